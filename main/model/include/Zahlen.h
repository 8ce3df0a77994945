// Scalar helpers of the program: bit flags, minimum, maximum and clamping per number type,
// rounding that cannot fail, three-way comparisons and two sorting routines.
#pragma once
#include <cstdint>

struct tV2;

// ---- bits and truth values ----
uint16_t ZaehleBits(uint16_t w);
int32_t BitsUmkehren(int32_t x);
bool AlleBitsGesetzt(int32_t flags, int32_t maske);     // false for an empty mask
int32_t AlleBitsGesetztL(int32_t flags, int32_t maske);  // 0 or 1
void SetzeBitsW(uint16_t& w, uint16_t bits, bool an);
void SetzeBits(int32_t& x, int32_t bits, bool an);
void SetzeBits2(int32_t& x, int32_t bits, bool an);
void SetzeBits3(int32_t& x, int32_t bits, bool an);
void WechsleBitsW(uint16_t& w, uint16_t bits);
void WechsleBits(int32_t& x, int32_t bits);
int32_t WertWenn(int32_t x, bool an);
bool AlsBoolean(bool b);
bool IstZugewiesen(const void* p);
int32_t IstZugewiesenL(const void* p);
int32_t NichtNullL(int32_t x);
int32_t NichtNullS(float x);
// The values 0 .. n are all finite numbers (what adding to and subtracting from a constant
// without a floating-point fault meant).
bool SinglesPruefen(const float* werte, int32_t n);

// ---- minimum, maximum, clamping ----
int32_t MinI(int32_t a, int32_t b);
int32_t MinL(int32_t a, int32_t b);
int32_t MaxI(int32_t a, int32_t b);
int32_t MaxL(int32_t a, int32_t b);
float MinS(float a, float b);    // a when strictly smaller, else b
float MaxS(float a, float b);
double MinD(double a, double b);
double MaxD(double a, double b);
int32_t BegrenzeI(int32_t x, int32_t lo, int32_t hi);
int32_t BegrenzeL(int32_t x, int32_t lo, int32_t hi);
float BegrenzeS(float x, float lo, float hi);
double BegrenzeD(double x, double lo, double hi);
float BegrenzeMitte(float x, float lo, float hi);   // lo >= hi gives (lo + hi) / 2
int32_t VorzeichenS(float x);                        // 1, -1 or 0 beyond +-1e-15
int32_t ParameterBereich(float t, float s1, float s2);
float Quadrat(float x);
int32_t AufrundendTeilen(int32_t a, int32_t b);
void RasterAufteilung(int32_t n, int32_t& erste, int32_t& zweite);
float RasterRunden(float wert, float raster);
void V2RasterRunden(const tV2& v, tV2& r, float raster);

// ---- rounding that cannot fail (80-bit Extended arguments) ----
int32_t RundeSicher(long double x);       // to nearest; fallback 1 for x >= 0.5, else -1
int32_t AbschneidenSicher(long double x); // truncates; fallback 1 (x >= 1), 0 (|x| < 1), -1
int32_t RundeBegrenzt(float x);           // clamped to +-33554431, for device coordinates

// ---- comparisons and sorting ----
int32_t VergleicheL(int32_t a, int32_t b);
int32_t VergleicheLW(uint32_t a, uint32_t b);
int32_t VergleicheS(float a, float b);
int32_t VergleicheD(double a, double b);
void TauscheS(float& a, float& b);
void TauscheL(int32_t& a, int32_t& b);
void TauscheB(uint8_t& a, uint8_t& b);

using tSortVergleich = int32_t (*)(void* daten, int32_t i, int32_t j);   // -1, 0 or 1
using tSortTausch = void (*)(void* daten, int32_t i, int32_t j);
// Quicksort of positions lo .. hi seen only through the two callbacks; false for nil data,
// a missing callback or hi < lo.
bool Sortieren(void* daten, tSortVergleich vergleich, tSortTausch tausch, int32_t lo, int32_t hi);
void LongsSortieren(int32_t* werte, int32_t lo, int32_t hi);
