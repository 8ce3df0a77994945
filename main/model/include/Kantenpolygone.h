// Outlines that carry data per corner. tBGPolygon is the outline of a construction pit: beside
// the points it keeps a mark per initial corner position, so that after the outline has been
// offset (the outline at the far end of the pit's slopes) the program knows which initial
// corners survive; its operations repair an offset outline (spikes, loops, collapsed and short
// edges) against the outline it came from. t2DKantenPolygon is a dormer face outline whose
// corners carry a height and a flag; it can be cut at a height. Both write the plain 2D
// polygon's memory image unchanged (marks, heights and flags are not stored).
#pragma once
#include <cstdint>
#include <vector>

#include "Basispolygon.h"

class tBGPolygon : public tSimples2DPolygon {
public:
    static tBGPolygon* Create(int32_t n, int32_t anzahlMarken, uint8_t marke);
    static tBGPolygon* CreateKopie(const tBasispolygon* basis, int32_t anzahlMarken, uint8_t marke);
    static tBGPolygon* CreateKopieMitMarken(const tBasispolygon* basis, const uint8_t* marken, int32_t anzahlMarken);
    // Every point read gets a mark 1; nil as the plain polygon's reader refuses.
    static tBGPolygon* CreateAusSpeicher(tSpeicherCursor& cursor);
    static tBGPolygon* CreateAusSpeicherTransformiert(tSpeicherCursor& cursor, const tMatrix44* matrix);

    int32_t nMarken() const { return static_cast<int32_t>(Marken.size()); }
    std::vector<uint8_t> Marken;   // non-zero: the initial corner at that position still lives

    bool UeberfluessigePunkteEntfernen(float winkel, float laenge) override;
    bool SpitzenEntfernen();
    bool KreuzungenEntfernen();
    bool HatKurzeKante(float d);
    bool KurzeKantenErsetzen(float d);
    bool AnVorlageAnpassen(tBGPolygon* vorlage, float d);
    bool HatNullkante();
    bool IstVersatzVon(tBGPolygon* andere);

private:
    tBGPolygon(int32_t n) : tSimples2DPolygon(n, 0, 0) {}
    std::vector<int32_t> LebendePositionen() const;   // mark position of every live point
    void Ersetzen(const std::vector<tV2>& punkte) { PunkteErsetzen(punkte.data(), static_cast<int32_t>(punkte.size())); }
    bool AussenSeite(const tV2& p, const tV2& a, const tV2& b, bool linksrum) const;
};

class t2DKantenPolygon : public tSimples2DPolygon {
public:
    t2DKantenPolygon(int32_t n, int32_t farbe, int32_t stiftstil, float basishoehe);
    std::vector<float> HoehenFeld;
    std::vector<uint8_t> KantenartenFeld;
    float Basishoehe;

    virtual uint8_t* Kantenarten() { return KantenartenFeld.data(); }
    virtual float* Hoehen() { return HoehenFeld.data(); }
    bool PunktAnhaengen3(const tV3& p, uint8_t kennung);
    bool UeberfluessigePunkteEntfernen3(float winkel, float laenge);
    void BeiHoeheSchneiden(float h);
};
