// The program's exports that other modules bind by name: the stepping of the numeric edits.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::string ProgrammNebenTests(const char* name) {
  char pfad[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
  std::string s(pfad, n);
  return s.substr(0, s.find_last_of("\\/") + 1) + name;
}

TEST(Exporte, EditSteppingIsFoundByNameInTheProgram) {
  HMODULE programm =
      LoadLibraryExA(ProgrammNebenTests("OrvanPlus.exe").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(programm, nullptr);
  for (const char* name : {"PMFaktor", "AutoRepeatFaktor", "ChangeValue"})
    EXPECT_NE(GetProcAddress(programm, name), nullptr) << name;
  EXPECT_EQ(GetProcAddress(programm, "GibtEsNicht"), nullptr);
  FreeLibrary(programm);
}

}  // namespace
