#include "Planzeichnen.h"

#include <algorithm>

#include "ExtDC.h"
#include "Geschoss.h"

namespace planzeichnen_intern {
std::vector<tPlanSchicht>& Schichten() {
    static std::vector<tPlanSchicht> s;
    return s;
}
std::vector<tPlanPickSchicht>& PickSchichten() {
    static std::vector<tPlanPickSchicht> s;
    return s;
}
}  // namespace planzeichnen_intern

void PlanPickSchichtAnmelden(tPlanPickSchicht schicht) {
    auto& s = planzeichnen_intern::PickSchichten();
    if (schicht && std::find(s.begin(), s.end(), schicht) == s.end()) s.push_back(schicht);
}

void PlanPickSchichtenBesuchen(tkvEinGeschoss* geschoss, const tElementBesucher& besucher) {
    for (tPlanPickSchicht schicht : planzeichnen_intern::PickSchichten()) schicht(geschoss, besucher);
}

void PlanSchichtAnmelden(tPlanSchicht schicht) {
    auto& s = planzeichnen_intern::Schichten();
    if (schicht && std::find(s.begin(), s.end(), schicht) == s.end()) s.push_back(schicht);
}

int32_t PlanMalModus(const tPlanMalAuftrag& a, const tkvEinGeschoss* g) {
    int32_t m = 0;
    if (a.WaendeGefuellt) m |= kPlanMalenGefuellt;
    if (a.aktG && g != a.aktG) m |= kPlanMalenBlass;
    if (!a.AufBildschirm) m |= kPlanMalenDatei;
    return m;
}

void tovpAlleGebaeude::FuelleRaeume(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& a) {
    for (tkvEinGeschoss* g : geschosse)
        if (g && g->dieMauerliste) g->dieMauerliste->FuelleRaeume(dc, a);
}

void tovpAlleGebaeude::MaleAllesinDC(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& a) {
    for (tkvEinGeschoss* g : geschosse)
        if (g && g->dieMauerliste) g->dieMauerliste->MaleInDC(dc, a);
    for (tPlanSchicht schicht : planzeichnen_intern::Schichten())
        for (tkvEinGeschoss* g : geschosse)
            if (g) schicht(dc, g, a);
}
