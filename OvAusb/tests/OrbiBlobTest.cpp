// The free-form stair's parameter exchange and save blob: exact bytes, older record forms, and
// refusal of damaged blobs without a change to the stair.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "OrbiGen.h"

namespace orbiblobtest {

using orbi::COrbiStairGen;

std::vector<uint8_t> Blob(const COrbiStairGen& g) {
    std::vector<uint8_t> b(size_t(g.SaveBlobGroesse()));
    g.SaveBlobSchreiben(b.data());
    return b;
}

void PutI32(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); }
void PutF32(std::vector<uint8_t>& b, size_t at, float v) { std::memcpy(&b[at], &v, 4); }
float GetF32(const std::vector<uint8_t>& b, size_t at) {
    float v;
    std::memcpy(&v, &b[at], 4);
    return v;
}

// Two clicks, one segment with a length, no edits.
std::unique_ptr<COrbiStairGen> ZweiKlicks() {
    auto g = std::make_unique<COrbiStairGen>(7, 0, 0);
    g->m_ClickPnts = {{0, 0, 1}, {3, 0, 1}};
    g->m_bClickPntsFinal = 1;
    g->m_Segs[0].fLaenge = 3;
    g->m_Vals.StartKreisDurchmesser = 0.45f;
    return g;
}

TEST(OrbiVals, PutThenGetKeepsEveryFieldButTheReservedOnes) {
    COrbiStairGen g(7, 0, 0);
    std::vector<uint8_t> in(460);
    for (size_t i = 0; i < in.size(); ++i) in[i] = uint8_t(i * 7 + 3);
    PutI32(in, 0, 7);
    PutI32(in, 4, 0);
    g.PutVals(in.data(), -1);
    std::vector<uint8_t> out(460, 0xEE);
    g.GetVals(out.data());
    for (size_t i = 0; i < 460; ++i) {
        SCOPED_TRACE(i);
        const bool reserviert = (i >= 81 && i <= 83) || (i >= 132 && i <= 134) || i >= 452;
        if (i < 8) continue;
        EXPECT_EQ(out[i], reserviert ? 0 : in[i]);
    }
    int32_t version, groesse;
    std::memcpy(&version, &out[0], 4);
    std::memcpy(&groesse, &out[4], 4);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(groesse, 460);
}

TEST(OrbiVals, DefaultsFollowTheKindTable) {
    struct Fall { int32_t kind, geklemmt; float laenge, breite; };
    const Fall faelle[] = {{0, 0, 3, 1}, {3, 3, 3, 3}, {7, 7, 1, 1}, {9, 8, 1, 1}, {-1, 8, 1, 1}, {100, 8, 1, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        COrbiStairGen g(f.kind, 2, 3);
        EXPECT_EQ(g.m_Vals.Treppenform, f.geklemmt);
        EXPECT_FLOAT_EQ(g.m_Vals.RefLaenge, f.laenge);
        EXPECT_FLOAT_EQ(g.m_Vals.RefBreite, f.breite);
        EXPECT_EQ(g.m_Vals.SubType, 2);
        EXPECT_EQ(g.m_Vals.SBSubtype, 3);
        ASSERT_EQ(g.m_Segs.size(), 1u);
        EXPECT_EQ(g.m_bModelOk, 1);
    }
    // A few fixed places of the image: offsets 56, 197, 241 and the style of entry 8.
    std::vector<uint8_t> b(460);
    orbi::OrbiValsSchreiben(orbi::OrbiStandardWerte(0, 0, 0), b.data());
    int32_t anz, art, stil8;
    std::memcpy(&anz, &b[56], 4);
    std::memcpy(&art, &b[241], 4);
    std::memcpy(&stil8, &b[257 + 13 * 8 + 4], 4);
    EXPECT_EQ(anz, 15);
    EXPECT_EQ(art, 53);
    EXPECT_EQ(stil8, 1);
    EXPECT_FLOAT_EQ(GetF32(b, 197), 1.2217305f);
    EXPECT_EQ(b[257 + 13 * 6 + 12], 0);
    EXPECT_EQ(b[257 + 13 * 5 + 12], 1);
}

TEST(OrbiBlob, TwoClicksOneSegmentRoundTripsButTheStartCircle) {
    auto g = ZweiKlicks();
    g->m_Vals.SegFormatNeu = 0;  // put there by a caller: the blob still carries full records
    g->m_Vals.MitEdits = 0;
    const auto b1 = Blob(*g);
    ASSERT_EQ(b1.size(), 552u);
    EXPECT_EQ(b1[130], 1);
    EXPECT_EQ(b1[131], 1);

    COrbiStairGen neu(7, 0, 0);
    ASSERT_TRUE(neu.RestoreFromBlob(b1.data(), int64_t(b1.size())));
    const auto b2 = Blob(neu);
    ASSERT_EQ(b2.size(), b1.size());
    for (size_t i = 0; i < b1.size(); ++i) {
        if (i >= 206 && i < 210) continue;
        ASSERT_EQ(b1[i], b2[i]) << "byte " << i;
    }
    EXPECT_FLOAT_EQ(GetF32(b1, 206), 0.45f);
    EXPECT_FLOAT_EQ(GetF32(b2, 206), 0.3f);

    std::unique_ptr<COrbiStairGen> kopie(orbi::KloneOrbiStair(neu));
    ASSERT_TRUE(kopie);
    EXPECT_EQ(Blob(*kopie), b2);
}

TEST(OrbiBlob, EditListsTravelAndTheCopyHasNoDragState) {
    auto g = ZweiKlicks();
    orbi::OrbiPntEdit k;
    k.pnt = {0.25f, -0.5f};
    g->m_KonturEdits = {k, k};
    orbi::OrbiStufenEdit s;
    s.c = {1, 2};
    g->m_StufenEdits = {s};
    g->m_bMoveOption = 1;
    g->m_nMoveKind = 3;
    const auto b = Blob(*g);
    EXPECT_EQ(b.size(), 552u + 2 * 18 + 34);
    std::unique_ptr<COrbiStairGen> kopie(orbi::KloneOrbiStair(*g));
    ASSERT_EQ(kopie->m_KonturEdits.size(), 2u);
    EXPECT_FLOAT_EQ(kopie->m_KonturEdits[1].pnt.y, -0.5f);
    ASSERT_EQ(kopie->m_StufenEdits.size(), 1u);
    EXPECT_FLOAT_EQ(kopie->m_StufenEdits[0].c.y, 2);
    EXPECT_EQ(kopie->m_bMoveOption, 1);
    EXPECT_EQ(kopie->m_nMoveKind, 0);
}

// A stored parameter record of another size: shorter keeps the kind-0 defaults of its tail,
// longer is skipped to its end.
TEST(OrbiBlob, ParameterRecordsOfOtherSizesLoad) {
    auto g = ZweiKlicks();
    g->m_Vals.SBHoehe = 0.9f;              // offset 88
    g->m_Vals.SchraffurArt = 77;           // offset 241
    g->m_Vals.Reserve456 = 0.5f;           // offset 456
    const auto voll = Blob(*g);
    for (int32_t size : {300, 400, 500}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> b(voll.begin(), voll.begin() + 460);
        b.resize(size_t(size), 0xAB);
        PutI32(b, 4, size);
        b.insert(b.end(), voll.begin() + 460, voll.end());
        COrbiStairGen neu(7, 0, 0);
        ASSERT_TRUE(neu.RestoreFromBlob(b.data(), int64_t(b.size())));
        EXPECT_EQ(neu.m_Vals.Groesse, 460);
        EXPECT_FLOAT_EQ(neu.m_Vals.SBHoehe, 0.9f);
        EXPECT_EQ(neu.m_Vals.SchraffurArt, size > 241 + 4 ? 77 : 53);
        EXPECT_FLOAT_EQ(neu.m_Vals.Reserve456, size >= 460 ? 0.5f : 0.08f);
        EXPECT_EQ(neu.m_ClickPnts.size(), 2u);
        EXPECT_EQ(neu.m_Vals.Treppenform, 7);
    }
}

TEST(OrbiBlob, OlderFourteenByteSegmentsBecomeFullOnes) {
    auto g = ZweiKlicks();
    const auto voll = Blob(*g);
    std::vector<uint8_t> b(voll.begin(), voll.begin() + 460);
    b[130] = 0;
    b.resize(b.size() + 4);
    PutI32(b, 460, 2);
    const uint8_t seg[2][14] = {{0, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40},
                                {1, 0, 0, 0, 0, 0x3F, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}};
    for (const auto& s : seg) b.insert(b.end(), s, s + 14);
    b.insert(b.end(), voll.begin() + 460 + 4 + 47, voll.end());
    COrbiStairGen neu(7, 0, 0);
    ASSERT_TRUE(neu.RestoreFromBlob(b.data(), int64_t(b.size())));
    ASSERT_EQ(neu.m_Segs.size(), 2u);
    EXPECT_EQ(neu.m_Segs[0].bBreiteVomVorgaenger, 0);
    EXPECT_EQ(neu.m_Segs[0].bEndeWieStart, 1);
    EXPECT_FLOAT_EQ(neu.m_Segs[0].fPodest1, 1.0f);
    EXPECT_FLOAT_EQ(neu.m_Segs[0].fPodest2, 2.0f);
    EXPECT_FLOAT_EQ(neu.m_Segs[0].fLaenge, 3.0f);
    EXPECT_FLOAT_EQ(neu.m_Segs[1].fPodest1, 0.5f);
    EXPECT_EQ(neu.m_Segs[1].bWendeln, 1);  // default of the full record
    EXPECT_EQ(neu.m_Vals.SegFormatNeu, 1);
    EXPECT_EQ(Blob(neu).size(), 460u + 4 + 2 * 47 + 4 + 1 + 24 + 12);
}

TEST(OrbiBlob, WithoutEditsTheExistingEditsStay) {
    auto g = ZweiKlicks();
    auto b = Blob(*g);
    b[131] = 0;
    b.resize(b.size() - 12);
    COrbiStairGen neu(7, 0, 0);
    neu.m_LaufEdits.resize(3);
    ASSERT_TRUE(neu.RestoreFromBlob(b.data(), int64_t(b.size())));
    EXPECT_EQ(neu.m_LaufEdits.size(), 3u);
    EXPECT_EQ(neu.m_Vals.MitEdits, 1);
}

TEST(OrbiBlob, DamagedBlobsAreRefusedAndChangeNothing) {
    auto g = ZweiKlicks();
    orbi::OrbiPntEdit k;
    g->m_LaufEdits = {k};
    const auto gut = Blob(*g);
    const size_t segAnz = 460, klickAnz = 460 + 4 + 47;
    struct Fall {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> verderben;
    };
    const Fall faelle[] = {
        {"first tag not 1", [](auto& b) { PutI32(b, 0, 2); }},
        {"record size past the end", [&](auto& b) { PutI32(b, 4, int32_t(b.size()) + 1); }},
        {"record size under its head", [](auto& b) { PutI32(b, 4, 7); }},
        {"negative segment count", [&](auto& b) { PutI32(b, segAnz, -1); }},
        {"segment count that cannot fit", [&](auto& b) { PutI32(b, segAnz, 0x10000000); }},
        {"segment size past the end", [&](auto& b) { PutI32(b, segAnz + 8, 100000); }},
        {"negative click count", [&](auto& b) { PutI32(b, klickAnz, -5); }},
        {"click count that cannot fit", [&](auto& b) { PutI32(b, klickAnz, 0x7FFFFFFF); }},
        {"cut inside the click points", [&](auto& b) { b.resize(klickAnz + 4 + 1 + 18); }},
        {"cut before the final flag", [&](auto& b) { b.resize(klickAnz + 4); }},
        {"empty", [](auto& b) { b.clear(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> b = gut;
        f.verderben(b);
        COrbiStairGen neu(7, 0, 0);
        neu.m_ClickPnts = {{5, 5, 0}};
        neu.m_Vals.Hoehe = 3.25f;
        const auto vorher = Blob(neu);
        EXPECT_FALSE(neu.RestoreFromBlob(b.data(), int64_t(b.size())));
        EXPECT_EQ(Blob(neu), vorher);
    }
}

TEST(OrbiBlob, ACutInTheEditListsLoadsWithoutEdits) {
    auto g = ZweiKlicks();
    orbi::OrbiPntEdit k;
    g->m_KonturEdits = {k, k};
    const auto gut = Blob(*g);
    for (size_t weg : {size_t(1), size_t(18), size_t(18 + 8 + 4)}) {
        SCOPED_TRACE(weg);
        std::vector<uint8_t> b(gut.begin(), gut.end() - int64_t(weg));
        COrbiStairGen neu(7, 0, 0);
        neu.m_StufenEdits.resize(2);
        ASSERT_TRUE(neu.RestoreFromBlob(b.data(), int64_t(b.size())));
        EXPECT_TRUE(neu.m_KonturEdits.empty());
        EXPECT_TRUE(neu.m_StufenEdits.empty());
        EXPECT_EQ(neu.m_ClickPnts.size(), 2u);
    }
}

}  // namespace orbiblobtest
