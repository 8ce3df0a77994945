#include "Polygonverschieber.h"

#include <algorithm>
#include <memory>

#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Meldungen.h"
#include "NVPlanteile.h"
#include "Polygonpruefung.h"
#include "Speicherabbild.h"

namespace polygonverschieber_intern {

constexpr int32_t kGelaenderArt = 48;   // railings: their outline is an open line
constexpr int32_t kEckenToleranz = 6;   // pixels round a corner that grab it

tWeltAbbildung Welt(tkvKonstMBManager* m) { return WeltabbildungVon(m->Abbildung()); }

tV2 Gehoben(tkvKonstMBManager* m, POINT p) {
  tV3 w;
  m->Maus2DNach3D(p, w);
  return {w.x, w.y};
}

// The movers the outline elements choose: a corner within 6 pixels of the press is dragged
// alone, otherwise the whole element follows. A copy that cannot be made gives no mover.
class tFabrik : public tINEGSmitPVerschieberFabrik {
 public:
  void* EckenVerschieber(tVerschiebeManager* manager, int32_t ecke, tkvINEGSmitPolygon* element,
                         const tV2& maus) override {
    tkvKonstMBManager* m = Manager(manager);
    if (!m || !element) return nullptr;
    return Machen([&] { return new tkvINEGSmitPEckenVerschieber(m, ecke, element, m->WeltNachPixel(maus)); });
  }
  void* Verschieber(tVerschiebeManager* manager, tkvINEGSmitPolygon* element, const tV2& maus) override {
    tkvKonstMBManager* m = Manager(manager);
    if (!m || !element) return nullptr;
    return Machen([&] { return new tkvINEGSmitPVerschieber(m, element, m->WeltNachPixel(maus)); });
  }

 private:
  static tkvKonstMBManager* Manager(tVerschiebeManager* v) {
    auto* k = dynamic_cast<tKonstVerschiebeManager*>(v);
    return k ? k->derManager : nullptr;
  }
  template <class F>
  static tkvVerschieber* Machen(F erzeugen) {
    try {
      return erzeugen();
    } catch (const tStillerAbbruch&) {
      return nullptr;
    }
  }
};

}  // namespace polygonverschieber_intern

namespace pvi = polygonverschieber_intern;

// ---- the manager as the elements see it ----------------------------------------------------------------

tRechteckS tKonstVerschiebeManager::SichtbarerBereich() {
  const RECT r = derManager->Clientrechteck();
  tV3 a, b;
  derManager->Maus2DNach3D({r.left, r.top}, a);
  derManager->Maus2DNach3D({r.right, r.bottom}, b);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

tWeltAbbildung tKonstVerschiebeManager::Abbildung() { return pvi::Welt(derManager); }

tV2 Bezugspunkt(tBasispolygon& umriss, int32_t index) {
  const int32_t n = umriss.Anzahl;
  if (index >= 0) return index < n ? umriss.PunkteFeld[index] : tV2{};
  tV2 summe;
  for (int32_t i = 0; i < n; ++i) summe = {summe.x + umriss.PunkteFeld[i].x, summe.y + umriss.PunkteFeld[i].y};
  return n > 0 ? tV2{summe.x / static_cast<float>(n), summe.y / static_cast<float>(n)} : summe;
}

int32_t NaechsterBezugspunkt(tBasispolygon& umriss, const tV2& p) {
  int32_t index = -1;
  float bester = V2Abstand(Bezugspunkt(umriss, -1), p);
  for (int32_t i = 0; i < umriss.Anzahl; ++i) {
    const float d = V2Abstand(umriss.PunkteFeld[i], p);
    if (d < bester) bester = d, index = i;
  }
  return index;
}

tV2 BezugspunktAuf(tBasispolygon& umriss, int32_t index, const tV2& ziel) {
  const tV2 p = Bezugspunkt(umriss, index);
  const tV2 d{ziel.x - p.x, ziel.y - p.y};
  umriss.Verschieben(d);
  return d;
}

void PolygonverschieberAnmelden() {
  static pvi::tFabrik fabrik;
  INEGSmitPVerschieberFabrikSetzen(&fabrik);
}

// ---- the base: copy, feedback, check and apply -------------------------------------------------------

tkvINEGSmitPVerschieber0::tkvINEGSmitPVerschieber0(tkvKonstMBManager* manager, tkvINEGSmitPolygon* element,
                                                   POINT druck)
    : tkvVerschieber(manager, druck, 0), dasINEGSmitP(element) {
  // Hidden for the drag, the element neither draws itself nor offers its points to the snap.
  dasINEGSmitP->tmpDisablen(true);
  dasPolygon = tSimples2DPolygon::Kopie(dasINEGSmitP->dasPolygon);
  if (!dasPolygon) {
    dasINEGSmitP->tmpDisablen(false);
    throw tStillerAbbruch{};
  }
  BereichInvalidieren(*dasPolygon);
  Geschlossen = dasINEGSmitP->TypeInfoID() != pvi::kGelaenderArt;
}

tkvINEGSmitPVerschieber0::~tkvINEGSmitPVerschieber0() {
  // A cancelled drag leaves the element as it was, visible again.
  dasINEGSmitP->tmpDisablen(false);
  delete dasPolygon;
}

void tkvINEGSmitPVerschieber0::BereichInvalidieren(tSimples2DPolygon& polygon) {
  if (HWND w = static_cast<HWND>(derKonstManager->hWindow())) polygon.Invalidieren(w, pvi::Welt(derKonstManager));
}

void tkvINEGSmitPVerschieber0::ElementZeichnenIntern() {
  tKonstVerschiebeManager v(derKonstManager);
  if (Geschlossen) dasINEGSmitP->VerschobenMalen(derVerschiebeDC, &v, *dasPolygon);
  else dasINEGSmitP->VerschobenMalenEX(derVerschiebeDC, &v, *dasPolygon);
}

void tkvINEGSmitPVerschieber0::FINISH() {
  dasINEGSmitP->tmpDisablen(false);
  if (!Versteckt) {
    // A closed outline must still be a real polygon after the drag; an open line goes as it is.
    const int32_t meldung = Geschlossen ? PolygonPruefen(*dasPolygon, true) : 0;
    if (meldung != 0) {
      FehlerAusResource(meldung);
    } else {
      dasPolygon->GrenzenAktualisieren();
      DoIt();
    }
  }
  dasINEGSmitP->UmrissGeaendert();
  BereichInvalidieren(*dasINEGSmitP->dasPolygon);
}

void tkvINEGSmitPVerschieber0::KonstruktionGeaendert() {
  if (!dasINEGSmitP->istKonstruktivesElement()) return;
  if (tkvEinGeschoss* g = dasINEGSmitP->dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
}

// ---- one corner -------------------------------------------------------------------------------------

tkvINEGSmitPEckenVerschieber::tkvINEGSmitPEckenVerschieber(tkvKonstMBManager* manager, int32_t ecke,
                                                           tkvINEGSmitPolygon* element, POINT druck)
    : tkvINEGSmitPVerschieber0(manager, element, druck), dieEcke(ecke) {
  derStartpunkt = pvi::Gehoben(manager, druck);
  if (const tV2* p = dasPolygon->PunktRef(dieEcke)) derGezogenePunkt = *p;
}

void tkvINEGSmitPEckenVerschieber::ElementTransformieren() {
  if (tV2* p = dasPolygon->PunktRef(dieEcke)) *p = derGezogenePunkt = derAktuellePunkt;
}

void tkvINEGSmitPEckenVerschieber::DoIt() {
  // The check may have dropped points or turned the outline round: then the corner's index no
  // longer names the dragged point, and the whole checked outline replaces the old one.
  const tV2* p = dasPolygon->PunktRef(dieEcke);
  const bool gleicheEcke = dasPolygon->Anzahl == dasINEGSmitP->dasPolygon->Anzahl && p && V2Gleich(*p, derGezogenePunkt);
  if (gleicheEcke) {
    dasINEGSmitP->NeuerEckpunktMitUNDO(dieEcke, *p);
  } else if (tSimples2DPolygon* neu = tSimples2DPolygon::Kopie(dasPolygon)) {
    dasINEGSmitP->neuesPolygonMitUNDO(neu);
  }
  KonstruktionGeaendert();
}

// ---- the whole element ----------------------------------------------------------------------------------

tkvINEGSmitPVerschieber::tkvINEGSmitPVerschieber(tkvKonstMBManager* manager, tkvINEGSmitPolygon* element,
                                                 POINT druck)
    : tkvINEGSmitPVerschieber0(manager, element, druck) {
  derStartpunkt = pvi::Gehoben(manager, druck);
  derBezugspunkt = NaechsterBezugspunkt(*dasPolygon, derStartpunkt);
}

int32_t tkvINEGSmitPVerschieber::nPolPunkte() { return dasPolygon ? dasPolygon->Anzahl : 0; }

void tkvINEGSmitPVerschieber::PolPunkt(int32_t index, tV2& punkt) { punkt = Bezugspunkt(*dasPolygon, index); }

bool tkvINEGSmitPVerschieber::MussElementBewegen() {
  if (tkvVerschieber::MussElementBewegen()) return true;
  // After a toggle the new reference point is not yet under the cursor.
  tV2 p;
  PolPunkt(derBezugspunkt, p);
  return !V2Gleich(p, derGezeichnetePunkt);
}

void tkvINEGSmitPVerschieber::ElementTransformieren() {
  const tV2 d = BezugspunktAuf(*dasPolygon, derBezugspunkt, derGezeichnetePunkt);
  derVersatz = {derVersatz.x + d.x, derVersatz.y + d.y};
}

void tkvINEGSmitPVerschieber::ToggleRefPoint(int32_t welcher) {
  if (!dasPolygon) return;
  const int32_t n = nPolPunkte();
  // The first-end command steps backwards, the others forwards, the centre between the last
  // corner and the first.
  if (welcher == 0) derBezugspunkt = (derBezugspunkt + n + 1) % (n + 1) - 1;
  else if (welcher == 1 || welcher == 2) derBezugspunkt = (derBezugspunkt + 2) % (n + 1) - 1;
  else return;
  tkvINEGSmitPVerschieber0::ToggleRefPoint(welcher);
}

void tkvINEGSmitPVerschieber::DoIt() {
  dasINEGSmitP->VerschiebeHorizontalMitUNDO(derVersatz);
  KonstruktionGeaendert();
}
