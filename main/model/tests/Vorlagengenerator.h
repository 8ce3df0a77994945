#pragma once
// Tests of the 3D objects need the internal template files the object manager loads: they run
// the build's template generator, which lies beside the test program, into a folder of their own.
#include <windows.h>

#include <string>

// The folder in the temp folder with this name.
inline std::string TempOrdner(const char* name) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  return std::string(temp) + name;
}

// Runs the template generator into the folder (made if missing), and with a second folder the
// standard door catalogue into that one; true when it wrote its files.
inline bool VorlagenErzeugen(const std::string& ordner, const std::string& tueren = "") {
  char pfad[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
  const std::string programm(pfad, n);
  CreateDirectoryA(ordner.c_str(), nullptr);
  std::string befehl = "\"" + programm.substr(0, programm.find_last_of('\\')) + "\\ovogen.exe\" \"" + ordner + "\"";
  if (!tueren.empty()) befehl += " \"" + tueren + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  WaitForSingleObject(pi.hProcess, 60000);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return code == 0;
}
