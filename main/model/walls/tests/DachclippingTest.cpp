// Walls under roofs: the engine clips every segment against the building's roofs through the
// roof library; without the library nothing is clipped and nothing fails. The tests' roof
// library (mono-pitch planes) is built into a folder beside the program folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Geschoss.h"
#include "Kontur.h"
#include "Testdach.h"
#include "Testgeschoss.h"
#include "Wand.h"
#include "kvroofclip.h"

namespace dachclipping_test {

std::string gText;
char* TextBehalten(const char* text) {
    gText = text;
    return gText.data();
}

tkvSegment* Laengsseite(tkvUrmauer& m, int32_t seite) { return m.dieWandseiten[seite]->Segment(0); }

TEST(Dachclipping, PultdachUeberWandEntlangDesGefaelles) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    ASSERT_TRUE(t.liste->AddOneWall(m));
    tTestdaecher lib;
    ASSERT_TRUE(lib.Da()) << "the tests' roof library is missing beside the program folder";
    // A roof rising from 0.5 m at x = 0 to 1.5 m at x = 4 (the storey is 2.5 high).
    tEineDachliste dach(lib.Pultdach(0.5f, 0.25f));
    Dachliste l = dach.Liste();

    // Without the roof library the engine cannot ask the roof: nothing is clipped.
    char leer[MAX_PATH];
    GetTempPathA(MAX_PATH, leer);
    const std::string ohne = std::string(leer) + "walls_ohne_dach_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(ohne.c_str(), nullptr);
    kvSetLibraryFolder(ohne.c_str());
    ASSERT_TRUE(t.liste->AnDaechernClippen(&l, nullptr));
    EXPECT_EQ(Laengsseite(*m, 0)->Geclippt(), 1);
    EXPECT_FALSE(t.liste->Kontur(0)->Geclippt());
    RemoveDirectoryA(ohne.c_str());

    kvSetLibraryFolder(lib.ordner.c_str());
    ASSERT_TRUE(t.liste->AnDaechernClippen(&l, nullptr));
    // Face 0 runs with the slope, face 2 against it: (lambda, height) along the plane.
    struct tFall {
        int32_t seite;
        std::vector<float> lambdas, hoehen;
    };
    const tFall faelle[] = {{0, {0, 1}, {0.5f, 1.5f}}, {2, {0, 1}, {1.5f, 0.5f}}};
    for (const tFall& f : faelle) {
        const tkvSegment* s = Laengsseite(*m, f.seite);
        ASSERT_NE(s->dieClipDaten, nullptr) << f.seite;
        EXPECT_EQ(s->Geclippt(), 2) << f.seite;
        ASSERT_EQ(s->dieClipDaten->Lambdas.size(), f.lambdas.size()) << f.seite;
        for (size_t i = 0; i < f.lambdas.size(); ++i) {
            EXPECT_NEAR(s->dieClipDaten->Lambdas[i], f.lambdas[i], 1e-3) << f.seite;
            EXPECT_NEAR(s->dieClipDaten->Hoehen[i], f.hoehen[i], 1e-3) << f.seite;
        }
    }
    EXPECT_TRUE(t.liste->Kontur(0)->Geclippt());
    // The face: a 4 x 1.5 rectangle less half a 4 x 1 triangle.
    float flaeche = 0, laenge = 0;
    char* text = nullptr;
    ASSERT_TRUE(m->RB_HoleMassen(flaeche, text, laenge, TextBehalten));
    EXPECT_NEAR(flaeche, 4 * 1.5 - 0.5 * 4 * 1.0, 2e-3);
    EXPECT_NEAR(laenge, 4, 1e-4);
    EXPECT_EQ(gText, "4.0\xD7" "1.5 - \xBD\xD7" "4.0\xD7" "1.0");

    // A roof wholly above the storey leaves the wall as it is.
    tEineDachliste hoch(lib.Pultdach(5, 0));
    Dachliste h = hoch.Liste();
    ASSERT_TRUE(t.liste->AnDaechernClippen(&h, nullptr));
    EXPECT_EQ(Laengsseite(*m, 0)->Geclippt(), 1);
    EXPECT_FALSE(Laengsseite(*m, 0)->ClipWithAllRoofs(h));
}

TEST(Dachclipping, DachmodiDerWand) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    ASSERT_TRUE(t.liste->AddOneWall(m));
    // Mode 0 takes part whether or not it clips now; mode 2 without excluded roofs does not;
    // a contour wall never does.
    EXPECT_TRUE(m->testeDaecherFuerVerschneidung(false));
    m->mitDaechernVerschneiden = 2;
    EXPECT_FALSE(m->testeDaecherFuerVerschneidung(true));
    m->mitDaechernVerschneiden = 0;
    m->ErweiterterMauerabschluss = true;
    EXPECT_FALSE(m->testeDaecherFuerVerschneidung(true));
    m->ErweiterterMauerabschluss = false;
    // Mode 1 names every roof of the list once.
    tBewahrtesElement a, b;
    a.EID = 7;
    b.EID = 9;
    void* griffe[3] = {&a, &b, nullptr};
    float hoehen[3] = {0, 0, 0};
    tBewahrtesElement* daecher[3] = {&a, &b, nullptr};
    const Dachliste l{2, griffe, hoehen, daecher};
    m->DaecherInClippinglisteEinfuegen(l);
    EXPECT_TRUE(m->DaecherNichtClippen.empty());
    m->mitDaechernVerschneiden = 1;
    m->DaecherInClippinglisteEinfuegen(l);
    m->DaecherInClippinglisteEinfuegen(l);
    EXPECT_EQ(m->DaecherNichtClippen, (std::vector<int32_t>{7, 9}));
}

}  // namespace dachclipping_test

namespace dachclipping_test {

// The plan's clip views ask the segment: its face, its openings' jambs on both long faces, its
// pens; without roofs in the building there is no clip profile to draw.
TEST(Dachclipping, SegmentAlsClipViewSegment) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    ASSERT_TRUE(t.liste->AddOneWall(m));
    tkvSegment* s = Laengsseite(*m, 0);
    s->dieFTWLs__.Einfuegen({1.0f, 2.0f, 0, 2, 1e9f});
    const tClipViewSegment& c = *s;
    EXPECT_EQ(c.Flaechenart(), 0);
    EXPECT_EQ(Laengsseite(*m, 2)->Flaechenart(), 2);
    EXPECT_TRUE(c.HatKontur());
    std::vector<tOeffnungsLaibung> l;
    c.Oeffnungen(l);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].ErsteA.x, 1.0f, 1e-4);
    EXPECT_NEAR(l[0].ErsteA.y, -0.12f, 1e-4);
    EXPECT_NEAR(l[0].ErsteB.x, 2.0f, 1e-4);
    EXPECT_NEAR(l[0].ZweiteA.y, 0.12f, 1e-4);
    std::vector<tClipProfilPunkt> profil;
    float unten = 0, oben = 0;
    EXPECT_FALSE(c.DachClipProfil(profil, unten, oben));
    s->dieLinieUndFuellung.Farbe[2] = 1;
    EXPECT_EQ(c.SegmentStift().Farbe[2], 1.0f);
    EXPECT_EQ(c.Markierungsfarbe(), static_cast<COLORREF>(GemeinsameMarkierungsfarbe(0)));
    tClipObjekt& eigene = s->ClipViewClipDaten();
    EXPECT_EQ(&eigene, &s->ClipViewClipDaten());
    // The section lines of the clip view stay empty without a profile.
    tkvClipViewSectionColl linien(s, 1.0f);
    linien.Update(1.0f);
    EXPECT_TRUE(linien.Linien().empty());
}

}  // namespace dachclipping_test
