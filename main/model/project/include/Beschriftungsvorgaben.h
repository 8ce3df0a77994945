// The stored defaults of dimensions, height marks, labels, room-label prefixes, the living-area
// calculation, address blocks and the north direction, and the fonts they use. A reader fills
// the record it is given and keeps what the store does not hold.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "Bauteiltypen.h"
#include "Liniendaten.h"

// A font section's font: the logical font and the text colour ("Farbe").
struct tSchriftvorgabe {
    LOGFONTA Font{};
    COLORREF Farbe = RGB(0, 0, 0);
};
// The font keys ("Height" ... "FaceName"), followed by the suffix ("RN" for a second font).
void FontLesen(const char* sektion, LOGFONTA& f, const std::string& suffix = "");
void FontSchreiben(const char* sektion, const LOGFONTA& f, const std::string& suffix = "");
// A font section: the colour and the font.
void SchriftLesen(const char* sektion, tSchriftvorgabe& s);
void SchriftSchreiben(const char* sektion, const tSchriftvorgabe& s);
// The text defaults ("Schrift"), read at start-up.
tSchriftvorgabe& Textschrift();

// ---- dimensioning ("Vermassung") ----------------------------------------------------------------------------
struct tVermassung {
    int32_t Typ = 0, Nachkommastellen = 2;
    bool Architektengerecht = false, ArchitektengerechtCM = false, OhneMasseinheit = false;
    bool KetteHilfslinien = true, KetteWandachsen = false, KetteWandflaechen = true, KettePlatten = true,
         KetteFensterTueren = true, KetteAchsenFensterTueren = false, KetteEinrichtung = false;
    bool OeffnungshoeheFensterTueren = true, OeffnungshoeheWandloecher = true;
    bool WinkelTextAuto = true;
    int32_t WinkelTextPosition = 0;
    float WinkelSchenkel = 1, WinkelRadius = 0.5f, WinkelTextwinkel = 0;
    tLiniendaten WinkelLinie, Ueberstand, Hilfslinie, Begrenzung;
    bool NurLinieSelektieren = false;
    bool FensterAnschlagObenUnten = true;
    float StrichSenkrecht = 0.002f, StrichWaagerecht = 0.002f, RadiusKringel = 0.0014f, TextVerschiebung = 0.002f;
    float HoehenkoteplanDurchmesser = 0.004f, HoehenkoteSchnittDurchmesser = 0.004f;
};
void VermassungLesen(tVermassung& v, tSchriftvorgabe& schrift);
// With ketten the chain and opening-height keys are written too.
void VermassungSchreiben(const tVermassung& v, bool ketten, const tSchriftvorgabe& schrift);

// Height marks above sea level ("HoehenkoteNN"); empty texts of the first four take the
// standard texts.
struct tHoehenkoteNN {
    std::string Zusatztext1[4];
    std::string Zusatztext2;
    bool NNWertBerechnen = false;
};
void HoehenkoteNNLesen(tHoehenkoteNN& h);
void HoehenkoteNNSchreiben(const tHoehenkoteNN& h);
// The two height mark diameters, the texts above and the decimals of height marks (3 when
// missing).
void HoehenkotenLesen(tVermassung& v, tHoehenkoteNN& h, int32_t& nachkommastellen);
void HoehenkotenSchreiben(const tVermassung& v, const tHoehenkoteNN& h, int32_t nachkommastellen);

struct tMassTextPosition {
    bool Automatisch = true;
    float PosX = 0, PosY = 0;
};
bool& MassTextAutomatischImGebrauch();
void MassTextPositionLesen(tMassTextPosition& p);
void MassTextPositionSchreiben(const tMassTextPosition& p);   // also the value in use

struct tAchsmasse {
    float Laenge = 1, LaengeTueren = 2, UeberstandFenster = 0, UeberstandTueren = 0.3f, AbstandTexteFenster = 0.3f,
          AbstandTexteTueren = 0.3f;
};
// Starts from 1, 2, 0, 0.3, 0.3 and 0.3, not from the values held.
void AchsmasseLesen(tAchsmasse& a);
void AchsmasseSchreiben(const tAchsmasse& a);

struct tBRHText {
    int32_t Nachkommastellen = 2;
    bool Architektengerecht = false, ArchitektengerechtCM = false, OhneEinheit = false;
};
void BRHTextLesen(tBRHText& t);
void BRHTextSchreiben(const tBRHText& t);

// ---- labels -----------------------------------------------------------------------------------------------------
struct tRaumbeschriftungsPraefixe {
    std::string Texte[15];
    bool Verwenden = false;
};
void RaumPraefixeLesen(tRaumbeschriftungsPraefixe& p);
void RaumPraefixeSchreiben(const tRaumbeschriftungsPraefixe& p);

// ---- living area ("II. BV") ------------------------------------------------------------------------------------
struct tWohnflaechenberechnung {
    float HL1Niveau = 1, HL1Faktor = 0;
    bool HL1Anzeigen = true, HL1Verwenden = true;
    float HL2Niveau = 2, HL2Faktor = 0.5f, HL2FaktorOberhalb = 1;
    bool HL2Anzeigen = true, HL2Verwenden = true;
    bool MitFenstern = false;
    float MinFensternischenTiefe = 0.13f;
    bool OhneStuetzen = true;
    float MinStuetzenFlaeche = 0.1f;
    bool OhneErker = false;
    float MaxErkerflaeche = 0.5f;
    int32_t Treppenabzug = 0;
    float MaxTreppenHoehe = 0;
    bool Fertigmasse = true;
};
void WohnflaecheLesen(tWohnflaechenberechnung& w);
void WohnflaecheSchreiben(const tWohnflaechenberechnung& w);

// ---- address blocks and north direction ---------------------------------------------------------------------
struct tAdressblock {
    std::string Name, Anrede, Adresse[3], Zusatz[3], Bemerkung;
};
// "ArchitektIn" or "BauherrIn"; the remark reads with "#" as line breaks.
void AdressblockLesen(bool bauherr, tAdressblock& a);
void AdressblockSchreiben(bool bauherr, const tAdressblock& a);

struct tNordrichtung {
    float Winkel = 0, Radius = 1;
    float Position[2] = {0, 0};
    int16_t Index = 0;
    bool In3DAnzeigen = false;
};
void NordrichtungLesen(tNordrichtung& n);
void NordrichtungSchreiben(const tNordrichtung& n);

// ---- edge and wall dimensions ("Randvermassung", "Wandvermassung") ------------------------------------------------
struct tRandvermassung {
    int32_t Typ = 0, Nachkommastellen = 2;
    bool OeffnungshoeheFensterTueren = true, Architektengerecht = false, ArchitektengerechtCM = false,
         OhneMasseinheit = false, Verwenden = false;
    LOGFONTA Font{};
    int32_t Platzierung = 0;
    bool AmBlattrand = false;
    float Abstand = 1.0f;
    bool AnzeigenGesamt = true, AnzeigenAussen = true, AnzeigenInnen = false;
    float AbstandGesamt = 1.0f, AbstandAussen = 0.5f, AbstandInnen = 0.5f;
    bool OhneInnenwaende = false;
    float StrichSenkrecht = 0.002f, StrichWaagerecht = 0.002f, RadiusKringel = 0.0014f, TextVerschiebung = 0.002f;
    tLiniendaten Ueberstand, Hilfslinie, Begrenzung;
    float VersatzInnenmass = 0.5f;   // wall dimensions only
};
// Edge dimensions (wand false) or wall dimensions (wand true, the placement keys, the inner-wall
// flag and the inner offset only). In the edge section style and placement share "Typ".
void RandvermassungLesen(bool wand, tRandvermassung& r);
// nurVerwenden: only "verwenden"; ohnePlatzierung: the placement keys are left out.
void RandvermassungSchreiben(bool wand, const tRandvermassung& r, bool nurVerwenden, bool ohnePlatzierung);

// ---- labels and room values ---------------------------------------------------------------------------------------
struct tTextbeschriftung {
    tSchriftvorgabe Schrift;
    bool MitGebaeudeDrehen = true;
    float Textwinkel = 0;   // radians
    bool TextRotieren = true;
};
void TextbeschriftungLesen(tTextbeschriftung& t);   // "Schrift"
void TextbeschriftungSchreiben(const tTextbeschriftung& t);

// Windows ("Fensterbeschriftung"), stairs ("Treppenbeschriftung"), height points
// ("Hoehenpunktbeschriftung").
enum class tBeschriftungsart { Fenster, Treppe, Hoehenpunkt };
struct tElementbeschriftung {
    tSchriftvorgabe Schrift;
    bool RelativDrehen = false, AutomatischPositionieren = true, Einzeilig = false;
    float Drehung = 0, DeltaX = 0, DeltaY = 0;
    float Linienfarbe[3] = {0, 0, 0};
};
void ElementbeschriftungLesen(tBeschriftungsart art, tElementbeschriftung& b);
void ElementbeschriftungSchreiben(tBeschriftungsart art, const tElementbeschriftung& b);

struct tRohbaumasse {
    tSchriftvorgabe Schrift;
    std::string Hinweis;
};
void RohbaumasseLesen(tRohbaumasse& r);
void RohbaumasseSchreiben(const tRohbaumasse& r);

struct tRaumwerte {
    int32_t InPlanungDarstellen = 0;
    COLORREF Schriftfarbe = RGB(0, 0, 0), SchriftfarbeRaumname = RGB(0, 0, 0);
    bool MitGebaeudeDrehen = true;
    LOGFONTA Font{}, FontRaumname{};
    bool TexteZusammenVerschieben = true;
};
void RaumwerteLesen(tRaumwerte& r);
void RaumwerteSchreiben(const tRaumwerte& r);

// Terrain label prefixes ("Präfixe Gelände") in the terrain prefixes file.
void TerrainPraefixDateiFestlegen(const std::string& datei);
std::string TerrainPraefixDatei();   // the data folder's "PraefixeTerrains.ini" unless set
void TerrainPraefixeLesen(std::string (&texte)[6]);
void TerrainPraefixeSchreiben(const std::string (&texte)[6]);

// ---- scale bar, sections, landscape ------------------------------------------------------------------------
struct tMassstabBalkenvorgabe {
    int16_t Stil = 0;
    bool LaengeAbsolut = false;
    float Laenge = 5, Hoehe = 0.005f;
    int16_t AnzahlSegmente = 5, Einheit = 2;
    bool TitelAnzeigen = true, TitelUnten = false;
    tSchriftvorgabe TitelSchrift, MasseSchrift;
};
void MassstabBalkenvorgabeLesen(tMassstabBalkenvorgabe& m);
void MassstabBalkenvorgabeSchreiben(const tMassstabBalkenvorgabe& m);

struct tSchnittvorgabe {
    int32_t SichtbareGeschosse = 0, Sichtbarkeit = 0, MassstabWiePlanung = 0;
    int16_t XX = 100;
    float Tiefe = 10;
    bool MitObjekten = true, NurFlaechen = false, Opaque = true, TitelDarstellen = true, Links = true, Rechts = true,
         SofortAktualisieren = true, AlleGeschosse = false;
    tLiniendaten Linie, Schnittlinie;
    tSchriftvorgabe Titel;
    tOberflaechenDaten Flaeche;
};
bool& SchnittAnzeigeGesamt();
void SchnittvorgabeLesen(tSchnittvorgabe& s);
void SchnittvorgabeSchreiben(const tSchnittvorgabe& s);

struct tLandschaftsoptionen {
    bool NurGrundstuecke = false;
    float Breite = 100, Tiefe = 100, DurchmesserHoehenpunkte = 0.004f;
    bool AutoLoecher = true;
    int16_t FolienSichtbarkeit = 0;
    int32_t HoehenpunkteRotieren = 2, BereicheRotieren = 2;
    bool NNWert = false;
    int32_t TextpositionHoehenpunkte = 0;
    bool EinfachGenau = false, FuellungAnzeigen = true;
    int32_t Beschriftung = 0;
    tSchriftvorgabe Schrift;   // "Terrain Schrift"
};
void LandschaftsoptionenLesen(tLandschaftsoptionen& l);
void LandschaftsoptionenSchreiben(const tLandschaftsoptionen& l);
// The height points' text position is also written on its own.
void HoehenpunktTextpositionSchreiben(int32_t position);
