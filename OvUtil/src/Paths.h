// Path pieces as the library splits them: drive ("c:"), folder ("\a\"), name and extension.
#pragma once
#include <string>

struct PathParts {
    std::string drive;
    std::string folder;
    std::string name;
    std::string extension;  // with its "."
};

// Splits like the C library's path splitter: the drive is "x:" at the start, the folder runs
// up to the last "\" or "/", the extension from the name's last ".".
PathParts SplitPath(const std::string& path);

// The library's path join (see OvUtil_Makepath), without the output buffer.
std::string MakePath(const char* base, const char* sub, const char* file);

// Room of the callers' path buffers (MAX_PATH bytes with the terminator).
constexpr size_t kPathBufferSize = 260;

// Copies a text into a caller's buffer of the given size, cut to fit and terminated.
void CopyBounded(char* out, size_t size, const std::string& text);
