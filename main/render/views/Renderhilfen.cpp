// Rectangles, small records, colours, buffer clears, the extended clear colour and worlds of the
// render helpers.
#include "Renderhilfen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Hardware3D.h"
#include "kvdraw.h"

namespace {
// Integer division rounding towards minus infinity and plus infinity; d > 0.
int32_t DivAb(int32_t n, int32_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int32_t DivAuf(int32_t n, int32_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// The last record the engine installed: a new one is installed only when it differs (address
// or byte sum), when asked, or for clear kind 0.
const kvClearStruct* g_letzterSatz = nullptr;
int64_t g_letzteSumme = -1;
}  // namespace

// Set by LichtUndHintergrundErneuern (lights unit).
bool g_loeschfarbeFaellig = false;

void RechteckSetzen(tRechteck& r, int32_t links, int32_t oben, int32_t breite, int32_t hoehe) {
  r.Links = links;
  r.Oben = oben;
  r.Breite = breite;
  r.Hoehe = hoehe;
}

tRechteck Rechteck(int32_t links, int32_t oben, int32_t breite, int32_t hoehe) {
  return {links, oben, breite, hoehe};
}

bool RechteckLeer(const tRechteck& r) { return r.Breite < 1 || r.Hoehe < 1; }

bool RechteckBegrenzen(tRechteck& r, int32_t links, int32_t oben, int32_t breite, int32_t hoehe) {
  // In 64 bits: the right and bottom edges of large rectangles must not wrap.
  const int64_t rechts = std::min<int64_t>(int64_t{r.Links} + r.Breite, int64_t{links} + breite);
  const int64_t unten = std::min<int64_t>(int64_t{r.Oben} + r.Hoehe, int64_t{oben} + hoehe);
  r.Links = std::max(r.Links, links);
  r.Oben = std::max(r.Oben, oben);
  r.Breite = static_cast<int32_t>(std::max<int64_t>(0, rechts - r.Links));
  r.Hoehe = static_cast<int32_t>(std::max<int64_t>(0, unten - r.Oben));
  return !RechteckLeer(r);
}

void RechteckVereinigung(tRechteck& ergebnis, const tRechteck& a, const tRechteck& b) {
  if (RechteckLeer(a)) { ergebnis = b; return; }
  if (RechteckLeer(b)) { ergebnis = a; return; }
  const int32_t links = std::min(a.Links, b.Links);
  const int32_t oben = std::min(a.Oben, b.Oben);
  const int32_t rechts = std::max(a.Links + a.Breite, b.Links + b.Breite);
  const int32_t unten = std::max(a.Oben + a.Hoehe, b.Oben + b.Hoehe);
  ergebnis = {links, oben, rechts - links, unten - oben};
}

void RechteckErweitern(tRechteck& r, const tRechteck& anderes) {
  const tRechteck a = r;
  RechteckVereinigung(r, a, anderes);
}

void QuaderSchnitt(const tQuader& a, const tQuader& b, tQuader& ergebnis) {
  tQuader q;
  q.Tief = {std::max(a.Tief.x, b.Tief.x), std::max(a.Tief.y, b.Tief.y), std::max(a.Tief.z, b.Tief.z)};
  q.Hoch = {std::min(a.Hoch.x, b.Hoch.x), std::min(a.Hoch.y, b.Hoch.y), std::min(a.Hoch.z, b.Hoch.z)};
  if (q.Tief.x > q.Hoch.x || q.Tief.y > q.Hoch.y || q.Tief.z > q.Hoch.z) q = tQuader{};
  ergebnis = q;
}

std::unique_ptr<tRechteckS> BildRechteckZuWelt(const RECT* fenster, const Bildabbildung& abb) {
  if (!fenster || abb.SkalierungX == 0 || abb.SkalierungY == 0) return nullptr;
  auto welt = std::make_unique<tRechteckS>();
  auto x = [&](LONG s) { return (static_cast<float>(s) - abb.OffsetX) / abb.SkalierungX; };
  auto y = [&](LONG s) { return (static_cast<float>(s) - abb.OffsetY) / abb.SkalierungY; };
  welt->x1 = x(fenster->left);
  welt->y1 = y(fenster->bottom);
  welt->x2 = x(fenster->right);
  welt->y2 = y(fenster->top);
  return welt;
}

void FensterRechteckZuPuffer(const RECT& fenster, const tRechteck& ursprung, tRechteck& ergebnis) {
  const int32_t f = PixelFaktor();
  const int32_t h = ursprung.Hoehe;
  const int32_t links = DivAb(fenster.left, f);
  const int32_t unten = DivAb(h - fenster.bottom, f);
  ergebnis.Links = ursprung.Links + links;
  ergebnis.Oben = ursprung.Oben + unten;
  ergebnis.Breite = DivAuf(fenster.right, f) - links;
  ergebnis.Hoehe = DivAuf(h - fenster.top, f) - unten;
}

void PufferRechteckZuFenster(const tRechteck& puffer, const RECT& platz, RECT& fenster,
                             const tPufferBezug& satz) {
  const int32_t f = satz.Pixelfaktor;
  fenster.left = (puffer.Links - platz.left) * f;
  fenster.bottom = platz.bottom - (puffer.Oben - platz.top) * f;
  fenster.right = fenster.left + puffer.Breite * f;
  fenster.top = fenster.bottom - puffer.Hoehe * f;
}

void FensterInPufferRechteck(tRechteck& ergebnis, HWND fenster, POINT& punkt,
                             const tPufferBezug& satz) {
  const int32_t f = satz.Pixelfaktor > 0 ? satz.Pixelfaktor : 1;
  RECT r{};
  GetClientRect(fenster, &r);
  MapWindowPoints(fenster, satz.Fenster, reinterpret_cast<POINT*>(&r), 2);
  punkt = {0, 0};
  MapWindowPoints(fenster, satz.Fenster, &punkt, 1);
  ergebnis.Links = DivAb(r.left, f);
  ergebnis.Oben = satz.Hoehe - DivAb(r.bottom, f);
  ergebnis.Breite = r.right - r.left;
  ergebnis.Hoehe = r.bottom - r.top;
}

int32_t Ausrichten(int32_t anfang, int32_t ende, int32_t laenge, int32_t abstand, int32_t art) {
  switch (art) {
  case 0: return anfang + abstand;
  case 1: return abstand + (anfang + ende - laenge) / 2;
  case 2: return ende - laenge - abstand;
  default: return 0;
  }
}

void FarbeSetzen(tFarbe3& f, float rot, float gruen, float blau) { f = {rot, gruen, blau}; }
void VektorSetzen(tV3& v, float x, float y, float z) { v = {x, y, z}; }
void VektorSetzenL(int32_t (&v)[3], int32_t a, int32_t b, int32_t c) {
  v[0] = a;
  v[1] = b;
  v[2] = c;
}

void PunktMitRichtungSetzen(tPunktMitRichtung& r, const tV2& punkt, const tV2& richtung, float wert) {
  r.Punkt = punkt;
  r.Richtung = richtung;
  r.Wert = wert;
}

void PunktMitRichtungSetzenEX(const tV2& punkt, tPunktMitRichtung& r, const tV2& richtung,
                              float wert) {
  PunktMitRichtungSetzen(r, punkt, richtung, wert);
}

void PunktUndZweiWerteSetzen(const tV3& punkt, tPunktUndZweiWerte& r, int32_t wert1, int32_t wert2) {
  r.Punkt = punkt;
  r.Wert1 = wert1;
  r.Wert2 = wert2;
}

void ZeichenzielSetzen(kvdrawtyp& z, void* art, kvworldtyp* ziel, RamStruct* puffer,
                       int32_t breite, uint32_t flags, HDC dc) {
  // One pen copy for every record: the engine reads it while it draws the record's list.
  static LOGPEN stift;
  static_assert(sizeof(LOGPEN) == 16);
  z.iobj = static_cast<kviobjtyp*>(art);
  z.world = ziel;
  z.buf = puffer;
  z.mode = static_cast<uint32_t>(breite < 0 ? -static_cast<int64_t>(breite) : breite);
  z.maxFaces = flags;
  z.rect = {0, 0, 0, 0};
  z.hdc = dc;
  z.pen = nullptr;
  if (breite < 0 && dc) {
    stift = LOGPEN{};
    if (GetObjectA(GetCurrentObject(dc, OBJ_PEN), sizeof stift, &stift) == sizeof stift) z.pen = &stift;
  }
}

void ZeichenzielSetzenEX(kvdrawtyp& z, void* art, kvworldtyp* ziel, RamStruct* puffer,
                         int32_t modus, uint32_t flags) {
  ZeichenzielSetzen(z, art, ziel, puffer, modus, flags, nullptr);
}

// ---- colours --------------------------------------------------------------------------------
namespace {
BYTE Kanal(float wert) {
  const float v = wert * 255.0f;
  if (!(v > 0)) return 0;  // also NaN
  if (v >= 255.0f) return 255;
  return static_cast<BYTE>(std::lround(v));
}
}  // namespace

COLORREF FarbeAusRGBFloat(const tFarbe3& f) { return RGB(Kanal(f.Rot), Kanal(f.Gruen), Kanal(f.Blau)); }

void RGBFloatAusFarbe(COLORREF farbe, tFarbe3& f) {
  f.Rot = GetRValue(farbe) / 255.0f;
  f.Gruen = GetGValue(farbe) / 255.0f;
  f.Blau = GetBValue(farbe) / 255.0f;
}

uint32_t FarbeAlsARGB(COLORREF farbe) {
  return 0xFFu | uint32_t{GetRValue(farbe)} << 8 | uint32_t{GetGValue(farbe)} << 16 |
         uint32_t{GetBValue(farbe)} << 24;
}

void LoeschsatzAusFarbe(const tFarbe3& f, kvClearStruct& satz) {
  satz = kvClearStruct{};
  satz.clearMode = 0;
  satz.clearColour[0] = f.Rot;
  satz.clearColour[1] = f.Gruen;
  satz.clearColour[2] = f.Blau;
}

// ---- buffers and clear colour ---------------------------------------------------------------
bool FZBufferLeeren(RamStruct* puffer, recttyp* rechteck) {
  VooDooNutzungMerken(IstHardwarePuffer(puffer));
  const bool ok = kvFillFZBuffer(puffer, rechteck) != 0;
  VooDooNutzungZurueck();
  return ok;
}

namespace {
// The engine clears a shape either as its bounding rectangle or rectangle by rectangle; one
// clear call costs about as much as 10000 pixels, so the bounds win unless they would clear
// much more than the rectangles themselves.
bool FormMitGrenzen(const kvshapetyp& form) {
  if (form.count < 2) return true;
  int64_t flaeche = 0;
  for (const kvshapenodetyp* n = form.first; n; n = n->next)
    if (n->x1 > n->x0 && n->y1 > n->y0) flaeche += int64_t{n->x1 - n->x0} * (n->y1 - n->y0);
  return int64_t{form.count} * 10000 + flaeche > int64_t{form.bounds.w} * form.bounds.h + 10000;
}

bool FormLeeren(RamStruct* puffer, const kvshapetyp* form) {
  if (!form) return kvFillFZBuffer(puffer, nullptr) != 0;
  if (FormMitGrenzen(*form)) {
    if (form->bounds.w < 1 || form->bounds.h < 1) return true;  // an empty shape: nothing to do
    recttyp r = form->bounds;  // the engine writes the clipped rectangle back
    return kvFillFZBuffer(puffer, &r) != 0;
  }
  for (const kvshapenodetyp* n = form->first; n; n = n->next) {
    if (n->x1 <= n->x0 || n->y1 <= n->y0) continue;  // a node emptied by a merge
    recttyp r{n->x0, n->y0, n->x1 - n->x0, n->y1 - n->y0};
    if (!kvFillFZBuffer(puffer, &r)) return false;
  }
  return true;
}
}  // namespace

bool FZBufferLeerenS(RamStruct* puffer, const kvshapetyp* form) {
  VooDooNutzungMerken(IstHardwarePuffer(puffer));
  const bool ok = FormLeeren(puffer, form);
  VooDooNutzungZurueck();
  return ok;
}

namespace {
template <class T> uint32_t Bytes(const T& wert) {
  unsigned char b[sizeof(T)];
  std::memcpy(b, &wert, sizeof(T));
  uint32_t s = 0;
  for (unsigned char c : b) s += c;
  return s;
}
}  // namespace

uint32_t LoeschsatzByteSumme(const kvClearStruct& s) {
  // Field by field: the padding between fields holds whatever was there before.
  uint32_t summe = Bytes(s.clearMode) + Bytes(s.clearColour) + Bytes(s.zenithColour) +
                   Bytes(s.skyHorizonColour) + Bytes(s.groundHorizonColour) + Bytes(s.nadirColour);
  summe += Bytes(s.picture) + Bytes(s.panoramaAngle) + Bytes(s.panorama) + Bytes(s.panoramaCentre);
  summe += Bytes(s.overlay) + Bytes(s.overlayX) + Bytes(s.overlayY) + Bytes(s.groundMaterial);
  summe += Bytes(s.groundColour) + Bytes(s.pictureOffsetX) + Bytes(s.pictureOffsetY);
  return summe;
}

void ErweiterteLoeschfarbeSetzen(kvClearStruct* satz) {
  if (!satz) return;
  bool installieren = (satz->clearMode & LoeschsatzErzwingen) != 0;
  satz->clearMode &= ~LoeschsatzErzwingen;
  const int64_t summe = LoeschsatzByteSumme(*satz);
  installieren = installieren || satz != g_letzterSatz || summe != g_letzteSumme ||
                 g_loeschfarbeFaellig || satz->clearMode == 0;
  if (!installieren) return;
  kvExtSetClearColor(satz);
  g_letzterSatz = satz;
  g_letzteSumme = summe;
  g_loeschfarbeFaellig = false;
}

void ErweiterteLoeschfarbeSetzenKopie(const kvClearStruct& satz) {
  // One copy slot for the program: its address stays valid for the change test, and an
  // unchanged record is not installed again.
  static kvClearStruct kopie;
  kopie = satz;
  ErweiterteLoeschfarbeSetzen(&kopie);
}

// ---- worlds ---------------------------------------------------------------------------------
void StandardWeltSetzen(kvworldtyp& welt) {
  std::memset(&welt, 0, sizeof welt);
  welt.lookAt = {0, 0, 0.5f};
  welt.up = {0, 0, 1.0f};
  welt.dist = 15.0f;
  welt.front = 7.0f;
  welt.back = 20.0f;
  vct3 auge{1.0f, 2.0f, 1.0f};
  Normalize(&auge);
  welt.eye = {auge.x * welt.dist, auge.y * welt.dist, auge.z * welt.dist};
  welt.umin = -1.0f;
  welt.umax = 1.0f;
  welt.vmin = -1.0f;
  welt.vmax = 1.0f;
  welt.vpX = 0;
  welt.vpY = 0;
  welt.vpW = 100;
  welt.vpH = 100;
  welt.yUp = 1;
  welt.projFlags = 0;
}

bool WeltTransformiertSetzen(kvworldtyp& welt, const tMatrix44& m) {
  tV3 auge{welt.eye.x, welt.eye.y, welt.eye.z}, ziel{welt.lookAt.x, welt.lookAt.y, welt.lookAt.z};
  tV3 a, z;
  V3Transformiert(auge, m, a);
  V3Transformiert(ziel, m, z);
  welt.eye = {a.x, a.y, a.z};
  welt.lookAt = {z.x, z.y, z.z};
  return kvSetWorld(&welt) != 0;
}
