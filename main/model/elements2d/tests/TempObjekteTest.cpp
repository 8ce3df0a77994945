// The insertion ghost: its cached picture (size by scale, kept on moves, made anew on zoom, drawn
// straight when too large), inverted drawing that a second drawing erases, the window ghost's
// rebuilds, and the unit that binds it to a view.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <memory>
#include <vector>

#include <OvUtil.h>

#include <string>

#include "OvVisu.h"
#include "StummerBetrachter.h"
#include "TempObjekte.h"
#include "Standardtueren.h"
#include "Testkatalog.h"
#include "Weltbetrachter.h"
#include "kvroombuild.h"

namespace tempobjekte_test {

// A box a x b x c as an engine object, built as a free mesh.
kvobjtyp* Quader(float a, float b, float c) {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = 0.5f;
    m.kd = 1;
    m.texIndex = -1;
    kvroomvtxtyp p[8];
    for (int i = 0; i < 8; ++i) p[i] = {(i & 1) ? a : 0, (i & 2) ? b : 0, (i & 4) ? c : 0, 0, 0};
    const int32_t q[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    kvroommeshfacetyp f[6] = {};
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 4; ++k) f[i].p[k] = q[i][k];
        f[i].flags = 1;
    }
    kviobjtyp* raum = nullptr;
    if (!kvBeginRoom(1, 0, 1, 0, &m, nullptr)) return nullptr;
    kvAddRoomMesh(8, 6, p, f, 0);
    kvEndRoom(0, nullptr, &raum);
    kvobjtyp* obj = nullptr;
    if (raum) kvGetObjFromIObj(raum, &obj);
    return obj;
}

// A ghost showing a 2 x 1 x 1 m box, placed at the position it is given.
class tTestQuader : public tTempMobiliar {
public:
    tTestQuader() : tTempMobiliar(false) {}
    bool ObjektLaden() override {
        kvobjtyp* o = Quader(2, 1, 1);
        const kvmat44 e = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        return o && kvMakeGeneralIObj(o, 0, nullptr, 0, e, &dasObjekt) && dasObjekt;
    }
};

// A 400 x 300 32-bit picture in a memory context, filled grey.
struct tBild {
    HDC dc = CreateCompatibleDC(nullptr);
    uint32_t* pixel = nullptr;
    HBITMAP bild = nullptr;
    HGDIOBJ alt = nullptr;
    tBild() {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 400;
        bi.bmiHeader.biHeight = -300;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bild = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixel), nullptr, 0);
        alt = SelectObject(dc, bild);
        for (int i = 0; i < 400 * 300; ++i) pixel[i] = 0x808080;
    }
    ~tBild() {
        SelectObject(dc, alt);
        DeleteObject(bild);
        DeleteDC(dc);
    }
    std::vector<uint32_t> Kopie() const {
        GdiFlush();
        return {pixel, pixel + 400 * 300};
    }
    // The changed pixels and their bounds.
    int Anders(const std::vector<uint32_t>& vorher, RECT* grenzen = nullptr) const {
        GdiFlush();
        int n = 0;
        RECT g{400, 300, -1, -1};
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (pixel[y * 400 + x] != vorher[y * 400 + x]) {
                    ++n;
                    g.left = std::min<LONG>(g.left, x), g.right = std::max<LONG>(g.right, x);
                    g.top = std::min<LONG>(g.top, y), g.bottom = std::max<LONG>(g.bottom, y);
                }
        if (grenzen) *grenzen = g;
        return n;
    }
};

// 50 pixels a metre, y up, the world origin at pixel (200, 150).
tAMSZiel Ziel(float skala = 50) {
    tAMSZiel z;
    z.Abbildung = {skala, -skala, 200, 150};
    return z;
}

const kvmat44& Einheit() {
    static const kvmat44 e = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    return e;
}

// A 400 x 300 view looking straight down from 50 m over a window of 2u x 2v at distance 50.
teineGanzeWelt* Draufsicht(float u, float v) {
    kvworldtyp w{};
    w.eye = {0, 0, 50};
    w.up = {0, 1, 0};
    w.dist = 50;
    w.front = 1;
    w.back = 100;
    w.umin = -u, w.umax = u, w.vmin = -v, w.vmax = v;
    w.vpW = 400, w.vpH = 300;
    w.projFlags = 1;
    return teineGanzeWelt::Create(w);
}

TEST(TempObjekt, BildNachMassstabUndUmkehrbar) {
    tTestQuader q;
    ASSERT_TRUE(q.Erzeugen({0, 0}, false, 0, 0));
    tBild b;
    const auto vorher = b.Kopie();
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));
    ASSERT_NE(q.Bitmap(), nullptr);
    EXPECT_EQ(q.BitmapBreite(), 102) << "2 m at 50 pixels a metre, and two";
    EXPECT_EQ(q.BitmapHoehe(), 52);
    RECT g;
    EXPECT_GT(b.Anders(vorher, &g), 200);
    // The box from (0, 0) to (2, 1) lies on pixels 200 .. 300 across and 100 .. 150 down.
    EXPECT_NEAR(g.left, 200, 2);
    EXPECT_NEAR(g.right, 300, 2);
    EXPECT_NEAR(g.top, 100, 2);
    EXPECT_NEAR(g.bottom, 150, 2);
    // Drawn again, it is gone.
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_EQ(b.Anders(vorher), 0);
}

TEST(TempObjekt, BildBleibtBeimVerschiebenUndKommtNeuBeimZoom) {
    tTestQuader q;
    ASSERT_TRUE(q.Erzeugen({0, 0}, false, 0, 0));
    tBild b;
    const auto vorher = b.Kopie();
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));
    const HBITMAP erstes = q.Bitmap();

    q.Plazieren({1, -1}, false, -1, 0, 0, Einheit(), 0, 0);
    EXPECT_FALSE(q.NeuZuZeichnen());
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_EQ(q.Bitmap(), erstes) << "a move keeps the picture";
    RECT g;
    b.Anders(vorher, &g);
    EXPECT_NEAR(g.left, 250, 2);
    EXPECT_NEAR(g.top, 150, 2);
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));

    // A turn or another value makes it anew.
    q.Plazieren({1, -1}, false, -1, 0, 0, Einheit(), 0.24f, 0);
    EXPECT_TRUE(q.NeuZuZeichnen());
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_FALSE(q.NeuZuZeichnen());

    // Zoomed in: a picture twice as large.
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel(100)));
    EXPECT_EQ(q.BitmapBreite(), 202);
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, Ziel(100)));
    EXPECT_EQ(b.Anders(vorher), 0);
}

// Larger than 40000 pixels: no picture; the engine draws the wires straight through the view's
// world, inverting, so a second drawing erases them as well.
TEST(TempObjekt, GrossOhneBildUeberDieWelt) {
    std::unique_ptr<teineGanzeWelt> welt(Draufsicht(1.25f, 0.9375f));
    ASSERT_NE(welt, nullptr);
    tAMSZiel z;
    welt->WK_DK2EX(z.Abbildung);
    z.Drahtwelt = welt->WinWireHandle;
    ASSERT_NE(z.Drahtwelt, nullptr);
    EXPECT_NEAR(std::fabs(z.Abbildung.sx), 160, 1);

    tTestQuader q;
    ASSERT_TRUE(q.Erzeugen({-1, -0.5f}, false, 0, 0));
    tBild b;
    const auto vorher = b.Kopie();
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, z));
    EXPECT_EQ(q.Bitmap(), nullptr) << "322 x 162 pixels are more than 40000";
    RECT g;
    EXPECT_GT(b.Anders(vorher, &g), 200);
    EXPECT_NEAR(g.left, 40, 3);
    EXPECT_NEAR(g.right, 360, 3);
    EXPECT_NEAR(g.top, 70, 3);
    EXPECT_NEAR(g.bottom, 230, 3);
    ASSERT_TRUE(q.InvertierendDarstellen(b.dc, z));
    EXPECT_EQ(b.Anders(vorher), 0);
}

// ---- the window ghost and the unit ----------------------------------------------------------------

// The window library reports its absent dialog library once: into a log, not a box.
struct tBoxenInsProtokoll {
    tBoxenInsProtokoll() {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        OvUtil_SetWriteToLogfile(1, (std::string(temp) + "elements2d_tests_ovutil.log").c_str(), 0);
    }
    ~tBoxenInsProtokoll() { OvUtil_SetWriteToLogfile(0, nullptr, 0); }
};

#define OHNE_FENSTERBIBLIOTHEK_UEBERSPRINGEN() \
    tBoxenInsProtokoll boxen;                  \
    if (!Fenstertypen().geladen) GTEST_SKIP() << "OvAusb.dll is not beside the test program"

TEST(TempObjekt, FensterWirdNurBeiNeuenWertenNeuGebaut) {
    OHNE_FENSTERBIBLIOTHEK_UEBERSPRINGEN();
    TempObjektErzeugen(16, 0.24f);
    EXPECT_NE(dynamic_cast<tTempWandLoch*>(TempObjekt()), nullptr) << "wall holes show their own ghost";
    TempObjektErzeugen(7, 0.24f);
    EXPECT_EQ(TempObjekt(), nullptr) << "a mode without a ghost";
    TempObjektErzeugen(4, 0.24f);
    auto* f = dynamic_cast<tTempKFenster*>(TempObjekt());
    ASSERT_NE(f, nullptr);
    ASSERT_NE(TempObjekt3DObjekt(), nullptr);
    EXPECT_EQ(f->Baue(), 1);
    vct3 a{}, e{};
    ASSERT_TRUE(kvGetIObjBBox(TempObjekt3DObjekt(), &a, &e));
    // Made for a wall along y (angle 0): the window lies along y, centred on the position.
    EXPECT_NEAR(e.y - a.y, tFensterVorgabe{}.Breite, 1e-3) << "as wide as the current values";
    EXPECT_NEAR((a.y + e.y) / 2, -1000, 1e-3);
    EXPECT_NEAR((a.x + e.x) / 2, -1000, 1e-3);

    struct Fall {
        float dicke, w1, w2, w3;
        bool neu;
    };
    const bool f1 = f->Flag1(), f2 = f->Flag2();
    const Fall faelle[] = {
        {0.24f, -1, 0, 0, false},   // moved only
        {0.30f, -1, 0, 0, true},    // another wall thickness
        {0.30f, 1.2f, 1.3f, 0.8f, true},   // a fitted width
        {0.30f, 1.2f, 1.3f, 0.7f, f1},     // another sill: only when the window says so
        {0.30f, 1.2f, 1.4f, 0.7f, f2},     // another height: likewise
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.dicke * 1000 + c.w3);
        const int32_t vorher = f->Baue();
        f->Plazieren({3, 0}, false, c.w1, c.w2, c.w3, Einheit(), c.dicke, 1.5707964f);
        EXPECT_EQ(f->Baue() - vorher, c.neu ? 1 : 0);
        ASSERT_NE(TempObjekt3DObjekt(), nullptr);
    }
    bool g1 = false, g2 = false;
    TempFensterFlags(g1, g2);
    EXPECT_EQ(g1, f1);
    EXPECT_EQ(g2, f2);
    TempObjektFreigeben();
    EXPECT_EQ(TempObjekt(), nullptr);
    TempFensterFlags(g1, g2);
    EXPECT_FALSE(g1 || g2);
}

// The wall-hole ghost draws the current hole's face edges and cross on the wall, inverted: a
// second drawing leaves the picture as it was; without the cross fewer pixels change.
TEST(TempObjekt, WandlochZeigtSeinSymbolAufDerWand) {
    tWandlochDaten daten;
    daten.Breite = 2.0f;
    TempWandlochVorgabe() = [&] { return daten; };
    tTempWandLoch g;
    // The tool's angle points across a wall along x.
    g.Plazieren({1, 1}, true, -1, 0, 0, Einheit(), 0.24f, 1.5707964f);
    tV2 e[4];
    g.Ecken(e);
    const float erwartet[4][2] = {{0, 0.88f}, {2, 0.88f}, {2, 1.12f}, {0, 1.12f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(e[i].x, erwartet[i][0], 1e-5) << i;
        EXPECT_NEAR(e[i].y, erwartet[i][1], 1e-5) << i;
    }
    // The face edges alone cover the hole's extent.
    tBild b;
    const auto vorher = b.Kopie();
    daten.ohneKreuz = true;
    ASSERT_TRUE(g.InvertierendDarstellen(b.dc, Ziel()));
    RECT r{};
    const int ohneKreuz = b.Anders(vorher, &r);
    EXPECT_NEAR(r.left, 200, 1);
    EXPECT_NEAR(r.right, 300, 1);
    EXPECT_NEAR(r.top, 150 - 56, 1);
    EXPECT_NEAR(r.bottom, 150 - 44, 1);
    ASSERT_TRUE(g.InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_EQ(b.Anders(vorher), 0) << "drawn twice, erased";
    // With the cross the diagonals come along (inverted where they leave the edges).
    daten.ohneKreuz = false;
    ASSERT_TRUE(g.InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_GT(b.Anders(vorher), ohneKreuz);
    ASSERT_TRUE(g.InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_EQ(b.Anders(vorher), 0);
    TempWandlochVorgabe() = nullptr;
}

// The door ghost shows the standard door's frame and leaf centred on the tool's position across
// the wall, the leaf swung to the side the tool places it on; drawn twice it leaves no trace.
TEST(TempObjekt, TuerZeigtZargeUndBlattZurGewaehltenSeite) {
    tStandardtuerenverwalter katalog("ov_tempobjekt_tueren");
    ASSERT_TRUE(katalog.bereit);
    TempTuerVorgabe() = [] { return tTuerDaten{}; };   // opens inwards, hinged right, 60 degrees
    TempObjektErzeugen(6, 0.24f);
    ASSERT_NE(TempObjekt(), nullptr);
    struct tFall {
        bool seite;
        float blattSeite;   // where the open leaf lies across a wall along x
    };
    for (const tFall f : {tFall{true, 1}, tFall{false, -1}}) {
        SCOPED_TRACE(f.seite);
        TempObjekt()->Plazieren({1, 0}, f.seite, -1, 0, 0, Einheit(), 0.24f, 1.5707964f);
        std::vector<kviobjtyp*> teile;
        TempObjekt()->Instanzen(teile);
        ASSERT_EQ(teile.size(), 2u) << "frame and leaf";
        const tInstanzbox rahmen = InstanzboxVon(teile[0]), blatt = InstanzboxVon(teile[1]);
        ASSERT_TRUE(rahmen.gelesen && blatt.gelesen);
        EXPECT_NEAR(rahmen.Mitte().x, 1, 1e-3);
        EXPECT_NEAR(rahmen.Mitte().y, 0, 1e-3);
        EXPECT_NEAR(rahmen.max.x - rahmen.min.x, ZargeFuerNr(0)->Breite(), 1e-3) << "along the wall";
        EXPECT_GT(blatt.Mitte().y * f.blattSeite, 0.2f);
    }
    tBild b;
    const auto vorher = b.Kopie();
    ASSERT_TRUE(TempObjekt()->InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_GT(b.Anders(vorher), 0);
    ASSERT_TRUE(TempObjekt()->InvertierendDarstellen(b.dc, Ziel()));
    EXPECT_EQ(b.Anders(vorher), 0) << "drawn twice, erased";
    TempObjektFreigeben();
    // Without a frame for the door type there is no door ghost.
    TempTuerVorgabe() = [] {
        tTuerDaten d;
        d.Typ = 5;
        return d;
    };
    TempObjektErzeugen(6, 0.24f);
    EXPECT_EQ(TempObjekt(), nullptr);
    TempTuerVorgabe() = nullptr;
}

// A view as the unit sees it: registered with the views, its window and world handed out.
using tTestBetrachter = tStummerBetrachter;

TEST(TempObjekt, EinheitBindetZeichnetUndLoescht) {
    OHNE_FENSTERBIBLIOTHEK_UEBERSPRINGEN();
    std::unique_ptr<teineGanzeWelt> welt(Draufsicht(4, 3));
    ASSERT_NE(welt, nullptr);
    HWND fenster = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(fenster, nullptr);
    tTestBetrachter ansicht, fremd;
    alleWeltbetrachter().alsBetrachtermelden(&ansicht, true);
    AMSAnsichtHolen() = [&](tWeltbetrachter* m, tAMSAnsicht& a) {
        if (m != &ansicht && m != &fremd) return false;
        a.Fenster = fenster;
        a.Welt = welt.get();
        return true;
    };

    TempObjektErzeugen(4, 0.24f);
    ASSERT_NE(TempObjekt(), nullptr);
    bool gezeichnet = false, geloescht = true;
    TempObjektVerschiebenEX(&ansicht, {1, 0}, false, -1, 0, 0, Einheit(), 0.24f, 1.5707964f, &gezeichnet, &geloescht);
    EXPECT_TRUE(gezeichnet);
    EXPECT_FALSE(geloescht) << "nothing was shown before";
    EXPECT_EQ(TempObjektManager(), &ansicht);
    TempObjektVerschiebenEX(nullptr, {1.5f, 0}, false, -1, 0, 0, Einheit(), 0.24f, 1.5707964f, &gezeichnet, &geloescht);
    EXPECT_TRUE(gezeichnet && geloescht) << "erased at the old place, drawn at the new";

    // The window ghost lies centred on the position, across the wall.
    vct3 a{}, e{};
    ASSERT_TRUE(kvGetIObjBBox(TempObjekt3DObjekt(), &a, &e));
    EXPECT_NEAR((a.x + e.x) / 2, 1.5f, 1e-3);
    EXPECT_NEAR((a.y + e.y) / 2, 0.0f, 1e-3);
    EXPECT_NEAR(e.x - a.x, tFensterVorgabe{}.Breite, 1e-3) << "along the wall";

    // The repaint draws it only into the view it is shown in.
    tBild b;
    const auto vorher = b.Kopie();
    EXPECT_FALSE(AMSZeichnenFuer(&fremd, b.dc));
    EXPECT_EQ(b.Anders(vorher), 0);
    EXPECT_TRUE(AMSZeichnenFuer(&ansicht, b.dc));
    EXPECT_GT(b.Anders(vorher), 0);

    // Hidden, then a closed view: the unit draws no more into it.
    EXPECT_TRUE(SetzeAMSManager(nullptr));
    EXPECT_FALSE(SetzeAMSManager(nullptr));
    TempObjektVerschiebenEX(&ansicht, {1, 0}, false, -1, 0, 0, Einheit(), 0.24f, 1.5707964f, &gezeichnet);
    alleWeltbetrachter().alsBetrachtermelden(&ansicht, false);
    EXPECT_FALSE(AMSZeichnen(nullptr));
    EXPECT_FALSE(SetzeAMSManager(nullptr));

    TempObjektFreigeben();
    AMSAnsichtHolen() = nullptr;
    DestroyWindow(fenster);
}

}  // namespace tempobjekte_test
