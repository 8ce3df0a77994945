// The ray tracer's driver inside the engine: the trace-wide state shared by the whole-image
// exports and the stripe exports, and the switches the tests and the benchmark set.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "kvrtscene.h"

namespace kvrt {
struct Trace {
    Scene scene;
    RamStruct* target = nullptr;
    RamStruct item{};  // the item ids: 4 bytes a pixel in the second buffer's memory
    const uint32_t* items = nullptr;
    kvRayTraceProgressFunc progress = nullptr;
    kvRayTraceRowFunc rowfn = nullptr;
    int vpX = 0, vpY = 0, width = 0, height = 0;
    int interval = 16;
    int threads = 1;
    std::atomic<int> nextRow{0};
    std::atomic<int> rowsWritten{0};
    std::atomic<bool> abort{false};
    int checkCounter = 0;
    Thread th[kMaxThreads];
    bool tinted = false;
};

// Thread count of the next traces: 0 the machine's processors (at most 5), else 1 to 5.
void SetThreadCount(int n);
int ThreadCount();
// For the tests: worker threads that cannot be started.
void SetWorkerStartFails(int fail);
// Runs fn(index) on workers 1 .. n - 1 and fn(0) on the calling thread, and joins them all
// before it returns. Workers that cannot start are left out; returns how many ran.
int RunThreads(int n, void (*fn)(Trace* tr, int index, void* arg), Trace* tr, void* arg);

// Preparation shared by both kinds of trace; 1 prepared, 0 failed, -1 nothing to trace,
// -2 aborted before the start. On 1 the caller ends with FinishTrace.
int PrepareTrace(Trace* tr, kvdrawtyp* view, RamStruct* fz, kvRayTraceProgressFunc progress,
                 kvRayTraceRowFunc rowfn, kvIObjList iobjs, kvIObjList rooms,
                 kvworldtyp* bgworld, int markedshadows, int shadows, int reflections,
                 int refraction, int markedrule, int soft, kvsunmoontyp* sunmoon);
void FinishTrace(Trace* tr, RamStruct* fz);

// Rows: the next row of a pass (step 0 counts as 1); a row traced into three bytes a pixel
// (step s >= 1: only the pixels of this pass, the others read back); a row written.
int NextRow(Trace* tr, int step);
int TraceRow(Trace* tr, int index, int step, int row, uint8_t* line, int64_t* done, int64_t total);
void PutRow(Trace* tr, int row, const uint8_t* line, int step, bool caller);
// Counts a written row and calls the row function on the calling thread.
void RowWritten(Trace* tr, bool caller, bool passEnd, int lastPass);
// 1 to abort, asking the progress callback every 'every' calls.
int CheckAbort(Trace* tr, int64_t done, int64_t total, int every);
// Whether pixel x of a row is traced in a pass of step s (s = 0: every pixel).
inline bool InPass(int s, int row, int x) { return s == 0 || s >= 32 || (row & s) || (x & s); }
void ReadPixel(const Trace* tr, int x, int row, uint8_t rgb[3]);
void WritePixel(Trace* tr, int x, int row, const uint8_t rgb[3]);

// The soft-shadow option stripe traces take from the last whole-image trace.
void RememberSoftShadows(int soft);
// Whether a trace is running in this process (light changes are refused meanwhile).
bool Running();
}  // namespace kvrt
