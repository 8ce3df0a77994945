// The stored defaults of walls, openings, floors, ceilings and roofs: key tables over the
// records, read and written through the settings groups' one reader and writer.
#include "Elementvorgaben.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "Einstellungsgruppen.h"
#include "Programmordner.h"
#include "Texturnamen.h"

namespace elementvorgaben_intern {

using A = tWertArt;

// The texture travels by its name; a name that is not stored keeps the texture held.
int32_t TexturAusName(const std::string& name, int32_t gehalten) {
    return name.empty() ? gehalten : TexturindexAusName(name.c_str(), false);
}
std::string NameDerTextur(int32_t textur) {
    const char* n = TexturnameAusIndex(textur);
    return n ? n : "";
}

// Keys of the prefixed family in their order: name, textured, mixed, x and y repeat, rotation,
// the three colour components, own size, visible, facets, facet length.
struct tPraefixSchluessel {
    std::string k[13];
    tPraefixSchluessel(const std::string& praefix, bool wand) {
        static const char* const kNamen[13] = {"Texturname", "Texturiert", "TexturUndFarbeMischen", "xRaport",
                                               "yRaport",    "Drehung",    "Farbe Rot",             "Farbe Grün",
                                               "Farbe Gelb", "Originalgroesse verwenden", "sichtbar", "facettieren",
                                               "Facettenlänge"};
        for (int i = 0; i < 13; ++i) k[i] = praefix.empty() ? kNamen[i] : praefix + " " + kNamen[i];
        if (wand) {
            k[9] = "originale Texturmaße verwenden";
            k[10] = "sichtbar in 3D";
        } else if (praefix == "Boden" || praefix == "Wange") {
            k[9] = praefix + "  Originalgroesse verwenden";
        }
    }
};

tEinstellungsgruppe PraefixGruppe(const char* sektion, const tPraefixSchluessel& s, tOberflaechenDaten& o,
                                  std::string& name, uint8_t& sichtbar, bool facetten) {
    tEinstellungsgruppe g{sektion,
                          {{s.k[0].c_str(), A::Text, &name},
                           {s.k[1].c_str(), A::WahrByte, &o.texturiert},
                           {s.k[2].c_str(), A::WahrByte, &o.mischen},
                           {s.k[3].c_str(), A::Single, &o.xRaport},
                           {s.k[4].c_str(), A::Single, &o.yRaport},
                           {s.k[5].c_str(), A::Single, &o.Drehung},
                           {s.k[6].c_str(), A::Single, &o.Farbe[0], 0, 1},
                           {s.k[7].c_str(), A::Single, &o.Farbe[1], 0, 1},
                           {s.k[8].c_str(), A::Single, &o.Farbe[2], 0, 1},
                           {s.k[9].c_str(), A::WahrByte, &o.OrgMasse},
                           {s.k[10].c_str(), A::WahrByte, &sichtbar}}};
    if (facetten) {
        g.Werte.push_back({s.k[11].c_str(), A::WahrByte, &o.facettieren});
        g.Werte.push_back({s.k[12].c_str(), A::Single, &o.Facettenlaenge});
    }
    return g;
}

// Facets read as a pair into a copy, then set by the facet rule.
void FacettenUebernehmen(tOberflaechenDaten& o, const tOberflaechenDaten& gelesen) {
    const uint8_t flag = o.facettieren;
    const float laenge = o.Facettenlaenge;
    o = gelesen;
    o.facettieren = flag;
    o.Facettenlaenge = laenge;
    FacettenSetzen(o.facettieren, o.Facettenlaenge, gelesen.facettieren, gelesen.Facettenlaenge);
}

void PraefixLesen(const char* sektion, const tPraefixSchluessel& s, tOberflaechenDaten& o, uint8_t& sichtbar,
                  bool facetten) {
    tOberflaechenDaten gelesen = o;
    std::string name;
    GruppeLesen(PraefixGruppe(sektion, s, gelesen, name, sichtbar, facetten));
    gelesen.xRaport = std::fabs(gelesen.xRaport);
    gelesen.yRaport = std::fabs(gelesen.yRaport);
    gelesen.Textur = TexturAusName(name, o.Textur);
    if (facetten) FacettenUebernehmen(o, gelesen);
    else o = gelesen;
}

void PraefixSchreiben(const char* sektion, const tPraefixSchluessel& s, const tOberflaechenDaten& o, uint8_t sichtbar,
                      bool facetten) {
    tOberflaechenDaten kopie = o;
    std::string name = NameDerTextur(o.Textur);
    GruppeSchreiben(PraefixGruppe(sektion, s, kopie, name, sichtbar, facetten));
}

std::string gTuerenDatei;

bool TuerenDateiVorhanden() { return GetFileAttributesA(TuerenDatei().c_str()) != INVALID_FILE_ATTRIBUTES; }

tEinstellungsgruppe ZargenGruppe(const std::string& sektion, tZargenvorgabe& z) {
    return {sektion.c_str(),
            {{"Textur Zarge", A::Text, &z.TexturZarge},
             {"Textur Blatt 1", A::Text, &z.TexturBlatt1},
             {"Textur Blatt 2", A::Text, &z.TexturBlatt2},
             {"BlattTyp", A::Ganzzahl, &z.BlattTyp},
             {"Winkel", A::Floatliste, z.Winkel, 0, 0, 2},
             {"Breite", A::Single, &z.Breite},
             {"Hoehe", A::Single, &z.Hoehe},
             {"BRH", A::Single, &z.BRH, -1.0, 15.0},
             {"AndereMauerseite", A::Wahr, &z.AndereMauerseite},
             {"RechtsLinksVertauscht", A::Wahr, &z.RechtsLinksVertauscht}}};
}

tEinstellungsgruppe MauerabschlussGruppe(tMauerabschluss& m) {
    return {"ErweiterterMauerabschluss",
            {{"AbschlussartAnfang", A::Ganzzahl, &m.AbschlussartAnfang},
             {"AbschlussartEnde", A::Ganzzahl, &m.AbschlussartEnde},
             {"DeckeAnzeigen", A::Wahr, &m.DeckeAnzeigen},
             {"BodenAnzeigen", A::Wahr, &m.BodenAnzeigen},
             {"DeckeAussenInnen", A::Wahr, &m.DeckeAussenInnen},
             {"BodenAussenInnen", A::Wahr, &m.BodenAussenInnen},
             {"WandKonturSeitenTextur", A::Ganzzahl, &m.WandKonturSeitenTextur}}};
}

tEinstellungsgruppe PutzGruppe(tPutzvorgabe& p) {
    return {"Putz",
            {{"Stärke Innen", A::Single, &p.StaerkeInnen, 0, 1.0},
             {"Stärke Außen", A::Single, &p.StaerkeAussen, 0, 1.0},
             {"Bezeichnung Innen", A::Text, &p.BezeichnungInnen},
             {"Bezeichnung Außen", A::Text, &p.BezeichnungAussen}}};
}

tEinstellungsgruppe VirtuelleGruppe(tVirtuelleWandvorgabe& v) {
    return {"Virtuelle Wände",
            {{"Dicke für Fenster", A::Single, &v.DickeFuerFenster, 0.01, 10.0},
             {"Linienstil", A::Ganzzahl, &v.Linienstil, 0, 4},
             {"Fenster aufnehmen", A::Wahr, &v.FensterAufnehmen},
             {"Farbe", A::Floatliste, v.Farbe, 0, 0, 3}}};
}

// A line style kept as three keys: 16-bit style, width, colour triple.
void StilSchluessel(tEinstellungsgruppe& g, const char* stil, const char* dicke, const char* farbe, tLiniendaten& l,
                    int16_t& stil16) {
    g.Werte.push_back({stil, A::Ganzzahl16, &stil16});
    g.Werte.push_back({dicke, A::Single, &l.Breite});
    g.Werte.push_back({farbe, A::Floatliste, l.Farbe, 0, 0, 3});
}

constexpr double kGehrungMin = 0.2617994, kGehrungMax = 2.8797932;

struct tAussparungsStile {
    int16_t s[3];
    explicit tAussparungsStile(const tWandaussparung& a)
        : s{static_cast<int16_t>(a.Linie.Linientyp), static_cast<int16_t>(a.LinieRechts.Linientyp),
            static_cast<int16_t>(a.LinieLinks.Linientyp)} {}
    void Zurueck(tWandaussparung& a) const {
        a.Linie.Linientyp = s[0];
        a.LinieRechts.Linientyp = s[1];
        a.LinieLinks.Linientyp = s[2];
    }
};

tEinstellungsgruppe AussparungGruppe(tWandaussparung& a, tAussparungsStile& stile) {
    tEinstellungsgruppe g{"Wandaussparungen",
                          {{"Links  Unten", A::Single, &a.Links.Unten},
                           {"Rechts Unten", A::Single, &a.Rechts.Unten},
                           {"Linke  Höhe", A::Single, &a.Links.Hoehe},
                           {"Rechte Höhe", A::Single, &a.Rechts.Hoehe},
                           {"Linke  Gehrung", A::Single, &a.Links.Gehrung, kGehrungMin, kGehrungMax},
                           {"Rechte Gehrung", A::Single, &a.Rechts.Gehrung, kGehrungMin, kGehrungMax},
                           {"Links  bis zu Decke", A::Wahr, &a.Links.BisZurDecke},
                           {"Rechts bis zu Decke", A::Wahr, &a.Rechts.BisZurDecke},
                           {"Breite", A::Single, &a.Breite},
                           {"Einfache Darstellung", A::Wahr, &a.EinfacheDarstellung}}};
    StilSchluessel(g, "Linienstil", "Liniendicke", "Linienfarbe", a.Linie, stile.s[0]);
    StilSchluessel(g, "LRLinienstil", "LRLiniendicke", "LRLinienfarbe", a.LinieRechts, stile.s[1]);
    StilSchluessel(g, "LLLinienstil", "LLLiniendicke", "LLLinienfarbe", a.LinieLinks, stile.s[2]);
    return g;
}

tEinstellungsgruppe SturzGruppe(tSturzhoehen& s) {
    return {"Sturzhoehen",
            {{"festFuerTueren", A::WahrByte, &s.festFuerTueren},
             {"festFuerFenster", A::WahrByte, &s.festFuerFenster},
             {"HoehenAbOKRD", A::WahrByte, &s.HoehenAbOKRD},
             {"shTueren", A::Single, &s.shTueren},
             {"shFenster", A::Single, &s.shFenster}}};
}

tEinstellungsgruppe DeckenaussparungGruppe(tDeckenaussparungsvorgabe& d, int16_t& stil) {
    tEinstellungsgruppe g{"Deckenaussparungen", {}};
    StilSchluessel(g, "Linienstil", "Liniendicke", "Linienfarbe", d.Linie, stil);
    g.Werte.push_back({"Musterfarbe", A::Floatliste, d.Musterfarbe, 0, 0, 3});
    g.Werte.push_back({"Fuellmuster", A::Ganzzahl, &d.Fuellmuster});
    g.Werte.push_back({"Schattenkante", A::Wahr, &d.Schattenkante});
    g.Werte.push_back({"SchattenkanteTreppe", A::Wahr, &d.SchattenkanteTreppe});
    g.Werte.push_back({"DeckenloecherImOGSichtbar", A::Wahr, &DeckenloecherImOGSichtbar()});
    return g;
}

// Reads or writes a group whose 16-bit line style keys stand for the styles of the records.
template <class Gruppe>
void MitStilenLesen(tLiniendaten& l, Gruppe machen) {
    int16_t stil = static_cast<int16_t>(l.Linientyp);
    GruppeLesen(machen(stil));
    l.Linientyp = stil;
}
template <class Gruppe>
void MitStilenSchreiben(const tLiniendaten& l, Gruppe machen) {
    int16_t stil = static_cast<int16_t>(l.Linientyp);
    GruppeSchreiben(machen(stil));
}

const char* const kDachSektion[2] = {"Dachflächen (Innen)", "Dachflächen (Außen)"};

}  // namespace elementvorgaben_intern

namespace evi = elementvorgaben_intern;

// ---- surfaces ------------------------------------------------------------------------------------------------

void FacettenSetzen(uint8_t& facettieren, float& laenge, uint8_t gelesenesFlag, float gelesen) {
    if (gelesen > 0) {
        facettieren = gelesenesFlag;
        laenge = std::clamp(gelesen, 0.005f, 0.4f);
    } else {
        laenge = 0.015f;
    }
}

namespace elementvorgaben_intern {

// Keys of the plain family, each followed by the suffix.
struct tSchlichteSchluessel {
    std::string k[14];
    explicit tSchlichteSchluessel(const std::string& suffix) {
        static const char* const kNamen[14] = {"texturiert", "TexturUndFarbeMischen", "Farbe", "xRaport", "yRaport",
                                               "Drehung", "TexturBreite", "TexturHoehe", "OrgMasseVerwenden", "Name",
                                               "du", "dv", "facettieren", "Facettenlänge"};
        for (int i = 0; i < 14; ++i) k[i] = kNamen[i] + suffix;
    }
};

tEinstellungsgruppe SchlichteGruppe(const char* sektion, const tSchlichteSchluessel& s, tOberflaechenDaten& o,
                                    std::string& name, bool facetten) {
    tEinstellungsgruppe g{sektion,
                          {{s.k[0].c_str(), A::WahrByte, &o.texturiert},
                           {s.k[1].c_str(), A::WahrByte, &o.mischen},
                           {s.k[2].c_str(), A::Floatliste, o.Farbe, 0, 0, 3},
                           {s.k[3].c_str(), A::Single, &o.xRaport},
                           {s.k[4].c_str(), A::Single, &o.yRaport},
                           {s.k[5].c_str(), A::Single, &o.Drehung},
                           {s.k[6].c_str(), A::Single, &o.Breite},
                           {s.k[7].c_str(), A::Single, &o.Hoehe},
                           {s.k[8].c_str(), A::WahrByte, &o.OrgMasse},
                           {s.k[9].c_str(), A::Text, &name},
                           {s.k[10].c_str(), A::Single, &o.du},
                           {s.k[11].c_str(), A::Single, &o.dv}}};
    if (facetten) {
        g.Werte.push_back({s.k[12].c_str(), A::WahrByte, &o.facettieren});
        g.Werte.push_back({s.k[13].c_str(), A::Single, &o.Facettenlaenge});
    }
    return g;
}

}  // namespace elementvorgaben_intern

void SchlichteOberflaecheLesen(const char* sektion, tOberflaechenDaten& o, bool facetten, const std::string& suffix) {
    std::string name;
    GruppeLesen(evi::SchlichteGruppe(sektion, evi::tSchlichteSchluessel(suffix), o, name, facetten));
    o.Textur = evi::TexturAusName(name, o.Textur);
}

void SchlichteOberflaecheMitFacettenLesen(const char* sektion, tOberflaechenDaten& o) {
    tOberflaechenDaten gelesen = o;
    SchlichteOberflaecheLesen(sektion, gelesen, true);
    evi::FacettenUebernehmen(o, gelesen);
}

void SchlichteOberflaecheSchreiben(const char* sektion, const tOberflaechenDaten& o, bool facetten,
                                   const std::string& suffix) {
    tOberflaechenDaten kopie = o;
    std::string name = evi::NameDerTextur(o.Textur);
    GruppeSchreiben(evi::SchlichteGruppe(sektion, evi::tSchlichteSchluessel(suffix), kopie, name, facetten));
}

void PraefixOberflaecheLesen(const char* sektion, const char* praefix, tOberflaechenDaten& o, uint8_t& sichtbar,
                             bool facetten) {
    evi::PraefixLesen(sektion, evi::tPraefixSchluessel(praefix, false), o, sichtbar, facetten);
}

void PraefixOberflaecheSchreiben(const char* sektion, const char* praefix, const tOberflaechenDaten& o, uint8_t sichtbar,
                                 bool facetten) {
    evi::PraefixSchreiben(sektion, evi::tPraefixSchluessel(praefix, false), o, sichtbar, facetten);
}

namespace elementvorgaben_intern {

tEinstellungsgruppe BalkonGruppe(const char* sektion, const std::string& p, std::string (&k)[12], tOberflaechenDaten& o,
                                 std::string& name) {
    static const char* const kNamen[12] = {"Texturiert", "TexturUndFarbeMischen", "TexFarbe", "TexxRaport",
                                           "TexyRaport", "TexDU",                 "TexDV",    "TexDrehung",
                                           "TexTexturBreite", "TexTexturHoehe", "TexOrgMasseVerwenden", "TexName"};
    for (int i = 0; i < 12; ++i) k[i] = p + kNamen[i];
    return {sektion,
            {{k[0].c_str(), A::WahrByte, &o.texturiert},
             {k[1].c_str(), A::WahrByte, &o.mischen},
             {k[2].c_str(), A::Floatliste, o.Farbe, 0, 0, 3},
             {k[3].c_str(), A::Single, &o.xRaport},
             {k[4].c_str(), A::Single, &o.yRaport},
             {k[5].c_str(), A::Single, &o.du},
             {k[6].c_str(), A::Single, &o.dv},
             {k[7].c_str(), A::Single, &o.Drehung},
             {k[8].c_str(), A::Single, &o.Breite},
             {k[9].c_str(), A::Single, &o.Hoehe},
             {k[10].c_str(), A::WahrByte, &o.OrgMasse},
             {k[11].c_str(), A::Text, &name}}};
}

}  // namespace elementvorgaben_intern

void BalkonOberflaecheLesen(const char* sektion, const char* praefix, tOberflaechenDaten& o) {
    std::string k[12], name;
    GruppeLesen(evi::BalkonGruppe(sektion, praefix, k, o, name));
    o.Textur = evi::TexturAusName(name, o.Textur);
}

void BalkonOberflaecheSchreiben(const char* sektion, const char* praefix, const tOberflaechenDaten& o) {
    std::string k[12], name = evi::NameDerTextur(o.Textur);
    tOberflaechenDaten kopie = o;
    GruppeSchreiben(evi::BalkonGruppe(sektion, praefix, k, kopie, name));
}

// ---- walls ---------------------------------------------------------------------------------------------------

namespace elementvorgaben_intern {

std::string WandSektion(int32_t typ) { return "Wandeinstellungen " + std::to_string(typ + 1); }

tEinstellungsgruppe WandGruppe(const std::string& sektion, tWandvorgabe& w) {
    return {sektion.c_str(),
            {{"Dicke", A::Single, &w.Dicke, 0.01, 10.0},
             {"Linienfarbe", A::Floatliste, w.Linienfarbe, 0, 0, 3},
             {"Musterfarbe", A::Floatliste, w.Musterfarbe, 0, 0, 3},
             {"Muster", A::Ganzzahl, &w.Muster},
             {"Material von unten übernehmen", A::Wahr, &w.MaterialVonUnten}}};
}

}  // namespace elementvorgaben_intern

void WandvorgabenLesen(tWandvorgabe (&w)[kWandtypen], float& freieLiniendicke) {
    for (int32_t t = 0; t < kWandtypen; ++t) {
        const std::string s = evi::WandSektion(t);
        // The wall's own surface: prefixed keys without a prefix, facets under their plain keys.
        evi::PraefixLesen(s.c_str(), evi::tPraefixSchluessel("", true), w[t].Oberflaeche, w[t].Sichtbar, true);
        GruppeLesen(evi::WandGruppe(s, w[t]));
        evi::MitStilenLesen(w[t].Linie, [&](int16_t& stil) {
            tEinstellungsgruppe g{s.c_str(), {}};
            evi::StilSchluessel(g, "LinienStil2", "LinienDicke2", "LinienFarbe2", w[t].Linie, stil);
            return g;
        });
    }
    GruppeLesen({evi::WandSektion(kWandtypen - 1).c_str(), {{"FreieLinienDickeMauern", tWertArt::Single, &freieLiniendicke}}});
}

void WandvorgabeSchreiben(int32_t typ, const tWandvorgabe& w, float freieLiniendicke) {
    if (typ < 0 || typ >= kWandtypen) return;
    const std::string s = evi::WandSektion(typ);
    tWandvorgabe kopie = w;
    evi::PraefixSchreiben(s.c_str(), evi::tPraefixSchluessel("", true), w.Oberflaeche, w.Sichtbar, true);
    GruppeSchreiben(evi::WandGruppe(s, kopie));
    evi::MitStilenSchreiben(w.Linie, [&](int16_t& stil) {
        tEinstellungsgruppe g{s.c_str(), {}};
        evi::StilSchluessel(g, "LinienStil2", "LinienDicke2", "LinienFarbe2", kopie.Linie, stil);
        g.Werte.push_back({"FreieLinienDickeMauern", tWertArt::Single, &freieLiniendicke});
        return g;
    });
}

tMauerabschluss& MauerabschlussImGebrauch() {
    static tMauerabschluss m;
    return m;
}

void MauerabschlussLesen(tMauerabschluss& m) {
    // The kinds of end do not keep the value held: a missing key gives 1.
    m.AbschlussartAnfang = m.AbschlussartEnde = 1;
    m.WandKonturSeitenTextur = 0;
    GruppeLesen(evi::MauerabschlussGruppe(m));
    for (int32_t& f : m.Frei) f = 0;
}

void MauerabschlussSchreiben(const tMauerabschluss& m) {
    tMauerabschluss kopie = m;
    GruppeSchreiben(evi::MauerabschlussGruppe(kopie));
    MauerabschlussImGebrauch() = m;
}

tWandverschneidung& WandverschneidungImGebrauch() {
    static tWandverschneidung v;
    return v;
}

void WandverschneidungLesen(tWandverschneidung& v) {
    GruppeLesen({"WandTreppenDaecherVerschneidung", {{"Daecher", tWertArt::Byte, &v.Daecher}, {"Treppen", tWertArt::Byte, &v.Treppen}}});
}

void WandverschneidungSchreiben(const tWandverschneidung& v) {
    tWandverschneidung kopie = v;
    GruppeSchreiben(
        {"WandTreppenDaecherVerschneidung", {{"Daecher", tWertArt::Byte, &kopie.Daecher}, {"Treppen", tWertArt::Byte, &kopie.Treppen}}});
    WandverschneidungImGebrauch() = v;
}

void PutzLesen(tPutzvorgabe& p) { GruppeLesen(evi::PutzGruppe(p)); }
void PutzSchreiben(const tPutzvorgabe& p) {
    tPutzvorgabe kopie = p;
    GruppeSchreiben(evi::PutzGruppe(kopie));
}

void VirtuelleWaendeLesen(tVirtuelleWandvorgabe& v) { GruppeLesen(evi::VirtuelleGruppe(v)); }
void VirtuelleWaendeSchreiben(const tVirtuelleWandvorgabe& v) {
    tVirtuelleWandvorgabe kopie = v;
    GruppeSchreiben(evi::VirtuelleGruppe(kopie));
}

tWandaussparung& AussparungsstileImGebrauch() {
    static tWandaussparung a;
    return a;
}

void WandaussparungLesen(tWandaussparung& a) {
    evi::tAussparungsStile stile(a);
    GruppeLesen(evi::AussparungGruppe(a, stile));
    stile.Zurueck(a);
    SchlichteOberflaecheLesen("Wandaussparungen", a.Oberflaeche, false);
}

void WandaussparungSchreiben(const tWandaussparung& a) {
    tWandaussparung kopie = a;
    evi::tAussparungsStile stile(a);
    GruppeSchreiben(evi::AussparungGruppe(kopie, stile));
    SchlichteOberflaecheSchreiben("Wandaussparungen", a.Oberflaeche, false);
    tWandaussparung& imGebrauch = AussparungsstileImGebrauch();
    imGebrauch.Linie = a.Linie;
    imGebrauch.LinieRechts = a.LinieRechts;
    imGebrauch.LinieLinks = a.LinieLinks;
}

// ---- openings ------------------------------------------------------------------------------------------------

void TuerenDateiFestlegen(const std::string& datei) { evi::gTuerenDatei = datei; }

std::string TuerenDatei() {
    return evi::gTuerenDatei.empty() ? TuerenDateiname(VerzeichnisseBilden(ProgrammVerzeichnis(), "")) : evi::gTuerenDatei;
}

void ZargeLesen(const std::string& typ, tZargenvorgabe& z) {
    const std::string sektion = "Zarge  " + typ;
    GruppeLesen(evi::ZargenGruppe(sektion, z));
    if (!evi::TuerenDateiVorhanden()) return;
    tEinstellungsdateiWechsel aktiv(TuerenDatei());
    GruppeLesen(evi::ZargenGruppe(sektion, z));
}

void ZargeSchreiben(const std::string& typ, const tZargenvorgabe& z) {
    const std::string sektion = "Zarge  " + typ;
    tZargenvorgabe kopie = z;
    if (!evi::TuerenDateiVorhanden()) {
        GruppeSchreiben(evi::ZargenGruppe(sektion, kopie));
        return;
    }
    tEinstellungsdateiWechsel aktiv(TuerenDatei());
    GruppeSchreiben(evi::ZargenGruppe(sektion, kopie));
}

void SturzhoehenLesen(tSturzhoehen& s) { GruppeLesen(evi::SturzGruppe(s)); }
void SturzhoehenSchreiben(const tSturzhoehen& s) {
    tSturzhoehen kopie = s;
    GruppeSchreiben(evi::SturzGruppe(kopie));
}

const char* FensterlinienSektion(int32_t art) {
    static const char* const kSektionen[kFensterarten] = {"Standard-Fenster-Liniendaten", "Standard-Fenster", "Allg.-Fenster",
                                                          "Allg.-Fenster-2", "FensterMakro"};
    return art >= 0 && art < kFensterarten ? kSektionen[art] : nullptr;
}

void FensterlinienLesen(int32_t art, tFensterlinien& l) {
    const char* s = FensterlinienSektion(art);
    if (s) GruppeLesen({s, {{"LinienStilInnen", tWertArt::Linienstil, &l.Innen}, {"LinienStilAussen", tWertArt::Linienstil, &l.Aussen}}});
}

void FensterlinienSchreiben(int32_t art, const tFensterlinien& l) {
    const char* s = FensterlinienSektion(art);
    tFensterlinien kopie = l;
    if (s)
        GruppeSchreiben(
            {s, {{"LinienStilInnen", tWertArt::Linienstil, &kopie.Innen}, {"LinienStilAussen", tWertArt::Linienstil, &kopie.Aussen}}});
}

// ---- floors, ceilings, slabs, ceiling openings ---------------------------------------------------------------------

void BodenDeckeLesen(tBodenDecke& b) {
    uint8_t verworfen = 1;
    PraefixOberflaecheLesen("Boden- und Deckeneinstellungen", "Boden", b.Boden, verworfen, true);
    PraefixOberflaecheLesen("Boden- und Deckeneinstellungen", "Decke", b.Decke, verworfen, true);
}

void BodenDeckeSchreiben(const tBodenDecke& b) {
    PraefixOberflaecheSchreiben("Boden- und Deckeneinstellungen", "Boden", b.Boden, 1, true);
    PraefixOberflaecheSchreiben("Boden- und Deckeneinstellungen", "Decke", b.Decke, 1, true);
}

bool& FussbodenImSchnitt() {
    static bool an = false;
    return an;
}

tLiniendaten& DeckenplattenstilImGebrauch() {
    static tLiniendaten l;
    return l;
}

namespace elementvorgaben_intern {

constexpr const char* kPlatten = "Deckenplatten";

tEinstellungsgruppe PlattenstilGruppe(tLiniendaten& l, int16_t& stil, bool mitDicke) {
    tEinstellungsgruppe g{kPlatten, {}};
    StilSchluessel(g, "Linienstil", "Liniendicke", "Linienfarbe", l, stil);
    if (!mitDicke) g.Werte.erase(g.Werte.begin() + 1);
    return g;
}

}  // namespace elementvorgaben_intern

void DeckenplattenLesen(tDeckenplattenvorgabe& d) {
    PraefixOberflaecheLesen(evi::kPlatten, "Boden", d.Boden, d.BodenSichtbar, true);
    PraefixOberflaecheLesen(evi::kPlatten, "Decke", d.Decke, d.DeckeSichtbar, true);
    PraefixOberflaecheLesen(evi::kPlatten, "Rand", d.Rand, d.RandSichtbar, true);
    GruppeLesen({evi::kPlatten, {{"mit Fussbodendarstellung im Schnitt", tWertArt::Wahr, &FussbodenImSchnitt()}}});
    evi::MitStilenLesen(d.Linie, [&](int16_t& stil) { return evi::PlattenstilGruppe(d.Linie, stil, true); });
}

void DeckenplattenSchreiben(const tDeckenplattenvorgabe& d) {
    PraefixOberflaecheSchreiben(evi::kPlatten, "Boden", d.Boden, d.BodenSichtbar, true);
    PraefixOberflaecheSchreiben(evi::kPlatten, "Decke", d.Decke, d.DeckeSichtbar, true);
    PraefixOberflaecheSchreiben(evi::kPlatten, "Rand", d.Rand, d.RandSichtbar, true);
    GruppeSchreiben({evi::kPlatten, {{"mit Fussbodendarstellung im Schnitt", tWertArt::Wahr, &FussbodenImSchnitt()}}});
    tLiniendaten kopie = d.Linie;
    evi::MitStilenSchreiben(d.Linie, [&](int16_t& stil) { return evi::PlattenstilGruppe(kopie, stil, true); });
    DeckenplattenstilImGebrauch() = d.Linie;
}

void DeckenplattenstilLesen() {
    tLiniendaten& l = DeckenplattenstilImGebrauch();
    evi::MitStilenLesen(l, [&](int16_t& stil) { return evi::PlattenstilGruppe(l, stil, false); });
}

bool& DeckenloecherImOGSichtbar() {
    static bool an = true;
    return an;
}

void DeckenaussparungenLesen(tDeckenaussparungsvorgabe& d) {
    evi::MitStilenLesen(d.Linie, [&](int16_t& stil) { return evi::DeckenaussparungGruppe(d, stil); });
}

void DeckenaussparungenSchreiben(const tDeckenaussparungsvorgabe& d) {
    tDeckenaussparungsvorgabe kopie = d;
    evi::MitStilenSchreiben(d.Linie, [&](int16_t& stil) { return evi::DeckenaussparungGruppe(kopie, stil); });
}

namespace elementvorgaben_intern {

tEinstellungsgruppe UGGruppe(const char* sektion, tLiniendaten& l, int16_t& stil) {
    tEinstellungsgruppe g{sektion, {}};
    StilSchluessel(g, "LinienStil2", "LinienDicke2", "LinienFarbe2", l, stil);
    return g;
}

}  // namespace elementvorgaben_intern

void UntergeschossLinienLesen(tUntergeschossLinien& u) {
    evi::MitStilenLesen(u.Treppen, [&](int16_t& s) { return evi::UGGruppe("LDTreppenImUG", u.Treppen, s); });
    evi::MitStilenLesen(u.Deckenloecher, [&](int16_t& s) { return evi::UGGruppe("LDDeckenlochImUG", u.Deckenloecher, s); });
    GruppeLesen({"LDTreppenImUG", {{"LauflinieTreppeUGAn", tWertArt::Wahr, &u.LauflinieTreppen}}});
}

void UntergeschossLinienSchreiben(const tUntergeschossLinien& u) {
    tUntergeschossLinien kopie = u;
    evi::MitStilenSchreiben(u.Treppen, [&](int16_t& s) { return evi::UGGruppe("LDTreppenImUG", kopie.Treppen, s); });
    evi::MitStilenSchreiben(u.Deckenloecher, [&](int16_t& s) { return evi::UGGruppe("LDDeckenlochImUG", kopie.Deckenloecher, s); });
    GruppeSchreiben({"LDTreppenImUG", {{"LauflinieTreppeUGAn", tWertArt::Wahr, &kopie.LauflinieTreppen}}});
}

// ---- roofs ------------------------------------------------------------------------------------------------------

void DachflaecheLesen(bool aussen, tDachflaechenvorgabe& d) {
    const char* s = evi::kDachSektion[aussen ? 1 : 0];
    SchlichteOberflaecheLesen(s, d.Oberflaeche, false);
    GruppeLesen({s, {{"Unsichtbar", tWertArt::Wahr, &d.Unsichtbar}}});
}

void DachflaecheSchreiben(bool aussen, const tDachflaechenvorgabe& d) {
    const char* s = evi::kDachSektion[aussen ? 1 : 0];
    bool unsichtbar = d.Unsichtbar;
    SchlichteOberflaecheSchreiben(s, d.Oberflaeche, false);
    GruppeSchreiben({s, {{"Unsichtbar", tWertArt::Wahr, &unsichtbar}}});
}

const char* DachformSektion(int32_t form) {
    static const char* const kFormen[9] = {nullptr,          "Pultdach",        "Satteldach",
                                           "Walmdach",       "Krüppelwalmdach", "Mansarddach mit Giebel",
                                           "Mansardwalmdach", "Tonnendach",      "Satteldach mit Aufschiebung"};
    return form >= 0 && form < 9 ? kFormen[form] : nullptr;
}

namespace elementvorgaben_intern {

tEinstellungsgruppe TextlageGruppe(const char* s, tDachtextlage& t) {
    return {s,
            {{"HLTextUnten", A::Wahr, &t.Unten},
             {"HLTextRechts", A::Wahr, &t.Rechts},
             {"HLTextOben", A::Wahr, &t.Oben},
             {"HLTextLinks", A::Wahr, &t.Links}}};
}

}  // namespace elementvorgaben_intern

void DachtextlageLesen(int32_t form, tDachtextlage& t) {
    if (const char* s = DachformSektion(form)) GruppeLesen(evi::TextlageGruppe(s, t));
}

void DachtextlageSchreiben(int32_t form, const tDachtextlage& t) {
    tDachtextlage kopie = t;
    if (const char* s = DachformSektion(form)) GruppeSchreiben(evi::TextlageGruppe(s, kopie));
}
