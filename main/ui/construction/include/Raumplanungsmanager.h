// The plan manager of the room-planning working mode: the plan window shows and edits the
// prefabricated rooms of the room planning instead of the buildings. Drawing, picking, keys and
// activation go to the room-planning object, which is looked up on every use (room planning may
// not be available); the ruler is the one of another plan manager.
#pragma once
#include "KonstMBManager.h"
#include "Planzeichnen.h"

// What the room planning offers its manager. The room planning installs it when it starts.
class tFertigRaeume {
 public:
  virtual ~tFertigRaeume() = default;
  virtual void MaleInDC(tExtDC& dc, const tPlanMalAuftrag& auftrag) = 0;
  virtual void FuelleRaeume(tExtDC& dc, const tPlanMalAuftrag& auftrag) = 0;
  virtual void MaleGebaeude(tExtDC& dc, const tPlanMalAuftrag& auftrag) = 0;
  // Offers its elements to the plan's picking.
  virtual void inPickliste(const tElementBesucher& besucher) = 0;
  // The extent of everything it shows; false when it shows nothing.
  virtual bool GetMinMaxFuerAllesZeigenEX(tV3& minimum, tV3& maximum) = 0;
  virtual void ManagerAktiviert(tMBManager* manager, bool aktiv) = 0;
  virtual void ManagerGuPAnpassen(tMBManager* manager) = 0;
  virtual void ManagerTabulator(tMBManager* manager, bool shift) = 0;
  virtual void ManagerReturn(tMBManager* manager) = 0;
};
// The program's room-planning object; nil when room planning is not available.
tFertigRaeume* RPRs();
void RPRsSetzen(tFertigRaeume* raumplanung);

class tRaumplanungsManager : public tkvKonstMBManager {
 public:
  // refManager: the plan manager whose ruler this one uses (not owned).
  static tRaumplanungsManager* Erzeugen(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt,
                                        tGlobaleMBDaten** globaleDaten, const uint8_t* sonneMond, uint8_t ansichtsart,
                                        tkvKonstMBManager* refManager);
  tkvKonstMBManager* derRefLinealmanager = nullptr;

  tkvLineal* dasLineal() const;
  // Every bit set in the display switches.
  bool GlobalEnabled(uint32_t bits) const;
  // Only helper lines, texts, dimensions and the prefabricated rooms can be picked.
  bool SelektierbarkeitEinschraenken(tkvSelektierbares* e) override;
  void FertigRaeumeInPickliste(const tElementBesucher& besucher) override;
  // The room plan takes the place of the buildings' fill and drawing.
  void FuelleRaeume(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& auftrag) override;
  void MaleGebaeude(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& auftrag) override;
  void FertigRaeumeMalen(tExtDC& dc, const tPlanMalAuftrag& auftrag) override;
  bool GetMinMaxFuerAllesZeigen(tV3& minimum, tV3& maximum) override;
  // Quiet attaching (a re-attach) neither rebinds the ruler nor activates the room planning.
  void Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t art) override;
  void Abmelden(TWindow* fenster) override;
  void AktivierungWechselt(bool aktiv, bool erstes) override;
  // A quiet adaptation (erzwingen) leaves the room planning alone.
  bool GroesseundPositionAnpassen(bool erzwingen) override;
  void Scroll2D(bool horizontal, int32_t alt, const RECT* clip, int32_t neu) override;
  void Tabulator(bool shift) override;
  void ReturnGedrueckt();
  // The ruler's manager while this one is attached; the tests read it.
  static tMBManager* LinealTmpManager;

 private:
  tRaumplanungsManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
                       const uint8_t* sonneMond, uint8_t ansichtsart, tkvKonstMBManager* refManager);
};
