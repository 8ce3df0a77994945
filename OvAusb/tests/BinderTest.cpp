// Binding the dialog and roof libraries at run time: texts, settings path, post objects, and
// the one report of a missing library or function.
#include <gtest/gtest.h>

#include <string>

#include "AusbTestSupport.h"
#include "OvAusb.h"
#include "OvResolver.h"

namespace bindertest {

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(DlgResolver, MissingLibraryIsReportedOnceAndAnswersEmpty) {
    ausbtest::MessageLog log;
    ovausb::COvDlg_Resolver resolver("OvAusbNoSuchDlg.dll");
    EXPECT_STREQ(resolver.LoadText(100), "");
    EXPECT_STREQ(resolver.LoadText(100), "");
    EXPECT_STREQ(resolver.GetIniPath(), "");
    EXPECT_EQ(resolver.GetTreppenAnzahlPfostenObjekte(), 0);
    double a = 0, b = 0, c = 0;
    EXPECT_EQ(resolver.GetTreppenPfostenObjektAbmessungen(0, &a, &b, &c), 0);
    EXPECT_EQ(Count(log.Text(), "LoadLibrary m_hOvDlgDll == NULL"), 1u);
}

TEST(DlgResolver, TextsComeFromTheLibrarysStringTableAndGrowTheBuffer) {
    ausbtest::MessageLog log;
    ovausb::COvDlg_Resolver resolver("OvAusbTestDlg.dll");
    EXPECT_STREQ(resolver.LoadText(100), "Rahmentextur");
    EXPECT_STREQ(resolver.LoadText(4711), "");  // no such text
    EXPECT_EQ(std::string(resolver.LoadText(509)), std::string(509, 'x'));
    EXPECT_EQ(resolver.BufferPages(), 1);
    EXPECT_EQ(std::string(resolver.LoadText(511)), std::string(511, 'y'));
    EXPECT_EQ(resolver.BufferPages(), 2);
    // The stand-in lacks one export: reported once, under its own name.
    EXPECT_EQ(Count(log.Text(), "GetProcAddress OvDlg: ImportPromptDialog"), 1u);
    EXPECT_EQ(Count(log.Text(), "GetProcAddress OvDlg"), 1u);
}

TEST(DlgResolver, PostObjectsFallBackToEmptyTextsNeverNull) {
    ausbtest::MessageLog log;
    ovausb::COvDlg_Resolver resolver("OvAusbTestDlg.dll");
    EXPECT_STREQ(resolver.GetIniPath(), "C:\\Orvan\\test.ini");
    EXPECT_EQ(resolver.GetTreppenAnzahlPfostenObjekte(), 2);
    EXPECT_STREQ(resolver.GetTreppenPfostenBezeichnung(1), "Pfosten eckig");
    EXPECT_STREQ(resolver.GetTreppenPfostenObjektNamen(0), "pfrund.ovo");
    EXPECT_STREQ(resolver.GetTreppenPfostenBezeichnung(3), "");  // null from the library
    EXPECT_STREQ(resolver.GetTreppenPfostenBezeichnung(5), "");  // thrown in the library
    double a = 0, b = 0, c = 0;
    EXPECT_EQ(resolver.GetTreppenPfostenObjektAbmessungen(0, &a, &b, &c), 1);
    EXPECT_DOUBLE_EQ(c, 1.0);
    EXPECT_EQ(resolver.GetTreppenPfostenObjektAbmessungen(1, &a, &b, &c), 0);
}

TEST(DachResolver, MissingRoofLibraryGivesZeroAndOneReport) {
    ausbtest::MessageLog log;
    ovausb::COvDach_Resolver resolver("OvAusbNoSuchDach.dll");
    SlapMatListe list{};
    EXPECT_EQ(resolver.DaecherGetMaterials(1, &list), 0);
    EXPECT_EQ(resolver.GaubenGetMaterials(1, &list), 0);
    EXPECT_EQ(list.anzahl, 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace bindertest

namespace bindertest {

// A library is taken from the folder of the module that binds it, whatever the current folder.
TEST(DlgResolver, BareNamesAreLoadedFromTheModulesOwnFolder) {
    char exe[MAX_PATH] = "";
    ASSERT_GT(::GetModuleFileNameA(nullptr, exe, MAX_PATH), 0u);
    std::string ordner(exe);
    ordner.resize(ordner.find_last_of("\\/") + 1);
    struct Fall {
        const char* name;
        std::string pfad;
    } faelle[] = {
        {"OvAusbTestDlg.dll", ordner + "OvAusbTestDlg.dll"},
        {"C:\\anders\\OvDlg.dll", "C:\\anders\\OvDlg.dll"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ovausb::ResolverModulPfad(f.name), f.pfad) << f.name;

    char alt[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, alt);
    char temp[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, temp);
    ASSERT_TRUE(::SetCurrentDirectoryA(temp));
    ovausb::COvDlg_Resolver resolver("OvAusbTestDlg.dll");
    EXPECT_STREQ(resolver.LoadText(100), "Rahmentextur");
    ::SetCurrentDirectoryA(alt);
}

}  // namespace bindertest
