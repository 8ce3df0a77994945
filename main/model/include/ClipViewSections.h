// The clip view of a wall segment in the plan: lines along the segment where the roofs pass
// the plan's cut height (from the roofs' clip profile and height lines), and lines of the
// roof areas clipped against a thin strip along the segment. Both kinds are split at the
// segment's openings, drawn in the clip view's own pen and exported to 2D.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "Basispolygon.h"
#include "ClipObjekt.h"
#include "Konstruktionslinien.h"
#include "Vektoren.h"

class tExtDC;
class tExport2D;

// One line of a clip view; Flag 1: the roof is below the cut height there, or the line comes
// from a roof area.
struct tClipViewLinie {
    tV2 Start, Ende;
    uint8_t Flag = 0;
};

// Pen of a clip view (20 bytes): line type, width, colour as three fractions of 1.
struct tClipViewStift {
    int32_t Linientyp = 0;
    float Breite = 0;
    float Farbe[3] = {0, 0, 0};
};
static_assert(sizeof(tClipViewStift) == 20);

// The two jamb points of an opening on each face of its wall.
struct tOeffnungsLaibung {
    tV2 ErsteA, ErsteB;     // on the first face
    tV2 ZweiteA, ZweiteB;   // on the second face
    bool Seite = false;     // the opening's side flag
};

// A dormer wall's segments: the first and last of this face (F1, F2), those of the opposite
// face (G1, G2), and the wall's thickness.
struct tGaubenSegmente {
    tV2 F1Start, F2Ende, G1Start, G2Ende;
    float Dicke = 0;
};

// What a clip view asks of its wall segment, its wall and the roofs around it. The wall
// segment implements it.
class tClipViewSegment {
public:
    virtual ~tClipViewSegment() = default;
    virtual tV2 gp(int i) const = 0;
    virtual bool HatKontur() const = 0;
    virtual int32_t Geclippt() const = 0;
    // Kind of the wall face the segment lies on (1 and 3 get no opening cuts).
    virtual int32_t Flaechenart() const = 0;
    virtual bool NurFuerGauben() const = 0;
    // The height lines of every roof of the wall list that belong to the segment's storey, as
    // pairs of points; the count of all of them first.
    virtual int32_t DachHoehenlinienAnzahl() const = 0;
    virtual void DachHoehenlinienHolen(std::vector<tV2>& paare) const = 0;
    // False when the segment's building has no roofs. Otherwise the roofs' clip profile along
    // the segment's contour polygon, for the room levels unten .. oben.
    virtual bool DachClipProfil(std::vector<tClipProfilPunkt>& profil, float& unten, float& oben) const = 0;
    // The segment's own clip object of its clip view, made on first use.
    virtual tClipObjekt& ClipViewClipDaten() = 0;
    virtual void Oeffnungen(std::vector<tOeffnungsLaibung>& laibungen) const = 0;
    virtual bool Gaubensegmente(tGaubenSegmente& s) const = 0;
    // Per roof of the wall list that has an alternative outline: its polygons. False: the wall
    // list has no roofs.
    virtual bool DachAlternativUmrisse(std::vector<std::vector<std::vector<tV2>>>& daecher) const = 0;
    virtual tClipViewStift SegmentStift() const = 0;
    virtual tClipViewStift WandStift() const = 0;
    virtual COLORREF Markierungsfarbe() const = 0;
};

// Program-wide settings of clip views: the default pen, and the pen of parts below the cut
// height while bit 0 of the option word is on.
extern tClipViewStift ClipViewStandardStift;
extern uint32_t ClipViewUnterhalbOption;
extern tClipViewStift ClipViewUnterhalbStift;
// Lines from the roofs' clip profile along the segment and the roofs' height lines.
class tkvClipViewSectionColl {
public:
    tkvClipViewSectionColl(tClipViewSegment* segment, float z);

    void Update(float z);
    void UpdateForDormer(bool gaubenSeite, uint8_t art, bool flag, float z);
    void SetNewZ(float z) { Update(z); }
    bool MaleInDC(tExtDC& dc, const tWeltAbbildung& abbildung, bool blass) const;
    bool Exportiere2DEX(tExport2D& exp) const;

    const std::vector<tClipViewLinie>& Linien() const { return linien_; }
    bool GetIntersectionPoint(const tV2& a, const tV2& b, tV2& x) const;

private:
    void getAllHeightLines();
    void AddAllLines();
    void AddLinesForDormer(bool gaubenSeite, uint8_t art);
    tV2 Durchstosspunkt(const tClipObjekt& c, int32_t i, int32_t e) const;
    void Hinzufuegen(const tV2& a, const tV2& b, bool flag) { linien_.push_back({a, b, uint8_t(flag ? 1 : 0)}); }

    tClipViewSegment* mySegment;
    float z_;
    bool nurFuerGauben_;
    bool keineHoehenlinien_ = true;
    std::vector<tV2> hoehenlinien_;   // pairs, only during an update
    std::vector<tClipViewLinie> linien_;
};

// Lines of the roof areas clipped against a thin strip along the segment.
class tkvClipViewSectionColl2 {
public:
    tkvClipViewSectionColl2(tClipViewSegment* segment, float z);
    ~tkvClipViewSectionColl2();

    void Update(float z);
    bool MaleInDC(tExtDC& dc, const tWeltAbbildung& abbildung, bool blass, bool selektiert) const;
    bool Exportiere2DEX(tExport2D& exp) const;

    const std::vector<tClipViewLinie>& Linien() const { return linien_; }
    const tBasispolygon& theSegPol() const { return *theSegPol_; }
    void buildSegPol();
    void insertFrame(tBasispolygon& poly, bool flag);
    bool PointsInPol(const tV2& a, const tV2& b, tBasispolygon& poly) const;
    void createFrameAndInsert(tBasispolygon& poly, bool flag);
    void createFramesFromRoofAreas(const std::vector<std::vector<std::vector<tV2>>>& daecher);

private:
    tClipViewSegment* mySegment;
    float z_;
    bool nurFuerGauben_;
    tBasispolygon* theSegPol_;   // owned: the strip
    std::vector<tClipViewLinie> linien_;
};

// Splits the lines at the openings of the segment. zweite: the strip collection's rule (jamb
// points swapped for openings with their side flag).
void ClipViewLinienAnOeffnungenTeilen(const tClipViewSegment& s, bool zweite, std::vector<tClipViewLinie>& linien);
