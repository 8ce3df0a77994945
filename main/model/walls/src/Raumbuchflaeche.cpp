#include "Raumbuchflaeche.h"

#include <cmath>
#include <vector>

#include "Formel.h"
#include "PolyArea.h"

bool RBFlaecheAusPunkten(int32_t n, const tV2* punkte, tRBFlaeche*& flaeche) {
    flaeche = nullptr;
    if (n < 3 || !punkte) return false;
    std::vector<RBPoint> p(static_cast<size_t>(n));
    double summe = 0;
    for (int32_t i = 0; i < n; ++i) {
        p[static_cast<size_t>(i)] = {punkte[i].x, punkte[i].y};
        const tV2& a = punkte[i];
        const tV2& b = punkte[(i + 1) % n];
        summe += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    auto* f = new tRBFlaeche;
    f->Flaeche = static_cast<float>(std::fabs(summe) / 2);
    // The library compacts the points in place: it works on the copy.
    f->Zerlegt = RBGetPolyArea(n, p.data(), &f->Teile) == 0 && f->Teile;
    flaeche = f;
    return true;
}

void RBFlaecheFreigeben(tRBFlaeche*& flaeche) {
    if (!flaeche) return;
    RBFreePolyArea(&flaeche->Teile);
    delete flaeche;
    flaeche = nullptr;
}

tFormel* FlaechenFormelAusRBFlaeche(const tRBFlaeche* flaeche, const char* format, uint8_t einheit, float faktor) {
    if (!flaeche || !flaeche->Zerlegt || !flaeche->Teile) return nullptr;
    tFormel* summe = nullptr;
    // Added pieces first, so that the formula opens with an area rather than a minus sign.
    for (const int vorzeichen : {1, -1})
        for (int i = 0; i < flaeche->Teile->count; ++i) {
            const RBAreaElement& e = flaeche->Teile->elements[i];
            if (e.sign != vorzeichen) continue;
            tFormel* teil = tFormel::Mal(tFormel::ZahlE(format, einheit, static_cast<float>(e.a) * faktor),
                                         tFormel::ZahlE(format, einheit, static_cast<float>(e.b) * faktor));
            if (e.kind == kRBRightTriangle) teil = tFormel::EinHalbMal(teil);
            summe = vorzeichen > 0 ? tFormel::Summe(summe, teil) : tFormel::DifferenzMK(summe, teil);
        }
    return summe;
}
