// Undo steps of walls: a wall inserted into or deleted from its wall list, and the segment and
// room marker that a wall list records around a rebuild so that undo and redo give the rooms
// their persistent data back.
#pragma once
#include <cstdint>

#include "Undo.h"

class tkvUrmauer;
class tkvMauerliste;

// Inserting (einfuegen) or deleting one wall. While the wall is out of its list the step owns it.
class tUndoMauerLoeschenOderEinfuegen : public tUndoObjekt {
public:
    tUndoMauerLoeschenOderEinfuegen(tkvUrmauer* mauer, bool einfuegen);
    ~tUndoMauerLoeschenOderEinfuegen() override;
    tkvUrmauer* dieMauer = nullptr;
    tkvMauerliste* dieListe = nullptr;
    int32_t Position = -1;
    bool Drin = true;   // the wall is in the list now
    bool UNDOREDOStart() override;
    bool UNDOREDOStop() override;
};

// Keeps the persistent rooms that a rebuild dropped; replayed, it gives them back to the list
// and rebuilds, so the rooms find their numbers and names again.
class tSegmentUndRaumMerker : public tUndoObjekt {
public:
    explicit tSegmentUndRaumMerker(tkvMauerliste* liste);
    ~tSegmentUndRaumMerker() override;
    tkvMauerliste* dieListe = nullptr;
    TCollection dieGemerktenRaeume;   // owned persistent rooms
    bool UNDOREDOStart() override;
    bool UNDOREDOStop() override;
};
