// The program's view window and the managers of its display modes.
#include "KVPView.h"

#include "Hauptfenster.h"
#include "kvManager.h"

#include <string>

namespace {

std::string Ansichtstitel(int32_t nummer) { return "Ansicht " + std::to_string(nummer); }

const ViewWeltDaten kKeineSchnitte[5] = {};

}  // namespace

tKVPView::tKVPView(TWindowsObject* hauptfenster, uint8_t ansichtsart, int32_t nummer, tGlobaleMBDaten* globaleDaten)
    : tkvFenstermitParasiten(hauptfenster, Ansichtstitel(nummer).c_str(), ViewWeltDaten{}, ViewWeltDaten{},
                             ViewWeltDaten{}, kKeineSchnitte, nullptr, ansichtsart),
      Nummer(nummer) {
  // The managers of one view share one data block; a view opened on its own makes its own.
  dieGlobalenMBDaten = globaleDaten ? globaleDaten : new tGlobaleMBDaten();
  Fertigstellen();
}

tMBManager* tKVPView::MBManagerErzeugen(uint8_t modus, uint8_t art) {
  tGlobaleMBDaten** g = &dieGlobalenMBDaten;
  const uint8_t* sm = SonneMondDaten;
  switch (modus) {
    case 0: return new tkv2DMBManager(&die2DWelt, &die3DWelt, g, sm, art);
    case 1: return new tkv3DParallelMBManager(&die2DWelt, &die3DWelt, g, sm, art);
    case 2: return new tkvMBManager(&die3DWelt, &die2DWelt, g, sm, art);
    case 3: return new tkv2DVonUntenMBManager(&die2DWeltVonUnten, &die3DWelt, g, sm, art);
    case 4: return new tkv3DVonUntenMBManager(&die2DWeltVonUnten, &die3DWelt, g, sm, art);
    case 5: return new tkv2DSchnittMBManager(dieSchnittWelten, g, true, sm, art);
    case 6: return new tkvSchnittMBManager(dieSchnittWelten, g, true, sm, art);
    case 8: return new tkvKonstMBManager(&die2DWelt, &die3DWelt, g, sm, art);
    case 15: return new tkvKM3DVonObenManager(&die2DWelt, &die3DWelt, g, sm, art);
    default: return nullptr;  // 7: room planning is not part of the program yet
  }
}

void tKVPView::Done() {
  // A closing view stops being the frame's active one; the next activation names its successor.
  if (auto* haupt = dynamic_cast<tKVPBasisFenster*>(Parent); haupt && haupt->aktiveView == this)
    haupt->ViewAktiviert(nullptr);
  tkvFenstermitParasiten::Done();
}

bool IstKVPView(TWindowsObject* fenster) { return dynamic_cast<tKVPView*>(fenster) != nullptr; }
