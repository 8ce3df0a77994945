// Simple windows and the window-class registry.
#include "EinfacheFenster.h"

#include "FwMeldungen.h"
#include "Grundhilfen.h"
#include "Kurzinfo.h"
#include "Owl.h"
#include "PlusMinus.h"
#include "Vorschau.h"

#include <stdexcept>

namespace {

tKlassenmanager* g_registry = nullptr;
ATOM g_objectAtom = 0;
tsimplesFenster* g_inCreation = nullptr;
const char kObjectAtom[] = "psObjectAtom";

ATOM ObjectAtom() {
  if (!g_objectAtom) g_objectAtom = GlobalAddAtomA(kObjectAtom);
  return g_objectAtom;
}

LRESULT Run(tsimplesFenster* object, HWND w, UINT m, WPARAM wp, LPARAM lp) {
  TMessage msg{m, wp, lp, 0};
  try {
    if (!object->DispatchMsg(msg)) return DefWindowProcA(w, m, wp, lp);
  } catch (...) {
    return 0;
  }
  return msg.Result;
}

LRESULT CALLBACK FensterfunktionEinfacheFenster(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  tsimplesFenster* object = SimplesFensterVonHandle(w);
  return object ? Run(object, w, m, wp, lp) : DefWindowProcA(w, m, wp, lp);
}

LRESULT CALLBACK Fensterfunktion2(HWND w, UINT m, WPARAM wp, LPARAM lp) { return FensterfunktionEinfacheFenster(w, m, wp, lp); }

LRESULT FirstMessage(HWND w, UINT m, WPARAM wp, LPARAM lp, WNDPROC function, const char* missing) {
  tsimplesFenster* object = g_inCreation;
  g_inCreation = nullptr;
  if (!object) {
    char name[256] = "";
    GetClassNameA(w, name, sizeof name);
    ATOM atom = FindAtomA(name);
    tKlassenmacher maker = (atom && g_registry) ? g_registry->HoleKlassenmacher(atom) : nullptr;
    if (maker) object = maker(w, lp);
  }
  if (!object) {
    // Reported; the window goes on as a plain window without object instead of ending the program.
    FwInterneMeldung(missing);
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcA));
    return DefWindowProcA(w, m, wp, lp);
  }
  SetPropA(w, MAKEINTATOM(ObjectAtom()), object);
  SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(function));
  object->Fenster = w;
  return Run(object, w, m, wp, lp);
}

LRESULT CALLBACK ErsteNachricht(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return FirstMessage(w, m, wp, lp, &FensterfunktionEinfacheFenster, "Einfaches Fenster ohne Objekt (Fensterklasse ohne Macher)");
}

LRESULT CALLBACK ErsteNachricht2(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return FirstMessage(w, m, wp, lp, &Fensterfunktion2, "Einfaches Fenster ohne Objekt (zweite Fensterfunktion)");
}

template <class T>
tsimplesFenster* Make(HWND w, LPARAM) {
  return new T(w);
}

}  // namespace

void SimpleKlasseFuellen(WNDCLASSA& wc, const char* name) {
  wc = WNDCLASSA{};
  wc.lpfnWndProc = &ErsteNachricht;
  wc.hInstance = ProgrammInstanz();
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = name;
}

void RahmenKlasseFuellen(WNDCLASSA& wc, const char* name) {
  SimpleKlasseFuellen(wc, name);
  wc.hbrBackground = GrauRessourcen().Graupinsel;
}

void tsimplesFenster::GetWindowClass(WNDCLASSA& wc) { SimpleKlasseFuellen(wc, GetClassName()); }

void tsimplesFenster::GetWindowClassEx(WNDCLASSA& wc) {
  GetWindowClass(wc);
  wc.lpfnWndProc = &ErsteNachricht2;
}

void tsimplesFenster::StandardBehandlung(TMessage& msg) {
  msg.Result = DefWindowProcA(Fenster, msg.Message, msg.WParam, msg.LParam);
}

bool tsimplesFenster::DispatchMsg(TMessage& msg) {
  switch (msg.Message) {
    case WM_CREATE: WMCreate(msg); return true;
    case WM_DESTROY: WMDestroy(msg); return true;
    case WM_SIZE: WMSize(msg); return true;
    case WM_SETFOCUS: WMSetFocus(msg); return true;
    case WM_KILLFOCUS: WMKillFocus(msg); return true;
    case WM_ENABLE: WMEnable(msg); return true;
    case WM_PAINT: WMPaint(msg); return true;
    case WM_CLOSE: WMClose(msg); return true;
    case WM_ERASEBKGND: WMEraseBkgnd(msg); return true;
    case WM_NCDESTROY: WMNCDestroy(msg); return true;
    case WM_NCHITTEST: WMNCHitTest(msg); return true;
    case WM_COMMAND: WMCommand(msg); return true;
    case WM_TIMER: WMTimer(msg); return true;
    case WM_MOUSEMOVE: WMMouseMove(msg); return true;
    case WM_LBUTTONDOWN: WMLButtonDown(msg); return true;
    case WM_LBUTTONUP: WMLButtonUp(msg); return true;
    case WM_LBUTTONDBLCLK: WMLButtonDblclk(msg); return true;
    case WM_RBUTTONDOWN: WMRButtonDown(msg); return true;
    case WM_RBUTTONUP: WMRButtonUp(msg); return true;
    default: return false;
  }
}

void tsimplesFenster::WMPaint(TMessage&) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Fenster, &ps);
  Paint(dc, ps);
  EndPaint(Fenster, &ps);
}

void tsimplesFenster::WMClose(TMessage& msg) {
  if (CanClose()) StandardBehandlung(msg);
}

void tsimplesFenster::WMNCDestroy(TMessage& msg) {
  MessageBeep(MB_OK);
  StandardBehandlung(msg);
}

void tsimplesFenster::WMTimer(TMessage& msg) {
  KurzinfoPruefen();
  if (msg.WParam == kKurzinfoTimer) BubbleWMTimer();
  StandardBehandlung(msg);
}

void tsimplesFenster::BubbleWMTimer() { KurzinfoTimerschritt(Fenster); }

void tsimplesFenster::WMDestroy(TMessage& msg) {
  HWND w = Fenster;
  StandardBehandlung(msg);
  SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcA));
  RemovePropA(w, MAKEINTATOM(ObjectAtom()));
  Fenster = nullptr;
  delete this;
}

void t3DRahmenfenster::GetWindowClass(WNDCLASSA& wc) { RahmenKlasseFuellen(wc, GetClassName()); }

bool t3DRahmenfenster::DispatchMsg(TMessage& msg) {
  switch (msg.Message) {
    case WM_NCCREATE: StandardBehandlung(msg); return true;
    case WM_NCCALCSIZE: {
      auto* r = reinterpret_cast<RECT*>(msg.LParam);
      if (r) InflateRect(r, -2, -2);
      msg.Result = 0;
      return true;
    }
    case WM_NCPAINT: {
      HDC dc = GetWindowDC(Fenster);
      RECT r;
      GetWindowRect(Fenster, &r);
      OffsetRect(&r, -r.left, -r.top);
      Rahmen3DVertieft(dc, r);
      ReleaseDC(Fenster, dc);
      return true;
    }
    default: return tsimplesFenster::DispatchMsg(msg);
  }
}

void t3DFarbflaeche::SetzeFarbe(bool leer, COLORREF farbe) {
  Leer = leer;
  Farbe = farbe;
  if (Fenster) InvalidateRect(Fenster, nullptr, leer);
}

void t3DFarbflaeche::Paint(HDC dc, PAINTSTRUCT& ps) {
  if (Leer) return;
  HBRUSH b = CreateSolidBrush(Farbe);
  FillRect(dc, &ps.rcPaint, b);
  DeleteObject(b);
}

// ---- registry -------------------------------------------------------------------------------------

tKlassenmanager::~tKlassenmanager() {
  for (const tKlassenEintrag& e : Eintraege) {
    char name[523] = "";
    if (GetAtomNameA(e.Atom, name, sizeof name)) UnregisterClassA(name, ProgrammInstanz());
    DeleteAtom(e.Atom);
  }
}

void tKlassenmanager::KlasseRegistrieren(const void* klasse, tKlassenFueller fuellen, const char* name,
                                         tKlassenmacher macher) {
  WNDCLASSA wc{};
  fuellen(wc, name);
  if (!RegisterClassA(&wc)) return;
  Eintraege.push_back(tKlassenEintrag{AddAtomA(name), klasse, macher});
}

tKlassenmacher tKlassenmanager::HoleKlassenmacher(ATOM atom) const {
  for (const tKlassenEintrag& e : Eintraege)
    if (e.Atom == atom) return e.Macher;
  return nullptr;
}

tKlassenmanager* Klassenmanager() { return g_registry; }

bool KlasseAnmelden(const void* klasse, tKlassenFueller fuellen, const char* name, tKlassenmacher macher) {
  if (g_registry) g_registry->KlasseRegistrieren(klasse, fuellen, name, macher);
  return true;
}

void EinfacheFensterInitialisieren() {
  if (g_registry) return;
  g_registry = new tKlassenmanager();
  ObjectAtom();
  KlasseAnmelden(nullptr, &RahmenKlasseFuellen, "3DFarbflaeche32", &Make<t3DFarbflaeche>);
  KlasseAnmelden(nullptr, &RahmenKlasseFuellen, "3DLinientypflaeche32", &Make<t3DLinientypflaeche>);
  KlasseAnmelden(nullptr, &RahmenKlasseFuellen, "3DWallLayoutArea32", &Make<t3DWallLayoutArea>);
  PlusMinusKlassenAnmelden();
  PreviewKlasseAnmelden();
}

void EinfacheFensterBeenden() {
  delete g_registry;
  g_registry = nullptr;
  if (g_objectAtom) GlobalDeleteAtom(g_objectAtom);
  g_objectAtom = 0;
}

tsimplesFenster* SimplesFensterVonHandle(HWND fenster) {
  if (!fenster || !g_objectAtom || !FensterDiesesProzesses(fenster)) return nullptr;
  return static_cast<tsimplesFenster*>(GetPropA(fenster, MAKEINTATOM(g_objectAtom)));
}

tsimplesFenster* SimplesFensterErzeugen(tsimplesFenster* objekt, DWORD exStyle, const char* name, DWORD style, int x,
                                        int y, int breite, int hoehe, HWND parent, HMENU menuOderId, void* param) {
  WNDCLASSA wc{};
  if (!GetClassInfoA(ProgrammInstanz(), objekt->GetClassName(), &wc)) {
    objekt->GetWindowClass(wc);
    RegisterClassA(&wc);
  }
  g_inCreation = objekt;
  HWND w = CreateWindowExA(exStyle, objekt->GetClassName(), name ? name : "", style, x, y, breite, hoehe, parent,
                           menuOderId, ProgrammInstanz(), param);
  if (g_inCreation == objekt) g_inCreation = nullptr;
  if (!w) {
    delete objekt;
    throw std::runtime_error("simple window not created");
  }
  objekt->Fenster = w;
  return objekt;
}
