// A contour: a closed (or open) chain of wall segments traced round a room, round the outside of
// a group of walls or round a room's hole. It classifies itself while it is traced and answers
// the geometric questions that rooms and the storey ask of it.
#pragma once
#include <cstdint>
#include <vector>

#include "EindeutigeID.h"
#include "Vektoren.h"

class tkvSegment;
class tkvMauerliste;
class tkvEinGeschoss;
class tkvRaum;

constexpr uint16_t kfAussen = 0x0100;
constexpr uint16_t kfOffen = 0x0200;
constexpr uint16_t kfKonvex = 0x2000;
constexpr uint16_t kfOhneZ = 0x4000;

struct tKonturRechteck {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class tkvKontur : public tObjektMitEindeutigerID {
public:
    tkvKontur(tkvEinGeschoss* geschoss, uint8_t index);
    ~tkvKontur() override;

    TCollection dieSegmente;   // not owning, in tracing order
    tKonturRechteck dasRechteck;
    uint16_t dieKonturflags = 0;
    tkvRaum* derInterneRaum = nullptr;
    tkvEinGeschoss* dasGeschoss = nullptr;
    tV2 derInnenpunkt;
    uint8_t derKonturindex = 0;

    tkvSegment* Segment(int32_t i) const { return dieSegmente.AtAls<tkvSegment>(i); }
    int32_t AnzahlSegmente() const { return dieSegmente.Count; }
    // Traces from the start segment, files an ordinary contour into the list's contours and
    // classifies the chain (outer, open, convex) and finds its inner point.
    void Verfolgen(tkvSegment* start, tkvMauerliste* liste);
    // Drops a segment that is being freed.
    void SegmentVergessen(tkvSegment* s);
    bool istAussen() const { return (dieKonturflags & kfAussen) != 0; }
    // Every segment drops its roof clip; some segment is cut by the roofs.
    void ClippdatenLoeschen();
    bool Geclippt() const;
    bool istOffen() const { return (dieKonturflags & kfOffen) != 0; }
    bool Konvex() const { return (dieKonturflags & kfKonvex) != 0; }
    bool ohneZ() const { return (dieKonturflags & kfOhneZ) != 0; }
    void BerechneBBox();
    bool PunktInnerhalb(const tV2& x) const;
    // 1: other's inner point inside this; 3: this one's inside other; 2: apart.
    int32_t BeziehungZu(const tkvKontur& andere) const;
    // Start points with the enclosed area on the left.
    std::vector<tV2> V2ArrayLinks() const;
    float GetFlaeche() const;
    tkvRaum* derRAum() const { return derInterneRaum; }
    int32_t TypeInfoID() override { return 11; }
    // Bottom and top height of the walls along the contour.
    virtual float WandUnten() const;
    virtual float WandOben() const;
    // Raises every segment in chain order into the room being built.
    void WaendeHochziehen(const int32_t* Indextabelle, bool Texturversatz);

private:
    void InnenpunktSuchen();
};
