// Automatic wall dimensions kept with the project: their block and records, reading them back
// onto the walls they name, and the edits that change them afterwards (moving, dissolving,
// editing, copying a storey).
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Geschoss.h"
#include "Massesammlungen.h"
#include "Meldungen.h"
#include "Projekt.h"
#include "ProjektTestUmgebung.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "Verschneider.h"
#include "Wandmasse.h"

namespace wandmasse_test {

// A free-standing wall 4 m long along the x axis, 0.24 thick, with every chain shown.
struct tWandmassGeschoss : tTestgeschoss {
    tMasskettenProps vorher = WandmassVorgaben();
    tkvUrmauer* wand = nullptr;
    explicit tWandmassGeschoss(int32_t id = 3) : tTestgeschoss(id) {
        UndoschritteFreigeben();
        AlleBemassungenFreigeben();
        tMasskettenProps& v = WandmassVorgaben();
        v.Verwenden = v.Massstaeblich = v.AussenZeigen = v.InnenZeigen = v.OeffnungenZeigen = true;
        v.AbstandZurWand = 1.0f;
        v.AbstandGesamt = v.AbstandAussen = v.AbstandInnen = 0.5f;
        wand = Wand(0, 0, 4, 0);
        EXPECT_TRUE(liste->AddOneWall(wand));
    }
    ~tWandmassGeschoss() {
        WandmassDialogSetzen(nullptr);
        UndoschritteFreigeben();
        AlleBemassungenFreigeben();
        WandmassVorgaben() = vorher;
    }
    tkvAutoWandMass* Vermassen(tMasskettenProps p = WandmassVorgaben()) {
        auto* m = new tkvAutoWandMass(wand, p, Bemassungsvorgaben().Props);
        m->AllesNeu();
        return m;
    }
};

// Distance of the dimension line of a member from the wall axis y = 0.
float Abstand(const tkvWandBemassung* m) { return std::fabs(m->diePunkte[2].y); }

class Wandmasse : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    }
};

TEST_F(Wandmasse, BlockRundreiseMitEinstellungen) {
    tWandmassGeschoss t;
    tMasskettenProps p = WandmassVorgaben();
    p.AbstandZurWand = 0.75f;
    p.InnenZeigen = false;
    tkvAutoWandMass* m = t.Vermassen(p);
    m->dieMassProps.dieNachkommastellen = 3;
    m->dieTextProps.Viertel = 2;
    ASSERT_EQ(m->dieMasse.size(), 2u);

    std::vector<uint8_t> block;
    ASSERT_TRUE(AlleWandMasse().BlockSchreiben(&t.gebaeude, block));
    ASSERT_EQ(block.size(), 12u + 304);
    EXPECT_EQ(FeldL(block.data(), 0), 12);
    EXPECT_EQ(FeldL(block.data(), 4), 0);
    EXPECT_EQ(FeldL(block.data(), 8), 1);
    EXPECT_EQ(FeldL(block.data(), 12), 304);
    EXPECT_EQ(FeldL(block.data(), 12 + 13), t.wand->EID.id);
    // Another building's block holds the header alone.
    tTestgeschoss fremd;
    std::vector<uint8_t> leer;
    ASSERT_TRUE(AlleWandMasse().BlockSchreiben(&fremd.gebaeude, leer));
    EXPECT_EQ(leer.size(), 12u);
    EXPECT_EQ(FeldL(leer.data(), 8), 0);

    AlleWandMasseFreigeben();
    ASSERT_TRUE(AlleWandMasse().BlockSchreiben(&t.gebaeude, leer));
    EXPECT_TRUE(leer.empty()) << "an empty collection writes an empty block";

    std::string fehler;
    ASSERT_TRUE(AlleWandMasse().BlockLesen(&t.gebaeude, block, fehler)) << fehler;
    ASSERT_EQ(AlleWandMasse().Count, 1);
    tkvAutoWandMass* n = AlleWandMasse().Element(0);
    EXPECT_EQ(n->meineWand, t.wand);
    EXPECT_FLOAT_EQ(n->dieKettenProps.AbstandZurWand, 0.75f);
    EXPECT_FALSE(n->dieKettenProps.InnenZeigen);
    EXPECT_EQ(n->dieMassProps.dieNachkommastellen, 3);
    EXPECT_EQ(n->dieTextProps.Viertel, 2);
    // Read back, the chains are built again: the outer chains of both faces, 4 m long.
    ASSERT_EQ(n->dieMasse.size(), 2u);
    for (tkvWandBemassung* g : n->dieMasse) EXPECT_NEAR(g->Masslaenge(), 4.0f, 1e-3f);
    EXPECT_NEAR(std::min(Abstand(n->dieMasse[0]), Abstand(n->dieMasse[1])), 0.12f + 0.75f, 1e-3f);
}

TEST_F(Wandmasse, AeltereKurzeUndFremdeAbbilder) {
    tWandmassGeschoss t;
    tkvAutoWandMass* m = t.Vermassen();
    m->dieTextProps.Viertel = 3;
    std::vector<uint8_t> block;
    ASSERT_TRUE(AlleWandMasse().BlockSchreiben(&t.gebaeude, block));
    std::string fehler;

    // The older 236-byte record keeps the default text properties.
    std::vector<uint8_t> alt(block.begin(), block.begin() + 12 + 236);
    FeldLSetzen(alt.data(), 12, 236);
    AlleWandMasseFreigeben();
    ASSERT_TRUE(AlleWandMasse().BlockLesen(&t.gebaeude, alt, fehler)) << fehler;
    ASSERT_EQ(AlleWandMasse().Count, 1);
    EXPECT_EQ(AlleWandMasse().Element(0)->dieTextProps.Viertel, StandardMassSchrift().Viertel);

    // Every cut-short block fails and leaves nothing behind.
    for (size_t n = 1; n < block.size(); ++n) {
        SCOPED_TRACE(n);
        AlleWandMasseFreigeben();
        const std::vector<uint8_t> kurz(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(AlleWandMasse().BlockLesen(&t.gebaeude, kurz, fehler));
        EXPECT_EQ(AlleWandMasse().Count, 0);
    }

    struct Fall {
        const char* name;
        size_t offset;
        int32_t wert;
    };
    const Fall faelle[] = {
        {"record between the two sizes", 12, 250},
        {"unknown wall", 12 + 13, 99999},
        {"newer block version", 4, 1},
        {"header of another size", 0, 16},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AlleWandMasseFreigeben();
        std::vector<uint8_t> b = block;
        FeldLSetzen(b.data(), f.offset, f.wert);
        fehler.clear();
        EXPECT_FALSE(AlleWandMasse().BlockLesen(&t.gebaeude, b, fehler));
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(AlleWandMasse().Count, 0);
    }
}

TEST_F(Wandmasse, VerschiebenPasstDenErstenAbstandAnUndUndoStelltIhnWiederHer) {
    tWandmassGeschoss t;
    struct Fall {
        bool massstaeblich;
        float erwartet;   // stored first distance after a drag of 0.5 outward
    };
    // Not to scale the distances are sheet centimetres: 0.5 m at the plan scale's denominator.
    const Fall faelle[] = {{true, 1.5f}, {false, 1.0f + 0.5f / 0.01f / MassPlotfaktor()}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.massstaeblich);
        AlleWandMasseFreigeben();
        tMasskettenProps p = WandmassVorgaben();
        p.Massstaeblich = f.massstaeblich;
        tkvAutoWandMass* m = t.Vermassen(p);
        ASSERT_FALSE(m->dieMasse.empty());
        // The first member lies below the wall (face 0 runs along y = -0.12): outward is -y.
        const float vorher = m->dieMasse.front()->diePunkte[2].y;
        ASSERT_LT(vorher, 0);
        m->VerschiebeFrei({0, 0}, true);
        m->VerschiebeFrei({0, -0.5f}, false);
        EXPECT_NEAR(m->dieMasse.front()->diePunkte[2].y, vorher - 0.5f, 1e-4f);
        EXPECT_NEAR(m->dieKettenProps.AbstandZurWand, f.erwartet, 1e-3f);
        // Inward shrinks it again.
        m->VerschiebeFrei({0, 0.25f}, false);
        EXPECT_NEAR(m->dieKettenProps.AbstandZurWand, (f.erwartet + 1.0f) / 2, 1e-3f);
        ASSERT_TRUE(UndoAusfuehren(1));
        EXPECT_FLOAT_EQ(m->dieKettenProps.AbstandZurWand, 1.0f);
        EXPECT_NEAR(m->dieMasse.front()->diePunkte[2].y, vorher, 1e-4f);
        UndoschritteFreigeben();
    }
}

TEST_F(Wandmasse, VerschiebenNachKettenart) {
    tWandmassGeschoss t;
    tkvUrmauer* innen = t.Wand(2, 0, 2, 3);
    ASSERT_TRUE(t.liste->AddOneWall(innen));
    tkvAutoWandMass* m = t.Vermassen();
    struct Fall {
        uint8_t selektor;
        int32_t bewegt[4];   // by chain kind 1..3 (index 0 unused): members expected to move
    };
    const Fall faelle[] = {{0, {0, 0, 0, 0}}, {1, {0, 1, 0, 0}}, {2, {0, 1, 1, 0}}, {3, {0, 1, 1, 1}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.selektor));
        std::vector<float> vorher;
        for (tkvWandBemassung* g : m->dieMasse) vorher.push_back(g->diePunkte[2].y);
        m->Verschiebe({0, 1}, f.selektor);
        for (size_t i = 0; i < m->dieMasse.size(); ++i) {
            const float weg = m->dieMasse[i]->diePunkte[2].y - vorher[i];
            EXPECT_NEAR(weg, f.bewegt[m->dieMasse[i]->dieKettenart] ? 1.0f : 0.0f, 1e-4f);
        }
    }
}

TEST_F(Wandmasse, AufloesenGibtFreieMasse) {
    tWandmassGeschoss t;
    tkvAutoWandMass* m = t.Vermassen();
    const size_t glieder = m->dieMasse.size();
    ASSERT_GT(glieder, 0u);
    m->Aufloesen();
    EXPECT_EQ(AlleWandMasse().Count, 0);
    EXPECT_TRUE(m->dieMasse.empty());
    ASSERT_EQ(AlleMasse().Count, static_cast<int32_t>(glieder));
    EXPECT_EQ(AlleMasse().Mass(0)->meineSammlung, &AlleMasse());
    // The free dimensions are stored as ordinary ones; the wall is free for a new chain.
    std::vector<uint8_t> block;
    ASSERT_TRUE(AlleMasse().BlockSchreiben(&t.gebaeude, block));
    EXPECT_EQ(FeldL(block.data(), 8), static_cast<int32_t>(glieder));
    EXPECT_EQ(AutoWandMassVon(t.wand), nullptr);
}

TEST_F(Wandmasse, BearbeitenMitDialog) {
    tWandmassGeschoss t;
    tkvAutoWandMass* m = t.Vermassen();
    ASSERT_EQ(m->dieMasse.size(), 2u);
    EXPECT_FALSE(m->_DBLCLK()) << "without a dialog there is nothing to edit";

    int32_t antwort = 1;
    bool aufloesen = false;
    WandmassDialogSetzen([&](tkvAutoWandMass& e, tMasskettenProps& p) {
        p.AbstandZurWand = 2.0f;
        p.AussenZeigen = false;
        e.dieTextProps.Viertel = 1;
        e.aufloesenAngefordert = aufloesen;
        return antwort;
    });
    // Cancelled: everything as before.
    antwort = 2;
    EXPECT_FALSE(m->_DBLCLK());
    EXPECT_FLOAT_EQ(m->dieKettenProps.AbstandZurWand, 1.0f);
    EXPECT_EQ(m->dieTextProps.Viertel, StandardMassSchrift().Viertel);
    EXPECT_EQ(m->dieMasse.size(), 2u);
    // Confirmed: taken and rebuilt, one undo step that puts the settings back.
    antwort = 1;
    ASSERT_TRUE(m->_DBLCLK());
    EXPECT_FLOAT_EQ(m->dieKettenProps.AbstandZurWand, 2.0f);
    EXPECT_TRUE(m->dieMasse.empty()) << "a free wall has only outer chains, now switched off";
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FLOAT_EQ(m->dieKettenProps.AbstandZurWand, 1.0f);
    EXPECT_EQ(m->dieMasse.size(), 2u);
    EXPECT_EQ(m->dieTextProps.Viertel, StandardMassSchrift().Viertel);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_FLOAT_EQ(m->dieKettenProps.AbstandZurWand, 2.0f);
    ASSERT_TRUE(UndoAusfuehren(1));
    // Confirmed with the dissolve request: the chains become free dimensions.
    aufloesen = true;
    ASSERT_TRUE(m->_DBLCLK());
    EXPECT_EQ(AlleWandMasse().Count, 0);
    EXPECT_EQ(AlleMasse().Count, 2);
}

TEST_F(Wandmasse, GeschosskopieFolgtDenWaenden) {
    tWandmassGeschoss t;
    t.Vermassen();
    tTestgeschoss kopie(4), ohne(5);
    tkvUrmauer* gleich = kopie.Wand(0, 0, 4, 0);
    ASSERT_TRUE(kopie.liste->AddOneWall(gleich));
    ASSERT_TRUE(ohne.liste->AddOneWall(ohne.Wand(0, 1, 4, 1)));
    ASSERT_TRUE(AlleWandMasse().KopiereGeschoss(&kopie.geschoss, &t.geschoss));
    ASSERT_EQ(AlleWandMasse().Count, 2);
    tkvAutoWandMass* neu = AutoWandMassVon(gleich);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->dasGeschoss(), &kopie.geschoss);
    EXPECT_EQ(neu->dieMasse.size(), 2u);
    // A copy without a wall in the same place gets none.
    ASSERT_TRUE(AlleWandMasse().KopiereGeschoss(&ohne.geschoss, &t.geschoss));
    EXPECT_EQ(AlleWandMasse().Count, 2);
    AlleWandMasseFreigeben();   // before the copies' walls go
}

// The main road: a user's wall dimensions come back when the project is saved and opened again.
TEST_F(Wandmasse, UeberlebenSpeichernUndOeffnen) {
    tMasskettenProps vorher = WandmassVorgaben();
    const tProjektFenster fenster = ProjektFenster();
    ProjektFenster().ViewListeSchreiben = &projekttest::EineView;
    ProjektFenster().DesktopSchreiben = &projekttest::LeererDesktop;
    MauerlisteAlsGeschossinhaltAnmelden();
    BemassungsbloeckeAnmelden();
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* b = GebaeudeNr(0);
    ASSERT_NE(b, nullptr);
    tkvMauerliste* liste = MauerlisteVon(b->Geschoss(0));
    ASSERT_NE(liste, nullptr);
    const float p[5][2] = {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(liste->AddOneWall(new tkvUrmauer({p[i][0], p[i][1]}, {p[i + 1][0], p[i + 1][1]}, Mauertyp(1),
                                                     liste->dasGeschoss, 0, liste)));
    tMasskettenProps e = WandmassVorgaben();
    e.Verwenden = e.Massstaeblich = e.AussenZeigen = true;
    e.AbstandZurWand = 0.8f;
    auto* m = new tkvAutoWandMass(liste->Mauer(0), e, Bemassungsvorgaben().Props);
    m->AllesNeu();
    const int32_t wandID = liste->Mauer(0)->EID.id;
    const size_t glieder = m->dieMasse.size();
    ASSERT_GT(glieder, 0u);
    // A linear dimension beside it comes back as well.
    AlleMasse().Insert(new tkvBemassung(&AlleMasse(), {}, {}, {}, {0, -3}, {8, -3}, {}, b->Geschoss(0),
                                        StandardMassSchrift(), true));

    char ordner[MAX_PATH];
    GetTempPathA(MAX_PATH, ordner);
    const std::string datei = std::string(ordner) + "wandmasse_" + std::to_string(GetCurrentProcessId()) + ".ovpu";
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false)) << VorgemerkterFehlerText();
    ProjektSchliessenOhneFrage();
    EXPECT_EQ(AlleWandMasse().Count, 0);
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
    for (const std::string& h : LetzteLadeHinweise()) ADD_FAILURE() << h;

    ASSERT_EQ(AlleWandMasse().Count, 1);
    tkvAutoWandMass* n = AlleWandMasse().Element(0);
    liste = MauerlisteVon(GebaeudeNr(0)->Geschoss(0));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(n->meineWand, liste->MauerMitUID(wandID));
    EXPECT_EQ(n->dasGeschoss(), GebaeudeNr(0)->Geschoss(0));
    EXPECT_FLOAT_EQ(n->dieKettenProps.AbstandZurWand, 0.8f);
    EXPECT_EQ(n->dieMasse.size(), glieder);
    ASSERT_EQ(AlleMasse().Count, 1);
    EXPECT_EQ(AlleMasse().Mass(0)->dasGeschoss(), GebaeudeNr(0)->Geschoss(0));
    EXPECT_FLOAT_EQ(AlleMasse().Mass(0)->Masslaenge(), 8.0f);

    ProjektSchliessenOhneFrage();
    DeleteFileA(datei.c_str());
    GeschossInhaltArtSetzen(nullptr);
    ProjektFenster() = fenster;
    WandmassVorgaben() = vorher;
}

}  // namespace wandmasse_test
