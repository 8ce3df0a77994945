// The part generators of a railing beside posts and handrail: fixings, handrail brackets,
// closing rails, infill holders and the infill itself, each run alone over a prepared path in
// either mode of the generation context.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ObjCache.h"
#include "OvVisu.h"
#include "TreppeSeiten.h"
#include "VarGelGen.h"
#include "kvobj.h"
#include "kvobjfile.h"

namespace objcachetest {
// The object cache tests' cube of edge a, corner at the origin, as an object file of that name
// in the temporary folder; its path.
std::string WuerfelDatei(const char* name, float a);
}

namespace gelaenderteiletest {

using namespace vargel;

// A railing with every part off: 1 m posts on the path, posts at most 1.4 apart.
struct Gelaender {
    VarGelHandle h = Erzeugen("C:\\nirgends\\Standard");
    Gelaender() {
        for (int aus : {PfostenAn, BefestigungAn, HandlaufAn, FuellungAn, HalterungModus}) h->SetI(aus, 0);
        h->SetF(Hoehe, 1.0f);
        h->SetF(AchsVersatz, 0);
        h->SetF(BasisHoehe, 0);
        h->SetF(Unterbrechung, 0.1f);
    }
    ~Gelaender() { VarGelFreeHandle(h); }
    Gelaender(const Gelaender&) = delete;
    Gelaender& operator=(const Gelaender&) = delete;
};

// The path prepared and classified as the frame does it, and a context in object or slap mode.
struct Lauf {
    VarGelGenKontext k;
    std::unique_ptr<SlapSammler> sammler;
    CPoly3D p;
    std::vector<CPolyEdgeInfo> kanten;
    std::vector<CPolyPointInfo> punkte;
    Lauf(VarGelHandle h, const std::vector<Punkt3>& pfad, bool slaps = false, bool geschlossen = false) {
        std::vector<VarGelPunkt> q;
        for (const Punkt3& x : pfad) q.push_back({float(x.x), float(x.y), float(x.z), 0, 0});
        const VarGelPfad vp{geschlossen ? 1u : 0u, int32_t(q.size()), q.data()};
        VarGelPfadVorbereiten(*h, vp, p);
        VarGelPfadAnalyse(*h, p, kanten, punkte);
        PfostenTabelleAnwenden(*h, punkte);
        k.gelaender = h;
        if (slaps) {
            sammler = std::make_unique<SlapSammler>(kSlots, h->materialien.data(), nullptr);
            k.sammler = sammler.get();
        }
    }
    ~Lauf() { k.EigeneLoeschen(); }
    size_t Anzahl() const { return k.objekte.size(); }
    // Where object i's own point (x, y, z) lands.
    CPnt3D Welt(size_t i, double x, double y, double z) const {
        const float* m = k.matrizen[i].data();
        if (m[15] == 0) return CPnt3D(x, y, z);  // placed as built
        return CPnt3D(x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
                      x * m[2] + y * m[6] + z * m[10] + m[14]);
    }
    // The object's own box: minimum x, y, z, then maximum.
    std::vector<float> Box(size_t i) const {
        std::vector<float> b(6);
        std::memcpy(b.data(), k.objekte[i], 6 * sizeof(float));
        return b;
    }
};

void NahePruefen(const CPnt3D& ist, const CPnt3D& soll, double tol = 1e-4) {
    EXPECT_NEAR(ist.x, soll.x, tol);
    EXPECT_NEAR(ist.y, soll.y, tol);
    EXPECT_NEAR(ist.z, soll.z, tol);
}

// ---- fixings ----

struct Befestigt : Gelaender {
    Befestigt() {
        h->SetI(BefestigungAn, 1);
        h->SetI(BefestigungTyp, 0);
        h->SetF(BefestigungAbstand, 0.06f);
        h->SetF(BefestigungVersatz, 0);
        h->SetF(BefestigungHoehe, 0);
        h->SetI(BefestigungAnfangWieStandard, 1);
        h->SetI(BefestigungEndeWieStandard, 1);
        Stueck(0, 1, 0.1f, 0.1f, 0.02f);
        Stueck(1, 0, 0.02f, 0.02f, 0.05f);
    }
    void Stueck(int s, int typ, float a, float b, float hoehe) {
        const int o = Befestigung + s * kBefestigungStueck;
        h->SetI(o, typ), h->SetF(o + 4, a), h->SetF(o + 8, b), h->SetF(o + 12, hoehe), h->SetI(o + 16, 8);
    }
};

TEST(GelaenderBefestigung, WhereTheFixingsStand) {
    struct Fall {
        const char* was;
        int typ;
        int bruch;  // 0 none, 1 every inner point, 2 the first point
        float unterbrechung, hoehe1, hoehe2;
        std::vector<double> x;  // plan places along the path, in order
    } faelle[] = {
        {"every point carries the general fixing", 0, 0, 0.1f, 0.02f, 0.05f, {0, 1, 2, 3}},
        {"double stringer fixing", 2, 0, 0.1f, 0.02f, 0.05f, {0, 0, 1, 1, 2, 2, 3, 3}},
        {"both heights 0", 0, 0, 0.1f, 0, 0, {}},
        {"breaks without a gap: one at the point", 0, 1, 0, 0.02f, 0.05f, {0, 1, 2, 3}},
        {"breaks: a pair beside each inner point", 0, 1, 0.1f, 0.02f, 0.05f, {0, 0.9, 1.1, 1.9, 2.1, 3}},
        {"break at the first point: single", 0, 2, 0.1f, 0.02f, 0.05f, {0, 1, 2, 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Befestigt r;
        r.h->SetI(BefestigungTyp, f.typ);
        r.h->SetF(Unterbrechung, f.unterbrechung);
        r.h->SetI(UnterbrechungImmer, f.bruch == 1);
        r.h->SetI(UnterbrechungImmer + 4, f.bruch == 2);
        r.Stueck(0, 1, 0.1f, 0.1f, f.hoehe1);
        r.Stueck(1, 0, 0.02f, 0.02f, f.hoehe2);
        Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}});
        EXPECT_EQ(VarGelBefestigungErzeugen(l.k, l.p, l.kanten, l.punkte), 1);
        ASSERT_EQ(l.Anzahl(), f.x.size());
        for (size_t i = 0; i < f.x.size(); ++i) {
            EXPECT_EQ(l.k.eigen[i], 1);
            NahePruefen(l.Welt(i, 0, 0, 0), {f.x[i], 0, f.typ == 2 && i % 2 ? -0.06 : 0.0});
            // Turned a right angle back from the point's orientation (the path's normal).
            const CPnt3D achseX = l.Welt(i, 1, 0, 0), null = l.Welt(i, 0, 0, 0);
            EXPECT_NEAR(achseX.x - null.x, 1, 1e-5);
            const std::vector<float> b = l.Box(i);
            EXPECT_NEAR(b[5] - b[2], f.hoehe1 + f.hoehe2, 1e-4);  // piece 2 stands on piece 1
        }
        EXPECT_TRUE(l.k.teile.empty());
    }
}

TEST(GelaenderBefestigung, SlapModeCollectsAndAppendsNothing) {
    Befestigt r;
    Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}}, true);
    EXPECT_EQ(VarGelBefestigungErzeugen(l.k, l.p, l.kanten, l.punkte), 1);
    EXPECT_EQ(l.Anzahl(), 0u);
    EXPECT_EQ(l.sammler->Anzahl(), 8u);  // two pieces at each of four points
    r.h->SetI(BefestigungAn, 0);
    EXPECT_EQ(VarGelBefestigungErzeugen(l.k, l.p, l.kanten, l.punkte), 0);
}

// ---- handrail brackets ----

struct Halterung : Gelaender {
    Halterung() {
        h->SetI(HalterungModus, 1);
        h->SetF(HalterungHoehe, 0);
        h->SetI(HalterungProfil, 0);
        h->SetF(HalterungMassA, 0.01f);
        h->SetI(HalterungSegmente, 8);
        h->SetI(HalterungGekroepft, 0);
        h->SetF(HandlaufHoehe, 0.05f);
        h->SetF(HandlaufVersatz, 0);
        h->SetI(PlatteAn, 0);
    }
};

// Each straight bar reaches from the post top to the handrail axis, leaning towards it.
TEST(GelaenderHalterung, StraightBarsEndOnTheHandrailAxis) {
    for (float versatz : {0.0f, -0.05f, 0.05f}) {
        SCOPED_TRACE(versatz);
        Halterung r;
        r.h->SetF(HandlaufVersatz, versatz);
        Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}});
        VarGelHalterungErzeugen(l.k, l.p, l.punkte);
        ASSERT_EQ(l.Anzahl(), 4u);
        const double laenge = std::hypot(0.05, versatz);
        for (size_t i = 0; i < 4; ++i) {
            NahePruefen(l.Welt(i, 0, 0, 0), {double(i), 0, 1});
            // The path runs along x, so the handrail lies beside it in y (to the right for a positive offset).
            NahePruefen(l.Welt(i, 0, 0, laenge), {double(i), -versatz, 1.05});
            EXPECT_NEAR(l.Box(i)[5] - l.Box(i)[2], laenge, 1e-4);
        }
    }
}

TEST(GelaenderHalterung, PlatesTurnAwayAndTipOnlyBesideThePost) {
    struct Fall {
        float versatz;
        double drehung;  // about z, degrees, from the path's normal
        bool gekippt;
    } faelle[] = {{0, -90, false}, {-0.05f, 90, false}, {0.05f, -90, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.versatz);
        Halterung r;
        r.h->SetI(HalterungModus, 1);
        r.h->SetI(PlatteAn, 1);
        r.h->SetF(HandlaufVersatz, f.versatz);
        Lauf l(r.h, {{0, 0, 0}, {1, 0, 0}});
        VarGelHalterungErzeugen(l.k, l.p, l.punkte);
        ASSERT_EQ(l.Anzahl(), 4u);  // plate and bar at both points
        const CPnt3D o = l.Welt(0, 0, 0, 0), x = l.Welt(0, 1, 0, 0), z = l.Welt(0, 0, 0, 1);
        const double w = (90 + f.drehung) * 3.14159265358979323846 / 180;
        EXPECT_NEAR(x.x - o.x, std::cos(w), 1e-5);
        EXPECT_NEAR(x.y - o.y, std::sin(w), 1e-5);
        EXPECT_NEAR(z.z - o.z, f.gekippt ? 0 : 1, 1e-5);
    }
}

TEST(GelaenderHalterung, WhichPointsGetBrackets) {
    struct Fall {
        const char* was;
        int modus;
        bool innenOhnePfosten, bruch, gekroepft;
        size_t anzahl;
    } faelle[] = {
        {"none", 0, false, false, false, 0},
        {"at every point", 1, true, false, false, 4},
        {"only at posts: the two ends", 2, true, false, false, 2},
        {"never where the handrail replaces the post", 1, false, true, false, 2},
        {"bent bars are swept", 1, false, false, true, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Halterung r;
        r.h->SetI(HalterungModus, f.modus);
        r.h->SetI(UnterbrechungImmer, f.bruch);
        r.h->SetI(HalterungGekroepft, f.gekroepft);
        r.h->SetF(HandlaufVersatz, 0.05f);
        const int32_t ja = 1;
        for (int i : {1, 2}) {
            if (f.innenOhnePfosten) {
                ASSERT_EQ(VarGelSetPfostenProps(r.h, 4, i, &ja, nullptr, nullptr), 1);
            }
        }
        Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}}, true);
        VarGelHalterungErzeugen(l.k, l.p, l.punkte);
        if (f.gekroepft) {
            // Swept in slap mode too: foot, bend 3 cm up and 5 cm aside, handrail axis.
            ASSERT_EQ(l.Anzahl(), f.anzahl);
            ASSERT_EQ(l.k.teile.size(), f.anzahl);
            EXPECT_EQ(l.k.teile[0].w[10], 1);
            EXPECT_EQ(l.k.teile[0].w[11], 5);
            EXPECT_EQ(l.k.teile[0].w[12], 5);
            const std::vector<float> b = l.Box(0);
            EXPECT_NEAR(b[2], 1.0, 0.01);
            EXPECT_NEAR(b[5], 1.05, 0.01);
            EXPECT_LT(b[1], -0.045);
        } else {
            EXPECT_EQ(l.Anzahl(), 0u);
            EXPECT_EQ(l.sammler->Anzahl(), f.anzahl);
        }
    }
}

// ---- closing rails ----

struct Gurte : Gelaender {
    void Gurt(int o, int an, float abstand) {
        h->SetI(o + GurtAn, an);
        h->SetI(o + GurtTyp, 0);
        h->SetF(o + GurtMassA, 0.04f);
        h->SetI(o + GurtSegmente, 8);
        h->SetF(o + GurtAbstand, abstand);
    }
};

TEST(GelaenderGurte, RailsAtTheirHeightsCutAtBreaks) {
    struct Fall {
        const char* was;
        int oben, unten;
        bool bruch;
        int ergebnis;
        std::vector<double> mitte;  // height of each rail piece's axis
    } faelle[] = {
        {"neither on", 0, 0, false, 0, {}},
        {"on 2 passes but builds nothing", 2, 0, false, 1, {}},
        {"only the top rail", 1, 0, false, 1, {0.05 + 1.0 - 0.1}},
        {"bottom and top", 1, 1, false, 1, {0.05 + 0.2, 0.05 + 1.0 - 0.1}},
        {"cut at breaks", 0, 1, true, 1, {0.25, 0.25, 0.25}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Gurte r;
        r.h->SetF(BasisHoehe, 0.05f);
        r.Gurt(Obergurt, f.oben, -0.1f);
        r.Gurt(Untergurt, f.unten, 0.2f);
        r.h->SetI(UnterbrechungImmer, f.bruch);
        Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}}, true);
        EXPECT_EQ(VarGelGurteErzeugen(l.k, l.p, l.punkte), f.ergebnis);
        ASSERT_EQ(l.Anzahl(), f.mitte.size());
        for (size_t i = 0; i < f.mitte.size(); ++i) {
            const std::vector<float> b = l.Box(i);
            EXPECT_NEAR((b[2] + b[5]) / 2, f.mitte[i], 1e-3);
            EXPECT_EQ(l.k.teile[i].w[11], 3);
        }
        if (f.bruch) {
            EXPECT_NEAR(l.Box(0)[3], 0.9, 1e-3);  // the first piece ends 0.1 before the break
            EXPECT_NEAR(l.Box(1)[0], 1.1, 1e-3);
        }
    }
}

// ---- infill holders ----

TEST(GelaenderHalter, PositionsAlongASide) {
    struct Fall {
        int anzahl;
        double rand, e;
        std::vector<double> d;
    } faelle[] = {
        {0, 0.1, 1.0, {}},
        {1, 0.1, 1.0, {0.5}},
        {3, 0.1, 1.0, {0.1, 0.5, 0.9}},
        {2, 0.5, 1.0, {}},  // the outer holders would meet
        {2000000000, 0.1, 1.0, {}},
    };
    for (const Fall& f : faelle) {
        HalterGruppe h;
        h.anzahl = f.anzahl, h.rand = f.rand;
        const std::vector<double> d = HalterPositionen(h, f.e);
        ASSERT_EQ(d.size(), f.d.size()) << f.anzahl;
        for (size_t i = 0; i < d.size(); ++i) EXPECT_NEAR(d[i], f.d[i], 1e-12);
    }
}

// A level panel 1 m long from z 0.1 to 0.9; a six-cornered one bends at x = 1.
TEST(GelaenderHalter, RowsOnEachSideOfAPanel) {
    CPoly3D vier, sechs;
    for (auto [x, y, z] : {std::array<double, 3>{0, 0, 0.1}, {1, 0, 0.1}, {1, 0, 0.9}, {0, 0, 0.9}}) vier.Add(x, y, z);
    for (auto [x, y, z] : {std::array<double, 3>{0, 0, 0.1}, {1, 0, 0.1}, {1, 1, 0.1}, {1, 1, 0.9}, {1, 0, 0.9},
                           {0, 0, 0.9}})
        sechs.Add(x, y, z);
    vier.closed = sechs.closed = 1;
    HalterGruppe h;
    h.an = 1, h.typ = 1, h.a = 0.01, h.b = 0.03, h.segmente = 8, h.anzahl = 2, h.rand = 0.2, h.eintauchen = 0.03;
    struct Fall {
        const CPoly3D* feld;
        int seite;
        std::vector<CPnt3D> orte;  // where each holder's own origin lands
    } faelle[] = {
        {&vier, 0, {{0.2, 0, 0.1 - 0.07}, {0.8, 0, 0.1 - 0.07}}},  // foot below the edge by x - Eintauchen
        {&vier, 2, {{0.8, 0, 0.9 - 0.03}, {0.2, 0, 0.9 - 0.03}}},  // top row from the end back
        {&vier, 1, {{0.97, 0, 0.3}, {0.97, 0, 0.7}}},              // Eintauchen into the panel from the end side
        {&vier, 3, {{0.03, 0, 0.7}, {0.03, 0, 0.3}}},
        {&sechs, 0, {{0.2, 0, 0.03}, {0.8, 0, 0.03}, {1, 0.2, 0.03}, {1, 0.8, 0.03}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite);
        Gelaender r;
        Lauf l(r.h, {{0, 0, 0}, {1, 0, 0}});
        VarGelHalterReihe(l.k, *f.feld, h, 0.1, f.seite);
        ASSERT_EQ(l.Anzahl(), f.orte.size());
        for (size_t i = 0; i < f.orte.size(); ++i) {
            NahePruefen(l.Welt(i, 0, 0, 0), f.orte[i]);
            EXPECT_NEAR(l.Box(i)[5] - l.Box(i)[2], 0.1, 1e-4);
        }
    }
}

// ---- infill ----

TEST(GelaenderFuellung, PiecesAroundBreaks) {
    struct Fall {
        const char* was;
        std::vector<Punkt3> pfad;
        bool geschlossen, bruch;
        float abstand;
        std::vector<int> punkte;  // points per piece
    } faelle[] = {
        {"no break: one piece", {{0, 0, 0}, {3, 0, 0}}, false, false, 0.1f, {4}},
        {"every inner point a break", {{0, 0, 0}, {3, 0, 0}}, false, true, 0.1f, {2, 2, 2}},
        {"breaks without a gap run through", {{0, 0, 0}, {3, 0, 0}}, false, true, 0, {4}},
        {"a closed path returns to its start", {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}}, true, false, 0.1f, {4}},
        {"one point gives none", {{0, 0, 0}}, false, false, 0.1f, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Gelaender r;
        r.h->SetI(UnterbrechungImmer, f.bruch);
        r.h->SetF(Unterbrechung, f.abstand);
        Lauf l(r.h, f.pfad, false, f.geschlossen);
        std::vector<CPoly3D> stuecke;
        EXPECT_EQ(VarGelTeilstrecken(*r.h, l.p, l.punkte, stuecke), !f.punkte.empty());
        ASSERT_EQ(stuecke.size(), f.punkte.size());
        for (size_t i = 0; i < stuecke.size(); ++i) EXPECT_EQ(stuecke[i].Count(), f.punkte[i]);
        if (f.geschlossen) NahePruefen(stuecke[0].points.back(), {0, 0, 0});
        if (f.bruch && f.abstand > 0) NahePruefen(stuecke[1].points[0], {1.1, 0, 0});
    }
}

struct Fuellung : Gelaender {
    Fuellung() {
        h->SetI(FuellungAn, 1);
        h->SetI(FuellungTyp, 0);
        h->SetI(StabProfil, 1);
        h->SetF(FuellungDicke, 0.01f);
        h->SetF(StabBreite, 0.02f);
        h->SetI(StabSegmente, 8);
        h->SetF(FuellungVersatz, 0);
        h->SetF(FuellungAbstandAnfang, 0.02f);
        h->SetF(FuellungAbstandEnde, 0.02f);
        h->SetF(FuellungAbstandOben, 0.1f);
        h->SetF(FuellungAbstandUnten, 0.1f);
        h->SetI(StabRichtung, 1);
        h->SetF(StabAbstand, 0.12f);
        h->SetI(RahmenAn, 0);
        h->SetI(RahmenTyp, 1);
        h->SetF(RahmenDicke, 0.02f);
        h->SetF(RahmenBreite, 0.03f);
        h->SetI(RahmenSegmente, 8);
        h->hatFuellProps = false;
        h->SetI(FuellPropsGroesse, 0);
    }
    void Auslassen(uint32_t flags, float minLaenge) {
        h->hatFuellProps = true;
        h->SetI(FuellPropsGroesse, kFillBytes);
        ovausb::PutI32(h->fuellProps + kFuellFlags, int32_t(flags));
        ovausb::PutF32(h->fuellProps + kFuellMinLaenge, minLaenge);
    }
};

// Sheets of one panel per field, 2 cm in from each end, 10 cm clear of foot and top.
TEST(GelaenderFuellung, OneSheetPerFieldInsetFromItsEnds) {
    Fuellung r;
    Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(VarGelFuellungErzeugen(l.k, l.p, l.kanten, l.punkte), 1);
    ASSERT_EQ(l.Anzahl(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.k.teile[i].w[10], 2);
        const std::vector<float> b = l.Box(i);
        EXPECT_NEAR(b[3] - b[0], 0.96, 1e-4);
        EXPECT_NEAR(b[4] - b[1], 0.8, 1e-4);
        EXPECT_NEAR(b[5] - b[2], 0.01, 1e-4);
        NahePruefen(l.Welt(i, 0, 0, 0), {i + 0.5, 0, 0.5});  // centred on the field
        NahePruefen(l.Welt(i, 0, 1, 0), {i + 0.5, 0, 1.5});  // upright
    }
}

TEST(GelaenderFuellung, FillRecordLeavesPanelsOut) {
    struct Fall {
        uint32_t flags;
        float minLaenge;
        std::vector<double> mitten;  // x of the sheets left
    } faelle[] = {
        {1, 0, {1.5, 2.5}},
        {2, 0, {0.5, 1.5}},
        {3, 0, {1.5}},
        {0, 0.97f, {}},  // every base is 0.96 long
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags);
        Fuellung r;
        r.Auslassen(f.flags, f.minLaenge);
        // Frames and holders of a panel left out go with it.
        r.h->SetI(RahmenAn, 1);
        r.h->SetI(HalterUnten + HalterAn, 1);
        r.h->SetI(HalterUnten + HalterAnzahl, 1);
        Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}});
        VarGelFuellungErzeugen(l.k, l.p, l.kanten, l.punkte);
        ASSERT_EQ(l.Anzahl(), 3 * f.mitten.size());  // sheet, frame, one holder
        for (size_t i = 0; i < f.mitten.size(); ++i) EXPECT_NEAR(l.Welt(3 * i, 0, 0, 0).x, f.mitten[i], 1e-4);
    }
}

// A framed sheet is shrunk by the frame's width; the ring fills the band around it.
TEST(GelaenderFuellung, FlatFrameRoundTheShrunkSheet) {
    Fuellung r;
    r.h->SetI(RahmenAn, 1);
    Lauf l(r.h, {{0, 0, 0}, {1, 0, 0}});
    VarGelFuellungErzeugen(l.k, l.p, l.kanten, l.punkte);
    ASSERT_EQ(l.Anzahl(), 2u);
    EXPECT_NEAR(l.Box(0)[3] - l.Box(0)[0], 0.96 - 0.06, 1e-4);
    EXPECT_NEAR(l.Box(0)[4] - l.Box(0)[1], 0.8 - 0.06, 1e-4);
    EXPECT_NEAR(l.Box(1)[3] - l.Box(1)[0], 0.96, 1e-4);
    EXPECT_NEAR(l.Box(1)[5] - l.Box(1)[2], 0.02, 1e-4);
    EXPECT_EQ(l.k.teile[1].w[10], 1);
    EXPECT_EQ(l.k.teile[1].w[11], 3);
    // As a round tube the frame runs along the whole panel, placed as built.
    r.h->SetI(RahmenTyp, 0);
    Lauf t(r.h, {{0, 0, 0}, {1, 0, 0}});
    VarGelFuellungErzeugen(t.k, t.p, t.kanten, t.punkte);
    ASSERT_EQ(t.Anzahl(), 2u);
    EXPECT_EQ(t.k.matrizen[1][15], 0.0f);
    EXPECT_NEAR(t.Box(1)[5] - t.Box(1)[2], 0.8 + 0.02, 2e-3);
}

// Without a start distance a bent piece is one six-cornered panel.
TEST(GelaenderFuellung, PanelOverABend) {
    struct Fall {
        const char* was;
        int typ, richtung;
        size_t objekte, slaps;
    } faelle[] = {
        {"a sheet is one bent sweep", 0, 1, 1, 0},
        {"vertical bars: one set per quad", 1, 1, 0, 2 * (7 + 2)},
        {"horizontal bars on a level run: one sweep per bar", 1, 0, 7, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Fuellung r;
        r.h->SetF(FuellungAbstandAnfang, 0);
        r.h->SetF(FuellungAbstandEnde, 0);
        r.h->SetI(FuellungTyp, f.typ);
        r.h->SetI(StabRichtung, f.richtung);
        r.h->SetF(MaxPfostenAbstand, 5.0f);
        Lauf l(r.h, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true);
        ASSERT_EQ(l.p.Count(), 3);
        EXPECT_EQ(VarGelFuellungErzeugen(l.k, l.p, l.kanten, l.punkte), 1);
        EXPECT_EQ(l.Anzahl(), f.objekte);
        EXPECT_EQ(l.sammler->Anzahl(), f.slaps);
        for (size_t i = 0; i < l.Anzahl(); ++i) EXPECT_EQ(l.k.teile[i].w[11], 2);
    }
}

// Bars in a panel 1 m wide and 0.8 high, 12 cm apart at most.
TEST(GelaenderFuellung, BarPatternsInAPanel) {
    struct Fall {
        const char* was;
        int richtung;
        float abstand;
        bool rahmen;
        size_t staebe;
    } faelle[] = {
        {"vertical: 8 fields, 7 bars and both edges", 1, 0.12f, false, 9},
        {"vertical in a frame: no edge bars", 1, 0.12f, true, 7},
        {"horizontal: 6 fields, 5 bars, top and bottom", 0, 0.12f, false, 7},
        {"spacing beyond the panel: only the edges", 1, 2.0f, false, 2},
        {"diagonal: 13 steps over width and height, no edge bars", 2, 0.13f, false, 12},
        {"no spacing builds no pattern", 1, 0, true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Fuellung r;
        r.h->SetI(FuellungTyp, 1);
        r.h->SetI(StabRichtung, f.richtung);
        r.h->SetF(StabAbstand, f.abstand);
        r.h->SetI(RahmenAn, f.rahmen);
        Lauf l(r.h, {{0, 0, 0}, {1, 0, 0}}, true);
        CPoly2D kontur;
        kontur.closed = 1;
        kontur.Add(-0.5, -0.4), kontur.Add(0.5, -0.4), kontur.Add(0.5, 0.4), kontur.Add(-0.5, 0.4);
        kvmat44 m;
        VgEinheit(m);
        EXPECT_FALSE(VarGelStabFuellung(l.k, kontur, m));  // slap mode hands out no object
        EXPECT_EQ(l.sammler->Anzahl(), f.staebe);
    }
}

// An object file is scaled onto a sloped field and sheared along its slope.
TEST(GelaenderFuellung, ObjectFileFollowsTheSlope) {
    const std::string datei = objcachetest::WuerfelDatei("ovausb_fuellung.ovo", 2.0f);
    ASSERT_FALSE(datei.empty());
    for (float dicke : {0.02f, -0.02f}) {
        SCOPED_TRACE(dicke);
        Fuellung r;
        r.h->SetI(FuellungTyp, 2);
        r.h->SetF(FuellungDicke, dicke);
        ASSERT_EQ(VarGelNewFileName(r.h, 3, datei.c_str()), 1);
        Lauf l(r.h, {{0, 0, 0}, {1, 0, 0.5}});
        VarGelFuellungErzeugen(l.k, l.p, l.kanten, l.punkte);
        ASSERT_EQ(l.Anzahl(), 1u);
        EXPECT_EQ(l.k.eigen[0], 0);  // the cache's object
        EXPECT_EQ(l.k.teile[0].w[10], 2);
        // The object's box, centred, spans the field: its bottom corners on the base corners (2 cm
        // in along the slope), its top 0.8 above; a positive thickness turns it round.
        const double a = 0.02 / std::sqrt(1.25), b = 1 - a, hebt = 0.5;
        const double sx = dicke > 0 ? 1 : -1;
        NahePruefen(l.Welt(0, sx, 0, -1), {a, 0, a * hebt + 0.1}, 1e-4);
        NahePruefen(l.Welt(0, -sx, 0, -1), {b, 0, b * hebt + 0.1}, 1e-4);
        NahePruefen(l.Welt(0, -sx, 0, 1), {b, 0, b * hebt + 0.9}, 1e-4);
    }
    DeleteFileA(datei.c_str());
}

TEST(GelaenderFuellung, NoHeightOrNothingSwitchedOnBuildsNothing) {
    Fuellung r;
    r.h->SetF(FuellungAbstandOben, 0.5f);
    r.h->SetF(FuellungAbstandUnten, 0.5f);
    Lauf l(r.h, {{0, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(VarGelFuellungErzeugen(l.k, l.p, l.kanten, l.punkte), 0);
    EXPECT_EQ(l.Anzahl(), 0u);
    r.h->SetF(FuellungAbstandOben, 0.1f);
    r.h->SetI(FuellungAn, 0);
    EXPECT_EQ(VarGelFuellungErzeugen(l.k, l.p, l.kanten, l.punkte), 0);
}

// Through the frame: every part on, handed out per part with one object of all plain solids.
TEST(GelaenderTeile, WholeRailingInSlapMode) {
    VarGelHandle h = Erzeugen("C:\\nirgends\\Standard");  // the defaults: every usual part on
    h->SetI(BefestigungAn, 1);
    h->SetI(Obergurt + GurtAn, 1);
    std::vector<VarGelPunkt> q = {{0, 0, 0, 0, 0}, {3, 0, 0, 0, 0}};
    const VarGelPfad pfad{0, 2, q.data()};
    int32_t n = 0;
    VarGelObjektEintrag* e = nullptr;
    ASSERT_EQ(VarGelGenObjEx(h, &pfad, nullptr, 0, &n, &e, nullptr), 1);
    ASSERT_GE(n, 3);
    // Entry 0 holds the plain solids; the swept parts follow in the order of their generators.
    EXPECT_EQ(e[0].werte[0], 0);
    std::vector<int> slots;
    for (int i = 1; i < n; ++i) slots.push_back(e[i].werte[1]);
    EXPECT_EQ(slots.back(), 4);  // the handrail comes last
    EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end(), [](int a, int b) {
        auto rang = [](int s) { return s == 2 ? 0 : s == 3 ? 1 : s == 5 ? 2 : 3; };
        return rang(a) < rang(b);
    }));
    EXPECT_EQ(VarGelFreeObjEx(&n, &e), 1);
    kvobjtyp* o = nullptr;
    VarGelObjektInfo info{};
    EXPECT_NE(VarGelGenObj(h, &pfad, nullptr, 0, &o, &info), 0);
    EXPECT_GT(info.box[3] - info.box[0], 3.0);
    VarGelFreeObj(&o);
    VarGelFreeHandle(h);
}

}  // namespace gelaenderteiletest
