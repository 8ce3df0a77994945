// Virtual walls: rooms closed across them, their undo steps, their block in the wall-list
// image and their clipboard form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "Kontur.h"
#include "Raum.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "VirtuelleWaende.h"

namespace virtuellewaende_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

std::vector<double> Raumflaechen(tkvMauerliste* l) {
    std::vector<double> f;
    for (int32_t i = 1; i < l->dieWohnung->dieRaeume.Count; ++i) f.push_back(l->dieWohnung->Raum(i)->dieKontur->GetFlaeche());
    std::sort(f.begin(), f.end());
    return f;
}

// A 6 x 3 m rectangle of walls: one room of 5.76 x 2.76.
struct VirtuelleWand : ::testing::Test {
    tTestgeschoss t{3};
    void SetUp() override {
        OHNE_VERSCHNEIDER_UEBERSPRINGEN();
        ASSERT_TRUE(t.Rechteck(6, 3));
        ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
    }
    void TearDown() override { UndoschritteFreigeben(); }
    tVirtuelleWandImpl* Quer(bool mitUndo = false) {
        return t.liste->dieVirtuellenWaende->VirtuelleWandErzeugen({3, 0}, {3, 3}, mitUndo, VWandStandardProps);
    }
    void ErwarteGeteilt() {
        const std::vector<double> f = Raumflaechen(t.liste);
        ASSERT_EQ(f.size(), 2u);
        EXPECT_NEAR(f[0], 2.88 * 2.76, 1e-3);
        EXPECT_NEAR(f[1], 2.88 * 2.76, 1e-3);
    }
    void ErwarteGanz() {
        const std::vector<double> f = Raumflaechen(t.liste);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_NEAR(f[0], 5.76 * 2.76, 1e-3);
    }
};

// Across the room from wall to wall: two rooms, one virtual segment on each face, opposite one
// another; the real faces it meets are split where it crosses them.
TEST_F(VirtuelleWand, AcrossARoomSplitsIt) {
    tVirtuelleWandImpl* v = Quer();
    ASSERT_NE(v, nullptr);
    ErwarteGeteilt();
    EXPECT_EQ(t.liste->dieVirtuellenWaende->diePolyArithmetik, nullptr);
    tkvWand* f0 = v->dieMauer->dieWandseiten[0];
    tkvWand* f2 = v->dieMauer->dieWandseiten[2];
    ASSERT_EQ(f0->nAktiveSegmente(), 1);
    ASSERT_EQ(f2->nAktiveSegmente(), 1);
    EXPECT_EQ(f0->Segment(0)->dasGegensegment, f2->Segment(0));
    EXPECT_EQ(f2->Segment(0)->dasGegensegment, f0->Segment(0));
    EXPECT_NEAR(f2->Segment(0)->Laenge(), 2.76, 1e-4);
    EXPECT_NE(f0->Segment(0)->dieKontur(), f2->Segment(0)->dieKontur());
    int32_t geteilt = 0;   // inner faces with a segment ending at x = 3
    for (int32_t i = 0; i < t.liste->Count; ++i)
        for (tkvWand* w : t.liste->Mauer(i)->dieWandseiten)
            for (int32_t j = 0; w && j < w->nAktiveSegmente(); ++j)
                if (std::fabs(w->Segment(j)->gp(1).x - 3) < 1e-4f) ++geteilt;
    EXPECT_EQ(geteilt, 2);
}

TEST_F(VirtuelleWand, EndingFreeInTheRoomBoundsNothing) {
    tVirtuelleWandImpl* v = t.liste->dieVirtuellenWaende->VirtuelleWandErzeugen({3, 0}, {3, 1.5f}, false, VWandStandardProps);
    ASSERT_NE(v, nullptr);
    ErwarteGanz();
    EXPECT_EQ(v->dieMauer->dieWandseiten[0]->nAktiveSegmente(), 0);
    EXPECT_EQ(v->dieMauer->dieWandseiten[2]->nAktiveSegmente(), 0);
}

// Deleting joins the rooms; undo splits them again and redo joins them; inserting with undo
// likewise.
TEST_F(VirtuelleWand, DeleteAndInsertAreUndoneAndRedone) {
    tVirtuelleWandImpl* v = Quer(true);
    ASSERT_NE(v, nullptr);
    ErwarteGeteilt();
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwarteGanz();
    EXPECT_EQ(t.liste->dieVirtuellenWaende->Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ErwarteGeteilt();
    ASSERT_EQ(t.liste->dieVirtuellenWaende->Count, 1);

    bool flag = false;
    EXPECT_TRUE(v->AllgemeinLoeschen(flag));
    ErwarteGanz();
    EXPECT_EQ(t.liste->dieVirtuellenWaende->Count, 0);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwarteGeteilt();
    ASSERT_TRUE(RedoAusfuehren(1));
    ErwarteGanz();
}

TEST_F(VirtuelleWand, MoveIsOneUndoStep) {
    tVirtuelleWandImpl* v = Quer();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->NeueEndenMitUndo({2, 0}, {2, 3}));
    std::vector<double> f = Raumflaechen(t.liste);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[0], 1.88 * 2.76, 1e-3);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwarteGeteilt();
    EXPECT_EQ(v->VWandAnfang.x, 3);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(v->VWandAnfang.x, 2);
}

// The storey's image with a virtual wall reads back into two rooms and writes the same bytes.
TEST_F(VirtuelleWand, BlockRoundTripsByteForByte) {
    ASSERT_NE(Quer(), nullptr);
    const std::vector<uint8_t> a = t.Abbild();
    tTestgeschoss zweites{3};
    tSpeicherCursor c = tSpeicherCursor::Lesen(a.data(), a.size());
    std::string fehler;
    ASSERT_TRUE(zweites.liste->OrvanAusSpeicherLaden(c, fehler)) << fehler;
    ASSERT_EQ(zweites.liste->dieVirtuellenWaende->Count, 1);
    EXPECT_EQ(zweites.liste->AnzahlRaeume(), 2);
    const std::vector<uint8_t> b = zweites.Abbild();
    ASSERT_EQ(b.size(), a.size());
    const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
    EXPECT_EQ(diff.first, a.end()) << "first difference at byte " << (diff.first - a.begin()) << " of " << a.size();
}

TEST(VirtuelleWaendeBlock, EmptyCollectionWritesNothing) {
    tTestgeschoss t{3};
    EXPECT_EQ(t.liste->dieVirtuellenWaende->nBytesZumSpeichern(), 0);
}

// A stored size of 0 or one past the block is refused, never looped on; the header must be 12.
TEST(VirtuelleWaendeBlock, DamagedSizesAreRefused) {
    tTestgeschoss t{3};
    struct tFall {
        const char* name;
        int32_t kopf, gesamt, anzahl, wandGroesse;
    };
    const tFall faelle[] = {
        {"wall size 0", 12, 12 + 68, 1, 0},
        {"wall past the block", 12, 12 + 68, 1, 69},
        {"count past the block", 12, 12 + 68, 2, 68},
        {"block past the image", 12, 12 + 69, 1, 68},
        {"header not 12", 16, 12 + 68, 1, 68},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> b(12 + 68, 0);
        FeldLSetzen(b.data(), 0, f.kopf);
        FeldLSetzen(b.data(), 4, f.gesamt);
        FeldLSetzen(b.data(), 8, f.anzahl);
        FeldLSetzen(b.data(), 12, 68);
        FeldLSetzen(b.data(), 16, f.wandGroesse);
        std::string fehler;
        t.liste->dieVirtuellenWaende->AusSpeicherLaden(tSpeicherCursor::Lesen(b.data(), b.size()), fehler);
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(t.liste->dieVirtuellenWaende->Count, 0);
    }
}

// The clipboard form: 49 bytes {28, 1, 37, props, ends}; anything else is refused.
TEST_F(VirtuelleWand, ClipboardBlockIsCheckedBeforePasting) {
    tVirtuelleWandImpl* v = Quer();
    ASSERT_NE(v, nullptr);
    const std::vector<uint8_t> b = v->ClipboardBlock();
    ASSERT_EQ(b.size(), 49u);
    VWandProps p;
    tV2 a, e;
    std::string fehler;
    ASSERT_TRUE(VirtuelleWandAusClipboardblock(b.data(), b.size(), p, a, e, fehler)) << fehler;
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(e.y, 3);
    EXPECT_FLOAT_EQ(p.FensterDicke, VWandStandardProps.FensterDicke);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct tFall {
        const char* name;
        size_t offset;
        int32_t wert;
        bool alsFloat;
        float f;
    };
    const tFall faelle[] = {
        {"type", 0, 27, false, 0},     {"marker", 4, 2, false, 0},   {"payload", 8, 36, false, 0},
        {"pen style", 17, 5, false, 0}, {"start x", 33, 0, true, nan}, {"end y", 45, 0, true, nan},
        {"thickness", 12, 0, true, 0},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> k = b;
        if (f.alsFloat)
            std::memcpy(k.data() + f.offset, &f.f, 4);
        else
            FeldLSetzen(k.data(), f.offset, f.wert);
        EXPECT_FALSE(VirtuelleWandAusClipboardblock(k.data(), k.size(), p, a, e, fehler));
    }
    EXPECT_FALSE(VirtuelleWandAusClipboardblock(b.data(), 48, p, a, e, fehler));
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace virtuellewaende_test
