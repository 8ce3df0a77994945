// The program's two exports through which in-process macro libraries register: a macro library
// loaded into this process finds them by name in the program and they pass everything on to the
// interface library's functions of the same names.
//
// This unit is part of the program itself (not of a library), so that its exports land in the
// program's export table. It does not include the interface library's header, whose declarations
// of the same names are imports.
#include <windows.h>

#include <cstdint>
#include <string>

namespace {

using tEintrag = int32_t(__stdcall*)(IDispatch* orvan);
using tEintrag2 = int32_t(__stdcall*)(IDispatch* orvan, int32_t argument);

// The interface library lies beside the program; it is taken from there (never from a search
// path) when the program has not loaded it yet.
HMODULE Schnittstellenbibliothek() {
  if (HMODULE geladen = ::GetModuleHandleA("ovConn.dll")) return geladen;
  char pfad[MAX_PATH];
  const DWORD n = ::GetModuleFileNameA(nullptr, pfad, sizeof pfad);
  if (n == 0 || n >= sizeof pfad) return nullptr;
  std::string datei(pfad, n);
  datei = datei.substr(0, datei.find_last_of('\\') + 1) + "ovConn.dll";
  return ::LoadLibraryA(datei.c_str());
}

// Looked up at each call: registrations are rare and come from libraries being loaded.
template <class Fn> Fn Bibliotheksfunktion(const char* name) {
  HMODULE ovConn = Schnittstellenbibliothek();
  return ovConn ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(ovConn, name))) : nullptr;
}

}  // namespace

extern "C" __declspec(dllexport) intptr_t RegisterInProcMacro(tEintrag eintrag) {
  using tFn = intptr_t (*)(tEintrag);
  tFn f = Bibliotheksfunktion<tFn>("RegisterInProcMacro");
  return f ? f(eintrag) : 0;
}

extern "C" __declspec(dllexport) int32_t RegisterInProcMacro2(HMODULE modul, tEintrag2 eintrag, int32_t argument) {
  using tFn = int32_t (*)(HMODULE, tEintrag2, int32_t);
  tFn f = Bibliotheksfunktion<tFn>("RegisterInProcMacro2");
  return f ? f(modul, eintrag, argument) : 0;
}
