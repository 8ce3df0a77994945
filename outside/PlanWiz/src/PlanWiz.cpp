// The assistants talk to the program only through its main window: the project assistant asks
// for a new project with the command a program sends itself quietly (id 801, notify code 1).
#include <windows.h>

#include "PlanWiz.h"

namespace {

constexpr char kHauptfensterKlasse[] = "KVPHauptfenster {A94E5242-83B4-11d2-B3B1-0060972FB964}";
constexpr WORD kNeuesProjekt = 801;
constexpr WORD kLeise = 1;

struct Suche {
  DWORD Prozess;
  HWND Fenster;
};

BOOL CALLBACK FensterPruefen(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Suche*>(p);
  char klasse[128] = "";
  DWORD prozess = 0;
  GetWindowThreadProcessId(w, &prozess);
  if (prozess == s->Prozess && GetClassNameA(w, klasse, sizeof klasse) && lstrcmpA(klasse, kHauptfensterKlasse) == 0) {
    s->Fenster = w;
    return FALSE;
  }
  return TRUE;
}

// The main window of the program that loaded the library, not of another running copy.
HWND EigenesHauptfenster() {
  Suche s{GetCurrentProcessId(), nullptr};
  EnumWindows(&FensterPruefen, reinterpret_cast<LPARAM>(&s));
  return s.Fenster;
}

}  // namespace

PLANWIZ_API void ProjektAssistent() {
  if (HWND w = EigenesHauptfenster()) SendMessageA(w, WM_COMMAND, MAKEWPARAM(kNeuesProjekt, kLeise), 0);
}

PLANWIZ_API void GrundrissAssistent() {}
