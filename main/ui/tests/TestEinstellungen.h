#pragma once
// Program tests run on a settings file of their own in the temp folder, so that no test sees
// what another one wrote, and leave no file behind.

#include <windows.h>

#include <string>

#include "Einstellungen.h"
#include "Programmstart.h"

// The file of this name in the temp folder.
inline std::string TempDatei(const char* name) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + name;
}

// Makes the file the program's settings and reads the start options of an empty command line
// from it; what a test wrote into the file beforehand is kept.
inline void EinstellungenBeginnen(const std::string& ini) {
  EinstellungsdateiSetzen(ini.c_str());
  ProgrammParameterSetzen({});
  StartoptionenLesen();
}

// The same on an empty settings file.
inline void FrischeEinstellungen(const std::string& ini) {
  DeleteFileA(ini.c_str());
  EinstellungenBeginnen(ini);
}

// Removes the file and leaves the program without settings file.
inline void EinstellungenBeenden(const std::string& ini) {
  DeleteFileA(ini.c_str());
  EinstellungsdateiSetzen(nullptr);
}
