// Cameras: named viewpoints of the project placed in the plan, looked through by perspective
// views, stored with the project in one camera block; and the one list that holds them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Selektierbares.h"
#include "Speicherabbild.h"
#include "Vektoren.h"

struct kvworldtyp;
class tMBManager;

// The camera record (68 bytes stored, all Singles).
struct Kameradaten {
  tV3 Auge, Ziel, Oben{0, 0, 1};
  float Nah = 0.2f, Fern = 1000, Distanz = 1, TanHalb = 0.4663f;
  float Fenster[4] = {-1, -1, 2, 2};   // x, y, width, height on the view plane
};
constexpr int32_t kKameradatenGroesse = 68;
void KameradatenSchreiben(const Kameradaten& k, uint8_t* ziel);
void KameradatenLesen(const uint8_t* quelle, Kameradaten& k);
// Repairs what can be repaired (up vector, distances, angle, window); false when eye and target
// lie closer than 0.01. `repariert` tells whether anything changed.
bool KameradatenPruefen(Kameradaten& k, bool& repariert);
// The viewpoint of a view's world record.
void KameradatenAusWelt(const kvworldtyp& w, Kameradaten& k);

class tGlobaleKamerasImpl;

class tKonstKamera : public tkvSelektierbares {
 public:
  // Raises std::invalid_argument without a list.
  tKonstKamera(tGlobaleKamerasImpl* liste, int32_t nummer, const Kameradaten& daten, const char* name,
               const tEID* id = nullptr);
  // The camera of a stored image; nil with the reason when the image is damaged or its record
  // cannot be repaired. The cursor moves past the image either way when its size can be read.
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

  int32_t TypeInfoID() override { return 33; }
  int32_t UndoResID() override { return 16999; }
  bool AllgemeinLoeschenIntern(bool& flag) override;
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
};

constexpr uint32_t kKamerablockChunk = 3801078;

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
  // The project's camera block follows the list.
  void InProjektUebernehmen();
  void* GeladenAus = nullptr;   // the project the list was filled from
};

// The one list, filled from the open project's camera block when that project is new to it.
tGlobaleKamerasImpl* GlobaleKameras();
