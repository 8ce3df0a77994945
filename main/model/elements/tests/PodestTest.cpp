// Landings: the plate settings, the memory image (current, older and damaged), insertion, moves,
// edits, turns and deletion with undo, hit tests, plan drawing with holes, and a landing saved
// into the project file and opened again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "Geschoss.h"
#include "Meldungen.h"
#include "OvShape.h"
#include "Planzeichnen.h"
#include "Podest.h"
#include "ElementProjektdatei.h"
#include "Testbild.h"
#include "Testgeschoss.h"
#include "Undo.h"

namespace podest_test {

constexpr float kPi = 3.14159265f;

struct tPodestGeschoss : tTestgeschoss {
    tPodestGeschoss() { Leeren(); }
    ~tPodestGeschoss() { Leeren(); }
    static void Leeren() {
        UndoschritteFreigeben();
        AllePodeste().FreeAll();
        PodestStandardLinie() = tLiniendaten{};
    }
};

const tV2 kRechteck[4] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}};

std::vector<uint8_t> Bild(tPodestImpl& p) {
    std::vector<uint8_t> b(static_cast<size_t>(p.nBytesZumSpeichern()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    EXPECT_TRUE(p.inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, b.size());
    return b;
}

tPodestImpl* Lesen(const std::vector<uint8_t>& b, tPodestGeschoss& t, std::string& fehler) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    return static_cast<tPodestImpl*>(tPodest::AusSpeicherLadenEX(c, nullptr, &t.gebaeude, fehler));
}

tV2 Mitte(tPodestImpl& p) { return p.derShape->Center(); }

TEST(Podest, PlattenwerteUndSchraegen) {
    tSlapShapeInfo v;
    SlapShapeInfoVorbelegen(v);
    EXPECT_FLOAT_EQ(v.Dicke(), 1.0f);
    EXPECT_FLOAT_EQ(v.Winkel(), kPi / 2);
    EXPECT_FLOAT_EQ(v.Versatz(), 1.0f);
    EXPECT_FLOAT_EQ(FeldS(v.b, 288), 0.05f);
    EXPECT_EQ(v.b[303], 1);
    EXPECT_FLOAT_EQ(FeldS(v.b, 304), 0.015f);
    struct Fall {
        uint8_t art;
        float winkel, dicke, versatz;
        bool loecherGleich;
        float hoehe, hoeheLoch, seite, seiteLoch;
    } faelle[] = {
        {0, kPi / 4, 0.3f, 0.5f, true, 0, 0, 0, 0},
        {2, kPi / 2, 0.3f, 0.5f, true, 0, 0, 0, 0},          // a right angle adds no height
        {2, kPi / 4, 0.3f, 0.5f, true, 0.3f, 0.3f, 0, 0},
        {2, kPi / 4, 0.3f, 0.5f, false, 0.3f, 0, 0, 0},      // holes keep vertical sides
        {1, kPi / 4, 0.3f, 0.5f, true, 0, 0, 0.5f, 0.5f},
    };
    for (const Fall& f : faelle) {
        tSlapShapeInfo i = v;
        i.SetzeSeitenart(f.art);
        i.SetzeWinkel(f.winkel);
        i.SetzeDicke(f.dicke);
        FeldSSetzen(i.b, 44, f.versatz);
        i.b[49] = f.loecherGleich;
        EXPECT_NEAR(SchraegenHoehe(i, false), f.hoehe, 1e-5) << int(f.art);
        EXPECT_NEAR(SchraegenHoehe(i, true), f.hoeheLoch, 1e-5) << int(f.art);
        EXPECT_NEAR(SchraegenVersatz(i, false), f.seite, 1e-5) << int(f.art);
        EXPECT_NEAR(SchraegenVersatz(i, true), f.seiteLoch, 1e-5) << int(f.art);
    }
    // A value at 298 that is not positive takes the one at 288.
    FeldSSetzen(v.b, 298, 0);
    FeldSSetzen(v.b, 288, 0.07f);
    HoeheUndSchichtNormieren(v);
    EXPECT_FLOAT_EQ(FeldS(v.b, 298), 0.07f);
}

TEST(Podest, BildHinUndZurueck) {
    tPodestGeschoss t;
    tSlapShapeInfo info = PodestStandardInfo();
    info.SetzeDicke(0.25f);
    info.SetzeHoeheUeberBoden(1.2f);
    info.SetzeSeitenart(2);
    info.b[7] = 0x5A;     // stored and restored unchanged
    info.b[350] = 0x33;
    tLiniendaten linie;
    linie.Linientyp = 3;
    linie.Farbe[1] = 0.5f;
    std::unique_ptr<tPodestImpl> p(
        static_cast<tPodestImpl*>(tPodest::AusPolygon(info, kRechteck, 4, &t.geschoss, nullptr, linie)));
    ASSERT_NE(p, nullptr);
    p->SetzePositionsbezeichnung("P1");
    p->derBauteiltyp = 4;
    const std::vector<uint8_t> b = Bild(*p);
    const int32_t shape = FeldL(b.data(), 8);
    EXPECT_EQ(FeldL(b.data(), 0), 671);
    EXPECT_EQ(FeldL(b.data(), 4), static_cast<int32_t>(b.size()));
    EXPECT_EQ(static_cast<int32_t>(b.size()), 671 + shape + 3);
    EXPECT_EQ(std::memcmp(b.data() + 671, "ShEd", 4), 0);
    EXPECT_FLOAT_EQ(FeldS(b.data(), 44), 0.25f);
    EXPECT_FLOAT_EQ(FeldS(b.data(), 48), 1.2f);
    EXPECT_EQ(FeldL(b.data(), 56), 2);
    EXPECT_EQ(FeldL(b.data(), 299), t.geschoss.dieGeschossID);

    std::string fehler;
    std::unique_ptr<tPodestImpl> q(Lesen(b, t, fehler));
    ASSERT_NE(q, nullptr) << fehler;
    EXPECT_EQ(q->dieInfo, p->dieInfo);
    EXPECT_EQ(q->dieLinie.Linientyp, 3);
    EXPECT_EQ(q->derBauteiltyp, 4);
    EXPECT_STREQ(q->diePositionsbezeichnung(), "P1");
    EXPECT_EQ(q->EID.id, p->EID.id);
    EXPECT_EQ(Bild(*q), b) << "a landing read back writes the same bytes";
}

TEST(Podest, AeltereUndBeschaedigteBilder) {
    tPodestGeschoss t;
    PodestStandardLinie().Linientyp = 9;
    tSlapShapeInfo info = PodestStandardInfo();
    std::unique_ptr<tPodestImpl> p(static_cast<tPodestImpl*>(
        tPodest::AusPolygon(info, kRechteck, 4, &t.geschoss, nullptr, tLiniendaten{})));
    ASSERT_NE(p, nullptr);
    p->derBauteiltyp = 4;
    p->dieGrundInfo.TexProps(0)[5] = 0x77;
    const std::vector<uint8_t> gut = Bild(*p);
    const int32_t shape = FeldL(gut.data(), 8);
    // The older image: a head of 399 bytes, then the shape.
    auto kurz = [&](int32_t kopf) {
        std::vector<uint8_t> b(gut.begin(), gut.begin() + kopf);
        b.insert(b.end(), gut.begin() + 671, gut.begin() + 671 + shape);
        FeldLSetzen(b.data(), 0, kopf);
        FeldLSetzen(b.data(), 4, static_cast<int32_t>(b.size()));
        return b;
    };
    std::string fehler;
    {
        std::vector<uint8_t> b = kurz(399);
        FeldLSetzen(b.data(), 56, 7);    // side kind out of range
        FeldLSetzen(b.data(), 391, 9);   // kind byte out of range
        std::unique_ptr<tPodestImpl> q(Lesen(b, t, fehler));
        ASSERT_NE(q, nullptr) << fehler;
        EXPECT_EQ(q->dieInfo.Seitenart(), 2);
        EXPECT_EQ(q->dieInfo.b[287], 2);
        EXPECT_EQ(q->dieLinie.Linientyp, 9) << "the current standard line";
        EXPECT_EQ(q->derBauteiltyp, 0);
        EXPECT_EQ(q->nByteFuerPositionsbezeichnung(), 0);
        EXPECT_EQ(std::memcmp(q->dieGrundInfo.TexProps(0), q->dieInfo.TexProps(0), 235), 0)
            << "the surfaces before a variant are the surfaces";
    }
    struct Fall {
        const char* name;
        std::vector<uint8_t> bild;
    } faelle[] = {
        {"head of 398 bytes", kurz(398)},
        {"unknown storey", [&] {
             std::vector<uint8_t> b = gut;
             FeldLSetzen(b.data(), 299, 999);
             return b;
         }()},
        {"shape size beyond the image", [&] {
             std::vector<uint8_t> b = gut;
             FeldLSetzen(b.data(), 8, shape + 100000);
             return b;
         }()},
        {"damaged shape", [&] {
             std::vector<uint8_t> b = gut;
             b[671] = 'X';
             return b;
         }()},
        {"total size beyond the buffer", [&] {
             std::vector<uint8_t> b = gut;
             FeldLSetzen(b.data(), 4, static_cast<int32_t>(b.size()) + 1);
             return b;
         }()},
    };
    for (const Fall& f : faelle) {
        fehler.clear();
        EXPECT_EQ(Lesen(f.bild, t, fehler), nullptr) << f.name;
        EXPECT_FALSE(fehler.empty()) << f.name;
    }
}

TEST(Podest, EinfuegenVerschiebenBearbeitenLoeschenMitUndo) {
    tPodestGeschoss t;
    tPodestImpl* p = AllePodeste().NeuesPodest(&t.geschoss, kRechteck, 4);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(AllePodeste().ImGeschoss(&t.geschoss).size(), 1u);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AllePodeste().Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(AllePodeste().Count, 1);
    EXPECT_EQ(AllePodeste().PodestNr(0), p);

    p->VerschiebeHorizontalMitUNDO({2, -1});
    EXPECT_NEAR(Mitte(*p).x, 4.5f, 1e-5);
    EXPECT_NEAR(Mitte(*p).y, 1.0f, 1e-5);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_NEAR(Mitte(*p).x, 2.5f, 1e-5);
    EXPECT_NEAR(Mitte(*p).y, 2.0f, 1e-5);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_NEAR(Mitte(*p).x, 4.5f, 1e-5);
    ASSERT_TRUE(UndoAusfuehren(1));

    // An edit changes shape, settings and line together; undo and redo swap all three.
    tSlapShapeInfo neu = p->dieInfo;
    neu.SetzeDicke(0.4f);
    tLiniendaten linie;
    linie.Linientyp = 5;
    const tV2 dreieck[3] = {{0, 0}, {6, 0}, {0, 6}};
    ASSERT_TRUE(p->Bearbeiten(tGenericShape::AusPolygon(dreieck, 3), neu, linie));
    EXPECT_FLOAT_EQ(p->dieInfo.Dicke(), 0.4f);
    EXPECT_EQ(p->Aussenkontur().size(), 3u);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FLOAT_EQ(p->dieInfo.Dicke(), PodestStandardInfo().Dicke());
    EXPECT_EQ(p->dieLinie.Linientyp, tLiniendaten{}.Linientyp);
    EXPECT_EQ(p->Aussenkontur().size(), 4u);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(p->Aussenkontur().size(), 3u);
    EXPECT_EQ(p->dieLinie.Linientyp, 5);
    ASSERT_TRUE(UndoAusfuehren(1));

    bool flag = false;
    ASSERT_TRUE(p->AllgemeinLoeschen(flag));
    EXPECT_EQ(AllePodeste().Count, 0);
    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(AllePodeste().Count, 1);
    EXPECT_NEAR(Mitte(*AllePodeste().PodestNr(0)).x, 2.5f, 1e-5);
    // Without a storey or with fewer than three points nothing is made.
    EXPECT_EQ(AllePodeste().NeuesPodest(nullptr, kRechteck, 4), nullptr);
    EXPECT_EQ(AllePodeste().NeuesPodest(&t.geschoss, kRechteck, 2), nullptr);
}

TEST(Podest, DrehenTreffenUndKopieren) {
    tPodestGeschoss t;
    tPodestImpl* p = AllePodeste().NeuesPodest(&t.geschoss, kRechteck, 4);
    ASSERT_NE(p, nullptr);
    // A turn by less than 0.001 degree changes nothing; a quarter turn about (1, 1) does.
    p->RotiereRelativ({1, 1}, 0.000017f);
    EXPECT_NEAR(p->dieEcken[2].x, 4, 1e-6);
    p->RotiereRelativ({1, 1}, kPi / 2);
    EXPECT_NEAR(p->dieEcken[0].x, -1, 1e-4);
    EXPECT_NEAR(p->dieEcken[0].y, 1, 1e-4);
    EXPECT_NEAR(p->dieEcken[2].x, 1, 1e-4);
    EXPECT_NEAR(p->dieEcken[2].y, 4, 1e-4);

    struct Fall {
        tV2 punkt;
        bool treffer;
    } faelle[] = {{{0, 2}, true}, {{-1, 1}, true}, {{1, 2.5f}, true}, {{1.1f, 2.5f}, true}, {{1.5f, 2.5f}, false}, {{-2, 2}, false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(p->istInnerhalb2(nullptr, f.punkt, 0.05f), f.treffer) << f.punkt.x << ", " << f.punkt.y;

    std::unique_ptr<tkvSelektierbares> k(p->KopieVonElement(&t.geschoss));
    auto* kopie = dynamic_cast<tPodestImpl*>(k.get());
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie->derShape, p->derShape) << "a copy owns its own shape";
    EXPECT_EQ(kopie->dieInfo, p->dieInfo);
}

TEST(Podest, PlanZeigtFuellungMitLoch) {
    tPodestGeschoss t;
    // A 60 x 60 pixel landing with a hole in its middle, filled solid red.
    std::vector<gsPoint> aussen = {{10, 10, 1}, {70, 10, 1}, {70, 70, 1}, {10, 70, 1}};
    std::vector<gsPoint> loch = {{30, 30, 1}, {50, 30, 1}, {50, 50, 1}, {30, 50, 1}};
    gsPoint* ringe[2] = {aussen.data(), loch.data()};
    int32_t zahlen[2] = {4, 4};
    const gsPolHols poly{2, 0, ringe, zahlen};
    gsShapeHandle h = nullptr;
    ASSERT_EQ(gsCreateFromPolHols(1, &poly, 7, &h), 1);
    tSlapShapeInfo info = PodestStandardInfo();
    info.b[28] = 7;
    FeldSSetzen(info.b, 16, 1.0f);
    std::unique_ptr<tPodestImpl> p(static_cast<tPodestImpl*>(
        tPodest::AusShape(tGenericShape::Erzeugen(h), info, &t.geschoss, nullptr, tLiniendaten{})));
    ASSERT_NE(p, nullptr);
    testbild::tBild bild(80, 80);
    tWeltAbbildung a;   // identity: plan units are pixels
    p->MaleInDC(bild.ext.get(), &a, kPlanMalenGefuellt);
    EXPECT_EQ(bild.Pixel(20, 20), RGB(255, 0, 0));
    EXPECT_EQ(bild.Pixel(40, 40), testbild::kWeiss) << "the hole stays unfilled";
    EXPECT_EQ(bild.Pixel(75, 40), testbild::kWeiss);
    EXPECT_EQ(bild.Pixel(10, 40), RGB(0, 0, 0)) << "the outline in the line colour";
    // Moved twice, the rubber band leaves the picture as it was.
    const int vorher = bild.NichtWeiss();
    p->MaleVerschoben(bild.ext.get(), &a, {3, 4});
    EXPECT_NE(bild.NichtWeiss(), vorher);
    p->MaleVerschoben(bild.ext.get(), &a, {3, 4});
    EXPECT_EQ(bild.NichtWeiss(), vorher);
}

using PodestProjektdatei = tElementProjektdatei<&PodesteAnmelden>;

TEST_F(PodestProjektdatei, PodestUeberlebtSpeichernUndOeffnen) {
    ASSERT_TRUE(NeuesProjekt());
    tkvEinGeschoss* g = GebaeudeNr(0)->Geschoss(0);
    tPodestImpl* p = AllePodeste().NeuesPodest(g, kRechteck, 4);
    ASSERT_NE(p, nullptr);
    p->SetzePositionsbezeichnung("P7");
    const std::vector<uint8_t> vor = Bild(*p);

    ASSERT_TRUE(SpeichernUndSchliessen());
    EXPECT_EQ(AllePodeste().Count, 0) << "the landings go with the closed project";
    ASSERT_TRUE(Oeffnen());

    ASSERT_EQ(AllePodeste().Count, 1);
    tPodestImpl* q = AllePodeste().PodestNr(0);
    EXPECT_EQ(q->dasGeschoss(), GebaeudeNr(0)->Geschoss(0));
    EXPECT_STREQ(q->diePositionsbezeichnung(), "P7");
    EXPECT_EQ(Bild(*q), vor);
}

}  // namespace podest_test
