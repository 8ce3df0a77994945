// Windows of the window library in a wall: the hole they cut, their plan symbol, collisions,
// images that round-trip byte for byte, damaged images, and the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Bytevergleich.h"
#include "Fenster.h"
#include "Huellenabbild.h"
#include "OvVisu.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Testkatalog.h"
#include "Tuerabbild.h"
#include "Undo.h"
#include "Windowshilfen.h"
#include "Wand.h"
#include "Wandloch.h"

namespace fenster_test {

#define OHNE_BIBLIOTHEKEN_UEBERSPRINGEN()                                                   \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";    \
    if (!Fenstertypen().geladen) GTEST_SKIP() << "OvAusb.dll is not beside the test program"

struct tUmgebung : tOeffnungsgeschoss {
    tkvNeuesFenster* Fenster(const tV2& p, float breite = 1.0f) {
        tFensterVorgabe v;
        v.Breite = breite;
        v.Hoehe = 1.25f;
        v.Bruestung = 0.9f;
        return FensterEinfuegen(*liste, p, v);
    }
    std::vector<uint8_t> Abbild(std::initializer_list<tkvSelektierbaresMitWandoeffnung*> oeffnungen) {
        return HuellenAbbild(oeffnungen);
    }
};

TEST(Fenster, TypenDerBibliothek) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    int32_t anzahl = 0, konst = 0;
    std::vector<std::string> namen;
    ASSERT_TRUE(FensterTypenHolen(anzahl, konst, namen));
    EXPECT_GE(konst, 1);
    EXPECT_GE(anzahl, konst);
    EXPECT_FALSE(Fenstertypen().Name(0).empty());
    EXPECT_EQ(Fenstertypen().Name(-1), "Fenster");
    EXPECT_EQ(Fenstertypen().Name(anzahl), "Fenster");
}

TEST(Fenster, SchneidetSeinLochUndZeichnetSeinSymbol) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    tkvNeuesFenster* f = u.Fenster({2.0f, 0});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TypeInfoID(), FensterTypeInfo);
    tLochmasse m;
    f->dasLoch(m);
    EXPECT_NEAR(m.Breite, 1.0f, 1e-4);
    EXPECT_NEAR(m.Hoehe, 1.25f, 1e-4);
    EXPECT_NEAR(m.BRH, 0.9f, 1e-4);
    // Both faces of the wall get the hole: the window's width at its place, its height above its
    // sill.
    int32_t n = 0;
    for (tkvWand* w : f->dieMauer->dieWandseiten)
        for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j)
            for (const tSegmentOeffnung& o : w->Segment(j)->dieFTWLs__.dieOeffnungen) {
                EXPECT_NEAR(o.Bis - o.Von, 1.0f, 1e-3);
                EXPECT_NEAR(o.Unten, 0.9f, 1e-4);
                EXPECT_NEAR(o.Oben, 2.15f, 1e-4);
                ++n;
            }
    EXPECT_EQ(n, 2);
    // The corners lie on the wall's faces around the window's place.
    for (const tV2& e : f->dieEcken) {
        EXPECT_NEAR(std::fabs(e.y), 0.12f, 1e-4);
        EXPECT_NEAR(std::fabs(e.x - 2.0f), 0.5f, 1e-3);
    }
    // The outlines of the hole: as wide as the window, from its sill to its top.
    const tOeffnungsUmriss& u0 = f->OeffnungAussen(0);
    ASSERT_GE(u0.Punkte.size(), 4u);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const tV2& p : u0.Punkte)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    EXPECT_NEAR(x1 - x0, 1.0f, 0.02f);
    EXPECT_NEAR(y0, 0.9f, 0.02f);
    EXPECT_NEAR(y1, 2.15f, 0.02f);
    EXPECT_TRUE(f->OeffnungAussen(1).Punkte.empty());
    // The library's symbol stands in the wall: every line between the faces (the V of the
    // opening may reach beyond them), along the window's width.
    ASSERT_TRUE(f->SymbolGueltig);
    ASSERT_GE(f->dasSymbol.Linien.size(), 3u);
    EXPECT_NEAR(f->dasSymbol.Min.x, 1.5f, 0.02f);
    EXPECT_NEAR(f->dasSymbol.Max.x, 2.5f, 0.02f);
    EXPECT_GE(f->dasSymbol.Min.y, -0.12f - 1e-3f);
    EXPECT_LE(f->dasSymbol.Max.y, 0.12f + 1e-3f);
}

TEST(Fenster, StehtIn3DInSeinerWand) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    tkvNeuesFenster* f = u.Fenster({2.0f, 0});
    ASSERT_NE(f, nullptr);
    std::vector<kviobjtyp*> szene;
    u.liste->Instanzen3D(szene);
    kviobjtyp* i = f->Instanz3D();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(std::count(szene.begin(), szene.end(), i), 1);
    // In the wall's opening: along the wall round the window's place, through the wall (the
    // sills reach out of both faces alike), from the sill up to the window's top.
    vct3 min{}, max{};
    ASSERT_TRUE(kvGetIObjBBox(i, &min, &max));
    EXPECT_NEAR((min.x + max.x) / 2, 2.0f, 0.05f);
    EXPECT_NEAR(max.x - min.x, 1.0f, 0.1f);
    EXPECT_NEAR(min.y + max.y, 0, 0.01f);
    EXPECT_GE(max.y, 0.12f);
    EXPECT_NEAR(min.z, 0.9f, 0.1f);
    EXPECT_NEAR(max.z, 2.15f, 0.1f);
}

// The window dialog edits a copy of the handle: confirmed, the window takes it and one undo step
// brings the old window back; cancelled, or without a dialog, nothing changes.
TEST(Fenster, DialogBearbeitungMitUndo) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    HMODULE ausb = ProgrammordnerBibliothek("OvAusb.dll");
    auto hole = Einsprung<int (*)(FensterHandle*, FensterOcxDaten*)>(ausb, "FensterOcxHoleDaten");
    auto setze = Einsprung<int (*)(const FensterOcxDaten*, FensterHandle*)>(ausb, "FensterOcxSetzeDaten");
    ASSERT_TRUE(hole && setze);
    tUmgebung u;
    tkvNeuesFenster* f = u.Fenster({2.0f, 0});
    ASSERT_NE(f, nullptr);
    const std::vector<uint8_t> vorher = f->Record();
    ASSERT_FALSE(vorher.empty());
    auto breite = [&] {
        tLochmasse m;
        f->dasLoch(m);
        return m.Breite;
    };
    const float alt = breite();

    FensterDialog() = nullptr;
    EXPECT_FALSE(f->_DBLCLK()) << "no dialog: cancelled";
    FensterDialog() = [](tkvNeuesFenster&, FensterHandle*) { return false; };
    EXPECT_FALSE(f->_DBLCLK());
    EXPECT_EQ(f->Record(), vorher);

    FensterDialog() = [&](tkvNeuesFenster&, FensterHandle* kopie) {
        FensterOcxDaten d{};
        EXPECT_EQ(hole(kopie, &d), 1);
        d.Breite += 0.25;
        return setze(&d, kopie) == 1;
    };
    ASSERT_TRUE(f->_DBLCLK());
    FensterDialog() = nullptr;
    EXPECT_NEAR(breite(), alt + 0.25f, 1e-3);
    EXPECT_NE(f->Record(), vorher);
    const tkvSegment* s = f->daslSegment;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->dieFTWLs__.dieOeffnungen.size(), 1u) << "the face cuts the new hole only";
    EXPECT_NEAR(s->dieFTWLs__.dieOeffnungen[0].Bis - s->dieFTWLs__.dieOeffnungen[0].Von, alt + 0.25f, 1e-2);

    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_NEAR(breite(), alt, 1e-4);
    EXPECT_EQ(f->Record(), vorher);
}

TEST(Fenster, UeberlappendeOeffnungenWerdenAbgewiesen) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    ASSERT_NE(u.Fenster({2.0f, 0}), nullptr);
    // Another window over it, one touching it, a wall hole over it: all refused.
    EXPECT_EQ(u.Fenster({2.5f, 0}), nullptr);
    EXPECT_EQ(u.Fenster({3.0f, 0}), nullptr);
    tWandlochDaten loch;
    loch.Breite = 0.5f;
    EXPECT_EQ(WandlochEinfuegen(*u.liste, {1.6f, 0}, loch), nullptr);
    // A recess of its own outline below the sill passes.
    loch.mitUmriss = true;
    loch.Umriss = {{0, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.6f}, {0, 0.6f}};
    EXPECT_NE(WandlochEinfuegen(*u.liste, {1.6f, 0}, loch), nullptr);
    EXPECT_NE(u.Fenster({3.6f, 0}, 0.8f), nullptr);
    EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 3);
}

TEST(Fenster, AbbildRundreiseByteFuerByte) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    tkvNeuesFenster* f = u.Fenster({2.0f, 4.0f});
    ASSERT_NE(f, nullptr);
    f->derPositionstext = "F1";
    f->derBRHStil[0] = 42;
    f->dieAnimationsmerker[3] = 7;
    f->dieSegmentpunkte = {{tV2{1, 2}, tV2{3, 4}, tV2{5, 6}}};
    FeldSSetzen(f->dieLinieAussen, 4, 0.35f);
    const std::vector<uint8_t> bild = u.Abbild({f});
    ASSERT_GT(bild.size(), 12u + 48 + 528 + 24 + 3);
    EXPECT_EQ(std::memcmp(bild.data() + bild.size() - 3 - 24 - 9, "Addendum", 9), 0);
    OeffnungsregisterFreigeben(*u.liste);

    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::string fehler;
    ASSERT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Gebaut) << fehler;
    EXPECT_EQ(c.Pos, bild.size());
    ASSERT_EQ(OeffnungenVon(*u.liste).Anzahl(), 1);
    auto* g = dynamic_cast<tkvNeuesFenster*>(OeffnungenVon(*u.liste).Alle()[0]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->derPositionstext, "F1");
    EXPECT_FLOAT_EQ(FeldS(g->dieLinieAussen, 4), 0.35f);
    const std::vector<uint8_t> wieder = u.Abbild({g});
    EXPECT_EQ(ErstesAbweichendesByte(bild, wieder), bild.size());
    EXPECT_EQ(wieder.size(), bild.size());
}

TEST(Fenster, FensterUndTuerZusammenGespeichert) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    tAlleBlaetter blaetter;
    ASSERT_TRUE(KatalogobjektAufnehmen(Testzarge(), u.zargen, blaetter));
    ASSERT_TRUE(KatalogobjektAufnehmen(Testblatt(), u.zargen, blaetter));
    u.zargen.OrdneBlaetterZu(blaetter);
    u.zargen.Durchnumerieren();
    tTuerDaten d;
    d.Breite = 0.9f;
    d.Hoehe = 2.0f;
    tkvTuer* t = TuerEinfuegen(*u.liste, {1.0f, 0}, d, static_cast<tZargenInfo*>(u.zargen.MitNamen("zarge.ovo")));
    tkvNeuesFenster* f = u.Fenster({3.0f, 0});
    ASSERT_NE(t, nullptr);
    ASSERT_NE(f, nullptr);
    const std::vector<uint8_t> bild = u.Abbild({t, f});
    OeffnungsregisterFreigeben(*u.liste);
    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::string fehler;
    ASSERT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Gebaut) << fehler;
    ASSERT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Gebaut) << fehler;
    auto alle = OeffnungenVon(*u.liste).Alle();
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(u.Abbild({alle[0], alle[1]}), bild);
}

TEST(Fenster, BeschaedigteAbbilderBauenNichts) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    tkvNeuesFenster* f = u.Fenster({2.0f, 0});
    ASSERT_NE(f, nullptr);
    f->derPositionstext = "F1";
    const std::vector<uint8_t> bild = u.AbbildOhneSie({f});
    const size_t k = HuelleGroesse;
    const size_t zusatz = bild.size() - 3 - 528;
    const tSchaden faelle[] = {
        {"abgeschnitten", SIZE_MAX, 0, bild.size() - 1},
        {"nur der Kopf", SIZE_MAX, 0, k + 40},
        {"Kopfgroesse 0", k, 0, 0},
        {"Version 1", k + 4, 1, 0},
        {"Bibliotheksteil 0", k + 28, 0, 0},
        {"Bibliotheksteil negativ", k + 28, -5, 0},
        {"Bibliotheksteil ueber das Ende", k + 28, 1 << 20, 0},
        {"Texturen ueber das Ende", k + 24, 1 << 20, 0},
        {"Punkte ueber das Ende", zusatz + 413, 1000, 0},
        {"Punkte negativ", zusatz + 413, -1, 0},
        {"Bezeichnung ueber das Ende", zusatz + 421, 50, 0},
        {"Zusatzblock zu kurz", zusatz + 9, 40, 0},
        {"Huellenart 4", 8, 4, 0},
    };
    for (const tSchaden& s : faelle) {
        const std::vector<uint8_t> b = Beschaedigt(bild, s);
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        EXPECT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Beschaedigt) << s.was;
        EXPECT_EQ(c.Pos, 0u) << s.was;
        EXPECT_FALSE(fehler.empty()) << s.was;
        EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 0) << s.was;
    }
    // A library record the library refuses: the image is stepped over by its sizes.
    std::vector<uint8_t> b = bild;
    b[k + 48] ^= 0xFF;
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    std::string fehler;
    EXPECT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Uebersprungen);
    EXPECT_EQ(c.Pos, b.size());
    EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 0);
}

TEST(Fenster, AelteresAbbildOhneZusatzdaten) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    tkvNeuesFenster* f = u.Fenster({2.0f, 0});
    ASSERT_NE(f, nullptr);
    const std::vector<uint8_t> bild = u.AbbildOhneSie({f});
    // Without the program's record the header's part size covers the library record alone.
    std::vector<uint8_t> alt(bild.begin(), bild.end() - 528);
    FeldLSetzen(alt.data(), HuelleGroesse + 28, FeldL(alt.data(), HuelleGroesse + 28) - 528);
    tSpeicherCursor c = tSpeicherCursor::Lesen(alt.data(), alt.size());
    std::string fehler;
    ASSERT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Gebaut) << fehler;
    EXPECT_EQ(c.Pos, alt.size());
    auto* g = dynamic_cast<tkvNeuesFenster*>(OeffnungenVon(*u.liste).Alle()[0]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->dieBRHFlags[0], 1);
    EXPECT_EQ(FeldL(g->dieFuellung2D, 0), 1);
    EXPECT_FLOAT_EQ(FeldS(g->dieFuellung2D, 4), 0.01f);
}

TEST(Fenster, ZwischenablageInEineAndereWand) {
    OHNE_BIBLIOTHEKEN_UEBERSPRINGEN();
    tUmgebung u;
    tkvNeuesFenster* f = u.Fenster({2.0f, 0}, 1.2f);
    ASSERT_NE(f, nullptr);
    const std::vector<uint8_t> block = f->ClipboardBlock();
    ASSERT_GT(block.size(), 12u);
    EXPECT_EQ(FeldL(block.data(), 0), FensterTypeInfo);
    std::string fehler;
    tkvNeuesFenster* g = FensterEinfuegenNachCtrlV(*u.liste, {5.0f, 2.0f}, block.data(), block.size(), fehler);
    ASSERT_NE(g, nullptr) << fehler;
    EXPECT_NE(g->dieMauer, f->dieMauer);
    tLochmasse a, b;
    f->dasLoch(a);
    g->dasLoch(b);
    EXPECT_FLOAT_EQ(a.Breite, b.Breite);
    EXPECT_FLOAT_EQ(a.Hoehe, b.Hoehe);
    EXPECT_EQ(g->ClipboardBlock(), block);
    // Foreign and damaged blocks are refused.
    std::vector<uint8_t> fremd = block;
    FeldLSetzen(fremd.data(), 0, 8);
    EXPECT_EQ(FensterEinfuegenNachCtrlV(*u.liste, {0, 2.0f}, fremd.data(), fremd.size(), fehler), nullptr);
    EXPECT_EQ(FensterEinfuegenNachCtrlV(*u.liste, {0, 2.0f}, block.data(), block.size() - 1, fehler), nullptr);
    std::vector<uint8_t> kaputt = block;
    kaputt[12] ^= 0xFF;
    EXPECT_EQ(FensterEinfuegenNachCtrlV(*u.liste, {0, 2.0f}, kaputt.data(), kaputt.size(), fehler), nullptr);
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 2);
}

#undef OHNE_BIBLIOTHEKEN_UEBERSPRINGEN

}  // namespace fenster_test
