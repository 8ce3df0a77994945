// What the wall list needs of rooms: the flat that holds a storey's rooms and outline holes,
// the rooms made from closed inner contours, the persistent rooms that carry a room's number and
// name across rebuilds, and the collection in which a room's segments vote for its persistent
// room by length.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BPObjekt.h"
#include "Vektoren.h"

class tkvKontur;
class tkvMauerliste;
struct tPlanMalAuftrag;
class tkvUrmauer;
class tExtDC;
struct tWeltAbbildung;
class tkvEinGeschoss;
class tMehrereMauerwerkVerkleider;
class tRBVolumenBestimmer;
struct tVerkleidungsziele;
struct Dachliste;
struct kviobjtyp;
struct matTyp;

class tkvRaum;
class tPersistenterRaum;

// What the room layer above the walls keeps per persistent room (name texts, usage, labels,
// fill): the walls only carry it across rebuilds and free it with the record.
class tPersRaumZusatz {
public:
    virtual ~tPersRaumZusatz() = default;
    // What the room book's living area reads of the room: its usage kind (0 full, 1 half, 2 not
    // counted, 3 a quarter) and its plaster thickness.
    virtual uint8_t Wohnflaechenart() const { return 0; }
    virtual float Putzstaerke() const { return 0.015f; }
};

// The room layer's part in a rebuild. Every entry may be nil (then the walls keep only numbers
// and names): Erzeugt when a rebuild made a new record for a room, Gebunden when a room took
// its record (new or found again), NachAufbau when all rooms of a storey are formed.
struct tRaumDienste {
    void (*Erzeugt)(tPersistenterRaum& p, tkvRaum& raum) = nullptr;
    void (*Gebunden)(tPersistenterRaum& p, tkvRaum& raum) = nullptr;
    void (*NachAufbau)(tkvMauerliste& liste) = nullptr;
    // The wall list goes: what the room layer keeps for it (its openings) goes with it, before
    // its walls, so that nothing of it outlives them or is found again at the same address.
    void (*ListeAbgebaut)(tkvMauerliste& liste) = nullptr;
    // The storey's rooms filled in a plan view (under the walls).
    void (*RaeumeFuellen)(tkvMauerliste& liste, tExtDC& dc, const tPlanMalAuftrag& auftrag) = nullptr;
    // The storey's room labels in a plan view (over the walls).
    void (*RaumtexteMalen)(tkvMauerliste& liste, tExtDC& dc, const tPlanMalAuftrag& auftrag) = nullptr;
    // The openings of wall von beyond axis position ab move to wall nach, their axis positions
    // shifted by versatz (a split hands the far part's openings to the new wall, its undo back).
    void (*OeffnungenUmhaengen)(tkvUrmauer& von, tkvUrmauer& nach, float ab, float versatz) = nullptr;
    // The openings of a wall draw themselves into the plan (with the wall's drawing values).
    void (*OeffnungenMalen)(tkvUrmauer& mauer, tExtDC* dc, const tWeltAbbildung& abbildung, bool blass,
                            bool gefuellt, bool hervorheben, int32_t extra) = nullptr;
    // The room is open upwards (oben) or downwards: a void that floors and ceilings leave out.
    bool (*Offen)(const tkvRaum& raum, bool oben) = nullptr;
    // The 3D objects the openings of a storey bring along (windows), placed in their walls.
    void (*Instanzen3D)(tkvMauerliste& liste, std::vector<kviobjtyp*>& instanzen) = nullptr;
    // Raises a room into an engine room of its own: its walls (their faces in the first entries
    // of waende's materials), floor and ceiling. False leaves the room to the walls' own raising.
    bool (*Hochziehen)(tkvRaum& raum, const std::vector<matTyp>& waende, kviobjtyp*& ergebnis) = nullptr;
    // The wall is being deleted: the virtual copies of its openings in other walls go, and an
    // opening of it that is itself a copy takes its source and the source's other copies along.
    void (*VirtuelleKopienLoeschen)(tkvUrmauer& mauer) = nullptr;
    // The virtual copies of the storey's openings take their sources' sizes again.
    void (*VirtuelleFensterNeuBerechnen)(tkvMauerliste& liste) = nullptr;
    // The wall's openings fire their change event with the bits.
    void (*OeffnungenEreignis)(tkvUrmauer& mauer, int32_t bits) = nullptr;
    // The wall's openings move along its axis: the unselected ones by andere, the selected ones
    // by selektierte (the one path for every move of openings with their wall); or they fit a
    // new wall thickness.
    void (*OeffnungenVerschieben)(tkvUrmauer& mauer, float andere, float selektierte) = nullptr;
    void (*OeffnungenDickeAendern)(tkvUrmauer& mauer, float dicke) = nullptr;
    // The persistent room leaves its housing unit and forgets it.
    void (*AusWohneinheitEntfernen)(tPersistenterRaum& p) = nullptr;
    // The number of openings a wall holds, and their holes for the storey's 3D export through
    // the hole callback (its second argument is the hole as the openings give it).
    int32_t (*OeffnungenZaehlen)(const tkvUrmauer& mauer) = nullptr;
    // The plan outlines of the room's ceiling holes (decke) or floor holes; false when none.
    bool (*Deckenloecher)(const tkvRaum& raum, bool decke, std::vector<std::vector<tV2>>& loecher) = nullptr;
    bool (*Loecher3DExportieren)(const tkvUrmauer& mauer, int32_t (*loch)(void*, const void*), void* kontext) = nullptr;
};
void RaumDiensteSetzen(const tRaumDienste& dienste);
const tRaumDienste& RaumDienste();

// A room's data that outlives re-tracing. Nummer is the key the wall segments carry for the
// record (and the number the storey's engine rooms take); it never changes while the record
// lives, so it also serves as the record's identity in the project file.
class tPersistenterRaum : public TBPObject {
public:
    explicit tPersistenterRaum(int32_t nummer) : Nummer(nummer) {}
    int32_t Nummer = 0;
    std::string Name;
    bool Vergeben = false;   // a room of the running rebuild holds it
    tkvRaum* derAktuelleRaum = nullptr;   // the room bound in the last rebuild (nil while unbound)
    tkvMauerliste* dieMauerliste = nullptr;
    // The key the segments carried when this record was made for a loaded storey (0: none).
    int32_t derLaderaum = 0;
    tPersRaumZusatz* dieDaten = nullptr;   // owned
    ~tPersistenterRaum() override { delete dieDaten; }
};

class tPersistenteRaeume : public TCollection {
public:
    tPersistenteRaeume() : TCollection(true, 10, 20) {}
    tPersistenterRaum* Raum(int32_t i) const { return AtAls<tPersistenterRaum>(i); }
    tPersistenterRaum* MitNummer(int32_t nummer) const;
    // The record made for segments that carried this key when they were loaded; nil when none.
    tPersistenterRaum* Laderaum(int32_t schluessel) const;
    // The smallest number from ab on that no persistent room carries.
    int32_t NaechsteFreieNummer(int32_t ab) const;
    void Zuruecksetzen();
};

class tkvRaum : public TBPObject {
public:
    tkvRaum(tkvMauerliste* liste, tkvKontur* kontur, int32_t nummer);
    ~tkvRaum() override;
    tkvMauerliste* dieMauerliste = nullptr;
    tkvKontur* dieKontur = nullptr;   // not owned
    int32_t dieRaumnummer = 0;
    tPersistenterRaum* derPersRaum = nullptr;   // not owned: the storey's persistent rooms
    TCollection dieUmgebendenRaeume;            // not owned
    tkvRaum* derUmgebendeRaum = nullptr;
    TCollection dieLoecher;                     // not owned: hole contours

    virtual bool binDieWohnung() const { return false; }
    // 1: the contour lies inside this room; 3: this room lies inside it; 2: apart.
    virtual int32_t BeziehungZu(const tkvKontur* kontur) const;
    void BestimmeUmgebendenRaum();
    // Unless it has one, lets the segments of its contour vote by length for a persistent room.
    void BestimmeMaterialUndPersRaum();
    float derStimmanteil = 0;   // the border length that voted for the record it took
    float Flaeche() const;
    bool Offen(bool oben) const;
    // The rooms whose nearest surrounding room is this one.
    std::vector<tkvRaum*> Innenraeume() const;
    // The innermost room at the point, descending through the inner rooms: this room when none
    // of them holds it (imLoch then tells whether the point lies in one of this room's holes),
    // nil when the point lies outside this room's contour (the flat has none: any point).
    tkvRaum* derRaumAnderStelle2D(const tV2& p, bool& imLoch) const;

    // The claddings of the room's hole contours, made once (and anew while the switch for fresh
    // claddings is set or after Mauerverkleider freed them).
    std::unique_ptr<tMehrereMauerwerkVerkleider> dieMauerverkleider;
    static bool FrischeMauerverkleider;
    tMehrereMauerwerkVerkleider* MauerverkleiderBesorgen(const Dachliste& daecher);
    // Clads this room's masonry, then that of its inner rooms (the flat: the whole storey).
    void MauerwerkVerkleiden(const Dachliste& daecher, tkvEinGeschoss* unten, tkvEinGeschoss* oben,
                             const tVerkleidungsziele& ziele);
    // This room's and its inner rooms' claddings go (the walls or the roofs changed), and with
    // them their room-book slices.
    void MauerverkleiderFreigeben();

    // The room-book slices of the room cut at its building's roofs, made on first use (minimum
    // height 0.01) and kept until the claddings go.
    tRBVolumenBestimmer* VolumenBestimmer();
    std::unique_ptr<tRBVolumenBestimmer> derRBVolumenBestimmer;

private:
    // A new record (with the loaded key, else the next free number), filed in the storey.
    tPersistenterRaum* NeuerPersRaum(int32_t geladen);
    void PersRaumBinden(tPersistenterRaum* p, bool neu);
};

// The flat: a room without contour that holds all rooms of the storey (itself first) and the
// outer contours as its holes.
class tkvWohnung : public tkvRaum {
public:
    explicit tkvWohnung(tkvMauerliste* liste) : tkvRaum(liste, nullptr, 0), dieRaeume(false, 10, 10) {}
    ~tkvWohnung() override;
    TCollection dieRaeume;   // the flat first, then the rooms (owned except the flat)
    bool binDieWohnung() const override { return true; }
    int32_t BeziehungZu(const tkvKontur*) const override { return 1; }
    tkvRaum* Raum(int32_t i) const { return dieRaeume.AtAls<tkvRaum>(i); }
    void Ausraeumen();   // frees the rooms, keeps the flat
    bool WohnungLeer() const { return dieRaeume.Count <= 1; }
    void FindeLoecher(TCollection& konturen);
};

// Candidates weighed by length; the heaviest wins (equal weights: the smallest key).
class tBDmaterialsammlung {
public:
    void NeuesMaterial(int32_t schluessel, int32_t wert, float gewicht);
    // The winner's key (0 without candidates) and value.
    int32_t DerGewinner(int32_t& wert) const;
    float Gewicht(int32_t schluessel) const;   // 0 for an unknown key

private:
    struct tEintrag {
        int32_t Schluessel, Wert;
        float Gewicht;
    };
    std::vector<tEintrag> eintraege_;   // sorted by key
};
