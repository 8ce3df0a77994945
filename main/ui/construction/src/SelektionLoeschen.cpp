// Deleting the construction selection: one element at once, several after asking for the
// storeys concerned, all of them in one named undo step.
#include "Selektion.h"

#include <algorithm>
#include <vector>

#include "EindeutigeID.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "NVPlanteile.h"
#include "Pickliste.h"
#include "Programmzustand.h"
#include "Selektierbares.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"
#include "Werkzeug.h"
#include "Windowshilfen.h"
#include "Zyklushandler.h"

namespace selektionloeschen_intern {

tSelektionLoeschenDialog g_dialog;
uint8_t g_bereich = SelektionLoeschenGeschoss;

// Whether the scope is worth asking for: the view's building has more than one storey.
bool BereichWaehlbar(tkvKonstMBManager* m) {
  tkvEinGeschoss* g = m ? m->AktuellesGeschoss() : nullptr;
  return g && g->dasGebaeude && g->dasGebaeude->Count() > 1;
}

bool BereichErfragen(tkvKonstMBManager* m, uint8_t& bereich) {
  bereich = g_bereich;
  if (!g_dialog) return true;
  if (!g_dialog(bereich, BereichWaehlbar(m))) return false;
  g_bereich = bereich;
  return true;
}

// Drops elements the others take with them or that refuse a multiple deletion; each dropped one
// is deselected.
void ListeBereinigen(std::vector<tkvSelektierbares*>& liste) {
  auto abwaehlen = [](tkvSelektierbares* e) { e->SelektiereEX(false, 0, true); };
  const int32_t anzahl = static_cast<int32_t>(liste.size());
  for (size_t i = liste.size(); i-- > 0;)
    if (!liste[i]->MultiLoeschbar(anzahl)) abwaehlen(liste[i]), liste.erase(liste.begin() + static_cast<long>(i));
  for (size_t i = 0; i < liste.size(); ++i) {
    for (size_t k = i + 1; k < liste.size(); ++k) {
      if (liste[i]->WerdeGeloeschtMit(liste[k])) {
        abwaehlen(liste[i]);
        liste.erase(liste.begin() + static_cast<long>(i));
        k = i;   // the scan restarts at the element now in this place
        if (i >= liste.size()) break;
      } else if (liste[k]->WerdeGeloeschtMit(liste[i])) {
        abwaehlen(liste[k]);
        liste.erase(liste.begin() + static_cast<long>(k--));
      }
    }
  }
  for (size_t i = liste.size(); i-- > 0;)
    if (!liste[i]->Loeschbar()) abwaehlen(liste[i]), liste.erase(liste.begin() + static_cast<long>(i));
}

// Whether the element lies within the scope of the view (the checks of the second pass).
bool ImBereich(tkvKonstMBManager* m, tkvSelektierbares* e, uint8_t bereich) {
  if (bereich == SelektionLoeschenAlle) return true;
  try {
    const VisInfo* sicht = m ? m->Sichtinfo() : nullptr;
    const tAnsichtsKontext k = AnsichtsKontextVon(sicht);
    if (!e->LaesstSichLoeschen() || !e->SichtbarEX(0, &k)) return false;
    return GeschossImUmfang(m, e->dasGeschoss(), bereich);
  } catch (...) {
    return false;
  }
}

// One deletion of a multiple deletion: failures skip the element silently.
void EinesLoeschen(tkvSelektierbares* e) {
  try {
    // An earlier deletion may have taken this one with it.
    if (!IstGueltigesEIDObjekt(e) || !e->Loeschbar()) return;
    bool freigeben = false;
    if (e->AllgemeinLoeschenEX(0, freigeben) && freigeben && IstGueltigesEIDObjekt(e)) delete e;
  } catch (...) {
    // the next element goes on
  }
}

tUndoObjekt* Sammelschritt() {
  try {
    // Marked: undo replays the deletions last to first, so each element finds its old place.
    return new tUndoNurBenennen(tUndoObjekt::MarkiertTag{}, 0, 0, "Alle markierten Konstruktionselemente l\xF6schen");
  } catch (const tStillerAbbruch&) {
    return nullptr;
  }
}

}  // namespace selektionloeschen_intern

namespace sll = selektionloeschen_intern;

void SelektionLoeschenDialogSetzen(tSelektionLoeschenDialog dialog) { sll::g_dialog = std::move(dialog); }

bool tKSelektion::SelektionLoeschbar() const {
  for (int32_t i = 0; i < nSelektierte(); ++i)
    if (dieSelektierten.At(i)->Loeschbar()) return true;
  return false;
}

bool tKSelektion::SelektionLaesstSichLoeschen() const {
  if (tkvSelektierbares* e = dasSelektierteElement()) return e->LaesstSichLoeschen();
  return SelektionLoeschbar();
}

bool tKSelektion::LoescheElement(tkvKonstMBManager* m, tkvSelektierbares* e, bool erzwingen) {
  (void)m;
  AltePickListeVerwerfen();
  if (!e) return false;
  if (!erzwingen && !e->Loeschbar()) {
    ZyklusFehlerton();
    return false;
  }
  AusSelektionEntfernen(e, false);
  bool freigeben = false;
  if (!e->AllgemeinLoeschenEX(0, freigeben)) return false;
  if (freigeben && IstGueltigesEIDObjekt(e)) delete e;
  UndoKnoepfeAktualisieren();
  return true;
}

bool tKSelektion::LoescheSelektion(tkvKonstMBManager* m) {
  if (nSelektierte() == 0) return false;
  if (nSelektierte() == 1) return LoescheElement(m, dasSelektierteElement(), false);
  uint8_t bereich = SelektionLoeschenGeschoss;
  if (!sll::BereichErfragen(m, bereich)) return false;

  std::vector<tkvSelektierbares*> liste;
  for (int32_t i = 0; i < nSelektierte(); ++i) liste.push_back(dieSelektierten.At(i));
  Sanduhr(true);
  sll::ListeBereinigen(liste);
  if (static_cast<int32_t>(liste.size()) == nSelektierte()) {
    tkvSelektierbares* v = nullptr;
    SelektionAendern(nullptr, v, false);
  } else {
    for (tkvSelektierbares* e : liste) AusSelektionEntfernen(e, true);
  }

  tUndoObjekt* schritt = sll::Sammelschritt();
  UndoschrittDefinieren(schritt);
  AltePickListeVerwerfen();
  // Elements that others may take with them go first, so those others find them gone.
  tkvEinGeschoss* aktuell = m ? m->AktuellesGeschoss() : nullptr;
  for (size_t i = 0; i < liste.size();) {
    tkvSelektierbares* e = liste[i];
    const bool vorziehen = IstGueltigesEIDObjekt(e) && e->PotentiellDurchAndereGeloescht() &&
                           (bereich == SelektionLoeschenAlle || e->dasGeschoss() == aktuell);
    if (!vorziehen) {
      ++i;
      continue;
    }
    liste.erase(liste.begin() + static_cast<long>(i));
    sll::EinesLoeschen(e);
  }
  for (tkvSelektierbares* e : liste)
    if (IstGueltigesEIDObjekt(e) && sll::ImBereich(m, e, bereich)) sll::EinesLoeschen(e);
  if (schritt) UndoschrittBeenden(schritt, true);
  UndoKnoepfeAktualisieren();
  Sanduhr(false);
  return true;
}

// ---- the plan manager's Delete ------------------------------------------------------------------------

bool tkvKonstMBManager::darfLoeschen() {
  return tMBManager::darfLoeschen() && !(Zustand & (kMBWalk | kMBZyklus | kMBVerschieben));
}

bool tkvKonstMBManager::Loeschen(bool flag) {
  (void)flag;
  if (inEinemZyklus() && derZyklushandler->LoeschtPolygonpunkte())
    if (tkvWerkzeug* w = AktuellesWerkzeug()) w->ReturnWurdeGedrueckt(this, false, false, 0, 0, 0);
  tKSelektion* s = KSelektion();
  if (!darfLoeschen() || !s || !s->SelektionLaesstSichLoeschen()) return false;
  return LoeschenEX();
}

bool tkvKonstMBManager::LoeschenEX() {
  tKSelektion* s = KSelektion();
  if (!s || !s->LoescheSelektion(this)) return false;
  dasGepickteElement = nullptr;
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return true;
}
