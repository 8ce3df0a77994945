// The framework's reports, routed through the program's message unit: its suppression counter
// (MeldungenUnterdruecken/MeldungenZulassen) and its redirection are the only ones; a box that
// is not shown leaves its text with the installed redirection (a tMeldungsprotokoll in tests).
#pragma once
#include <windows.h>

#include "Meldungen.h"
#include "Meldungsprotokoll.h"

// The one suppression counter under the names the framework's code has used.
inline void FwMeldungenUnterdruecken() { MeldungenUnterdruecken(); }
inline void FwMeldungenZulassen() { MeldungenZulassen(); }

// Shows a box with its own caption and answers the button pressed; while boxes are suppressed
// the text goes to the redirection, whose reply is the answer (IDCANCEL without one).
int FwMeldung(const char* text, const char* caption, UINT style);
// An internal diagnostic of the framework: a "Fehler" box with the error icon.
void FwInterneMeldung(const char* text);
// Only logged: facts worth knowing that need no answer (a cut text, a skipped entry).
void FwProtokoll(const char* text);

// Unattended starts: with the environment variable ORVAN_MELDUNGEN_PROTOKOLL naming a file,
// boxes are suppressed for the program's life and their texts are appended to that file.
void MeldungsprotokollAusUmgebung();
