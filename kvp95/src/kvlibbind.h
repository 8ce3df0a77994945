// Libraries of this system the engine binds by name at run time (the roof, element and
// catalogue libraries): taken only from the program's own folder, only as x64 images, and
// bound whole or not at all.
#pragma once
#include <windows.h>

#include <string>

namespace kvlib {
// The folder libraries are loaded from, with a trailing backslash: the running program's,
// unless a test pointed it elsewhere.
std::string LibraryFolder();
// Points the loader at another folder (null: back to the program's); for tests only.
void SetLibraryFolderForTests(const char* folder);
// Whether the file is a PE image for x64.
bool IsX64Image(const char* path);
// Loads file from the library folder and resolves every name into out; on any failure
// nothing stays loaded, out is untouched and the result is null.
HMODULE BindWhole(const char* file, const char* const* names, int count, FARPROC* out);
}  // namespace kvlib
