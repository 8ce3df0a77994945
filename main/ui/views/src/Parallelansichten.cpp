#include "Parallelansichten.h"

#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "Renderhilfen.h"

const VisInfo* tkv3DParallelMBManager::visInfo() const {
  tGlobaleMBDaten* d = GlobaleDaten();
  return d ? &d->VisInfo2D : nullptr;
}

const VisInfo* tkv3DVonUntenMBManager::visInfo() const {
  tGlobaleMBDaten* d = GlobaleDaten();
  return d ? &d->VisInfo2DvU : nullptr;
}

void tkv3DParallelMBManager::ZoomIt(POINT p, float faktor) {
  tMBManager::ZoomIt(p, faktor);
  GanzeWeltAktuell = false;
}

void tkv3DParallelMBManager::KNOPFAllesZeigen() {
  if (!tMBManager_KNOPFAllesZeigenBerechnen(false)) return;
  dieWelt->ChangeWorld();
  GroesseundPositionAnpassen(false);
  GanzeWeltAktuell = false;
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

bool tkv3DParallelMBManager::ScrollSchritt(int32_t richtung) {
  // The scroll bars' ranges follow the world area as it is now.
  if (FensterBrauchbar()) {
    RECT r;
    GetClientRect(Fenster->WindowHandle, &r);
    BerechneScrollerdaten(r.right - r.left, r.bottom - r.top);
  }
  bool horizontal = false;
  int32_t neu = 0, alt = 0;
  if (!PANnachScroller(richtung, horizontal, true, neu, alt)) return false;
  Scroll2D(horizontal, alt, nullptr, neu);
  return true;
}

bool tkv3DParallelMBManager::PANBerechnen(int32_t richtung, bool& geneigt, bool& gedreht) {
  geneigt = gedreht = false;
  if (ScrollSchritt(richtung)) {
    RectAktualisieren(nullptr);
    if (FensterBrauchbar()) UpdateWindow(Fenster->WindowHandle);
  }
  // Handled here: the caller has nothing left to redraw.
  return false;
}

void tkv3DParallelMBManager::BeendePANIntern(int32_t richtung) {
  ScrollSchritt(richtung);
  RectAktualisieren(nullptr);
  Zustand &= static_cast<uint16_t>(~kMBPAN);
}

uint8_t SchnittebeneBestimmen(uint8_t art, const tV3& mi, const tV3& ma, const tSchnittDef* linie, tSchnittDef& def) {
  if (art == 0 || art > 5 || (art == 5 && !linie)) art = 1;
  constexpr float kAbstand = 2.0f;
  def.Art = art;
  switch (art) {
    case 1: def.Normale = {1, 0, 0}, def.Abstand = mi.x - kAbstand; break;
    case 2: def.Normale = {-1, 0, 0}, def.Abstand = -(ma.x + kAbstand); break;
    case 3: def.Normale = {0, 1, 0}, def.Abstand = mi.y - kAbstand; break;
    case 4: def.Normale = {0, -1, 0}, def.Abstand = -(ma.y + kAbstand); break;
    default: def.Normale = linie->Normale, def.Abstand = linie->Abstand; break;
  }
  def.Gueltig = true;
  return art;
}

const tSchnittDef& tkvSchnittBasisManager::SchnittparamsUpdaten(const tV3& mi, const tV3& ma) {
  if (derSchnittTyp == 0 || derSchnittTyp > 5) derSchnittTyp = 1;
  tSchnittDef& def = dieSchnittDefs[derSchnittTyp - 1];
  if (def.Gueltig) return def;
  const uint8_t art = SchnittebeneBestimmen(derSchnittTyp, mi, ma, Schnittlinie, def);
  if (art != derSchnittTyp) {
    SchnittTypSetzen(art);
    dieSchnittDefs[art - 1] = def;
    return dieSchnittDefs[art - 1];
  }
  return def;
}

void tkvSchnittBasisManager::SchnittTypSetzen(uint8_t art) {
  if (art == 0 || art > 5) art = 1;
  derSchnittTyp = art;
  dieWelt = Schnittwelten[art - 1];
  dieSchnittDefs[art - 1].Gueltig = false;
}

const kvClearStruct& tkv2DSchnittMBManager::meineClearStruct() const {
  static const kvClearStruct weiss = [] {
    kvClearStruct s;
    LoeschsatzAusFarbe({1, 1, 1}, s);
    return s;
  }();
  return weiss;
}
