// Id lists, the DrawDib binding and string resources with parts.
#include <gtest/gtest.h>

#include "Kleinlisten.h"

#include <memory>

namespace {

TEST(EIDListe, AtDeleteRemoveCopy) {
  tEIDListe l(2);
  for (int32_t v : {4, 7, 9, 7}) EXPECT_TRUE(l.Hinzufuegen(v));
  EXPECT_EQ(l.Kapazitaet(), 4);
  EXPECT_EQ(l.At(l.Anzahl()), -1);
  EXPECT_EQ(l.At(-1), -1);
  EXPECT_TRUE(l.LoescheAt(0));
  EXPECT_EQ(l.At(0), 7);
  EXPECT_TRUE(l.Entferne(7));  // only the first of the two
  EXPECT_EQ(l.Anzahl(), 2);
  EXPECT_TRUE(l.Enthaelt(7));
  EXPECT_FALSE(l.LoescheAt(5));
  std::unique_ptr<tEIDListe> copy(l.Kopie());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(GleicheEIDListen(l, copy.get()));
  EXPECT_FALSE(GleicheEIDListen(l, nullptr));
  tEIDListe empty(0);
  std::unique_ptr<tEIDListe> emptyCopy(empty.Kopie());
  EXPECT_EQ(emptyCopy->Kapazitaet(), 5);
  tEIDListe small(1);
  EXPECT_FALSE(KopiereVon(small, l));
}

TEST(DrawDib, BindsAsAWholeOrClearsTheRecord) {
  tDrawDib d;
  bool ok = false;
  DrawDibLaden(d, ok);
  if (ok) {
    EXPECT_NE(d.Kontext, nullptr);
    DrawDibEntladen(d);
  }
  EXPECT_EQ(d.Bibliothek, nullptr);
  EXPECT_EQ(DrawDibSetPaletteEinsprung, nullptr);
}

TEST(ResTextTeile, PartsBeforeAndBetweenBars) {
  char* a = nullptr;
  char* b = nullptr;
  ResTextZweiTeile(30001, a, b);
  EXPECT_STREQ(a, "Wand");
  EXPECT_STREQ(b, "Au\xDF" "enwand");
  delete[] a;
  delete[] b;
  ResTextZweiTeile(30002, a, b);
  EXPECT_STREQ(a, "ohne Trenner");
  EXPECT_EQ(b, nullptr);
  delete[] a;
  ResTextErsterTeil(30003, a);
  EXPECT_EQ(a, nullptr);  // the first part is empty
  ResTextErsterTeil(1, a);
  EXPECT_EQ(a, nullptr);
}

}  // namespace
