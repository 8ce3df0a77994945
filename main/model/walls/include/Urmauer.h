// A wall: a straight axis, a thickness and a wall type's settings. Its rectangle's four sides are
// its faces; the intersector hands it its outline and the faces their segments. The wall also
// answers where openings fit and which walls a wide window runs across, and it stores itself
// as a memory image (versions 0 to 4).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Basispolygon.h"
#include "Elementsammlungen.h"
#include "kvroombuild.h"
#include "Objektpool.h"
#include "Selektierbares.h"
#include "Verschneider.h"
#include "Wand.h"
#include "Wandsaetze.h"

class tkvMauerliste;
class tMauerEndeInterface;
class tWandMass;
class tkvSegment;
class tkvEinGeschoss;
class tovpGebaeude;
class tkvSegmentTrennpunkte;
class tkvRoomWallAdder;
struct Dachliste;
struct Treppenliste;
struct tClipProfilPunkt;

constexpr int32_t MauerTypeInfo = 2;
constexpr uint32_t MauerVerschnitten = 0x2;   // the intersector answered for the wall this pass
constexpr float MauerMindestlaenge = 0.0099f;

// Keeps a zero-terminated formula text (at most 10000 characters) and answers where it lies.
using tRBTextRueckruf = char* (*)(const char* text);

// The storey's 3D export: the volume callback takes one wall's body (axis, outline corners,
// opening count, wall type, thickness, height, per face whether it holds a segment, and the
// levels of the corners' bottoms and tops: raw floor twice, storey top twice); the hole
// callback takes the openings' holes, in the form the openings give them.
struct tMauerVolumen {
    tV2 Start, Ende;
    tV2 Ecken[4];
    int32_t Oeffnungen = 0;
    int32_t Wandtyp = 0;
    float Dicke = 0, Hoehe = 0;
    int32_t Flaechen[4] = {0, 0, 0, 0};
    float Niveaus[4] = {0, 0, 0, 0};
};
using tMauerVolumenExport = int32_t (*)(void* kontext, const tMauerVolumen& volumen);
using tMauerLochExport = int32_t (*)(void* kontext, const void* loch);
// What an opening's Exportiere3DLoecher receives: the callback and its context.
struct tLochExportAuftrag {
    tMauerLochExport Loch = nullptr;
    void* Kontext = nullptr;
};

// Where the wall image is going (decides versions and texture sources).
enum class tMauerabbildArt { V4, V3, V1 };

class tkvUrmauer : public tkvInNurEinemGeschossSelektierbares {
public:
    OBJEKTPOOL_OPERATOREN
    // liste nil: the storey's wall list.
    tkvUrmauer(const tV2& start, const tV2& ende, const tMauerProps& props, tkvEinGeschoss* geschoss,
               int32_t materialRef, tkvMauerliste* liste = nullptr);
    ~tkvUrmauer() override;

    tkvWand* dieWandseiten[4] = {nullptr, nullptr, nullptr, nullptr};   // owned
    tV2 derAnfangspunkt, derEndpunkt;
    float dieLaenge = 0;
    WandPunktSatz dieEcken[4];   // outline corners as the intersector left them
    tV2 dieRohecken[4];
    tEckzustand dieEckzustaende[4];
    int32_t dieVerschneiderNummer = -1;
    tMauerProps dieMProps, dieOrgMProps;
    tV2 dieFensterenden[2];
    tkvMauerliste* dieMauerliste = nullptr;
    int32_t derListenIndex = -1;
    uint8_t AbschlussartAnfang = 0, AbschlussartEnde = 0;
    bool ErweiterterMauerabschluss = false;
    bool DeckeAnzeigen = false, DeckeAussenInnen = false, BodenAnzeigen = false, BodenAussenInnen = false;
    WandPunktSatz dieKonturBezugsspanne[2];
    uint8_t reichtInsObereGeschoss = 0;
    uint8_t WandKonturSeitenTextur = 0;
    LinieUndFuellung dieLinieUndFuellung;
    uint8_t mitDaechernVerschneiden = 0;
    uint8_t mitTreppenVerschneiden = 1;
    std::vector<int32_t> DaecherNichtClippen;
    std::vector<int32_t> TreppenZumClippen;
    uint8_t Konturzustand = 0;
    int32_t dieSeiteDesKonturPolys = -1;   // the face of the last contour edit
    uint8_t DachclippingBehalten = 0;      // contour polygons keep the roof clipping

    // ---- neighbour walls of a contour wall (working state) ----
    // Written by the wall that collected this one: where it touches that wall (0 its start,
    // 2 its end, 1 between) and with what (0 its start, 2 its end, 1 its side).
    uint8_t dieNachbarSeite = 0, dasNachbarEnde = 0;
    int32_t dieNachbarnAmAnfang = 0, dieNachbarnAmEnde = 0;
    std::vector<tkvUrmauer*> dieNachbarMauerliste;   // not owned, each wall once
    // The outlines the wall cuts out of the ceiling above and the floor below it.
    std::vector<tV2> dasDeckenloch, dasBodenloch;
    // The segment chosen for the ceiling closure strip and how its neighbours end.
    struct tDeckenAbschlussWahl {
        tkvSegment* Segment = nullptr;
        tkvSegment *Startnachbar = nullptr, *Endnachbar = nullptr;
        int32_t Startart = 0, Endart = 0;
        bool startGerade = false, endeGerade = false, volleHoehe = false;
    };
    tDeckenAbschlussWahl derDeckenAbschluss;
    // Finds the walls touching the faces 0 and 2 and writes their codes.
    void SammleNachbarn();
    // Shapes the neighbours' ends and covers by the end settings and rebuilds the hole outlines;
    // always true.
    bool BearbeiteAlleNachbarn(int32_t seite, bool andereSeite, bool volleHoehe);
    // The neighbours' changed ends and covers are dropped (this wall goes).
    void LoescheNachbarMauerliste();
    void DeckeLochErstellen(int32_t l, const tV2& p0, const tV2& p1, const tV2& p2, const tV2& p3);
    void BodenLochErstellen(int32_t l, const tV2& p0, const tV2& p1, const tV2& p2, const tV2& p3);
    void DeckeLochErstellenKomplett();
    void BodenLochErstellenKomplett();
    // Separation points of the long faces' segments (owned, made on first use), sorted by the
    // distance from the contour reference span's start; each pairs the segments opposite there.
    tkvSegmentTrennpunkte* dieSegmentTrennPunkte = nullptr;
    // The pieces of a contour wall's body, one slot per piece and long face (0: face 0, 1:
    // face 2), held from one raising to the next reset.
    struct tVolleWandStueck {
        bool Gueltig = false;
        kvroomwalltyp Satz{};
        std::unique_ptr<tkvRoomWallAdder> Adder;
    };
    static constexpr int32_t VolleWandKapazitaet = 129;
    std::vector<tVolleWandStueck> dieVolleWand[2];
    // The dialog library's layer layout data, kept opaque as read or made.
    std::vector<uint8_t> dieLayoutDaten;
    bool hatWandPolSchnitt = false;
    uint8_t dieWandPolSeite = 0;
    std::vector<int32_t> dieWandIDs;   // ids of the wall-polygon intersection
    // The former list index and id of each junction wall, so that dissolving the junction puts
    // the wall list back in its order; not stored (a loaded junction keeps the order it finds).
    std::vector<std::pair<int32_t, int32_t>> dieWandPolPaare;
    bool inKreuzung = false;        // the wall of a junction record
    bool AnfangAnKreuzung = false;  // the junction touches the first body polygon, else the last
    bool LayoutGeclippt = false;    // a junction clipped the wall's body
    int32_t LinientypModus = 0;        // the base's line-type-and-fill mode
    uint8_t FuellFlag = 0;
    int32_t dieMaterialReferenz = 0;

    // ---- geometry ----
    bool Initialisieren(const tV2& start, const tV2& ende, const tMauerProps& props);
    virtual void WaendeEinziehen();
    virtual void WaendeVerschieben();
    bool NeueEndenSetzen(const tV2& start, const tV2& ende);
    // Takes thickness and wall type of props. Without force an unchanged thickness only changes
    // the type (event 128); else the wall is rebuilt around its axis, its faces and openings
    // follow, and events 168 and 128 go out.
    void NeueMProps(const tMauerProps& props, bool force);
    // New axis ends; beyond 0.01 in dx or dy the openings move along the axis, the unselected
    // ones by dx, the selected ones by dy. The wall is rebuilt (NeueMProps with force) and
    // reports the change with its segments and openings.
    void AnNeueEndenAnpassenEX(const tV2& start, const tV2& ende, float dx, float dy);
    void AnNeueEndenAnpassen(const tV2& start, const tV2& ende) { AnNeueEndenAnpassenEX(start, ende, 0, 0); }
    // Ends and rebuild only: no opening moves, no event.
    void AnNeueEndenAnpassenEXEX(const tV2& start, const tV2& ende);
    // As one undo step (without a step when none can be recorded); undo and redo exchange ends,
    // thickness and type, the openings moving back and forth by dx (unselected) and dy (selected).
    void AnNeueEndenAnpassenEXMitUNDO(const tV2& start, const tV2& ende, bool flag, float dx, float dy);
    void AnNeueEndenAnpassenMitUNDO(const tV2& start, const tV2& ende, bool flag) {
        AnNeueEndenAnpassenEXMitUNDO(start, ende, flag, 0, 0);
    }
    bool istGueltig() const { return dieLaenge > MauerMindestlaenge; }
    float DieDicke() const { return dieMProps.Dicke; }
    void lamsMauerberechnen();
    // Axis position of a point: its projection on the axis, metres from the start point.
    float Achsenposition(const tV2& p) const;
    // The point lies in the wall's outline quadrilateral.
    bool istInnerhalbPunkt(const tV2& p) const;
    tkvSegment* SegmentNr(int32_t seite, int32_t i) const;
    int32_t AnzahlSegmente() const;

    // ---- outline and hit tests ----
    // The outline: per corner its point, or where the faces stop and begin there (4 to 8 points).
    void HoledieKontur(int32_t& anzahl, tV2* punkte, int32_t kapazitaet) const;
    // The outline in one buffer shared by all walls (the next call overwrites it).
    bool HoleEsFuerPolytest(const tV2*& punkte, int32_t& anzahl) override;
    // In the quadrilateral of the outline corners: with its border / strictly inside.
    bool istInnerhalb(const tV2& punkt) override;
    bool istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    bool imRahmen(const tAnsichtsKontext* kontext, const tRechteckS& rahmen, bool vollstaendig, int32_t x) override;
    bool WerdeGeloeschtMit(tkvSelektierbares* objekt) override;
    // The bounding corners of base, outline and raw corners, widened by twice the thickness.
    bool HoleEcken(tV2* ecken, const void* ansicht) override;
    // The first segment the point lies in (its own test), searched in faces 0, 2, 1, 3.
    tkvSegment* SegmentAnKlickort(int32_t flag, const tV2& punkt) const;
    tkvSegment* SegmentAnKlickortEX(int32_t flag, const tV2& punkt) const;
    // Some face holds a segment that is not visible or set aside.
    bool einSegmentUnsichtbar() const;
    // The first segment of face 0, then of face 2, that belongs to a facade (nil: none).
    tkvSegment* getSegWithHouseFront() const;
    // The long faces' segments take their second material (for roof-clipped pieces) from their
    // first; pieces of a roof-clipped segment would take the house front's facade.
    void SetHouseFronts();
    // The marking (blue) colour while a plan-part move stretches the wall, else the selection colour.
    uint32_t Selektionsfarbe() const;
    bool FuerMalenSelektiert() override;
    // Marks the wall blue when exactly one of its sides is counted for a plan-part move.
    void BlauMachen(bool an);
    void PNVZaehlenInit() override;
    bool istBlau = false;
    bool PNVEingetragen = false, PNVSeiteA = false, PNVSeiteB = false;
    // ---- numeric plan-part moving (the wall moves through its ends and segments) ----
    tMauerEndeInterface* dieEnden[2] = {nullptr, nullptr};   // owned: axis start, axis end
    // A stand-in's answer: always when asked again, else only for the first stand-in asked after
    // PNVZaehlenInit; never for a wall that only a dormer brings.
    bool PNVAlsTeilFragen(bool nochmal);
    // Enters the wall once into the move's wall list (tPNVWandlisten) and marks the ends that move.
    void PNVEintragen(void* listen, bool anfang, bool ende);
    // The axis ends after a move by v: each marked end moved, the others where they are.
    void HolePNVEnden(tV2& anfang, tV2& ende, bool& anfangBewegt, bool& endeBewegt, const tV2& v) const;
    // The outline as the move by v would leave it, inverted; a stretched wall marks its moving edge.
    void MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& v) override;
    // Selected itself, the wall stands in for itself too: clicked it moves whole, taken by a
    // frame or polygon it leaves the choice of ends to its selected ends and end faces.
    bool perPickerSelektiert = false;
    void Selektiere(bool an, int32_t x) override;
    void SelektierePerPicker(bool an, int32_t x, bool neuZeichnen) override;
    bool PNVNurInVertretung() override { return true; }
    bool alsPlanTeilNumerischVerschiebbar(int32_t nochmal) override { return PNVAlsTeilFragen(nochmal != 0); }
    void PNVMauerEintragen(void* listen) override { PNVEintragen(listen, !perPickerSelektiert, !perPickerSelektiert); }
    // Which faces run free over their whole length (see the plan's hatching of free walls).
    uint8_t fhg_Seitlich(uint8_t& seite) const;
    uint8_t fhg_Laengs(uint8_t& eigene, uint8_t& beide, int32_t k) const;
    // Whether the end face at the segment's start / end lies free beside it.
    void wasIstFrei(const tkvSegment* s, uint8_t& amAnfang, uint8_t& amEnde) const;

    // ---- plan drawing ----
    // The body polygons between the openings (counter-clockwise), and the whole outline when a
    // single opening takes the whole body.
    tPolySammlung diePolygone, diePolygoneEX;
    bool PolygoneGesperrt = false;
    // The openings' axis intervals the bodies were last cut at: drawing cuts anew when the
    // openings changed since (openings are placed and taken by the openings' library).
    std::vector<std::pair<float, float>> dieGeschnittenenOeffnungen;
    // Walls that only a dormer brings into the storey (dormers come with their own wall kind).
    virtual bool NurFuerGauben() const { return false; }
    // The architect-style answer of the wall: bit 1 of the third architect-view option set.
    bool agz() override;
    void InPolygoneZerlegen(bool architektengerecht);
    // The element's drawing slot: ansicht is the view's tWeltAbbildung, modus non-zero asks for
    // the selection marking; the wall is drawn filled, not pale, with its openings.
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    // kontext: the storey the view shows (nil: none); another storey's walls are drawn pale.
    virtual void MaleInDCVoll(tExtDC* dc, tkvEinGeschoss* kontext, bool blass, bool gefuellt, bool hervorheben,
                              int32_t extra, const tWeltAbbildung& abbildung);
    void MaleMitOderOhneFenster(tExtDC* dc, const tWeltAbbildung& abbildung, bool blass, bool mitFenstern,
                                bool gefuellt, bool hervorheben, int32_t extra);
    // Axis intervals taken by the openings, from the faces' segments, merged and in order.
    void OeffnungsIntervalle(std::vector<std::pair<float, float>>& intervalle) const;

    // ---- intersection ----
    bool AnOUTWALLAnpassen(const tVerschnittergebnis& ergebnis, const tVerschnitteneWand& satz, int32_t k,
                           tkvMauerliste* liste);
    void AnOUTWALLAnpassenAbschliessen();
    void WurdeUeberdeckt();
    void SegmenteAusKonturenEntfernen();
    // The change event for the wall, each of its segments and its openings.
    void EventMitSegmentenUndFTWlsAusloesen(int32_t bits);
    // Hands the wall's body to the volume callback and, when a hole callback is given, lets its
    // openings export their holes. A wall without segments exports nothing and succeeds.
    bool Exportiere3DVolumen(tMauerLochExport loch, void* lochKontext, tMauerVolumenExport volumen,
                             void* volumenKontext);
    // The 36-byte record for the intersector: raw corners and the wall's id.
    void EingabeSatz(uint8_t satz[WandEingabeSatzGroesse]) const;
    uint32_t Kennung() const { return static_cast<uint32_t>(EID.id); }

    // ---- contour polygons ----
    tkvWand* Wandseite(int32_t i) const { return dieWandseiten[i]; }
    // Length of a long face from its first segment's start to its last one's end (0: none).
    float Seitenlaenge(int32_t seite) const;
    // The contour reference span: the shorter long face, on face 0's line.
    void dieOrgSpErstellen();
    void ErstelleGegenKonturPolys(tkvSegment* segment, bool seite, int32_t art, bool);
    void SetzeSegmentRaumNummern(int32_t);
    void DieKonturPolysLoeschen();
    int32_t AnzahlGeschosseKontur() const { return 0; }
    // Rebuilds the separation points from the segment's face (see tkvSegment::VerarbeiteKonturPoly).
    void TrennpunkteErstellen(const tkvSegment* segment);
    int32_t AnzahlTrennpunkte() const;
    // Raises the pieces of the wall body the segment belongs to, both long faces paired.
    void WandHochziehen(tkvSegment* segment, int32_t seite, bool nurKuehlschrank, const int32_t* Indextabelle,
                        bool Texturversatz);
    void ResetFullRoomWall();

    // A 2D transform; a mirroring one (negative determinant) exchanges faces 0 and 2 so that
    // face 0 stays on the right of the axis.
    void TransformiereLinear(const tTransformMitDet& t) override;
    // A wall read from the clipboard goes into its wall list centred at the point, as one undo
    // step, keeping the edited contour of its first contour segment and its end settings. A wall
    // the list cannot lay out is deleted again (warning 1089) and the answer is false.
    bool EinfuegenNachCtrlV(const tV2& einfuegepunkt) override;

    // ---- splitting ----
    // Splits the wall at distance d from its start (or at the dragged point): the wall keeps
    // start .. split point, a new wall takes split point .. end with the openings beyond d and
    // the faces' textures and line records; one undo step. False (nothing changed) when the new
    // wall would be too short.
    bool TrennenUndVerziehen(const tV2* punkt, bool flag, float d);
    // Splits into n equal parts, cutting off the last part first.
    bool inNTeileAufteilen(int32_t n, bool flag);

    // ---- roofs ----
    // mitDaechernVerschneiden: 0 every roof cuts the wall, 1 none, 2 all but DaecherNichtClippen.
    // Decides which roofs cut the wall and (jetztClippen, or modes 1 and 2) clips its segments;
    // true when the wall takes part in roof clipping. Contour walls never do.
    bool testeDaecherFuerVerschneidung(bool jetztClippen);
    // Every segment of the four faces with every roof of the building and the other buildings.
    void ClipWithAllRoofs();
    void ClipWithAllRoofsMit(const Dachliste& liste);
    void DeleteAllClipdates();
    // Appends the wall list's roofs to the roofs that must not cut the wall (mode 1).
    void DaecherInClippinglisteEinfuegen(const Dachliste& daecher);
    uint8_t hatDachgeclippteTeile = 0;

    // ---- stairs ----
    uint8_t hatTreppenKontur = 0;   // a stair profile became a contour polygon
    uint8_t TreppenGetestet = 0;    // the stairs were tested since the wall was made or read
    // The plan rectangle clipped against stairs, from the shorter long face (face 0 when both are
    // equal), starting at that face when it is the asked one; false without segments.
    bool GetContourPoly(int32_t seite, std::vector<tV2>& rechteck) const;
    // One 4x4 matrix (16 floats) per stair of the list.
    std::vector<float> createMat44List(const Treppenliste& liste) const;
    // The polygon against the list's stairs between unten and oben (boden the base): the
    // profiles of its sides; false when nothing could be clipped.
    bool ClipWithStairs(const Treppenliste& liste, const std::vector<tV2>& polygon, float oben, float unten,
                        float boden, std::vector<std::vector<tClipProfilPunkt>>& ergebnis) const;
    // The stairs of TreppenZumClippen against the wall: true when the segment got the stair's
    // profile as its contour polygon. A stair that leaves the wall's top flat returns the wall
    // to "no stair" (mode 1); with zuruecksetzen a failed clipping does too.
    bool testeTreppenFuerVerschneidung(tkvSegment* s, bool zuruecksetzen);
    bool testeTreppenFuerVerschneidungMit(tkvSegment* s, const Treppenliste& liste, bool zuruecksetzen);
    bool testeOrbiTreppenFuerVerschneidung(tkvSegment* s) const;
    // Mode 1, no stairs chosen, no contour polygons.
    void TreppenverschneidungAufheben();

    // ---- component types and 2D properties (one undo step each) ----
    // Every segment of the four faces takes the type and its row's line-and-fill record; the
    // wall takes the type and the 2D flag.
    void SetzeLinientypUndFuellung(int32_t typ, bool flag2D, bool mitUndo) override;
    // Another wall's 2D flag (when the setting to carry it is on) and component type.
    void Eigenschaften2DSetzenEX(const void* quelle, int32_t x) override;

    // ---- room book ----
    // Length, face area and area formula of the wall (a contour wall: of its edited outline;
    // else the mean of its two long faces' outlines). The formula text goes through the caller's
    // keeper, whose answer lands in text. False: no measures.
    virtual bool RB_HoleMassen(float& flaeche, char*& text, float& laenge, tRBTextRueckruf rueckruf);

    // ---- openings ----
    // Axis position and the segments of faces 0 and 2 an opening of width w fits into.
    void BerechneFOTParameter(const tV2& punkt, tkvSegment*& seg2, float w, tkvSegment*& seg0, float& position,
                              uint8_t& seite) const;
    void BerechneFOTParameterEX(const tV2& punkt, tkvSegment*& seg2, float w, float mindestbreite,
                                tkvSegment*& seg0, float& position, uint8_t& seite) const;
    // Partial fits of the minimum width: face 0 at the middle of the axis, face 2 at the point.
    void BerechneFOTParameterEX2(const tV2& punkt, float mindestbreite, tkvSegment*& seg2, tkvSegment*& seg0,
                                 float& position, float& mitte, uint8_t& seite) const;
    bool kannFTWLEinfuegenOhneAndere(const tV2& punkt, float w) const;
    // Walls a window of width w at centre c with direction d runs across (empty: only this one,
    // or an end runs past a free wall end); records the window's ends in dieFensterenden.
    void FuelleFensterMauerliste(TCollection& liste, const tV2& d, float w, const tV2& c);

    // ---- dimensions bound to the wall (not owned; see MassAnWand.h) ----
    std::vector<tWandMass*> _dieMasse;
    // Enters a dimension (nil and present ones ignored) / takes it out.
    void MassEinfuegen(tWandMass* mass);
    void MassEntfernen(tWandMass* mass);
    // Before the outline is rebuilt: the segment-bound points are not re-found yet.
    void AlteMasseVorbereiten();
    // The points bound to the old segment go to the new one: onto its start or end when they
    // sat on an end, else at their axis distance on the new segment's face line. The EX form
    // takes the old segment's end point as it was (the matching gives the old object the new
    // geometry).
    void MasseUebertragen(tkvSegment* alt, tkvSegment* neu);
    void MasseUebertragenEX(const void* alt, const tV2& altesEnde, tkvSegment* neu);
    // Angle dimensions bound to the new segment re-aim their legs when its direction changed.
    void WinkelmasseAngleichen(tkvSegment* alt, tkvSegment* neu);
    void WinkelmasseAngleichenEX(const tV2& altStart, const tV2& altEnde, tkvSegment* neu);
    // After the rebuild: points not re-found lose their binding and keep their place; every
    // segment-bound point is set again; opening-bound dimensions stay entered.
    void AlteMasseEntfernen();
    // The points bound to the opening (nil: to every window, door and wall hole of the wall)
    // follow it; true when a dimension changed.
    bool BemassungVerschiebenFTWL(void* oeffnung);
    // Every point bound to this wall loses its binding (the element reference stays).
    void MasseLoesen();
    // Opening-corner bindings renumbered for a mirroring transform.
    void dieFenstermasseSpiegeln();
    // The opening goes: the points bound to it lose their binding and keep their place.
    void FTWLLoeschen(void* oeffnung, bool mitUndo);
    // The wall goes: its dimensions forget it.
    void MasseFreigeben();

    // ---- memory image ----
    int32_t nBytesZumSpeichernEX();
    bool inSpeicherSchreibenEX(tSpeicherCursor& cursor);
    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& cursor) override;
    // Loads a wall of any version; nil with the reason in fehler when the image is damaged.
    // ausClipboard: a pasted image, whose header is always read as a self-sized block.
    static tkvUrmauer* AusSpeicherLaden(tSpeicherCursor& cursor, tkvEinGeschoss* geschoss, tkvMauerliste* liste,
                                        std::string& fehler, bool ausClipboard = false);
    // A wall pasted from the clipboard: the image must fill the block exactly; the same checks
    // as for stored images refuse a damaged one (nil, reason in fehler).
    static tkvUrmauer* AusClipboardLaden(const void* block, size_t groesse, tkvEinGeschoss* geschoss,
                                         tkvMauerliste* liste, std::string& fehler);
    // Image variant chosen by the persistence operations (V3 normally, V1 for the transfer copy).
    static tMauerabbildArt PersistenzVariante;

    int32_t TypeInfoID() override { return MauerTypeInfo; }
    int32_t UndoResID() override { return 16956; }  // "Wand"
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;

private:
    struct tNachbarLauf {
        tkvSegment* C = nullptr;
        tkvSegment *Startnachbar = nullptr, *Endnachbar = nullptr;
        int32_t Startart = 0, Endart = 0;
        bool startGerade = false, endeGerade = false;
        tV2 Punkte[4] = {};
        int32_t Gefuellt = 0;
        int32_t l = 0;
    };
    void NachbarEinfuegen(tkvUrmauer* n, bool& neu);
    void EndeBearbeiten(tkvUrmauer* n, bool amEnde, tNachbarLauf& lauf);
    void TStossBearbeiten(tkvUrmauer* n, bool amEnde, bool& offen);
    std::vector<tV2> LochAusNachbarlinien(int32_t l, const tV2& p0, const tV2& p1, const tV2& p2,
                                          const tV2& p3) const;
    int32_t AbbildGroesse(tMauerabbildArt art);
    bool AbbildSchreiben(tSpeicherCursor& cursor, tMauerabbildArt art);
};

// What contour editing needs of the view the user works in: its storey and its building. The
// views install one; without it contour polygons do not reach into other storeys.
class tAnsichtsbezug {
public:
    virtual ~tAnsichtsbezug() = default;
    virtual tkvEinGeschoss* aktG() = 0;
    virtual tovpGebaeude* aktGebaeude() = 0;
};
extern tAnsichtsbezug* AktuellerAnsichtsbezug;

// The version of the last wall image read (kept for the loaders of the openings).
extern int32_t LetzteGeleseneMauerversion;
