// Numbered submenus of the project's storeys, buildings and housing units ("&1  Erdgeschoss", ...)
// hooked to a menu item, and the way back from a chosen entry to an index of the collection.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// How many items a submenu lists by itself: at most nine and at most limit - 1.
int32_t MenuelisteAnzahl(int32_t anzahl, int32_t limit);

// Attaches a new popup of the items to the menu item eintrag: item i has the command id ersteID + i
// and the text "&<i+1>  <text>", the current one a check mark; more items than fit give one more
// entry (ersteID + n) with the overflow text. The item is enabled when the popup was attached.
bool GeschossMenueEinklinken(HMENU menu, UINT eintrag, UINT ersteID, int32_t mehrTextID,
                             const std::vector<std::string>& texte, int32_t aktuell, int32_t limit);

// True when the entry n names a listed item (n stays the item's index). The overflow entry would
// let the user choose among all items in the item-choice dialog, which this program does not
// have yet: it answers false and nothing is chosen.
bool GeschossMenueIDPruefen(int32_t& n, int32_t limit, int32_t anzahl);

// The overflow texts of the three lists.
constexpr int32_t kMehrGeschosseText = 17216;   // "&Weitere Geschosse..."
constexpr int32_t kMehrGebaeudeText = 17217;    // "&Weitere Gebäude..."
constexpr int32_t kMehrEinheitenText = 17218;   // "&Weitere Wohnungen..."
