// The stair handle: the 1152-byte stair record first, so that a handle is also the address of
// the record image, then the parts it owns. The record's texture-property count mirrors the
// array held here; its pointer slots stay zero in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DlgTextureProps.h"
#include "OvAusbIntern.h"
#include "OvAusbTreppe.h"
#include "Treppen32.h"

namespace treppe32 {

constexpr int kRecordBytes = 1152;
constexpr int kSeitenKopf = 112;
constexpr int kPolyPropBytes = 32;
constexpr int kVarGelArt = 19;  // railing kind of a side with a variable railing

// One stair side with a variable railing.
struct TreppeVarGelData {
    uint8_t kopf[kSeitenKopf] = {};  // sizes at 0 and 8, property count at 96; slots zero
    VarGelHandle gelaender = nullptr;
    char* texBuffer = nullptr;
    TreppeVarGelPolyProp* props = nullptr;
    VarGelPfad* pfad = nullptr;           // as the last generation collected it
    VarGelPfad* pfadAngepasst = nullptr;  // adjusted by the point properties, built upon
    int32_t PropAnzahl() const;
    void SetzePropAnzahl(int32_t n);
};

struct Treppe32 {
    Treppen32Daten daten;
    std::vector<tDlgTextureProps> texProps;
    TreppeVarGelData* seite[2] = {nullptr, nullptr};
};
static_assert(offsetof(Treppe32, daten) == 0);

ovausb::LiveHandles& LiveTreppen();
bool IstTreppe(const Treppe32* h);
void Freigeben(Treppe32* h);
// Sets the record's texture-property count from the array.
void TexAnzahlAbgleichen(Treppe32& h);

// A new side record in slot `seite` (0 or 1); with a default railing its texture names come
// from the settings file at `ini`. False when a part could not be made (the side stays).
bool SeiteErzeugen(Treppe32& h, int seite, bool mitStandard, const char* ini);
bool SeiteKopieren(TreppeVarGelData& ziel, const TreppeVarGelData& quelle);
void SeiteFreigeben(TreppeVarGelData*& seite);
bool PfadKopieren(VarGelPfad*& ziel, const VarGelPfad* quelle);
void PfadFreigeben(VarGelPfad*& pfad);

// Creation of a stair of `kind` (-1: refit of the record *handle) reading defaults from the
// settings file at `ini` (may be empty).
int Erzeugen(int32_t kind, Treppen32Handle* handle, float a, float b, float c, const char* ini);
// The record upgrade of old records: version-4.03 railing values below version 4.029.
void Aufwerten(Treppen32Daten& t);

// The kind's display name, also its section in the standard file; empty outside 0..17.
const char* ArtName(int kind);
int TexPropAnzahlDerArt(int kind);
// Texture properties of the kind from the settings file into the entries (missing keys stay).
void TexPropsLesen(const char* ini, int kind, int typ, std::vector<tDlgTextureProps>& props);
// The six default texture names of a new railing side from section "FreiesGelaender".
int VarGelStandardTexturen(const char* ini, char** puffer);

// The kind's texture names from the cache, read from the settings file at `ini` on first use.
int TexturenDerArt(int32_t kind, char** namen, int32_t* anzahl, const char* ini);
// The kind's section of the stair standard file at `ini`; the four pens in writing order.
int StandardSchreiben(int32_t kind, const Treppen32Daten* t, char** namen, int32_t anzahl,
                      const OvPenStyle* stifte, const char* ini);

}  // namespace treppe32
