// A storey built in the test with its wall list, and walls made for it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Geschoss.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Undo.h"
#include "Urmauer.h"

class tTestgeschoss {
public:
    explicit tTestgeschoss(int32_t id = 3) : geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, Hoehen(), 0, 3) {
        gebaeude.dieGeschosse.Insert(&geschoss);
        liste = new tkvMauerliste(&geschoss);
        liste->dieGeschossIDNummer = id;
    }
    ~tTestgeschoss() {
        UndoschritteFreigeben();   // steps may hold walls of this list
        delete liste;
    }
    tkvUrmauer* Wand(float x0, float y0, float x1, float y1, float dicke = 0.24f) {
        tMauerProps p = Mauertyp(1);
        p.Dicke = dicke;
        return new tkvUrmauer({x0, y0}, {x1, y1}, p, &geschoss, 0, liste);
    }
    // The four walls on the axes of a w x h rectangle from the origin, added one by one.
    bool Rechteck(float w, float h, bool mitUndo = false) {
        bool ok = true;
        const float p[5][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            tkvUrmauer* m = Wand(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
            ok = (mitUndo ? liste->AddOneWallMitUNDO(m) : liste->AddOneWall(m)) && ok;
        }
        return ok;
    }
    std::vector<uint8_t> Abbild() {
        std::vector<uint8_t> b(static_cast<size_t>(liste->nBytesZumSpeichern()));
        tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
        liste->inSpeicherSchreiben(c);
        return b;
    }

    // A storey from 0 to 2.5 without floor, ceiling or covering thicknesses.
    static tGRec Hoehen() {
        tGRec r;
        r.dieBelagdicke = r.dieRohdeckendicke = r.dieFussbodendicke = 0;
        r.dieGeschosshoehe = 2.5f;
        return r;
    }
    tovpGebaeude gebaeude{"", 0.0f, 0, 3};
    tkvEinGeschoss geschoss;
    tkvMauerliste* liste = nullptr;
};

// Writes one wall's version 4 image.
inline std::vector<uint8_t> MauerAbbildV4(tkvUrmauer& m) {
    std::vector<uint8_t> b(static_cast<size_t>(m.nBytesZumSpeichernEX()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    m.inSpeicherSchreibenEX(c);
    return b;
}

// A plain segment on a face from a to b (not entered into the face).
inline std::unique_ptr<tkvSegment> SegmentAuf(tkvWand* wand, const tV2& a, const tV2& b) {
    const float farbe[3] = {0, 0, 0};
    tTexturSatz tex;
    return std::make_unique<tkvSegment>(wand, WandPunktSatz{a.x, a.y}, WandPunktSatz{b.x, b.y}, tex, true, false,
                                        farbe, 0);
}
