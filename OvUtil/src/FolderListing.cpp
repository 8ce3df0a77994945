// Listing a folder into one array of fixed-size entries for other libraries.
#include <cstdlib>
#include <cstring>
#include <string>
#include "OvUtil.h"
#include "Paths.h"

namespace {

// Seconds since 1970 of a file time; the fixed stand-in when the platform knows no time.
int32_t UnixSeconds(const FILETIME& t) {
    if (t.dwHighDateTime == 0xFFFFFFFFu && t.dwLowDateTime == 0xFFFFFFFFu) return 315529200;
    const uint64_t ticks = (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    const int64_t seconds = static_cast<int64_t>(ticks / 10000000ULL) - 11644473600LL;
    return static_cast<int32_t>(seconds);
}

uint32_t AttributeBits(DWORD a) {
    uint32_t bits = (a & FILE_ATTRIBUTE_DIRECTORY) ? OVUTIL_ATTR_FOLDER : OVUTIL_ATTR_FILE;
    if (a & FILE_ATTRIBUTE_READONLY) bits |= OVUTIL_ATTR_READONLY;
    if (a & FILE_ATTRIBUTE_HIDDEN) bits |= OVUTIL_ATTR_HIDDEN;
    if (a & FILE_ATTRIBUTE_SYSTEM) bits |= OVUTIL_ATTR_SYSTEM;
    if (a & FILE_ATTRIBUTE_ARCHIVE) bits |= OVUTIL_ATTR_ARCHIVE;
    return bits;
}

void FillEntry(OvUtil_ListEntry& e, const WIN32_FIND_DATAA& fd) {
    std::memset(&e, 0, sizeof e);
    CopyBounded(e.name, sizeof e.name, fd.cFileName);
    e.attributes = AttributeBits(fd.dwFileAttributes);
    e.size = fd.nFileSizeHigh ? 0xFFFFFFFFu : fd.nFileSizeLow;  // larger files show the maximum
    e.writeTime = UnixSeconds(fd.ftLastWriteTime);
}

}  // namespace

OVUTIL_CAPI int OvUtil_Listdir(const char* folder, const char* pattern, int /*flags*/,
                               OvUtil_ListEntry** entries, int* count) {
    if (!entries || !count) return -1;
    *entries = nullptr;
    *count = 0;
    const std::string pat = pattern && *pattern ? pattern : "*.*";
    size_t capacity = 10;
    auto* list = static_cast<OvUtil_ListEntry*>(std::malloc(capacity * sizeof(OvUtil_ListEntry)));
    if (!list) return 0;
    std::string search = folder ? folder : "";
    if (!search.empty() && search.back() != '\\' && search.back() != '/' && search.back() != ':')
        search += '\\';
    search += pat;
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA(search.c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) {
        std::free(list);
        return -1;
    }
    size_t n = 0;
    do {
        if (n == capacity) {
            auto* grown = static_cast<OvUtil_ListEntry*>(
                std::realloc(list, (capacity + 10) * sizeof(OvUtil_ListEntry)));
            if (!grown) {
                ::FindClose(h);
                std::free(list);
                return -1;
            }
            list = grown;
            capacity += 10;
        }
        FillEntry(list[n++], fd);
    } while (::FindNextFileA(h, &fd));
    ::FindClose(h);
    *entries = list;
    *count = static_cast<int>(n);
    return 0;
}

OVUTIL_CAPI void OvUtil_FreeEntries(OvUtil_ListEntry** entries) {
    if (!entries) return;
    std::free(*entries);
    *entries = nullptr;
}
