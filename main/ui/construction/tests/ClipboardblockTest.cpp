// The element clipboard block: a byte-exact round trip and refusal of counts and sizes that
// overrun the block.
#include <gtest/gtest.h>

#include "Clipboardblock.h"
#include "Speicherabbild.h"

namespace clipboardblock_test {

tClipBlock Beispiel() {
  tClipBlock b;
  b.Ecken[0] = {0, 0}, b.Ecken[1] = {4, 0}, b.Ecken[2] = {4, 3}, b.Ecken[3] = {0, 3};
  b.Elemente.push_back({2, {-1.5f, 0.25f}, {1, 2, 3, 4, 5}});
  b.Elemente.push_back({47, {0.5f, -0.75f}, {9, 8, 7}});
  return b;
}

TEST(Clipboardblock, KreislaufByteGenau) {
  const std::vector<uint8_t> bytes = ClipBlockSchreiben(Beispiel());
  ASSERT_EQ(bytes.size(), 44u + 2 * 20 + 5 + 3);
  EXPECT_EQ(FeldL(bytes.data(), 0), 2);
  EXPECT_EQ(FeldL(bytes.data(), 4), 2);
  EXPECT_EQ(FeldL(bytes.data(), 8), 8);
  EXPECT_FLOAT_EQ(FeldS(bytes.data(), 28), 4);            // max x of the third corner
  EXPECT_FLOAT_EQ(FeldS(bytes.data(), 44 + 12), -1.5f);   // reference offset x
  EXPECT_FLOAT_EQ(FeldS(bytes.data(), 44 + 16), 0.25f);   // and y, in the record's last four bytes
  tClipBlock b;
  std::string fehler;
  ASSERT_TRUE(ClipBlockLesen(bytes.data(), bytes.size(), b, fehler)) << fehler;
  ASSERT_EQ(b.Elemente.size(), 2u);
  EXPECT_EQ(b.Elemente[1].Typ, 47);
  EXPECT_EQ(b.Elemente[1].Abbild, (std::vector<uint8_t>{9, 8, 7}));
  EXPECT_EQ(ClipBlockSchreiben(b), bytes);
}

TEST(Clipboardblock, UeberlaufendeAngabenWerdenAbgelehnt) {
  const std::vector<uint8_t> gut = ClipBlockSchreiben(Beispiel());
  struct tFall {
    const char* name;
    size_t offset;
    int32_t wert;
  };
  const tFall faelle[] = {{"Anzahl zu gross", 0, 3},   {"Anzahl negativ", 0, -1},   {"Version", 4, 1},
                          {"Summe zu gross", 8, 9},     {"Summe zu klein", 8, 7},    {"Bild zu gross", 44 + 8, 100},
                          {"Bild negativ", 44 + 8, -5}, {"Summe riesig", 8, 0x7fffffff}};
  for (const tFall& f : faelle) {
    std::vector<uint8_t> b = gut;
    FeldLSetzen(b.data(), f.offset, f.wert);
    tClipBlock block = Beispiel();
    block.Elemente.pop_back();
    std::string fehler;
    EXPECT_FALSE(ClipBlockLesen(b.data(), b.size(), block, fehler)) << f.name;
    EXPECT_EQ(block.Elemente.size(), 1u) << f.name;   // unchanged
  }
  tClipBlock block;
  std::string fehler;
  EXPECT_FALSE(ClipBlockLesen(gut.data(), 43, block, fehler));
  EXPECT_FALSE(ClipBlockLesen(gut.data(), gut.size() - 1, block, fehler));
}

}  // namespace clipboardblock_test
