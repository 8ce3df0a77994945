// Services of the main window unit beyond the application and window access: the start-up
// screen, the catalogue explorer window and the forwarders that other parts of the program
// call without knowing the main window's class.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// Start-up screen of the dialog library: (shown, option word, version text, settings file,
// help file, start value).
using tShowStartup = void (*)(int32_t, int32_t, const char*, const char*, const char*, int32_t);
void StartbildSchalten(uint8_t zeigen);
uint8_t StartbildZustand();
void StartbildAnbindungSetzen(tShowStartup show);  // replaces the binding by name (tests)

// The program's own help file beside the program; the help system's file once the main window
// set it, before that the program's own.
std::string ProgrammHilfedatei();
std::string HilfedateiDesProgramms();

// The program's catalogue, texture, material, object and symbol folders.
struct tProgrammpfade {
  std::string Katalogbasispfad, Texturpfade, Materialpfade, Objektordner, Symbolpfade;
};
tProgrammpfade& Programmpfade();

// Exports of the explorer library: (parent, objects folder, textures folder, materials folder,
// settings file, help file, host callbacks, preview callbacks, run-time flags, animations
// folder, symbols folder, 0, 0) -> the explorer frame, nil on failure; and its optional
// alternative folders (objects, textures, materials).
using tExplorerInitialisieren = HWND (*)(HWND, const char*, const char*, const char*, const char*, const char*,
                                         const void*, const void*, int32_t, const char*, const char*, int32_t,
                                         int32_t);
using tAlternativePfade = void (*)(const char*, const char*, const char*);
void ExplorerLaden(HWND eltern);
HWND ExplorerFenster();
bool ExplorerErzeugt();
// The explorer library's message filter and idle turn; nothing while it is not loaded.
bool ExplorerFilterDllMsg(MSG& msg);
void ExplorerProcessDllIdle();
// Replaces the binding by name and forgets an earlier creation (tests).
void ExplorerAnbindungSetzen(tExplorerInitialisieren initialisieren, tAlternativePfade alternativePfade);

// File-filter texts of the object open dialogs (strings 4368 and 4488), set at start-up.
const char* ObjektFilter();
const char* ObjektGruppenFilter();

// The install location of the outside render program, looked up when the main window is built.
void RenderprogrammSuchen();
bool LXTRendererGefunden();
const char* LXTRendererOrt();

// Display modes: the effective display switches recomputed from the project's first set and
// the working mode; the language id (section "Diverses", key "LCID", read once; forgetting it
// makes the next call read again); the Austrian opening heights and their label texts.
void AnzeigeSchalterNeuBerechnen();
int32_t Sprachkennung();
void SprachkennungVergessen();
bool OesterreichischeOeffnungshoehen();
uint32_t OesterreichBits(uint32_t modus);
int32_t HoehentextID(int32_t id);
// The 3D settings of section "3D": the render buffers' scale (2 to the power of
// "Skalierungsfaktor", 0..2) and colour depth (4 bytes with "True Color", else 2).
void Ansichtseinstellungen3D();
// How dormer walls show in construction mode (set through the main window's ToggleGST).
uint8_t GaubenwandAnzeigeKModus();
// Roof areas switched on unless roofs already show; the display bit a tool needs.
void DachflaechenEinschalten();
void HauptfensterGMEvtlToggeln(uint8_t tool);

// The main window serves the model base's requests (display bits, working mode, undo buttons)
// from its construction to its end.
class tKVPBasisFenster;
void RahmenDiensteAnmelden(tKVPBasisFenster* fenster);
void RahmenDiensteAbmelden(tKVPBasisFenster* fenster);  // only the window's own

void SelektionstoolsAktualisierenGlobal();
void UndoRedoAktualisierenGlobal();
