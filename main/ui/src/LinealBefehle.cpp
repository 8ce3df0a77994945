// The main window's ruler keys: they act on the ruler of the current plan manager while it is
// shown in the active view.
#include "Hauptfenster.h"
#include "KonstMBManager.h"
#include "Lineal.h"

void tKVPFenster_Menue::LinealBefehl(TMessage&, uint32_t welcher) {
  auto* m = dynamic_cast<tkvKonstMBManager*>(AktuellerMBManager(true));
  tkvLineal* l = m ? m->_dasLineal_ : nullptr;
  if (!l || !l->Sichtbar || !l->KnoepfeAktiv) return;
  switch (welcher) {
    case 0: l->cmLinealHeben(); break;
    case 1: l->cmLinealNachObenUnten(); break;
    case 2: l->cmLinealVersetzen(); break;
    case 3: l->cmLinealRotieren(); break;
    case 4: l->cmLineal90GradPlusMinus(); break;
    case 5: l->cmLinealWaagerecht(); break;
    default: break;
  }
}
