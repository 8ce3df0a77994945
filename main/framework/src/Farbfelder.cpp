// Colour fields and stipple samples.
#include "Farbfelder.h"

#include "Grundhilfen.h"
#include "Renderhilfen.h"
#include "Steuerelemente.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

namespace farbfelder_intern {

COLORREF g_eigeneFarben[16] = {};

bool SystemFarbwahl(HWND eigentuemer, COLORREF& farbe, COLORREF* eigene) {
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = eigentuemer;
  cc.rgbResult = farbe;
  cc.lpCustColors = eigene ? eigene : g_eigeneFarben;
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColorA(&cc)) return false;
  farbe = cc.rgbResult;
  return true;
}

tFarbwahl g_farbwahl = &SystemFarbwahl;

COLORREF AusRekord(const void* feld) { return FarbeAusRGBFloat(*static_cast<const tFarbe3*>(feld)); }

void InRekord(void* feld, COLORREF farbe) {
  tFarbe3 f;
  RGBFloatAusFarbe(farbe, f);
  std::memcpy(feld, &f, sizeof f);
}

constexpr COLORREF kHellgrau = RGB(192, 192, 192);
constexpr int kKnopfBreite = 15;

}  // namespace farbfelder_intern

void FarbwahlSetzen(tFarbwahl wahl) {
  farbfelder_intern::g_farbwahl = wahl ? wahl : &farbfelder_intern::SystemFarbwahl;
}

COLORREF* EigeneFarben() { return farbfelder_intern::g_eigeneFarben; }

void MenueKnopfAnordnen(HWND feld, HWND knopf, int flag) {
  HWND eltern = feld ? GetParent(feld) : nullptr;
  if (!eltern || !knopf) return;
  RECT f{}, k{};
  GetWindowRect(feld, &f);
  GetWindowRect(knopf, &k);
  MapWindowPoints(nullptr, eltern, reinterpret_cast<POINT*>(&f), 2);
  MapWindowPoints(nullptr, eltern, reinterpret_cast<POINT*>(&k), 2);
  RECT vereint;
  UnionRect(&vereint, &f, &k);
  const bool rechts = k.left >= (f.left + f.right) / 2;
  const int oben = flag == 0 ? f.top : vereint.top;
  const int hoehe = flag == 0 ? f.bottom - f.top : vereint.bottom - vereint.top;
  const int knopfOben = flag == 0 ? k.top : vereint.top;
  const int knopfHoehe = flag == 0 ? k.bottom - k.top : vereint.bottom - vereint.top;
  const int feldBreite = static_cast<int>(vereint.right - vereint.left) - farbfelder_intern::kKnopfBreite;
  if (rechts) {
    MoveWindow(feld, vereint.left, oben, feldBreite, hoehe, TRUE);
    MoveWindow(knopf, vereint.right - farbfelder_intern::kKnopfBreite, knopfOben, farbfelder_intern::kKnopfBreite,
               knopfHoehe, TRUE);
  } else {
    MoveWindow(knopf, vereint.left, knopfOben, farbfelder_intern::kKnopfBreite, knopfHoehe, TRUE);
    MoveWindow(feld, vereint.left + farbfelder_intern::kKnopfBreite, oben, feldBreite, hoehe, TRUE);
  }
}

// ---- tFarbflaeche -----------------------------------------------------------------------------

tFarbflaeche::tFarbflaeche(TWindowsObject* parent, int id, tFarbe3* farbe) : tXControl(parent, id) {
  Daten = farbe;
  if (farbe) Farbe = FarbeAusRGBFloat(*farbe);
}

COLORREF tFarbflaeche::FeldLesen(const void* feld) { return farbfelder_intern::AusRekord(feld); }
void tFarbflaeche::FeldSchreiben(void* feld, COLORREF farbe) { farbfelder_intern::InRekord(feld, farbe); }

void tFarbflaeche::SetzeFarbe(COLORREF farbe) {
  Farbe = farbe;
  if (!WindowHandle) return;
  InvalidateRect(WindowHandle, nullptr, FALSE);
  if (HWND dialog = DialogFenster())
    SendMessageA(dialog, WM_VERAENDERT, static_cast<WPARAM>(ControlId), static_cast<LPARAM>(farbe));
}

void tFarbflaeche::SetzeFarbeEx(COLORREF farbe, int32_t alpha) {
  Alpha = std::clamp(alpha, 0, 255);
  SetzeFarbe(farbe);
}

bool tFarbflaeche::Farbauswahl(COLORREF* eigeneFarben) {
  COLORREF farbe = Farbe;
  if (!farbfelder_intern::g_farbwahl(WindowHandle, farbe, eigeneFarben)) return false;
  SetzeFarbe(farbe);
  return true;
}

uint16_t tFarbflaeche::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse) return 0;
  if (richtung == tfGetData) FeldSchreiben(adresse, Farbe);
  else if (richtung == tfSetData) SetzeFarbe(FeldLesen(adresse));
  return 1;
}

void tFarbflaeche::TransferX(int32_t n, void* adresse, uint16_t richtung) {
  VariantTextFreigeben();
  if (n < 0 || !adresse) return;
  auto* wert = static_cast<COLORREF*>(adresse);
  if (n == AktSubObj) {
    if (richtung == tfGetData) *wert = Farbe;
    else if (richtung == tfSetData) SetzeFarbe(*wert);
    return;
  }
  void* feld = SubObjAdresse(n);
  if (!feld) return;
  if (richtung == tfGetData) *wert = FeldLesen(feld);
  else if (richtung == tfSetData) FeldSchreiben(feld, *wert);
}

void tFarbflaeche::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{};
  GetClientRect(WindowHandle, &r);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (Alpha <= 0 || r.right <= r.left || r.bottom <= r.top) return;
  // One pixel of the colour blended over the white area at the field's alpha.
  HDC quelle = CreateCompatibleDC(dc);
  HBITMAP punkt = CreateCompatibleBitmap(dc, 1, 1);
  HGDIOBJ alt = SelectObject(quelle, punkt);
  SetPixel(quelle, 0, 0, Farbe);
  BLENDFUNCTION bf{AC_SRC_OVER, 0, static_cast<BYTE>(Alpha), 0};
  GdiAlphaBlend(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, quelle, 0, 0, 1, 1, bf);
  SelectObject(quelle, alt);
  DeleteObject(punkt);
  DeleteDC(quelle);
}

void tFarbflaeche::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_NCCALCSIZE:
      if (msg.LParam) InflateRect(reinterpret_cast<RECT*>(msg.LParam), -2, -2);
      msg.Result = 0;
      return;
    case WM_NCPAINT: {
      HDC dc = GetWindowDC(WindowHandle);
      RECT r{};
      GetWindowRect(WindowHandle, &r);
      OffsetRect(&r, -r.left, -r.top);
      Rahmen3DVertieft(dc, r);
      ReleaseDC(WindowHandle, dc);
      msg.Result = 0;
      return;
    }
    case WM_PAINT: WMPaint(msg); return;
    case WM_ERASEBKGND: msg.Result = 1; return;
    default: tXControl::Dispatch(number, msg);
  }
}

// ---- tFarbflaecheEX ---------------------------------------------------------------------------

tFarbflaecheEX::tFarbflaecheEX(TWindowsObject* parent, int id, int knopfId, bool platzieren, tFarbe3* farbe,
                               tFarbRueckruf rueckruf, int32_t kennung)
    : tFarbflaeche(parent, id, farbe), KnopfId(knopfId), KnopfPlatzieren(platzieren), Kennung(kennung),
      Rueckruf(std::move(rueckruf)) {
  Alpha = 255;
  if (knopfId > 0) Knopf = new tMenuButton(parent, [this](tMenuButton* k) { MenuButtonClicked(k); }, knopfId);
}

tFarbflaecheEX* tFarbflaecheEX::CreateMitAlpha(TWindowsObject* parent, int id, int knopfId, bool platzieren,
                                               tFarbe3* farbe, const int32_t* alpha, tFarbRueckruf rueckruf,
                                               int32_t kennung) {
  auto* feld = new tFarbflaecheEX(parent, id, knopfId, platzieren, farbe, std::move(rueckruf), kennung);
  if (alpha) feld->Alpha = std::clamp(*alpha, 0, 255);
  return feld;
}

void tFarbflaecheEX::SetupWindow() {
  if (KnopfPlatzieren && KnopfId > 0 && Parent && Parent->WindowHandle)
    MenueKnopfAnordnen(WindowHandle, GetDlgItem(Parent->WindowHandle, KnopfId), 1);
  tFarbflaeche::SetupWindow();
}

void tFarbflaecheEX::SetVariantX(int32_t n, const DlgTransferVariant& v) {
  tFarbflaeche::SetVariantX(n, v);
  if (v.Typ != dtLong || !Rueckruf) return;
  try {
    tFarbe3 f;
    RGBFloatAusFarbe(static_cast<COLORREF>(v.Wert.Long), f);
    Rueckruf(Kennung, this, &f);
  } catch (...) {
  }
}

void tFarbflaecheEX::MenuButtonClicked(tMenuButton*) {
  if (!Farbauswahl(EigeneFarben()) || !Rueckruf) return;
  tFarbe3 f;
  RGBFloatAusFarbe(Farbe, f);
  Rueckruf(Kennung, this, &f);
}

tFarbflaecheEX2::tFarbflaecheEX2(TWindowsObject* parent, int id, int knopfId, bool platzieren, COLORREF* farbe,
                                 tFarbRueckruf rueckruf, int32_t kennung)
    : tFarbflaecheEX(parent, id, knopfId, platzieren, nullptr, std::move(rueckruf), kennung) {
  Daten = farbe;
  if (farbe) Farbe = *farbe;
}

uint16_t tFarbflaecheEX2::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse) return 0;
  if (richtung == tfGetData) *static_cast<COLORREF*>(adresse) = Farbe;
  else if (richtung == tfSetData) SetzeFarbe(*static_cast<COLORREF*>(adresse));
  return 1;
}

// ---- stipple samples --------------------------------------------------------------------------

tStippleDrawer::tStippleDrawer(TWindowsObject* parent, int id, int32_t stiftStil, COLORREF farbe)
    : tXControl(parent, id), StiftStil(stiftStil), Farbe(farbe == farbfelder_intern::kHellgrau ? 0 : farbe) {
  DisableTransfer();
}

void tStippleDrawer::FarbeSetzen(COLORREF farbe) {
  Farbe = farbe == farbfelder_intern::kHellgrau ? RGB(0, 0, 0) : farbe;
  if (WindowHandle) InvalidateRect(WindowHandle, nullptr, TRUE);
}

void tStippleDrawer::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{};
  GetClientRect(WindowHandle, &r);
  HBRUSH grund = CreateSolidBrush(farbfelder_intern::kHellgrau);
  FillRect(dc, &r, grund);
  DeleteObject(grund);
  HPEN stift = CreatePen(StiftStil, 0, Farbe);
  HGDIOBJ alt = SelectObject(dc, stift);
  SetBkColor(dc, farbfelder_intern::kHellgrau);
  const int y = (r.top + r.bottom) / 2;
  MoveToEx(dc, r.left, y, nullptr);
  LineTo(dc, r.right, y);
  SelectObject(dc, alt);
  DeleteObject(stift);
}

void tStippleDrawer::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_PAINT) {
    WMPaint(msg);
    return;
  }
  tXControl::Dispatch(number, msg);
}

tStippleChecker::tStippleChecker(TWindowsObject* parent, int id, int checkId, int32_t stiftStil, COLORREF farbe)
    : tStippleDrawer(parent, id, stiftStil, farbe), CheckId(checkId) {}

void tStippleChecker::Klick() {
  HWND dialog = DialogFenster();
  HWND box = dialog ? GetDlgItem(dialog, CheckId) : nullptr;
  if (!box) return;
  const bool an = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
  SendMessageA(box, BM_SETCHECK, an ? BST_UNCHECKED : BST_CHECKED, 0);
}

void tStippleChecker::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_LBUTTONDOWN: Klick(); return;
    case WM_NCHITTEST: msg.Result = HTCLIENT; return;
    default: tStippleDrawer::Dispatch(number, msg);
  }
}

tStippleRadio::tStippleRadio(TWindowsObject* parent, int id, int partner, int erste, int letzte, int32_t stiftStil,
                             COLORREF farbe)
    : tStippleChecker(parent, id, partner, stiftStil, farbe), Erste(erste), Letzte(letzte) {}

void tStippleRadio::Klick() {
  if (HWND dialog = DialogFenster()) CheckRadioButton(dialog, Erste, Letzte, CheckId);
}
