// Shared pieces of the render helpers' tests: a settings file of their own.
#pragma once
#include <windows.h>

#include <string>

#include "Einstellungen.h"

// Points the settings store at a fresh file for the test's life.
class tTestEinstellungen {
 public:
  explicit tTestEinstellungen(const char* name) {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    datei_ = std::string(dir) + name;
    DeleteFileA(datei_.c_str());
    EinstellungsdateiSetzen(datei_.c_str());
  }
  ~tTestEinstellungen() {
    DeleteFileA(datei_.c_str());
    EinstellungsdateiSetzen(nullptr);
  }
  tTestEinstellungen(const tTestEinstellungen&) = delete;
  tTestEinstellungen& operator=(const tTestEinstellungen&) = delete;

  void Setzen(const char* abschnitt, const char* key, const char* wert) const {
    WritePrivateProfileStringA(abschnitt, key, wert, datei_.c_str());
  }
  std::string Lesen(const char* abschnitt, const char* key) const {
    char buf[512];
    GetPrivateProfileStringA(abschnitt, key, "<fehlt>", buf, sizeof buf, datei_.c_str());
    return buf;
  }

 private:
  std::string datei_;
};
