// Typed values of the env tree: whole and decimal numbers, lists of them and lists of words,
// all kept as data texts.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "EnvTree.h"
#include "NumberText.h"

namespace {

constexpr size_t kMaxText = 1023;

// Matches the value grammar over a data text.
class Scanner {
public:
    explicit Scanner(const char* text) : s_(text) {}

    void Blanks() {
        while (s_[p_] == ' ' || s_[p_] == '\t') ++p_;
    }
    // The end of the text, or a line end after which anything is ignored.
    bool LineEnd() const { return s_[p_] == '\0' || s_[p_] == '\r' || s_[p_] == '\n'; }
    bool Accept(char c) {
        if (s_[p_] != c) return false;
        ++p_;
        return true;
    }

    // An optional sign and one or more digits.
    bool Whole(std::string& out) {
        size_t q = p_;
        if (s_[q] == '+' || s_[q] == '-') ++q;
        const size_t digits = Digits(q);
        if (digits == 0) return false;
        out.assign(s_ + p_, q + digits - p_);
        p_ = q + digits;
        return true;
    }

    // An exponent number, a fixed number or an integer, whichever matches first.
    bool Decimal(std::string& out) {
        size_t q = p_;
        if (s_[q] == '+' || s_[q] == '-') ++q;
        const size_t before = Digits(q);
        q += before;
        size_t after = 0;
        if (s_[q] == '.') {
            after = Digits(q + 1);
            if (before == 0 && after == 0) return false;
            q += 1 + after;
        } else if (before == 0) {
            return false;
        }
        const char e = s_[q];
        if (e == 'D' || e == 'E' || e == 'd' || e == 'e') {
            size_t r = q + 1;
            if (s_[r] == '+' || s_[r] == '-') ++r;
            r += Digits(r);
            q = r;
        }
        out.assign(s_ + p_, q - p_);
        p_ = q;
        return true;
    }

    // One or more ASCII letters or digits.
    bool Word(std::string& out) {
        size_t q = p_;
        while ((s_[q] >= 'a' && s_[q] <= 'z') || (s_[q] >= 'A' && s_[q] <= 'Z') ||
               (s_[q] >= '0' && s_[q] <= '9'))
            ++q;
        if (q == p_) return false;
        out.assign(s_ + p_, q - p_);
        p_ = q;
        return true;
    }

private:
    size_t Digits(size_t q) const {
        size_t n = 0;
        while (s_[q + n] >= '0' && s_[q + n] <= '9') ++n;
        return n;
    }
    const char* s_;
    size_t p_ = 0;
};

using ValueRule = bool (Scanner::*)(std::string&);

// Reads "value {, value}" up to the line end; -5 on a syntax error, -7 for more than room.
int ScanList(const char* text, ValueRule rule, size_t room, std::vector<std::string>& values) {
    Scanner s(text);
    values.clear();
    s.Blanks();
    for (;;) {
        std::string v;
        if (!(s.*rule)(v)) return ENV_SYNTAX;
        if (values.size() == room) return ENV_TOO_SMALL;
        values.push_back(v);
        s.Blanks();
        if (s.LineEnd()) return 0;
        if (!s.Accept(',')) return ENV_SYNTAX;
        s.Blanks();
    }
}

int GetList(env_handle h, const char* section, const char* path, int exact, int* count, ValueRule rule,
            std::vector<std::string>& values) {
    if (!count) return ENV_FAILED;
    const int room = *count;
    *count = 0;
    char* text = nullptr;
    const int level = env_get_reference(h, section, path, exact, &text);
    if (level < 0) return level;
    const int r = ScanList(text, rule, room > 0 ? static_cast<size_t>(room) : 0, values);
    if (r != 0) return r;
    *count = static_cast<int>(values.size());
    return level;
}

// Joins formatted pieces with "," into at most 1023 characters; a piece that does not fit
// ends the list.
template <class Format>
int PutList(env_handle h, const char* section, const char* path, int count, const void* values,
            Format format) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (count <= 0 || !values) return ENV_FAILED;
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string piece = format(i);
        const size_t need = piece.size() + (i > 0 ? 1 : 0);
        if (i > 0 && text.size() + 1 <= kMaxText) text += ',';
        if (text.size() + piece.size() > kMaxText || need > kMaxText) break;
        text += piece;
    }
    return env_put(h, section, path, text.c_str());
}

}  // namespace

OVUTIL_CAPI int env_put_long(env_handle h, const char* section, const char* path, long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", value);
    return env_put(h, section, path, buf);
}

OVUTIL_CAPI int env_put_double(env_handle h, const char* section, const char* path, double value) {
    return env_put(h, section, path, DoubleToText("%g", value).c_str());
}

OVUTIL_CAPI int env_put_format(env_handle h, const char* section, const char* path,
                               const char* format, ...) {
    if (!format) return ENV_FAILED;
    char buf[kMaxText + 1];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) return ENV_FAILED;
    return env_put(h, section, path, buf);
}

OVUTIL_CAPI int env_put_longs(env_handle h, const char* section, const char* path, int count,
                              const long* values) {
    return PutList(h, section, path, count, values, [values](int i) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%ld", values[i]);
        return std::string(buf);
    });
}

OVUTIL_CAPI int env_put_doubles(env_handle h, const char* section, const char* path, int count,
                                const double* values) {
    return PutList(h, section, path, count, values,
                   [values](int i) { return DoubleToText("%g", values[i]); });
}

OVUTIL_CAPI int env_put_strings(env_handle h, const char* section, const char* path, int count,
                                const char* const* texts) {
    return PutList(h, section, path, count, texts,
                   [texts](int i) { return std::string(texts[i] ? texts[i] : ""); });
}

OVUTIL_CAPI int env_get_long(env_handle h, const char* section, const char* path, int exact, long* out) {
    std::vector<std::string> values;
    int count = 1;
    const int r = GetList(h, section, path, exact, &count, &Scanner::Whole, values);
    if (r == ENV_TOO_SMALL) return ENV_SYNTAX;  // a list is no single value
    if (r < 0) return r;
    if (out) *out = std::strtol(values[0].c_str(), nullptr, 10);
    return r;
}

OVUTIL_CAPI int env_get_double(env_handle h, const char* section, const char* path, int exact,
                               double* out) {
    std::vector<std::string> values;
    int count = 1;
    const int r = GetList(h, section, path, exact, &count, &Scanner::Decimal, values);
    if (r == ENV_TOO_SMALL) return ENV_SYNTAX;
    if (r < 0) return r;
    if (out) *out = TextToDouble(values[0].c_str());
    return r;
}

OVUTIL_CAPI int env_get_longs(env_handle h, const char* section, const char* path, int exact,
                              int* count, long* values) {
    if (!values) return ENV_FAILED;
    std::vector<std::string> texts;
    const int r = GetList(h, section, path, exact, count, &Scanner::Whole, texts);
    if (r < 0) return r;
    for (size_t i = 0; i < texts.size(); ++i) values[i] = std::strtol(texts[i].c_str(), nullptr, 10);
    return r;
}

OVUTIL_CAPI int env_get_doubles(env_handle h, const char* section, const char* path, int exact,
                                int* count, double* values) {
    if (!values) return ENV_FAILED;
    std::vector<std::string> texts;
    const int r = GetList(h, section, path, exact, count, &Scanner::Decimal, texts);
    if (r < 0) return r;
    for (size_t i = 0; i < texts.size(); ++i) values[i] = TextToDouble(texts[i].c_str());
    return r;
}

OVUTIL_CAPI int env_get_strings(env_handle h, const char* section, const char* path, int exact,
                                int* count, int size, char** buffers) {
    if (!buffers || !count) return ENV_FAILED;
    const int room = *count;
    std::vector<std::string> words;
    const int r = GetList(h, section, path, exact, count, &Scanner::Word, words);
    if (r < 0) return r;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!buffers[i] || static_cast<int>(words[i].size()) >= size || static_cast<int>(i) >= room) {
            *count = 0;
            return ENV_TOO_SMALL;
        }
    }
    for (size_t i = 0; i < words.size(); ++i) std::memcpy(buffers[i], words[i].c_str(), words[i].size() + 1);
    return r;
}
