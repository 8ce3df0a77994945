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
struct kvClearStruct;
struct kvworldtyp;
class tRectShape;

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
  // The same for every rectangle of the region; nil is the whole buffer.
  virtual bool BitBltDCS(HDC dc, const tRectShape* region, const tPlatzierung& platz);
  virtual bool FillFZBuffer(recttyp* rechteck, const float (&farbe)[3]);
  virtual bool FillFZBufferS(const tRectShape* region, const float (&farbe)[3]);
  // Clears with the extended clear record (colour, depth, background gradient); the record is
  // installed only when it differs from the engine's.
  virtual bool ExtFillFZBuffer(recttyp* rechteck, kvworldtyp* welt, bool bodenUnten, kvClearStruct* satz);
  virtual bool ExtFillFZBufferS(const tRectShape* region, kvworldtyp* welt, bool bodenUnten, kvClearStruct* satz);
  // The depth at a window point: buffer x = x / factor + placement left, buffer y = (placement
  // bottom - y) / factor + placement top, in whole pixels.
  virtual int32_t GetZVal(int32_t x, int32_t y, const tPlatzierung& platz);
  tOTPuffer* derOTPuffer = nullptr;   // the owning set; nil for a stand-alone buffer
  // A stand-alone buffer; nil when the engine cannot make it.
  static tFZBuffer* Erzeugen(int32_t breite, int32_t hoehe, int32_t bytesProPixel);

 protected:
  int32_t Pixelfaktor() const;
};

// Stands for an absent buffer: every operation reaches the engine with no buffer and fails.
class tFZBufferNIL : public tFZBuffer {
 public:
  RamStruct* RamH() override { return nullptr; }
  // The one shared instance, made on first request and kept to the end of the program.
  static tFZBuffer* NILFZBuffer();
};

// A narrower view of another buffer's memory, rows of another width, no copy.
class tFZBufferAlias : public tFZBuffer {
 public:
  // Row count 0 takes as many rows as fit. Raises std::runtime_error for a nil source or when
  // the engine refuses.
  tFZBufferAlias(tFZBuffer* quelle, int32_t zeilenbreite, int32_t zeilen);
  ~tFZBufferAlias() override;
  RamStruct* RamH() override { return alias_; }
  int32_t Zeilen() const { return zeilen_; }

 private:
  RamStruct* alias_ = nullptr;
  int32_t zeilen_ = 0;
};

// The hardware back-end's buffer: its handle and two values belong to the back-end, not freed here.
class tFZBufferVoodoo : public tFZBuffer {
 public:
  RamStruct* RamH() override { return handle_; }
  void NeuesHandle(RamStruct* handle, int32_t wert1, int32_t wert2) { handle_ = handle, wert1_ = wert1, wert2_ = wert2; }
  int32_t Wert1() const { return wert1_; }
  int32_t Wert2() const { return wert2_; }

 private:
  RamStruct* handle_ = nullptr;
  int32_t wert1_ = 0, wert2_ = 0;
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
  virtual bool BitBltFZS(int32_t quelle, int32_t ziel, const tRectShape* region);
  // A new alias over buffer 0 with the row width and as many rows as fit; the old one is freed
  // first. False when buffer 0 or the alias cannot be made.
  virtual bool BesorgeFZAlias(int32_t zeilenbreite, int32_t& zeilen);
  virtual bool VerwerfeFZAlias();
  // The hardware back-end hands its buffer over: made on the first call (nil when that fails).
  virtual void SetzeVooDooRamHandle(RamStruct* handle, int32_t wert1, int32_t wert2);
  // Cuts the rectangle to the buffers' size; true when something is left.
  virtual bool Clip(recttyp& r) const;

 private:
  tOTPufferProps props_;
  tFZBuffer* puffer_[4] = {};
};
