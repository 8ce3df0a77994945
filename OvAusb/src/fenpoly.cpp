// The polygon elements of parametric windows: frame ring, members, sashes with their fittings
// and panes, and the sills, in window coordinates (x along the wall, y across it, negative
// towards the inside, z upwards; centimetres), placed at the record's reference point.
#include "fenpoly.h"

#include <array>
#include <cmath>

#include "FensterGemeinsam.h"
#include "fpolyele.h"

namespace fenpoly_impl {

using Polygon = std::vector<std::array<double, 2>>;
constexpr double kPi = 3.14159265358979323846;

// The quads between an outline and its inward offset: a ring with mitred corners.
bool Ring(int kind, const ovausb::KonturDaten& aussen, double breite, double y0, double y1,
          PolyElemente& liste) {
    if (aussen.size() < 3 || breite < 0.01) return true;
    ovausb::KonturDaten innen;
    if (!ovausb::KonturGleichmaessigVersetzen(aussen, innen, -breite)) return false;
    if (innen.size() != aussen.size()) {
        // A corner folded away: the ring is built from the outline's own corners only.
        return true;
    }
    const size_t n = aussen.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        if (std::hypot(aussen[j].x - aussen[i].x, aussen[j].y - aussen[i].y) < ovausb::kGenEps)
            continue;
        const Polygon quad = {{aussen[i].x, aussen[i].y}, {aussen[j].x, aussen[j].y},
                              {innen[j].x, innen[j].y}, {innen[i].x, innen[i].y}};
        if (!ovausb::PrismaElement(kind, quad, y0, y1, liste)) return false;
    }
    return true;
}

// The outline of a member in the window plane, its ends cut at the member's angles.
Polygon StabUmriss(const ovausb::StabDaten& s, double breite) {
    const double r = s.winkel * kPi / 180;
    const double ux = std::cos(r), uy = std::sin(r);
    const double rx = uy, ry = -ux;  // right-hand normal
    auto ecke = [&](double laengs, double quer, double schnitt) {
        const double axial = laengs - quer * std::tan(schnitt * kPi / 180);
        return std::array<double, 2>{s.x + axial * ux + quer * rx, s.y + axial * uy + quer * ry};
    };
    const double h = breite / 2;
    return {ecke(0, h, s.schnittAnfang), ecke(s.laenge, h, s.schnittEnde),
            ecke(s.laenge, -h, s.schnittEnde), ecke(0, -h, s.schnittAnfang)};
}

bool Stab(int kind, const ovausb::StabDaten& s, double tiefe, double einzug, double dicke,
          double breite, PolyElemente& liste) {
    if (s.laenge < 1e-6 || s.laenge > 1e20 || dicke < 0.01 || breite < 0.01) return true;
    const double vorn = -(tiefe + einzug);
    return ovausb::PrismaElement(kind, StabUmriss(s, breite), vorn - dicke + 2 * einzug, vorn,
                                 liste) != nullptr;
}

Polygon Rechteck(double x0, double z0, double x1, double z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

Polygon AlsPolygon(const ovausb::KonturDaten& k) {
    Polygon p;
    for (const auto& q : k) p.push_back({q.x, q.y});
    return p;
}

// Hinges and handle of a sash on its extreme vertical edges.
bool Beschlaege(const FensterKonstDaten& r, const ovausb::FluegelDaten& f, double tiefe,
                PolyElemente& liste) {
    namespace fk = ovausb::fk;
    const int32_t art = f.I(ovausb::fl::Fluegelart), richtung = r.I(fk::Oeffnungsrichtung);
    if ((art != 1 && art != 2) || richtung < 1 || richtung > 4 || f.fluegelKontur.size() < 3)
        return true;
    double xmin = 1e300, xmax = -1e300;
    for (const auto& p : f.fluegelKontur) xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    double zRechts = 0, zLinks = 0, hRechts = 0, hLinks = 0;
    bool rechts = false, links = false;
    const size_t n = f.fluegelKontur.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& a = f.fluegelKontur[i];
        const auto& b = f.fluegelKontur[(i + 1) % n];
        if (std::fabs(b.x - a.x) >= 0.01 || std::fabs(b.y - a.y) <= 0.01) continue;
        const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (std::fabs(a.x - xmin) < 0.01) rechts = true, zRechts = lo, hRechts = hi - lo;
        if (std::fabs(a.x - xmax) < 0.01) links = true, zLinks = lo, hLinks = hi - lo;
    }
    if (!rechts || !links) return true;
    // x decreases to the right: the right extreme edge lies at xmin.
    const int bandSeite = (richtung == 2 || richtung == 4) ? 1 : 2;
    const bool bandRechts = f.I(ovausb::fl::Anschlagseite) == bandSeite;
    const double halbe = f.D(ovausb::fl::Fluegelrahmenbreite) / 2;
    const double bandX = bandRechts ? xmin + 1 : xmax - 1;
    const double bandZ = bandRechts ? zRechts : zLinks, bandH = bandRechts ? hRechts : hLinks;
    const double griffX = bandRechts ? xmax - halbe : xmin + halbe;
    const double griffZ = (bandRechts ? zLinks + hLinks / 2 : zRechts + hRechts / 2);
    const double vorn = -tiefe;
    for (double z : {bandZ + 4, bandZ + bandH - 12})
        if (!ovausb::PrismaElement(ovausb::ek::Band, Rechteck(bandX - 1, z, bandX + 1, z + 8),
                                   vorn - 1, vorn + 1, liste))
            return false;
    if (!ovausb::PrismaElement(ovausb::ek::Griff, Rechteck(griffX - 1, griffZ - 1, griffX + 1, griffZ + 4),
                               -tiefe - 7, -tiefe - 5, liste))
        return false;
    return ovausb::PrismaElement(ovausb::ek::Griff,
                                 Rechteck(griffX - 1, griffZ - 1, griffX + 1, griffZ + 1),
                                 -tiefe - 12, -tiefe - 2, liste) != nullptr;
}

// The outline faces of an opening built without frame.
bool Laibungsflaechen(const FensterKonstDaten& r, PolyElemente& liste) {
    const auto& k = r.anschlagKontur;
    const double t = r.D(ovausb::fk::Anschlagtiefe);
    const size_t n = k.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& a = k[i];
        const auto& b = k[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len < ovausb::kGenEps) continue;
        const bool gerade = std::fabs(dx) > 0.001 && i + 1 < n;
        const double laenge = gerade ? len : 1;
        double heben = gerade ? 1.5 : 0;
        if (i == 0) heben -= 0.6;
        if (i + 1 == n) heben -= 1.5;
        if (n >= 2 && i + 2 == n) heben += 1.5;
        const double ux = dx / len, uy = dy / len;
        const double lx = -uy * 0.5, ly = ux * 0.5;  // inwards
        const ovausb::KonturPunkt s{a.x, a.y + heben, 0};
        const Polygon quad = {{s.x, s.y}, {s.x + laenge * ux, s.y + laenge * uy},
                              {s.x + laenge * ux + lx, s.y + laenge * uy + ly}, {s.x + lx, s.y + ly}};
        if (!ovausb::PrismaElement(ovausb::ek::Rahmen, quad, -t - 0.5, -t, liste)) return false;
    }
    return true;
}

bool Fensterbank(int kind, const FensterKonstDaten& r, int block, double position,
                 double xShift, PolyElemente& liste) {
    const double dicke = r.D(block), tiefe = r.D(block + 8), laenge = r.D(block + 16);
    if (std::fabs(dicke) < 1e-6 || laenge < 1e-6 || tiefe < 1e-6) return true;
    const double seite = r.D(block + 40), letzter = r.D(block + 48);
    const double x0 = seite + xShift;
    const double z0 = letzter;
    return ovausb::PrismaElement(kind, Rechteck(x0 - laenge, z0, x0, z0 + std::fabs(dicke)),
                                 position - tiefe, position, liste) != nullptr;
}

}  // namespace fenpoly_impl

namespace ovausb {

PolyEle* PrismaElement(int kind, const std::vector<std::array<double, 2>>& polygon, double y0,
                       double y1, PolyElemente& liste) {
    if (polygon.size() < 3) return nullptr;
    PolyEle* e = pPolyElementZeiger(liste.anzahlElemente, &liste.elemente);
    if (!e) return nullptr;
    const int first = liste.anzahlKoor;
    // Counter-clockwise seen from the front (the outside, y > 0).
    double area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % polygon.size()];
        area += a[0] * b[1] - b[0] * a[1];
    }
    for (size_t k = 0; k < polygon.size(); ++k) {
        const auto& p = polygon[area >= 0 ? k : polygon.size() - 1 - k];
        PolyKoor* c = pPolyKoorZeiger(first + int(k), &liste.koor);
        if (!c) return nullptr;
        c->top[0] = p[0], c->top[1] = std::max(y0, y1), c->top[2] = p[1];
        c->bottom[0] = p[0], c->bottom[1] = std::min(y0, y1), c->bottom[2] = p[1];
    }
    e = &liste.elemente[liste.anzahlElemente];
    e->type = kind;
    e->firstKoor = first;
    e->vertexCount = int(polygon.size());
    FluegelNummer(*e) = -1;
    SlabIndex(*e) = -1;
    FuellungsArt(*e) = 0;
    liste.anzahlKoor += int(polygon.size());
    ++liste.anzahlElemente;
    return e;
}

int ParametrischeElemente(FensterKonstDaten& r, const FensterSegment* segment,
                          PolyElemente& liste) {
    bool ok = true;
    const double rahmendicke = r.D(fk::Rahmendicke), rahmenbreite = r.D(fk::Rahmenbreite);
    const int32_t wandanschlag = r.I(fk::Wandanschlag);
    double t = r.D(fk::Anschlagtiefe);
    if (wandanschlag == 2) t -= rahmendicke;
    if (r.I(fk::NurOeffnungErzeugen) == 1 || rahmendicke < 0.11 || rahmenbreite < 0.11) {
        ok = fenpoly_impl::Laibungsflaechen(r, liste);
    } else {
        ok = fenpoly_impl::Ring(ek::Rahmen, r.anschlagKontur, rahmenbreite, -t - rahmendicke, -t,
                                liste);
        if (!ok) Meldung("Fehler !", "fpolyele", __LINE__);
        for (const StabDaten& s : r.pfosten)
            ok = ok && fenpoly_impl::Stab(ek::Rahmen, s, t, 0.2, r.D(fk::PfostenProfil + profil::kDicke),
                                          r.D(fk::PfostenProfil + profil::kBreite), liste);
        for (const StabDaten& s : r.riegel)
            ok = ok && fenpoly_impl::Stab(ek::Rahmen, s, t, 0.1, r.D(fk::RiegelProfil + profil::kDicke),
                                          r.D(fk::RiegelProfil + profil::kBreite), liste);
        double tiefe = t;
        for (size_t i = 0; ok && i < r.fluegel.size(); ++i) {
            const FluegelDaten& f = r.fluegel[i];
            const double b = tiefe + rahmendicke - r.D(fk::Rahmenmitte);
            const double fd = f.D(fl::FluegelRahmenDicke);
            const double g = b + fd / 2 - 0.75;
            const int vorher = liste.anzahlElemente;
            ok = fenpoly_impl::Ring(ek::Fluegel, f.fluegelKontur, f.D(fl::Fluegelrahmenbreite),
                                    -b - fd, -b, liste);
            if (ok && liste.anzahlElemente > vorher) ok = fenpoly_impl::Beschlaege(r, f, b, liste);
            const int32_t art = f.I(fl::Fluegelart);
            const auto glas = fenpoly_impl::AlsPolygon(f.glasKontur);
            if (ok && glas.size() >= 3 && art == 9) {
                ok = PrismaElement(ek::FuellungInnen, glas, -(g - 1.25) - 1.5, -(g - 1.25), liste) &&
                     PrismaElement(ek::FuellungAussen, glas, -(g + 0.25) - 1.5, -(g + 0.25), liste);
            } else if (ok && glas.size() >= 3 && art != 0) {
                ok = PrismaElement(ek::Glas, glas, -g - 1.5, -g, liste) != nullptr;
            }
            double sprossenTiefe = r.D(fk::Anschlagtiefe) + 0.5;
            if (wandanschlag == 2) sprossenTiefe -= rahmendicke;
            for (const StabDaten& s : f.vertikalSprossen)
                ok = ok && fenpoly_impl::Stab(ek::Rahmen, s, sprossenTiefe, 0,
                                              f.D(fl::VertikalSprossenProfil + profil::kDicke),
                                              f.D(fl::VertikalSprossenProfil + profil::kBreite), liste);
            for (const StabDaten& s : f.horizontalSprossen)
                ok = ok && fenpoly_impl::Stab(ek::Rahmen, s, sprossenTiefe, 0,
                                              f.D(fl::HorizontalSprossenProfil + profil::kDicke),
                                              f.D(fl::HorizontalSprossenProfil + profil::kBreite), liste);
            for (int k = vorher; k < liste.anzahlElemente; ++k)
                FluegelNummer(liste.elemente[k]) = int(i);
            tiefe = sprossenTiefe;
        }
        if (!ok) Meldung("Fehler", "fpolyele", __LINE__);
    }
    if (ok && r.I(fk::MitFensterbank) == 1) {
        const bool laibung = LaibungsbreiteAmAnschlag(r, segment) > 1e-6;
        double shift = (laibung && wandanschlag != 0) ? -r.D(fk::AnschlagbreiteLinks) : 0;
        const bool ohneGehrung = r.D(fk::GehrungswinkelLinks) < 1e-6;
        if (r.D(fk::FensterbankInnenLaenge) > 1e-6) {
            const double s = shift + ((wandanschlag == 1 && ohneGehrung) ? r.D(fk::AnschlagbreiteLinks) : 0);
            ok = fenpoly_impl::Fensterbank(ek::BankInnen, r, fk::FensterbankInnen,
                                           r.D(fk::FensterbankInnenVersatz), s, liste);
        }
        if (ok && r.D(fk::FensterbankAussenLaenge) > 1e-6) {
            const double s = shift + ((wandanschlag == 2 && ohneGehrung) ? r.D(fk::AnschlagbreiteLinks) : 0);
            ok = fenpoly_impl::Fensterbank(ek::BankAussen, r, fk::FensterbankAussen,
                                           r.D(fk::FensterbankAussenUeberstand), s, liste);
        }
    }
    if (!ok) return 0;
    for (int i = 0; i < liste.anzahlElemente; ++i)
        pele_translate(r.D(fk::Bezugspunkt), r.D(fk::Bezugspunkt + 8), r.D(fk::Bruestungshoehe),
                       &liste.elemente[i]);
    return 1;
}

}  // namespace ovausb
