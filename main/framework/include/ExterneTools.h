// Construction tools that macros add: the registry of tools, their groups (one command number
// each on the element bar, with extra buttons) and meta groups (one multi-state button each on
// the construction bar), the buttons, the current choice, and the bridge that asks a macro's
// callbacks what its tool does at each step of a click cycle.
//
// The records come from the automation client. The first 32-bit layout held 32-bit pointers; here
// every pointer slot has the width of a pointer, and tools, groups and meta groups cross as ids
// that are looked up in a table (a stale or foreign id finds nothing).
#pragma once
#include "BPObjekt.h"
#include "Symbolleiste.h"

#include <cstddef>
#include <cstdint>

using tXHandle = int32_t;  // id of a tool, a group or a meta group; 0 none

struct tExternesToolBeschreibung {
  int32_t ToolId;
  HBITMAP Bitmap;
  const char* Bubblehilfe;
  void (*Rechtsklick)(tXHandle tool);
  void (*Druck)(tXHandle tool);
  void (*Abbruch)(tXHandle tool);
  void (*Ende)(tXHandle tool);
  void (*Koordinaten)(tXHandle tool, void* manager, const int32_t* punkt);
  int32_t (*VorBewegung)(tXHandle tool, void* manager, const int32_t* punkt);
  void (*NachBewegung)(tXHandle tool);
  int32_t (*Klick)(tXHandle tool, const int32_t* punkt, const int32_t* vorher, int32_t a, int32_t b, int32_t c,
                   int32_t* schritte, void* schnittfenster);
  int32_t (*Fang)(tXHandle tool, void* manager, int32_t* punkt, int32_t fang);
  void (*Zeichnen)(tXHandle tool, void* manager, HDC dc, const RECT* bereich);
  int32_t (*Escape)(tXHandle tool);
  void (*Zustand)(tXHandle tool, int32_t erzeugt);
  void (*RefPunktWechseln)(tXHandle tool, void* werkzeug);
  int32_t (*Cursor)(tXHandle tool);
  int32_t KeinFang;
  int32_t KeinSchnittFang;
};
// Slot n of the 32-bit layout (offset 4 n) is slot n here, pointer-wide.
static_assert(offsetof(tExternesToolBeschreibung, Rechtsklick) == 3 * sizeof(void*));
static_assert(offsetof(tExternesToolBeschreibung, Cursor) == 16 * sizeof(void*));
static_assert(offsetof(tExternesToolBeschreibung, KeinFang) == 17 * sizeof(void*));
static_assert(sizeof(tExternesToolBeschreibung) == 17 * sizeof(void*) + 8);

struct tToolsammlungBeschreibung {
  HBITMAP Bitmap;
  const char* Name;
  void (*Rechtsklick)(tXHandle gruppe);
  void (*Druck)(tXHandle gruppe);
};
static_assert(sizeof(tToolsammlungBeschreibung) == 4 * sizeof(void*));

// The extra button description belongs to the automation client; this registry reads and sets
// three of its 32-bit values only.
constexpr size_t kExtraKnopfGroesse = 56;
struct tExtraKnopfBeschreibung {
  uint8_t Bytes[kExtraKnopfGroesse];
  int32_t Wert(size_t offset) const;
  void WertSetzen(size_t offset, int32_t wert);
};

#pragma pack(push, 1)
struct tExternerToolStatus {
  int32_t ToolId;
  int32_t Existiert;
  tXHandle Gruppe;
};
#pragma pack(pop)
static_assert(sizeof(tExternerToolStatus) == 12);

constexpr uint16_t kErsteToolsammlungsMeldung = 3233;
constexpr int32_t kMaxToolsammlungen = 160;
constexpr int32_t kErsteMetaId = 96;
constexpr uint16_t kMetaKnopfMeldung = 2049;

class tExternesTool;
class tExterneToolsammlung;
class tMetaToolsammlung;
class tXToolGenerisch;
class tRemoteHOWRadioknopf;
class tRemoteWHATRadioknopf;

// What the main window offers the external tools; installed by the main window.
struct tExterneToolsUmgebung {
  tSymbolleiste* (*Elementleiste)() = nullptr;        // the element bar (how buttons)
  tSymbolleiste* (*Konstruktionsleiste)() = nullptr;  // the construction bar (what buttons)
  bool (*ProjektOffen)() = nullptr;
  int32_t (*Arbeitsmodus)() = nullptr;          // 0 construction
  int32_t (*ProjektArbeitsmodus)() = nullptr;   // 1 room planning
  void (*WerkzeugAuswaehlen)(int32_t werkzeug) = nullptr;
  // Builds a button on the bar from an extra button description (the automation client's).
  tKnopf* (*ExtraKnopfBauen)(tSymbolleiste* leiste, const tExtraKnopfBeschreibung& beschreibung) = nullptr;
};
void ExterneToolsUmgebungSetzen(const tExterneToolsUmgebung* umgebung);  // nil: none

class tExternesTool : public TBPObject {
 public:
  explicit tExternesTool(const tExternesToolBeschreibung& b);
  ~tExternesTool() override;
  tExternesToolBeschreibung Beschreibung;  // with the tool's own copy of the text
  tXHandle Handle;
  tXToolGenerisch* dasExterneWerkzeug = nullptr;
  tRemoteHOWRadioknopf* derKnopf = nullptr;

  void HoleStatus(tExternerToolStatus& status) const;
  bool KnopfEinsetzen(uint16_t kommando, int32_t index);
  tXToolGenerisch* ErzeugeExternesWerkzeug();
  void ExternesWerkzeugEntfernen();
};

struct tExtToolKnopf {
  int32_t Schluessel;  // the number of tools in the group when it was added
  tExtraKnopfBeschreibung Beschreibung;
  tKnopf* Knopf = nullptr;
};

class tExtToolButtons {
 public:
  ~tExtToolButtons();
  std::vector<tExtToolKnopf*> Eintraege;  // owned
  bool Hinzufuegen(int32_t schluessel, const tExtraKnopfBeschreibung& b);
  bool KnoepfeEinsetzen(int32_t schluessel);
  void KnoepfeEntfernen();
};

class tExterneToolsammlung : public TCollection {
 public:
  tExterneToolsammlung(const tToolsammlungBeschreibung& b, uint16_t kommando);
  ~tExterneToolsammlung() override;
  tToolsammlungBeschreibung Beschreibung;  // with its own copy of the name
  uint16_t Kommando;
  int32_t AktTool = 0;
  tExtToolButtons dieExtToolButtons;
  tXHandle Handle;

  tExternesTool* Tool(int32_t i) const { return static_cast<tExternesTool*>(At(i)); }
  bool ToolEinfuegen(tExternesTool* tool, int32_t luecke);
  bool KnopfEinfuegen(const tExtraKnopfBeschreibung& b);
  bool KnoepfeEinsetzen();
  void KnoepfeAnzeigen(bool an);
};

class tMetaToolsammlung : public TCollection {
 public:
  tMetaToolsammlung();
  ~tMetaToolsammlung() override;
  int32_t Id = -1;
  tRemoteWHATRadioknopf* derKnopf = nullptr;
  int32_t AktGruppe = 0;
  tXHandle Handle;

  tExterneToolsammlung* Gruppe(int32_t i) const { return static_cast<tExterneToolsammlung*>(At(i)); }
  bool SammlungEinfuegen(tExterneToolsammlung* gruppe);
  tRemoteWHATRadioknopf* ToolKnopfErzeugen(int32_t id, void (*enabler)(tXHandle meta, bool an, bool sichtbar),
                                           int32_t luecke, bool positionNutzen, int32_t modus, int32_t& start,
                                           uint16_t optionen);
};

class tAlleTools : public TCollection {
 public:
  tAlleTools();
  ~tAlleTools() override;
  TCollection dieSammlungen;      // owning
  TCollection dieMetasammlungen;  // owning
  int32_t AktMetaId = -1;

  tExternesTool* NeuesTool(const tExternesToolBeschreibung& b);
  tExterneToolsammlung* NeueToolsammlung(const tToolsammlungBeschreibung& b);
  tMetaToolsammlung* NeueMetaToolsammlung();
  tRemoteWHATRadioknopf* NeuenToolknopfErzeugen(tMetaToolsammlung* meta, void (*enabler)(tXHandle, bool, bool),
                                                int32_t luecke, bool positionNutzen, int32_t modus, int32_t& start,
                                                uint16_t optionen);
  tMetaToolsammlung* MetaMitId(int32_t id) const;
  void WMExternesWerkzeug(int32_t metaId);
  void KeinExternesWerkzeug();
  void BenutzeExtTool(int32_t index);
  void WaehleTool(int32_t index);
  void ExtraKnoepfeAktivieren();
  void AktiviereWHATTools(bool an, bool flag);
  void ToolknopfEntfernen(tKnopf* knopf);
};

// How buttons: one tool of a group on the element bar.
class tRemoteHOWRadioknopf : public tRadioknopf {
 public:
  tRemoteHOWRadioknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, uint16_t index,
                       tXHandle tool);
  tXHandle Tool;
  void HilfeInfo(uint16_t& tooltip, int32_t& hilfe, bool& palette, char*& text) override;
  void EsWurdeGedrueckt() override;
  void WMRButtonDown(POINT p) override;
};

// What button: a meta group's multi-state button on the construction bar; symbol n is group n.
class tRemoteWHATRadioknopf : public tRadioknopf {
 public:
  tRemoteWHATRadioknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, uint16_t id,
                        tXHandle meta);
  tXHandle Meta;
  void (*Enabler)(tXHandle meta, bool an, bool sichtbar) = nullptr;
  uint16_t Optionen = 0;
  void CallEnabler(bool an, bool sichtbar, bool flag);
  void EsWurdeGedrueckt() override;
  void WMRButtonDown(POINT p) override;
};

// The construction tool of an external tool: what the macro's callbacks say at each step.
class tXToolGenerisch : public TBPObject {
 public:
  explicit tXToolGenerisch(tExternesTool* tool);
  ~tXToolGenerisch() override;
  tExternesTool* dasExterneTool;
  tXHandle Handle;
  tExternesToolBeschreibung Rueckrufe;
  bool KeinFang, KeinSchnittFang;
  bool ZyklusLaeuft = false;
  int32_t Schritte = 0;
  bool GemerktesFadenkreuz = false;

  // A click or Return. The answer of the click callback: 0 (or any other) ends the cycle
  // normally, 1 ends it with the other flag, 2 goes on with the step count the macro returned.
  enum tKlickFolge { kWeiter, kEndeOk, kEndeAnders };
  tKlickFolge Klick(void* manager, const int32_t* punkt, const int32_t* vorher, int32_t a, int32_t b, int32_t c);
  // Whether the tool reacts to the mouse position (before-move answered 1); then the after-move
  // callback runs and the tool's feedback is drawn with the XOR pen.
  bool Bewegt(void* manager, const int32_t* punkt, HDC dc, const RECT* bereich);
  void Zeichnen(void* manager, HDC dc, const RECT* bereich);
  bool EscapeHeisstAbbrechen();
  bool WMSetCursor();  // false when the macro set the cursor
  void Abbrechen();
  void ToggleRefPoint();
  bool XSnap(void* manager, int32_t* punkt, int32_t fang);
  void ExternesToolEntfernen();
};

// The option "snap point drawn as crosshair" that an external tool switches off while it lives.
bool& FangpunktAlsFadenkreuz();
// Asked by the plan's snapping first: true when a tool's snap callback snapped the point itself.
bool ExternerFang(void* manager, int32_t* punkt, int32_t fang);
tXToolGenerisch* AktuellesExternesWerkzeug();
void AktuellesExternesWerkzeugLoeschen();

// The one registry and its procedures for the main window and the automation client.
tAlleTools* AlleExternenTools();
void ExterneToolsFreigeben();
void ExterneToolsWMExternesWerkzeug(int32_t metaId);
void ExterneToolsKeinWerkzeug();
void ExterneToolsBenutzen(int32_t index);
void ExterneToolsWaehlen(int32_t index);
tXToolGenerisch* ExterneToolsWerkzeugErzeugen();
int32_t ExterneToolsAktuelleGruppe();
tExterneToolsammlung* ExterneToolsAktuelleSammlung();
tExternesTool* ExterneToolsAktuellesTool();
int32_t ExterneToolsAktuellerIndex();
void ExterneToolsKnopfEntfernen(tKnopf* knopf);

tXHandle ToolHandle(const tExternesTool* tool);
tExternesTool* ToolAusHandle(tXHandle handle);
tXHandle SammlungHandle(const tExterneToolsammlung* gruppe);
tExterneToolsammlung* SammlungAusHandle(tXHandle handle);
tXHandle MetaHandle(const tMetaToolsammlung* meta);
tMetaToolsammlung* MetaAusHandle(tXHandle handle);
