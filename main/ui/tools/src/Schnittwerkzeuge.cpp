// The section tools.
#include "Schnittwerkzeuge.h"

#include "Eingabearten.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Schnittzyklen.h"
#include "Werkzeugfabrik.h"

bool tkvkW_Schnitt_Einfach::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvkW_Schnitt_Einfach::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
}

void tkvkW_Schnitt_Einfach::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (!k) return;
  const bool erweitert = NumerischErweitert(shift);
  if (k->inEinemZyklus()) {
    k->ZyklusLButtonDown(p, erweitert, ctrl);
    return;
  }
  const uint8_t variante = EingabeartVon(OV_INPUTMODE_Schnitte);
  if (!k->ZyklusStarten([&]() { return SchnittZyklusErzeugen(k, p, variante); })) Fehlerpiep();
}

void tkvkW_Schnitt_Einfach::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  AnHauptfensterSenden(kWMSingulaererZyklusBeendet, 0, 0);
}

void SchnittwerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Schnitte, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    // The variants differ in their numeric input only; the cycle follows the variant.
    switch (w.Art) {
      case 0: return new tkvkW_Schnitt_Einfach_H();
      case 1: return new tkvkW_Schnitt_Einfach_V();
      case 2: return new tkvkW_Schnitt_Einfach();
      case 3: return new tkvkW_Schnitt_Doppelt();
      case 4: return new tkvkW_Schnitt_Endlos_H();
      case 5: return new tkvkW_Schnitt_Endlos_V();
      case 6: return new tkvkW_Schnitt_Endlos();
      default: return nullptr;
    }
  });
}
