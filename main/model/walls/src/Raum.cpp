#include "Raum.h"

#include <algorithm>
#include <cmath>

#include "Kontur.h"
#include "Mauerliste.h"
#include "Segment.h"

tPersistenterRaum* tPersistenteRaeume::MitNummer(int32_t nummer) const {
    for (int32_t i = 0; i < Count; ++i)
        if (Raum(i)->Nummer == nummer) return Raum(i);
    return nullptr;
}

int32_t tPersistenteRaeume::NaechsteFreieNummer(int32_t ab) const {
    int32_t n = ab;
    while (MitNummer(n)) ++n;
    return n;
}

void tPersistenteRaeume::Zuruecksetzen() {
    for (int32_t i = 0; i < Count; ++i) Raum(i)->Vergeben = false;
}

tkvRaum::tkvRaum(tkvMauerliste* liste, tkvKontur* kontur, int32_t nummer)
    : dieMauerliste(liste), dieKontur(kontur), dieRaumnummer(nummer), dieUmgebendenRaeume(false, 2, 4),
      dieLoecher(false, 2, 4) {
    if (kontur) kontur->derInterneRaum = this;
}

tkvRaum::~tkvRaum() {
    if (dieKontur && dieKontur->derInterneRaum == this) dieKontur->derInterneRaum = nullptr;
    dieUmgebendenRaeume.DeleteAll();
    dieLoecher.DeleteAll();
}

int32_t tkvRaum::BeziehungZu(const tkvKontur* kontur) const {
    if (!dieKontur || !kontur) return 3;
    return dieKontur->BeziehungZu(*kontur);
}

void tkvRaum::BestimmeUmgebendenRaum() {
    derUmgebendeRaum = nullptr;
    int32_t meiste = -1;
    for (int32_t i = 0; i < dieUmgebendenRaeume.Count; ++i) {
        auto* r = dieUmgebendenRaeume.AtAls<tkvRaum>(i);
        if (r->dieUmgebendenRaeume.Count > meiste) meiste = r->dieUmgebendenRaeume.Count, derUmgebendeRaum = r;
    }
}

void tkvRaum::BestimmeMaterialUndPersRaum() {
    if (derPersRaum || !dieMauerliste) return;
    tBDmaterialsammlung sammlung;
    auto abstimmen = [&](const tkvKontur* k) {
        for (int32_t i = 0; k && i < k->AnzahlSegmente(); ++i) {
            const tkvSegment* s = k->Segment(i);
            if (s->derPersRaum != 0)
                sammlung.NeuesMaterial(s->derPersRaum, 0, std::fabs(s->dieMauerLambdas[1] - s->dieMauerLambdas[0]));
        }
    };
    abstimmen(dieKontur);
    for (int32_t i = 0; i < dieLoecher.Count; ++i) abstimmen(dieLoecher.AtAls<tkvKontur>(i));
    int32_t wert = 0;
    const int32_t gewinner = sammlung.DerGewinner(wert);
    tPersistenteRaeume& feste = dieMauerliste->dieFestenRaeume;
    tPersistenterRaum* p = gewinner ? feste.MitNummer(gewinner) : nullptr;
    if (!p || p->Vergeben) {
        p = new tPersistenterRaum(feste.NaechsteFreieNummer(dieRaumnummer));
        feste.AtInsert(feste.Count, static_cast<TBPObject*>(p));
        dieMauerliste->PersRaumErzeugt(p);
    }
    p->Vergeben = true;
    derPersRaum = p;
    dieRaumnummer = p->Nummer;
    // The segments remember the room they border for the next rebuild.
    auto merken = [&](const tkvKontur* k) {
        for (int32_t i = 0; k && i < k->AnzahlSegmente(); ++i) k->Segment(i)->derPersRaum = p->Nummer;
    };
    merken(dieKontur);
}

float tkvRaum::Flaeche() const { return dieKontur ? dieKontur->GetFlaeche() : 0; }

tkvWohnung::~tkvWohnung() { Ausraeumen(); }

void tkvWohnung::Ausraeumen() {
    for (int32_t i = dieRaeume.Count - 1; i >= 0; --i)
        if (Raum(i) != this) delete Raum(i);
    dieRaeume.DeleteAll();
    dieLoecher.DeleteAll();
}

void tkvWohnung::FindeLoecher(TCollection& konturen) {
    dieLoecher.DeleteAll();
    for (int32_t i = 0; i < konturen.Count; ++i) {
        auto* k = konturen.AtAls<tkvKontur>(i);
        if (k->istAussen() && !k->istOffen()) dieLoecher.AtInsert(dieLoecher.Count, static_cast<TBPObject*>(k));
    }
}

void tBDmaterialsammlung::NeuesMaterial(int32_t schluessel, int32_t wert, float gewicht) {
    auto it = std::lower_bound(eintraege_.begin(), eintraege_.end(), schluessel,
                               [](const tEintrag& e, int32_t s) { return e.Schluessel < s; });
    if (it != eintraege_.end() && it->Schluessel == schluessel)
        it->Gewicht += gewicht;
    else
        eintraege_.insert(it, {schluessel, wert, gewicht});
}

int32_t tBDmaterialsammlung::DerGewinner(int32_t& wert) const {
    wert = 0;
    int32_t schluessel = 0;
    float best = -1.0f;
    for (const tEintrag& e : eintraege_)
        if (e.Gewicht > best) best = e.Gewicht, wert = e.Wert, schluessel = e.Schluessel;
    return schluessel;
}
