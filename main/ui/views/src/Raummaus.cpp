// The 3D input device: the start thread, the bounded wait for its answer, axes, buttons, polling.
#include "Raummaus.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Einstellungen.h"
#include "Vorschau.h"

namespace raummaus_intern {

HANDLE g_startthread = nullptr;
bool g_antwortBekannt = false;
bool g_vorhanden = false;
int32_t g_nutzer = 0;
bool g_empfindlichkeitGeladen = false;

DWORD WINAPI Oeffnen(void*) {
  try {
    return SpacemouseStarten() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// The linear response from `rand` at the dead zone's edge to `voll` at full deflection.
float Kennlinie(const tRaummausAchse& a, float e) {
  const float betrag = std::fabs(e);
  if (betrag <= a.Totzone) return 0;
  const float t = (betrag - a.Totzone) / (1 - a.Totzone);
  const float wert = a.Rand * (1 - t) + a.Voll * t;
  return e < 0 ? -wert : wert;
}

// The sensitivities from the settings ("SpaceMouse": the global factor and three values per
// axis), validated and written back.
void EmpfindlichkeitLaden(tRaummausWerte& w) {
  if (g_empfindlichkeitGeladen) return;
  g_empfindlichkeitGeladen = true;
  if (!INIAbschnittSetzen(25880)) return;
  w.FaktorSetzen(INISingleLesen(25881, w.Faktor));
  for (int a = 0; a < 6; ++a) {
    float feld[3] = {w.Achsen[a].Totzone, w.Achsen[a].Rand, w.Achsen[a].Voll};
    INISingleFeldLesen(static_cast<uint16_t>(25882 + a), feld, 2);
    w.AchseSetzen(a, {feld[0], feld[1], feld[2]});
  }
  INISingleSchreiben(25881, w.Faktor);
  for (int a = 0; a < 6; ++a) {
    const float feld[3] = {w.Achsen[a].Totzone, w.Achsen[a].Rand, w.Achsen[a].Voll};
    INISingleFeldSchreiben(static_cast<uint16_t>(25882 + a), feld, 2);
  }
}

}  // namespace raummaus_intern

float tRaummausWerte::Achsenwert(int a, int32_t roh) {
  if (a < 0 || a > 5) return 0;
  const float v = static_cast<float>(roh);
  ExtremNegativ[a] = std::max(ExtremNegativ[a], -v);
  ExtremPositiv[a] = std::max(ExtremPositiv[a], v);
  const float teiler = std::max(380.0f, v < 1 ? ExtremNegativ[a] : ExtremPositiv[a]);
  return raummaus_intern::Kennlinie(Achsen[a], v / teiler) * Faktor;
}

void tRaummausWerte::KnoepfeMerken(uint32_t bits, uint32_t jetzt) {
  // Buttons 1..8 press with bits 1..128 and release with 512..0x10000; button 0 with 256 and
  // 0x20000.
  for (int n = 1; n <= 8; ++n) {
    if (bits & (1u << (n - 1))) Gedrueckt[n] = jetzt;
    if (bits & (512u << (n - 1))) Losgelassen[n] = jetzt;
  }
  if (bits & 256u) Gedrueckt[0] = jetzt;
  if (bits & 0x20000u) Losgelassen[0] = jetzt;
}

bool tRaummausWerte::KnopfGeklickt(int n) {
  if (n < 0 || n > 8) return false;
  if (Losgelassen[n] == 0 || Losgelassen[n] <= Gedrueckt[n]) return false;
  Losgelassen[n] = Gedrueckt[n] = 0;
  return true;
}

bool tRaummausWerte::AchseSetzen(int a, const tRaummausAchse& w) {
  if (a < 0 || a > 5 || !(w.Totzone >= 0 && w.Totzone < 1)) return false;
  Achsen[a] = {w.Totzone, std::clamp(w.Rand, -10.0f, 10.0f), std::clamp(w.Voll, -10.0f, 10.0f)};
  return true;
}

void tRaummausWerte::FaktorSetzen(float f) { Faktor = std::isfinite(f) ? std::clamp(f, 0.01f, 100.0f) : 1.0f; }

tRaummausWerte& RaummausWerte() {
  static tRaummausWerte werte;
  return werte;
}

void RaummausStarten() {
  using namespace raummaus_intern;
  if (g_startthread || g_antwortBekannt) return;
  g_startthread = CreateThread(nullptr, 0, &Oeffnen, nullptr, 0, nullptr);
}

bool RaummausVerfuegbar(uint32_t wartezeitMs) {
  using namespace raummaus_intern;
  if (g_startthread) {
    DWORD code = 0;
    // A thread still opening the port after the wait leaves the device absent for the run; the
    // thread is forgotten, not waited for again.
    if (WaitForSingleObject(g_startthread, wartezeitMs) == WAIT_OBJECT_0 && GetExitCodeThread(g_startthread, &code))
      g_vorhanden = code != 0;
    else
      g_vorhanden = false;
    g_antwortBekannt = true;
    CloseHandle(g_startthread);
    g_startthread = nullptr;
  } else if (!g_antwortBekannt) {
    g_antwortBekannt = true;
    HCURSOR alt = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    try {
      g_vorhanden = SpacemouseStarten();
    } catch (...) {
      g_vorhanden = false;
    }
    SetCursor(alt);
  }
  return g_vorhanden;
}

bool RaummausZustand(float (&zustand)[24]) {
  std::fill(std::begin(zustand), std::end(zustand), 0.0f);
  if (!raummaus_intern::g_vorhanden) return false;
  SpacemouseDaten d{};
  if (!SpacemouseLesen(d)) return false;
  tRaummausWerte& w = RaummausWerte();
  raummaus_intern::EmpfindlichkeitLaden(w);
  for (int a = 0; a < 6; ++a) zustand[18 + a] = w.Achsenwert(a, d.Achse[a]);
  w.KnoepfeMerken(d.Knoepfe, GetTickCount());
  for (int n = 0; n < 9; ++n) {
    zustand[2 * n] = static_cast<float>(w.Gedrueckt[n]);
    zustand[2 * n + 1] = static_cast<float>(w.Losgelassen[n]);
  }
  return true;
}

bool RaummausKnopfGeklickt(int n) { return RaummausWerte().KnopfGeklickt(n); }

bool RaummausAbfrage(bool hinzu) {
  using namespace raummaus_intern;
  if (!g_vorhanden) return false;
  g_nutzer = hinzu ? g_nutzer + 1 : std::max(0, g_nutzer - 1);
  return SpacemouseThread(g_nutzer > 0);
}

int32_t RaummausNutzer() { return raummaus_intern::g_nutzer; }

void RaummausBeenden() {
  using namespace raummaus_intern;
  ReleaseCapture();
  ClipCursor(nullptr);
  if (g_startthread) {
    WaitForSingleObject(g_startthread, 5000);
    CloseHandle(g_startthread);
    g_startthread = nullptr;
  }
  if (g_vorhanden) {
    SpacemouseBeenden();
    g_vorhanden = false;
  }
  g_nutzer = 0;
}
