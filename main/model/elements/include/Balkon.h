// Balconies: a closed outline in one storey carrying a slab, a parapet band along chosen edges
// and a railing. The band gives two contours (its far and its near line); the area comes from
// the near one. Balconies are drawn in plan, raised into 3D, edited and deleted with undo, and
// stored in their building's balcony block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Elementsammlungen.h"
#include "Gebautes.h"
#include "Koerper3D.h"
#include "Liniendaten.h"
#include "Polygonelement.h"

constexpr int32_t BalkonTypeInfo = 44;
constexpr int32_t BalkonUndoResID = 19480;   // "Balkon"
constexpr int32_t kBalkonKopf = 1035;
constexpr int32_t kBalkonKopfMindestens = 423;
constexpr uint32_t kArtBalkone = 0x810000;
constexpr int32_t kBalkonTexturGroesse = 52;   // texture properties, facet flag, facet length

// The balcony settings. Textures by their numbers 1 to 5: 1, 2, 3 the parapet's outer face,
// inner face and top, 4 the slab top, 5 the slab underside.
struct BalkonDaten {
    float Niveau = 0;            // slab top above the storey's finished floor
    uint8_t Lage = 2;            // parapet position: 0 right of each edge, 1 centred, 2 left
    uint8_t AutoKanten = 1;
    float BruestungDicke = 0.24f;
    float Gesamthoehe = 1.5f;
    uint8_t Textur[5][kBalkonTexturGroesse] = {};
    uint8_t MitGelaender = 0;
    int32_t GelaenderWahl = 0;   // 0 the variable railing, n > 0 catalogue railing n - 1
    float WandLinienfarbe[3] = {0, 0, 0};
    float WandMusterfarbe[3] = {0, 0, 0};
    int32_t WandFuellmuster = 5;
    int32_t WandLinientyp = 1;
    float BodenDicke = 0.15f;
    float BodenLinienfarbe[3] = {0, 0, 0};
    int32_t BodenFuellmuster = 5;
    float FFaktor = 1.0f;
    float Flaeche = 0;
    std::string FlaechenFormel;
    float GelaenderAbstand = 0;
    uint8_t Kanten[32];          // bit i: edge i carries the parapet
    float Winkel = 0;
    float TextWinkel = 0;

    BalkonDaten();
    bool KanteAn(int32_t i) const { return i >= 0 && i < 256 && (Kanten[i >> 3] >> (i & 7)) & 1; }
    void SetzeKante(int32_t i, bool an);
};

// Room-book and fill data of a balcony.
struct BalkonFlaechendaten {
    int32_t NutzungNr = 0;
    std::string Nutzung1, Nutzung2;
    uint8_t DINBereich = 3;
    std::string Putz;
    float PutzDicke = 0.015f;
    uint8_t NichtInsRaumbuch = 0;
    float Fuellfarbe[3] = {1, 1, 1};
    int32_t Darstellung = 0;
    uint8_t Flaechenart = 1;
    bool MitPutz2 = false;
    std::string Putz2;
    float Putz2Dicke = 0.015f;
    int32_t Transparenz = 255;
    tSchraffurdaten Schraffur;
};

// The weighting of the area by its kind: 100 %, 50 %, none, 25 %.
float BalkonFlaechenfaktor(uint8_t flaechenart);

// The program standards of new balconies.
BalkonDaten& BalkonStandardDaten();
tLiniendaten& BalkonStandardLinie();

// A label's stored part: its font record (LOGFONT, colour and one value), its anchor, and the
// line-height value the name label keeps.
struct tBalkonLabel {
    uint8_t Schrift[68] = {};
    tV2 Anker;
    int32_t Zeilenhoehe = 0;
};

class tBalkonInterface : public tkvINEGSmitPolygon {
public:
    using tkvINEGSmitPolygon::tkvINEGSmitPolygon;

    // New virtual operations, in their slot order.
    virtual void HoleProps(BalkonDaten& d) = 0;
    virtual bool SetzeProps(const BalkonDaten& d) = 0;
    virtual void HoleLiniendaten(tLiniendaten& l) = 0;
    virtual void SetzeLiniendaten(const tLiniendaten& l) = 0;
    virtual float HoleFlaeche() = 0;
    virtual float IIBVFlaeche() = 0;
    virtual void BeschriftungUpdate() = 0;
    virtual float Umfang() = 0;
    virtual float Wandflaeche() = 0;

    // A new balcony on the outline (taken over) with the standard railing; nil on failure.
    static tBalkonInterface* AusPolygon(const BalkonDaten& d, tSimples2DPolygon* umriss, tkvEinGeschoss* geschoss,
                                        const tLiniendaten& linie);
    // From an image; the storey given or the one of the stored id in the building. EX moves the
    // cursor past the image.
    static tBalkonInterface* AusSpeicher(tSpeicherCursor c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                         std::string& fehler);
    static tBalkonInterface* AusSpeicherEX(tSpeicherCursor& c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                           std::string& fehler);
};

class tBalkonImpl : public tBalkonInterface {
public:
    // Takes the outline and the railing handle over; throws tStillerAbbruch for a nil outline.
    tBalkonImpl(const BalkonDaten& d, tSimples2DPolygon* umriss, tkvEinGeschoss* geschoss, bool geladen,
                void* gelaender, const tLiniendaten& linie);
    ~tBalkonImpl() override;

    BalkonDaten dieDaten;
    BalkonDaten dieGrundDaten;   // before the project's first design variant: its textures
    BalkonFlaechendaten dieFlaechendaten;
    std::string derName;
    std::string derZweiteText;
    bool hatZweitenText = false;
    std::string dieWohneinheit;   // the housing unit's name
    int32_t AZFlags = 9;
    tBalkonLabel dasDatenlabel, dasNamenlabel;
    void* dasGelaender = nullptr;   // the railing handle of the element library; owned
    std::string dieGelaenderTexturen[6];
    tLiniendaten dieLinie;
    std::string derRaumtyp;
    bool eigenePraefixe = false;
    std::string diePraefixe[15];

    virtual bool NichtInsRaumbuch();
    virtual void RotierenUmRefPunkt(const tV2& punkt, float winkel);

    void HoleProps(BalkonDaten& d) override { d = dieDaten; }
    bool SetzeProps(const BalkonDaten& d) override;
    void HoleLiniendaten(tLiniendaten& l) override { l = dieLinie; }
    void SetzeLiniendaten(const tLiniendaten& l) override { dieLinie = l; }
    float HoleFlaeche() override { return dieDaten.Flaeche; }
    float IIBVFlaeche() override { return dieDaten.Flaeche * dieDaten.FFaktor; }
    void BeschriftungUpdate() override;
    float Umfang() override;
    float Wandflaeche() override;

    // The four corners of the parapet band on edge i (0 and 1 at the far line, 2 and 3 at the
    // near line); false for an edge without parapet. Whether the neighbouring edges carry one.
    bool HoleWandEcken(int32_t i, tV2 ecken[4], bool& vorher, bool& nachher);
    // Contour 0 (the band's far line) or 1 (its near line), built once per change.
    const std::vector<tV2>* Kontur(int32_t art);
    void PolygoneLoeschen();
    // The cross-sections of the storey's supports and chimneys that stand inside the near contour
    // (round supports as circles), and the areas less plaster along the perimeter and them.
    float Stuetzenflaeche();
    float NettoFlaeche();
    float GewichteteNettoFlaeche();
    bool WandAnzuzeigen(int32_t i) const { return dieDaten.KanteAn(modNr(i)); }
    int32_t modNr(int32_t i) const;
    tV2 PunktNr(int32_t i) const;
    // The settings dialog's OK: settings and line data as one undo step of kind 3.
    bool Bearbeiten(const BalkonDaten& d, const tLiniendaten& linie);
    kviobjtyp* Instanz3D();

    int32_t TypeInfoID() override { return BalkonTypeInfo; }
    int32_t UndoResID() override { return BalkonUndoResID; }
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    bool inEigenesGeschossEinfuegen(bool neuAufbauen, bool mitUndo) override;
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    bool KannAlsQuelleDienen() override { return true; }
    bool alsPlanTeilNumerischRotierbar(int32_t) override { return true; }
    bool KannPositionseingabe() override { return true; }
    bool polyPunkteEditierbar() override { return true; }
    bool polyPunkteLoeschbar() override { return dasPolygon && dasPolygon->Anzahl > 3; }
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    void UmrissGeaendert() override;
    void neuesPolygon(tSimples2DPolygon* p) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    bool EinfuegenNachCtrlV(const tV2& punkt) override;

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;

private:
    std::vector<tV2> dieKonturen[2];
    bool KonturGueltig[2] = {false, false};
    tPlattenkoerper derKoerper;
    int32_t Anzahl() const;
    std::vector<uint8_t> GelaenderBlock() const;
};

class tBalkonSammlung : public tGlobaleSammlung {
public:
    tBalkonSammlung() : tGlobaleSammlung(true, 20, 10, BalkonUndoResID) {}
    ~tBalkonSammlung() override { FreeAll(); }
    tBalkonImpl* BalkonNr(int32_t i) const;
    std::vector<tBalkonImpl*> ImGeschoss(tkvEinGeschoss* geschoss) const;
    // A balcony of the standards on the outline (taken over), inserted as one undo step; nil
    // (the outline freed) when it cannot be made.
    tBalkonImpl* NeuerBalkon(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss);
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};
tBalkonSammlung& AlleBalkone();

// Balconies drawn, picked, snapped to, raised and stored with their buildings; once at start.
void BalkoneAnmelden();
