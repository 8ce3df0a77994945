#include "FeApiCarriers.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace winmakro_carriers {

void SplitBufferLines(long count, const char* bytes, int separator, CIniFile& text) {
    if (!bytes || count <= 0) return;
    std::string line;
    const char sep = static_cast<char>(separator);
    for (long i = 0; i < count; ++i) {
        char ch = bytes[i];
        if (ch == '\n') continue;
        if (ch == sep) {
            text.m_lines.push_back(CString(line));
            line.clear();
            continue;
        }
        if (ch != '\0') line += ch;
    }
}

bool JoinBufferLines(const CIniFile& text, std::string& bytes) {
    bytes.clear();
    for (const CString& line : text.m_lines) {
        if (line.Find('#') >= 0) return false;
        bytes += line.str();
        bytes += '#';
    }
    return true;
}

bool InflateFile(const char* fileName, std::string& out) {
    out.clear();
    if (!fileName) return false;
    FILE* file = std::fopen(fileName, "rb");
    if (!file) return false;
    std::string packed;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) packed.append(buffer, n);
    std::fclose(file);
    if (packed.empty()) return false;
    // The inflated size is not stored; grow the output until the stream fits, within a bound
    // that no window text reaches, so a hostile stream cannot claim unbounded memory.
    const uLongf kLimit = 64u * 1024u * 1024u;
    uLongf capacity = static_cast<uLongf>(packed.size()) * 8 + 1024;
    while (capacity <= kLimit) {
        std::vector<Bytef> data(capacity);
        uLongf length = capacity;
        int rc = uncompress(data.data(), &length, reinterpret_cast<const Bytef*>(packed.data()),
                            static_cast<uLong>(packed.size()));
        if (rc == Z_OK) {
            out.assign(reinterpret_cast<const char*>(data.data()), length);
            return true;
        }
        if (rc != Z_BUF_ERROR) return false;
        // Z_BUF_ERROR also means a cut stream: once the output has room to spare, it is that.
        if (length < capacity) return false;
        capacity *= 4;
    }
    return false;
}

std::string LineReference(long lineIndex, const CString& line) {
    char number[32];
    std::snprintf(number, sizeof(number), "%ld", lineIndex + 1);
    return std::string("line ") + number + ": \"" + line.str() + "\"";
}

}  // namespace winmakro_carriers
