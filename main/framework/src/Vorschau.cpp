// Preview windows, the file dialog's preview hook, the 3D input device and panorama records.
#include "Vorschau.h"

#include "Dialogbasen.h"
#include "Modul64.h"
#include "Texte.h"
#include "VirtuelleDatei.h"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <memory>
#include <string>

// ---- the painter --------------------------------------------------------------------------------

tPreviewer::~tPreviewer() { BeendePreview(); }

void tPreviewer::Setup(tPreviewFenster* fenster) { dasFenster = fenster; }

void tPreviewer::SetzePreviewdatei(const char* name) {
  if (lstrcmpiA(StrOderLeer(Datei), StrOderLeer(name)) == 0) return;
  if (Datei) BeendePreview();
  Datei = StrKopieOderNil(name);
}

void tPreviewer::BeendePreview() {
  if (!Datei) return;
  if (dasFenster && IsWindow(dasFenster->Fenster)) InvalidateRect(dasFenster->Fenster, nullptr, TRUE);
  StrFreigeben(Datei);
}

bool tPreviewer::MitOKBeenden(void*) { return true; }

void tPreviewer::TabSelChanged(void*) {}

void tPreviewer::Paint(HDC dc, const RECT&) {
  if (Datei) TextOutA(dc, 10, 10, Datei, static_cast<int>(std::strlen(Datei)));
}

// ---- the window ---------------------------------------------------------------------------------

tPreviewFenster::~tPreviewFenster() { delete derPreviewer; }

bool tPreviewFenster::DispatchMsg(TMessage& msg) {
  if (msg.Message == WM_NCCREATE && Fenster) {
    // Whatever the template says, a preview is a plain child.
    const LONG stil = GetWindowLongA(Fenster, GWL_STYLE);
    SetWindowLongA(Fenster, GWL_STYLE, (stil & WS_VISIBLE) | WS_CHILD);
  }
  return t3DRahmenfenster::DispatchMsg(msg);
}

void tPreviewFenster::Paint(HDC dc, PAINTSTRUCT& ps) {
  if (derPreviewer) derPreviewer->Paint(dc, ps.rcPaint);
}

void tPreviewFenster::SetzePreviewer(tPreviewer* previewer) {
  if (derPreviewer != previewer) delete derPreviewer;
  derPreviewer = previewer;
  if (previewer) previewer->Setup(this);
}

void tPreviewFenster::NeuePrevDatei(const char* name) {
  if (derPreviewer) derPreviewer->SetzePreviewdatei(name);
  if (Fenster) InvalidateRect(Fenster, nullptr, FALSE);
}

void tPreviewFenster::BeendePreview() {
  if (derPreviewer) derPreviewer->BeendePreview();
}

void tPreviewFenster::TabSelChanged(void* daten) {
  if (derPreviewer) derPreviewer->TabSelChanged(daten);
}

bool tPreviewFenster::MitOKBeenden(void* daten) { return !derPreviewer || derPreviewer->MitOKBeenden(daten); }

void tPreviewFenster::GetTheClientRect(RECT& r) {
  r = RECT{0, 0, 0, 0};
  if (Fenster) GetClientRect(Fenster, &r);
}

namespace vorschau {

tsimplesFenster* MachePreview(HWND fenster, LPARAM) { return new tPreviewFenster(fenster); }

// Items of the file dialog's preview template.
constexpr int kVorschauKnopf = 1282;
constexpr int kPreview = 1284;
constexpr int kSofort = 1286;
constexpr int kOption = 1296;
constexpr int kDateiListe = 1120;
constexpr int kPfadPuffer = 523;

bool g_sofort = true;
bool g_option = true;  // the remembered state of item 1296
LONG g_optionOben = 0;  // its top edge, screen coordinates

tPreviewFenster* Preview(HWND dialog) {
  return dynamic_cast<tPreviewFenster*>(SimplesFensterVonHandle(GetDlgItem(dialog, kPreview)));
}

void JetztZeigen(HWND dialog) {
  tPreviewFenster* p = Preview(dialog);
  if (!p) return;
  char pfad[kPfadPuffer + 1] = "";
  LRESULT n = SendMessageA(dialog, CDM_GETFILEPATH, kPfadPuffer, reinterpret_cast<LPARAM>(pfad));
  if (n <= 0) n = SendMessageA(GetParent(dialog), CDM_GETFILEPATH, kPfadPuffer, reinterpret_cast<LPARAM>(pfad));
  if (n > 0 && DateiLesbar(pfad)) p->NeuePrevDatei(pfad);
  else p->BeendePreview();
}

void Aktualisieren(HWND dialog) {
  HWND box = GetDlgItem(dialog, kSofort);
  g_sofort = !box || IsDlgButtonChecked(dialog, kSofort) == BST_CHECKED;
  if (g_sofort) JetztZeigen(dialog);
  else if (tPreviewFenster* p = Preview(dialog)) p->BeendePreview();
}

// Item 1296 stays left of the preview at its first height when the dialog moves or grows.
void OptionNachfuehren(HWND dialog) {
  HWND option = GetDlgItem(dialog, kOption);
  HWND preview = GetDlgItem(dialog, kPreview);
  if (!option || !preview) return;
  RECT p;
  GetWindowRect(preview, &p);
  POINT ziel{p.left, g_optionOben};
  ScreenToClient(dialog, &ziel);
  SetWindowPos(option, nullptr, ziel.x, ziel.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Eroeffnen(HWND dialog, const OPENFILENAMEA* ofn) {
  Dialog3DAussehen(dialog, 0xFFFF);
  if (tPreviewFenster* p = Preview(dialog))
    if (ofn && ofn->lCustData) p->SetzePreviewer(reinterpret_cast<tPreviewer*>(ofn->lCustData));
  ShowWindow(GetDlgItem(dialog, kSofort), SW_HIDE);
  if (HWND option = GetDlgItem(dialog, kOption)) {
    CheckDlgButton(dialog, kOption, g_option ? BST_CHECKED : BST_UNCHECKED);
    RECT r;
    GetWindowRect(option, &r);
    g_optionOben = r.top;
  }
}

UINT_PTR Benachrichtigt(HWND dialog, const NMHDR* n) {
  if (!n) return 0;
  if (n->code == CDN_SELCHANGE) {
    Aktualisieren(dialog);
  } else if (n->code == CDN_FILEOK) {
    tPreviewFenster* p = Preview(dialog);
    if (p && !p->MitOKBeenden(const_cast<NMHDR*>(n))) {
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, -1);
      return 1;  // OK refused: the dialog stays open
    }
  } else if (n->code == static_cast<UINT>(TCN_SELCHANGE)) {
    if (tPreviewFenster* p = Preview(dialog)) p->TabSelChanged(const_cast<NMHDR*>(n));
  }
  return 0;
}

}  // namespace vorschau

void PreviewKlasseAnmelden() { KlasseAnmelden(nullptr, &RahmenKlasseFuellen, "Preview32", &vorschau::MachePreview); }

bool PreviewSofortAnzeigen() { return vorschau::g_sofort; }
void PreviewSofortAnzeigenSetzen(bool an) { vorschau::g_sofort = an; }
bool PreviewOption() { return vorschau::g_option; }
void PreviewOptionSetzen(bool an) { vorschau::g_option = an; }

UINT_PTR CALLBACK PreviewDateiHook(HWND dialog, UINT meldung, WPARAM wp, LPARAM lp) {
  using namespace vorschau;
  try {
    switch (meldung) {
      case WM_INITDIALOG: Eroeffnen(dialog, reinterpret_cast<const OPENFILENAMEA*>(lp)); return 0;
      case WM_COMMAND:
        switch (LOWORD(wp)) {
          case kVorschauKnopf: JetztZeigen(dialog); break;
          case kSofort: Aktualisieren(dialog); break;
          case kOption: g_option = IsDlgButtonChecked(dialog, kOption) == BST_CHECKED; break;
          case kDateiListe:
            if (HIWORD(wp) == 1) Aktualisieren(dialog);
            break;
          default: break;
        }
        return 0;
      case WM_NOTIFY: return Benachrichtigt(dialog, reinterpret_cast<const NMHDR*>(lp));
      case WM_SIZE:
      case WM_MOVE: OptionNachfuehren(dialog); return 0;
      default: return 0;
    }
  } catch (...) {
    return 0;
  }
}

// ---- 3D input device ----------------------------------------------------------------------------

namespace spacemouse {

// What the polling thread and the main thread share. The thread holds its own reference, so a
// thread that outlives the wait at its stop still finds its critical section.
struct Geteilt {
  CRITICAL_SECTION Abschnitt;
  SpacemouseDaten Satz{};
  bool Gueltig = false;
  bool Stop = false;
  Geteilt() { InitializeCriticalSection(&Abschnitt); }
  ~Geteilt() { DeleteCriticalSection(&Abschnitt); }
  Geteilt(const Geteilt&) = delete;
  Geteilt& operator=(const Geteilt&) = delete;
};

constexpr uint32_t kKnopfBits = 0x1F8FC;
constexpr uint32_t kSperre1 = 512;
constexpr uint32_t kSperre2 = 1024;
constexpr DWORD kWarten = 2000;
constexpr DWORD kTakt = 120;

HMODULE g_modul = nullptr;
PFN_InitSpacemouse g_init = nullptr;
PFN_QuerySpacemouse g_query = nullptr;
PFN_ExitSpacemouse g_exit = nullptr;
HANDLE g_thread = nullptr;
std::shared_ptr<Geteilt> g_geteilt;
SpacemouseDaten g_letzter{};
bool g_letzterGueltig = false;
bool g_sperre[2] = {false, false};
// A polling thread that did not stop in time may still be inside the library: it stays loaded.
bool g_modulBehalten = false;

template <class Fn> Fn Einsprung(HMODULE m, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(m, name)));
}


DWORD WINAPI Abfrageschleife(LPVOID p) {
  std::unique_ptr<std::shared_ptr<Geteilt>> halter(static_cast<std::shared_ptr<Geteilt>*>(p));
  Geteilt& g = **halter;
  for (;;) {
    SpacemouseDaten lokal{};
    const bool ok = SpacemouseAbfragen(lokal);
    EnterCriticalSection(&g.Abschnitt);
    g.Satz = lokal;
    g.Gueltig = ok;
    const bool stop = g.Stop;
    LeaveCriticalSection(&g.Abschnitt);
    if (stop) return 0;
    Sleep(kTakt);
  }
}

}  // namespace spacemouse

bool SpacemouseLaden() {
  using namespace spacemouse;
  if (g_modul) return true;
  const std::string pfad = ProgrammordnerDatei("ovSpaceM.dll");
  if (!Modul64Bit(pfad.c_str())) return false;
  HMODULE m = LoadLibraryA(pfad.c_str());
  if (!m) return false;
  auto init = Einsprung<PFN_InitSpacemouse>(m, "InitSpacemouse");
  auto query = Einsprung<PFN_QuerySpacemouse>(m, "QuerySpacemouse");
  auto exit = Einsprung<PFN_ExitSpacemouse>(m, "ExitSpacemouse");
  if (!init || !query || !exit) {  // bound as a whole or not at all
    FreeLibrary(m);
    return false;
  }
  g_modul = m, g_init = init, g_query = query, g_exit = exit;
  return true;
}

bool SpacemouseStarten() {
  if (!SpacemouseLaden()) return false;
  try {
    return spacemouse::g_init() > 0;
  } catch (...) {
    return false;
  }
}

bool SpacemouseAbfragen(SpacemouseDaten& daten) {
  using namespace spacemouse;
  if (!g_query) return false;
  int32_t antwort = 0;
  try {
    antwort = g_query(&daten);
  } catch (...) {
    daten = SpacemouseDaten{};
    return false;
  }
  if (!antwort) return false;
  const uint32_t maske = daten.Knoepfe;
  daten.Knoepfe = maske & kKnopfBits;
  if (maske & kSperre1) g_sperre[0] = !g_sperre[0];
  if (maske & kSperre2) g_sperre[1] = !g_sperre[1];
  if (g_sperre[0]) daten.Achse[1] = 0;
  if (g_sperre[1]) daten.Achse[3] = 0;
  return true;
}

bool SpacemouseThread(bool an) {
  using namespace spacemouse;
  if (an) {
    if (g_thread) return true;
    g_geteilt = std::make_shared<Geteilt>();
    auto* kopie = new std::shared_ptr<Geteilt>(g_geteilt);
    g_thread = CreateThread(nullptr, 0, &Abfrageschleife, kopie, 0, nullptr);
    if (!g_thread) {
      delete kopie;
      g_geteilt.reset();
    }
    return g_thread != nullptr;
  }
  if (!g_thread) return false;
  EnterCriticalSection(&g_geteilt->Abschnitt);
  g_geteilt->Stop = true;
  LeaveCriticalSection(&g_geteilt->Abschnitt);
  if (WaitForSingleObject(g_thread, kWarten) != WAIT_OBJECT_0) g_modulBehalten = true;
  CloseHandle(g_thread);
  g_thread = nullptr;
  g_geteilt.reset();  // a thread still running keeps its own reference
  return false;
}

bool SpacemouseLesen(SpacemouseDaten& daten) {
  using namespace spacemouse;
  if (g_thread && g_geteilt) {
    EnterCriticalSection(&g_geteilt->Abschnitt);
    daten = g_geteilt->Satz;
    const bool gueltig = g_geteilt->Gueltig;
    LeaveCriticalSection(&g_geteilt->Abschnitt);
    return gueltig;
  }
  g_letzterGueltig = SpacemouseAbfragen(g_letzter);
  daten = g_letzter;
  return g_letzterGueltig;
}

bool SpacemouseBeenden() {
  using namespace spacemouse;
  SpacemouseThread(false);
  bool ergebnis = false;
  if (g_exit) {
    try {
      ergebnis = g_exit() != 0;
    } catch (...) {
      ergebnis = false;
    }
  }
  if (g_modul && !g_modulBehalten) FreeLibrary(g_modul);
  g_modul = nullptr;
  g_init = nullptr, g_query = nullptr, g_exit = nullptr;
  return ergebnis;
}

bool SpacemouseSperre(int nummer) { return nummer >= 0 && nummer < 2 && spacemouse::g_sperre[nummer]; }

// ---- panorama views -----------------------------------------------------------------------------

namespace panorama {

// 4:3 monitors by their diagonal, then a projection wall; entries 0 and 9 are empty.
constexpr tBildschirmgroesse kTabelle[11] = {
    {{0, 0, 0, 0, 0, 0}},           {{0.28448f, 0.21336f, 0, 0, 0, 0}}, {{0.3048f, 0.2286f, 0, 0, 0, 0}},
    {{0.32512f, 0.24384f, 0, 0, 0, 0}}, {{0.34544f, 0.25908f, 0, 0, 0, 0}}, {{0.36576f, 0.27432f, 0, 0, 0, 0}},
    {{0.38608f, 0.28956f, 0, 0, 0, 0}}, {{0.4064f, 0.3048f, 0, 0, 0, 0}},   {{0.42672f, 0.32004f, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0}},           {{3.0f, 3.0f, 0, 0, 0, 0}},
};

}  // namespace panorama

bool BildschirmgroesseGueltig(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(std::size(panorama::kTabelle))) return false;
  const tBildschirmgroesse& g = panorama::kTabelle[index];
  return g.Wert[0] > 0 && g.Wert[1] > 0;
}

void BildschirmgroesseSetzen(int32_t index, tBildschirmgroesse& groesse) {
  if (BildschirmgroesseGueltig(index)) {
    groesse = panorama::kTabelle[index];
    return;
  }
  groesse.Wert[0] = std::clamp(groesse.Wert[0], 0.1f, 20.0f);
  groesse.Wert[1] = std::clamp(groesse.Wert[1], 0.1f, 20.0f);
  for (int i = 2; i < 6; ++i) groesse.Wert[i] = std::clamp(groesse.Wert[i], 0.0f, 20.0f);
}

float Bildschirmsumme(const tBildschirmgroesse& groesse) { return groesse.Wert[0] + groesse.Wert[2] + groesse.Wert[3]; }

void PanoramaViewDatenFuellen(char* text1, char* text2, const void* quelle, uint8_t flag, tPanoramaViewDaten& satz) {
  std::memset(&satz, 0, sizeof satz);
  satz.Text1 = text1;
  satz.Text2 = text2;
  satz.Flag = flag;
  if (quelle) std::memcpy(satz.Einstellungen, quelle, sizeof satz.Einstellungen);
}

void PanoramaViewDatenBilden(const char* text1, const char* text2, const void* quelle, uint8_t flag,
                             tPanoramaViewDaten& satz) {
  tPanoramaViewDaten geliehen;
  PanoramaViewDatenFuellen(const_cast<char*>(text1), const_cast<char*>(text2), quelle, flag, geliehen);
  PanoramaViewDatenKopieren(geliehen, satz);
}

void PanoramaViewDatenKopieren(const tPanoramaViewDaten& quelle, tPanoramaViewDaten& kopie) {
  tPanoramaViewDaten neu = quelle;
  neu.Text1 = StrKopieOderNil(quelle.Text1);
  neu.Text2 = StrKopieOderNil(quelle.Text2);
  kopie = neu;
}

void PanoramaViewDatenFreigeben(tPanoramaViewDaten& satz) {
  StrFreigeben(satz.Text1);
  StrFreigeben(satz.Text2);
  std::memset(&satz, 0, sizeof satz);
}

void Datensatz360Kopieren(const void* quelle, void* ziel) {
  if (quelle && ziel && quelle != ziel) std::memcpy(ziel, quelle, kDatensatz360);
}
