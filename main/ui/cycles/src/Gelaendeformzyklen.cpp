// The terrain form assistant's cycles.
#include "Gelaendeformzyklen.h"

#include <cmath>

#include "Planansicht.h"
#include "Polygonzyklen.h"
#include "Vorschau.h"
#include "Werkzeug.h"

namespace gelaendeformzyklen_intern {

constexpr float kMindestabstand = 1.0f;
constexpr int32_t kMagenta = 0xFF00FF, kRot = 0x0000FF;

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
float Skalar(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }


// The form goes in; the terrain heights then need showing (the height points' display).
void Einfuegen(tkvKonstMBManager* m, bool ctrl, const tGelaendeformProps& p) {
  const uint8_t art = AktuelleGelaendeform();
  try {
    if (GelaendeformEinfuegen()) GelaendeformEinfuegen()(m, p.Mitte, art, ctrl, p);
  } catch (...) {
    // a failing form leaves the terrain as it was
  }
}

void UmrissZeichnen(HDC dc, const tPlanAbbildung& a, const tGelaendeformProps& p) {
  tV2 e[4];
  EckenAusProps(p, e);
  WeltpolygonZeichnen(dc, a, e, 4);
}

// Centre of the bounding box of points.
tV2 Boxmitte(const tV2* p, int32_t n) {
  tV2 lo = p[0], hi = p[0];
  for (int32_t i = 1; i < n; ++i) {
    lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y)};
    hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y)};
  }
  return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
}

class tTerrAssRechteckZH : public tRechteckZyklushandler {
 public:
  using tRechteckZyklushandler::tRechteckZyklushandler;
  tSimples2DPolygon* ErzeugePolygon() override { return new tSimples2DPolygon(4, kMagenta, 4); }
  bool PropsHolen(tGelaendeformProps& p) {
    if (!dasPolygon || dasPolygon->Anzahl < 4) return false;
    const float w = Arbeitspunkt().Winkel;
    const tV2 u{std::cos(w), std::sin(w)}, v{-u.y, u.x};
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int32_t i = 0; i < 4; ++i) {
      const tV2& q = dasPolygon->PunkteFeld[i];
      x0 = std::min(x0, Skalar(q, u)), x1 = std::max(x1, Skalar(q, u));
      y0 = std::min(y0, Skalar(q, v)), y1 = std::max(y1, Skalar(q, v));
    }
    p = GelaendeformVorlage(AktuelleGelaendeform());
    p.Breite = x1 - x0;
    p.Laenge = y1 - y0;
    p.VierEcken = false;
    p.Mitte = Boxmitte(dasPolygon->PunkteFeld, 4);
    p.Winkel = std::atan2(u.y, u.x);
    return true;
  }
  void BeendeZyklusIntern(bool, bool ctrl) override {
    tGelaendeformProps p;
    if (PropsHolen(p)) Einfuegen(derManager, ctrl, p);
  }
};

class tTerrAss3Punkt : public tkvZyklushandler {
 public:
  tTerrAss3Punkt(tkvKonstMBManager* m, const tV2& start) : tkvZyklushandler(m, start, nullptr), A(start), B(start), C(start) {
    AktSchritte(1, 1);
  }
  tV2 A, B, C;
  bool BFixiert = false;

  bool MouseMoveVerarbeiten() override {
    if (!BFixiert) B = derAktuellePunkt;
    C = derAktuellePunkt;
    return true;
  }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    ZyklusResteEntfernen();
    const tV2& bezug = BFixiert ? B : A;
    if (V2Abstand(p, bezug) <= kMindestabstand) {
      ZyklusFehlerton();
      return;
    }
    if (BFixiert) {
      C = p;
      derManager->POSTBeendeZyklus(false, shift, ctrl);
      return;
    }
    B = p;
    AktSchritte(2, 2);
    if (shift) derManager->POSTBeendeZyklus(false, shift, ctrl);
    else BFixiert = true;
  }
  void PropsUndEcken(tGelaendeformProps& p, tV2 ecken[4]) const {
    p = GelaendeformVorlage(AktuelleGelaendeform());
    const float l = V2Abstand(A, B);
    tV2 d{B.x - A.x, B.y - A.y};
    V2Normieren(d);
    const tV2 n{-d.y, d.x};
    // Without the width point the template keeps its proportions.
    const float w = BFixiert ? Skalar(C, n) - Skalar(B, n) : (p.Laenge > 0 ? l * p.Breite / p.Laenge : l);
    p.Breite = std::fabs(w);
    p.Laenge = l;
    p.VierEcken = false;
    p.Winkel = std::atan2(n.y, n.x);
    p.Mitte = Mal(Plus(Plus(A, B), Mal(n, w)), 0.5f);
    EckenAusProps(p, ecken);
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!derManager) return;
    const tPlanAbbildung a = derManager->Abbildung();
    tGelaendeformProps p;
    tV2 e[4];
    PropsUndEcken(p, e);
    WeltpolygonZeichnen(dc, a, e, 4);
    const POINT s = PlanNachPixel(a, A);
    const POINT q[5] = {{s.x - 6, s.y - 6}, {s.x + 6, s.y - 6}, {s.x + 6, s.y + 6}, {s.x - 6, s.y + 6}, {s.x - 6, s.y - 6}};
    Polyline(dc, q, 5);
  }
  void BeendeZyklus(const tV2&, bool, bool ctrl) override {
    tGelaendeformProps p;
    tV2 e[4];
    PropsUndEcken(p, e);
    Einfuegen(derManager, ctrl, p);
  }
};

class tTerrAss4Punkt : public tPolygonZyklushandler {
 public:
  using tPolygonZyklushandler::tPolygonZyklushandler;
  tSimples2DPolygon* ErzeugePolygon() override { return new tSimples2DPolygon(20, kRot, 3); }
  bool EscapeHeisstAbbrechen() override { return true; }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    if (!dasPolygon) return;
    for (int32_t i = 0; i < dasPolygon->Anzahl; ++i)
      if (V2Gleich(p, dasPolygon->PunkteFeld[i])) {
        ZyklusFehlerton();
        return;
      }
    ZyklusResteEntfernen();
    dasPolygon->PunktAnhaengen(p);
    if (dasPolygon->Anzahl == 4 && derManager) derManager->POSTBeendeZyklus(false, shift, ctrl);
  }
  void PropsUndEcken(tGelaendeformProps& p, tV2 ecken[4]) const {
    p = GelaendeformVorlage(AktuelleGelaendeform());
    p.VierEcken = dasPolygon && dasPolygon->Anzahl == 4;
    if (p.VierEcken) {
      for (int32_t i = 0; i < 4; ++i) p.Ecken[i] = dasPolygon->PunkteFeld[i];
      p.Mitte = Boxmitte(p.Ecken, 4);
    }
    EckenAusProps(p, ecken);
  }
  void ZyklusAuffrischen(HDC dc, const RECT& r) override {
    tPolygonZyklushandler::ZyklusAuffrischen(dc, r);
    if (!dasPolygon || dasPolygon->Anzahl != 3 || !derManager) return;
    tGelaendeformProps p = GelaendeformVorlage(AktuelleGelaendeform());
    p.VierEcken = true;
    for (int32_t i = 0; i < 3; ++i) p.Ecken[i] = dasPolygon->PunkteFeld[i];
    p.Ecken[3] = derEndpunkt;
    p.Mitte = Boxmitte(p.Ecken, 4);
    UmrissZeichnen(dc, derManager->Abbildung(), p);
  }
  void BeendeZyklusIntern(bool, bool ctrl) override {
    tGelaendeformProps p;
    tV2 e[4];
    PropsUndEcken(p, e);
    Einfuegen(derManager, ctrl, p);
  }
};

}  // namespace gelaendeformzyklen_intern

namespace gfzi = gelaendeformzyklen_intern;

tGelaendeformProps& GelaendeformVorlage(uint8_t art) {
  static tGelaendeformProps vorlagen[kGelaendeformArten];
  return vorlagen[art < kGelaendeformArten ? art : 0];
}

uint8_t& AktuelleGelaendeform() {
  static uint8_t art = 0;
  return art;
}

void EckenAusProps(const tGelaendeformProps& p, tV2 ecken[4]) {
  if (p.VierEcken) {
    for (int32_t i = 0; i < 4; ++i) ecken[i] = p.Ecken[i];
    return;
  }
  const tV2 b{std::cos(p.Winkel) * p.Breite / 2, std::sin(p.Winkel) * p.Breite / 2};
  const tV2 l{-std::sin(p.Winkel) * p.Laenge / 2, std::cos(p.Winkel) * p.Laenge / 2};
  ecken[0] = {p.Mitte.x - b.x - l.x, p.Mitte.y - b.y - l.y};
  ecken[1] = {p.Mitte.x + b.x - l.x, p.Mitte.y + b.y - l.y};
  ecken[2] = {p.Mitte.x + b.x + l.x, p.Mitte.y + b.y + l.y};
  ecken[3] = {p.Mitte.x - b.x + l.x, p.Mitte.y - b.y + l.y};
}

tGelaendeformEinfuegen& GelaendeformEinfuegen() {
  static tGelaendeformEinfuegen einfuegen;
  return einfuegen;
}

tkvZyklushandler* TerrAssZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, uint8_t variante) {
  switch (variante) {
    case 0: return tPolygonZyklushandler::Erzeugen<gfzi::tTerrAssRechteckZH>(m, start, nullptr);
    case 1: return new gfzi::tTerrAss3Punkt(m, start);
    case 2: return tPolygonZyklushandler::Erzeugen<gfzi::tTerrAss4Punkt>(m, start, nullptr);
    default: return nullptr;
  }
}
