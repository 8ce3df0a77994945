// Times the plan drawing primitives on the rings of a plan file written by plan_polygons.py
// ("plan R SEED"): every ring mapped through the view mapping into the shared point buffer and
// filled with the clipped polygon call, into a 1280 x 1024 DIB section and into a window of the
// same size (only there the clip runs, a memory context is drawn unclipped), the whole plan and
// at 8x zoom about its centre (outlines crossing the edge). Beside it the peer: the same points
// mapped and handed to plain GDI Polygon. Best of five redraws; the allocations of this process
// after the first redraw are counted (expected none).
//   render_bench FILE
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "Bildabbildung.h"
#include "GeclipptZeichnen.h"
#include "Planwaende.h"

namespace render_bench {
std::atomic<long> gAllokationen{0};
}  // namespace render_bench

void* operator new(size_t n) {
  ++render_bench::gAllokationen;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  ++render_bench::gAllokationen;
  return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace render_bench {

constexpr int kBreite = 1280, kHoehe = 1024;

struct tErgebnis {
  double bestMs = 1e30;
  long allokationen = 0;
};

// The plan in metres, y up, fitted into the picture with 2 % margin and magnified about its centre.
Bildabbildung Abbildung(const std::vector<planwaende::tPlanring>& ringe, float zoom) {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const auto& r : ringe)
    for (const tV2& p : r.punkte)
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  const float s = zoom * 0.98f * std::min(kBreite / (maxX - minX), kHoehe / (maxY - minY));
  const float mx = (minX + maxX) / 2, my = (minY + maxY) / 2;
  return {s, -s, kBreite / 2.0f - s * mx, kHoehe / 2.0f + s * my};
}

void Zeichnen(HDC dc, const std::vector<planwaende::tPlanring>& ringe, const Bildabbildung& abb, bool geclippt) {
  for (const auto& r : ringe) {
    const int n = static_cast<int>(r.punkte.size());
    POINT* p = PunktPuffer(n);
    if (!p) return;
    for (int i = 0; i < n; ++i) p[i] = WeltZuBild(abb, r.punkte[static_cast<size_t>(i)]);
    if (geclippt) PolygonGeclippt(dc, p, n);
    else Polygon(dc, p, n);
  }
}

tErgebnis Messen(HDC dc, const std::vector<planwaende::tPlanring>& ringe, const Bildabbildung& abb, bool geclippt) {
  tErgebnis e;
  for (int lauf = 0; lauf < 6; ++lauf) {
    PatBlt(dc, 0, 0, kBreite, kHoehe, WHITENESS);
    const long vorher = gAllokationen.load();
    const double t0 = planwaende::Jetzt();
    Zeichnen(dc, ringe, abb, geclippt);
    GdiFlush();
    const double ms = planwaende::Jetzt() - t0;
    if (lauf == 0) continue;  // the first redraw grows the shared buffers
    e.bestMs = std::min(e.bestMs, ms);
    e.allokationen += gAllokationen.load() - vorher;
  }
  return e;
}

void Zeile(const char* ziel, const char* was, const tErgebnis& e) {
  std::printf("%-8s %-26s best of 5 %8.2f ms   allocations after the first: %ld\n", ziel, was, e.bestMs,
              e.allokationen);
}

void Lauf(const char* ziel, HDC dc, const std::vector<planwaende::tPlanring>& ringe) {
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  for (float zoom : {1.0f, 8.0f}) {
    const Bildabbildung abb = Abbildung(ringe, zoom);
    char was[64];
    std::snprintf(was, sizeof was, "clipped calls, zoom %.0f", zoom);
    Zeile(ziel, was, Messen(dc, ringe, abb, true));
    std::snprintf(was, sizeof was, "GDI Polygon, zoom %.0f", zoom);
    Zeile(ziel, was, Messen(dc, ringe, abb, false));
  }
}

int Hauptprogramm(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_bench FILE\n");
    return 2;
  }
  const std::vector<planwaende::tPlanring> ringe = planwaende::PlanringeLesen(argv[1]);
  if (ringe.empty()) {
    std::fprintf(stderr, "render_bench: no rings in %s\n", argv[1]);
    return 1;
  }
  std::printf("%zu rings\n", ringe.size());
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), kBreite, -kHoehe, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC speicher = CreateCompatibleDC(nullptr);
  HGDIOBJ alt = SelectObject(speicher, dib);
  Lauf("DIB", speicher, ringe);
  SelectObject(speicher, alt);
  DeleteDC(speicher);
  DeleteObject(dib);

  HWND fenster = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, kBreite, kHoehe, nullptr, nullptr,
                                 nullptr, nullptr);
  if (fenster) {
    HDC dc = GetDC(fenster);
    Lauf("window", dc, ringe);
    ReleaseDC(fenster, dc);
    DestroyWindow(fenster);
  }
  return 0;
}

}  // namespace render_bench

int main(int argc, char** argv) { return render_bench::Hauptprogramm(argc, argv); }
