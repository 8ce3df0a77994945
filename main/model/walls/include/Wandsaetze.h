// The small records that walls, faces and segments keep and store: the intersector's point
// record, the 2D line-and-fill record, the 52-byte surface texture record and the wall type's
// 91-byte settings record. Each has one codec that writes and reads it field by field.
#pragma once
#include <cstdint>

#include "Speicherabbild.h"
#include "Vektoren.h"

// A point of the wall intersection: position and the numbers of the two walls meeting there.
struct WandPunktSatz {
    float x = 0, y = 0;
    int32_t wallA = -1, wallB = -1;
};
constexpr int32_t WandPunktSatzGroesse = 16;
// Same position (as floats) and same two wall numbers.
bool GleicherPunktSatz(const WandPunktSatz& a, const WandPunktSatz& b);
inline tV2 PunktVon(const WandPunktSatz& p) { return {p.x, p.y}; }
bool PunktSatzSchreiben(tSpeicherCursor& c, const WandPunktSatz& p);
WandPunktSatz PunktSatzAus(const uint8_t* b);   // decodes 16 bytes

// 2D line kind (0 .. 100), width and colour of a wall or segment line.
struct LinieUndFuellung {
    int32_t Linienart = 1;
    float Breite = 0.18f;
    float Farbe[3] = {0, 0, 0};
};
constexpr int32_t LinieUndFuellungGroesse = 20;
bool LinieUndFuellungSchreiben(tSpeicherCursor& c, const LinieUndFuellung& l);
LinieUndFuellung LinieUndFuellungAus(const uint8_t* b);
// Line kind within 0 .. 100 and no negative colour component.
bool LinieUndFuellungGesund(const LinieUndFuellung& l);
// The program's default record and the row of the line-and-fill table of a wall type.
LinieUndFuellung StandardLinieUndFuellung();
LinieUndFuellung LinieUndFuellungFuerMauertyp(int32_t typ);

// Texture properties (47 bytes, kept as stored) and the ray-light record behind them.
constexpr int32_t TexPropsGroesse = 47;
struct tTexturSatz {
    uint8_t Props[TexPropsGroesse] = {};
    uint8_t RLModus = 1;
    float RLWert = 0.015f;
};
// Defaults: kind byte 1, grey 0.7 colour, scales 1.0, no texture.
void TexturSatzInitialisieren(tTexturSatz& t, float grau = 0.7f);
// Sound texture: both reference numbers (bytes 39 and 43) not negative and the floats at bytes
// 2 and 10 at least 0.0001.
bool TexPropsGesund(const uint8_t* props);
bool GleicheTexturSaetze(const tTexturSatz& a, const tTexturSatz& b);
// Horizontal and vertical texture scale; a scale too small to divide by counts as 1.
void TexturSkalen(const tTexturSatz& t, float& su, float& sv);

// One wall type's settings record (91 bytes when stored).
struct tMauerProps {
    float Dicke = 0.24f;
    uint8_t Typ = 1;
    uint8_t Texturiert = 1;
    uint8_t Textur[TexPropsGroesse] = {};
    float Linienfarbe[3] = {0, 0, 0};
    float Musterfarbe[3] = {0, 0, 0};
    int32_t Muster = 3;
    int32_t Reserviert = 0;
    uint8_t MaterialVonUnten = 1;
    uint8_t RLModus = 1;
    float RLWert = 0.015f;
};
constexpr int32_t MauerPropsGroesse = 91;
constexpr int32_t AnzahlMauertypen = 7;
// The settings of wall type 0 .. 6 (other numbers: type 1) with their default thicknesses.
tMauerProps Mauertyp(int32_t typ);
// The surface a wall type gives its segments: texture properties and ray-light record.
tTexturSatz TexturSatzVon(const tMauerProps& p);
