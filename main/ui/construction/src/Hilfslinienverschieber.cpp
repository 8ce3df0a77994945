#include "Hilfslinienverschieber.h"

#include "Hilfslinien.h"
#include "KonstMBManager.h"
#include "NVPlanteile.h"
#include "Polygonverschieber.h"

tkvHilfslinienVerschieber::tkvHilfslinienVerschieber(tkvKonstMBManager* manager, tkvHilfslinie* linie, POINT druck)
    : tkvVerschieber(manager, druck, 20), orgHL(linie) {
  dieRichtung = {linie->P2.x - linie->P1.x, linie->P2.y - linie->P1.y};
  V2Normieren(dieRichtung);
  // The copy belongs to no collection: it is drawn by the mover only.
  tempHL = std::make_unique<tkvHilfslinie>(nullptr, linie->dasGeschoss(), linie->derStift, linie->istStrecke != 0,
                                           linie->P2, linie->P1);
  ElementZeichnen(false, true);
}

tkvHilfslinienVerschieber::~tkvHilfslinienVerschieber() = default;

void tkvHilfslinienVerschieber::NeuePosition() {
  // The foot point of the cursor on the copy; the copy moves by the cursor's distance from it
  // along the normal, on the cursor's side.
  const tV2 p = derAktuellePunkt, a = tempHL->P1;
  const float t = (p.x - a.x) * dieRichtung.x + (p.y - a.y) * dieRichtung.y;
  const tV2 fuss{a.x + t * dieRichtung.x, a.y + t * dieRichtung.y};
  const tV2 d{p.x - fuss.x, p.y - fuss.y};
  tempHL->NeueParameter(tempHL->derStift, tempHL->istStrecke != 0, {tempHL->P2.x + d.x, tempHL->P2.y + d.y},
                        {tempHL->P1.x + d.x, tempHL->P1.y + d.y});
}

void tkvHilfslinienVerschieber::ElementZeichnenIntern() {
  HDC dc = DC();
  if (!dc) return;
  tKonstVerschiebeManager v(derKonstManager);
  const tRechteckS r = v.SichtbarerBereich();
  tempHL->Zeichnen(dc, v.Abbildung(), {r.x1, r.y1}, {r.x2, r.y2}, false);
}

bool tkvHilfslinienVerschieber::WMSetCursor() {
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  return false;
}

void tkvHilfslinienVerschieber::FINISH() {
  if (Versteckt) return;
  orgHL->SelbstInvalidieren();
  orgHL->VerschiebeHorizontalMitUNDO({tempHL->P1.x - orgHL->P1.x, tempHL->P1.y - orgHL->P1.y});
  // The crossings with the other lines are found again at the new place.
  HilfslinieVerschobenMelden(orgHL);
  orgHL->SelbstInvalidieren();
}
