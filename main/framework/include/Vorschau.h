// Preview windows ("Preview32") with their exchangeable painters, the hook that puts a preview
// into the file-open dialog, the binding of the 3D input device library, and record helpers of
// the panorama views.
#pragma once
#include "BPObjekt.h"
#include "EinfacheFenster.h"

#include <commdlg.h>
#include <cstdint>

class tPreviewFenster;

// Draws the preview of one file into a preview window; the base writes the file name.
class tPreviewer : public TBPObject {
 public:
  tPreviewer() = default;
  ~tPreviewer() override;
  char* Datei = nullptr;  // owned; nil when none
  tPreviewFenster* dasFenster = nullptr;

  // Virtual operations in slot order.
  virtual void Setup(tPreviewFenster* fenster);
  // A name other than the current one (case ignored, nil as empty) ends the current preview.
  virtual void SetzePreviewdatei(const char* name);
  virtual void BeendePreview();
  virtual bool MitOKBeenden(void* daten);
  virtual void TabSelChanged(void* daten);
  virtual void Paint(HDC dc, const RECT& bereich);
};

class tPreviewFenster : public t3DRahmenfenster {
 public:
  explicit tPreviewFenster(HWND fenster = nullptr) : t3DRahmenfenster(fenster) {}
  ~tPreviewFenster() override;
  tPreviewer* derPreviewer = nullptr;  // owned

  const char* GetClassName() override { return "Preview32"; }
  bool DispatchMsg(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  // Virtual operations added, in slot order.
  virtual void SetzePreviewer(tPreviewer* previewer);
  virtual void NeuePrevDatei(const char* name);
  virtual void BeendePreview();
  virtual void TabSelChanged(void* daten);
  virtual bool MitOKBeenden(void* daten);
  virtual void GetTheClientRect(RECT& r);
};

// Registers "Preview32" with the simple windows' class registry.
void PreviewKlasseAnmelden();

// The hook of the file-open dialog with a preview (template 4080): the dialog's custom data
// (lCustData) is the previewer that the preview control 1284 gets.
UINT_PTR CALLBACK PreviewDateiHook(HWND dialog, UINT meldung, WPARAM wp, LPARAM lp);
// Whether the preview follows the selection at once (check box 1286); remembered for the run.
bool PreviewSofortAnzeigen();
void PreviewSofortAnzeigenSetzen(bool an);
// The remembered state of the dialog's option box (1296), e.g. "mirror on loading".
bool PreviewOption();
void PreviewOptionSetzen(bool an);

// ---- 3D input device -----------------------------------------------------------------------------

#pragma pack(push, 1)
struct SpacemouseDaten {
  uint32_t Knoepfe;
  int32_t Achse[6];
};
#pragma pack(pop)
static_assert(sizeof(SpacemouseDaten) == 28);

using PFN_InitSpacemouse = int32_t (*)();
using PFN_QuerySpacemouse = int32_t (*)(SpacemouseDaten* daten);
using PFN_ExitSpacemouse = int32_t (*)();

// Loads "ovSpaceM.dll" from the program folder (a 64-bit module only) and binds its three entry
// points; true when loaded.
bool SpacemouseLaden();
bool SpacemouseStarten();
bool SpacemouseAbfragen(SpacemouseDaten& daten);
// Starts or stops the polling thread; answers whether it runs.
bool SpacemouseThread(bool an);
bool SpacemouseLesen(SpacemouseDaten& daten);
bool SpacemouseBeenden();
// The two axis locks (second and fourth value held at 0).
bool SpacemouseSperre(int nummer);

// ---- panorama views ------------------------------------------------------------------------------

struct tBildschirmgroesse {
  float Wert[6];  // width and height in metres, then four further values
};
static_assert(sizeof(tBildschirmgroesse) == 24);
constexpr int32_t kPanoramaStandardBildschirm = 7;

bool BildschirmgroesseGueltig(int32_t index);
void BildschirmgroesseSetzen(int32_t index, tBildschirmgroesse& groesse);
float Bildschirmsumme(const tBildschirmgroesse& groesse);

// Two texts, a flag and the first 15 bytes of the view settings it was built from. In memory
// only: the texts are pointers of this process.
#pragma pack(push, 1)
struct tPanoramaViewDaten {
  char* Text1;
  char* Text2;
  uint8_t Flag;
  uint8_t Einstellungen[15];
};
#pragma pack(pop)
static_assert(sizeof(tPanoramaViewDaten) == 2 * sizeof(char*) + 16);

void PanoramaViewDatenFuellen(char* text1, char* text2, const void* quelle, uint8_t flag, tPanoramaViewDaten& satz);
void PanoramaViewDatenBilden(const char* text1, const char* text2, const void* quelle, uint8_t flag,
                             tPanoramaViewDaten& satz);
void PanoramaViewDatenKopieren(const tPanoramaViewDaten& quelle, tPanoramaViewDaten& kopie);
void PanoramaViewDatenFreigeben(tPanoramaViewDaten& satz);
constexpr size_t kDatensatz360 = 360;
void Datensatz360Kopieren(const void* quelle, void* ziel);
