#include "PlanteileNumerisch.h"
#include "Zyklusinterfaces.h"

#include <cmath>
#include <memory>
#include <string>

#include "KonstMBManager.h"
#include "NVPlanteile.h"
#include "ResTexte.h"
#include "Selektierbares.h"
#include "Selektion.h"
#include "Statustexte.h"
#include "Vorschau.h"
#include "Weltbetrachter.h"

namespace planteilenumerisch_intern {

constexpr int32_t kTextAnfangspunkt = 19227;
constexpr int32_t kTextEndpunkt = 19228;
constexpr int32_t kTextReferenzpunkt = 19635;
constexpr int32_t kTypHilfslinie = 19;
constexpr double kAchsenToleranz = 1e-13;

tVerschiebeDialog g_verschiebeDialog;
uint8_t g_einrichtung = 1;
int32_t g_umfang = 0;
tRotationsdialog* g_offenerDialog = nullptr;

std::string Text(int32_t id) {
  const char* t = ResText(id);
  return t ? t : "";
}

// The plan parts of the selection, or nil when it has none that can move.
std::unique_ptr<tNVPlanteileInterface> SelektiertePlanteile() {
  tKSelektion* s = KSelektion();
  return std::unique_ptr<tNVPlanteileInterface>(s ? s->NumerischVerschiebbarePlanteile() : nullptr);
}

void FensterInvalidieren(tkvKonstMBManager* m) {
  if (HWND w = m ? static_cast<HWND>(m->hWindow()) : nullptr) InvalidateRect(w, nullptr, TRUE);
}

// The status line: the segment's measures after the first point, the prompt before.
void StreckeZeigen(const std::string& aufforderung, bool gegeben, const tV2& von, const tV2& bis) {
  if (!gegeben) {
    KoordinatenInfoZeigen(aufforderung.c_str(), bis, nullptr);
    return;
  }
  const tV2 d{bis.x - von.x, bis.y - von.y};
  const std::string mass = "  L=" + LaengenText(std::sqrt(d.x * d.x + d.y * d.y));
  KoordinatenInfoZeigen(nullptr, d, mass.c_str());
}

// ---- move ---------------------------------------------------------------------------------------

class tPlanteileNumerischVerschiebenZH : public tPlanteileNumerischVerschiebenZHInterface {
 public:
  explicit tPlanteileNumerischVerschiebenZH(tkvKonstMBManager* m)
      : tPlanteileNumerischVerschiebenZHInterface(m, {0, 0}, nullptr),
        derText1(Text(kTextAnfangspunkt)),
        derText2(Text(kTextEndpunkt)),
        diePlanteile(SelektiertePlanteile()) {}
  ~tPlanteileNumerischVerschiebenZH() override { ZyklushandlerVergessen(this); }

  bool StartGegeben = false;
  tV2 derEndpunkt, derVektor;
  std::string derText1, derText2;
  std::unique_ptr<tNVPlanteileInterface> diePlanteile;
  bool DialogLaeuft = false;

  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    if (StartGegeben) {
      derManager->POSTBeendeZyklus(false, shift, ctrl);
      return;
    }
    if (!diePlanteile) {
      derManager->POSTBeendeZyklus(true, shift, ctrl);
      return;
    }
    derStartpunkt = derEndpunkt = derAktuellePunkt = p;
    StartGegeben = true;
    diePlanteile->StartStop(true);
  }
  bool MouseMoveVerarbeiten() override {
    if (!StartGegeben) return true;
    derEndpunkt = derAktuellePunkt;
    derVektor = {derEndpunkt.x - derStartpunkt.x, derEndpunkt.y - derStartpunkt.y};
    diePlanteile->NeueVerschiebung(derVektor);
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!StartGegeben) return;
    const int rop = SetROP2(dc, R2_NOT);
    try {
      const tPlanAbbildung a = derManager->Abbildung();
      VerschiebepfeilZeichnen(dc, a, derStartpunkt, derEndpunkt);
      diePlanteile->ZyklusAuffrischen(derManager, dc, a);
    } catch (...) {
      // a part that cannot draw itself only misses from the preview
    }
    SetROP2(dc, rop);
  }
  bool xyMausInfo() override {
    StreckeZeigen(StartGegeben ? derText2 : derText1, StartGegeben, derStartpunkt, derAktuellePunkt);
    return true;
  }
  bool ResteEntfernen(bool erzwingen) override {
    if (erzwingen || !DialogLaeuft) return tkvZyklushandler::ResteEntfernen(erzwingen);
    return false;
  }
  void AusDialogVerschieben(const tV2& v) override {
    ZyklusResteEntfernen();
    WMMouseMove({derStartpunkt.x + v.x, derStartpunkt.y + v.y}, true);
    xyMausInfo();
  }
  void BeendeZyklus(const tV2&, bool, bool ctrl) override {
    if (!diePlanteile || !StartGegeben) return;
    tVerschiebeDialogDaten d;
    d.Vektor = derVektor;
    d.Einrichtung = g_einrichtung;
    d.Umfang = g_umfang;
    tKSelektion* s = KSelektion();
    const int32_t n = s ? s->nSelektierte() : 0;
    d.MehrereElemente = n > 1;
    if (n <= 1) d.Einrichtung = 1;
    const VisInfo* v = derManager->Sichtinfo();
    d.MehrereGeschosse = v && v->Geschosse && v->Geschosse->Count > 1;
    AchseSperren(s, d);
    DialogLaeuft = true;
    bool ok = true;
    if (!ctrl && g_verschiebeDialog) {
      d.Live = [this](const tV2& neu) { AusDialogVerschieben(neu); };
      try {
        ok = g_verschiebeDialog(d);
      } catch (...) {
        ok = false;   // a failing dialog counts as Cancel
      }
      if (ok) g_einrichtung = d.Einrichtung, g_umfang = d.Umfang;
    }
    DialogLaeuft = false;
    ResteEntfernen(true);
    GezeichneterZyklushandlerSetzen(nullptr);
    diePlanteile->StartStop(false);
    if (!ok) {
      BrecheZyklusAb();
      return;
    }
    diePlanteile->VerschiebeFINAL(derManager, d.Vektor, d.Einrichtung, d.Umfang);
    diePlanteile.reset();
  }
  void BrecheZyklusAb() override {
    if (diePlanteile) diePlanteile->StartStop(false);
    diePlanteile.reset();
    FensterInvalidieren(derManager);
  }

 private:
  // A single straight guide line may only move across itself.
  static void AchseSperren(tKSelektion* s, tVerschiebeDialogDaten& d) {
    tkvSelektierbares* e = s && s->nSelektierte() == 1 ? s->SelektiertesNr(0) : nullptr;
    tV2 a, b;
    if (!e || e->TypeInfoID() != kTypHilfslinie || !e->HoleLinie(a, b)) return;
    const double rx = static_cast<double>(b.x) - a.x, ry = static_cast<double>(b.y) - a.y;
    if (std::fabs(rx) <= kAchsenToleranz) {
      d.Vektor.y = 0;
      d.NurX = true;
    } else if (std::fabs(ry) <= kAchsenToleranz) {
      d.Vektor.x = 0;
      d.NurY = true;
    }
  }
};

// ---- rotate -------------------------------------------------------------------------------------

class tPlanteileNumerischRotierenZH : public tPlanteileNumerischRotierenZHInterface {
 public:
  tPlanteileNumerischRotierenZH(tkvKonstMBManager* m, bool referenzpunkt)
      : tPlanteileNumerischRotierenZHInterface(m, {0, 0}, nullptr),
        derText(Text(kTextReferenzpunkt)),
        Referenzpunkt(referenzpunkt),
        diePlanteile(SelektiertePlanteile()) {
    tKSelektion* s = KSelektion();
    if (!Referenzpunkt && diePlanteile && s && s->nSelektierte() == 1) {
      s->SelektiertesNr(0)->dasRotationsZentrum(derStartpunkt);
      InitRotation();
    }
  }
  ~tPlanteileNumerischRotierenZH() override {
    DialogFreigeben();
    ZyklushandlerVergessen(this);
  }

  bool ZentrumGegeben = false;
  tV2 derEndpunkt;
  float derWinkel = 0, derAlteWinkel = 0;
  std::string derText;
  bool Referenzpunkt = false;
  std::unique_ptr<tNVPlanteileInterface> diePlanteile;
  bool DialogOffen = true;
  bool WinkelGeaendert = true;
  std::unique_ptr<tRotationsdialog> derDialog;

  void LButtonDown(const tV2& p, bool, bool) override {
    if (!Referenzpunkt || ZentrumGegeben) return;
    derStartpunkt = derEndpunkt = derAktuellePunkt = p;
    InitRotation();
  }
  void InitRotation() {
    derEndpunkt = derStartpunkt;
    ZentrumGegeben = true;
    if (!diePlanteile) return;
    diePlanteile->SetzeRotationspunkt(derStartpunkt);
    diePlanteile->StartStop(true);
    derDialog = std::make_unique<tRotationsdialog>();
    derDialog->Winkel = derWinkel;
    derDialog->DialogEnd = [this](bool ok) { DialogEnd(ok); };
    derDialog->FocusImDialog = [] {};
    derDialog->AusDialogRotieren = [this](float w) { AusDialogRotieren(w); };
    // The dialog sits at the top left of the main window's client area; the plan keeps the keys.
    HWND plan = static_cast<HWND>(derManager->hWindow());
    if (HWND haupt = plan ? GetAncestor(plan, GA_ROOT) : nullptr) ClientToScreen(haupt, &derDialog->Position);
    g_offenerDialog = derDialog.get();
    if (plan) SetFocus(plan);
  }
  void AusDialogRotieren(float winkel) override {
    WinkelGeaendert = true;
    derAlteWinkel = derWinkel;
    ZyklusResteEntfernen();
    derAktuellePunkt = {derStartpunkt.x + std::cos(winkel), derStartpunkt.y + std::sin(winkel)};
    derWinkel = winkel;
    if (diePlanteile) diePlanteile->NeueRotation(winkel);
    ZyklusPaint();
    GezeichneterZyklushandlerSetzen(this);
    xyMausInfo();
  }
  void DialogEnd(bool ok) override {
    if (ok) {
      DialogOffen = false;
      derManager->POSTBeendeZyklus(false, false, false);
    } else if (DialogOffen) {
      derManager->POSTBeendeZyklus(true, false, false);
    }
    FensterInvalidieren(derManager);
  }
  bool MouseMoveVerarbeiten() override { return true; }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!ZentrumGegeben || !diePlanteile) return;
    const int rop = SetROP2(dc, R2_NOT);
    try {
      diePlanteile->ZyklusAuffrischenEX(derManager, dc, !DialogOffen, derManager->Abbildung());
    } catch (...) {
      // a part that cannot draw itself only misses from the preview
    }
    SetROP2(dc, rop);
  }
  bool xyMausInfo() override {
    StreckeZeigen(derText, ZentrumGegeben, derStartpunkt, derAktuellePunkt);
    return true;
  }
  bool ResteEntfernen(bool erzwingen) override {
    if (erzwingen) return tkvZyklushandler::ResteEntfernen(erzwingen);
    return !derDialog;
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    const float winkel = derWinkel;
    const tV2 zentrum = derStartpunkt;
    // Closing the dialog must not end the cycle a second time.
    DialogOffen = true;
    DialogFreigeben();
    DialogOffen = false;
    ResteEntfernen(true);
    GezeichneterZyklushandlerSetzen(nullptr);
    if (!diePlanteile || !ZentrumGegeben) return;
    diePlanteile->StartStop(false);
    diePlanteile->RotiereFINAL(derManager, zentrum, winkel);
    diePlanteile.reset();
  }
  void BrecheZyklusAb() override {
    if (diePlanteile) diePlanteile->StartStop(false);
    diePlanteile.reset();
    DialogFreigeben();
    FensterInvalidieren(derManager);
  }

 private:
  void DialogFreigeben() {
    if (g_offenerDialog == derDialog.get()) g_offenerDialog = nullptr;
    derDialog.reset();
  }
};

}  // namespace planteilenumerisch_intern

namespace pni = planteilenumerisch_intern;

void VerschiebeDialogSetzen(tVerschiebeDialog dialog) { pni::g_verschiebeDialog = std::move(dialog); }
uint8_t& PNVEinrichtungVorgabe() { return pni::g_einrichtung; }
int32_t& PNVUmfangVorgabe() { return pni::g_umfang; }
tRotationsdialog* OffenerRotationsdialog() { return pni::g_offenerDialog; }

void tRotationsdialog::WinkelEingeben(float winkel) {
  Winkel = winkel;
  if (AusDialogRotieren) AusDialogRotieren(winkel);
}
// The cycle may free its dialog while it handles the end: the report runs from a copy.
void tRotationsdialog::OK() {
  if (std::function<void(bool)> ende = DialogEnd) ende(true);
}
void tRotationsdialog::Abbrechen() {
  if (std::function<void(bool)> ende = DialogEnd) ende(false);
}

tPlanteileNumerischVerschiebenZHInterface* tPlanteileNumerischVerschiebenZHInterface::Erzeugen(tkvKonstMBManager* m) {
  return HandlerErzeugen(
      [&]() -> tPlanteileNumerischVerschiebenZHInterface* { return new pni::tPlanteileNumerischVerschiebenZH(m); });
}

tPlanteileNumerischRotierenZHInterface* tPlanteileNumerischRotierenZHInterface::Erzeugen(tkvKonstMBManager* m,
                                                                                       bool referenzpunkt) {
  return HandlerErzeugen([&]() -> tPlanteileNumerischRotierenZHInterface* {
    return new pni::tPlanteileNumerischRotierenZH(m, referenzpunkt);
  });
}
