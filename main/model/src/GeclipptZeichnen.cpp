// Clipped drawing of polylines and polygons.
#include "GeclipptZeichnen.h"

#include <algorithm>
#include <vector>

#include "Zahlen.h"

namespace geclippt_intern {

constexpr int kPolylinieRand = 4000;  // polylines only need clipping when this far off
constexpr int kClipRand = 32;         // clipped edges end this far outside the visible area
constexpr int kPolygonMaximum = 500;
constexpr int kClipAusgabe = 750;
constexpr int kPolyPolygonMaximum = 12;  // larger sets are drawn as they are
constexpr int kLochRandAbzug = 16;

// The client rectangle of the window behind the context, grown by `rand`; false without one
// (printers, memory contexts draw unclipped).
bool Fensterrechteck(HDC dc, int rand, RECT& r) {
  HWND w = WindowFromDC(dc);
  if (!w || !GetClientRect(w, &r)) return false;
  InflateRect(&r, rand, rand);
  return true;
}

// The segment's part inside the rectangle by its parameter range 0..1; false when none.
bool StreckeClippen(const RECT& r, double& x1, double& y1, double& x2, double& y2) {
  double dx = x2 - x1, dy = y2 - y1, t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - r.left, r.right - x1, y1 - r.top, r.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

double Abstand(int seite, const RECT& r, double x, double y) {
  switch (seite) {
    case 0: return x - r.left;
    case 1: return r.right - x;
    case 2: return y - r.top;
    default: return r.bottom - y;
  }
}

struct tPunkt {
  double x, y;
};

}  // namespace geclippt_intern

int PunkteKlassifizieren(const RECT& r, const POINT* p, int n, uint32_t& aussen) {
  aussen = 0;
  uint32_t innen = 0;
  for (int i = 0; i < n; ++i) {
    (p[i].x < r.left ? aussen : innen) |= 0x80;
    (p[i].x > r.right ? aussen : innen) |= 0x100;
    (p[i].y < r.top ? aussen : innen) |= 0x200;
    (p[i].y > r.bottom ? aussen : innen) |= 0x400;
  }
  if (aussen == 0) return 0;
  return innen < 0x780 ? 1 : 2;
}

bool PolygonClippen(const RECT& r, const POINT* p, int n, uint32_t aussen, int maximum, POINT* ausgabe,
                    int& ausgabeAnzahl) {
  ausgabeAnzahl = 0;
  if (n < 3 || maximum < 4) return false;
  // The work lists keep their memory from call to call: redrawing a plan does not allocate.
  static thread_local std::vector<geclippt_intern::tPunkt> arbeit, neu;
  arbeit.clear();
  arbeit.reserve(static_cast<size_t>(std::max(n, maximum)));
  neu.reserve(static_cast<size_t>(maximum));
  for (int i = 0; i < n; ++i) arbeit.push_back({static_cast<double>(p[i].x), static_cast<double>(p[i].y)});
  const uint32_t bits[4] = {0x80, 0x100, 0x200, 0x400};
  for (int seite = 0; seite < 4; ++seite) {
    if (!(aussen & bits[seite])) continue;
    neu.clear();
    size_t m = arbeit.size();
    auto anhaengen = [&](geclippt_intern::tPunkt q) {
      neu.push_back(q);
      return static_cast<int>(neu.size()) < maximum - 1;
    };
    if (geclippt_intern::Abstand(seite, r, arbeit[0].x, arbeit[0].y) >= 0 && !anhaengen(arbeit[0])) return false;
    for (size_t i = 1; i <= m; ++i) {
      const geclippt_intern::tPunkt& a = arbeit[i - 1];
      const geclippt_intern::tPunkt& b = arbeit[i % m];
      double da = geclippt_intern::Abstand(seite, r, a.x, a.y), db = geclippt_intern::Abstand(seite, r, b.x, b.y);
      if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
        double f = da / (da - db);
        geclippt_intern::tPunkt s{static_cast<double>(RundeBegrenzt(static_cast<float>(a.x + (b.x - a.x) * f))),
                 static_cast<double>(RundeBegrenzt(static_cast<float>(a.y + (b.y - a.y) * f)))};
        if (!anhaengen(s)) return false;
      }
      // The closing edge brings only its crossing: its end is the first vertex, already taken.
      if (i < m && db >= 0 && !anhaengen(b)) return false;
    }
    if (neu.size() < 3) return false;
    arbeit.swap(neu);
  }
  for (const geclippt_intern::tPunkt& q : arbeit)
    ausgabe[ausgabeAnzahl++] = {static_cast<LONG>(q.x), static_cast<LONG>(q.y)};
  return ausgabeAnzahl > 2;
}

bool PolylineGeclippt(HDC dc, const POINT* p, int n) {
  if (!p || n < 2) return false;
  RECT weit;
  if (!geclippt_intern::Fensterrechteck(dc, geclippt_intern::kPolylinieRand, weit)) return Polyline(dc, p, n) != FALSE;
  uint32_t aussen;
  switch (PunkteKlassifizieren(weit, p, n, aussen)) {
    case 0: return Polyline(dc, p, n) != FALSE;
    case 1: return true;
    default: break;
  }
  RECT eng;
  geclippt_intern::Fensterrechteck(dc, geclippt_intern::kClipRand, eng);
  for (int i = 1; i < n; ++i) {
    double x1 = p[i - 1].x, y1 = p[i - 1].y, x2 = p[i].x, y2 = p[i].y;
    if (!geclippt_intern::StreckeClippen(eng, x1, y1, x2, y2)) continue;
    POINT linie[2] = {{RundeBegrenzt(static_cast<float>(x1)), RundeBegrenzt(static_cast<float>(y1))},
                      {RundeBegrenzt(static_cast<float>(x2)), RundeBegrenzt(static_cast<float>(y2))}};
    Polyline(dc, linie, 2);
  }
  return true;
}

bool PolygonGeclippt(HDC dc, const POINT* p, int n) {
  if (!p || n < 1) return false;
  RECT r;
  if (n > geclippt_intern::kPolygonMaximum || !geclippt_intern::Fensterrechteck(dc, geclippt_intern::kClipRand, r)) return Polygon(dc, p, n) != FALSE;
  uint32_t aussen;
  switch (PunkteKlassifizieren(r, p, n, aussen)) {
    case 0: return Polygon(dc, p, n) != FALSE;
    case 1: return true;
    default: break;
  }
  // A failed clip draws nothing and still succeeds: an invisible polygon is no error.
  static thread_local std::vector<POINT> ausgabe(geclippt_intern::kClipAusgabe);
  int m = 0;
  // Any arithmetic trouble in the clip counts as a failed clip: nothing drawn.
  if (PolygonClippen(r, p, n, aussen, geclippt_intern::kClipAusgabe, ausgabe.data(), m)) Polygon(dc, ausgabe.data(), m);
  return true;
}

bool PolyPolygonGeclippt(HDC dc, const POINT* p, const INT* anzahlen, int polygone) {
  if (!p || !anzahlen || polygone < 1) return false;
  RECT r;
  const bool ganz = polygone > geclippt_intern::kPolyPolygonMaximum || !geclippt_intern::Fensterrechteck(dc, geclippt_intern::kClipRand, r) ||
                    std::any_of(anzahlen, anzahlen + polygone, [](INT n) { return n > geclippt_intern::kPolygonMaximum; });
  if (ganz) return PolyPolygon(dc, p, anzahlen, polygone) != FALSE;
  uint32_t aussen;
  switch (PunkteKlassifizieren(r, p, anzahlen[0], aussen)) {
    case 0: return PolyPolygon(dc, p, anzahlen, polygone) != FALSE;
    case 1: return true;
    default: break;
  }
  // Each polygon clipped on its own and appended; holes only to a narrower margin, so that their
  // clipped edges lie inside the outer contour's.
  static thread_local std::vector<POINT> ausgabe;
  static thread_local std::vector<INT> ausgabeAnzahlen;
  ausgabe.resize(static_cast<size_t>(geclippt_intern::kClipAusgabe) * (geclippt_intern::kPolyPolygonMaximum + 1));
  ausgabeAnzahlen.clear();
  ausgabeAnzahlen.reserve(geclippt_intern::kPolyPolygonMaximum + 1);
  size_t belegt = 0;
  const POINT* polygon = p;
  for (int i = 0; i < polygone; ++i) {
    const int n = anzahlen[i];
    uint32_t seiten = 0;
    const int code = PunkteKlassifizieren(r, polygon, n, seiten);
    POINT* ziel = ausgabe.data() + belegt;
    int m = 0;
    bool dabei = false;
    if (code == 0 && n <= geclippt_intern::kClipAusgabe) {
      std::copy(polygon, polygon + n, ziel);
      m = n;
      dabei = true;
    } else if (code == 2) {
      dabei = PolygonClippen(r, polygon, n, seiten, geclippt_intern::kClipAusgabe, ziel, m);
    }
    if (dabei) {
      belegt += static_cast<size_t>(m);
      ausgabeAnzahlen.push_back(m);
    }
    if (i == 0) InflateRect(&r, -geclippt_intern::kLochRandAbzug, -geclippt_intern::kLochRandAbzug);
    polygon += n;
  }
  if (ausgabeAnzahlen.empty()) return true;
  return PolyPolygon(dc, ausgabe.data(), ausgabeAnzahlen.data(), static_cast<int>(ausgabeAnzahlen.size())) != FALSE;
}

bool PolygoneGeclippt(HDC dc, const POINT* p, const INT* anzahlen, int polygone) {
  if (!anzahlen || polygone < 1) return false;
  return polygone == 1 ? PolygonGeclippt(dc, p, anzahlen[0]) : PolyPolygonGeclippt(dc, p, anzahlen, polygone);
}

bool LinieZeichnen(HDC dc, POINT a, POINT b) {
  POINT linie[2] = {a, b};
  return PolylineGeclippt(dc, linie, 2);
}

bool WinkelZeichnen(HDC dc, const POINT (&p)[3]) { return PolylineGeclippt(dc, p, 3); }
bool ViereckZeichnen(HDC dc, const POINT (&p)[5]) { return PolylineGeclippt(dc, p, 5); }
