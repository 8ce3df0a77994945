// The built OvVisu.dll loads by name and answers through its exported entry points.
#include <windows.h>

#include <gtest/gtest.h>

TEST(kvLibEntry, LoadedLibraryAnswersThroughItsExports) {
    HMODULE dll = LoadLibraryA("OvVisu.dll");
    ASSERT_NE(dll, nullptr);
    auto version = reinterpret_cast<int (*)(int*, int*)>(
        reinterpret_cast<void (*)()>(GetProcAddress(dll, "kvGetDLLVersion")));
    ASSERT_NE(version, nullptr);
    int major = 0, minor = 1;
    EXPECT_EQ(version(&major, &minor), 1);
    EXPECT_EQ(major, 5);
    EXPECT_EQ(minor, 0);
    for (const char* name : {"kvMakeUsableObj", "kvMakeIObj", "kvDelObj", "kvGetIObjUseRec",
                             "kvCmpObjWithIObjL", "kvBeginLineObj", "kvAddObjLOD"})
        EXPECT_NE(GetProcAddress(dll, name), nullptr) << name;
    FreeLibrary(dll);
}
