// The main program as host of the interface library: the host and window records, the one
// registration with its 22 callback tables, the idle hook that keeps the host's text pool small,
// the in-macro-call flag and the exit procedure.
#pragma once
#include <windows.h>

#include <cstdint>

#include "ovConn.h"

// Fills the window record from the main window; false when there is none. Installed by the
// user interface, which owns the main window.
using tFensterInfoQuelle = bool (*)(kvConFensterInfo& info);
void FensterInfoQuelleSetzen(tFensterInfoQuelle quelle);

// Called by the main window's delayed start before SchnittstelleAnmelden: registration is
// attempted only after it.
void VerzoegerterStartErfolgt();
// Registers once (after the delayed start); later calls answer the registered state.
bool SchnittstelleAnmelden();
bool SchnittstelleAngemeldet();
void HostInfoFuellen(kvConHostInfo& info);
void FensterInfoUebergeben();
// The idle and timer hook: empties the text pool on every 200th call once registered.
void SchnittstellenIdle();
// The exit procedure (also run when the program's units end).
void SchnittstelleAbmelden();

// The pool of texts handed to the library: equal texts share one copy; nil for nil or "".
const char* SchnittstellenText(const char* text);
void SchnittstellenTexteLeeren();
int32_t SchnittstellenTexteAnzahl();

// The in-macro-call flag: while set, no modal dialog and no message box is shown.
void MakroAufrufBeginnt();
void MakroAufrufEndet();
bool ImMakroAufruf();

// True when a program parameter begins with "-EMBEDDING" (any case).
bool AutomatisierungsStart();
// The application's idle action answers this when the library wants no more turns.
inline bool SchnittstelleWillLeerlauf() { return false; }
// The abort request of a longer action (set by AppRequestAbort).
void AbbruchZuruecksetzen();
bool AbbruchAngefordert();

// The 22 callback tables, in the order of kvConRegisterCallbacks.
const kvConSlot* const* Callbacktabellen();
// The number of clients the library reports as attached.
int32_t AngemeldeteClients();

// For tests: back to the state before the delayed start.
void SchnittstelleZuruecksetzen();
