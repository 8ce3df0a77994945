// Treads (one plan polygon per step, from its tread edge to the next step line along the sides)
// and side profiles (the line along each side edge that rises with the steps).
#include <cmath>
#include <map>

#include "OrbiKern.h"

namespace orbi {
namespace orbitritt_detail {

void Dazu(std::vector<Point2>& p, Point2 x) {
    if (!p.empty() && Laenge2(x - p.back()) <= 1e-8f) return;
    p.push_back(x);
}

}  // namespace orbitritt_detail

void BuildTreads(const OrbiStairConstr& c, bool mitAustritt, float ueberstand, const std::vector<OrbiStufe>& steps,
                 std::vector<OrbiTrittflaeche>& out) {
    using orbitritt_detail::Dazu;
    out.clear();
    const auto &L = c.SeiteL, &R = c.SeiteR;
    const size_t n = mitAustritt ? steps.size() : (steps.empty() ? 0 : steps.size() - 1);
    out.reserve(n);
    for (size_t r = 0; r < n; ++r) {
        const OrbiStufe& s = steps[r];
        const OrbiStufe* nx = r + 1 < steps.size() ? &steps[r + 1] : nullptr;
        int32_t nR = nx ? nx->TrefferR.nSeg - s.TrefferR.nSegTritt : int32_t(R.size()) - s.TrefferR.nSegTritt - 3;
        int32_t nL = nx ? nx->TrefferL.nSeg - s.TrefferL.nSegTritt : int32_t(L.size()) - s.TrefferL.nSegTritt - 3;
        nR = nR < 0 ? 0 : nR;
        nL = nL < 0 ? 0 : nL;
        OrbiTrittflaeche t;
        t.Pnts.reserve(size_t(nL + nR + 4));
        t.Pnts.push_back(s.TrefferL.pntTritt);
        Dazu(t.Pnts, s.TrefferR.pntTritt);
        for (int32_t k = 0; k < nR; ++k) {
            const size_t idx = size_t(s.TrefferR.nSegTritt + 1 + k);
            if (idx < R.size()) Dazu(t.Pnts, R[idx].pos);
        }
        t.nRechts = int32_t(t.Pnts.size());
        if (!nx) {
            const Point2 rc = R[R.size() - 2].pos, lc = L[L.size() - 2].pos;
            const Point2 v = RechtsNormale(EinheitZwischen(rc, lc)) * ueberstand;
            Dazu(t.Pnts, rc + v);
            Dazu(t.Pnts, lc + v);
        } else {
            Dazu(t.Pnts, nx->TrefferR.pntAussen);
            Dazu(t.Pnts, nx->TrefferL.pntAussen);
        }
        const int32_t start = nx ? nx->TrefferL.nSeg : int32_t(L.size()) - 3;
        for (int32_t k = 0; k < nL; ++k) {
            const int32_t idx = start - k;
            if (idx >= 0 && size_t(idx) < L.size()) Dazu(t.Pnts, L[size_t(idx)].pos);
        }
        t.z = s.z;
        t.linksAussen = s.TrefferL.pntAussen;
        t.rechtsAussen = s.TrefferR.pntAussen;
        out.push_back(std::move(t));
    }
}

namespace orbitritt_detail {

using Karte = std::map<float, OrbiProfilPnt>;

float HoeheBei(const Karte& k, float d, float sonst) {
    auto nach = k.lower_bound(d);
    if (nach == k.end() || nach == k.begin()) return sonst;
    auto vor = std::prev(nach);
    float y = sonst;
    HermiteWert(0, 1, 0, d, vor->first, nach->first, 0, vor->second.oben.z, nach->second.oben.z, 0, &y);
    return y;
}

OrbiProfilPnt SeitenPunkt(const OrbiSeitenPnt& s, float oben, float innen) {
    OrbiProfilPnt p;
    p.oben = {s.pos.x, s.pos.y, oben};
    p.innen = {s.innen.x, s.innen.y, innen};
    return p;
}

void Seite(const OrbiStairConstr& c, const std::vector<OrbiSeitenPnt>& s, bool rechts, const Karte& k,
           std::vector<OrbiSeitenProfil>& out) {
    const float zu = c.Model.fZUnten, zo = c.Model.fZOben;
    const size_t n = s.size();
    float letzteHoehe = zu;
    for (size_t h = 1; h + 2 < n; ++h) {
        const float a = s[h].fDist, e = s[h + 1].fDist;
        std::vector<OrbiProfilPnt> pk;
        auto it = k.lower_bound(a - 1e-5f);
        if (it == k.end()) {
            pk.push_back(SeitenPunkt(s[h], letzteHoehe, letzteHoehe));
        } else if (it->first > a + 1e-5f) {
            const float innen = it == k.begin() ? zu : std::prev(it)->second.innen.z;
            pk.push_back(SeitenPunkt(s[h], HoeheBei(k, a, zu), innen));
        }
        const bool letzteKante = h + 3 == n;
        auto ende = k.lower_bound(e - 1e-5f);
        for (; it != ende; ++it) pk.push_back(it->second);
        if (ende == k.end()) {
            const float z = letzteKante || pk.empty() ? zo : pk.back().oben.z;
            pk.push_back(SeitenPunkt(s[h + 1], z, z));
        } else if (ende->first > e + 1e-5f) {
            const float innen = ende == k.begin() ? zu : std::prev(ende)->second.innen.z;
            pk.push_back(SeitenPunkt(s[h + 1], HoeheBei(k, e, zo), innen));
        } else {
            pk.push_back(ende->second);
        }
        letzteHoehe = pk.back().oben.z;
        for (OrbiProfilPnt& p : pk) p.oben.z += 0.001f;
        int32_t idx = s[h].nKonturIdx;
        if (!rechts) idx = idx == 0 ? int32_t(c.nKontur) - 1 : idx - 1;
        if (idx < 0 || size_t(idx) >= out.size()) continue;
        out[size_t(idx)].Pnts = std::move(pk);
        out[size_t(idx)].bRechts = rechts;
    }
}

// Before the first step after a landing the side stays at the landing's height and only rises
// over the going the flight has there: a point at the landing's height one such going earlier.
// Kept only where it lies past the step before on this side, so the distances keep increasing.
bool LandungsAuslauf(const std::vector<OrbiStufe>& steps, size_t i, bool rechts, bool innen, const OrbiProfilPnt& p,
                     float d, Karte& k) {
    const OrbiStufe &s = steps[i], &vor = steps[i - 1];
    if (i + 1 >= steps.size()) return false;  // no going after the step to measure the flight by
    const OrbiStufe& nach = steps[i + 1];
    const float r = s.z - vor.z, q = nach.z - s.z;
    if (q == 0) return false;
    const Point2 v = (nach.p - s.p) * (r / q);
    const float dNeu = d - Laenge(v) + 0.003f;
    const OrbiTreffer& tv = rechts ? vor.TrefferR : vor.TrefferL;
    const float dVor = !tv.bOk ? 0.0f : (innen ? tv.fDistTritt : tv.fDist);
    if (!(dNeu > dVor) || !std::isfinite(dNeu)) return false;
    OrbiProfilPnt x;
    x.oben = {p.oben.x - v.x, p.oben.y - v.y, vor.z};
    x.innen = {p.innen.x - v.x, p.innen.y - v.y, vor.z};
    x.bPodest = 1;
    k[dNeu] = x;
    return true;
}

}  // namespace orbitritt_detail

void BuildProfiles(const OrbiStairConstr& c, bool mitAustritt, const std::vector<OrbiStufe>& steps, bool innen,
                   std::vector<OrbiSeitenProfil>& out) {
    using namespace orbitritt_detail;
    out.assign(c.nKontur, OrbiSeitenProfil{});
    const size_t n = mitAustritt ? steps.size() : (steps.empty() ? 0 : steps.size() - 1);
    for (int seite = 0; seite < 2; ++seite) {
        Karte k;
        for (size_t i = 0; i < n; ++i) {
            const OrbiStufe& s = steps[i];
            const OrbiTreffer& t = seite ? s.TrefferR : s.TrefferL;
            if (!t.bOk) continue;
            OrbiProfilPnt p;
            const Point2 o = innen ? t.pntTritt : t.pntAussen;
            p.oben = {o.x, o.y, s.z};
            p.innen = {t.pntInnen.x, t.pntInnen.y, s.z};
            p.bPodest = s.bPodestAnfang || s.bPodestEnde;
            const float d = innen ? t.fDistTritt : t.fDist;
            if (s.bPodestEnde && i > 0 && LandungsAuslauf(steps, i, seite == 1, innen, p, d, k)) p.bPodest = 0;
            k[d] = p;
        }
        Seite(c, seite ? c.SeiteR : c.SeiteL, seite == 1, k, out);
    }
}

}  // namespace orbi
