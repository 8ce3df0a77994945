// The room builder: faces with holes and reveals, openings, meshes, and the room protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kvTestObjects.h"
#include "kvlightmap.h"
#include "kvroom.h"
#include "kvroombuild.h"

namespace {

struct Areas {
    double triangles = 0, quads = 0;
    int quadCnt = 0;
};

double TriArea(vct3 a, vct3 b, vct3 c) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
    return std::sqrt(x * x + y * y + z * z) / 2;
}

Areas Measure(const kvobjtyp* obj) {
    Areas a;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        const kvsubobjtyp& so = obj->subObjs[s];
        for (uint32_t f = 0; f < so.areaCnt; ++f) {
            const kvareatyp& ar = so.areas[f];
            // Faces index the object's whole point array, as every drawing pass reads it.
            const kvpnttyp* P = obj->pnts;
            const vct3 p0 = P[ar.p[0]].p, p1 = P[ar.p[1]].p, p2 = P[ar.p[2]].p;
            if (ar.flags & kAreaQuad) {
                a.quads += TriArea(p0, p1, p2) + TriArea(p0, p2, P[ar.p[3]].p);
                ++a.quadCnt;
            } else {
                a.triangles += TriArea(p0, p1, p2);
            }
        }
    }
    return a;
}

// A 4 x 2.5 m wall face in the plane y = 0 with one rectangular hole.
struct WallFace {
    std::vector<kvroomcontyp> contours;
    std::vector<kvroomvtxtyp> pts;
    vct3 u{1, 0, 0}, v{0, 0, 1};

    WallFace(float x0, float z0, float x1, float z1, float depth, uint32_t holeFlags) {
        contours.push_back({4, depth, -1, 0, 0});
        for (auto [x, z] : {std::pair{0.f, 0.f}, {4.f, 0.f}, {4.f, 2.5f}, {0.f, 2.5f}})
            pts.push_back({x, 0, z, x, z});
        contours.push_back({4, depth, 7, 55, holeFlags});
        // The hole runs clockwise in the face; its first edge is the sill.
        for (auto [x, z] : {std::pair{x1, z0}, {x0, z0}, {x0, z1}, {x1, z1}})
            pts.push_back({x, 0, z, x, z});
    }
    int Add(uint32_t mat = 0, float facetLength = 0) {
        return kvAddRoomWallExt2(mat, static_cast<uint32_t>(contours.size()), 9, &u, &v, 0, facetLength,
                                 contours.data(), pts.data(), nullptr, 101, 102, 1);
    }
};

struct RoomBuilderTest : ::testing::Test {
    std::vector<matTyp> mats{TestMat(0.8f, 0.8f, 0.8f), TestMat(0.2f, 0.3f, 0.4f)};
    kviobjtyp* room = nullptr;

    void TearDown() override {
        kviobjtyp* r = nullptr;
        kvEndRoom(0, nullptr, &r);   // closes a room a failed test left open
        if (r) kvDelRoom(&r);
        if (room) {
            EXPECT_EQ(kvDelRoom(&room), 1);
        }
    }
    void Begin(int32_t number = 12) {
        ASSERT_EQ(kvBeginRoom(number, 4711, static_cast<uint32_t>(mats.size()), 0, mats.data(), nullptr), 1);
    }
};

// A window of 1.0 x 1.2 m: the face keeps 10 - 1.2 m^2, reveals of 0.24 m line all four
// edges of the hole and the opening is recorded towards the room behind.
TEST_F(RoomBuilderTest, WindowHoleWithReveals) {
    Begin();
    WallFace face(1.5f, 0.9f, 2.5f, 2.1f, 0.24f, 0);
    face.contours[0].depth = 0;   // the outline has no reveal of its own
    ASSERT_EQ(face.Add(), 1);
    ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->obj, nullptr);
    const Areas a = Measure(room->obj);
    EXPECT_NEAR(a.triangles, 10 - 1.2, 1e-4);
    EXPECT_EQ(a.quadCnt, 4);
    EXPECT_NEAR(a.quads, (2 * 1.0 + 2 * 1.2) * 0.24, 1e-4);
    const kvroominfotyp* info = room->roomInfo;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->room1, 12);
    EXPECT_TRUE(info->flags & 0x1);
    ASSERT_EQ(info->portalCnt, 1u);
    const kvportaltyp& p = info->portals[0];
    EXPECT_EQ(p.roomBehind, 7);
    EXPECT_EQ(p.subObjId, 55u);
    EXPECT_NEAR(p.box[0], 1.5, 1e-5);
    EXPECT_NEAR(p.box[3], 2.5, 1e-5);
    EXPECT_NEAR(p.box[2], 0.9, 1e-5);
    EXPECT_NEAR(p.box[5], 2.1, 1e-5);
    // The reveal reaches against the face normal (0, -1, 0): into y = 0.24.
    EXPECT_NEAR(p.box[1], 0, 1e-5);
    EXPECT_NEAR(p.box[4], 0.24, 1e-5);
    EXPECT_EQ(p.plane[1], -1);
}

// A door standing on the floor: its sill edge gets no reveal, its other edges do.
TEST_F(RoomBuilderTest, DoorSillHasNoReveal) {
    Begin();
    WallFace face(0.5f, 0.05f, 1.5f, 2.0f, 0.24f, kvRoomConNoFirstSide);
    face.contours[0].depth = 0;
    ASSERT_EQ(face.Add(), 1);
    ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
    const Areas a = Measure(room->obj);
    EXPECT_NEAR(a.triangles, 10 - 1.95, 1e-4);
    EXPECT_EQ(a.quadCnt, 3);
    EXPECT_NEAR(a.quads, (2 * 1.95 + 1.0) * 0.24, 1e-4);
}

// A face with a facet length gets a light map over its plane: its outline spans the unit square of
// the map and the lumels follow the facet length; its reveals and a face without one get none.
TEST_F(RoomBuilderTest, LightMapsOfWallFaces) {
    struct Case { float facet; uint32_t countS; };
    for (const Case c : {Case{0, 0}, Case{0.5f, 8}, Case{1, 4}}) {
        Begin();
        WallFace face(1.5f, 0.9f, 2.5f, 2.1f, 0.24f, 0);
        ASSERT_EQ(face.Add(0, c.facet), 1);
        ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
        int maps = 0;
        for (uint32_t s = 0; s < room->obj->subObjCnt; ++s) {
            const kvsubobjtyp& so = room->obj->subObjs[s];
            if (!so.lightMap) continue;
            ++maps;
            EXPECT_EQ(so.flags & 0x20u, 0u) << "a reveal has no light map";
            const kvlightmaptyp& lm = *so.lightMap;
            EXPECT_FLOAT_EQ(lm.facetLength, c.facet);
            EXPECT_FLOAT_EQ(lm.extentS, 4);
            EXPECT_EQ(lm.countS, c.countS);
            const vct3 lo{0, 0, 0}, hi{4, 0, 2.5f};
            vct3 st;
            MCtoWC(&lo, &st, lm.m);
            EXPECT_NEAR(st.x, 0, 1e-5);
            EXPECT_NEAR(st.y, 0, 1e-5);
            MCtoWC(&hi, &st, lm.m);
            EXPECT_NEAR(st.x, 1, 1e-5);
            EXPECT_NEAR(st.y, 1, 1e-5);
        }
        EXPECT_EQ(maps, c.facet != 0 ? 1 : 0) << c.facet;
        // Looked up by the face's own value, which every face of it carries.
        float f = -1;
        EXPECT_EQ(kvGetFacetLengthOfRoomSubOb(room, 101, &f), c.facet != 0 ? 1 : 0);
        if (c.facet != 0) {
            EXPECT_FLOAT_EQ(f, c.facet);
        }
        ASSERT_EQ(kvDelRoom(&room), 1);
    }
}

TEST_F(RoomBuilderTest, PassedOverContours) {
    Begin();
    WallFace face(1.5f, 0.9f, 2.5f, 2.1f, 0.24f, 0);
    face.contours[0].depth = 0;
    // A two-point contour before the hole is passed over; the hole is cut at its own points.
    face.contours.insert(face.contours.begin() + 1, kvroomcontyp{2, 0.5f, -1, 0, 0});
    face.pts.insert(face.pts.begin() + 4, {{3, 0, 1, 3, 1}, {3.5f, 0, 1, 3.5f, 1}});
    ASSERT_EQ(face.Add(), 1);
    // A hole marked as not cut leaves the face whole but still records its opening.
    WallFace uncut(1.5f, 0.9f, 2.5f, 2.1f, 0.24f, kvRoomConNotCut);
    uncut.contours[0].depth = 0;
    for (kvroomvtxtyp& p : uncut.pts) p.x += 10;
    ASSERT_EQ(uncut.Add(), 1);
    ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
    const Areas a = Measure(room->obj);
    EXPECT_NEAR(a.triangles, 10 - 1.2 + 10, 1e-4);
    EXPECT_EQ(a.quadCnt, 4);
    EXPECT_EQ(room->roomInfo->portalCnt, 2u);
}

// Two wall faces side by side: every face's corners index the object's point array inside its
// own sub-object's range, so that each face is drawn at its own wall and not at the first one.
TEST_F(RoomBuilderTest, FacesIndexTheObjectsPointsInsideTheirSubObject) {
    Begin();
    WallFace left(1.5f, 0.9f, 2.5f, 2.1f, 0.24f, 0);
    WallFace right(1.5f, 0.9f, 2.5f, 2.1f, 0.24f, 0);
    for (kvroomvtxtyp& p : right.pts) p.x += 10;
    ASSERT_EQ(left.Add(), 1);
    ASSERT_EQ(right.Add(), 1);
    ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
    const kvobjtyp* obj = room->obj;
    int faces[2] = {0, 0};
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        const kvsubobjtyp& so = obj->subObjs[s];
        const uint32_t first = static_cast<uint32_t>(so.pnts - obj->pnts);
        for (uint32_t f = 0; f < so.areaCnt; ++f) {
            const kvareatyp& ar = so.areas[f];
            const bool atRight = obj->pnts[ar.p[0]].p.x > 5;
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(ar.p[k], first);
                EXPECT_LT(ar.p[k], first + so.pntCnt);
                EXPECT_EQ(obj->pnts[ar.p[k]].p.x > 5, atRight) << "a face spans both walls";
            }
            ++faces[atRight];
        }
    }
    EXPECT_GT(faces[0], 0);
    EXPECT_EQ(faces[0], faces[1]);
}

// A negative depth sends the reveals to the other side of the face and winds them the other
// way round, so that they still face into the opening.
TEST_F(RoomBuilderTest, RevealWindingFollowsTheDepthsSign) {
    double normalZ[2], reach[2];
    for (int run = 0; run < 2; ++run) {
        Begin();
        WallFace face(1.5f, 0.9f, 2.5f, 2.1f, run ? -0.2f : 0.2f, 0);
        face.contours[0].depth = 0;
        ASSERT_EQ(face.Add(), 1);
        ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
        // The sill reveal (horizontal quad under the window): its normal's z tells the winding.
        double nz = 0, y = 0;
        const kvobjtyp* obj = room->obj;
        for (uint32_t s = 0; s < obj->subObjCnt; ++s)
            for (uint32_t f = 0; f < obj->subObjs[s].areaCnt; ++f) {
                const kvareatyp& ar = obj->subObjs[s].areas[f];
                if (!(ar.flags & kAreaQuad)) continue;
                const kvpnttyp* p = obj->pnts;
                const vct3 a = p[ar.p[0]].p, b = p[ar.p[1]].p, c = p[ar.p[2]].p;
                if (std::fabs(a.z - 0.9f) > 1e-4 || std::fabs(c.z - 0.9f) > 1e-4) continue;
                nz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                for (int k = 0; k < 4; ++k)
                    if (std::fabs(p[ar.p[k]].p.y) > std::fabs(y)) y = p[ar.p[k]].p.y;
            }
        normalZ[run] = nz;
        reach[run] = y;
        EXPECT_EQ(kvDelRoom(&room), 1);
    }
    EXPECT_GT(normalZ[0], 0);   // the sill's reveal faces up into the window
    EXPECT_GT(normalZ[1], 0);
    EXPECT_NEAR(reach[0], 0.2, 1e-5);
    EXPECT_NEAR(reach[1], -0.2, 1e-5);
}

TEST_F(RoomBuilderTest, FullWallRevealsMeetInBetween) {
    Begin();
    WallFace a(1.5f, 0.9f, 2.5f, 2.1f, 0, 0), b = a;
    // The other face of a 0.3 m wall, running the other way round.
    for (size_t c = 0, at = 0; c < b.contours.size(); at += b.contours[c].pntCnt, ++c)
        for (int j = 0; j < b.contours[c].pntCnt; ++j) {
            b.pts[at + j] = a.pts[at + (b.contours[c].pntCnt - 1 - j)];
            b.pts[at + j].y = 0.3f;
        }
    kvroomwalltyp fa{0, 2, 1, a.u, a.v, 0, a.contours.data(), a.pts.data(), {}, 1, 1, 1};
    kvroomwalltyp fb{0, 2, 2, {-1, 0, 0}, a.v, 0, b.contours.data(), b.pts.data(), {}, 2, 2, 1};
    ASSERT_EQ(kvAddFullRoomWall(&fa, &fb, 0.3f), 1);
    ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
    const Areas ar = Measure(room->obj);
    EXPECT_NEAR(ar.triangles, 2 * 8.8, 1e-4);
    // The outline and the hole get reveals from both faces: all of them span 0.3 m together.
    EXPECT_NEAR(ar.quads, (13 + 4.4) * 0.3, 1e-3);
    float maxY = -1;
    const kvobjtyp* obj = room->obj;
    for (uint32_t i = 0; i < obj->pntCnt; ++i)
        if (std::fabs(obj->pnts[i].p.y - 0.09f) < 1e-4) maxY = obj->pnts[i].p.y;
    EXPECT_NEAR(maxY, 0.09f, 1e-4);   // the first face's reveals end at 30 %
}

TEST_F(RoomBuilderTest, Protocol) {
    EXPECT_EQ(kvEndRoom(0, nullptr, &room), 0);
    EXPECT_EQ(room, nullptr);
    matTyp textured = TestMat(1, 1, 1);
    textured.Bits = kMatTextured;
    textured.texIndex = 2;
    EXPECT_EQ(kvBeginRoom(1, 0, 1, 2, &textured, nullptr), 0);
    Begin();
    EXPECT_EQ(kvBeginRoom(2, 0, 0, 0, nullptr, nullptr), 0);   // one room at a time
    WallFace bad(1, 1, 2, 2, 0, 0);
    EXPECT_EQ(bad.Add(5), 0);                                   // no such material
    WallFace two(1, 1, 2, 2, 0, 0);
    two.contours[0].pntCnt = 2;
    EXPECT_EQ(two.Add(), 1);                                    // nothing to add
    EXPECT_EQ(kvAddRoomMesh(3, 0, nullptr, nullptr, 1), 1);
    ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->obj, nullptr);                              // an empty room
}

TEST_F(RoomBuilderTest, MeshAndExtraOpenings) {
    Begin();
    const kvroomvtxtyp pts[4] = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}};
    const kvroommeshfacetyp quad{{0, 1, 2, 3}, 1, 1, 0};
    kvroommeshfacetyp wrong = quad;
    wrong.material = 9;
    EXPECT_EQ(kvAddRoomMesh(4, 1, pts, &wrong, 3), 0);
    ASSERT_EQ(kvAddRoomMesh(4, 1, pts, &quad, 3), 1);
    const kvroomholetyp extra{{0, 0, 2}, {1, 1, 2.5f}, 4, 1, {0, 0, 1}, 2};
    ASSERT_EQ(kvEndRoom(1, &extra, &room), 1);
    ASSERT_NE(room->obj, nullptr);
    EXPECT_EQ(Measure(room->obj).quadCnt, 1);
    ASSERT_EQ(room->roomInfo->portalCnt, 1u);
    EXPECT_EQ(room->roomInfo->portals[0].flags, kvOpeningExtra | kvOpeningExtraSel);
    EXPECT_EQ(room->roomInfo->portals[0].roomBehind, 4);
}

TEST_F(RoomBuilderTest, RoomsAndTheirLists) {
    Begin();
    WallFace face(1, 1, 2, 2, 0, 0);
    ASSERT_EQ(face.Add(), 1);
    ASSERT_EQ(kvEndRoom(0, nullptr, &room), 1);
    kviobjtyp** list = reinterpret_cast<kviobjtyp**>(1);
    EXPECT_EQ(kvMakeRoomList(2, nullptr, &list), 1);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(kvMakeRoomList(0, &room, &list), 0);
    ASSERT_EQ(kvMakeRoomList(1, &room, &list), 1);
    EXPECT_EQ(list[0], room);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(kvDelRoomList(&list), 1);
    EXPECT_EQ(list, nullptr);
    kviobjtyp* same = nullptr;
    EXPECT_EQ(kvRoomToIObj(room, &same), 1);
    EXPECT_EQ(same, room);
    EXPECT_EQ(kvDelRoomIObj(&same), 1);
    EXPECT_EQ(same, nullptr);
    // A second instance keeps the object alive: deleting the room then reports 0.
    kviobjtyp* second = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(room->obj, 0, nullptr, 0, Identity(), &second), 1);
    kvobjtyp* obj = room->obj;
    EXPECT_EQ(kvDelRoom(&room), 0);
    EXPECT_EQ(room, nullptr);
    EXPECT_EQ(kvDelIObj(&second, nullptr), 1);
    EXPECT_EQ(kvDelObj(&obj), 1);
}

}  // namespace
