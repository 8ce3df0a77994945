// The settings store: number formats, lists, texts, sections and the room-type file.
#include <gtest/gtest.h>

#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "Texturnamen.h"
#include "Tuerenerweiterer.h"
#include "BPObjekt.h"

#include <cstdio>
#include <cstring>
#include <string>

// This test program serves as a door extension library: it exports the entry the program looks up.
extern "C" __declspec(dllexport) int32_t RegisterDoors(tTuerRegistrierung* satz) {
  void* manager = nullptr;
  int32_t rahmen = 0;
  if (!satz || satz->DoorIDFromFilename(nullptr, "a.tur") != -1) return 0;
  return satz->RegisterDir("kennung", satz->Ordner, nullptr, satz->Einstellung, 7, 0, &manager, &rahmen) &&
         manager != nullptr && rahmen == 3;
}

namespace {

struct SettingsFixture : ::testing::Test {
  std::string file;
  void SetUp() override {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    file = std::string(dir) + "ovfw_settings_test.ini";
    DeleteFileA(file.c_str());
    EinstellungsdateiSetzen(file.c_str());
    RaumtypDateiSetzen((file + ".raum").c_str());
    INIAbschnittTextSetzen("Test");
  }
  void TearDown() override {
    DeleteFileA(file.c_str());
    DeleteFileA((file + ".raum").c_str());
    EinstellungsdateiSetzen(nullptr);
    RaumtypDateiSetzen(nullptr);
  }
  std::string Raw(const char* key, const char* section = "Test") {
    char buf[4096];
    GetPrivateProfileStringA(section, key, "<missing>", buf, sizeof buf, file.c_str());
    return buf;
  }
  void Put(const char* key, const char* value) { WritePrivateProfileStringA("Test", key, value, file.c_str()); }
};

TEST_F(SettingsFixture, ScalarsRoundTripInTheirTextForms) {
  INISingleSchreibenPerName("a", 1.5f);
  EXPECT_EQ(Raw("a"), "1.50000");
  INISingleSchreibenPerName("b", 100.0f);
  EXPECT_EQ(Raw("b"), "100.00000");
  INISingleSchreibenPerName("c", -0.25f);
  EXPECT_EQ(Raw("c"), "-0.25000");
  EXPECT_FLOAT_EQ(INISingleLesenPerName("a", 0), 1.5f);
  EXPECT_FLOAT_EQ(INISingleLesenPerName("c", 0), -0.25f);
  INILongSchreibenPerName("n", -42);
  EXPECT_EQ(Raw("n"), "-42");
  EXPECT_EQ(INILongLesenPerName("n", 0), -42);
  INIBoolSchreibenPerName("f", true);
  EXPECT_EQ(Raw("f"), "1");
  EXPECT_TRUE(INIBoolLesenPerName("f", false));
}

TEST_F(SettingsFixture, ValuesThatAreNotNumbersGiveTheDefault) {
  struct Case { const char* stored; int32_t asInt; float asFloat; };
  const Case cases[] = {
      {"1,5", 7, 7.f},     // a decimal comma is not a number
      {"abc", 7, 7.f},
      {"", 7, 7.f},
      {"12  ", 12, 12.f},  // trailing blanks are cut
      {"  12", 12, 12.f},  // leading blanks are allowed
      {"1e2", 7, 100.f},   // exponent form only for reals
      {"0x10", 7, 7.f},
      {"99999999999", 7, 99999999999.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Put("v", c.stored);
    EXPECT_EQ(INILongLesenPerName("v", 7), c.asInt);
    EXPECT_FLOAT_EQ(INISingleLesenPerName("v", 7.f), c.asFloat);
  }
  EXPECT_EQ(INILongLesenPerName("missing", 5), 5);
}

TEST_F(SettingsFixture, BoundedReadAndWord) {
  INIAbschnittTextSetzen("Test");
  Put("X", "15");
  EXPECT_EQ(INILongLesenBegrenzt(24603, 3, 0, 10), 10);
  Put("X", "abc");
  EXPECT_EQ(INILongLesenBegrenzt(24603, 30, 0, 10), 10);
  EXPECT_EQ(INILongLesenBegrenzt(24603, 3, 5, 1), 5);  // minimum wins
  Put("X", "65537");
  EXPECT_EQ(INIWordLesen(24603, 0), 1);
}

TEST_F(SettingsFixture, IntegerListsAlignAndReadBack) {
  int32_t v[3] = {3, 12, -4};
  INILongFeldSchreiben(24603, v, 2);
  // Wine's profile writer drops the blanks before the first entry; the later ones keep theirs.
  char text[256] = {};
  FILE* f = fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  fread(text, 1, sizeof text - 1, f);
  fclose(f);
  EXPECT_NE(std::string(text).find("3,     12,     -4"), std::string::npos) << text;
  int32_t r[3] = {0, 0, 0};
  INILongFeldLesen(24603, r, 2);
  EXPECT_EQ(r[0], 3);
  EXPECT_EQ(r[1], 12);
  EXPECT_EQ(r[2], -4);
}

TEST_F(SettingsFixture, ListsKeepEntriesTheTextDoesNotGive) {
  struct Case { const char* text; float expected[4]; };
  const Case cases[] = {
      {"1,,3", {1, 9, 3, 9}},
      {"5", {5, 9, 9, 9}},
      {"x,2", {9, 2, 9, 9}},
      {"1,2,3,4,5,6", {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Put("L", c.text);
    float f[4] = {9, 9, 9, 9};
    INISingleFeldLesenPerName("L", f, 3);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(f[i], c.expected[i]) << i;
  }
  float none[2] = {4, 4};
  INISingleFeldLesenPerName("gibtsnicht", none, 1);
  EXPECT_FLOAT_EQ(none[0], 4);
}

TEST_F(SettingsFixture, FlagListsAndGuids) {
  bool f[3] = {true, false, true};
  INIBoolFeldSchreiben(24603, f, 2);
  EXPECT_EQ(Raw("X"), "1,0,1");
  Put("X", " 0,x,1");
  bool r[3] = {true, true, false};
  INIBoolFeldLesen(24603, r, 2);
  EXPECT_FALSE(r[0]);
  EXPECT_TRUE(r[1]);
  EXPECT_TRUE(r[2]);

  GUID g = {0x90000001u, 0xFFFF, 2, {0, 1, 2, 3, 4, 5, 6, 255}};
  INIGUIDSchreiben(24603, g);
  EXPECT_EQ(Raw("X").substr(0, 20), "-1879048191,  65535,");
  GUID back{};
  INIGUIDLesen(24603, GUID{}, back);
  EXPECT_EQ(memcmp(&back, &g, sizeof g), 0);
}

TEST_F(SettingsFixture, TextsEmptyValuesAndLongEntries) {
  Put("leer", "");
  EXPECT_EQ(INIStringLesenPerName("leer", "vorgabe"), nullptr);
  char* d = INIStringLesenPerName("fehlt", "vorgabe");
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d, "vorgabe");
  delete[] d;

  // A long entry is read whole, not cut.
  std::string longText(30000, 'a');
  longText += "Ende";
  INIStringSchreibenPerName("lang", longText.c_str());
  char* all = INIStringLesenPerName("lang", nullptr);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(std::string(all), longText);
  delete[] all;

  // A caller's buffer cuts it, and the cut is logged.
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  char buf[10];
  EXPECT_EQ(INIStringInPufferLesenPerName("lang", buf, sizeof buf, nullptr), buf);
  EXPECT_STREQ(buf, "aaaaaaaa");
  ASSERT_FALSE(protokoll.Zeilen().empty());
  EXPECT_NE(protokoll.Zeilen().back().find("lang"), std::string::npos);
}

TEST_F(SettingsFixture, KeyEnumerationAndSectionDelete) {
  INIAbschnittTextSetzen("Liste");
  EXPECT_FALSE(INIAbschnittVorhanden());
  INILongSchreibenPerName("eins", 1);
  INILongSchreibenPerName("zwei", 2);
  EXPECT_TRUE(INIAbschnittVorhanden());
  char* keys = INISchluesselListe();
  ASSERT_NE(keys, nullptr);
  EXPECT_STREQ(keys, "eins");
  EXPECT_STREQ(keys + 5, "zwei");
  EXPECT_EQ(keys[10], 0);
  GlobalFree(keys);
  EXPECT_TRUE(INIStringSchreibenPerName(nullptr, nullptr));
  EXPECT_FALSE(INIAbschnittVorhanden());
  EXPECT_EQ(Raw("eins", "Liste"), "<missing>");
}

TEST_F(SettingsFixture, SectionsByIdAndSuffix) {
  EXPECT_TRUE(INIAbschnittIDVorhanden(24602) == false);
  EXPECT_STREQ(INIAbschnitt(), "Projektfenster");
  INIAbschnittMitZusatzSetzen(24602, " 2");
  EXPECT_STREQ(INIAbschnitt(), "Projektfenster 2");
  INILongSchreiben(24604, 5);  // key "Höhe" from the string table, in the ANSI code page
  EXPECT_EQ(INILongLesen(24604, 0), 5);
}

TEST_F(SettingsFixture, ASectionSwitchGivesBackTheSectionBeforeOrNone) {
  {
    tINIAbschnittWechsel tools("Tools");
    EXPECT_STREQ(INIAbschnitt(), "Tools");
    INILongSchreibenPerName("Wert", 3);
    {
      tINIAbschnittWechsel vr("Virtual Reality");
      EXPECT_STREQ(INIAbschnitt(), "Virtual Reality");
    }
    EXPECT_STREQ(INIAbschnitt(), "Tools");
  }
  EXPECT_STREQ(INIAbschnitt(), "Test");
  EXPECT_EQ(Raw("Wert", "Tools"), "3");
  INIAbschnittTextSetzen(nullptr);
  { tINIAbschnittWechsel tools("Tools"); }
  EXPECT_EQ(INIAbschnitt(), nullptr);
}

TEST_F(SettingsFixture, SingleReadOrCreate) {
  EXPECT_FLOAT_EQ(INISingleLesenOderAnlegen(24603, 2.5f), 2.5f);
  EXPECT_EQ(Raw("X"), "2.50000");
  Put("X", "abc");
  EXPECT_FLOAT_EQ(INISingleLesenOderAnlegen(24603, 1.f), 1.f);
  EXPECT_EQ(Raw("X"), "abc");
}

TEST_F(SettingsFixture, LineStyleReadsUpToFiveEntries) {
  Put("X", "3,0.5,x,0.25");
  Linienstil s;
  s.Farbe[1] = 7;
  INILinienstilLesen(24603, s);
  EXPECT_EQ(s.Stil, 3);
  EXPECT_FLOAT_EQ(s.Breite, 0.5f);
  EXPECT_FLOAT_EQ(s.Farbe[0], 0.f);
  EXPECT_FLOAT_EQ(s.Farbe[1], 0.25f);
}

TEST_F(SettingsFixture, RoomTypeFile) {
  const float c[3] = {0.5f, 0.25f, 1.f};
  RaumtypINIV3Schreiben("Bad", "Farbe", c);
  float r[3] = {0, 0, 0};
  const float def[3] = {9, 9, 9};
  RaumtypINIV3Lesen("Bad", "Farbe", def, r);
  EXPECT_FLOAT_EQ(r[1], 0.25f);
  EXPECT_TRUE(RaumtypINIEintragVorhanden("Bad", "Farbe"));
  EXPECT_FALSE(RaumtypINIEintragVorhanden("Bad", "Textur"));
  char buf[16] = "bleibt";
  RaumtypINIStringInPufferLesen("Bad", "Textur", buf, true, 15);
  EXPECT_STREQ(buf, "bleibt");
  RaumtypINIStringInPufferLesen("Bad", "Textur", buf, false, 15);
  EXPECT_STREQ(buf, "");
  RaumtypINIBoolSchreiben("Bad", "an", true);
  EXPECT_TRUE(RaumtypINIBoolLesen("Bad", "an", false));
}

TEST_F(SettingsFixture, ComponentTypeRoundTripsWithPositionKeys) {
  Bauteiltyp t;
  t.Linie1 = {2, 0.5f, {1, 0, 0}};
  t.Wert1 = 7;
  t.Wert2 = -3;
  t.Linie2 = {4, 1.5f, {0, 0, 1}};
  t.Wert4 = 9;
  t.Texturiert = true;
  t.Farbe[1] = 0.25f;
  t.xRaport = 2;
  t.Drehung = 45;
  t.Textur = StdTexturindexAusName("Holz\\Eiche.jpg");
  t.dv = 0.125f;
  SchichtSetzen(1, t.Facette, 0.02f);
  BauteiltypSchreiben("Mauerwerk", t, 12);
  EXPECT_EQ(Raw("Mauerwerk"),
            "2,0.50000,1.00000,0.00000,0.00000,7,-3,4,1.50000,0.00000,0.00000,1.00000,0,9");
  EXPECT_EQ(Raw("texturiert12"), "1");
  EXPECT_EQ(Raw("Name12"), "Holz\\Eiche.jpg");
  EXPECT_NE(Raw("Facettenlänge12"), "<missing>");

  Bauteiltyp r;
  BauteiltypLesen("Mauerwerk", r, 12);
  EXPECT_EQ(r.Linie1.Stil, 2);
  EXPECT_FLOAT_EQ(r.Linie1.Farbe[0], 1.f);
  EXPECT_EQ(r.Wert2, -3);
  EXPECT_EQ(r.Linie2.Stil, 4);
  EXPECT_FLOAT_EQ(r.Linie2.Farbe[2], 1.f);
  EXPECT_EQ(r.Wert4, 9);
  EXPECT_TRUE(r.Texturiert);
  EXPECT_FLOAT_EQ(r.Farbe[1], 0.25f);
  EXPECT_FLOAT_EQ(r.Drehung, 45.f);
  EXPECT_EQ(r.Textur, t.Textur);
  EXPECT_FLOAT_EQ(r.dv, 0.125f);
  EXPECT_EQ(r.Facette.Art, 1);
  EXPECT_FLOAT_EQ(r.Facette.Dicke, 0.02f);
}

TEST_F(SettingsFixture, ComponentTypeMainLineForms) {
  // The older line of 7 entries goes on with the surface keys; a line cut elsewhere stops.
  struct Case { const char* line; int32_t stil2; bool keysRead; int32_t wert2; };
  const Case cases[] = {
      {"1,0.5,0,0,0,3,4", -1, true, 4},
      {"1,0.5,0,0,0,3", -1, false, -1},
      {"1,0.5,0,0,0,3,4,6,0.5", 6, false, 4},
  };
  for (const Case& c : cases) {
    Put("Alt", c.line);
    Put("Name0", "");
    Put("xRaport0", "3.5");
    Bauteiltyp t;
    t.Linie2.Stil = -1;
    t.Wert2 = -1;
    t.Textur = 300;
    BauteiltypLesen("Alt", t, 0);
    EXPECT_EQ(t.Linie1.Stil, 1) << c.line;
    EXPECT_EQ(t.Linie2.Stil, c.stil2) << c.line;
    EXPECT_EQ(t.Wert2, c.wert2) << c.line;
    EXPECT_FLOAT_EQ(t.xRaport, c.keysRead ? 3.5f : 0.f) << c.line;
    EXPECT_EQ(t.Textur, c.keysRead ? 1 : 300) << c.line;  // an empty name is no texture
  }
  Bauteiltyp fehlt;
  fehlt.Wert1 = 5;
  BauteiltypLesen("Fehlt", fehlt, 0);
  EXPECT_EQ(fehlt.Wert1, 5);
}

struct tRegistriert {
  int Aufrufe = 0;
  std::string Wurzel, Tip;
  int32_t Sortierklasse = 0;
};
int32_t OrdnerNehmen(void* daten, tTuerenErweiterer*, const void*, const char* wurzel, HBITMAP, const char* tip,
                     int32_t sortierklasse, FARPROC, void** manager, int32_t* rahmenzahl) {
  auto* r = static_cast<tRegistriert*>(daten);
  ++r->Aufrufe;
  r->Wurzel = wurzel ? wurzel : "";
  r->Tip = tip ? tip : "";
  r->Sortierklasse = sortierklasse;
  *manager = r;  // the folder's catalogue in the real manager
  *rahmenzahl = 3;
  return 1;
}

TEST_F(SettingsFixture, DoorExtensionsFromFolderAndSettings) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  std::string ordner = std::string(dir) + "ov_tueren";
  CreateDirectoryA(ordner.c_str(), nullptr);
  TCollection* liste = reinterpret_cast<TCollection*>(1);
  EXPECT_FALSE(TuerenErweitererSammeln(ordner.c_str(), liste));
  EXPECT_EQ(liste, nullptr);

  // A file that is no library and a key naming a missing one are skipped; the key naming this
  // program gives one extender with its value.
  std::string falsch = ordner + "\\kaputt.dll";
  FILE* f = fopen(falsch.c_str(), "wb");
  fputs("keine Bibliothek", f);
  fclose(f);
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  WritePrivateProfileStringA("Türenerweiterung", exe, "Wert", file.c_str());
  WritePrivateProfileStringA("Türenerweiterung", "Z:\\fehlt\\tuer.dll", "x", file.c_str());
  ASSERT_TRUE(TuerenErweitererSammeln(ordner.c_str(), liste));
  ASSERT_EQ(liste->Count, 1);
  EXPECT_STREQ(INIAbschnitt(), "Türenerweiterung");
  auto* e = static_cast<tTuerenErweitererDLL*>(liste->At(0));
  EXPECT_STREQ(e->Einstellung(), "Wert");
  EXPECT_STREQ(e->Ordner(), ordner.c_str());
  EXPECT_EQ(e->OpenDoorDlg(), nullptr);

  tRegistriert r;
  EXPECT_TRUE(e->Connect(&OrdnerNehmen, &r));
  EXPECT_EQ(r.Aufrufe, 1);
  EXPECT_EQ(r.Tip, "Wert");
  EXPECT_EQ(r.Sortierklasse, 7);
  void* m = nullptr;
  int32_t n = 0;
  EXPECT_EQ(tTuerenErweitererDLL::RegisterDir(nullptr, "x", nullptr, "t", 0, 0, &m, &n), 0);  // none running
  EXPECT_EQ(r.Aufrufe, 1);
  delete liste;
  DeleteFileA(falsch.c_str());
  RemoveDirectoryA(ordner.c_str());
}

TEST_F(SettingsFixture, TerrainRecordKeepsItsByteLayout) {
  tTerrainDaten d;
  d.Facettenlaenge = 2.5f;
  d.Hoehe = -1.0f;
  d.Matrix[8] = 3.0f;
  d.Material[0] = 0xAB;
  d.Material[63] = 0xCD;
  d.Oberflaeche.Gueltig = 1;
  d.Oberflaeche.Farbe[2] = 0.5f;
  d.Oberflaeche.OrgMasseVerwenden = 1;
  d.Oberflaeche.Textur = 0x01020304;
  d.Oberflaeche.dv = 0.25f;
  d.Lichtkarte = tSchicht{0, 0.2f};
  uint8_t b[kTerrainDatenGroesse];
  TerrainDatenSchreiben(d, b);
  const uint8_t facette[4] = {0x00, 0x00, 0x20, 0x40};  // 2.5f
  EXPECT_EQ(std::memcmp(b, facette, 4), 0);
  EXPECT_EQ(b[44], 0xAB);
  EXPECT_EQ(b[107], 0xCD);
  EXPECT_EQ(b[108], 1);
  EXPECT_EQ(b[142], 1);
  const uint8_t textur[4] = {0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(std::memcmp(b + 143, textur, 4), 0);
  EXPECT_EQ(b[155], 0);

  tTerrainDaten zurueck;
  ASSERT_TRUE(TerrainDatenLesen(b, sizeof b, zurueck));
  uint8_t b2[kTerrainDatenGroesse];
  TerrainDatenSchreiben(zurueck, b2);
  EXPECT_EQ(std::memcmp(b, b2, sizeof b), 0);
  EXPECT_FLOAT_EQ(zurueck.Lichtkarte.Dicke, 0.2f);

  tTerrainDaten unveraendert;
  unveraendert.Hoehe = 7.0f;
  EXPECT_FALSE(TerrainDatenLesen(b, sizeof b - 1, unveraendert));
  EXPECT_FALSE(TerrainDatenLesen(nullptr, sizeof b, unveraendert));
  EXPECT_FLOAT_EQ(unveraendert.Hoehe, 7.0f);
}

TEST_F(SettingsFixture, TerrainDefaultsPerKindFromTheirSections) {
  GelaendeStandardDatenLesen();  // no file: the built-in values
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[0].Facettenlaenge, 10.0f);
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[1].Facettenlaenge, 3.0f);
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[2].Facettenlaenge, 3.0f);
  EXPECT_EQ(GelaendeStandardDaten[2].Lichtkarte.Art, 1);
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[2].Lichtkarte.Dicke, 0.015f);

  WritePrivateProfileStringA("Gel\xE4nde", "Facettenl\xE4nge", "500.00000", file.c_str());
  WritePrivateProfileStringA("Grundst\xFC" "ck", "Facettenl\xE4nge", "0.01000", file.c_str());
  WritePrivateProfileStringA("Grundst\xFC" "ck", "H\xF6he", "1.50000", file.c_str());
  WritePrivateProfileStringA("Gel\xE4nde" "bereich", "facettieren", "0", file.c_str());
  WritePrivateProfileStringA("Gel\xE4nde" "bereich", "xRaport", "2.00000", file.c_str());
  GelaendeStandardDatenLesen();
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[0].Facettenlaenge, 100.0f);  // clamped
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[1].Facettenlaenge, 0.1f);
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[1].Hoehe, 1.5f);
  EXPECT_EQ(GelaendeStandardDaten[2].Lichtkarte.Art, 0);
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[2].Oberflaeche.xRaport, 2.0f);

  // Written back and read again they stay.
  GelaendeStandardDaten[2].Hoehe = -0.75f;
  GelaendeStandardDaten[2].Lichtkarte.Art = 1;
  GelaendeStandardDatenSchreiben(2);
  GelaendeStandardDatenLesen();
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[2].Hoehe, -0.75f);
  EXPECT_EQ(GelaendeStandardDaten[2].Lichtkarte.Art, 1);
  EXPECT_FLOAT_EQ(GelaendeStandardDaten[2].Oberflaeche.xRaport, 2.0f);
  GelaendeStandardDatenInitialisieren();
}

TEST_F(SettingsFixture, AreaDataTakeTheLightMapOfTheKindsDefault) {
  GelaendeStandardDatenInitialisieren();
  GelaendeStandardDaten[1].Lichtkarte = tSchicht{0, 0.3f};
  tTerrainDaten quelle;
  quelle.Facettenlaenge = 4.0f;
  quelle.Hoehe = 2.0f;
  quelle.Material[10] = 9;
  quelle.Oberflaeche.Textur = 42;
  quelle.Lichtkarte = tSchicht{1, 0.1f};
  tTerrainDaten ziel;
  ASSERT_TRUE(GelaendeBereichsdatenUebernehmen(1, quelle, ziel));
  EXPECT_FLOAT_EQ(ziel.Facettenlaenge, 4.0f);
  EXPECT_FLOAT_EQ(ziel.Hoehe, 2.0f);
  EXPECT_EQ(ziel.Material[10], 9);
  EXPECT_EQ(ziel.Oberflaeche.Textur, 42);
  EXPECT_EQ(ziel.Lichtkarte.Art, 0);
  EXPECT_FLOAT_EQ(ziel.Lichtkarte.Dicke, 0.3f);

  tTerrainDaten fremd;
  fremd.Hoehe = 5.0f;
  EXPECT_FALSE(GelaendeBereichsdatenUebernehmen(3, quelle, fremd));
  EXPECT_FALSE(GelaendeBereichsdatenUebernehmen(-1, quelle, fremd));
  EXPECT_FLOAT_EQ(fremd.Hoehe, 5.0f);
  GelaendeStandardDatenInitialisieren();
}

}  // namespace
