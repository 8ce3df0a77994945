// The object previewer: one object rendered into the previewer's own buffer, turned, zoomed and
// panned by mouse, buttons and scroll bars.
#include "ObjektPreviewer.h"
#include "Vorschaufenster.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "Modellhilfen.h"
#include "OTPuffer.h"
#include "Objektinstanz.h"
#include "Objektmanager.h"
#include "Objektvorlage.h"
#include "OvVisu.h"
#include "Owl.h"
#include "Renderdurchgang.h"
#include "Renderhilfen.h"
#include "VerallgemeinertesObjekt.h"
#include "Visuhilfen.h"
#include "Weltbetrachter.h"
#include "kvgenprim.h"
#include "kvpicture.h"

namespace objektpreviewer_intern {

constexpr float kPi = 3.14159265358979f;
constexpr float kZoomSchritt = 1.05f;
constexpr float kStartPhi = 0.7853982f, kStartPsi = -0.5235988f;
constexpr uint16_t kVolleQualitaet = 3;  // smooth shading, no polygon limit
constexpr int kSliderZeile = 17;
int32_t gDialogBlock = 1;
// The picture's background: the 3D views' sky.
const float kHintergrund[3] = {0.8f, 0.87f, 0.95f};

tMatrix44 Verschiebung(const tV3& t) {
  tMatrix44 m;
  MatrixVerschiebungAus(t, m);
  return m;
}

tMatrix44 Drehung(int achse, float winkel) {
  tMatrix44 m;
  MatrixDrehungAus(achse, m, winkel);
  return m;
}

void Kopieren(const tMatrix44& quelle, kvmat44 ziel) { std::memcpy(ziel, quelle.m, sizeof(kvmat44)); }

// Modes that a smoothing pass improves: the shaded ones.
bool BrauchtGlaettung(uint16_t modus) { return modus == 2 || modus == 3; }

LRESULT CALLBACK InnenProzedur(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_PAINT) {
    // The picture area lies over the previewer's own client at the same origin: an exposed part
    // (the window shown, uncovered or restored) gets the buffer again, else it stays black.
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    if (auto* p = dynamic_cast<tkvObjektPreviewer*>(SimplesFensterVonHandle(GetParent(w))); p && dc) p->Paint(dc, ps);
    EndPaint(w, &ps);
    return 0;
  }
  if (m == WM_ERASEBKGND) return 1;
  return DefWindowProcA(w, m, wp, lp);
}

void InnenKlasseRegistrieren() {
  WNDCLASSA wc{};
  if (GetClassInfoA(ProgrammInstanz(), "OrvanPreview32", &wc)) return;
  wc.style = CS_NOCLOSE | CS_CLASSDC;
  wc.lpfnWndProc = &InnenProzedur;
  wc.hInstance = ProgrammInstanz();
  wc.lpszClassName = "OrvanPreview32";
  RegisterClassA(&wc);
}

// The zoom buttons report their press and release to the previewer, so that holding one repeats.
constexpr const char* kAlteProzedur = "OrvanPreviewKnopf";
LRESULT CALLBACK KnopfProzedur(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  const auto alt = reinterpret_cast<WNDPROC>(GetPropA(w, kAlteProzedur));
  auto* p = dynamic_cast<tkvObjektPreviewer*>(SimplesFensterVonHandle(GetParent(w)));
  if (p && m == WM_LBUTTONDOWN) p->AutorepeatStarten(GetDlgCtrlID(w));
  if (p && m == WM_LBUTTONUP) p->AutorepeatStoppen();
  if (m == WM_RBUTTONUP) return 0;
  if (m == WM_NCDESTROY) {
    RemovePropA(w, kAlteProzedur);
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(alt));
  }
  return alt ? CallWindowProcA(alt, w, m, wp, lp) : DefWindowProcA(w, m, wp, lp);
}

void KnopfUmleiten(HWND knopf) {
  if (!knopf) return;
  SetPropA(knopf, kAlteProzedur, reinterpret_cast<HANDLE>(GetWindowLongPtrA(knopf, GWLP_WNDPROC)));
  SetWindowLongPtrA(knopf, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KnopfProzedur));
}

tsimplesFenster* MachePreviewer(HWND fenster, LPARAM) { return new (std::nothrow) tkvObjektPreviewer(fenster); }

void PreviewerKlasseFuellen(WNDCLASSA& wc, const char* name) {
  RahmenKlasseFuellen(wc, name);
  // The class cursor of the previewers (a turning hand) when the resources carry it.
  if (HCURSOR c = LoadCursorA(ProgrammInstanz(), MAKEINTRESOURCEA(805))) wc.hCursor = c;
}

}  // namespace objektpreviewer_intern

tkvObjektPreviewer::tkvObjektPreviewer(HWND fenster) : tPreviewFenster(fenster), derSHAPE(new tRectShape) {}

tkvObjektPreviewer::~tkvObjektPreviewer() {
  if (Fenster) {
    KillTimer(Fenster, kAutorepeatTimer);
    KillTimer(Fenster, kGlaettenTimer);
    if (GetCapture() == Fenster) ReleaseCapture();
  }
  BeendePreviewIntern(false);
  delete derSHAPE;
  WeltkopieFreigeben(weltKopie_);
  delete puffer_;
}

void tkvObjektPreviewer::GetWindowClass(WNDCLASSA& wc) {
  objektpreviewer_intern::PreviewerKlasseFuellen(wc, GetClassName());
}

bool tkvObjektPreviewer::DispatchMsg(TMessage& msg) {
  switch (msg.Message) {
    case WM_HSCROLL: WMHScroll(msg); return true;
    case WM_VSCROLL: WMVScroll(msg); return true;
    case WM_MOVE: NeuAnordnen(); return tPreviewFenster::DispatchMsg(msg);
    default: return tPreviewFenster::DispatchMsg(msg);
  }
}

// ---- layout ---------------------------------------------------------------------------------

HWND tkvObjektPreviewer::Knopf(int id, const char* text) {
  return CreateWindowExA(0, "BUTTON", text, WS_CHILD | BS_PUSHBUTTON, 0, 0, 0, 0, Fenster,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ProgrammInstanz(), nullptr);
}

void tkvObjektPreviewer::WMCreate(TMessage& msg) {
  StandardBehandlung(msg);
  objektpreviewer_intern::InnenKlasseRegistrieren();
  innen_ = CreateWindowExA(WS_EX_TRANSPARENT, "OrvanPreview32", "", WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0, 0, 0,
                           Fenster, nullptr, ProgrammInstanz(), nullptr);
  hScroll_ = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_HORZ, 0, 0, 0, 0, Fenster,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHScroll)), ProgrammInstanz(), nullptr);
  vScroll_ = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, 0, 0, Fenster,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kVScroll)), ProgrammInstanz(), nullptr);
  knoepfe_[0] = Knopf(kPlus, "+");
  knoepfe_[1] = Knopf(kMinus, "-");
  knoepfe_[2] = Knopf(kAlles, "a");
  objektpreviewer_intern::KnopfUmleiten(knoepfe_[0]);
  objektpreviewer_intern::KnopfUmleiten(knoepfe_[1]);
  NeuAnordnen();
}

void tkvObjektPreviewer::NeuAnordnen() {
  if (!Fenster) return;
  RECT c;
  GetClientRect(Fenster, &c);
  const int C = Steuergroesse;
  bildBreite_ = std::max<int32_t>(0, c.right - C);
  bildHoehe_ = std::max<int32_t>(0, c.bottom - C);
  if (innen_) MoveWindow(innen_, 0, 0, bildBreite_, bildHoehe_, FALSE);
  const int zeigen = C > 0 ? SW_SHOWNA : SW_HIDE;
  // Bottom row from the right corner: "a", "-", then the horizontal scroll bar.
  int x = c.right - C;
  for (HWND k : {knoepfe_[2], knoepfe_[1]}) {
    if (!k) continue;
    MoveWindow(k, x, bildHoehe_, C, C, FALSE);
    ShowWindow(k, zeigen);
    x -= C;
  }
  if (hScroll_) {
    MoveWindow(hScroll_, 0, bildHoehe_, std::max(0, x + C), C, FALSE);
    ShowWindow(hScroll_, zeigen);
  }
  // Right column: the vertical scroll bar down to C above the image bottom, "+" below it.
  if (vScroll_) {
    MoveWindow(vScroll_, bildBreite_, 0, C, std::max(0, bildHoehe_ - C), FALSE);
    ShowWindow(vScroll_, zeigen);
  }
  if (knoepfe_[0]) {
    MoveWindow(knoepfe_[0], bildBreite_, bildHoehe_ - C, C, C, FALSE);
    ShowWindow(knoepfe_[0], zeigen);
  }
}

void tkvObjektPreviewer::WMSize(TMessage& msg) {
  StandardBehandlung(msg);
  NeuAnordnen();
  if (!dasObjekt) return;
  // The buffer follows the new size; the picture keeps its zoom and angles.
  if (NeueWeltUndFZ()) {
    RahmendatenBerechnen(true);
    SetZoom(rahmen_.Zoom);
    WeltkopieErneuern();
    gueltig_ = !instanzen_.empty() && weltKopie_;
    ScrollbarsAktualisieren();
    DoIt(false);
  }
}

void tkvObjektPreviewer::GetTheClientRect(RECT& r) { r = {0, 0, bildBreite_, bildHoehe_}; }

// ---- object and world -------------------------------------------------------------------------

bool tkvObjektPreviewer::NeueWeltUndFZ() {
  gueltig_ = false;
  delete puffer_;
  puffer_ = nullptr;
  const int32_t b = std::max(block_, 1);
  vpBreite_ = (bildBreite_ + b - 1) / b;
  vpHoehe_ = (bildHoehe_ + b - 1) / b;
  if (vpBreite_ <= 0 || vpHoehe_ <= 0) return false;
  puffer_ = tFZBuffer::Erzeugen(vpBreite_, vpHoehe_, 4);
  if (!puffer_ || !puffer_->FillFZBuffer(nullptr, objektpreviewer_intern::kHintergrund)) return false;
  welt_.vpX = 0, welt_.vpY = 0, welt_.vpW = vpBreite_, welt_.vpH = vpHoehe_;
  return true;
}

void tkvObjektPreviewer::BoxBestimmen(tV3& mi, tV3& ma) {
  mi = {-0.5f, -0.5f, -0.5f}, ma = {0.5f, 0.5f, 0.5f};
  kviobjtyp* instanz = dasObjekt ? dasObjekt->Zeicheninstanz() : nullptr;
  if (instanz) {
    kvmat44 m;
    objektpreviewer_intern::Kopieren(basis_, m);
    kvGeneralSetPosAndTimeOfIObj(instanz, m, instanz->time);
    vct3 a{}, b{};
    if (kvGetIObjBBox(instanz, &a, &b) && a.x <= b.x && a.y <= b.y && a.z <= b.z) mi = {a.x, a.y, a.z}, ma = {b.x, b.y, b.z};
  }
  if (dasPlugIn) dasPlugIn->UpdateMinMax(ObjektZentriert, mi, ma);
  if (kameraboxGesetzt_) mi = kamerabox_.Minimum, ma = kamerabox_.Maximum;
}

void tkvObjektPreviewer::RahmendatenBerechnen(bool winkelBehalten) {
  tV3 mi, ma;
  BoxBestimmen(mi, ma);
  const tV3 mitte{(mi.x + ma.x) / 2, (mi.y + ma.y) / 2, (mi.z + ma.z) / 2};
  zentrierung_ = objektpreviewer_intern::Verschiebung({-mitte.x, -mitte.y, -mitte.z});
  const float groesste = std::max({ma.x - mi.x, ma.y - mi.y, ma.z - mi.z, 1e-3f});
  rahmen_.R = 1.1f * groesste;
  rahmen_.D = 5 * rahmen_.R;
  const float d = 5.0f / std::sqrt(24.0f);
  const float a = vpHoehe_ > 0 ? static_cast<float>(vpBreite_) / static_cast<float>(vpHoehe_) : 1.0f;
  if (a >= 1) {
    rahmen_.Rahmenhoehe = 2 * rahmen_.R * d;
    rahmen_.Rahmenbreite = rahmen_.Rahmenhoehe * a;
  } else {
    rahmen_.Rahmenbreite = 2 * rahmen_.R * d;
    rahmen_.Rahmenhoehe = rahmen_.Rahmenbreite / a;
  }
  const float diagonale = V3Abstand(mi, ma);
  welt_.up = {0, 0, 1};
  welt_.dist = rahmen_.D;
  welt_.back = rahmen_.D + diagonale;
  welt_.front = std::max(rahmen_.D - rahmen_.R, 1e-3f);
  welt_.yUp = 1;
  welt_.projFlags = 0;
  welt_.lookAt = {ziel_.x, ziel_.y, ziel_.z};
  welt_.eye = {ziel_.x, ziel_.y + rahmen_.D, ziel_.z};
  if (kameraboxGesetzt_ && !winkelBehalten) {
    const tV3& r = kamerabox_.Richtung;
    rahmen_.Phi = std::atan2(r.x, -r.y);
    rahmen_.Psi = std::clamp(std::atan2(-r.z, std::hypot(r.x, r.y)), -kPsiGrenze, kPsiGrenze);
  }
}

void tkvObjektPreviewer::WeltkopieErneuern() {
  WeltkopieFreigeben(weltKopie_);
  WeltSetzenUndKopieren(&welt_, weltKopie_);
}

void tkvObjektPreviewer::SetZoom(float zoom) {
  rahmen_.Zoom = zoom;
  const float hb = rahmen_.Rahmenbreite / (2 * zoom), hh = rahmen_.Rahmenhoehe / (2 * zoom);
  welt_.umin = -hb, welt_.umax = hb, welt_.vmin = -hh, welt_.vmax = hh;
}

void tkvObjektPreviewer::PanTo(float x, float z) {
  ziel_ = {x, 0, z};
  welt_.lookAt = {x, 0, z};
  welt_.eye = {x, rahmen_.D, z};
}

void tkvObjektPreviewer::SetzeKamerabox(const tKamerabox* box) {
  kameraboxGesetzt_ = box != nullptr;
  if (box) kamerabox_ = *box;
}

void tkvObjektPreviewer::SetzeObjekt(tVerallgemeinertesObjekt* objekt, uint16_t schnellModus, bool ansichtBehalten,
                                     int32_t block, uint32_t schnellLimit) {
  const bool behalten = ansichtBehalten && objekt && dasObjekt;
  dasObjekt = objekt;
  block_ = std::max(block, 1);
  schnellModus_ = schnellModus;
  schnellLimit_ = schnellLimit;
  gueltig_ = false;
  WeltkopieFreigeben(weltKopie_);
  instanzen_.clear();
  if (!objekt) {
    if (Fenster) InvalidateRect(Fenster, nullptr, TRUE);
    return;
  }
  objekt->AktualisierePosition();
  basis_ = MatrixEinheit;
  if (!NeueWeltUndFZ()) return;
  const tRahmendaten alt = rahmen_;
  const tV3 altZiel = ziel_;
  RahmendatenBerechnen(behalten);
  WeltkopieErneuern();
  derSHAPE->AddRect({0, 0, vpBreite_, vpHoehe_});
  if (behalten) {
    rahmen_.Zoom = alt.Zoom, rahmen_.Phi = alt.Phi, rahmen_.Psi = alt.Psi;
    SetZoom(rahmen_.Zoom);
    PanTo(altZiel.x, altZiel.z);
    WeltkopieErneuern();
  } else {
    ZoomAll(false, !kameraboxGesetzt_);
    ScrollbarsAktualisieren();
  }
  if (kviobjtyp* instanz = objekt->Zeicheninstanz()) instanzen_ = {instanz, nullptr};
  gueltig_ = !instanzen_.empty() && weltKopie_;
  if (gueltig_) {
    WinkelAnwenden();
    DRAWnPAINT(objektpreviewer_intern::kVolleQualitaet, 0, false);
    if (Fenster) InvalidateRect(Fenster, nullptr, FALSE);
  }
}

void tkvObjektPreviewer::TauscheObjektAus(tVerallgemeinertesObjekt* objekt) {
  const bool behalten = objekt && dasObjekt;
  SetzeObjekt(objekt, schnellModus_, behalten, block_, schnellLimit_);
  if (!behalten && puffer_) puffer_->FillFZBuffer(nullptr, objektpreviewer_intern::kHintergrund);
  if (behalten) DoIt(false);
}

void tkvObjektPreviewer::ObjektWurdeTransformiert(bool) {
  if (!dasObjekt) return;
  basis_ = dasObjekt->MK_WK();
  WinkelAnwenden();
  DoIt(false);
}

void tkvObjektPreviewer::ObjektWurdeBewegt() {
  WinkelAnwenden();
  DoIt(true);
}

// ---- angles, zoom, drawing ----------------------------------------------------------------------

void tkvObjektPreviewer::WinkelAnwenden() {
  namespace oi = objektpreviewer_intern;
  tMatrix44 drehung;
  MatrixProdukt(oi::Drehung(2, rahmen_.Phi + phiRef_), oi::Drehung(0, rahmen_.Psi), drehung);
  tMatrix44 voll = drehung;
  if (ZentrierungAnwenden) MatrixProdukt(zentrierung_, drehung, voll);
  tMatrix44 gesamt;
  MatrixProdukt(basis_, voll, gesamt);
  if (kviobjtyp* instanz = dasObjekt ? dasObjekt->Zeicheninstanz() : nullptr) {
    kvmat44 m;
    oi::Kopieren(gesamt, m);
    kvGeneralSetPosAndTimeOfIObj(instanz, m, instanz->time);
  }
  if (dasPlugIn) dasPlugIn->TransformiereGlobal(drehung, voll);
}

void tkvObjektPreviewer::SetPhiPsi(bool absolut, float phi, float psi) {
  if (absolut) rahmen_.Phi = phi, rahmen_.Psi = psi;
  else rahmen_.Phi += phi, rahmen_.Psi += psi;
  rahmen_.Psi = std::clamp(rahmen_.Psi, -kPsiGrenze, kPsiGrenze);
  WinkelAnwenden();
}

void tkvObjektPreviewer::SetzePhiRef(bool neuZeichnen, bool schnell, float winkel) {
  if (winkel == phiRef_) return;
  phiRef_ = winkel;
  WinkelAnwenden();
  if (neuZeichnen) DoIt(schnell);
}

void tkvObjektPreviewer::Zoom(bool absolut, bool schnell, float wert) {
  const float z = std::clamp(absolut ? wert : wert * rahmen_.Zoom, kZoomMin, kZoomMax);
  if (z == rahmen_.Zoom) return;
  SetZoom(z);
  WeltkopieErneuern();
  ScrollbarsAktualisieren();
  DoIt(schnell);
}

void tkvObjektPreviewer::ZoomAll(bool neuZeichnen, bool winkelZuruecksetzen) {
  if (BeiZoomAllNeuEinpassen) RahmendatenBerechnen(true);
  SetZoom(1.5f);
  PanTo(0, 0);
  if (winkelZuruecksetzen) {
    rahmen_.Phi = objektpreviewer_intern::kStartPhi;
    rahmen_.Psi = objektpreviewer_intern::kStartPsi;
  }
  WinkelAnwenden();
  WeltkopieErneuern();
  if (neuZeichnen) {
    ScrollbarsAktualisieren();
    DoIt(false);
  }
}

void tkvObjektPreviewer::DoIt(bool schnell) {
  if (schnell) DRAWnPAINT(schnellModus_, schnellLimit_, false);
  else DRAWnPAINT(objektpreviewer_intern::kVolleQualitaet, 0, false);
}

void tkvObjektPreviewer::GlaettenStoppen() {
  if (glaettenLaeuft_ && Fenster) KillTimer(Fenster, kGlaettenTimer);
  glaettenLaeuft_ = false;
}

void tkvObjektPreviewer::DRAWnPAINT(uint16_t modus, uint32_t polygonLimit, bool nurInvalidieren) {
  GlaettenStoppen();
  if (!gueltig_ || !puffer_ || !weltKopie_) return;
  derSHAPE->AddRect({0, 0, vpBreite_, vpHoehe_});
  puffer_->FillFZBufferS(derSHAPE, objektpreviewer_intern::kHintergrund);
  tRectShape gezeichnet;
  gezeichnet.Combine(derSHAPE);
  derSHAPE->Loeschen();
  kvSetWorld(weltKopie_);
  LichtModusSetzen(2);
  LichtRichtungSetzen({0, -2, -1});
  kvdrawtyp auftrag{};
  auftrag.world = weltKopie_;
  auftrag.buf = puffer_->RamH();
  auftrag.mode = modus;
  auftrag.maxFaces = polygonLimit;
  if (dasPlugIn) dasPlugIn->PreDrawIOBJList(&auftrag, &gezeichnet, false);
  IObjListeZeichnen(&auftrag, instanzen_.data(), &gezeichnet);
  ++zeichnungen_;
  if (nurInvalidieren || !Fenster) {
    if (Fenster) InvalidateRect(Fenster, nullptr, FALSE);
  } else if (HDC dc = GetDC(innen_ ? innen_ : Fenster)) {
    tPlatzierung platz;
    platz.FensterUnten = bildHoehe_;
    puffer_->BitBltDCS(dc, &gezeichnet, platz);
    ReleaseDC(innen_ ? innen_ : Fenster, dc);
  }
  if (objektpreviewer_intern::BrauchtGlaettung(modus) && Fenster) {
    SetTimer(Fenster, kGlaettenTimer, 250, nullptr);
    glaettenLaeuft_ = true;
  }
}

void tkvObjektPreviewer::Paint(HDC dc, PAINTSTRUCT& ps) {
  if (!gueltig_ || !puffer_) {
    FillRect(dc, &ps.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  tPlatzierung platz;
  platz.FensterUnten = bildHoehe_;
  puffer_->BitBltDC(dc, nullptr, platz);
}

// ---- input --------------------------------------------------------------------------------------

void tkvObjektPreviewer::DragBeginnen(bool links, POINT p) {
  if (!gueltig_ || (links ? links_ : rechts_)) return;
  (links ? links_ : rechts_) = true;
  (links ? startLinks_ : startRechts_) = p;
  startZoom_ = rahmen_.Zoom, startPhi_ = rahmen_.Phi, startPsi_ = rahmen_.Psi;
  SetCapture(Fenster);
}

void tkvObjektPreviewer::DragEnden(bool links) {
  bool& aktiv = links ? links_ : rechts_;
  if (!aktiv) return;
  aktiv = false;
  if (links_ || rechts_) return;  // the other drag goes on
  if (GetCapture() == Fenster) ReleaseCapture();
  DoIt(false);
}

void tkvObjektPreviewer::WMLButtonDown(TMessage& msg) {
  DragBeginnen(true, {GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)});
}
void tkvObjektPreviewer::WMLButtonUp(TMessage&) { DragEnden(true); }
void tkvObjektPreviewer::WMRButtonDown(TMessage& msg) {
  DragBeginnen(false, {GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)});
}
void tkvObjektPreviewer::WMRButtonUp(TMessage&) { DragEnden(false); }

void tkvObjektPreviewer::WMMouseMove(TMessage& msg) {
  if (!gueltig_ || (!links_ && !rechts_) || bildBreite_ <= 0 || bildHoehe_ <= 0) return;
  const POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  if (rechts_) {
    const float dy = static_cast<float>(startRechts_.y - p.y);
    Zoom(true, true, startZoom_ / std::exp(3 * dy / static_cast<float>(bildHoehe_)));
    return;
  }
  const float dx = static_cast<float>(p.x - startLinks_.x), dy = static_cast<float>(p.y - startLinks_.y);
  SetPhiPsi(true, startPhi_ + dx * 2 * objektpreviewer_intern::kPi / static_cast<float>(bildBreite_),
            startPsi_ - dy * objektpreviewer_intern::kPi / (2 * static_cast<float>(bildHoehe_)));
  DoIt(true);
}

void tkvObjektPreviewer::WMCommand(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  if (HIWORD(msg.WParam) == BN_CLICKED && (id == kPlus || id == kMinus || id == kAlles)) BNCLicked(id);
  else StandardBehandlung(msg);
}

void tkvObjektPreviewer::AutorepeatStarten(int id) {
  if ((id != kPlus && id != kMinus) || !Fenster) return;
  autorepeatKnopf_ = id;
  ersterTick_ = true;
  SetTimer(Fenster, kAutorepeatTimer, 250, nullptr);
}

void tkvObjektPreviewer::AutorepeatStoppen() {
  if (autorepeatKnopf_ >= 0 && Fenster) KillTimer(Fenster, kAutorepeatTimer);
  autorepeatKnopf_ = -1;
}

void tkvObjektPreviewer::BNCLicked(int id) {
  AutorepeatStoppen();
  switch (id) {
    case kPlus: Zoom(false, false, objektpreviewer_intern::kZoomSchritt); break;
    case kMinus: Zoom(false, false, 1 / objektpreviewer_intern::kZoomSchritt); break;
    case kAlles: ZoomAll(true, true); break;
    default: break;
  }
}

void tkvObjektPreviewer::WMTimer(TMessage& msg) {
  switch (msg.WParam) {
    case kGlaettenTimer:
      GlaettenStoppen();
      if (gueltig_ && puffer_ && kvDoFilter(puffer_->RamH()) && Fenster) InvalidateRect(Fenster, nullptr, FALSE);
      break;
    case kAutorepeatTimer:
      if (autorepeatKnopf_ < 0) break;
      if (ersterTick_) {  // after the first 250 ms the steps come every 50 ms
        ersterTick_ = false;
        SetTimer(Fenster, kAutorepeatTimer, 50, nullptr);
      }
      Zoom(false, true,
           autorepeatKnopf_ == kPlus ? objektpreviewer_intern::kZoomSchritt : 1 / objektpreviewer_intern::kZoomSchritt);
      break;
    default: tPreviewFenster::WMTimer(msg); break;
  }
}

// ---- scroll bars ----------------------------------------------------------------------------

void tkvObjektPreviewer::ScrollbarsAktualisieren() {
  const auto setzen = [&](HWND bar, int32_t vp, float fenster, float rahmen, float pan) {
    if (!bar || rahmen <= 0) return;
    const int bereich = std::max(vp / 4, 1);
    const int seite = static_cast<int>(fenster / rahmen * static_cast<float>(bereich));
    const int pos = static_cast<int>(((-pan + fenster / 2) / rahmen + 0.5f) * static_cast<float>(bereich)) - seite;
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, bereich, static_cast<UINT>(std::max(seite, 0)),
                  std::clamp(pos, 0, bereich), 0};
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
  };
  setzen(hScroll_, vpBreite_, welt_.umax - welt_.umin, rahmen_.Rahmenbreite, ziel_.x);
  setzen(vScroll_, vpHoehe_, welt_.vmax - welt_.vmin, rahmen_.Rahmenhoehe, ziel_.z);
}

void tkvObjektPreviewer::Scrollen(bool horizontal, int code, int position) {
  HWND bar = horizontal ? hScroll_ : vScroll_;
  if (!bar || !gueltig_) return;
  SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(bar, SB_CTL, &si);
  const int seite = static_cast<int>(si.nPage), bereich = si.nMax;
  int pos = si.nPos;
  bool schnell = false, zeichnen = true;
  switch (code) {
    case SB_LINELEFT: pos = std::max(pos - 1, 0), schnell = true; break;
    case SB_LINERIGHT: pos = std::min(pos + 1, bereich), schnell = true; break;
    case SB_PAGELEFT: pos = std::clamp(pos - seite, 0, bereich); break;
    case SB_PAGERIGHT: pos = std::clamp(pos + seite, 0, bereich); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = position, schnell = true; break;
    case SB_LEFT: pos = 0, zeichnen = false; break;
    case SB_RIGHT: pos = bereich, zeichnen = false; break;
    case SB_ENDSCROLL: DoIt(false); return;
    default: return;
  }
  SetScrollPos(bar, SB_CTL, pos, TRUE);
  const float rahmen = horizontal ? rahmen_.Rahmenbreite : rahmen_.Rahmenhoehe;
  const float fenster = horizontal ? welt_.umax - welt_.umin : welt_.vmax - welt_.vmin;
  const float pan = -((static_cast<float>(pos + seite) / static_cast<float>(std::max(bereich, 1)) - 0.5f) * rahmen -
                      fenster / 2);
  if (horizontal) PanTo(pan, ziel_.z);
  else PanTo(ziel_.x, pan);
  WeltkopieErneuern();
  if (zeichnen) DoIt(schnell);
}

void tkvObjektPreviewer::WMHScroll(TMessage& msg) {
  Scrollen(true, LOWORD(msg.WParam), static_cast<int16_t>(HIWORD(msg.WParam)));
}
void tkvObjektPreviewer::WMVScroll(TMessage& msg) {
  Scrollen(false, LOWORD(msg.WParam), static_cast<int16_t>(HIWORD(msg.WParam)));
}

// ---- files of the open dialog ------------------------------------------------------------------

void tkvObjektPreviewer::BeendePreviewIntern(bool bildLoeschen) {
  if (dasObjekt == dasGeladeneObjekt) {
    dasObjekt = nullptr;
    instanzen_.clear();
    gueltig_ = false;
  }
  delete dasGeladeneObjekt;
  dasGeladeneObjekt = nullptr;
  derDateiname.clear();
  if (bildLoeschen && Fenster) InvalidateRect(Fenster, nullptr, TRUE);
}

void tkvObjektPreviewer::BeendePreview() { BeendePreviewIntern(true); }

void tkvObjektPreviewer::NeuePrevDatei(const char* name) {
  const std::string neu = name ? name : "";
  if (_stricmp(neu.c_str(), derDateiname.c_str()) == 0) return;
  BeendePreviewIntern(!neu.empty());
  derDateiname = neu;
  HWND dialog = Fenster ? GetParent(Fenster) : nullptr;
  if (dialog) SetDlgItemTextA(dialog, 1294, "");
  tObjektmanager* om = derObjektmanager();
  tObjektvorlage* vorlage = om && !neu.empty() ? om->VorlageNurAusDateiLaden(neu.c_str(), false, 0xFF, 0, false) : nullptr;
  tObjektinstanz* instanz = vorlage ? vorlage->MakeObjinstanz(nullptr, nullptr, 0, 0) : nullptr;
  if (!instanz) return;
  dasGeladeneObjekt = instanz;
  phiRef_ = 0;
  SetzeObjekt(instanz, 3, false, objektpreviewer_intern::gDialogBlock, static_cast<uint32_t>(PolygonlimitBeiBewegung()));
  if (dialog && vorlage) {
    char text[300];
    const kvobjtyp* o = instanz->Zeicheninstanz() ? instanz->Zeicheninstanz()->obj : nullptr;
    wsprintfA(text, "%s (%li Fl\xE4" "chen)", vorlage->dieBeschreibung() ? vorlage->dieBeschreibung() : "",
              static_cast<long>(o ? o->areaCnt : 0));
    SetDlgItemTextA(dialog, 1294, text);
  }
}

// ---- the box object ---------------------------------------------------------------------------

tQuaderObjekt::tQuaderObjekt(float breite, float tiefe, float hoehe, const float (&farbe)[3]) {
  matTyp mat{};
  std::memcpy(mat.diffuse, farbe, sizeof farbe);
  mat.ka = 0.3f, mat.kd = 0.7f;
  kvboxtyp box{breite, tiefe, hoehe, nullptr, &mat, nullptr, 0};
  if (kvGenBox(&box, &obj_)) kvMakeGeneralIObj(obj_, 0, nullptr, 0, kvUnitMat, &instanz_);
}

tQuaderObjekt::~tQuaderObjekt() {
  if (instanz_) kvDelIObj(&instanz_, nullptr);
  if (obj_) kvDelObj(&obj_);
}

// ---- making and registering -------------------------------------------------------------------

tkvObjektPreviewer* PreviewerErzeugen(HWND parent, const RECT& r, bool) {
  // Registered through the class registry first: a class registered only here would leave the
  // previewers that dialogs place without their factory.
  PreviewerKlassenRegistrieren();
  try {
    return static_cast<tkvObjektPreviewer*>(SimplesFensterErzeugen(
        new tkvObjektPreviewer, 0, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, r.left, r.top, r.right - r.left,
        r.bottom - r.top, parent, nullptr, nullptr));
  } catch (...) {
    return nullptr;
  }
}

void PreviewerKlassenRegistrieren() {
  VorschaufensterKlassenRegistrieren();
  KlasseAnmelden(nullptr, &objektpreviewer_intern::PreviewerKlasseFuellen, "kvObjektPreviewer32",
                 &objektpreviewer_intern::MachePreviewer);
}

void PreviewBlockgroesseSetzen(int32_t block) { objektpreviewer_intern::gDialogBlock = std::max(block, 1); }
