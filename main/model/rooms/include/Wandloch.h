// Wall holes: openings without a frame, a recess or passage whose left and right edges each
// have their own bottom, height and reveal angle, or whose shape is a free outline. A wall hole
// cuts both faces of its wall, stores itself in the project and goes to the clipboard.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Wandoeffnung.h"

constexpr int32_t WandlochTypeInfo = 22;
constexpr int32_t WandlochDatenGroesse = 87;
constexpr int32_t WandlochKopfGroesse = 200;
constexpr int32_t WandlochMindestKopf = 119;
constexpr int32_t WandlochTexPropsGroesse = 44;
constexpr int32_t LinienSatzGroesse = 20;

struct tWandlochKante {
    float Unten = 0;
    float Hoehe = 2.0f;
    bool BisDecke = false;
    float Winkel = 1.5707964f;   // the reveal's angle to the face; a right angle is square
};

struct tWandlochDaten {
    tWandlochKante Links, Rechts;
    float Breite = 0.9f;
    uint8_t TexProps[WandlochTexPropsGroesse] = {};
    uint16_t Wert74 = 0;
    uint8_t Wert76 = 0;
    bool mitUmriss = false;
    std::vector<tV2> Umriss;   // x along the wall, y up
    bool ohneKreuz = false;
};

// An edge pen: line style, width and colour.
struct tKantenstift {
    int32_t Stil = 0, Breite = 0;
    float Farbe[3] = {0, 0, 0};
};

class tovpWandloch : public tkvSelektierbaresMitWandoeffnung {
public:
    tovpWandloch(tkvEinGeschoss* geschoss, tkvSegment* links, tkvSegment* rechts, float lambda, bool seite,
                 const tWandlochDaten& daten);

    tWandlochDaten dieDaten;
    tOeffnungsUmriss dasAussen, dasInnen;
    uint8_t dieLinie[LinienSatzGroesse] = {};
    int32_t dieBauteilart = 0;
    bool dieFuellung = false;
    tKantenstift dieStifte[2];
    int32_t dieMateriallisteID = 0;

    int32_t TypeInfoID() override { return WandlochTypeInfo; }
    int32_t MeinTyp() const override { return OeffnungWandloch; }
    void dasLoch(tLochmasse& m) const override;
    const tOeffnungsUmriss& OeffnungAussen(int32_t) const override { return dasAussen; }
    const tOeffnungsUmriss& OeffnungInnen(int32_t) const override { return dasInnen; }
    void BerechneBreiteUndEcken() override;
    // The edge's top above the finished floor (to the ceiling: up to the opening's level 3).
    float Oberkante(const tWandlochKante& k) const;
    void Spiegeln(bool kantenTauschen);

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    // Reads one image into the wall list's openings: the wall at the stored placement point takes
    // it. Nil with the reason in fehler when the image is damaged or no wall takes the hole; the
    // cursor then stays where it was.
    static tovpWandloch* AusSpeicherLaden(tSpeicherCursor& c, tkvMauerliste& liste, std::string& fehler);

    // The clipboard block: {22, 1, size}, the properties record and the outline points.
    std::vector<uint8_t> ClipboardBlock() const;

private:
    tLochmasse dasLochVektor;
    void BesorgeOeffnungsdaten();
};

// The four plan corners of a hole of these properties at an axis point along a unit direction
// in a wall of thickness t: (-w/2, -t/2), (w/2, -t/2), (w/2 + t k1, t/2), (-w/2 - t k0, t/2) in
// (along, across to the left) coordinates, k0 and k1 the reveal factors of the left and right edge.
void WandlochEcken(const tWandlochDaten& d, const tV2& punkt, const tV2& richtung, float t, tV2 ecken[4]);

// Inserts a wall hole at a plan point into the wall there; nil when no wall takes it there or it
// would collide with an opening of that wall.
tovpWandloch* WandlochEinfuegen(tkvMauerliste& liste, const tV2& punkt, const tWandlochDaten& daten);
// Pastes a clipboard block at a plan point; nil with the reason for a foreign or damaged block.
tovpWandloch* WandlochEinfuegenNachCtrlV(tkvMauerliste& liste, const tV2& punkt, const uint8_t* block, size_t groesse,
                                         std::string& fehler);

// The 87-byte properties record (its pointer slot written as 0) and its reader (the outline
// comes from behind the record: punkte points of 8 bytes).
void WandlochDatenSchreiben(const tWandlochDaten& d, uint8_t* satz);
void WandlochDatenLesen(const uint8_t* satz, tWandlochDaten& d);
