// The MMX switch: one global, kept in step with the engine.
#include "MMXSchalter.h"

#include "OvVisu.h"

namespace {
bool g_mmx = false;

// Set once when the program starts, as the managers of the views expect a settled switch.
const bool g_gestartet = MMXEinstellen(true);
}  // namespace

bool MMXVerfuegbar() { return CanMMX() != 0; }

bool MMXEinstellen(bool gewuenscht) {
  (void)gewuenscht;
  const bool wert = MMXVerfuegbar();
  if (wert != g_mmx) {
    UseMMX(wert ? 1 : 0);
    g_mmx = wert;
  }
  return g_mmx;
}

bool MMXInBenutzung() {
  (void)g_gestartet;
  return g_mmx;
}
