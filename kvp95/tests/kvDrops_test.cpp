// Falling drops: set-up counts and refusals, repeatable motion, respawning at the top, and
// which drops are drawn (distance limit, behind the eye).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvTestObjects.h"
#include "kvdrops.h"
#include "kvlinedraw.h"
#include "kvworld.h"

namespace kvdropstest {

kvdroptypetyp Rain(float density, int32_t k) {
    kvdroptypetyp t{};
    t.width = 0.01f;
    t.length = 0.3f;
    t.colour[0] = 1;
    t.ownColour = 1;
    t.velocity = {0, 0, -2};
    t.jitter = 0.1f;
    t.density = density;
    t.perDirection = k;
    return t;
}

struct Set {
    kvdropstyp* d = nullptr;
    ~Set() { kvDeleteDrops(&d); }
};

// A 100 x 100 frame and depth buffer, seen by the tests' perspective camera (eye at y = -10).
struct Scene {
    kvworldtyp world = TestCamera(false);
    RamStruct* buf = nullptr;
    kvdrawtyp req{};
    Scene() {
        world.vpW = 100;
        EXPECT_EQ(kvSetWorld(&world), 1);
        EXPECT_EQ(kvNewFZBuffer(100, 100, 4, &buf), 1);
        Clear();
        req.world = &world;
        req.buf = buf;
    }
    ~Scene() { kvDelFZBuffer(&buf); }
    void Clear() {
        std::memset(buf->pixels, 0, 100 * 100 * 4);
        for (int i = 0; i < 100 * 100; ++i) buf->zValues[i] = kvDepthCleared;
    }
    int Painted() const {
        int n = 0;
        for (int i = 0; i < 100 * 100; ++i) n += static_cast<uint32_t*>(buf->pixels)[i] != 0;
        return n;
    }
};

}  // namespace kvdropstest

TEST(kvDrops, SetUpCountsAndRefusals) {
    using namespace kvdropstest;
    const vct3 lo{0, 0, 0}, hi{10, 10, 5}, flat{10, 0, 5};
    kvdroptypetyp rain = Rain(2, 4);
    Set s;
    ASSERT_EQ(kvDefineDrops(1, &rain, nullptr, nullptr, nullptr, &lo, &hi, &s.d), 1);
    ASSERT_EQ(s.d->groupCount, 1u);
    EXPECT_EQ(s.d->groups[0].directions, 40u);
    EXPECT_EQ(s.d->groups[0].drops, 160u);
    EXPECT_FLOAT_EQ(s.d->groups[0].speed, 2);
    for (uint32_t j = 0; j < s.d->groups[0].drops; ++j) {
        const vct3 p = s.d->groups[0].positions[j];
        EXPECT_TRUE(p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 10 && p.z >= 0 && p.z <= 5);
    }
    kvdropstyp* d = reinterpret_cast<kvdropstyp*>(&s);
    EXPECT_EQ(kvDefineDrops(1, &rain, nullptr, nullptr, nullptr, &lo, &flat, &d), 0);  // no floor
    EXPECT_EQ(d, nullptr);
    kvdroptypetyp dry = Rain(0, 4);
    rain.next = &dry;
    EXPECT_EQ(kvDefineDrops(2, &rain, nullptr, nullptr, nullptr, &lo, &hi, &d), 0);  // zero density
    EXPECT_EQ(kvDefineDrops(3, &rain, nullptr, nullptr, nullptr, &lo, &hi, &d), 0);  // list too short
    EXPECT_EQ(kvDefineDrops(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &d), 1);
    EXPECT_EQ(d, nullptr);
    // Other records are refused by their tag.
    kvdropstyp fake{};
    EXPECT_EQ(kvAnimateDrops(1, &fake), 0);
    EXPECT_EQ(kvDeleteDrops(nullptr), 0);
    kvdropstyp* none = nullptr;
    EXPECT_EQ(kvDeleteDrops(&none), 1);
}

TEST(kvDrops, IdenticalSetsMoveAlike) {
    using namespace kvdropstest;
    const vct3 lo{0, 0, 0}, hi{10, 10, 5};
    kvdroptypetyp rain = Rain(1, 3);
    Set a, b;
    ASSERT_EQ(kvDefineDrops(1, &rain, nullptr, nullptr, nullptr, &lo, &hi, &a.d), 1);
    ASSERT_EQ(kvDefineDrops(1, &rain, nullptr, nullptr, nullptr, &lo, &hi, &b.d), 1);
    const vct3 before = a.d->groups[0].positions[0];
    for (int step = 0; step < 3; ++step) {
        ASSERT_EQ(kvAnimateDrops(0.5f, a.d), 1);
        (void)std::rand();  // someone else using the generator in between changes nothing
        ASSERT_EQ(kvAnimateDrops(0.5f, b.d), 1);
    }
    const kvdropgrouptyp& ga = a.d->groups[0];
    const kvdropgrouptyp& gb = b.d->groups[0];
    for (uint32_t j = 0; j < ga.drops; ++j) {
        EXPECT_EQ(ga.positions[j].x, gb.positions[j].x);
        EXPECT_EQ(ga.positions[j].z, gb.positions[j].z);
    }
    // Three steps of half a time unit at 2 units down, give or take the jitter.
    EXPECT_NEAR(ga.positions[0].z, before.z - 3, 0.3f);
}

TEST(kvDrops, LandedDropsComeBackAndDrawnOnlyInRange) {
    using namespace kvdropstest;
    const vct3 lo{-1, -1, -1}, hi{1, 1, 1};
    kvdroptypetyp rain = Rain(0.5f, 1);  // 2 x 2 floor: one direction, one drop
    rain.width = 0.05f;
    Set s;
    ASSERT_EQ(kvDefineDrops(1, &rain, nullptr, nullptr, nullptr, &lo, &hi, &s.d), 1);
    ASSERT_EQ(s.d->groups[0].drops, 1u);
    vct3& p = s.d->groups[0].positions[0];
    Scene scene;
    // Below the floor: back up by the box height, wrapped into the box, not drawn this time.
    p = {0, 0, -1.5f};
    ASSERT_EQ(kvDrawDrops(&scene.req, s.d, 0, 100), 1);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
    EXPECT_EQ(scene.Painted(), 0);
    ASSERT_EQ(kvDrawDrops(&scene.req, s.d, 0, 100), 1);
    EXPECT_GT(scene.Painted(), 0);
    // Far below: up by the box height and wrapped into the box.
    p = {0.5f, 0, -3.2f};
    ASSERT_EQ(kvDrawDrops(&scene.req, s.d, 0, 100), 1);
    EXPECT_NEAR(p.z, 0.8f, 1e-5);
    // At exactly the distance limit (the eye is 10 away): not drawn; just inside: drawn.
    p = {0, 0, 0};
    scene.Clear();
    ASSERT_EQ(kvDrawDrops(&scene.req, s.d, 0, 10), 1);
    EXPECT_EQ(scene.Painted(), 0);
    ASSERT_EQ(kvDrawDrops(&scene.req, s.d, 0, 10.01f), 1);
    EXPECT_GT(scene.Painted(), 0);
    // Behind the eye: not drawn whatever the limit.
    scene.Clear();
    scene.world.eye = {0, 0.5f, 0};
    scene.world.lookAt = {0, 10, 0};
    ASSERT_EQ(kvSetWorld(&scene.world), 1);
    ASSERT_EQ(kvDrawDrops(&scene.req, s.d, 0, 100), 1);
    EXPECT_EQ(scene.Painted(), 0);
    EXPECT_EQ(kvDrawDrops(nullptr, s.d, 0, 100), 0);
}
