#include "Textverschieber.h"

#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "NVPlanteile.h"
#include "Polygonverschieber.h"
#include "Speicherabbild.h"
#include "Textelement.h"

tkvTextVerschieber::tkvTextVerschieber(tkvKonstMBManager* manager, tkvText* text, POINT druck)
    : tkvVerschieber(manager, druck, 16), orgText(text) {
  tV2 ecken[4];
  if (!text->HoleEcken(ecken, nullptr)) throw tStillerAbbruch{};
  // With the grid on the text is held at the grid point of the press.
  Rasterpunkt(derStartpunkt, derStartpunkt);
  ErweitertZeichnen = true;
  const tV2 umlauf[4] = {ecken[1], ecken[2], ecken[3], ecken[0]};
  dasPoly = tSimples2DPolygon::CreateAusPunkten(umlauf, 3, 0, PS_SOLID);
  if (!dasPoly) throw tStillerAbbruch{};
  derBezugspunkt = NaechsterBezugspunkt(*dasPoly, derStartpunkt);
}

tkvTextVerschieber::~tkvTextVerschieber() { delete dasPoly; }

bool tkvTextVerschieber::MussElementBewegen() {
  if (tkvVerschieber::MussElementBewegen()) return true;
  // After a toggle the new reference point is not yet under the cursor.
  return !V2Gleich(Bezugspunkt(*dasPoly, derBezugspunkt), derGezeichnetePunkt);
}

void tkvTextVerschieber::ElementTransformieren() {
  const tV2 d = BezugspunktAuf(*dasPoly, derBezugspunkt, derGezeichnetePunkt);
  derVersatz = {derVersatz.x + d.x, derVersatz.y + d.y};
}

void tkvTextVerschieber::ElementZeichnenIntern() {
  if (HDC dc = DC())
    dasPoly->MaleInDC(dc, nullptr, false, false, false, -1, WeltabbildungVon(derKonstManager->Abbildung()));
}

void tkvTextVerschieber::ToggleRefPoint(int32_t welcher) {
  // Only the command for both wall ends steps it: centre, the four corners, the centre again.
  if (welcher != 1) return;
  derBezugspunkt = (derBezugspunkt + 2) % 5 - 1;
  tkvVerschieber::ToggleRefPoint(welcher);
}

void tkvTextVerschieber::FINISH() {
  if (Versteckt) return;
  orgText->SelbstInvalidieren();
  orgText->vonHandVerschoben = 1;
  // The anchor moves with the outline (the anchor is the text's first corner).
  orgText->NeuePositionMitUndo({orgText->derAnker.x + derVersatz.x, orgText->derAnker.y + derVersatz.y});
  orgText->SelbstInvalidieren();
}
