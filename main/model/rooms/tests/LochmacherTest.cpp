// Hole makers of dragged doors and windows: their outlines, the contours they add to the faces
// of the wall they are placed in, and their registration with those faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Fenster.h"
#include "Huellenabbild.h"
#include "Lochmacher.h"
#include "OvVisu.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Testkatalog.h"
#include "Tuer.h"
#include "Tuerenverwalter.h"
#include "Urmauer.h"

namespace lochmacher_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

struct tZarge : tTestkatalog {
    tZargenInfo* Info() { return &Zarge(); }
};

tTuerDaten Tuer(float breite, bool nachInnen, bool links, float bruestung) {
    tTuerDaten d;
    d.Breite = breite;
    d.Hoehe = 2.0f;
    d.NachInnen = nachInnen;
    d.LinksAngeschlagen = links;
    d.Bruestung = bruestung;
    return d;
}

void Ausdehnung(const tOeffnungsUmriss& u, float& x0, float& x1, float& y0, float& y1) {
    x0 = y0 = 1e9f, x1 = y1 = -1e9f;
    for (const tV2& p : u.Punkte)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
}

TEST(Lochmacher, TuerumrisseFolgenBreiteSeiteUndSpiegelung) {
    tZarge z;
    ASSERT_NE(z.Info(), nullptr);
    ASSERT_EQ(z.Info()->AnzahlOeffnungen(), 1);
    const tTuerLochmacher normal(Tuer(0.9f, true, false, 0), z.Info());
    ASSERT_EQ(normal.MachtNLoecher(false), 1);
    EXPECT_EQ(normal.MachtNLoecher(true), 1);
    ASSERT_NE(normal.OeffnungenAussen(0), nullptr);
    EXPECT_EQ(normal.OeffnungenAussen(1), nullptr);
    float x0, x1, y0, y1;
    Ausdehnung(*normal.OeffnungenAussen(0), x0, x1, y0, y1);
    const float breite = x1 - x0;
    EXPECT_GT(breite, 0.1f);
    EXPECT_NEAR(y1 - y0, 2.0f, 0.02f) << "as high as the door";
    ASSERT_EQ(normal.dieBoxen.size(), 1u);

    struct tFall {
        const char* was;
        float breite;
        bool nachInnen, links;
        float bruestung;
    };
    const tFall faelle[] = {
        {"doppelt so breit", 1.8f, true, false, 0},
        {"zur anderen Seite", 0.9f, false, false, 0},
        {"links angeschlagen", 0.9f, true, true, 0},
        {"tief abgesenkt", 0.9f, true, false, -0.5f},
        {"angehoben", 0.9f, true, false, 0.3f},
    };
    for (const tFall& f : faelle) {
        tTuerLochmacher m(Tuer(0.9f, true, false, 0), z.Info());
        m.dieDaten = Tuer(0.9f, f.nachInnen, f.links, f.bruestung);
        m.NeueBreite(f.breite);
        ASSERT_NE(m.OeffnungenAussen(0), nullptr) << f.was;
        ASSERT_NE(m.OeffnungenInnen(0), nullptr) << f.was;
        float a0, a1, b0, b1;
        Ausdehnung(*m.OeffnungenAussen(0), a0, a1, b0, b1);
        EXPECT_NEAR(a1 - a0, breite * f.breite / 0.9f, 1e-3) << f.was;
        // No point below the floor's cut-off.
        for (const tOeffnungsUmriss* u : {m.OeffnungenAussen(0), m.OeffnungenInnen(0)})
            for (const tV2& p : u->Punkte) EXPECT_GE(p.y, -0.01f - 1e-6f) << f.was;
        if (f.bruestung >= 0) {
            EXPECT_NEAR(b0, y0 + f.bruestung, 1e-4) << f.was;
        }
        // The outer outlines are the frame's outer ones only for a door opening to the other side.
        EXPECT_EQ(m.OeffnungenAussen(0) == &m.dieAussen[0], f.nachInnen) << f.was;
        EXPECT_EQ(m.OeffnungenInnen(0) == &m.dieInnen[0], f.nachInnen) << f.was;
        if (f.links) {
            // Mirrored: every point x of the unmirrored door lands at width - x.
            for (const tV2& p : normal.OeffnungenAussen(0)->Punkte) {
                const auto& q = m.OeffnungenAussen(0)->Punkte;
                EXPECT_TRUE(std::any_of(q.begin(), q.end(), [&](const tV2& r) {
                    return std::fabs(r.x - (0.9f - p.x)) < 1e-4f && std::fabs(r.y - p.y) < 1e-4f;
                })) << p.x << " " << p.y;
            }
        }
    }
    // Without a frame: no outlines, no holes.
    const tTuerLochmacher ohne(Tuer(0.9f, true, false, 0), nullptr);
    EXPECT_EQ(ohne.MachtNLoecher(false), 0);
    EXPECT_EQ(ohne.OeffnungenAussen(0), nullptr);
}

// The door maker placed in the front wall of the 5 x 4 room cuts its outline into the two faces
// it was placed between, on each face as that face sees it, and nowhere else.
TEST(Lochmacher, SchneidetSeineBeidenWandseiten) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tOeffnungsgeschoss g;
    tZarge z;
    tOeffnungsplatz platz;
    ASSERT_TRUE(OeffnungsplatzAn(*g.liste, {2.0f, 0}, 0.9f, platz));
    ASSERT_NE(platz.Seg2, platz.Seg0);
    tTuerLochmacher m(Tuer(0.9f, true, false, 0.1f), z.Info());
    EXPECT_FALSE(m.Platziert());
    const float position = 1.55f;
    m.NeuePosition(platz.Mauer, platz.Seg2, platz.Seg0, position, true);
    ASSERT_TRUE(m.Platziert());
    for (tkvSegment* s : {platz.Seg2, platz.Seg0})
        EXPECT_EQ(std::count(s->dieLochmacher.begin(), s->dieLochmacher.end(), &m), 1);
    // An outside wall: the storey's floor (no room outside).
    float raum = 0;
    EXPECT_FALSE(NiveauZwischenRaeumen(platz.Seg2, platz.Seg0, 1, raum));
    g.geschoss.derRohfussboden = 2.75f;   // an upper storey
    const float boden = m.Niveau(1);
    EXPECT_FLOAT_EQ(boden, g.geschoss.dasNiveau(1));
    EXPECT_NE(boden, 0);

    for (tkvSegment* s : {platz.Seg2, platz.Seg0}) {
        const bool links = s->LinksDerMauerachse();
        const tOeffnungsUmriss& u = links ? *m.OeffnungenAussen(0) : *m.OeffnungenInnen(0);
        tkvRoomWallAdder adder(2, 16);
        const float B = 0.05f;
        m.Loecherausschneiden(s, adder, 0, links, {0, 0}, {1, 0}, 0, 1, 1, B, 3.0f);
        adder.KonturAbschliessen();
        ASSERT_EQ(adder.AnzahlKonturen(), 2) << "the face's own contour and the hole";
        EXPECT_EQ(adder.Kontur(1).otherRoom, -1);
        // As deep as the outline, at most the wall (the adder adds its small reach).
        const float tiefe = std::min(0.24f, u.Tiefe);
        EXPECT_NEAR(adder.Kontur(1).depth, tiefe > 0.0001f ? tiefe + 0.003f : 0.0f, 1e-4);
        ASSERT_EQ(adder.AnzahlPunkte(), static_cast<int32_t>(u.Punkte.size()));
        for (int32_t i = 0; i < adder.AnzahlPunkte(); ++i) {
            const kvroomvtxtyp& p = adder.Punkt(i);
            EXPECT_NEAR(p.y, links ? 0.12f : -0.12f, 1e-4) << "on the face";
            EXPECT_NEAR(p.x, position + u.Punkte[static_cast<size_t>(i)].x, 1e-4);
            EXPECT_NEAR(p.z, boden + u.Punkte[static_cast<size_t>(i)].y - B, 1e-4);
            EXPECT_NEAR(p.u, p.x, 1e-4) << "texture along the face";
            EXPECT_NEAR(p.v, 3.0f - (p.z + B), 1e-4) << "texture down from the top";
        }
    }
    // The other side: the position runs from the wall's end.
    m.NeuePosition(platz.Mauer, platz.Seg2, platz.Seg0, position, false);
    {
        tkvRoomWallAdder adder(2, 16);
        const bool links = platz.Seg2->LinksDerMauerachse();
        m.Loecherausschneiden(platz.Seg2, adder, 0, links, {0, 0}, {1, 0}, 0, 1, 1, 0, 3.0f);
        adder.KonturAbschliessen();
        const tOeffnungsUmriss& u = links ? *m.OeffnungenInnen(0) : *m.OeffnungenAussen(0);
        ASSERT_EQ(adder.AnzahlPunkte(), static_cast<int32_t>(u.Punkte.size()));
        EXPECT_NEAR(adder.Punkt(0).x, position - u.Punkte[0].x, 1e-4);
    }
    // A face of another wall, and the maker unplaced: nothing.
    tkvSegment* fremd = nullptr;
    tOeffnungsplatz anders;
    ASSERT_TRUE(OeffnungsplatzAn(*g.liste, {5.0f, 2.0f}, 0.9f, anders));
    fremd = anders.Seg2;
    tkvRoomWallAdder adder(2, 16);
    m.Loecherausschneiden(fremd, adder, 0, true, {0, 0}, {1, 0}, 0, 1, 1, 0, 3.0f);
    EXPECT_EQ(adder.AnzahlKonturen(), 1);
    m.NeuePosition(nullptr, platz.Seg2, platz.Seg0, position, true);
    EXPECT_FALSE(m.Platziert());
    EXPECT_TRUE(platz.Seg2->dieLochmacher.empty()) << "unplaced, it leaves the faces";
    m.Loecherausschneiden(platz.Seg2, adder, 0, true, {0, 0}, {1, 0}, 0, 1, 1, 0, 3.0f);
    EXPECT_EQ(adder.AnzahlKonturen(), 1);
    EXPECT_EQ(m.Niveau(1), 0);
}

// Registered with the faces, the maker's hole comes with the face's own holes when the face is
// raised; it leaves the faces when it goes, and a face that goes first unplaces it.
TEST(Lochmacher, DieWandseiteSchneidetIhreLochmacherMit) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tOeffnungsgeschoss g;
    tZarge z;
    tOeffnungsplatz platz;
    ASSERT_TRUE(OeffnungsplatzAn(*g.liste, {2.0f, 0}, 0.9f, platz));
    auto konturen = [&](tkvSegment* s) {
        tkvRoomWallAdder adder(2, 16);
        s->LoecherausSchneiden(adder, {0, 0}, {1, 0}, 0, 1, 1, 0, 3.0f);
        return adder.AnzahlKonturen();
    };
    const int32_t ohne = konturen(platz.Seg2);
    {
        tTuerLochmacher m(Tuer(0.9f, true, false, 0), z.Info());
        m.NeuePosition(platz.Mauer, platz.Seg2, platz.Seg0, 1.55f, true);
        EXPECT_EQ(konturen(platz.Seg2), ohne + 1);
        EXPECT_EQ(konturen(platz.Seg0), ohne + 1);
    }
    EXPECT_TRUE(platz.Seg2->dieLochmacher.empty());
    EXPECT_EQ(konturen(platz.Seg2), ohne);

    tTuerLochmacher m(Tuer(0.9f, true, false, 0), z.Info());
    m.NeuePosition(platz.Mauer, platz.Seg2, platz.Seg0, 1.55f, true);
    ASSERT_TRUE(g.liste->MauerLoeschen(platz.Mauer, false));
    EXPECT_FALSE(m.Platziert()) << "its faces are gone with their wall";
}

// A window of the library: its outlines are the library's, stretched by a new width.
TEST(Lochmacher, FensterMitDenUmrissenDerBibliothek) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    if (!Fenstertypen().geladen) GTEST_SKIP() << "OvAusb.dll is not beside the test program";
    const tFensterBau bau = FensterHandleErzeugen(0, 0.24f, 2.5f, 1.0f, 1.25f, 0.9f);
    ASSERT_TRUE(bau);
    std::unique_ptr<tFTWLLochmacher> m = LochmacherFuerFenster(bau);
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->MachtNLoecher(false), 1);
    ASSERT_NE(m->OeffnungenAussen(0), nullptr);
    float x0, x1, y0, y1;
    Ausdehnung(*m->OeffnungenAussen(0), x0, x1, y0, y1);
    EXPECT_NEAR(x1 - x0, 1.0f, 0.02f);
    EXPECT_NEAR(y0, 0.9f, 0.02f);
    EXPECT_NEAR(y1, 2.15f, 0.02f);

    tOeffnungsgeschoss g;
    tOeffnungsplatz platz;
    ASSERT_TRUE(OeffnungsplatzAn(*g.liste, {2.0f, 0}, 1.0f, platz));
    m->NeuePosition(platz.Mauer, platz.Seg2, platz.Seg0, 1.5f, true);
    m->NeueBreite(1.5f);
    EXPECT_FLOAT_EQ(m->dieSkalierung, 1.5f);
    tkvRoomWallAdder adder(2, 16);
    m->Loecherausschneiden(platz.Seg2, adder, 0, platz.Seg2->LinksDerMauerachse(), {0, 0}, {1, 0}, 0, 1, 1, 0, 3);
    adder.KonturAbschliessen();
    ASSERT_EQ(adder.AnzahlKonturen(), 2);
    float p0 = 1e9f, p1 = -1e9f;
    for (int32_t i = 0; i < adder.AnzahlPunkte(); ++i) p0 = std::min(p0, adder.Punkt(i).x), p1 = std::max(p1, adder.Punkt(i).x);
    EXPECT_NEAR(p1 - p0, 1.5f * (x1 - x0), 0.02f) << "stretched to the new width";
    // Without a built window there is no maker.
    EXPECT_EQ(LochmacherFuerFenster(tFensterBau{}), nullptr);
}

// The maker for a door's record finds its frame in the program's door catalogue.
TEST(Lochmacher, TuerrecordFindetSeineZarge) {
    uint8_t satz[TuerDatenGroesse] = {};
    TuerDatenSchreiben(Tuer(0.9f, true, false, 0), satz);
    EXPECT_EQ(LochmacherFuerTuer(satz), nullptr) << "no door catalogue";
    tTesttuerenverwalter tueren;
    ASSERT_TRUE(tueren.angelegt);
    tovTuerenverwalter& v = *Tuerenverwalter();
    tTuerDaten d = Tuer(0.9f, true, false, 0);
    d.Typ = v.dieTuerZargen.Zarge(0)->derTyp;
    TuerDatenSchreiben(d, satz);
    std::unique_ptr<tFTWLLochmacher> m = LochmacherFuerTuer(satz);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->MachtNLoecher(false), 1);
    d.Typ = 0x7FFF;
    TuerDatenSchreiben(d, satz);
    EXPECT_EQ(LochmacherFuerTuer(satz), nullptr) << "a type without frame";
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace lochmacher_test
