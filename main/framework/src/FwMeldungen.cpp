// The framework's report channel: boxes, their suppression and the log that tests read.
#include "FwMeldungen.h"

#include <cstdio>
#include <cstdlib>

namespace {

int g_suppressed = 0;
int g_answer = IDCANCEL;
std::vector<std::string> g_log;

const char* LogFileName() {
  const char* name = std::getenv("ORVAN_MELDUNGEN_PROTOKOLL");
  return (name && *name) ? name : nullptr;
}

void Append(const char* kind, const char* text) {
  std::string line = std::string(kind) + ": " + (text ? text : "");
  g_log.push_back(line);
  const char* file = LogFileName();
  if (file && std::string(file) != "1") {
    if (FILE* f = std::fopen(file, "a")) {
      std::fprintf(f, "%s\n", line.c_str());
      std::fclose(f);
    }
  }
}

}  // namespace

void FwMeldungenUnterdruecken() { ++g_suppressed; }
void FwMeldungenZulassen() {
  if (g_suppressed > 0) --g_suppressed;
}
bool FwMeldungenErlaubt() { return g_suppressed == 0 && !LogFileName(); }
void FwMeldungsAntwortSetzen(int answer) { g_answer = answer; }
int FwMeldungsAntwortVorgabe() { return g_answer; }

int FwMeldung(const char* text, const char* caption, UINT style) {
  if (!FwMeldungenErlaubt()) {
    Append("Meldung", text);
    return g_answer;
  }
  return MessageBoxA(GetActiveWindow(), text ? text : "", caption ? caption : "", style);
}

void FwInterneMeldung(const char* text) {
  if (!FwMeldungenErlaubt()) {
    Append("Intern", text);
    return;
  }
  MessageBoxA(GetActiveWindow(), text ? text : "", "Fehler", MB_OK | MB_ICONHAND);
}

void FwProtokoll(const char* text) {
  Append("Protokoll", text);
  OutputDebugStringA(text ? text : "");
}

const std::vector<std::string>& FwMeldungsprotokoll() { return g_log; }
void FwMeldungsprotokollLeeren() { g_log.clear(); }
