// Geometry helpers of the window generators: outline offsets, members across outlines, and the
// clear width of a wall opening at a depth.
#include "fpolyele.h"

#include <cmath>
#include <vector>

#include "geo.h"

namespace fpolyele_impl {

constexpr double kEps = 1e-6;
constexpr double kPi = 3.14159265358979323846;

// The line of an edge moved parallel by d to its right-hand side.
bool VersetzteKante(const ovausb::KonturPunkt& a, const ovausb::KonturPunkt& b, double d,
                    double out[4]) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len < kEps) return false;
    const double mx = d * dy / len, my = -d * dx / len;
    out[0] = a.x + mx, out[1] = a.y + my, out[2] = b.x + mx, out[3] = b.y + my;
    return true;
}

// Where a line meets an edge: not parallel, and the point on the edge within 1e-6.
bool TrifftKante(const double line[4], const ovausb::KonturPunkt& a, const ovausb::KonturPunkt& b,
                 double& x, double& y) {
    const double d1x = line[2] - line[0], d1y = line[3] - line[1];
    const double d2x = b.x - a.x, d2y = b.y - a.y;
    const double den = d1x * d2y - d1y * d2x;
    const double l1 = std::hypot(d1x, d1y), l2 = std::hypot(d2x, d2y);
    if (l1 < kEps || l2 < kEps || std::fabs(den) / (l1 * l2) < kEps) return false;
    const double t = ((a.x - line[0]) * d2y - (a.y - line[1]) * d2x) / den;
    x = line[0] + t * d1x;
    y = line[1] + t * d1y;
    return IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, kEps) != 0;
}

// The axis of a member through (x, y) at the angle (degrees), shifted by s to its right.
void AchseVersetzt(double x, double y, double winkel, double s, double line[4]) {
    const double r = winkel * kPi / 180.0;
    const ovausb::KonturPunkt a{x, y, 0}, b{x + 100 * std::cos(r), y + 100 * std::sin(r), 0};
    if (!VersetzteKante(a, b, s, line)) line[0] = x, line[1] = y, line[2] = b.x, line[3] = b.y;
}

}  // namespace fpolyele_impl

namespace ovausb {

bool KonturKantenweiseVersetzen(const KonturDaten& quelle, const std::vector<double>& abstaende,
                                KonturDaten& ziel) {
    const int n = int(quelle.size());
    ziel.clear();
    if (n < 3 || int(abstaende.size()) < n) return false;
    std::vector<std::array<double, 4>> kanten(static_cast<size_t>(n));
    std::vector<bool> gueltig(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        gueltig[size_t(i)] = fpolyele_impl::VersetzteKante(
            quelle[size_t(i)], quelle[size_t((i + 1) % n)], abstaende[size_t(i)],
            kanten[size_t(i)].data());
    std::vector<double> x, y;
    std::vector<int> flags;
    for (int i = 0; i < n; ++i) {
        // Vertex i joins the edge arriving (i - 1) and the edge leaving (i).
        const int p = (i + n - 1) % n;
        if (!gueltig[size_t(i)] || !gueltig[size_t(p)]) continue;
        const auto& a = kanten[size_t(p)];
        const auto& b = kanten[size_t(i)];
        double sx, sy;
        if (!SchnittpunktZweierGeraden(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], &sx, &sy,
                                       fpolyele_impl::kEps)) {
            // Collinear neighbours: the moved point itself.
            if (std::hypot(a[2] - b[0], a[3] - b[1]) > fpolyele_impl::kEps) continue;
            sx = b[0], sy = b[1];
        }
        x.push_back(sx);
        y.push_back(sy);
        flags.push_back(quelle[size_t(i)].flag);
    }
    int m = int(x.size());
    if (m < 3) return false;
    // Offset corners that fold over are dropped before duplicates go.
    std::vector<int> gut(size_t(m) + 1, 1);
    int fehler = 0;
    PolygonKantenBereinigen(x.data(), y.data(), gut.data(), m, fpolyele_impl::kEps, &fehler);
    for (int i = 0; i < m; ++i) {
        if (fehler == 0 && !gut[size_t(i)]) continue;
        if (!ziel.empty() && std::fabs(ziel.back().x - x[size_t(i)]) < fpolyele_impl::kEps &&
            std::fabs(ziel.back().y - y[size_t(i)]) < fpolyele_impl::kEps)
            continue;
        ziel.push_back({x[size_t(i)], y[size_t(i)], flags[size_t(i)]});
    }
    while (ziel.size() > 1 && std::fabs(ziel.back().x - ziel.front().x) < fpolyele_impl::kEps &&
           std::fabs(ziel.back().y - ziel.front().y) < fpolyele_impl::kEps)
        ziel.pop_back();
    return ziel.size() > 2;
}

bool KonturGleichmaessigVersetzen(const KonturDaten& quelle, KonturDaten& ziel, double abstand) {
    const std::vector<double> abstaende(quelle.size(), abstand);
    const bool ok = KonturKantenweiseVersetzen(quelle, abstaende, ziel);
    for (KonturPunkt& p : ziel) p.flag = 0;
    return ok;
}

int StabAnKonturBegrenzen(bool amAnfang, const StabDaten& stab, double versatz,
                          const KonturDaten& kontur, double punkt[2]) {
    double line[4];
    fpolyele_impl::AchseVersetzt(stab.x, stab.y, stab.winkel, versatz, line);
    const double rx = amAnfang ? stab.x : stab.x + 100 * std::cos(stab.winkel * fpolyele_impl::kPi / 180);
    const double ry = amAnfang ? stab.y : stab.y + 100 * std::sin(stab.winkel * fpolyele_impl::kPi / 180);
    punkt[0] = rx, punkt[1] = ry;
    const int n = int(kontur.size());
    if (n <= 2) return 0;
    double best = 1e300;
    int found = 0;
    for (int i = n - 1; i >= 0; --i) {
        double x, y;
        if (!fpolyele_impl::TrifftKante(line, kontur[size_t(i)], kontur[size_t((i + 1) % n)], x, y))
            continue;
        const double d = std::hypot(x - rx, y - ry);
        if (d < best) {
            best = d;
            punkt[0] = x, punkt[1] = y;
            found = 1;
        }
    }
    return found;
}

void StabInKontur(double versatz, double x, double y, double winkel, const KonturDaten& kontur,
                  StabDaten& stab) {
    stab.laenge = 0;
    const int n = int(kontur.size());
    if (n < 3) return;
    double line[4];
    fpolyele_impl::AchseVersetzt(x, y, winkel, versatz, line);
    double pts[2][2];
    int found = 0;
    for (int i = n - 1; i >= 0 && found < 2; --i) {
        double px, py;
        if (!fpolyele_impl::TrifftKante(line, kontur[size_t(i)], kontur[size_t((i + 1) % n)], px, py))
            continue;
        pts[found][0] = px, pts[found][1] = py;
        ++found;
    }
    if (found < 2) return;
    stab.laenge = std::hypot(pts[1][0] - pts[0][0], pts[1][1] - pts[0][1]);
    if (stab.laenge < fpolyele_impl::kEps) return;
    stab.x = pts[0][0];
    stab.y = pts[0][1];
    stab.winkel = std::atan2(pts[1][1] - pts[0][1], pts[1][0] - pts[0][0]) * 180 / fpolyele_impl::kPi;
    stab.schnittAnfang = stab.schnittEnde = 0;
    // The cut angles follow the outline where the member's two sides meet it.
    double plus[2] = {stab.x, stab.y};
    double minus[2] = {pts[1][0], pts[1][1]};
    const int a = StabAnKonturBegrenzen(true, stab, 0.5, kontur, plus);
    const int b = StabAnKonturBegrenzen(true, stab, -0.5, kontur, minus);
    if ((a || b) && std::hypot(minus[0] - plus[0], minus[1] - plus[1]) > fpolyele_impl::kEps)
        stab.schnittAnfang = stab.winkel + 90 -
                             std::atan2(minus[1] - plus[1], minus[0] - plus[0]) * 180 / fpolyele_impl::kPi;
    const int c = StabAnKonturBegrenzen(false, stab, 0.5, kontur, plus);
    const int d = StabAnKonturBegrenzen(false, stab, -0.5, kontur, minus);
    if ((c || d) && std::hypot(minus[0] - plus[0], minus[1] - plus[1]) > fpolyele_impl::kEps)
        stab.schnittEnde = stab.winkel + 90 -
                           std::atan2(minus[1] - plus[1], minus[0] - plus[0]) * 180 / fpolyele_impl::kPi;
}

double LaibungsbreiteInTiefe(double tiefe, const FensterSegment* segment) {
    if (!segment || segment->anzahl < 2) return 0;
    if (segment->direkt) return std::hypot(segment->x2 - segment->x1, segment->y2 - segment->y1);
    if (!segment->eintraege) return 0;
    auto punkt = [tiefe](const FensterSegmentEintrag& e, double out[2]) {
        const double sx = RundeAuf(e.startX, 6), sy = RundeAuf(e.startY, 6);
        const double ex = RundeAuf(e.endX, 6), ey = RundeAuf(e.endY, 6);
        const double len = std::hypot(ex - sx, ey - sy);
        out[0] = ex, out[1] = ey;
        if (len < fpolyele_impl::kEps) return;
        out[0] = ex - tiefe * (ex - sx) / len;
        out[1] = ey - tiefe * (ey - sy) / len;
    };
    double a[2], b[2];
    punkt(segment->eintraege[0], a);
    punkt(segment->eintraege[segment->anzahl - 1], b);
    return std::hypot(b[0] - a[0], b[1] - a[1]);
}

}  // namespace ovausb
