#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FeApi.h"
#include "FeApiCarriers.h"
#include "MFenster.h"
#include "TestFolder.h"

namespace fenstertext_test {

// A window with something of every kind the text holds: a frame with a transom and mullions, a
// rectangular, an arched and a pointed-arch sash, an opening with edging and louvres, a
// glazing-bar pattern, fittings, an extra dimension and an additional object.
void BuildRichWindow(CMFenster& f) {
    f.SetBezeichnung("Probe 1");
    f.m_Kommentare = {"erste Zeile", "zweite Zeile"};
    f.SetBruestungVorgegeben(true);
    f.SetBruestungsHoehe(85.5);
    for (double x : {60.0, 60.0, 60.0}) f.AddAchseVerti(x);
    for (double y : {100.0, 120.0}) f.AddAchseHori(y);
    CMKnoten a(0, 0), b(1, 1), c(1, 0), d(3, 1), e(0, 1), g(1, 2), h(3, 2);
    CMFensterSatz* s0 = f.AddFluegel(1, 0, a, b);
    CMFensterSatz* s1 = f.AddFluegel(1, 3, c, d);
    CMFensterSatz* s2 = f.AddFluegel(2, 0, e, g);
    CMFensterSatz* s3 = f.AddFluegel(5, 0, b, h);
    s0->SetName("Links");
    s0->m_lGangArt = 4;
    s0->ErzeugeBeschlag(CMBeschlag::FENSTERGRIFF, CMFensterSatz::BP_RM, -3, 0, 90);
    s0->ErzeugeBeschlag(CMBeschlag::SCHARNIER, CMFensterSatz::BP_LO, 0, -10, 0);
    s0->m_SprossenBild.m_lFluegelIndex = 0;
    s0->m_SprossenBild.m_dBereich = 100;
    s0->m_SprossenBild.m_dBreite = 3;
    s0->m_SprossenBild.m_dDicke = 2;
    CMSprosse bar;
    bar.werte[0] = -50, bar.werte[1] = 45, bar.werte[2] = 50, bar.werte[3] = 45;
    s0->m_SprossenBild.m_Punktsprossen.push_back(bar);
    s1->m_lOeffSeite = 1;
    long o = s1->ErzeugeOeffnung();
    CMOeffnung* op = s1->GetOeffnungPtr(o);
    op->m_dBreite = 40, op->m_dHoehe = 30, op->m_bEinfassung = true, op->m_dEinfassBreite = 2;
    op->m_dEinfassDicke = 3;
    op->m_Fuellung.m_lArt = CMFuellung::LAMELLEN;
    op->m_Fuellung.m_dLamellenBreite = 5;
    op->m_Fuellung.m_dLamellenAbstand = 4;
    s2->m_dStich = 30;
    s3->m_dNeigung = 30;
    s3->m_dAbstand = 20;
    CMBauteil mullion;
    mullion.m_dBreite = 8;
    f.AddRahmenEinzelBauteil(CMKnoten(0, 1), CMKnoten(3, 1), mullion);
    f.AddRahmenEinzelBauteil(CMKnoten(1, 0), CMKnoten(1, 1), mullion);
    f.AddRahmenEinzelBauteil(CMKnoten(1, 1), CMKnoten(1, 2), mullion);
    CMZusatzMasz dim;
    dim.m_Name = "Breite";
    dim.SetHorizontal(CMKnoten(0, 0), CMKnoten(3, 0));
    dim.m_dLaenge = 180;
    dim.m_FixedLengths = {180, 200};
    f.AddZusatzMasz(dim);
    f.GetRahmenPtrEx()->ErzeugeObjekt(nullptr, 1);
}

std::string Buffer(CFeApi& api) {
    long count = 0;
    char* bytes = nullptr;
    api.WriteToBuffer(count, bytes);
    std::string out(bytes ? bytes : "", static_cast<size_t>(count));
    CFeApi::FreeBuffer(bytes);
    return out;
}

CMFenster& Model(CFeApi& api) { return *static_cast<CMFenster*>(api.GetMFensterPtr()); }

// The text of the rich window as the library writes it after one computation.
std::string CanonicalBuffer() {
    CFeApi api;
    BuildRichWindow(Model(api));
    EXPECT_EQ(api.Berechne(), 1);
    Model(api).Invalidiere();  // makes the glazing bars of the pattern
    EXPECT_EQ(api.Berechne(), 1);
    return Buffer(api);
}

TEST(FensterText, RichWindowSurvivesBufferFileAndCompressedFile) {
    const std::string buffer = CanonicalBuffer();
    ASSERT_FALSE(buffer.empty());
    CFeApi fromBuffer;
    ASSERT_EQ(fromBuffer.ReadFromBuffer(static_cast<long>(buffer.size()), buffer.data()), 1);
    EXPECT_EQ(Buffer(fromBuffer), buffer);
    CMFenster& w = Model(fromBuffer);
    EXPECT_EQ(w.lGetAnzahlFluegel(), 4);
    EXPECT_EQ(w.GetFluegelPtr(0)->lGetAnzahlBeschlaege(), 2);
    EXPECT_EQ(w.GetFluegelPtr(0)->m_SprossenBauteile.size(), 1u);
    EXPECT_EQ(w.GetFluegelPtr(1)->GetOeffnungPtr(0)->GetAnzahlEinfassBauteile(), 4);
    EXPECT_EQ(w.GetFluegelPtr(3)->GetForm(), 5);
    EXPECT_EQ(w.GetRahmenPtrEx()->lGetAnzahlObjekte(), 1);
    EXPECT_EQ(w.lGetAnzahlZusatzMasze(), 1);
    EXPECT_EQ(w.m_Kommentare.size(), 2u);

    TestFolder dir;
    ASSERT_EQ(fromBuffer.WriteToFile(dir.File("probe.afm")), 1);
    CFeApi fromFile;
    ASSERT_EQ(fromFile.ReadFromFile(dir.File("probe.afm")), 1);
    EXPECT_EQ(Buffer(fromFile), buffer);

    std::string crText = buffer;
    for (char& ch : crText) ch = ch == '#' ? '\r' : ch;
    dir.WriteFile("probe.cfm", Compress(crText));
    CFeApi fromCfm;
    ASSERT_EQ(fromCfm.ReadFromCompressedFile(dir.File("probe.cfm")), 1);
    EXPECT_EQ(Buffer(fromCfm), buffer);
}

TEST(FensterText, SectionsAndKeysAsWritten) {
    CFeApi api;
    const std::string buffer = CanonicalBuffer();
    api.ReadFromBuffer(static_cast<long>(buffer.size()), buffer.data());
    CIniFile text;
    Model(api).SaveToBuffer(text);
    std::vector<std::string> headers;
    for (const CString& l : text.m_lines) {
        if (l.GetLength() > 0 && l[0] == '[') headers.push_back(l.str());
    }
    const std::vector<std::string> want = {"[Allgemeines]", "[Achsen]",    "[Masz1]",        "[Rahmen]", "[Fluegel1]",
                                           "[Fluegel2]",    "[Fluegel3]", "[Fluegel4]",    "[Sprossenbild1]", "[Objekt1]"};
    EXPECT_EQ(headers, want);
    EXPECT_EQ(text.m_lines[1].str(), "Version=27.00");
    CString v;
    ASSERT_TRUE(text.GetString("Allgemeines", "BRH", v));
    EXPECT_STREQ(v, "1,85.5");
    ASSERT_TRUE(text.GetString("Rahmen", "Z1", v));
    EXPECT_STREQ(v, "0,1,3,1,8,4,0,1,2,1,2");
    ASSERT_TRUE(text.GetString("Fluegel2", "Typ", v));
    EXPECT_STREQ(v, "1,3");
    ASSERT_TRUE(text.GetString("Fluegel1", "RahmenDefaults", v));
    EXPECT_STREQ(v, "6,2,1,3,1,3,4");
    ASSERT_TRUE(text.GetString("Fluegel4", "Neigung", v));
    EXPECT_STREQ(v, "30");
    ASSERT_TRUE(text.GetString("Masz1", "Fixed", v));
    EXPECT_STREQ(v, "0,180,200");
}

TEST(FensterText, DamagedTextsAreRefusedAndTheWindowKeepsItsDefinition) {
    const std::string good = CanonicalBuffer();
    struct Case {
        const char* find;
        const char* replace;
        const char* named;
    } cases[] = {
        {"Rahmendicke=4#", "Rahmendicke=vier#", "Rahmendicke=vier"},
        {"Knoten1=0,0#Knoten2=0,0#R1=6,0,", "R1=6,0,", "[Rahmen]"},
        {"Stich=30#", "Stich=30x#", "Stich=30x"},
    };
    for (const Case& c : cases) {
        std::string bad = good;
        size_t at = bad.find(c.find);
        ASSERT_NE(at, std::string::npos) << c.find;
        bad.replace(at, std::strlen(c.find), c.replace);
        CFeApi api;
        ASSERT_EQ(api.ReadFromBuffer(static_cast<long>(good.size()), good.data()), 1);
        EXPECT_EQ(api.ReadFromBuffer(static_cast<long>(bad.size()), bad.data()), 0) << c.find;
        CFeApi::Text256 message;
        api.GetErrorMsg(message);
        EXPECT_NE(std::strstr(message, c.named), nullptr) << message;
        EXPECT_NE(std::strstr(message, "line "), nullptr) << message;
        EXPECT_EQ(Buffer(api), good) << c.find;
    }
}

TEST(FensterText, CompressedTextThatDoesNotInflateIsRefused) {
    std::string text = CanonicalBuffer();
    for (char& ch : text) ch = ch == '#' ? '\r' : ch;
    std::string packed = Compress(text);
    TestFolder dir;
    dir.WriteFile("cut.cfm", packed.substr(0, packed.size() / 2));
    CFeApi api;
    BuildRichWindow(Model(api));
    EXPECT_EQ(api.ReadFromCompressedFile(dir.File("cut.cfm")), 0);
    EXPECT_EQ(Model(api).lGetAnzahlFluegel(), 4);
}

TEST(FensterText, NamesHoldingTheSeparatorHaveNoBufferForm) {
    CFeApi api;
    BuildRichWindow(Model(api));
    Model(api).GetFluegelPtr(0)->SetName("A#B");
    long count = 7;
    char* bytes = nullptr;
    api.WriteToBuffer(count, bytes);
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(count, 0);
    CFeApi::Text256 message;
    EXPECT_GT(api.GetErrorMsg(message), 0);
}

TEST(FensterText, CustomDataTravelsAsCommentLines) {
    CFeApi api;
    EXPECT_EQ(api.AddCustomData(""), 0);
    EXPECT_EQ(api.AddCustomData("eins"), 1);
    EXPECT_EQ(api.AddCustomData("zwei"), 1);
    EXPECT_EQ(api.DelCustomData(2), 0);
    CFeApi::Text256 t;
    ASSERT_EQ(api.GetCustomData(1, t), 1);
    EXPECT_STREQ(t, "zwei");
    EXPECT_EQ(api.DelCustomData(0), 1);
    EXPECT_EQ(api.GetNumCustomData(), 1);
    EXPECT_EQ(api.DelCustomData(-1), 1);
    EXPECT_EQ(api.DelCustomData(-1), 1);
    EXPECT_EQ(api.GetNumCustomData(), 0);
}

TEST(FensterText, FileWithParameterFormAndMissingFiles) {
    TestFolder dir;
    CMFenster f;
    BuildRichWindow(f);
    ASSERT_TRUE(f.Berechne(false));
    const CString path = dir.File("Test.AFM");
    ASSERT_TRUE(f.SaveToFile(true, path));
    CIniFile form;
    ASSERT_TRUE(form.Read(dir.File("test.txt")));
    CString v;
    EXPECT_TRUE(form.GetString("Allgemeines", "Typ", v));
    EXPECT_STREQ(v, "test");
    EXPECT_TRUE(form.GetString("Masze", "Breite", v));
    EXPECT_STREQ(v, "1800");
    EXPECT_TRUE(form.GetString("Fluegel1", "Sprossenbild1", v));
    CMFenster g;
    EXPECT_FALSE(g.ReadFromFile(dir.File("fehlt.afm")));
    CString text;
    EXPECT_EQ(g.GetFehler(text), 17);
    EXPECT_EQ(g.lGetAnzahlFluegel(), 0);
}

TEST(FensterText, CopiedInterfaceObjectsHoldTheirOwnWindow) {
    const std::string buffer = CanonicalBuffer();
    CFeApi a;
    ASSERT_EQ(a.ReadFromBuffer(static_cast<long>(buffer.size()), buffer.data()), 1);
    CFeApi b(a);
    EXPECT_NE(b.GetMFensterPtr(), a.GetMFensterPtr());
    EXPECT_EQ(Buffer(b), buffer);
    Model(b).DeleteFluegel(0);
    EXPECT_EQ(a.GetAnzahlFluegel(), 4);
    EXPECT_EQ(b.GetAnzahlFluegel(), 3);
}

}  // namespace fenstertext_test
