// Quick-info tips drawn on the screen device context, with the screen area saved below them.
#include "Kurzinfo.h"

#include "ResTexte.h"
#include "Textkopie.h"

#include <cmath>
#include <cstring>

namespace {

struct State {
  bool artAn[2] = {true, true};
  HFONT font = nullptr;
  HWND owner = nullptr;
  RECT trigger{};
  uint16_t textId = 0;
  char* text = nullptr;
  uint8_t flag = 0;
  int art = 0;
  bool shown = false;
  bool suppressed = false;
  bool materialDrag = false;
  RECT textRect{}, frameRect{};
  POINT boxPos{};
  SIZE boxSize{};
  HDC screenDc = nullptr;
  HDC memDc = nullptr;
  HBITMAP saved = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  HGDIOBJ oldFont = nullptr;
};

State s;


int Clamp(double v) {
  constexpr double kLimit = 33554431.0;
  if (v > kLimit) v = kLimit;
  if (v < -kLimit) v = -kLimit;
  return static_cast<int>(std::lround(v));
}

// The main window's scaling factor; 100 when the shared utility library does not say.
int ScalingFactor() {
  using Fn = int (*)(HWND);
  HMODULE util = GetModuleHandleA("OvUtil.dll");
  if (!util) return 100;
  auto fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(util, "__GetScalingFactor")));
  return fn ? fn(nullptr) : 100;
}

struct Cleanup {
  ~Cleanup() {
    KurzinfoVerbergen();
    delete[] s.text;
    s.text = nullptr;
  }
} g_cleanup;

}  // namespace

const char* KurzinfoAnzeigeText(const char* text) {
  if (!text) return nullptr;
  const char* bar = strchr(text, '|');
  return (bar && bar[1]) ? bar + 1 : text;
}

double KurzinfoSkalierung(int w, int skalierungsfaktor) {
  switch (w) {
    case 1097: case 2194: case 3433: return 1.75;
    case 1280: case 2560: case 3520: case 3593: case 3680: return 1.5;
    case 1344: case 1536: case 3072: case 4329: case 4416: return 1.25;
    case 1920: return skalierungsfaktor == 180 ? 2.0 : 1.0;
    default: return 1.0;
  }
}

void KurzinfoAnmelden(HWND fenster, int art, const RECT& bereich, uint8_t flag, char* text, uint16_t textId) {
  KurzinfoZuruecksetzen();
  s.textId = textId;
  s.text = text;
  s.flag = flag;
  s.owner = fenster;
  s.art = art;
  RECT r = bereich;
  if (fenster) MapWindowPoints(fenster, nullptr, reinterpret_cast<POINT*>(&r), 2);
  s.trigger = r;
  KurzinfoTimerStarten(fenster);
}

void KurzinfoBeiBewegung(HWND fenster, int art, const tKurzinfoSatz& satz) {
  if (s.shown && s.textId == satz.TextId && s.flag == satz.Flag && s.owner == fenster && s.art == art &&
      (satz.TextId != kKurzinfoTextGegeben || (s.text && satz.Text && strcmp(s.text, satz.Text) == 0)))
    return;
  KurzinfoAnmelden(fenster, art, satz.Bereich, satz.Flag, StrNeu(satz.Text), satz.TextId);
}

void KurzinfoTimerStarten(HWND fenster) {
  if (fenster != s.owner) {
    KurzinfoZuruecksetzen();
    return;
  }
  s.suppressed = false;
  if (!fenster) return;
  KillTimer(fenster, kKurzinfoTimer);
  SetTimer(fenster, kKurzinfoTimer, kKurzinfoVerzoegerung, nullptr);
}

void KurzinfoTimer() {
  if (s.shown) return;
  if (s.textId != 0 && s.textId != kKurzinfoTextGegeben && !s.text) {
    s.text = ResTextNeu(s.textId);
    s.textId = kKurzinfoTextGegeben;
  }
  KurzinfoZeigen(s.art, s.trigger, s.text, s.flag);
}

void KurzinfoZeigen(int art, const RECT&, const char* text, uint8_t flag) {
  KurzinfoVerbergen();
  if (art < 0 || art > 1 || !s.artAn[art] || !text || !*text) return;
  HideCaret(nullptr);
  s.screenDc = GetDC(nullptr);
  if (!s.screenDc) return;
  if (s.font) s.oldFont = SelectObject(s.screenDc, s.font);
  const char* shown = KurzinfoAnzeigeText(text);
  RECT tr{0, 0, 120, 10};
  DrawTextA(s.screenDc, shown, -1, &tr, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  s.boxSize = SIZE{tr.right - tr.left + 4, tr.bottom - tr.top + 4};

  POINT cursor{};
  GetCursorPos(&cursor);
  int width = GetSystemMetrics(SM_CMONITORS) < 2 ? GetSystemMetrics(SM_CXSCREEN) : GetSystemMetrics(SM_CXVIRTUALSCREEN);
  double factor = KurzinfoSkalierung(width, width == 1920 ? ScalingFactor() : 100);
  int left = Clamp(cursor.x * factor);
  int top = Clamp(cursor.y * factor) + tr.top - tr.bottom - 20 + (flag ? 0 : 10);
  s.boxPos = POINT{left, top};
  OffsetRect(&tr, left + 2, top + 2);
  s.textRect = tr;
  s.frameRect = tr;
  InflateRect(&s.frameRect, 2, 2);

  s.memDc = CreateCompatibleDC(s.screenDc);
  s.saved = CreateCompatibleBitmap(s.screenDc, s.boxSize.cx, s.boxSize.cy);
  if (s.memDc && s.saved) {
    s.oldBitmap = SelectObject(s.memDc, s.saved);
    BitBlt(s.memDc, 0, 0, s.boxSize.cx, s.boxSize.cy, s.screenDc, s.frameRect.left, s.frameRect.top, SRCCOPY);
  }
  HBRUSH back = GetSysColorBrush(COLOR_INFOBK);
  FillRect(s.screenDc, &s.frameRect, back);
  FrameRect(s.screenDc, &s.frameRect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  int oldMode = SetBkMode(s.screenDc, TRANSPARENT);
  COLORREF oldColor = SetTextColor(s.screenDc, GetSysColor(COLOR_INFOTEXT));
  DrawTextA(s.screenDc, shown, -1, &s.textRect, DT_NOPREFIX | DT_WORDBREAK);
  SetBkMode(s.screenDc, oldMode);
  SetTextColor(s.screenDc, oldColor);
  s.shown = true;
}

void KurzinfoVerbergen() {
  if (s.shown) {
    if (s.memDc && s.saved)
      BitBlt(s.screenDc, s.frameRect.left, s.frameRect.top, s.boxSize.cx, s.boxSize.cy, s.memDc, 0, 0, SRCCOPY);
    if (s.memDc) {
      if (s.oldBitmap) SelectObject(s.memDc, s.oldBitmap);
      DeleteDC(s.memDc);
    }
    if (s.oldFont) SelectObject(s.screenDc, s.oldFont);
    ReleaseDC(nullptr, s.screenDc);
    ShowCaret(nullptr);
    if (s.saved) DeleteObject(s.saved);
    s.memDc = nullptr;
    s.saved = nullptr;
    s.oldBitmap = s.oldFont = nullptr;
    s.screenDc = nullptr;
    s.shown = false;
  }
  if (s.owner && IsWindow(s.owner)) {
    RECT r = s.frameRect;
    MapWindowPoints(nullptr, s.owner, reinterpret_cast<POINT*>(&r), 2);
    InvalidateRect(s.owner, &r, FALSE);
  }
}

void KurzinfoZuruecksetzen() {
  KurzinfoVerbergen();
  s.suppressed = false;
  s.owner = nullptr;
  s.textId = 0;
  delete[] s.text;
  s.text = nullptr;
}

void KurzinfoUnterdruecken(HWND fenster) {
  if (fenster && fenster == s.owner) {
    KurzinfoVerbergen();
    s.suppressed = true;
  }
}

bool KurzinfoAnzeigeFaellig(HWND) {
  if (s.textId == 0 || (s.textId == kKurzinfoTextGegeben && !s.text) || s.suppressed) return false;
  POINT p{};
  GetCursorPos(&p);
  return PtInRect(&s.trigger, p) != FALSE;
}

void KurzinfoPruefen() {
  if (!s.materialDrag && s.shown && !KurzinfoAnzeigeFaellig(s.owner)) KurzinfoZuruecksetzen();
}

void KurzinfoArtSchalten(int art, bool an) {
  KurzinfoZuruecksetzen();
  if (art >= 0 && art <= 1) s.artAn[art] = an;
}

bool KurzinfoArtAn(int art) { return art >= 0 && art <= 1 && s.artAn[art]; }
void KurzinfoSchriftSetzen(HFONT schrift) { s.font = schrift; }
HFONT KurzinfoSchrift() { return s.font; }
bool KurzinfoSichtbar() { return s.shown; }
HWND KurzinfoFenster() { return s.owner; }
void KurzinfoMaterialZiehenSetzen(bool an) { s.materialDrag = an; }
RECT KurzinfoRahmen() { return s.frameRect; }

void KurzinfoTimerschritt(HWND fenster) {
  POINT p;
  GetCursorPos(&p);
  HWND active = GetActiveWindow();
  RECT r{};
  if (active) GetWindowRect(active, &r);
  if (!active || !PtInRect(&r, p)) KurzinfoZuruecksetzen();
  else if (!KurzinfoSichtbar() && KurzinfoAnzeigeFaellig(fenster)) KurzinfoTimer();
}
