// The wall cycle's rubber band in a shown plan: drawn twice it leaves the picture as it was, and
// none stays after the cycle ends or is aborted; a wall the model refuses says so once and
// leaves nothing behind.
#include <vector>

#include "Verschneider.h"
#include "WerkzeugTestRahmen.h"

namespace wandzyklus_test {

using werkzeugtest::WerkzeugFixture;

struct GummibandFixture : WerkzeugFixture {
  // A DIB section of the client's size, white.
  struct Bild {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP dib = nullptr;
    HGDIOBJ alt = nullptr;
    uint32_t* pixel = nullptr;
    size_t n = 0;
    explicit Bild(const RECT& r) {
      BITMAPINFO bi{};
      bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
      bi.bmiHeader.biWidth = r.right;
      bi.bmiHeader.biHeight = -r.bottom;
      bi.bmiHeader.biPlanes = 1;
      bi.bmiHeader.biBitCount = 32;
      void* bits = nullptr;
      dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
      pixel = static_cast<uint32_t*>(bits);
      alt = SelectObject(dc, dib);
      n = static_cast<size_t>(r.right) * static_cast<size_t>(r.bottom);
      std::fill(pixel, pixel + n, 0x00FFFFFFu);
    }
    ~Bild() {
      SelectObject(dc, alt);
      DeleteObject(dib);
      DeleteDC(dc);
    }
    std::vector<uint32_t> Pixel() {
      GdiFlush();
      return {pixel, pixel + n};
    }
  };
};

TEST_F(GummibandFixture, ZweimalGezeichnetUndNachEndeOderAbbruchNichtsMehr) {
  for (uint8_t art : {uint8_t{1}, uint8_t{7}, uint8_t{2}}) {
    Modus(OV_INPUTMODE_Wand, art);
    Klicken({1, 1});
    if (art == 2) {
      // The perpendicular wall needs a reference line: its rubber band is the line itself.
      EXPECT_FALSE(M()->inEinemZyklus());
      continue;
    }
    Bewegen({4, 3});
    ASSERT_TRUE(M()->inEinemZyklus());
    RECT r;
    GetClientRect(Client(), &r);
    Bild b(r);
    const std::vector<uint32_t> leer = b.Pixel();
    tkvZyklushandler* h = M()->derZyklushandler;
    const int rop = SetROP2(b.dc, R2_NOT);
    h->ZyklusAuffrischen(b.dc, r);
    EXPECT_NE(b.Pixel(), leer) << int(art);
    h->ZyklusAuffrischen(b.dc, r);
    EXPECT_EQ(b.Pixel(), leer) << int(art);
    SetROP2(b.dc, rop);
    ASSERT_EQ(GezeichneterZyklushandler(), h);
    M()->BeendeZyklus(true, false, false);
    EXPECT_EQ(GezeichneterZyklushandler(), nullptr) << int(art);
  }
  // A normal end erases it as well.
  Modus(OV_INPUTMODE_Wand, 1);
  Klicken({1, 1});
  Bewegen({1, 1});
  Klicken({1, 1});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(GezeichneterZyklushandler(), nullptr);
}

}  // namespace wandzyklus_test
