// The walls' side of the building's facades: segments are the facades' faces, the wall list
// hands over the outer wall faces of a storey, marks the house fronts once the facades are
// traced, and asks the project to trace them again after the walls changed.
#include <cstring>

#include "Fassaden.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "SegmentUndo.h"
#include "Urmauer.h"
#include "VirtuelleWaende.h"
#include "Wand.h"

namespace fassadensegmente_intern {

constexpr int32_t kEreignisTextur = 32;
int32_t gAufgeschoben = 0;

template <class F>
void JedesLangseitensegment(const tkvUrmauer& m, F f) {
    for (int seite : {0, 2})
        if (const tkvWand* w = m.dieWandseiten[seite])
            for (int32_t i = 0; i < w->dieSegmente.Count; ++i) f(*w->Segment(i));
}

// The wall list of the storey, when the storey holds one (kept bytes hold no faces).
tkvMauerliste* ListeVon(tkvEinGeschoss* g) { return g ? dynamic_cast<tkvMauerliste*>(g->dieMauerliste) : nullptr; }

void SegmenteDesGeschosses(tkvEinGeschoss* g, std::vector<tFassadensegment*>& aus) {
    if (tkvMauerliste* l = ListeVon(g)) l->FassadenElementeMarkieren(&aus);
}

void HausfrontenDesGeschosses(tkvEinGeschoss* g) {
    if (tkvMauerliste* l = ListeVon(g)) l->SetHouseFronts();
}

}  // namespace fassadensegmente_intern

namespace fsi = fassadensegmente_intern;

// ---- the segment as a facade face ----

tkvEinGeschoss* tkvSegment::Geschoss() const {
    if (const tkvKontur* k = dieKontur(); k && k->dasGeschoss) return k->dasGeschoss;
    if (dieGeschossVar) return dieGeschossVar;
    const tkvUrmauer* m = dieMauer();
    return m ? m->dieGeschossVar : nullptr;
}

int32_t tkvSegment::Konturnummer() const {
    const tkvKontur* k = dieKontur();
    return k ? k->dieKonturnummer() : 0;
}

tOberflaechenDaten tkvSegment::Oberflaeche() const {
    uint8_t satz[kOberflaecheGroesse];
    const_cast<tkvSegment*>(this)->GetTexturProps(satz);
    tOberflaechenDaten o;
    OberflaecheDekodieren(satz, o);
    return o;
}

void tkvSegment::OberflaecheSetzen(const tOberflaechenDaten& o) {
    static_assert(kOberflaecheGroesse == TexPropsGroesse + 1 + sizeof(float));
    uint8_t satz[kOberflaecheGroesse];
    OberflaecheKodieren(o, satz);
    std::memcpy(dieTexProps.Props, satz, TexPropsGroesse);
    dieTexProps.RLModus = satz[TexPropsGroesse];
    std::memcpy(&dieTexProps.RLWert, satz + TexPropsGroesse + 1, sizeof(float));
}

void tkvSegment::TexturMitUndoSetzen(const tOberflaechenDaten& o) {
    UndoTexturMerken();
    OberflaecheSetzen(o);
    if (tkvUrmauer* m = dieMauer()) GeschossNeuAufbauen(m->dieGeschossVar, false);
    EventAusloesen(fsi::kEreignisTextur, 0);
}

void tkvSegment::FassadeLoesen() {
    for (tkvFassade* f : {dieFassade, dieFassade2})
        if (f) std::erase(f->Segmente, static_cast<tFassadensegment*>(this));
    dieFassade = dieFassade2 = nullptr;
}

// ---- contours, walls and the wall list ----

void tkvKontur::FuerFassadeVorbereiten(std::vector<tFassadensegment*>* sammler) {
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        tkvSegment* s = Segment(i);
        s->FassadeLoesen();
        if (sammler && s->istFassadenelement()) sammler->push_back(s);
    }
}

tkvSegment* tkvUrmauer::getSegWithHouseFront() const {
    for (int seite : {0, 2})
        if (const tkvWand* w = dieWandseiten[seite])
            for (int32_t i = 0; i < w->dieSegmente.Count; ++i)
                if (w->Segment(i)->dieFassade) return w->Segment(i);
    return nullptr;
}

void tkvUrmauer::SetHouseFronts() {
    // Roof-clipped pieces are not kept by the segments yet: each takes its first material and
    // no second facade.
    fsi::JedesLangseitensegment(*this, [](tkvSegment& s) {
        if (s.dieFassade2 && s.dieFassade2 != s.dieFassade)
            std::erase(s.dieFassade2->Segmente, static_cast<tFassadensegment*>(&s));
        s.dieFassade2 = nullptr;
        s.derMaterialIndex2 = s.derMaterialIndex;
    });
}

void tkvMauerliste::FassadenElementeMarkieren(std::vector<tFassadensegment*>* sammler) {
    for (int32_t i = 0; i < dieKonturen.Count; ++i) Kontur(i)->FuerFassadeVorbereiten(sammler);
}

void tkvMauerliste::SetHouseFronts() {
    for (int32_t i = 0; i < Count; ++i) Mauer(i)->SetHouseFronts();
}

void tkvMauerliste::MLFassadenSuchen() {
    if (fsi::gAufgeschoben == 0) AlleFassadenSuchen();
}

tFassadensucheAufschieben::tFassadensucheAufschieben() { ++fsi::gAufgeschoben; }
tFassadensucheAufschieben::~tFassadensucheAufschieben() { --fsi::gAufgeschoben; }

void FassadenquelleAnmelden() {
    FassadenquelleSetzen({&fsi::SegmenteDesGeschosses, &fsi::HausfrontenDesGeschosses});
}
