// Scale bars of the plan: a rectangle of a given length and height divided into equal segments.
// Plan scale bars belong to a storey and live in one program-wide collection; a new bar is put
// there as an undo step of its own.
#pragma once
#include <cstdint>

#include "Elementsammlungen.h"
#include "Selektierbares.h"

constexpr int32_t MassstabBalkenTypeInfo = 60;
constexpr int32_t MassstabBalkenUndoResID = 20178;   // "Maßstabsleiste"
constexpr int32_t MSBalkenParameterGroesse = 156;
constexpr int32_t kMSBalkenSegmenteMax = 100;

// The settings record of a bar (156 bytes as stored): style, length and height in metres, the
// number of segments (1 .. 100), the unit of the numbers, the title switches and the two fonts.
struct tMSBalkenParameter {
    uint8_t derStil = 0;
    uint8_t LaengeAbsolut = 0;
    float dieLaenge = 5.0f;
    float dieHoehe = 0.2f;
    int32_t dieAnzahl = 5;
    int32_t dieEinheit = 0;
    bool TitelAnzeigen = true;
    bool TitelUnten = false;
    uint8_t dieTitelSchrift[68] = {};
    uint8_t dieMassSchrift[68] = {};
};
void MSBalkenParameterSchreiben(const tMSBalkenParameter& p, uint8_t* satz);
// False (and the record untouched) when the segment count lies outside 1 .. 100.
bool MSBalkenParameterLesen(const uint8_t* satz, tMSBalkenParameter& p);
// The default record of new bars.
tMSBalkenParameter& MSBalkenVorgabe();

class tAlleMassstabBalken;

class tkvMassstabBalken : public tkvInNurEinemGeschossSelektierbares {
public:
    // Throws for a segment count outside 1 .. 100.
    tkvMassstabBalken(const tMSBalkenParameter& parameter, tkvEinGeschoss* geschoss);

    tMSBalkenParameter dieParameter;
    tV2 diePosition;                          // centre of the bar
    float dieTeilung[kMSBalkenSegmenteMax + 1] = {};   // divisions from the left end
    tAlleMassstabBalken* meineSammlung = nullptr;

    int32_t TypeInfoID() override { return MassstabBalkenTypeInfo; }
    int32_t UndoResID() override { return MassstabBalkenUndoResID; }
    bool KannClipboard() override { return false; }
    bool istKonstruktivesElement() override { return false; }
    bool imSchnittSichtbar() override { return false; }
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;

    virtual void VerschiebeUm(const tV2& d);
    virtual void Neue_Position(const tV2& p);
    // The corners round the centre: (-L/2, -H/2), (L/2, -H/2), (L/2, H/2), (-L/2, H/2).
    void BerechneEcken();
};

class tAlleMassstabBalken : public tGlobaleSammlung {
public:
    tAlleMassstabBalken();
    ~tAlleMassstabBalken() override { FreeAll(); }
    tkvMassstabBalken* Balken(int32_t i) const;
    // A bar of the settings in the storey, inserted as one undo step and moved to the position;
    // nil when it cannot be made.
    tkvMassstabBalken* NeuerBalken(tkvEinGeschoss* geschoss, const tMSBalkenParameter& parameter, const tV2& position);
};
tAlleMassstabBalken& AlleMassstabBalken();
