#include "MauerUndo.h"

#include <algorithm>

#include "Mauerliste.h"
#include "Raum.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Undo.h"
#include "Wand.h"

namespace mauerundo_intern {
constexpr int32_t kTextEinfuegen = 17008;
constexpr int32_t kTextLoeschen = 17009;
// "<Unbestimmtes Objekt>": names the rebuild step and a multiple insertion that added no wall.
constexpr int32_t kTextUnbestimmt = 16943;
constexpr int32_t kTextWand = 16956;
}  // namespace mauerundo_intern

tUndoMauerLoeschenOderEinfuegen::tUndoMauerLoeschenOderEinfuegen(tkvUrmauer* mauer, bool einfuegen)
    // The step reads "Wand einfügen" or "Wand löschen": the wall's name, then the action.
    : tUndoObjekt(mauer ? mauer->UndoResID() : mauerundo_intern::kTextWand,
                  einfuegen ? mauerundo_intern::kTextEinfuegen : mauerundo_intern::kTextLoeschen, nullptr),
      dieMauer(mauer),
      dieListe(mauer ? mauer->dieMauerliste : nullptr),
      Position(dieListe ? dieListe->IndexOf(static_cast<TBPObject*>(mauer)) : -1),
      Einfuegen(einfuegen) {}

void tUndoMauerLoeschenOderEinfuegen::SchrittWurdeBeendet(bool ok) {
    tUndoObjekt::SchrittWurdeBeendet(ok);
    Wirkungslos = !Einfuegen && dieMauer && dieListe && dieListe->IndexOf(static_cast<TBPObject*>(dieMauer)) >= 0;
}

tUndoMauerLoeschenOderEinfuegen::~tUndoMauerLoeschenOderEinfuegen() {
    // The step owns the wall while it is out of its list.
    if (dieMauer && dieListe && dieListe->IndexOf(static_cast<TBPObject*>(dieMauer)) < 0) delete dieMauer;
}

bool tUndoMauerLoeschenOderEinfuegen::UNDOREDOStart() {
    if (!dieMauer || !dieListe) return false;
    if (Wirkungslos) return true;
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

tUndoMehrerMauernLoeschenOderEinfuegen::tUndoMehrerMauernLoeschenOderEinfuegen(tkvMauerliste* liste, int32_t alteAnzahl)
    : tUndoObjekt(mauerundo_intern::kTextUnbestimmt, mauerundo_intern::kTextEinfuegen, nullptr), dieListe(liste) {
    for (int32_t i = std::max(0, alteAnzahl); liste && i < liste->Count; ++i) dieMauern.push_back(liste->Mauer(i));
    // The step is named after the walls added ("Wand einfügen"); the undetermined object
    // names it only when none was added.
    if (!dieMauern.empty() && dieMauern.front()) TextResID = dieMauern.front()->UndoResID();
}

tUndoMehrerMauernLoeschenOderEinfuegen::~tUndoMehrerMauernLoeschenOderEinfuegen() {
    for (tkvUrmauer* m : dieMauern)
        if (dieListe && dieListe->IndexOf(static_cast<TBPObject*>(m)) < 0) delete m;
}

bool tUndoMehrerMauernLoeschenOderEinfuegen::UNDOREDOStart() {
    if (!dieListe) return false;
    for (tkvUrmauer* m : dieMauern) {
        const int32_t i = dieListe->IndexOf(static_cast<TBPObject*>(m));
        if (i >= 0) {
            dieListe->AtDelete(i);
            m->SegmenteAusKonturenEntfernen();
        } else {
            dieListe->AtInsert(dieListe->Count, static_cast<TBPObject*>(m));
        }
    }
    return true;
}

tSegmentUndRaumMerker::tSegmentUndRaumMerker(tkvMauerliste* liste)
    : tUndoObjekt(mauerundo_intern::kTextUnbestimmt, 0, nullptr), dieListe(liste), dieGemerktenRaeume(true, 2, 4) {}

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
    Wiederherstellen = true;
    dieListe->NeuHochziehen();
    Wiederherstellen = false;
    // The rebuilt storey shows in plan and in 3D: the views render anew once the undo or
    // redo is over (a plan kept showing the wall that was just undone).
    PlanNeuzeichnenMerken();
    SetzeGlobalenMerker();
    Rueckgaengig = !Rueckgaengig;
    return true;
}

void tSegmentUndRaumMerker::Erfassen(tWandmerker& ziel) const {
    ziel.clear();
    for (int32_t i = 0; dieListe && i < dieListe->Count; ++i)
        for (const tkvWand* w : dieListe->Mauer(i)->dieWandseiten) {
            if (!w) continue;
            std::vector<tSegmentMerker>& v = ziel[w];
            for (int32_t j = 0; j < w->dieSegmente.Count; ++j) {
                const tkvSegment* s = w->Segment(j);
                v.push_back({s->dieLambdas[0], s->dieLambdas[1], s->derPersRaum});
            }
        }
}

void tSegmentUndRaumMerker::SegmenteAbgleichenBeenden(tkvWand* wand) const {
    if (!Wiederherstellen || !wand) return;
    const tWandmerker& quelle = Rueckgaengig ? Vorher : Nachher;
    auto it = quelle.find(wand);
    if (it == quelle.end()) return;
    for (int32_t j = 0; j < wand->dieSegmente.Count; ++j) {
        tkvSegment* s = wand->Segment(j);
        float best = 0;
        for (const tSegmentMerker& m : it->second) {
            const float u = std::min(s->dieLambdas[1], m.Lambda1) - std::max(s->dieLambdas[0], m.Lambda0);
            if (u > best) best = u, s->derPersRaum = m.PersRaum;
        }
    }
}

bool tSegmentUndRaumMerker::UNDOREDOStop() {
    if (dieListe && dieListe->derSegmentUndRaumMerker == this && !dieListe->MerkerSelbstErzeugt)
        dieListe->derSegmentUndRaumMerker = nullptr;
    return true;
}
