// The records of a free-form stair: the parameter record, the segment, click-point and edit
// records, with their defaults and the one codec per record that turns them into their packed
// little-endian images (parameter record 460 bytes, segment 47, click point 12, point edit 18,
// step edit 34). Lengths in metres, angles in radians.
#pragma once

#include <cstdint>
#include <vector>

namespace orbi {

// Plan point or vector, two floats (metres).
struct Point2 {
    float x = 0, y = 0;
};
using VEC2 = Point2;

struct Point3 {
    float x = 0, y = 0, z = 0;
};
using VEC3 = Point3;

// One plan line style: entry 3 e + l styles plan element e at level of detail l.
struct OrbiLinienStil {
    int32_t Farbe = 0;
    int32_t Stil = 0;
    float Breite = 0;
    uint8_t Sichtbar = 0;
};

constexpr int kValsGroesse = 460;
constexpr int kSegGroesse = 47;
constexpr int kAltSegGroesse = 14;
constexpr int kClickGroesse = 12;
constexpr int kPntEditGroesse = 18;
constexpr int kStufenEditGroesse = 34;

// The parameter record in memory; OrbiValsSchreiben/Lesen give its 460-byte image.
struct OrbiWerte {
    int32_t Version = 1;
    int32_t Groesse = kValsGroesse;
    int32_t Treppenform = 0;
    int32_t SubType = 0;
    float Hoehe = 0, Wangenstaerke = 0, WangenBzwUnterbauDH = 0, RefBreite = 0, RefLaenge = 0;
    float Antrittsbreite = 0, Laufbreite2 = 0, Laufbreite3 = 0, StufenStaerke = 0;
    float StufenUeberlappung = 0;
    int32_t AnzSteig = 0;
    float NivOben = 0, NivUnten = 0;
    uint8_t AnzSteigAuto = 0, NivObenAuto = 0, NivUntenAuto = 0, MitStossstufen = 0;
    float Bezugsniveau = 0, AustrittstufeBreite = 0;
    uint8_t MitAustrittstufe = 0;
    uint8_t Reserve81[3] = {};  // kept through a save blob, never through Get or Put
    int32_t SBSubtype = 0;
    float SBHoehe = 0;
    uint8_t SBLinks = 0, SBRechts = 0;
    float SBHandlaufB = 0, SBHandlaufH = 0, SBAnAusPfostenB = 0, SBAnAusPfostenH = 0;
    float SBZwischenPfostenB = 0, SBZwischenPfostenH = 0, SBZwischenElementeB = 0;
    float SBZwischenElementeH = 0, SBZwischenElementeDist = 0;
    uint8_t SegFormatNeu = 0, MitEdits = 0;
    uint8_t Reserve132[3] = {};  // as Reserve81
    float Steigung = 0, SollSteigung = 0;
    uint8_t StartFix = 0, EndeFix = 0;
    float StossstufenStaerke = 0, SollAuftritt = 0, MinAuftritt = 0, SollSchrittmass = 0;
    float Auftritt = 0, Auftritt2 = 0, Schrittmass = 0, UnterbauStaerke = 0;
    float BesteckMassOben = 0, BesteckMassUnten = 0;
    uint8_t KonturEditierbar = 0, LaufEditierbar = 0, StufenEditierbar = 0, NurUmriss = 0;
    int32_t SchnittModus = 0;
    float SchnittHoehe = 0, SchnittWinkel = 0, SchnittAbstand = 0;
    uint8_t SchnittAuswahl = 0;
    float StartKreisDurchmesser = 0, PfeilFaktor = 0;
    uint8_t PfeilGefuellt = 0, StartKreisGefuellt = 0;
    int32_t DetailStufe[6] = {};
    uint8_t Schraffiert = 0;
    int32_t SchraffurArt = 0, SchraffurWert1 = 0, SchraffurWert2 = 0, SchraffurWert3 = 0;
    OrbiLinienStil Linienstile[15];
    float Reserve452 = 0, Reserve456 = 0;
};

// One segment of the click polyline.
struct OrbiStairSeg {
    int32_t Version = 1;
    int32_t Groesse = kSegGroesse;
    uint8_t bBreiteVomVorgaenger = 1;  // start width taken from the previous segment
    uint8_t bEndeWieStart = 1;         // end width equals the start width
    float fPodest1 = 1.0f;             // first landing value (start width)
    float fPodest2 = 1.0f;             // second landing value (end width)
    float fLaenge = 0;
    uint8_t bWendeln = 1;  // wind the steps at the segment's start
    uint8_t bPodest = 0;   // the segment is a landing
    uint8_t bBogen = 0;    // arc flag of the polygon kind
    float fRadius = 0, fPodestVor = 0, fPodestNach = 0;
    uint8_t bWinkel = 0;
    float fWinkel = 0;
    uint8_t Reserve[5] = {};
};

struct OrbiClickPnt {
    float x = 0, y = 0;
    int32_t nPos = 0;
};

// An offset the user dragged one outline or walking-line point by.
struct OrbiPntEdit {
    int32_t Version = 1;
    int32_t Groesse = kPntEditGroesse;
    Point2 pnt;
    uint8_t bSelected = 0, bHot = 0;
};

// The offsets of one step line's left end, right end and third handle.
struct OrbiStufenEdit {
    int32_t Version = 1;
    int32_t Groesse = kStufenEditGroesse;
    Point2 a, b, c;
    uint8_t bSelected = 0, bHot = 0;
};

// Stair kinds run 0..8; anything else (compared unsigned) is kind 8.
int32_t KlemmeTreppenform(int32_t kind);
// Minimum click count, reference length and width of a kind (kind clamped).
int32_t KindKlickAnzahl(int32_t kind);
float KindRefLaenge(int32_t kind);
float KindRefBreite(int32_t kind);
float KindLaufbreite3(int32_t kind);

// The record a new generator of this kind, construction kind and balustrade kind holds.
OrbiWerte OrbiStandardWerte(int32_t kind, int32_t subType, int32_t sbSubtype);

// Image of the whole record, reserved bytes included (the save blob's form).
void OrbiValsSchreiben(const OrbiWerte& w, uint8_t* out460);
OrbiWerte OrbiValsLesen(const uint8_t* in460);
// The form Get and Put exchange: the same image with the reserved bytes and the two floats at
// 452 and 456 cleared, version 1 and size 460.
void OrbiValsAustausch(uint8_t* image460);

void OrbiSegSchreiben(const OrbiStairSeg& s, uint8_t* out47);
OrbiStairSeg OrbiSegLesen(const uint8_t* in47);
// The older 14-byte form: two flags and three floats over a default segment.
OrbiStairSeg OrbiAltSegLesen(const uint8_t* in14);

void OrbiClickSchreiben(const OrbiClickPnt& c, uint8_t* out12);
OrbiClickPnt OrbiClickLesen(const uint8_t* in12);
void OrbiPntEditSchreiben(const OrbiPntEdit& e, uint8_t* out18);
OrbiPntEdit OrbiPntEditLesen(const uint8_t* in18);
void OrbiStufenEditSchreiben(const OrbiStufenEdit& e, uint8_t* out34);
OrbiStufenEdit OrbiStufenEditLesen(const uint8_t* in34);

}  // namespace orbi
