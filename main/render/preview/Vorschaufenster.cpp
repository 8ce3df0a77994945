// The picture preview, the building list and the project preview of the open-file dialogs, and
// the dialogs that show them.
#include "Vorschaufenster.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Bildcache.h"
#include "Dateidialoge.h"
#include "Geschoss.h"
#include "Hilfe.h"
#include "ObjektPreviewer.h"
#include "Oberflaechenhilfen.h"
#include "Projekt.h"
#include "Projektdatei.h"
#include "VirtuelleDatei.h"
#include "Vorschaublock.h"

namespace vorschaufenster_intern {

constexpr char kKeineGrafik[] = "(Keine Grafik)";
constexpr char kKeinTexturformat[] = "Dieses Grafikformat ist nicht für Texturen geeignet.";
constexpr COLORREF kHintergrund = RGB(192, 192, 192);
constexpr int kPreviewId = 1284;

tGebaeudeAuswahl g_auswahl;
// The selection record the running building dialog hands to its preview.
tGebaeudeAuswahl* g_dialogAuswahl = nullptr;

// One chunk of a project file, as bytes. Reading a preview must not leave the open project's
// pending error message changed, so the message is put back afterwards.
bool ProjektChunkHolen(const char* datei, uint32_t id, std::vector<uint8_t>& bytes, bool& vorhanden) {
  bytes.clear();
  vorhanden = false;
  if (!datei || !*datei || !DateiLesbar(datei)) return false;
  const int32_t alteID = VorgemerkteFehlerID();
  const std::string alterText = VorgemerkterFehlerText();
  bool ok = false;
  try {
    std::unique_ptr<tVirtuelleDatei> d(tVirtuelleDatei::Datei(datei, datei));
    if (d && d->Reset()) {
      ProjektDateiKopf kopf;
      ChunkKontext k;
      ok = ProjektdateiKopfLesen(*d, kopf, k) && ChunkBytes(k, id, bytes, vorhanden);
      d->Close();
    }
  } catch (...) {
    ok = false;
  }
  FehlermeldungVormerkenText(alteID, alterText);
  return ok;
}

const BITMAPINFOHEADER* DIBKopf(const std::vector<uint8_t>& dib) {
  if (dib.size() < sizeof(BITMAPINFOHEADER)) return nullptr;
  const auto* kopf = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
  if (kopf->biSize < sizeof(BITMAPINFOHEADER) || kopf->biWidth <= 0 || kopf->biHeight == 0) return nullptr;
  return kopf;
}

// The bits of a packed DIB lie behind the header and its colour table.
const uint8_t* DIBBits(const std::vector<uint8_t>& dib, const BITMAPINFOHEADER& kopf) {
  size_t farben = kopf.biClrUsed;
  if (!farben && kopf.biBitCount <= 8) farben = size_t(1) << kopf.biBitCount;
  if (kopf.biCompression == BI_BITFIELDS) farben = 3;
  const size_t versatz = kopf.biSize + farben * sizeof(RGBQUAD);
  return versatz < dib.size() ? dib.data() + versatz : nullptr;
}

// The largest rectangle of the picture's proportions centred in r.
RECT Briefkasten(const RECT& r, LONG breite, LONG hoehe) {
  const LONG w = r.right - r.left, h = r.bottom - r.top;
  if (breite <= 0 || hoehe <= 0 || w <= 0 || h <= 0) return r;
  LONG zw = w, zh = static_cast<LONG>(std::lround(double(w) * hoehe / breite));
  if (zh > h) {
    zh = h;
    zw = static_cast<LONG>(std::lround(double(h) * breite / hoehe));
  }
  const LONG x = r.left + (w - zw) / 2, y = r.top + (h - zh) / 2;
  return RECT{x, y, x + zw, y + zh};
}

tsimplesFenster* MacheTextur(HWND fenster, LPARAM) { return new (std::nothrow) tkvTexturPreviewFenster(fenster); }
tsimplesFenster* MacheGebaeude(HWND fenster, LPARAM) { return new (std::nothrow) tkvGebaeudePreviewFenster(fenster); }
tsimplesFenster* MacheProjekt(HWND fenster, LPARAM) { return new (std::nothrow) tkvProjektPreviewFenster(fenster); }

}  // namespace vorschaufenster_intern

// ---- drawing helpers ------------------------------------------------------------------------------
bool GepacktesDIBZeichnen(HDC dc, const RECT& r, const std::vector<uint8_t>& dib) {
  using namespace vorschaufenster_intern;
  const BITMAPINFOHEADER* kopf = DIBKopf(dib);
  const uint8_t* bits = kopf ? DIBBits(dib, *kopf) : nullptr;
  if (!bits) return false;
  const LONG hoehe = std::abs(kopf->biHeight);
  const RECT ziel = Briefkasten(r, kopf->biWidth, hoehe);
  SetStretchBltMode(dc, COLORONCOLOR);
  return StretchDIBits(dc, ziel.left, ziel.top, ziel.right - ziel.left, ziel.bottom - ziel.top, 0, 0,
                       kopf->biWidth, hoehe, bits, reinterpret_cast<const BITMAPINFO*>(kopf), DIB_RGB_COLORS,
                       SRCCOPY) > 0;
}

void KeineGrafikZeichnen(HDC dc, const RECT& r, const char* text) {
  HBRUSH grau = CreateSolidBrush(vorschaufenster_intern::kHintergrund);
  FillRect(dc, &r, grau);
  DeleteObject(grau);
  LOGFONTA lf{};
  SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
  HFONT schrift = CreateFontIndirectA(&lf);
  HGDIOBJ alt = SelectObject(dc, schrift);
  SetBkMode(dc, TRANSPARENT);
  RECT feld{r.left + 5, r.top, r.right - 5, r.bottom};
  RECT mass = feld;
  DrawTextA(dc, text, -1, &mass, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
  const LONG h = mass.bottom - mass.top;
  feld.top = r.top + std::max<LONG>(0, (r.bottom - r.top - h) / 2);
  DrawTextA(dc, text, -1, &feld, DT_CENTER | DT_WORDBREAK);
  SelectObject(dc, alt);
  DeleteObject(schrift);
}

// ---- picture preview ----------------------------------------------------------------------------
tkvTexturPreviewer::tkvTexturPreviewer() { DIBHalten(false); }

tkvTexturPreviewer::~tkvTexturPreviewer() {
  BeendePreview();
  DIBHalten(true);
}

void tkvTexturPreviewer::SetzePreviewdatei(const char* name) {
  if (Datei && lstrcmpiA(Datei, name ? name : "") == 0) return;
  BeendePreview();
  tPreviewer::SetzePreviewdatei(name);
  Laden();
}

void tkvTexturPreviewer::Laden() {
  status_ = kNichts;
  if (!Datei || !*Datei) return;
  if (DateiLesbar(Datei)) status_ = kKeinBild;
  bild_ = DIBHolen(Datei, true);
  if (bild_ && bild_->HoleBitsUndInfo(bits_, info_) && bits_ && info_) {
    status_ = kNichts;
    AnzeigeBerechnen();
  } else {
    bits_ = nullptr;
    info_ = nullptr;
  }
}

void tkvTexturPreviewer::AnzeigeBerechnen() {
  RECT r{};
  if (dasFenster) dasFenster->GetTheClientRect(r);
  anzeige_ = r;
  if (!strecken_ && info_) anzeige_ = vorschaufenster_intern::Briefkasten(r, info_->biWidth, std::abs(info_->biHeight));
}

void tkvTexturPreviewer::BeendePreview() {
  if (bild_) DIBFreigeben(bild_);
  bits_ = nullptr;
  info_ = nullptr;
  status_ = kNichts;
  tPreviewer::BeendePreview();
}

void tkvTexturPreviewer::Paint(HDC dc, const RECT&) {
  using namespace vorschaufenster_intern;
  if (!Datei) return;
  RECT r{};
  if (dasFenster) dasFenster->GetTheClientRect(r);
  if (!bits_ || !info_) {
    KeineGrafikZeichnen(dc, r, status_ == kKeinBild ? kKeinTexturformat : kKeineGrafik);
    return;
  }
  AnzeigeBerechnen();
  const RECT& a = anzeige_;
  const LONG hoehe = std::abs(info_->biHeight);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, a.left, a.top, a.right - a.left, a.bottom - a.top, 0, 0, info_->biWidth, hoehe, bits_,
                reinterpret_cast<const BITMAPINFO*>(info_), DIB_RGB_COLORS, SRCCOPY);
  const int altRop = SetROP2(dc, R2_NOT);
  if (horizontAn_ && horizont_ >= 0 && horizont_ <= 1) {
    const int y = a.bottom - static_cast<int>(std::lround(horizont_ * (a.bottom - a.top)));
    MoveToEx(dc, a.left, y, nullptr);
    LineTo(dc, a.right, y);
  }
  if (kreuzAn_) {
    const int x = a.left + static_cast<int>(std::lround(kreuzX_ * (a.right - a.left)));
    const int y = a.bottom - static_cast<int>(std::lround(kreuzY_ * (a.bottom - a.top)));
    MoveToEx(dc, x - 7, y, nullptr);
    LineTo(dc, x + 8, y);
    MoveToEx(dc, x, y - 7, nullptr);
    LineTo(dc, x, y + 8);
  }
  SetROP2(dc, altRop);
}

void tkvTexturPreviewer::SetzeHorizont(bool an, float hoehe) {
  horizontAn_ = an;
  horizont_ = hoehe;
  if (dasFenster && dasFenster->Fenster) InvalidateRect(dasFenster->Fenster, nullptr, FALSE);
}

void tkvTexturPreviewer::SetzeKreuz(float x, float y, bool an) {
  kreuzAn_ = an;
  kreuzX_ = x;
  kreuzY_ = y;
  if (dasFenster && dasFenster->Fenster) InvalidateRect(dasFenster->Fenster, nullptr, FALSE);
}

bool tkvTexturPreviewer::HoleXY(POINT p, POINT& pixel) const {
  const RECT& a = anzeige_;
  if (!info_ || !PtInRect(&a, p) || a.right <= a.left || a.bottom <= a.top) return false;
  pixel.x = std::lround(double(p.x - a.left) / (a.right - a.left) * info_->biWidth);
  pixel.y = std::lround(double(p.y - a.top) / (a.bottom - a.top) * std::abs(info_->biHeight));
  return true;
}

void tkvTexturPreviewer::StretcheDIBs(bool an) {
  strecken_ = an;
  AnzeigeBerechnen();
  if (dasFenster && dasFenster->Fenster) InvalidateRect(dasFenster->Fenster, nullptr, TRUE);
}

void tkvTexturPreviewFenster::SetzePreviewerIntern(bool quadratisch) {
  tPreviewFenster::SetzePreviewer(new tkvTexturPreviewer);
  if (!quadratisch || !Fenster) return;
  RECT r{};
  GetWindowRect(Fenster, &r);
  MapWindowPoints(nullptr, GetParent(Fenster), reinterpret_cast<POINT*>(&r), 2);
  const LONG w = r.right - r.left, h = r.bottom - r.top, seite = std::min(w, h);
  SetWindowPos(Fenster, nullptr, r.left + (w - seite) / 2, r.top + (h - seite) / 2, seite, seite,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void tkvTexturPreviewFenster::SetzePreviewer(tPreviewer* previewer) {
  // The open dialog hands its own previewer; without one the window makes its picture preview.
  tPreviewFenster::SetzePreviewer(previewer ? previewer : new tkvTexturPreviewer);
}

void tkvTexturPreviewFenster::SetzeHorizont(bool an, float hoehe) {
  if (tkvTexturPreviewer* p = Previewer()) p->SetzeHorizont(an, hoehe);
}

void tkvTexturPreviewFenster::SetzeKreuz(float x, float y, bool an) {
  if (tkvTexturPreviewer* p = Previewer()) p->SetzeKreuz(x, y, an);
}

bool tkvTexturPreviewFenster::HoleXY(POINT p, POINT& pixel) const {
  tkvTexturPreviewer* v = Previewer();
  return v && v->HoleXY(p, pixel);
}

void tkvTexturPreviewFenster::StretcheDIBs(bool an) {
  if (tkvTexturPreviewer* p = Previewer()) p->StretcheDIBs(an);
}

void tkvTexturPreviewFenster::SetzePreviewdatei(const char* datei) { NeuePrevDatei(datei); }

void tkvTexturPreviewFenster::WMCreate(TMessage& msg) {
  tPreviewFenster::WMCreate(msg);
  if (!derPreviewer) SetzePreviewerIntern(false);
}

// ---- building list ------------------------------------------------------------------------------
void GebaeudeAuswahlFreigeben(tGebaeudeAuswahl& auswahl) {
  if (auswahl.Indizes) GlobalFree(auswahl.Indizes);
  auswahl = tGebaeudeAuswahl{};
}

tGebaeudeAuswahl& GemeinsameGebaeudeAuswahl() { return vorschaufenster_intern::g_auswahl; }

tkvGebaeudePreviewer::tkvGebaeudePreviewer(tGebaeudeAuswahl* auswahl)
    : auswahl_(auswahl ? auswahl : &vorschaufenster_intern::g_auswahl) {
  *auswahl_ = tGebaeudeAuswahl{};
}

tkvGebaeudePreviewer::~tkvGebaeudePreviewer() {
  BeendePreview();
  if (liste_ && IsWindow(liste_)) DestroyWindow(liste_);
}

void tkvGebaeudePreviewer::Setup(tPreviewFenster* fenster) {
  tPreviewer::Setup(fenster);
  if (!fenster || !fenster->Fenster) return;
  RECT r{};
  GetClientRect(fenster->Fenster, &r);
  liste_ = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_HASSTRINGS | LBS_NOTIFY, 0, 0,
                           r.right, r.bottom, fenster->Fenster, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!liste_) return;
  // The list box rounds its height to whole lines: the window takes the list's size.
  RECT l{};
  GetWindowRect(liste_, &l);
  SetWindowPos(fenster->Fenster, nullptr, 0, 0, l.right - l.left, l.bottom - l.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (HWND dialog = GetParent(fenster->Fenster)) {
    const LRESULT schrift = SendMessageA(dialog, WM_GETFONT, 0, 0);
    if (schrift) SendMessageA(liste_, WM_SETFONT, schrift, FALSE);
  }
}

bool tkvGebaeudePreviewer::GebaeudeNamenLesen(const char* datei, std::vector<std::string>& namen, bool& ohneListe) {
  namen.clear();
  ohneListe = false;
  std::vector<uint8_t> wurzel;
  bool vorhanden = false;
  if (!vorschaufenster_intern::ProjektChunkHolen(datei, kIDWurzel, wurzel, vorhanden)) return false;
  if (!vorhanden) {
    ohneListe = true;
    return true;
  }
  std::vector<tovpGebaeude*> bauten;
  int32_t uebersprungen = 0;
  bool ok = false;
  try {
    ok = WurzelLesen(wurzel, bauten, uebersprungen);
  } catch (...) {
    ok = false;
  }
  for (tovpGebaeude* b : bauten) {
    if (ok) namen.emplace_back(b->derName ? b->derName : "");
    delete b;
  }
  return ok;
}

void tkvGebaeudePreviewer::GebaeudeInfoLaden() {
  gueltig_ = false;
  if (!liste_) return;
  SendMessageA(liste_, LB_RESETCONTENT, 0, 0);
  if (!Datei || !DateiLesbar(Datei)) return;
  std::vector<std::string> namen;
  bool ohneListe = false;
  gueltig_ = GebaeudeNamenLesen(Datei, namen, ohneListe);
  if (!gueltig_) return;
  if (ohneListe) {
    SendMessageA(liste_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNurEinGebaeude));
    SendMessageA(liste_, LB_SETSEL, TRUE, 0);
    return;
  }
  for (const std::string& n : namen) SendMessageA(liste_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.c_str()));
}

void tkvGebaeudePreviewer::SetzePreviewdatei(const char* name) {
  if (Datei && lstrcmpiA(Datei, name ? name : "") == 0) return;
  tPreviewer::SetzePreviewdatei(name);
  GebaeudeInfoLaden();
}

void tkvGebaeudePreviewer::BeendePreview() {
  if (liste_ && IsWindow(liste_)) SendMessageA(liste_, LB_RESETCONTENT, 0, 0);
  gueltig_ = false;
  tPreviewer::BeendePreview();
}

bool tkvGebaeudePreviewer::MitOKBeenden(void* daten) {
  const auto* n = static_cast<const OFNOTIFYA*>(daten);
  const char* gewaehlt = n && n->lpOFN ? n->lpOFN->lpstrFile : nullptr;
  if (gewaehlt && DateiLesbar(gewaehlt) && (!Datei || lstrcmpiA(Datei, gewaehlt) != 0)) SetzePreviewdatei(gewaehlt);
  if (!gueltig_ || !liste_ || (gewaehlt && Datei && lstrcmpiA(Datei, gewaehlt) != 0)) return true;
  const LRESULT anzahl = SendMessageA(liste_, LB_GETCOUNT, 0, 0);
  if (anzahl <= 0) return false;
  GebaeudeAuswahlFreigeben(*auswahl_);
  const LRESULT gewaehlte = SendMessageA(liste_, LB_GETSELCOUNT, 0, 0);
  if (gewaehlte <= 0) return true;
  auto* feld = static_cast<int32_t*>(GlobalAlloc(GPTR, sizeof(int32_t) * gewaehlte));
  if (!feld) return true;
  std::vector<int> indizes(static_cast<size_t>(gewaehlte));
  const LRESULT n2 = SendMessageA(liste_, LB_GETSELITEMS, gewaehlte, reinterpret_cast<LPARAM>(indizes.data()));
  for (LRESULT i = 0; i < n2; ++i) feld[i] = indizes[static_cast<size_t>(i)];
  auswahl_->Anzahl = static_cast<int32_t>(n2);
  auswahl_->Indizes = feld;
  return true;
}

void tkvGebaeudePreviewFenster::SetzePreviewer(tGebaeudeAuswahl* auswahl) {
  tPreviewFenster::SetzePreviewer(new tkvGebaeudePreviewer(auswahl));
}

void tkvGebaeudePreviewFenster::WMCreate(TMessage& msg) {
  tPreviewFenster::WMCreate(msg);
  if (!derPreviewer) SetzePreviewer(vorschaufenster_intern::g_dialogAuswahl);
}

// ---- project preview ----------------------------------------------------------------------------
tkvProjektPreviewer::~tkvProjektPreviewer() { BeendePreview(); }

void tkvProjektPreviewer::Setup(tPreviewFenster* fenster) {
  tPreviewer::Setup(fenster);
  if (!fenster || !fenster->Fenster) return;
  dialog_ = GetParent(fenster->Fenster);
  edit_ = dialog_ ? GetDlgItem(dialog_, kInfoEdit) : nullptr;
  tabs_ = dialog_ ? GetDlgItem(dialog_, kTabs) : nullptr;
  if (!tabs_) return;
  static char texte[3][16] = {"Konstruktion", "3D-Ansicht", "Info"};
  for (int i = 0; i < 3; ++i) {
    TCITEMA eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = texte[i];
    tabIndex_[i] = TabEinfuegen(tabs_, TabAnzahl(tabs_), eintrag);
  }
  // The tab control frames the preview, 5 pixels larger on each side; preview and info edit
  // fill its display area.
  RECT p{};
  GetWindowRect(fenster->Fenster, &p);
  MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&p), 2);
  RECT t{p.left - 5, p.top - 5, p.right + 5, p.bottom + 5};
  TabRechtAnpassen(tabs_, true, t);
  SetWindowPos(tabs_, HWND_BOTTOM, t.left, t.top, t.right - t.left, t.bottom - t.top, SWP_NOACTIVATE);
  RECT innen = t;
  TabRechtAnpassen(tabs_, false, innen);
  SetWindowPos(fenster->Fenster, nullptr, innen.left, innen.top, innen.right - innen.left, innen.bottom - innen.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (edit_)
    SetWindowPos(edit_, nullptr, innen.left, innen.top, innen.right - innen.left, innen.bottom - innen.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  RECT d{};
  GetClientRect(dialog_, &d);
  if (d.right < t.right + 5 || d.bottom < t.bottom + 5)
    SetWindowPos(dialog_, nullptr, 0, 0, std::max(d.right, t.right + 5), std::max(d.bottom, t.bottom + 5),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  TabsAnzeigen();
}

int32_t tkvProjektPreviewer::AktuellerTab() const {
  if (!tabs_) return 0;
  const int32_t gewaehlt = TabAktuell(tabs_);
  for (int32_t i = 0; i < 3; ++i)
    if (tabIndex_[i] >= 0 && tabIndex_[i] == gewaehlt) return i;
  return 0;
}

bool tkvProjektPreviewer::TabHatBild() const {
  const int32_t tab = AktuellerTab();
  return tab < 2 && vorschaufenster_intern::DIBKopf(Bild(tab)) != nullptr;
}

void tkvProjektPreviewer::TabsAnzeigen() {
  HWND fenster = dasFenster ? dasFenster->Fenster : nullptr;
  const bool info = AktuellerTab() == 2;
  if (edit_) ShowWindow(edit_, info ? SW_SHOW : SW_HIDE);
  if (fenster) {
    ShowWindow(fenster, info ? SW_HIDE : SW_SHOW);
    if (!info) InvalidateRect(fenster, nullptr, !TabHatBild());
  }
}

void tkvProjektPreviewer::TabSelChanged(void*) { TabsAnzeigen(); }

bool VorschauAusDatei(const char* datei, tVorschau& vorschau) {
  std::vector<uint8_t> block;
  bool vorhanden = false;
  return vorschaufenster_intern::ProjektChunkHolen(datei, kVorschauChunkArt, block, vorhanden) && vorhanden &&
         VorschauBlockLesen(block.data(), block.size(), vorschau);
}

void tkvProjektPreviewer::ProjektInfoLaden() {
  tVorschau v;
  if (!VorschauAusDatei(Datei, v)) return;
  bildPlan_ = std::move(v.BildA);
  bild3D_ = std::move(v.BildB);
  info_ = std::move(v.Text);
  if (edit_) SetWindowTextA(edit_, info_.c_str());
  TabsAnzeigen();
}

void tkvProjektPreviewer::SetzePreviewdatei(const char* name) {
  if (Datei && lstrcmpiA(Datei, name ? name : "") == 0) return;
  tPreviewer::SetzePreviewdatei(name);
  if (Datei && DateiLesbar(Datei)) ProjektInfoLaden();
}

void tkvProjektPreviewer::BeendePreview() {
  bildPlan_.clear();
  bild3D_.clear();
  info_.clear();
  if (edit_ && IsWindow(edit_)) SetWindowTextA(edit_, " ");
  tPreviewer::BeendePreview();
}

void tkvProjektPreviewer::Paint(HDC dc, const RECT&) {
  RECT r{};
  if (dasFenster) dasFenster->GetTheClientRect(r);
  const int32_t tab = AktuellerTab();
  if (tab == 2) return;
  if (!GepacktesDIBZeichnen(dc, r, Bild(tab))) KeineGrafikZeichnen(dc, r, vorschaufenster_intern::kKeineGrafik);
}

void tkvProjektPreviewFenster::WMCreate(TMessage& msg) {
  tPreviewFenster::WMCreate(msg);
  if (!derPreviewer) tPreviewFenster::SetzePreviewer(new tkvProjektPreviewer);
}

bool tkvProjektPreviewFenster::DispatchMsg(TMessage& msg) {
  if (msg.Message == WM_ERASEBKGND) {
    tkvProjektPreviewer* p = Previewer();
    if (p && p->TabHatBild()) {
      msg.Result = 1;  // the picture covers what it needs; no flicker
      return true;
    }
  }
  return tPreviewFenster::DispatchMsg(msg);
}

// ---- registration -------------------------------------------------------------------------------
void VorschaufensterKlassenRegistrieren() {
  using namespace vorschaufenster_intern;
  KlasseAnmelden(nullptr, &RahmenKlasseFuellen, "kvTexturPreview32", &MacheTextur);
  KlasseAnmelden(nullptr, &RahmenKlasseFuellen, "kvGebaeudePreview32", &MacheGebaeude);
  KlasseAnmelden(nullptr, &RahmenKlasseFuellen, "kvProjektPreview32", &MacheProjekt);
}

// ---- open dialogs -------------------------------------------------------------------------------
namespace vorschaufenster_intern {

constexpr int kVorlageTextur = 4082, kVorlageGebaeude = 4083, kVorlageProjekt = 4088;

bool Oeffnen(HWND besitzer, const char* titel, const char* filter, const char* endung, int32_t vorlage,
             int32_t hilfekontext, std::string& datei, std::string& ordner) {
  VorschaufensterKlassenRegistrieren();
  tDateiDialogAuftrag a;
  a.Besitzer = besitzer;
  a.Titel = DialogTitel(titel, tTitelZusatz::Oeffnen);
  a.Filter = filter;
  a.Endung = endung;
  a.Anfangsname = datei;
  a.Ordner = &ordner;
  a.Vorlage = vorlage;
  a.Hook = &PreviewDateiHook;
  a.Hilfekontext = hilfekontext;
  const std::optional<std::string> gewaehlt = DateiDialog(a);
  if (!gewaehlt) return false;
  datei = *gewaehlt;
  return true;
}

}  // namespace vorschaufenster_intern

bool TexturOeffnenMitPreview(HWND besitzer, std::string& datei, std::string& ordner, int32_t hilfekontext,
                             bool& sofortAnzeigen) {
  PreviewSofortAnzeigenSetzen(sofortAnzeigen);
  const bool ok = vorschaufenster_intern::Oeffnen(
      besitzer, "Textur", "Bilder|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff|Alle Dateien|*.*|", "bmp",
      vorschaufenster_intern::kVorlageTextur, hilfekontext, datei, ordner);
  sofortAnzeigen = PreviewSofortAnzeigen();
  return ok;
}

bool GebaeudeOeffnenMitPreview(HWND besitzer, std::string& datei, std::string& ordner, int32_t hilfekontext,
                               bool& spiegeln, tGebaeudeAuswahl* auswahl) {
  using namespace vorschaufenster_intern;
  const bool sofort = PreviewSofortAnzeigen();
  PreviewSofortAnzeigenSetzen(true);
  PreviewOptionSetzen(spiegeln);
  g_dialogAuswahl = auswahl;
  const bool ok = Oeffnen(besitzer, "Gebäude", "Projekte|*.ovp;*.ovpu|Alle Dateien|*.*|", "ovpu", kVorlageGebaeude,
                          hilfekontext, datei, ordner);
  g_dialogAuswahl = nullptr;
  spiegeln = PreviewOption();
  PreviewSofortAnzeigenSetzen(sofort);
  return ok;
}

bool ProjektOeffnenMitPreview(HWND besitzer, std::string& datei, std::string& ordner, int32_t hilfekontext) {
  return vorschaufenster_intern::Oeffnen(besitzer, "Projekt", "Projekte|*.ovp;*.ovpu|Alle Dateien|*.*|", "ovpu",
                                         vorschaufenster_intern::kVorlageProjekt, hilfekontext, datei, ordner);
}
