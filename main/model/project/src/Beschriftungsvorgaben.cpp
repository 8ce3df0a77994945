// Dimension, height mark, label, living-area, address and north direction defaults.
#include "Beschriftungsvorgaben.h"

#include <cstring>

#include "Einstellungsgruppen.h"
#include "Elementvorgaben.h"
#include "Programmordner.h"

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
    void Keys(tGruppe& g, const std::string& praefix) { Keys(g, praefix + "Stil", praefix + "Dicke", praefix + "Farbe"); }
    void Keys(tGruppe& g, const std::string& stil, const std::string& dicke, const std::string& farbe) {
        g(stil, A::Ganzzahl16, &Stil)(dicke, A::Single, &Linie.Breite)(farbe, A::Floatliste, Linie.Farbe, 0, 0, 3);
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

// ---- edge and wall dimensions -------------------------------------------------------------------------------------

namespace beschriftungsvorgaben_intern {

// The placement keys of both sections; only the distance to the plan is named after the section.
void PlatzierungKeys(tGruppe& g, tRandvermassung& r, bool wand) {
    g("Typ", A::Ganzzahl, &r.Platzierung, 0, 2)("am Blattrand", A::Wahr, &r.AmBlattrand);
    g(wand ? "Abstand Zur Wand" : "Abstand Zur Planung", A::Single, &r.Abstand, 0, 100);
    g("Anzeigen gesamt", A::Wahr, &r.AnzeigenGesamt)("Abstand gesamt", A::Single, &r.AbstandGesamt, 0, 100);
    g("Anzeigen Aussen", A::Wahr, &r.AnzeigenAussen)("Abstand Aussen", A::Single, &r.AbstandAussen, 0, 100);
    g("Anzeigen Innen", A::Wahr, &r.AnzeigenInnen)("Abstand Innen", A::Single, &r.AbstandInnen, 0, 100);
}

// The edge section's own keys before the placement.
void RandKeys(tGruppe& g, tRandvermassung& r, tStil (&stile)[3]) {
    g("Typ", A::Ganzzahl, &r.Typ, 0, 5)("Nachkommastellen", A::Ganzzahl, &r.Nachkommastellen, 0, 4);
    g("Öffnungshöhe bei Fenstern und Türen", A::Wahr, &r.OeffnungshoeheFensterTueren);
    g("Architektengerechte Darstellung", A::Wahr, &r.Architektengerecht);
    g("Architektengerechte Darstellung in CM", A::Wahr, &r.ArchitektengerechtCM)("Ohne Masseinheit", A::Wahr, &r.OhneMasseinheit);
    g("verwenden", A::Wahr, &r.Verwenden);
    g("MassStrichSenkrecht", A::Single, &r.StrichSenkrecht)("MassStrichWaagerecht", A::Single, &r.StrichWaagerecht);
    g("MassRadiusKringel", A::Single, &r.RadiusKringel)("MassTextVerschiebung", A::Single, &r.TextVerschiebung);
    stile[0].Keys(g, "Ueberstand");
    stile[1].Keys(g, "Hilfslinie");
    stile[2].Keys(g, "Begrenzung");
}

const char* RandSektion(bool wand) { return wand ? "Wandvermassung" : "Randvermassung"; }

}  // namespace beschriftungsvorgaben_intern

void RandvermassungLesen(bool wand, tRandvermassung& r) {
    const char* s = bsi::RandSektion(wand);
    if (wand) {
        bsi::tGruppe g(s);
        bsi::PlatzierungKeys(g, r, true);
        g("WandmasseOhneInnenwaende", tWertArt::Wahr, &r.OhneInnenwaende);
        g.Lesen();
        // The inner offset is stored with its default when it is missing.
        std::string da;
        if (!EinstellungLesen(s, "Versatz Innenmass", da)) GruppeSchreiben({s, {{"Versatz Innenmass", tWertArt::Single, &r.VersatzInnenmass}}});
        GruppeLesen({s, {{"Versatz Innenmass", tWertArt::Single, &r.VersatzInnenmass}}});
        return;
    }
    {
        bsi::tStil stile[3] = {bsi::tStil(r.Ueberstand), bsi::tStil(r.Hilfslinie), bsi::tStil(r.Begrenzung)};
        bsi::tGruppe g(s);
        bsi::RandKeys(g, r, stile);
        g.Lesen();
    }
    FontLesen(s, r.Font);
    bsi::tGruppe g(s);
    bsi::PlatzierungKeys(g, r, false);
    g("RandmassOhneInnenwaende", tWertArt::Wahr, &r.OhneInnenwaende);
    g.Lesen();
}

void RandvermassungSchreiben(bool wand, const tRandvermassung& r, bool nurVerwenden, bool ohnePlatzierung) {
    const char* s = bsi::RandSektion(wand);
    tRandvermassung k = r;
    if (nurVerwenden) {
        GruppeSchreiben({s, {{"verwenden", tWertArt::Wahr, &k.Verwenden}}});
        return;
    }
    if (!wand) {
        bsi::tStil stile[3] = {bsi::tStil(k.Ueberstand), bsi::tStil(k.Hilfslinie), bsi::tStil(k.Begrenzung)};
        bsi::tGruppe g(s);
        bsi::RandKeys(g, k, stile);
        g.Schreiben();
        FontSchreiben(s, k.Font);
    }
    if (ohnePlatzierung) return;
    // The placement comes last: in the edge section its "Typ" is the one that stays.
    bsi::tGruppe g(s);
    bsi::PlatzierungKeys(g, k, wand);
    g(wand ? "WandmasseOhneInnenwaende" : "RandmassOhneInnenwaende", tWertArt::Wahr, &k.OhneInnenwaende);
    g.Schreiben();
}

// ---- labels and room values -------------------------------------------------------------------------------------

namespace beschriftungsvorgaben_intern {

tGruppe TextKeys(tTextbeschriftung& t) {
    tGruppe g("Schrift");
    g("Mit dem Gebäude drehen", A::Wahr, &t.MitGebaeudeDrehen)("Textwinkel", A::Single, &t.Textwinkel);
    g("Text rotieren", A::Wahr, &t.TextRotieren);
    return g;
}

const char* BeschriftungsSektion(tBeschriftungsart art) {
    switch (art) {
        case tBeschriftungsart::Fenster: return "Fensterbeschriftung";
        case tBeschriftungsart::Treppe: return "Treppenbeschriftung";
        default: return "Hoehenpunktbeschriftung";
    }
}

tGruppe BeschriftungKeys(tBeschriftungsart art, tElementbeschriftung& b) {
    tGruppe g(BeschriftungsSektion(art));
    g("relativ drehen", A::Wahr, &b.RelativDrehen)("automatisch positionieren", A::Wahr, &b.AutomatischPositionieren);
    if (art != tBeschriftungsart::Fenster) g("einzeilig", A::Wahr, &b.Einzeilig);
    if (art == tBeschriftungsart::Hoehenpunkt) {
        g("Drehung", A::Single, &b.Drehung)("DeltaX", A::Single, &b.DeltaX)("DeltaY", A::Single, &b.DeltaY);
        g("Linienfarbe", A::Floatliste, b.Linienfarbe, 0, 0, 3);
    }
    return g;
}

tGruppe RaumwerteKeys(tRaumwerte& r, int32_t (&farben)[2]) {
    tGruppe g("Raumwerte");
    g("in Planung darstellen", A::Ganzzahl, &r.InPlanungDarstellen)("Schriftfarbe", A::Ganzzahl, &farben[0]);
    g("Mit dem Gebäude drehen", A::Wahr, &r.MitGebaeudeDrehen)("Schriftfarbe Raumname", A::Ganzzahl, &farben[1]);
    g("RaumTextZusammenVerschieben", A::Wahr, &r.TexteZusammenVerschieben);
    return g;
}

std::string gTerrainPraefixDatei;

tGruppe TerrainPraefixKeys(std::string (&t)[6]) {
    static const char* const kSchluessel[6] = {"Name", "Bemerkung", "Fläche", "Formel Fläche", "Umfang", "Formel Umfang"};
    tGruppe g("Präfixe Gelände");
    for (int i = 0; i < 6; ++i) g(kSchluessel[i], A::Text, &t[i]);
    return g;
}

}  // namespace beschriftungsvorgaben_intern

void TextbeschriftungLesen(tTextbeschriftung& t) {
    SchriftLesen("Schrift", t.Schrift);
    bsi::TextKeys(t).Lesen();
}
void TextbeschriftungSchreiben(const tTextbeschriftung& t) {
    tTextbeschriftung k = t;
    SchriftSchreiben("Schrift", t.Schrift);
    bsi::TextKeys(k).Schreiben();
}

void ElementbeschriftungLesen(tBeschriftungsart art, tElementbeschriftung& b) {
    SchriftLesen(bsi::BeschriftungsSektion(art), b.Schrift);
    bsi::BeschriftungKeys(art, b).Lesen();
}
void ElementbeschriftungSchreiben(tBeschriftungsart art, const tElementbeschriftung& b) {
    tElementbeschriftung k = b;
    SchriftSchreiben(bsi::BeschriftungsSektion(art), b.Schrift);
    bsi::BeschriftungKeys(art, k).Schreiben();
}

void RohbaumasseLesen(tRohbaumasse& r) {
    SchriftLesen("Rohbaumasse", r.Schrift);
    GruppeLesen({"Rohbaumasse", {{"Hinweis", tWertArt::Text, &r.Hinweis}}});
}
void RohbaumasseSchreiben(const tRohbaumasse& r) {
    std::string hinweis = r.Hinweis;
    SchriftSchreiben("Rohbaumasse", r.Schrift);
    GruppeSchreiben({"Rohbaumasse", {{"Hinweis", tWertArt::Text, &hinweis}}});
}

void RaumwerteLesen(tRaumwerte& r) {
    int32_t farben[2] = {static_cast<int32_t>(r.Schriftfarbe), static_cast<int32_t>(r.SchriftfarbeRaumname)};
    bsi::RaumwerteKeys(r, farben).Lesen();
    r.Schriftfarbe = static_cast<COLORREF>(farben[0]);
    r.SchriftfarbeRaumname = static_cast<COLORREF>(farben[1]);
    FontLesen("Raumwerte", r.Font);
    FontLesen("Raumwerte", r.FontRaumname, "RN");
}

void RaumwerteSchreiben(const tRaumwerte& r) {
    tRaumwerte k = r;
    int32_t farben[2] = {static_cast<int32_t>(r.Schriftfarbe), static_cast<int32_t>(r.SchriftfarbeRaumname)};
    bsi::RaumwerteKeys(k, farben).Schreiben();
    FontSchreiben("Raumwerte", r.Font);
    FontSchreiben("Raumwerte", r.FontRaumname, "RN");
}

void TerrainPraefixDateiFestlegen(const std::string& datei) { bsi::gTerrainPraefixDatei = datei; }
std::string TerrainPraefixDatei() {
    return bsi::gTerrainPraefixDatei.empty() ? DatenVerzeichnis() + "PraefixeTerrains.ini" : bsi::gTerrainPraefixDatei;
}

void TerrainPraefixeLesen(std::string (&texte)[6]) {
    tEinstellungsdateiWechsel datei(TerrainPraefixDatei());
    bsi::TerrainPraefixKeys(texte).Lesen();
}
void TerrainPraefixeSchreiben(const std::string (&texte)[6]) {
    std::string k[6];
    for (int i = 0; i < 6; ++i) k[i] = texte[i];
    tEinstellungsdateiWechsel datei(TerrainPraefixDatei());
    bsi::TerrainPraefixKeys(k).Schreiben();
}

// ---- scale bar, sections, landscape -----------------------------------------------------------------------------

namespace beschriftungsvorgaben_intern {

tGruppe BalkenKeys(tMassstabBalkenvorgabe& m) {
    tGruppe g("MassstabBalken");
    g("Stil", A::Ganzzahl16, &m.Stil)("Laenge Absolut", A::Wahr, &m.LaengeAbsolut)("Laenge", A::Single, &m.Laenge);
    g("Hoehe", A::Single, &m.Hoehe)("Anzahl Segmente", A::Ganzzahl16, &m.AnzahlSegmente)("Einheit", A::Ganzzahl16, &m.Einheit);
    g("Titel Anzeigen", A::Wahr, &m.TitelAnzeigen)("Titel Unten", A::Wahr, &m.TitelUnten);
    return g;
}

constexpr const char* kSchnitte = "Schnitte";

void SchnittKeys(tGruppe& g, tSchnittvorgabe& s, tStil (&stile)[2]) {
    g("Sichtbare Geschosse", A::Ganzzahl, &s.SichtbareGeschosse, 0, 3)("Sichtbarkeit", A::Ganzzahl, &s.Sichtbarkeit, 0, 3);
    g("Maßstab wie Planung", A::Ganzzahl, &s.MassstabWiePlanung, 0, 5)("XX", A::Ganzzahl16, &s.XX, 1, 5000);
    g("Tiefe", A::Single, &s.Tiefe, 0.01, 1000.0)("Mit Objekten", A::Wahr, &s.MitObjekten);
    g("Nur Flächen darstellen", A::Wahr, &s.NurFlaechen)("Opaque", A::Wahr, &s.Opaque)("Titel darstellen", A::Wahr, &s.TitelDarstellen);
    g("links darstellen", A::Wahr, &s.Links)("rechts darstellen", A::Wahr, &s.Rechts);
    g("sofort aktualisieren", A::Wahr, &s.SofortAktualisieren)("zta Schnittlinien alle Geschosse", A::Wahr, &s.AlleGeschosse);
    stile[0].Keys(g, "Linienstil", "Liniendicke", "Linienfarbe");
    stile[1].Keys(g, "Schnittlinienstil", "Schnittliniendicke", "Schnittlinienfarbe");
    g("Anzeige Gesamt", A::Wahr, &SchnittAnzeigeGesamt());
}

tGruppe LandschaftKeys(tLandschaftsoptionen& l) {
    tGruppe g("Landschaftsoptionen");
    g("Nur Grundstücke und Geländebereiche anzeigen", A::Wahr, &l.NurGrundstuecke);
    g("Breite der Landschaft", A::Single, &l.Breite)("Tiefe der Landschaft", A::Single, &l.Tiefe);
    g("Durchmesser Höhenpunkte", A::Single, &l.DurchmesserHoehenpunkte)("Gelände Auto Löcher anzeigen", A::Wahr, &l.AutoLoecher);
    g("FolienSichtbarkeit", A::Ganzzahl16, &l.FolienSichtbarkeit);
    g("HoehenpunkteMitGeländeRotieren", A::Ganzzahl, &l.HoehenpunkteRotieren, 1, 2);
    g("GeländebereicheMitGeländeRotieren", A::Ganzzahl, &l.BereicheRotieren, 1, 2);
    g("NN-Wert fuer Hoehenpunkte", A::Wahr, &l.NNWert)("Textposition Hoehenpunkte", A::Ganzzahl, &l.TextpositionHoehenpunkte, 0, 7);
    g("TerrainEinfachGenau", A::Wahr, &l.EinfachGenau)("TerrainFuellungAnzeigen", A::Wahr, &l.FuellungAnzeigen);
    g("Beschriftung", A::Ganzzahl, &l.Beschriftung);
    return g;
}

}  // namespace beschriftungsvorgaben_intern

void MassstabBalkenvorgabeLesen(tMassstabBalkenvorgabe& m) {
    bsi::BalkenKeys(m).Lesen();
    SchriftLesen("MSBalkenTitelText", m.TitelSchrift);
    SchriftLesen("MSBalkenMasseText", m.MasseSchrift);
}
void MassstabBalkenvorgabeSchreiben(const tMassstabBalkenvorgabe& m) {
    tMassstabBalkenvorgabe k = m;
    bsi::BalkenKeys(k).Schreiben();
    SchriftSchreiben("MSBalkenTitelText", m.TitelSchrift);
    SchriftSchreiben("MSBalkenMasseText", m.MasseSchrift);
}

bool& SchnittAnzeigeGesamt() {
    static bool an = true;
    return an;
}

void SchnittvorgabeLesen(tSchnittvorgabe& s) {
    {
        bsi::tStil stile[2] = {bsi::tStil(s.Linie), bsi::tStil(s.Schnittlinie)};
        bsi::tGruppe g(bsi::kSchnitte);
        bsi::SchnittKeys(g, s, stile);
        g.Lesen();
    }
    SchriftLesen(bsi::kSchnitte, s.Titel);
    SchlichteOberflaecheLesen(bsi::kSchnitte, s.Flaeche, false);
}

void SchnittvorgabeSchreiben(const tSchnittvorgabe& s) {
    tSchnittvorgabe k = s;
    {
        bsi::tStil stile[2] = {bsi::tStil(k.Linie), bsi::tStil(k.Schnittlinie)};
        bsi::tGruppe g(bsi::kSchnitte);
        bsi::SchnittKeys(g, k, stile);
        g.Schreiben();
    }
    SchriftSchreiben(bsi::kSchnitte, s.Titel);
    SchlichteOberflaecheSchreiben(bsi::kSchnitte, s.Flaeche, false);
}

void LandschaftsoptionenLesen(tLandschaftsoptionen& l) {
    bsi::LandschaftKeys(l).Lesen();
    SchriftLesen("Terrain Schrift", l.Schrift);
}
void LandschaftsoptionenSchreiben(const tLandschaftsoptionen& l) {
    tLandschaftsoptionen k = l;
    bsi::LandschaftKeys(k).Schreiben();
    SchriftSchreiben("Terrain Schrift", l.Schrift);
}
void HoehenpunktTextpositionSchreiben(int32_t position) {
    GruppeSchreiben({"Landschaftsoptionen", {{"Textposition Hoehenpunkte", tWertArt::Ganzzahl, &position}}});
}
