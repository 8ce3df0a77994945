// The opening tools that place at a distance from a reference point or centred between two
// points: the first click starts the placement cycle, the later clicks go to it, and once it has
// ended on a wall the opening goes in as one undo step.
#pragma once
#include "Oeffnungswerkzeuge.h"
#include "Zyklusinterfaces.h"

class tkvKW_Fenster_Dist : public tkvKW_FensterProto {
 public:
  tkvKW_Fenster_Dist();
  tV2 derGefangeneRefPunkt;   // the snap's reference (centred: the target on the wall axis)
  tV2 derRefPunkt;            // the first click
  tV2 derRefFuss;             // its foot on the wall axis
  tV2 dieAbstandsrichtung{1, 0};
  float dieLaenge = 0;

  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool ObjektAnpassen(tMBManager* m) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  bool APbeiReturnNachfuehren() override { return Schritt == 0; }
  bool AbstandVeraendert(int32_t schritt, float wert) override;
  void TeileZyklusEndemit(void* zyklus) override;
  int32_t NumDlgTyp() override { return 24; }
  void KlassifizierenIntern(tNumDialog* dialog) override;

 protected:
  virtual bool Mittig() const { return false; }
  tkvFTWLZyklushandlerInterface* ZHandler(tMBManager* m) const;
  // With automatic reference edge: the edge towards the side of the reference point.
  void FTWLEckeAnpassen(const tV2& punkt);
};

class tkvKW_Fenster_Mittig : public tkvKW_Fenster_Dist {
 public:
  bool ObjektAnpassen(tMBManager* m) override;
  bool APbeiReturnNachfuehren() override { return Schritt <= 1; }
  int32_t NumDlgTyp() override { return 25; }
  void KlassifizierenIntern(tNumDialog* dialog) override;

 protected:
  bool Mittig() const override { return true; }
};

// The window variants of the two placements (their common bases above serve every kind).
class tkvKW_FensterImAbstand : public tFensterArt<tkvKW_Fenster_Dist> {};
class tkvKW_FensterZwischen : public tFensterArt<tkvKW_Fenster_Mittig> {};
class tkvKW_Wandloch_Dist : public tWandlochArt<tkvKW_Fenster_Dist> {};
class tkvKW_WandLoch_Raute : public tkvKW_Wandloch_Dist {};
class tkvKW_WandLoch_Mittig : public tWandlochArt<tkvKW_Fenster_Mittig> {};
