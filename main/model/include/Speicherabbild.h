// Memory images: the one persistence form of the model (project chunks, clipboard copies).
//
// An image is a flat run of little-endian bytes that an object writes into a buffer held by its
// caller. Writers and readers move through it with a cursor. Unlike a bare pointer, the cursor
// knows where its buffer ends: every primitive checks each size against what remains, and a
// reader that meets a truncated or oversized block stops with a clear error (tSpeicherCursor::
// Fehler) and leaves both the cursor and its destination unchanged.
//
// Conventions:
// - Self-sized block: a record whose first Longint is its own size in bytes, that field included.
// - Object image with header: it starts with a self-sized header block whose second Longint is
//   the byte size of the whole image (header included): {header size, image size, own fields...}.
//   Writers end with BlockUeberspringen from the image start, so the caller's cursor lands behind
//   the announced size even when the content was shorter (the gap stays zero).
// - Readers of a header fill a zeroed byte buffer of their own header size with
//   BlockAusSpeicherKopieren and decode the fields from it (LeseL etc.): an older, shorter header
//   leaves later fields at their defaults, a newer, longer one is cut and skipped whole.
// - A write cursor without a buffer (tSpeicherCursor::Zaehlen) writes nothing and only advances:
//   a writer run on it counts bytes.
//
// A list element's image, written and read by one codec (layout: 0 int32 header size 12 |
// 4 int32 image size | 8 int32 count | 12 count floats):
//
//   bool Probe::inSpeicherSchreiben(tSpeicherCursor& cursor) {
//       tSpeicherCursor c = cursor;                    // local cursor from the image start
//       bool ok = SchreibeL(c, 12) && SchreibeL(c, nBytesZumSpeichern()) && SchreibeL(c, n);
//       for (float w : werte) ok = ok && SchreibeS(c, w);
//       return ok && BlockUeberspringen(cursor);       // caller lands behind the announced size
//   }
//   Probe* Probe::Lesen(tSpeicherCursor cursor) {      // the owner skips with BlockUeberspringen
//       uint8_t kopf[12] = {};                         // defaults for older, shorter headers
//       if (!BlockAusSpeicherKopieren(kopf, cursor, 12, sizeof kopf)) return nullptr;
//       const int32_t n = FeldL(kopf, 8);
//       if (n < 0 || static_cast<size_t>(n) > cursor.Rest() / 4) return nullptr;   // count vs rest
//       ...LeseS(cursor, w) for each value...
//   }
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Buffer record: {global-memory block, size in bytes}; size 0 when no block is held.
struct tPuffer {
    void* Zeiger = nullptr;
    int32_t Groesse = 0;
};

struct tSpeicherCursor {
    uint8_t* Basis = nullptr;   // first byte of the buffer; nil for a counting run
    size_t Groesse = 0;         // bytes in the buffer
    size_t Pos = 0;             // next byte to write or read
    std::string Fehler;         // first error met, empty while all went well

    // A cursor at the start of a buffer that is written (or read in place).
    static tSpeicherCursor Schreiben(void* basis, size_t groesse) {
        return {static_cast<uint8_t*>(basis), groesse, 0, {}};
    }
    static tSpeicherCursor Schreiben(const tPuffer& p) {
        return Schreiben(p.Zeiger, p.Groesse > 0 ? static_cast<size_t>(p.Groesse) : 0);
    }
    // A cursor over bytes that are only read.
    static tSpeicherCursor Lesen(const void* basis, size_t groesse) {
        return {static_cast<uint8_t*>(const_cast<void*>(basis)), groesse, 0, {}};
    }
    static tSpeicherCursor Lesen(const tPuffer& p) {
        return Lesen(p.Zeiger, p.Groesse > 0 ? static_cast<size_t>(p.Groesse) : 0);
    }
    // A writing run without a buffer: only counts.
    static tSpeicherCursor Zaehlen() { return {nullptr, SIZE_MAX, 0, {}}; }

    bool Zaehlend() const { return Basis == nullptr; }
    bool Ok() const { return Fehler.empty(); }
    size_t Rest() const { return Pos <= Groesse ? Groesse - Pos : 0; }
    const uint8_t* Hier() const { return Basis ? Basis + Pos : nullptr; }
};

// ---- writers ----
// Copies n bytes from quelle (nil: leaves them, zero in a fresh buffer) and advances by n;
// nothing for n <= 0. False (and nothing written or advanced) when n bytes do not fit.
bool InSpeicherKopieren(tSpeicherCursor& c, const void* quelle, int32_t n);
// Copies a self-sized block (its first Longint is its size).
bool BlockInSpeicherKopieren(tSpeicherCursor& c, const void* block);
// Writes the text with its terminating zero; nil as one zero byte.
bool TextInSpeicherKopieren(tSpeicherCursor& c, const char* text);
// Field writers, little-endian.
bool SchreibeL(tSpeicherCursor& c, int32_t v);
bool SchreibeW(tSpeicherCursor& c, uint16_t v);
bool SchreibeByte(tSpeicherCursor& c, uint8_t v);
bool SchreibeB(tSpeicherCursor& c, bool v);
bool SchreibeS(tSpeicherCursor& c, float v);
bool SchreibeD(tSpeicherCursor& c, double v);

// ---- readers (all check what remains; a failure changes neither cursor nor destination) ----
bool AusSpeicherKopieren(void* dest, tSpeicherCursor& c, int32_t n);
// Reads a self-sized block of stored size s: when s >= minGroesse copies min(destGroesse, s)
// bytes and answers true, else copies nothing and answers false; in both cases the cursor
// advances by s. A size below 4 or beyond what remains answers false and changes nothing.
bool BlockAusSpeicherKopieren(void* dest, tSpeicherCursor& c, int32_t minGroesse,
                              int32_t destGroesse);
bool BlockAusSpeicherLesen(void* dest, tSpeicherCursor& c, int32_t n);
// As BlockAusSpeicherKopieren, but advances by destGroesse (records of fixed length).
bool BlockAusSpeicherKopierenFest(void* dest, tSpeicherCursor& c, int32_t minGroesse,
                                  int32_t destGroesse);
// Advances by the image size stored 4 bytes after the cursor (an object image's header). The
// size must be at least 8 and within what remains.
bool BlockUeberspringen(tSpeicherCursor& c);
// Reads a zero-terminated text into an owned copy (nil for the empty text); the zero must lie
// within what remains.
bool TextAusSpeicherLesen(tSpeicherCursor& c, char*& text);
bool LeseL(tSpeicherCursor& c, int32_t& v);
bool LeseW(tSpeicherCursor& c, uint16_t& v);
bool LeseByte(tSpeicherCursor& c, uint8_t& v);
bool LeseB(tSpeicherCursor& c, bool& v);
bool LeseS(tSpeicherCursor& c, float& v);
bool LeseD(tSpeicherCursor& c, double& v);

// Field decoding from a header buffer at a byte offset (the buffer filled by BlockAus...).
int32_t FeldL(const uint8_t* puffer, size_t offset);
float FeldS(const uint8_t* puffer, size_t offset);
double FeldD(const uint8_t* puffer, size_t offset);
void FeldLSetzen(uint8_t* puffer, size_t offset, int32_t v);
void FeldSSetzen(uint8_t* puffer, size_t offset, float v);
void FeldDSetzen(uint8_t* puffer, size_t offset, double v);

// ---- raw pointer helpers ----
void* ZeigerVorruecken(void*& zeiger, int32_t n);
void* ZeigerPlus(const void* zeiger, int32_t n);
void ZeigerInkrement(void*& zeiger);
void KopiereBytes(void* dest, const void* quelle, int32_t n);    // overlap allowed
void KopiereBytes2(void* dest, const void* quelle, int32_t n);
void NullBytes(void* zeiger, int32_t n);
bool GleicheBytes(const void* a, const void* b, int32_t n);
// Sum of the bytes (0..255 each) in a wrapping 32-bit Longint; 0 for nil or n <= 0.
int32_t ByteSumme(const void* zeiger, int32_t n);

// ---- global memory ----
// Zero-filled, locked global-memory blocks (they may be handed to the clipboard and to other
// modules). nil when count or size is not positive or the allocation fails.
void* AllocGlobal(int32_t anzahl, int32_t groesse);
void* AllocGlobalFlags(int32_t anzahl, int32_t groesse, uint32_t flags);
void* AllocGlobalOderFehler(int32_t anzahl, int32_t groesse);   // throws tStillerAbbruch on nil
// Grows or shrinks a block (the new part zero-filled); nil on failure, the old block then stays.
void* ReAllocGlobal(void* zeiger, int32_t anzahl, int32_t groesse);
void* FreeGlobal(void* zeiger);
bool FreeGlobalNil(void*& zeiger);
void PaarAus(void* zeiger, int32_t groesse, tPuffer& puffer);
bool PufferAnlegen(tPuffer& puffer, int32_t anzahl, int32_t groesse);
void PufferFreigeben(tPuffer& puffer);

// The run time's silent abort: constructors that cannot get what they need throw it; callers
// catch it and take the result as nil.
struct tStillerAbbruch {};
