// Preview windows and their painters, the file dialog's preview hook, the 3D input device and
// the panorama records.
#include <gtest/gtest.h>

#include "EinfacheFenster.h"
#include "FwMeldungen.h"
#include "Texte.h"
#include "Vorschau.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A painter that records what happened to it and may refuse OK.
class ProbePreviewer : public tPreviewer {
 public:
  explicit ProbePreviewer(std::vector<std::string>* log) : Log(log) {}
  std::vector<std::string>* Log;
  bool OkErlaubt = true;
  void BeendePreview() override {
    if (Datei) Log->push_back(std::string("ende ") + Datei);
    tPreviewer::BeendePreview();
  }
  bool MitOKBeenden(void*) override { return OkErlaubt; }
  void TabSelChanged(void*) override { Log->push_back("tab"); }
};

TEST(Previewer, SameFileInOtherCaseKeepsThePreview) {
  std::vector<std::string> log;
  {
    ProbePreviewer p(&log);
    p.SetzePreviewdatei("C:\\Plan\\Haus.obj");
    const char* erste = p.Datei;
    p.SetzePreviewdatei("c:\\plan\\HAUS.OBJ");
    EXPECT_EQ(p.Datei, erste);
    EXPECT_TRUE(log.empty());
    p.SetzePreviewdatei("C:\\Plan\\Dach.obj");
    EXPECT_STREQ(p.Datei, "C:\\Plan\\Dach.obj");
    p.SetzePreviewdatei(nullptr);
    EXPECT_EQ(p.Datei, nullptr);
    p.SetzePreviewdatei("");  // nil and empty are the same name
  }
  EXPECT_EQ(log, (std::vector<std::string>{"ende C:\\Plan\\Haus.obj", "ende C:\\Plan\\Dach.obj"}));
}

// The file dialog a hook sits in answers the selected path.
std::string g_auswahl;
LRESULT CALLBACK DateidialogProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == CDM_GETFILEPATH) {
    if (g_auswahl.empty()) return 0;
    snprintf(reinterpret_cast<char*>(lp), wp, "%s", g_auswahl.c_str());
    return static_cast<LRESULT>(g_auswahl.size() + 1);
  }
  return DefWindowProcA(w, m, wp, lp);
}

struct HookFixture : ::testing::Test {
  HWND eltern = nullptr, dialog = nullptr;
  std::vector<std::string> log;
  ProbePreviewer* previewer = nullptr;
  std::string datei = ProgrammordnerDatei("VorschauProbe.obj");
  void SetUp() override {
    EinfacheFensterInitialisieren();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DateidialogProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ProbeDateidialog";
    RegisterClassA(&wc);
    eltern = CreateWindowA("ProbeDateidialog", "Datei", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr, nullptr,
                           wc.hInstance, nullptr);
    ASSERT_NE(eltern, nullptr);
    FILE* f = fopen(datei.c_str(), "wb");
    fputs("x", f);
    fclose(f);
    previewer = new ProbePreviewer(&log);
    OPENFILENAMEA ofn{};
    ofn.lCustData = reinterpret_cast<LPARAM>(previewer);
    dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4081), eltern,
                                reinterpret_cast<DLGPROC>(&PreviewDateiHook), reinterpret_cast<LPARAM>(&ofn));
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    DestroyWindow(eltern);
    DeleteFileA(datei.c_str());
    g_auswahl.clear();
  }
  tPreviewFenster* Fenster() { return dynamic_cast<tPreviewFenster*>(SimplesFensterVonHandle(GetDlgItem(dialog, 1284))); }
  LRESULT Melden(UINT code) {
    OFNOTIFYA n{};
    n.hdr.hwndFrom = eltern;
    n.hdr.code = code;
    return SendMessageA(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
  }
};

TEST_F(HookFixture, PreviewWindowGetsThePainterAndFollowsTheSelection) {
  tPreviewFenster* f = Fenster();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->derPreviewer, previewer);
  EXPECT_EQ(previewer->dasFenster, f);
  // A plain child whatever the template asked for.
  EXPECT_EQ(GetWindowLongA(f->Fenster, GWL_STYLE) & ~WS_VISIBLE, static_cast<LONG>(WS_CHILD));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1286)));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 1296), BST_CHECKED);

  // With "show at once" off only the preview button shows the selection.
  g_auswahl = datei;
  Melden(CDN_SELCHANGE);
  EXPECT_FALSE(PreviewSofortAnzeigen());
  EXPECT_EQ(previewer->Datei, nullptr);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1282, BN_CLICKED), 0);
  EXPECT_STREQ(previewer->Datei, datei.c_str());
  previewer->SetzePreviewdatei(nullptr);
  log.clear();

  CheckDlgButton(dialog, 1286, BST_CHECKED);
  Melden(CDN_SELCHANGE);
  EXPECT_TRUE(PreviewSofortAnzeigen());
  EXPECT_STREQ(previewer->Datei, datei.c_str());
  const char* erste = previewer->Datei;
  g_auswahl = datei;
  for (char& c : g_auswahl) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  Melden(CDN_SELCHANGE);  // the same file again
  EXPECT_EQ(previewer->Datei, erste);
  EXPECT_TRUE(log.empty());
  g_auswahl = ProgrammordnerDatei("GibtEsNicht.obj");  // not readable: the preview ends
  Melden(CDN_SELCHANGE);
  EXPECT_EQ(previewer->Datei, nullptr);
  EXPECT_EQ(log.size(), 1u);
  Melden(TCN_SELCHANGE);
  EXPECT_EQ(log.back(), "tab");
}

TEST_F(HookFixture, PainterThatRefusesOkKeepsTheDialogOpen) {
  EXPECT_EQ(Melden(CDN_FILEOK), 0);
  EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_MSGRESULT), 0);
  previewer->OkErlaubt = false;
  EXPECT_NE(Melden(CDN_FILEOK), 0);
  EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_MSGRESULT), -1);
}

// ---- 3D input device ----------------------------------------------------------------------------

template <class Fn> Fn Testeinsprung(const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ovSpaceM.dll"), name)));
}

struct GeraetFixture : ::testing::Test {
  std::string ziel = ProgrammordnerDatei("ovSpaceM.dll");
  void SetUp() override { ASSERT_TRUE(CopyFileA(ProgrammordnerDatei("OvSpaceMTest.dll").c_str(), ziel.c_str(), FALSE)); }
  void TearDown() override {
    SpacemouseBeenden();
    // A library a stuck thread still runs in stays loaded and cannot be deleted:
    // renamed, no program started from this folder takes it for the device.
    if (!DeleteFileA(ziel.c_str())) MoveFileExA(ziel.c_str(), (ziel + ".alt").c_str(), MOVEFILE_REPLACE_EXISTING);
  }
  void Paket(uint32_t knoepfe) {
    auto paket = Testeinsprung<void (*)(uint32_t, int32_t, int32_t, int32_t, int32_t)>("TestPaket");
    ASSERT_NE(paket, nullptr);
    paket(knoepfe, 1, 2, 3, 4);
  }
};

TEST_F(GeraetFixture, OnlyA64BitLibraryFromTheProgramFolderLoads) {
  std::vector<uint8_t> kopf(0x200, 0);
  kopf[0] = 'M', kopf[1] = 'Z', kopf[0x3C] = 0x80, kopf[0x80] = 'P', kopf[0x81] = 'E', kopf[0x84] = 0x4C, kopf[0x85] = 1;
  FILE* f = fopen(ziel.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(kopf.data(), 1, kopf.size(), f);
  fclose(f);
  EXPECT_FALSE(SpacemouseLaden());
  EXPECT_FALSE(SpacemouseStarten());
  SpacemouseDaten d{};
  EXPECT_FALSE(SpacemouseAbfragen(d));
  ASSERT_TRUE(CopyFileA(ProgrammordnerDatei("OvSpaceMTest.dll").c_str(), ziel.c_str(), FALSE));
  EXPECT_TRUE(SpacemouseStarten());
  EXPECT_TRUE(SpacemouseBeenden());   // the library's answer: it was open
  EXPECT_FALSE(SpacemouseBeenden());  // nothing loaded any more
}

TEST_F(GeraetFixture, ButtonMaskPassesButtonsAndTogglesTheAxisLocks) {
  ASSERT_TRUE(SpacemouseStarten());
  SpacemouseDaten d{};
  EXPECT_FALSE(SpacemouseAbfragen(d));  // no packet yet
  Paket(0x1200);
  ASSERT_TRUE(SpacemouseAbfragen(d));
  EXPECT_EQ(d.Knoepfe, 0x1000u);
  EXPECT_TRUE(SpacemouseSperre(0));
  EXPECT_EQ(d.Achse[1], 0);
  EXPECT_EQ(d.Achse[3], 4);
  ASSERT_TRUE(SpacemouseAbfragen(d));  // the second packet releases the lock again
  EXPECT_FALSE(SpacemouseSperre(0));
  EXPECT_EQ(d.Achse[1], 2);
  Paket(0x400 | 0x4);
  ASSERT_TRUE(SpacemouseAbfragen(d));
  EXPECT_EQ(d.Knoepfe, 0x4u);
  EXPECT_EQ(d.Achse[3], 0);
  Paket(0x400);
  ASSERT_TRUE(SpacemouseAbfragen(d));
  EXPECT_FALSE(SpacemouseSperre(1));
  // Without the thread a read asks the device.
  ASSERT_TRUE(SpacemouseLesen(d));
  EXPECT_EQ(d.Achse[0], 1);
}

TEST_F(GeraetFixture, PollingThreadSharesTheLastPacket) {
  ASSERT_TRUE(SpacemouseStarten());
  Paket(0x8);
  ASSERT_TRUE(SpacemouseThread(true));
  EXPECT_TRUE(SpacemouseThread(true));  // already running
  SpacemouseDaten d{};
  bool gelesen = false;
  for (int i = 0; i < 40 && !gelesen; ++i) {
    Sleep(25);
    gelesen = SpacemouseLesen(d);
  }
  EXPECT_TRUE(gelesen);
  EXPECT_EQ(d.Knoepfe, 0x8u);
  EXPECT_FALSE(SpacemouseThread(false));
  EXPECT_FALSE(SpacemouseThread(false));  // stopped already
}

// Last in this file: the stuck thread keeps the library loaded for the rest of the run.
TEST_F(GeraetFixture, ThreadThatOutlivesTheWaitKeepsItsStateAndTheLibrary) {
  ASSERT_TRUE(SpacemouseStarten());
  Paket(0x8);
  auto verzoegerung = Testeinsprung<void (*)(uint32_t)>("TestVerzoegerung");
  auto zurueck = Testeinsprung<int32_t (*)()>("TestZurueck");
  ASSERT_TRUE(verzoegerung && zurueck);
  ASSERT_TRUE(SpacemouseThread(true));
  Sleep(200);
  verzoegerung(3000);
  Sleep(200);  // the thread is asleep in the device now
  const int32_t vorher = zurueck();
  const DWORD start = GetTickCount();
  EXPECT_FALSE(SpacemouseThread(false));
  EXPECT_GE(GetTickCount() - start, 1900u);
  SpacemouseBeenden();
  EXPECT_NE(GetModuleHandleA("ovSpaceM.dll"), nullptr);  // the thread still runs in it
  // The thread comes back, finds its critical section, sees the stop and ends.
  for (int i = 0; i < 60 && zurueck() == vorher; ++i) Sleep(50);
  EXPECT_GT(zurueck(), vorher);
  Sleep(300);
  verzoegerung(0);
}

// ---- panorama records -----------------------------------------------------------------------------

TEST(Panorama, ScreenTableCopiesValidEntriesAndClampsTheRest) {
  EXPECT_TRUE(BildschirmgroesseGueltig(kPanoramaStandardBildschirm));
  EXPECT_FALSE(BildschirmgroesseGueltig(0));
  EXPECT_FALSE(BildschirmgroesseGueltig(9));
  EXPECT_TRUE(BildschirmgroesseGueltig(10));
  EXPECT_FALSE(BildschirmgroesseGueltig(11));
  tBildschirmgroesse g{{50, 0.01f, -1, 30, 5, 7}};
  BildschirmgroesseSetzen(9, g);  // the empty entry: clamped, not copied
  EXPECT_FLOAT_EQ(g.Wert[0], 20);
  EXPECT_FLOAT_EQ(g.Wert[1], 0.1f);
  EXPECT_FLOAT_EQ(g.Wert[2], 0);
  EXPECT_FLOAT_EQ(g.Wert[3], 20);
  EXPECT_FLOAT_EQ(g.Wert[5], 7);
  EXPECT_FLOAT_EQ(Bildschirmsumme(g), 40);
  BildschirmgroesseSetzen(7, g);
  EXPECT_FLOAT_EQ(g.Wert[0], 0.4064f);
  EXPECT_FLOAT_EQ(g.Wert[1], 0.3048f);
  EXPECT_FLOAT_EQ(g.Wert[3], 0);
}

TEST(Panorama, ViewRecordsCopyTheirTextsAndFreeThem) {
  uint8_t einstellungen[20];
  for (int i = 0; i < 20; ++i) einstellungen[i] = static_cast<uint8_t>(i + 1);
  tPanoramaViewDaten satz;
  char name[] = "Blick";
  PanoramaViewDatenBilden(name, nullptr, einstellungen, 1, satz);
  EXPECT_NE(satz.Text1, name);
  EXPECT_STREQ(satz.Text1, "Blick");
  EXPECT_EQ(satz.Text2, nullptr);
  EXPECT_EQ(satz.Flag, 1);
  EXPECT_EQ(satz.Einstellungen[14], 15);
  tPanoramaViewDaten kopie;
  PanoramaViewDatenKopieren(satz, kopie);
  EXPECT_NE(kopie.Text1, satz.Text1);
  EXPECT_STREQ(kopie.Text1, "Blick");
  PanoramaViewDatenFreigeben(satz);
  EXPECT_EQ(satz.Text1, nullptr);
  EXPECT_EQ(satz.Flag, 0);
  PanoramaViewDatenFreigeben(kopie);
  tPanoramaViewDaten geliehen;
  PanoramaViewDatenFuellen(name, name, nullptr, 2, geliehen);
  EXPECT_EQ(geliehen.Text1, name);  // taken over as they are
  uint8_t a[kDatensatz360], b[kDatensatz360] = {};
  for (size_t i = 0; i < kDatensatz360; ++i) a[i] = static_cast<uint8_t>(i);
  Datensatz360Kopieren(a, b);
  EXPECT_EQ(b[359], static_cast<uint8_t>(359));
}

}  // namespace
