#include "TestFolder.h"

#include <zlib.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>

TestFolder::TestFolder() {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    static int counter = 0;
    char name[64];
    std::snprintf(name, sizeof(name), "winmakro_test_%lu_%d", ::GetCurrentProcessId(), ++counter);
    m_path = std::string(temp) + name;
    std::filesystem::remove_all(m_path);
    ::CreateDirectoryA(m_path.c_str(), nullptr);
}

TestFolder::~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TestFolder::WriteFile(const char* name, const std::string& bytes) const {
    FILE* f = std::fopen((m_path + "\\" + name).c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::string TestFolder::ReadFile(const char* name) const {
    std::string out;
    FILE* f = std::fopen((m_path + "\\" + name).c_str(), "rb");
    if (!f) return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) out.append(buffer, n);
    std::fclose(f);
    return out;
}

std::string TestFolder::MakeSubfolder(const char* name) const {
    std::string path = m_path + "\\" + name;
    ::CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Compress(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    out.resize(size);
    return out;
}
