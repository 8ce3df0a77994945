// The room book's net floor area (NGF) and net volume (NRI) of a room with the formulas that
// produce them: the room's outline less its holes, less the plaster along its real walls
// (perimeter pieces times the plaster thickness), the volume as area times clear height.
#pragma once
#include <cstdint>
#include <vector>

#include "Vektoren.h"

class tkvRaum;
class tkvKontur;
class tFormel;
class TCollection;

class tRBVolumenClipper {
public:
    // kind: the volume determiner's clipper kind 0 .. 8; kinds 1, 3 and 5 have no perimeter and
    // kind 1 caps the clear height at hoehenkappe. roofs: the roofs that may cut the room.
    tRBVolumenClipper(tkvRaum* raum, int32_t extraKonturen, const TCollection* daecher, float hoehenkappe, uint8_t art);
    virtual ~tRBVolumenClipper() = default;

    tkvRaum* derRaum = nullptr;
    float Hoehenkappe = 0;
    uint8_t Art = 0;
    int32_t nStuecke = 0;
    std::vector<float> Stuecklaengen;
    std::vector<int32_t> Vielfache;     // empty with fewer than two pieces
    std::vector<int32_t> EchteAnzahl;   // empty with fewer than two pieces
    float Umfang = 0;
    float EchterUmfang = 0;
    // Contour 0 is the room's outline with the room on its left, then its holes and extras.
    std::vector<std::vector<tV2>> dieKonturen;

    virtual void UmfangBesorgen();
    virtual void KonturenHolen(const TCollection* extra, bool mitErkern);
    // Pieces of equal length (within 0.0005) merge into groups with their multiplicity and the
    // number of pieces not along a virtual wall.
    void StueckeZusammenfassen(const std::vector<float>& laengen, const std::vector<bool>& echt);

    // Clear height: ceiling underside less finished floor (kind 1: at most the cap).
    float LichteHoehe() const;
    // The area of the room-book split: outline less holes.
    float Zerlegungsflaeche() const;
    tFormel* Zerlegungsformel(const char* format, float faktor) const;

    tFormel* UmfangFormel(const char* format, const tkvKontur* kontur, int32_t praezision, float dicke,
                          float dickeFaktor, float laengeFaktor, const char* dickeFormat);
    virtual float NGFFlaeche(int32_t variante, bool mitStuetzen, const tkvKontur* kontur, float dicke);
    virtual tFormel* NGFFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur,
                               int32_t praezision, float minStuetze, bool mitStuetzen, int32_t variante, float dicke,
                               float dickeFaktor, float faktor);
    float NRIVolumen(bool mitStuetzen, const tkvKontur* kontur, float dicke);
    tFormel* NRIFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur, int32_t praezision,
                       bool mitStuetzen, float dicke, float dickeFaktor, float faktor);
    // Columns and chimneys standing in the room.
    float Stuetzenflaeche() const;

private:
    // The plaster along the contour's real segments: Σ length × thickness.
    float PutzAbzug(const tkvKontur* kontur, float dicke, bool auchVirtuelle) const;
};
