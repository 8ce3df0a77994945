#include "Nordpfeil.h"

#include <cmath>

#include "Geschoss.h"
#include "Planbereich.h"
#include "Programmzustand.h"
#include "Vektoren.h"


namespace nordpfeil_intern {

// The plan area is a rectangle here: a point lies inside when it lies within its extent.
bool ImPlanbereich(const tV2& p) {
  tBereichF b;
  HolePlanbereich(b);
  const float x0 = std::fmin(b.x, b.x + b.breite), x1 = std::fmax(b.x, b.x + b.breite);
  const float y0 = std::fmin(b.y, b.y + b.hoehe), y1 = std::fmax(b.y, b.y + b.hoehe);
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// The selected pen and brush (the plain grey ones when filled, else a hollow black outline) for the
// time of the drawing.
class tStiftWahl {
 public:
  tStiftWahl(HDC dc, bool selektiert, bool fuellen, uint32_t markierung) : dc_(dc) {
    if (selektiert) {
      stift_ = CreatePen(PS_SOLID, 1, markierung);
      pinsel_ = CreateSolidBrush(markierung);
    } else if (fuellen) {
      stift_ = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    }
    // Unselected and unfilled, the symbol is a black outline: the plan's fill passes before it
    // leave their own pen and brush in the device context.
    alterStift_ = SelectObject(dc, stift_ ? static_cast<HGDIOBJ>(stift_) : GetStockObject(BLACK_PEN));
    if (pinsel_) alterPinsel_ = SelectObject(dc, pinsel_);
    else alterPinsel_ = SelectObject(dc, GetStockObject(fuellen ? LTGRAY_BRUSH : NULL_BRUSH));
  }
  ~tStiftWahl() {
    if (alterStift_) SelectObject(dc_, alterStift_);
    if (alterPinsel_) SelectObject(dc_, alterPinsel_);
    if (stift_) DeleteObject(stift_);
    if (pinsel_) DeleteObject(pinsel_);
  }
  tStiftWahl(const tStiftWahl&) = delete;
  tStiftWahl& operator=(const tStiftWahl&) = delete;

 private:
  HDC dc_;
  HPEN stift_ = nullptr;
  HBRUSH pinsel_ = nullptr;
  HGDIOBJ alterStift_ = nullptr, alterPinsel_ = nullptr;
};

}  // namespace nordpfeil_intern

tNordpfeilDaten& NordpfeilDaten() {
  static tNordpfeilDaten d;
  return d;
}

tovpNordpfeil::tovpNordpfeil() : tkvSelektierbares(0, 0, nullptr, nullptr, 0) { BerechneEcken(); }

bool tovpNordpfeil::kannSelektiertSein(const tAnsichtsKontext*) {
  return (AnzeigeSchalter & kNordpfeilSchalter) != 0 && !WirdVerschoben;
}

void tovpNordpfeil::VerschiebeHorizontal(const tV2& d) {
  Position.x += d.x, Position.y += d.y;
  BerechneEcken();
}

void tovpNordpfeil::NeuPlazieren(const tV2& punkt, bool erzwingen, bool aktualisieren) {
  if (erzwingen || !nordpfeil_intern::ImPlanbereich(Position)) Position = punkt;
  if (aktualisieren && ProjektHaken().ProjektGeaendert) ProjektHaken().ProjektGeaendert();
  BerechneEcken();
}

void tovpNordpfeil::BerechneEcken() {
  const float r = NordpfeilDaten().Radius;
  const tV2 p = Position;
  dieEcken[0] = {p.x - r, p.y - r};
  dieEcken[1] = {p.x + r, p.y - r};
  dieEcken[2] = {p.x + r, p.y + r};
  dieEcken[3] = {p.x - r, p.y + r};
}

void tovpNordpfeil::inDC(HDC dc, const tWeltAbbildung& abbildung, bool selektiertZeichnen, bool fuellen) {
  if (!dc || (Arbeitsmodus == 2 && !NordpfeilDaten().ImDesignmodus)) return;
  if (!(AnzeigeSchalter & kNordpfeilSchalter) || WirdVerschoben) return;
  NordpfeilZeichnen(dc, abbildung, selektiertZeichnen && istSelektiert() && !fuellen, fuellen, Position, Nordwinkel,
                    NordpfeilDaten().Radius);
}

tovpNordpfeil& Nordpfeil() {
  // Made on first use and kept for the program run: the element registries it belongs to may
  // be gone by the time static objects are destroyed.
  static tovpNordpfeil* pfeil = new tovpNordpfeil();
  return *pfeil;
}

void NordpfeilZeichnen(HDC dc, const tWeltAbbildung& abbildung, bool selektiert, bool fuellen, const tV2& position,
                       float winkel, float radius) {
  if (!dc) return;
  int32_t x = 0, y = 0;
  abbildung.WeltZuBild(position, x, y);
  const int32_t r =
      static_cast<int32_t>(std::lround((std::fabs(abbildung.sy) + std::fabs(abbildung.sx)) * radius * 0.5f)) + 1;
  nordpfeil_intern::tStiftWahl wahl(dc, selektiert, fuellen, GemeinsameMarkierungsfarbe(0));
  Ellipse(dc, x - r, y - r, x + r + 1, y + r + 1);
  const double h = static_cast<double>(winkel) + 3.14159265358979323846 / 2;
  const double c = std::cos(h) * r, s = std::sin(h) * r;
  MoveToEx(dc, static_cast<int>(std::lround(x + c)), static_cast<int>(std::lround(y - s)), nullptr);
  LineTo(dc, static_cast<int>(std::lround(x - c)), static_cast<int>(std::lround(y + s)));
}
