// List boxes and drop-downs.
#include "Listen.h"

#include "Dialogbasen.h"
#include "KleineDialoge.h"
#include "Windowshilfen.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace listen_intern {

constexpr int32_t kTextPuffer = 522;
constexpr int32_t kVariantPuffer = 523;
tRaumnamenPruefung g_raumnamen = nullptr;

std::string EintragText(tListBox& l, int32_t n) {
  std::vector<char> puffer(kVariantPuffer + 1, 0);
  if (n >= 0) l.GetText(n, puffer.data(), kVariantPuffer);
  return puffer.data();
}

// The frame of an owner-drawn entry and its inner rectangle.
RECT EintragRahmen(const DRAWITEMSTRUCT& di, COLORREF farbe) {
  RECT r = di.rcItem;
  const bool fokus = (di.itemState & ODS_FOCUS) != 0;
  HPEN stift = CreatePen(fokus ? PS_DOT : PS_SOLID, 1, fokus ? farbe : RGB(255, 255, 255));
  HGDIOBJ alterStift = SelectObject(di.hDC, stift);
  HGDIOBJ alterPinsel = SelectObject(di.hDC, GetStockObject(NULL_BRUSH));
  Rectangle(di.hDC, r.left, r.top, r.right, r.bottom);
  SelectObject(di.hDC, alterPinsel);
  SelectObject(di.hDC, alterStift);
  DeleteObject(stift);
  InflateRect(&r, -1, -1);
  return r;
}

}  // namespace listen_intern

void RaumnamenPruefungSetzen(tRaumnamenPruefung pruefung) { listen_intern::g_raumnamen = pruefung; }

int32_t EintragHoehe() {
  LOGFONTA lf{};
  SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
  return std::max(static_cast<int32_t>(std::abs(lf.lfHeight)) + 2, 15);
}

// ---- tListBox ---------------------------------------------------------------------------------

LRESULT tListBox::Senden(UINT meldung, WPARAM wp, LPARAM lp, LRESULT ohneFenster) {
  return WindowHandle ? SendMessageA(WindowHandle, meldung, wp, lp) : ohneFenster;
}

int32_t tListBox::GetCount() { return static_cast<int32_t>(Senden(LB_GETCOUNT)); }
int32_t tListBox::GetCurSel() { return static_cast<int32_t>(Senden(LB_GETCURSEL)); }
void tListBox::SetCurSel(int32_t n) { Senden(LB_SETCURSEL, static_cast<WPARAM>(n)); }
int32_t tListBox::FindString(const char* t) {
  return static_cast<int32_t>(Senden(LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tListBox::FindStringExact(const char* t) {
  return static_cast<int32_t>(Senden(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tListBox::AddStringIntern(const char* t) {
  return static_cast<int32_t>(Senden(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tListBox::InsertString(int32_t n, const char* t) {
  return static_cast<int32_t>(Senden(LB_INSERTSTRING, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tListBox::DeleteString(int32_t n) { return static_cast<int32_t>(Senden(LB_DELETESTRING, static_cast<WPARAM>(n))); }
void tListBox::ResetContent() { Senden(LB_RESETCONTENT); }
LPARAM tListBox::GetItemData(int32_t n) { return n < 0 ? 0 : Senden(LB_GETITEMDATA, static_cast<WPARAM>(n), 0, 0); }
void tListBox::SetItemData(int32_t n, LPARAM w) { Senden(LB_SETITEMDATA, static_cast<WPARAM>(n), w); }
bool tListBox::GetSel(int32_t n) { return Senden(LB_GETSEL, static_cast<WPARAM>(n), 0, 0) > 0; }
void tListBox::SetTopIndex(int32_t n) { Senden(LB_SETTOPINDEX, static_cast<WPARAM>(n)); }
int32_t tListBox::GetTopIndex() { return static_cast<int32_t>(Senden(LB_GETTOPINDEX)); }
int32_t tListBox::GetText(int32_t n, char* puffer, int32_t groesse) {
  if (!puffer || groesse <= 0) return 0;
  puffer[0] = 0;
  const LRESULT laenge = Senden(LB_GETTEXTLEN, static_cast<WPARAM>(n));
  if (laenge < 0) return 0;
  std::vector<char> voll(static_cast<size_t>(laenge) + 1, 0);
  Senden(LB_GETTEXT, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(voll.data()));
  std::strncpy(puffer, voll.data(), static_cast<size_t>(groesse) - 1);
  puffer[groesse - 1] = 0;
  return static_cast<int32_t>(std::strlen(puffer));
}

int32_t tListBox::ItemFromPoint(POINT p) {
  const LRESULT r = Senden(LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x & 0xFFFF, p.y & 0xFFFF), 0);
  const uint32_t tief = static_cast<uint32_t>(r) & 0xFFFF;
  if (HIWORD(r) != 0 || tief >= 0xFFF1) return static_cast<int32_t>(tief | 0xFFFF0000u);
  return static_cast<int32_t>(tief);
}

void tListBox::SelItemRangeEX(int32_t erste, int32_t letzte) {
  if (erste == letzte) Senden(LB_SETSEL, TRUE, erste);
  else Senden(LB_SELITEMRANGEEX, static_cast<WPARAM>(erste), letzte);
}

int32_t tListBox::GetSelCount() {
  int32_t n = 0;
  for (int32_t i = 0, anzahl = GetCount(); i < anzahl; ++i) n += GetSel(i) ? 1 : 0;
  return n;
}

bool tListBox::GetItemRect(int32_t n, RECT& r) {
  return Senden(LB_GETITEMRECT, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&r)) != LB_ERR;
}

void tListBox::MakeVisible(int32_t n) {
  if (!WindowHandle) return;
  if (n < GetTopIndex() || n == GetCount() - 1) {
    SetTopIndex(n);
    return;
  }
  RECT c{}, r{};
  GetClientRect(WindowHandle, &c);
  while (GetTopIndex() < n && GetItemRect(n, r) && r.top > c.top && r.bottom > c.bottom - 2)
    SetTopIndex(GetTopIndex() + 1);
}

int32_t tListBox::getItemDataIndex(LPARAM wert) {
  for (int32_t i = GetCount() - 1; i >= 0; --i)
    if (GetItemData(i) == wert) return i;
  return -1;
}

bool tListBox::SetString(int32_t n, const char* text) {
  const int32_t auswahl = GetCurSel();
  const LPARAM daten = GetItemData(n);
  const int32_t neu = InsertString(n, text);
  if (auswahl == neu) SetCurSel(neu);
  if (neu != n) return false;
  SetItemData(n, daten);
  return DeleteString(n + 1) >= 0;
}

void tListBox::Fuellen(const tFuellRueckruf& rueckruf) {
  SetRedraw(false);
  ResetContent();
  char text[listen_intern::kTextPuffer + 1];
  for (int32_t n = 0;; ++n) {
    text[0] = 0;
    LPARAM daten = 0;
    if (!rueckruf(n, text, daten, listen_intern::kTextPuffer)) break;
    const int32_t i = AddString(text);
    if (i >= 0) SetItemData(i, daten);
  }
  SetRedraw(true);
}

void tListBox::FuellenMitString00(const char* liste) {
  SetRedraw(false);
  for (const char* p = liste; p && *p; p += std::strlen(p) + 1) AddString(p);
  SetRedraw(true);
}

int32_t tListBox::GroessteBreite() {
  const int32_t anzahl = GetCount();
  if (!WindowHandle || anzahl <= 0) return 0;
  HDC dc = GetDC(WindowHandle);
  HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(WindowHandle, WM_GETFONT, 0, 0)));
  int32_t breite = 0;
  for (int32_t i = 0; i < anzahl; ++i) {
    const std::string t = listen_intern::EintragText(*this, i);
    SIZE s{};
    GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &s);
    breite = std::max(breite, static_cast<int32_t>(s.cx));
  }
  SelectObject(dc, alt);
  ReleaseDC(WindowHandle, dc);
  return breite;
}

void tListBox::GetVariant(int32_t n, DlgTransferVariant& v) {
  std::memset(&v, 0, sizeof v);
  v.Typ = dtLong;
  if (n < 0 || (SubObjAnzahl > 0 && n >= SubObjAnzahl)) return;
  v.Gueltig = 1;
  v.Wert.Long = GetCurSel();
}

void tListBox::SetVariant(int32_t, const DlgTransferVariant& v) {
  if (v.Typ == dtLong) SetCurSel(v.Wert.Long);
  else if (v.Typ == dtText) SetCurSel(FindStringExact(v.Wert.Text ? v.Wert.Text : ""));
}

// ---- editable list ----------------------------------------------------------------------------

void tListBoxTextEdit::NeuerEintragIn(int32_t liste) {
  const std::string aktuell = listen_intern::EintragText(*this, GetCurSel());
  if (aktuell.empty()) return;
  char* text = StrNeu(aktuell.c_str());
  if (TextEingabe(Parent, &text) && text) {
    if (!(listen_intern::g_raumnamen && listen_intern::g_raumnamen(liste, text))) AddString(text);
  }
  delete[] text;
}

void tListBoxTextEdit::aktEintragAendern() {
  const int32_t n = GetCurSel();
  const std::string aktuell = listen_intern::EintragText(*this, n);
  if (aktuell.empty()) return;
  char* text = StrNeu(aktuell.c_str());
  if (TextEingabe(Parent, &text)) SetString(n, text ? text : "");
  delete[] text;
}

void tListBoxTextEdit::aktEintragLoeschen() {
  const int32_t n = GetCurSel();
  if (n < 0) return;
  DeleteString(n);
  SetCurSel(0);
}

void tListBoxTextEdit::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_LBUTTONDBLCLK) return;  // double clicks are swallowed
  if (number == WM_GETDLGCODE) {
    DefaultHandler(msg);
    msg.Result |= DLGC_WANTALLKEYS;
    return;
  }
  tListBox::Dispatch(number, msg);
}

// ---- drop-downs -------------------------------------------------------------------------------

int32_t tDropDownListBox::GetCount() { return static_cast<int32_t>(Senden(CB_GETCOUNT)); }
int32_t tDropDownListBox::GetCurSel() { return static_cast<int32_t>(Senden(CB_GETCURSEL)); }
void tDropDownListBox::SetCurSel(int32_t n) { Senden(CB_SETCURSEL, static_cast<WPARAM>(n)); }
int32_t tDropDownListBox::FindString(const char* t) {
  return static_cast<int32_t>(Senden(CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tDropDownListBox::FindStringExact(const char* t) {
  return static_cast<int32_t>(Senden(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tDropDownListBox::AddStringIntern(const char* t) {
  return static_cast<int32_t>(Senden(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tDropDownListBox::InsertString(int32_t n, const char* t) {
  return static_cast<int32_t>(Senden(CB_INSERTSTRING, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(t ? t : "")));
}
int32_t tDropDownListBox::DeleteString(int32_t n) { return static_cast<int32_t>(Senden(CB_DELETESTRING, static_cast<WPARAM>(n))); }
void tDropDownListBox::ResetContent() { Senden(CB_RESETCONTENT); }
LPARAM tDropDownListBox::GetItemData(int32_t n) { return n < 0 ? 0 : Senden(CB_GETITEMDATA, static_cast<WPARAM>(n), 0, 0); }
void tDropDownListBox::SetItemData(int32_t n, LPARAM w) { Senden(CB_SETITEMDATA, static_cast<WPARAM>(n), w); }
int32_t tDropDownListBox::GetText(int32_t n, char* puffer, int32_t groesse) {
  if (!puffer || groesse <= 0) return 0;
  puffer[0] = 0;
  const LRESULT laenge = Senden(CB_GETLBTEXTLEN, static_cast<WPARAM>(n));
  if (laenge < 0) return 0;
  std::vector<char> voll(static_cast<size_t>(laenge) + 1, 0);
  Senden(CB_GETLBTEXT, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(voll.data()));
  std::strncpy(puffer, voll.data(), static_cast<size_t>(groesse) - 1);
  puffer[groesse - 1] = 0;
  return static_cast<int32_t>(std::strlen(puffer));
}

void tDropDownComboBox::GetVariant(int32_t n, DlgTransferVariant& v) {
  VariantTextFreigeben();
  std::memset(&v, 0, sizeof v);
  v.Typ = dtText;
  if (!WindowHandle || n < 0) return;
  char puffer[listen_intern::kVariantPuffer] = "";
  GetWindowTextA(WindowHandle, puffer, sizeof puffer);
  VariantText = *puffer ? StrNeu(puffer) : nullptr;
  v.Wert.Text = VariantText;
  v.Gueltig = 1;
}

void tDropDownComboBox::SetVariant(int32_t, const DlgTransferVariant& v) {
  if (v.Typ == dtLong) {
    SetCurSel(v.Wert.Long);
  } else if (v.Typ == dtText) {
    const char* text = v.Wert.Text ? v.Wert.Text : "";
    const int32_t n = FindStringExact(text);
    if (n >= 0) SetCurSel(n);
    else if (WindowHandle) SetWindowTextA(WindowHandle, text);
  }
}

// ---- owner-drawn drop-downs -------------------------------------------------------------------

tFuellMusterCB::tFuellMusterCB(TWindowsObject* parent, int id, int32_t* stil, bool mitKeinem, bool mitVoll)
    : tDropDownListBox(parent, id), MitKeinem(mitKeinem ? 1 : 0), MitVoll(mitVoll ? 1 : 0) {
  Daten = stil;
}

void tFuellMusterCB::SetupWindow() {
  if (WindowHandle) {
    LONG s = GetWindowLongA(WindowHandle, GWL_STYLE);
    SetWindowLongA(WindowHandle, GWL_STYLE, (s & ~0x2L) | 0x13L);
  }
  tDropDownListBox::SetupWindow();
}

uint16_t tFuellMusterCB::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse || !WindowHandle) return 0;
  auto* stil = static_cast<int32_t*>(adresse);
  if (richtung == tfSetData) {
    ResetContent();
    std::vector<int32_t> stile;
    if (MitKeinem) stile.push_back(6);
    for (int32_t s = 0; s <= 5; ++s) stile.push_back(s);
    if (MitVoll) stile.push_back(7);
    for (int32_t s : stile) SetItemData(AddString(""), s + 1);
    SetCurSel(getItemDataIndex((*stil & 0xFF) + 1));
  } else if (richtung == tfGetData) {
    const int32_t n = GetCurSel();
    if (n >= 0) *stil = static_cast<int32_t>(GetItemData(n)) - 1;
  }
  return 4;
}

void tFuellMusterCB::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_MEASUREITEMEX) {
    auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
    if (mi) mi->itemWidth = 30, mi->itemHeight = static_cast<UINT>(EintragHoehe());
    msg.Result = TRUE;
    return;
  }
  if (number == WM_DRAWITEMEX) {
    const auto* di = reinterpret_cast<const DRAWITEMSTRUCT*>(msg.LParam);
    if (di && di->itemID != static_cast<UINT>(-1)) {
      const bool feld = (di->itemState & ODS_COMBOBOXEDIT) != 0;
      const COLORREF farbe = (feld && (di->itemState & ODS_FOCUS)) ? RGB(255, 255, 255) : RGB(0, 0, 0);
      RECT r = di->rcItem;
      if (!feld) r = listen_intern::EintragRahmen(*di, farbe);
      const int32_t stil = static_cast<int32_t>(di->itemData) - 1;
      HBRUSH pinsel = PinselAusStil(stil, farbe);
      if (stil == 7) FillRect(di->hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      else FillRect(di->hDC, &r, pinsel);
      if (stil != 6) DeleteObject(pinsel);
    }
    msg.Result = TRUE;
    return;
  }
  tDropDownListBox::Dispatch(number, msg);
}

tStippleCB::tStippleCB(TWindowsObject* parent, int id, int32_t* stil, COLORREF farbe)
    : tDropDownListBox(parent, id), Farbe(farbe) {
  Daten = stil;
}

uint16_t tStippleCB::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse || !WindowHandle) return 0;
  auto* stil = static_cast<int32_t*>(adresse);
  if (richtung == tfSetData) {
    ResetContent();
    for (int32_t s = 0; s <= 4; ++s) SetItemData(AddString(""), s);
    SetCurSel(getItemDataIndex(*stil));
  } else if (richtung == tfGetData) {
    const int32_t n = GetCurSel();
    *stil = n >= 0 ? static_cast<int32_t>(GetItemData(n)) : 0;
  }
  return 4;
}

void tStippleCB::SetzeFarbe(COLORREF farbe) {
  Farbe = farbe;
  if (WindowHandle) InvalidateRect(WindowHandle, nullptr, TRUE);
}

void tStippleCB::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_MEASUREITEMEX) {
    auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
    if (mi) mi->itemWidth = 30, mi->itemHeight = static_cast<UINT>(EintragHoehe() / 2);
    msg.Result = TRUE;
    return;
  }
  if (number == WM_DRAWITEMEX) {
    const auto* di = reinterpret_cast<const DRAWITEMSTRUCT*>(msg.LParam);
    if (di && di->itemID != static_cast<UINT>(-1)) {
      RECT r = listen_intern::EintragRahmen(*di, (di->itemState & ODS_FOCUS) ? RGB(0, 0, 0) : RGB(255, 255, 255));
      FillRect(di->hDC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      HPEN stift = CreatePen(static_cast<int>(di->itemData), 0, Farbe);
      HGDIOBJ alt = SelectObject(di->hDC, stift);
      const int y = (r.top + r.bottom - 2) / 2;
      for (int dy = 0; dy < 2; ++dy) {
        MoveToEx(di->hDC, r.left + 5, y + dy, nullptr);
        LineTo(di->hDC, r.right - 5, y + dy);
      }
      SelectObject(di->hDC, alt);
      DeleteObject(stift);
    }
    msg.Result = TRUE;
    return;
  }
  tDropDownListBox::Dispatch(number, msg);
}
