// Undo of wall moves and of reversed wall directions.
#include <cmath>

#include "Geschoss.h"
#include "MauerUndo.h"
#include "Mauerliste.h"
#include "Modellhilfen.h"
#include "Raum.h"
#include "Urmauer.h"

namespace mauerverschiebenundo_intern {

constexpr int32_t kVerschieben = 17010, kWand = 16956, kRichtungUmdrehen = 19628;

// The storey's rooms keep their records across the rebuild.
void Neuaufbau(tkvMauerliste* liste) {
    if (!liste) return;
    liste->SegmentUNDRaumMerkerErzeugen();
    liste->NeuHochziehen(false, false, true, true);
    liste->SegmentUNDRaumMerkerEntfernen();
}

}  // namespace mauerverschiebenundo_intern

namespace mvi = mauerverschiebenundo_intern;

tUndoMauernVerschieben::tUndoMauernVerschieben() : tUndoObjekt(mvi::kVerschieben, mvi::kWand, nullptr) {}

bool tUndoMauernVerschieben::UNDOREDOStart() {
    for (tEnden& e : dieMauern) {
        if (!e.Mauer) continue;
        const tV2 a = e.Mauer->derAnfangspunkt, b = e.Mauer->derEndpunkt;
        e.Mauer->NeueEndenSetzen(e.Anfang, e.Ende);
        e.Anfang = a;
        e.Ende = b;
        // The openings go back the way they came; the next replay moves them again.
        OeffnungenVerschieben(*e.Mauer, -e.Oeffnungsversatz);
        e.Oeffnungsversatz = -e.Oeffnungsversatz;
    }
    return true;
}

bool MauernNeueEndenMitUndo(const std::vector<tUndoMauernVerschieben::tEnden>& enden) {
    if (enden.empty() || !enden.front().Mauer) return false;
    tkvMauerliste* liste = enden.front().Mauer->dieMauerliste;
    tUndoMauernVerschieben* schritt = nullptr;
    try {
        schritt = new tUndoMauernVerschieben();
    } catch (...) {
        schritt = nullptr;   // recording is locked: the walls move without a step
    }
    tUndoObjekt* u = schritt;
    if (u) UndoschrittDefinieren(u);
    // The step keeps the ends to go back to; the replay sets the new ones.
    std::vector<tUndoMauernVerschieben::tEnden> alt;
    for (const tUndoMauernVerschieben::tEnden& e : enden) {
        if (!e.Mauer) continue;
        alt.push_back({e.Mauer, e.Mauer->derAnfangspunkt, e.Mauer->derEndpunkt, e.Oeffnungsversatz});
        e.Mauer->NeueEndenSetzen(e.Anfang, e.Ende);
        OeffnungenVerschieben(*e.Mauer, e.Oeffnungsversatz);
    }
    if (u) schritt->dieMauern = alt;
    mvi::Neuaufbau(liste);
    if (u) UndoschrittBeenden(u, true);
    if (liste) GeschossOderGebaeudeGeaendert(liste->dasGeschoss, nullptr, 1);
    return true;
}

void OeffnungenVerschieben(tkvUrmauer& mauer, float versatz) {
    if (versatz == 0 || !RaumDienste().OeffnungenVerschieben) return;
    RaumDienste().OeffnungenVerschieben(mauer, versatz, versatz);
}

void MauerSpiegeln(tkvUrmauer* mauer) {
    if (!mauer) return;
    const tV2 s = mauer->derAnfangspunkt, e = mauer->derEndpunkt;
    const float l = V2Abstand(s, e);
    if (l <= 0) return;
    const float dx = (e.x - s.x) / l, dy = (e.y - s.y) / l;
    const float mx = (s.x + e.x) / 2, my = (s.y + e.y) / 2;
    // translate(-M), the reflection across the line through M perpendicular to d, translate(+M).
    const float r00 = dy * dy - dx * dx, r01 = -2 * dx * dy, r11 = dx * dx - dy * dy;
    tMatrix44 m{};
    m.m[0][0] = r00;
    m.m[0][1] = r01;
    m.m[1][0] = r01;
    m.m[1][1] = r11;
    m.m[2][2] = 1;
    m.m[3][3] = 1;
    m.m[3][0] = mx - (r00 * mx + r01 * my);
    m.m[3][1] = my - (r01 * mx + r11 * my);
    mauer->TransformiereLinear(TransformMitDet(m));
}

tUndoMauerMProps::tUndoMauerMProps(tkvUrmauer* mauer, float dx_, float dy_, bool flag)
    : tUndoObjekt(mvi::kVerschieben, mvi::kWand, nullptr),
      dieMauer(mauer),
      Anfang(mauer->derAnfangspunkt),
      Ende(mauer->derEndpunkt),
      Dicke(mauer->dieMProps.Dicke),
      Typ(mauer->dieMProps.Typ),
      dx(-dx_),
      dy(-dy_),
      Flag(flag) {}

bool tUndoMauerMProps::UNDOREDOStart() {
    if (!dieMauer) return false;
    const tV2 a = dieMauer->derAnfangspunkt, e = dieMauer->derEndpunkt;
    const float d = dieMauer->dieMProps.Dicke;
    const uint8_t t = dieMauer->dieMProps.Typ;
    tMauerProps p = dieMauer->dieMProps;
    p.Dicke = Dicke;
    p.Typ = Typ;
    dieMauer->dieMProps = p;
    dieMauer->AnNeueEndenAnpassenEX(Anfang, Ende, dx, dy);
    Anfang = a, Ende = e, Dicke = d, Typ = t;
    dx = -dx, dy = -dy;   // the next replay moves the openings the other way
    return true;
}

tUndoMauerRichtungUmdrehen::tUndoMauerRichtungUmdrehen(tkvUrmauer* mauer)
    : tUndoObjekt(mvi::kRichtungUmdrehen, 0, nullptr), dieMauer(mauer) {}

bool tUndoMauerRichtungUmdrehen::UNDOREDOStart() {
    MauerSpiegeln(dieMauer);
    if (dieMauer) mvi::Neuaufbau(dieMauer->dieMauerliste);
    return true;
}

bool MauerRichtungUmdrehen(tkvUrmauer* mauer) {
    if (!mauer) return false;
    tUndoObjekt* u = nullptr;
    try {
        u = new tUndoMauerRichtungUmdrehen(mauer);
    } catch (...) {
        u = nullptr;
    }
    if (u) UndoschrittDefinieren(u);
    MauerSpiegeln(mauer);
    mvi::Neuaufbau(mauer->dieMauerliste);
    if (u) UndoschrittBeenden(u, true);
    if (mauer->dieMauerliste) GeschossOderGebaeudeGeaendert(mauer->dieMauerliste->dasGeschoss, nullptr, 1);
    return true;
}
