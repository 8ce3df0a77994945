// Placing a stair (rubber-band shapes and clicked outlines), the evaluation exchange with the
// stair dialogs, the kind names, the cached texture names and the stair standard file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "TreppenTestSupport.h"
#include "OvAusbTreppe.h"
#include "Treppe32Handle.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"

namespace treppeneingabetest {

using treppentest::Stair;

TEST(TreppenCursor, ShapesOfTheKinds) {
    struct Fall {
        int kind, kapazitaet, linie1, linie2;
    } const faelle[] = {{0, 10, 5, 5}, {3, 13, 7, 6}, {6, 14, 7, 7}, {10, 16, 9, 7},
                        {8, 25, 15, 10}, {12, 27, 13, 14}, {13, 10, 5, 3}};
    for (const Fall& f : faelle) {
        int32_t n = 0;
        ASSERT_EQ(Treppen32FuelleCursor(f.kind, &n, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(n, f.kapazitaet) << f.kind;
        std::vector<float> p(size_t(2 * n), -99.0f);
        int32_t linien = 0, groessen[3] = {-1, -1, -1};
        int32_t klein = n - 1;
        EXPECT_EQ(Treppen32FuelleCursor(f.kind, &klein, &linien, groessen, p.data()), 0);
        EXPECT_EQ(p[0], -99.0f);
        ASSERT_EQ(Treppen32FuelleCursor(f.kind, &n, &linien, groessen, p.data()), 1);
        EXPECT_EQ(linien, 2);
        EXPECT_EQ(groessen[0], f.linie1) << f.kind;
        EXPECT_EQ(groessen[1], f.linie2) << f.kind;
        EXPECT_EQ(groessen[2], 0);
    }
    int32_t n = 13, linien = 0, groessen[3];
    float p[26];
    ASSERT_EQ(Treppen32FuelleCursor(3, &n, &linien, groessen, p), 1);
    const float l[14] = {3, 0, 3, 3, 0, 3, 0, 1.5f, 1.5f, 1.5f, 1.5f, 0, 3, 0};
    for (int i = 0; i < 14; ++i) EXPECT_FLOAT_EQ(p[i], l[i]) << i;
    // The curved stair's arrow ends on the last arc point.
    int32_t b = 25;
    float bogen[50];
    ASSERT_EQ(Treppen32FuelleCursor(8, &b, &linien, groessen, bogen), 1);
    EXPECT_NEAR(bogen[2 * 15 + 2 * 6], -4.0f, 1e-5);
    EXPECT_NEAR(bogen[2 * 15 + 2 * 6 + 1], 3.4f, 1e-5);
    EXPECT_FLOAT_EQ(bogen[2 * 24], bogen[2 * 21]);
    EXPECT_EQ(Treppen32FuelleCursor(15, &b, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Treppen32FuelleCursor(18, &b, nullptr, nullptr, nullptr), 0);

    int32_t werte[3];
    struct Info {
        int kind, a, b, modus, ok;
    } const infos[] = {{13, 3, 3, 1, 1}, {14, 2, 30, 0, 1}, {17, 2, 4, 2, 1}, {19, 0, 0, 0, 0}};
    for (const Info& i : infos) {
        EXPECT_EQ(Treppen32GetCursorInfo(i.kind, &werte[0], &werte[1], &werte[2]), i.ok);
        EXPECT_EQ(werte[0], i.a);
        EXPECT_EQ(werte[1], i.b);
        EXPECT_EQ(werte[2], i.modus);
    }
}

TEST(TreppenUmriss, PolygonalStairKeepsThirtyPoints) {
    Stair s(14);
    std::vector<float> punkte;
    for (int i = 0; i < 40; ++i) punkte.insert(punkte.end(), {float(i), float(i % 3)});
    ASSERT_EQ(Treppen32SetPolygon(s.h, 5, 40, punkte.data()), 1);
    EXPECT_EQ(s.h->daten.poly.anzPunkte, 30);
    EXPECT_EQ(s.h->daten.poly.modus, 0);
    EXPECT_FLOAT_EQ(s.h->daten.poly.punktX[29], 2900);
    int32_t o = -1, n = 0;
    std::vector<float> zurueck(60);
    ASSERT_EQ(Treppen32GetPolygon(s.h, &o, &n, zurueck.data()), 1);
    EXPECT_EQ(n, 30);
    EXPECT_FLOAT_EQ(zurueck[58], 29);
    EXPECT_EQ(Treppen32SetPolygon(s.h, 0, 1, punkte.data()), 0);
    Stair gerade(0);
    EXPECT_EQ(Treppen32SetPolygon(gerade.h, 0, 2, punkte.data()), 0);
}

TEST(TreppenUmriss, KenngottClicksFlipAndTellTheSideOfTheThirdPoint) {
    Stair s(16);
    const float links[6] = {0, 0, 2, 0, 1, 1};
    ASSERT_EQ(Treppen32SetPolygon(s.h, 0, 3, links), 1);
    const int32_t flip = s.h->daten.kenngott.bezugsEcke;  // int 304
    ASSERT_EQ(Treppen32SetPolygon(s.h, 1, 3, links), 1);
    ASSERT_EQ(Treppen32SetPolygon(s.h, 1, 3, links), 1);
    EXPECT_NE(s.h->daten.kenngott.bezugsEcke, flip);
    EXPECT_EQ(s.h->daten.kenngott.laufrichtung, 1);  // int 284: the third point lies left
    const float rechts[6] = {0, 0, 2, 0, 1, -1};
    ASSERT_EQ(Treppen32SetPolygon(s.h, 1, 3, rechts), 1);
    EXPECT_EQ(s.h->daten.kenngott.laufrichtung, 0);
    int32_t o = -1, n = 0;
    float p[6] = {};
    ASSERT_EQ(Treppen32GetPolygon(s.h, &o, &n, p), 1);
    EXPECT_EQ(n, 3);
    EXPECT_FLOAT_EQ(p[4], 1);
    EXPECT_FLOAT_EQ(p[5], -1);
}

TEST(TreppenAuswertung, RailingBitsReadAndWrittenInTheirTwoOrders) {
    Stair s(1);
    s.h->daten.seite2.gelaenderArt = 0;
    std::vector<uint8_t> eval(516, 0);
    ASSERT_EQ(Treppen32EvalInfo(s.h, eval.data(), 1), 1);
    EXPECT_EQ(ovausb::GetI32(eval.data() + 124), 2);
    EXPECT_FLOAT_EQ(ovausb::GetF32(eval.data() + 44),
                    ovausb::GetF32(eval.data() + 36) + 2 * ovausb::GetF32(eval.data() + 40));
    ASSERT_EQ(Treppen32EvalInfo(s.h, eval.data(), 0), 1);
    EXPECT_EQ(s.h->daten.seite1.gelaenderArt, 0);
    EXPECT_EQ(s.h->daten.seite2.gelaenderArt, 2);
    // A variable railing bit without a side record and without creating one gives no railing.
    ovausb::PutI32(eval.data() + 124, 4 | 1);
    ovausb::PutI32(eval.data() + 4, 1);
    ASSERT_EQ(Treppen32EvalInfoEx(s.h, eval.data(), 0, 0), 1);
    EXPECT_EQ(s.h->daten.seite1.gelaenderArt, 0);
    EXPECT_EQ(s.h->seite[0], nullptr);
    EXPECT_EQ(s.h->daten.seite2.stabForm, 2);
}

TEST(TreppenArten, NameListsAndTextureNames) {
    char puffer[18 * 256];
    int32_t n = 0;
    ASSERT_EQ(Treppen32HoleTypenInfoEx2(&n, puffer), 1);
    EXPECT_EQ(n, 17);
    const std::string liste = puffer;
    EXPECT_EQ(std::count(liste.begin(), liste.end(), '|'), 18);
    EXPECT_EQ(liste.rfind("allgemeine Treppe|"), liste.size() - 18);
    const int32_t* arten = nullptr;
    ASSERT_EQ(Treppen32HoleTypenInfoEx(&n, puffer, &arten), 1);
    EXPECT_EQ(std::count(puffer, puffer + std::strlen(puffer), '|'), 17);
    EXPECT_EQ(arten[16], 16);

    ausbtest::ScratchFile ini(".ini");
    ini.Write("[Rampe]\r\nPlatte=beton.bmp\r\nWand rechts=putz.bmp\r\n"
              "[KENNGOTT - Treppen]\r\nTextur Kappe innen=kappe.bmp\r\n");
    Treppen32FreeTexture();
    int32_t anzahl = 0;
    ASSERT_EQ(treppe32::TexturenDerArt(13, nullptr, &anzahl, ini.Path().c_str()), 1);
    EXPECT_EQ(anzahl, 4);
    char* namen[7] = {};
    ASSERT_EQ(treppe32::TexturenDerArt(13, namen, &anzahl, ini.Path().c_str()), 1);
    EXPECT_STREQ(namen[0], "beton.bmp");
    EXPECT_STREQ(namen[1], "");
    EXPECT_STREQ(namen[3], "putz.bmp");
    ASSERT_EQ(treppe32::TexturenDerArt(17, namen, &anzahl, ini.Path().c_str()), 1);
    EXPECT_EQ(anzahl, 7);
    EXPECT_STREQ(namen[6], "kappe.bmp");
    // Cached: a later request does not read the file again.
    ASSERT_EQ(treppe32::TexturenDerArt(13, namen, &anzahl, ""), 1);
    EXPECT_STREQ(namen[0], "beton.bmp");
    Treppen32FreeTexture();
}

TEST(TreppenArten, KenngottSearchPathsAreNullUntilSet) {
    EXPECT_EQ(Treppen32GetKenngottTexturPath(), nullptr);
    Treppen32SetSearchPaths("", "C:\\kg\\obj");
    EXPECT_EQ(Treppen32GetKenngottTexturPath(), nullptr);
    EXPECT_STREQ(Treppen32GetKenngottObjektPath(), "C:\\kg\\obj");
    Treppen32SetSearchPaths(nullptr, nullptr);
}

TEST(TreppenArten, StandardFileWriterByKind) {
    ausbtest::ScratchFile ini(".ini");
    ini.Write("");
    const OvPenStyle stifte[4] = {};
    Stair holz(14), beton(15), rampe(13);
    holz.h->daten.poly.hoehe = beton.h->daten.poly.hoehe = 280.123456f;
    ASSERT_EQ(treppe32::StandardSchreiben(14, &holz.h->daten, nullptr, 0, stifte, ini.Path().c_str()), 1);
    ASSERT_EQ(treppe32::StandardSchreiben(15, &beton.h->daten, nullptr, 0, stifte, ini.Path().c_str()), 1);
    char* namen[4] = {const_cast<char*>("platte.bmp"), nullptr, nullptr, nullptr};
    ASSERT_EQ(treppe32::StandardSchreiben(13, &rampe.h->daten, namen, 4, stifte, ini.Path().c_str()), 1);
    EXPECT_EQ(treppe32::StandardSchreiben(18, &rampe.h->daten, namen, 4, stifte, ini.Path().c_str()), 0);
    mini_handle f = mini_open_ex(ini.Path().c_str(), 4);
    ASSERT_NE(f, nullptr);
    double h14 = 0, h15 = 0, d = -1;
    long rund = -1;
    mini_read_double(f, "Polygonale Wendeltreppe (Holz)", "Hoehe", &h14);
    mini_read_double(f, "Polygonale Wendeltreppe (Beton)", "Hoehe", &h15);
    EXPECT_NEAR(h14, 280.123, 0.001);
    EXPECT_NEAR(h15, 280.123, 0.001);
    EXPECT_EQ(mini_read_long(f, "Rampe", "mit runden Pfosten", &rund), -1);
    EXPECT_EQ(mini_read_double(f, "Rampe", "MassivBelagDicke", &d), -1);
    char wert[64] = {};
    int groesse = 63;
    EXPECT_EQ(mini_read_string(f, "Rampe", "Platte", wert, &groesse), 0);
    EXPECT_STREQ(wert, "platte.bmp");
    mini_close(&f);
}

TEST(TreppenEingabe, CursorLengthsAndCheckOfStairsAlongAnOutline) {
    for (int kind : {14, 18}) {
        Stair st(kind);
        const int n = kind == 14 ? st.h->daten.poly.anzPunkte : st.h->daten.extra.anzPunkte;
        int32_t punkte = 0, linien = 0;
        ASSERT_EQ(Treppen32FuelleCursorPoly(st.h, &punkte, &linien, nullptr, nullptr, 2), 1) << kind;
        EXPECT_EQ(punkte, 10 * n + 10) << kind;
        EXPECT_EQ(linien, 8) << kind;

        std::vector<float> p(size_t(2 * punkte), -1.0f);
        std::vector<int32_t> groessen(8, -1);
        {
            ausbtest::MessageLog log;
            int32_t falsch = punkte - 1, l = 8;
            EXPECT_EQ(Treppen32FuelleCursorPoly(st.h, &falsch, &l, groessen.data(), p.data(), 2), 0) << kind;
            EXPECT_NE(log.Text().find(kind == 14 ? "'TreppePolyFuelleCursor': memory check failed!" : "Speicherkonflickt !"),
                      std::string::npos)
                << kind;
        }
        ASSERT_EQ(Treppen32FuelleCursorPoly(st.h, &punkte, &linien, groessen.data(), p.data(), 2), 1) << kind;
        ASSERT_EQ(linien, 5) << kind;  // two edges, the walking line, the start and the end
        int summe = 0;
        for (int i = 0; i < linien; ++i) summe += groessen[size_t(i)];
        EXPECT_EQ(summe, punkte) << kind;
        EXPECT_EQ(groessen[3], 2) << kind;
        EXPECT_EQ(groessen[4], 2) << kind;
        // The start line joins the two edges' first points, the end line their last ones.
        const int a0 = 0, b0 = groessen[0], s0 = groessen[0] + groessen[1] + groessen[2];
        EXPECT_FLOAT_EQ(p[size_t(2 * s0)], p[size_t(2 * a0)]) << kind;
        EXPECT_FLOAT_EQ(p[size_t(2 * s0 + 3)], p[size_t(2 * b0 + 1)]) << kind;
        EXPECT_FLOAT_EQ(p[size_t(2 * (s0 + 2))], p[size_t(2 * (groessen[0] - 1))]) << kind;
        if (kind == 14) {
            EXPECT_EQ(st.h->daten.poly.cursorGefuellt, 1);
        }
    }

    Stair poly(14);
    EXPECT_EQ(Treppen32TestTreppeTypPolyOK(poly.h), 0);
    // The optimal rise: the riser count found for the walking line, the rise and going with it.
    TreppePoly& pb = poly.h->daten.poly;
    pb.anzSteigungen = 5;
    ASSERT_EQ(Treppen32PolySetzeOptimaleSteigung(poly.h), 1);
    const int32_t optimal = pb.anzSteigungen;
    EXPECT_GT(optimal, 5);
    EXPECT_NEAR(pb.steigung, pb.hoehe / float(optimal), 1e-3f);
    EXPECT_NEAR(pb.auftritt, pb.lauflinienLaenge / float(optimal - 1), 1e-3f);
    // A filled cursor makes the count follow the drawn walking line again.
    pb.anzSteigungen = 5;
    int32_t np = 0, nl = 0;
    ASSERT_EQ(Treppen32FuelleCursorPoly(poly.h, &np, &nl, nullptr, nullptr, 2), 1);
    EXPECT_EQ(pb.anzSteigungen, 5);  // asking for the sizes changes nothing
    std::vector<float> pp(size_t(2 * np));
    std::vector<int32_t> pg(8);
    ASSERT_EQ(Treppen32FuelleCursorPoly(poly.h, &np, &nl, pg.data(), pp.data(), 2), 1);
    EXPECT_EQ(pb.anzSteigungen, optimal);
    double an = 0, aus = 0;
    ASSERT_EQ(Treppen32PolyGetAnAustrittsLaengen(poly.h, &an, &aus), 1);
    Treppen32Daten kopie = poly.h->daten;
    CTreppePoly k;
    ASSERT_EQ(treppe::lTreppePolyBerechnen(&kopie, &k), 0);
    CTreppenKurve &ka = *k.HoleSeiteA(), &kb = *k.HoleSeiteB();
    const int na = ka.HoleAnzahlElemente(), nb = kb.HoleAnzahlElemente();
    EXPECT_NEAR(an, std::min(ka.HoleElementLaenge(0), kb.HoleElementLaenge(0)), 1e-9);
    EXPECT_NEAR(aus, std::min(ka.HoleElementLaenge(na - 1), kb.HoleElementLaenge(nb - 1)), 1e-9);
    EXPECT_GT(an, 0);
    poly.h->daten.poly.anzPunkte = 1;
    EXPECT_NE(Treppen32TestTreppeTypPolyOK(poly.h), 0);
    EXPECT_EQ(Treppen32PolyGetAnAustrittsLaengen(poly.h, &an, &aus), 0);
    int32_t a = 0, b = 0;
    EXPECT_EQ(Treppen32FuelleCursorPoly(poly.h, &a, &b, nullptr, nullptr, 2), 0);
    EXPECT_EQ(Treppen32TestTreppeTypPolyOK(nullptr), 1);
    Stair gerade(0);
    EXPECT_EQ(Treppen32TestTreppeTypPolyOK(gerade.h), 0);
    const Treppen32Daten vorher = gerade.h->daten;
    EXPECT_EQ(Treppen32PolySetzeOptimaleSteigung(gerade.h), 0);
    EXPECT_EQ(std::memcmp(&vorher, &gerade.h->daten, sizeof vorher), 0);  // another type's block stays
    EXPECT_EQ(Treppen32PolySetzeOptimaleSteigung(nullptr), 0);
    EXPECT_EQ(Treppen32PolyGetAnAustrittsLaengen(gerade.h, &an, &aus), 0);
    EXPECT_EQ(Treppen32FuelleCursorPoly(gerade.h, &a, &b, nullptr, nullptr, 2), 0);
}

TEST(TreppenEingabe, StandardObjectPathInABufferOfItsOwn) {
    char* erwartet = nullptr;
    ASSERT_EQ(treppe::TreppenStandardPfad(62399, &erwartet), 1);
    const char* a = Treppen32GetTreppenStandardObjektPath(62399);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a, erwartet);
    EXPECT_NE(std::string(a).find("Standard\\Treppen"), std::string::npos);
    std::free(erwartet);
    const char* b = Treppen32GetTreppenStandardObjektPath(62549);
    EXPECT_EQ(a, b);  // one buffer, valid until the next call
}

}  // namespace treppeneingabetest
