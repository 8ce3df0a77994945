// The free polygon cycle and the rectangle cycle of the outline elements.
#include "Polygonzyklen.h"

#include <cmath>

#include "Einstellungsgruppen.h"
#include "Meldungen.h"
#include "Planansicht.h"
#include "Projekt.h"

namespace polygonzyklen_intern {

POINT Bild(const tPlanAbbildung& a, const tV2& p) { return PlanNachPixel(a, p); }

void Linie(HDC dc, const tPlanAbbildung& a, const tV2& p, const tV2& q) {
  const POINT s = Bild(a, p), e = Bild(a, q);
  MoveToEx(dc, s.x, s.y, nullptr);
  LineTo(dc, e.x, e.y);
}

// The working point's axes.
void Achsen(tV2& u, tV2& v) {
  const float w = Arbeitspunkt().Winkel;
  u = {std::cos(w), std::sin(w)};
  v = {-u.y, u.x};
}

}  // namespace polygonzyklen_intern

// ---- the polygon cycle ------------------------------------------------------------------------------

tPolygonZyklushandler::tPolygonZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt)
    : tkvZyklushandler(m, start, schnitt), derEndpunkt(start) {}

tPolygonZyklushandler::~tPolygonZyklushandler() { PolygonFreigeben(); }

void tPolygonZyklushandler::Einrichten() {
  dasPolygon = ErzeugePolygon();
  if (!dasPolygon) throw tStillerAbbruch{};
  dasPolygon->PunktAnhaengen(derStartpunkt);
  derEndpunkt = derStartpunkt;
  AktSchritte(1, 1);
}

void tPolygonZyklushandler::PolygonFreigeben() {
  delete dasPolygon;
  dasPolygon = nullptr;
}

bool tPolygonZyklushandler::EscapeHeisstAbbrechen() { return !dasPolygon || dasPolygon->Anzahl < 3; }

bool tPolygonZyklushandler::MouseMoveVerarbeiten() {
  derEndpunkt = derAktuellePunkt;
  return true;
}

void tPolygonZyklushandler::PunkteZeichnen(HDC dc, bool zumEndpunkt, bool schliessen) {
  using namespace polygonzyklen_intern;
  if (!dasPolygon || !derManager || dasPolygon->Anzahl == 0) return;
  const tPlanAbbildung a = derManager->Abbildung();
  const tV2* p = dasPolygon->PunkteFeld;
  const int32_t n = dasPolygon->Anzahl;
  for (int32_t i = 1; i < n; ++i) Linie(dc, a, p[i - 1], p[i]);
  if (zumEndpunkt) {
    Linie(dc, a, p[n - 1], derEndpunkt);
    if (n > 1) Linie(dc, a, p[0], derEndpunkt);
  } else if (schliessen && n > 1) {
    Linie(dc, a, p[n - 1], p[0]);
  }
}

void tPolygonZyklushandler::ZyklusAuffrischen(HDC dc, const RECT&) {
  const int rop = SetROP2(dc, R2_NOT);
  PunkteZeichnen(dc, true, false);
  SetROP2(dc, rop);
}

void tPolygonZyklushandler::LButtonDown(const tV2& p, bool shift, bool ctrl) {
  ZyklusResteEntfernen();
  if (!dasPolygon) return;
  bool fertig = false;
  // Only an exact hit of the first point (as its snap gives) closes the outline.
  if (dasPolygon->Anzahl > 0 && V2Gleich(p, dasPolygon->PunkteFeld[0])) {
    fertig = true;
  } else {
    dasPolygon->PunktAnhaengen(p);
    fertig = shift && dasPolygon->Anzahl >= 3;
  }
  AktSchritte(1, 1);
  if (fertig && derManager) derManager->POSTBeendeZyklus(false, shift, ctrl);
}

void tPolygonZyklushandler::BeendeZyklus(const tV2&, bool shift, bool ctrl) {
  ZyklusResteEntfernen();
  if (!dasPolygon) return;
  // In the selection mode the outline keeps its input direction.
  const int32_t meldung = PolygonPruefen(*dasPolygon, Werkzeugnummer() != 0);
  if (meldung != 0) {
    FehlerAusResource(meldung);
  } else {
    BeendeZyklusIntern(shift, ctrl);
  }
  PolygonFreigeben();
}

void tPolygonZyklushandler::BrecheZyklusAb() { PolygonFreigeben(); }

// ---- the rectangle cycle --------------------------------------------------------------------------------

tRechteckZyklushandler::tRechteckZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt)
    : tPolygonZyklushandler(m, start, schnitt) {}

void tRechteckZyklushandler::Einrichten() {
  tPolygonZyklushandler::Einrichten();
  // The raster would pull the second corner onto angles; it rests while the rectangle is drawn.
  if (Extras().WinkelrasterAusBeiRechteck) {
    aufgehoben_ = true;
    orthoWarAn_ = OrthoModus();
    if (orthoWarAn_) OrthoUmschalten();
    rasterWarErlaubt_ = WinkelrasterAn;
    if (rasterWarErlaubt_) rasterSchritt_ = WinkelrasterSchritt;
  }
  PassePunkteAn(derStartpunkt);
}

tRechteckZyklushandler::~tRechteckZyklushandler() {
  if (!aufgehoben_) return;
  if (orthoWarAn_ && !OrthoModus()) OrthoUmschalten();
  if (rasterWarErlaubt_) {
    WinkelrasterAn = true;
    if (!OrthoModus()) WinkelrasterSchritt = rasterSchritt_;
  }
}

void tRechteckZyklushandler::PassePunkteAn(const tV2& p) {
  if (!dasPolygon) return;
  tV2 u, v;
  polygonzyklen_intern::Achsen(u, v);
  const float x0 = V2Skalarprodukt(derStartpunkt, u), y0 = V2Skalarprodukt(derStartpunkt, v);
  const float x1 = V2Skalarprodukt(p, u), y1 = V2Skalarprodukt(p, v);
  const float xmin = std::min(x0, x1), xmax = std::max(x0, x1), ymin = std::min(y0, y1), ymax = std::max(y0, y1);
  auto ecke = [&](float x, float y) { return tV2{x * u.x + y * v.x, x * u.y + y * v.y}; };
  dasPolygon->SetzeAnzahlMitKapazitaet(4);
  dasPolygon->PunkteFeld[0] = ecke(xmin, ymin);
  dasPolygon->PunkteFeld[1] = ecke(xmax, ymin);
  dasPolygon->PunkteFeld[2] = ecke(xmax, ymax);
  dasPolygon->PunkteFeld[3] = ecke(xmin, ymax);
  dasPolygon->GrenzenAktualisieren();
}

bool tRechteckZyklushandler::MouseMoveVerarbeiten() {
  tPolygonZyklushandler::MouseMoveVerarbeiten();
  PassePunkteAn(derAktuellePunkt);
  return true;
}

void tRechteckZyklushandler::ZyklusAuffrischen(HDC dc, const RECT&) {
  const int rop = SetROP2(dc, R2_NOT);
  PunkteZeichnen(dc, false, true);
  SetROP2(dc, rop);
}

void tRechteckZyklushandler::LButtonDown(const tV2& p, bool shift, bool ctrl) {
  ZyklusResteEntfernen();
  PassePunkteAn(p);
  // A second corner on the first gives no rectangle: the cycle ends without one.
  const bool entartet = V2Abstand(p, derStartpunkt) <= 0.01f;
  if (derManager) derManager->POSTBeendeZyklus(entartet, shift, ctrl);
}
