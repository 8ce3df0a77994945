// Wrappers of the common controls.
#include "Steuerelemente.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace steuerelemente_intern {

void StandardPiep() { MessageBeep(MB_ICONHAND); }
void (*g_piep)() = &StandardPiep;

LRESULT Senden(HWND fenster, UINT meldung, WPARAM wp = 0, LPARAM lp = 0) {
  return fenster ? SendMessageA(fenster, meldung, wp, lp) : 0;
}

}  // namespace steuerelemente_intern

// ---- image list -------------------------------------------------------------------------------

tImageList::tImageList(int breite, int anzahl, bool mitMaske, int hoehe) : Breite(breite), Hoehe(hoehe) {
  Handle = ImageList_Create(breite, hoehe, ILC_COLORDDB | (mitMaske ? ILC_MASK : 0), anzahl < 1 ? 1 : anzahl, 4);
  if (!Handle) throw std::runtime_error("image list refused");
}

tImageList::~tImageList() {
  if (Handle) ImageList_Destroy(Handle);
}

int tImageList::AddIcon(HICON icon) { return ImageList_AddIcon(Handle, icon); }

int tImageList::AddBitmap(HBITMAP bild, HBITMAP maske, bool freigeben) {
  const int n = ImageList_Add(Handle, bild, maske);
  if (freigeben) {
    if (bild) DeleteObject(bild);
    if (maske) DeleteObject(maske);
  }
  return n;
}

int tImageList::AddMasked(HBITMAP bild, COLORREF maskenfarbe, bool freigeben) {
  const int n = ImageList_AddMasked(Handle, bild, maskenfarbe);
  if (freigeben && bild) DeleteObject(bild);
  return n;
}

HICON tImageList::ExtractIcon(int n) { return ImageList_GetIcon(Handle, n, ILD_NORMAL); }
bool tImageList::SetzeBitmap(int n, HBITMAP bild, HBITMAP maske) { return ImageList_Replace(Handle, n, bild, maske); }
bool tImageList::RemoveAll() { return ImageList_RemoveAll(Handle); }
bool tImageList::SetImageCount(int n) { return ImageList_SetImageCount(Handle, static_cast<UINT>(n)); }
int tImageList::Anzahl() const { return ImageList_GetImageCount(Handle); }

// ---- tab controls -----------------------------------------------------------------------------

tTABControl::tTABControl(TWindowsObject* parent, int id) : tXControl(parent, id) { DisableTransfer(); }

tTABControl::tTABControl(TWindowsObject* parent, int x, int y, int breite, int hoehe, const char* titel, int id)
    : tXControl(parent, id, titel, x, y, breite, hoehe) {
  InitCommonControls();
  Style = WS_VISIBLE | WS_TABSTOP | (parent ? WS_CHILD : 0);
}

int32_t tTABControl::AddNamedTab(int32_t position, const char* text, LPARAM wert) {
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = const_cast<char*>(text ? text : "");
  item.lParam = wert;
  item.iImage = -1;
  return static_cast<int32_t>(
      steuerelemente_intern::Senden(WindowHandle, TCM_INSERTITEMA, static_cast<WPARAM>(position),
                                    reinterpret_cast<LPARAM>(&item)));
}

int32_t tTABControl::GetCurSel() {
  return WindowHandle ? static_cast<int32_t>(SendMessageA(WindowHandle, TCM_GETCURSEL, 0, 0)) : -1;
}

void tTABControl::SetCurSel(int32_t n) { steuerelemente_intern::Senden(WindowHandle, TCM_SETCURSEL, n); }

int32_t tTABControl::GetItemCount() {
  return static_cast<int32_t>(steuerelemente_intern::Senden(WindowHandle, TCM_GETITEMCOUNT));
}

void tTABControl::AdjustRect(bool groesser, RECT& r) {
  steuerelemente_intern::Senden(WindowHandle, TCM_ADJUSTRECT, groesser ? TRUE : FALSE, reinterpret_cast<LPARAM>(&r));
}

tTABControlWithImages::tTABControlWithImages(TWindowsObject* parent, int anzahl, int id) : tTABControl(parent, id) {
  try {
    theImageList = tImageList::Create16(anzahl, true);
  } catch (...) {
    theImageList = nullptr;
  }
}

tTABControlWithImages::tTABControlWithImages(TWindowsObject* parent, int x, int y, int breite, int hoehe,
                                             const char* titel, int id)
    : tTABControl(parent, x, y, breite, hoehe, titel, id) {
  try {
    theImageList = tImageList::Create16(1, true);
  } catch (...) {
    theImageList = nullptr;
  }
}

tTABControlWithImages::~tTABControlWithImages() { delete theImageList; }

void tTABControlWithImages::SetupWindow() {
  tTABControl::SetupWindow();
  if (theImageList && WindowHandle)
    SendMessageA(WindowHandle, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(theImageList->Handle));
}

int32_t tTABControlWithImages::AddTabWithIcon(int32_t position, const char* text, HICON icon, LPARAM wert) {
  const int32_t n = AddNamedTab(position, text, wert);
  if (n < 0 || !theImageList || !icon) return n;
  TCITEMA item{};
  item.mask = TCIF_IMAGE;
  item.iImage = theImageList->AddIcon(icon);
  steuerelemente_intern::Senden(WindowHandle, TCM_SETITEMA, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&item));
  return n;
}

// ---- trackbar ---------------------------------------------------------------------------------

void TrackbarPiepSetzen(void (*piep)()) {
  steuerelemente_intern::g_piep = piep ? piep : &steuerelemente_intern::StandardPiep;
}

tTrackbar::tTrackbar(TWindowsObject* parent, int id, int32_t pos, int32_t min, int32_t max, int32_t frequenz,
                     int32_t ersterTick)
    : tXControl(parent, id), Position(pos), Minimum(min), Maximum(max), Frequenz(frequenz), ErsterTick(ersterTick) {
  DisableTransfer();
}

void tTrackbar::SetupWindow() {
  tXControl::SetupWindow();
  SetAll();
}

void tTrackbar::SetAll() {
  SetRange(Minimum, Maximum, false);
  SetPos(Position);
  if (Frequenz > 0) SetTicFreq(Frequenz, ErsterTick);
}

void tTrackbar::SetRange(int32_t min, int32_t max, bool neuZeichnen) {
  Minimum = min, Maximum = max;
  steuerelemente_intern::Senden(WindowHandle, TBM_SETRANGE, neuZeichnen, MAKELPARAM(min & 0xFFFF, max & 0xFFFF));
}

void tTrackbar::SetSel(int32_t min, int32_t max, bool neuZeichnen) {
  steuerelemente_intern::Senden(WindowHandle, TBM_SETSEL, neuZeichnen, MAKELPARAM(min & 0xFFFF, max & 0xFFFF));
}

void tTrackbar::SetPos(int32_t n) {
  Position = n;
  steuerelemente_intern::Senden(WindowHandle, TBM_SETPOS, TRUE, n);
}

void tTrackbar::SetPageSize(int32_t n) { steuerelemente_intern::Senden(WindowHandle, TBM_SETPAGESIZE, 0, n); }

void tTrackbar::SetTicFreq(int32_t n, int32_t erster) {
  Frequenz = n, ErsterTick = erster;
  steuerelemente_intern::Senden(WindowHandle, TBM_SETTICFREQ, static_cast<WPARAM>(n), erster);
}

bool tTrackbar::SetTic(int32_t n) { return steuerelemente_intern::Senden(WindowHandle, TBM_SETTIC, 0, n) != 0; }

int32_t tTrackbar::GetPos() {
  return WindowHandle ? static_cast<int32_t>(SendMessageA(WindowHandle, TBM_GETPOS, 0, 0)) : 0;
}

int32_t tTrackbar::ScrollTo(const TMessage& scroll) {
  int32_t pos = GetPos();
  switch (LOWORD(scroll.WParam)) {
    case SB_LINEUP:
    case SB_PAGEUP:
      if (pos > Minimum) --pos;
      break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
      if (pos < Maximum) ++pos;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos = static_cast<int16_t>(HIWORD(scroll.WParam)); break;
    case SB_TOP: pos = Minimum; break;
    case SB_BOTTOM: pos = Maximum; break;
    case SB_ENDSCROLL: break;
    default: steuerelemente_intern::g_piep(); break;
  }
  SetPos(pos);
  return GetPos();
}

float tTrackbar::AlsSingle(float tief, float hoch) {
  if (tief == hoch || Maximum == Minimum) return tief;
  return tief + static_cast<float>(GetPos() - Minimum) / static_cast<float>(Maximum - Minimum) * (hoch - tief);
}

float tTrackbar::ScrollToSingle(const TMessage& scroll, float tief, float hoch) {
  ScrollTo(scroll);
  return AlsSingle(tief, hoch);
}

int32_t tTrackbar::PosFromSingle(float wert, float tief, float hoch) {
  if (tief == hoch) return 0;
  return static_cast<int32_t>(std::lround((wert - tief) * static_cast<float>(Maximum - Minimum) / (hoch - tief) +
                                          static_cast<float>(Minimum)));
}

void tTrackbar::SetSinglePos(float wert, float tief, float hoch) {
  if (tief != hoch) SetPos(PosFromSingle(wert, tief, hoch));
}

// ---- menu button ------------------------------------------------------------------------------

tMenuButton::tMenuButton(TWindowsObject* parent, tKlick klick, int id)
    : tBitmapButton(parent, id, nullptr, MAKEINTRESOURCEA(kMenuButtonBitmap)), Klick(std::move(klick)) {}

void tMenuButton::Dispatch(uint32_t number, TMessage& msg) {
  if (number == kNotifyRouting + BN_CLICKED && Klick) {
    Klick(this);
    return;
  }
  tBitmapButton::Dispatch(number, msg);
}

// ---- tree view --------------------------------------------------------------------------------

tbpTreeView::tbpTreeView(TWindowsObject* parent, int id, bool mitBildern) : tXControl(parent, id) {
  DisableTransfer();
  if (!mitBildern) return;
  try {
    dieIListe = new tImageList(16, 5, false, 16);
    if (!DefiniereBMPs()) {
      delete dieIListe;
      dieIListe = nullptr;
    }
  } catch (...) {
    dieIListe = nullptr;
  }
}

tbpTreeView::~tbpTreeView() {
  if (WindowHandle) {
    SendMessageA(WindowHandle, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    SendMessageA(WindowHandle, TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    SendMessageA(WindowHandle, TVM_SETIMAGELIST, TVSIL_STATE, 0);
  }
  delete dieIListe;
}

void tbpTreeView::SetupWindow() {
  tXControl::SetupWindow();
  if (!dieIListe || !WindowHandle) return;
  SendMessageA(WindowHandle, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(dieIListe->Handle));
  SendMessageA(WindowHandle, TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(dieIListe->Handle));
}

HTREEITEM tbpTreeView::InsertItem(TVINSERTSTRUCTA& item) {
  return reinterpret_cast<HTREEITEM>(
      steuerelemente_intern::Senden(WindowHandle, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

bool tbpTreeView::SetItem(TVITEMA& item) {
  return steuerelemente_intern::Senden(WindowHandle, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}

bool tbpTreeView::GetItem(TVITEMA& item) {
  return steuerelemente_intern::Senden(WindowHandle, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}

HTREEITEM tbpTreeView::GetSelection() {
  return reinterpret_cast<HTREEITEM>(steuerelemente_intern::Senden(WindowHandle, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

bool tbpTreeView::DeleteAllItems() {
  return steuerelemente_intern::Senden(WindowHandle, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)) != 0;
}

bool tbpTreeView::DeleteItem(HTREEITEM& item) {
  const bool ok = steuerelemente_intern::Senden(WindowHandle, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)) != 0;
  item = nullptr;
  return ok;
}

HTREEITEM tbpTreeView::AddString(HTREEITEM eltern, HTREEITEM nach, const char* text, LPARAM daten, int zustand,
                                 int bild, int gewaehlt) {
  TVINSERTSTRUCTA e{};
  e.hParent = eltern;
  e.hInsertAfter = nach;
  e.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
  e.item.pszText = const_cast<char*>(text ? text : "");
  e.item.iImage = bild;
  e.item.iSelectedImage = gewaehlt;
  e.item.lParam = daten;
  e.item.state = INDEXTOSTATEIMAGEMASK(zustand);
  e.item.stateMask = TVIS_STATEIMAGEMASK;
  return InsertItem(e);
}

void tbpTreeView::SetState(HTREEITEM item, int zustand) {
  TVITEMA t{};
  t.mask = TVIF_STATE;
  t.hItem = item;
  t.state = INDEXTOSTATEIMAGEMASK(zustand);
  t.stateMask = TVIS_STATEIMAGEMASK;
  SetItem(t);
}

void tbpTreeView::Aufklappen(HTREEITEM item, bool auf) {
  if (!WindowHandle) return;
  if (!item) {
    for (HTREEITEM w = TreeView_GetRoot(WindowHandle); w; w = TreeView_GetNextSibling(WindowHandle, w))
      Aufklappen(w, auf);
    return;
  }
  if (!auf) TreeView_Expand(WindowHandle, item, TVE_COLLAPSE);
  for (HTREEITEM k = TreeView_GetChild(WindowHandle, item); k; k = TreeView_GetNextSibling(WindowHandle, k))
    Aufklappen(k, auf);
  if (auf) TreeView_Expand(WindowHandle, item, TVE_EXPAND);
}

// ---- list view --------------------------------------------------------------------------------

int32_t tbpListView::GetItemCount() {
  return static_cast<int32_t>(steuerelemente_intern::Senden(WindowHandle, LVM_GETITEMCOUNT));
}

bool tbpListView::DeleteAllItems() { return steuerelemente_intern::Senden(WindowHandle, LVM_DELETEALLITEMS) != 0; }
bool tbpListView::DeleteItem(int32_t n) { return steuerelemente_intern::Senden(WindowHandle, LVM_DELETEITEM, n) != 0; }

int32_t tbpListView::GetStringWidth(const char* text) {
  return static_cast<int32_t>(
      steuerelemente_intern::Senden(WindowHandle, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int32_t tbpListView::NeueSpalte(int32_t index, const char* text, int32_t ausrichtung, int32_t breite) {
  LVCOLUMNA c{};
  c.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
  c.fmt = ausrichtung;
  c.pszText = const_cast<char*>(text ? text : "");
  c.cx = breite > 0 ? breite : GetStringWidth(text);
  c.iSubItem = index;
  return static_cast<int32_t>(
      steuerelemente_intern::Senden(WindowHandle, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&c)));
}

int32_t tbpListView::InsertString(int32_t index, int32_t unterItem, LPARAM daten, const char* text) {
  LVITEMA i{};
  i.mask = LVIF_TEXT | (unterItem == 0 ? LVIF_PARAM : 0);
  i.iItem = index < 0 ? GetItemCount() : index;
  i.iSubItem = unterItem;
  i.pszText = const_cast<char*>(text ? text : "");
  i.lParam = daten;
  return static_cast<int32_t>(steuerelemente_intern::Senden(WindowHandle, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&i)));
}

bool tbpListView::SetSubString(int32_t item, int32_t unterItem, const char* text) {
  LVITEMA i{};
  i.mask = LVIF_TEXT;
  i.iItem = item;
  i.iSubItem = unterItem;
  i.pszText = const_cast<char*>(text ? text : "");
  return steuerelemente_intern::Senden(WindowHandle, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&i)) != 0;
}

void tbpListView::SelectItem(int32_t n) {
  LVITEMA i{};
  i.stateMask = LVIS_SELECTED;
  i.state = LVIS_SELECTED;
  steuerelemente_intern::Senden(WindowHandle, LVM_SETITEMSTATE, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&i));
}

LPARAM tbpListView::GetItemData(int32_t n) {
  LVITEMA i{};
  i.mask = LVIF_PARAM;
  i.iItem = n;
  if (!steuerelemente_intern::Senden(WindowHandle, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&i))) return 0;
  return i.lParam;
}

bool tbpListView::SetItemData(int32_t n, LPARAM wert) {
  LVITEMA i{};
  i.mask = LVIF_PARAM;
  i.iItem = n;
  i.lParam = wert;
  return steuerelemente_intern::Senden(WindowHandle, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&i)) != 0;
}

int32_t tbpListView::getItemDataIndex(LPARAM wert) {
  const int32_t n = GetItemCount();
  for (int32_t i = 0; i < n; ++i)
    if (GetItemData(i) == wert) return i;
  return -1;
}

bool tbpListView::GetSelItem(LVITEMA& item) {
  const int32_t n = static_cast<int32_t>(
      steuerelemente_intern::Senden(WindowHandle, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (n < 0) return false;
  item = LVITEMA{};
  item.mask = LVIF_STATE | LVIF_PARAM;
  item.stateMask = static_cast<UINT>(-1);
  item.iItem = n;
  return steuerelemente_intern::Senden(WindowHandle, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}

// ---- progress bar -----------------------------------------------------------------------------

void tbpProgressBar::SetRange(int32_t min, int32_t max) {
  steuerelemente_intern::Senden(WindowHandle, PBM_SETRANGE, 0, MAKELPARAM(min & 0xFFFF, max & 0xFFFF));
}

void tbpProgressBar::SetPos(int32_t n) { steuerelemente_intern::Senden(WindowHandle, PBM_SETPOS, static_cast<WPARAM>(n)); }

// ---- bitmap viewer ----------------------------------------------------------------------------

int BesteGroesse(const SIZE* groessen, int anzahl, int clientBreite, int clientHoehe) {
  int beste = -1;
  double besterWert = 0;
  for (int i = 0; i < anzahl; ++i) {
    const double w = groessen[i].cx > 0 ? groessen[i].cx : 32, h = groessen[i].cy > 0 ? groessen[i].cy : 32;
    const double wert = std::fabs(1.0 - clientBreite / w) + std::fabs(1.0 - clientHoehe / h);
    if (beste < 0 || wert <= besterWert) beste = i, besterWert = wert;
  }
  return beste;
}

tBitmapViewer::tBitmapViewer(TWindowsObject* parent, int id, int erste, bool strecken, int anzahl)
    : tXControl(parent, id), Strecken(strecken), Anzahl(anzahl), ErsteId(erste) {
  DisableTransfer();
}

tBitmapViewer::~tBitmapViewer() {
  if (Bitmap) DeleteObject(Bitmap);
}

void tBitmapViewer::SetupWindow() {
  tXControl::SetupWindow();
  RECT c{};
  if (WindowHandle) GetClientRect(WindowHandle, &c);
  const int anzahl = Anzahl > 1 ? Anzahl : 1;
  std::vector<HBITMAP> bilder(static_cast<size_t>(anzahl));
  std::vector<SIZE> groessen(static_cast<size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    bilder[static_cast<size_t>(i)] = LoadBitmapA(ProgrammInstanz(), MAKEINTRESOURCEA(ErsteId + i));
    BITMAP bm{};
    if (bilder[static_cast<size_t>(i)] && GetObjectA(bilder[static_cast<size_t>(i)], sizeof bm, &bm))
      groessen[static_cast<size_t>(i)] = SIZE{bm.bmWidth, bm.bmHeight};
    else
      groessen[static_cast<size_t>(i)] = SIZE{bilder[static_cast<size_t>(i)] ? 32 : 0, bilder[static_cast<size_t>(i)] ? 32 : 0};
  }
  // Only loaded bitmaps compete.
  std::vector<SIZE> kandidaten;
  std::vector<int> index;
  for (int i = 0; i < anzahl; ++i)
    if (bilder[static_cast<size_t>(i)]) kandidaten.push_back(groessen[static_cast<size_t>(i)]), index.push_back(i);
  const int wahl = kandidaten.empty() ? -1 : index[static_cast<size_t>(
      BesteGroesse(kandidaten.data(), static_cast<int>(kandidaten.size()), c.right, c.bottom))];
  for (int i = 0; i < anzahl; ++i)
    if (i != wahl && bilder[static_cast<size_t>(i)]) DeleteObject(bilder[static_cast<size_t>(i)]);
  if (wahl < 0) return;
  Bitmap = bilder[static_cast<size_t>(wahl)];
  GewaehlteId = ErsteId + wahl;
  BildBreite = groessen[static_cast<size_t>(wahl)].cx;
  BildHoehe = groessen[static_cast<size_t>(wahl)].cy;
}

void tBitmapViewer::Paint(HDC dc, PAINTSTRUCT& ps) {
  if (!Bitmap || IsRectEmpty(&ps.rcPaint)) return;
  RECT c{};
  GetClientRect(WindowHandle, &c);
  HDC quelle = CreateCompatibleDC(dc);
  HGDIOBJ alt = SelectObject(quelle, Bitmap);
  if (Strecken) {
    StretchBlt(dc, 0, 0, c.right, c.bottom, quelle, 0, 0, BildBreite, BildHoehe, SRCCOPY);
  } else {
    const int x = std::max(0, static_cast<int>(c.right - BildBreite) / 2);
    const int y = std::max(0, static_cast<int>(c.bottom - BildHoehe) / 2);
    BitBlt(dc, x, y, BildBreite, BildHoehe, quelle, 0, 0, SRCCOPY);
  }
  SelectObject(quelle, alt);
  DeleteDC(quelle);
}

void tBitmapViewer::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_PAINT) {
    WMPaint(msg);
    return;
  }
  tXControl::Dispatch(number, msg);
}
