// The engine's error list: a doubly linked chain of failure records appended at the end and
// taken back from the end, so the host reads the newest failure first.
#include "kverror.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* kvErrorSourceFile = "???";
int32_t kvErrorSourceLine = 99999;

namespace {

struct kvErrorRec {
    char* file;
    int32_t line;
    int32_t code;
    char* text;
    kvErrorRec* next;
    kvErrorRec* prev;
};

kvErrorRec* g_first = nullptr;
kvErrorRec* g_last = nullptr;

char* CopyText(const char* s) {
    if (!s) return nullptr;
    const size_t n = std::strlen(s) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, s, n);
    return copy;
}

// Copies src (empty when absent) into a buffer of size bytes, cutting it to fit.
void CopyOutError(char* dst, int32_t size, const char* src) {
    if (!dst || size <= 0) return;
    const char* s = src ? src : "";
    size_t n = std::strlen(s);
    if (n > static_cast<size_t>(size) - 1) n = static_cast<size_t>(size) - 1;
    std::memcpy(dst, s, n);
    dst[n] = '\0';
}

int ReportV(int32_t code, const char* format, va_list args) {
    char buffer[kvErrorTextMax + 1];
    buffer[0] = '\0';
    int n = format ? std::vsnprintf(buffer, sizeof buffer, format, args) : -1;
    if (n > kvErrorTextMax) n = kvErrorTextMax;  // vsnprintf cut the text already
    if (n < 0) buffer[0] = '\0';
    kvAppendError(kvErrorSourceFile, kvErrorSourceLine, code, buffer);
    return n;
}

}  // namespace

void kvAppendError(const char* file, int32_t line, int32_t code, const char* text) {
    auto* rec = static_cast<kvErrorRec*>(std::calloc(1, sizeof(kvErrorRec)));
    if (!rec) return;  // the report is lost; the list stays as it was
    rec->code = code;
    rec->line = line;
    rec->file = CopyText(file);
    if (rec->file) rec->text = CopyText(text);
    if (!g_last) {
        g_first = g_last = rec;
    } else {
        g_last->next = rec;
        rec->prev = g_last;
        g_last = rec;
    }
}

int kvReportError(int32_t code, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = ReportV(code, format, args);
    va_end(args);
    return n;
}

int kvReportMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = ReportV(kvErrMessage, format, args);
    va_end(args);
    return n;
}

int kvGetErrorEx(int32_t* code, char* text, int32_t textSize, char* file, int32_t fileSize,
                 int32_t* line) {
    kvErrorRec* rec = g_last;
    if (!rec) return 0;
    if (code) *code = rec->code;
    if (line) *line = rec->line;
    CopyOutError(text, textSize, rec->text);
    CopyOutError(file, fileSize, rec->file);
    g_last = rec->prev;
    if (g_last) g_last->next = nullptr;
    else g_first = nullptr;
    std::free(rec->file);
    std::free(rec->text);
    std::free(rec);
    return 1;
}

int kvGetError(int32_t* code, char* text, char* file, int32_t* line) {
    return kvGetErrorEx(code, text, kvErrorTextBufSize, file, kvErrorFileBufSize, line);
}
