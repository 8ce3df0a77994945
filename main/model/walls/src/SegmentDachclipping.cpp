// Walls end under the roofs above them. The engine clips a thin plan outline of each segment
// against the building's roofs and answers, per outline edge, a table of (position along the
// segment, height) pairs; the segment keeps the table of its long edge as its roof clip, which
// the raising, the face outline and the room book read. The wall decides which roofs cut it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Dachclipper.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "Raum.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"
#include "kvroofclip.h"

namespace segmentdachclipping_intern {

// How far the clipped outline reaches beside the segment's line.
constexpr float kUmrissbreite = 0.02f;
constexpr float kGleicheHoehe = 1e-5f;

using tTabellen = std::vector<std::vector<tClipProfilPunkt>>;

// The table is exactly (0, h), (1, h): the roofs leave the segment at full height.
bool IstEben(const std::vector<tClipProfilPunkt>& t, float h) {
    return t.size() == 2 && t[0].t == 0 && t[1].t == 1 && std::fabs(t[0].h - h) < kGleicheHoehe &&
           std::fabs(t[1].h - h) < kGleicheHoehe;
}

// The engine's tables for the outline against the roofs; false when there are no roofs with a
// handle, the engine (or the roof library behind it) fails, or the call raises.
bool DachClippingsHolen(const Dachliste& liste, const tV2 (&umriss)[4], tTabellen& tabellen, bool aussen,
                        float unten, float hoehe) {
    tabellen.clear();
    const tDachgriffe d(liste);
    if (d.Leer()) return false;
    float punkte[8];
    for (int i = 0; i < 4; ++i) punkte[2 * i] = umriss[i].x, punkte[2 * i + 1] = umriss[i].y;
    float* kontur = punkte;
    int32_t anzahl = 4;
    const kvpolholtyp polygon{1, &kontur, &anzahl};
    int32_t s1 = 0, n1 = 0, s2 = 0, n2 = 0, n3 = 0, n4 = 0;
    kvpolholtyp *r1 = nullptr, *r2 = nullptr;
    kvroofpol3dtyp* stuecke = nullptr;
    kvlamhtyp* profile = nullptr;
    bool ok = false;
    try {
        ok = kvGetRoofClippings(d.Griffe.data(), d.Hoehen.data(), unten, hoehe, aussen ? 1 : 0, 1, &polygon, &s1, &n1,
                                &r1, &s2, &n2, &r2, &n3, &stuecke, &n4, &profile, nullptr) != 0;
        if (ok && profile)
            for (int32_t k = 0; k < n4; ++k) {
                std::vector<tClipProfilPunkt> t(static_cast<size_t>(std::max(profile[k].n, 0)));
                for (size_t i = 0; i < t.size(); ++i) t[i] = {profile[k].pairs[2 * i], profile[k].pairs[2 * i + 1]};
                tabellen.push_back(std::move(t));
            }
    } catch (...) {
        ok = false;
        tabellen.clear();
    }
    kvFreePolHols2D(n1, &r1);
    kvFreePolHols2D(n2, &r2);
    kvFreeRoofPols3D(n3, &stuecke);
    kvFreeLamHArrays(&profile, n4);
    return ok && !tabellen.empty();
}

// Levels 0, 1, 3, 4 of the segment's room.
struct tNiveaus {
    float L0, L1, L3, L4;
    explicit tNiveaus(const tkvSegment& s)
        : L0(s.MeinNiveau(0)), L1(s.MeinNiveau(1)), L3(s.MeinNiveau(3)), L4(s.MeinNiveau(4)) {}
};

void Segmentweise(tkvUrmauer& m, const std::function<void(tkvSegment&)>& f) {
    for (tkvWand* w : m.dieWandseiten)
        for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) f(*w->Segment(i));
}

}  // namespace segmentdachclipping_intern

// ---- segment -------------------------------------------------------------------------------------

bool tkvSegment::binAussen() const {
    const tkvKontur* k = dieKontur();
    return k && k->istAussen();
}

void tkvSegment::getContourPoly(bool mitInnenrand, tV2 (&punkte)[4]) const {
    using segmentdachclipping_intern::kUmrissbreite;
    const tV2 a = gp(0), e = gp(1);
    const float l = V2Abstand(a, e);
    const tV2 d = l > 0 ? tV2{(e.x - a.x) / l, (e.y - a.y) / l} : tV2{1, 0};
    const tV2 rechts{d.y * kUmrissbreite, -d.x * kUmrissbreite};
    const tV2 links{-rechts.x, -rechts.y};
    punkte[0] = mitInnenrand ? tV2{a.x + rechts.x, a.y + rechts.y} : a;
    punkte[1] = mitInnenrand ? tV2{e.x + rechts.x, e.y + rechts.y} : e;
    punkte[2] = {e.x + links.x, e.y + links.y};
    punkte[3] = {a.x + links.x, a.y + links.y};
}

bool tkvSegment::AnDaechernClippen(const std::vector<tClipProfilPunkt>& tabelle, int32_t art, float unten,
                                   float oben) {
    tClipObjekt*& ziel = art == 1 ? dieSchnittClipDaten : art == 2 ? dieLochClipDaten : dieClipDaten;
    if (!ziel) ziel = new tClipObjekt;
    ziel->ClipIt(gp(0), gp(1), tabelle, oben, unten);
    return Geclippt() != 1;
}

bool tkvSegment::DachProfilBestimmen(const Dachliste& liste, std::vector<tClipProfilPunkt>& tabelle, float& unten,
                                     float& oben) const {
    using namespace segmentdachclipping_intern;
    const tNiveaus n(*this);
    tV2 umriss[4];
    getContourPoly(false, umriss);
    const bool aussen = binAussen();
    unten = aussen ? n.L0 : n.L1;
    oben = aussen ? n.L4 : n.L3;
    tTabellen t;
    if (!DachClippingsHolen(liste, umriss, t, aussen, unten, oben - unten)) return false;
    // Left at full height along both long edges: not clipped.
    if (t.size() > 2 && IstEben(t[0], n.L1 + n.L3) && IstEben(t[2], n.L1 + n.L3)) return false;
    tabelle = std::move(t[t.size() > 2 && IstEben(t[0], n.L3) ? 2 : 0]);
    return true;
}

bool tkvSegment::ClipWithAllRoofs(const Dachliste& liste) {
    dieDachClipProfile.clear();
    std::vector<tClipProfilPunkt> tabelle;
    float unten = 0, oben = 0;
    if (!DachProfilBestimmen(liste, tabelle, unten, oben)) return false;
    if (!dieClipDaten) dieClipDaten = new tClipObjekt;
    dieClipDaten->ClipIt(gp(0), gp(1), tabelle, oben, unten);
    return true;
}

// ---- clip views ------------------------------------------------------------------------------------

int32_t tkvSegment::Flaechenart() const { return dieWand ? dieWand->dieSeite : 0; }

bool tkvSegment::NurFuerGauben() const {
    const tkvUrmauer* m = dieMauer();
    return m && m->NurFuerGauben();
}

bool tkvSegment::DachClipProfil(std::vector<tClipProfilPunkt>& profil, float& unten, float& oben) const {
    profil.clear();
    const tkvUrmauer* m = dieMauer();
    tovpGebaeude* g = m && m->dieGeschossVar ? m->dieGeschossVar->dasGebaeude : nullptr;
    if (!g) return false;
    Dachliste l;
    g->AlleDaecherEX(l, true, true);
    const bool ok = l.count > 0 && DachProfilBestimmen(l, profil, unten, oben);
    DachlisteFreigeben(l);
    return ok;
}

tClipObjekt& tkvSegment::ClipViewClipDaten() {
    if (!theClipViewClipDates) theClipViewClipDates = new tClipObjekt;
    return *theClipViewClipDates;
}

void tkvSegment::Oeffnungen(std::vector<tOeffnungsLaibung>& laibungen) const {
    laibungen.clear();
    const tkvUrmauer* m = dieMauer();
    if (!m) return;
    std::vector<std::pair<float, float>> intervalle;
    m->OeffnungsIntervalle(intervalle);
    const tV2 a = m->derAnfangspunkt, e = m->derEndpunkt;
    const float l = m->dieLaenge > 0 ? m->dieLaenge : 1;
    const tV2 d{(e.x - a.x) / l, (e.y - a.y) / l};
    const float h = m->DieDicke() / 2;
    // Face 0 lies right of the axis, face 2 left of it.
    auto punkt = [&](float lambda, float seite) {
        return tV2{a.x + d.x * lambda + d.y * h * seite, a.y + d.y * lambda - d.x * h * seite};
    };
    for (const auto& [von, bis] : intervalle)
        laibungen.push_back({punkt(von, 1), punkt(bis, 1), punkt(von, -1), punkt(bis, -1), false});
}

// Dormers and the roofs' alternative outlines come with the roofs' model in the storey.
bool tkvSegment::Gaubensegmente(tGaubenSegmente&) const { return false; }
bool tkvSegment::DachAlternativUmrisse(std::vector<std::vector<std::vector<tV2>>>& daecher) const {
    daecher.clear();
    return false;
}

tClipViewStift tkvSegment::SegmentStift() const {
    const LinieUndFuellung& l = dieLinieUndFuellung;
    return {l.Linienart, l.Breite, {l.Farbe[0], l.Farbe[1], l.Farbe[2]}};
}

tClipViewStift tkvSegment::WandStift() const {
    const tkvUrmauer* m = dieMauer();
    const LinieUndFuellung& l = m ? m->dieLinieUndFuellung : dieLinieUndFuellung;
    return {l.Linienart, l.Breite, {l.Farbe[0], l.Farbe[1], l.Farbe[2]}};
}

COLORREF tkvSegment::Markierungsfarbe() const { return GemeinsameMarkierungsfarbe(alsZielMarkiert && !alsQuelleMarkiert ? 1 : 0); }

bool tkvSegment::ClipWithRoofsNotClipped(const Dachliste& erste, const Dachliste&) {
    using namespace segmentdachclipping_intern;
    delete dieClipDaten;
    dieClipDaten = nullptr;
    const tNiveaus n(*this);
    tV2 umriss[4];
    getContourPoly(true, umriss);
    DachClippingsHolen(erste, umriss, dieDachClipProfile, true, n.L1, n.L3 - n.L1);
    // The highest top of the roofs that must not cut the wall's pieces.
    float hoechstes = 0;
    for (int32_t i = 0; erste.handles && i < erste.count; ++i) {
        float h = 0;
        if (erste.handles[i] && kvGetRoofMaxHeight(erste.handles[i], 1, &h))
            hoechstes = std::max(hoechstes, h + (erste.heights ? erste.heights[i] : 0));
    }
    const bool aussen = binAussen();
    tTabellen t;
    if (!DachClippingsHolen(erste, umriss, t, aussen, n.L1, n.L3 - n.L1) ||
        (t.size() > 2 && IstEben(t[0], n.L1 + n.L3) && IstEben(t[2], n.L1 + n.L3))) {
        dieDachClipProfile.clear();
        return false;
    }
    derDachClipProfilIndex = t.size() > 2 && IstEben(t[0], n.L3) ? 2 : 0;
    const float unten = aussen ? n.L0 : n.L1, oben = aussen ? n.L4 : n.L3;
    std::vector<tClipProfilPunkt> tabelle = t[static_cast<size_t>(derDachClipProfilIndex)];
    dieClipDaten = new tClipObjekt;
    dieClipDaten->ClipIt(gp(0), gp(1), tabelle, oben, unten);
    // Above the highest of these roofs the wall is cut by the others: nothing stands there.
    for (float& h : dieClipDaten->Hoehen)
        if (h > hoechstes - unten) h = 0;
    if (static_cast<size_t>(derDachClipProfilIndex) < dieDachClipProfile.size())
        for (tClipProfilPunkt& p : dieDachClipProfile[static_cast<size_t>(derDachClipProfilIndex)])
            if (p.h - unten > hoechstes - unten) p.h = unten;
    return true;
}

// ---- wall ------------------------------------------------------------------------------------------

void tkvUrmauer::DeleteAllClipdates() {
    segmentdachclipping_intern::Segmentweise(*this, [](tkvSegment& s) {
        delete s.dieClipDaten;
        s.dieClipDaten = nullptr;
        s.KonturPolyVerarbeitet = true;
    });
}

void tkvUrmauer::ClipWithAllRoofsMit(const Dachliste& liste) {
    DeleteAllClipdates();
    if (liste.count > 0)
        segmentdachclipping_intern::Segmentweise(*this, [&](tkvSegment& s) { s.ClipWithAllRoofs(liste); });
}

void tkvUrmauer::ClipWithAllRoofs() {
    tovpGebaeude* g = dasGebaeude();
    Dachliste l;
    if (g) g->AlleDaecherEX(l, true, true);
    ClipWithAllRoofsMit(l);
    DachlisteFreigeben(l);
}

void tkvUrmauer::DaecherInClippinglisteEinfuegen(const Dachliste& daecher) {
    if (mitDaechernVerschneiden != 1) return;
    for (int32_t i = 0; daecher.roofs && i < daecher.count; ++i) {
        const int32_t id = daecher.roofs[i] ? daecher.roofs[i]->EID : 0;
        if (daecher.roofs[i] && std::find(DaecherNichtClippen.begin(), DaecherNichtClippen.end(), id) == DaecherNichtClippen.end())
            DaecherNichtClippen.push_back(id);
    }
}

bool tkvUrmauer::testeDaecherFuerVerschneidung(bool jetztClippen) {
    hatDachgeclippteTeile = 0;
    if (ErweiterterMauerabschluss) return false;
    if (mitDaechernVerschneiden == 0) {
        if (jetztClippen) ClipWithAllRoofs();
        return true;
    }
    // The building's roofs split into those that must not cut the wall and the others.
    Dachliste alle;
    tovpGebaeude* g = dasGebaeude();
    if (g) g->AlleDaecherEX(alle, true, true);
    Dachliste nicht, zu;
    const int32_t n = alle.count;
    std::vector<void*> griffe[2];
    std::vector<float> hoehen[2];
    std::vector<tBewahrtesElement*> daecher[2];
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = alle.roofs && alle.roofs[i] ? alle.roofs[i]->EID : 0;
        const int32_t k = std::find(DaecherNichtClippen.begin(), DaecherNichtClippen.end(), id) != DaecherNichtClippen.end() ? 0 : 1;
        griffe[k].push_back(alle.handles ? alle.handles[i] : nullptr);
        hoehen[k].push_back(alle.heights ? alle.heights[i] : 0);
        daecher[k].push_back(alle.roofs ? alle.roofs[i] : nullptr);
    }
    auto liste = [&](int32_t k) {
        griffe[k].push_back(nullptr), hoehen[k].push_back(0), daecher[k].push_back(nullptr);
        return Dachliste{static_cast<int32_t>(griffe[k].size()) - 1, griffe[k].data(), hoehen[k].data(), daecher[k].data()};
    };
    nicht = liste(0);
    zu = liste(1);
    bool ergebnis = false;
    if (nicht.count > 0) {
        for (int32_t seite : {0, 2}) {
            tkvWand* w = dieWandseiten[seite];
            for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) {
                tkvSegment* s = w->Segment(i);
                if (!s->ClipWithRoofsNotClipped(nicht, zu) && zu.count > 0) {
                    s->ClipWithAllRoofs(zu);
                    hatDachgeclippteTeile = 1;
                }
                ergebnis = true;
            }
        }
    }
    DachlisteFreigeben(alle);
    return ergebnis;
}

// ---- the storey -------------------------------------------------------------------------------------

bool tkvMauerliste::AnDaechernClippen(const void* dachliste, void*) {
    if (!dachliste) return false;
    const Dachliste& l = *static_cast<const Dachliste*>(dachliste);
    for (int32_t i = 0; i < dieKonturen.Count; ++i) Kontur(i)->ClippdatenLoeschen();
    // Each wall clips its segments at the roofs that may cut it: all of them, none, or all but
    // those it names.
    for (int32_t i = 0; i < Count; ++i) {
        tkvUrmauer* m = Mauer(i);
        if (m->ErweiterterMauerabschluss || m->mitDaechernVerschneiden == 1) continue;
        if (m->mitDaechernVerschneiden == 0) m->ClipWithAllRoofsMit(l);
        else m->testeDaecherFuerVerschneidung(true);
    }
    return true;
}
