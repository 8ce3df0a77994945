// DIN 277 areas: the usage kinds a room can be given (read from "NutzArt.ini"), the usage groups
// with their short and long names, and the 48 area classes (usage filter 0..11 x region 0..3) of
// the room book.
//
// Usage groups: 0 any usage and 1 any main usable area (groups 2 to 7) as filters, without names;
// 2 to 11 named from the string table (short and long name split at the first "|"). Regions: 0
// all, 1 to 3 the DIN 277 regions a, b, c (letters "s", "a", "b", "c").
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

#include "BPObjekt.h"
#include "Numerierobjekt.h"
#include "Rauminfo.h"

constexpr int32_t NutzungsGruppen = 12;
constexpr int32_t NichtZugeordnetGruppe = 11;

// The short (kurz) or long name of a usage group; "" for 0, 1 and unknown groups.
const char* NutzungsgruppenName(int32_t gruppe, bool kurz);
char RegionBuchstabe(int32_t region);

class tNutzungsart : public TBPObject {
public:
    tNutzungsart(uint8_t gruppe, const char* oz, const char* name);
    uint8_t Gruppe;
    std::string OZ;     // the DIN 277 number of the usage, the key
    std::string Name;
};

// The usage kinds of one group, sorted by OZ without regard to case; owns its kinds.
class tAlleNutzungsartenEinerFlaeche : public TSortedCollection {
public:
    explicit tAlleNutzungsartenEinerFlaeche(int32_t gruppe)
        : TSortedCollection(true, 10, 10), Gruppe(gruppe) {}
    int32_t Compare(void* key1, void* key2) override;
    void* KeyOf(void* item) override;
    tNutzungsart* Art(int32_t i) const { return static_cast<tNutzungsart*>(At(i)); }
    int32_t Gruppe;
};

class tAlleNutzungsarten : public TBPObject {
public:
    tAlleNutzungsarten();
    ~tAlleNutzungsarten() override;
    // Reads the file (a missing or unreadable file reads nothing), then fills empty groups.
    bool AusINIDatei(const char* dateiname);
    void EvtlMitDummiesFuellen();
    tAlleNutzungsartenEinerFlaeche* Flaeche(int32_t gruppe) const;
    tNutzungsart* NutzArtAusOZ(const char* oz) const;
    void Leeren();

private:
    tAlleNutzungsartenEinerFlaeche* gruppen_[NutzungsGruppen];
};

// ---- global usage kinds ----
void NutzArtINIDateiSetzen(const char* dateiname);
void NutzungsartenLaden();
tAlleNutzungsarten& AlleNutzungsarten();
tNutzungsart* NutzArtAusOZ(const char* oz);       // without loading
tNutzungsart* NutzungsartAusOZ(const char* oz);   // loads the kinds first
tNutzungsart* StandardNutzungsart();
tNutzungsart* NichtZugeordneteNutzungsart();
bool IstNichtZugeordnet(const tNutzungsart* art);
// Forgets the loaded kinds and the file name (for a new configuration folder and for tests).
void NutzungsartenZuruecksetzen();

bool NutzungsfilterGleich(int32_t a, int32_t b);
bool NutzungsfilterPasst(int32_t a, int32_t b);

// A room's usage record as the room dialogs show it.
struct tNutzungsDaten {
    int32_t Gruppe = NichtZugeordnetGruppe;
    std::string OZ;
    std::string Name;
};
// Fills the group, number and name combo boxes of a room dialog (a nil box is skipped).
void FuelleNACBoxen(HWND gruppenBox, HWND nummernBox, const tNutzungsDaten& daten, HWND namenBox);
void NutzungsartBoxenFuellen(HWND gruppenBox, HWND nummernBox, const tNutzungsDaten& daten, HWND namenBox);

// ---- area classes ----
class tFlaechenachDIN277 : public tbpNumerierObjekt, public tRIFlaeche {
public:
    tFlaechenachDIN277(uint8_t nutzung, uint8_t region);
    uint8_t Nutzungsfilter;
    uint8_t aktUA;   // the region

    int32_t TypeInfoID() override { return 1; }   // no unique id needed
    int32_t Nutzungsindex() override { return Nutzungsfilter; }
    bool ListenLeer(int32_t ansicht) override;
    bool RB_KenntFlaechenart(tRIFlaeche* andere) override;
    int32_t RB_AnzahlRaeume(void* a, void* b) override;
    int32_t RB_RaumNr(void* a, void* b, void* c) override;
    int32_t RB_AnzahlBalkone(void* a, void* b) override;
    int32_t RB_BalkonNr(void* a, void* b, void* c) override;
    int32_t RB_AnzahlGeschosse(void* a, void* b) override;
    int32_t RB_GeschossNr(void* a, void* b, void* c) override;
    int32_t RB_AnzahlGebaeude(void* a, void* b) override;
    int32_t RB_GebaeudeNr(void* a, void* b, void* c) override;
    int32_t RB_AnzahlEinheiten(void* a, void* b) override;
    int32_t RB_WohneinheitNr(void* a, void* b, void* c) override;
    bool RB_KenntRaum(tRaumbuchTeil* raum) override;
    bool RB_KenntBalkon(tRaumbuchTeil* balkon) override;
    bool RB_KenntGeschoss(tkvEinGeschoss* geschoss) override;
    bool RB_KenntGebaeude(tovpGebaeude* gebaeude) override;
    bool RB_KenntEinheit(void* einheit) override;

    // The room book's line of the class: group short name, region letter and the counts of the
    // current view under the two contexts.
    struct tFlaechenartZeile {
        std::string Kurzname;
        char Region = 's';
        int32_t Raeume = 0, Balkone = 0, Geschosse = 0, Gebaeude = 0, Einheiten = 0, Frei = 0;
        tFlaechenachDIN277* Klasse = nullptr;
    };
    void RB_Flaechenart(void* kontext1, tFlaechenartZeile& zeile, void* kontext2);

    // Collects the rooms and balconies of the class's usage and region from the project.
    bool RauminfoInit(const std::vector<tRauminfoGebaeude>& projekt, int32_t wohneinheiten);
    void RauminfoExit();

    // Per view, ordered by address, not owned: the rooms' persistent records, the balconies,
    // and the storeys, buildings and housing units they lie in.
    std::vector<void*> Raeume[RIAnsichten];
    std::vector<void*> Balkone[RIAnsichten];
    std::vector<void*> Geschosse[RIAnsichten];
    std::vector<void*> GebaeudeListe[RIAnsichten];
    std::vector<void*> Einheiten[RIAnsichten];

private:
    using tKennt = bool (*)(tbpNumerierObjekt* kontext, void* teil);
    using tAbbildung = void* (*)(void* eintrag);
    // Counts the entries of the current view that the contexts (this class without any) and
    // the extra test know; with gesucht, its 1-based number among them (0: not there).
    int32_t Durchzaehlen(std::vector<void*> (tFlaechenachDIN277::*liste)[RIAnsichten], tKennt kennt,
                         tAbbildung abbildung, tZusatztest test, void* a, void* b, void* gesucht);
    bool KenntTeil(const std::vector<void*> (&liste)[RIAnsichten], void* teil);
};

class tAlleFlaechenachDIN277 {
public:
    tAlleFlaechenachDIN277();
    ~tAlleFlaechenachDIN277();
    tFlaechenachDIN277* Suchen(int32_t nutzung, int32_t region) const;
    int32_t Anzahl() const { return static_cast<int32_t>(klassen_.size()); }
    // Every class's room information, and the project numberer's table of classes per region
    // and view; any failure leaves nothing.
    bool RauminfoInit(tRauminfoQuelle& quelle);
    void RauminfoExit(tbpNumerierObjekt* numerierer);

private:
    std::vector<tFlaechenachDIN277*> klassen_;   // sorted by (usage, region)
};
tAlleFlaechenachDIN277& AlleFlaechenachDIN277();
tFlaechenachDIN277* FlaecheNachDIN277Suchen(int32_t nutzung, int32_t region);
