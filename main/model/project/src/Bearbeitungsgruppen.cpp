// The editing groups: key tables over the program-wide records.
#include "Bearbeitungsgruppen.h"

#include "Einstellungsgruppen.h"

namespace bearbeitungsgruppen_intern {

using A = tWertArt;
using tGruppe = tSchluesselgruppe;

constexpr const char* kFang = "Fang";
constexpr const char* kSelektieren = "Selektieren";
constexpr const char* kDiverses = "Diverses";

tGruppe FangGruppe(tFangeinstellungen& f) {
    tGruppe g(kFang);
    g("an Hilfslinien", A::Wahr, &f.Hilfslinien)("an Hilfslinienschnitten und -enden", A::Wahr, &f.HilfslinienSchnitte);
    g("an Wandachsen", A::Wahr, &f.Wandachsen)("an Wandachsenschnitten und -enden", A::Wahr, &f.WandachsenSchnitte);
    g("an Wandflaechen", A::Wahr, &f.Wandflaechen)("an Wandflaechenschnitten und -enden", A::Wahr, &f.WandflaechenSchnitte);
    g("an Platten und Loechern", A::Wahr, &f.Platten)("an Schnitten mit Platten und Loechern", A::Wahr, &f.PlattenSchnitte);
    g("an Stützen", A::Wahr, &f.Stuetzen)("an Schornsteinen", A::Wahr, &f.Schornsteine)("an Geländern", A::Wahr, &f.Gelaender);
    g("an Bemassungen", A::Wahr, &f.Bemassungen)("an Gelände", A::Wahr, &f.Gelaende)("an 2D-Elementen", A::Wahr, &f.Elemente2D);
    g("an Folien", A::Wahr, &f.Folien)("an Daechern", A::Wahr, &f.Daecher)("an Einrichtung", A::Wahr, &f.Einrichtung);
    g("an virtuellen Wänden", A::Wahr, &f.VirtuelleWaende);
    g("an Schnitten mit virtuellen Wänden", A::Wahr, &f.VirtuelleWaendeSchnitte);
    g("Punkte", A::Ganzzahl16, &f.Punkte, 1, 20)("Fangen ist an", A::Wahr, &f.FangenAn);
    g("Fangen im Designmodus ist an", A::Wahr, &f.FangenImDesignmodus);
    g("nPunkte im Designmodus", A::Ganzzahl16, &f.PunkteImDesignmodus, 1, 100);
    g("Fangwinkel im Designmodus", A::Single, &f.WinkelImDesignmodus, 0, 3.14159265358979);
    static const char* const kDesign[8] = {"an Waenden", "an Konstruktionsobjekten", "an Designobjekten", "an Gruppen",
                                           "an Flaechen", "an Kanten", "an Ecken", "Gruppen fangen beim Verschieben"};
    for (int i = 0; i < 8; ++i) g(std::string("Designmodus: ") + kDesign[i], A::Wahr, &f.Design[i]);
    g("FangenNurImGleichenGeschoss", A::Wahr, &f.NurImGleichenGeschoss);
    g("LängeFangsymbol", A::Ganzzahl16, &f.SymbolLaenge)("DickeFangsymbol", A::Ganzzahl16, &f.SymbolDicke);
    g("FarbeFangsymbol", A::Farbe, &f.SymbolFarbe);
    return g;
}

// The selection flags after the table; the snapping writer writes them without the note switch.
void SelektionsflagKeys(tGruppe& g, tSelektionseinstellungen& s, bool mitAnmerken) {
    if (mitAnmerken) g("Klicken auf nichtselektierbare anmerken", A::Wahr, &s.NichtselektierbareAnmerken);
    g("Nur Objekte im Rahmen selektieren", A::Wahr, &s.NurImRahmen);
    g("polygonale Selektion mit Richtung", A::Wahr, &s.PolygonalMitRichtung);
    g("Einrichtungsgegenstände sind verschiebbar", A::Wahr, &s.EinrichtungVerschiebbar);
    g("Einrichtungsgegenstände sind editierbar", A::Wahr, &s.EinrichtungEditierbar);
    g("Selektionsfarbe", A::Farbe, &s.Selektionsfarbe);
}

void TabellenKeys(tGruppe& g, tSelektionseinstellungen& s) {
    for (int32_t i = 0; i < kSelektionseintraege; ++i)
        if (const char* k = SelektionsSchluessel(i)) g(k, A::Wahr, &s.Tabelle[i]);
}

tGruppe MultiKopieGruppe(bool konstruktion, tMultiKopie& m) {
    tGruppe g(konstruktion ? "MultiKopie Konstruktion" : "MultiKopie Design");
    g("nKopien", A::Ganzzahl, &m.nKopien, 1, 1000)("Abstand", A::Single, &m.Abstand);
    g("Abstand erhöhen um", A::Single, &m.AbstandErhoehen)("Richtung", A::Ganzzahl, &m.Richtung, 0, 4);
    g("phiRichtung", A::Single, &m.PhiRichtung)("phiRot", A::Single, &m.PhiRot);
    if (konstruktion) {
        g("FTWLNachRechts", A::Wahr, &m.FTWLNachRechts)("FTWLLichtesMass", A::Wahr, &m.FTWLLichtesMass);
        g("Richtung rel. zum Objekt", A::Wahr, &m.RichtungRelativ);
    }
    g("MultiKopie Versatz Z", A::Single, &m.VersatzZ);
    return g;
}

tGruppe DesignGruppe(tDesignBauteile& d) {
    tGruppe g("Bauteile im Designmodus");
    g("FTWLmarkierung", A::Wahr, &d.FTWLmarkierung)("FTWLautoDetect", A::Wahr, &d.FTWLautoDetect);
    g("FTWLDragbar", A::Wahr, &d.FTWLDragbar);
    static const char* const kArten[12] = {"Fenster", "Tuer",    "Dachfenster", "Treppe",      "Decke",    "Podest",
                                           "Stuetze", "Schornstein", "Balkon",  "Bauelement", "Geländer", "Unter-/Überzug"};
    for (int i = 0; i < 12; ++i) {
        g(std::string(kArten[i]) + " Editierbar", A::Wahr, &d.Editierbar[i]);
        g(std::string(kArten[i]) + " Verschiebbar", A::Wahr, &d.Verschiebbar[i]);
    }
    return g;
}

tGruppe ObjektGruppe(tObjekteEinfuegen& o) {
    tGruppe g("ObjekteEinfuegen");
    g("Objektname", A::Text, &o.Objektname)("ObjektAbstand", A::Single, &o.Abstand)("ObjektProportion", A::Single, &o.Proportion);
    return g;
}

}  // namespace bearbeitungsgruppen_intern

namespace bgi = bearbeitungsgruppen_intern;

// ---- snapping and selection -------------------------------------------------------------------------------------

tFangeinstellungen& Fangeinstellungen() {
    static tFangeinstellungen f;
    return f;
}
tFangeinstellungen& FangeinstellungenImGebrauch() {
    static tFangeinstellungen f;
    return f;
}
tSelektionseinstellungen& Selektionseinstellungen() {
    static tSelektionseinstellungen s;
    return s;
}

const char* SelektionsSchluessel(int32_t index) {
    struct tEintrag {
        int32_t Index;
        const char* Schluessel;
    };
    // Entry 60 is kept under the key of entry 7.
    static const tEintrag kEintraege[] = {
        {2, "Gebäude"},        {3, "Geschosse"},      {4, "Räume"},          {6, "Dächer"},
        {7, "Fenster"},        {8, "Türen"},          {9, "Treppen"},        {12, "Wände"},
        {13, "Stützen"},       {14, "Schornsteine"},  {15, "Gelände"},       {16, "Deckenaussparungen"},
        {17, "Deckenplatten"}, {18, "Dachfenster"},   {19, "Hilfslinien"},   {20, "Beschriftungen"},
        {21, "Vermaßungen"},   {22, "Wandaussparungen"}, {23, "Unter- u. Überzüge"}, {25, "Einrichtungsgegenstände"},
        {26, "Schnittsymbol"}, {27, "Schnittansicht"}, {28, "Virtuelle Wände"}, {29, "Gauben"},
        {30, "Dachflächen"},   {31, "Schriftfeld"},   {38, "Terrainform"},   {53, "Höhenpunkte"},
        {59, "Spiegeln"},      {60, "Fenster"}};
    for (const tEintrag& e : kEintraege)
        if (e.Index == index) return e.Schluessel;
    return nullptr;
}

void SelektionLesen() {
    tSelektionseinstellungen& s = Selektionseinstellungen();
    s.PolygonalMitRichtung = true;   // the default when missing
    bgi::tGruppe g(bgi::kSelektieren);
    bgi::TabellenKeys(g, s);
    bgi::SelektionsflagKeys(g, s, true);
    g.Lesen();
}

void SelektionstabelleSchreiben() {
    tSelektionseinstellungen& s = Selektionseinstellungen();
    bgi::tGruppe g(bgi::kSelektieren);
    bgi::TabellenKeys(g, s);
    g("Klicken auf nichtselektierbare anmerken", tWertArt::Wahr, &s.NichtselektierbareAnmerken);
    g.Schreiben();
}

void FangLesen() {
    bgi::FangGruppe(Fangeinstellungen()).Lesen();
    SelektionLesen();
    FangeinstellungenImGebrauch() = Fangeinstellungen();
}

void FangSchreiben() {
    tFangeinstellungen f = Fangeinstellungen();
    f.Punkte = FangeinstellungenImGebrauch().Punkte;
    bgi::FangGruppe(f).Schreiben();
    bgi::tGruppe g(bgi::kSelektieren);
    bgi::SelektionsflagKeys(g, Selektionseinstellungen(), false);
    g.Schreiben();
}

// ---- miscellaneous switches ---------------------------------------------------------------------------------------

tDiverseSchalter& DiverseSchalter() {
    static tDiverseSchalter d;
    return d;
}

namespace bearbeitungsgruppen_intern {

tGruppe SchalterGruppe(tDiverseSchalter& d, tFangeinstellungen& f) {
    tGruppe g(kDiverses);
    g("ProjektNameBeiNeu", A::Wahr, &d.ProjektNameBeiNeu)("GebaeudeSichtbarkeiten", A::Wahr, &d.GebaeudeSichtbarkeiten);
    g("GeschosseSichtbarkeiten", A::Wahr, &d.GeschosseSichtbarkeiten);
    g("FadenkreuzStattFangsymbol", A::Wahr, &d.FadenkreuzStattFangsymbol);
    // The cross-hair shares colour and size in use with the snap symbol.
    g("FadenkreuzFarbe", A::Farbe, &f.SymbolFarbe)("FadenkreuzLaenge", A::Ganzzahl16, &f.SymbolLaenge);
    g("FadenkreuzDicke", A::Ganzzahl16, &f.SymbolDicke);
    g("Objekte snappen bei Bewegung", A::Wahr, &d.ObjekteSnappenBeiBewegung);
    g("StandardFilesEntschlüsseln", A::Wahr, &d.StandardFilesEntschluesseln);
    return g;
}

}  // namespace bearbeitungsgruppen_intern

void DiverseSchalterLesen() { bgi::SchalterGruppe(DiverseSchalter(), FangeinstellungenImGebrauch()).Lesen(); }

bool DiversenSchalterSchreiben(const char* schluessel) {
    // The key texts live in the key group: it stays while its group is used.
    const tSchluesselgruppe schalter = bgi::SchalterGruppe(DiverseSchalter(), FangeinstellungenImGebrauch());
    const tEinstellungsgruppe alle = schalter.Gruppe();
    for (const tEinstellung& e : alle.Werte)
        if (std::string(e.Schluessel) == schluessel) {
            GruppeSchreiben({alle.Sektion, {e}});
            return true;
        }
    return false;
}

// ---- measuring, inserting objects ---------------------------------------------------------------------------------

void MessenLesen(uint8_t& nachkommastellen) {
    GruppeLesen({"Messen-Tool", {{"Nachkommastellen", tWertArt::Byte, &nachkommastellen, 0, 4}}});
}
void MessenSchreiben(uint8_t nachkommastellen) {
    GruppeSchreiben({"Messen-Tool", {{"Nachkommastellen", tWertArt::Byte, &nachkommastellen}}});
}

tObjekteEinfuegen& ObjekteEinfuegenImGebrauch() {
    static tObjekteEinfuegen o;
    return o;
}

void ObjekteEinfuegenLesen(tObjekteEinfuegen& o) { bgi::ObjektGruppe(o).Lesen(); }

void ObjekteEinfuegenSchreiben(const tObjekteEinfuegen& o) {
    tObjekteEinfuegen kopie = o;
    bgi::ObjektGruppe(kopie).Schreiben();
    ObjekteEinfuegenImGebrauch().Abstand = o.Abstand;
    ObjekteEinfuegenImGebrauch().Proportion = o.Proportion;
}

// ---- multiple copies, design-mode components -----------------------------------------------------------------------

tMultiKopie& MultiKopie(bool konstruktion) {
    static tMultiKopie m[2];
    return m[konstruktion ? 0 : 1];
}

void MKParamsLesen(bool konstruktion, tMultiKopie& m) { bgi::MultiKopieGruppe(konstruktion, m).Lesen(); }
void MKParamsSchreiben(bool konstruktion, const tMultiKopie& m) {
    tMultiKopie kopie = m;
    bgi::MultiKopieGruppe(konstruktion, kopie).Schreiben();
}

tDesignBauteile& DesignBauteile() {
    static tDesignBauteile d;
    return d;
}
void DesignBauteileLesen() { bgi::DesignGruppe(DesignBauteile()).Lesen(); }
void DesignBauteileSchreiben() { bgi::DesignGruppe(DesignBauteile()).Schreiben(); }
