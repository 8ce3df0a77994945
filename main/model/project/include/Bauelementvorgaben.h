// The stored defaults of stairs, railings, balconies, chimneys, columns, beams, platforms and
// boxes, excavation pits, 2D elements and housing units. As with the other element defaults, a
// reader fills the record it is given and keeps what the store does not hold.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "Bauteiltypen.h"
#include "Liniendaten.h"

// An area fill: pattern colour and transparency, then style, hatch, colours, alpha and the
// hatch's identifier.
struct tFuellstil {
    float Musterfarbe[3] = {0, 0, 0};
    int32_t Transparenz = 255;
    int32_t Stil = 0, Schraffurstil = 0;
    COLORREF Fuellfarbe = RGB(255, 255, 255);
    int32_t Hintergrundmodus = 1;
    COLORREF Hintergrundfarbe = RGB(255, 255, 255);
    int32_t Alpha = 0;
    GUID SchraffurID{};
};

// ---- free-form stairs ------------------------------------------------------------------------------------
constexpr int32_t kTreppenErwArten = 4;
struct tTreppenErwVorgabe {
    tOberflaechenDaten Wange, Stufen, Setzstufen;
    uint8_t WangeSichtbar = 1, StufenSichtbar = 1, SetzstufenSichtbar = 1;
    int32_t SubType = 0;
    float Wangenstaerke = 0.05f, WangenBzwUnterbauDH = 0.2f, Antrittsbreite = 1.0f, StufenStaerke = 0.04f,
          StufenUeberlappung = 0.03f;
    int32_t AnzSteig = 16;
    float NivOben = 2.8f, NivUnten = 0;
    bool AnzSteigAuto = true, NivObenAuto = true, NivUntenAuto = true, MitStossstufen = false;
    int32_t SBSubtype = 0;
    float SBHoehe = 0.9f;
    bool SBLinks = false, SBRechts = true;
    float SBHandlaufB = 0.05f, SBHandlaufH = 0.05f, SBAnAusPfostenB = 0.08f, SBAnAusPfostenH = 1.0f,
          SBZwischenPfostenB = 0.04f, SBZwischenPfostenH = 0.9f, SBZwischenElementeB = 0.02f,
          SBZwischenElementeH = 0.02f, SBZwischenElementeDist = 0.12f, StossstufenStaerke = 0.02f,
          UnterbauStaerke = 0.2f, BesteckMassOben = 0, BesteckMassUnten = 0;
    bool MitAustrittstufe = false;
    float AustrittstufeBreite = 0.3f;
    bool StartFix = false, EndeFix = false;
    int32_t GelaenderLinks = 0, GelaenderRechts = 0;
};
struct tTreppenErwGelaender {
    tOberflaechenDaten Pfosten, Sprossen, Handlauf;
    uint8_t PfostenSichtbar = 1, SprossenSichtbar = 1, HandlaufSichtbar = 1;
    tLiniendaten Linie;
};
// The kind last written ("TreppenErwTyp", "Typ").
int32_t TreppenErwTypLesen(int32_t vorgabe);
void TreppenErwLesen(int32_t art, tTreppenErwVorgabe& t);
// Also the kind last written and the stair of that kind in use.
void TreppenErwSchreiben(int32_t art, const tTreppenErwVorgabe& t);
tTreppenErwVorgabe& TreppenErwImGebrauch(int32_t art);
void TreppenErwGelaenderLesen(tTreppenErwGelaender& g);
void TreppenErwGelaenderSchreiben(const tTreppenErwGelaender& g);

// Line styles per stair shape 0..13; shapes 0..12 also have edge, above and tread styles.
constexpr int32_t kTreppenformen = 14;
struct tTreppenlinien {
    tLiniendaten Linie, Rand, Oberhalb, Stufen;
};
const char* TreppenformSektion(int32_t form);
// Every style is first set to its built-in default, then read.
void TreppenlinienLesen(int32_t form, tTreppenlinien& l);
void TreppenlinienSchreiben(int32_t form, const tTreppenlinien& l);

// ---- railings -----------------------------------------------------------------------------------------------
struct tFreiesGelaender {
    float Hoehe = 1.0f;
    bool FolgtGelaende = false;
    std::string TexBefestigung, TexPfosten, TexFuellung, TexFuellhalter, TexHandlauf, TexHandlaufhalter;
    float Farbe[3] = {0, 0, 0};   // black after reading
    int32_t Frei = 0;             // cleared after reading
};
void FreiesGelaenderLesen(tFreiesGelaender& g);
void FreiesGelaenderSchreiben(const tFreiesGelaender& g);

struct tGelaenderPunktKopie {
    int16_t AnzahlKopien = 1;
    float Abstand = 1.0f, AbstandErhoehenUm = 0, HoeheErhoehenUm = 0, RichtungDrehen = 0;
    int16_t Richtung = 0;
    float Winkel = 0;
};
void GelaenderPunktKopieLesen(tGelaenderPunktKopie& k);
void GelaenderPunktKopieSchreiben(const tGelaenderPunktKopie& k);

// ---- chimneys, columns, beams -------------------------------------------------------------------------------------
struct tSchornsteinvorgabe {
    float Dicke = 0.5f, Breite = 0.5f, Hoehe = 3.0f, Drehung = 0;
    bool BisZurDecke = true;
    tOberflaechenDaten Oberflaeche;
};
// Section "Schornstein " + type.
void SchornsteinLesen(int32_t typ, tSchornsteinvorgabe& s);
void SchornsteinSchreiben(int32_t typ, const tSchornsteinvorgabe& s);
tLiniendaten& SchornsteinstilImGebrauch();
// Start-up: style and colour of "Schornstein " (without a number).
void SchornsteinstilLesen();
void SchornsteinstilSchreiben();

struct tStuetzenvorgabe {
    float Dicke = 0.3f, Breite = 0.3f, Hoehe = 2.5f, Drehung = 0;
    bool BisZurDecke = true;
    float Linienfarbe[3] = {0, 0, 0}, Musterfarbe[3] = {0, 0, 0};
    int32_t Fuellmuster = 0;
    tOberflaechenDaten Oberflaeche;
};
// Section "Stütze " + type number.
void StuetzeLesen(int32_t typ, tStuetzenvorgabe& s);
void StuetzeSchreiben(int32_t typ, const tStuetzenvorgabe& s);
// A named preset ("Stütze " + name) in the column presets file.
void StuetzenDateiFestlegen(const std::string& datei);
std::string StuetzenDatei();   // the column presets folder's "Stuetzen.ini" unless set
void StuetzenPresetLesen(const std::string& name, tStuetzenvorgabe& s);
void StuetzenPresetSchreiben(const std::string& name, const tStuetzenvorgabe& s);
// The line style and fill in use for columns ("Stütze "): written whole, read without the width.
tLiniendaten& StuetzenstilImGebrauch();
tFuellstil& StuetzenfuellungImGebrauch();
void StuetzenstilLesen();
void StuetzenstilSchreiben(const tLiniendaten& l, const tFuellstil& f);

struct tUnterzugvorgabe {
    tOberflaechenDaten Oberflaeche;
    float Dicke = 0.24f, Hoehe = 0.3f;
    float Linienfarbe[3] = {0, 0, 0}, Musterfarbe[3] = {0, 0, 0};
    int32_t Muster = 0;
    tLiniendaten Linie;   // "Linienstil", "Liniendicke", "Linienfarbe2"
};
// Beams below the ceiling ("Unterzüge") or above it ("Überzüge").
void UnterzugLesen(bool ueberzug, tUnterzugvorgabe& u);
void UnterzugSchreiben(bool ueberzug, const tUnterzugvorgabe& u);   // also the style in use
tLiniendaten& UnterzugstilImGebrauch(bool ueberzug);

// ---- platforms and boxes ----------------------------------------------------------------------------------
struct tPodestvorgabe {
    float LinienFarbe[3] = {0, 0, 0};
    int32_t Linientyp = 1;
    float MusterFarbe[3] = {0, 0, 0};
    int32_t Fuellmuster = 0;
    float Hoehe = 0.2f, HoeheUeberBoden = 0, Winkel = 1.5707964f, Skalierungsfaktor = 1.0f;
    int32_t Neigung = 0;
    bool LoecherAbschraegen = false;
    tOberflaechenDaten Boden, SeitenInnen, SeitenAussen, Deckel, BodenInnen;
    uint8_t Sichtbar[5] = {1, 1, 1, 1, 1};
    bool SollFallen = false, SollLeuchten = false;
    int32_t Flags = 0, AlsKasten = 0;
    float Wandstaerke = 0.02f, Bodenstaerke = 0.02f;
};
// Platforms ("Podeste", kasten false) or boxes ("Bretter, Kisten und Kästen").
void PodestLesen(bool kasten, tPodestvorgabe& p);
void PodestSchreiben(bool kasten, const tPodestvorgabe& p);

// The platforms' line style ("Podeste"), kept apart from the platform record.
void PodeststilLesen(tLiniendaten& l);
void PodeststilSchreiben(const tLiniendaten& l);

// ---- balconies ("Balkone") ---------------------------------------------------------------------------------------
struct tBalkonvorgabe {
    float HoeheUnterOKFF0 = 0.2f, WandDicke = 0.2f, WandHoehe = 1.0f;
    tOberflaechenDaten Aussen, Innen, Abschluss, Unten, Oben;
    bool MitObjekt = false;
    int32_t AbschlussObjektID = 0;
    float WandLinienfarbe[3] = {0, 0, 0}, WandMusterFarbe[3] = {0, 0, 0};
    int32_t WandFuellmuster = 0, WandLinientyp = 1;
    float BodenDicke = 0.2f;
    float BodenLinienfarbe[3] = {0, 0, 0};
    int32_t BodenFuellmuster = 0;
    float BodenFFaktor = 1.0f, AbstandGelaender = 0;
    bool TextZusammenVerschieben = true;   // written only
    tFuellstil Fuellung;
    tLiniendaten Linie;
    std::string Raumtyp;
    // Set to fixed values on reading.
    int32_t Fest[4] = {2, 1, 0, 0};
    bool Flags[256];
    tBalkonvorgabe() { std::fill(Flags, Flags + 256, true); }
};
// An empty room type becomes the first room type of the room colourings.
void BalkonLesen(tBalkonvorgabe& b);
void BalkonSchreiben(const tBalkonvorgabe& b);
// Start-up: the line style keys only.
void BalkonstilLesen(tLiniendaten& l);

// ---- terrain before excavation ("Urgelaende") -------------------------------------------------------------------
struct tUrgelaende {
    float Facettenlaenge = 1.0f, Hoehe = 0;
    tOberflaechenDaten Oberflaeche;
};
// The facet length is kept within the terrain's 0.1..100.
void UrgelaendeLesen(tUrgelaende& u);
void UrgelaendeSchreiben(const tUrgelaende& u);

// ---- excavation pits ------------------------------------------------------------------------------------------
struct tBaugrubenvorgabe {
    int32_t NiveauSohleTyp = 0;
    float NiveauSohle = -1, Sauberkeitsschicht = 0.05f, MutterbodenAlt = 0.3f, MutterbodenNeu = 0.3f, Arbeitsraum = 0.5f;
    int32_t BoeschungswinkelTyp = 0;
    float Boeschungswinkel = 0.7853982f;
    float LinienFarbe[4][3] = {}, MusterFarbe[4][3] = {};
    int32_t Fuellmuster[4] = {}, Linientyp[4] = {1, 1, 1, 1};
    tOberflaechenDaten Boeschung, Sohle, Berme;
};
struct tBaugrubenausfuehrung {
    int32_t Ausfuehrung = 0;
    float Arbeitsraum = 0.5f, Berme = 0.5f, Hoehe1 = 1, Hoehe2 = 1, Neigung1 = 0.7853982f, Neigung2 = 0.7853982f,
          Neigung3 = 0.7853982f;
};
void BaugrubeLesen(tBaugrubenvorgabe& b);
void BaugrubeSchreiben(const tBaugrubenvorgabe& b);
void BaugrubenausfuehrungLesen(tBaugrubenausfuehrung& a);
void BaugrubenausfuehrungSchreiben(const tBaugrubenausfuehrung& a);   // also the record in use
tBaugrubenausfuehrung& BaugrubenausfuehrungImGebrauch();

// ---- 2D elements and housing units ------------------------------------------------------------------------------
// Sets: 0 general, 1 rectangles, 2 polygons, 3 circles, 4 ellipses, 5 symbols.
constexpr int32_t k2DSaetze = 6;
struct t2DVorgabe {
    tFuellstil Fuellung;
    tLiniendaten Linie;
    int32_t Frei = 0;   // carried by the record, never stored
};
void Elemente2DLesen(int32_t satz, t2DVorgabe& v);
// Writes the set's keys and makes them the set in use.
void Elemente2DSchreiben(int32_t satz, const t2DVorgabe& v);
t2DVorgabe& Elemente2DImGebrauch(int32_t satz);

// The fill of housing unit areas ("Wohneinheiten").
void WohneinheitenFuellungLesen(tFuellstil& f);
void WohneinheitenFuellungSchreiben(const tFuellstil& f);
