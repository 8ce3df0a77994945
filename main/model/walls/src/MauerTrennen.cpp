// Splitting a wall in two at a point of its axis (or at a point dragged off it, both walls then
// bending to it), and dividing a wall into equal parts. The new wall takes the openings beyond
// the split and the textures and line records of the faces; the whole split is one undo step.
#include <cmath>
#include <limits>
#include <vector>

#include "Mauerliste.h"
#include "MauerUndo.h"
#include "Raum.h"
#include "Segment.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Wand.h"

namespace mauertrennen_intern {

// The last segment of the face on which the point lies.
tkvSegment* LetztesSegmentMit(const tkvWand* w, const tV2& p) {
    tkvSegment* t = nullptr;
    for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i)
        if (V2AufStrecke(w->Segment(i)->gp(0), p, w->Segment(i)->gp(1))) t = w->Segment(i);
    return t;
}

std::vector<LinieUndFuellung> Linien(const tkvWand* w) {
    std::vector<LinieUndFuellung> l;
    for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) l.push_back(w->Segment(i)->dieLinieUndFuellung);
    return l;
}

// The face's segments take the saved records from index i on; i ends past the last one taken.
void LinienVergeben(tkvWand* w, const std::vector<LinieUndFuellung>& l, size_t& i) {
    for (int32_t k = 0; w && k < w->nAktiveSegmente(); ++k, ++i)
        if (i < l.size()) w->Segment(k)->dieLinieUndFuellung = l[i];
}

void OeffnungenUmhaengen(tkvUrmauer& von, tkvUrmauer& nach, float ab, float versatz) {
    if (RaumDienste().OeffnungenUmhaengen) RaumDienste().OeffnungenUmhaengen(von, nach, ab, versatz);
}

}  // namespace mauertrennen_intern

tUndoMauerTrennen::tUndoMauerTrennen(tkvUrmauer* mauer, tkvUrmauer* neue)
    : tUndoObjekt(17008, 0, nullptr), dieMauer(mauer), dieNeue(neue), dieListe(mauer ? mauer->dieMauerliste : nullptr) {}

tUndoMauerTrennen::~tUndoMauerTrennen() {
    if (dieNeue && dieListe && dieListe->IndexOf(static_cast<TBPObject*>(dieNeue)) < 0) delete dieNeue;
}

bool tUndoMauerTrennen::UNDOREDOStart() {
    if (!dieMauer || !dieNeue || !dieListe) return false;
    const tV2 a = dieMauer->derAnfangspunkt, e = dieMauer->derEndpunkt;
    const float altLaenge = dieMauer->dieLaenge;
    dieMauer->NeueEndenSetzen(Anfang, Ende);
    Anfang = a;
    Ende = e;
    const int32_t i = dieListe->IndexOf(static_cast<TBPObject*>(dieNeue));
    if (i >= 0) {
        // Undone: the new wall's openings return beyond the split, measured from the start again.
        mauertrennen_intern::OeffnungenUmhaengen(*dieNeue, *dieMauer, -std::numeric_limits<float>::infinity(),
                                                dieMauer->dieLaenge - dieNeue->dieLaenge);
        dieListe->AtDelete(i);
        dieNeue->SegmenteAusKonturenEntfernen();
    } else {
        dieListe->AtInsert(dieListe->Count, static_cast<TBPObject*>(dieNeue));
        dieNeue->WaendeEinziehen();
        mauertrennen_intern::OeffnungenUmhaengen(*dieMauer, *dieNeue, Trennstelle, dieNeue->dieLaenge - (altLaenge));
    }
    return true;
}

bool tkvUrmauer::TrennenUndVerziehen(const tV2* punkt, bool, float d) {
    using namespace mauertrennen_intern;
    tkvMauerliste* liste = dieMauerliste;
    if (!liste || !dieWandseiten[0] || !dieWandseiten[2]) return false;
    const tV2 A = derAnfangspunkt, B = derEndpunkt;
    tV2 S;
    if (punkt) S = *punkt;
    else V2PunktImAbstand(A, B, S, d);
    // Texture sources: the face segments at the split.
    const tkvWand* f0 = dieWandseiten[0];
    const tkvWand* f2 = dieWandseiten[2];
    tkvSegment* T0 = nullptr;
    tkvSegment* T2 = nullptr;
    if (f0->nAktiveSegmente() > 0) {
        tV2 p;
        V2PunktImAbstand(f0->Segment(0)->gp(0), f0->Segment(0)->gp(1), p, d);
        T0 = LetztesSegmentMit(f0, p);
    }
    if (f2->nAktiveSegmente() > 0) {
        const tkvSegment* l = f2->Segment(f2->nAktiveSegmente() - 1);
        tV2 q;
        V2PunktImAbstand(l->gp(1), l->gp(0), q, d);
        T2 = LetztesSegmentMit(f2, q);
    }
    const tTexturSatz tex0 = T0 ? T0->dieTexProps : tTexturSatz{}, tex2 = T2 ? T2->dieTexProps : tTexturSatz{};
    const std::vector<LinieUndFuellung> linien0 = Linien(f0), linien2 = Linien(f2);
    tkvUrmauer* W2 = nullptr;
    try {
        W2 = new tkvUrmauer(S, B, dieMProps, dieGeschossVar, dieMaterialReferenz, liste);
    } catch (...) {
        return false;
    }
    if (!W2->istGueltig() || !istGueltig() || V2Abstand(A, S) <= MauerMindestlaenge) {
        delete W2;
        return false;
    }
    W2->dieLinieUndFuellung = dieLinieUndFuellung;
    W2->dieLayoutDaten = dieLayoutDaten;
    W2->derBauteiltyp = derBauteiltyp;

    // One step: the split (ends, new wall, openings), then the rebuild with the rooms' memory.
    // The step takes the new wall over only once it is recorded.
    auto* schritt = new tUndoMauerTrennen(this, nullptr);
    schritt->Anfang = A;
    schritt->Ende = S;
    schritt->Trennstelle = d;
    tUndoObjekt* u = schritt;
    UndoschrittDefinieren(u);
    if (u) {
        schritt->dieNeue = W2;
        schritt->UNDOREDOStart();
    } else {
        tUndoMauerTrennen direkt(this, W2);
        direkt.Anfang = A;
        direkt.Ende = S;
        direkt.Trennstelle = d;
        direkt.UNDOREDOStart();
    }
    liste->SegmentUNDRaumMerkerErzeugen();
    liste->NeuHochziehen(false, false, true, true);
    liste->SegmentUNDRaumMerkerEntfernen();

    // Textures and line records of the faces carry over.
    if (T0 && W2->dieWandseiten[0])
        for (int32_t i = 0; i < W2->dieWandseiten[0]->nAktiveSegmente(); ++i) W2->dieWandseiten[0]->Segment(i)->dieTexProps = tex0;
    if (T2 && W2->dieWandseiten[2])
        for (int32_t i = 0; i < W2->dieWandseiten[2]->nAktiveSegmente(); ++i) W2->dieWandseiten[2]->Segment(i)->dieTexProps = tex2;
    size_t i = 0;
    LinienVergeben(dieWandseiten[0], linien0, i);
    if (i > 0) --i;
    LinienVergeben(W2->dieWandseiten[0], linien0, i);
    size_t j = 0;
    LinienVergeben(W2->dieWandseiten[2], linien2, j);
    if (j > 0) --j;
    LinienVergeben(dieWandseiten[2], linien2, j);
    for (tkvWand* w : W2->dieWandseiten)
        for (int32_t k = 0; w && k < w->nAktiveSegmente(); ++k) w->Segment(k)->derBauteiltyp = derBauteiltyp;
    if (u) ::UndoschrittBeenden(u, true);
    InPolygoneZerlegen(ArchitektengerechteDarstellung() && agz());
    W2->InPolygoneZerlegen(ArchitektengerechteDarstellung() && W2->agz());
    return true;
}

bool tkvUrmauer::inNTeileAufteilen(int32_t n, bool flag) {
    const float s = dieLaenge / static_cast<float>(n > 0 ? n : 1);
    for (int32_t k = n - 1; k >= 1; --k) TrennenUndVerziehen(nullptr, flag, s * static_cast<float>(k));
    return true;
}
