// The numeric input of a tool's steps: the values the numeric bar's dialog shows and takes, step
// by step (points, lengths, distances, the wall chain), their locks, and the callbacks through
// which every typed change and every concluded step reaches the tool at once. The dialog never
// changes the model itself; the window that presents these values sits in the numeric bar.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "Vektoren.h"

class tBandwurm;

// A reaction of the tool to one of the dialog's buttons; empty = none.
using tNumReaktion = std::function<void()>;

// The description a tool gives of its dialog.
struct tNumDlgDaten {
  int32_t DialogID = 0;        // template; 0 or less: the tool has no dialog
  int32_t HilfeID = 0;         // help context
  int32_t TitelID = 0;         // hint text of the tool (before "|" the long form)
  int32_t BildID = 0;          // sketch of the steps; 0 none
  int32_t SchrittAnzahl = 0;   // input points of the tool
  int32_t INIAbschnittID = 0;  // where the dialog keeps its standard values
  tNumReaktion BeiOK, BeiAbbruch, BeiNeueStrecke;
};

// The template of the wall chain's dialog: the only one with a chain block.
constexpr int32_t kBandwurmDialog = 4370;
// Steps a dialog can hold.
constexpr int32_t kNumSchritte = 10;

enum class tNumSchrittArt : uint8_t { Keine, Maus, XY, Abstand, Laenge };

// What a step reports: a changed point or value (true when the tool took it), a concluded step.
using tXYAenderung = std::function<bool(int32_t schritt, const tV2& p)>;
using tLDAenderung = std::function<bool(int32_t schritt, float wert)>;
using tSchrittEnde = std::function<bool(int32_t schritt)>;

class tNumDialog {
 public:
  explicit tNumDialog(const tNumDlgDaten& daten) : dieDaten(daten) {}
  virtual ~tNumDialog() = default;

  const tNumDlgDaten& Daten() const { return dieDaten; }
  int32_t AktuellerSchritt() const { return derSchritt; }
  tNumSchrittArt Art(int32_t schritt) const;
  int32_t SteuerID(int32_t schritt) const;

  // ---- the tool defines its steps ----
  void DefiniereAlsMaus(int32_t schritt);
  void DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung aenderung, tSchrittEnde ende);
  void DefiniereAlsLaenge(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende);
  void DefiniereAlsAbstand(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende);

  // ---- the tool reads and writes the values ----
  void AktiviereSchrittNr(int32_t schritt);
  // getippt: the value counts as typed (its locks apply); otherwise it is only shown.
  bool SetzeXY(int32_t schritt, const tV2& p, bool getippt);
  // The step's point with its locked values put in; false without a point step.
  bool HoleXY(int32_t schritt, tV2& p) const;
  bool SetzeLD(int32_t schritt, float wert, bool getippt);
  bool HoleLD(int32_t schritt, float& wert) const;
  // Every value of the step is locked.
  bool SchrittTotalFixiert(int32_t schritt) const;

  // ---- what the user does in the dialog ----
  // Locks (or frees) values of a step: the first and the second value of a point, or the value.
  void Feststellen(int32_t schritt, bool erster, bool zweiter);
  // Types a point or a value into a step: stored, locked, and reported to the tool.
  bool XYEingeben(int32_t schritt, const tV2& p);
  bool LDEingeben(int32_t schritt, float wert);
  // Return in a step's field.
  bool SchrittAbschliessen(int32_t schritt);
  void OK() { if (dieDaten.BeiOK) dieDaten.BeiOK(); }
  void Abbrechen() { if (dieDaten.BeiAbbruch) dieDaten.BeiAbbruch(); }
  void NeueStrecke() { if (dieDaten.BeiNeueStrecke) dieDaten.BeiNeueStrecke(); }

  // ---- the wall chain ----
  // Only a chain dialog takes the chain (not owned); false otherwise.
  bool SetzeBandwurm(tBandwurm* kette);
  tBandwurm* Bandwurm() const { return derBandwurm; }
  // Selects the chain wall at the world point for typing; false when none lies there.
  bool SelektiereAnPosition(const tV2& p, float massstab);
  int32_t GewaehlteWand() const { return dieGewaehlteWand; }

 private:
  struct tSchritt {
    tNumSchrittArt Art = tNumSchrittArt::Keine;
    int32_t SteuerID = 0;
    tV2 Punkt;
    float Wert = 0;
    bool Fix1 = false, Fix2 = false;
    tXYAenderung BeiXY;
    tLDAenderung BeiLD;
    tSchrittEnde BeiEnde;
  };
  tSchritt* Schritt(int32_t i);
  const tSchritt* Schritt(int32_t i) const;
  bool IstLD(const tSchritt* s) const;

  tNumDlgDaten dieDaten;
  tSchritt dieSchritte[kNumSchritte];
  int32_t derSchritt = 0;
  tBandwurm* derBandwurm = nullptr;
  int32_t dieGewaehlteWand = -1;
};

// Makes a tool's dialog from its description; nil when the description asks for none.
using tNumDialogFabrik = std::function<std::unique_ptr<tNumDialog>(const tNumDlgDaten& daten)>;
tNumDialogFabrik StandardNumDialogFabrik();
