// The env tree's text files:
//   [Wand]
//     Dicke =0.24
//     Farbe ={
//       Rot =255
//     }
// Lines longer than the writer's width are continued with a backslash at the line end.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "EnvTree.h"

namespace {

constexpr int kBreakColumn = 60;     // a line is broken before every multiple of this column
constexpr size_t kFileBuffer = 30000;
constexpr int kMaxDepth = 200;       // deeper nesting in a file is taken for a broken file

bool Blank(char c) { return c == ' ' || c == '\t'; }

// Joins continued lines (a backslash at the end, blanks may follow) and drops comments (a
// line whose first character is ";"). A continuation is never a comment: the writer breaks
// values anywhere, so a continued part may well begin with ";".
std::string LogicalText(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    size_t pos = 0;
    bool continued = false;
    while (pos < raw.size()) {
        size_t end = raw.find('\n', pos);
        if (end == std::string::npos) end = raw.size();
        std::string line = raw.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!continued && !line.empty() && line[0] == ';') continue;
        size_t last = line.size();
        while (last > 0 && Blank(line[last - 1])) --last;
        continued = last > 0 && line[last - 1] == '\\';
        if (continued) line.resize(last - 1);
        out += line;
        if (!continued) out += '\n';
    }
    return out;
}

class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    int Run(env_store* h) {
        const size_t start = s_.find('[');
        if (start == std::string::npos) return 0;
        p_ = start;
        for (;;) {
            SkipSpace();
            if (p_ >= s_.size()) return 0;
            if (s_[p_] != '[') return Fail("Section waited");
            const size_t close = s_.find(']', p_ + 1);
            const size_t lineEnd = s_.find('\n', p_);
            if (close == std::string::npos || close > lineEnd) return Fail("Section waited");
            env_element* section = EnvNewElement(Trim(s_.substr(p_ + 1, close - p_ - 1)), kEnvBlock);
            p_ = lineEnd == std::string::npos ? s_.size() : lineEnd + 1;
            if (!Elements(section, false, 0)) {
                EnvFreeElement(section);
                return ENV_SYNTAX;
            }
            EnvAppendSection(h, section);
        }
    }

private:
    int Fail(const char* text) {
        ENV_MESSAGE(text);
        return ENV_SYNTAX;
    }

    static std::string Trim(const std::string& t) {
        size_t a = 0, b = t.size();
        while (a < b && Blank(t[a])) ++a;
        while (b > a && Blank(t[b - 1])) --b;
        return t.substr(a, b - a);
    }

    void SkipSpace() {
        while (p_ < s_.size() && (Blank(s_[p_]) || s_[p_] == '\n')) ++p_;
    }

    std::string RestOfLine() {
        size_t end = s_.find('\n', p_);
        if (end == std::string::npos) end = s_.size();
        std::string t = s_.substr(p_, end - p_);
        p_ = end < s_.size() ? end + 1 : end;
        return t;
    }

    // Elements up to a token that cannot start one: "[" or the end (section level), "}"
    // (block level, consumed).
    bool Elements(env_element* block, bool inBlock, int depth) {
        if (depth > kMaxDepth) return Fail("Cbracesymbol waited"), false;
        for (;;) {
            SkipSpace();
            if (p_ >= s_.size()) {
                if (inBlock) return Fail("Cbracesymbol waited"), false;
                return true;
            }
            const char c = s_[p_];
            if (c == '}') {
                if (!inBlock) return true;
                RestOfLine();
                return true;
            }
            if (c == '[') {
                if (inBlock) return Fail("Cbracesymbol waited"), false;
                return true;
            }
            if (!Element(block, depth)) return false;
        }
    }

    bool Element(env_element* block, int depth) {
        // A name runs to the "=" on its line.
        const size_t lineEnd = std::min(s_.find('\n', p_), s_.size());
        const size_t eq = s_.find('=', p_);
        if (eq == std::string::npos || eq > lineEnd) {
            Fail("Equal sign waited");
            return false;
        }
        const std::string name = Trim(s_.substr(p_, eq - p_));
        p_ = eq + 1;
        while (p_ < s_.size() && Blank(s_[p_])) ++p_;
        if (p_ < s_.size() && s_[p_] == '{') {
            ++p_;
            RestOfLine();
            env_element* child = EnvNewElement(name, kEnvBlock);
            EnvAppendChild(block, child);
            return Elements(child, true, depth + 1);
        }
        env_element* child = EnvNewElement(name, kEnvData);
        child->text = Trim(RestOfLine());
        EnvAppendChild(block, child);
        return true;
    }

    const std::string& s_;
    size_t p_ = 0;
};

// Writes lines, breaking them before every column that is a multiple of 60.
class Writer {
public:
    Writer(env_write_fn write, void* stream) : write_(write), stream_(stream) {}

    void Line(const std::string& text) {
        int column = 1;
        for (const char c : text) {
            if (column % kBreakColumn == 0) {
                Put('\\');
                Put('\n');
            }
            Put(c);
            ++column;
        }
        // A line that itself ends in a backslash would be joined with the next one when read:
        // a continuation into an empty line keeps it as it is.
        size_t last = text.size();
        while (last > 0 && Blank(text[last - 1])) --last;
        if (last > 0 && text[last - 1] == '\\') {
            Put('\\');
            Put('\n');
        }
        Put('\n');
    }

private:
    void Put(char c) { write_(static_cast<unsigned char>(c), stream_); }
    env_write_fn write_;
    void* stream_;
};

void WriteElements(Writer& w, const env_element* first, int depth) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    for (const env_element* e = first; e; e = e->next) {
        if (e->kind == kEnvData) {
            w.Line(indent + e->name + " =" + e->text);
        } else if (e->kind == kEnvBlock) {
            w.Line(indent + e->name + " ={");
            WriteElements(w, EnvFirstChild(e), depth + 1);
            w.Line(indent + "}");
        }
    }
}

struct FileStream {
    FILE* file;
    std::string buffer;
};

int ReadFileByte(void* stream) {
    const int c = std::fgetc(static_cast<FileStream*>(stream)->file);
    return c == EOF ? -1 : c;
}

void WriteFileByte(int byte, void* stream) {
    auto* s = static_cast<FileStream*>(stream);
    s->buffer += static_cast<char>(byte);
    if (s->buffer.size() >= kFileBuffer) {
        std::fwrite(s->buffer.data(), 1, s->buffer.size(), s->file);
        s->buffer.clear();
    }
}

}  // namespace

OVUTIL_CAPI int env_read(env_read_fn read, void* stream, env_handle h) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (h->sub) {
        ENV_MESSAGE("can not read subenv");
        return ENV_FAILED;
    }
    if (!read) return ENV_FAILED;
    try {
        std::string raw;
        for (int c; (c = read(stream)) >= 0;) raw += static_cast<char>(c);
        if (!EnvClearSections(h)) return ENV_OPEN_SUBENVS;
        const std::string text = LogicalText(raw);
        return Reader(text).Run(h);
    } catch (...) {
        return ENV_FAILED;
    }
}

OVUTIL_CAPI int env_read_file(const char* path, env_handle h) {
    FILE* f = path ? std::fopen(path, "rt") : nullptr;
    if (!f) {
        OvUtil_Message("cann't open to read: ", path ? path : "", nullptr, "ovutil/ovutilenv", __LINE__);
        return ENV_FAILED;
    }
    std::setvbuf(f, nullptr, _IOFBF, kFileBuffer);
    FileStream s{f, {}};
    const int r = env_read(ReadFileByte, &s, h);
    std::fclose(f);
    return r;
}

OVUTIL_CAPI void env_write(env_write_fn write, void* stream, env_handle h) {
    if (!EnvBegin(h) || !write) return;
    if (h->sub) {
        ENV_MESSAGE("can not write subenv");
        return;
    }
    try {
        Writer w(write, stream);
        for (const env_element* s = h->sections.first; s; s = s->next) {
            w.Line("[" + s->name + "]");
            WriteElements(w, EnvFirstChild(s), 1);
        }
    } catch (...) {
    }
}

OVUTIL_CAPI void env_write_file(const char* path, env_handle h) {
    FILE* f = path ? std::fopen(path, "wt") : nullptr;
    if (!f) {
        OvUtil_Message("cann't open to write:", path ? path : "", nullptr, "ovutil/ovutilenv", __LINE__);
        return;
    }
    FileStream s{f, {}};
    s.buffer.reserve(kFileBuffer);
    env_write(WriteFileByte, &s, h);
    if (!s.buffer.empty()) std::fwrite(s.buffer.data(), 1, s.buffer.size(), f);
    std::fclose(f);
}
