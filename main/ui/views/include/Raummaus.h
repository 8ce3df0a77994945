// The 3D input device of the perspective view: opened on a thread of its own at start-up so that
// the start does not wait for the serial port, its answer collected with a bounded wait when it
// is first needed, its axes read through dead zones and response curves, its button clicks, and
// the use count that runs its polling.
#pragma once
#include <cstdint>

// The sensitivity of one axis: the dead zone, the value at its edge and at full deflection.
struct tRaummausAchse {
  float Totzone = 0.05f, Rand = 0, Voll = 1;
};

// What the axes and buttons make of the device's raw state.
class tRaummausWerte {
 public:
  tRaummausAchse Achsen[6];
  float Faktor = 1;
  float ExtremNegativ[6] = {}, ExtremPositiv[6] = {};
  uint32_t Gedrueckt[9] = {}, Losgelassen[9] = {};

  // The value of axis a for a raw reading: divided by the largest deflection seen on its side
  // (at least 380), through the dead zone and the response line, times the global factor.
  float Achsenwert(int a, int32_t roh);
  // The press and release bits of a state, stamped with the tick count.
  void KnoepfeMerken(uint32_t bits, uint32_t jetzt);
  // True once after the button was released; the click is consumed.
  bool KnopfGeklickt(int n);
  // Takes an axis entry only with its dead zone in [0, 1), values clamped to [-10, 10]; the
  // factor is clamped to [0.01, 100].
  bool AchseSetzen(int a, const tRaummausAchse& werte);
  void FaktorSetzen(float f);
};

// Opens the device on the start thread unless it is started or its answer known.
void RaummausStarten();
// Whether the device is there: waits for the start thread up to the given time; a device that
// did not answer by then counts as absent for the rest of the run.
bool RaummausVerfuegbar(uint32_t wartezeitMs = 5000);
// The 24 values of the device state (nine press/release tick pairs, then six axes); false when
// the device is absent or delivers no state (the record is then zeros).
bool RaummausZustand(float (&zustand)[24]);
bool RaummausKnopfGeklickt(int n);
// Adds one user of the polling or takes one away; answers whether polling runs.
bool RaummausAbfrage(bool hinzu);
int32_t RaummausNutzer();
// Releases capture and clip, collects the start thread and ends a present device.
void RaummausBeenden();
// The program's axis and button state (the sensitivities are read once from the settings).
tRaummausWerte& RaummausWerte();
