// A shown frame with one construction-plan view over a storey of its own, a small wall tool and
// a wall-chain cycle handler that build walls from clicks, and helpers that send the view the
// window messages of clicks and moves at world points.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Bandwurm.h"
#include "Fangpunkte.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Programmzustand.h"
#include "Selektion.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "Urmauer.h"
#include "Verschieber.h"
#include "Werkzeug.h"
#include "Zyklushandler.h"
#include "kvMDIFenster.h"

namespace plantest {

inline void Pumpen() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// The wall chain as the wall tool's cycle draws it: each click adds a wall; a click on the
// chain's start closes it and ends the cycle; the end builds the walls in one undo step.
class tTestWandZyklus : public tkvZyklushandler {
 public:
  tTestWandZyklus(tkvKonstMBManager* m, const tV2& start, float dicke)
      : tkvZyklushandler(m, start, nullptr), dieKette(start, dicke) {}
  tBandwurm dieKette;
  int32_t Gebaut = -1;   // walls built at the end; -1 while none was

  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    const bool geschlossen = dieKette.Count() >= 2 && p.x == derStartpunkt.x && p.y == derStartpunkt.y;
    ZyklusResteEntfernen();
    dieKette.NeuerPunkt(p);
    dieKette.NeueStrecken();
    if (geschlossen) derManager->POSTBeendeZyklus(false, shift, ctrl);
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const tPlanAbbildung a = derManager->Abbildung();
    dieKette.MaleTempInDC(dc, a);
    const tV2 von = dieKette.Count() > 0 ? dieKette.WandAt(dieKette.Count() - 1)->AchsEnde : dieKette.derAnfang;
    const POINT p = PlanNachPixel(a, von), q = PlanNachPixel(a, derAktuellePunkt);
    MoveToEx(dc, p.x, p.y, nullptr);
    LineTo(dc, q.x, q.y);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    tkvMauerliste* l = derManager->AktuelleMauerliste();
    if (!l) return;
    Gebaut = 0;
    l->MehrereMauernEinfuegen(true, [&](tkvMauerliste& liste, const tkvMauerliste::tMauerRueckruf& rein) {
      for (int32_t i = 0; i < dieKette.Count(); ++i) {
        tV2 a, e;
        float d = 0;
        dieKette.HoleAchseUndDicke(i, a, d, e);
        tMauerProps props = Mauertyp(1);
        props.Dicke = d;
        rein(new tkvUrmauer(a, e, props, liste.dasGeschoss, 0, &liste));
        ++Gebaut;
      }
    });
  }
};

// The wall tool: every point is snapped; the first click opens the cycle, the others feed it.
class tTestWandWerkzeug : public tkvWerkzeug {
 public:
  tTestWandWerkzeug() : tkvWerkzeug(nullptr) {}
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override {
    return FangpunktSuchen(m, p, gefangen, massstab) != FangartKeiner;
  }
  void xyMaus(tMBManager* m, const tV2& p, bool) override {
    FangeAuf(m, p, false, m->Planmassstab);
    auto* k = dynamic_cast<tkvKonstMBManager*>(m);
    if (k && k->inEinemZyklus()) k->ZyklusMove(GefangenerPunkt, false);
  }
  void ReturnWurdeGedrueckt(tMBManager* m, bool, bool, int32_t, int32_t, int32_t) override {
    auto* k = dynamic_cast<tkvKonstMBManager*>(m);
    if (!k) return;
    if (k->inEinemZyklus()) k->ZyklusLButtonDown(GefangenerPunkt, false, false);
    else k->StarteWandZyklus(GefangenerPunkt);
  }
};

// The selection tool: a press picks through the manager; a drag farther than the pick tolerance
// moves what the press picked, or draws a selection frame over empty space.
class tTestSelektionsWerkzeug : public tkvWerkzeug {
 public:
  tTestSelektionsWerkzeug() : tkvWerkzeug(nullptr) {}
  void MetaLButtonDown(tMBManager* m, TMessage&) override {
    if (auto* k = dynamic_cast<tkvKonstMBManager*>(m)) k->BeimRunterdrueckenPicken(k->derLinksPunkt);
  }
  void xyMaus(tMBManager* m, const tV2& p, bool) override {
    auto* k = dynamic_cast<tkvKonstMBManager*>(m);
    if (!k || !(k->Zustand & kMBLinks)) return;
    if (k->Zustand & kMBVerschieben) {
      k->VerschieberFolgt(p);
      return;
    }
    if (V2Abstand(p, k->derLinksPunkt) <= 10.0f * k->InverserMassstab()) return;
    if (k->dasGepickteElement || k->LinealIstGepickt()) {
      k->StarteKONSTVerschieben(k->derLinksPunkt, k->LinksUnten, false);
    } else if (tKSelektion* s = KSelektion()) {
      k->StarteKONSTVerschiebenEX(s->SelektionsRahmenAufzieher(k, k->derLinksPunkt));
    }
  }
};

// A white 32-bit DIB section of the view's client size, selected into a memory DC.
class tTestDIB {
 public:
  explicit tTestDIB(const RECT& r) : breite(r.right), hoehe(r.bottom) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = breite;
    bi.bmiHeader.biHeight = -hoehe;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixel = static_cast<uint32_t*>(bits);
    if (dib) alt = SelectObject(dc, dib);
    if (pixel) std::fill(pixel, pixel + Anzahl(), 0x00FFFFFFu);
  }
  ~tTestDIB() {
    if (dib) SelectObject(dc, alt);
    DeleteObject(dib);
    DeleteDC(dc);
  }
  tTestDIB(const tTestDIB&) = delete;
  tTestDIB& operator=(const tTestDIB&) = delete;
  size_t Anzahl() const { return static_cast<size_t>(breite) * static_cast<size_t>(hoehe); }
  std::vector<uint32_t> Bild() const {
    GdiFlush();
    return pixel ? std::vector<uint32_t>(pixel, pixel + Anzahl()) : std::vector<uint32_t>{};
  }
  LONG breite, hoehe;
  HDC dc = nullptr;
  HBITMAP dib = nullptr;
  uint32_t* pixel = nullptr;

 private:
  HGDIOBJ alt = nullptr;
};

class tPlanView : public tkvFenstermitParasiten {
 public:
  tPlanView(TWindowsObject* frame, const char* titel)
      : tkvFenstermitParasiten(frame, titel, ViewWeltDaten{}, ViewWeltDaten{}, ViewWeltDaten{}, kSchnitte, nullptr, 2) {
    Fertigstellen();
  }
  int32_t aktuellerSchnitt() override { return 0; }
  tkvKonstMBManager* M() const { return dynamic_cast<tkvKonstMBManager*>(AktiverMBManager()); }
  static inline const ViewWeltDaten kSchnitte[5] = {};

 protected:
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override {
    if (modus == 7) return nullptr;
    teineGanzeWelt* eigene = modus == 2 ? die3DWelt : (modus == 5 || modus == 6) ? dieSchnittWelten[0] : die2DWelt;
    teineGanzeWelt* zweite = modus == 2 ? die2DWelt : die3DWelt;
    if (modus == 8) return new tkvKonstMBManager(eigene, zweite, &dieGlobalenMBDaten, SonneMondDaten, art);
    return new tkv2DMBManager(eigene, zweite, &dieGlobalenMBDaten, SonneMondDaten, art);
  }
};

class tRahmen : public tkvMDIfenster {
 public:
  using tkvMDIfenster::tkvMDIfenster;
  int ChildMenuPos(HMENU) override { return 0; }
};

// The frame, the view (500 x 420 client pixels over 10 x 8.4 m from (-1, -1)) and the storey.
struct PlanFixture : ::testing::Test {
  tRahmen* frame = nullptr;
  tPlanView* view = nullptr;
  HMENU menu = nullptr;
  std::unique_ptr<tTestgeschoss> g;
  uint32_t alteSchalter = 0;

  void SetUp() override {
    alteSchalter = AnzeigeSchalter;
    AnzeigeSchalter |= 512;   // the plan origin is shown, and snapped to
    g = std::make_unique<tTestgeschoss>();
    KSelektionAnlegen();
    menu = CreateMenu();
    frame = new tRahmen("Rahmen", menu);
    frame->X = 0, frame->Y = 0, frame->Width = 900, frame->Height = 700;
    ASSERT_TRUE(frame->CreateIt());
    ShowWindow(frame->WindowHandle, SW_SHOW);
    Pumpen();
    view = new tPlanView(frame, "Grundriss");
    view->X = view->Y = 0;
    view->Width = 600, view->Height = 500;
    ASSERT_TRUE(view->CreateIt());
    Pumpen();
    SetActiveWindow(frame->WindowHandle);
    ASSERT_NE(M(), nullptr);
    RECT r;
    GetClientRect(Client(), &r);
    const float breite = static_cast<float>(r.right) / 50.0f, hoehe = static_cast<float>(r.bottom) / 50.0f;
    M()->dieWelt->Weltbereich = {-1, -1, breite, hoehe};
    // The view shows the test's storey (the frame frees its shared data).
    if (!view->dieGlobalenMBDaten) view->dieGlobalenMBDaten = new tGlobaleMBDaten();
    tGlobaleMBDaten* d = M()->GlobaleDaten();
    ASSERT_NE(d, nullptr);
    d->VisInfo2D.aktG = &g->geschoss;
    d->die2DVisGS.DeleteAll();
    d->die2DVisGS.Insert(&g->geschoss);
    d->VisInfo2D.Geschosse = &d->die2DVisGS;
    AktuellesWerkzeugSetzen(new tTestWandWerkzeug);
    WerkzeugnummerSetzen(1);
    ZyklusFabriken().Wand = [this](tkvKonstMBManager* m, const tV2& start, TBPObject*) -> tkvZyklushandler* {
      zyklus = new tTestWandZyklus(m, start, dicke);
      return zyklus;
    };
    FangpunkteVergessen();
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    if (tKSelektion* s = KSelektion()) s->KSelektionAufheben(false);
    AktuellesWerkzeugSetzen(nullptr);
    ZyklusFabriken().Wand = nullptr;
    TWindowsObject::Free(frame);
    Pumpen();
    ReleaseCapture();
    ClipCursor(nullptr);
    g.reset();
    AnzeigeSchalter = alteSchalter;
  }

  tkvKonstMBManager* M() const { return view->M(); }
  HWND Client() const { return view->Multifenster()->WindowHandle; }
  LPARAM Pos(const tV2& welt) const {
    const POINT p = M()->WeltNachPixel(welt);
    return MAKELPARAM(p.x, p.y);
  }
  void Bewegen(const tV2& welt, WPARAM tasten = 0) { SendMessageA(Client(), WM_MOUSEMOVE, tasten, Pos(welt)); }
  void Ziehen(const tV2& von, const tV2& nach) {
    Bewegen(von);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(von));
    const tV2 mitte{(von.x + nach.x) / 2, (von.y + nach.y) / 2};
    Bewegen(mitte, MK_LBUTTON);
    Bewegen(nach, MK_LBUTTON);
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(nach));
  }
  // Switches to the selection tool (tool 0).
  void Selektieren() {
    M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(new tTestSelektionsWerkzeug);
    WerkzeugnummerSetzen(0);
  }
  // Waits for the double-click time to decide a pending single click.
  void DoppelklickzeitAbwarten() {
    const DWORD ende = GetTickCount() + GetDoubleClickTime() + 400;
    while (M()->DoppelklickWartet && GetTickCount() < ende) {
      Pumpen();
      Sleep(10);
    }
  }
  void Klicken(const tV2& welt) {
    Bewegen(welt);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(welt));
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(welt));
  }
  // The catch radius of the view in model units.
  float Fangradius() const {
    M()->MassstabNeuBerechnen();
    return 10.0f * M()->InverserMassstab();
  }

  tTestWandZyklus* zyklus = nullptr;
  float dicke = 0.24f;
};

}  // namespace plantest
