// The room information of the DIN 277 area classes: which rooms, balconies, storeys, buildings
// and housing units each class holds in each of the room book's views. The rooms side answers
// what the walk over the project needs through tRauminfoQuelle.
#pragma once
#include <cstdint>
#include <vector>

class tbpNumerierObjekt;
class tRaumbuchTeil;

// A room as the walk sees it: its persistent record (what the class lists hold), its usage
// group and region, the views it has areas in (bit v for view v) and its housing unit.
struct tRauminfoRaum {
    void* Datensatz = nullptr;
    int32_t Gruppe = 0;
    int32_t Region = 0;
    uint16_t AnsichtenMitFlaechen = 0;
    void* Wohneinheit = nullptr;
    bool NichtInsRaumbuch = false;
};

struct tRauminfoBalkon {
    void* Balkon = nullptr;
    int32_t Gruppe = 0;
    int32_t Region = 0;
    bool NichtInsRaumbuch = false;
};

struct tRauminfoGeschoss {
    void* Geschoss = nullptr;
    std::vector<tRauminfoRaum> Raeume;     // the storey's rooms without its first entry
    std::vector<tRauminfoBalkon> Balkone;
};

struct tRauminfoGebaeude {
    void* Gebaeude = nullptr;
    std::vector<tRauminfoGeschoss> Geschosse;
};

class tRauminfoQuelle {
public:
    virtual ~tRauminfoQuelle() = default;
    // Every building of the project with its storeys, rooms and balconies; false without a
    // project.
    virtual bool Projekt(std::vector<tRauminfoGebaeude>& gebaeude, int32_t& wohneinheiten) = 0;
    // The project's numberer, which holds the table of area classes per region and view.
    virtual tbpNumerierObjekt* ProjektNumerierer() = 0;
    // The room of a persistent record (nil when none), and back.
    virtual tRaumbuchTeil* RaumDesEintrags(void* datensatz) = 0;
    virtual void* DatensatzDesRaums(tRaumbuchTeil* raum) = 0;
    virtual bool HatFlaechen(tRaumbuchTeil* raum, int32_t ansicht) = 0;
    // The area flag of a storey, building or housing unit for (region, view), and whether it is
    // left out of the room book.
    virtual bool EsGibtFlaechen(void* teil, int32_t region, int32_t ansicht) = 0;
    virtual bool NichtInsRaumbuch(void* teil) = 0;
    // The housing units', buildings' and terrains' own room information (after the classes').
    virtual void WeitereRauminfoInit() = 0;
    virtual void WeitereRauminfoExit() = 0;
};
// Installed by the rooms side at start; nil: the classes hold nothing.
void RauminfoQuelleSetzen(tRauminfoQuelle* quelle);
tRauminfoQuelle* RauminfoQuelle();

// Rebuilds the room information of every area class; called after storeys change.
bool RauminfoAktualisieren();
void RauminfoBeenden();
