#include "Gebaeudeplatzhalter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Planbereich.h"
#include "Projekt.h"

namespace gebaeudeplatzhalter_intern {
constexpr float kRand = 1.5f;
constexpr float kFang = 2.0f;
}  // namespace gebaeudeplatzhalter_intern

tGebaeudeDummy::tGebaeudeDummy(tovpGebaeude* gebaeude)
    : tkvSelektierbares(2, 0, nullptr, nullptr, 0), dasRichtigeGebaeude(gebaeude) {
    NeueGrenzenBestimmen();
}

void tGebaeudeDummy::NeueGrenzenBestimmen() {
    namespace gp = gebaeudeplatzhalter_intern;
    tovpGebaeude* b = dasRichtigeGebaeude;
    const float a = b ? b->derDrehwinkel : 0;
    const tV2 o{0, 0}, u{std::cos(a), std::sin(a)}, v{-std::sin(a), std::cos(a)};
    float min[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, max[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    bool inhalt = false;
    for (int32_t i = 0; b && i < b->Count(); ++i) {
        tGeschossInhalt* m = b->Geschoss(i)->dieMauerliste;
        float mi[3], ma[3];
        if (!m || !m->GetMinMaxSystem(o, u, v, mi, ma)) continue;
        inhalt = true;
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], mi[k]);
            max[k] = std::max(max[k], ma[k]);
        }
    }
    tV2 st[4];
    if (inhalt) {
        st[0] = {min[0] - gp::kRand, min[1] - gp::kRand};
        st[1] = {max[0] + gp::kRand, min[1] - gp::kRand};
        st[2] = {max[0] + gp::kRand, max[1] + gp::kRand};
        st[3] = {min[0] - gp::kRand, max[1] + gp::kRand};
        dieMinZ = min[2];
        dieMaxZ = max[2];
    } else if (GebaeudeAnzahl() == 1) {
        tBereichF p;
        HolePlanbereich(p);
        st[0] = {p.x, p.y};
        st[1] = {p.x + p.breite, p.y};
        st[2] = {p.x + p.breite, p.y + p.hoehe};
        st[3] = {p.x, p.y + p.hoehe};
    } else {
        st[0] = {-gp::kRand, -gp::kRand};
        st[1] = {gp::kRand, -gp::kRand};
        st[2] = {gp::kRand, gp::kRand};
        st[3] = {-gp::kRand, gp::kRand};
    }
    dieMinX = dieMinY = FLT_MAX;
    dieMaxX = dieMaxY = -FLT_MAX;
    for (int i = 0; i < 4; ++i) {
        dieEcken[i] = {o.x + st[i].x * u.x + st[i].y * v.x, o.y + st[i].x * u.y + st[i].y * v.y};
        dieMinX = std::min(dieMinX, dieEcken[i].x);
        dieMinY = std::min(dieMinY, dieEcken[i].y);
        dieMaxX = std::max(dieMaxX, dieEcken[i].x);
        dieMaxY = std::max(dieMaxY, dieEcken[i].y);
    }
}

bool tGebaeudeDummy::ObjektGehoertZuMir(const tV2 (&punkte)[4], float& tiefe) {
    namespace gp = gebaeudeplatzhalter_intern;
    const float x0 = dieMinX - gp::kFang, y0 = dieMinY - gp::kFang, x1 = dieMaxX + gp::kFang, y1 = dieMaxY + gp::kFang;
    bool drin = false;
    for (const tV2& p : punkte) {
        if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) continue;
        drin = true;
        tiefe = std::max(tiefe, std::min({p.x - x0, x1 - p.x, p.y - y0, y1 - p.y}));
    }
    return drin;
}

bool tGebaeudeDummy::Sichtbar(const tAnsichtsKontext* kontext) {
    // The view context carries no building filter: every building's placeholder is visible.
    (void)kontext;
    return true;
}

bool tGebaeudeDummy::kannSelektiertSein(const tAnsichtsKontext* kontext) {
    if (!kontext || !kontext->Geschoss) return true;
    return kontext->Geschoss->dasGebaeude == dasRichtigeGebaeude;
}

float tGebaeudeDummy::pickFlaeche() { return 2 * tkvSelektierbares::pickFlaeche(); }

bool tGebaeudeDummy::Loeschbar() { return GebaeudeAnzahl() > 1; }

bool tGebaeudeDummy::MultiLoeschbar(int32_t ausgewaehlt) { return Loeschbar() && ausgewaehlt < GebaeudeAnzahl(); }

bool tGebaeudeDummy::AllgemeinLoeschenIntern(bool& flag) {
    flag = false;
    return false;
}

tGebaeudeDummy* GebaeudePlatzhalter(tovpGebaeude* gebaeude) {
    if (!gebaeude) return nullptr;
    if (auto* d = dynamic_cast<tGebaeudeDummy*>(gebaeude->dasDummyGebaeude)) return d;
    auto* d = new tGebaeudeDummy(gebaeude);
    gebaeude->dasDummyGebaeude = d;
    return d;
}
