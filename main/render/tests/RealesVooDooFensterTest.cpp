// The hardware viewer windows over an engine back-end standing in for a DirectX card: the list
// of viewers, their windows in the owner and in full screen, centring on the hardware size,
// points, copies and the world adapted for the hardware.
#include <gtest/gtest.h>

#include <vector>

#include "Aufnahmehilfen.h"
#include "FwMeldungen.h"
#include "GanzeWelt.h"
#include "Hardware3D.h"
#include "RealesVooDooFenster.h"
#include "Renderhilfen.h"

namespace {

struct tKarte {
  int32_t breite = 640, hoehe = 480;
  std::vector<int> anzeige;  // the display switches, 1 on and 0 off
  RamStruct puffer{};
  int kopien = 0;
  recttyp letztesRechteck{};
  int32_t hinten = -1;
};
tKarte* g_karte = nullptr;

tHardwareSchnittstelle DirectXKarte() {
  tHardwareSchnittstelle s;
  s.kvVooDooSetUse = [](int, int) { return 1; };
  s.kvVooDooDispOnOff = [](int an, HWND) {
    g_karte->anzeige.push_back(an);
    return 1;
  };
  s.dxDirectXExists = [] { return 1; };
  s.dxInit = [](RamStruct** p, int32_t* b, int32_t* h, int32_t* f) {
    *p = &g_karte->puffer;
    *b = g_karte->breite;
    *h = g_karte->hoehe;
    *f = 1;
    return 1;
  };
  s.kvdxGetDisplayModes = [](tDisplayModus** l, int32_t* n) {
    static tDisplayModus modus{640, 480, 16};
    *l = &modus;
    *n = 1;
    return 1;
  };
  s.kvdxSelectDisplayMode = [](int, int32_t) { return 1; };
  return s;
}

struct VooDooViewer : ::testing::Test {
  tKarte karte;
  HWND besitzer = nullptr, zweiter = nullptr;
  void SetUp() override {
    g_karte = &karte;
    MeldungenUnterdruecken();
    HardwareEinstellungen = tHardwareEinstellungen{};
    HardwareSchalter = true;
    const tHardwareSchnittstelle s = DirectXKarte();
    HardwareSchnittstelleSetzen(&s);
    HardwareWarnSchluesselSetzen("Software\\OrvanTest\\VooDooViewer");
    besitzer = Fenster(800, 600);
    zweiter = Fenster(300, 200);
  }
  void TearDown() override {
    while (tRealesVooDooFenster* v = VooDooFensterKopf()) VooDooFensterFreigeben(v);
    DestroyWindow(besitzer);
    DestroyWindow(zweiter);
    AufnahmeAnbindungSetzen(nullptr);
    HardwareSchnittstelleSetzen(nullptr);
    HardwareEinstellungen = tHardwareEinstellungen{};
    g_karte = nullptr;
  }
  static HWND Fenster(int b, int h) {
    return CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, b, h, nullptr, nullptr, nullptr, nullptr);
  }
  static std::string Klasse(HWND w) {
    char name[64] = {};
    GetClassNameA(w, name, sizeof name);
    return name;
  }
};

TEST(VooDooViewerOhneKarte, HolenScheitert) {
  HardwareSchnittstelleSetzen(nullptr);
  tRealesVooDooFenster* v = reinterpret_cast<tRealesVooDooFenster*>(1);
  EXPECT_FALSE(VooDooFensterHolen(GetDesktopWindow(), nullptr, false, v, false));
  EXPECT_EQ(v, nullptr);
  EXPECT_EQ(VooDooFensterKopf(), nullptr);
  EXPECT_TRUE(VooDooFensterFreigeben(v));  // nil is accepted
}

TEST(VooDooViewerZentrieren, AufHardwaregroesse) {
  struct Fall {
    RECT r;
    RECT erwartet;
    bool geaendert;
  };
  const Fall faelle[] = {
      {{0, 0, 800, 600}, {80, 60, 720, 540}, true},
      {{0, 0, 400, 600}, {0, 60, 400, 540}, true},
      {{10, 20, 650, 500}, {10, 20, 650, 500}, false},
      {{5, 0, 646, 480}, {5, 0, 645, 480}, true},  // one pixel over: the odd half drops
  };
  for (const Fall& f : faelle) {
    RECT r = f.r;
    EXPECT_EQ(AufHardwaregroesseZentrieren(r, 640, 480), f.geaendert);
    EXPECT_TRUE(EqualRect(&r, &f.erwartet)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

TEST_F(VooDooViewer, ImFensterDesBesitzersZentriert) {
  tRealesVooDooFenster* v = nullptr;
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, v, false));
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->VooDooIstAn());
  EXPECT_FALSE(v->alsVollbild());
  EXPECT_TRUE(HardwareAn());
  HWND hw = v->Hardwarefenster();
  ASSERT_NE(hw, nullptr);
  EXPECT_EQ(Klasse(hw), "OrvanVooDooViewer32");
  EXPECT_EQ(GetParent(hw), besitzer);
  EXPECT_TRUE(v->isVooDooWnd(hw));
  EXPECT_FALSE(v->isVooDooWnd(besitzer));
  RECT r{};
  GetWindowRect(hw, &r);
  MapWindowPoints(nullptr, besitzer, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 80);
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(r.right - r.left, 640);
  EXPECT_EQ(r.bottom - r.top, 480);
  EXPECT_EQ(v->RamHandle(), &karte.puffer);
  int32_t b = 0, h = 0;
  EXPECT_TRUE(v->MaximaleGroesse(b, h));
  EXPECT_EQ(b, 640);
  EXPECT_EQ(h, 480);

  // Points: inside the hardware window or not, mapped into it with y from below.
  POINT drinnen{100, 100}, draussen{10, 10};
  ClientToScreen(besitzer, &drinnen);
  ClientToScreen(besitzer, &draussen);
  EXPECT_TRUE(v->Innerhalb(drinnen));
  EXPECT_FALSE(v->Innerhalb(draussen));
  const POINT p = v->MapPoint(besitzer, {100, 100});
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(p.y, 480 - 40);

  // Asking again for the head's owner shows nothing anew.
  const size_t schalter = karte.anzeige.size();
  tRealesVooDooFenster* w = nullptr;
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, w, false));
  EXPECT_EQ(w, v);
  EXPECT_EQ(karte.anzeige.size(), schalter);
}

TEST_F(VooDooViewer, VollbildUndZurueck) {
  tRealesVooDooFenster* v = nullptr;
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, v, false));
  ASSERT_TRUE(v->VollbildEinAus(true, 1));
  EXPECT_TRUE(v->alsVollbild());
  ASSERT_NE(v->Frame(), nullptr);
  HWND voll = v->Frame()->Vollbildfenster();
  ASSERT_NE(voll, nullptr);
  EXPECT_EQ(Klasse(voll), "OrvanVooDooFullScreen32");
  EXPECT_EQ(GetWindowLongPtrA(voll, GWL_STYLE) & WS_CAPTION, 0);
  EXPECT_TRUE(GetWindowLongPtrA(voll, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetParent(v->Hardwarefenster()), voll);
  // Full screen: every point counts as inside, points stay as they are.
  EXPECT_TRUE(v->Innerhalb({-5000, -5000}));
  EXPECT_EQ(v->MapPoint(besitzer, {3, 4}).y, 4);
  int32_t b = 0, h = 0;
  EXPECT_FALSE(v->MaximaleGroesse(b, h));

  ASSERT_TRUE(v->VollbildEinAus(false, 1));
  EXPECT_FALSE(v->alsVollbild());
  EXPECT_FALSE(IsWindow(voll));
  EXPECT_EQ(GetParent(v->Hardwarefenster()), besitzer);
}

TEST_F(VooDooViewer, ListeUndFreigeben) {
  tRealesVooDooFenster *a = nullptr, *b = nullptr;
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, a, false));
  ASSERT_TRUE(VooDooFensterHolen(zweiter, nullptr, false, b, false));
  EXPECT_EQ(VooDooFensterKopf(), b);
  EXPECT_EQ(b->Naechstes(), a);
  EXPECT_EQ(VooDooFensterZuFenster(besitzer), a);
  EXPECT_EQ(VooDooFensterZuFenster(GetDesktopWindow()), nullptr);

  // Asking for the older one moves it to the head.
  tRealesVooDooFenster* wieder = nullptr;
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, wieder, false));
  EXPECT_EQ(wieder, a);
  EXPECT_EQ(VooDooFensterKopf(), a);
  EXPECT_EQ(a->Naechstes(), b);

  // The head leaves; the next one takes the hardware over, so it stays on.
  int gefragt = 0;
  b->NeuZuordnenSetzen([&] { return ++gefragt > 0; });
  tRealesVooDooFenster* geht = a;
  ASSERT_TRUE(VooDooFensterFreigeben(geht));
  EXPECT_EQ(geht, nullptr);
  EXPECT_FALSE(ExistiereNoch(a));
  EXPECT_TRUE(ExistiereNoch(b));
  EXPECT_EQ(gefragt, 1);
  EXPECT_TRUE(HardwareAn());

  // The last one leaving switches the hardware off.
  ASSERT_TRUE(VooDooFensterFreigeben(b));
  EXPECT_EQ(VooDooFensterKopf(), nullptr);
  EXPECT_FALSE(HardwareAn());
}

TEST_F(VooDooViewer, KopfOhneUebernahmeSchaltetAb) {
  tRealesVooDooFenster *a = nullptr, *b = nullptr;
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, a, false));
  ASSERT_TRUE(VooDooFensterHolen(zweiter, nullptr, false, b, false));
  a->NeuZuordnenSetzen([] { return false; });
  ASSERT_TRUE(VooDooFensterFreigeben(b));
  EXPECT_FALSE(HardwareAn());
}

TEST_F(VooDooViewer, EinstellungImFensterErreichtDieViewer) {
  tRealesVooDooFenster* v = nullptr;
  std::vector<bool> gemeldet;
  tVooDooRueckrufe r;
  r.ImFensterGeaendert = [&](bool imFenster) { gemeldet.push_back(imFenster); };
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, v, false, r));
  VooDooImFensterMerken();
  VooDooImFensterAnwenden();  // nothing changed
  EXPECT_TRUE(gemeldet.empty());

  HardwareEinstellungen.ImFenster = false;
  VooDooImFensterAnwenden();
  ASSERT_EQ(gemeldet.size(), 1u);
  EXPECT_FALSE(gemeldet[0]);
  EXPECT_EQ(v->Hardwarefenster(), nullptr);
  EXPECT_FALSE(v->VooDooIstAn());

  HardwareEinstellungen.ImFenster = true;
  VooDooImFensterAnwenden();
  ASSERT_EQ(gemeldet.size(), 2u);
  EXPECT_TRUE(gemeldet[1]);
  EXPECT_TRUE(v->VooDooIstAn());
}

TEST_F(VooDooViewer, KopienZurHardware) {
  tAufnahmeAnbindung a;
  a.kvBitBltFZtoVooDooEx = [](RamStruct*, int32_t, int32_t hinten, int32_t, int32_t, recttyp* r, int32_t) {
    ++g_karte->kopien;
    g_karte->letztesRechteck = *r;
    g_karte->hinten = hinten;
    return 5;
  };
  a.kvBitBltFZfromVooDoo = [](RamStruct*, int32_t, int32_t, int32_t, int32_t, recttyp* r) {
    g_karte->letztesRechteck = *r;
    return 6;
  };
  AufnahmeAnbindungSetzen(&a);
  tRealesVooDooFenster* v = nullptr;
  ASSERT_TRUE(VooDooFensterHolen(besitzer, nullptr, false, v, false));
  RamStruct quelle{};
  VooDooKopiert = false;
  EXPECT_EQ(v->KopiereAusEX(&quelle, nullptr, true, false, true, false), 5);
  EXPECT_EQ(karte.letztesRechteck.w, 4096);
  EXPECT_EQ(karte.letztesRechteck.h, 4096);
  EXPECT_EQ(karte.letztesRechteck.x, 0);
  EXPECT_TRUE(VooDooKopiert);
  const recttyp teil{10, 20, 30, 40};
  v->KopiereAus(&quelle, true, &teil);
  EXPECT_EQ(karte.letztesRechteck.x, 10);
  EXPECT_EQ(karte.letztesRechteck.h, 40);
  EXPECT_EQ(karte.hinten, 1);  // drawn into the back buffer, then swapped
  EXPECT_EQ(v->KopiereSNachEX(&quelle, nullptr, false), 6);  // no region: the whole buffer
  EXPECT_EQ(karte.letztesRechteck.w, 4096);
}

TEST_F(VooDooViewer, WeltFuerDieHardware) {
  tRealesVooDooFenster* v = nullptr;
  const RECT wunsch{0, 0, 320, 240};
  ASSERT_TRUE(VooDooFensterHolen(besitzer, &wunsch, false, v, false));
  kvworldtyp satz{};
  StandardWeltSetzen(satz);
  teineGanzeWelt* welt = teineGanzeWelt::Create(satz);
  ASSERT_NE(welt, nullptr);
  welt->SetzeWeltbereich(-2, -1, 4, 2);
  tBereichL pixel;  // no pixels: the factor is 1
  welt->SetzeSpeicherbereich(pixel);
  ASSERT_TRUE(v->AnWeltAnpassen(welt));
  EXPECT_FLOAT_EQ(v->Welt()->umin, -2);
  EXPECT_FLOAT_EQ(v->Welt()->umax, 2);
  EXPECT_FLOAT_EQ(v->Welt()->vmin, -1);
  EXPECT_FLOAT_EQ(v->Welt()->vmax, 1);
  EXPECT_EQ(v->Welt()->vpY, 480 - 240);
  EXPECT_EQ(v->Welt()->vpW, 320);
  EXPECT_NE(v->WorldHandle(), nullptr);

  // Twice the pixels of the hardware area: the shown area halves about its centre.
  pixel.breite = 640;
  pixel.hoehe = 480;
  welt->SetzeSpeicherbereich(pixel);
  welt->SetzeWeltbereich(-2, -1, 4, 2);
  ASSERT_TRUE(v->AnWeltAnpassen(welt));
  EXPECT_FLOAT_EQ(v->Welt()->umin, -1);
  EXPECT_FLOAT_EQ(v->Welt()->umax, 1);
  EXPECT_FLOAT_EQ(v->Welt()->vmin, -0.5f);

  // The preview's square window widens to the hardware's proportions.
  satz.umin = satz.vmin = -1;
  satz.umax = satz.vmax = 1;
  ASSERT_TRUE(v->AnWeltAnpassenPreview(satz));
  EXPECT_FLOAT_EQ(v->Welt()->umax, 320.0f / 240.0f);
  EXPECT_FLOAT_EQ(v->Welt()->umin, -320.0f / 240.0f);
  const float fenster[4] = {-3, -2, 6, 4};
  ASSERT_TRUE(v->AnKamerafensterAnpassen(fenster, satz));
  EXPECT_FLOAT_EQ(v->Welt()->umax, 3);
  EXPECT_FLOAT_EQ(v->Welt()->vmax, 2);
  delete welt;

  // With the hardware off nothing is adapted.
  HardwareEinstellungen.ImFenster = false;
  v->ImFensterAendern(false);
  EXPECT_FALSE(v->AnWeltAnpassenPreview(satz));
}

}  // namespace
