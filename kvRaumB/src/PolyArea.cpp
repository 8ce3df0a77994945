// Room outlines become rectangles and right triangles with signs so that a room book can print
// the area as a formula that is checked by hand. Non-convex outlines are cut at their reflex
// corners until every piece is convex; convex pieces that are not already a rectangle or a right
// triangle become their axis-parallel bounding rectangle minus the triangles and strips between
// their slanted edges and the box.
#include "PolyArea.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace ovraumbu_polyarea {

constexpr double kPointEps2 = 1e-6;  // squared distance under which two points are one
constexpr double kAngleEps = 0.001;
constexpr double kAreaEps = 0.001;
constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxPieces = 100000;  // guards the cutting loop against degenerate input
constexpr int kMaxParallelVisits = 1000;

using Poly = std::vector<RBPoint>;

struct Piece {
  RBPoint c[4];
  int kind;
  int sign;
};

// Raised for zero-length edges and cuts that find no edge; the entry point turns it into -1.
struct Failure {};

bool SamePoint(const RBPoint& p, const RBPoint& q) {
  const double dx = p.x - q.x, dy = p.y - q.y;
  return dx * dx + dy * dy < kPointEps2;
}

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

double TwiceArea(const Poly& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const RBPoint& a = p[i];
    const RBPoint& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

double Dist(const RBPoint& a, const RBPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Interior angle of a counter-clockwise polygon at vertex i: from the edge to the next vertex
// counter-clockwise to the edge to the previous one, in [0, 2pi).
double AngleAt(const Poly& p, size_t i) {
  const size_t n = p.size();
  const RBPoint& v = p[i];
  const RBPoint& nx = p[(i + 1) % n];
  const RBPoint& pv = p[(i + n - 1) % n];
  const double ax = nx.x - v.x, ay = nx.y - v.y, bx = pv.x - v.x, by = pv.y - v.y;
  if (ax * ax + ay * ay == 0 || bx * bx + by * by == 0) throw Failure{};
  double a = std::atan2(Cross(ax, ay, bx, by), ax * bx + ay * by);
  if (a < 0) a += 2 * kPi;
  return a;
}

bool IsRight(double a) { return std::fabs(a - kPi / 2) < kAngleEps; }

// Drops straight corners and spikes until none is left; both add nothing to the area.
void RemoveStraight(Poly& p) {
  bool removed = true;
  while (removed && p.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < p.size(); ++i) {
      const double a = AngleAt(p, i);
      if (std::fabs(a - kPi) < kAngleEps || a < kAngleEps || a > 2 * kPi - kAngleEps) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
  }
}

// Extends the edge arriving at reflex corner i beyond it and cuts the polygon at the nearest
// edge the ray meets. The ray starts into the interior, so both parts are simple polygons and
// corner i is no longer reflex in either.
void CutAt(const Poly& p, size_t i, Poly& first, Poly& second) {
  const size_t n = p.size();
  const RBPoint& v = p[i];
  const RBPoint& pv = p[(i + n - 1) % n];
  const double dx = v.x - pv.x, dy = v.y - pv.y;
  const double dlen2 = dx * dx + dy * dy;
  if (dlen2 == 0) throw Failure{};
  double bestT = 0;
  size_t bestJ = n;
  for (size_t k = 1; k + 1 < n; ++k) {  // edges (j, j+1) that do not touch corner i
    const size_t j = (i + k) % n;
    const RBPoint& a = p[j];
    const RBPoint& b = p[(j + 1) % n];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double den = Cross(dx, dy, ex, ey);
    if (den * den < 1e-6 * dlen2 * (ex * ex + ey * ey)) continue;  // parallel
    const double wx = a.x - v.x, wy = a.y - v.y;
    const double t = Cross(wx, wy, ex, ey) / den;
    const double s = Cross(wx, wy, dx, dy) / den;
    if (t <= 0 || t * t * dlen2 < kPointEps2 || s < -1e-9 || s > 1 + 1e-9) continue;
    if (bestJ == n || t < bestT) {
      bestT = t;
      bestJ = j;
    }
  }
  if (bestJ == n) throw Failure{};
  const RBPoint x{v.x + bestT * dx, v.y + bestT * dy};
  const size_t j = bestJ, j1 = (bestJ + 1) % n;
  first.clear();
  second.clear();
  size_t endFirst = j;
  size_t startSecond = j1;
  const bool atStart = SamePoint(x, p[j]);
  const bool atEnd = !atStart && SamePoint(x, p[j1]);
  if (atEnd) endFirst = j1;
  if (atStart) startSecond = j;
  for (size_t k = i;; k = (k + 1) % n) {
    first.push_back(p[k]);
    if (k == endFirst) break;
  }
  if (!atStart && !atEnd) {
    first.push_back(x);
    second.push_back(x);
  }
  for (size_t k = startSecond;; k = (k + 1) % n) {
    second.push_back(p[k]);
    if (k == i) break;
  }
}

// True when segments (a, b) and (c, d) cross at a point inside both (touching ends do not count).
bool ProperlyCross(const RBPoint& a, const RBPoint& b, const RBPoint& c, const RBPoint& d) {
  const double d1 = Cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y);
  const double d2 = Cross(b.x - a.x, b.y - a.y, d.x - a.x, d.y - a.y);
  const double d3 = Cross(d.x - c.x, d.y - c.y, a.x - c.x, a.y - c.y);
  const double d4 = Cross(d.x - c.x, d.y - c.y, b.x - c.x, b.y - c.y);
  return ((d1 > 1e-9 && d2 < -1e-9) || (d1 < -1e-9 && d2 > 1e-9)) &&
         ((d3 > 1e-9 && d4 < -1e-9) || (d3 < -1e-9 && d4 > 1e-9));
}

bool InsideTriangle(const RBPoint& p, const RBPoint& a, const RBPoint& b, const RBPoint& c) {
  const double s1 = Cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y);
  const double s2 = Cross(c.x - b.x, c.y - b.y, p.x - b.x, p.y - b.y);
  const double s3 = Cross(a.x - c.x, a.y - c.y, p.x - c.x, p.y - c.y);
  return (s1 > 1e-9 && s2 > 1e-9 && s3 > 1e-9) || (s1 < -1e-9 && s2 < -1e-9 && s3 < -1e-9);
}

// At a reflex corner i whose neighbour j (the next corner for step +1, the previous for -1) is
// acute, the perpendicular from i onto the neighbour's far edge (j, k) cuts off a right triangle
// (i, j, foot) with its right angle at the foot. False when the foot falls outside that edge or
// the cut would cross the outline; the caller then extends the arriving edge instead.
bool PerpendicularCut(const Poly& p, size_t i, int step, Poly& first, Poly& second) {
  const size_t n = p.size();
  if (n < 4) return false;
  auto at = [n](size_t base, int off) {  // |off| <= 2 < n
    return static_cast<size_t>((static_cast<long long>(base) + static_cast<long long>(n) + off) % static_cast<long long>(n));
  };
  const size_t j = at(i, step), k = at(i, 2 * step);
  const double dx = p[k].x - p[j].x, dy = p[k].y - p[j].y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0) throw Failure{};
  const double t = ((p[i].x - p[j].x) * dx + (p[i].y - p[j].y) * dy) / len2;
  if (t * t * len2 < kPointEps2 || t > 1 + 1e-9) return false;
  const bool atEnd = SamePoint(RBPoint{p[j].x + t * dx, p[j].y + t * dy}, p[k]);
  const RBPoint foot = atEnd ? p[k] : RBPoint{p[j].x + t * dx, p[j].y + t * dy};
  for (size_t e = 0; e < n; ++e) {
    const size_t f = (e + 1) % n;
    if (e == i || f == i) continue;
    if (ProperlyCross(p[i], foot, p[e], p[f])) return false;
    if (e != j && e != k && InsideTriangle(p[e], p[i], p[j], foot)) return false;
  }
  first = {p[i], p[j], foot};
  second.clear();
  if (!atEnd) second.push_back(foot);
  for (size_t m = k;; m = at(m, step)) {
    second.push_back(p[m]);
    if (m == i) break;
  }
  if (step < 0) {  // both parts were collected clockwise
    std::reverse(first.begin(), first.end());
    std::reverse(second.begin(), second.end());
  }
  return true;
}

// Cuts a non-convex polygon once: at a 270-degree corner along its arriving edge; otherwise at a
// reflex corner followed (first round) or preceded (second round) by an acute corner along the
// perpendicular; otherwise at the first reflex corner along its arriving edge.
void ReflexCut(const Poly& p, Poly& first, Poly& second) {
  const size_t n = p.size();
  std::vector<double> a(n);
  for (size_t i = 0; i < n; ++i) a[i] = AngleAt(p, i);
  for (size_t i = 0; i < n; ++i)
    if (std::fabs(a[i] - 1.5 * kPi) < kAngleEps) return CutAt(p, i, first, second);
  for (int step : {+1, -1})
    for (size_t i = 0; i < n; ++i) {
      if (a[i] <= kPi + kAngleEps) continue;
      const size_t j = step > 0 ? (i + 1) % n : (i + n - 1) % n;
      if (a[j] < kPi / 2 - kAngleEps && PerpendicularCut(p, i, step, first, second)) return;
    }
  for (size_t i = 0; i < n; ++i)
    if (a[i] > kPi + kAngleEps) return CutAt(p, i, first, second);
  throw Failure{};
}

Piece Rectangle(RBPoint c0, RBPoint c1, RBPoint c2, RBPoint c3, int sign) {
  return Piece{{c0, c1, c2, c3}, kRBRectangle, sign};
}

Piece Triangle(RBPoint right, RBPoint c1, RBPoint c2, int sign) {
  return Piece{{right, c1, c2, RBPoint{0, 0}}, kRBRightTriangle, sign};
}

// The axis-parallel bounding box minus, per slanted edge, the right triangle and the strip
// between the edge and the box side outside the polygon (below edges running right, above
// edges running left, since the polygon is counter-clockwise and convex).
void BoxDecomposition(const Poly& p, std::vector<Piece>& out) {
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const RBPoint& q : p) {
    x0 = std::fmin(x0, q.x);
    x1 = std::fmax(x1, q.x);
    y0 = std::fmin(y0, q.y);
    y1 = std::fmax(y1, q.y);
  }
  out.push_back(Rectangle({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, +1));
  for (size_t i = 0; i < p.size(); ++i) {
    const RBPoint& a = p[i];
    const RBPoint& b = p[(i + 1) % p.size()];
    const double ex = b.x - a.x, ey = b.y - a.y;
    if (std::fabs(ex) < kAngleEps || std::fabs(ey) < kAngleEps) continue;
    const RBPoint& low = a.y < b.y ? a : b;
    const RBPoint& high = a.y < b.y ? b : a;
    const double xl = std::fmin(a.x, b.x), xr = std::fmax(a.x, b.x);
    if (ex > 0) {  // interior above: cut away down to the bottom line
      out.push_back(Triangle({high.x, low.y}, low, high, -1));
      if (low.y - y0 > kAngleEps)
        out.push_back(Rectangle({xl, y0}, {xr, y0}, {xr, low.y}, {xl, low.y}, -1));
    } else {  // interior below: cut away up to the top line
      out.push_back(Triangle({low.x, high.y}, high, low, -1));
      if (y1 - high.y > kAngleEps)
        out.push_back(Rectangle({xl, high.y}, {xr, high.y}, {xr, y1}, {xl, y1}, -1));
    }
  }
}

void Classify(const Poly& p, std::vector<Piece>& out) {
  const size_t n = p.size();
  if (n == 4 && IsRight(AngleAt(p, 0)) && IsRight(AngleAt(p, 1)) && IsRight(AngleAt(p, 2)) &&
      IsRight(AngleAt(p, 3))) {
    out.push_back(Rectangle(p[0], p[1], p[2], p[3], +1));
    return;
  }
  if (n == 3) {
    for (size_t i = 0; i < 3; ++i)
      if (IsRight(AngleAt(p, i))) {
        out.push_back(Triangle(p[i], p[(i + 1) % 3], p[(i + 2) % 3], +1));
        return;
      }
  }
  BoxDecomposition(p, out);
}

bool IsConvex(const Poly& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (AngleAt(p, i) > kPi + kAngleEps) return false;
  return true;
}

// Two rectangles of one sign that share a whole edge (its corners in opposite order) are one.
bool MergeOnce(std::vector<Piece>& pieces) {
  for (size_t u = 0; u < pieces.size(); ++u) {
    const Piece& a = pieces[u];
    if (a.kind != kRBRectangle) continue;
    for (size_t w = u + 1; w < pieces.size(); ++w) {
      const Piece& b = pieces[w];
      if (b.kind != kRBRectangle || b.sign != a.sign) continue;
      for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 4; ++m) {
          if (!SamePoint(a.c[k], b.c[(m + 1) % 4]) || !SamePoint(a.c[(k + 1) % 4], b.c[m]))
            continue;
          const Piece merged =
              Rectangle(a.c[(k + 2) % 4], a.c[(k + 3) % 4], b.c[(m + 2) % 4], b.c[(m + 3) % 4], a.sign);
          pieces[u] = merged;
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(w));
          return true;
        }
    }
  }
  return false;
}

bool IsPrimitive(const Poly& p) {
  const size_t n = p.size();
  if (n == 3) return true;  // triangles are never cut in parallel
  if (n != 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (!IsRight(AngleAt(p, i))) return false;
  return true;
}

RBPoint Foot(const RBPoint& q, const RBPoint& a, const RBPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy);
  return {a.x + t * dx, a.y + t * dy};
}

// A trapezoid (a, b, c, d) whose sides a-b and c-d are parallel becomes a rectangle between the
// corners of the shorter side and their feet on the longer, and the right triangles beside it.
void SplitTrapezoid(const RBPoint& a, const RBPoint& b, const RBPoint& c, const RBPoint& d,
                    std::vector<Piece>& out) {
  auto triangle = [&](const RBPoint& right, const RBPoint& p1, const RBPoint& p2) {
    if (!SamePoint(right, p1) && !SamePoint(right, p2)) out.push_back(Triangle(right, p1, p2, +1));
  };
  if (Dist(c, d) <= Dist(a, b)) {
    const RBPoint fd = Foot(d, a, b), fc = Foot(c, a, b);
    out.push_back(Rectangle(fd, fc, c, d, +1));
    triangle(fd, a, d);
    triangle(fc, c, b);
  } else {
    const RBPoint fa = Foot(a, c, d), fb = Foot(b, c, d);
    out.push_back(Rectangle(a, b, fb, fa, +1));
    triangle(fa, d, a);
    triangle(fb, b, c);
  }
}

// Cuts off the strip along an edge whose two corners have equal angles below 180 degrees, up
// to the nearest corner inside the strip, so that rooms bounded by parallel walls read as the
// strips a surveyor measures. The rest is split at the corners on the cut line. False when no
// edge qualifies.
bool ParallelCut(Poly p, std::vector<Poly>& work, std::vector<Piece>& out) {
  const size_t n = p.size();
  std::vector<double> a(n);
  for (size_t i = 0; i < n; ++i) a[i] = AngleAt(p, i);
  // Start with the first edge that has right angles at both ends, when there is one.
  for (size_t r = 0; r < n; ++r)
    if (IsRight(a[r]) && IsRight(a[(r + 1) % n])) {
      std::rotate(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(r), p.end());
      std::rotate(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(r), a.end());
      break;
    }
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n, prev = (i + n - 1) % n, next = (j + 1) % n;
    if (std::fabs(a[i] - a[j]) >= kAngleEps || a[i] >= kPi - kAngleEps) continue;
    const double ex = p[j].x - p[i].x, ey = p[j].y - p[i].y, len = std::hypot(ex, ey);
    if (len == 0) throw Failure{};
    const double nx = -ey / len, ny = ex / len;  // towards the inside
    const double w1x = p[prev].x - p[i].x, w1y = p[prev].y - p[i].y;
    const double w2x = p[next].x - p[j].x, w2y = p[next].y - p[j].y;
    const double l1 = std::hypot(w1x, w1y), l2 = std::hypot(w2x, w2y);
    if (l1 == 0 || l2 == 0) throw Failure{};
    const double side1 = Cross(w1x, w1y, ex, ey), side2 = Cross(w2x, w2y, -ex, -ey);
    std::vector<double> dist(n, -1);
    double dmin = -1;
    for (size_t k = 0; k < n; ++k) {
      if (k == i || k == j) continue;
      const double d = (p[k].x - p[i].x) * nx + (p[k].y - p[i].y) * ny;
      const double s1 = Cross(w1x, w1y, p[k].x - p[i].x, p[k].y - p[i].y);
      const double s2 = Cross(w2x, w2y, p[k].x - p[j].x, p[k].y - p[j].y);
      const bool inStrip = (s1 * side1 >= 0 || std::fabs(s1) <= kAngleEps * l1) &&
                           (s2 * side2 >= 0 || std::fabs(s2) <= kAngleEps * l2);
      if (!inStrip || d <= kAngleEps) continue;
      dist[k] = d;
      if (dmin < 0 || d < dmin) dmin = d;
    }
    if (dmin < 0) continue;
    std::vector<bool> chosen(n, false);
    for (size_t k = 0; k < n; ++k) chosen[k] = dist[k] >= 0 && dist[k] - dmin < kAngleEps;
    if (n == 4 && chosen[next] && chosen[prev]) {
      SplitTrapezoid(p[i], p[j], p[next], p[prev], out);
      return true;
    }
    const double along = dmin / std::sin(a[i]);
    const RBPoint P{p[i].x + w1x / l1 * along, p[i].y + w1y / l1 * along};
    const RBPoint Q{p[j].x + w2x / l2 * along, p[j].y + w2y / l2 * along};
    // The rest, from Q round to P, split wherever it touches the cut line.
    std::vector<Poly> rest(1);
    auto add = [](Poly& q, const RBPoint& v) {
      if (q.empty() || !SamePoint(q.back(), v)) q.push_back(v);
    };
    add(rest.back(), Q);
    for (size_t k = next;; k = (k + 1) % n) {
      add(rest.back(), p[k]);
      if (chosen[k]) {
        rest.emplace_back();
        add(rest.back(), p[k]);
      }
      if (k == prev) break;
    }
    add(rest.back(), P);
    for (Poly& q : rest)
      if (q.size() >= 3) work.push_back(std::move(q));
    work.push_back(Poly{p[i], p[j], Q, P});
    return true;
  }
  return false;
}

std::vector<Piece> Decompose(Poly poly) {
  std::vector<Piece> pieces;
  RemoveStraight(poly);
  if (poly.size() < 3 || std::fabs(TwiceArea(poly)) / 2 < kAreaEps) return pieces;
  if (IsConvex(poly)) {
    Classify(poly, pieces);
    return pieces;
  }
  std::vector<Poly> work{std::move(poly)};
  int visits = 0, parallelVisits = 0;
  while (!work.empty()) {
    if (++visits > kMaxPieces) throw Failure{};
    Poly p = std::move(work.back());
    work.pop_back();
    RemoveStraight(p);
    if (p.size() < 3 || std::fabs(TwiceArea(p)) / 2 < kAreaEps) continue;
    if (!IsPrimitive(p) && ++parallelVisits <= kMaxParallelVisits && ParallelCut(p, work, pieces)) continue;
    if (IsConvex(p)) {
      Classify(p, pieces);
      continue;
    }
    Poly first, second;
    ReflexCut(p, first, second);
    work.push_back(std::move(second));
    work.push_back(std::move(first));
  }
  while (MergeOnce(pieces)) {
  }
  return pieces;
}

RBAreaElement ToElement(const Piece& pc) {
  RBAreaElement e{};
  e.kind = pc.kind;
  e.sign = pc.sign;
  for (int k = 0; k < 4; ++k) e.corner[k] = pc.c[k];
  e.a = Dist(pc.c[0], pc.c[1]);
  e.b = Dist(pc.c[0], pc.c[pc.kind == kRBRectangle ? 3 : 2]);
  e.area = pc.kind == kRBRectangle ? e.a * e.b : e.a * e.b / 2;
  return e;
}

RBPolyArea* MakeResult(const std::vector<Piece>& pieces) {
  RBPolyArea* r = new RBPolyArea{};
  const size_t n = pieces.empty() ? 1 : pieces.size();
  r->elements = new RBAreaElement[n]{};
  r->count = static_cast<int>(n);
  if (pieces.empty()) {
    r->elements[0].kind = kRBRectangle;  // the empty result: one zero rectangle, sign 0
    return r;
  }
  for (size_t i = 0; i < n; ++i) r->elements[i] = ToElement(pieces[n - 1 - i]);
  return r;
}

// Keeps the first of points closer than the tolerance, in order, at the front of the array.
int Compact(int count, RBPoint* points) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    bool seen = false;
    for (int k = 0; k < kept && !seen; ++k) seen = SamePoint(points[k], points[i]);
    if (!seen) points[kept++] = points[i];
  }
  return kept;
}

RBPolyArea* Compute(int count, RBPoint* points) {
  const int n = Compact(count, points);
  if (n < 3) return MakeResult({});
  Poly poly(points, points + n);
  if (TwiceArea(poly) <= kAreaEps) {  // clockwise: turn round, keeping the first vertex
    Poly turned(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) turned[i] = poly[(poly.size() - i) % poly.size()];
    poly.swap(turned);
  }
  return MakeResult(Decompose(std::move(poly)));
}

// Appends one formatted piece unless it would fill the buffer; a later shorter piece may fit.
void AppendPiece(char* text, int size, const RBAreaElement& e, bool firstPiece) {
  const char* prefix = firstPiece ? (e.sign < 0 ? "-" : "") : (e.sign < 0 ? " - " : " + ");
  char piece[128];
  if (e.kind == kRBRightTriangle)
    std::snprintf(piece, sizeof piece, "%s\xBDx%.2fx%.2f", prefix, e.a, e.b);
  else
    std::snprintf(piece, sizeof piece, "%s%.2fx%.2f", prefix, e.a, e.b);
  const size_t used = std::strlen(text);
  if (used + std::strlen(piece) >= static_cast<size_t>(size)) return;
  std::memcpy(text + used, piece, std::strlen(piece) + 1);
}

}  // namespace ovraumbu_polyarea

OVRAUMBU_API int RBGetPolyArea(int count, RBPoint* points, RBPolyArea** result) {
  namespace pa = ovraumbu_polyarea;
  if (!result) return -1;
  *result = nullptr;
  if (count < 0 || (count > 0 && !points)) return -1;
  try {
    *result = pa::Compute(count, points);
    return 0;
  } catch (...) {  // allocation failure or a degenerate edge abandons the computation
    return -1;
  }
}

OVRAUMBU_API void RBFreePolyArea(RBPolyArea** result) {
  if (!result || !*result) return;
  delete[] (*result)->elements;
  delete *result;
  *result = nullptr;
}

OVRAUMBU_API int GetPolyArea(int count, const RBPoint* points, double* area, char* text,
                             int textSize) {
  namespace pa = ovraumbu_polyarea;
  const bool wantText = text && textSize > 1;
  if (count <= 2 || !points || (!area && !wantText)) return 0;
  std::vector<RBPoint> copy;
  try {
    copy.assign(points, points + count);
  } catch (...) {
    return 0;
  }
  RBPolyArea* r = nullptr;
  if (RBGetPolyArea(count, copy.data(), &r) != 0 || !r) return 0;
  if (r->count < 1) {
    RBFreePolyArea(&r);
    return 0;
  }
  double sum = 0;
  if (wantText) text[0] = '\0';
  for (int i = 0; i < r->count; ++i) {
    sum += r->elements[i].sign * r->elements[i].area;
    if (wantText) pa::AppendPiece(text, textSize, r->elements[i], i == 0);
  }
  if (area) *area = sum;
  RBFreePolyArea(&r);
  return 1;
}
