// The surface pipette, the pipette and brush cursors, ray light for one wall segment, the marker
// collection's front, ending the current tool and the tab-control wrappers.
#include "Oberflaechenhilfen.h"

#include <cstring>
#include <string>

#include "Einstellungen.h"
#include "Hilfe.h"
#include "MBManager.h"
#include "Programmzustand.h"
#include "RayLight.h"
#include "Selektierbares.h"
#include "Textur.h"
#include "Texturmanager.h"
#include "Texturnamen.h"
#include "Windowshilfen.h"

namespace oberflaechenhilfen_intern {

tPipettenZustand g_pipette;
HCURSOR g_pipettenCursor[4] = {};
bool g_pipettenCursorGeladen = false;
HCURSOR g_pinselCursor[2] = {};
bool g_pinselCursorGeladen = false;
tMarkerSammlungFabrik g_markerFabrik = nullptr;
tAlleDModeMarker* g_marker = nullptr;
tWerkzeugBeender g_werkzeugBeender = nullptr;

constexpr char kAbschnitt[] = "Pipette";
constexpr char kModusSchluessel[] = "Übertragen";
constexpr char kMaterialSchluessel[] = "Material";
constexpr char kFlaecheSchluessel[] = "Oberfläche";
constexpr int kDialog = 4944, kHilfekontext = 16610;
constexpr int kRadioTextur = 768, kRadioMaterial = 770, kRadioBeides = 772, kAlsStandard = 1365, kHilfe = 256;
// Interaction states of the views: 3 and 4 a pipette action, 5 a ray-light brush action.
constexpr int32_t kPipetteNehmen = 3, kPipetteGeben = 4, kRayLightPinsel = 5;

// The default material of new surfaces: white, opaque, the engine's usual reflection.
matTyp StandardMaterial() {
  matTyp m{};
  for (float& d : m.diffuse) d = 1.0f;
  m.ka = 0.3f;
  m.kd = 0.7f;
  m.Oe = 1.0f;
  m.texIndex = -1;
  return m;
}

// The surface of a new pipette: untextured white, repeated once per metre.
tOberflaechenDaten StandardFlaeche() {
  tOberflaechenDaten f;
  for (float& c : f.Farbe) c = 1.0f;
  f.xRaport = f.yRaport = 1.0f;
  f.Breite = f.Hoehe = 1.0f;
  return f;
}

void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* p) {
  return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void PutF32(uint8_t* p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(p, v);
}
float GetF32(const uint8_t* p) {
  const uint32_t v = GetU32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

std::string AlsHex(const uint8_t* daten, size_t n) {
  static const char ziffern[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    s += ziffern[daten[i] >> 4];
    s += ziffern[daten[i] & 15];
  }
  return s;
}

int HexZiffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A stored record of exactly n bytes; anything else keeps the record as it was.
bool AusHex(const char* text, uint8_t* ziel, size_t n) {
  if (!text || std::strlen(text) != n * 2) return false;
  for (size_t i = 0; i < n; ++i) {
    const int hi = HexZiffer(text[2 * i]), lo = HexZiffer(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    ziel[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return true;
}

bool SatzLesen(const char* schluessel, uint8_t* ziel, size_t n) {
  char puffer[160] = {};
  INIStringInPufferLesenPerName(schluessel, puffer, sizeof puffer, "");
  return AusHex(puffer, ziel, n);
}

tTextur* TexturAusIndex(int32_t index) {
  const char* name = TexturnameAusIndex(index);
  tkvTexturManager* manager = derTexturManager();
  if (!name || !*name || !manager) return nullptr;
  return manager->TexturBesorgen(name);
}

int32_t TexturindexVon(tTextur* textur) {
  if (!textur) return 0;
  const char* name = textur->derRelativeName();
  return name && *name ? TexturindexAusName(name, false) : 0;
}

HCURSOR CursorLaden(int id) { return LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)); }

int RadioVonModus(uint8_t modus) {
  return modus == kPipetteMaterial ? kRadioMaterial : modus == kPipetteBeides ? kRadioBeides : kRadioTextur;
}

uint8_t ModusAusDialog(HWND dlg) {
  if (IsDlgButtonChecked(dlg, kRadioMaterial) == BST_CHECKED) return kPipetteMaterial;
  if (IsDlgButtonChecked(dlg, kRadioBeides) == BST_CHECKED) return kPipetteBeides;
  return kPipetteTextur;
}

INT_PTR CALLBACK PipettenDialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
  try {
    if (msg == WM_INITDIALOG) {
      CheckRadioButton(dlg, kRadioTextur, kRadioBeides, RadioVonModus(g_pipette.Modus));
      return TRUE;
    }
    if (msg != WM_COMMAND) return FALSE;
    switch (LOWORD(wp)) {
      case IDOK:
        g_pipette.Modus = ModusAusDialog(dlg);
        EndDialog(dlg, IDOK);
        return TRUE;
      case IDCANCEL:
        EndDialog(dlg, IDCANCEL);
        return TRUE;
      case kAlsStandard:
        // The choice becomes the default of later runs without closing the dialog.
        g_pipette.Modus = ModusAusDialog(dlg);
        PipetteSpeichern();
        return TRUE;
      case kHilfe:
        KontextHilfeZeigen(kHilfekontext);
        return TRUE;
      default:
        return FALSE;
    }
  } catch (...) {
    return FALSE;
  }
}

}  // namespace oberflaechenhilfen_intern

// ---- material record --------------------------------------------------------------------------
void MaterialsatzKodieren(const matTyp& m, uint8_t* ziel) {
  using namespace oberflaechenhilfen_intern;
  const float felder[14] = {m.diffuse[0], m.diffuse[1], m.diffuse[2], m.specular[0], m.specular[1],
                            m.specular[2], m.alpha, m.ka, m.kd, m.ks, m.Oe, m.e1, m.e2, m.e3};
  for (int i = 0; i < 14; ++i) PutF32(ziel + 4 * i, felder[i]);
  PutU32(ziel + 56, static_cast<uint32_t>(m.texIndex));
  PutU32(ziel + 60, m.Bits);
}

void MaterialsatzDekodieren(const uint8_t* quelle, matTyp& m) {
  using namespace oberflaechenhilfen_intern;
  float* felder[14] = {&m.diffuse[0], &m.diffuse[1], &m.diffuse[2], &m.specular[0], &m.specular[1],
                       &m.specular[2], &m.alpha, &m.ka, &m.kd, &m.ks, &m.Oe, &m.e1, &m.e2, &m.e3};
  for (int i = 0; i < 14; ++i) *felder[i] = GetF32(quelle + 4 * i);
  m.texIndex = static_cast<int32_t>(GetU32(quelle + 56));
  m.Bits = GetU32(quelle + 60);
}

// ---- pipette ----------------------------------------------------------------------------------
const tPipettenZustand& Pipette() { return oberflaechenhilfen_intern::g_pipette; }

void PipetteInitialisieren() {
  using namespace oberflaechenhilfen_intern;
  if (g_pipette.Initialisiert) return;
  g_pipette.Material = StandardMaterial();
  g_pipette.Flaeche = StandardFlaeche();
  tINIAbschnittWechsel abschnitt(kAbschnitt);
  const int32_t modus = INILongLesenPerName(kModusSchluessel, kPipetteTextur);
  g_pipette.Modus = static_cast<uint8_t>(modus < 0 ? 0 : modus > 2 ? 2 : modus);
  uint8_t satz[kMaterialsatzGroesse];
  if (SatzLesen(kMaterialSchluessel, satz, sizeof satz)) MaterialsatzDekodieren(satz, g_pipette.Material);
  uint8_t flaeche[kOberflaecheGroesse];
  if (SatzLesen(kFlaecheSchluessel, flaeche, sizeof flaeche)) OberflaecheDekodieren(flaeche, g_pipette.Flaeche);
  g_pipette.Initialisiert = true;
}

void PipetteVergessen() { oberflaechenhilfen_intern::g_pipette = tPipettenZustand{}; }

void PipetteSpeichern() {
  using namespace oberflaechenhilfen_intern;
  tINIAbschnittWechsel abschnitt(kAbschnitt);
  INILongSchreibenPerName(kModusSchluessel, g_pipette.Modus);
  uint8_t satz[kMaterialsatzGroesse];
  MaterialsatzKodieren(g_pipette.Material, satz);
  INIStringSchreibenPerName(kMaterialSchluessel, AlsHex(satz, sizeof satz).c_str());
  uint8_t flaeche[kOberflaecheGroesse];
  OberflaecheKodieren(g_pipette.Flaeche, flaeche);
  INIStringSchreibenPerName(kFlaecheSchluessel, AlsHex(flaeche, sizeof flaeche).c_str());
}

uint8_t PipettenModus() { return oberflaechenhilfen_intern::g_pipette.Modus; }

void PipetteModusSetzen(uint8_t modus) { oberflaechenhilfen_intern::g_pipette.Modus = modus > 2 ? 2 : modus; }

void PipetteHolen(matTyp& material, tTextur*& textur) {
  using namespace oberflaechenhilfen_intern;
  PipetteInitialisieren();
  material = g_pipette.Material;
  textur = g_pipette.Modus == kPipetteMaterial ? nullptr : TexturAusIndex(g_pipette.Flaeche.Textur);
}

void PipetteHolenMitFlaeche(matTyp& material, tTextur*& textur, tOberflaechenDaten& flaeche) {
  PipetteHolen(material, textur);
  if (textur) flaeche = oberflaechenhilfen_intern::g_pipette.Flaeche;
}

void PipetteSetzen(const matTyp& material, tTextur* textur, const tOberflaechenDaten& flaeche) {
  using namespace oberflaechenhilfen_intern;
  PipetteInitialisieren();
  if (g_pipette.Modus != kPipetteMaterial) {
    g_pipette.Flaeche = flaeche;
    g_pipette.Flaeche.Textur = TexturindexVon(textur);
  }
  if (g_pipette.Modus != kPipetteTextur) g_pipette.Material = material;
}

void PipetteFlaeche(tOberflaechenDaten& flaeche) { flaeche = oberflaechenhilfen_intern::g_pipette.Flaeche; }

bool PipetteDialog(HWND parent) {
  using namespace oberflaechenhilfen_intern;
  PipetteInitialisieren();
  const INT_PTR r = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kDialog), parent,
                                    PipettenDialogProc, 0);
  if (r != IDOK) return false;
  PipetteSpeichern();
  return true;
}

bool PipetteBeenden() {
  using namespace oberflaechenhilfen_intern;
  tViewEingabe& e = ViewEingabe();
  if ((e.Mausmodus != kPipetteNehmen && e.Mausmodus != kPipetteGeben) || !HauptfensterDienste()) return false;
  e.Mausmodus = 0;
  HauptfensterDienste()->PipettenknoepfeDruecken();
  return true;
}

void PipettenCursor(bool a, bool b) {
  using namespace oberflaechenhilfen_intern;
  if (!g_pipettenCursorGeladen) {
    const int ids[4] = {773, 772, 775, 774};
    for (int i = 0; i < 4; ++i) g_pipettenCursor[i] = CursorLaden(ids[i]);
    g_pipettenCursorGeladen = true;
  }
  SetzeCursor(g_pipettenCursor[2 * (a ? 1 : 0) + (b ? 1 : 0)]);
}

// ---- ray-light brush ----------------------------------------------------------------------------
void RayLightPinselCursor(int32_t i) {
  using namespace oberflaechenhilfen_intern;
  if (!g_pinselCursorGeladen) {
    g_pinselCursor[0] = CursorLaden(777);
    g_pinselCursor[1] = CursorLaden(776);
    g_pinselCursorGeladen = true;
  }
  if (i == 0 || i == 1) SetzeCursor(g_pinselCursor[i]);
}

bool RayLightPinselBeenden() {
  using namespace oberflaechenhilfen_intern;
  tViewEingabe& e = ViewEingabe();
  if (e.Mausmodus != kRayLightPinsel || !HauptfensterDienste()) return false;
  e.Mausmodus = 0;
  HauptfensterDienste()->RayLightPinselknopfDruecken();
  return true;
}

void RayLightFuerSegment(int32_t a, int32_t b, tkvSegment* segment) {
  const int32_t wert = a != 0 ? a : b;
  if (wert == 0) return;
  tRayLightAnsichten* ansichten = RayLightAnsichten();
  tMBManager* manager = ansichten ? ansichten->Aktueller3DManager() : nullptr;
  if (!manager) return;
  RayLightSegmentAnfordern(wert, segment);
  ansichten->RayLightEin(manager);
  RayLightSegmentAnfordern(0, nullptr);
}

// ---- direct-mode markers --------------------------------------------------------------------------
void MarkerSammlungFabrikSetzen(tMarkerSammlungFabrik fabrik) { oberflaechenhilfen_intern::g_markerFabrik = fabrik; }

tDModeMarker* ErzeugeMarkerFuerSelektierbares(tkvSelektierbares* element) {
  using namespace oberflaechenhilfen_intern;
  if (!g_marker && g_markerFabrik) {
    g_marker = g_markerFabrik();
    if (g_marker && !DModeMarkerRegistry()) DModeMarkerRegistrySetzen(g_marker);
  }
  return g_marker ? g_marker->ErzeugeMarkerFuerSelektierbares(element) : nullptr;
}

void LoescheMarker(tDModeMarker*& marker) {
  using namespace oberflaechenhilfen_intern;
  if (g_marker) {
    g_marker->LoescheMarker(marker);
    return;
  }
  delete marker;
  marker = nullptr;
}

bool MarkerSelektieren(tDModeMarker* marker, bool an) {
  using namespace oberflaechenhilfen_intern;
  return g_marker && g_marker->MarkerSelektieren(marker, an);
}

void MarkerSammlungFreigeben() {
  using namespace oberflaechenhilfen_intern;
  if (DModeMarkerRegistry() == g_marker) DModeMarkerRegistrySetzen(nullptr);
  delete g_marker;
  g_marker = nullptr;
}

// ---- tools --------------------------------------------------------------------------------------
void WerkzeugBeenderSetzen(tWerkzeugBeender beender) { oberflaechenhilfen_intern::g_werkzeugBeender = beender; }

void WerkzeugBeenden() {
  if (oberflaechenhilfen_intern::g_werkzeugBeender) oberflaechenhilfen_intern::g_werkzeugBeender();
}

// ---- tab controls -------------------------------------------------------------------------------
int32_t TabEinfuegen(HWND tab, int32_t index, TCITEMA& eintrag) {
  return static_cast<int32_t>(SendMessageA(tab, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&eintrag)));
}

int32_t TabAktuell(HWND tab) { return static_cast<int32_t>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)); }

int32_t TabWaehlen(HWND tab, int32_t index) {
  return static_cast<int32_t>(SendMessageA(tab, TCM_SETCURSEL, index, 0));
}

int32_t TabAnzahl(HWND tab) { return static_cast<int32_t>(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0)); }

void TabRechtAnpassen(HWND tab, bool groesser, RECT& r) {
  SendMessageA(tab, TCM_ADJUSTRECT, groesser ? TRUE : FALSE, reinterpret_cast<LPARAM>(&r));
}

bool TabBilderSetzen(HWND tab, HIMAGELIST bilder) {
  return SendMessageA(tab, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(bilder)) != 0;
}
