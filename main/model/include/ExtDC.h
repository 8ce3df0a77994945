// The drawing context handed to every drawing operation: the calls that change a context's
// state sit behind virtual operations, and a context got for a window is released with it.
#pragma once
#include <windows.h>
#include <cstdint>

class tExtDC {
 public:
  virtual ~tExtDC() = default;
  // A wrapper around a context; nil for a nil context. With `besitzt` the context is deleted
  // with the wrapper.
  static tExtDC* AusDC(HDC dc, bool besitzt);
  // A wrapper holding the window's client context; nil on failure.
  static tExtDC* GetDC(HWND fenster);

  virtual HDC DC() = 0;
  virtual HGDIOBJ GetCurrentObject(UINT art) = 0;
  virtual HGDIOBJ SelectObject(HGDIOBJ objekt) = 0;
  virtual int SetROP2(int modus) = 0;
  virtual COLORREF SetBkColor(COLORREF farbe) = 0;
  virtual int SetBkMode(int modus) = 0;
  virtual int SetPolyFillMode(int modus) = 0;
  virtual int SelectClipRgn(HRGN region) = 0;
  virtual int IntersectClipRect(int l, int t, int r, int b) = 0;
  virtual int ExcludeClipRect(int l, int t, int r, int b) = 0;
  virtual int SetMapMode(int modus) = 0;
  virtual bool SetViewportExtEx(int x, int y, SIZE* alt) = 0;
  virtual bool SetViewportOrgEx(int x, int y, POINT* alt) = 0;
  virtual bool SetWindowExtEx(int x, int y, SIZE* alt) = 0;
  virtual bool SetWindowOrgEx(int x, int y, POINT* alt) = 0;
  virtual COLORREF SetTextColor(COLORREF farbe) = 0;
  // A scaled mapping: one logical unit becomes sx (sy) device units; answers the old map mode.
  virtual int SetWinViewExtEx(SIZE* altFenster, SIZE* altViewport, float sx, float sy) = 0;
};

class tExtDCImpl : public tExtDC {
 public:
  tExtDCImpl(HDC dc, bool besitzt) : dc_(dc), besitzt_(besitzt) {}
  ~tExtDCImpl() override;
  HDC DC() override { return dc_; }
  HGDIOBJ GetCurrentObject(UINT art) override { return ::GetCurrentObject(dc_, art); }
  HGDIOBJ SelectObject(HGDIOBJ o) override { return ::SelectObject(dc_, o); }
  int SetROP2(int m) override { return ::SetROP2(dc_, m); }
  COLORREF SetBkColor(COLORREF c) override { return ::SetBkColor(dc_, c); }
  int SetBkMode(int m) override { return ::SetBkMode(dc_, m); }
  int SetPolyFillMode(int m) override { return ::SetPolyFillMode(dc_, m); }
  int SelectClipRgn(HRGN r) override { return ::SelectClipRgn(dc_, r); }
  int IntersectClipRect(int l, int t, int r, int b) override { return ::IntersectClipRect(dc_, l, t, r, b); }
  int ExcludeClipRect(int l, int t, int r, int b) override { return ::ExcludeClipRect(dc_, l, t, r, b); }
  int SetMapMode(int m) override { return ::SetMapMode(dc_, m); }
  bool SetViewportExtEx(int x, int y, SIZE* a) override { return ::SetViewportExtEx(dc_, x, y, a) != FALSE; }
  bool SetViewportOrgEx(int x, int y, POINT* a) override { return ::SetViewportOrgEx(dc_, x, y, a) != FALSE; }
  bool SetWindowExtEx(int x, int y, SIZE* a) override { return ::SetWindowExtEx(dc_, x, y, a) != FALSE; }
  bool SetWindowOrgEx(int x, int y, POINT* a) override { return ::SetWindowOrgEx(dc_, x, y, a) != FALSE; }
  COLORREF SetTextColor(COLORREF c) override { return ::SetTextColor(dc_, c); }
  int SetWinViewExtEx(SIZE* altFenster, SIZE* altViewport, float sx, float sy) override;

 protected:
  HDC dc_;
  bool besitzt_;
};

class tExtWndDC : public tExtDCImpl {
 public:
  tExtWndDC(HWND fenster, HDC dc) : tExtDCImpl(dc, false), fenster_(fenster) {}
  ~tExtWndDC() override;

 private:
  HWND fenster_;
};

// The extents of one axis of the scaled mapping: the larger of the two is 20000.
void WinViewAusdehnung(float faktor, int& fenster, int& viewport);

// Defaults of the 3D object export settings (88 bytes in the stored layout).
struct tZv3ExportVorgaben {
  int32_t Feld1 = 0;
  COLORREF Farbe = 0;
  int32_t Feld3 = 0;
  int32_t Feld4 = 0;
  int32_t Feld5bis8[4] = {0, 0, 0, 0};
  float Winkel1 = 0, Winkel2 = 0, Faktor = 0;
  char* Name = nullptr;
  int32_t Feld13 = 0, Feld14 = 0, Feld15 = 0;
  char* Text16 = nullptr;
  int32_t Feld17 = 0;
  int32_t Feld18bis21[4] = {0, 0, 0, 0};
  int32_t Feld22 = 0;
};
void Zv3ExportVorgabenSetzen(tZv3ExportVorgaben& v, const char* name);
void Zv3ExportVorgabenFreigeben(tZv3ExportVorgaben& v);
