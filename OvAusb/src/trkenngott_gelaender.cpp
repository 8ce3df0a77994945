// The railing line of a Kenngott catalogue stair: a chain of straights along the posts or the
// handrail points, from the first step's front edge to the last counted step's, with one step
// point where each front edge crosses it, the pitch line under it, the handrail points' heights
// and the height profile the railing form asks for; and the queries that place the railing's
// parts along it.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "TrKennGott.h"

namespace trkenngott_gelaender_impl {

constexpr double kKgLinieEps = 1e-6;

using KgPunkt = std::array<double, 2>;

// The crossing of the infinite lines through a1-a2 and b1-b2; false when they are parallel.
bool KgLinienSchnitt(const double* a1, const double* a2, const double* b1, const double* b2, double* x,
                     double* u = nullptr) {
    const double rx = a2[0] - a1[0], ry = a2[1] - a1[1], sx = b2[0] - b1[0], sy = b2[1] - b1[1];
    const double n = rx * sy - ry * sx;
    if (std::fabs(n) < 1e-12 * std::hypot(rx, ry) * std::hypot(sx, sy) || std::fabs(n) < 1e-300) return false;
    const double t = ((b1[0] - a1[0]) * sy - (b1[1] - a1[1]) * sx) / n;
    if (u) *u = ((b1[0] - a1[0]) * ry - (b1[1] - a1[1]) * rx) / n;
    x[0] = a1[0] + t * rx, x[1] = a1[1] + t * ry;
    return true;
}

// The infinite line through a1-a2 meets the edge b1-b2 within it.
bool KgLinieTrifftKante(const double* a1, const double* a2, const double* b1, const double* b2, double* x) {
    double u = 0;
    if (!KgLinienSchnitt(a1, a2, b1, b2, x, &u)) return false;
    const double lb = std::hypot(b2[0] - b1[0], b2[1] - b1[1]);
    return u >= -kKgLinieEps / lb && u <= 1 + kKgLinieEps / lb;
}

double KgAbstand(const KgPunkt& a, const KgPunkt& b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

}  // namespace trkenngott_gelaender_impl

using namespace trkenngott_gelaender_impl;

bool CTrKennGott::BaueGelaenderlinie() {
    if (Handlauf.empty()) return false;
    Gelaenderlinie = std::make_unique<CTreppenKurve>();
    const int n = int(Stufen.size());
    if (n < 2) throw int(KeineStufen);
    int grenze = n;
    if (IstSpindel()) GelaenderForm = 0, grenze = n - 1;
    std::vector<std::array<double, 4>> vorne(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (!HoleVorderkante(i, &vorne[size_t(i)][0], &vorne[size_t(i)][2])) return false;

    // The railing path: along the posts, which the handrail then follows, or along the handrail.
    std::vector<KgPunkt> pfad;
    if (GelaenderForm < 1 || GelaenderForm > 3) {
        if (Pfosten.empty()) return false;
        if (Pfosten.size() == 1) throw int(KeineEcke);
        std::vector<Punkt> handlauf;
        for (const Punkt& p : Pfosten) pfad.push_back({p.x, p.y}), handlauf.push_back({p.x, p.y, 0, p.art});
        Handlauf = handlauf;
    } else {
        if (Handlauf.size() < 2) return false;
        for (const Punkt& p : Handlauf) pfad.push_back({p.x, p.y});
    }
    std::vector<std::array<KgPunkt, 2>> strecken;
    for (size_t k = 0; k + 1 < pfad.size(); ++k) strecken.push_back({pfad[k], pfad[k + 1]});

    // From the first step's front edge line to the last counted step's front edge.
    double x[2];
    if (KgLinienSchnitt(strecken.front()[0].data(), strecken.front()[1].data(), &vorne[0][0], &vorne[0][2], x))
        strecken.front()[0] = {x[0], x[1]};
    auto& letzte = strecken.back();
    const double* schluss = nullptr;
    double kante[4] = {};
    bool getroffen = false;
    if (ModellArt == 1) {
        schluss = vorne[size_t(std::min(grenze, n - 1))].data();
        getroffen = KgLinienSchnitt(letzte[0].data(), letzte[1].data(), schluss, schluss + 2, x);
    } else {
        const CTreppenSlap* slap = Stufen[size_t(grenze - 1)]->HoleSlap(0);
        for (int k = 0; slap && k < slap->HoleAnzahlPunkte() && !getroffen; ++k) {
            if (HoleStufenKante(grenze - 1, k, &kante[0], &kante[2]) != 2) continue;
            getroffen = KgLinieTrifftKante(letzte[0].data(), letzte[1].data(), &kante[0], &kante[2], x);
            if (getroffen) schluss = kante;
        }
    }
    if (getroffen) {
        if (KgAbstand(letzte[0], {x[0], x[1]}) > KgAbstand(letzte[0], letzte[1])) letzte[1] = {x[0], x[1]};
        if (std::hypot(schluss[2] - schluss[0], schluss[3] - schluss[1]) < kKgLinieEps) throw int(KeineSchlusskante);
    }

    // One straight per segment, one step point where each front edge crosses the line.
    CTreppenKurve& linie = *Gelaenderlinie;
    if (!linie.SetzeAnzahlElemente(int(strecken.size()))) throw int(KeinLinienelement);
    for (size_t k = 0; k < strecken.size(); ++k) {
        const CTrStrecke s(strecken[k][0][0], strecken[k][0][1], strecken[k][1][0], strecken[k][1][1]);
        if (!linie.SetzeGerade(int(k), s)) throw int(KeinLinienelement);
    }
    if (!linie.SetzeAnzahlStufen(grenze) || !linie.VerteileStufen(Auftritt, Steigung)) throw int(KeineStufenpunkte);
    for (int i = 0; i < grenze; ++i) {
        double station = 0, punkt[2];
        if (linie.SchneideLinie(&vorne[size_t(i)][0], &vorne[size_t(i)][2], &station, punkt, 1e-6) < 0)
            throw int(KanteVerfehlt);
        CKurvenPunkt* p = linie.HoleStufe(i);
        p->X = punkt[0], p->Y = punkt[1], p->Pos = station;
    }
    for (int i = 0; i < grenze; ++i) {
        const double bis = i + 1 < grenze ? linie.HoleStufe(i + 1)->Pos : linie.Laenge;
        linie.HoleStufe(i)->Auftritt = bis - linie.HoleStufe(i)->Pos;
    }
    const double laenge = linie.Laenge;

    // The pitch line under the steps, lengthened at its end.
    if (!Lauflinie || !linie.ErzeugeUnterkante(Lauflinie->Laenge / grenze, 0, 30)) throw int(KeinLinienelement);
    linie.VerlaengereEnde(30);

    // The handrail points' heights above the pitch line.
    const double ueber = Handlaufhoehe + Steigung;
    double endeStation = 0, endeHoehe = 0;
    linie.HoleUnterkantenPunkt(linie.HoleAnzahlUnterkante() - 1, &endeStation, &endeHoehe);
    endeHoehe += ueber;
    const size_t m = Handlauf.size();
    std::vector<double> stationen(m, 0.0);
    for (size_t i = 0; i + 1 < m; ++i) {
        if (linie.HoleStation(Handlauf[i].x, Handlauf[i].y, &stationen[i]) < 0) throw int(NichtAufLinie);
        Handlauf[i].z = linie.HoleUnterkantenHoehe(stationen[i]) + ueber;
    }
    Punkt& hinten = Handlauf[m - 1];
    const Punkt& davor = Handlauf[m - 2];
    const double stueck = std::hypot(hinten.x - davor.x, hinten.y - davor.y);
    if (stueck < kKgLinieEps) {
        stationen[m - 1] = stationen[m - 2], hinten.z = davor.z;
    } else {
        stationen[m - 1] = stationen[m - 2] + stueck;
        const double ds = endeStation - stationen[m - 2];
        hinten.z = std::fabs(ds) > kKgLinieEps
                       ? davor.z + (endeHoehe - davor.z) * (stationen[m - 1] - stationen[m - 2]) / ds
                       : endeHoehe;
    }

    // The height profile of the railing form.
    std::vector<std::array<double, 2>> profil;
    bool mitEnde = true;
    if (GelaenderForm == 2) {
        std::vector<std::array<double, 2>> knoten{{stationen[0], Handlauf[0].z}};
        for (size_t i = 0; i < m; ++i)
            if (Handlauf[i].art == 1) knoten.push_back({stationen[i], Handlauf[i].z});
        if (knoten.size() > 1) {
            knoten.push_back({endeStation, endeHoehe});
            for (size_t i = 0; i < m; ++i) {
                const double s = stationen[i];
                for (size_t k = 0; k + 1 < knoten.size(); ++k) {
                    const auto &a = knoten[k], &b = knoten[k + 1];
                    if (s < a[0] - kKgLinieEps || s > b[0] + kKgLinieEps) continue;
                    Handlauf[i].z = b[0] - a[0] > kKgLinieEps ? a[1] + (b[1] - a[1]) * (s - a[0]) / (b[0] - a[0]) : a[1];
                    break;
                }
                profil.push_back({s, Handlauf[i].z});
            }
            mitEnde = false;
        } else if (laenge >= kKgLinieEps) {
            const double h0 = Handlauf[0].z;
            for (size_t i = 0; i < m; ++i) {
                Handlauf[i].z = h0 + (Hoehe - Steigung) / laenge * stationen[i];
                profil.push_back({stationen[i], Handlauf[i].z});
            }
        }
    } else if (GelaenderForm == 3) {
        double s = 0;
        const Punkt& pfosten = Pfosten.empty() ? Handlauf.back() : Pfosten.back();
        if (linie.HoleStation(pfosten.x, pfosten.y, &s) < 0) throw int(NichtAufLinie);
        const double H = linie.HoleUnterkantenHoehe(s) + ueber;
        profil.push_back({stationen[0], Handlauf[0].z});
        profil.push_back({stationen[0] + StuttgartPfostenDicke / 2, Handlauf[0].z});
        for (size_t i = 1; i + 1 < m; ++i) {
            if (Handlauf[i].art != 0) {
                profil.push_back({stationen[i], Handlauf[i].z});
            } else {
                profil.push_back({stationen[i] - EckholzDicke / 2, Handlauf[i].z});
                profil.push_back({stationen[i] + EckholzDicke / 2, Handlauf[i].z});
            }
        }
        profil.push_back({s - StuttgartPfostenDicke / 2, H});
        profil.push_back({s + StuttgartPfostenDicke / 2, H});
        mitEnde = false;
    } else {
        for (size_t i = 0; i < m; ++i) profil.push_back({stationen[i], Handlauf[i].z});
    }
    if (mitEnde) profil.push_back({endeStation, endeHoehe});
    linie.ErsetzeUnterkante(int(profil.size()), reinterpret_cast<const double(*)[2]>(profil.data()));
    return true;
}

bool CTrKennGott::HoleHandlaufPunkt(int i, double* p) const {
    if (i < 0 || size_t(i) >= Handlauf.size()) return false;
    p[0] = Handlauf[size_t(i)].x, p[1] = Handlauf[size_t(i)].y, p[2] = Handlauf[size_t(i)].z;
    return true;
}

int CTrKennGott::HoleHandlaufArt(int i) const {
    return i >= 0 && size_t(i) < Handlauf.size() ? Handlauf[size_t(i)].art : 1;
}

int CTrKennGott::HolePfostenArt(int i) const {
    return i >= 0 && size_t(i) < Pfosten.size() ? Pfosten[size_t(i)].art : 1;
}

bool CTrKennGott::HoleUnterkantenPunkt(int i, double* station, double* hoehe) const {
    return Gelaenderlinie && Gelaenderlinie->HoleUnterkantenPunkt(i, station, hoehe);
}

int CTrKennGott::HoleAnzahlUnterkantenPunkte() const {
    return Gelaenderlinie ? Gelaenderlinie->HoleAnzahlUnterkante() : 0;
}

bool CTrKennGott::HoleHoeheUndNeigung(double x, double y, double* hoehe, double* winkel) const {
    if (!Gelaenderlinie) return false;
    double s = 0;
    if (Gelaenderlinie->HoleStation(x, y, &s) < 0) throw int(NichtAufLinie);
    *hoehe = Gelaenderlinie->HoleUnterkantenHoehe(s);
    *winkel = 0;
    const int k = Gelaenderlinie->HoleElementIndex(s);
    double s0 = 0, h0 = 0, s1 = 0, h1 = 0;
    if (HoleUnterkantenPunkt(k, &s0, &h0) && HoleUnterkantenPunkt(k + 1, &s1, &h1) &&
        std::hypot(s1 - s0, h1 - h0) >= kKgLinieEps)
        *winkel = std::atan2(h1 - h0, s1 - s0);
    return true;
}

bool CTrKennGott::HoleStationAmPunkt(double x, double y, double* station) const {
    return Gelaenderlinie && Gelaenderlinie->HoleStation(x, y, station) >= 0;
}

bool CTrKennGott::HolePunktAnStation(double station, double* punkt) const {
    return Gelaenderlinie && Gelaenderlinie->HolePunkt(station, &punkt[0], &punkt[1]) >= 0;
}

double CTrKennGott::HoleRichtungAmPunkt(double x, double y) const {
    double s = 0, r = 0;
    if (!HoleStationAmPunkt(x, y, &s) || Gelaenderlinie->HoleRichtung(s, &r) < 0) return 0;
    return r * 180 / 3.14159265358979323846;
}
