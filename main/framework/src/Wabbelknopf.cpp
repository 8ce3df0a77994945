// Direction pads and the bars that carry them.
#include "Wabbelknopf.h"

#include "FwMeldungen.h"

#include <cstdlib>
#include <new>

namespace wabbelknopf {

// Quadrant codes by the pad's message parameter.
enum : int { kKeiner = 0, kOben = 1, kLinks = 2, kUnten = 3, kRechts = 4 };

}  // namespace wabbelknopf

tWabbelKnopf::tWabbelKnopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status)
    : tKnopfmitBitmap(leiste, e, status) {
  // The base measured the whole five-image bitmap; the pad is one image wide.
  GesamtBreite = BitmapBreite;
  GesamtHoehe = BitmapHoehe;
  SetzeBereich(0, 0, (GesamtBreite + 4) / 5, GesamtHoehe);
}

int tWabbelKnopf::Quadrant(POINT p) const {
  if (!tFensterRechteck::Innerhalb(p)) return wabbelknopf::kKeiner;
  // The centre as the integer mean of the edges, rounded towards 0 (as division does).
  const int dx = p.x - (Bereich.left + Bereich.right) / 2;
  const int dy = p.y - (Bereich.top + Bereich.bottom) / 2;
  // The order of the tests settles the diagonals: upper right to right, upper left to up,
  // lower left to left.
  if (dx >= std::abs(dy)) return wabbelknopf::kRechts;
  if (-dy >= std::abs(dx)) return wabbelknopf::kOben;
  if (-dx < std::abs(dy)) return wabbelknopf::kUnten;
  return wabbelknopf::kLinks;
}

bool tWabbelKnopf::Innerhalb(POINT p) const {
  if (Status & ksErobert) return true;
  AktQuadrant = Quadrant(p);
  return AktQuadrant != wabbelknopf::kKeiner;
}

tkvFenstermitParasiten* tWabbelKnopf::IndirekterWirt() const {
  return dieLeiste ? dynamic_cast<tkvFenstermitParasiten*>(dieLeiste->derIndirekteWirt()) : nullptr;
}

void tWabbelKnopf::StarteEroberung(POINT p) {
  if (tkvFenstermitParasiten* wirt = IndirekterWirt()) wirt->WabbelGedrueckt(this);
  AktQuadrant = Quadrant(p);
  tKnopfmitBitmap::StarteEroberung(p);
}

void tWabbelKnopf::SetzeEroberungfort(POINT p) {
  const int vorher = AktQuadrant;
  if (Innerhalb(p)) Status |= ksGedruecktGezeichnet;
  else Status &= ~ksGedruecktGezeichnet;
  if (vorher != AktQuadrant) Redraw();
}

void tWabbelKnopf::Druecken() {
  if (Status & ksGedruecktGezeichnet) return;
  Status |= ksGedruecktGezeichnet;
  Redraw();
}

void tWabbelKnopf::BeendeEroberung(POINT p) {
  tKnopfmitBitmap::BeendeEroberung(p);
  if (tkvFenstermitParasiten* wirt = IndirekterWirt()) wirt->BeendeAutorepeat();
  Schritt(MAKELONG(0, 1));  // high word 1: the pad was let go
  AktQuadrant = wabbelknopf::kKeiner;
}

void tWabbelKnopf::WabbelMal(bool erstes) { Schritt(MAKELONG(erstes ? 1 : 0, 0)); }

void tWabbelKnopf::Schritt(LPARAM lang) {
  if (AktQuadrant == wabbelknopf::kKeiner) return;
  SendeMeldung(Eigenschaften.Meldung, static_cast<uint16_t>(AktQuadrant), (Status & ksSenden) != 0, lang);
}

void tWabbelKnopf::knPaintQuadrant(HDC dc, HDC mem, const RECT& r, int quadrant) {
  RECT out;
  if (!IntersectRect(&out, &Bereich, &r)) return;
  HBITMAP b = dieBitmap();
  if (!b || !mem) return;
  HGDIOBJ alt = SelectObject(mem, b);
  BitBlt(dc, Bereich.left, Bereich.top, Breite(), Hoehe(), mem, quadrant * Breite(), 0, SRCCOPY);
  SelectObject(mem, alt);
}

void tWabbelKnopf::knPaintOhneMAske(HDC dc, const RECT& update) {
  HDC mem = CreateCompatibleDC(dc);
  knPaintQuadrant(dc, mem, update, (Status & ksErobert) ? AktQuadrant : wabbelknopf::kKeiner);
  if (mem) DeleteDC(mem);
}

tWabbelQuadrant::tWabbelQuadrant(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, int quadrant)
    : tWabbelKnopf(leiste, e, status), FesterQuadrant(quadrant) {}

int tWabbelQuadrant::Quadrant(POINT p) const {
  return tFensterRechteck::Innerhalb(p) ? FesterQuadrant : wabbelknopf::kKeiner;
}

void tWabbelQuadrant::knPaintOhneMAske(HDC dc, const RECT& update) {
  // Always its own arrow; pressed shows in the frame of the ordinary button.
  HDC mem = CreateCompatibleDC(dc);
  knPaintQuadrant(dc, mem, update, FesterQuadrant);
  if (mem) DeleteDC(mem);
  if (d3Status() != 0) DrawEdge(dc, const_cast<RECT*>(&Bereich), BDR_SUNKENOUTER, BF_RECT);
}

bool tSymbolleistePlus::KnopfausResource(tResourceCursor& c, tKnopf*& knopf, bool& ende) {
  tResourceCursor vorschau = c;
  uint16_t kind = 0;
  if (!vorschau.U16(kind) || (kind != 8 && kind != 16)) return tSymbolleiste::KnopfausResource(c, knopf, ende);
  knopf = nullptr;
  uint16_t state = 0, quadrant = 0;
  tKnopfEigenschaften e;
  if (!KnopfEigenschaftenLesen(vorschau, state, e) || (kind == 16 && !vorschau.U16(quadrant))) {
    FwInterneMeldung("Symbolleiste: Eintrag abgeschnitten");
    ende = true;
    return false;
  }
  c = vorschau;
  try {
    if (kind == 8) knopf = new tWabbelKnopf(this, e, state);
    else knopf = new tWabbelQuadrant(this, e, state, quadrant);
  } catch (...) {
    knopf = nullptr;
  }
  return true;
}

tFenstermitParasiten* tIndirekteSymbolleiste::derIndirekteWirt() {
  auto* rahmen = dynamic_cast<tMDIFenster*>(derWirt);
  return rahmen ? dynamic_cast<tFenstermitParasiten*>(rahmen->AktivesMDIFenster()) : nullptr;
}

LRESULT tIndirekteSymbolleiste::SendeMeldung(uint16_t message, uint16_t first, LPARAM second, bool send) {
  auto* rahmen = dynamic_cast<tMDIFenster*>(derWirt);
  TWindowsObject* ziel = rahmen ? rahmen->AktivesMDIFenster() : nullptr;
  if (!ziel || !ziel->WindowHandle) return 0;
  if (send) return SendMessageA(ziel->WindowHandle, message, first, second);
  PostMessageA(ziel->WindowHandle, message, first, second);
  return 0;
}
