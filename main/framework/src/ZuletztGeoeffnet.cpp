// The recent-file list of the file menu and its place in the settings store.
#include "ZuletztGeoeffnet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Einstellungen.h"
#include "Texte.h"

namespace {

// Names are compared lower-cased on both sides, as the file system does.
std::string Klein(const char* text) {
  std::string s = text ? text : "";
  if (!s.empty()) CharLowerBuffA(&s[0], static_cast<DWORD>(s.size()));
  return s;
}

// The file name with its extension: what follows the last folder separator.
const char* NurDateiname(const char* pfad) {
  if (!pfad) return nullptr;
  const char* teil = pfad;
  for (const char* p = pfad; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') teil = p + 1;
  return teil;
}

char* Kopie(const char* text) {
  const size_t n = std::strlen(text);
  char* k = new char[n + 1];
  std::memcpy(k, text, n + 1);
  return k;
}

void Schluessel(char (&key)[4], int i) { std::snprintf(key, sizeof key, "%d", i); }

tDateiliste* g_liste = nullptr;

}  // namespace

tDateiliste::~tDateiliste() { Leeren(); }

void tDateiliste::Leeren() {
  for (char*& e : Eintraege) {
    delete[] e;
    e = nullptr;
  }
  Anzahl = 0;
}

const char* tDateiliste::Eintrag(uint16_t i) const {
  return (i >= 1 && i <= Anzahl) ? Eintraege[i - 1] : nullptr;
}

void tDateiliste::ausINILesen() {
  Leeren();
  INIAbschnittSetzen(kDateilisteAbschnitt);
  for (int i = 1; i <= kMaxAnzahl; ++i) {
    char key[4];
    Schluessel(key, i);
    char* text = INIStringLesenPerName(key, nullptr);
    if (text && *text && Anzahl < kMaxAnzahl)
      Eintraege[Anzahl++] = text;
    else
      delete[] text;
  }
}

void tDateiliste::inINISchreiben() const {
  INIAbschnittSetzen(kDateilisteAbschnitt);
  for (int i = 1; i <= kMaxAnzahl; ++i) {
    char key[4];
    Schluessel(key, i);
    // An unused entry removes its key, so a shorter list does not bring old names back.
    INIStringSchreibenPerName(key, i <= Anzahl ? Eintraege[i - 1] : nullptr);
  }
}

uint16_t tDateiliste::PosinListe(const char* name) const {
  if (!name || !*name) return 0;
  const std::string gesucht = Klein(name);
  uint16_t gefunden = 0;
  for (uint16_t i = 1; i <= Anzahl; ++i)
    if (Klein(Eintraege[i - 1]) == gesucht) gefunden = i;
  return gefunden;
}

void tDateiliste::DateiEinfuegen(const char* name) {
  if (!name || !*name || PosinListe(name) != 0) return;
  if (Anzahl == kMaxAnzahl) {
    delete[] Eintraege[kMaxAnzahl - 1];
    Eintraege[kMaxAnzahl - 1] = nullptr;
  } else {
    ++Anzahl;
  }
  for (uint16_t i = Anzahl - 1; i > 0; --i) Eintraege[i] = Eintraege[i - 1];
  Eintraege[0] = Kopie(name);
}

void tDateiliste::DateiEntfernenPos(uint16_t position) {
  if (position == 0 || position > Anzahl) return;
  delete[] Eintraege[position - 1];
  for (uint16_t i = position; i < Anzahl; ++i) Eintraege[i - 1] = Eintraege[i];
  Eintraege[--Anzahl] = nullptr;
}

void tDateiliste::DateiEntfernen(const char* name) { DateiEntfernenPos(PosinListe(name)); }

void tDateiliste::LRU(const char* name) {
  // The name may be one of the entries, which the removal frees: work on a copy.
  const std::string kopie = name ? name : "";
  DateiEntfernen(kopie.c_str());
  DateiEinfuegen(kopie.c_str());
  inINISchreiben();
}

bool tDateiliste::Existiert(const char* name, uint16_t skip) const {
  const std::string gesucht = Klein(NurDateiname(name));
  for (uint16_t i = 1; i <= Anzahl; ++i)
    if (i != skip && Klein(NurDateiname(Eintraege[i - 1])) == gesucht) return true;
  return false;
}

HMENU UntermenueMitId(HMENU menu, UINT id) {
  if (!menu) return nullptr;
  const int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    HMENU sub = GetSubMenu(menu, i);
    if (!sub) continue;
    if (GetMenuItemID(menu, i) == id) return sub;
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID;
    if (GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &mi) && mi.wID == id) return sub;
    if (HMENU tiefer = UntermenueMitId(sub, id)) return tiefer;
  }
  return nullptr;
}

void tDateiliste::Anhaengen(HMENU menu) const {
  if (!menu || Anzahl == 0) return;
  HMENU ziel = UntermenueMitId(menu, kDateimenueId);
  if (!ziel) return;
  Abhaengen(menu);
  AppendMenuA(ziel, MF_SEPARATOR, kDateilisteMenueId, nullptr);
  for (uint16_t i = 1; i <= Anzahl; ++i) {
    const char* eintrag = Eintraege[i - 1];
    char praefix[16];
    std::snprintf(praefix, sizeof praefix, "&%d  ", static_cast<int>(i));
    std::string text = praefix;
    // Two files of the same name in different folders are told apart by their folders.
    char* gekuerzt = Existiert(eintrag, i) ? PfadKuerzen(eintrag, 30) : nullptr;
    const char* anzeige = gekuerzt ? gekuerzt : NurDateiname(eintrag);
    if (anzeige && *anzeige) {
      text += anzeige;
    } else if (eintrag) {
      const size_t grenze = std::min<size_t>(120, 521 - text.size());
      text.append(eintrag, strnlen(eintrag, grenze));
    }
    delete[] gekuerzt;
    AppendMenuA(ziel, MF_STRING, kDateilisteMenueId + i, text.c_str());
  }
}

void tDateiliste::Abhaengen(HMENU menu) const {
  HMENU ziel = UntermenueMitId(menu, kDateimenueId);
  if (!ziel) return;
  for (UINT id = kDateilisteMenueId; id <= kDateilisteMenueId + Anzahl; ++id)
    DeleteMenu(ziel, id, MF_BYCOMMAND);
}

tDateiliste* Dateiliste() {
  if (!g_liste) {
    g_liste = new tDateiliste();
    g_liste->ausINILesen();
  }
  return g_liste;
}

void DateilisteFreigeben() {
  delete g_liste;
  g_liste = nullptr;
}
