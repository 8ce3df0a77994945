// Reading a Kenngott catalogue stair: the model kind of the first line, the number reader, a
// whole made-up model file, its failures and bounds, the catalogue's settings file and the
// names of the catalogue's 3D parts.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "OvAusbTreppe.h"
#include "TrKennGott.h"
#include "geo.h"

namespace kenngottlesentest {

TEST(KenngottModell, KindOfTheFirstLine) {
    struct Fall {
        const char* zeile;
        int art;
    } faelle[] = {
        {"Spindel-GENF 1998", 2},
        {"Spindel-OSLO", 3},
        {"Spindel", 1},
        {"Holz-Wange", 4},  // every letter of the keyword, in another order
        {"Gerade Treppe", 0},
        // Holds every letter of "Spindel-GENF" too, but names the Oslo form.
        {"Spindel-OSLO (GENF)", 3},
    };
    for (const Fall& f : faelle) EXPECT_EQ(KenngottModellArt(f.zeile), f.art) << f.zeile;
}

// A model file: the kind line, then one number per line.
std::string Datei(const char* art, std::initializer_list<double> zahlen) {
    std::string s = std::string(art) + "\n";
    char zahl[64];
    for (double z : zahlen) {
        std::snprintf(zahl, sizeof zahl, "%g\n", z);
        s += zahl;
    }
    return s;
}

// The first four numbers of a stringer model (which has no step polygons to read).
std::vector<double> Zahlen(const std::string& inhalt) {
    ausbtest::ScratchFile f(".ini");
    f.Write(inhalt);
    CTrKennGott k;
    k.Hoehe = 280;
    k.LeseModell(f.Path().c_str());
    return {double(k.AnzahlSteigungen), k.Auftritt, k.Stufendicke, k.ModellWertA};
}

TEST(KenngottModell, NumbersSkipCommentsAndCutAtTheLastBlank) {
    const std::vector<double> z = Zahlen(
        "Wange-Holz\r\n"
        "\r\n"
        "# risers\r\n"
        "   16   \r\n"
        "28.5 Auftritt\r\n"
        "Dicke\r\n"
        "\t# comment\r\n"
        "1.5 2.5 Wert A\r\n");
    EXPECT_EQ(z, (std::vector<double>{16, 28.5, 0, 1.5}));
}

// A small model: two steps (the second given clockwise), a bolt, two posts, two handrail
// points, a plan outline of four points and a walking path of four points with one corner arc.
const std::string kModell = Datei(
    "Spindel-GENF 2001",
    {16, 28, 4, 1, 90, 5, 2,                        // risers, going, thickness, A, handrail, allowance, B
     2, 6,                                          // steps, thickness again
     1, 3, 0, 0, 1, 100, 0, 2, 100, 28, 3,          // level, corners, x y kind each
     2, 4, 0, 28, 1, 0, 56, 2, 100, 56, 3, 100, 28, 4,
     1, 3, 10, 20, 7,                               // one bolt: level, x, y, kind
     2, 1, 5, 6, 1, 2, 7, 8, 0,                     // two posts
     42,                                            // C
     2, 1, 2, 0, 3, 4, 1,                           // handrail points: x, y, kind
     4, 0, 0, 0, 100, 0, 0, 100, 300, 0, 0, 300, 0,  // plan outline
     4, 50, 0, 0, 50, 100, 1, 100, 150, 0, 200, 150});  // walking path: start, then kind, x, y

using Punkt = std::array<double, 3>;

// Point j of a slap in the stair's plan: its frame applied, rounded to 1e-9.
Punkt Welt(const CTreppenSlap& s, int j, bool oben) {
    double q[3];
    geo_transform_point(oben ? s.HoleObenPunkt(j) : s.HoleUntenPunkt(j), &s.HoleRahmen(), q);
    for (double& v : q) v = std::round(v * 1e9) / 1e9 + 0.0;
    return {q[0], q[1], q[2]};
}

TEST(KenngottModell, ReadsAWholeModel) {
    for (bool gespiegelt : {false, true}) {
        SCOPED_TRACE(gespiegelt);
        ausbtest::ScratchFile f(".ini");
        f.Write(kModell);
        CTrKennGott k;
        k.Hoehe = 280;
        k.Gespiegelt = gespiegelt;
        k.LeseModell(f.Path().c_str());
        const double sx = gespiegelt ? -1 : 1;
        EXPECT_EQ(k.Pfad, f.Path());
        EXPECT_EQ(k.ModellArt, 2);
        EXPECT_EQ(k.AnzahlSteigungen, 16);
        EXPECT_EQ(k.Steigung, 17.5);
        EXPECT_EQ(k.Auftritt, 28);
        EXPECT_EQ(k.Stufendicke, 6);  // the second thickness holds
        EXPECT_EQ(k.Handlaufhoehe, 90);
        EXPECT_EQ(k.Hoehenzugabe, 5);
        EXPECT_EQ(k.ModellWertC, 42);
        ASSERT_EQ(k.Stufen.size(), 2u);
        // Step 1 lies at one rise, its underside a thickness lower; its frame starts at its first
        // corner.
        const CTreppenSlap& erste = *k.Stufen[0]->HoleSlap(0);
        EXPECT_EQ(Welt(erste, 0, true), (Punkt{0, 0, 17.5}));
        EXPECT_EQ(Welt(erste, 0, false), (Punkt{0, 0, 11.5}));
        EXPECT_EQ(Welt(erste, gespiegelt ? 2 : 1, true), (Punkt{100 * sx, 0, 17.5}));
        // The clockwise step is turned round behind its first corner; every edge keeps its kind.
        const CTreppenStufe& s = *k.Stufen[gespiegelt ? 0 : 1];
        const CTreppenSlap& slap = *s.HoleSlap(0);
        ASSERT_EQ(s.HoleSlapPunktAnzahl(0), gespiegelt ? 3 : 4);
        if (!gespiegelt) {
            const double erwartetX[4] = {0, 100, 100, 0}, erwartetY[4] = {28, 28, 56, 56};
            const int marke[4] = {4, 3, 2, 1};
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(Welt(slap, j, true), (Punkt{erwartetX[j], erwartetY[j], 35}));
                EXPECT_EQ(slap.HoleKantenMarke(j), marke[j]) << j;
            }
            // The frame runs from the first corner to the last one read.
            EXPECT_NEAR(slap.HoleObenPunkt(3)[1], 0, 1e-9);
            EXPECT_NEAR(slap.HoleObenPunkt(1)[1], -100, 1e-9);
        }
        ASSERT_EQ(k.Bolzen.size(), 1u);
        EXPECT_DOUBLE_EQ(k.Bolzen[0].z, 2 * 17.5);  // one level below its number
        EXPECT_DOUBLE_EQ(k.Bolzen[0].x, 10 * sx);
        EXPECT_EQ(k.Bolzen[0].art, 7);
        ASSERT_EQ(k.Pfosten.size(), 2u);
        EXPECT_DOUBLE_EQ(k.Pfosten[1].z, 2 * 17.5);
        ASSERT_EQ(k.Handlauf.size(), 2u);
        EXPECT_EQ(k.Handlauf[1].z, 0);
        ASSERT_EQ(k.Grundriss.size(), 8u);
        EXPECT_DOUBLE_EQ(k.KlickX[1], 100 * sx);
        EXPECT_DOUBLE_EQ(k.KlickY[2], 300);
        ASSERT_NE(k.Lauflinie, nullptr);
        ASSERT_EQ(k.Lauflinie->HoleAnzahlElemente(), 3);
        EXPECT_TRUE(k.Lauflinie->IstGerade(0));
        EXPECT_TRUE(k.Lauflinie->IstBogen(1));
        EXPECT_TRUE(k.Lauflinie->IstGerade(2));
    }
}

TEST(KenngottModell, FailuresThrowTheirCodes) {
    struct Fall {
        const char* was;
        std::string inhalt;
        int code;
        const char* meldung;
    } faelle[] = {
        {"no risers", Datei("Spindel", {0}), 3, nullptr},
        {"no step polygon", Datei("Spindel", {16, 28, 4, 1, 90, 5, 2, 0}), 5, nullptr},
        {"two corners", Datei("Spindel", {16, 28, 4, 1, 90, 5, 2, 1, 6, 1}) + "# x\n\n2\n0\n0\n1\n", 4,
         "Zu wenig Polygonpunkte, Fehler beim Lesen (%s) in Zeile: 2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ausbtest::MessageLog log;
        ausbtest::ScratchFile datei(".ini");
        datei.Write(f.inhalt);
        CTrKennGott k;
        k.Hoehe = 280;
        int code = 0;
        try {
            k.LeseModell(datei.Path().c_str());
        } catch (int c) {
            code = c;
        }
        EXPECT_EQ(code, f.code);
        if (f.meldung) {
            char text[600];
            std::snprintf(text, sizeof text, f.meldung, datei.Path().c_str());
            EXPECT_NE(log.Text().find(text), std::string::npos) << log.Text();
        }
    }
    // A file that is not there names itself under "Datei existiert nicht".
    ausbtest::MessageLog log;
    CTrKennGott k;
    int code = 0;
    try {
        k.LeseModell("C:\\nirgends\\kein_modell.ini");
    } catch (int c) {
        code = c;
    }
    EXPECT_EQ(code, 2);
    EXPECT_NE(log.Text().find("C:\\nirgends\\kein_modell.ini"), std::string::npos);
    EXPECT_NE(log.Text().find("Datei existiert nicht"), std::string::npos);
}

// Counts far beyond the data read to the end of the file and stop: no hang, no huge arrays.
TEST(KenngottModell, CountsPastTheDataEndAtTheFile) {
    ausbtest::ScratchFile f(".ini");
    f.Write(Datei("Wange-Holz", {16, 28, 4, 1, 90, 5, 2, 0, 1e9, 1, 2, 3, 4}));
    CTrKennGott k;
    k.Hoehe = 280;
    k.LeseModell(f.Path().c_str());
    EXPECT_LE(k.Bolzen.size(), 2u);
    EXPECT_TRUE(k.Pfosten.empty());
    EXPECT_EQ(k.Lauflinie, nullptr);  // a path needs two points
}

TEST(KenngottEinstellungen, KeysOrDefaults) {
    ausbtest::ScratchFile f(".ini");
    f.Write("[Allgemeines]\r\nKordeldurchmesser=4.5\r\nHandlaufbreite=5\r\n"
            "[Pfosten am Austritt]\r\nMozart=pfo_mozart_mit_langem_namen\r\n"
            "[Stuttgart]\r\nEckholzdicke=6\r\n");
    CTrKennGott k;
    k.LeseEinstellungen(f.Path().c_str());
    EXPECT_EQ(k.KordelDurchmesser, 4.5);
    EXPECT_EQ(k.HandlaufBreite, 5);
    EXPECT_EQ(k.HandlaufDicke, 8);  // missing key: default
    EXPECT_EQ(k.EckholzDicke, 6);
    EXPECT_EQ(k.AustrittPfosten[2], "pfo_mozart_mit_l");  // at most 16 bytes
    EXPECT_EQ(k.AustrittPfosten[0], "");
    CTrKennGott ohne;
    ohne.LeseEinstellungen("kg_standard.ini");  // no folder: defaults
    ohne.LeseEinstellungen("C:\\nirgends\\kg_standard.ini");
    EXPECT_EQ(ohne.KordelDurchmesser, 3.5);
    EXPECT_EQ(ohne.KugelDurchmesser, 6);
}

TEST(KenngottModell, InitialValues) {
    CTrKennGott k;
    k.SpindelBolzenName = "anders";
    k.Steigung = 3, k.Auftritt = 4, k.Handlaufhoehe = 5, k.Gespiegelt = false;
    k.KlickY[1] = 7;
    k.Grundwerte();
    EXPECT_EQ(k.SpindelBolzenName, "TRA_SP140");
    EXPECT_EQ(k.Steigung, 17.5);
    EXPECT_EQ(k.Auftritt, 29);
    EXPECT_EQ(k.Handlaufhoehe, 90);
    EXPECT_TRUE(k.Gespiegelt);
    EXPECT_EQ(k.KlickY[1], 100);
    EXPECT_EQ(k.KordelDurchmesser, 3.5);
}

// Three rectangular steps 100 wide and 40 deep, each 28 above and behind the one before: front
// edge (mark 2), side, back (mark 1), side.
void TreppeAusStufen(CTrKennGott& k) {
    k.Stufen.clear();
    for (int i = 0; i < 3; ++i) {
        auto stufe = std::make_unique<CTreppenStufe>();
        stufe->SetzeAnzahlSlaps(1);
        stufe->SetzeSlapAnzahlPunkte(0, 4);
        const double y = 28.0 * i, x[4] = {0, 100, 100, 0}, dy[4] = {0, 0, 40, 40};
        const int marke[4] = {2, 0, 1, 0};
        for (int j = 0; j < 4; ++j) {
            stufe->SetzeSlapObenPunkt(0, j, x[j], y + dy[j], 17.5 * (i + 1));
            stufe->HoleSlap(0)->SetzeKantenMarke(j, marke[j]);
        }
        stufe->SetzeSlapRahmen(0, 0, 1, 17.5 * (i + 1));
        k.Stufen.push_back(std::move(stufe));
    }
}

TEST(KenngottModell, FrontEdgesPlanSegmentsAndClickPoints) {
    CTrKennGott k;
    k.Gespiegelt = false;
    TreppeAusStufen(k);
    double p1[2], p2[2];
    ASSERT_TRUE(k.HoleVorderkante(1, p1, p2));
    EXPECT_NEAR(p1[0], 0, 1e-9); EXPECT_NEAR(p1[1], 28, 1e-9); EXPECT_NEAR(p2[0], 100, 1e-9);
    k.BaueGrundrissStrecken();
    // Steps 0 and 1: both sides cut at the next front edge, the back whole and flagged; step 2
    // all four edges as they are.
    struct Soll {
        double x1, y1, x2, y2;
        int markierung;
    } soll[] = {
        {100, 28, 100, 40, 0}, {100, 40, 0, 40, 1}, {0, 40, 0, 28, 0},
        {100, 56, 100, 68, 0}, {100, 68, 0, 68, 1}, {0, 68, 0, 56, 0},
        {0, 56, 100, 56, 0},   {100, 56, 100, 96, 0}, {100, 96, 0, 96, 0}, {0, 96, 0, 56, 0},
    };
    ASSERT_EQ(k.GrundrissStrecken.size(), std::size(soll));
    for (size_t i = 0; i < std::size(soll); ++i) {
        const CTrStrecke& s = k.GrundrissStrecken[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(s.X1, soll[i].x1, 1e-9); EXPECT_NEAR(s.Y1, soll[i].y1, 1e-9);
        EXPECT_NEAR(s.X2, soll[i].x2, 1e-9); EXPECT_NEAR(s.Y2, soll[i].y2, 1e-9);
        EXPECT_EQ(s.Markierung, soll[i].markierung);
    }
    struct Klick {
        bool gespiegelt;
        int art;
        double x[3], y[3];
    } faelle[] = {
        {false, 0, {0, 0, 100}, {28, 96, 96}},
        {true, 0, {100, 100, 0}, {28, 96, 96}},
        {false, 1, {0, 0, 100}, {0, 68, 68}},  // a spindle's box moved to the origin
    };
    for (const Klick& f : faelle) {
        k.Gespiegelt = f.gespiegelt;
        k.ModellArt = f.art;
        ASSERT_TRUE(k.BerechneKlickpunkte());
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(k.KlickX[i], f.x[i], 1e-9) << f.gespiegelt << f.art << i;
            EXPECT_NEAR(k.KlickY[i], f.y[i], 1e-9) << f.gespiegelt << f.art << i;
        }
    }
    // A first edge with a negative mark: the front is the first edge marked 2.
    k.Gespiegelt = false;
    CTreppenSlap& slap = *k.Stufen[0]->HoleSlap(0);
    slap.SetzeKantenMarke(0, -1);
    slap.SetzeKantenMarke(2, 2);
    ASSERT_TRUE(k.HoleVorderkante(0, p1, p2));
    EXPECT_NEAR(p1[1], 40, 1e-9); EXPECT_NEAR(p2[1], 40, 1e-9);
    slap.SetzeKantenMarke(2, 1);
    EXPECT_FALSE(k.HoleVorderkante(0, p1, p2));
    int code = 0;
    try {
        k.HoleVorderkante(3, p1, p2);
    } catch (int c) {
        code = c;
    }
    EXPECT_EQ(code, 6);
    k.Stufen.clear();
    EXPECT_FALSE(k.BerechneKlickpunkte());
}

// Three steps 100 wide, front edges at y = 0, 28 and 56; posts at the ends of a handrail at
// x = 90 from y = 0 to 100 whose middle point is a corner (kind 0); a walking path up x = 50.
std::string GelaenderModell(const char* art) {
    std::string d = Datei(art, {4, 28, 4, 0, 90, 0, 0, 3, 4});
    for (int i = 0; i < 3; ++i) {
        const double y = 28.0 * i;
        d += Datei("", {double(i + 1), 4, 0, y, 2, 100, y, 0, 100, y + 40, 1, 0, y + 40, 0}).substr(1);
    }
    d += Datei("", {0, 2, 1, 90, 0, 1, 3, 90, 100, 1, 0, 3, 90, 0, 1, 90, 50, 0, 90, 100, 1, 0, 2, 50, 0, 0, 50, 96})
             .substr(1);
    return d;
}

struct GelaenderFall {
    ausbtest::ScratchFile datei{".ini"};
    CTrKennGott k;
    GelaenderFall(const char* art, int form) {
        datei.Write(GelaenderModell(art));
        k.Hoehe = 280;
        k.Gespiegelt = false;
        k.LeseModell(datei.Path().c_str());
        k.GelaenderForm = form;
    }
    std::vector<std::array<double, 2>> Profil() const {
        std::vector<std::array<double, 2>> p(size_t(k.HoleAnzahlUnterkantenPunkte()));
        for (size_t i = 0; i < p.size(); ++i) k.HoleUnterkantenPunkt(int(i), &p[i][0], &p[i][1]);
        return p;
    }
};

TEST(KenngottGelaender, RailingLineWithStepPointsAndHandrailHeights) {
    GelaenderFall f("Treppe", 1);
    ASSERT_TRUE(f.k.BaueGelaenderlinie());
    CTreppenKurve& linie = *f.k.Gelaenderlinie;
    EXPECT_NEAR(linie.Laenge, 130, 1e-6);  // from the first front edge, lengthened by 30 at its end
    ASSERT_EQ(linie.HoleAnzahlStufen(), 3);
    const double pos[3] = {0, 28, 56}, auftritt[3] = {28, 28, 44};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(linie.HoleStufe(i)->Pos, pos[i], 1e-6) << i;
        EXPECT_NEAR(linie.HoleStufe(i)->Auftritt, auftritt[i], 1e-6) << i;
        EXPECT_NEAR(linie.HoleStufe(i)->X, 90, 1e-6) << i;
    }
    // The handrail 160 above the pitch line (90 plus one rise of 70), climbing with it.
    double p0[3], p1[3], p2[3];
    ASSERT_TRUE(f.k.HoleHandlaufPunkt(0, p0) && f.k.HoleHandlaufPunkt(1, p1) && f.k.HoleHandlaufPunkt(2, p2));
    EXPECT_NEAR(p0[2], 160, 1e-6);  // the pitch line starts at the first front edge, at 0
    EXPECT_NEAR(linie.HoleUnterkantenHoehe(50), p1[2], 1e-6);  // the profile now runs at the handrail
    EXPECT_LT(p0[2], p1[2]);
    EXPECT_LT(p1[2], p2[2]);
    EXPECT_FALSE(f.k.HoleHandlaufPunkt(3, p0));
    EXPECT_EQ(f.k.HoleHandlaufArt(1), 0);
    EXPECT_EQ(f.k.HoleHandlaufArt(7), 1);
    // One profile point per handrail point and the end.
    const auto profil = f.Profil();
    ASSERT_EQ(profil.size(), 4u);
    EXPECT_NEAR(profil[1][0], 50, 1e-6);
    EXPECT_NEAR(profil[1][1], p1[2], 1e-6);
    double h = 0, w = 0;
    ASSERT_TRUE(f.k.HoleHoeheUndNeigung(90, 50, &h, &w));
    EXPECT_NEAR(h, p1[2], 1e-6);
    EXPECT_GT(w, 0);
    EXPECT_NEAR(f.k.HoleRichtungAmPunkt(90, 50), 90, 1e-6);
    int code = 0;
    try {
        f.k.HoleHoeheUndNeigung(10, 50, &h, &w);
    } catch (int c) {
        code = c;
    }
    EXPECT_EQ(code, 12);
}

TEST(KenngottGelaender, ProfilesByRailingForm) {
    {
        // Stuttgart: a post's thickness around the first point and the last post, the corner
        // wood's around an inner corner point.
        GelaenderFall f("Treppe", 3);
        ASSERT_TRUE(f.k.BaueGelaenderlinie());
        const auto p = f.Profil();
        const double stationen[6] = {0, 4.5, 47.5, 52.5, 95.5, 104.5};
        ASSERT_EQ(p.size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(p[size_t(i)][0], stationen[i], 1e-6) << i;
        EXPECT_EQ(p[2][1], p[3][1]);
    }
    {
        // Steel cord: the railing runs from post to post and the handrail follows the posts.
        GelaenderFall f("Treppe", 0);
        ASSERT_TRUE(f.k.BaueGelaenderlinie());
        EXPECT_EQ(f.k.Handlauf.size(), 2u);
        EXPECT_EQ(f.Profil().size(), 3u);
    }
    {
        // A spindle lays all steps but the last on the line and takes the steel cord form.
        GelaenderFall f("Spindel", 1);
        ASSERT_TRUE(f.k.BaueGelaenderlinie());
        EXPECT_EQ(f.k.GelaenderForm, 0);
        EXPECT_EQ(f.k.Gelaenderlinie->HoleAnzahlStufen(), 2);
    }
}

TEST(KenngottGelaender, RefusedRailingLines) {
    struct Fall {
        const char* was;
        int form, code;
        bool ergebnis;
    } faelle[] = {{"one post", 0, 6, false}, {"one step", 1, 5, false}, {"no handrail", 1, 0, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        GelaenderFall g("Treppe", f.form);
        if (f.code == 6) g.k.Pfosten.resize(1);
        if (f.code == 5) g.k.Stufen.resize(1);
        if (f.code == 0) g.k.Handlauf.clear();
        int code = 0;
        bool ergebnis = true;
        try {
            ergebnis = g.k.BaueGelaenderlinie();
        } catch (int c) {
            code = c;
        }
        EXPECT_EQ(code, f.code);
        if (f.code == 0) {
            EXPECT_EQ(ergebnis, f.ergebnis);
        }
    }
}

TEST(KenngottObjekte, NamesAndWhetherTheFileExists) {
    char ordner[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, ordner);
    std::string basis = std::string(ordner) + "ovausb_kg";
    CreateDirectoryA(basis.c_str(), nullptr);
    CreateDirectoryA((basis + "\\Kenngott").c_str(), nullptr);
    CreateDirectoryA((basis + "\\Kenngott\\Pfosten").c_str(), nullptr);
    const std::string datei = basis + "\\Kenngott\\Pfosten\\pfo_9_2.ovo";
    HANDLE h = CreateFileA(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    ASSERT_EQ(Treppen32SetSearchPaths("", basis.c_str()), 1);

    CTrKennGott k;
    k.PfostenName = "pfo_9";
    k.StaebeName = "sta_m18";
    k.AustrittPfosten[3] = "pfo_stgt";
    k.GelaenderForm = 3;
    char name[260];
    EXPECT_TRUE(k.PfostenObjekt(2, name, false));
    EXPECT_STREQ(name, ">Kenngott\\Pfosten\\pfo_9_2.ovo");
    EXPECT_FALSE(k.PfostenObjekt(3, name, false));  // named, but no such file
    EXPECT_STREQ(name, ">Kenngott\\Pfosten\\pfo_9_3.ovo");
    EXPECT_FALSE(k.PfostenObjekt(1, name, true));
    EXPECT_STREQ(name, ">Kenngott\\Pfosten\\pfo_stgt_1.ovo");
    EXPECT_FALSE(k.SpindelBolzenObjekt(1, name));
    EXPECT_STREQ(name, ">Kenngott\\Bolzen\\TRA_SP140_1.ovo");
    k.KugelName = "kugel";
    EXPECT_FALSE(k.HandlaufEndeObjekt(name));
    EXPECT_STREQ(name, ">Kenngott\\Handlauf\\kugel.ovo");
    // A name that would leave the catalogue's folder gives no object.
    k.StaebeName = "..\\..\\Windows\\sta";
    EXPECT_FALSE(k.StabObjekt(1, name));
    EXPECT_STREQ(name, "");

    DeleteFileA(datei.c_str());
    RemoveDirectoryA((basis + "\\Kenngott\\Pfosten").c_str());
    RemoveDirectoryA((basis + "\\Kenngott").c_str());
    RemoveDirectoryA(basis.c_str());
    Treppen32SetSearchPaths("", "");
}

}  // namespace kenngottlesentest
