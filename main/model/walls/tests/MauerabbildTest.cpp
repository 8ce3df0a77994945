// Memory images of walls (versions 0 to 4, segment records, damaged images) and of wall lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Segment.h"
#include "Testgeschoss.h"

namespace mauerabbild_test {

// A wall with segments on its four faces; the first face-0 segment carries a contour polygon.
tkvUrmauer* WandMitSegmenten(tTestgeschoss& t, int32_t konturpunkte) {
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    const float farbe[3] = {0.1f, 0.2f, 0.3f};
    tTexturSatz tex;
    TexturSatzInitialisieren(tex);
    for (int f = 0; f < 4; ++f) {
        tkvWand* w = m->dieWandseiten[f];
        for (int i = 0; i < (f % 2 == 0 ? 2 : 1); ++i) {
            auto* s = new tkvSegment(w, {1.0f * i, -0.12f, 0, 1}, {1.0f * i + 0.5f, -0.12f, 1, 0}, tex, true, false,
                                     farbe, 77 + i);
            s->derPersRaum = 8194 + i;
            w->dieSegmente.AtInsert(w->dieSegmente.Count, static_cast<TBPObject*>(s));
        }
    }
    if (konturpunkte > 0) {
        m->ErweiterterMauerabschluss = true;
        tkvSegment* s = m->SegmentNr(0, 0);
        s->hatKonturPoly = true;
        for (int32_t i = 0; i < konturpunkte; ++i) s->PolyMerker.push_back({0.1f * i, 0.2f * i});
    }
    m->DaecherNichtClippen = {5, 6};
    m->TreppenZumClippen = {9};
    return m;
}

tkvUrmauer* Laden(tTestgeschoss& t, const std::vector<uint8_t>& b, std::string& fehler, size_t* gelesen = nullptr) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    tkvUrmauer* m = tkvUrmauer::AusSpeicherLaden(c, &t.geschoss, t.liste, fehler);
    if (gelesen) *gelesen = c.Pos;
    return m;
}

TEST(Mauerabbild, V4GroesseUndByteGenauerKreislauf) {
    tTestgeschoss t;
    tkvUrmauer* leer = t.Wand(1, 2, 3, 4);
    leer->WaendeEinziehen();
    EXPECT_EQ(MauerAbbildV4(*leer).size(), 315u);
    delete leer;

    tkvUrmauer* m = WandMitSegmenten(t, 5);
    const std::vector<uint8_t> b = MauerAbbildV4(*m);
    // 315 + 351 per segment + 8 per contour point + 4 per clip id.
    EXPECT_EQ(b.size(), 315u + 6 * 351u + 5 * 8u + 3 * 4u);
    EXPECT_EQ(FeldL(b.data(), 4), 4);
    EXPECT_EQ(FeldL(b.data(), 87), 2);
    EXPECT_EQ(FeldL(b.data(), 91), 1);
    const uint8_t* seg = b.data() + 315 + 12;
    EXPECT_EQ(FeldL(seg, 0), 351);
    EXPECT_EQ(FeldL(seg, 8), 8194);   // the persistent room as its number, not an address
    EXPECT_EQ(FeldL(seg, 237), 77);   // the material data value
    EXPECT_EQ(FeldL(seg, 267), 5);

    std::string fehler;
    size_t gelesen = 0;
    tkvUrmauer* kopie = Laden(t, b, fehler, &gelesen);
    ASSERT_NE(kopie, nullptr) << fehler;
    EXPECT_EQ(gelesen, b.size());
    EXPECT_EQ(kopie->AnzahlSegmente(), 6);
    EXPECT_EQ(kopie->SegmentNr(0, 0)->PolyMerker.size(), 5u);
    EXPECT_EQ(kopie->DaecherNichtClippen, m->DaecherNichtClippen);
    EXPECT_EQ(MauerAbbildV4(*kopie), b);
    delete kopie;
    delete m;
}

// The persistence operations write version 3 (and 1 for the transfer copy); each loads back to
// the same wall.
TEST(Mauerabbild, Versionen1Und3LadenZurueck) {
    tTestgeschoss t;
    tkvUrmauer* m = WandMitSegmenten(t, 0);
    m->mitDaechernVerschneiden = 2;
    m->dieLinieUndFuellung.Linienart = 7;
    const std::vector<uint8_t> v4 = MauerAbbildV4(*m);
    for (tMauerabbildArt art : {tMauerabbildArt::V3, tMauerabbildArt::V1}) {
        tkvUrmauer::PersistenzVariante = art;
        std::vector<uint8_t> b(static_cast<size_t>(m->nBytesZumSpeichern()));
        tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
        ASSERT_TRUE(m->inSpeicherSchreiben(c));
        EXPECT_EQ(c.Pos, b.size());
        std::string fehler;
        tkvUrmauer* k = Laden(t, b, fehler);
        ASSERT_NE(k, nullptr) << fehler;
        EXPECT_EQ(FeldL(b.data(), 4), art == tMauerabbildArt::V3 ? 3 : 1);
        EXPECT_EQ(k->mitDaechernVerschneiden, 2);
        EXPECT_EQ(k->dieLinieUndFuellung.Linienart, 7);
        EXPECT_EQ(k->TreppenZumClippen, m->TreppenZumClippen);
        EXPECT_EQ(MauerAbbildV4(*k), v4);
        delete k;
    }
    tkvUrmauer::PersistenzVariante = tMauerabbildArt::V3;
    delete m;
}

// Hand-made old images: version 0 takes line kind 1, width 0.18 and the wall's line colour and
// clips with stairs; a version 3 tail with line kind 150 falls back to the table's first row.
TEST(Mauerabbild, AlteVersionenMitVorgaben) {
    tTestgeschoss t;
    std::vector<uint8_t> v0(103, 0);
    FeldLSetzen(v0.data(), 0, 103);
    FeldLSetzen(v0.data(), 4, 0);
    FeldSSetzen(v0.data(), 16, 3.0f);
    FeldLSetzen(v0.data(), 28, 2);
    FeldSSetzen(v0.data(), 32, 0.3f);
    std::string fehler;
    tkvUrmauer* m = Laden(t, v0, fehler);
    ASSERT_NE(m, nullptr) << fehler;
    EXPECT_EQ(m->dieLinieUndFuellung.Linienart, 1);
    EXPECT_FLOAT_EQ(m->dieLinieUndFuellung.Breite, 0.18f);
    EXPECT_EQ(m->mitTreppenVerschneiden, 1);
    EXPECT_EQ(m->derListenIndex, -1);
    EXPECT_EQ(m->dieMProps.Muster, 2);            // default of a short header
    EXPECT_EQ(m->dieMProps.MaterialVonUnten, 1);  // default of a short header
    EXPECT_FLOAT_EQ(m->DieDicke(), 0.3f);
    EXPECT_FLOAT_EQ(m->dieLaenge, 3.0f);
    delete m;

    std::vector<uint8_t> v3(214 + 105, 0);
    FeldLSetzen(v3.data(), 0, 214 + 105);
    FeldLSetzen(v3.data(), 4, 3);
    FeldSSetzen(v3.data(), 16, 2.0f);
    FeldSSetzen(v3.data(), 32, 0.2f);
    FeldLSetzen(v3.data(), 210, 105);
    FeldLSetzen(v3.data(), 214, 150);   // tail: line kind out of range
    v3[214 + 21] = 2;                   // tail: stair mode
    m = Laden(t, v3, fehler);
    ASSERT_NE(m, nullptr) << fehler;
    EXPECT_EQ(m->dieLinieUndFuellung.Linienart, LinieUndFuellungFuerMauertyp(0).Linienart);
    EXPECT_EQ(m->mitTreppenVerschneiden, 2);
    delete m;

    std::vector<uint8_t> v2(206 + 220, 0);
    FeldLSetzen(v2.data(), 0, 206 + 220);
    FeldLSetzen(v2.data(), 4, 2);
    FeldSSetzen(v2.data(), 16, 2.0f);
    FeldLSetzen(v2.data(), 206 + 53, -4);   // negative line-type mode becomes 0
    m = Laden(t, v2, fehler);
    ASSERT_NE(m, nullptr) << fehler;
    EXPECT_EQ(m->LinientypModus, 0);
    delete m;
}

// Every damaged image is refused with a reason; the cursor stays where it was.
TEST(Mauerabbild, BeschaedigteAbbilderWerdenAbgelehnt) {
    tTestgeschoss t;
    tkvUrmauer* m = WandMitSegmenten(t, 2);
    const std::vector<uint8_t> gut = MauerAbbildV4(*m);
    delete m;
    struct tFall {
        const char* was;
        size_t offset;
        int32_t wert;
        size_t laenge;
    };
    const size_t seg0 = 315 + 12;
    const tFall faelle[] = {
        {"header under 103", 0, 102, gut.size()},
        {"cut inside the header", 0, 315, 100},
        {"segment count past its block", 87, 1000, gut.size()},
        {"negative segment count", 95, -1, gut.size()},
        {"clip id count past its block", 236, 100000, gut.size()},
        {"label size past its block", 245, 100000, gut.size()},
        {"segment record under 189", seg0, 150, gut.size()},
        {"segment record size past the end", seg0, 100000, gut.size()},
        {"contour point number past its block", seg0 + 267, 100000, gut.size()},
        {"cut inside a segment", 0, 315, seg0 + 200},
    };
    for (const tFall& f : faelle) {
        std::vector<uint8_t> b(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(f.laenge));
        if (f.offset + 4 <= b.size()) FeldLSetzen(b.data(), f.offset, f.wert);
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        tkvUrmauer* k = tkvUrmauer::AusSpeicherLaden(c, &t.geschoss, t.liste, fehler);
        EXPECT_EQ(k, nullptr) << f.was;
        EXPECT_FALSE(fehler.empty()) << f.was;
        EXPECT_EQ(c.Pos, 0u) << f.was;
        delete k;
    }
}

// A wall pasted from the clipboard passes the same checks; its image must fill the block.
TEST(Mauerabbild, ClipboardbildGeprueft) {
    tTestgeschoss t;
    tkvUrmauer* m = WandMitSegmenten(t, 1);
    const std::vector<uint8_t> gut = MauerAbbildV4(*m);
    delete m;
    std::string fehler;
    tkvUrmauer* k = tkvUrmauer::AusClipboardLaden(gut.data(), gut.size(), &t.geschoss, t.liste, fehler);
    ASSERT_NE(k, nullptr) << fehler;
    EXPECT_EQ(MauerAbbildV4(*k), gut);
    delete k;
    std::vector<uint8_t> laenger = gut;
    laenger.push_back(0);
    std::vector<uint8_t> kurzerSegmentsatz = gut;
    FeldLSetzen(kurzerSegmentsatz.data() + 315 + 12, 0, 188);
    const std::vector<uint8_t> abgeschnitten(gut.begin(), gut.begin() + 300);
    const std::vector<uint8_t>* faelle[] = {&laenger, &kurzerSegmentsatz, &abgeschnitten};
    for (const std::vector<uint8_t>* b : faelle) {
        fehler.clear();
        EXPECT_EQ(tkvUrmauer::AusClipboardLaden(b->data(), b->size(), &t.geschoss, t.liste, fehler), nullptr);
        EXPECT_FALSE(fehler.empty());
    }
}

TEST(Mauerabbild, SegmentsatzMitStandardwerten) {
    tTestgeschoss t;
    tkvUrmauer* m = WandMitSegmenten(t, 0);
    std::vector<uint8_t> b = MauerAbbildV4(*m);
    delete m;
    uint8_t* seg = b.data() + 315 + 12;
    FeldLSetzen(seg, 284, 101);   // unsound line kind
    FeldSSetzen(seg, 217, 0);     // no ray-light value: the wall's stays
    std::string fehler;
    tkvUrmauer* k = Laden(t, b, fehler);
    ASSERT_NE(k, nullptr) << fehler;
    const tkvSegment* s = k->SegmentNr(0, 0);
    EXPECT_EQ(s->dieLinieUndFuellung.Linienart, StandardLinieUndFuellung().Linienart);
    EXPECT_FLOAT_EQ(s->dieTexProps.RLWert, k->dieMProps.RLWert);
    EXPECT_EQ(s->derPersRaum, 8194);
    EXPECT_EQ(s->Materialindex, 77);
    delete k;
}

// A wall-list image with a header of 12 bytes loads its walls alone; damaged list headers are
// refused and leave the list empty.
TEST(Mauerlistenabbild, KopfUndBeschaedigteListen) {
    tTestgeschoss quelle;
    tkvUrmauer* m = WandMitSegmenten(quelle, 0);
    const std::vector<uint8_t> wand = MauerAbbildV4(*m);
    delete m;
    std::vector<uint8_t> b(12);
    FeldLSetzen(b.data(), 0, 12);
    FeldLSetzen(b.data(), 4, 0);
    FeldLSetzen(b.data(), 8, 1);
    b.insert(b.end(), wand.begin(), wand.end());
    {
        tTestgeschoss t;
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        // A 12-byte header has no wall-byte field: the walls run to the end of the image.
        ASSERT_TRUE(t.liste->OrvanAusSpeicherLaden(c, fehler)) << fehler;
        EXPECT_EQ(t.liste->Count, 1);
        EXPECT_EQ(c.Pos, b.size());
    }
    std::vector<uint8_t> voll(24);
    FeldLSetzen(voll.data(), 0, 24);
    FeldLSetzen(voll.data(), 8, 1);
    FeldLSetzen(voll.data(), 12, static_cast<int32_t>(wand.size()));
    voll.insert(voll.end(), wand.begin(), wand.end());
    {
        tTestgeschoss t;
        tSpeicherCursor c = tSpeicherCursor::Lesen(voll.data(), voll.size());
        std::string fehler;
        ASSERT_TRUE(t.liste->OrvanAusSpeicherLaden(c, fehler)) << fehler;
        EXPECT_EQ(t.liste->Count, 1);
        EXPECT_EQ(c.Pos, voll.size());
    }
    struct tFall {
        const char* was;
        size_t offset;
        int32_t wert;
    };
    const tFall faelle[] = {{"header under 12", 0, 8}, {"wall count past the walls", 8, 5},
                            {"wall bytes past the end", 12, 100000}, {"negative properties", 20, -1},
                            {"damaged wall inside", 24 + 87, 1000}};
    for (const tFall& f : faelle) {
        std::vector<uint8_t> d = voll;
        FeldLSetzen(d.data(), f.offset, f.wert);
        tTestgeschoss t;
        tSpeicherCursor c = tSpeicherCursor::Lesen(d.data(), d.size());
        std::string fehler;
        EXPECT_FALSE(t.liste->OrvanAusSpeicherLaden(c, fehler)) << f.was;
        EXPECT_FALSE(fehler.empty()) << f.was;
        EXPECT_EQ(t.liste->Count, 0) << f.was;
        EXPECT_EQ(c.Pos, 0u) << f.was;
    }
}

}  // namespace mauerabbild_test
