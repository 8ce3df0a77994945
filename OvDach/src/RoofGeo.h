// The plan geometry of the extended roof and dormer symbols: the faces to draw and the faces cut
// out of them as 3D outlines in metres, cut at the plan's cut height, turned into visible plan
// outlines with their holes, optionally hatched along the fall line, and written into a symbol.
#pragma once

#include <cstdint>
#include <vector>

#include "DachStruktur.h"
#include "GeoKontur2D.h"
#include "GeoKontur3D.h"

class CRoofGeo {
public:
    std::vector<CGeoKontur3D> Faces;    // the faces to draw
    std::vector<CGeoKontur3D> CutOuts;  // faces whose plan outlines are cut out of them

    CRoofGeo() = default;
    virtual ~CRoofGeo() = default;

    // Loads the faces of one skin by mode (1 roof faces, 2 interior, 6 one dormer's faces, 8 and 9
    // openings); false for a null roof (lists untouched) or another mode.
    bool CollectFaces(const DACH_Struktur* roof, int32_t mode, int32_t dormer);
    // Keeps of every face the part below z = height (raised by |thickness / cos slope| per face when
    // the flag is set); pieces of faces split in two come after all others.
    void CutAtHeight(double height, bool withThickness, double thickness);
    // Plan outlines of the faces minus the cut-outs overlapping them; holes name their outline.
    void BuildOutlines(std::vector<CGeoKontur2D>& visible, std::vector<CGeoKontur2D>& holes,
                       std::vector<uint32_t>& owners, std::vector<CGeoStrecke2D>* hatch, double spacing) const;
};

// Plan segments with their pens, handed in by the roof model.
struct RoofGeoLinie {
    CGeoStrecke2D strecke;
    int32_t stift = 0;
};

// Writes outline edges (the record's outline pen), the given lines, the hatch (the record's
// section pen), outlines and holes into the symbol record as metres in floats; false when an
// array cannot be allocated (arrays written so far stay for the record's free function).
bool FillSurro2D(const std::vector<CGeoKontur2D>& visible, const std::vector<CGeoKontur2D>& holes,
                 const std::vector<uint32_t>& owners, const std::vector<RoofGeoLinie>& lines,
                 const std::vector<CGeoStrecke2D>* hatch, DACH_Surro2D* record);
