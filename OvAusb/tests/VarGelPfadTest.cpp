// A railing's path preparation and point classification, its bend radii, its plan symbol and
// the check of the catalogue files.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "TreppeSeiten.h"
#include "VarGelPfad.h"

namespace vargelpfadtest {

struct Railing {
    VarGelHandle h = vargel::Erzeugen("C:\\nirgends\\Standard");
    ~Railing() { VarGelFreeHandle(h); }
};

struct Pfad {
    std::vector<VarGelPunkt> punkte;
    VarGelPfad pfad{};
    Pfad(std::initializer_list<Punkt3> p, bool geschlossen = false) {
        for (const Punkt3& q : p) punkte.push_back({float(q.x), float(q.y), float(q.z), 0, 0});
        pfad = {geschlossen ? 1u : 0u, int32_t(punkte.size()), punkte.data()};
    }
};

TEST(VarGelPfad, StraightThreeMetresGivesFourPosts) {
    Railing r;
    Pfad p({{0, 0, 0}, {3, 0, 0}});
    CPoly3D v;
    ASSERT_EQ(vargel::VarGelPfadVorbereiten(*r.h, p.pfad, v), 1);
    ASSERT_EQ(v.Count(), 4);
    EXPECT_NEAR(v.points[1].x, 1.0, 1e-9);
    std::vector<CPolyEdgeInfo> kanten;
    std::vector<CPolyPointInfo> punkte;
    ASSERT_EQ(vargel::VarGelPfadAnalyse(*r.h, v, kanten, punkte), 1);
    ASSERT_EQ(kanten.size(), 3u);
    ASSERT_EQ(punkte.size(), 4u);
    for (const CPolyPointInfo& q : punkte) {
        EXPECT_EQ(q.m_nPfosten, 1);
        EXPECT_EQ(q.m_nBefestigung, 1);
        EXPECT_NEAR(q.m_dWinkel, 3.14159265358979 / 2, 1e-9);
    }
    EXPECT_EQ(kanten[0].m_bErste, 1);
    EXPECT_EQ(kanten[2].m_bLetzte, 1);

    // No post at the start, and the handrail replacing the post at the start.
    r.h->SetI(vargel::KeinPfostenAnfang, 1);
    vargel::VarGelPfadAnalyse(*r.h, v, kanten, punkte);
    EXPECT_EQ(punkte[0].m_nPfosten, 0);
    EXPECT_EQ(punkte[0].m_bUnterbrechung, 0);
    r.h->SetI(vargel::KeinPfostenAnfang, 0);
    r.h->SetI(vargel::UnterbrechungImmer + 4, 1);
    vargel::VarGelPfadAnalyse(*r.h, v, kanten, punkte);
    EXPECT_EQ(punkte[0].m_nBefestigung, 0);
    EXPECT_EQ(punkte[0].m_bUnterbrechung, 1);
    // An own start profile is profile 2.
    r.h->SetI(vargel::UnterbrechungImmer + 4, 0);
    r.h->SetI(vargel::PfostenAnfangWieStandard, 0);
    vargel::VarGelPfadAnalyse(*r.h, v, kanten, punkte);
    EXPECT_EQ(punkte[0].m_nPfosten, 2);

    // The post table: entry 1 takes its post away, entry 2 turns its post.
    int32_t ja = 1;
    float winkel = 90;
    ASSERT_EQ(VarGelSetPfostenProps(r.h, 3, 1, &ja, nullptr, nullptr), 1);
    ASSERT_EQ(VarGelSetPfostenProps(r.h, 3, 2, nullptr, &ja, &winkel), 1);
    vargel::PfostenTabelleAnwenden(*r.h, punkte);
    EXPECT_EQ(punkte[1].m_nPfosten, 0);
    EXPECT_NEAR(punkte[2].m_dWinkel, 3.14159265358979 / 2, 1e-9);
    EXPECT_EQ(punkte[3].m_nPfosten, 1);  // beyond the table
}

TEST(VarGelPfad, CornersKinksVerticalSegmentsAndOrientation) {
    Railing r;
    r.h->SetF(vargel::MaxPfostenAbstand, 0);  // no subdivision
    Pfad p({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {2, 2, 1}, {4, 2, 1}});
    CPoly3D v;
    ASSERT_EQ(vargel::VarGelPfadVorbereiten(*r.h, p.pfad, v), 1);
    ASSERT_EQ(v.Count(), 5);
    std::vector<CPolyEdgeInfo> kanten;
    std::vector<CPolyPointInfo> punkte;
    vargel::VarGelPfadAnalyse(*r.h, v, kanten, punkte);
    EXPECT_EQ(punkte[1].m_bEcke, 1);
    EXPECT_EQ(punkte[1].m_bKnick, 0);
    const double pi = 3.14159265358979;
    EXPECT_NEAR(punkte[1].m_dWinkel, (pi / 2 + pi) / 2, 1e-9);  // mean of the two normals
    EXPECT_NEAR(punkte[0].m_dWinkel, pi / 2, 1e-9);
    EXPECT_EQ(kanten[2].m_bSenkrecht, 1);
    EXPECT_EQ(kanten[2].m_dSteigung, 0);
    EXPECT_EQ(punkte[3].m_bTeilen, 1);  // after the vertical segment
    EXPECT_EQ(punkte[2].m_bKnick, 1);
    // Orientation 0 turns no post; 4 takes the fixed angle.
    r.h->SetI(vargel::PfostenAusrichtung, 4);
    r.h->SetF(vargel::PfostenWinkel, 30);
    vargel::VarGelPfadAnalyse(*r.h, v, kanten, punkte);
    EXPECT_NEAR(punkte[4].m_dWinkel, pi / 6, 1e-6);
    // Kinks and corners without posts.
    r.h->SetI(vargel::KeinPfostenAnfang + 12, 1);
    vargel::VarGelPfadAnalyse(*r.h, v, kanten, punkte);
    EXPECT_EQ(punkte[1].m_nPfosten, 0);
    EXPECT_EQ(punkte[1].m_bUnterbrechung, 0);
}

TEST(VarGelPfad, PointsAddedAtTheEndsAndCorners) {
    Railing r;
    r.h->SetF(vargel::MaxPfostenAbstand, 0);
    Pfad p({{0, 0, 0}, {2, 0, 0}, {2, 2, 1}});
    CPoly3D v;
    vargel::VarGelPfadVorbereiten(*r.h, p.pfad, v);
    EXPECT_EQ(v.Count(), 3);  // no flags: the rounded path as it is
    r.h->SetI(vargel::PfadFlags, 0x01 | 0x04 | 0x10 | 0x20);
    r.h->SetF(vargel::PfadAbstandAnfang, 0.5f);
    r.h->SetF(vargel::PfadAbstandAnfang + 4, 0.25f);
    r.h->SetF(vargel::PfadAbstandAnfang + 8, 0.1f);
    vargel::VarGelPfadVorbereiten(*r.h, p.pfad, v);
    ASSERT_EQ(v.Count(), 7);
    EXPECT_NEAR(v.points[1].x, 0.5, 1e-9);
    EXPECT_NEAR(v.points[2].x, 1.9, 1e-9);
    EXPECT_NEAR(v.points[4].z, 0.0, 1e-9);  // keeps the corner's height
    EXPECT_GT(v.points[4].y, 0.05);
    EXPECT_NEAR(v.points[5].z, 1 - 0.25 / std::sqrt(5.0), 1e-6);
}

TEST(VarGelPfad, BendRadiiByAngle) {
    Railing r;
    Pfad p({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 2}, {2, 1, 2}});
    r.h->SetF(vargel::MaxPfostenAbstand, 0);
    CPoly3D v;
    vargel::VarGelPfadVorbereiten(*r.h, p.pfad, v);
    double* radien = vargel::VarGelBiegeradien(r.h, 0.04f, v);
    ASSERT_NE(radien, nullptr);
    EXPECT_EQ(radien[0], 0);
    EXPECT_NEAR(radien[1], 3 * 0.04, 1e-6);  // a 90-degree kink: the middle factor
    EXPECT_EQ(radien[2], 0);                 // 45 degrees: below the lower limit
    EXPECT_EQ(radien[3], 0);                 // a corner: the corner factors are 0
    delete[] radien;
    EXPECT_EQ(vargel::VarGelBiegeradien(nullptr, 0.04f, v), nullptr);
}

TEST(VarGelSymbol, LinesOfTheSymbolKinds) {
    Railing r;
    Pfad offen({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    Pfad zu({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
    struct Fall {
        int art;
        const Pfad* p;
        int linien;
    } const faelle[] = {{1, &offen, 3}, {2, &offen, 8}, {1, &zu, 4}, {2, &zu, 10}};
    for (const Fall& f : faelle) {
        r.h->SetI(vargel::SymbolTyp, f.art);
        Surro2DDaten s{};
        ASSERT_EQ(VarGelSurro2D_Create(r.h, &f.p->pfad, &s), 1);
        EXPECT_EQ(s.anzahlLinien, f.linien) << f.art;
        EXPECT_EQ(s.anzahlPunkte, 2 * f.linien);
        EXPECT_EQ(s.punkteJeLinie[0], 2);
        EXPECT_EQ(s.stile[0], 0);
        if (f.art == 2) {
            // The band closes: each line starts where the one before ended.
            for (int i = 1; i < s.anzahlLinien; ++i) {
                EXPECT_NEAR(s.punkte[4 * i], s.punkte[4 * i - 2], 1e-5) << i;
                EXPECT_NEAR(s.punkte[4 * i + 1], s.punkte[4 * i - 1], 1e-5) << i;
            }
        }
        EXPECT_EQ(VarGelSurro2D_Delete(&s), 1);
        EXPECT_EQ(VarGelSurro2D_Delete(&s), 1);
    }
    // A double line without spacing becomes a single line, in the railing too.
    r.h->SetI(vargel::SymbolTyp, 2);
    r.h->SetF(vargel::SymbolLinienAbstand, 0);
    Surro2DDaten s{};
    int32_t stil[3] = {7, 7, 7};
    r.h->SetI(vargel::SymbolFlags, 0);
    ASSERT_EQ(VarGelSurro2D_CreateEx(r.h, &offen.pfad, &s, stil), 1);
    EXPECT_EQ(s.anzahlLinien, 3);
    EXPECT_EQ(r.h->I(vargel::SymbolTyp), 1);
    EXPECT_EQ(stil[0], 1);
    EXPECT_EQ(stil[2], 0);
    VarGelSurro2D_Delete(&s);
    Pfad einer({{0, 0, 0}});
    ASSERT_EQ(VarGelSurro2D_Create(r.h, &einer.pfad, &s), 1);
    EXPECT_EQ(s.anzahlLinien, 0);
    VarGelSurro2D_Delete(&s);
    EXPECT_EQ(VarGelSurro2D_Delete(nullptr), 0);
}

TEST(VarGelKatalog, FilesAreCheckedUntilTheFirstThatCannotBeRead) {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    const std::string ordner = std::string(tmp) + "vgkat" + std::to_string(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryA(ordner.c_str(), nullptr));
    const std::string unter = ordner + "\\unter";
    ::CreateDirectoryA(unter.c_str(), nullptr);
    const std::string standard = ordner + "\\Standard";
    EXPECT_EQ(vargel::KatalogDateienPruefen(standard, ordner), 0);  // no default file
    auto schreiben = [](const std::string& pfad, const std::string& inhalt) {
        HANDLE f = ::CreateFileA(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD n = 0;
        ::WriteFile(f, inhalt.data(), DWORD(inhalt.size()), &n, nullptr);
        ::CloseHandle(f);
    };
    const std::string kopf("\x08\0\0\0\x00\0\0\0Default\0", 16);
    schreiben(standard, kopf);
    EXPECT_EQ(vargel::KatalogDateienPruefen(standard, ordner + "\\fehlt"), 1);
    schreiben(ordner + "\\Balkon.gel", kopf);
    schreiben(unter + "\\kaputt.gel", "");  // inside a subfolder: not visited
    EXPECT_EQ(vargel::KatalogDateienPruefen(standard, ordner), 1);  // the subfolder is skipped
    ::DeleteFileA(standard.c_str());
    schreiben(ordner + "\\Standard2", kopf);
    EXPECT_EQ(vargel::KatalogDateienPruefen(ordner + "\\Standard2", ordner), 1);
    schreiben(ordner + "\\leer.gel", "");
    EXPECT_EQ(vargel::KatalogDateienPruefen(ordner + "\\Standard2", ordner), 0);
    for (const char* n : {"\\Balkon.gel", "\\Standard2", "\\leer.gel"}) ::DeleteFileA((ordner + n).c_str());
    ::DeleteFileA((unter + "\\kaputt.gel").c_str());
    ::RemoveDirectoryA(unter.c_str());
    ::RemoveDirectoryA(ordner.c_str());
}

}  // namespace vargelpfadtest
