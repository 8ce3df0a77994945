// Hidden lines: storing faces, welding their vertices onto sorted per-axis values, face
// planes, and chaining the visible pieces into polylines per owner; the run entry points.
#include "kvhiddenline.h"

#include <windows.h>

#include <cmath>
#include <cstdio>

#include "kvcore.h"

namespace kvahl {
State& St() {
    static State s;
    return s;
}

int ahlAddFace(int count, uint32_t flags, const double* pts, void* tag) {
    State& s = St();
    Face* f = s.faces.Append();
    const int32_t base = s.axis[0].count;
    bool ok = f != nullptr;
    for (int a = 0; ok && a < 3; ++a) ok = s.axis[a].Reserve(base + count);
    if (!ok) {
        ahlFreeAll();
        return 0;
    }
    f->tag = tag;
    f->flags = flags;
    f->count = count;
    for (int i = 0; i < count; ++i)
        for (int a = 0; a < 3; ++a) {
            s.axis[a][base + i] = pts[i * 3 + a];
            f->v[i][a] = base + i;
        }
    for (int a = 0; a < 3; ++a) s.axis[a].count = base + count;
    return 1;
}

namespace weld {
struct Pair {
    double value;
    int32_t vertex;
};

// Clusters one axis: values within 1e-4 of a cluster's first value join it; the face indices
// then name the used clusters, renumbered in ascending order.
bool WeldAxis(int a) {
    State& s = St();
    Grow<double>& values = s.axis[a];
    const int32_t n = values.count;
    Pair* pairs = static_cast<Pair*>(std::malloc(sizeof(Pair) * (n ? n : 1)));
    int32_t* cluster = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (n ? n : 1)));
    if (!pairs || !cluster) {
        std::free(pairs);
        std::free(cluster);
        return false;
    }
    for (int32_t i = 0; i < n; ++i) pairs[i] = {values[i], i};
    ShellSort(n, [&](int32_t x, int32_t y) { return pairs[x].value < pairs[y].value; },
              [&](int32_t x, int32_t y) { std::swap(pairs[x], pairs[y]); });
    int32_t clusters = 0;
    double first = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (i == 0 || pairs[i].value - first > 1e-4) {
            first = pairs[i].value;
            values[clusters++] = first;
        }
        cluster[pairs[i].vertex] = clusters - 1;
    }
    const double offset = clusters ? values[0] : 0.0;
    s.offset[a] = offset;
    // Which clusters a face uses; then the used ones are renumbered densely.
    int32_t* renumber = static_cast<int32_t*>(std::calloc(clusters ? clusters : 1, sizeof(int32_t)));
    if (!renumber) {
        std::free(pairs);
        std::free(cluster);
        return false;
    }
    for (int32_t f = 0; f < s.faces.count; ++f)
        for (int i = 0; i < s.faces[f].count; ++i) {
            int32_t& idx = s.faces[f].v[i][a];
            idx = cluster[idx];
            renumber[idx] = 1;
        }
    int32_t kept = 0;
    for (int32_t c = 0; c < clusters; ++c) {
        if (!renumber[c]) continue;
        values[kept] = values[c] - offset;
        renumber[c] = kept++;
    }
    values.count = kept;
    for (int32_t f = 0; f < s.faces.count; ++f)
        for (int i = 0; i < s.faces[f].count; ++i) s.faces[f].v[i][a] = renumber[s.faces[f].v[i][a]];
    std::free(renumber);
    std::free(pairs);
    std::free(cluster);
    return true;
}

void Vertex(const Face& f, int i, double p[3]) {
    State& s = St();
    for (int a = 0; a < 3; ++a) p[a] = s.axis[a][f.v[i][a]];
}

void FacePlane(Face& f) {
    double p[4][3];
    for (int i = 0; i < f.count; ++i) Vertex(f, i, p[i]);
    double a[3], b[3];
    for (int k = 0; k < 3; ++k) {
        if (f.count == 3) {
            a[k] = p[2][k] - p[1][k];
            b[k] = p[0][k] - p[1][k];
        } else {
            a[k] = p[2][k] - p[0][k];
            b[k] = p[3][k] - p[1][k];
        }
    }
    const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len <= 1e-4) {
        for (double& v : f.plane) v = 0;
        return;
    }
    for (int k = 0; k < 3; ++k) f.plane[k] = n[k] / len;
    f.plane[3] = -(n[0] * p[1][0] + n[1] * p[1][1] + n[2] * p[1][2]) / len;
}
}  // namespace weld

int ahlWeld(kvAHLProgress progress, float start, float span) {
    State& s = St();
    for (int a = 0; a < 3; ++a) {
        if (!weld::WeldAxis(a)) return 0;
        if (progress && !progress(start + static_cast<float>(a + 1) * span / 4)) return 0;
    }
    for (int32_t f = 0; f < s.faces.count; ++f) weld::FacePlane(s.faces[f]);
    if (progress && !progress(start + span)) return 0;
    return 1;
}

namespace chain {
struct Pt {
    double x, y;
};

// One run of pieces of equal tag: its ends snapped onto a 0.01 grid of shared points, then
// walked into polylines that go straight on through collinear joints.
struct Run {
    Grow<Pt> pts;
    Grow<int32_t> order;   // point indices sorted by x, then y within an x cluster
    Grow<int32_t> map;     // point -> kept point
    Grow<int32_t> edges;   // pairs
    Grow<int32_t> nbStart; // per kept point: first neighbour slot
    Grow<int32_t> nbCount;
    Grow<int32_t> nb;
    Grow<Pt> path;
    Grow<Pt> kept;         // the snapped points that remain, in sorted order
    void Free() {
        pts.Free(); order.Free(); map.Free(); edges.Free(); kept.Free();
        nbStart.Free(); nbCount.Free(); nb.Free(); path.Free();
    }
};

struct Out {
    Grow<int32_t> lengths;
    Grow<float*> points;
    Grow<void*> tags;
};

void RemoveNeighbour(Run& r, int32_t p, int32_t q) {
    int32_t* list = &r.nb[r.nbStart[p]];
    int32_t& n = r.nbCount[p];
    for (int32_t i = 0; i < n; ++i)
        if (list[i] == q) {
            for (int32_t j = i + 1; j < n; ++j) list[j - 1] = list[j];
            --n;
            return;
        }
}

bool Emit(Run& r, void* tag, Out& out) {
    float* pts = static_cast<float*>(std::malloc(sizeof(float) * 3 * r.path.count));
    int32_t* len = out.lengths.Append();
    float** slot = out.points.Append();
    void** t = out.tags.Append();
    if (!pts || !len || !slot || !t) {
        std::free(pts);
        return false;
    }
    for (int32_t i = 0; i < r.path.count; ++i) {
        pts[i * 3] = static_cast<float>(r.path[i].x);
        pts[i * 3 + 1] = static_cast<float>(r.path[i].y);
        pts[i * 3 + 2] = 0;
    }
    *len = r.path.count;
    *slot = pts;
    *t = tag;
    return true;
}

bool WalkPath(Run& r, int32_t from, int32_t to, void* tag, Out& out) {
    r.path.count = 0;
    Pt* a = r.path.Append();
    Pt* b = a ? r.path.Append() : nullptr;
    if (!b) return false;
    r.path[0] = r.kept[from];
    r.path[1] = r.kept[to];
    RemoveNeighbour(r, from, to);
    RemoveNeighbour(r, to, from);
    int32_t cur = to;
    while (r.nbCount[cur] > 0) {
        const int32_t q = r.nb[r.nbStart[cur]];
        const Pt p1 = r.path[r.path.count - 2], p2 = r.path[r.path.count - 1], pq = r.kept[q];
        double d1x = p2.x - p1.x, d1y = p2.y - p1.y;
        double d2x = pq.x - p2.x, d2y = pq.y - p2.y;
        const double l1 = std::fabs(d1x) + std::fabs(d1y), l2 = std::fabs(d2x) + std::fabs(d2y);
        if (l1 > 0) { d1x /= l1; d1y /= l1; }
        if (l2 > 0) { d2x /= l2; d2y /= l2; }
        if (std::fabs(d2y * d1x - d2x * d1y) <= 1e-4 && d1x * d2x + d1y * d2y > 1e-4) {
            r.path[r.path.count - 1] = pq;
        } else {
            if (!r.path.Append()) return false;
            r.path[r.path.count - 1] = pq;
        }
        RemoveNeighbour(r, cur, q);
        RemoveNeighbour(r, q, cur);
        cur = q;
    }
    return Emit(r, tag, out);
}

// Snaps the sorted points: x clusters of 0.01, then y clusters within each x cluster.
void SnapPoints(Run& r) {
    const int32_t n = r.pts.count;
    int32_t* o = r.order.data;
    ShellSort(n, [&](int32_t a, int32_t b) { return r.pts[o[a]].x < r.pts[o[b]].x; },
              [&](int32_t a, int32_t b) { std::swap(o[a], o[b]); });
    int32_t i = 0;
    while (i < n) {
        const double x0 = r.pts[o[i]].x;
        int32_t j = i;
        while (j < n && r.pts[o[j]].x - x0 <= 0.01) r.pts[o[j++]].x = x0;
        int32_t* sub = o + i;
        ShellSort(j - i, [&](int32_t a, int32_t b) { return r.pts[sub[a]].y < r.pts[sub[b]].y; },
                  [&](int32_t a, int32_t b) { std::swap(sub[a], sub[b]); });
        int32_t k = i;
        while (k < j) {
            const double y0 = r.pts[o[k]].y;
            while (k < j && r.pts[o[k]].y - y0 <= 0.01) r.pts[o[k++]].y = y0;
        }
        i = j;
    }
}

bool ChainRun(const Piece* pieces, int32_t n, const double* offset, Out& out, Run& r) {
    r.pts.count = r.order.count = r.map.count = r.edges.count = 0;
    r.nbStart.count = r.nbCount.count = r.nb.count = 0;
    if (!r.pts.Reserve(2 * n) || !r.order.Reserve(2 * n) || !r.map.Reserve(2 * n) ||
        !r.edges.Reserve(2 * n) || !r.nbStart.Reserve(2 * n + 1) || !r.nbCount.Reserve(2 * n) ||
        !r.nb.Reserve(4 * n))
        return false;
    r.pts.count = r.order.count = r.map.count = r.edges.count = 2 * n;
    for (int32_t i = 0; i < n; ++i) {
        r.pts[2 * i] = {pieces[i].s[0] + offset[0], pieces[i].s[1] + offset[1]};
        r.pts[2 * i + 1] = {pieces[i].e[0] + offset[0], pieces[i].e[1] + offset[1]};
        r.edges[2 * i] = 2 * i;
        r.edges[2 * i + 1] = 2 * i + 1;
    }
    for (int32_t i = 0; i < 2 * n; ++i) r.order[i] = i;
    SnapPoints(r);
    // Kept points, numbered in sorted order; every point maps to the last kept one.
    Grow<Pt>& kept = r.kept;
    kept.count = 0;
    if (!kept.Reserve(2 * n)) return false;
    for (int32_t i = 0; i < 2 * n; ++i) {
        const Pt p = r.pts[r.order[i]];
        if (kept.count == 0 || std::fabs(p.x - kept[kept.count - 1].x) > 0.01 ||
            std::fabs(p.y - kept[kept.count - 1].y) > 0.01)
            kept[kept.count++] = p;
        r.map[r.order[i]] = kept.count - 1;
    }
    const int32_t m = kept.count;
    for (int32_t i = 0; i < m; ++i) r.nbCount[i] = 0;
    int32_t* e = r.edges.data;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t a = r.map[e[2 * i]], b = r.map[e[2 * i + 1]];
        e[2 * i] = a < b ? a : b;
        e[2 * i + 1] = a < b ? b : a;
        if (a != b) {
            ++r.nbCount[a];
            ++r.nbCount[b];
        }
    }
    int32_t slot = 0;
    for (int32_t i = 0; i < m; ++i) {
        r.nbStart[i] = slot;
        slot += r.nbCount[i];
        r.nbCount[i] = 0;
    }
    auto addNb = [&](int32_t p, int32_t q) {
        int32_t* list = &r.nb[r.nbStart[p]];
        int32_t& c = r.nbCount[p];
        int32_t pos = 0;
        while (pos < c && list[pos] < q) ++pos;
        if (pos < c && list[pos] == q) return;  // a repeated edge counts once
        for (int32_t j = c; j > pos; --j) list[j] = list[j - 1];
        list[pos] = q;
        ++c;
    };
    for (int32_t i = 0; i < n; ++i)
        if (e[2 * i] != e[2 * i + 1]) {
            addNb(e[2 * i], e[2 * i + 1]);
            addNb(e[2 * i + 1], e[2 * i]);
        }
    bool ok = true;
    for (int32_t k = 0; ok && k < m; ++k)
        while (ok && r.nbCount[k] > 0) ok = WalkPath(r, k, r.nb[r.nbStart[k]], pieces[0].tag, out);
    return ok;
}

void FreeOut(Out& out) {
    for (int32_t i = 0; i < out.points.count; ++i) std::free(out.points[i]);
    out.lengths.Free();
    out.points.Free();
    out.tags.Free();
}
}  // namespace chain

namespace result {
bool Build(int32_t* count, int32_t** lengths, float*** points, void*** tags) {
    State& s = St();
    s.faces.Free();
    for (auto& a : s.axis) a.Free();
    s.dirs.Free();
    ahlFreeSweep();
    Piece* p = s.pieces.data;
    const int32_t n = s.pieces.count;
    ShellSort(n, [&](int32_t a, int32_t b) {
        return reinterpret_cast<uintptr_t>(p[a].tag) < reinterpret_cast<uintptr_t>(p[b].tag);
    }, [&](int32_t a, int32_t b) { std::swap(p[a], p[b]); });
    chain::Out out;
    chain::Run run;
    bool ok = true;
    for (int32_t i = 0; ok && i < n;) {
        int32_t j = i;
        while (j < n && p[j].tag == p[i].tag) ++j;
        ok = chain::ChainRun(p + i, j - i, s.offset, out, run);
        i = j;
    }
    run.Free();
    // The caller owns plain arrays: lengths with its closing -1, points, tags.
    const int32_t c = out.lengths.count;
    int32_t* len = ok ? static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (c + 1))) : nullptr;
    float** pts = ok ? static_cast<float**>(std::malloc(sizeof(float*) * (c ? c : 1))) : nullptr;
    void** tg = ok ? static_cast<void**>(std::malloc(sizeof(void*) * (c ? c : 1))) : nullptr;
    if (!len || !pts || !tg) {
        std::free(len);
        std::free(pts);
        std::free(tg);
        chain::FreeOut(out);
        *count = 0;
        return false;
    }
    for (int32_t i = 0; i < c; ++i) {
        len[i] = out.lengths[i];
        pts[i] = out.points[i];
        tg[i] = out.tags[i];
    }
    len[c] = -1;
    out.lengths.Free();
    out.points.Free();
    out.tags.Free();
    *count = c;
    *lengths = len;
    *points = pts;
    *tags = tg;
    return true;
}
}  // namespace result

int ahlFinish(kvAHLProgress progress, int32_t* count, int32_t** lengths, float*** points,
              void*** tags) {
    State& s = St();
    int ok = s.faces.count > 0 && ahlWeld(progress, 0.0f, 0.2f) && ahlSweep(progress, 0.2f, 0.95f);
    if (ok && s.pieces.count > 0) {
        if (!result::Build(count, lengths, points, tags)) {
            *lengths = nullptr;
            *points = nullptr;
            *tags = nullptr;
            ok = 0;
        }
    } else {
        ok = 0;
    }
    ahlFreeAll();
    return ok;
}

void ahlFreeAll() {
    State& s = St();
    s.faces.Free();
    for (auto& a : s.axis) a.Free();
    s.offset[0] = s.offset[1] = s.offset[2] = 0;
    s.dirs.Free();
    s.pieces.Free();
    ahlFreeSweep();
}
}  // namespace kvahl

// ---- the run interface -----------------------------------------------------------------------
namespace kvahlrun {
int g_started = 0;

int AddFace(int count, const float* const* p, uint32_t flags, void* owner) {
    if (!g_started) return 0;
    if ((flags & 31) == 0) return 1;
    double pts[12];
    for (int i = 0; i < count; ++i) {
        if (!p[i]) return 0;
        for (int a = 0; a < 3; ++a) pts[i * 3 + a] = p[i][a];
    }
    return kvahl::ahlAddFace(count, flags, pts, owner);
}

void DebugStarted() {
    char line[48];
    std::snprintf(line, sizeof line, "IsStarted: %u\n", static_cast<unsigned>(g_started));
    OutputDebugStringA(line);
}
}  // namespace kvahlrun

int kvAHLStarted() { return kvahlrun::g_started; }

OVVISU_API int kvBeginAHL(void) {
    if (kvahlrun::g_started) return 0;
    kvahlrun::g_started = 1;
    return 1;
}

OVVISU_API int kvAHLAddTri(const float* p0, const float* p1, const float* p2, uint32_t flags,
                           void* owner) {
    const float* p[3] = {p0, p1, p2};
    return kvahlrun::AddFace(3, p, flags, owner);
}

OVVISU_API int kvAHLAddQuad(const float* p0, const float* p1, const float* p2, const float* p3,
                            uint32_t flags, void* owner) {
    const float* p[4] = {p0, p1, p2, p3};
    return kvahlrun::AddFace(4, p, flags, owner);
}

OVVISU_API int kvEndAHL(int32_t* count, int32_t** counts, float*** points, void*** owners,
                        kvAHLProgress progress) {
    int r = 0;
    if (count && counts && points && owners) r = kvahl::ahlFinish(progress, count, counts, points, owners);
    else kvahl::ahlFreeAll();
    kvahlrun::DebugStarted();
    kvahlrun::g_started = 0;
    OutputDebugStringA("IsStarted wurde auf FALSE gesetzt\n");
    kvahlrun::DebugStarted();
    return r;
}

OVVISU_API int kvAHLFreeResult(int32_t** counts, float*** points, void*** owners) {
    if (kvahlrun::g_started || !counts) return 0;
    int32_t n = 0;
    if (*counts)
        while ((*counts)[n] > 0) ++n;
    if (owners) {
        std::free(*owners);
        *owners = nullptr;
    }
    std::free(*counts);
    *counts = nullptr;
    if (!points) return 0;
    if (*points)
        for (int32_t i = 0; i < n; ++i) std::free((*points)[i]);
    std::free(*points);
    *points = nullptr;
    return 1;
}
