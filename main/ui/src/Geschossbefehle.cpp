// The Geschoss, Gebäude and Wohnung menus: new storeys on top, above the current one and below,
// deleting the current storey, a new building, and the keys that step the view through what it
// shows. Each acts on the building of the view's current storey and lets the view show the storey
// it made (or the neighbour of the one it deleted) as its current one.
#include "Befehle.h"
#include "Einstellungsgruppen.h"
#include "FertigRaeume.h"
#include "Gebaeudebewegung.h"
#include "Geschoss.h"
#include "GeschosseAnpassenDialog.h"
#include "GlobaleMBDaten.h"
#include "Hauptfenster.h"
#include "KonstMBManager.h"
#include "MBManager.h"
#include "Menuelisten.h"
#include "Projekt.h"
#include "Projektablauf.h"
#include "ResTexte.h"
#include "Undo.h"
#include "Wandmasse.h"
#include "Wohneinheiten.h"
#include "Weltbetrachter.h"

#include <cstdio>
#include <iterator>
#include <vector>

namespace geschossbefehle_intern {

constexpr int32_t kArtOben = 4;
constexpr int32_t kArtUnten = 2;
constexpr int32_t kFrageGeschossLoeschen = 16421;
constexpr int32_t kFrageGebaeudeLoeschen = 16690;
// The storeys below keep their levels; those above move down by the deleted storey's height.
constexpr int32_t kAnpassungObereRuecken = 1;
// The levels above stay; the storey below grows by the deleted storey's height.
constexpr int32_t kAnpassungObereBleiben = 3;

// The building the manager's view shows as current; nil without a manager.
tovpGebaeude* AktuellesGebaeudeVon(tMBManager* m) {
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  return d ? d->Sicht.aktGB : nullptr;
}

tkvEinGeschoss* AktuellesGeschossVon(tMBManager* m) {
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  return d ? d->Sicht.aktG : nullptr;
}

}  // namespace geschossbefehle_intern

using namespace geschossbefehle_intern;

void tKVPFenster_Menue::cmGeschosseNeuesGeschossOben(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tkvEinGeschoss* g = AktuellesGeschossVon(m);
  if (!g || !g->dasGebaeude) return;
  // A wall chain being drawn belongs to the old storey: it ends, and the selection tool is taken.
  if (aktKMBMOK(0)) {
    aktKonstMBM->BeendeZyklus(true, false, false);
    WerkzeugAuswaehlenLassen(0);
  }
  NeuesGeschossGemacht(g->dasGebaeude->NeuesGeschossOben(kArtOben, GeschossartVorgabe(kArtOben)), false);
}

void tKVPFenster_Menue::cmGeschosseNeuesGeschossUnten(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tkvEinGeschoss* g = AktuellesGeschossVon(m);
  if (!g || !g->dasGebaeude) return;
  NeuesGeschossGemacht(g->dasGebaeude->NeuesGeschossUnten(kArtUnten, GeschossartVorgabe(kArtUnten)), false);
}

void tKVPFenster_Menue::cmGeschosseNeuesOberhalb(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tkvEinGeschoss* g = AktuellesGeschossVon(m);
  if (!g || !g->dasGebaeude) return;
  NeuesGeschossGemacht(g->dasGebaeude->NeuesGeschossOberhalb(g), false);
}

void tKVPFenster_Menue::NeuesGeschossGemacht(tkvEinGeschoss* geschoss, bool) {
  if (!geschoss) {
    Fehlerton();
    return;
  }
  if (tMBManager* m = AktuellerMBManager(true)) m->AnzeigeAktuellesGeschoss(geschoss, true, true);
  GeschossOderGebaeudeGeaendert(nullptr, geschoss->dasGebaeude, 1);
}

// Asks the question with the name put in; true for Yes.
static bool LoeschenBestaetigt(int32_t frageID, const char* name) {
  char frage[512];
  std::snprintf(frage, sizeof frage, ResText(frageID) ? ResText(frageID) : "%s", name ? name : "");
  return ProjektFrage(frage, nullptr, MB_YESNO | MB_ICONQUESTION, IDNO) == IDYES;
}

void tKVPFenster_Menue::cmGeschosseLoeschen(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tkvEinGeschoss* g = AktuellesGeschossVon(m);
  if (!g || !g->dasGebaeude) return;
  if (!LoeschenBestaetigt(kFrageGeschossLoeschen, g->derGRec.derName)) return;
  // How the remaining storeys close the gap: the levels below stay by default, a floor slab
  // keeps the levels above; Cancel keeps the storey.
  tovpGebaeude* b = g->dasGebaeude;
  const int32_t i = b->IndexVon(g);
  if (b->Count() <= 1) {   // the last storey of a building stays
    Fehlerton();
    return;
  }
  const bool oben = b->Geschoss(i + 1) != nullptr, unten = b->Geschoss(i - 1) != nullptr;
  uint8_t wahl = g->istBodenplatte() ? kAnpassungObereBleiben : kAnpassungObereRuecken;
  if (!GeschosseAnpassenDialogAusfuehren(true, oben, unten, AnpassungenAngeboten(oben, unten), wahl)) return;
  // The views leave the storey before it goes (to the visible one below, else above); the
  // last storey of a building stays, and a view that left it comes back.
  alleWeltbetrachter().GeschossLoeschen(g);
  if (!b->GeschossLoeschen(g, wahl)) {
    m->AnzeigeAktuellesGeschoss(g, true, true);
    Fehlerton();
  }
}

// ---- visibility levels and toggles ---------------------------------------------------------------

namespace geschossbefehle_intern {
// Level 0 only the current one, 1 all, 2 the chosen ones; the step after the last comes back.
uint8_t NaechsteStufe(uint8_t stufe) { return static_cast<uint8_t>((stufe + 1) % 3); }
}  // namespace geschossbefehle_intern

void tKVPFenster_Menue::SetzeGSichtbarkeit(uint8_t stufe) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  if (!m) {
    Fehlerton();
    return;
  }
  m->SetzeGSichtbarkeit(stufe);
}

void tKVPFenster_Menue::cmGeschosseToggleSichtbarkeit(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  if (!d) return;
  SetzeGSichtbarkeit(NaechsteStufe(d->Sicht.Geschossanzeige));
  SichtbarkeitsKnoepfeAktualisieren();
}

void tKVPFenster_Menue::cmGebaeudeToggleSichtbarkeit(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  if (!d) return;
  m->SetzeGBSichtbarkeit(NaechsteStufe(d->Sicht.Gebaeudeanzeige));
  SichtbarkeitsKnoepfeAktualisieren();
}

void tKVPFenster_Menue::cmEinheitToggleSichtbarkeit(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  if (d) m->SetzeWESichtbarkeit(NaechsteStufe(d->Sicht.WEanzeige));
}

void tKVPFenster_Menue::ToggleGWG(int32_t art) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  if (!m) return;
  m->ToggleGWG(art);
  AktuelleGeschosseCB_aktualisieren();
  AktuelleGebaeudeCB_aktualisieren();
}

void tKVPFenster_Menue::cmToggleGWG(TMessage&, uint32_t art) { ToggleGWG(static_cast<int32_t>(art)); }

void tKVPFenster_Menue::cmGebaeudeLoeschen(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  tovpGebaeude* b = AktuellesGebaeudeVon(m);
  // The last building stays, without a word.
  if (!b || GebaeudeAnzahl() < 2) return;
  if (!LoeschenBestaetigt(kFrageGebaeudeLoeschen, b->derName)) return;
  // The views leave the building first; the deletion is one undo step.
  m->GebaeudeLoeschen();
  AktuelleGeschosseCB_aktualisieren();
  AktuelleGebaeudeCB_aktualisieren();
  SichtbarkeitsKnoepfeAktualisieren();
  UpdateUndoRedo();
}

// ---- turning and mirroring the current building ---------------------------------------------

namespace geschossbefehle_intern {
constexpr float kPi = 3.14159265358979f;
// The turns of 2306 to 2311, in the order of the command table's values.
constexpr float kDrehungen[] = {kPi / 2, -kPi / 2, kPi / 4, -kPi / 4, kPi / 6, -kPi / 6};

// The buildings of the view's list of visible buildings, the current one first.
std::vector<tovpGebaeude*> SichtbareGebaeude(const tGlobaleMBDaten& d) {
  std::vector<tovpGebaeude*> l{d.Sicht.aktGB};
  for (int32_t i = 0; d.Sicht.Gebaeude && i < d.Sicht.Gebaeude->Count; ++i)
    l.push_back(d.Sicht.Gebaeude->AtAls<tovpGebaeude>(i));
  return l;
}

// After a whole building turned or was mirrored: its wall dimensions are laid anew and every
// view draws it at its new place.
void NachGebaeudebewegung() {
  AlleWandMasse().NeuBerechnen(false, {});
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
}
}  // namespace geschossbefehle_intern

void tKVPFenster_Menue::GebaeudeRotierenUm(bool mitUndo, float winkel) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(false) : nullptr;
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  tovpGebaeude* b = d ? d->Sicht.aktGB : nullptr;
  if (!b) return;
  // The turn is about the origin: the program keeps no reference point of its own yet.
  const tV2 zentrum{0, 0};
  if (Eingabeeinstellungen().RotierenSichtbare)
    GebaeudeRotierenMitUndo(SichtbareGebaeude(*d), zentrum, winkel);
  else if (mitUndo)
    GebaeudeRotierenMitUndo(*b, zentrum, winkel);
  else
    GebaeudeRotieren(*b, zentrum, winkel);
  NachGebaeudebewegung();
  UpdateUndoRedo();
}

void tKVPFenster_Menue::GebaeudeSpiegeln(bool ersteAchse) {
  tovpGebaeude* b = AktuellesGebaeudeVon(AktuellesProjekt() ? AktuellerMBManager(false) : nullptr);
  if (!b) return;
  // The axis vector is the reflection's normal: along the first axis x changes its sign.
  GebaeudeSpiegelnMitUndo(*b, {0, 0}, ersteAchse ? tV2{1, 0} : tV2{0, 1});
  NachGebaeudebewegung();
  UpdateUndoRedo();
}

void tKVPFenster_Menue::cmGebaeudeRotieren(TMessage&, uint32_t stufe) {
  if (stufe < std::size(kDrehungen)) GebaeudeRotierenUm(true, kDrehungen[stufe]);
}

void tKVPFenster_Menue::cmGebaeudeSpiegeln(TMessage&, uint32_t ersteAchse) { GebaeudeSpiegeln(ersteAchse != 0); }

void tKVPFenster_Menue::cmSichtbareMenge(TMessage&, uint32_t art) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  if (!m) {
    Fehlerton();
    return;
  }
  if (art == 0) m->AnzeigeSichtbareGeschosse();
  else if (art == 1) m->AnzeigeSichtbaregebaeude();
  else m->AnzeigeSichtbareEinheiten();
  SichtbarkeitsKnoepfeAktualisieren();
}

// ---- the numbered lists of the menus ----------------------------------------------------------

void tKVPFenster_Menue::cmGeschossNR(uint16_t n) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(false) : nullptr;
  tovpGebaeude* b = AktuellesGebaeudeVon(m);
  int32_t i = n;
  if (!b || !GeschossMenueIDPruefen(i, 31, b->Count())) return;
  m->AnzeigeAktuellesGeschoss(b->Geschoss(i), true, false);
  AktuelleGeschosseCB_aktualisieren();
  SichtbarkeitsKnoepfeAktualisieren();
}

void tKVPFenster_Menue::cmGebaeudeNR(uint16_t n) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(false) : nullptr;
  if (!m || !m->GlobaleDaten()) return;
  const std::vector<tovpGebaeude*> bauten = AlleGebaeudeListe();
  int32_t i = n;
  if (!GeschossMenueIDPruefen(i, 32, static_cast<int32_t>(bauten.size()))) return;
  m->AnzeigeAktuellesGebaeude(bauten[static_cast<size_t>(i)], true);
  AktuelleGeschosseCB_aktualisieren();
  AktuelleGebaeudeCB_aktualisieren();
  SichtbarkeitsKnoepfeAktualisieren();
}

void tKVPFenster_Menue::cmEinheitNR(uint16_t n) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(false) : nullptr;
  const auto& einheiten = AlleWohneinheiten().Einheiten;
  int32_t i = n;
  if (!m || !GeschossMenueIDPruefen(i, 32, static_cast<int32_t>(einheiten.size()))) return;
  m->AnzeigeAktuelleEinheit(einheiten[static_cast<size_t>(i)].get(), true);
}

void tKVPFenster_Menue::cmGebaeudeNeuesGebaeude(TMessage&, uint32_t) {
  tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(true) : nullptr;
  if (!m || !m->GlobaleDaten()) return;
  tovpGebaeude* b = NeuesGebaeude();
  if (!b || b->Count() == 0) return;
  // The view's frame data takes the building in before the view shows it.
  m->GlobaleDaten()->Aktualisieren();
  NeuesGeschossGemacht(b->Geschoss(0), false);
  AktuelleGebaeudeCB_aktualisieren();
  SichtbarkeitsKnoepfeAktualisieren();
}
