// The selection polygon: an outline drawn with the polygon cycle whose end hands the polygon to
// a receiver (the construction selection, or the property transfer). Terrain areas (element kind
// 15) are not picked while it runs.
#pragma once
#include <functional>
#include <vector>

#include "Polygonzyklen.h"

using tPolygonEmpfaenger = std::function<void(tkvKonstMBManager* m, const std::vector<tV2>& polygon, bool shift, bool ctrl)>;

// The cycle for the receiver; nil when it cannot be made.
tkvZyklushandler* SelektionPolygonErzeugen(tkvKonstMBManager* m, const tV2& start, tPolygonEmpfaenger empfaenger);
// The standard receiver: the construction selection selects what the polygon encloses.
tkvZyklushandler* StandardSelektionPolygonErzeugen(tkvKonstMBManager* m, const tV2& start);
