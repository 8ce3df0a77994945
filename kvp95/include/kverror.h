// The engine's error list: one process-wide list of failure records, read back newest first.
// The zeroing allocator (kvAllocZeroed) reports its failures into it with code 1.
#pragma once
#include <cstdint>

#include "kvapi.h"

// Error classes.
enum : int32_t {
    kvErrMessage = 0,
    kvErrNoMemory = 1,
    kvErrOpenFile = 2,
    kvErrFileContents = 4,
};

// Longest message kept (the formatting buffer is one byte longer).
constexpr int kvErrorTextMax = 499;
// Buffer sizes kvGetError assumes: it writes at most this many bytes including the terminator.
constexpr int kvErrorTextBufSize = 500;
constexpr int kvErrorFileBufSize = 260;

// Current source position, set by a reporter right before it reports. The file text is
// kept alive by the reporter and copied only when a report is made.
KV_API const char* kvErrorSourceFile;
KV_API int32_t kvErrorSourceLine;

KV_API int kvReportError(int32_t code, const char* format, ...)
    __attribute__((format(gnu_printf, 2, 3)));
KV_API int kvReportMessage(const char* format, ...) __attribute__((format(gnu_printf, 1, 2)));
KV_API void kvAppendError(const char* file, int32_t line, int32_t code, const char* text);

// Newest pending record: 1 and its fields copied (a missing text comes back empty) and the
// record removed; 0 with nothing touched when the list is empty. text gets at most
// kvErrorTextBufSize bytes and file at most kvErrorFileBufSize bytes, terminator included;
// any out pointer may be null.
KV_API int kvGetError(int32_t* code, char* text, char* file, int32_t* line);
// The same with the caller's buffer sizes; a size of 0 or less writes nothing to that buffer.
// The engine's heap for callers: plain blocks (not zeroed, no error recorded), resized with
// realloc's rules, returned with kvFree (null allowed). Every engine block handed to a caller
// without a free function of its own goes back through kvFree.
KV_API void* kvMalloc(int32_t size);
KV_API void* kvRealloc(void* block, int32_t size);
KV_API void kvFree(void* block);

KV_API int kvGetErrorEx(int32_t* code, char* text, int32_t textSize, char* file,
                        int32_t fileSize, int32_t* line);
