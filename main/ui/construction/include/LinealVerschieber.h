// The ruler's movers: the body dragged freely or parallel, the scale's zero point along the
// edge, the ruler turned about its origin, and a tab along the scale. While they run the ruler
// stays as it was and an inverted figure shows the result; FINISH applies it as one undo step of
// the ruler.
#pragma once
#include <cstdint>

#include "Lineal.h"
#include "Verschieber.h"

class tkvLinealVerschieber : public tkvVerschieber {
 public:
  tkvLinealVerschieber(tkvKonstMBManager* m, POINT druck);

  tkvLineal* dasLineal = nullptr;   // not owned
  tV2 derNeueUrsprung, derGezeichneteUrsprung;
  tV2 dieRichtung{1, 0}, dieNormale{0, 1}, derStrich;
  float dieVon = 0, dieBis = 0;
  float derWinkel = 0;
  RECT derRahmen{};   // the client rectangle enlarged by 5 pixels
  struct tLinie {
    bool Sichtbar = false;
    POINT A{}, B{};
  } dieLinien[3];   // edge, inner and outer line

  void ElementTransformieren() override;
  void ElementZeichnenIntern() override;
  void FINISH() override;
  bool nachVerschiebenAllesNeu() override { return false; }

 protected:
  // The point in the world, snapped with the ruler itself left out of the search.
  bool OhneLinealFangen(POINT p, tV2& welt);
};

// The body moved freely: the origin jumps to the snapped cursor point.
class tkvLinealRumpfVerschieber : public tkvLinealVerschieber {
 public:
  tkvLinealRumpfVerschieber(tkvKonstMBManager* m, POINT druck);
  tV2 derStartUrsprung;
  virtual void UrsprungAusPos(const tV2& p, tV2& ursprung) { ursprung = p; }
  bool ElementBewegen(bool erzwingen) override;
  void FINISH() override;
};

// The body moved across its edge only.
class tkvLinealRumpfVerschieberParallel : public tkvLinealRumpfVerschieber {
 public:
  using tkvLinealRumpfVerschieber::tkvLinealRumpfVerschieber;
  void UrsprungAusPos(const tV2& p, tV2& ursprung) override;
};

// The ruler turned about its origin toward the cursor, snapped along the line through both.
class tkvLinealSkalendreher : public tkvLinealVerschieber {
 public:
  tkvLinealSkalendreher(tkvKonstMBManager* m, POINT druck);
  bool Waagerecht = false;
  float dieDruckposition = 0;   // the press point's scale position: its sign keeps its half
  tV2 derRohePunkt;             // the last cursor point without snapping
  bool VonDKnachWKmitFang(POINT p, tV2& welt) override;
  bool ElementBewegen(bool erzwingen) override;
  void FINISH() override;
};

// A tab dragged along the scale: dropped outside the scale band it is gone.
class tkvLinealTABVerschieber : public tkvLinealVerschieber {
 public:
  // entfernen: the tab leaves the ruler while it is dragged.
  tkvLinealTABVerschieber(tkvKonstMBManager* m, float position, POINT druck, bool entfernen = true);
  tV2 derStartUrsprung, dieStartRichtung, dieRechteNormale;
  POINT dieLinie[2]{};
  float dieStartposition = 0, diePosition = 0;
  float dieBandbreite = 0;
  bool imBand = true, Zeichnen = true;
  virtual bool TABentfernen() { return true; }
  virtual bool ImmerInSkala() { return false; }
  bool VonDKnachWKmitFang(POINT p, tV2& welt) override;
  bool ElementBewegen(bool erzwingen) override;
  void ElementTransformieren() override;
  void ElementZeichnenIntern() override;
  void FINISH() override;
};

// The scale's zero point moved along the edge in steps of the finest level on screen.
class tkvLinealSkalenVerschieber : public tkvLinealTABVerschieber {
 public:
  tkvLinealSkalenVerschieber(tkvKonstMBManager* m, POINT druck);
  bool TABentfernen() override { return false; }
  bool ImmerInSkala() override { return true; }
  bool VonDKnachWKmitFang(POINT p, tV2& welt) override;
  void FINISH() override;
};

// The mover for the ruler part a press hit (Lineal.h's part numbers); nil for the others.
tkvVerschieber* LinealVerschieberErzeugen(tkvKonstMBManager* m, uint8_t teil, float wert, POINT druck);
