// OvUtil.dll as other modules load it: its entry point starts the library object, and the
// flat functions are found by name.
#include <gtest/gtest.h>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

template <class Fn>
Fn Resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

TEST(LibraryDll, LoadsAndServesTheCalculatorByName) {
    HMODULE dll = ::LoadLibraryA((ovtest::BinFolder() + "\\OvUtil.dll").c_str());
    ASSERT_NE(dll, nullptr);
    auto init = Resolve<PFN_calc_init>(dll, "calc_init");
    auto expression = Resolve<PFN_calc_expression>(dll, "calc_expression");
    auto toDouble = Resolve<PFN_ConvStringToDouble>(dll, "ConvStringToDouble");
    auto toString = Resolve<PFN_ConvDoubleToString>(dll, "ConvDoubleToString");
    ASSERT_TRUE(init && expression && toDouble && toString);
    for (const char* name : {"OvUtil_Message", "OvUtil_Makepath", "mini_open", "env_open", "fio_open",
                             "OvUtil_ZT_SuchePfad", "ConvertToUTF8", "GetLocalMachineRegistryEntry"})
        EXPECT_NE(::GetProcAddress(dll, name), nullptr) << name;
    init(7);
    double x = 0;
    int ok = 0;
    expression("(1+2)*3", &x, &ok);
    EXPECT_NE(ok, 0);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(toDouble("2,5", 17, &x), OVUTIL_CALC_OK);
    EXPECT_EQ(x, 2.5);
    char text[64] = "";
    EXPECT_EQ(toString(0.3048, 4, 18, -3, text), OVUTIL_CALC_OK);
    EXPECT_STREQ(text, "1'");
    EXPECT_TRUE(::FreeLibrary(dll));
}

}  // namespace
