// The wall cycles against a reference line, the centred wall and the wall chain.
#include <cmath>

#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Vorschau.h"
#include "Werkzeug.h"
#include "WandzyklusIntern.h"

namespace wandzyklusvarianten_intern {

using namespace wandzyklus_vektor;

tV2 Normiert(const tV2& v) {
  const float l = std::sqrt(Punkt(v, v));
  return l > 0 ? Mal(v, 1 / l) : tV2{1, 0};
}

bool Gleich(const tV2& a, const tV2& b) { return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.y - b.y) <= 0.001f; }

bool StrgGehalten() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }


}  // namespace wandzyklusvarianten_intern

namespace wvi = wandzyklusvarianten_intern;
using namespace wandzyklus_vektor;

// ---- reference-line cycles ------------------------------------------------------------------------------

tkvWandSenkrechtZH::tkvWandSenkrechtZH(tkvKonstMBManager* manager, tV2* richtung, float dicke, bool anker,
                                       bool referenzlinie, const tV2& referenzRichtung, const tV2& start,
                                       const tV2& aktuell, float winkel)
    : tkvWandZyklushandler(manager, dicke, aktuell, start) {
  ReferenzEinrichten(richtung, anker, referenzlinie, referenzRichtung, start, winkel);
}

void tkvWandSenkrechtZH::ReferenzEinrichten(tV2* richtung, bool anker, bool referenzlinie,
                                            const tV2& referenzRichtung, const tV2& start, float w) {
  const float c = std::cos(w), s = std::sin(w);
  Richtungsfest = 1;
  derStartpunkt = start;
  WandRichtung = wvi::Normiert({referenzRichtung.x * c - referenzRichtung.y * s,
                                referenzRichtung.x * s + referenzRichtung.y * c});
  Bezugspunkt = Ankerpunkt = derStartpunkt;
  WandEnde = Plus(derStartpunkt, WandRichtung);
  if (referenzlinie) {
    Phase = anker ? 0 : 1;
    AktSchritte(anker ? 1 : 2, 2);
    ZeichenVon = -1e10f;
    ZeichenBis = 1e10f;
  } else {
    Phase = 2;
    ZeichenVon = 0;
    ZeichenBis = 1;
    AktSchritte(3, 3);
  }
  if (richtung) *richtung = w != 0 ? Mal(WandRichtung, -1) : WandRichtung;
}

void tkvWandSenkrechtZH::Verankern(bool) {
  Ankerpunkt = derStartpunkt = derAktuellePunkt;
  WandEnde = Plus(derStartpunkt, WandRichtung);
}

bool tkvWandSenkrechtZH::MouseMoveVerarbeiten() {
  switch (Phase) {
    case 0:
      Verankern(wvi::StrgGehalten());
      return true;
    case 1:
      derStartpunkt = Plus(Ankerpunkt, Mal(WandRichtung, Punkt(Minus(derAktuellePunkt, Ankerpunkt), WandRichtung)));
      WandEnde = Plus(derStartpunkt, WandRichtung);
      return false;
    default:
      WandEnde = Plus(Ankerpunkt, Mal(WandRichtung, Punkt(Minus(derAktuellePunkt, Ankerpunkt), WandRichtung)));
      AchseUndUmriss(derStartpunkt, WandEnde);
      return true;
  }
}

void tkvWandSenkrechtZH::ZyklusAuffrischen(HDC dc, const RECT& clip) {
  if (!derManager) return;
  if (Phase == 2) {
    WandbandZeichnen(dc, derStartpunkt, WandEnde);
    return;
  }
  ReferenzlinieZeichnen(dc, derManager->Abbildung(), clip, Phase == 1, ZeichenVon, ZeichenBis, WandEnde,
                        derStartpunkt);
}

void tkvWandSenkrechtZH::LButtonDown(const tV2& p, bool flag, bool ctrl) {
  ZyklusResteEntfernen();
  if (Phase == 2) {
    if (EndeAusSuche) WandEnde = AchseEnde;
    if (derManager) derManager->POSTBeendeZyklus(false, flag, ctrl);
    return;
  }
  if (Phase == 0) EvtlDialogbox(p, ctrl);
  ++Phase;
  EndeAusSuche = 0;
  if (!flag && Phase == 1) Phase = 2;
  AktSchritte(Phase == 1 ? 2 : 3, Phase == 1 ? 2 : 3);
}

void tkvWandSenkrechtZH::BeendeZyklus(const tV2&, bool, bool) { WandEinfuegen(WandEnde); }

void tkvWandSenkrechtZH::NeuerAbstand() {
  const tV2 p{std::fabs(WandRichtung.y) * derAbstand + derStartpunkt.x,
              std::fabs(WandRichtung.x) * derAbstand + derStartpunkt.y};
  WMMouseMove(p, true);
}

void tkvWandSenkrechtZH::SucheGegenWandrichtung() {
  EndeAusSuche = 1;
  AchseEnde = Minus(derStartpunkt, Mal(WandRichtung, 0.1f));
  tV2 treffer;
  if (NaechsterWandtreffer(Liste(), derStartpunkt, AchseEnde, treffer)) {
    AchseEnde = treffer;
    LButtonDown(treffer, true, true);
    if (derManager) derManager->POSTBeendeZyklus(true, false, false);
  }
  WandEnde = AchseEnde;
}

void tkvWandSenkrechtZH::SucheSchnittpunkt() { SucheGegenWandrichtung(); }

void tkvWandParallelZH::SucheSchnittpunkt() {
  if (wvi::Gleich(wvi::Normiert(Minus(AchseEnde, derStartpunkt)), WandRichtung)) WandRichtung = Mal(WandRichtung, -1);
  SucheGegenWandrichtung();
}

void tkvWandParallelNumZH::Verankern(bool strg) {
  const tV2 n{-WandRichtung.y, WandRichtung.x};
  const float x = Punkt(Minus(derAktuellePunkt, Bezugspunkt), n);
  const float gewollt = strg ? (x >= 0 ? ParallelAbstand : -ParallelAbstand) : x;
  Ankerpunkt = Plus(derAktuellePunkt, Mal(n, gewollt - x));
  derStartpunkt = Ankerpunkt;
  WandEnde = Plus(derStartpunkt, WandRichtung);
}

void tkvWandParallelNumZH::EvtlDialogbox(const tV2& p, bool strg) {
  // The distance dialog belongs to the general dialogs, not built yet: the distance stays as set.
  if (strg) return;
  derAktuellePunkt = p;
  Verankern(true);
  derAktuellePunkt = Ankerpunkt;
}

// ---- the centred wall -------------------------------------------------------------------------------------

kvWandMittigZH::kvWandMittigZH(tkvKonstMBManager* manager, float dicke, const tV2& aktuell)
    : tkvWandSenkrechtZH(manager, nullptr, dicke, false, false, {1, 0}, aktuell, aktuell) {
  ErsterPunkt = ZweiterPunkt = Mittelpunkt = aktuell;
  PunkteGewaehlt = 0;
  AktSchritte(1, 1);
}

bool kvWandMittigZH::MouseMoveVerarbeiten() {
  if (PunkteGewaehlt) return tkvWandSenkrechtZH::MouseMoveVerarbeiten();
  ZweiterPunkt = derAktuellePunkt;
  Verbindungsrichtung = wvi::Normiert(Minus(ZweiterPunkt, ErsterPunkt));
  const float r = Teilungsverhaeltnis;
  Mittelpunkt = Plus(Mal(ErsterPunkt, r), Mal(ZweiterPunkt, 1 - r));
  return true;
}

void kvWandMittigZH::ZyklusAuffrischen(HDC dc, const RECT& clip) {
  if (PunkteGewaehlt) {
    tkvWandSenkrechtZH::ZyklusAuffrischen(dc, clip);
    return;
  }
  if (!derManager) return;
  const tPlanAbbildung a = derManager->Abbildung();
  const int rop = SetROP2(dc, R2_NOT);
  WeltlinieZeichnen(dc, a, ErsterPunkt, ZweiterPunkt);
  KreuzZeichnen(dc, a, Mittelpunkt);
  SetROP2(dc, rop);
}

void kvWandMittigZH::LButtonDown(const tV2& p, bool shift, bool ctrl) {
  if (PunkteGewaehlt) {
    tkvWandSenkrechtZH::LButtonDown(p, shift, ctrl);
    return;
  }
  ZyklusResteEntfernen();
  PunkteGewaehlt = 1;
  derAktuellePunkt = Mittelpunkt;
  AchseUndUmriss(Mittelpunkt, Mittelpunkt);
  ReferenzEinrichten(nullptr, false, !shift, Verbindungsrichtung, Mittelpunkt, derWinkel());
}

void kvWandMittigZH::LButtonDownEX(const tV2& p, bool shift, bool ctrl, int32_t, int32_t) {
  LButtonDown(p, shift, ctrl);
  if (derErgebnisPunkt) *derErgebnisPunkt = Mittelpunkt;
  if (dieErgebnisRichtung) *dieErgebnisRichtung = WandRichtung;
}

void kvWandMittigZH::SucheSchnittpunkt() {
  const tV2 senkrecht{-Verbindungsrichtung.y, Verbindungsrichtung.x};
  if (wvi::Gleich(wvi::Normiert(Minus(AchseEnde, derStartpunkt)), senkrecht)) WandRichtung = Mal(WandRichtung, -1);
  SucheGegenWandrichtung();
}

// ---- the wall chain ---------------------------------------------------------------------------------------

tkvWandBandwurmZH::tkvWandBandwurmZH(tkvKonstMBManager* manager, float dicke, const tV2& aktuell, const tV2& start)
    : tkvWandZyklushandler(manager, dicke, aktuell, start) {
  AusrichtungStart = AusrichtungEnde = WandAusrichtungStart = WandAusrichtungEnde = 1;
  AchseUndUmriss(derStartpunkt, derAktuellePunkt);
  ErsteWand = 1;
}

tkvWandBandwurmZH::~tkvWandBandwurmZH() { BandwurmEntsorgen(); }

tV2 tkvWandBandwurmZH::Anschlusspunkt() const {
  if (ErsteWand || !derBandwurm || derBandwurm->Count() == 0) return derStartpunkt;
  const tBWWand* w = derBandwurm->WandAt(derBandwurm->Count() - 1);
  if (AusrichtungStart == 0) return w->LinksEnde;
  if (AusrichtungStart == 2) return w->RechtsEnde;
  return w->AchsEnde;
}

bool tkvWandBandwurmZH::MouseMoveVerarbeiten() {
  AchseUndUmriss(Anschlusspunkt(), derAktuellePunkt);
  return true;
}

bool tkvWandBandwurmZH::MussNeuzeichnen() { return tkvWandZyklushandler::MussNeuzeichnen(); }

void tkvWandBandwurmZH::ZyklusAuffrischen(HDC dc, const RECT&) {
  if (derManager) WandbandZeichnen(dc, derStartpunkt, derAktuellePunkt);
}

bool tkvWandBandwurmZH::EscapeHeisstAbbrechen() { return !derBandwurm || derBandwurm->Count() <= 1; }

void tkvWandBandwurmZH::LButtonDown(const tV2& p, bool shift, bool ctrl) {
  WandEinfuegen(p);
  if (shift && derManager) derManager->POSTBeendeZyklus(false, shift, ctrl);
}

void tkvWandBandwurmZH::WandEinfuegen(const tV2& p) {
  ZyklusResteEntfernen();
  BandwurmmarkeEntfernen();
  tV2 p1, p2;
  WandachseBerechnen(WandAusrichtungStart, WandAusrichtungEnde, Anschlusspunkt(), p, Dicke, p1, p2);
  bool angenommen = true;
  if (ErsteWand) {
    try {
      derBandwurm = new tBandwurm(p1, Dicke);
    } catch (...) {
      derBandwurm = nullptr;
      return;
    }
    ErsteWand = 0;
  } else if (WandAusrichtungStart != 1 && derBandwurm && derBandwurm->Count() > 0) {
    // The last wall is cut back or extended to where the new wall's axis crosses its axis.
    const int32_t i = derBandwurm->Count() - 1;
    const tBWWand* w = derBandwurm->WandAt(i);
    const tV2 r = Minus(w->AchsEnde, w->AchsAnfang), s = Minus(p2, p1);
    const double det = static_cast<double>(r.x) * s.y - static_cast<double>(r.y) * s.x;
    angenommen = false;
    if (std::fabs(det) > 1e-10) {
      const tV2 q = Minus(p1, w->AchsAnfang);
      const double t = (static_cast<double>(q.x) * s.y - static_cast<double>(q.y) * s.x) / det;
      if (t > 0) {
        const tV2 x = Plus(w->AchsAnfang, Mal(r, static_cast<float>(t)));
        derBandwurm->WandNeueLaenge(i, kSeiteAchse, false, std::sqrt(Punkt(Minus(x, w->AchsAnfang), Minus(x, w->AchsAnfang))));
        angenommen = true;
      }
    }
  }
  if (angenommen && derBandwurm && derBandwurm->NeuerPunkt(p2)) {
    derStartpunkt = p;
    WandAusrichtungStart = WandAusrichtungEnde;
  } else {
    ZyklusFehlerton();
  }
  if (!derBandwurm) return;
  derBandwurm->NeueStrecken();
  BandwurmmarkeSetzen(derManager, derBandwurm);
  WMMouseMove(derAktuellePunkt, true);
}

void tkvWandBandwurmZH::BeendeZyklus(const tV2&, bool, bool) {
  tkvWerkzeug* werkzeug = AktuellesWerkzeug();
  if (derBandwurm && !ErsteWand && werkzeug) {
    BandwurmmarkeEntfernen();
    if (werkzeug->SetzeBandwurm(derBandwurm)) {
      derBandwurm = nullptr;   // the tool holds it now
      return;
    }
  }
  BandwurmEntsorgen();
}

void tkvWandBandwurmZH::BandwurmEntsorgen() {
  if (!derBandwurm) return;
  BandwurmmarkeEntfernen();
  if (derManager) {
    if (HWND w = static_cast<HWND>(derManager->hWindow())) derBandwurm->Invalidieren(w, derManager->Abbildung());
  }
  delete derBandwurm;
  derBandwurm = nullptr;
}
