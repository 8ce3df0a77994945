// Dash-style lines drawn into a DIB section.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "LineDrawerEx.h"
#include "OvAusb.h"

namespace orbidrawtest {

// A white 32-bit DIB section selected into a memory DC.
class Leinwand {
public:
    Leinwand(int w, int h) : m_w(w), m_h(h) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        m_dc = ::CreateCompatibleDC(nullptr);
        m_bmp = ::CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_alt = ::SelectObject(m_dc, m_bmp);
        for (int i = 0; i < w * h; ++i) m_bits[i] = 0x00FFFFFF;
    }
    ~Leinwand() {
        ::SelectObject(m_dc, m_alt);
        ::DeleteObject(m_bmp);
        ::DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    uint32_t Pixel(int x, int y) const {
        ::GdiFlush();
        return m_bits[y * m_w + x] & 0x00FFFFFF;
    }
    bool Dunkel(int x, int y) const { return (Pixel(x, y) & 0xFF) < 0x80; }
    // Dark runs along a row between two columns.
    int Laeufe(int y, int x0, int x1) const {
        int n = 0;
        bool vorher = false;
        for (int x = x0; x < x1; ++x) {
            const bool d = Dunkel(x, y);
            if (d && !vorher) ++n;
            vorher = d;
        }
        return n;
    }
    int DunkleInSpalte(int x) const {
        int n = 0;
        for (int y = 0; y < m_h; ++y) n += Dunkel(x, y) ? 1 : 0;
        return n;
    }

private:
    int m_w, m_h;
    HDC m_dc;
    HBITMAP m_bmp;
    HGDIOBJ m_alt;
    uint32_t* m_bits = nullptr;
};

// A 1.5 unit line at 1000 pixels per unit: 0.25-unit periods are 250 pixels long.
void Linie(Leinwand& l, int32_t stil, uint32_t farbe = 0xFF) {
    const float a[2] = {0.05f, 0.06f}, b[2] = {1.55f, 0.06f};
    ASSERT_EQ(OrbiDrawOneLine(a, b, l.Dc(), 1000, 1000, 0, 0, stil, 0.003f, farbe), 1);
}

TEST(OrbiDraw, EveryStyleDrawsAndTheDashedOnesShowTheirGaps) {
    int32_t anzahl = 0;
    ASSERT_EQ(OrbiGetDashStyleCnt(&anzahl), 1);
    ASSERT_EQ(anzahl, 41);
    for (int32_t stil = 0; stil < anzahl; ++stil) {
        Leinwand l(1700, 120);
        Linie(l, stil);
        int dunkel = 0;
        for (int x = 0; x < 1700; ++x) dunkel += l.DunkleInSpalte(x) > 0 ? 1 : 0;
        EXPECT_GT(dunkel, 50) << "style " << stil;
        if (stil == 0) {
            EXPECT_EQ(l.Laeufe(60, 60, 1540), 1);
        }
        if (stil >= 1 && stil <= 8) {
            EXPECT_GE(l.Laeufe(60, 60, 1540), 5) << "style " << stil;
        }
    }
}

TEST(OrbiDraw, DashOfStyleOneIsHalfItsPeriod) {
    Leinwand l(1700, 120);
    Linie(l, 1);
    // Period 250 pixels from x = 50: dark over [50, 175), light over [175, 300).
    EXPECT_TRUE(l.Dunkel(100, 60));
    EXPECT_FALSE(l.Dunkel(240, 60));
    EXPECT_TRUE(l.Dunkel(350, 60));
    EXPECT_FALSE(l.Dunkel(490, 60));
}

TEST(OrbiDraw, ColourAlphaInTheLowByteAndTheFactorOfTheExForm) {
    Leinwand a(1700, 120), b(1700, 120);
    Linie(a, 3, 0x000000FF);  // opaque black
    EXPECT_EQ(a.Pixel(100, 60), 0u);
    const float p0[2] = {0.05f, 0.06f}, p1[2] = {1.55f, 0.06f};
    ASSERT_EQ(OrbiDrawOneLineEx(p0, p1, b.Dc(), 1000, 1000, 0, 0, 100, 3, 0.003f, 0xFF), 1);
    for (int x = 0; x < 1700; x += 7) EXPECT_EQ(a.Pixel(x, 60), b.Pixel(x, 60)) << x;
}

TEST(OrbiDraw, SampleInARectangle) {
    Leinwand l(200, 24);
    EXPECT_EQ(OrbiDrawLineInRect(l.Dc(), 0, 0, 200, 24, -1, 0, 0xFF), 0);
    EXPECT_EQ(OrbiDrawLineInRect(l.Dc(), 0, 0, 200, 24, 1, 0, 0xFF), 1);
    int dunkel = 0;
    for (int x = 0; x < 200; ++x) dunkel += l.DunkleInSpalte(x) > 0 ? 1 : 0;
    EXPECT_GT(dunkel, 20);
    EXPECT_LT(dunkel, 200);  // a dashed sample leaves gaps
}

TEST(OrbiDraw, StylePiecesFollowTheTable) {
    ovausb::DashLineStyle s;
    s.style = 6;
    s.width = 0;
    ovausb::CLineDrawerEx::FillStyle(s);
    const auto pieces = ovausb::CLineDrawerEx::BuildPatternPieces(s, 100);
    ASSERT_EQ(pieces.size(), 3u);  // split dash and a dot
    EXPECT_NEAR(pieces[0].to, 0.315f, 1e-5);
    EXPECT_NEAR(pieces[1].from, 0.385f, 1e-5);
    EXPECT_NEAR(pieces[1].to, 0.7f, 1e-5);
    s.style = 14;
    ovausb::CLineDrawerEx::FillStyle(s);
    const auto ticks = ovausb::CLineDrawerEx::BuildPatternPieces(s, 100);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_LT(ticks[1].offFrom, 0);  // ticks on the negative side of the normal
    EXPECT_FLOAT_EQ(ticks[1].offTo, 0);
}

}  // namespace orbidrawtest
