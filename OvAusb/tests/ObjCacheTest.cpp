// The object cache: one load per file name, eviction of the least used object the current pass
// left alone, failed loads that leave their slot free.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ObjCache.h"
#include "kvroombuild.h"
#include "kvobjfile.h"

namespace objcachetest {

using ovausb::CObjCache;

// A cube of edge a as the engine's object, built as a free mesh.
kviobjtyp* Wuerfel(float a) {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = 0.5f;
    m.kd = 1;
    m.texIndex = -1;
    kvroomvtxtyp p[8];
    for (int i = 0; i < 8; ++i) p[i] = {(i & 1) ? a : 0, (i & 2) ? a : 0, (i & 4) ? a : 0, 0, 0};
    const int32_t q[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    kvroommeshfacetyp f[6] = {};
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 4; ++k) f[i].p[k] = q[i][k];
        f[i].flags = 1;
    }
    kviobjtyp* wuerfel = nullptr;
    if (kvBeginRoom(1, 0, 1, 0, &m, nullptr)) {
        kvAddRoomMesh(8, 6, p, f, 0);
        kvEndRoom(0, nullptr, &wuerfel);
    }
    return wuerfel;
}

// The cube of edge a written as an object file of that name in the temporary folder; its path.
std::string WuerfelDatei(const char* name, float a) {
    char ordner[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, ordner);
    const std::string datei = std::string(ordner) + name;
    kviobjtyp* wuerfel = Wuerfel(a);
    if (!wuerfel) return std::string();
    kvWriteIObj(0, datei.c_str(), wuerfel, nullptr, nullptr, 0, nullptr);
    kvDelRoom(&wuerfel);
    return datei;
}

// Eleven cube object files in the temporary folder, deleted at the end.
struct Dateien {
    std::vector<std::string> namen;
    Dateien() {
        char ordner[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, ordner);
        for (int i = 0; i < 11; ++i) {
            kviobjtyp* wuerfel = Wuerfel(1.0f + float(i));
            namen.push_back(std::string(ordner) + "ovausb_cache_" + std::to_string(i) + ".ovo");
            kvWriteIObj(0, namen.back().c_str(), wuerfel, nullptr, nullptr, 0, nullptr);
            kvDelRoom(&wuerfel);
        }
    }
    ~Dateien() {
        for (const std::string& n : namen) DeleteFileA(n.c_str());
    }
};

const Dateien& Wuerfel() {
    static Dateien d;
    return d;
}

int Slot(const CObjCache& c, const std::string& name) {
    for (int i = 0; i < CObjCache::kSlots; ++i)
        if (c.Name(i) && *c.Name(i) == name) return i;
    return -1;
}

TEST(ObjCache, EinNameWirdEinmalGeladen) {
    const auto& n = Wuerfel().namen;
    CObjCache c;
    kvobjfileinfotyp info{};
    kvobjtyp *a = nullptr, *b = nullptr;
    ASSERT_EQ(c.Lookup(n[0].c_str(), &info, &a), 1);
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(info.ext[0], 1.0f, 1e-3);
    kvobjfileinfotyp info2{};
    ASSERT_EQ(c.Lookup(n[0].c_str(), &info2, &b), 1);
    EXPECT_EQ(a, b) << "the cached object, not a second load";
    EXPECT_EQ(std::memcmp(&info, &info2, sizeof info), 0);
    EXPECT_EQ(c.Uses(Slot(c, n[0])), 1u);
}

TEST(ObjCache, NeuerNameVerdraengtDenWenigBenutztenDesDurchgangs) {
    const auto& n = Wuerfel().namen;
    CObjCache c;
    kvobjfileinfotyp info{};
    kvobjtyp* o = nullptr;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(c.Lookup(n[i].c_str(), &info, &o), 1) << i;
    for (int k = 0; k < 5; ++k) c.Lookup(n[3].c_str(), &info, &o);
    for (int k = 0; k < 2; ++k) c.Lookup(n[6].c_str(), &info, &o);
    c.ResetPass();
    // This pass uses every object but the two.
    for (int i = 0; i < 10; ++i)
        if (i != 3 && i != 6) c.Lookup(n[i].c_str(), &info, &o);
    const int frei = Slot(c, n[6]);
    ASSERT_EQ(c.Lookup(n[10].c_str(), &info, &o), 1);
    EXPECT_EQ(Slot(c, n[10]), frei);
    EXPECT_EQ(Slot(c, n[6]), -1) << "used twice, it gives way";
    EXPECT_GE(Slot(c, n[3]), 0) << "used five times, it stays";
    EXPECT_NEAR(info.ext[0], 11.0f, 1e-3);
}

TEST(ObjCache, FehlgeschlagenesLadenLaesstDenPlatzFrei) {
    CObjCache c;
    kvobjfileinfotyp info{};
    info.ext[0] = 7;
    kvobjtyp* o = reinterpret_cast<kvobjtyp*>(&info);
    EXPECT_EQ(c.Lookup("Z:\\gibt\\es\\nicht.ovo", &info, &o), 0);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(info.ext[0], 0);
    for (int i = 0; i < CObjCache::kSlots; ++i) EXPECT_EQ(c.Name(i), nullptr);
    ASSERT_EQ(c.Lookup(Wuerfel().namen[1].c_str(), &info, &o), 1);
    c.Evict(Slot(c, Wuerfel().namen[1]));
    EXPECT_EQ(Slot(c, Wuerfel().namen[1]), -1);
    c.Evict(-1);
    c.Evict(CObjCache::kSlots);
}

}  // namespace objcachetest
