// Image filter plug-ins loaded through the utility library.
#include "PSPlugIns.h"

#include "Dialogbasen.h"
#include "Hilfe.h"
#include "OvUtilGfx.h"
#include "Texte.h"
#include "Windowshilfen.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace psplugins {

bool g_fortschrittGestartet = false;
constexpr int32_t kFortschrittText = 1182;

HWND FortschrittFenster() {
  TWindowsObject* haupt = DialogElternVorgabe();
  return haupt ? haupt->WindowHandle : nullptr;
}

// The filter library reports a fraction 0..1; going on is always the answer.
bool Fortschritt(float anteil, void*) {
  if (!g_fortschrittGestartet) {
    g_fortschrittGestartet = true;
    Sanduhr(true);
    BalkenStarten(FortschrittFenster(), kFortschrittText, 1);
  }
  const float prozent = std::clamp(anteil, 0.0f, 1.0f) * 100.0f;
  BalkenProzentSetzen(static_cast<uint16_t>(std::lround(prozent)));
  return true;
}

// Only a file directly in the plug-in folder is handed to the library: a filter is code that
// runs in the program, so it comes from the one folder the installation fills.
bool ImPluginOrdner(const char* datei) {
  char voll[MAX_PATH];
  char* name = nullptr;
  const DWORD n = GetFullPathNameA(datei, sizeof voll, voll, &name);
  if (n == 0 || n >= sizeof voll || !name) return false;
  const std::string ordner(voll, static_cast<size_t>(name - voll));
  return lstrcmpiA(ordner.c_str(), PSPlugInOrdner()) == 0;
}

}  // namespace psplugins

const char* PSPlugInOrdner() {
  static const std::string ordner = ProgrammordnerDatei("PSPlugIns\\");
  return ordner.c_str();
}

tPSPlugInInterface* tPSPlugInInterface::Erzeugen(const char* datei) {
  if (!datei || !*datei || !psplugins::ImPluginOrdner(datei)) return nullptr;
  auto* filter = new (std::nothrow) tPSPlugInImpl();
  if (!filter) return nullptr;
  int32_t code = 0;
  if (!AVGetPSFilterAndInfo(datei, &filter->Kategorie, &filter->Name, &filter->Handle, &code) || !filter->Handle) {
    delete filter;
    return nullptr;
  }
  return filter;
}

tPSPlugInImpl::~tPSPlugInImpl() {
  if (Kategorie || Name) AVFreeGotPSFilterInfo(&Kategorie, &Name);
  if (Handle) AVFreeGotPSFilter(&Handle);
}

bool tPSPlugInImpl::kannWiederholen() {
  bool kann = false;
  return AVPSFilterCanDoLastFilter(Handle, &kann) && kann;
}

bool tPSPlugInImpl::ApplyPSFilter(bool wiederholen, const uint8_t* bild, int32_t breite, int32_t hoehe,
                                  int32_t proZeile, uint8_t*& ergebnis) {
  psplugins::g_fortschrittGestartet = false;
  int32_t code = -1;
  ergebnis = nullptr;
  const bool ok =
      AVApplyPSFilter(Handle, wiederholen, &psplugins::Fortschritt, nullptr, bild, breite, hoehe, proZeile, &ergebnis, &code);
  return ok && code == 0;
}

bool tPSPlugInImpl::FreeGotPSFilterImage(uint8_t*& bild) { return AVFreeGotPSFilterImage(&bild); }

tPSPlugInSammlung* tPSPlugInSammlung::Erzeugen() { return new (std::nothrow) tPSPlugInSammlungImpl(); }

int32_t PSPlugInsLaden(tPSPlugInSammlung* sammlung) {
  if (!sammlung) return 0;
  std::vector<std::string> dateien;
  WIN32_FIND_DATAA fd;
  const std::string muster = std::string(PSPlugInOrdner()) + "*.8bf";
  HANDLE suche = FindFirstFileA(muster.c_str(), &fd);
  if (suche != INVALID_HANDLE_VALUE) {
    do {
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) dateien.emplace_back(fd.cFileName);
    } while (FindNextFileA(suche, &fd));
    FindClose(suche);
  }
  std::sort(dateien.begin(), dateien.end(), [](const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) < 0;
  });
  int32_t geladen = 0;
  for (const std::string& d : dateien) {
    tPSPlugInInterface* f = tPSPlugInInterface::Erzeugen((PSPlugInOrdner() + d).c_str());
    if (!f) continue;
    if (geladen == 0) static_cast<tPSPlugInImpl*>(f)->Aktuell = 1;
    sammlung->Insert(f);
    ++geladen;
  }
  return geladen;
}

bool PSPlugInAnwenden(tPSPlugInInterface* filter, bool wiederholen, const uint8_t* bild, int32_t breite, int32_t hoehe,
                      int32_t proZeile, uint8_t*& ergebnis) {
  ergebnis = nullptr;
  if (!filter) return false;
  bool ok = false;
  try {
    ok = filter->ApplyPSFilter(wiederholen, bild, breite, hoehe, proZeile, ergebnis);
  } catch (...) {
    ok = false;
  }
  if (psplugins::g_fortschrittGestartet) {
    psplugins::g_fortschrittGestartet = false;
    BalkenBeenden(psplugins::FortschrittFenster());
    Sanduhr(false);
  }
  if (!ok && ergebnis) filter->FreeGotPSFilterImage(ergebnis);
  return ok;
}
