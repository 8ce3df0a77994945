// Dimension points bound to a wall: to one of its segments or to one of its openings. The
// dimensions themselves live above the walls; a wall knows the dimensions bound to it through
// this base and keeps their points attached while its outline is rebuilt, its segments are
// matched anew, its openings move or go, and it is mirrored.
#pragma once
#include <cstdint>
#include <vector>

#include "Vektoren.h"

class tkvUrmauer;

// Binding kinds of a measured point.
constexpr uint8_t MassbindungKeine = 0;
constexpr uint8_t MassbindungSegment = 1;    // a wall segment
constexpr uint8_t MassbindungOeffnung = 2;   // a window or door
constexpr uint8_t MassbindungObjekt = 3;     // a 3D object
constexpr uint8_t MassbindungWandloch = 4;   // a wall hole

// The binding of one measured point. Kind 1: the segment, whether the point sits on one of its
// ends, and its distance along the wall axis from the wall's start. Kinds 2 and 4: the opening,
// corner 0..3 of its outline or 4 + j for its wall-axis point j (0..2), and the distance along
// the edge (or axis) from that point.
struct tMassEcke {
    void* dasObjekt = nullptr;
    uint8_t dieArt = MassbindungKeine;
    bool amSegmentende = false;
    int16_t derIndex = 0;
    float derKantenabstand = 0;
    float dieWandposition = 0;
    float dieObjektmatrix[16] = {};
};

// What a wall needs of the openings its dimension points bind to; the openings' library
// installs it. Openings are opaque here (the objects the binding records hold).
struct tOeffnungsMassDienste {
    // The wall's windows, doors and wall holes.
    void (*Oeffnungen)(tkvUrmauer& mauer, std::vector<void*>& oeffnungen) = nullptr;
    // The opening's wall, its four outline corners and its three wall-axis points (the axis
    // point moved half the thickness to the left, the axis point, moved to the right).
    bool (*Punkte)(void* oeffnung, tkvUrmauer*& mauer, tV2 ecken[4], tV2 achse[3]) = nullptr;
    // The opening's label follows its dimensions.
    void (*BeschriftungVerschieben)(void* oeffnung) = nullptr;
};
void OeffnungsMassDiensteSetzen(const tOeffnungsMassDienste& dienste);
const tOeffnungsMassDienste& OeffnungsMassDienste();

// A dimension whose points may be bound to walls. It enters itself into the walls its points
// bind to (WandbindungenEintragen, after every change of a binding) and leaves them when it
// goes; a wall that goes first leaves the dimension.
class tWandMass {
public:
    tWandMass();
    virtual ~tWandMass();
    tWandMass(const tWandMass&) = delete;
    tWandMass& operator=(const tWandMass&) = delete;

    tMassEcke dieMassEcken[2];              // the bindings of the two measured points
    uint8_t dieBindungGueltig[2] = {0, 0};  // re-found during an outline rebuild
    std::vector<tkvUrmauer*> dieWaende;     // the walls this dimension is entered in

    // The current position of measured point i.
    virtual tV2 Masspunkt(int32_t i) const = 0;
    // Sets point i with its binding and recomputes the dimension.
    virtual void NeuerMasspunkt(int32_t i, const tMassEcke& ecke, const tV2& p) = 0;
    // Point i takes a position (binding unchanged); NeuBerechnen follows.
    virtual void MasspunktSetzen(int32_t i, const tV2& p) = 0;
    virtual void NeuBerechnen() = 0;
    // Angle dimensions re-aim their legs from two segments (each nearer end first).
    virtual bool istWinkelmass() const { return false; }
    virtual void BaueNeuAusPunkten(const tV2&, const tV2&, const tV2&, const tV2&) {}
    // The old and the new area of the dimension are redrawn.
    virtual void MassInvalidieren() {}
    // Both points are set again at their current positions, inside an undo step of the
    // dimension when asked.
    virtual void MasspunkteNeuSetzen(bool mitUndo);

    // The wall point i refers to: the segment's wall (kind 1) or the opening's (kinds 2, 4).
    tkvUrmauer* WandDerBindung(int32_t i) const;
    // Enters the dimension into the walls its bindings refer to.
    void WandbindungenEintragen();
    // The wall leaves (it is being freed).
    void WandVergessen(tkvUrmauer* mauer);
};

// A binding a dimension point lost to a deleted opening, kept by the deletion's undo step.
struct tGeloesteMassbindung {
    tWandMass* Mass = nullptr;
    int32_t Punkt = 0;
    tMassEcke Ecke;
};
// The wall's dimension points bound to the opening lose their binding and keep their position;
// each dimension is set anew (inside an undo step of its own when asked). What was lost is
// appended to geloest when given.
void FTWLMassbindungenLoesen(tkvUrmauer& mauer, void* oeffnung, bool mitUndo, std::vector<tGeloesteMassbindung>* geloest);
// Puts lost bindings back into the points that are still unbound, of the dimensions that still
// live, and sets those dimensions anew.
void MassbindungenWiederherstellen(const std::vector<tGeloesteMassbindung>& bindungen);

// Every point bound to the object (a segment or an opening being freed) loses its binding and
// keeps its position.
void MassbindungenAnObjektLoesen(const void* objekt);
