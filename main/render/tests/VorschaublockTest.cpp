// The project's preview block: written and read back byte for byte, missing and foreign
// pictures, and damaged blocks from outside.
#include <gtest/gtest.h>

#include <cstring>

#include "Vorschaublock.h"

namespace {

// A packed 24-bit DIB of w x h pixels with a recognisable pattern.
std::vector<uint8_t> Dib(int32_t w, int32_t h) {
  const size_t zeile = static_cast<size_t>((w * 24 + 31) / 32 * 4);
  std::vector<uint8_t> d(40 + zeile * static_cast<size_t>(h), 0);
  auto setze = [&d](size_t off, uint32_t v) { std::memcpy(d.data() + off, &v, 4); };
  setze(0, 40);
  setze(4, static_cast<uint32_t>(w));
  setze(8, static_cast<uint32_t>(h));
  d[12] = 1, d[14] = 24;
  for (size_t i = 40; i < d.size(); ++i) d[i] = static_cast<uint8_t>(i * 7);
  return d;
}

TEST(Vorschaublock, RoundTripsByteForByte) {
  const std::vector<uint8_t> a = Dib(kVorschauBildgroesse, kVorschauBildgroesse), b = Dib(5, 3);
  std::vector<uint8_t> block;
  ASSERT_TRUE(VorschauBlockErzeugen("Einfamilienhaus am Hang", 3, a, b, block));
  EXPECT_EQ(block.size(), 28u + 24u + (14u + a.size()) + (14u + b.size()));
  tVorschau v;
  ASSERT_TRUE(VorschauBlockLesen(block.data(), block.size(), v));
  EXPECT_EQ(v.Text, "Einfamilienhaus am Hang");
  EXPECT_EQ(v.Schalter, 3u);
  EXPECT_EQ(v.BildA, a);
  EXPECT_EQ(v.BildB, b);
  std::vector<uint8_t> wieder;
  ASSERT_TRUE(VorschauBlockErzeugen(v.Text, v.Schalter, v.BildA, v.BildB, wieder));
  EXPECT_EQ(wieder, block);
}

TEST(Vorschaublock, MissingPicturesAndEmptyProjects) {
  std::vector<uint8_t> block;
  EXPECT_FALSE(VorschauBlockErzeugen("", 3, {}, {}, block));  // nothing to show: no block
  EXPECT_TRUE(block.empty());
  // Only the second switch: picture A missing.
  ASSERT_TRUE(VorschauBlockErzeugen("", 2, {}, Dib(4, 4), block));
  tVorschau v;
  ASSERT_TRUE(VorschauBlockLesen(block.data(), block.size(), v));
  EXPECT_TRUE(v.BildA.empty());
  EXPECT_EQ(v.BildB, Dib(4, 4));
  EXPECT_TRUE(v.Text.empty());
  // A picture whose bytes do not add up to its info fails the whole block.
  std::vector<uint8_t> kurz = Dib(4, 4);
  kurz.pop_back();
  EXPECT_FALSE(VorschauBlockErzeugen("x", 1, kurz, {}, block));
}

TEST(Vorschaublock, ForeignPicturesAreSkippedDamagedBlocksRefused) {
  std::vector<uint8_t> block;
  ASSERT_TRUE(VorschauBlockErzeugen("Text", 1, Dib(4, 4), Dib(2, 2), block));
  const size_t bildA = 28 + 5;
  std::vector<uint8_t> fremd = block;
  fremd[bildA] = 'X';  // another signature: no picture A, the block still reads
  tVorschau v;
  ASSERT_TRUE(VorschauBlockLesen(fremd.data(), fremd.size(), v));
  EXPECT_TRUE(v.BildA.empty());
  EXPECT_EQ(v.BildB, Dib(2, 2));
  EXPECT_EQ(v.Text, "Text");
  // Every truncation is refused or reads without crossing the block.
  for (size_t n = 0; n < block.size(); ++n) {
    tVorschau t;
    EXPECT_FALSE(VorschauBlockLesen(block.data(), n, t)) << n;
    EXPECT_TRUE(t.Text.empty() && t.BildA.empty()) << n;
  }
  // Counts that overrun the block.
  for (size_t feld : {0u, 16u, 20u, 24u}) {
    std::vector<uint8_t> kaputt = block;
    kaputt[feld + 3] = 0x7F;
    EXPECT_FALSE(VorschauBlockLesen(kaputt.data(), kaputt.size(), v)) << feld;
  }
  // Flipped bytes never crash.
  for (size_t i = 0; i < block.size(); ++i) {
    std::vector<uint8_t> gekippt = block;
    gekippt[i] ^= 0xFF;
    VorschauBlockLesen(gekippt.data(), gekippt.size(), v);
  }
}

TEST(Vorschaublock, AStoredBlockGivesBackSwitchesAndText) {
  std::vector<uint8_t> block;
  ASSERT_TRUE(VorschauBlockErzeugen("Haus", 2, {}, {}, block));
  VorschauEinstellungen() = tVorschauEinstellungen{};
  ASSERT_TRUE(VorschauEinstellungenLesen(block.data(), block.size()));
  EXPECT_EQ(VorschauEinstellungen().Schalter, 2u);
  EXPECT_EQ(VorschauEinstellungen().Text, "Haus");
  // A text running past the block is cut at its end; a block shorter than its header changes nothing.
  block.resize(kVorschauKopf + 2);
  ASSERT_TRUE(VorschauEinstellungenLesen(block.data(), block.size()));
  EXPECT_EQ(VorschauEinstellungen().Text, "Ha");
  EXPECT_FALSE(VorschauEinstellungenLesen(block.data(), kVorschauKopf - 1));
  EXPECT_EQ(VorschauEinstellungen().Text, "Ha");
  VorschauEinstellungen() = tVorschauEinstellungen{};
}

}  // namespace
