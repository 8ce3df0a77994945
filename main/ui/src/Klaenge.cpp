// Walk-mode and start sounds. The sound playing of winmm is bound by name: a machine without
// a sound device or without the library plays nothing and the program goes on.
#include "Klaenge.h"

#include "Einstellungen.h"
#include "Texte.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kSndAsync = 0x0001, kSndNoDefault = 0x0002, kSndLoop = 0x0008, kSndNoStop = 0x0010,
                   kSndFilename = 0x00020000;

tKlangeinstellungen g_einstellungen;
std::string g_laufenderKlang;
std::string g_ordner;
char g_datei[MAX_PATH + 32];
tKlangAbspieler g_abspieler = nullptr;

const char* const kSchalterNamen[5] = {"beim Start", "beim Durchwandern", "beim \xD6" "ffnen von T\xFCren",
                                       "beim Aufzugfahren", "beim Fallenlassen"};
const char* const kGehKlaenge[11] = {"ovNoWalk", "ovWalkN", "ovWalkS",  "ovWalkW",  "ovWalkO", "ovTurnL",
                                     "ovTurnR",  "ovWalkNW", "ovWalkNO", "ovKolli", "ovKolli"};

bool PlattformSpielen(const char* datei, uint32_t flags) {
  using tPlaySound = BOOL(WINAPI*)(LPCSTR, HMODULE, DWORD);
  // A missing file takes the same path as a missing device: nothing plays, and winmm is not
  // even loaded for it.
  if (datei && GetFileAttributesA(datei) == INVALID_FILE_ATTRIBUTES) return false;
  // Stopping needs nothing when no sound was ever started.
  if (!datei && !GetModuleHandleA("winmm.dll")) return true;
  static tPlaySound play = [] {
    HMODULE winmm = LoadLibraryA("winmm.dll");
    return winmm ? reinterpret_cast<tPlaySound>(reinterpret_cast<void*>(GetProcAddress(winmm, "PlaySoundA")))
                 : nullptr;
  }();
  return play && play(datei, nullptr, flags);
}

bool Abspielen(const char* datei, uint32_t flags) {
  return g_abspieler ? g_abspieler(datei, flags) : PlattformSpielen(datei, flags);
}

std::string StandardOrdner() { return ProgrammordnerDatei("Klaenge"); }

void AbschnittSetzen() { INIAbschnittTextSetzen("Kl\xE4nge"); }

}  // namespace

tKlangeinstellungen& Klangeinstellungen() { return g_einstellungen; }

void KlaengeLesen() {
  AbschnittSetzen();
  g_einstellungen.KlaengeVerwenden = INIBoolLesenPerName("Kl\xE4nge verwenden", true);
  for (int i = 0; i < 5; ++i) g_einstellungen.KlangSchalter[i] = INIBoolLesenPerName(kSchalterNamen[i], true) ? 1 : 0;
}

void KlaengeSchreiben() {
  AbschnittSetzen();
  INIBoolSchreibenPerName("Kl\xE4nge verwenden", g_einstellungen.KlaengeVerwenden);
  for (int i = 0; i < 5; ++i) INIBoolSchreibenPerName(kSchalterNamen[i], g_einstellungen.KlangSchalter[i] != 0);
}

void KlangordnerSetzen(const char* ordner) { g_ordner = ordner ? ordner : ""; }

const char* KlangDatei(const char* name) {
  std::string ordner = g_ordner.empty() ? StandardOrdner() : g_ordner;
  std::string voll = ordner + "\\" + (name ? name : "") + ".wav";
  if (voll.size() >= sizeof g_datei) voll.resize(sizeof g_datei - 1);
  std::memcpy(g_datei, voll.c_str(), voll.size() + 1);
  return g_datei;
}

bool KlangSpielen(const char* datei, bool schleife, uint32_t zusatz) {
  if (!datei) return false;
  // The same loop keeps playing: a walk step in the same direction must not restart it.
  if (schleife && !g_laufenderKlang.empty() && lstrcmpiA(datei, g_laufenderKlang.c_str()) == 0) return true;
  g_laufenderKlang = schleife ? datei : "";
  uint32_t flags = kSndAsync | kSndNoDefault | kSndFilename | (schleife ? kSndLoop : 0) | zusatz;
  return Abspielen(datei, flags);
}

void KlangStoppen() {
  g_laufenderKlang.clear();
  Abspielen(nullptr, 0);
}

std::string GehGeraeuschName(uint8_t ereignis, int32_t argument) {
  if (!g_einstellungen.KlaengeVerwenden || ereignis > 4 || !g_einstellungen.KlangSchalter[ereignis]) return {};
  switch (ereignis) {
    case 0: return "ovStart";
    case 1:
      if (argument < 256 || argument > 266) return {};
      return kGehKlaenge[argument - 256];
    case 2: return "ovDoor";
    case 3: return argument ? "ovLiftUp" : "ovLiftDo";
    default: return "ovFall";
  }
}

void GehGeraeuschAbspielen(uint8_t ereignis, int32_t argument) {
  std::string name = GehGeraeuschName(ereignis, argument);
  if (name.empty()) return;
  bool schleife = ereignis == 1 && argument != 266;
  // The once-only collision sound leaves a playing sound alone.
  uint32_t zusatz = ereignis == 1 && argument == 266 ? kSndNoStop : 0;
  KlangSpielen(KlangDatei(name.c_str()), schleife, zusatz);
}

void GehGeraeuschStoppen() { KlangStoppen(); }

void KlangStoppenBeimEnde() {
  static bool angemeldet = false;
  if (angemeldet) return;
  angemeldet = true;
  // A looping sound would otherwise go on playing after the program has gone.
  std::atexit([] { KlangStoppen(); });
}

std::string LaufenderKlangName() { return g_laufenderKlang; }

void KlangAbspielerSetzen(tKlangAbspieler abspieler) { g_abspieler = abspieler; }
