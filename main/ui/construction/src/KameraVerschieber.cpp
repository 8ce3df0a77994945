#include "KameraVerschieber.h"

#include <cmath>
#include <stdexcept>

#include "Kameras.h"
#include "KonstMBManager.h"
#include "Pickliste.h"
#include "Planansicht.h"
#include "Projekt.h"

namespace kameraverschieber_intern {

tV2 Plan(const tV3& p) { return {p.x, p.y}; }

tKameraHoehen HoehenDerSicht(tkvKonstMBManager* m) {
  const tAnsichtsKontext kontext = AnsichtsKontextVon(m ? m->Sichtinfo() : nullptr);
  return tKonstKamera::Hoehenbereich(&kontext);
}

}  // namespace kameraverschieber_intern

namespace kvi = kameraverschieber_intern;

// ---- the base ---------------------------------------------------------------------------------------------

tKameraVerschieber::tKameraVerschieber(tkvKonstMBManager* manager, POINT druckpunkt, tKonstKamera* kamera)
    : tkvVerschieber(manager, druckpunkt, 0), dieKamera(kamera) {
  if (!kamera) throw std::invalid_argument("Kameraverschieber ohne Kamera");
  kamera->dasViewing(dasStartViewing);
  dasArbeitsViewing = dasStartViewing;
  KameraWidgetAnlegen(dasStartViewing, Pixel(), kvi::HoehenDerSicht(manager), dasWidget);
  BerechneEcken(dasArbeitsViewing, dieEcken);
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
}

void tKameraVerschieber::Starten() {
  // The mover draws the camera while it drags it; the sheet is not drawn meanwhile (a
  // subclass's own start may allow it again).
  dieKamera->TemporaerAus = true;
  BlattMalenErlaubt = false;
  ErweitertesInit();
  FangenInitialisieren();
  if (HWND w = static_cast<HWND>(derKonstManager->hWindow())) InvalidateRect(w, nullptr, FALSE);
}

tKameraVerschieber::~tKameraVerschieber() {
  BlattMalenErlaubt = true;
  if (dieKamera) dieKamera->TemporaerAus = false;
}

void tKameraVerschieber::FINISH() {
  dieKamera->TemporaerAus = false;
  BlattMalenErlaubt = true;
  if (HWND w = static_cast<HWND>(derKonstManager->hWindow())) InvalidateRect(w, nullptr, FALSE);
  dieKamera->NeuesViewingMitUNDO(dasArbeitsViewing);
}

void tKameraVerschieber::Abbrechen() {
  dieKamera->TemporaerAus = false;
  BlattMalenErlaubt = true;
}

void tKameraVerschieber::FangenInitialisieren() {
  WinkelrasterEingabeBeginnen();
  FangenUmschalten();
}

bool tKameraVerschieber::MussElementBewegen() { return tkvVerschieber::MussElementBewegen() || !EckenAktuell; }

void tKameraVerschieber::ElementTransformieren() {
  ElementTransformierenIntern();
  BerechneEcken(dasArbeitsViewing, dieEcken);
  EckenAktuell = true;
}

void tKameraVerschieber::ElementZeichnenIntern() {
  KameraMalen(DC(), derKonstManager->Abbildung(), dasArbeitsViewing, dieEcken, dasWidget.Hoehen, true, Pixel(), R2_NOT);
}

bool tKameraVerschieber::Strg() const { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool tKameraVerschieber::Umschalt() const { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

float tKameraVerschieber::Pixel() const {
  const float sx = derKonstManager->Abbildung().sx;
  return sx != 0 ? 1 / std::fabs(sx) : 1;
}

// ---- the six drags ----------------------------------------------------------------------------------------

void tvkInnenVerschieber::ErweitertesInit() {
  const tKameraEcken& e = dieEcken;
  Referenz[0] = derAktuellePunkt;
  Referenz[1] = kvi::Plan(dasArbeitsViewing.Auge);
  Referenz[2] = kvi::Plan(e.Ebene[0].Rechts);
  Referenz[3] = kvi::Plan(e.Ebene[1].Rechts);
  Referenz[4] = kvi::Plan(dasArbeitsViewing.Ziel);
  Referenz[5] = kvi::Plan(e.Ebene[1].Links);
  Referenz[6] = kvi::Plan(e.Ebene[0].Links);
}

void tvkInnenVerschieber::ToggleRefPoint(int32_t) { Index = (Index + 1) % 7; }

// A new reference point makes the camera jump under the cursor at once.
bool tvkInnenVerschieber::MussElementBewegen() { return tKameraVerschieber::MussElementBewegen() || Index != LetzterIndex; }

void tvkInnenVerschieber::ElementTransformierenIntern() {
  const tV2 d{derAktuellePunkt.x - Referenz[Index].x, derAktuellePunkt.y - Referenz[Index].y};
  KameraInnenVerschieben(dasStartViewing, d, dasArbeitsViewing);
  LetzterIndex = Index;
}

// With Ctrl the dragged end snaps as the settings say.
void tvkEyeVRPVerschieber::FangenInitialisieren() {
  if (!Strg()) tKameraVerschieber::FangenInitialisieren();
}

void tvkEyeVRPVerschieber::ElementTransformierenIntern() {
  KameraEndeVerschieben(dasArbeitsViewing, Auge, derAktuellePunkt, Strg(), Umschalt());
}

void tvkPlrVerschieber::ElementTransformierenIntern() { KameraKanteVerschieben(dasArbeitsViewing, Rechts, derAktuellePunkt); }

void tvkVPLaneVerschieber::ElementTransformierenIntern() { KameraEbeneVerschieben(dasArbeitsViewing, derAktuellePunkt, Strg()); }

void tvcVRPVerschieber::ElementTransformierenIntern() {
  tKameraWidget w;
  KameraWidgetAnlegen(dasArbeitsViewing, Pixel(), dasWidget.Hoehen, w);
  KameraNeigen(dasArbeitsViewing, w.Mitte, derAktuellePunkt);
}

// Only the height changes: the sheet may stay.
void tvcSldEYEVerschieber::ErweitertesInit() { BlattMalenErlaubt = true; }

void tvcSldEYEVerschieber::ElementTransformierenIntern() { KameraHoeheSchieben(dasArbeitsViewing, dasWidget, derAktuellePunkt.y); }

// ---- the choice ---------------------------------------------------------------------------------------------

tKameraVerschieber* KameraVerschieberBestimmen(tkvKonstMBManager* m, POINT p, tKonstKamera* k) {
  if (!m || !k) return nullptr;
  tKameraVerschieber* v = nullptr;
  try {
    switch (k->FrustumTreffer) {
      case 1: v = new tvkInnenVerschieber(m, p, k); break;
      case 2: v = new tvkEyeVRPVerschieber(m, p, k, true); break;
      case 3: v = new tvkEyeVRPVerschieber(m, p, k, false); break;
      case 4: v = new tvkPlrVerschieber(m, p, k, false); break;
      case 5: v = new tvkPlrVerschieber(m, p, k, true); break;
      case 6: v = new tvkVPLaneVerschieber(m, p, k); break;
      case 0:
        if (k->SymbolTreffer == 3) v = new tvcVRPVerschieber(m, p, k);
        else if (k->SymbolTreffer == 4) v = new tvcSldEYEVerschieber(m, p, k);
        break;
      default: break;
    }
    if (v) v->Starten();
  } catch (...) {
    delete v;
    v = nullptr;
  }
  return v;
}
