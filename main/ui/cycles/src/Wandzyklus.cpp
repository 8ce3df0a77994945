// The plain wall cycle: the rubber band of the wall that would be built, and the wall built into
// the storey with its undo step when the cycle ends (or at every click with several walls).
#include <cmath>

#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Urmauer.h"
#include "VirtuelleWaende.h"
#include "Vorschau.h"
#include "Wandsaetze.h"
#include "WandzyklusIntern.h"

uint8_t WandAusrichtungStart = 1;
uint8_t WandAusrichtungEnde = 1;
float WinkelZurReferenzlinie = 0.7853982f;
float Teilungsverhaeltnis = 0.5f;
float ParallelAbstand = 1.0f;
bool OffeneRaeumeNichtFragen = false;
bool OffeneRaeumeDeckeAus = true;

namespace wandzyklus_intern {

using namespace wandzyklus_vektor;

constexpr int32_t kWandNichtVerlegbar = 1089;
constexpr int32_t kWandGeaendert = 0x10000;

// A face of a wall: the segment between two outline corners.
bool StreckenTreffer(const tV2& von, const tV2& r, const tV2& a, const tV2& b, tV2& treffer) {
  const tV2 s = Minus(b, a);
  const double det = static_cast<double>(r.x) * s.y - static_cast<double>(r.y) * s.x;
  if (std::fabs(det) < 1e-12) return false;
  const tV2 w = Minus(a, von);
  const double t = (static_cast<double>(w.x) * s.y - static_cast<double>(w.y) * s.x) / det;
  const double u = (static_cast<double>(w.x) * r.y - static_cast<double>(w.y) * r.x) / det;
  if (u < 0 || u > 1) return false;
  treffer = {static_cast<float>(von.x + t * r.x), static_cast<float>(von.y + t * r.y)};
  return true;
}

}  // namespace wandzyklus_intern

namespace wzi = wandzyklus_intern;
using namespace wandzyklus_vektor;

// ---- settings -------------------------------------------------------------------------------------

void ToggleErstesWandende() { WandAusrichtungStart = static_cast<uint8_t>((WandAusrichtungStart + 1) % 3); }
void ToggleZweitesWandende() { WandAusrichtungEnde = static_cast<uint8_t>((WandAusrichtungEnde + 1) % 3); }
void ToggleBeideWandenden() {
  ToggleErstesWandende();
  ToggleZweitesWandende();
  WandAusrichtungStart = WandAusrichtungEnde;
}

// ---- geometry -------------------------------------------------------------------------------------

bool WandachseBerechnen(uint8_t a, uint8_t b, const tV2& start, const tV2& ende, float dicke, tV2& achseStart,
                        tV2& achseEnde) {
  const double hS = (static_cast<double>(a) - 1) * dicke / 2, hE = (static_cast<double>(b) - 1) * dicke / 2;
  const double dx = static_cast<double>(ende.x) - start.x, dy = static_cast<double>(ende.y) - start.y;
  const double l2 = dx * dx + dy * dy;
  double nx = 1, ny = 0;
  bool ok = true;
  if (a == b) {
    const double l = std::sqrt(l2);
    if (l > 1e-15) nx = -dy / l, ny = dx / l;
  } else {
    const double h = hS - hE, v = l2 - h * h;
    if (v <= 1e-10) {
      nx = 0, ny = 1;
      ok = false;
    } else {
      // Both clicked points on the faces asked for: (E + n hE) - (S + n hS) is perpendicular to n.
      const double w = std::sqrt(v);
      nx = (h * dx - w * dy) / l2;
      ny = (h * dy + w * dx) / l2;
    }
  }
  achseStart = {static_cast<float>(start.x + nx * hS), static_cast<float>(start.y + ny * hS)};
  achseEnde = {static_cast<float>(ende.x + nx * hE), static_cast<float>(ende.y + ny * hE)};
  return ok;
}

// ---- walls into the model ---------------------------------------------------------------------------

tkvUrmauer* NeueMauer(tkvMauerliste* liste, const tV2& achseStart, const tV2& achseEnde, float dicke) {
  if (!liste) return nullptr;
  tMauerProps props = Mauertyp(1);
  props.Dicke = dicke;
  auto* m = new tkvUrmauer(achseStart, achseEnde, props, liste->dasGeschoss, 0, liste);
  if (!m->istGueltig()) {
    delete m;
    return nullptr;
  }
  return m;
}

void WandNichtVerlegbarMelden() { WarnungAusResource(wzi::kWandNichtVerlegbar); }

tkvUrmauer* WandMitUndoEinfuegen(tkvMauerliste* liste, const tV2& achseStart, const tV2& achseEnde, float dicke) {
  tkvUrmauer* m = NeueMauer(liste, achseStart, achseEnde, dicke);
  if (!m) return nullptr;
  ZyklusResteEntfernen();
  if (!liste->AddOneWallMitUNDO(m)) {
    liste->MauerLoeschen(m, false);
    WandNichtVerlegbarMelden();
    return nullptr;
  }
  ErzeugteRaeumeMelden(liste);
  GeschossOderGebaeudeGeaendert(liste->dasGeschoss, nullptr, 1);
  m->EventAusloesen(wzi::kWandGeaendert, false);
  return m;
}

void ErzeugteRaeumeMelden(tkvMauerliste* liste) {
  if (!liste || !liste->dieNeuErzeugtenPersRaeume) return;
  // The list only points at rooms the storey owns; the report is over with this operation.
  delete liste->dieNeuErzeugtenPersRaeume;
  liste->dieNeuErzeugtenPersRaeume = nullptr;
}

bool NaechsterWandtreffer(tkvMauerliste* liste, const tV2& von, const tV2& durch, tV2& treffer) {
  if (!liste) return false;
  tV2 r = Minus(durch, von);
  const float l = std::sqrt(Punkt(r, r));
  if (l <= 0) return false;
  r = Mal(r, 1 / l);
  bool gefunden = false;
  float besterAbstand = 1000;
  for (int32_t i = 0; i < liste->Count; ++i) {
    const tkvUrmauer* m = liste->Mauer(i);
    if (!m) continue;
    tV2 ecken[4];
    MauerEckenBerechnen(m->derAnfangspunkt, m->derEndpunkt, m->DieDicke(), ecken);
    const tV2 seiten[2][2] = {{ecken[0], ecken[1]}, {ecken[3], ecken[2]}};
    for (const auto& seite : seiten) {
      tV2 t;
      if (!wzi::StreckenTreffer(durch, r, seite[0], seite[1], t)) continue;
      tV2 zu = Minus(t, durch);
      const float a = std::sqrt(Punkt(zu, zu));
      if (a <= 0 || a >= besterAbstand) continue;
      zu = Mal(zu, 1 / a);
      // Only hits ahead count: the direction to the hit is the ray's.
      if (std::fabs(zu.x - r.x) > 0.001f || std::fabs(zu.y - r.y) > 0.001f) continue;
      besterAbstand = a;
      treffer = t;
      gefunden = true;
    }
  }
  return gefunden;
}

// ---- the plain cycle ------------------------------------------------------------------------------------

tkvWandZyklushandler::tkvWandZyklushandler(tkvKonstMBManager* manager, float dicke, const tV2& aktuell,
                                           const tV2& start)
    : tkvWandZyklushandlerInterface(manager, start, nullptr) {
  AusrichtungStart = WandAusrichtungStart;
  AusrichtungEnde = WandAusrichtungEnde;
  derAktuellePunkt = aktuell;
  Dicke = dicke;
  AchseUndUmriss(derStartpunkt, derAktuellePunkt);
  if (!SchritteGemeldet) AktSchritte(1, 1);
  SchritteGemeldet = 1;
}

tkvMauerliste* tkvWandZyklushandler::Liste() const { return derManager ? derManager->AktuelleMauerliste() : nullptr; }

void tkvWandZyklushandler::AchseUndUmriss(const tV2& von, const tV2& bis) {
  WandachseBerechnen(WandAusrichtungStart, WandAusrichtungEnde, von, bis, Dicke, AchseStart, AchseEnde);
  MauerEckenBerechnen(AchseStart, AchseEnde, Dicke, Umriss);
}

bool tkvWandZyklushandler::MouseMoveVerarbeiten() {
  AchseUndUmriss(derStartpunkt, derAktuellePunkt);
  return true;
}

bool tkvWandZyklushandler::MussNeuzeichnen() {
  const bool anders = WandAusrichtungStart != AusrichtungStart || WandAusrichtungEnde != AusrichtungEnde;
  AusrichtungStart = WandAusrichtungStart;
  AusrichtungEnde = WandAusrichtungEnde;
  return anders;
}

void tkvWandZyklushandler::WandbandZeichnen(HDC dc, const tV2& kreuzA, const tV2& kreuzB) {
  const tPlanAbbildung a = derManager->Abbildung();
  const int rop = SetROP2(dc, R2_NOT);
  WeltpolygonZeichnen(dc, a, Umriss, 4);
  SetROP2(dc, R2_NOTXORPEN);
  HPEN rot = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  HGDIOBJ alt = SelectObject(dc, rot);
  KreuzZeichnen(dc, a, kreuzA);
  KreuzZeichnen(dc, a, kreuzB);
  SelectObject(dc, alt);
  DeleteObject(rot);
  SetROP2(dc, rop);
}

void tkvWandZyklushandler::ZyklusAuffrischen(HDC dc, const RECT&) {
  if (!derManager) return;
  if (AktuellerKonstruktionsmodus() == OV_INPUTMODE_VirtuelleWand) {
    const int rop = SetROP2(dc, R2_NOT);
    WeltlinieZeichnen(dc, derManager->Abbildung(), AchseStart, AchseEnde);
    SetROP2(dc, rop);
    return;
  }
  WandbandZeichnen(dc, derStartpunkt, derAktuellePunkt);
}

void tkvWandZyklushandler::LButtonDown(const tV2& p, bool shift, bool ctrl) {
  if (!shift && AktuelleEingabeart() != 0) {
    if (derManager) derManager->POSTBeendeZyklus(false, shift, ctrl);
    return;
  }
  WandEinfuegen(p);
  derStartpunkt = p;
  AktSchritte(1, 1);
}

void tkvWandZyklushandler::BeendeZyklus(const tV2& p, bool, bool) { WandEinfuegen(p); }

void tkvWandZyklushandler::NeueWanddicke(float dicke) {
  Dicke = dicke;
  WMMouseMove(derAktuellePunkt, true);
}

void tkvWandZyklushandler::WandEinfuegen(const tV2& ende) {
  const int32_t modus = AktuellerKonstruktionsmodus();
  if (modus == OV_INPUTMODE_Unterzug || modus == OV_INPUTMODE_Ueberzug) {
    UnterUeberzugEinfuegen(ende);
    return;
  }
  if (modus == OV_INPUTMODE_VirtuelleWand) {
    VirtuelleWandEinfuegen(ende);
    return;
  }
  tV2 a, e;
  WandachseBerechnen(WandAusrichtungStart, WandAusrichtungEnde, derStartpunkt, ende, Dicke, a, e);
  WandMitUndoEinfuegen(Liste(), a, e, Dicke);
  ZyklushandlerVergessen(this);
}

void tkvWandZyklushandler::UnterUeberzugEinfuegen(const tV2& ende) {
  // Beams belong to the element kinds that are not in the plan yet: none is built.
  ZyklusResteEntfernen();
  WandachseBerechnen(WandAusrichtungStart, WandAusrichtungEnde, derStartpunkt, ende, Dicke, AchseStart, AchseEnde);
}

void tkvWandZyklushandler::VirtuelleWandEinfuegen(const tV2& ende) {
  ZyklusResteEntfernen();
  WandachseBerechnen(WandAusrichtungStart, WandAusrichtungEnde, derStartpunkt, ende, Dicke, AchseStart, AchseEnde);
  tkvMauerliste* liste = Liste();
  if (!liste || !liste->dieVirtuellenWaende) return;
  if (tVirtuelleWandImpl* w = liste->dieVirtuellenWaende->VirtuelleWandErzeugen(AchseStart, AchseEnde, true, VWandProps{})) {
    w->EventAusloesen(wzi::kWandGeaendert, false);
    GeschossOderGebaeudeGeaendert(liste->dasGeschoss, nullptr, 1);
  }
  ErzeugteRaeumeMelden(liste);
}

void tkvWandZyklushandler::SucheSchnittpunkt() {
  tV2 treffer;
  if (!NaechsterWandtreffer(Liste(), derStartpunkt, derAktuellePunkt, treffer)) return;
  AchseEnde = treffer;
  LButtonDown(treffer, true, false);
  if (derManager) derManager->POSTBeendeZyklus(true, false, false);
}

// ---- the class by the wall input kind ---------------------------------------------------------------------

tkvWandZyklushandlerInterface* WandZyklusErzeugen(tkvKonstMBManager* manager, const tV2& aktuell, const tV2& start,
                                                  tV2* richtung, float dicke, bool flag, bool referenzlinie,
                                                  const tV2& referenzRichtung) {
  (void)flag;
  return HandlerErzeugen([&]() -> tkvWandZyklushandlerInterface* {
    switch (AktuelleEingabeart()) {
      case 0:
      case 1:
        return new tkvWandZyklushandler(manager, dicke, aktuell, start);
      case 2:
        return new tkvWandSenkrechtZH(manager, richtung, dicke, true, referenzlinie, referenzRichtung, start, aktuell);
      case 3:
        return new tkvWandWinkligZH(manager, richtung, dicke, true, referenzlinie, referenzRichtung, start, aktuell,
                                    WinkelZurReferenzlinie);
      case 4:
        return new tkvWandParallelZH(manager, richtung, dicke, true, referenzlinie, referenzRichtung, start, aktuell, 0);
      case 5:
        return new kvWandMittigZH(manager, dicke, aktuell);
      case 6:
        return new tkvWandParallelNumZH(manager, richtung, dicke, true, true, referenzRichtung, start, aktuell, 0);
      case 7:
        return new tkvWandBandwurmZH(manager, dicke, aktuell, start);
      default:
        return nullptr;
    }
  });
}
