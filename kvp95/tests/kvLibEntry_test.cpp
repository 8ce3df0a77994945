// Version and kept entry points of the engine library.
#include <gtest/gtest.h>
#include "OvVisu.h"

TEST(kvLibEntry, VersionIsFiveZero) {
    int major = -1, minor = -1;
    EXPECT_EQ(kvGetDLLVersion(&major, &minor), 1);
    EXPECT_EQ(major, 5);
    EXPECT_EQ(minor, 0);
}

TEST(kvLibEntry, KeptEntryPointsAnswerAsBefore) {
    uint8_t clut[4] = {7, 7, 7, 7};
    EXPECT_EQ(kvMakeDitherCLUT(clut), 0);
    EXPECT_EQ(clut[0], 0);
    EXPECT_EQ(clut[1], 7);
    EXPECT_EQ(kvDelDitherCLUT(), 0);
    EXPECT_EQ(kvSetMat(), 0);
    EXPECT_EQ(kvOpenHeapFile(), 1);
    EXPECT_EQ(kvCloseHeapFile(), 1);
}

#include "kvcore.h"

TEST(kvLibEntry, MmxSwitchFollowsTheProcessor) {
    const int before = kvMMXInUse();
    EXPECT_EQ(UseMMX(0), 1);
    EXPECT_EQ(kvMMXInUse(), 0);
    EXPECT_EQ(UseMMX(5), 1);
    EXPECT_EQ(kvMMXInUse(), 1);
    UseMMX(before);
    EXPECT_EQ(CanMMX(), 1);  // every x64 processor has MMX
}
