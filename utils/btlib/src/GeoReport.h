// One way for btlib to tell the user about a problem: the common message box of OvUtil.
#pragma once

// Shows (or logs) text with the source location the caller names; never fails.
void GeoReport(const char* text, const char* sourcePath, int line);
