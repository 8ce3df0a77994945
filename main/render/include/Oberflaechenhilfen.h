// Small program-wide services of the main window, the views and the construction tools: the
// surface pipette (what it takes and hands on), the cursors of the pipette and of the ray-light
// brush, ray light for a single wall segment, the front of the direct-mode marker collection,
// the end of the current tool and thin wrappers of tab-control messages.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "Bauteiltypen.h"
#include "kvmattyp.h"

class tTextur;
class tkvSegment;
class tMBManager;
class tkvSelektierbares;
class tDModeMarker;

// ---- pipette ----------------------------------------------------------------------------------
// What the pipette carries over: 0 texture, 1 material, 2 both.
constexpr uint8_t kPipetteTextur = 0, kPipetteMaterial = 1, kPipetteBeides = 2;
struct tPipettenZustand {
  uint8_t Modus = kPipetteTextur;
  matTyp Material{};
  tOberflaechenDaten Flaeche;  // texture properties with the texture index
  bool Initialisiert = false;
};
const tPipettenZustand& Pipette();

// The material record as 64 bytes, field by field (the form the settings keep).
constexpr int32_t kMaterialsatzGroesse = 64;
void MaterialsatzKodieren(const matTyp& m, uint8_t* ziel);
void MaterialsatzDekodieren(const uint8_t* quelle, matTyp& m);

// Once: the defaults, then section "Pipette" of the settings (mode limited to 0..2).
void PipetteInitialisieren();
// Forgets the state so that the next use initialises again (the program's tests).
void PipetteVergessen();
void PipetteSpeichern();
uint8_t PipettenModus();
void PipetteModusSetzen(uint8_t modus);
// The material; the texture (nil in material mode or when the index names none).
void PipetteHolen(matTyp& material, tTextur*& textur);
void PipetteHolenMitFlaeche(matTyp& material, tTextur*& textur, tOberflaechenDaten& flaeche);
void PipetteSetzen(const matTyp& material, tTextur* textur, const tOberflaechenDaten& flaeche);
void PipetteFlaeche(tOberflaechenDaten& flaeche);
// Runs the pipette's dialog (4944) under the parent; on OK the mode is kept in the settings.
bool PipetteDialog(HWND parent);
// Ends a pipette action of the views (interaction states 3 and 4); true when one ended.
bool PipetteBeenden();
void PipettenCursor(bool a, bool b);

// ---- ray-light brush ----------------------------------------------------------------------------
void RayLightPinselCursor(int32_t i);
bool RayLightPinselBeenden();
// Ray light for one wall segment in the current 3D view: the value is a, or b when a is 0.
void RayLightFuerSegment(int32_t a, int32_t b, tkvSegment* segment);

// ---- direct-mode markers --------------------------------------------------------------------------
// The collection is made on first use through the factory the element library installs; without
// one the making operations answer nil.
using tMarkerSammlungFabrik = class tAlleDModeMarker* (*)();
void MarkerSammlungFabrikSetzen(tMarkerSammlungFabrik fabrik);
tDModeMarker* ErzeugeMarkerFuerSelektierbares(tkvSelektierbares* element);
void LoescheMarker(tDModeMarker*& marker);
bool MarkerSelektieren(tDModeMarker* marker, bool an);
// Frees the collection (the program's end).
void MarkerSammlungFreigeben();

// ---- tools --------------------------------------------------------------------------------------
// Ends the current construction tool through the hook the construction input installs.
using tWerkzeugBeender = void (*)();
void WerkzeugBeenderSetzen(tWerkzeugBeender beender);
void WerkzeugBeenden();

// ---- tab controls -------------------------------------------------------------------------------
int32_t TabEinfuegen(HWND tab, int32_t index, TCITEMA& eintrag);
int32_t TabAktuell(HWND tab);
int32_t TabWaehlen(HWND tab, int32_t index);
int32_t TabAnzahl(HWND tab);
void TabRechtAnpassen(HWND tab, bool groesser, RECT& r);
bool TabBilderSetzen(HWND tab, HIMAGELIST bilder);
