// Windows whose shape comes from outside the record: macro windows and doors (record type 10),
// fitted to the wall opening by the window-construction model, and basement windows (record type
// 11), ready-made objects whose file name carries their size and the wall they fit.
#include <cmath>
#include <cstdlib>
#include <string>

#include <windows.h>

#include "FeApi.h"
#include "FensterGemeinsam.h"
#include "Generatoren.h"
#include "OvResolver.h"

namespace fensmakro_impl {

namespace fk = ovausb::fk;

// The wall-opening parameters the model is asked with: depth, the four rebate distances, the
// record's mitres and the reveal width.
CFeApiWandOeffnungsParameter MakroOeffnungsParameter(const FensterKonstDaten& r, double tiefe, double unten,
                                                     double oben, double links, double rechts) {
    CFeApiWandOeffnungsParameter p;
    p.dTiefe = tiefe;
    // In the parameter record's order: top, bottom, left, right.
    p.dAbstandXMinus = oben;
    p.dAbstandXPlus = unten;
    p.dAbstandYPlus = links;
    p.dAbstandYMinus = rechts;
    p.iSchraeg1 = r.I(fk::MitGehrungLinks);
    p.iSchraeg2 = r.I(fk::MitGehrungRechts);
    p.dWinkel1 = r.D(fk::GehrungswinkelLinks);
    p.dWinkel2 = r.D(fk::GehrungswinkelRechts);
    p.bBreiteVorgegeben = r.I(fk::M_MitLaibungsbreite) != 0;
    p.dBreite = r.D(fk::M_Laibungsbreite);
    return p;
}

double MitreWinkel(const FensterKonstDaten& r, int mit, int winkel) { return r.I(mit) == 1 ? r.D(winkel) : 0; }

// The rebate distances of a macro window: only a rebated window has them, a side only without a
// mitre there, the bottom only over a sill thinner than the tolerance on the rebate side.
ovausb::Anschlagabstaende MakroAnschlaege(const FensterKonstDaten& r, double mL, double mR) {
    ovausb::Anschlagabstaende a;
    const int32_t w = r.I(fk::Wandanschlag);
    if (w != 1 && w != 2) return a;
    if (std::fabs(mL) < ovausb::kGenEps) a.links = r.D(fk::AnschlagbreiteLinks);
    if (std::fabs(mR) < ovausb::kGenEps) a.rechts = r.D(fk::AnschlagbreiteRechts);
    a.oben = r.D(fk::AnschlagbreiteOben);
    const double bank = r.D(w == 1 ? fk::FensterbankAussenDicke : fk::FensterbankInnenDicke);
    if (bank < ovausb::kGenEps) a.unten = r.D(fk::AnschlagbreiteUnten);
    return a;
}

double Runde4(double x) { return ovausb::RundeAuf(x, 4); }

// The sills of a macro window, sized to the fitted width and the mitres.
void MakroFensterbaenke(FensterKonstDaten& r, CFeApi& api, double mL, double mR) {
    const int32_t w = r.I(fk::Wandanschlag);
    const double breite = r.D(fk::M_Breite), anschlag = r.D(fk::Anschlagtiefe);
    auto mitres = [&](double h) { return Runde4(std::tan(mL) * h) + Runde4(std::tan(mR) * h); };
    auto seitlich = [&](double l) {
        if (std::fabs(mL) < ovausb::kGenEps) l += r.D(fk::AnschlagbreiteLinks);
        if (std::fabs(mR) < ovausb::kGenEps) l += r.D(fk::AnschlagbreiteRechts);
        return l;
    };
    if (std::fabs(r.D(fk::FensterbankAussenDicke)) > ovausb::kGenEps) {
        const double tiefe = r.D(fk::FensterbankAussenUeberstand) + anschlag;
        r.SetD(fk::FensterbankAussenTiefe, tiefe);
        double l = 2 * r.D(fk::FensterbankAussenSeitenueberstand) + breite +
                   mitres(tiefe / 2 - r.D(fk::FensterbankAussenUeberstand));
        if (w == 2) l = seitlich(l);
        r.SetD(fk::FensterbankAussenLaenge, l);
    }
    if (std::fabs(r.D(fk::FensterbankInnenDicke)) > ovausb::kGenEps) {
        r.SetD(fk::Bezugspunkt, r.D(fk::Bezugspunkt) + r.D(fk::FensterbankAussenSeitenueberstand));
        r.SetD(fk::FensterbankInnenVersatz, -anschlag);
        double tiefe = r.D(fk::Wanddicke) - anschlag + r.D(fk::FensterbankInnenUeberstand);
        if (!api.IsTuer()) tiefe -= r.D(fk::Rahmendicke);
        r.SetD(fk::FensterbankInnenTiefe, tiefe);
        double l = 2 * r.D(fk::FensterbankInnenSeitenueberstand) + breite;
        if (w == 1) l = seitlich(l);
        l += mitres(tiefe / 2 - r.D(fk::FensterbankInnenVersatz));
        r.SetD(fk::FensterbankInnenLaenge, l);
    }
}

// The macro file a settings name gives: the settings file's folder, the macro folder, and the
// name whose last ">" stands for a backslash.
std::string MakroOrdner(bool tuer) {
    const char* ini = ovausb::GetIniPath();
    std::string ordner = ini ? ini : "";
    const size_t schnitt = ordner.find_last_of("\\/");
    ordner = schnitt == std::string::npos ? std::string() : ordner.substr(0, schnitt);
    return ordner + ovausb::Text(tuer ? 62310 : 62173, tuer ? "\\Standard\\Tueren\\Makros" : "\\Standard\\Fenster\\Makros");
}

std::string MakroDatei(const std::string& ordner, std::string name) {
    const size_t pfeil = name.find_last_of('>');
    if (pfeil != std::string::npos) name[pfeil] = '\\';
    return ordner + name;
}

bool DateiVorhanden(const std::string& pfad) {
    const DWORD a = ::GetFileAttributesA(pfad.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// Reads the macro into the interface object and keeps its text in the record.
void MakroTextLesen(CFeApi& api, const std::string& datei, FensterKonstDaten& r) {
    r.makroText.clear();
    r.hatMakroText = false;
    if (!datei.empty()) {
        if (CFeApi::IsFileCompressed(datei.c_str()))
            api.ReadFromCompressedFile(datei.c_str());
        else
            api.ReadFromFile(datei.c_str());
    }
    long n = 0;
    char* text = nullptr;
    api.WriteToBuffer(n, text);
    if (text && n > 0) {
        r.makroText.assign(text, size_t(n));
        r.hatMakroText = true;
    }
    CFeApi::FreeBuffer(text);
}

}  // namespace fensmakro_impl

namespace ovausb {

int FensMakroBerechneFensterOeffungsPolygon(double tiefe, double unten, double oben, double links, double rechts,
                                           CFeApi& api, const FensterKonstDaten& r, double* rahmenY,
                                           KonturDaten& ziel) {
    const CFeApiWandOeffnungsParameter p =
        fensmakro_impl::MakroOeffnungsParameter(r, tiefe, unten, oben, links, rechts);
    CFeApiPolygon polygon;
    double ersterY = 0;
    const int ok = api.GetWandOeffnung(p, polygon, &ersterY);
    if (rahmenY) *rahmenY = ersterY;
    if (!ok || polygon.GetAnzahl() <= 2) {
        polygon.MemFree();
        return 1;
    }
    // A frame that starts below the opening lifts the whole outline by that much.
    const double heben = rahmenY && ersterY < 0 ? -ersterY : 0;
    ziel.clear();
    ziel.reserve(size_t(polygon.GetAnzahl()));
    for (long i = 0; i < polygon.GetAnzahl(); ++i) {
        double x = 0, y = 0;
        polygon.GetAt(i, x, y);
        ziel.push_back({x, y + heben, 0});
    }
    polygon.MemFree();
    return 0;
}

int FensMakroErzeugeFenster(CFeApi& api, const FensterSegment* segment, FensterKonstDaten& r, double* rahmenY) {
    using namespace fensmakro_impl;
    if (r.Typ() != 10) {
        Meldung("Fehler", "fensmakro", __LINE__);
        return 1;
    }
    const double mL = MitreWinkel(r, fk::MitGehrungLinks, fk::GehrungswinkelLinks);
    const double mR = MitreWinkel(r, fk::MitGehrungRechts, fk::GehrungswinkelRechts);
    const double anschlag = r.D(fk::Anschlagtiefe);
    const double sR = RundeAuf(anschlag * std::tan(mR), 4);
    const Anschlagabstaende a = MakroAnschlaege(r, mL, mR);
    const double laibung = LaibungsbreiteAmAnschlag(r, segment);
    r.SetD(fk::M_Laibungsbreite, laibung);
    r.SetI(fk::M_MitLaibungsbreite, laibung > kGenEps ? 1 : 0);

    // The model fitted to the opening, reporting its own size.
    const CFeApiWandOeffnungsParameter p = MakroOeffnungsParameter(r, -anschlag, a.unten, a.oben, a.links, a.rechts);
    double mb = 0, mh = 0;
    if (!api.SetOeffMasze(p, r.D(fk::M_Breite), r.D(fk::M_Hoehe), mb, mh) || !api.Berechne()) return 1;
    r.SetD(fk::M_MakroBreite, mb);
    r.SetD(fk::M_MakroHoehe, mh);

    // The outlines at both faces; a rebated side keeps its rebate distances, a sill reaching
    // below the opening moves its bottom.
    const int32_t w = r.I(fk::Wandanschlag);
    const double bAussen = r.D(fk::FensterbankAussenDicke) < 0 ? r.D(fk::FensterbankAussenDicke) : 0;
    const double bInnen = r.D(fk::FensterbankInnenDicke) < 0 ? r.D(fk::FensterbankInnenDicke) : 0;
    auto kontur = [&](double tiefe, int seite, double bank, KonturDaten& ziel) {
        const bool mit = w == seite;
        return FensMakroBerechneFensterOeffungsPolygon(tiefe, bank + (mit ? a.unten : 0), mit ? a.oben : 0,
                                                      mit ? a.links : 0, mit ? a.rechts : 0, api, r, rahmenY, ziel);
    };
    if (kontur(-anschlag, 1, bAussen, r.aussenKontur) ||
        kontur(r.D(fk::Wanddicke) - anschlag, 2, bInnen, r.innenKontur)) {
        Meldung("Fehler!", "fensmakro", __LINE__);
        return 1;
    }
    r.SetD(fk::Bezugspunkt, -sR);
    r.SetD(fk::Bezugspunkt + 8, r.D(fk::Wanddicke) / 2);
    r.SetD(fk::Bezugspunkt + 16, 0);
    if (r.I(fk::MitFensterbank) == 1) MakroFensterbaenke(r, api, mL, mR);
    return 0;
}

int MakroFensterVorgaben(FensterKonstDaten& r, bool tuer) {
    using namespace fensmakro_impl;
    r.SetI(fk::Typ, 10);
    WandUndAnschlagGrundwerte(r);
    r.SetI(fk::Oeffnungsrichtung, 1);
    r.SetI(fk::MitGehrungLinks, 1);
    r.SetI(fk::MitGehrungRechts, 1);
    r.SetD(fk::GehrungswinkelLinks, 0);
    r.SetD(fk::GehrungswinkelRechts, 0);
    r.fluegel.clear();
    r.SetI(fk::MitFensterbank, 1);
    r.SetD(fk::FensterbankInnenDicke, 3);
    r.SetD(fk::FensterbankAussenDicke, 3);
    r.SetD(fk::FensterbankInnenUeberstand, 5);
    r.SetD(fk::FensterbankAussenUeberstand, 5);
    r.SetD(fk::FensterbankInnenTiefe, 24 - r.D(fk::Anschlagtiefe) + 5);
    TexturenVorgaben(r);

    Einstellungen ini;
    const char* s = tuer ? Text(62307, "TuerMakro") : Text(62172, "FensterMakro");
    std::string name;
    if (!ini.String(s, Text(62189, "MakroFile"), name)) name = Text(62188, ">Standard.afm");
    const std::string ordner = MakroOrdner(tuer);
    std::string datei = MakroDatei(ordner, name);
    if (!DateiVorhanden(datei)) {
        // The first window definition of the macro folder stands in.
        CFeApi::Text256 gefunden = {};
        datei = CFeApi::GetValidMakroFile(ordner.c_str(), gefunden) ? std::string(gefunden) : std::string();
    }
    CFeApi api;
    MakroTextLesen(api, datei, r);

    double d = 0;
    int32_t v = 0;
    if (ini.Double(s, Text(61764, "Bruestungshoehe"), d)) r.SetD(fk::Bruestungshoehe, d);
    const int32_t bankKeys[4] = {62203, 62204, 62205, 62206};
    const char* const bankNamen[4] = {"FensterbankInnenDicke", "FensterbankInnenUeberstand", "FensterbankAussenDicke",
                                      "FensterbankAussenUeberstand"};
    const int bankFelder[4] = {fk::FensterbankInnenDicke, fk::FensterbankInnenUeberstand, fk::FensterbankAussenDicke,
                               fk::FensterbankAussenUeberstand};
    for (int i = 0; i < 4; ++i)
        if (ini.Double(s, Text(bankKeys[i], bankNamen[i]), d)) r.SetD(bankFelder[i], d);
    if (ini.Long(s, Text(62051, "Wandanschlag"), v)) r.SetI(fk::Wandanschlag, v);
    AnschlagbreitenLesen(r, ini, s);
    if (ini.Double(s, Text(62056, "Anschlagtiefe"), d)) r.SetD(fk::Anschlagtiefe, d);
    if (tuer) {
        // A door stands on the floor between plain jambs, whatever the settings say.
        r.SetI(fk::MitGehrungLinks, 0);
        r.SetI(fk::MitGehrungRechts, 0);
    } else {
        if (ini.Long(s, Text(62201, "MitGehrungLinks"), v)) r.SetI(fk::MitGehrungLinks, v);
        if (ini.Long(s, Text(62202, "MitGehrungRechts"), v)) r.SetI(fk::MitGehrungRechts, v);
    }
    v = 0;
    ini.Long(s, Text(62325, "2DFlags"), v);
    r.SetI(fk::Flags2D, v);

    // The model's own opening size and frame depth.
    CFeApiWandOeffnungsParameter p;
    p.dTiefe = -r.D(fk::Anschlagtiefe);
    if (r.I(fk::Wandanschlag) != 0) {
        p.dAbstandXMinus = r.D(fk::AnschlagbreiteOben);
        p.dAbstandXPlus = r.D(fk::AnschlagbreiteUnten);
        p.dAbstandYPlus = r.D(fk::AnschlagbreiteLinks);
        p.dAbstandYMinus = r.D(fk::AnschlagbreiteRechts);
    }
    p.iSchraeg1 = r.I(fk::MitGehrungLinks);
    p.iSchraeg2 = r.I(fk::MitGehrungRechts);
    double b = 0, h = 0, mb = 0, mh = 0;
    api.GetOeffMasze(p, b, h, mb, mh);
    r.SetD(fk::M_Breite, b);
    r.SetD(fk::M_Hoehe, h);
    r.SetD(fk::M_MakroBreite, mb);
    r.SetD(fk::M_MakroHoehe, mh);
    r.SetD(fk::Rahmendicke, api.GetRahmenDicke());
    api.DeleteFenster();

    const int32_t texKeys[13] = {62342, 62343, 62344, 62345, 62346, 62347, 62348,
                                 62349, 62350, 62351, 62352, 62353, 62354};
    const char* const texNamen[13] = {"TexPropsRahmen",       "TexPropsBankInnen",    "TexPropsBankAussen",
                                      "TexPropsFuellInnen",   "TexPropsFuellAussen",  "TexPropsRahmenInnen",
                                      "TexPropsBeschlaege",   "TexPropsFluegelInnen", "TexPropsFluegelAussen",
                                      "TexPropsSprossenInnen", "TexPropsSprossenAussen", "TexPropsFaschenLaibung",
                                      "TexPropsFaschenAussen"};
    for (size_t i = 0; i < 13 && i < r.texturen.size(); ++i) ini.TexProps(s, Text(texKeys[i], texNamen[i]), r.texturen[i]);
    GemeinsameVorgabenLesen(r, ini, s);
    ZaehlerAbgleichen(r);
    return 0;
}

// ---- basement windows ----

void SchoeckMasseAusName(FensterKonstDaten& r) {
    const std::string& name = r.namen[0];
    // The marker, then "~S" or the wall code that replaced it, then width and height (cm).
    auto zahl = [&](size_t ab) {
        if (name.size() < ab + 3) return 0.0;
        return double(std::atoi(name.substr(ab, 3).c_str()));
    };
    r.SetD(fk::K_Breite, zahl(3));
    r.SetD(fk::K_Hoehe, zahl(6));
}

void SchoeckDateiAufloesen(FensterKonstDaten& r) {
    const std::string& name = r.namen[0];
    const size_t stelle = name.find("~S");
    if (stelle == std::string::npos) return;
    const double d = r.D(fk::Wanddicke);
    const char* code = "20";
    if (d >= 23.99) code = "24";
    if (d >= 24.99) code = "25";
    if (d >= 29.99) code = "30";
    if (d >= 36.49) code = "36";
    r.namen[2] = name.substr(0, stelle) + code + name.substr(stelle + 2);
    r.hatNamen[2] = true;
    ZaehlerAbgleichen(r);
}

int ErzeugeFensterSchoeck(FensterKonstDaten& r, const FensterSegment* segment) {
    if (r.Typ() != 11) {
        Meldung("Fehler in 'ErzeugeFensterSchoeck': falscher Typ!", "fensschoeck", __LINE__);
        return 1;
    }
    const double laibung = LaibungsbreiteAmAnschlag(r, segment);
    SchoeckMasseAusName(r);
    SchoeckDateiAufloesen(r);
    const double b = r.D(fk::K_Breite), h = r.D(fk::K_Hoehe);
    const KonturDaten rechteck = {{0, 0, 0}, {b, 0, 0}, {b, h, 0}, {0, h, 0}};
    r.aussenKontur = rechteck;
    r.innenKontur = rechteck;
    // Between reveals narrower than the window the window takes their width; its outlines keep
    // the size its name gives.
    if (laibung > kGenEps) r.SetD(fk::K_Breite, laibung);
    r.SetD(fk::Bezugspunkt, 0);
    r.SetD(fk::Bezugspunkt + 8, r.D(fk::Wanddicke) / 2);
    r.SetD(fk::Bezugspunkt + 16, 0);
    return 0;
}

int SchoeckFensterVorgaben(FensterKonstDaten& r) {
    r.SetI(fk::Typ, 11);
    r.SetI(fk::Wandanschlag, 0);
    r.SetI(fk::Oeffnungsrichtung, 1);
    r.SetD(fk::Wanddicke, 24);
    r.SetD(fk::Bruestungshoehe, 90);
    r.fluegel.clear();
    r.SetI(fk::MitFensterbank, 0);

    Einstellungen ini;
    const char* s = Text(62250, "Schoeck-Kellerfenster");
    std::string datei;
    if (!ini.String(s, Text(62251, "Fenster"), datei)) datei = Text(62256, ">~S100050.ovo");
    r.namen[0] = datei;
    r.hatNamen[0] = true;
    double d = 0;
    if (ini.Double(s, Text(61764, "Bruestungshoehe"), d)) r.SetD(fk::Bruestungshoehe, d);
    std::string schacht;
    r.hatNamen[1] = ini.String(s, Text(62253, "Lichtschacht"), schacht);
    r.namen[1] = r.hatNamen[1] ? schacht : std::string();
    SchoeckDateiAufloesen(r);
    if (ini.Double(s, Text(62254, "Versatz"), d)) r.SetD(fk::K_Versatz, d);
    SchoeckMasseAusName(r);
    int32_t v = 0;
    ini.Long(s, Text(62325, "2DFlags"), v);
    r.SetI(fk::Flags2D, v);
    GemeinsameVorgabenLesen(r, ini, s);
    ZaehlerAbgleichen(r);
    return 0;
}

}  // namespace ovausb
