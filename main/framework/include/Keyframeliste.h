// The key-frame list file of the animation recorder: a chunk file ("LST-Datei") holding the
// recording's settings (chunk 4096) and its key frames (chunk 8192, 57-byte records). Files of
// the older form, a plain run of 57-byte records, are still read.
//
// Layout of the chunk form (integers 32-bit little-endian):
//   0 identifier (16) | 16 version 0x10000 | 20 file length | 24 0 | 28 entry count |
//   32 byte sum of the directory | 36 zeros (64) | 100 directory (count x 16) | the chunks
#pragma once
#include <cstdint>
#include <functional>
#include <string>

constexpr int32_t kLSTKopfGroesse = 100;
constexpr int32_t kLSTVersion = 0x10000;
constexpr uint32_t kLSTChunkEinstellungen = 4096;
constexpr uint32_t kLSTChunkSchluesselbilder = 8192;
constexpr int32_t kLSTSatzGroesse = 57;
// The two 32-bit values of a record that older, shorter records lack; they read as -1 then.
constexpr int32_t kLSTSatzWertA = 49;
constexpr int32_t kLSTSatzWertB = 53;

// The recording's settings as the recorder keeps them; the file stores them in this order.
struct tLSTEinstellungen {
    bool Schalter[3] = {};
    int32_t Werte[6] = {};
    std::string Text;
    int32_t Wert7 = 0;
};

// Takes one key-frame record (kLSTSatzGroesse bytes); the first argument is always 1. False
// (or the run time's silent abort) stops the reading.
using tLSTSatzBehandlung = std::function<bool(int32_t, const uint8_t* satz)>;

// Whether the file starts with the key-frame list's identifier.
bool IstLSTDatei(const char* name);
// Reads either form. The chunk form fills the settings (a chunk that is missing leaves its
// part alone) and hands every record to the handler; alteForm tells which form was met, and
// the old form clears the first flag. A damaged or cut file answers false and changes
// neither the settings nor alteForm, and no record is handed on.
bool LSTLesen(const char* name, tLSTEinstellungen& einstellungen, bool& alteForm,
              const tLSTSatzBehandlung& behandlung);
// Writes the chunk form with `anzahl` records of kLSTSatzGroesse bytes each from `saetze`.
bool LSTSchreiben(const char* name, const tLSTEinstellungen& einstellungen, int32_t anzahl,
                  const uint8_t* saetze);
