// Cameras: named viewpoints of the project placed in the plan, looked through by perspective
// views, stored with the project in one camera block; and the one list that holds them.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "KameraPlan.h"
#include "Kameradaten.h"
#include "Selektierbares.h"
#include "Speicherabbild.h"
#include "Vektoren.h"

class tMBManager;

// What the camera settings dialogs edit: the name and the viewing.
struct tKameraEinstellungen {
  std::string Name;
  Kameradaten Viewing;
};
// A camera settings dialog: edits the values, calls the preview with every change it shows, and
// answers true for OK. The program installs the 2D dialog (the plan's double-click) and the 3D
// one (the symbol object in a 3D view); where none is installed a camera cannot be edited so.
using tKameraVorschau = void (*)(void* kontext, const Kameradaten& k);
using tKameraDialog = bool (*)(tKameraEinstellungen& werte, tKameraVorschau vorschau, void* kontext);
tKameraDialog Kamera2DDialogSetzen(tKameraDialog dialog);
tKameraDialog Kamera3DDialogSetzen(tKameraDialog dialog);
class tGlobaleKamerasImpl;

class tKonstKamera : public tkvSelektierbares {
 public:
  // Raises std::invalid_argument without a list.
  tKonstKamera(tGlobaleKamerasImpl* liste, int32_t nummer, const Kameradaten& daten, const char* name,
               const tEID* id = nullptr);
  // The camera of a stored image; nil with the reason when the image is damaged or its record
  // cannot be repaired. The cursor moves past the image either way when its size can be read.
  ~tKonstKamera() override;
  // Tells every attached view that the camera is gone and forgets them.
  void VerbindungenTrennen();
  static tKonstKamera* AusSpeicher(tGlobaleKamerasImpl* liste, tSpeicherCursor& c, std::string& fehler);

  tGlobaleKamerasImpl* alleKameras = nullptr;
  Kameradaten dasLokaleViewing;
  std::string derKameraname;
  int32_t dieKameraNr = 0;
  std::vector<tMBManager*> dieVerbundenenManager;
  tMBManager* derRecordManager = nullptr;

  // The stored image: 100-byte header, the name with its zero.
  virtual bool Speicherbar(int32_t& groesse);
  virtual bool InSpeicher(tSpeicherCursor& c);
  // Takes and checks the record; true when something was repaired.
  virtual bool SetzeLV(const Kameradaten& k);
  virtual void dasViewing(Kameradaten& k) { k = dasLokaleViewing; }
  virtual bool AnhaengenAn(tMBManager* manager, bool anhaengen, bool aufnahme);
  virtual bool KompatiblesViewing(const Kameradaten& k);
  virtual bool IstFreikamera() { return true; }

  // ---- in the plan ---------------------------------------------------------------------------
  tKameraEcken dieEcken;                  // the planes of the shown viewing
  uint8_t FrustumTreffer = 0, SymbolTreffer = 0;   // the codes of the last hit test
  bool TemporaerAus = false;              // a mover draws the camera while it drags it
  // The slider's heights for the building of the storey a view shows.
  static tKameraHoehen Hoehenbereich(const tAnsichtsKontext* kontext);
  // The hit test at a plan point, `pixel` the world length of one pixel: stores both codes.
  // istInnerhalb2 and EsWurdeUntersuchtan take the catch radius (the pick tolerance's pixels).
  void Bestimmebereich(const tAnsichtsKontext* kontext, const tV2& p, float pixel);
  bool istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float radius) override;
  void EsWurdeUntersuchtan(const tAnsichtsKontext* kontext, const tV2& punkt, float radius) override;
  // The cursor resource for the last hit test, 0 for none.
  int32_t TrefferCursor() const;
  // Shown only with the cameras switch on, in the construction plan.
  bool Sichtbar() const;
  virtual void Malen(HDC dc, const tPlanAbbildung& abb, const tAnsichtsKontext* kontext, float fangradius);
  // The plan's double-click: the 2D settings dialog on the name and the camera's own viewing; on
  // OK the viewing changes as one undo step and the name is taken. While the dialog runs the
  // plan shows the edited camera instead. False for Cancel or without a dialog.
  bool DBLCLKIntern() override;
  bool dlg2DEinstellungen();
  // The same from the symbol object in a 3D view, on the viewing the camera shows now.
  bool KameraObjektBearbeiten();
  bool imDialog = false;
  bool VorschauAktiv = false;
  Kameradaten Vorschau;                  // what the running dialog shows
  // Takes a new record (checked), moves the attached views with it.
  virtual void NeuesViewing(const Kameradaten& k);
  // The same as one undo step.
  bool NeuesViewingMitUNDO(const Kameradaten& k);

  int32_t TypeInfoID() override { return 33; }
  int32_t UndoResID() override { return 16999; }
  bool AllgemeinLoeschenIntern(bool& flag) override;
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
};

constexpr uint32_t kKamerablockChunk = 3801078;
// The display switch of the cameras (a bit of AnzeigeSchalter).
constexpr uint32_t kSchalterKameras = 0x80000;
// The cameras submenu of the main menu and the command ids of its items (base + i).
constexpr int32_t kKameraMenue = 155, kKameraBefehle = 1072;

// The name dialog of a new camera: the name in, the typed one out; false for Cancel. Tests
// replace it.
using tKameranameFrage = bool (*)(std::string& name);
tKameranameFrage KameranameFrageSetzen(tKameranameFrage frage);

class tGlobaleKamerasImpl : public TCollection {
 public:
  tGlobaleKamerasImpl() : TCollection(true, 10, 10) {}
  tKonstKamera* Kamera(int32_t i) const { return AtAls<tKonstKamera>(i); }

  bool Speicherbar(int32_t& groesse, int32_t& anzahl);
  // The camera block; false when no camera is storable.
  bool SpeicherBesorgen(std::vector<uint8_t>& block);
  // Replaces nothing: the cameras of the block are added; damaged images are skipped. False
  // when the block's header cannot be read.
  bool AusSpeicherLaden(const uint8_t* block, size_t groesse);
  void MitProjektLoeschen();
  int32_t NaechsteFreieKameraNr() const;
  // "Kamera %d" with the number (0: the next free one); with `fragen` the name dialog decides.
  bool NeuerKameraname(std::string& name, bool fragen, int32_t nummer);
  // The name and number of a copy.
  void NameUndNrFuerKopie(const std::string& name, std::string& neu, int32_t& nummer);
  // A camera from the manager's view under a typed name, inserted as one undo step; false when
  // the dialog was cancelled or the camera could not be made.
  bool KameraLaden(tMBManager* manager);
  tKonstKamera* ViewHingAnKamera(int32_t id) const;
  // The list changed: the project has unsaved changes (its block is written from the list).
  void InProjektUebernehmen();
  // Every shown camera draws itself in the plan.
  void MaleInDC(HDC dc, const tPlanAbbildung& abb, const tAnsichtsKontext* kontext, float fangradius);
  int32_t nFreieKameras() const;
  tKonstKamera* FreieKamera(int32_t i) const;   // the i-th free camera from 1; nil beyond
  // The cameras submenu (item kKameraMenue of the menu): one item per free camera.
  void InMenueEintragen(HMENU menu);
  // A command of the submenu or the popup: the chosen camera, nil when the id names none.
  // While the popup runs the id is only stored.
  // `aktuell`: the main window's current manager, which starts looking through the camera.
  tKonstKamera* WMCommand(int32_t id, tMBManager* aktuell);
  // The camera a perspective view looks through: without a menu when there is one choice,
  // else chosen in a popup menu at the cursor; with `mitNeu` a new one can be made.
  tKonstKamera* Kameraview(tMBManager* manager, bool mitNeu);
  // A new camera for a view, no undo step.
  tKonstKamera* NeueKameraFuerView(tMBManager* manager);
  bool imPopup = false;
  int32_t dieGewaehlteId = -1;
};

// The one list. It is the project's camera block: filled when a project is opened, emptied when
// one is closed or made new, written when one is saved.
tGlobaleKamerasImpl* GlobaleKameras();
