// Chimneys: a rectangle of width x depth extruded from the storey's floor, shown in the plan with
// the flue symbols of its type (0 one flue, 1 one flue and a ventilation shaft, 2 two flues and a
// shaft, 3 a large and a small flue and a shaft). Types from 4 on belong to chimney definition
// files of the dialog library, which this program does not have: such a type is taken as 0 when
// the chimney is made, and the file's name, preview and 2D view read with it are kept.
#pragma once
#include <string>
#include <vector>

#include "Gebautes.h"

constexpr int32_t SchornsteinTypeInfo = 14;
constexpr int32_t SchornsteinUndoResID = 16964;   // "Schornstein"
constexpr int32_t kSchornsteinbildGroesse = 245;
constexpr int32_t kSchornsteinbildAlt = 203;
constexpr int32_t kEingebauteKamintypen = 4;
constexpr uint32_t kArtSchornsteine = 0x130000;
constexpr uint32_t kIDKaminStandards = 0x40000;
constexpr int32_t kKaminStandardsGroesse = 288;

using tSchornsteindaten = tGebautesDaten;

class tSchornsteinSammlung;

// A flue: a circle of radius r drawn with a thick pen, then one of r * 20/14 around it.
struct tKaminZug {
    tV2 Mitte;   // local frame
    float Radius = 0;
};
// A ventilation shaft: a rectangle of half-extents round a centre (local frame).
struct tKaminSchacht {
    tV2 Mitte;
    float HalbX = 0, HalbY = 0;
};
struct tKaminSymbole {
    std::vector<tKaminZug> Zuege;
    std::vector<tKaminSchacht> Schaechte;
};
// The flue symbols of a built-in type for width b and depth d (none for other types).
tKaminSymbole KaminSymbole(int32_t typ, float b, float d);

class tovSchornstein : public tovGebautes {
public:
    tovSchornstein(const tSchornsteindaten& daten, const tV2& ort, tkvEinGeschoss* geschoss,
                   const tLiniendaten& linie, tSchornsteinSammlung* sammlung);

    tSchornsteindaten dieDaten;
    tSchornsteindaten dieOriginalDaten;
    // What a chimney-file chimney brought along from its image, kept as read.
    uint8_t Kamindatei = 0;
    uint8_t DateiFehlt = 0;
    std::string derName, derDateiname;
    std::vector<uint8_t> dieVorschau, die2DAnsicht;
    float DateiBreite = 1, DateiDicke = 1;

    tGebautesDaten& Daten() override { return dieDaten; }
    int32_t TypeInfoID() override { return SchornsteinTypeInfo; }
    int32_t UndoResID() override { return SchornsteinUndoResID; }
    float Flaeche() override { return dieDaten.Breite * dieDaten.Dicke; }
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    void SymbolMalen(HDC dc, const tWeltAbbildung& a, const tV2& ort, float winkel, bool selektiert,
                     bool grau) override;

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    static tovSchornstein* AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                                       tSchornsteinSammlung* sammlung, std::string& fehler);
};

class tSchornsteinSammlung : public tGebautesSammlung {
public:
    tSchornsteinSammlung() : tGebautesSammlung(SchornsteinUndoResID) {}
    tovSchornstein* Schornstein(int32_t i) const { return dynamic_cast<tovSchornstein*>(Gebautes(i)); }
    tovSchornstein* NeuerSchornstein(tkvEinGeschoss* geschoss, const tV2& p, float winkel);
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};
tSchornsteinSammlung& AlleSchornsteine();

// ---- program-wide settings ----
tSchornsteindaten& AktuelleKaminDaten();
int32_t AktuellerKamintyp();
void AktuellerKamintypSetzen(int32_t typ);   // 0 .. 3 accepted
tLiniendaten& AktuelleKaminLinie();
// The built-in records: type, up to the ceiling, default surface, default sizes
// (0.36 x 0.36, 0.50 x 0.36, 0.76 x 0.36, 0.88 x 0.40).
void KaminStandardsLaden();
void KaminStandardsInSpeicher(std::vector<uint8_t>& block);   // 288 bytes
bool KaminStandardsAusSpeicher(const std::vector<uint8_t>& block, bool uebernehmen, std::string& fehler);

// Supports and chimneys drawn, picked and stored with their buildings. The program calls it
// once at start.
void GebautesAnmelden();
