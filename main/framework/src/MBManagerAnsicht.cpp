// View services of the manager base: scroll bars over the large world, showing everything and
// home, zooming, the depth range of vertically looking views, the undo bracket of
// transformations, and the camera and falling steps shared by the view kinds.
#include "MBManager.h"

#include "Planbereich.h"
#include "Undo.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mbansicht_intern {

constexpr int32_t kRand = 32;
constexpr float kGrosseWeltFaktor = 8.0f;
constexpr float kMaxNeigung = 1.553343f;  // 89 degrees

// Rounded to the nearest integer, held inside the 32-bit range.
int32_t Gerundet(double v) { return static_cast<int32_t>(std::lround(std::clamp(v, -2147483000.0, 2147483000.0))); }

float Laenge(const tV3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace mbansicht_intern

// ---- scroll axes ----------------------------------------------------------------------------------

void ScrollachseFuellen(tScrollAchse& a, float versatz, float ausdehnung, int32_t fenster, float pixelProEinheit,
                        bool vertikal) {
  a.Rand = mbansicht_intern::kRand;
  a.Seite = fenster;
  a.Gesamt = mbansicht_intern::Gerundet(static_cast<double>(ausdehnung) * pixelProEinheit) + 2 * a.Rand;
  a.Spanne = a.Gesamt - a.Seite;
  a.Schritt = 16;
  for (;;) {
    const int64_t bereich = (static_cast<int64_t>(a.Spanne) + a.Schritt - 1) / a.Schritt;
    if (bereich < 2147483647) {
      a.Bereich = static_cast<int32_t>(bereich);
      break;
    }
    a.Schritt *= 2;
  }
  a.Seiteneinheiten = a.Seite / a.Schritt;
  const double halb = a.Seite / 2;  // rounds toward zero
  a.Position = mbansicht_intern::Gerundet((static_cast<double>(versatz) * pixelProEinheit + a.Rand - halb) / a.Schritt);
  a.Rest = static_cast<float>(versatz - (static_cast<double>(a.Position) * a.Schritt + halb - a.Rand) / pixelProEinheit);
  if (vertikal) a.Position = a.Bereich - a.Position;
}

int32_t ScrollpositionInPixel(const tScrollAchse& a, int32_t position, bool vertikal) {
  const int32_t p = vertikal ? a.Bereich - position : position;
  return p * a.Schritt + a.Seite / 2 - a.Rand;
}

bool ScrollschrittFuerCode(tScrollAchse& h, tScrollAchse& v, int32_t code, bool begrenzen, bool& horizontal,
                           int32_t& neu, int32_t& alt) {
  if (code == 0) return false;
  horizontal = code == 2 || code == 4 || code == 6 || code == 8;
  tScrollAchse& a = horizontal ? h : v;
  alt = a.Position;
  neu = a.Position;
  const bool zurueck = code == 1 || code == 2 || code == 5 || code == 6 || code == 13;
  const bool vor = code == 3 || code == 4 || code == 7 || code == 8 || code == 14;
  if (zurueck && (!begrenzen || neu > 0)) --neu;
  if (vor && (!begrenzen || neu < a.Bereich)) ++neu;
  a.Position = neu;
  return neu != alt;
}

void tMBManager::HoleGrosseWelt(tBereichF& r) const {
  tBereichF plan;
  HolePlanbereich(plan);
  const float b = plan.breite * mbansicht_intern::kGrosseWeltFaktor;
  const float h = plan.hoehe * mbansicht_intern::kGrosseWeltFaktor;
  r = {plan.x + plan.breite / 2 - b / 2, plan.y + plan.hoehe / 2 - h / 2, b, h};
}

void tMBManager::BerechneScrollerdaten(int32_t breite, int32_t hoehe) {
  if (!dieWelt || breite <= 0 || hoehe <= 0) return;
  tBereichF g;
  HoleGrosseWelt(g);
  const tBereichF& w = dieWelt->Weltbereich;
  if (w.breite == 0.0f || w.hoehe == 0.0f) return;
  const float links = dieWelt->Welt.lookAt.x + w.x;
  const float unten = dieWelt->Welt.lookAt.y + w.y;
  ScrollachseFuellen(ScrollH, links - g.x, g.breite, breite, static_cast<float>(breite) / std::fabs(w.breite), false);
  ScrollachseFuellen(ScrollV, unten - g.y, g.hoehe, hoehe, static_cast<float>(hoehe) / std::fabs(w.hoehe), true);
}

bool tMBManager::PANnachScroller(int32_t code, bool& horizontal, bool begrenzen, int32_t& neu, int32_t& alt) {
  return ScrollschrittFuerCode(ScrollH, ScrollV, code, begrenzen, horizontal, neu, alt);
}

bool tMBManager::PANnachScrollerFrei(POINT neu, POINT alt, bool begrenzen, int32_t& neuV, int32_t& altV,
                                     int32_t& neuH, int32_t& altH) {
  // Each position steps once against the mouse's motion.
  auto schritt = [begrenzen](tScrollAchse& a, int32_t vonWert, int32_t nachWert, int32_t& n, int32_t& o) {
    o = a.Position;
    n = a.Position;
    if (vonWert < nachWert && (!begrenzen || n > 0)) --n;
    else if (vonWert > nachWert && (!begrenzen || n < a.Bereich)) ++n;
    a.Position = n;
  };
  schritt(ScrollH, alt.x, neu.x, neuH, altH);
  schritt(ScrollV, alt.y, neu.y, neuV, altV);
  return neuH != altH || neuV != altV;
}

void tMBManager::Scroll2D(bool horizontal, int32_t alt, const RECT* clip, int32_t neu) {
  if (!dieWelt) return;
  const tScrollAchse& a = horizontal ? ScrollH : ScrollV;
  const int32_t altPixel = ScrollpositionInPixel(a, alt, !horizontal);
  const int32_t neuPixel = ScrollpositionInPixel(a, neu, !horizontal);
  if (FensterBrauchbar()) {
    if (horizontal) ScrollWindowEx(Fenster->WindowHandle, altPixel - neuPixel, 0, clip, clip, nullptr, nullptr, SW_INVALIDATE);
    else ScrollWindowEx(Fenster->WindowHandle, 0, neuPixel - altPixel, clip, clip, nullptr, nullptr, SW_INVALIDATE);
  }
  tBereichF g;
  HoleGrosseWelt(g);
  tBereichF& w = dieWelt->Weltbereich;
  kvworldtyp& welt = dieWelt->Welt;
  if (a.Seite <= 0) return;
  if (horizontal) {
    const float links = static_cast<float>(neuPixel) * std::fabs(w.breite) / static_cast<float>(a.Seite) + a.Rest + g.x;
    welt.lookAt.x = welt.eye.x = links - w.x;
  } else {
    const float unten = static_cast<float>(neuPixel) * std::fabs(w.hoehe) / static_cast<float>(a.Seite) + a.Rest + g.y;
    welt.lookAt.y = welt.eye.y = unten - w.y;
  }
  dieWelt->ChangeWorld();
}

// ---- show all, home ---------------------------------------------------------------------------

void AllesZeigenRahmen(tV3 mi, tV3 ma, bool layout, const tBereichF& g, float a, float b, tV2& mitte, float& breite,
                       float& hoehe) {
  const float rx = 0.05f * (ma.x - mi.x), ry = 0.05f * (ma.y - mi.y);
  mi.x -= rx, ma.x += rx, mi.y -= ry, ma.y += ry;
  if (layout) {
    auto achse = [](float& lo, float& hi, float h) {
      if (lo < -h || hi > h) {
        const float o = std::max(-h - lo, hi - h);
        lo = -h - o;
        hi = h + o;
      }
    };
    achse(mi.x, ma.x, g.breite / 2);
    achse(mi.y, ma.y, g.hoehe / 2);
  }
  mitte = {(mi.x + ma.x) / 2, (mi.y + ma.y) / 2};
  const float dx = ma.x - mi.x, dy = ma.y - mi.y;
  breite = dx;
  hoehe = dy;
  if (a <= 0 || b <= 0 || dx <= 0 || dy <= 0) return;
  // Keep the window's proportions.
  if (a / b > dx / dy) breite = a * dy / b;
  else hoehe = b * dx / a;
}

bool tMBManager::GetMinMaxFuerAllesZeigen(tV3& mi, tV3& ma) {
  return DasWeltobjekt().GetMinMaxMitVisinfo([this](tVerallgemeinertesObjekt* o) { return ObjektAngezeigt(o); }, mi,
                                             ma);
}

bool tMBManager::tMBManager_KNOPFAllesZeigenBerechnen(bool nurPlanbereich) {
  if (!dieWelt) return false;
  tBereichF plan;
  HolePlanbereich(plan);
  tV3 mi{plan.x, plan.y, 0}, ma{plan.x + plan.breite, plan.y + plan.hoehe, 0};
  if (!nurPlanbereich && !GetMinMaxFuerAllesZeigen(mi, ma)) return false;
  tBereichF g;
  HoleGrosseWelt(g);
  tV2 mitte;
  float breite, hoehe;
  AllesZeigenRahmen(mi, ma, ViewEingabe().Hauptanzeigemodus == 1, g, std::fabs(dieWelt->Weltbereich.breite),
                    std::fabs(dieWelt->Weltbereich.hoehe), mitte, breite, hoehe);
  kvworldtyp& w = dieWelt->Welt;
  w.lookAt.x = w.eye.x = mitte.x;
  w.lookAt.y = w.eye.y = mitte.y;
  dieWelt->SetzeZentriertenWeltbereich(breite, hoehe);
  VerschiebeDenSichtbereich();
  return true;
}

void tMBManager::tMBManager_KNOPFAllesZeigen(bool nurPlanbereich) {
  if (!tMBManager_KNOPFAllesZeigenBerechnen(nurPlanbereich)) return;
  GroesseundPositionAnpassen(false);
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

void tMBManager::GoHome() {
  if (dieWelt) dieWelt->SetzeZentriertenWeltbereich(0, 0);
  WeltbereichEvtlInitialisieren();
  KNOPFAllesZeigen();
}

bool tMBManager::WeltbereichEvtlInitialisieren() {
  if (!dieWelt) return false;
  tBereichF& w = dieWelt->Weltbereich;
  const int32_t nx = Fensterbreite();
  int32_t ny = dieWelt->Speicherbereich.hoehe;
  if (FensterBrauchbar()) {
    RECT r;
    GetClientRect(Fenster->WindowHandle, &r);
    ny = r.bottom - r.top;
  }
  if (nx <= 0 || ny <= 0) return false;
  float breite = std::fabs(w.breite), hoehe = std::fabs(w.hoehe);
  if (breite == 0.0f || hoehe == 0.0f) {
    // A window never sized starts from the plan area.
    tBereichF plan;
    HolePlanbereich(plan);
    breite = plan.breite, hoehe = plan.hoehe;
  }
  breite /= 0.9f, hoehe /= 0.9f;
  const float ex = breite / static_cast<float>(nx), ey = hoehe / static_cast<float>(ny);
  if (ex >= ey) hoehe = hoehe * ex / ey;
  else breite = breite * ey / ex;
  dieWelt->SetzeZentriertenWeltbereich(breite, hoehe);
  return true;
}

int32_t tMBManager::Fensterbreite() const {
  if (Fenster && Fenster->WindowHandle) {
    RECT r;
    if (GetClientRect(Fenster->WindowHandle, &r) && r.right > r.left) return r.right - r.left;
  }
  return dieWelt ? dieWelt->Speicherbereich.breite : 0;
}

void tMBManager::Fehlerton() const {
  ++const_cast<tMBManager*>(this)->Fehlertoene;
  MessageBeep(MB_ICONHAND);
}

bool tMBManager::ZoomenErlaubt(float faktor) {
  if (!(faktor > 0.0f) || !dieWelt) return false;
  const float weltbreite = std::fabs(dieWelt->Weltbereich.breite);
  if (weltbreite == 0.0f) return false;
  const float s = static_cast<float>(Fensterbreite()) / (faktor * weltbreite);
  return s > 0.1f && s < 10000.0f;
}

void tMBManager::ZoomIt(POINT p, float faktor) {
  if (!ZoomenErlaubt(faktor)) {
    Fehlerton();
    return;
  }
  tV3 mitte;
  Maus2DNach3D(p, mitte);
  kvworldtyp& w = dieWelt->Welt;
  w.eye.x = w.lookAt.x = mitte.x;
  w.eye.y = w.lookAt.y = mitte.y;
  dieWelt->SetzeZentriertenWeltbereich(dieWelt->Weltbereich.breite * faktor, dieWelt->Weltbereich.hoehe * faktor);
  VerschiebeDenSichtbereich();
  GroesseundPositionAnpassen(false);
  dieWelt->ChangeWorld();
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

void tMBManager::ZoomeToRect(const RECT& r, bool zoomOut) {
  int32_t cb = Fensterbreite(), ch = dieWelt ? dieWelt->Speicherbereich.hoehe : 0;
  if (Fenster && Fenster->WindowHandle) {
    RECT c;
    GetClientRect(Fenster->WindowHandle, &c);
    ch = c.bottom - c.top;
  }
  const float fx = cb > 0 ? std::fabs(static_cast<float>(r.right - r.left)) / static_cast<float>(cb) : 0.0f;
  const float fy = ch > 0 ? std::fabs(static_cast<float>(r.bottom - r.top)) / static_cast<float>(ch) : 0.0f;
  if (!(fx > 0) || !(fy > 0)) {
    Fehlerton();
    return;
  }
  const float faktor = zoomOut ? std::min(1 / fy, 1 / fx) : std::max(fy, fx);
  ZoomIt({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, faktor);
}

// ---- depth range of vertical views ------------------------------------------------------------

tTiefenbereich TiefenbereichBerechnen(const tV3* mi, const tV3* ma, bool vonOben, float geschosshoehe) {
  float oben, unten;
  if (mi && ma) {
    oben = std::max(ma->z + std::fabs(ma->z - mi->z) / 2, geschosshoehe);
    unten = std::min(mi->z - 1, 0.0f);
  } else {
    oben = 1.5f * geschosshoehe;
    unten = -0.5f;
  }
  tTiefenbereich t;
  const float nahSeite = vonOben ? oben : unten;
  const float fernSeite = vonOben ? unten : oben;
  t.Auge = vonOben ? std::max(oben + 2, 10.0f) : std::min(unten - 2, -5.0f);
  t.Ziel = (oben + unten) / 2;
  t.Distanz = std::fabs(t.Auge - t.Ziel);
  t.Nah = std::fabs(t.Auge - nahSeite) - 1;
  t.Fern = std::fabs(t.Auge - fernSeite) + 1;
  return t;
}

bool tMBManager::ZeigtSenkrecht() const {
  if (!dieWelt) return false;
  const kvworldtyp& w = dieWelt->Welt;
  return (w.projFlags & 0xFFFF) != 0 && w.up.z == 0.0f;
}

void tMBManager::SetzeClipbereich2D() {
  if (!ZeigtSenkrecht()) return;
  kvworldtyp& w = dieWelt->Welt;
  tV3 mi, ma;
  const bool box = GetMinMaxFuerAllesZeigen(mi, ma);
  const tTiefenbereich t =
      TiefenbereichBerechnen(box ? &mi : nullptr, box ? &ma : nullptr, w.up.y > 0, ViewEingabe().StandardGeschosshoehe);
  const bool anders = std::fabs(w.eye.z - t.Auge) > 0.01f || std::fabs(w.lookAt.z - t.Ziel) > 0.01f ||
                      std::fabs(w.dist - t.Distanz) > 0.01f || std::fabs(w.front - t.Nah) > 0.01f ||
                      std::fabs(w.back - t.Fern) > 0.01f;
  w.eye.z = t.Auge;
  w.lookAt.z = t.Ziel;
  w.dist = t.Distanz;
  w.front = t.Nah;
  w.back = t.Fern;
  if (anders) dieWelt->ChangeWorld();
}

// ---- undo bracket -----------------------------------------------------------------------------------

void tMBManager::UNDOTransformierenBegin(int32_t art) {
  dasUNDOObjekt = nullptr;
  try {
    dasUNDOObjekt = TransformationsUndoErzeugen(art);
  } catch (...) {
    dasUNDOObjekt = nullptr;
  }
  if (dasUNDOObjekt) UndoschrittDefinieren(dasUNDOObjekt);
}

tUndoObjekt* tMBManager::TransformationsUndoErzeugen(int32_t) {
  std::vector<tVerallgemeinertesObjekt*> objekte = dieBewegten.empty() ? DasWeltobjekt().SelektierteVerschiebbare() : dieBewegten;
  if (objekte.empty()) return nullptr;
  return new tUndoObjektPlatzierung(objekte, 0);
}

void tMBManager::UNDOTransformierenEnd(bool ok) {
  if (dasUNDOObjekt) UndoschrittBeenden(dasUNDOObjekt, ok);
  dasUNDOObjekt = nullptr;
}

// ---- camera steps -------------------------------------------------------------------------------

bool BetrachterDrehenSchritt(tV3& ziel, tV3& auge, int32_t richtung, float schritt, bool& gedreht, bool& geneigt) {
  gedreht = geneigt = false;
  const bool zielUmAuge = richtung > 32;
  if (zielUmAuge) richtung -= 32;
  if (richtung < 1 || richtung > 4) return false;
  geneigt = richtung == 1 || richtung == 3;
  gedreht = true;
  const tV3 v{auge.x - ziel.x, auge.y - ziel.y, auge.z - ziel.z};
  const float laenge = mbansicht_intern::Laenge(v);
  float azimut = std::atan2(v.y, v.x);
  float hoehe = laenge > 0 ? std::asin(std::clamp(v.z / laenge, -1.0f, 1.0f)) : 0.0f;
  switch (richtung) {
    case 1: hoehe += schritt; break;
    case 2: azimut -= schritt; break;
    case 3: hoehe -= schritt; break;
    default: azimut += schritt; break;
  }
  hoehe = std::clamp(hoehe, -mbansicht_intern::kMaxNeigung, mbansicht_intern::kMaxNeigung);
  const tV3 n{laenge * std::cos(hoehe) * std::cos(azimut), laenge * std::cos(hoehe) * std::sin(azimut),
              laenge * std::sin(hoehe)};
  if (zielUmAuge) ziel = {auge.x - n.x, auge.y - n.y, auge.z - n.z};
  else auge = {ziel.x + n.x, ziel.y + n.y, ziel.z + n.z};
  return true;
}

bool BetrachterSchrittVorZurueck(tV3& ziel, tV3& auge, int32_t richtung, float tempo) {
  if (richtung != 13 && richtung != 14) return false;
  const tV3 q{auge.x - ziel.x, auge.y - ziel.y, auge.z - ziel.z};
  const float l = std::sqrt(q.x * q.x + q.y * q.y);
  if (l > 0) {
    const float s = (richtung == 13 ? -0.2f : 0.2f) * tempo / l;
    ziel.x += q.x * s;
    ziel.y += q.y * s;
  }
  auge = {ziel.x + q.x, ziel.y + q.y, ziel.z + q.z};
  return true;
}

bool tMBManager::BetrachterDrehen(tV3& ziel, tV3& auge, int32_t richtung, bool& gedreht, bool& geneigt) {
  const tViewEingabe& e = ViewEingabe();
  return BetrachterDrehenSchritt(ziel, auge, richtung, e.Betrachterschritt * e.Tempofaktor, gedreht, geneigt);
}

bool tMBManager::BetrachterVerschieben(tV3& ziel, tV3& auge, bool& flag, int32_t richtung) {
  if (richtung < 5 || richtung > 14) return false;
  flag = richtung == 5 || richtung == 7 || (richtung >= 9 && richtung <= 12);
  const float tempo = ViewEingabe().Tempofaktor;
  if (richtung >= 13) return BetrachterSchrittVorZurueck(ziel, auge, richtung, tempo);
  // Screen steps of one move step in world units: up, left, down, right and the diagonals,
  // applied in the plane of the projection window.
  const tV3 q{auge.x - ziel.x, auge.y - ziel.y, auge.z - ziel.z};
  tV3 rechts{-q.y, q.x, 0};
  const float lr = std::sqrt(rechts.x * rechts.x + rechts.y * rechts.y);
  if (lr > 0) rechts = {rechts.x / lr, rechts.y / lr, 0};
  else rechts = {1, 0, 0};
  // The screen's up: the up vector without its part along the line of sight.
  tV3 hoch = dieWelt ? tV3{dieWelt->Welt.up.x, dieWelt->Welt.up.y, dieWelt->Welt.up.z} : tV3{0, 0, 1};
  if (const float lq = mbansicht_intern::Laenge(q); lq > 0) {
    const tV3 f{q.x / lq, q.y / lq, q.z / lq};
    const float k = hoch.x * f.x + hoch.y * f.y + hoch.z * f.z;
    tV3 h{hoch.x - k * f.x, hoch.y - k * f.y, hoch.z - k * f.z};
    if (const float lh = mbansicht_intern::Laenge(h); lh > 0) hoch = {h.x / lh, h.y / lh, h.z / lh};
    // Right is the line of sight (target minus eye) crossed with the screen's up.
    rechts = {-f.y * hoch.z + f.z * hoch.y, -f.z * hoch.x + f.x * hoch.z, -f.x * hoch.y + f.y * hoch.x};
  }
  const float s = ViewEingabe().Aufzugschritt * tempo;
  float dx = 0, dy = 0;
  const int32_t r = richtung;
  if (r == 5 || r == 9 || r == 10) dy += s;
  if (r == 7 || r == 11 || r == 12) dy -= s;
  if (r == 6 || r == 9 || r == 11) dx -= s;
  if (r == 8 || r == 10 || r == 12) dx += s;
  ziel = {ziel.x + rechts.x * dx + hoch.x * dy, ziel.y + rechts.y * dx + hoch.y * dy, ziel.z + hoch.z * dy};
  auge = {ziel.x + q.x, ziel.y + q.y, ziel.z + q.z};
  return true;
}

int32_t TastenschrittPixel(int32_t schrittzahl, int32_t t) {
  if (schrittzahl < 2 || t <= 1500) return 1;
  if (t >= 5000) return 10;
  return mbansicht_intern::Gerundet((9.0 * t - 10000.0) / 3500.0);
}

bool WalkcursorDreht(int32_t c) { return c >= 261 && c <= 264; }
bool WalkcursorGeht(int32_t c) { return (c >= 257 && c <= 260) || c == 263 || c == 264; }

// ---- falling and moving as far as possible ----------------------------------------------------

float FallSchritt(float hoehe) { return -std::clamp(hoehe / 4, 0.005f, 0.2f); }

float Fallen(float distanz, float schritt, const std::function<void(float)>& bewege,
             const std::function<bool()>& kollidiert, int32_t* tests) {
  float gefallen = 0;
  if (tests) *tests = 0;
  while (distanz > 0) {
    if (std::fabs(schritt) <= 0.00125f) break;
    distanz -= std::fabs(schritt);
    if (distanz < 0) schritt = std::copysign(std::fabs(schritt) + distanz, schritt);
    bewege(schritt);
    gefallen += std::fabs(schritt);
    if (tests) ++*tests;
    if (kollidiert()) {
      distanz += std::fabs(schritt);
      gefallen -= std::fabs(schritt);
      bewege(-schritt);
      schritt /= 2;
    }
  }
  return gefallen;
}

tV3 SoweitWieMoeglichSuchen(const tV3& ziel, const tV3& start, int32_t maxSchritte, float toleranz,
                            const std::function<void(const tV3&)>& versetze, const std::function<bool()>& kollidiert,
                            int32_t* tests) {
  tV3 richtung{ziel.x - start.x, ziel.y - start.y, ziel.z - start.z};
  const float distanz = mbansicht_intern::Laenge(richtung);
  if (tests) *tests = 0;
  if (distanz == 0.0f) return start;
  richtung = {richtung.x / distanz, richtung.y / distanz, richtung.z / distanz};
  float schritt = distanz / 2, zurueckgelegt = 0, frei = 0;
  tV3 pos = start;
  bool zuletztKollision = false;
  for (int32_t i = 0;;) {
    const tV3 d{richtung.x * schritt, richtung.y * schritt, richtung.z * schritt};
    pos = {pos.x + d.x, pos.y + d.y, pos.z + d.z};
    zurueckgelegt += schritt;
    versetze(d);
    if (tests) ++*tests;
    zuletztKollision = kollidiert();
    if (zuletztKollision) {
      schritt = -std::fabs(schritt / 2);
    } else {
      schritt = std::fabs(schritt / 2);
      frei = zurueckgelegt;
    }
    ++i;
    if (!(std::fabs(schritt) >= toleranz / 2 && i <= maxSchritte)) break;
  }
  if (zuletztKollision) {
    const float zurueck = frei - zurueckgelegt;
    const tV3 d{richtung.x * zurueck, richtung.y * zurueck, richtung.z * zurueck};
    versetze(d);
    pos = {pos.x + d.x, pos.y + d.y, pos.z + d.z};
  }
  return pos;
}

// ---- dragging the selection -------------------------------------------------------------------

void tMBManager::StarteVerschieben(TMessage&, bool mitUndo, bool) {
  dieBewegten = DasWeltobjekt().SelektierteVerschiebbare();
  if (dieBewegten.empty()) return;
  BewegteMatrizen.clear();
  for (tVerallgemeinertesObjekt* o : dieBewegten) BewegteMatrizen.push_back(o->dieLokaleMatrix);
  Maus2DNach3D(LinksUnten, Bewegungsstart);
  if (mitUndo) UNDOTransformierenBegin(1);
  Zustand |= kMBVerschieben;
}

void tMBManager::Verschieben(TMessage& msg, bool) {
  if (!(Zustand & kMBVerschieben)) return;
  const POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  tV3 jetzt;
  Maus2DNach3D(p, jetzt);
  for (size_t i = 0; i < dieBewegten.size(); ++i) {
    tVerallgemeinertesObjekt* o = dieBewegten[i];
    tMatrix44 m = BewegteMatrizen[i];
    if (!(o->dieObjektflags & OFFestX)) m.m[3][0] += jetzt.x - Bewegungsstart.x;
    if (!(o->dieObjektflags & OFFestY)) m.m[3][1] += jetzt.y - Bewegungsstart.y;
    o->SetzeMK_WKlokal(m, true);
  }
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
}

void tMBManager::BeendeVerschieben(TMessage& msg) {
  if (!(Zustand & kMBVerschieben)) return;
  Zustand &= static_cast<uint16_t>(~kMBVerschieben);
  HWND w = static_cast<HWND>(hWindow());
  RECT r{};
  if (w) GetClientRect(w, &r);
  const POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  const bool drinnen = w && PtInRect(&r, p);
  if (!drinnen)
    for (size_t i = 0; i < dieBewegten.size(); ++i) dieBewegten[i]->SetzeMK_WKlokal(BewegteMatrizen[i], true);
  UNDOTransformierenEnd(drinnen);
  dieBewegten.clear();
  BewegteMatrizen.clear();
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
}
