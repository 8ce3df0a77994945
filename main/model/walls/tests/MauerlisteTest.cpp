// The storey wall list's lookups (neighbour storeys, walls and rooms at a point, the room that
// best covers a polygon), its intersector version, its reports after a rebuild and the events of
// deleted walls.
#include <gtest/gtest.h>

#include "Kontur.h"
#include "Segment.h"
#include "Wand.h"
#include "Meldungsprotokoll.h"
#include "Testgeschoss.h"
#include "VirtuelleWaende.h"

namespace mauerliste_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

// The smallest room whose contour holds the point (nil: none).
tkvRaum* RaumBei(tkvMauerliste& l, float x, float y) {
    tkvRaum* r = nullptr;
    for (int32_t i = 1; i < l.dieWohnung->dieRaeume.Count; ++i) {
        tkvRaum* k = l.dieWohnung->Raum(i);
        if (k->dieKontur->PunktInnerhalb({x, y}) && (!r || k->Flaeche() < r->Flaeche())) r = k;
    }
    return r;
}

TEST(Mauerliste, NachbargeschosseUndLichteHoehe) {
    MauerlisteAlsGeschossinhaltAnmelden();
    {
        tovpGebaeude gebaeude{"", 0.0f, 0, 3};
        const tGRec hoehen = tTestgeschoss::Hoehen();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(gebaeude.SortiertEinfuegen(
                new tkvEinGeschoss(&gebaeude, SturzhoehenVorgabe(), 2.5f * static_cast<float>(i), hoehen, 40 + i, 3)));
        gebaeude.GeschosseNumerieren();
        tkvMauerliste* l[3];
        for (int i = 0; i < 3; ++i) ASSERT_NE(l[i] = MauerlisteVon(gebaeude.Geschoss(i)), nullptr);
        EXPECT_EQ(l[0]->UntereMauerliste(), nullptr);
        EXPECT_EQ(l[0]->ObereMauerliste(), l[1]);
        EXPECT_EQ(l[1]->UntereMauerliste(), l[0]);
        EXPECT_EQ(l[1]->ObereMauerliste(), l[2]);
        EXPECT_EQ(l[2]->ObereMauerliste(), nullptr);
        EXPECT_EQ(l[1]->dasGebaeude(), &gebaeude);
        EXPECT_FLOAT_EQ(l[1]->dieGeschosshoehe(), gebaeude.Geschoss(1)->LichteHoehe());
    }
    GeschossInhaltArtSetzen(nullptr);
    GeschossIDsZuruecksetzen();
}

TEST(Mauerliste, VerschneiderversionVonGebaeudeOderProgramm) {
    tovpGebaeude alt{"", 0.0f, 0, 1};
    struct {
        bool gebaeudeVerwenden;
        const tovpGebaeude* gebaeude;
        int32_t global, erwartet;
    } const faelle[] = {
        {true, &alt, 3, 1},      // the building's stored version
        {false, &alt, 2, 2},     // the program-wide one
        {true, nullptr, 0, 0},   // a list without building
    };
    for (const auto& f : faelle) {
        GebaeudeVersionVerwenden = f.gebaeudeVerwenden;
        GlobaleVerschneiderVersion = f.global;
        EXPECT_EQ(VerschneiderVersionFuer(f.gebaeude), f.erwartet);
    }
    GebaeudeVersionVerwenden = true;
    GlobaleVerschneiderVersion = 3;
}

TEST(Mauerliste, MauerAnPositionNurMitSichtbarenLangseiten) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    // A thin wall first, then the rectangle swallows it: it stays first in the list.
    tkvUrmauer* duenn = t.Wand(1, 0, 2, 0, 0.1f);
    ASSERT_TRUE(t.liste->AddOneWall(duenn));
    ASSERT_TRUE(t.Rechteck(5, 4));
    ASSERT_EQ(t.liste->Mauer(0), duenn);
    EXPECT_EQ(duenn->AnzahlSegmente(), 0);
    EXPECT_EQ(t.liste->MauerAnPosition({1.5f, 0.0f}), t.liste->Mauer(1));
    EXPECT_EQ(t.liste->MauerAnPosition({5.0f, 2.0f}), t.liste->Mauer(2));
    EXPECT_EQ(t.liste->MauerFuerFTWLAnPosition({2.5f, 4.1f}), t.liste->Mauer(3));
    EXPECT_EQ(t.liste->MauerAnPosition({2.5f, 2.0f}), nullptr) << "inside the room";
    EXPECT_EQ(t.liste->MauerAnPositionEX({1.5f, 0.0f}, false), t.liste->Mauer(1));
    EXPECT_EQ(t.liste->MauerAnPositionEX({1.5f, 0.0f}, true), nullptr) << "no dormer walls";
    EXPECT_EQ(t.liste->nLoeschbareWaende(), 5);
}

TEST(Mauerliste, RaumAnDerStelleSteigtInInnenraeumeAb) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(10, 8));
    const float q[5][2] = {{4, 3}, {6, 3}, {6, 5}, {4, 5}, {4, 3}};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(t.liste->AddOneWall(t.Wand(q[i][0], q[i][1], q[i + 1][0], q[i + 1][1])));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 2);
    tkvRaum* gross = RaumBei(*t.liste, 1, 1);
    tkvRaum* innen = RaumBei(*t.liste, 5, 4);
    ASSERT_NE(innen, gross);
    struct {
        tV2 p;
        tkvRaum* raum;
        bool imLoch;
    } const faelle[] = {
        {{1, 1}, gross, false},
        {{5, 4}, innen, false},
        {{4.0f, 4.0f}, gross, true},             // on the inner walls: a hole of the big room
        {{0.0f, 4.0f}, t.liste->dieWohnung, true},   // on the outer walls: a hole of the flat
        {{20, 20}, t.liste->dieWohnung, false},
    };
    for (const auto& f : faelle) {
        bool loch = !f.imLoch;
        EXPECT_EQ(t.liste->dieWohnung->derRaumAnderStelle2D(f.p, loch), f.raum) << f.p.x << ", " << f.p.y;
        EXPECT_EQ(loch, f.imLoch) << f.p.x << ", " << f.p.y;
    }
    bool loch = false;
    EXPECT_EQ(innen->derRaumAnderStelle2D({1, 1}, loch), nullptr) << "outside the asked room";
}

TEST(Mauerliste, RaumFuerPolygonNachPunktzahl) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(10, 4));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(5, 0, 5, 4)));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 2);
    tkvRaum* links = RaumBei(*t.liste, 2, 2);
    tkvRaum* rechts = RaumBei(*t.liste, 8, 2);
    struct {
        std::vector<tV2> punkte;
        tkvRaum* erwartet;
    } const faelle[] = {
        {{{1, 1}, {3, 1}, {3, 3}}, links},
        // The average point (4.375, 2) lies left, but three vertices vote for the right room.
        {{{0.5f, 2}, {5.5f, 1}, {5.5f, 3}, {6, 2}}, rechts},
        // One vertex each side: neither scores above 2, the room at the average point stays.
        {{{3, 1}, {6, 3}, {4, 2}}, links},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(t.liste->RaumFuerPolygon(f.punkte.data(), static_cast<int32_t>(f.punkte.size()) - 1), f.erwartet);
    EXPECT_EQ(t.liste->RaumFuerPolygon(nullptr, 2), nullptr);
}

TEST(Mauerliste, OhneWaendeMitVirtuellerWandKeinRaum) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
    ASSERT_NE(t.liste->dieVirtuellenWaende->VirtuelleWandErzeugen({2, 0}, {2, 4}, false, VWandStandardProps), nullptr);
    t.liste->AlleMauernLoeschen(false);
    EXPECT_EQ(t.liste->Count, 0);
    EXPECT_TRUE(t.liste->AddAllWalls(false, true));
    EXPECT_EQ(t.liste->AnzahlRaeume(), 0);
}

// The room layer reports openings it had to delete during a rebuild.
void OeffnungenGeloescht(tkvMauerliste& l) { l.FTWLsWurdenGeloescht = true; }

TEST(Mauerliste, WarnungEinmalWennOeffnungenGeloeschtWurden) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    const tRaumDienste vorher = RaumDienste();
    tRaumDienste d = vorher;
    d.NachAufbau = &OeffnungenGeloescht;
    tMeldungsprotokoll protokoll;
    protokoll.Einschalten();
    RaumDiensteSetzen(d);
    const bool ok = t.Rechteck(5, 4);
    RaumDiensteSetzen(vorher);
    protokoll.Ausschalten();
    ASSERT_TRUE(ok);
    // Four rebuilds, one warning each; the rebuilds without the report say nothing.
    ASSERT_EQ(protokoll.Zeilen().size(), 4u);
    EXPECT_NE(protokoll.Zeilen()[0].find("Fenster/T"), std::string::npos) << protokoll.Zeilen()[0];
    protokoll.Leeren();
    protokoll.Einschalten();
    t.liste->NeuHochziehen();
    protokoll.Ausschalten();
    EXPECT_TRUE(protokoll.Zeilen().empty());
    EXPECT_FALSE(t.liste->FTWLsWurdenGeloescht);
}

// The openings' part of the event: which wall fired with which bits.
std::vector<std::pair<tkvUrmauer*, int32_t>> gEreignisse;
void OeffnungenMelden(tkvUrmauer& m, int32_t bits) { gEreignisse.emplace_back(&m, bits); }

TEST(Mauerliste, GeloeschteWandMeldetIhrEreignis) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvUrmauer* m = t.liste->Mauer(3);
    const int32_t segmente = m->AnzahlSegmente();
    ASSERT_GT(segmente, 0);
    const tRaumDienste vorher = RaumDienste();
    tRaumDienste d = vorher;
    d.OeffnungenEreignis = &OeffnungenMelden;
    RaumDiensteSetzen(d);
    gEreignisse.clear();
    // The wall, each of its segments and its openings.
    t.geschoss.AnzahlEvents = 0;
    m->EventMitSegmentenUndFTWlsAusloesen(tkvMauerliste::kEreignisGeloescht);
    EXPECT_EQ(t.geschoss.AnzahlEvents, 1 + segmente);
    gEreignisse.clear();
    // Deleted with undo the wall lives on in its step and reports that it left the plan.
    const bool mitUndo = t.liste->MauerLoeschen(m, true);
    const auto nachUndo = gEreignisse;
    // Without undo it is gone at once: nothing can name it.
    gEreignisse.clear();
    const bool ohneUndo = t.liste->MauerLoeschen(t.liste->Mauer(0), false);
    RaumDiensteSetzen(vorher);
    ASSERT_TRUE(mitUndo);
    ASSERT_TRUE(ohneUndo);
    ASSERT_EQ(nachUndo.size(), 1u);
    EXPECT_EQ(nachUndo[0].first, m);
    EXPECT_EQ(nachUndo[0].second, 64);
    EXPECT_TRUE(gEreignisse.empty());
}

// Makes the wall a contour wall whose face 0 carries a gable reaching 3.5 m.
tkvSegment* Giebelwand(tkvUrmauer* m) {
    m->dieOrgSpErstellen();
    tkvSegment* s = m->dieWandseiten[0]->Segment(0);
    s->DasKonturPolyErstellen();
    const float l = m->dieWandseiten[0]->Segment(0)->MaxBreiteFuerKontur();
    const std::vector<tV2> giebel{{l, 0}, {l, 2.5f}, {l / 2, 3.5f}, {0, 2.5f}, {0, 0}};
    s->PolyMerker = s->dasKonturPoly = giebel;
    s->VerarbeiteNeuesKonturPoly();
    return s;
}

TEST(Mauerliste, KonturpolygoneUeberDerHoehe) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    EXPECT_TRUE(t.liste->KonturPolysInGHoehe(1.0f)) << "no contour wall";
    Giebelwand(t.liste->Mauer(0));
    ASSERT_TRUE(t.liste->Mauer(0)->ErweiterterMauerabschluss);
    EXPECT_FALSE(t.liste->KonturPolysInGHoehe(3.0f));
    EXPECT_TRUE(t.liste->KonturPolysInGHoehe(3.6f));
}

TEST(Mauerliste, BetroffeneKonturwaendeAnDenEnden) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvUrmauer* fern = t.Wand(20, 0, 24, 0);
    ASSERT_TRUE(t.liste->AddOneWall(fern));
    tkvSegment* a = Giebelwand(t.liste->Mauer(0));   // joins walls 1 and 3 at its ends
    tkvSegment* b = Giebelwand(fern);
    a->dasOrgKonturPoly.clear();
    b->dasOrgKonturPoly.clear();
    t.liste->BetroffeneKonturenNeuVerarbeiten(t.liste->Mauer(1));
    EXPECT_FALSE(a->dasOrgKonturPoly.empty()) << "the wall at the corner builds its outline again";
    EXPECT_TRUE(b->dasOrgKonturPoly.empty()) << "a wall elsewhere is left alone";
    t.liste->BetroffeneKonturenNeuVerarbeiten(nullptr);
}

TEST(Mauerliste, GeladeneKonturwandBautIhrPolygonWiederAuf) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    Giebelwand(t.liste->Mauer(0));
    const std::vector<uint8_t> bild = t.Abbild();
    tTestgeschoss u;
    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::string fehler;
    ASSERT_TRUE(u.liste->OrvanAusSpeicherLaden(c, fehler)) << fehler;
    ASSERT_EQ(u.liste->Count, 4);
    tkvUrmauer* m = u.liste->Mauer(0);
    ASSERT_GT(m->dieWandseiten[0]->nAktiveSegmente(), 0);
    const tkvSegment* s = m->dieWandseiten[0]->Segment(0);
    EXPECT_TRUE(s->hatKonturPoly);
    EXPECT_FALSE(s->dasOrgKonturPoly.empty()) << "the default outline is built for the loaded polygon";
    EXPECT_FALSE(u.liste->KonturPolysInGHoehe(3.0f)) << "the gable came back";
}

std::vector<int32_t> gAusEinheiten;
void AusEinheit(tPersistenterRaum& p) { gAusEinheiten.push_back(p.Nummer); }

TEST(Mauerliste, AlleWaendeLoeschenNimmtDieRaeumeAusIhrenWohneinheiten) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(10, 4));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(5, 0, 5, 4)));
    ASSERT_EQ(t.liste->dieFestenRaeume.Count, 2);
    std::vector<int32_t> nummern;
    for (int32_t i = 0; i < 2; ++i) nummern.push_back(t.liste->dieFestenRaeume.Raum(i)->Nummer);
    const tRaumDienste vorher = RaumDienste();
    tRaumDienste d = vorher;
    d.AusWohneinheitEntfernen = &AusEinheit;
    RaumDiensteSetzen(d);
    gAusEinheiten.clear();
    t.liste->AlleMauernLoeschen(true);
    RaumDiensteSetzen(vorher);
    EXPECT_EQ(gAusEinheiten, nummern);
    EXPECT_EQ(t.liste->Count, 0);
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace mauerliste_test
