// The project settings defaults read from and written to the section "Projekt" of a settings
// file, with their clamps and the paper table.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "Projekt.h"
#include "Projekteinstellungen.h"

namespace einstellungentest {

std::string gIni;

std::string Lies(const char* s, const char* k) {
    char b[64] = {};
    GetPrivateProfileStringA(s, k, "", b, sizeof b, gIni.c_str());
    return b;
}
float Single(const char* s, const char* k, float v) {
    const std::string t = Lies(s, k);
    return t.empty() ? v : std::stof(t);
}
int32_t Ganzzahl(const char* s, const char* k, int32_t v) {
    const std::string t = Lies(s, k);
    return t.empty() ? v : std::stoi(t);
}
bool Wahr(const char* s, const char* k, bool v) {
    const std::string t = Lies(s, k);
    return t.empty() ? v : t == "1";
}
void SingleSchreiben(const char* s, const char* k, float v) {
    WritePrivateProfileStringA(s, k, std::to_string(v).c_str(), gIni.c_str());
}
void GanzzahlSchreiben(const char* s, const char* k, int32_t v) {
    WritePrivateProfileStringA(s, k, std::to_string(v).c_str(), gIni.c_str());
}
void WahrSchreiben(const char* s, const char* k, bool v) { WritePrivateProfileStringA(s, k, v ? "1" : "0", gIni.c_str()); }

struct EinstellungenTest : ::testing::Test {
    tEinstellungsquelle vorher;
    tProjektEinstellungen gesichert;
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        gIni = std::string(temp) + "projekt_einstellungen_test.ini";
        DeleteFileA(gIni.c_str());
        vorher = ProjektEinstellungsquelle();
        ProjektEinstellungsquelle() = {&Single, &Ganzzahl, &Wahr, &SingleSchreiben, &GanzzahlSchreiben, &WahrSchreiben};
        gesichert = VorgabeEinstellungen();
    }
    void TearDown() override {
        ProjektEinstellungsquelle() = vorher;
        VorgabeEinstellungen() = gesichert;
        DeleteFileA(gIni.c_str());
    }
};

TEST_F(EinstellungenTest, StoredValuesAreClampedAndPaperComesFromTheTable) {
    struct Fall {
        const char* format;
        const char* massstab;
        float breite, hoehe;
        int32_t frei;
    };
    const Fall faelle[] = {{"2", "0", 0.297f, 0.420f, 1}, {"11", "9000", 1.0f, 1.0f, 5000}, {"3", "40", 0.420f, 0.297f, 40}};
    for (const Fall& f : faelle) {
        WritePrivateProfileStringA("Projekt", "Papierformat", f.format, gIni.c_str());
        WritePrivateProfileStringA("Projekt", "Papierbreite", "1.0", gIni.c_str());
        WritePrivateProfileStringA("Projekt", "Papierhoehe", "1.0", gIni.c_str());
        WritePrivateProfileStringA("Projekt", "Massstab 1 zu", f.massstab, gIni.c_str());
        WritePrivateProfileStringA("Projekt", "TagB", "3.5", gIni.c_str());
        WritePrivateProfileStringA("Projekt", "Einheit", "9", gIni.c_str());
        ProjektEinstellungenLesen();
        const tProjektEinstellungen& e = VorgabeEinstellungen();
        EXPECT_FLOAT_EQ(e.Papierbreite, f.breite) << f.format;
        EXPECT_FLOAT_EQ(e.Papierhoehe, f.hoehe) << f.format;
        EXPECT_EQ(e.MassstabFrei, f.frei) << f.massstab;
        EXPECT_FLOAT_EQ(e.TagFarbe[2], 1.0f);
        EXPECT_EQ(e.Einheit, 5);
    }
}

TEST_F(EinstellungenTest, WrittenRecordReadsBackAndNewProjectsTakeIt) {
    tProjektEinstellungen e;
    e.Massstab = 3;
    e.MassstabFrei = 250;
    e.Einheit = 0;
    e.Papierformat = 11;
    e.Papierbreite = 0.5f;
    e.Papierhoehe = 0.7f;
    ProjektEinstellungenSchreiben(e);
    VorgabeEinstellungen() = tProjektEinstellungen{};
    ProjektEinstellungenLesen();
    const tProjektEinstellungen& z = VorgabeEinstellungen();
    EXPECT_EQ(z.Massstab, 3);
    EXPECT_EQ(z.MassstabFrei, 250);
    EXPECT_EQ(z.Einheit, 0);
    EXPECT_FLOAT_EQ(z.Papierhoehe, 0.7f);
    ProjektSchliessenOhneFrage();
    EXPECT_EQ(&ProjektEinstellungen(), &VorgabeEinstellungen()) << "without a project the default record answers";
    ASSERT_TRUE(NeuesProjekt());
    EXPECT_EQ(ProjektEinstellungen().MassstabFrei, 250) << "a new project starts from the defaults";
    EXPECT_EQ(Laengeneinheit(), 0);
    ProjektSchliessenOhneFrage();
    LaengeneinheitSetzen(2);
}

}  // namespace einstellungentest
