// Dimension, height mark, label, living-area, address and north direction defaults.
#include "Beschriftungsvorgaben.h"

#include <cstring>

#include "Einstellungsgruppen.h"

namespace beschriftungsvorgaben_intern {

using A = tWertArt;
using tGruppe = tSchluesselgruppe;

// The font's byte fields, read and written as integers.
struct tFontBytes {
    int32_t w[8];
    explicit tFontBytes(const LOGFONTA& f)
        : w{f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality,
            f.lfPitchAndFamily} {}
    void Zurueck(LOGFONTA& f) const {
        BYTE* b[8] = {&f.lfItalic, &f.lfUnderline, &f.lfStrikeOut, &f.lfCharSet, &f.lfOutPrecision, &f.lfClipPrecision,
                      &f.lfQuality, &f.lfPitchAndFamily};
        for (int i = 0; i < 8; ++i) *b[i] = static_cast<BYTE>(w[i]);
    }
};

tGruppe FontGruppe(const char* sektion, LOGFONTA& f, tFontBytes& bytes, std::string& name, const std::string& s) {
    tGruppe g(sektion);
    g("Height" + s, A::Ganzzahl, &f.lfHeight)("Width" + s, A::Ganzzahl, &f.lfWidth);
    g("Escapement" + s, A::Ganzzahl, &f.lfEscapement)("Orientation" + s, A::Ganzzahl, &f.lfOrientation);
    g("Weight" + s, A::Ganzzahl, &f.lfWeight);
    static const char* const kBytes[8] = {"Italic", "Underline", "StrikeOut", "CharSet", "OutPrecision", "ClipPrecision",
                                          "Quality", "PitchAndFamily"};
    for (int i = 0; i < 8; ++i) g(kBytes[i] + s, A::Ganzzahl, &bytes.w[i]);
    g("FaceName" + s, A::Text, &name);
    return g;
}

// A line style kept as three keys: 16-bit style, width and colour.
struct tStil {
    int16_t Stil;
    tLiniendaten& Linie;
    explicit tStil(tLiniendaten& l) : Stil(static_cast<int16_t>(l.Linientyp)), Linie(l) {}
    ~tStil() { Linie.Linientyp = Stil; }
    tStil(const tStil&) = delete;
    tStil& operator=(const tStil&) = delete;
    void Keys(tGruppe& g, const std::string& praefix) {
        g(praefix + "Stil", A::Ganzzahl16, &Stil)(praefix + "Dicke", A::Single, &Linie.Breite);
        g(praefix + "Farbe", A::Floatliste, Linie.Farbe, 0, 0, 3);
    }
};

void VermassungKeys(tGruppe& g, tVermassung& v, bool ketten, tStil (&stile)[4]) {
    g("Typ", A::Ganzzahl, &v.Typ, 0, 5)("Nachkommastellen", A::Ganzzahl, &v.Nachkommastellen, 0, 4);
    g("Architektengerechte Darstellung", A::Wahr, &v.Architektengerecht);
    g("Architektengerechte Darstellung in CM", A::Wahr, &v.ArchitektengerechtCM)("Ohne Masseinheit", A::Wahr, &v.OhneMasseinheit);
    if (ketten) {
        g("Kettenmaß an Hilfslinien", A::Wahr, &v.KetteHilfslinien)("Kettenmaß an Wandachsen", A::Wahr, &v.KetteWandachsen);
        g("Kettenmaß an Wandflaechen", A::Wahr, &v.KetteWandflaechen);
        g("Kettenmaß an Platten und Aussparungen", A::Wahr, &v.KettePlatten);
        g("Kettenmaß an Fenstern und Türen", A::Wahr, &v.KetteFensterTueren);
        g("Kettenmaß an Achsen von Fenstern und Türen", A::Wahr, &v.KetteAchsenFensterTueren);
        g("Kettenmaß an Einrichtungsgegenständen", A::Wahr, &v.KetteEinrichtung);
    }
    g("Winkelmass, MasstextPositionAuto", A::Wahr, &v.WinkelTextAuto);
    g("Winkelmass, MasstextPosition", A::Ganzzahl, &v.WinkelTextPosition, 0, 4);
    g("Winkelmass, SchenkelLaenge", A::Single, &v.WinkelSchenkel)("Winkelmass, KreisRadius", A::Single, &v.WinkelRadius);
    g("Winkelmass, MasstextWinkel", A::Single, &v.WinkelTextwinkel);
    stile[0].Keys(g, "WinkelmassLT");
    g("Mass-Selektion nur Linie", A::Wahr, &v.NurLinieSelektieren);
    g("MassStrichSenkrecht", A::Single, &v.StrichSenkrecht)("MassStrichWaagerecht", A::Single, &v.StrichWaagerecht);
    g("MassRadiusKringel", A::Single, &v.RadiusKringel)("MassTextVerschiebung", A::Single, &v.TextVerschiebung);
    stile[1].Keys(g, "Ueberstand");
    stile[2].Keys(g, "Hilfslinie");
    stile[3].Keys(g, "Begrenzung");
    g("Durchmesser Höhenkoten Planung", A::Single, &v.HoehenkoteplanDurchmesser);
    g("Durchmesser Höhenkoten Schnitt", A::Single, &v.HoehenkoteSchnittDurchmesser);
}

// The opening heights go with the chain dimensions at windows and doors.
void OeffnungshoehenKeys(tGruppe& g, tVermassung& v) {
    g("Öffnungshöhe bei Fenstern und Türen", A::Wahr, &v.OeffnungshoeheFensterTueren);
    g("Öffnungshöhe bei Wandlöchern", A::Wahr, &v.OeffnungshoeheWandloecher);
}

constexpr const char* kVermassung = "Vermassung";
constexpr const char* kHoehenkoteNN = "HoehenkoteNN";

const char* const kStandardZusatztexte[4] = {"OK FFB = [NN]m über NN", "OK RFB = [NN]m über NN",
                                             "OK FFB [Wert]m = [NN]m über NN", "OK RFB [Wert]m = [NN]m über NN"};

tGruppe HoehenkoteNNGruppe(tHoehenkoteNN& h) {
    tGruppe g(kHoehenkoteNN);
    static const char* const kTexte[4] = {"HKZusatztext1A", "HKZusatztext1B", "HKZusatztext1C", "HKZusatztext1D"};
    for (int i = 0; i < 4; ++i) g(kTexte[i], A::Text, &h.Zusatztext1[i]);
    g("HoehenkotenZusatztext2", A::Text, &h.Zusatztext2)("NN-Wert berechnen", A::Wahr, &h.NNWertBerechnen);
    return g;
}

tGruppe DurchmesserGruppe(tVermassung& v) {
    tGruppe g(kVermassung);
    g("Durchmesser Höhenkoten Planung", A::Single, &v.HoehenkoteplanDurchmesser);
    g("Durchmesser Höhenkoten Schnitt", A::Single, &v.HoehenkoteSchnittDurchmesser);
    return g;
}

tGruppe AchsmassGruppe(tAchsmasse& a) {
    tGruppe g("Achsmasse");
    g("AchsMassLaenge", A::Single, &a.Laenge)("AchsMassLaengeTueren", A::Single, &a.LaengeTueren);
    g("UeberstandAchsmassFenster", A::Single, &a.UeberstandFenster)("UeberstandAchsmassTueren", A::Single, &a.UeberstandTueren);
    g("AbstandTexteFenster", A::Single, &a.AbstandTexteFenster)("AbstandTexteTueren", A::Single, &a.AbstandTexteTueren);
    return g;
}

tGruppe BRHGruppe(tBRHText& t) {
    tGruppe g("BRHTextProps");
    g("Nachkommastellen", A::Ganzzahl, &t.Nachkommastellen, 0, 4)("Architektengerechte Darstellung", A::Wahr, &t.Architektengerecht);
    g("Architektengerechte Darstellung in CM", A::Wahr, &t.ArchitektengerechtCM)("Ohne Einheit", A::Wahr, &t.OhneEinheit);
    return g;
}

tGruppe PraefixGruppe(tRaumbeschriftungsPraefixe& p) {
    static const char* const kSchluessel[15] = {
        "Name",                 "Bemerkung",         "Wohnung",         "Bodenfläche",     "Formel Bodenfläche",
        "Umfang",               "Volumen",           "Nutzflächenart",  "Nettoraumfläche", "Formel Nettoraumfläche",
        "Nettorauminhalt",      "Formel Nettorauminhalt", "Wohnflächenart", "Wohnfläche",   "Formel Wohnfläche"};
    tGruppe g("Präfixe Raumbeschriftung");
    for (int i = 0; i < 15; ++i) g(kSchluessel[i], A::Text, &p.Texte[i]);
    g("Präfixe verwenden", A::Wahr, &p.Verwenden);
    return g;
}

tGruppe WohnflaechenGruppe(tWohnflaechenberechnung& w) {
    tGruppe g("II. BV");
    g("HL1 Niveau", A::Single, &w.HL1Niveau, 0, 100)("HL1 anzeigen", A::Wahr, &w.HL1Anzeigen);
    g("HL1 verwenden", A::Wahr, &w.HL1Verwenden)("HL1 Faktor", A::Single, &w.HL1Faktor, 0, 1);
    g("HL2 Niveau", A::Single, &w.HL2Niveau, 0, 100)("HL2 anzeigen", A::Wahr, &w.HL2Anzeigen);
    g("HL2 verwenden", A::Wahr, &w.HL2Verwenden)("HL2 Faktor", A::Single, &w.HL2Faktor, 0, 1);
    g("HL2 FaktorOberhalb", A::Single, &w.HL2FaktorOberhalb, 0, 1)("mit Fenstern", A::Wahr, &w.MitFenstern);
    g("minFensternischenTiefe", A::Single, &w.MinFensternischenTiefe, 0, 10)("ohne Stuetzen", A::Wahr, &w.OhneStuetzen);
    g("minStuetzenFlaeche", A::Single, &w.MinStuetzenFlaeche, 0, 10)("ohne Erker", A::Wahr, &w.OhneErker);
    g("max. Erkerfläche", A::Single, &w.MaxErkerflaeche, 0, 10)("Treppenabzug", A::Ganzzahl, &w.Treppenabzug, 0, 2);
    g("maxTreppenHoehe", A::Single, &w.MaxTreppenHoehe, 0, 10)("Fertigmaße verwenden", A::Wahr, &w.Fertigmasse);
    return g;
}

tGruppe AdressGruppe(bool bauherr, tAdressblock& a) {
    tGruppe g(bauherr ? "BauherrIn" : "ArchitektIn");
    g("Name", A::Text, &a.Name)("Anrede", A::Text, &a.Anrede);
    for (int i = 0; i < 3; ++i) g("Adresse" + std::to_string(i + 1), A::Text, &a.Adresse[i]);
    for (int i = 0; i < 3; ++i) g("Zusatz" + std::to_string(i + 1), A::Text, &a.Zusatz[i]);
    return g;
}

tGruppe NordGruppe(tNordrichtung& n) {
    tGruppe g("Nordrichtung");
    g("Winkel", A::Single, &n.Winkel)("Radius", A::Single, &n.Radius, 0.1, 10.0)("Position", A::Floatliste, n.Position, 0, 0, 2);
    g("Index", A::Ganzzahl16, &n.Index)("In3D Anzeigen", A::Wahr, &n.In3DAnzeigen);
    return g;
}

}  // namespace beschriftungsvorgaben_intern

namespace bsi = beschriftungsvorgaben_intern;

// ---- fonts ---------------------------------------------------------------------------------------------------

void FontLesen(const char* sektion, LOGFONTA& f, const std::string& suffix) {
    bsi::tFontBytes bytes(f);
    std::string name;
    bsi::FontGruppe(sektion, f, bytes, name, suffix).Lesen();
    bytes.Zurueck(f);
    // The face name is kept when missing and cut to what the font record holds.
    if (!name.empty()) {
        std::memset(f.lfFaceName, 0, sizeof f.lfFaceName);
        std::strncpy(f.lfFaceName, name.c_str(), sizeof f.lfFaceName - 1);
    }
}

void FontSchreiben(const char* sektion, const LOGFONTA& f, const std::string& suffix) {
    LOGFONTA kopie = f;
    bsi::tFontBytes bytes(f);
    std::string name(f.lfFaceName, strnlen(f.lfFaceName, sizeof f.lfFaceName));
    bsi::FontGruppe(sektion, kopie, bytes, name, suffix).Schreiben();
}

void SchriftLesen(const char* sektion, tSchriftvorgabe& s) {
    int32_t farbe = static_cast<int32_t>(s.Farbe);
    GruppeLesen({sektion, {{"Farbe", tWertArt::Ganzzahl, &farbe}}});
    s.Farbe = static_cast<COLORREF>(farbe);
    FontLesen(sektion, s.Font);
}

void SchriftSchreiben(const char* sektion, const tSchriftvorgabe& s) {
    int32_t farbe = static_cast<int32_t>(s.Farbe);
    GruppeSchreiben({sektion, {{"Farbe", tWertArt::Ganzzahl, &farbe}}});
    FontSchreiben(sektion, s.Font);
}

tSchriftvorgabe& Textschrift() {
    static tSchriftvorgabe s;
    return s;
}

// ---- dimensioning ------------------------------------------------------------------------------------------------

void VermassungLesen(tVermassung& v, tSchriftvorgabe& schrift) {
    {
        bsi::tStil stile[4] = {bsi::tStil(v.WinkelLinie), bsi::tStil(v.Ueberstand), bsi::tStil(v.Hilfslinie),
                               bsi::tStil(v.Begrenzung)};
        bsi::tGruppe g(bsi::kVermassung);
        bsi::VermassungKeys(g, v, true, stile);
        g("FensterAnschlagObenUntenVermassen", tWertArt::Wahr, &v.FensterAnschlagObenUnten);
        g.Lesen();
    }
    // The opening heights are read, with true as their default, only with chain dimensions at
    // windows and doors.
    if (v.KetteFensterTueren) {
        v.OeffnungshoeheFensterTueren = v.OeffnungshoeheWandloecher = true;
        bsi::tGruppe g(bsi::kVermassung);
        bsi::OeffnungshoehenKeys(g, v);
        g.Lesen();
    }
    SchriftLesen(bsi::kVermassung, schrift);
}

void VermassungSchreiben(const tVermassung& v, bool ketten, const tSchriftvorgabe& schrift) {
    tVermassung kopie = v;
    {
        bsi::tStil stile[4] = {bsi::tStil(kopie.WinkelLinie), bsi::tStil(kopie.Ueberstand), bsi::tStil(kopie.Hilfslinie),
                               bsi::tStil(kopie.Begrenzung)};
        bsi::tGruppe g(bsi::kVermassung);
        bsi::VermassungKeys(g, kopie, ketten, stile);
        if (ketten && v.KetteFensterTueren) bsi::OeffnungshoehenKeys(g, kopie);
        g.Schreiben();
    }
    SchriftSchreiben(bsi::kVermassung, schrift);
}

void HoehenkoteNNLesen(tHoehenkoteNN& h) {
    bsi::HoehenkoteNNGruppe(h).Lesen();
    for (int i = 0; i < 4; ++i)
        if (h.Zusatztext1[i].empty()) h.Zusatztext1[i] = bsi::kStandardZusatztexte[i];
}

void HoehenkoteNNSchreiben(const tHoehenkoteNN& h) {
    tHoehenkoteNN kopie = h;
    bsi::HoehenkoteNNGruppe(kopie).Schreiben();
}

void HoehenkotenLesen(tVermassung& v, tHoehenkoteNN& h, int32_t& nachkommastellen) {
    bsi::DurchmesserGruppe(v).Lesen();
    HoehenkoteNNLesen(h);
    nachkommastellen = 3;
    GruppeLesen({bsi::kHoehenkoteNN, {{"Nachkommastellen", tWertArt::Ganzzahl, &nachkommastellen, 0, 4}}});
}

void HoehenkotenSchreiben(const tVermassung& v, const tHoehenkoteNN& h, int32_t nachkommastellen) {
    tVermassung kopie = v;
    bsi::DurchmesserGruppe(kopie).Schreiben();
    HoehenkoteNNSchreiben(h);
    GruppeSchreiben({bsi::kHoehenkoteNN, {{"Nachkommastellen", tWertArt::Ganzzahl, &nachkommastellen}}});
}

bool& MassTextAutomatischImGebrauch() {
    static bool an = true;
    return an;
}

void MassTextPositionLesen(tMassTextPosition& p) {
    GruppeLesen({"MassTextPosition",
                 {{"Automatisch", tWertArt::Wahr, &p.Automatisch}, {"PosX", tWertArt::Single, &p.PosX}, {"PosY", tWertArt::Single, &p.PosY}}});
}

void MassTextPositionSchreiben(const tMassTextPosition& p) {
    tMassTextPosition kopie = p;
    GruppeSchreiben({"MassTextPosition",
                     {{"Automatisch", tWertArt::Wahr, &kopie.Automatisch},
                      {"PosX", tWertArt::Single, &kopie.PosX},
                      {"PosY", tWertArt::Single, &kopie.PosY}}});
    MassTextAutomatischImGebrauch() = p.Automatisch;
}

void AchsmasseLesen(tAchsmasse& a) {
    a = tAchsmasse{};
    bsi::AchsmassGruppe(a).Lesen();
}

void AchsmasseSchreiben(const tAchsmasse& a) {
    tAchsmasse kopie = a;
    bsi::AchsmassGruppe(kopie).Schreiben();
}

void BRHTextLesen(tBRHText& t) { bsi::BRHGruppe(t).Lesen(); }
void BRHTextSchreiben(const tBRHText& t) {
    tBRHText kopie = t;
    bsi::BRHGruppe(kopie).Schreiben();
}

// ---- labels, living area, addresses, north ----------------------------------------------------------------------

void RaumPraefixeLesen(tRaumbeschriftungsPraefixe& p) { bsi::PraefixGruppe(p).Lesen(); }
void RaumPraefixeSchreiben(const tRaumbeschriftungsPraefixe& p) {
    tRaumbeschriftungsPraefixe kopie = p;
    bsi::PraefixGruppe(kopie).Schreiben();
}

void WohnflaecheLesen(tWohnflaechenberechnung& w) { bsi::WohnflaechenGruppe(w).Lesen(); }
void WohnflaecheSchreiben(const tWohnflaechenberechnung& w) {
    tWohnflaechenberechnung kopie = w;
    bsi::WohnflaechenGruppe(kopie).Schreiben();
}

void AdressblockLesen(bool bauherr, tAdressblock& a) {
    bsi::AdressGruppe(bauherr, a).Lesen();
    std::string bemerkung;
    if (EinstellungLesen(bauherr ? "BauherrIn" : "ArchitektIn", "Bemerkung", bemerkung)) a.Bemerkung = RautenDekodieren(bemerkung);
}

void AdressblockSchreiben(bool bauherr, const tAdressblock& a) {
    tAdressblock kopie = a;
    bsi::AdressGruppe(bauherr, kopie).Schreiben();
    GruppeSchreiben({bauherr ? "BauherrIn" : "ArchitektIn", {{"Bemerkung", tWertArt::Text, &kopie.Bemerkung}}});
}

void NordrichtungLesen(tNordrichtung& n) { bsi::NordGruppe(n).Lesen(); }
void NordrichtungSchreiben(const tNordrichtung& n) {
    tNordrichtung kopie = n;
    bsi::NordGruppe(kopie).Schreiben();
}
