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

}  // namespace
