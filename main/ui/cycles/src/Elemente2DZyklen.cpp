// The 2D element cycles: outlines through the polygon cycles, the rectangle at any angle, the
// free line, and circles, arcs and ellipses.
#include "Elemente2DZyklen.h"

#include <cmath>
#include <memory>

#include "Elemente2D.h"
#include "Polygonzyklen.h"
#include "Weltbetrachter.h"

namespace elemente2dzyklen_intern {

POINT Bild(tkvKonstMBManager* m, const tV2& p) { return PlanNachPixel(m->Abbildung(), p); }

void Linie(HDC dc, tkvKonstMBManager* m, const tV2& p, const tV2& q) {
  const POINT s = Bild(m, p), e = Bild(m, q);
  MoveToEx(dc, s.x, s.y, nullptr);
  LineTo(dc, e.x, e.y);
}

void Polylinie(HDC dc, tkvKonstMBManager* m, const tV2* p, int32_t n, bool schliessen) {
  for (int32_t i = 1; i < n; ++i) Linie(dc, m, p[i - 1], p[i]);
  if (schliessen && n > 2) Linie(dc, m, p[n - 1], p[0]);
}

// The element goes into the current storey's 2D elements as one step; the views hear of it.
bool Einfuegen(tkvKonstMBManager* m, TBPObject* schnitt, std::unique_ptr<tkvElement2D> element) {
  // Section windows make their own 2D elements; without them no element results there.
  if (schnitt || !m || !element) return false;
  tkvEinGeschoss* g = m->AktuellesGeschoss();
  if (!g || element->dasGeschoss() != g) return false;
  tkvElement2D* e = element.release();
  Element2DEinfuegen(e, true);
  alleWeltbetrachter().Elementeingefuegt(e, nullptr);
  alleWeltbetrachter().ClipbereichSetzen();
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return true;
}

tSimples2DPolygon* NeuesPolygon(int32_t kapazitaet, int32_t breite, COLORREF farbe) {
  return new tSimples2DPolygon(kapazitaet, static_cast<int32_t>(farbe), breite);
}

// ---- outlines ---------------------------------------------------------------------------------------

class tkvRechteck2DZyklushandler : public tRechteckZyklushandler {
 public:
  using tRechteckZyklushandler::tRechteckZyklushandler;
  tSimples2DPolygon* ErzeugePolygon() override {
    return NeuesPolygon(4, Elemente2DStifte().RechteckBreite, Elemente2DStifte().RechteckFarbe);
  }
  void BeendeZyklusIntern(bool, bool) override {
    tElement2DEigenschaften e = Element2DVorgabe(tElement2DVorgabe::Rechteck);
    e.Werkzeugmarke = Element2DRechteck;
    tkvEinGeschoss* g = derManager ? derManager->AktuellesGeschoss() : nullptr;
    if (!g || dasSchnittFenster) return;
    auto element = std::make_unique<t2DPoly>(g, Element2DRechteck, dasPolygon, e);
    dasPolygon = nullptr;   // the element keeps the outline
    Einfuegen(derManager, dasSchnittFenster, std::move(element));
  }
};

class tkvPolygon2DZyklushandler : public tPolygonZyklushandler {
 public:
  tkvPolygon2DZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, uint8_t art)
      : tPolygonZyklushandler(m, start, schnitt), art_(art) {}
  tSimples2DPolygon* ErzeugePolygon() override {
    return NeuesPolygon(20, Elemente2DStifte().PolygonBreite, Elemente2DStifte().PolygonFarbe);
  }
  void BeendeZyklusIntern(bool, bool) override {
    tkvEinGeschoss* g = derManager ? derManager->AktuellesGeschoss() : nullptr;
    if (!g || dasSchnittFenster) return;
    auto element = std::make_unique<t2DPoly>(g, art_, dasPolygon, Element2DVorgabe(tElement2DVorgabe::Poly));
    dasPolygon = nullptr;
    Einfuegen(derManager, dasSchnittFenster, std::move(element));
  }

 protected:
  uint8_t art_;
};

// An open run of points: no closing side, and two points make nothing.
class tkvPolyLinie2DZyklushandler : public tkvPolygon2DZyklushandler {
 public:
  tkvPolyLinie2DZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt)
      : tkvPolygon2DZyklushandler(m, start, schnitt, Element2DPolyLinie) {}
  bool EscapeHeisstAbbrechen() override { return !dasPolygon || dasPolygon->Anzahl < 2; }
  void LButtonDown(const tV2& p, bool, bool) override {
    ZyklusResteEntfernen();
    if (dasPolygon) dasPolygon->PunktAnhaengen(p);
    AktSchritte(1, 1);
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!dasPolygon || dasPolygon->Anzahl == 0) return;
    const int rop = SetROP2(dc, R2_NOT);
    Polylinie(dc, derManager, dasPolygon->PunkteFeld, dasPolygon->Anzahl, false);
    Linie(dc, derManager, dasPolygon->PunkteFeld[dasPolygon->Anzahl - 1], derEndpunkt);
    SetROP2(dc, rop);
  }
  void BeendeZyklus(const tV2&, bool shift, bool ctrl) override {
    ZyklusResteEntfernen();
    if (dasPolygon) dasPolygon->UeberfluessigePunkteEntfernen(0.00001f, 0.0001f);
    if (dasPolygon && dasPolygon->Anzahl > 2) BeendeZyklusIntern(shift, ctrl);
    PolygonFreigeben();
  }
};

// A rectangle at any angle: the first side by two clicks, the width by the mouse's distance
// from that side, on the mouse's side.
class tkvRechteckGedreht2DZyklushandler : public tPolygonZyklushandler {
 public:
  using tPolygonZyklushandler::tPolygonZyklushandler;
  tV2 P0, P1, P2;
  int32_t Klicks = 0;

  tSimples2DPolygon* ErzeugePolygon() override {
    return NeuesPolygon(4, Elemente2DStifte().RechteckBreite, Elemente2DStifte().RechteckFarbe);
  }
  void Einrichten() override {
    tPolygonZyklushandler::Einrichten();
    P0 = P1 = P2 = derStartpunkt;
    AktSchritte(1, 2);
    AlleMarkierungenEntfernen(false, false, false);
  }
  bool EscapeHeisstAbbrechen() override { return true; }
  // The four corners of the current preview.
  void Ecken(tV2 e[4]) const {
    if (Klicks == 0) {
      // The square on the side P0-P2, to its left.
      const tV2 d{P2.x - P0.x, P2.y - P0.y};
      e[0] = P0;
      e[1] = P2;
      e[2] = {P2.x - d.y, P2.y + d.x};
      e[3] = {P0.x - d.y, P0.y + d.x};
      return;
    }
    tV2 s{P2.x - P1.x, P2.y - P1.y};
    const float l = V2Laenge(s);
    V2Normieren(s);
    e[0] = P0;
    e[1] = P1;
    e[2] = P2;
    e[3] = {P0.x + s.x * l, P0.y + s.y * l};
  }
  bool MouseMoveVerarbeiten() override {
    derEndpunkt = derAktuellePunkt;
    if (Klicks == 0) {
      P2 = derAktuellePunkt;
      return true;
    }
    tV2 d{P1.x - P0.x, P1.y - P0.y};
    V2Normieren(d);
    const tV2 m{derAktuellePunkt.x - P0.x, derAktuellePunkt.y - P0.y};
    const float w = std::fabs(m.x * d.y - m.y * d.x);
    const bool links = (P1.x - P0.x) * m.y - (P1.y - P0.y) * m.x >= 0;
    const tV2 n = links ? tV2{-d.y, d.x} : tV2{d.y, -d.x};
    P2 = {P1.x + w * n.x, P1.y + w * n.y};
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    tV2 e[4];
    Ecken(e);
    const int rop = SetROP2(dc, R2_NOT);
    Polylinie(dc, derManager, e, 4, true);
    SetROP2(dc, rop);
  }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    ZyklusResteEntfernen();
    if (Klicks == 0) {
      P1 = p;
      Klicks = 1;
      AktSchritte(2, 2);
      return;
    }
    derAktuellePunkt = p;
    MouseMoveVerarbeiten();
    if (derManager) derManager->POSTBeendeZyklus(false, shift, ctrl);
  }
  void BeendeZyklus(const tV2&, bool shift, bool ctrl) override {
    ZyklusResteEntfernen();
    if (Klicks > 0) BeendeZyklusIntern(shift, ctrl);
    PolygonFreigeben();
  }
  void BeendeZyklusIntern(bool, bool) override {
    tkvEinGeschoss* g = derManager ? derManager->AktuellesGeschoss() : nullptr;
    if (!g || dasSchnittFenster) return;
    tElement2DEigenschaften e = Element2DVorgabe(tElement2DVorgabe::Linie);
    e.Werkzeugmarke = Element2DRechteckGedreht;
    tV2 ecken[4];
    Ecken(ecken);
    tSimples2DPolygon* umriss = tSimples2DPolygon::CreateAusPunkten(ecken, 3, 0, e.Stil);
    auto element = std::make_unique<t2DPoly>(g, Element2DRechteckGedreht, umriss, e);
    Einfuegen(derManager, dasSchnittFenster, std::move(element));
  }
};

// ---- the free line ----------------------------------------------------------------------------------

class tkvLinie2DZyklushandler : public tkvZyklushandler {
 public:
  tkvLinie2DZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt)
      : tkvZyklushandler(m, start, schnitt), A(start), B(start) {
    AktSchritte(1, 1);
    AlleMarkierungenEntfernen(false, false, false);
  }
  tV2 A, B;
  bool MouseMoveVerarbeiten() override {
    B = derAktuellePunkt;
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const int rop = SetROP2(dc, R2_NOT);
    Linie(dc, derManager, A, B);
    SetROP2(dc, rop);
  }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    B = p;
    tkvZyklushandler::LButtonDown(p, shift, ctrl);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    AlleMarkierungenEntfernen(false, false, false);
    tkvEinGeschoss* g = derManager ? derManager->AktuellesGeschoss() : nullptr;
    if (!g) return;
    try {
      Einfuegen(derManager, dasSchnittFenster,
                std::make_unique<t2DLinie>(g, A, B, Element2DVorgabe(tElement2DVorgabe::Linie)));
    } catch (...) {
      // a line that cannot be made leaves the plan as it was
    }
  }
};

}  // namespace elemente2dzyklen_intern

tElemente2DArten& Elemente2DArten() {
  static tElemente2DArten arten;
  return arten;
}

tElemente2DStifte& Elemente2DStifte() {
  static tElemente2DStifte stifte;
  return stifte;
}

tkvZyklushandler* Elemente2DZyklusErzeugenEX(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt) {
  using namespace elemente2dzyklen_intern;
  try {
    switch (Werkzeugnummer()) {
      case kModusLinie2D:
        if (Elemente2DArten().Linie != 2) return nullptr;
        return new tkvLinie2DZyklushandler(m, start, schnitt);
      case kModusRechteck2D:
        if (Elemente2DArten().Rechteck == 1)
          return tPolygonZyklushandler::Erzeugen<tkvRechteckGedreht2DZyklushandler>(m, start, schnitt);
        return tPolygonZyklushandler::Erzeugen<tkvRechteck2DZyklushandler>(m, start, schnitt);
      case kModusPolygon2D:
        return tPolygonZyklushandler::Erzeugen<tkvPolygon2DZyklushandler>(m, start, schnitt,
                                                                          static_cast<uint8_t>(Element2DPoly));
      case kModusPolyLinie2D:
        return tPolygonZyklushandler::Erzeugen<tkvPolyLinie2DZyklushandler>(m, start, schnitt);
      default:
        return nullptr;
    }
  } catch (...) {
    return nullptr;
  }
}
