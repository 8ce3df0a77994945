// A stand-in for the 3D input device library that the tests load: it answers the packets the
// test hands it and can be told to take its time over a query.
#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {

struct Paket {
  uint32_t knoepfe;
  int32_t achse[6];
};

Paket g_paket{};
bool g_neu = false;
DWORD g_verzoegerung = 0;
DWORD g_initVerzoegerung = 0;
volatile LONG g_abfragen = 0;
volatile LONG g_zurueck = 0;
int32_t g_offen = 0;

}  // namespace

extern "C" __declspec(dllexport) int32_t InitSpacemouse() {
  if (g_initVerzoegerung) Sleep(g_initVerzoegerung);
  g_offen = 1;
  return 1;
}

extern "C" __declspec(dllexport) int32_t QuerySpacemouse(Paket* p) {
  InterlockedIncrement(&g_abfragen);
  if (g_verzoegerung) Sleep(g_verzoegerung);
  InterlockedIncrement(&g_zurueck);
  if (!g_neu || !p) return 0;
  *p = g_paket;
  return 1;
}

extern "C" __declspec(dllexport) int32_t ExitSpacemouse() {
  const int32_t war = g_offen;
  g_offen = 0;
  return war;
}

// Test controls.
extern "C" __declspec(dllexport) void TestPaket(uint32_t knoepfe, int32_t a0, int32_t a1, int32_t a2, int32_t a3) {
  g_paket = Paket{knoepfe, {a0, a1, a2, a3, 5, 6}};
  g_neu = true;
}
extern "C" __declspec(dllexport) void TestVerzoegerung(uint32_t ms) { g_verzoegerung = ms; }
// A device that takes its time to answer when it is opened.
extern "C" __declspec(dllexport) void TestInitVerzoegerung(uint32_t ms) { g_initVerzoegerung = ms; }
extern "C" __declspec(dllexport) int32_t TestZurueck() { return g_zurueck; }
