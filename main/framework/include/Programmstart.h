// Program start-up: command-line options, the instance check and the main body.
#pragma once
#include <functional>
#include <string>
#include <vector>

class TApplication;

// The program's parameters 1..n (the program name excluded), each cut to 255 characters.
// Taken from the process on first use; tests may set their own.
void ProgrammParameterSetzen(const std::vector<std::string>& parameter);
const std::vector<std::string>& ProgrammParameter();

// True when some parameter equals the option, without regard to case.
bool OptionVorhanden(const char* option);
// True when some parameter begins with the option; the value is the text after the first
// colon behind the option (empty without one), copied with at most `groesse` characters.
bool OptionMitWert(const char* option, char* wert, int groesse);

// Every option the main program knows, read once at start and recorded here; the subsystems
// that act on them read this record.
struct Startoptionen {
  bool Embedding = false;       // "-EMBEDDING": started as automation server, hidden
  bool Server = false;          // "-Server"
  std::string ServerWert;
  bool Client = false;          // "-Client"
  std::string ClientWert;
  bool AppIDGegeben = false;    // "-AppID"
  std::string AppID;
  bool Tray = false;            // "-Tray"
  bool NetExpert = false;       // "-NetExpert"
  bool NoCtl3D = false;         // "-NOCTL3D"
  bool NoChunkChkSum = false;   // "-NoChunkChkSum"
  bool NoGUIDS = false;         // "-NoGUIDS"
  bool Absolut = false;         // "-ABSOLUT"
  bool MiniDIB = false;         // "-MINIDIB"
  bool PreviewMiniDIB = false;  // "-PreviewMiniDIB"
  bool VRML = false;            // "-VRML"
  bool DDDXF = false;           // "-DDDXF"
  bool DreiDS = false;          // "-3DS"
  std::string Projektdatei;     // the first parameter that is not an option
};
Startoptionen StartoptionenLesen();
const Startoptionen& StartoptionenDesProgramms();

// Program-wide start flags.
extern bool ProgrammStartbereit;
extern bool KeineAndereInstanz;

// Whether another process of this program runs (a named mutex that every instance holds).
bool AndereInstanzLaeuft();
void InstanzmarkeFreigeben();
// Tests that run beside a real instance use a marker of their own.
void InstanzmarkeBenennen(const char* name);

// The main body: the instance check with its question, then the application made by
// `erzeugen`, run when it has a main window, and freed. Answers the exit code.
int ProgrammHauptteil(const std::function<TApplication*()>& erzeugen);
