#include "Treppenhilfen.h"

#include <cstring>

#include "Speicherabbild.h"
#include "Windowshilfen.h"

namespace treppenhilfen_intern {

tTreppenbibliothek Binden() {
    tTreppenbibliothek b;
    HMODULE m = ProgrammordnerBibliothek("OvAusb.dll");
    b.Treppen32FromHandleEx = Einsprung<decltype(b.Treppen32FromHandleEx)>(m, "Treppen32FromHandleEx");
    b.Treppen32GetPolygon = Einsprung<decltype(b.Treppen32GetPolygon)>(m, "Treppen32GetPolygon");
    return b;
}

}  // namespace treppenhilfen_intern

tTreppenbibliothek& Treppenbibliothek() {
    static tTreppenbibliothek b = treppenhilfen_intern::Binden();
    return b;
}

void TreppenRechteckAusDreiPunkten(tV2 (&punkte)[3], float& breite, float& laenge) {
    const tV2& a = punkte[0];
    const tV2& b = punkte[1];
    laenge = V2Abstand(a, b);
    tV2 n{-(b.y - a.y), b.x - a.x};
    V2Normieren(n);
    breite = V2Skalarprodukt(punkte[2], n) - V2Skalarprodukt(b, n);
    V2AddiereVielfaches(punkte[2], b, n, breite);
}

int32_t TreppenHandleGroesse(void* handle) {
    const tTreppenbibliothek& b = Treppenbibliothek();
    if (!handle || !b.Treppen32FromHandleEx) return 0;
    int32_t groesse = 0;
    return b.Treppen32FromHandleEx(handle, nullptr, &groesse) != 0 ? groesse : 0;
}

void* PolygoneAlsAnsichtsblock(int32_t anzahlPunkte, int32_t, const int32_t* punkteProPolygon, const tV2* punkte) {
    const int32_t n = anzahlPunkte > 0 ? anzahlPunkte : 0;
    int32_t p = 0;
    while (punkteProPolygon && p < n && punkteProPolygon[p] != 0) ++p;
    auto* block = static_cast<uint8_t*>(AllocGlobal(1, 8 + 2 * p + 8 * n));
    if (!block) return nullptr;
    std::memcpy(block, &p, 4);
    std::memcpy(block + 4, &n, 4);
    for (int32_t i = 0; i < p; ++i) {
        const uint16_t k = static_cast<uint16_t>(punkteProPolygon[i]);
        std::memcpy(block + 8 + 2 * i, &k, 2);
    }
    // tV2 is two packed floats: the points go over as they are.
    static_assert(sizeof(tV2) == 8);
    if (n > 0 && punkte) std::memcpy(block + 8 + 2 * p, punkte, static_cast<size_t>(n) * 8);
    return block;
}

bool TreppenPolygonHolen(void* handle, int32_t& modus, int32_t& anzahl, tV2*& punkte) {
    const tTreppenbibliothek& b = Treppenbibliothek();
    anzahl = 0;
    punkte = nullptr;
    if (!b.Treppen32GetPolygon || b.Treppen32GetPolygon(handle, &modus, &anzahl, nullptr) == 0) return false;
    if (anzahl <= 0) return true;
    void* block = AllocGlobal(anzahl, 8);
    if (!block) return false;
    if (b.Treppen32GetPolygon(handle, &modus, &anzahl, static_cast<tV2*>(block)) == 0) {
        FreeGlobalNil(block);
        return false;
    }
    punkte = static_cast<tV2*>(block);
    return true;
}

void MinMaxWertErweitern(float& minimum, float& maximum, float wert) {
    if (minimum > wert) minimum = wert;
    else if (wert > maximum) maximum = wert;
}
