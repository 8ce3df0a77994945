// Numbered objects: the room-book query protocol that every model object answers (counts and
// numbers of units, buildings, storeys, rooms, ... and whether a context knows an area), the
// per-object table of DIN 277 area lists, and three small services: filtered counting and n-th
// search over a collection, the area accounting kinds, and the number display format tables.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "EindeutigeID.h"

class tkvEinGeschoss;
class tovpGebaeude;

// Sorted list of references that does not own them (ordered by address; Enthaelt finds one).
// Base of the storey and building lists and of the room-book area lists.
class tGWGRListe : public TSortedCollection {
public:
    explicit tGWGRListe(int32_t limit = 10) : TSortedCollection(false, limit, 5) {}
    // A list of limit 1 holding the item; nil when it cannot be made.
    static tGWGRListe* CreateMit(void* item);
    int32_t Compare(void* a, void* b) override;
    virtual bool Enthaelt(void* p);
    // A new list of the same class (limit = count) with the same references in the same order;
    // nil when it cannot be made.
    virtual tGWGRListe* Kopie();

protected:
    // An empty list of this list's own class; derived lists override it so Kopie keeps the class.
    virtual tGWGRListe* NeueLeereListe(int32_t limit);
};

// A DIN 277 area as the room-book queries see it.
class tRIFlaeche {
public:
    virtual ~tRIFlaeche() = default;
    virtual int32_t Nutzungsindex() = 0;
    virtual bool ListenLeer(int32_t ansicht) = 0;   // both lists of the view are empty
};

// A room or balcony as the room-book queries see it.
class tRaumbuchTeil {
public:
    virtual ~tRaumbuchTeil() = default;
    virtual bool NichtInsRaumbuch() = 0;
    virtual tkvEinGeschoss* RaumbuchGeschoss() = 0;
};

// The room book's query state (owned by the room-book code).
using tZusatztest = bool (*)(void* daten, void* flaeche);
struct tRaumbuchAbfrage {
    int32_t Flaechenart = 0;      // 0..3
    int32_t Ansicht = 0;          // 0..8
    int32_t Nutzungsfilter = 0;   // 0 none, 1 usages 2..7, 2..11 exactly that one
    tZusatztest Zusatztest = nullptr;
    void* Zusatzdaten = nullptr;
};
extern tRaumbuchAbfrage RaumbuchAbfrage;

constexpr int32_t RIArten = 4;
constexpr int32_t RIAnsichten = 9;
constexpr int32_t RBNutzungen = 12;
using tRIArtenTabelle = tGWGRListe* [RIArten][RIAnsichten];

class tbpNumerierObjekt : public tObjektMitEindeutigerID {
public:
    using tObjektMitEindeutigerID::tObjektMitEindeutigerID;
    ~tbpNumerierObjekt() override;

    tRIArtenTabelle* RIArtenTabelle = nullptr;
    uint8_t* FlaechenVorhanden = nullptr;   // 36 flags

    virtual int32_t RB_AnzahlEinheiten(void* a, void* b);
    virtual int32_t RB_WohneinheitNr(void* a, void* b, void* c);
    virtual bool RB_KenntEinheit(void* einheit);
    virtual int32_t RB_AnzahlGebaeude(void* a, void* b);
    virtual int32_t RB_GebaeudeNr(void* a, void* b, void* c);
    virtual bool RB_KenntGebaeude(tovpGebaeude* gebaeude);
    virtual int32_t RB_AnzahlGeschosse(void* a, void* b);
    virtual int32_t RB_GeschossNr(void* a, void* b, void* c);
    virtual bool RB_KenntGeschoss(tkvEinGeschoss* geschoss);
    virtual int32_t RB_AnzahlRaeume(void* a, void* b);
    virtual int32_t RB_RaumNr(void* a, void* b, void* c);
    virtual bool RB_KenntRaum(tRaumbuchTeil* raum);
    virtual bool RB_KenntFlaechenart(tRIFlaeche* flaeche);
    virtual int32_t RB_WandNr(void* a, void* b);
    virtual int32_t RB_FensterNr(void* fenster);
    virtual int32_t RB_TuerNr(void* tuer);
    virtual int32_t RB_StuetzeNr(void* stuetze);
    virtual int32_t RB_KaminNr(void* kamin);
    virtual int32_t RB_ObjektNr(void* objekt);
    virtual int32_t RB_FTWLNr(void* a, void* b);
    virtual int32_t RB_AnzahlBalkone(void* a, void* b);
    virtual int32_t RB_BalkonNr(void* a, void* b, void* c);
    virtual bool RB_KenntBalkon(tRaumbuchTeil* balkon);

    tRIArtenTabelle* dieRIArten();
    void dieRIArtenFreigeben();
    uint8_t* EsGibtFlaechen();
    void LoescheEsGibtFlaechen();
    // tabelle: 4 x 12 x 9 counts, entry [i][k][j] at i * 108 + k * 9 + j.
    void RB_AnzahlFlaechenarten(int32_t* tabelle, tbpNumerierObjekt* kontext1, tbpNumerierObjekt* kontext2);
    void* RB_FlaechenartNr(tbpNumerierObjekt* kontext1, tbpNumerierObjekt* kontext2, int32_t art, int32_t n);
};

int32_t KontextOrdnen(tbpNumerierObjekt*& erster, tbpNumerierObjekt*& zweiter);
using tEintragAbbildung = void* (*)(void* eintrag);
// Tests are the RB_KenntFlaechenart of the given context objects; nil means absent.
int32_t AnzahlGefiltert(TCollection* sammlung, int32_t start, tEintragAbbildung abbildung,
                        tZusatztest zusatz, void* zusatzDaten, tbpNumerierObjekt* test2,
                        tbpNumerierObjekt* test1);
void* NtesGefiltert(int32_t n, TCollection* sammlung, int32_t start, tEintragAbbildung abbildung,
                    tZusatztest zusatz, void* zusatzDaten, tbpNumerierObjekt* test2,
                    tbpNumerierObjekt* test1);
void* ElementSelbst(void* eintrag);
void* ElementSelbst2(void* eintrag);

int32_t AnrechnungsartAus(int32_t gespeichert, double faktor);
int32_t AnrechnungsartPosition(int32_t art);

void ZahlenformateLaden(int32_t art, int32_t ersteResource);
void ZahlenformateAlleLaden();
void ZahlenformateFreigeben();
int32_t ZahlenformatAnzahl(int32_t art);
const char* Zahlenformat(int32_t art, int32_t index);
const char* ZahlenformatBeschreibung(int32_t art, int32_t index);
