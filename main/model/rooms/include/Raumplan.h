// A room in the plan: its area filled in its colour, hatch and transparency (or in its housing
// unit's), a highlight while it is selected or marked for a property transfer, and its two
// labels. The plan view hands over how plan points map to the device and what it shows; the
// room's own marks come from the caller, who keeps the plan's selection.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Basispolygon.h"

class tkvRaum;
class tPersistenterRaum;
class tovpWohneinheit;
class tExportInterface;
struct tErsatzZeichnung;

// Display words read here: room colours and housing-unit colours (of the second display word,
// at most one of them on) and the label switch of the effective display switches.
constexpr uint32_t kAnzeigeRaumfarben = 16;
constexpr uint32_t kAnzeigeWEFarben = 1024;
constexpr uint32_t kAnzeigeRaumtexte = 0x20;

struct tRaumZeichnen {
    tWeltAbbildung Abbildung;        // plan to device
    bool HighlightErlaubt = true;
    bool FuellenAngefragt = true;
    bool HellFuellen = false;        // the caller's light fill
    bool FuellenBeimDrucken = true;  // fills are allowed in the current print mode
    bool DruckLaeuft = false;
    bool Blass = false;              // a storey other than the view's current one: paled texts
    // Whether the view's object selection holds a housing unit (nil: it shows none).
    std::function<bool(const tovpWohneinheit*)> EinheitGezeigt;
    // The print colour rule (nil: colours stay).
    COLORREF (*DruckFarbe)(COLORREF) = nullptr;
};

struct tRaumMarken {
    bool Selektiert = false, ZielMarkiert = false, QuelleMarkiert = false;
};

// The device points of the outer contour and of every hole, each closed by its first point
// again, with one count per contour (the outer one first).
void RaumBildpunkte(const tkvRaum& raum, const tWeltAbbildung& a, std::vector<POINT>& punkte,
                    std::vector<INT>& anzahlen);

// Fills the room's area or draws its highlight; false when nothing was drawn.
bool Ausfuellen(HDC dc, tkvRaum& raum, const tRaumZeichnen& z, const tRaumMarken& marken);

// The labels: the name label (when the name line is on) and the label, when the display shows
// room labels. selektiert: the room is selected (its labels take the marking colours).
void RaumtexteMalen(HDC dc, tPersistenterRaum& p, const tRaumZeichnen& z, bool selektiert);

// Writes the room into the plan export: its colour fill (foil 15), its hatch (16), its housing
// unit's fill and hatch (17, 18), then its area with the holes. False without a persistent room,
// for a white transparent fill without hatch, and when the unit's hatch is unknown to the hatch
// library (the area with holes is then left out).
bool Exportiere2DEX(tkvRaum& raum, tExportInterface& exp);

// An opening's plan symbol: its polylines and arcs with a thin pen of the given colour.
void SymbolMalen(HDC dc, const tErsatzZeichnung& symbol, const tWeltAbbildung& a, COLORREF farbe);
// A wall hole's plan symbol over its four corners: its two face edges (corners 0-1, 2-3) and,
// unless it is told not to, the cross of its diagonals.
tErsatzZeichnung WandlochSymbol(const tV2* ecken, bool ohneKreuz);

// The openings of a wall drawn with it in the plan (the walls call it through the room services):
// every door its symbol, in the marking colour when selected, pale for another storey's.
class tkvUrmauer;
class tExtDC;
void OeffnungenDerMauerMalen(tkvUrmauer& mauer, tExtDC* dc, const tWeltAbbildung& a, bool blass, bool gefuellt,
                             bool hervorheben, int32_t extra);

// The rooms of a storey filled in a plan view (the wall list calls it before its walls draw).
class tkvMauerliste;
struct tPlanMalAuftrag;
void RaeumeFuellen(tkvMauerliste& liste, tExtDC& dc, const tPlanMalAuftrag& auftrag);
// The labels of the storey's rooms in a plan view, drawn over the walls.
void RaumtexteDerListeMalen(tkvMauerliste& liste, tExtDC& dc, const tPlanMalAuftrag& auftrag);
