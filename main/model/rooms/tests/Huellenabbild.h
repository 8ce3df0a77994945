// Openings written one after the other, each in its envelope, as a building's list of windows
// and doors holds them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Speicherabbild.h"
#include "Testgeschoss.h"
#include "Tuerabbild.h"
#include "Tuerkatalog.h"
#include "Wandoeffnung.h"

template <class Liste>
std::vector<uint8_t> HuellenAbbild(const Liste& oeffnungen) {
    size_t n = 0;
    for (auto* o : oeffnungen) n += static_cast<size_t>(nBytesMitKopf(*o));
    std::vector<uint8_t> b(n);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    for (auto* o : oeffnungen) EXPECT_TRUE(FoTMitKopfSchreiben(*o, c));
    EXPECT_EQ(c.Pos, b.size());
    return b;
}

// A storey of a 5 x 4 room whose openings are written and read back; the openings are freed
// with it.
struct tOeffnungsgeschoss : tTestgeschoss {
    tAlleZargen zargen;
    tOeffnungsgeschoss() { EXPECT_TRUE(Rechteck(5, 4)); }
    ~tOeffnungsgeschoss() { OeffnungsregisterFreigeben(*liste); }
    // The image of the given openings, which are then taken out of the plan to be read back.
    template <class T>
    std::vector<uint8_t> AbbildOhneSie(std::initializer_list<T*> oeffnungen) {
        std::vector<uint8_t> b = HuellenAbbild(oeffnungen);
        OeffnungsregisterFreigeben(*liste);
        return b;
    }
};
