// Picking and selecting in the construction plan: what a left press and its release pick, the
// selection they make, and the right button.
#include "KonstMBManager.h"
#include "Lineal.h"
#include "Pickliste.h"
#include "Selektierbares.h"
#include "Selektion.h"
#include "Weltbetrachter.h"

namespace konstselektion_intern {
bool Taste(int t) { return (GetKeyState(t) & 0x8000) != 0; }
}  // namespace konstselektion_intern

bool tkvKonstMBManager::LinealGepickt(const tV2& welt) {
  tkvLineal* l = _dasLineal_;
  if (!l || !l->Sichtbar) return false;
  const bool ctrl = konstselektion_intern::Taste(VK_CONTROL), shift = konstselektion_intern::Taste(VK_SHIFT);
  float wert = 0;
  const uint8_t teil = l->Picken(welt, wert, ctrl, shift);
  if (teil == kLinealNichts) return false;
  derLinealTeil = teil;
  derLinealTab = wert;
  derLinealPunkt = welt;
  LinealZiehen = true;
  dasGepickteElement = daslGepickteElement = nullptr;
  if (teil == kLinealSkala) l->TABanPos(true, true, !ctrl, wert);
  return true;
}

void tkvKonstMBManager::BeimRunterdrueckenPicken(const tV2& welt) {
  PickenLaeuft = true;
  daslGepickteElement = nullptr;
  BlattZiehen = SchnittfensterZiehen = LinealZiehen = false;
  derLinealTeil = 0;
  if (LinealGepickt(welt)) return;
  tKSelektion* s = KSelektion();
  if (!s) return;
  if (tkvSelektierbares* e = s->SelektiertesElementAn(this, welt, InverserMassstab())) {
    dasGepickteElement = e;   // a following drag moves the selection
    return;
  }
  NichtSelektierbaresGeklickt = false;
  const bool shift = konstselektion_intern::Taste(VK_SHIFT);
  DoppelklickGewaehlt = false;
  tkvSelektierbares* e = s->NaechstesElementAn(this, Sichtinfo(), welt, InverserMassstab(), shift);
  dasGepickteElement = daslGepickteElement = e;
  if (!e) SelektiereElement(nullptr, shift);
}

void tkvKonstMBManager::BeimLoslassenPicken(const tV2& welt) {
  DoppelklickWartet = false;
  PickenLaeuft = false;
  if (LinealZiehen || BlattZiehen || SchnittfensterZiehen) return;
  const bool shift = ShiftBeiLinksOben;
  if (daslGepickteElement) {
    SelektiereElement(daslGepickteElement, shift);
  } else if (tKSelektion* s = KSelektion()) {
    // Perhaps the first half of a double click: the pick waits for the double-click time.
    const int32_t warten = static_cast<int32_t>(GetDoubleClickTime()) + LinksUntenZeit - static_cast<int32_t>(GetTickCount());
    HWND w = static_cast<HWND>(hWindow());
    if (warten >= 0 && w && SetTimer(w, kDoppelklickTimer, static_cast<UINT>(warten), nullptr)) {
      DoppelklickWartet = true;
    } else {
      dasGepickteElement = s->NaechstesElementAn(this, Sichtinfo(), welt, InverserMassstab(), shift);
      SelektiereElement(dasGepickteElement, shift);
    }
  }
  daslGepickteElement = nullptr;
  if (dasGepickteElement) BlattZiehen = false;
}

void tkvKonstMBManager::TimerDBLCLKlick() {
  NichtSelektierbaresGeklickt = false;
  if (DoppelklickWartet) {
    if (tKSelektion* s = KSelektion()) {
      const bool shift = konstselektion_intern::Taste(VK_SHIFT);
      dasGepickteElement = s->NaechstesElementAn(this, Sichtinfo(), derLinksPunkt, InverserMassstab(), shift);
      SelektiereElement(dasGepickteElement, shift);
    }
  }
  DoppelklickTimerBeenden();
}

void tkvKonstMBManager::SelektiereElement(tkvSelektierbares* element, bool erweitern) {
  tKSelektion* s = KSelektion();
  if (!s) return;
  tkvSelektierbares* vorher = nullptr;
  if (s->SelektionAendern(element, vorher, erweitern)) {
    if (dieBetrachter) dieBetrachter->NeueKSelektion(vorher, element, this);
  }
  dasGepickteElement = s->dasSelektierteElement();
}

void tkvKonstMBManager::SelektionAufheben() {
  if (tKSelektion* s = KSelektion()) s->KSelektionAufheben(true);
  dasGepickteElement = nullptr;
}

void tkvKonstMBManager::SelektiereElementmitRechts(const tV2& welt) {
  tKSelektion* s = KSelektion();
  tkvSelektierbares* e = s ? s->dasSelektierteElement() : nullptr;
  (void)welt;
  if (e && e->SelektierenUndInvalidierenMitRechts(0)) return;
  KonstruktionsmodusAendern(0, 1, 1);
}

tkvSelektierbares* tkvKonstMBManager::SelektiereElementmitRechtsEx(const tV2&) {
  tKSelektion* s = KSelektion();
  return s ? s->dasSelektierteElement() : nullptr;
}
