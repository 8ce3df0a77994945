// Internal state and operations of the macro host shared by the library's units.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ovConn.h"

class COrvan;
class EreignisArgumente;

// ---- host registration ----------------------------------------------------------------------
struct HostDaten {
    kvConHostInfo info{};                 // text pointers point into texte (except field 2)
    std::vector<std::string> texte;       // the library's copies of the host's texts
    const kvConSlot* tabellen[kvConTabellenAnzahl] = {};
    kvConFensterInfo fenster{};
    bool umgebungGesetzt = false;
    bool beendet = false;
    volatile LONG beschaeftigt = 0;       // busy counter, atomic changes only
};
HostDaten& Host();
// After kvConFinish: back to the unregistered state (for programs that test the library).
void HostFuerTestsZuruecksetzen();
bool HostRegistriert();
// The slot of a table, cast to its type; null when not registered or not offered.
template <class Fn> Fn HostSlot(int tabelle, int slot) {
    const kvConSlot* t = Host().tabellen[tabelle];
    if (!t || slot < 0 || slot >= kvConSlotAnzahl[tabelle] || !t[slot]) return nullptr;
    return reinterpret_cast<Fn>(t[slot]);
}
// The macro folder without trailing backslashes ("" when not registered).
std::string MakroOrdner();
// The library's module (the DLL, or the test program that links its code).
HMODULE BibliotheksModul();
// A text of the library's string table ("" when missing).
std::string LadeText(UINT id);
// The ini file of the macros: macro folder + "\" + host field 1.
std::string MakroIniPfad();

// ---- messages -------------------------------------------------------------------------------
// Boxes of the library; with a protocol sink installed (tests, unattended runs through the
// environment variable ORVAN_MELDUNGEN_PROTOKOLL) the text goes there and the answer is the
// sink's (IDCANCEL by default).
int Meldung(HWND owner, const char* text, const char* caption, UINT style);
using MeldungsSenke = int (*)(const char* text, const char* caption, UINT style);
void MeldungsSenkeSetzen(MeldungsSenke senke);
// True while boxes are routed (a sink or the protocol file): dialogs then must not wait either.
bool MeldungenUmgeleitet();
void Debugzeile(const char* format, ...);

// ---- macro list -----------------------------------------------------------------------------
struct MakroMenueEintrag {
    MakroMenueEintrag* naechster = nullptr;
    uint32_t menuId = 0;
    int32_t modi = 7;
    int32_t besitzer = 0;
    char name[260] = {};
    char beschreibung[260] = {};
    char kommandozeile[260] = {};
    char hilfedatei[260] = {};
    int32_t hilfeNr = 0;
    int32_t chunkAnzahl = 0;
    uint32_t chunkIds[5] = {};
    DWORD prozessId = 0;
    HBITMAP menueBitmap = nullptr;
    bool inProcess = false;
    bool automatisch = false;
    bool keinIcon = false;
    bool makroItem = false;
    bool autoFuerProjektdaten = false;
    bool gestartet = false;
};
MakroMenueEintrag* MakroListe();
void MakroListeFreigeben();
// Parses one ini section (zero-terminated lines ending with an empty line); 1 when the macro
// goes into the list.
int32_t parseMacroIniSection(MakroMenueEintrag& eintrag, const char* abschnitt,
                             const char* kommandozeile, bool inProcess);
bool compareMacroNames(const MakroMenueEintrag& a, const MakroMenueEintrag& b);
// Keeps a copy at the head of the macro list and gives it the next command id.
void MakroEintragAufnehmen(const MakroMenueEintrag& eintrag);

// ---- starting macros ------------------------------------------------------------------------
int32_t startMacro(const char* kommandozeile, uint32_t menuId, int32_t geerbt, bool warten,
                   DWORD* prozessIdAus, bool inProcess, bool automatisch);
int32_t loadInProcMacroDll(const char* name, DWORD erbenVon, int32_t anfordernder);
void takeMacroStartSlot(DWORD prozessId, uint32_t* menuId, int32_t* geerbt, int32_t* automatisch);
int32_t startForProjectData(uint32_t chunkId);
bool runQueuedInProcMacros();
void StartEintraegeFreigeben();
// True when the file is a 64-bit Windows image (a DLL this process can load).
bool Ist64BitAbbild(const char* pfad);
// Where a library name would be loaded from: as given when it has a folder, else the macro
// folder, else the DLL search path; "" when not found.
std::string BibliothekFinden(const char* name);

// ---- notifications --------------------------------------------------------------------------
int32_t subscribeChange(int32_t abonnent, int32_t handle, int32_t maske);
void AenderungsTabelleFreigeben();
void AenderungsTabelleZuruecksetzen();   // a new registration after a shut-down (tests)
// The one-click request a macro armed.
void EinKlickAnfordern(int32_t verbindung, int32_t anfrageId);

// ---- server part ----------------------------------------------------------------------------
bool ServerStarten();
void ServerBeenden();

// ---- macro chunks of the project being loaded or saved (the root object's side) --------------
// Size of a chunk of the project being loaded; -1 without a size function or for an unknown id.
int32_t MacroChunkSize(uint32_t chunkId);
// Reads a chunk through the host (0 without a reader) and marks it read, so it is not kept.
int32_t ReadMacroChunk(uint32_t chunkId, int32_t groesse, void* puffer);
// Passes a chunk to the host's writer while the macros' announced count lasts; 0 otherwise.
int32_t WriteMacroChunk(uint32_t chunkId, int32_t groesse, const void* daten);
const char* LoadingFileName();
bool LoadingOnlySomeBuildings();
// Deletes the kept chunk files (at a new load and at the library's shut-down).
void BehalteneChunksFreigeben();
// Fires an event to every connected macro: fuellen gives each call its arguments, danach runs
// after each macro's call (for in/out arguments). A failing sink does not stop the others.
void AnAlleMakrosFeuern(DISPID ereignis, const std::function<void(EreignisArgumente&)>& fuellen,
                        const std::function<void()>& danach = {});
