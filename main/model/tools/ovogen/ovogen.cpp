// Writes the program's internal template files. Without an argument they go to the folder
// "Elemente" beside this program, which is the program's own object folder.
#include <windows.h>

#include <cstdio>
#include <string>

#include "Vorlagenformen.h"

int main(int argc, char** argv) {
  std::string ordner;
  if (argc > 1) {
    ordner = argv[1];
  } else {
    char pfad[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    ordner = std::string(pfad, n < MAX_PATH ? n : 0);
    ordner = ordner.substr(0, ordner.find_last_of('\\') + 1) + "Elemente";
  }
  CreateDirectoryA(ordner.c_str(), nullptr);
  if (!InterneVorlagenSchreiben(ordner.c_str())) {
    std::fprintf(stderr, "ovogen: could not write the internal templates into %s\n", ordner.c_str());
    return 1;
  }
  return 0;
}
