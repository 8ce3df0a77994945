// The hardware viewer window of a view frame: a window over a view's client area (or the whole
// screen) into which a hardware back-end shows what the engine renders into the viewer's buffer.
// At most one view of the frame uses it at a time; the frame's shared data keeps it. The viewer
// service that makes it is installed by the program where a back-end exists; without one no view
// renders in hardware.
#pragma once
#include <windows.h>

#include <cstdint>

struct kvworldtyp;
struct RamStruct;
struct Kameradaten;
class teineGanzeWelt;

class tVooDooFenster {
 public:
  virtual ~tVooDooFenster() = default;
  // Switches the hardware output on or off; false when that failed.
  virtual bool VollbildEinAus(bool an, int32_t art) = 0;
  virtual bool alsVollbild() = 0;
  virtual bool VooDooIstAn() = 0;
  // Follows the view window's client rectangle (screen coordinates).
  virtual void PositionNachfuehren(const RECT& client) = 0;
  // Takes the camera of the view's world, or of a camera record; false when it cannot.
  virtual bool AnWeltAnpassen(teineGanzeWelt* welt) = 0;
  virtual bool AnKameraAnpassen(const Kameradaten& kamera, teineGanzeWelt* welt) = 0;
  virtual RamStruct* RamHandle() = 0;
  virtual kvworldtyp* Welt() = 0;
  virtual bool AufExtraMonitor() = 0;
  // The largest client size the hardware shows; false when there is no limit.
  virtual bool MaximaleGroesse(int32_t& breite, int32_t& hoehe) = 0;
  virtual bool Innerhalb(POINT p) = 0;
  // A point of the view window in the viewer's buffer.
  virtual POINT MapPoint(HWND fenster, POINT p) = 0;
  // Begins hardware drawing; BufferSwap shows what was drawn.
  virtual bool SetContext() = 0;
  virtual void BufferSwap(int32_t art) = 0;
  virtual bool isVooDooWnd(HWND fenster) = 0;
  virtual void Invalidieren() = 0;
  // Systems whose hardware output cannot share a maximised frame: the frame is restored for it.
  virtual bool BrauchtWiederhergestelltenRahmen() = 0;
};
