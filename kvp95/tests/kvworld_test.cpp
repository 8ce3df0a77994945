// Worlds: derived matrices for known cameras, device extents, rectangle worlds, point-set fits.
#include "kvworld.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kvTestObjects.h"

namespace {

kvworldtyp ParallelWorldWorld() { return TestCamera(true); }
kvworldtyp PerspectiveWorld() { return TestCamera(false); }

TEST(KvWorld, ParallelLookAtLandsInTheViewportCentre) {
    kvworldtyp w = ParallelWorldWorld();
    ASSERT_EQ(kvSetWorld(&w), 1);
    float npc[4];
    MCtoNPC(&w.lookAt, npc, w.wcToNpc);
    EXPECT_NEAR(npc[0] / npc[3], 0.5, 1e-5);
    EXPECT_NEAR(npc[1] / npc[3], 0.5, 1e-5);
    EXPECT_NEAR(npc[2] / npc[3], 10.0 / 19.0, 1e-5);
    kvdcpnttyp dc;
    ASSERT_EQ(MCtoDC(&w.lookAt, &dc, w.wcToDc), 1);
    EXPECT_NEAR(dc.x, 49.5, 1e-3);
    EXPECT_NEAR(dc.y, 49.5, 1e-3);
    EXPECT_NEAR(dc.z, 32767.35 - 65537.0 * 10 / 19, 0.05);
    // Device back to world.
    const vct3 d{dc.x, dc.y, dc.z};
    vct3 back;
    ASSERT_EQ(DC3toMC(&d, &back, w.dcToWc), 1);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    EXPECT_NEAR(back.z, 0, 1e-3);
    // Right is +x, up is +z, device y grows downwards.
    const vct3 right{1, 0, 0}, top{0, 0, 1};
    MCtoDC(&right, &dc, w.wcToDc);
    EXPECT_NEAR(dc.x, 99.35, 1e-3);
    MCtoDC(&top, &dc, w.wcToDc);
    EXPECT_NEAR(dc.y, -0.35, 1e-3);
    EXPECT_FLOAT_EQ(w.wcToNpcNoFront[1][1], w.wcToNpc[1][1]);
}

TEST(KvWorld, PerspectiveMapsByDistance) {
    kvworldtyp w = PerspectiveWorld();
    ASSERT_EQ(kvSetWorld(&w), 1);
    kvdcpnttyp a, b;
    const vct3 nearPt{0.5f, 0, 0.5f}, farPt{1, 10, 1};  // view plane and twice as far
    ASSERT_EQ(MCtoDC(&nearPt, &a, w.wcToDc), 1);
    ASSERT_EQ(MCtoDC(&farPt, &b, w.wcToDc), 1);
    EXPECT_NEAR(a.x, 0.75 * 199.7 - 0.35, 1e-2);
    EXPECT_NEAR(a.y, -0.75 * 99.7 + 99.35, 1e-2);
    EXPECT_NEAR(b.x, a.x, 1e-2);
    EXPECT_NEAR(b.y, a.y, 1e-2);
    // NPC z = (back - t) front / (t (back - front)) at distance t from the eye.
    EXPECT_NEAR(a.z, 32767.35 - 65537.0 * 90 / (10 * 99), 0.5);
    EXPECT_LT(a.z, b.z);  // nearer is smaller
    // Front plane centre is at w = 1.
    const vct3 fc{0, -9, 0};
    float npc[4];
    MCtoNPC(&fc, npc, w.wcToNpc);
    EXPECT_NEAR(npc[3], 1, 1e-5);
    EXPECT_NEAR(npc[2] / npc[3], 1, 1e-5);
    // Without front clipping, a point just before the eye still has positive w.
    const vct3 close{0, -9.99f, 0};
    MCtoNPC(&close, npc, w.wcToNpcNoFront);
    EXPECT_GT(npc[3], 0);
}

TEST(KvWorld, ScreenExtentOfABoxForAKnownCamera) {
    kvworldtyp w = PerspectiveWorld();
    ASSERT_EQ(kvSetWorld(&w), 1);
    ResetDCExtent();
    recttyp r{1, 2, 3, 4};
    GetDCExtentRect(&w, &r);
    EXPECT_EQ(r.w, 0);
    EXPECT_EQ(r.x, 0);
    for (int c = 0; c < 8; ++c) {
        const vct3 p{(c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f};
        kvdcpnttyp dc;
        ASSERT_EQ(MCtoDC(&p, &dc, w.wcToDc), 1);
    }
    // Near face at distance 9.5: x = +-0.5 lands at +-0.526316 on the view plane, so device
    // x 46.95 .. 152.05 and y 23.26 .. 75.74.
    GetDCExtentRect(&w, &r);
    EXPECT_EQ(r.x, 46);
    EXPECT_EQ(r.y, 22);
    EXPECT_EQ(r.w, 153 - 46);
    EXPECT_EQ(r.h, 77 - 22);

    // Clipped to the viewport.
    const vct3 farAway{100, 0, 0};
    kvdcpnttyp dc;
    MCtoDC(&farAway, &dc, w.wcToDc);
    GetDCExtentRect(&w, &r);
    EXPECT_EQ(r.x + r.w, 200);
}

TEST(KvWorld, RefusesDegenerateCameras) {
    kvworldtyp w = ParallelWorldWorld();
    w.eye = w.lookAt;
    EXPECT_EQ(kvSetWorld(&w), 0);
    w = ParallelWorldWorld();
    w.eye = {0, 0, 10};  // looking straight down with up = z
    EXPECT_EQ(kvSetWorld(&w), 0);
    w = ParallelWorldWorld();
    w.dist = 0;
    EXPECT_EQ(kvSetWorld(&w), 0);
    w = PerspectiveWorld();
    w.back = w.front;
    EXPECT_EQ(kvSetWorld(&w), 0);
}

TEST(KvWorld, CameraAtTheWorldOriginIsNotAnIdentityMarker) {
    kvworldtyp w = PerspectiveWorld();
    w.eye = {0, 0, 0};
    w.lookAt = {0, 10, 0};
    ASSERT_EQ(kvSetWorld(&w), 1);
    const vct3 p{0.5f, 10, 0.5f};
    kvdcpnttyp dc;
    ASSERT_EQ(MCtoDC(&p, &dc, w.wcToDc), 1);
    EXPECT_NEAR(dc.x, 0.75 * 199.7 - 0.35, 1e-2);
}

TEST(KvWorld, ObliqueProjectionUsesTheDirection) {
    kvworldtyp w = ParallelWorldWorld();
    w.projFlags = static_cast<int32_t>((kvProjMarker << 16) | 1);
    w.oblique = 1;
    w.projDir = {0, -2, 2};
    ASSERT_EQ(kvSetWorld(&w), 1);
    EXPECT_NEAR(w.projDir.y, -0.70710678, 1e-6);
    // Points along the projection direction share one device position.
    const vct3 a{0, 0, 0}, b{0, -1, 1};
    kvdcpnttyp da, db;
    MCtoDC(&a, &da, w.wcToDc);
    MCtoDC(&b, &db, w.wcToDc);
    EXPECT_NEAR(da.x, db.x, 1e-3);
    EXPECT_NEAR(da.y, db.y, 1e-3);
}

TEST(KvWorld, MappingsWithZeroW) {
    kvmat44 m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}};
    const vct3 p{1, 2, 3};
    kvdcpnttyp out{7, 7, 7, 7};
    EXPECT_EQ(MCtoDC(&p, &out, m), 0);
    EXPECT_EQ(out.w, 0);
    EXPECT_EQ(out.x, 7);
    out = {7, 7, 7, 7};
    EXPECT_EQ(MCtoDC3(&p, &out, m), 0);
    EXPECT_EQ(out.w, 7);
    const float npc[4] = {1, 1, 1, 0};
    EXPECT_EQ(NPCtoDC(npc, &out, m), 0);

    kvworldtyp w = ParallelWorldWorld();
    ASSERT_EQ(kvSetWorld(&w), 1);
    float q[4] = {0.5f, 0.5f, 0.5f, 1};
    kvdcpnttyp o;
    ASSERT_EQ(NPCtoDC(q, &o, w.npcToDc), 1);
    ASSERT_EQ(NPCtoDCSelf(q, w.npcToDc), 1);
    EXPECT_FLOAT_EQ(q[0], o.x);
    EXPECT_FLOAT_EQ(q[2], o.z);
    EXPECT_EQ(q[3], 1);
}

TEST(KvWorld, FrontFaceTest) {
    kvworldtyp w = PerspectiveWorld();
    ASSERT_EQ(kvSetWorld(&w), 1);
    kvmat44 npcToMc;
    ASSERT_EQ(InvMat44(w.wcToNpc, npcToMc), 1);
    const vct3 towardsEye{0, -1, 0}, away{0, 1, 0};
    EXPECT_EQ(IsFrontFace(&towardsEye, 0, npcToMc), 1);
    EXPECT_EQ(IsFrontFace(&away, 0, npcToMc), 0);
}

TEST(KvWorld, RectWorldAndWindow) {
    kvworldtyp s = PerspectiveWorld();
    ASSERT_EQ(kvSetWorld(&s), 1);
    kvworldtyp t{};
    const recttyp full{0, 0, 200, 100};
    ASSERT_EQ(kvMakeRectWorld(&s, &full, &t), 1);
    EXPECT_FLOAT_EQ(t.umin, s.umin);
    EXPECT_FLOAT_EQ(t.umax, s.umax);
    EXPECT_FLOAT_EQ(t.vmin, s.vmin);
    EXPECT_FLOAT_EQ(t.vmax, s.vmax);
    // The left half of the viewport (device y down: the top rows are high v).
    const recttyp topLeft{0, 0, 100, 50};
    ASSERT_EQ(kvMakeRectWorld(&s, &topLeft, &t), 1);
    EXPECT_FLOAT_EQ(t.umax, 0);
    EXPECT_FLOAT_EQ(t.vmin, 0);
    EXPECT_FLOAT_EQ(t.vmax, 1);

    ASSERT_EQ(kvSetWorldWindow(&s, 1, 2, 4), 1);
    EXPECT_FLOAT_EQ(s.umin, -1);
    EXPECT_FLOAT_EQ(s.umax, 3);
    EXPECT_FLOAT_EQ(s.vmin, 1);
    EXPECT_FLOAT_EQ(s.vmax, 3);
    s.vpW = 0;
    EXPECT_EQ(kvSetWorldWindow(&s, 1, 2, 4), 0);
}

TEST(KvWorld, NewChangeDeleteAndBytes) {
    kvworldtyp templ = ParallelWorldWorld();
    kvworldtyp* w = nullptr;
    ASSERT_EQ(kvNewWorld(&templ, &w), 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::memcmp(w, &templ, sizeof templ), 0);
    templ.eye = {0, -20, 0};
    ASSERT_EQ(kvChangeWorld(&templ, w), 1);
    EXPECT_EQ(w->eye.y, -20);
    EXPECT_EQ(kvNewWorld(&templ, nullptr), 0);

    uint8_t bytes[kvWorldBytes];
    kvWorldToBytes(*w, bytes);
    EXPECT_EQ(std::memcmp(bytes, w, kvWorldBytes), 0);  // little-endian, no padding
    kvworldtyp back{};
    EXPECT_FALSE(kvWorldFromBytes(bytes, kvWorldBytes - 1, back));
    EXPECT_EQ(back.dist, 0);
    ASSERT_TRUE(kvWorldFromBytes(bytes, kvWorldBytes, back));
    EXPECT_EQ(std::memcmp(&back, w, kvWorldBytes), 0);

    EXPECT_EQ(kvDelWorld(&w), 1);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(kvDelWorld(&w), 1);
}

TEST(KvWorld, UnionRectCases) {
    recttyp acc{0, 0, 0, 0};
    const recttyp empty{5, 5, 0, 3};
    UnionRect(&empty, &acc);
    EXPECT_EQ(acc.x, 5);  // copied even though empty
    const recttyp a{10, 10, 5, 5}, b{0, 12, 2, 10};
    acc = a;
    UnionRect(&b, &acc);
    EXPECT_EQ(acc.x, 0);
    EXPECT_EQ(acc.y, 10);
    EXPECT_EQ(acc.w, 15);
    EXPECT_EQ(acc.h, 12);
    recttyp keep = a;
    UnionRect(&empty, &keep);
    EXPECT_EQ(keep.w, 5);
}

TEST(KvWorld, ObjToObjTraf) {
    vct3 src[8], dst[8];
    for (int c = 0; c < 8; ++c) {
        src[c] = {(c & 1) ? 1.0f : 0.0f, (c & 2) ? 1.0f : 0.0f, (c & 4) ? 1.0f : 0.0f};
        dst[c] = {src[c].x * 2 + 5, src[c].y * 3, src[c].z * 0.5f - 1};
    }
    kvmat44 m;
    ASSERT_EQ(kvGetObjToObjTraf(src, src, 8, m), 1);
    kvmat44 id;
    kv::SetIdentity(id);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m[i][j], id[i][j], 1e-5);
    ASSERT_EQ(kvGetObjToObjTraf(src, dst, 8, m), 1);
    for (int c = 0; c < 8; ++c) {
        vct3 q;
        MCtoWC(&src[c], &q, m);
        EXPECT_NEAR(q.x, dst[c].x, 1e-4);
        EXPECT_NEAR(q.y, dst[c].y, 1e-4);
        EXPECT_NEAR(q.z, dst[c].z, 1e-4);
    }
    EXPECT_EQ(kvGetObjToObjTraf(src, dst, 2, m), 0);
}

}  // namespace
