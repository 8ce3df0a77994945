// The frame and depth buffers a view renders into before it copies the picture to its window:
// one engine buffer with its clear, blit and depth-read operations (tFZBuffer), and the set of
// buffers of one view window (tOTPuffer): 0 the off-screen picture, 1 a copy of the same size to
// restore from, 2 an alias of another row width over buffer 0, 3 the hardware back-end's buffer.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "kvlinedraw.h"
#include "kvobj.h"

struct RamStruct;

// Where the window lies over a buffer: the buffer column of the window's left edge, the buffer
// row of its bottom row, a value not read here, the window y of the bottom edge.
struct tPlatzierung {
  int32_t Links = 0, Unten = 0, Frei = 0, FensterUnten = 0;
};

class tOTPuffer;

class tFZBuffer : public TBPObject {
 public:
  virtual RamStruct* RamH() = 0;
  // Copies the buffer (or the rectangle of it) into the context, each buffer pixel stretched by
  // the owning set's pixel factor.
  virtual bool BitBltDC(HDC dc, const recttyp* quelle, const tPlatzierung& platz);
  virtual bool FillFZBuffer(recttyp* rechteck, const float (&farbe)[3]);
  // The depth at a window point.
  virtual int32_t GetZVal(int32_t x, int32_t y, const tPlatzierung& platz);
  tOTPuffer* derOTPuffer = nullptr;   // the owning set; nil for a stand-alone buffer
  // A stand-alone buffer; nil when the engine cannot make it.
  static tFZBuffer* Erzeugen(int32_t breite, int32_t hoehe, int32_t bytesProPixel);
};

// A buffer the engine made and this object frees.
class tFZBufferKVP : public tFZBuffer {
 public:
  // Raises std::runtime_error when the engine cannot make the buffer.
  tFZBufferKVP(int32_t breite, int32_t hoehe, int32_t bytesProPixel, bool fuerHardware);
  ~tFZBufferKVP() override;
  RamStruct* RamH() override { return puffer_; }

 private:
  RamStruct* puffer_ = nullptr;
};

// The program-wide mode of copying buffers into windows: 3 copies 24-bit pixels.
extern int32_t FZBlitModus;

struct tOTPufferProps {
  int32_t Breite = 0, Hoehe = 0, BytesProPixel = 2, Pixelfaktor = 1;
  HWND Fenster = nullptr;
};

class tOTPuffer : public TBPObject {
 public:
  explicit tOTPuffer(const tOTPufferProps& props) : props_(props) {}
  ~tOTPuffer() override;
  static tOTPuffer* Anlegen(const tOTPufferProps& props) { return new tOTPuffer(props); }

  // A new size drops buffers 0 to 2; the same size keeps them.
  virtual bool AnpassenAn(int32_t breite, int32_t hoehe);
  // Answers the old factor; a new one drops buffers 0 to 2.
  virtual int32_t SetzeSkalFaktor(int32_t faktor);
  virtual void Leeren();
  // Kinds 0 and 1 are made on first request (nil when the engine cannot); 2 and 3 as they are.
  virtual tFZBuffer* FZBuffer(int32_t art);
  virtual RamStruct* RamH(int32_t art);
  virtual const tOTPufferProps& Props() const { return props_; }
  // Pixels and depth of the rectangle (nil: all) from one buffer into another.
  virtual bool BitBltFZ(int32_t quelle, int32_t ziel, recttyp* rechteck);
  // Cuts the rectangle to the buffers' size; true when something is left.
  virtual bool Clip(recttyp& r) const;

 private:
  tOTPufferProps props_;
  tFZBuffer* puffer_[4] = {};
};
