// DIN 277 usage kinds from "NutzArt.ini": dummies without the file, sections by short and long
// names, unknown sections, syntax errors with their line numbers, lookups, filters, the area
// classes and the room dialog's boxes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Din277.h"
#include "Meldungen.h"

namespace din277_test {

struct Protokoll {
    std::vector<std::string> texte;
    static int32_t Rueckruf(void* logger, const char* text, tArgumentliste) {
        static_cast<Protokoll*>(logger)->texte.push_back(text ? text : "");
        return 0;
    }
};

class Din277 : public ::testing::Test {
protected:
    void SetUp() override {
        NutzungsartenZuruecksetzen();
        MeldungenUnterdruecken();
        MeldungsumleitungSetzen(vorher_, &Protokoll::Rueckruf, &protokoll_);
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        datei_ = std::string(temp) + "model_tests_NutzArt.ini";
    }
    void TearDown() override {
        tMeldungsumleitung egal;
        MeldungsumleitungSetzen(egal, vorher_.rueckruf, vorher_.logger);
        MeldungenZulassen();
        std::remove(datei_.c_str());
        NutzungsartenZuruecksetzen();
    }
    void Schreiben(const char* text) {
        FILE* f = std::fopen(datei_.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
    Protokoll protokoll_;
    tMeldungsumleitung vorher_;
    std::string datei_;
};

TEST_F(Din277, DummiesWithoutTheFile) {
    NutzArtINIDateiSetzen((datei_ + ".fehlt").c_str());
    tNutzungsart* standard = StandardNutzungsart();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->Gruppe, 2);
    EXPECT_EQ(standard->OZ, "1");
    EXPECT_EQ(standard->Name, "Hauptnutzfl\xE4" "che 1");
    tAlleNutzungsartenEinerFlaeche* vf = AlleNutzungsarten().Flaeche(10);
    ASSERT_EQ(vf->Count, 1);
    EXPECT_EQ(vf->Art(0)->OZ, "9");
    EXPECT_EQ(vf->Art(0)->Name, "Verkehrsfl\xE4" "che");
    EXPECT_TRUE(IstNichtZugeordnet(NutzungsartAusOZ("4711")));
    EXPECT_EQ(NichtZugeordneteNutzungsart()->Gruppe, 11);
    EXPECT_TRUE(protokoll_.texte.empty());
}

TEST_F(Din277, SectionsByShortAndLongNames) {
    Schreiben("; usage kinds\r\n"
              "vorher ohne Abschnitt\r\n"
              "[Hauptnutzfl\xE4" "che 2]\r\n"
              "2.1=B\xFC" "ror\xE4" "ume\r\n"
              "\r\n"
              "[Gibt es nicht]\r\n"
              "99=wird \xFC" "bersprungen\r\n"
              "[NF - B\xFC" "roarbeit]\r\n"
              "2.2=Gro\xDF" "raumb\xFC" "ro\r\n"
              "2.1=doppelt\r\n"
              "kein Gleichheitszeichen\r\n");
    NutzArtINIDateiSetzen(datei_.c_str());
    NutzungsartenLaden();
    tAlleNutzungsartenEinerFlaeche* buero = AlleNutzungsarten().Flaeche(3);
    ASSERT_EQ(buero->Count, 2);
    EXPECT_EQ(buero->Art(0)->OZ, "2.1");
    EXPECT_EQ(buero->Art(0)->Name, "B\xFC" "ror\xE4" "ume");
    EXPECT_EQ(buero->Art(1)->Name, "Gro\xDF" "raumb\xFC" "ro");
    EXPECT_EQ(NutzungsartAusOZ("2.2"), buero->Art(1));
    EXPECT_EQ(AlleNutzungsarten().Flaeche(2)->Art(0)->OZ, "1");   // untouched groups get their dummy
    EXPECT_TRUE(IstNichtZugeordnet(NutzungsartAusOZ("99")));
    // The line before the first section and the line without "=" (line 11) are reported.
    ASSERT_EQ(protokoll_.texte.size(), 2u);
    EXPECT_NE(protokoll_.texte[0].find("Syntaxfehler in %s"), std::string::npos);
    // A name set after loading is not taken.
    NutzArtINIDateiSetzen("anders.ini");
    EXPECT_EQ(NutzungsartAusOZ("2.2"), buero->Art(1));
}

TEST_F(Din277, FiltersAndAreaClasses) {
    struct Fall {
        int32_t a, b;
        bool gleich, passt;
    };
    for (const Fall& f : {Fall{3, 3, true, true}, Fall{0, 9, true, true}, Fall{1, 5, false, true},
                          Fall{1, 8, false, false}, Fall{4, 5, false, false}}) {
        EXPECT_EQ(NutzungsfilterGleich(f.a, f.b), f.gleich) << f.a << " " << f.b;
        EXPECT_EQ(NutzungsfilterPasst(f.a, f.b), f.passt) << f.a << " " << f.b;
    }
    EXPECT_EQ(AlleFlaechenachDIN277().Anzahl(), 48);
    tFlaechenachDIN277* k = FlaecheNachDIN277Suchen(1, 0);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nutzungsfilter, 1);
    EXPECT_EQ(k->aktUA, 0);
    EXPECT_EQ(FlaecheNachDIN277Suchen(12, 0), nullptr);
    tFlaechenachDIN277* wohnen = FlaecheNachDIN277Suchen(2, 0);
    tFlaechenachDIN277* technik = FlaecheNachDIN277Suchen(9, 0);
    int raum = 0;
    RaumbuchAbfrage.Ansicht = 0;
    wohnen->Raeume[0].push_back(&raum);
    technik->Raeume[0].push_back(&raum);
    EXPECT_TRUE(k->RB_KenntFlaechenart(k));
    EXPECT_TRUE(k->RB_KenntFlaechenart(wohnen));     // filter 1 takes the main usable areas
    EXPECT_FALSE(k->RB_KenntFlaechenart(technik));
    EXPECT_FALSE(k->RB_KenntFlaechenart(FlaecheNachDIN277Suchen(2, 1)));   // empty lists
    wohnen->Raeume[0].clear();
    technik->Raeume[0].clear();
    EXPECT_EQ(RegionBuchstabe(2), 'b');
}

TEST_F(Din277, RoomDialogBoxes) {
    NutzArtINIDateiSetzen((datei_ + ".fehlt").c_str());
    HWND boxen[3];
    for (HWND& b : boxen) {
        b = ::CreateWindowExA(0, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_CHILD, 0, 0, 100, 100, HWND_MESSAGE, nullptr,
                              nullptr, nullptr);
        ASSERT_NE(b, nullptr);
    }
    tNutzungsDaten daten;
    daten.Gruppe = 10;
    daten.OZ = "9";
    daten.Name = "verkehrsfl\xE4" "che";
    NutzungsartBoxenFuellen(boxen[0], boxen[1], daten, boxen[2]);
    EXPECT_EQ(::SendMessageA(boxen[0], CB_GETCOUNT, 0, 0), 10);
    char text[128] = {};
    ::SendMessageA(boxen[0], CB_GETLBTEXT, ::SendMessageA(boxen[0], CB_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "VF - Verkehrserschlie\xDF" "ung und -sicherung");
    EXPECT_EQ(::SendMessageA(boxen[1], CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(::SendMessageA(boxen[1], CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(::SendMessageA(boxen[2], CB_GETCURSEL, 0, 0), 0);   // the name matched without regard to case
    NutzungsartBoxenFuellen(boxen[0], nullptr, daten, nullptr);   // nil boxes are skipped
    for (HWND b : boxen) ::DestroyWindow(b);
}

}  // namespace din277_test
