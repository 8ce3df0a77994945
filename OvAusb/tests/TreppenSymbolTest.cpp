// Plan symbols of stairs: the shared steps (start circle, arrow head, clipping against a cut
// polygon, transform, hand-over with a cut-out) and the symbols of landing stairs and ramps.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "TrKennGott.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"
#include "TreppenTestSupport.h"
#include "tr_surro2d.h"

namespace treppensymboltest {

using namespace tr_surro2d;
using treppentest::Stair;

constexpr float kEps = 1e-3f;

struct Strecke {
    float x1, y1, x2, y2;
    int32_t stift;
};

// The symbol of one build, freed with the object.
struct Symbol {
    TreppeSurro2D s{};
    Symbol() { s.StiftNormal = 1, s.StiftOberhalb = 2; }
    ~Symbol() { TreppeSurro2D_HeapFree(&s); }
    std::vector<Strecke> Linien() const {
        std::vector<Strecke> l;
        for (int32_t i = 0; i < s.AnzahlLinienzuege; ++i) {
            EXPECT_EQ(s.PunkteJeLinienzug[i], 2);
            l.push_back({s.Punkte[4 * i], s.Punkte[4 * i + 1], s.Punkte[4 * i + 2], s.Punkte[4 * i + 3],
                         s.StiftJeLinienzug[i]});
        }
        return l;
    }
};

double Dbl(const Treppen32Daten& t, size_t off) {
    double v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&t) + off, 8);
    return v;
}

void SetDbl(Treppen32Daten& t, size_t off, double v) { std::memcpy(reinterpret_cast<uint8_t*>(&t) + off, &v, 8); }

struct Umriss {
    std::vector<float> x, y;
    explicit Umriss(const Treppen32Daten& t) {
        OeffnungsDaten o{};
        EXPECT_EQ(HoleTreppenOeffnung(&t, &o), 1);
        for (int32_t i = 0; i < o.anzahl; ++i) x.push_back(o.punkte[i].x), y.push_back(o.punkte[i].y);
        EndeOeffnung(&o);
    }
};

TEST(TreppenSymbol, StartCircleAndArrowHead) {
    Striche s;
    ASSERT_TRUE(s.Anlegen(30));
    StartkreisAnfuegen(14, 10, 20, s);
    ASSERT_EQ(s.s.size(), 16u);
    EXPECT_NEAR(s.s[0].X1, 24, kEps);
    EXPECT_NEAR(s.s[0].Y1, 20, kEps);
    EXPECT_NEAR(s.s[0].X2, 10 + 14 * std::cos(3.14159265358979 / 8), kEps);
    for (size_t k = 1; k < 16; ++k) {
        EXPECT_FLOAT_EQ(s.s[k].X1, s.s[k - 1].X2);
        EXPECT_FLOAT_EQ(s.s[k].Y1, s.s[k - 1].Y2);
    }
    EXPECT_NEAR(s.s[15].X2, 24, kEps);
    EXPECT_NEAR(s.s[15].Y2, 20, kEps);

    // Going 25: width 37.5, length 23; pointing up (90 degrees) with its tip at (0, 100).
    PfeilAnfuegen(37.5, 23, 0, 100, 90, s);
    ASSERT_EQ(s.s.size(), 19u);
    const SymbolStrich* p = &s.s[16];
    EXPECT_NEAR(p[0].X1, 0, kEps);
    EXPECT_NEAR(p[0].Y1, 100, kEps);
    EXPECT_NEAR(p[0].X2, -18.75f, kEps);  // left corner
    EXPECT_NEAR(p[0].Y2, 77, kEps);
    EXPECT_NEAR(p[1].X2, 18.75f, kEps);  // right corner
    EXPECT_NEAR(p[1].Y2, 77, kEps);
    EXPECT_NEAR(p[2].X2, 0, kEps);
    EXPECT_NEAR(p[2].Y2, 100, kEps);

    // The capacity holds whatever is appended.
    Striche klein;
    ASSERT_TRUE(klein.Anlegen(5));
    StartkreisAnfuegen(14, 0, 0, klein);
    EXPECT_EQ(klein.s.size(), 5u);
}

TEST(TreppenSymbol, ClippingAgainstACutPolygon) {
    const SchnittPolygon quadrat({0, 0, 10, 0, 10, 10, 0, 10});
    struct Teil {
        float x1, x2;
        int32_t oberhalb;
    };
    struct Fall {
        const char* name;
        int modus;
        SymbolStrich strich;
        std::vector<Teil> teile;  // along y = 5 (or the stroke's own y), in output order
    };
    const Fall faelle[] = {
        {"across, mode 1: the outside pieces", 1, {-5, 5, 15, 5, 0}, {{-5, 0, 0}, {10, 15, 0}}},
        {"across, mode 2: outside, then inside beyond the cut", 2, {-5, 5, 15, 5, 0},
         {{-5, 0, 0}, {10, 15, 0}, {0, 10, 1}}},
        {"across, mode 3: only what lies outside", 3, {-5, 5, 15, 5, 0}, {{-5, 0, 0}, {10, 15, 0}}},
        {"starts on the edge and runs out: taken as inside, dropped", 1, {10, 5, 15, 5, 0}, {}},
        {"runs in from outside to the edge: kept whole", 1, {15, 5, 10, 5, 0}, {{15, 10, 0}}},
        {"wholly inside, mode 1: dropped", 1, {2, 5, 8, 5, 0}, {}},
        {"wholly inside, mode 2: beyond the cut", 2, {2, 5, 8, 5, 0}, {{2, 8, 1}}},
        {"wholly outside, mode 2", 2, {12, 5, 18, 5, 0}, {{12, 18, 0}}},
        {"shorter than the tolerance: dropped", 2, {12, 5, 12.0005f, 5, 0}, {}},
        {"an unknown mode keeps nothing", 4, {-5, 5, 15, 5, 0}, {}},
    };
    for (const Fall& f : faelle) {
        Striche s;
        ASSERT_TRUE(s.Anlegen(10));
        s.s.push_back(f.strich);
        StricheAnPolygonSchneiden(f.modus, s, quadrat.get());
        ASSERT_EQ(s.s.size(), f.teile.size()) << f.name;
        for (size_t i = 0; i < f.teile.size(); ++i) {
            EXPECT_NEAR(s.s[i].X1, f.teile[i].x1, kEps) << f.name << " " << i;
            EXPECT_NEAR(s.s[i].X2, f.teile[i].x2, kEps) << f.name << " " << i;
            EXPECT_NEAR(s.s[i].Y1, 5, kEps) << f.name;
            EXPECT_EQ(s.s[i].Oberhalb, f.teile[i].oberhalb) << f.name << " " << i;
        }
    }
    // Pieces past the capacity are dropped.
    Striche voll;
    ASSERT_TRUE(voll.Anlegen(1));
    voll.s.push_back({-5, 5, 15, 5, 0});
    StricheAnPolygonSchneiden(2, voll, quadrat.get());
    EXPECT_EQ(voll.s.size(), 1u);
}

TEST(TreppenSymbol, TransformAndHandOverInMetres) {
    Striche s;
    ASSERT_TRUE(s.Anlegen(4));
    s.Add(100, 0, 100, 50, 0);
    s.Add(0, 0, 0, 10, 1);
    float start[2] = {10, 20};
    StricheTransformieren(-90, 5, 0, s, start);
    EXPECT_NEAR(s.s[0].X1, 5, kEps);
    EXPECT_NEAR(s.s[0].Y1, -100, kEps);
    EXPECT_NEAR(s.s[0].X2, 55, kEps);
    EXPECT_NEAR(start[0], 25, kEps);
    EXPECT_NEAR(start[1], -10, kEps);

    Symbol sym;
    sym.s.StartX = 200, sym.s.StartY = 300, sym.s.Steigung = 18, sym.s.AuftrittLauflinie = 26;
    StricheInSymbol(s, nullptr, sym.s);
    ASSERT_EQ(sym.s.AnzahlLinienzuege, 2);
    EXPECT_EQ(sym.s.AnzahlPunkte, 4);
    const auto l = sym.Linien();
    EXPECT_NEAR(l[0].y1, -1, kEps);
    EXPECT_EQ(l[0].stift, 1);
    EXPECT_EQ(l[1].stift, 2);  // beyond the cut
    EXPECT_NEAR(sym.s.StartX, 2, kEps);
    EXPECT_NEAR(sym.s.Steigung, 0.18f, kEps);
    EXPECT_NEAR(sym.s.AuftrittLauflinie, 0.26f, kEps);

    // Through an opening of three points: only what lies inside it, its edges, one pen.
    Striche t;
    ASSERT_TRUE(t.Anlegen(4));
    t.Add(-100, 50, 300, 50, 1);
    float oeffnung[] = {0, 0, 2, 0, 0, 2};
    const TreppeSurro2DAusschnitt aus{3, oeffnung, nullptr, 0, 0, 0, 1};
    Symbol mit;
    StricheInSymbol(t, &aus, mit.s);
    const auto m = mit.Linien();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NEAR(m[0].x1, 0, kEps);
    EXPECT_NEAR(m[0].x2, 1.5f, kEps);  // the opening's long edge runs through (1.5, 0.5)
    for (const Strecke& x : m) EXPECT_EQ(x.stift, 1);

    // A foreign symbol lying over the left half keeps its area free.
    float fp[] = {-0.5f, -0.5f, 0.75f, -0.5f, 0.75f, 0.5f, -0.5f, 0.5f};
    int32_t pro[] = {2, 2}, st[] = {1, 1};
    TreppeSurro2D fremd{0, 1, 2, 0, 0, 0, 0, 0, 4, 2, pro, st, fp};
    const TreppeSurro2DAusschnitt mitFremd{3, oeffnung, &fremd, 0, 0, 0, 1};
    Symbol ohne;
    StricheInSymbol(t, &mitFremd, ohne.s);
    const auto o = ohne.Linien();
    ASSERT_FALSE(o.empty());
    EXPECT_NEAR(o[0].x1, 0.75f, kEps);
    EXPECT_NEAR(o[0].x2, 1.5f, kEps);
}

TEST(TreppenSymbol, LandingStairOfEveryKind) {
    Stair st(2);
    Treppen32Daten& t = st.h->daten;
    ASSERT_EQ(t.typ, 2);
    const int R1 = int(Dbl(t, 264)), R2 = int(Dbl(t, 272));
    ASSERT_GT(R1, 1);
    ASSERT_GT(R2, 1);
    const Umriss u(t);
    ASSERT_EQ(u.x.size(), 6u);
    const int kanten = (R1 - 1) + (R2 - 1);

    struct Fall {
        const char* name;
        uint32_t flags;
        int anzahl;  // -1: not counted
        int ergebnis;
    };
    const Fall faelle[] = {
        {"kind 0: outline, walking line, circle, arrow, step edges", 0x04, 6 + 2 + 16 + 3 + kanten, 1},
        {"kind 1: a band in the first flight", 0x08, -1, 1},
        {"kind 2: beyond the cut in the second pen", 0x10, -1, 1},
        {"kind 3: beyond the cut left out", 0x20, -1, 1},
        {"kind 1000: no symbol", 0x40, 0, 0},
    };
    for (const Fall& f : faelle) {
        t.flags = f.flags;
        t.stufenlaengensumme = 0;
        Symbol s;
        EXPECT_EQ(TreppeSurro2D_Erzeugen(st.h, &s.s), f.ergebnis) << f.name;
        EXPECT_EQ(s.s.SymbolArt, uint32_t(TreppeSurro2D_GetTyp(st.h))) << f.name;
        if (f.anzahl >= 0) {
            EXPECT_EQ(s.s.AnzahlLinienzuege, f.anzahl) << f.name;
        }
        // Every build sums the step edges, the first flight's across the run, the second's too.
        EXPECT_NEAR(t.stufenlaengensumme, (R1 - 1) * std::fabs(u.y[5] - u.y[0]) + (R2 - 1) * std::fabs(u.x[2] - u.x[3]),
                    1e-3)
            << f.name;
        EXPECT_EQ(s.s.AnzahlSteigungen, R1 + R2) << f.name;
        if (f.ergebnis == 0) continue;
        EXPECT_NEAR(s.s.AuftrittLauflinie, Dbl(t, 280) * 0.01, 1e-5) << f.name;
        const auto l = s.Linien();
        int oberhalb = 0;
        for (const Strecke& x : l) oberhalb += x.stift == 2;
        EXPECT_EQ(oberhalb > 0, f.flags == 0x10) << f.name;
        if (f.flags == 0x08) {  // the band's two cut lines end the list, in the first flight
            const Strecke& a = l[l.size() - 2];
            const float x0 = float(u.x[0]) * 0.01f, x4 = float(u.x[4]) * 0.01f;
            EXPECT_GT(std::min(a.x1, a.x2), std::min(x0, x4)) << f.name;
            EXPECT_LT(std::max(a.x1, a.x2), std::max(x0, x4)) << f.name;
        }
        if (f.flags == 0x10 || f.flags == 0x20) {  // the cut line ends the list, in the second flight
            const Strecke& c = l.back();
            const float y4 = float(u.y[4]) * 0.01f, y3 = float(u.y[3]) * 0.01f;
            EXPECT_GT(std::min(c.y1, c.y2), std::min(y3, y4)) << f.name;
            EXPECT_LT(std::max(c.y1, c.y2), std::max(y3, y4)) << f.name;
        }
    }

    // The storey above without the walking line: no circle, arrow or walking line.
    t.flags = 0x04;
    Symbol og;
    EXPECT_EQ(TreppeSurro2D_ErzeugenFuerOG(st.h, 0, &og.s), 1);
    EXPECT_EQ(og.s.AnzahlLinienzuege, 6 + kanten);
    Symbol ogMit;
    EXPECT_EQ(TreppeSurro2D_ErzeugenFuerOG(st.h, 1, &ogMit.s), 1);
    EXPECT_EQ(ogMit.s.AnzahlLinienzuege, 6 + 2 + 16 + 3 + kanten);
}

TEST(TreppenSymbol, UStairRampAndOtherTypes) {
    // A U stair whose flights have one riser each: outline and walking line, no step edges.
    Stair u(4);
    ASSERT_EQ(u.h->daten.typ, 3);
    SetDbl(u.h->daten, 264, 1);
    SetDbl(u.h->daten, 272, 1);
    u.h->daten.flags = 0x04;
    Symbol us;
    EXPECT_EQ(TreppeSurro2D_Erzeugen(u.h, &us.s), 1);
    EXPECT_EQ(us.s.AnzahlLinienzuege, 8 + 3 + 16 + 3);

    // A ramp of kind 0: its outline and the two strokes of its mark; no circle, no step edges.
    Stair r(13);
    ASSERT_EQ(r.h->daten.typ, 8);
    r.h->daten.flags = 0x04;
    r.h->daten.stufenlaengensumme = 7;
    Symbol rs;
    EXPECT_EQ(TreppeSurro2D_Erzeugen(r.h, &rs.s), 1);
    const Umriss ru(r.h->daten);
    EXPECT_EQ(rs.s.AnzahlLinienzuege, int32_t(ru.x.size()) + 2);
    EXPECT_EQ(rs.s.AnzahlSteigungen, 1);
    EXPECT_EQ(r.h->daten.stufenlaengensumme, 7);  // a ramp has no step edges to sum

    // A type outside 1 to 11 gives nothing, with the kind noted; a null stair leaves the record.
    r.h->daten.typ = 42;
    r.h->daten.flags = 0x10;
    Symbol x;
    EXPECT_EQ(TreppeSurro2D_Erzeugen(r.h, &x.s), 0);
    EXPECT_EQ(x.s.SymbolArt, 2u);
    EXPECT_EQ(x.s.AnzahlLinienzuege, 0);
    EXPECT_EQ(x.s.Punkte, nullptr);
    Symbol n;
    n.s.AnzahlLinienzuege = 5;
    EXPECT_EQ(TreppeSurro2D_Erzeugen(nullptr, &n.s), 0);
    EXPECT_EQ(n.s.AnzahlLinienzuege, 5);
    n.s.AnzahlLinienzuege = 0;
}

}  // namespace treppensymboltest

namespace treppensymboltest {

// Points of a curve's walk.
int Punkte(CTreppenKurve& k) {
    int n = 0;
    double x, y;
    while (k.NaechsterPunkt(&x, &y)) ++n;
    return n;
}

TEST(TreppenSymbol, PolygonalAndFreeOutlineStairs) {
    for (int kind : {14, 18}) {
        Stair st(kind);
        Treppen32Daten& t = st.h->daten;
        const bool extra = kind == 18;
        ASSERT_EQ(t.typ, extra ? 11 : 9);
        // The run object the symbol is built from, made here the same way for the counts.
        Treppen32Daten kopie = t;
        std::unique_ptr<CTreppeUmrissLauf> m;
        if (extra) {
            m = std::make_unique<CTreppeExtra>();
            ASSERT_EQ(treppe::UmrissLaufFuellen(&kopie, treppe::ExtraUmriss(kopie), true, *m), 0);
        } else {
            auto p = std::make_unique<CTreppePoly>();
            ASSERT_EQ(treppe::lTreppePolyBerechnen(&kopie, p.get()), 0);
            m = std::move(p);
        }
        m->VerteileSeitenStufen();
        CTreppenKurve &a = *m->HoleSeiteA(), &b = *m->HoleSeiteB(), &w = *m->HoleLauflinie();
        const int stufen = a.HoleAnzahlStufen();
        ASSERT_GT(stufen, 2) << kind;
        const int linien = Punkte(a) - 1 + Punkte(b) - 1, lauf = Punkte(w) - 1;
        const int ganz = linien + lauf + stufen + 1 + 16 + 3;

        t.flags = 0x04;
        t.stufenlaengensumme = 0;
        Symbol s;
        ASSERT_EQ(TreppeSurro2D_Erzeugen(st.h, &s.s), 1) << kind;
        EXPECT_EQ(s.s.AnzahlLinienzuege, ganz) << kind;
        EXPECT_EQ(s.s.AnzahlSteigungen, m->AnzahlSteigungen) << kind;
        double x0, y0;
        ASSERT_GE(w.HolePunkt(0, &x0, &y0), 0);
        EXPECT_NEAR(s.s.StartX, x0 * 0.01, 1e-4) << kind;
        EXPECT_NEAR(s.s.StartY, y0 * 0.01, 1e-4) << kind;
        // The step edges follow the sides' step points, their lengths summed.
        const auto l = s.Linien();
        double summe = 0;
        for (int i = 0; i < stufen; ++i) {
            const CKurvenPunkt &pa = *a.HoleStufe(i), &pb = *b.HoleStufe(i);
            const Strecke& k = l[size_t(linien + lauf + i)];
            EXPECT_NEAR(k.x1, pa.X * 0.01, 1e-4) << kind << " step " << i;
            EXPECT_NEAR(k.y2, pb.Y * 0.01, 1e-4) << kind << " step " << i;
            summe += std::hypot(pb.X - pa.X, pb.Y - pa.Y);
        }
        EXPECT_NEAR(t.stufenlaengensumme, summe, 1e-2) << kind;

        // Kind 1: a band across the run with its two cut lines last; kinds 2 and 3: one cut line.
        for (uint32_t f : {0x08u, 0x10u, 0x20u}) {
            t.flags = f;
            Symbol c;
            ASSERT_EQ(TreppeSurro2D_Erzeugen(st.h, &c.s), 1) << kind << " " << f;
            int oberhalb = 0;
            for (const Strecke& x : c.Linien()) oberhalb += x.stift == 2;
            EXPECT_EQ(oberhalb > 0, f == 0x10u) << kind << " " << f;
            EXPECT_NE(c.s.AnzahlLinienzuege, ganz) << kind << " " << f;
            if (f == 0x20u) {
                EXPECT_LT(c.s.AnzahlLinienzuege, ganz) << kind;  // the part beyond the cut went
            }
        }

        // The storey above: the polygonal stair without circle and arrow, without the walking line
        // unless asked for; the free-outline stair as in its own storey.
        t.flags = 0x04;
        Symbol og0, og1;
        ASSERT_EQ(TreppeSurro2D_ErzeugenFuerOG(st.h, 0, &og0.s), 1);
        ASSERT_EQ(TreppeSurro2D_ErzeugenFuerOG(st.h, 1, &og1.s), 1);
        EXPECT_EQ(og0.s.AnzahlLinienzuege, extra ? ganz : ganz - 19 - lauf) << kind;
        EXPECT_EQ(og1.s.AnzahlLinienzuege, extra ? ganz : ganz - 19) << kind;
    }
    // An outline the run object refuses gives no symbol.
    Stair kaputt(14);
    kaputt.h->daten.poly.anzPunkte = 1;
    Symbol k;
    EXPECT_EQ(TreppeSurro2D_Erzeugen(kaputt.h, &k.s), 0);
    EXPECT_EQ(k.s.AnzahlLinienzuege, 0);
}

// A made-up Kenngott catalogue of one model: three steps 100 wide and 40 deep, 28 apart, each
// with its front (mark 2), sides and back (mark 1), a plan outline 100 by 96 and a straight
// walking path up the middle.
struct KenngottKatalog {
    std::string basis, einstellungen, modell;
    KenngottKatalog() {
        char ordner[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, ordner);
        basis = std::string(ordner) + "ovausb_kgsym";
        for (const char* teil : {"", "\\Standard", "\\Standard\\Kenngott"})
            CreateDirectoryA((basis + teil).c_str(), nullptr);
        einstellungen = basis + "\\OvDlg.ini";
        modell = basis + "\\Standard\\Kenngott\\kgtest.ini";
        std::string text = "Treppe\n4\n28\n4\n0\n90\n0\n0\n3\n4\n";
        for (int i = 0; i < 3; ++i) {
            const int y = 28 * i;
            const int ecken[4][3] = {{0, y, 2}, {100, y, 0}, {100, y + 40, 1}, {0, y + 40, 0}};
            text += std::to_string(i + 1) + "\n4\n";
            for (const auto& e : ecken)
                text += std::to_string(e[0]) + "\n" + std::to_string(e[1]) + "\n" + std::to_string(e[2]) + "\n";
        }
        // No bolts, posts or handrail points; the plan outline; the walking path.
        text += "0\n0\n0\n0\n4\n0\n0\n0\n100\n0\n0\n100\n96\n0\n0\n96\n0\n2\n50\n0\n0\n50\n96\n";
        FILE* f = std::fopen(modell.c_str(), "wb");
        if (f) std::fwrite(text.data(), 1, text.size(), f), std::fclose(f);
    }
    ~KenngottKatalog() {
        DeleteFileA(modell.c_str());
        RemoveDirectoryA((basis + "\\Standard\\Kenngott").c_str());
        RemoveDirectoryA((basis + "\\Standard").c_str());
        RemoveDirectoryA(basis.c_str());
    }
};

// A catalogue stair of that catalogue's model, not mirrored.
struct KenngottTreppe : KenngottKatalog {
    Stair st{16};
    Treppen32Daten& t = st.h->daten;
    KenngottTreppe() {
        std::strcpy(t.kenngott.modellName, "kgtest");
        t.kenngott.laufrichtung = 0;
    }
};

TEST(TreppenSymbol, KenngottStairDrawsItsModelsPlanLinesAndWalkingLine) {
    KenngottTreppe katalog;
    Stair& st = katalog.st;
    Treppen32Daten& t = katalog.t;
    std::vector<std::vector<Strecke>> jeArt;
    for (int art : {0, 2}) {
        SCOPED_TRACE(art);
        ASSERT_EQ(TreppeSurro2D_SetTyp(art, st.h), 1);
        t.stufenlaengensumme = 0;
        // The build finds the model of this very record in the library's cache.
        ASSERT_NE(treppe::KenngottModellAktuellAus(katalog.einstellungen.c_str(), &t), nullptr);
        Symbol s;
        ASSERT_EQ(TreppeSurro2D_Erzeugen(st.h, &s.s), 1);
        EXPECT_EQ(s.s.AnzahlSteigungen, 4);
        EXPECT_NEAR(s.s.Steigung, 0.7, kEps);  // handed out in metres
        EXPECT_NEAR(s.s.AuftrittLauflinie, 0.28, kEps);
        // Ten plan lines, the walking line, the start circle and the arrow head.
        EXPECT_EQ(s.s.AnzahlLinienzuege, 10 + 1 + 16 + 3);
        // The two back edges the next steps cut are the step edges.
        EXPECT_NEAR(t.stufenlaengensumme, 200, 1e-6);
        // Taken from the anchor corner B = (0, 96) and moved to the stair's corner B = (0, 1).
        EXPECT_NEAR(s.s.StartX, 0.5, kEps);
        EXPECT_NEAR(s.s.StartY, -0.95, kEps);
        jeArt.push_back(s.Linien());
    }
    ASSERT_EQ(jeArt[0].size(), jeArt[1].size());
    for (size_t i = 0; i < jeArt[0].size(); ++i) {
        EXPECT_EQ(jeArt[0][i].x1, jeArt[1][i].x1);
        EXPECT_EQ(jeArt[0][i].y2, jeArt[1][i].y2);
        EXPECT_EQ(jeArt[0][i].stift, jeArt[1][i].stift);
    }
    // Without its model file the stair has no symbol.
    std::strcpy(t.kenngott.modellName, "fehlt");
    treppe::KenngottModellVergessen();
    ausbtest::MessageLog log;
    Symbol ohne;
    EXPECT_EQ(TreppeSurro2D_Erzeugen(st.h, &ohne.s), 0);
    EXPECT_EQ(ohne.s.AnzahlLinienzuege, 0);
}

// The ceiling opening of a catalogue stair is the model's plan outline, placed like the stair.
TEST(TreppenOeffnung, KenngottStairOpensItsModelsOutline) {
    KenngottTreppe katalog;
    Treppen32Daten& t = katalog.t;
    std::vector<double> xy;
    ASSERT_TRUE(treppe::KenngottOeffnungAus(katalog.einstellungen.c_str(), t, xy));
    EXPECT_EQ(xy, (std::vector<double>{0, -95, 100, -95, 100, 1, 0, 1}));
    // Without its catalogue the opening is empty, not an unknown type.
    ausbtest::MessageLog log;
    OeffnungsDaten o{};
    EXPECT_EQ(HoleTreppenOeffnung(&t, &o), 1);
    EXPECT_EQ(o.anzahl, 0);
    EndeOeffnung(&o);
    EXPECT_EQ(log.Text().find("Unbekannter Treppentyp !"), std::string::npos);
    EXPECT_FALSE(treppe::KenngottOeffnungAus(katalog.einstellungen.c_str(), Treppen32Daten{}, xy));
    EXPECT_TRUE(xy.empty());
}

// The catalogue stair's input cursor is its plan symbol.
TEST(TreppenEingabe, KenngottCursorIsThePlanSymbol) {
    KenngottTreppe katalog;
    Stair& st = katalog.st;
    Treppen32Daten& t = katalog.t;
    // Each build writes the record's step length sum, so the model is found anew before each.
    auto bereit = [&] { ASSERT_NE(treppe::KenngottModellAktuellAus(katalog.einstellungen.c_str(), &t), nullptr); };
    bereit();
    Symbol s;
    ASSERT_EQ(TreppeSurro2D_Erzeugen(st.h, &s.s), 1);
    bereit();
    int32_t n = 0, l = 0;
    ASSERT_EQ(Treppen32FuelleCursorPoly(st.h, &n, &l, nullptr, nullptr, 0), 1);
    EXPECT_EQ(n, s.s.AnzahlPunkte);
    EXPECT_EQ(l, s.s.AnzahlLinienzuege);
    std::vector<float> punkte(static_cast<size_t>(2 * n));
    std::vector<int32_t> laengen(static_cast<size_t>(l));
    bereit();
    ASSERT_EQ(Treppen32FuelleCursorPoly(st.h, &n, &l, laengen.data(), punkte.data(), 0), 1);
    for (int32_t i = 0; i < 2 * n; ++i) EXPECT_EQ(punkte[size_t(i)], s.s.Punkte[i]) << i;
    for (int32_t i = 0; i < l; ++i) EXPECT_EQ(laengen[size_t(i)], 2);
    // Counts that are not the symbol's are refused.
    ausbtest::MessageLog log;
    bereit();
    int32_t weniger = n - 1;
    EXPECT_EQ(Treppen32FuelleCursorPoly(st.h, &weniger, &l, laengen.data(), punkte.data(), 0), 0);
    EXPECT_NE(log.Text().find("Speicherkonflikt !"), std::string::npos);
}

}  // namespace treppensymboltest
