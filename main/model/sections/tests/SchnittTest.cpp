// Sections: construction of one-part and offset sections, the pick test, names of new sections,
// insertion, deletion and moves with undo, the arrows of the cut line, the memory image and the
// building block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AlleSchnitte.h"
#include "Geschoss.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Modellhilfen.h"
#include "Planzeichnen.h"
#include "Speicherabbild.h"
#include "Testbild.h"
#include "Undo.h"

namespace schnitt_test {

class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override { MeldungenUnterdruecken(); }
    void TearDown() override { MeldungenZulassen(); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

struct tBau {
    tBau() : geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, tGRec{}, 4, 3) {
        gebaeude.dieGeschosse.Insert(&geschoss);
        geschoss.dieGeschossID = 7;
        Leeren();
    }
    ~tBau() { Leeren(); }
    static void Leeren() {
        UndoschritteFreigeben();
        AlleSchnitte().FreeAll();
    }
    // A section from a to b with the given parts (none: one part), depth and labels.
    tovpSchnitt* Neu(tV2 a, tV2 b, std::vector<float> pos = {}, std::vector<float> vers = {}, float tiefe = 2,
                     const std::string& buchstabe = "A", bool mitUndo = true) {
        tSchnittEinstellungen e;
        e.derAnfang = a;
        e.dasEnde = b;
        e.dieTiefe = tiefe;
        bool vorzug = false;
        return AlleSchnitte().NeuerSchnitt(&geschoss, e, {"Schnitt " + buchstabe, buchstabe, buchstabe},
                                           static_cast<int32_t>(pos.size()), pos.data(), vers.data(), vorzug, mitUndo);
    }
    tovpGebaeude gebaeude{"", 0.0f, 0, 3};
    tkvEinGeschoss geschoss;
};

void ErwartePunkt(const tV2& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-4f);
    EXPECT_NEAR(p.y, y, 1e-4f);
}

std::vector<uint8_t> Bild(tovpSchnitt& s) {
    std::vector<uint8_t> b(static_cast<size_t>(s.nBytesZumSpeichern()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    EXPECT_TRUE(s.inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, b.size());
    return b;
}

tovpSchnitt* Aus(const std::vector<uint8_t>& b, tBau& bau, std::string& fehler, size_t* gelesen = nullptr) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    tovpSchnitt* s = tovpSchnitt::AusSpeicher(&AlleSchnitte(), &bau.gebaeude, c, fehler);
    if (gelesen) *gelesen = c.Pos;
    return s;
}

TEST(Schnitt, KurzeLinienUndVersetzteTeile) {
    tBau b;
    // A cut line of 0.09 makes no section, one of 0.1 does.
    EXPECT_EQ(b.Neu({0, 0}, {0.09f, 0}), nullptr);
    EXPECT_EQ(AlleSchnitte().Count, 0);
    tovpSchnitt* kurz = b.Neu({0, 0}, {0.1f, 0});
    ASSERT_NE(kurz, nullptr);
    EXPECT_TRUE(kurz->istEinfach);
    EXPECT_FLOAT_EQ(kurz->dieMindestTiefe, 0.01f);

    // Three parts along x: 0..4 at offset 0, 4..7 at 1.5, 7..10 at -0.5; depth 2 behind the
    // foremost part (offset -0.5).
    tovpSchnitt* s = b.Neu({0, 0}, {10, 0}, {4, 7, 10}, {0, 1.5f, -0.5f});
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->istEinfach);
    ASSERT_EQ(s->dieKnickpunktAnzahl, 4);
    const float erwartet[5][2] = {{4, 0}, {4, 1.5f}, {7, 1.5f}, {7, -0.5f}, {10, -0.5f}};
    ASSERT_EQ(s->dieKnickpunkte.size(), 5u);
    for (int i = 0; i < 5; ++i) ErwartePunkt(s->dieKnickpunkte[i], erwartet[i][0], erwartet[i][1]);
    // Among the start and the ends of the parts: the last part lies foremost, the middle one behind.
    ErwartePunkt(s->derVorderstePunkt, 10, -0.5f);
    ErwartePunkt(s->derHinterstePunkt, 7, 1.5f);
    EXPECT_NEAR(s->dieMindestTiefe, 2.01f, 1e-5f);
    ErwartePunkt(s->dieTiefenLinie[0], 0, 1.5f);
    ErwartePunkt(s->dieTiefenLinie[1], 10, 1.5f);
    ErwartePunkt(s->LetzterPunkt(), 10, -0.5f);
    // The end label ends at the last point of the last part.
    ErwartePunkt(s->derEndTitel->dieEcken[3], 10, -0.5f);
    ErwartePunkt(s->derAnfangsTitel->derAnker, 0, 0);
}

TEST(Schnitt, PickTest) {
    tBau b;
    tovpSchnitt* s = b.Neu({0, 0}, {10, 0});
    tovpSchnitt* v = b.Neu({0, 5}, {10, 5}, {5, 10}, {0, 1});
    ASSERT_NE(s, nullptr);
    ASSERT_NE(v, nullptr);
    struct Fall {
        tovpSchnitt* schnitt;
        tV2 p;
        bool selektiert;
        uint8_t art;
        int32_t index;
    };
    const float t = 0.1f;
    for (const Fall& f : {Fall{s, {0.05f, 0}, false, 2, 0},     // the start point before the line
                          Fall{s, {10, 0.05f}, false, 2, 1},    // the end point
                          Fall{s, {5, 0.05f}, false, 1, -1},    // the line
                          Fall{s, {10.15f, 0}, false, 0, -1},   // beyond the end: no segment
                          Fall{s, {5, 2}, false, 0, -1},        // the depth line, not selected
                          Fall{s, {5, 2}, true, 7, -1},         // and selected
                          Fall{v, {0, 5}, false, 1, -1},        // offset sections have no end kind
                          Fall{v, {5, 5.5f}, false, 1, -1},     // the jog
                          Fall{v, {8, 6}, false, 1, -1}}) {     // the shifted part
        f.schnitt->VerschiebeArtBestimmen(f.p, f.selektiert, t);
        EXPECT_EQ(f.schnitt->dieVerschiebeArt, f.art) << f.p.x << "," << f.p.y;
        EXPECT_EQ(f.schnitt->derVerschiebeIndex, f.index) << f.p.x << "," << f.p.y;
    }
    // The pick box: the line's extent widened by the arrow margin and the depth.
    const float m = (kSchnittpfeilHoehe + kSchnittpfeilAbstand) * MassPlotfaktor();
    EXPECT_TRUE(s->istInnerhalb({5, 2.4f}));
    EXPECT_FALSE(s->istInnerhalb({5, -m - 0.01f}));
}

TEST(Schnitt, NamenNeuerSchnitte) {
    tBau b;
    tSchnittBezeichnung n = AlleSchnitte().NeueSchnittbezeichnung();
    EXPECT_EQ(n.derName, "Schnitt A--A");
    EXPECT_EQ(n.dieLinkeBezeichnung, "A");
    // A lower-case label blocks the upper-case letter.
    b.Neu({0, 0}, {1, 0}, {}, {}, 1, "a");
    EXPECT_EQ(AlleSchnitte().NeueSchnittbezeichnung().dieRechteBezeichnung, "B");
    for (char c = 'B'; c <= 'Z'; ++c) b.Neu({0, 0}, {1, 0}, {}, {}, 1, std::string(1, c), false);
    EXPECT_EQ(AlleSchnitte().NeueSchnittbezeichnung().derName, "Schnitt Z--Z");
}

TEST(Schnitt, EinfuegenLoeschenVerschiebenMitUndo) {
    tBau b;
    tovpSchnitt* s = b.Neu({0, 0}, {10, 0});
    ASSERT_EQ(AlleSchnitte().ImGeschoss(&b.geschoss).size(), 1u);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AlleSchnitte().Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(AlleSchnitte().Schnitt(0), s);

    // A move takes the depth line along; undo puts both back.
    s->VerschiebeHorizontalMitUNDO({1, 2});
    ErwartePunkt(s->dieEinstellungen.derAnfang, 1, 2);
    ErwartePunkt(s->dieTiefenLinie[0], 1, 4);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwartePunkt(s->dieEinstellungen.derAnfang, 0, 0);
    ErwartePunkt(s->dieEinstellungen.dasEnde, 10, 0);
    ErwartePunkt(s->dieTiefenLinie[0], 0, 2);
    ErwartePunkt(s->dieTiefenLinie[1], 10, 2);

    bool frei = false;
    ASSERT_TRUE(s->AllgemeinLoeschen(frei));
    EXPECT_EQ(AlleSchnitte().Count, 0);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AlleSchnitte().Schnitt(0), s);
}

// Deleting asks first, naming the section ("<unbenannt>" without a name); No keeps it.
TEST(Schnitt, LoeschenFragtNachDemNamen) {
    tBau b;
    tovpSchnitt* s = b.Neu({0, 0}, {10, 0});
    ASSERT_NE(s, nullptr);
    struct Fall {
        const char* name;
        int32_t antwort;
        bool loeschbar;
        const char* frage;
    };
    for (const Fall& f : {Fall{"Schnitt A--A", ID_Ja, true, "Soll der aktuelle Schnitt 'Schnitt A--A' wirklich gelöscht werden?"},
                          Fall{"", IDNO, false, "Soll der aktuelle Schnitt '<unbenannt>' wirklich gelöscht werden?"}}) {
        tMeldungsprotokoll protokoll(nullptr, f.antwort);
        protokoll.Einschalten();
        s->dieBezeichnung.derName = f.name;
        EXPECT_EQ(s->LaesstSichLoeschen(), f.loeschbar) << f.name;
        ASSERT_EQ(protokoll.Zeilen().size(), 1u) << f.name;
        EXPECT_EQ(protokoll.Zeilen()[0], f.frage);
    }
}

TEST(Schnitt, DrehenUndSpiegeln) {
    tBau b;
    tovpSchnitt* s = b.Neu({0, 0}, {10, 0});
    tovpSchnitt* v = b.Neu({0, 0}, {10, 0}, {4, 10}, {0, 1});
    ASSERT_NE(s, nullptr);
    ASSERT_NE(v, nullptr);
    // A quarter turn about the origin: the section runs up the y axis and looks to -x.
    tMatrix44 m;
    MatrixSkalierungDrehungZVerschiebung({1, 1, 1}, {0, 0, 0}, m, 1.5707964f);
    s->TransformiereLinear(TransformMitDet(m));
    ErwartePunkt(s->dieEinstellungen.dasEnde, 0, 10);
    ErwartePunkt(s->dieSchnittNormale, -1, 0);
    ErwartePunkt(s->dieTiefenLinie[1], -2, 10);
    // Mirrored at the x axis: the ends and the label flags swap, the section looks to y < 0.
    tovpSchnitt* g = b.Neu({0, 0}, {10, 0});
    g->dieEinstellungen.LinkeBezeichnungZeigen = false;
    MatrixSkalierungDrehungZVerschiebung({1, -1, 1}, {0, 0, 0}, m, 0);
    const tTransformMitDet spiegel = TransformMitDet(m);
    ASSERT_LT(spiegel.Determinante, 0);
    g->TransformiereLinear(spiegel);
    ErwartePunkt(g->dieEinstellungen.derAnfang, 10, 0);
    ErwartePunkt(g->dieEinstellungen.dasEnde, 0, 0);
    ErwartePunkt(g->dieSchnittNormale, 0, -1);
    ErwartePunkt(g->dieTiefenLinie[0], 10, -2);
    EXPECT_TRUE(g->dieEinstellungen.LinkeBezeichnungZeigen);
    EXPECT_FALSE(g->dieEinstellungen.RechteBezeichnungZeigen);
    // An offset section lays its jogs out again from the new start, on the left.
    v->TransformiereLinear(spiegel);
    ASSERT_EQ(v->dieKnickpunkte.size(), 3u);
    ErwartePunkt(v->dieKnickpunkte[0], 6, 0);
    ErwartePunkt(v->dieKnickpunkte[1], 6, -1);
    ErwartePunkt(v->dieKnickpunkte[2], 0, -1);
    EXPECT_NEAR(v->dieTeilEnden[0], 4, 1e-4f);
    EXPECT_NEAR(v->dieTeilVersaetze[1], 1, 1e-4f);
}

TEST(Schnitt, PfeileAmLinkenRand) {
    // From (0, 0) to (10, 0) the arrows lie on y > 0: base (0, a3)..(a1, a3), tip (a1/2, a3 + a2).
    const float m = MassPlotfaktor();
    const float a1 = 0.0075f * m, a2 = 0.003f * m, a3 = 0.002f * m;
    const std::array<tV2, 3> anfang = Schnittpfeil({0, 0}, {1, 0}, {0, 1});
    ErwartePunkt(anfang[0], 0, a3);
    ErwartePunkt(anfang[1], a1, a3);
    ErwartePunkt(anfang[2], a1 / 2, a3 + a2);
    const std::array<tV2, 3> ende = Schnittpfeil({10, 0}, {-1, 0}, {0, 1});
    ErwartePunkt(ende[0], 10, a3);
    ErwartePunkt(ende[1], 10 - a1, a3);
    ErwartePunkt(ende[2], 10 - a1 / 2, a3 + a2);
}

// The arrows are filled on the side the section looks at: black, pale grey for another storey;
// the other side stays white.
TEST(Schnitt, PfeileImPlan) {
    tBau b;
    const float m = MassPlotfaktor();
    tovpSchnitt* s = b.Neu({0, 0}, {0.04f * m, 0});   // 400 pixels
    ASSERT_NE(s, nullptr);
    s->dieEinstellungen.LinkeBezeichnungZeigen = s->dieEinstellungen.RechteBezeichnungZeigen = false;
    // 100 pixels per paper centimetre: the arrow is 75 pixels long, 30 high, 20 beside the line.
    tWeltAbbildung a;
    a.sx = 10000 / m;
    a.sy = -10000 / m;
    a.dx = 50;
    a.dy = 150;
    struct Fall {
        int32_t modus;
        COLORREF farbe;
    };
    for (const Fall& f : {Fall{0, RGB(0, 0, 0)}, Fall{kPlanMalenBlass, RGB(0xC0, 0xC0, 0xC0)}}) {
        testbild::tBild bild(500, 300);
        s->MaleInDC(bild.ext.get(), &a, f.modus);
        // Inside the start arrow (base at y 130, tip at 100, x 50..125) and its mirror image.
        EXPECT_EQ(bild.Pixel(87, 120), f.farbe) << f.modus;
        EXPECT_EQ(bild.Pixel(87, 180), testbild::kWeiss) << f.modus;
        EXPECT_EQ(bild.Pixel(413, 120), f.farbe) << f.modus;   // the end arrow
        // Nothing is drawn while the section is dragged.
        s->wirdVerschoben = true;
        testbild::tBild leer(500, 300);
        s->MaleInDC(leer.ext.get(), &a, f.modus);
        EXPECT_EQ(leer.NichtWeiss(), 0);
        s->wirdVerschoben = false;
    }
}

// The export draws the cut line black (pen 2, style 3) whatever its style: the segments, then a
// filled triangle at each end on the side the section looks at.
struct tExportProbe : tExport2D {
    std::vector<std::pair<tV2, tV2>> Linien;
    std::vector<std::vector<tV2>> Dreiecke;
    int32_t Stift = -1, Stil = -1;
    void ExpFolie(const char*) override {}
    void ExpSchraffur2D(const tV2*, int32_t) override {}
    int32_t GetStiftNr(float) override { return 0; }
    void ExpFarbeStiftStil(const float*, int32_t stift, int32_t stil) override { Stift = stift, Stil = stil; }
    void ExpLinie2D(const tV2& von, const tV2& bis) override { Linien.emplace_back(von, bis); }
    void ExpFarbe(const float*) override {}
    void ExpLinienStil(int32_t) override {}
    void ExpPolygon2D(const tV2* p, int32_t letzter, bool gefuellt) override {
        if (gefuellt) Dreiecke.emplace_back(p, p + letzter + 1);
    }
};

TEST(Schnitt, ExportOhneBezeichnungen) {
    tBau b;
    tovpSchnitt* s = b.Neu({0, 0}, {10, 0}, {4, 10}, {0, 1});
    ASSERT_NE(s, nullptr);
    s->dieEinstellungen.derSchnittlinienstil = {8, 0.5f, {1, 0, 0}};
    s->dieEinstellungen.LinkeBezeichnungZeigen = s->dieEinstellungen.RechteBezeichnungZeigen = false;
    tExportProbe probe;
    EXPECT_TRUE(s->Exportiere2DEX(&probe));
    EXPECT_EQ(probe.Stift, 2);
    EXPECT_EQ(probe.Stil, 3);
    ASSERT_EQ(probe.Linien.size(), 3u);   // start -> jog, the jog, jog -> end of the last part
    ErwartePunkt(probe.Linien[2].second, 10, 1);
    ASSERT_EQ(probe.Dreiecke.size(), 2u);
    for (const std::vector<tV2>& d : probe.Dreiecke) {
        ASSERT_EQ(d.size(), 3u);
        for (const tV2& p : d) EXPECT_GT(p.y, d[0].y - 1e-4f);   // beside the line, on its left
    }
    const float m = MassPlotfaktor();
    ErwartePunkt(probe.Dreiecke[0][1], 0.0075f * m / 2, 0.005f * m);   // the start arrow's tip
}

TEST(Schnitt, BildHinUndZurueck) {
    tBau b;
    tovpSchnitt* s = b.Neu({1, 2}, {11, 2}, {4, 10}, {0, 1.25f}, 3, "C");
    ASSERT_NE(s, nullptr);
    s->dieEinstellungen.derGeschossUmfang = 2;
    s->dieEinstellungen.LinkeBezeichnungZeigen = false;
    s->dieEinstellungen.GesamterSchnitt = false;
    s->dieEinstellungen.derSchnittlinienstil = {7, 0.5f, {1, 0, 0}};
    // Blocks of the image this program does not read come back unchanged.
    s->dasBewahrte.Felder[0] = 3;   // helper lines: 3 bytes
    s->dasBewahrte.Felder[3] = 1;   // one frame of 2 bytes
    s->dasBewahrte.Felder[4] = 2;
    s->dasBewahrte.Bytes = {9, 8, 7, 6, 5};
    const std::vector<uint8_t> bild = Bild(*s);
    EXPECT_EQ(FeldL(bild.data(), 0), 371);
    EXPECT_EQ(FeldL(bild.data(), 231), 2);

    std::string fehler;
    size_t gelesen = 0;
    std::unique_ptr<tovpSchnitt> z(Aus(bild, b, fehler, &gelesen));
    ASSERT_NE(z, nullptr) << fehler;
    EXPECT_EQ(gelesen, bild.size());
    EXPECT_EQ(z->dasGeschoss(), &b.geschoss);
    EXPECT_EQ(z->dieBezeichnung.derName, "Schnitt C");
    EXPECT_EQ(z->dieBezeichnung.dieRechteBezeichnung, "C");
    EXPECT_EQ(z->dieEinstellungen.derGeschossUmfang, 2);
    EXPECT_FALSE(z->dieEinstellungen.LinkeBezeichnungZeigen);
    EXPECT_FALSE(z->dieEinstellungen.GesamterSchnitt);
    EXPECT_FLOAT_EQ(z->dieEinstellungen.dieTiefe, 3);
    EXPECT_EQ(z->dieEinstellungen.derSchnittlinienstil.Art, 7);
    EXPECT_EQ(z->dieKnickpunkte.size(), s->dieKnickpunkte.size());
    ErwartePunkt(z->LetzterPunkt(), 11, 3.25f);
    EXPECT_EQ(z->EID.id, s->EID.id);
    const std::vector<uint8_t> wieder = Bild(*z);
    ASSERT_EQ(wieder.size(), bild.size());
    for (size_t i = 0; i < bild.size(); ++i) ASSERT_EQ(wieder[i], bild[i]) << "byte " << i;
}

TEST(Schnitt, BeschaedigteUndAeltereBilder) {
    tBau b;
    tovpSchnitt* s = b.Neu({0, 0}, {5, 0});
    ASSERT_NE(s, nullptr);
    const std::vector<uint8_t> gut = Bild(*s);
    struct Fall {
        const char* was;
        size_t offset;
        int32_t wert;
        bool lesbar;
    };
    for (const Fall& f : {Fall{"header shorter than 275", 0, 274, false},
                          Fall{"image larger than the block", 4, 100000, false},
                          Fall{"no parts", 231, 0, false},
                          Fall{"part table beyond the image", 231, 5000, false},
                          Fall{"title beyond the image", 243, 100000, false},
                          Fall{"line style kind 1001", 323, 1001, true},
                          Fall{"kept blocks beyond the image", 251, 100000, true}}) {
        std::vector<uint8_t> b2 = gut;
        FeldLSetzen(b2.data(), f.offset, f.wert);
        std::string fehler;
        std::unique_ptr<tovpSchnitt> z(Aus(b2, b, fehler));
        EXPECT_EQ(z != nullptr, f.lesbar) << f.was;
        if (!z) EXPECT_FALSE(fehler.empty()) << f.was;
        else EXPECT_TRUE(z->dasBewahrte.Bytes.empty()) << f.was;
        if (z && f.offset == 323) {
            EXPECT_EQ(z->dieEinstellungen.derSchnittlinienstil.Art, 1) << f.was;
            EXPECT_FLOAT_EQ(z->dieEinstellungen.derSchnittlinienstil.Breite, 0.18f) << f.was;
        }
    }
    // A header of 275 bytes (version 0): both styles {1, 0.18, black}, the whole section shown.
    std::vector<uint8_t> alt(gut.begin(), gut.begin() + 275);
    const std::vector<uint8_t> rest(gut.begin() + 371, gut.end());
    alt.insert(alt.end(), rest.begin(), rest.end());
    FeldLSetzen(alt.data(), 0, 275);
    FeldLSetzen(alt.data(), 4, static_cast<int32_t>(alt.size()));
    FeldLSetzen(alt.data(), 8, 0);
    std::string fehler;
    std::unique_ptr<tovpSchnitt> z(Aus(alt, b, fehler));
    ASSERT_NE(z, nullptr) << fehler;
    EXPECT_TRUE(z->dieEinstellungen.GesamterSchnitt);
    EXPECT_EQ(z->dieEinstellungen.derKnicklinienstil.Art, 1);
    EXPECT_EQ(z->dieVariantenNr, -1);
}

TEST(Schnitt, Gebaeudeblock) {
    tBau b;
    std::vector<uint8_t> block;
    // A building without sections writes no block.
    ASSERT_TRUE(AlleSchnitte().BlockSchreiben(&b.gebaeude, block));
    EXPECT_TRUE(block.empty());
    b.Neu({0, 0}, {5, 0}, {}, {}, 1, "A");
    b.Neu({0, 3}, {5, 3}, {}, {}, 1, "B");
    ASSERT_TRUE(AlleSchnitte().BlockSchreiben(&b.gebaeude, block));
    EXPECT_EQ(FeldL(block.data(), 0), 16);
    EXPECT_EQ(FeldL(block.data(), 4), static_cast<int32_t>(block.size()));
    EXPECT_EQ(FeldL(block.data(), 12), 2);
    UndoschritteFreigeben();
    AlleSchnitte().FreeAll();
    // A damaged first section is left out; the second is read.
    std::vector<uint8_t> beschaedigt = block;
    FeldLSetzen(beschaedigt.data(), 16 + 231, 0);
    std::string fehler;
    ASSERT_TRUE(AlleSchnitte().BlockLesen(&b.gebaeude, beschaedigt, fehler));
    ASSERT_EQ(AlleSchnitte().Count, 1);
    EXPECT_EQ(AlleSchnitte().Schnitt(0)->dieBezeichnung.derName, "Schnitt B");
    AlleSchnitte().FreeAll();
    ASSERT_TRUE(AlleSchnitte().BlockLesen(&b.gebaeude, block, fehler));
    EXPECT_EQ(AlleSchnitte().Count, 2);
    // A header that does not fit is refused.
    const std::vector<uint8_t> kurz(block.begin(), block.begin() + 12);
    EXPECT_FALSE(AlleSchnitte().BlockLesen(&b.gebaeude, kurz, fehler));
}

TEST(Schnitt, GeschossGeloescht) {
    tBau b;
    tkvEinGeschoss oben(&b.gebaeude, SturzhoehenVorgabe(), 3.0f, tGRec{}, 5, 3);
    b.gebaeude.dieGeschosse.Insert(&oben);
    tovpSchnitt* einzeln = b.Neu({0, 0}, {5, 0});
    tovpSchnitt* gebaeude = b.Neu({0, 1}, {5, 1});
    ASSERT_NE(einzeln, nullptr);
    ASSERT_NE(gebaeude, nullptr);
    einzeln->dieEinstellungen.derGeschossUmfang = 1;
    gebaeude->dieEinstellungen.derGeschossUmfang = 2;
    UndoschritteFreigeben();
    // The one-storey section goes with its storey; the building's section moves to the next one.
    EXPECT_TRUE(AlleSchnitte().GeschossWurdeGeloescht(&b.geschoss, false));
    ASSERT_EQ(AlleSchnitte().Count, 1);
    EXPECT_EQ(AlleSchnitte().Schnitt(0), gebaeude);
    EXPECT_EQ(gebaeude->dasGeschoss(), &oben);
    b.gebaeude.dieGeschosse.Delete(&oben);
}

}  // namespace schnitt_test
