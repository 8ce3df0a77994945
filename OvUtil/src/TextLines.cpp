// One text line read from, and one fixed-length field written to, a C stream.
#include <cstring>
#include "OvUtil.h"

OVUTIL_CAPI int OvUtil_GetString(FILE* stream, int count, char* buffer) {
    if (!stream || count <= 0 || !buffer) return -1;
    int stored = 0;
    bool readAny = false;
    while (stored < count) {
        const int c = std::fgetc(stream);
        if (c == EOF) break;
        readAny = true;
        if (c == '\n' || c == '\0') break;
        if (c == '\r') {
            // CR LF and CR NUL end the line together; any other character starts the next.
            const int next = std::fgetc(stream);
            if (next != EOF && next != '\n' && next != '\0') std::ungetc(next, stream);
            break;
        }
        buffer[stored++] = static_cast<char>(c);
    }
    buffer[stored] = '\0';
    return readAny ? 0 : -1;
}

OVUTIL_CAPI int OvUtil_PutString(FILE* stream, const char* text, int length) {
    if (!stream) return -1;
    const char* s = text ? text : "";
    const size_t own = std::strlen(s);
    const size_t n = length > 0 ? static_cast<size_t>(length) : own;
    for (size_t i = 0; i < n; ++i) {
        const char c = i < own ? s[i] : ' ';
        if (std::fputc(static_cast<unsigned char>(c), stream) == EOF) return -1;
    }
    return 0;
}
