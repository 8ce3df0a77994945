#include "Planzeichnen.h"

#include "ExtDC.h"
#include "Geschoss.h"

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
}
