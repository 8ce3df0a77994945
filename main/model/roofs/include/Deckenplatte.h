// Ceiling slabs: a polygonal slab drawn in one storey. It has no thickness of its own: its
// underside and top follow the storey's ceiling underside and top. It carries three surfaces
// (underside, top, edge) and its 2D line data. The slabs of the project live in one collection,
// each knowing its storey; insertion and deletion are undo steps, and each building stores its
// slabs in one block of the project file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Elementsammlungen.h"
#include "Koerper3D.h"
#include "Liniendaten.h"
#include "Polygonelement.h"

constexpr int32_t DeckenplatteTypeInfo = 17;
constexpr int32_t DeckenplatteUndoResID = 16968;   // "Deckenplatte"
constexpr int32_t kDeckenplattenKopf = 384;
constexpr int32_t kDeckenflaecheGroesse = 52;       // texture properties, light flag, density
constexpr uint32_t kArtDecken = 0x150000;

// The three surfaces: 0 underside, 1 top, 2 edge.
struct tDeckenProps {
    uint8_t Flaeche[3][kDeckenflaecheGroesse] = {};
};

// The standards of new slabs.
tDeckenProps& DeckenplattenStandardProps();
tLiniendaten& DeckenplattenStandardLinie();
uint8_t& DeckenplattenStandardFussboden();
// Default surfaces: texture properties preset, light on, density 0.015.
tDeckenProps DeckenPropsVorgabe();

class tAlleDeckenplatten;

class tkvDeckenplatte : public tkvINEGSmitPolygon {
public:
    tkvDeckenplatte(const tDeckenProps& props, tSimples2DPolygon* polygon, tkvEinGeschoss* geschoss,
                    const tLiniendaten& linie, tAlleDeckenplatten* sammlung);

    tDeckenProps dieDeckenProps;
    tDeckenProps dieGrundProps;   // the surfaces as last set while no design variant was current
    tLiniendaten dieLiniendaten;
    uint8_t dieFussbodendarstellung = 0;
    int32_t dieLightMapIDs[2] = {};
    tAlleDeckenplatten* meineSammlung = nullptr;

    // Underside and top: the storey's ceiling underside and top, lowered by the floor build-up
    // in a floor-slab storey.
    float UKD();
    float OKD();
    // The surface a 3D point lies on: top, underside (each within 0.0001) or else the edge.
    int32_t FlaecheBeiHoehe(float z);
    void NeueDeckenProps(const tDeckenProps& props);
    // The body in 3D: the outline from the underside to the top.
    kviobjtyp* Instanz3D();

    int32_t TypeInfoID() override { return DeckenplatteTypeInfo; }
    int32_t UndoResID() override { return DeckenplatteUndoResID; }
    bool GetMinMax(tV3& minimum, tV3& maximum) override;
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    bool inEigenesGeschossEinfuegen(bool neuAufbauen, bool mitUndo) override;
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    bool alsPlanTeilNumerischRotierbar(int32_t) override { return true; }
    bool KannPositionseingabe() override { return true; }
    bool WirdAlsMauerHochgezogen() override { return true; }
    bool polyPunkteEditierbar() override { return true; }
    bool polyPunkteLoeschbar() override { return dasPolygon && dasPolygon->Anzahl > 3; }
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    // Pasted at a point: a copy of the outline centred on it, inserted with undo.
    bool EinfuegenNachCtrlV(const tV2& punkt) override;

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    // Reads one image; nil with the reason when it cannot be read.
    static tkvDeckenplatte* AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                                        tAlleDeckenplatten* sammlung, std::string& fehler);

private:
    tPlattenkoerper derKoerper;
};

class tAlleDeckenplatten : public tGlobaleSammlung {
public:
    tAlleDeckenplatten() : tGlobaleSammlung(true, 10, 10, DeckenplatteUndoResID) {}
    ~tAlleDeckenplatten() override { FreeAll(); }
    tkvDeckenplatte* Platte(int32_t i) const;
    std::vector<tkvDeckenplatte*> ImGeschoss(tkvEinGeschoss* geschoss) const;
    // A slab with the standards on the outline (taken over) in the storey, inserted as one undo
    // step; nil (the outline freed) when it cannot be made.
    tkvDeckenplatte* NeuePlatte(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss);
    // The building's block: {12, version 0, count}, then the slabs storey by storey.
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};
tAlleDeckenplatten& AlleDeckenplatten();

// Slabs drawn, picked and stored with their buildings. The program calls it once at start.
void DeckenplattenAnmelden();
