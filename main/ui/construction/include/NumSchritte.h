// The step managers of the numeric dialog: one per input step of a tool. A manager keeps its
// step's values with their locks and coordinate mode, turns typed values into a world point
// (and back), reads and stores its standard values in the settings store, remembers the last
// values for the next dialog of the same kind, and, once the dialog's window exists, drives
// the controls of its block of items (768 + 48 * step ...).
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Vektoren.h"

class tNumDialog;
class tkvNumDialog;
class tSpeziellesEdit;
class tpsFeststeller;

// The values a point step starts from or leaves behind (12 bytes, packed).
#pragma pack(push, 1)
struct tXYSchrittWerte {
  uint8_t PerMaus = 1;
  float dx_x_l = 0;
  uint8_t dx_x_l_fix = 0;
  uint8_t relAbsPol = 0;
  float dy_y_phi = 0;
  uint8_t dy_y_phi_fix = 0;
};
// The values of a length or distance step (6 bytes, packed).
struct tLaengenSchrittWerte {
  uint8_t PerMaus = 1;
  float Laenge = 0;
  uint8_t LaengeFest = 0;
};
#pragma pack(pop)
static_assert(sizeof(tXYSchrittWerte) == 12);
static_assert(sizeof(tLaengenSchrittWerte) == 6);

// Item offsets inside a step's block of 48 ids.
namespace numid {
constexpr int32_t kErsteID = 768, kBlock = 48;
constexpr int32_t Gruppe = 0, Hinweis = 1, Label2 = 16, Label1 = 18, Rel = 20, Pol = 24, Abstand = 26,
                  Laenge = 28, Wert1 = 30, Fix1 = 31, Wert2 = 32, Fix2 = 33, Maus = 34;
constexpr int32_t OK = 1, Abbruch = 2, Hilfe = 9, Def = 512, NeueStrecke = 513, Std = 514, Bild = 515,
                  Einheit = 516;
}  // namespace numid

// Messages between the dialog, its step managers and its special edits.
constexpr UINT WM_EDITLISTFOCUS = 1526;
constexpr UINT WM_SPEZIELLESENABLE = 1529;
constexpr UINT WM_QUERYFIXED = 1530;
constexpr UINT WM_SCHRITTABSCHLIESSEN = 1531;
constexpr UINT WM_NUMESCAPE = 4135;
// The answer of a locked edit to WM_QUERYFIXED.
constexpr LRESULT kFixiertMarke = 0x46495821;

// The unit index of angles.
constexpr uint8_t kEinheitGrad = 6;

// What the conversions of typed values measure from: the plan origin O with its first axis
// turned by OWinkel, and the working point R with its direction Alpha.
struct tNumBezug {
  tV2 O;
  float OWinkel = 0;
  tV2 R;
  float Alpha = 0;
};
// The reference of the plan now: its origin and the working point.
tNumBezug AktuellerNumBezug();
// A point's mode from its two flags and back: mode = (1 - rel) + 2 * pol.
inline uint8_t ModusAus(bool rel, bool pol) { return static_cast<uint8_t>((rel ? 0 : 1) + (pol ? 2 : 0)); }
inline bool ModusRel(uint8_t modus) { return modus == 0 || modus == 2; }
inline bool ModusPol(uint8_t modus) { return modus == 2 || modus == 3; }
// Typed values (a, b) of a mode as a world point, and a world point as the values of a mode.
tV2 MacheAbsolut(uint8_t modus, float a, float b, const tNumBezug& bezug);
void MacheRelativ(uint8_t modus, const tV2& w, const tNumBezug& bezug, float& a, float& b);

// A point's report (step, world point), a length's (step, value), a concluded step (step).
using tXYAenderung = std::function<bool(int32_t schritt, const tV2& p)>;
using tLDAenderung = std::function<bool(int32_t schritt, float wert)>;
using tSchrittEnde = std::function<bool(int32_t schritt)>;

class tkvSchrittVerwalter {
 public:
  tkvSchrittVerwalter(tNumDialog* dialog, int32_t schritt, uint16_t abschnitt, uint16_t schluessel,
                      tSchrittEnde ende);
  virtual ~tkvSchrittVerwalter() = default;
  tkvSchrittVerwalter(const tkvSchrittVerwalter&) = delete;
  tkvSchrittVerwalter& operator=(const tkvSchrittVerwalter&) = delete;

  tNumDialog* derDialog;
  int32_t Schritt;
  int32_t ErsteID;
  HWND hWnds[numid::kBlock]{};
  uint16_t Abschnitt, Schluessel;
  tSchrittEnde BeiEnde;
  bool MeldenErlaubt = false;   // off until the windows were found and around programmatic transfers
  bool Aktiv = false;

  // Virtual operations, in slot order.
  virtual void Aktivieren(bool an, bool markieren);
  virtual bool TotalFixiert() const { return false; }
  virtual void FokusSetzen(HWND ersatz) = 0;
  virtual void SuchehWnds(HWND dialog);
  virtual void StandardLesen(bool ausEinstellungen) { (void)ausEinstellungen; }
  virtual void StandardSchreiben() {}
  virtual void AufDefaultwerteSetzen() {}
  virtual void StartSchreiben() {}
  virtual void SetzeXY(tV2& p, bool zurueck) { (void)p, (void)zurueck; }
  virtual bool HoleXY(tV2& p) { (void)p; return false; }
  virtual void SetzeLD(float& wert, bool zurueck) { (void)wert, (void)zurueck; }
  virtual bool HoleLD(float& wert) { (void)wert; return false; }
  virtual bool IsDlgMsg(const MSG& msg) { (void)msg; return false; }
  virtual bool SchliesseSchrittAb();
  virtual void EvtlDatenVorEndeUebertragen() {}
  virtual void VeraenderungMitteilen() {}
  virtual void Veraendert(int32_t offset, float wert) { (void)offset, (void)wert; }
  virtual void MarkiereErstesFeld() {}
  virtual void UrsprungWechselt() {}
  virtual void PerMausWechselt(bool an) { (void)an; }
  virtual void MausFixiert(bool an) { (void)an; }
  virtual void NeueEinheit() {}
  // The controls of the block, made as children of the dialog window object before it exists.
  virtual void ControlsAnlegen(tkvNumDialog* fenster) { (void)fenster; }
  // A command from an item of the block (offset inside the block).
  virtual void Kommando(int32_t offset) { (void)offset; }

  // Takes one window out of the handle list (it then stays usable while the step is inactive).
  void OhneWnd(int32_t offset);
  // Concludes the step once the current message is done.
  void SchrittVerzoegertAbschliessen();
  HWND Fenster(int32_t offset) const;

 protected:
  // Runs f with reports switched off.
  template <class F> void OhneMelden(F f) {
    const bool alt = MeldenErlaubt;
    MeldenErlaubt = false;
    f();
    MeldenErlaubt = alt;
  }
  // The edit object and the lock button at an offset of the block, when the window exists.
  tSpeziellesEdit* Edit(int32_t offset) const;
  tpsFeststeller* Sperre(int32_t offset) const;
  static bool HatFokus(HWND w) { return w && GetFocus() == w; }
  static void FokusUndAlles(HWND w);
};

// A point given by two values.
class tXYSV : public tkvSchrittVerwalter {
 public:
  tXYSV(tNumDialog* dialog, int32_t schritt, uint16_t abschnitt, uint16_t schluessel, tXYAenderung aenderung,
        tSchrittEnde ende, bool ausEinstellungen, tXYSchrittWerte* letzte, const tXYSchrittWerte* vorgaben);
  ~tXYSV() override;

  float Werte[2] = {0, 0};          // metres, or radians for an angle
  uint8_t Fix[2] = {0, 0};
  uint8_t PerMaus = 1;
  uint8_t relAbsPol = 0;
  bool rel = true, pol = false;
  std::string Labels[2][4];         // the four variants of the first and the second label
  tV2 Welt;
  const tXYSchrittWerte* Vorgaben;
  tXYSchrittWerte* Letzte;
  tXYAenderung BeiAenderung;
  uint8_t RelBox = 1, PolBox = 0;   // the check boxes' bound states

  virtual void Einrichten() {}
  virtual bool MausErlaubt() const { return true; }
  virtual void dx_x_l_Zuweisen(float x) { if (!Fix[0]) Werte[0] = x; }
  virtual void dy_y_Phi_Zuweisen(float x) { if (!Fix[1]) Werte[1] = x; }

  void Aktivieren(bool an, bool markieren) override;
  bool TotalFixiert() const override { return Fix[0] && Fix[1]; }
  void FokusSetzen(HWND ersatz) override;
  void SuchehWnds(HWND dialog) override;
  void StandardLesen(bool ausEinstellungen) override;
  void StandardSchreiben() override;
  void AufDefaultwerteSetzen() override;
  void StartSchreiben() override;
  void SetzeXY(tV2& p, bool zurueck) override;
  bool HoleXY(tV2& p) override;
  bool IsDlgMsg(const MSG& msg) override;
  void EvtlDatenVorEndeUebertragen() override;
  void VeraenderungMitteilen() override;
  void Veraendert(int32_t offset, float wert) override;
  void MarkiereErstesFeld() override;
  void UrsprungWechselt() override;
  void PerMausWechselt(bool an) override;
  void MausFixiert(bool an) override;
  void NeueEinheit() override;
  void ControlsAnlegen(tkvNumDialog* fenster) override;
  void Kommando(int32_t offset) override;

  // Switches the coordinate mode, keeping the world point; both locks are released.
  void SetzeRelAbsPol(uint8_t modus);
  // The world point of the shown values.
  tV2 MacheAbsolut() const;
  // The shown values of a world point (locked values stay).
  void MacheRelativ(const tV2& w);
  // Locks set from outside (lock buttons, tests); the lock buttons are told.
  void FixSetzen(bool erster, bool zweiter);

 private:
  void Zeigen();             // values, labels and check boxes into the controls
  void LabelsZeigen();
  void TexteUebernehmen();   // valid texts of the edits into the values
  void WerteAus(const tXYSchrittWerte& w);
};

// A length.
class tLaengenSV : public tkvSchrittVerwalter {
 public:
  tLaengenSV(tNumDialog* dialog, int32_t schritt, uint16_t abschnitt, uint16_t schluessel, tLDAenderung aenderung,
             tSchrittEnde ende, bool ausEinstellungen, tLaengenSchrittWerte* letzte,
             const tLaengenSchrittWerte* vorgaben);
  ~tLaengenSV() override;

  const tLaengenSchrittWerte* Vorgaben;
  tLaengenSchrittWerte* Letzte;
  float Wert = 0;
  uint8_t Fest = 0;
  uint8_t PerMaus = 1;
  tLDAenderung BeiAenderung;

  virtual int32_t OFFID_LD() const { return numid::Laenge; }

  void Aktivieren(bool an, bool markieren) override;
  bool TotalFixiert() const override { return Fest != 0; }
  void FokusSetzen(HWND ersatz) override;
  void SuchehWnds(HWND dialog) override;
  void StandardLesen(bool ausEinstellungen) override;
  void StandardSchreiben() override;
  void AufDefaultwerteSetzen() override;
  void StartSchreiben() override;
  void SetzeLD(float& wert, bool zurueck) override;
  bool HoleLD(float& wert) override;
  bool IsDlgMsg(const MSG& msg) override;
  void EvtlDatenVorEndeUebertragen() override;
  void VeraenderungMitteilen() override;
  void Veraendert(int32_t offset, float wert) override;
  void MarkiereErstesFeld() override;
  void PerMausWechselt(bool an) override;
  void MausFixiert(bool an) override;
  void NeueEinheit() override;
  void ControlsAnlegen(tkvNumDialog* fenster) override;
  void FestSetzen(bool an);
};

// A distance: a length in the distance field.
class tAbstandSV : public tLaengenSV {
 public:
  using tLaengenSV::tLaengenSV;
  int32_t OFFID_LD() const override { return numid::Abstand; }
};

// A step entered only with the mouse.
class tMausSV : public tkvSchrittVerwalter {
 public:
  tMausSV(tNumDialog* dialog, int32_t schritt) : tkvSchrittVerwalter(dialog, schritt, 0, 0, nullptr) {}
  void Aktivieren(bool an, bool markieren) override;
  void FokusSetzen(HWND ersatz) override { if (ersatz) SetFocus(ersatz); }
};

// The records a dialog kind keeps per step when its tool hands none: the last values, and
// whether this kind's standard values were read from the settings store in this run.
tXYSchrittWerte* LetzteXYWerte(int32_t abschnitt, int32_t schritt);
tLaengenSchrittWerte* LetzteLaengenWerte(int32_t abschnitt, int32_t schritt);
// True once per kind and step after the start of the program (or NumWerteZuruecksetzen, which
// keeps the records themselves).
bool NumWerteErstmals(int32_t abschnitt, int32_t schritt);
void NumWerteZuruecksetzen();
