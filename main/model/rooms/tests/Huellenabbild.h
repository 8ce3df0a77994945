// Openings written one after the other, each in its envelope, as a building's list of windows
// and doors holds them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Speicherabbild.h"
#include "Tuerabbild.h"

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
