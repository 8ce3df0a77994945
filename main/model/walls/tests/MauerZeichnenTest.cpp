// Walls in the plan: bodies cut at openings and hatched in the wall type's pattern and colour,
// pale on another storey, in the selection colour when selected; face lines and their
// stretches; segment hit tests; virtual walls as lines.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>

#include "Programmzustand.h"
#include "Raum.h"
#include "Testbild.h"
#include "Testgeschoss.h"
#include "VirtuelleWaende.h"
#include "Wand.h"
#include "Windowshilfen.h"

namespace mauerzeichnen_test {

using testbild::kWeiss;
using testbild::tBild;

// 20 pixels a metre, the plan's origin at pixel (20, 20), y downwards as in the views.
const tWeltAbbildung kAbbildung{20, 20, 20, 20};

tMauerProps Props(int32_t muster, float r, float g, float b) {
    tMauerProps p = Mauertyp(1);
    p.Muster = muster;
    p.Musterfarbe[0] = r, p.Musterfarbe[1] = g, p.Musterfarbe[2] = b;
    return p;
}

// Four walls on the axes of a 5 x 4 m rectangle, 0.24 thick, in the given props.
void Rechteck(tTestgeschoss& t, const tMauerProps& p) {
    const float e[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(t.liste->AddOneWall(new tkvUrmauer({e[i][0], e[i][1]}, {e[i + 1][0], e[i + 1][1]}, p, &t.geschoss, 0, t.liste)));
}

// Puts an opening of axis interval [von, bis] into both long faces of the wall, as the openings'
// library does when it binds an opening, and cuts the body anew.
void Oeffnung(tkvUrmauer& m, float von, float bis) {
    for (int32_t seite : {0, 2}) {
        tkvWand* w = m.dieWandseiten[seite];
        for (int32_t i = 0; i < w->nAktiveSegmente(); ++i) {
            tkvSegment* s = w->Segment(i);
            const float a = m.Achsenposition(s->gp(0));
            const float u = seite == 0 ? von - a : a - bis, v = seite == 0 ? bis - a : a - von;
            s->dieFTWLs__.Einfuegen({std::max(u, 0.0f), std::min(v, s->Laenge()), 0, 2, 1e9f});
        }
    }
    m.InPolygoneZerlegen(false);
}

// The wall body of the first wall (0, 0)-(5, 0) lies in pixel rows 18 .. 22 between x 23 and 117.
int KoerperPixel(const tBild& b, COLORREF c) { return b.Anzahl(c, 25, 18, 115, 23); }

TEST(MauerZeichnen, KoerperNachMusterUndFarbe) {
    struct tFall {
        int32_t Muster;
        bool Schraffur;   // some pixels of the body in the colour
        bool Voll;        // all pixels of the inner body rows
    };
    const tFall faelle[] = {{6, false, false}, {7, true, true}, {3, true, false}};
    for (const tFall& f : faelle) {
        tTestgeschoss t;
        Rechteck(t, Props(f.Muster, 1, 0, 0));
        tBild b(140, 120);
        t.liste->MaleInDC(b.ext.get(), tPlanMalwerte{nullptr, false, true, true, 0, kAbbildung});
        const int rot = KoerperPixel(b, RGB(255, 0, 0));
        EXPECT_EQ(rot > 0, f.Schraffur) << f.Muster;
        EXPECT_EQ(b.Anzahl(RGB(255, 0, 0), 25, 19, 115, 22) == 90 * 3, f.Voll) << f.Muster;
        // The room stays blank; the face lines are drawn in black.
        EXPECT_EQ(b.Anzahl(kWeiss, 30, 30, 110, 90), 80 * 60) << f.Muster;
        EXPECT_GT(b.Anzahl(RGB(0, 0, 0), 0, 0, 140, 120), 4 * 60) << f.Muster;
    }
}

TEST(MauerZeichnen, BlassAufAnderemGeschossUndSelektiertInAuswahlfarbe) {
    tTestgeschoss t;
    Rechteck(t, Props(7, 0, 0.5f, 1));
    const COLORREF farbe = RGB(0, 128, 255);
    {
        tTestgeschoss anderes;
        tBild b(140, 120);
        t.liste->Mauer(0)->MaleInDCVoll(b.ext.get(), &anderes.geschoss, false, true, false, 0, kAbbildung);
        EXPECT_GT(KoerperPixel(b, AufgehellteFarbe(farbe)), 200);
        EXPECT_EQ(KoerperPixel(b, farbe), 0);
    }
    {
        tBild b(140, 120);
        t.liste->Mauer(0)->MaleInDCVoll(b.ext.get(), &t.geschoss, false, true, false, 0, kAbbildung);
        EXPECT_GT(KoerperPixel(b, farbe), 200);
    }
    {
        t.liste->Mauer(0)->Selektiere(true, 0);
        tBild b(140, 120);
        t.liste->Mauer(0)->MaleInDCVoll(b.ext.get(), nullptr, false, true, true, 0, kAbbildung);
        EXPECT_GT(KoerperPixel(b, GemeinsameMarkierungsfarbe(0)), 200);
        EXPECT_EQ(KoerperPixel(b, farbe), 0);
    }
}

TEST(MauerZeichnen, OeffnungenSchneidenDenKoerper) {
    tTestgeschoss t;
    Rechteck(t, Props(7, 1, 0, 0));
    tkvUrmauer& m = *t.liste->Mauer(0);
    ASSERT_EQ(m.diePolygone.Count, 1);
    Oeffnung(m, 2.0f, 3.0f);
    EXPECT_EQ(m.diePolygone.Count, 2);
    EXPECT_EQ(m.diePolygoneEX.Count, 0);
    // The openings' library draws them: the wall hands itself and its drawing values over.
    static std::vector<tkvUrmauer*> gemalt;
    gemalt.clear();
    tRaumDienste dienste = RaumDienste();
    tRaumDienste mitMalen = dienste;
    mitMalen.OeffnungenMalen = [](tkvUrmauer& w, tExtDC*, const tWeltAbbildung&, bool, bool, bool, int32_t) {
        gemalt.push_back(&w);
    };
    RaumDiensteSetzen(mitMalen);
    tBild b(140, 120);
    m.MaleInDCVoll(b.ext.get(), nullptr, false, true, false, 0, kAbbildung);
    RaumDiensteSetzen(dienste);
    EXPECT_EQ(gemalt, std::vector<tkvUrmauer*>{&m});
    // The gap from x = 2 to 3 m (pixels 60 .. 80) is blank, the body on both sides filled.
    EXPECT_EQ(b.Anzahl(RGB(255, 0, 0), 62, 19, 79, 22), 0);
    EXPECT_EQ(b.Anzahl(RGB(255, 0, 0), 40, 19, 58, 22), 18 * 3);
    EXPECT_EQ(b.Anzahl(RGB(255, 0, 0), 82, 19, 100, 22), 18 * 3);
}

TEST(MauerZeichnen, EineOeffnungUeberDieGanzeWandZeigtDenUmriss) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 2, 0);
    ASSERT_TRUE(t.liste->AddOneWall(m));
    Oeffnung(*m, 0.0f, 2.0f);
    EXPECT_EQ(m->diePolygone.Count, 0);
    EXPECT_EQ(m->diePolygoneEX.Count, 1);
}

TEST(MauerZeichnen, UngueltigeOderUnverschnitteneWandMaltNichts) {
    tTestgeschoss t;
    std::unique_ptr<tkvUrmauer> kurz(t.Wand(0, 0, 0.005f, 0));
    kurz->InPolygoneZerlegen(false);
    tBild b(140, 120);
    kurz->MaleInDCVoll(b.ext.get(), nullptr, false, true, true, 0, kAbbildung);
    EXPECT_EQ(b.NichtWeiss(), 0);
    std::unique_ptr<tkvUrmauer> frei(t.Wand(0, 0, 4, 0));   // never intersected
    frei->InPolygoneZerlegen(false);
    EXPECT_EQ(frei->diePolygone.Count, 0);
}

TEST(MauerZeichnen, SegmentlinieUndAbschnitte) {
    tTestgeschoss t;
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(0, 0, 5, 0)));
    tkvSegment* s = t.liste->Mauer(0)->SegmentNr(0, 0);
    ASSERT_NE(s, nullptr);
    const tV2 a = s->gp(0);
    {
        tBild b(140, 120);
        s->MaleInDCVoll(b.ext.get(), kAbbildung, false, false);
        EXPECT_GT(b.Anzahl(RGB(0, 0, 0), 25, 0, 115, 120), 85);
    }
    // With stretches only the stretches are drawn.
    const float mitten[3][2] = {{0.5f, 1.0f}, {2.0f, 2.5f}, {3.5f, 4.0f}};
    for (const auto& m : mitten) {
        const tV2 p[2] = {{a.x + m[0], a.y}, {a.x + m[1], a.y}};
        void* block = AllocGlobal(1, 16);
        std::memcpy(block, p, 16);
        s->dieAbschnitte.AtInsert(s->dieAbschnitte.Count, block);
    }
    tBild b(140, 120);
    s->MaleInDCVoll(b.ext.get(), kAbbildung, false, false);
    const int y = static_cast<int>(std::lround(a.y * 20 + 20));
    EXPECT_EQ(b.Pixel(static_cast<int>((a.x + 0.75f) * 20 + 20), y), RGB(0, 0, 0));
    EXPECT_EQ(b.Pixel(static_cast<int>((a.x + 1.5f) * 20 + 20), y), kWeiss);
    EXPECT_EQ(b.Pixel(static_cast<int>((a.x + 3.0f) * 20 + 20), y), kWeiss);
    t.liste->Mauer(0)->InPolygoneZerlegen(false);   // a new cut drops the stretches
    EXPECT_EQ(s->dieAbschnitte.Count, 0);
}

TEST(MauerZeichnen, SegmentTreffer) {
    tTestgeschoss t;
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(0, 0, 4, 0)));
    tkvUrmauer& m = *t.liste->Mauer(0);
    tkvSegment* s0 = m.SegmentNr(0, 0);
    tkvSegment* s1 = m.SegmentNr(1, 0);
    ASSERT_TRUE(s0 && s1);
    // A point inside the wall near its end lies within both face 0's and face 1's half thickness:
    // face 0 comes first.
    EXPECT_EQ(m.SegmentAnKlickort(0, {3.95f, -0.05f}), s0);
    EXPECT_EQ(m.SegmentAnKlickort(0, {4.5f, 0}), nullptr);
    EXPECT_EQ(m.SegmentAnKlickortEX(0, {2, -0.12f}), s0);
    EXPECT_EQ(m.SegmentAnKlickortEX(0, {2, -0.1f}), nullptr);
    // Picking with a pixel of 0.01 m: outside the wall the pick tolerance (10 px) reaches, inside
    // half the thickness; near a corner the tolerance reaches in every direction.
    struct tFall {
        tV2 p;
        bool treffer;
    };
    const tFall faelle[] = {{{2, -0.12f - 0.09f}, true}, {{2, -0.12f - 0.11f}, false}, {{2, -0.12f + 0.11f}, true},
                            {{2, 0.01f}, false},         {{-0.05f, -0.12f}, true},     {{4.2f, -0.12f}, false}};
    for (const tFall& f : faelle) EXPECT_EQ(s0->istInnerhalb2(nullptr, f.p, 0.01f), f.treffer) << f.p.x << " " << f.p.y;
    EXPECT_FALSE(m.einSegmentUnsichtbar());
    s1->istSichtbar = false;
    EXPECT_TRUE(m.einSegmentUnsichtbar());
}

TEST(MauerZeichnen, BlauNurWennEineSeiteGezaehlt) {
    tTestgeschoss t;
    std::unique_ptr<tkvUrmauer> m(t.Wand(0, 0, 4, 0));
    m->BlauMachen(true);   // no side counted: both are, the wall moves whole
    EXPECT_TRUE(m->PNVSeiteA && m->PNVSeiteB);
    EXPECT_FALSE(m->istBlau);
    m->PNVZaehlenInit();
    m->PNVSeiteA = true;
    m->BlauMachen(true);
    EXPECT_TRUE(m->istBlau);
    EXPECT_TRUE(m->FuerMalenSelektiert());
    EXPECT_EQ(m->Selektionsfarbe(), GemeinsameMarkierungsfarbe(1));
    m->BlauMachen(false);
    EXPECT_EQ(m->Selektionsfarbe(), GemeinsameMarkierungsfarbe(0));
}

TEST(MauerZeichnen, VirtuelleWandAlsLinie) {
    tTestgeschoss t;
    VWandProps p;
    p.Farbe[0] = 1;
    tVirtuelleWandImpl* v = t.liste->dieVirtuellenWaende->VirtuelleWandErzeugen({1, 1}, {4, 1}, false, p);
    ASSERT_NE(v, nullptr);
    tBild b(140, 120);
    t.liste->MaleInDC(b.ext.get(), tPlanMalwerte{nullptr, false, true, true, 0, kAbbildung});
    EXPECT_EQ(b.Anzahl(RGB(255, 0, 0), 40, 40, 80, 41), 40);
    v->wirdVerschoben = true;   // its mover draws it while it is dragged
    tBild c(140, 120);
    t.liste->MaleInDC(c.ext.get(), tPlanMalwerte{nullptr, false, true, true, 0, kAbbildung});
    EXPECT_EQ(c.NichtWeiss(), 0);
}

}  // namespace mauerzeichnen_test
