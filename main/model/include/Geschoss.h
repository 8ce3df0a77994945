// Storeys and buildings as the model base needs them: an element's storey gives its levels, its
// display test and its building, and takes the element's change events; a building holds its
// storeys and its dummy element and can be moved and rotated as a whole. The project's list of
// buildings is the order in which project-wide deletions walk them.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Vektoren.h"

class tovpGebaeude;
class tkvSelektierbares;

class tkvEinGeschoss : public TBPObject {
public:
    tkvEinGeschoss(tovpGebaeude* gebaeude, float unten, float oben);
    ~tkvEinGeschoss() override;

    tovpGebaeude* dasGebaeude = nullptr;   // not owned
    float Niveaus[4] = {0, 0, 0, 0};        // level 1 lower, level 3 upper
    bool NichtInsRaumbuch = false;
    bool Dargestellt = true;
    // Change events received from the elements (or-ed) and how often the storey was reported
    // as changed; the storey's rebuilding reads and clears them.
    int32_t EmpfangeneBits = 0;
    int32_t AnzahlEvents = 0;
    int32_t AnzahlAenderungen = 0;

    virtual void EventAusloesen(int32_t bits, int32_t sofort);
    virtual float dasNiveau(int32_t stufe);
    virtual bool WirdDargestellt(const void* filter);
};

class tovpGebaeude : public TBPObject {
public:
    tovpGebaeude();
    ~tovpGebaeude() override;

    TCollection dieGeschosse;                       // storeys, lowest first, not owned
    tkvSelektierbares* dasDummyGebaeude = nullptr;  // the element standing for the building
    tV2 Verschiebung;                               // accumulated placement
    float Drehung = 0;
    tV2 Drehzentrum;
    int32_t AnzahlAenderungen = 0;

    virtual void VerschiebeHorizontal(const tV2& d);
    virtual void RotiereRelativ(const tV2& zentrum, float winkel);
};

// The project's buildings in their order (not owned).
TCollection& ProjektGebaeude();

// Reports a storey or building as changed (kind 1: element change).
void GeschossOderGebaeudeGeaendert(tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude, int32_t art);
