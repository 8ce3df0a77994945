// The framework's report channel: message boxes that tests can suppress and read back.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// While suppressed (a counter, or the environment variable ORVAN_MELDUNGEN_PROTOKOLL set to a
// file name or "1"), boxes are not shown: their texts go to the log and the box answers
// `FwMeldungsAntwortVorgabe` (IDCANCEL unless a test sets another).
void FwMeldungenUnterdruecken();
void FwMeldungenZulassen();
bool FwMeldungenErlaubt();
void FwMeldungsAntwortSetzen(int answer);
int FwMeldungsAntwortVorgabe();

// Shows (or logs) a box and answers the button pressed.
int FwMeldung(const char* text, const char* caption, UINT style);
// An internal diagnostic: shown as "Fehler" box with the error icon unless suppressed.
void FwInterneMeldung(const char* text);
// Only logged: facts worth knowing that need no answer (a cut text, a skipped entry).
void FwProtokoll(const char* text);

const std::vector<std::string>& FwMeldungsprotokoll();
void FwMeldungsprotokollLeeren();
