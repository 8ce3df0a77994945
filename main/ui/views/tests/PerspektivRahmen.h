// A shown frame with one perspective view of 340 x 280 pixels over the first storey of a new
// project, with the walls the tests put round a ring of corners.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include "GlobaleMBDaten.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Perspektive.h"
#include "Projekt.h"
#include "Urmauer.h"
#include "ViewTestRahmen.h"
#include "Wandsaetze.h"
#include "kvworld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace perspektivrahmen {

inline ViewWeltDaten Blick() {
  ViewWeltDaten d;
  d.Welt[0] = -0.5f, d.Welt[1] = -0.375f, d.Welt[2] = 1, d.Welt[3] = 0.75f;
  d.Speicher[2] = 320, d.Speicher[3] = 240;
  d.Distanz = 1, d.Nah = 0.2f, d.Fern = 100;
  d.Auge[0] = 0, d.Auge[1] = -10, d.Auge[2] = 1.5f;
  d.Ziel[0] = 0, d.Ziel[1] = -9, d.Ziel[2] = 1.5f;
  return d;
}

class PerspektivView : public tkvFenstermitParasiten {
 public:
  explicit PerspektivView(TWindowsObject* frame)
      : tkvFenstermitParasiten(frame, "3D", ViewWeltDaten{}, Blick(), ViewWeltDaten{}, viewtest::kSchnitte, nullptr,
                               0) {
    dieGlobalenMBDaten = new tGlobaleMBDaten();
    Fertigstellen();
  }
  int32_t aktuellerSchnitt() override { return 0; }
  // The coloured frame the view was last told to show.
  void RotenRahmenAnAus(bool an, HBRUSH pinsel, bool) override { RahmenAn = an, RahmenPinsel = pinsel; }
  bool RahmenAn = false;
  HBRUSH RahmenPinsel = nullptr;
  tkvMBManager* M() const { return static_cast<tkvMBManager*>(AktiverMBManager()); }

 protected:
  // The active display mode of a new frame is 8: the perspective manager stands there.
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override {
    if (modus == 7) return nullptr;
    if (modus != 8) return new viewtest::ProbeManager(die2DWelt, die3DWelt, &dieGlobalenMBDaten, SonneMondDaten, art);
    return new tkvMBManager(die3DWelt, die2DWelt, &dieGlobalenMBDaten, SonneMondDaten, art);
  }
};

struct PerspektivFixture : ::testing::Test {
  viewtest::Rahmen* frame = nullptr;
  PerspektivView* view = nullptr;
  tMeldungsprotokoll protokoll;
  tkvEinGeschoss* geschoss = nullptr;

  void SetUp() override {
    protokoll.Einschalten();
    MeldungenUnterdruecken();
    ASSERT_TRUE(NeuesProjekt());
    geschoss = GebaeudeNr(0)->Geschoss(0);
    frame = new viewtest::Rahmen("Rahmen", CreateMenu());
    frame->X = 0, frame->Y = 0, frame->Width = 800, frame->Height = 600;
    ASSERT_TRUE(frame->CreateIt());
    ShowWindow(frame->WindowHandle, SW_SHOW);
    view = new PerspektivView(frame);
    view->X = view->Y = 0, view->Width = 340, view->Height = 280;
    ASSERT_TRUE(view->CreateIt());
    viewtest::Pumpen();
    ASSERT_NE(M(), nullptr);
    view->dieGlobalenMBDaten->WechsleGeschoss(geschoss);
    M()->GroesseundPositionAnpassen(false);
  }
  void TearDown() override {
    TWindowsObject::Free(frame);
    viewtest::Pumpen();
    ProjektSchliessenOhneFrage();
    MeldungenZulassen();
  }
  tkvMBManager* M() const { return view->M(); }
  kvworldtyp& Welt() const { return M()->dieWelt->Welt; }
  // The view looking by d, rendered into a picture of its client area c (nil when d is refused).
  std::unique_ptr<viewtest::DIBBild> Rendern(const ViewWeltDaten& d, RECT& c) {
    if (!ViewWeltDatenAnwenden(d, *M()->dieWelt)) return nullptr;
    view->KameraEingerichtet = true;
    M()->GroesseundPositionAnpassen(true);
    M()->WeltAktualisieren();
    GetClientRect(view->Multifenster()->WindowHandle, &c);
    auto bild = std::make_unique<viewtest::DIBBild>(c.right, c.bottom);
    M()->BufferZeigen(bild->dc, 0);
    return bild;
  }
  // The storey's walls round the closed ring of corners; false when one is refused.
  bool Waende(const std::vector<tV2>& ecken) {
    auto* liste = new tkvMauerliste(geschoss);
    delete geschoss->dieMauerliste;
    geschoss->dieMauerliste = liste;
    for (size_t i = 0; i < ecken.size(); ++i)
      if (!liste->AddOneWall(new tkvUrmauer(ecken[i], ecken[(i + 1) % ecken.size()], Mauertyp(1), geschoss, 0, liste)))
        return false;
    return liste->AnzahlRaeume() == 1;
  }
};

// The colour of the pixel a world point falls on in the view's rendered picture (which must show
// the point).
inline uint32_t FarbeBei(tkvMBManager* m, const viewtest::DIBBild& bild, const RECT& c, const tV3& p) {
  tV3 s;
  m->dieWelt->WeltNachBildschirm(p, s);
  const int x = static_cast<int>(std::lround(s.x)), y = static_cast<int>(std::lround(s.y));
  EXPECT_TRUE(x >= 0 && x < c.right && y >= 0 && y < c.bottom) << p.x << " " << p.y << " " << p.z;
  return bild.Farbe(std::clamp(x, 0, static_cast<int>(c.right) - 1), std::clamp(y, 0, static_cast<int>(c.bottom) - 1));
}

// The background on the row a world point falls on, taken at the picture's left edge: the sky and
// the ground change colour from row to row (with the camera not rolled), never along a row.
inline uint32_t HintergrundBei(tkvMBManager* m, const viewtest::DIBBild& bild, const RECT& c, const tV3& p) {
  tV3 s;
  m->dieWelt->WeltNachBildschirm(p, s);
  return bild.Farbe(1, std::clamp(static_cast<int>(std::lround(s.y)), 0, static_cast<int>(c.bottom) - 1));
}

// Whether a message holding the text was logged.
inline bool Gemeldet(const tMeldungsprotokoll& p, const char* teil) {
  for (const std::string& z : p.Zeilen())
    if (z.find(teil) != std::string::npos) return true;
  return false;
}

}  // namespace perspektivrahmen
