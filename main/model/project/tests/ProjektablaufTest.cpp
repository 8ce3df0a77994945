// Procedures around the open project: display names, endings, read-only files, the save options,
// and the recovery copy and backups the timer makes.
#include <map>
#include <stdexcept>

#include "Meldungsprotokoll.h"
#include "ProjektTestUmgebung.h"
#include "Projektablauf.h"
#include "Projekteinstellungen.h"

namespace projektablauftest {

using projekttest::DateiLesen;
using projekttest::DateiSchreiben;
using projekttest::ProjektTest;

TEST(Anzeigename, Cases) {
    struct Fall {
        const char* datei;
        bool wiederherstellung, klammern;
        std::string erwartet;
    };
    const std::string lang(81, 'x');
    const Fall faelle[] = {
        {"C:\\Projekte\\Haus.ovpu", false, false, "Haus"},
        {"C:\\Projekte\\Haus.ovpu", false, true, "<Haus>"},
        {"C:\\Projekte\\Haus_Bundler.ovpu", false, true, "<Haus>"},
        {"", true, false, "<automatische Sicherung>"},
        {"", false, false, "<Neues Projekt>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(AnzeigenameBilden(f.datei, f.wiederherstellung, f.klammern), f.erwartet);
    }
    std::string gekuerzt(83, '.');
    gekuerzt.replace(0, 80, 80, 'x');
    EXPECT_EQ(AnzeigenameBilden("C:\\" + lang + ".ovp", false, false), gekuerzt);
}

TEST(Projektendung, OnlyTheTwoProjectEndingsPassAndTheOlderOneIsRenamed) {
    for (const char* gut : {"a.ovp", "C:\\x\\b.OVPU", "c.Ovp"}) EXPECT_TRUE(ProjektendungGueltig(gut)) << gut;
    for (const char* schlecht : {"a.txt", "C:\\x.ovp\\b", "ovpu", "a.ovpux"}) EXPECT_FALSE(ProjektendungGueltig(schlecht)) << schlecht;
    EXPECT_EQ(NeueProjektendung("C:\\p\\Haus.ovp"), "C:\\p\\Haus.ovpu");
    EXPECT_EQ(NeueProjektendung("C:\\p\\Haus.OVP"), "C:\\p\\Haus.ovpu");
    EXPECT_EQ(NeueProjektendung("C:\\p\\Haus.ovpu"), "C:\\p\\Haus.ovpu");
}

class Ablauf : public ProjektTest {
protected:
    tMeldungsprotokoll protokoll;
    static inline uint32_t uhr = 0;
    static inline int erlaubtGefragt = 0;
    static inline bool erlaubt = true;
    static inline bool werfen = false;
    static inline SYSTEMTIME zeit{};
    tSpeicheroptionen optionenVorher;

    void SetUp() override {
        ProjektTest::SetUp();
        protokoll.Einschalten();
        optionenVorher = Speicheroptionen();
        uhr = 1000;
        erlaubtGefragt = 0;
        erlaubt = true;
        werfen = false;
        zeit = SYSTEMTIME{2024, 3, 2, 5, 9, 7, 2, 0};
        AutomatikHaken() = {};
        AutomatikHaken().Uhr = [] { return uhr; };
        AutomatikHaken().Ortszeit = [](SYSTEMTIME& t) { t = zeit; };
        AutomatikHaken().SpeichernErlaubt = [] {
            ++erlaubtGefragt;
            if (werfen) throw std::runtime_error("main window gone");
            return erlaubt;
        };
        Wiederherstellungsdatei() = Pfad("OrvanBAK.ovpu");
        ASSERT_TRUE(NeuesProjekt());
        AutomatikUhrenStellen();
    }
    void TearDown() override {
        AutomatikHaken() = {};
        Wiederherstellungsdatei().clear();
        AktuellerProjektDateiname().clear();
        Speicheroptionen() = optionenVorher;
        protokoll.Ausschalten();
        OrdnerEntfernen(Pfad("Backup\\"));
        ProjektTest::TearDown();
    }
    bool Existiert(const std::string& d) const { return GetFileAttributesA(d.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(Ablauf, ReadOnlyFileIsWrittenOnlyAfterYes) {
    const std::string datei = Pfad("fest.ovpu");
    DateiSchreiben(datei, {1, 2, 3});
    SetFileAttributesA(datei.c_str(), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(DateiSchreibgeschuetzt(datei.c_str()));
    protokoll.AntwortSetzen(IDNO);
    EXPECT_FALSE(SchreibschutzAufheben(datei.c_str()));
    EXPECT_TRUE(DateiSchreibgeschuetzt(datei.c_str()));
    ASSERT_EQ(protokoll.Zeilen().size(), 1u);
    EXPECT_NE(protokoll.Zeilen()[0].find("schreibgeschützt"), std::string::npos);
    protokoll.AntwortSetzen(IDYES);
    EXPECT_TRUE(SchreibschutzAufheben(datei.c_str()));
    EXPECT_FALSE(DateiSchreibgeschuetzt(datei.c_str()));
    EXPECT_FALSE(DateiSchreibgeschuetzt(Pfad("fehlt.ovpu").c_str()));
}

TEST_F(Ablauf, RecoveryCopyFollowsTheIntervalAcrossTheTickWrapAndAsksTheMainWindow) {
    Speicheroptionen().AlleNMinuten = 2;
    uhr = 0xFFFFFFFFu - 30000;   // 30 s before the tick count wraps
    AutomatikUhrenStellen();
    AktuellesProjekt()->ProjektGeaendert();
    uhr += 60000;
    AutomatischSpeichernPruefen(false);
    EXPECT_FALSE(Existiert(Wiederherstellungsdatei())) << "one minute of two";
    EXPECT_EQ(erlaubtGefragt, 0);
    erlaubt = false;
    uhr += 60000;   // past the wrap
    AutomatischSpeichernPruefen(false);
    EXPECT_EQ(erlaubtGefragt, 1);
    EXPECT_FALSE(Existiert(Wiederherstellungsdatei())) << "the main window refused";
    erlaubt = true;
    AutomatischSpeichernPruefen(false);
    EXPECT_TRUE(Existiert(Wiederherstellungsdatei()));
    EXPECT_EQ(LetzteAutoSicherung(), uhr);
    EXPECT_TRUE(AktuellesProjekt()->ProjektBearbeitet()) << "the project's own file is still unsaved";
    EXPECT_TRUE(AktuellerProjektDateiname().empty());
    // Every save forces the next copy, whatever the interval.
    DeleteFileA(Wiederherstellungsdatei().c_str());
    AutomatischSpeichernPruefen(true);
    EXPECT_TRUE(Existiert(Wiederherstellungsdatei()));
}

TEST_F(Ablauf, AnErrorEndsOnlyItsOwnAttemptAndAFailedWriteKeepsTheLastCopy) {
    werfen = true;
    AutomatischSpeichernPruefen(true);
    EXPECT_FALSE(Existiert(Wiederherstellungsdatei()));
    werfen = false;
    AutomatischSpeichernPruefen(true);
    ASSERT_TRUE(Existiert(Wiederherstellungsdatei())) << "the next attempt runs";
    const std::vector<uint8_t> vorher = DateiLesen(Wiederherstellungsdatei());
    protokoll.Leeren();
    ProjektFenster().ViewListeSchreiben = projekttest::KeineView;   // the write fails
    AutomatischSpeichernPruefen(true);
    EXPECT_EQ(DateiLesen(Wiederherstellungsdatei()), vorher);
    ASSERT_FALSE(protokoll.Zeilen().empty());
    EXPECT_NE(protokoll.Zeilen().back().find("nicht automatisch gesichert"), std::string::npos);
}

TEST_F(Ablauf, BackupsArePrunedAndNamedWithPaddedStampsThatNeverCollide) {
    Speicheroptionen().MaxSicherungen = 3;
    AktuellerProjektDateiname() = Pfad("Haus.ovpu");
    const std::string backup = Pfad("Backup\\");
    CreateDirectoryA(backup.c_str(), nullptr);
    // Three earlier backups (one in the older ending) and another project's, oldest first.
    const char* alte[] = {"Haus_alt1.ovp", "Haus_alt2.ovpu", "Haus_alt3.ovpu", "Hausboot_alt.ovpu"};
    for (int i = 0; i < 4; ++i) {
        DateiSchreiben(backup + alte[i], {1});
        HANDLE h = CreateFileA((backup + alte[i]).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME ft{static_cast<DWORD>(1000000 * (i + 1)), 30000000};
        SetFileTime(h, &ft, nullptr, nullptr);
        CloseHandle(h);
    }
    ASSERT_TRUE(ZusatzsicherungAnlegen());
    EXPECT_TRUE(Existiert(backup + "Haus_20240305_090702.ovpu"));
    EXPECT_FALSE(Existiert(backup + "Haus_alt1.ovp")) << "the oldest goes";
    EXPECT_TRUE(Existiert(backup + "Haus_alt2.ovpu"));
    EXPECT_TRUE(Existiert(backup + "Hausboot_alt.ovpu")) << "another project's backups are not counted";
    // A second backup in the same second gets a name of its own.
    ASSERT_TRUE(ZusatzsicherungAnlegen());
    EXPECT_TRUE(Existiert(backup + "Haus_20240305_090702_2.ovpu"));
    EXPECT_FALSE(Existiert(backup + "Haus_alt2.ovpu"));
    // Unpadded, 1 November and 11 January would give one name.
    SYSTEMTIME nov{2024, 11, 5, 1, 1, 2, 3, 0}, jan{2024, 1, 4, 11, 1, 2, 3, 0};
    EXPECT_NE(SicherungsnameBilden(backup, "Haus", nov), SicherungsnameBilden(backup, "Haus", jan));
    EXPECT_EQ(SicherungsnameBilden("", "Haus", nov), "Haus_20241101_010203.ovpu");
}

TEST_F(Ablauf, BackupsFollowTheirOwnIntervalAndNeedAFileName) {
    Speicheroptionen().ZusatzSIKalleNMinuten = 3;
    uhr += 3 * 60000;
    ZusatzsicherungPruefen(false);
    EXPECT_FALSE(Existiert(Pfad("Backup\\"))) << "a project without file and no one to name it";
    AutomatikHaken().SpeichernFuerSicherung = [] {
        AktuellerProjektDateiname() = "";
        return false;
    };
    ZusatzsicherungPruefen(true);
    EXPECT_FALSE(Existiert(Pfad("Backup\\")));
    // Declined, the question waits for the next interval instead of coming on every tick.
    static int gefragt;
    gefragt = 0;
    AutomatikHaken().SpeichernFuerSicherung = [] {
        ++gefragt;
        return false;
    };
    uhr += 3 * 60000;
    ZusatzsicherungPruefen(false);
    ZusatzsicherungPruefen(false);
    EXPECT_EQ(gefragt, 1);
    uhr += 3 * 60000;
    ZusatzsicherungPruefen(false);
    EXPECT_EQ(gefragt, 2);
    AktuellerProjektDateiname() = Pfad("Haus.ovpu");
    ZusatzsicherungPruefen(true);
    EXPECT_TRUE(Existiert(Pfad("Backup\\Haus_20240305_090702.ovpu")));
    Speicheroptionen().ZusatzSIK = false;
    zeit.wSecond = 9;
    ZusatzsicherungPruefen(true);
    EXPECT_FALSE(Existiert(Pfad("Backup\\Haus_20240305_090709.ovpu"))) << "switched off";
}

TEST_F(Ablauf, RecoveryFileGoesToTheUsersFolderWhenTheProgramFolderRefuses) {
    EXPECT_EQ(WiederherstellungsdateiBestimmen(Ordner), Ordner + "OrvanBAK.ovpu");
    const std::string anderswo = WiederherstellungsdateiBestimmen(Pfad("gibtsnicht\\"));
    EXPECT_EQ(anderswo, BenutzerWiederherstellungsordner() + "OrvanBAK.ovpu");
    DateiSchreiben(Ordner + "OrvanBAK.ovpu", {1});
    DateiSchreiben(anderswo, {2});
    const std::vector<std::string> gefunden = VorhandeneWiederherstellungsdateien(Ordner);
    DeleteFileA(anderswo.c_str());
    EXPECT_EQ(gefunden, (std::vector<std::string>{Ordner + "OrvanBAK.ovpu", anderswo}));
}

// A settings store in memory stands in for the program's settings file.
std::map<std::string, int32_t> gZahlen;
std::map<std::string, bool> gWahr;

TEST(Speicheroptionen, ClampedOnReadingAndMissingKeysKeepTheHeldValue) {
    tEinstellungsquelle vorher = ProjektEinstellungsquelle();
    tSpeicheroptionen gehalten = Speicheroptionen();
    tEinstellungsquelle& q = ProjektEinstellungsquelle();
    q.Ganzzahl = [](const char*, const char* k, int32_t v) { return gZahlen.count(k) ? gZahlen[k] : v; };
    q.Wahr = [](const char*, const char* k, bool v) { return gWahr.count(k) ? gWahr[k] : v; };
    q.GanzzahlSchreiben = [](const char*, const char* k, int32_t v) { gZahlen[k] = v; };
    q.WahrSchreiben = [](const char*, const char* k, bool v) { gWahr[k] = v; };
    struct Fall {
        int32_t gespeichert;
        int16_t gelesen;
    };
    for (const Fall f : {Fall{0, 1}, Fall{90, 60}, Fall{17, 17}}) {
        gZahlen["alle n Minuten speichern"] = f.gespeichert;
        SpeicheroptionenLesen();
        EXPECT_EQ(Speicheroptionen().AlleNMinuten, f.gelesen) << f.gespeichert;
    }
    gZahlen.clear();
    gWahr.clear();
    Speicheroptionen().MaxSicherungen = 7;
    Speicheroptionen().BeimBeendenSpeichern = 2;
    SpeicheroptionenLesen();
    EXPECT_EQ(Speicheroptionen().MaxSicherungen, 7) << "missing key";
    EXPECT_EQ(Schliessmodus(), 2);
    Speicheroptionen().ZusatzSIK = false;
    SpeicheroptionenSchreiben();
    Speicheroptionen() = tSpeicheroptionen{};
    SpeicheroptionenLesen();
    EXPECT_FALSE(Speicheroptionen().ZusatzSIK);
    EXPECT_EQ(Speicheroptionen().MaxSicherungen, 7);
    EXPECT_EQ(Speicheroptionen().BeimBeendenSpeichern, 2);
    q = vorher;
    Speicheroptionen() = gehalten;
    Schliessmodus() = kSchliessenFragen;
}

}  // namespace projektablauftest
