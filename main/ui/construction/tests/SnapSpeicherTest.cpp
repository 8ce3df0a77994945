// The snap records' storage block: a byte-exact round trip, and every count, size and offset of a
// damaged block checked against the block before anything is taken.
#include <gtest/gtest.h>

#include <cstring>

#include "Speicherabbild.h"
#include "SnapSpeicher.h"

namespace snapspeicher_test {

struct tBeispiel {
  kvsnappnttyp punkte[2]{};
  kvsnapedgetyp kante{};
  kvsnapareatyp flaeche{};
  kvsnapobjtyp satz{};
  tBeispiel() {
    punkte[0] = {{1, 2, 3}, 1, {0, 0, 1}, {1, 0, 0}, 7, 8, 9};
    punkte[1] = {{4, 5, 6}, 0, {0, 1, 0}, {0, 0, 0}, 1, 2, 3};
    kante = {{0, 0, 0}, {1, 0, 0}, 3, {1, 0, 0}, 4, 5, 6};
    flaeche = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, 2, 3, 4};
    satz.pntCnt = 2, satz.edgeCnt = 1, satz.areaCnt = 1;
    satz.pnts = punkte, satz.edges = &kante, satz.areas = &flaeche;
    const float box[6] = {0, 0, 0, 4, 5, 6};
    std::memcpy(satz.box, box, sizeof box);
    satz.ref = {0.5f, 0.5f, 0};
  }
};

TEST(SnapSpeicher, BlockKreislaufByteGenau) {
  tBeispiel a, b;
  b.satz.areaCnt = 0;
  tSnapObjSpeicherer s;
  EXPECT_EQ(s.SnapObjSpeichern(nullptr), 0);
  EXPECT_EQ(s.SnapObjSpeichern(&a.satz), 1);
  EXPECT_EQ(s.SnapObjSpeichern(&b.satz), 2);
  std::vector<uint8_t> block;
  ASSERT_TRUE(s.SpeicherBesorgen(block));
  EXPECT_EQ(block.size(), static_cast<size_t>(16 + 8 + (68 + 2 * 52 + 52 + 64) + (68 + 2 * 52 + 52)));
  EXPECT_EQ(FeldL(block.data(), 16), 24);   // the first record follows the offset table

  tSnapObjLader l;
  std::string fehler;
  ASSERT_TRUE(l.AusSpeicher(block.data(), block.size(), fehler)) << fehler;
  const kvsnapobjtyp* x = nullptr;
  ASSERT_TRUE(l.SnapObjAusSpeicher(1, x));
  EXPECT_EQ(x->pntCnt, 2u);
  EXPECT_EQ(x->pnts[0].prefered, 9u);
  EXPECT_FLOAT_EQ(x->areas[0].p[2].y, 1);
  EXPECT_FLOAT_EQ(x->box[5], 6);
  // What was read writes the same bytes again.
  const kvsnapobjtyp* y = nullptr;
  ASSERT_TRUE(l.SnapObjAusSpeicher(2, y));
  tSnapObjSpeicherer wieder;
  wieder.SnapObjSpeichern(x);
  wieder.SnapObjSpeichern(y);
  std::vector<uint8_t> block2;
  ASSERT_TRUE(wieder.SpeicherBesorgen(block2));
  EXPECT_EQ(block2, block);
  // Numbers start at 1 and end at n.
  EXPECT_FALSE(l.SnapObjAusSpeicher(0, x));
  EXPECT_FALSE(l.SnapObjAusSpeicher(3, x));
  EXPECT_EQ(x, nullptr);
}

TEST(SnapSpeicher, LeererSpeichererGibtKeinenBlock) {
  tSnapObjSpeicherer s;
  std::vector<uint8_t> block{1, 2};
  EXPECT_FALSE(s.SpeicherBesorgen(block));
  EXPECT_TRUE(block.empty());
  EXPECT_EQ(s.nByteZumSpeichern(), 0);
}

TEST(SnapSpeicher, BeschaedigteBloeckeWerdenAbgelehnt) {
  tBeispiel a;
  tSnapObjSpeicherer s;
  s.SnapObjSpeichern(&a.satz);
  std::vector<uint8_t> gut;
  ASSERT_TRUE(s.SpeicherBesorgen(gut));
  struct tFall {
    const char* name;
    size_t offset;
    int32_t wert;
  };
  const tFall faelle[] = {
      {"keine Saetze", 8, 0},          {"negative Anzahl", 8, -1},     {"Tabelle zu gross", 12, 400},
      {"Gesamtgroesse zu gross", 4, 100000}, {"Versatz ausserhalb", 16, 5000}, {"Versatz in der Tabelle", 16, 4},
      {"Punkte zu viele", 20 + 8, 1000000},  {"Satzgroesse falsch", 20 + 4, 68},  {"Satzkopf zu klein", 20, 12},
  };
  for (const tFall& f : faelle) {
    std::vector<uint8_t> b = gut;
    FeldLSetzen(b.data(), f.offset, f.wert);
    tSnapObjLader l;
    std::string fehler;
    EXPECT_FALSE(l.AusSpeicher(b.data(), b.size(), fehler)) << f.name;
    EXPECT_EQ(l.Anzahl(), 0) << f.name;
  }
  tSnapObjLader l;
  std::string fehler;
  EXPECT_FALSE(l.AusSpeicher(gut.data(), 15, fehler));
  EXPECT_FALSE(l.AusSpeicher(gut.data(), gut.size() - 1, fehler));
}

// Inside the bracket either the saver or the loader exists; outside neither.
TEST(SnapSpeicher, KlammerHaeltSpeichererUndLaderGetrennt) {
  tBeispiel a;
  EXPECT_EQ(SnapObjZumSpeichern(&a.satz), 0);
  SnapObjLaderNeuStarten();
  EXPECT_EQ(SnapObjZumSpeichern(&a.satz), 1);
  EXPECT_EQ(SnapObjLaderHolen(), nullptr);
  std::vector<uint8_t> block;
  ASSERT_TRUE(SnapObjSpeicherBesorgen(block));
  SnapObjLaderNeuStarten();
  std::string fehler;
  ASSERT_TRUE(SnapObjSpeicherLaden(block.data(), block.size(), fehler));
  EXPECT_EQ(SnapObjSpeichererHolen(), nullptr);
  const kvsnapobjtyp* x = nullptr;
  EXPECT_TRUE(SnapObjAusLader(1, x));
  SnapObjLaderFreigeben();
  EXPECT_FALSE(SnapObjAusLader(1, x));
}

}  // namespace snapspeicher_test
