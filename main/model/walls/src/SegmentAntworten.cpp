// The segment's smaller answers: the line it lies on, its wall's corners, its texture record,
// whether it belongs to the facade, where its openings leave the face free, and its face line in
// the 2D export.
#include <cstring>

#include "Kontur.h"
#include "Raum.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"

bool tkvSegment::HoleLinie(tV2& a, tV2& b) {
    a = gp(0);
    b = gp(1);
    return true;
}

bool tkvSegment::HoleEcken(tV2* ecken, const void*) {
    const tkvUrmauer* m = dieMauer();
    if (!m || !ecken) return false;
    for (int i = 0; i < 4; ++i) ecken[i] = m->dieRohecken[i];
    return true;
}

bool tkvSegment::GetTexturProps(void* a) {
    if (!a) return false;
    // The 52-byte record: the texture properties, then the ray-light mode and value.
    auto* z = static_cast<uint8_t*>(a);
    std::memcpy(z, dieTexProps.Props, TexPropsGroesse);
    z[TexPropsGroesse] = dieTexProps.RLModus;
    std::memcpy(z + TexPropsGroesse + 1, &dieTexProps.RLWert, sizeof(float));
    return true;
}

bool tkvSegment::GetTexturPropsEx(void*, void* b) { return GetTexturProps(b); }

bool tkvSegment::istFassadenelement() const {
    // The flat keeps the outer contours as its holes; their segments face outwards.
    const tkvKontur* k = dieKontur();
    return k && (k->istAussen() || (k->derRAum() && k->derRAum()->binDieWohnung()));
}

bool tkvSegment::BerechneFreieLambdas(float& start, float& minimum, float& maximum, float& ende) const {
    start = dieLambdas[0];
    ende = dieLambdas[1];
    minimum = ende;
    maximum = start;
    if ((dieWand && (dieWand->dieSeite & 1)) || dieFTWLs__.dieOeffnungen.empty()) return false;
    // The openings sit at distances from the segment's start corner along its face, the way the
    // face's positions run (on face 2 from the wall's end).
    float von = 3.4e38f, bis = -3.4e38f;
    for (const tSegmentOeffnung& o : dieFTWLs__.dieOeffnungen) von = std::min(von, o.Von), bis = std::max(bis, o.Bis);
    minimum = start + von;
    maximum = start + bis;
    return true;
}

void tkvSegment::FreieStrecken(std::vector<std::pair<tV2, tV2>>& strecken) const {
    strecken.clear();
    std::vector<std::pair<float, float>> stuecke;
    const float laenge = Laenge();
    dieFTWLs__.FreieStuecke(laenge, stuecke);
    const tV2 p = gp(0), q = gp(1);
    auto punkt = [&](float t) {
        const float f = laenge > 0 ? t / laenge : 0;
        return tV2{p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
    };
    for (const auto& [von, bis] : stuecke) strecken.emplace_back(punkt(von), punkt(bis));
}

bool tkvSegment::Exportiere2DEX(tExport2D* export2D) {
    if (!export2D) return false;
    // Architect-style: the face's own line data; otherwise its line colour.
    float farbe[3];
    const float* quelle = ArchitektengerechteDarstellung() ? dieLinieUndFuellung.Farbe : dieLinienfarbe;
    std::copy(quelle, quelle + 3, farbe);
    export2D->ExpFarbe(farbe);
    export2D->ExpLinienStil(0);
    std::vector<std::pair<tV2, tV2>> strecken;
    FreieStrecken(strecken);
    for (const auto& [a, b] : strecken) export2D->ExpLinie2D(a, b);
    return true;
}
