// The 2D element cycles: outlines through the polygon cycles, the rectangle at any angle, the
// free line, and circles, arcs and ellipses.
#include "Elemente2DZyklen.h"

#include <cmath>
#include <memory>

#include "Elemente2D.h"
#include "Polygonzyklen.h"
#include "Zyklusinterfaces.h"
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

// ---- circles, arcs and ellipses ---------------------------------------------------------------------

// The box corners of a circle: A = (cx - r, cy + r), B = (cx + r, cy - r).
void KreisBox(tV2 c, float r, tV2& a, tV2& b) {  // c by value: callers pass a or b
  a = {c.x - r, c.y + r};
  b = {c.x + r, c.y - r};
}

// The centre of the circle through three points; false when two coincide or they lie on a line.
bool Umkreis(const tV2& p, const tV2& q, const tV2& r, tV2& c) {
  const float d = 2 * (p.x * (q.y - r.y) + q.x * (r.y - p.y) + r.x * (p.y - q.y));
  if (std::fabs(d) < 1e-9f) return false;
  const float p2 = p.x * p.x + p.y * p.y, q2 = q.x * q.x + q.y * q.y, r2 = r.x * r.x + r.y * r.y;
  c = {(p2 * (q.y - r.y) + q2 * (r.y - p.y) + r2 * (p.y - q.y)) / d,
       (p2 * (r.x - q.x) + q2 * (p.x - r.x) + r2 * (q.x - p.x)) / d};
  return true;
}

// Circles (kinds 1 to 6) and ellipses (7 to 9) of the 2D tools, by the clicks of their kind.
class tkvHilfslinienErwZyklushandler : public tkvHilfslinienErwZyklushandlerInterface {
 public:
  tkvHilfslinienErwZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, uint8_t art,
                                 int32_t klicks)
      : tkvHilfslinienErwZyklushandlerInterface(m, start, schnitt), Art(art), Klicks(klicks) {
    PunktA = PunktB = Mitte = BogenStart = BogenEnde = start;
    AktSchritte(1, klicks);
    AlleMarkierungenEntfernen(false, false, false);
  }
  uint8_t Art;
  int32_t Klicks;
  int32_t Klickzahl = 1;
  tV2 Mitte, BogenStart, BogenEnde;
  bool Umgekehrt = false;

  bool MouseMoveVerarbeiten() override {
    PunktB = derAktuellePunkt;
    if (Art == 6 && Klickzahl == Klicks) {
      const float r = V2Abstand(Mitte, PunktA);
      tV2 d;
      V2Richtung(derAktuellePunkt, PunktA, d);
      PunktB = {PunktA.x + r * d.x, PunktA.y + r * d.y};
    }
    return true;
  }
  void ToggleRichtung() override {
    if (Art == 9 && Klickzahl > Klicks) Umgekehrt = !Umgekehrt;
  }
  void ReturnWurdeGedrueckt(const tV2& p, bool, bool) override {
    PunktB = p;
    const bool letzter = Klickzahl == Klicks;
    tV2 c;
    switch (Art) {
      case 1:
        if (letzter && !V2Gleich(PunktA, PunktB)) {
          V2Mitte(PunktA, PunktB, c);
          KreisBox(c, V2Abstand(PunktA, PunktB) / 2, PunktA, PunktB);
        }
        break;
      case 2:
        if (letzter && !V2Gleich(PunktA, PunktB)) KreisBox(PunktA, V2Abstand(PunktA, PunktB), PunktA, PunktB);
        break;
      case 4:
      case 5:
      case 6:
        if (!letzter) {
          Mitte = PunktB;
          ++Klickzahl;
          break;
        }
        if (Art == 6) {
          BogenStart = Mitte;
          BogenEnde = PunktB;
          KreisBox(PunktA, V2Abstand(PunktA, Mitte), PunktA, PunktB);
        } else if (Umkreis(PunktA, Mitte, PunktB, c)) {
          // The arc runs counter-clockwise from its start through the middle point to its end.
          const bool links = (Mitte.x - PunktA.x) * (PunktB.y - PunktA.y) - (Mitte.y - PunktA.y) * (PunktB.x - PunktA.x) > 0;
          BogenStart = links ? PunktA : PunktB;
          BogenEnde = links ? PunktB : PunktA;
          KreisBox(c, V2Abstand(c, PunktA), PunktA, PunktB);
        }
        break;
      case 7:
      case 9:
        if (Klickzahl == 1) Mitte = PunktB;
        else if (Klickzahl == 2) BogenStart = PunktB;
        else if (Klickzahl == 3) {
          BogenEnde = PunktB;
          PunktB = Mitte;
        }
        ++Klickzahl;
        break;
      default:
        break;
    }
  }
  // The element the current points make; nil when they make none.
  std::unique_ptr<tkvElement2D> Element(tkvEinGeschoss* g) {
    const bool kreis = Art <= 6;
    tElement2DEigenschaften e = Element2DVorgabe(kreis ? tElement2DVorgabe::Kreis : tElement2DVorgabe::Ellipse);
    tV2 a = PunktA, b = PunktB, m;
    switch (Art) {
      case 1:
      case 2:
      case 3:
      case 4: {
        V2Mitte(a, b, m);
        const float r = std::min(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) / 2;
        if (r <= 0) return nullptr;
        e.Werkzeugmarke = Element2DKreis;
        return std::make_unique<t2DEllipse>(g, m, r, r, e);
      }
      case 5:
      case 6:
        if (V2Gleich(a, b)) return nullptr;
        e.Werkzeugmarke = Element2DKreisBogen;
        return std::make_unique<t2DBogen>(g, Element2DKreisBogen, a, b, BogenStart, BogenEnde, e);
      case 7:
      case 8:
        if (Art == 7) a = {2 * a.x - b.x, 2 * a.y - b.y};
        if (a.x == b.x || a.y == b.y) return nullptr;
        V2Mitte(a, b, m);
        e.Werkzeugmarke = Element2DEllipse;
        return std::make_unique<t2DEllipse>(g, Element2DEllipse, m, a, b, e);
      case 9:
        if (Klickzahl <= Klicks || a.x == b.x || a.y == b.y) return nullptr;
        e.Werkzeugmarke = Element2DEllipsenBogen;
        return std::make_unique<t2DBogen>(g, Element2DEllipsenBogen, a, b, Umgekehrt ? BogenEnde : BogenStart,
                                          Umgekehrt ? BogenStart : BogenEnde, e);
      default:
        return nullptr;
    }
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    tkvEinGeschoss* g = derManager ? derManager->AktuellesGeschoss() : nullptr;
    const int rop = SetROP2(dc, R2_NOT);
    HGDIOBJ pinsel = SelectObject(dc, GetStockObject(NULL_BRUSH));
    std::unique_ptr<tkvElement2D> vorschau;
    try {
      if (g && !V2Gleich(PunktA, PunktB)) vorschau = Element(g);
    } catch (...) {
      vorschau.reset();
    }
    const tPlanAbbildung a = derManager->Abbildung();
    tWeltAbbildung w;
    w.sx = a.sx, w.sy = a.sy, w.dx = a.ox, w.dy = a.oy;
    if (vorschau) vorschau->Umriss(dc, w, false);
    else Linie(dc, derManager, PunktA, PunktB);
    SelectObject(dc, pinsel);
    SetROP2(dc, rop);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    GezeichneterZyklushandlerSetzen(nullptr);
    AlleMarkierungenEntfernen(false, false, false);
    tkvEinGeschoss* g = derManager ? derManager->AktuellesGeschoss() : nullptr;
    if (!g) return;
    try {
      if (auto element = Element(g)) Einfuegen(derManager, dasSchnittFenster, std::move(element));
    } catch (...) {
      // an element that cannot be made leaves the plan as it was
    }
  }
};

}  // namespace elemente2dzyklen_intern

int32_t Kreise2DKlicks(int32_t modus) {
  static const int32_t kreis[6] = {1, 1, 1, 2, 2, 2};
  static const int32_t ellipse[3] = {1, 1, 3};
  if (modus == kModusKreis2D) return Eingabearten().Kreis2DArt < 6 ? kreis[Eingabearten().Kreis2DArt] : 0;
  if (modus == kModusEllipse2D) return Eingabearten().Ellipse2DArt < 3 ? ellipse[Eingabearten().Ellipse2DArt] : 0;
  return 0;
}

tkvZyklushandler* Kreise2DZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt) {
  using namespace elemente2dzyklen_intern;
  const int32_t modus = Werkzeugnummer();
  const int32_t klicks = Kreise2DKlicks(modus);
  if (klicks == 0) return nullptr;
  const uint8_t art = modus == kModusKreis2D ? static_cast<uint8_t>(Eingabearten().Kreis2DArt + 1)
                                             : static_cast<uint8_t>(Eingabearten().Ellipse2DArt + 7);
  return HandlerErzeugen([&]() -> tkvZyklushandler* {
    return new tkvHilfslinienErwZyklushandler(m, start, schnitt, art, klicks);
  });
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
        if (Eingabearten().Art[kModusLinie2D] != 2) return nullptr;
        return new tkvLinie2DZyklushandler(m, start, schnitt);
      case kModusRechteck2D:
        if (Eingabearten().Art[kModusRechteck2D] == 1)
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
