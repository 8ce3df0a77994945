// The texture name table.
#include "Texturnamen.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Meldungen.h"
#include "Texte.h"

namespace TNSatz {
template <typename T>
T Lies(const uint8_t* s, size_t at) {
  T v;
  memcpy(&v, s + at, sizeof v);
  return v;
}
template <typename T>
void Schreib(uint8_t* s, size_t at, T v) {
  memcpy(s + at, &v, sizeof v);
}

int32_t Groesse(const uint8_t* s) { return Lies<int32_t>(s, 0); }
int16_t Nummer(const uint8_t* s) { return Lies<int16_t>(s, 4); }
int16_t Abgebildet(const uint8_t* s) { return Lies<int16_t>(s, 6); }
void AbgebildetSetzen(uint8_t* s, int16_t n) { Schreib(s, 6, n); }
int32_t Laden(const uint8_t* s) { return Lies<int32_t>(s, 8); }
int32_t Benutzt(const uint8_t* s) { return Lies<int32_t>(s, 12); }
char* Name(uint8_t* s) { return reinterpret_cast<char*>(s + KopfGroesse); }

// A new record; nil when memory cannot be had.
uint8_t* Neu(const char* name, int16_t nummer, bool laden) {
  size_t laenge = strlen(name);
  auto* s = static_cast<uint8_t*>(GlobalAlloc(GPTR, laenge + 17));
  if (!s) return nullptr;
  Schreib<int32_t>(s, 0, static_cast<int32_t>(laenge + 17));
  Schreib(s, 4, nummer);
  Schreib(s, 6, nummer);
  Schreib<int32_t>(s, 8, laden ? 1 : 0);
  Schreib<int32_t>(s, 12, 1);
  memcpy(s + KopfGroesse, name, laenge + 1);
  return s;
}
void Benutzen(uint8_t* s, bool laden) {
  if (laden) Schreib<int32_t>(s, 8, 1);  // set, never cleared
  Schreib<int32_t>(s, 12, Benutzt(s) + 1);
}
}  // namespace TNSatz

namespace {
uint8_t* Satz(void* p) { return static_cast<uint8_t*>(p); }

tTNVerwalter* gTabelle = nullptr;
tStdTNVerwalter* gStdTabelle = nullptr;
std::string gTexturordner;

// Both tables go with the program.
struct tAufraeumen {
  ~tAufraeumen() {
    delete gTabelle;
    delete gStdTabelle;
    gTabelle = gStdTabelle = nullptr;
  }
} gAufraeumen;
}  // namespace

void* tTNVIndices::KeyOf(void* item) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(TNSatz::Nummer(Satz(item))));
}
int32_t tTNVIndices::Compare(void* a, void* b) {
  intptr_t x = reinterpret_cast<intptr_t>(a), y = reinterpret_cast<intptr_t>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

tTNVerwalter::~tTNVerwalter() { FreeAll(); }
void* tTNVerwalter::KeyOf(void* item) { return TNSatz::Name(Satz(item)); }
int32_t tTNVerwalter::Compare(void* a, void* b) {
  return StrVergleicheISicher(static_cast<const char*>(a), static_cast<const char*>(b));
}
void tTNVerwalter::FreeItemIntern(void*& item) {
  if (item) GlobalFree(item);
  item = nullptr;
}
void tTNVerwalter::Insert(void* item) {
  TSortedCollection::Insert(item);
  NachIndex.Insert(item);
}
void tTNVerwalter::FreeAll() {
  NachIndex.DeleteAll();
  TSortedCollection::FreeAll();
}

uint8_t* tTNVerwalter::NachNummer(int32_t nummer) {
  int32_t i;
  if (!NachIndex.Search(reinterpret_cast<void*>(static_cast<intptr_t>(nummer)), i)) return nullptr;
  return Satz(NachIndex.At(i));
}

const char* tTNVerwalter::Index2TexName(int32_t nummer) {
  if (nummer == 0) return " ";
  if (nummer == 1) return nullptr;
  uint8_t* s = NachNummer(nummer);
  if (!s) return nullptr;
  int16_t ziel = TNSatz::Abgebildet(s);
  if (ziel != TNSatz::Nummer(s)) {
    if (ziel == 0 || ziel == 1) return nullptr;
    if (uint8_t* z = NachNummer(ziel)) s = z;
  }
  return TNSatz::Name(s);
}

const char* tTNVerwalter::Index2TexNameEx(int32_t nummer) {
  const char* n = Index2TexName(nummer);
  if (!n || nummer == 0) return n;
  // The name lives in the record: the mark is turned back into the folder separator there.
  if (char* mark = const_cast<char*>(strchr(n, '>'))) *mark = '\\';
  return n;
}

int32_t tTNVerwalter::Nummerieren(const char* name, bool laden) {
  int32_t i;
  if (Search(const_cast<char*>(name), i)) {
    uint8_t* s = Satz(At(i));
    TNSatz::Benutzen(s, laden);
    return TNSatz::Abgebildet(s);
  }
  if (Count + 256 > INT16_MAX) return -1;  // numbers are stored in 16 bits
  uint8_t* s = TNSatz::Neu(name, static_cast<int16_t>(Count + 256), laden);
  if (!s) return -1;
  Insert(s);
  return TNSatz::Nummer(s);
}

bool tTNVerwalter::SpeicherFuerTexnamenBesorgenUndFuellen(void*& block) {
  size_t groesse = 12;
  for (int32_t i = 0; i < Count; ++i) groesse += static_cast<size_t>(TNSatz::Groesse(Satz(At(i))));
  auto* b = static_cast<uint8_t*>(GlobalAlloc(GPTR, groesse));
  block = b;
  if (!b) return false;
  TNSatz::Schreib<int32_t>(b, 0, 12);
  TNSatz::Schreib<int32_t>(b, 4, 0);
  TNSatz::Schreib<int32_t>(b, 8, Count);
  size_t at = 12;
  for (int32_t i = 0; i < Count; ++i) {
    const uint8_t* s = Satz(At(i));
    size_t n = static_cast<size_t>(TNSatz::Groesse(s));
    memcpy(b + at, s, n);
    at += n;
  }
  return true;
}

bool tTNVerwalter::TexnamenAusSpeicherInitialisieren(void*& block, bool /*texturenLaden*/) {
  FreeAll();
  auto* b = static_cast<uint8_t*>(block);
  size_t groesse = b ? GlobalSize(b) : 0;
  if (groesse < 12 || TNSatz::Lies<int32_t>(b, 0) != 12) return false;
  if (!VersionPruefen(TNSatz::Lies<int32_t>(b, 4), 0)) return false;
  int32_t n = TNSatz::Lies<int32_t>(b, 8);
  if (n < 0) return false;
  // Every record must fit, and its name end inside it, before any is taken.
  std::vector<size_t> orte;
  orte.reserve(static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(groesse / 17))));
  size_t at = 12;
  for (int32_t i = 0; i < n; ++i) {
    if (groesse - at < 17) return false;
    int32_t satz = TNSatz::Lies<int32_t>(b, at);
    if (satz < 17 || static_cast<size_t>(satz) > groesse - at || b[at + static_cast<size_t>(satz) - 1] != 0 ||
        strlen(reinterpret_cast<const char*>(b + at + 16)) + 17 != static_cast<size_t>(satz))
      return false;
    orte.push_back(at);
    at += static_cast<size_t>(satz);
  }
  for (size_t ort : orte) {
    uint8_t* quelle = b + ort;
    TNSatz::AbgebildetSetzen(quelle, TNSatz::Nummer(quelle));
    size_t satz = static_cast<size_t>(TNSatz::Groesse(quelle));
    auto* kopie = static_cast<uint8_t*>(GlobalAlloc(GPTR, satz));
    if (!kopie) {
      FreeAll();
      return false;
    }
    memcpy(kopie, quelle, satz);
    int32_t i;
    if (Search(TNSatz::Name(kopie), i)) {  // a name twice: the first one counts
      GlobalFree(kopie);
      continue;
    }
    Insert(kopie);
  }
  return true;
}

int32_t tTNVerwalter::TexName2Index(const char* name, bool laden) { return Nummerieren(name ? name : "", laden); }

int32_t tStdTNVerwalter::TexName2Index(const char* name, bool laden) {
  if (!name || !*name) return 1;
  if (strcmp(name, " ") == 0) return 0;
  std::vector<char> kopie(name, name + strlen(name) + 1);
  TexturordnerMarkieren(kopie.data(), gTexturordner.c_str());
  return Nummerieren(kopie.data(), laden);
}

void TexturordnerMarkieren(char* name, const char* ordner) {
  if (!name || !ordner || !*name || !*ordner || strchr(name, '>')) return;
  size_t n = strlen(ordner);
  if (strlen(name) > n && _strnicmp(name, ordner, n) == 0) name[n] = '>';
}

void StdTexturordnerSetzen(const char* ordner) { gTexturordner = ordner ? ordner : ""; }
const char* StdTexturordner() { return gTexturordner.c_str(); }

void TexturnamenVerwalterErzeugen() {
  if (!gTabelle) gTabelle = new (std::nothrow) tTNVerwalter;
  if (!gStdTabelle) gStdTabelle = new (std::nothrow) tStdTNVerwalter;
  if (!gTabelle || !gStdTabelle) SpeichermangelMelden(true);
}
tTNVerwalter* TexturnamenVerwalter() {
  TexturnamenVerwalterErzeugen();
  return gTabelle;
}
tTNVerwalter* StdTexturnamenVerwalter() {
  TexturnamenVerwalterErzeugen();
  return gStdTabelle;
}

const char* TexturnameAusIndex(int32_t nummer) {
  return nummer < 0 ? nullptr : TexturnamenVerwalter()->Index2TexName(nummer);
}
int32_t TexturindexAusName(const char* name, bool laden) {
  if (!name || !*name) return 1;
  if (strcmp(name, " ") == 0) return 0;
  return TexturnamenVerwalter()->TexName2Index(name, laden);
}
const char* StdTexturnameAusIndex(int32_t nummer) {
  return nummer < 0 ? nullptr : StdTexturnamenVerwalter()->Index2TexName(nummer);
}
int32_t StdTexturindexAusName(const char* name) { return StdTexturnamenVerwalter()->TexName2Index(name, false); }
bool TexturnamenSpeicherBesorgen(void*& block) {
  return TexturnamenVerwalter()->SpeicherFuerTexnamenBesorgenUndFuellen(block);
}
bool TexturnamenAusSpeicherLaden(void*& block, bool texturenLaden) {
  try {
    return TexturnamenVerwalter()->TexnamenAusSpeicherInitialisieren(block, texturenLaden);
  } catch (...) {
    return false;
  }
}
bool IstSonderTexturindex(int32_t nummer) { return nummer == 0 || nummer == 1; }
void TexturnamenLoeschen() { TexturnamenVerwalter()->FreeAll(); }
