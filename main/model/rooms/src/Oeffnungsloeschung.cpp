// Counting and deleting a storey's openings by kind.
#include "Oeffnungsloeschung.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Geschoss.h"
#include "MassAnWand.h"
#include "Mauerliste.h"
#include "Undo.h"
#include "Urmauer.h"
#include "VirtuellesFenster.h"
#include "Wandoeffnung.h"

namespace oeffnungsloeschung_intern {

using tOeffnung = tkvSelektierbaresMitWandoeffnung;

bool IstKopie(tOeffnung* o) { return o->TypeInfoID() == VirtuellesFensterTypeInfo; }

// The openings of the kind, virtual copies first: a copy asks its source for its kind and
// outline, so it goes before the source and comes back after it.
std::vector<tOeffnung*> OeffnungenDerArt(tkvMauerliste& liste, int32_t typ) {
    std::vector<tOeffnung*> r;
    if (!OeffnungsregisterVorhanden(liste)) return r;
    for (tOeffnung* o : OeffnungenVon(liste).Alle())
        if (o->MeinTyp() == typ) r.push_back(o);
    std::stable_partition(r.begin(), r.end(), IstKopie);
    return r;
}

// The walls lost or regained openings: their plan bodies are cut anew, the storey raised again.
void WaendeNeuAufbauen(tkvMauerliste& liste, const std::set<tkvUrmauer*>& waende) {
    for (tkvUrmauer* m : waende)
        if (liste.IndexOf(static_cast<TBPObject*>(m)) >= 0) m->InPolygoneZerlegen(ArchitektengerechteDarstellung() && m->agz());
    GeschossNeuAufbauen(liste.dasGeschoss, true);
}

// Takes the opening out of its wall; the dimension points bound to it stay where they are,
// unbound (what they lost is appended for the undo).
std::unique_ptr<tOeffnung> Herausnehmen(tOeffnungsregister& r, tOeffnung* o, std::vector<tGeloesteMassbindung>& geloest) {
    if (o->dieMauer) FTWLMassbindungenLoesen(*o->dieMauer, o, false, &geloest);
    return r.Herausnehmen(o);
}

// The deletion as an undo step: undo puts the openings back into their walls (sources before
// their copies) and the dimension points back onto them, redo takes them out again. The step
// owns the openings while they are out.
class tUndoOeffnungenLoeschen : public tUndoObjekt {
public:
    tUndoOeffnungenLoeschen(tkvMauerliste* liste, int32_t textResID, std::vector<std::unique_ptr<tOeffnung>> weg,
                            std::vector<tGeloesteMassbindung> bindungen)
        : tUndoObjekt(textResID, 0, nullptr), dieListe(liste), draussen(std::move(weg)), dieBindungen(std::move(bindungen)) {}

    bool UNDOREDOStart() override {
        if (!dieListe) return false;
        tOeffnungsregister& r = OeffnungenVon(*dieListe);
        std::set<tkvUrmauer*> waende;
        bool ok = true;
        if (!draussen.empty()) {
            for (auto it = draussen.rbegin(); it != draussen.rend(); ++it) {
                tOeffnung* o = it->get();
                waende.insert(o->dieMauer);
                if (OeffnungZurueckbringen(r, std::move(*it))) drinnen.insert(drinnen.begin(), o);
                else ok = false;
            }
            draussen.clear();
        } else {
            for (tOeffnung* o : drinnen) {
                waende.insert(o->dieMauer);
                if (std::unique_ptr<tOeffnung> aus = Herausnehmen(r, o, dieBindungen)) draussen.push_back(std::move(aus));
                else ok = false;
            }
            drinnen.clear();
        }
        WaendeNeuAufbauen(*dieListe, waende);
        // Back in their walls, the openings take their dimension points again.
        if (draussen.empty()) {
            MassbindungenWiederherstellen(dieBindungen);
            dieBindungen.clear();
        }
        return ok;
    }

private:
    tkvMauerliste* dieListe;
    std::vector<std::unique_ptr<tOeffnung>> draussen;   // owned while deleted
    std::vector<tOeffnung*> drinnen;                    // in their walls again (not owned)
    std::vector<tGeloesteMassbindung> dieBindungen;     // the points they lost while out
};

}  // namespace oeffnungsloeschung_intern

bool OeffnungZurueckbringen(tOeffnungsregister& r, std::unique_ptr<tkvSelektierbaresMitWandoeffnung> o) {
    if (!o) return false;
    o->daslSegment = o->dasrSegment = nullptr;
    if (!r.Einfuegen(std::move(o))) return false;
    r.SegmenteSuchen();
    return true;
}

bool VirtuelleKopienDerMauerLoeschen(tkvUrmauer& mauer) {
    namespace in = oeffnungsloeschung_intern;
    tkvMauerliste* liste = mauer.dieMauerliste;
    if (!liste || !OeffnungsregisterVorhanden(*liste)) return false;
    tOeffnungsregister& r = OeffnungenVon(*liste);
    const std::vector<in::tOeffnung*> alle = r.Alle();
    std::vector<in::tOeffnung*> opfer;
    auto nehmen = [&](in::tOeffnung* o) {
        if (std::find(opfer.begin(), opfer.end(), o) == opfer.end()) opfer.push_back(o);
    };
    auto quelle = [](in::tOeffnung* o) {
        return in::IstKopie(o) ? static_cast<tkvVirtuellesFenster*>(o)->dasOrgFenster : nullptr;
    };
    for (in::tOeffnung* o : alle) {
        if (o->dieMauer != &mauer) continue;
        // A copy stands for its source: the source and all its copies elsewhere go.
        in::tOeffnung* q = in::IstKopie(o) ? quelle(o) : o;
        for (in::tOeffnung* k : alle)
            if (k->dieMauer != &mauer && quelle(k) == q) nehmen(k);
        if (q != o && q && q->dieMauer != &mauer) nehmen(q);
    }
    if (opfer.empty()) return false;
    std::stable_partition(opfer.begin(), opfer.end(), in::IstKopie);   // copies before sources
    std::set<tkvUrmauer*> waende;
    std::vector<std::unique_ptr<in::tOeffnung>> weg;
    std::vector<tGeloesteMassbindung> bindungen;
    const int32_t text = opfer.front()->UndoResID();
    for (in::tOeffnung* o : opfer) {
        waende.insert(o->dieMauer);
        if (std::unique_ptr<in::tOeffnung> aus = in::Herausnehmen(r, o, bindungen)) weg.push_back(std::move(aus));
    }
    try {
        EinzelnenUndoschrittEintragen(new in::tUndoOeffnungenLoeschen(liste, text, std::move(weg), std::move(bindungen)));
    } catch (...) {
        // recording is locked: the openings go without a step
    }
    in::WaendeNeuAufbauen(*liste, waende);
    return true;
}

int32_t nFTWLs(tkvMauerliste& liste, int32_t typ) {
    return static_cast<int32_t>(oeffnungsloeschung_intern::OeffnungenDerArt(liste, typ).size());
}

bool LoescheAlleFTWLs(tkvMauerliste& liste, int32_t typ, bool& selektiertGeloescht, int32_t undoResID) {
    namespace in = oeffnungsloeschung_intern;
    selektiertGeloescht = false;
    const std::vector<in::tOeffnung*> opfer = in::OeffnungenDerArt(liste, typ);
    if (opfer.empty()) return false;
    tOeffnungsregister& r = OeffnungenVon(liste);
    std::set<tkvUrmauer*> waende;
    std::vector<std::unique_ptr<in::tOeffnung>> weg;
    std::vector<tGeloesteMassbindung> bindungen;
    for (in::tOeffnung* o : opfer) {
        if (o->istSelektiert()) selektiertGeloescht = true;
        waende.insert(o->dieMauer);
        if (std::unique_ptr<in::tOeffnung> aus = in::Herausnehmen(r, o, bindungen)) weg.push_back(std::move(aus));
    }
    if (undoResID > 0) {
        try {
            EinzelnenUndoschrittEintragen(
                new in::tUndoOeffnungenLoeschen(&liste, undoResID, std::move(weg), std::move(bindungen)));
        } catch (...) {
            // recording is locked (an undo runs or a project loads): the openings go without a step
        }
    }
    in::WaendeNeuAufbauen(liste, waende);
    return true;
}
