// A wall segment: one visible stretch of a wall face between two intersection points. Contours
// are traced from segments, rooms take their persistent data through them, and the segment
// carries the surface settings of its stretch of wall across every new intersection.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "Basispolygon.h"
#include "ClipObjekt.h"
#include "ClipViewSections.h"
#include "Elementsammlungen.h"
#include "Fassaden.h"
#include "Objektpool.h"
#include "Raumbuchflaeche.h"
#include "SegmentOeffnungen.h"
#include "Selektierbares.h"
#include "Wandsaetze.h"

class tkvWand;
class tkvUrmauer;
class tkvKontur;
class tkvMauerliste;
class tkvRoomWallAdder;
class tFTWLLochmacherInterface;
struct Dachliste;


constexpr int32_t SegmentTypeInfo = 12;

// A wall face's line in the room book. Objects travel as their ids.
struct tRBWandSatz {
    float Laenge = 0;        // in the room-book length unit
    float Flaeche = 0;       // in its square (the formula's value unless the room book runs plain)
    int32_t Text = 0;        // what the caller's text callback answered for the formula
    int32_t LeererText = 0;
    int32_t Fenster = 0, Tueren = 0;
    int32_t Selektiert = 0;
    int32_t Segment = 0;     // the segment's id
};
static_assert(sizeof(tRBWandSatz) == 32);
using tRBTextAblage = int32_t (*)(const char* text);

// A segment as the automation interface reads it; the wall, the contour and the persistent room
// are given by their ids, the clip table by the segment's id (0 without a table).
struct tSegmentOCXDaten {
    tV2 Start, Ende;
    float Unten = 0, Oben = 0;
    int32_t Clipart = 1, nClip = 0, ClipTabelle = 0;
    float Laenge = 0, Flaeche = 0;
    int32_t Mauer = 0, Seite = 0, Kontur = 0, PersRaum = 0;
    int32_t Virtuell = 0, Aussen = 0;
    int32_t Fenster = 0, Tueren = 0, Loecher = 0;
};
static_assert(sizeof(tSegmentOCXDaten) == 80);

class tkvSegment : public tkvInNurEinemGeschossSelektierbares, public tClipViewSegment, public tFassadensegment {
public:
    OBJEKTPOOL_OPERATOREN
    // vorgabeID: the stored object number of a loaded segment (0: a fresh id).
    tkvSegment(tkvWand* wand, const WandPunktSatz& start, const WandPunktSatz& ende, const tTexturSatz& textur,
               bool sichtbar, bool fassade, const float linienfarbe[3], int32_t materialdaten);
    ~tkvSegment() override;

    tkvWand* dieWand = nullptr;
    tkvKontur* meineKonturen[2] = {nullptr, nullptr};
    int32_t derMaterialIndex = -1;
    int32_t derMaterialIndex2 = -1;
    WandPunktSatz dieStartecke, dieEndecke;
    float dieLambdas[2] = {0, 0};
    float dieMauerLambdas[2] = {0, 0};
    tTexturSatz dieTexProps, dieTexPropsBasis;
    float dieLinienfarbe[3] = {0, 0, 0};
    bool istSichtbar = true;
    tTexturSatz dieRaumTexProps[2];
    int32_t derPersRaum = 0;           // number of the persistent room last bordered (0: none)
    int32_t derGeladenePersRaum = 0;   // the token read from an image
    bool gehoertZurFassade = false;
    bool gehoertZurFassadeGemerkt = false;
    tClipObjekt* dieClipDaten = nullptr;          // owned
    tClipObjekt* dieSchnittClipDaten = nullptr;   // owned
    tClipObjekt* dieLochClipDaten = nullptr;      // owned as well: nothing else frees it
    tkvSegment* derVorgaenger = nullptr;
    tkvSegment* dieVorlaeufer[2] = {nullptr, nullptr};
    tkvSegment* dieNachfolger[2] = {nullptr, nullptr};
    tkvSegment* dasGegensegment = nullptr;
    bool imKuehlschrank = false;
    int32_t dieLightMapGroesse = 0;
    std::vector<tV2> PolyMerker;    // contour polygon as the user left it
    std::vector<tV2> dasKonturPoly;
    bool hatKonturPoly = false;
    bool KonturPolyBearbeitet = false;
    uint8_t dieKonturPolyEinstellungen[19] = {};
    std::vector<tV2> dasOrgKonturPoly;   // the default outline as KonturPolyBauen made it
    std::vector<tV2> dasClipPoly;        // the face's clip rectangle
    tMatrix44 dieKonturMatrix = MatrixEinheit;         // world to face plane
    tMatrix44 dieKonturMatrixInvers = MatrixEinheit;   // face plane to world
    int32_t derKonturPolyTyp = 0;
    bool KonturPolyVerarbeitet = false;   // the wall raises this segment through its contour
    // Where the neighbour walls of a contour wall move this segment's start and end, and the
    // covers that close the gaps at its ends (working state of the neighbour processing).
    WandPunktSatz dieVerlaengertenEcken[2];
    bool hatVerlaengerteEcken = false;
    struct tAbdeckung {
        bool Gesetzt = false;
        tV2 Richtung;
        float Breite = 0;
    };
    tAbdeckung dieAbdeckungen[2];   // start cover, end cover
    // The ceiling closure strip of a contour wall and the strips continuing it over the
    // neighbour walls at the start and the end, each in its own plane (matrices plane to world).
    std::vector<tV2> dasDeckenAbschlussPoly;
    tMatrix44 dieDeckenAbschlussMatrix = MatrixEinheit;
    std::vector<tV2> dieKappenPolys[2];
    tMatrix44 dieKappenMatrizen[2] = {MatrixEinheit, MatrixEinheit};
    // Per segment of the opposite long face: the number of the room behind it and this
    // segment's default outline widened by 1 m on both sides.
    struct tGegenRaum {
        int32_t Raumnummer = 0;
        std::vector<tV2> Polygon;
    };
    std::vector<tGegenRaum> dieGegenRaumNummern;
    LinieUndFuellung dieLinieUndFuellung;
    bool mitPutz = false;
    float diePutzstaerke = 0.015f;
    int32_t derLinientyp = 0;   // the line type the segment takes from its wall
    tSegmentOeffnungen dieFTWLs__;   // the openings cut into this stretch of face
    // Holes of openings being dragged over the face (not owned): cut with the openings' holes.
    std::vector<tFTWLLochmacherInterface*> dieLochmacher;

    // Stretches the plan line is split into for drawing (each block two tV2 points); empty: one
    // line from the start to the end corner.
    tkvStreckensammlung dieAbschnitte;

    tkvUrmauer* dieMauer() const;

    // ---- hit tests and plan drawing ----
    // The foot of the point falls on the stretch and it lies within half the wall thickness.
    bool istInnerhalb(const tV2& punkt) override;
    // The point lies on the stretch (tolerance 1e-4).
    bool istInnerhalbEX(const tV2& punkt) override;
    // Within the pick tolerance (pixels x toleranz, the world size of a pixel) of the stretch or
    // its corners; on the wall's side of a long face within half the thickness.
    bool istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    float pickFlaeche() override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    virtual void MaleInDCVoll(tExtDC* dc, const tWeltAbbildung& abbildung, bool mitSelektion, bool blass);
    // A solid pen whose width follows the zoom: the selection or transfer colour, else the line colour.
    HPEN _EinDickerStift_(const tWeltAbbildung& abbildung, bool selektiert, bool blass);
    // The architect-style face line: the pieces between the openings in the segment's line kind.
    void MarkiereTeilSegmente(tExtDC* dc, const tWeltAbbildung& abbildung, bool selektiert, bool blass);
    void weiterUnterteilen() { dieAbschnitte.FreeAll(); }
    // A segment of a virtual wall's body: it bounds rooms but has no surface.
    virtual bool binVirtuell() const { return false; }
    // The segment may be part of a bay (dormer segments decide for themselves).
    virtual bool inErkerOK() const { return true; }
    tV2 gp(int i) const override { return i == 0 ? PunktVon(dieStartecke) : PunktVon(dieEndecke); }
    float gLam(int i) const { return dieLambdas[i]; }
    float Laenge() const;
    virtual void lamMauerBerechnen();
    void LadenAbschliessen() { lamMauerBerechnen(); }
    void RichtungUmdrehen();
    tkvKontur* dieKontur() const { return meineKonturen[0]; }
    // Starts a contour at this segment when it has none yet and lets it trace itself.
    void NeueKontur(tkvMauerliste* liste);

    // Fit tests of an opening at axis position x with width w.
    bool LiegtImInneren(float x) const;
    bool LiegtImInnerenEX(float x) const;
    bool kannFTWLEinfuegen(float x, float w) const;
    bool kannFTWLEinfuegenEX(float x, float w) const;
    bool kannFTWLTeilweiseEinfuegen(float x, float w) const;
    bool kannFTWLTeilweiseEinfuegenEX(float x, float w) const;
    bool SegmentSichtbar() const { return !dieClipDaten || dieClipDaten->Art != 0; }
    int32_t Geclippt() const override { return dieClipDaten ? dieClipDaten->Art : 1; }
    void ClippdatenLoeschen();

    // Raising into the room being built in the 3D engine. nurKuehlschrank: raise only a
    // segment set aside in the cold store. Indextabelle maps the segment's material index to
    // the room's (none: the index itself). Texturversatz shifts the texture by the height
    // between the room's ceiling underside and the storey's top.
    virtual void WandHochziehenEX(bool nurKuehlschrank, const int32_t* Indextabelle, bool Texturversatz);
    void WandHochziehen(const int32_t* Indextabelle, bool Texturversatz) {
        WandHochziehenEX(false, Indextabelle, Texturversatz);
    }
    int32_t derIndex(const int32_t* Indextabelle) const;
    // The second material index (roof-clipped pieces): the first one's while still unset.
    int32_t derIndex2(const int32_t* Indextabelle);
    // Sets the segment aside in the cold store (only a visible one); true when that changed,
    // and the storey is then raised anew.
    virtual bool Kuehlschrank(bool an);
    // Neither end of this face nor of the opposite long face borders the outside.
    virtual bool bothSidesInside() const;
    // The height of the start or end cover's top above the segment's bottom.
    float AbdeckungsHoehe(bool amEnde) const;
    void AbdeckungenHochziehen(tkvRoomWallAdder& adder, uint32_t material, float unten, float su, float sv);
    // Clads the ceiling holes above and the floor holes below the room where they cut the
    // segment (each only when there is a storey on that side and the room is not open there).
    void NachbarLoecherVerkleiden(tkvRoomWallAdder* adder, int32_t material) const;
    // Level i (0 raw floor, 1 finished floor, 2, 3 ceiling underside, 4 storey top) of the
    // segment's room, which takes its storey's levels.
    virtual float MeinNiveau(int32_t i) const;
    float dasUntereNiveau() const { return MeinNiveau(0); }
    // Height of the start or end corner's top for closing gaps: by the clip kind the bottom, the
    // top, or the bottom raised by the clip profile's first or last height.
    float zEcke(bool amEnde, float unten, float oben) const;
    // Closes the gap between this segment's end and the start of the next segment round the
    // wall with a quadrangle, where a hidden stretch of the wall would leave it open.
    void LueckeSchliessen(float unten, float oben);
    // True for a segment of the same wall whose stretch along the wall overlaps this one's.
    virtual bool LiegtGegenueber(const tkvSegment* andere) const;
    // A segment set aside in the cold store is drawn on its own: its face in the room gets a
    // hole over its whole stretch, and the rooms behind it see through that hole.
    virtual void WegenKuehlschrankWegschneiden(bool nurKuehlschrank, tkvRoomWallAdder& adder, float unten,
                                               float oben) const;
    // The wall's bottom and top caps, round its faces' segments.
    void MauerKappenHinzufuegen(tkvRoomWallAdder& adder, float unten, float oben);
    // The segment that follows this one round its wall: on its face, else on the next face
    // that has segments.
    tkvSegment* NaechstesSegmentDerMauer() const;
    void LoecherausSchneiden(tkvRoomWallAdder& adder, const tV2& texUrsprung, const tV2& richtung, float vz,
                             float su, float sv, float unteresNiveau, float wandOben) const;
    // A hole maker cuts its hole into this face until it is taken away again (once per maker).
    void InsertLochmacher(tFTWLLochmacherInterface* macher);
    void LochmacherWegMit(tFTWLLochmacherInterface* macher);
    // The face lies left of its wall's axis (start to end).
    bool LinksDerMauerachse() const;
    // Clads where the slab holes (their plan outlines) run along the segment, between the
    // absolute heights unten and oben: there the wall shows inside the hole. A roof-clipped
    // segment is clad only below its clip profile.
    void SchneidendeLoecherVerkleiden(tkvRoomWallAdder* adder, const std::vector<std::vector<tV2>>* loecher,
                                      int32_t materialIndex, float unten, float oben) const;

    // ---- roof clipping ----
    // The segment belongs to an outer contour (the flat's side of the walls).
    bool binAussen() const;
    // The plan outline the roofs clip: from the start and end (with mitInnenrand 0.02 to their
    // right) to end and start 0.02 to their left.
    void getContourPoly(bool mitInnenrand, tV2 (&punkte)[4]) const;
    // Takes a clip table of kind 0 (the roofs), 1 (sections) or 2 (holes) between bottom and top;
    // true when the segment is now cut by the roofs (its roof clip is not the plain rectangle).
    bool AnDaechernClippen(const std::vector<tClipProfilPunkt>& tabelle, int32_t art, float unten, float oben);
    // Clips the segment with every roof of the list; false when no roof cuts it (or none can be
    // asked: no roof library, no handle).
    bool ClipWithAllRoofs(const Dachliste& liste);
    // Clips with the roofs that do not cut the wall's pieces: heights above the highest of them
    // fall to the bottom. The second list is not read.
    bool ClipWithRoofsNotClipped(const Dachliste& erste, const Dachliste& zweite);
    // ---- what the plan's clip views ask of the segment ----
    bool HatKontur() const override { return dieKontur() != nullptr; }
    int32_t Flaechenart() const override;
    bool NurFuerGauben() const override;
    // The roofs' height lines come with the roofs' plan drawing: none yet.
    int32_t DachHoehenlinienAnzahl() const override { return 0; }
    void DachHoehenlinienHolen(std::vector<tV2>& paare) const override { paare.clear(); }
    // The building's roofs clipped along the segment (false: no roof there to ask).
    bool DachClipProfil(std::vector<tClipProfilPunkt>& profil, float& unten, float& oben) const override;
    tClipObjekt& ClipViewClipDaten() override;
    // The jamb points of the openings on both long faces, from the face stretches they take.
    void Oeffnungen(std::vector<tOeffnungsLaibung>& laibungen) const override;
    bool Gaubensegmente(tGaubenSegmente& s) const override;
    bool DachAlternativUmrisse(std::vector<std::vector<std::vector<tV2>>>& daecher) const override;
    tClipViewStift SegmentStift() const override;
    tClipViewStift WandStift() const override;
    COLORREF Markierungsfarbe() const override;
    uint32_t Markierungsfarbe() override { return tkvSelektierbares::Markierungsfarbe(); }
    tClipObjekt* theClipViewClipDates = nullptr;   // owned, made on first use
    // The segment's roof clip table for the roofs of the list, chosen as its roof clip takes it,
    // with the levels it spans; false when no roof cuts the segment.
    bool DachProfilBestimmen(const Dachliste& liste, std::vector<tClipProfilPunkt>& tabelle, float& unten,
                             float& oben) const;
    // The last clipping against a first roof list: its tables and the one in use (0 or 2).
    std::vector<std::vector<tClipProfilPunkt>> dieDachClipProfile;
    int32_t derDachClipProfilIndex = 0;

    // ---- contour polygons: a user-shaped outline of the face in its own plane (x along the
    // face from the wall's reference span, y up from the storey's floor) ----
    void KonturMatrixErstellen(bool vonStart);
    void ClipPolyErstellen();
    // The shorter of the two long faces' lengths, first segment start to last segment end.
    float MaxBreiteFuerKontur() const;
    // The face's default outline; with mitClip its top follows the roof clip profile.
    void KonturPolyBauen(std::vector<tV2>& Ergebnis, bool mitClip);
    // Turns the polygon about the vertical through its box centre; by pi it is seen from the
    // other face.
    static void KonturPolyDrehen(std::vector<tV2>& polygon, float winkel);
    bool DasKonturPolyErstellen();
    bool DasKonturPolyErstellenEx();
    void DasKonturPolyLoeschen();
    bool binSegmentMitGehrung(bool& Flag1, bool& Flag2) const;
    void KonturPolyAnGehrungAnpassen();
    void KonturPolyAnBreiteAnpassen();
    // The strip closing the gap between the clear height and the storey's top over the segment,
    // and over its start and end neighbours (Startart, Endart: 0 mitre, 1 inner side, 2 axis,
    // 3 outer side); only for a wall with exactly one neighbour at each end.
    void DeckenAbschlussErstellen(tkvSegment* Startnachbar, tkvSegment* Endnachbar, int32_t Startart,
                                  int32_t Endart, bool startGerade, bool endeGerade, bool volleHoehe);
    // Adds the ceiling closure strips to the room being built (walls with contour polygons whose
    // ceiling closes outside and inside).
    void DeckenAbschlussHochziehen(const int32_t* Indextabelle);
    // The wall's floor (decke false) or ceiling closure from its floor- or ceiling-hole outline:
    // the floor at 0, the ceiling at the clear height or, with mitPolygon, the given polygon at
    // z. The room's persistent data carry no floor and ceiling textures here: plain placement.
    void KonturFBOderDecke(tkvRoomWallAdder& adder, const int32_t* Indextabelle, bool decke, bool mitPolygon,
                           const std::vector<tV2>* polygon, float z);
    // Applies the contour polygon to the wall, its opposite face and the rooms; with
    // GeschosseAnpassen an outline taller than the storey continues in the storey above
    // (Hoehenmodus 0, 1) or raises the storey (2).
    void VerarbeiteKonturPoly(tkvUrmauer* mauer, bool neuesGeschossFlag, bool GeschosseAnpassen,
                              int32_t Hoehenmodus);
    void VerarbeiteNeuesKonturPoly();
    // Copies this segment's edited outline onto the same segment of another wall; false (and a
    // warning) when the walls' long faces have different segment counts.
    bool ErzeugeKonturPolyKopie(tkvUrmauer* andere);
    // Settings bytes 1 .. 6 (kinds of the wall's ends, ceiling and floor closures), then the
    // lower level and storey height at the time of the copy, the height mode and a last byte.
    float EinstellungFloat(int32_t offset) const;
    void EinstellungFloatSetzen(int32_t offset, float wert);
    int32_t Hoehenmodus() const;

    // ---- room book ----
    // The face's outline along the wall axis as the room book decomposes it: empty when the
    // segment is clipped away; counter-clockwise.
    std::vector<tV2> AllocV2Array() const;
    // The decomposition of a roof-clipped face (nil when there is none); kept until the clip
    // changes.
    virtual const tRBFlaeche* RBZerlegung();
    virtual float RBFlaeche();
    // The face's room-book line; format nil: "%.2f" and the room book switched to the area unit
    // of the display unit.
    virtual void RB_Wand(tRBWandSatz& satz, const char* format, tRBTextAblage ablage);
    virtual void OCXData(tSegmentOCXDaten& daten, tRBTextAblage ablage);
    // Counts of the openings cut into the face by kind (window, door, wall hole).
    void RB_AnzahlFTWLs(int32_t& fenster, int32_t& tueren, int32_t& loecher) const;
    tRBFlaecheHalter dieRBFlaeche;
    bool RBZerlegt = false;
    std::vector<tV2> dieRBUmriss;   // the outline the decomposition was made from

    // ---- further answers ----
    // ---- numeric plan-part moving: the segment stands in for its wall ----
    // Set when a frame, polygon or type pick selected the segment: it then moves no wall end.
    bool perPickerSelektiert = false;
    void Selektiere(bool an, int32_t x) override;
    void SelektierePerPicker(bool an, int32_t x, bool neuZeichnen) override;
    void PNVZaehlenInit() override;
    bool PNVNurInVertretung() override { return true; }
    bool alsPlanTeilNumerischVerschiebbar(int32_t nochmal) override;
    // A long face moves both ends (none when picked by a frame), face 1 the axis end, face 3 the start.
    void PNVMauerEintragen(void* listen) override;
    bool KannAlsQuelleDienen() override { return true; }
    bool SollKopiertWerden() override { return false; }
    bool KannPositionseingabe() override { return true; }
    bool HoleLinie(tV2& a, tV2& b) override;
    // The wall's four corners.
    bool HoleEcken(tV2* ecken, const void* ansicht) override;
    // The 52-byte texture record (the texture properties, the ray-light mode and value).
    bool GetTexturProps(void* a) override;
    bool GetTexturPropsEx(void* a, void* b) override;
    // The segment bounds the flat: it lies on the outside of the storey.
    bool istFassadenelement() const;

    // ---- the building's facade: the segment as one of its faces ----
    tV2 Anfang() const override { return gp(0); }
    tV2 Ende() const override { return gp(1); }
    tkvEinGeschoss* Geschoss() const override;
    int32_t Konturnummer() const override;
    // A face takes the facade's material from below while its wall's type says so.
    bool MaterialVonUnten() const override { return gehoertZurFassade; }
    // The 52-byte surface record: the texture properties, the ray-light mode and value.
    tOberflaechenDaten Oberflaeche() const override;
    void OberflaecheSetzen(const tOberflaechenDaten& o) override;
    // Remembered once for undo, taken, and announced (event 32).
    void TexturMitUndoSetzen(const tOberflaechenDaten& o) override;
    // Leaves the facade; gehoertZurFassade 0 means the face takes no part in any.
    void FassadeLoesen();
    // The segment's positions along its face and the stretch its openings take (minimum ..
    // maximum); false, with minimum = end and maximum = start, on an end face or without openings.
    bool BerechneFreieLambdas(float& start, float& minimum, float& maximum, float& ende) const;
    // The pieces of the face line the openings leave, in order.
    void FreieStrecken(std::vector<std::pair<tV2, tV2>>& strecken) const;
    // The face line between the openings, in the line data's colour (architect-style) or in
    // the segment's line colour; true.
    bool Exportiere2DEX(tExport2D* export2D) override;

    // ---- 2D properties, component types, texture and ray-light record (one undo step each) ----
    // Another segment's component type (when the setting to carry it is on), 2D flag and
    // line-and-fill record; any other source is ignored.
    void Eigenschaften2DSetzenEX(const void* quelle, int32_t x) override;
    // The component type's index and the line-and-fill record of its row.
    void SetzeLinientypUndFuellung(int32_t typ, bool anwenden, bool mitUndo) override;
    // Nothing when the record is the same; the storey is raised anew.
    void SetzeRLInfo(uint8_t modus, float wert, bool mitUndo);
    // Remembers the texture once for the undo of a texture exchange (until reset).
    void UndoTexturMerken() { UndoTexturMerkenEX(false); }
    void UndoTexturMerkenEX(bool stuecke);
    void UndoTexAustauschRuecksetzen() { TexturGemerkt = false; }
    bool TexturGemerkt = false;

    int32_t TypeInfoID() override { return SegmentTypeInfo; }
    int32_t UndoResID() override { return 16943; }
    // A face segment stands for its wall: deleting it deletes the wall (with the wall's own step).
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
};

// True while a project is being opened: openings then fit with 0.9 of their half width.
extern bool ProjektWirdGeoeffnet;
