// The program's registration exports: in the export table of OrvanPlus.exe under their names,
// and passing their calls on to the interface library (the test program carries the same unit,
// so it is called here through its own export table).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "ovConn.h"

namespace {

int gAufrufe2 = 0;
int32_t __stdcall Eintrag(IDispatch*) { return 1; }
int32_t __stdcall Eintrag2(IDispatch*, int32_t argument) {
  ++gAufrufe2;
  return argument;
}

// The names in the export table of a program file, read from its image mapped as data.
std::set<std::string> Exportnamen(const char* datei) {
  std::set<std::string> namen;
  HMODULE h = ::LoadLibraryExA(datei, nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!h) return namen;
  const auto* basis = reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(h) & ~static_cast<uintptr_t>(3));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(basis);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(basis + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& verz = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (verz.VirtualAddress && verz.Size) {
    const auto* exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(basis + verz.VirtualAddress);
    const auto* rvas = reinterpret_cast<const uint32_t*>(basis + exp->AddressOfNames);
    for (DWORD i = 0; i < exp->NumberOfNames; ++i) namen.insert(reinterpret_cast<const char*>(basis + rvas[i]));
  }
  ::FreeLibrary(h);
  return namen;
}

template <class Fn> Fn Programmexport(const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleA(nullptr), name)));
}

}  // namespace

TEST(InProcMakros, TheProgramExportsBothRegistrationFunctions) {
  const std::set<std::string> namen = Exportnamen("OrvanPlus.exe");
  EXPECT_EQ(namen.count("RegisterInProcMacro"), 1u);
  EXPECT_EQ(namen.count("RegisterInProcMacro2"), 1u);
}

TEST(InProcMakros, TheExportsFoundByNamePassCallsOnToTheInterfaceLibrary) {
  auto registrieren = Programmexport<PFN_RegisterInProcMacro>("RegisterInProcMacro");
  auto registrieren2 = Programmexport<PFN_RegisterInProcMacro2>("RegisterInProcMacro2");
  ASSERT_NE(registrieren, nullptr);
  ASSERT_NE(registrieren2, nullptr);
  // Without the library both would answer 0. Before the main window handed over its
  // environment the library queues an entry and answers it; afterwards it calls an entry at
  // once and answers its acceptance. The second kind is only called after that point, and then
  // its answer comes back.
  EXPECT_NE(registrieren(Eintrag), 0);
  const int32_t antwort = registrieren2(nullptr, Eintrag2, 7);
  EXPECT_EQ(antwort, gAufrufe2 == 1 ? 7 : 0);
}
