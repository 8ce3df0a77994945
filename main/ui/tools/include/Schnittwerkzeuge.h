// The section tools (construction mode 25): the first confirmed point starts the cycle of the
// section variant, every further one is a click of it. They never snap onto existing sections.
#pragma once
#include "KWerkzeug.h"

class tkvkW_Schnitt_Einfach : public tkvKWerkzeug {
 public:
  explicit tkvkW_Schnitt_Einfach(int32_t numDlgTyp = 58) : derNumDlgTyp(numDlgTyp) {}
  int32_t derNumDlgTyp;
  int32_t NumDlgTyp() override { return derNumDlgTyp; }
  bool SchnittfangErlaubt() override { return false; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  // The section is a single step: the main window replaces the tool when its cycle has ended.
  void TeileZyklusEndemit(void* zyklus) override;
};

// The tools of the section variants 0 .. 6: each only has its numeric input type.
template <int32_t Typ>
class tSchnittwerkzeug : public tkvkW_Schnitt_Einfach {
 public:
  tSchnittwerkzeug() : tkvkW_Schnitt_Einfach(Typ) {}
};
using tkvkW_Schnitt_Einfach_H = tSchnittwerkzeug<56>;
using tkvkW_Schnitt_Einfach_V = tSchnittwerkzeug<57>;
using tkvkW_Schnitt_Doppelt = tSchnittwerkzeug<59>;
using tkvkW_Schnitt_Endlos_H = tSchnittwerkzeug<78>;
using tkvkW_Schnitt_Endlos_V = tSchnittwerkzeug<79>;
using tkvkW_Schnitt_Endlos = tSchnittwerkzeug<78>;

void SchnittwerkzeugeEintragen();
// The section cycles make sections of the collection: the names of new sections, the standard
// settings, and each confirmed cut line as one undo step.
void SchnittErzeugerAnschliessen();
