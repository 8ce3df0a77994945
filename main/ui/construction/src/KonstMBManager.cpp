#include "KonstMBManager.h"

#include <cmath>
#include <cstdlib>

#include "Fangpunkte.h"
#include "Hilfe.h"
#include "Arbeitsmodi.h"
#include "Kameras.h"
#include "Lineal.h"
#include "Mauerliste.h"
#include "Pickliste.h"
#include "Polygonverschieber.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Selektion.h"
#include "TempObjekte.h"
#include "Verschieber.h"
#include "Werkzeug.h"
#include "Zyklushandler.h"
#include "ovConn.h"

namespace konstmbmanager_intern {

POINT Pixel(const TMessage& msg) {
  return {static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
}

bool Taste(int taste) { return (GetKeyState(taste) & 0x8000) != 0; }

tZyklusFabriken g_fabriken;
tWerkzeugFabrik g_werkzeugFabrik;
int32_t g_vorherigeNummer = 0;

}  // namespace konstmbmanager_intern

namespace kmi = konstmbmanager_intern;

tZyklusFabriken& ZyklusFabriken() { return kmi::g_fabriken; }

int32_t Werkzeugnummer() { return WerkzeugZustand().aktuelleWerkzeugnummer; }
int32_t VorherigeWerkzeugnummer() { return kmi::g_vorherigeNummer; }

void WerkzeugnummerSetzen(int32_t nummer) {
  tWerkzeugZustand& z = WerkzeugZustand();
  if (z.aktuelleWerkzeugnummer == nummer) return;
  kmi::g_vorherigeNummer = z.aktuelleWerkzeugnummer;
  z.aktuelleWerkzeugnummer = nummer;
  kvConNotifyInputModeChanged(nummer);
}

bool ImReinenSelektionsmodus() { return Werkzeugnummer() == 0; }

void WerkzeugFabrikSetzen(tWerkzeugFabrik fabrik) { kmi::g_werkzeugFabrik = std::move(fabrik); }

tkvKonstMBManager::tkvKonstMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt,
                                     tGlobaleMBDaten** globaleDaten, const uint8_t* sonneMond, uint8_t ansichtsart)
    : tkv2DMBManager(eigeneWelt, zweiteWelt, globaleDaten, sonneMond, ansichtsart) {
  // The program's search and selection exist from the first plan on.
  FangsucheAnlegen();
  KSelektionAnlegen();
  PolygonverschieberAnmelden();
  BlattZiehen = false;
  LinealInitialisieren();
}

void tkvKonstMBManager::LinealInitialisieren() {
  if (_dasLineal_) return;
  _dasLineal_ = tkvLineal::Erzeugen(this, (AnzeigeSchalter & kAnzeigeLineal) != 0, tLinealDaten{});
}

tkvKonstMBManager::~tkvKonstMBManager() {
  // The current tool and the opening ghost are program-wide: they let go of this manager first.
  WerkzeugeManagerEndet(this);
  if (TempObjektManager() == this) SetzeAMSManager(nullptr);
  BeendeZyklus(true, false, false);
  DragAbbrechen();
  delete derAlteZyklushandler;
  derAlteZyklushandler = nullptr;
  delete _dasLineal_;
  _dasLineal_ = nullptr;
}

// ---- plan and pixels ---------------------------------------------------------------------------------

RECT tkvKonstMBManager::Clientrechteck() const {
  RECT r{0, 0, 0, 0};
  if (HWND w = static_cast<HWND>(const_cast<tkvKonstMBManager*>(this)->hWindow())) GetClientRect(w, &r);
  return r;
}

tPlanAbbildung tkvKonstMBManager::Abbildung() const {
  if (dieWelt && dieWelt->WK_DK2OK()) return dieWelt->Planabbildung;
  // Without the engine's top-view mapping the world area fills the client, y pointing up.
  const RECT r = Clientrechteck();
  const tBereichF b = dieWelt ? dieWelt->Weltbereich : tBereichF{0, 0, 1, 1};
  const float breite = b.breite != 0 ? b.breite : 1, hoehe = b.hoehe != 0 ? b.hoehe : 1;
  const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
  tPlanAbbildung a;
  a.sx = (w > 0 ? w : 1) / breite;
  a.sy = -(h > 0 ? h : 1) / hoehe;
  a.ox = -b.x * a.sx;
  a.oy = -(b.y + hoehe) * a.sy;
  return a;
}

void tkvKonstMBManager::Maus2DNach3D(POINT p, tV3& welt) {
  const tPlanAbbildung a = Abbildung();
  welt = {a.sx != 0 ? (static_cast<float>(p.x) - a.ox) / a.sx : 0.0f,
          a.sy != 0 ? (static_cast<float>(p.y) - a.oy) / a.sy : 0.0f, 0.0f};
}

POINT tkvKonstMBManager::WeltNachPixel(const tV2& p) const { return PlanNachPixel(Abbildung(), p); }

bool tkvKonstMBManager::VerschieberFolgt(const tV2& p) {
  if (!derVerschieber) return false;
  const POINT q = WeltNachPixel(p);
  TMessage msg{};
  msg.Message = WM_MOUSEMOVE;
  msg.LParam = MAKELPARAM(q.x, q.y);
  derVerschieber->WMMouseMove(msg);
  return true;
}

void tkvKonstMBManager::MassstabNeuBerechnen() {
  const float sx = Abbildung().sx;
  Planmassstab = sx != 0 ? 1.0f / std::fabs(sx) : 1.0f;
}

bool tkvKonstMBManager::GroesseundPositionAnpassen(bool erzwingen) {
  tkv2DMBManager::GroesseundPositionAnpassen(erzwingen);
  MassstabNeuBerechnen();
  if (_dasLineal_ && _dasLineal_->Sichtbar) _dasLineal_->BestimmeNeuePosition();
  return false;
}

const VisInfo* tkvKonstMBManager::Sichtinfo() const {
  tGlobaleMBDaten* g = GlobaleDaten();
  return g ? &g->VisInfo2D : nullptr;
}

tkvEinGeschoss* tkvKonstMBManager::AktuellesGeschoss() const {
  const VisInfo* v = Sichtinfo();
  return v ? v->aktG : nullptr;
}

tkvMauerliste* tkvKonstMBManager::AktuelleMauerliste() const {
  tkvEinGeschoss* g = AktuellesGeschoss();
  return g ? MauerlisteVon(g) : nullptr;
}

// ---- mouse -----------------------------------------------------------------------------------------------

void tkvKonstMBManager::WMLButtonDown(TMessage& msg) {
  if (ImHilfemodus()) {
    KontextHilfeZeigen(HK__());
    return;
  }
  MassstabNeuBerechnen();
  Zustand |= kMBLinks;
  LinksUnten = kmi::Pixel(msg);
  LinksUntenZeit = GetMessageTime();
  tV3 w;
  Maus2DNach3D(LinksUnten, w);
  derLinksPunkt = {w.x, w.y};
  if (Zustand & kMBVerschieben) VerschieberLButtonDown(msg);
  else WerkzeugLButtonDown(this, msg);
}

void tkvKonstMBManager::WMLButtonUp(TMessage& msg) {
  MenueGezeigt = false;
  if (ViewEingabe().Gesperrt || !(Zustand & kMBLinks)) return;
  Zustand &= static_cast<uint16_t>(~kMBLinks);
  ShiftBeiLinksOben = (msg.WParam & MK_SHIFT) != 0;
  LButtonUp(msg);
}

void tkvKonstMBManager::LButtonUp(TMessage& msg) {
  const POINT p = kmi::Pixel(msg);
  if (Zustand & kMBVerschieben) {
    // A drag is applied only when it ends inside the window; elsewhere it is thrown away.
    const RECT client = Clientrechteck();
    if (!PtInRect(&client, p)) BeendeKONSTVerschieben(true);
    else if (VerschieberLButtonUp(msg)) BeendeKONSTVerschieben(false);
    return;
  }
  const bool nah = std::abs(p.x - LinksUnten.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                   std::abs(p.y - LinksUnten.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
  if (ImReinenSelektionsmodus() && nah) BeimLoslassenPicken(derLinksPunkt);
}

void tkvKonstMBManager::WMRButtonDown(TMessage& msg) {
  MassstabNeuBerechnen();
  Zustand |= kMBRechts;
  RechtsUnten = kmi::Pixel(msg);
  tV3 w;
  Maus2DNach3D(RechtsUnten, w);
  derRechtsPunkt = {w.x, w.y};
  if (Zustand & kMBVerschieben) {
    VerschieberRButtonDown(msg);
    return;
  }
  if (inEinemZyklus() || !ImReinenSelektionsmodus()) {
    WerkzeugRButtonDown(this, msg);
    return;
  }
  SelektiereElementmitRechts(derRechtsPunkt);
}

void tkvKonstMBManager::WMRButtonUp(TMessage& msg) {
  if (!(Zustand & kMBRechts)) return;
  Zustand &= static_cast<uint16_t>(~kMBRechts);
  if (Zustand & kMBVerschieben) {
    if (VerschieberRButtonUp(msg)) BeendeKONSTVerschieben(false);
  } else if (!inEinemZyklus() && ImReinenSelektionsmodus()) {
    SelektiereElementmitRechtsEx(derRechtsPunkt);
  }
  AndererFangpunktOderModusEX({}, false);
}

void tkvKonstMBManager::WMMouseMove(TMessage& msg) {
  MassstabNeuBerechnen();
  const POINT p = kmi::Pixel(msg);
  tV3 w;
  Maus2DNach3D(p, w);
  if (msg.WParam != MK_MBUTTON) {
    if (tkvWerkzeug* werkzeug = AktuellesWerkzeug()) werkzeug->xyMaus(this, {w.x, w.y}, kmi::Taste(VK_SHIFT));
  } else if (p.x != MitteUnten.x || p.y != MitteUnten.y) {
    FreiPANnen(MitteUnten, p);
  }
  MitteUnten = p;
}

bool tkvKonstMBManager::WMSetCursor(TMessage& msg) {
  if (GetCursor() == LoadCursorA(nullptr, MAKEINTRESOURCEA(32514))) return true;   // the hourglass stays
  if (LOWORD(msg.LParam) != HTCLIENT) return true;
  if (Zustand & kMBVerschieben) return VerschieberSetCursor();
  if (tkvWerkzeug* w = AktuellesWerkzeug()) return w->WMSetCursor(this);
  return true;
}

void tkvKonstMBManager::Mausbewegung(POINT p, bool) {
  tV2 punkt;
  MausbewegungFangen(p, punkt);
}

uint8_t tkvKonstMBManager::MausbewegungFangen(POINT p, tV2& punkt) {
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  WinkelrasterZulassen(false);
  MassstabNeuBerechnen();
  tV3 w;
  Maus2DNach3D(p, w);
  return FangpunktSuchen(this, {w.x, w.y}, punkt, Planmassstab);
}

bool tkvKonstMBManager::Fangpunkt(POINT pixel, tV2& welt, tV2& fangpunkt) {
  MassstabNeuBerechnen();
  tV3 w;
  Maus2DNach3D(pixel, w);
  welt = {w.x, w.y};
  FangpunktSuchen(this, welt, fangpunkt, Planmassstab);
  return true;
}

// ---- keys -----------------------------------------------------------------------------------------------

void tkvKonstMBManager::Escape() {
  if (tkvWerkzeug* w = AktuellesWerkzeug()) w->Escape(this);
  const bool zyklus = inEinemZyklus();
  if (!zyklus && !(Zustand & kMBVerschieben)) {
    BeendeZyklus(true, false, false);
    DragAbbrechen();
    KonstruktionsmodusAendern(0, 0, 1);
    return;
  }
  if (zyklus && !derZyklushandler->EscapeHeisstAbbrechen()) {
    if (derZyklushandler->EscapeHeisstEnde()) BeendeZyklus(false, kmi::Taste(VK_SHIFT), kmi::Taste(VK_CONTROL));
    else derZyklushandler->EscDruecken();
    return;
  }
  BeendeZyklus(true, false, false);
  DragAbbrechen();
}

void tkvKonstMBManager::AndererFangpunktOderModusEX(const tV2& p, bool punktNehmen) {
  if (VerschieberFangpunktOderModus(p, punktNehmen)) {
    // the running mover took it
  } else if (tkvWerkzeug* w = AktuellesWerkzeug()) {
    w->AendereFangpunktOderModus(this, p, punktNehmen);
    if (inEinemZyklus()) ZyklusMove(w->GefangenerPunkt, true);
  } else if (inEinemZyklus()) {
    derZyklushandler->AendereFangpunktOderModus(p, punktNehmen);
  }
  // A fresh mouse move lets the view see the new point.
  POINT c;
  if (GetCursorPos(&c)) {
    SetCursorPos(c.x + 1, c.y);
    SetCursorPos(c.x, c.y);
  }
}

// ---- cycles ---------------------------------------------------------------------------------------------

bool tkvKonstMBManager::inEinemZyklus() { return tkv2DMBManager::inEinemZyklus() && derZyklushandler; }

void tkvKonstMBManager::ZyklusDCFreigeben() {
  if (!derZyklusDC) return;
  derZyklusDC->SelectObject(derAltePinsel);
  delete derZyklusDC;
  derZyklusDC = nullptr;
  derAltePinsel = nullptr;
}

void tkvKonstMBManager::StarteZyklus() {
  delete derAlteZyklushandler;
  derAlteZyklushandler = nullptr;
  Zustand |= kMBZyklus;
  ZyklusDCFreigeben();   // a start that received no handler left it open
  if (HWND w = static_cast<HWND>(hWindow())) derZyklusDC = tExtDC::GetDC(w);
  if (derZyklusDC) {
    derZyklusDC->SetROP2(R2_NOT);
    derAltePinsel = derZyklusDC->SelectObject(GetStockObject(BLACK_BRUSH));
  }
  GezeichneterZyklushandlerSetzen(nullptr);   // a new cycle draws on a fresh picture
  if (tkvWerkzeug* werkzeug = AktuellesWerkzeug()) werkzeug->TeileZyklusStartmit();
}

void tkvKonstMBManager::BeendeZyklus(bool abbrechen, bool shift, bool ctrl) {
  delete derAlteZyklushandler;
  derAlteZyklushandler = nullptr;
  if ((Zustand & kMBZyklus) && derZyklushandler) {
    Zustand &= static_cast<uint16_t>(~kMBZyklus);
    ZyklusResteEntfernen();
    tkvZyklushandler* h = derZyklushandler;
    tkvWerkzeug* werkzeug = AktuellesWerkzeug();
    // A normal end takes the tool's last point; without a tool there is none, so it aborts.
    if (abbrechen || !werkzeug) {
      h->BrecheZyklusAb();
    } else {
      tV3 ort;
      werkzeug->LetzterOrt(ort);
      h->BeendeZyklus({ort.x, ort.y}, shift, ctrl);
    }
    derAlteZyklushandler = h;
    derZyklushandler = nullptr;
    ZyklusDCFreigeben();
    if (tkvWerkzeug* w = AktuellesWerkzeug()) w->TeileZyklusEndemit(this);
  } else {
    ZyklusDCFreigeben();
  }
  Zustand &= static_cast<uint16_t>(~(kMBZyklus | kMBWalk | kMBLinks));
  AlleMarkierungenEntfernen(true, false, false);
}

void tkvKonstMBManager::BeendeSingulaerenZyklus(bool abbrechen, bool zurSelektion, bool shift, bool ctrl) {
  BeendeZyklus(abbrechen, shift, ctrl);
  if (abbrechen) return;
  // What the main window does with its message: back to the selection or to the tool before.
  KonstruktionsmodusAendern(zurSelektion ? 0 : VorherigeWerkzeugnummer(), 0, 1);
}

bool tkvKonstMBManager::StarteWandZyklus(const tV2& start) {
  return ZyklusStarten([&]() -> tkvZyklushandler* {
    return kmi::g_fabriken.Wand ? kmi::g_fabriken.Wand(this, start, nullptr) : nullptr;
  });
}

bool tkvKonstMBManager::ZyklusStarten(const std::function<tkvZyklushandler*()>& erzeugen) {
  StarteZyklus();
  tkvZyklushandler* h = nullptr;
  try {
    if (erzeugen) h = erzeugen();
  } catch (...) {
    h = nullptr;   // a failing creation counts as no handler
  }
  derZyklushandler = h;
  if (!h) BeendeZyklus(true, false, false);
  return h != nullptr;
}

void tkvKonstMBManager::ZyklusMove(const tV2& p, bool erzwingen) {
  if (inEinemZyklus()) derZyklushandler->WMMouseMove(p, erzwingen);
}

void tkvKonstMBManager::ZyklusMoveEX(const tV2& p, int32_t a, bool erzwingen) {
  if (inEinemZyklus()) derZyklushandler->WMMouseMoveEX(p, a, erzwingen);
}

void tkvKonstMBManager::ZyklusLButtonDown(const tV2& p, bool shift, bool ctrl) {
  if (inEinemZyklus()) derZyklushandler->LButtonDown(p, shift, ctrl);
}

void tkvKonstMBManager::ZyklusLButtonDownEX(const tV2& p, bool shift, bool ctrl, int32_t a, int32_t b) {
  if (inEinemZyklus()) derZyklushandler->LButtonDownEX(p, shift, ctrl, a, b);
}

// ---- modes ----------------------------------------------------------------------------------------------

void tkvKonstMBManager::KonstruktionsmodusAendern(int32_t werkzeug, int32_t selektionLoeschen, int32_t variante) {
  BeendeZyklus(true, false, false);
  WerkzeugnummerSetzen(werkzeug);
  if (kmi::g_werkzeugFabrik) kmi::g_werkzeugFabrik(werkzeug, variante);
  if (selektionLoeschen) SelektiereElement(nullptr, false);
}

void tkvKonstMBManager::Abmelden(TWindow* fenster) {
  FangpunkteVergessen();
  WerkzeugZustand().FangenErzwingen = true;
  BeendeZyklus(true, false, false);
  SelektionAufheben();
  tkv2DMBManager::Abmelden(fenster);
}

void tkvKonstMBManager::AktivierungWechselt(bool aktiv, bool erstes) {
  if (_dasLineal_) _dasLineal_->KnoepfeAktivieren(aktiv);
  FangpunkteVergessen();
  WerkzeugZustand().FangenErzwingen = true;
  BeendeZyklus(true, false, false);
  tkv2DMBManager::AktivierungWechselt(aktiv, erstes);
}

void tkvKonstMBManager::PostPaint(HDC dc) {
  tkv2DMBManager::PostPaint(dc);
  // The ruler follows its display switch; its geometry follows scrolling and zooming.
  if (tkvLineal* l = _dasLineal_) {
    l->SichtbarMachen((AnzeigeSchalterDesModus() & kAnzeigeLineal) != 0, false);
    if (l->Sichtbar) {
      l->BestimmeNeuePosition();
      l->MaleInDC(dc);
    }
  }
  AlleMarkierungenMalen(this, dc, Clientrechteck());
  // The ghost of the element a tool carries survives the repaint.
  AMSZeichnenFuer(this, dc);
  // The cameras come last, on screen only.
  if (AnzeigeSchalter & kSchalterKameras)
    if (tGlobaleKamerasImpl* kameras = GlobaleKameras()) {
      const tAnsichtsKontext kontext = AnsichtsKontextVon(Sichtinfo());
      kameras->MaleInDC(dc, Abbildung(), &kontext, InverserMassstab());
    }
}

bool tkvKonstMBManager::UrsprungFangen(const tV2& p, tV2& gefangen) {
  return FangpunktSuchen(this, p, gefangen, InverserMassstab()) != FangartKeiner;
}
