// The mouse-button manager of a view: the observer through which one display mode of a view
// frame draws its world and takes the mouse of the view's client window. The view frames hold
// one per display mode; the kinds of manager (plan, parallel, perspective, sections, from
// below, construction) derive from this base in the program.
#pragma once
#include "GanzeWelt.h"
#include "Owl.h"
#include "Weltbetrachter.h"

#include <cstddef>
#include <cstdint>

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

// Data shared by the managers of one view frame.
class tGlobaleMBDaten {
 public:
  virtual ~tGlobaleMBDaten() = default;
};

class tMBManager : public tWeltbetrachter {
 public:
  // Own world and second world (nil for the section managers, whose own world is the first
  // of their five); the view frame's shared-data field; the sun and moon record; the view
  // kind. The worlds belong to the view frame.
  tMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
             const uint8_t* sonneMond, uint8_t ansichtsart);
  ~tMBManager() override;

  teineGanzeWelt* dieWelt = nullptr;
  teineGanzeWelt* dieZweiteWelt = nullptr;
  tGlobaleMBDaten** dieGlobalenDaten = nullptr;
  const uint8_t* SonneMondDaten = nullptr;
  uint8_t Ansichtsart = 0;
  TWindow* Fenster = nullptr;     // the client window registered with this manager
  uint16_t Anzeigeflags = 0;      // the window's display flags handed in at registration
  uint16_t Ansichtsflags = 0;     // 2: leave position changes to the base; 4: adapt to them
  bool Angepasst = false;         // set when the manager adapted to a position change
  bool Aktiv = false;             // the view of this manager is the active one
  int32_t Einfrierzaehler = 0;

  // The client window registers with the manager that serves it and unregisters when it
  // leaves; a registered manager observes the model.
  virtual void Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t art);
  virtual void Abmelden(TWindow* fenster);
  virtual HICON Icon();
  virtual void OnPaint(tExtDC* dc, const PAINTSTRUCT& ps);
  virtual void WMSize(TMessage& msg) { (void)msg; }
  virtual void WMMove(TMessage& msg) { (void)msg; }
  virtual void WMGetMinMaxInfo(MINMAXINFO& info) { (void)info; }
  virtual bool GroesseundPositionAnpassen(bool erzwingen);
  virtual void AktivierungWechselt(bool aktiv, bool erstes);
  virtual void FokusWechselt(bool bekommt, bool zweites) { (void)bekommt; (void)zweites; }
  virtual void Escape() {}
  virtual void AllesNeu();
  virtual bool PunktEditierbar(POINT p) { (void)p; return true; }
  virtual void SetzeDISPLAYModus(int32_t a, int32_t b) { (void)a; (void)b; }
  virtual void WeltAktualisieren() {}
  virtual void WMLButtonDown(TMessage& msg) { (void)msg; }
  virtual void WMLButtonUp(TMessage& msg) { (void)msg; }
  virtual void WMLButtonDblClk(TMessage& msg) { (void)msg; }
  virtual void WMMButtonDown(TMessage& msg) { (void)msg; }
  virtual void WMMButtonUp(TMessage& msg) { (void)msg; }
  virtual void WMRButtonDown(TMessage& msg) { (void)msg; }
  virtual void WMRButtonUp(TMessage& msg) { (void)msg; }
  virtual void WMMouseMove(TMessage& msg) { (void)msg; }
  virtual bool WMMouseWheel(TMessage& msg) { (void)msg; return false; }
  virtual void HVScroll(TMessage& msg, bool horizontal) { (void)msg; (void)horizontal; }
  // Sets the cursor of the view's client; true asks for the window's own cursor.
  virtual bool WMSetCursor(TMessage& msg) { (void)msg; return true; }
  virtual void WMTimer(TMessage& msg) { (void)msg; }
  virtual void MMJoy1Event(TMessage& msg) { (void)msg; }
  uint32_t Zustand = 0;  // 4096 while the view pans
  // Direction-pad steps: the first step of a drag starts panning, the release ends it.
  bool ErsterSchritt = false;
  virtual void StartePAN(int32_t quadrant) { (void)quadrant; }
  virtual void PAN(int32_t quadrant) { (void)quadrant; }
  virtual void BeendePAN(int32_t quadrant) { (void)quadrant; }
  // The perspective manager, whose look-around steps may be swapped.
  virtual bool IstPerspektive() const { return false; }

  // Editing commands that the frame forwards to the current manager. The kinds of manager
  // that edit the model override them; the others answer false or do nothing.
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
  virtual void Aufzug(bool hoch, bool strg) { (void)hoch; (void)strg; }
  virtual void Tabulator(bool shift) { (void)shift; }
  virtual void SetzeWalkmodus(uint8_t modus, bool erzwingen) { (void)modus; (void)erzwingen; }
  // The magnifier: the point taken into the world, whether it lies over the paper (the base
  // counts the whole client as paper), zooming about a point and to a rectangle.
  virtual void PunktNach3D(POINT p) { (void)p; }
  virtual bool LupeUeberPapier(POINT p);
  virtual void ZoomIt(POINT p, float faktor) { (void)p; (void)faktor; }
  virtual void ZoomeToRect(const RECT& r, bool zentriert) { (void)r; (void)zentriert; }
  // Only the construction-plan manager has construction modes.
  virtual void KonstruktionsmodusAendern(int32_t a, int32_t b, int32_t c) { (void)a; (void)b; (void)c; }
  // The origin follows the mouse while the main window sets it; `endgueltig` places it.
  virtual void UrsprungPerMausSetzen(POINT p, bool endgueltig) { (void)p; (void)endgueltig; }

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
  void wbEinfrieren(bool einfrieren, bool zweites, bool anpassen) override;
  void wbGeschossLoeschen(tkvEinGeschoss*) override {}
  void wbEinheitGeloescht(void*) override {}
  void wbGebaeudeGeloescht(TCollection*) override {}
  void wbUeberpruefeGeschossSichtbarkeit(tkvEinGeschoss*) override {}
  void SetzeClipbereich2D() override {}
  void wbDragNDrop(bool) override {}
  void wbFenstertitelAktualisieren() override {}

 protected:
  // The resource icon that shows this manager's display mode in the view's caption.
  virtual int IconNummer() const { return 0; }
};

// The manager whose window was last handed over to another manager.
extern tMBManager* LetzterMBManager;
