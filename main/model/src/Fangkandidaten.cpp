#include "Fangkandidaten.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fangkandidaten_intern {

tFangpunktEmpfaenger* g_empfaenger = nullptr;
float g_radius = 0;

std::vector<tFangSchicht>& Schichten() {
    static std::vector<tFangSchicht> s;
    return s;
}

}  // namespace fangkandidaten_intern

namespace fki = fangkandidaten_intern;

void FangpunktEmpfaengerSetzen(tFangpunktEmpfaenger* empfaenger) { fki::g_empfaenger = empfaenger; }
void FangradiusSetzen(float r) { fki::g_radius = r; }
float Fangradius() { return fki::g_radius; }

void PunktfangKandidat(const tV2& p, const tV2& q, void* objekt, uint8_t infoArt, uint8_t nebenwert, int16_t index,
                       tkvSelektierbares* element) {
    const float d2 = V2AbstandQuadrat(p, q);
    if (!fki::g_empfaenger || d2 >= fki::g_radius * fki::g_radius) return;
    tFanginfo info;
    info.Objekt = objekt;
    info.InfoArt = infoArt;
    info.Nebenwert = nebenwert;
    info.Index = index;
    // (0.5, 0) tells the callers that the point brings no direction of its own.
    fki::g_empfaenger->NeuerFangpunkt(q, {0.5f, 0}, FangartPunkt, std::sqrt(d2), info, element);
}

void StreckenfangKandidat(const tV2& p, const tV2& a, const tV2& b, tkvSelektierbares* element) {
    const float l = V2Abstand(a, b);
    if (l <= 0) return;
    const tV2 d{(b.x - a.x) / l, (b.y - a.y) / l}, n{-d.y, d.x};
    GeradenfangKandidat(false, p, a, n, V2Skalarprodukt(n, a), l, true, nullptr, 0, element);
}

void GeradenfangKandidat(bool punktmodus, const tV2& p, const tV2& basis, const tV2& n, float c, float l,
                         bool begrenzt, void* objekt, uint8_t infoArt, tkvSelektierbares* element) {
    const float r = fki::g_radius;
    const float e = std::fabs(V2Skalarprodukt(n, p) - c);
    if (!fki::g_empfaenger || e >= r) return;
    const tV2 t{n.y, -n.x};
    float s = (p.x - basis.x) * t.x + (p.y - basis.y) * t.y;
    if (begrenzt && (s <= -r || s >= l + r)) return;
    if (punktmodus) {
        fki::g_empfaenger->NeuerFangpunkt(p, n, FangartPunkt, e, tFanginfo{}, element);
        return;
    }
    if (begrenzt) s = std::clamp(s, 0.0f, l);
    tFanginfo info;
    info.Objekt = objekt;
    info.InfoArt = infoArt;
    fki::g_empfaenger->NeuerFangpunkt({basis.x + s * t.x, basis.y + s * t.y}, t, FangartStrecke, e, info, element);
}

void FangSchichtAnmelden(tFangSchicht schicht) {
    auto& s = fki::Schichten();
    if (schicht && std::find(s.begin(), s.end(), schicht) == s.end()) s.push_back(schicht);
}

void FangSchichtenBefragen(tkvEinGeschoss* geschoss, const tV2& p, bool strecke) {
    for (tFangSchicht s : fki::Schichten()) s(geschoss, p, strecke);
}
