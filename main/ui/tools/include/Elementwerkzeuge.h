// The element tools of the plan: dimensions (mode 11) and angle dimensions (mode 61), the base
// of the outline tools, and the 2D element tools (modes 75 to 82). Each snaps the mouse, starts
// its element's cycle at the first confirmed point and passes the further points to it.
#pragma once
#include "KWerkzeug.h"
#include "Bemassung.h"

// ---- dimensions -------------------------------------------------------------------------------------
class tkvKW_Bemassung : public tkvKWerkzeug {
 public:
  tMassEcke dieFangecke;          // what the last dimension snap bound the point to
  tV2 dieVersatzrichtung{1, 0};   // offset direction of the dimension line
  tV2 derReferenzpunkt;           // numeric distances of the line count from here
  float dieLaenge = 0;

  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  bool AbstandVeraendert(int32_t schritt, float wert) override;
  bool ModifiziereFangpunkt() override;
  bool APbeiReturnNachfuehren() override { return Schritt != 2; }
  // Ctrl+W: the running cycle changes its orientation or direction.
  void ToggleRefPoint(tMBManager* m, int32_t welcher) override;
  int32_t NumDlgTyp() override { return 33; }
  bool SchnittfangErlaubt() override { return true; }
  void KlassifizierenIntern(tNumDialog* dialog) override;

 protected:
  virtual bool ZyklusStarten(tkvKonstMBManager* k, const tV2& p);
  virtual void ImZyklusKlicken(tkvKonstMBManager* k, const tV2& p, bool shift, bool ctrl);
};

class tkvKW_BemassungNPunkte : public tkvKW_Bemassung {};

class tkvKW_BemassungWinkel : public tkvKW_Bemassung {
 protected:
  bool ZyklusStarten(tkvKonstMBManager* k, const tV2& p) override;
  void ImZyklusKlicken(tkvKonstMBManager* k, const tV2& p, bool shift, bool ctrl) override;
};

// Turns the selected plan parts by an angle shown with three clicks: centre, reference
// direction, target direction; afterwards the plan returns to the selection. Walls and terrain
// parts cannot be picked while the cycle runs.
class tkvKW_ObjekteWinkel : public tkvKW_BemassungWinkel {
 public:
  explicit tkvKW_ObjekteWinkel(tkvSelektierbares* objekt = nullptr) : meinObjekt(objekt) {}
  tkvSelektierbares* meinObjekt;
  // How far the user has come: the status line prompts for the next point.
  bool ZentrumGegeben = false, ReferenzGegeben = false, VerschiebungGegeben = false;
  tV2 derZentrumpunkt, derReferenzEndpunkt;

  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void xyMausInfo(tMBManager* m, const tV2& p) override;
  void TeileZyklusEndemit(void* zyklus) override;
  // The resource text of the prompt for the current stage.
  virtual int32_t Stufentext() const;

 protected:
  bool ZyklusStarten(tkvKonstMBManager* k, const tV2& p) override;
};

// Moved and turned: centre, reference end, new place of the centre, target direction.
class tkvKW_ObjekteWinkel4P : public tkvKW_ObjekteWinkel {
 public:
  using tkvKW_ObjekteWinkel::tkvKW_ObjekteWinkel;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  int32_t Stufentext() const override;

 protected:
  bool ZyklusStarten(tkvKonstMBManager* k, const tV2& p) override;
};

// ---- outlines ----------------------------------------------------------------------------------------
// The base of the tools whose elements are entered as outlines: the first confirmed point starts
// the element's cycle, every further one is a click of it.
class tkvKW_Polygon : public tkvKWerkzeug {
 public:
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  virtual bool DenZyklusStarten(tkvKonstMBManager* k, const tV2& p) = 0;
};

// Rectangles, polygons and polylines of the 2D elements (modes 76, 77, 78).
class tkvKW_Element2DUmriss : public tkvKW_Polygon {
 public:
  int32_t NumDlgTyp() override { return 82; }
  bool SchnittfangErlaubt() override { return true; }
  bool DenZyklusStarten(tkvKonstMBManager* k, const tV2& p) override;
};
class tkvKW_Rechteck2D : public tkvKW_Element2DUmriss {};
class tkvKW_Rechteck2DGedreht : public tkvKW_Element2DUmriss {};
class tkvKW_Poly2D : public tkvKW_Element2DUmriss {};
class tkvKW_PolyLinie2D : public tkvKW_Element2DUmriss {};

// The free 2D line (mode 75, line kind 2).
class tkvKW_Linie2D : public tkvKW_Element2DUmriss {};

// Circles, arcs and ellipses of the 2D elements (modes 79 to 82): each click goes to the cycle,
// the click that completes the shape ends it.
class tkvKW_Kreis2D : public tkvKWerkzeug {
 public:
  explicit tkvKW_Kreis2D(int32_t klicks) : Klicks(klicks) {}
  int32_t Klicks;
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  // Ctrl+W: the running cycle changes its orientation or direction.
  void ToggleRefPoint(tMBManager* m, int32_t welcher) override;
  int32_t NumDlgTyp() override { return 2; }
  bool SchnittfangErlaubt() override { return true; }
};

// ---- guide lines -------------------------------------------------------------------------------------
// Guide lines of the free, horizontal and vertical kinds (mode 2), and the 2D lines along the
// working point's axes (mode 75): the first click starts the cycle, a second one ends it.
class tkvKW_Hilfslinie : public tkvKWerkzeug {
 public:
  explicit tkvKW_Hilfslinie(int32_t numDlgTyp) : derNumDlgTyp(numDlgTyp) {}
  int32_t derNumDlgTyp;
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  bool NumerischErweitert(bool shift) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  int32_t NumDlgTyp() override { return derNumDlgTyp; }
  bool SchnittfangErlaubt() override { return true; }
};

// The rows of these tools in the tool factory.
void BemassungswerkzeugeEintragen();
void Elemente2DWerkzeugeEintragen();
void HilfslinienwerkzeugeEintragen();
