// The program's registration exports: in the export table of OrvanPlus.exe under their names,
// and passing their calls on to the interface library (the test program carries the same unit,
// so it is called here through its own export table).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ovConn.h"

namespace {

int gAufrufe = 0;
int gAufrufe2 = 0;
int32_t __stdcall Eintrag(IDispatch*) {
  ++gAufrufe;
  return 1;
}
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

// The interface library shows its boxes unless the environment names a protocol file; a box in a
// test would wait for a click for ever. Routes them for the life of the object, then puts the
// previous setting back (the library and this program share the runtime's environment).
class Bibliotheksprotokoll {
public:
  Bibliotheksprotokoll() {
    if (const char* alt = std::getenv(kName)) vorher_ = alt;
    char ordner[MAX_PATH];
    const DWORD n = ::GetTempPathA(sizeof ordner, ordner);
    datei_ = std::string(ordner, n < sizeof ordner ? n : 0) + "inprocmakros_" +
             std::to_string(::GetCurrentProcessId()) + ".log";
    ::DeleteFileA(datei_.c_str());
    Setzen(datei_);
  }
  ~Bibliotheksprotokoll() {
    Setzen(vorher_);
    ::DeleteFileA(datei_.c_str());
  }
  std::string Inhalt() const {
    std::ifstream f(datei_, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

private:
  static constexpr const char* kName = "ORVAN_MELDUNGEN_PROTOKOLL";
  static void Setzen(const std::string& wert) {
    std::string eintrag = kName;  // appended in place: GCC misjudges the + chain's bounds
    eintrag += '=';
    eintrag += wert;
    _putenv(eintrag.c_str());
  }
  std::string datei_;
  std::string vorher_;
};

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
  Bibliotheksprotokoll protokoll;
  // Without the library both would answer 0 and report nothing. Before the main window handed
  // over its environment the library queues an entry and answers it; afterwards it calls an
  // entry at once and answers its acceptance. Its queue lasts as long as the process: once full
  // (a repeated run), it answers 0 and reports the fault in a box, here routed to the protocol.
  const int vorher = gAufrufe;
  const intptr_t antwort1 = registrieren(Eintrag);
  if (gAufrufe != vorher) {
    EXPECT_EQ(antwort1, 1);
  } else if (antwort1 != 0) {
    EXPECT_EQ(antwort1, reinterpret_cast<intptr_t>(Eintrag));
  } else {
    EXPECT_NE(protokoll.Inhalt().find("Internal error in function RegisterInProcMacro"), std::string::npos);
  }
  // The second kind is only called after that point, and then its answer comes back.
  const int vorher2 = gAufrufe2;
  const int32_t antwort2 = registrieren2(nullptr, Eintrag2, 7);
  EXPECT_EQ(antwort2, gAufrufe2 == vorher2 + 1 ? 7 : 0);
}
