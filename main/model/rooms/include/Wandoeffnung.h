// Openings of walls: the base of every element that opens a wall (where it sits: wall, the two
// face segments beside it, its position along the axis and the side it faces; its corners and
// jamb lines), and the sorted collection of a wall's openings that decides whether a new or
// moved opening collides with those already there and binds them to the faces' new segments
// after every intersection. The walls only know the holes as stretches of their segments; the
// openings give them those stretches.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BPObjekt.h"
#include "Selektierbares.h"
#include "Vektoren.h"

class tkvUrmauer;
class tkvSegment;
class tkvMauerliste;
class tkvEinGeschoss;
struct kviobjtyp;

// One outline of a hole: points (x along the wall from the outline's origin, y height above the
// finished floor), and the depth that bounds reveals.
struct tOeffnungsUmriss {
    std::vector<tV2> Punkte;
    float Tiefe = 1e9f;
};

// Width, height and sill height of a hole.
struct tLochmasse {
    float Breite = 0, Hoehe = 0, BRH = 0;
};

// Level k (1 to 3) between the rooms on both sides of two face segments: the higher floor, the
// lower ceilings. False when a side has no room.
bool NiveauZwischenRaeumen(const tkvSegment* links, const tkvSegment* rechts, int32_t k, float& niveau);
// Level k of an opening between two face segments: floor and ceilings from the rooms on both
// sides when there are two, otherwise (and for any other kind) the storey's.
float OeffnungsNiveau(const tkvSegment* links, const tkvSegment* rechts, tkvEinGeschoss* geschoss, int32_t k);

// Opening kinds (MeinTyp).
constexpr int32_t OeffnungFenster = 0, OeffnungTuer = 1, OeffnungWandloch = 2;

class tkvSelektierbaresMitWandoeffnung : public tkvInNurEinemGeschossSelektierbares {
public:
    // Fails (throws) without both segments: an opening always sits between two faces.
    tkvSelektierbaresMitWandoeffnung(int32_t typInfo, tkvEinGeschoss* geschoss, tkvSegment* links,
                                     tkvSegment* rechts, float lambda, bool seite);
    ~tkvSelektierbaresMitWandoeffnung() override;

    tkvUrmauer* dieMauer = nullptr;
    tkvSegment* daslSegment = nullptr;
    tkvSegment* dasrSegment = nullptr;
    float dasLambda = 0;
    bool dieSeite = false;
    float dieGesamtbreite = 0;
    float dieLichteBreite = 0;
    bool mitGehrungA = false, mitGehrungB = false;
    tV2 dieStufenpunkte[4];
    tV2 derBezugspunkt;
    float derAchsabstand = 0;
    tV2 dieRichtung;
    tLochmasse dieLochmasse;
    bool dieEigeneSeite = false;
    bool StichAZeigen = true, StichBZeigen = true;
    bool mitEigenerSeite = false;
    float dieBezugsbreite = 0;
    bool ueberMehrereWaende = false;
    uint8_t derMehrwandBegleiter = 0;
    tV2 dieMehrwandRichtung;
    tV2 dieMehrwandEnden[2];
    // Outline points of a multi-wall opening: a point on one face, the axis point, a point on
    // the other face; with the five words of their record.
    std::vector<std::array<tV2, 3>> dieSegmentpunkte;
    int32_t dieSegmentpunktWorte[5] = {};
    std::string derPositionstext;

    // ---- what each kind tells about itself ----
    virtual void dasLoch(tLochmasse& m) const = 0;
    virtual int32_t MeinTyp() const = 0;
    virtual int32_t MachtNLoecher(bool) const { return 1; }
    // Outlines as seen from the face dieSeite points to (aussen) and from the other face.
    virtual const tOeffnungsUmriss& OeffnungAussen(int32_t loch) const = 0;
    virtual const tOeffnungsUmriss& OeffnungInnen(int32_t loch) const = 0;
    virtual void BerechneBreiteUndEcken() = 0;
    virtual bool SichtbaresLoch() const { return true; }
    // The engine instances the opening shows in 3D (none for a bare hole).
    virtual void Instanzen3D(std::vector<kviobjtyp*>&) {}

    // ---- placement ----
    // The hole's start (rechts false) or end along the axis.
    float LochLambda(bool rechts) const;
    // Binds the opening to new face segments and gives them its stretch.
    void NeueSegmente(tkvSegment* links, tkvSegment* rechts);
    // Sets the base geometry for the current position: axis point, direction, axis origin.
    void AchseSetzen();
    float BreiteAufWand(int32_t seite) const;
    bool EffektiveSeite() const { return mitEigenerSeite ? dieEigeneSeite : dieSeite; }
    // The jamb points of one side: E2 (S2 S1) E1 on the effective side, else E0 (S0 S3) E3.
    void StichEintragen(std::vector<tV2>& punkte, int32_t seite) const;
    void Spiegeln() { dieSeite = !dieSeite; }
    // Level k of the opening: for floor and ceiling the rooms on both sides decide.
    float Niveau(int32_t k) const;
    // After a change of size or shape: new corners and holes, the faces cut them, the storey
    // raises its walls anew.
    void NeuEinpassen();
    // Whether the opening, at its position with its current size, still fits its wall: both
    // faces take a hole of its width there and no other opening of the wall is in the way.
    bool KoennteWiederEingefuegtWerden() const;
    // The hole's stretch on one segment: distances from the segment's start corner.
    bool StreckeAufSegment(const tkvSegment& s, float& von, float& bis) const;

    int32_t UndoResID() override { return 16951; }
    bool AllgemeinLoeschenIntern(bool& flag) override {
        flag = false;
        return true;
    }
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
};

// The openings of one wall, ordered by the start of their holes along the axis (equal starts by
// their element id, a fixed order). The collection refers to its openings; the registry of the
// storey owns them.
class tkvFTWLSammlung : public TSortedCollection {
public:
    tkvFTWLSammlung() : TSortedCollection(false, 10, 1) {}
    ~tkvFTWLSammlung() override { DeleteAll(); }
    tkvSelektierbaresMitWandoeffnung* Oeffnung(int32_t i) const { return AtAls<tkvSelektierbaresMitWandoeffnung>(i); }
    int32_t Compare(void* a, void* b) override;
    void WegMit(tkvSelektierbaresMitWandoeffnung* o);
    bool neuAnordnen();
    // Moves the openings along the axis: selected ones by selektierte, the others by andere.
    void VerschiebenEX(float andere, float selektierte);
    bool minmaxLambda(float& min, float& max) const;
    // A proposed hole {width, height, sill} centred at position collides with a member (touching
    // counts); with an opening object given, their outlines must intersect as well.
    bool FTWLStoert(const tLochmasse& masse, const tkvSelektierbaresMitWandoeffnung* oeffnung, float position) const;
    bool ElementStoert(float position, float breite) const;
    void RB_AnzahlFTWLs(int32_t& fenster, int32_t& tueren, int32_t& loecher) const;
    tkvSelektierbaresMitWandoeffnung* RB_FTWLNr(int32_t n, int32_t typ) const;
};

// The openings of a storey's walls: one collection per wall, the openings owned here. After every
// intersection the openings are bound to their walls' new segments; an opening that no longer
// fits between two segments is removed (kept for the undo of the wall change).
class tOeffnungsregister {
public:
    explicit tOeffnungsregister(tkvMauerliste* liste) : dieListe(liste) {}
    ~tOeffnungsregister();
    tkvMauerliste* dieListe = nullptr;

    tkvFTWLSammlung* Sammlung(tkvUrmauer* mauer, bool erzeugen);
    // Files a new opening in its wall; false (the opening is not taken) when it collides.
    bool Einfuegen(std::unique_ptr<tkvSelektierbaresMitWandoeffnung> o);
    // Takes the opening out of its wall and hands it to the caller.
    std::unique_ptr<tkvSelektierbaresMitWandoeffnung> Herausnehmen(tkvSelektierbaresMitWandoeffnung* o);
    void SegmenteSuchen();
    int32_t Anzahl() const;
    std::vector<tkvSelektierbaresMitWandoeffnung*> Alle() const;
    int32_t Entfernte() const { return static_cast<int32_t>(dieEntfernten.size()); }

private:
    std::vector<std::pair<tkvUrmauer*, std::unique_ptr<tkvFTWLSammlung>>> dieSammlungen;
    std::unordered_map<const tkvUrmauer*, tkvFTWLSammlung*> derIndex;
    std::vector<std::unique_ptr<tkvSelektierbaresMitWandoeffnung>> dieOeffnungen;
    std::vector<std::unique_ptr<tkvSelektierbaresMitWandoeffnung>> dieEntfernten;
};

// The multi-wall part of an opening's stored record, 72 bytes from basis: the flag, the
// companion, the wall's id, the reference width, the direction, the two jamb flags, the two
// ends, the five words of the segment points and their count. Doors and windows store it alike.
void MehrwandFelderSchreiben(const tkvSelektierbaresMitWandoeffnung& o, uint8_t* satz, size_t basis);

// The openings of a wall list (made on first use; freed with OeffnungsregisterFreigeben).
tOeffnungsregister& OeffnungenVon(tkvMauerliste& liste);
void OeffnungsregisterFreigeben(tkvMauerliste& liste);
bool OeffnungsregisterVorhanden(const tkvMauerliste& liste);
// The 3D objects of the openings of a wall list, for the storey's scene.
void OeffnungsInstanzen3D(tkvMauerliste& liste, std::vector<kviobjtyp*>& instanzen);
// The openings that cut a segment (those bound to it as their left or right segment).
std::vector<tkvSelektierbaresMitWandoeffnung*> OeffnungenDesSegments(const tkvSegment& s);
// Moves the openings of wall von beyond axis position ab to wall nach, shifting their axis
// positions by versatz (a wall split and its undo); the next rebuild binds their segments.
void OeffnungenUmhaengen(tkvUrmauer& von, tkvUrmauer& nach, float ab, float versatz);
// The wall whose outline holds the point (nil when none).
tkvUrmauer* MauerAnPosition(tkvMauerliste& liste, const tV2& p);
// Where an opening of the given width goes at a plan point: the wall there, the segments of its
// faces 2 and 0, the position along the axis and the side. False when no wall or no segment of
// one face takes it.
struct tOeffnungsplatz {
    tkvUrmauer* Mauer = nullptr;
    tkvSegment* Seg2 = nullptr;
    tkvSegment* Seg0 = nullptr;
    float Position = 0;
    uint8_t Seite = 0;
};
bool OeffnungsplatzAn(tkvMauerliste& liste, const tV2& p, float breite, tOeffnungsplatz& platz);
