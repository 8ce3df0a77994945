#include "Clipboardblock.h"

#include "Speicherabbild.h"

std::vector<uint8_t> ClipBlockSchreiben(const tClipBlock& block) {
  int64_t bilder = 0;
  for (const tClipElement& e : block.Elemente) bilder += static_cast<int64_t>(e.Abbild.size());
  const size_t gesamt = kClipKopfGroesse + block.Elemente.size() * kClipSatzGroesse + static_cast<size_t>(bilder);
  std::vector<uint8_t> b(gesamt, 0);
  tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
  bool ok = SchreibeL(c, static_cast<int32_t>(block.Elemente.size())) && SchreibeL(c, kClipVersion) &&
            SchreibeL(c, static_cast<int32_t>(bilder));
  for (const tV2& e : block.Ecken) ok = ok && SchreibeS(c, e.x) && SchreibeS(c, e.y);
  for (const tClipElement& e : block.Elemente) {
    ok = ok && SchreibeL(c, e.Typ) && SchreibeL(c, 1) && SchreibeL(c, static_cast<int32_t>(e.Abbild.size())) &&
         SchreibeS(c, e.Bezug.x) && SchreibeS(c, e.Bezug.y) &&
         InSpeicherKopieren(c, e.Abbild.data(), static_cast<int32_t>(e.Abbild.size()));
  }
  if (!ok) b.clear();
  return b;
}

bool ClipBlockLesen(const uint8_t* daten, size_t groesse, tClipBlock& block, std::string& fehler) {
  auto nein = [&](const char* grund) {
    fehler = grund;
    return false;
  };
  if (!daten || groesse < static_cast<size_t>(kClipKopfGroesse)) return nein("block shorter than its header");
  tSpeicherCursor c = tSpeicherCursor::Lesen(daten, groesse);
  int32_t n = 0, version = 0, bilder = 0;
  LeseL(c, n);
  LeseL(c, version);
  LeseL(c, bilder);
  if (version != kClipVersion) return nein("unknown version");
  if (n < 0 || bilder < 0) return nein("negative count or size");
  const int64_t rest = static_cast<int64_t>(groesse) - kClipKopfGroesse;
  if (int64_t{n} * kClipSatzGroesse + bilder > rest) return nein("elements overrun the block");
  tClipBlock neu;
  for (tV2& e : neu.Ecken) LeseS(c, e.x), LeseS(c, e.y);
  int64_t summe = 0;
  for (int32_t i = 0; i < n; ++i) {
    tClipElement e;
    int32_t eins = 0, bild = 0;
    if (!LeseL(c, e.Typ) || !LeseL(c, eins) || !LeseL(c, bild) || !LeseS(c, e.Bezug.x) || !LeseS(c, e.Bezug.y))
      return nein("record overruns the block");
    if (bild < 0 || static_cast<size_t>(bild) > c.Rest()) return nein("image overruns the block");
    summe += bild;
    e.Abbild.assign(c.Hier(), c.Hier() + bild);
    c.Pos += static_cast<size_t>(bild);
    neu.Elemente.push_back(std::move(e));
  }
  if (summe != bilder) return nein("image sizes do not add up to the header's total");
  block = std::move(neu);
  return true;
}
