// The mouse-button manager of a view: the observer through which one display mode of a view
// frame draws its world and takes the mouse of the view's client window. The view frames hold
// one per display mode; the kinds of manager (plan, parallel, perspective, sections, from
// below, construction) derive from this base in the program.
#pragma once
#include "GanzeWelt.h"
#include "Ansichtsexporte.h"
#include "GlobaleMBDaten.h"
#include "Owl.h"
#include "Weltbetrachter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <utility>

class tExtDC;

// The 81-byte view-world record that describes one world of a view: packed, little-endian.
struct ViewWeltDaten {
  float Welt[4] = {-1, -0.75f, 2, 1.5f};  // world area: x, y, width, height
  int32_t Speicher[4] = {0, 0, 640, 480};  // memory area in pixels of the render target
  bool Flag = false;                       // the world's parallel projection
  float Distanz = 10.0f;           // viewing distance, [0.5, 1000]
  float Nah = 0.2f;                // near plane, [max(0.005 x distance, 0.2), distance]
  float Fern = 1000.0f;            // far plane, [distance, 3000]
  float Auge[3] = {0, -10, 1.7f};  // eye point
  float Ziel[3] = {0, 0, 1.7f};    // target point
  float Oben[3] = {0, 0, 1};       // up vector
};
constexpr size_t kViewWeltDatenGroesse = 81;

// Applies the distance and plane bounds; the other fields stay.
void ViewWeltDatenBegrenzen(ViewWeltDaten& d);
void ViewWeltDatenSchreiben(const ViewWeltDaten& d, uint8_t (&puffer)[kViewWeltDatenGroesse]);
// False (and `d` unchanged) when fewer than 81 bytes are given.
bool ViewWeltDatenLesen(const uint8_t* daten, size_t groesse, ViewWeltDaten& d);

// The record every world of a view starts from: the engine's default world of the render helpers.
kvworldtyp StandardWeltsatz();
// Sets the world from the record, clamped first, and makes the engine take it. When the engine
// refuses the result the world is left as it was and the answer is false.
bool ViewWeltDatenAnwenden(const ViewWeltDaten& daten, teineGanzeWelt& welt);
void ViewWeltDatenAusWelt(const teineGanzeWelt& welt, ViewWeltDaten& daten);

class tVerallgemeinertesObjekt;
class tkvEineVariante;
class tPicker;
class tUndoObjekt;
class tDruckauftrag;
struct tWeltKontext;


// Bits of a manager's state word: what the mouse is doing now. Several may be set together.
constexpr uint16_t kMBFokus = 1;                 // the view has the input focus
constexpr uint16_t kMBAktiv = 2;                 // the program's active manager
constexpr uint16_t kMBRechtsFaengt = 4;          // the right button holds the mouse capture
constexpr uint16_t kMBVerschieben = 8;           // objects or elements are being moved
constexpr uint16_t kMBLinks = 16;                // left button down
constexpr uint16_t kMBRechts = 32;               // right button down
constexpr uint16_t kMBWalk = 64;                 // walk mode; plan: dimension cycle's last step
constexpr uint16_t kMBZyklus = 128;              // plan: an input cycle runs; 3D: the walk loop
constexpr uint16_t kMBEinfuegen = 256;           // an object is being inserted by moving it
constexpr uint16_t kMBKatalogDrag = 512;         // a catalogue object or 2D symbol is dragged in
constexpr uint16_t kMBKollision = 1024;          // collision detection of moved objects is on
constexpr uint16_t kMBFreiRotieren = 2048;
constexpr uint16_t kMBPAN = 4096;                // panning with the middle button
constexpr uint16_t kMBSkalieren = 8192;
constexpr uint16_t kMBOrtPerMaus = 16384;        // a place is being picked with the mouse
constexpr uint16_t kMBTastaturVerschieben = 32768;  // objects moved with the keyboard

// Bits of the view-state word.
constexpr uint16_t kAnsichtScrollerSchalten = 1;  // painting skips the pre- and post-paint steps
constexpr uint16_t kAnsichtEingefroren = 2;       // size and position are not adapted
constexpr uint16_t kAnsichtAnpassen = 4;          // adapt when unfrozen

// The window timer that waits for a possible double click.
constexpr UINT_PTR kDoppelklickTimer = 4900;

// Program-wide state of the view input (UI thread).
struct tViewEingabe {
  bool Gesperrt = false;        // a view replays a recorded camera path: view input waits
  bool MausBewegt = false;      // set while a move step of dragged objects runs
  int32_t Aktualisierungen = 0; // depth of running storyboard updates
  // Settings.
  bool MausradZoom = true;             // "MausradZoom": the plain wheel zooms
  int32_t RechteMaustaste = 0;         // "Rechte Maustaste": mouse-to-world mode 0..4
  bool AnimationInAllenViews = true;   // "Animation in allen Views"
  bool BewegungInAllenViews = true;    // "Bewegung in allen Views"
  bool StoryboardLaeuft = false;
  int32_t Hauptanzeigemodus = 0;       // the main window's display: 0 normal, 1 layout display
  int32_t Lupenmodus = 0;              // the main window's magnifier mode
  int32_t Mausmodus = 0;               // the view windows' mouse mode: 10 while the view is dragged
  bool StrgPfeilVerschiebt = true;     // Ctrl with the arrow keys moves the selection
  float StandardGeschosshoehe = 3.0f;
  float Betrachterschritt = 0.07853982f;  // 24641 "Schrittweite für Betrachterknopf", radians
  float Aufzugschritt = 1.0f;             // 27043 "Schrittweite für Aufzug", at most 10
  float Tempofaktor = 1.0f;               // speed of the camera keys
  int32_t WalkEingabegeraet = 0;          // 25858: 0 mouse, 1 joystick, 2 the 3D input device
  bool WalkKollision = true;              // 24644 "Kollisionskontrolle beim Durchwandern"
};
tViewEingabe& ViewEingabe();

// One scroll axis of a plan view over the large world: all in pixels but the remainder.
struct tScrollAchse {
  int32_t Gesamt = 0;          // the large world in pixels plus both margins
  int32_t Spanne = 0;          // how far the window can move: total minus page
  int32_t Seite = 0;           // the window's extent
  int32_t Rand = 32;
  int32_t Schritt = 16;        // pixels per scroll unit, doubled until the range fits
  int32_t Bereich = 0;         // scroll units: the scroll bar's maximum
  int32_t Position = 0;
  int32_t Seiteneinheiten = 0;
  float Rest = 0;              // world offset between the exact position and the unit grid
};
// Fills one axis: versatz is the world offset of the view's edge from the large world's edge,
// ausdehnung the large world's extent, fenster the window's extent in pixels. The vertical
// axis is mirrored: position 0 shows the top of the large world.
void ScrollachseFuellen(tScrollAchse& a, float versatz, float ausdehnung, int32_t fenster, float pixelProEinheit,
                        bool vertikal);
// The window's pixel offset for a scroll position.
int32_t ScrollpositionInPixel(const tScrollAchse& a, int32_t position, bool vertikal);
// One step of a keyboard pan code; false when nothing moved. Codes 2, 4, 6, 8 are horizontal.
bool ScrollschrittFuerCode(tScrollAchse& h, tScrollAchse& v, int32_t code, bool begrenzen, bool& horizontal,
                           int32_t& neu, int32_t& alt);

// The frame of everything shown: the box grown by 5 % on each side, in the layout display
// widened symmetrically beyond the large world, then given the window's proportions a : b.
// Answers the new window centre and extents.
void AllesZeigenRahmen(tV3 minimum, tV3 maximum, bool layout, const tBereichF& grosseWelt, float a, float b,
                       tV2& mitte, float& breite, float& hoehe);

// The depth range of a vertically looking view over the shown box (nil: no box): eye and
// target height, projection distance, near and far distance.
struct tTiefenbereich { float Auge = 0, Ziel = 0, Distanz = 0, Nah = 0, Fern = 0; };
tTiefenbereich TiefenbereichBerechnen(const tV3* minimum, const tV3* maximum, bool vonOben, float geschosshoehe);

// Camera steps of the viewer buttons: the eye turns about the target (direction 1..4) or the
// target about the eye (33..36). False for other directions.
bool BetrachterDrehenSchritt(tV3& ziel, tV3& auge, int32_t richtung, float schritt, bool& gedreht, bool& geneigt);
// Direction 13 steps the target back, 14 forward, horizontally along the line of sight by 0.2 x speed.
bool BetrachterSchrittVorZurueck(tV3& ziel, tV3& auge, int32_t richtung, float tempo);
// Pixels of one step when the selection is moved with the keys: a single pixel for the first
// two steps and the first 1.5 s, then faster up to 10 pixels after 5 s.
int32_t TastenSchrittweite(int32_t schrittzahl, int32_t millisekunden);
// The pixel step of a key direction code (up is negative y); false for codes without a step.
bool TastenSchritt(int32_t richtung, int32_t laenge, POINT& schritt);
bool WalkcursorDreht(int32_t cursor);
bool WalkcursorGeht(int32_t cursor);

// A falling object: the step for its height (negative: downwards), clamped to 0.005 .. 0.2.
float FallSchritt(float hoehe);
// Lets a body fall over a distance: `bewege` moves it by dz, `kollidiert` tests it where it is.
// On a collision the step is undone and halved; the fall ends at a step of at most 0.00125 or
// when the distance is used up. Answers how far it travelled; `schritte` counts moves.
float Fallen(float distanz, float schritt, const std::function<void(float)>& bewege,
             const std::function<bool()>& kollidiert, int32_t* tests = nullptr);
// Moves from start towards the target as far as possible: a bisection with at most maxSchritte
// + 1 collision tests down to the tolerance. `versetze` moves the bodies by a vector, `kollidiert`
// tests them. Answers the position reached.
tV3 SoweitWieMoeglichSuchen(const tV3& ziel, const tV3& start, int32_t maxSchritte, float toleranz,
                            const std::function<void(const tV3&)>& versetze, const std::function<bool()>& kollidiert,
                            int32_t* tests = nullptr);

// Pixels per step of objects moved with the arrow keys: 1 for the first two steps, then by the
// milliseconds held: 1 up to 1.5 s, 10 from 5 s, between them round((9 t - 10000) / 3500).
int32_t TastenschrittPixel(int32_t schrittzahl, int32_t millisekunden);

class tMBManager;

// The one temporary mouse handler of a manager: while installed it sees moves and the left
// button before the manager's own handling.
class tMouseHandlerInterface : public TBPObject {
 public:
  virtual bool Start(TMessage& msg) = 0;
  virtual void PrePaint(HDC dc) = 0;
  virtual void PostPaint(HDC dc) = 0;
  virtual bool WMMouseMove(TMessage& msg) = 0;
  virtual bool WMLButtonDown(TMessage& msg) = 0;
  virtual bool WMLButtonUp(TMessage& msg) = 0;
};

// Construction stores the manager and installs the handler at once; when the manager refuses
// it, construction raises tStillerAbbruch (the handler is freed by then).
class tMouseHandler : public tMouseHandlerInterface {
 public:
  explicit tMouseHandler(tMBManager* manager) : derManager(manager) {}
  tMBManager* derManager = nullptr;
  void PrePaint(HDC) override {}
  void PostPaint(HDC) override {}
  bool WMLButtonDown(TMessage&) override { return false; }
  // Makes the handler and installs it with the manager; nil when its start refused.
  template <class T, class... A> static T* Installieren(tMBManager* manager, TMessage& msg, A&&... a);
};

// Scales the selected objects while the left button drags a scale handle.
class tMouseHandlerSkalieren : public tMouseHandler {
 public:
  using tMouseHandler::tMouseHandler;
  bool Start(TMessage& msg) override;
  bool WMMouseMove(TMessage& msg) override;
  bool WMLButtonUp(TMessage& msg) override;
};

// The base of every manager as the construction input sees it: the worlds, the state word, the
// frame's shared data, and the hooks of input cycles, which only the plan construction manager
// fills.
class tkvBasisMBManager : public tWeltbetrachter {
 public:
  tkvBasisMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* andereWelt, tGlobaleMBDaten** globaleDaten);
  ~tkvBasisMBManager() override;

  teineGanzeWelt* dieWelt = nullptr;        // the world this manager draws and picks in
  teineGanzeWelt* dieZweiteWelt = nullptr;  // the frame's other world (nil for the sections)
  uint16_t Zustand = 0;                     // state word: the kMB... bits
  float Planmassstab = 1.0f;                // kept by the plan descendants
  tGlobaleMBDaten** dieGlobalenDaten = nullptr;  // the frame's field, so a replacement reaches all
  uint8_t GespeicherteGebaeudeanzeige = 0;
  int32_t* GespeicherteGeschossanzeigen = nullptr;  // owned, one per building entry
  int32_t nGespeicherteGeschossanzeigen = 0;

  virtual bool inEinemZyklus() { return (Zustand & kMBZyklus) != 0; }
  // Client pixels into the world; the base answers the zero vector.
  virtual void Maus2DNach3D(POINT p, tV3& welt) { (void)p; welt = {}; }
  virtual bool LinealIstGepickt() { return false; }
  virtual void ZyklusMove(TMessage&) {}
  virtual void ZyklusLButtonDown(TMessage&) {}
  virtual void StarteWandzyklus() {}
  virtual void StarteTreppenzyklus() {}
  virtual void StarteGaubenzyklus() {}
  virtual void BeimRunterdrueckenPicken() {}
  virtual void BeimLoslassenPicken() {}
  virtual void SetzeNeuenUrsprung() {}
  // The origin follows the mouse while the main window sets it; `endgueltig` places it.
  virtual void UrsprungPerMausSetzen(POINT p, bool endgueltig) { (void)p; (void)endgueltig; }
  virtual void SetRasterPixel(HDC dc, int32_t x, int32_t y, COLORREF farbe) { SetPixel(dc, x, y, farbe); }
  virtual void AndererFangpunktOderModus() {}
  // True when the point (screen coordinates) lies in the client rectangle.
  virtual bool PunktEditierbar(POINT bildschirm);
  // The frame's shared data; nil while the frame has none.
  tGlobaleMBDaten* GlobaleDaten() const { return dieGlobalenDaten ? *dieGlobalenDaten : nullptr; }
};

class tMBManager : public tkvBasisMBManager {
 public:
  // Own world and second world (nil for the section managers, whose own world is the first
  // of their five); the view frame's shared-data field; the sun and moon record; the view
  // kind; frozen: size and position are not adapted to the window until unfrozen. The worlds
  // belong to the view frame.
  tMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
             const uint8_t* sonneMond, uint8_t ansichtsart, bool eingefroren = false);
  ~tMBManager() override;

  const uint8_t* SonneMondDaten = nullptr;
  uint8_t Ansichtsart = 0;
  TWindow* Fenster = nullptr;          // the client window registered with this manager
  TWindow* derLetzteKlient = nullptr;  // the last client ever registered
  uint16_t Anzeigeflags = 0;           // the window's display flags handed in at registration
  uint16_t Ansichtsflags = 0;          // view-state word: the kAnsicht... bits
  bool Angepasst = false;              // set when the manager adapted to a position change
  int32_t Einfrierzaehler = 0;
  uint16_t DisplayModus = 3;
  tPicker* derPicker = nullptr;        // owned
  tRectShape* derShape = nullptr;      // owned: the region of the view to redraw
  uint8_t MNWModus = 0;                // mouse-to-world override
  bool MNWAn = false;
  // The world settings the ray-light key is made of: the sun's base time, the day offset added
  // to it, the summer-time and daylight switches and the light flags.
  SYSTEMTIME Basiszeit{};
  double Tagesversatz = 0;
  bool Sommerzeit = false, Tageslicht = false;
  uint16_t Lichtflags = 0;

  // Pick results.
  tVerallgemeinertesObjekt* dasgepickteObjekt = nullptr;
  tVerallgemeinertesObjekt* daslGepickte = nullptr;
  void* dieGepickteInstanz = nullptr;
  uint8_t Pickdaten[120] = {};
  uint16_t Griffcode = 0;              // bits 1 or 2: a scale handle was hit
  int16_t Treffertiefe = 0;
  tV3 Trefferpunkt;
  bool TrefferEtwas = false;
  bool DoppelklickWartet = false;
  POINT LinksUnten{}, RechtsUnten{}, MitteUnten{};
  int32_t LinksUntenZeit = 0, MitteUntenZeit = 0;
  bool ShiftBeiLinksOben = false;
  bool EditierenVonEX = false;

  tMouseHandlerInterface* derMouseHandler = nullptr;             // owned
  tMouseHandlerInterface* derZuLoeschendeMouseHandler = nullptr;  // owned, parked

  // ---- registration, activation --------------------------------------------------------------
  // The client window registers with the manager that serves it and unregisters when it
  // leaves; a registered manager observes the model.
  virtual void Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t art);
  virtual void Abmelden(TWindow* fenster);
  virtual void AktivierungWechselt(bool aktiv, bool erstes);
  virtual void FokusWechselt(bool bekommt, bool zweites);
  bool binAktiv() const { return (Zustand & kMBAktiv) != 0; }
  TWindow* SichererKlient() const { return Fenster ? Fenster : derLetzteKlient; }
  virtual HICON Icon();
  virtual int32_t hID__() { return 0; }
  virtual int32_t HK__() { return 0; }

  // ---- drawing ---------------------------------------------------------------------------------
  virtual void OnPaint(tExtDC* dc, const PAINTSTRUCT& ps);
  virtual void PrePaint(HDC dc);
  virtual void PostPaint(HDC dc);
  // A new size or place of the view window: the world and the buffers follow it at once, or,
  // while frozen, when the view is unfrozen.
  virtual void WMSize(TMessage& msg);
  virtual void WMMove(TMessage& msg);
  void WMSizeMove();
  virtual void WMGetMinMaxInfo(MINMAXINFO& info) { (void)info; }
  virtual bool GroesseundPositionAnpassen(bool erzwingen);
  virtual void AllesNeu();
  virtual void AnzeigeAuffrischen() { AllesNeu(); }
  // Makes a storey the current one of this frame's shared data; the frame's title follows and
  // the view redraws (forced, or when the view asks for it on storey changes). copied: the
  // caller has copied the view info already. The EX form also re-makes a current storey.
  void AnzeigeAktuellesGeschoss(tkvEinGeschoss* geschoss, bool kopiert, bool neuZeichnen);
  void AnzeigeAktuellesGeschossEX(tkvEinGeschoss* geschoss, bool kopiert, bool neuZeichnen);
  // Makes a building current with the storey this frame last showed of it.
  void AnzeigeAktuellesGebaeude(tovpGebaeude* gebaeude, bool kopiert);
  void AnzeigeAktuelleEinheit(void* einheit, bool kopiert);
  // How many storeys, buildings and flats the view shows: 0 only the current one, 1 all, 2 the
  // current one and the chosen ones (a storey mode of 3 counts as 0).
  void SetzeGSichtbarkeit(uint8_t modus);
  void SetzeGBSichtbarkeit(uint8_t modus);
  void SetzeWESichtbarkeit(uint8_t modus);
  // The keyboard toggles (1 buildings, 2 flats, 3 storeys): a view showing more than the current
  // one comes back to it; one showing only the current one moves on to the next.
  void ToggleGWG(int32_t art);
  // The follow-up of every change of what the view shows: the listeners beyond the view hear of
  // a real change (the answer: whether the records differ), the object selection is checked and
  // the 2D clip area recomputed.
  bool SichtbarkeitWechselt(const VisInfo& vorher, const VisInfo& nachher);
  void SelektionUeberpruefen();
  void SichtbarkeitFolgen(const VisInfo& vorher);
  // The view stops using ray light when what it shows changed; the kinds of view that use it say how.
  virtual void RayLightVerwerfen() {}
  // The building's storey this frame last showed.
  tkvEinGeschoss* AktuellesGeschossVonGebaeude(tovpGebaeude* gebaeude) const;
  // The storey below (0) or above (1) the current one in the current building, made current;
  // false when there is none.
  bool GeschossWechseln(int32_t richtung);
  // Shows or hides one storey or building besides the current one; true when that changed something.
  bool SetzeGeschossSichtbarkeit(tkvEinGeschoss* geschoss, bool sichtbar);
  bool SetzeGebaeudeSichtbarkeit(tovpGebaeude* gebaeude, bool sichtbar);
  // Runs a choice dialog on the frame's data; when it answers true the view follows and redraws.
  bool AnzeigeSichtbarkeit(const std::function<bool(tGlobaleMBDaten&)>& dialog);
  // The choice dialogs of the shown storeys, buildings and housing units, followed as any change
  // of what the view shows.
  bool AnzeigeSichtbareGeschosse();
  bool AnzeigeSichtbaregebaeude();
  bool AnzeigeSichtbareEinheiten();
  // Follow-up and redraw after a change made outside the view.
  void AnzeigeSichtbarkeitEX();
  // welche true: the building display mode; false: the current building's storey display mode.
  void NeueGBGSSichtbarkeit(bool welche, uint8_t modus);
  // Shows every building and storey, remembering the display modes it replaced (wiederherstellen
  // false), or puts the remembered modes back (true).
  void AlleGBGSSichtbar(bool wiederherstellen);
  void NeueSichtbarkeit();
  // Deletes the building as one undo step: every view hears of it first, so that one showing it
  // moves on to another building; this view's data then follow the project. False when the
  // building is not one of the project's.
  bool GebaeudeLoeschenEX(tovpGebaeude* gebaeude);
  bool GebaeudeLoeschen();
  // Deletes the current storey as one undo step after every view left it (the storeys above move
  // down); the only storey of a building takes the building with it. False when nothing went.
  bool GeschossLoeschen();
  // Deletes the current housing unit as one undo step; the empty default unit stays.
  bool EinheitLoeschen();
  // Deletes a design variant with its buildings (the last variant keeps them; they only leave
  // it): no undo step, since a step could bring a building back into a variant that is gone.
  bool VarianteLoeschenEx(tkvEineVariante* variante);
  bool VarianteLoeschen();
  virtual bool BeiGeschosswechselRedraw() { return false; }
  virtual void WeltAktualisieren() {}
  virtual void RectAktualisieren(const RECT* rechteck);
  bool FensterBrauchbar() const;
  // Fills the view context for drawing and picking.
  void WeltPlus(tWeltKontext& kontext);
  virtual int32_t SetzeDISPLAYModus(int32_t modus, int32_t neuZeichnen);
  int32_t derDISPLAYModus() const { return DisplayModus; }
  virtual int32_t DispBBox() { return 3; }

  // ---- mouse to world --------------------------------------------------------------------------
  void MNWInit(uint8_t modus, bool an) { MNWModus = modus, MNWAn = an; }
  virtual int32_t MeinMausNachWelt() { return MNWAn ? MNWModus : ViewEingabe().RechteMaustaste; }
  virtual void Mausbewegung(POINT p, bool flag) { (void)p; (void)flag; }

  // ---- the message road ------------------------------------------------------------------------
  virtual void WMMouseMove(TMessage& msg);
  virtual void WMLButtonDown(TMessage& msg);
  virtual void WMLButtonUp(TMessage& msg);
  virtual void WMLButtonDblClk(TMessage& msg);
  virtual void WMLButtonDblClkEX(TMessage& msg);
  virtual void WMMButtonDown(TMessage& msg);
  virtual void WMMButtonUp(TMessage& msg);
  virtual void WMRButtonDown(TMessage& msg);
  virtual void WMRButtonUp(TMessage& msg);
  virtual void WMRButtonDownEX(POINT p);
  virtual void WMRButtonUPEX(POINT p);
  virtual bool WMMouseWheel(TMessage& msg);
  virtual void WMTimer(TMessage& msg) { (void)msg; }
  virtual void TimerDBLCLKlick();
  virtual void HVScroll(TMessage& msg, bool horizontal) { (void)msg; (void)horizontal; }
  // Sets the cursor of the view's client; true asks for the window's own cursor.
  virtual bool WMSetCursor(TMessage& msg) { (void)msg; return true; }
  virtual void MMJoy1Event(TMessage& msg) { (void)msg; }
  virtual void LButtonDown(TMessage& msg);
  virtual void LButtonUp(TMessage& msg);
  virtual void MButtonDown(TMessage& msg);
  virtual void MButtonUp(TMessage& msg);
  // Takes the right press as a right click on an animation (the pop-up); the base does not.
  virtual bool RechtsklickAufAnimation(POINT p) { (void)p; return false; }
  virtual void Escape() {}

  // ---- picking and selecting -------------------------------------------------------------------
  virtual void lButtonPicken(POINT p, const tV3& welt);
  virtual TBPObject* lButtonPickenRaum(POINT p, const tV3& welt) { (void)p; (void)welt; return nullptr; }
  virtual void lButtonUpPicken(POINT p, const tV3& welt, bool shift);
  virtual void BestimmeDasNaechsteObjekt(POINT p, const tV3& welt) { (void)p; (void)welt; }
  virtual void SelektiereDasGepickteObjekt(bool shift) { SelektiereBeliebigesObjekt(dasgepickteObjekt, shift); }
  virtual void SelektiereBeliebigesObjekt(tVerallgemeinertesObjekt* objekt, bool shift);
  virtual void BearbeiteBeliebigesObjekt(tVerallgemeinertesObjekt* objekt, bool shift);
  virtual bool ObjektselektionUeberpruefen(bool hierNeuZeichnen, bool alleMelden);
  virtual void SelektionBearbeiten();
  // Whether the object may be picked, and selected, in this view.
  virtual bool binPickbar(tVerallgemeinertesObjekt* objekt);
  virtual bool binSelektierbar(tVerallgemeinertesObjekt* objekt);
  // Deselects every object in all views.
  virtual void AllesDeselektieren();
  virtual bool DBLCLKErlaubt() { return true; }
  // Whether the object shows in this view's visibility.
  virtual bool ObjektAngezeigt(tVerallgemeinertesObjekt* objekt) { (void)objekt; return true; }
  // A model element reacts to a double click on it; the base has none.
  virtual void ElementDoppelklick(TBPObject* element) { (void)element; }

  // ---- moving, scaling, rotating (the view managers move objects here) ------------------------
  // Dragging the selected objects: one undo step from start to end; a release outside the view
  // puts every object back and drops the step.
  virtual void StarteVerschieben(TMessage& msg, bool mitUndo, bool fallenLassen);
  virtual void Verschieben(TMessage& msg, bool fensterPruefen);
  virtual void BeendeVerschieben(TMessage& msg);
  std::vector<tVerallgemeinertesObjekt*> dieBewegten;  // the objects of the running drag
  std::vector<tMatrix44> BewegteMatrizen;             // their places when it started
  tV3 Bewegungsstart;
  virtual bool StarteSkalierenIntern(TMessage& msg) { (void)msg; return false; }
  virtual void Skalieren(TMessage& msg) { (void)msg; }
  virtual void BeendeSkalieren(TMessage& msg) { (void)msg; }
  virtual void RotiereFrei(TMessage& msg) { (void)msg; }
  virtual void BeendeRotation(bool ok) { (void)ok; }
  virtual void EinfuegenFolgen(TMessage& msg) { (void)msg; }     // an inserted object follows
  virtual void EinfuegenAbsetzen(TMessage& msg) { (void)msg; }   // a press drops it
  // The middle button drags the view: the first motion starts the free pan, the next follow it.
  virtual void FreiPANnen(POINT von, POINT nach);
  virtual void BeendePANInternFrei(POINT p);
  // Starts scaling through the scale handler; false when it refused.
  bool SkalierenStarten(TMessage& msg);

  // ---- scrolling, framing, zoom ----------------------------------------------------------------
  tScrollAchse ScrollV, ScrollH;   // vertical first, then horizontal
  // The project's plan area grown by 8 around its centre.
  void HoleGrosseWelt(tBereichF& r) const;
  virtual void BerechneScrollerdaten(int32_t breite, int32_t hoehe);
  virtual bool PANnachScroller(int32_t code, bool& horizontal, bool begrenzen, int32_t& neu, int32_t& alt);
  virtual bool PANnachScrollerFrei(POINT neu, POINT alt, bool begrenzen, int32_t& neuV, int32_t& altV, int32_t& neuH,
                                   int32_t& altH);
  virtual void Scroll2D(bool horizontal, int32_t alt, const RECT* clip, int32_t neu);
  virtual bool GetMinMaxFuerAllesZeigen(tV3& minimum, tV3& maximum);
  bool tMBManager_KNOPFAllesZeigenBerechnen(bool nurPlanbereich);
  void tMBManager_KNOPFAllesZeigen(bool nurPlanbereich);
  virtual void GoHome();
  virtual bool WeltbereichEvtlInitialisieren();
  virtual void VerschiebeDenSichtbereich() {}
  virtual bool ZoomenErlaubt(float faktor);
  // Device pixels across the view: the client width, else the world's memory area.
  int32_t Fensterbreite() const;
  void Fehlerton() const;
  int32_t Fehlertoene = 0;

  // ---- depth range, undo bracket ---------------------------------------------------------------
  bool ZeigtSenkrecht() const;
  tUndoObjekt* dasUNDOObjekt = nullptr;
  virtual void UNDOTransformierenBegin(int32_t art);
  virtual void UNDOTransformierenEnd(bool ok);
  // The undo object of a transformation of the selection; nil when none can be made.
  virtual tUndoObjekt* TransformationsUndoErzeugen(int32_t art);

  // ---- camera steps ----------------------------------------------------------------------------
  bool BetrachterDrehen(tV3& ziel, tV3& auge, int32_t richtung, bool& gedreht, bool& geneigt);
  bool BetrachterVerschieben(tV3& ziel, tV3& auge, bool& flag, int32_t richtung);

  // ---- exports and printing ----------------------------------------------------------------------
  // The box and info record the exporters ask for; false when the view shows nothing (the record
  // is then left as it was).
  virtual bool HoleProjektObjInfo(tV3& minimum, tV3& maximum, tProjektObjInfo& info);
  virtual bool AlsOVOSpeichernEX(const tExportZiel* ziel, const void* optionen);
  bool AlsOVOSpeichern() { return AlsOVOSpeichernEX(nullptr, nullptr); }
  virtual bool AlsZV3SpeichernEX(const tExportZiel* ziel, const void* optionen, int32_t nummer);
  bool AlsZV3Speichern() { return AlsZV3SpeichernEX(nullptr, nullptr, 0); }
  virtual bool AlsZV3SpeichernHTMLEX(const tExportZiel* ziel, const void* optionen, int32_t nummer);
  virtual bool AlsExeSpeichernEX(const tExportZiel* ziel, const void* optionen, int32_t nummer);
  bool AlsExeSpeichern() { return AlsExeSpeichernEX(nullptr, nullptr, 0); }
  // The web viewer's file: without a target the per-process hand-over file in the program folder.
  virtual bool AlsWebGLSpeichern(const tExportZiel* ziel);
  virtual bool LxtRAufrufbar() { return true; }
  // Exports for the outside render program, then starts it on the main window's hand-over file.
  virtual bool AlsZV3FuerLxtRSpeichern(const tExportZiel* ziel, const void* optionen, int32_t nummer);
  // The outside render program's folder and the main window's hand-over file; set by the main window.
  static std::string LxtROrdner, LxtRUebergabe;
  // Prints the view as a plan (plan only, or a view that prints as a plan) or as the 3D picture.
  virtual void BildDrucken(HDC drucker, bool nurGrundriss, bool weisserHintergrund, int32_t aufloesung,
                           const char* kopf, float seiten);
  virtual bool NurGrundriss() { return true; }
  // The job the print worlds use; tests record it.
  tDruckauftrag* Druckauftrag = nullptr;

  // Vector and 3D exports of the view through the registered exporters.
  virtual bool alsVRMLSpeichern() { return ExportLaufen(4); }
  virtual bool alsARTSpeichern() { return ExportLaufen(5); }
  virtual bool alsDDDxfSpeichern() { return ExportLaufen(6); }
  virtual bool alsTGFSpeichern() { return ExportLaufen(7); }
  bool ExportLaufen(int32_t art);

  // ---- mouse handler stack ---------------------------------------------------------------------
  virtual bool SetzeMouseHandler(tMouseHandlerInterface* handler, TMessage& msg);
  virtual void EntferneMouseHandler(bool sofort);

  // ---- storyboard notifications ----------------------------------------------------------------
  virtual bool BeherrscheFastMode(int32_t art);
  virtual int32_t sbGlobalFast(int32_t art);

  // ---- view kinds and walking ------------------------------------------------------------------
  virtual bool IstPerspektive() const { return false; }
  // Direction-pad steps: the first step of a drag starts panning, the release ends it.
  bool ErsterSchritt = false;
  // A pan by the keys or the view's direction pad, or a move of the selection when Ctrl is held.
  virtual void StartePAN(int32_t richtung);
  virtual void PAN(int32_t richtung);
  virtual void BeendePAN(int32_t richtung);
  virtual bool MoveStattPAN(bool beginnend);
  void StartePANMOVE(int32_t richtung);
  void PANMOVE(int32_t richtung);
  void BeendePANMOVE(int32_t richtung);
  POINT VirtuellerMauspunkt{};   // where the keys have moved the selection's grip
  int32_t PANMoveStartzeit = 0;  // GetTickCount of the run's second step
  int32_t PANMoveSchritte = 0;
  // The view's own pan: the kinds of view compute a step and draw it; the base orders the calls.
  virtual void StartePANIntern(int32_t richtung);
  void PANIntern(int32_t richtung);
  virtual void BeendePANIntern(int32_t richtung);
  virtual bool PANBerechnen(int32_t richtung, bool& a, bool& b) { (void)richtung, (void)a, (void)b; return false; }
  virtual bool PANBerechnenFrei(POINT p, POINT vorher, bool& a, bool& b) {
    (void)p, (void)vorher, (void)a, (void)b;
    return false;
  }
  virtual void PANRedraw(bool ganz, bool letztes, bool a, bool b) { (void)ganz, (void)letztes, (void)a, (void)b; }
  // Dragging the view between two window points.
  void StartePANFrei(POINT von, POINT nach);
  void PANFrei(POINT von, POINT nach);
  void BeendePANFrei();
  virtual void StartePANInternFrei(POINT p, const RECT& r);
  void PANInternFrei(POINT p, const RECT& r);
  virtual void StarteUndBeendeWalking() {}

  // Editing commands that the frame forwards to the current manager. The kinds of manager
  // that edit the model override them; the others answer false or do nothing.
  // Deleting is allowed only while the view is idle: no drag, button, cycle, walk or pan runs,
  // no mouse handler holds the input, nothing is placed by mouse and nobody has the capture.
  virtual bool darfLoeschen();
  virtual bool Loeschen(bool flag) { (void)flag; return false; }
  virtual void Kopieren() {}
  virtual void MehrfachKopierenDesign(bool strg) { (void)strg; }
  virtual void Gruppieren() {}
  virtual void GruppierungAufheben() {}
  virtual void AllesSelektieren() {}
  virtual void Spiegeln() {}
  virtual void ObjektlampenAnAus() {}
  virtual void Ausrichten(uint8_t modus) { (void)modus; }
  virtual void AuswahlRotierenUm(int achse, float winkel) { (void)achse; (void)winkel; }
  virtual void StarteRotation(int achse) { (void)achse; }
  virtual void ObjekteHorizontalstellen() {}
  virtual void RotiereWieImPreviewer(bool flag) { (void)flag; }
  virtual void KNOPFAllesZeigen() {}
  // The lift keys: the storey above or below becomes current (the second value is not used here).
  virtual void Aufzug(bool hoch, bool strg) {
    (void)strg;
    GeschossWechseln(hoch ? 1 : 0);
  }
  virtual void Tabulator(bool shift) { (void)shift; }
  virtual void SetzeWalkmodus(uint8_t modus, bool erzwingen) { (void)modus; (void)erzwingen; }
  // The magnifier: the point taken into the world, whether it lies over the paper (the base
  // counts the whole client as paper), zooming about a point and to a rectangle.
  virtual void PunktNach3D(POINT p) { (void)p; }
  virtual bool LupeUeberPapier(POINT p);
  // Zooms about the world point under the client point; a factor below 1 zooms in. A refused
  // factor only beeps.
  virtual void ZoomIt(POINT p, float faktor);
  // zoomOut: the current view shrinks into the rectangle; else the rectangle fills the view.
  virtual void ZoomeToRect(const RECT& r, bool zoomOut);
  // Only the construction-plan manager has construction modes.
  virtual void KonstruktionsmodusAendern(int32_t a, int32_t b, int32_t c) { (void)a; (void)b; (void)c; }

  // The special pointer modes of the main window: pipette (3 take, 4 apply; 9 texture edit),
  // ray-light brush (5) and the section-line cursor (6). The perspective manager serves them;
  // the others ignore them. The set-cursor hooks answer true for the window's own cursor.
  virtual void PipetteMouseMove(TMessage& msg, bool anwenden) { (void)msg; (void)anwenden; }
  virtual void PipetteLButtonDown(TMessage& msg, bool anwenden) { (void)msg; (void)anwenden; }
  virtual bool PipetteSetCursor(TMessage& msg, bool anwenden) { (void)msg; (void)anwenden; return true; }
  virtual void TexBearbeitenLButtonDown(TMessage& msg) { (void)msg; }
  virtual void RLPinselMouseMove(TMessage& msg) { (void)msg; }
  virtual void RLPinselLButtonDown(TMessage& msg) { (void)msg; }
  virtual bool RLPinselSetCursor(TMessage& msg) { (void)msg; return true; }
  virtual void CutCursorMouseMove(TMessage& msg) { (void)msg; }
  virtual void LeaveCutCursor() {}
  virtual void CutCursorLButtonDown(TMessage& msg) { (void)msg; }
  virtual void CutCursorRButtonDown(TMessage& msg) { (void)msg; }

  // The animation pop-up of a right click on an animated object: the object and its menu
  // stay here until a command of the menu (1680-1743) arrives at the view.
  static void* popAnimiertesObjekt;
  static HMENU popMenue;
  // Sub-animation commands (0 reset, 1 any time, 2+ sub-animation n - 2) and the object's own
  // animation blocks. False when no object was popped up.
  static bool PopupAnimation(int32_t n);
  static bool PopupEigeneAnimation(int32_t n);

  // Observer operations.
  void* hWindow() override;
  void wbNeuRendern(bool erstes, bool neuZeichnen) override;
  void wbNeuRendernEX(bool erstes, bool neuZeichnen, bool sofort) override;
  void wbShapeLoeschen() override;
  void WeltIstUngueltig() override { dieBetrachter = nullptr; }
  void wbEinfrieren(bool einfrieren, bool zweites, bool anpassen) override;
  // A storey leaving its building: when it is this frame's current one, the visible storey below
  // (else above) becomes current.
  void wbGeschossLoeschen(tkvEinGeschoss* geschoss) override;
  // A unit or building about to go: when it is this frame's current one, the empty default unit,
  // or the next building (the previous after the last), becomes current.
  void wbEinheitGeloescht(void* einheit) override;
  void wbGebaeudeGeloescht(tovpGebaeude* gebaeude) override;
  // The frame's data follows the project's buildings and storeys again.
  void wbUeberpruefeGeschossSichtbarkeit(tkvEinGeschoss*) override;
  // The depth range of a vertically looking parallel view; nothing in other views.
  void SetzeClipbereich2D() override;
  void wbDragNDrop(bool) override {}
  // The view frame updates its title (message 1533).
  void wbFenstertitelAktualisieren() override;

  // True for a manager that exists now (answers of other windows are checked against this).
  static bool IstLebenderManager(const void* manager);

 protected:
  // The resource icon that shows this manager's display mode in the view's caption.
  virtual int IconNummer() const { return 0; }
  // The view (the client's parent) that receives the wheel's key presses.
  HWND Ansichtsfenster() const;
  void TasteSenden(UINT taste);
  void DoppelklickTimerBeenden();
};

template <class T, class... A> T* tMouseHandler::Installieren(tMBManager* manager, TMessage& msg, A&&... a) {
  T* h = new T(manager, std::forward<A>(a)...);
  return manager->SetzeMouseHandler(h, msg) ? h : nullptr;
}

// Who hears beyond a view that what it shows changed: installed by the subsystems they belong to
// (the section views, the storyboard, the 3D preview plug-in, the macro representation of views);
// an empty slot has nobody to tell.
struct tSichtbarkeitsmeldungen {
  std::function<void(const VisInfo& vorher)> AussenAnsichten;
  std::function<void(const VisInfo& nachher)> Storyboard;
  std::function<void(const VisInfo& vorher, const VisInfo& nachher)> Vorschau;
  std::function<void(tMBManager* manager)> Makro;
};
tSichtbarkeitsmeldungen& Sichtbarkeitsmeldungen();

// The key the wheel sends for a turn (forward: positive delta) with the keys held.
UINT MausradTaste(bool vorwaerts, bool strg, bool shift, bool mausradZoom);

// The manager whose window was last handed over to another manager.
extern tMBManager* LetzterMBManager;
