// Splitting and joining Windows paths, and the extension position of a name.
#include "Paths.h"
#include <windows.h>
#include <cstring>
#include "OvUtil.h"

PathParts SplitPath(const std::string& path) {
    PathParts p;
    size_t start = 0;
    if (path.size() >= 2 && path[1] == ':') {
        p.drive = path.substr(0, 2);
        start = 2;
    }
    const size_t slash = path.find_last_of("\\/");
    size_t nameStart = start;
    if (slash != std::string::npos && slash >= start) {
        p.folder = path.substr(start, slash + 1 - start);
        nameStart = slash + 1;
    }
    const std::string rest = path.substr(nameStart);
    const size_t dot = rest.find_last_of('.');
    if (dot == std::string::npos) {
        p.name = rest;
    } else {
        p.name = rest.substr(0, dot);
        p.extension = rest.substr(dot);
    }
    return p;
}

void CopyBounded(char* out, size_t size, const std::string& text) {
    if (!out || size == 0) return;
    const size_t n = text.size() < size ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

namespace {

// Puts a folder in front of what has been joined so far; true when it carried a drive.
bool Prepend(const char* folder, std::string& r) {
    const PathParts p = SplitPath(folder);
    std::string t = p.drive + p.folder + p.name + p.extension;
    if (!r.empty() && !(p.name + p.extension).empty()) t += "\\";
    if (!t.empty()) {
        if (t.back() == '\\' && !r.empty() && r.front() == '\\') r.erase(0, 1);
        r = t + r;
    }
    return !p.drive.empty();
}

}  // namespace

std::string MakePath(const char* base, const char* sub, const char* file) {
    std::string r;
    bool drive = false;
    if (file) {
        const PathParts p = SplitPath(file);
        r = p.drive + p.folder + p.name + p.extension;
        drive = !p.drive.empty();
    }
    if (sub && !drive) drive = Prepend(sub, r);
    if (base && !drive) Prepend(base, r);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

OVUTIL_CAPI int OvUtil_Divide(const char* path, char* drive, char* folder, char* name) {
    const PathParts p = SplitPath(path ? path : "");
    // Buffers as the callers size them: 3 for the drive, 256 for folder and name.
    CopyBounded(drive, 3, p.drive);
    CopyBounded(folder, 256, p.folder);
    CopyBounded(name, 256, p.name + p.extension);
    return 0;
}

OVUTIL_CAPI char* OvUtil_Makepath(char* out, const char* base, const char* sub, const char* file) {
    if (!out) return nullptr;
    try {
        CopyBounded(out, kPathBufferSize, MakePath(base, sub, file));
    } catch (...) {
        out[0] = '\0';
    }
    return out;
}

OVUTIL_CAPI int OvUtil_GetExtensionPos(const char* name) {
    if (!name) return -1;
    const int n = static_cast<int>(std::strlen(name));
    for (int i = n - 1; i >= 1; --i) {
        if (::IsDBCSLeadByte(static_cast<BYTE>(name[i]))) continue;
        if (name[i] == '.') return i;
    }
    return -1;
}
