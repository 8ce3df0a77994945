// Raising a segment and its contour into the room the 3D engine is building: the face of the
// segment between the contour's bottom and top, with the holes of its openings.
#include <cmath>

#include "ClipWallAdder.h"
#include "FTWLLochmacher.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"

namespace segmenthochziehen_intern {

// The inset face of an invisible segment keeps this far from its edges (and a quarter of the
// face at most), so that it is seen as a gap behind the face rather than a face of its own.
constexpr float kRand = 0.1f;

tkvEinGeschoss* GeschossVon(const tkvSegment& s) {
    if (s.dieKontur() && s.dieKontur()->dasGeschoss) return s.dieKontur()->dasGeschoss;
    return s.dieGeschossVar;
}

// Gap faces keep this far inside the faces they join.
constexpr float kLueckenRand = 0.005f;
constexpr float kGleicheEcke = 0.001f;
// How far the cold store's hole reaches beyond the segment's face on every side.
constexpr float kKuehlschrankRand = 0.05f;
// The material slot of a room that holds the plain colour of cut wall cores.
constexpr uint32_t kKernmaterial = 2;

// A facade's outline points go straight into the face being collected.
class tAdderPunkte : public tFassadenpunktSenke {
public:
    explicit tAdderPunkte(tkvRoomWallAdder& adder) : adder_(adder) {}
    void Punkt(float x, float y, float z, float u, float v) override { adder_.PunktHinzufuegen({x, y, z, u, v}); }

private:
    tkvRoomWallAdder& adder_;
};

float KonturNiveau(const tkvKontur& k, int32_t i) { return k.dasGeschoss ? k.dasGeschoss->dasNiveau(i) : 0; }

}  // namespace segmenthochziehen_intern

float tkvKontur::WandUnten() const {
    const bool stockwerk = !derInterneRaum || (derInterneRaum->binDieWohnung() && istAussen());
    return segmenthochziehen_intern::KonturNiveau(*this, stockwerk ? 0 : 1);
}

float tkvKontur::WandOben() const {
    const bool stockwerk = !derInterneRaum || (derInterneRaum->binDieWohnung() && istAussen());
    return segmenthochziehen_intern::KonturNiveau(*this, stockwerk ? 4 : 3);
}

void tkvKontur::WaendeHochziehen(const int32_t* Indextabelle, bool Texturversatz) {
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) Segment(i)->WandHochziehen(Indextabelle, Texturversatz);
}

float tkvSegment::MeinNiveau(int32_t i) const {
    tkvEinGeschoss* g = segmenthochziehen_intern::GeschossVon(*this);
    return g ? g->dasNiveau(i) : 0;
}

int32_t tkvSegment::derIndex(const int32_t* Indextabelle) const {
    if (!Indextabelle || derMaterialIndex < 0) return derMaterialIndex;
    return Indextabelle[derMaterialIndex];
}

void tkvSegment::LoecherausSchneiden(tkvRoomWallAdder& adder, const tV2& texUrsprung, const tV2& richtung, float vz,
                                     float su, float sv, float unteresNiveau, float wandOben) const {
    const float dicke = dieMauer() ? dieMauer()->DieDicke() : 0;
    dieFTWLs__.Loecherausschneiden(adder, gp(0), richtung, texUrsprung, vz, su, sv, MeinNiveau(1), unteresNiveau,
                                   wandOben, dicke);
    if (dieLochmacher.empty()) return;
    const bool links = LinksDerMauerachse();
    auto* selbst = const_cast<tkvSegment*>(this);
    for (tFTWLLochmacherInterface* m : std::vector<tFTWLLochmacherInterface*>(dieLochmacher))
        m->Loecherausschneiden(selbst, adder, 0, links, texUrsprung, richtung, vz, su, sv, unteresNiveau, wandOben);
    adder.KonturAbschliessen();
}

void tkvSegment::WandHochziehenEX(bool nurKuehlschrank, const int32_t* Indextabelle, bool Texturversatz) {
    using namespace segmenthochziehen_intern;
    tkvUrmauer* mauer = dieMauer();
    const bool erweitert = mauer && mauer->ErweiterterMauerabschluss;
    // The end faces of a wall with user-shaped outlines are part of the body its long faces raise.
    if (!SegmentSichtbar() || (erweitert && dieWand && dieWand->dieSeite % 2 == 1) ||
        (nurKuehlschrank && !imKuehlschrank))
        return;
    if (erweitert) {
        if (dieWand) mauer->WandHochziehen(this, dieWand->dieSeite, nurKuehlschrank, Indextabelle, Texturversatz);
        if (nurKuehlschrank) return;
        DeckenAbschlussHochziehen(Indextabelle);
        // An edited contour polygon closes the wall's top and bottom itself; a wall that keeps
        // the roof clipping has no ceiling closure.
        if (hatKonturPoly && KonturPolyBearbeitet) {
            tkvRoomWallAdder adder(2, 16);
            if (!mauer->DachclippingBehalten && (mauer->DeckeAnzeigen || mauer->DeckeAussenInnen))
                KonturFBOderDecke(adder, Indextabelle, true, false, nullptr, 0);
            if (mauer->BodenAnzeigen || mauer->BodenAussenInnen)
                KonturFBOderDecke(adder, Indextabelle, false, false, nullptr, 0);
        }
        return;
    }
    if (!dieKontur()) return;
    const float unteres = dasUntereNiveau();
    const float wandOben = dieKontur()->WandOben();
    const float unten = dieKontur()->WandUnten() - unteres, oben = wandOben - unteres;
    float su = 1, sv = 1;
    TexturSkalen(dieTexProps, su, sv);
    const tV2 a = gp(0), b = gp(1);
    const float laenge = std::hypot(b.x - a.x, b.y - a.y);
    if (laenge <= 0) return;
    const tV2 d{(b.x - a.x) / laenge, (b.y - a.y) / laenge};
    float vo = Texturversatz ? (MeinNiveau(4) - MeinNiveau(2)) / sv : 0;
    // The neighbour processing of contour walls may have moved the face's ends.
    const tV2 va = hatVerlaengerteEcken ? PunktVon(dieVerlaengertenEcken[0]) : a;
    const tV2 vb = hatVerlaengerteEcken ? PunktVon(dieVerlaengertenEcken[1]) : b;
    const int32_t clipart = Geclippt();

    tClipWallAdder adder(8, 32);
    // A face of a facade takes the facade's texture, which runs on across the storeys; a face
    // whose outline the user shaped or whose ends moved keeps its own.
    const tkvFassade* fassade = hatKonturPoly || hatVerlaengerteEcken ? nullptr : dieFassade;
    tV2 ursprung = a, richtung = d;
    float vz = 0;
    if (fassade) {
        float du, dv;
        fassade->HoleTexturdaten(du, dv, su, sv, ursprung, richtung);
        tAdderPunkte punkte(adder);
        fassade->GeclippteFassadenwand(GeschossVon(*this), a, b, unteres, punkte, clipart == 1 ? nullptr : dieClipDaten);
        vz = fassade->z_v(wandOben);
        vo = fassade->z_v(MeinNiveau(4));
    } else if (clipart == 1) {
        adder.EinfacheWand(va, vb, unten, oben, 0, 0, su, sv);
    } else {
        adder.GeclippteWand(va, vb, unten, oben, 0, 0, su, sv, *dieClipDaten);
    }
    if (!istSichtbar) {
        const float h = oben - unten;
        const float rh = std::fmin(kRand, 0.25f * h);
        const float s = std::fmin(kRand, 0.25f * laenge);
        const float e = std::fmax(laenge - kRand, 0.75f * laenge);
        const tV2 ia{a.x + d.x * s, a.y + d.y * s}, ib{a.x + d.x * e, a.y + d.y * e};
        adder.StarteNeueKontur(-1, 0, 0, 0);
        if (clipart != 1)
            adder.GeclippteWand(ia, ib, unten + rh, oben - rh, s / su, rh / sv + vo, su, sv, *dieClipDaten);
        else
            adder.EinfacheWand(ia, ib, unten + rh, oben - rh, s / su, rh / sv + vo, su, sv);
    } else if (nurKuehlschrank || !imKuehlschrank) {
        LoecherausSchneiden(adder, ursprung, richtung, vz, su, sv, unteres, wandOben);
    }
    WegenKuehlschrankWegschneiden(nurKuehlschrank, adder, unten, oben);
    // A face without a material of its own takes the room's first one: the engine refuses an
    // index beyond the room's materials, and the face would be missing from the 3D views.
    const int32_t index = derIndex(Indextabelle);
    const uint32_t material = static_cast<uint32_t>(index < 0 ? 0 : index);
    const uint32_t element = static_cast<uint32_t>(EID.id);
    adder.AddRealRoomWall(material, richtung, false, unteres, element);
    if (!hatKonturPoly) AbdeckungenHochziehen(adder, material, unten, su, sv);
    if (!nurKuehlschrank) NachbarLoecherVerkleiden(&adder, material);
    if (mauer && mauer->einSegmentUnsichtbar()) LueckeSchliessen(unten, oben);
}

float tkvSegment::AbdeckungsHoehe(bool amEnde) const {
    if (Geclippt() == 1) {
        const tkvEinGeschoss* g = segmenthochziehen_intern::GeschossVon(*this);
        return g ? g->derGRec.dieGeschosshoehe - g->derGRec.dieBelagdicke : 0;
    }
    if (!dieClipDaten || dieClipDaten->Hoehen.empty()) return 0;
    float h = amEnde ? dieClipDaten->Hoehen.back() : dieClipDaten->Hoehen.front();
    // Where the opposite face's last segment is clipped too, the cover reaches the higher clip.
    const tkvUrmauer* m = dieMauer();
    const tkvWand* gegen = m && dieWand ? m->dieWandseiten[dieWand->dieSeite == 0 ? 2 : 0] : nullptr;
    const tkvSegment* g = gegen && gegen->nAktiveSegmente() > 0 ? gegen->Segment(gegen->nAktiveSegmente() - 1) : nullptr;
    if (g && g->dieClipDaten && !g->dieClipDaten->Hoehen.empty())
        h = std::fmax(h, amEnde ? g->dieClipDaten->Hoehen.front() : g->dieClipDaten->Hoehen.back());
    return h;
}

void tkvSegment::AbdeckungenHochziehen(tkvRoomWallAdder& adder, uint32_t material, float unten, float su, float sv) {
    const uint32_t element = static_cast<uint32_t>(EID.id);
    for (int ende = 0; ende < 2; ++ende) {
        const tAbdeckung& ab = dieAbdeckungen[ende];
        if (!ab.Gesetzt) continue;
        const tV2 p = hatVerlaengerteEcken ? PunktVon(dieVerlaengertenEcken[ende]) : gp(ende);
        const tV2 q{p.x + ab.Richtung.x * ab.Breite, p.y + ab.Richtung.y * ab.Breite};
        const float oben = AbdeckungsHoehe(ende == 1);
        if (ende == 0)
            adder.EinfachesSeitenteil(q, p, unten, oben, 0, 0, su, sv);
        else
            adder.EinfachesSeitenteil(p, q, unten, oben, 0, 0, su, sv);
        adder.AddRealRoomWall(material, ab.Richtung, false, dasUntereNiveau(), element);
    }
}

void tkvSegment::NachbarLoecherVerkleiden(tkvRoomWallAdder* adder, int32_t material) const {
    const tkvRaum* raum = dieKontur() ? dieKontur()->derInterneRaum : nullptr;
    tkvEinGeschoss* g = segmenthochziehen_intern::GeschossVon(*this);
    const tRaumDienste& dienste = RaumDienste();
    if (!raum || !g || !g->dasGebaeude || !dienste.Deckenloecher) return;
    tkvEinGeschoss *darunter = nullptr, *darueber = nullptr;
    g->dasGebaeude->AngrenzendeGs(g, darunter, nullptr, darueber);
    std::vector<std::vector<tV2>> loecher;
    if (darueber && !raum->Offen(true) && dienste.Deckenloecher(*raum, true, loecher))
        SchneidendeLoecherVerkleiden(adder, &loecher, material, MeinNiveau(3), MeinNiveau(4));
    loecher.clear();
    if (darunter && !raum->Offen(false) && dienste.Deckenloecher(*raum, false, loecher))
        SchneidendeLoecherVerkleiden(adder, &loecher, material, MeinNiveau(0), MeinNiveau(1));
}

int32_t tkvSegment::derIndex2(const int32_t* Indextabelle) {
    if (derMaterialIndex2 == -1) derMaterialIndex2 = derMaterialIndex;
    if (!Indextabelle || derMaterialIndex2 < 0) return derMaterialIndex2;
    return Indextabelle[derMaterialIndex2];
}

bool tkvSegment::Kuehlschrank(bool an) {
    const bool neu = an && istSichtbar;
    if (neu == imKuehlschrank) return false;
    imKuehlschrank = neu;
    if (tkvEinGeschoss* g = segmenthochziehen_intern::GeschossVon(*this)) GeschossNeuAufbauen(g, false);
    return true;
}

bool tkvSegment::bothSidesInside() const {
    const tkvUrmauer* m = dieMauer();
    if (!m || !dieWand) return true;
    const tkvWand* eigene = dieWand;
    const tkvWand* gegen = m->dieWandseiten[dieWand->dieSeite == 0 ? 2 : 0];
    for (const tkvWand* w : {eigene, gegen}) {
        if (!w || w->nAktiveSegmente() == 0) continue;
        if (w->Segment(0)->binAussen() || w->Segment(w->nAktiveSegmente() - 1)->binAussen()) return false;
    }
    return true;
}

bool tkvSegment::LiegtGegenueber(const tkvSegment* andere) const {
    if (!andere || andere->dieMauer() != dieMauer()) return false;
    const float a0 = std::fmin(dieMauerLambdas[0], dieMauerLambdas[1]);
    const float a1 = std::fmax(dieMauerLambdas[0], dieMauerLambdas[1]);
    const float b0 = std::fmin(andere->dieMauerLambdas[0], andere->dieMauerLambdas[1]);
    const float b1 = std::fmax(andere->dieMauerLambdas[0], andere->dieMauerLambdas[1]);
    return a0 < b1 && a1 > b0;
}

void tkvSegment::WegenKuehlschrankWegschneiden(bool nurKuehlschrank, tkvRoomWallAdder& adder, float unten,
                                               float oben) const {
    if (nurKuehlschrank || !istSichtbar || !imKuehlschrank) return;
    const tV2 s = gp(0), e = gp(1);
    const float l = std::hypot(e.x - s.x, e.y - s.y);
    if (l <= 0) return;
    const float r = segmenthochziehen_intern::kKuehlschrankRand;
    const tV2 d{(e.x - s.x) / l, (e.y - s.y) / l};
    const tV2 a{s.x - d.x * r, s.y - d.y * r}, b{e.x + d.x * r, e.y + d.y * r};
    adder.StarteNeueKontur(-1, 0, 0, 0);
    adder.EinfacheWand(b, a, unten - r, oben + r, 0, 0, 1, 1);
    const tkvUrmauer* m = dieMauer();
    const tkvWand* gegenueber = m && dieWand ? m->dieWandseiten[(dieWand->dieSeite + 2) % 4] : nullptr;
    for (int32_t i = 0; gegenueber && i < gegenueber->nAktiveSegmente(); ++i) {
        const tkvSegment* g = gegenueber->Segment(i);
        const tkvRaum* raum = g->dieKontur() ? g->dieKontur()->derInterneRaum : nullptr;
        if (!raum || !LiegtGegenueber(g)) continue;
        adder.StarteNeueKontur(raum->dieRaumnummer, 0, kvRoomConNotCut, 0);
        adder.EinfacheWand(b, a, unten - r, oben + r, 0, 0, 1, 1);
    }
}

float tkvSegment::zEcke(bool amEnde, float unten, float oben) const {
    switch (Geclippt()) {
        case 0: return unten;
        case 1: return oben;
        case 2:
            if (dieClipDaten->Hoehen.empty()) return unten;
            return unten + (amEnde ? dieClipDaten->Hoehen.back() : dieClipDaten->Hoehen.front());
        default: return 0;
    }
}

tkvSegment* tkvSegment::NaechstesSegmentDerMauer() const {
    const tkvUrmauer* m = dieMauer();
    if (!dieWand || !m) return nullptr;
    const int32_t i = dieWand->dieSegmente.IndexOf(const_cast<tkvSegment*>(this));
    if (i >= 0 && i + 1 < dieWand->nAktiveSegmente()) return dieWand->Segment(i + 1);
    for (int32_t k = 1; k < 4; ++k) {
        const tkvWand* w = m->dieWandseiten[(dieWand->dieSeite + k) % 4];
        if (w && w->nAktiveSegmente() > 0) return w->Segment(0);
    }
    return nullptr;
}

void tkvSegment::LueckeSchliessen(float unten, float oben) {
    const tkvUrmauer* m = dieMauer();
    if (!m || m->ErweiterterMauerabschluss) return;
    const tkvSegment* n = NaechstesSegmentDerMauer();
    if (!n) return;
    const tV2 ende = gp(1), weiter = n->gp(0);
    const float l = std::hypot(weiter.x - ende.x, weiter.y - ende.y);
    if (l <= segmenthochziehen_intern::kGleicheEcke) return;
    const float r = segmenthochziehen_intern::kLueckenRand;
    tkvRoomWallAdder adder(4, 4);
    adder.Trapez(weiter, ende, unten + r, n->zEcke(false, unten, oben) - r, unten + r, zEcke(true, unten, oben) - r);
    adder.AddRealRoomWall(segmenthochziehen_intern::kKernmaterial, {(weiter.x - ende.x) / l, (weiter.y - ende.y) / l},
                          false, dasUntereNiveau(), static_cast<uint32_t>(EID.id));
    const tkvWand* vorn = m->dieWandseiten[0];
    if (dieWand == vorn && vorn->Segment(0) == this) MauerKappenHinzufuegen(adder, unten, oben);
}

void tkvSegment::MauerKappenHinzufuegen(tkvRoomWallAdder& adder, float unten, float oben) {
    const tkvUrmauer* m = dieMauer();
    if (!m) return;
    const float r = segmenthochziehen_intern::kLueckenRand;
    const uint32_t kern = segmenthochziehen_intern::kKernmaterial;
    const uint32_t element = static_cast<uint32_t>(EID.id);
    for (const tkvWand* w : m->dieWandseiten)
        for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) {
            const tkvSegment* s = w->Segment(i);
            adder.PunktHinzufuegen({s->gp(0).x, s->gp(0).y, unten + r, 0, 0});
            adder.PunktHinzufuegen({s->gp(1).x, s->gp(1).y, unten + r, 0, 0});
        }
    adder.AddXYRoomWall(kern, false, false, dasUntereNiveau(), element);
    for (int32_t k = 3; k >= 0; --k) {
        const tkvWand* w = m->dieWandseiten[k];
        for (int32_t i = w ? w->nAktiveSegmente() - 1 : -1; i >= 0; --i) {
            const tkvSegment* s = w->Segment(i);
            adder.PunktHinzufuegen({s->gp(1).x, s->gp(1).y, s->zEcke(true, unten, oben) - r, 0, 0});
            adder.PunktHinzufuegen({s->gp(0).x, s->gp(0).y, s->zEcke(false, unten, oben) - r, 0, 0});
        }
    }
    adder.AddXYRoomWall(kern, false, true, dasUntereNiveau(), element);
}
