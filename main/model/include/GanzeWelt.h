// One view onto the model as the 3D engine sees it: the engine world record of the view with
// the areas that tie it to the pixels of its render target and to the screen, the engine world
// handles made from it, the mouse step factor, the coordinate mappings between screen, memory
// (render target) and world, and the camera fitting that makes a view show a box.
//
// Areas: the world area is in world units of the projection window (x, y, width, height); the
// memory area and the screen area are pixels. Memory y grows upwards, screen y downwards: the
// screen area's bottom row is memory row `top`.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "OvVisu.h"
#include "Vektoren.h"

struct tBereichF { float x = 0, y = 0, breite = 0, hoehe = 0; };
struct tBereichL { int32_t x = 0, y = 0, breite = 0, hoehe = 0; };
struct tRechteckL { int32_t links = 0, oben = 0, rechts = 0, unten = 0; };

// World to device mapping of a top view: device = scale x world + offset, per axis.
struct tPlanAbbildung { float sx = 0, sy = 0, ox = 0, oy = 0; };

// What one paint pass hands to the overlays of a view: the view information (or the device
// context while a window paints), the rectangle to draw and two flags.
struct tZeichenauftrag {
    void* Info = nullptr;
    tRechteckL Rechteck;
    uint8_t Flag1 = 0;
    uint8_t Flag2 = 0;
};

// The one who is asked before a view adapts its world to a new screen rectangle.
class tWeltAnpassungsPruefer {
public:
    virtual ~tWeltAnpassungsPruefer() = default;
    virtual bool WeltIstUngueltig(const tBereichL& rechteck) = 0;
};

// Program settings of the views (defaults as the program ships them).
struct tWeltEinstellungen {
    float Mausschritt = 30.0f;          // mouse step in pixels
    float MausfaktorMin = 0.05f;
    float MausfaktorMax = 20.0f;
    float MausfaktorAnteil = 1.0f / 6.0f;
    float SichtweiteMin = 0.5f;
    float SichtweiteMax = 1000.0f;
    float NahAnteil = 0.005f;
    float NahMin = 0.2f;
    float FernMax = 3000.0f;
    float FernMin = 100.0f;
    float AugenhoeheMax = 10.0f;        // near distance limit above the terrain
    float AugenhoeheMin = 0.4f;
    float SichtwinkelMinGrad = 0.01f;
    float ParallelNahAbstand = 0.01f;
};
tWeltEinstellungen& WeltEinstellungen();

// The terrain height under a plan point, installed by the terrain; without one there is no
// terrain and camera placement uses the plain eye height limit.
using tGelaendeHoehe = bool (*)(float x, float y, float& hoehe);
void GelaendeHoeheSetzen(tGelaendeHoehe abfrage);
bool GelaendeHoeheAbfragen(float x, float y, float& hoehe);

// The parts of the scene that measure themselves for a view, installed by the subsystems that
// own them as they come into being; nil where a part does not exist. `info` is the view's
// information record. Each answers false when it has nothing to measure.
using tSzenenbox = bool (*)(void* info, tV3& minimum, tV3& maximum);
struct tSzenenquellen {
    tSzenenbox Objekte = nullptr;           // the 3D objects of the world object
    tSzenenbox Gebaeude = nullptr;          // all buildings
    tSzenenbox Wandlisten = nullptr;        // every storey's wall list, one box
    tSzenenbox GlobaleSammlung = nullptr;   // the visible storey-independent elements
    tSzenenbox Terrain = nullptr;           // the terrain object
    tSzenenbox Terrainformen = nullptr;     // the visible terrain forms
};
tSzenenquellen& Szenenquellen();
// The default wall height of new walls (a program setting), used for an empty scene.
float& StandardWandhoehe();

// The box of the scene: the 3D objects widened by the buildings, or the buildings alone. An
// empty scene gives the sheet from (0, 0, 0) up to the default wall height, and false.
bool GetMinMax(void* info, tV3& minimum, tV3& maximum);
// Near and far distance from the scene's extent along the line of sight (far only when asked),
// then clamped with the viewing distance.
void SichtweitenAusSzene(void* info, const tV3& auge, const tV3& ziel, bool mitFern, float& fern, float& distanz,
                         float& nah);

// Drains the engine's error queue (an engine refusal leaves its reasons there).
void VisuFehlerVerwerfen();

// A top view: parallel projection with an up vector in the plane.
bool IstDraufsicht(const kvworldtyp& welt);
// Viewing distance 0.5 .. 1000; near max(0.005 x distance, 0.2) .. distance; far distance .. 3000.
void SichtweitenBegrenzen(float& nah, float& distanz, float& fern);
void ZeichenauftragFuellen(void* info, const tRechteckL& rechteck, bool flag1, tZeichenauftrag& auftrag,
                           bool flag2);

class teineGanzeWelt : public TBPObject {
public:
    // The view for the record: nil (engine errors drained) when the engine refuses it.
    static teineGanzeWelt* Create(const kvworldtyp& satz);
    static teineGanzeWelt* CreateMitBildschirm(const kvworldtyp& satz, const tRechteckL& bildschirm);
    ~teineGanzeWelt() override;

    kvworldtyp Welt{};                    // this view's own copy of the record
    tBereichF Weltbereich;
    tBereichL Speicherbereich;
    void* VooDooExtra = nullptr;          // set by the full-screen 3D output; not owned
    kvworldtyp* VooDooWelt = nullptr;     // not owned
    kvworldtyp* PickWelt = nullptr;       // owned; made on the first pick after a change
    kvworldtyp* WeltHandle = nullptr;     // owned engine copy of the record
    float Mausfaktor = 1.0f;
    float MausfaktorSechstel = 1.0f / 6.0f;
    float MausfaktorTeil = 1.0f / 6.0f;
    tRechteckL Bildschirmbereich;
    tPlanAbbildung Planabbildung;
    int32_t WinWireX = 0, WinWireY = 0;
    tBereichF GesamtWeltbereich;          // the areas the full-world handle was built for
    tBereichL GesamtSpeicherbereich;
    kvworldtyp* GesamtWeltH = nullptr;    // owned
    kvworldtyp GesamtSatz{};
    kvworldtyp* WinWireHandle = nullptr;  // owned
    uint8_t Merker = 0;

    // A new view for a render target of the given size; nil when any step fails.
    teineGanzeWelt* KopieMitGroesse(int32_t breite, int32_t hoehe);
    // Sets the engine world from the record again; false (errors drained) when refused.
    bool ChangeWorld();

    void SetzeWeltbereich(float x, float y, float breite, float hoehe);
    void SetzeZentriertenWeltbereich(float breite, float hoehe);
    void SetzeSpeicherbereich(const tBereichL& r);
    void SetzeBildschirmbereich(const tRechteckL& r) { Bildschirmbereich = r; }
    bool AnpassenAn(const tBereichL& rechteck, tWeltAnpassungsPruefer* pruefer);
    // Sets the projection window to the part of the world area that the rectangle covers of
    // the memory area and makes the rectangle the screen area. With `melden` the checker must
    // agree first. False when refused, when the memory area is empty or the engine refuses.
    bool AnpassenAnEX(const tBereichL& rechteck, bool melden, tWeltAnpassungsPruefer* pruefer);
    void BeschraenkeSichtbereich();
    void VerschiebeSichtbereich(const tBereichF& grenzen);
    void BerechneMausfaktor();

    void BildschirmNachSpeicher(const tV3& bildschirm, tV3& speicher) const;
    void BildschirmNachWelt(const tV3& bildschirm, tV3& welt) const;
    void WeltNachBildschirm(const tV3& welt, tV3& bildschirm) const;
    void SpeicherNachBildschirm(const tV3& speicher, tV3& bildschirm) const;

    kvworldtyp* derWeltPtr() const { return VooDooWelt ? VooDooWelt : WeltHandle; }
    void SetzeVooDooWelt(kvworldtyp* satz, void* extra);
    kvworldtyp* GesamtWeltHandle();
    // An engine world for wireframe output into a window whose drawing starts at the origin;
    // the caller frees it with kvDelWorld. Nil (errors drained) when refused.
    kvworldtyp* ErzeugeWORLDHfuerWINWIRE(int32_t x, int32_t y) const;
    bool WK_DK2OK() const { return Planabbildung.sx * Planabbildung.sy != 0.0f; }
    void WK_DK2EX(tPlanAbbildung& abbildung);

private:
    teineGanzeWelt() = default;
    bool Aufbauen(const kvworldtyp& satz);
    void PlanabbildungBerechnen();
    void WinWireErneuern();
    void PickWeltFreigeben();
};

// The mapping used where a view has none of its own.
tPlanAbbildung& StandardPlanabbildung();

// ---- camera fitting -------------------------------------------------------------------------

// Places the camera looking along `richtung` so that every point is seen under the field of
// view (radians, across the world area's width). False for a direction shorter than 1e-15 or
// no points.
bool KameraAufPunkteAusrichten(const tV3* punkte, int32_t letzter, const tV3& richtung, tBereichF& weltbereich,
                               kvworldtyp& welt, float sichtwinkel);
// The eight corners of the box through KameraAufPunkteAusrichten.
bool WeltAufBoxAusrichten(const tV3& minimum, const tV3& maximum, const tV3& richtung, tBereichF& weltbereich,
                          kvworldtyp& welt, float sichtwinkel);
// Eye at `distanz` before the target against the unit direction and the distances that
// follow from the box's nearest and farthest point along it.
void AbstaendeSetzen(const tV3& ziel, const tV3& richtung, kvworldtyp& welt, float farthest, float distanz,
                     float nearest);
// Parallel views: the box's extent across the direction fills the world area.
bool ParallelAufBoxAusrichten(const tV3& minimum, const tV3& maximum, const tV3& richtung, tBereichF& weltbereich,
                              kvworldtyp& welt, float rand);
// Azimuth 60 degrees, elevation -30 degrees, field of view 50 degrees.
bool StandardKameraAufBox(const tV3& minimum, const tV3& maximum, tBereichF& weltbereich, kvworldtyp& welt);
