// Older project files: recognised by tag and length, every position, length and count checked,
// damaged files refused without crashing, and four walls becoming four walls and one room.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "AltesProjekt.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Meldungsprotokoll.h"
#include "Projekt.h"
#include "Speicherabbild.h"
#include "Verschneider.h"

namespace {

struct tAlteDatei {
  std::vector<uint8_t> b;
  void L(size_t off, int32_t v) { std::memcpy(b.data() + off, &v, 4); }
  void S(size_t off, float v) { std::memcpy(b.data() + off, &v, 4); }
  size_t Anhaengen(const std::vector<uint8_t>& d) {
    const size_t pos = b.size();
    b.insert(b.end(), d.begin(), d.end());
    return pos;
  }
  void Deskriptor(size_t off, int32_t art, size_t pos, size_t laenge) {
    L(off, art), L(off + 4, static_cast<int32_t>(pos)), L(off + 8, static_cast<int32_t>(laenge));
    L(off + 12, ByteSumme(b.data() + pos, static_cast<int32_t>(laenge)));
  }
};

void F(std::vector<uint8_t>& d, size_t off, float v) { std::memcpy(d.data() + off, &v, 4); }
void I(std::vector<uint8_t>& d, size_t off, int32_t v) { std::memcpy(d.data() + off, &v, 4); }

// A wall record with one face segment on its first face and the given openings {window?, type}.
std::vector<uint8_t> Wand(float x1, float y1, float x2, float y2, const std::vector<std::pair<bool, int32_t>>& oeffnungen) {
  std::vector<uint8_t> w(kAlteWandKopf, 0);
  F(w, 0, x1), F(w, 4, y1), F(w, 8, x2), F(w, 12, y2), F(w, 16, 0.3f), F(w, 20, 2.5f);
  I(w, 168, 1);
  w.resize(w.size() + kAlteFlaeche, 0);
  const size_t n = w.size();
  w.resize(n + 4, 0);
  I(w, n, static_cast<int32_t>(oeffnungen.size()));
  for (auto [fenster, typ] : oeffnungen) {
    std::vector<uint8_t> o(kAlteOeffnung, 0);
    o[0] = fenster ? 1 : 0;
    I(o, 1, typ);
    F(o, 5, 1.0f), F(o, 9, 0.9f), F(o, 13, 2.0f);
    w.insert(w.end(), o.begin(), o.end());
  }
  return w;
}

// An older project with one storey of four walls around a 5 x 4 room, one support, and openings.
tAlteDatei Datei(const std::vector<std::pair<bool, int32_t>>& oeffnungen = {}) {
  tAlteDatei d;
  d.b.assign(19 + 128, 0);
  std::memcpy(d.b.data(), "Orvan", 5);
  d.L(15, 128);
  const size_t zustand = d.Anhaengen(std::vector<uint8_t>(kAltZustandGroesse, 0));
  std::vector<uint8_t> geschoss(32, 0);
  I(geschoss, 12, 4);
  I(geschoss, 16, 1);
  const float p[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    const std::vector<uint8_t> w = Wand(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], i == 0 ? oeffnungen : std::vector<std::pair<bool, int32_t>>{});
    geschoss.insert(geschoss.end(), w.begin(), w.end());
  }
  geschoss.resize(geschoss.size() + kAlteStuetze, 0);
  const size_t gpos = d.Anhaengen(geschoss);
  const size_t projektchunk = d.Anhaengen(std::vector<uint8_t>(20, 7));
  const size_t tabelle = d.Anhaengen(std::vector<uint8_t>(kAlteGeschosstabelle, 0));
  d.L(tabelle, 1);
  d.Deskriptor(tabelle + 4, 0, gpos, geschoss.size());
  d.Deskriptor(19, 0, zustand, 0);
  d.L(19 + 4, static_cast<int32_t>(zustand));
  d.Deskriptor(19 + 16, 1, projektchunk, 20);
  d.Deskriptor(19 + 48, 3, tabelle, 0);
  d.L(19 + 48 + 4, static_cast<int32_t>(tabelle));
  if (d.b.size() < 4096) d.b.resize(4096, 0);
  d.L(11, static_cast<int32_t>(d.b.size()));
  return d;
}

TEST(AltesProjekt, RecognisedByTagAndLength) {
  tAlteDatei d = Datei();
  EXPECT_TRUE(AlteProjektdateiErkennen(d.b.data(), d.b.size()));
  d.L(11, 4095);
  EXPECT_FALSE(AlteProjektdateiErkennen(d.b.data(), d.b.size()));
  d = Datei();
  d.b[6] = 1;
  EXPECT_FALSE(AlteProjektdateiErkennen(d.b.data(), d.b.size()));
  EXPECT_FALSE(AlteProjektdateiErkennen(d.b.data(), 10));
}

TEST(AltesProjekt, ReadsStoreysWallsAndOpeningTypes) {
  // Window type 9 is taken as the last type; door type 14 lies outside its table: skipped.
  tAlteDatei d = Datei({{true, 2}, {true, 9}, {false, 0}, {false, 14}});
  tAltesProjekt p;
  std::string fehler;
  ASSERT_TRUE(AlteProjektdateiParsen(d.b.data(), d.b.size(), p, fehler)) << fehler;
  ASSERT_EQ(p.Geschosse.size(), 1u);
  ASSERT_EQ(p.Geschosse[0].Waende.size(), 4u);
  EXPECT_FLOAT_EQ(p.Geschosse[0].Waende[1].Anfang.x, 5);
  EXPECT_FLOAT_EQ(p.Geschosse[0].Waende[0].Dicke, 0.3f);
  EXPECT_EQ(p.Geschosse[0].Waende[0].Oeffnungen.size(), 3u);
  EXPECT_EQ(p.UebergangeneOeffnungen, 1);
  EXPECT_STREQ(AlteFensterdatei(9), "jfbrett.kvo");
  const char* zarge = nullptr;
  const char* blatt = nullptr;
  ASSERT_TRUE(AlteTuerdateien(1, zarge, blatt));
  EXPECT_STREQ(blatt, "TUEREN\\DWOT3_.kvo");
  EXPECT_FALSE(AlteTuerdateien(14, zarge, blatt));
}

TEST(AltesProjekt, DamagedFilesAreRefused) {
  const tAlteDatei gut = Datei();
  const size_t tabelle = static_cast<size_t>([&] { int32_t v; std::memcpy(&v, gut.b.data() + 19 + 52, 4); return v; }());
  struct Fall {
    const char* was;
    void (*aendern)(tAlteDatei& d, size_t tabelle);
  };
  const Fall faelle[] = {
      {"header over 128", [](tAlteDatei& d, size_t) { d.L(15, 129); }},
      {"more than 32 storeys", [](tAlteDatei& d, size_t t) { d.L(t, 33); }},
      {"wrong byte sum of a storey", [](tAlteDatei& d, size_t t) { d.L(t + 4 + 12, 12345); }},
      {"storey past the file", [](tAlteDatei& d, size_t t) { d.L(t + 4 + 8, 1 << 30); }},
      {"state record past the file", [](tAlteDatei& d, size_t) { d.L(19 + 4, 1 << 30); }},
      {"project chunk with a wrong sum", [](tAlteDatei& d, size_t) { d.L(19 + 16 + 12, 1); }},
  };
  for (const Fall& f : faelle) {
    tAlteDatei d = gut;
    f.aendern(d, tabelle);
    tAltesProjekt p;
    std::string fehler;
    EXPECT_FALSE(AlteProjektdateiParsen(d.b.data(), d.b.size(), p, fehler)) << f.was;
    EXPECT_TRUE(p.Geschosse.empty()) << f.was;
  }
  // A dimensions descriptor of another kind is ignored; of its kind it must be readable.
  tAlteDatei d = gut;
  d.L(19 + 96, 0x12345), d.L(19 + 96 + 4, 1 << 30);
  tAltesProjekt p;
  std::string fehler;
  EXPECT_TRUE(AlteProjektdateiParsen(d.b.data(), d.b.size(), p, fehler)) << fehler;
  d.L(19 + 96, 0x70000);
  EXPECT_FALSE(AlteProjektdateiParsen(d.b.data(), d.b.size(), p, fehler));
}

TEST(AltesProjekt, WallCountsThatOverrunTheStoreyAreRefused) {
  // The storey's own sum is corrected, so only the count check can refuse it.
  tAlteDatei d = Datei();
  int32_t tabelle, gpos, glaenge;
  std::memcpy(&tabelle, d.b.data() + 19 + 52, 4);
  std::memcpy(&gpos, d.b.data() + tabelle + 8, 4);
  std::memcpy(&glaenge, d.b.data() + tabelle + 12, 4);
  for (int32_t anzahl : {5, 1 << 20, -1}) {
    tAlteDatei k = d;
    k.L(static_cast<size_t>(gpos) + 12, anzahl);
    k.L(static_cast<size_t>(tabelle) + 16, ByteSumme(k.b.data() + gpos, glaenge));
    tAltesProjekt p;
    std::string fehler;
    EXPECT_FALSE(AlteProjektdateiParsen(k.b.data(), k.b.size(), p, fehler)) << anzahl;
  }
}

TEST(AltesProjekt, TruncatedAndFlippedFilesNeverCrash) {
  const tAlteDatei gut = Datei({{true, 1}});
  for (size_t n = 0; n < gut.b.size(); n += 7) {
    tAltesProjekt p;
    std::string fehler;
    AlteProjektdateiParsen(gut.b.data(), n, p, fehler);
  }
  for (size_t i = 0; i < gut.b.size(); i += 3) {
    std::vector<uint8_t> b = gut.b;
    b[i] ^= 0xA5;
    tAltesProjekt p;
    std::string fehler;
    if (AlteProjektdateiParsen(b.data(), b.size(), p, fehler)) {
      for (const tAltesGeschoss& g : p.Geschosse) EXPECT_LE(g.Waende.size(), b.size() / kAlteWandKopf);
    }
  }
}

TEST(AltesProjekt, FourWallsOpenAsFourWallsAndOneRoom) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  MauerlisteAlsGeschossinhaltAnmelden();
  char ordner[MAX_PATH];
  GetTempPathA(MAX_PATH, ordner);
  const std::string pfad = std::string(ordner) + "AltesHaus.kvp";
  const tAlteDatei d = Datei();
  HANDLE f = CreateFileA(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD geschrieben = 0;
  WriteFile(f, d.b.data(), static_cast<DWORD>(d.b.size()), &geschrieben, nullptr);
  CloseHandle(f);
  AltesProjektLeserAnmelden();
  ASSERT_TRUE(ProjektdateiOeffnen(pfad.c_str()));
  tovpGebaeude* g = GebaeudeNr(0);
  ASSERT_NE(g, nullptr);
  auto* liste = dynamic_cast<tkvMauerliste*>(static_cast<tkvEinGeschoss*>(g->dieGeschosse.At(0))->dieMauerliste);
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Count, 4);
  EXPECT_EQ(liste->AnzahlRaeume(), 1);
  // A damaged older file leaves an empty project.
  tAlteDatei kaputt = d;
  kaputt.L(15, 200);
  f = CreateFileA(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  WriteFile(f, kaputt.b.data(), static_cast<DWORD>(kaputt.b.size()), &geschrieben, nullptr);
  CloseHandle(f);
  EXPECT_FALSE(ProjektdateiOeffnen(pfad.c_str()));
  ASSERT_NE(AktuellesProjekt(), nullptr);
  liste = dynamic_cast<tkvMauerliste*>(static_cast<tkvEinGeschoss*>(GebaeudeNr(0)->dieGeschosse.At(0))->dieMauerliste);
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Count, 0);
  AltesProjektLeserSetzen(nullptr);
  ProjektSchliessenOhneFrage();
  DeleteFileA(pfad.c_str());
}

}  // namespace
