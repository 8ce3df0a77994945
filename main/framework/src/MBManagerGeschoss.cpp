// The current storey of a view frame: the managers of one frame share it through their data
// block, so changing it here changes it for the plan and the 3D managers alike.
#include "MBManager.h"

#include "Geschoss.h"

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
