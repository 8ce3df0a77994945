// Hidden lines, the sweep: faces enter in groups along x; each group's marked edges become
// segments that are clipped against the hiding faces whose x range they can still meet.
// Nodes live in two pools linked by index, so growing a pool never moves a link.
#include <windows.h>

#include <cmath>
#include <cstdio>

#include "kvhiddenline.h"

namespace kvahlsweep {
using kvahl::Face;
using kvahl::Grow;
using kvahl::St;

struct FaceNode {
    int32_t face;
    int32_t dir[4];
    double box[6];  // x max, x min, y max, y min, z max, z min
    int32_t next;
};

struct SegNode {
    int32_t face;   // -1: to be removed
    int32_t dir;
    double box[6];
    double s[3];
    double e[3];
    int32_t next;
};

struct List {
    int32_t head = -1;
    int32_t tail = -1;
};

struct Pools {
    Grow<FaceNode> faces;
    Grow<SegNode> segs;
    int32_t freeFace = -1;
    int32_t freeSeg = -1;
};
Pools& P() {
    static Pools p;
    return p;
}

// Nodes come from the free list threaded through `next` before the pool grows.
template <class Node> int32_t TakeNode(Grow<Node>& pool, int32_t& freeHead) {
    if (freeHead >= 0) {
        const int32_t i = freeHead;
        freeHead = pool[i].next;
        return i;
    }
    return pool.Append() ? pool.count - 1 : -1;
}
template <class Node> void GiveBackNode(Grow<Node>& pool, int32_t& freeHead, int32_t i) {
    pool[i].next = freeHead;
    freeHead = i;
}
int32_t NewFaceNode() { return TakeNode(P().faces, P().freeFace); }
int32_t NewSeg() { return TakeNode(P().segs, P().freeSeg); }
void FreeSeg(int32_t i) { GiveBackNode(P().segs, P().freeSeg, i); }
void FreeFaceNode(int32_t i) { GiveBackNode(P().faces, P().freeFace, i); }

void Append(List& to, List& from, bool faces) {
    if (from.head < 0) return;
    if (to.head < 0) {
        to = from;
    } else {
        if (faces) P().faces[to.tail].next = from.head;
        else P().segs[to.tail].next = from.head;
        to.tail = from.tail;
    }
    from = List{};
}

void Pos(const Face& f, int i, double p[3]) {
    kvahl::State& s = St();
    for (int a = 0; a < 3; ++a) p[a] = s.axis[a][f.v[i][a]];
}

const double* DirOf(int32_t d) { return St().dirs[d].d; }

double Depth(const Face& f, double x, double y) {
    return -(f.plane[0] * x + f.plane[1] * y + f.plane[3]) / f.plane[2];
}

double Param(const double p[3], const double a[3], const double b[3]) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    double u = dx != 0 ? (p[0] - a[0]) / dx : 0;
    if (std::fabs(dx) < std::fabs(dy)) u = (p[1] - a[1]) / dy;
    if (std::fabs(u) < 1e-8) u = 0;
    if (std::fabs(u - 1) < 1e-8) u = 1;
    return u;
}

bool Same(const double a[3], const double b[3]) {
    return std::fabs(a[0] - b[0]) <= 1e-4 && std::fabs(a[1] - b[1]) <= 1e-4;
}

void RefreshBox(SegNode& g) {
    for (int a = 0; a < 3; ++a) {
        g.box[2 * a] = g.s[a] > g.e[a] ? g.s[a] : g.e[a];
        g.box[2 * a + 1] = g.s[a] > g.e[a] ? g.e[a] : g.s[a];
    }
}

void Copy3(double* d, const double* s) { d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; }

// Rotates the face so that corner m comes first; the edge bits rotate along, bit 4 stays.
void Rotate(Face& f, int m) {
    if (m == 0) {
        f.flags &= 0x1F;
        return;
    }
    int32_t v[4][3];
    uint32_t bits = f.flags & 16;
    for (int j = 0; j < f.count; ++j) {
        const int k = (m + j) % f.count;
        for (int a = 0; a < 3; ++a) v[j][a] = f.v[k][a];
        if (f.flags & (1u << k)) bits |= 1u << j;
    }
    std::memcpy(f.v, v, sizeof v);
    f.flags = bits;
}

// Inserts a copy of g with ends from..to right behind g; -1 when memory runs out.
int32_t InsertBehind(int32_t gi, const double from[3], const double to[3]) {
    const int32_t ni = NewSeg();
    if (ni < 0) return -1;
    SegNode& g = P().segs[gi];
    SegNode& n = P().segs[ni];
    n.face = g.face;
    n.dir = g.dir;
    Copy3(n.s, from);
    Copy3(n.e, to);
    RefreshBox(n);
    n.next = g.next;
    g.next = ni;
    return ni;
}

struct Clipper {
    bool failed = false;

    // The covered stretch P1..P2 of the segment's carrier line is taken out of it.
    void Cut(bool frontEnd, const double P1[3], const double P2[3], const Face& F, int32_t gi,
             bool* split) {
        {
            SegNode& g = P().segs[gi];
            if (P1[2] - Depth(F, P1[0], P1[1]) <= -0.01 && P2[2] - Depth(F, P2[0], P2[1]) <= -0.01)
                return;
            (void)g;
        }
        double uS = Param(P().segs[gi].s, P1, P2), uE = Param(P().segs[gi].e, P1, P2);
        if ((uS <= 0 && uE <= 0) || (uS >= 1 && uE >= 1)) return;
        if (frontEnd) {
            SegNode& g = P().segs[gi];
            const double* d = DirOf(g.dir);
            const double nd = F.plane[0] * d[0] + F.plane[1] * d[1] + F.plane[2] * d[2];
            if (std::fabs(nd) <= 1e-8) return;
            const double t = -(F.plane[0] * g.s[0] + F.plane[1] * g.s[1] + F.plane[2] * g.s[2] + F.plane[3]) / nd;
            double Q[3] = {g.s[0] + t * d[0], g.s[1] + t * d[1], g.s[2] + t * d[2]};
            double uQ = Param(Q, P1, P2);
            double C[3];
            if (uQ <= 0) {
                if (uS <= 0) return;
                Copy3(C, P1);
                uQ = 0;
            } else if (uQ >= 1) {
                if (uS >= 1) return;
                Copy3(C, P2);
                uQ = 1;
            } else {
                Copy3(C, Q);
            }
            if (Same(g.s, C)) {
                Copy3(g.s, C);
                if (Same(C, g.e)) g.face = -1;
                else RefreshBox(g);
                return;
            }
            double E0[3];
            Copy3(E0, g.e);
            Copy3(g.e, C);
            if (!Same(C, E0)) {
                if (InsertBehind(gi, C, E0) < 0) {
                    failed = true;
                    return;
                }
                *split = true;
            }
            RefreshBox(P().segs[gi]);
            uE = uQ;
        }
        SegNode& g = P().segs[gi];
        const bool inS = uS >= 0 && uS <= 1, inE = uE >= 0 && uE <= 1;
        if (inS && inE) {
            g.face = -1;
        } else if (inS) {
            const double* B = uE < 0 ? P1 : P2;
            if (Same(g.e, B)) g.face = -1;
            else Copy3(g.s, B);
        } else if (inE) {
            const double* B = uS < 0 ? P1 : P2;
            if (Same(g.s, B)) g.face = -1;
            else Copy3(g.e, B);
        } else {
            const double* nearP = uS < 0 ? P1 : P2;
            const double* farP = uS < 0 ? P2 : P1;
            if (Same(g.s, nearP)) {
                if (Same(g.e, farP)) g.face = -1;
                else Copy3(g.s, farP);
            } else {
                double E0[3];
                Copy3(E0, g.e);
                Copy3(g.e, nearP);
                if (!Same(farP, E0)) {
                    if (InsertBehind(gi, farP, E0) < 0) {
                        failed = true;
                        return;
                    }
                    *split = true;
                }
            }
        }
        if (P().segs[gi].face >= 0) RefreshBox(P().segs[gi]);
    }

    void ClipSegment(bool frontStart, bool frontEnd, const FaceNode& fn, int32_t gi, bool* split) {
        const Face& F = St().faces[fn.face];
        SegNode& g = P().segs[gi];
        if (!(fn.box[1] - 1e-4 <= g.box[0] && g.box[1] <= fn.box[0] + 1e-4 &&
              fn.box[3] - 1e-4 <= g.box[2] && g.box[3] <= fn.box[2] + 1e-4))
            return;
        const double* dS = DirOf(g.dir);
        double X[2][3];
        int found = 0;
        int m = F.count;
        for (int i = 0; i < m && found < 2; ++i) {
            if (i == m - 1 && found == 0) return;
            const double* dE = DirOf(fn.dir[i]);
            const double det = dE[0] * dS[1] - dE[1] * dS[0];
            if (std::fabs(det) <= 1e-8) continue;
            double Vi[3], Vn[3];
            Pos(F, i, Vi);
            Pos(F, (i + 1) % F.count, Vn);
            const double t = ((Vi[1] - g.s[1]) * dE[0] - (Vi[0] - g.s[0]) * dE[1]) / det;
            double x[3] = {g.s[0] + t * dS[0], g.s[1] + t * dS[1], g.s[2] + t * dS[2]};
            const double u = Param(x, Vi, Vn);
            if (u < 0 || u > 1) continue;
            Copy3(X[found++], x);
            if (u == 1) ++i;
            else if (u == 0) --m;
        }
        if (found < 2) return;
        if (frontStart) {
            double t[3];
            Copy3(t, g.s);
            Copy3(g.s, g.e);
            Copy3(g.e, t);
            frontEnd = true;
        }
        Cut(frontEnd, X[0], X[1], F, gi, split);
    }

    // Clips every segment of the list against every face of the face list.
    void ClipList(const List& faces, List& segs) {
        for (int32_t fi = faces.head; fi >= 0 && !failed; fi = P().faces[fi].next) {
            const FaceNode fn = P().faces[fi];
            const Face& F = St().faces[fn.face];
            int32_t prev = -1;
            for (int32_t gi = segs.head; gi >= 0 && !failed;) {
                SegNode& g = P().segs[gi];
                bool split = false;
                if (g.face != fn.face && !(fn.box[5] >= g.box[4])) {
                    const bool fs = g.s[2] - Depth(F, g.s[0], g.s[1]) < 0.01;
                    const bool fe = g.e[2] - Depth(F, g.e[0], g.e[1]) < 0.01;
                    if (!(fs && fe)) ClipSegment(fs, fe, fn, gi, &split);
                }
                SegNode& h = P().segs[gi];
                const int32_t next = h.next;
                if (h.face < 0) {
                    if (prev >= 0) P().segs[prev].next = next;
                    else segs.head = next;
                    if (segs.tail == gi) segs.tail = prev;
                    FreeSeg(gi);
                    gi = next;
                    continue;
                }
                if (split) {
                    if (segs.tail == gi) segs.tail = next;
                    prev = next;
                    gi = P().segs[next].next;
                    if (gi < 0) segs.tail = prev;
                    continue;
                }
                prev = gi;
                gi = next;
            }
        }
    }
};

bool Emit(const SegNode& g) {
    kvahl::Piece* p = St().pieces.Append();
    if (!p) return false;
    p->tag = St().faces[g.face].tag;
    p->face = g.face;
    Copy3(p->s, g.s);
    Copy3(p->e, g.e);
    return true;
}

bool MakeGroupNodes(const int32_t* order, int32_t from, int32_t to, List& newFaces, List& newSegs) {
    kvahl::State& s = St();
    for (int32_t k = from; k < to; ++k) {
        Face& f = s.faces[order[k]];
        const int32_t ni = NewFaceNode();
        if (ni < 0) return false;
        FaceNode& n = P().faces[ni];
        n.face = order[k];
        n.next = -1;
        double p[4][3];
        for (int i = 0; i < f.count; ++i) Pos(f, i, p[i]);
        for (int a = 0; a < 3; ++a) {
            n.box[2 * a] = n.box[2 * a + 1] = p[0][a];
            for (int i = 1; i < f.count; ++i) {
                if (p[i][a] > n.box[2 * a]) n.box[2 * a] = p[i][a];
                if (p[i][a] < n.box[2 * a + 1]) n.box[2 * a + 1] = p[i][a];
            }
        }
        for (int i = 0; i < f.count; ++i) {
            kvahl::Dir* d = s.dirs.Append();
            if (!d) return false;
            const double* a = p[i];
            const double* b = p[(i + 1) % f.count];
            const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
            if (std::fabs(dx) <= 1e-4 && std::fabs(dy) <= 1e-4) {
                d->d[0] = d->d[1] = d->d[2] = 0;
            } else {
                const double l = std::fabs(dx) + std::fabs(dy);
                d->d[0] = dx / l;
                d->d[1] = dy / l;
                d->d[2] = dz / l;
            }
            P().faces[ni].dir[i] = s.dirs.count - 1;
        }
        if (newFaces.head < 0) newFaces.head = ni;
        else P().faces[newFaces.tail].next = ni;
        newFaces.tail = ni;
    }
    // Segments of the marked edges; faces that hide nothing leave the new-face list.
    int32_t prev = -1;
    for (int32_t fi = newFaces.head; fi >= 0;) {
        const FaceNode fn = P().faces[fi];
        const Face& f = s.faces[fn.face];
        for (int i = 0; i < f.count; ++i) {
            const int j = (i + 1) % f.count;
            if (!(f.flags & (1u << i)) || (f.v[i][0] == f.v[j][0] && f.v[i][1] == f.v[j][1])) continue;
            const int32_t gi = NewSeg();
            if (gi < 0) return false;
            SegNode& g = P().segs[gi];
            g.face = fn.face;
            g.dir = fn.dir[i];
            Pos(f, i, g.s);
            Pos(f, j, g.e);
            RefreshBox(g);
            g.next = newSegs.head;
            newSegs.head = gi;
            if (newSegs.tail < 0) newSegs.tail = gi;
        }
        const int32_t next = fn.next;
        if ((f.flags & kvAHLHides) && std::fabs(f.plane[2]) > 1e-4) {
            prev = fi;
        } else {
            if (prev >= 0) P().faces[prev].next = next;
            else newFaces.head = next;
            if (newFaces.tail == fi) newFaces.tail = prev;
            FreeFaceNode(fi);
        }
        fi = next;
    }
    return true;
}

// Unlinks every node of the list for which gone(index) says so (gone also frees it).
template <class Node, class Gone> void RemoveIf(List& list, Grow<Node>& pool, Gone gone) {
    int32_t prev = -1;
    for (int32_t i = list.head; i >= 0;) {
        const int32_t next = pool[i].next;
        if (gone(i)) {
            if (prev >= 0) pool[prev].next = next;
            else list.head = next;
            if (list.tail == i) list.tail = prev;
        } else {
            prev = i;
        }
        i = next;
    }
}

int SmallestCorner(const Face& f, int axis, int tie) {
    int m = 0;
    for (int i = 1; i < f.count; ++i) {
        const int32_t a = f.v[i][axis], b = f.v[m][axis];
        if (a < b || (tie >= 0 && a == b && f.v[i][tie] < f.v[m][tie])) m = i;
    }
    return m;
}
}  // namespace kvahlsweep

namespace kvahl {
int ahlSweep(kvAHLProgress progress, float start, float span) {
    using namespace kvahlsweep;
    State& s = St();
    const int32_t n = s.faces.count;
    for (int32_t i = 0; i < n; ++i) Rotate(s.faces[i], SmallestCorner(s.faces[i], 0, 1));
    Grow<int32_t> order;
    if (!order.Reserve(n ? n : 1)) return 0;
    for (int32_t i = 0; i < n; ++i) order[i] = i;
    ShellSort(n, [&](int32_t a, int32_t b) { return s.faces[order[a]].v[0][0] < s.faces[order[b]].v[0][0]; },
              [&](int32_t a, int32_t b) { std::swap(order[a], order[b]); });
    int32_t groups = 0;
    for (int32_t i = 0; i < n; ++i)
        if (i == 0 || s.faces[order[i]].v[0][0] != s.faces[order[i - 1]].v[0][0]) ++groups;
    char line[64];
    std::snprintf(line, sizeof line, "nElem: %ld lInd: %ld\n", static_cast<long>(n), static_cast<long>(groups));
    OutputDebugStringA(line);

    List activeFaces, activeSegs;
    Clipper clip;
    int32_t g = 0;
    bool ok = true;
    for (int32_t i = 0; ok && i < n; ++g) {
        int32_t j = i;
        while (j < n && s.faces[order[j]].v[0][0] == s.faces[order[i]].v[0][0]) ++j;
        if (g % 256 == 0 && progress &&
            !progress(start + span * static_cast<float>(g) / static_cast<float>(groups))) {
            ok = false;
            break;
        }
        const double x = s.axis[0][s.faces[order[i]].v[0][0]] - 0.01;
        for (int32_t k = i; k < j; ++k) Rotate(s.faces[order[k]], SmallestCorner(s.faces[order[k]], 2, -1));
        if (j - i > 1)
            ShellSort(j - i, [&](int32_t a, int32_t b) {
                return s.faces[order[i + a]].v[0][2] < s.faces[order[i + b]].v[0][2];
            }, [&](int32_t a, int32_t b) { std::swap(order[i + a], order[i + b]); });
        List newFaces, newSegs;
        ok = MakeGroupNodes(order.data, i, j, newFaces, newSegs);
        if (ok && newFaces.head >= 0 && newSegs.head >= 0) clip.ClipList(newFaces, newSegs);
        if (ok && newFaces.head >= 0 && activeSegs.head >= 0) clip.ClipList(newFaces, activeSegs);
        if (ok && activeFaces.head >= 0 && newSegs.head >= 0) clip.ClipList(activeFaces, newSegs);
        ok = ok && !clip.failed;
        // Retire what lies wholly before the sweep position.
        RemoveIf(activeFaces, P().faces, [&](int32_t fi) {
            if (P().faces[fi].box[0] > x) return false;
            FreeFaceNode(fi);
            return true;
        });
        Append(activeFaces, newFaces, true);
        RemoveIf(activeSegs, P().segs, [&](int32_t gi) {
            if (!ok || P().segs[gi].box[0] > x) return false;
            ok = Emit(P().segs[gi]);
            FreeSeg(gi);
            return true;
        });
        Append(activeSegs, newSegs, false);
        i = j;
    }
    for (int32_t gi = activeSegs.head; ok && gi >= 0; gi = P().segs[gi].next) ok = Emit(P().segs[gi]);
    order.Free();
    ahlFreeSweep();
    return ok ? 1 : 0;
}

// The pools keep their memory for the next run; only their lists are emptied.
void ahlFreeSweep() {
    kvahlsweep::Pools& p = kvahlsweep::P();
    p.faces.count = 0;
    p.segs.count = 0;
    p.freeFace = p.freeSeg = -1;
}
}  // namespace kvahl
