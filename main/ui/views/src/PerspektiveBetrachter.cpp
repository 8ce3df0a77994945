// The perspective view's viewer buttons and dragging, the stored viewpoints of the main window's
// list, and the world-axes mapping of the mouse (mode 4), which keeps a dragged object on the
// horizontal plane of its height however flat the view looks at it.
#include "Betrachterstandpunkte.h"
#include "Perspektive.h"
#include "PerspektivWelt.h"

#include "GanzeWelt.h"
#include "kvworld.h"

#include <algorithm>
#include <cmath>

namespace perspbetrachter_intern {

tBSPDropDownListBox* g_bspListe = nullptr;
tV3 g_bspUrsprung;

tV3 Plus(const tV3& a, const tV3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tV3 Zwischen(const tV3& a, const tV3& b, float t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}
void Verschiebe(kvworldtyp& w, const tV3& d, float vorzeichen) {
  w.eye.x += vorzeichen * d.x, w.eye.y += vorzeichen * d.y, w.eye.z += vorzeichen * d.z;
  w.lookAt.x += vorzeichen * d.x, w.lookAt.y += vorzeichen * d.y, w.lookAt.z += vorzeichen * d.z;
}

// The point of the line N-F at height h when h lies strictly between their heights.
bool AufHoehe(const tV3& n, const tV3& f, float h, tV3& p) {
  if (!((n.z < h && h < f.z) || (f.z < h && h < n.z))) return false;
  p = Zwischen(n, f, (n.z - h) / (n.z - f.z));
  return true;
}

}  // namespace perspbetrachter_intern

tBSPDropDownListBox* BSPComboBox() { return perspbetrachter_intern::g_bspListe; }
void SetzeBSPComboBox(tBSPDropDownListBox* box) { perspbetrachter_intern::g_bspListe = box; }
tV3& BSPUrsprung() { return perspbetrachter_intern::g_bspUrsprung; }

// ---- viewer buttons and dragging -------------------------------------------------------------------

bool tkvMBManager::PANBerechnen(int32_t richtung, bool& geneigt, bool& gedreht) {
  using namespace perspektive_welt;
  TerrainFolgen = false;
  geneigt = gedreht = false;
  if (!dieWelt) return false;
  kvworldtyp& w = dieWelt->Welt;
  tV3 ziel = Ziel(w), auge = Auge(w);
  bool verschoben = false;
  if (!BetrachterDrehen(ziel, auge, richtung, gedreht, geneigt) &&
      !BetrachterVerschieben(ziel, auge, verschoben, richtung))
    return false;
  SetzeAugeZiel(w, auge, ziel);
  ClipbereichAnpassen(false);
  BSPUeberpruefen();
  DoRecordViewing(true);
  return true;
}

bool tkvMBManager::PANBerechnenFrei(POINT p, POINT vorher, bool& gedreht, bool& geneigt) {
  TerrainFolgen = false;
  gedreht = geneigt = false;
  if (!dieWelt) return true;
  tV3 von, nach;
  Maus2DNach3D(vorher, von);
  Maus2DNach3D(p, nach);
  if (von.x == nach.x && von.y == nach.y && von.z == nach.z) return true;
  FreiVon = von, FreiNach = nach;
  // The camera moves against the mouse, so that the point grabbed stays under the cursor.
  perspbetrachter_intern::Verschiebe(dieWelt->Welt, perspektive_welt::Minus(nach, von), -1);
  ClipbereichAnpassen(false);
  BSPUeberpruefen();
  DoRecordViewing(true);
  return true;
}

void tkvMBManager::PANRedraw(bool, bool letztes, bool, bool) {
  DoRecordViewing(!letztes);
  BSPUeberpruefen();
  if (!Sichtbar()) return;
  HCURSOR alt = letztes ? SetCursor(LoadCursor(nullptr, IDC_WAIT)) : nullptr;
  RectAktualisieren(nullptr);
  if (alt) SetCursor(alt);
}

// ---- stored viewpoints ------------------------------------------------------------------------------

void tkvMBManager::WeltFuerBSP(kvworldtyp& welt, tBereichF& bereich) const {
  welt = dieWelt->Welt;
  bereich = dieWelt->Weltbereich;
  perspbetrachter_intern::Verschiebe(welt, BSPUrsprung(), -1);
}

bool tkvMBManager::BetrachterSpeichern() {
  tBSPDropDownListBox* box = BSPComboBox();
  if (!box || !dieWelt) return false;
  HWND fokus = GetFocus();
  kvworldtyp welt;
  tBereichF bereich;
  WeltFuerBSP(welt, bereich);
  const bool gespeichert = box->AblegenUnter(welt, bereich);
  if (fokus && IsWindow(fokus)) SetFocus(fokus);
  return gespeichert;
}

void tkvMBManager::BSPUeberpruefen() {
  KameraUeberpruefen();
  tBSPDropDownListBox* box = BSPComboBox();
  if (!box || !dieWelt) return;
  kvworldtyp welt;
  tBereichF bereich;
  WeltFuerBSP(welt, bereich);
  const int32_t index = box->WeltIndex(welt, bereich);
  if (box->GetCurSel() != index) box->SetCurSel(index);
}

void tkvMBManager::BSPCBSelChanged() {
  tBSPDropDownListBox* box = BSPComboBox();
  if (!box || !dieWelt) return;
  kvworldtyp welt = dieWelt->Welt;
  tBereichF bereich = dieWelt->Weltbereich;
  if (box->HoleAktBSP(welt, bereich)) {
    perspbetrachter_intern::Verschiebe(welt, BSPUrsprung(), 1);
    dieWelt->Welt = welt;
    dieWelt->SetzeZentriertenWeltbereich(bereich.breite, bereich.hoehe);
    dieWelt->AnpassenAnEX(dieWelt->Speicherbereich, false, nullptr);
    ClipbereichAnpassen(false);
    SetzeZMaus();
  }
  BSPUeberpruefen();
  AllesNeu();
}

void tkvMBManager::BSPCBFuellen() {
  tBSPDropDownListBox* box = BSPComboBox();
  if (!box || !dieWelt) return;
  kvworldtyp welt;
  tBereichF bereich;
  WeltFuerBSP(welt, bereich);
  box->JetztFuellen(box->WeltIndex(welt, bereich));
}

// ---- the world-axes mapping ------------------------------------------------------------------------

float tkvMBManager::bpLam(float tiefe) const {
  float lam;
  tV3 p;
  bpPUndLam(lam, p, tiefe, static_cast<float>(dieWelt ? dieWelt->Speicherbereich.breite : 0) / 2);
  return lam;
}

void tkvMBManager::bpPUndLam(float& lam, tV3& punkt, float tiefe, float x) const {
  lam = 0;
  punkt = Bezugspunkt;
  if (!dieWelt) return;
  const float unten = static_cast<float>(dieWelt->Speicherbereich.hoehe);
  tV3 b, t;
  dieWelt->BildschirmNachWelt({x, unten, tiefe}, b);
  dieWelt->BildschirmNachWelt({x, 0, tiefe}, t);
  const float h = Bezugspunkt.z;
  // Looking straight down or up the line has one height: the plane lies off the window.
  if (t.z == b.z) {
    lam = h > b.z ? 1e30f : -1e30f;
    return;
  }
  lam = (h - b.z) / (t.z - b.z);
  punkt = perspbetrachter_intern::Zwischen(b, t, lam);
  if (lam >= 0 && lam <= 1) return;
  const float y = lam > 1 ? 0 : unten;
  tV3 n, f;
  dieWelt->BildschirmNachWelt({x, y, -32768}, n);
  dieWelt->BildschirmNachWelt({x, y, 32767}, f);
  perspbetrachter_intern::AufHoehe(n, f, h, punkt);
}

void tkvMBManager::bpFensterachWelt(float x, float y, tV3& welt) const {
  using namespace perspbetrachter_intern;
  if (!dieWelt) return;
  const float unten = static_cast<float>(dieWelt->Speicherbereich.hoehe), oben = 0;
  const float t = (y - unten) / (oben - unten);
  const float h = Bezugspunkt.z;
  if (!LamBandNutzbar) {
    float l1, l2;
    tV3 p1, p2;
    bpPUndLam(l1, p1, -32768, x);
    bpPUndLam(l2, p2, 32767, x);
    if (l2 < l1) std::swap(p1, p2);
    welt = Zwischen(p1, p2, t);
    return;
  }
  const float ts = t * LamOben + (1 - t) * LamUnten;
  const float ys = std::round(oben * ts + (1 - ts) * unten);
  tV3 n, f;
  dieWelt->BildschirmNachWelt({x, ys, -32768}, n);
  dieWelt->BildschirmNachWelt({x, ys, 32767}, f);
  if (AufHoehe(n, f, h, welt)) return;
  welt = Zwischen(n, f, t * t * t * t);
  welt.z = h;
}

void tkvMBManager::bpWeltnachFenster(const tV3& p, float& x, float& y) const {
  using namespace perspbetrachter_intern;
  x = y = 0;
  if (!dieWelt) return;
  const float unten = static_cast<float>(dieWelt->Speicherbereich.hoehe), oben = 0;
  tV3 s;
  dieWelt->WeltNachBildschirm(p, s);
  x = std::round(s.x);
  float u;
  if (LamBandNutzbar) {
    u = ((s.y - unten) / (oben - unten) - LamUnten) / (LamOben - LamUnten);
  } else {
    float l1, l2;
    tV3 p1, p2;
    bpPUndLam(l1, p1, -32768, x);
    bpPUndLam(l2, p2, 32767, x);
    if (l2 < l1) std::swap(p1, p2);
    // The fraction of the way from P1 to P2 that the point's projection onto the line covers.
    const tV3 d = perspektive_welt::Minus(p2, p1), v = perspektive_welt::Minus(p, p1);
    const float dd = d.x * d.x + d.y * d.y + d.z * d.z;
    u = dd > 0 ? (v.x * d.x + v.y * d.y + v.z * d.z) / dd : 0;
  }
  y = oben * u + (1 - u) * unten;
}
