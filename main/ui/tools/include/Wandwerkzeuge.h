// The wall tools of the modes 3 (walls), 17 and 18 (beams) and 26 (virtual walls): one class per
// wall input kind. They snap the mouse, start the wall cycle at the first click and pass the
// further clicks and typed points to it; the chain tool builds the finished chain on OK.
#pragma once
#include "KWerkzeug.h"

class tBandwurm;
class tkvWandZyklushandlerInterface;

// Starts the wall cycle of the current wall input kind in the manager; false when none came.
bool StarteWandzyklusEX(tkvKonstMBManager* m, const tV2& aktuell, const tV2& start, tV2* richtung, float dicke,
                        bool flag, bool referenzlinie, const tV2& referenzRichtung);
// The running wall cycle of the manager, nil when none runs.
tkvWandZyklushandlerInterface* LaufenderWandzyklus(tMBManager* m);

class tkvKW_Wand : public tkvKWerkzeug {
 public:
  tkvKW_Wand();
  virtual float meineWandDicke();
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool NumerischeEingabeMoeglich(uint8_t& detail) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  void xyMausInfo(tMBManager* m, const tV2& p) override;
  // The axis the running wall cycle would build up to the point (false without one).
  bool WandachseZumPunkt(tMBManager* m, const tV2& p, tV2& anfang, tV2& ende);
};

class tkvKW_Wand_Einzeln : public tkvKW_Wand {
 public:
  int32_t NumDlgTyp() override { return 16; }
};

class tkvKW_Wand_Mehrere : public tkvKW_Wand_Einzeln {
 public:
  int32_t NumDlgTyp() override { return 17; }
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void NumDlgDaten(tNumDlgDaten& daten) override;
};

class tkvKW_Wand_Bandwurm : public tkvKW_Wand_Mehrere {
 public:
  ~tkvKW_Wand_Bandwurm() override;
  tBandwurm* derBandwurm = nullptr;   // owned while held

  int32_t NumDlgTyp() override { return 18; }
  bool WinkelrasterErlauben() override;
  void LButtonDown(tMBManager* m, TMessage& msg) override;
  void TeileZyklusEndemit(void* zyklus) override;
  void IntSchrittNr(int32_t schritt) override;
  bool SetzeBandwurm(tBandwurm* kette) override;
  void ReaktionBeiOK() override;
  virtual void ReaktionBeiAbbruch();
  tNumDialogFabrik NumDialogErzeugen() override;
  void NumDlgDaten(tNumDlgDaten& daten) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  bool XYVeraendert(int32_t, const tV2&) override { return false; }
  bool APbeiReturnNachfuehren() override { return true; }
  // Walls of the last confirmed chain that the model refused (the warning came once).
  int32_t Abgelehnt = 0;

 private:
  void BandwurmFreigeben();
};

// Walls against a reference line. Steps: 0 the reference line (mouse only), 1 the reference
// point, 2 the wall's distance from it, 3 the wall's length.
class tkvKW_Wand_Senkrecht : public tkvKW_Wand {
 public:
  tkvKW_Wand_Senkrecht();
  tV2 ReferenzRichtung{1, 0};
  uint8_t ReferenzGefangen = 0;
  tV2 Referenzpunkt, Abstandspunkt;
  tV2 MessRichtung{1, 0};
  float AbstandWert = 0, LaengeWert = 0;

  virtual void ReturnBeiReferenz(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick);
  virtual void ReturnBeiAbstand(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick);
  virtual bool ReferenzpunktBestimmt(int32_t schritt);
  virtual bool AbstandBestimmt(int32_t schritt);
  virtual bool LaengeBestimmt(int32_t schritt);

  int32_t NumDlgTyp() override { return 19; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool WinkelrasterErlauben() override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  bool AbstandVeraendert(int32_t schritt, float wert) override;
  bool LaengeVeraendert(int32_t schritt, float wert) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  bool ModifiziereFangpunkt() override;
  bool NumerischErweitert(bool flag) override;

 protected:
  // The click into the running cycle that hands back direction and reference point.
  void ErweiterterKlick(tkvKonstMBManager* k, bool flag, bool ctrl);
};

class tkvKW_Wand_Winklig : public tkvKW_Wand_Senkrecht {
 public:
  int32_t NumDlgTyp() override { return 20; }
};

class tkvKW_Wand_Parallel : public tkvKW_Wand_Senkrecht {
 public:
  int32_t NumDlgTyp() override { return 21; }
  bool NumerischErweitert(bool flag) override;
};

class tkvKW_Wand_ParallelNumerisch : public tkvKW_Wand_Parallel {
 public:
  bool NumerischeEingabeMoeglich(uint8_t& detail) override {
    detail = 0;
    return false;
  }
  void NumDlgDaten(tNumDlgDaten& daten) override { daten = tNumDlgDaten{}; }
};

class tkvKW_Wand_Mittig : public tkvKW_Wand_Senkrecht {
 public:
  int32_t NumDlgTyp() override { return 22; }
  bool WinkelrasterErlauben() override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  bool ModifiziereFangpunkt() override;
  bool APbeiReturnNachfuehren() override { return true; }
  bool NumerischErweitert(bool flag) override;
};
