// Doors from catalogue frames: reading the frames' chunks (and refusing damaged ones), the frame
// reference of a stored door, and doors in a wall with their holes, symbols and clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "ExtDC.h"
#include "Kontur.h"
#include "Planbild.h"
#include "Raumplan.h"
#include "Raumbuch.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Testkatalog.h"
#include "Tuer.h"
#include "Wand.h"
#include "Wandloch.h"

namespace tuer_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

using tKatalog = tTestkatalog;

TEST(Tuerkatalog, ZargeUndBlattAusDenChunks) {
    tKatalog k;
    ASSERT_EQ(k.zargen.Count, 1);
    ASSERT_EQ(k.blaetter.Count, 1);
    tZargenInfo& z = k.Zarge();
    EXPECT_EQ(z.derName, "Testzarge|innen");
    EXPECT_EQ(z.derDateiname, "zarge.ovo");
    EXPECT_EQ(z.dieGeometrie.Blattreihen, 1);
    EXPECT_EQ(z.dieGeometrie.Tuerart, 1);
    ASSERT_EQ(z.AnzahlOeffnungen(), 1);
    // The side widths place the opening in the frame: its smallest x is SeiteLinks - W/2, its
    // largest W/2 - SeiteRechts (x counted from the frame's left end).
    EXPECT_NEAR(z.dieGeometrie.SeiteLinks - 0.5f, 0.1f, 1e-6);
    EXPECT_NEAR(0.5f - z.dieGeometrie.SeiteRechts, 0.9f, 1e-6);
    EXPECT_NEAR(z.dieGeometrie.Oeffnungsbreite, 0.8f, 1e-6);
    EXPECT_NEAR(z.dieOeffnungshoehe, 2.0f, 1e-6);
    ASSERT_EQ(z.dieBlaetter[0].size(), 1u);
    EXPECT_EQ(z.BlattIndexAusName(0, "BLATT.OVO"), 0);
    EXPECT_EQ(k.zargen.ZargeFuer(0x8000), nullptr);
    // A second frame of the same file name stays out.
    EXPECT_FALSE(KatalogobjektAufnehmen(Testzarge("ZARGE.ovo"), k.zargen, k.blaetter));
    EXPECT_EQ(k.zargen.Count, 1);
}

TEST(Tuerkatalog, BeschaedigteChunksWerdenNichtGenommen) {
    struct tFall {
        const char* was;
        uint32_t chunk;
        std::vector<uint8_t> daten;
        bool alsBlatt;   // without 1005 the object would be a leaf
    };
    tChunkbau riesig;
    riesig.L(0).L(1 << 28);
    tChunkbau negativ;
    negativ.L(0).L(1).L(-4).L(0).S(0).L(4).L(0).S(0);
    std::vector<uint8_t> kurz = Oeffnungschunk(-0.4f, 0.4f, 0, 2);
    kurz.resize(kurz.size() - 12);
    tChunkbau name;
    name.L(0).L(500).T("x");
    tChunkbau bild;
    bild.L(0).T("Zarge").L(-1);
    std::vector<uint8_t> liste = Kopfchunk(false, 1, "blatt.ovo");
    FeldLSetzen(liste.data(), 36, 1 << 20);
    std::vector<uint8_t> rest = Kopfchunk(false, 1, "");
    rest.resize(rest.size() - 20);
    const tFall faelle[] = {
        {"mehr Oeffnungen als der Chunk fasst", ChunkZargenOeffnungen, riesig.b, false},
        {"negative Punktzahl", ChunkZargenOeffnungen, negativ.b, false},
        {"Punkte ueber das Ende", ChunkZargenOeffnungen, kurz, false},
        {"Namenslaenge ueber das Ende", ChunkZargenName, name.b, false},
        {"negative Bildgroesse", ChunkZargenName, bild.b, false},
        {"Blattliste ueber das Ende", ChunkZargenKopf, liste, false},
        {"Kopf ohne zweite Blattliste", ChunkZargenKopf, rest, false},
    };
    for (const tFall& f : faelle) {
        tKatalog k;
        tTestlader* l = Testzarge("neu.ovo");
        l->dieChunks[f.chunk] = f.daten;
        EXPECT_FALSE(KatalogobjektAufnehmen(l, k.zargen, k.blaetter)) << f.was;
        EXPECT_EQ(k.zargen.Count, 1) << f.was;
        EXPECT_EQ(k.blaetter.Count, 1) << f.was;
    }
    // With 1004 and 1005 but no 1002 the object is neither a frame nor a leaf.
    tKatalog k;
    tTestlader* l = Testzarge("ohnename.ovo");
    l->dieChunks.erase(ChunkZargenName);
    EXPECT_FALSE(KatalogobjektAufnehmen(l, k.zargen, k.blaetter));
    EXPECT_EQ(k.zargen.Count + k.blaetter.Count, 2);
}

TEST(Tuerkatalog, ZargenreferenzRundreise) {
    tKatalog k;
    tZargenInfo& z = k.Zarge();
    const int32_t mitBlatt[2] = {0, -1};
    std::vector<uint8_t> b(static_cast<size_t>(z.nByteFuerNamenUndSo(mitBlatt, 1)));
    EXPECT_EQ(b.size(), 24u + 10 + 10 + 1);   // "zarge.ovo" and "blatt.ovo" with their zeros, one zero
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    ASSERT_TRUE(z.OrvaninSpeicherSchreiben(c, mitBlatt, 1));
    EXPECT_EQ(c.Pos, b.size());
    int32_t indizes[2] = {7, 7};
    ASSERT_TRUE(z.AusSpeicher(tSpeicherCursor::Lesen(b.data(), b.size()), indizes, 1));
    EXPECT_EQ(indizes[0], 0);
    EXPECT_EQ(indizes[1], -1);
    // A leaf no longer in the catalogue reads as -1.
    std::memcpy(b.data() + 34, "blott", 5);
    ASSERT_TRUE(z.AusSpeicher(tSpeicherCursor::Lesen(b.data(), b.size()), indizes, 1));
    EXPECT_EQ(indizes[0], -1);
    // A stated length past the end is refused.
    FeldLSetzen(b.data(), 16, 1000);
    EXPECT_FALSE(z.AusSpeicher(tSpeicherCursor::Lesen(b.data(), b.size()), indizes, 1));
}

struct tMitTuer : tTestgeschoss {
    tKatalog katalog;
    tMitTuer() { EXPECT_TRUE(Rechteck(5, 4)); }
    ~tMitTuer() { OeffnungsregisterFreigeben(*liste); }
};

tTuerDaten Daten(float breite = 0.9f) {
    tTuerDaten d;
    d.Breite = breite;
    d.Hoehe = 2.0f;
    return d;
}

TEST(Tuer, SchneidetSeinLochUndZeichnetDenBogen) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tMitTuer t;
    tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, Daten(), &t.katalog.Zarge());
    ASSERT_NE(tuer, nullptr);
    int32_t n = 0;
    for (tkvWand* w : tuer->dieMauer->dieWandseiten)
        for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j)
            for (const tSegmentOeffnung& o : w->Segment(j)->dieFTWLs__.dieOeffnungen) {
                EXPECT_NEAR(o.Bis - o.Von, 0.9f, 1e-4);
                EXPECT_FLOAT_EQ(o.Oben - o.Unten, 2.0f);
                ++n;
            }
    EXPECT_EQ(n, 2);
    // The frame's 0.8 opening scaled to the door's 0.9, from 0 to 2.0 high.
    const tOeffnungsUmriss& u = tuer->OeffnungInnen(0);
    ASSERT_EQ(u.Punkte.size(), 4u);
    EXPECT_NEAR(u.Punkte[0].x, 0.0f, 1e-5);
    EXPECT_NEAR(u.Punkte[1].x, 0.9f, 1e-5);
    EXPECT_NEAR(u.Punkte[2].y, 2.0f, 1e-5);
    // One leaf row: a quarter arc of radius = width about the hinge corner.
    ASSERT_EQ(tuer->dasSymbol.Boegen.size(), 1u);
    const tBogen& b = tuer->dasSymbol.Boegen[0];
    EXPECT_NEAR(b.Radius, 0.9f, 1e-5);
    EXPECT_NEAR(V2Abstand(b.Mitte, tuer->dieEcken[3]), 0, 1e-5);
    EXPECT_NEAR(b.Von.x * b.Bis.x + b.Von.y * b.Bis.y, 0, 1e-5);   // a quarter turn
    // Drawn in plan: the arc passes through the point half-way along it, the leaf's inside stays
    // clear.
    {
        tPlanbild bild;
        const tWeltAbbildung a{40, -40, 100 - 40 * b.Mitte.x, 100 + 40 * b.Mitte.y};   // the hinge at (100, 100)
        bild.OeffnungenMalen(*tuer->dieMauer, a);
        tV2 mitte{b.Von.x + b.Bis.x, b.Von.y + b.Bis.y};
        const float l = std::sqrt(mitte.x * mitte.x + mitte.y * mitte.y);
        EXPECT_TRUE(bild.Schwarz(a, {b.Mitte.x + b.Radius * mitte.x / l, b.Mitte.y + b.Radius * mitte.y / l}));
        EXPECT_FALSE(bild.Schwarz(a, {b.Mitte.x + 0.5f * b.Radius * mitte.x / l, b.Mitte.y + 0.5f * b.Radius * mitte.y / l}));
    }
    // A wall hole over the door's place is refused; touching counts.
    tWandlochDaten loch;
    loch.Breite = 0.5f;
    EXPECT_EQ(WandlochEinfuegen(*t.liste, {2.7f, 0}, loch), nullptr);
    EXPECT_NE(WandlochEinfuegen(*t.liste, {3.0f, 0}, loch), nullptr);
    // The room book counts both in the room's walls.
    const tkvRaum& raum = *t.liste->dieWohnung->Raum(1);
    int32_t fenster = -1, tueren = -1, loecher = -1;
    HoleAnzahlFoTs(raum, fenster, tueren, loecher);
    EXPECT_EQ(fenster, 0);
    EXPECT_EQ(tueren, 1);
    EXPECT_EQ(loecher, 1);
    EXPECT_EQ(RB_WandNr(raum, -1, true), nullptr);
    EXPECT_NE(RB_WandNr(raum, raum.dieKontur->AnzahlSegmente() - 1, true), nullptr);
    EXPECT_EQ(RB_WandNr(raum, raum.dieKontur->AnzahlSegmente(), true), nullptr);
    EXPECT_FALSE(NichtInsRaumbuch(raum));
}

TEST(Tuer, SymbolNachArt) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    struct tFall {
        uint16_t art;
        size_t boegen, linien;
    };
    for (const tFall f : {tFall{3, 0, 3}, tFall{4, 0, 1}, tFall{2, 0, 0}}) {
        tMitTuer t;
        ASSERT_TRUE(KatalogobjektAufnehmen(Testzarge("art.ovo", f.art), t.katalog.zargen, t.katalog.blaetter));
        t.katalog.zargen.OrdneBlaetterZu(t.katalog.blaetter);
        tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, Daten(), static_cast<tZargenInfo*>(t.katalog.zargen.MitNamen("art.ovo")));
        ASSERT_NE(tuer, nullptr);
        EXPECT_EQ(tuer->dasSymbol.Boegen.size(), f.boegen) << f.art;
        EXPECT_EQ(tuer->dasSymbol.Linien.size(), f.linien) << f.art;
    }
    // A leaf narrower than 80 % of its frame leaves side lights (the test frame's leaf is 80 %).
    tMitTuer t;
    ASSERT_TRUE(KatalogobjektAufnehmen(Testblatt("schmal.ovo", 0.5f), t.katalog.zargen, t.katalog.blaetter));
    tTestlader* l = Testzarge("seitenlicht.ovo");
    l->dieChunks[ChunkZargenKopf] = Kopfchunk(false, 1, "schmal.ovo");
    ASSERT_TRUE(KatalogobjektAufnehmen(l, t.katalog.zargen, t.katalog.blaetter));
    t.katalog.zargen.OrdneBlaetterZu(t.katalog.blaetter);
    tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, Daten(), static_cast<tZargenInfo*>(t.katalog.zargen.MitNamen("seitenlicht.ovo")));
    ASSERT_NE(tuer, nullptr);
    float a = 0, b = 0;
    EXPECT_TRUE(tuer->mitVerglasung(a, b));
    EXPECT_GT(b, 0);
    EXPECT_EQ(tuer->dasSymbol.Linien.size(), 4u);
}

TEST(Tuer, ZwischenablageInEineAndereWand) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tMitTuer t;
    tTuerDaten d = Daten(0.8f);
    d.LinksAngeschlagen = true;
    tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, d, &t.katalog.Zarge());
    ASSERT_NE(tuer, nullptr);
    const std::vector<uint8_t> block = tuer->ClipboardBlock();
    EXPECT_EQ(block.size(), 74u);
    std::string fehler;
    tkvTuer* kopie = TuerEinfuegenNachCtrlV(*t.liste, {0, 2.0f}, block.data(), block.size(), t.katalog.zargen, fehler);
    ASSERT_NE(kopie, nullptr) << fehler;
    EXPECT_NE(kopie->dieMauer, tuer->dieMauer);
    EXPECT_EQ(kopie->ClipboardBlock(), block);
    std::vector<uint8_t> fremd = block;
    FeldLSetzen(fremd.data(), 0, 22);
    std::vector<uint8_t> typ = block;
    FeldLSetzen(typ.data(), 12, 5);
    for (const std::vector<uint8_t>* b : {&fremd, &typ}) {
        fehler.clear();
        EXPECT_EQ(TuerEinfuegenNachCtrlV(*t.liste, {5, 2.0f}, b->data(), b->size(), t.katalog.zargen, fehler), nullptr);
        EXPECT_FALSE(fehler.empty());
    }
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace tuer_test
