// The stored defaults of dimensions, height marks, labels, room-label prefixes, the living-area
// calculation, address blocks and the north direction, and the fonts they use. A reader fills
// the record it is given and keeps what the store does not hold.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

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
