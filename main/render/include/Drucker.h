// The program's one current printer: its names and device mode, queried on a worker thread with
// a time-out (drivers of network printers may block), the paper that belongs to the project's plan
// format, printer contexts, paper and margin sizes, the print set-up and the PDF export printer.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Plan format kinds: 0/1 A4 portrait/landscape, 2/3 A3, 4/5 A2, 6/7 A1, 8/9 A0, 10 taken over from
// a printer paper without a standard code, 11 user-defined in the project.
struct tBlattformat {
  int32_t Art = 0;
  double Breite = 0.21, Hoehe = 0.297;  // metres
};
constexpr int32_t kPapierBenutzer = 256;  // DMPAPER_USER

// Printer state.
bool DruckerInstalliert();   // WIN.INI "devices" lists a printer
bool DruckerVorhanden();     // the current printer is the default one or still listed
bool DruckerPruefen();       // printer available; refreshes the current printer when needed
HDC DruckerDCErzeugen();     // nil without a printer
// The printable size in metres; A4 portrait and false without a printer.
bool PapierformatHolen(double& breite, double& hoehe);
// The unprintable margins in centimetres; zeros and false without a printer.
bool DruckRaenderHolen(double& links, double& rechts, double& oben, double& unten);
int32_t DruckExemplareSetzen(int32_t exemplare);
bool DruckQuerformat();

// Queries: the default printer, or the named one. They wait for a pending query first; a default
// query runs on a thread that every reader waits for at most 10 s. A query that ends after that
// wait changes nothing: its result is dropped.
bool DruckerAbfrageStarten(bool standard, const char* treiber, const char* geraet, const char* port);
bool DruckerAbfrageMitFormatStarten(bool standard, bool quer, const char* treiber, const char* geraet,
                                    const char* port);
void DruckerAbfrageAbwarten(bool warten);
bool DruckerNamenHolen(bool& standard, std::string& treiber, std::string& geraet, std::string& port);
// The wait of readers for a pending query; tests shorten it.
void DruckerWartezeitSetzen(DWORD ms);

// The size of the print dialog block the common dialogs are given: this platform's PRINTDLG.
DWORD DruckdialogGroesse();

// Plan format and paper.
tBlattformat& Blattformat();
int32_t& Papiertyp();  // the kind whose paper the printer should use; 11 before any choice
// The sheet name of a kind ("A4" .. "A0"); empty for 10 and 11.
const char* Blattname(int32_t art);
// The first paper whose name contains the sheet name of the paper type; false when the counts of
// codes and names differ or nothing matches.
bool PapierNummerSuchen(const std::vector<WORD>& codes, const std::vector<std::string>& namen, int32_t papiertyp,
                        WORD& code);
// The plan format taken over from a device mode's paper and orientation.
void BlattformatAusPapier(const DEVMODEA& dm);
// The device mode set for the plan format (orientation, paper code or user size).
void DevModeFuerBlattformat(DEVMODEA& dm, const tBlattformat& format);

// The program's print set-up; false (and a message) without a printer.
bool DruckerEinrichten(bool nurEinrichten);
// The PDF export printer "Orvan PDF-Export"; false when it cannot be opened.
bool PDFDruckerEinrichten(bool nurEinrichten);
void WinIniGeaendert(const char* abschnitt);
// Frees the printer state (program end); a pending query is left to end on its own.
void DruckerBeenden();
