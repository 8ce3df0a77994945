// Internal message output: every box of the library goes through here, so that the log-file
// switch also keeps the library's own boxes off the screen.
#pragma once
#include <windows.h>

// Shows a modal box owned by the focus window, or writes the text to the log file while
// logging is on and a log file is open.
void ShowMessageBox(const char* text, const char* caption, UINT type);
