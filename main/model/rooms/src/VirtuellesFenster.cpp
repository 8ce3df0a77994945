#include "VirtuellesFenster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Mauerliste.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"

namespace virtuellesfenster_intern {

constexpr float kUeberstand = 0.0025f;

tkvSegment* SegmentMitID(tkvMauerliste& liste, int32_t id) {
    for (int32_t i = 0; i < liste.Count; ++i)
        for (tkvWand* w : liste.Mauer(i)->dieWandseiten)
            for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j)
                if (w->Segment(j)->EID.id == id) return w->Segment(j);
    return nullptr;
}

}  // namespace virtuellesfenster_intern

tkvVirtuellesFenster::tkvVirtuellesFenster(tkvSelektierbaresMitWandoeffnung* quelle, tkvSegment* links,
                                           tkvSegment* rechts, float lambda, bool seite, bool eigeneSeite,
                                           float bezugsbreite, bool gegenlaeufig)
    : tkvSelektierbaresMitWandoeffnung(VirtuellesFensterTypeInfo, quelle ? quelle->dieGeschossVar : nullptr, links,
                                       rechts, lambda, seite),
      dasOrgFenster(quelle),
      istGegenlaeufig(gegenlaeufig) {
    if (!quelle) throw std::invalid_argument("Virtuelles Fenster ohne Quelle");
    dieEigeneSeite = eigeneSeite;
    mitEigenerSeite = true;
    dieBezugsbreite = bezugsbreite;
    BerechneBreiteUndEcken();
}

void tkvVirtuellesFenster::BesorgeRefEckenUndLoch() {
    dasLoch(dieLochmasse);
    // The source's outline extent across both faces gives the reference corners.
    const float t = dieMauer ? dieMauer->DieDicke() : 0;
    float lo = 0, hi = 0;
    bool erster = true;
    for (const tOeffnungsUmriss* u : {&OeffnungAussen(0), &OeffnungInnen(0)})
        for (const tV2& p : u->Punkte) {
            lo = erster ? p.x : std::min(lo, p.x);
            hi = erster ? p.x : std::max(hi, p.x);
            erster = false;
        }
    if (erster) hi = dieLochmasse.Breite;
    dieRefEcken[0] = {lo, -t / 2};
    dieRefEcken[1] = {hi, -t / 2};
    dieRefEcken[2] = {hi, t / 2};
    dieRefEcken[3] = {lo, t / 2};
    LambdaKorrigieren();
}

bool tkvVirtuellesFenster::LambdaKorrigieren() {
    dasLambdaKopie = dasLambda;
    if (!dieMauer) return false;
    const float mitte = (dieRefEcken[0].x + dieRefEcken[1].x) / 2;
    const float s = dieSeite ? 1.0f : -1.0f;
    const float basis = dasLambda - s * mitte;
    auto pruefen = [&](const tkvSegment* seg, float vz, float& korrektur) {
        if (!seg) return false;
        const float a = dieMauer->Achsenposition(seg->gp(0)), b = dieMauer->Achsenposition(seg->gp(1));
        const float lo = std::min(a, b), hi = std::max(a, b);
        for (const tV2& r : dieRefEcken) {
            if (r.y * vz >= 0) continue;
            const float ci = s * r.x + basis;
            if (ci > hi + virtuellesfenster_intern::kUeberstand) return korrektur = hi - ci, true;
            if (ci < lo - virtuellesfenster_intern::kUeberstand) return korrektur = lo - ci, true;
        }
        return false;
    };
    float korrektur = 0;
    if (!pruefen(dasrSegment, s, korrektur) && !pruefen(daslSegment, -s, korrektur)) return false;
    dasLambdaKopie = dasLambda + korrektur;
    return true;
}

void tkvVirtuellesFenster::BerechneNeuesRefLambda() {
    tLochmasse m;
    dasLoch(m);
    const float d = m.Breite - dieBezugsbreite;
    const float s1 = istGegenlaeufig ? 1.0f : -1.0f, s2 = dieEigeneSeite ? 1.0f : -1.0f;
    derAchsabstand = dasLambda - d / 2 * s1 - m.Breite / 2 * s2;
}

void tkvVirtuellesFenster::BerechneBreiteUndEcken() {
    dasLambdaKopie = dasLambda;
    BesorgeRefEckenUndLoch();
    const float mitte = (dieRefEcken[0].x + dieRefEcken[1].x) / 2;
    dieGesamtbreite = std::max(dieRefEcken[2].x, dieRefEcken[1].x) - std::min(dieRefEcken[3].x, dieRefEcken[0].x);
    const float s = istGegenlaeufig ? 1.0f : -1.0f;
    const tV2 a = dieMauer->derAnfangspunkt, e = dieMauer->derEndpunkt;
    tV2 d{e.x - a.x, e.y - a.y};
    V2Normiert(d, d);
    dieRichtung = dieEigeneSeite ? d : tV2{-d.x, -d.y};
    const tV2 n{-dieRichtung.y, dieRichtung.x};
    derAchsabstand = dasLambdaKopie - s * mitte;
    const tV2 gegen{a.x + d.x * derAchsabstand, a.y + d.y * derAchsabstand};
    derBezugspunkt = {a.x + d.x * dasLambda, a.y + d.y * dasLambda};
    for (int i = 0; i < 4; ++i)
        dieEcken[i] = {gegen.x + dieRefEcken[i].x * dieRichtung.x + dieRefEcken[i].y * n.x,
                       gegen.y + dieRefEcken[i].x * dieRichtung.y + dieRefEcken[i].y * n.y};
    BerechneNeuesRefLambda();
}

bool tkvVirtuellesFenster::inSpeicherSchreiben(tSpeicherCursor& c) {
    if (c.Rest() < static_cast<size_t>(VirtuellesFensterGroesse)) return false;
    return SchreibeL(c, VirtuellesFensterGroesse) && SchreibeL(c, 0) && SchreibeL(c, dasOrgFenster->EID.id) &&
           SchreibeL(c, daslSegment ? daslSegment->EID.id : 0) && SchreibeL(c, dasrSegment ? dasrSegment->EID.id : 0) &&
           SchreibeS(c, dasLambda) && SchreibeS(c, derAchsabstand) && SchreibeS(c, dieBezugsbreite) &&
           SchreibeByte(c, istGegenlaeufig) && SchreibeByte(c, dieSeite) && SchreibeByte(c, dieEigeneSeite) &&
           SchreibeByte(c, StichAZeigen) && SchreibeByte(c, StichBZeigen);
}

tkvVirtuellesFenster* VirtuellesFensterEinfuegen(tkvMauerliste& liste, tkvSelektierbaresMitWandoeffnung* quelle,
                                                 const tV2& punkt, bool gegenlaeufig) {
    if (!quelle) return nullptr;
    tLochmasse m;
    quelle->dasLoch(m);
    tOeffnungsplatz platz;
    if (!OeffnungsplatzAn(liste, punkt, m.Breite, platz) || platz.Mauer == quelle->dieMauer) return nullptr;
    auto v = std::make_unique<tkvVirtuellesFenster>(quelle, platz.Seg2, platz.Seg0, platz.Position, quelle->dieSeite,
                                                    platz.Seite != 0, m.Breite, gegenlaeufig);
    tkvVirtuellesFenster* roh = v.get();
    return OeffnungenVon(liste).Einfuegen(std::move(v)) ? roh : nullptr;
}

tLadeErgebnis VirtuellesFensterLesen(tSpeicherCursor& c, tkvMauerliste& liste, std::string& fehler) {
    tSpeicherCursor k = c;
    int32_t groesse = 0, version = 0, quelle = 0, links = 0, rechts = 0;
    float lambda = 0, achse = 0, breite = 0;
    uint8_t b[5] = {};
    if (!LeseL(k, groesse) || groesse != VirtuellesFensterGroesse || c.Rest() < static_cast<size_t>(groesse) ||
        !LeseL(k, version) || version != 0) {
        fehler = "Virtuelles Fenster: ungueltige Groesse oder Version";
        return tLadeErgebnis::Beschaedigt;
    }
    LeseL(k, quelle), LeseL(k, links), LeseL(k, rechts);
    LeseS(k, lambda), LeseS(k, achse), LeseS(k, breite);
    for (uint8_t& v : b) LeseByte(k, v);
    tkvSelektierbaresMitWandoeffnung* q = nullptr;
    for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(liste).Alle())
        if (o->EID.id == quelle && o->TypeInfoID() != VirtuellesFensterTypeInfo) q = o;
    tkvSegment* l = virtuellesfenster_intern::SegmentMitID(liste, links);
    tkvSegment* r = virtuellesfenster_intern::SegmentMitID(liste, rechts);
    c = k;
    if (!q || !l || !r) {
        fehler = "Virtuelles Fenster: Quelle oder Segmente fehlen";
        return tLadeErgebnis::Uebersprungen;
    }
    auto v = std::make_unique<tkvVirtuellesFenster>(q, l, r, lambda, b[1] != 0, b[2] != 0, breite, b[0] != 0);
    v->StichAZeigen = b[3] != 0;
    v->StichBZeigen = b[4] != 0;
    v->derAchsabstand = achse;
    if (!OeffnungenVon(liste).Einfuegen(std::move(v))) {
        fehler = "Virtuelles Fenster: stoesst an eine andere Oeffnung";
        return tLadeErgebnis::Uebersprungen;
    }
    return tLadeErgebnis::Gebaut;
}

void VirtuelleFensterNeuBerechnen(tkvMauerliste& liste) {
    if (!OeffnungsregisterVorhanden(liste)) return;
    for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(liste).Alle())
        if (o->TypeInfoID() == VirtuellesFensterTypeInfo) {
            auto* v = static_cast<tkvVirtuellesFenster*>(o);
            if (v->dasOrgFenster) v->BerechneBreiteUndEcken();
        }
}
