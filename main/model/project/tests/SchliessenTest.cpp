// The decision before a close: a changed project is saved, discarded or kept open by the close
// mode and the answer to the question; an unchanged one closes without a question.
#include <gtest/gtest.h>
#include <windows.h>

#include "Meldungsprotokoll.h"
#include "ProjektTestUmgebung.h"

namespace schliessentest {

struct Fall {
    const char* name;
    bool geaendert;
    int32_t modus;
    int32_t antwort;
    tSchliessentscheidung erwartet;
    bool gefragt;
};

TEST(Schliessentscheidung, FollowsChangesModeAndAnswer) {
    const Fall faelle[] = {
        {"unchanged", false, kSchliessenFragen, IDCANCEL, tSchliessentscheidung::Schliessen, false},
        {"yes saves", true, kSchliessenFragen, IDYES, tSchliessentscheidung::SpeichernPflicht, true},
        {"no discards", true, kSchliessenFragen, IDNO, tSchliessentscheidung::Schliessen, true},
        {"cancel keeps it open", true, kSchliessenFragen, IDCANCEL, tSchliessentscheidung::OffenLassen, true},
        {"saving mode", true, kSchliessenSpeichern, IDCANCEL, tSchliessentscheidung::SpeichernWeiter, false},
        {"discarding mode", true, kSchliessenVerwerfen, IDCANCEL, tSchliessentscheidung::Schliessen, false},
    };
    MeldungenUnterdruecken();
    tMeldungsprotokoll protokoll;
    protokoll.Einschalten();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(NeuesProjekt());
        if (f.geaendert) AktuellesProjekt()->ProjektGeaendert();
        else AktuellesProjekt()->ProjektGespeichert();
        Schliessmodus() = f.modus;
        protokoll.AntwortSetzen(f.antwort);
        protokoll.Leeren();
        EXPECT_EQ(SchliessentscheidungTreffen(), f.erwartet);
        ASSERT_EQ(protokoll.Zeilen().size(), f.gefragt ? 1u : 0u);
        if (f.gefragt) {
            EXPECT_NE(protokoll.Zeilen()[0].find("Wollen Sie das aktuelle Projekt jetzt speichern?"), std::string::npos);
        }
        EXPECT_NE(AktuellesProjekt(), nullptr) << "the decision itself closes nothing";
    }
    Schliessmodus() = kSchliessenFragen;
    ProjektSchliessenOhneFrage();
    EXPECT_EQ(SchliessentscheidungTreffen(), tSchliessentscheidung::Schliessen) << "no project";
    protokoll.Ausschalten();
    MeldungenZulassen();
}

}  // namespace schliessentest

namespace schliessentest {

using ChangeMark = projekttest::ProjektTest;

// Edits anywhere in the model end in the change hub; that is what makes a close ask.
TEST_F(ChangeMark, EditsThroughTheHubMarkTheProjectAndOnlyARealSaveClearsIt) {
    ASSERT_TRUE(NeuesProjekt());
    tKVPProjekt* p = AktuellesProjekt();
    p->ProjektGespeichert();
    tovpGebaeude* b = GebaeudeNr(0);
    ASSERT_NE(b->NeuesGeschossOben(3, GeschossartVorgabe(3)), nullptr);
    p->ProjektGespeichert();
    ASSERT_TRUE(b->GeschossLoeschen(b->Geschoss(1), 1));
    EXPECT_TRUE(p->ProjektBearbeitet()) << "a storey deleted";

    p->ProjektGespeichert();
    GeschossOderGebaeudeGeaendert(b->Geschoss(0), nullptr, 1);
    EXPECT_TRUE(p->ProjektBearbeitet()) << "a storey's element changed";

    ASSERT_TRUE(ProjektSpeichern(Pfad("a.ovpu").c_str(), false));
    EXPECT_FALSE(p->ProjektBearbeitet());
    GeschossOderGebaeudeGeaendert(nullptr, b, 1);
    NebenSicherung = true;
    ASSERT_TRUE(ProjektSpeichern(Pfad("recovery.ovpu").c_str(), false));
    NebenSicherung = false;
    EXPECT_TRUE(p->ProjektBearbeitet()) << "a recovery copy is not the project's own file";

    p->ProjektGespeichert();
    ProjektWirdGeleert = 1;
    GeschossOderGebaeudeGeaendert(nullptr, nullptr, 1);
    ProjektWirdGeleert = 0;
    EXPECT_FALSE(p->ProjektBearbeitet()) << "emptying the project reaches no dependent";
}

}  // namespace schliessentest
