#include "ClipWallAdder.h"

#include <algorithm>
#include <cmath>

namespace clipwalladder_intern {

constexpr float kUeberDemBoden = 0.001f;

}  // namespace clipwalladder_intern

void tClipWallAdder::GeclippteWand(const tV2& von, const tV2& bis, float unten, float oben, float uo, float vo,
                                   float su, float sv, const tClipObjekt& clip) {
    const auto punkt = [&](const tV2& p, float z) {
        const float u = uo + std::hypot(p.x - von.x, p.y - von.y) / su;
        PunktHinzufuegen({p.x, p.y, z, u, vo + (oben - z) / sv});
    };
    punkt(von, unten);
    punkt(bis, unten);
    const size_t n = std::min(clip.Lambdas.size(), clip.Hoehen.size());
    for (size_t k = n; k-- > 0;) {
        const float l = clip.Lambdas[k];
        const tV2 p{von.x + (bis.x - von.x) * l, von.y + (bis.y - von.y) * l};
        punkt(p, unten + clip.Hoehen[k] + clipwalladder_intern::kUeberDemBoden);
    }
}

tV3 PolygonExtrempunkt(const std::vector<tV2>& polygon, const tMatrix44& m, const tV3& r) {
    tV3 lo{}, hi{};
    for (size_t i = 0; i < polygon.size(); ++i) {
        tV3 w;
        V3Transformiert({polygon[i].x, polygon[i].y, 0}, m, w);
        if (i == 0) {
            lo = hi = w;
            continue;
        }
        lo = {std::fmin(lo.x, w.x), std::fmin(lo.y, w.y), std::fmin(lo.z, w.z)};
        hi = {std::fmax(hi.x, w.x), std::fmax(hi.y, w.y), std::fmax(hi.z, w.z)};
    }
    tV3 d{hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
    const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (l > 0) d = {d.x / l, d.y / l, d.z / l};
    const bool entlang = std::fabs(d.x - r.x) <= 0.001f && std::fabs(d.y - r.y) <= 0.001f && std::fabs(d.z - r.z) <= 0.001f;
    return entlang ? lo : hi;
}
