// The compact object payload as geometry of object files and memory images: a quad stored
// as a token stream and a second sub-object stored as its translated copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"

using kvt::Bytes;
using kvt::Load;
using kvt::ObjFileAround;
using kvt::ObjListLength;
using kvt::TakeErrors;
using kvt::TempPath;
using kvt::WriteAll;
namespace fs = std::filesystem;

namespace {

const uint8_t kGuid[16] = {0x0A, 0xD4, 0x00, 0x08, 0x9B, 0x27, 0xD3, 0x11,
                           0x88, 0x28, 0x00, 0x60, 0x08, 0x57, 0xF4, 0x5C};

// A unit square in z = 0 as one quad, and a copy of it lifted by 1; with the GUID prefix.
std::vector<uint8_t> Payload(bool guid = true) {
    Bytes g;  // geometry record and what follows it
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.5f}) g.F32(f);
    g.U16(1);             // flags: lamps on
    g.U32(8);             // points
    g.U32(2);             // faces
    g.U16(7);             // "Platte" with its zero
    g.U16(0);             // no texture list
    g.U16(0);             // lamps
    g.U16(1);             // materials
    g.U16(0);             // texture names
    g.U16(2);             // sub-objects
    for (char c : std::string("Platte")) g.U8(uint8_t(c));
    g.U8(0);
    for (int c : {128, 128, 128, 255, 255, 255}) g.U8(uint8_t(c));
    for (uint32_t v : {0u, 51u, 179u, 25u, 2560u, 0u}) g.U16(v);
    g.U8(11);
    g.U8(0);
    g.U8(0);  // own sub-object
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f}) g.F32(f);
    g.U16(4);
    g.U16(1);
    g.U16(4);
    g.U8(1);  // a copy of sub-object 0, lifted by 1
    for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}) g.F32(f);
    g.U16(0);
    // The stream: three vertex-only tokens, then the face token carrying the fourth corner.
    g.U16(128 | 2); g.U16(0);          // (0, 0, 0) with an explicit zero x delta
    g.U16(128 | 2); g.U16(32767);      // (1, 0, 0)
    g.U16(128 | 4); g.U16(32767);      // (1, 1, 0)
    g.U16(1 | 2); g.U8(1); g.U16(uint16_t(-32767));  // (0, 1, 0) and the quad K, K-J, K-G, K-H
    Bytes out;
    if (guid) out.b.assign(kGuid, kGuid + 16);
    const uint32_t total = uint32_t(out.b.size() + 40 + g.b.size());
    out.b.insert(out.b.end(), {'Z', 'V', '3', '1'});
    for (uint32_t v : {total, 1u, 0u, 0u, 40u, uint32_t(g.b.size()), 0u, 0u, 0u}) out.U32(v);
    out.b.insert(out.b.end(), g.b.begin(), g.b.end());
    return out.b;
}

void ExpectPlates(const kvobjtyp* o) {
    ASSERT_EQ(o->subObjCnt, 2u);
    ASSERT_EQ(o->areaCnt, 2u);
    ASSERT_EQ(o->pntCnt, 8u);
    float zmin = 9, zmax = -9;
    for (uint32_t f = 0; f < 2; ++f) {
        const kvareatyp& a = o->areas[f];
        EXPECT_TRUE(a.flags & kAreaQuad);
        ASSERT_NE(a.norm, nullptr);
        EXPECT_NEAR(a.norm->n.z, 1, 1e-5f);  // the stream keeps the winding
        float z = o->pnts[a.p[0]].p.z;
        for (int k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(o->pnts[a.p[k]].p.z, z);
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
    }
    EXPECT_FLOAT_EQ(zmin, 0);
    EXPECT_FLOAT_EQ(zmax, 1);
    EXPECT_EQ(o->mats[0].Bits >> 16, 0xAFFEu);
    EXPECT_NEAR(o->mats[0].diffuse[0], 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(o->mats[0].Oe, 10);
    EXPECT_NEAR(o->bmax.z, 1, 1e-6f);
}

TEST(ZV3Read, PayloadWithAndWithoutPrefix) {
    for (bool guid : {true, false}) {
        SCOPED_TRACE(guid);
        const std::vector<uint8_t> p = Payload(guid);
        kvobjtyp* obj = nullptr;
        kvzv3infotyp* info = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(kvStreamReadZV3ObjFromMem(p.data(), uint32_t(p.size()), &obj, &info, &size, 0, nullptr), 1);
        ExpectPlates(obj);
        EXPECT_STREQ(info->name, "Platte");
        EXPECT_FLOAT_EQ(info->height, 0.5f);
        EXPECT_EQ(info->flags, 4u);
        EXPECT_EQ(info->faceCount, 2u);
        EXPECT_GT(size, 0u);
        EXPECT_EQ(kvFreeZV3ObjInfo(&info), 1);
        EXPECT_EQ(info, nullptr);
        kvDelObj(&obj);
    }
}

TEST(ZV3Read, CutOrBrokenPayloadsGiveNoObject) {
    const std::vector<uint8_t> p = Payload();
    const size_t before = ObjListLength();
    for (size_t cut = 0; cut < p.size(); ++cut) {
        kvobjtyp* obj = nullptr;
        kvzv3infotyp* info = nullptr;
        ASSERT_EQ(kvStreamReadZV3ObjFromMem(p.data(), uint32_t(cut), &obj, &info, nullptr, 0, nullptr), 0) << cut;
        EXPECT_EQ(obj, nullptr);
        EXPECT_EQ(info, nullptr);
    }
    // The stream is the last 17 bytes; the copy's source index the two before it.
    struct Case { const char* what; void (*spoil)(std::vector<uint8_t>&); };
    const Case cases[] = {
        {"magic", [](std::vector<uint8_t>& b) { b[16] = 'X'; }},
        {"copy of a later sub-object", [](std::vector<uint8_t>& b) { b[b.size() - 19] = 5; }},
        {"back-reference before the sub-object",
         [](std::vector<uint8_t>& b) { b[b.size() - 3] = 1 | 2; b.push_back(255); }},
        {"material past the list", [](std::vector<uint8_t>& b) { b[b.size() - 5] |= 64; b.push_back(9); b.push_back(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bad = p;
        c.spoil(bad);
        kvobjtyp* obj = nullptr;
        kvzv3infotyp* info = nullptr;
        EXPECT_EQ(kvStreamReadZV3ObjFromMem(bad.data(), uint32_t(bad.size()), &obj, &info, nullptr, 0, nullptr), 0);
        EXPECT_EQ(obj, nullptr);
    }
    EXPECT_EQ(ObjListLength(), before);
    TakeErrors();
}

TEST(ZV3Read, ObjectFileAndMemoryImageCarryingAPayload) {
    const std::vector<uint8_t> p = Payload();
    const fs::path path = TempPath("zv3.ovo");
    // The payload has no byte sum of its own: a wrong stored sum does not matter.
    WriteAll(path, ObjFileAround(p, 2, 0, 77, "OVO V1.1"));
    kvobjtyp* obj = Load(path);
    ASSERT_NE(obj, nullptr);
    ExpectPlates(obj);
    kvDelObj(&obj);
    fs::remove(path);

    std::vector<uint8_t> image(256, 0);
    image[0] = 8;
    std::memcpy(&image[1], "OVO V1.1", 8);
    image.insert(image.end(), p.begin(), p.end());
    kvmemobjinfotyp* info = nullptr;
    ASSERT_EQ(kvReadObjFromMemEx(image.data(), uint32_t(image.size()), &obj, &info, nullptr), 1);
    ExpectPlates(obj);
    EXPECT_STREQ(info->name, "Platte");
    EXPECT_FLOAT_EQ(info->height, 0.5f);
    EXPECT_EQ(info->faceCnt, 2u);
    kvFreeObjInfo(&info);
    kvDelObj(&obj);
}

TEST(ZV3Read, HeldObjectIsReplacedAndItsInstancesMove) {
    const std::vector<uint8_t> p = Payload();
    kvobjtyp* held = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(held, 0, nullptr, 0, Identity(), &i), 1);
    kvobjtyp* obj = held;
    kvzv3infotyp* info = nullptr;
    ASSERT_EQ(kvStreamReadZV3ObjFromMem(p.data(), uint32_t(p.size()), &obj, &info, nullptr, 0, nullptr), 1);
    EXPECT_NE(obj, held);
    EXPECT_EQ(i->obj, obj);
    EXPECT_EQ(obj->firstIObj, i);
    // A failing read gives the held object back.
    kvobjtyp* again = obj;
    kvzv3infotyp* none = nullptr;
    EXPECT_EQ(kvStreamReadZV3ObjFromMem(p.data(), 30, &again, &none, nullptr, 0, nullptr), 0);
    EXPECT_EQ(again, obj);
    kvFreeZV3ObjInfo(&info);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
    TakeErrors();
}

}  // namespace
