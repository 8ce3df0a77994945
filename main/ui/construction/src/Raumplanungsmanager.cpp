// The room-planning plan manager: every redirected operation looks the room-planning object up
// and does nothing of its own without it.
#include "Raumplanungsmanager.h"

#include "Planansicht.h"
#include "Programmzustand.h"
#include "Selektierbares.h"

namespace raumplanungsmanager_intern {

tFertigRaeume* g_raumplanung = nullptr;

// Type numbers of what the room plan lets the user pick: helper lines, texts, dimensions and
// angle dimensions, prefabricated rooms and their parts.
bool ImRaumplanPickbar(int32_t typ) { return typ == 19 || typ == 20 || typ == 21 || typ == 40 || typ == 41; }

}  // namespace raumplanungsmanager_intern

tFertigRaeume* RPRs() { return raumplanungsmanager_intern::g_raumplanung; }
void RPRsSetzen(tFertigRaeume* raumplanung) { raumplanungsmanager_intern::g_raumplanung = raumplanung; }

tMBManager* tRaumplanungsManager::LinealTmpManager = nullptr;

tRaumplanungsManager::tRaumplanungsManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt,
                                           tGlobaleMBDaten** globaleDaten, const uint8_t* sonneMond,
                                           uint8_t ansichtsart, tkvKonstMBManager* refManager)
    : tkvKonstMBManager(eigeneWelt, zweiteWelt, globaleDaten, sonneMond, ansichtsart),
      derRefLinealmanager(refManager) {}

tRaumplanungsManager* tRaumplanungsManager::Erzeugen(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt,
                                                     tGlobaleMBDaten** globaleDaten, const uint8_t* sonneMond,
                                                     uint8_t ansichtsart, tkvKonstMBManager* refManager) {
  return new tRaumplanungsManager(eigeneWelt, zweiteWelt, globaleDaten, sonneMond, ansichtsart, refManager);
}

tkvLineal* tRaumplanungsManager::dasLineal() const {
  return derRefLinealmanager ? derRefLinealmanager->_dasLineal_ : nullptr;
}

bool tRaumplanungsManager::GlobalEnabled(uint32_t bits) const { return (AnzeigeSchalter & bits) == bits; }

bool tRaumplanungsManager::SelektierbarkeitEinschraenken(tkvSelektierbares* e) {
  if (!e) return false;
  return !raumplanungsmanager_intern::ImRaumplanPickbar(e->TypeInfoID());
}

void tRaumplanungsManager::FertigRaeumeInPickliste(const tElementBesucher& besucher) {
  if (tFertigRaeume* r = RPRs()) r->inPickliste(besucher);
}

void tRaumplanungsManager::FuelleRaeume(tExtDC& dc, const std::vector<tkvEinGeschoss*>&, const tPlanMalAuftrag& auftrag) {
  if (tFertigRaeume* r = RPRs()) r->FuelleRaeume(dc, auftrag);
}

void tRaumplanungsManager::MaleGebaeude(tExtDC& dc, const std::vector<tkvEinGeschoss*>&, const tPlanMalAuftrag& auftrag) {
  if (tFertigRaeume* r = RPRs()) r->MaleGebaeude(dc, auftrag);
}

void tRaumplanungsManager::FertigRaeumeMalen(tExtDC& dc, const tPlanMalAuftrag& auftrag) {
  if (tFertigRaeume* r = RPRs()) r->MaleInDC(dc, auftrag);
}

bool tRaumplanungsManager::GetMinMaxFuerAllesZeigen(tV3& minimum, tV3& maximum) {
  tFertigRaeume* r = RPRs();
  return r && r->GetMinMaxFuerAllesZeigenEX(minimum, maximum);
}

void tRaumplanungsManager::Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t art) {
  const bool leise = art != 0;
  if (!leise) LinealTmpManager = this;
  tkvKonstMBManager::Anmelden(fenster, anzeigeflags, art);
  if (tFertigRaeume* r = RPRs()) r->ManagerAktiviert(this, fenster != nullptr && !leise);
}

void tRaumplanungsManager::Abmelden(TWindow* fenster) {
  if (LinealTmpManager == this) LinealTmpManager = nullptr;
  tkvKonstMBManager::Abmelden(fenster);
  if (tFertigRaeume* r = RPRs()) r->ManagerAktiviert(this, false);
}

void tRaumplanungsManager::AktivierungWechselt(bool aktiv, bool erstes) {
  tFertigRaeume* r = RPRs();
  if (!aktiv && r) r->ManagerAktiviert(this, false);
  tkvKonstMBManager::AktivierungWechselt(aktiv, erstes);
  if (aktiv && r) r->ManagerAktiviert(this, true);
}

bool tRaumplanungsManager::GroesseundPositionAnpassen(bool erzwingen) {
  const bool ergebnis = tkvKonstMBManager::GroesseundPositionAnpassen(erzwingen);
  if (tFertigRaeume* r = RPRs(); r && !erzwingen) r->ManagerGuPAnpassen(this);
  return ergebnis;
}

void tRaumplanungsManager::Scroll2D(bool horizontal, int32_t alt, const RECT* clip, int32_t neu) {
  tkvKonstMBManager::Scroll2D(horizontal, alt, clip, neu);
  if (tFertigRaeume* r = RPRs()) r->ManagerGuPAnpassen(this);
}

void tRaumplanungsManager::Tabulator(bool shift) {
  if (tFertigRaeume* r = RPRs()) r->ManagerTabulator(this, shift);
  else tkvKonstMBManager::Tabulator(shift);
}

void tRaumplanungsManager::ReturnGedrueckt() {
  if (tFertigRaeume* r = RPRs()) r->ManagerReturn(this);
}
