// Per-kind 3D settings and tooltips of the selectable elements.
#pragma once
#include <cstdint>

// Two rows of 17 bytes (program settings): row 0 double-clickable in 3D, row 1 movable in 3D,
// at the kind's slot (ElementartSlot).
extern uint8_t Element3DEinstellungen[34];

// Per-kind 3D tooltip table, kinds 0..60: an owned text (nil = none) and a cursor id (0 = none).
void TypTooltipSetzen(int32_t art, const char* text, int32_t cursor);
const char* TypTooltipText(int32_t art);
int32_t TypTooltipCursor(int32_t art);
void TypTooltipsFreigeben();
// Kinds that have design-mode markers and movers.
bool HatDModeObjekte(int32_t art);
