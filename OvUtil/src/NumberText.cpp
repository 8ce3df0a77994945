// Locale-independent number texts.
#include "NumberText.h"
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

double TextToDouble(const char* text, const char** end) {
    if (end) *end = text;
    if (!text) return 0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // from_chars reads like strtod in the "C" locale, but takes no sign of its own before
    // digits after a "+" and no blanks: those are handled above.
    const char* last = p;
    while (*last) ++last;
    double value = 0;
    const auto r = std::from_chars(p, last, value, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument || r.ptr == p || *p == '-' || *p == '+') return 0;
    if (r.ec == std::errc::result_out_of_range) value = HUGE_VAL;
    if (end) *end = r.ptr;
    return negative ? -value : value;
}

std::string DoubleToText(const char* format, double x) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, x);
    for (char* p = buf; *p; ++p)
        if (*p == ',') *p = '.';
    return buf;
}
