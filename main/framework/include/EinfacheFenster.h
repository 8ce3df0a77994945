// Simple windows: a light framework for small custom controls placed in dialog templates by
// class name, and the program-wide registry that makes their objects when the system creates
// such a window.
#pragma once
#include <windows.h>
#include <cstdint>
#include <vector>

struct TMessage;

class tsimplesFenster {
 public:
  explicit tsimplesFenster(HWND fenster = nullptr) : Fenster(fenster) {}
  virtual ~tsimplesFenster() = default;
  HWND Fenster;

  virtual void GetWindowClass(WNDCLASSA& wc);
  virtual void GetWindowClassEx(WNDCLASSA& wc);
  virtual const char* GetClassName() { return "SimplesFenster32"; }
  virtual bool CanClose() { return true; }
  virtual bool DispatchMsg(TMessage& msg);
  virtual void Paint(HDC, PAINTSTRUCT&) {}
  virtual void BubbleWMTimer();
  virtual void WMCreate(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMCommand(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMNCDestroy(TMessage& msg);
  virtual void WMClose(TMessage& msg);
  virtual void WMPaint(TMessage& msg);
  virtual void WMMouseMove(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMLButtonDown(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMLButtonUp(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMRButtonDown(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMRButtonUp(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMLButtonDblclk(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMNCHitTest(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMTimer(TMessage& msg);
  virtual void WMKillFocus(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMSetFocus(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMEnable(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMSize(TMessage& msg) { StandardBehandlung(msg); }
  virtual void WMEraseBkgnd(TMessage& msg) { StandardBehandlung(msg); }
  // Not virtual: passes on, unhooks the object and frees it.
  void WMDestroy(TMessage& msg);

  void StandardBehandlung(TMessage& msg);
};

// A simple window with a sunken 3D frame drawn in its non-client area.
class t3DRahmenfenster : public tsimplesFenster {
 public:
  using tsimplesFenster::tsimplesFenster;
  const char* GetClassName() override { return "3DRahmen32"; }
  void GetWindowClass(WNDCLASSA& wc) override;
  bool DispatchMsg(TMessage& msg) override;
};

class t3DFarbflaeche : public t3DRahmenfenster {
 public:
  using t3DRahmenfenster::t3DRahmenfenster;
  bool Leer = true;
  COLORREF Farbe = RGB(0, 0, 0);
  const char* GetClassName() override { return "3DFarbflaeche32"; }
  void SetzeFarbe(bool leer, COLORREF farbe);
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

class t3DLinientypflaeche : public t3DFarbflaeche {
 public:
  using t3DFarbflaeche::t3DFarbflaeche;
  const char* GetClassName() override { return "3DLinientypflaeche32"; }
  void Paint(HDC, PAINTSTRUCT&) override {}  // drawn by its owner
};

class t3DWallLayoutArea : public t3DFarbflaeche {
 public:
  using t3DFarbflaeche::t3DFarbflaeche;
  const char* GetClassName() override { return "3DWallLayoutArea32"; }
  void Paint(HDC, PAINTSTRUCT&) override {}  // drawn by its owner
};

// Makes the object for a window the system created from a dialog template.
using tKlassenmacher = tsimplesFenster* (*)(HWND fenster, LPARAM erzeugung);
using tKlassenFueller = void (*)(WNDCLASSA& wc, const char* name);

struct tKlassenEintrag {
  ATOM Atom;
  const void* Klasse;
  tKlassenmacher Macher;
};

class tKlassenmanager {
 public:
  ~tKlassenmanager();
  std::vector<tKlassenEintrag> Eintraege;
  void KlasseRegistrieren(const void* klasse, tKlassenFueller fuellen, const char* name, tKlassenmacher macher);
  tKlassenmacher HoleKlassenmacher(ATOM atom) const;
};

tKlassenmanager* Klassenmanager();
// Registers the classes of this unit once ("3DFarbflaeche32", "3DLinientypflaeche32",
// "3DWallLayoutArea32"); the registry is made on first use.
void EinfacheFensterInitialisieren();
void EinfacheFensterBeenden();
bool KlasseAnmelden(const void* klasse, tKlassenFueller fuellen, const char* name, tKlassenmacher macher);
void SimpleKlasseFuellen(WNDCLASSA& wc, const char* name);
void RahmenKlasseFuellen(WNDCLASSA& wc, const char* name);
tsimplesFenster* SimplesFensterVonHandle(HWND fenster);
// Creates the object and its window; throws std::runtime_error when no window results.
tsimplesFenster* SimplesFensterErzeugen(tsimplesFenster* objekt, DWORD exStyle, const char* name, DWORD style, int x,
                                        int y, int breite, int hoehe, HWND parent, HMENU menuOderId, void* param);
