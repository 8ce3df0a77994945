// Print state, suspension counters and the abort of printing.
#include "Druckstatus.h"

#include <algorithm>

namespace druckstatus_intern {

bool gDruckt = false;
COLORREF gEinzelfarbe = 0;
int32_t gFarbmodus = 0;
uint8_t gZaehler[6] = {};
bool gAbgebrochen = false;
bool gInProzedur = false;

constexpr int kSpoolerOhnePlatz = -4;  // SP_OUTOFDISK: the spooler waits for room, the print goes on

}  // namespace druckstatus_intern

void DruckStatusSetzen(bool drucken) {
  druckstatus_intern::gDruckt = drucken;
  druckstatus_intern::gEinzelfarbe = 0;
}

void EinfarbigAusgeben(COLORREF farbe) {
  druckstatus_intern::gDruckt = true;
  druckstatus_intern::gEinzelfarbe = farbe;
}

bool DruckLaeuft() { return druckstatus_intern::gDruckt; }
int32_t DruckFarbmodus() { return druckstatus_intern::gFarbmodus; }
void DruckFarbmodusSetzen(int32_t modus) { druckstatus_intern::gFarbmodus = std::clamp(modus, 0, 2); }

bool FuellenBeimDrucken(bool fuellen) {
  return druckstatus_intern::gDruckt ? fuellen && druckstatus_intern::gFarbmodus == 0 : fuellen;
}

COLORREF DruckFarbe(COLORREF farbe) {
  return druckstatus_intern::gDruckt && druckstatus_intern::gFarbmodus == 2 ? druckstatus_intern::gEinzelfarbe : farbe;
}

bool FunktionFrei(int32_t index) { return index < 0 || index > 5 || druckstatus_intern::gZaehler[index] == 0; }

void SperrZaehlerAendern(int32_t index, bool hoch) {
  if (index < 0 || index > 5) return;
  uint8_t& z = druckstatus_intern::gZaehler[index];
  if (hoch) {
    if (z < 255) ++z;
  } else if (z >= 1) {
    --z;  // an unbalanced lowering never goes below zero
  }
}

void FunktionenSperren(uint32_t menge, bool an) {
  for (int32_t i = 0; i < 6; ++i)
    if (menge & (1u << i)) SperrZaehlerAendern(i, an);
}

void DruckAbbruchZuruecksetzen() { druckstatus_intern::gAbgebrochen = false; }
void DruckAbbrechen() { druckstatus_intern::gAbgebrochen = true; }
bool DruckAbgebrochen() { return druckstatus_intern::gAbgebrochen; }

BOOL CALLBACK DruckAbbruchProzedur(HDC, int fehler) {
  namespace ds = druckstatus_intern;
  if (ds::gInProzedur) return TRUE;
  ds::gInProzedur = true;
  MSG m;
  while (!ds::gAbgebrochen && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  const BOOL weiter = !ds::gAbgebrochen && (fehler == 0 || fehler == ds::kSpoolerOhnePlatz);
  ds::gInProzedur = false;
  return weiter;
}
