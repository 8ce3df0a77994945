// Dialogs from templates: the closing protocol, item helpers and images on buttons.
#include "OwlApp.h"
#include "OwlDialog.h"

#include <cstring>

namespace {

bool IsResourceNumber(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

LPCSTR CopyTemplateName(LPCSTR name) { return IsResourceNumber(name) ? name : StrNeu(name); }

void FreeTemplateName(LPCSTR& name) {
  if (!IsResourceNumber(name)) delete[] name;
  name = nullptr;
}

}  // namespace

void IconBmpEintragen(TImageRecord*& list, HICON icon, HBITMAP bitmap) {
  auto* record = new (std::nothrow) TImageRecord{icon, bitmap, list};
  if (record) list = record;
}

void IconBmpListeFreigeben(TImageRecord*& list) {
  while (list) {
    TImageRecord* r = list;
    list = r->Next;
    if (r->Icon) DestroyIcon(r->Icon);
    if (r->Bitmap) DeleteObject(r->Bitmap);
    delete r;
  }
}

TDialog::TDialog(TWindowsObject* parent, LPCSTR templateName) : TWindowsObject(parent) {
  SetFlags(wbAutoCreate, false);
  TemplateName = CopyTemplateName(templateName);
}

TDialog::~TDialog() {
  if (TApplication* app = Application()) app->RemoveKBHandler(this);
  FreeTemplateName(TemplateName);
  IconBmpListeFreigeben(ImageRecords);
}

void TDialog::Done() {
  if (TApplication* app = Application()) app->RemoveKBHandler(this);
  TWindowsObject::Done();
}

void TDialog::DefWndProc(TMessage& msg) { msg.Result = 0; }

// The dialog procedure finds the object through this slot on the dialog's first message.
extern void OwlObjektInErzeugungSetzen(TWindowsObject* object);

bool TDialog::CreateIt() {
  if (StatusCode == 0) {
    SetFlags(wbAutoCreate, false);
    SetFlags(wbKBHandler, true);
    IsModal = false;
    OwlObjektInErzeugungSetzen(this);
    HWND window = CreateDialogParamA(ProgrammInstanz(), TemplateName, Parent ? Parent->WindowHandle : nullptr,
                                     &ObjectDialogProc, InitParam);
    OwlObjektInErzeugungSetzen(nullptr);
    if (!window) StatusCode = -1;
  }
  return StatusCode == 0;
}

int32_t TDialog::Execute() {
  if (StatusCode != 0) return StatusCode;
  SetFlags(wbAutoCreate, false);
  SetFlags(wbKBHandler, true);
  IsModal = true;
  TApplication* app = Application();
  TWindowsObject* keptHandler = app ? app->KBHandlerWnd : nullptr;
  OwlObjektInErzeugungSetzen(this);
  HWND parent = Parent ? Parent->WindowHandle : nullptr;
  INT_PTR result = app ? app->DialogBoxParam(ProgrammInstanz(), TemplateName, parent, &ObjectDialogProc, InitParam)
                       : DialogBoxParamA(ProgrammInstanz(), TemplateName, parent, &ObjectDialogProc, InitParam);
  OwlObjektInErzeugungSetzen(nullptr);
  if (app) app->KBHandlerWnd = keptHandler;
  if (result == -1) StatusCode = -1;
  WindowHandle = nullptr;
  HandleSeen = false;
  return static_cast<int32_t>(result);
}

void TDialog::EndDlg(int32_t result) {
  if (!IsModal) return;
  ForEach([](TWindowsObject* c) {
    if (c->WindowHandle) c->SetFlags(wbAutoCreate, true);
  });
  EndDialog(WindowHandle, result);
}

void TDialog::idOKCanClose() {}

void TDialog::idOkEX(int32_t result) {
  if (!IsModal) {
    CloseWindow();
    return;
  }
  if (CanClose()) {
    TransferData(tfGetData);
    idOKCanClose();
    EndDlg(result);
  }
}

void TDialog::idCancel() {
  if (IsModal) EndDlg(IDCANCEL);
  else CloseWindow();
}

bool TDialog::IsDlgMsg(MSG& msg) { return WindowHandle && IsDialogMessageA(WindowHandle, &msg); }

void TDialog::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case kChildRouting + IDOK: idOk(); return;
    case kChildRouting + IDCANCEL: idCancel(); return;
    case WM_CLOSE: idCancel(); return;
    case WM_INITDIALOG: SetupWindow(); return;
    case WM_QUERYENDSESSION: {
      TApplication* app = Application();
      bool may = (app && app->MainWindow == this) ? app->CanClose() : CanClose();
      msg.Result = may ? 0 : 1;
      return;
    }
    default: TWindowsObject::Dispatch(number, msg);
  }
}

HWND TDialog::GetItemHandle(int id) { return WindowHandle ? GetDlgItem(WindowHandle, id) : nullptr; }

int32_t TDialog::GetItemText(int id, char* buffer, int max) {
  if (max <= 0) return 0;
  buffer[0] = 0;
  return WindowHandle ? static_cast<int32_t>(GetDlgItemTextA(WindowHandle, id, buffer, max)) : 0;
}

bool TDialog::SetItemText(int id, const char* text) {
  return WindowHandle && SetDlgItemTextA(WindowHandle, id, text ? text : "");
}

LRESULT TDialog::SendDlgItemMsg(int id, uint16_t message, uint16_t first, LPARAM second) {
  return WindowHandle ? SendDlgItemMessageA(WindowHandle, id, message, first, second) : 0;
}

void TDialog::EnableItem(int id, bool on) {
  if (HWND item = GetItemHandle(id)) EnableWindow(item, on);
}

void TDialog::ShowItem(int id, int showCommand) {
  if (HWND item = GetItemHandle(id)) ShowWindow(item, showCommand);
}

void TDialog::DestroyItem(int id) {
  if (HWND item = GetItemHandle(id)) DestroyWindow(item);
}

namespace {

void SetButtonImage(HWND item, LONG styleBit, UINT imageType, HANDLE image) {
  LONG style = GetWindowLongA(item, GWL_STYLE);
  SetWindowLongA(item, GWL_STYLE, (style & ~0xC0) | styleBit);
  SendMessageA(item, BM_SETIMAGE, imageType, reinterpret_cast<LPARAM>(image));
}

}  // namespace

void TDialog::SetItemBitmapEX(int id, LPCSTR bitmapName, HBITMAP bitmap) {
  HWND item = GetItemHandle(id);
  if (!item) return;
  if (!bitmap) bitmap = LoadBitmapA(ProgrammInstanz(), bitmapName);
  if (!bitmap) return;
  if (HICON icon = IconAusBitmap(bitmap)) {
    DeleteObject(bitmap);
    SetButtonImage(item, BS_ICON, IMAGE_ICON, icon);
    IconBmpMerken(icon, nullptr);
  } else {
    SetButtonImage(item, BS_BITMAP, IMAGE_BITMAP, bitmap);
    IconBmpMerken(nullptr, bitmap);
  }
}

void TDialog::SetItemIcon(int id, LPCSTR iconName) {
  HWND item = GetItemHandle(id);
  HICON icon = LoadIconA(ProgrammInstanz(), iconName);
  if (!icon) return;
  if (item) SetButtonImage(item, BS_ICON, IMAGE_ICON, icon);
  IconBmpMerken(icon, nullptr);
}

HICON IconAusBitmap(HBITMAP bitmap, COLORREF transparent) {
  BITMAP bm{};
  if (!GetObjectA(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return nullptr;
  HDC screen = GetDC(nullptr);
  HDC src = CreateCompatibleDC(screen);
  HDC dst = CreateCompatibleDC(screen);
  HBITMAP color = CreateCompatibleBitmap(screen, bm.bmWidth, bm.bmHeight);
  HBITMAP mask = CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, nullptr);
  HICON icon = nullptr;
  if (src && dst && color && mask) {
    HGDIOBJ oldSrc = SelectObject(src, bitmap);
    // The mask: white where the bitmap has the transparent colour.
    HGDIOBJ oldDst = SelectObject(dst, mask);
    SetBkColor(src, transparent);
    BitBlt(dst, 0, 0, bm.bmWidth, bm.bmHeight, src, 0, 0, SRCCOPY);
    // The colour image: black where transparent, so the icon's XOR step leaves the background.
    SelectObject(dst, color);
    BitBlt(dst, 0, 0, bm.bmWidth, bm.bmHeight, src, 0, 0, SRCCOPY);
    HDC maskDc = CreateCompatibleDC(screen);
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    SetBkColor(dst, RGB(255, 255, 255));
    SetTextColor(dst, RGB(0, 0, 0));
    BitBlt(dst, 0, 0, bm.bmWidth, bm.bmHeight, maskDc, 0, 0, 0x00220326);  // DSna
    SelectObject(maskDc, oldMask);
    DeleteDC(maskDc);
    SelectObject(dst, oldDst);
    SelectObject(src, oldSrc);
    ICONINFO ii{TRUE, 0, 0, mask, color};
    icon = CreateIconIndirect(&ii);
  }
  if (color) DeleteObject(color);
  if (mask) DeleteObject(mask);
  if (dst) DeleteDC(dst);
  if (src) DeleteDC(src);
  ReleaseDC(nullptr, screen);
  return icon;
}

// ---- controls -------------------------------------------------------------------------------

TControl::TControl(TWindowsObject* parent, int id, const char* caption, int x, int y, int width, int height)
    : TWindow(parent, caption) {
  ControlId = id;
  X = x, Y = y, Width = width, Height = height;
  Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
  // Controls are never MDI children, whatever their parent is.
  SetFlags(wbMDIChild, false);
  OldWindowProc = &DefWindowProcA;
}

TControl::TControl(TWindowsObject* parent, int id) : TWindow(parent, id, true) { SetFlags(wbTransfer, true); }

void TControl::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_PAINT) DefaultHandler(msg);  // the system class paints
  else TWindow::Dispatch(number, msg);
}

tBitmapButton::tBitmapButton(TWindowsObject* parent, int id, LPCSTR iconName, LPCSTR bitmapName)
    : TButton(parent, id) {
  IconName = CopyTemplateName(iconName);
  BitmapName = CopyTemplateName(bitmapName);
}

tBitmapButton::~tBitmapButton() {
  FreeTemplateName(IconName);
  FreeTemplateName(BitmapName);
}

void tBitmapButton::SetupWindow() {
  auto* dialog = dynamic_cast<TDialog*>(Parent);
  if (dialog) {
    if (IconName) dialog->SetItemIcon(ControlId, IconName);
    else if (BitmapName) dialog->SetItemBitmap(ControlId, BitmapName);
  }
  TWindow::SetupWindow();
}
