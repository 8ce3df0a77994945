// The opening-direction cycles and the leaf picture they draw.
#include "Oeffnungsrichtung.h"

#include <cmath>
#include <stdexcept>

#include "Urmauer.h"
#include "Vorschau.h"
#include "Wandbearbeitung.h"

namespace oeffnungsrichtung_intern {

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }

// A leaf from hinge h to its end e, swinging from p round h to q.
tFluegelsymbol Symbol(const tV2& h, const tV2& e, const tV2& p, const tV2& q, bool hervor) {
  tFluegelsymbol s;
  s.Angel = h;
  s.Ende = e;
  s.Hervorgehoben = hervor;
  s.Bogen[0] = p;
  const tV2 hp = Minus(p, h), hq = Minus(q, h);
  for (int k = 1; k <= 20; ++k) {
    const float w = static_cast<float>(k) * 3.14159265f / 40.0f;
    s.Bogen[k] = Plus(h, Plus(Mal(hp, std::cos(w)), Mal(hq, std::sin(w))));
  }
  return s;
}

void SymbolZeichnen(HDC dc, const tPlanAbbildung& a, const tFluegelsymbol& s) {
  WeltlinieZeichnen(dc, a, s.Angel, s.Ende);
  POINT p[21];
  for (int k = 0; k < 21; ++k) p[k] = PlanNachPixel(a, s.Bogen[k]);
  Polyline(dc, p, 21);
}

}  // namespace oeffnungsrichtung_intern

namespace ori = oeffnungsrichtung_intern;

int32_t OeffnungsQuadrant(const tV2& mitte, const tV2& achse, const tV2& normale, const tV2& p) {
  const tV2 v = ori::Minus(p, mitte);
  return (V2Skalarprodukt(v, achse) > 0 ? 1 : 0) + (V2Skalarprodukt(v, normale) > 0 ? 2 : 0);
}

tOeffnungsbild OeffnungsbildBerechnen(const tV2& c, const tV2& u, float t, float w, bool zweiFluegel, bool anschlagWahl,
                                      int32_t code) {
  using namespace ori;
  const tV2 n{u.y, -u.x};   // the axis turned clockwise
  const float l = zweiFluegel || !anschlagWahl ? w / 2 : w;
  tOeffnungsbild b;
  const tV2 A = Minus(Minus(c, Mal(u, w / 2)), Mal(n, t / 2));
  const tV2 B = Plus(Minus(c, Mal(u, w / 2)), Mal(n, t / 2));
  const tV2 C = Plus(Plus(c, Mal(u, w / 2)), Mal(n, t / 2));
  const tV2 D = Minus(Plus(c, Mal(u, w / 2)), Mal(n, t / 2));
  const tV2 A1 = Minus(A, Mal(n, l)), B1 = Plus(B, Mal(n, l)), C1 = Plus(C, Mal(n, l)), D1 = Minus(D, Mal(n, l));
  b.Umriss[0] = A, b.Umriss[1] = B, b.Umriss[2] = C, b.Umriss[3] = D;
  b.Fluegelenden[0] = A1, b.Fluegelenden[1] = B1, b.Fluegelenden[2] = C1, b.Fluegelenden[3] = D1;
  if (!zweiFluegel && anschlagWahl) {
    b.mitMittellinie = true;
    b.Mittellinie[0] = Plus(c, Mal(n, t));
    b.Mittellinie[1] = Minus(c, Mal(n, t));
    b.Symbole[0] = Symbol(B, B1, B1, C, code == 0);
    b.Symbole[1] = Symbol(C, C1, B, C1, code == 1);
    b.Symbole[2] = Symbol(D, D1, D1, A, code == 3);
    b.Symbole[3] = Symbol(A, A1, D, A1, code == 2);
  } else {
    // Code -1 divided by 2 rounds towards zero: the face of bit 1 clear.
    const bool vorn = (code / 2) % 2 == 0;
    const tV2 F = Plus(c, Mal(n, t / 2)), G = Minus(c, Mal(n, t / 2));
    b.Symbole[0] = Symbol(B, B1, B1, F, vorn);
    b.Symbole[1] = Symbol(C, C1, F, C1, vorn);
    b.Symbole[2] = Symbol(D, D1, D1, G, !vorn);
    b.Symbole[3] = Symbol(A, A1, G, A1, !vorn);
  }
  return b;
}

void OeffnungsbildZeichnen(HDC dc, const tPlanAbbildung& a, const tOeffnungsbild& b) {
  WeltpolygonZeichnen(dc, a, b.Umriss, 4);
  if (b.mitMittellinie) WeltlinieZeichnen(dc, a, b.Mittellinie[0], b.Mittellinie[1]);
  for (const tFluegelsymbol& s : b.Symbole) {
    if (!s.Hervorgehoben) {
      ori::SymbolZeichnen(dc, a, s);
      continue;
    }
    HPEN stift = BearbeitenStift(a);
    HGDIOBJ alt = SelectObject(dc, stift);
    const int rop = SetROP2(dc, R2_NOTXORPEN);
    ori::SymbolZeichnen(dc, a, s);
    SetROP2(dc, rop);
    SelectObject(dc, alt);
    DeleteObject(stift);
  }
}

tV2 Wandachse(const tkvUrmauer& mauer) {
  tV2 d = ori::Minus(mauer.derEndpunkt, mauer.derAnfangspunkt);
  V2Normieren(d);
  return d;
}

// ---- the cycles -------------------------------------------------------------------------------------------

tOeffnungsrichtungZH::tOeffnungsrichtungZH(tOeffnungsrichtungsWerkzeug* werkzeug, const tV2& position,
                                           const tV2& achse, tkvUrmauer* mauer, tkvKonstMBManager* manager,
                                           bool anschlagWahl)
    : tkvZyklushandler(manager, position, nullptr),
      dasWerkzeug(werkzeug),
      dieMauer(mauer),
      dieMitte(position),
      dieAchse(achse),
      dieNormale{-achse.y, achse.x},
      Anschlagwahl(anschlagWahl) {
  if (!werkzeug || !mauer) throw std::invalid_argument("Oeffnungsrichtung ohne Werkzeug oder Wand");
}

bool tOeffnungsrichtungZH::MouseMoveVerarbeiten() {
  derCode = regCodeAusP(derAktuellePunkt);
  return true;
}

void tOeffnungsrichtungZH::ZyklusAuffrischen(HDC dc, const RECT&) {
  if (derManager) dasWerkzeug->OeffnungAuffrischen(dc, derManager->Abbildung(), Anschlagwahl, derCode);
}

void tOeffnungsrichtungZH::BeendeZyklus(const tV2& p, bool shift, bool ctrl) {
  dasWerkzeug->OeffnungBestimmt(derManager, derCode);
  tkvZyklushandler::BeendeZyklus(p, shift, ctrl);
}

tFTWLOeffnungZH::tFTWLOeffnungZH(tOeffnungsrichtungsWerkzeug* werkzeug, bool mitVerschieben, bool anschlagWahl,
                                 const tV2& position, tkvUrmauer* mauer, const tV2* kettenachse,
                                 tkvKonstMBManager* manager)
    : tOeffnungsrichtungZH(werkzeug, position, kettenachse ? *kettenachse : (mauer ? Wandachse(*mauer) : tV2{1, 0}),
                           mauer, manager, anschlagWahl) {
  if (mitVerschieben) werkzeug->ElementpositionSetzen(position);
  WMMouseMove(position, true);
}

tkv_AnschlagAendernZH::tkv_AnschlagAendernZH(tOeffnungsrichtungsWerkzeug* werkzeug, const tV2& position,
                                             tkvUrmauer* mauer, tkvKonstMBManager* manager, bool anschlagWahl)
    : tOeffnungsrichtungZH(werkzeug, position, mauer ? Wandachse(*mauer) : tV2{1, 0}, mauer, manager, anschlagWahl) {}

void OeffnungsrichtungAbbrechen(tOeffnungsrichtungsWerkzeug* werkzeug, tkvKonstMBManager* manager) {
  if (!manager || !manager->inEinemZyklus()) return;
  auto* h = dynamic_cast<tOeffnungsrichtungZH*>(manager->derZyklushandler);
  if (h && h->dasWerkzeug == werkzeug) manager->BeendeZyklus(true, false, false);
}
