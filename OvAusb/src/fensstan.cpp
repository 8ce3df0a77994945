// The standard window: a rectangle whose top and bottom may each be a segmental arch, one sash.
#include <cmath>

#include "FensterGemeinsam.h"
#include "Generatoren.h"
#include "fpolyele.h"

namespace fensstan_impl {

constexpr double kPi = 3.14159265358979323846;

double TanHalbGrad(double grad) { return std::tan(grad / 2.0 * kPi / 180.0); }

// Builds the outline points with the distance of the edge leaving each one.
void Punkte(double sL, double c, double hoehe, double stichOben, double stichUnten, int nOben,
            int nUnten, const ovausb::Anschlagabstaende& d, ovausb::KonturDaten& pts,
            std::vector<double>& dist) {
    auto add = [&](double x, double y, int flag, double dd) {
        pts.push_back({x, y, flag});
        dist.push_back(dd);
    };
    const bool hoch = hoehe > ovausb::kGenEps;
    add(sL, 0, (!hoch && nOben > 3) ? 1 : 0, hoch ? d.links : d.oben);
    if (hoch) add(sL, hoehe, 0, d.oben);
    if (nOben > 0) {
        std::vector<ovausb::KonturPunkt> bogen;
        ovausb::BogenPunkte({sL, hoehe, 0}, {sL - c, hoehe, 0}, stichOben, nOben, bogen);
        for (const auto& p : bogen) add(p.x, p.y, p.flag, d.oben);
    }
    if (hoch) add(sL - c, hoehe, 0, d.rechts);
    add(sL - c, 0, (nUnten > 3 && hoch) ? 1 : 0, d.unten);
    if (nUnten > 0) {
        std::vector<ovausb::KonturPunkt> bogen;
        ovausb::BogenPunkte({sL - c, 0, 0}, {sL, 0, 0}, stichUnten, nUnten, bogen);
        for (const auto& p : bogen) add(p.x, p.y, p.flag, d.unten);
    }
}

}  // namespace fensstan_impl

namespace ovausb {

int StandardFensterKontur(double tiefe, double unten, double oben, double links, double rechts,
                          double breiteOverride, FensterKonstDaten& r, KonturDaten& ziel) {
    const Gehrungsversatz g = GehrungBeiTiefe(r, tiefe);
    const double breite = breiteOverride > kGenEps ? breiteOverride : r.D(fk::S_Breite);
    const double c = breite + g.links + g.rechts;
    r.SetI(fk::MitFensterbank, 0);
    if (r.D(fk::S_StichOben) > c / 2) r.SetD(fk::S_StichOben, c / 2);
    if (r.D(fk::S_StichUnten) > c / 2) r.SetD(fk::S_StichUnten, c / 2);
    const double stichOben = r.D(fk::S_StichOben), stichUnten = r.D(fk::S_StichUnten);
    const int segmente = int(r.D(fk::S_BogenSegmente));
    const int nOben = stichOben > kGenEps ? segmente : 0;
    const int nUnten = stichUnten > kGenEps ? segmente : 0;
    if (nUnten == 0) r.SetI(fk::MitFensterbank, 1);
    // A top arch needs room for the frame and sash members beside its springing points.
    if (stichOben > 0.01 && stichUnten < 0.01 && nOben > 0) {
        const double theta = BogenWinkel(c, stichOben);
        const double delta = theta / nOben;
        const double fluegel = r.fluegel.empty() ? 0 : r.fluegel[0].D(fl::Fluegelrahmenbreite);
        const double w = r.D(fk::Rahmenbreite) - r.D(fk::Ueberschlag) + fluegel;
        const double phi = theta / 2 - delta / 2;
        double m = w - oben;
        if (r.I(fk::MitFensterbank) == 1) m += r.D(fk::FensterbankInnenDicke);
        m += RundeAuf(fensstan_impl::TanHalbGrad(90.0 - phi) * w, 0) + 1;
        if (r.D(fk::S_Hoehe) < m - kGenEps) r.SetD(fk::S_Hoehe, m);
    }
    KonturDaten pts;
    std::vector<double> dist;
    Anschlagabstaende d{links, rechts, oben, unten};
    fensstan_impl::Punkte(g.links, c, r.D(fk::S_Hoehe), stichOben, stichUnten, nOben, nUnten, d,
                          pts, dist);
    for (KonturPunkt& p : pts) p.y += stichUnten;
    if (pts.size() < 3) return 1;
    if (!KonturKantenweiseVersetzen(pts, dist, ziel)) {
        Meldung("Fehler!", "fensstan", __LINE__);
        return 1;
    }
    return 0;
}

int FensterOeffnungZuKlein(const FensterKonstDaten& r) {
    const int32_t w = r.I(fk::Wandanschlag);
    const double a = (w == 1 || w == 2) ? r.D(fk::AnschlagbreiteLinks) : 0;
    const double b = (r.D(fk::FensterbankInnenDicke) > kGenEps && r.I(fk::MitFensterbank) == 1)
                         ? r.D(fk::FensterbankInnenDicke)
                         : 0;
    const double c = 1e-6 + 2 * r.D(fk::Rahmenbreite) + b - a;
    switch (r.Typ()) {
    case 3: {
        const double fluegel = r.fluegel.empty() ? 0 : r.fluegel[0].D(fl::Fluegelrahmenbreite);
        return c + 2 * (fluegel - r.D(fk::Ueberschlag)) >
               r.D(fk::S_Hoehe) + r.D(fk::S_StichOben) + r.D(fk::S_StichUnten);
    }
    case 5:
        return c > r.D(fk::A_HoeheLinks) && c > r.D(fk::A_HoeheRechts) &&
               c - b > r.D(fk::A_StichOben);
    case 6: {
        double h = r.D(fk::T_HoeheBasiselement);
        if (r.I(fk::T_MitOberlicht) == 1) h += r.D(fk::T_StichOberlicht) + r.D(fk::T_HoeheOberlicht);
        if (r.I(fk::T_MitBruestungselement) == 1) h += r.D(fk::T_HoeheBruestungsElement);
        return c > h;
    }
    case 10:
        return c > r.D(fk::M_Hoehe);
    case 11:
        return c > r.D(fk::K_Hoehe);
    default:
        Meldung("Fehler, unbekannter Fenstertyp !", "fens32", __LINE__);
        return 1;
    }
}

int ErzeugeStandardFenster(FensterKonstDaten& r, const FensterSegment* segment) {
    if (r.Typ() != 3) {
        Meldung("Fehler in 'ErzeugeStandardFenster': falscher Typ!", "fensstan", __LINE__);
        return 1;
    }
    if (r.D(fk::S_Breite) < kGenEps) {
        Meldung("Fehler in 'ErzeugeStandardFenster': Breite == 0!", "fensstan", __LINE__);
        return 1;
    }
    const double laibung = LaibungsbreiteAmAnschlag(r, segment);
    if (FensterOeffnungZuKlein(r))
        Meldung("'ErzeugeStandardFenster': Die Fensteroeffnung ist zu klein!", "fensstan", __LINE__);
    Anschlagabstaende a = AnschlagAbstaende(r);
    const bool bankDicke = r.D(fk::FensterbankInnenDicke) > kGenEps;
    a.unten = (bankDicke && std::fabs(r.D(fk::S_StichUnten)) > kGenEps && r.I(fk::MitFensterbank) == 0)
                  ? r.D(fk::AnschlagbreiteUnten)
                  : 0;
    const int32_t w = r.I(fk::Wandanschlag);
    const Anschlagabstaende null{};
    const Anschlagabstaende& aussen = w == 2 ? a : null;
    const Anschlagabstaende& innen = w == 1 ? a : null;
    double tiefe = r.D(fk::Anschlagtiefe);
    if (w == 2) tiefe -= r.D(fk::Rahmendicke);
    int fehler = StandardFensterKontur(0, aussen.unten, aussen.oben, aussen.links, aussen.rechts, 0,
                                       r, r.aussenKontur);
    fehler = fehler || StandardFensterKontur(r.D(fk::Wanddicke), innen.unten, innen.oben,
                                             innen.links, innen.rechts, 0, r, r.innenKontur);
    if (!fehler) {
        if (laibung <= kGenEps)
            fehler = StandardFensterKontur(tiefe, a.unten, a.oben, a.links, a.rechts, 0, r,
                                           r.anschlagKontur);
        else
            fehler = StandardFensterKontur(tiefe, a.unten, a.oben, 0, 0, laibung, r,
                                           r.anschlagKontur);
    }
    if (fehler) {
        Meldung("Fehler in 'ErzeugeStandardFenster'", "fensstan", __LINE__);
        return 1;
    }
    if (bankDicke && std::fabs(r.D(fk::S_StichUnten)) < kGenEps) {
        r.anschlagKontur.front().y += r.D(fk::FensterbankInnenDicke);
        r.anschlagKontur.back().y += r.D(fk::FensterbankInnenDicke);
    }
    if (r.fluegel.empty()) {
        Meldung("Fehler in 'ErzeugeStandardFenster': kein Speicher!", "fensstan", __LINE__);
        return 1;
    }
    FluegelDaten& f = r.fluegel[0];
    const double rahmen = r.D(fk::Rahmenbreite) - r.D(fk::Ueberschlag);
    if (!KonturGleichmaessigVersetzen(r.anschlagKontur, f.fluegelKontur, -rahmen)) {
        Meldung("Fehler in 'ErzeugeStandardFenster': kein Speicher!", "fensstan", __LINE__);
        return 1;
    }
    if (!KonturGleichmaessigVersetzen(r.anschlagKontur, f.glasKontur,
                                      -rahmen - (f.D(fl::Fluegelrahmenbreite) - 1))) {
        Meldung("nicht genuegend Speicher frei!", "fensstan", __LINE__);
        return 1;
    }
    BezugspunktSetzen(r);
    if (std::fabs(r.D(fk::S_StichUnten)) < kGenEps && FensterbaenkeBerechnen(r, laibung))
        r.SetD(fk::Bezugspunkt, r.D(fk::Bezugspunkt) + r.D(fk::FensterbankAussenSeitenueberstand));
    return 0;
}

int StandardFensterVorgaben(FensterKonstDaten& r) {
    r.SetI(fk::Typ, 3);
    r.SetI(fk::Oeffnungsrichtung, 3);
    GemeinsameGrundwerte(r);
    r.SetI(fk::MitGehrungLinks, 0);
    r.SetI(fk::MitGehrungRechts, 0);
    r.SetD(fk::S_Breite, 101);
    r.SetD(fk::S_Hoehe, 126);
    r.SetD(fk::S_StichOben, 30);
    r.SetD(fk::S_StichUnten, 0);
    r.SetD(fk::S_BogenSegmente, 12);
    r.SetD(fk::Rahmenmitte, 2);
    r.SetD(fk::Ueberschlag, 1);
    r.fluegel.assign(1, FluegelDaten{});
    FluegelDaten& f = r.fluegel[0];
    f.SetI(fl::Fluegelart, 2);
    f.SetI(fl::Anschlagseite, 2);
    f.SetD(fl::FluegelRahmenDicke, 4);
    f.SetD(fl::Fluegelrahmenbreite, 6);
    f.SetD(fl::Mass1, 2);
    f.SetD(fl::Mass2, 1);
    TexturenVorgaben(r);

    Einstellungen ini;
    const char* s = Text(61754, "Standard-Fenster");
    int32_t v = 0;
    double d = 0;
    if (ini.Long(s, Text(61782, "Nach Innen oeffnend"), v)) r.SetI(fk::Oeffnungsrichtung, v ? 3 : 4);
    GemeinsameSchluesselLesen(r, ini, s, fk::S_Breite);
    if (ini.Double(s, Text(61780, "Hoehe"), d)) r.SetD(fk::S_Hoehe, d);
    if (ini.Double(s, Text(61765, "Stich Oben"), d)) r.SetD(fk::S_StichOben, d);
    if (ini.Double(s, Text(61781, "Stich Unten"), d)) r.SetD(fk::S_StichUnten, d);
    if (ini.Long(s, Text(61783, "Rechts angeschlagen"), v)) f.SetI(fl::Anschlagseite, v ? 1 : 2);
    r.SetD(fk::FensterbankInnenTiefe, r.D(fk::Wanddicke) - r.D(fk::Anschlagtiefe) + 5);
    GemeinsameVorgabenLesen(r, ini, s);
    ZaehlerAbgleichen(r);
    return 0;
}

}  // namespace ovausb
