// The small interactive 3D preview of one object that settings dialogs embed and the open-file
// dialog for 3D objects shows: it renders the object into its own frame and depth buffer, turns it
// with the left mouse button (the camera stays on the +Y axis, the object rotates), zooms with the
// right button, the "+", "-" and "a" buttons and pans with the scroll bars.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BPObjekt.h"
#include "Vektoren.h"
// By its folder: the construction cycles have a header of the same name.
#include "../../framework/include/Vorschau.h"
#include "kvobj.h"
#include "kvworld.h"
#include "VerallgemeinertesObjekt.h"

class tFZBuffer;
class tRectShape;
class tVerallgemeinertesObjekt;
class tObjektvorlage;

// Follows every transformation and drawing step of a previewer.
class tPreviewPlugInInterface : public TBPObject {
 public:
  virtual void TransformiereGlobal(const tMatrix44& rotation, const tMatrix44& voll) = 0;
  virtual void PreDrawIOBJList(kvdrawtyp* auftrag, tRectShape* ziel, bool hardware) = 0;
  // May widen the box.
  virtual void UpdateMinMax(bool objektzentriert, tV3& minimum, tV3& maximum) = 0;
};

// R, zoom, eye distance D, frame width and height, the horizontal and the vertical angle.
struct tRahmendaten {
  float R = 0, Zoom = 1.5f, D = 0, Rahmenbreite = 0, Rahmenhoehe = 0, Phi = 0, Psi = 0;
};

// A box given by the caller in place of the object's: corners and the viewing direction.
struct tKamerabox {
  tV3 Minimum, Maximum, Richtung;
};

class tkvObjektPreviewer : public tPreviewFenster {
 public:
  // Child ids.
  static constexpr int kPlus = 35, kMinus = 36, kAlles = 37, kVollbild = 38, kRaytrace = 42, kMiniBild = 44;
  static constexpr int kHScroll = 33, kVScroll = 34;
  static constexpr UINT_PTR kAutorepeatTimer = 17476, kGlaettenTimer = 21854;
  static constexpr float kPsiGrenze = 1.4959965f;  // pi / 2.1
  static constexpr float kZoomMin = 0.5f, kZoomMax = 200.0f;

  explicit tkvObjektPreviewer(HWND fenster = nullptr);
  ~tkvObjektPreviewer() override;

  const char* GetClassName() override { return "kvObjektPreviewer32"; }
  void GetWindowClass(WNDCLASSA& wc) override;
  bool DispatchMsg(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMCreate(TMessage& msg) override;
  void WMCommand(TMessage& msg) override;
  void WMMouseMove(TMessage& msg) override;
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMRButtonUp(TMessage& msg) override;
  void WMTimer(TMessage& msg) override;
  void WMSize(TMessage& msg) override;
  void NeuePrevDatei(const char* name) override;
  void BeendePreview() override;
  void GetTheClientRect(RECT& r) override;

  virtual void BeendePreviewIntern(bool bildLoeschen);
  virtual void WMHScroll(TMessage& msg);
  virtual void WMVScroll(TMessage& msg);
  virtual void BNCLicked(int id);
  virtual void ObjektWurdeTransformiert(bool absolut);
  virtual void Zoom(bool absolut, bool schnell, float wert);
  virtual void ZoomAll(bool neuZeichnen, bool winkelZuruecksetzen);

  // ---- the object -----------------------------------------------------------------------------
  void SetzeObjekt(tVerallgemeinertesObjekt* objekt, uint16_t schnellModus, bool ansichtBehalten, int32_t block,
                   uint32_t schnellLimit);
  void TauscheObjektAus(tVerallgemeinertesObjekt* objekt);
  void ObjektWurdeBewegt();
  void SetzePlugIn(tPreviewPlugInInterface* plugIn) { dasPlugIn = plugIn; }
  void SetzeKamerabox(const tKamerabox* box);

  // ---- view -----------------------------------------------------------------------------------
  void SetPhiPsi(bool absolut, float phi, float psi);
  void SetzePhiRef(bool neuZeichnen, bool schnell, float winkel);
  void SetZoom(float zoom);
  void PanTo(float x, float z);
  void DoIt(bool schnell);
  // Draws the instance list into the buffer and shows the drawn part (or only invalidates).
  void DRAWnPAINT(uint16_t modus, uint32_t polygonLimit, bool nurInvalidieren);
  // Holding "+" or "-": the first repeat after 250 ms, then every 50 ms.
  void AutorepeatStarten(int id);
  void AutorepeatStoppen();

  bool Gueltig() const { return gueltig_; }
  const tRahmendaten& Rahmendaten() const { return rahmen_; }
  const kvworldtyp& Welt() const { return welt_; }
  tFZBuffer* Puffer() const { return puffer_; }
  int32_t Bildbreite() const { return bildBreite_; }
  int32_t Bildhoehe() const { return bildHoehe_; }
  tVerallgemeinertesObjekt* Objekt() const { return dasObjekt; }
  int32_t Zeichnungen() const { return zeichnungen_; }

  bool ObjektZentriert = true;        // the object's own extents decide the box
  bool BeiZoomAllNeuEinpassen = false;
  bool ZentrierungAnwenden = false;   // the slab previewers move the box centre to the origin
  int32_t Steuergroesse = 13;         // scroll bars and buttons; 0 hides them

 protected:
  tVerallgemeinertesObjekt* dasObjekt = nullptr;
  tPreviewPlugInInterface* dasPlugIn = nullptr;
  tObjektvorlage* dieGeladeneVorlage = nullptr;
  tVerallgemeinertesObjekt* dasGeladeneObjekt = nullptr;  // owned
  std::string derDateiname;

 private:
  void NeuAnordnen();
  bool NeueWeltUndFZ();
  void RahmendatenBerechnen(bool winkelBehalten);
  void BoxBestimmen(tV3& mi, tV3& ma);
  void WeltkopieErneuern();
  void WinkelAnwenden();
  void ScrollbarsAktualisieren();
  void Scrollen(bool horizontal, int code, int position);
  void GlaettenStoppen();
  void DragBeginnen(bool links, POINT p);
  void DragEnden(bool links);
  HWND Knopf(int id, const char* text);

  bool gueltig_ = false;
  kvworldtyp welt_{};
  kvworldtyp* weltKopie_ = nullptr;
  tFZBuffer* puffer_ = nullptr;
  tMatrix44 basis_ = MatrixEinheit;
  tMatrix44 zentrierung_ = MatrixEinheit;
  std::vector<kviobjtyp*> instanzen_;
  tRectShape* derSHAPE = nullptr;
  uint16_t schnellModus_ = 1;
  uint32_t schnellLimit_ = 0;
  int32_t block_ = 1;
  int32_t bildBreite_ = 0, bildHoehe_ = 0;
  int32_t vpBreite_ = 0, vpHoehe_ = 0;  // in blocks
  float phiRef_ = 0;
  tRahmendaten rahmen_;
  tV3 ziel_{};
  bool kameraboxGesetzt_ = false;
  tKamerabox kamerabox_{};
  // Drags: left turns, right zooms.
  bool links_ = false, rechts_ = false;
  POINT startLinks_{}, startRechts_{};
  float startZoom_ = 0, startPhi_ = 0, startPsi_ = 0;
  // Autorepeat of "+" and "-".
  int autorepeatKnopf_ = -1;
  bool ersterTick_ = false;
  bool glaettenLaeuft_ = false;
  HWND innen_ = nullptr, hScroll_ = nullptr, vScroll_ = nullptr;
  HWND knoepfe_[4] = {};  // +, -, a, r
  int32_t zeichnungen_ = 0;
};

// A placed object drawn as an engine box of the given sizes (material colour 0..1), centred on
// its origin: what the previewers show where a caller has no object of its own.
class tQuaderObjekt : public tVerallgemeinertesObjekt {
 public:
  tQuaderObjekt(float breite, float tiefe, float hoehe, const float (&farbe)[3]);
  ~tQuaderObjekt() override;
  kviobjtyp* Zeicheninstanz() const override { return instanz_; }

 private:
  kvobjtyp* obj_ = nullptr;
  kviobjtyp* instanz_ = nullptr;
};

// Makes a visible previewer child of the parent over the rectangle; nil when it cannot be made.
tkvObjektPreviewer* PreviewerErzeugen(HWND parent, const RECT& r, bool raytraceKnopf);
// Registers "kvObjektPreviewer32" with the simple windows' class registry, so that dialogs place
// previewers as custom controls.
void PreviewerKlassenRegistrieren();
// The block size the open-file dialog gave the previewers (at least 1).
void PreviewBlockgroesseSetzen(int32_t block);
