// A railing's 3D generation: the post profiles, the posts along a prepared path, the two ways
// of handing the result out and the prepared points with their post orientation.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "AusbTestSupport.h"
#include "OvVisu.h"
#include "TreppeSeiten.h"
#include "VarGelGen.h"
#include "ObjCache.h"
#include "kvobj.h"
#include "kvobjfile.h"

namespace objcachetest {
// The object cache tests' cube of edge a, corner at the origin, as an object file of that name
// in the temporary folder; its path.
std::string WuerfelDatei(const char* name, float a);
}

namespace gelaendergentest {

constexpr double kPi = 3.14159265358979323846;

struct Railing {
    VarGelHandle h = vargel::Erzeugen("C:\\nirgends\\Standard");
    Railing() {
        // Posts only: 4 cm square, 1 m high, on the path.
        h->SetI(vargel::PfostenAn, 1);
        h->SetF(vargel::Hoehe, 1.0f);
        h->SetF(vargel::AchsVersatz, 0);
        h->SetF(vargel::BasisHoehe, 0);
        h->SetI(vargel::PfostenAnfangWieStandard, 1);
        h->SetI(vargel::PfostenEndeWieStandard, 1);
        Profil(vargel::Pfosten, 1, 0.04f, 0.04f);
        for (int aus : {vargel::BefestigungAn, vargel::HandlaufAn, vargel::FuellungAn, vargel::HalterungModus})
            h->SetI(aus, 0);
    }
    ~Railing() { VarGelFreeHandle(h); }
    void Profil(int basis, int typ, float a, float b) {
        h->SetI(basis, typ);
        h->SetF(basis + 4, a);
        h->SetF(basis + 8, b);
    }
};

struct Pfad {
    std::vector<VarGelPunkt> punkte;
    VarGelPfad pfad{};
    Pfad(std::initializer_list<Punkt3> p) : Pfad(std::vector<Punkt3>(p)) {}
    explicit Pfad(const std::vector<Punkt3>& p) {
        for (const Punkt3& q : p) punkte.push_back({float(q.x), float(q.y), float(q.z), 0, 0});
        pfad = {0u, int32_t(punkte.size()), punkte.data()};
    }
};

struct Eintraege {
    int32_t anzahl = -1;
    VarGelObjektEintrag* e = nullptr;
    // The railing along the path, one entry per handed-out object.
    int Aus(VarGelHandle h, const Pfad& p, VarGelHoehe hoehe = nullptr) {
        return VarGelGenObjEx(h, &p.pfad, nullptr, 0, &anzahl, &e, hoehe);
    }
    ~Eintraege() { VarGelFreeObjEx(&anzahl, &e); }
};

void BoxPruefen(const float* box, std::initializer_list<double> soll) {
    int i = 0;
    for (double s : soll) EXPECT_NEAR(box[i++], s, 1e-4) << "box word " << i - 1;
}

TEST(GelaenderProfil, OutlinesByKind) {
    struct Fall {
        int typ;
        double a, b, c;
        int segmente;
        size_t konturen, punkte;  // 0 outlines: refused
        double breite, tiefe;
    } faelle[] = {
        {0, 0.05, 0, 0, 4, 1, 8, 0.05, 0.05},       // round: at least eight facets
        {0, 0.05, 0, 0, 12, 1, 12, 0.05, 0.05},
        {1, 0.06, 0.02, 0, 0, 1, 4, 0.06, 0.02},     // rectangle a by b
        {2, 0.04, 0.01, 0.02, 0, 2, 4, 0.04, 0.04},  // two flat bars c apart
        {3, 0.06, 0.01, 0.05, 0, 1, 8, 0.06, 0.05},  // flange and web
        {4, 0.06, 0.03, 0.01, 8, 1, 7, 0.06, 0.04},  // rectangle under half an ellipse
        {1, 0.06, 0, 0, 0, 0, 0, 0, 0},              // no depth
        {0, 1e-7, 0, 0, 8, 0, 0, 0, 0},              // no diameter
        {5, 0.06, 0.02, 0.005, 8, 1, 12, 0.06, 0.02},  // corners rounded by c
        {6, 0.06, 0.02, 0.005, 8, 1, 8, 0.06, 0.02},   // corners cut off by c
        {6, 0.06, 0.02, 0, 8, 1, 4, 0.06, 0.02},       // nothing to cut: the plain rectangle
    };
    for (const Fall& f : faelle) {
        std::vector<CPoly2D> k;
        const bool ok = vargel::ProfilKontur(f.typ, f.a, f.b, f.c, f.segmente, k);
        SCOPED_TRACE(f.typ);
        ASSERT_EQ(ok, f.konturen > 0);
        if (!ok) continue;
        ASSERT_EQ(k.size(), f.konturen);
        CPnt2D lo(1e9, 1e9), hi(-1e9, -1e9);
        for (const CPoly2D& p : k) {
            EXPECT_EQ(size_t(p.Count()), f.punkte);
            EXPECT_TRUE(p.IsCounterClockwise());
            CPnt2D a, b;
            p.GetBoundingBox(a, b);
            lo = CPnt2D(std::fmin(lo.x, a.x), std::fmin(lo.y, a.y));
            hi = CPnt2D(std::fmax(hi.x, b.x), std::fmax(hi.y, b.y));
        }
        EXPECT_NEAR(hi.x - lo.x, f.breite, 1e-3);
        EXPECT_NEAR(hi.y - lo.y, f.tiefe, 1e-9);
        EXPECT_NEAR(lo.x + hi.x, 0, 1e-9);  // centred on the origin
        EXPECT_NEAR(lo.y + hi.y, 0, 1e-9);
    }
}

// Three metres with posts at most 1.4 apart: four posts, turned onto the path's normal.
TEST(GelaenderGen, PostsInSlapModeBecomeOneObject) {
    Railing r;
    r.Profil(vargel::Pfosten, 1, 0.10f, 0.02f);  // 10 cm across the path after the turn
    r.h->SetF(vargel::BasisHoehe, 0.05f);
    Pfad p({{0, 0, 0.5}, {3, 0, 0.5}});
    Eintraege e;
    ASSERT_EQ(e.Aus(r.h, p), 1);
    ASSERT_EQ(e.anzahl, 1);
    ASSERT_NE(e.e, nullptr);
    ASSERT_NE(e.e[0].objekt, nullptr);
    BoxPruefen(e.e[0].info.box, {-0.01, -0.05, 0.55, 3.01, 0.05, 1.55});
    EXPECT_EQ(e.e[0].matrix[0], 1.0f);
    EXPECT_EQ(e.e[0].matrix[15], 1.0f);
    EXPECT_EQ(e.e[0].werte[0], 0);
}

// A height callback moves the posts it answers for; one that always answers 0 changes nothing.
int Hoeher(float x, float, float* z) {
    if (x < 2) return 0;
    *z = 2.0f;
    return 1;
}
int NieHoeher(float, float, float* z) {
    *z = 99;
    return 0;
}

TEST(GelaenderGen, HeightCallbackReplacesTheHeights) {
    Railing r;
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    struct Fall {
        VarGelHoehe rueckruf;
        double zMax;
    } faelle[] = {{nullptr, 1.0}, {NieHoeher, 1.0}, {Hoeher, 3.0}};
    for (const Fall& f : faelle) {
        Eintraege e;
        ASSERT_EQ(e.Aus(r.h, p, f.rueckruf), 1);
        ASSERT_EQ(e.anzahl, 1);
        BoxPruefen(e.e[0].info.box, {-0.02, -0.02, 0, 3.02, 0.02, f.zMax});
    }
}

TEST(GelaenderGen, GluedObjectHoldsEveryPost) {
    Railing r;
    r.h->SetF(vargel::AchsVersatz, 0.1f);  // the post axis beside the path
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    const char* namen[6] = {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp", "f.bmp"};
    kvobjtyp* o = nullptr;
    VarGelObjektInfo info;
    std::memset(&info, 0x55, sizeof info);
    ASSERT_NE(VarGelGenObj(r.h, &p.pfad, namen, 6, &o, &info), 0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(info.flags & 1u, 1u);
    EXPECT_EQ(info.wert[0], GetTexBufferBytes("a.bmp\0b.bmp\0c.bmp\0d.bmp\0e.bmp\0f.bmp\0"));
    EXPECT_EQ(info.wert[1], 0);
    EXPECT_EQ(std::memcmp(info.box, o, sizeof info.box), 0);
    const double y = std::fabs(info.box[1]) > std::fabs(info.box[4]) ? info.box[1] : info.box[4];
    EXPECT_NEAR(std::fabs(y), 0.12, 1e-4);  // 0.1 beside the path plus half the post
    BoxPruefen(info.box, {-0.02, info.box[1], 0, 3.02, info.box[4], 1.0});
    EXPECT_EQ(VarGelFreeObj(&o), 1);
    EXPECT_EQ(VarGelFreeObj(nullptr), 0);
}

TEST(GelaenderGen, NothingSwitchedOnGivesNoEntry) {
    Railing r;
    r.h->SetI(vargel::PfostenAn, 0);
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    Eintraege e;
    ASSERT_EQ(e.Aus(r.h, p), 1);
    EXPECT_EQ(e.anzahl, 0);
    EXPECT_EQ(e.e, nullptr);
    // Posts that cannot be built (no height) are left out just the same.
    r.h->SetI(vargel::PfostenAn, 1);
    r.h->SetF(vargel::Hoehe, 0);
    ASSERT_EQ(e.Aus(r.h, p), 1);
    EXPECT_EQ(e.anzahl, 0);
}

TEST(GelaenderGen, RefusesMissingArguments) {
    Railing r;
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    Pfad leer(std::vector<Punkt3>{});
    int32_t n = 7;
    VarGelObjektEintrag* e = nullptr;
    kvobjtyp* o = nullptr;
    VarGelObjektInfo info{};
    EXPECT_EQ(VarGelGenObjEx(nullptr, &p.pfad, nullptr, 0, &n, &e, nullptr), 0);
    EXPECT_EQ(VarGelGenObjEx(r.h, nullptr, nullptr, 0, &n, &e, nullptr), 0);
    EXPECT_EQ(VarGelGenObjEx(r.h, &leer.pfad, nullptr, 0, &n, &e, nullptr), 0);
    EXPECT_EQ(VarGelGenObj(r.h, &p.pfad, nullptr, 0, nullptr, &info), 0);
    EXPECT_EQ(VarGelGenObj(r.h, &leer.pfad, nullptr, 0, &o, &info), 0);
    EXPECT_EQ(o, nullptr);
    // A railing with fewer than six materials cannot feed the solid collector.
    r.h->SetI(vargel::MaterialAnzahl, 5);
    r.h->materialien.resize(5 * vargel::kMaterialBytes);
    EXPECT_EQ(VarGelGenObjEx(r.h, &p.pfad, nullptr, 0, &n, &e, nullptr), 0);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(VarGelFreeObjEx(nullptr, &e), 0);
    EXPECT_EQ(VarGelFreeObjEx(&n, nullptr), 0);
}

TEST(GelaenderGen, FreeingEntriesKeepsTheirNumber) {
    Railing r;
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    int32_t n = 0;
    VarGelObjektEintrag* e = nullptr;
    ASSERT_EQ(VarGelGenObjEx(r.h, &p.pfad, nullptr, 0, &n, &e, nullptr), 1);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(VarGelFreeObjEx(&n, &e), 1);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(VarGelFreeObjEx(&n, &e), 1);  // nothing left to release
}

// Each prepared point with its post orientation: the path's normal, or the post table's angle.
TEST(GelaenderGen, PointsWithPostOrientation) {
    Railing r;
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    VarGelPunktListe* l = nullptr;
    ASSERT_EQ(VarGelGenPoly(r.h, &p.pfad, &l), 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->null, 0);
    ASSERT_EQ(l->anzahl, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(l->punkte[3 * i], i, 1e-9);
        EXPECT_NEAR(l->punkte[3 * i + 1], 0, 1e-9);
        EXPECT_NEAR(l->punkte[3 * i + 2], 90, 1e-9);
    }
    // A list already there is left alone.
    VarGelPunktListe* alt = l;
    EXPECT_EQ(VarGelGenPoly(r.h, &p.pfad, &l), 0);
    EXPECT_EQ(l, alt);
    VarGelFreePoly(&l);
    EXPECT_EQ(l, nullptr);
    VarGelFreePoly(&l);
    VarGelFreePoly(nullptr);

    // Entry 1 turns its post to 30 degrees; entry 0 removes its post but keeps its point.
    const int32_t ja = 1;
    const float dreissig = 30;
    ASSERT_EQ(VarGelSetPfostenProps(r.h, 2, 1, nullptr, &ja, &dreissig), 1);
    ASSERT_EQ(VarGelSetPfostenProps(r.h, 2, 0, &ja, nullptr, nullptr), 1);
    ASSERT_EQ(VarGelGenPoly(r.h, &p.pfad, &l), 1);
    ASSERT_EQ(l->anzahl, 4);
    EXPECT_NEAR(l->punkte[2], 90, 1e-9);
    EXPECT_NEAR(l->punkte[5], 30, 1e-9);
    EXPECT_NEAR(l->punkte[8], 90, 1e-9);
    VarGelFreePoly(&l);

    // The posts follow the same table: none at the start, the second turned by 30 degrees.
    r.Profil(vargel::Pfosten, 1, 0.10f, 0.02f);
    Eintraege e;
    ASSERT_EQ(e.Aus(r.h, p), 1);
    ASSERT_EQ(e.anzahl, 1);
    const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
    const double xMin = 1 - (0.05 * c + 0.01 * s);  // the turned post at x = 1 reaches furthest back
    BoxPruefen(e.e[0].info.box, {xMin, -0.05, 0, 3.01, 0.05, 1.0});
}

// A post object file: scaled to the post's width, depth and height, turned onto the path, and
// left to the object cache when the railing's objects go.
TEST(GelaenderGen, ObjectFilePostsAreScaledAndStayWithTheCache) {
    const std::string datei = objcachetest::WuerfelDatei("ovausb_pfosten.ovo", 2.0f);
    ASSERT_FALSE(datei.empty());

    Railing r;
    r.Profil(vargel::Pfosten, 4, 0.1f, 0.2f);
    r.h->SetF(vargel::Pfosten + 12, 5.0f);  // not the height: that is the railing's
    ASSERT_EQ(VarGelNewFileName(r.h, 0, datei.c_str()), 1);
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    {
        Eintraege e;
        ASSERT_EQ(e.Aus(r.h, p), 1);
        ASSERT_EQ(e.anzahl, 4);  // no plain solid, so no entry for them
        for (int i = 0; i < 4; ++i) {
            const VarGelObjektEintrag& x = e.e[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(x.objekt, e.e[0].objekt);
            BoxPruefen(x.info.box, {-1, -1, -1, 1, 1, 1});
            EXPECT_EQ(x.werte[0], 2);
            EXPECT_EQ(x.werte[1], 0);
            const float soll[16] = {0, 0.05f, 0, 0, -0.1f, 0, 0, 0, 0, 0, 0.5f, 0, float(i), 0, 0.5f, 1};
            for (int j = 0; j < 16; ++j) EXPECT_NEAR(x.matrix[j], soll[j], 1e-6) << j;
        }
    }
    // The shared object outlives the entries and a glued railing.
    kvobjtyp* o = nullptr;
    VarGelObjektInfo info{};
    EXPECT_NE(VarGelGenObj(r.h, &p.pfad, nullptr, 0, &o, &info), 0);
    // Four posts 0.2 by 0.1 across the path, 1 high; the cube stands on its corner, not its centre.
    EXPECT_NEAR(info.box[3] - info.box[0], 3.2, 1e-4);
    EXPECT_NEAR(info.box[4] - info.box[1], 0.1, 1e-4);
    EXPECT_NEAR(info.box[2], 0.5, 1e-4);
    EXPECT_NEAR(info.box[5], 1.5, 1e-4);
    VarGelFreeObj(&o);
    kvobjfileinfotyp cacheInfo{};
    kvobjtyp* geteilt = nullptr;
    ASSERT_EQ(ovausb::GelaenderObjCache().Lookup(datei.c_str(), &cacheInfo, &geteilt), 1);
    EXPECT_NEAR(cacheInfo.ext[2], 2.0f, 1e-6);
    Eintraege e;
    ASSERT_EQ(e.Aus(r.h, p), 1);
    ASSERT_EQ(e.anzahl, 4);
    EXPECT_EQ(e.e[0].objekt, geteilt);
    DeleteFileA(datei.c_str());
}

// A handrail only: a 4 cm tube 5 cm above the 1 m post top, 10 cm overhang at the start, 20 at the end.
struct Handlauf : Railing {
    Handlauf() {
        h->SetI(vargel::PfostenAn, 0);
        h->SetI(vargel::HandlaufAn, 1);
        h->SetF(vargel::HandlaufVersatz, 0);
        h->SetF(vargel::HandlaufHoehe, 0.05f);
        h->SetF(vargel::HandlaufUeberstandAnfang, 0.1f);
        h->SetF(vargel::HandlaufUeberstandEnde, 0.2f);
        Form(0, 0.04f, 0.04f);
        h->SetI(vargel::HandlaufSegmente, 8);
        h->SetF(vargel::Unterbrechung, 0.1f);
    }
    void Form(int art, float a, float b) {
        h->SetI(vargel::HandlaufProfil, art);
        h->SetF(vargel::HandlaufMassA, a);
        h->SetF(vargel::HandlaufMassA + 4, b);
        h->SetF(vargel::HandlaufMassA + 8, 0.01f);
    }
};

TEST(GelaenderHandlauf, OnePieceWithOverhangsOrLegsAtABreak) {
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    {
        Handlauf r;
        Eintraege e;
        ASSERT_EQ(e.Aus(r.h, p), 1);
        ASSERT_EQ(e.anzahl, 1);  // the handrail is swept, never collected as plain solids
        EXPECT_EQ(e.e[0].werte[0], 1);
        EXPECT_EQ(e.e[0].werte[1], 4);
        EXPECT_EQ(e.e[0].werte[2], 4);
        EXPECT_EQ(e.e[0].matrix[15], 0.0f);  // placed as built
        const float* b = e.e[0].info.box;
        EXPECT_NEAR(b[0], -0.1, 2e-3);
        EXPECT_NEAR(b[3], 3.2, 2e-3);
        EXPECT_NEAR(b[2], 1.03, 2e-3);
        EXPECT_NEAR(b[5], 1.07, 2e-3);
    }
    {
        // Replaced by the handrail, the first post becomes a leg down to the post foot.
        Handlauf r;
        r.h->SetI(vargel::UnterbrechungImmer + 4, 1);
        Eintraege e;
        ASSERT_EQ(e.Aus(r.h, p), 1);
        ASSERT_EQ(e.anzahl, 1);
        const float* b = e.e[0].info.box;
        EXPECT_GT(b[0], -0.03);  // no overhang at the start
        EXPECT_LT(b[2], 0.03);   // reaches the post foot
        EXPECT_NEAR(b[3], 3.2, 2e-3);
    }
}

TEST(GelaenderHandlauf, PiecesByBreaksAndProfiles) {
    struct Fall {
        const char* was;
        std::vector<Punkt3> punkte;
        int art;
        float a, b, abstand;
        bool immer;
        int stuecke;
    } faelle[] = {
        {"every inner post replaced", {{0, 0, 0}, {3, 0, 0}}, 0, 0.04f, 0.04f, 0.1f, true, 3},
        {"replaced without a gap runs through", {{0, 0, 0}, {3, 0, 0}}, 0, 0.04f, 0.04f, 0, true, 1},
        {"round through a step", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}}, 0, 0.04f, 0.04f, 0.1f, false, 1},
        {"square through a step", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}}, 2, 0.04f, 0.04f, 0.1f, false, 1},
        {"oblong split at a step", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}}, 2, 0.06f, 0.04f, 0.1f, false, 2},
        {"half-round split at a step", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}}, 1, 0.06f, 0.04f, 0.1f, false, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Handlauf r;
        r.Form(f.art, f.a, f.b);
        r.h->SetF(vargel::Unterbrechung, f.abstand);
        r.h->SetI(vargel::UnterbrechungImmer, f.immer ? 1 : 0);
        Pfad p(f.punkte);
        Eintraege e;
        ASSERT_EQ(e.Aus(r.h, p), 1);
        EXPECT_EQ(e.anzahl, f.stuecke);
    }
}

TEST(GelaenderHandlauf, ClosedPathGivesOneClosedRingWithoutOverhangs) {
    Handlauf r;
    Pfad p({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    p.pfad.geschlossen = 1;
    Eintraege e;
    ASSERT_EQ(e.Aus(r.h, p), 1);
    ASSERT_EQ(e.anzahl, 1);
    const float* b = e.e[0].info.box;
    EXPECT_GT(b[0], -0.03);
    EXPECT_LT(b[3], 1.03);
    EXPECT_GT(b[1], -0.03);
    EXPECT_LT(b[4], 1.03);
}

}  // namespace gelaendergentest
