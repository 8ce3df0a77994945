// The settings store over the profile functions; numbers always with a decimal point.
#include "Einstellungen.h"

#include "FwMeldungen.h"
#include "Owl.h"
#include "Texte.h"
#include "Texturnamen.h"
#include "Tuerenerweiterer.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

char* g_settingsFile = nullptr;
char* g_section = nullptr;
char* g_roomTypeFile = nullptr;

constexpr int kMaxText = 20000;
constexpr int kListEntry = 523;
constexpr int kSectionName = 522;

void Replace(char*& slot, const char* text) {
  delete[] slot;
  slot = StrNeu(text);
}

std::string ProgramFolderFile(UINT id) { return ProgrammordnerDatei(ResText(id)); }

const char* SettingsFile() {
  if (!g_settingsFile) EinstellungsdateiBestimmen();
  return g_settingsFile;
}

const char* RoomFile() {
  if (!g_roomTypeFile) RaumtypDateiBestimmen();
  return g_roomTypeFile;
}

const char* Key(uint16_t id) { return ResText(id); }

// Reads a whole value however long it is; false when the key is missing.
bool ReadRaw(const char* file, const char* section, const char* key, std::string& out) {
  if (!section || !key) return false;
  // A marker that no stored value has tells a missing key from an empty one.
  static const char kMissing[] = "\x01\x02missing\x02\x01";
  std::vector<char> buf(1024);
  for (;;) {
    DWORD n = GetPrivateProfileStringA(section, key, kMissing, buf.data(), static_cast<DWORD>(buf.size()), file);
    if (n + 1 < buf.size()) {
      out.assign(buf.data(), n);
      if (out != kMissing) return true;
      out.clear();
      return false;
    }
    buf.resize(buf.size() * 4);
  }
}

void TrimRight(std::string& s) {
  while (s.size() > 1 && s.back() == ' ') s.pop_back();
}

template <class T>
T ReadNumber(const char* file, const char* section, const char* key, T vorgabe) {
  std::string text;
  if (!ReadRaw(file, section, key, text) || text.empty()) return vorgabe;
  TrimRight(text);
  T value;
  return INIZahlLesen(text.c_str(), value) ? value : vorgabe;
}

bool Write(const char* file, const char* section, const char* key, const char* text) {
  if (!section) return false;
  return WritePrivateProfileStringA(section, key, text, file) != FALSE;
}

std::string IntText(int32_t v) {
  char b[16];
  snprintf(b, sizeof b, "%li", static_cast<long>(v));
  return b;
}

std::string FloatText(float v) {
  char b[64];
  INIFloatText(v, b, sizeof b);
  return b;
}

template <class T>
std::string ListText(const T* feld, int high, std::string (*one)(T)) {
  std::string s;
  for (int i = 0; i <= high; ++i) {
    if (i) s += ',';
    s += one(feld[i]);
  }
  return s;
}

std::string IntEntry(int32_t v) {
  char b[16];
  snprintf(b, sizeof b, "%7li", static_cast<long>(v));
  return b;
}

// Reads a list: empty entries and entries that do not parse keep their values; a text with
// fewer entries leaves the rest.
template <class T>
void ReadList(const char* file, const char* section, const char* key, T* feld, int high) {
  std::string text;
  if (!ReadRaw(file, section, key, text)) return;
  size_t cursor = 0;
  for (int i = 0; i <= high; ++i) {
    if (cursor < text.size() && text[cursor] == ',') {
      ++cursor;
      continue;
    }
    size_t comma = text.find(',', cursor);
    size_t end = comma == std::string::npos ? text.size() : comma;
    if (end == cursor) break;
    std::string entry = text.substr(cursor, end - cursor);
    if (entry.size() >= kListEntry) {
      FwProtokoll(("Einstellung zu lang, Eintrag übergangen: " + std::string(key)).c_str());
    } else {
      TrimRight(entry);
      T value;
      if (INIZahlLesen(entry.c_str(), value)) feld[i] = value;
    }
    cursor = comma == std::string::npos ? text.size() : comma + 1;
  }
}

void ReadBoolList(const char* file, const char* section, const char* key, bool* feld, int high) {
  std::string text;
  if (!ReadRaw(file, section, key, text)) return;
  size_t c = 0;
  for (int i = 0; i <= high && c < text.size(); ++i) {
    while (c < text.size() && text[c] == ' ') ++c;
    if (c < text.size() && text[c] == '1') feld[i] = true;
    else if (c < text.size() && text[c] == '0') feld[i] = false;
    size_t comma = text.find(',', c);
    if (comma == std::string::npos) break;
    c = comma + 1;
  }
}

char* ReadText(const char* file, const char* section, const char* key, const char* vorgabe) {
  std::string text;
  if (!ReadRaw(file, section, key, text)) text = vorgabe ? vorgabe : "";
  return text.empty() ? nullptr : StrNeu(text.c_str());
}

// Reads into a caller's buffer of `groesse` bytes with at most groesse - 2 characters; a longer
// value is cut, and the cut is logged rather than silent.
char* ReadIntoBuffer(const char* file, const char* section, const char* key, char* puffer, int groesse,
                     const char* vorgabe) {
  if (!puffer || groesse < 2) return nullptr;
  std::string text;
  if (!ReadRaw(file, section, key, text)) text = vorgabe ? vorgabe : "";
  size_t room = static_cast<size_t>(groesse - 2);
  if (text.size() > room) {
    FwProtokoll(("Einstellung gekürzt: " + std::string(key ? key : "")).c_str());
    text.resize(room);
  }
  memcpy(puffer, text.c_str(), text.size() + 1);
  return text.empty() ? nullptr : puffer;
}

void ReadGuid(const char* file, const char* section, const char* key, const GUID& vorgabe, GUID& guid) {
  int32_t parts[11];
  parts[0] = static_cast<int32_t>(vorgabe.Data1);
  parts[1] = vorgabe.Data2;
  parts[2] = vorgabe.Data3;
  for (int i = 0; i < 8; ++i) parts[3 + i] = vorgabe.Data4[i];
  ReadList(file, section, key, parts, 10);
  guid.Data1 = static_cast<uint32_t>(parts[0]);
  guid.Data2 = static_cast<uint16_t>(parts[1]);
  guid.Data3 = static_cast<uint16_t>(parts[2]);
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<uint8_t>(parts[3 + i]);
}

std::string GuidText(const GUID& g) {
  int32_t parts[11] = {static_cast<int32_t>(g.Data1), g.Data2, g.Data3};
  for (int i = 0; i < 8; ++i) parts[3 + i] = g.Data4[i];
  return ListText<int32_t>(parts, 10, &IntEntry);
}

}  // namespace

// ---- number formats -------------------------------------------------------------------------

bool INIZahlLesen(const char* text, int32_t& wert) {
  if (!text) return false;
  while (*text == ' ') ++text;
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  if (*p < '0' || *p > '9') return false;
  errno = 0;
  char* end = nullptr;
  long long v = strtoll(text, &end, 10);
  while (*end == ' ') ++end;
  if (*end || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  wert = static_cast<int32_t>(v);
  return true;
}

bool INIZahlLesen(const char* text, float& wert) {
  if (!text) return false;
  while (*text == ' ') ++text;
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  // Only decimal notation: no hexadecimal, no "inf" or "nan".
  if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return false;
  for (const char* q = p; *q; ++q)
    if (*q == 'x' || *q == 'X') return false;
  char* end = nullptr;
  double v = strtod(text, &end);
  while (*end == ' ') ++end;
  if (*end) return false;
  wert = static_cast<float>(v);
  return true;
}

void INIFloatText(float wert, char* puffer, size_t groesse) {
  snprintf(puffer, groesse, "%7.5f", static_cast<double>(wert));
}

// ---- files and sections ---------------------------------------------------------------------

void EinstellungsdateiBestimmen() { Replace(g_settingsFile, ProgramFolderFile(4100).c_str()); }
void EinstellungsdateiSetzen(const char* path) { Replace(g_settingsFile, path); }
const char* Einstellungsdatei() { return SettingsFile(); }
void RaumtypDateiBestimmen() { Replace(g_roomTypeFile, ProgramFolderFile(19685).c_str()); }
void RaumtypDateiSetzen(const char* path) { Replace(g_roomTypeFile, path); }
const char* RaumtypDatei() { return RoomFile(); }
const char* INIAbschnitt() { return g_section; }

bool INIAbschnittSetzen(uint16_t id) {
  delete[] g_section;
  g_section = ResTextNeu(id);
  return true;
}

void INIAbschnittMitZusatzSetzen(uint16_t id, const char* suffix) {
  std::string name;
  if (const char* t = ResText(id)) name.assign(t, strnlen(t, kSectionName - 1));
  if (suffix) name += suffix;
  if (name.size() > kSectionName) {
    FwProtokoll(("Abschnittsname gekürzt: " + name).c_str());
    name.resize(kSectionName);
  }
  Replace(g_section, name.c_str());
}

void INIAbschnittTextSetzen(const char* section) { Replace(g_section, section); }

tINIAbschnittWechsel::tINIAbschnittWechsel(const char* section)
    : vorher_(g_section ? g_section : ""), hatte_(g_section != nullptr) {
  INIAbschnittTextSetzen(section);
}

tINIAbschnittWechsel::~tINIAbschnittWechsel() { INIAbschnittTextSetzen(hatte_ ? vorher_.c_str() : nullptr); }

char* INISchluesselListe() {
  constexpr DWORD kBlock = 30000;
  char* block = static_cast<char*>(GlobalAlloc(GPTR, kBlock));
  if (!block) return nullptr;
  DWORD n = g_section ? GetPrivateProfileStringA(g_section, nullptr, "", block, kBlock, SettingsFile()) : 0;
  if (n + 2 >= kBlock) FwProtokoll("Schlüsselliste gekürzt");
  if (n > 0) {
    if (char* smaller = static_cast<char*>(GlobalReAlloc(block, n + 10, GMEM_ZEROINIT))) block = smaller;
  }
  return block;
}

char* INIAbschnittSchluessel(uint16_t id) {
  INIAbschnittSetzen(id);
  return INISchluesselListe();
}

bool INIAbschnittVorhanden() {
  char buf[1025];
  return g_section && GetPrivateProfileStringA(g_section, nullptr, "", buf, sizeof buf, SettingsFile()) > 0;
}

bool INIAbschnittIDVorhanden(uint16_t id) {
  INIAbschnittSetzen(id);
  return INIAbschnittVorhanden();
}

// ---- scalars --------------------------------------------------------------------------------

int32_t INILongLesenPerName(const char* key, int32_t v) { return ReadNumber(SettingsFile(), g_section, key, v); }
int32_t INIIntegerLesenPerName(const char* key, int32_t v) { return INILongLesenPerName(key, v); }
int32_t INILongLesen(uint16_t id, int32_t v) { return INILongLesenPerName(Key(id), v); }
int32_t INIIntegerLesen(uint16_t id, int32_t v) { return INILongLesen(id, v); }

int32_t INILongLesenBegrenzt(uint16_t id, int32_t v, int32_t minimum, int32_t maximum) {
  int32_t x = INILongLesen(id, v);
  if (x > maximum) x = maximum;
  if (x < minimum) x = minimum;
  return x;
}

uint16_t INIWordLesen(uint16_t id, uint16_t v) { return static_cast<uint16_t>(INILongLesen(id, v)); }
bool INIBoolLesenPerName(const char* key, bool v) { return INILongLesenPerName(key, v ? 1 : 0) != 0; }
bool INIBoolLesen(uint16_t id, bool v) { return INIBoolLesenPerName(Key(id), v); }
float INISingleLesenPerName(const char* key, float v) { return ReadNumber(SettingsFile(), g_section, key, v); }
float INISingleLesen(uint16_t id, float v) { return INISingleLesenPerName(Key(id), v); }

float INISingleLesenOderAnlegen(uint16_t id, float v) {
  std::string text;
  const char* key = Key(id);
  if (!ReadRaw(SettingsFile(), g_section, key, text)) {
    INISingleSchreiben(id, v);
    return v;
  }
  return INISingleLesen(id, v);
}

void INILongVariableLesen(uint16_t id, int32_t& wert) { wert = INILongLesen(id, wert); }

bool INILongSchreibenPerName(const char* key, int32_t w) {
  return Write(SettingsFile(), g_section, key, IntText(w).c_str());
}
bool INIIntegerSchreibenPerName(const char* key, int32_t w) { return INILongSchreibenPerName(key, w); }
bool INILongSchreiben(uint16_t id, int32_t w) { return INILongSchreibenPerName(Key(id), w); }
bool INIIntegerSchreiben(uint16_t id, int32_t w) { return INILongSchreiben(id, w); }
void INIWordSchreiben(uint16_t id, uint16_t w) { INILongSchreiben(id, w); }
void INIBoolSchreibenPerName(const char* key, bool w) { INILongSchreibenPerName(key, w ? 1 : 0); }
void INIBoolSchreiben(uint16_t id, bool w) { INIBoolSchreibenPerName(Key(id), w); }
void INISingleSchreibenPerName(const char* key, float w) {
  Write(SettingsFile(), g_section, key, FloatText(w).c_str());
}
void INISingleSchreiben(uint16_t id, float w) { INISingleSchreibenPerName(Key(id), w); }
void INILongVariableSchreiben(uint16_t id, const int32_t& w) { INILongSchreiben(id, w); }

// ---- texts ----------------------------------------------------------------------------------

char* INIStringLesenPerName(const char* key, const char* vorgabe) {
  return ReadText(SettingsFile(), g_section, key, vorgabe);
}
char* INIStringLesen(uint16_t id, const char* vorgabe) { return INIStringLesenPerName(Key(id), vorgabe); }

char* INIStringInPufferLesenPerName(const char* key, char* puffer, int groesse, const char* vorgabe) {
  return ReadIntoBuffer(SettingsFile(), g_section, key, puffer, groesse, vorgabe);
}
char* INIStringInPufferLesen(uint16_t id, char* puffer, int groesse, const char* vorgabe) {
  return INIStringInPufferLesenPerName(Key(id), puffer, groesse, vorgabe);
}

bool INIStringSchreibenPerName(const char* key, const char* text) {
  return Write(SettingsFile(), g_section, key, text);
}
bool INIStringSchreiben(uint16_t id, const char* text) {
  return INIStringSchreibenPerName(Key(id), text ? text : "");
}

// ---- lists and records ----------------------------------------------------------------------

void INILongFeldLesen(uint16_t id, int32_t* f, int h) { ReadList(SettingsFile(), g_section, Key(id), f, h); }
void INILongFeldSchreiben(uint16_t id, const int32_t* f, int h) {
  Write(SettingsFile(), g_section, Key(id), ListText<int32_t>(f, h, &IntEntry).c_str());
}
void INISingleFeldLesenPerName(const char* key, float* f, int h) { ReadList(SettingsFile(), g_section, key, f, h); }
void INISingleFeldLesen(uint16_t id, float* f, int h) { INISingleFeldLesenPerName(Key(id), f, h); }
void INISingleFeldSchreibenPerName(const char* key, const float* f, int h) {
  Write(SettingsFile(), g_section, key, ListText<float>(f, h, &FloatText).c_str());
}
void INISingleFeldSchreiben(uint16_t id, const float* f, int h) { INISingleFeldSchreibenPerName(Key(id), f, h); }
void INIBoolFeldLesen(uint16_t id, bool* f, int h) { ReadBoolList(SettingsFile(), g_section, Key(id), f, h); }
void INIBoolFeldSchreiben(uint16_t id, const bool* f, int h) {
  std::string s;
  for (int i = 0; i <= h; ++i) s += (i ? "," : "") + std::string(f[i] ? "1" : "0");
  Write(SettingsFile(), g_section, Key(id), s.c_str());
}
void INIGUIDLesen(uint16_t id, const GUID& vorgabe, GUID& guid) {
  ReadGuid(SettingsFile(), g_section, Key(id), vorgabe, guid);
}
bool INIGUIDSchreiben(uint16_t id, const GUID& guid) {
  Write(SettingsFile(), g_section, Key(id), GuidText(guid).c_str());
  return true;
}

void INILinienstilLesen(uint16_t id, Linienstil& stil) {
  std::string text;
  if (!ReadRaw(SettingsFile(), g_section, Key(id), text)) return;
  float* floats[4] = {&stil.Breite, &stil.Farbe[0], &stil.Farbe[1], &stil.Farbe[2]};
  size_t cursor = 0;
  for (int i = 0; i < 5 && cursor < text.size(); ++i) {
    size_t comma = text.find(',', cursor);
    size_t end = comma == std::string::npos ? text.size() : comma;
    std::string entry = text.substr(cursor, end - cursor);
    TrimRight(entry);
    if (i == 0) INIZahlLesen(entry.c_str(), stil.Stil);
    else INIZahlLesen(entry.c_str(), *floats[i - 1]);
    cursor = comma == std::string::npos ? text.size() : comma + 1;
  }
}

// ---- component types -----------------------------------------------------------------------

namespace {

// The surface keys, each followed by the record's position.
constexpr const char* kBauteilSchluessel[14] = {
    "texturiert", "TexturUndFarbeMischen", "Farbe", "xRaport", "yRaport", "Drehung", "TexturBreite",
    "TexturHoehe", "OrgMasseVerwenden", "Name", "du", "dv", "facettieren", "Facettenlänge"};

std::string BauteilSchluessel(int i, int32_t n) { return kBauteilSchluessel[i] + std::to_string(n); }

// The main line's 14 entries in stored order; a null int pointer marks a float entry.
struct tHauptEintrag {
  int32_t* Zahl;
  float* Kommazahl;
};
void HauptEintraege(Bauteiltyp& t, tHauptEintrag e[14]) {
  Linienstil* stile[2] = {&t.Linie1, &t.Linie2};
  int32_t* werte[4] = {&t.Wert1, &t.Wert2, &t.Wert3, &t.Wert4};
  for (int s = 0; s < 2; ++s) {
    tHauptEintrag* h = e + s * 7;
    h[0] = {&stile[s]->Stil, nullptr};
    h[1] = {nullptr, &stile[s]->Breite};
    for (int c = 0; c < 3; ++c) h[2 + c] = {nullptr, &stile[s]->Farbe[c]};
    h[5] = {werte[s * 2], nullptr};
    h[6] = {werte[s * 2 + 1], nullptr};
  }
}

// Reads the main line; false when the indexed keys must not be read (no line, or a line that
// ends inside either line style).
bool HauptzeileLesen(const char* name, Bauteiltyp& t) {
  std::string text;
  if (!ReadRaw(SettingsFile(), g_section, name, text)) return false;
  tHauptEintrag e[14];
  HauptEintraege(t, e);
  size_t cursor = 0;
  for (int i = 0; i < 14; ++i) {
    if (cursor >= text.size()) return i == 7;  // the older form holds one line style only
    size_t comma = text.find(',', cursor);
    size_t end = comma == std::string::npos ? text.size() : comma;
    std::string entry = text.substr(cursor, end - cursor);
    TrimRight(entry);
    if (e[i].Zahl) INIZahlLesen(entry.c_str(), *e[i].Zahl);
    else INIZahlLesen(entry.c_str(), *e[i].Kommazahl);
    cursor = comma == std::string::npos ? text.size() : comma + 1;
  }
  return true;
}

}  // namespace

void BauteiltypLesen(const char* name, Bauteiltyp& t, int32_t n) {
  if (!name || !HauptzeileLesen(name, t)) return;
  auto k = [n](int i) { return BauteilSchluessel(i, n); };
  t.Texturiert = INIBoolLesenPerName(k(0).c_str(), t.Texturiert);
  t.TexturUndFarbeMischen = INIBoolLesenPerName(k(1).c_str(), t.TexturUndFarbeMischen);
  INISingleFeldLesenPerName(k(2).c_str(), t.Farbe, 2);
  t.xRaport = INISingleLesenPerName(k(3).c_str(), t.xRaport);
  t.yRaport = INISingleLesenPerName(k(4).c_str(), t.yRaport);
  t.Drehung = INISingleLesenPerName(k(5).c_str(), t.Drehung);
  t.TexturBreite = INISingleLesenPerName(k(6).c_str(), t.TexturBreite);
  t.TexturHoehe = INISingleLesenPerName(k(7).c_str(), t.TexturHoehe);
  t.OrgMasseVerwenden = INIBoolLesenPerName(k(8).c_str(), t.OrgMasseVerwenden);
  char textur[522];
  INIStringInPufferLesenPerName(k(9).c_str(), textur, sizeof textur, "");
  t.Textur = StdTexturindexAusName(textur);
  t.du = INISingleLesenPerName(k(10).c_str(), t.du);
  t.dv = INISingleLesenPerName(k(11).c_str(), t.dv);
  bool facettiert = INIBoolLesenPerName(k(12).c_str(), t.Facette.Art != 0);
  float laenge = INISingleLesenPerName(k(13).c_str(), t.Facette.Dicke);
  SchichtSetzenWennPositiv(t.Facette, facettiert ? 1 : 0, laenge);
}

void BauteiltypSchreiben(const char* name, const Bauteiltyp& typ, int32_t n) {
  if (!name) return;
  Bauteiltyp& t = const_cast<Bauteiltyp&>(typ);  // only read: the entry table takes pointers
  tHauptEintrag e[14];
  HauptEintraege(t, e);
  std::string zeile;
  for (int i = 0; i < 14; ++i) {
    if (i) zeile += ',';
    zeile += e[i].Zahl ? IntText(*e[i].Zahl) : FloatText(*e[i].Kommazahl);
  }
  Write(SettingsFile(), g_section, name, zeile.c_str());
  auto k = [n](int i) { return BauteilSchluessel(i, n); };
  INIBoolSchreibenPerName(k(0).c_str(), t.Texturiert);
  INIBoolSchreibenPerName(k(1).c_str(), t.TexturUndFarbeMischen);
  INISingleFeldSchreibenPerName(k(2).c_str(), t.Farbe, 2);
  INISingleSchreibenPerName(k(3).c_str(), t.xRaport);
  INISingleSchreibenPerName(k(4).c_str(), t.yRaport);
  INISingleSchreibenPerName(k(5).c_str(), t.Drehung);
  INISingleSchreibenPerName(k(6).c_str(), t.TexturBreite);
  INISingleSchreibenPerName(k(7).c_str(), t.TexturHoehe);
  INIBoolSchreibenPerName(k(8).c_str(), t.OrgMasseVerwenden);
  const char* textur = StdTexturnameAusIndex(t.Textur);
  INIStringSchreibenPerName(k(9).c_str(), textur ? textur : "");
  INISingleSchreibenPerName(k(10).c_str(), t.du);
  INISingleSchreibenPerName(k(11).c_str(), t.dv);
  INIBoolSchreibenPerName(k(12).c_str(), t.Facette.Art != 0);
  INISingleSchreibenPerName(k(13).c_str(), t.Facette.Dicke);
}

// ---- door extensions -------------------------------------------------------------------------

bool TuerenErweitererEintragen(tTuerenErweiterer* e, TCollection*& sammlung) {
  if (!e) return false;
  if (!sammlung) sammlung = new (std::nothrow) TCollection(true, 10, 5);
  if (!sammlung) {
    delete e;
    return false;
  }
  sammlung->Insert(e);
  return true;
}

bool TuerenErweitererAusDLLEintragen(TCollection*& sammlung, const char* ordner, const char* einstellung,
                                     const char* pfad) {
  tTuerenErweiterer* e = nullptr;
  try {
    e = tTuerenErweiterer::AusDLL(ordner, einstellung, pfad);
  } catch (...) {
    e = nullptr;
  }
  return TuerenErweitererEintragen(e, sammlung);
}

void TuerenDLLsImVerzeichnis(const char* ordner, TCollection*& sammlung) {
  std::string pfad = ordner ? ordner : "";
  if (!pfad.empty() && pfad.back() != '\\' && pfad.back() != '/') pfad += '\\';
  WIN32_FIND_DATAA f;
  HANDLE h = FindFirstFileA((pfad + "*.dll").c_str(), &f);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!(f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      TuerenErweitererAusDLLEintragen(sammlung, pfad.c_str(), nullptr, (pfad + f.cFileName).c_str());
  } while (FindNextFileA(h, &f));
  FindClose(h);
}

void TuerenDLLsAusINI(const char* ordner, TCollection*& sammlung) {
  INIAbschnittTextSetzen("Türenerweiterung");
  char* liste = INISchluesselListe();
  if (!liste) return;
  char wert[521];
  for (const char* k = liste; *k; k += strlen(k) + 1) {
    wert[0] = '\0';
    INIStringInPufferLesenPerName(k, wert, sizeof wert, "");
    TuerenErweitererAusDLLEintragen(sammlung, ordner, wert, k);
  }
  GlobalFree(liste);
}

bool TuerenErweitererSammeln(const char* ordner, TCollection*& sammlung) {
  sammlung = nullptr;
  TuerenDLLsImVerzeichnis(ordner, sammlung);
  TuerenDLLsAusINI(ordner, sammlung);
  if (sammlung && sammlung->Count == 0) {
    delete sammlung;
    sammlung = nullptr;
  }
  return sammlung != nullptr;
}

// ---- room-type file -------------------------------------------------------------------------

char* RaumtypINIStringLesen(const char* s, const char* k, const char* v) { return ReadText(RoomFile(), s, k, v); }

void RaumtypINIStringInPufferLesen(const char* s, const char* k, char* puffer, bool behalten, int maxLaenge) {
  if (!puffer || maxLaenge < 0) return;
  std::string text;
  bool read = ReadRaw(RoomFile(), s, k, text) && !text.empty();
  if (!read && behalten) return;
  if (!read) text.clear();
  if (text.size() > static_cast<size_t>(maxLaenge)) {
    FwProtokoll(("Einstellung gekürzt: " + std::string(k ? k : "")).c_str());
    text.resize(maxLaenge);
  }
  memcpy(puffer, text.c_str(), text.size() + 1);
}

bool RaumtypINIEintragVorhanden(const char* s, const char* k) {
  char buf[1025];
  return s && k && GetPrivateProfileStringA(s, k, "", buf, sizeof buf, RoomFile()) > 0;
}

int32_t RaumtypINILongLesen(const char* s, const char* k, int32_t v) { return ReadNumber(RoomFile(), s, k, v); }
int32_t RaumtypINIIntegerLesen(const char* s, const char* k, int32_t v) { return RaumtypINILongLesen(s, k, v); }
bool RaumtypINIBoolLesen(const char* s, const char* k, bool v) { return RaumtypINILongLesen(s, k, v ? 1 : 0) != 0; }
float RaumtypINISingleLesen(const char* s, const char* k, float v) { return ReadNumber(RoomFile(), s, k, v); }
void RaumtypINILongFeldLesen(const char* s, const char* k, int32_t* f, int h) { ReadList(RoomFile(), s, k, f, h); }
void RaumtypINISingleFeldLesen(const char* s, const char* k, float* f, int h) { ReadList(RoomFile(), s, k, f, h); }

void RaumtypINIV3Lesen(const char* s, const char* k, const float vorgabe[3], float vektor[3]) {
  float v[3] = {vorgabe[0], vorgabe[1], vorgabe[2]};
  ReadList(RoomFile(), s, k, v, 2);
  for (int i = 0; i < 3; ++i) vektor[i] = v[i];
}

void RaumtypINIGUIDLesen(const char* s, const char* k, const GUID& vorgabe, GUID& guid) {
  ReadGuid(RoomFile(), s, k, vorgabe, guid);
}

bool RaumtypINIStringSchreiben(const char* s, const char* k, const char* t) { return Write(RoomFile(), s, k, t); }
void RaumtypINILongSchreiben(const char* s, const char* k, int32_t w) { Write(RoomFile(), s, k, IntText(w).c_str()); }
void RaumtypINIIntegerSchreiben(const char* s, const char* k, int32_t w) { RaumtypINILongSchreiben(s, k, w); }
void RaumtypINIBoolSchreiben(const char* s, const char* k, bool w) { RaumtypINILongSchreiben(s, k, w ? 1 : 0); }
void RaumtypINISingleSchreiben(const char* s, const char* k, float w) { Write(RoomFile(), s, k, FloatText(w).c_str()); }
void RaumtypINILongFeldSchreiben(const char* s, const char* k, const int32_t* f, int h) {
  Write(RoomFile(), s, k, ListText<int32_t>(f, h, &IntEntry).c_str());
}
void RaumtypINISingleFeldSchreiben(const char* s, const char* k, const float* f, int h) {
  Write(RoomFile(), s, k, ListText<float>(f, h, &FloatText).c_str());
}
void RaumtypINIV3Schreiben(const char* s, const char* k, const float v[3]) { RaumtypINISingleFeldSchreiben(s, k, v, 2); }
void RaumtypINIGUIDSchreiben(const char* s, const char* k, const GUID& g) { Write(RoomFile(), s, k, GuidText(g).c_str()); }

// ---- terrain defaults ------------------------------------------------------------------------

namespace {

void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}
void PutF32(uint8_t* p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(p, v);
}
float GetF32(const uint8_t* p) {
  uint32_t v = GetU32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

void TexturSchreiben(const tTerrainDaten::tTextur& t, uint8_t* p) {
  p[0] = t.Gueltig;
  p[1] = t.Mischen;
  for (int i = 0; i < 3; ++i) PutF32(p + 2 + 4 * i, t.Farbe[i]);
  PutF32(p + 14, t.xRaport);
  PutF32(p + 18, t.yRaport);
  PutF32(p + 22, t.Drehung);
  PutF32(p + 26, t.TexturBreite);
  PutF32(p + 30, t.TexturHoehe);
  p[34] = t.OrgMasseVerwenden;
  PutU32(p + 35, static_cast<uint32_t>(t.Textur));
  PutF32(p + 39, t.du);
  PutF32(p + 43, t.dv);
}

void TexturLesen(const uint8_t* p, tTerrainDaten::tTextur& t) {
  t.Gueltig = p[0];
  t.Mischen = p[1];
  for (int i = 0; i < 3; ++i) t.Farbe[i] = GetF32(p + 2 + 4 * i);
  t.xRaport = GetF32(p + 14);
  t.yRaport = GetF32(p + 18);
  t.Drehung = GetF32(p + 22);
  t.TexturBreite = GetF32(p + 26);
  t.TexturHoehe = GetF32(p + 30);
  t.OrgMasseVerwenden = p[34];
  t.Textur = static_cast<int32_t>(GetU32(p + 35));
  t.du = GetF32(p + 39);
  t.dv = GetF32(p + 43);
}

constexpr const char* kGelaendeAbschnitte[3] = {"Gel\xE4nde", "Grundst\xFC" "ck", "Gel\xE4nde" "bereich"};
constexpr float kGelaendeFacetten[3] = {10.0f, 3.0f, 3.0f};

float Begrenzt(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

tTerrainDaten GelaendeStandardDaten[3];

void TerrainDatenSchreiben(const tTerrainDaten& d, uint8_t (&puffer)[kTerrainDatenGroesse]) {
  uint8_t* p = puffer;
  PutF32(p, d.Facettenlaenge);
  PutF32(p + 4, d.Hoehe);
  for (int i = 0; i < 9; ++i) PutF32(p + 8 + 4 * i, d.Matrix[i]);
  std::memcpy(p + 44, d.Material, sizeof d.Material);
  TexturSchreiben(d.Oberflaeche, p + 108);
  p[155] = d.Lichtkarte.Art;
  PutF32(p + 156, d.Lichtkarte.Dicke);
}

bool TerrainDatenLesen(const uint8_t* daten, size_t groesse, tTerrainDaten& d) {
  if (!daten || groesse < kTerrainDatenGroesse) return false;
  tTerrainDaten neu;
  neu.Facettenlaenge = GetF32(daten);
  neu.Hoehe = GetF32(daten + 4);
  for (int i = 0; i < 9; ++i) neu.Matrix[i] = GetF32(daten + 8 + 4 * i);
  std::memcpy(neu.Material, daten + 44, sizeof neu.Material);
  TexturLesen(daten + 108, neu.Oberflaeche);
  neu.Lichtkarte.Art = daten[155];
  neu.Lichtkarte.Dicke = GetF32(daten + 156);
  d = neu;
  return true;
}

void GelaendeStandardDatenInitialisieren() {
  for (int art = 0; art < 3; ++art) {
    tTerrainDaten d;
    d.Facettenlaenge = kGelaendeFacetten[art];
    // The engine's material starts with the diffuse colour: white.
    for (int i = 0; i < 3; ++i) PutF32(d.Material + 4 * i, 1.0f);
    for (float& f : d.Oberflaeche.Farbe) f = 1.0f;
    d.Oberflaeche.Gueltig = 1;
    d.Lichtkarte = tSchicht{1, 0.015f};
    GelaendeStandardDaten[art] = d;
  }
}

// The surface keys of the terrain sections: the plain family with the facet pair.
void GelaendeStandardDatenLesen() {
  GelaendeStandardDatenInitialisieren();
  for (int art = 0; art < 3; ++art) {
    tTerrainDaten& d = GelaendeStandardDaten[art];
    INIAbschnittTextSetzen(kGelaendeAbschnitte[art]);
    d.Facettenlaenge = Begrenzt(INISingleLesenPerName("Facettenl\xE4nge", d.Facettenlaenge), 0.1f, 100.0f);
    d.Hoehe = INISingleLesenPerName("H\xF6he", d.Hoehe);
    tTerrainDaten::tTextur& t = d.Oberflaeche;
    t.Gueltig = INIBoolLesenPerName("texturiert", t.Gueltig != 0) ? 1 : 0;
    t.Mischen = INIBoolLesenPerName("TexturUndFarbeMischen", t.Mischen != 0) ? 1 : 0;
    INISingleFeldLesenPerName("Farbe", t.Farbe, 2);
    t.xRaport = INISingleLesenPerName("xRaport", t.xRaport);
    t.yRaport = INISingleLesenPerName("yRaport", t.yRaport);
    t.Drehung = INISingleLesenPerName("Drehung", t.Drehung);
    t.TexturBreite = INISingleLesenPerName("TexturBreite", t.TexturBreite);
    t.TexturHoehe = INISingleLesenPerName("TexturHoehe", t.TexturHoehe);
    t.OrgMasseVerwenden = INIBoolLesenPerName("OrgMasseVerwenden", t.OrgMasseVerwenden != 0) ? 1 : 0;
    char textur[522];
    if (INIStringInPufferLesenPerName("Name", textur, sizeof textur, nullptr)) t.Textur = StdTexturindexAusName(textur);
    t.du = INISingleLesenPerName("du", t.du);
    t.dv = INISingleLesenPerName("dv", t.dv);
    // The facet length key of these sections is the area's own; the surface keeps only its
    // switch here, so the sampling density stays the built-in one.
    d.Lichtkarte.Art = INIBoolLesenPerName("facettieren", d.Lichtkarte.Art != 0) ? 1 : 0;
    SchichtNormieren(d.Lichtkarte);
  }
}

void GelaendeStandardDatenSchreiben(int32_t art) {
  if (art < 0 || art > 2) return;
  const tTerrainDaten& d = GelaendeStandardDaten[art];
  const tTerrainDaten::tTextur& t = d.Oberflaeche;
  INIAbschnittTextSetzen(kGelaendeAbschnitte[art]);
  INISingleSchreibenPerName("Facettenl\xE4nge", d.Facettenlaenge);
  INISingleSchreibenPerName("H\xF6he", d.Hoehe);
  INIBoolSchreibenPerName("texturiert", t.Gueltig != 0);
  INIBoolSchreibenPerName("TexturUndFarbeMischen", t.Mischen != 0);
  INISingleFeldSchreibenPerName("Farbe", t.Farbe, 2);
  INISingleSchreibenPerName("xRaport", t.xRaport);
  INISingleSchreibenPerName("yRaport", t.yRaport);
  INISingleSchreibenPerName("Drehung", t.Drehung);
  INISingleSchreibenPerName("TexturBreite", t.TexturBreite);
  INISingleSchreibenPerName("TexturHoehe", t.TexturHoehe);
  INIBoolSchreibenPerName("OrgMasseVerwenden", t.OrgMasseVerwenden != 0);
  const char* textur = StdTexturnameAusIndex(t.Textur);
  INIStringSchreibenPerName("Name", textur ? textur : "");
  INISingleSchreibenPerName("du", t.du);
  INISingleSchreibenPerName("dv", t.dv);
  INIBoolSchreibenPerName("facettieren", d.Lichtkarte.Art != 0);
}

bool GelaendeBereichsdatenUebernehmen(int32_t art, const tTerrainDaten& quelle, tTerrainDaten& ziel) {
  if (art < 0 || art > 2) return false;
  const tSchicht lichtkarte = GelaendeStandardDaten[art].Lichtkarte;
  ziel = quelle;
  ziel.Lichtkarte = lichtkarte;
  return true;
}
