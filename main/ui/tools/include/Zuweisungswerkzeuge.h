// The tools of the two paint-brush modes, room colouring and component type assignment: they
// snap as every tool does and hand each confirmed point to the running cycle; without one they
// beep. When the cycle ends the main window chooses the next mode.
#pragma once
#include "KWerkzeug.h"
#include "Zuweisungszyklen.h"

class tkvKW_Zuweisen : public tkvKWerkzeug {
 public:
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void TeileZyklusEndemit(void* zyklus) override;
  void FangpunktBewegtIntern(tMBManager* m) override { (void)m; }
};
class tkvKW_RaumKolZuweisen : public tkvKW_Zuweisen {};
class tkvKW_BauteilTypZuweisen : public tkvKW_Zuweisen {};

// The main window's commands: the tool becomes current and the cycle with its dialog starts in
// the manager; false (no tool) when the cycle could not be made.
bool RaumKolZuweisenStarten(tkvKonstMBManager* manager);
bool BauteilTypZuweisenStarten(tkvKonstMBManager* manager);
