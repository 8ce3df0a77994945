// The table of connected macros: one entry per connection, addressed by its index everywhere in
// the library. Entries are reused, never removed, while the program runs.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "ovConn.h"

class COrvan;

constexpr UINT kMakroVerbundenNachricht = 1520;   // thread message: a started macro connected
constexpr UINT_PTR kWarteTimerId = 4711;
constexpr UINT kWarteZeitMs = 45000;
constexpr int32_t OVMU_DEFAULT = 31;

struct MakroEintrag {
    COrvan* verbindung = nullptr;
    uint32_t startMenuId = 0;
    int32_t geerbt = 0;
    int32_t automatisch = 0;
    int32_t vorUmgebung = 0;
    int32_t frei = 0;
    int32_t hauptfensterAusstehend = 0;
    int32_t undo2D = 0;
    int32_t mehrbenutzer = OVMU_DEFAULT;
    std::string hilfedatei;
    HWND modalFenster = nullptr;
    kvConIdleHook idle = nullptr;
    kvConPreTranslateHook vorUebersetzen = nullptr;
};

int32_t MacroConnect(COrvan* wurzel, const char* hilfedatei, HWND fenster, bool hauptfensterZeigen,
                     HWND elternfenster);
void MacroDisconnect(int32_t index);
void MacroEnd(int32_t index);
COrvan* MacroConnectionAt(int32_t index);
bool MacroIsConnected(int32_t index);
int32_t NextConnectedMacro(int32_t index);
int32_t MacroTabellenLaenge();
MakroEintrag* MacroEntry(int32_t index);   // null outside the table
int32_t MacroAutoLoaded(int32_t index);
int32_t MacroAutoStart(int32_t index);
void SetMacroIdleCallbacks(int32_t index, kvConIdleHook idle, kvConPreTranslateHook vor);
int32_t BeginModalDialog(int32_t index, HWND fenster);
int32_t EndModalDialog(int32_t index);
int32_t ModalMacroIndex();
void ModalMacroLost();
void ScheduleLibraryRelease(HMODULE bibliothek);
DWORD ReleaseDueLibraries(bool alle);
void WaitForStartingMacro(DWORD prozessId, HANDLE prozess);
void CloseProjectMacros();
void MarkConnectedBeforeEnvironment();
// Shut-down: ends every connection and frees the table, then releases waiting libraries.
void MacroTabelleBeenden();
