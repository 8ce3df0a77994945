// The hardware viewer windows: the viewer, its window holder, the two window classes and the
// program's list of viewers.
#include "RealesVooDooFenster.h"

#include <algorithm>
#include <stdexcept>

#include "Aufnahmehilfen.h"
#include "Hardware3D.h"
#include "Visuhilfen.h"
#include "Weltbetrachter.h"
#include "kvpicture.h"

bool VooDooKopiert = false;

namespace voodoofenster_intern {

constexpr char kViewerKlasse[] = "OrvanVooDooViewer32";
constexpr char kVollbildKlasse[] = "OrvanVooDooFullScreen32";
constexpr UINT kWmD3DFailure = 1276;
constexpr UINT kWmD3DLostBuffer = 1277;
constexpr recttyp kGanzerPuffer{0, 0, 4096, 4096};

tRealesVooDooFenster* g_kopf = nullptr;
ATOM g_atom = 0;
bool g_imFensterGemerkt = false;
bool g_meldungAngemeldet = false;
tKamerafensterLeser g_kamerafenster = nullptr;

// The atom under which every child window keeps its holder; added on first use, like the
// program's start would.
ATOM FrameAtom() {
  if (!g_atom) {
    ClipCursor(nullptr);
    g_atom = GlobalAddAtomA("tVooDooFrame-Atom");
  }
  return g_atom;
}

tVooDooFrame* FrameVon(HWND w) {
  return g_atom ? static_cast<tVooDooFrame*>(GetPropA(w, MAKEINTATOM(g_atom))) : nullptr;
}

LRESULT ViewerNachricht(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
      SetPropA(w, MAKEINTATOM(FrameAtom()), cs->lpCreateParams);
      return 0;
    }
    case WM_DESTROY:
      if (tVooDooFrame* f = FrameVon(w)) f->DestroyWindow();
      RemovePropA(w, MAKEINTATOM(FrameAtom()));
      return 0;
    case WM_MOVE:
      if (tVooDooFrame* f = FrameVon(w)) f->Move();
      break;
    case WM_SIZE:
    case WM_DISPLAYCHANGE:
      if (tVooDooFrame* f = FrameVon(w)) f->ReSize();
      break;
    case kWmD3DFailure:
      if (tVooDooFrame* f = FrameVon(w)) {
        f->D3DFailure();
        return 1;
      }
      break;
    case kWmD3DLostBuffer:
      if (tVooDooFrame* f = FrameVon(w)) {
        f->D3DLostBuffer();
        return 1;
      }
      break;
    default:
      break;
  }
  const LRESULT r = DefWindowProcA(w, msg, wp, lp);
  // The crash guard of the hardware setting ends once the hardware window painted.
  if (msg == WM_PAINT) HardwareSicherungAufheben();
  return r;
}

LRESULT CALLBACK ViewerProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  try {
    return ViewerNachricht(w, msg, wp, lp);
  } catch (...) {
    return 0;
  }
}

bool KlasseRegistrieren(const char* name, WNDPROC proc) {
  WNDCLASSA wc{};
  if (GetClassInfoA(GetModuleHandleA(nullptr), name, &wc)) return true;
  wc.style = CS_NOCLOSE | CS_OWNDC;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  return RegisterClassA(&wc) != 0;
}

// The rectangle centred on the hardware size, when that is known.
void Zentrieren(RECT& r) {
  int32_t b = 0, h = 0;
  if (HardwareGroesse(b, h)) AufHardwaregroesseZentrieren(r, b, h);
}

RECT KlientRechteck(HWND w) {
  RECT r{};
  if (w) GetClientRect(w, &r);
  return r;
}

bool Abschalten(HWND fenster) { return HardwareAnzeigeAnAus(false, false, fenster); }

}  // namespace voodoofenster_intern

// ---- helpers --------------------------------------------------------------------------------
bool AufHardwaregroesseZentrieren(RECT& r, int32_t breite, int32_t hoehe) {
  bool geaendert = false;
  const LONG w = r.right - r.left, h = r.bottom - r.top;
  if (breite > 0 && w > breite) {
    r.left += (w - breite) / 2;
    r.right = r.left + breite;
    geaendert = true;
  }
  if (hoehe > 0 && h > hoehe) {
    r.top += (h - hoehe) / 2;
    r.bottom = r.top + hoehe;
    geaendert = true;
  }
  return geaendert;
}

void VooDooKamerafensterLeserSetzen(tKamerafensterLeser leser) { voodoofenster_intern::g_kamerafenster = leser; }

// ---- tVooDooFrame ---------------------------------------------------------------------------
bool tVooDooFrame::GethWindow(HWND parent, const RECT* rechteck, bool zeigen) {
  using namespace voodoofenster_intern;
  if (!zeigen) {
    if (kind_) {
      ShowWindow(kind_, SW_HIDE);
      DestroyWindows();
    }
    return false;
  }
  if (kind_ && (!parent || GetParent(kind_) != parent)) DestroyWindows();
  if (!kind_ && !erzeugt_ && parent) {
    if (!KlasseRegistrieren(kViewerKlasse, ViewerProc)) return false;
    RECT r = rechteck ? *rechteck : KlientRechteck(parent);
    Zentrieren(r);
    FrameAtom();
    kind_ = CreateWindowExA(0, kViewerKlasse, kViewerKlasse, WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_CLIPSIBLINGS,
                            r.left, r.top, r.right - r.left, r.bottom - r.top, parent, nullptr,
                            GetModuleHandleA(nullptr), this);
    erzeugt_ = kind_ != nullptr;
    ausgegeben_ = kind_;
    parent_ = kind_ ? parent : nullptr;
  }
  if (kind_) ShowWindow(kind_, SW_SHOWNA);
  return kind_ != nullptr;
}

HWND tVooDooFrame::AttachTo(HWND parent, const RECT* rechteck, bool zeigen) {
  zeigen_ = zeigen;
  if (zeigen && !parent) parent = FullScreen();
  if (!GethWindow(parent, rechteck, zeigen)) {
    if (vollbildFenster_) {
      ::DestroyWindow(vollbildFenster_);
      vollbildFenster_ = nullptr;
    }
    return nullptr;
  }
  if (zeigen && parent) {
    NeuerParent(parent);
    RECT r = rechteck ? *rechteck : voodoofenster_intern::KlientRechteck(parent);
    voodoofenster_intern::Zentrieren(r);
    SetzePosition(r);
    return kind_;
  }
  NeuerParent(nullptr);
  return nullptr;
}

void tVooDooFrame::NeuerParent(HWND parent) {
  if (!kind_) return;
  if (GetParent(kind_) != parent) SetParent(kind_, parent);
  parent_ = parent;
  // Leaving full screen: its window goes (the child may have been made anew under the owner).
  if (vollbildFenster_ && parent != vollbildFenster_) {
    ::DestroyWindow(vollbildFenster_);
    vollbildFenster_ = nullptr;
  }
  ShowWindow(kind_, parent ? SW_SHOWNA : SW_HIDE);
}

void tVooDooFrame::SetzePosition(const RECT& r) {
  if (!kind_) return;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
  if (zeigen_) flags |= SWP_SHOWWINDOW;
  SetWindowPos(kind_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
}

void tVooDooFrame::ReSizeMove(HWND besitzer, bool zeigen) {
  zeigen_ = zeigen;
  if (!besitzer || besitzer != parent_) return;
  RECT r = voodoofenster_intern::KlientRechteck(besitzer);
  voodoofenster_intern::Zentrieren(r);
  SetzePosition(r);
}

void tVooDooFrame::D3DFailure() {
  if (dasVooDooFenster) dasVooDooFenster->D3DFailure();
}

void tVooDooFrame::D3DLostBuffer() {
  if (dasVooDooFenster) dasVooDooFenster->D3DLostBuffer();
}

void tVooDooFrame::DestroyWindows() {
  if (kind_) ::DestroyWindow(kind_);
  kind_ = ausgegeben_ = nullptr;
  erzeugt_ = false;
}

void tVooDooFrame::DestroyWindow() {
  kind_ = ausgegeben_ = parent_ = nullptr;
  zeigen_ = erzeugt_ = false;
}

void tVooDooFrame::Invalidieren() {
  for (HWND w : {kind_, ausgegeben_, parent_})
    if (w) InvalidateRect(w, nullptr, TRUE);
}

void tVooDooFrame::UpdateWindows() {
  for (HWND w : {kind_, ausgegeben_, parent_})
    if (w) UpdateWindow(w);
}

HWND tVooDooFrame::FullScreen() {
  using namespace voodoofenster_intern;
  if (vollbildFenster_) return vollbildFenster_;
  if (!KlasseRegistrieren(kVollbildKlasse, DefWindowProcA)) return nullptr;
  vollbildFenster_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kVollbildKlasse, kVollbildKlasse,
                                     WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                                     HardwareEinstellungen.Breite, HardwareEinstellungen.Hoehe, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
  if (!vollbildFenster_) return nullptr;
  const LONG_PTR stil = GetWindowLongPtrA(vollbildFenster_, GWL_STYLE);
  SetWindowLongPtrA(vollbildFenster_, GWL_STYLE, stil & ~static_cast<LONG_PTR>(WS_CAPTION | WS_THICKFRAME));
  SetWindowPos(vollbildFenster_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(vollbildFenster_, SW_SHOWNA);
  return vollbildFenster_;
}

void tVooDooFrame::LoescheFenster() {
  if (kind_ && IsWindow(kind_)) {
    SetParent(kind_, nullptr);
    ::DestroyWindow(kind_);
  }
  if (vollbildFenster_) ::DestroyWindow(vollbildFenster_);
  kind_ = ausgegeben_ = parent_ = vollbildFenster_ = nullptr;
  erzeugt_ = false;
}

// ---- tRealesVooDooFenster -------------------------------------------------------------------
tRealesVooDooFenster::tRealesVooDooFenster(HWND besitzer, const RECT* rechteck, bool vollbild, bool erzwungen,
                                           tVooDooRueckrufe rueckrufe)
    : rueckrufe_(std::move(rueckrufe)), besitzer_(besitzer), erzwungen_(erzwungen) {
  if (!Hardware3DVerfuegbar()) throw std::runtime_error("no 3D hardware");
  const bool imFenster = HardwareImFenster(!erzwungen);
  if (imFenster && !HardwareInitialisieren(false)) throw std::runtime_error("3D hardware cannot be set up");
  wunsch_ = rechteck ? *rechteck : voodoofenster_intern::KlientRechteck(besitzer);
  if (!erzwungen) HardwareBenutztWarnen();
  if (imFenster) {
    hwFenster_ = MyAttached(vollbild ? nullptr : besitzer, wunsch_, vollbild, erzwungen, true);
    if (!hwFenster_ || !HardwareAnzeigeAnAus(true, vollbild, hwFenster_)) {
      FrameFreigeben();
      throw std::runtime_error("3D hardware display cannot be switched on");
    }
    vollbild_ = vollbild;
  }
  an_ = hwFenster_ && HardwareEinAus(true);
  sichtbar_ = an_;
}

tRealesVooDooFenster::~tRealesVooDooFenster() {
  if (an_) HardwareEinAus(false);
  FrameFreigeben();
  WeltkopieFreigeben(weltHandle_);
}

void tRealesVooDooFenster::FrameFreigeben() {
  delete frame_;
  frame_ = nullptr;
}

HWND tRealesVooDooFenster::MyAttached(HWND besitzer, const RECT& rechteck, bool vollbild, bool erzwungen,
                                      bool erzeugen) {
  if (!HardwareIstDirectX()) return nullptr;
  if (erzeugen && !vollbild && (!HardwareImFenster(!erzwungen) || !HardwareInitialisieren(false))) return nullptr;
  if (!frame_) {
    if (!erzeugen || (!besitzer && !vollbild)) return nullptr;
    frame_ = new tVooDooFrame(this);
  }
  return frame_->AttachTo(vollbild ? nullptr : besitzer, &rechteck, true);
}

bool tRealesVooDooFenster::Display(bool zeigen, bool vollbild) { return VollbildEinAusIntern(vollbild, true, zeigen); }

bool tRealesVooDooFenster::NeuZuordnen() {
  std::function<bool()> rueckruf = std::move(rueckrufe_.NeuZuordnen);
  rueckrufe_.NeuZuordnen = nullptr;
  if (!rueckruf || !rueckruf()) return false;
  if (hwFenster_) InvalidateRect(hwFenster_, nullptr, TRUE);
  return true;
}

bool tRealesVooDooFenster::VollbildEinAusIntern(bool vollbild, bool erzwingen, bool zeigen) {
  using namespace voodoofenster_intern;
  if (!vollbild && !an_ && !erzwingen) return an_;
  if (vollbild) {
    if (!(vollbild_ && frame_ && hwFenster_ && an_)) {
      if (hwFenster_) Abschalten(hwFenster_);
      FrameFreigeben();
      hwFenster_ = MyAttached(nullptr, wunsch_, true, erzwungen_, true);
      an_ = hwFenster_ && HardwareAnzeigeAnAus(true, true, hwFenster_);
    }
    vollbild_ = an_;
    if (besitzer_) BringWindowToTop(besitzer_);
  } else {
    if (HardwareImFenster(!erzwungen_) && besitzer_ && zeigen) {
      hwFenster_ = MyAttached(besitzer_, wunsch_, false, erzwungen_, true);
      if (hwFenster_ && !HardwareAnzeigeAnAus(true, false, hwFenster_)) hwFenster_ = nullptr;
    } else {
      if (hwFenster_) Abschalten(hwFenster_);
      FrameFreigeben();
      hwFenster_ = nullptr;
    }
    an_ = zeigen && hwFenster_;
  }
  const bool ergebnis = HardwareEinAus(an_) && HardwareAn() && an_;
  an_ = sichtbar_ = ergebnis;
  vollbild_ = vollbild && ergebnis;
  return ergebnis;
}

bool tRealesVooDooFenster::VollbildEinAus(bool vollbild, int32_t erzwingen) {
  return VollbildEinAusIntern(vollbild, erzwingen != 0, true);
}

bool tRealesVooDooFenster::SichtbarMachen(bool sichtbar) {
  if (!an_ || sichtbar == sichtbar_) return true;
  if (!HardwareAnzeigeAnAus(sichtbar, vollbild_, hwFenster_)) return false;
  sichtbar_ = sichtbar;
  return true;
}

void tRealesVooDooFenster::PositionNachfuehren(const RECT& rechteck) {
  RECT r = rechteck;
  if (hwFenster_) {
    voodoofenster_intern::Zentrieren(r);
    if (!EqualRect(&r, &wunsch_) && frame_) frame_->SetzePosition(r);
  }
  wunsch_ = r;
}

// The drawing area of the hardware: in full screen its whole size, in a window the wished
// rectangle fitted into it. hwHoehe is the hardware's height the viewport is measured from.
bool tRealesVooDooFenster::Zeichenflaeche(int32_t& b, int32_t& h, int32_t& hwHoehe, bool groesseNoetig) {
  int32_t hb = 0, hh = 0;
  const bool bekannt = HardwareGroesse(hb, hh);
  if (!bekannt && (groesseNoetig || vollbild_)) return false;
  if (vollbild_) {
    b = hb;
    h = hh;
  } else {
    b = wunsch_.right - wunsch_.left;
    h = wunsch_.bottom - wunsch_.top;
    if (bekannt) {
      b = std::min(b, hb);
      h = std::min(h, hh);
    }
  }
  hwHoehe = bekannt ? hh : h;
  return b > 0 && h > 0;
}

bool tRealesVooDooFenster::WeltUebernehmen(int32_t b, int32_t h, int32_t hwHoehe) {
  welt_.vpX = 0;
  welt_.vpY = hwHoehe - h;
  welt_.vpW = b;
  welt_.vpH = h;
  const bool ok = weltHandle_ ? WeltSetzenInKopie(&welt_, weltHandle_) : WeltSetzenUndKopieren(&welt_, weltHandle_);
  if (!ok) WeltkopieFreigeben(weltHandle_);
  return ok;
}

bool tRealesVooDooFenster::AnWeltAnpassen(teineGanzeWelt* welt) {
  int32_t b = 0, h = 0, hh = 0;
  if (!an_ || !welt || !Zeichenflaeche(b, h, hh, false)) return false;
  welt_ = welt->Welt;
  const tBereichF& bereich = welt->Weltbereich;
  const int32_t pixelB = welt->Speicherbereich.breite, pixelH = welt->Speicherbereich.hoehe;
  const float c = pixelB != 0 ? static_cast<float>(b) / pixelB : 1.0f;
  const float f = pixelH != 0 ? static_cast<float>(h) / pixelH : 1.0f;
  const float mx = bereich.x + bereich.breite * 0.5f, my = bereich.y + bereich.hoehe * 0.5f;
  welt_.umin = mx + (bereich.x - mx) * c;
  welt_.umax = mx + c * (bereich.x + bereich.breite - mx);
  welt_.vmin = my + (bereich.y - my) * f;
  welt_.vmax = my + f * (bereich.y + bereich.hoehe - my);
  return WeltUebernehmen(b, h, hh);
}

bool tRealesVooDooFenster::AnKamerafensterAnpassen(const float fenster[4], const kvworldtyp& welt) {
  int32_t b = 0, h = 0, hh = 0;
  if (!an_ || !Zeichenflaeche(b, h, hh, true)) return false;
  welt_ = welt;
  welt_.umin = fenster[0];
  welt_.umax = fenster[0] + fenster[2];
  welt_.vmin = fenster[1];
  welt_.vmax = fenster[1] + fenster[3];
  return WeltUebernehmen(b, h, hh);
}

bool tRealesVooDooFenster::AnKameraAnpassen(const Kameradaten& kamera, teineGanzeWelt* welt) {
  if (!welt || !voodoofenster_intern::g_kamerafenster) return false;
  float fenster[4] = {};
  voodoofenster_intern::g_kamerafenster(kamera, fenster);
  return AnKamerafensterAnpassen(fenster, welt->Welt);
}

bool tRealesVooDooFenster::AnWeltAnpassenPreview(const kvworldtyp& welt) {
  int32_t b = 0, h = 0, hh = 0;
  if (!an_ || !Zeichenflaeche(b, h, hh, true)) return false;
  welt_ = welt;
  const float c = static_cast<float>(b) / static_cast<float>(h);
  if (c >= 1.0f) {
    welt_.umax = c * welt_.vmax;
    welt_.umin = -welt_.umax;
  } else {
    welt_.vmax = welt_.umax / c;
    welt_.vmin = -welt_.vmax;
  }
  return WeltUebernehmen(b, h, hh);
}

RamStruct* tRealesVooDooFenster::RamHandle() { return HardwarePuffer(); }

bool tRealesVooDooFenster::AufExtraMonitor() { return vollbild_ && HardwareAufExtraMonitor(true); }

bool tRealesVooDooFenster::MaximaleGroesse(int32_t& breite, int32_t& hoehe) {
  if (!HardwareGroesse(breite, hoehe)) return false;
  return ImFensterMoeglich(HardwareEinstellungen.Art) && !vollbild_;
}

// Whether points are measured against the hardware window: the back-end shows in a window and
// the viewer has one, not in full screen.
bool tRealesVooDooFenster::FensterBedingungen() const {
  return ImFensterMoeglich(HardwareEinstellungen.Art) && !vollbild_ && hwFenster_;
}

bool tRealesVooDooFenster::Innerhalb(POINT p) {
  if (!FensterBedingungen()) return true;
  ScreenToClient(hwFenster_, &p);
  RECT r{};
  GetClientRect(hwFenster_, &r);
  return PtInRect(&r, p) != 0;
}

POINT tRealesVooDooFenster::MapPoint(HWND vonFenster, POINT p) {
  if (!FensterBedingungen()) return p;
  MapWindowPoints(vonFenster, hwFenster_, &p, 1);
  RECT r{};
  GetClientRect(hwFenster_, &r);
  p.y = r.bottom - p.y;
  return p;
}

bool tRealesVooDooFenster::DK_WK(HWND vonFenster, POINT p, vct3& ergebnis, float tiefe) {
  int32_t hoehe = 0;
  if (hwFenster_) {
    MapWindowPoints(vonFenster, hwFenster_, &p, 1);
    RECT r{};
    GetClientRect(hwFenster_, &r);
    hoehe = r.bottom;
  } else {
    int32_t b = 0;
    HardwareGroesse(b, hoehe);
  }
  p.y = hoehe - p.y;
  const vct3 dc{static_cast<float>(p.x), static_cast<float>(hoehe - p.y), tiefe};
  return DC3toMC(&dc, &ergebnis, welt_.dcToWc) != 0;
}

void tRealesVooDooFenster::ImFensterAendern(bool imFenster) {
  VollbildEinAusIntern(false, true, imFenster);
  if (rueckrufe_.ImFensterGeaendert) rueckrufe_.ImFensterGeaendert(imFenster);
}

bool tRealesVooDooFenster::SetContext() {
  if (!HardwareIstDirectX()) return true;
  if (!HardwareNutzung()) return false;
  kvVooDooSetContext(hwFenster_);  // a refusal leaves the last context: ignored
  return true;
}

void tRealesVooDooFenster::BufferSwap(int32_t flag) {
  if (HardwareNutzung()) kvVooDooBufferSwapEX(hwFenster_, flag);
}

void tRealesVooDooFenster::KopiereAus(RamStruct* quelle, bool flag, const recttyp* rechteck) {
  KopiereAusEX(quelle, rechteck, true, flag, true, flag);
}

int32_t tRealesVooDooFenster::KopiereAusEX(RamStruct* quelle, const recttyp* rechteck, bool merken, bool tauschen,
                                           bool konvertieren, bool letztes) {
  SetContext();
  recttyp r = rechteck ? *rechteck : voodoofenster_intern::kGanzerPuffer;
  const int32_t ergebnis = FZzuVooDooEx(quelle, konvertieren ? 1 : 0, tauschen ? 1 : 0, 0, 0, &r, letztes ? 1 : 0);
  if (merken) VooDooKopiert = true;
  if (tauschen) BufferSwap(0);
  return ergebnis;
}

int32_t tRealesVooDooFenster::KopiereNachEX(RamStruct* ziel, const recttyp* rechteck, bool hinten) {
  SetContext();
  recttyp r = rechteck ? *rechteck : voodoofenster_intern::kGanzerPuffer;
  return FZvonVooDoo(ziel, 1, hinten ? 1 : 0, 0, 0, &r);
}

int32_t tRealesVooDooFenster::KopiereSAusEX(RamStruct* quelle, tRectShape* bereich, bool merken, bool tauschen,
                                            bool konvertieren, bool letztes) {
  if (!bereich) return KopiereAusEX(quelle, nullptr, merken, tauschen, konvertieren, letztes);
  SetContext();
  const int32_t ergebnis = FZSzuVooDoo(quelle, konvertieren ? 1 : 0, tauschen ? 1 : 0, 0, 0, bereich->Shape());
  if (merken) VooDooKopiert = true;
  if (tauschen) BufferSwap(0);
  return ergebnis;
}

int32_t tRealesVooDooFenster::KopiereSNachEX(RamStruct* ziel, tRectShape* bereich, bool hinten) {
  if (!bereich) return KopiereNachEX(ziel, nullptr, hinten);
  SetContext();
  return FZSvonVooDoo(ziel, 1, hinten ? 1 : 0, 0, 0, bereich->Shape());
}

bool tRealesVooDooFenster::isVooDooWnd(HWND fenster) { return fenster && fenster == hwFenster_; }

void tRealesVooDooFenster::Invalidieren() {
  for (HWND w : {hwFenster_, besitzer_})
    if (w) InvalidateRect(w, nullptr, TRUE);
  if (frame_) frame_->Invalidieren();
}

void tRealesVooDooFenster::UpdateWindows() {
  for (HWND w : {hwFenster_, besitzer_})
    if (w) UpdateWindow(w);
  if (frame_) frame_->UpdateWindows();
}

void tRealesVooDooFenster::D3DFailure() { MessageBeep(MB_ICONHAND); }

void tRealesVooDooFenster::D3DLostBuffer() {
  if (rueckrufe_.PufferVerloren) rueckrufe_.PufferVerloren();
}

// ---- the list of viewers --------------------------------------------------------------------
struct tVooDooListe {
  static tRealesVooDooFenster*& Kopf() { return voodoofenster_intern::g_kopf; }

  static void Aushaengen(tRealesVooDooFenster* v) {
    if (v->vorheriges_) v->vorheriges_->naechstes_ = v->naechstes_;
    else if (Kopf() == v) Kopf() = v->naechstes_;
    if (v->naechstes_) v->naechstes_->vorheriges_ = v->vorheriges_;
    v->vorheriges_ = v->naechstes_ = nullptr;
  }

  static void AlsKopf(tRealesVooDooFenster* v) {
    v->naechstes_ = Kopf();
    if (Kopf()) Kopf()->vorheriges_ = v;
    Kopf() = v;
  }

  // Takes the viewer out of the list before it is freed. The next viewer takes the hardware
  // over; when it does, the leaving one must not switch the hardware off on its way out, and a
  // viewer that was not the head never owned it.
  static void Verlassen(tRealesVooDooFenster* v) {
    const bool warKopf = v == Kopf();
    Aushaengen(v);
    if (!warKopf) v->an_ = false;
    else if (Kopf() && Kopf()->NeuZuordnen()) v->an_ = v->an_ && !Kopf();
  }
};

tRealesVooDooFenster* VooDooFensterKopf() { return voodoofenster_intern::g_kopf; }

tRealesVooDooFenster* VooDooFensterZuFenster(HWND besitzer) {
  for (tRealesVooDooFenster* v = VooDooFensterKopf(); v; v = v->Naechstes())
    if (v->Besitzer() == besitzer) return v;
  return nullptr;
}

bool ExistiereNoch(const tRealesVooDooFenster* fenster) {
  for (tRealesVooDooFenster* v = VooDooFensterKopf(); v; v = v->Naechstes())
    if (v == fenster) return true;
  return false;
}

bool VooDooFensterHolen(HWND besitzer, const RECT* rechteck, bool erzwungen, tRealesVooDooFenster*& fenster,
                        bool vollbild, tVooDooRueckrufe rueckrufe) {
  using namespace voodoofenster_intern;
  fenster = nullptr;
  if (!Hardware3DVerfuegbar()) return false;
  if (!g_meldungAngemeldet) {
    HardwareImFensterMeldungSetzen([](bool) { VooDooImFensterAnwenden(); });
    g_meldungAngemeldet = true;
  }
  tRealesVooDooFenster* v = VooDooFensterZuFenster(besitzer);
  if (v && v == g_kopf) {
    fenster = v;
    return true;
  }
  if (v) {
    tVooDooListe::Aushaengen(v);
  } else {
    try {
      v = new tRealesVooDooFenster(besitzer, rechteck, vollbild, erzwungen, std::move(rueckrufe));
    } catch (...) {
      return false;
    }
  }
  tRealesVooDooFenster* vorher = g_kopf;
  tVooDooListe::AlsKopf(v);
  if (vorher) vorher->Abgeben();
  v->Display(true, vollbild);
  fenster = v;
  return true;
}

bool VooDooFensterFreigeben(tRealesVooDooFenster*& fenster) {
  tRealesVooDooFenster* v = fenster;
  fenster = nullptr;
  if (!v) return true;
  try {
    tVooDooListe::Verlassen(v);
    delete v;
  } catch (...) {
  }
  return true;
}

void VooDooImFensterMerken() { voodoofenster_intern::g_imFensterGemerkt = HardwareImFenster(true); }

void VooDooImFensterAnwenden() {
  using namespace voodoofenster_intern;
  const bool jetzt = HardwareImFenster(true);
  if (jetzt == g_imFensterGemerkt) return;
  g_imFensterGemerkt = jetzt;
  for (tRealesVooDooFenster* v = g_kopf; v; v = v->Naechstes())
    if (!v->alsVollbild()) v->ImFensterAendern(jetzt);
}

void VooDooFrameGroesseNachfuehren(HWND besitzer) {
  tRealesVooDooFenster* v = VooDooFensterZuFenster(besitzer);
  if (v && v->Frame()) v->Frame()->ReSizeMove(besitzer, true);
}

void VooDooFrameVerschieben(HWND besitzer) { VooDooFrameGroesseNachfuehren(besitzer); }

void VooDooFramePosition(HWND besitzer, const RECT& rechteck) {
  tRealesVooDooFenster* v = VooDooFensterZuFenster(besitzer);
  if (v && v->Frame() && v->Frame()->Parent() == besitzer) v->Frame()->SetzePosition(rechteck);
}

void VooDooFensterEnde() {
  using namespace voodoofenster_intern;
  GlideBeenden();
  if (g_atom) GlobalDeleteAtom(g_atom);
  g_atom = 0;
}
