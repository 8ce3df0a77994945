// Basic helpers: layers, id and reference texts, light presets.
#include <gtest/gtest.h>

#include "Grundhilfen.h"

#include <cstring>

namespace {

TEST(Grundhilfen, LayersAreClampedOrDefaulted) {
  struct Case { float in, out; };
  for (Case c : {Case{0.f, 0.015f}, Case{0.5f, 0.4f}, Case{0.001f, 0.005f}, Case{0.2f, 0.2f}}) {
    tSchicht s{3, c.in};
    SchichtNormieren(s);
    EXPECT_FLOAT_EQ(s.Dicke, c.out) << c.in;
    EXPECT_EQ(s.Art, 3);
  }
}

TEST(Grundhilfen, GuidTextsRoundTrip) {
  GUID g;
  uint8_t bytes[16];
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(i);
  memcpy(&g, bytes, 16);
  char text[40];
  ASSERT_TRUE(GUIDAlsText(g, text));
  EXPECT_STREQ(text, "{03020100-0504-0706-0908-0A0B0C0D0E0F}");
  GUID back;
  ASSERT_TRUE(GUIDAusText("{03020100-0504-0706-0908-0a0b0c0d0e0f}", back));
  EXPECT_TRUE(GUIDGleich(g, back));
  EXPECT_FALSE(GUIDAusText("{03020100-0504-0706-0908-0A0B0C0D0E0}", back));  // 37 characters
  EXPECT_FALSE(GUIDGesetzt(back));
  EXPECT_FALSE(GUIDAlsText(GUID{}, text));
  EXPECT_STREQ(text, "");
}

TEST(Grundhilfen, DatabaseReferences) {
  tDBReferenz r;
  r.Worte[0] = 0x1A;
  r.Worte[1] = 0x2B;
  r.Worte[2] = 0x3C;
  char text[80];
  EXPECT_STREQ(DBIDAlsText(r, GUID{}, text), "*DBID**1A*2B*3C*");
  for (const char* t : {"*DBID**1A*2B*3C*", "*DBID**1a*2b*3c*"}) {
    tDBReferenz back;
    GUID id;
    ASSERT_TRUE(DBIDAusText(t, back, id)) << t;
    EXPECT_EQ(back.Worte[2], 0x3Cu);
    EXPECT_FALSE(GUIDGesetzt(id));
  }
  tDBReferenz x;
  GUID id;
  EXPECT_FALSE(DBIDAusText("*dbid**1A*2B*3C*", x, id));
  EXPECT_FALSE(DBIDAusText("*DBID**123456789*1*1*", x, id));
  EXPECT_FALSE(DBIDAusText("", x, id));
}

TEST(Grundhilfen, LightPresetsAndComparison) {
  tLichtEinstellungen a, b;
  LichtVoreinstellung(0, a);
  EXPECT_EQ(a.Decke.Beleuchten, 0);
  EXPECT_EQ(a.Boden.Beleuchten, 1);
  LichtVoreinstellung(5, b);
  EXPECT_EQ(b.LSOneDirSampleCnt, 14);
  EXPECT_FLOAT_EQ(b.LSSize, 0.2f);
  EXPECT_FALSE(LichtEinstellungenGleich(a, b));
  tLichtEinstellungen c = b;
  c.NurNachAufforderung = 0;  // the switches at 0..3 are not compared
  EXPECT_TRUE(LichtEinstellungenGleich(b, c));
  uint8_t stored[kLichtEinstellungenGroesse];
  LichtEinstellungenSchreiben(b, stored);
  tLichtEinstellungen d;
  EXPECT_FALSE(LichtEinstellungenLesen(stored, 36, d));
  ASSERT_TRUE(LichtEinstellungenLesen(stored, sizeof stored, d));
  EXPECT_TRUE(LichtEinstellungenGleich(b, d));
  EXPECT_EQ(d.LSOneDirSampleCnt, 14);
  EXPECT_EQ(PalettenPosition(4), 3);
  EXPECT_EQ(PalettenPosition(9), 9);
}

TEST(Grundhilfen, PickRequestLeadsWithSevenFieldsAndResultsReadBack) {
  tPickAnfrage a;
  memset(a.Bytes, 0xEE, sizeof a.Bytes);
  PickAnfrageVorbereiten(a, 11, 22, 33, 1.5f, -2.f, 1, 0);
  uint32_t w[7];
  memcpy(w, a.Bytes, sizeof w);
  EXPECT_EQ(w[0], 11u);
  EXPECT_EQ(w[2], 33u);
  float x, y;
  memcpy(&x, a.Bytes + 12, 4);
  memcpy(&y, a.Bytes + 16, 4);
  EXPECT_FLOAT_EQ(x, 1.5f);
  EXPECT_FLOAT_EQ(y, -2.f);
  EXPECT_EQ(w[5], 1u);
  for (size_t i = 28; i < sizeof a.Bytes; ++i) ASSERT_EQ(a.Bytes[i], 0) << i;  // the rest is zeroed

  // What the pick writes behind the request comes back field by field.
  const uint32_t v28 = 5, v40 = 6, v44 = 7, v112 = 8, v128 = 9, v136 = 10;
  memcpy(a.Bytes + 28, &v28, 4);
  memcpy(a.Bytes + 40, &v40, 4);
  memcpy(a.Bytes + 44, &v44, 4);
  a.Bytes[48] = 0x42;
  a.Bytes[111] = 0x43;
  memcpy(a.Bytes + 112, &v112, 4);
  memcpy(a.Bytes + 128, &v128, 4);
  memcpy(a.Bytes + 136, &v136, 4);
  tPickErgebnis e;
  PickErgebnisHolen(a, e);
  EXPECT_EQ(e.Werte[0], 5u);
  EXPECT_EQ(e.Wert4, 6u);
  EXPECT_EQ(e.Wert5, 7u);
  EXPECT_EQ(e.Daten[0], 0x42);
  EXPECT_EQ(e.Daten[63], 0x43);
  EXPECT_EQ(e.Ab112[0], 8u);
  EXPECT_EQ(e.Ab112[4], 9u);
  EXPECT_EQ(e.Wert136, 10u);
}

TEST(Grundhilfen, LibrariesThatAreAbsentAreSkipped) {
  ASSERT_EQ(GetModuleHandleA(kExplorerBibliothek), nullptr);
  ExplorerSpezialordnerSetzen("C:\\Katalog", 1, 2, nullptr, nullptr);  // nothing to call, no crash
  ExplorerAlternativePfadeSetzen("a", "b", "c");
  EXPECT_EQ(GetModuleHandleA(kExplorerBibliothek), nullptr);  // never loaded by these settings
  const float punkte[4] = {0, 0, 1, 0};
  EXPECT_EQ(TreppenPolygonSetzen(nullptr, 0, 2, punkte), 0);
}

TEST(Grundhilfen, WinkelSchichttripelPunkteUndNachrichten) {
  EXPECT_NEAR(KomplementwinkelAusSteigung(1, 1), 0.7853982f, 1e-6);
  EXPECT_NEAR(HoeheAusWinkel(2, 0.7853982f), 2.0f, 1e-5);
  EXPECT_NEAR(ArcTan2(1, -1), 2.356194490192345, 1e-12);
  float v[4] = {1, -2, 3, 0};
  Vektor4Negieren(v);
  EXPECT_EQ(v[1], 2);
  Single4Init(v, 5);
  EXPECT_TRUE(v[0] == 5 && v[1] == 0 && v[2] == 0 && v[3] == 0);

  tSchichtTripel t{};
  SchichtenStandard(t);
  tSchicht a{}, b{}, c{};
  SchichtenHolen3(t, a, b, c);
  EXPECT_TRUE(SchichtenGleich(a, tSchicht{1, 0.015f}) && SchichtenGleich(c, a));
  SchichtKopieren(tSchicht{2, 0.1f}, 3, b, 0);  // no positive thickness: the copy stays
  EXPECT_TRUE(SchichtenGleich(b, tSchicht{2, 0.1f}));
  SchichtKopieren(tSchicht{2, 0.1f}, 3, b, 0.5f);
  EXPECT_TRUE(SchichtenGleich(b, tSchicht{3, 0.4f}));
  SchichtenSetzen3(b, a, a, t);
  EXPECT_EQ(t.Schichten[0].Art, 3);

  EXPECT_EQ(PunkteVergleichen(POINT{1, 5}, POINT{2, 0}), -1);
  EXPECT_EQ(PunkteVergleichen(POINT{2, 5}, POINT{2, 0}), 1);
  EXPECT_EQ(PunkteVergleichen(POINT{2, 0}, POINT{2, 0}), 0);
  EXPECT_FALSE(PunktPositiv(POINT{1, 0}));
  tNachricht16 n{1, 2, 3, 4}, kopie{};
  Nachricht16Kopieren(n, kopie);
  EXPECT_TRUE(kopie.Nummer == 1 && kopie.Zweiter == 3 && kopie.Ergebnis == 0);
  EXPECT_TRUE(FlagsEinsOderZwei(4) && !FlagsEinsOderZwei(9));
  EXPECT_EQ(Nicht(7), 0);
  GUID g1{}, g2{};
  GUIDNeu(g1);
  GUIDNeu(g2);
  EXPECT_TRUE(GUIDGesetzt(g1));
  EXPECT_FALSE(GUIDGleich(g1, g2));
  // Without the hatch library the catalogue cannot start.
  EXPECT_FALSE(SchraffurenLaden("Schraffuren.dat"));
  EXPECT_FALSE(SchraffurenBereit());
}

TEST(Grundhilfen, KnopfMitTextSchreibtGelbInDieKopie) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, 30, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP ziel = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HBITMAP bild = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC bildDc = CreateCompatibleDC(nullptr);
  HGDIOBJ altBild = SelectObject(bildDc, bild);
  HGDIOBJ altZiel = SelectObject(dc, ziel);
  const RECT r{0, 0, 40, 30};
  KnopfMitTextMalen(dc, bildDc, nullptr, r, 30, 24, 0, 0, 0, false, true, nullptr, "A", false);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 0));  // the outline
  bool textGelb = false;
  for (int x = 2; x < 32 && !textGelb; ++x)
    for (int y = 10; y < 24 && !textGelb; ++y) textGelb = GetPixel(dc, x, y) == RGB(255, 255, 0);
  EXPECT_TRUE(textGelb);
  SelectObject(dc, altZiel);
  SelectObject(bildDc, altBild);
  DeleteObject(ziel);
  DeleteObject(bild);
  DeleteDC(bildDc);
  DeleteDC(dc);
}

}  // namespace
