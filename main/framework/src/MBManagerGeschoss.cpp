// The current storey of a view frame: the managers of one frame share it through their data
// block, so changing it here changes it for the plan and the 3D managers alike.
#include "MBManager.h"

#include "Geschoss.h"
#include "Projekt.h"

#include <vector>

namespace {
constexpr UINT kWMNeuerFenstertitel = 1533;
}  // namespace

void tMBManager::wbFenstertitelAktualisieren() {
  if (HWND rahmen = Ansichtsfenster()) SendMessageA(rahmen, kWMNeuerFenstertitel, 0, 0);
}

void tMBManager::AnzeigeAktuellesGeschoss(tkvEinGeschoss* geschoss, bool kopiert, bool neuZeichnen) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!geschoss || !daten) return;
  if (daten->Sicht.aktG == geschoss) {
    if (neuZeichnen) AllesNeu();
    return;
  }
  AnzeigeAktuellesGeschossEX(geschoss, kopiert, true);
}

void tMBManager::AnzeigeAktuellesGeschossEX(tkvEinGeschoss* geschoss, bool, bool neuZeichnen) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!geschoss || !daten) return;
  const bool gewechselt = daten->Sicht.aktG != geschoss;
  daten->WechsleGeschoss(geschoss);
  wbFenstertitelAktualisieren();
  // Another storey shows other walls: a change always redraws.
  if (neuZeichnen || gewechselt || BeiGeschosswechselRedraw()) AllesNeu();
}

void tMBManager::AnzeigeAktuellesGebaeude(tovpGebaeude* gebaeude, bool kopiert) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!gebaeude || !daten) return;
  tkvEinGeschoss* g = daten->AktGvonGB(gebaeude);
  if (!g || g->dasGebaeude != gebaeude) g = gebaeude->Count() > 0 ? gebaeude->Geschoss(0) : nullptr;
  AnzeigeAktuellesGeschoss(g, kopiert, false);
}

void tMBManager::AnzeigeAktuelleEinheit(void* einheit, bool) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!einheit || !daten || daten->Sicht.aktWE == einheit) return;
  daten->WechsleEinheit(einheit);
  wbFenstertitelAktualisieren();
  AllesNeu();
}

void tMBManager::SetzeGSichtbarkeit(uint8_t modus) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!daten) return;
  daten->SetzeGeschossanzeige(modus == 3 ? 0 : modus);
  AllesNeu();
}

void tMBManager::SetzeGBSichtbarkeit(uint8_t modus) {
  if (tGlobaleMBDaten* daten = GlobaleDaten()) {
    daten->SetzeGebaeudeanzeige(modus);
    AllesNeu();
  }
}

void tMBManager::SetzeWESichtbarkeit(uint8_t modus) {
  if (tGlobaleMBDaten* daten = GlobaleDaten()) {
    daten->SetzeWEanzeige(modus);
    AllesNeu();
  }
}

void tMBManager::ToggleGWG(int32_t art) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!daten) return;
  const VisInfo& s = daten->Sicht;
  const uint8_t modus = art == 1 ? s.Gebaeudeanzeige : art == 2 ? s.WEanzeige : s.Geschossanzeige;
  if (modus != 0) {
    if (art == 1) SetzeGBSichtbarkeit(0);
    else if (art == 2) SetzeWESichtbarkeit(0);
    else SetzeGSichtbarkeit(0);
    return;
  }
  // The one after the current one, the first after the last.
  auto naechstes = [](const std::vector<void*>& alle, void* aktuell) -> void* {
    if (alle.size() < 2) return nullptr;
    for (size_t i = 0; i < alle.size(); ++i)
      if (alle[i] == aktuell) return alle[(i + 1) % alle.size()];
    return nullptr;
  };
  if (art == 1) {
    std::vector<void*> bauten;
    for (tovpGebaeude* b : AlleGebaeudeListe()) bauten.push_back(b);
    if (void* b = naechstes(bauten, s.aktGB)) AnzeigeAktuellesGebaeude(static_cast<tovpGebaeude*>(b), true);
  } else if (art == 2) {
    if (void* e = naechstes(WohneinheitenDerSicht(), s.aktWE)) AnzeigeAktuelleEinheit(e, true);
  } else if (tovpGebaeude* b = s.aktGB) {
    std::vector<void*> geschosse;
    for (int32_t i = 0; i < b->Count(); ++i) geschosse.push_back(b->Geschoss(i));
    if (void* g = naechstes(geschosse, s.aktG)) AnzeigeAktuellesGeschoss(static_cast<tkvEinGeschoss*>(g), true, false);
  }
}

void tMBManager::wbGeschossLoeschen(tkvEinGeschoss* geschoss) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!geschoss || !daten || daten->Sicht.aktG != geschoss) return;
  tovpGebaeude* b = geschoss->dasGebaeude;
  const int32_t i = b ? b->IndexVon(geschoss) : -1;
  if (i < 0 || b->Count() < 2) return;
  // The nearest neighbours among the visible storeys; among all when none other is visible.
  auto nachbar = [&](int32_t schritt, bool nurSichtbare) -> tkvEinGeschoss* {
    for (int32_t k = i + schritt; k >= 0 && k < b->Count(); k += schritt) {
      tkvEinGeschoss* g = b->Geschoss(k);
      if (g && (!nurSichtbare || g->WirdDargestellt(daten->Sicht.Geschosse))) return g;
    }
    return nullptr;
  };
  tkvEinGeschoss* neu = nachbar(-1, true);
  if (!neu) neu = nachbar(1, true);
  if (!neu) neu = nachbar(-1, false);
  if (!neu) neu = nachbar(1, false);
  if (neu) AnzeigeAktuellesGeschossEX(neu, true, true);
}
