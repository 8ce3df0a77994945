// The search for the central settings file zt.ini (zt9.ini down to zt1.ini, then zt.ini) and
// for files and folders named in it.
//
// The installation (the folder named by the environment variable "ZT") is always searched
// before the current folder and "C:\": a settings file that happens to lie in the current
// folder, or one put at the root of the drive, must not take the installation's place.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "OvUtil.h"
#include "Paths.h"

namespace {

const char kSourceLocation[] = "ovutil/ovutilmisc";

bool Exists(const std::string& path) {
    return !path.empty() && ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFile(const std::string& path) {
    const DWORD a = ::GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Environment(const char* name) {
    char buf[kPathBufferSize];
    const DWORD n = ::GetEnvironmentVariableA(name, buf, sizeof buf);
    if (n == 0 || n >= sizeof buf) return {};
    return std::string(buf, n);
}

std::string CurrentFolder() {
    char buf[kPathBufferSize];
    const DWORD n = ::GetCurrentDirectoryA(sizeof buf, buf);
    if (n == 0 || n >= sizeof buf) return {};
    return std::string(buf, n);
}

bool IsAbsolute(const std::string& path) {
    return (path.size() >= 2 && path[1] == ':') || (path.size() >= 2 && path[0] == '\\' && path[1] == '\\');
}

// zt9.ini, zt8.ini, ... zt1.ini, zt.ini.
std::vector<std::string> Candidates() {
    std::vector<std::string> names;
    for (int n = 9; n >= 0; --n)
        names.push_back(n == 0 ? "zt.ini" : "zt" + std::to_string(n) + ".ini");
    return names;
}

// The settings file's path, or empty when there is none.
std::string FindSettingsFile() {
    const std::vector<std::string> names = Candidates();
    const std::string installation = Environment("ZT");
    if (!installation.empty()) {
        for (const std::string& name : names) {
            const std::string p = MakePath("", installation.c_str(), name.c_str());
            if (IsFile(p)) return p;
        }
    }
    const std::string current = CurrentFolder();
    if (!current.empty()) {
        for (const std::string& name : names) {
            const std::string p = current + "\\" + name;
            if (IsFile(p)) return p;
        }
    }
    for (const std::string& name : names) {
        const std::string p = "C:\\" + name;
        if (IsFile(p)) return p;
    }
    return {};
}

}  // namespace

OVUTIL_CAPI int OvUtil_ZT_IniReadString(const char* ini, const char* section, const char* key,
                                        char* buffer, int* length) {
    if (!buffer || !length) return -1;
    const std::string value = COvIniFile::FileReadString(ini, section, key);
    if (value.empty()) return 6;
    const int n = *length;
    if (n <= 0) return -1;
    const size_t room = static_cast<size_t>(n - 1);
    if (value.size() < room) {
        std::memset(buffer, 0, room + 1);
        std::memcpy(buffer, value.data(), value.size());
    } else {
        *length = static_cast<int>(value.size());
        std::memcpy(buffer, value.data(), room);
        buffer[room] = '\0';
    }
    return 0;
}

OVUTIL_CAPI int OvUtil_ZT_SucheDatei(const char* section, const char* key, const char* file,
                                     char* out) {
    if (!out) return -1;
    try {
        if (!file || !*file) {
            const std::string settings = FindSettingsFile();
            if (settings.empty()) return -1;
            CopyBounded(out, kPathBufferSize, settings);
            return 0;
        }
        const std::string name = file;
        if (IsAbsolute(name) && Exists(name)) {
            CopyBounded(out, kPathBufferSize, MakePath("", CurrentFolder().c_str(), file));
            return 0;
        }
        const std::string installation = Environment("ZT");
        if (!installation.empty()) {
            const std::string p = MakePath("", installation.c_str(), file);
            if (Exists(p)) {
                CopyBounded(out, kPathBufferSize, p);
                return 0;
            }
        }
        if (!IsAbsolute(name) && Exists(name)) {
            CopyBounded(out, kPathBufferSize, MakePath("", CurrentFolder().c_str(), file));
            return 0;
        }
        const std::string settings = FindSettingsFile();
        if (settings.empty()) return -1;
        if (!section || !*section || !key || !*key) {
            CopyBounded(out, kPathBufferSize, settings);
            return 0;
        }
        const std::string folders = COvIniFile::FileReadString(settings.c_str(), section, key);
        if (folders.empty() || folders == OVUTIL_INI_DEFAULT) return -1;
        size_t start = 0;
        while (start <= folders.size()) {
            size_t end = folders.find(';', start);
            if (end == std::string::npos) end = folders.size();
            const std::string folder = folders.substr(start, end - start);
            if (!folder.empty()) {
                const std::string p = MakePath("", folder.c_str(), file);
                if (Exists(p)) {
                    CopyBounded(out, kPathBufferSize, p);
                    return 0;
                }
            }
            start = end + 1;
        }
        return -1;
    } catch (...) {
        return -1;
    }
}

OVUTIL_CAPI int OvUtil_ZT_SuchePfad(const char* section, const char* key, char* out) {
    if (!out) return -1;
    try {
        const std::string settings = FindSettingsFile();
        if (settings.empty()) {
            OvUtil_Message("Es konnte keine zt.ini (zt[1-9].ini) gefunden werden!", nullptr, nullptr,
                           kSourceLocation, __LINE__);
            return -1;
        }
        const std::string value = COvIniFile::FileReadString(settings.c_str(), section, key);
        if (value.empty() || value == OVUTIL_INI_DEFAULT) {
            char text[1024];
            std::snprintf(text, sizeof text, "Sektion %s oder Eintrag %s in %s nicht gefunden!",
                          section ? section : "", key ? key : "", settings.c_str());
            OvUtil_Message(text, nullptr, nullptr, kSourceLocation, __LINE__);
            return -1;
        }
        CopyBounded(out, kPathBufferSize, MakePath(nullptr, nullptr, value.c_str()));
        return 0;
    } catch (...) {
        return -1;
    }
}
