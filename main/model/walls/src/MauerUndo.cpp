#include "MauerUndo.h"

#include "Mauerliste.h"
#include "Raum.h"
#include "Urmauer.h"

namespace mauerundo_intern {
constexpr int32_t kTextEinfuegen = 17008;
constexpr int32_t kTextLoeschen = 17009;
constexpr int32_t kTextNeuaufbau = 16943;
}  // namespace mauerundo_intern

tUndoMauerLoeschenOderEinfuegen::tUndoMauerLoeschenOderEinfuegen(tkvUrmauer* mauer, bool einfuegen)
    : tUndoObjekt(einfuegen ? mauerundo_intern::kTextEinfuegen : mauerundo_intern::kTextLoeschen, 0, nullptr),
      dieMauer(mauer),
      dieListe(mauer ? mauer->dieMauerliste : nullptr) {}

tUndoMauerLoeschenOderEinfuegen::~tUndoMauerLoeschenOderEinfuegen() {
    // The step owns the wall while it is out of its list.
    if (dieMauer && dieListe && dieListe->IndexOf(static_cast<TBPObject*>(dieMauer)) < 0) delete dieMauer;
}

bool tUndoMauerLoeschenOderEinfuegen::UNDOREDOStart() {
    if (!dieMauer || !dieListe) return false;
    const int32_t i = dieListe->IndexOf(static_cast<TBPObject*>(dieMauer));
    if (i >= 0) {
        Position = i;
        dieListe->AtDelete(i);
        dieMauer->SegmenteAusKonturenEntfernen();
    } else {
        dieListe->AtInsert(Position >= 0 && Position <= dieListe->Count ? Position : dieListe->Count,
                           static_cast<TBPObject*>(dieMauer));
    }
    return true;
}

bool tUndoMauerLoeschenOderEinfuegen::UNDOREDOStop() { return true; }

tSegmentUndRaumMerker::tSegmentUndRaumMerker(tkvMauerliste* liste)
    : tUndoObjekt(mauerundo_intern::kTextNeuaufbau, 0, nullptr), dieListe(liste), dieGemerktenRaeume(true, 2, 4) {}

tSegmentUndRaumMerker::~tSegmentUndRaumMerker() {
    if (dieListe && dieListe->derSegmentUndRaumMerker == this) dieListe->derSegmentUndRaumMerker = nullptr;
}

bool tSegmentUndRaumMerker::UNDOREDOStart() {
    if (!dieListe) return false;
    if (!dieListe->MerkerSelbstErzeugt) dieListe->derSegmentUndRaumMerker = this;
    // The persistent rooms dropped by the other direction's rebuild come back first.
    for (int32_t i = 0; i < dieGemerktenRaeume.Count; ++i)
        dieListe->dieFestenRaeume.AtInsert(dieListe->dieFestenRaeume.Count, dieGemerktenRaeume.Items[i]);
    dieGemerktenRaeume.DeleteAll();
    dieListe->NeuHochziehen();
    return true;
}

bool tSegmentUndRaumMerker::UNDOREDOStop() {
    if (dieListe && dieListe->derSegmentUndRaumMerker == this && !dieListe->MerkerSelbstErzeugt)
        dieListe->derSegmentUndRaumMerker = nullptr;
    return true;
}
