// Undo steps of changes made to walls and their face segments: 2D properties carried over from
// another element, a component type applied, a texture exchanged, the ray-light record changed.
// Each keeps the values before the change and exchanges them with the current ones, so one
// replay serves undo and redo.
#pragma once
#include <cstdint>
#include <vector>

#include "ElementUndo.h"
#include "UndoGenerisch.h"
#include "Wandsaetze.h"

class tkvSegment;
class tkvUrmauer;

// The segment's line-and-fill record (a 2D transfer).
class tUndoSeg2DUebertragen : public tUndoGenerischVeraendern {
public:
    explicit tUndoSeg2DUebertragen(tkvSegment* segment);
    LinieUndFuellung dieLinie;
    int32_t Bauteiltyp = 0;
    uint8_t Angewandt = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// A component type applied to a segment: its type and its line-and-fill record.
class tUndoSegLinientypUndFuellung : public tUndoLinientypUndFuellung {
public:
    explicit tUndoSegLinientypUndFuellung(tkvSegment* segment);
    LinieUndFuellung dieLinie;
    bool UNDOREDOIntern(int32_t modus) override;
};

// The segment's 52-byte texture record (the storey is raised anew after a replay).
class tUndoTexSegment : public tUndoGenerischVeraendern {
public:
    tUndoTexSegment(tkvSegment* segment, bool stuecke);
    bool Stuecke = false;   // the roof-clipped pieces' texture (none are kept yet: the segment's own)
    tTexturSatz dieTextur;
    bool UNDOREDOIntern(int32_t modus) override;
};

// The 5-byte ray-light record of the segment's texture.
class tUndoSegmentSetzeRLInfo : public tUndoGenerischVeraendern {
public:
    explicit tUndoSegmentSetzeRLInfo(tkvSegment* segment);
    uint8_t Modus = 1;
    float Wert = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// A wall's component type and 2D flag with the type and line-and-fill record of every segment
// of its four faces (a component type applied, or 2D properties carried over).
class tUndoWandLinientypUndFuellung : public tUndoLinientypUndFuellung {
public:
    tUndoWandLinientypUndFuellung(tkvUrmauer* mauer, int32_t textResID, int32_t zusatzResID);
    struct tSegmentZustand {
        tkvSegment* Segment;
        int32_t Bauteiltyp;
        uint8_t Angewandt;
        LinieUndFuellung Linie;
    };
    std::vector<tSegmentZustand> dieSegmente;
    bool UNDOREDOIntern(int32_t modus) override;
};

// Enters the step made by the factory as one undo step; a step that cannot be made or entered
// is skipped and the change goes on without it.
template <class F>
void UndoschrittVersuchen(F&& erzeugen) {
    try {
        EinzelnenUndoschrittEintragen(erzeugen());
    } catch (...) {
    }
}
