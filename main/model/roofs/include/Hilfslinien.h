// Helper lines: construction guides of a storey's plan, endless straight lines or bounded
// segments, drawn with a pen of their own and snapped to. They belong to a storey but not to the
// building (never raised into 3D, not constructive). All lines of the project live in one
// collection that draws them, reports their crossings with a segment, and stores them per
// building (records of 32 bytes behind a 12-byte header).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Basispolygon.h"
#include "Elementsammlungen.h"
#include "Selektierbares.h"

class tkvEinGeschoss;
class tovpGebaeude;
struct tPlanMalAuftrag;
class tExtDC;

constexpr int32_t HilfslinieTypeInfo = 19;
constexpr int32_t HilfslinieUndoResID = 16958;   // "Hilfslinie"
constexpr int32_t HilfslinieRecordGroesse = 32;
constexpr uint32_t kArtHilfslinien = 0x60000;

// The pen of a helper line: a Windows pen style 0..4 and a colour 0x00BBGGRR.
struct tHilfslinienStift {
  int16_t Strichlierung = 0;
  uint32_t Farbe = 0x00C0C0C0;
};
// The pen new helper lines are made with.
tHilfslinienStift& derHilfslinienStift();

class tkvAlleHilfslinien;

class tkvHilfslinie : public tkvSelektierbares {
 public:
  // Fails (throws tStillerAbbruch) when the points are 1e-5 or less apart.
  tkvHilfslinie(tkvAlleHilfslinien* sammlung, tkvEinGeschoss* geschoss, const tHilfslinienStift& stift, bool strecke,
                const tV2& p2, const tV2& p1);

  uint8_t istStrecke = 0;
  tHilfslinienStift derStift;
  tV2 P1, P2;
  tV2 dieNormale;       // (P2 - P1) turned a quarter counter-clockwise, unit length
  float derAbstand = 0; // dieNormale . P1
  float dieLaenge = 0;
  tkvAlleHilfslinien* meineSammlung = nullptr;

  void NeueParameter(const tHilfslinienStift& stift, bool strecke, const tV2& p2, const tV2& p1);

  int32_t TypeInfoID() override { return HilfslinieTypeInfo; }
  int32_t UndoResID() override { return HilfslinieUndoResID; }
  bool istHilfslinie() override { return true; }
  bool istVerschiebbar() override { return true; }
  bool alsPlanTeilNumerischVerschiebbar(int32_t) override { return true; }
  bool istKonstruktivesElement() override { return false; }
  bool imSchnittSichtbar() override { return false; }
  bool HoleLinie(tV2& a, tV2& b) override {
    a = P1;
    b = P2;
    return true;
  }
  void dasRotationsZentrum(tV2& p) override { p = P1; }
  bool istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
  bool AllgemeinLoeschenIntern(bool& flag) override;
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
  void VerschiebeHorizontal(const tV2& d) override;
  bool inEigenesGeschossEinfuegen(bool melden, bool mitUndo) override;
  int32_t nBytesZumSpeichern() override { return HilfslinieRecordGroesse; }
  bool inSpeicherSchreiben(tSpeicherCursor& c) override;
  // Draws the segment, or the endless line inside the world rectangle (min, max).
  void Zeichnen(HDC dc, const tWeltAbbildung& a, const tV2& sichtMin, const tV2& sichtMax, bool blass);
};

// The two axis-parallel kinds (they snap along their axis only).
class tkvHorizontaleHLinie : public tkvHilfslinie {
 public:
  using tkvHilfslinie::tkvHilfslinie;
};
class tkvVertikaleHLinie : public tkvHilfslinie {
 public:
  using tkvHilfslinie::tkvHilfslinie;
};

// A crossing of a segment with a helper line: the point and its fraction along the segment.
struct tHilfslinienSchnitt {
  tV2 Punkt;
  float Anteil = 0;
  tkvHilfslinie* Linie = nullptr;
};

class tkvAlleHilfslinien : public tGlobaleSammlung {
 public:
  tkvAlleHilfslinien();
  ~tkvAlleHilfslinien() override { FreeAll(); }
  tMelderang Melderang() const override { return tMelderang::Hilfslinien; }

  tkvHilfslinie* Linie(int32_t i) const;
  // Makes the line of the right kind and inserts it (as an undo step when asked); nil without a
  // storey or for points 1e-5 or less apart.
  tkvHilfslinie* NeueHilfsLinie(const tV2& p1, const tV2& p2, bool mitUndo, tkvEinGeschoss* geschoss,
                                const tHilfslinienStift& stift, bool strecke);
  // Takes a line out of the collection (freed when frei).
  void LoescheLinie(tkvHilfslinie*& linie, bool frei);
  // The first line whose endless line passes within 1e-4 of the point.
  bool HoleEineLinie(const tV2& p, tV2& p1, tV2& p2) const;
  // The lines of the storey crossing the segment a-b strictly inside it (segments also strictly
  // inside themselves), in collection order.
  std::vector<tHilfslinienSchnitt> LiefereSchnittpunkte(tkvEinGeschoss* geschoss, const tV2& a, const tV2& b) const;
  void MaleInDC(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag);

  bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
  // False with the reason for a damaged header or a newer version (nothing read); a record whose
  // storey is unknown or whose points coincide is skipped.
  bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};

tkvAlleHilfslinien& AlleHilfslinien();
// Registers the block with the project file and the lines as a plan layer.
void HilfslinienAnmelden();
