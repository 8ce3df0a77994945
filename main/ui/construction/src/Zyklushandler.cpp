#include "Zyklushandler.h"

#include <cmath>

#include "Bandwurm.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Projekt.h"
#include "Werkzeug.h"

namespace zyklushandler_intern {

tkvZyklushandler* g_gezeichnet = nullptr;
tMarkenzeichner* g_verschieber = nullptr;
tMBManager* g_fangManager = nullptr;
bool g_fangGezeigt = false;
tkvKonstMBManager* g_bandwurmManager = nullptr;
tBandwurm* g_bandwurm = nullptr;
bool g_gesperrt = false;

// Runs the drawing with a context: the given one, or one of the window, released afterwards.
template <class F> void MitDC(HWND fenster, HDC dc, F&& malen) {
  if (dc) {
    malen(dc);
    return;
  }
  if (!fenster) return;
  HDC eigener = GetDC(fenster);
  if (!eigener) return;
  malen(eigener);
  ReleaseDC(fenster, eigener);
}

tkvKonstMBManager* KonstManager(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

void FangmarkenMalen(HDC dc) {
  tkvKonstMBManager* m = KonstManager(g_fangManager);
  teinPaarFangpunkte* s = EinPaarFangpunkte();
  if (!m || !s) return;
  MitDC(static_cast<HWND>(m->hWindow()), dc, [&](HDC d) { s->FangmarkenZeichnen(d, m->Abbildung()); });
}

void BandwurmMalen(HDC dc) {
  if (!g_bandwurmManager || !g_bandwurm) return;
  MitDC(static_cast<HWND>(g_bandwurmManager->hWindow()), dc, [&](HDC d) {
    const int rop = SetROP2(d, R2_NOT);
    g_bandwurm->MaleTempInDC(d, g_bandwurmManager->Abbildung());
    SetROP2(d, rop);
  });
}

}  // namespace zyklushandler_intern

namespace zhi = zyklushandler_intern;

// ---- the handler base -----------------------------------------------------------------------------

tkvZyklushandler::tkvZyklushandler(tkvKonstMBManager* manager, const tV2& start, TBPObject* schnittFenster)
    : derManager(manager), derStartpunkt(start), derAktuellePunkt(start), dasSchnittFenster(schnittFenster) {
  // In ortho mode every new input may use the angle raster from its first point on.
  if (OrthoModus()) WinkelrasterZulassen(true);
}

tkvZyklushandler::~tkvZyklushandler() {
  if (zhi::g_gezeichnet == this) ZyklusResteEntfernen();
  ZyklushandlerVergessen(this);
}

bool tkvZyklushandler::ResteEntfernen(bool) {
  ZyklusPaint();
  return true;
}

void tkvZyklushandler::ZyklusPaint() {
  if (!derManager || !derManager->derZyklusDC) return;
  HDC dc = derManager->derZyklusDC->DC();
  const int rop = SetROP2(dc, R2_NOT);
  ZyklusAuffrischen(dc, derManager->Clientrechteck());
  SetROP2(dc, rop);
}

void tkvZyklushandler::LButtonDown(const tV2&, bool shift, bool ctrl) {
  if (derManager) derManager->POSTBeendeZyklus(false, shift, ctrl);
}

void tkvZyklushandler::LButtonDownEX(const tV2& p, bool shift, bool ctrl, int32_t, int32_t) {
  LButtonDown(p, shift, ctrl);
}

bool tkvZyklushandler::AndererOrt(const tV2& p) { return p.x != derAktuellePunkt.x || p.y != derAktuellePunkt.y; }

void tkvZyklushandler::WMMouseMove(const tV2& p, bool erzwingen) {
  if (!MussNeuzeichnen() && !AndererOrt(p) && !erzwingen) return;
  ZyklusResteEntfernenEX(true);
  derAktuellePunkt = p;
  if (!MouseMoveVerarbeiten()) return;
  ZyklusPaint();
  GezeichneterZyklushandlerSetzen(this);
}

void tkvZyklushandler::WMMouseMoveEX(const tV2& p, int32_t, bool erzwingen) { WMMouseMove(p, erzwingen); }

void tkvZyklushandler::AendereFangpunktOderModus(const tV2& p, bool punktNehmen) {
  const tV2 punkt = punktNehmen ? p : derAktuellePunkt;
  WMMouseMove(punkt, true);
}

void tkvZyklushandler::AktSchritte(int32_t w, int32_t l) {
  // The main window hands the steps to the current tool's step display.
  if (tkvWerkzeug* werkzeug = AktuellesWerkzeug()) werkzeug->AktSchritte(w, l);
}

// ---- the cycle feedback ------------------------------------------------------------------------------

void GezeichneterZyklushandlerSetzen(tkvZyklushandler* handler) { zhi::g_gezeichnet = handler; }
tkvZyklushandler* GezeichneterZyklushandler() { return zhi::g_gezeichnet; }

void ZyklusResteEntfernenEX(bool flag) {
  tkvZyklushandler* h = zhi::g_gezeichnet;
  if (h && h->ResteEntfernen(flag)) zhi::g_gezeichnet = nullptr;
}

void ZyklusResteEntfernen() { ZyklusResteEntfernenEX(false); }

void ZyklushandlerVergessen(tkvZyklushandler* handler) {
  if (zhi::g_gezeichnet == handler) zhi::g_gezeichnet = nullptr;
}

void AktivenVerschieberSetzen(tMarkenzeichner* verschieber) { zhi::g_verschieber = verschieber; }
tMarkenzeichner* AktiverVerschieber() { return zhi::g_verschieber; }

// ---- the snap marks ----------------------------------------------------------------------------------

void FangmarkenVerbergen() {
  if (!zhi::g_fangGezeigt) return;
  zhi::FangmarkenMalen(nullptr);
  zhi::g_fangGezeigt = false;
}

void FangmarkenZeigen() {
  if (zhi::g_fangGezeigt || !zhi::g_fangManager) return;
  zhi::FangmarkenMalen(nullptr);
  zhi::g_fangGezeigt = true;
}

void KonstManagerFuerMarkierungSetzen(tMBManager* manager) {
  FangmarkenVerbergen();
  zhi::g_fangManager = zhi::KonstManager(manager) ? manager : nullptr;
  FangmarkenZeigen();
}

void KonstManagerMarkierungEntfernen() {
  FangmarkenVerbergen();
  zhi::g_fangManager = nullptr;
}

// ---- the wall chain -----------------------------------------------------------------------------------

void BandwurmmarkeSetzen(tkvKonstMBManager* manager, tBandwurm* kette) {
  if (manager == zhi::g_bandwurmManager && kette == zhi::g_bandwurm) return;
  BandwurmmarkeEntfernen();
  zhi::g_bandwurmManager = manager;
  zhi::g_bandwurm = kette;
  zhi::BandwurmMalen(nullptr);
}

void BandwurmmarkeEntfernen() {
  zhi::BandwurmMalen(nullptr);
  zhi::g_bandwurmManager = nullptr;
  zhi::g_bandwurm = nullptr;
}

// ---- all marks ------------------------------------------------------------------------------------------

void MarkierungenSperren(bool gesperrt) { zhi::g_gesperrt = gesperrt; }

void AlleMarkierungenEntfernen(bool mitFangpaar, bool zyklusImmer, bool auchGesperrt) {
  if (zhi::g_gesperrt && !auchGesperrt) return;
  if (zyklusImmer || !NumerischeEingabeAktiv()) ZyklusResteEntfernen();
  WerkzeugGlobaleZuruecksetzen();
  if (mitFangpaar) KonstManagerMarkierungEntfernen();
}

void AlleMarkierungenMalen(tMBManager* manager, HDC dc, const RECT& rechteck) {
  if (!dc) return;
  if (tkvZyklushandler* h = zhi::g_gezeichnet) {
    if (h->derManager == manager) {
      const int rop = SetROP2(dc, R2_NOT);
      h->ZyklusAuffrischen(dc, rechteck);
      SetROP2(dc, rop);
    }
  }
  if (zhi::g_verschieber) zhi::g_verschieber->MarkeMalen(dc, rechteck);
  if (zhi::g_fangGezeigt && manager == zhi::g_fangManager) zhi::FangmarkenMalen(dc);
  if (zhi::g_bandwurmManager == manager) zhi::BandwurmMalen(dc);
  WerkzeugFeedbackZeichnen(manager, dc, &rechteck);
}

// ---- wall outlines --------------------------------------------------------------------------------------

POINT PlanNachPixel(const tPlanAbbildung& a, const tV2& p) {
  return {static_cast<LONG>(std::lround(p.x * a.sx + a.ox)), static_cast<LONG>(std::lround(p.y * a.sy + a.oy))};
}

void MauerUmrissZeichnen(const tV2 ecken[4], HDC dc, const tPlanAbbildung& a) {
  POINT p[5];
  for (int i = 0; i < 4; ++i) p[i] = PlanNachPixel(a, ecken[i]);
  p[4] = p[0];
  Polyline(dc, p, 5);
}

void MauerEndmarkeZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& eckeA, const tV2& eckeB) {
  const tV2 m{(eckeA.x + eckeB.x) / 2, (eckeA.y + eckeB.y) / 2};
  const tV2 v{(eckeA.x - eckeB.x) / 3, (eckeA.y - eckeB.y) / 3};
  const tV2 n{v.y, -v.x};
  const tV2 raute[5] = {{m.x + n.x, m.y + n.y}, {m.x + v.x, m.y + v.y}, {m.x - n.x, m.y - n.y},
                        {m.x - v.x, m.y - v.y}, {m.x + n.x, m.y + n.y}};
  POINT p[5];
  for (int i = 0; i < 5; ++i) p[i] = PlanNachPixel(a, raute[i]);
  Polyline(dc, p, 5);
}

void MauerUmrissMitEndmarken(const tV2 ecken[4], HDC dc, const tPlanAbbildung& a, HGDIOBJ objekt, int rop,
                             bool kante03, bool kante12) {
  HGDIOBJ alt = SelectObject(dc, objekt);
  const int altRop = SetROP2(dc, rop);
  MauerUmrissZeichnen(ecken, dc, a);
  if (kante03) MauerEndmarkeZeichnen(dc, a, ecken[0], ecken[3]);
  if (kante12) MauerEndmarkeZeichnen(dc, a, ecken[1], ecken[2]);
  SetROP2(dc, altRop);
  SelectObject(dc, alt);
}

void ZyklusFehlerton() {
  ++WerkzeugZustand().Fehlertoene;
  MessageBeep(MB_ICONHAND);
}
