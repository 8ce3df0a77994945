// The general window: a fixed light whose top may slope and be a segmental arch, divided by
// mullions and transoms.
#include <algorithm>
#include <cmath>

#include "FensterGemeinsam.h"
#include "Generatoren.h"
#include "fpolyele.h"

namespace fensallg_impl {

constexpr double kPi = 3.14159265358979323846;

double TanHalbGrad(double grad) { return std::tan(grad / 2.0 * kPi / 180.0); }

// Side heights large enough for the frame beside a sloping or arched top.
void MindestHoehen(FensterKonstDaten& r, double c, double oben, int n) {
    const double rahmen = r.D(ovausb::fk::Rahmenbreite);
    double m0 = rahmen - oben + 1;
    if (r.I(ovausb::fk::MitFensterbank) == 1) m0 += r.D(ovausb::fk::FensterbankInnenDicke);
    const double hl = r.D(ovausb::fk::A_HoeheLinks), hr = r.D(ovausb::fk::A_HoeheRechts);
    if (n == 0) {
        const double alpha = std::atan2(std::fabs(hr - hl), c) * 180 / kPi;
        const double m = m0 + ovausb::RundeAuf(TanHalbGrad(90 - alpha) * rahmen, 0);
        if (hl < m) r.SetD(ovausb::fk::A_HoeheLinks, m);
        if (hr < m) r.SetD(ovausb::fk::A_HoeheRechts, m);
        return;
    }
    const double alpha = std::atan2(hr - hl, c) * 180 / kPi;
    const double sehne = std::sqrt((hr - hl) * (hr - hl) + c * c);
    const double theta = ovausb::BogenWinkel(sehne, r.D(ovausb::fk::A_StichOben));
    const double delta = theta / n;
    const double phiL = theta / 2 + alpha - delta / 2, phiR = theta / 2 - alpha - delta / 2;
    const double mL = m0 + ovausb::RundeAuf(TanHalbGrad(90 - phiL) * rahmen, 0);
    const double mR = m0 + ovausb::RundeAuf(TanHalbGrad(90 - phiR) * rahmen, 0);
    if (hl < mL - ovausb::kGenEps) r.SetD(ovausb::fk::A_HoeheLinks, mL);
    if (hr < mR - ovausb::kGenEps) r.SetD(ovausb::fk::A_HoeheRechts, mR);
    const double nl = r.D(ovausb::fk::A_HoeheLinks), nr = r.D(ovausb::fk::A_HoeheRechts);
    if (std::fabs(nl - nr) <= 1) {
        r.SetD(ovausb::fk::A_HoeheLinks, std::min(nl, nr));
        r.SetD(ovausb::fk::A_HoeheRechts, std::min(nl, nr));
    }
}

// Members spread across the glass area: vertical ones (mullions) or horizontal ones (transoms).
bool Staebe(FensterKonstDaten& r, bool vertikal, std::vector<ovausb::StabDaten>& staebe) {
    namespace fk = ovausb::fk;
    const int anzahlOff = vertikal ? fk::A_AnzahlPfosten : fk::A_AnzahlRiegel;
    const int breiteOff = vertikal ? fk::A_PfostenBreite : fk::A_RiegelBreite;
    const int abstandOff = vertikal ? fk::A_AbstandLinks : fk::A_AbstandUnten;
    const int schrittOff = vertikal ? fk::A_PfostenAbstand : fk::A_RiegelAbstand;
    const int profilOff = vertikal ? fk::PfostenProfil : fk::RiegelProfil;
    const int32_t n = int32_t(std::fabs(r.D(anzahlOff)));
    r.SetI(vertikal ? fk::PfostenAnzahl : fk::RiegelAnzahl, n);
    ovausb::KonturDaten glas;
    if (!ovausb::KonturGleichmaessigVersetzen(r.anschlagKontur, glas, -r.D(fk::Rahmenbreite)))
        return false;
    double lo = 1e300, hi = -1e300;
    for (const auto& p : glas) {
        const double v = vertikal ? p.x : p.y;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const double breite = r.D(breiteOff);
    if (r.D(anzahlOff) < 0.99) {
        double abstand = (hi - lo - n * breite) / (n + 1);
        if (abstand < ovausb::kGenEps) abstand = 0;
        r.SetD(abstandOff, abstand);
        r.SetD(schrittOff, abstand);
    }
    staebe.clear();
    if (n <= 0) return true;
    ovausb::KonturDaten clip;
    if (!ovausb::KonturGleichmaessigVersetzen(r.anschlagKontur, clip, -2)) return false;
    r.SetI(profilOff + ovausb::profil::kArt, 2);
    r.SetD(profilOff + ovausb::profil::kDicke, r.D(fk::Rahmendicke));
    r.SetD(profilOff + ovausb::profil::kBreite, breite);
    staebe.reserve(size_t(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        ovausb::StabDaten s;
        if (vertikal) {
            // x decreases to the right: the first mullion sits nearest the left side.
            const double x = hi - r.D(abstandOff) - breite / 2 - i * (r.D(schrittOff) + breite);
            ovausb::StabInKontur(0, x, lo, 90, clip, s);
        } else {
            const double y = lo + r.D(abstandOff) + breite / 2 + i * (r.D(schrittOff) + breite);
            ovausb::StabInKontur(0, hi, y, 0, clip, s);
        }
        staebe.push_back(s);
    }
    return true;
}

}  // namespace fensallg_impl

namespace ovausb {

int AllgFensterKontur(double tiefe, double unten, double oben, double links, double rechts,
                      double breiteOverride, FensterKonstDaten& r, KonturDaten& ziel) {
    if (r.D(fk::A_StichOben) > r.D(fk::A_Breite) / 2) r.SetD(fk::A_StichOben, r.D(fk::A_Breite) / 2);
    const double stich = r.D(fk::A_StichOben);
    const int n = stich > kGenEps ? int(r.D(fk::A_BogenSegmente)) : 0;
    const Gehrungsversatz g = GehrungBeiTiefe(r, tiefe);
    const double breite = breiteOverride > kGenEps ? breiteOverride : r.D(fk::A_Breite);
    const double c = breite + g.links + g.rechts;
    fensallg_impl::MindestHoehen(r, c, oben, n);
    const double hl = r.D(fk::A_HoeheLinks), hr = r.D(fk::A_HoeheRechts);
    KonturDaten pts;
    std::vector<double> dist;
    auto add = [&](double x, double y, int flag, double d) {
        pts.push_back({x, y, flag});
        dist.push_back(d);
    };
    const double sL = g.links;
    add(sL, 0, (hl <= kGenEps && n > 3) ? 1 : 0, hl > kGenEps ? links : oben);
    if (hl > kGenEps) add(sL, hl, 0, oben);
    if (n > 0) {
        std::vector<KonturPunkt> bogen;
        BogenPunkte({sL, hl, 0}, {sL - c, hr, 0}, stich, n, bogen);
        for (const auto& p : bogen) add(p.x, p.y, p.flag, oben);
    }
    if (hr > kGenEps) add(sL - c, hr, 0, rechts);
    add(sL - c, 0, hr > kGenEps ? 1 : 0, unten);
    if (pts.size() < 3) {
        ziel.clear();
        return 0;
    }
    if (!KonturKantenweiseVersetzen(pts, dist, ziel)) {
        Meldung("Fehler!", "fensallg", __LINE__);
        return 1;
    }
    return 0;
}

int ErzeugeFensterAllgemein(FensterKonstDaten& r, const FensterSegment* segment) {
    if (r.Typ() != 5) {
        Meldung("Fehler in 'ErzeugeFensterAllgemein': falscher Typ!", "fensallg", __LINE__);
        return 1;
    }
    if (r.D(fk::A_Breite) < kGenEps) {
        Meldung("Fehler in 'ErzeugeFensterAllgemein': Breite == 0!", "fensallg", __LINE__);
        return 1;
    }
    r.SetD(fk::FensterbankInnenSeitenueberstand, 0);
    r.SetD(fk::FensterbankAussenSeitenueberstand, 0);
    const double laibung = LaibungsbreiteAmAnschlag(r, segment);
    Anschlagabstaende a = AnschlagAbstaende(r);
    const bool bankDicke = r.D(fk::FensterbankInnenDicke) > kGenEps;
    a.unten = (bankDicke && r.I(fk::MitFensterbank) == 0) ? r.D(fk::AnschlagbreiteUnten) : 0;
    const int32_t w = r.I(fk::Wandanschlag);
    const Anschlagabstaende null{};
    const Anschlagabstaende& aussen = w == 2 ? a : null;
    const Anschlagabstaende& innen = w == 1 ? a : null;
    double tiefe = r.D(fk::Anschlagtiefe);
    if (w == 2) tiefe -= r.D(fk::Rahmendicke);
    int fehler = AllgFensterKontur(0, aussen.unten, aussen.oben, aussen.links, aussen.rechts, 0, r,
                                   r.aussenKontur);
    fehler = fehler || AllgFensterKontur(r.D(fk::Wanddicke), innen.unten, innen.oben, innen.links,
                                         innen.rechts, 0, r, r.innenKontur);
    if (!fehler)
        fehler = laibung <= kGenEps
                     ? AllgFensterKontur(tiefe, a.unten, a.oben, a.links, a.rechts, 0, r, r.anschlagKontur)
                     : AllgFensterKontur(tiefe, a.unten, a.oben, 0, 0, laibung, r, r.anschlagKontur);
    if (fehler || r.anschlagKontur.size() < 3) {
        Meldung("Fehler in 'ErzeugeFensterAllgemein'!", "fensallg", __LINE__);
        return 1;
    }
    if (bankDicke && r.I(fk::MitFensterbank) == 1) {
        r.anschlagKontur.front().y += r.D(fk::FensterbankInnenDicke);
        r.anschlagKontur.back().y += r.D(fk::FensterbankInnenDicke);
    }
    r.SetD(fk::Rahmenmitte, r.D(fk::Rahmendicke) / 2);
    if (r.fluegel.empty() ||
        !KonturGleichmaessigVersetzen(r.anschlagKontur, r.fluegel[0].glasKontur,
                                      -(r.D(fk::Rahmenbreite) - r.D(fk::Ueberschlag)))) {
        Meldung("nicht genuegend Speicher frei!", "fensallg", __LINE__);
        Meldung("Fehler in 'ErzeugeFensterAllgemein'!", "fensallg", __LINE__);
        return 1;
    }
    if (!fensallg_impl::Staebe(r, true, r.pfosten) || !fensallg_impl::Staebe(r, false, r.riegel)) {
        Meldung("Nicht genuegend Speicher frei", "fensallg", __LINE__);
        Meldung("Fehler in 'ErzeugeFensterAllgemein'!", "fensallg", __LINE__);
        return 1;
    }
    BezugspunktSetzen(r);
    FensterbaenkeBerechnen(r, laibung);
    return 0;
}

int AllgFensterVorgaben(FensterKonstDaten& r) {
    r.SetI(fk::Typ, 5);
    r.SetI(fk::Oeffnungsrichtung, 1);
    GemeinsameGrundwerte(r);
    r.SetI(fk::MitGehrungLinks, 1);
    r.SetI(fk::MitGehrungRechts, 1);
    r.SetD(fk::A_Breite, 101);
    r.SetD(fk::A_HoeheLinks, 126);
    r.SetD(fk::A_HoeheRechts, 126);
    r.SetD(fk::A_StichOben, 0);
    r.SetD(fk::A_BogenSegmente, 12);
    r.SetD(fk::A_AnzahlPfosten, 0);
    r.SetD(fk::A_PfostenBreite, 3);
    r.SetD(fk::A_AbstandLinks, 20);
    r.SetD(fk::A_PfostenAbstand, 50);
    r.SetD(fk::A_AnzahlRiegel, 0);
    r.SetD(fk::A_RiegelBreite, 4);
    r.SetD(fk::A_AbstandUnten, 60);
    r.SetD(fk::A_RiegelAbstand, 30);
    r.SetD(fk::Rahmenmitte, 2.5);
    r.SetD(fk::Ueberschlag, 0);
    r.SetI(fk::MitFensterbank, 1);
    r.fluegel.assign(1, FluegelDaten{});
    r.fluegel[0].SetI(fl::Fluegelart, 2);
    r.fluegel[0].SetI(fl::Anschlagseite, 2);
    TexturenVorgaben(r);

    Einstellungen ini;
    const char* s = Text(61755, "Allg.-Fenster");
    int32_t v = 0;
    double d = 0;
    GemeinsameSchluesselLesen(r, ini, s, fk::A_Breite);
    if (ini.Double(s, Text(61762, "Hoehe Links"), d)) r.SetD(fk::A_HoeheLinks, d);
    if (ini.Double(s, Text(61763, "Hoehe Rechts"), d)) r.SetD(fk::A_HoeheRechts, d);
    if (ini.Double(s, Text(61765, "Stich Oben"), d)) r.SetD(fk::A_StichOben, d);
    struct Stabwert {
        int32_t id;
        const char* name;
        int off;
    };
    const Stabwert werte[] = {
        {61769, "Anzahl Pfosten", fk::A_AnzahlPfosten}, {61770, "Breite der Pfosten", fk::A_PfostenBreite},
        {61772, "Abstand Links", fk::A_AbstandLinks},   {61774, "Abstand der Pfosten", fk::A_PfostenAbstand},
        {61775, "Anzahl Riegel", fk::A_AnzahlRiegel},   {61776, "Breite der Riegel", fk::A_RiegelBreite},
        {61778, "Abstand Unten", fk::A_AbstandUnten},   {61779, "Abstand der Riegel", fk::A_RiegelAbstand},
    };
    for (const Stabwert& w : werte)
        if (ini.Double(s, Text(w.id, w.name), d)) r.SetD(w.off, d);
    if (ini.Long(s, Text(61771, "Symmetrische Pfosten"), v) && v)
        r.SetD(fk::A_AnzahlPfosten, -std::fabs(r.D(fk::A_AnzahlPfosten)));
    if (ini.Long(s, Text(61777, "Symmetrische Riegel"), v) && v)
        r.SetD(fk::A_AnzahlRiegel, -std::fabs(r.D(fk::A_AnzahlRiegel)));
    if (ini.Double(s, Text(61767, "Rahmendicke"), d)) r.SetD(fk::Rahmendicke, d);
    if (ini.Double(s, Text(61766, "Rahmenbreite"), d)) r.SetD(fk::Rahmenbreite, d);
    if (ini.Long(s, Text(61768, "Mit Fensterbank"), v)) r.SetI(fk::MitFensterbank, v);
    r.SetD(fk::FensterbankInnenTiefe, r.D(fk::Wanddicke) - r.D(fk::Anschlagtiefe) + 5);
    GemeinsameVorgabenLesen(r, ini, s);
    ZaehlerAbgleichen(r);
    return 0;
}

}  // namespace ovausb
