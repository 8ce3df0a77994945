// Memory-image cursor primitives, byte sums and the global-memory buffers.
#include "Speicherabbild.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Texte.h"

namespace {
void FehlerSetzen(tSpeicherCursor& c, const char* was, size_t verlangt) {
    if (!c.Fehler.empty()) return;
    c.Fehler = std::string(was) + ": " + std::to_string(verlangt) + " bytes at offset " +
               std::to_string(c.Pos) + ", " + std::to_string(c.Rest()) + " remain";
}

bool Passt(tSpeicherCursor& c, size_t n, const char* was) {
    if (n <= c.Rest()) return true;
    FehlerSetzen(c, was, n);
    return false;
}

int32_t LongAn(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);   // images are little-endian like the processor
    return v;
}
}  // namespace

// ---- writers ----

bool InSpeicherKopieren(tSpeicherCursor& c, const void* quelle, int32_t n) {
    if (n <= 0) return true;
    if (!Passt(c, static_cast<size_t>(n), "image write beyond its buffer")) return false;
    if (c.Basis && quelle) std::memcpy(c.Basis + c.Pos, quelle, n);
    c.Pos += n;
    return true;
}

bool BlockInSpeicherKopieren(tSpeicherCursor& c, const void* block) {
    if (!block) return true;
    return InSpeicherKopieren(c, block, LongAn(static_cast<const uint8_t*>(block)));
}

bool TextInSpeicherKopieren(tSpeicherCursor& c, const char* text) {
    static const char null = 0;
    if (!text) return InSpeicherKopieren(c, &null, 1);
    return InSpeicherKopieren(c, text, static_cast<int32_t>(std::strlen(text) + 1));
}

bool SchreibeL(tSpeicherCursor& c, int32_t v) { return InSpeicherKopieren(c, &v, 4); }
bool SchreibeW(tSpeicherCursor& c, uint16_t v) { return InSpeicherKopieren(c, &v, 2); }
bool SchreibeByte(tSpeicherCursor& c, uint8_t v) { return InSpeicherKopieren(c, &v, 1); }
bool SchreibeB(tSpeicherCursor& c, bool v) { return SchreibeByte(c, v ? 1 : 0); }
bool SchreibeS(tSpeicherCursor& c, float v) { return InSpeicherKopieren(c, &v, 4); }
bool SchreibeD(tSpeicherCursor& c, double v) { return InSpeicherKopieren(c, &v, 8); }

// ---- readers ----

bool AusSpeicherKopieren(void* dest, tSpeicherCursor& c, int32_t n) {
    if (n <= 0) return true;
    if (c.Zaehlend()) {
        FehlerSetzen(c, "image read without bytes", n);
        return false;
    }
    if (!Passt(c, static_cast<size_t>(n), "image cut short")) return false;
    if (dest) std::memcpy(dest, c.Basis + c.Pos, n);
    c.Pos += n;
    return true;
}

namespace {
// The stored size of the self-sized block at the cursor, checked against what remains.
bool BlockGroesse(tSpeicherCursor& c, int32_t& s) {
    if (c.Zaehlend()) {
        FehlerSetzen(c, "image read without bytes", 4);
        return false;
    }
    if (!Passt(c, 4, "image cut short before a block size")) return false;
    s = LongAn(c.Basis + c.Pos);
    if (s < 4) {
        FehlerSetzen(c, "bad block size", static_cast<size_t>(static_cast<uint32_t>(s)));
        return false;
    }
    return Passt(c, static_cast<size_t>(s), "block larger than the image");
}

bool BlockKopieren(void* dest, tSpeicherCursor& c, int32_t minGroesse, int32_t destGroesse,
                   bool festerSchritt) {
    int32_t s = 0;
    if (!BlockGroesse(c, s)) return false;
    const size_t schritt = festerSchritt ? static_cast<size_t>(std::max(destGroesse, 0))
                                         : static_cast<size_t>(s);
    if (!Passt(c, schritt, "fixed record beyond the image")) return false;
    const bool ok = s >= minGroesse;
    if (ok && dest && destGroesse > 0) std::memcpy(dest, c.Basis + c.Pos, std::min(destGroesse, s));
    c.Pos += schritt;
    return ok;
}
}  // namespace

bool BlockAusSpeicherKopieren(void* dest, tSpeicherCursor& c, int32_t minGroesse,
                              int32_t destGroesse) {
    return BlockKopieren(dest, c, minGroesse, destGroesse, false);
}

bool BlockAusSpeicherLesen(void* dest, tSpeicherCursor& c, int32_t n) {
    return BlockAusSpeicherKopieren(dest, c, n, n);
}

bool BlockAusSpeicherKopierenFest(void* dest, tSpeicherCursor& c, int32_t minGroesse,
                                  int32_t destGroesse) {
    return BlockKopieren(dest, c, minGroesse, destGroesse, true);
}

bool BlockUeberspringen(tSpeicherCursor& c) {
    if (c.Zaehlend()) {
        FehlerSetzen(c, "image skip without bytes", 8);
        return false;
    }
    if (!Passt(c, 8, "image cut short before its size")) return false;
    const int32_t s = LongAn(c.Basis + c.Pos + 4);
    if (s < 8) {
        FehlerSetzen(c, "bad image size", static_cast<size_t>(static_cast<uint32_t>(s)));
        return false;
    }
    if (!Passt(c, static_cast<size_t>(s), "image larger than its buffer")) return false;
    c.Pos += s;
    return true;
}

bool TextAusSpeicherLesen(tSpeicherCursor& c, char*& text) {
    if (c.Zaehlend()) {
        FehlerSetzen(c, "image read without bytes", 1);
        return false;
    }
    const void* null = std::memchr(c.Basis + c.Pos, 0, c.Rest());
    if (!null) {
        FehlerSetzen(c, "text without its terminating zero", c.Rest() + 1);
        return false;
    }
    const size_t n = static_cast<const uint8_t*>(null) - (c.Basis + c.Pos);
    char* neu = StrKopieOderNil(reinterpret_cast<const char*>(c.Basis + c.Pos));
    StrFreigeben(text);
    text = neu;
    c.Pos += n + 1;
    return true;
}

bool LeseL(tSpeicherCursor& c, int32_t& v) { return AusSpeicherKopieren(&v, c, 4); }
bool LeseW(tSpeicherCursor& c, uint16_t& v) { return AusSpeicherKopieren(&v, c, 2); }
bool LeseByte(tSpeicherCursor& c, uint8_t& v) { return AusSpeicherKopieren(&v, c, 1); }
bool LeseB(tSpeicherCursor& c, bool& v) {
    uint8_t b;
    if (!LeseByte(c, b)) return false;
    v = b != 0;
    return true;
}
bool LeseS(tSpeicherCursor& c, float& v) { return AusSpeicherKopieren(&v, c, 4); }
bool LeseD(tSpeicherCursor& c, double& v) { return AusSpeicherKopieren(&v, c, 8); }

int32_t FeldL(const uint8_t* p, size_t o) { return LongAn(p + o); }
float FeldS(const uint8_t* p, size_t o) {
    float v;
    std::memcpy(&v, p + o, 4);
    return v;
}
double FeldD(const uint8_t* p, size_t o) {
    double v;
    std::memcpy(&v, p + o, 8);
    return v;
}
void FeldLSetzen(uint8_t* p, size_t o, int32_t v) { std::memcpy(p + o, &v, 4); }
void FeldSSetzen(uint8_t* p, size_t o, float v) { std::memcpy(p + o, &v, 4); }
void FeldDSetzen(uint8_t* p, size_t o, double v) { std::memcpy(p + o, &v, 8); }

// ---- raw pointers ----

void* ZeigerVorruecken(void*& zeiger, int32_t n) {
    zeiger = ZeigerPlus(zeiger, n);
    return zeiger;
}
void* ZeigerPlus(const void* zeiger, int32_t n) {
    return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(zeiger) + static_cast<intptr_t>(n));
}
void ZeigerInkrement(void*& zeiger) { ZeigerVorruecken(zeiger, 1); }

void KopiereBytes(void* dest, const void* quelle, int32_t n) {
    if (n > 0 && dest && quelle) std::memmove(dest, quelle, n);
}
void KopiereBytes2(void* dest, const void* quelle, int32_t n) { KopiereBytes(dest, quelle, n); }

void NullBytes(void* zeiger, int32_t n) {
    if (zeiger && n > 0) std::memset(zeiger, 0, n);
}

bool GleicheBytes(const void* a, const void* b, int32_t n) {
    if (n <= 0) return true;
    if (!a || !b) return false;
    return std::memcmp(a, b, n) == 0;
}

int32_t ByteSumme(const void* zeiger, int32_t n) {
    if (!zeiger || n <= 0) return 0;
    const uint8_t* p = static_cast<const uint8_t*>(zeiger);
    uint32_t summe = 0;   // unsigned arithmetic wraps like the stored Longint
    for (int32_t i = 0; i < n; ++i) summe += p[i];
    return static_cast<int32_t>(summe);
}

// ---- global memory ----

void* AllocGlobalFlags(int32_t anzahl, int32_t groesse, uint32_t flags) {
    if (anzahl <= 0 || groesse <= 0) return nullptr;
    const uint64_t bytes = static_cast<uint64_t>(anzahl) * static_cast<uint64_t>(groesse);
    if (bytes > 0x7FFFFFFFu) return nullptr;
    HGLOBAL h = ::GlobalAlloc(flags, static_cast<SIZE_T>(bytes));
    if (!h) return nullptr;
    void* p = ::GlobalLock(h);
    if (!p) ::GlobalFree(h);
    return p;
}

void* AllocGlobal(int32_t anzahl, int32_t groesse) {
    return AllocGlobalFlags(anzahl, groesse, GMEM_MOVEABLE | GMEM_ZEROINIT);
}

void* AllocGlobalOderFehler(int32_t anzahl, int32_t groesse) {
    void* p = AllocGlobal(anzahl, groesse);
    if (!p) throw tStillerAbbruch{};
    return p;
}

void* ReAllocGlobal(void* zeiger, int32_t anzahl, int32_t groesse) {
    if (!zeiger) return AllocGlobal(anzahl, groesse);
    if (anzahl <= 0 || groesse <= 0) return nullptr;
    const uint64_t bytes = static_cast<uint64_t>(anzahl) * static_cast<uint64_t>(groesse);
    if (bytes > 0x7FFFFFFFu) return nullptr;
    HGLOBAL h = ::GlobalHandle(zeiger);
    if (!h) return nullptr;
    ::GlobalUnlock(h);
    HGLOBAL neu = ::GlobalReAlloc(h, static_cast<SIZE_T>(bytes), GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (!neu) {
        ::GlobalLock(h);   // the old block stays valid and locked where it was
        return nullptr;
    }
    return ::GlobalLock(neu);
}

void* FreeGlobal(void* zeiger) {
    if (!zeiger) return nullptr;
    HGLOBAL h = ::GlobalHandle(zeiger);
    if (!h) return zeiger;
    ::GlobalUnlock(h);
    return ::GlobalFree(h);
}

bool FreeGlobalNil(void*& zeiger) {
    if (!zeiger) return false;
    const bool ok = FreeGlobal(zeiger) == nullptr;
    zeiger = nullptr;
    return ok;
}

void PaarAus(void* zeiger, int32_t groesse, tPuffer& puffer) {
    puffer.Zeiger = zeiger;
    puffer.Groesse = groesse;
}

bool PufferAnlegen(tPuffer& puffer, int32_t anzahl, int32_t groesse) {
    puffer.Zeiger = AllocGlobal(anzahl, groesse);
    puffer.Groesse = puffer.Zeiger ? anzahl * groesse : 0;
    return puffer.Zeiger != nullptr;
}

void PufferFreigeben(tPuffer& puffer) {
    FreeGlobalNil(puffer.Zeiger);
    puffer.Groesse = 0;
}
