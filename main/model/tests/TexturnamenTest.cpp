// The texture name table: numbering, lookups, redirection and the folder mark.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "Texturnamen.h"

namespace {

TEST(Texturnamen, NumbersFromTwoHundredFiftySixAndUseCounts) {
  tTNVerwalter t;
  EXPECT_EQ(t.TexName2Index("Stein.bmp", false), 256);
  EXPECT_EQ(t.TexName2Index("Holz.jpg", true), 257);
  EXPECT_EQ(t.TexName2Index("STEIN.BMP", true), 256);  // names compare without case
  ASSERT_EQ(t.Count, 2);
  auto* stein = static_cast<uint8_t*>(t.NachIndex.At(0));
  EXPECT_EQ(TNSatz::Nummer(stein), 256);
  EXPECT_EQ(TNSatz::Benutzt(stein), 2);
  EXPECT_NE(TNSatz::Laden(stein), 0);  // the flag is set by a later use, never cleared
  EXPECT_EQ(TNSatz::Groesse(stein), static_cast<int32_t>(strlen("Stein.bmp") + 17));
  EXPECT_STREQ(t.Index2TexName(257), "Holz.jpg");
  EXPECT_STREQ(t.Index2TexName(0), " ");
  EXPECT_EQ(t.Index2TexName(1), nullptr);
  EXPECT_EQ(t.Index2TexName(999), nullptr);
}

TEST(Texturnamen, RedirectedNumbersAnswerTheTarget) {
  tTNVerwalter t;
  t.TexName2Index("a", false);
  t.TexName2Index("b", false);
  auto* a = static_cast<uint8_t*>(t.NachIndex.At(0));
  TNSatz::AbgebildetSetzen(a, 257);
  EXPECT_STREQ(t.Index2TexName(256), "b");
  EXPECT_EQ(t.TexName2Index("a", false), 257);
  TNSatz::AbgebildetSetzen(a, 1);
  EXPECT_EQ(t.Index2TexName(256), nullptr);
  t.FreeAll();
  EXPECT_EQ(t.NachIndex.Count, 0);
}

TEST(Texturnamen, StandardTableMarksTheTextureFolder) {
  StdTexturordnerSetzen("C:\\Texturen");
  EXPECT_EQ(StdTexturindexAusName(""), 1);
  EXPECT_EQ(StdTexturindexAusName(" "), 0);
  int32_t n = StdTexturindexAusName("c:\\texturen\\Holz\\Eiche.jpg");
  EXPECT_STREQ(StdTexturnameAusIndex(n), "c:\\texturen>Holz\\Eiche.jpg");
  EXPECT_EQ(StdTexturindexAusName("C:\\Texturen>Holz\\Eiche.jpg"), n);  // already marked
  EXPECT_EQ(StdTexturnameAusIndex(-1), nullptr);
  EXPECT_STREQ(StdTexturnamenVerwalter()->Index2TexNameEx(n), "c:\\texturen\\Holz\\Eiche.jpg");
  StdTexturordnerSetzen(nullptr);

  char name[] = "D:\\x.bmp";
  TexturordnerMarkieren(name, "C:\\Texturen");
  EXPECT_STREQ(name, "D:\\x.bmp");
  EXPECT_TRUE(IstSonderTexturindex(0));
  EXPECT_FALSE(IstSonderTexturindex(256));
}

TEST(Texturnamen, GlobalTableEmptiedOnRequest) {
  TexturnamenLoeschen();
  EXPECT_EQ(TexturindexAusName("Putz.bmp", false), 256);
  EXPECT_STREQ(TexturnameAusIndex(256), "Putz.bmp");
  EXPECT_EQ(TexturindexAusName("", false), 1);
  TexturnamenLoeschen();
  EXPECT_EQ(TexturnameAusIndex(256), nullptr);
}

TEST(Texturnamen, BlockRoundTripResetsRedirectionsAndRefusesBadBlocks) {
  tTNVerwalter t;
  t.TexName2Index("Holz.jpg", true);
  t.TexName2Index("Ziegel.bmp", false);
  TNSatz::AbgebildetSetzen(static_cast<uint8_t*>(t.NachIndex.At(0)), 257);
  void* block = nullptr;
  ASSERT_TRUE(t.SpeicherFuerTexnamenBesorgenUndFuellen(block));
  auto* b = static_cast<uint8_t*>(block);
  int32_t kopf[3];
  memcpy(kopf, b, sizeof kopf);
  EXPECT_EQ(kopf[0], 12);
  EXPECT_EQ(kopf[1], 0);
  EXPECT_EQ(kopf[2], 2);
  EXPECT_STREQ(reinterpret_cast<char*>(b + 12 + 16), "Holz.jpg");  // name order

  tTNVerwalter geladen;
  ASSERT_TRUE(geladen.TexnamenAusSpeicherInitialisieren(block, false));
  ASSERT_EQ(geladen.Count, 2);
  EXPECT_STREQ(geladen.Index2TexName(256), "Holz.jpg");  // the redirection is gone
  EXPECT_STREQ(geladen.Index2TexName(257), "Ziegel.bmp");
  EXPECT_NE(TNSatz::Laden(static_cast<uint8_t*>(geladen.NachIndex.At(0))), 0);
  EXPECT_EQ(geladen.TexName2Index("ziegel.bmp", false), 257);

  // A newer version, a wrong header size, a record running past the block: refused, table empty.
  struct Fall {
    size_t at;
    int32_t wert;
  };
  const Fall faelle[] = {{4, 1}, {0, 16}, {12, 4000}, {8, 3}};
  for (const Fall& f : faelle) {
    void* kaputt = GlobalAlloc(GPTR, GlobalSize(block));
    memcpy(kaputt, block, GlobalSize(block));
    memcpy(static_cast<uint8_t*>(kaputt) + f.at, &f.wert, 4);
    EXPECT_FALSE(geladen.TexnamenAusSpeicherInitialisieren(kaputt, false)) << f.at;
    EXPECT_EQ(geladen.Count, 0) << f.at;
    EXPECT_EQ(geladen.NachIndex.Count, 0) << f.at;
    GlobalFree(kaputt);
  }
  GlobalFree(block);
}

}  // namespace
