#include "ClipObjekt.h"

bool tClipObjekt::ClipIt(const tV2& start, const tV2& ende, const std::vector<tClipProfilPunkt>& tabelle,
                         float oben, float basis) {
    Start = start;
    Ende = ende;
    Oberniveau = oben;
    Basisniveau = basis;
    const size_t n = tabelle.size();
    if (n < 2)
        Art = 0;
    else if (n == 2 && tabelle[0].t == 0 && tabelle[0].h == oben && tabelle[1].t == 1 && tabelle[1].h == oben)
        Art = 1;
    else
        Art = 2;
    Lambdas.resize(n);
    Hoehen.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Lambdas[i] = tabelle[i].t;
        Hoehen[i] = tabelle[i].h - basis;
    }
    return true;
}

void tClipObjekt::pEx(const tV2& a, const tV2& b, tV2& punkt, int32_t i) const {
    if (Art != 2 || i < 0 || i >= Anzahl()) {
        punkt = a;
        return;
    }
    const float t = Lambdas[static_cast<size_t>(i)];
    punkt = {t * b.x + (1 - t) * a.x, t * b.y + (1 - t) * a.y};
}

float tClipObjekt::h(int32_t i) const {
    if (Art != 2 || i < 0 || i >= Anzahl()) return Basisniveau;
    return Hoehen[static_cast<size_t>(i)];
}

void ClipDatenMitKennung(const uint8_t (&daten)[ClipDatenGroesse], uint8_t kennung, std::vector<uint8_t>& aus) {
    aus.assign(1, kennung);
    aus.insert(aus.end(), daten, daten + ClipDatenGroesse);
}
