// The numbered storey, building and housing-unit submenus of the main menu.
#include "Menuelisten.h"

#include <algorithm>
#include <cstdio>

#include "ResTexte.h"
#include "Windowshilfen.h"

int32_t MenuelisteAnzahl(int32_t anzahl, int32_t limit) { return std::max(0, std::min({anzahl, limit - 1, 9})); }

bool GeschossMenueEinklinken(HMENU menu, UINT eintrag, UINT ersteID, int32_t mehrTextID,
                             const std::vector<std::string>& texte, int32_t aktuell, int32_t limit) {
    if (!menu) return false;
    HMENU popup = CreatePopupMenu();
    if (!popup) return false;
    const int32_t anzahl = static_cast<int32_t>(texte.size());
    const int32_t n = MenuelisteAnzahl(anzahl, limit);
    for (int32_t i = 0; i < n; ++i) {
        char text[300];
        std::snprintf(text, sizeof text, "&%li  %s", static_cast<long>(i + 1), texte[static_cast<size_t>(i)].c_str());
        AppendMenuA(popup, MF_STRING | (i == aktuell ? MF_CHECKED : 0u), ersteID + static_cast<UINT>(i), text);
    }
    if (anzahl > n) {
        const char* mehr = ResText(mehrTextID);
        AppendMenuA(popup, MF_STRING, ersteID + static_cast<UINT>(n), mehr ? mehr : "...");
    }
    // The item's previous submenu goes with the new one in its place.
    MENUITEMINFOA alt{};
    alt.cbSize = sizeof alt;
    alt.fMask = MIIM_SUBMENU;
    HMENU vorher = GetMenuItemInfoA(menu, eintrag, FALSE, &alt) ? alt.hSubMenu : nullptr;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU;
    info.hSubMenu = popup;
    const bool eingeklinkt = SetMenuItemInfoA(menu, eintrag, FALSE, &info) != 0;
    if (!eingeklinkt) DestroyMenu(popup);
    else if (vorher && vorher != popup) DestroyMenu(vorher);
    MenuepunktAktivieren(menu, eintrag, eingeklinkt);
    return eingeklinkt;
}

bool GeschossMenueIDPruefen(int32_t& n, int32_t limit, int32_t anzahl) {
    return n >= 0 && n < MenuelisteAnzahl(anzahl, limit);
}
