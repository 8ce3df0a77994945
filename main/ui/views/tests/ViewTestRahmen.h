// A frame with one view whose managers record what the message road asks of them; the pick
// of a press hits boxes laid out in client pixels.
#pragma once
#include <gtest/gtest.h>

#include "MBManager.h"
#include "Speicherabbild.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"
#include "kvMDIFenster.h"
#include "kvgenobj.h"
#include "kvobj.h"

#include <string>
#include <vector>

namespace viewtest {

inline LPARAM Pos(int x, int y) { return MAKELPARAM(x, y); }

inline void Pumpen() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// A 3D object standing for a box on screen: its pick rectangle is client pixels.
class Kiste : public tVerallgemeinertesObjekt {
 public:
  explicit Kiste(RECT r) : Rechteck(r) {
    dasMinimum = {static_cast<float>(r.left), static_cast<float>(r.top), 0};
    dasMaximum = {static_cast<float>(r.right), static_cast<float>(r.bottom), 1};
  }
  RECT Rechteck;
};

class ProbeManager : public tMBManager {
 public:
  using tMBManager::tMBManager;
  std::vector<std::string> Protokoll;
  int Escapes = 0;
  bool SkalierenAnnehmen = true;

  void Merke(const std::string& s) { Protokoll.push_back(s); }
  bool Hat(const std::string& s) const {
    for (const auto& p : Protokoll)
      if (p == s) return true;
    return false;
  }

  // The pick of this view: the box under the point.
  void lButtonPicken(POINT p, const tV3& welt) override {
    tMBManager::lButtonPicken(p, welt);
    TrefferEtwas = false;
    tWeltobjekt& w = DasWeltobjekt();
    for (int32_t i = 0; i < w.Anzahl(); ++i) {
      auto* k = static_cast<Kiste*>(w.Objekt(i));
      if (PtInRect(&k->Rechteck, p)) daslGepickte = k;
    }
  }
  void BestimmeDasNaechsteObjekt(POINT p, const tV3&) override {
    Merke("naechstes");
    dasgepickteObjekt = nullptr;
    tWeltobjekt& w = DasWeltobjekt();
    for (int32_t i = 0; i < w.Anzahl(); ++i) {
      auto* k = static_cast<Kiste*>(w.Objekt(i));
      if (PtInRect(&k->Rechteck, p)) dasgepickteObjekt = k;
    }
  }
  void Mausbewegung(POINT, bool) override { Merke("bewegung"); }
  // With BasisBewegen the manager base drags the selected objects; one pixel is one unit.
  bool BasisBewegen = false;
  void Maus2DNach3D(POINT p, tV3& w) override { w = {static_cast<float>(p.x), static_cast<float>(p.y), 0}; }
  void StarteVerschieben(TMessage& m, bool a, bool b) override {
    Merke("starte-verschieben");
    if (BasisBewegen) tMBManager::StarteVerschieben(m, a, b);
    else Zustand |= kMBVerschieben;
  }
  void Verschieben(TMessage& m, bool a) override {
    Merke("verschieben");
    if (BasisBewegen) tMBManager::Verschieben(m, a);
  }
  void BeendeVerschieben(TMessage& m) override {
    Merke("beende-verschieben");
    if (BasisBewegen) tMBManager::BeendeVerschieben(m);
    else Zustand &= static_cast<uint16_t>(~kMBVerschieben);
  }
  bool StarteSkalierenIntern(TMessage&) override {
    Merke("starte-skalieren");
    return SkalierenAnnehmen;
  }
  void Skalieren(TMessage&) override { Merke("skalieren"); }
  void BeendeSkalieren(TMessage&) override { Merke("beende-skalieren"); }
  void BeendeRotation(bool) override {
    Merke("beende-rotation");
    Zustand &= static_cast<uint16_t>(~kMBFreiRotieren);
  }
  void FreiPANnen(POINT, POINT) override { Merke("pan"); }
  void Escape() override { ++Escapes; }
  int Neuzeichnungen = 0;
  void AllesNeu() override {
    ++Neuzeichnungen;
    tMBManager::AllesNeu();
  }
  void ElementDoppelklick(TBPObject*) override { Merke("element-doppelklick"); }
};

const ViewWeltDaten kSchnitte[5] = {};

class ProbeView : public tkvFenstermitParasiten {
 public:
  ProbeView(TWindowsObject* frame, const char* title)
      : tkvFenstermitParasiten(frame, title, ViewWeltDaten{}, ViewWeltDaten{}, ViewWeltDaten{}, kSchnitte, nullptr, 2) {
    Fertigstellen();
  }
  int32_t aktuellerSchnitt() override { return 0; }
  ProbeManager* M() const { return static_cast<ProbeManager*>(AktiverMBManager()); }
  std::vector<UINT> Tasten;

 protected:
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override {
    if (modus == 7) return nullptr;
    teineGanzeWelt* eigene = modus == 2 ? die3DWelt : (modus == 5 || modus == 6) ? dieSchnittWelten[0] : die2DWelt;
    return new ProbeManager(eigene, modus == 2 ? die2DWelt : die3DWelt, &dieGlobalenMBDaten, SonneMondDaten, art);
  }
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (number == WM_KEYDOWN) Tasten.push_back(static_cast<UINT>(msg.WParam));
    tkvFenstermitParasiten::Dispatch(number, msg);
  }
};

class Rahmen : public tkvMDIfenster {
 public:
  using tkvMDIfenster::tkvMDIfenster;
  int ChildMenuPos(HMENU) override { return 0; }
  int Selektionsmeldungen = 0;
  void SelektionGeaendert() override { ++Selektionsmeldungen; }
};

// A shown frame with one view of 300 x 200 pixels, its world object emptied before and after.
struct ViewFixture : ::testing::Test {
  Rahmen* frame = nullptr;
  ProbeView* view = nullptr;
  HMENU menu = nullptr;

  void SetUp() override {
    WeltLeeren();
    menu = CreateMenu();
    frame = new Rahmen("Rahmen", menu);
    frame->X = 0, frame->Y = 0, frame->Width = 800, frame->Height = 600;
    ASSERT_TRUE(frame->CreateIt());
    ShowWindow(frame->WindowHandle, SW_SHOW);
    Pumpen();
    view = new ProbeView(frame, "Ansicht 1");
    view->X = view->Y = 0;
    view->Width = 300, view->Height = 200;
    ASSERT_TRUE(view->CreateIt());
    Pumpen();
    SetActiveWindow(frame->WindowHandle);
    M()->Protokoll.clear();
  }
  void TearDown() override {
    TWindowsObject::Free(frame);
    Pumpen();
    WeltLeeren();
    ReleaseCapture();
  }
  static void WeltLeeren() {
    tWeltobjekt& w = DasWeltobjekt();
    while (w.Anzahl() > 0) {
      tVerallgemeinertesObjekt* o = w.Objekt(0);
      w.ObjektEntfernen(o);
      delete o;
    }
  }
  ProbeManager* M() const { return view->M(); }
  HWND Client() const { return view->Multifenster()->WindowHandle; }
  Kiste* NeueKiste(RECT r) {
    auto* k = new Kiste(r);
    DasWeltobjekt().ObjektEinfuegen(k);
    return k;
  }
  LRESULT Senden(UINT msg, WPARAM wp, LPARAM lp) { return SendMessageA(Client(), msg, wp, lp); }
};

// An empty desktop record: what the main window gives a project file without view images.
inline bool LeererDesktop(std::vector<uint8_t>& b) {
  b.assign(40, 0);
  FeldLSetzen(b.data(), 0, 40);
  FeldLSetzen(b.data(), 4, 40);
  FeldLSetzen(b.data(), 32, 2);
  return true;
}

// A 32-bit top-down DIB section selected into a memory DC, for reading back what was painted.
class DIBBild {
 public:
  DIBBild(int breite, int hoehe) : Breite(breite), Hoehe(hoehe) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc = CreateCompatibleDC(nullptr);
    bild = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&Pixel), nullptr, 0);
    alt = SelectObject(dc, bild);
  }
  ~DIBBild() {
    SelectObject(dc, alt);
    DeleteObject(bild);
    DeleteDC(dc);
  }
  DIBBild(const DIBBild&) = delete;
  DIBBild& operator=(const DIBBild&) = delete;
  uint32_t Farbe(int x, int y) const {
    GdiFlush();
    return Pixel[y * Breite + x] & 0xFFFFFF;
  }
  HDC dc = nullptr;
  uint32_t* Pixel = nullptr;
  int Breite, Hoehe;

 private:
  HBITMAP bild = nullptr;
  HGDIOBJ alt = nullptr;
};

// An upright two-sided plate at plan line y from x0 to x1, z0 to z1, as the engine's object.
class Platte : public tVerallgemeinertesObjekt {
 public:
  Platte(float x0, float x1, float y, float z0, float z1) {
    const KV_MESH_VTX_TYP punkte[4] = {{x0, y, z0, 0, 0}, {x1, y, z0, 1, 0}, {x1, y, z1, 1, 1}, {x0, y, z1, 0, 1}};
    const KV_MESH_AREA_TYP flaechen[2] = {{{0, 1, 2, 3}, kvMeshQuad, 0, 0}, {{3, 2, 1, 0}, kvMeshQuad, 0, 0}};
    matTyp farbe{};
    farbe.diffuse[0] = farbe.diffuse[1] = farbe.diffuse[2] = 0.7f;
    farbe.kd = 0.7f;
    farbe.texIndex = -1;
    kv_slap_info_typ info{};
    if (kvGenMeshObj(4, 2, punkte, flaechen, 1, &farbe, nullptr, &objekt_, &info) != 1) return;
    const kvmat44 einheit = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    kvMakeGeneralIObj(objekt_, 0, nullptr, 0, einheit, &instanz_);
  }
  ~Platte() override {
    if (instanz_) kvDelIObj(&instanz_, nullptr);
    if (objekt_) kvDelObj(&objekt_);
  }
  kviobjtyp* Zeicheninstanz() const override { return instanz_; }

 private:
  kvobjtyp* objekt_ = nullptr;
  kviobjtyp* instanz_ = nullptr;
};

}  // namespace viewtest
