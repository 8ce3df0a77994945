// A wall face: one side of a wall's rectangle. It holds the segments the intersector cuts it
// into and, after every intersection, matches the new segments with the previous ones so that
// the user's settings and the segment objects themselves survive the rebuild.
#pragma once
#include <cstdint>

#include "Objektpool.h"
#include "Selektierbares.h"
#include "Wandsaetze.h"

class tkvUrmauer;
class tkvSegment;
class tkvMauerliste;

// How the faces meet at one outline corner of a wall (18 bytes when packed).
struct tEckzustand {
    uint16_t Flags = 0;
    tV2 Punkt1;   // where the face that ends at this corner stops
    tV2 Punkt2;   // where the face that starts at this corner begins
};

// Face states in the face's flag word.
constexpr uint32_t WandStartFrei = 1024;
constexpr uint32_t WandGanzFrei = 2048;
constexpr uint32_t WandEndeFrei = 4096;

class tkvWand : public tkvInNurEinemGeschossSelektierbares {
public:
    OBJEKTPOOL_OPERATOREN
    tkvWand(tkvUrmauer* mauer, int16_t seite, const tV2& start, const tV2& ende);
    ~tkvWand() override;

    tV2 derStartpunkt, derEndpunkt;
    WandPunktSatz dieStartecke, dieEndecke;
    tkvUrmauer* dieMauer = nullptr;
    TCollection dieSegmente;        // owned, start to end
    TCollection dieAltenSegmente;   // owned, the previous rebuild's segments
    int16_t dieSeite = 0;
    bool SegmenteNeu = false;

    tkvSegment* Segment(int32_t i) const { return dieSegmente.AtAls<tkvSegment>(i); }
    int32_t nAktiveSegmente() const { return dieSegmente.Count; }
    void Verschieben(const tV2& start, const tV2& ende);
    // The wall was mirrored: new side number, points transformed, segments reversed.
    void RichtungUmdrehen(const tMatrix44& m, int16_t seite);

    // The first segment whose fit test of the same name accepts an opening at x of width w.
    tkvSegment* kannFTWLEinfuegen(float x, float w) const;
    tkvSegment* kannFTWLEinfuegenEX(float x, float w) const;
    tkvSegment* kannFTWLTeilweiseEinfuegen(float x, float w) const;
    tkvSegment* kannFTWLTeilweiseEinfuegenEX(float x, float w) const;

    // Long faces drop the drawing stretches of their segments.
    void dieSegmenteUnterteilen();
    void dieSegmenteLoeschen();   // unlinks all segments without freeing them
    void macheUnSichtbar(tEckzustand& start, tEckzustand& ende);
    // New segments from n intersection points of the list's result starting at index erster.
    void neueSegmente(tkvMauerliste* liste, const WandPunktSatz& startecke, const WandPunktSatz& endecke,
                      tEckzustand& startzustand, tEckzustand& endzustand, int32_t erster, int32_t n,
                      bool startFrei);
    void NeueSegmenteAbgleichen(tkvMauerliste* liste);

    int32_t TypeInfoID() override { return 1; }
    int32_t UndoResID() override { return 16943; }
    void EventAusloesen(int32_t, bool) override {}
    bool AllgemeinLoeschenIntern(bool& flag) override {
        flag = false;
        return false;
    }
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }

private:
    void SegmenteVergleichen();
    void SegmenteAbgleichen();
};

// How well an old segment a and a new segment b of a face cover one another.
float Ueberdeckungsmass(const tkvSegment* a, const tkvSegment* b);
