// Walls through the engine's intersector: segments, contours and rooms after every change, with
// undo and redo, and the round trip of a traced storey's image. These tests need OvVisu's wall
// intersector and are skipped (with the reason) where the engine does not offer it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Kontur.h"
#include "Meldungsprotokoll.h"
#include "Segment.h"
#include "StummerBetrachter.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "Weltbetrachter.h"
#include "kverror.h"

namespace verschneidung_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

int32_t Nummer(int32_t id, int32_t n) { return 8192 + 4096 * id + n; }

int32_t Konturen(tkvMauerliste& l, uint16_t flag, bool gesetzt) {
    int32_t n = 0;
    for (int32_t i = 0; i < l.dieKonturen.Count; ++i)
        if (((l.Kontur(i)->dieKonturflags & flag) != 0) == gesetzt) ++n;
    return n;
}

std::set<int32_t> Raumnummern(tkvMauerliste& l) {
    std::set<int32_t> n;
    for (int32_t i = 1; i < l.dieWohnung->dieRaeume.Count; ++i) n.insert(l.dieWohnung->Raum(i)->dieRaumnummer);
    return n;
}

TEST(Verschneidung, RechteckErgibtEinenRaum) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(3);
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvMauerliste& l = *t.liste;
    EXPECT_EQ(l.dieKonturen.Count, 2);
    EXPECT_EQ(Konturen(l, kfAussen, true), 1);
    EXPECT_EQ(Konturen(l, kfOffen, true), 0);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    tkvRaum* r = l.dieWohnung->Raum(1);
    EXPECT_EQ(r->dieRaumnummer, Nummer(3, 2));
    EXPECT_NEAR(r->Flaeche(), 4.76 * 3.76, 1e-3);
    EXPECT_TRUE(r->dieKontur->Konvex());
    EXPECT_EQ(l.dieWohnung->dieLoecher.Count, 1);
    EXPECT_TRUE(l.SauberVerfolgt);
    for (int32_t i = 0; i < l.Count; ++i) {
        EXPECT_EQ(l.Mauer(i)->dieVerschneiderNummer, i);
        EXPECT_GE(l.Mauer(i)->AnzahlSegmente(), 2);
    }
    // A point in the room lies in its contour; the outline's contour is the flat's hole.
    EXPECT_EQ(l.KonturAnStelle({2.5f, 2}, false), r->dieKontur);
    EXPECT_EQ(l.RaumMitNr(Nummer(3, 2)), r);
}

TEST(Verschneidung, EinzelneWandMachtKeinenRaum) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(0, 0, 4, 0)));
    EXPECT_EQ(t.liste->dieKonturen.Count, 1);
    EXPECT_TRUE(t.liste->Kontur(0)->istAussen());
    EXPECT_EQ(t.liste->Kontur(0)->AnzahlSegmente(), 4);
    EXPECT_EQ(t.liste->AnzahlRaeume(), 0);
}

// A fifth wall splits the room: the larger part keeps number and name, the other gets the next
// number; deleting the wall merges them under the data of the part with the longer border.
TEST(Verschneidung, TeilenUndZusammenlegen) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(1);
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvMauerliste& l = *t.liste;
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    l.dieWohnung->Raum(1)->derPersRaum->Name = "Wohnen";
    tkvUrmauer* teiler = t.Wand(3, 0, 3, 4);
    ASSERT_TRUE(l.AddOneWall(teiler));
    ASSERT_EQ(l.AnzahlRaeume(), 2);
    EXPECT_EQ(Raumnummern(l), (std::set<int32_t>{Nummer(1, 2), Nummer(1, 3)}));
    // The part with the longer share of the old border keeps number and name.
    tkvRaum* gross = l.dieWohnung->Raum(1);
    tkvRaum* klein = l.dieWohnung->Raum(2);
    if (gross->Flaeche() < klein->Flaeche()) std::swap(gross, klein);
    EXPECT_EQ(gross->dieRaumnummer, Nummer(1, 2));
    EXPECT_EQ(gross->derPersRaum->Name, "Wohnen");
    EXPECT_EQ(klein->derPersRaum->Name, "");
    double summe = l.dieWohnung->Raum(1)->Flaeche() + l.dieWohnung->Raum(2)->Flaeche();
    EXPECT_NEAR(summe, 4.76 * 3.76 - 0.24 * 3.76, 1e-3);
    const int32_t groesser = l.dieWohnung->Raum(1)->Flaeche() > l.dieWohnung->Raum(2)->Flaeche()
                                 ? l.dieWohnung->Raum(1)->dieRaumnummer
                                 : l.dieWohnung->Raum(2)->dieRaumnummer;

    l.MauerLoeschen(teiler, false);
    EXPECT_EQ(l.Count, 4);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_EQ(l.dieWohnung->Raum(1)->dieRaumnummer, groesser);
    EXPECT_EQ(l.dieFestenRaeume.Count, 1);   // the other persistent room is gone
    EXPECT_NEAR(l.dieWohnung->Raum(1)->Flaeche(), 4.76 * 3.76, 1e-3);
}

TEST(Verschneidung, EinfuegenMitUndoUndRedo) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(2);
    ASSERT_TRUE(t.Rechteck(5, 4, true));
    tkvMauerliste& l = *t.liste;
    l.dieWohnung->Raum(1)->derPersRaum->Name = "Kueche";
    ASSERT_TRUE(l.AddOneWallMitUNDO(t.Wand(2, 0, 2, 4)));
    ASSERT_EQ(l.AnzahlRaeume(), 2);
    const std::set<int32_t> geteilt = Raumnummern(l);
    const int32_t segmenteGeteilt = [&] {
        int32_t n = 0;
        for (int32_t i = 0; i < l.Count; ++i) n += l.Mauer(i)->AnzahlSegmente();
        return n;
    }();

    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(l.Count, 4);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_EQ(l.dieWohnung->Raum(1)->dieRaumnummer, Nummer(2, 2));
    EXPECT_EQ(l.dieWohnung->Raum(1)->derPersRaum->Name, "Kueche");

    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(l.Count, 5);
    ASSERT_EQ(l.AnzahlRaeume(), 2);
    EXPECT_EQ(Raumnummern(l), geteilt);
    int32_t segmente = 0;
    for (int32_t i = 0; i < l.Count; ++i) segmente += l.Mauer(i)->AnzahlSegmente();
    EXPECT_EQ(segmente, segmenteGeteilt);

    // Undo back to the empty storey: no walls, no rooms.
    ASSERT_TRUE(UndoAusfuehren(5));
    EXPECT_EQ(l.Count, 0);
    EXPECT_EQ(l.AnzahlRaeume(), 0);
}

// Deleting the floor plan with undo is one named step: the storey is empty and reported changed;
// one undo brings the walls and the room with its number back.
TEST(Verschneidung, GrundrissLoeschenIstEinSchritt) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(2);
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvMauerliste& l = *t.liste;
    DieUndoschritte()->Loeschen();
    const int32_t aenderungen = t.geschoss.AnzahlAenderungen;
    EXPECT_TRUE(l.LoescheGrundriss(true, false, true));
    EXPECT_EQ(l.Count, 0);
    EXPECT_EQ(l.AnzahlRaeume(), 0);
    EXPECT_GT(t.geschoss.AnzahlAenderungen, aenderungen);
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    EXPECT_EQ(DieUndoschritte()->Schritt(0)->TextResID, 17046);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(l.Count, 4);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_EQ(l.dieWohnung->Raum(1)->dieRaumnummer, Nummer(2, 2));
    // Not asked to: nothing happens.
    EXPECT_TRUE(l.LoescheGrundriss(false, false, true));
    EXPECT_EQ(l.Count, 4);
    DieUndoschritte()->Loeschen();
}

namespace {
// A view that only counts how often it is asked to render anew.
class tZaehlenderBetrachter : public tStummerBetrachter {
public:
    tZaehlenderBetrachter() { alleWeltbetrachter().alsBetrachtermelden(this, true); }
    ~tZaehlenderBetrachter() override { alleWeltbetrachter().alsBetrachtermelden(this, false); }
    int32_t Gerendert = 0;
    void wbNeuRendern(bool, bool) override { ++Gerendert; }
};
}  // namespace

// Undoing and redoing a wall changes what the plan shows: the views render anew each time.
TEST(Verschneidung, UndoUndRedoLassenDieAnsichtenNeuZeichnen) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(2);
    ASSERT_TRUE(t.Rechteck(5, 4, true));
    ASSERT_TRUE(t.liste->AddOneWallMitUNDO(t.Wand(2, 0, 2, 4)));
    tZaehlenderBetrachter ansicht;
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(t.liste->Count, 4);
    EXPECT_EQ(ansicht.Gerendert, 1);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(t.liste->Count, 5);
    EXPECT_EQ(ansicht.Gerendert, 2);
}

// A wall lying wholly inside another gets no record: it keeps its bit clear and has no segments.
// A wall too short to have an outline of its own, standing free in a room, leaves the chain
// round it open. While the storey has never been traced cleanly that is tolerated; once all
// contours closed, the list refuses it, and deleting it (as the wall tool does) brings the
// room back with its number and name.
TEST(Verschneidung, WandDieEineKonturOeffnetWirdAbgelehnt) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    {
        tTestgeschoss leer(2);
        EXPECT_TRUE(leer.liste->AddOneWall(leer.Wand(2.5f, 2, 2.505f, 2)));
        EXPECT_EQ(Konturen(*leer.liste, kfOffen, true), 1);
        EXPECT_FALSE(leer.liste->SauberVerfolgt);
    }
    tTestgeschoss t(2);
    tkvMauerliste& l = *t.liste;
    ASSERT_TRUE(t.Rechteck(5, 4));
    ASSERT_TRUE(l.SauberVerfolgt);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    l.dieWohnung->Raum(1)->derPersRaum->Name = "Küche";
    tkvUrmauer* kurz = t.Wand(2.5f, 2, 2.505f, 2);
    EXPECT_FALSE(l.AddOneWall(kurz));
    EXPECT_EQ(Konturen(l, kfOffen, true), 1);
    EXPECT_EQ(l.AnzahlRaeume(), 0);

    l.MauerLoeschen(kurz, false);
    EXPECT_EQ(l.Count, 4);
    EXPECT_EQ(Konturen(l, kfOffen, true), 0);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    const tkvRaum* r = l.dieWohnung->Raum(1);
    EXPECT_EQ(r->dieRaumnummer, Nummer(2, 2));
    EXPECT_EQ(r->derPersRaum->Name, "Küche");
    EXPECT_NEAR(r->Flaeche(), 4.76 * 3.76, 1e-3);
}

TEST(Verschneidung, UeberdeckteWandVerliertIhreSegmente) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(0, 0, 6, 0, 0.36f)));
    tkvUrmauer* innen = t.Wand(1, 0, 3, 0, 0.24f);
    t.liste->AddOneWall(innen);
    EXPECT_EQ(innen->Zustandsbits & MauerVerschnitten, 0u);
    EXPECT_EQ(innen->AnzahlSegmente(), 0);
    EXPECT_EQ(t.liste->dieKonturen.Count, 1);
    EXPECT_GT(t.liste->Mauer(0)->AnzahlSegmente(), 0);
}

// Several walls in one step: one undo step takes them all out again; a producer that adds
// nothing changes nothing; a producer that fails leaves the list without a rebuild.
TEST(Verschneidung, MehrereWaendeAufEinmal) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(4);
    tkvMauerliste& l = *t.liste;
    auto rechteck = [&](tkvMauerliste&, const tkvMauerliste::tMauerRueckruf& rein) {
        const float p[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
        for (int i = 0; i < 4; ++i) rein(t.Wand(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]));
    };
    EXPECT_TRUE(l.MehrereMauernEinfuegen(true, [](tkvMauerliste&, const tkvMauerliste::tMauerRueckruf&) {}));
    EXPECT_EQ(l.Count, 0);
    ASSERT_TRUE(l.MehrereMauernEinfuegen(true, rechteck));
    EXPECT_EQ(l.Count, 4);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_EQ(l.dieWohnung->Raum(1)->dieRaumnummer, Nummer(4, 2));
    // The step reads "Wand einfügen" in the Edit menu: the walls' name, then the action.
    tUndoObjekt *schritt = nullptr, *redo = nullptr;
    ASSERT_TRUE(DieUndoschritte()->HoleSchritte(schritt, redo));
    ASSERT_NE(schritt, nullptr);
    EXPECT_EQ(schritt->TextResID, 16956);
    EXPECT_EQ(schritt->ZusatzResID, 17008);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(l.Count, 0);
    EXPECT_EQ(l.AnzahlRaeume(), 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(l.Count, 4);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_EQ(l.dieWohnung->Raum(1)->dieRaumnummer, Nummer(4, 2));
    EXPECT_FALSE(l.MehrereMauernEinfuegen(false, [](tkvMauerliste&, const tkvMauerliste::tMauerRueckruf&) {
        throw 1;
    }));
    EXPECT_EQ(l.Count, 4);
}

// A traced storey's image loads into another storey and writes the same bytes again.
TEST(Verschneidung, GeschossabbildKreislauf) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss a(1);
    ASSERT_TRUE(a.Rechteck(5, 4));
    ASSERT_TRUE(a.liste->AddOneWall(a.Wand(3, 0, 3, 4)));
    const std::vector<uint8_t> bild = a.Abbild();
    int32_t segmente = 0;
    for (int32_t i = 0; i < a.liste->Count; ++i) segmente += a.liste->Mauer(i)->AnzahlSegmente();
    EXPECT_EQ(bild.size(), 24u + 5 * 315u + 351u * segmente + 197u);

    tTestgeschoss b(1);
    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::string fehler;
    ASSERT_TRUE(b.liste->OrvanAusSpeicherLaden(c, fehler)) << fehler;
    EXPECT_EQ(b.liste->Count, 5);
    EXPECT_EQ(b.liste->AnzahlRaeume(), 2);
    EXPECT_EQ(b.Abbild(), bild);
}

// Storeys hold real wall lists once they are installed: a storey's walls make rooms numbered
// after its id, and its wall-list image reads back through the storey's contents.
TEST(Verschneidung, WandlisteAlsGeschossinhalt) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    MauerlisteAlsGeschossinhaltAnmelden();
    tovpGebaeude gebaeude{"", 0.0f, 0, 3};
    const tGRec hoehen = tTestgeschoss::Hoehen();
    auto* g = new tkvEinGeschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, hoehen, 5, 3);
    auto* l = dynamic_cast<tkvMauerliste*>(g->dieMauerliste);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(MauerlisteVon(g), l);
    EXPECT_TRUE(l->IstLeer());
    const float p[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(l->AddOneWall(new tkvUrmauer({p[i][0], p[i][1]}, {p[i + 1][0], p[i + 1][1]}, Mauertyp(1), g, 0)));
    ASSERT_FALSE(l->IstLeer());
    EXPECT_EQ(l->dieWohnung->Raum(1)->dieRaumnummer, Nummer(5, 2));
    std::vector<uint8_t> bild(static_cast<size_t>(l->nBytesZumSpeichern()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(bild.data(), bild.size());
    ASSERT_TRUE(l->inSpeicherSchreiben(c));
    delete g;
    GeschossIDsZuruecksetzen();

    auto* h = new tkvEinGeschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, hoehen, 5, 3);
    tSpeicherCursor lesen = tSpeicherCursor::Lesen(bild.data(), bild.size());
    tGeschossInhalt* inhalt = GeschossInhaltErzeugen(h, &lesen);
    ASSERT_NE(inhalt, nullptr);
    EXPECT_EQ(static_cast<tkvMauerliste*>(inhalt)->Count, 4);
    EXPECT_EQ(static_cast<tkvMauerliste*>(inhalt)->AnzahlRaeume(), 1);
    delete inhalt;
    std::vector<uint8_t> kaputt = bild;
    FeldLSetzen(kaputt.data(), 0, 8);
    tSpeicherCursor falsch = tSpeicherCursor::Lesen(kaputt.data(), kaputt.size());
    EXPECT_EQ(GeschossInhaltErzeugen(h, &falsch), nullptr);
    delete h;
    GeschossInhaltArtSetzen(nullptr);
    GeschossIDsZuruecksetzen();
}

// A refused wall leaves the engine's reasons in the message log instead of dropping them.
TEST(Verschneidung, EngineFehlerInsMeldungsprotokoll) {
    tMeldungsprotokoll protokoll;
    protokoll.Einschalten();
    kvAppendError("kvwall.cpp", 12, kvErrNoMemory, "kein Speicher fuer die Wand");
    VisuFehlerProtokollieren("Die Wand wurde vom Wandverschneider abgelehnt");
    protokoll.Ausschalten();
    ASSERT_EQ(protokoll.Zeilen().size(), 2u);
    EXPECT_NE(protokoll.Zeilen()[1].find("kein Speicher fuer die Wand"), std::string::npos);
    EXPECT_TRUE(VisuFehlerAbholen().empty());
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace verschneidung_test
