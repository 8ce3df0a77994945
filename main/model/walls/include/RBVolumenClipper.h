// The room book's net floor area (NGF) and net volume (NRI) of a room with the formulas that
// produce them: the room's outline less its holes, cut at the building's roofs, less the
// plaster along its real walls (perimeter pieces times the plaster thickness); the volume is
// the full-height floor times the clear height plus the sloped parts under the roofs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Dachclipper.h"
#include "RBZerlegung.h"
#include "Vektoren.h"

class tkvRaum;
class tkvKontur;
class tFormel;
class TCollection;
struct Dachliste;

class tRBVolumenClipper : public tovpDachclipper {
public:
    // kind: the volume determiner's clipper kind 0 .. 8; kinds 1, 3 and 5 have no perimeter and
    // kind 1 caps the clear height at hoehenkappe. daecher: the roofs that may cut the room (nil:
    // none); the list must outlive the clippings.
    tRBVolumenClipper(tkvRaum* raum, int32_t extraKonturen, const Dachliste* daecher, float hoehenkappe,
                      uint8_t art);

    tkvRaum* derRaum = nullptr;
    const Dachliste* dieDaecher = nullptr;   // not owned
    float Hoehenkappe = 0;
    uint8_t Art = 0;
    int32_t nStuecke = 0;
    std::vector<float> Stuecklaengen;
    std::vector<int32_t> Vielfache;     // empty with fewer than two pieces
    std::vector<int32_t> EchteAnzahl;   // empty with fewer than two pieces
    float Umfang = 0;
    float EchterUmfang = 0;

    virtual void UmfangBesorgen();
    // Contour 0 is the room's outline with the room on its left, then its holes and the extras.
    virtual void KonturenHolen(const TCollection* extra, bool mitErkern);
    // Contour 0 the room's outline, then the outline ring of every polygon of the result as a
    // hole, then the extras.
    void PolHolKonturenHolen(const tDachclipErgebnis& teile, const TCollection* extra, bool mitErkern);
    void MehrLoecher(int32_t erster, const TCollection* polygone);
    // Cuts the contours at the roofs between the two heights (the roofs' inner surfaces bound a
    // room); without roofs the contours stand.
    bool Clippen(float unten, float oben);
    // Pieces of equal length (within 0.0005) merge into groups with their multiplicity and the
    // number of pieces not along a virtual wall.
    void StueckeZusammenfassen(const std::vector<float>& laengen, const std::vector<bool>& echt);

    // Level i of the room's storey (1 the finished floor, 3 the ceiling's underside).
    static float Raumniveau(const tkvRaum* raum, int32_t i);
    // Clear height: ceiling underside less finished floor (kind 1: at most the cap).
    float LichteHoehe() const;
    // The room-book split of the top result (mitB: the floor keeping the band's full height) or
    // of the bottom one, and of the roof pieces; kept until the next clipping.
    const tRBZerlegung& RBZerlegung(bool mitB);
    const tRBZerlegung& RB3DZerlegung();

    bool UmfangInPuffer(std::string& text, const char* format, int32_t praezision, float dicke, float dickeFaktor,
                        float laengeFaktor, const char* dickeFormat);
    tFormel* UmfangFormel(const char* format, const tkvKontur* kontur, int32_t praezision, float dicke,
                          float dickeFaktor, float laengeFaktor, const char* dickeFormat);
    virtual bool NGFFormelInPuffer(std::string& text, const char* format, int32_t praezision, int32_t variante,
                                   float dicke, float dickeFaktor, float faktor, const char* dickeFormat);
    virtual float NGFFlaeche(int32_t variante, bool mitStuetzen, const tkvKontur* kontur, float dicke);
    virtual tFormel* NGFFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur,
                               int32_t praezision, float minStuetze, bool mitStuetzen, int32_t variante, float dicke,
                               float dickeFaktor, float faktor);
    bool NRIFormelInPuffer(std::string& text, const char* format, int32_t praezision, float dicke, float dickeFaktor,
                           float faktor, const char* dickeFormat);
    float NRIVolumen(bool mitStuetzen, const tkvKontur* kontur, float dicke);
    tFormel* NRIFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur, int32_t praezision,
                       bool mitStuetzen, float dicke, float dickeFaktor, float faktor);
    // Columns and chimneys standing in the room: the storey keeps none yet.
    float Stuetzenflaeche() const { return 0; }

protected:
    void AreaResultsLoeschen() override;

private:
    void KonturenSichern();
    // The plaster along the contour's real segments: Σ length × thickness.
    float PutzAbzug(const tkvKontur* kontur, float dicke, bool auchVirtuelle) const;
    tFormel* KonturUmfangFormel(const char* format, const tkvKontur* kontur, float dicke, float dickeFaktor,
                                float laengeFaktor, const char* dickeFormat);
    tRBZerlegung zerlegungA_, zerlegungB_, zerlegung3D_;
};
