// Angle dimensions: two legs of fixed length from a vertex, an arc of fixed radius between them
// and the counter-clockwise angle from leg 1 to leg 2 in degrees, in [0, 360).
#pragma once
#include <vector>

#include "Bemassung.h"

constexpr int32_t WinkelmassBlock2Groesse = 52;
constexpr int32_t WinkelmassBildGroesse = MassRecordGroesse + WinkelmassBlock2Groesse;

class tkvWinkelmass : public tkvBemassung {
public:
    tkvWinkelmass(tkvAlleMasse* sammlung, const tMassProps& props, const tMassEcke& ecke1, const tMassEcke& ecke2,
                  const tV2& scheitel, const tV2& schenkel1, const tV2& schenkel2, const tMLInfo& ml,
                  tkvEinGeschoss* geschoss, const tTextProps& textProps, bool texteErzeugen);

    tV2 derScheitel;
    tV2 derSchenkelpunkt1;
    tV2 derSchenkelpunkt2;
    float derRohwinkel = 0;   // angle of leg 2 minus angle of leg 1, in (-2 pi, 2 pi)
    float derWinkel = 0;      // the measured angle in [0, 2 pi)
    std::vector<tV2> dieBogenpunkte;
    float derTextabstand = 0;
    tV2 dieTextrichtung;
    float derGespeicherteTextwinkel = 0;
    tLinienstil dieLinienart;

    int32_t nBytesZumSpeichern() override { return WinkelmassBildGroesse; }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    void VerschiebeHorizontal(const tV2& d) override;
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    bool anKlickOrt(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    void MaleInDCExt(HDC dc, const tWeltAbbildung& a, bool selektiertZeigen, bool texte, bool blass) override;
    std::string einMassStrng(bool keinImperial, bool einheitDarfFehlen, bool& mit05, float wert) override;

    // Sets the geometry from a vertex and two unit leg directions.
    void BerechneWinkelgeometrie(const tV2& scheitel, const tV2& richtung1, const tV2& richtung2);
    // Re-aims the legs after bound wall segments changed direction: a1 -> a2 the first segment
    // away from the corner, b1 -> b2 the second; the vertex stays.
    bool istWinkelmass() const override { return true; }
    // Angles, object corners, text and arc from vertex and leg points.
    void NeuBerechnen() override;
    void BaueNeuAusPunkten(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2) override;
    // Applies a changed leg length along the current leg directions.
    void neueLaenge();
    void BerechneBogenPunkte();

    static tkvWinkelmass* AusSpeicher(tkvAlleMasse* sammlung, tSpeicherCursor& c, tovpGebaeude* gebaeude,
                                      std::string& fehler);

private:
    void WinkelBerechnen();
    void ObjekteckenBerechnen();
};

// The settings new angle dimensions take: props (leg length, arc radius), font and leg style.
struct tWinkelmassVorgaben {
    tMassProps Props;
    tTextProps Text;
    tLinienstil Linie;
};
tWinkelmassVorgaben& WinkelmassVorgaben();
