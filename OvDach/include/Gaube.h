// The dormer records of the roof library. A dormer (GAUBE) is the handle the library gives the
// main program, the dialog library and the interface library; the dialog edits it in place. Its
// stored form is written field by field at the offsets in the comments (gaubsatz.cpp), so this
// struct is never copied into a file: the two pointer fields take 4-byte slots written as 0 and
// the reserved stretches are kept as bytes. Lengths are centimetres, angles degrees.
#pragma once

#include <cstdint>

#include "DlgTextureProps.h"

struct DACH_Struktur;

// Dormer types (typ).
enum : int32_t {
    kGaubeSchlepp = 1, kGaubeStehend = 2, kGaubeDreieck = 3, kGaubeTrapez = 4, kGaubeWalm = 5, kGaubeRund = 6,
    kGaubeFledermaus = 7, kGaubeTerrasse = 8
};

struct GAUBE {  // a new record is all zero
    int32_t typ = 0;                        // 0x000
    uint8_t frei004[12] = {};               // 0x004
    char name[128] = {};                    // 0x010 NUL-terminated
    double abstand = 0;                     // 0x090
    double neigung = 0;                     // 0x098
    double hoehe = 0;                       // 0x0A0
    double traufhoehe = 0;                  // 0x0A8
    double ueberstand = 0;                  // 0x0B0
    double dachHoehe = 0;                   // 0x0B8
    double wanddicke = 0;                   // 0x0C0
    double ueberstandUnten = 0;             // 0x0C8
    double tiefe = 0;                       // 0x0D0
    double terrassenVersatz = 0;            // 0x0D8
    double aussenwanddicke = 0;             // 0x0E0
    double frontUnterkante = 0;             // 0x0E8
    uint8_t frei0F0[56] = {};               // 0x0F0
    double breite = 0;                      // 0x128
    double breiteOben = 0;                  // 0x130
    double ueberstandLinks = 0;             // 0x138
    double ueberstandRechts = 0;            // 0x140
    double neigungLinks = 0;                // 0x148
    double neigungRechts = 0;               // 0x150
    double traufhoeheLinks = 0;             // 0x158
    double traufhoeheRechts = 0;            // 0x160
    double wanddickeKopie = 0;              // 0x168
    double stich = 0;                       // 0x170
    double fluegelbreite = 0;               // 0x178
    double verjuengungLinks = 0;            // 0x180
    double verjuengungRechts = 0;           // 0x188
    double traufUeberstandLinks = 0;        // 0x190
    double traufUeberstandRechts = 0;       // 0x198
    uint8_t frei1A0[64] = {};               // 0x1A0
    int32_t fensterForm = 0;                // 0x1E0
    int32_t anzahlFenster = 0;              // 0x1E4
    int32_t mitFenstern = 0;                // 0x1E8
    uint8_t frei1EC[20] = {};               // 0x1EC
    double fensterBreite = 0;               // 0x200
    double fensterHoehe = 0;                // 0x208
    double bruestungshoehe = 0;             // 0x210
    double bruestungVersatz = 0;            // 0x218
    double wandObenVorne = 0;               // 0x220
    double wandObenHinten = 0;              // 0x228
    uint8_t frei230[80] = {};               // 0x230
    int32_t eindeckungTransparent = 0;      // 0x280
    uint8_t frei284[20] = {};               // 0x284
    double eindeckungsdicke = 0;            // 0x298
    double konstruktionsdicke = 0;          // 0x2A0
    uint8_t frei2A8[40] = {};               // 0x2A8
    DACH_Struktur* dach = nullptr;          // 0x2D0 (slot, 0 in records)
    uint8_t frei2D4[4] = {};                // 0x2D4
    double position[2] = {0, 0};            // 0x2D8
    int32_t reserveIndex = 0;               // 0x2E8
    int32_t dachflaeche = 0;                // 0x2EC
    int32_t gespiegelt = 0;                 // 0x2F0
    uint8_t frei2F4[20] = {};               // 0x2F4
    double dachneigung = 0;                 // 0x308
    double ausrichtung = 0;                 // 0x310
    double geschossNiveau = 0;              // 0x318
    double geschossHoehe = 0;               // 0x320
    uint8_t frei328[16] = {};               // 0x328
    int32_t aufgesetzt = 0;                 // 0x338
    int32_t fluegelAufgesetzt = 0;          // 0x33C
    int32_t oeffnungBisDecke = 0;           // 0x340
    int32_t detailsVomDach = 0;             // 0x344
    int32_t status = 0;                     // 0x348
    int32_t ohneWandanpassung = 0;          // 0x34C
    int32_t listenIndex = 0;                // 0x350
    int32_t nurUmriss = 0;                  // 0x354
    int32_t flaecheImDach = 0;              // 0x358
    int32_t mitAussenblende = 0;            // 0x35C
    int32_t aussenwandArt = 0;              // 0x360
    int32_t mitTraufunterbrechung = 0;      // 0x364
    int32_t anzahlTexProps = 0;             // 0x368
    tDlgTextureProps* texProps = nullptr;   // 0x36C (slot, 0 in records) owned by the dormer
    int32_t waendeModus = 0;                // 0x370
    uint8_t frei374[44] = {};               // 0x374
};
constexpr int32_t kGaubeBytes = 928;

// One face of a dormer in the dormer's own frame (x along the front, y up the roof, z up).
struct GAUBE_Punkt {
    double x = 0, y = 0, z = 0;
};
struct GAUBE_Flaeche {
    int32_t flaechenArt = 0;
    int32_t anzahl = 0;
    int32_t index = -1;          // roof face made from this face (skipped by the in-roof test)
    int32_t frei0 = 0;
    int32_t sichtbar = 1;
    int32_t frei1 = 0;
    double neigung = 0;
    GAUBE_Punkt* punkte = nullptr;      // at the construction level
    GAUBE_Punkt* punkteOben = nullptr;  // on top of the covering
};

// The faces of one computation with the frame's transforms and reference planes.
struct GAUBE_Flaechen {
    int32_t anzahl = 0;
    GAUBE_Flaeche* flaechen = nullptr;
    double nachGrundriss[12] = {};     // dormer frame -> plan (row vectors, translation last)
    double nachGaube[12] = {};         // plan -> dormer frame
    double dachPunkt[3] = {};
    double dachNormale[3] = {};
    double gaubendachPunkt[3] = {};
    double gaubendachNormale[3] = {};
    double linksPunkt[3] = {};
    double linksNormale[3] = {};
    double rechtsPunkt[3] = {};
    double rechtsNormale[3] = {};
    double arbeit[6] = {};             // the shapes' working area
    DACH_Struktur* gaubenDach = nullptr;
};

// The creation record the main program fills (metres).
struct GAUBE_Erzeugung {
    int32_t typIndex = 0;     // 0..7, or -1: copy the template passed in the result slot
    int32_t flaeche = -1;
    int32_t punktAnzahl = 0;  // 1..3
    float punkte[6] = {};     // x, y of up to three clicks
    uint8_t frei36[76] = {};
    float geschossNiveau = 0;
    float geschossHoehe = 0;
    DACH_Struktur* dach = nullptr;
};

// The interface library's exchange record: metres and radians, 148 bytes.
#pragma pack(push, 4)
struct GAUBE_Daten {
    double abstand, neigung, hoehe, traufhoehe, ueberstand, wanddicke, breite, breiteOben;
    double ueberstandLinks, ueberstandRechts, neigungLinks, neigungRechts, traufhoeheSeite, wanddickeKopie;
    double stich, fluegelbreite;
    int32_t aufgesetzt, fluegelAufgesetzt, oeffnungBisDecke, detailsVomDach, mitAussenblende;
};
#pragma pack(pop)
static_assert(sizeof(GAUBE_Daten) == 148, "GAUBE_Daten is exchanged as 148 bytes");

// The three walls under a dormer, in metres above the storey level.
struct GAUBE_Waende {
    int32_t frontAnzahl = 0;
    float* front1 = nullptr;
    float* front2 = nullptr;
    int32_t seite1Anzahl = 0;
    float* seite1a = nullptr;
    float* seite1b = nullptr;
    int32_t seite2Anzahl = 0;
    float* seite2a = nullptr;
    float* seite2b = nullptr;
    float dachHoehe = 0, bruestungshoehe = 0, fensterBreite = 0, fensterHoehe = 0;
    float wandObenVorne = 0, wandObenHinten = 0;
    int32_t anzahlFenster = 0;
    float ursprung[2] = {};
    float richtung[2] = {};
};
