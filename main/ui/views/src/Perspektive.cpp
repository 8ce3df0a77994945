// The perspective view manager: rendering through the engine, the mouse in the world, zoom,
// show all, the lift and walking.
#include "Perspektive.h"

#include "Aussenansichten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "Objektpicken.h"
#include "Perspektivbilder.h"
#include "PerspektivWelt.h"
#include "Raummaus.h"
#include "Renderhilfen.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"
#include "kvMDIFenster.h"
#include "kvdraw.h"
#include "kvobj.h"
#include "kvworld.h"

#include <algorithm>
#include <cmath>

float tkvMBManager::Schwellwinkel = 0;

namespace perspektive_intern {

tkvMBManager* g_walkManager = nullptr;

using perspektive_welt::Auge;
using perspektive_welt::Laenge;
using perspektive_welt::Minus;
using perspektive_welt::SetzeAugeZiel;
using perspektive_welt::Ziel;

// The box of the instances' world boxes; false for none.
bool Box(const std::vector<kviobjtyp*>& szene, tV3& mi, tV3& ma) {
  bool gefunden = false;
  for (kviobjtyp* i : szene) {
    if (!i) continue;
    const tV3 a{i->wbox[0], i->wbox[1], i->wbox[2]}, b{i->wbox[3], i->wbox[4], i->wbox[5]};
    if (!(a.x <= b.x && a.y <= b.y && a.z <= b.z)) continue;
    if (!gefunden) mi = a, ma = b;
    else {
      mi = {std::min(mi.x, a.x), std::min(mi.y, a.y), std::min(mi.z, a.z)};
      ma = {std::max(ma.x, b.x), std::max(ma.y, b.y), std::max(ma.z, b.z)};
    }
    gefunden = true;
  }
  return gefunden;
}

}  // namespace perspektive_intern

tkvMBManager* WalkManager() { return perspektive_intern::g_walkManager; }
void SetzeWalkManager(tkvMBManager* m) { perspektive_intern::g_walkManager = m; }

tkvMBManager::tkvMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
                           const uint8_t* sonneMond, uint8_t ansichtsart)
    : tMBManager(eigeneWelt, zweiteWelt, globaleDaten, sonneMond, ansichtsart) {
  Bildschirmhoehe = static_cast<float>(GetSystemMetrics(SM_CYSCREEN));
  if (Bildschirmhoehe <= 0) Bildschirmhoehe = 768;
}

tkvMBManager::~tkvMBManager() {
  KameraAufzeichnungBeenden(true);
  if (WalkManager() == this) SetzeWalkManager(nullptr);
  delete dieWalkparameter;
}

// ---- rendering ---------------------------------------------------------------------------------------

tOTPuffer* tkvMBManager::OTPuffer() {
  tGlobaleMBDaten* d = GlobaleDaten();
  if (!d || !dieWelt) return nullptr;
  const tBereichL& m = dieWelt->Speicherbereich;
  tOTPuffer* p = d->derOTPuffer;
  if (!p) {
    tOTPufferProps props;
    props.Breite = m.breite, props.Hoehe = m.hoehe, props.BytesProPixel = 4;
    props.Fenster = Fenster ? Fenster->WindowHandle : nullptr;
    p = tOTPuffer::Anlegen(props);
    d->derOTPuffer = p;
  }
  p->AnpassenAn(m.breite, m.hoehe);
  return p;
}

tkvEinGeschoss* tkvMBManager::AktuellesGeschoss() const {
  tGlobaleMBDaten* d = GlobaleDaten();
  return d ? d->Sicht.aktG : nullptr;
}

const VisInfo* tkvMBManager::visInfo() const {
  tGlobaleMBDaten* d = GlobaleDaten();
  return d ? &d->Sicht : nullptr;
}

std::vector<kviobjtyp*> tkvMBManager::Szene() {
  std::vector<kviobjtyp*> szene;
  if (const VisInfo* sicht = visInfo(); sicht && sicht->Geschosse)
    for (int32_t i = 0; i < sicht->Geschosse->Count; ++i) {
      auto* g = static_cast<tkvEinGeschoss*>(sicht->Geschosse->At(i));
      if (g && g->dieMauerliste) g->dieMauerliste->Instanzen3D(szene);
    }
  const std::vector<kviobjtyp*> objekte = Objektszene();
  szene.insert(szene.end(), objekte.begin(), objekte.end());
  return szene;
}

std::vector<kviobjtyp*> tkvMBManager::Objektszene() {
  std::vector<kviobjtyp*> szene;
  const TCollection& aeste = DasWeltobjekt().AlleAeste;
  for (int32_t i = 0; i < aeste.Count; ++i) {
    auto* o = static_cast<tVerallgemeinertesObjekt*>(aeste.At(i));
    if (!o || o->istVerborgen || !ObjektAngezeigt(o)) continue;
    if (kviobjtyp* instanz = o->Zeicheninstanz()) szene.push_back(instanz);
  }
  return szene;
}

void tkvMBManager::SzeneZeichnenIn(tFZBuffer& puffer, kvworldtyp* welt) {
  const VisInfo* sicht = visInfo();
  if (!sicht || !AlleAussenAnsichten()) {
    SzeneInPufferZeichnen(puffer, welt, Szene(), false);
    return;
  }
  kvSetWorld(welt);
  kvdrawtyp auftrag{};
  auftrag.world = welt;
  auftrag.buf = puffer.RamH();
  auftrag.mode = KV_DRAW_FLAT;
  AussenAnsichtZeichnen(*sicht, &auftrag, nullptr);
  SzeneInPufferZeichnen(puffer, welt, Objektszene(), false);
}

bool tkvMBManager::Sichtbar() const {
  HWND w = Fenster ? Fenster->WindowHandle : nullptr;
  return w && IsWindowVisible(w) && GetParent(w) && IsWindowVisible(GetParent(w));
}

bool tkvMBManager::WeltAktualisierenIntern(bool szeneBehalten) {
  if (mitVooDooRendern()) return WeltAktualisierenInternVooDoo();
  tOTPuffer* p = OTPuffer();
  tFZBuffer* szenepuffer = p ? p->FZBuffer(1) : nullptr;
  kvworldtyp* welt = dieWelt ? dieWelt->derWeltPtr() : nullptr;
  if (!szenepuffer || !szenepuffer->RamH() || !welt) return false;
  ExtFillFZ(*szenepuffer, welt);
  SzeneZeichnenIn(*szenepuffer, welt);
  if (!szeneBehalten) p->BitBltFZ(1, 0, nullptr);
  ++Renderzaehler;
  return true;
}

void tkvMBManager::WeltAktualisieren() {
  if (Sichtbar()) WeltAktualisierenIntern(false);
}

void tkvMBManager::BufferZeigen(HDC dc, int32_t art) {
  tOTPuffer* p = OTPuffer();
  tFZBuffer* b = p ? p->FZBuffer(art) : nullptr;
  if (!b || !dieWelt) return;
  tPlatzierung platz;
  platz.FensterUnten = dieWelt->Speicherbereich.hoehe;
  b->BitBltDC(dc, nullptr, platz);
}

void tkvMBManager::OnPaint(tExtDC* dc, const PAINTSTRUCT& ps) {
  if (!dc || (Ansichtsflags & (kAnsichtScrollerSchalten | kAnsichtEingefroren))) return;
  (void)ps;
  PrePaint(dc->DC());
  // The first paint of a view restored from a file attaches the camera its frame names.
  if (!NachLadenAngehaengt) NachLadenEvtlAnKameraAnhaengen();
  // A view restored from a file, or sized before it had its manager, may have a client area
  // other than its buffers: they follow the client before anything is shown.
  GroesseundPositionAnpassen(false);
  tOTPuffer* p = OTPuffer();
  if (p && !p->FZBuffer(0)) return;
  // A buffer never rendered (a new size, a new view) is rendered before it is shown.
  if (Renderzaehler == 0 || !GanzeWeltAktuell) {
    WeltAktualisierenIntern(false);
    GanzeWeltAktuell = true;
  }
  BufferZeigen(dc->DC(), 0);
  PostPaint(dc->DC());
}

void tkvMBManager::AllesNeu() {
  if (!Sichtbar()) return;
  RectAktualisieren(nullptr);
  InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

void tkvMBManager::AnzeigeAuffrischen() { RectAktualisieren(nullptr); }

void tkvMBManager::RectAktualisieren(const RECT*) {
  if (!Sichtbar()) return;
  WeltAktualisierenIntern(false);
  GanzeWeltAktuell = true;
  HDC dc = GetDC(Fenster->WindowHandle);
  BufferZeigen(dc, 0);
  ReleaseDC(Fenster->WindowHandle, dc);
}

void tkvMBManager::wbNeuRendern(bool erstes, bool neuZeichnen) { wbNeuRendernEX(erstes, neuZeichnen, neuZeichnen); }

void tkvMBManager::wbNeuRendernEX(bool erstes, bool neuZeichnen, bool sofort) {
  if (!Sichtbar() || Einfrierzaehler != 0) return;
  WeltAktualisierenIntern(erstes);
  if (neuZeichnen) {
    InvalidateRect(Fenster->WindowHandle, nullptr, TRUE);
    if (sofort) UpdateWindow(Fenster->WindowHandle);
  }
}

tkvFenstermitParasiten* tkvMBManager::Ansichtsrahmen() const {
  return Fenster ? dynamic_cast<tkvFenstermitParasiten*>(Fenster->Parent) : nullptr;
}

void tkvMBManager::DoRecordViewing(bool zwischenschritt) {
  if (tkvFenstermitParasiten* rahmen = Ansichtsrahmen(); rahmen && dieWelt == rahmen->die3DWelt)
    rahmen->KameraEingerichtet = true;
  KameraViewingAufzeichnen(zwischenschritt);
}

bool tkvMBManager::WeltbereichEvtlInitialisieren() {
  tkvFenstermitParasiten* rahmen = Ansichtsrahmen();
  // The parallel and section views look through worlds of their own, set up their own way.
  if (!rahmen || rahmen->KameraEingerichtet || !dieWelt || dieWelt != rahmen->die3DWelt) return false;
  tV3 mi, ma;
  if (!perspektive_intern::Box(Szene(), mi, ma)) return false;
  if (!StandardKameraAufBox(mi, ma, dieWelt->Weltbereich, dieWelt->Welt)) return false;
  rahmen->KameraEingerichtet = true;
  ClipbereichAnpassen(true);
  ZMausGueltig = true;
  SetzeZMaus();
  return true;
}

bool tkvMBManager::GroesseundPositionAnpassen(bool erzwingen) {
  tMBManager::GroesseundPositionAnpassen(erzwingen);
  if (!FensterBrauchbar() || !dieWelt) return false;
  const bool eingerichtet = WeltbereichEvtlInitialisieren();
  RECT c;
  GetClientRect(Fenster->WindowHandle, &c);
  tBereichL& m = dieWelt->Speicherbereich;
  const tRechteckL& b = dieWelt->Bildschirmbereich;
  if (!eingerichtet && m.breite == c.right && m.hoehe == c.bottom && m.x == 0 && m.y == 0 && b.links == 0 && b.oben == 0 &&
      b.rechts == c.right && b.unten == c.bottom)
    return false;
  // The projection window keeps its width; its height follows the window's proportions. A first
  // camera keeps the whole of the scene it was set up for: the width grows when the height would
  // cut it.
  tBereichF& w = dieWelt->Weltbereich;
  float breite = std::fabs(w.breite) > 0 ? std::fabs(w.breite) : 1.0f;
  if (eingerichtet && c.bottom > 0)
    breite = std::max(breite, std::fabs(w.hoehe) * static_cast<float>(c.right) / static_cast<float>(c.bottom));
  dieWelt->SetzeZentriertenWeltbereich(breite, breite * static_cast<float>(c.bottom) / static_cast<float>(std::max<LONG>(1, c.right)));
  m = {0, 0, c.right, c.bottom};
  // Screen points (the mouse, projected model points) count in the client area from now on.
  dieWelt->SetzeBildschirmbereich({0, 0, c.right, c.bottom});
  dieWelt->AnpassenAnEX(m, false, nullptr);
  // The whole picture changes with the window's proportions, not only the uncovered strip.
  GanzeWeltAktuell = false;
  InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
  return true;
}

// ---- mouse into the world ----------------------------------------------------------------------------

void tkvMBManager::InDieWelt(POINT p, tV3& w, float tiefe) const {
  if (!dieWelt) {
    w = {};
    return;
  }
  dieWelt->BildschirmNachWelt({static_cast<float>(p.x), static_cast<float>(p.y), tiefe}, w);
}

void tkvMBManager::Init2DNach3D(const tV3& p) {
  Bezugspunkt = p;
  const tV3 auge = dieWelt ? perspektive_intern::Auge(dieWelt->Welt) : p;
  tV3 a{auge.x - p.x, auge.y - p.y, 0};
  const float l = perspektive_intern::Laenge(a);
  if (l > 0) a = {a.x / l, a.y / l, 0};
  NormaleA = a;
  NormaleB = {0, 0, 1};
  OffsetA = NormaleA.x * p.x + NormaleA.y * p.y + NormaleA.z * p.z;
  OffsetB = p.z;
  if (MeinMausNachWelt() != 4 || !dieWelt) return;
  LamNah = bpLam(-32768);
  LamFern = bpLam(32767);
  LamMin = std::min(LamNah, LamFern);
  LamMax = std::max(LamNah, LamFern);
  // The plane of the object's height crosses no part of the window: back to the setting's mode.
  if (LamMin > 0.99f || LamMax < 0.01f) {
    MNWInit(0, false);
    return;
  }
  LamUnten = std::max(0.0f, LamMin);
  LamOben = std::min(1.0f, LamMax);
  LamBandNutzbar = LamOben - LamUnten > 0.1f;
  if ((Zustand & kMBVerschieben) && Fenster && Fenster->WindowHandle) {
    float x, y;
    bpWeltnachFenster(p, x, y);
    POINT s{static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
    ClientToScreen(Fenster->WindowHandle, &s);
    SetCursorPos(s.x, s.y);
  }
}

void tkvMBManager::SetzeZMaus() {
  if (!ZMausGueltig || !dieWelt) return;
  tV3 b;
  dieWelt->WeltNachBildschirm(perspektive_intern::Ziel(dieWelt->Welt), b);
  MausTiefe = b.z;
}

void tkvMBManager::Maus2DNach3D(POINT p, tV3& w) {
  using namespace perspektive_intern;
  const int32_t modus = MeinMausNachWelt();
  const bool rechts = (Zustand & kMBRechtsFaengt) != 0;
  if (modus == 0) {
    if (rechts) {
      MausTiefe = std::clamp(MausTiefe + static_cast<float>(RechtsPunkt.y - p.y) * 65536.0f / Bildschirmhoehe,
                             -32768.0f, 32767.0f);
      p.y = RechtsPunkt.y;
      if (Fenster && Fenster->WindowHandle) {
        POINT s = p;
        ClientToScreen(Fenster->WindowHandle, &s);
        SetCursorPos(s.x, s.y);
      }
    }
    InDieWelt(p, w, MausTiefe);
    return;
  }
  if (modus > 4 || !dieWelt) return;
  tV3 n, f, o;
  InDieWelt(p, n, -32768);
  InDieWelt(p, f, 32767);
  InDieWelt(p, o, 0);
  w = o;
  const tV3 d = Minus(f, n);
  bool ebeneB;   // the plane used: B horizontal, else A facing the eye
  if (modus == 3) {
    const tV3 e = Minus(Auge(dieWelt->Welt), Ziel(dieWelt->Welt));
    const float winkel = std::atan2(e.z, std::sqrt(e.x * e.x + e.y * e.y));
    ebeneB = winkel < Schwellwinkel ? rechts : !rechts;
  } else if (modus == 1) {
    ebeneB = rechts;
  } else if (modus == 2) {
    ebeneB = !rechts;
  } else {
    bpFensterachWelt(static_cast<float>(p.x), static_cast<float>(p.y), w);
    return;
  }
  const tV3& nrm = ebeneB ? NormaleB : NormaleA;
  const float off = ebeneB ? OffsetB : OffsetA;
  const float c = d.x * nrm.x + d.y * nrm.y + d.z * nrm.z;
  if (std::fabs(c) <= 1e-15f) return;
  const float t = (off - (o.x * nrm.x + o.y * nrm.y + o.z * nrm.z)) / c;
  w = {o.x + d.x * t, o.y + d.y * t, o.z + d.z * t};
  Init2DNach3D(w);
}

void tkvMBManager::lButtonPicken(POINT p, const tV3& welt) {
  tMBManager::lButtonPicken(p, welt);
  ObjektePickenBeimDruck(*this, p);
}

// ---- viewing -----------------------------------------------------------------------------------------

bool tkvMBManager::ZoomfaktorPruefen(float& faktor) {
  if (!dieWelt || !(faktor > 0)) return false;
  const float d = dieWelt->Welt.dist, n = faktor * d;
  if (n >= 0.55f && n <= 909.0909f) return true;
  if ((n < 0.55f && faktor > 1) || (n > 909.0909f && faktor < 1)) return true;
  if (d > 0.5f && d < 1000.0f) {
    faktor = (n < 0.55f ? 0.5f : 1000.0f) / d;
    return true;
  }
  return false;
}

bool tkvMBManager::ZoomenErlaubt(float faktor) { return ZoomfaktorPruefen(faktor); }

void tkvMBManager::ZoomIt(POINT p, float faktor) {
  using namespace perspektive_intern;
  if (!ZoomfaktorPruefen(faktor)) {
    Fehlerton();
    return;
  }
  kvworldtyp& w = dieWelt->Welt;
  const tV3 ziel0 = Ziel(w);
  tV3 ziel;
  // Zooming at a surface moves the target onto it and zooms relative to its distance; over
  // empty space the target keeps its screen depth.
  tFlaechenpick pick;
  if (PickeTextur(p, false, pick)) {
    ziel = pick.Punkt;
    if (w.dist > 0) faktor *= Laenge(Minus(ziel, Auge(w))) / w.dist;
  } else {
    tV3 b;
    dieWelt->WeltNachBildschirm(ziel0, b);
    InDieWelt(p, ziel, b.z);
  }
  const tV3 versatz = Minus(ziel, ziel0);
  tV3 auge = Auge(w);
  auge = {auge.x + versatz.x, auge.y + versatz.y, auge.z + versatz.z};
  w.dist *= faktor;
  if (faktor > 1) w.back *= faktor;
  else w.front *= faktor;
  SichtweitenBegrenzen(w.front, w.dist, w.back);
  const tV3 r = Minus(auge, ziel);
  const float l = Laenge(r);
  if (l > 0) auge = {ziel.x + r.x / l * w.dist, ziel.y + r.y / l * w.dist, ziel.z + r.z / l * w.dist};
  SetzeAugeZiel(w, auge, ziel);
  dieWelt->SetzeZentriertenWeltbereich(dieWelt->Weltbereich.breite * faktor, dieWelt->Weltbereich.hoehe * faktor);
  dieWelt->AnpassenAnEX(dieWelt->Speicherbereich, false, nullptr);
  ClipbereichAnpassen(false);
  AllesNeu();
  BSPUeberpruefen();
  DoRecordViewing(false);
  SetzeZMaus();
}

void tkvMBManager::ClipbereichAnpassen(bool auchFern) {
  using namespace perspektive_intern;
  if (!dieWelt) return;
  kvworldtyp& w = dieWelt->Welt;
  tV3 mi, ma;
  if (Box(Szene(), mi, ma)) {
    tV3 r = Minus(Ziel(w), Auge(w));
    const float l = Laenge(r);
    if (l > 0) {
      r = {r.x / l, r.y / l, r.z / l};
      float nah = 3.4e38f, fern = 0;
      for (int i = 0; i < 8; ++i) {
        const tV3 e{(i & 1) ? ma.x : mi.x, (i & 2) ? ma.y : mi.y, (i & 4) ? ma.z : mi.z};
        const tV3 v = Minus(e, Auge(w));
        const float t = v.x * r.x + v.y * r.y + v.z * r.z;
        nah = std::min(nah, t), fern = std::max(fern, t);
      }
      w.front = 0.9f * std::max(nah, 0.0f);
      if (auchFern) w.back = 1.1f * std::max(w.back, fern);
    }
  }
  SichtweitenBegrenzen(w.front, w.dist, w.back);
  dieWelt->ChangeWorld();
}

void tkvMBManager::ViewingExternVeraendert() {
  ClipbereichAnpassen(true);
  BSPUeberpruefen();
  SetzeZMaus();
  DoRecordViewing(true);
}

void tkvMBManager::KNOPFAllesZeigen() {
  using namespace perspektive_intern;
  if (!dieWelt) return;
  TerrainFolgen = false;
  tV3 mi, ma;
  if (!Box(Szene(), mi, ma)) return;
  kvworldtyp& w = dieWelt->Welt;
  const tV3 richtung = Minus(Ziel(w), Auge(w));
  if (!WeltAufBoxAusrichten(mi, ma, richtung, dieWelt->Weltbereich, w, 1.134464f)) return;
  dieWelt->AnpassenAnEX(dieWelt->Speicherbereich, false, nullptr);
  ClipbereichAnpassen(true);
  ZMausGueltig = true;
  SetzeZMaus();
  AllesNeu();
  BSPUeberpruefen();
  DoRecordViewing(false);
}

void tkvMBManager::Aufzug(bool hoch, bool animiert) {
  using namespace perspektive_intern;
  if (!dieWelt) return;
  kvworldtyp& w = dieWelt->Welt;
  float schritt = ViewEingabe().StandardGeschosshoehe;
  if (tkvEinGeschoss* akt = AktuellesGeschoss(); akt && akt->dasGebaeude) {
    bool zwischen = false;
    tkvEinGeschoss* g = akt->dasGebaeude->GeschossInHoehe(nullptr, zwischen, false, w.eye.z);
    if (g && !hoch) {
      tkvEinGeschoss *unten = nullptr, *oben = nullptr;
      akt->dasGebaeude->AngrenzendeGs(g, unten, nullptr, oben);
      if (unten) g = unten;
    }
    if (g) schritt = g->GeschossHoehe();
  }
  if (!hoch) schritt = -schritt;
  const int32_t n = animiert ? 20 : 1;
  Aufzugschritte = 0;
  // The animated lift is heard while it runs.
  if (animiert) GehGeraeuschSpielen(kGeraeuschAufzug, hoch ? 1 : 0);
  for (int32_t i = 0; i < n; ++i) {
    const float dz = schritt / static_cast<float>(n);
    w.eye.z += dz;
    w.lookAt.z += dz;
    dieWelt->ChangeWorld();
    ++Aufzugschritte;
    if (animiert) RectAktualisieren(nullptr);
  }
  if (animiert) GehGeraeuschEnde();
  if (!animiert) AllesNeu();
}

// ---- walking -------------------------------------------------------------------------------------------

void tkvMBManager::SetzeWalkmodus(uint8_t an, bool leise) {
  if (an) Zustand |= kMBWalk;
  else Zustand &= static_cast<uint16_t>(~kMBWalk);
  TerrainFolgen = false;
  if (!an && WalkGezeichnet) AllesNeu();
  WalkGezeichnet = false;
  if (!leise) SetzeWalkManager(an ? this : nullptr);
  if (an && !leise) {
    // The 3D input device walks when it is chosen and answers (waiting for it at most once);
    // a chosen device that is missing falls back to the mouse. The device walks at once.
    MitRaummaus = ViewEingabe().WalkEingabegeraet == 2 && RaummausVerfuegbar();
    if (ViewEingabe().WalkEingabegeraet == 2 && !MitRaummaus) ViewEingabe().WalkEingabegeraet = 0;
    // The joystick walks when it is chosen and answers; without one the mouse walks, so that
    // the loop never waits on a stick that is not there.
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNALL;
    MitJoystickWalken = ViewEingabe().WalkEingabegeraet == 1 && joyGetPosEx(JOYSTICKID1, &info) == JOYERR_NOERROR;
    if (MitRaummaus || MitJoystickWalken) StarteUndBeendeWalking();
  }
}

void tkvMBManager::SolldenWalkmodusAusschalten(bool gezeichnetBehalten) {
  if (!(Zustand & kMBWalk)) return;
  WalkGezeichnet = WalkGezeichnet && gezeichnetBehalten;
  SetzeWalkmodus(false, false);
}

void tkvMBManager::SetzeWalkparameter() {
  if (!dieWelt) return;
  delete dieWalkparameter;
  dieWalkparameter = new tWalkparameter;
  kvworldtyp& w = dieWelt->Welt;
  dieWalkparameter->Welt = &w;
  dieWalkparameter->GespeichertNah = w.front;
  dieWalkparameter->GespeichertFern = w.back;
  w.front = std::min(w.front, 0.4f);
  w.back = std::max(w.back, 50.0f);
  const tV3 d = perspektive_intern::Minus(perspektive_intern::Ziel(w), perspektive_intern::Auge(w));
  dieWalkparameter->Azimut = std::atan2(d.y, d.x);
  dieWalkparameter->Elevation =
      std::clamp(std::atan2(d.z, std::sqrt(d.x * d.x + d.y * d.y)), -kWalkMaxElevation, kWalkMaxElevation);
  dieWalkparameter->Zeit = -static_cast<int32_t>(GetTickCount());
}

std::vector<tWalkWand> tkvMBManager::WalkWaende() {
  std::vector<tWalkWand> waende;
  if (tkvEinGeschoss* g = AktuellesGeschoss(); g && g->dieMauerliste) g->dieMauerliste->Kollisionskanten(waende);
  return waende;
}

bool tkvMBManager::WalkJoystick(uint16_t& cursor, float& vor, float& dreh, tJoystickStand& stand) {
  cursor = kWalkStehen;
  vor = dreh = 0;
  stand = {};
  JOYINFOEX info{};
  info.dwSize = sizeof info;
  info.dwFlags = JOY_RETURNALL;
  JOYCAPSA caps{};
  // No joystick (or one that does not answer) makes no step.
  if (joyGetPosEx(JOYSTICKID1, &info) != JOYERR_NOERROR ||
      joyGetDevCapsA(JOYSTICKID1, &caps, sizeof caps) != JOYERR_NOERROR)
    return false;
  const float bx = static_cast<float>(caps.wXmax - caps.wXmin), by = static_cast<float>(caps.wYmax - caps.wYmin);
  if (bx <= 0 || by <= 0) return false;
  const float x = (static_cast<float>(info.dwXpos) - static_cast<float>(caps.wXmin)) / bx;
  const float y = (static_cast<float>(info.dwYpos) - static_cast<float>(caps.wYmin)) / by;
  SetCursor(nullptr);
  stand.Gelesen = true;
  stand.Knopf1 = (info.dwButtons & JOY_BUTTON1) != 0;
  stand.Knopf2 = (info.dwButtons & JOY_BUTTON2) != 0;
  stand.Y = std::fabs(y - 0.5f) <= 0.05f ? 0.0f : y - 0.5f;
  return BerechneWalkCursorJoystick(x, y, stand.Knopf1, stand.Knopf2, cursor, vor, dreh);
}

void tkvMBManager::PositionAnTerrainAnpassen(tV3& auge, tV3& ziel) {
  constexpr uint32_t kSchalterLandschaft = 0x4000;
  const bool an = (AnzeigeSchalter & kSchalterLandschaft) && WalkParallelZumGelaende();
  TerrainFolgen = TerrainNachfuehren(TerrainFolgen, TerrainAbstand, auge, ziel, an);
}

bool tkvMBManager::WalkMaus(POINT& p) {
  if (!Fenster || !Fenster->WindowHandle) return false;
  GetCursorPos(&p);
  ScreenToClient(Fenster->WindowHandle, &p);
  const int taste = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(taste) & 0x8000) != 0;
}

bool tkvMBManager::RaummausSchritt(bool& geneigt, bool& gedreht) {
  tWalkparameter* wp = dieWalkparameter;
  float zustand[24];
  if (!RaummausZustand(zustand)) {
    wp->Zeit = -static_cast<int32_t>(GetTickCount());
    return false;
  }
  kvworldtyp& w = dieWelt->Welt;
  // The buttons: 8 shows all, 7 and 6 ride the lift, 3 and 4 narrow and widen the view by five
  // degrees, 5 stands the eye 1.5 above the storey's floor looking level with 65 degrees.
  bool knopf = false;
  if (RaummausKnopfGeklickt(8)) KNOPFAllesZeigen(), knopf = true;
  if (RaummausKnopfGeklickt(7)) Aufzug(true, false), knopf = true;
  if (RaummausKnopfGeklickt(6)) Aufzug(false, false), knopf = true;
  if (knopf) {
    TerrainFolgen = false;
    w.front = std::min(wp->GespeichertNah, 0.4f), w.back = std::max(wp->GespeichertFern, 50.0f);
  }
  float winkel = 2 * std::atan((w.umax - w.umin) / 2 / std::max(w.dist, 1e-6f));
  bool winkelNeu = false;
  if (RaummausKnopfGeklickt(3)) winkel -= 0.08726646f, winkelNeu = true;
  if (RaummausKnopfGeklickt(4)) winkel += 0.08726646f, winkelNeu = true;
  if (RaummausKnopfGeklickt(5)) {
    tkvEinGeschoss* g = AktuellesGeschoss();
    const float hoehe = (g ? g->dasNiveau(1) : 0.0f) + 1.5f;
    w.lookAt.z += hoehe - w.eye.z;
    w.eye.z = hoehe;
    wp->Elevation = 0;
    winkel = 1.134464f, winkelNeu = true;
  }
  if (winkelNeu) {
    // The window on the view plane takes the angle; the distance stays.
    winkel = std::clamp(winkel, 1.7453293e-4f, 2.6179938f);
    const float faktor = std::tan(winkel / 2) * 2 * w.dist / std::max(w.umax - w.umin, 1e-6f);
    w.umin *= faktor, w.umax *= faktor, w.vmin *= faktor, w.vmax *= faktor;
    geneigt = gedreht = true;
  }
  const int32_t jetzt = static_cast<int32_t>(GetTickCount());
  const float dt = wp->Zeit > 0 ? static_cast<float>(jetzt - wp->Zeit) / 1000.0f : 0.0f;
  const float achsen[6] = {zustand[18], zustand[19], zustand[20], zustand[21], zustand[22], zustand[23]};
  tV3 auge = perspektive_intern::Auge(w), ziel = perspektive_intern::Ziel(w);
  const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0, shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const tRaummausSchritt s = WalkSchrittRaummaus(*wp, auge, ziel, w.dist, achsen, dt, alt, shift);
  if (s.Gehoben) TerrainFolgen = false;
  gedreht |= s.Gedreht, geneigt |= s.Geneigt;
  PositionAnTerrainAnpassen(auge, ziel);
  const bool etwas = knopf || winkelNeu || wp->Cursor != 0xFFFF;
  perspektive_intern::SetzeAugeZiel(w, auge, ziel);
  if (!etwas) {
    wp->Zeit = -jetzt;
    return false;
  }
  wp->Zeit = jetzt;
  return dieWelt->ChangeWorld();
}

bool tkvMBManager::BerechneWalkparameter(bool& geneigt, bool& gedreht) {
  geneigt = gedreht = false;
  tWalkparameter* wp = dieWalkparameter;
  if (!wp || !dieWelt || !Fenster || !Fenster->WindowHandle) return false;
  if (MitRaummaus) {
    SetCursor(nullptr);
    return RaummausSchritt(geneigt, gedreht);
  }
  tJoystickStand stand;
  if (MitJoystickWalken) {
    WalkJoystick(wp->Cursor, wp->Vor, wp->Dreh, stand);
  } else {
    POINT p;
    if (!WalkMaus(p)) {
      Zustand &= static_cast<uint16_t>(~kMBZyklus);
      return false;
    }
    RECT c;
    GetClientRect(Fenster->WindowHandle, &c);
    BerechneWalkCursor(p.x, p.y, c.right, c.bottom, wp->Cursor, wp->Vor, wp->Dreh);
  }
  const int32_t jetzt = static_cast<int32_t>(GetTickCount());
  if (wp->Cursor == kWalkStehen) {
    wp->Zeit = -jetzt;
    return false;
  }
  const float dt = std::min(1.0f, static_cast<float>(jetzt - std::abs(wp->Zeit)) / 1000.0f);
  wp->Zeit = jetzt;
  kvworldtyp& w = dieWelt->Welt;
  const tV3 augeAlt = perspektive_intern::Auge(w);
  tV3 auge = augeAlt, ziel = perspektive_intern::Ziel(w);
  const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0, shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  WalkSchritt(*wp, auge, ziel, w.dist, dt, alt, shift);
  gedreht = wp->Cursor >= 261;
  if (stand.Gelesen) {
    switch (WalkJoystickKnoepfe(*wp, auge, ziel, w.dist, dt, stand.Y, stand.Knopf1, stand.Knopf2)) {
      case tJoystickKnopf::AllesZeigen:
        // Show all sets the view itself; the step ends there.
        KNOPFAllesZeigen();
        TerrainFolgen = false;
        return false;
      case tJoystickKnopf::Gehoben: TerrainFolgen = false; geneigt = true; break;
      case tJoystickKnopf::Geneigt: geneigt = true; break;
      case tJoystickKnopf::Keiner: break;
    }
  }
  PositionAnTerrainAnpassen(auge, ziel);
  // Ctrl inverts the collision control for the step.
  const bool kollision = ViewEingabe().WalkKollision != ((GetKeyState(VK_CONTROL) & 0x8000) != 0);
  wp->Kollidiert = false;
  if (kollision) {
    tkvEinGeschoss* g = AktuellesGeschoss();
    const float boden = g ? g->dasNiveau(1) : 0.0f;
    tV2 k;
    if (WalkKollision({augeAlt.x, augeAlt.y}, {auge.x, auge.y}, auge.z - boden, WalkWaende(), k)) {
      auge.x += k.x, auge.y += k.y, ziel.x += k.x, ziel.y += k.y;
      wp->Kollidiert = true;
    }
  }
  perspektive_intern::SetzeAugeZiel(w, auge, ziel);
  if (!dieWelt->ChangeWorld()) return false;
  ++Walkschritte;
  return true;
}

void tkvMBManager::SetzeWalkBitsZurueck() { Zustand &= static_cast<uint16_t>(~kMBZyklus); }

void tkvMBManager::NaechsterSchritt(bool erstes, bool letztes) {
  if (letztes) Zustand &= static_cast<uint16_t>(~kMBZyklus);
  if (!letztes && !erstes) {
    bool geneigt, gedreht;
    if (!BerechneWalkparameter(geneigt, gedreht)) return;
  }
  WalkGezeichnet = true;
  if (!Sichtbar()) return;
  WeltAktualisierenIntern(false);
  HDC dc = GetDC(Fenster->WindowHandle);
  BufferZeigen(dc, 0);
  ReleaseDC(Fenster->WindowHandle, dc);
}

void tkvMBManager::StarteUndBeendeWalking() {
  if (!Fenster || !Fenster->WindowHandle || !dieWelt) return;
  HWND fenster = Fenster->WindowHandle;
  try {
    if (MitRaummaus) RaummausAbfrage(true);
    SetCapture(fenster);
    Zustand |= kMBZyklus;
    SetzeWalkparameter();
    NaechsterSchritt(true, false);
    // The loop serves the window's messages between steps, so that the view stays responsive
    // and a release of the button or a lost capture ends the walk at once.
    while (Zustand & kMBZyklus) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
          PostQuitMessage(static_cast<int>(msg.wParam));
          SetzeWalkBitsZurueck();
          break;
        }
        const bool ende = (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONDOWN ||
                           (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE));
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (ende) SetzeWalkBitsZurueck();
      }
      if (GetCapture() != fenster) SetzeWalkBitsZurueck();
      if (!(Zustand & kMBZyklus)) break;
      NaechsterSchritt(false, false);
      KameraUeberpruefen();
      if (dieWalkparameter) {
        const int32_t art = WalkGeraeuschArt(*dieWalkparameter);
        if (art < 0) GehGeraeuschEnde();
        else GehGeraeuschSpielen(kGeraeuschGehen, art);
      }
      Sleep(1);
    }
  } catch (...) {
  }
  if (dieWalkparameter && dieWelt) {
    dieWelt->Welt.front = dieWalkparameter->GespeichertNah;
    dieWelt->Welt.back = dieWalkparameter->GespeichertFern;
  }
  ClipbereichAnpassen(false);
  NaechsterSchritt(false, true);
  GehGeraeuschEnde();
  if (MitRaummaus) RaummausAbfrage(false);
  if (GetCapture() == fenster) ReleaseCapture();
  delete dieWalkparameter;
  dieWalkparameter = nullptr;
}

void tkvMBManager::WMRButtonDown(TMessage& msg) {
  RechtsPunkt = {static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  if (Zustand & kMBWalk) SetzeWalkBitsZurueck();
  tMBManager::WMRButtonDown(msg);
}
