// The walls' drawing resources made at start from the settings' red, and boxes cut to the plan
// area.
#include <gtest/gtest.h>

#include "Einstellungsgruppen.h"
#include "Mauerliste.h"
#include "Planbereich.h"
#include "Selektierbares.h"
#include "Wandzeichenmittel.h"

namespace wandzeichenmittel_test {

LOGPEN Stiftdaten(HPEN h) {
    LOGPEN l{};
    EXPECT_EQ(GetObjectA(h, sizeof l, &l), static_cast<int>(sizeof l));
    return l;
}

LOGBRUSH Pinseldaten(HBRUSH h) {
    LOGBRUSH l{};
    EXPECT_EQ(GetObjectA(h, sizeof l, &l), static_cast<int>(sizeof l));
    return l;
}

TEST(Wandzeichenmittel, AusDerRotenFarbeDerEinstellungen) {
    const COLORREF vorher = Extras().RoteFarbe;
    struct {
        COLORREF rot, markierung, markierung2;
    } const faelle[] = {
        {RGB(255, 0, 0), RGB(255, 0, 0), RGB(128, 0, 0)},
        {RGB(200, 100, 51), RGB(200, 100, 51), RGB(100, 50, 25)},
    };
    for (const auto& f : faelle) {
        WandzeichenmittelFreigeben();
        Extras().RoteFarbe = f.rot;
        const tWandzeichenmittel& m = WandzeichenmittelAnlegen();
        EXPECT_EQ(m.Markierung, f.markierung);
        EXPECT_EQ(m.Markierung2, f.markierung2);
        const int breiten[4] = {0, 2, 3, 4};
        for (int i = 0; i < 4; ++i) {
            const LOGPEN l = Stiftdaten(m.MarkierStifte[i]);
            EXPECT_EQ(l.lopnWidth.x, breiten[i]);
            EXPECT_EQ(l.lopnColor, f.markierung);
        }
        EXPECT_EQ(Stiftdaten(m.MarkierStift2).lopnColor, f.markierung2);
        EXPECT_EQ(Stiftdaten(m.MassstabStifte[3][1]).lopnWidth.x, 4);
        EXPECT_EQ(Stiftdaten(m.MassstabStifte[3][1]).lopnColor, RGB(192, 192, 192));
        EXPECT_EQ(Stiftdaten(m.GruenStifte[2]).lopnColor, RGB(0, 255, 0));
        const LOGBRUSH s = Pinseldaten(m.MarkierSchraffur);
        EXPECT_EQ(s.lbStyle, static_cast<UINT>(BS_HATCHED));
        EXPECT_EQ(s.lbHatch, static_cast<ULONG_PTR>(HS_BDIAGONAL));
        EXPECT_EQ(s.lbColor, f.markierung);
        EXPECT_EQ(Pinseldaten(m.GrauPinsel).lbColor, RGB(210, 210, 210));
        EXPECT_EQ(m.Vorgabename, "<unbenannt>");
        // The elements mark the selection with the thin marking pen, transfer targets in blue.
        EXPECT_EQ(GemeinsamerMarkierungsstift(0), m.MarkierStifte[0]);
        EXPECT_EQ(GemeinsamerMarkierungsstift(1), m.BlauStifte[0]);
        EXPECT_EQ(GemeinsameMarkierungsfarbe(0), RGB(255, 0, 0));
        EXPECT_EQ(GemeinsameMarkierungsfarbe(1), RGB(0, 0, 255));
    }
    WandzeichenmittelFreigeben();
    EXPECT_EQ(GemeinsamerMarkierungsstift(0), nullptr);
    Extras().RoteFarbe = vorher;
}

TEST(Wandzeichenmittel, BoxenImPlanbereich) {
    tBereichF alt;
    HolePlanbereich(alt);
    SetzePlanbereich(0, 0, 100, 50);
    struct {
        tV3 min, max;
        bool drin;
        tV3 bmin, bmax;
    } const faelle[] = {
        {{10, 10, 3}, {-5, 60, 1}, true, {0, 0, 0}, {10, 50, 3}},   // bounds ordered and cut
        {{120, 10, 0}, {130, 20, 1}, false, {0, 0, 0}, {0, 0, 0}},  // wholly outside
        {{100, 10, 0}, {130, 20, 1}, true, {0, 0, 0}, {100, 20, 1}},  // touching: flat in 3D
    };
    for (const auto& f : faelle) {
        tV3 bmin{0, 0, 0}, bmax{0, 0, 0};
        EXPECT_EQ(MinMaxImPlanbereich3D(bmin, bmax, f.min, f.max), f.drin);
        EXPECT_FLOAT_EQ(bmin.x, f.bmin.x);
        EXPECT_FLOAT_EQ(bmin.y, f.bmin.y);
        EXPECT_FLOAT_EQ(bmax.x, f.bmax.x);
        EXPECT_FLOAT_EQ(bmax.y, f.bmax.y);
        EXPECT_FLOAT_EQ(bmax.z, f.bmax.z);
        tV2 min2{0, 0}, max2{0, 0};
        // The plan's 2D boxes drop the touching one.
        EXPECT_EQ(MinMaxImPlanbereich2D(min2, max2, {f.min.x, f.min.y}, {f.max.x, f.max.y}), f.drin && f.min.x < 100);
    }
    SetzePlanbereich(alt.x, alt.y, alt.breite, alt.hoehe);
}

}  // namespace wandzeichenmittel_test
