// A storey's wall list: the owning collection of its walls with the wall intersection pipeline
// (hand the walls to the engine's intersector, read the result back, rebuild the faces' segments,
// trace the contours, make rooms), wall insertion and deletion with undo, the sorter and the
// separation points of a face, and the wall list's memory image.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BPObjekt.h"
#include "Basispolygon.h"
#include "Geschoss.h"
#include "Raum.h"
#include "Verschneider.h"

class tkvEinGeschoss;
struct matTyp;
class tkvUrmauer;
class tkvSegment;
class tkvKontur;
class tkvWand;
class tSegmentUndRaumMerker;
class tVirtuelleWaendeImpl;
class tFassadensegment;

// What a plan view hands every element it draws: the storey it shows (others draw pale), pale,
// filled, the selection marking, a value passed on unchanged, and its mapping to the screen.
struct tPlanMalwerte {
    tkvEinGeschoss* Kontext = nullptr;
    bool Blass = false;
    bool Gefuellt = true;
    bool Hervorheben = true;
    int32_t Extra = 0;
    tWeltAbbildung Abbildung;
};

// Base of every wall list (the storey's, a window's, a wall's neighbours).
class tkvBasisMauerliste : public TCollection {
public:
    tkvBasisMauerliste(bool besitzt, int32_t limit, int32_t delta) : TCollection(besitzt, limit, delta) {}
    virtual bool LoescheSelektion() { return false; }
    virtual void RaumkolorierungNeu(int32_t) {}
};

// What the rooms layer keeps for a list (the openings of its walls): owned by the list, so that it
// never outlives it, and freed before the walls it refers to.
class tListenanhang {
public:
    virtual ~tListenanhang() = default;
};

constexpr int32_t RMPropsGroesse = 197;
constexpr int32_t MauerlisteKopfGroesse = 24;

// The storey's contents: the storey owns its wall list through tGeschossInhalt.
class tkvMauerliste : public tkvBasisMauerliste, public tGeschossInhalt {
public:
    // rmProps: the 197 bytes of edge-dimensioning properties (nil: zeros).
    tkvMauerliste(tkvEinGeschoss* geschoss, const uint8_t* rmProps = nullptr);
    ~tkvMauerliste() override;

    tkvWohnung* dieWohnung = nullptr;   // owned
    TCollection dieKonturen;            // owned
    TCollection dieEchtenKonturen;      // owned
    kvwalllisttyp* WallListHandle = nullptr;
    tVerschnittergebnis dasErgebnis;    // valid between fetch and release of one pass
    tkvEinGeschoss* dasGeschoss = nullptr;
    tPersistenteRaeume dieFestenRaeume;
    bool SauberVerfolgt = false;
    bool MerkerSelbstErzeugt = false;
    tSegmentUndRaumMerker* derSegmentUndRaumMerker = nullptr;   // not owned
    TCollection* dieNeuErzeugtenPersRaeume = nullptr;           // not owning
    uint8_t dieRMProps[RMPropsGroesse] = {};
    bool FTWLsWurdenGeloescht = false;
    tVirtuelleWaendeImpl* dieVirtuellenWaende = nullptr;   // owned
    int32_t dieGeschossIDNummer = 0;
    std::unique_ptr<tListenanhang> derOeffnungsanhang;

    tkvUrmauer* Mauer(int32_t i) const { return AtAls<tkvUrmauer>(i); }
    tkvKontur* Kontur(int32_t i) const { return dieKonturen.AtAls<tkvKontur>(i); }

    // Walls of dormers: members of the list too, but taken out for every storey-wide operation
    // and found first where a point hits one (not owning; dormers fill it).
    TCollection dieGaubenMauern{false, 4, 20};

    // ---- lookups ----
    tovpGebaeude* dasGebaeude() const;
    float dieGeschosshoehe() const;   // the storey's clear height
    // The wall lists of the storeys directly above and below in the building (nil: none).
    tkvMauerliste* ObereMauerliste() const;
    tkvMauerliste* UntereMauerliste() const;
    // The first wall hit at the point (a wall without a stretch on a long face is never hit);
    // over an ordinary wall a hit dormer wall wins; without a wall, the virtual walls' body.
    tkvUrmauer* MauerAnPosition(const tV2& p) const;
    tkvUrmauer* MauerFuerFTWLAnPosition(const tV2& p) const { return MauerAnPosition(p); }
    // With gauben the first hit dormer-only wall; else the first hit other wall, else the
    // virtual walls' body.
    tkvUrmauer* MauerAnPositionEX(const tV2& p, bool gauben) const;
    // The room that best covers the polygon of punkte[0 .. hoechster]: the room at the average
    // point unless the vertices vote for another (1 for its first vertex, 2 for each further
    // one, 1 only when that vertex lies in a hole of the room); nil when no room is there.
    tkvRaum* RaumFuerPolygon(const tV2* punkte, int32_t hoechster) const;
    tkvUrmauer* MauerMitUID(int32_t id) const;
    tkvRaum* RaumMitNr(int32_t nummer) const;
    tkvKontur* inKontur(const tV2& p) const;
    tkvKontur* KonturAnStelle(const tV2& p, bool loecher) const;
    int32_t AnzahlRaeume() const;   // rooms without the flat

    // ---- intersection pipeline ----
    bool AddOneWall(tkvUrmauer* mauer);
    bool AddOneWallMitUNDO(tkvUrmauer* mauer);
    bool AddAllWalls(bool schonEingetragen, bool gaubenPruefen);
    bool AddAllWallsMitUNDO(bool schonEingetragen, bool gaubenPruefen);
    void NeuHochziehen(bool verschneiderBehalten = false, bool mitUndo = false, bool neuEinpassen = false,
                       bool gaubenPruefen = true);
    bool MauernKoenntenVerlegtWerden();
    bool MauernHinzufuegen();
    bool kvp32WalldatenAbholen();
    void kvp32WalldatenFreigeben();
    bool dieNeuenSegmenteEintragen();
    bool KonturenVerfolgen();
    tkvSegment* NaechstesSegment(tkvSegment* s, int32_t art);
    bool inRaeumeAufteilen();
    bool RaeumeZuordnen() { return true; }
    // The point of the fetched result at position j of the segment index array (nil outside).
    const WandPunktSatz* SegmentPunkt(int32_t j) const;

    // Tells the main window whether the plan has rooms.
    void MeldeZustand();
    // ---- facades ----
    // Every contour's segments leave their facades; the outer wall faces go to the collector.
    void FassadenElementeMarkieren(std::vector<tFassadensegment*>* sammler);
    void SetHouseFronts();
    // The project traces its facades again.
    void MLFassadenSuchen();
    // The flat's rooms and 3D objects go and the storey's dependents are told; the state is
    // reported.
    void KonstruktionGeaendert();

    // ---- segment and room marker ----
    void SegmentUNDRaumMerkerErzeugen();
    void SegmentUNDRaumMerkerEntfernen();
    void SegmenteAbgleichenBeginnen(tkvWand*) {}
    void SegmenteAbgleichenBeenden(tkvWand* wand);
    void FesteRaeumeZuruecksetzen();
    void FesteRaeumeAuslichten();
    void PersRaumErzeugt(tPersistenterRaum* p);
    // Every persistent room leaves its housing unit (through the room layer).
    void AusWohneinheitenEntfernen();

    // ---- contour polygons ----
    // Every contour wall applies the contour polygon of its first segment that has one (face 0
    // before face 2) anew: reference span, contour matrix, fit to the width, then the segment's
    // processing with a as the new-storey flag, b as the height mode and c (nonzero) as the
    // storey adaptation.
    void VerarbeiteKonturPolysNeu(int32_t a, int32_t b, int32_t c);
    // False as soon as a contour wall's long face has a contour polygon reaching above hoehe.
    bool KonturPolysInGHoehe(float hoehe) const;
    // The contour walls whose marked contour polygon touches an end of the wall's long faces
    // build their polygons where missing, take the rooms' numbers and treat their neighbours anew.
    void BetroffeneKonturenNeuVerarbeiten(tkvUrmauer* mauer);

    // ---- several walls at once ----
    // Receives each wall a producer builds.
    using tMauerRueckruf = std::function<void(tkvUrmauer*)>;
    using tMauerErzeuger = std::function<void(tkvMauerliste&, const tMauerRueckruf&)>;
    // Takes the walls of herausnehmen out (not freed), lets the producer add walls and rebuilds
    // when the intersector can lay out the result; otherwise the added walls are freed again.
    bool MehrereMauernEinfuegenEX(TCollection* herausnehmen, bool mitUndo, const tMauerErzeuger& erzeuger);
    bool MehrereMauernEinfuegen(bool mitUndo, const tMauerErzeuger& erzeuger) {
        return MehrereMauernEinfuegenEX(nullptr, mitUndo, erzeuger);
    }
    void MLMauerEinfuegenCB(tkvUrmauer* mauer);

    // ---- deletion ----
    // Takes the wall out of the list; without undo it is freed. With undo and eigenerSchritt the
    // wall records its own step; without eigenerSchritt the caller has opened the wall's step
    // already (the general deletion), and a second one would put the wall back out on undo.
    // False when the wall is not in the list or the remaining walls refuse to be laid without it.
    bool MauerLoeschen(tkvUrmauer* mauer, bool mitUndo, bool eigenerSchritt = true);
    // Every wall goes (with undo one step under "Alle Wände löschen", the walls kept by it); the
    // storey is raised anew.
    void AlleMauernLoeschen(bool mitUndo);
    // The whole floor plan when machen: all walls, then the storey is raised and reported as
    // changed. The second flag has no effect. Always true.
    bool LoescheGrundriss(bool machen, bool, bool mitUndo);
    // The virtual copies that belong to the wall's openings (through the room layer).
    void alleVFTWLsLoeschenMauer(tkvUrmauer* mauer);
    // The virtual copies of the openings follow their sources' sizes (through the room layer).
    void virtuelleFensterNeuBerechnen();
    // The change event code of a wall deleted with undo (it, its segments and its openings).
    static constexpr int32_t kEreignisGeloescht = 64;
    int32_t nLoeschbareWaende() const;

    // ---- plan ----
    // Every wall rebuilds its body polygons (architect-style where the display and the wall ask).
    void InPolygoneZerlegen();
    // Walls, then virtual walls, draw themselves.
    void MaleInDC(tExtDC* dc, const tPlanMalwerte& werte);

    // ---- memory image ----
    int32_t nByteZumSpeichern(int32_t& wandBytes, int32_t& virtuelleBytes, int32_t& propsBytes);
    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& cursor) override;
    // Reads walls, virtual walls and properties and rebuilds; false with the reason in fehler
    // (then nothing was added to the list).
    bool OrvanAusSpeicherLaden(tSpeicherCursor& cursor, std::string& fehler);

    // ---- as the storey's contents ----
    bool IstLeer() override { return AnzahlRaeume() == 0; }
    bool Bewahrt() override { return false; }
    // New storey heights change no plan geometry: walls, segments and rooms stay as they are.
    void AnNeueHoeheAnpassen(void*) override {}
    // Walls and virtual walls follow a move or transform of their building; NeuAufbauen then
    // intersects the storey anew, which carries the rooms along.
    bool VerschiebeHorizontal(const tV2& d) override;
    bool TransformiereLinear(const tTransformMitDet& t) override;
    bool NeuAufbauen() override;
    // The building's roofs (a Dachliste) cut the storey's walls: contours drop their clip data
    // and every wall clips its segments at the roofs that may cut it.
    bool AnDaechernClippen(const void* dachliste, void* sammlung) override;
    // The storey in a plan view: the walls and virtual walls drawn as above, pale on a storey other
    // than the view's current one.
    void MaleInDC(tExtDC& dc, const tPlanMalAuftrag& auftrag) override;
    // The rooms' fills, through the room layer.
    void FuelleRaeume(tExtDC& dc, const tPlanMalAuftrag& auftrag) override;
    // One engine room per traced contour with its walls raised, made when first asked after a
    // change of the storey and kept until the next.
    void Instanzen3D(std::vector<kviobjtyp*>& liste) override;
    void Kollisionskanten(std::vector<tKollisionskante>& kanten) override;

private:
    std::vector<kviobjtyp*> dieRaeume3D;
    int32_t Raeume3DStand = -1;
    void Raeume3DFreigeben();
    // The storey's masonry claddings as one more 3D room (the materials of the walls' rooms).
    void MasseVerkleiden(std::vector<matTyp>& materialien);
    void VersionSetzen();
    void AufbauVorbereiten();
    bool ErgebnisVerarbeiten();
    // Warning 1535 once when the rebuild had to delete openings.
    void AufbauAbschliessen();
    void KonturenFreigeben();
    void VerschneiderNeu();
    // Lets the virtual walls cut the real faces' segments and chain their own with them.
    void VirtuelleWaendeSchneiden();
};

// The three materials of a storey's 3D rooms (light grey, mostly diffuse: the walls' own
// materials come with their surfaces); pieces drawn apart from the storey take them too.
std::vector<matTyp> Raummaterialien3D();

// The intersector version for a building: its own stored version while GebaeudeVersionVerwenden
// is on, else the program-wide GlobaleVerschneiderVersion. The intersector refuses values outside
// 0 .. 3 and keeps its previous version then.
extern bool GebaeudeVersionVerwenden;
extern int32_t GlobaleVerschneiderVersion;
int32_t VerschneiderVersionFuer(const tovpGebaeude* gebaeude);
// After every single wall added, the contour walls apply their contour polygons anew while on.
extern bool KonturPolysNachEinfuegen;

// The wall list of a storey (nil when none was made for it).
tkvMauerliste* MauerlisteVon(tkvEinGeschoss* geschoss);
// Makes storeys hold real wall lists from now on (new ones empty, read ones from their image)
// instead of keeping the wall-list bytes as read, and hands the project's facades the storeys'
// outer wall faces. The program calls it once at start.
void MauerlisteAlsGeschossinhaltAnmelden();
void FassadenquelleAnmelden();
// While one lives, wall changes do not trace the project's facades again.
struct tFassadensucheAufschieben {
    tFassadensucheAufschieben();
    ~tFassadensucheAufschieben();
    tFassadensucheAufschieben(const tFassadensucheAufschieben&) = delete;
    tFassadensucheAufschieben& operator=(const tFassadensucheAufschieben&) = delete;
};

// Walls ordered thickest first (tolerance 0.005), then longest first; not owning, duplicates allowed.
class tMauerSortierer : public TSortedCollection {
public:
    explicit tMauerSortierer(tkvMauerliste& liste);
    int32_t Compare(void* a, void* b) override;
};

// A separation point of a face: its position and the two elements that cause it.
class tSegmentTrennpunkt : public TBPObject {
public:
    tSegmentTrennpunkt(void* erster, void* zweiter, float position) : Position(position), Erster(erster), Zweiter(zweiter) {}
    float Position = 0;
    void* Erster = nullptr;
    void* Zweiter = nullptr;
};

// Separation points sorted by position; positions within 0.005 count as equal.
class tkvSegmentTrennpunkte : public TSortedCollection {
public:
    tkvSegmentTrennpunkte() : TSortedCollection(true, 4, 4) {}
    int32_t Compare(void* a, void* b) override;
};

// Cuts a box (min, max) to the plan area and merges it into (bmin, bmax); false when outside
// (in 2D also when the cut bounds meet). The 3D form merges the box's heights as they are.
bool MinMaxImPlanbereich2D(tV2& bmin, tV2& bmax, const tV2& min, const tV2& max);
bool MinMaxImPlanbereich3D(tV3& bmin, tV3& bmax, const tV3& min, const tV3& max);
