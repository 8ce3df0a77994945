// The hardware viewer windows: the window into which the 3D hardware back-end shows what a
// perspective view walks, replays or renders with it. The picture lies either in a child window
// over the view's client ("OrvanVooDooViewer32"), in a borderless top-most window over the whole
// screen ("OrvanVooDooFullScreen32") or on a separate card's monitor.
//
// All viewers of the program form one list, the most recently requested first; that one owns
// the hardware. Viewers are made and released only through VooDooFensterHolen and
// VooDooFensterFreigeben.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "VooDooFenster.h"
#include "kvworld.h"

class tRectShape;
class tVooDooFrame;

// What the viewer adds for the DirectX back-end's failure messages, and the operations of the
// viewer beyond what the frame's managers use of it.
class tVooDooFensterEX : public tVooDooFenster {
 public:
  virtual bool SichtbarMachen(bool sichtbar) = 0;
  virtual bool AnWeltAnpassenPreview(const kvworldtyp& welt) = 0;
  virtual kvworldtyp* WorldHandle() = 0;
  virtual bool DK_WK(HWND vonFenster, POINT p, vct3& ergebnis, float tiefe) = 0;
  virtual void ImFensterAendern(bool imFenster) = 0;
  virtual void KopiereAus(RamStruct* quelle, bool flag, const recttyp* rechteck) = 0;
  virtual int32_t KopiereAusEX(RamStruct* quelle, const recttyp* rechteck, bool merken, bool tauschen,
                               bool konvertieren, bool letztes) = 0;
  virtual int32_t KopiereNachEX(RamStruct* ziel, const recttyp* rechteck, bool hinten) = 0;
  virtual int32_t KopiereSAusEX(RamStruct* quelle, tRectShape* bereich, bool merken, bool tauschen,
                                bool konvertieren, bool letztes) = 0;
  virtual int32_t KopiereSNachEX(RamStruct* ziel, tRectShape* bereich, bool hinten) = 0;
  virtual void UpdateWindows() = 0;
  virtual void D3DFailure() = 0;
  virtual void D3DLostBuffer() = 0;
};

// The callbacks a viewer's owner gives it.
struct tVooDooRueckrufe {
  std::function<void()> Weiterer;             // kept for the owner, not called here
  std::function<bool()> NeuZuordnen;          // asked once when the viewer takes the hardware back
  std::function<void(bool)> ImFensterGeaendert;
  std::function<void()> PufferVerloren;
};

class tRealesVooDooFenster : public tVooDooFensterEX {
 public:
  // Raises std::runtime_error without 3D hardware, when the back-end cannot be set up for the
  // owner's window or the display cannot be switched on there.
  tRealesVooDooFenster(HWND besitzer, const RECT* rechteck, bool vollbild, bool erzwungen,
                       tVooDooRueckrufe rueckrufe);
  ~tRealesVooDooFenster() override;
  tRealesVooDooFenster(const tRealesVooDooFenster&) = delete;
  tRealesVooDooFenster& operator=(const tRealesVooDooFenster&) = delete;

  // Switches between full screen and the owner's window (erzwingen: even with the hardware off).
  bool VollbildEinAus(bool vollbild, int32_t erzwingen) override;
  bool SichtbarMachen(bool sichtbar) override;
  bool alsVollbild() override { return vollbild_; }
  bool VooDooIstAn() override { return an_; }
  void PositionNachfuehren(const RECT& rechteck) override;
  bool AnWeltAnpassen(teineGanzeWelt* welt) override;
  bool AnKameraAnpassen(const Kameradaten& kamera, teineGanzeWelt* welt) override;
  bool AnWeltAnpassenPreview(const kvworldtyp& welt) override;
  kvworldtyp* WorldHandle() override { return weltHandle_; }
  RamStruct* RamHandle() override;
  kvworldtyp* Welt() override { return &welt_; }
  bool AufExtraMonitor() override;
  bool MaximaleGroesse(int32_t& breite, int32_t& hoehe) override;
  bool Innerhalb(POINT p) override;
  POINT MapPoint(HWND vonFenster, POINT p) override;
  bool DK_WK(HWND vonFenster, POINT p, vct3& ergebnis, float tiefe) override;
  void ImFensterAendern(bool imFenster) override;
  bool SetContext() override;
  void BufferSwap(int32_t flag) override;
  void KopiereAus(RamStruct* quelle, bool flag, const recttyp* rechteck) override;
  int32_t KopiereAusEX(RamStruct* quelle, const recttyp* rechteck, bool merken, bool tauschen,
                       bool konvertieren, bool letztes) override;
  int32_t KopiereNachEX(RamStruct* ziel, const recttyp* rechteck, bool hinten) override;
  int32_t KopiereSAusEX(RamStruct* quelle, tRectShape* bereich, bool merken, bool tauschen,
                        bool konvertieren, bool letztes) override;
  int32_t KopiereSNachEX(RamStruct* ziel, tRectShape* bereich, bool hinten) override;
  bool isVooDooWnd(HWND fenster) override;
  void Invalidieren() override;
  void UpdateWindows() override;
  bool BrauchtWiederhergestelltenRahmen() override { return false; }
  void D3DFailure() override;
  void D3DLostBuffer() override;

  // The camera's window on the view plane (x, y, width, height) as the shown area.
  bool AnKamerafensterAnpassen(const float fenster[4], const kvworldtyp& welt);
  bool Display(bool zeigen, bool vollbild);
  void Abgeben() {}
  bool NeuZuordnen();
  void NeuZuordnenSetzen(std::function<bool()> rueckruf) { rueckrufe_.NeuZuordnen = std::move(rueckruf); }

  HWND Besitzer() const { return besitzer_; }
  HWND Hardwarefenster() const { return hwFenster_; }
  const RECT& Wunschrechteck() const { return wunsch_; }
  tVooDooFrame* Frame() const { return frame_; }
  tRealesVooDooFenster* Naechstes() const { return naechstes_; }

 private:
  friend struct tVooDooListe;
  HWND MyAttached(HWND besitzer, const RECT& rechteck, bool vollbild, bool erzwungen, bool erzeugen);
  bool VollbildEinAusIntern(bool vollbild, bool erzwingen, bool zeigen);
  void FrameFreigeben();
  bool Zeichenflaeche(int32_t& b, int32_t& h, int32_t& hwHoehe, bool groesseNoetig);
  bool WeltUebernehmen(int32_t b, int32_t h, int32_t hwHoehe);
  bool FensterBedingungen() const;

  tVooDooFrame* frame_ = nullptr;
  tRealesVooDooFenster* vorheriges_ = nullptr;
  tRealesVooDooFenster* naechstes_ = nullptr;
  tVooDooRueckrufe rueckrufe_;
  HWND besitzer_ = nullptr;
  HWND hwFenster_ = nullptr;
  RECT wunsch_{};
  kvworldtyp welt_{};
  kvworldtyp* weltHandle_ = nullptr;
  bool vollbild_ = false, an_ = false, sichtbar_ = false;
  bool erzwungen_ = false;
};

// The holder of a viewer's windows.
class tVooDooFrame {
 public:
  explicit tVooDooFrame(tRealesVooDooFenster* fenster) : dasVooDooFenster(fenster) {}
  ~tVooDooFrame() { LoescheFenster(); }
  tVooDooFrame(const tVooDooFrame&) = delete;
  tVooDooFrame& operator=(const tVooDooFrame&) = delete;

  bool GethWindow(HWND parent, const RECT* rechteck, bool zeigen);
  HWND AttachTo(HWND parent, const RECT* rechteck, bool zeigen);
  void NeuerParent(HWND parent);
  void SetzePosition(const RECT& rechteck);
  void ReSizeMove(HWND besitzer, bool zeigen);
  void ReSize() {}
  void Move() {}
  void D3DFailure();
  void D3DLostBuffer();
  void DestroyWindows();
  void DestroyWindow();  // the child window is being destroyed
  void Invalidieren();
  void UpdateWindows();
  HWND FullScreen();
  void LoescheFenster();

  HWND Kind() const { return kind_; }
  HWND Vollbildfenster() const { return vollbildFenster_; }
  HWND Parent() const { return parent_; }

 private:
  HWND kind_ = nullptr;
  HWND ausgegeben_ = nullptr;
  HWND parent_ = nullptr;
  int32_t reserviert_ = 0;
  bool erzeugt_ = false;
  bool zeigen_ = false;
  HWND vollbildFenster_ = nullptr;
  tRealesVooDooFenster* dasVooDooFenster;
};

// ---- the list of viewers ---------------------------------------------------------------------
// False without 3D hardware or when a new viewer cannot be made; the caller renders in software.
bool VooDooFensterHolen(HWND besitzer, const RECT* rechteck, bool erzwungen, tRealesVooDooFenster*& fenster,
                        bool vollbild, tVooDooRueckrufe rueckrufe = {});
// Accepts nil; always true and the variable cleared.
bool VooDooFensterFreigeben(tRealesVooDooFenster*& fenster);
tRealesVooDooFenster* VooDooFensterZuFenster(HWND besitzer);
bool ExistiereNoch(const tRealesVooDooFenster* fenster);
tRealesVooDooFenster* VooDooFensterKopf();
void VooDooImFensterMerken();
void VooDooImFensterAnwenden();
void VooDooFrameGroesseNachfuehren(HWND besitzer);
void VooDooFrameVerschieben(HWND besitzer);
void VooDooFramePosition(HWND besitzer, const RECT& rechteck);

// Centres the rectangle on the hardware size {breite, hoehe} in each direction where it is
// larger; true when it changed.
bool AufHardwaregroesseZentrieren(RECT& r, int32_t breite, int32_t hoehe);

// The camera record's window, which the viewer cannot read itself (the record belongs to the
// views); installed by the program at start.
using tKamerafensterLeser = void (*)(const Kameradaten& kamera, float fenster[4]);
void VooDooKamerafensterLeserSetzen(tKamerafensterLeser leser);

// Set when a viewer copied a picture to the hardware with the mark asked for.
extern bool VooDooKopiert;

// The program's end: shuts the Glide back-end down when it was set up and frees the atom.
void VooDooFensterEnde();
