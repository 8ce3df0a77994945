// The numeric end acceptance of a wall chain: the dialog shows one wall of the chain at a time
// (its reference side, the end point of that side as a point step relative to the side's start,
// whether its length is left free, its thickness), applies every change to the chain at once,
// steps through the walls, selects the wall clicked in the plan, and on OK closes the chain when
// it can before the tool builds the walls.
#pragma once
#include <cstdint>

#include "NumDialog.h"
#include "NumDialogFenster.h"

class tkvNumBandwurm;
class tkvKonstMBManager;

// Item ids of the chain dialog beyond its two step blocks.
namespace bwid {
constexpr int32_t Links = 817, Achse = 818, Rechts = 819, Naechste = 820, Vorherige = 821, Wild = 822, Dicke = 823;
}

// A value edit of the chain's point: lengths shown rounded to half millimetres.
class tSpeziellesBWEdit : public tSpeziellesEdit {
 public:
  using tSpeziellesEdit::tSpeziellesEdit;
  std::string SingleInText(float x, int32_t dezimalen) override;
  std::string WertinText(float x) override { return SingleInText(x, stdNKSTELLEN()); }
};

// The chain's point step: never driven by the mouse, values always shown as computed, the
// reference side kept with the standard values.
class tXYBandwurmSV : public tXYSV {
 public:
  tXYBandwurmSV(tkvNumBandwurm* dialog, uint16_t abschnitt, uint16_t schluessel, bool ausEinstellungen);
  tkvNumBandwurm* derBWDialog;

  bool MausErlaubt() const override { return false; }
  void dx_x_l_Zuweisen(float x) override { Werte[0] = x; }
  void dy_y_Phi_Zuweisen(float x) override { Werte[1] = x; }
  void StandardSchreiben() override;
  void AufDefaultwerteSetzen() override;
  void SetzeXY(tV2& p, bool zurueck) override;
  void Aktivieren(bool an, bool markieren) override;
  void ControlsAnlegen(tkvNumDialog* fenster) override;
  // The side read with the standard values (after the values themselves).
  void SeiteLesen(bool ausEinstellungen);
  void UeberpruefeVerfuegbarkeit();
};

class tkvNumBandwurm : public tNumDialog {
 public:
  explicit tkvNumBandwurm(const tNumDlgDaten& daten);

  tXYBandwurmSV* derXYBandwurmSV = nullptr;
  int32_t AktuelleWand = 0;
  int32_t Wandanzahl = 0;
  float Laengen[3] = {};
  float Winkel = 0;
  bool HatNaechste = false;
  uint8_t Seite = 2;
  float AktuelleLaenge = 0;
  uint8_t Variabel = 0;
  float Dicke = 0.24f;
  bool RechtsNutzbar = true, LinksNutzbar = true;
  tV2 RefAnfang, RefEnde;
  tV2 VorRichtung{1, 0};
  bool ArbeitspunktWirdGesetzt = false;
  bool imNeuenEnde = false;
  bool Reagieren = false;
  // The point step's private records: per-mouse and locks cleared.
  tXYSchrittWerte KopieLetzte, KopieVorgaben;

  // Only step 1 gets a manager, whatever the tool passes.
  void DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung aenderung, tSchrittEnde ende) override;
  bool SetzeBandwurm(tBandwurm* kette) override;
  bool SelektiereAnPosition(const tV2& p, float massstab) override;
  void UrsprungWechselt() override;
  void NeueEinheit() override;
  void OK() override;
  void Abbrechen() override;
  void FensterControlsAnlegen(tkvNumDialog* fenster) override;
  bool FensterKommando(int32_t id) override;
  bool FensterVeraendert(int32_t id, float wert) override;
  void FensterEingerichtet() override { Reagieren = false; WandAnzeigen(); }

  bool KannReagieren() const { return Reagieren && derBandwurm; }
  void SelektiereWandNr(int32_t i, bool arbeitspunkt, bool markieren);
  void SetzeWanddaten(bool arbeitspunkt, bool markieren);
  void ArbeitspunktSetzen();
  // The point step moved the reference end to P.
  void NeuesEnde(const tV2& p, bool vonSchritt);
  void NeuerWinkel(float w);
  void WandWeiter(int32_t richtung);
  void SeiteGewaehlt(uint8_t seite);
  void VariabelGeaendert(bool an);
  void DickeGeaendert(float d);

 private:
  bool WanddatenHolen();
  void Invalidieren(bool wand, bool marken);
  void WandAnzeigen();
  HWND Item(int32_t id) const;
};
