// The window-free rules of a view's status.
#include "KVPViewStatus.h"

#include <algorithm>
#include <cmath>

namespace kvpviewstatus_intern {

constexpr int32_t kModusVonIndex[kDispModeIndices] = {0, 1, 2, 3, 4, 129, 16, 22};

// (base kind, sub-kind) per bar button (row) and symbol (column).
constexpr uint8_t kWahl[3][7][2] = {
    {{0, 0}, {0, 3}, {0, 1}, {0, 4}, {0, 2}, {3, 0}, {0, 5}},
    {{1, 0}, {1, 3}, {1, 1}, {1, 4}, {1, 2}, {4, 0}, {1, 5}},
    {{2, 0}, {2, 5}, {2, 5}, {2, 5}, {2, 5}, {2, 5}, {2, 5}},
};

// The sub-kind a view shows, for telling whether a choice changes anything: the plain kinds
// count as 5, a perspective as 5 with its section and 0 without.
uint8_t AlteUnterart(const tAnsichtStatus& s) {
  switch (s.Art) {
    case 2: return s.PerspektiveMitSchnitt ? 5 : 0;
    case 5: return s.PlanUnterart;
    case 6: return s.DraufsichtUnterart;
    default: return 5;
  }
}

void StatusNachArt(tAnsichtStatus& s, uint8_t unterart) {
  switch (s.Art) {
    case 0: s.PlanVariante = 0, s.PlanUnterart = 0; break;
    case 3: s.PlanVariante = 2, s.PlanUnterart = 0; break;
    case 5: s.PlanVariante = 1, s.PlanUnterart = unterart; break;
    case 1: s.DraufsichtVariante = 0, s.DraufsichtUnterart = 0; break;
    case 4: s.DraufsichtVariante = 2, s.DraufsichtUnterart = 0; break;
    case 6: s.DraufsichtVariante = 1, s.DraufsichtUnterart = unterart; break;
    case 2: s.PerspektiveMitSchnitt = unterart == 5 ? 1 : 0; break;
    default: break;
  }
}

}  // namespace kvpviewstatus_intern

int32_t DisplaymodusVonIndex(uint8_t index) {
  return index < kDispModeIndices ? kvpviewstatus_intern::kModusVonIndex[index] : 0;
}

int32_t IndexVonDisplaymodus(int32_t modus) {
  for (int32_t i = 0; i < kDispModeIndices; ++i)
    if (kvpviewstatus_intern::kModusVonIndex[i] == modus) return i;
  return -1;
}

uint8_t AktDispModeIndex(const tAnsichtStatus& s) {
  switch (s.Art) {
    case 1: case 4: case 6: return s.DispDraufsicht;
    case 2: return s.DispPerspektive;
    case 5: return s.DispArt5;
    default: return 0;
  }
}

void SetzeDispModeIndex(tAnsichtStatus& s, uint8_t index) {
  switch (s.Art) {
    case 1: case 4: case 6: s.DispDraufsicht = index; break;
    case 2: s.DispPerspektive = index; break;
    case 5: s.DispArt5 = index; break;
    default: break;
  }
}

uint8_t ManagerIndexFuerArt(uint8_t art, uint8_t arbeitsmodus) {
  if (arbeitsmodus == 0) return 8;
  if (arbeitsmodus == 1) return 7;
  return art;
}

void OverlayGruppe(const tAnsichtStatus& s, bool druckMitFlag, bool einrichtungsmodus, int32_t& gruppe,
                   int32_t& unterindex) {
  if (druckMitFlag && !einrichtungsmodus) {
    gruppe = 0, unterindex = 0;
    return;
  }
  switch (s.Art) {
    case 1: gruppe = 1, unterindex = 0; break;
    case 2: gruppe = 2, unterindex = s.PerspektiveMitSchnitt ? 6 : 0; break;
    case 3: gruppe = 0, unterindex = 1; break;
    case 4: gruppe = 1, unterindex = 1; break;
    case 5: gruppe = 0, unterindex = s.PlanUnterart + 2; break;
    case 6: gruppe = 1, unterindex = s.DraufsichtUnterart + 2; break;
    default: gruppe = 0, unterindex = 0; break;
  }
}

bool SchnittWirdGezeigt(const tAnsichtStatus& s) {
  return (s.Art == 5 && s.PlanUnterart == 5) || (s.Art == 6 && s.DraufsichtUnterart == 5) ||
         (s.Art == 2 && s.PerspektiveMitSchnitt);
}

tAnsichtWahl AnsichtWaehlen(tAnsichtStatus& s, WPARAM zeile, LPARAM spalte, bool projektHatSchnitt,
                            bool hatAktuellenSchnitt) {
  namespace ks = kvpviewstatus_intern;
  const size_t z = std::min<size_t>(zeile, 2);
  const size_t sp = std::min<size_t>(static_cast<size_t>(static_cast<uint32_t>(spalte) & 0x7FFFFFFFu), 6);
  tAnsichtWahl w;
  w.Art = ks::kWahl[z][sp][0];
  w.Unterart = ks::kWahl[z][sp][1];
  bool artGeaendert = false;
  if (w.Unterart == 5 && !projektHatSchnitt) {
    w.Unterart = 0;
    artGeaendert = true;  // a section without sections is a change of kind
  }
  if (w.Art == 0 && w.Unterart != 0) w.Art = 5;
  if (w.Art == 1 && w.Unterart != 0) w.Art = 6;
  w.Neuvermessen = artGeaendert || w.Art != s.Art || w.Unterart != ks::AlteUnterart(s);
  s.Art = w.Art;
  ks::StatusNachArt(s, w.Unterart);
  w.ErstenSchnittSetzen = w.Unterart == 5 && !hatAktuellenSchnitt;
  return w;
}

bool StatusVonMakroSetzen(tAnsichtStatus& s, const tMakroStatus& m) {
  const uint8_t art = m.Art <= 6 ? m.Art : s.Art;
  const bool artGeaendert = art != s.Art;
  s.Art = art;
  kvpviewstatus_intern::StatusNachArt(s, m.Unterart <= 5 ? m.Unterart : 1);
  if (art == 2) s.PerspektiveMitSchnitt = m.MitSchnitt ? 1 : 0;
  SetzeDispModeIndex(s, m.DispIndex < kDispModeIndices ? m.DispIndex : 0);
  s.Schnitt = m.Schnitt;
  s.Schatten = m.Schatten ? 1 : 0;
  s.SonneAus = m.SonneAus ? 1 : 0;
  return artGeaendert;
}

tTastenAktion TasteAuswerten(UINT taste, bool perspektivManager, bool pfeileVertauscht) {
  tTastenAktion a;
  auto pan = [&a](int32_t r, int32_t folge = 0) {
    a.Art = tTastenAktion::Pan, a.Richtung = r, a.Folgerichtung = folge;
  };
  auto zoom = [&a](float f, bool umMaus) {
    a.Art = umMaus ? tTastenAktion::ZoomUmMaus : tTastenAktion::Zoom, a.Faktor = f;
  };
  switch (taste) {
    case VK_ESCAPE: a.Art = tTastenAktion::Escape; break;
    case VK_DELETE: a.Art = tTastenAktion::Loeschen; break;
    case VK_PRIOR: zoom(1 / kTastenZoom, false); break;
    case VK_NEXT: zoom(kTastenZoom, false); break;
    case VK_HOME: a.Art = tTastenAktion::AllesZeigen; break;
    case VK_LEFT: pan(pfeileVertauscht ? 4 : 2); break;
    case VK_RIGHT: pan(pfeileVertauscht ? 2 : 4); break;
    case VK_UP: pan(1); break;
    case VK_DOWN: pan(3); break;
    case VK_NUMPAD0: a.Art = tTastenAktion::Zuruecksetzen; break;
    case VK_NUMPAD2: pan(7); break;
    case VK_NUMPAD4: pan(6); break;
    case VK_NUMPAD6: pan(8); break;
    case VK_NUMPAD8: pan(5); break;
    case VK_NUMPAD1: perspektivManager ? pan(11) : pan(7, 6); break;
    case VK_NUMPAD3: perspektivManager ? pan(12) : pan(7, 8); break;
    case VK_NUMPAD7: perspektivManager ? pan(9) : pan(5, 6); break;
    case VK_NUMPAD9: perspektivManager ? pan(10) : pan(5, 8); break;
    case VK_MULTIPLY: zoom(1 / kTastenZoom, true); break;
    case VK_ADD: zoom(1 / kTastenZoom, false); break;
    case VK_SUBTRACT: zoom(kTastenZoom, false); break;
    case VK_DIVIDE: zoom(kTastenZoom, true); break;
    default: break;
  }
  return a;
}

POINT ZoomPunkt(const RECT& client, POINT cursor, float faktor, bool umMaus) {
  const POINT mitte{(client.right - client.left) / 2, (client.bottom - client.top) / 2};
  if (!umMaus || !PtInRect(&client, cursor)) return mitte;
  return {static_cast<LONG>(std::lround(faktor * mitte.x + (1 - faktor) * cursor.x)),
          static_cast<LONG>(std::lround(faktor * mitte.y + (1 - faktor) * cursor.y))};
}

bool tTastensperre::Sperren(bool sperren, int32_t von, int32_t bis) {
  if (von < 0 || bis > 255 || bis < von) return false;
  for (int32_t k = von; k <= bis; ++k) gesperrt_[static_cast<size_t>(k)] = sperren;
  return true;
}

tTastensperre& GlobaleTastensperre() {
  static tTastensperre sperre;
  return sperre;
}
