// Display-mode and background tests, the mouse catch distance, and the tools' numeric-input
// switches that live in the settings store (section "Tools").
#include <string>

#include "Einstellungen.h"
#include "Renderhilfen.h"

namespace {
int32_t g_mauspixel = 30;

bool g_schalter[nwAnzahl][NumerischeSchalterMax] = {};

// One key per tool kind; the roof-window key holds only the fourth switch of the window row.
struct tSchluessel {
  const char* Name;
  int32_t Zeile;
  int32_t Erster;
  int32_t Anzahl;
};
const tSchluessel kSchluessel[] = {
    {"HLToolsNumerisch", nwHilfslinie, 0, 8},
    {"HLRechteckToolsNumerisch", nwHilfslinieRechteck, 0, 2},
    {"HLKreisToolsNumerisch", nwHilfslinieKreis, 0, 6},
    {"HLEllipseToolsNumerisch", nwHilfslinieEllipse, 0, 3},
    {"SchnittToolsNumerisch", nwSchnitt, 0, 7},
    {"WandToolsNumerisch", nwWand, 0, 8},
    {"VirtuelleWandToolsNumerisch", nwVirtuelleWand, 0, 8},
    {"WandBearbeitenTools", nwWandBearbeiten, 0, 11},
    {"UnterzugToolsNumerisch", nwUnterzug, 0, 8},
    {"ÜberzugToolsNumerisch", nwUeberzug, 0, 8},
    {"MassToolsNumerisch", nwMass, 0, 5},
    {"FensterToolsNumerisch", nwFenster, 0, 3},
    {"DachFensterToolsNumerisch", nwFenster, 3, 1},
    {"TuerenToolsNumerisch", nwTueren, 0, 3},
    {"DachToolsNumerisch", nwDach, 0, 3},
    {"DeckenToolsNumerisch", nwDecken, 0, 5},
    {"DeckenLochToolsNumerisch", nwDeckenLoch, 0, 2},
    {"WandLochToolsNumerisch", nwWandLoch, 0, 4},
    {"TreppenToolsNumerisch", nwTreppen, 0, 1},
    {"TextToolsNumerisch", nwText, 0, 1},
    {"StuetzenToolsNumerisch", nwStuetzen, 0, 1},
    {"SchornsteinToolsNumerisch", nwSchornstein, 0, 1},
    {"LandschaftstoolsNumerisch", nwLandschaft, 0, 2},
    {"LandschaftsBereichToolsNumerisch", nwLandschaftsBereich, 0, 2},
    {"LandschaftsLochToolsNumerisch", nwLandschaftsLoch, 0, 3},
    {"LandschaftsHoehenToolsNumerisch", nwLandschaftsHoehen, 0, 1},
    {"GaubenToolsNumerisch", nwGauben, 0, 1},
};

// "1" sets, "0" clears, anything else leaves the switch; blanks before a value are skipped.
void WerteLesen(const char* text, bool* schalter, int32_t anzahl) {
  const char* p = text;
  for (int32_t i = 0; i < anzahl && *p; ++i) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '1') schalter[i] = true;
    else if (*p == '0') schalter[i] = false;
    while (*p && *p != ',') ++p;
    if (*p == ',') ++p;
  }
}
}  // namespace

int32_t PixelFaktor() { return 1; }

bool DisplaymodusOhneLicht(int32_t modus) {
  return modus == 0 || (modus >= 4 && modus <= 7) || modus == 16 || (modus >= 20 && modus <= 23) ||
         modus == 128 || modus == 129;
}

int32_t ModusMitZusatz(int32_t modus, bool zusatz) { return zusatz ? modus | 32 : modus; }

bool HintergrundArtMitBild(int32_t art) { return art >= 2 && art <= 4; }

void MauspixelSetzen(int32_t wert) {
  if (wert == 0) return;
  g_mauspixel = wert < 30 ? 30 : wert > 200 ? 200 : wert;
}

int32_t Mauspixel() { return g_mauspixel; }

bool* NumerischeSchalter(int32_t werkzeug) {
  return werkzeug >= 0 && werkzeug < nwAnzahl ? g_schalter[werkzeug] : nullptr;
}

void NumerischeToolsLesen() {
  tINIAbschnittWechsel abschnitt("Tools");
  char text[256];
  for (const tSchluessel& s : kSchluessel) {
    INIStringInPufferLesenPerName(s.Name, text, sizeof text, "");
    WerteLesen(text, g_schalter[s.Zeile] + s.Erster, s.Anzahl);
  }
}

void NumerischeToolsSchreiben() {
  tINIAbschnittWechsel abschnitt("Tools");
  for (const tSchluessel& s : kSchluessel) {
    std::string text;
    for (int32_t i = 0; i < s.Anzahl; ++i) {
      if (i) text += ',';
      text += g_schalter[s.Zeile][s.Erster + i] ? '1' : '0';
    }
    INIStringSchreibenPerName(s.Name, text.c_str());
  }
}
