// A contour: a closed (or open) chain of wall segments traced round a room, round the outside of
// a group of walls or round a room's hole. It classifies itself while it is traced and answers
// the geometric questions that rooms and the storey ask of it.
#pragma once
#include <cstdint>
#include <vector>

#include "EindeutigeID.h"
#include "Raumbuchflaeche.h"
#include "Vektoren.h"

class tkvSegment;
class tkvUrmauer;
class tkvRoomWallAdder;
class tFassadensegment;
class tExtDC;
struct tWeltAbbildung;
class tExport2D;
struct tClipProfilPunkt;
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

// Where the contours' lines go when a storey is exported: each entry may be nil; a zero answer
// ends the export. The flag pair passed with every call is (1, 1).
struct tKonturLinienExport {
    void* Kontext = nullptr;
    int32_t (*Linie2D)(void* kontext, float x0, float y0, float x1, float y1, int32_t a, int32_t b) = nullptr;
    // n points given in an array of n + 1 slots.
    int32_t (*Polylinie2D)(void* kontext, const tV2* punkte, int32_t n, int32_t a, int32_t b) = nullptr;
    int32_t (*Linie3D)(void* kontext, const tV3& von, const tV3& bis, int32_t a, int32_t b) = nullptr;
    int32_t (*Polylinie3D)(void* kontext, const tV3* punkte, int32_t n, int32_t a, int32_t b) = nullptr;
};
// The slab of a room for the 3D export: its outline, its base level, its thickness, ceiling or floor.
using tKonturPlattenExport = int32_t (*)(void* kontext, int32_t anzahl, const tV2* punkte, float basis,
                                         float dicke, bool oben);
// One point handed to the renderer's room records: position, then texture coordinates.
struct tKonturEckpunkt {
    float x = 0, y = 0, z = 0, u = 0, v = 0;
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
    uint8_t derVirtuellStatus = 2;   // 0 every segment virtual, 1 some, 2 none
    int32_t dieAnzahlVirtuellerSegmente = 0;
    bool RBZerlegungVersucht = false;
    tRBFlaecheHalter dieRBFlaeche;   // the outline's room-book area, made at most once

    tkvSegment* Segment(int32_t i) const { return dieSegmente.AtAls<tkvSegment>(i); }
    int32_t AnzahlSegmente() const { return dieSegmente.Count; }
    // Without alle, the virtual segments are not counted.
    int32_t AnzahlSegmente(bool alle) const {
        return alle ? dieSegmente.Count : dieSegmente.Count - dieAnzahlVirtuellerSegmente;
    }
    // Traces from the start segment, files an ordinary contour into the list's contours and
    // classifies the chain (outer, open, convex) and finds its inner point.
    void Verfolgen(tkvSegment* start, tkvMauerliste* liste);
    // Drops a segment that is being freed.
    void SegmentVergessen(tkvSegment* s);
    bool istAussen() const { return (dieKonturflags & kfAussen) != 0; }
    // Every segment drops its roof clip; some segment is cut by the roofs.
    void ClippdatenLoeschen();
    bool Geclippt() const;
    // Every segment leaves its facade; the facade elements among them are offered to the
    // collector (nil: none).
    void FuerFassadeVorbereiten(std::vector<tFassadensegment*>* sammler);
    bool istOffen() const { return (dieKonturflags & kfOffen) != 0; }
    bool Konvex() const { return (dieKonturflags & kfKonvex) != 0; }
    bool ohneZ() const { return (dieKonturflags & kfOhneZ) != 0; }
    void BerechneBBox();
    bool PunktInnerhalb(const tV2& x) const;
    // The bounding rectangle alone (border included); false for an open chain.
    bool PunktInnerhalbEx(const tV2& x) const;
    // The places along the chain where the wall changes (a chain on one wall: 1); 0 when outer.
    int32_t GetNumberOfWalls() const;
    // The centre of the bounding rectangle, or the segments' midpoints weighted by length.
    void Schwerpunkt(bool ausRechteck, tV2& mitte);
    // Widens min and max by every start point, at zUnten and zOben.
    void GetMinMax(tV3& min, tV3& max, float zUnten, float zOben) const;
    // The start points' extent along the axes u (first) and v.
    void GetMinMaxSystem(tV2& min, tV2& max, const tV2& achseV, const tV2& achseU) const;
    // For an outline of the flat: low byte 1 + its place among the flat's holes, high byte its
    // building's place in the project; 0 for other contours.
    virtual uint16_t dieKonturnummer() const;
    // The segments from erster up to letzter (in the left-hand order) may form a bay.
    bool ErkerOK(int32_t erster, int32_t letzter) const;
    // Start points in chain order.
    std::vector<tV2> AllocV2Array() const;
    // The left-hand points with the changed corners of the neighbours of every mitred segment,
    // and per point the id of the segment that gave it.
    std::vector<tV2> AllocV2ArrayLinksEX2(std::vector<int32_t>& ids) const;
    // The outline's room-book area (nil when it cannot be made; tried once).
    const tRBFlaeche* RBZerlegung();
    float RBFlaeche();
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
    // Numbers the segments' materials (and their openings') from zaehler on.
    void Durchzaehlen(int32_t& zaehler);
    // One point per start point from anzahl on, at height z; forwards in chain order.
    void EckenEintragen(int32_t& anzahl, tKonturEckpunkt* punkte, float z, bool vorwaerts) const;
    void EckenEintragen2(tkvRoomWallAdder& adder, bool vorwaerts, float z) const;
    // The polygon along the tops of the contour's walls, following their roof clips.
    void Deckenabschluss(tkvRoomWallAdder& adder, bool umkehren, float z) const;
    // Segment i takes the clip table tabellen[basis + i]; basis moves on by the segment count.
    bool AnDaechernClippen(const std::vector<std::vector<tClipProfilPunkt>>* tabellen, int32_t& basis, int32_t art,
                           float hoeheA, float hoeheB);
    // Outlines of the ceiling (decke) or floor holes of the contour walls with contour polygons.
    void HoleDeckeLoecher(std::vector<std::vector<tV2>>& liste, bool decke) const;
    void HoleBodenLoecher(std::vector<std::vector<tV2>>& liste, bool decke) const;
    // ---- drawing and export ----
    void Malen(tExtDC& dc, const tWeltAbbildung& abbildung) const;
    bool Exportiere2DLinien(const tKonturLinienExport& e) const;
    bool Exportiere3DLinien(const tKonturLinienExport& e) const;
    // The room's ceiling slab (oben) or floor slab; false when the room is open that way.
    bool Exportiere3DVolumen(tKonturPlattenExport platte, void* kontext, bool oben) const;
    bool Exportiere2DEX(tExport2D* e) const;

private:
    void InnenpunktSuchen();
    void VirtuelleSegmenteZaehlen();
    // Each wall of a segment with a contour polygon once: its outline of the given kind.
    void LochUmrisseSammeln(std::vector<std::vector<tV2>>& liste, std::vector<tV2> tkvUrmauer::*umriss) const;
};
