// The two-light rig, its light modes and the light set of the 3D object export.
#include <gtest/gtest.h>

#include <cstring>

#include "MBManager.h"
#include "Renderhilfen.h"

namespace {
struct LichtInfo {
  int kind = -1, shadow = -1;
  vct3 richtung{}, farbe{};
};

LichtInfo Lesen(lstyp* ls) {
  LichtInfo i;
  EXPECT_EQ(kvGetLs(ls, &i.kind, &i.richtung, &i.farbe, &i.shadow), 1);
  return i;
}

void ExpectV(const vct3& v, float x, float y, float z, float tol = 1e-5f) {
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}
void ExpectV(const tV3& v, float x, float y, float z, float tol = 1e-5f) {
  ExpectV(vct3{v.x, v.y, v.z}, x, y, z, tol);
}

tV3 Normiert(tV3 v) {
  V3Normieren(v);
  return v;
}

struct Lichter : ::testing::Test {
  void SetUp() override {
    LichtModusSetzen(1);
    LichterAnlegen();
  }
  void TearDown() override { LichterLoeschen(); }
};
}  // namespace

TEST(Zweitlicht, Richtung) {
  tV3 r;
  ZweitlichtRichtung({3, 0, 1}, r);
  ExpectV(r, -2, 1, 2);
  VektorHalbieren({2, -4, 1}, r);
  ExpectV(r, 1, -2, 0.5f);
}

TEST_F(Lichter, AnlegenSetztHauptUndFuelllichtDesModus) {
  ASSERT_NE(Hauptlicht(), nullptr);
  ASSERT_NE(Fuelllicht(), nullptr);
  tV3 standard, zweit;
  StandardLichtrichtung(standard);
  ZweitlichtRichtung(standard, zweit);
  const tV3 s = Normiert(standard), z = Normiert(zweit);

  const LichtInfo h = Lesen(Hauptlicht());
  EXPECT_EQ(h.kind, 0);
  EXPECT_EQ(h.shadow, 1);
  ExpectV(h.richtung, s.x, s.y, s.z);
  ExpectV(h.farbe, 1.1f, 1.1f, 1.1f);
  const LichtInfo f = Lesen(Fuelllicht());
  EXPECT_EQ(f.shadow, 0);
  ExpectV(f.richtung, z.x, z.y, z.z);
  ExpectV(f.farbe, 0.6f, 0.6f, 1.0f);

  // Creating again replaces the pair instead of adding a second one.
  lstyp* alt = Hauptlicht();
  LichterAnlegen();
  int kind = 0;
  EXPECT_EQ(kvGetLs(alt == Hauptlicht() ? nullptr : alt, &kind, nullptr, nullptr, nullptr), 0);
}

TEST_F(Lichter, LoeschenVergisstDieLichter) {
  lstyp* haupt = Hauptlicht();
  LichterLoeschen();
  EXPECT_EQ(Hauptlicht(), nullptr);
  EXPECT_EQ(Fuelllicht(), nullptr);
  EXPECT_EQ(kvGetLs(haupt, nullptr, nullptr, nullptr, nullptr), 0);
  LichterLoeschen();  // nothing left: nothing happens
  EXPECT_FALSE(LichtModusSetzen(1));  // still works without lights
}

TEST_F(Lichter, ModusWechsel) {
  EXPECT_EQ(Lichtmodus(), 1);
  EXPECT_FALSE(LichtModusSetzen(1));
  EXPECT_TRUE(LichtModusSetzen(0));
  EXPECT_EQ(Lichtmodus(), 0);
  LichtInfo h = Lesen(Hauptlicht());
  EXPECT_EQ(h.shadow, 0);
  ExpectV(h.farbe, 0.4f, 0.4f, 0.4f);
  ExpectV(Lesen(Fuelllicht()).farbe, 0.2f, 0.2f, 0.3f);
  EXPECT_TRUE(LichtModusSetzen(2));
  h = Lesen(Hauptlicht());
  EXPECT_EQ(h.shadow, 0);
  ExpectV(h.farbe, 1.1f, 1.1f, 1.1f);
  EXPECT_FALSE(LichtModusSetzen(3));
  EXPECT_FALSE(LichtModusSetzen(-1));
  EXPECT_EQ(Lichtmodus(), 2);
  EXPECT_TRUE(LichtModusSetzen(1));
  EXPECT_EQ(Lesen(Hauptlicht()).shadow, 1);
}

TEST_F(Lichter, GleicherModusOhneFaelligkeitAendertNichts) {
  const vct3 weg{0, 1, 0}, rot{1, 0, 0};
  kvChangeLs(Hauptlicht(), &weg, &rot, 0);
  EXPECT_FALSE(LichtModusSetzen(1));
  ExpectV(Lesen(Hauptlicht()).farbe, 1, 0, 0);
  // Once a refresh is due the same mode installs the lights again (and still answers false).
  LichtUndHintergrundErneuern();
  EXPECT_FALSE(LichtModusSetzen(1));
  ExpectV(Lesen(Hauptlicht()).farbe, 1.1f, 1.1f, 1.1f);
  kvChangeLs(Hauptlicht(), &weg, &rot, 0);
  EXPECT_FALSE(LichtModusSetzen(1));
  ExpectV(Lesen(Hauptlicht()).farbe, 1, 0, 0);
}

TEST_F(Lichter, LichtSetzenUndRichtung) {
  LichtSetzen({0, 0, -2}, {1.0f, 0.5f, 0.0f}, 1);
  LichtInfo h = Lesen(Hauptlicht());
  ExpectV(h.richtung, 0, 0, 1);  // the negated direction
  ExpectV(h.farbe, 1.0f, 0.5f, 0.0f);
  EXPECT_EQ(h.shadow, 1);
  const LichtInfo f = Lesen(Fuelllicht());
  ExpectV(f.richtung, 0, 0, 1);
  ExpectV(f.farbe, 0.5f, 0.25f, 0.0f);
  LichtSetzen({0, 0, -2}, {1, 1, 1}, 2);
  EXPECT_EQ(Lesen(Hauptlicht()).shadow, 0);
  // LichtSetzen leaves a refresh due: the same mode installs the mode's lights again.
  EXPECT_FALSE(LichtModusSetzen(1));
  ExpectV(Lesen(Hauptlicht()).farbe, 1.1f, 1.1f, 1.1f);

  LichtRichtungSetzen({3, 0, 0});
  h = Lesen(Hauptlicht());
  ExpectV(h.richtung, 1, 0, 0);
  EXPECT_EQ(h.shadow, 1);
  ExpectV(Lesen(Fuelllicht()).richtung, -0.894427f, 0.447214f, 0);  // (-2, 1, 0) normalised
}

namespace {
std::vector<uint8_t> SonneMond(const kvdatetyp& datum, float laenge, float breite, float nord,
                               tFarbe3 farbe) {
  std::vector<uint8_t> d(SonneMondGroesse, 0xCC);
  auto f32 = [&](size_t at, float v) { std::memcpy(&d[at], &v, 4); };
  f32(28, farbe.Rot);
  f32(32, farbe.Gruen);
  f32(36, farbe.Blau);
  const uint16_t felder[8] = {datum.year, datum.month, datum.dayOfWeek, datum.day,
                              datum.hour, datum.minute, datum.second, datum.milliseconds};
  for (int i = 0; i < 8; ++i) {
    d[40 + 2 * i] = static_cast<uint8_t>(felder[i]);
    d[41 + 2 * i] = static_cast<uint8_t>(felder[i] >> 8);
  }
  f32(56, laenge);
  f32(60, breite);
  f32(64, nord);
  return d;
}
}  // namespace

TEST(Sonnenstand, AusDemSonneMondSatz) {
  const kvdatetyp datum{2003, 7, 2, 15, 13, 45, 10, 0};
  const auto d = SonneMond(datum, 0.1f, 0.8f, 0.3f, {1.0f, 0.9f, 0.7f});
  tSonnenstand s;
  ASSERT_TRUE(SonnenstandAusSonneMond(d.data(), d.size(), s));
  EXPECT_EQ(s.Datum.year, 2003);
  EXPECT_EQ(s.Datum.day, 15);
  EXPECT_EQ(s.Datum.minute, 45);
  EXPECT_FLOAT_EQ(s.Laenge, 0.1f);
  EXPECT_FLOAT_EQ(s.Breite, 0.8f);
  EXPECT_FLOAT_EQ(s.Nordwinkel, 0.3f);
  EXPECT_FLOAT_EQ(s.Farbe.Blau, 0.7f);
  tSonnenstand unveraendert;
  unveraendert.Laenge = 42;
  EXPECT_FALSE(SonnenstandAusSonneMond(d.data(), d.size() - 1, unveraendert));
  EXPECT_FALSE(SonnenstandAusSonneMond(nullptr, 652, unveraendert));
  EXPECT_FLOAT_EQ(unveraendert.Laenge, 42);
  EXPECT_FALSE(LichtsatzBerechnen(nullptr));
}

TEST_F(Lichter, LichtsatzAusModiUndSonne) {
  ASSERT_TRUE(LichtModusSetzen(0) || Lichtmodus() == 0);
  tSonnenstand sonne;
  sonne.Datum = {2001, 6, 4, 21, 12, 0, 0, 0};
  sonne.Breite = 0.87f;
  sonne.Farbe = {1.0f, 0.8f, 0.6f};
  LichtsatzBerechnenAus(sonne);
  EXPECT_EQ(Lichtmodus(), 0);  // back to the mode before

  const tLichtsatz& satz = Lichtsatz();
  tV3 standard, zweit;
  StandardLichtrichtung(standard);
  ZweitlichtRichtung(standard, zweit);
  const tLichtpreset& m1 = satz.Preset[0];
  ExpectV(m1.Umgebung, 1.36f, 1.36f, 1.36f);
  ExpectV(m1.HauptRichtung, standard.x, standard.y, standard.z);
  ExpectV(m1.HauptFarbe, 0.935f, 0.935f, 0.935f);
  ExpectV(m1.FuellRichtung, zweit.x, zweit.y, zweit.z);
  ExpectV(m1.FuellFarbe, 0.51f, 0.51f, 0.85f);
  const tLichtpreset& m0 = satz.Preset[1];
  ExpectV(m0.Umgebung, 0.34f, 0.34f, 0.34f);
  ExpectV(m0.FuellFarbe, 0.17f, 0.17f, 0.255f);

  vct3 sonnenRichtung{};
  ASSERT_EQ(kvSMGetDir(&sonne.Datum, 0, 0.87f, 0, nullptr, nullptr, &sonnenRichtung, nullptr), 1);
  const tLichtpreset& s = satz.Preset[2];
  ExpectV(s.Umgebung, 1.19f, 1.19f, 1.19f);
  ExpectV(s.HauptRichtung, -sonnenRichtung.x, -sonnenRichtung.y, -sonnenRichtung.z);
  ExpectV(s.HauptFarbe, 0.85f, 0.68f, 0.51f);
  ExpectV(s.FuellFarbe, 0.425f, 0.34f, 0.255f);
  tV3 sonnenZweit;
  ZweitlichtRichtung(s.HauptRichtung, sonnenZweit);
  ExpectV(s.FuellRichtung, sonnenZweit.x, sonnenZweit.y, sonnenZweit.z);
}

TEST(Lichtsatz, CodecRundreiseUndKurzeEingabe) {
  tLichtsatz satz{};
  float wert = 0;
  for (tLichtpreset& p : satz.Preset)
    for (tV3* v : {&p.Umgebung, &p.HauptRichtung, &p.HauptFarbe, &p.FuellRichtung, &p.FuellFarbe})
      *v = {wert++, wert++, wert++};
  uint8_t bytes[LichtsatzGroesse];
  LichtsatzSchreiben(satz, bytes);
  // Preset 2 begins at byte 60 with its ambient colour; values are little-endian floats.
  float bei60;
  std::memcpy(&bei60, bytes + 60, 4);
  EXPECT_EQ(bei60, 15.0f);
  EXPECT_EQ(bytes[179], 0x42);  // high byte of 44.0f

  tLichtsatz gelesen{};
  ASSERT_TRUE(LichtsatzLesen(bytes, sizeof bytes, gelesen));
  EXPECT_EQ(std::memcmp(&gelesen, &satz, sizeof satz), 0);
  for (size_t n : {size_t{0}, size_t{1}, size_t{179}}) {
    tLichtsatz ziel{};
    ziel.Preset[0].Umgebung.x = -7;
    EXPECT_FALSE(LichtsatzLesen(bytes, n, ziel));
    EXPECT_EQ(ziel.Preset[0].Umgebung.x, -7);
  }
  uint8_t kopie[LichtsatzGroesse];
  LichtsatzKopieren(kopie);
  uint8_t erwartet[LichtsatzGroesse];
  LichtsatzSchreiben(Lichtsatz(), erwartet);
  EXPECT_EQ(std::memcmp(kopie, erwartet, sizeof kopie), 0);
}

TEST_F(Lichter, LichtsatzAusDemSonnensatzDesManagers) {
  const kvdatetyp datum{1999, 12, 0, 21, 9, 30, 0, 0};
  const auto daten = SonneMond(datum, 0.2f, 0.9f, 0.1f, {0.9f, 0.9f, 0.8f});
  tMBManager manager(nullptr, nullptr, nullptr, daten.data(), 0);
  ASSERT_TRUE(LichtsatzBerechnen(&manager));
  const tLichtsatz ausManager = Lichtsatz();
  tSonnenstand sonne;
  ASSERT_TRUE(SonnenstandAusSonneMond(daten.data(), daten.size(), sonne));
  LichtsatzBerechnenAus(sonne);
  EXPECT_EQ(std::memcmp(&ausManager, &Lichtsatz(), sizeof ausManager), 0);
  EXPECT_NEAR(ausManager.Preset[2].HauptFarbe.z, 0.68f, 1e-6f);

  tMBManager ohne(nullptr, nullptr, nullptr, nullptr, 0);
  EXPECT_FALSE(LichtsatzBerechnen(&ohne));
}
