// The stored defaults of stairs, railings, chimneys, columns, beams, platforms, boxes, pits, 2D
// elements and housing units: key tables over the records.
#include "Bauelementvorgaben.h"

#include <memory>

#include "Einstellungsgruppen.h"
#include "Elementvorgaben.h"
#include "Programmordner.h"
#include "Raumkolorierungen.h"

namespace bauelementvorgaben_intern {

using A = tWertArt;

using tGruppe = tSchluesselgruppe;

// The fill style family, its keys followed by the suffix; with or without pattern colour and
// transparency in front.
void Fuellkeys(tGruppe& g, tFuellstil& f, bool mitMuster) {
    if (mitMuster) g("Musterfarbe", A::Floatliste, f.Musterfarbe, 0, 0, 3)("Transparenz", A::Ganzzahl, &f.Transparenz);
    g("Style", A::Ganzzahl, &f.Stil)("HatchStyle", A::Ganzzahl, &f.Schraffurstil)("FillColor", A::Farbe, &f.Fuellfarbe);
    g("BKMode", A::Ganzzahl, &f.Hintergrundmodus)("BKColor", A::Farbe, &f.Hintergrundfarbe);
    g("Alpha", A::Ganzzahl, &f.Alpha)("HatchID", A::Kennung, &f.SchraffurID);
}

// The line style family: a 16-bit style, the width and the colour under the given key.
struct tStil16 {
    int16_t Stil;
    tLiniendaten& Linie;
    explicit tStil16(tLiniendaten& l) : Stil(static_cast<int16_t>(l.Linientyp)), Linie(l) {}
    ~tStil16() { Linie.Linientyp = Stil; }
    tStil16(const tStil16&) = delete;
    tStil16& operator=(const tStil16&) = delete;
};
void Stilkeys(tGruppe& g, tStil16& s, const char* farbe = "Linienfarbe", bool mitDicke = true, const std::string& suffix = "") {
    g("Linienstil" + suffix, A::Ganzzahl16, &s.Stil);
    if (mitDicke) g("Liniendicke" + suffix, A::Single, &s.Linie.Breite);
    g(farbe + suffix, A::Floatliste, s.Linie.Farbe, 0, 0, 3);
}

std::string TreppenSektion(int32_t art) { return "TreppenErw" + std::to_string(art); }

void TreppenKeys(tGruppe& g, tTreppenErwVorgabe& t, bool schreiben) {
    g("SubType", A::Ganzzahl, &t.SubType)("Wangenstaerke", A::Single, &t.Wangenstaerke);
    g("WangenBzwUnterbauDH", A::Single, &t.WangenBzwUnterbauDH)("Antrittsbreite", A::Single, &t.Antrittsbreite);
    g("StufenStaerke", A::Single, &t.StufenStaerke)("StufenUeberlappung", A::Single, &t.StufenUeberlappung);
    g("AnzSteig", A::Ganzzahl, &t.AnzSteig)("NivOben", A::Single, &t.NivOben)("NivUnten", A::Single, &t.NivUnten);
    g("AnzSteigAuto", A::Wahr, &t.AnzSteigAuto);
    // Both are written but never read back.
    if (schreiben) g("NivObenAuto", A::Wahr, &t.NivObenAuto)("NivUntenAuto", A::Wahr, &t.NivUntenAuto);
    g("MitStossstufen", A::Wahr, &t.MitStossstufen)("SBSubtype", A::Ganzzahl, &t.SBSubtype)("SBHoehe", A::Single, &t.SBHoehe);
    g("SBLinks", A::Wahr, &t.SBLinks)("SBRechts", A::Wahr, &t.SBRechts);
    g("SBHandlaufB", A::Single, &t.SBHandlaufB)("SBHandlaufH", A::Single, &t.SBHandlaufH);
    g("SBAnAusPfostenB", A::Single, &t.SBAnAusPfostenB);
    // The height of the start and end posts is kept under this key.
    g("Standardwände", A::Single, &t.SBAnAusPfostenH);
    g("SBZwischenPfostenB", A::Single, &t.SBZwischenPfostenB)("SBZwischenPfostenH", A::Single, &t.SBZwischenPfostenH);
    g("SBZwischenElementeB", A::Single, &t.SBZwischenElementeB)("SBZwischenElementeH", A::Single, &t.SBZwischenElementeH);
    g("SBZwischenElementeDist", A::Single, &t.SBZwischenElementeDist)("StossstufenStaerke", A::Single, &t.StossstufenStaerke);
    g("UnterbauStaerke", A::Single, &t.UnterbauStaerke)("BesteckMassOben", A::Single, &t.BesteckMassOben);
    g("BesteckMassUnten", A::Single, &t.BesteckMassUnten)("MitAustrittstufe", A::Wahr, &t.MitAustrittstufe);
    g("AustrittstufeBreite", A::Single, &t.AustrittstufeBreite)("StartFix", A::Wahr, &t.StartFix)("EndeFix", A::Wahr, &t.EndeFix);
    g("GelaenderLinks", A::Ganzzahl, &t.GelaenderLinks)("GelaenderRechts", A::Ganzzahl, &t.GelaenderRechts);
}

const char* const kSatzSuffix[k2DSaetze] = {"", "Rechteck", "Poly", "Kreis", "Ellipse", "Symbole"};

void Elemente2DKeys(tGruppe& g, t2DVorgabe& v, tStil16& stil, int16_t& transparenz, int32_t satz, bool schreiben) {
    const std::string s = kSatzSuffix[satz];
    g("Musterfarbe" + s, A::Floatliste, v.Fuellung.Musterfarbe, 0, 0, 3)("Transparenz" + s, A::Ganzzahl16, &transparenz);
    Stilkeys(g, stil, "Linienfarbe", true, s);
    g("FillStyle" + s, A::Ganzzahl, &v.Fuellung.Stil)("HatchStyle" + s, A::Ganzzahl, &v.Fuellung.Schraffurstil);
    g("FillColor" + s, A::Farbe, &v.Fuellung.Fuellfarbe)("BkMode" + s, A::Ganzzahl, &v.Fuellung.Hintergrundmodus);
    if (schreiben) g("BkColor" + s, A::Farbe, &v.Fuellung.Hintergrundfarbe);
    g("Alpha" + s, A::Ganzzahl, &v.Fuellung.Alpha)("HatchID" + s, A::Kennung, &v.Fuellung.SchraffurID);
}

void PodestKeys(tGruppe& g, tPodestvorgabe& p) {
    g("LinienFarbe", A::Floatliste, p.LinienFarbe, 0, 0, 3)("Linientyp", A::Ganzzahl, &p.Linientyp);
    g("MusterFarbe", A::Floatliste, p.MusterFarbe, 0, 0, 3)("Fuellmuster", A::Ganzzahl, &p.Fuellmuster, 0, 7);
    g("Hoehe", A::Single, &p.Hoehe, 0.001, 100.0)("HoeheUeberBoden", A::Single, &p.HoeheUeberBoden);
    g("Winkel", A::Single, &p.Winkel, 0.017453292, 3.1241393)("Skalierungsfaktor", A::Single, &p.Skalierungsfaktor, 0.005, 1000.0);
    g("Neigung", A::Ganzzahl, &p.Neigung, 0, 2)("Löcher abschrägen", A::Wahr, &p.LoecherAbschraegen);
    g("Soll fallen", A::Wahr, &p.SollFallen)("Soll leuchten", A::Wahr, &p.SollLeuchten)("Flags", A::Ganzzahl, &p.Flags);
    g("Als Kasten", A::Ganzzahl, &p.AlsKasten, 0, 2);
    g("Wandstärke", A::Single, &p.Wandstaerke, 0.001, 10.0)("Bodenstärke", A::Single, &p.Bodenstaerke, 0.001, 10.0);
}

const char* const kPodestFlaechen[5] = {"Boden", "Seiten Innen", "Seiten Aussen", "Deckel", "Boden Innen"};
tOberflaechenDaten* PodestFlaeche(tPodestvorgabe& p, int i) {
    tOberflaechenDaten* f[5] = {&p.Boden, &p.SeitenInnen, &p.SeitenAussen, &p.Deckel, &p.BodenInnen};
    return f[i];
}

const char* const kGrubenFlaechen[3] = {"BaugrubeTexturBoeschung", "BaugrubeTexturSohle", "BaugrubeTexturBerme"};

void BaugrubenKeys(tGruppe& g, tBaugrubenvorgabe& b) {
    g("NiveauSohleTyp", A::Ganzzahl, &b.NiveauSohleTyp, 0, 3)("NiveauSohle", A::Single, &b.NiveauSohle);
    g("Sauberkeitsschicht", A::Single, &b.Sauberkeitsschicht)("MutterbodenAlt", A::Single, &b.MutterbodenAlt);
    g("MutterbodenNeu", A::Single, &b.MutterbodenNeu)("Arbeitsraum", A::Single, &b.Arbeitsraum);
    g("BoeschungswinkelTyp", A::Ganzzahl, &b.BoeschungswinkelTyp, 0, 3)("Boeschungswinkel", A::Single, &b.Boeschungswinkel);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        g("LinienFarbe" + n, A::Floatliste, b.LinienFarbe[i], 0, 0, 3)("MusterFarbe" + n, A::Floatliste, b.MusterFarbe[i], 0, 0, 3);
        g("Fuellmuster" + n, A::Ganzzahl, &b.Fuellmuster[i])("Linientyp" + n, A::Ganzzahl, &b.Linientyp[i]);
    }
}

void AusfuehrungKeys(tGruppe& g, tBaugrubenausfuehrung& a) {
    g("Ausfuehrung", A::Ganzzahl, &a.Ausfuehrung, 0, 4)("Arbeitsraum", A::Single, &a.Arbeitsraum)("Berme", A::Single, &a.Berme);
    g("Hoehe1", A::Single, &a.Hoehe1)("Hoehe2", A::Single, &a.Hoehe2)("Neigung1", A::Single, &a.Neigung1);
    g("Neigung2", A::Single, &a.Neigung2)("Neigung3", A::Single, &a.Neigung3);
}

std::string gStuetzenDatei;

// A record's group read in place, or written from a copy (the keys take writable fields).
template <class T>
void RecordLesen(const char* sektion, T& t, void (*keys)(tGruppe&, T&)) {
    tGruppe g(sektion);
    keys(g, t);
    g.Lesen();
}
template <class T>
void RecordSchreiben(const char* sektion, const T& t, void (*keys)(tGruppe&, T&)) {
    T kopie = t;
    tGruppe g(sektion);
    keys(g, kopie);
    g.Schreiben();
}

}  // namespace bauelementvorgaben_intern

namespace bvi = bauelementvorgaben_intern;

// ---- free-form stairs -----------------------------------------------------------------------------------------

int32_t TreppenErwTypLesen(int32_t vorgabe) {
    int32_t typ = vorgabe;
    GruppeLesen({"TreppenErwTyp", {{"Typ", tWertArt::Ganzzahl, &typ}}});
    return typ;
}

tTreppenErwVorgabe& TreppenErwImGebrauch(int32_t art) {
    static tTreppenErwVorgabe t[kTreppenErwArten];
    return t[art >= 0 && art < kTreppenErwArten ? art : 0];
}

void TreppenErwLesen(int32_t art, tTreppenErwVorgabe& t) {
    if (art < 0 || art >= kTreppenErwArten) return;
    const std::string s = bvi::TreppenSektion(art);
    PraefixOberflaecheLesen(s.c_str(), "Wange", t.Wange, t.WangeSichtbar, true);
    PraefixOberflaecheLesen(s.c_str(), "Stufen", t.Stufen, t.StufenSichtbar, true);
    PraefixOberflaecheLesen(s.c_str(), "Setzstufen", t.Setzstufen, t.SetzstufenSichtbar, true);
    bvi::tGruppe g(s);
    bvi::TreppenKeys(g, t, false);
    g.Lesen();
}

void TreppenErwSchreiben(int32_t art, const tTreppenErwVorgabe& t) {
    if (art < 0 || art >= kTreppenErwArten) return;
    const std::string s = bvi::TreppenSektion(art);
    PraefixOberflaecheSchreiben(s.c_str(), "Wange", t.Wange, t.WangeSichtbar, true);
    PraefixOberflaecheSchreiben(s.c_str(), "Stufen", t.Stufen, t.StufenSichtbar, true);
    PraefixOberflaecheSchreiben(s.c_str(), "Setzstufen", t.Setzstufen, t.SetzstufenSichtbar, true);
    tTreppenErwVorgabe kopie = t;
    bvi::tGruppe g(s);
    bvi::TreppenKeys(g, kopie, true);
    g.Schreiben();
    int32_t typ = art;
    GruppeSchreiben({"TreppenErwTyp", {{"Typ", tWertArt::Ganzzahl, &typ}}});
    TreppenErwImGebrauch(art) = t;
}

void TreppenErwGelaenderLesen(tTreppenErwGelaender& g) {
    const char* s = "TreppenErwGelaender";
    PraefixOberflaecheLesen(s, "GelPfosten", g.Pfosten, g.PfostenSichtbar, true);
    PraefixOberflaecheLesen(s, "GelSprossen", g.Sprossen, g.SprossenSichtbar, true);
    PraefixOberflaecheLesen(s, "GelHandlauf", g.Handlauf, g.HandlaufSichtbar, true);
    bvi::tStil16 stil(g.Linie);
    bvi::tGruppe gr(s);
    bvi::Stilkeys(gr, stil);
    gr.Lesen();
}

void TreppenErwGelaenderSchreiben(const tTreppenErwGelaender& g) {
    const char* s = "TreppenErwGelaender";
    PraefixOberflaecheSchreiben(s, "GelPfosten", g.Pfosten, g.PfostenSichtbar, true);
    PraefixOberflaecheSchreiben(s, "GelSprossen", g.Sprossen, g.SprossenSichtbar, true);
    PraefixOberflaecheSchreiben(s, "GelHandlauf", g.Handlauf, g.HandlaufSichtbar, true);
    tLiniendaten linie = g.Linie;
    bvi::tStil16 stil(linie);
    bvi::tGruppe gr(s);
    bvi::Stilkeys(gr, stil);
    gr.Schreiben();
}

const char* TreppenformSektion(int32_t form) {
    static const char* const kFormen[kTreppenformen] = {
        "Gerade Treppe  (Holz)", "Gerade Treppe  (Massiv)", "L-Podesttreppe (Holz)",  "L-Podesttreppe (Massiv)",
        "U-Podesttreppe (Holz)", "U-Podesttreppe (Massiv)", "L-Wendeltreppe (Holz)",  "L-Wendeltreppe (Massiv)",
        "Bogentreppe (Holz)",    "Bogentreppe (Massiv)",    "U-Wendeltreppe (Holz)",  "U-Wendeltreppe (Massiv)",
        "Spindeltreppe",         "Rampe"};
    return form >= 0 && form < kTreppenformen ? kFormen[form] : nullptr;
}

namespace bauelementvorgaben_intern {

tEinstellungsgruppe TreppenlinienGruppe(int32_t form, tTreppenlinien& l) {
    tEinstellungsgruppe g{TreppenformSektion(form), {{"Linienstil", A::Linienstil, &l.Linie}}};
    if (form < 13) {
        g.Werte.push_back({"LinienstilRand", A::Linienstil, &l.Rand});
        g.Werte.push_back({"LinienstilOberhalb", A::Linienstil, &l.Oberhalb});
        g.Werte.push_back({"LinienstilStufen", A::Linienstil, &l.Stufen});
    }
    return g;
}

}  // namespace bauelementvorgaben_intern

void TreppenlinienLesen(int32_t form, tTreppenlinien& l) {
    if (!TreppenformSektion(form)) return;
    l = tTreppenlinien{};
    GruppeLesen(bvi::TreppenlinienGruppe(form, l));
}

void TreppenlinienSchreiben(int32_t form, const tTreppenlinien& l) {
    if (!TreppenformSektion(form)) return;
    tTreppenlinien kopie = l;
    GruppeSchreiben(bvi::TreppenlinienGruppe(form, kopie));
}

// ---- railings -------------------------------------------------------------------------------------------------

namespace bauelementvorgaben_intern {

void GelaenderKeys(tGruppe& g, tFreiesGelaender& f) {
    g("GeländerHöhe", A::Single, &f.Hoehe)("GelaenderFolgtGelaende", A::Wahr, &f.FolgtGelaende);
    g("TexBefestigung", A::Text, &f.TexBefestigung)("TexPfosten", A::Text, &f.TexPfosten)("TexFuellung", A::Text, &f.TexFuellung);
    g("TexFuellhalter", A::Text, &f.TexFuellhalter)("TexHandlauf", A::Text, &f.TexHandlauf);
    g("TexHandlaufhalter", A::Text, &f.TexHandlaufhalter);
}

void KopieKeys(tGruppe& g, tGelaenderPunktKopie& k) {
    g("AnzahlKopien", A::Ganzzahl16, &k.AnzahlKopien)("Abstand", A::Single, &k.Abstand);
    g("AbstandErhoehenUm", A::Single, &k.AbstandErhoehenUm)("HoeheErhoehenUm", A::Single, &k.HoeheErhoehenUm);
    g("RichtungDrehen", A::Single, &k.RichtungDrehen)("Richtung", A::Ganzzahl16, &k.Richtung)("Winkel", A::Single, &k.Winkel);
}

}  // namespace bauelementvorgaben_intern

void FreiesGelaenderLesen(tFreiesGelaender& g) {
    for (float& f : g.Farbe) f = 0;
    g.Frei = 0;
    bvi::RecordLesen("FreiesGelaender", g, &bvi::GelaenderKeys);
}

void FreiesGelaenderSchreiben(const tFreiesGelaender& g) { bvi::RecordSchreiben("FreiesGelaender", g, &bvi::GelaenderKeys); }
void GelaenderPunktKopieLesen(tGelaenderPunktKopie& k) { bvi::RecordLesen("GelaenderPunktKopie", k, &bvi::KopieKeys); }
void GelaenderPunktKopieSchreiben(const tGelaenderPunktKopie& k) {
    bvi::RecordSchreiben("GelaenderPunktKopie", k, &bvi::KopieKeys);
}

// ---- chimneys, columns, beams -------------------------------------------------------------------------------------

namespace bauelementvorgaben_intern {

template <class T>
void MassKeys(tGruppe& g, T& s) {
    g("Dicke", A::Single, &s.Dicke)("Breite", A::Single, &s.Breite)("Hoehe", A::Single, &s.Hoehe);
    g("Drehung", A::Single, &s.Drehung)("BisZurDecke", A::Wahr, &s.BisZurDecke);
}

void StuetzenKeys(tGruppe& g, tStuetzenvorgabe& s) {
    MassKeys(g, s);
    g("Linienfarbe", A::Floatliste, s.Linienfarbe, 0, 0, 3)("Musterfarbe", A::Floatliste, s.Musterfarbe, 0, 0, 3);
    g("Füllmuster", A::Ganzzahl, &s.Fuellmuster);
}

void StuetzeLesenIn(const std::string& sektion, tStuetzenvorgabe& s) {
    tGruppe g(sektion);
    StuetzenKeys(g, s);
    g.Lesen();
    SchlichteOberflaecheMitFacettenLesen(sektion.c_str(), s.Oberflaeche);
}

void StuetzeSchreibenIn(const std::string& sektion, const tStuetzenvorgabe& s) {
    tStuetzenvorgabe kopie = s;
    tGruppe g(sektion);
    StuetzenKeys(g, kopie);
    g.Schreiben();
    SchlichteOberflaecheSchreiben(sektion.c_str(), s.Oberflaeche, true);
}

const char* UnterzugSektion(bool ueberzug) { return ueberzug ? "Überzüge" : "Unterzüge"; }

}  // namespace bauelementvorgaben_intern

void SchornsteinLesen(int32_t typ, tSchornsteinvorgabe& s) {
    const std::string sektion = "Schornstein " + std::to_string(typ);
    bvi::tGruppe g(sektion);
    bvi::MassKeys(g, s);
    g.Lesen();
    SchlichteOberflaecheMitFacettenLesen(sektion.c_str(), s.Oberflaeche);
}

void SchornsteinSchreiben(int32_t typ, const tSchornsteinvorgabe& s) {
    const std::string sektion = "Schornstein " + std::to_string(typ);
    tSchornsteinvorgabe kopie = s;
    bvi::tGruppe g(sektion);
    bvi::MassKeys(g, kopie);
    g.Schreiben();
    SchlichteOberflaecheSchreiben(sektion.c_str(), s.Oberflaeche, true);
}

tLiniendaten& SchornsteinstilImGebrauch() {
    static tLiniendaten l;
    return l;
}

void SchornsteinstilLesen() {
    bvi::tStil16 stil(SchornsteinstilImGebrauch());
    bvi::tGruppe g("Schornstein ");
    bvi::Stilkeys(g, stil, "Linienfarbe", false);
    g.Lesen();
}

void SchornsteinstilSchreiben() {
    tLiniendaten l = SchornsteinstilImGebrauch();
    bvi::tStil16 stil(l);
    bvi::tGruppe g("Schornstein ");
    bvi::Stilkeys(g, stil);
    g.Schreiben();
}

void StuetzeLesen(int32_t typ, tStuetzenvorgabe& s) { bvi::StuetzeLesenIn("Stütze " + std::to_string(typ), s); }
void StuetzeSchreiben(int32_t typ, const tStuetzenvorgabe& s) { bvi::StuetzeSchreibenIn("Stütze " + std::to_string(typ), s); }

void StuetzenDateiFestlegen(const std::string& datei) { bvi::gStuetzenDatei = datei; }
std::string StuetzenDatei() { return bvi::gStuetzenDatei.empty() ? StuetzenVerzeichnis() + "Stuetzen.ini" : bvi::gStuetzenDatei; }

void StuetzenPresetLesen(const std::string& name, tStuetzenvorgabe& s) {
    tEinstellungsdateiWechsel datei(StuetzenDatei());
    bvi::StuetzeLesenIn("Stütze " + name, s);
}

void StuetzenPresetSchreiben(const std::string& name, const tStuetzenvorgabe& s) {
    tEinstellungsdateiWechsel datei(StuetzenDatei());
    bvi::StuetzeSchreibenIn("Stütze " + name, s);
}

tLiniendaten& StuetzenstilImGebrauch() {
    static tLiniendaten l;
    return l;
}
tFuellstil& StuetzenfuellungImGebrauch() {
    static tFuellstil f;
    return f;
}

void StuetzenstilLesen() {
    bvi::tStil16 stil(StuetzenstilImGebrauch());
    bvi::tGruppe g("Stütze ");
    bvi::Stilkeys(g, stil, "Linienfarbe", false);
    bvi::Fuellkeys(g, StuetzenfuellungImGebrauch(), false);
    g.Lesen();
}

void StuetzenstilSchreiben(const tLiniendaten& l, const tFuellstil& f) {
    tLiniendaten linie = l;
    tFuellstil fuellung = f;
    {
        bvi::tStil16 stil(linie);
        bvi::tGruppe g("Stütze ");
        bvi::Stilkeys(g, stil);
        bvi::Fuellkeys(g, fuellung, false);
        g.Schreiben();
    }
    StuetzenstilImGebrauch() = l;
    StuetzenfuellungImGebrauch() = f;
}

tLiniendaten& UnterzugstilImGebrauch(bool ueberzug) {
    static tLiniendaten l[2];
    return l[ueberzug ? 1 : 0];
}

namespace bauelementvorgaben_intern {

void UnterzugKeys(tGruppe& g, tUnterzugvorgabe& u, tStil16& stil) {
    g("Dicke", A::Single, &u.Dicke)("Hoehe", A::Single, &u.Hoehe);
    g("Linienfarbe", A::Floatliste, u.Linienfarbe, 0, 0, 3)("Musterfarbe", A::Floatliste, u.Musterfarbe, 0, 0, 3);
    g("Muster", A::Ganzzahl, &u.Muster);
    Stilkeys(g, stil, "Linienfarbe2");
}

}  // namespace bauelementvorgaben_intern

void UnterzugLesen(bool ueberzug, tUnterzugvorgabe& u) {
    const char* s = bvi::UnterzugSektion(ueberzug);
    SchlichteOberflaecheMitFacettenLesen(s, u.Oberflaeche);
    bvi::tStil16 stil(u.Linie);
    bvi::tGruppe g(s);
    bvi::UnterzugKeys(g, u, stil);
    g.Lesen();
}

void UnterzugSchreiben(bool ueberzug, const tUnterzugvorgabe& u) {
    const char* s = bvi::UnterzugSektion(ueberzug);
    SchlichteOberflaecheSchreiben(s, u.Oberflaeche, true);
    tUnterzugvorgabe kopie = u;
    {
        bvi::tStil16 stil(kopie.Linie);
        bvi::tGruppe g(s);
        bvi::UnterzugKeys(g, kopie, stil);
        g.Schreiben();
    }
    UnterzugstilImGebrauch(ueberzug) = u.Linie;
}

// ---- platforms and boxes ------------------------------------------------------------------------------------

namespace bauelementvorgaben_intern {
const char* PodestSektion(bool kasten) { return kasten ? "Bretter, Kisten und Kästen" : "Podeste"; }
}  // namespace bauelementvorgaben_intern

void PodestLesen(bool kasten, tPodestvorgabe& p) {
    const char* s = bvi::PodestSektion(kasten);
    bvi::tGruppe g(s);
    bvi::PodestKeys(g, p);
    g.Lesen();
    for (int i = 0; i < 4; ++i) PraefixOberflaecheLesen(s, bvi::kPodestFlaechen[i], *bvi::PodestFlaeche(p, i), p.Sichtbar[i], false);
}

void PodestSchreiben(bool kasten, const tPodestvorgabe& p) {
    const char* s = bvi::PodestSektion(kasten);
    tPodestvorgabe kopie = p;
    bvi::tGruppe g(s);
    bvi::PodestKeys(g, kopie);
    g.Schreiben();
    // The box's inner floor is written, never read.
    for (int i = 0; i < (kasten ? 5 : 4); ++i)
        PraefixOberflaecheSchreiben(s, bvi::kPodestFlaechen[i], *bvi::PodestFlaeche(kopie, i), p.Sichtbar[i], false);
}

void PodeststilLesen(tLiniendaten& l) {
    bvi::tStil16 stil(l);
    bvi::tGruppe g("Podeste");
    bvi::Stilkeys(g, stil);
    g.Lesen();
}

void PodeststilSchreiben(const tLiniendaten& l) {
    tLiniendaten k = l;
    bvi::tStil16 stil(k);
    bvi::tGruppe g("Podeste");
    bvi::Stilkeys(g, stil);
    g.Schreiben();
}

// ---- balconies -------------------------------------------------------------------------------------------------

namespace bauelementvorgaben_intern {

constexpr const char* kBalkone = "Balkone";
const char* const kBalkonFlaechen[5] = {"Aussen", "Innen", "Abschluss", "Unten", "Oben"};

tOberflaechenDaten* BalkonFlaeche(tBalkonvorgabe& b, int i) {
    tOberflaechenDaten* f[5] = {&b.Aussen, &b.Innen, &b.Abschluss, &b.Unten, &b.Oben};
    return f[i];
}

void BalkonKeys(tGruppe& g, tBalkonvorgabe& b, tStil16& stil, bool schreiben) {
    g("HoeheUnterOKFF0", A::Single, &b.HoeheUnterOKFF0)("WandDicke", A::Single, &b.WandDicke)("WandHoehe", A::Single, &b.WandHoehe);
    g("MitObjekt", A::Wahr, &b.MitObjekt)("AbschlussObjektID", A::Ganzzahl, &b.AbschlussObjektID);
    g("WandLinienfarbe", A::Floatliste, b.WandLinienfarbe, 0, 0, 3)("WandMusterFarbe", A::Floatliste, b.WandMusterFarbe, 0, 0, 3);
    g("WandFuellmuster", A::Ganzzahl, &b.WandFuellmuster)("WandLinientyp", A::Ganzzahl, &b.WandLinientyp);
    g("BodenDicke", A::Single, &b.BodenDicke)("BodenLinienfarbe", A::Floatliste, b.BodenLinienfarbe, 0, 0, 3);
    g("BodenFuellmuster", A::Ganzzahl, &b.BodenFuellmuster)("BodenFFaktor", A::Single, &b.BodenFFaktor);
    g("AbstandGelaender", A::Single, &b.AbstandGelaender);
    if (schreiben) g("BalkonTextZusammenVerschieben", A::Wahr, &b.TextZusammenVerschieben);
    Fuellkeys(g, b.Fuellung, true);
    Stilkeys(g, stil);
    g("Raumtyp", A::Text, &b.Raumtyp);
}

void UrgelaendeKeys(tGruppe& g, tUrgelaende& u) {
    g("Facettenlaenge", A::Single, &u.Facettenlaenge, 0.1, 100.0)("Hoehe", A::Single, &u.Hoehe);
}

}  // namespace bauelementvorgaben_intern

void BalkonLesen(tBalkonvorgabe& b) {
    b.Fuellung.Transparenz = 255;   // the default when missing
    {
        bvi::tStil16 stil(b.Linie);
        bvi::tGruppe g(bvi::kBalkone);
        bvi::BalkonKeys(g, b, stil, false);
        g.Lesen();
    }
    for (int i = 0; i < 5; ++i) BalkonOberflaecheLesen(bvi::kBalkone, bvi::kBalkonFlaechen[i], *bvi::BalkonFlaeche(b, i));
    if (b.Raumtyp.empty() && !Raumkolorierungen().Raumtypen.empty()) b.Raumtyp = Raumkolorierungen().Raumtypen[0];
    const tBalkonvorgabe fest;
    std::copy(fest.Fest, fest.Fest + 4, b.Fest);
    std::fill(b.Flags, b.Flags + 256, true);
}

void BalkonSchreiben(const tBalkonvorgabe& b) {
    auto k = std::make_unique<tBalkonvorgabe>(b);
    {
        bvi::tStil16 stil(k->Linie);
        bvi::tGruppe g(bvi::kBalkone);
        bvi::BalkonKeys(g, *k, stil, true);
        g.Schreiben();
    }
    for (int i = 0; i < 5; ++i) BalkonOberflaecheSchreiben(bvi::kBalkone, bvi::kBalkonFlaechen[i], *bvi::BalkonFlaeche(*k, i));
}

void BalkonstilLesen(tLiniendaten& l) {
    bvi::tStil16 stil(l);
    bvi::tGruppe g(bvi::kBalkone);
    bvi::Stilkeys(g, stil);
    g.Lesen();
}

void UrgelaendeLesen(tUrgelaende& u) {
    bvi::RecordLesen("Urgelaende", u, &bvi::UrgelaendeKeys);
    SchlichteOberflaecheMitFacettenLesen("Urgelaende", u.Oberflaeche);
}

void UrgelaendeSchreiben(const tUrgelaende& u) {
    bvi::RecordSchreiben("Urgelaende", u, &bvi::UrgelaendeKeys);
    SchlichteOberflaecheSchreiben("Urgelaende", u.Oberflaeche, true);
}

// ---- excavation pits ------------------------------------------------------------------------------------------

void BaugrubeLesen(tBaugrubenvorgabe& b) {
    bvi::RecordLesen("Baugruben", b, &bvi::BaugrubenKeys);
    tOberflaechenDaten* f[3] = {&b.Boeschung, &b.Sohle, &b.Berme};
    for (int i = 0; i < 3; ++i) SchlichteOberflaecheMitFacettenLesen(bvi::kGrubenFlaechen[i], *f[i]);
}

void BaugrubeSchreiben(const tBaugrubenvorgabe& b) {
    bvi::RecordSchreiben("Baugruben", b, &bvi::BaugrubenKeys);
    const tOberflaechenDaten* f[3] = {&b.Boeschung, &b.Sohle, &b.Berme};
    for (int i = 0; i < 3; ++i) SchlichteOberflaecheSchreiben(bvi::kGrubenFlaechen[i], *f[i], true);
}

tBaugrubenausfuehrung& BaugrubenausfuehrungImGebrauch() {
    static tBaugrubenausfuehrung a;
    return a;
}

void BaugrubenausfuehrungLesen(tBaugrubenausfuehrung& a) { bvi::RecordLesen("Baugruben", a, &bvi::AusfuehrungKeys); }

void BaugrubenausfuehrungSchreiben(const tBaugrubenausfuehrung& a) {
    bvi::RecordSchreiben("Baugruben", a, &bvi::AusfuehrungKeys);
    BaugrubenausfuehrungImGebrauch() = a;
}

// ---- 2D elements and housing units ------------------------------------------------------------------------------

t2DVorgabe& Elemente2DImGebrauch(int32_t satz) {
    static t2DVorgabe v[k2DSaetze];
    return v[satz >= 0 && satz < k2DSaetze ? satz : 0];
}

void Elemente2DLesen(int32_t satz, t2DVorgabe& v) {
    if (satz < 0 || satz >= k2DSaetze) return;
    int16_t transparenz = static_cast<int16_t>(v.Fuellung.Transparenz);
    {
        bvi::tStil16 stil(v.Linie);
        bvi::tGruppe g("2D-Elemente");
        bvi::Elemente2DKeys(g, v, stil, transparenz, satz, false);
        g.Lesen();
    }
    v.Fuellung.Transparenz = transparenz;
}

void Elemente2DSchreiben(int32_t satz, const t2DVorgabe& v) {
    if (satz < 0 || satz >= k2DSaetze) return;
    t2DVorgabe kopie = v;
    int16_t transparenz = static_cast<int16_t>(v.Fuellung.Transparenz);
    {
        bvi::tStil16 stil(kopie.Linie);
        bvi::tGruppe g("2D-Elemente");
        bvi::Elemente2DKeys(g, kopie, stil, transparenz, satz, true);
        g.Schreiben();
    }
    Elemente2DImGebrauch(satz) = v;
}

void WohneinheitenFuellungLesen(tFuellstil& f) {
    // Fixed values for missing keys: white pattern, transparency 255.
    for (float& c : f.Musterfarbe) c = 1.0f;
    f.Transparenz = 255;
    bvi::tGruppe g("Wohneinheiten");
    bvi::Fuellkeys(g, f, true);
    g.Lesen();
}

void WohneinheitenFuellungSchreiben(const tFuellstil& f) {
    tFuellstil kopie = f;
    bvi::tGruppe g("Wohneinheiten");
    bvi::Fuellkeys(g, kopie, true);
    g.Schreiben();
}
