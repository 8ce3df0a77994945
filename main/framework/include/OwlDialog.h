// Dialogs from resource templates and the controls of the window object library.
#pragma once
#include "Owl.h"

// A record of an image put on a dialog item; the dialog owns the handles.
struct TImageRecord {
  HICON Icon = nullptr;
  HBITMAP Bitmap = nullptr;
  TImageRecord* Next = nullptr;
};

void IconBmpEintragen(TImageRecord*& list, HICON icon, HBITMAP bitmap);
void IconBmpListeFreigeben(TImageRecord*& list);

class TDialog : public TWindowsObject {
 public:
  // A template name below 0x10000 is a resource number and kept as it is; a text is copied.
  TDialog(TWindowsObject* parent, LPCSTR templateName);
  ~TDialog() override;

  LPCSTR TemplateName = nullptr;
  LPARAM InitParam = 0;
  bool IsModal = false;
  TImageRecord* ImageRecords = nullptr;

  void DefWndProc(TMessage& msg) override;
  bool CreateIt() override;
  bool IsDlgMsg(MSG& msg) override;
  void Done() override;

  virtual int32_t Execute();
  virtual void EndDlg(int32_t result);
  virtual void idOKCanClose();
  virtual void idOkEX(int32_t result);

  HWND GetItemHandle(int id);
  int32_t GetItemText(int id, char* buffer, int max);
  bool SetItemText(int id, const char* text);
  LRESULT SendDlgItemMsg(int id, uint16_t message, uint16_t first, LPARAM second);
  void EnableItem(int id, bool on);
  void ShowItem(int id, int showCommand);
  void DestroyItem(int id);
  void SetItemBitmapEX(int id, LPCSTR bitmapName, HBITMAP bitmap);
  void SetItemBitmap(int id, LPCSTR bitmapName) { SetItemBitmapEX(id, bitmapName, nullptr); }
  void SetItemIcon(int id, LPCSTR iconName);
  void IconBmpMerken(HICON icon, HBITMAP bitmap) { IconBmpEintragen(ImageRecords, icon, bitmap); }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void idOk() { idOkEX(IDOK); }
  void idCancel();
};

class TControl : public TWindow {
 public:
  TControl(TWindowsObject* parent, int id, const char* caption, int x, int y, int width, int height);
  TControl(TWindowsObject* parent, int id);  // wraps the dialog item `id`
  bool Register() override { return true; }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  const char* GetClassName() override { return "BUTTON"; }
};

class tBitmapButton : public TButton {
 public:
  tBitmapButton(TWindowsObject* parent, int id, LPCSTR iconName, LPCSTR bitmapName);
  ~tBitmapButton() override;
  LPCSTR IconName = nullptr;
  LPCSTR BitmapName = nullptr;
  void SetupWindow() override;
};

// An icon from a bitmap whose light-grey pixels (0xC0C0C0) are transparent; nil when it fails.
HICON IconAusBitmap(HBITMAP bitmap, COLORREF transparent = RGB(192, 192, 192));
