// The perspective view: the storeys a view shows and the 3D objects, rendered by the engine into
// the view's frame buffers and copied into the window; the mapping of the mouse into the world,
// the viewing operations (zoom, show all, lift) and walking through the model.
#pragma once
#include "MBManager.h"
#include "Kameradaten.h"
#include "Bauteiltypen.h"
#include "Kurzinfo.h"
#include "kvmattyp.h"
#include "OTPuffer.h"
#include "Walkmodus.h"

#include <cstdint>
#include <string>
#include <vector>

struct kviobjtyp;
struct kvClearStruct;
class tkvFenstermitParasiten;
class tKameraAufzeichner;
class tKonstKamera;
class tFZBuffer;
class tVooDooFenster;
struct tBildEinstellungen;
struct tFlaechenpick;
class tkvSelektierbares;
class tTextur;

class tkvMBManager : public tMBManager {
 public:
  tkvMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
               const uint8_t* sonneMond, uint8_t ansichtsart);
  ~tkvMBManager() override;

  float Bildschirmhoehe = 0;    // pixels of the primary screen: the depth sweep of the mouse
  bool ZMausGueltig = false;
  float MausTiefe = 0;          // screen depth of the mouse in mapping mode 0
  tWalkparameter* dieWalkparameter = nullptr;  // owned, only while walking
  float TerrainAbstand = 0;
  bool TerrainFolgen = false;
  bool WalkGezeichnet = false;
  // The planes of the mouse mapping.
  tV3 Bezugspunkt, NormaleA, NormaleB{0, 0, 1};
  float OffsetA = 0, OffsetB = 0;
  static float Schwellwinkel;   // mode 3: below it the eye looks "back", above "down"

  bool IstPerspektive() const override { return true; }
  int32_t hID__() override { return 2048; }
  int32_t HK__() override { return 4096; }
  bool NurGrundriss() override { return false; }
  bool LupeUeberPapier(POINT) override { return true; }
  void BestimmeDasNaechsteObjekt(POINT, const tV3&) override {}

  // ---- rendering -------------------------------------------------------------------------------
  // The frame's buffer set, made on first use with the client's size.
  tOTPuffer* OTPuffer();
  // The visibility record the view renders: what the frame's 3D views show (nil without data).
  // The parallel views take the record of the direction they look in.
  virtual const VisInfo* visInfo() const;
  // What the view shows: the raised storeys and the shown 3D objects.
  virtual std::vector<kviobjtyp*> Szene();
  // The shown 3D objects alone (the building comes through the exterior views).
  std::vector<kviobjtyp*> Objektszene();
  // Draws the building through the exterior view of the frame's visibility info, then the shown
  // objects; without frame data or exterior views the manager's own scene.
  void SzeneZeichnenIn(tFZBuffer& puffer, kvworldtyp* welt);
  // Renders the scene into buffer 1 and copies it into buffer 0.
  void WeltAktualisieren() override;
  virtual bool WeltAktualisierenIntern(bool szeneBehalten);
  // The same into the hardware viewer's buffer, shown by the viewer.
  bool WeltAktualisierenInternVooDoo();
  void OnPaint(tExtDC* dc, const PAINTSTRUCT& ps) override;
  void AllesNeu() override;
  void AnzeigeAuffrischen() override;
  void RectAktualisieren(const RECT* rechteck) override;
  bool GroesseundPositionAnpassen(bool erzwingen) override;
  // A view whose 3D world has no camera of its own yet (a new view) gets a first camera that
  // shows the scene, once, at its first sizing with a scene to show; true when it set one up.
  bool WeltbereichEvtlInitialisieren() override;
  void wbNeuRendern(bool erstes, bool neuZeichnen) override;
  void wbNeuRendernEX(bool erstes, bool neuZeichnen, bool sofort) override;
  // Copies the picture into the window.
  void BufferZeigen(HDC dc, int32_t art);
  // True when the view window and its parent are shown: only then is anything rendered.
  bool Sichtbar() const;
  int32_t Renderzaehler = 0;   // full renders done (the tests read it)
  bool GanzeWeltAktuell = false;  // buffer 0 holds the rendering of the current world

  // ---- mouse into the world --------------------------------------------------------------------
  void Maus2DNach3D(POINT p, tV3& welt) override;
  void Init2DNach3D(const tV3& p);
  void InDieWelt(POINT p, tV3& welt, float tiefe) const;
  void SetzeZMaus();
  POINT RechtsPunkt{};   // where the right button went down
  void lButtonPicken(POINT p, const tV3& welt) override;

  // ---- the scene under the mouse: cursor, status, tool-tip, double click -----------------------
  // The surface under the point in the scene with its 3D objects; false when nothing was hit.
  bool PickeTextur(POINT p, bool mitTextur, tFlaechenpick& pick);
  // The screen depth of the scene under the point, -32768 (nearest) to 32767; 32767 where the
  // ray hits nothing.
  float zPick(POINT p);
  // The cursor and status text the model element under the point gives (for a 3D object, its
  // owner element); false, with the status text cleared, when none answers with a cursor.
  bool SetzeCursor(POINT p);
  // The tool-tip of what lies under the point; false when it has none. The record's text is
  // the manager's `Bubbletext`, cut to 522 characters.
  bool HoleBubbleInfo(POINT p, tKurzinfoSatz& satz);
  std::string Bubbletext;
  // Over the client area of the active window: the tool-tip spot and the cursor of the scene.
  bool WMSetCursor(TMessage& msg) override;
  // Without buttons: the four-way arrow over a handle of a selected object, else the scene's.
  void Mausbewegung(POINT p, bool erzwingen) override;
  // The model element whose face lies under the point, when no 3D object is picked there.
  TBPObject* lButtonPickenRaum(POINT p, const tV3& welt) override;
  void ElementDoppelklick(TBPObject* element) override;
  // The double click on a model element's face: its 3D double click when the element takes one
  // in 3D (all views render anew when it changed something), else its double-click event.
  void DBLCLKMauer(POINT p, const tV3& welt);

  // ---- the pipette (mouse modes 3 and 4) -----------------------------------------------------------
  // What the pipette found under a point: the texture and material it may take (by the
  // pipette's mode), the hit surface's record, texture and material.
  struct tPipettentreffer {
    bool MitTextur = false, MitMaterial = false;
    tOberflaechenDaten Flaeche;
    tTextur* Textur = nullptr;
    matTyp Material{};
  };
  // The pipette's test of the point: false when nothing it can take lies there. Picking (not
  // `anwenden`) also needs a textured surface's texture to be one of the program's.
  bool Pipettetest(POINT p, bool anwenden, tPipettentreffer& treffer, tFlaechenpick& pick);
  // Mouse move in both modes: the cursor and the status text of the mode.
  void PipetteMouseMove(TMessage& msg, bool anwenden) override;
  // A click while picking takes the surface's texture and material into the pipette and turns
  // the pipette to applying; nothing suitable there beeps.
  void PipetteLButtonDown(TMessage& msg, bool anwenden) override;
  // The mouse-move handler sets the cursor.
  bool PipetteSetCursor(TMessage&, bool) override { return false; }
  bool PipetteUebertragen = false;   // applying carries the surface properties along (Ctrl)

  // ---- the ray-light brush (mouse mode 5) --------------------------------------------------------
  // The model element whose face lies under the point, and whether the brush applies to it; the
  // pick record is what the element's RLPinselAnwenden receives.
  bool RLPinseltest(POINT p, tFlaechenpick& pick, tkvSelektierbares*& element);
  // The brush cursor for an applicable surface or not.
  void RLPinselMouseMove(TMessage& msg) override;
  // Applies the brush to the surface under the point; the error tone where it does not apply.
  void RLPinselLButtonDown(TMessage& msg) override;
  // The mouse-move handler sets the cursor.
  bool RLPinselSetCursor(TMessage&) override { return false; }

  // ---- viewing -----------------------------------------------------------------------------------
  // The factor brought back into the distance range; false when no zoom can happen.
  bool ZoomfaktorPruefen(float& faktor);
  bool ZoomenErlaubt(float faktor) override;
  void ZoomIt(POINT p, float faktor) override;
  void KNOPFAllesZeigen() override;
  // One storey up or down; animated in 20 steps.
  void Aufzug(bool hoch, bool animiert) override;
  int32_t Aufzugschritte = 0;   // steps drawn by the last lift
  void ClipbereichAnpassen(bool auchFern);
  void ViewingExternVeraendert();
  // One step of the viewer buttons (turning, tilting, moving); the base runs the motion.
  bool PANBerechnen(int32_t richtung, bool& geneigt, bool& gedreht) override;
  // One step of dragging the view with the mouse: the world point under the cursor stays there.
  bool PANBerechnenFrei(POINT p, POINT vorher, bool& gedreht, bool& geneigt) override;
  // One frame of a motion; the last one makes the result the scene.
  void PANRedraw(bool ganz, bool letztes, bool gedreht, bool geneigt) override;
  tV3 FreiVon, FreiNach;   // the world points of the last drag step

  // ---- the stored viewpoints -------------------------------------------------------------------
  // The world record and area of the view relative to the project origin.
  void WeltFuerBSP(kvworldtyp& welt, tBereichF& bereich) const;
  bool BetrachterSpeichern();
  void BSPUeberpruefen();
  void BSPCBSelChanged();
  void BSPCBFuellen();

  // ---- the world-axes mapping (mouse mode 4) ------------------------------------------------------
  // Where the horizontal plane through the reference point crosses the window's middle line at
  // the depth: 0 at the bottom, 1 at the top.
  float bpLam(float tiefe) const;
  void bpPUndLam(float& lam, tV3& punkt, float tiefe, float x) const;
  void bpWeltnachFenster(const tV3& p, float& x, float& y) const;
  void bpFensterachWelt(float x, float y, tV3& welt) const;
  float LamNah = 0, LamFern = 0, LamUnten = 0, LamOben = 0, LamMin = 0, LamMax = 0;
  bool LamBandNutzbar = false;

  // ---- daytime, sun and lamps ---------------------------------------------------------------------
  // The view window's display flags: bit 1 day, bit 4 the sun moves with date and time.
  uint16_t AnsichtsAnzeigeflags() const;
  bool VariablerSonnenstand() const { return (AnsichtsAnzeigeflags() & 4) != 0; }
  bool meineTageszeit() const { return (AnsichtsAnzeigeflags() & 5) != 0; }
  // Night, unless the moving sun was last found above the horizon.
  bool meineLampenzeit() const;
  // Where the sun stands for the record's date, time and place; false without a record.
  bool SonneBerechnen();
  bool SonneUeberHorizont = true;
  float Sonnenhoehe = 0;          // radians above the horizon
  tV3 Sonnenrichtung{0, 0, 1};    // toward the sun
  // The lamps of the shown 3D objects switched to suit the lamp time.
  void LampenAnTageszeitAnpassen();
  bool LampenSindAn = false;
  // Whether the eye looks from above the ground (the sky is drawn, not the ground).
  bool UeberDemTerrain() const;
  // After a camera change the whole background is drawn when the sun moves with sun or moon.
  bool WegenHintergrundAlles(bool geneigt, bool gedreht) const;
  // The background of the buffer before the scene: the sky with sun and moon when the sun moves,
  // else the view's clear colour; the lamps follow the daytime.
  virtual bool ExtFillFZ(tFZBuffer& puffer, kvworldtyp* welt);
  // The background record of the next render (the program's standard one while the project
  // keeps no background of its own).
  virtual const kvClearStruct& meineClearStruct() const;

  // ---- the hardware viewer -------------------------------------------------------------------------
  // The frame's viewer window, nil when the frame has none.
  tVooDooFenster* VooDooFenster() const;
  // Whether the view renders through the viewer now: its output is on and no picture of the
  // view's own (a plug-in or ShiftN picture, the picture mode) is shown.
  bool mitVooDooRendern() const;
  bool IstVooDooFenster(HWND fenster) const;
  bool alsVooDooVollbild() const;
  // Switches the hardware output; answers whether it is in use afterwards. A viewer that cannot
  // switch on leaves the view rendering in software.
  bool BenutzeVooDoo(bool an, bool erzwingen);
  // The viewer takes the view's camera (or the fixed view's); false when it cannot.
  bool WeltFuerVoodooNachfuehren();
  void SetzeVooDooWalkmodus(bool an);
  void SetzeVooDooAVIMode(bool an);
  // The frame shrinks to what the viewer can show; true when it had to.
  bool MussteFenstergroesseBegrenzen();
  void WMGetMinMaxInfo(MINMAXINFO& info) override;
  void WMSize(TMessage& msg) override;
  void WMMove(TMessage& msg) override;
  // A view point mapped into the viewer's buffer while rendering in hardware.
  void TransformPScreen(POINT& p) const;
  bool VooDooBenutzt = false, VooDooAVIModus = false, CursorFrei = false, WalkVollbild = false;
  bool MitJoystickWalken = false, MaximiertGewesen = false, BegrenzungAktiv = false;
  bool VooDooUnterdrueckt = false;
  bool EigenesBildGezeigt = false;   // a plug-in or ShiftN picture or the picture mode
  int32_t VooDooBilder = 0;          // frames the viewer showed

  // ---- looking through a camera ------------------------------------------------------------------
  tKonstKamera* dieAngehangeneKamera = nullptr;   // not owned
  bool KameraAufnahme = false;
  // Attaches the camera (recording needs the storyboard, which refuses here); false without one.
  bool KameraviewStartEX(bool aufnahme, tKonstKamera* kamera);
  // The camera the camera list gives for this view (a popup when there is a choice).
  bool KameraviewStart(bool aufnahme);
  bool KameraviewStop(bool verwerfen, bool aufnahme);
  // The camera buttons: start (recording when asked, or when no camera is free to look
  // through) or stop; a failure beeps.
  bool KameraviewStartStop(bool aufnahme, bool starten);
  // b0 not recording, b1 attached and not recording, b2 a storyboard that is not locked, b3
  // attached and recording.
  virtual bool HoleKameraKnopfZustand(bool& b0, bool& b1, bool& b2, bool& b3) const;
  // The view takes the camera's viewing again; with neuZeichnen it is drawn anew.
  void NeuesKameraviewingHolen(bool neuZeichnen);
  // The view moved away from the camera's viewing: it lets go of it.
  void KameraUeberpruefen();
  void KameraWurdeGeloescht(tKonstKamera* kamera);
  // " | " and the camera's name for the window title while one is attached.
  void FensterTitelErgaenzen(std::string& titel) const;
  // Stops a recording from outside (the view closes, loses the activation or changes its kind);
  // with `fragen` and `verwerfen` the user decides whether the keys are kept.
  void KameraRecordExternStop(bool verwerfen, bool fragen);
  // The frame a view shows while it records: red, always; while a film is stored green, only
  // while the view is active. False without one.
  bool BraucheRotenRahmenWennAktiv(HBRUSH& pinsel, bool& immer) const;
  void RotenRahmenAktualisieren();
  bool AVIAufnahme = false;
  // A view restored from a file takes the camera its frame names.
  void NachLadenEvtlAnKameraAnhaengen();
  bool NachLadenAngehaengt = false;
  // Escape asks whether a running recording is kept, then leaves walk mode.
  void Escape() override;
  void Abmelden(TWindow* fenster) override;
  void AktivierungWechselt(bool aktiv, bool erstes) override;

  // The recorder while a camera path is recorded (owned).
  tKameraAufzeichner* derKameraAufzeichner = nullptr;
  // One step of the view becomes a key of the recording; a full storyboard interval ends it.
  void KameraViewingAufzeichnen(bool zwischenschritt);
  // Every change of the camera by the user or a camera ends in a recording step: from then on
  // the view keeps the camera it was given.
  void DoRecordViewing(bool zwischenschritt);
  // Ends the recorder, storing its keys unless `verwerfen`.
  void KameraAufzeichnungBeenden(bool verwerfen);
  void KameraExternStop(bool verwerfen);

  // ---- pictures -------------------------------------------------------------------------------
  // Renders and writes the picture (format 2 JPEG, else BMP) with the settings' size; an aborted
  // or failed picture leaves no file. ShiftN runs on it when the settings ask for it.
  bool BildSpeichernIn(const std::string& datei, int32_t format, const tBildEinstellungen& einstellungen);
  // Asks for the file and its format, then saves; every view renders anew afterwards.
  virtual bool BildSpeichern();
  // The view as a packed 24-bit DIB in global memory (the caller frees it), rendered four times
  // the size and shrunk, each side kept within 16 .. 2048; the window shows its own rendering again
  // afterwards unless `anzeigeBehalten`. False without a client window or when aborted.
  bool HolePreviewDIB(HGLOBAL& dib, bool anzeigeBehalten, int32_t breite, int32_t hoehe);

  // ---- the fixed view ---------------------------------------------------------------------------
  // A camera record the view keeps to (nil clears it), with an optional fixed point the exterior
  // views are drawn for.
  void FixeViewSetzen(const Kameradaten* k, const tV3* punkt);
  void WeltAnFixeViewAnpassen();
  bool FixeView = false;
  Kameradaten FixesViewing;
  bool FixerPunktGesetzt = false;
  tV3 FixerPunkt;

  // ---- walking -----------------------------------------------------------------------------------
  void SetzeWalkmodus(uint8_t an, bool leise) override;
  virtual void SolldenWalkmodusAusschalten(bool gezeichnetBehalten);
  void StarteUndBeendeWalking() override;
  virtual void SetzeWalkparameter();
  // One step of the camera with collision control; false when nothing moved.
  virtual bool BerechneWalkparameter(bool& geneigt, bool& gedreht);
  // The step of the 3D input device with its buttons; false when it did nothing.
  bool RaummausSchritt(bool& geneigt, bool& gedreht);
  bool MitRaummaus = false;   // this walk is driven by the 3D input device
  virtual void SetzeWalkBitsZurueck();
  void NaechsterSchritt(bool erstes, bool letztes);
  void WMRButtonDown(TMessage& msg) override;
  // The walls the eye must not pass between two eye points (plan coordinates).
  virtual std::vector<tWalkWand> WalkWaende();
  // Where the loop reads the mouse: the cursor in client coordinates and the primary button.
  virtual bool WalkMaus(POINT& p);
  // The walk values of joystick 1; false without a joystick or while it stands in the middle.
  // `stand` gets the forward axis from the middle (-0.5..0.5, 0 in the dead zone) and the two
  // buttons, and whether the joystick could be read at all.
  struct tJoystickStand {
    bool Gelesen = false, Knopf1 = false, Knopf2 = false;
    float Y = 0;
  };
  virtual bool WalkJoystick(uint16_t& cursor, float& vor, float& dreh, tJoystickStand& stand);
  // The eye keeps its height above the terrain while the landscape is shown and the walk
  // height follows the terrain.
  void PositionAnTerrainAnpassen(tV3& auge, tV3& ziel);
  int32_t Walkschritte = 0;

 protected:
  // The view frame the manager's client window belongs to; nil without one.
  tkvFenstermitParasiten* Ansichtsrahmen() const;
  int IconNummer() const override { return 5120; }
  tkvEinGeschoss* AktuellesGeschoss() const;
};

// The manager in walk mode, nil when none.
tkvMBManager* WalkManager();
void SetzeWalkManager(tkvMBManager* manager);
