// The 3D preview: a small floating window beside the plan views that shows the whole building in
// 3D while the user constructs. It holds one object previewer whose placeholder object is drawn
// as the current model through a plug-in, seen through the previewer's camera.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "Dialogbasen.h"
#include "ObjektPreviewer.h"

class tMBManager;
class tkvObjektPreviewer;
class tVerallgemeinertesObjekt;

// What the preview needs of the main window; installed by it. The preview shows only while the
// construction input works in mode 0.
struct tK3DPreviewUmgebung {
  tMBManager* (*AktuellerManager)() = nullptr;
  bool (*ProjektOffen)() = nullptr;       // open and not being closed
  void (*KnopfSetzen)(bool gedrueckt) = nullptr;
  TWindowsObject* (*Hauptfenster)() = nullptr;
};
void K3DPreviewUmgebungSetzen(const tK3DPreviewUmgebung* umgebung);

class tK3DPreviewInterface : public TBPObject {
 public:
  virtual void ToggleSichtbarkeit() = 0;
  virtual void Aktualisieren() = 0;
  virtual void AendereGlobalenModus() = 0;
  virtual bool GleichParentOderOwner(HWND fenster) = 0;
  virtual void SichtbarkeitTesten() = 0;
  virtual bool SollSichtbarSein() = 0;
  static tK3DPreviewInterface* Erzeugen();
};

class tK3DPreviewInterface2 : public tK3DPreviewInterface {
 public:
  virtual void FensterWurdeExternGeloscht() = 0;
  virtual void FensterAusschalten() = 0;
};

// Draws the current model in place of the previewer's placeholder.
class tPreviewPlugIn : public tPreviewPlugInInterface {
 public:
  tMatrix44 Inverse = MatrixEinheit;  // of the previewer's global transformation
  void TransformiereGlobal(const tMatrix44& rotation, const tMatrix44& voll) override;
  void PreDrawIOBJList(kvdrawtyp* auftrag, tRectShape* ziel, bool hardware) override;
  void UpdateMinMax(bool objektzentriert, tV3& minimum, tV3& maximum) override;
};

class tK3DPreviewFenster : public tDialogWithExternalChild {
 public:
  static constexpr int kPreviewer = 768;
  static constexpr UINT kUpdaten = 3456;

  explicit tK3DPreviewFenster(tK3DPreviewInterface2* besitzer);
  ~tK3DPreviewFenster() override;

  tkvObjektPreviewer* derPreviewer = nullptr;
  tPreviewPlugIn* dasPlugIn = nullptr;
  tK3DPreviewInterface2* derBesitzer = nullptr;
  tVerallgemeinertesObjekt* dasObjekt = nullptr;
  int32_t Anstehend = 0;

  void SetupWindow() override;
  void PreviewMaximieren();
  void Aktualisieren();
  void WMK3DPreviewUpdaten();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tK3DPreview : public tK3DPreviewInterface2 {
 public:
  tK3DPreview();  // throws std::runtime_error when no window can be made
  ~tK3DPreview() override;

  tK3DPreviewFenster* dasFenster = nullptr;
  RECT Rechteck{};
  bool RechteckGemerkt = false;
  bool SollSichtbar = true;

  bool FensterErzeugen();
  void FensterLoeschen();
  bool Sichtbar();
  void ToggleSichtbarkeit() override;
  void Aktualisieren() override;
  void AendereGlobalenModus() override;
  bool GleichParentOderOwner(HWND fenster) override;
  void SichtbarkeitTesten() override;
  bool SollSichtbarSein() override { return SollSichtbar; }
  void FensterWurdeExternGeloscht() override { dasFenster = nullptr; }
  void FensterAusschalten() override;
};

// The program-wide preview (made on first use, freed at exit).
bool K3DPreviewAnlegen();
void K3DPreviewToggle();
void K3DPreviewSichtbarkeitTesten();
bool K3DPreviewSollSichtbarSein();
void K3DPreviewAktualisieren();
void K3DPreviewGlobalerModus();
bool K3DPreviewGleichParentOderOwner(HWND fenster);
tK3DPreview* K3DPreview();
void K3DPreviewFreigeben();
