// Storeys and buildings: levels, change events and the building's placement.
#include "Geschoss.h"

tkvEinGeschoss::tkvEinGeschoss(tovpGebaeude* gebaeude, float unten, float oben)
    : dasGebaeude(gebaeude) {
    Niveaus[0] = unten;
    Niveaus[1] = unten;
    Niveaus[2] = oben;
    Niveaus[3] = oben;
    if (gebaeude) gebaeude->dieGeschosse.Insert(this);
}

tkvEinGeschoss::~tkvEinGeschoss() {
    if (dasGebaeude) dasGebaeude->dieGeschosse.Delete(this);
}

void tkvEinGeschoss::EventAusloesen(int32_t bits, int32_t) {
    EmpfangeneBits |= bits;
    ++AnzahlEvents;
}

float tkvEinGeschoss::dasNiveau(int32_t stufe) {
    if (stufe < 0 || stufe > 3) return 0;
    return Niveaus[stufe];
}

bool tkvEinGeschoss::WirdDargestellt(const void*) { return Dargestellt; }

tovpGebaeude::tovpGebaeude() : dieGeschosse(false, 10, 10) {}

tovpGebaeude::~tovpGebaeude() {
    for (int32_t i = 0; i < dieGeschosse.Count; ++i)
        dieGeschosse.AtAls<tkvEinGeschoss>(i)->dasGebaeude = nullptr;
    dieGeschosse.DeleteAll();
    ProjektGebaeude().Delete(this);
}

void tovpGebaeude::VerschiebeHorizontal(const tV2& d) {
    V2AddiereAuf(Verschiebung, d);
    ++AnzahlAenderungen;
}

void tovpGebaeude::RotiereRelativ(const tV2& zentrum, float winkel) {
    // The placement turns about the centre: the accumulated offset moves with it.
    tV2 rel;
    V2Differenz(Verschiebung, zentrum, rel);
    V2Drehe(rel, winkel);
    V2Summe(zentrum, rel, Verschiebung);
    Drehung += winkel;
    Drehzentrum = zentrum;
    ++AnzahlAenderungen;
}

TCollection& ProjektGebaeude() {
    static TCollection liste(false, 4, 4);
    return liste;
}

void GeschossOderGebaeudeGeaendert(tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude, int32_t) {
    if (geschoss) ++geschoss->AnzahlAenderungen;
    if (gebaeude) ++gebaeude->AnzahlAenderungen;
}
