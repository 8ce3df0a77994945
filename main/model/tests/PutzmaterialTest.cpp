// Plasters: the default first, names without regard to case, typed names trimmed, the saved
// table byte for byte, loading by index and refusing damaged tables.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "Meldungen.h"
#include "Putzmaterial.h"

namespace putzmaterial_test {

struct Protokoll {
    int32_t anzahl = 0;
    static int32_t Rueckruf(void* logger, const char*, tArgumentliste) {
        ++static_cast<Protokoll*>(logger)->anzahl;
        return 0;
    }
};

TEST(Putzmaterial, DefaultFirstAndNamesWithoutCase) {
    tPutzMaterial* kalk = PutzMitBezeichnungEX("Kalkputz", 7);
    ASSERT_NE(kalk, nullptr);
    EXPECT_EQ(kalk->Daten, 7);
    EXPECT_EQ(PutzMitBezeichnung("KALKPUTZ"), kalk);
    EXPECT_EQ(PutzMitBezeichnungEX("kalkputz", 9), kalk);
    PutzMitBezeichnungEX("Aussenputz", 0);
    EXPECT_EQ(AllePutzmaterialien().Putz(0), DerStandardPutz());
    EXPECT_EQ(DerStandardPutz()->Name, "<Ohne Putz>");
    EXPECT_TRUE(IstStandardPutz(PutzMitBezeichnung("")));
    EXPECT_EQ(PutzMitBezeichnung("Gibt es nicht"), nullptr);
    EXPECT_EQ(NeuerPutz("", 0), nullptr);
}

TEST(Putzmaterial, TableByteForByteAndBack) {
    PutzMitBezeichnungEX("Kalkputz", 0);
    PutzMitBezeichnungEX("Aussenputz", 0);
    PutzLadenSpeichernInit();
    tAllePutzmaterialien& l = AllePutzmaterialien();
    std::string erwartet;
    for (int32_t i = 0; i < l.Count; ++i) erwartet += l.Putz(i)->Name + '\0';
    const int32_t groesse = 12 + static_cast<int32_t>(erwartet.size());
    ASSERT_EQ(nByteZumSpeichern(), groesse);
    tPuffer block;
    ASSERT_TRUE(PutzInSpeicherSchreiben(block));
    ASSERT_EQ(block.Groesse, groesse);
    const int32_t kopf[3] = {12, groesse, l.Count};
    EXPECT_EQ(std::memcmp(block.Zeiger, kopf, 12), 0);
    EXPECT_EQ(std::memcmp(static_cast<char*>(block.Zeiger) + 12, erwartet.data(), erwartet.size()), 0);
    EXPECT_EQ(std::string(static_cast<char*>(block.Zeiger) + 12), "<Ohne Putz>");   // index 0 is the default
    PutzLadenSpeichernDone();
    PutzLadenSpeichernInit();
    ASSERT_TRUE(PutzAusSpeicherLaden(block));
    EXPECT_EQ(block.Zeiger, nullptr);   // taken over
    EXPECT_TRUE(IstStandardPutz(PutzMitPersIndex(0, 0)));
    EXPECT_EQ(PutzMitPersIndex(1, 0)->Name, l.Putz(1)->Name);
    EXPECT_TRUE(IstStandardPutz(PutzMitPersIndex(99, 0)));
    EXPECT_TRUE(IstStandardPutz(PutzMitPersIndex(-1, 0)));
    PutzLadenSpeichernDone();
    EXPECT_TRUE(IstStandardPutz(PutzMitPersIndex(1, 0)));   // the loaded table is gone
}

TEST(Putzmaterial, DamagedTablesAreRefused) {
    tMeldungsumleitung vorher;
    Protokoll protokoll;
    MeldungenUnterdruecken();
    MeldungsumleitungSetzen(vorher, &Protokoll::Rueckruf, &protokoll);
    struct Fall {
        const char* name;
        std::vector<int32_t> kopf;
        std::string namen;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"count past the block", {12, 16, 2}, std::string("abc", 4), false},
        {"name past the block", {12, 16, 1}, "abcd", false},
        {"size past the block", {12, 99, 1}, std::string("abc", 4), false},
        {"negative count", {12, 16, -1}, std::string("abc", 4), false},
        {"header does not fit", {12, 16}, "", true},
    };
    for (const Fall& f : faelle) {
        PutzLadenSpeichernInit();
        const int32_t vorherMeldungen = protokoll.anzahl;
        tPuffer block;
        const int32_t groesse = static_cast<int32_t>(4 * f.kopf.size() + f.namen.size());
        ASSERT_TRUE(PufferAnlegen(block, groesse, 1));
        std::memcpy(block.Zeiger, f.kopf.data(), 4 * f.kopf.size());
        std::memcpy(static_cast<char*>(block.Zeiger) + 4 * f.kopf.size(), f.namen.data(), f.namen.size());
        EXPECT_EQ(PutzAusSpeicherLaden(block), f.angenommen) << f.name;
        EXPECT_NE(block.Zeiger, nullptr) << f.name;   // not taken over
        EXPECT_EQ(AllePutzmaterialien().nGeladen, 0) << f.name;
        EXPECT_EQ(protokoll.anzahl - vorherMeldungen, f.angenommen ? 0 : 1) << f.name;
        PufferFreigeben(block);
    }
    tMeldungsumleitung egal;
    MeldungsumleitungSetzen(egal, vorher.rueckruf, vorher.logger);
    MeldungenZulassen();
}

TEST(Putzmaterial, ComboBoxes) {
    HWND box = ::CreateWindowExA(0, "COMBOBOX", "", CBS_DROPDOWN | WS_CHILD, 0, 0, 100, 100, HWND_MESSAGE, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    tPutzMaterial* kalk = PutzMitBezeichnungEX("Kalkputz", 0);
    FuelleCBox(box, kalk);
    EXPECT_EQ(::SendMessageA(box, CB_GETCOUNT, 0, 0), AllePutzmaterialien().Count);
    EXPECT_EQ(HolePutz(box, false, 0, false), kalk);
    ::SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ::SetWindowTextA(box, "  Lehmputz  ");
    tPutzMaterial* lehm = HolePutz(box, true, 3, true);
    ASSERT_NE(lehm, nullptr);
    EXPECT_EQ(lehm->Name, "Lehmputz");
    EXPECT_EQ(HolePutz(box, false, 0, false), lehm);   // refilled with it selected
    EXPECT_EQ(HolePutz(nullptr, true, 0, false), nullptr);
    ::DestroyWindow(box);
}

}  // namespace putzmaterial_test
