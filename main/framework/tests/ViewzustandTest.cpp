// The stored state of a view: the file status and the head of the view's image.
#include <gtest/gtest.h>

#include <cstring>

#include "Viewzustand.h"

namespace {

void Setze(std::vector<uint8_t>& b, size_t off, int32_t v) {
  for (int i = 0; i < 4; ++i) b[off + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

void Welt(std::vector<uint8_t>& b, size_t off, const ViewWeltDaten& w) {
  uint8_t puffer[kViewWeltDatenGroesse];
  ViewWeltDatenSchreiben(w, puffer);
  std::memcpy(b.data() + off, puffer, kViewWeltDatenGroesse);
}

// An image with the given head size, a background text and a world from below.
std::vector<uint8_t> Bild(int32_t kopf, const char* text, const ViewWeltDaten& unten) {
  const size_t n = static_cast<size_t>(kopf) + std::strlen(text) + 1;
  std::vector<uint8_t> b(std::max<size_t>(n, kViewBildKopf), 0);
  Setze(b, 0, kopf);
  Setze(b, 4, static_cast<int32_t>(n));
  Setze(b, 12, 40);
  Setze(b, 20, 7);    // a selector past its range
  Setze(b, 32, 1);
  Setze(b, 104, static_cast<int32_t>(std::strlen(text) + 1));
  b[108] = 1;
  if (kopf >= 201) Welt(b, 120, unten);
  Setze(b, 622, 3);
  Setze(b, 630, 77);
  std::vector<uint8_t> r(b.begin(), b.begin() + kopf);
  r.insert(r.end(), text, text + std::strlen(text) + 1);
  return r;
}

TEST(Viewzustand, ImageHeadWithWorldFromBelowTurnedUpward) {
  ViewWeltDaten unten;
  unten.Auge[2] = 5;
  unten.Ziel[2] = 2;
  unten.Oben[2] = 1;
  tViewBild v;
  ASSERT_TRUE(ViewBildLesen(Bild(kViewBildKopf, "C:\\Bilder\\Himmel.bmp", unten), v));
  EXPECT_EQ(v.GeschossID, 40);
  EXPECT_EQ(v.Selektoren[0], 3);
  EXPECT_EQ(v.Status7, 1);
  EXPECT_FLOAT_EQ(v.VonUnten.Oben[2], -1);
  EXPECT_FLOAT_EQ(v.VonUnten.Auge[2], -1) << "an eye above the target is mirrored below it";
  EXPECT_EQ(v.Schnitt, 3);
  EXPECT_EQ(v.Kamera, 77);
  EXPECT_EQ(v.Hintergrund, "C:\\Bilder\\Himmel.bmp");
  // A world already looking upward stays as it is.
  unten.Auge[2] = 1;
  unten.Oben[2] = -1;
  ASSERT_TRUE(ViewBildLesen(Bild(kViewBildKopf, "", unten), v));
  EXPECT_FLOAT_EQ(v.VonUnten.Auge[2], 1);
  EXPECT_FLOAT_EQ(v.VonUnten.Oben[2], -1);
}

TEST(Viewzustand, ShortHeadsAndDamagedImages) {
  ViewWeltDaten unten;
  tViewBild v;
  // A 108-byte head is read; every field from 108 on stays 0, the worlds at their defaults.
  ASSERT_TRUE(ViewBildLesen(Bild(kViewBildMindestKopf, "", unten), v));
  EXPECT_EQ(v.GeschossID, 40);
  EXPECT_EQ(v.Status7, 0);
  EXPECT_EQ(v.Kamera, 0);
  EXPECT_EQ(v.Schnitt, -1);
  EXPECT_FLOAT_EQ(v.VonUnten.Distanz, ViewWeltDaten{}.Distanz);
  struct tFall {
    const char* was;
    int32_t kopf, gesamt, text;
  };
  for (const tFall& f : {tFall{"head below 108", 107, 0, 0}, tFall{"total below the head", kViewBildKopf, 600, 0},
                         tFall{"total past the image", kViewBildKopf, 5000, 0}, tFall{"text past the image", kViewBildKopf, 0, 900}}) {
    std::vector<uint8_t> b = Bild(std::max(f.kopf, 108), "abc", unten);
    Setze(b, 0, f.kopf);
    if (f.gesamt) Setze(b, 4, f.gesamt);
    if (f.text) Setze(b, 104, f.text);
    EXPECT_FALSE(ViewBildLesen(b, v)) << f.was;
  }
}

TEST(Viewzustand, FileStatusAndSubKinds) {
  std::vector<uint8_t> s(kViewDateiStatusGroesse, 0);
  s[1] = 2;
  s[7] = 0xF6;   // left -10
  s[8] = 0xFF;
  s[15] = 3;
  ViewWeltDaten plan;
  plan.Distanz = 42;
  Welt(s, 17, plan);
  tViewDateiStatus st;
  ASSERT_TRUE(ViewDateiStatusLesen(s, st));
  EXPECT_EQ(st.Status[1], 2);
  EXPECT_EQ(st.Rechteck[0], -10);
  EXPECT_EQ(st.Anzeige, 3);
  EXPECT_FLOAT_EQ(st.Plan.Distanz, 42);
  s.pop_back();
  EXPECT_FALSE(ViewDateiStatusLesen(s, st));
  for (auto [art, erwartet] : {std::pair<int, int>{0, 1}, {1, 1}, {4, 4}, {5, 1}}) EXPECT_EQ(ViewUnterart(static_cast<uint8_t>(art)), erwartet);
}

}  // namespace
