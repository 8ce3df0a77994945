// The environment every test and run relies on: Wine's ANSI code page and the shared runtime.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

TEST(WineEnvironment, AnsiCodePageIs1252) {
  EXPECT_EQ(GetACP(), 1252u);
}

TEST(WineEnvironment, NarrowLiteralsAreWindows1252) {
  // The compiler writes narrow literals in CP1252: one byte per umlaut.
  const std::string s = "\xC4" "nderung";
  const std::string u = "Änderung";
  EXPECT_EQ(u, s);
}

TEST(WineEnvironment, ExceptionsCrossTheSharedRuntime) {
  EXPECT_THROW(throw std::string("x"), std::string);
}
