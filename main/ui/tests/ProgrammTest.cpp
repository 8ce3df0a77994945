// OrvanPlus.exe as a whole: started headless, closed with WM_CLOSE, a second start refused.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "AnwendungSchliessen.h"
#include "Hauptfenster.h"
#include "Meldungsprotokoll.h"
#include "Projekt.h"
#include "TestEinstellungen.h"

namespace {

const char kClass[] = "KVPHauptfenster {A94E5242-83B4-11d2-B3B1-0060972FB964}";

std::string BinFolder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path, n);
  return s.substr(0, s.find_last_of("\\/") + 1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The program folder's settings file as it was before a test that lets the program write it;
// put back however the test ends, so a failed run does not leave the folder without one.
struct KeptSettings {
  std::string path = BinFolder() + "Orvan.ini";
  bool existed = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  std::string bytes = ReadFile(path);
  ~KeptSettings() {
    DeleteFileA(path.c_str());
    if (existed) std::ofstream(path, std::ios::binary) << bytes;
  }
};

struct Program {
  PROCESS_INFORMATION pi{};
  bool Start(const std::string& args, const std::string& log) {
    std::string cmd = "\"" + BinFolder() + "OrvanPlus.exe\" " + args;
    SetEnvironmentVariableA("ORVAN_MELDUNGEN_PROTOKOLL", log.c_str());
    STARTUPINFOA si{};
    si.cb = sizeof si;
    BOOL ok = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, BinFolder().c_str(), &si, &pi);
    SetEnvironmentVariableA("ORVAN_MELDUNGEN_PROTOKOLL", nullptr);
    return ok;
  }
  DWORD Wait(DWORD ms) {
    if (WaitForSingleObject(pi.hProcess, ms) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return code;
  }
  ~Program() {
    if (pi.hProcess) {
      if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
      CloseHandle(pi.hProcess);
      CloseHandle(pi.hThread);
    }
  }
};

HWND WaitForMainWindow(DWORD pid) {
  for (int i = 0; i < 300; ++i) {
    HWND w = FindWindowA(kClass, nullptr);
    DWORD owner = 0;
    if (w) GetWindowThreadProcessId(w, &owner);
    if (w && owner == pid && IsWindowVisible(w)) return w;
    Sleep(50);
  }
  return nullptr;
}

TEST(Programm, StartsAndClosesCleanlyWritingThePlacement) {
  KeptSettings kept;
  const std::string& ini = kept.path;
  DeleteFileA(ini.c_str());
  std::string log = BinFolder() + "programm_test.log";
  DeleteFileA(log.c_str());

  Program first;
  ASSERT_TRUE(first.Start("-Tray -AppID:{X} projekt.ovpu", log));
  HWND w = WaitForMainWindow(first.pi.dwProcessId);
  ASSERT_NE(w, nullptr);
  EXPECT_NE(GetMenu(w), nullptr);

  // A second start asks whether to run again; the logged box answers no and it ends.
  Program second;
  ASSERT_TRUE(second.Start("", log));
  EXPECT_EQ(second.Wait(20000), 0u);
  EXPECT_NE(ReadFile(log).find("bereits eine Instanz"), std::string::npos);

  PostMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.Wait(20000), 0u);
  std::string written = ReadFile(ini);
  EXPECT_NE(written.find("[Projektfenster]"), std::string::npos);
  EXPECT_NE(written.find("FensterSHOW="), std::string::npos);
  EXPECT_NE(written.find("Breite="), std::string::npos);
  DeleteFileA(log.c_str());
}

TEST(Programm, EmbeddingStartsHidden) {
  KeptSettings kept;
  std::string log = BinFolder() + "programm_test2.log";
  Program p;
  ASSERT_TRUE(p.Start("-embedding", log));
  HWND w = nullptr;
  for (int i = 0; i < 300 && !w; ++i) {
    HWND found = FindWindowA(kClass, nullptr);
    DWORD owner = 0;
    if (found) GetWindowThreadProcessId(found, &owner);
    if (found && owner == p.pi.dwProcessId) w = found;
    else Sleep(50);
  }
  ASSERT_NE(w, nullptr);
  Sleep(300);
  EXPECT_FALSE(IsWindowVisible(w));
  PostMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(p.Wait(20000), 0u);
  DeleteFileA(log.c_str());
}

// A second start with a project file hands it to the running program, which opens it.
TEST(Programm, SecondStartHandsItsProjectToTheRunningProgram) {
  const std::string ini = TempDatei("orvanplus_zweitstart.ini");
  const std::string haus = TempDatei("orvanplus_zweitstart.ovpu");
  {
    MeldungenUnterdruecken();
    FrischeEinstellungen(ini);
    auto* app = new tKVPApplication();
    auto* main = dynamic_cast<tKVPBasisFenster*>(app->MainWindow);
    ASSERT_NE(main, nullptr);
    SendMessageA(main->WindowHandle, WM_COMMAND, MAKEWPARAM(801, 1), 0);
    ASSERT_TRUE(main->__ProjektSpeichernUnter(haus.c_str()));
    AnwendungSchliessen(app);
    EinstellungenBeenden(ini);
    MeldungenZulassen();
  }
  KeptSettings kept;
  const std::string log = BinFolder() + "programm_test3.log";
  DeleteFileA(log.c_str());
  Program first;
  ASSERT_TRUE(first.Start("", log));
  HWND w = WaitForMainWindow(first.pi.dwProcessId);
  ASSERT_NE(w, nullptr);
  Program second;
  ASSERT_TRUE(second.Start("\"" + haus + "\"", log));
  EXPECT_EQ(second.Wait(20000), 0u);
  EXPECT_EQ(ReadFile(log).find("bereits eine Instanz"), std::string::npos) << "handed over without asking";
  std::string titel;
  for (int i = 0; i < 200 && titel.find(" - orvanplus_zweitstart") == std::string::npos; ++i) {
    char t[256] = "";
    GetWindowTextA(w, t, sizeof t);
    titel = t;
    Sleep(50);
  }
  EXPECT_NE(titel.find(" - orvanplus_zweitstart"), std::string::npos) << titel;
  PostMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.Wait(20000), 0u);
  DeleteFileA(haus.c_str());
  DeleteFileA(TempDatei("orvanplus_zweitstart.bak").c_str());
  DeleteFileA(log.c_str());
}

}  // namespace
