// The path of a stair side's variable railing and its adjustment by the side's point
// properties.
#pragma once

#include <vector>

#include "OvAusbTreppe.h"

class CPoly3D;

struct Punkt3 {
    double x, y, z;
};

namespace treppe32 {

// The input path with each point's offsets and shifts applied; every point is kept. False for
// a path of fewer than two points when there are properties to apply.
bool PfadAnpassen(const std::vector<Punkt3>& ein, const TreppeVarGelPolyProp* props,
                  int32_t anzahl, std::vector<Punkt3>& aus);

}  // namespace treppe32

// The adjusted path of a side as a new open polyline, freed by TreppeVarGelDataGenPolyEnd.
OVAUSB_API int TreppeVarGelDataGenPoly(TreppeVarGelData* side, CPoly3D** out);
OVAUSB_API void TreppeVarGelDataGenPolyEnd(CPoly3D** poly);
