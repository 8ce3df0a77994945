// Docked bars and their hosts: layout around the client, mouse routing, painting, auto-repeat.
#include "Parasiten.h"

#include "Kurzinfo.h"
#include "OwlApp.h"
#include "Windowshilfen.h"

#include <algorithm>

// ---- rectangles and bars --------------------------------------------------------------------

void tFensterRechteck::SetzeUrsprung(int x, int y) {
  int w = Breite(), h = Hoehe();
  SetzeBereich(x, y, x + w, y + h);
}

bool tFensterRechteck::Innerhalb(POINT p) const {
  return p.x >= Bereich.left && p.x < Bereich.right && p.y >= Bereich.top && p.y < Bereich.bottom;
}

bool tFensterRechteck::Ueberlappt(const RECT& r) const {
  RECT out;
  return IntersectRect(&out, &Bereich, &r) != FALSE;
}

void tParasit::InitParasit(tFenstermitParasiten* wirt, bool aktiv, uint16_t meldung, int32_t hilfeKontext) {
  Bereich = RECT{0, 0, 0, 0};
  Platziert = false;
  derWirt = wirt;
  Aktiv = aktiv;
  Meldung = meldung;
  HilfeKontext = hilfeKontext;
}

HWND tParasit::hWindow() const { return derWirt ? derWirt->WindowHandle : nullptr; }

tParasit* tParasit::ParasitAnPosition(POINT p) { return (istaktiv() && Innerhalb(p)) ? this : nullptr; }
tParasit* tParasit::AkutAnPosition(POINT p) { return (istaktiv() && AkutInnerhalb(p)) ? this : nullptr; }

void tParasit::PositionMerken() { AltePosition = Platziert ? Bereich : RECT{0, 0, -1, -1}; }

void tParasit::AnAndererPositionInvalidieren() {
  if (Aktiv && (!Platziert || !EqualRect(&Bereich, &AltePosition))) Invalidieren();
}

bool tParasit::aktivieren(bool on) {
  Platziert = on && Aktiv;
  bool changed = Aktiv != on;
  Aktiv = on;
  return changed;
}

bool tParasit::SuperDeaktivieren(int bit, bool on) {
  bool before = SuperDeaktivierung != 0;
  if (bit >= 0 && bit <= 7) {
    if (on) SuperDeaktivierung |= static_cast<uint8_t>(1u << bit);
    else SuperDeaktivierung &= static_cast<uint8_t>(~(1u << bit));
  }
  return before;
}

void tParasit::Invalidieren() {
  HWND w = hWindow();
  if (w && !IsIconic(w)) InvalidateRect(w, &Bereich, FALSE);
}

LRESULT tParasit::SendeMeldung(uint16_t message, uint16_t first, LPARAM second, bool send) {
  HWND w = hWindowMSG();
  if (!w) return 0;
  if (send) return SendMessageA(w, message, first, second);
  PostMessageA(w, message, first, second);
  return 0;
}

void tParasit::WMLButtonDown(POINT, WPARAM) {
  if (ImHilfemodus()) KontextHilfeZeigen(HilfeKontext);
}

void tParasit::WMLButtonDblClk(POINT, WPARAM) {
  if (Meldung) SendeMeldung(Meldung, 0, 0, false);
}

void tParasit::WMRButtonDown(POINT, WPARAM) {
  if (Meldung) SendeMeldung(Meldung, 0, 0, false);
}

void tRandParasit::InitIt(tFenstermitParasiten* wirt, uint8_t seite, bool aktiv, uint16_t meldung, int32_t hilfe) {
  InitParasit(wirt, aktiv, meldung, hilfe);
  Seite = seite;
}

bool tRandParasit::Ausrichten(uint8_t seite) {
  bool changed = Seite != seite;
  Seite = seite;
  return changed;
}

void tRandParasit::HoeheBreiteBestimmen(int& hoehe, int& breite, bool) {
  hoehe = breite = 0;
  Leeren();
}

void tRandParasit::AnzeigeErneuern() {
  HWND w = hWindow();
  if (!istaktiv() || !w || IsIconic(w)) return;
  int h, b;
  HoeheBreiteBestimmen(h, b, true);
  Invalidieren();
}

bool tRandParasit::PlatzSuchen(RECT& rest) {
  int h = 0, w = 0;
  HoeheBreiteBestimmen(h, w, false);
  switch (Seite) {
    case 0: SetzeBereich(rest.left, rest.top, rest.right, rest.top + h); break;
    case 1: SetzeBereich(rest.left, rest.bottom - h, rest.right, rest.bottom); break;
    case 2: SetzeBereich(rest.left, rest.top, rest.left + w, rest.bottom); break;
    default: SetzeBereich(rest.right - w, rest.top, rest.right, rest.bottom); break;
  }
  RECT cut = rest;
  ClientAnpassen(cut);
  Platziert = ClientRectOK(cut);
  if (Platziert) {
    rest = cut;
    HoeheBreiteBestimmen(h, w, true);
  }
  return Platziert;
}

bool tRandParasit::ClientAnpassen(RECT& rest) {
  switch (Seite) {
    case 0: rest.top = Bereich.bottom; break;
    case 1: rest.bottom = Bereich.top; break;
    case 2: rest.left = Bereich.right; break;
    default: rest.right = Bereich.left; break;
  }
  return true;
}

// ---- client windows -------------------------------------------------------------------------

tClient::tClient(TWindowsObject* parent) : TWindow(parent, static_cast<const char*>(nullptr)) {
  SetFlags(wbMDIChild, false);
  OldWindowProc = &DefWindowProcA;
  detachProc_ = OldWindowProc;
  Style = WS_CHILD | WS_VISIBLE;
}

void tClient::GetWindowClass(WNDCLASSA& wc) {
  TWindow::GetWindowClass(wc);
  wc.hbrBackground = nullptr;
  wc.hIcon = nullptr;
}

void tClient::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_TIMER && msg.WParam == kKurzinfoTimer && !inTimer_) {
    if (auto* help = dynamic_cast<tHilfeFenster*>(Parent)) {
      inTimer_ = true;
      try {
        help->HilfeTimer(msg);
      } catch (...) {
      }
      inTimer_ = false;
    }
  }
  TWindow::Dispatch(number, msg);
}

tMDI_Client::tMDI_Client(TWindowsObject* parent) : TMDIClient(parent) {
  // Created by the frame's set-up only, never by CreateChildren.
  if (parent) parent->RemoveChild(this);
  Style = 0x52330000;
  CreateParam = reinterpret_cast<LPARAM>(&Erzeugung);
}

tMDI_Client::~tMDI_Client() {
  if (Logo) DeleteObject(Logo);
}

void tMDI_Client::PaintLogo(HDC dc, const RECT& r) {
  if (!Logo) Logo = LoadBitmapA(ProgrammInstanz(), "ZT_LOGO_BITMAP");
  RECT client;
  GetClientRect(WindowHandle, &client);
  FillRect(dc, &r, GetSysColorBrush(COLOR_APPWORKSPACE));
  if (!Logo) return;
  BITMAP bm{};
  GetObjectA(Logo, sizeof bm, &bm);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, Logo);
  int x = (client.right - bm.bmWidth) / 2, y = (client.bottom - bm.bmHeight) / 2;
  BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
}

void tMDI_Client::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_ERASEBKGND: msg.Result = 0; return;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(WindowHandle, &ps);
      if (ps.fErase) PaintLogo(dc, ps.rcPaint);
      EndPaint(WindowHandle, &ps);
      return;
    }
    case WM_MOUSEMOVE:
      HilfeTextZeigen(0);
      KurzinfoZuruecksetzen();
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: KurzinfoZuruecksetzen(); break;
    default: break;
  }
  TMDIClient::Dispatch(number, msg);
}

// ---- servers --------------------------------------------------------------------------------

tServer::tServer(TWindowsObject* parent, const char* caption) : tHilfeFenster(parent, caption) {
  Style |= WS_CLIPCHILDREN;
  // Virtual calls do not reach derived classes yet: a class with its own client kind
  // replaces this one in its constructor (ClientErsetzen).
  tServer::ClientInitialisieren();
}

void tServer::ClientErsetzen() {
  TWindowsObject::Free(derClient);
  derClient = nullptr;
  ClientInitialisieren();
}

void tServer::Done() {
  TWindow* client = derClient;
  bool inRing = client && FirstThat([client](TWindowsObject* c) { return c == client; });
  tHilfeFenster::Done();
  if (client && !inRing) TWindowsObject::Free(client);
  derClient = nullptr;
}

void tServer::ClientInitialisieren() { derClient = new tClient(this); }

void tServer::BerechneClientBereich(RECT& r) { GetClientRect(WindowHandle, &r); }

void tServer::SetzeClientBereich(const RECT& r) {
  if (derClient && derClient->WindowHandle)
    MoveWindow(derClient->WindowHandle, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void tServer::SetupWindow() {
  if (derClient) {
    RECT r;
    BerechneClientBereich(r);
    if (derClient->X == static_cast<int32_t>(CW_USEDEFAULT)) {
      derClient->X = r.left;
      derClient->Width = r.right - r.left;
    }
    if (derClient->Y == 0 && derClient->Height == 0) {
      derClient->Y = r.top;
      derClient->Height = r.bottom - r.top;
    }
    if (!derClient->WindowHandle && !derClient->CreateIt()) StatusCode = -3;
  }
  tHilfeFenster::SetupWindow();
}

void tServerMitRepeat::InitialisiereAutorepeat() {
  BeendeAutorepeat();
  RepeatFlags = 1 | 2;
  if (WindowHandle) SetTimer(WindowHandle, kRepeatTimer, 250, nullptr);
}

void tServerMitRepeat::BeendeAutorepeat() {
  if ((RepeatFlags & 2) && WindowHandle) KillTimer(WindowHandle, kRepeatTimer);
  RepeatFlags = 0;
}

void tServerMitRepeat::AutoRepeat() {
  if (!(RepeatFlags & 1)) {
    BeendeAutorepeat();
    return;
  }
  bool first = !(RepeatFlags & 4);
  ReagiereAufAutorepeat(first);
  if (first && (RepeatFlags & 1)) {
    RepeatFlags |= 4;
    if (WindowHandle) SetTimer(WindowHandle, kRepeatTimer, 50, nullptr);
  }
}

void tServerMitRepeat::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_TIMER && msg.WParam == kRepeatTimer) AutoRepeat();
  tServer::Dispatch(number, msg);
}

// ---- host of bars ---------------------------------------------------------------------------

tFenstermitParasiten::tFenstermitParasiten(TWindowsObject* parent, const char* caption)
    : tServerMitRepeat(parent, caption) {
  dieParasiten.reserve(4);
}

tFenstermitParasiten::~tFenstermitParasiten() {
  for (tParasit* p : dieParasiten) delete p;
  dieParasiten.clear();
}

void tFenstermitParasiten::NeuerParasit(tParasit* bar) {
  if (!bar || std::find(dieParasiten.begin(), dieParasiten.end(), bar) != dieParasiten.end()) return;
  dieParasiten.push_back(bar);
}

void tFenstermitParasiten::NeuenParasitEinfuegen(tParasit* bar, size_t index) {
  if (!bar) return;
  dieParasiten.insert(dieParasiten.begin() + std::min(index, dieParasiten.size()), bar);
}

bool tFenstermitParasiten::ParasitEntfernen(tParasit*& bar, bool ext) {
  if (!bar) return false;
  if (derCapturer == bar) derCapturer = nullptr;
  if (FokusParasit == bar) FokusParasit = nullptr;
  bool wasActive = bar->istaktiv();
  dieParasiten.erase(std::remove(dieParasiten.begin(), dieParasiten.end(), bar), dieParasiten.end());
  if (wasActive) {
    if (ext) WirtNeuAufteilenExt();
    else WirtNeuAufteilen();
  }
  delete bar;
  bar = nullptr;
  return true;
}

void tFenstermitParasiten::AlleLeistenInvalidieren() {
  for (tParasit* p : dieParasiten) p->Invalidieren();
}

bool tFenstermitParasiten::AlleParasitenSuperDeaktivieren(int bit, bool on) {
  bool differs = false;
  for (tParasit* p : dieParasiten)
    if (p->SuperDeaktivieren(bit, on) != on) differs = true;
  return differs;
}

void tFenstermitParasiten::StartCapture(tParasit* bar) {
  derCapturer = bar;
  if (WindowHandle) SetCapture(WindowHandle);
}

void tFenstermitParasiten::EndCapture() {
  derCapturer = nullptr;
  BeendeAutorepeat();
  ReleaseCapture();
}

void tFenstermitParasiten::RedrawParasiten() {
  if (!WindowHandle) return;
  HDC dc = GetDC(WindowHandle);
  RECT r;
  GetClientRect(WindowHandle, &r);
  for (tParasit* p : dieParasiten)
    if (p->Aktiv && p->SuperDeaktivierung == 0) p->Paint(dc, r);
  ReleaseDC(WindowHandle, dc);
}

void tFenstermitParasiten::HoleClientRectFuerClient(RECT& r) { GetClientRect(WindowHandle, &r); }

void tFenstermitParasiten::BerechneClientBereich(RECT& rest) {
  HoleClientRectFuerClient(rest);
  for (tParasit* p : dieParasiten)
    if (p->Aktiv && p->SuperDeaktivierung == 0) p->PlatzSuchen(rest);
}

bool tFenstermitParasiten::WirtNeuAufteilen() {
  if (!derClient || !derClient->WindowHandle || !WindowHandle) return false;
  RECT old;
  GetWindowRect(derClient->WindowHandle, &old);
  MapWindowPoints(nullptr, WindowHandle, reinterpret_cast<POINT*>(&old), 2);
  for (tParasit* p : dieParasiten) p->PositionMerken();
  RECT rest;
  BerechneClientBereich(rest);
  if (!EqualRect(&rest, &old)) SetzeClientBereich(rest);
  for (tParasit* p : dieParasiten) p->AnAndererPositionInvalidieren();
  return true;
}

void tFenstermitParasiten::SetupWindow() {
  for (tParasit* p : dieParasiten) p->Setup();
  tServerMitRepeat::SetupWindow();
}

void tFenstermitParasiten::Paint(HDC dc, PAINTSTRUCT& ps) {
  for (tParasit* p : dieParasiten)
    if (p->istaktiv()) p->Paint(dc, ps.rcPaint);
}

tParasit* tFenstermitParasiten::ParasitunterCursor(POINT p) {
  if (derCapturer) return derCapturer;
  tParasit* found = nullptr;
  for (tParasit* bar : dieParasiten)
    if ((found = bar->AkutAnPosition(p))) break;
  if (!found)
    for (tParasit* bar : dieParasiten)
      if ((found = bar->ParasitAnPosition(p))) break;
  if (found != FokusParasit) {
    KurzinfoZuruecksetzen();
    tParasit* previous = FokusParasit;
    FokusParasit = found;
    if (found) found->FokusWechseln(false);
    if (previous) previous->FokusWechseln(true);
  }
  return found;
}

void tFenstermitParasiten::MouseMessage(TMessage& msg) {
  POINT p{static_cast<short>(LOWORD(msg.LParam)), static_cast<short>(HIWORD(msg.LParam))};
  bool down = msg.Message == WM_LBUTTONDOWN || msg.Message == WM_RBUTTONDOWN;
  if (down) KurzinfoUnterdruecken(WindowHandle);
  tParasit* bar = ParasitunterCursor(p);
  if (!bar) {
    DefaultHandler(msg);
    return;
  }
  switch (msg.Message) {
    case WM_MOUSEMOVE: bar->WMMouseMove(p, msg.WParam); break;
    case WM_LBUTTONDOWN: bar->WMLButtonDown(p, msg.WParam); break;
    case WM_LBUTTONUP:
      KurzinfoTimerStarten(WindowHandle);
      bar->WMLButtonUp(p, msg.WParam);
      break;
    case WM_LBUTTONDBLCLK: bar->WMLButtonDblClk(p, msg.WParam); break;
    case WM_RBUTTONDOWN:
      bar->WMRButtonDown(p, msg.WParam);
      KurzinfoTimerStarten(WindowHandle);
      break;
    case WM_RBUTTONUP:
      KurzinfoTimerStarten(WindowHandle);
      bar->WMRButtonUp(p, msg.WParam);
      break;
    default: break;
  }
}

void tFenstermitParasiten::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: MouseMessage(msg); return;
    case WM_SETCURSOR:
      if (LOWORD(msg.LParam) == HTCLIENT) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(WindowHandle, &p);
        tParasit* bar = ParasitunterCursor(p);
        if (bar && bar->WMSetCursor(p)) {
          msg.Result = 1;
          return;
        }
      }
      // A busy program shows the hourglass even in help mode.
      if (SanduhrTiefe() > 0) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        msg.Result = 1;
        return;
      }
      tServerMitRepeat::Dispatch(number, msg);
      return;
    case WM_SIZE:
      RememberPlacement();
      if (msg.WParam != SIZE_MINIMIZED) WirtNeuAufteilen();
      DefaultHandler(msg);
      return;
    default: tServerMitRepeat::Dispatch(number, msg);
  }
}

// ---- MDI frame ------------------------------------------------------------------------------

tMDIFenster::tMDIFenster(const char* caption, HMENU menu) : tFenstermitParasiten(nullptr, caption), Menue(menu) {
  ClientErsetzen();
}

TMDIClient* tMDIFenster::GetClient() { return dynamic_cast<TMDIClient*>(derClient); }

void tMDIFenster::ClientInitialisieren() { derClient = new tMDI_Client(this); }

void tMDIFenster::DefWndProc(TMessage& msg) {
  if (!WindowHandle) return;
  HWND client = derClient ? derClient->WindowHandle : nullptr;
  msg.Result = DefFrameProcA(WindowHandle, client, msg.Message, msg.WParam, msg.LParam);
}

bool tMDIFenster::CreateIt() {
  // The menu goes in as the window's menu: a top-level window takes it in the id slot.
  ControlId = static_cast<int32_t>(reinterpret_cast<INT_PTR>(Menue));
  return tFenstermitParasiten::CreateIt();
}

void tMDIFenster::SetupWindow() {
  if (auto* client = dynamic_cast<tMDI_Client*>(derClient)) {
    HMENU menu = GetMenu(WindowHandle);
    client->Erzeugung.hWindowMenu = menu ? GetSubMenu(menu, ChildMenuPos(menu)) : nullptr;
  }
  tFenstermitParasiten::SetupWindow();
}

void tMDIFenster::SetzeMenues(HMENU frameMenu, HMENU windowMenu) {
  if (derClient && derClient->WindowHandle)
    SendMessageA(derClient->WindowHandle, WM_MDISETMENU, reinterpret_cast<WPARAM>(frameMenu),
                 reinterpret_cast<LPARAM>(windowMenu));
}

TWindowsObject* tMDIFenster::AktivesMDIFenster() {
  if (!derClient || !derClient->WindowHandle) return nullptr;
  HWND active = reinterpret_cast<HWND>(SendMessageA(derClient->WindowHandle, WM_MDIGETACTIVE, 0, 0));
  return FensterObjektVonHandle(active);
}

TWindow* tMDIFenster::InitChild() { return new TWindow(this, "MDI Child"); }

TWindowsObject* tMDIFenster::CreateChild() {
  TApplication* app = Application();
  TWindow* child = InitChild();
  if (app) return app->MakeWindow(child);
  if (child->CreateIt()) return child;
  TWindowsObject::Free(child);
  return nullptr;
}

void tMDIFenster::TileChildren() { if (GetClient()) GetClient()->TileChildren(); }
void tMDIFenster::CascadeChildren() { if (GetClient()) GetClient()->CascadeChildren(); }
void tMDIFenster::ArrangeIcons() { if (GetClient()) GetClient()->ArrangeIcons(); }

void tMDIFenster::CloseChildren() {
  bool refuse = FirstThat([](TWindowsObject* c) { return c->IsFlagSet(wbMDIChild) && !c->CanClose(); }) != nullptr;
  if (refuse) return;
  SafeForEach([](TWindowsObject* c) {
    if (c->IsFlagSet(wbMDIChild)) TWindowsObject::Free(c);
  });
}

void tMDIFenster::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case 32527: ArrangeIcons(); return;
    case 32528: TileChildren(); return;
    case 32529: CascadeChildren(); return;
    case 32530: CloseChildren(); return;
    case 32531: CreateChild(); return;
    case WM_SIZE:
      // Bars and client are laid out here, without the frame's own size handling.
      RememberPlacement();
      if (msg.WParam != SIZE_MINIMIZED) WirtNeuAufteilen();
      return;
    default: tFenstermitParasiten::Dispatch(number, msg);
  }
}
