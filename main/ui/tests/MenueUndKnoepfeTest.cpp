// What the main window builds at run time: the multi-symbol buttons of the construction bar,
// the export popups and the PDF entries.
#include <gtest/gtest.h>

#include "AnwendungSchliessen.h"
#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "Hauptfenster.h"
#include "Programmstart.h"
#include "TestEinstellungen.h"

#include <string>

namespace {

struct KnoepfeFixture : ::testing::Test {
  std::string ini = TempDatei("orvanplus_knoepfe.ini");
  tKVPApplication* app = nullptr;
  void SetUp() override {
    MeldungenUnterdruecken();
    FrischeEinstellungen(ini);
    app = new tKVPApplication();
  }
  void TearDown() override {
    AnwendungSchliessen(app);
    TreppenbilderAnbindungSetzen(nullptr);
    ExportbibliothekAnbindungSetzen(nullptr);
    EinstellungenBeenden(ini);
    MeldungenZulassen();
  }
  tKVPBasisFenster* Main() { return dynamic_cast<tKVPBasisFenster*>(app->MainWindow); }
  tRadioknopf* Werkzeug(uint16_t id) { return Main()->dieKLeiste->RadioKnopfmitID(2049, id); }
};

TEST_F(KnoepfeFixture, ButtonsWithoutTheirLibrariesAreHiddenChimneysShowTheirFourKinds) {
  ASSERT_NE(Main(), nullptr);
  for (uint16_t id : {1, 4, 5, 6, 8, 9, 20, 33, 34}) {
    ASSERT_NE(Werkzeug(id), nullptr) << id;
    EXPECT_FALSE(Werkzeug(id)->istSichtbar()) << id;
  }
  EXPECT_EQ(Main()->derTreppenknopf, Werkzeug(1));
  EXPECT_EQ(Main()->derDachKnopf, Werkzeug(9));
  tRadioknopf* kamin = Werkzeug(7);
  ASSERT_NE(kamin, nullptr);
  EXPECT_TRUE(kamin->istSichtbar());
  EXPECT_EQ(kamin->AnzahlSymbole, 4);
  EXPECT_TRUE(kamin->istMultiknopf());
  std::string text;
  ASSERT_TRUE(kamin->AlternativerText(0, text));
  EXPECT_EQ(text, "Schornstein, ein Zug");
  ASSERT_TRUE(kamin->AlternativerText(3, text));
  EXPECT_EQ(text, "Schornstein, vier Z\xFCge");
  EXPECT_TRUE(Werkzeug(2)->istSichtbar());  // walls are no multi-symbol button
}

HBITMAP g_bilder[2];
int32_t ZweiTreppen(HBITMAP* bilder, int32_t n) {
  for (int i = 0; i < 2 && i < n; ++i) bilder[i] = g_bilder[i];
  return 1;
}
int32_t KeineTreppen(HBITMAP*, int32_t) { return 0; }

TEST_F(KnoepfeFixture, StairButtonTakesTheLibraryKindsAndTheOwnOneLast) {
  HDC dc = GetDC(nullptr);
  for (HBITMAP& b : g_bilder) b = CreateCompatibleBitmap(dc, 20, 20);
  ReleaseDC(nullptr, dc);
  TreppenbilderAnbindungSetzen(&ZweiTreppen);
  Main()->MultiKnoepfeFuellen();
  EXPECT_TRUE(Werkzeug(1)->istSichtbar());
  EXPECT_EQ(Werkzeug(1)->AnzahlSymbole, 3);
  TreppenbilderAnbindungSetzen(&KeineTreppen);
  Main()->MultiKnoepfeFuellen();
  EXPECT_FALSE(Werkzeug(1)->istSichtbar());
  for (HBITMAP b : g_bilder) DeleteObject(b);
}

tExportFormatInfo g_formate[3] = {
    {"Erstes", "*.a|", "a", 0, {0, 0, 0}},
    {"Ordnerformat", "*|", "", 1, {0, 0, 0}},
    {"Drittes", "*.c|", "c", 0, {0, 0, 0}},
};
int32_t DreiFormate(int32_t* anzahl, tExportFormatInfo** formate) {
  *anzahl = 3;
  *formate = g_formate;
  return 1;
}
int32_t KeinFormat(int32_t* anzahl, tExportFormatInfo** formate) {
  *anzahl = 0;
  *formate = nullptr;
  return 0;
}

std::string TextMenueUndKnoepfe(HMENU m, UINT id) {
  char t[128] = "";
  GetMenuStringA(m, id, t, sizeof t, MF_BYCOMMAND);
  return t;
}

TEST_F(KnoepfeFixture, ExportPopupsListOwnFormatsThenTheLibrarys) {
  HMENU plan = Main()->Modusmenues[0];
  HMENU dreiD = Main()->Modusmenues[1];
  // Without library formats the items stay as they are (the program folder's library may have
  // filled them at start).
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_SUBMENU;
  ASSERT_TRUE(GetMenuItemInfoA(plan, 848, FALSE, &mi));
  const HMENU vorher = mi.hSubMenu;
  ExportbibliothekAnbindungSetzen(&KeinFormat);
  EXPECT_FALSE(ExportMenueFuellen(plan, 848, 849, false));
  ASSERT_TRUE(GetMenuItemInfoA(plan, 848, FALSE, &mi));
  EXPECT_EQ(mi.hSubMenu, vorher);

  ExportbibliothekAnbindungSetzen(&DreiFormate);
  Main()->ExportmenueAktualisieren();
  ASSERT_TRUE(GetMenuItemInfoA(plan, 848, FALSE, &mi));
  ASSERT_NE(mi.hSubMenu, nullptr);
  HMENU p = mi.hSubMenu;
  EXPECT_EQ(GetMenuItemCount(p), 13 + 2);  // the library's first format is not listed
  EXPECT_EQ(TextMenueUndKnoepfe(p, 849), "&DWG/DXF");
  EXPECT_EQ(TextMenueUndKnoepfe(p, 861), "&ausf\xFChrbare Datei");
  EXPECT_EQ(TextMenueUndKnoepfe(p, 862), "");
  EXPECT_EQ(TextMenueUndKnoepfe(p, 863), "&Ordnerformat");
  EXPECT_EQ(TextMenueUndKnoepfe(p, 864), "&Drittes");

  ASSERT_TRUE(GetMenuItemInfoA(dreiD, 848, FALSE, &mi));
  ASSERT_NE(mi.hSubMenu, nullptr);
  HMENU d = mi.hSubMenu;
  EXPECT_EQ(GetMenuItemCount(d), 3);  // exchange format, first and third library format
  EXPECT_EQ(TextMenueUndKnoepfe(d, 889), "&ZT-Austauschformat");
  EXPECT_EQ(TextMenueUndKnoepfe(d, 894), "&Erstes");
  EXPECT_EQ(TextMenueUndKnoepfe(d, 896), "&Drittes");

  // A refresh builds the popups anew.
  Main()->DDSExportAktualisieren();
  ASSERT_TRUE(GetMenuItemInfoA(plan, 848, FALSE, &mi));
  EXPECT_EQ(GetMenuItemCount(mi.hSubMenu), 15);
}

TEST_F(KnoepfeFixture, PdfEntriesGoBeforePrintAndOnlyWhereItIs) {
  EXPECT_EQ(GetMenuState(Main()->Modusmenues[0], 3132, MF_BYCOMMAND), static_cast<UINT>(-1));  // no PDF printer
  HMENU menu = CreateMenu();
  HMENU datei = CreatePopupMenu();
  AppendMenuA(datei, MF_STRING, 803, "&Speichern");
  AppendMenuA(datei, MF_STRING, 1052, "&Drucken...");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(datei), "&Datei");
  ASSERT_TRUE(BroadGunMenuEinfuegen(menu));
  ASSERT_EQ(GetMenuItemCount(datei), 5);
  EXPECT_EQ(GetMenuItemID(datei, 1), 3132u);
  EXPECT_EQ(GetMenuItemID(datei, 2), 3133u);
  EXPECT_EQ(GetMenuState(datei, 3, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuItemID(datei, 4), 1052u);
  EXPECT_EQ(TextMenueUndKnoepfe(menu, 3132), "PDF-Export...");
  EXPECT_EQ(TextMenueUndKnoepfe(menu, 3133), "PDF-Export einrichten...");
  DestroyMenu(menu);
  EXPECT_FALSE(BroadGunMenuEinfuegen(Main()->Startmenue));
}

}  // namespace
