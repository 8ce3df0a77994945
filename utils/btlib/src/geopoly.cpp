// Plan polygons (allocation, offsets, inside tests, measures) and the axes placed across them.
#include "geopoly.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "GeoReport.h"
#include "geo.h"

namespace {

const char kSourceGeopoly[] = "utils/btlib/geopoly";
constexpr double kToDegrees = 180.0 / kGeoPi;

double RadiansGeopoly(double degrees) { return degrees * kGeoPi / 180.0; }

bool Usable(const GEOM2_Polygon* p) { return p && p->points && p->count >= 3; }

const GEOM2_Punkt& At(const GEOM2_Polygon* p, int i) { return p->points[i]; }
const GEOM2_Punkt& Next(const GEOM2_Polygon* p, int i) { return p->points[i + 1 == p->count ? 0 : i + 1]; }

// Offsets both edges meeting at every vertex and keeps their crossing; then removes the loops.
// source[k] of every computed point is the vertex it came from.
struct OffsetWork {
    std::vector<double> x, y;
    std::vector<int> flags, source;
};

void OffsetVertices(const GEOM2_Polygon* src, const double* distances, bool perEdge,
                    OffsetWork& w) {
    const int n = src->count;
    w.x.reserve(n);
    w.y.reserve(n);
    w.flags.reserve(n);
    w.source.reserve(n);
    for (int j = 0; j < n; ++j) {
        const int prev = j == 0 ? n - 1 : j - 1;
        const GEOM2_Punkt &a = At(src, prev), &b = At(src, j), &c = Next(src, j);
        const double din = perEdge ? distances[prev] : distances[0];
        const double dout = perEdge ? distances[j] : distances[0];
        double i1[4], o1[4], cx, cy;
        if (!StreckeParallelVerschieben(a.x, a.y, b.x, b.y, din, kGeoEpsilon, &i1[0], &i1[1], &i1[2], &i1[3]) ||
            !StreckeParallelVerschieben(b.x, b.y, c.x, c.y, dout, kGeoEpsilon, &o1[0], &o1[1], &o1[2], &o1[3]) ||
            !SchnittpunktZweierGeraden(i1[0], i1[1], i1[2], i1[3], o1[0], o1[1], o1[2], o1[3], &cx, &cy,
                                       kGeoEpsilon))
            continue;
        w.x.push_back(cx);
        w.y.push_back(cy);
        w.flags.push_back(1);
        w.source.push_back(j);
    }
}

void CompactFlagged(OffsetWork& w) {
    size_t kept = 0;
    for (size_t i = 0; i < w.x.size(); ++i) {
        if (w.flags[i] != 1) continue;
        w.x[kept] = w.x[i];
        w.y[kept] = w.y[i];
        w.source[kept] = w.source[i];
        ++kept;
    }
    w.x.resize(kept);
    w.y.resize(kept);
    w.source.resize(kept);
    w.flags.assign(kept, 1);
}

// The destination needs room for the source count; a smaller one is allocated anew.
bool EnsureRoom(GEOM2_Polygon* d, int n) {
    if (d->points && d->valid && d->count >= n) return true;
    GEOM2_PolygonFreigeben(d);
    return GEOM2_PolygonAnlegen(n, d) == 1;
}

void Offset(const GEOM2_Polygon* src, const double* distances, bool perEdge, GEOM2_Polygon* dst,
            int* error) {
    *error = 1;
    if (!src || !src->points || src->count < 1 || !dst) return;
    OffsetWork w;
    try {
        OffsetVertices(src, distances, perEdge, w);
    } catch (...) {
        return;  // no scratch memory
    }
    int loopError = 0;
    const int m = static_cast<int>(w.x.size());
    if (m > 0) PolygonSchleifenEntfernen(w.x.data(), w.y.data(), w.flags.data(), m, kGeoEpsilon, &loopError);
    if (!loopError) {
        CompactFlagged(w);
        int kept = static_cast<int>(w.x.size());
        if (!perEdge) {
            PolygonPunkteAusduennen(w.x.data(), w.y.data(), &kept, kGeoEpsilon);
            w.x.resize(kept);
            w.y.resize(kept);
        } else if (kept >= 3) {
            PolygonPunkteMarkieren(w.x.data(), w.y.data(), w.flags.data(), kept, kGeoEpsilon);
            CompactFlagged(w);
        }
    }
    const int count = static_cast<int>(w.x.size());
    if (!EnsureRoom(dst, src->count)) return;
    for (int i = 0; i < count; ++i) {
        GEOM2_Punkt& p = dst->points[i];
        const GEOM2_Punkt from = At(src, w.source[i]);  // copy: dst may be src
        p.x = w.x[i];
        p.y = w.y[i];
        if (perEdge) {
            p.offset = from.offset;
            p.spare = from.spare;
        }
    }
    dst->count = count;
    // After a failed loop removal the uncompacted points are there and the error stays set.
    if (loopError) return;
    *error = perEdge ? (count < 3 ? 1 : 0) : (count > 2 ? 0 : 1);
}

bool RayHit(double px, double py, double qx, double qy, const GEOM2_Punkt& a, const GEOM2_Punkt& b,
            double tol, double* hx, double* hy) {
    return SchnittpunktZweierGeraden(px, py, qx, qy, a.x, a.y, b.x, b.y, hx, hy, tol) &&
           IstPunktAufStrecke(*hx, *hy, a.x, a.y, b.x, b.y, tol);
}

void AxisEnd(const GEOM2_Achse* a, double* end) {
    const double r = RadiansGeopoly(a->direction);
    end[0] = a->x + a->length * std::cos(r);
    end[1] = a->y + a->length * std::sin(r);
}

// Cut angle at one end from the two sideways offset lines; requireBoth asks both to be found.
double CutAngle(int atStart, const GEOM2_Achse* axis, double w, const GEOM2_Polygon* polygon,
                double tolerance, bool requireBoth, double current) {
    double x1[2], x2[2];
    const int f1 = GEOM2_AchseAmPolygonSchneiden(atStart, axis, w / 2, polygon, x1);
    const int f2 = GEOM2_AchseAmPolygonSchneiden(atStart, axis, -w / 2, polygon, x2);
    const bool found = requireBoth ? (f1 && f2) : (f1 || f2);
    if (!found || std::hypot(x2[0] - x1[0], x2[1] - x1[1]) <= tolerance) return current;
    return 90.0 + axis->direction - std::atan2(x2[1] - x1[1], x2[0] - x1[0]) * kToDegrees;
}

// The crossing of the ray with edge i offset by its first point's offset value, when it exists.
void ApplyEdgeOffset(const GEOM2_Polygon* p, int i, double px, double py, double qx, double qy,
                     double* hit) {
    const GEOM2_Punkt &a = At(p, i), &b = Next(p, i);
    if (std::fabs(a.offset) <= kGeoEpsilon) return;
    double o[4], cx, cy;
    if (StreckeParallelVerschieben(a.x, a.y, b.x, b.y, a.offset, kGeoEpsilon, &o[0], &o[1], &o[2], &o[3]) &&
        SchnittpunktZweierGeraden(px, py, qx, qy, o[0], o[1], o[2], o[3], &cx, &cy, kGeoEpsilon)) {
        hit[0] = cx;
        hit[1] = cy;
    }
}

int PlaceAxis(double px, double py, double phi, const GEOM2_Polygon* polygon, double w,
              GEOM2_Achse* axis, bool simple) {
    axis->length = 0.0;
    if (!Usable(polygon)) return 0;
    const double qx = px + 100.0 * std::cos(RadiansGeopoly(phi)), qy = py + 100.0 * std::sin(RadiansGeopoly(phi));
    double a[2] = {0, 0}, b[2] = {0, 0};
    int edgeA = -1, edgeB = -1;
    for (int i = polygon->count - 1; i >= 0 && edgeB < 0; --i) {
        double hx, hy;
        if (!RayHit(px, py, qx, qy, At(polygon, i), Next(polygon, i), kGeoEpsilon, &hx, &hy)) continue;
        if (edgeA < 0) {
            a[0] = hx, a[1] = hy, edgeA = i;
        } else if (std::hypot(hx - a[0], hy - a[1]) > 0.01) {
            b[0] = hx, b[1] = hy, edgeB = i;
        }
    }
    if (edgeB < 0) return 0;
    if (!simple) {
        ApplyEdgeOffset(polygon, edgeA, px, py, qx, qy, a);
        ApplyEdgeOffset(polygon, edgeB, px, py, qx, qy, b);
    }
    double direction = std::atan2(b[1] - a[1], b[0] - a[0]) * kToDegrees;
    if (simple && direction < 0.0) direction += 360.0;
    GEOM2_AchsenrichtungAngleichen(&direction, phi, a, b);
    axis->x = a[0];
    axis->y = a[1];
    axis->direction = direction;
    axis->length = std::hypot(b[0] - a[0], b[1] - a[1]);
    if (axis->length < kGeoEpsilon) return 0;
    axis->cutStart = axis->cutEnd = 0.0;
    axis->cutStart = CutAngle(1, axis, w, polygon, kGeoEpsilon, false, 0.0);
    axis->cutEnd = CutAngle(0, axis, w, polygon, kGeoEpsilon, false, 0.0);
    return 1;
}

// Working storage of the axis placement along a ray through a polygon with openings.
struct Crossings {
    double points[kGeom2MaxCrossings * 2];
    double rotated[kGeom2MaxCrossings * 2];
    int keep[kGeom2MaxCrossings];
    int polygon[kGeom2MaxCrossings];
    int count;
};
Crossings g_crossings;

bool TakeCrossing(double x, double y, int r, int n, GEOM2_Polygon** polygons) {
    if (n <= 1) return true;
    if (!GEOM2_PunktInnerhalbOderAufRand(x, y, polygons[0], 0.001)) return false;
    for (int o = 1; o < n; ++o)
        if (o != r && GEOM2_PunktEchtInnerhalb(x, y, polygons[o], 0.001)) return false;
    return !(r > 0 && GEOM2_PunktAufRand(x, y, polygons[0], 0.001));
}

void CollectCrossings(double px, double py, double qx, double qy, int n, GEOM2_Polygon** polygons) {
    Crossings& c = g_crossings;
    c.count = 0;
    for (int r = 0; r < n; ++r) {
        const GEOM2_Polygon* p = polygons[r];
        if (!p || !p->points || p->count <= 2) continue;
        for (int i = p->count - 1; i >= 0; --i) {
            double hx, hy;
            if (!RayHit(px, py, qx, qy, At(p, i), Next(p, i), 0.001, &hx, &hy)) continue;
            if (!TakeCrossing(hx, hy, r, n, polygons) || c.count >= kGeom2MaxCrossings) continue;
            c.points[2 * c.count] = hx;
            c.points[2 * c.count + 1] = hy;
            c.polygon[c.count] = n > 1 ? r : 0;
            ++c.count;
        }
    }
}

// Sorts the crossings along the ray and drops those within 0.001 of their predecessor.
void SortAlongRay(double phi) {
    Crossings& c = g_crossings;
    std::memcpy(c.rotated, c.points, sizeof(double) * 2 * c.count);
    PunkteDrehen(c.rotated, c.count, -phi);
    for (int i = 0; i < c.count; ++i) {
        for (int j = i + 1; j < c.count; ++j) {
            if (c.rotated[2 * i] <= c.rotated[2 * j] + kGeoEpsilon) continue;
            std::swap(c.rotated[2 * i], c.rotated[2 * j]);
            std::swap(c.rotated[2 * i + 1], c.rotated[2 * j + 1]);
            std::swap(c.polygon[i], c.polygon[j]);
        }
    }
    for (int i = 0; i < c.count; ++i)
        c.keep[i] = (i > 0 && std::fabs(c.rotated[2 * i] - c.rotated[2 * (i - 1)]) <= 0.001) ? 0 : 1;
    int kept = 0;
    for (int i = 0; i < c.count; ++i) {
        if (!c.keep[i]) continue;
        c.points[2 * kept] = c.rotated[2 * i];
        c.points[2 * kept + 1] = c.rotated[2 * i + 1];
        c.polygon[kept] = c.polygon[i];
        ++kept;
    }
    c.count = kept;
    PunkteDrehen(c.points, c.count, phi);
}

void FillAxis(const double* start, const double* end, int rs, int re, double phi, double w,
              GEOM2_Polygon** polygons, GEOM2_Achse* axis) {
    double a[2] = {start[0], start[1]}, b[2] = {end[0], end[1]};
    axis->length = 0.0;
    axis->cutStart = axis->cutEnd = 0.0;
    double direction = std::atan2(b[1] - a[1], b[0] - a[0]) * kToDegrees;
    if (direction < -kGeoEpsilon) direction += 360.0;
    GEOM2_AchsenrichtungAngleichenMitIndex(&direction, phi, a, b, &rs, &re);
    axis->x = a[0];
    axis->y = a[1];
    axis->direction = direction;
    axis->length = std::hypot(b[0] - a[0], b[1] - a[1]);
    if (axis->length < 0.001) return;
    axis->cutStart = CutAngle(1, axis, w, polygons[rs], 0.001, true, 0.0);
    axis->cutEnd = CutAngle(0, axis, w, polygons[re], 0.001, true, 0.0);
}

}  // namespace

extern "C" {

int GEOM2_PolygonAnlegen(int count, GEOM2_Polygon* polygon) {
    void* points = count >= 0 ? std::calloc(static_cast<size_t>(count) + 1, sizeof(GEOM2_Punkt)) : nullptr;
    if (!points) {
        GeoReport("fehler !", kSourceGeopoly, 20);
        return 0;
    }
    polygon->points = static_cast<GEOM2_Punkt*>(points);
    polygon->count = count;
    polygon->valid = 1;
    return 1;
}

void GEOM2_PolygonFreigeben(GEOM2_Polygon* polygon) {
    if (!polygon) return;
    if (polygon->points && polygon->count > 0) std::free(polygon->points);
    polygon->valid = 0;
    polygon->count = 0;
    polygon->points = nullptr;
}

void GEOM2_PolygonInitialisieren(GEOM2_Polygon* polygon) {
    polygon->valid = 0;
    polygon->count = 0;
    polygon->points = nullptr;
}

void GEOM2_PolygonParallelVerschieben(const GEOM2_Polygon* source, GEOM2_Polygon* destination,
                                      double distance, int* error) {
    Offset(source, &distance, false, destination, error);
}

void GEOM2_PolygonKantenVerschieben(const GEOM2_Polygon* source, const double* distances,
                                    GEOM2_Polygon* destination, int* error) {
    if (!distances) {
        *error = 1;
        return;
    }
    Offset(source, distances, true, destination, error);
}

int GEOM2_PunktAufRand(double x, double y, const GEOM2_Polygon* p, double tolerance) {
    if (!p || !p->points) return 0;
    for (int i = p->count - 1; i >= 0; --i) {
        const GEOM2_Punkt &a = At(p, i), &b = Next(p, i);
        if (IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, tolerance)) return 1;
    }
    return 0;
}

int GEOM2_PunktInnerhalb(double a, double b, const GEOM2_Polygon* p, double t) {
    if (!Usable(p)) return 0;
    double lastHeight = -1e100;
    int count = 0;
    for (int i = 0; i < p->count; ++i) {
        const double d = At(p, i).x, e = At(p, i).y, g = Next(p, i).x, h = Next(p, i).y;
        if (std::fabs(g - d) < kGeoEpsilon) {
            if (std::fabs(d - a) < t && b >= std::fmin(e, h) - t && b <= std::fmax(e, h) + t) return 0;
            continue;
        }
        if ((std::fabs(a - d) < t && std::fabs(b - e) < t) || (std::fabs(a - g) < t && std::fabs(b - h) < t))
            return 0;
        if (!(std::fmin(d, g) + t <= a && a <= std::fmax(d, g))) continue;
        const double y = e + (a - d) * (h - e) / (g - d);
        if (std::fabs(y - b) < t * std::fabs(std::hypot(g - d, h - e) / (g - d))) return 0;
        if (y > b && std::fabs(y - lastHeight) > t) {
            lastHeight = y;
            ++count;
        }
    }
    return count % 2;
}

int GEOM2_PunktEchtInnerhalb(double x, double y, const GEOM2_Polygon* p, double tolerance) {
    return (!GEOM2_PunktAufRand(x, y, p, tolerance) && GEOM2_PunktInnerhalb(x, y, p, tolerance)) ? 1 : 0;
}

int GEOM2_PunktInnerhalbOderAufRand(double x, double y, const GEOM2_Polygon* p, double tolerance) {
    return (GEOM2_PunktAufRand(x, y, p, tolerance) || GEOM2_PunktInnerhalb(x, y, p, tolerance)) ? 1 : 0;
}

int GEOM2_KantenSchneidenSich(const GEOM2_Polygon* a, const GEOM2_Polygon* b, double t) {
    if (!a || !b || !a->points || !b->points) return 0;
    for (int i = 0; i < a->count; ++i) {
        const GEOM2_Punkt &p1 = At(a, i), &p2 = Next(a, i);
        for (int j = 0; j < b->count; ++j) {
            const GEOM2_Punkt &q1 = At(b, j), &q2 = Next(b, j);
            double x, y;
            if (SchnittpunktZweierGeraden(p1.x, p1.y, p2.x, p2.y, q1.x, q1.y, q2.x, q2.y, &x, &y, t) &&
                IstPunktAufStrecke(x, y, p1.x, p1.y, p2.x, p2.y, t) &&
                IstPunktAufStrecke(x, y, q1.x, q1.y, q2.x, q2.y, t))
                return 1;
        }
    }
    return 0;
}

int GEOM2_PolygoneUeberlappen(const GEOM2_Polygon* a, const GEOM2_Polygon* b, double t) {
    if (GEOM2_KantenSchneidenSich(a, b, t)) return 1;
    if (!a || !b || !a->points || !b->points) return 0;
    for (int i = 0; i < a->count; ++i)
        if (GEOM2_PunktInnerhalbOderAufRand(At(a, i).x, At(a, i).y, b, t)) return 1;
    for (int i = 0; i < b->count; ++i)
        if (GEOM2_PunktInnerhalbOderAufRand(At(b, i).x, At(b, i).y, a, t)) return 1;
    return 0;
}

int GEOM2_PolygonAusdehnung(const GEOM2_Polygon* p, double* width, double* height) {
    if (!Usable(p)) return 0;
    double minX = 1e6, minY = 1e6, maxX = -1e6, maxY = -1e6;
    for (int i = 0; i < p->count; ++i) {
        minX = std::fmin(minX, At(p, i).x);
        maxX = std::fmax(maxX, At(p, i).x);
        minY = std::fmin(minY, At(p, i).y);
        maxY = std::fmax(maxY, At(p, i).y);
    }
    *width = maxX - minX;
    *height = maxY - minY;
    return 1;
}

int GEOM2_IstAchsenparallelesRechteck(const GEOM2_Polygon* p) {
    if (!p || !p->points || p->count != 4) return 0;
    auto same = [](double u, double v) { return std::fabs(u - v) <= 0.005; };
    const GEOM2_Punkt* q = p->points;
    const bool first = same(q[0].x, q[1].x) && same(q[1].y, q[2].y) && same(q[2].x, q[3].x) && same(q[3].y, q[0].y);
    const bool second = same(q[0].y, q[1].y) && same(q[1].x, q[2].x) && same(q[2].y, q[3].y) && same(q[3].x, q[0].x);
    return (first || second) ? 1 : 0;
}

double GEOM2_PolygonFlaecheText(const GEOM2_Polygon* p, double scale, int length, char* buffer) {
    if (!Usable(p)) return 0.0;
    const double s = scale <= 0.0 ? 1.0 : scale;
    double sum = 0.0;
    for (int i = 0; i < p->count; ++i)
        sum += (s * At(p, i).x - s * Next(p, i).x) * (s * At(p, i).y + s * Next(p, i).y);
    double area = std::fabs(0.5 * sum);
    if (!buffer || length < 32) return area;
    char text[96];
    double w, h;
    if (GEOM2_IstAchsenparallelesRechteck(p) && GEOM2_PolygonAusdehnung(p, &w, &h)) {
        area = s * w * s * h;
        std::snprintf(text, sizeof text, "%.2fx%.2f", s * w, s * h);
    } else {
        std::snprintf(text, sizeof text, "%.2f(..)", area);
    }
    std::memset(buffer, 0, static_cast<size_t>(length));
    std::strncpy(buffer, text, static_cast<size_t>(length) - 1);
    return area;
}

int GEOM2_AchseAusZweiPunkten(const double* p, const double* q, GEOM2_Achse* axis) {
    axis->x = p[0];
    axis->y = p[1];
    axis->length = std::hypot(q[0] - p[0], q[1] - p[1]);
    axis->direction = std::atan2(q[1] - p[1], q[0] - p[0]) * kToDegrees;
    axis->cutStart = axis->cutEnd = 0.0;
    return axis->length < kGeoEpsilon ? 0 : 1;
}

int GEOM2_SchnittpunktZweierAchsen(const GEOM2_Achse* a1, const GEOM2_Achse* a2, double* point) {
    auto line = [](const GEOM2_Achse* a, double* end) {
        const double l = a->length < kGeoEpsilon ? 1.0 : a->length;  // a point axis still has a line
        end[0] = a->x + l * std::cos(RadiansGeopoly(a->direction));
        end[1] = a->y + l * std::sin(RadiansGeopoly(a->direction));
    };
    double e1[2], e2[2];
    line(a1, e1);
    line(a2, e2);
    return SchnittpunktZweierGeraden(a1->x, a1->y, e1[0], e1[1], a2->x, a2->y, e2[0], e2[1], &point[0],
                                     &point[1], 1e-4);
}

int GEOM2_IstPunktAufAchse(const double* point, const GEOM2_Achse* axis, double tolerance) {
    double end[2];
    AxisEnd(axis, end);
    return IstPunktAufStrecke(point[0], point[1], axis->x, axis->y, end[0], end[1], tolerance);
}

int GEOM2_AchseAmPolygonSchneiden(int atStart, const GEOM2_Achse* axis, double offset,
                                  const GEOM2_Polygon* polygon, double* out) {
    if (!Usable(polygon)) return 0;
    const double p0[2] = {axis->x, axis->y};
    double p1[2];
    AxisEnd(axis, p1);
    const double* r = atStart ? p0 : p1;
    out[0] = r[0];
    out[1] = r[1];
    double o[4];
    if (!StreckeParallelVerschieben(p0[0], p0[1], p1[0], p1[1], offset, kGeoEpsilon, &o[0], &o[1], &o[2], &o[3]))
        return 0;
    double best = 1e30, bx = 0, by = 0;
    for (int i = polygon->count - 1; i >= 0; --i) {
        double hx, hy;
        if (!RayHit(o[0], o[1], o[2], o[3], At(polygon, i), Next(polygon, i), kGeoEpsilon, &hx, &hy)) continue;
        const double d = std::hypot(hx - r[0], hy - r[1]);
        if (d < best) {
            best = d;
            bx = hx;
            by = hy;
        }
    }
    if (best >= 1e29) return 0;
    out[0] = bx;
    out[1] = by;
    return 1;
}

int GEOM2_SetzeAchseImPolygon(double x, double y, double direction, const GEOM2_Polygon* polygon,
                              double width, GEOM2_Achse* axis) {
    return PlaceAxis(x, y, direction, polygon, width, axis, false);
}

int GEOM2_SetzeAchseImPolygonEinfach(double x, double y, double direction,
                                     const GEOM2_Polygon* polygon, double width,
                                     GEOM2_Achse* axis) {
    return PlaceAxis(x, y, direction, polygon, width, axis, true);
}

void GEOM2_SetzeAchsenImPolygonMitOeffnungen(double x, double y, double phi, int n,
                                             GEOM2_Polygon** polygons, double width, int capacity,
                                             int* axisCount, GEOM2_Achse** axes) {
    if (!polygons || n < 1 || !axisCount) return;
    const double qx = x + 100.0 * std::cos(RadiansGeopoly(phi)), qy = y + 100.0 * std::sin(RadiansGeopoly(phi));
    CollectCrossings(x, y, qx, qy, n, polygons);
    SortAlongRay(phi);
    const Crossings& c = g_crossings;
    const int pairs = c.count / 2;
    if (!axes || !*axes) {
        GeoReport("Fehler in 'GEOM2_SetzeAchsenImPolygonMitOeffnungen': keine Achsen!", kSourceGeopoly, 938);
        return;
    }
    const int needed = *axisCount + pairs;
    if (capacity < needed) {
        void* grown = std::realloc(*axes, sizeof(GEOM2_Achse) * static_cast<size_t>(needed > 0 ? needed : 1));
        if (!grown) {
            GeoReport("Fehler in 'GEOM2_SetzeAchsenImPolygonMitOeffnungen': kein Speicher!", kSourceGeopoly, 944);
            return;
        }
        *axes = static_cast<GEOM2_Achse*>(grown);
    }
    for (int k = 0; k < pairs; ++k)
        FillAxis(&c.points[4 * k], &c.points[4 * k + 2], c.polygon[2 * k], c.polygon[2 * k + 1], phi, width,
                 polygons, &(*axes)[*axisCount + k]);
    *axisCount = needed;
}

void GEOM2_AchsenrichtungAngleichen(double* direction, double wanted, double* a, double* b) {
    if (std::fabs(*direction - wanted) <= 0.001) return;
    std::swap(a[0], b[0]);
    std::swap(a[1], b[1]);
    *direction = wanted;
}

void GEOM2_AchsenrichtungAngleichenMitIndex(double* direction, double wanted, double* a, double* b,
                                            int* indexA, int* indexB) {
    if (std::fabs(*direction - wanted) <= 0.001) return;
    GEOM2_AchsenrichtungAngleichen(direction, wanted, a, b);
    std::swap(*indexA, *indexB);
}

}  // extern "C"
