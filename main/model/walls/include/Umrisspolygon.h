// A long face of a wall seen in elevation: x along the wall's axis (signed distance from its
// start), y the height. Each segment stands up to the ceiling's underside or follows its roof
// clip profile; the room book reads the wall's length, area and area formula from it.
#pragma once
#include <cstdint>

#include "Basispolygon.h"
#include "Wandsaetze.h"

class tkvWand;
class tkvSegment;
class tFormel;

class tUmrisspolygon : public tBasispolygon {
public:
    explicit tUmrisspolygon(const tkvWand& wand);

    float dieUnterkante = 0;
    float dieOberkante = 0;
    tV2 derAchsanfang, dasAchsende;
    float derAnfangsparameter = 0;
    float derEndparameter = 0;
    WandPunktSatz dieAnfangsecke, dieSchlussecke;
    const TCollection* dieSEgmente = nullptr;   // not owned

    void Sammeln();
    void AddSegment(const tkvSegment& s);
    // Takes the first and last top points out to the wall's outline corners where the segments
    // stop short of them (a mitred or trimmed end).
    void FehlendeEndenKorrigieren();
    float Laenge() const;
    float Flaeche() const;
    // The area formula (nil when none can be made); the caller owns it.
    tFormel* Formel() const;

private:
    float Parameter(const tV2& p) const;
    void UmrissEndeKorrigieren(int32_t p, int32_t q, const WandPunktSatz& ecke, float& parameter);
};

// The face's outline (nil with true: no segments); false when it cannot be made.
bool UmrissErstellen(const tkvWand* wand, tUmrisspolygon*& umriss);
// Same number of points, each pair within 0.001.
bool UmrisseGleich(const tUmrisspolygon& a, const tUmrisspolygon& b);
