// The print state every element's drawing consults (is a print running, do fills and colours
// change), the six suspension counters a network panorama client raises to hold back automatic
// saving, the delayed start and two docked views, and the abort flag and procedure of printing.
#pragma once
#include <windows.h>

#include <cstdint>

void DruckStatusSetzen(bool drucken);   // on: single colour black
void EinfarbigAusgeben(COLORREF farbe);  // printing on with that single colour
bool DruckLaeuft();
// Colour mode of plan output (setting "Farbe für den Grundrissdruck"): 0 as on screen,
// 1 storeys and buildings not greyed (no fills), 2 black and white.
int32_t DruckFarbmodus();
void DruckFarbmodusSetzen(int32_t modus);
bool FuellenBeimDrucken(bool fuellen);
COLORREF DruckFarbe(COLORREF farbe);

// Suspension counters 0..5: 0 automatic saving, 1 first instance, 2 delayed start, 3 saving at
// the end, 4 storyboard dock, 5 explorer dock.
bool FunktionFrei(int32_t index);
void SperrZaehlerAendern(int32_t index, bool hoch);
// Each counter whose bit is in the set (bits 0..5) goes up (an) or down.
void FunktionenSperren(uint32_t menge, bool an);

// Abort of printing.
void DruckAbbruchZuruecksetzen();
void DruckAbbrechen();
bool DruckAbgebrochen();
// Registered with the printer context: pumps the window messages (not again while already
// pumping) and answers whether the print goes on.
BOOL CALLBACK DruckAbbruchProzedur(HDC dc, int fehler);
