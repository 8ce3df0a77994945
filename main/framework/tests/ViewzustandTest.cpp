// The stored state of a view: the file status and the head of the view's image.
#include <gtest/gtest.h>

#include <cstring>

#include "Speicherabbild.h"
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

TEST(Viewzustand, ImagesAreWrittenAsTheyAreReadByteForByte) {
  for (const char* text : {"", "Z:\\Himmel\\abend.jpg"}) {
    tViewBild v;
    v.GeschossID = 12, v.Wohneinheit = 2, v.Selektoren[1] = 3;
    v.MitSonnenmodell = true;
    for (size_t i = 0; i < sizeof v.Sonnenmodell; ++i) v.Sonnenmodell[i] = static_cast<uint8_t>(i + 1);
    v.Hintergrund = text;
    v.Status7 = 1, v.Status17 = 6, v.Status8 = 3, v.Status9 = 2, v.Status16 = 1, v.Status10 = 1, v.Status11 = 2;
    v.Status18 = 1;
    v.VonUnten.Auge[2] = -4, v.VonUnten.Oben[2] = -1;
    v.Unterarten[4].Distanz = 17;
    v.Schnitt = 2, v.Kamera = 99;
    const int32_t groesse = ViewBildGroesse(v, nullptr);
    EXPECT_EQ(groesse, kViewBildKopf + static_cast<int32_t>(std::strlen(text)) + 1);
    std::vector<uint8_t> b(static_cast<size_t>(groesse), 0xEE);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    ASSERT_TRUE(ViewBildSchreiben(c, v, nullptr, true));
    EXPECT_EQ(c.Pos, b.size()) << "the size asked for is what is written";
    tViewBild gelesen;
    ASSERT_TRUE(ViewBildLesen(b, gelesen));
    EXPECT_EQ(gelesen.Hintergrund, text);
    EXPECT_EQ(gelesen.Status18, 1);
    EXPECT_FLOAT_EQ(gelesen.Unterarten[4].Distanz, 17);
    EXPECT_EQ(gelesen.ListenAnfang, b.size());
    std::vector<uint8_t> wieder(b.size(), 0);
    tSpeicherCursor c2 = tSpeicherCursor::Schreiben(wieder.data(), wieder.size());
    ASSERT_TRUE(ViewBildSchreiben(c2, gelesen, nullptr, true));
    EXPECT_EQ(wieder, b) << text;
    // Without ray light allowed its field stays 0; a buffer too small is refused.
    tSpeicherCursor c3 = tSpeicherCursor::Schreiben(wieder.data(), wieder.size());
    ASSERT_TRUE(ViewBildSchreiben(c3, v, nullptr, false));
    EXPECT_EQ(wieder[634], 0);
    tSpeicherCursor eng = tSpeicherCursor::Schreiben(wieder.data(), wieder.size() - 1);
    EXPECT_FALSE(ViewBildSchreiben(eng, v, nullptr, true));
  }
}

TEST(Viewzustand, StatusRecordKeepsItsOffsets) {
  tAnsichtStatus s;
  s.Art = 5, s.PlanUnterart = 5, s.Schnitt = -1, s.DispArt5 = 7, s.RayLight = 1;
  uint8_t b[kAnsichtStatusGroesse];
  AnsichtStatusSchreiben(s, b);
  EXPECT_EQ(b[2], 5);
  EXPECT_EQ(b[8], 5);
  EXPECT_EQ(FeldL(b, 12), -1);
  EXPECT_EQ(b[17], 7);
  EXPECT_EQ(b[18], 1);
  const tAnsichtStatus zurueck = AnsichtStatusLesen(b);
  EXPECT_EQ(zurueck.Schnitt, -1);
  EXPECT_EQ(zurueck.DispArt5, 7);
}

}  // namespace
