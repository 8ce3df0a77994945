// The element base: selection and events, hit tests, labels, and every edit as one exact undo
// step (move, rotate, transform, delete, insert, double click, groups, a full undo list).
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>

#include "ElementTestelement.h"
#include "Programmzustand.h"

namespace {
struct Element : ::testing::Test {
    tElementUmgebung u;
    void SetUp() override { tTestElement::Lebend = 0; }
    void TearDown() override {}
};

void EckenGleich(const tTestElement* e, const tV2 (&ecken)[4]) {
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(e->dieEcken[i].x, ecken[i].x) << i;
        EXPECT_FLOAT_EQ(e->dieEcken[i].y, ecken[i].y) << i;
    }
}

void Kopie(const tTestElement* e, tV2 (&ecken)[4]) {
    for (int32_t i = 0; i < 4; ++i) ecken[i] = e->dieEcken[i];
}
}  // namespace

TEST_F(Element, SelectionFiresOnceAndForwardsMasksToTheStorey) {
    tTestElement* e = u.Neu(0, 0);
    e->Selektiere(true, 0);
    e->Selektiere(true, 0);
    EXPECT_TRUE(e->istSelektiert());
    EXPECT_EQ(e->Events, std::vector<int32_t>{256}) << "a repeated selection fires nothing";
    e->Selektiere(false, 0);
    EXPECT_EQ(e->Events.size(), 2u);
    struct Fall { int32_t bits; int32_t ankunft; };
    for (Fall f : {Fall{2, 1}, Fall{4, 0}, Fall{64, 1}, Fall{128, 128}}) {
        u.Geschoss.AnzahlEvents = 0;
        u.Geschoss.EmpfangeneBits = 0;
        e->EventAusloesen(f.bits, false);
        EXPECT_EQ(u.Geschoss.EmpfangeneBits, f.ankunft) << f.bits;
        EXPECT_EQ(u.Geschoss.AnzahlEvents, f.ankunft ? 1 : 0) << f.bits;
    }
}

TEST_F(Element, MarksChooseTheirPairAndRepaintOnlyOnChange) {
    int rot = 1, blau = 2;
    MarkierungsfarbenAktualisieren(&rot, &blau, &rot, &blau, 0xFF, 0xFF0000);
    tTestElement* e = u.Neu(0, 0);
    e->alsZielSelektieren(true, true);
    EXPECT_EQ(e->Markierungsstift(), &blau);
    EXPECT_EQ(e->Markierungsfarbe(), 0xFF0000u);
    e->alsQuelleSelektieren(true, false);
    EXPECT_EQ(e->Markierungsstift(), &rot) << "source and target use the selection pair";
    EXPECT_TRUE(e->FuerMalenSelektiert());
}

TEST_F(Element, HitTests) {
    tTestElement* e = u.Neu(0, 0);   // (0,0) - (2,1)
    EXPECT_TRUE(e->istInnerhalb({1, 0.5f}));
    EXPECT_FALSE(e->istInnerhalb({3, 0.5f}));
    EXPECT_TRUE(e->imRahmen(nullptr, {2, 1, 5, 5}, false, 0)) << "touching counts";
    EXPECT_FALSE(e->imRahmen(nullptr, {2.1f, 0, 5, 5}, false, 0));
    EXPECT_TRUE(e->imRahmen(nullptr, {0, 0, 2, 1}, true, 0)) << "equal box counts as inside";
    EXPECT_FALSE(e->imRahmen(nullptr, {0, 0, 1.9f, 1}, true, 0));

    const tRechteckS r{0, 0, 1, 1};
    struct Fall { tV2 p, q; bool voll, strecke, ergebnis; };
    const Fall faelle[] = {
        {{0.2f, 0.2f}, {0.8f, 0.8f}, true, true, true},
        {{0.2f, 0.2f}, {2, 2}, true, true, false},
        {{-1, 0.5f}, {2, 0.5f}, false, true, true},
        {{2, 0.5f}, {3, 0.5f}, false, true, false},
        {{2, 0.5f}, {3, 0.5f}, false, false, true},   // the infinite line meets it
        {{0.2f, 0.2f}, {0.8f, 0.8f}, true, false, false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(e->PunkteImRahmen(f.p, f.q, f.voll, 0, r, f.strecke), f.ergebnis);

    const tV2 gross[] = {{-1, -1}, {5, -1}, {5, 5}, {-1, 5}};
    const tV2 halb[] = {{1, -1}, {5, -1}, {5, 5}, {1, 5}};
    EXPECT_TRUE(e->imPolygon(nullptr, {gross, 4}, true, 0));
    EXPECT_FALSE(e->imPolygon(nullptr, {halb, 4}, true, 0));
    EXPECT_TRUE(e->imPolygon(nullptr, {halb, 4}, false, 0));
}

TEST_F(Element, SelectableOnlyInItsOwnStoreyAndLabels) {
    tTestElement* e = u.Neu(0, 0);
    tkvEinGeschoss anderes(&u.Gebaeude, SturzhoehenVorgabe(), 3.0f, tGRec{}, 1, 3);
    tAnsichtsKontext eigener{&u.Geschoss, nullptr}, fremder{&anderes, nullptr};
    EXPECT_TRUE(e->kannSelektiertSein(&eigener));
    EXPECT_FALSE(e->kannSelektiertSein(&fremder));
    EXPECT_FALSE(e->kannSelektiertSein(nullptr));
    EXPECT_FLOAT_EQ(e->dieRaumhoehe(), 2.5f);

    EXPECT_EQ(std::string(e->diePositionsbezeichnung()), std::to_string(e->EID.id));
    e->SetzePositionsbezeichnung("P1");
    EXPECT_EQ(e->nByteFuerPositionsbezeichnung(), 3);
    tSpeicherCursor leer = tSpeicherCursor::Lesen(nullptr, 0);
    EXPECT_TRUE(e->PositionsbezeichnungAusSpeicher(leer, 0));
    EXPECT_EQ(e->derPositionstext, nullptr);

    for (auto [vorher, nachher] : {std::pair{3, 0}, std::pair{5, 4}, std::pair{2, 2}}) {
        e->derBauteiltyp = vorher;
        e->BauteiltypGeloescht(3);
        EXPECT_EQ(e->derBauteiltyp, nachher);
    }
    EXPECT_TRUE(e->kannTempStandard());
}

TEST_F(Element, MoveRotateTransformAreExactUndoSteps) {
    tTestElement* e = u.Neu(1, 1);
    tV2 start[4], bewegt[4];
    Kopie(e, start);
    e->VerschiebeHorizontalMitUNDO({1.5f, -0.25f});
    Kopie(e, bewegt);
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    char text[100];
    DieUndoschritte()->Schritt(0)->MenueEintragInPuffer(text, sizeof text);
    EXPECT_STREQ(text, "Testelement verschieben");
    ASSERT_TRUE(UndoAusfuehren(1));
    EckenGleich(e, start);
    ASSERT_TRUE(RedoAusfuehren(1));
    EckenGleich(e, bewegt);
    ASSERT_TRUE(UndoAusfuehren(1));
    EckenGleich(e, start);

    e->RotiereMitUNDO({1, 1}, 0.7f);
    UndoAusfuehren(1);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(e->dieEcken[i].x, start[i].x, 1e-5);
        EXPECT_NEAR(e->dieEcken[i].y, start[i].y, 1e-5);
    }

    tMatrix44 m = MatrixEinheit;
    m.m[0][0] = 2;
    m.m[3][0] = 1;
    Kopie(e, start);
    e->TransformiereLinearMitUNDO(TransformMitDet(m));
    EXPECT_FLOAT_EQ(e->dieEcken[1].x, 2 * start[1].x + 1);
    UndoAusfuehren(1);
    EckenGleich(e, start);
    RedoAusfuehren(1);
    EXPECT_FLOAT_EQ(e->dieEcken[1].x, 2 * start[1].x + 1);

    // A singular transform undoes with the identity.
    tMatrix44 null = MatrixEinheit;
    null.m[0][0] = 0;
    Kopie(e, start);
    e->TransformiereLinearMitUNDO(TransformMitDet(null));
    tV2 flach[4];
    Kopie(e, flach);
    UndoAusfuehren(1);
    EckenGleich(e, flach);
}

TEST_F(Element, CombinedMoveAndRotationUndoesInReverseOrder) {
    tTestElement* e = u.Neu(0, 0);
    tV2 start[4], ziel[4];
    Kopie(e, start);
    e->VerschiebeUndRotiere({3, 0}, {0, 0}, 1.5707963f);
    Kopie(e, ziel);
    UndoAusfuehren(1);
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(V2Abstand(e->dieEcken[i], start[i]), 0, 1e-5);
    RedoAusfuehren(1);
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(V2Abstand(e->dieEcken[i], ziel[i]), 0, 1e-5);
}

TEST_F(Element, MoveStepOfAPolygonElementFreesItsCopies) {
    tZaehlPolygon::Lebend = 0;
    auto* e = new tTestPolygonElement(&u.Geschoss, &u.Sammlung, 0, 0);
    u.Sammlung.Insert(static_cast<TBPObject*>(static_cast<tTestElement*>(e)));
    e->VerschiebeHorizontalMitUNDO({1, 0});
    EXPECT_EQ(tZaehlPolygon::Lebend, 1);
    e->Indizes = {3};
    UndoAusfuehren(1);
    EXPECT_EQ(e->Indizes, (std::vector<int32_t>{0, 2})) << "the copied index list comes back";
    UndoschritteFreigeben();
    EXPECT_EQ(tZaehlPolygon::Lebend, 0);

    e->Indizes = {0, 1, 2, 3};   // as many as the polygon has points: not copied
    e->VerschiebeHorizontalMitUNDO({1, 0});
    auto* schritt = dynamic_cast<tUndoHVerschieben*>(DieUndoschritte()->Schritt(0));
    ASSERT_NE(schritt, nullptr);
    EXPECT_EQ(schritt->IndexAnzahl, 0);
}

TEST_F(Element, DeleteAndInsertAreUndoSteps) {
    tTestElement* a = u.Neu(0, 0);
    tTestElement* b = u.Neu(5, 0);
    u.Geschoss.EmpfangeneBits = 0;
    bool flag = true;
    EXPECT_TRUE(a->AllgemeinLoeschen(flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(u.Sammlung.Count, 1);
    EXPECT_EQ(tTestElement::Lebend, 2) << "the deletion step keeps the element";
    EXPECT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(u.Sammlung.Count, 2);
    EXPECT_EQ(u.Sammlung.Element(1), a);
    EXPECT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(u.Sammlung.IndexOf(static_cast<TBPObject*>(a)), -1);

    auto* c = new tTestElement(&u.Geschoss, &u.Sammlung, 9, 9);
    u.Sammlung.InsertMitUNDO(c);
    EXPECT_EQ(u.Sammlung.Count, 2);
    UndoAusfuehren(1);
    EXPECT_EQ(u.Sammlung.Count, 1);
    EXPECT_EQ(u.Sammlung.Element(0), b);
    // A new step discards the redo of the insertion: the element out of the model goes with it.
    b->VerschiebeHorizontalMitUNDO({1, 1});
    UndoschritteFreigeben();
    EXPECT_EQ(tTestElement::Lebend, 1);
}

TEST_F(Element, DoubleClickEditIsOneStep) {
    tTestElement* e = u.Neu(0, 0);
    EXPECT_TRUE(e->_DBLCLK());
    EXPECT_EQ(e->Wert, 1);
    UndoAusfuehren(1);
    EXPECT_EQ(e->Wert, 0);
    RedoAusfuehren(1);
    EXPECT_EQ(e->Wert, 1);
    // Two begins in a row: the first step is dropped.
    e->UndoschrittBeginnen(2);
    e->UndoschrittBeginnen(3);
    e->UndoschrittBeenden(true);
    EXPECT_EQ(DieUndoschritte()->Count, 2);
    EXPECT_FALSE(UndoMoeglich());
}

TEST_F(Element, GroupDeletionUndoesToTheSameOrder) {
    tGlobaleSammlung global(true, 10, 10, TestResID);
    std::vector<tTestElement*> elemente;
    for (int32_t i = 0; i < 4; ++i) {
        auto* e = new tTestElement(&u.Geschoss, nullptr, static_cast<float>(i), 0);
        e->Sammlung = &global;
        global.Insert(static_cast<TBPObject*>(e));
        elemente.push_back(e);
    }
    elemente[2]->VerweigertLoeschen = true;
    EXPECT_TRUE(global.GeschossWurdeGeloescht(&u.Geschoss, true));
    EXPECT_EQ(global.Count, 1);
    ASSERT_EQ(DieUndoschritte()->Count, 1) << "one step for the whole group";
    UndoAusfuehren(1);
    ASSERT_EQ(global.Count, 4);
    EXPECT_EQ(global.Element(0), elemente[2]);
    EXPECT_EQ(global.Element(1), elemente[0]);
    EXPECT_EQ(global.Element(2), elemente[1]);
    EXPECT_EQ(global.Element(3), elemente[3]);
    RedoAusfuehren(1);
    EXPECT_EQ(global.Count, 1);
    UndoAusfuehren(1);
    EXPECT_FALSE(global.GebaeudeWurdeGeloescht(&u.Gebaeude, true)) << "one refusing element stops it all";
    EXPECT_EQ(global.Count, 4);
    UndoschritteFreigeben();
    global.FreeAll();
}

TEST_F(Element, UndoAcrossAFullListIsExact) {
    tTestElement* e = u.Neu(0, 0);
    for (int32_t i = 0; i < 105; ++i) e->VerschiebeHorizontalMitUNDO({1, 0});
    EXPECT_EQ(DieUndoschritte()->Count, 100);
    EXPECT_FLOAT_EQ(e->dieEcken[0].x, 105);
    EXPECT_TRUE(UndoAusfuehren(200));
    EXPECT_FLOAT_EQ(e->dieEcken[0].x, 5) << "the five oldest moves fell off the list";
    EXPECT_TRUE(RedoAusfuehren(200));
    EXPECT_FLOAT_EQ(e->dieEcken[0].x, 105);
}

TEST_F(Element, CollectionsCopyAndSort) {
    tGlobaleSammlung global(true, 10, 10, 0);
    auto* e = new tTestElement(&u.Geschoss, nullptr, 1, 1);
    global.Insert(static_cast<TBPObject*>(e));
    tkvEinGeschoss ziel(&u.Gebaeude, SturzhoehenVorgabe(), 3.0f, tGRec{}, 2, 3);
    EXPECT_TRUE(global.KopiereGeschoss(&ziel, &u.Geschoss));
    EXPECT_EQ(global.Count, 2);
    EXPECT_EQ(DieUndoschritte()->Count, 0) << "without an open step the copy is inserted plainly";
    tV2 a, b;
    EXPECT_TRUE(global.GetMinMax(a, b, nullptr, nullptr));
    EXPECT_FLOAT_EQ(b.x, 3);

    tkvStreckensammlung strecken;
    for (float l : {3.0f, 1.0f, 2.0f}) {
        void* block = AllocGlobal(1, 16);
        static_cast<tV2*>(block)[1] = {l, 0};
        strecken.Insert(block);
    }
    EXPECT_FLOAT_EQ(static_cast<tV2*>(strecken.At(0))[1].x, 1);
    EXPECT_FLOAT_EQ(static_cast<tV2*>(strecken.At(2))[1].x, 3);

    tkvSelektierbaresFeedBackPtrImpl zeiger(e);
    EXPECT_EQ(SelektierbaresVon(&zeiger), e);
    EXPECT_EQ(SelektierbaresVon(e), e);
    EXPECT_EQ(SelektierbaresVon(nullptr), nullptr);
}

TEST_F(Element, BuildingMoveAndRotationGoThroughTheBuildingAndTheMainWindow) {
    struct tFenster : tHauptfensterDienste {
        std::vector<std::pair<bool, float>> drehungen;
        uint32_t bitBeimDrehen = 0;
        tV2 zentrumBeimDrehen;
        void ToggleGM(int32_t) override {}
        void ArbeitsmodusWechseln(uint8_t m) override { Arbeitsmodus = m; }
        void AMKnoepfeAktualisieren() override {}
        void UpdateUndoRedo() override {}
        void GebaeudeRotierenUm(bool mitUndo, float w) override {
            drehungen.push_back({mitUndo, w});
            bitBeimDrehen = Darstellungsoptionen2 & 0x80u;
            zentrumBeimDrehen = GemeinsamesRotationszentrum;
        }
        void* MBManagerFenster() override { return nullptr; }
    } fenster;
    HauptfensterDiensteSetzen(&fenster);
    GebaeudeWirdRotiert = true;
    tTestElement* e = u.Neu(0, 0);
    u.Gebaeude.dasDummyGebaeude = e;
    EXPECT_TRUE(e->WerdeGeloeschtMit(e));

    e->VerschiebeUndRotiere({2, 0}, {1, 1}, 0.5f);
    EXPECT_FLOAT_EQ(u.Gebaeude.Verschiebung.x, 2);
    ASSERT_EQ(fenster.drehungen.size(), 1u);
    EXPECT_FALSE(fenster.drehungen[0].first) << "the combined step rotates without an undo step of its own";
    EXPECT_EQ(fenster.bitBeimDrehen, 0x80u);
    EXPECT_FLOAT_EQ(fenster.zentrumBeimDrehen.x, 1);
    EXPECT_EQ(Darstellungsoptionen2 & 0x80u, 0u) << "the bit is restored";
    EXPECT_FALSE(GemeinsamesRotationszentrumBenutzen);

    // The step turns the building back about the centre and then moves it back.
    const tV2 vorher = u.Gebaeude.Verschiebung;
    UndoAusfuehren(1);
    EXPECT_NEAR(u.Gebaeude.derDrehwinkel, -0.5f, 1e-6);
    RedoAusfuehren(1);
    EXPECT_NEAR(u.Gebaeude.derDrehwinkel, 0, 1e-6);
    EXPECT_NEAR(V2Abstand(u.Gebaeude.Verschiebung, vorher), 0, 1e-5);

    e->RotiereMitUNDO({0, 0}, 0.25f);
    ASSERT_EQ(fenster.drehungen.size(), 2u);
    EXPECT_TRUE(fenster.drehungen[1].first);
    GebaeudeWirdRotiert = false;
    HauptfensterDiensteSetzen(nullptr);
    u.Gebaeude.dasDummyGebaeude = nullptr;
}

TEST(Polygonsammlung, DrawsMappedFilledPolygonsAndExports) {
    tPolySammlung polygone;
    const tV2 quadrat[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    polygone.Insert(tPolySammlung::PolygonBlock(quadrat, 4));

    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bild = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ alt = ::SelectObject(dc, bild);
    ::SelectObject(dc, ::GetStockObject(BLACK_BRUSH));
    ::PatBlt(dc, 0, 0, 16, 16, WHITENESS);
    polygone.MaleInDC(dc, {2, 2, 1, 1}, 0);   // (0..4) -> (1..9)
    ::GdiFlush();
    auto pixel = [&](int x, int y) { return static_cast<uint32_t*>(bits)[y * 16 + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(5, 5), 0u);
    EXPECT_EQ(pixel(12, 12), 0xFFFFFFu);
    ::SelectObject(dc, alt);
    ::DeleteObject(bild);
    ::DeleteDC(dc);

    struct tExport : tExport2D {
        std::vector<int32_t> letzte;
        void ExpFolie(const char*) override {}
        void ExpSchraffur2D(const tV2*, int32_t n) override { letzte.push_back(n); }
        int32_t GetStiftNr(float) override { return 0; }
        void ExpFarbeStiftStil(const float*, int32_t, int32_t) override {}
        void ExpLinie2D(const tV2&, const tV2&) override {}
        void ExpFarbe(const float*) override {}
        void ExpLinienStil(int32_t) override {}
        void ExpPolygon2D(const tV2*, int32_t, bool) override {}
    } exp;
    EXPECT_TRUE(polygone.Exportiere2DEX("F", &exp));
    EXPECT_EQ(exp.letzte, std::vector<int32_t>{3});
}
