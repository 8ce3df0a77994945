// Writes the program's internal template files and its standard door catalogue. Without
// arguments they go to the folders "Elemente" and "Standard\Tueren" beside this program, which
// are the program's own object folder and its standard door folder; with arguments the templates
// go to the first folder and the door catalogue, when a second is given, to the second.
#include <windows.h>

#include <cstdio>
#include <string>

#include "Vorlagenformen.h"

int main(int argc, char** argv) {
  std::string vorlagen, tueren;
  if (argc > 1) {
    vorlagen = argv[1];
    if (argc > 2) tueren = argv[2];
  } else {
    char pfad[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    const std::string ordner = std::string(pfad, n < MAX_PATH ? n : 0);
    const std::string programm = ordner.substr(0, ordner.find_last_of('\\') + 1);
    vorlagen = programm + "Elemente";
    CreateDirectoryA((programm + "Standard").c_str(), nullptr);
    tueren = programm + "Standard\\Tueren";
  }
  CreateDirectoryA(vorlagen.c_str(), nullptr);
  if (!InterneVorlagenSchreiben(vorlagen.c_str())) {
    std::fprintf(stderr, "ovogen: could not write the internal templates into %s\n", vorlagen.c_str());
    return 1;
  }
  if (!tueren.empty()) {
    CreateDirectoryA(tueren.c_str(), nullptr);
    if (!StandardTuerenSchreiben(tueren.c_str())) {
      std::fprintf(stderr, "ovogen: could not write the standard door catalogue into %s\n", tueren.c_str());
      return 1;
    }
  }
  return 0;
}
