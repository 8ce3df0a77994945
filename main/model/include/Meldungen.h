// Message boxes and error reports. Every box of the program goes through these functions, which
// add a shared caption, a suppression counter (together with the automation state: no box while
// an automation client's call runs) and a redirection that receives the texts instead of boxes.
//
// Where a box is not shown because boxes are suppressed, its text goes to the installed
// redirection (unformatted, with its arguments), so automation runs and tests keep a log of what
// would have been asked or said; no box then ever waits for a user.
#pragma once
#include <cstdint>

#include "Texte.h"

// Message box styles and answers of the platform.
constexpr int32_t MB_Fehler = 16;
constexpr int32_t MB_Warnung = 48;
constexpr int32_t MB_Hinweis = 64;
constexpr int32_t MB_JaNeinFrage = 36;
constexpr int32_t ID_Abbrechen = 2;
constexpr int32_t ID_Ja = 6;

// True while the automation host executes a call from an automation client (a macro).
extern bool AutomationAktiv;

// Receives the texts instead of boxes: (logger, text as given or loaded, its arguments or nil).
using tMeldungsRueckruf = int32_t (*)(void* logger, const char* text, tArgumentliste argumente);
struct tMeldungsumleitung {
    tMeldungsRueckruf rueckruf = nullptr;
    void* logger = nullptr;
};
// Saves the current pair in vorher and installs the new one; a nil callback switches it off.
void MeldungsumleitungSetzen(tMeldungsumleitung& vorher, tMeldungsRueckruf rueckruf, void* logger);

void SetzeMeldungstitel(const char* text);
const char* Meldungstitel();
void MeldungenUnterdruecken();   // counter + 1
void MeldungenZulassen();        // counter - 1, not below 0
bool MeldungenErlaubt();         // counter 0 and no automation call running
uint16_t Meldungszaehler();

// Diagnostics below the first threshold are not shown; at or above the second the program ends.
extern uint16_t Diagnoseschwelle;   // 2
extern uint16_t Abbruchschwelle;    // 65535

// The platform's message box (owner: the given window, or the active one for nil).
int32_t Meldungsbox(void* fenster, const char* text, const char* titel, int32_t stil);

int32_t MeldungAusResource(int32_t id, tArgumentliste argumente, int32_t stil);
int32_t MeldungAusResourceFmt(int32_t id, const tFmtArg* argumente, int32_t anzahl, int32_t stil);
void FehlerAusResource(int32_t id, tArgumentliste argumente = nullptr);
void WarnungAusResource(int32_t id, tArgumentliste argumente = nullptr);
void HinweisAusResource(int32_t id, tArgumentliste argumente = nullptr);
int32_t Fehlermeldung(const char* format, tArgumentliste argumente = nullptr);
int32_t FehlermeldungFmt(int32_t id, const tFmtArg* argumente, int32_t anzahl);
int32_t Warnung(const char* format, tArgumentliste argumente = nullptr);
int32_t WarnungText(const char* text);
bool Frage(const char* format, tArgumentliste argumente = nullptr);   // true without boxes
bool FrageAusResource(int32_t id, tArgumentliste argumente = nullptr);   // false without boxes
bool FrageAusResourceOderVorgabe(int32_t id, tArgumentliste argumente, bool vorgabe);

void InterneMeldung(const char* format, tArgumentliste argumente, uint16_t stufe);
void InterneMeldungFmt(const char* format, const tFmtArg* argumente, int32_t anzahl, uint16_t stufe);
void InterneMeldungImmer(const char* format, const tFmtArg* argumente, int32_t anzahl);

void SpeichermangelMelden(bool fatal);   // 1522; fatal: 1523, then exit code 123
bool VersionPruefen(int32_t gespeichert, int32_t unterstuetzt);

// Where boxes are shown and how the program is ended; replaced only by tests, which must never
// wait on a real box. Each setter answers the previous function.
using tBoxAnzeige = int32_t (*)(void* fenster, const char* text, const char* titel, int32_t stil);
using tProgrammEnde = void (*)(uint32_t code);
tBoxAnzeige BoxAnzeigeSetzen(tBoxAnzeige anzeige);
tProgrammEnde ProgrammEndeSetzen(tProgrammEnde ende);
