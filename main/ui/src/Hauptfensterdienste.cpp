// Forwarders through which the rest of the program reaches the menu layer of the main window.
#include "FertigRaeume.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "Hilfe.h"
#include "Programmzustand.h"
#include "ResTexte.h"
#include "Selektion.h"
#include "Texte.h"
#include "Undo.h"

#include "Modellhilfen.h"

std::string ProgrammHilfedatei() {
  const char* name = ResText(4099);
  return ProgrammordnerDatei(name ? name : "Orvan.hlp");
}

std::string HilfedateiDesProgramms() {
  if (const char* h = Hilfedatei(); h && *h) return h;
  return ProgrammHilfedatei();
}

namespace {

// The mode bar seen as the undo list's bar: its undo and redo buttons by command id.
class tModusleisteAlsUndoLeiste : public tUndoLeiste {
 public:
  explicit tModusleisteAlsUndoLeiste(tSymbolleiste* leiste) : leiste_(leiste) {}
  void KnopfAktivieren(int32_t befehl, bool an) override {
    leiste_->KnopfAktivieren(static_cast<uint16_t>(befehl), an);
  }
  // The mode bar's buttons take their bubble help from the tool-bar resource; a list of step
  // texts has no place there yet.
  void SetzeNeueBubblehelps(int32_t, const char*) override {}

 private:
  tSymbolleiste* leiste_;
};

// The element-bar buttons that depend only on how many plan elements are selected, with the
// count they need: 0 none, 1 some, -1 always.
struct tSelektionsknopf {
  uint16_t id;
  int bedingung;
};
constexpr tSelektionsknopf kNurAnzahl[] = {
    {4119, 0},  {4122, 0},  {4130, 0},  {3504, -1}, {3505, -1}, {3506, -1}, {3507, -1},
    {3508, -1}, {3509, -1}, {3510, -1}, {3511, -1}, {3512, -1}, {3513, -1}, {3514, -1},
};
// Buttons that need a selected element or a property of the selection.
constexpr uint16_t kBrauchenSelektion[] = {4146, 2061, 4171, 3552, 3488, 3551, 4142, 4144, 4176, 4177,
                                           4178, 4179, 4095, 4096, 4147, 4149, 4128, 4129, 2063};

}  // namespace

void tKVPFenster_Menue::UpdateUndoRedo() {
  // Without a project the window mode counts as construction.
  int32_t modus = ProjektArbeitsmodus == 1 ? 1 : 0;
  if (dieMLeiste) {
    tModusleisteAlsUndoLeiste leiste(dieMLeiste);
    UndoLeisteAktualisieren(&leiste, modus);
  }
  if (WindowHandle)
    if (HMENU menu = GetMenu(WindowHandle)) UndoMenueAktualisieren(menu, modus);
}

void tKVPFenster_Menue::SelektionstoolsAktualisieren() {
  if (!dieWIELeiste || !dieWIELeiste->Aktiv) return;
  // The plan's selection lives with the construction input; while that input is not part of
  // the program no plan element can be selected, so the count is 0.
  const int n = 0;
  for (const tSelektionsknopf& k : kNurAnzahl) {
    bool an = k.bedingung < 0 || (k.bedingung == 0 ? n == 0 : n > 0);
    dieWIELeiste->KnopfAktivieren(k.id, an);
  }
  for (uint16_t id : kBrauchenSelektion) dieWIELeiste->KnopfAktivieren(id, false);
}

void SelektionstoolsAktualisierenGlobal() {
  try {
    if (auto* menue = dynamic_cast<tKVPFenster_Menue*>(Hauptfenster())) menue->SelektionstoolsAktualisieren();
  } catch (...) {
  }
}

void UndoRedoAktualisierenGlobal() {
  if (auto* menue = dynamic_cast<tKVPFenster_Menue*>(Hauptfenster())) menue->UpdateUndoRedo();
}

// ---- the main window as the model base's service ------------------------------------------------

namespace {

// What the model base asks of the main window: display bits (by bit number), the working mode
// with the buttons that follow it, the undo buttons and the window of the current manager.
class tRahmenDienste : public tHauptfensterDienste {
 public:
  explicit tRahmenDienste(tKVPBasisFenster* fenster) : fenster_(fenster) {}
  tKVPBasisFenster* Fenster() const { return fenster_; }
  void ToggleGM(int32_t bit) override {
    if (bit >= 0 && bit < 32) fenster_->ToggleGM(1u << bit);
  }
  void ArbeitsmodusWechseln(uint8_t modus) override {
    Arbeitsmodus = modus;
    AnzeigeSchalterNeuBerechnen();
  }
  void AMKnoepfeAktualisieren() override { fenster_->StatusKnoepfeAktualisieren(); }
  void UpdateUndoRedo() override {
    if (auto* menue = dynamic_cast<tKVPFenster_Menue*>(fenster_)) menue->UpdateUndoRedo();
  }
  void GebaeudeRotierenUm(bool mitUndo, float winkel) override {
    if (auto* menue = dynamic_cast<tKVPFenster_Menue*>(fenster_)) menue->GebaeudeRotierenUm(mitUndo, winkel);
  }
  void LeerePlanungMelden(bool wohnungLeer) override {
    if (fenster_->WindowHandle) SendMessageA(fenster_->WindowHandle, kWMLeerePlanung, wohnungLeer ? 1 : 0, 0);
  }
  void* MBManagerFenster() override {
    tMBManager* m = fenster_->AktuellerMBManager(false);
    return m && m->Fenster ? m->Fenster->WindowHandle : nullptr;
  }

 private:
  tKVPBasisFenster* fenster_;
};

tRahmenDienste* g_dienste = nullptr;

}  // namespace

void RahmenDiensteAnmelden(tKVPBasisFenster* fenster) {
  if (g_dienste) RahmenDiensteAbmelden(g_dienste->Fenster());
  g_dienste = new tRahmenDienste(fenster);
  HauptfensterDiensteSetzen(g_dienste);
  // Deleting several selected plan parts asks for the storeys first; furniture is not offered.
  SelektionLoeschenDialogSetzen([fenster](uint8_t& bereich, bool waehlbar) {
    uint8_t einrichtung = 0;
    return PlanteileLoeschenDialog(fenster, bereich, waehlbar, false, einrichtung);
  });
  // Tools and commands that hand over to another tool press its button as a click would; the
  // change waits for the message loop, as the caller may be the tool being replaced.
  WerkzeugWahlSetzen([](int32_t werkzeug) {
    tKVPBasisFenster* f = g_dienste ? g_dienste->Fenster() : nullptr;
    if (f && f->WindowHandle) PostMessageA(f->WindowHandle, kWMWerkzeugAuswaehlen, static_cast<WPARAM>(werkzeug), 0);
  });
}

void RahmenDiensteAbmelden(tKVPBasisFenster* fenster) {
  if (!g_dienste || g_dienste->Fenster() != fenster) return;
  if (HauptfensterDienste() == g_dienste) HauptfensterDiensteSetzen(nullptr);
  SelektionLoeschenDialogSetzen(nullptr);
  WerkzeugWahlSetzen(nullptr);
  delete g_dienste;
  g_dienste = nullptr;
}
