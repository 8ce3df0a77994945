// Faces submitted for analytic hidden lines: to the run, or to the host's callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "kvahl.h"
#include "kvraster.h"

namespace {
namespace kvahlsubmittest {
std::vector<std::vector<const float*>> g_calls;
int Tri(const float* a, const float* b, const float* c) {
    g_calls.push_back({a, b, c});
    return 7;
}
int Quad(const float* a, const float* b, const float* c, const float* d) {
    g_calls.push_back({a, b, c, d});
    return 9;
}

// A plate (quad 0..10 at depth 0) and, behind it, a triangle at depth 5 inside its outline;
// the corners are projected already.
class AHLSubmit : public ::testing::Test {
protected:
    void SetUp() override {
        const float xyz[7][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2, 2, 5}, {8, 2, 5}, {5, 8, 5}};
        for (int i = 0; i < 7; ++i) {
            pts_[i].dc[0] = xyz[i][0]; pts_[i].dc[1] = xyz[i][1]; pts_[i].dc[2] = xyz[i][2]; pts_[i].dc[3] = 1;
            pts_[i].flags = kPntDeviceValid;
        }
        plate_.p[0] = 0; plate_.p[1] = 1; plate_.p[2] = 2; plate_.p[3] = 3;
        plate_.flags = kAreaQuad;
        obj_.pnts = pts_;
        obj_.pntCnt = 7;
        obj_.matCnt = 1;
        inst_.obj = &obj_;
        inst_.pmats = &mat_;
        behind_.obj = &obj_;
        g_calls.clear();
    }
    void TearDown() override { kvDefineAHLCallBackFuncs(nullptr, nullptr); }
    // Runs the plate (flags, opacity switch) and the hiding triangle behind it; the number of
    // polylines each of them shows.
    std::pair<int, int> Run(uint32_t plateFlags, const void* forceOpaque) {
        EXPECT_EQ(kvBeginAHL(), 1);
        EXPECT_EQ(kvSubmitFaceAHL(&plate_, &inst_, plateFlags, forceOpaque), 1);
        EXPECT_EQ(kvSubmitTriAHL(&pts_[4], &pts_[5], &pts_[6], &behind_, 7, 1), 1);
        int32_t count = 0, *counts = nullptr;
        float** lines = nullptr;
        void** owners = nullptr;
        std::pair<int, int> shown{0, 0};
        if (kvEndAHL(&count, &counts, &lines, &owners, nullptr) == 1) {
            for (int32_t i = 0; i < count; ++i) {
                if (owners[i] == &inst_) ++shown.first;
                if (owners[i] == &behind_) ++shown.second;
            }
            kvAHLFreeResult(&counts, &lines, &owners);
        }
        return shown;
    }
    kvvtxtyp pts_[7] = {};
    kvfacetyp plate_ = {};
    kvobjtyp obj_ = {};
    kvpreparedmattyp mat_ = {};
    kviobjtyp inst_ = {}, behind_ = {};
};
}  // namespace kvahlsubmittest
}  // namespace

using kvahlsubmittest::AHLSubmit;

TEST_F(AHLSubmit, OpaqueOrForcedFacesHideAndFlagsAreMasked) {
    // An opaque material (opacity 0) hides the triangle; its outline shows.
    EXPECT_EQ(Run(15, nullptr), std::make_pair(1, 0));
    // A transparent one hides nothing unless forced.
    mat_.alpha = 0.5f;
    EXPECT_EQ(Run(15, nullptr), std::make_pair(1, 1));
    const int force = 1;
    EXPECT_EQ(Run(15, &force), std::make_pair(1, 0));
    // Flags above the quad's four edges are dropped: bit 4 given by the caller does not make
    // the transparent plate hide, and no edge of it shows.
    EXPECT_EQ(Run(0xF0, nullptr), std::make_pair(0, 1));
}

TEST_F(AHLSubmit, CallbacksTakeTheFacesTheyAreGivenFor) {
    using kvahlsubmittest::g_calls;
    // Only a triangle callback: quads still go to the run, triangles to the callback.
    kvDefineAHLCallBackFuncs(kvahlsubmittest::Tri, nullptr);
    ASSERT_EQ(kvBeginAHL(), 1);
    EXPECT_EQ(kvSubmitFaceAHL(&plate_, &inst_, 15, nullptr), 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(kvSubmitTriAHL(&pts_[4], &pts_[5], &pts_[6], &behind_, 7, 0), 7);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0], (std::vector<const float*>{pts_[4].dc, pts_[5].dc, pts_[6].dc}));
    int32_t count = 0, *counts = nullptr;
    float** lines = nullptr;
    void** owners = nullptr;
    ASSERT_EQ(kvEndAHL(&count, &counts, &lines, &owners, nullptr), 1);
    EXPECT_EQ(count, 1) << "the plate's outline, nothing of the triangle";
    kvAHLFreeResult(&counts, &lines, &owners);
    // Both: the quad callback gets the corners in the face's order and answers for it.
    kvDefineAHLCallBackFuncs(kvahlsubmittest::Tri, kvahlsubmittest::Quad);
    EXPECT_EQ(kvSubmitFaceAHL(&plate_, &inst_, 15, nullptr), 9);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1], (std::vector<const float*>{pts_[0].dc, pts_[1].dc, pts_[2].dc, pts_[3].dc}));
    // A three-cornered face goes to the triangle callback.
    plate_.flags = 0;
    EXPECT_EQ(kvSubmitFaceAHL(&plate_, &inst_, 15, nullptr), 7);
    EXPECT_EQ(g_calls.size(), 3u);
}
