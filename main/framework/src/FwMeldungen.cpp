// The framework's reports on top of the message unit.
#include "FwMeldungen.h"

#include <cstdlib>
#include <cstring>

int FwMeldung(const char* text, const char* caption, UINT style) {
  if (!MeldungenErlaubt()) return MeldungUmleiten(text, nullptr, ID_Abbrechen);
  return Meldungsbox(nullptr, text, caption ? caption : "", static_cast<int32_t>(style));
}

void FwInterneMeldung(const char* text) {
  // At the diagnostic threshold: shown unless suppressed, never ending the program.
  InterneMeldung(text, nullptr, Diagnoseschwelle);
}

void FwProtokoll(const char* text) {
  MeldungUmleiten(text, nullptr, 0);
  OutputDebugStringA(text ? text : "");
}

void MeldungsprotokollAusUmgebung() {
  const char* datei = std::getenv("ORVAN_MELDUNGEN_PROTOKOLL");
  if (!datei || !*datei) return;
  // Lives as long as the program: the redirection may be used up to its last box.
  // "1" asks for the suppression alone, without a file.
  static tMeldungsprotokoll protokoll(std::strcmp(datei, "1") != 0 ? datei : nullptr);
  if (protokoll.Eingeschaltet()) return;
  protokoll.Einschalten();
  MeldungenUnterdruecken();
}
