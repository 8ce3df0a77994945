// The "delete all" commands: every element of one kind goes at once, in the scope the user picks
// each time (the current storey, the storeys the view shows, the whole project), as one undo
// step that bears the command's text.
#include "Befehle.h"
#include "Dialogbasen.h"
#include "GlobaleMBDaten.h"
#include "Hauptfenster.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Oeffnungsloeschung.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Selektion.h"
#include "Speicherabbild.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"
#include "Wandoeffnung.h"
#include "Weltbetrachter.h"

#include <vector>

namespace loeschbefehle_intern {

constexpr int kErsterKnopf = 2659;
constexpr int kBereiche = 3;

uint8_t gBereich = 0;

// The storeys a scope reaches, seen from the plan manager's current storey.
std::vector<tkvEinGeschoss*> GeschosseImBereich(tkvKonstMBManager& m, uint8_t bereich) {
  std::vector<tkvEinGeschoss*> r;
  tkvEinGeschoss* aktuell = m.AktuellesGeschoss();
  const VisInfo* sicht = m.Sichtinfo();
  if (bereich == 0) {
    if (aktuell) r.push_back(aktuell);
    return r;
  }
  for (int32_t i = 0; i < GebaeudeAnzahl(); ++i) {
    tovpGebaeude* b = GebaeudeNr(i);
    if (!b || (bereich == 1 && (!aktuell || b != aktuell->dasGebaeude))) continue;
    for (int32_t k = 0; k < b->Count(); ++k) {
      tkvEinGeschoss* g = b->Geschoss(k);
      if (g && (bereich == 2 || g->WirdDargestellt(sicht ? sicht->Geschosse : nullptr))) r.push_back(g);
    }
  }
  return r;
}

// A named step that holds the deletions as its sub-steps; nil while recording is locked.
tUndoObjekt* Sammelschritt(const char* text) {
  try {
    return new tUndoNurBenennen(0, 0, text);
  } catch (const tStillerAbbruch&) {
    return nullptr;
  }
}

// The openings of a kind leave the selection before they leave their walls: the selection holds
// references only and would keep them after the deletion.
void OeffnungenAbwaehlen(tkvMauerliste& liste, int32_t art) {
  tKSelektion* s = KSelektion();
  if (!s) return;
  for (int32_t i = s->nSelektierte() - 1; i >= 0; --i) {
    auto* o = dynamic_cast<tkvSelektierbaresMitWandoeffnung*>(s->SelektiertesNr(i));
    if (o && o->dieMauer && o->dieMauer->dieMauerliste == &liste && o->MeinTyp() == art) s->AusSelektionEntfernen(o, true);
  }
}

// Runs the dialog modally (through the application when there is one) and frees it.
bool MitOKBeendet(tDialogWithExternalChild* dialog) {
  TApplication* app = Application();
  if (app) return app->ExecDialog(dialog) == IDOK;
  const int32_t antwort = dialog->Execute();
  TWindowsObject::Free(dialog);
  return antwort == IDOK;
}

}  // namespace loeschbefehle_intern

uint8_t& LoeschBereich() { return loeschbefehle_intern::gBereich; }

tdlgLoeschenAllerSwitch::tdlgLoeschenAllerSwitch(TWindowsObject* eltern, uint8_t& bereich)
    : tDialogWithExternalChild(eltern, MAKEINTRESOURCEA(5304), 0), Bereich(bereich) {}

void tdlgLoeschenAllerSwitch::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  namespace in = loeschbefehle_intern;
  const int gewaehlt = in::kErsterKnopf + (Bereich < in::kBereiche ? Bereich : 0);
  if (WindowHandle) CheckRadioButton(WindowHandle, in::kErsterKnopf, in::kErsterKnopf + in::kBereiche - 1, gewaehlt);
}

void tdlgLoeschenAllerSwitch::idOKCanClose() {
  namespace in = loeschbefehle_intern;
  for (int i = 0; i < in::kBereiche && WindowHandle; ++i)
    if (IsDlgButtonChecked(WindowHandle, in::kErsterKnopf + i) == BST_CHECKED) Bereich = static_cast<uint8_t>(i);
  tDialogWithExternalChild::idOKCanClose();
}

bool LoeschbereichWaehlen(TWindowsObject* eltern) {
  return loeschbefehle_intern::MitOKBeendet(new tdlgLoeschenAllerSwitch(eltern, LoeschBereich()));
}

void tKVPFenster_Menue::cmLoescheWaende(TMessage&, uint32_t) {
  namespace in = loeschbefehle_intern;
  auto* m = dynamic_cast<tkvKonstMBManager*>(AktuellerMBManager(true));
  if (!AktuellesProjekt() || !m || !LoeschbereichWaehlen(this)) return;
  std::vector<tkvMauerliste*> listen;
  for (tkvEinGeschoss* g : in::GeschosseImBereich(*m, LoeschBereich()))
    if (tkvMauerliste* l = MauerlisteVon(g); l && l->Count > 0) listen.push_back(l);
  // Nothing to delete in the scope: the undo list stays as it was.
  if (!listen.empty()) {
    tUndoObjekt* schritt = in::Sammelschritt("Alle W\xE4nde l\xF6schen");
    UndoschrittDefinieren(schritt);
    for (tkvMauerliste* l : listen) l->AlleMauernLoeschen(true);
    UndoschrittBeenden(schritt, true);
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
  }
  UpdateUndoRedo();
}

void tKVPFenster_Menue::LoescheAlleFTWLs(TMessage&, uint32_t art) {
  namespace in = loeschbefehle_intern;
  static constexpr int32_t kUndoText[3] = {17043, 17044, 17045};
  auto* m = dynamic_cast<tkvKonstMBManager*>(AktuellerMBManager(true));
  if (art > 2 || !AktuellesProjekt() || !m || !LoeschbereichWaehlen(this)) return;
  const int32_t typ = static_cast<int32_t>(art);
  std::vector<tkvMauerliste*> listen;
  for (tkvEinGeschoss* g : in::GeschosseImBereich(*m, LoeschBereich()))
    if (tkvMauerliste* l = MauerlisteVon(g); l && nFTWLs(*l, typ) > 0) listen.push_back(l);
  // Nothing of the kind in the scope: the undo list stays as it was.
  if (!listen.empty()) {
    tUndoObjekt* schritt = in::Sammelschritt(ResText(kUndoText[art]));
    UndoschrittDefinieren(schritt);
    for (tkvMauerliste* l : listen) {
      in::OeffnungenAbwaehlen(*l, typ);
      bool selektiert = false;
      ::LoescheAlleFTWLs(*l, typ, selektiert, kUndoText[art]);
    }
    UndoschrittBeenden(schritt, true);
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    GeschossOderGebaeudeGeaendert(m->AktuellesGeschoss(), nullptr, 1);
  }
  UpdateUndoRedo();
}

// ---- the question before a selection is deleted ---------------------------------------------------------

namespace loeschbefehle_intern {

// The scope radios in scope order 0, 1, 3 with their values.
struct tBereichsKnopf {
  int id;
  uint8_t bereich;
};
constexpr tBereichsKnopf kBereichsKnoepfe[] = {{512, 0}, {891, 3}, {513, 1}};
constexpr int kEinrichtung = 892;

}  // namespace loeschbefehle_intern

tdlgPlanteileLoeschen::tdlgPlanteileLoeschen(TWindowsObject* eltern, uint8_t& bereich, bool bereichAnbieten,
                                             bool einrichtungAnbieten, uint8_t& einrichtung)
    : tDialogWithExternalChild(eltern, MAKEINTRESOURCEA(5230), 16810),
      Bereich(bereich),
      Einrichtung(einrichtung),
      BereichAnbieten(bereichAnbieten),
      EinrichtungAnbieten(einrichtungAnbieten) {}

void tdlgPlanteileLoeschen::SetupWindow() {
  namespace in = loeschbefehle_intern;
  tDialogWithExternalChild::SetupWindow();
  if (!WindowHandle) return;
  for (const in::tBereichsKnopf& k : in::kBereichsKnoepfe) {
    CheckDlgButton(WindowHandle, k.id, k.bereich == Bereich ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(WindowHandle, k.id), BereichAnbieten);
  }
  CheckDlgButton(WindowHandle, in::kEinrichtung, Einrichtung ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(WindowHandle, in::kEinrichtung), EinrichtungAnbieten);
  Bereit = true;
}

void tdlgPlanteileLoeschen::idOKCanClose() {
  namespace in = loeschbefehle_intern;
  for (const in::tBereichsKnopf& k : in::kBereichsKnoepfe)
    if (WindowHandle && IsDlgButtonChecked(WindowHandle, k.id) == BST_CHECKED) Bereich = k.bereich;
  if (WindowHandle) Einrichtung = IsDlgButtonChecked(WindowHandle, in::kEinrichtung) == BST_CHECKED;
  tDialogWithExternalChild::idOKCanClose();
}

bool PlanteileLoeschenDialog(TWindowsObject* eltern, uint8_t& bereich, bool bereichAnbieten, bool einrichtungAnbieten,
                             uint8_t& einrichtung) {
  return loeschbefehle_intern::MitOKBeendet(
      new tdlgPlanteileLoeschen(eltern, bereich, bereichAnbieten, einrichtungAnbieten, einrichtung));
}
