// Supports and chimneys in the plan and in the building blocks of the project file.
#include <string>
#include <vector>

#include "Bildarten.h"
#include "ExtDC.h"
#include "Fangkandidaten.h"
#include "Planzeichnen.h"
#include "Schornstein.h"
#include "Stuetze.h"

namespace gebautes_anmelden {

void Malen(tGebautesSammlung& s, tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
    tWeltAbbildung a = auftrag.Abbildung;
    const int32_t modus = PlanMalModus(auftrag, geschoss);
    for (tovGebautes* e : s.ImGeschoss(geschoss)) e->MaleInDC(&dc, &a, modus);
}

void StuetzenMalen(tExtDC& dc, tkvEinGeschoss* g, const tPlanMalAuftrag& a) { Malen(AlleStuetzen(), dc, g, a); }
void KamineMalen(tExtDC& dc, tkvEinGeschoss* g, const tPlanMalAuftrag& a) { Malen(AlleSchornsteine(), dc, g, a); }

void StuetzenPicken(tkvEinGeschoss* g, const tElementBesucher& besucher) {
    for (tovGebautes* e : AlleStuetzen().ImGeschoss(g)) besucher(e);
}
void KaminePicken(tkvEinGeschoss* g, const tElementBesucher& besucher) {
    for (tovGebautes* e : AlleSchornsteine().ImGeschoss(g)) besucher(e);
}

bool StuetzenSchreiben(tovpGebaeude* g, std::vector<uint8_t>& b) { return AlleStuetzen().BlockSchreiben(g, b); }
bool StuetzenLesen(tovpGebaeude* g, const std::vector<uint8_t>& b, std::string& f) {
    return AlleStuetzen().BlockLesen(g, b, f);
}
bool KamineSchreiben(tovpGebaeude* g, std::vector<uint8_t>& b) { return AlleSchornsteine().BlockSchreiben(g, b); }
bool KamineLesen(tovpGebaeude* g, const std::vector<uint8_t>& b, std::string& f) {
    return AlleSchornsteine().BlockLesen(g, b, f);
}

void Instanzen(tGebautesSammlung& s, tkvEinGeschoss* g, std::vector<kviobjtyp*>& l) {
    for (tovGebautes* e : s.ImGeschoss(g))
        if (kviobjtyp* i = e->Instanz3D()) l.push_back(i);
}
void Koerper(tkvEinGeschoss* g, std::vector<kviobjtyp*>& l) {
    Instanzen(AlleStuetzen(), g, l);
    Instanzen(AlleSchornsteine(), g, l);
}

// Supports and chimneys offer their corners and sides to the snap search; a disabled element
// (one being moved) offers nothing.
void Fangen(tkvEinGeschoss* g, const tV2& p, bool strecke) {
    for (tGebautesSammlung* s : {static_cast<tGebautesSammlung*>(&AlleStuetzen()),
                                 static_cast<tGebautesSammlung*>(&AlleSchornsteine())})
        for (tovGebautes* e : s->ImGeschoss(g)) {
            if (e->tmpDeaktiviert) continue;
            if (strecke) e->PunktaufStreckefang(p);
            else e->PunktaufPunktfang(p);
        }
}

void AlleFreigeben() {
    AlleStuetzen().FreeAll();
    AlleSchornsteine().FreeAll();
}

}  // namespace gebautes_anmelden

namespace gba = gebautes_anmelden;

void GebautesAnmelden() {
    PlanSchichtAnmelden(&gba::StuetzenMalen);
    PlanSchichtAnmelden(&gba::KamineMalen);
    PlanPickSchichtAnmelden(&gba::StuetzenPicken);
    PlanPickSchichtAnmelden(&gba::KaminePicken);
    Schicht3DAnmelden(&gba::Koerper);
    FangSchichtAnmelden(&gba::Fangen);
    ElementbildArtAnmelden(kArtStuetzen, {&gba::StuetzenSchreiben, &gba::StuetzenLesen});
    ElementbildArtAnmelden(kArtSchornsteine, {&gba::KamineSchreiben, &gba::KamineLesen});
    // The elements refer to storeys: they go with the project that is closed. The key is no chunk
    // id (those are multiples of 16 above a kind), so nothing is written or read under it.
    tProjektbildArt leeren;
    leeren.Leeren = &gba::AlleFreigeben;
    ProjektbildArtAnmelden(kArtStuetzen + 1, leeren);
}
