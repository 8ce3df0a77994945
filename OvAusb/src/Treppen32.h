// The stair record: exactly 1152 bytes, stored byte for byte inside a project's stair block, so
// every offset and width below is part of the file format. The head is shared by all stair
// types, the body from offset 192 is one block per type (a union) and two railing side blocks
// follow. Pointer slots of the stored layout are 4 bytes wide and hold 0 in memory images made
// here; the stair interface keeps its own pointers beside the record.
#pragma once

#include <cstddef>
#include <cstdint>

// One railing side (280 bytes at 592 and 872).
struct Gelaenderdaten {
    int32_t gelaenderArt;  // 0 none, 2 railing, 19 variable railing
    int32_t handlaufForm;  // 2 round, otherwise rectangular
    double hoehe;
    double handlaufDicke;
    double handlaufBreite;
    double fusslaufAbstand;
    double fusslaufDicke;
    float handlaufDurchmesser;
    int32_t gelaenderTyp;
    int32_t stabForm;  // 1 rectangular, 2 round, 5 object file
    int32_t reserviert60;
    double stabDicke;
    double stabBreite;
    double reserviert80[3];
    double stabAbstand;
    double stabDurchmesser;
    char stabObjekt[16];
    int32_t endpfostenForm;  // 4: no end post
    int32_t reserviert140;
    double endpfostenDicke;
    double endpfostenBreite;
    double endpfostenLaenge;
    double reserviert168[2];
    double endpfostenZugabe;
    double reserviert192[2];
    int32_t pfostenForm;  // 4: no start post; 6: no posts at all (railing classes)
    int32_t reserviert212;
    double pfostenDicke;
    double pfostenBreite;
    double pfostenLaenge;
    double reserviert240[2];
    double pfostenZugabe;
    float pfostenDurchmesser;
    char pfostenObjekt[12];
};
static_assert(sizeof(Gelaenderdaten) == 280);
static_assert(offsetof(Gelaenderdaten, stabAbstand) == 104);
static_assert(offsetof(Gelaenderdaten, stabObjekt) == 120);
static_assert(offsetof(Gelaenderdaten, endpfostenForm) == 136);
static_assert(offsetof(Gelaenderdaten, endpfostenZugabe) == 184);
static_assert(offsetof(Gelaenderdaten, pfostenForm) == 208);
static_assert(offsetof(Gelaenderdaten, pfostenZugabe) == 256);
static_assert(offsetof(Gelaenderdaten, pfostenObjekt) == 268);

// typ 1
struct TreppeGerade {
    double hoehe, lauflaenge, stufenDicke, hoeheAbzug, hoeheZugabe, wangenDicke, wangenEinstand,
        anzSteigungen, auftritt, ueberstand, steigung, versatz, wangenHoehe, wangenAnfang,
        wangenEnde, wangenZugabe, wangenUeberstand, austrittTiefe, gesamtLaenge, laufbreite,
        winkelAntritt, winkelAustritt;
};

// typ 2
struct TreppeLPodest {
    double hoehe, lauflaenge1, lauflaenge2, podestDicke, zugabeAntritt, hoeheAbzug, hoeheZugabe,
        podestRand, laufbreite, anzSteigungen1, anzSteigungen2, auftritt, randAbzug, zugabe1,
        zugabe2, steigung, wangenDicke, wangenEinstand, wangenHoehe, wangenUeberstand,
        wangenZugabe, wangenAnfang, wangenEnde, reserviert376;
};

// typ 3
struct TreppeUPodest {
    double hoehe, lauflaenge1, lauflaenge2, podestDicke, zugabeAntritt, hoeheAbzug, hoeheZugabe,
        podestRand, laufbreite, anzSteigungen1, anzSteigungen2, auftritt, randAbzug, zugabe1,
        zugabe2, auge, gesamtBreite, steigung, wangenDicke, wangenEinstand, wangenHoehe,
        wangenUeberstand, wangenZugabe, wangenAnfang, wangenEnde, reserviert392;
};

// typ 4
struct TreppeLWendel {
    double lauflinienLaenge, hoehe, schenkel1, schenkel2, belagDicke, hoeheAbzug, hoeheZugabe,
        reserviert248, laufbreite, laufbreiteAussen, anzSteigungen, auftritt, unterschneidung,
        lauflinienAbstand, innenlinienTeiler, mindestAuftritt, reserviert320, steigung,
        wangenDicke, wangenEinstand, reserviert352[6];
};

// typ 5
struct TreppeUWendel {
    double lauflinienLaenge, hoehe, laengeAntritt, breite, laengeAustritt, hoeheAbzug, belagDicke,
        hoeheZugabe, laufbreite, laufbreiteAussen, auftritt, anzSteigungen, steigung,
        unterschneidung, drehpunktVersatz, wert312, mindestAuftritt, augeBreite, wangenDicke,
        wangenEinstand, wert352[7];
};

// typ 6
struct TreppeSpindel {
    double lauflinienLaenge, hoehe, drehwinkel, startWinkel, wert224, lauflinienRadius,
        belagDicke, hoeheAbzug, hoeheZugabe, wert264, laufbreite, anzSteigungen, auftritt,
        ueberstand, steigung, wangenDicke, wert320, wert328[3], wert352, wert360[2],
        radiusAussen, wert384, laufbreiteAussen, spindelDurchmesser, huelsenDicke, wert416;
};

// typ 7
struct TreppeBogen {
    double lauflinienLaenge, hoehe, stufenDicke, hoeheAbzug, hoeheZugabe, laufbreite,
        wangenEinstand, laufbreiteAussen, anzSteigungen, auftritt, ueberstand, radiusAussen,
        drehwinkel, wangenDicke, wangenHoehe, steigung, startwinkel, endwinkel, wert336[8],
        lauflinienRadius;
};

// typ 8
struct TreppeRampe {
    double querNeigung, wert200, wangenDicke, belagDicke, laenge, laufbreite, wert240,
        randBreite1, randHoehe1, randAbstand1, wert272, randBreite2, randHoehe2, randAbstand2,
        hoehe, randParallel1, randParallel2;
};

// typ 9 (f32 values)
struct TreppePoly {
    int32_t anzPunkte;
    float punktX[30];
    float punktY[30];
    float winkelAntritt, winkelAustritt;
    int32_t anzSteigungen;
    float auftritt, steigung, wangenDicke;
    int32_t modus;
    float hoehe, lauflinienLaenge;
    int32_t cursorGefuellt;
    float belagDicke;
};

// typ 10 (f32 values)
struct TreppeKenngott {
    float hoehe, modellLaenge, steigung, auftritt;
    int32_t anzSteigungen, reserviert212, pfostenAmAustritt;
    char modellName[16], staebeName[16], pfostenName[16], bolzenName[16];
    int32_t laufrichtung;
    float planX[2], planY[2];
    int32_t bezugsEcke, reserviert308;
    float planC[2];
    int32_t reserviert320, symbolTyp, exklusiv;
};

// typ 11 (f32 values); the same block as the polygonal stair's from winkelAntritt on, 160 bytes
// lower.
struct TreppeExtra {
    int32_t anzPunkte;  // the drawn outline, up to 10 points
    float punktX[10];
    float punktY[10];
    float winkelAntritt, winkelAustritt;
    int32_t anzSteigungen;
    float auftritt, steigung, wangenDicke;
    int32_t modus;
    float hoehe, lauflaenge;
};

struct Treppen32Daten {
    double rahmenLaenge;  // the area the stair was last fitted into
    double rahmenBreite;
    double bereichBreite;  // extent of the drawn area
    double bereichLaenge;
    double laufbreiteLicht;
    double laufbreite;
    double niveauAntritt;
    double niveauAustritt;
    double geschossHoehe;
    float version;
    float maxAuslenkung1, maxAuslenkung2, wangeHoehe;
    int32_t mitAuslenkung;
    float gelaenderAufschlag, wangeBreite;
    int32_t reserviert100;
    int32_t laufbreiteVorgegeben;
    uint8_t reserviert108[28];
    double stufenlaengensumme;
    int32_t texPropAnzahl;
    uint32_t texPropSlot;  // pointer slot of the stored layout
    uint32_t varGelSlot1, varGelSlot2;
    uint8_t reserviert160[16];
    uint32_t flags;  // bit 0 optimise the rise on build, bit 1 derived winder leg, 0x80 storey above
    int32_t typ;     // 1 to 11
    int32_t bauart;  // 2 timber, 3 or 4 solid
    int32_t reserviert188;
    union {
        TreppeGerade gerade;
        TreppeLPodest lPodest;
        TreppeUPodest uPodest;
        TreppeLWendel lWendel;
        TreppeUWendel uWendel;
        TreppeSpindel spindel;
        TreppeBogen bogen;
        TreppeRampe rampe;
        TreppePoly poly;
        TreppeKenngott kenngott;
        TreppeExtra extra;
        uint8_t koerper[400];
    };
    Gelaenderdaten seite1;
    Gelaenderdaten seite2;
};
static_assert(sizeof(Treppen32Daten) == 1152);
static_assert(offsetof(Treppen32Daten, geschossHoehe) == 64);
static_assert(offsetof(Treppen32Daten, version) == 72);
static_assert(offsetof(Treppen32Daten, stufenlaengensumme) == 136);
static_assert(offsetof(Treppen32Daten, texPropAnzahl) == 144);
static_assert(offsetof(Treppen32Daten, flags) == 176);
static_assert(offsetof(Treppen32Daten, typ) == 180);
static_assert(offsetof(Treppen32Daten, bauart) == 184);
static_assert(offsetof(Treppen32Daten, gerade) == 192);
static_assert(offsetof(Treppen32Daten, seite1) == 592);
static_assert(offsetof(Treppen32Daten, seite2) == 872);
static_assert(offsetof(Treppen32Daten, gerade.stufenDicke) == 208);
static_assert(offsetof(Treppen32Daten, gerade.ueberstand) == 264);
static_assert(offsetof(Treppen32Daten, gerade.anzSteigungen) == 248);
static_assert(offsetof(Treppen32Daten, gerade.auftritt) == 256);
static_assert(offsetof(Treppen32Daten, gerade.steigung) == 272);
static_assert(offsetof(Treppen32Daten, gerade.winkelAntritt) == 352);
static_assert(offsetof(Treppen32Daten, gerade.winkelAustritt) == 360);
static_assert(offsetof(Treppen32Daten, bogen.steigung) == 312);
static_assert(offsetof(Treppen32Daten, bogen.lauflinienRadius) == 400);
static_assert(offsetof(Treppen32Daten, extra.anzSteigungen) == 284);
static_assert(offsetof(Treppen32Daten, extra.winkelAntritt) == 276);
static_assert(offsetof(Treppen32Daten, extra.lauflaenge) == 308);
static_assert(offsetof(Treppen32Daten, lPodest.wangenEnde) == 368);
static_assert(offsetof(Treppen32Daten, lWendel.wangenEinstand) == 344);
static_assert(offsetof(Treppen32Daten, uPodest.laufbreite) == 256);
static_assert(offsetof(Treppen32Daten, uPodest.auge) == 312);
static_assert(offsetof(Treppen32Daten, uPodest.steigung) == 328);
static_assert(offsetof(Treppen32Daten, uPodest.wangenEnde) == 384);
static_assert(offsetof(Treppen32Daten, uWendel.belagDicke) == 240);
static_assert(offsetof(Treppen32Daten, uWendel.anzSteigungen) == 280);
static_assert(offsetof(Treppen32Daten, uWendel.unterschneidung) == 296);
static_assert(offsetof(Treppen32Daten, uWendel.wangenEinstand) == 344);
static_assert(offsetof(Treppen32Daten, bogen.drehwinkel) == 288);
static_assert(offsetof(Treppen32Daten, spindel.radiusAussen) == 376);
static_assert(offsetof(Treppen32Daten, spindel.wert416) == 416);
static_assert(offsetof(Treppen32Daten, bogen.radiusAussen) == 280);
static_assert(offsetof(Treppen32Daten, rampe.randParallel2) == 320);
static_assert(offsetof(Treppen32Daten, poly.belagDicke) == 476);
static_assert(offsetof(Treppen32Daten, kenngott.exklusiv) == 328);
