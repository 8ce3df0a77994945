#include "Planteilwerkzeuge.h"

#include "Elementwerkzeuge.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Masszyklen.h"
#include "PlanteileNumerisch.h"
#include "Selektierbares.h"
#include "Selektion.h"
#include "Werkzeugfabrik.h"
#include "Zyklusinterfaces.h"

namespace planteilwerkzeuge_intern {

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

bool ImZyklus(tkvKonstMBManager* k) { return k && k->inEinemZyklus() && k->derZyklushandler; }

// Some selected element can move as a plan part (the selection starts the members' count).
bool PlanTeileNumerischVerschiebbar(tKSelektion* s) { return s && s->PlanTeileNumerischVerschiebbarEX(); }

// Exactly one element is selected and it answers the outline question.
tkvInNurEinemGeschossSelektierbares* PolygonElement(tKSelektion* s, bool loeschen) {
  if (!s || s->nSelektierte() != 1) return nullptr;
  auto* e = dynamic_cast<tkvInNurEinemGeschossSelektierbares*>(s->SelektiertesNr(0));
  if (!e) return nullptr;
  return (loeschen ? e->polyPunkteLoeschbar() : e->polyPunkteEditierbar()) ? e : nullptr;
}

// Makes the tool current and opens the cycle; on failure the beep and no tool.
bool Starten(tkvKonstMBManager* k, const std::function<tkvWerkzeug*()>& werkzeug,
             const std::function<tkvZyklushandler*()>& zyklus) {
  if (!k || !WerkzeugAktivieren(werkzeug) || !k->ZyklusStarten(zyklus)) {
    AktuellesWerkzeugSetzen(nullptr);
    Fehlerpiep();
    return false;
  }
  return true;
}

}  // namespace planteilwerkzeuge_intern

namespace ptwi = planteilwerkzeuge_intern;

bool tkvKW_ZyklusPunkte::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_ZyklusPunkte::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = ptwi::Konst(m);
  if (!ptwi::ImZyklus(k)) {
    Fehlerpiep();
    return;
  }
  k->ZyklusLButtonDown(p, shift, ctrl);
  k->Zustand &= static_cast<uint16_t>(~kMBLinks);
}

void tkvKW_ZyklusPunkte::xyMausInfo(tMBManager* m, const tV2& p) {
  tkvKonstMBManager* k = ptwi::Konst(m);
  if (ptwi::ImZyklus(k) && k->derZyklushandler->xyMausInfo()) return;
  tkvKWerkzeug::xyMausInfo(m, p);
}

void tkvKW_ZyklusPunkte::FangpunktBewegtIntern(tMBManager* m) {
  tkvKonstMBManager* k = ptwi::Konst(m);
  if (ptwi::ImZyklus(k)) k->ZyklusMove(Fangpunkt, false);
  if (NumerischeEingabeAktiv()) rFangAnzeigen(m);
}

void tkvKW_ZyklusPunkte::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  AnHauptfensterSenden(kWMSollKonstruktionsmodusAendern, 0, 0);
}

tkvKW_WandVermassung::tkvKW_WandVermassung() {
  if (tkvKonstMBManager* k = AktiverPlanManager())
    k->ZyklusStarten([k]() -> tkvZyklushandler* { return MassZyklusErzeugen(k, {0, 0}, nullptr, nullptr); });
}

void tkvKW_WandVermassung::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) {
  if (ptwi::ImZyklus(ptwi::Konst(m))) tkvKW_ZyklusPunkte::ReturnWurdeGedruecktIntern(m, p, shift, ctrl, vonKlick);
}

bool PlanteileNumerischVerschiebenStarten(tkvKonstMBManager* k) {
  if (!ptwi::PlanTeileNumerischVerschiebbar(KSelektion())) {
    Fehlerpiep();
    return false;
  }
  return ptwi::Starten(
      k, [] { return new tkvKW_PlanteileNumerischVerschieben(); },
      [k]() -> tkvZyklushandler* { return tPlanteileNumerischVerschiebenZHInterface::Erzeugen(k); });
}

bool PlanteileNumerischRotierenStarten(tkvKonstMBManager* k, bool referenzpunkt) {
  if (!ptwi::PlanTeileNumerischVerschiebbar(KSelektion())) {
    Fehlerpiep();
    return false;
  }
  return ptwi::Starten(
      k, [] { return new tkvKW_PlanteileNumerischRotieren(); },
      [k, referenzpunkt]() -> tkvZyklushandler* { return tPlanteileNumerischRotierenZHInterface::Erzeugen(k, referenzpunkt); });
}

bool ObjekteRotierenStarten(tkvKonstMBManager* k, bool vierPunkte) {
  tKSelektion* s = KSelektion();
  tkvSelektierbares* e = s && s->nSelektierte() == 1 ? s->SelektiertesNr(0) : nullptr;
  if (!k || !e) {
    Fehlerpiep();
    return false;
  }
  return WerkzeugAktivieren([e, vierPunkte]() -> tkvWerkzeug* {
           if (vierPunkte) return new tkvKW_ObjekteWinkel4P(e);
           return new tkvKW_ObjekteWinkel(e);
         }) != nullptr;
}

bool PolygonpunkteBearbeiten(tkvKonstMBManager* k, bool loeschen, bool ein) {
  // The request must differ from the cycle state: a start outside a cycle, an end inside one.
  if (!k || k->inEinemZyklus() == ein) {
    Fehlerpiep();
    return false;
  }
  if (!ein) {
    k->BeendeZyklus(false, false, false);
    return true;
  }
  tkvSelektierbares* e = ptwi::PolygonElement(KSelektion(), loeschen);
  if (!e) {
    Fehlerpiep();
    return false;
  }
  if (loeschen)
    return ptwi::Starten(
        k, [] { return new tkvKW_PolygonpunkteLoeschen(); },
        [k, e]() -> tkvZyklushandler* { return tPolygonPunkteLoeschenZHInterface::Erzeugen(k, e); });
  return ptwi::Starten(
      k, [] { return new tkvKW_PolygonpunkteEditieren(); },
      [k, e]() -> tkvZyklushandler* { return tPolygonPunkteEditierenZHInterface::Erzeugen(k, e); });
}
