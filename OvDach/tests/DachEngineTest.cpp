// The engine's roof clipping through OvDach.dll: the engine binds the roof library by name and
// asks a roof made by that library how high it stands over plan points.
#include <gtest/gtest.h>

#include <windows.h>

#include "DachTestHilfen.h"
#include "kvroofclip.h"

namespace {
template <class Fn> Fn Bind(HMODULE m, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(m, name)));
}

TEST(DachEngine, WallUnderAGableEndsAtTheRoof) {
    dachtest::MeldungenInsLog();
    HMODULE dll = ::LoadLibraryA("OvDach.dll");
    ASSERT_NE(dll, nullptr);
    auto erzeugen = Bind<int32_t (*)(int32_t, const float*, DACH_Struktur**)>(dll, "Zozo32CreateHandle");
    auto freigeben = Bind<int32_t (*)(DACH_Struktur**)>(dll, "Zozo32FreeHandle");
    ASSERT_TRUE(erzeugen && freigeben);
    const float p[] = {0, 0, 10, 0, 10, 6, 0, 6};
    DACH_Struktur* d = nullptr;
    ASSERT_EQ(erzeugen(4, p, &d), 1);
    // The library's roof block is shared memory of this process: set the sides in place.
    for (int32_t i = 0; i < d->konturAnzahl; ++i) {
        d->kontur[i].ueberstand = 0;
        d->kontur[i].knicke[0].hoehe = 0;
        d->kontur[i].knicke[0].neigung = (i % 2 == 1) ? 90 : 45;
    }
    d->neuBerechnen = 1;
    void* daecher[] = {d, nullptr};
    struct Fall {
        float x, y, hoehe;
    };
    for (Fall f : {Fall{5, 1, 1}, Fall{2, 2.5f, 2.5f}, Fall{7, 3, 3}, Fall{5, 5.5f, 0.5f}}) {
        const float at[] = {f.x, f.y};
        int32_t r = -1, s = -1;
        float h = -1, dx[3], dy[3];
        ASSERT_EQ(kvGetRoofsHeight(daecher, nullptr, 0, at, &r, &h, &s, dx, dy), 1);
        EXPECT_EQ(r, 0);
        EXPECT_NEAR(h, f.hoehe, 1e-4) << f.x << " " << f.y;
    }
    EXPECT_EQ(freigeben(&d), 1);
    ::FreeLibrary(dll);
}
}  // namespace
