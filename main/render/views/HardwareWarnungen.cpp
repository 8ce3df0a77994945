// The two one-time warnings of the 3D hardware display, the crash guard around the first use of
// the hardware, and the hardware settings in the settings store.
#include <string>

#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "Hardware3D.h"
#include "Hardware3DIntern.h"

namespace {
std::string g_schluessel = "Software\\zt Zaruziza VU\\DirectX";
constexpr DWORD kBitDirectXFehlt = 1;
constexpr DWORD kBitHardwareBenutzt = 2;
bool g_gefragt1 = false, g_gefragt2 = false;
bool g_sicherung = false;

// The texts of each warning in up to nine pieces; the first empty piece ends the text.
const char* const kDirectXFehlt[9] = {
    "Ihr Rechner verfügt nicht über eine zu DirectX 9 kompatible Grafikkarte oder DirectX 9 ist "
    "auf Ihrem Rechner nicht korrekt installiert. Orvan wird die 3D-Darstellung ausschließlich "
    "per Software vornehmen.\nFalls Ihr Rechner über die nötige Grafikkarte verfügt, installieren "
    "Sie DirectX ggf. unter Verwendung spezieller Treiber für Ihre Grafikkarte und Ihr "
    "Betriebsystem neu. Wenn alles korrekt installiert und funktionstüchtig ist, erscheint im Menü ",
    "\"Optionen/Programm\"",
    " der Menüpunkt ",
    "\"Hardwarebeschleunigung...\"",
    ", mit dessen Hilfe Sie das Verwenden der 3D-Hardware selbst anschalten können.",
    "", "", "", ""};
const char* const kHardwareBenutzt[9] = {
    "Ihr Rechner verfügt über eine Grafikkarte mit 3D-Beschleunigung und DirectX 9 ist "
    "installiert. Orvan wird die 3D-Hardware bei der Darstellung verwenden. Sollte es hierbei "
    "aufgrund von fehlerhaften Treibern zu einem Absturz kommen, wird Orvan beim nächsten Start "
    "die Hardware automatisch nicht mehr verwenden. Installieren Sie ggf. die Grafikkarte und "
    "DirectX 9 neu. Wenn anschließend alles korrekt installiert und funktionstüchtig ist, können "
    "Sie im Reiter ",
    "\"Hardwarebeschleunigung\"",
    " des Dialogs ",
    "\"Durchwandern/3D Hardware\"",
    " das Verwenden der 3D-Hardware selbst einschalten. Diesen Dialog erreichen Sie über den "
    "Menüpunkt ",
    "\"Durchwandern/3D Hardware...\"",
    " im Menü ",
    "\"Optionen\"",
    ". Sollte es dennoch zu Darstellungsfehlern kommen, so ist entweder Ihre Grafikkarte nicht "
    "kompatibel mit DirectX 9 oder es ist nicht der richtige Treiber für das Betriebssystem "
    "installiert"};

std::string Zusammensetzen(const char* const (&teile)[9]) {
  std::string text;
  for (const char* t : teile) {
    if (!t || !*t) break;
    text += t;
  }
  return text;
}

// True when the warning is due: its bit was missing and is now set. A registry failure counts
// as warned, so a locked registry never brings the box up on every run.
bool WarnungFaellig(DWORD bit) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, g_schluessel.c_str(), 0, nullptr, 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  DWORD wert = 0, typ = 0, groesse = sizeof wert;
  const LONG gelesen = RegQueryValueExA(key, "Gewarnt", nullptr, &typ,
                                        reinterpret_cast<BYTE*>(&wert), &groesse);
  bool faellig = false;
  if (gelesen == ERROR_FILE_NOT_FOUND) {
    wert = bit;
    faellig = true;
  } else if (gelesen == ERROR_SUCCESS && typ == REG_DWORD && groesse == sizeof wert) {
    faellig = (wert & bit) == 0;
    wert |= bit;
  }
  if (faellig &&
      RegSetValueExA(key, "Gewarnt", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&wert), sizeof wert) !=
          ERROR_SUCCESS)
    faellig = false;
  RegCloseKey(key);
  return faellig;
}

void Zeigen(const char* const (&teile)[9], UINT stil) {
  const std::string text = Zusammensetzen(teile);
  FwMeldung(text.c_str(), Meldungstitel(), stil | MB_OK | MB_TOPMOST);
}

}  // namespace

void HardwareWarnungenVergessen() {
  g_gefragt1 = g_gefragt2 = false;
  g_sicherung = false;
}

void HardwareWarnSchluesselSetzen(const char* schluessel) {
  g_schluessel = schluessel ? schluessel : "Software\\zt Zaruziza VU\\DirectX";
}

void DirectXFehlendWarnen() {
  if (g_gefragt1) return;
  g_gefragt1 = true;
  if (WarnungFaellig(kBitDirectXFehlt)) Zeigen(kDirectXFehlt, MB_ICONERROR);
}

void HardwareBenutztWarnen() {
  if (g_gefragt2) return;
  g_gefragt2 = true;
  if (!WarnungFaellig(kBitHardwareBenutzt)) return;
  Zeigen(kHardwareBenutzt, MB_ICONEXCLAMATION);
  // Until the first picture is shown the stored settings say "not in the window": a crash in
  // the driver then leaves the next run on the software renderer.
  tHardwareEinstellungen gespeichert = HardwareEinstellungen;
  gespeichert.ImFenster = false;
  HardwareEinstellungenSchreiben(gespeichert);
  g_sicherung = true;
}

void HardwareSicherungAufheben() {
  if (!g_sicherung) return;
  tHardwareEinstellungen gespeichert = HardwareEinstellungen;
  gespeichert.ImFenster = true;
  HardwareEinstellungenSchreiben(gespeichert);
  g_sicherung = false;
}

bool HardwareSicherungScharf() { return g_sicherung; }

void HardwareEinstellungenLesen(tHardwareEinstellungen& e) {
  tINIAbschnittWechsel abschnitt("Virtual Reality");
  e.ImFenster = INIBoolLesenPerName("Im Fenster", e.ImFenster);
  e.ExtraMonitor = INIBoolLesenPerName("Extra Monitor", e.ExtraMonitor);
  auto begrenzt = [](const char* key, int32_t wert, int32_t tief, int32_t hoch) {
    const int32_t v = INILongLesenPerName(key, wert);
    return v < tief ? tief : v > hoch ? hoch : v;
  };
  e.Breite = begrenzt("Breite", e.Breite, 240, 8192);
  e.Hoehe = begrenzt("Höhe", e.Hoehe, 160, 8192);
  e.BPS = begrenzt("BPS", e.BPS, 4, 32);
  e.Art = static_cast<uint8_t>(begrenzt("Hardware", e.Art, 0, 1));
}

void HardwareEinstellungenSchreiben(const tHardwareEinstellungen& e) {
  tINIAbschnittWechsel abschnitt("Virtual Reality");
  INIBoolSchreibenPerName("Im Fenster", e.ImFenster);
  INIBoolSchreibenPerName("Extra Monitor", e.ExtraMonitor);
  INILongSchreibenPerName("Breite", e.Breite);
  INILongSchreibenPerName("Höhe", e.Hoehe);
  INILongSchreibenPerName("BPS", e.BPS);
  INILongSchreibenPerName("Hardware", e.Art);
}
