// Material index names and defaults.
#include "Materialindex.h"

#include "Einstellungen.h"
#include "ResTexte.h"
#include "Texte.h"
#include "VirtuelleDatei.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace materialindex {

// Section name strings by kind; kind 5 (walls) and 6 (wall sides) are not in string order.
constexpr int32_t kAbschnittText[kMaterialArten] = {18787, 18788, 18789, 18790, 18791, 18793, 18792, 18794};
constexpr int32_t kNichtBelegt = 18784;
constexpr int32_t kUnbekannt = 18785;
constexpr int32_t kDateiname = 18786;
constexpr uint16_t kEinstellungsAbschnitt = 26720;
constexpr DWORD kSchluesselPuffer = 30000;
constexpr DWORD kWertPuffer = 522;

tMatIdxINIAbschnitt* g_abschnitte[kMaterialArten] = {};
bool g_geladen = false;
int32_t g_standard[kMaterialArten] = {};

bool GueltigeArt(int32_t art) { return art >= 0 && art < kMaterialArten; }

bool Abschnittsname(int32_t art, std::string& name) {
  if (!GueltigeArt(art)) return false;
  const char* t = ResText(kAbschnittText[art]);
  if (!t || !*t) return false;
  name = t;
  return true;
}

// A decimal integer and nothing else.
bool GanzeZahl(const char* text, int32_t& wert) {
  if (!text || !*text) return false;
  char* ende = nullptr;
  const long v = std::strtol(text, &ende, 10);
  if (*ende != 0) return false;
  wert = static_cast<int32_t>(v);
  return true;
}

tMatIdxINIAbschnitt* AbschnittLesen(int32_t art, const std::string& datei) {
  std::string name;
  if (!Abschnittsname(art, name)) return nullptr;
  std::vector<char> schluessel(kSchluesselPuffer, 0);
  GetPrivateProfileStringA(name.c_str(), nullptr, "", schluessel.data(), kSchluesselPuffer, datei.c_str());
  tMatIdxINIAbschnitt* a = art == 0 ? new (std::nothrow) tMatIdxINIAbschnittAllgemein() : new (std::nothrow) tMatIdxINIAbschnitt();
  if (!a) return nullptr;
  char wert[kWertPuffer + 1];
  for (const char* k = schluessel.data(); *k; k += std::strlen(k) + 1) {
    int32_t index = 0;
    if (!GanzeZahl(k, index)) continue;
    GetPrivateProfileStringA(name.c_str(), k, k, wert, kWertPuffer, datei.c_str());
    if (wert[0] && !a->MitIndex(index)) a->Insert(new tMatIdxINIEintrag(index, wert));
  }
  if (a->Count == 0) {
    delete a;
    return nullptr;
  }
  return a;
}

tMatIdxINIAbschnitt* Abschnitt(int32_t art) {
  MaterialIndexLaden();
  return GueltigeArt(art) ? g_abschnitte[art] : nullptr;
}

}  // namespace materialindex

// ---- entries and sections ------------------------------------------------------------------------

tMatIdxINIEintrag::tMatIdxINIEintrag(int32_t index, const char* name) : Index(index), Name(StrKopieOderNil(name)) {}
tMatIdxINIEintrag::~tMatIdxINIEintrag() { StrFreigeben(Name); }

int32_t tMatIdxINIAbschnitt::Compare(void* key1, void* key2) {
  const int32_t a = *static_cast<int32_t*>(key1), b = *static_cast<int32_t*>(key2);
  return a < b ? -1 : a > b ? 1 : 0;
}

void* tMatIdxINIAbschnitt::KeyOf(void* item) { return &static_cast<tMatIdxINIEintrag*>(item)->Index; }

tMatIdxINIEintrag* tMatIdxINIAbschnitt::MitIndex(int32_t index) {
  int32_t i = 0;
  return Search(&index, i) ? Eintrag(i) : nullptr;
}

// ---- loading and lookups -------------------------------------------------------------------------

void MaterialIndexLaden() {
  using namespace materialindex;
  if (g_geladen) return;
  g_geladen = true;  // also when the file is missing: it is looked for once
  const char* dateiname = ResText(kDateiname);
  const std::string datei = ProgrammordnerDatei(dateiname ? dateiname : "Material.ini");
  if (!DateiLesbar(datei.c_str())) return;
  for (int32_t art = 0; art < kMaterialArten; ++art) {
    try {
      g_abschnitte[art] = AbschnittLesen(art, datei);
    } catch (...) {
      g_abschnitte[art] = nullptr;
    }
  }
  // The general section always names index 0, so it is never empty.
  if (g_abschnitte[0] && !g_abschnitte[0]->MitIndex(0)) {
    const char* t = ResText(kNichtBelegt);
    g_abschnitte[0]->Insert(new tMatIdxINIEintrag(0, t ? t : "<nicht belegt>"));
  }
}

void MaterialIndexFreigeben() {
  using namespace materialindex;
  for (tMatIdxINIAbschnitt*& a : g_abschnitte) {
    delete a;
    a = nullptr;
  }
  g_geladen = false;
}

bool MaterialIndexVorhanden(int32_t art) { return MaterialIndexAnzahl(art) > 0; }

int32_t MaterialIndexAnzahl(int32_t art) {
  tMatIdxINIAbschnitt* a = materialindex::Abschnitt(art);
  return a ? a->Count : 0;
}

int32_t MaterialIndexAnPosition(int32_t art, int32_t position) {
  tMatIdxINIAbschnitt* a = materialindex::Abschnitt(art);
  tMatIdxINIEintrag* e = a ? a->Eintrag(position) : nullptr;
  return e ? e->Index : 0;
}

bool MaterialIndexSuchen(int32_t art, int32_t index, const char*& name) {
  tMatIdxINIAbschnitt* a = materialindex::Abschnitt(art);
  tMatIdxINIEintrag* e = a ? a->MitIndex(index) : nullptr;
  name = e ? e->Name : nullptr;
  return e != nullptr;
}

bool MaterialIndexBekannt(int32_t art, int32_t index) {
  const char* name = nullptr;
  return MaterialIndexSuchen(art, index, name);
}

bool MaterialIndexBekanntAuchAllgemein(int32_t art, int32_t index, bool auchAllgemein) {
  return MaterialIndexBekannt(art, index) || (auchAllgemein && art != 0 && MaterialIndexBekannt(0, index));
}

bool AbschnittsnameHolen(int32_t art, char* puffer, int32_t groesse) {
  std::string name;
  if (!puffer || groesse <= 0 || !materialindex::Abschnittsname(art, name)) return false;
  snprintf(puffer, static_cast<size_t>(groesse), "%s", name.c_str());
  return true;
}

// ---- defaults ------------------------------------------------------------------------------------

void StandardwerteLaden() {
  using namespace materialindex;
  for (int32_t art = 0; art < kMaterialArten; ++art) {
    g_standard[art] = 0;
    std::string name;
    if (!Abschnittsname(art, name) || !INIAbschnittSetzen(kEinstellungsAbschnitt)) continue;
    g_standard[art] = INILongLesenPerName(name.c_str(), 0);
  }
}

int32_t StandardwerteHolen(int32_t art) {
  MaterialIndexLaden();
  return materialindex::GueltigeArt(art) ? materialindex::g_standard[art] : 0;
}

int32_t StandardwerteSicherstellen(int32_t x) {
  MaterialIndexLaden();
  return x;
}

bool StandardwerteSetzen(int32_t art, int32_t index, bool schreiben) {
  using namespace materialindex;
  if (!GueltigeArt(art)) return true;
  g_standard[art] = index;
  std::string name;
  if (schreiben && Abschnittsname(art, name) && INIAbschnittSetzen(kEinstellungsAbschnitt))
    INILongSchreibenPerName(name.c_str(), index);
  return true;
}

// ---- the drop-down -------------------------------------------------------------------------------

tMatIDXDropDownListBox::tMatIDXDropDownListBox(TWindowsObject* parent, int id, int32_t art, int32_t* index)
    : tDropDownListBox(parent, id), Art(art) {
  Daten = index;
}

void tMatIDXDropDownListBox::SetupWindow() {
  InitialFuellen();
  tDropDownListBox::SetupWindow();
}

void tMatIDXDropDownListBox::InitialFuellen() {
  if (Gefuellt || !WindowHandle) return;
  Gefuellt = true;
  SetRedraw(false);
  ResetContent();
  tMatIdxINIAbschnitt* allgemein = materialindex::Abschnitt(0);
  tMatIdxINIAbschnitt* eigen = Art != 0 ? materialindex::Abschnitt(Art) : nullptr;
  auto eintragen = [this](tMatIdxINIEintrag* e) {
    const int32_t n = AddString(e->Name);
    if (n >= 0) SetItemData(n, e->Index);
  };
  // General names the kind does not name itself, then the kind's own.
  for (int32_t i = 0; allgemein && i < allgemein->Count; ++i)
    if (!eigen || !eigen->MitIndex(allgemein->Eintrag(i)->Index)) eintragen(allgemein->Eintrag(i));
  for (int32_t i = 0; eigen && i < eigen->Count; ++i) eintragen(eigen->Eintrag(i));
  SetRedraw(true);
}

void tMatIDXDropDownListBox::Auswaehlen(int32_t index) {
  int32_t n = getItemDataIndex(index);
  if (n < 0) {
    char vorlage[128], text[160];
    if (!ResTextLaden(vorlage, sizeof vorlage, materialindex::kUnbekannt)) snprintf(vorlage, sizeof vorlage, "%%d");
    snprintf(text, sizeof text, vorlage, static_cast<int>(index));
    n = AddString(text);
    if (n >= 0) SetItemData(n, index);
  }
  SetCurSel(n);
}

uint16_t tMatIDXDropDownListBox::TransferPointer(void* adresse, uint16_t richtung) {
  InitialFuellen();
  auto* index = static_cast<int32_t*>(adresse);
  if (index && richtung == tfGetData) {
    const int32_t n = GetCurSel();
    if (n >= 0) *index = static_cast<int32_t>(GetItemData(n));
  } else if (index && richtung == tfSetData) {
    Auswaehlen(*index);
  }
  return 4;
}

void tMatIDXDropDownListBox::GetVariant(int32_t n, DlgTransferVariant& v) {
  std::memset(&v, 0, sizeof v);
  v.Typ = dtLong;
  if (n < 0 || (SubObjAnzahl > 0 && n >= SubObjAnzahl)) return;
  int32_t index = 0;
  TransferPointer(&index, tfGetData);
  v.Gueltig = 1;
  v.Wert.Long = index;
}

void tMatIDXDropDownListBox::SetVariant(int32_t, const DlgTransferVariant& v) {
  if (v.Typ == dtLong) {
    InitialFuellen();
    Auswaehlen(v.Wert.Long);
  } else if (v.Typ == dtText && v.Wert.Text) {
    InitialFuellen();
    const int32_t n = FindStringExact(v.Wert.Text);
    char text[523];
    // The exact search ignores case; the variant's text must match exactly.
    if (n >= 0 && GetText(n, text, sizeof text) >= 0 && std::strcmp(text, v.Wert.Text) == 0) SetCurSel(n);
  }
}

void tMatIDXDropDownListBox::Dispatch(uint32_t number, TMessage& msg) {
  tDropDownListBox::Dispatch(number, msg);
  if (number != kNotifyRouting + CBN_DROPDOWN || !WindowHandle) return;
  RECT r;
  GetWindowRect(WindowHandle, &r);
  const int32_t breit = std::min(GroessteBreite() * 85 / 100, 3 * static_cast<int32_t>(r.right - r.left));
  if (breit > SendMessageA(WindowHandle, CB_GETDROPPEDWIDTH, 0, 0)) SendMessageA(WindowHandle, CB_SETDROPPEDWIDTH, breit, 0);
}

tMatIDXDropDownListBox* MaterialIndexListeErzeugen(TWindowsObject* dialog, int id, int32_t art, int32_t* index) {
  MaterialIndexLaden();
  if (MaterialIndexAnzahl(art) == 0 && MaterialIndexAnzahl(0) == 0) return nullptr;
  try {
    return new tMatIDXDropDownListBox(dialog, id, art, index);
  } catch (...) {
    return nullptr;
  }
}
