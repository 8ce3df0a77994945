#include "Raum.h"

#include <algorithm>
#include <cmath>

#include "Kontur.h"
#include "Mauerliste.h"
#include "Mauerwerkverkleider.h"
#include "Segment.h"
#include "Volumenbestimmer.h"

namespace raum_intern {
tRaumDienste& Dienste() {
    static tRaumDienste dienste;
    return dienste;
}
}  // namespace raum_intern

void RaumDiensteSetzen(const tRaumDienste& dienste) { raum_intern::Dienste() = dienste; }
const tRaumDienste& RaumDienste() { return raum_intern::Dienste(); }

tPersistenterRaum* tPersistenteRaeume::Laderaum(int32_t schluessel) const {
    for (int32_t i = 0; schluessel != 0 && i < Count; ++i)
        if (Raum(i)->derLaderaum == schluessel) return Raum(i);
    return nullptr;
}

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
    for (int32_t i = 0; i < Count; ++i) {
        Raum(i)->Vergeben = false;
        Raum(i)->derAktuelleRaum = nullptr;
    }
}

tkvRaum::tkvRaum(tkvMauerliste* liste, tkvKontur* kontur, int32_t nummer)
    : dieMauerliste(liste), dieKontur(kontur), dieRaumnummer(nummer), dieUmgebendenRaeume(false, 2, 4),
      dieLoecher(false, 2, 4) {
    if (kontur) kontur->derInterneRaum = this;
}

tkvRaum::~tkvRaum() {
    if (dieKontur && dieKontur->derInterneRaum == this) dieKontur->derInterneRaum = nullptr;
    for (int32_t i = 0; i < dieLoecher.Count; ++i)
        if (dieLoecher.AtAls<tkvKontur>(i)->derInterneRaum == this) dieLoecher.AtAls<tkvKontur>(i)->derInterneRaum = nullptr;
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
    derStimmanteil = sammlung.Gewicht(gewinner);
    tPersistenteRaeume& feste = dieMauerliste->dieFestenRaeume;
    tPersistenterRaum* p = gewinner ? feste.MitNummer(gewinner) : nullptr;
    if (p && p->Vergeben) {
        // A split room: the part with the longer share of the old border keeps the record,
        // whichever part was formed first; the other part takes a new one.
        tkvRaum* anderer = p->derAktuelleRaum;
        if (anderer && anderer != this && anderer->derStimmanteil < derStimmanteil) {
            anderer->PersRaumBinden(anderer->NeuerPersRaum(0), true);
        } else {
            PersRaumBinden(NeuerPersRaum(0), true);
            return;
        }
    }
    // A key no record answers to was read with the walls: the new record keeps it, so the
    // stored room data find it and a saved storey saves the same keys again.
    if (!p) {
        PersRaumBinden(NeuerPersRaum(gewinner), true);
        return;
    }
    PersRaumBinden(p, false);
}

tPersistenterRaum* tkvRaum::NeuerPersRaum(int32_t geladen) {
    tPersistenteRaeume& feste = dieMauerliste->dieFestenRaeume;
    auto* p = new tPersistenterRaum(geladen ? geladen : feste.NaechsteFreieNummer(dieRaumnummer));
    p->derLaderaum = geladen;
    p->dieMauerliste = dieMauerliste;
    feste.AtInsert(feste.Count, static_cast<TBPObject*>(p));
    dieMauerliste->PersRaumErzeugt(p);
    return p;
}

void tkvRaum::PersRaumBinden(tPersistenterRaum* p, bool neu) {
    p->Vergeben = true;
    p->derAktuelleRaum = this;
    derPersRaum = p;
    dieRaumnummer = p->Nummer;
    const tRaumDienste& dienste = RaumDienste();
    if (neu && dienste.Erzeugt) dienste.Erzeugt(*p, *this);
    // The segments remember the room they border for the next rebuild.
    for (int32_t i = 0; dieKontur && i < dieKontur->AnzahlSegmente(); ++i) dieKontur->Segment(i)->derPersRaum = p->Nummer;
    if (dienste.Gebunden) dienste.Gebunden(*p, *this);
}

float tkvRaum::Flaeche() const { return dieKontur ? dieKontur->GetFlaeche() : 0; }

bool tkvRaum::Offen(bool oben) const { return RaumDienste().Offen && RaumDienste().Offen(*this, oben); }

bool tkvRaum::FrischeMauerverkleider = false;

tMehrereMauerwerkVerkleider* tkvRaum::MauerverkleiderBesorgen(const Dachliste& daecher) {
    if (!dieMauerverkleider || FrischeMauerverkleider)
        dieMauerverkleider = std::make_unique<tMehrereMauerwerkVerkleider>(this, daecher);
    return dieMauerverkleider.get();
}

std::vector<tkvRaum*> tkvRaum::Innenraeume() const {
    std::vector<tkvRaum*> innen;
    const tkvWohnung* w = dieMauerliste ? dieMauerliste->dieWohnung : nullptr;
    for (int32_t i = 0; w && i < w->dieRaeume.Count; ++i)
        if (w->Raum(i) != this && w->Raum(i)->derUmgebendeRaum == this) innen.push_back(w->Raum(i));
    return innen;
}

tkvRaum* tkvRaum::derRaumAnderStelle2D(const tV2& p, bool& imLoch) const {
    imLoch = false;
    if (dieKontur && !dieKontur->PunktInnerhalb(p)) return nullptr;
    for (tkvRaum* r : Innenraeume())
        if (r->dieKontur && r->dieKontur->PunktInnerhalb(p)) return r->derRaumAnderStelle2D(p, imLoch);
    for (int32_t i = 0; i < dieLoecher.Count && !imLoch; ++i) imLoch = dieLoecher.AtAls<tkvKontur>(i)->PunktInnerhalb(p);
    return const_cast<tkvRaum*>(this);
}

void tkvRaum::MauerwerkVerkleiden(const Dachliste& daecher, tkvEinGeschoss* unten, tkvEinGeschoss* oben,
                                  const tVerkleidungsziele& ziele) {
    MauerverkleiderBesorgen(daecher)->Verkleiden(unten, oben, ziele);
    for (tkvRaum* r : Innenraeume()) r->MauerwerkVerkleiden(daecher, unten, oben, ziele);
}

tRBVolumenBestimmer* tkvRaum::VolumenBestimmer() {
    if (!derRBVolumenBestimmer && dieKontur) derRBVolumenBestimmer = std::make_unique<tRBVolumenBestimmer>(this, 0.01f);
    return derRBVolumenBestimmer.get();
}

void tkvRaum::MauerverkleiderFreigeben() {
    dieMauerverkleider.reset();
    derRBVolumenBestimmer.reset();
    for (tkvRaum* r : Innenraeume()) r->MauerverkleiderFreigeben();
}

tkvWohnung::~tkvWohnung() { Ausraeumen(); }

void tkvWohnung::Ausraeumen() {
    // The claddings hold the contours that go with the rooms.
    dieMauerverkleider.reset();
    for (int32_t i = dieRaeume.Count - 1; i >= 0; --i)
        if (Raum(i) != this) delete Raum(i);
    dieRaeume.DeleteAll();
    for (int32_t i = 0; i < dieLoecher.Count; ++i)
        if (dieLoecher.AtAls<tkvKontur>(i)->derInterneRaum == this) dieLoecher.AtAls<tkvKontur>(i)->derInterneRaum = nullptr;
    dieLoecher.DeleteAll();
}

void tkvWohnung::FindeLoecher(TCollection& konturen) {
    dieLoecher.DeleteAll();
    // The outline of a wall group standing free is a hole of the innermost room around it;
    // innermost rooms (the most surrounding rooms) claim first, the flat takes what is left.
    std::vector<tkvRaum*> raeume;
    for (int32_t i = 0; i < dieRaeume.Count; ++i)
        if (Raum(i) != this) raeume.push_back(Raum(i));
    std::stable_sort(raeume.begin(), raeume.end(), [](const tkvRaum* a, const tkvRaum* b) {
        return a->dieUmgebendenRaeume.Count > b->dieUmgebendenRaeume.Count;
    });
    for (int32_t i = 0; i < konturen.Count; ++i) {
        auto* k = konturen.AtAls<tkvKontur>(i);
        if (!k->istAussen() || k->istOffen() || k->derInterneRaum) continue;
        tkvRaum* besitzer = this;
        for (tkvRaum* r : raeume)
            if (r->BeziehungZu(k) == 1) {
                besitzer = r;
                break;
            }
        besitzer->dieLoecher.AtInsert(besitzer->dieLoecher.Count, static_cast<TBPObject*>(k));
        // The storey's outlines stay without a room: their faces are raised with the storey.
        if (besitzer != this) k->derInterneRaum = besitzer;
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

float tBDmaterialsammlung::Gewicht(int32_t schluessel) const {
    for (const tEintrag& e : eintraege_)
        if (e.Schluessel == schluessel) return e.Gewicht;
    return 0;
}

int32_t tBDmaterialsammlung::DerGewinner(int32_t& wert) const {
    wert = 0;
    int32_t schluessel = 0;
    float best = -1.0f;
    for (const tEintrag& e : eintraege_)
        if (e.Gewicht > best) best = e.Gewicht, wert = e.Wert, schluessel = e.Schluessel;
    return schluessel;
}
