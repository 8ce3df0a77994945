// Bit flags, bounds, safe rounding, comparisons and sorting.
#include "Zahlen.h"

#include <cmath>
#include <utility>

#include "Vektoren.h"

uint16_t ZaehleBits(uint16_t w) { return static_cast<uint16_t>(__builtin_popcount(w)); }

int32_t BitsUmkehren(int32_t x) {
    uint32_t v = static_cast<uint32_t>(x), r = 0;
    for (int i = 0; i < 32; ++i, v >>= 1) r = (r << 1) | (v & 1);
    return static_cast<int32_t>(r);
}

bool AlleBitsGesetzt(int32_t flags, int32_t maske) { return maske != 0 && (flags & maske) == maske; }
int32_t AlleBitsGesetztL(int32_t flags, int32_t maske) { return AlleBitsGesetzt(flags, maske) ? 1 : 0; }

void SetzeBitsW(uint16_t& w, uint16_t bits, bool an) {
    w = an ? static_cast<uint16_t>(w | bits) : static_cast<uint16_t>(w & ~bits);
}
void SetzeBits(int32_t& x, int32_t bits, bool an) { x = an ? (x | bits) : (x & ~bits); }
void SetzeBits2(int32_t& x, int32_t bits, bool an) { SetzeBits(x, bits, an); }
void SetzeBits3(int32_t& x, int32_t bits, bool an) { SetzeBits(x, bits, an); }
void WechsleBitsW(uint16_t& w, uint16_t bits) { w = static_cast<uint16_t>(w ^ bits); }
void WechsleBits(int32_t& x, int32_t bits) { x ^= bits; }
int32_t WertWenn(int32_t x, bool an) { return an ? x : 0; }
bool AlsBoolean(bool b) { return b; }
bool IstZugewiesen(const void* p) { return p != nullptr; }
int32_t IstZugewiesenL(const void* p) { return p ? 1 : 0; }
int32_t NichtNullL(int32_t x) { return x != 0 ? 1 : 0; }
int32_t NichtNullS(float x) { return x != 0.0f ? 1 : 0; }

bool SinglesPruefen(const float* werte, int32_t n) {
    if (!werte) return n < 0;
    for (int32_t i = 0; i <= n; ++i)
        if (!std::isfinite(werte[i])) return false;
    return true;
}

int32_t MinI(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t MinL(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t MaxI(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t MaxL(int32_t a, int32_t b) { return a > b ? a : b; }
float MinS(float a, float b) { return a < b ? a : b; }
float MaxS(float a, float b) { return a > b ? a : b; }
double MinD(double a, double b) { return a < b ? a : b; }
double MaxD(double a, double b) { return a > b ? a : b; }

template <class T> static T Begrenze(T x, T lo, T hi) { return x < lo ? lo : x > hi ? hi : x; }
int32_t BegrenzeI(int32_t x, int32_t lo, int32_t hi) { return Begrenze(x, lo, hi); }
int32_t BegrenzeL(int32_t x, int32_t lo, int32_t hi) { return Begrenze(x, lo, hi); }
float BegrenzeS(float x, float lo, float hi) { return Begrenze(x, lo, hi); }
double BegrenzeD(double x, double lo, double hi) { return Begrenze(x, lo, hi); }

float BegrenzeMitte(float x, float lo, float hi) {
    if (lo >= hi) return (lo + hi) / 2;
    return Begrenze(x, lo, hi);
}

int32_t VorzeichenS(float x) { return x > 1e-15f ? 1 : x < -1e-15f ? -1 : 0; }

int32_t ParameterBereich(float t, float s1, float s2) {
    if (t < 0) return 0;
    if (t > 1) return -1;
    if (t < s1) return 1;
    if (t < s2) return 2;
    return 3;
}

float Quadrat(float x) { return x * x; }

int32_t AufrundendTeilen(int32_t a, int32_t b) { return b == 0 ? 0 : (a + b - 1) / b; }

void RasterAufteilung(int32_t n, int32_t& erste, int32_t& zweite) {
    static const int32_t tabelle[21] = {0, 0, 2, 3, 2, 2, 2, 2, 4, 3, 5, 4, 4, 2, 2, 5, 4, 6, 6, 5, 5};
    if (n <= 1) {
        erste = zweite = 0;
        return;
    }
    erste = n <= 20 ? tabelle[n] : static_cast<int32_t>(std::sqrt(static_cast<double>(n)));
    zweite = (n + erste - 1) / erste;
}

float RasterRunden(float wert, float raster) {
    return raster * static_cast<float>(RundeSicher(static_cast<long double>(wert) / raster));
}

void V2RasterRunden(const tV2& v, tV2& r, float raster) {
    r.x = RasterRunden(v.x, raster);
    r.y = RasterRunden(v.y, raster);
}

// Rounding checks its range where the original relied on a floating-point fault: a value that
// is not a number or does not fit a Longint takes the documented fallback.
namespace {
bool PasstInLongint(long double r) { return r >= -2147483648.0L && r <= 2147483647.0L; }
}  // namespace

int32_t RundeSicher(long double x) {
    const long double r = std::nearbyint(x);   // to nearest, ties to even like the FPU default
    if (std::isfinite(r) && PasstInLongint(r)) return static_cast<int32_t>(r);
    return x >= 0.5L ? 1 : -1;
}

int32_t AbschneidenSicher(long double x) {
    const long double r = std::trunc(x);
    if (std::isfinite(r) && PasstInLongint(r)) return static_cast<int32_t>(r);
    if (x >= 1) return 1;
    if (x > -1 && x < 1) return 0;
    return -1;
}

int32_t RundeBegrenzt(float x) {
    if (x < -33554431.0f) return -33554431;
    if (x > 33554431.0f) return 33554431;
    return RundeSicher(x);
}

template <class T> static int32_t Vergleiche(T a, T b) { return a < b ? -1 : a > b ? 1 : 0; }
int32_t VergleicheL(int32_t a, int32_t b) { return Vergleiche(a, b); }
int32_t VergleicheLW(uint32_t a, uint32_t b) { return Vergleiche(a, b); }
int32_t VergleicheS(float a, float b) { return Vergleiche(a, b); }
int32_t VergleicheD(double a, double b) { return Vergleiche(a, b); }
void TauscheS(float& a, float& b) { std::swap(a, b); }
void TauscheL(int32_t& a, int32_t& b) { std::swap(a, b); }
void TauscheB(uint8_t& a, uint8_t& b) { std::swap(a, b); }

namespace {
void SortiereBereich(void* d, tSortVergleich vergleich, tSortTausch tausch, int32_t lo, int32_t hi) {
    while (lo < hi) {
        if (hi - lo == 1) {
            if (vergleich(d, lo, hi) == 1) tausch(d, lo, hi);
            return;
        }
        // The pivot: the larger of element lo and the first element that differs from it.
        const int32_t m = lo + (hi - lo) / 2;
        int32_t pivot = -1;
        for (int32_t k = m; k <= hi && pivot < 0; ++k) {
            const int32_t c = vergleich(d, lo, k);
            if (c != 0) pivot = c < 0 ? k : lo;
        }
        for (int32_t k = m - 1; k > lo && pivot < 0; --k) {
            const int32_t c = vergleich(d, lo, k);
            if (c != 0) pivot = c < 0 ? k : lo;
        }
        if (pivot < 0) return;   // all equal: sorted
        int32_t i = lo, j = hi;
        while (j >= i) {
            while (i <= j && vergleich(d, i, pivot) < 0) ++i;
            while (j >= i && vergleich(d, j, pivot) >= 0) --j;
            if (i < j) {
                tausch(d, i, j);
                if (pivot == i) pivot = j;
                else if (pivot == j) pivot = i;
                ++i;
                --j;
            }
        }
        // Recurse into the smaller part, loop on the larger: the stack stays logarithmic.
        if (i - 1 - lo < hi - (j + 1)) {
            SortiereBereich(d, vergleich, tausch, lo, i - 1);
            lo = j + 1;
        } else {
            SortiereBereich(d, vergleich, tausch, j + 1, hi);
            hi = i - 1;
        }
    }
}
}  // namespace

bool Sortieren(void* daten, tSortVergleich vergleich, tSortTausch tausch, int32_t lo, int32_t hi) {
    if (!daten || !vergleich || !tausch || hi < lo) return false;
    SortiereBereich(daten, vergleich, tausch, lo, hi);
    return true;
}

void LongsSortieren(int32_t* werte, int32_t lo, int32_t hi) {
    while (werte && lo < hi) {
        const int32_t pivot = werte[lo + (hi - lo) / 2];
        int32_t i = lo, j = hi;
        while (i <= j) {
            while (werte[i] < pivot) ++i;
            while (werte[j] > pivot) --j;
            if (i <= j) std::swap(werte[i++], werte[j--]);
        }
        if (j - lo < hi - i) {
            LongsSortieren(werte, lo, j);
            lo = i;
        } else {
            LongsSortieren(werte, i, hi);
            hi = j;
        }
    }
}
