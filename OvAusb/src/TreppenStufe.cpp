// Step outlines between two stair curves, and the tread, cover and massive-body slaps built on
// them.
#include "TreppenStufe.h"

#include <cmath>
#include <utility>

#include "OvUtil.h"
#include "kvtessel.h"

namespace treppenstufe_impl {

constexpr double kEps = 1e-6;

// The points of one curve between two stations: the element ends and arc pieces included.
void PunkteSammeln(CTreppenKurve& k, double von, double bis, std::vector<std::array<double, 2>>& p) {
    int erster = 0;
    double q[2];
    while (k.NaechsterStufenPunkt(&erster, von, bis, q)) {
        p.push_back({q[0], q[1]});
        erster = 1;
    }
}

// The front edge A-B moved by d to the right of its direction (back over the step below).
bool KanteVersetzt(const double* a, const double* b, double d, double* a2, double* b2) {
    return StreckeParallelVerschieben(a[0], a[1], b[0], b[1], d, kEps, &a2[0], &a2[1], &b2[0],
                                      &b2[1]) != 0;
}

}  // namespace treppenstufe_impl

// ---- slaps ----

void CTreppenSlap::SetzeAnzahlPunkte(int anzahl) {
    const size_t n = anzahl > 0 ? size_t(anzahl) : 0;
    m_unten.assign(n, {0, 0, 0});
    m_oben.assign(n, {0, 0, 0});
    m_kanten.assign(n, 0);
}

void CTreppenSlap::SetzeObenPunkt(int j, double x, double y, double z) {
    if (j >= 0 && j < HoleAnzahlPunkte()) m_oben[size_t(j)] = {x, y, z};
}

void CTreppenSlap::SetzeUntenPunkt(int j, double x, double y, double z) {
    if (j >= 0 && j < HoleAnzahlPunkte()) m_unten[size_t(j)] = {x, y, z};
}

const double* CTreppenSlap::HoleObenPunkt(int j) const {
    return j >= 0 && j < HoleAnzahlPunkte() ? m_oben[size_t(j)].data() : nullptr;
}

const double* CTreppenSlap::HoleUntenPunkt(int j) const {
    return j >= 0 && j < HoleAnzahlPunkte() ? m_unten[size_t(j)].data() : nullptr;
}

void CTreppenSlap::SetzeKantenMarke(int j, int wert) {
    if (j >= 0 && j < HoleAnzahlPunkte()) m_kanten[size_t(j)] = wert;
}

int CTreppenSlap::HoleKantenMarke(int j) const {
    return j >= 0 && j < HoleAnzahlPunkte() ? m_kanten[size_t(j)] : 0;
}

bool CTreppenSlap::SetzeRahmen(int i0, int i1, double z) {
    const double* p0 = HoleObenPunkt(i0);
    const double* p1 = HoleObenPunkt(i1);
    if (!p0 || !p1) return false;
    const double dx = p1[0] - p0[0], dy = p1[1] - p0[1], l = std::hypot(dx, dy);
    if (l < treppenstufe_impl::kEps) return false;
    GeoMatrix rahmen, lokal;
    geo_rotation_z(dx / l, -dy / l, &rahmen);  // the library's rotation turns the other way
    rahmen.m[9] = p0[0];
    rahmen.m[10] = p0[1];
    rahmen.m[11] = z;
    if (!geo_matrix_invert(&rahmen, &lokal)) return false;
    for (auto* punkte : {&m_oben, &m_unten})
        for (auto& p : *punkte) {
            double q[3];
            geo_transform_point(p.data(), &lokal, q);
            p = {q[0], q[1], q[2]};
        }
    m_rahmen = rahmen;
    return true;
}

void CTreppenSlap::Leeren() {
    m_unten.clear();
    m_oben.clear();
    m_kanten.clear();
    geo_identity_matrix(&m_rahmen);
}

// ---- step ----

void CTreppenStufe::SetzeAnzahlSlaps(int anzahl) {
    m_slaps.assign(anzahl > 0 ? size_t(anzahl) : 0, CTreppenSlap());
}

CTreppenSlap* CTreppenStufe::HoleSlap(int k) {
    return k >= 0 && k < HoleAnzahlSlaps() ? &m_slaps[size_t(k)] : nullptr;
}

const CTreppenSlap* CTreppenStufe::HoleSlap(int k) const {
    return k >= 0 && k < HoleAnzahlSlaps() ? &m_slaps[size_t(k)] : nullptr;
}

int CTreppenStufe::HoleSlapPunktAnzahl(int k) const {
    const CTreppenSlap* s = HoleSlap(k);
    return s ? s->HoleAnzahlPunkte() : 0;
}

const double* CTreppenStufe::HoleSlapObenPunkt(int k, int j) const {
    const CTreppenSlap* s = HoleSlap(k);
    return s ? s->HoleObenPunkt(j) : nullptr;
}

const double* CTreppenStufe::HoleSlapUntenPunkt(int k, int j) const {
    const CTreppenSlap* s = HoleSlap(k);
    return s ? s->HoleUntenPunkt(j) : nullptr;
}

void CTreppenStufe::SetzeSlapAnzahlPunkte(int k, int anzahl) {
    if (CTreppenSlap* s = HoleSlap(k)) s->SetzeAnzahlPunkte(anzahl);
}

void CTreppenStufe::SetzeSlapObenPunkt(int k, int j, double x, double y, double z) {
    if (CTreppenSlap* s = HoleSlap(k)) s->SetzeObenPunkt(j, x, y, z);
}

void CTreppenStufe::SetzeSlapUntenPunkt(int k, int j, double x, double y, double z) {
    if (CTreppenSlap* s = HoleSlap(k)) s->SetzeUntenPunkt(j, x, y, z);
}

bool CTreppenStufe::SetzeSlapRahmen(int k, int i0, int i1, double z) {
    CTreppenSlap* s = HoleSlap(k);
    return s && s->SetzeRahmen(i0, i1, z);
}

void CTreppenStufe::MarkiereKante(int wert) {
    CTreppenSlap* s = HoleSlap(0);
    if (!s || s->HoleAnzahlPunkte() < 3) return;
    const int n = s->HoleAnzahlPunkte();
    int beste = -1;
    double kleinste = -0.01;
    for (int j = 0; j < n; ++j) {
        const double* a = s->HoleObenPunkt(j);
        const double* b = s->HoleObenPunkt((j + 1) % n);
        const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
        if (l < treppenstufe_impl::kEps) continue;
        const double ux = (b[0] - a[0]) / l;
        if (ux < kleinste) {
            kleinste = ux;
            beste = j;
        }
    }
    if (beste >= 0) s->SetzeKantenMarke(beste, wert);
}

void CTreppenStufe::LoescheKontur() {
    KonturX.clear();
    KonturY.clear();
}

bool CTreppenStufe::ErzeugeKontur(int i, CTreppenKurve& a, CTreppenKurve& b) {
    using namespace treppenstufe_impl;
    LoescheKontur();
    const CKurvenPunkt* p = a.HoleStufe(i);
    const CKurvenPunkt* q = b.HoleStufe(i);
    if (!p || !q) return false;
    double a0 = p->Pos, a1 = p->Pos + p->Auftritt, b0 = q->Pos, b1 = q->Pos + q->Auftritt;
    if (a1 < a0) std::swap(a0, a1);
    if (b1 < b0) std::swap(b0, b1);

    bool kanteVerschieben = false;
    if (std::fabs(Ueberstand) > kEps) {
        double fa[2], fb[2];
        const int ea = a.HolePunkt(a0, &fa[0], &fa[1]);
        const int eb = b.HolePunkt(b0, &fb[0], &fb[1]);
        double va[2], vb[2];
        if (ea >= 0 && eb >= 0 && KanteVersetzt(fa, fb, Ueberstand, va, vb)) {
            double sa, sb, ha[2], hb[2];
            const int ta = a.SchneideLinie(va, vb, &sa, ha, kEps);
            const int tb = b.SchneideLinie(va, vb, &sb, hb, kEps);
            if (i > 0 && ta == ea && tb == eb) {
                a0 = sa;
                b0 = sb;
            } else {
                kanteVerschieben = true;
            }
        }
    }
    std::vector<std::array<double, 2>> pa, pb;
    PunkteSammeln(a, a0, a1, pa);
    PunkteSammeln(b, b0, b1, pb);
    if (pa.size() + pb.size() <= 2) return false;
    for (const auto& v : pa) KonturX.push_back(v[0]), KonturY.push_back(v[1]);
    for (auto it = pb.rbegin(); it != pb.rend(); ++it)
        KonturX.push_back((*it)[0]), KonturY.push_back((*it)[1]);
    if (kanteVerschieben) {
        const size_t l = KonturX.size() - 1;
        const double fa[2] = {KonturX[0], KonturY[0]}, fb[2] = {KonturX[l], KonturY[l]};
        double va[2], vb[2];
        if (KanteVersetzt(fa, fb, Ueberstand, va, vb)) {
            KonturX[0] = va[0], KonturY[0] = va[1];
            KonturX[l] = vb[0], KonturY[l] = vb[1];
        }
    }
    return true;
}

int CTreppenStufe::GegenUhrzeiger(int vorwaerts, int rueckwaerts) {
    const int n = HoleAnzahlKontur();
    return PolygonUmlaufsinnSetzen(0, KonturX.data(), KonturY.data(), n) ? rueckwaerts : vorwaerts;
}

bool CTreppenStufeBelag::Erzeuge(int i, CTreppenKurve& a, CTreppenKurve& b) {
    const int n = ErzeugeKontur(i, a, b) ? HoleAnzahlKontur() : 0;
    if (n > 2) {
        const int e = GegenUhrzeiger(n - 1, 1);
        const double z = a.HoleStufenHoehe(i);
        SetzeAnzahlSlaps(1);
        SetzeSlapAnzahlPunkte(0, n);
        for (int j = 0; j < n; ++j) {
            SetzeSlapObenPunkt(0, j, KonturX[size_t(j)], KonturY[size_t(j)], z);
            SetzeSlapUntenPunkt(0, j, KonturX[size_t(j)], KonturY[size_t(j)], z - Dicke);
        }
        SetzeSlapRahmen(0, 0, e, z);
    }
    LoescheKontur();
    return n > 2;
}

namespace treppenstufe_impl {

// The engine's triangles of a simple plan polygon as vertex index triples; false when the
// tessellator fails.
bool Dreiecke(const std::vector<double>& x, const std::vector<double>& y,
              std::vector<std::array<int, 3>>& dreiecke) {
    const uint32_t n = uint32_t(x.size());
    kvtesselpnttyp* v = nullptr;
    if (!AllocateTesselPol(n, &v) || !v) {
        OvUtil_Message("Speicherfehler!", nullptr, nullptr, "treppenstufemassiv", 58);
        return false;
    }
    for (uint32_t j = 0; j < n; ++j) v[j] = {float(x[j]), float(y[j]), 0.0f, j};
    uint32_t anzPunkte = 0, anzDreiecke = 0;
    kvtesseloutpnttyp* punkte = nullptr;
    kvtesseltrityp* tris = nullptr;
    bool ok = BeginPolygon(n, nullptr, nullptr, v) == 1 &&
              EndPolygon(&anzPunkte, &punkte, &anzDreiecke, &tris) != 0;
    for (uint32_t k = 0; ok && k < anzDreiecke; ++k) {
        std::array<int, 3> d{};
        for (int c = 0; c < 3; ++c) {
            const int p = tris[k].p[c];
            // Only points of the outline itself: a simple outline adds none.
            if (p < 0 || uint32_t(p) >= anzPunkte || punkte[p].tag >= n) ok = false;
            else d[size_t(c)] = int(punkte[p].tag);
        }
        if (ok) dreiecke.push_back(d);
    }
    DeallocateTesselPntsAndTris(&punkte, &tris);
    DeallocateTesselPol(&v);
    return ok;
}

}  // namespace treppenstufe_impl

bool CTreppenStufeMassiv::Erzeuge(int i, CTreppenKurve& a, CTreppenKurve& b) {
    if (!ErzeugeKontur(i, a, b)) return false;
    const int e = GegenUhrzeiger(2, 1);
    std::vector<std::array<int, 3>> dreiecke;
    if (!treppenstufe_impl::Dreiecke(KonturX, KonturY, dreiecke)) {
        LoescheKontur();
        return false;
    }
    const double z = a.HoleStufenHoehe(i) - Dicke;
    SetzeAnzahlSlaps(int(dreiecke.size()));
    for (size_t k = 0; k < dreiecke.size(); ++k) {
        const int s = int(k);
        SetzeSlapAnzahlPunkte(s, 3);
        for (int c = 0; c < 3; ++c) {
            const size_t v = size_t(dreiecke[k][size_t(c)]);
            const double x = KonturX[v], y = KonturY[v];
            SetzeSlapObenPunkt(s, c, x, y, z);
            SetzeSlapUntenPunkt(s, c, x, y, HoleUnterkantenHoeheAmPunkt(x, y, a, b) - Dicke);
        }
        SetzeSlapRahmen(s, 0, e, z);
    }
    LoescheKontur();
    return true;
}
