// fio: C streams in a small handle that knows whether the file carries the library's 16-byte
// header ("1.1  @zt" and "INTEL   " or "MOTOROLA") and which byte order it names.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>
#include "OvUtil.h"
#include "Paths.h"

namespace {

const char kMagic[8] = {'1', '.', '1', ' ', ' ', '@', 'z', 't'};
const char kIntel[8] = {'I', 'N', 'T', 'E', 'L', ' ', ' ', ' '};
const char kMotorola[8] = {'M', 'O', 'T', 'O', 'R', 'O', 'L', 'A'};
char kUnknownName[] = "????";

// Handles made by fio_open and not yet closed: any other pointer is refused.
std::mutex g_lock;
std::unordered_set<const fio_handle*> g_open;

bool IsOpen(const fio_handle* h) {
    if (!h) return false;
    std::lock_guard<std::mutex> lock(g_lock);
    return g_open.count(h) != 0;
}

bool Contains(const char* bytes, size_t n, const char* word) {
    const size_t w = std::strlen(word);
    for (size_t i = 0; i + w <= n; ++i)
        if (std::memcmp(bytes + i, word, w) == 0) return true;
    return false;
}

std::string Mode(unsigned int flags) {
    std::string mode = (flags & FIO_READ) ? "r" : (flags & FIO_WRITE) ? "w" : "a";
    if (flags & FIO_UPDATE) mode += '+';
    mode += (flags & FIO_TEXT) ? 't' : 'b';
    return mode;
}

// Writes the header of a new file, or reads the header of an existing one; false when the
// header could not be written, or when a file that starts like a header does not go on with
// a whole byte-order word (a cut or damaged file would otherwise be read from a wrong place
// in a guessed byte order).
bool HandleHeader(fio_handle& h) {
    if (h.flags & FIO_WRITE) {
        return std::fwrite(kMagic, 1, 8, h.file) == 8 && std::fwrite(kIntel, 1, 8, h.file) == 8;
    }
    char word[8];
    const size_t got = std::fread(word, 1, 8, h.file);
    if (got == 8 && (Contains(word, 8, "@zt") || Contains(word, 8, "1.1"))) {
        char order[8];
        if (std::fread(order, 1, 8, h.file) != 8) return false;
        if (std::memcmp(order, kMotorola, 8) == 0) h.byteOrder = 1;
        else if (std::memcmp(order, kIntel, 8) == 0) h.byteOrder = 0;
        else return false;
        return true;
    }
    // No header (or a file shorter than its first word): the data starts at the beginning.
    std::clearerr(h.file);
    std::fseek(h.file, 0, SEEK_SET);
    h.byteOrder = -1;
    return true;
}

}  // namespace

OVUTIL_CAPI fio_handle* fio_open(const char* folder, const char* file, unsigned int flags) {
    const unsigned int kinds = flags & (FIO_READ | FIO_WRITE | FIO_APPEND);
    if (kinds != FIO_READ && kinds != FIO_WRITE && kinds != FIO_APPEND) return nullptr;
    char path[kPathBufferSize];
    OvUtil_Makepath(path, "", folder, file);
    FILE* f = std::fopen(path, Mode(flags).c_str());
    if (!f) return nullptr;
    auto* h = static_cast<fio_handle*>(std::calloc(1, sizeof(fio_handle)));
    if (!h) {
        std::fclose(f);
        return nullptr;
    }
    h->file = f;
    h->byteOrder = 0;
    h->flags = flags;
    h->name = ::_strdup(path);
    if (!h->name) h->name = kUnknownName;
    if ((flags & FIO_HEADER) && !(flags & (FIO_APPEND | FIO_TEXT)) && !HandleHeader(*h)) {
        std::fclose(f);
        if (h->name != kUnknownName) std::free(h->name);
        std::free(h);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_lock);
    g_open.insert(h);
    return h;
}

OVUTIL_CAPI int fio_close(fio_handle* h) {
    if (!h) return 0;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (g_open.erase(h) == 0) return -1;
    }
    const int r = std::fclose(h->file);
    if (h->name != kUnknownName) std::free(h->name);
    std::free(h);
    return r == 0 ? 0 : -1;
}

OVUTIL_CAPI int fio_flush(fio_handle* h) {
    if (!IsOpen(h)) return -1;
    return std::fflush(h->file) == 0 ? 0 : -1;
}

OVUTIL_CAPI int fio_getchar(fio_handle* h, char* out) {
    if (!IsOpen(h)) return -1;
    const int c = std::fgetc(h->file);
    if (!out) return c == EOF ? -1 : c;
    *out = static_cast<char>(c);
    return c == EOF ? -1 : 0;
}

OVUTIL_CAPI int fio_putchar(fio_handle* h, int ch) {
    if (!IsOpen(h)) return -1;
    return std::fputc(ch & 0xFF, h->file) == EOF ? -1 : 0;
}

OVUTIL_CAPI int fio_getstring(fio_handle* h, int count, char* buffer) {
    if (!IsOpen(h)) return -1;
    return OvUtil_GetString(h->file, count, buffer);
}

OVUTIL_CAPI int fio_putstring(fio_handle* h, const char* text, int length) {
    if (!IsOpen(h)) return -1;
    return OvUtil_PutString(h->file, text, length);
}

OVUTIL_CAPI int fio_seek(fio_handle* h, long offset, int origin) {
    if (!IsOpen(h)) return -1;
    const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
    return std::fseek(h->file, offset, whence) == 0 ? 0 : -1;
}

OVUTIL_CAPI long fio_tell(fio_handle* h) {
    if (!IsOpen(h)) return -1;
    return std::ftell(h->file);
}
