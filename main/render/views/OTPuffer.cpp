// Frame and depth buffers of the views over the engine's buffers.
#include "OTPuffer.h"

#include "Hardware3D.h"
#include "Renderhilfen.h"
#include "Weltbetrachter.h"
#include "kvdraw.h"
#include "kvpick.h"
#include "kvpicture.h"

#include <algorithm>
#include <new>
#include <stdexcept>

int32_t FZBlitModus = 3;

namespace otpuffer_intern {

// A clear of the hardware back-end's buffer runs with the hardware marked as in use, any other
// clear with it marked unused; the state before is restored afterwards.
class tHardwareZustandBeimLoeschen {
 public:
  explicit tHardwareZustandBeimLoeschen(const RamStruct* puffer) { VooDooNutzungMerken(IstHardwarePuffer(puffer)); }
  ~tHardwareZustandBeimLoeschen() { VooDooNutzungZurueck(); }
  tHardwareZustandBeimLoeschen(const tHardwareZustandBeimLoeschen&) = delete;
  tHardwareZustandBeimLoeschen& operator=(const tHardwareZustandBeimLoeschen&) = delete;
};

kvshapetyp* FormVon(const tRectShape* region) { return region ? region->Shape() : nullptr; }

}  // namespace otpuffer_intern

int32_t tFZBuffer::Pixelfaktor() const { return derOTPuffer ? std::max(1, derOTPuffer->Props().Pixelfaktor) : 1; }

bool tFZBuffer::BitBltDC(HDC dc, const recttyp* quelle, const tPlatzierung& platz) {
  RamStruct* r = RamH();
  if (!r || !dc) return false;
  return kvBitBltDC(dc, FZBlitModus, 0, nullptr, r, quelle, platz.Links, platz.Unten, platz.FensterUnten,
                    Pixelfaktor()) != 0;
}

bool tFZBuffer::BitBltDCS(HDC dc, const tRectShape* region, const tPlatzierung& platz) {
  RamStruct* r = RamH();
  if (!r || !dc) return false;
  if (!region) return BitBltDC(dc, nullptr, platz);
  return kvBitBltDCS(dc, FZBlitModus, 0, nullptr, r, otpuffer_intern::FormVon(region), platz.Links, platz.Unten,
                     platz.FensterUnten, Pixelfaktor()) != 0;
}

bool tFZBuffer::FillFZBuffer(recttyp* rechteck, const float (&farbe)[3]) {
  RamStruct* r = RamH();
  otpuffer_intern::tHardwareZustandBeimLoeschen zustand(r);
  kvSetClearColor(farbe[0], farbe[1], farbe[2]);
  return kvFillFZBuffer(r, rechteck) != 0;
}

bool tFZBuffer::FillFZBufferS(const tRectShape* region, const float (&farbe)[3]) {
  RamStruct* r = RamH();
  otpuffer_intern::tHardwareZustandBeimLoeschen zustand(r);
  kvSetClearColor(farbe[0], farbe[1], farbe[2]);
  return kvFillFZBufferS(r, otpuffer_intern::FormVon(region)) != 0;
}

bool tFZBuffer::ExtFillFZBuffer(recttyp* rechteck, kvworldtyp* welt, bool bodenUnten, kvClearStruct* satz) {
  RamStruct* r = RamH();
  otpuffer_intern::tHardwareZustandBeimLoeschen zustand(r);
  if (satz) ErweiterteLoeschfarbeSetzen(satz);
  return kvExtFillFZBuffer(r, nullptr, rechteck, welt, bodenUnten ? 1 : 0) != 0;
}

bool tFZBuffer::ExtFillFZBufferS(const tRectShape* region, kvworldtyp* welt, bool bodenUnten, kvClearStruct* satz) {
  RamStruct* r = RamH();
  otpuffer_intern::tHardwareZustandBeimLoeschen zustand(r);
  if (satz) ErweiterteLoeschfarbeSetzen(satz);
  return kvExtFillFZBufferS(r, otpuffer_intern::FormVon(region), welt, bodenUnten ? 1 : 0) != 0;
}

int32_t tFZBuffer::GetZVal(int32_t x, int32_t y, const tPlatzierung& platz) {
  RamStruct* r = RamH();
  const int32_t f = Pixelfaktor();
  int16_t tiefe = 32767;
  if (!r || !kvGetZVal(r, x / f + platz.Links, (platz.FensterUnten - y) / f + platz.Unten, &tiefe)) return 32767;
  return tiefe;
}

tFZBuffer* tFZBuffer::Erzeugen(int32_t breite, int32_t hoehe, int32_t bytesProPixel) {
  try {
    return new tFZBufferKVP(breite, hoehe, bytesProPixel, false);
  } catch (const std::exception&) {
    return nullptr;
  }
}

tFZBufferKVP::tFZBufferKVP(int32_t breite, int32_t hoehe, int32_t bytesProPixel, bool fuerHardware) {
  if (breite <= 0 || hoehe <= 0 || !kvNewFZBufferExt(breite, hoehe, bytesProPixel, &puffer_, fuerHardware ? 1 : 0) ||
      !puffer_)
    throw std::runtime_error("frame buffer");
}

tFZBufferKVP::~tFZBufferKVP() {
  if (puffer_) kvDelFZBuffer(&puffer_);
}

tFZBuffer* tFZBufferNIL::NILFZBuffer() {
  static tFZBufferNIL* geteilt = new (std::nothrow) tFZBufferNIL();
  return geteilt;
}

tFZBufferAlias::tFZBufferAlias(tFZBuffer* quelle, int32_t zeilenbreite, int32_t zeilen) {
  RamStruct* q = quelle ? quelle->RamH() : nullptr;
  int32_t passend = 0;
  if (!q || zeilenbreite <= 0 || !kvMakeFZBufferAlias(q, zeilenbreite, &alias_, &passend) || !alias_)
    throw std::runtime_error("frame buffer alias");
  zeilen_ = zeilen > 0 ? std::min(zeilen, passend) : passend;
  derOTPuffer = quelle->derOTPuffer;
}

tFZBufferAlias::~tFZBufferAlias() {
  if (alias_) kvDelFZBufferAlias(&alias_);
}

tOTPuffer::~tOTPuffer() {
  Leeren();
  delete puffer_[3];
}

bool tOTPuffer::AnpassenAn(int32_t breite, int32_t hoehe) {
  if (breite != props_.Breite || hoehe != props_.Hoehe) {
    Leeren();
    props_.Breite = breite, props_.Hoehe = hoehe;
  }
  return true;
}

int32_t tOTPuffer::SetzeSkalFaktor(int32_t faktor) {
  const int32_t alt = props_.Pixelfaktor;
  if (faktor != alt) {
    Leeren();
    props_.Pixelfaktor = faktor;
  }
  return alt;
}

void tOTPuffer::Leeren() {
  // The alias goes first: it views buffer 0's memory.
  for (int i : {2, 0, 1}) {
    delete puffer_[i];
    puffer_[i] = nullptr;
  }
}

tFZBuffer* tOTPuffer::FZBuffer(int32_t art) {
  if (art < 0 || art > 3) return nullptr;
  if ((art == 0 || art == 1) && !puffer_[art]) {
    const int32_t f = std::max(1, props_.Pixelfaktor);
    try {
      puffer_[art] = new tFZBufferKVP((props_.Breite + f - 1) / f, (props_.Hoehe + f - 1) / f, props_.BytesProPixel,
                                      art == 1);
      puffer_[art]->derOTPuffer = this;
    } catch (const std::exception&) {
      puffer_[art] = nullptr;
    }
  }
  return puffer_[art];
}

RamStruct* tOTPuffer::RamH(int32_t art) {
  tFZBuffer* b = FZBuffer(art);
  return b ? b->RamH() : nullptr;
}

bool tOTPuffer::BitBltFZ(int32_t quelle, int32_t ziel, recttyp* rechteck) {
  RamStruct* q = RamH(quelle);
  RamStruct* z = RamH(ziel);
  if (!q || !z) return false;
  VooDooNutzungMerken(quelle == 3);
  const bool ok = kvBitBltFZ(q, z, rechteck) != 0;
  VooDooNutzungZurueck();
  return ok;
}

bool tOTPuffer::BitBltFZS(int32_t quelle, int32_t ziel, const tRectShape* region) {
  RamStruct* q = RamH(quelle);
  RamStruct* z = RamH(ziel);
  if (!q || !z) return false;
  VooDooNutzungMerken(quelle == 3);
  const bool ok = kvBitBltFZS(q, z, otpuffer_intern::FormVon(region)) != 0;
  VooDooNutzungZurueck();
  return ok;
}

bool tOTPuffer::BesorgeFZAlias(int32_t zeilenbreite, int32_t& zeilen) {
  VerwerfeFZAlias();
  zeilen = 0;
  tFZBuffer* basis = FZBuffer(0);
  if (!basis) return false;
  try {
    auto* alias = new tFZBufferAlias(basis, zeilenbreite, 0);
    puffer_[2] = alias;
    zeilen = alias->Zeilen();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool tOTPuffer::VerwerfeFZAlias() {
  delete puffer_[2];
  puffer_[2] = nullptr;
  return true;
}

void tOTPuffer::SetzeVooDooRamHandle(RamStruct* handle, int32_t wert1, int32_t wert2) {
  if (!puffer_[3]) {
    auto* hardware = new (std::nothrow) tFZBufferVoodoo();
    if (!hardware) return;
    hardware->derOTPuffer = this;
    puffer_[3] = hardware;
  }
  static_cast<tFZBufferVoodoo*>(puffer_[3])->NeuesHandle(handle, wert1, wert2);
}

bool tOTPuffer::Clip(recttyp& r) const {
  const int32_t f = std::max(1, props_.Pixelfaktor);
  const int32_t b = (props_.Breite + f - 1) / f, h = (props_.Hoehe + f - 1) / f;
  const int32_t x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  const int32_t x1 = std::min(b, r.x + r.w), y1 = std::min(h, r.y + r.h);
  r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  return r.w > 0 && r.h > 0;
}
