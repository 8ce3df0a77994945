// The project's preview block: info text and two pictures as bitmap files.
#include "Vorschaublock.h"

#include <windows.h>

#include "DIB.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vorschaublock_intern {

constexpr uint16_t kBMSignatur = 0x4D42;
constexpr size_t kDateikopf = 14;

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void Setze32(std::vector<uint8_t>& b, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Info and palette size of a packed DIB; 0 when unreadable.
bool InfoLesen(const uint8_t* dib, size_t n, BITMAPINFOHEADER& k) {
  if (!dib || n < sizeof k) return false;
  std::memcpy(&k, dib, sizeof k);
  return k.biSize >= sizeof k && k.biSize <= n && k.biClrUsed <= 256 && k.biBitCount >= 1 && k.biBitCount <= 32 &&
         k.biWidth > 0 && k.biWidth <= 65536 && k.biHeight != 0 && k.biHeight >= -65536 && k.biHeight <= 65536;
}

size_t KopfUndPalette(const uint8_t* dib, size_t n) {
  BITMAPINFOHEADER k;
  if (!InfoLesen(dib, n, k)) return 0;
  return k.biSize + static_cast<size_t>(DIBFarbtabellenGroesse(k));
}

// A stored picture of n bytes at p; false only for a picture whose bytes cannot be a DIB.
bool BildLesen(const uint8_t* p, size_t n, std::vector<uint8_t>& dib) {
  dib.clear();
  if (n < kDateikopf + 40 || U16(p) != kBMSignatur || n < U32(p + 2)) return true;  // skipped
  const uint8_t* gepackt = p + kDateikopf;
  const size_t m = n - kDateikopf;
  const size_t kopf = KopfUndPalette(gepackt, m);
  const size_t bitsAb = U32(p + 10);
  if (kopf == 0 || kopf > m || bitsAb < kDateikopf + kopf || bitsAb > n) return false;
  dib.assign(gepackt, gepackt + kopf);
  // Bits stored elsewhere than right after the palette are moved there.
  dib.insert(dib.end(), p + bitsAb, p + n);
  if (dib.size() < GepackteDIBGroesse(dib.data(), dib.size())) {
    dib.clear();
    return false;
  }
  return true;
}

std::vector<uint8_t> AlsBitmapdatei(const std::vector<uint8_t>& dib) {
  if (dib.empty()) return {};
  std::vector<uint8_t> datei(kDateikopf, 0);
  datei[0] = 'B', datei[1] = 'M';
  Setze32(datei, 2, static_cast<uint32_t>(kDateikopf + dib.size()));
  Setze32(datei, 10, static_cast<uint32_t>(kDateikopf + KopfUndPalette(dib.data(), dib.size())));
  datei.insert(datei.end(), dib.begin(), dib.end());
  return datei;
}

}  // namespace vorschaublock_intern

size_t GepackteDIBGroesse(const uint8_t* dib, size_t verfuegbar) {
  namespace vb = vorschaublock_intern;
  BITMAPINFOHEADER k;
  if (!vb::InfoLesen(dib, verfuegbar, k)) return 0;
  const size_t zeilen = static_cast<size_t>(k.biHeight < 0 ? -k.biHeight : k.biHeight);
  return vb::KopfUndPalette(dib, verfuegbar) + static_cast<size_t>(DIBZeilenLaenge(k)) * zeilen;
}

bool VorschauBlockErzeugen(const std::string& text, uint32_t schalter, const std::vector<uint8_t>& bildA,
                           const std::vector<uint8_t>& bildB, std::vector<uint8_t>& block) {
  namespace vb = vorschaublock_intern;
  block.clear();
  if (text.empty() && bildA.empty() && bildB.empty()) return false;
  for (const std::vector<uint8_t>* b : {&bildA, &bildB})
    if (!b->empty() && GepackteDIBGroesse(b->data(), b->size()) != b->size()) return false;
  const std::string t = text.substr(0, kVorschauTextMaximum);
  const std::vector<uint8_t> a = vb::AlsBitmapdatei(bildA), b = vb::AlsBitmapdatei(bildB);
  const size_t tl = t.size() + 1;
  block.assign(kVorschauKopf, 0);
  vb::Setze32(block, 0, kVorschauKopf);
  vb::Setze32(block, 4, static_cast<uint32_t>(kVorschauKopf + tl + a.size() + b.size()));
  vb::Setze32(block, 12, schalter & 3u);
  vb::Setze32(block, 16, static_cast<uint32_t>(tl));
  vb::Setze32(block, 20, static_cast<uint32_t>(a.size()));
  vb::Setze32(block, 24, static_cast<uint32_t>(b.size()));
  block.insert(block.end(), t.c_str(), t.c_str() + tl);
  block.insert(block.end(), a.begin(), a.end());
  block.insert(block.end(), b.begin(), b.end());
  return true;
}

bool VorschauBlockLesen(const uint8_t* block, size_t groesse, tVorschau& v) {
  namespace vb = vorschaublock_intern;
  v = tVorschau{};
  if (!block || groesse < static_cast<size_t>(kVorschauKopf)) return false;
  const size_t kopf = vb::U32(block);
  const size_t t = vb::U32(block + 16), a = vb::U32(block + 20), b = vb::U32(block + 24);
  // Extra header bytes are skipped; every part must lie inside the block.
  if (kopf < static_cast<size_t>(kVorschauKopf) || kopf > groesse || t > groesse - kopf || a > groesse - kopf - t ||
      b > groesse - kopf - t - a)
    return false;
  tVorschau gelesen;
  gelesen.Schalter = vb::U32(block + 12);
  const char* text = reinterpret_cast<const char*>(block + kopf);
  if (t > 1) gelesen.Text.assign(text, strnlen(text, t));
  const uint8_t* bilder = block + kopf + t;
  if (a > 0 && !vb::BildLesen(bilder, a, gelesen.BildA)) return false;
  if (b > 0 && !vb::BildLesen(bilder + a, b, gelesen.BildB)) return false;
  v = std::move(gelesen);
  return true;
}

tVorschauEinstellungen& VorschauEinstellungen() {
  static tVorschauEinstellungen e;
  return e;
}

bool VorschauEinstellungenLesen(const uint8_t* block, size_t groesse) {
  namespace vb = vorschaublock_intern;
  if (!block || groesse < static_cast<size_t>(kVorschauKopf)) return false;
  const size_t kopf = vb::U32(block);
  tVorschauEinstellungen& e = VorschauEinstellungen();
  e.Schalter = vb::U32(block + 12) & 3u;
  e.Text.clear();
  const size_t t = vb::U32(block + 16);
  if (t > 1 && kopf < groesse) {
    const size_t hoechstens = std::min({t, kVorschauTextMaximum + 1, groesse - kopf});
    const char* text = reinterpret_cast<const char*>(block + kopf);
    e.Text.assign(text, strnlen(text, hoechstens));
  }
  return true;
}
