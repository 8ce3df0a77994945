// The numeric input of a tool's steps: the values the numeric bar's dialog shows and takes, step
// by step (points, lengths, distances, the wall chain), their locks, and the callbacks through
// which every typed change and every concluded step reaches the tool at once. The dialog never
// changes the model itself; the window that presents these values sits in the numeric bar.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "NumSchritte.h"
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

class tkvNumDialog;
class TWindowsObject;

class tNumDialog {
 public:
  explicit tNumDialog(const tNumDlgDaten& daten);
  virtual ~tNumDialog();
  tNumDialog(const tNumDialog&) = delete;
  tNumDialog& operator=(const tNumDialog&) = delete;

  const tNumDlgDaten& Daten() const { return dieDaten; }
  int32_t AktuellerSchritt() const { return derSchritt; }
  tNumSchrittArt Art(int32_t schritt) const;
  // The settings key base the step was defined with.
  int32_t SteuerID(int32_t schritt) const;
  tkvSchrittVerwalter* Verwalter(int32_t schritt) const;

  // ---- the tool defines its steps ----
  // Each does nothing for a step outside the dialog's steps or one already defined. Without
  // records of its own the step keeps its last values per dialog kind, and reads the settings
  // store the first time its kind is used in this run.
  void DefiniereAlsMaus(int32_t schritt);
  virtual void DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung aenderung, tSchrittEnde ende);
  void DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung aenderung, tSchrittEnde ende, bool lesen,
                      tXYSchrittWerte* letzte, const tXYSchrittWerte* vorgaben);
  void DefiniereAlsLaenge(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende);
  void DefiniereAlsAbstand(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende);
  void DefiniereAlsLD(bool abstand, int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende,
                      bool lesen, tLaengenSchrittWerte* letzte, const tLaengenSchrittWerte* vorgaben);

  // ---- the tool reads and writes the values ----
  void AktiviereSchrittNr(int32_t schritt);
  // A point from the tool. With write-back the point becomes what the shown values give, so
  // locked values constrain it; the const form only shows it.
  bool SetzeXY(int32_t schritt, tV2& p, bool zurueck);
  bool SetzeXY(int32_t schritt, const tV2& p, bool zurueck);
  // The world point of the step's shown values; false without a point step.
  bool HoleXY(int32_t schritt, tV2& p) const;
  // A length from the tool: taken unless locked; with write-back the shown value returns.
  bool SetzeLD(int32_t schritt, float wert, bool zurueck);
  bool SetzeLDMitRueckgabe(int32_t schritt, float& wert);
  bool HoleLD(int32_t schritt, float& wert) const;
  // Every value of the step is locked.
  bool SchrittTotalFixiert(int32_t schritt) const;
  // The highest step with a manager that is not totally locked; -1 when none.
  int32_t LetzterFreierSchritt() const;
  // OK concludes the input: the current step is at or after the last free one.
  bool OKErlaubt() const { return derSchritt >= LetzterFreierSchritt(); }
  virtual void UrsprungWechselt();
  void PerMausWechselt(bool an);
  void FokusSetzen(HWND ersatz);
  virtual void NeueEinheit();

  // ---- what the user does in the dialog ----
  // Locks (or frees) values of a step: the first and the second value of a point, or the value.
  void Feststellen(int32_t schritt, bool erster, bool zweiter);
  // Types a point or a value into a step: stored, locked, and reported to the tool.
  bool XYEingeben(int32_t schritt, const tV2& p);
  bool LDEingeben(int32_t schritt, float wert);
  // Return in a step's field: the step concludes (false without an end callback).
  bool SchrittAbschliessen(int32_t schritt);
  virtual void OK();
  virtual void Abbrechen();
  void NeueStrecke() { if (dieDaten.BeiNeueStrecke) dieDaten.BeiNeueStrecke(); }
  // "Def." and "Std.": every step back to its built-in values, or its values stored as standard.
  void AufDefaultwerte();
  void AlsStandard();
  // The posted conclusion of a totally locked step: at once after the first step, for the
  // first only when a later step is free.
  void VerzoegertAbschliessen(int32_t schritt);

  // ---- the window ----
  // Makes and sets up the window in the parent (the numeric bar); nil when the template is
  // missing or the window cannot be made. The parent's child list owns the window object.
  tkvNumDialog* FensterErzeugen(TWindowsObject* eltern);
  tkvNumDialog* Fenster() const { return dasFenster; }
  HWND FensterHandle() const;
  void FensterVergessen() { dasFenster = nullptr; }
  // Hooks of dialogs with items of their own: controls made with the window's, a command or a
  // value change of such an item (true when taken), the window's set-up done.
  virtual void FensterControlsAnlegen(tkvNumDialog* fenster) { (void)fenster; }
  virtual bool FensterKommando(int32_t id) { (void)id; return false; }
  virtual bool FensterVeraendert(int32_t id, float wert) { (void)id, (void)wert; return false; }
  virtual void FensterEingerichtet() {}

  // ---- the wall chain ----
  // Only the chain's dialog takes a chain (not owned); false here.
  virtual bool SetzeBandwurm(tBandwurm* kette) { (void)kette; return false; }
  tBandwurm* Bandwurm() const { return derBandwurm; }
  // Selects the chain wall at the world point for typing; false when none lies there.
  virtual bool SelektiereAnPosition(const tV2& p, float massstab) { (void)p, (void)massstab; return false; }

 private:
  bool Frei(int32_t schritt) const;
  template <class T> T* Als(int32_t schritt) const { return dynamic_cast<T*>(Verwalter(schritt)); }

  tNumDlgDaten dieDaten;
  std::unique_ptr<tkvSchrittVerwalter> dieVerwalter[kNumSchritte];
  tNumSchrittArt dieArten[kNumSchritte]{};
  int32_t dieSteuerIDs[kNumSchritte]{};
  int32_t derSchritt = 0;
  tkvNumDialog* dasFenster = nullptr;

 protected:
  // Puts a point manager made by a derived dialog into its step slot.
  void VerwalterEinsetzen(int32_t schritt, std::unique_ptr<tkvSchrittVerwalter> v, int32_t steuerID);
  tBandwurm* derBandwurm = nullptr;
};

class tkvNumerischeLeiste;
// Shows the dialog's window over the numeric bar's area of its host, without activating it,
// and hides it while the bar is not shown; the window is made on the first call. False when no
// window could be made.
bool NumDialogInLeisteZeigen(tNumDialog* dialog, tkvNumerischeLeiste* leiste);

// Makes a tool's dialog from its description; nil when the description asks for none.
using tNumDialogFabrik = std::function<std::unique_ptr<tNumDialog>(const tNumDlgDaten& daten)>;
tNumDialogFabrik StandardNumDialogFabrik();
