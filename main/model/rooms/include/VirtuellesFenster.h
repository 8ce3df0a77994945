// Virtual windows: where a window or door runs through further walls lying against its own (a
// facing or insulation layer modelled as a wall), each of those walls holds a virtual window at
// the same spot, so that the hole passes through all of them. It takes size, outline and kind
// from its source and keeps its own wall, segments, position and side.
#pragma once
#include <cstdint>
#include <string>

#include "Tuerabbild.h"
#include "Wandoeffnung.h"

constexpr int32_t VirtuellesFensterTypeInfo = 49;
constexpr int32_t VirtuellesFensterGroesse = 37;

class tkvVirtuellesFenster : public tkvSelektierbaresMitWandoeffnung {
public:
    tkvVirtuellesFenster(tkvSelektierbaresMitWandoeffnung* quelle, tkvSegment* links, tkvSegment* rechts, float lambda,
                         bool seite, bool eigeneSeite, float bezugsbreite, bool gegenlaeufig);

    tkvSelektierbaresMitWandoeffnung* dasOrgFenster = nullptr;   // not owned
    float dasLambdaKopie = 0;
    tV2 dieRefEcken[4];
    bool istGegenlaeufig = false;

    int32_t TypeInfoID() override { return VirtuellesFensterTypeInfo; }
    int32_t UndoResID() override { return 16950; }
    int32_t MeinTyp() const override { return dasOrgFenster->MeinTyp(); }
    void dasLoch(tLochmasse& m) const override { dasOrgFenster->dasLoch(m); }
    const tOeffnungsUmriss& OeffnungAussen(int32_t i) const override { return dasOrgFenster->OeffnungAussen(i); }
    const tOeffnungsUmriss& OeffnungInnen(int32_t i) const override { return dasOrgFenster->OeffnungInnen(i); }
    void BerechneBreiteUndEcken() override;
    // Moves the working position so that no corner lies more than 2.5 mm beyond its segment.
    bool LambdaKorrigieren();

    int32_t nBytesZumSpeichern() override { return VirtuellesFensterGroesse; }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;

private:
    void BesorgeRefEckenUndLoch();
    void BerechneNeuesRefLambda();
};

// Every virtual copy of the list's openings takes its source's size and outline again.
void VirtuelleFensterNeuBerechnen(tkvMauerliste& liste);

// Places a virtual window of the source in the wall at a plan point.
tkvVirtuellesFenster* VirtuellesFensterEinfuegen(tkvMauerliste& liste, tkvSelektierbaresMitWandoeffnung* quelle,
                                                 const tV2& punkt, bool gegenlaeufig);
// Reads a 37-byte image: the source and both segments are found by their ids.
tLadeErgebnis VirtuellesFensterLesen(tSpeicherCursor& c, tkvMauerliste& liste, std::string& fehler);
