// Exports of what a view shows and the outside programs they hand over to: the exporters that
// the export side registers, the project info record they ask for, the outside render program
// and the web viewer's hand-over file, and the links of objects opened with Ctrl+click.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Vektoren.h"

class tMBManager;

// The project info record the exporters read: lowest height, the project's name and six option
// words. The name is a text of its own, never an address in stored data.
struct tProjektObjInfo {
  float MinZ = 0;
  std::string Projektname;
  int32_t Optionen[6] = {0, 1, 1, 0, 1, 0};
};

// The export target the callers pass on untouched: a file and three option words.
struct tExportZiel {
  std::string Datei;
  int32_t Option[3] = {};
};

// One run of an exporter: made for a manager, saved once, freed.
class tProjektExporter {
 public:
  virtual ~tProjektExporter() = default;
  virtual bool Speichern() = 0;
  // Makes Speichern go through a 3D object file exporter of its own (HTML and program exports).
  virtual void UeberZV3Exportieren() {}
};

// The exporter kinds; the export side registers a maker for each it has.
enum class tExportArt { OVO, ZV3, FuerLxtR, ZV3HTML, EXE, VRML, ART, DDDXF, TGF };
using tExporterHersteller =
    std::function<tProjektExporter*(tMBManager* manager, int32_t nummer, const void* optionen, const tExportZiel* ziel)>;
void ExporterRegistrieren(tExportArt art, tExporterHersteller hersteller);
// Creates, runs and frees one exporter; an exception of its constructor counts as no exporter.
// False without a registered maker.
bool ExporterLaufen(tExportArt art, tMBManager* manager, int32_t nummer, const void* optionen, const tExportZiel* ziel,
                    bool ueberZV3 = false);

// The outside render program: started by its path with "/t" and the quoted hand-over file; the
// command line is never composed from a registry value. A file name that cannot be quoted is
// refused. A failed start is logged; the answer says whether the program started.
std::string LxtRProgramm(const std::string& ordner);
std::string LxtRBefehlszeile(const std::string& programm, const std::string& datei);
bool LxtRStarten(const std::string& ordner, const std::string& datei);

// The web viewer's hand-over file in the program folder, named per process so that running
// instances do not overwrite each other's files.
std::string WebUebergabedatei(const std::string& programmordner);

// A link of an object opens only as a web address (http or https), never as a program or file.
bool IstWebadresse(const char* link);
bool LinkOeffnen(const char* link);
