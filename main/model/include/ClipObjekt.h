// The roof clip profile of a wall segment: where along the segment (0 start, 1 end) the roofs
// cut the wall, and at which height above the segment's base level.
#pragma once
#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "Vektoren.h"

// One entry of a profile: parameter along the segment and height.
struct tClipProfilPunkt {
    float t = 0, h = 0;
};

class tClipObjekt : public TBPObject {
public:
    // Kind: 0 no profile (the segment is clipped away), 1 a profile that cuts nothing, 2 a real
    // profile.
    int32_t Art = 1;
    std::vector<float> Lambdas, Hoehen;   // the profile's parameters and heights above the base
    tV2 Start, Ende;
    float Basisniveau = 0, Oberniveau = 0;

    // Takes the profile of the segment start -> ende; heights are stored above the base level.
    bool ClipIt(const tV2& start, const tV2& ende, const std::vector<tClipProfilPunkt>& tabelle, float oben,
                float basis);
    int32_t Geclippt() const { return Art; }
    int32_t Anzahl() const { return static_cast<int32_t>(Lambdas.size()); }
    // The profile's point i on the line a -> b; a when there is no such point.
    void pEx(const tV2& a, const tV2& b, tV2& punkt, int32_t i) const;
    void p(int32_t i, tV2& punkt) const { pEx(Start, Ende, punkt, i); }
    // Height i above the base; the base level itself when there is no such entry.
    float h(int32_t i) const;
};

// A clip data record handed on with a leading flag byte.
constexpr size_t ClipDatenGroesse = 196;
void ClipDatenMitKennung(const uint8_t (&daten)[ClipDatenGroesse], uint8_t kennung, std::vector<uint8_t>& aus);
