// The wall's outline as the plan picks, frames and tests it: the up to eight outline points from
// the corners and their states, point and frame tests on the corners' quadrilateral, the widened
// bounding corners, and which end faces lie free beside a segment.
#include <algorithm>

#include "Polygonhilfen.h"
#include "Segment.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Wand.h"

namespace mauerumriss_intern {

constexpr int32_t kUmrissPuffer = 12;

// Shared by every wall: the next call overwrites it.
tV2 gPolytestPuffer[kUmrissPuffer];

bool Frei(const tkvWand* w, uint32_t flag) { return w && (w->Zustandsbits & flag) != 0; }

// Strictly on the inner side of every edge of the counter-clockwise corners: a point on the
// border is not inside.
bool StriktInnen(const tV2& p, const WandPunktSatz (&e)[4]) {
    for (int i = 0; i < 4; ++i) {
        const tV2 a = PunktVon(e[i]), b = PunktVon(e[(i + 1) % 4]);
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 0) return false;
    }
    return true;
}

}  // namespace mauerumriss_intern

void tkvUrmauer::HoledieKontur(int32_t& anzahl, tV2* punkte, int32_t kapazitaet) const {
    anzahl = 0;
    auto dazu = [&](const tV2& p) {
        if (anzahl < kapazitaet) punkte[anzahl++] = p;
    };
    for (int i = 0; i < 4; ++i) {
        if (dieEckzustaende[i].Flags != 0) {
            dazu(PunktVon(dieEcken[i]));
        } else {
            dazu(dieEckzustaende[i].Punkt1);
            dazu(dieEckzustaende[i].Punkt2);
        }
    }
}

bool tkvUrmauer::HoleEsFuerPolytest(const tV2*& punkte, int32_t& anzahl) {
    HoledieKontur(anzahl, mauerumriss_intern::gPolytestPuffer, mauerumriss_intern::kUmrissPuffer);
    punkte = mauerumriss_intern::gPolytestPuffer;
    return true;
}

bool tkvUrmauer::istInnerhalb(const tV2& p) {
    return V2ImViereckMitRand(p, PunktVon(dieEcken[0]), PunktVon(dieEcken[1]), PunktVon(dieEcken[2]),
                              PunktVon(dieEcken[3]));
}

bool tkvUrmauer::istInnerhalb2(const tAnsichtsKontext*, const tV2& p, float) {
    return mauerumriss_intern::StriktInnen(p, dieEcken);
}

bool tkvUrmauer::imRahmen(const tAnsichtsKontext*, const tRechteckS& r, bool vollstaendig, int32_t) {
    if (vollstaendig) {
        for (const WandPunktSatz& e : dieEcken)
            if (!V2ImRechteck(PunktVon(e), r)) return false;
        return true;
    }
    // A wall crossing the frame without a corner inside it counts as well.
    const tV2 viereck[4] = {PunktVon(dieEcken[0]), PunktVon(dieEcken[1]), PunktVon(dieEcken[2]), PunktVon(dieEcken[3])};
    const tV2 rahmen[4] = {{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}};
    return !V2PolygoneDisjunkt(viereck, 3, rahmen, 3);
}

bool tkvUrmauer::WerdeGeloeschtMit(tkvSelektierbares* objekt) {
    if (tkvSelektierbares::WerdeGeloeschtMit(objekt)) return true;
    const auto* s = dynamic_cast<const tkvSegment*>(objekt);
    return s && s->dieMauer() == this;
}

bool tkvUrmauer::HoleEcken(tV2* ecken, const void* ansicht) {
    const bool ergebnis = tkvSelektierbares::HoleEcken(ecken, ansicht);
    tV2 min = ecken[0], max = ecken[0];
    auto nehmen = [&](const tV2& p) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    };
    for (int i = 0; i < 4; ++i) {
        nehmen(ecken[i]);
        nehmen(PunktVon(dieEcken[i]));
        nehmen(dieRohecken[i]);
    }
    const float d = 2 * DieDicke();
    ecken[0] = {min.x - d, min.y - d};
    ecken[1] = {max.x + d, min.y - d};
    ecken[2] = {max.x + d, max.y + d};
    ecken[3] = {min.x - d, max.y + d};
    return ergebnis;
}

uint8_t tkvUrmauer::fhg_Seitlich(uint8_t& seite) const {
    using namespace mauerumriss_intern;
    if (!Frei(dieWandseiten[0], WandGanzFrei) || !Frei(dieWandseiten[2], WandGanzFrei)) return 0;
    const bool f1 = Frei(dieWandseiten[1], WandGanzFrei), f3 = Frei(dieWandseiten[3], WandGanzFrei);
    if (f1 && f3) return 1;
    if (!f1 && !f3) return 3;
    seite = f1 ? 1 : 0;
    return 2;
}

uint8_t tkvUrmauer::fhg_Laengs(uint8_t& eigene, uint8_t& beide, int32_t k) const {
    using namespace mauerumriss_intern;
    eigene = Frei(dieWandseiten[k & 3], WandGanzFrei) ? 1 : 0;
    beide = eigene && Frei(dieWandseiten[0], WandGanzFrei) && Frei(dieWandseiten[2], WandGanzFrei) ? 1 : 0;
    return 4;
}

void tkvUrmauer::wasIstFrei(const tkvSegment* s, uint8_t& amAnfang, uint8_t& amEnde) const {
    using namespace mauerumriss_intern;
    amAnfang = amEnde = 0;
    if (!s || !s->dieWand || (s->dieWand->dieSeite & 1)) return;
    const int32_t seite = s->dieWand->dieSeite;
    auto test = [&](int32_t k) {
        const int32_t j = (k + 3) % 4;
        if (!Frei(dieWandseiten[k], WandGanzFrei)) return false;
        if (seite != j) {
            const tkvWand* m = dieWandseiten[(k + 1) % 4];
            return Frei(m, WandStartFrei) && m->nAktiveSegmente() > 0 && m->Segment(0) == s;
        }
        const tkvWand* w = dieWandseiten[j];
        return Frei(w, WandEndeFrei) && w->nAktiveSegmente() > 0 && w->Segment(w->nAktiveSegmente() - 1) == s;
    };
    amAnfang = test(3) ? 1 : 0;
    amEnde = test(1) ? 1 : 0;
}
