// The MDI frame and its view windows: the view-world record, views created, activated,
// switched and closed with the current manager following, the window menu, sizes, tiling,
// painting and the routing of the view client to its manager.
#include <gtest/gtest.h>

#include "ExtDC.h"
#include "Windowshilfen.h"
#include "kvMDIFenster.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

LPARAM Pos(int x, int y) { return MAKELPARAM(x, y); }

void PumpMDIFenster() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// ---- view-world record ------------------------------------------------------------------------

TEST(ViewWeltDaten, RoundTripKeepsEveryFieldAtItsOffset) {
  ViewWeltDaten d;
  d.Welt[2] = 12.5f;
  d.Speicher[3] = -7;
  d.Flag = true;
  d.Distanz = 25.0f;
  d.Nah = 1.0f;
  d.Fern = 300.0f;
  d.Oben[2] = -1.0f;
  uint8_t buf[kViewWeltDatenGroesse];
  ViewWeltDatenSchreiben(d, buf);
  EXPECT_EQ(buf[32], 1);
  float f;
  std::memcpy(&f, buf + 33, 4);
  EXPECT_EQ(f, 25.0f);
  int32_t i;
  std::memcpy(&i, buf + 28, 4);
  EXPECT_EQ(i, -7);
  std::memcpy(&f, buf + 77, 4);
  EXPECT_EQ(f, -1.0f);
  ViewWeltDaten r;
  ASSERT_TRUE(ViewWeltDatenLesen(buf, sizeof buf, r));
  EXPECT_EQ(r.Welt[2], 12.5f);
  EXPECT_EQ(r.Speicher[3], -7);
  EXPECT_TRUE(r.Flag);
  EXPECT_EQ(r.Fern, 300.0f);
  EXPECT_EQ(r.Oben[2], -1.0f);
}

TEST(ViewWeltDaten, ShortInputIsRefusedAndChangesNothing) {
  uint8_t buf[kViewWeltDatenGroesse] = {};
  ViewWeltDaten r;
  r.Distanz = 42.0f;
  EXPECT_FALSE(ViewWeltDatenLesen(buf, kViewWeltDatenGroesse - 1, r));
  EXPECT_FALSE(ViewWeltDatenLesen(nullptr, 100, r));
  EXPECT_EQ(r.Distanz, 42.0f);
}

TEST(ViewWeltDaten, DistanceAndPlanesAreClamped) {
  struct Fall {
    float distanz, nah, fern, distanzSoll, nahSoll, fernSoll;
  } faelle[] = {
      {0.1f, 0.0f, 0.0f, 0.5f, 0.2f, 0.5f},          // distance up to 0.5, near at least 0.2
      {2000.0f, 1.0f, 5000.0f, 1000.0f, 5.0f, 3000.0f},  // near at least 0.005 x distance
      {10.0f, 50.0f, 5.0f, 10.0f, 10.0f, 10.0f},      // near at most, far at least the distance
      {100.0f, 3.0f, 700.0f, 100.0f, 3.0f, 700.0f},    // inside the bounds: unchanged
  };
  for (const Fall& f : faelle) {
    ViewWeltDaten d;
    d.Distanz = f.distanz, d.Nah = f.nah, d.Fern = f.fern;
    ViewWeltDatenBegrenzen(d);
    EXPECT_FLOAT_EQ(d.Distanz, f.distanzSoll);
    EXPECT_FLOAT_EQ(d.Nah, f.nahSoll);
    EXPECT_FLOAT_EQ(d.Fern, f.fernSoll);
  }
}

// ---- frame and views --------------------------------------------------------------------------

class ProbeManager : public tMBManager {
 public:
  using tMBManager::tMBManager;
  std::vector<std::pair<bool, bool>> aktivierungen;  // (became active, first activation)
  int paints = 0, sizes = 0, escapes = 0, freezes = 0, minmax = 0;
  bool editierbar = true;
  void AktivierungWechselt(bool aktiv, bool erstes) override {
    tMBManager::AktivierungWechselt(aktiv, erstes);
    aktivierungen.push_back({aktiv, erstes});
  }
  void OnPaint(tExtDC* dc, const PAINTSTRUCT& ps) override {
    ++paints;
    tMBManager::OnPaint(dc, ps);
  }
  void WMSize(TMessage&) override { ++sizes; }
  void Escape() override { ++escapes; }
  bool PunktEditierbar(POINT) override { return editierbar; }
  void WMGetMinMaxInfo(MINMAXINFO&) override { ++minmax; }
  std::vector<std::pair<int, float>> rotationen;
  std::vector<int> gestartet;
  int kopien = 0, mehrfach = 0, geloescht = 0, aufzug = 0;
  std::vector<int> ausgerichtet;
  void AuswahlRotierenUm(int achse, float winkel) override { rotationen.push_back({achse, winkel}); }
  void StarteRotation(int achse) override { gestartet.push_back(achse); }
  void Kopieren() override { ++kopien; }
  void MehrfachKopierenDesign(bool) override { ++mehrfach; }
  bool Loeschen(bool) override { ++geloescht; return true; }
  void Ausrichten(uint8_t modus) override { ausgerichtet.push_back(modus); }
  void Aufzug(bool hoch, bool) override { aufzug += hoch ? 1 : -1; }
  bool perspektive = false;
  std::vector<std::string> pans;
  float faktorBeimSchritt = 0;
  bool IstPerspektive() const override { return perspektive; }
  void StartePAN(int32_t q) override { pans.push_back("start" + std::to_string(q)); }
  void PAN(int32_t q) override { pans.push_back("pan" + std::to_string(q)); faktorBeimSchritt = SchwenkFaktor(); }
  void BeendePAN(int32_t q) override { pans.push_back("ende" + std::to_string(q)); }
  int cursors = 0;
  bool WMSetCursor(TMessage&) override { ++cursors; return true; }
  int scrollsH = 0, scrollsV = 0, moves = 0;
  void HVScroll(TMessage&, bool h) override { ++(h ? scrollsH : scrollsV); }
  void WMMouseMove(TMessage&) override { ++moves; }
  std::vector<float> zooms;
  std::vector<RECT> rechtecke;
  void ZoomIt(POINT, float f) override { zooms.push_back(f); }
  void ZoomeToRect(const RECT& r, bool) override { rechtecke.push_back(r); }
  void wbEinfrieren(bool ein, bool a, bool b) override {
    if (ein) ++freezes;
    tMBManager::wbEinfrieren(ein, a, b);
  }
  // The hooks of the special pointer modes, in the order they were called.
  std::vector<std::string> hooks;
  bool eigenerCursor = true;
  void UrsprungPerMausSetzen(POINT, bool endgueltig) override { hooks.push_back(endgueltig ? "origin!" : "origin"); }
  void PipetteMouseMove(TMessage&, bool a) override { hooks.push_back(a ? "pipette-move+" : "pipette-move"); }
  void PipetteLButtonDown(TMessage&, bool a) override { hooks.push_back(a ? "pipette-click+" : "pipette-click"); }
  bool PipetteSetCursor(TMessage&, bool a) override {
    hooks.push_back(a ? "pipette-cursor+" : "pipette-cursor");
    return eigenerCursor;
  }
  void TexBearbeitenLButtonDown(TMessage&) override { hooks.push_back("texture-click"); }
  void RLPinselMouseMove(TMessage&) override { hooks.push_back("brush-move"); }
  void RLPinselLButtonDown(TMessage&) override { hooks.push_back("brush-click"); }
  bool RLPinselSetCursor(TMessage&) override {
    hooks.push_back("brush-cursor");
    return eigenerCursor;
  }
  void CutCursorMouseMove(TMessage&) override { hooks.push_back("cut-move"); }
  void CutCursorLButtonDown(TMessage&) override { hooks.push_back("cut-click"); }
  void CutCursorRButtonDown(TMessage&) override { hooks.push_back("cut-right"); }
  int rechtsklicks = 0;
  void WMRButtonDown(TMessage&) override { ++rechtsklicks; }
};

// An observer that counts global re-renders.
class Zaehler : public ProbeManager {
 public:
  Zaehler() : ProbeManager(nullptr, nullptr, nullptr, nullptr, 0) { alleWeltbetrachter().alsBetrachtermelden(this, true); }
  int renders = 0;
  void wbNeuRendern(bool, bool) override { ++renders; }
};

const ViewWeltDaten kSchnitte[5] = {};

class ProbeView : public tkvFenstermitParasiten {
 public:
  ProbeView(TWindowsObject* frame, const char* title, bool fertig = true, const ViewWeltDaten& welt2D = {},
            const ViewWeltDaten& welt3D = {})
      : tkvFenstermitParasiten(frame, title, welt2D, welt3D, ViewWeltDaten{}, kSchnitte, nullptr, 2) {
    if (fertig) Fertigstellen();
  }
  int32_t aktuellerSchnitt() override { return 0; }
  int overlays = 0;
  tZeichenauftrag letzterAuftrag;
  void PostPaintClient(const tZeichenauftrag& a) override {
    ++overlays;
    letzterAuftrag = a;
  }
  ProbeManager* M(int mode) const { return static_cast<ProbeManager*>(Manager[mode]); }

 protected:
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override {
    if (modus == 7) return nullptr;
    teineGanzeWelt* eigene = modus == 2 ? die3DWelt : (modus == 5 || modus == 6) ? dieSchnittWelten[0] : die2DWelt;
    return new ProbeManager(eigene, modus == 2 ? die2DWelt : die3DWelt, &dieGlobalenMBDaten, SonneMondDaten, art);
  }
};

class Frame : public tkvMDIfenster {
 public:
  using tkvMDIfenster::tkvMDIfenster;
  int activations = 0;
  void MDIActivate() override { ++activations; }
  int ChildMenuPos(HMENU) override { return 0; }
  uint8_t modus = 0;
  int gezoomt = 0;
  uint8_t Mausmodus() const override { return modus; }
  bool tauschen = false;
  bool BlickVertauschen() const override { return tauschen; }
  void EsWurdeGezoomt() override { ++gezoomt; }
};

struct FrameFixture : ::testing::Test {
  Frame* frame = nullptr;
  HMENU menu = nullptr;
  void SetUp() override {
    menu = CreateMenu();
    HMENU fenster = CreatePopupMenu();
    AppendMenuA(fenster, MF_STRING, 7952, "Nebeneinander");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(fenster), "Sichten");
    frame = new Frame("Rahmen", menu);
    frame->X = 0, frame->Y = 0, frame->Width = 800, frame->Height = 600;
    ASSERT_TRUE(frame->CreateIt());
    ShowWindow(frame->WindowHandle, SW_SHOW);
    PumpMDIFenster();
  }
  void TearDown() override {
    TWindowsObject::Free(frame);
    PumpMDIFenster();
  }
  ProbeView* Open(const char* title, bool fertig = true) {
    auto* v = new ProbeView(frame, title, fertig);
    v->X = v->Y = 0;
    v->Width = 300, v->Height = 200;
    EXPECT_TRUE(v->CreateIt());
    PumpMDIFenster();
    return v;
  }
  void Activate(ProbeView* v) {
    SendMessageA(frame->derClient->WindowHandle, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(v->WindowHandle), 0);
    PumpMDIFenster();
  }
};

TEST_F(FrameFixture, WithoutViewsThereIsNoCurrentManager) {
  EXPECT_EQ(frame->AktuellerMBManager(true), nullptr);
  EXPECT_EQ(frame->aktMBM, nullptr);
  frame->TileChildren();  // nothing to arrange: must not fail
}

TEST_F(FrameFixture, ViewBuildsItsManagerTableAndStartsInConstructionMode) {
  ProbeView* v = Open("Ansicht 1");
  EXPECT_TRUE(v->Lebendig);
  EXPECT_EQ(v->Displaymodus, 8);
  for (int mode : {0, 1, 2, 3, 4, 5, 6, 8}) EXPECT_NE(v->Manager[mode], nullptr) << mode;
  for (int mode : {7, 9, 14}) EXPECT_EQ(v->Manager[mode], nullptr) << mode;
  EXPECT_NE(v->KM3DVonObenManager, nullptr);
  EXPECT_EQ(v->Manager[2]->dieWelt, v->die3DWelt);
  EXPECT_EQ(v->Manager[2]->dieZweiteWelt, v->die2DWelt);
  EXPECT_EQ(v->Manager[5]->dieWelt, v->dieSchnittWelten[0]);
  ASSERT_NE(v->Multifenster(), nullptr);
  EXPECT_EQ(v->Multifenster()->derMBManager, v->Manager[8]);
  EXPECT_EQ(v->Manager[8]->hWindow(), v->Multifenster()->WindowHandle);
}

TEST_F(FrameFixture, ViewWorldsAreSetFromTheirClampedRecordsAndReadBack) {
  ViewWeltDaten plan;
  plan.Flag = true;
  plan.Welt[0] = -5, plan.Welt[1] = -4, plan.Welt[2] = 10, plan.Welt[3] = 8;
  plan.Speicher[2] = 200, plan.Speicher[3] = 160;
  plan.Distanz = 5000, plan.Nah = 0, plan.Fern = 10;  // clamped to 1000, 5 and 1000
  plan.Auge[0] = 3, plan.Auge[1] = 4, plan.Auge[2] = 1000;
  plan.Ziel[0] = 3, plan.Ziel[1] = 4, plan.Ziel[2] = 0;
  plan.Oben[0] = 0, plan.Oben[1] = 1, plan.Oben[2] = 0;
  ViewWeltDaten kaputt;  // eye on the target: the engine refuses it
  kaputt.Ziel[0] = kaputt.Auge[0], kaputt.Ziel[1] = kaputt.Auge[1], kaputt.Ziel[2] = kaputt.Auge[2];

  auto* v = new ProbeView(frame, "Welten", true, plan, kaputt);
  ASSERT_TRUE(v->CreateIt());
  teineGanzeWelt* w = v->die2DWelt;
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->Welt.dist, 1000);
  EXPECT_FLOAT_EQ(w->Welt.front, 5);
  EXPECT_FLOAT_EQ(w->Welt.back, 1000);
  EXPECT_TRUE(IstDraufsicht(w->Welt));
  EXPECT_FLOAT_EQ(w->Weltbereich.breite, 10);
  EXPECT_FLOAT_EQ(w->Welt.umin, -5);
  EXPECT_EQ(w->Speicherbereich.breite, 200);
  EXPECT_NE(w->WeltHandle, nullptr);
  // The refused record left the 3D world at the default record.
  ASSERT_NE(v->die3DWelt, nullptr);
  EXPECT_FLOAT_EQ(v->die3DWelt->Welt.eye.y, StandardWeltsatz().eye.y);
  // Eight distinct worlds.
  std::vector<teineGanzeWelt*> alle{v->die2DWelt, v->die3DWelt, v->die2DWeltVonUnten};
  for (teineGanzeWelt* s : v->dieSchnittWelten) alle.push_back(s);
  for (size_t i = 0; i < alle.size(); ++i) {
    ASSERT_NE(alle[i], nullptr);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(alle[i], alle[j]);
  }

  ViewWeltDaten z2, z3, zu, zs[5];
  v->HoleDieWelten(z2, z3, zu, zs);
  EXPECT_TRUE(z2.Flag);
  EXPECT_FALSE(z3.Flag);
  EXPECT_FLOAT_EQ(z2.Distanz, 1000);
  EXPECT_FLOAT_EQ(z2.Nah, 5);
  EXPECT_FLOAT_EQ(z2.Welt[3], 8);
  EXPECT_EQ(z2.Speicher[3], 160);
  EXPECT_FLOAT_EQ(z2.Auge[2], 1000);
  EXPECT_FLOAT_EQ(z2.Oben[1], 1);
  // What a view saves is what it loads again.
  uint8_t bytes[kViewWeltDatenGroesse];
  ViewWeltDatenSchreiben(z2, bytes);
  ViewWeltDaten gelesen;
  ASSERT_TRUE(ViewWeltDatenLesen(bytes, sizeof bytes, gelesen));
  ASSERT_TRUE(ViewWeltDatenAnwenden(gelesen, *v->die2DWeltVonUnten));
  EXPECT_FLOAT_EQ(v->die2DWeltVonUnten->Welt.umax, 5);
  EXPECT_TRUE(IstDraufsicht(v->die2DWeltVonUnten->Welt));
  TWindowsObject::Free(v);
}

TEST_F(FrameFixture, PointerModesReachTheirManagerHooks) {
  ProbeView* v = Open("Ansicht 1");
  HWND c = v->Multifenster()->WindowHandle;
  ProbeManager* m = v->M(8);
  struct Fall {
    uint8_t modus;
    UINT nachricht;
    std::vector<std::string> hooks;
  };
  const Fall faelle[] = {
      {2, WM_MOUSEMOVE, {"origin"}},        {2, WM_LBUTTONDOWN, {"origin!"}},
      {3, WM_MOUSEMOVE, {"pipette-move"}},  {3, WM_LBUTTONDOWN, {"pipette-click"}},
      {4, WM_MOUSEMOVE, {"pipette-move+"}}, {4, WM_LBUTTONDOWN, {"pipette-click+"}},
      {5, WM_MOUSEMOVE, {"brush-move"}},    {5, WM_LBUTTONDOWN, {"brush-click"}},
      {6, WM_MOUSEMOVE, {"cut-move"}},      {6, WM_LBUTTONDOWN, {"cut-click"}},
      {6, WM_RBUTTONDOWN, {"cut-right"}},   {9, WM_MOUSEMOVE, {"pipette-move"}},
      {9, WM_LBUTTONDOWN, {"texture-click"}}, {10, WM_MOUSEMOVE, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int(f.modus) << " " << f.nachricht);
    frame->modus = f.modus;
    m->hooks.clear();
    SendMessageA(c, f.nachricht, 0, Pos(12, 14));
    EXPECT_EQ(m->hooks, f.hooks);
  }
  // Free panning moves through the manager's own move handling; no other mode does.
  EXPECT_EQ(m->moves, 1);
  EXPECT_EQ(m->rechtsklicks, 0);
  frame->modus = 0;
  SendMessageA(c, WM_RBUTTONDOWN, 0, Pos(12, 14));
  EXPECT_EQ(m->rechtsklicks, 1);

  // The cursor: the pipette and brush hooks decide; the window's own cursor when they answer true.
  const std::pair<uint8_t, const char*> cursor[] = {{3, "pipette-cursor"}, {4, "pipette-cursor+"}, {5, "brush-cursor"}};
  for (auto [modus, hook] : cursor) {
    frame->modus = modus;
    m->hooks.clear();
    SendMessageA(c, WM_SETCURSOR, reinterpret_cast<WPARAM>(c), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(m->hooks, std::vector<std::string>{hook});
  }
  frame->modus = 0;
}

TEST_F(FrameFixture, AnimationCommandsCloseThePopupAndAnswerFalseWithoutAnObject) {
  ProbeView* v = Open("Ansicht 1");
  HWND c = v->Multifenster()->WindowHandle;
  EXPECT_FALSE(tMBManager::PopupAnimation(0));
  EXPECT_FALSE(tMBManager::PopupEigeneAnimation(3));
  for (WPARAM id : {1680, 1711, 1712, 1743}) {
    HMENU menue = CreatePopupMenu();
    tMBManager::popMenue = menue;
    SendMessageA(c, WM_COMMAND, id, 0);
    EXPECT_EQ(tMBManager::popMenue, nullptr) << id;
    EXPECT_FALSE(IsMenu(menue)) << id;
  }
  // Sent to the view frame, the command is routed to the window with the focus.
  SetFocus(c);
  HMENU ueberRahmen = CreatePopupMenu();
  tMBManager::popMenue = ueberRahmen;
  SendMessageA(v->WindowHandle, WM_COMMAND, 1700, 0);
  EXPECT_FALSE(IsMenu(ueberRahmen));
  // Other commands leave the pop-up alone.
  HMENU menue = CreatePopupMenu();
  tMBManager::popMenue = menue;
  SendMessageA(c, WM_COMMAND, 1744, 0);
  EXPECT_EQ(tMBManager::popMenue, menue);
  DestroyMenu(menue);
  tMBManager::popMenue = nullptr;
}

TEST_F(FrameFixture, CurrentManagerFollowsTheActiveView) {
  ProbeView* a = Open("Ansicht 1");
  ProbeView* b = Open("Ansicht 2");
  EXPECT_EQ(frame->AktuellerMBManager(false), b->Manager[8]);
  Activate(a);
  EXPECT_EQ(frame->AktuellerMBManager(false), a->Manager[8]);
  EXPECT_EQ(frame->aktMBM, a->Manager[8]);
  // The first activation is reported as such once; the frame hears of every activation.
  ASSERT_FALSE(a->M(8)->aktivierungen.empty());
  EXPECT_EQ(a->M(8)->aktivierungen.front(), std::make_pair(true, true));
  EXPECT_EQ(a->M(8)->aktivierungen.back(), std::make_pair(true, false));
  EXPECT_FALSE(b->M(8)->binAktiv());
  EXPECT_GE(frame->activations, 3);
  // An iconic view yields its manager only when asked for iconic ones too.
  ShowWindow(a->WindowHandle, SW_MINIMIZE);
  PumpMDIFenster();
  if (frame->AktivesMDIFenster() == a) {
    EXPECT_EQ(frame->AktuellerMBManager(false), nullptr);
    EXPECT_EQ(frame->AktuellerMBManager(true), a->Manager[8]);
  }
}

TEST_F(FrameFixture, SwitchingTheDisplayModeHandsTheClientToTheNewManager) {
  ProbeView* v = Open("Ansicht 1");
  tMBManager* alt = v->Manager[8];
  EXPECT_FALSE(v->NeuerMBManager(8));   // the current mode
  EXPECT_FALSE(v->NeuerMBManager(7));   // no manager
  EXPECT_FALSE(v->NeuerMBManager(12));  // no manager
  EXPECT_FALSE(v->NeuerMBManager(40));  // outside the table
  EXPECT_EQ(v->Displaymodus, 8);
  ASSERT_TRUE(v->NeuerMBManager(2));
  EXPECT_EQ(v->Displaymodus, 2);
  EXPECT_EQ(v->Multifenster()->derMBManager, v->Manager[2]);
  EXPECT_EQ(LetzterMBManager, alt);
  EXPECT_EQ(alt->hWindow(), nullptr);
  EXPECT_EQ(alleWeltbetrachter().IndexOf(alt), -1);
  EXPECT_GE(alleWeltbetrachter().IndexOf(v->Manager[2]), 0);
  EXPECT_EQ(frame->AktuellerMBManager(false), v->Manager[2]);
}

TEST_F(FrameFixture, ClosingViewsMovesTheCurrentManagerAndRendersAnew) {
  Zaehler zaehler;
  ProbeView* a = Open("Ansicht 1");
  ProbeView* b = Open("Ansicht 2");
  tMBManager* mb = b->Manager[8];
  TWindowsObject::Free(b);
  PumpMDIFenster();
  EXPECT_EQ(alleWeltbetrachter().IndexOf(mb), -1);
  EXPECT_GE(zaehler.renders, 1);
  EXPECT_EQ(frame->AktuellerMBManager(false), a->Manager[8]);
  TWindowsObject::Free(a);
  PumpMDIFenster();
  EXPECT_EQ(frame->AktuellerMBManager(true), nullptr);
  alleWeltbetrachter().alsBetrachtermelden(&zaehler, false);
}

TEST_F(FrameFixture, ClosingAViewThatNeverBecameAliveRendersNothing) {
  Zaehler zaehler;
  auto* v = new ProbeView(frame, "halb", false);
  EXPECT_FALSE(v->Lebendig);
  TWindowsObject::Free(v);
  EXPECT_EQ(zaehler.renders, 0);
  alleWeltbetrachter().alsBetrachtermelden(&zaehler, false);
}

TEST_F(FrameFixture, WindowMenuListsTheViews) {
  Open("Ansicht 1");
  Open("Ansicht 2");
  HMENU fenster = GetSubMenu(GetMenu(frame->WindowHandle), 0);
  ASSERT_NE(fenster, nullptr);
  std::vector<std::string> texte;
  for (int i = 0; i < GetMenuItemCount(fenster); ++i) {
    char buf[64] = {};
    GetMenuStringA(fenster, i, buf, sizeof buf, MF_BYPOSITION);
    texte.push_back(buf);
  }
  auto hat = [&](const char* t) {
    for (const auto& s : texte)
      if (s.find(t) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(hat("Ansicht 1"));
  EXPECT_TRUE(hat("Ansicht 2"));
}

TEST_F(FrameFixture, MarginsAndLargestClientFollowTheScreenMetrics) {
  int b = 0, h = 0;
  frame->BerechneRaender(b, h);
  EXPECT_EQ(b, 2 * GetSystemMetrics(SM_CXFRAME) + 20);
  EXPECT_EQ(h, 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + 19);
  EXPECT_EQ(frame->MaxClientBreite, std::max(400, GetSystemMetrics(SM_CXSCREEN)) + 2 * GetSystemMetrics(SM_CXFRAME) - b);
  EXPECT_EQ(frame->MaxClientHoehe, std::max(400, GetSystemMetrics(SM_CYSCREEN)) + 2 * GetSystemMetrics(SM_CYFRAME) - h);
}

TEST_F(FrameFixture, ViewMayGrow32PixelsBeyondTheDefaultMaximum) {
  ProbeView* v = Open("Ansicht 1");
  MINMAXINFO basis{}, eigen{};
  basis.ptMaxSize = eigen.ptMaxSize = {1000, 700};
  basis.ptMaxTrackSize = eigen.ptMaxTrackSize = {1100, 800};
  DefMDIChildProcA(v->WindowHandle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&basis));
  int vorher = v->M(8)->minmax;
  SendMessageA(v->WindowHandle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&eigen));
  EXPECT_EQ(eigen.ptMaxSize.x, basis.ptMaxSize.x + 32);
  EXPECT_EQ(eigen.ptMaxSize.y, basis.ptMaxSize.y + 32);
  EXPECT_EQ(eigen.ptMaxTrackSize.x, basis.ptMaxTrackSize.x + 32);
  EXPECT_EQ(eigen.ptMaxTrackSize.y, basis.ptMaxTrackSize.y + 32);
  EXPECT_EQ(v->M(8)->minmax, vorher + 1);
}

TEST_F(FrameFixture, SizingTheViewReachesTheManagerOfItsClient) {
  ProbeView* v = Open("Ansicht 1");
  int vorher = v->M(8)->sizes;
  MoveWindow(v->WindowHandle, 10, 10, 400, 300, TRUE);
  PumpMDIFenster();
  EXPECT_GT(v->M(8)->sizes, vorher);
  RECT c;
  GetWindowRect(v->Multifenster()->WindowHandle, &c);
  RECT vc;
  GetClientRect(v->WindowHandle, &vc);
  EXPECT_EQ(c.right - c.left, vc.right);  // the drawing surface fills the view
  EXPECT_EQ(c.bottom - c.top, vc.bottom);
}

TEST_F(FrameFixture, TilingFreezesTheObserversAndLaysTheViewsSideBySide) {
  ProbeView* a = Open("Ansicht 1");
  ProbeView* b = Open("Ansicht 2");
  int vorher = a->M(8)->freezes;
  // The window menu's command, sent while a view holds the focus.
  SendMessageA(frame->WindowHandle, WM_COMMAND, 7952, 0);
  PumpMDIFenster();
  EXPECT_FALSE(FensterWerdenAngeordnet());
  EXPECT_GT(a->M(8)->freezes, vorher);
  EXPECT_EQ(a->M(8)->Einfrierzaehler, 0);
  RECT ra, rb, schnitt;
  GetWindowRect(a->WindowHandle, &ra);
  GetWindowRect(b->WindowHandle, &rb);
  EXPECT_FALSE(IntersectRect(&schnitt, &ra, &rb));
}

TEST_F(FrameFixture, PaintingGoesToTheManagerThenTheViewOverlay) {
  ProbeView* v = Open("Ansicht 1");
  HWND client = v->Multifenster()->WindowHandle;
  InvalidateRect(client, nullptr, FALSE);
  UpdateWindow(client);
  EXPECT_GE(v->M(8)->paints, 1);
  EXPECT_GE(v->overlays, 1);
  // The overlay request carries the client's device context and the painted rectangle.
  RECT c;
  GetClientRect(client, &c);
  EXPECT_NE(v->letzterAuftrag.Info, nullptr);
  EXPECT_EQ(GetObjectType(static_cast<HGDIOBJ>(v->letzterAuftrag.Info)), static_cast<DWORD>(OBJ_DC));
  EXPECT_EQ(v->letzterAuftrag.Rechteck.rechts, c.right);
  EXPECT_EQ(v->letzterAuftrag.Rechteck.unten, c.bottom);
  EXPECT_EQ(v->letzterAuftrag.Flag1, 0);
  EXPECT_EQ(v->letzterAuftrag.Flag2, 0);
}

TEST_F(FrameFixture, ManagerQueryAndEscapeReachTheActiveManager) {
  ProbeView* v = Open("Ansicht 1");
  HWND client = v->Multifenster()->WindowHandle;
  EXPECT_EQ(SendMessageA(client, kWMQueryMBManager, 5, 5), reinterpret_cast<LRESULT>(v->Manager[8]));
  v->M(8)->editierbar = false;
  EXPECT_EQ(SendMessageA(client, kWMQueryMBManager, 5, 5), 0);
  SendMessageA(v->WindowHandle, WM_COMMAND, 513, 0);
  EXPECT_EQ(v->M(8)->escapes, 1);
}

TEST_F(FrameFixture, SelectionAndAlignmentMessagesStoreTheirState) {
  // The counters come from the world object's own table; an address in the message is never read.
  auto* o = new tVerallgemeinertesObjekt();
  DasWeltobjekt().ObjektEinfuegen(o);
  EXPECT_TRUE(DasWeltobjekt().ObjektSelektieren(o, false, true, false, nullptr));  // reports to the frame
  uint8_t rec[300];
  for (int i = 0; i < 300; ++i) rec[i] = static_cast<uint8_t>(i);
  SendMessageA(frame->WindowHandle, kWMkvSelektion, 0x10007, reinterpret_cast<LPARAM>(rec));
  EXPECT_EQ(frame->Selektionsart, 7);
  EXPECT_EQ(std::memcmp(frame->Selektion, LetzteSelektionsZaehler().Wert, 300), 0);
  EXPECT_NE(std::memcmp(frame->Selektion, rec, 300), 0);
  SendMessageA(frame->WindowHandle, kWMkvSelektion, 0x10007, 0x12345);  // a foreign address: harmless
  DasWeltobjekt().ObjektEntfernen(o);
  delete o;
  SendMessageA(frame->WindowHandle, kWMkvAusrichten, 0, 0x80000103);
  EXPECT_EQ(frame->Ausrichtung, 3);
}

TEST_F(FrameFixture, RotationMessagesPickAnAngleOrStartInteractiveRotation) {
  ProbeView* v = Open("Ansicht 1");
  ProbeManager* m = v->M(8);
  const float pi = 3.14159265358979f;
  struct Fall {
    UINT nachricht;
    LPARAM lParam;
    int achse;
    float winkel;  // 0: interactive rotation
  } faelle[] = {
      {1376, 0, 0, -pi / 2}, {1377, 1, 1, pi / 2}, {1378, 2, 2, -pi / 4}, {1376, 3, 0, pi / 4},
      {1377, 4, 1, -pi / 6}, {1378, 5, 2, pi / 6}, {1376, 6, 0, 0},      {1377, 13, 1, 0},
      {1378, 0x107, 2, -pi / 2},  // only the low byte counts: 7 mod 7 = 0
  };
  for (const Fall& f : faelle) {
    m->rotationen.clear();
    m->gestartet.clear();
    SendMessageA(frame->WindowHandle, f.nachricht, 0, f.lParam);
    if (f.winkel == 0) {
      ASSERT_EQ(m->gestartet.size(), 1u) << f.lParam;
      EXPECT_EQ(m->gestartet[0], f.achse);
      EXPECT_TRUE(m->rotationen.empty());
    } else {
      ASSERT_EQ(m->rotationen.size(), 1u) << f.lParam;
      EXPECT_EQ(m->rotationen[0].first, f.achse);
      EXPECT_FLOAT_EQ(m->rotationen[0].second, f.winkel);
    }
  }
  m->rotationen.clear();
  m->gestartet.clear();
  SendMessageA(frame->WindowHandle, 1376, 0, static_cast<LPARAM>(0x80000006));
  EXPECT_TRUE(m->rotationen.empty());
  EXPECT_TRUE(m->gestartet.empty());
}

TEST_F(FrameFixture, CopyDeleteAndAlignReachTheCurrentManager) {
  // Without a view the commands do nothing.
  SendMessageA(frame->WindowHandle, kWMkvKopieren, 0, 0);
  EXPECT_FALSE(frame->kvLoeschen(true));
  ProbeView* v = Open("Ansicht 1");
  ProbeManager* m = v->M(8);
  SendMessageA(frame->WindowHandle, kWMkvKopieren, 0, 0);
  EXPECT_EQ(m->kopien, 1);
  SendMessageA(frame->WindowHandle, kWMkvKopieren, 0, static_cast<LPARAM>(0x80000001));
  EXPECT_EQ(m->kopien, 1);
  EXPECT_EQ(m->mehrfach, 0);
  SendMessageA(frame->WindowHandle, kWMkvKopieren, 0, 5);
  EXPECT_EQ(m->mehrfach, 1);
  SendMessageA(frame->WindowHandle, kWMkvLoeschen, 0, 0);
  EXPECT_EQ(m->geloescht, 1);
  SendMessageA(frame->WindowHandle, kWMkvAusrichten, 0, 2);
  SendMessageA(frame->WindowHandle, kWMkvAusrichten, 0, static_cast<LPARAM>(0x80000004));
  EXPECT_EQ(m->ausgerichtet, std::vector<int>{2});
  EXPECT_EQ(frame->Ausrichtung, 4);
  SendMessageA(frame->WindowHandle, kWMAufzugNachOben, 0, 0);
  SendMessageA(v->WindowHandle, kWMAufzugNachUnten, 0, 0);
  SendMessageA(v->WindowHandle, kWMAufzugNachUnten, 0, 0);
  EXPECT_EQ(m->aufzug, -1);
}


// The system asks each window under the pointer what part of it was hit before it delivers a
// mouse message; an answer of "nowhere" makes it drop the message, so no click would reach the view.
TEST_F(FrameFixture, ViewClientAnswersTheHitTestWithItsClientArea) {
  ProbeView* v = Open("Ansicht 1");
  HWND c = v->Multifenster()->WindowHandle;
  POINT p{20, 20};
  ClientToScreen(c, &p);
  EXPECT_EQ(SendMessageA(c, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCLIENT);
}

TEST_F(FrameFixture, MagnifierClickZoomsByTheFactorOfTheZoomMode) {
  ProbeView* v = Open("Ansicht 1");
  HWND c = v->Multifenster()->WindowHandle;
  frame->modus = 1;
  ZoomEinstellungenSetzen(1, 4.0f);
  SendMessageA(c, WM_LBUTTONDOWN, 0, Pos(20, 20));           // out
  SendMessageA(c, WM_LBUTTONDOWN, MK_CONTROL, Pos(20, 20));  // in
  SendMessageA(c, WM_RBUTTONDOWN, 0, Pos(20, 20));           // the right button inverts Ctrl: in
  ZoomEinstellungenSetzen(3, 50.0f);                         // custom factor, at most 20
  SendMessageA(c, WM_RBUTTONDOWN, 0, Pos(20, 20));
  EXPECT_EQ(v->M(8)->zooms, (std::vector<float>{0.5f, 2.0f, 2.0f, 20.0f}));
  EXPECT_EQ(frame->gezoomt, 4);
  ZoomEinstellungenSetzen(5, 4.0f);
}

TEST_F(FrameFixture, ProportionalZoomDragKeepsTheClientAspectAroundTheStart) {
  ProbeView* v = Open("Ansicht 1");
  tMultifenster* mf = v->Multifenster();
  HWND c = mf->WindowHandle;
  RECT cr;
  GetClientRect(c, &cr);
  float aspekt = static_cast<float>(cr.right) / static_cast<float>(cr.bottom);
  frame->modus = 1;
  ZoomEinstellungenSetzen(4, 4.0f);
  SendMessageA(c, WM_RBUTTONDOWN, MK_CONTROL, Pos(100, 80));  // Ctrl inverted: not centred
  ASSERT_TRUE(mf->ZoomAktiv);
  EXPECT_FALSE(mf->ZoomZentriert);
  SendMessageA(c, WM_MOUSEMOVE, 0, Pos(160, 140));
  const RECT& r = mf->ZoomRechteck;
  EXPECT_EQ(r.left + r.right, 200);  // centred on the start point
  EXPECT_EQ(r.top + r.bottom, 160);
  EXPECT_NEAR(static_cast<float>(r.right - r.left) / static_cast<float>(r.bottom - r.top), aspekt, 0.05f);
  // Begun with the right button: the left and middle buttons do not end it.
  SendMessageA(c, WM_LBUTTONUP, 0, Pos(160, 140));
  SendMessageA(c, WM_MBUTTONUP, 0, Pos(160, 140));
  EXPECT_TRUE(mf->ZoomAktiv);
  SendMessageA(c, WM_RBUTTONUP, 0, Pos(160, 140));
  EXPECT_FALSE(mf->ZoomAktiv);
  ASSERT_EQ(v->M(8)->rechtecke.size(), 1u);
  EXPECT_TRUE(EqualRect(&v->M(8)->rechtecke[0], &r));
  EXPECT_EQ(frame->gezoomt, 1);

  // Begun with the left button: the middle button ends it; mode 5 takes the point as corner.
  ZoomEinstellungenSetzen(5, 4.0f);
  SendMessageA(c, WM_LBUTTONDOWN, 0, Pos(10, 10));
  SendMessageA(c, WM_MOUSEMOVE, 0, Pos(70, 30));
  EXPECT_EQ(mf->ZoomRechteck.left, 10);
  EXPECT_EQ(mf->ZoomRechteck.right, 70);
  EXPECT_EQ(mf->ZoomRechteck.bottom, 30);
  SendMessageA(c, WM_MBUTTONUP, 0, Pos(70, 30));
  EXPECT_FALSE(mf->ZoomAktiv);
  EXPECT_EQ(v->M(8)->rechtecke.size(), 2u);
}

TEST_F(FrameFixture, CentredZoomDragShrinksTheWholeClient) {
  ProbeView* v = Open("Ansicht 1");
  tMultifenster* mf = v->Multifenster();
  HWND c = mf->WindowHandle;
  RECT cr;
  GetClientRect(c, &cr);
  frame->modus = 1;
  ZoomEinstellungenSetzen(5, 4.0f);
  SendMessageA(c, WM_LBUTTONDOWN, MK_CONTROL, Pos(50, 10));
  ASSERT_TRUE(mf->ZoomZentriert);
  EXPECT_TRUE(EqualRect(&mf->ZoomRechteck, &cr));
  int dy = cr.bottom / 2;
  SendMessageA(c, WM_MOUSEMOVE, 0, Pos(50, 10 + dy));
  float anteil = 1.0f - static_cast<float>(dy) / static_cast<float>(cr.bottom);
  int hx = static_cast<int>(cr.right * anteil * 0.5f);
  EXPECT_EQ(mf->ZoomRechteck.left, hx);
  EXPECT_EQ(mf->ZoomRechteck.right, cr.right - hx);
  mf->ZoomenBeenden(true);  // aborted: no zoom
  EXPECT_TRUE(v->M(8)->rechtecke.empty());
  EXPECT_EQ(frame->gezoomt, 0);
}

TEST_F(FrameFixture, ScrollingAndMovesGoToTheManagerExceptWhilePanning) {
  ProbeView* v = Open("Ansicht 1");
  HWND c = v->Multifenster()->WindowHandle;
  ProbeManager* m = v->M(8);
  SendMessageA(c, WM_HSCROLL, SB_LINEDOWN, 0);
  SendMessageA(c, WM_VSCROLL, SB_LINEDOWN, 0);
  SendMessageA(c, WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(m->scrollsH, 1);
  EXPECT_EQ(m->scrollsV, 2);
  SendMessageA(c, WM_MOUSEMOVE, 0, Pos(5, 5));
  m->Zustand = 4096;
  SendMessageA(c, WM_MOUSEMOVE, 0, Pos(6, 6));
  EXPECT_EQ(m->moves, 1);
}

TEST_F(FrameFixture, CursorOfTheViewClientComesFromItsManagerUnlessTheHourglassIsOn) {
  ProbeView* v = Open("Ansicht 1");
  HWND c = v->Multifenster()->WindowHandle;
  ProbeManager* m = v->M(8);
  SendMessageA(c, WM_SETCURSOR, reinterpret_cast<WPARAM>(c), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(m->cursors, 1);
  SendMessageA(c, WM_SETCURSOR, reinterpret_cast<WPARAM>(c), MAKELPARAM(HTVSCROLL, WM_MOUSEMOVE));
  EXPECT_EQ(m->cursors, 1);  // outside the client area: the window's own handling
  Sanduhr(true);
  EXPECT_EQ(SendMessageA(c, WM_SETCURSOR, reinterpret_cast<WPARAM>(c), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
  EXPECT_EQ(SendMessageA(v->WindowHandle, WM_SETCURSOR, reinterpret_cast<WPARAM>(v->WindowHandle),
                         MAKELPARAM(HTCAPTION, WM_MOUSEMOVE)), 1);
  EXPECT_EQ(SendMessageA(frame->WindowHandle, WM_SETCURSOR, reinterpret_cast<WPARAM>(frame->WindowHandle),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
  Sanduhr(false);
  EXPECT_EQ(m->cursors, 1);
}

TEST_F(FrameFixture, PadStepsPanTheActiveManager) {
  ProbeView* v = Open("Ansicht 1");
  ProbeManager* m = v->M(8);
  m->ErsterSchritt = true;
  SendMessageA(v->WindowHandle, kWMkvRumGucken, 2, 0);
  m->ErsterSchritt = false;
  SendMessageA(v->WindowHandle, kWMkvRumGucken, 2, 0);
  SendMessageA(v->WindowHandle, kWMkvRumGucken, 2, MAKELPARAM(0, 1));
  EXPECT_EQ(m->pans, (std::vector<std::string>{"start2", "pan2", "ende2"}));
  EXPECT_EQ(m->faktorBeimSchritt, 1.0f);  // Ctrl is not held
  EXPECT_EQ(SchwenkFaktor(), 1.0f);
  // The swap option exchanges steps 2 and 4 only in perspective views.
  frame->tauschen = true;
  m->pans.clear();
  SendMessageA(v->WindowHandle, kWMkvRumGucken, 4, 0);
  m->perspektive = true;
  SendMessageA(v->WindowHandle, kWMkvRumGucken, 4, 0);
  SendMessageA(v->WindowHandle, kWMkvRumGucken, 1, 0);
  EXPECT_EQ(m->pans, (std::vector<std::string>{"pan4", "pan2", "pan1"}));
}

TEST_F(FrameFixture, HeldPadRepeatsItsStepUntilReleased) {
  struct Pad : tWabbel {
    std::vector<bool> schritte;
    void WabbelMal(bool erstes) override { schritte.push_back(erstes); }
  } pad;
  ProbeView* v = Open("Ansicht 1");
  v->WabbelGedrueckt(&pad);
  EXPECT_EQ(v->derWabbel, &pad);
  v->AutoRepeat();
  v->AutoRepeat();
  EXPECT_EQ(pad.schritte, (std::vector<bool>{true, false}));
  v->BeendeAutorepeat();
  EXPECT_EQ(v->derWabbel, nullptr);
  v->AutoRepeat();  // released: no more steps
  EXPECT_EQ(pad.schritte.size(), 2u);
}

TEST(Rahmenhilfen, LookAroundFactorAndRenderBuffers) {
  SchwenkFaktorSetzen(false, false);
  EXPECT_EQ(SchwenkFaktor(), 1.0f);
  SchwenkFaktorSetzen(true, false);
  EXPECT_EQ(SchwenkFaktor(), 2.0f);
  SchwenkFaktorSetzen(true, true);
  EXPECT_EQ(SchwenkFaktor(), 4.0f);
  SchwenkFaktorSetzen(false, true);
  EXPECT_EQ(SchwenkFaktor(), 4.0f);
  SchwenkFaktorSetzen(false, false);

  PufferSkalierungSetzen(4, false);
  EXPECT_EQ(PufferSkalierung(), 4);
  PufferSkalierungSetzen(3, false);  // not a scale: ignored
  EXPECT_EQ(PufferSkalierung(), 4);
  PufferSkalierungSetzen(2, true);   // hardware display draws at scale 1
  EXPECT_EQ(PufferSkalierung(), 1);
  PufferFarbtiefeSetzen(2);
  PufferFarbtiefeSetzen(3);
  EXPECT_EQ(PufferFarbtiefe(), 2);
  PufferFarbtiefeSetzen(4);
  EXPECT_EQ(PufferFarbtiefe(), 4);
}

}  // namespace
