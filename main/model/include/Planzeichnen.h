// What the plan painting hands to the storeys it draws: the view's world-to-screen mapping, the
// visible rectangle in device pixels and how the elements are to appear. Each storey's contents
// draw themselves (tGeschossInhalt); the buildings' part walks the storeys that a view shows.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Basispolygon.h"

class tExtDC;
class tkvEinGeschoss;
class tkvSelektierbares;

struct tPlanMalAuftrag {
    tWeltAbbildung Abbildung;
    RECT Sichtbar{};              // device pixels that need drawing
    bool AufBildschirm = true;    // false while a metafile or a picture is drawn
    bool WaendeGefuellt = true;   // the walls-filled display switch
    tkvEinGeschoss* aktG = nullptr;  // the current storey; the others are drawn pale
};

// Mode bits an element's MaleInDC receives, with the plan mapping (tWeltAbbildung) as its view.
constexpr int32_t kPlanMalenGefuellt = 1;   // bodies filled with their hatch
constexpr int32_t kPlanMalenBlass = 2;      // a storey other than the current one: paled colours
constexpr int32_t kPlanMalenDatei = 4;      // into a metafile or picture, not the screen
int32_t PlanMalModus(const tPlanMalAuftrag& auftrag, const tkvEinGeschoss* geschoss);

// Element kinds kept beside the wall lists (dimensions, 2D elements) draw a storey's part of the
// plan through a layer they register; layers draw after the storey's walls, in registration
// order. Registering the same layer twice keeps one.
using tPlanSchicht = void (*)(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag);
void PlanSchichtAnmelden(tPlanSchicht schicht);
// The same kinds offer their elements of a storey to the plan's picking through a pick layer:
// the layer hands each element to the visitor.
using tElementBesucher = std::function<void(tkvSelektierbares* element)>;
using tPlanPickSchicht = void (*)(tkvEinGeschoss* geschoss, const tElementBesucher& besucher);
void PlanPickSchichtAnmelden(tPlanPickSchicht schicht);
// Every registered layer's elements of the storey, in registration order.
void PlanPickSchichtenBesuchen(tkvEinGeschoss* geschoss, const tElementBesucher& besucher);

// The plan drawing of every shown storey: the room fills first, so that walls and the other
// elements lie on top, then everything else.
class tGWGRListe;

class tovpAlleGebaeude {
public:
    static void FuelleRaeume(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& auftrag);
    static void MaleAllesinDC(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& auftrag);
    // The project's buildings in a combo box (istCombo) or list box, with their project-wide
    // lists in the project library: while a variant is current only its buildings; those in the
    // selection are chosen. HoleMarkierteGebaeude reads the chosen ones back.
    static void FuelleGebaeudeliste(bool istCombo, void* steuerelement, tGWGRListe* auswahl, bool mehrfach);
    static void HoleMarkierteGebaeude(tGWGRListe* ziel, bool istCombo, bool mehrfach, void* steuerelement);
};
