// The stored defaults of walls, wall recesses, openings, floors, ceilings, slabs and roof surfaces:
// what the element dialogs' default buttons keep in the settings store and what new elements
// start from. Every reader takes the record it fills as its defaults: a missing key keeps the
// value held, ranges are applied on reading only.
#pragma once
#include <cstdint>
#include <string>

#include "Bauteiltypen.h"
#include "Geschoss.h"
#include "Liniendaten.h"

// ---- textured surfaces ------------------------------------------------------------------------------------
// The plain key family ("texturiert" ... "dv", with the facets on request), each key followed by
// the suffix given. The texture is stored by its name.
void SchlichteOberflaecheLesen(const char* sektion, tOberflaechenDaten& o, bool facetten, const std::string& suffix = "");
void SchlichteOberflaecheSchreiben(const char* sektion, const tOberflaechenDaten& o, bool facetten,
                                   const std::string& suffix = "");
// The prefixed family (prefix + " Texturname" ... " sichtbar"): repeats read as their absolute
// values, colour components clamped to 0..1; the visible flag is the caller's own byte.
void PraefixOberflaecheLesen(const char* sektion, const char* praefix, tOberflaechenDaten& o, uint8_t& sichtbar,
                             bool facetten);
void PraefixOberflaecheSchreiben(const char* sektion, const char* praefix, const tOberflaechenDaten& o, uint8_t sichtbar,
                                 bool facetten);
// The balconies' family: prefix + "Texturiert", "TexFarbe", ... "TexName".
void BalkonOberflaecheLesen(const char* sektion, const char* praefix, tOberflaechenDaten& o);
void BalkonOberflaecheSchreiben(const char* sektion, const char* praefix, const tOberflaechenDaten& o);
// Facets from a stored flag and length: both are taken only for a length above 0; a length
// above 0 is then kept within 0.005..0.4, any other becomes 0.015.
void FacettenSetzen(uint8_t& facettieren, float& laenge, uint8_t gelesenesFlag, float gelesen);
// The plain family with its facets, set by the rule above.
void SchlichteOberflaecheMitFacettenLesen(const char* sektion, tOberflaechenDaten& o);

// ---- walls ------------------------------------------------------------------------------------------------
constexpr int32_t kWandtypen = 7;
struct tWandvorgabe {
    tOberflaechenDaten Oberflaeche;
    uint8_t Sichtbar = 1;                  // shown in 3D
    float Dicke = 0.24f;
    float Linienfarbe[3] = {0, 0, 0}, Musterfarbe[3] = {0, 0, 0};
    int32_t Muster = 0;                    // fill pattern
    bool MaterialVonUnten = false;
    tLiniendaten Linie;                    // the type's line style
};
// Section "Wandeinstellungen " + type (from 1). The reader reads all seven types and then the
// free line width of walls from the section of the last type.
void WandvorgabenLesen(tWandvorgabe (&w)[kWandtypen], float& freieLiniendicke);
void WandvorgabeSchreiben(int32_t typ, const tWandvorgabe& w, float freieLiniendicke);

// Extended wall ends ("ErweiterterMauerabschluss"); the kinds of end default to 1 when missing.
struct tMauerabschluss {
    int32_t AbschlussartAnfang = 1, AbschlussartEnde = 1;
    bool DeckeAnzeigen = false, BodenAnzeigen = false, DeckeAussenInnen = false, BodenAussenInnen = false;
    int32_t WandKonturSeitenTextur = 0;
    int32_t Frei[3] = {0, 0, 0};           // not stored: cleared on reading
};
tMauerabschluss& MauerabschlussImGebrauch();
void MauerabschlussLesen(tMauerabschluss& m);
void MauerabschlussSchreiben(const tMauerabschluss& m);   // also the record in use

// How walls are cut by roofs and stairs ("WandTreppenDaecherVerschneidung").
struct tWandverschneidung {
    uint8_t Daecher = 0, Treppen = 0;
};
tWandverschneidung& WandverschneidungImGebrauch();
void WandverschneidungLesen(tWandverschneidung& v);
void WandverschneidungSchreiben(const tWandverschneidung& v);   // also the values in use

struct tPutzvorgabe {
    float StaerkeInnen = 0.015f, StaerkeAussen = 0.02f;
    std::string BezeichnungInnen, BezeichnungAussen;
};
void PutzLesen(tPutzvorgabe& p);
void PutzSchreiben(const tPutzvorgabe& p);

struct tVirtuelleWandvorgabe {
    float DickeFuerFenster = 0.24f;
    int32_t Linienstil = 1;
    bool FensterAufnehmen = true;
    float Farbe[3] = {0, 0, 0};
};
void VirtuelleWaendeLesen(tVirtuelleWandvorgabe& v);
void VirtuelleWaendeSchreiben(const tVirtuelleWandvorgabe& v);

// Wall recesses ("Wandaussparungen"): both sides, the width, the surface and three line styles.
struct tAussparungsseite {
    float Unten = 0, Hoehe = 0;
    float Gehrung = 1.5707964f;            // mitre, 15..165 degrees
    bool BisZurDecke = false;
};
struct tWandaussparung {
    tAussparungsseite Links, Rechts;
    float Breite = 1.0f;
    bool EinfacheDarstellung = false;
    tOberflaechenDaten Oberflaeche;
    tLiniendaten Linie, LinieRechts, LinieLinks;   // keys without prefix, "LR" and "LL"
};
tWandaussparung& AussparungsstileImGebrauch();   // the line styles in use
void WandaussparungLesen(tWandaussparung& a);
void WandaussparungSchreiben(const tWandaussparung& a);

// ---- openings ---------------------------------------------------------------------------------------------
// A door frame type ("Zarge  " + the type's name), kept in the door frame file when it exists.
struct tZargenvorgabe {
    std::string TexturZarge, TexturBlatt1, TexturBlatt2;
    int32_t BlattTyp = 0;
    float Winkel[2] = {0, 0};
    float Breite = 0.885f, Hoehe = 2.01f;
    float BRH = 0;                         // parapet height, -1..15
    bool AndereMauerseite = false, RechtsLinksVertauscht = false;
};
// The door frame file; by default the standard folder's "Tueren\Tueren.ini".
void TuerenDateiFestlegen(const std::string& datei);
std::string TuerenDatei();
// Reads the main settings file and then the door frame file, so that its values win.
void ZargeLesen(const std::string& typ, tZargenvorgabe& z);
// Into the door frame file when it exists, else into the main settings file.
void ZargeSchreiben(const std::string& typ, const tZargenvorgabe& z);

// Lintel heights ("Sturzhoehen"), the record new storeys take (SturzhoehenVorgabe).
void SturzhoehenLesen(tSturzhoehen& s);
void SturzhoehenSchreiben(const tSturzhoehen& s);

// Inner and outer line style of five window kinds.
constexpr int32_t kFensterarten = 5;
struct tFensterlinien {
    tLiniendaten Innen, Aussen;
};
const char* FensterlinienSektion(int32_t art);
void FensterlinienLesen(int32_t art, tFensterlinien& l);
void FensterlinienSchreiben(int32_t art, const tFensterlinien& l);

// ---- floors, ceilings, slabs, ceiling openings ------------------------------------------------------------------
struct tBodenDecke {
    tOberflaechenDaten Boden, Decke;
};
// The visible flags are not kept: the writer stores 1, the reader drops what it finds.
void BodenDeckeLesen(tBodenDecke& b);
void BodenDeckeSchreiben(const tBodenDecke& b);

struct tDeckenplattenvorgabe {
    tOberflaechenDaten Boden, Decke, Rand;
    uint8_t BodenSichtbar = 1, DeckeSichtbar = 1, RandSichtbar = 1;
    tLiniendaten Linie;
};
bool& FussbodenImSchnitt();   // "mit Fussbodendarstellung im Schnitt"
tLiniendaten& DeckenplattenstilImGebrauch();
void DeckenplattenLesen(tDeckenplattenvorgabe& d);
void DeckenplattenSchreiben(const tDeckenplattenvorgabe& d);   // also the style in use
// Start-up: the style and colour of the style in use only.
void DeckenplattenstilLesen();

struct tDeckenaussparungsvorgabe {
    tLiniendaten Linie;
    float Musterfarbe[3] = {0, 0, 0};
    int32_t Fuellmuster = 0;
    bool Schattenkante = false, SchattenkanteTreppe = false;
};
bool& DeckenloecherImOGSichtbar();
void DeckenaussparungenLesen(tDeckenaussparungsvorgabe& d);
void DeckenaussparungenSchreiben(const tDeckenaussparungsvorgabe& d);

// Stairs and ceiling openings of the storey below as shown in the plan.
struct tUntergeschossLinien {
    tLiniendaten Treppen, Deckenloecher;
    bool LauflinieTreppen = false;
};
void UntergeschossLinienLesen(tUntergeschossLinien& u);
void UntergeschossLinienSchreiben(const tUntergeschossLinien& u);

// ---- roofs --------------------------------------------------------------------------------------------------
struct tDachflaechenvorgabe {
    tOberflaechenDaten Oberflaeche;
    bool Unsichtbar = false;
};
// Inside ("Dachflächen (Innen)") or outside ("Dachflächen (Außen)").
void DachflaecheLesen(bool aussen, tDachflaechenvorgabe& d);
void DachflaecheSchreiben(bool aussen, const tDachflaechenvorgabe& d);

// Which sides of a roof carry its label text, per roof shape 1..8 (shape 0 keeps none).
struct tDachtextlage {
    bool Unten = false, Rechts = false, Oben = false, Links = false;
};
const char* DachformSektion(int32_t form);   // nil for shapes without a section
void DachtextlageLesen(int32_t form, tDachtextlage& t);
void DachtextlageSchreiben(int32_t form, const tDachtextlage& t);
