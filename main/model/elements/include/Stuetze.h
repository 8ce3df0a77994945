// Supports (columns): an ellipse (type 0) or a rectangle (type 1) of width x depth, extruded
// from the storey's floor to a set height or up to the ceiling. Catalogue columns (types 2 and
// higher) need the support catalogue, which this program does not have: their images load as
// round supports.
#pragma once
#include <string>
#include <vector>

#include "Gebautes.h"

constexpr int32_t StuetzeTypeInfo = 13;
constexpr int32_t StuetzeUndoResID = 16963;   // "Stütze"
constexpr int32_t kStuetzendatenGroesse = 101;
constexpr int32_t kStuetzenbildGroesse = 312;
constexpr uint32_t kArtStuetzen = 0x120000;
constexpr uint32_t kIDStuetzenStandards = 0x50000;
constexpr int32_t kStuetzenStandardsGroesse = 208;

// The settings record (101 bytes): the shared 73, then line colour, pattern colour (each three
// Singles 0..1) and the fill pattern (0..5 GDI hatch styles, 6 no fill, 7 solid).
struct tStuetzendaten : tGebautesDaten {
    float Linienfarbe[3] = {0, 0, 0};
    float Musterfarbe[3] = {0, 0, 0};
    int32_t Fuellmuster = 3;
};
void StuetzendatenSchreiben(const tStuetzendaten& d, uint8_t* ziel);   // 101 bytes
// Reads the first n bytes (n <= 101) over the record.
void StuetzendatenLesen(const uint8_t* quelle, int32_t n, tStuetzendaten& d);

class tStuetzenSammlung;

class tovStuetze : public tovGebautes {
public:
    tovStuetze(const tStuetzendaten& daten, const tV2& ort, tkvEinGeschoss* geschoss, const tLiniendaten& linie,
               const tSchraffurdaten& schraffur, tStuetzenSammlung* sammlung);

    tStuetzendaten dieDaten;
    tStuetzendaten dieOriginalDaten;   // the settings before a design variant changed them
    tSchraffurdaten dieSchraffur;

    tGebautesDaten& Daten() override { return dieDaten; }
    int32_t TypeInfoID() override { return StuetzeTypeInfo; }
    int32_t UndoResID() override { return StuetzeUndoResID; }
    float Flaeche() override;
    // Round supports cut their square of equal area out of rooms.
    std::array<tV2, 4> KonturErmitteln() override;
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    void SymbolMalen(HDC dc, const tWeltAbbildung& a, const tV2& ort, float winkel, bool selektiert,
                     bool grau) override;
    // Round supports rise as their 22-point ellipse.
    std::vector<tV2> Grundriss3D() override { return dieDaten.Typ == 0 ? PolygonBesorgen() : tovGebautes::Grundriss3D(); }
    tGebautes2D Hole2D() override;
    void Setze2D(const tGebautes2D& d) override;
    // Round supports offer the point of their ellipse nearest to the query point.
    void PunktaufPunktfang(const tV2& p) override;

    // The outline as a polygon: 22 points of the ellipse or the four corners.
    std::vector<tV2> PolygonBesorgen();

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    // Reads one image; nil with the reason when it cannot be read (the cursor then stands after
    // the block when its size was readable).
    static tovStuetze* AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                                   tStuetzenSammlung* sammlung, std::string& fehler);
};

class tStuetzenSammlung : public tGebautesSammlung {
public:
    tStuetzenSammlung() : tGebautesSammlung(StuetzeUndoResID) {}
    tovStuetze* Stuetze(int32_t i) const { return dynamic_cast<tovStuetze*>(Gebautes(i)); }
    // A support of the current settings at the point and angle, inserted as one undo step.
    tovStuetze* NeueStuetze(tkvEinGeschoss* geschoss, const tV2& p, float winkel);
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};
tStuetzenSammlung& AlleStuetzen();

// ---- program-wide settings ----
constexpr int32_t kEingebauteStuetzentypen = 2;
// The record of the current type, the current type (0 or 1; others are ignored).
tStuetzendaten& AktuelleStuetzenDaten();
int32_t AktuellerStuetzentyp();
void AktuellerStuetzentypSetzen(int32_t typ);
tLiniendaten& AktuelleStuetzenLinie();
tSchraffurdaten& AktuelleStuetzenSchraffur();
// Both built-in records back to their defaults (0.30 round, 0.24 square).
void StuetzenStandardsLaden();
// The project's defaults block (208 bytes: header {16, 0, 2, 96}, then 96 bytes per type).
void StuetzenStandardsInSpeicher(std::vector<uint8_t>& block);
// False with the reason for a damaged block; records of other types are skipped.
bool StuetzenStandardsAusSpeicher(const std::vector<uint8_t>& block, bool uebernehmen, std::string& fehler);
