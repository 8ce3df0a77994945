// Program start-up: command-line options, the instance check and the main body.
#include "Programmstart.h"

#include "FwMeldungen.h"
#include "OwlApp.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

bool ProgrammStartbereit = false;
bool KeineAndereInstanz = true;

namespace {

std::vector<std::string> g_parameter;
bool g_parameterRead = false;
Startoptionen g_optionen;
HANDLE g_instanceMutex = nullptr;

// The instance marker; its name is the main window's class id, which no other program uses.
std::string g_instanceMutex_name = "OrvanPlus {A94E5242-83B4-11d2-B3B1-0060972FB964}";

bool EqualNoCase(const char* a, int na, const char* b, int nb) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, na, b, nb) == CSTR_EQUAL;
}

}  // namespace

void ProgrammParameterSetzen(const std::vector<std::string>& parameter) {
  g_parameter.clear();
  for (const std::string& p : parameter) g_parameter.push_back(p.substr(0, 255));
  g_parameterRead = true;
}

const std::vector<std::string>& ProgrammParameter() {
  if (!g_parameterRead) {
    std::vector<std::string> p;
    for (int i = 1; i < __argc; ++i) p.push_back(__argv[i]);
    ProgrammParameterSetzen(p);
  }
  return g_parameter;
}

bool OptionVorhanden(const char* option) {
  if (!option) return false;
  int n = static_cast<int>(strlen(option));
  for (const std::string& p : ProgrammParameter())
    if (EqualNoCase(p.c_str(), static_cast<int>(p.size()), option, n)) return true;
  return false;
}

bool OptionMitWert(const char* option, char* wert, int groesse) {
  if (!option) return false;
  int n = static_cast<int>(strlen(option));
  for (const std::string& p : ProgrammParameter()) {
    if (static_cast<int>(p.size()) < n || !EqualNoCase(p.c_str(), n, option, n)) continue;
    size_t colon = p.find(':', n);
    std::string value = colon == std::string::npos ? std::string() : p.substr(colon + 1);
    if (wert && groesse > 0) {
      size_t len = value.size() < static_cast<size_t>(groesse) ? value.size() : static_cast<size_t>(groesse - 1);
      memcpy(wert, value.data(), len);
      wert[len] = 0;
    }
    return true;
  }
  return false;
}

Startoptionen StartoptionenLesen() {
  Startoptionen o;
  char buf[256];
  o.Embedding = OptionVorhanden("-EMBEDDING");
  if ((o.Server = OptionMitWert("-Server", buf, sizeof buf))) o.ServerWert = buf;
  if ((o.Client = OptionMitWert("-Client", buf, sizeof buf))) o.ClientWert = buf;
  if ((o.AppIDGegeben = OptionMitWert("-AppID", buf, sizeof buf))) o.AppID = buf;
  o.Tray = OptionVorhanden("-Tray");
  o.NetExpert = OptionVorhanden("-NetExpert");
  o.NoCtl3D = OptionVorhanden("-NOCTL3D");
  o.NoChunkChkSum = OptionVorhanden("-NoChunkChkSum");
  o.NoGUIDS = OptionVorhanden("-NoGUIDS");
  o.Absolut = OptionVorhanden("-ABSOLUT");
  o.MiniDIB = OptionVorhanden("-MINIDIB");
  o.PreviewMiniDIB = OptionVorhanden("-PreviewMiniDIB");
  o.VRML = OptionVorhanden("-VRML");
  o.DDDXF = OptionVorhanden("-DDDXF");
  o.DreiDS = OptionVorhanden("-3DS");
  for (const std::string& p : ProgrammParameter())
    if (!p.empty() && p[0] != '-' && p[0] != '/') {
      o.Projektdatei = p;
      break;
    }
  g_optionen = o;
  return o;
}

const Startoptionen& StartoptionenDesProgramms() { return g_optionen; }

bool AndereInstanzLaeuft() {
  if (!g_instanceMutex) g_instanceMutex = CreateMutexA(nullptr, FALSE, g_instanceMutex_name.c_str());
  return g_instanceMutex && GetLastError() == ERROR_ALREADY_EXISTS;
}

void InstanzmarkeBenennen(const char* name) {
  InstanzmarkeFreigeben();
  g_instanceMutex_name = name;
}

void InstanzmarkeFreigeben() {
  if (g_instanceMutex) CloseHandle(g_instanceMutex);
  g_instanceMutex = nullptr;
}

int ProgrammHauptteil(const std::function<TApplication*()>& erzeugen) {
  int code = 0;
  if (AndereInstanzLaeuft()) {
    const char* caption = ResText(4698);
    std::string title = caption ? caption : "Orvan mehrmals gestartet";
    const char* text = ResText(4699);
    std::string question = text ? text : "";
    // Only Yes starts a further instance; a suppressed box answers its preset.
    if (FwMeldung(question.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES) KeineAndereInstanz = false;
    else ProgrammStartbereit = false;
  }
  if (ProgrammStartbereit) {
    try {
      TApplication* app = erzeugen();
      if (app) {
        if (app->MainWindow) app->Run();
        code = app->StatusCode < 0 ? 1 : 0;
        delete app;
      }
    } catch (...) {
      const char* text = ResText(16698);
      FwMeldung(text ? text : "Orvan wird aufgrund eines Systemfehlers beendet!", nullptr, MB_OK | MB_ICONHAND);
      code = 1;
    }
  }
  InstanzmarkeFreigeben();
  return code;
}
