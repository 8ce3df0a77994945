// Exporter runs, the outside render program, the web hand-over file and object links.
#include "Ansichtsexporte.h"

#include <windows.h>
#include <shellapi.h>

#include <cctype>
#include <cstring>
#include <map>

#include "Meldungen.h"

namespace ansichtsexporte_intern {

std::map<tExportArt, tExporterHersteller>& Hersteller() {
  static std::map<tExportArt, tExporterHersteller> h;
  return h;
}

bool BeginntMit(const char* text, const char* praefix) {
  for (; *praefix; ++text, ++praefix)
    if (std::tolower(static_cast<unsigned char>(*text)) != *praefix) return false;
  return true;
}

}  // namespace ansichtsexporte_intern

void ExporterRegistrieren(tExportArt art, tExporterHersteller hersteller) {
  ansichtsexporte_intern::Hersteller()[art] = std::move(hersteller);
}

bool ExporterLaufen(tExportArt art, tMBManager* m, int32_t nummer, const void* optionen, const tExportZiel* ziel,
                    bool ueberZV3) {
  auto it = ansichtsexporte_intern::Hersteller().find(art);
  if (it == ansichtsexporte_intern::Hersteller().end() || !it->second) return false;
  tProjektExporter* e = nullptr;
  try {
    e = it->second(m, nummer, optionen, ziel);
  } catch (...) {
    e = nullptr;
  }
  if (!e) return false;
  bool ok = false;
  try {
    if (ueberZV3) e->UeberZV3Exportieren();
    ok = e->Speichern();
  } catch (...) {
    ok = false;
  }
  try {
    delete e;
  } catch (...) {
  }
  return ok;
}

std::string LxtRProgramm(const std::string& ordner) {
  std::string p = ordner;
  if (!p.empty() && p.back() != '\\' && p.back() != '/') p += '\\';
  return p + "LXTRenderer.exe";
}

std::string LxtRBefehlszeile(const std::string& programm, const std::string& datei) {
  return "\"" + programm + "\" /t \"" + datei + "\"";
}

bool LxtRStarten(const std::string& ordner, const std::string& datei) {
  const std::string programm = LxtRProgramm(ordner);
  // A quote in either path would end the quoting and let the rest become further arguments.
  if (datei.empty() || datei.find('"') != std::string::npos || programm.find('"') != std::string::npos) {
    InterneMeldung("Renderprogramm nicht gestartet: ungültige Übergabedatei", nullptr, 1);
    return false;
  }
  std::string zeile = LxtRBefehlszeile(programm, datei);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(programm.c_str(), zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    const auto a = Argumente(programm.c_str(), static_cast<int32_t>(GetLastError()));
    InterneMeldung("Renderprogramm %s konnte nicht gestartet werden (Fehler %li)", a, 1);
    OutputDebugStringA(("LXTRenderer start failed: " + programm + "\n").c_str());
    return false;
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

std::string WebUebergabedatei(const std::string& programmordner) {
  std::string p = programmordner;
  if (!p.empty() && p.back() != '\\') p += '\\';
  return p + "Standard\\OrvanWebViewer\\~WebGLTempFile_" + std::to_string(GetCurrentProcessId()) + ".zv3";
}

bool IstWebadresse(const char* link) {
  if (!link) return false;
  while (*link == ' ') ++link;
  const char* rest = nullptr;
  if (ansichtsexporte_intern::BeginntMit(link, "https://")) rest = link + 8;
  else if (ansichtsexporte_intern::BeginntMit(link, "http://")) rest = link + 7;
  if (!rest || !*rest) return false;
  for (const char* c = rest; *c; ++c)
    if (static_cast<unsigned char>(*c) < 0x21 || *c == '"') return false;
  return true;
}

bool LinkOeffnen(const char* link) {
  if (!IstWebadresse(link)) return false;
  const HINSTANCE r = ShellExecuteA(nullptr, "open", link, nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(r) > 32;
}
