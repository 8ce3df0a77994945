#include "Mauerwerkadder.h"

#include <algorithm>
#include <cfloat>

#include "BPObjekt.h"
#include "Kontur.h"
#include "Segment.h"
#include "kvtessel.h"

tPolygonMitLoechern PolygonAusSatz(const kvpolholtyp& satz) {
    tPolygonMitLoechern p(static_cast<size_t>(std::max(satz.count, 0)));
    for (size_t r = 0; r < p.size(); ++r) {
        const int32_t n = satz.counts ? std::max(satz.counts[r], 0) : 0;
        const float* q = satz.conturs ? satz.conturs[r] : nullptr;
        for (int32_t i = 0; q && i < n; ++i) p[r].push_back({q[2 * i], q[2 * i + 1]});
    }
    return p;
}

// ---- triangulator --------------------------------------------------------------------------------

tTriangulierer::tTriangulierer(int32_t kapazitaet) { punkte_.reserve(static_cast<size_t>(std::max(kapazitaet, 0))); }

bool tTriangulierer::StarteNeueKontur(int32_t) {
    if (punkte_.empty()) return false;
    konturAnfaenge_.push_back(static_cast<int32_t>(punkte_.size()));
    return true;
}

void tTriangulierer::NeuerPunkt2D(const tV2& p) { punkte_.push_back(p); }

void tTriangulierer::AddxyPoly2D(const tV2* punkte, int32_t anzahl) {
    if (!punkte || anzahl < 3 || !StarteNeueKontur(anzahl)) return;
    punkte_.insert(punkte_.end(), punkte, punkte + anzahl);
}

tV2 tTriangulierer::Position(const tEcke& e) const {
    const tV2 &a = punkte_[static_cast<size_t>(e.a)], &b = punkte_[static_cast<size_t>(e.b)];
    return {(1 - e.t) * a.x + e.t * b.x, (1 - e.t) * a.y + e.t * b.y};
}

bool tTriangulierer::Triangulieren() {
    ecken_.clear();
    dreiecke_.clear();
    std::vector<int32_t> grenzen = konturAnfaenge_;
    grenzen.insert(grenzen.begin(), 0);
    grenzen.push_back(static_cast<int32_t>(punkte_.size()));
    if (grenzen[1] < 3) return false;
    // The engine's tessellator takes one polygon at a time; the tags are the point indices + 1.
    auto ring = [&](size_t k) {
        std::vector<kvtesselpnttyp> r;
        for (int32_t i = grenzen[k]; i < grenzen[k + 1]; ++i)
            r.push_back({punkte_[static_cast<size_t>(i)].x, punkte_[static_cast<size_t>(i)].y, 0,
                         static_cast<uint32_t>(i + 1)});
        return r;
    };
    const vct3 x{1, 0, 0}, y{0, 1, 0};
    std::vector<kvtesselpnttyp> aussen = ring(0);
    if (!BeginPolygon(static_cast<uint32_t>(aussen.size()), &x, &y, aussen.data())) return false;
    for (size_t k = 1; k + 1 < grenzen.size(); ++k) {
        std::vector<kvtesselpnttyp> loch = ring(k);
        if (loch.size() >= 3) AddHolePolygon(static_cast<uint32_t>(loch.size()), loch.data());
    }
    uint32_t nPunkte = 0, nDreiecke = 0;
    kvtesseloutpnttyp* aus = nullptr;
    kvtesseltrityp* tris = nullptr;
    if (!EndPolygon(&nPunkte, &aus, &nDreiecke, &tris)) return false;
    const auto n = static_cast<uint32_t>(punkte_.size());
    bool ok = true;
    for (uint32_t i = 0; i < nPunkte && ok; ++i) {
        const kvtesseloutpnttyp& o = aus[i];
        if (o.tag != 0) {
            ok = o.tag <= n;
            ecken_.push_back({static_cast<int32_t>(o.tag) - 1, static_cast<int32_t>(o.tag) - 1, 0});
        } else {
            ok = o.tagA >= 1 && o.tagA <= n && o.tagB >= 1 && o.tagB <= n;
            ecken_.push_back({static_cast<int32_t>(o.tagA) - 1, static_cast<int32_t>(o.tagB) - 1, o.t});
        }
    }
    for (uint32_t i = 0; i < nDreiecke && ok; ++i)
        for (int j = 0; j < 3; ++j) {
            ok = ok && tris[i].p[j] >= 0 && static_cast<uint32_t>(tris[i].p[j]) < nPunkte;
            dreiecke_.push_back(tris[i].p[j]);
        }
    DeallocateTesselPntsAndTris(&aus, &tris);
    if (!ok) ecken_.clear(), dreiecke_.clear();
    return ok;
}

// ---- contour triangulator ------------------------------------------------------------------------

void tKonturTriangulierer::AddKontur(const tkvKontur& kontur, bool alsLoch) {
    if (alsLoch && !derTriangulierer.StarteNeueKontur(kontur.AnzahlSegmente())) return;
    for (int32_t i = 0; i < kontur.AnzahlSegmente(); ++i) derTriangulierer.NeuerPunkt2D(kontur.Segment(i)->gp(0));
}

bool tKonturTriangulierer::Ausschneiden(tMauerwerkAdder& adder, float z, float sx, float sy) {
    if (!derTriangulierer.Triangulieren()) return false;
    const auto& ecken = derTriangulierer.Ecken();
    const auto& d = derTriangulierer.Dreiecke();
    for (size_t i = 0; i + 2 < d.size(); i += 3) {
        adder.NeueKontur();
        for (size_t j = 0; j < 3; ++j) {
            const tV2 p = derTriangulierer.Position(ecken[static_cast<size_t>(d[i + j])]);
            adder.PunktXY(p.x, p.y, z, sx, sy);
        }
    }
    return true;
}

// ---- adder ---------------------------------------------------------------------------------------

void tMauerwerkAdder::AddV3ArrayEX(int32_t anzahl, const float* punkte, float sx, float sy) {
    for (int32_t i = 0; punkte && i < anzahl; ++i) PunktXY(punkte[3 * i], punkte[3 * i + 1], punkte[3 * i + 2], sx, sy);
}

void tMauerwerkAdder::AddxyPolygon(const std::vector<tV2>& punkte, float z, bool umgekehrt, float sx, float sy) {
    const size_t n = punkte.size();
    for (size_t i = 0; i < n; ++i) {
        const tV2& p = punkte[umgekehrt ? n - 1 - i : i];
        PunktXY(p.x, p.y, z, sx, sy);
    }
}

void tMauerwerkAdder::AddPolHol2D(const tPolygonMitLoechern& polygon, bool umgekehrt, float z, float sx, float sy) {
    for (size_t r = 0; r < polygon.size(); ++r) {
        if (r > 0) NeueKontur();
        AddxyPolygon(polygon[r], z, umgekehrt, sx, sy);
    }
}

void tMauerwerkAdder::AddKontur(const tkvKontur& kontur, bool umgekehrt, float z, float sx, float sy) {
    const int32_t n = kontur.AnzahlSegmente();
    for (int32_t i = 0; i < n; ++i) {
        const tV2 p = kontur.Segment(umgekehrt ? n - 1 - i : i)->gp(0);
        PunktXY(p.x, p.y, z, sx, sy);
    }
}

void tMauerwerkAdder::AddKonturEX(const tkvKontur& kontur, bool umgekehrt, const TCollection* loecher, float z,
                                  float sx, float sy) {
    if (loecher) {
        tKonturTriangulierer t(kontur.AnzahlSegmente());
        t.AddKontur(kontur, false);
        for (int32_t i = 0; i < loecher->Count; ++i) t.AddKontur(*loecher->AtAls<tkvKontur>(i), true);
        if (t.Ausschneiden(*this, z, sx, sy)) return;
    }
    NeueKontur();
    AddKontur(kontur, umgekehrt, z, sx, sy);
}

void tMauerwerkAdder::AddPolHol2DAlsBegrenzer(const tPolygonMitLoechern& polygon, float z, float sx, float sy) {
    if (polygon.empty() || polygon[0].size() < 3) return;
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
    auto umfassen = [&](float x, float y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const tV2& p : polygon[0]) umfassen(p.x, p.y);
    for (int32_t i = 0; i < AnzahlPunkte(); ++i) umfassen(Punkt(i).x, Punkt(i).y);
    --x0, --y0, ++x1, ++y1;
    tKonturTriangulierer k(4);
    tTriangulierer& t = k.derTriangulierer;
    for (const tV2& p : {tV2{x0, y0}, tV2{x1, y0}, tV2{x1, y1}, tV2{x0, y1}}) t.NeuerPunkt2D(p);
    // The outline without its closing repeat, when it has one.
    std::vector<tV2> loch = polygon[0];
    if (loch.size() > 3 && loch.front().x == loch.back().x && loch.front().y == loch.back().y) loch.pop_back();
    t.AddxyPoly2D(loch.data(), static_cast<int32_t>(loch.size()));
    k.Ausschneiden(*this, z, sx, sy);
}
