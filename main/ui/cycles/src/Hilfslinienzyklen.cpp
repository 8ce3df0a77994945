// The guide-line cycles of the free, horizontal and vertical kinds.
#include "Hilfslinienzyklen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Eingabearten.h"
#include "Elemente2D.h"
#include "Geschoss.h"
#include "Hilfslinien.h"
#include "Planansicht.h"
#include "Weltbetrachter.h"

namespace hilfslinienzyklen_intern {

constexpr float kUnendlich = 1e10f;

bool GeradenEingabe() { return Eingabearten().HilfslinieAlsGerade; }

// The line A + t (B - A) over the range, clipped to the view's client area.
void LinieZeichnen(HDC dc, tkvKonstMBManager* m, const tV2& a, const tV2& b, float t0, float t1) {
  const tPlanAbbildung abb = m->Abbildung();
  const RECT r = m->Clientrechteck();
  const POINT pa = PlanNachPixel(abb, a), pb = PlanNachPixel(abb, b);
  const float dx = static_cast<float>(pb.x - pa.x), dy = static_cast<float>(pb.y - pa.y);
  if (dx == 0 && dy == 0) return;
  // Clip in pixels: the range first, then the client rectangle (Liang-Barsky).
  const float ps[4] = {-dx, dx, -dy, dy};
  const float qs[4] = {static_cast<float>(pa.x - r.left), static_cast<float>(r.right - pa.x),
                       static_cast<float>(pa.y - r.top), static_cast<float>(r.bottom - pa.y)};
  for (int i = 0; i < 4; ++i) {
    if (ps[i] == 0) {
      if (qs[i] < 0) return;
      continue;
    }
    const float q = qs[i] / ps[i];
    if (ps[i] < 0) t0 = std::max(t0, q);
    else t1 = std::min(t1, q);
    if (t0 > t1) return;
  }
  MoveToEx(dc, static_cast<int>(std::lround(pa.x + t0 * dx)), static_cast<int>(std::lround(pa.y + t0 * dy)), nullptr);
  LineTo(dc, static_cast<int>(std::lround(pa.x + t1 * dx)), static_cast<int>(std::lround(pa.y + t1 * dy)));
}

class tkvHilfslinienZyklushandler : public tkvHilfslinienZyklushandlerInterface {
 public:
  tkvHilfslinienZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt)
      : tkvHilfslinienZyklushandlerInterface(m, start, schnitt) {
    PunktA = PunktB = start;
    AlleMarkierungenEntfernen(false, false, false);
    BereichSetzen(!GeradenEingabe() || Modus2D());
  }
  float tMin = 0, tMax = 1;

  static bool Modus2D() { return Werkzeugnummer() == kModusLinie2D; }
  void BereichSetzen(bool strecke) {
    tMin = strecke ? 0.0f : -kUnendlich;
    tMax = strecke ? 1.0f : kUnendlich;
  }
  bool MouseMoveVerarbeiten() override {
    PunktB = derAktuellePunkt;
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const int rop = SetROP2(dc, R2_NOT);
    LinieZeichnen(dc, derManager, PunktA, PunktB, tMin, tMax);
    SetROP2(dc, rop);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    GezeichneterZyklushandlerSetzen(nullptr);
    AlleMarkierungenEntfernen(false, false, false);
    tkvEinGeschoss* g = derManager->AktuellesGeschoss();
    // Section windows make their own lines; without them nothing is made there.
    if (!g || dasSchnittFenster || V2Gleich(PunktA, PunktB)) return;
    try {
      if (Modus2D()) {
        auto* linie = new t2DLinie(g, PunktA, PunktB, Element2DVorgabe(tElement2DVorgabe::Linie));
        Element2DEinfuegen(linie, true);
        alleWeltbetrachter().ClipbereichSetzen();
        alleWeltbetrachter().ElementInvalidierenEX(linie, nullptr);
        return;
      }
      if (tkvHilfslinie* l = AlleHilfslinien().NeueHilfsLinie(PunktA, PunktB, true, g, derHilfslinienStift(),
                                                              !GeradenEingabe())) {
        alleWeltbetrachter().Elementeingefuegt(l, nullptr);
        alleWeltbetrachter().wbNeuRendern(nullptr, true);
      }
    } catch (...) {
      // a line that cannot be made leaves the plan as it was
    }
  }
};

// Free: through the start and the second click.
class tkvHLFreiZyklushandler : public tkvHilfslinienZyklushandler {
 public:
  tkvHLFreiZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt)
      : tkvHilfslinienZyklushandler(m, start, schnitt) {
    AktSchritte(1, 1);
  }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    PunktB = p;
    derManager->POSTBeendeZyklus(false, shift, ctrl);
  }
};

// The lines with a fixed direction: they run through the anchor along the direction.
class tkvHLRichtungsZyklushandler : public tkvHilfslinienZyklushandler {
 public:
  using tkvHilfslinienZyklushandler::tkvHilfslinienZyklushandler;
  tV2 derAnker, dieRichtung;
  // The foot of a point on the line.
  tV2 Fuss(const tV2& p) const {
    const float t = (p.x - derAnker.x) * dieRichtung.x + (p.y - derAnker.y) * dieRichtung.y;
    return {derAnker.x + t * dieRichtung.x, derAnker.y + t * dieRichtung.y};
  }
};

// Along an axis of the working point's system: state 1 slides the line with the mouse, state 2
// lets the second point follow the mouse along the line.
class tkvHLVertikalZyklushandler : public tkvHLRichtungsZyklushandler {
 public:
  tkvHLVertikalZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, bool erweitert,
                             bool horizontal)
      : tkvHLRichtungsZyklushandler(m, start, schnitt) {
    const float w = Arbeitspunkt().Winkel;
    dieRichtung = horizontal ? tV2{std::cos(w), std::sin(w)} : tV2{-std::sin(w), std::cos(w)};
    derAnker = start;
    Zustand = erweitert ? 1 : 2;
    BereichSetzen(!erweitert);
    PunktB = {PunktA.x + dieRichtung.x, PunktA.y + dieRichtung.y};
  }
  uint8_t Zustand = 2;

  bool MouseMoveVerarbeiten() override {
    if (Zustand == 1) {
      // The line keeps its direction and passes the mouse.
      derAnker = derAktuellePunkt;
      PunktA = derAktuellePunkt;
      PunktB = {PunktA.x + dieRichtung.x, PunktA.y + dieRichtung.y};
      return true;
    }
    PunktB = Fuss(derAktuellePunkt);
    return true;
  }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    if (Zustand == 2) {
      PunktB = Fuss(p);
      derManager->POSTBeendeZyklus(false, shift, ctrl);
      return;
    }
    ZyklusResteEntfernen();
    derAnker = PunktA = p;
    BereichSetzen(true);
    Zustand = 2;
    AktSchritte(1, 1);
  }
};

// Perpendicular, angled and parallel to a picked line: state 0 slides the line with the mouse
// (endless lines), state 1 slides it along its own normal from the anchor, state 2 lets the
// second point follow the mouse along the line.
class tkvHLSenkrechtZyklushandler : public tkvHLRichtungsZyklushandler {
 public:
  tkvHLSenkrechtZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, const tV2& richtung,
                              bool erweitert, float winkel)
      : tkvHLRichtungsZyklushandler(m, start, schnitt) {
    tV2 d = richtung;
    V2Normieren(d);
    V2Drehe(d, winkel);
    dieRichtung = d;
    derAnker = start;
    PunktB = {PunktA.x + d.x, PunktA.y + d.y};
    Zustand = erweitert ? 0 : 2;
    BereichSetzen(!erweitert);
    AktSchritte(erweitert ? 1 : 3, erweitert ? 2 : 3);
  }
  uint8_t Zustand = 2;

  bool MouseMoveVerarbeiten() override {
    if (Zustand == 0) derAnker = PunktA = derAktuellePunkt;
    if (Zustand <= 1) {
      PunktA = Fuss(derAktuellePunkt);
      PunktB = {PunktA.x + dieRichtung.x, PunktA.y + dieRichtung.y};
      return Zustand == 0;
    }
    PunktB = Fuss(derAktuellePunkt);
    return true;
  }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    const bool gerade = GeradenEingabe() && !Modus2D();
    if (Zustand == 2 || (Zustand == 0 && gerade)) {
      if (Zustand == 2) PunktB = Fuss(p);
      derManager->POSTBeendeZyklus(false, shift, ctrl);
      return;
    }
    ZyklusResteEntfernen();
    Zustand = shift ? static_cast<uint8_t>(Zustand + 1) : 2;
    if (Zustand == 2) {
      derAnker = PunktA = Fuss(p);
      BereichSetzen(true);
    }
    AktSchritte(Zustand + 1, Zustand + 1);
  }
};

float gWinkel = 0.7853982f;

}  // namespace hilfslinienzyklen_intern

float& HilfslinienWinkel() { return hilfslinienzyklen_intern::gWinkel; }

bool LinieAnPunkt(tkvKonstMBManager* m, const tV2& p, tV2& a, tV2& b) {
  const float toleranz = 10 * m->InverserMassstab();
  tkvEinGeschoss* g = m->AktuellesGeschoss();
  tkvAlleHilfslinien& hl = AlleHilfslinien();
  for (int32_t i = 0; i < hl.Count; ++i)
    if (tkvHilfslinie* l = hl.Linie(i); l && l->dasGeschoss() == g && l->istInnerhalb2(nullptr, p, toleranz))
      return l->HoleLinie(a, b);
  if (!g || !Elemente2DVorhanden(g)) return false;
  tElement2DSammlung& s = Elemente2DVon(g);
  for (int32_t i = 0; i < s.Count; ++i) {
    tkvElement2D* e = s.ElementNr(i);
    if (!e || !e->HoleLinie(a, b)) continue;
    const tV2 d{b.x - a.x, b.y - a.y};
    const float l2 = d.x * d.x + d.y * d.y;
    const float t = l2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0f, 1.0f) : 0.0f;
    if (V2Abstand(p, {a.x + t * d.x, a.y + t * d.y}) <= toleranz) return true;
  }
  return false;
}

tkvHilfslinienZyklushandlerInterface* HilfslinienZyklusErzeugen(tkvKonstMBManager* m, const tV2& start,
                                                                const tV2& richtung, bool gueltig, bool erweitert,
                                                                bool& ende, bool& abbruch, TBPObject* schnitt) {
  using namespace hilfslinienzyklen_intern;
  ende = abbruch = false;
  const int32_t modus = Werkzeugnummer();
  if (modus != OV_INPUTMODE_Hilfslinie && modus != kModusLinie2D) return nullptr;
  const uint8_t art = Eingabearten().Art[modus];
  return HandlerErzeugen([&]() -> tkvHilfslinienZyklushandlerInterface* {
    switch (art) {
      case 0:
      case 1: {
        auto* h = new tkvHLVertikalZyklushandler(m, start, schnitt, erweitert, art == 1);
        // An endless guide line along an axis is complete with its first click.
        ende = modus != kModusLinie2D && GeradenEingabe() && !erweitert;
        return h;
      }
      case 2: return new tkvHLFreiZyklushandler(m, start, schnitt);
      case 3:
      case 4:
      case 5: {
        // The parallel line always slides first.
        const bool erw = erweitert || art == 5;
        const float winkel = art == 3 ? 1.5707964f : art == 4 ? gWinkel : 0.0f;
        abbruch = !gueltig;
        ende = !gueltig || (modus != kModusLinie2D && !erw && GeradenEingabe());
        return new tkvHLSenkrechtZyklushandler(m, start, schnitt, richtung, erw, winkel);
      }
      default: return nullptr;
    }
  });
}
