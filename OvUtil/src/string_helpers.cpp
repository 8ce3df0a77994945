// String helpers: search, trim and number conversion on 8-bit texts of the ANSI code page.
#include <mbstring.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "OvUtilGfx.h"

namespace {

constexpr const char* kWhiteSpace = " \t\n\r\v\f";

// Copies the trimmed text back over the caller's buffer. The text never grows, so the
// caller's buffer holds it; the bytes after it up to the former length become zero.
char* WriteBack(char* text, const std::string& trimmed, size_t formerLength) {
    std::memcpy(text, trimmed.data(), trimmed.size());
    std::memset(text + trimmed.size(), 0, formerLength - trimmed.size());
    return text;
}

char* TrimText(char* text, bool left, bool right) {
    if (!text) return text;
    const size_t formerLength = std::strlen(text);
    std::string s(text, formerLength);
    if (right) {
        const size_t last = s.find_last_not_of(kWhiteSpace);
        s.erase(last == std::string::npos ? 0 : last + 1);
    }
    if (left) {
        const size_t first = s.find_first_not_of(kWhiteSpace);
        s.erase(0, first == std::string::npos ? s.size() : first);
    }
    return WriteBack(text, s, formerLength);
}

}  // namespace

OVUTIL_CAPI int32_t OvUtil_StrIChr(const char* text, int32_t character) {
    if (!text) return -1;
    const auto* base = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* hit = _mbschr(base, static_cast<unsigned char>(character));
    return hit ? static_cast<int32_t>(hit - base) : -1;
}

OVUTIL_CAPI int32_t OvUtil_StrIPos(const char* text, const char* find) {
    if (!text || !find) return -1;
    const auto* base = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* hit = _mbsstr(base, reinterpret_cast<const unsigned char*>(find));
    return hit ? static_cast<int32_t>(hit - base) : -1;
}

OVUTIL_CAPI char* OvUtil_StrLTrim(char* text) { return TrimText(text, true, false); }

OVUTIL_CAPI char* OvUtil_StrTrim(char* text) { return TrimText(text, true, true); }

// Trims the right end, as its name says (no caller relies on it doing anything else).
OVUTIL_CAPI char* OvUtil_StrRTrim(char* text) { return TrimText(text, false, true); }

// Reads like the C library's strtod in the "C" locale: leading white space, an optional sign,
// then the longest number; 0 when there is none. Independent of the process's locale, so a
// decimal point is always ".".
OVUTIL_CAPI double OvUtil_StringToDouble(const char* text) {
    if (!text) return -std::numeric_limits<double>::infinity();
    const char* p = text;
    while (*p && std::strchr(kWhiteSpace, *p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    double value = 0.0;
    const char* end = p + std::strlen(p);
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return 0.0;
    // Overflow and underflow: strtod's own answers (HUGE_VAL, 0 or a denormal).
    if (result.ec == std::errc::result_out_of_range) value = std::strtod(p, nullptr);
    return negative ? -value : value;
}
