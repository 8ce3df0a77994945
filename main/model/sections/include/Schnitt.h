// Sections: a cut line drawn on the plan from a start to an end point. The section looks to the
// left of that direction, down to a depth; an offset section runs in parts parallel to the main
// direction, each shifted in depth and joined by short jogs. The plan shows the cut line with an
// arrow at each end and the two end labels; a selected section also shows the region it sees.
//
// What a section holds beyond its line (view frames, annotations of the section, scale bars) is
// kept as read from the project file and written back unchanged: nothing here interprets it.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Bemassung.h"
#include "Selektierbares.h"
#include "Textelement.h"

class tovpAlleSchnitte;
class tovpSchnitt;
struct tSpeicherCursor;

constexpr int32_t SchnittTypeInfo = 26;
constexpr int32_t SchnittUndoResID = 16981;        // "Schnitt"
constexpr int32_t SchnittTitelUndoResID = 16987;   // "Schnittbezeichnung"
constexpr int32_t kSchnittFrageLoeschen = 16427;   // "Soll der aktuelle Schnitt '%s' wirklich gelöscht werden?"
constexpr int32_t kSchnittUnbenannt = 16729;       // "<unbenannt>"
constexpr int32_t kSchnittNameFormat = 16730;      // "Schnitt %s--%s"
constexpr float kSchnittMindestlaenge = 0.1f;
constexpr int32_t kSchnittEinstellungenGespeichert = 72;

// Arrow sizes in paper metres (multiplied by the plot scale): base length, height, gap to the line.
constexpr float kSchnittpfeilLaenge = 0.0075f;
constexpr float kSchnittpfeilHoehe = 0.003f;
constexpr float kSchnittpfeilAbstand = 0.002f;

// The settings of a section.
struct tSchnittEinstellungen {
    uint8_t derGeschossUmfang = 0;   // 0 visible storeys, 1 one storey, 2 one building, 3 all buildings
    uint8_t dieDarstellung = 1;      // 0 hidden, 1 rectangle in the plan, 2 fills the view, 3 fills a new view
    uint8_t dieMassstabsArt = 0;
    uint16_t derFreieMassstab = 100;
    tV2 dasZentrum;
    float dieTiefe = 0.01f;
    bool mitObjekten = true;
    bool nurSchnittflaechen = false;
    bool mitRechteck = true;
    tV2 dasFensterZentrum;
    bool mitTitel = true;
    bool TitelAutomatisch = true;
    uint8_t Optionen[4] = {1, 1, 1, 0};   // standards only: right, left label, immediate update, all storeys
    tLinienstil derKnicklinienstil;
    tLinienstil derSchnittlinienstil;
    tV2 derAnfang;
    tV2 dasEnde;
    bool SammlerGefuellt = false;
    bool SofortAktualisieren = true;
    bool LinkeBezeichnungZeigen = true;
    bool RechteBezeichnungZeigen = true;
    bool GesamterSchnitt = true;
};
// The stored form of the first fields: eighteen slots of 4 bytes; reading narrows them back.
void SchnittEinstellungenSchreiben(const tSchnittEinstellungen& e, uint8_t* ziel);
void SchnittEinstellungenLesen(const uint8_t* quelle, tSchnittEinstellungen& e);
// What new sections take (the program's standard section settings).
tSchnittEinstellungen& SchnittStandard();

// Name of the section and the labels at its end (right) and start (left).
struct tSchnittBezeichnung {
    std::string derName, dieRechteBezeichnung, dieLinkeBezeichnung;
};

// The label at one end of the cut line: it runs along the line and follows its end until it is
// placed by hand. dasEnde 1 is the label at the start point, 0 the one at the end point.
class tSchnittTitel : public tAbhaengigerText {
public:
    tSchnittTitel(tovpSchnitt* schnitt, uint8_t ende, const tTextProps& props);
    tovpSchnitt* derSchnitt;
    uint8_t dasEnde;
    uint8_t vonHandPlaziert = 0;

    int32_t UndoResID() override { return SchnittTitelUndoResID; }
    float TextPhi() override;
    void NeuePosition(const tV2& anker) override;
    void PositionNachfuehren(bool freigeben) override;
    bool Gezeigt() const;
    // Reads a stored text record (89 to 102 bytes): font and anchor; a short one changes nothing.
    bool AusSpeicherInitialisieren(tSpeicherCursor& c, uint8_t vonHand);
    int32_t nBytesAbbild() { return nBytesZumSpeichern(); }
};

// The blocks of a stored section this program keeps without reading them, with their sizes and
// counts as the header gave them.
struct tSchnittBewahrtes {
    std::array<int32_t, 14> Felder{};   // header slots, in the order of kSchnittBewahrteFelder
    std::vector<uint8_t> Bytes;
};

class tovpSchnitt : public tkvInNurEinemGeschossSelektierbares {
public:
    // teile < 1 makes a one-part section; otherwise part i ends at positionen[i] along the main
    // direction and lies versaetze[i] along the normal. Throws tStillerAbbruch for a cut line
    // shorter than 0.1.
    tovpSchnitt(tovpAlleSchnitte* wirAlle, tkvEinGeschoss* geschoss, const tSchnittEinstellungen& einstellungen,
                const tSchnittBezeichnung& bezeichnung, int32_t teile, const float* positionen,
                const float* versaetze);
    ~tovpSchnitt() override;

    tSchnittEinstellungen dieEinstellungen;
    tSchnittBezeichnung dieBezeichnung;
    std::vector<float> dieTeilEnden;        // end position of each part along the main direction
    std::vector<float> dieTeilVersaetze;    // depth offset of each part
    int32_t dieKnickpunktAnzahl = 0;        // 2 x (parts - 1)
    std::vector<tV2> dieKnickpunkte;        // count + 1 points: the last one ends the last part
    tV2 derPickRahmen[4];
    uint8_t dieVerschiebeArt = 0;           // 0 none, 1 cut line, 2 end point, 7 depth line
    int32_t derVerschiebeIndex = -1;
    bool wirdVerschoben = false;
    tovpAlleSchnitte* WirAlle = nullptr;
    bool istEinfach = true;
    std::unique_ptr<tSchnittTitel> derAnfangsTitel, derEndTitel;
    uint8_t dasSchnittMaterial[64] = {};
    uint8_t dieSchnittTexturProps[47] = {};
    tV2 dieSchnittNormale;
    tV2 derVorderstePunkt, derHinterstePunkt;
    float dieMindestTiefe = 0.01f;
    tV2 dieTiefenLinie[2];
    void* meineVariante = nullptr;
    int32_t dieVariantenNr = -1;
    tSchnittBewahrtes dasBewahrte;

    // ---- geometry ----
    // The cut line's points: start, joint points, and the end (the last joint point of an offset
    // section).
    std::vector<tV2> Linienpunkte() const;
    tV2 LetzterPunkt() const;
    void BerechneEcken();
    void BerechneMinMaxTiefe();
    void NeuPlazieren(const tV2& anfang, const tV2& ende, float verschiebung, float tiefe);
    void NeuPlazierenMitUNDO(const tV2& anfang, const tV2& ende, float verschiebung, float tiefe);
    // Sets the kind (and end) that a press at the point would move; the depth line only counts
    // while the section is selected.
    void VerschiebeArtBestimmen(const tV2& p, bool selektiert, float toleranz);
    bool MitGeschossLoeschen(tkvEinGeschoss* geschoss);
    void neueBezeichnung(const tSchnittBezeichnung& b);

    // ---- the element ----
    int32_t TypeInfoID() override { return SchnittTypeInfo; }
    int32_t UndoResID() override { return SchnittUndoResID; }
    bool KannClipboard() override { return false; }
    bool DBLCLKbar() override { return true; }
    bool alsPlanTeilNumerischVerschiebbar(int32_t) override { return false; }
    bool istKonstruktivesElement() override { return false; }
    bool LaesstSichLoeschen() override;
    bool AllgemeinLoeschenIntern(bool& flag) override;
    bool kannSelektiertSein(const tAnsichtsKontext*) override { return true; }
    bool istInnerhalb(const tV2& punkt) override;
    float pickFlaeche() override;
    bool anKlickOrt(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    void EsWurdeUntersuchtan(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    bool HoleEcken(tV2* ecken, const void* ansicht) override;
    bool Sichtbar(const tAnsichtsKontext* kontext) override;
    void VerschiebeHorizontal(const tV2& d) override;
    // Moved, turned or mirrored with the building; a mirrored section swaps its ends, so that it
    // still looks to the left of its direction.
    void TransformiereLinear(const tTransformMitDet& t) override;
    bool inEigenesGeschossEinfuegen(bool neuAufbauen, bool mitUndo) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    bool Exportiere2DEX(tExport2D* ziel) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;

    // ---- drawing ----
    void LinieInDCMalen(HDC dc, const tWeltAbbildung& abbildung, bool markiert, bool blass);

    // ---- memory image ----
    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    // Reads one section image and moves the cursor past it; nil with the reason when the image
    // cannot be read.
    static tovpSchnitt* AusSpeicher(tovpAlleSchnitte* wirAlle, tovpGebaeude* gebaeude, tSpeicherCursor& c,
                                    std::string& fehler);

private:
    void TeileAnlegen(int32_t teile, const float* positionen, const float* versaetze, float laenge);
    void TiefenLinieAnlegen();
    void TeileAusKnickpunkten();
};

// ---- drawing of cut lines -----------------------------------------------------------------------
// A cut line through its joint points with a filled arrow at each end on the side the section
// looks at (seite 1: the left of the direction start -> end).
void SchnittlinieZeichnen(HDC dc, const tWeltAbbildung& abbildung, bool markiert, bool blass, const tV2& anfang,
                          const tV2& ende, int32_t seite, const std::vector<tV2>& knickpunkte,
                          const tLinienstil& stil);
// The three corners of the arrow at a point: base along richtung beside the line on the normal's
// side, tip away from the line (Q1, Q2, tip).
std::array<tV2, 3> Schnittpfeil(const tV2& punkt, const tV2& richtung, const tV2& normale);
void SchnittbereichZeichnen(HDC dc, const tWeltAbbildung& abbildung, bool markiert, bool blass, const tV2& p1,
                            const tV2& p2, const tV2& p3, const tV2& p4, const tLinienstil& stil);
