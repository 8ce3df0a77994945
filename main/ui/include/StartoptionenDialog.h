// The start options ("Feste Programmeinstellungen"): the program settings that take effect at
// the next start, their record in the settings store and the dialog that edits them.
#pragma once
#include "Dialogbasen.h"

#include <cstdint>
#include <functional>
#include <string>

struct tStartoptionenSatz {
  uint8_t Frei = 0;                 // not used by the dialog
  uint8_t MipMaps = 1;              // "Texturen" / "MipMaps"
  uint8_t TrueColor = 0;            // "3D" / "True Color": 0 High Color, 1 True Color
  uint8_t ExplorerIntegriert = 0;   // "Textur- und Objektexplorer" / "ini_exPlID" (1670 when set)
  int32_t Cache = 256;              // "Texturen" / "Cache", kilobytes, 100 .. 10240
  uint16_t Pixelgroesse = 0;        // "3D" / "Skalierungsfaktor": 0 one pixel, 1 two, 2 four
  std::string Texturpfad;           // "Texturen" / "Pfade", at most 522 characters
  std::string Objektbasispfad;      // "Kataloge" / "Basispfad"
  std::string Materialpfad;         // "Material" / "Pfade"
  std::string AlternativeMaterialpfade;  // "Material" / "alternative Materialpfade", 4096
  std::string AlternativeTexturpfade;    // "Texturen" / "alternative Texturpfade"
  std::string AlternativeObjektpfade;    // "Kataloge" / "alternative Objektfade"
};

constexpr int32_t kExplorerIntegriertWert = 1670;
constexpr size_t kPfadLaenge = 522;
constexpr size_t kPfadlisteLaenge = 4096;

// Every key missing from the store gives its constant default, not the record's value.
void StartoptionenSatzLesen(tStartoptionenSatz& satz);
void StartoptionenSatzSchreiben(const tStartoptionenSatz& satz);
// Whether the record was ever stored, that is, the start options were confirmed once.
bool StartEinstellungenVorhanden();

// The flag "ProjektNameBeiNeu" (section "Diverses"): new projects ask for their name.
bool ProjektNameBeiNeu();
void ProjektNameBeiNeuSetzen(bool an);

class tdlgStartoptionen : public tDialogWithExternalChild {
 public:
  // Dialog resource 4127; `warnung` enables the note that changes apply at the next start.
  tdlgStartoptionen(TWindowsObject* eltern, tStartoptionenSatz& satz, bool warnung);
  tStartoptionenSatz& Satz;
  bool Warnung;
  bool Hardware3D = false;  // with 3D hardware the pixel size is the hardware's, not chosen here

  void SetupWindow() override;
  // The texts of the record go through the dialog's own buffers.
  void TransferData(uint16_t richtung) override;
  // The three "durchsuchen" buttons: a folder chosen replaces the edit's text.
  void PfadSuchen(int edit);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  // The flag of new projects is a setting of its own, stored on OK.
  void idOKCanClose() override;

 private:
  char pfade_[3][kPfadLaenge + 1] = {};
  char listen_[3][kPfadlisteLaenge + 1] = {};
  uint8_t projektname_ = 0;
  void PufferFuellen();
};

// Runs the dialog on the record; answers the dialog result (1 confirmed). While message boxes
// are suppressed, the dialog is not shown: its caption goes to the message redirection, whose
// answer is the result.
int32_t StartoptionenDialogAusfuehren(TWindowsObject* eltern, tStartoptionenSatz& satz, bool warnung);
// Reads the record, runs the dialog (art 0 at program start: no note about the next start) and
// stores the record when it was confirmed; true then.
bool StartoptionenDialog(uint8_t art);

// Runs an attempt under the hourglass; after each failure the start options are offered, and
// while the user confirms them the attempt is made again. Answers whether it succeeded.
bool MitStartoptionenVersuchen(const std::function<bool()>& versuch);
