// Undo steps of walls: a wall inserted into or deleted from its wall list, and the segment and
// room marker that a wall list records around a rebuild so that undo and redo give the rooms
// their persistent data back.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Undo.h"
#include "Vektoren.h"

class tkvUrmauer;
class tkvMauerliste;
class tkvWand;

// Inserting (einfuegen) or deleting one wall. While the wall is out of its list the step owns it.
// The wall's place in the list is kept from the start, so undoing a deletion puts it back there.
class tUndoMauerLoeschenOderEinfuegen : public tUndoObjekt {
public:
    tUndoMauerLoeschenOderEinfuegen(tkvUrmauer* mauer, bool einfuegen);
    ~tUndoMauerLoeschenOderEinfuegen() override;
    tkvUrmauer* dieMauer = nullptr;
    tkvMauerliste* dieListe = nullptr;
    int32_t Position = -1;
    bool Einfuegen = false;
    bool Wirkungslos = false;   // a deletion the other walls refused: the wall never left
    void SchrittWurdeBeendet(bool ok) override;
    bool UNDOREDOStart() override;
    bool UNDOREDOStop() override;
};

// Inserting several walls at once: the walls from the old wall count on. While they are out of
// their list the step owns them.
class tUndoMehrerMauernLoeschenOderEinfuegen : public tUndoObjekt {
public:
    tUndoMehrerMauernLoeschenOderEinfuegen(tkvMauerliste* liste, int32_t alteAnzahl);
    ~tUndoMehrerMauernLoeschenOderEinfuegen() override;
    tkvMauerliste* dieListe = nullptr;
    std::vector<tkvUrmauer*> dieMauern;
    bool UNDOREDOStart() override;
};

// Splitting a wall: the wall's ends before (or after) the split, and the new wall, which the step
// owns while it is out of its list. Each replay exchanges the ends, takes the new wall out or
// puts it back and moves the openings between the two; the rebuild follows in the marker step.
class tUndoMauerTrennen : public tUndoObjekt {
public:
    tUndoMauerTrennen(tkvUrmauer* mauer, tkvUrmauer* neue);
    ~tUndoMauerTrennen() override;
    tkvUrmauer* dieMauer = nullptr;
    tkvUrmauer* dieNeue = nullptr;
    tkvMauerliste* dieListe = nullptr;
    tV2 Anfang, Ende;      // the wall's other ends
    float Trennstelle = 0; // the split's distance from the wall's start
    bool UNDOREDOStart() override;
};

// Moving walls: each wall with its other ends. Each replay exchanges every wall's ends with the
// kept ones; the rebuild follows in the marker step recorded after it.
class tUndoMauernVerschieben : public tUndoObjekt {
public:
    // Named " verschieben" after "Wand".
    tUndoMauernVerschieben();
    struct tEnden {
        tkvUrmauer* Mauer;
        tV2 Anfang, Ende;
        // How far the wall's openings move along its axis with the change (an axis start that
        // moves would otherwise carry them along).
        float Oeffnungsversatz = 0;
    };
    std::vector<tEnden> dieMauern;
    bool UNDOREDOStart() override;
};

// New ends (and with them thickness and type) of one wall: each replay exchanges the wall's ends,
// thickness and type with the kept ones; the openings move back by the offset the change moved
// them by, and forth again on redo.
class tUndoMauerMProps : public tUndoObjekt {
public:
    tUndoMauerMProps(tkvUrmauer* mauer, float dx, float dy, bool flag);
    tkvUrmauer* dieMauer = nullptr;
    tV2 Anfang, Ende;
    float Dicke = 0;
    uint8_t Typ = 0;
    float dx = 0, dy = 0;
    bool Flag = false;
    bool UNDOREDOStart() override;
};

// Reversing a wall's direction: each replay reverses it once more.
class tUndoMauerRichtungUmdrehen : public tUndoObjekt {
public:
    explicit tUndoMauerRichtungUmdrehen(tkvUrmauer* mauer);
    tkvUrmauer* dieMauer = nullptr;
    bool UNDOREDOStart() override;
};

// Gives the walls new ends in one undo step (when recording is possible), rebuilds the storey
// with the rooms' memory; enden: the new ends in the order of the walls.
bool MauernNeueEndenMitUndo(const std::vector<tUndoMauernVerschieben::tEnden>& enden);
// Moves all the wall's openings along its axis, through the same hook as a wall whose ends are
// adapted (AnNeueEndenAnpassenEX); the next rebuild binds them to the faces.
void OeffnungenVerschieben(tkvUrmauer& mauer, float versatz);
// Mirrors the wall across the perpendicular bisector of its axis: start and end exchange, and
// with them the faces. No undo, no rebuild.
void MauerSpiegeln(tkvUrmauer* mauer);
// Reverses the wall's direction with an undo step and rebuilds the storey.
bool MauerRichtungUmdrehen(tkvUrmauer* mauer);

// Which persistent room each stretch of a face bordered.
struct tSegmentMerker {
    float Lambda0, Lambda1;
    int32_t PersRaum;
};
using tWandmerker = std::unordered_map<const tkvWand*, std::vector<tSegmentMerker>>;

// Remembers, per wall face, the persistent rooms the segments bordered before and after a
// rebuild, and keeps the persistent rooms that a rebuild dropped. Replayed, it gives the
// dropped rooms back, rebuilds, and hands the new segments the memory of the state it returns
// to, so the rooms find their numbers and names again.
class tSegmentUndRaumMerker : public tUndoObjekt {
public:
    explicit tSegmentUndRaumMerker(tkvMauerliste* liste);
    ~tSegmentUndRaumMerker() override;
    tkvMauerliste* dieListe = nullptr;
    TCollection dieGemerktenRaeume;   // owned persistent rooms
    tWandmerker Vorher, Nachher;
    bool Rueckgaengig = true;         // the next replay returns to the state before
    bool Wiederherstellen = false;    // a replay runs
    void Erfassen(tWandmerker& ziel) const;
    // During a replay: the face's new segments take the remembered persistent rooms.
    void SegmenteAbgleichenBeenden(tkvWand* wand) const;
    bool UNDOREDOStart() override;
    bool UNDOREDOStop() override;
};
