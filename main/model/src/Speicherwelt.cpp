// Off-screen rendering of a view in patches.
#include "Speicherwelt.h"

#include <algorithm>
#include <cstring>

#include "Visuhilfen.h"
#include "kvpicture.h"
#include "kvworld.h"

namespace {

int32_t Teile(int32_t gesamt, int32_t teil) { return (gesamt + teil - 1) / teil; }

// Bytes of one DIB row of `breite` pixels: rows are padded to four bytes.
int32_t DIBZeile(int32_t breite, int32_t bytesProPixel) { return (breite * bytesProPixel + 3) & ~3; }

// The world area widened in one direction to the picture's proportions, centred on 0 there.
tBereichF AufSeitenverhaeltnis(const tBereichF& w, int32_t breite, int32_t hoehe) {
  const float aspekt = static_cast<float>(breite) / static_cast<float>(hoehe);
  tBereichF r = w;
  if (w.hoehe != 0.0f && w.breite / w.hoehe < aspekt) {
    r.breite = aspekt * w.hoehe;
    r.x = -r.breite / 2;
  } else if (aspekt != 0.0f) {
    r.hoehe = w.breite / aspekt;
    r.y = -r.hoehe / 2;
  }
  return r;
}

// The engine world of a render target that the guard frees again.
struct tWeltkopie {
  kvworldtyp* welt = nullptr;
  ~tWeltkopie() { WeltkopieFreigeben(welt); }
};

}  // namespace

tSpeicherwelt* tSpeicherwelt::Create(teineGanzeWelt* ansicht, tSpeicherweltPuffer* puffer,
                                     tSpeicherweltZeichner zeichner, const tSpeicherweltOptionen& optionen,
                                     int32_t breite, int32_t hoehe, int32_t vielfaches, bool puffergroesse,
                                     bool echtfarben) {
  if (!ansicht || !puffer || breite <= 0 || hoehe <= 0) return nullptr;
  auto* s = new tSpeicherwelt();
  s->ansicht_ = ansicht;
  s->puffer_ = puffer;
  s->zeichner_ = std::move(zeichner);
  s->optionen_ = optionen;
  s->breite_ = breite, s->hoehe_ = hoehe;
  s->echtfarben_ = echtfarben;
  s->puffergroesse_ = puffergroesse;
  // The view keeps its own area: the picture's proportions live in the renderer only.
  s->bildbereich_ = AufSeitenverhaeltnis(ansicht->Weltbereich, breite, hoehe);
  int32_t pb = 0, ph = 0;
  if (puffergroesse) {
    RamStruct* eigen = puffer->RamH(0);
    if (eigen) pb = eigen->width, ph = eigen->height;
  } else {
    pb = std::clamp(breite, kMinPatch, kMaxPatch);
    const int32_t gewuenscht = std::clamp(hoehe, kMinPatch, kMaxPatch);
    int32_t zeilen = gewuenscht + 2 * kRand;
    if (puffer->BesorgeFZAlias(pb + 2 * kRand, zeilen)) {
      s->aliasBesorgt_ = true;
      ph = std::min(gewuenscht, zeilen - 2 * kRand);
      if (vielfaches > 1) ph -= ph % vielfaches;
    }
  }
  if (pb <= 0 || ph <= 0) {
    delete s;
    return nullptr;
  }
  s->patchBreite_ = pb, s->patchHoehe_ = ph;
  s->zeilen_ = Teile(hoehe, ph), s->spalten_ = Teile(breite, pb);
  if (!echtfarben && !puffergroesse) {
    // The palette is the best one for what the view shows now: its own rendering, copied into the
    // cleared picture buffer.
    RamStruct* bild = puffer->RamH(0);
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(bild, nullptr);
    recttyp ganz{ansicht->Speicherbereich.x, ansicht->Speicherbereich.y, ansicht->Speicherbereich.breite,
                 ansicht->Speicherbereich.hoehe};
    puffer->BitBltFZ(1, 0, &ganz);
    if (!kvMakeOptimalCLUT(bild, &s->palette_, &s->farbanzahl_, &s->farben_)) VisuFehlerVerwerfen();
  }
  return s;
}

tSpeicherwelt::~tSpeicherwelt() {
  if (palette_ || farben_) kvDelOptimalCLUT(palette_, &farben_);
  if (aliasBesorgt_) puffer_->VerwerfeFZAlias();
  // The patches were drawn over the picture buffer: the view's own rendering comes back.
  puffer_->BitBltFZ(1, 0, nullptr);
}

void tSpeicherwelt::FuelleBITMAPINFO(HWND fenster, BITMAPINFO& info, int32_t& paletteneintraege) const {
  paletteneintraege = 0;
  std::memset(&info.bmiHeader, 0, sizeof info.bmiHeader);
  BITMAPINFOHEADER& k = info.bmiHeader;
  k.biSize = sizeof k;
  k.biWidth = breite_;
  k.biHeight = hoehe_;
  k.biPlanes = 1;
  k.biBitCount = static_cast<WORD>(8 * BytesProPixel());
  k.biCompression = BI_RGB;
  k.biSizeImage = static_cast<DWORD>(DIBZeile(breite_, BytesProPixel())) * static_cast<DWORD>(hoehe_);
  if (echtfarben_) return;
  // `info` has room for a 256-entry table (the caller's BITMAPINFO of an 8-bit picture).
  PALETTEENTRY eintraege[256]{};
  int32_t n = 0;
  if (palette_) {
    n = static_cast<int32_t>(GetPaletteEntries(palette_, 0, 256, eintraege));
  } else if (HDC dc = GetDC(fenster)) {
    n = static_cast<int32_t>(GetSystemPaletteEntries(dc, 0, 256, eintraege));
    ReleaseDC(fenster, dc);
  }
  n = std::clamp(n, 0, 256);
  for (int32_t i = 0; i < n; ++i)
    info.bmiColors[i] = {eintraege[i].peBlue, eintraege[i].peGreen, eintraege[i].peRed, 0};
  k.biClrUsed = static_cast<DWORD>(n);
  paletteneintraege = n;
}

void tSpeicherwelt::PatchWeltSetzen(kvworldtyp& satz, const tBereichL& p) const {
  // The engine maps the projection window onto the viewport with its edges kEinzug pixel inside:
  // n pixels span n - 1 + 2 x kEinzug device units. A patch gets the window under which every one
  // of its pixels sees what the same pixel of one whole render would see: the whole picture's
  // world units per device unit, shifted by the patch's place.
  constexpr float kEinzug = 0.35f;
  auto spanne = [](int32_t n) { return static_cast<float>(n) - 1.0f + 2 * kEinzug; };
  const tBereichF& w = bildbereich_;
  const float su = w.breite / spanne(breite_), sv = w.hoehe / spanne(hoehe_);
  satz.umin = w.x + static_cast<float>(p.x) * su;
  satz.umax = satz.umin + spanne(p.breite) * su;
  // Device rows grow with v when the record says so, else from the top of the window down.
  const int32_t vonUnten = satz.yUp ? p.y : hoehe_ - p.y - p.hoehe;
  satz.vmin = w.y + static_cast<float>(vonUnten) * sv;
  satz.vmax = satz.vmin + spanne(p.hoehe) * sv;
  satz.vpX = satz.vpY = 0;
  satz.vpW = p.breite;
  satz.vpH = p.hoehe;
}

void tSpeicherwelt::PatchVerdichten(RamStruct* gezeichnet, const tBereichL& bereich) {
  const int32_t bpp = gezeichnet->bytesPerPixel;
  auto* basis = static_cast<uint8_t*>(gezeichnet->pixels);
  const size_t zeile = static_cast<size_t>(patch_.breite) * static_cast<size_t>(bpp);
  const int32_t dx = patch_.x - bereich.x, dy = patch_.y - bereich.y;
  // Every target row lies at or before its source row: copying in order overwrites nothing unread.
  for (int32_t j = 0; j < patch_.hoehe; ++j) {
    const size_t quelle = (static_cast<size_t>(j + dy) * static_cast<size_t>(gezeichnet->width) + dx) * bpp;
    std::memmove(basis + static_cast<size_t>(j) * zeile, basis + quelle, zeile);
  }
  patchPuffer_ = *gezeichnet;
  patchPuffer_.width = patch_.breite;
  patchPuffer_.height = patch_.hoehe;
}

bool tSpeicherwelt::RenderPatch(int32_t zeile, int32_t spalte) {
  if (zeile < 1 || zeile > zeilen_ || spalte < 1 || spalte > spalten_) return false;
  RamStruct* ziel = puffer_->RamH(puffergroesse_ ? 0 : 2);
  if (!ziel) return false;
  tBereichL p;
  p.x = (spalte - 1) * patchBreite_;
  p.breite = std::min(patchBreite_, breite_ - p.x);
  p.y = optionen_.ZeilenVonUnten ? (zeilen_ - zeile) * patchHoehe_ : (zeile - 1) * patchHoehe_;
  p.hoehe = std::min(patchHoehe_, hoehe_ - p.y);
  patch_ = p;
  // Margins only where the picture goes on: at its own edges a whole render clips as well. The
  // buffer's own size has no room for them.
  const int32_t rand = puffergroesse_ ? 0 : kRand;
  tBereichL b = p;
  const int32_t links = p.x > 0 ? rand : 0, oben = p.y > 0 ? rand : 0;
  b.x -= links, b.y -= oben;
  b.breite += links + (p.x + p.breite < breite_ ? rand : 0);
  b.hoehe += oben + (p.y + p.hoehe < hoehe_ ? rand : 0);
  kvworldtyp satz = ansicht_->Welt;
  PatchWeltSetzen(satz, b);
  tWeltkopie welt;
  if (!WeltSetzenUndKopieren(&satz, welt.welt)) {
    VisuFehlerVerwerfen();
    return false;
  }
  recttyp r{0, 0, b.breite, b.hoehe};
  if (optionen_.Loeschen) {
    optionen_.Loeschen(ziel, &r, welt.welt);
  } else {
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(ziel, &r);
  }
  const bool ok = zeichner_ && zeichner_(ziel, welt.welt);
  VisuFehlerVerwerfen();
  if (ok) PatchVerdichten(ziel, b);
  return ok;
}

void* tSpeicherwelt::AlsDIB(RamStruct* puffer, int32_t zeilen, int32_t& groesse) {
  groesse = 0;
  if (!echtfarben_ && !farben_) return nullptr;
  void* bits = nullptr;
  if (!kvMakeWin16DIB(puffer, echtfarben_ ? 3 : 1, farbanzahl_, farben_, nullptr, &bits) || !bits) {
    VisuFehlerVerwerfen();
    return nullptr;
  }
  groesse = DIBZeile(puffer->width, BytesProPixel()) * zeilen;
  return bits;
}

void* tSpeicherwelt::RenderPatchinDIB(int32_t zeile, int32_t& groesse) {
  groesse = 0;
  if (!RenderPatch(zeile, 1)) return nullptr;
  return AlsDIB(&patchPuffer_, patch_.hoehe, groesse);
}

void* tSpeicherwelt::RenderSampledPatchinDIB(int32_t zeile, int32_t faktor, int32_t& groesse, bool filtern,
                                             RamStruct* ziel) {
  groesse = 0;
  if (faktor < 1 || !ziel || !RenderPatch(zeile, 1)) return nullptr;
  if (!kvFilterAndShrink(&patchPuffer_, ziel, patch_.hoehe, filtern ? 1 : 0)) {
    VisuFehlerVerwerfen();
    return nullptr;
  }
  return AlsDIB(ziel, patch_.hoehe / faktor, groesse);
}
