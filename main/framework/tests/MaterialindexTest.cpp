// Material index names from "Material.ini", the drop-down that offers them, the defaults.
#include <gtest/gtest.h>

#include "DialogSkript.h"
#include "Einstellungen.h"
#include "Materialindex.h"
#include "Texte.h"

#include <cstdio>
#include <string>

namespace {

// The file as the installation writes it (Windows-1252).
const char kMaterialIni[] =
    "[Allgemein]\r\n"
    "3=Beton\r\n"
    "5=Holz allgemein\r\n"
    "x7=kein Index\r\n"
    "8=\r\n"
    "[W\xE4nde]\r\n"
    "5=Holzst\xE4nder\r\n"
    "12=Mauerwerk\r\n"
    "[St\xFCtzen]\r\n"
    "leer=\r\n";

struct MaterialFixture : ::testing::Test {
  std::string datei = ProgrammordnerDatei("Material.ini");
  std::string einstellungen = ProgrammordnerDatei("MaterialTest.ini");
  void SetUp() override {
    FILE* f = fopen(datei.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(kMaterialIni, 1, sizeof kMaterialIni - 1, f);
    fclose(f);
    MaterialIndexFreigeben();
    DeleteFileA(einstellungen.c_str());
    EinstellungsdateiSetzen(einstellungen.c_str());
  }
  void TearDown() override {
    MaterialIndexFreigeben();
    DeleteFileA(datei.c_str());
    DeleteFileA(einstellungen.c_str());
  }
};

TEST_F(MaterialFixture, SectionsKeepIntegerKeysWithNamesInIndexOrder) {
  // General: 0 added as "<nicht belegt>", 3 and 5; "x7" and the empty 8 are ignored.
  ASSERT_EQ(MaterialIndexAnzahl(0), 3);
  EXPECT_EQ(MaterialIndexAnPosition(0, 0), 0);
  EXPECT_EQ(MaterialIndexAnPosition(0, 2), 5);
  EXPECT_EQ(MaterialIndexAnPosition(0, 3), 0);  // no such position
  const char* name = nullptr;
  ASSERT_TRUE(MaterialIndexSuchen(0, 0, name));
  EXPECT_STREQ(name, "<nicht belegt>");
  EXPECT_FALSE(MaterialIndexSuchen(0, 8, name));
  EXPECT_EQ(name, nullptr);
  // Walls (kind 5) have their section, wall sides (kind 6) and columns (only empty keys) none.
  EXPECT_TRUE(MaterialIndexVorhanden(5));
  EXPECT_FALSE(MaterialIndexVorhanden(6));
  EXPECT_FALSE(MaterialIndexVorhanden(1));
  EXPECT_TRUE(MaterialIndexBekannt(5, 12));
  EXPECT_FALSE(MaterialIndexBekannt(5, 3));
  EXPECT_TRUE(MaterialIndexBekanntAuchAllgemein(5, 3, true));
  EXPECT_FALSE(MaterialIndexBekanntAuchAllgemein(5, 3, false));
  char abschnitt[32];
  ASSERT_TRUE(AbschnittsnameHolen(6, abschnitt, sizeof abschnitt));
  EXPECT_STREQ(abschnitt, "Wandseiten");
  EXPECT_FALSE(AbschnittsnameHolen(8, abschnitt, sizeof abschnitt));
}

TEST_F(MaterialFixture, WithoutTheFileNothingIsNamedButDefaultsWork) {
  DeleteFileA(datei.c_str());
  EXPECT_FALSE(MaterialIndexVorhanden(0));
  EXPECT_EQ(MaterialIndexListeErzeugen(nullptr, 131, 5, nullptr), nullptr);
  // The file is looked for once: created now, it is not read until the names are released.
  FILE* f = fopen(datei.c_str(), "wb");
  fwrite(kMaterialIni, 1, sizeof kMaterialIni - 1, f);
  fclose(f);
  EXPECT_FALSE(MaterialIndexVorhanden(0));

  StandardwerteSetzen(5, 12, true);
  StandardwerteSetzen(2, 4, false);
  EXPECT_EQ(StandardwerteHolen(5), 12);
  StandardwerteLaden();
  EXPECT_EQ(StandardwerteHolen(5), 12);  // written as "Wände=12" in "Materialeigenschaften"
  EXPECT_EQ(StandardwerteHolen(2), 0);   // not written
  char wert[16];
  GetPrivateProfileStringA("Materialeigenschaften", "W\xE4nde", "", wert, sizeof wert, einstellungen.c_str());
  EXPECT_STREQ(wert, "12");
}

std::vector<std::pair<std::string, int32_t>> Eintraege(tMatIDXDropDownListBox* l) {
  std::vector<std::pair<std::string, int32_t>> e;
  char text[80];
  for (int32_t i = 0; i < l->GetCount(); ++i) {
    l->GetText(i, text, sizeof text);
    e.emplace_back(text, static_cast<int32_t>(l->GetItemData(i)));
  }
  return e;
}

TEST_F(MaterialFixture, DropDownListsGeneralNamesTheKindDoesNotHaveAndAddsUnknownOnce) {
  tStilleMeldungen still;
  int32_t index = 42;
  std::vector<std::pair<std::string, int32_t>> eintraege;
  DlgTransferVariant v{};
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    auto* l = dynamic_cast<tMatIDXDropDownListBox*>(d.dieXControls->MitId(131));
    ASSERT_NE(l, nullptr);
    eintraege = Eintraege(l);
    // Shown again: the same unknown item is selected, none added.
    l->TransferPointer(&index, tfSetData);
    EXPECT_EQ(l->GetCount(), 5);
    DlgTransferVariant text{1, dtText, {}};
    text.Wert.Text = "Beton";
    l->SetVariant(0, text);
    text.Wert.Text = "beton";  // not exactly the text: ignored
    l->SetVariant(0, text);
    l->GetVariant(0, v);
    d.OkSonstAbbruch();
  });
  auto* liste = MaterialIndexListeErzeugen(d, 131, 5, &index);
  ASSERT_NE(liste, nullptr);
  d->Execute();
  TWindowsObject::Free(d);
  // The general 5 is hidden by the walls' own 5.
  EXPECT_EQ(eintraege, (std::vector<std::pair<std::string, int32_t>>{{"<nicht belegt>", 0},
                                                                       {"Beton", 3},
                                                                       {"Holzst\xE4nder", 5},
                                                                       {"Mauerwerk", 12},
                                                                       {"42 : Unbekannte Materialeigenschaft", 42}}));
  EXPECT_EQ(v.Gueltig, 1);
  EXPECT_EQ(v.Typ, dtLong);
  EXPECT_EQ(v.Wert.Long, 3);
  EXPECT_EQ(index, 3);  // written on OK
}

}  // namespace
