// The operating-system version, the application-data folders and the installation folder.
#include <shlobj.h>
#include <cstring>
#include "Messages.h"
#include "OvUtil.h"

namespace {

using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);

// The true version: GetVersionEx reports what a program's manifest allows, not the system.
bool QueryVersion(DWORD& major, DWORD& minor) {
    if (HMODULE ntdll = ::GetModuleHandleA("ntdll.dll")) {
        auto fn = reinterpret_cast<RtlGetVersionFn>(
            reinterpret_cast<void (*)()>(::GetProcAddress(ntdll, "RtlGetVersion")));
        OSVERSIONINFOW v{};
        v.dwOSVersionInfoSize = sizeof v;
        if (fn && fn(&v) == 0) {
            major = v.dwMajorVersion;
            minor = v.dwMinorVersion;
            return true;
        }
    }
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    if (!::GetVersionExA(&v)) return false;
    major = v.dwMajorVersion;
    minor = v.dwMinorVersion;
    return true;
}

bool CheckOperatingSystem(int& major, int& minor) {
    if (OvUtil_GetOperatingSystem(&major, &minor)) return true;
    ShowMessageBox("Konnte das Betriebssystem nicht feststellen.", "Fehler", MB_OK | MB_ICONWARNING);
    return false;
}

}  // namespace

OVUTIL_CAPI int OvUtil_GetOperatingSystem(int* major, int* minor) {
    if (!major || !minor) return 0;
    DWORD ma = 0, mi = 0;
    if (!QueryVersion(ma, mi)) return 0;
    *major = static_cast<int>(ma);
    *minor = static_cast<int>(mi);
    return 1;
}

OVUTIL_CAPI char* OvUtil_GetProgPathAppData(char* path) {
    if (!path) return nullptr;
    int major = 0, minor = 0;
    if (!CheckOperatingSystem(major, minor)) {
        path[0] = '\0';
        return path;
    }
    // The common folder is fetched only for the system versions that had no other place;
    // on later ones the caller has put the base folder into the buffer.
    const bool oldSystem = (major == 5 && minor <= 2) || (major == 6 && minor == 0);
    if (oldSystem && FAILED(::SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, path)))
        return nullptr;
    static const char kFolders[] = "Brelmaris\\Orvan +2011\\Programm";
    const size_t n = std::strlen(path);
    const char* slash = std::strchr(path, '\\');
    const bool separator = slash && n > 0 && path[n - 1] != '\\';
    // Callers hand in MAX_PATH bytes: a base too long for the folders is refused, not overrun.
    if (n + (separator ? 1 : 0) + sizeof kFolders > MAX_PATH) return nullptr;
    if (separator) std::strcat(path, "\\");
    std::strcat(path, kFolders);
    return path;
}

OVUTIL_CAPI int OvUtil_GetProgPathRoamingAppData(char* path) {
    if (!path) return 0;
    int major = 0, minor = 0;
    if (!CheckOperatingSystem(major, minor)) return 0;
    return SUCCEEDED(::SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path)) ? 1 : 0;
}

OVUTIL_CAPI int GetLocalMachineRegistryEntry(const char* key, int size, char* out) {
    if (!key || !out || size <= 0) return 0;
    HKEY k;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return 0;
    BYTE value[2048];
    DWORD bytes = sizeof value, type = 0;
    const LONG r = ::RegQueryValueExA(k, "InstallLocation", nullptr, &type, value, &bytes);
    ::RegCloseKey(k);
    if (r != ERROR_SUCCESS || bytes == 0 || value[0] == '\0') return 0;
    // A value stored without terminator gets one here, and must leave room for it.
    const bool terminated = value[bytes - 1] == '\0';
    if (bytes + (terminated ? 0 : 1) > static_cast<DWORD>(size)) return 0;
    std::memcpy(out, value, bytes);
    if (!terminated) out[bytes] = '\0';
    return 1;
}
