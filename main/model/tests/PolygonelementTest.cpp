// The single-storey element with an outline: framed corners move alone, outline replacement and
// corner moves as exact undo steps, a deactivated element draws nothing, the rubber band.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ElementTestelement.h"
#include "ExtDC.h"
#include "Fangkandidaten.h"
#include "Geschoss.h"
#include "Polygonelement.h"

namespace polygonelement_test {

class tTestUmriss : public tkvINEGSmitPolygon {
public:
    using tkvINEGSmitPolygon::tkvINEGSmitPolygon;
    int32_t TypeInfoID() override { return TestArt; }
    int32_t UndoResID() override { return TestResID; }
    bool AllgemeinLoeschenIntern(bool&) override { return false; }
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
    // The test kind's image: 0 header size 8 | 4 image size | 8 the outline's image.
    int32_t nBytesZumSpeichern() override { return 8 + dasPolygon->nBytesZumSpeichern(); }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override {
        return SchreibeL(c, 8) && SchreibeL(c, nBytesZumSpeichern()) && dasPolygon->inSpeicherSchreiben(c);
    }
    bool inEigenesGeschossEinfuegen(bool, bool) override {
        if (Sammlung) Sammlung->Insert(static_cast<TBPObject*>(this));
        return Sammlung != nullptr;
    }
    TCollection* Sammlung = nullptr;
    static tkvSelektierbares* Lesen(tSpeicherCursor& c, tkvEinGeschoss* g, const tV2&) {
        int32_t kopf = 0, groesse = 0;
        if (!LeseL(c, kopf) || !LeseL(c, groesse)) return nullptr;
        tSimples2DPolygon* p = tSimples2DPolygon::CreateAusSpeicher(c);
        return p ? new tTestUmriss(p, TestArt, 0, g, nullptr, 0) : nullptr;
    }
};
constexpr int32_t kDeckenlochArt = 16;   // a kind the clipboard reads; the test kind stands in for it

tSimples2DPolygon* Rechteck() {
    const tV2 p[4] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    return tSimples2DPolygon::CreateAusPunkten(p, 3, RGB(0, 0, 255), PS_SOLID);
}

struct Polygonelement : ::testing::Test {
    tElementUmgebung u;
    std::unique_ptr<tTestUmriss> e{new tTestUmriss(Rechteck(), TestArt, 0, &u.Geschoss, nullptr, 0)};
};

TEST_F(Polygonelement, FramedCornersMoveAloneAllCornersMoveTheOutline) {
    EXPECT_TRUE(V2Gleich(e->dieEcken[2], {4, 3}));
    const tRechteckS rechts{3, -1, 5, 4};
    EXPECT_TRUE(e->imRahmen(nullptr, rechts, false, 0));
    EXPECT_EQ(e->Markierte, (std::vector<int32_t>{1, 2}));
    e->VerschiebeHorizontal({1, 0});
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[0], {0, 0}));
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[1], {5, 0}));
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[2], {5, 3}));
    EXPECT_TRUE(V2Gleich(e->dieEcken[1], {5, 0}));
    const tRechteckS alles{-1, -1, 6, 4};
    EXPECT_TRUE(e->imRahmen(nullptr, alles, true, 0));
    EXPECT_EQ(e->Markierte.size(), 4u);
    e->VerschiebeHorizontal({0, 2});
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[0], {0, 2}));
    EXPECT_NEAR(e->dasPolygon->Flaeche(), 15, 1e-5);
    e->Selektiere(true, 0);
    e->MarkierteEcke = 2;
    e->Selektiere(false, 0);
    EXPECT_EQ(e->MarkierteEcke, -1);
    EXPECT_TRUE(e->Markierte.empty());
    e->neuesPolygon(nullptr);   // keeps the old outline
    EXPECT_NE(e->dasPolygon, nullptr);
    EXPECT_TRUE(e->istInnerhalb({1, 3}));
}

TEST_F(Polygonelement, OutlineAndCornerChangesAreExactUndoSteps) {
    const tV2 neu[3] = {{0, 0}, {6, 0}, {0, 6}};
    e->neuesPolygonMitUNDO(tSimples2DPolygon::CreateAusPunkten(neu, 2, 0, 0));
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    EXPECT_EQ(e->dasPolygon->Anzahl, 3);
    ASSERT_TRUE(UndoAusfuehren(1));
    std::unique_ptr<tSimples2DPolygon> alt(Rechteck());
    EXPECT_TRUE(e->dasPolygon->Gleich(alt.get()));
    EXPECT_TRUE(V2Gleich(e->dieEcken[2], {4, 3}));
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(e->dasPolygon->Anzahl, 3);
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[1], {6, 0}));
    e->NeuerEckpunktMitUNDO(1, {7.5f, 0.25f});
    ASSERT_EQ(DieUndoschritte()->Count, 2);
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[1], {7.5f, 0.25f}));
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[1], {6, 0}));
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_TRUE(V2Gleich(e->dasPolygon->PunkteFeld[1], {7.5f, 0.25f}));
    UndoschritteFreigeben();
}

struct Bild {
    HDC dc = ::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ alt = nullptr;
    Bild() {
        BITMAPINFO bi = {};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 64, 64, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        alt = ::SelectObject(dc, bmp);
        std::memset(bits, 0xFF, 64 * 64 * 4);
    }
    ~Bild() {
        ::SelectObject(dc, alt);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
    }
    std::vector<uint8_t> Inhalt() {
        ::GdiFlush();
        const auto* b = static_cast<const uint8_t*>(bits);
        return std::vector<uint8_t>(b, b + 64 * 64 * 4);
    }
};

TEST_F(Polygonelement, DrawingRubberBandAndDeactivation) {
    Bild b;
    std::unique_ptr<tExtDC> dc(tExtDC::AusDC(b.dc, false));
    tWeltAbbildung abb{10, 10, 5, 5};
    const std::vector<uint8_t> leer = b.Inhalt();
    e->tmpDeaktiviert = true;
    e->MaleInDC(dc.get(), &abb, 1);
    EXPECT_EQ(b.Inhalt(), leer);
    e->tmpDeaktiviert = false;
    e->MaleInDC(dc.get(), &abb, 1);
    EXPECT_NE(b.Inhalt(), leer);
    const std::vector<uint8_t> gemalt = b.Inhalt();
    e->MaleVerschoben(dc.get(), &abb, {0.5f, 0.5f});
    EXPECT_NE(b.Inhalt(), gemalt);
    e->MaleVerschoben(dc.get(), &abb, {0.5f, 0.5f});
    EXPECT_EQ(b.Inhalt(), gemalt);   // drawn twice the band leaves the picture as it was
    e->MaleRotiert(dc.get(), &abb, {2, 1.5f}, 0.3f);
    EXPECT_NE(b.Inhalt(), gemalt);
    e->MaleRotiert(dc.get(), &abb, {2, 1.5f}, 0.3f);
    EXPECT_EQ(b.Inhalt(), gemalt);
}

TEST_F(Polygonelement, NearnessAndPolygonSelection) {
    // Tolerance 0 scales by 1: the marker size of 6 stands for 6 world units.
    EXPECT_TRUE(e->istInnerhalb2(nullptr, {9, 1}, 0));
    EXPECT_FALSE(e->istInnerhalb2(nullptr, {11, 1}, 0));
    EXPECT_TRUE(e->istInnerhalb2(nullptr, {4.5f, 1}, 0.1f));   // 0.6 reaches the edge
    EXPECT_FALSE(e->istInnerhalb2(nullptr, {4.7f, 1}, 0.1f));
    const tV2 rechts[4] = {{3, -1}, {6, -1}, {6, 4}, {3, 4}};
    EXPECT_TRUE(e->imPolygon(nullptr, {rechts, 4}, false, 0));
    EXPECT_FALSE(e->imPolygon(nullptr, {rechts, 4}, true, 0));
    EXPECT_EQ(e->Markierte, (std::vector<int32_t>{1, 2}));
    const tV2 alles[4] = {{-1, -1}, {6, -1}, {6, 4}, {-1, 4}};
    EXPECT_TRUE(e->imPolygon(nullptr, {alles, 4}, true, 0));
    EXPECT_EQ(e->Markierte.size(), 4u);
}

TEST_F(Polygonelement, PastedFromAClipboardBlockAroundItsCentre) {
    const tV2 p[4] = {{8, 8}, {12, 8}, {12, 12}, {8, 12}};   // rotation centre (10, 10)
    e->neuesPolygon(tSimples2DPolygon::CreateAusPunkten(p, 3, 0, 0));
    std::vector<uint8_t> block(12 + e->nBytesZumSpeichern());
    const int32_t kopf[3] = {kDeckenlochArt, 1, e->nBytesZumSpeichern()};
    std::memcpy(block.data(), kopf, 12);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data() + 12, block.size() - 12);
    ASSERT_TRUE(e->inSpeicherSchreiben(c));
    ASSERT_TRUE(ClipboardLeserRegistrieren(kDeckenlochArt, &tTestUmriss::Lesen));
    std::unique_ptr<tkvSelektierbares> neu(ElementAusClipboardblock(block.data(), block.size(), &u.Geschoss, {15, 10}));
    ClipboardLeserRegistrieren(kDeckenlochArt, nullptr);
    auto* k = dynamic_cast<tTestUmriss*>(neu.get());
    ASSERT_NE(k, nullptr);
    TCollection sammlung(false, 4, 4);
    k->Sammlung = &sammlung;
    EXPECT_TRUE(k->EinfuegenNachCtrlV({15, 10}));
    EXPECT_EQ(sammlung.Count, 1);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(k->dasPolygon->PunkteFeld[i].x, p[i].x + 5) << i;
        EXPECT_FLOAT_EQ(k->dasPolygon->PunkteFeld[i].y, p[i].y) << i;
    }
}

TEST_F(Polygonelement, CollectionFitTests) {
    tkvINEGSmPCollection leer(false, 4, 4);
    const tV2 klein[3] = {{1, 1}, {2, 1}, {1, 2}};
    EXPECT_TRUE(leer.PasstRein(klein, 2));
    EXPECT_EQ(leer.LochPasstRein(klein, 2), nullptr);
    tkvINEGSmPCollection c(false, 4, 4);
    c.Insert(static_cast<TBPObject*>(e.get()));
    EXPECT_FALSE(c.PasstRein(klein, 2));
    EXPECT_EQ(c.LochPasstRein(klein, 2), e.get());
    const tV2 weit[3] = {{10, 10}, {11, 10}, {10, 11}};
    EXPECT_TRUE(c.PasstRein(weit, 2));
    EXPECT_EQ(c.LochPasstRein(weit, 2), nullptr);
}

// What the snap search received.
struct Fangprotokoll : tFangpunktEmpfaenger {
    struct Fang {
        tV2 punkt, richtung;
        uint8_t art;
        int16_t index;
    };
    std::vector<Fang> faenge;
    void NeuerFangpunkt(const tV2& p, const tV2& r, uint8_t art, float, const tFanginfo& info,
                        tkvSelektierbares*) override {
        faenge.push_back({p, r, art, info.Index});
    }
};

TEST_F(Polygonelement, CornersAndEdgesAreOfferedToTheSnapUnlessDeactivated) {
    Fangprotokoll f;
    FangpunktEmpfaengerSetzen(&f);
    FangradiusSetzen(0.5f);
    e->PunktaufPunktfang({3.9f, 0.1f});
    ASSERT_EQ(f.faenge.size(), 1u);
    EXPECT_TRUE(V2Gleich(f.faenge[0].punkt, {4, 0}));
    EXPECT_EQ(f.faenge[0].art, FangartPunkt);
    EXPECT_EQ(f.faenge[0].index, 1);
    f.faenge.clear();
    e->PunktaufStreckefang({0.2f, 1.5f});   // near the closing edge only
    ASSERT_EQ(f.faenge.size(), 1u);
    EXPECT_TRUE(V2Gleich(f.faenge[0].punkt, {0, 1.5f}));
    EXPECT_EQ(f.faenge[0].art, FangartStrecke);
    EXPECT_TRUE(V2Gleich(f.faenge[0].richtung, {0, -1}));
    f.faenge.clear();
    e->tmpDeaktiviert = true;
    e->PunktaufPunktfang({3.9f, 0.1f});
    e->PunktaufStreckefang({0.2f, 1.5f});
    EXPECT_TRUE(f.faenge.empty());
    FangpunktEmpfaengerSetzen(nullptr);
}

// The probe marks the corner under the point; bounds reach from the storey's floor to its top.
TEST_F(Polygonelement, ProbeBoundsAndExport) {
    e->EsWurdeUntersuchtan(nullptr, {4.01f, 3.01f}, 0.01f);
    EXPECT_EQ(e->Treffer, 2);
    EXPECT_EQ(e->MarkierteEcke, 2);
    e->EsWurdeUntersuchtan(nullptr, {2, 1}, 0.01f);
    EXPECT_EQ(e->Treffer, 1);
    EXPECT_EQ(e->MarkierteEcke, -1);
    e->EsWurdeUntersuchtan(nullptr, {20, 1}, 0.01f);
    EXPECT_EQ(e->Treffer, 0);
    tV3 mi, ma;
    ASSERT_TRUE(e->GetMinMax(mi, ma));
    EXPECT_FLOAT_EQ(ma.x, 4);
    EXPECT_FLOAT_EQ(mi.z, u.Geschoss.dasNiveau(0));
    EXPECT_FLOAT_EQ(ma.z, u.Geschoss.dasNiveau(4));
    EXPECT_LT(mi.z, ma.z);
    struct tExport : tExport2D {
        float rgb[3] = {};
        int32_t stil = -1, letzter = -1;
        void ExpFolie(const char*) override {}
        void ExpSchraffur2D(const tV2*, int32_t) override {}
        int32_t GetStiftNr(float) override { return 0; }
        void ExpFarbeStiftStil(const float*, int32_t, int32_t) override {}
        void ExpLinie2D(const tV2&, const tV2&) override {}
        void ExpFarbe(const float* f) override { rgb[0] = f[0], rgb[1] = f[1], rgb[2] = f[2]; }
        void ExpLinienStil(int32_t s) override { stil = s; }
        void ExpPolygon2D(const tV2*, int32_t l, bool) override { letzter = l; }
    } exp;
    EXPECT_TRUE(e->Exportiere2DEX(&exp));
    EXPECT_FLOAT_EQ(exp.rgb[2], 1);   // blue
    EXPECT_FLOAT_EQ(exp.rgb[0], 0);
    EXPECT_EQ(exp.stil, PS_SOLID);
    EXPECT_EQ(exp.letzter, 3);
}

// A drag on a corner takes the corner mover, elsewhere the element mover; an unselected
// element only moves when it is small in the visible area.
TEST_F(Polygonelement, MoversAndWhenTheElementMoves) {
    struct Manager : tVerschiebeManager {
        tRechteckS bereich{-10, -10, 10, 10};
        tRechteckS SichtbarerBereich() override { return bereich; }
        tWeltAbbildung Abbildung() override { return {10, 10, 0, 0}; }
    } m;
    struct Fabrik : tINEGSmitPVerschieberFabrik {
        int32_t ecke = -2;
        void* EckenVerschieber(tVerschiebeManager*, int32_t i, tkvINEGSmitPolygon* el, const tV2&) override {
            ecke = i;
            return el;
        }
        void* Verschieber(tVerschiebeManager*, tkvINEGSmitPolygon* el, const tV2&) override {
            ecke = -1;
            return el;
        }
    } f;
    EXPECT_EQ(e->BestimmeVerschieber(&m, 40, 30), nullptr);   // no movers installed
    INEGSmitPVerschieberFabrikSetzen(&f);
    EXPECT_EQ(e->BestimmeVerschieber(&m, 40, 30), e.get());
    EXPECT_EQ(f.ecke, 2);
    e->BestimmeVerschieber(&m, 20, 15);
    EXPECT_EQ(f.ecke, -1);
    INEGSmitPVerschieberFabrikSetzen(nullptr);
    EXPECT_TRUE(e->AkutVerschiebbar(nullptr));
    EXPECT_TRUE(e->AkutVerschiebbar(&m));
    m.bereich = {0, 0, 5, 4};   // 12 of 20: too large
    EXPECT_FALSE(e->AkutVerschiebbar(&m));
    m.bereich = {1, 0, 50, 40};   // not inside
    EXPECT_FALSE(e->AkutVerschiebbar(&m));
    e->Selektiere(true, 0);
    EXPECT_TRUE(e->AkutVerschiebbar(&m));
    e->Selektiere(false, 0);
}

// A changed outline has its storey raised again through the project's hook.
TEST_F(Polygonelement, ChangedOutlineRebuildsTheStorey) {
    static tkvEinGeschoss* neuaufgebaut;
    neuaufgebaut = nullptr;
    ProjektHaken().GeschossNeuAufbauen = [](tkvEinGeschoss* g, bool) { neuaufgebaut = g; };
    e->NeuerEckpunkt(1, {5, 0});
    e->UmrissGeaendert();
    ProjektHaken().GeschossNeuAufbauen = nullptr;
    EXPECT_EQ(neuaufgebaut, &u.Geschoss);
}

}  // namespace polygonelement_test
