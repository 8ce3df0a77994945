// Procedures around the open project that need no window: its file name and display name, the
// questions before files are overwritten or opened, the save options, and the automatic recovery
// copy and dated backups that the main window's timer drives.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// ---- file name and display name ------------------------------------------------------------------
// The open project's file; empty for a new project, one from memory, a template or the recovery
// file.
std::string& AktuellerProjektDateiname();
// The name shown for a project file: the name part without folder and extension, without a
// "_bundler" ending, cut to 80 characters with "...", in angle brackets on request. Without a
// file: "<automatische Sicherung>" for the recovery file, else "<Neues Projekt>".
std::string AnzeigenameBilden(const std::string& datei, bool wiederherstellung, bool klammern);

// ---- status word ----------------------------------------------------------------------------------
// Bits the procedures that open, save or close set in their caller's status word; the main
// window refreshes its bars, menus and title from them.
constexpr uint16_t kStatusNeu = 0x21;             // a new project was created
constexpr uint16_t kStatusGeoeffnet = 0x22;       // a project was opened
constexpr uint16_t kStatusGesichert = 0x04;       // saved under its name
constexpr uint16_t kStatusGesichertUnter = 0x28;  // saved under a new name
constexpr uint16_t kStatusGeschlossen = 0x10;     // the project was closed
inline void StatusSetzen(uint16_t* status, uint16_t bits) {
    if (status) *status |= bits;
}

// ---- questions ------------------------------------------------------------------------------------
// Asks in a box of the given style; while boxes are suppressed the message redirection answers,
// and without one the answer is vorgabe.
int32_t ProjektFrage(const char* text, const char* titel, int32_t stil, int32_t vorgabe);
bool DateiSchreibgeschuetzt(const char* datei);
// Asks "Diese Projektdatei ist als schreibgeschützt gekennzeichnet! ..."; on Yes the read-only
// attribute is cleared and true answered.
bool SchreibschutzAufheben(const char* datei);
// ".OVP" and ".OVPU" (any case) are opened without asking.
bool ProjektendungGueltig(const std::string& datei);
// Asks whether a file with another ending is opened anyway: IDYES, IDNO (choose again) or IDCANCEL.
int32_t EndungFragen();
// A name ending in ".ovp" becomes the same name ending in ".ovpu"; others stay.
std::string NeueProjektendung(const std::string& datei);

// ---- save options ("Speicheroptionen") --------------------------------------------------------------
struct tSpeicheroptionen {
    int32_t BeimBeendenSpeichern = 1;   // 0 save, 1 ask, 2 discard
    bool AutomatischSpeichern = true;
    int16_t AlleNMinuten = 1;           // 1..60
    bool Sicherungskopie = true;
    bool ZusatzSIK = true;
    int32_t ZusatzSIKalleNMinuten = 3;
    int32_t MaxSicherungen = 3;
    bool OvpKopieAnlegen = true;
    bool OriginalprojektSichern = true;
};
tSpeicheroptionen& Speicheroptionen();
// Reads the group from the settings store (clamped on reading; a missing key keeps the held
// value) and sets the close mode.
void SpeicheroptionenLesen();
void SpeicheroptionenSchreiben();

// ---- recovery copy and additional backups --------------------------------------------------------
// The recovery file: the program folder's "OrvanBAK.ovpu" when that folder takes files, else the
// same name in the user's own program data folder.
std::string WiederherstellungsdateiBestimmen(const std::string& programmordner);
std::string& Wiederherstellungsdatei();
// The recovery files start-up looks for, in both places, those that exist.
std::vector<std::string> VorhandeneWiederherstellungsdateien(const std::string& programmordner);
// The user's own folder for the recovery file (made when missing).
std::string BenutzerWiederherstellungsordner();

// Writes the open project into the recovery file; the project's own name and changes stay.
bool WiederherstellungsdateiSchreiben();
// The backup name: folder + name + "_" + yyyymmdd + "_" + hhmmss + ".ovpu", numbered on when
// taken.
std::string SicherungsnameBilden(const std::string& ordner, const std::string& name, const SYSTEMTIME& zeit);
// One dated backup into the "Backup" folder beside the project file, after the oldest backups
// beyond "Max. Anzahl Sicherungen" - 1 were deleted. False when none was made.
bool ZusatzsicherungAnlegen();

// What the automatic checks ask of the rest of the program; tests replace the clock.
struct tAutomatikHaken {
    // The main window allows a save now (it answers message 1542 with non-zero).
    bool (*SpeichernErlaubt)() = nullptr;
    // A project without file asks for one before its first backup ("Jetzt speichern?").
    bool (*SpeichernFuerSicherung)() = nullptr;
    uint32_t (*Uhr)() = nullptr;               // milliseconds; GetTickCount when nil
    void (*Ortszeit)(SYSTEMTIME&) = nullptr;   // GetLocalTime when nil
};
tAutomatikHaken& AutomatikHaken();
// Tick counts of the last recovery copy and backup; set to now by new and opened projects.
uint32_t& LetzteAutoSicherung();
uint32_t& LetzteZusatzsicherung();
void AutomatikUhrenStellen();
// The timer's two checks. Forced, the interval is not waited for (every save makes a recovery
// copy). An error ends only the attempt it happened in.
void AutomatischSpeichernPruefen(bool erzwingen);
void ZusatzsicherungPruefen(bool erzwingen);
