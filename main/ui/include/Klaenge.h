// The program's sounds: the start greeting and the walk-mode events (start, walking, doors,
// lift, dropping), switched by the settings group "Klänge".
#pragma once
#include <cstdint>
#include <string>

constexpr uint8_t kKlangStart = 0;

struct tKlangeinstellungen {
  bool KlaengeVerwenden = true;                    // "Klänge verwenden"
  uint8_t KlangSchalter[5] = {1, 1, 1, 1, 1};      // one per event
};

tKlangeinstellungen& Klangeinstellungen();
void KlaengeLesen();
void KlaengeSchreiben();

// Full name of a sound file: the sound folder + "\" + name + ".wav".
const char* KlangDatei(const char* name);
// The folder of the sound files ("Klaenge" in the program folder unless set otherwise).
void KlangordnerSetzen(const char* ordner);

// Plays a wave file asynchronously; false when no sound device or no such file (nothing then
// plays and nothing is reported: sounds are a greeting, never needed).
bool KlangSpielen(const char* datei, bool schleife, uint32_t zusatz);
void KlangStoppen();
void GehGeraeuschAbspielen(uint8_t ereignis, int32_t argument);
void GehGeraeuschStoppen();
// Stops every sound when the program ends (registered once, at the application's start).
void KlangStoppenBeimEnde();

// The name of the sound an event would play now, empty when none (the switches, the event
// range and the walk-code range decide).
std::string GehGeraeuschName(uint8_t ereignis, int32_t argument);
// The file of the looping sound now playing, empty when none.
std::string LaufenderKlangName();

// Replaces the platform's sound playing (tests).
using tKlangAbspieler = bool (*)(const char* datei, uint32_t flags);
void KlangAbspielerSetzen(tKlangAbspieler abspieler);
