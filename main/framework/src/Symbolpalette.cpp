// The symbol palette window.
#include "Symbolpalette.h"

#include <algorithm>

#include "Grundhilfen.h"
#include "Symbolleiste.h"
#include "Zahlen.h"

namespace {
constexpr const char* kKlasse = "Symbolpalette32";

bool KlasseAnmeldenSymbolpalette() {
  static bool angemeldet = false;
  if (angemeldet) return true;
  WNDCLASSA k{};
  k.style = CS_OWNDC | CS_SAVEBITS;
  k.lpfnWndProc = DefWindowProcA;  // replaced per window, see the constructor
  k.hInstance = GetModuleHandleA(nullptr);
  k.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  k.lpszClassName = kKlasse;
  angemeldet = RegisterClassA(&k) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return angemeldet;
}
}  // namespace

tPalettenRaster SymbolpalettenRaster(int anzahl, int grenze, uint8_t seite, int w, int h) {
  tPalettenRaster r;
  anzahl = std::max(anzahl, 1);
  grenze = std::min(grenze, anzahl);
  if (grenze > 0) {
    r.Spalten = grenze;
    r.Zeilen = (anzahl + grenze - 1) / grenze;
  } else {
    int32_t erste = 1, zweite = 1;
    RasterAufteilung(anzahl, erste, zweite);
    bool seitlich = seite >= 2;
    r.Spalten = seitlich ? zweite : erste;
    r.Zeilen = seitlich ? erste : zweite;
  }
  r.ZelleBreite = w + 4;
  r.ZelleHoehe = h + 3;
  r.Breite = r.ZelleBreite * r.Spalten + 3;
  r.Hoehe = r.ZelleHoehe * r.Zeilen + 3;
  return r;
}

POINT SymbolpalettenOrt(const RECT& k, uint8_t seite, int hoehe, const RECT& arbeit) {
  POINT p = seite >= 2 ? POINT{k.right + 3, k.top - 2} : POINT{k.left - 2, k.bottom + 3};
  if (p.y + hoehe > arbeit.bottom) p.y = std::max<LONG>(0, arbeit.bottom - hoehe);
  return p;
}

tSymbolpalette::tSymbolpalette(tMultiknopf* knopf, HWND wirt, int spalten, int aktuell, int anzahl, int w, int h,
                               HBITMAP streifen, uint8_t seite, const RECT& knopfImWirt)
    : knopf_(knopf), wirt_(wirt), symbolBreite_(w), symbolHoehe_(h), aktuell_(aktuell), anzahl_(anzahl),
      auswahl_(anzahl) {
  raster_ = SymbolpalettenRaster(anzahl, spalten, seite, w, h);
  RECT k = knopfImWirt;
  MapWindowPoints(wirt, nullptr, reinterpret_cast<POINT*>(&k), 2);
  RECT arbeit{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &arbeit, 0);
  POINT ort = SymbolpalettenOrt(k, seite, raster_.Hoehe, arbeit);
  HDC screen = GetDC(nullptr);
  streifenDc_ = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (streifenDc_ && streifen) altesBild_ = SelectObject(streifenDc_, streifen);
  if (!KlasseAnmeldenSymbolpalette()) return;
  HWND aktiv = GetActiveWindow();
  fenster_ = CreateWindowExA(WS_EX_TOOLWINDOW, kKlasse, "", WS_POPUP | WS_BORDER, ort.x, ort.y, raster_.Breite,
                             raster_.Hoehe, wirt, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!fenster_) return;
  SetWindowLongPtrA(fenster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(fenster_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Fensterfunktion));
  // The palette never keeps the activation.
  ShowWindow(fenster_, SW_SHOWNOACTIVATE);
  if (aktiv) SetActiveWindow(aktiv);
}

tSymbolpalette::~tSymbolpalette() {
  if (fenster_) {
    SetWindowLongPtrA(fenster_, GWLP_USERDATA, 0);
    DestroyWindow(fenster_);
  }
  if (streifenDc_) {
    if (altesBild_) SelectObject(streifenDc_, altesBild_);
    DeleteDC(streifenDc_);
  }
}

RECT tSymbolpalette::Zelle(int i) const {
  int x = (i % raster_.Spalten) * raster_.ZelleBreite, y = (i / raster_.Spalten) * raster_.ZelleHoehe;
  return RECT{x, y, x + raster_.ZelleBreite, y + raster_.ZelleHoehe};
}

void tSymbolpalette::Zeichnen(HDC dc) {
  for (int i = 0; i < anzahl_; ++i) {
    int zustand = i == auswahl_ ? 2 : (i == aktuell_ ? 1 : 0);
    RECT z = Zelle(i);
    KnopfMalen(dc, streifenDc_, nullptr, z, symbolBreite_, symbolHoehe_, i * (symbolBreite_ + 1), 0, zustand, false,
               true, zustand != 0);
  }
}

void tSymbolpalette::ZelleNeuZeichnen(int i) {
  if (!fenster_ || i < 0 || i >= anzahl_) return;
  RECT z = Zelle(i);
  InflateRect(&z, 1, 1);
  InvalidateRect(fenster_, &z, TRUE);
}

bool tSymbolpalette::Verfolgen(POINT imWirt) {
  if (!fenster_) return false;
  POINT p = imWirt;
  MapWindowPoints(wirt_, fenster_, &p, 1);
  RECT c;
  GetClientRect(fenster_, &c);
  bool innen = PtInRect(&c, p) != FALSE;
  int neu = anzahl_;
  if (innen) {
    int n = std::min<int>(p.x / raster_.ZelleBreite, raster_.Spalten - 1) + (p.y / raster_.ZelleHoehe) * raster_.Spalten;
    if (n < anzahl_) neu = n;
  }
  if (neu != auswahl_) {
    ZelleNeuZeichnen(auswahl_);
    auswahl_ = neu;
    ZelleNeuZeichnen(auswahl_);
    if (knopf_ && auswahl_ < anzahl_) {
      RECT z = Zelle(auswahl_);
      InflateRect(&z, 1, 1);
      knopf_->FokusWechseltWaehrenddesEroberns(auswahl_, fenster_, z);
    }
  }
  return innen;
}

LRESULT CALLBACK tSymbolpalette::Fensterfunktion(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<tSymbolpalette*>(GetWindowLongPtrA(w, GWLP_USERDATA));
  if (self && m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    self->Zeichnen(dc);
    EndPaint(w, &ps);
    return 0;
  }
  if (m == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProcA(w, m, wp, lp);
}
