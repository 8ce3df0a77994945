// The layers of a project-wide collection of storey elements, registered in one go: the plan's
// drawing, picking and snapping, the storey's 3D scene and the building blocks of the project
// file each visit the collection's elements that stand in the storey. A collection that offers
// ImGeschoss, BlockSchreiben, BlockLesen and FreeAll and elements that offer MaleInDC,
// PunktaufPunktfang, PunktaufStreckefang and Instanz3D register with Anmelden(kind).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Bildarten.h"
#include "Fangkandidaten.h"
#include "Koerper3D.h"
#include "Planzeichnen.h"

template <class T, class Sammlung, Sammlung& (*Alle)()>
struct tGeschosselementSchichten {
    static void Malen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
        tWeltAbbildung a = auftrag.Abbildung;
        const int32_t modus = PlanMalModus(auftrag, geschoss);
        for (T* e : Alle().ImGeschoss(geschoss)) e->MaleInDC(&dc, &a, modus);
    }
    static void Picken(tkvEinGeschoss* geschoss, const tElementBesucher& besucher) {
        for (T* e : Alle().ImGeschoss(geschoss)) besucher(e);
    }
    // Corners and edges for the snap search (an element being moved skips itself).
    static void Fangen(tkvEinGeschoss* geschoss, const tV2& p, bool strecke) {
        for (T* e : Alle().ImGeschoss(geschoss)) {
            if (strecke) e->PunktaufStreckefang(p);
            else e->PunktaufPunktfang(p);
        }
    }
    static void Koerper(tkvEinGeschoss* geschoss, std::vector<kviobjtyp*>& l) {
        for (T* e : Alle().ImGeschoss(geschoss))
            if (kviobjtyp* i = e->Instanz3D()) l.push_back(i);
    }
    static bool Schreiben(tovpGebaeude* g, std::vector<uint8_t>& b) { return Alle().BlockSchreiben(g, b); }
    static bool Lesen(tovpGebaeude* g, const std::vector<uint8_t>& b, std::string& f) { return Alle().BlockLesen(g, b, f); }
    static void Freigeben() { Alle().FreeAll(); }

    static void Anmelden(uint32_t art) {
        PlanSchichtAnmelden(&Malen);
        PlanPickSchichtAnmelden(&Picken);
        FangSchichtAnmelden(&Fangen);
        Schicht3DAnmelden(&Koerper);
        ElementbildArtAnmelden(art, {&Schreiben, &Lesen});
        // The elements refer to storeys: they go with the project that is closed. The key is no
        // chunk id (those are the kind plus 16 times a building's index), so nothing is stored
        // under it.
        tProjektbildArt leeren;
        leeren.Leeren = &Freigeben;
        ProjektbildArtAnmelden(art + 1, leeren);
    }
};
