// The program's view window and the managers of its display modes.
#include "KVPView.h"

#include "Hauptfenster.h"
#include "kvManager.h"

#include <string>

namespace {

std::string Ansichtstitel(int32_t nummer) { return "Ansicht " + std::to_string(nummer); }

// The worlds a new view starts with: the plan from 50 m above (and below) showing 20 x 15 m,
// the perspective from 10 m before the origin at eye height with a 50 degree field of view,
// and the sections as parallel views from the front.
ViewWeltDaten Parallelwelt(float augeZ, float augeY, float zielZ, bool vonOben) {
  ViewWeltDaten d;
  d.Flag = true;
  d.Welt[0] = -10, d.Welt[1] = -7.5f, d.Welt[2] = 20, d.Welt[3] = 15;
  d.Distanz = 50, d.Nah = 1, d.Fern = 100;
  d.Auge[0] = 0, d.Auge[1] = augeY, d.Auge[2] = augeZ;
  d.Ziel[0] = 0, d.Ziel[1] = 0, d.Ziel[2] = zielZ;
  d.Oben[0] = 0, d.Oben[1] = vonOben ? 1.0f : 0.0f, d.Oben[2] = vonOben ? 0.0f : 1.0f;
  return d;
}

ViewWeltDaten Perspektivwelt() {
  ViewWeltDaten d;
  d.Welt[0] = -4.663f, d.Welt[1] = -3.497f, d.Welt[2] = 9.326f, d.Welt[3] = 6.995f;
  return d;
}

const ViewWeltDaten kSchnitte[5] = {Parallelwelt(1.5f, -50, 1.5f, false), Parallelwelt(1.5f, -50, 1.5f, false),
                                    Parallelwelt(1.5f, -50, 1.5f, false), Parallelwelt(1.5f, -50, 1.5f, false),
                                    Parallelwelt(1.5f, -50, 1.5f, false)};

}  // namespace

tKVPView::tKVPView(TWindowsObject* hauptfenster, uint8_t ansichtsart, int32_t nummer, tGlobaleMBDaten* globaleDaten)
    : tkvFenstermitParasiten(hauptfenster, Ansichtstitel(nummer).c_str(), Parallelwelt(50, 0, 0, true),
                             Perspektivwelt(), Parallelwelt(-50, 0, 0, true), kSchnitte, nullptr, ansichtsart),
      Nummer(nummer) {
  // The managers of one view share one data block; a view opened on its own makes its own.
  dieGlobalenMBDaten = globaleDaten ? globaleDaten : new tGlobaleMBDaten();
  Fertigstellen();
}

tMBManager* tKVPView::MBManagerErzeugen(uint8_t modus, uint8_t art) {
  tGlobaleMBDaten** g = &dieGlobalenMBDaten;
  const uint8_t* sm = SonneMondDaten;
  switch (modus) {
    case 0: return new tkv2DMBManager(die2DWelt, die3DWelt, g, sm, art);
    case 1: return new tkv3DParallelMBManager(die2DWelt, die3DWelt, g, sm, art);
    case 2: return new tkvMBManager(die3DWelt, die2DWelt, g, sm, art);
    case 3: return new tkv2DVonUntenMBManager(die2DWeltVonUnten, die3DWelt, g, sm, art);
    case 4: return new tkv3DVonUntenMBManager(die2DWeltVonUnten, die3DWelt, g, sm, art);
    case 5: return new tkv2DSchnittMBManager(dieSchnittWelten, g, true, sm, art);
    case 6: return new tkvSchnittMBManager(dieSchnittWelten, g, true, sm, art);
    case 8: return new tkvKonstMBManager(die2DWelt, die3DWelt, g, sm, art);
    case 15: return new tkvKM3DVonObenManager(die2DWelt, die3DWelt, g, sm, art);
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
