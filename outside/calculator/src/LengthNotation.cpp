// Length notations: reading and writing lengths (in metres) as metric, decimal imperial and
// feet-and-inch texts. Format codes name the notation, unit codes the display unit.
#include "Expression.h"
#include "OvCalculator.h"
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <string>

namespace calc {
namespace {

enum class Kind { Decimal, Plain, FeetInchFraction, FeetInchDecimal, InchFraction };

struct Unit {
    double metres;     // metres per unit
    const char* mark;  // written after the number
};

// Unit codes 0..5: metre, centimetre, millimetre, yard, foot, inch.
constexpr Unit kUnits[] = {{1.0, " m"}, {0.01, " cm"}, {0.001, " mm"},
                           {0.9144, " yd"}, {0.3048, "'"}, {0.0254, "\""}};
constexpr int kFoot = 4, kInch = 5;

struct Notation {
    int format;
    Kind kind;
    int unit;          // unit code, -1 for plain numbers
    const char* mark;  // mark of plain numbers
};

constexpr Notation kNotations[] = {
    {17, Kind::Decimal, 0, ""},        {33, Kind::Decimal, 1, ""},
    {49, Kind::Decimal, 2, ""},        {9, Kind::Decimal, 3, ""},
    {4, Kind::Decimal, kFoot, ""},     {18, Kind::Decimal, kFoot, ""},
    {7, Kind::Decimal, kInch, ""},     {5, Kind::InchFraction, kInch, ""},
    {0, Kind::FeetInchFraction, kFoot, ""}, {2, Kind::FeetInchDecimal, kFoot, ""},
    {16, Kind::Plain, -1, ""},         {32, Kind::Plain, -1, "%"},
    {48, Kind::Plain, -1, "\xB0"},
};

const Notation* FindNotation(int format) {
    for (const Notation& n : kNotations)
        if (n.format == format) return &n;
    return nullptr;
}

// Reads one number at p: digits with "." or "," as decimal point, or a fraction "n/d".
bool ReadNumber(const std::string& s, size_t& p, double& v) {
    std::string digits;
    bool any = false, point = false;
    size_t q = p;
    for (; q < s.size(); ++q) {
        const char c = s[q];
        if (c >= '0' && c <= '9') digits += c, any = true;
        else if ((c == '.' || c == ',') && !point) digits += '.', point = true;
        else break;
    }
    if (!any) return false;
    v = std::strtod(digits.c_str(), nullptr);
    if (!point && q < s.size() && s[q] == '/') {
        size_t r = q + 1;
        std::string den;
        while (r < s.size() && s[r] >= '0' && s[r] <= '9') den += s[r++];
        if (den.empty() || std::atof(den.c_str()) == 0) return false;
        v /= std::atof(den.c_str());
        q = r;
    }
    p = q;
    return true;
}

void SkipBlanks(const std::string& s, size_t& p) {
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
}

bool StartsWith(const std::string& s, size_t p, const char* word) {
    size_t i = 0;
    for (; word[i]; ++i)
        if (p + i >= s.size() || std::tolower(static_cast<unsigned char>(s[p + i])) != word[i])
            return false;
    return true;
}

// Reads a unit mark at p; -1 when there is none, -2 for an unknown word.
int ReadMark(const std::string& s, size_t& p) {
    SkipBlanks(s, p);
    if (p >= s.size()) return -1;
    struct Mark { const char* text; int unit; };
    static const Mark marks[] = {{"mm", 2}, {"cm", 1}, {"m", 0}, {"yd", 3}, {"ft", kFoot},
                                 {"'", kFoot}, {"in", kInch}, {"\"", kInch}};
    for (const Mark& m : marks) {
        if (StartsWith(s, p, m.text)) {
            p += std::char_traits<char>::length(m.text);
            return m.unit;
        }
    }
    if (std::isalpha(static_cast<unsigned char>(s[p]))) return -2;
    return -1;
}

std::string FormatDecimal(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? -decimals : decimals, v);
    std::string t = buf;
    if (decimals < 0 && t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
    return t;
}

// Inches as a whole number and a fraction of sixteenths, reduced: 3 1/2.
std::string FormatInchFraction(long long sixteenths) {
    long long whole = sixteenths / 16, num = sixteenths % 16, den = 16;
    while (num != 0 && num % 2 == 0) num /= 2, den /= 2;
    std::string t;
    if (whole != 0 || num == 0) t = std::to_string(whole);
    if (num != 0) t += (t.empty() ? "" : " ") + std::to_string(num) + "/" + std::to_string(den);
    return t;
}

}  // namespace

int ReadLength(const std::string& text, int format, double& metres) {
    const Notation* n = FindNotation(format);
    if (!n) return kCalcUnknownFormat;
    size_t p = 0;
    SkipBlanks(text, p);
    if (p >= text.size()) return kCalcEmpty;
    double sign = 1;
    if (text[p] == '-' || text[p] == '+') sign = text[p++] == '-' ? -1 : 1;
    const bool feetAndInches = n->kind == Kind::FeetInchFraction || n->kind == Kind::FeetInchDecimal;
    double total = 0;
    bool any = false, feetSeen = false;
    for (;;) {
        SkipBlanks(text, p);
        if (p >= text.size()) break;
        if (any && text[p] == '-' && feetSeen) ++p, SkipBlanks(text, p);  // 5'-3"
        double v;
        if (!ReadNumber(text, p, v)) return kCalcSyntax;
        // A whole number followed by a fraction: 3 1/2.
        size_t q = p;
        SkipBlanks(text, q);
        double frac;
        size_t r = q;
        if (q > p && ReadNumber(text, r, frac) && text.find('/', q) < r && v == std::floor(v))
            v += frac, p = r;
        int unit = ReadMark(text, p);
        if (unit == -2) return kCalcUnknownUnit;
        if (n->kind == Kind::Plain) {
            if (unit != -1) return kCalcUnknownUnit;
            SkipBlanks(text, p);
            if (p < text.size() && *n->mark && text.compare(p, 1, n->mark) == 0) ++p;
            total += v;
            any = true;
            continue;
        }
        if (unit == -1) unit = feetAndInches ? (feetSeen ? kInch : kFoot) : n->unit;
        if (unit == kFoot) feetSeen = true;
        total += v * kUnits[unit].metres;
        any = true;
    }
    if (!any) return kCalcSyntax;
    total *= sign;
    if (!std::isfinite(total)) return kCalcRange;
    metres = total;
    return kCalcOk;
}

int WriteLength(double metres, int unit, int format, int decimals, std::string& text) {
    const Notation* n = FindNotation(format);
    if (!n) return kCalcUnknownFormat;
    if (!std::isfinite(metres)) return kCalcRange;
    if (unit < -1 || unit > kInch) return kCalcUnknownUnit;
    const std::string sign = metres < 0 ? "-" : "";
    const double a = std::fabs(metres);
    switch (n->kind) {
    case Kind::Plain:
        text = FormatDecimal(metres, decimals) + n->mark;
        return kCalcOk;
    case Kind::Decimal: {
        const int u = unit >= 0 ? unit : n->unit;
        text = FormatDecimal(metres / kUnits[u].metres, decimals) + kUnits[u].mark;
        return kCalcOk;
    }
    case Kind::InchFraction:
        text = sign + FormatInchFraction(std::llround(a / 0.0254 * 16)) + "\"";
        return kCalcOk;
    case Kind::FeetInchFraction: {
        const long long sixteenths = std::llround(a / 0.0254 * 16);
        text = sign + std::to_string(sixteenths / 192) + "'-" +
               FormatInchFraction(sixteenths % 192) + "\"";
        return kCalcOk;
    }
    case Kind::FeetInchDecimal: {
        const int places = decimals < 0 ? -decimals : decimals;
        const double scale = std::pow(10.0, places);
        const double inches = std::round(a / 0.0254 * scale) / scale;
        const long long feet = static_cast<long long>(std::floor(inches / 12));
        text = sign + std::to_string(feet) + "' " + FormatDecimal(inches - feet * 12.0, decimals) + "\"";
        return kCalcOk;
    }
    }
    return kCalcUnknownFormat;
}

}  // namespace calc
