#include "SegmentOeffnungen.h"

#include <algorithm>

#include "RoomWallAdder.h"

namespace segmentoeffnungen_intern {

// A sill within this height of the floor counts as standing on it. Such a sill is laid a
// little below the floor so that the hole cuts through the face's bottom edge instead of
// running along it, where the edge would take the opening's reveal.
constexpr float kAufDemBoden = 0.0005f;
constexpr float kUnterDemBoden = -0.01f;

}  // namespace segmentoeffnungen_intern

bool tSegmentOeffnungen::Einfuegen(const tSegmentOeffnung& o) {
    if (!(o.Bis > o.Von) || !(o.Oben > o.Unten) || !(o.Tiefe >= 0)) return false;
    dieOeffnungen.push_back(o);
    return true;
}

void tSegmentOeffnungen::FreieStuecke(float laenge, std::vector<std::pair<float, float>>& stuecke) const {
    stuecke.clear();
    std::vector<std::pair<float, float>> belegt;
    belegt.reserve(dieOeffnungen.size());
    for (const tSegmentOeffnung& o : dieOeffnungen) belegt.emplace_back(o.Von, o.Bis);
    std::sort(belegt.begin(), belegt.end());
    float frei = 0;
    for (const auto& [von, bis] : belegt) {
        if (von > frei) stuecke.emplace_back(frei, std::min(von, laenge));
        frei = std::max(frei, bis);
        if (frei >= laenge) return;
    }
    if (frei < laenge) stuecke.emplace_back(frei, laenge);
}

void tSegmentOeffnungen::Loecherausschneiden(tkvRoomWallAdder& adder, const tV2& start, const tV2& d,
                                          const tV2& texUrsprung, float vz, float su, float sv, float boden,
                                          float unten, float oben, float wanddicke) const {
    for (const tSegmentOeffnung& o : dieOeffnungen) {
        const bool aufDemBoden = o.Unten <= segmentoeffnungen_intern::kAufDemBoden;
        const float sims = aufDemBoden ? std::min(o.Unten, segmentoeffnungen_intern::kUnterDemBoden) : o.Unten;
        adder.StarteNeueKontur(-1, 0, aufDemBoden ? kvRoomConNoFirstSide : 0u, std::min(wanddicke, o.Tiefe));
        const float ecken[4][2] = {{o.Bis, sims}, {o.Von, sims}, {o.Von, o.Oben}, {o.Bis, o.Oben}};
        for (const auto& e : ecken) {
            const tV2 p{start.x + d.x * e[0], start.y + d.y * e[0]};
            const float z = boden + e[1];
            const float u = ((p.x - texUrsprung.x) * d.x + (p.y - texUrsprung.y) * d.y) / su;
            adder.PunktHinzufuegen({p.x, p.y, z - unten, u, vz + (oben - z) / sv});
        }
    }
    adder.KonturAbschliessen();
}
