// The nested "use the hardware now" state that every engine clear and copy sets around its
// call, and switching the hardware on and off.
#include "Hardware3D.h"
#include "Hardware3DIntern.h"

bool HardwareSchalter = true;

namespace {
struct tNutzung {
  bool Nutzen = false, Zweites = false;
  bool operator==(const tNutzung&) const = default;
};
tNutzung g_aktuell;
tNutzung g_gespeichert[HardwareNutzungTiefe];
int32_t g_tiefe = 0;
bool g_antwort = false;
bool g_an = false;
}  // namespace

void HardwareNutzungVergessen() {
  g_aktuell = tNutzung{};
  g_tiefe = 0;
  g_antwort = false;
  g_an = false;
}

bool HardwareNutzungSetzen(bool nutzen, bool zweites) {
  const tHardwareSchnittstelle& s = HardwareSchnittstelle();
  g_antwort = s.kvVooDooSetUse && s.kvVooDooSetUse(nutzen ? 1 : 0, zweites ? 1 : 0) != 0;
  g_aktuell = {nutzen, zweites};
  return g_antwort;
}

bool HardwareNutzungErneuern() { return HardwareNutzungSetzen(g_aktuell.Nutzen, g_aktuell.Zweites); }

bool HardwareNutzung() { return g_aktuell.Nutzen; }
bool HardwareNutzungZweites() { return g_aktuell.Zweites; }
int32_t VooDooNutzungGespeichert() { return g_tiefe; }

void VooDooNutzungMerken(bool nutzen) {
  // Beyond the deepest level nothing is saved, so nothing may be switched either: the matching
  // VooDooNutzungZurueck could not undo it.
  if (g_tiefe >= HardwareNutzungTiefe) return;
  g_gespeichert[g_tiefe++] = g_aktuell;
  if (g_aktuell.Nutzen != nutzen || g_aktuell.Zweites != nutzen) HardwareNutzungSetzen(nutzen, nutzen);
}

void VooDooNutzungZurueck() {
  if (g_tiefe <= 0) return;
  const tNutzung gespeichert = g_gespeichert[--g_tiefe];
  if (!(gespeichert == g_aktuell)) HardwareNutzungSetzen(gespeichert.Nutzen, gespeichert.Zweites);
}

bool HardwareEinAus(bool an) {
  if (an == g_an) return true;
  const bool ok = HardwareInitialisieren(an) && HardwareNutzungSetzen(an, an && HardwareSchalter);
  g_an = ok ? an : false;
  return ok;
}

bool HardwareAn() { return g_an; }
