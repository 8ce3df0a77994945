// Zero-filled engine allocation and the small string and trace helpers beside it.
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kverror.h"

void* kvAllocZeroed(const char* file, int line, size_t bytes, const char* type, int count,
                    const char* item, int size) {
    kvErrorSourceFile = file;
    kvErrorSourceLine = line;
    void* p = std::calloc(1, bytes ? bytes : 1);
    if (!p)
        kvReportError(kvErrNoMemory, "No memory for <%s>=%d times type <%s>(size=%d>",
                      item ? item : "", count, type ? type : "", size);
    return p;
}

// Negative sizes are refused rather than turned into huge unsigned requests.
OVVISU_API void* kvMalloc(int32_t size) { return size < 0 ? nullptr : std::malloc(size ? size : 1); }

OVVISU_API void* kvRealloc(void* block, int32_t size) {
    if (size < 0) return nullptr;
    return std::realloc(block, size ? size : 1);
}

OVVISU_API void kvFree(void* block) { std::free(block); }

int kvCopyText(char** dest, const char* text) {
    if (!dest) return 0;
    *dest = nullptr;
    if (!text) return 0;
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (!copy) return 0;
    std::memcpy(copy, text, n);
    *dest = copy;
    return 1;
}

int kvDebugPrint(const char* format, ...) {
    (void)format;
    return 0;
}
