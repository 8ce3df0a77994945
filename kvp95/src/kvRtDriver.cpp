// The exported ray tracer: an item pass of the rasteriser gives the first surface of every
// pixel, the scene is prepared, and the rows are traced by the calling thread and up to four
// workers that take rows from one atomic counter, in one pass or progressively in passes of
// falling block size. Only the calling thread calls the caller's functions; every worker is
// joined before the next pass and before the result is copied.
#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>

#include "kvpicture.h"
#include "kvrtdriver.h"

namespace kvrtdriver {
int g_threadCount = 0;
int g_startFails = 0;
std::atomic<bool> g_running{false};

struct Pass {
    int step;
    bool single;
    int64_t total;
};

// Rows of one pass on a worker: take rows until the image ends or the trace is aborted.
void WorkerRows(kvrt::Trace* tr, int index, void* arg) {
    const Pass& p = *static_cast<const Pass*>(arg);
    std::vector<uint8_t> line;
    if (!p.single) line.resize(static_cast<size_t>(tr->width) * 3);
    int64_t done = 0;
    for (;;) {
        const int row = kvrt::NextRow(tr, p.single ? 1 : p.step);
        if (row >= tr->height) break;
        if (!kvrt::TraceRow(tr, index, p.single ? 0 : p.step, row, line.data(), &done, p.total)) break;
        if (p.single) kvrt::RowWritten(tr, false, false, 0);
        else kvrt::PutRow(tr, row, line.data(), p.step, false);
    }
}

// The calling thread's share: row 0, then rows from the counter; rows the workers took count
// as done by an estimate so that the progress moves evenly.
void CallerRows(kvrt::Trace* tr, const Pass& p, int64_t* done) {
    std::vector<uint8_t> line(p.single ? 0 : static_cast<size_t>(tr->width) * 3);
    const int s = p.single ? 1 : p.step;
    int row = 0;
    while (row < tr->height) {
        if (!kvrt::TraceRow(tr, 0, p.single ? 0 : p.step, row, line.data(), done, p.total)) return;
        if (p.single) kvrt::RowWritten(tr, true, false, 0);
        else kvrt::PutRow(tr, row, line.data(), p.step, true);
        const int next = kvrt::NextRow(tr, s);
        if (next - row - s > 0) *done += static_cast<int64_t>(tr->width / s) * ((next - row - s) / s);
        row = next;
    }
}

struct PassArg {
    Pass pass;
    int64_t* done;
};

void PassThread(kvrt::Trace* tr, int index, void* arg) {
    auto* a = static_cast<PassArg*>(arg);
    if (index == 0) CallerRows(tr, a->pass, a->done);
    else WorkerRows(tr, index, &a->pass);
}

void RunPass(kvrt::Trace* tr, const Pass& p, int64_t* done) {
    tr->nextRow = 0;
    PassArg arg{p, done};
    kvrt::RunThreads(tr->threads, &PassThread, tr, &arg);
}

void TraceImage(kvrt::Trace* tr) {
    int64_t done = 0;
    if (!tr->rowfn) {
        RunPass(tr, {0, true, static_cast<int64_t>(tr->width) * tr->height}, &done);
        return;
    }
    int64_t total = static_cast<int64_t>(tr->width) * tr->height;
    for (int s = 32; s >= 2; s /= 2) total += static_cast<int64_t>(tr->height / s) * (tr->width / s);
    for (int s = 32; s >= 1; s /= 2) {
        RunPass(tr, {s, false, total}, &done);
        if (tr->abort) return;
        kvrt::RowWritten(tr, true, true, s == 1 ? 1 : 0);
    }
}

int RunWhole(kvdrawtyp* view, RamStruct* fz, kvRayTraceProgressFunc progress,
             kvRayTraceRowFunc rowfn, kvIObjList iobjs, kvIObjList rooms, kvworldtyp* bgworld,
             int markedshadows, int shadows, int reflections, int refraction, int markedrule,
             int soft, kvsunmoontyp* sunmoon) {
    // One trace at a time: a trace started from a callback of another changes nothing.
    bool idle = false;
    if (!g_running.compare_exchange_strong(idle, true)) return 0;
    int result = 0;
    kvrt::RememberSoftShadows(soft);
    try {
        auto tr = std::make_unique<kvrt::Trace>();
        const int prep = kvrt::PrepareTrace(tr.get(), view, fz, progress, rowfn, iobjs, rooms, bgworld,
                                            markedshadows, shadows, reflections, refraction,
                                            markedrule, soft, sunmoon);
        if (prep == 1) {
            TraceImage(tr.get());
            kvrt::FinishTrace(tr.get(), fz);
        }
        result = prep == 0 ? 0 : 1;
    } catch (const std::exception&) {
        result = 0;
    }
    g_running = false;
    return result;
}
}  // namespace kvrtdriver

namespace kvrt {
void SetThreadCount(int n) { kvrtdriver::g_threadCount = std::clamp(n, 0, kMaxThreads); }
void SetWorkerStartFails(int fail) { kvrtdriver::g_startFails = fail; }
bool Running() { return kvrtdriver::g_running; }

int ThreadCount() {
    if (kvrtdriver::g_threadCount) return kvrtdriver::g_threadCount;
    const unsigned hw = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(hw), 1, kMaxThreads);
}

int RunThreads(int n, void (*fn)(Trace* tr, int index, void* arg), Trace* tr, void* arg) {
    std::thread workers[kMaxThreads];
    int started = 0;
    for (int i = 1; i < n && !kvrtdriver::g_startFails; ++i) {
        try {
            workers[i] = std::thread([fn, tr, i, arg] {
                try {
                    fn(tr, i, arg);
                } catch (...) {
                    // A worker that fails leaves its rows unwritten; the trace goes on.
                }
            });
            ++started;
        } catch (const std::system_error&) {
            break;  // no more threads: the ones that run and the caller share the rows
        }
    }
    fn(tr, 0, arg);
    for (std::thread& w : workers)
        if (w.joinable()) w.join();
    return started + 1;
}

int NextRow(Trace* tr, int step) {
    const int s = step ? step : 1;
    return tr->nextRow.fetch_add(s) + s;
}

void ReadPixel(const Trace* tr, int x, int row, uint8_t rgb[3]) {
    const RamStruct* t = tr->target;
    const size_t at = static_cast<size_t>(tr->vpY + row) * t->width + tr->vpX + x;
    if (t->bytesPerPixel == 4) {
        const uint32_t p = static_cast<const uint32_t*>(t->pixels)[at];
        rgb[0] = static_cast<uint8_t>(p >> 16);
        rgb[1] = static_cast<uint8_t>(p >> 8);
        rgb[2] = static_cast<uint8_t>(p);
    } else {
        const uint16_t p = static_cast<const uint16_t*>(t->pixels)[at];
        rgb[0] = static_cast<uint8_t>((p >> 7) & 0xF8);
        rgb[1] = static_cast<uint8_t>((p >> 2) & 0xF8);
        rgb[2] = static_cast<uint8_t>(p << 3);
    }
}

void WritePixel(Trace* tr, int x, int row, const uint8_t rgb[3]) {
    RamStruct* t = tr->target;
    const size_t at = static_cast<size_t>(tr->vpY + row) * t->width + tr->vpX + x;
    if (t->bytesPerPixel == 4) {
        static_cast<uint32_t*>(t->pixels)[at] =
            static_cast<uint32_t>(rgb[0]) << 16 | static_cast<uint32_t>(rgb[1]) << 8 | rgb[2];
    } else {
        static_cast<uint16_t*>(t->pixels)[at] =
            static_cast<uint16_t>((rgb[0] & 0xF8) << 7 | (rgb[1] & 0xF8) << 2 | rgb[2] >> 3);
    }
}

int CheckAbort(Trace* tr, int64_t done, int64_t total, int every) {
    if (!tr->progress || total <= 0) return 0;
    if (++tr->checkCounter < every) return 0;
    tr->checkCounter = 0;
    const float f = 0.2f + 0.8f * std::min(1.0f, static_cast<float>(done) / static_cast<float>(total));
    return tr->progress(f) == 0 ? 1 : 0;
}

int TraceRow(Trace* tr, int index, int step, int row, uint8_t* line, int64_t* done, int64_t total) {
    Thread* th = &tr->th[index];
    const int s = step ? step : 1;
    const uint32_t* items = tr->items + static_cast<size_t>(tr->vpY + row) * tr->item.width + tr->vpX;
    for (int x = 0; x < tr->width; x += s) {
        if (index == 0 && CheckAbort(tr, *done, total, 32)) tr->abort = true;
        if (tr->abort) return 0;
        uint8_t rgb[3] = {0, 0, 0};
        if (step == 0) {
            kvrt::Pixel(tr->scene, th, tr->vpX + x, tr->vpY + row, items[x], rgb);
            WritePixel(tr, x, row, rgb);
        } else if (InPass(step, row, x)) {
            kvrt::Pixel(tr->scene, th, tr->vpX + x, tr->vpY + row, items[x], rgb);
            std::memcpy(line + 3 * x, rgb, 3);
        } else {
            ReadPixel(tr, x, row, line + 3 * x);
        }
        ++*done;
    }
    return 1;
}

void PutRow(Trace* tr, int row, const uint8_t* line, int step, bool caller) {
    if (step < 2) {
        for (int x = 0; x < tr->width; ++x) WritePixel(tr, x, row, line + 3 * x);
    } else {
        for (int x = 0; x < tr->width; ++x) WritePixel(tr, x, row, line + 3 * (x & ~(step - 1)));
        // The block below the traced row takes its colours until the next traced row.
        RamStruct* t = tr->target;
        const size_t bytes = static_cast<size_t>(tr->width) * t->bytesPerPixel;
        const auto* from = static_cast<const uint8_t*>(t->pixels) +
                           (static_cast<size_t>(tr->vpY + row) * t->width + tr->vpX) * t->bytesPerPixel;
        const int last = std::min(row + step, tr->height);
        for (int r = row + 1; r < last; ++r) {
            auto* to = static_cast<uint8_t*>(t->pixels) +
                       (static_cast<size_t>(tr->vpY + r) * t->width + tr->vpX) * t->bytesPerPixel;
            std::memcpy(to, from, bytes);
        }
    }
    RowWritten(tr, caller, false, 0);
}

void RowWritten(Trace* tr, bool caller, bool passEnd, int lastPass) {
    if (passEnd) {
        if (caller && tr->rowfn) tr->rowfn(lastPass);
        return;
    }
    const int before = tr->rowsWritten.fetch_add(1);
    if (caller && tr->rowfn && before % tr->interval == 0) tr->rowfn(0);
}
}  // namespace kvrt

OVVISU_API int kvRayTraceIObjRoomListsExt(kvdrawtyp* view, RamStruct* fz,
                                          kvRayTraceProgressFunc progress,
                                          kvRayTraceRowFunc rowfn, kvIObjList iobjs,
                                          kvIObjList rooms, kvworldtyp* bgworld,
                                          int markedshadows, int shadows, int reflections,
                                          int refraction, int markedrule, int softshadows,
                                          kvsunmoontyp* sunmoon) {
    return kvrtdriver::RunWhole(view, fz, progress, rowfn, iobjs, rooms, bgworld, markedshadows,
                                shadows, reflections, refraction, markedrule, softshadows, sunmoon);
}

OVVISU_API int kvRayTraceIObjRoomLists(kvdrawtyp* view, RamStruct* fz,
                                       kvRayTraceProgressFunc progress, kvRayTraceRowFunc rowfn,
                                       kvIObjList iobjs, kvIObjList rooms, kvworldtyp* bgworld,
                                       int markedshadows, int shadows, int reflections,
                                       int refraction, int markedrule, kvsunmoontyp* sunmoon) {
    return kvrtdriver::RunWhole(view, fz, progress, rowfn, iobjs, rooms, bgworld, markedshadows,
                                shadows, reflections, refraction, markedrule, 0, sunmoon);
}

OVVISU_API int kvRayTraceIObjRoomListsExtEx(kvdrawtyp* view, RamStruct* fz,
                                            kvRayTraceProgressFunc progress,
                                            kvRayTraceRowFunc rowfn, kvIObjList iobjs,
                                            kvIObjList rooms, kvworldtyp* bgworld,
                                            int markedshadows, int shadows, int reflections,
                                            int refraction, int markedrule, int softshadows,
                                            int32_t, int32_t, kvsunmoontyp* sunmoon) {
    return kvrtdriver::RunWhole(view, fz, progress, rowfn, iobjs, rooms, bgworld, markedshadows,
                                shadows, reflections, refraction, markedrule, softshadows, sunmoon);
}

OVVISU_API int kvGetRayTraceRptr(void) { return 0; }

bool kvRayTraceBusy() { return kvrt::Running(); }
