// Door extension libraries.
#include "Tuerenerweiterer.h"

#include "Modul64.h"

#include <cstring>
#include <new>

namespace {

char* Kopie(const char* t) {
  if (!t) return nullptr;
  size_t n = strlen(t);
  char* c = new char[n + 1];
  memcpy(c, t, n + 1);
  return c;
}

// The one registration in progress: the library calls back into it before RegisterDoors returns.
struct tLaufend {
  tTuerenErweitererDLL* Erweiterer = nullptr;
  tTuerOrdnerRegistrierung Registrierung = nullptr;
  void* Daten = nullptr;
} gLaufend;

// The frame queries go to the door manager, which installs its answers.
tTuerenAbfragen gAbfragen;

int32_t DoorIDFromFilename(void* m, const char* datei) {
  return gAbfragen.DoorIDFromFilename ? gAbfragen.DoorIDFromFilename(m, datei) : -1;
}
const char* FilenameFromID(void* m, int32_t rahmen) {
  return gAbfragen.FilenameFromID ? gAbfragen.FilenameFromID(m, rahmen) : nullptr;
}
int32_t GetDoorInfo(void* m, int32_t rahmen, void* satz) {
  return gAbfragen.GetDoorInfo ? gAbfragen.GetDoorInfo(m, rahmen, satz) : 0;
}
int32_t GetBlattInfo(void* m, int32_t rahmen, int32_t reihe, int32_t blatt, void* satz) {
  return gAbfragen.GetBlattInfo ? gAbfragen.GetBlattInfo(m, rahmen, reihe, blatt, satz) : 0;
}

using tRegisterDoors = int32_t (*)(tTuerRegistrierung*);

}  // namespace

void TuerenAbfragenSetzen(const tTuerenAbfragen& abfragen) { gAbfragen = abfragen; }
const tTuerenAbfragen& TuerenAbfragen() { return gAbfragen; }

tTuerenErweiterer* tTuerenErweiterer::AusDLL(const char* ordner, const char* einstellung, const char* bibliothek) {
  if (!bibliothek || !*bibliothek) return nullptr;
  // The door folder is filled by users and installers: a 32-bit or damaged file there is never
  // loaded. A bare name (a settings key) is looked for as LoadLibrary would look for it.
  char gefunden[MAX_PATH];
  char* teil = nullptr;
  const DWORD laenge = SearchPathA(nullptr, bibliothek, ".dll", sizeof gefunden, gefunden, &teil);
  if (laenge == 0 || laenge >= sizeof gefunden || !Modul64Bit(gefunden)) return nullptr;
  HMODULE modul = LoadLibraryA(gefunden);
  if (!modul) return nullptr;
  FARPROC registrieren = GetProcAddress(modul, "RegisterDoors");
  if (!registrieren) {
    FreeLibrary(modul);
    return nullptr;
  }
  auto* e = new (std::nothrow)
      tTuerenErweitererDLL(ordner, einstellung, modul, registrieren, GetProcAddress(modul, "OpenDoorDlg"));
  if (!e) FreeLibrary(modul);
  return e;
}

tTuerenErweitererImpl::tTuerenErweitererImpl(const char* ordner) : ordner_(Kopie(ordner)) {}
tTuerenErweitererImpl::~tTuerenErweitererImpl() { delete[] ordner_; }

tTuerenErweitererDLL::tTuerenErweitererDLL(const char* ordner, const char* einstellung, HMODULE modul,
                                           FARPROC registrieren, FARPROC dialog)
    : tTuerenErweitererImpl(ordner),
      modul_(modul),
      registrieren_(registrieren),
      dialog_(dialog),
      einstellung_(Kopie(einstellung)) {}

tTuerenErweitererDLL::~tTuerenErweitererDLL() {
  delete[] einstellung_;
  if (modul_) FreeLibrary(modul_);
}

bool tTuerenErweitererDLL::Connect(tTuerOrdnerRegistrierung registrierung, void* daten) {
  tTuerRegistrierung satz{Ordner(), einstellung_, &RegisterDir, &DoorIDFromFilename,
                          &FilenameFromID, &GetDoorInfo, &GetBlattInfo};
  gLaufend = {this, registrierung, daten};
  int32_t ergebnis = 0;
  try {
    ergebnis = reinterpret_cast<tRegisterDoors>(reinterpret_cast<void*>(registrieren_))(&satz);
  } catch (...) {
    ergebnis = 0;
  }
  gLaufend = {};
  return ergebnis != 0;
}

int32_t tTuerenErweitererDLL::RegisterDir(const void* kennung, const char* wurzel, HBITMAP bild, const char* tip,
                                          int32_t sortierklasse, int32_t eigenerDialog, void** manager,
                                          int32_t* rahmenzahl) {
  if (!gLaufend.Erweiterer || !gLaufend.Registrierung) return 0;
  // A library without its own dialog always gets the standard one.
  FARPROC dialog = eigenerDialog == 0 ? gLaufend.Erweiterer->dialog_ : nullptr;
  void* m = nullptr;
  int32_t n = 0;
  if (!gLaufend.Registrierung(gLaufend.Daten, gLaufend.Erweiterer, kennung, wurzel, bild, tip, sortierklasse, dialog,
                              &m, &n))
    return 0;
  if (manager) *manager = m;
  if (rahmenzahl) *rahmenzahl = n;
  return 1;
}
