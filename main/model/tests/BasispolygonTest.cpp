// Outline polygons: capacity rules, ring access, editing, transforms, cutting, the memory image
// (byte for byte) and its bounded reading, hit tests and drawing.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Basispolygon.h"
#include "Konstruktionslinien.h"
#include "Programmzustand.h"

namespace basispolygon_test {

std::unique_ptr<tSimples2DPolygon> Quadrat(float a = 2) {
    const tV2 p[4] = {{0, 0}, {a, 0}, {a, a}, {0, a}};
    return std::unique_ptr<tSimples2DPolygon>(tSimples2DPolygon::CreateAusPunkten(p, 3, 0x123456, 2));
}

TEST(Basispolygon, CapacityAndRingAccess) {
    tBasispolygon p(2);
    EXPECT_EQ(p.Kapazitaet, 4);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(p.PunktAnhaengen({static_cast<float>(i), 0}));
    EXPECT_EQ(p.Kapazitaet, 4);
    ASSERT_TRUE(p.PunktAnhaengen({4, 1}));
    EXPECT_EQ(p.Kapazitaet, 24);
    tV2 r;
    p.Punkt(-1, r);
    EXPECT_TRUE(V2Gleich(r, {4, 1}));
    p.Punkt(p.Anzahl, r);
    EXPECT_TRUE(V2Gleich(r, {0, 0}));
    EXPECT_TRUE(V2Gleich(p.Max, {4, 1}));
    EXPECT_FALSE(p.PunktAnhaengenOhneDoppel({2.0005f, 0}));
    EXPECT_TRUE(p.PunktEinfuegen({9, 9}, p.Anzahl));
    EXPECT_TRUE(V2Gleich(p.PunkteFeld[p.Anzahl - 1], {9, 9}));
    EXPECT_FALSE(p.PunktEinfuegen({9, 9}, p.Anzahl + 1));
    const int32_t vorher = p.Anzahl;
    EXPECT_TRUE(p.PunktLoeschen(0));
    EXPECT_EQ(p.Anzahl, vorher - 1);
    EXPECT_EQ(p.Kapazitaet, vorher - 1);
    EXPECT_FALSE(p.PunktLoeschen(p.Anzahl));
    EXPECT_FALSE(p.SetzeAnzahl(p.Kapazitaet + 1));
    EXPECT_TRUE(p.SetzeAnzahlMitKapazitaet(40));
    EXPECT_EQ(p.Kapazitaet, 40);
    // One or two points count as counter-clockwise.
    tBasispolygon zwei(0);
    zwei.PunktAnhaengen({1, 1});
    zwei.PunktAnhaengen({0, 5});
    EXPECT_TRUE(zwei.Linksrum());
    EXPECT_EQ(zwei.Flaeche(), 0);
}

TEST(Basispolygon, TransformsKeepOrientation) {
    auto q = Quadrat();
    tTransformMitDet spiegel;
    spiegel.Matrix = MatrixEinheit;
    spiegel.Matrix.m[0][0] = -1;
    spiegel.Determinante = -1;
    q->Transformieren(spiegel);
    EXPECT_TRUE(q->Linksrum());
    EXPECT_TRUE(V2Gleich(q->Min, {-2, 0}));
    q->DreheUm({0, 0}, 3.14159265f / 2);
    EXPECT_TRUE(q->Linksrum());
    EXPECT_NEAR(q->Flaeche(), 4, 1e-5);
    q->Verschieben({10, 0});
    EXPECT_NEAR(q->Min.x, 8, 1e-5f);
    EXPECT_NEAR(q->Umfang(), 8, 1e-5);
    auto r = Quadrat();
    EXPECT_TRUE(r->Gleich(Quadrat().get()));
    auto s = Quadrat();
    std::rotate(s->PunkteFeld, s->PunkteFeld + 2, s->PunkteFeld + 4);
    EXPECT_FALSE(r->Gleich(s.get()));
    EXPECT_TRUE(r->GleichVerschoben(s.get()));
    s->StartBeiRechtsUnten();
    EXPECT_TRUE(V2Gleich(s->PunkteFeld[0], {2, 0}));
}

TEST(Basispolygon, CuttingAndClamping) {
    struct Fall {
        const char* name;
        bool x;
        bool kleiner;
        double flaeche;
    };
    for (const Fall& f : {Fall{"x keep left", true, true, 2}, Fall{"x keep right", true, false, 2},
                          Fall{"y keep lower", false, true, 2}, Fall{"y keep upper", false, false, 2}}) {
        auto q = Quadrat();
        if (f.x)
            q->BeiXAbschneiden({1, 0}, {1, 1}, 1, f.kleiner);
        else
            q->BeiYAbschneiden({0, 1}, {1, 1}, 1, f.kleiner);
        EXPECT_EQ(q->Anzahl, 4) << f.name;
        EXPECT_NEAR(q->Flaeche(), f.flaeche, 1e-5) << f.name;
    }
    auto q = Quadrat();
    q->LinksAusbuchten(-1);
    EXPECT_EQ(q->Anzahl, 6);
    q->GrenzenAktualisieren();
    EXPECT_NEAR(q->Flaeche(), 6, 1e-5);
    // A range overlapping on one side only changes nothing.
    auto r = Quadrat();
    r->XBereichEinpassen(1, 5);
    EXPECT_TRUE(r->Gleich(Quadrat().get()));
    r->XBereichEinpassen(-1, 5);
    EXPECT_EQ(r->PunkteFeld[1].x, 5);
    EXPECT_EQ(r->PunkteFeld[0].x, -1);
    auto s = Quadrat();
    s->RechteKanteSetzen(1);
    EXPECT_NEAR(s->Flaeche(), 2, 1e-6);
    tBasispolygon drei(3);
    for (tV2 p : {tV2{0, 0}, tV2{1, 0}, tV2{1, 1}}) drei.PunktAnhaengen(p);
    EXPECT_EQ(drei.SegmenteVerketten(), nullptr);
}

TEST(Basispolygon, SegmentsChainedIntoARing) {
    tBasispolygon p(8);
    for (tV2 q : {tV2{0, 0}, tV2{1, 0}, tV2{1, 1}, tV2{0, 1}, tV2{1, 0}, tV2{1, 1}, tV2{0, 1}, tV2{0, 0}})
        p.PunktAnhaengen(q);
    std::unique_ptr<tBasispolygon> kette(p.SegmenteVerketten());
    ASSERT_NE(kette, nullptr);
    ASSERT_EQ(kette->Anzahl, 4);
    EXPECT_TRUE(V2Gleich(kette->PunkteFeld[2], {1, 1}));
    EXPECT_TRUE(V2Gleich(kette->PunkteFeld[3], {0, 1}));
}

TEST(Basispolygon, PointTests) {
    auto q = Quadrat();
    EXPECT_TRUE(q->PunktInnen({1, 1}));
    EXPECT_FALSE(q->PunktInnen({3, 1}));
    EXPECT_TRUE(q->PunktAufRand({2, 1}));
    EXPECT_EQ(q->KanteMitPunkt({2, 1}), 2);
    EXPECT_EQ(q->KanteMitPunktOhneEcke({2, 2}), -1);
    EXPECT_FALSE(q->PunktInnenEX({2, 2}, false, true));
    EXPECT_TRUE(q->PunktInnenEX({2, 1}, true, true));
    EXPECT_FALSE(q->PunktInnenEX({2, 1}, false, false));
    tV2 s;
    EXPECT_TRUE(q->StreckeSchneidet({-1, 1}, {3, 1}, true, true, s));
    EXPECT_TRUE(V2FastGleich(s, {0, 1}));
    EXPECT_TRUE(q->StreckeSchneidet({-1, 1}, {3, 1}, true, false, s));
    EXPECT_TRUE(V2FastGleich(s, {2, 1}));
    tWeltAbbildung abb{10, 10, 0, 0};   // 10 pixels a metre: the marker reaches 0.6 m
    int32_t i = -1;
    EXPECT_EQ(q->PunktNahe({2.1f, 2.1f}, abb, i), 2);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(q->PunktNahe({1, 1}, abb, i), 1);
    EXPECT_EQ(q->PunktNahe({1, 2.3f}, abb, i), 3);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(q->PunktNahe({5, 5}, abb, i), 0);
    // Overlaps: unit squares overlapping by half.
    const tV2 b[4] = {{1.5f, 0}, {3.5f, 0}, {3.5f, 2}, {1.5f, 2}};
    std::unique_ptr<tSimples2DPolygon> r(tSimples2DPolygon::CreateAusPunkten(b, 3, 0, 0));
    EXPECT_TRUE(q->Ueberlappt(r.get()));
    EXPECT_EQ(q->Lage(r.get()), 3);
    EXPECT_TRUE(q->BeruehrtEcke(r.get()) == false);
}

TEST(Basispolygon, MemoryImageByteForByte) {
    auto q = Quadrat(1.5f);
    ASSERT_EQ(q->nBytesZumSpeichern(), 20 + 8 * 4);
    std::vector<uint8_t> bild(q->nBytesZumSpeichern());
    tSpeicherCursor c = tSpeicherCursor::Schreiben(bild.data(), bild.size());
    ASSERT_TRUE(q->inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, bild.size());
    const int32_t kopf[5] = {20, 0, 0x123456, 2, 4};
    EXPECT_EQ(std::memcmp(bild.data(), kopf, 20), 0);
    const float punkte[8] = {0, 0, 1.5f, 0, 1.5f, 1.5f, 0, 1.5f};
    EXPECT_EQ(std::memcmp(bild.data() + 20, punkte, 32), 0);
    tSpeicherCursor l = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::unique_ptr<tSimples2DPolygon> r(tSimples2DPolygon::CreateAusSpeicher(l));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Gleich(q.get()));
    EXPECT_EQ(r->Farbe, 0x123456);
    EXPECT_EQ(r->Stiftstil, 2);
    // Moved while reading.
    tMatrix44 m = MatrixEinheit;
    m.m[3][0] = 5;
    l = tSpeicherCursor::Lesen(bild.data(), bild.size());
    r.reset(tSimples2DPolygon::CreateAusSpeicherTransformiert(l, &m));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(V2Gleich(r->PunkteFeld[1], {6.5f, 0}));
    // The empty polygon is 20 bytes.
    tSimples2DPolygon leer(0, 0, 0);
    EXPECT_EQ(leer.nBytesZumSpeichern(), 20);
}

TEST(Basispolygon, BoundedReadingRefusesBadImages) {
    auto q = Quadrat();
    std::vector<uint8_t> gut(q->nBytesZumSpeichern());
    tSpeicherCursor c = tSpeicherCursor::Schreiben(gut.data(), gut.size());
    ASSERT_TRUE(q->inSpeicherSchreiben(c));
    struct Fall {
        const char* name;
        size_t laenge;
        size_t offset;
        int32_t wert;
    };
    for (const Fall& f : {Fall{"short head", 12, 0, 20}, Fall{"newer version", 52, 4, 1},
                          Fall{"negative count", 52, 16, -1}, Fall{"count past the data", 52, 16, 5},
                          Fall{"points cut", 40, 16, 4}}) {
        std::vector<uint8_t> b = gut;
        std::memcpy(b.data() + f.offset, &f.wert, 4);
        tSpeicherCursor l = tSpeicherCursor::Lesen(b.data(), f.laenge);
        EXPECT_EQ(tSimples2DPolygon::CreateAusSpeicher(l), nullptr) << f.name;
        EXPECT_EQ(l.Pos, 0u) << f.name;
        EXPECT_FALSE(l.Fehler.empty()) << f.name;
    }
}

TEST(Basispolygon, CopiesAndConstructors) {
    auto q = Quadrat();
    q->Merker = true;
    std::unique_ptr<tBasispolygon> k(tBasispolygon::CreateKopie(q.get(), 3));
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->Merker);
    EXPECT_EQ(k->Kapazitaet, 4);
    EXPECT_EQ(tBasispolygon::CreateKopie(q.get(), 5), nullptr);
    EXPECT_EQ(tBasispolygon::CreateKopie(nullptr, 0), nullptr);
    std::unique_ptr<tSimples2DPolygon> s(tSimples2DPolygon::Kopie(q.get()));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Farbe, q->Farbe);
    EXPECT_TRUE(s->Gleich(q.get()));
    EXPECT_EQ(tSimples2DPolygon::Kopie(nullptr), nullptr);
    const tV2 zwei[2] = {{0, 0}, {1, 1}};
    EXPECT_EQ(tSimples2DPolygon::CreateAusPunkten(zwei, 1, 0, 0), nullptr);
    const uint8_t id[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::unique_ptr<tSimples2DPolygon> h(tSimples2DPolygon::CreateKopieMitSchraffur(q.get(), 7, 0, 3, 4, id));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Fuellart, 3);
    EXPECT_EQ(h->Fuellstil, 4);
    EXPECT_EQ(h->SchraffurID[15], 16);
    const uint8_t eintraege[32] = {0, 0, 128, 63, 0, 0, 0, 64};   // (1, 2), then (0, 0)
    tBasispolygon::tListe liste{2, eintraege};
    std::unique_ptr<tBasispolygon> l(tBasispolygon::CreateAusListe(&liste));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Kapazitaet, 4);
    EXPECT_TRUE(V2Gleich(l->PunkteFeld[0], {1, 2}));
    tEnginePolygon e;
    ASSERT_TRUE(q->AlsEnginePolygonMitZ(e, true, 1, 0.5f));
    EXPECT_EQ(e.Anzahl, 4);
    EXPECT_EQ(e.Punkte[3].z, 2.5f);
    EnginePolygonFreigeben(e);
    EXPECT_EQ(e.Punkte, nullptr);
    uint8_t clip[52] = {};
    clip[51] = 9;
    std::unique_ptr<tClipAreaPoly> a(tClipAreaPoly::Create(q.get(), 3, nullptr, clip, nullptr, nullptr));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Clipdaten[51], 9);
}

TEST(Basispolygon, DrawsIntoADibSection) {
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, 40, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bmp, nullptr);
    HGDIOBJ alt = ::SelectObject(dc, bmp);
    std::memset(bits, 0xFF, 40 * 40 * 4);
    auto q = Quadrat();
    q->Farbe = RGB(0, 0, 255);
    q->Stiftstil = PS_SOLID;
    tWeltAbbildung abb{10, 10, 5, 5};
    q->MaleInDC(dc, nullptr, false, false, true, -1, abb);
    ::GdiFlush();
    const uint32_t* px = static_cast<const uint32_t*>(bits);
    auto pixel = [&](int x, int y) { return px[(39 - y) * 40 + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(15, 5), 0x0000FFu);    // on the lower edge
    EXPECT_EQ(pixel(15, 15), 0xFFFFFFu);   // inside: not filled
    // Culled when the visible rectangle lies far away.
    std::memset(bits, 0xFF, 40 * 40 * 4);
    const tRechteckS weit{100, 100, 200, 200};
    q->MaleInDC(dc, &weit, false, false, true, -1, abb);
    ::GdiFlush();
    EXPECT_EQ(pixel(15, 5), 0xFFFFFFu);
    ::SelectObject(dc, alt);
    ::DeleteObject(bmp);
    ::DeleteDC(dc);
}

// A 40 x 40 white picture to draw the 2 x 2 square into at (5..25).
struct Bild40 {
    BITMAPINFO bi = {};
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    HGDIOBJ alt = nullptr;
    Bild40() {
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, 40, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        alt = ::SelectObject(dc, bmp);
        Leeren();
    }
    ~Bild40() {
        ::SelectObject(dc, alt);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
    }
    void Leeren() { std::memset(bits, 0xFF, 40 * 40 * 4); }
    uint32_t Pixel(int x, int y) {
        ::GdiFlush();
        return static_cast<const uint32_t*>(bits)[(39 - y) * 40 + x] & 0xFFFFFF;
    }
};

std::vector<tKonstLinie> g_konstLinien;

// With the architect's display the edges go to the construction host's line routine, one
// each, in screen terms; without it the outline is drawn as usual.
TEST(Basispolygon, ConstructionLinesWithTheArchitectsDisplay) {
    Bild40 b;
    auto q = Quadrat();
    q->Farbe = RGB(0, 0, 255);
    q->Stiftstil = PS_SOLID;
    const tWeltAbbildung abb{10, 10, 5, 5};
    const float gruen[3] = {0, 1, 0};
    const uint32_t gemerkteOptionen = Darstellungsoptionen1;
    Darstellungsoptionen1 &= ~0x2000u;
    q->MaleInDCEX2(b.dc, nullptr, MatrixEinheit, false, false, true, -1, abb, gruen, 2, 0.5f);
    EXPECT_EQ(b.Pixel(15, 5), 0x0000FFu);
    const tLinienDienste gemerkt = LinienDienste();
    g_konstLinien.clear();
    LinienDienste().KonstDrawOneLine = [](const tKonstLinie* l) {
        g_konstLinien.push_back(*l);
        return 1;
    };
    Darstellungsoptionen1 |= 0x2000u;
    b.Leeren();
    q->MaleInDCEX2(b.dc, nullptr, MatrixEinheit, false, false, true, -1, abb, gruen, 2, 0.5f);
    LinienDienste() = gemerkt;
    Darstellungsoptionen1 = gemerkteOptionen;
    ASSERT_EQ(g_konstLinien.size(), 4u);
    EXPECT_FLOAT_EQ(g_konstLinien[1].x1, 25);
    EXPECT_FLOAT_EQ(g_konstLinien[3].y2, 5);   // the closing edge ends at the first corner
    EXPECT_EQ(g_konstLinien[0].Farbe, RGB(0, 255, 0));
    EXPECT_EQ(g_konstLinien[0].Linientyp, 2);
    EXPECT_EQ(b.Pixel(15, 5), 0xFFFFFFu);   // nothing of its own
}

// Clip-view fills: white, solid, paled, and the plain hatch while the hatch library is absent.
TEST(Basispolygon, ClipViewFills) {
    Bild40 b;
    auto q = Quadrat();
    const tWeltAbbildung abb{10, 10, 5, 5};
    const tClipViewFuellung gemerkt = ClipViewFuellung;
    ClipViewFuellung.Art = 1;
    ClipViewFuellung.Farbe = RGB(255, 0, 0);
    q->MaleInDCEXEX(b.dc, nullptr, MatrixEinheit, false, -1, abb, false);
    EXPECT_EQ(b.Pixel(15, 15), 0xFF0000u);
    EXPECT_EQ(b.Pixel(30, 30), 0xFFFFFFu);
    q->MaleInDCEXEX(b.dc, nullptr, MatrixEinheit, false, -1, abb, true);
    EXPECT_NE(b.Pixel(15, 15), 0xFF0000u);   // paled
    ClipViewFuellung.Art = 0;
    q->MaleInDCEXEX(b.dc, nullptr, MatrixEinheit, false, -1, abb, false);
    EXPECT_EQ(b.Pixel(15, 15), 0xFFFFFFu);
    ClipViewFuellung.Art = 3;
    ClipViewFuellung.Schraffurstil = HS_CROSS;
    b.Leeren();
    q->MaleInDCEXEX(b.dc, nullptr, MatrixEinheit, false, -1, abb, false);
    int rot = 0, weiss = 0;
    for (int y = 6; y < 24; ++y)
        for (int x = 6; x < 24; ++x) (b.Pixel(x, y) == 0xFF0000u ? rot : weiss) += 1;
    EXPECT_GT(rot, 0);
    EXPECT_GT(weiss, 0);
    ClipViewFuellung = gemerkt;
}

}  // namespace basispolygon_test
