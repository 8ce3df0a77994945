// Frame and depth buffers of the views over the engine's buffers.
#include "OTPuffer.h"

#include "kvpick.h"
#include "kvpicture.h"

#include <algorithm>
#include <stdexcept>

int32_t FZBlitModus = 3;

bool tFZBuffer::BitBltDC(HDC dc, const recttyp* quelle, const tPlatzierung& platz) {
  RamStruct* r = RamH();
  if (!r || !dc) return false;
  const int32_t faktor = derOTPuffer ? std::max(1, derOTPuffer->Props().Pixelfaktor) : 1;
  return kvBitBltDC(dc, FZBlitModus, 0, nullptr, r, quelle, platz.Links, platz.Unten, platz.FensterUnten, faktor) != 0;
}

bool tFZBuffer::FillFZBuffer(recttyp* rechteck, const float (&farbe)[3]) {
  RamStruct* r = RamH();
  if (!r) return false;
  kvSetClearColor(farbe[0], farbe[1], farbe[2]);
  return kvFillFZBuffer(r, rechteck) != 0;
}

int32_t tFZBuffer::GetZVal(int32_t x, int32_t y, const tPlatzierung& platz) {
  RamStruct* r = RamH();
  const int32_t f = derOTPuffer ? std::max(1, derOTPuffer->Props().Pixelfaktor) : 1;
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
  for (int i = 0; i < 3; ++i) {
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
  return q && z && kvBitBltFZ(q, z, rechteck) != 0;
}

bool tOTPuffer::Clip(recttyp& r) const {
  const int32_t f = std::max(1, props_.Pixelfaktor);
  const int32_t b = (props_.Breite + f - 1) / f, h = (props_.Hoehe + f - 1) / f;
  const int32_t x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  const int32_t x1 = std::min(b, r.x + r.w), y1 = std::min(h, r.y + r.h);
  r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  return r.w > 0 && r.h > 0;
}
