// Multi-language string chunks: entries ended by a zero byte, each a run of items
// "LLtext" + 0x01 with a two-letter language code; "XX" is the neutral fallback.
#include <cstdlib>
#include <cstring>
#include <string>

#include "kvcore.h"

namespace {
// Start of entry n, or -1 when the chunk ends before it or the entry has no terminator.
long EntryStart(const uint8_t* c, size_t size, uint32_t n) {
    size_t pos = 0;
    for (uint32_t zeros = 0; zeros < n; ++pos) {
        if (pos >= size) return -1;
        if (c[pos] == 0) ++zeros;
    }
    if (!std::memchr(c + pos, 0, size - pos)) return -1;
    return static_cast<long>(pos);
}

// Item of language lang within the entry at start: offset of its code and its end (after
// the 0x01), or false. unclosed (when given) tells that the item is there but its text runs
// into the end of the entry.
bool FindItem(const uint8_t* c, size_t start, const char* lang, size_t* itemAt, size_t* itemEnd,
              bool* unclosed = nullptr) {
    if (unclosed) *unclosed = false;
    size_t pos = start;
    while (c[pos] != 0) {
        const size_t at = pos;
        while (c[pos] != 0 && c[pos] != 1) ++pos;
        const bool closed = c[pos] == 1;
        if (pos - at >= 2 && c[at] == static_cast<uint8_t>(lang[0]) &&
            c[at + 1] == static_cast<uint8_t>(lang[1])) {
            if (!closed) {
                if (unclosed) *unclosed = true;
                return false;
            }
            *itemAt = at;
            *itemEnd = pos + 1;
            return true;
        }
        if (closed) ++pos;
    }
    return false;
}
}  // namespace

OVVISU_API int KVOFreeGotString(char** text) {
    if (!text) return 0;
    std::free(*text);
    *text = nullptr;
    return 1;
}

OVVISU_API int KVOGetStringFromStringChunk(const void* chunk, uint32_t size, const char* lang,
                                           int fallback, uint32_t n, char** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!chunk || size < 3 || !lang) return 0;
    const auto* c = static_cast<const uint8_t*>(chunk);
    const long start = EntryStart(c, size, n);
    if (start < 0) return 0;
    size_t at, end;
    bool unclosed = false;
    if (!FindItem(c, static_cast<size_t>(start), lang, &at, &end, &unclosed)) {
        // The language's own text without its separator yields nothing, not the fallback.
        if (unclosed || !fallback || std::strncmp(lang, "XY", 2) == 0) return 0;
        if (!FindItem(c, static_cast<size_t>(start), "XX", &at, &end)) return 0;
    }
    const size_t len = end - 1 - (at + 2);
    char* text = static_cast<char*>(std::calloc(1, len + 1));
    if (!text) return 0;
    std::memcpy(text, c + at + 2, len);
    *out = text;
    return 1;
}

namespace {
int SetString(void** chunk, uint32_t* size, const char* text, uint32_t n, const char* lang,
              uint32_t entries);
}  // namespace

OVVISU_API int KVOSetStringToStringChunk(void** chunk, uint32_t* size, const char* text,
                                         uint32_t n, const char* lang, uint32_t entries) {
    if (!text || !chunk || !size || !lang) return 0;
    try {
        return SetString(chunk, size, text, n, lang, entries);
    } catch (...) {
        return 0;
    }
}

namespace {
int SetString(void** chunk, uint32_t* size, const char* text, uint32_t n, const char* lang,
              uint32_t entries) {
    const size_t tlen = std::strlen(text);
    if (!*chunk) {
        if (!tlen || !entries) return 1;
        if (n >= entries) return 0;
        const size_t total = size_t(entries) * 2 + 2 + tlen;
        auto* c = static_cast<uint8_t*>(std::malloc(total));
        if (!c) return 0;
        size_t pos = 0;
        for (uint32_t e = 0; e < entries; ++e) {
            if (e == n) {
                c[pos++] = static_cast<uint8_t>(lang[0]);
                c[pos++] = static_cast<uint8_t>(lang[1]);
                std::memcpy(c + pos, text, tlen);
                pos += tlen;
            }
            c[pos++] = 1;
            c[pos++] = 0;
        }
        *chunk = c;
        *size = static_cast<uint32_t>(total);
        return 1;
    }
    const auto* old = static_cast<const uint8_t*>(*chunk);
    const long start = EntryStart(old, *size, n);
    if (start < 0) return 0;
    size_t at, end;
    if (!FindItem(old, static_cast<size_t>(start), lang, &at, &end)) {
        at = end = static_cast<size_t>(start) + std::strlen(reinterpret_cast<const char*>(old + start));
    }
    std::string item;
    if (tlen) {
        item.append(lang, 2);
        item.append(text, tlen);
        item.push_back('\x01');
    }
    const size_t total = *size - (end - at) + item.size();
    auto* c = static_cast<uint8_t*>(std::malloc(total ? total : 1));
    if (!c) return 0;
    std::memcpy(c, old, at);
    std::memcpy(c + at, item.data(), item.size());
    std::memcpy(c + at + item.size(), old + end, *size - end);
    std::free(*chunk);
    *chunk = c;
    *size = static_cast<uint32_t>(total);
    return 1;
}
}  // namespace
