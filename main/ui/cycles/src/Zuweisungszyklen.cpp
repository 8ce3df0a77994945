// Room colouring and component type assignment.
#include "Zuweisungszyklen.h"

#include <cstring>

#include "ElementUndo.h"
#include "Einstellungsgruppen.h"
#include "Mauerliste.h"
#include "Pickliste.h"
#include "Raumbuch.h"
#include "Raumdaten.h"
#include "Segment.h"
#include "Selektion.h"
#include "Undo.h"
#include "Urmauer.h"
#include "Weltbetrachter.h"

namespace zuweisungszyklen_intern {

tZuweisungsdialogFabrik g_fabrik;

// Room colouring: the room under the click takes the fill; where there is none (or only the
// flat as a whole), the first balcony holding the point does.
class tRaumKolZuweisenZH : public tRaumKolZuweisenZHInterface {
 public:
  explicit tRaumKolZuweisenZH(tkvKonstMBManager* m) : tRaumKolZuweisenZHInterface(m, 0) {}

  bool xyMausInfo() override { return true; }
  void LButtonDown(const tV2& p, bool, bool) override {
    const tRaumKolWerte& w = RaumKolWerte();
    tkvMauerliste* liste = derManager ? derManager->AktuelleMauerliste() : nullptr;
    bool imLoch = false;
    tkvRaum* raum = liste && liste->dieWohnung ? RaumAnStelle(*liste->dieWohnung, p, imLoch) : nullptr;
    if (!raum || raum->binDieWohnung() || !raum->derPersRaum) {
      if (BalkonFaerben() && derManager && BalkonFaerben()(derManager->AktuellesGeschoss(), p, w)) PlanInvalidieren();
    } else {
      tPersRaumDaten& d = RaumDaten(*raum->derPersRaum);
      std::memcpy(d.dieFuellfarbe, w.Fuellfarbe, sizeof d.dieFuellfarbe);
      d.dieTransparenz = w.Transparenz;
      std::memcpy(d.derFuellstil, w.Fuellstil, sizeof d.derFuellstil);
      if (w.AuchBtTypenZuweisen) d.derRaumtyp = w.Raumtyp;
      PlanInvalidieren();
    }
    derStartpunkt = p;
    Geklickt = true;
  }
};

// Component types: the element under the click takes the type, as one undo step, or with its
// 2D representation through the element itself.
class tBauteilTypZuweisenZH : public tBauteilTypZuweisenZHInterface {
 public:
  explicit tBauteilTypZuweisenZH(tkvKonstMBManager* m) : tBauteilTypZuweisenZHInterface(m, 1) {
    // Elements the type does not concern are taken out of picking while the cycle runs.
    std::memcpy(gesichert_, PickFilter, sizeof gesichert_);
    for (int32_t k : kBauteilTypGesperrt) PickFilter[k] = 0;
    menue_ = Extras().SelektionMitMenue;
    menueImmer_ = Extras().SelektionMitMenueImmer;
    Extras().SelektionMitMenue = Extras().SelektionMitMenueImmer = true;
    gesperrt_ = true;
    InitZuweisung(1);
  }
  ~tBauteilTypZuweisenZH() override {
    if (!gesperrt_) return;
    std::memcpy(PickFilter, gesichert_, sizeof gesichert_);
    Extras().SelektionMitMenue = menue_;
    Extras().SelektionMitMenueImmer = menueImmer_;
  }

  bool xyMausInfo() override {
    // Type 2 has a cursor of its own; every other type shares one.
    const int32_t id = BauteilTypWerte().Bauteiltyp == 2 ? 1099 : 1100;
    if (HCURSOR c = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id))) SetCursor(c);
    return true;
  }
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    tKSelektion* s = KSelektion();
    tkvSelektierbares* e =
        s && derManager ? s->NaechstesElementAn(derManager, derManager->Sichtinfo(), p, derManager->InverserMassstab(), false)
                        : nullptr;
    if (e) Zuweisen(*e, shift, ctrl);
    derStartpunkt = p;
    Geklickt = true;
  }

 private:
  uint8_t gesichert_[61] = {};
  bool menue_ = false, menueImmer_ = false, gesperrt_ = false;

  void Zuweisen(tkvSelektierbares& e, bool shift, bool ctrl) {
    const tBauteilTypWerte& w = BauteilTypWerte();
    auto* segment = dynamic_cast<tkvSegment*>(&e);
    if (w.Hole2DZuweisen) {
      // A face segment stands for its wall unless Shift asks for the segment alone.
      tkvSelektierbares* ziel = segment && !shift && segment->dieMauer() ? segment->dieMauer() : &e;
      ziel->SetzeLinientypUndFuellung(w.Bauteiltyp, true, true);
      alleWeltbetrachter().ElementInvalidierenEX(ziel, nullptr);
      return;
    }
    try {
      EinzelnenUndoschrittEintragen(new tUndoLinientypUndFuellung(&e, kUndoBauteiltypZuweisen, kUndoBauteiltyp));
    } catch (...) {
      // recording is locked (an undo runs): the type changes without a step
    }
    e.derBauteiltyp = w.Bauteiltyp;
    if (segment && !ctrl && segment->dieMauer()) segment->dieMauer()->derBauteiltyp = w.Bauteiltyp;
    alleWeltbetrachter().ElementInvalidierenEX(&e, nullptr);
  }
};

}  // namespace zuweisungszyklen_intern

namespace zzi = zuweisungszyklen_intern;

tRaumKolWerte& RaumKolWerte() {
  static tRaumKolWerte werte;
  return werte;
}

tBauteilTypWerte& BauteilTypWerte() {
  static tBauteilTypWerte werte;
  return werte;
}

void ZuweisungsdialogFabrikSetzen(tZuweisungsdialogFabrik fabrik) { zzi::g_fabrik = std::move(fabrik); }

std::function<bool(tkvEinGeschoss*, const tV2&, const tRaumKolWerte&)>& BalkonFaerben() {
  static std::function<bool(tkvEinGeschoss*, const tV2&, const tRaumKolWerte&)> faerben;
  return faerben;
}

// ---- the dialog lifecycle ------------------------------------------------------------------------------

tZuweisungZH::tZuweisungZH(tkvKonstMBManager* manager, int32_t art) : tkvZyklushandler(manager, {0, 0}, nullptr) {
  // The component type cycle locks picking first and opens its dialog itself.
  if (art == 0) InitZuweisung(art);
}

tZuweisungZH::~tZuweisungZH() { DialogZerstoeren(); }

HWND tZuweisungZH::Planfenster() const { return derManager ? static_cast<HWND>(derManager->hWindow()) : nullptr; }

void tZuweisungZH::PlanInvalidieren() {
  if (HWND w = Planfenster()) InvalidateRect(w, nullptr, FALSE);
}

void tZuweisungZH::InitZuweisung(int32_t art) {
  DarfBeenden = true;
  if (!zzi::g_fabrik) return;
  derDialog = zzi::g_fabrik(art, this);
  if (!derDialog) return;
  // Top left of the main window's client area, shown without taking the focus from the plan.
  HWND plan = Planfenster();
  HWND haupt = plan ? GetAncestor(plan, GA_ROOT) : nullptr;
  POINT ecke{0, 0};
  if (haupt) ClientToScreen(haupt, &ecke);
  SetWindowPos(derDialog, nullptr, ecke.x, ecke.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(derDialog, SW_SHOWNOACTIVATE);
  DialogLButtonDown();
}

void tZuweisungZH::DialogLButtonDown() {
  if (HWND plan = Planfenster()) {
    SetActiveWindow(GetAncestor(plan, GA_ROOT));
    SetFocus(plan);
  }
}

void tZuweisungZH::DialogEnd(bool ok) {
  if (ok) {
    DarfBeenden = false;
    if (HWND w = Planfenster()) UpdateWindow(w);
    if (derManager) derManager->BeendeZyklus(false, false, false);
  } else if (DarfBeenden && derManager) {
    derManager->BeendeZyklus(true, false, false);
  }
  PlanInvalidieren();
}

void tZuweisungZH::DialogZerstoeren() {
  HWND d = derDialog;
  derDialog = nullptr;
  if (d && IsWindow(d)) {
    // The dialog's end while it is destroyed must not end the cycle a second time.
    const bool darf = DarfBeenden;
    DarfBeenden = false;
    DestroyWindow(d);
    DarfBeenden = darf;
  }
}

bool tZuweisungZH::ResteEntfernen(bool erzwungen) {
  if (erzwungen) return tkvZyklushandler::ResteEntfernen(erzwungen);
  return derDialog == nullptr;
}

void tZuweisungZH::BeendeZyklus(const tV2&, bool, bool) {
  DialogZerstoeren();
  DarfBeenden = false;
  ZyklusResteEntfernen();
}

void tZuweisungZH::BrecheZyklusAb() {
  DialogZerstoeren();
  tkvZyklushandler::BrecheZyklusAb();
  PlanInvalidieren();
}

tRaumKolZuweisenZHInterface* tRaumKolZuweisenZHInterface::Erzeugen(tkvKonstMBManager* manager) {
  return HandlerErzeugen([&]() -> tRaumKolZuweisenZHInterface* { return new zzi::tRaumKolZuweisenZH(manager); });
}

tBauteilTypZuweisenZHInterface* tBauteilTypZuweisenZHInterface::Erzeugen(tkvKonstMBManager* manager) {
  return HandlerErzeugen([&]() -> tBauteilTypZuweisenZHInterface* { return new zzi::tBauteilTypZuweisenZH(manager); });
}
