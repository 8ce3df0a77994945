// Message boxes: suppression, redirection, captions, internal diagnostics; no test waits on a box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meldungen.h"
#include "ResTexte.h"

namespace {

struct Box {
    std::string text, titel;
    int32_t stil;
};
std::vector<Box> gBoxen;
int32_t gAntwort = ID_Ja;
int32_t BoxMerken(void*, const char* text, const char* titel, int32_t stil) {
    gBoxen.push_back({text, titel ? titel : "", stil});
    return gAntwort;
}
std::vector<uint32_t> gEnden;
void EndeMerken(uint32_t code) { gEnden.push_back(code); }

struct Log {
    std::vector<std::string> texte;
    int32_t antwort = 17;
};
int32_t LogSchreiben(void* logger, const char* text, tArgumentliste args) {
    auto* log = static_cast<Log*>(logger);
    char puffer[512];
    if (args) FormatiereSicher(puffer, sizeof puffer, text, args);
    log->texte.push_back(args ? puffer : text);
    return log->antwort;
}

class Meldungen : public ::testing::Test {
protected:
    void SetUp() override {
        gBoxen.clear();
        gEnden.clear();
        gAntwort = ID_Ja;
        altBox_ = BoxAnzeigeSetzen(BoxMerken);
        altEnde_ = ProgrammEndeSetzen(EndeMerken);
        SetzeMeldungstitel("Orvan");
    }
    void TearDown() override {
        while (Meldungszaehler() > 0) MeldungenZulassen();
        AutomationAktiv = false;
        tMeldungsumleitung egal;
        MeldungsumleitungSetzen(egal, nullptr, nullptr);
        BoxAnzeigeSetzen(altBox_);
        ProgrammEndeSetzen(altEnde_);
    }
    tBoxAnzeige altBox_;
    tProgrammEnde altEnde_;
};

}  // namespace

TEST_F(Meldungen, ShownBoxesCarryCaptionStyleAndFormattedText) {
    EXPECT_EQ(MeldungAusResource(60001, Argumente("Nord", 3), MB_Warnung), ID_Ja);
    ASSERT_EQ(gBoxen.size(), 1u);
    EXPECT_EQ(gBoxen[0].text, "Wand Nord hat 3 Fenster");
    EXPECT_EQ(gBoxen[0].titel, "Orvan");
    EXPECT_EQ(gBoxen[0].stil, MB_Warnung);
    const tFmtArg args[] = {"Ost", 2};
    MeldungAusResourceFmt(60004, args, 2, MB_Hinweis);
    EXPECT_EQ(gBoxen.back().text, "Wand Ost, 2");
    gAntwort = 7;
    EXPECT_FALSE(Frage("Wirklich %s?", Argumente("löschen")));
    EXPECT_EQ(gBoxen.back().text, "Wirklich löschen?");
    EXPECT_EQ(gBoxen.back().stil, MB_JaNeinFrage);
    FehlerAusResource(1522);
    EXPECT_EQ(gBoxen.back().stil, MB_Fehler);
    EXPECT_EQ(gBoxen.back().text, "Zum Durchführen dieser Aktion ist nicht genug Speicher vorhanden!");
    const std::string lang(5000, 'x');
    Fehlermeldung(lang.c_str());
    EXPECT_EQ(gBoxen.back().text.size(), 2047u);   // cut to the box buffer
}

TEST_F(Meldungen, SuppressedBoxesAnswerAsDocumentedAndLogTheirTexts) {
    Log log;
    tMeldungsumleitung vorher;
    MeldungenUnterdruecken();
    EXPECT_EQ(MeldungAusResource(60001, Argumente("Süd", 1), MB_Hinweis), ID_Abbrechen);
    FehlerAusResource(1522);   // counter at 1 and no redirection: nothing at all
    EXPECT_TRUE(Frage("Speichern?"));
    EXPECT_FALSE(FrageAusResource(60002, Argumente("A", 0)));
    EXPECT_TRUE(FrageAusResourceOderVorgabe(60002, Argumente("B", 1), true));
    EXPECT_FALSE(FrageAusResourceOderVorgabe(60002, Argumente("B", 1), false));
    EXPECT_EQ(Fehlermeldung("kaputt"), 0);
    EXPECT_TRUE(gBoxen.empty());

    MeldungsumleitungSetzen(vorher, LogSchreiben, &log);
    EXPECT_TRUE(Frage("Speichern %s?", Argumente("Haus")));
    EXPECT_FALSE(FrageAusResource(60002, Argumente("C", 2)));
    WarnungAusResource(60001, Argumente("W", 5));
    EXPECT_EQ(Warnung("w %d", Argumente(4)), 17);   // answers the callback's result
    const std::vector<std::string> erwartet = {"Speichern Haus?", "Wand C hat 2 Fenster?", "Wand W hat 5 Fenster", "w 4"};
    EXPECT_EQ(log.texte, erwartet);
    EXPECT_TRUE(gBoxen.empty());

    tMeldungsumleitung zwischen;
    MeldungsumleitungSetzen(zwischen, vorher.rueckruf, vorher.logger);   // restore
    EXPECT_EQ(zwischen.logger, &log);
    MeldungenZulassen();
    MeldungenZulassen();   // not below 0
    EXPECT_EQ(Meldungszaehler(), 0);
    EXPECT_TRUE(MeldungenErlaubt());
    AutomationAktiv = true;
    EXPECT_FALSE(MeldungenErlaubt());
    EXPECT_EQ(MeldungAusResource(60001, Argumente("x", 0), 0), ID_Abbrechen);
    EXPECT_TRUE(gBoxen.empty());
}

TEST_F(Meldungen, InternalDiagnosticsAndFixedReports) {
    InterneMeldung("eins", nullptr, 1);
    EXPECT_TRUE(gBoxen.empty());
    InterneMeldung("zwei %d", Argumente(2), 2);
    ASSERT_EQ(gBoxen.size(), 1u);
    EXPECT_EQ(gBoxen[0].titel, "Fehler");
    EXPECT_EQ(gBoxen[0].text, "zwei 2");
    EXPECT_TRUE(gEnden.empty());
    const tFmtArg args[] = {7};
    InterneMeldungImmer("fatal %d", args, 1);
    EXPECT_EQ(gBoxen.back().text, "fatal 7");
    EXPECT_EQ(gEnden, std::vector<uint32_t>{1});
    const tFmtArg falsch[] = {"text"};
    InterneMeldungFmt("kaputt %d", falsch, 1, 5);   // a format error shows the text unformatted
    EXPECT_EQ(gBoxen.back().text, "kaputt %d");

    EXPECT_FALSE(VersionPruefen(6, 5));
    EXPECT_TRUE(VersionPruefen(5, 5));
    EXPECT_EQ(gBoxen.size(), 3u);   // level 1 stays below the threshold

    SpeichermangelMelden(true);
    EXPECT_EQ(gBoxen.back().text,
              "Es ist nicht genug Speicher vorhanden! Eine weitere Programmausführung ist nicht möglich!\n\nOrvan wird beendet.");
    EXPECT_EQ(gEnden.back(), 123u);

    MeldungenUnterdruecken();
    InterneMeldungImmer("still", args, 1);   // suppressed: no box and no end either
    EXPECT_EQ(gEnden.size(), 2u);
    EXPECT_EQ(ResText(59999), nullptr);
}
