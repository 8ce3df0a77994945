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
