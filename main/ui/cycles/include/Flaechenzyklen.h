// The outline cycles of the area elements: roofs, construction pits, ceiling slabs, landings,
// balconies, the foil clipping, ceiling holes and the terrain outlines. Each kind enters its
// outline with the free polygon or the rectangle cycle; what differs is the new polygon's pen and
// brush and the end action that turns the checked outline into the element.
//
// The elements themselves belong to their subsystems (roofs, ceilings, terrain, landings and
// balconies): each fills the creator of its kind. A kind without a creator builds nothing, as
// when its subsystem refuses the outline.
#pragma once
#include <cstdint>
#include <functional>

#include "Polygonzyklen.h"

enum class tFlaechenart : uint8_t {
  Dach, Baugrube, Decke, Podest, Balkon, FolieClippen, DeckenLoch, TerrainLoch, Urgelaende, Sollgelaende,
  Terrain, TerrainBereich
};
constexpr int32_t kFlaechenarten = 12;

constexpr int32_t kMeldungDeckenlochPasstNicht = 16418;
constexpr int32_t kMeldungKeinPodest = 17153;
constexpr int32_t kFrageFolieClippen = 4879;

// What an end action hands the element subsystem. A creator that keeps the polygon sets the
// field to nil; whatever is left is freed by the cycle.
struct tFlaechenauftrag {
  tkvKonstMBManager* Manager = nullptr;
  tSimples2DPolygon* Polygon = nullptr;
  bool Shift = false;
  bool Strg = false;   // Ctrl held: no settings dialog
};
// Creates the element from the outline with undo; true when the storey took it. An exception
// counts as a refusal.
using tFlaechenErzeuger = std::function<bool(tFlaechenauftrag& auftrag)>;
tFlaechenErzeuger& FlaechenErzeuger(tFlaechenart art);

// The pen colour (a colour reference) and brush data of a kind's new polygons.
void FlaechenStift(tFlaechenart art, int32_t& farbe, int32_t& pinsel);

// The offset dialog of ceiling slabs (true for OK; the offset in metres). Installed by the
// dialogs; without one the slab is made as with Ctrl held, on the outline as entered.
using tDeckenVersatzDialog = bool (*)(float& versatz);
void DeckenVersatzDialogSetzen(tDeckenVersatzDialog dialog);
// The ceiling offset step: a positive offset enlarges the counter-clockwise outline; offsets
// below 0.0001 change nothing, and a cancelled dialog leaves the outline as entered (false).
bool DeckenVersatzAnwenden(tSimples2DPolygon& polygon, bool strg);

// The starter of a kind: the polygon or rectangle cycle for the input variant, nil for variants
// without one (the automatic tools, the landing from the catalogue). The ceiling variants 3 and
// 4 add the offset step.
tPolygonZyklushandler* FlaechenZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, tFlaechenart art,
                                              uint8_t variante);
// The construction mode whose input variant a kind's starter reads; -1 for kinds started
// elsewhere (existing and target terrain).
int32_t FlaechenModus(tFlaechenart art);
