// Windows helpers: packed points, dates, the nested hourglass, menus, fills and resources.
#include <gtest/gtest.h>

#include "Windowshilfen.h"

#include <string>
#include <vector>

namespace {

TEST(Windowshilfen, PackedPointsKeepTheirSign) {
  int32_t packed = PointNachSmallPoint(POINT{-1, 2});
  POINT back = SmallPointNachPoint(packed);
  EXPECT_EQ(back.x, -1);
  EXPECT_EQ(back.y, 2);
  int32_t a, b;
  RectNachSmallRect(RECT{-5, 6, 70, -80}, a, b);
  RECT r = SmallRectNachRect(a, b);
  EXPECT_EQ(r.left, -5);
  EXPECT_EQ(r.bottom, -80);
}

TEST(Windowshilfen, DatesRollOverAndRoundTrip) {
  SYSTEMTIME st{};
  st.wYear = 2024;
  st.wMonth = 1;
  st.wDay = 32;
  st.wHour = 6;
  SYSTEMTIME out;
  DatumZeitNachSystemTime(out, SystemTimeNachDatumZeit(st));
  EXPECT_EQ(out.wMonth, 2);
  EXPECT_EQ(out.wDay, 1);
  EXPECT_EQ(out.wHour, 6);
  EXPECT_EQ(out.wDayOfWeek, 4);  // 1 Feb 2024 was a Thursday
  EXPECT_TRUE(SystemTimeNormieren(st));
  EXPECT_EQ(st.wMonth, 2);
  EXPECT_FALSE(SystemTimeNormieren(st));
  EXPECT_DOUBLE_EQ(ZeitspanneInTagen(12, 0, 0, 0), 0.5);
}

TEST(Windowshilfen, NestedHourglass) {
  SanduhrZuruecksetzen();
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(arrow);
  Sanduhr(true);
  Sanduhr(true);
  Sanduhr(false);
  EXPECT_EQ(SanduhrTiefe(), 1);
  EXPECT_EQ(SetzeCursor(arrow), LoadCursorA(nullptr, IDC_WAIT));  // the hourglass stays
  EXPECT_EQ(Sanduhr(false), arrow);
  EXPECT_EQ(SanduhrTiefe(), 0);
  Sanduhr(false);
  EXPECT_EQ(SanduhrTiefe(), 0);
  SanduhrSperre(true);
  Sanduhr(true);
  EXPECT_EQ(SanduhrTiefe(), 0);
  SanduhrSperre(false);
}

TEST(Windowshilfen, MenusAndReleases) {
  HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, 10, "a");
  AppendMenuA(m, MF_STRING, 20, "b");
  EXPECT_EQ(MenuePositionZuID(m, 20), 1);
  EXPECT_EQ(MenuePositionZuID(m, 30), -1);
  EXPECT_EQ(MenuePositionZuID(nullptr, 10), -1);
  EXPECT_FALSE(MenuepunktHaken(m, 10, true));
  EXPECT_TRUE(MenuepunktHaken(m, 10, false));
  MenueFreigeben(m);
  EXPECT_EQ(m, nullptr);
  HGDIOBJ none = nullptr;
  EXPECT_TRUE(GDIObjektFreigeben(none));
}

TEST(Windowshilfen, FillRecordRoundTripAndFrames) {
  for (int32_t typ : {0, 1, 3, 6, 7}) {
    tFuellung2D f;
    const float c[3] = {1.f, 0.5f, 0.f};
    FuellungInEigenschaften2D(f, c, typ);
    EXPECT_EQ(f.Hintergrund, 0xFFFFFF);
    float back[3];
    int32_t t = -1;
    FuellungAusEigenschaften2D(f, back, t);
    EXPECT_EQ(t, typ);
    EXPECT_FLOAT_EQ(back[0], 1.f);
  }
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateCompatibleBitmap(dc, 10, 10);
  SelectObject(dc, bm);
  RECT all{0, 0, 10, 10};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_TRUE(RahmenFuellen(dc, all, all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));  // inner equal to outer: nothing
  RECT inner{2, 2, 8, 8};
  RahmenFuellen(dc, all, inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 255, 255));
  DeleteDC(dc);
  DeleteObject(bm);
  EXPECT_EQ(AufgehellteFarbe(RGB(0, 0, 0)), static_cast<COLORREF>(0xC0C0C0));
  EXPECT_EQ(AbgedunkelteFarbe(RGB(30, 60, 90)), RGB(20, 40, 60));
}

std::vector<std::string> g_reports;

TEST(Windowshilfen, MissingResourcesAreReportedAndNilAnswered) {
  tRessourcenMelder old = RessourcenMelderSetzen([](const char* t) { g_reports.push_back(t); });
  EXPECT_EQ(LadeBitmap(4711), nullptr);
  EXPECT_EQ(LadeMenue(4711), nullptr);
  EXPECT_EQ(LadeCursor(4711), nullptr);
  ASSERT_EQ(g_reports.size(), 3u);
  EXPECT_EQ(g_reports[0], "Konnte Bitmap 1267(4711) nicht laden!");
  EXPECT_NE(LadeBitmap(501), nullptr);
  RessourcenMelderSetzen(old);
  // The assistants' library is there exactly when its file lies beside the program.
  char programm[MAX_PATH];
  const std::string pfad(programm, GetModuleFileNameA(nullptr, programm, MAX_PATH));
  const std::string planWiz = pfad.substr(0, pfad.find_last_of("\\/") + 1) + "PlanWiz.dll";
  EXPECT_EQ(AssistentVerfuegbar(), GetFileAttributesA(planWiz.c_str()) != INVALID_FILE_ATTRIBUTES);
}

TEST(Windowshilfen, PerCharacterOutputOfOneCharacterIsOneCall) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_FALSE(ZeichenweiseAusgabeSetzen(true));
  EXPECT_TRUE(TextAusgabe(dc, 0, 0, "A", 1));
  EXPECT_TRUE(TextAusgabe(dc, 0, 0, "Abc", 3));
  EXPECT_TRUE(ZeichenweiseAusgabeSetzen(false));
  EXPECT_TRUE(DCGueltig(dc));
  DeleteDC(dc);
}

}  // namespace

namespace {

TEST(Windowshilfen, TimeSpansFontsAndSolidLists) {
  SYSTEMTIME st{};
  st.wYear = 2024;
  st.wMonth = 2;
  st.wDay = 28;
  SYSTEMTIME e;
  SystemTimePlus(st, false, e, 2);
  EXPECT_EQ(e.wMonth, 3);
  EXPECT_EQ(e.wDay, 1);  // 2024 is a leap year
  SystemTimeMinus(st, true, e, 0);
  EXPECT_EQ(e.wDay, 27);
  EXPECT_EQ(e.wHour, 23);
  char text[64];
  SYSTEMTIME bad{};
  bad.wMonth = 13;
  DatumAlsText(bad, text, sizeof text);
  EXPECT_STREQ(text, "-");

  tLogFont16 f16{};
  f16.Hoehe = -12;
  f16.Gewicht = 700;
  memset(f16.Name, 'A', 32);  // no terminator: at most 31 characters are taken
  LOGFONTA f;
  LogFont16NachLogFont(f16, f);
  EXPECT_EQ(f.lfHeight, -12);
  EXPECT_EQ(f.lfWeight, 700);
  EXPECT_EQ(strlen(f.lfFaceName), 31u);

  tSolidPunktliste* lists = nullptr;
  const int32_t counts[2] = {3, 5};
  ASSERT_TRUE(SolidPunktlistenAnlegen(2, 7, counts, lists));
  EXPECT_EQ(lists[1].Wert, 7);
  EXPECT_EQ(*lists[1].Extra, 5);
  EXPECT_EQ(GlobalSize(lists[1].Listen[0]), 60u);
  EXPECT_TRUE(SolidListenkoepfeFreigeben(2, lists));
  EXPECT_EQ(lists, nullptr);
}

}  // namespace
