// Chunks: blocks of a file addressed by a directory of 16-byte entries {id, position, length,
// byte sum}. Project files, object files, catalogue items and the key-frame list write their
// blocks with ChunkSchreiben, find them in their directory with ChunkSuchen and read them back
// with ChunkLesen, which tests the byte sum.
//
// Every chunk written or read is one step of the program's progress counter, which this unit
// keeps: a silent first pass of an operation counts its steps this way.
#pragma once
#include <cstdint>

#include "Speicherabbild.h"
#include "VirtuelleDatei.h"

// ---- directory entries ----------------------------------------------------------------------
struct ChunkEintrag {
    uint32_t ID = 0;
    int32_t Position = 0;   // the chunk's first byte in the file
    int32_t Laenge = 0;     // in bytes
    int32_t Summe = 0;      // ByteSumme of the chunk's bytes
};
constexpr int32_t kChunkEintragGroesse = 16;

// The stored form of an entry (little-endian, field by field).
void ChunkEintragKodieren(const ChunkEintrag& e, uint8_t* ziel);
ChunkEintrag ChunkEintragDekodieren(const uint8_t* quelle);
// A directory of `anzahl` entries to and from its stored form (anzahl x 16 bytes).
void ChunkverzeichnisKodieren(const ChunkEintrag* liste, int32_t anzahl, uint8_t* ziel);
void ChunkverzeichnisDekodieren(const uint8_t* quelle, int32_t anzahl, ChunkEintrag* liste);
// The byte sum of a directory's stored form, as file headers record it.
int32_t ChunkverzeichnisSumme(const ChunkEintrag* liste, int32_t anzahl);

// The first index 0..letzterIndex (callers pass count - 1) whose entry has
// (ID and maske) = wert; that entry is copied to ziel. -1 when none (ziel unchanged).
int32_t ChunkSuchen(ChunkEintrag& ziel, const ChunkEintrag* liste, int32_t letzterIndex,
                    uint32_t wert, uint32_t maske);
bool ChunkVorhanden(ChunkEintrag& ziel, const ChunkEintrag* liste, int32_t letzterIndex,
                    uint32_t wert, uint32_t maske);

// ---- writing and reading --------------------------------------------------------------------
// One progress step; with data and laenge > 0 the entry becomes {id, file position, laenge,
// byte sum} and the data are written: true. Otherwise (no data, no length, a failed write)
// the entry is 16 zero bytes (readers then find no such chunk) and the answer is false.
bool ChunkSchreiben(tVirtuelleDatei& datei, uint32_t id, const void* daten, int32_t laenge,
                    ChunkEintrag& eintrag);
// ChunkSchreiben of the block, which is then freed (pointer nil, length 0).
bool ChunkSchreibenUndFreigeben(tVirtuelleDatei& datei, uint32_t id, tPuffer& block,
                                ChunkEintrag& eintrag);
// One progress step; reads the entry's chunk into puffer and tests its byte sum. False without
// a buffer or when laenge differs from the entry's length (no damage is marked then); false and
// BeschaedigtGefunden when the chunk lies outside the file, cannot be read or its byte sum
// differs - unless OhnePruefsumme, which takes a differing sum as read (and marks the damage).
bool ChunkEinlesen(tVirtuelleDatei& datei, const ChunkEintrag& eintrag, void* puffer, int32_t laenge);
// A zero-filled global block of the entry's length, filled by ChunkEinlesen. On failure the
// block is freed (pointer nil, length 0). A chunk that does not fit in the file is refused
// before anything is allocated.
bool ChunkLesen(tVirtuelleDatei& datei, const ChunkEintrag& eintrag, tPuffer& block);
// The chunk `id` of an engine object file, read through the file's own directory. The block is
// zeroed first; true when the chunk was found and read.
bool ChunkAusObjektdatei(const char* dateiname, uint32_t id, ChunkEintrag& eintrag, tPuffer& block);

// A chunk failed its read or byte-sum test (the project reader reports the project damaged).
extern bool BeschaedigtGefunden;
// Fixed at start-up from the option "-NoChunkChkSum": differing byte sums are accepted.
extern bool OhnePruefsumme;

// ---- progress counting ----------------------------------------------------------------------
// Counts n steps.
void FortschrittWeiter(int32_t n);
void FortschrittEinsWeiter();
void FortschrittZuruecksetzen();
int32_t FortschrittZaehler();
