// Roofs through exchange files and the sample roofs of the timber interface.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>

#include "DadaZad.h"
#include "HolzTestHilfen.h"

namespace {
std::string TempOrdner() {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    return tmp;
}

void Schreiben(const std::string& datei, const std::string& inhalt) {
    std::ofstream f(TempOrdner() + datei, std::ios::binary);
    f << inhalt;
}

TEST(HolzAustausch, ExportedRoofComesBack) {
    dachtest::MeldungenInsLog();
    DACH_Struktur* d = holztest::Satteldach();
    int err = 0;
    d->gen.mitKehlbalken = d->gen.mitFusspfetten = d->gen.mitFirstpfetten = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    const int32_t sparren = d->balkenAnzahl;
    ASSERT_EQ(sparren, 28);
    ASSERT_EQ(DadaZadExportWindowsFormat(&d, (TempOrdner() + "ovdach_export.txt").c_str()), 1);
    std::ifstream f(TempOrdner() + "ovdach_export.txt");
    std::stringstream s;
    s << f.rdbuf();
    const std::string text = s.str();
    EXPECT_EQ(text.rfind("[Global]\nGeschosshoehe=280.0\n\n[Flaeche1]\nTyp=0\n0=0.000000,0.000000,0.000000\n", 0), 0u);
    EXPECT_NE(text.find("[Holz28]\nTyp=65\nName=\nb/d=8.000000,20.000000\nVektor="), std::string::npos);

    DACH_Struktur* e = nullptr;
    ASSERT_EQ(DadaZadTestZIRO(TempOrdner().c_str(), "ovdach_export.txt", &e), 1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->aussen->flaechenAnzahl, d->aussen->flaechenAnzahl);
    for (int32_t i = 0; i < d->aussen->flaechenAnzahl; ++i) {
        const DACH_Flaeche &a = d->aussen->flaechen[i], &b = e->aussen->flaechen[i];
        ASSERT_EQ(a.kantenAnzahl, b.kantenAnzahl);
        for (int32_t k = 0; k < a.kantenAnzahl; ++k) {
            const DACH_Punkt& p = d->aussen->punkte[d->aussen->kanten[a.ersteKante + k].start];
            const DACH_Punkt& q = e->aussen->punkte[e->aussen->kanten[b.ersteKante + k].start];
            EXPECT_NEAR(p.x, q.x, 1e-3);
            EXPECT_NEAR(p.y, q.y, 1e-3);
            EXPECT_NEAR(p.z, q.z, 1e-3);
        }
    }
    // Every rafter comes back as a member with the outlines written for its solid.
    ASSERT_EQ(e->balkenAnzahl, sparren);
    const size_t a0 = text.find("A0=", text.find("[Holz1]"));
    double w[6];
    ASSERT_EQ(std::sscanf(text.c_str() + a0, "A0=%lf,%lf,%lf,%lf,%lf,%lf", &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), 6);
    const DACH_Balken& b = e->balken[0];
    ASSERT_EQ(b.n, 5);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(b.umrissA1[j], w[j], 1e-2);
        EXPECT_NEAR(b.umrissA2[j], w[3 + j], 1e-2);
    }
    EXPECT_EQ(e->gen.mitSparren, 0);
    dachtest::Freigeben(e);
    dachtest::Freigeben(d);
}

TEST(HolzAustausch, BadFilesMakeNoRoof) {
    dachtest::MeldungenInsLog();
    const std::string flaeche = "[Global]\nEinheitenfaktor=0.01\n[Flaeche1]\nTyp=0\n0=0,0,0\n1=100,0,0\n";
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"no number", flaeche + "2=100,abc,0\n", "[Flaeche1], Schluessel 2"},
        {"short point", flaeche + "2=100,100\n", "[Flaeche1], Schluessel 2"},
        {"short member line", flaeche + "2=100,100,0\n[Holz1]\nTyp=65\nb/d=8,20\nVektor=1,0,0\nA0=1,2,3,4,5\n",
         "[Holz1], Schluessel A0"},
        {"bad factor", "[Global]\nEinheitenfaktor=x\n", "[Global], Schluessel Einheitenfaktor"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben("ovdach_schlecht.txt", f.inhalt);
        const size_t marke = dachtest::LogMarke();
        DACH_Struktur* d = reinterpret_cast<DACH_Struktur*>(1);
        EXPECT_EQ(DadaZadTestZIRO(TempOrdner().c_str(), "ovdach_schlecht.txt", &d), 0);
        EXPECT_EQ(d, nullptr);
        EXPECT_NE(dachtest::LogSeit(marke).find(f.meldung), std::string::npos);
    }
    // A zero vector skips its member; the next one is still read.
    Schreiben("ovdach_vektor.txt", flaeche + "2=100,100,0\n[Holz1]\nTyp=65\nBreite=8\nH\xF6he=20\nVektor=0,0,0\n"
                                             "[Holz2]\nTyp=65\nBreite=8\nH\xF6he=20\nVektor=1,0,0\n"
                                             "A0=0,0,0,0,8,0\nA1=100,0,0,100,8,0\nA2=100,0,20,100,8,20\n");
    DACH_Struktur* d = nullptr;
    ASSERT_EQ(DadaZadTestZIRO(TempOrdner().c_str(), "ovdach_vektor.txt", &d), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->balkenAnzahl, 1);
    EXPECT_EQ(d->aussen->flaechenAnzahl, 1);
    dachtest::Freigeben(d);
}

TEST(HolzAustausch, SampleRoofsBuild) {
    dachtest::MeldungenInsLog();
    DACH_Struktur* d = nullptr;
    ASSERT_EQ(DadaZadTestFreiesDach(&d), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->aussen->flaechenAnzahl, 2);
    EXPECT_EQ(holztest::ArtenZaehlen(d)[kBalkenFrei], 12);
    EXPECT_EQ(holztest::ArtenZaehlen(d)[kBalkenFusspfette], 2);
    EXPECT_EQ(d->zusatzBalkenAnzahl, 2) << "the two foot purlins' lines";
    dachtest::Freigeben(d);

    ASSERT_EQ(DadaZadTestZarn(&d), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->aussen->flaechenAnzahl, 9);
    EXPECT_DOUBLE_EQ(d->gen.konstruktionsdicke, 30);
    EXPECT_EQ(d->aussen->flaechen[6].vater, 5) << "the openings belong to the face before them";
    dachtest::Freigeben(d);

    const float punkte[] = {0, 0, 10, 0, 10, 8, 0, 8};
    ASSERT_EQ(DadaZadTestKrueppelwalmdachMitEulenloch(4, punkte, &d), 1);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->konturAnzahl, 4);
    EXPECT_DOUBLE_EQ(d->kontur[0].p1[0], -50);
    EXPECT_EQ(d->kontur[0].knickAnzahl, 2);
    EXPECT_DOUBLE_EQ(d->kontur[0].knicke[0].neigung, 35);
    EXPECT_DOUBLE_EQ(d->kontur[3].knicke[1].hoehe, 450);
    EXPECT_DOUBLE_EQ(d->gen.sparrendicke, 20);
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 1);
    dachtest::Freigeben(d);
    EXPECT_EQ(DadaZadTestTonnenDach(), 1);
}
}  // namespace
