#include "TuerObjekt.h"

#include <algorithm>
#include <cmath>

#include "EindeutigeID.h"
#include "Objektinstanz.h"
#include "Tuer.h"
#include "Tuerkatalog.h"

namespace tuerobjekt_intern {

constexpr float kViertel = 1.5707963f;

// A catalogue hinge point (x along the wall from the frame's far end, y across from its far
// face, z up) in the door's terms: across, along, up.
tV3 Drehpunkt(const float p[3]) { return {-p[1], p[0], p[2]}; }

// The highest point of the frame's wall openings.
float OeffnungsOberkante(const tZargenInfo& z) {
    float m = 0;
    for (const tOeffnungsbox& b : z.dieBoxen) m = std::max({m, b.Innen[3], b.Aussen[3]});
    return m;
}

}  // namespace tuerobjekt_intern

tV3 TuerteilAusdehnung(const tObjektinstanz& teil) {
    float dx = 0, dy = 0, dz = 0;
    teil.HoleDxDyDz(dx, dy, dz);
    return {dy, dx, dz};
}

std::unique_ptr<tObjektTuer> tObjektTuer::Erzeugen(tZargenInfo& info, const tTuerDaten& daten) {
    std::unique_ptr<tObjektTuer> t(new tObjektTuer(info));
    t->dieTeile[0] = info.BesorgeZarge();
    const int32_t reihen = std::min(info.dieGeometrie.Blattreihen, 2);
    for (int32_t n = 0; n < reihen; ++n) {
        t->dieBlattInfos[n] = info.BlattInfo(n, daten.Blatt[n]);
        t->dieTeile[1 + n] = info.BesorgeBlatt(n, daten.Blatt[n]);
    }
    if (t->AnzahlTeile() == 0) return nullptr;
    // The parts never fall to the floor on their own: the door places them.
    for (tObjektinstanz* teil : t->dieTeile)
        if (teil) teil->FallenVerbieten();
    return t;
}

tObjektTuer::~tObjektTuer() {
    // A part whose template went first (the catalogue was freed) is gone already.
    for (tObjektinstanz*& teil : dieTeile) {
        if (teil && IstGueltigesEIDObjekt(teil)) delete teil;
        teil = nullptr;
    }
}

int32_t tObjektTuer::AnzahlTeile() const {
    return static_cast<int32_t>(std::count_if(dieTeile.begin(), dieTeile.end(), [](tObjektinstanz* t) {
        return t && IstGueltigesEIDObjekt(t);
    }));
}

void tObjektTuer::Instanzen(std::vector<kviobjtyp*>& instanzen) const {
    for (tObjektinstanz* teil : dieTeile)
        if (teil && IstGueltigesEIDObjekt(teil))
            if (kviobjtyp* i = teil->IOBJHandle()) instanzen.push_back(i);
}

// The part's own x runs along the wall: turned a quarter round it runs along the door's y, so
// its scales along and across are exchanged.
void tObjektTuer::TeilSetzen(int32_t i, const tV3& skalen, const tV3& position, float winkel) {
    tObjektinstanz* teil = dieTeile[static_cast<size_t>(i)];
    if (!teil || !IstGueltigesEIDObjekt(teil)) return;
    teil->SetzeXYLT({skalen.y, skalen.x, skalen.z}, position, winkel - tuerobjekt_intern::kViertel, false);
}

void tObjektTuer::AnTPropsAnpassen(const tTuerDaten& daten, int32_t k, float t) {
    using namespace tuerobjekt_intern;
    const tZargenInfo& z = *dasInfo;
    const tZargenGeometrie& g = z.dieGeometrie;
    const float w = daten.Breite, h = daten.Hoehe;
    const float ow = g.Oeffnungsbreite > 0 ? g.Oeffnungsbreite : w;
    const float oh = z.dieOeffnungshoehe > 0 ? z.dieOeffnungshoehe : h;
    const float verschiebung = k == 0 ? g.Seitenversatz : g.SeitenversatzAnders;
    tObjektinstanz* zarge = dieTeile[0] && IstGueltigesEIDObjekt(dieTeile[0]) ? dieTeile[0] : nullptr;
    const tV3 d = zarge ? TuerteilAusdehnung(*zarge) : tV3{t, w, h};
    tV3 s, p;
    float scharnierX = 0;   // the hinges' distance across from the frame's position
    if (g.mitEinbau) {
        // A frame of fixed depth sits against one face of the wall.
        s = {1, w / ow, h / oh};
        p.x = g.EinbauInnen ? -((t - d.x) / 2 + g.EinbauB) : (t - d.x) / 2 + g.EinbauA;
    } else {
        // Any other frame spans the wall and its face allowances.
        const float e1 = g.Tiefen[0], e2 = g.Tiefen[1];
        const float m = OeffnungsOberkante(z);
        s = {d.x > 0 ? (t + e1 + e2) / d.x : 1, w / ow, m > 0 ? h / m : h / oh};
        p.x = (e1 - e2) / 2;
        scharnierX = -d.x / 2 + (t + e1 + e2 - d.x) / 2;
    }
    p.y = verschiebung * s.y;
    p.z = h / 2;
    if (zarge) TeilSetzen(0, s, p, 0);
    for (int32_t n = 0; n < std::min(g.Blattreihen, 2); ++n) {
        tObjektinstanz* blatt = dieTeile[static_cast<size_t>(1 + n)];
        if (!blatt || !IstGueltigesEIDObjekt(blatt)) continue;
        const tV3 hp = Drehpunkt(g.Drehpunkt[n]);
        const tV3 scharnier{hp.x + scharnierX + p.x, (d.y / 2 + hp.y) * s.y + p.y, hp.z * s.z};
        const float a = n == 0 ? daten.Winkel[0] : -daten.Winkel[1];
        const tV3 l = TuerteilAusdehnung(*blatt);
        // A leaf without its own entry turns about its own hinge edge.
        const tV3 eigen = dieBlattInfos[n] ? Drehpunkt(dieBlattInfos[n]->Drehpunkt()) : tV3{};
        const tV3 g0{eigen.x - l.x / 2, (l.y / 2 + eigen.y) * s.y, -eigen.z * s.z};
        const float c = std::cos(a), sn = std::sin(a);
        const tV3 gd{g0.x * c - g0.y * sn, g0.x * sn + g0.y * c, g0.z};
        const tV3 lage{scharnier.x - gd.x, scharnier.y - gd.y, scharnier.z + s.z * l.z / 2 - gd.z};
        TeilSetzen(1 + n, {1, s.y, s.z}, lage, a);
    }
    TeileNachziehen();
}

void tObjektTuer::AktualisierePosition() {
    tVerallgemeinertesObjekt::AktualisierePosition();
    TeileNachziehen();
}

void tObjektTuer::TeileNachziehen() {
    const tMatrix44& gruppe = MK_WK();
    for (tObjektinstanz* teil : dieTeile) {
        if (!teil || !IstGueltigesEIDObjekt(teil)) continue;
        teil->BerechneMK_WK(&gruppe);
        try {
            teil->AktualisierePosition();
        } catch (...) {
            // The engine refused the placement: the part keeps its last one.
        }
    }
}
