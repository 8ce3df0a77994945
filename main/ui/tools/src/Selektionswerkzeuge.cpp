// The tools of selection mode: the plain selection, the selection polygon and the filter.
#include "Selektionswerkzeuge.h"

#include <cmath>
#include <cstring>

#include "Arbeitsmodi.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Numerikleiste.h"
#include "Pickliste.h"
#include "Projekt.h"
#include "Segment.h"
#include "Selektion.h"
#include "Selektionspolygon.h"
#include "Einstellungsgruppen.h"
#include "Statustexte.h"
#include "Verschieber.h"
#include "ResTexte.h"
#include "Texte.h"
#include "Wand.h"
#include "Werkzeugfabrik.h"

bool SelektionsFilterAktiv = false;

namespace selektionswerkzeuge_intern {

tSelTypAuswahl g_auswahl = nullptr;
constexpr int32_t kLiniencursor = 780, kEndpunktcursor = 781;

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }
bool Taste(int taste) { return (GetKeyState(taste) & 0x8000) != 0; }
const tkvUrmauer* MauerVon(const tkvSelektierbares* e) {
  auto* s = dynamic_cast<const tkvSegment*>(e);
  return s && s->dieWand ? s->dieWand->dieMauer : nullptr;
}

// A selected element that counts for a press on e: e itself, or for a wall face segment any
// selected segment of the same wall.
bool SelektiertFuerZiehen(tkvSelektierbares* e) {
  tKSelektion* s = KSelektion();
  if (!s || !e) return false;
  const tkvUrmauer* mauer = MauerVon(e);
  if (!mauer) return s->istSelektiert(e);
  for (int32_t i = 0; i < s->nSelektierte(); ++i)
    if (MauerVon(s->SelektiertesNr(i)) == mauer) return true;
  return false;
}

// Ends a tool of one use: back to the plain selection.
void ZurSelektion() {
  Eingabearten().Art[OV_INPUTMODE_Selektion] = 0;
  AnHauptfensterSenden(kWMSollKonstruktionsmodusAendern, OV_INPUTMODE_Selektion, 0);
}

}  // namespace selektionswerkzeuge_intern

namespace swi = selektionswerkzeuge_intern;

void SelTypAuswahlSetzen(tSelTypAuswahl auswahl) { swi::g_auswahl = auswahl; }

// ---- the plain selection ---------------------------------------------------------------------------------

tkvKW_Selektion::tkvKW_Selektion() : tkvKWerkzeug(tOhneFangEinrichtung{}) {
  if (dieNumerischeLeiste) dieNumerischeLeiste->AllesWegraeumen(true, true);
  HINSTANCE programm = GetModuleHandleA(nullptr);
  Liniencursor = LoadCursorA(programm, MAKEINTRESOURCEA(swi::kLiniencursor));
  Endpunktcursor = LoadCursorA(programm, MAKEINTRESOURCEA(swi::kEndpunktcursor));
  // A filter before this tool restricted picking: the table comes back.
  std::memcpy(PickFilter, PickFilterKopie, sizeof PickFilter);
}

void tkvKW_Selektion::LButtonDown(tMBManager* m, TMessage& msg) {
  if (NumerischeEingabeAktiv()) {
    Fehlerpiep();
    return;
  }
  const POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  tV3 welt{};
  if (m) m->Maus2DNach3D(p, welt);
  LetzterPunkt = {welt.x, welt.y};
  ReturnWurdeGedrueckt(m, (msg.WParam & MK_SHIFT) != 0, false, 0, 1, (msg.WParam & MK_CONTROL) != 0);
}

void tkvKW_Selektion::ReturnWurdeGedrueckt(tMBManager* m, bool, bool, int32_t, int32_t, int32_t) {
  if (tkvKonstMBManager* k = swi::Konst(m)) {
    Druckpunkt = LetzterPunkt;
    k->BeimRunterdrueckenPicken(Druckpunkt);
  }
  WinkelrasterEingabeBeginnen();
}

void tkvKW_Selektion::LButtonUp(tMBManager* m, TMessage& msg) {
  tkvKonstMBManager* k = swi::Konst(m);
  if (!k) return;
  if (NumerischeEingabeAktiv()) {
    Fehlerpiep();
    return;
  }
  k->BeimLoslassenPicken(LetzterPunkt);
  if (k->MenueGezeigt && k->DoppelklickGewaehlt) k->WMLButtonDblClk(msg);
  k->MenueGezeigt = k->DoppelklickGewaehlt = false;
}

bool tkvKW_Selektion::ZiehenErlaubt(tkvKonstMBManager* k) {
  if (k->Zustand & kMBLinks) {
    tkvSelektierbares* e = k->dasGepickteElement;
    if (e && e->istVerschiebbar() && swi::SelektiertFuerZiehen(e)) return true;
    if (k->LinealIstGepickt() || k->BlattZiehen || k->SchnittfensterZiehen) return true;
  }
  if (k->Zustand & kMBRechts) {
    tKSelektion* s = KSelektion();
    tkvSelektierbares* e = s ? s->dasSelektierteElement() : nullptr;
    if (dynamic_cast<tkvSegment*>(e)) {
      tV3 druck{};
      k->Maus2DNach3D(k->RechtsUnten, druck);
      const tAnsichtsKontext kontext = AnsichtsKontextVon(k->Sichtinfo());
      if (e->anKlickOrt(&kontext, {druck.x, druck.y}, k->InverserMassstab())) {
        k->dasGepickteElement = e;
        Druckpunkt = {druck.x, druck.y};
        return true;
      }
    }
  }
  return false;
}

void tkvKW_Selektion::xyMaus(tMBManager* m, const tV2& p, bool) {
  LetzterPunkt = p;
  xyMausInfo(m, p);
  tkvKonstMBManager* k = swi::Konst(m);
  if (!k) return;
  if (k->Zustand & kMBVerschieben) {
    k->VerschieberFolgt(p);
    return;
  }
  // The press becomes a drag or a frame only beyond the pick tolerance, measured in pixels.
  const POINT jetzt = k->WeltNachPixel(p), druck = k->WeltNachPixel(Druckpunkt);
  const double dx = jetzt.x - druck.x, dy = jetzt.y - druck.y;
  const bool weiter = std::sqrt(dx * dx + dy * dy) > PickToleranz();
  if (ZiehenErlaubt(k)) {
    if (weiter) k->StarteKONSTVerschieben(Druckpunkt, druck, swi::Taste(VK_CONTROL));
  } else if ((k->Zustand & kMBLinks) && weiter) {
    if (tKSelektion* s = KSelektion()) k->StarteKONSTVerschiebenEX(s->SelektionsRahmenAufzieher(k, Druckpunkt));
  }
}

void tkvKW_Selektion::xyMausInfo(tMBManager* m, const tV2& p) {
  tKSelektion* s = KSelektion();
  tkvSelektierbares* e = s && s->nSelektierte() == 1 ? s->dasSelektierteElement() : nullptr;
  tV2 a, b;
  if (auto* seg = dynamic_cast<tkvSegment*>(e); seg && seg->HoleLinie(a, b)) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    KoordinatenInfoZeigen(nullptr, p, ("  L=" + LaengenText(std::sqrt(dx * dx + dy * dy))).c_str());
    return;
  }
  tkvKonstMBManager* k = swi::Konst(m);
  if (k && k->derVerschieber && (k->Zustand & kMBVerschieben) && k->derVerschieber->xyInfo()) return;
  // The hint tells how to get the menu of all elements under the cursor where Ctrl brings it.
  const tExtras& x = Extras();
  const bool hinweis = !(k && k->inEinemZyklus()) && x.SelektionMitMenue && !x.SelektionMitMenueImmer &&
                       AktuellerKonstruktionsmodus() == OV_INPUTMODE_Selektion;
  KoordinatenInfoZeigen(nullptr, p, hinweis ? StrOderLeer(ResText(kHinweisSelektionMitMenue)) : nullptr);
}

bool tkvKW_Selektion::WMSetCursor(tMBManager* m) {
  tkvKonstMBManager* k = swi::Konst(m);
  if (!k) return true;
  POINT c{};
  GetCursorPos(&c);
  ScreenToClient(static_cast<HWND>(k->hWindow()), &c);
  tV3 welt{};
  k->Maus2DNach3D(c, welt);
  tKSelektion* s = KSelektion();
  if (tkvSelektierbares* e = s && s->nSelektierte() == 1 ? s->dasSelektierteElement() : nullptr) {
    if (!e->WMSetCursor(k)) return false;
    const tAnsichtsKontext kontext = AnsichtsKontextVon(k->Sichtinfo());
    if (e->anKlickOrt(&kontext, {welt.x, welt.y}, k->InverserMassstab())) return true;
  }
  return true;
}

bool tkvKW_Selektion::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  gefangen = p;
  tKSelektion* s = KSelektion();
  if (!s || s->nSelektierte() != 1) return false;
  FangRichtungGueltig = 0;
  tkvKonstMBManager* k = swi::Konst(m);
  return k && k->inEinemZyklus() ? faXXXXZyklus(m, p, massstab, gefangen) : faXXXXStart(m, p, massstab, gefangen);
}

bool tkvKW_Selektion::faXXXXStart(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  SchnittfangErlauben(true, nullptr);
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

bool tkvKW_Selektion::faXXXXZyklus(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  SchnittfangErlauben(fangSchnittFenster != nullptr, fangSchnittFenster);
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

bool tkvKW_Selektion::FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) {
  tkvWerkzeug::FangeAuf(m, p, erzwingen, massstab);
  LetzterPunkt = GefangenerPunkt;
  return true;
}

// ---- the filter ----------------------------------------------------------------------------------------------

tkvKW_SelektionFilter::tkvKW_SelektionFilter() {
  int32_t art = -1;
  if (swi::g_auswahl && swi::g_auswahl(art) && art >= 0 && art < 61) {
    SelektionsFilterAktiv = true;
    std::memcpy(PickFilterKopie, PickFilter, sizeof PickFilter);
    std::memset(PickFilter, 0, sizeof PickFilter);
    PickFilter[art] = 1;
    return;
  }
  // Cancelled: the plain selection comes back at once, the table as it was.
  SelektionsFilterAktiv = false;
  if (AktiverPlanManager()) TeileZyklusEndemit(nullptr);
  else swi::ZurSelektion();
}

bool tkvKW_SelektionFilter::faXXXX(tMBManager*, const tV2& p, float, tV2& gefangen) {
  gefangen = p;
  return false;
}

void tkvKW_SelektionFilter::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  swi::ZurSelektion();
}

void tkvKW_SelektionFilter::RButtonDown(tMBManager*, TMessage&) { AnHauptfensterSenden(kCMEscape, 0, 0); }

// ---- the selection polygon ------------------------------------------------------------------------------------

bool tkvKW_SelektionPolygon::faXXXX(tMBManager*, const tV2& p, float, tV2& gefangen) {
  gefangen = p;
  return false;
}

void tkvKW_SelektionPolygon::DenZyklusStarten(tkvKonstMBManager* m, const tV2& p) {
  m->ZyklusStarten([&]() { return StandardSelektionPolygonErzeugen(m, p); });
}

void tkvKW_SelektionPolygon::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = swi::Konst(m);
  if (!k) return;
  if (k->inEinemZyklus()) k->ZyklusLButtonDown(Fangpunkt, shift, ctrl);
  else DenZyklusStarten(k, Fangpunkt);
}

void tkvKW_SelektionPolygon::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  swi::ZurSelektion();
}

void tkvKW_SelektionPolygon::RButtonDown(tMBManager*, TMessage&) { AnHauptfensterSenden(kCMEscape, 0, 0); }

// ---- the factory's row ---------------------------------------------------------------------------------------

void AuswahlwerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Selektion, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    if (w.Art == 2) return new tkvKW_SelektionFilter;
    if (w.Art == 1) return new tkvKW_SelektionPolygon;
    return new tkvKW_Selektion;
  });
}
