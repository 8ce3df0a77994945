#include "KWerkzeug.h"

#include <cmath>

#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Numerikleiste.h"
#include "Planansicht.h"
#include "Projekt.h"
#include "Zyklushandler.h"

namespace kwerkzeug_intern {

int32_t g_strg = -1;
tkvKonstMBManager* g_planManager = nullptr;
tPlanManagerQuelle g_planManagerQuelle = nullptr;
bool g_schnittfang = false;
TBPObject* g_schnittfangFenster = nullptr;
tHauptfensterQuelle g_hauptfenster = nullptr;
tFanglinienEnden g_linienEnden = nullptr;
tRichtungsmarke g_richtungsmarke;
tMBManager* g_richtungsmarkeManager = nullptr;

struct tDeskriptor {
  int32_t Vorlage = 0, Hilfe = 0, Hinweis = 0, Bild = 0, Punkte = 0;
};
tDeskriptor g_tabelle[kNumDlgTypen];
uint8_t g_ersteNutzung[kNumDlgTypen];
bool g_ersteNutzungGesetzt = false;

void ErsteNutzungVorbereiten() {
  if (g_ersteNutzungGesetzt) return;
  for (uint8_t& b : g_ersteNutzung) b = 1;
  g_ersteNutzungGesetzt = true;
}

// The wall tools' rows; the other families enter theirs when the factory is installed.
void WandzeilenEintragen() {
  static bool eingetragen = false;
  if (eingetragen) return;
  eingetragen = true;
  NumDlgTabelleEintragen(16, 4353, 15873, 12306, 770, 2);
  NumDlgTabelleEintragen(17, 4352, 15872, 12305, 768, 2);
  NumDlgTabelleEintragen(18, 4370, 15896, 12312, 0, 2);
  NumDlgTabelleEintragen(19, 4354, 15874, 12307, 772, 4);
  NumDlgTabelleEintragen(20, 4354, 15874, 12308, 774, 4);
  NumDlgTabelleEintragen(21, 4355, 15875, 12309, 776, 4);
  NumDlgTabelleEintragen(22, 4356, 15876, 12310, 778, 4);
}

tV2 Senkrechte(const tV2& v) { return {-v.y, v.x}; }

// The mark of a directed snap: a short arrow along the direction, drawn inverted.
void RichtungsmarkeMalen(tMBManager* m, const tRichtungsmarke& r) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (!k || !r.Gezeigt) return;
  HWND w = static_cast<HWND>(k->hWindow());
  HDC dc = w ? GetDC(w) : nullptr;
  if (!dc) return;
  const POINT p = k->WeltNachPixel(r.Punkt);
  const int dx = static_cast<int>(std::lround(12 * std::cos(r.Winkel)));
  const int dy = -static_cast<int>(std::lround(12 * std::sin(r.Winkel)));
  const int rop = SetROP2(dc, R2_NOTXORPEN);
  MoveToEx(dc, p.x, p.y, nullptr);
  LineTo(dc, p.x + dx, p.y + dy);
  LineTo(dc, p.x + dx / 2 - dy / 3, p.y + dy / 2 + dx / 3);
  SetROP2(dc, rop);
  ReleaseDC(w, dc);
}

}  // namespace kwerkzeug_intern

namespace kwi = kwerkzeug_intern;

// ---- shared services --------------------------------------------------------------------------------

void Fehlerpiep() { ZyklusFehlerton(); }

int32_t Fehlerpiepse() { return WerkzeugZustand().Fehlertoene; }

bool StrgPhysischGedrueckt() {
  if (kwi::g_strg >= 0) return kwi::g_strg != 0;
  return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

void StrgZustandVorgeben(int32_t zustand) { kwi::g_strg = zustand; }

bool PerMausAktiv() { return MausTrotzNumerik(); }

tkvKonstMBManager* AktiverPlanManager() {
  if (kwi::g_planManager) return kwi::g_planManager;
  return kwi::g_planManagerQuelle ? kwi::g_planManagerQuelle() : nullptr;
}

void AktivenPlanManagerVorgeben(tkvKonstMBManager* manager) { kwi::g_planManager = manager; }
void PlanManagerQuelleSetzen(tPlanManagerQuelle quelle) { kwi::g_planManagerQuelle = quelle; }

bool FolieGeclippt = false;

void SchnittfangErlauben(bool erlaubt, TBPObject* schnittFenster) {
  kwi::g_schnittfang = erlaubt;
  kwi::g_schnittfangFenster = schnittFenster;
}

bool SchnittfangErlaubtIn(TBPObject* schnittFenster) {
  return kwi::g_schnittfang && (!kwi::g_schnittfangFenster || kwi::g_schnittfangFenster == schnittFenster);
}

void FanglinienEndenSetzen(tFanglinienEnden leser) { kwi::g_linienEnden = leser; }

void HauptfensterQuelleSetzen(tHauptfensterQuelle quelle) { kwi::g_hauptfenster = quelle; }
HWND HauptfensterHandle() { return kwi::g_hauptfenster ? kwi::g_hauptfenster() : nullptr; }

void AnHauptfensterSenden(UINT meldung, WPARAM w, LPARAM l) {
  if (HWND h = HauptfensterHandle()) PostMessageA(h, meldung, w, l);
}

const tRichtungsmarke& Richtungsmarke() { return kwi::g_richtungsmarke; }

void RichtungsmarkeSetzen(tMBManager* m, const tV2& p, float winkel) {
  RichtungsmarkeEntfernen();
  kwi::g_richtungsmarke = {true, p, winkel};
  kwi::g_richtungsmarkeManager = m;
  kwi::RichtungsmarkeMalen(m, kwi::g_richtungsmarke);
}

void RichtungsmarkeEntfernen() {
  if (!kwi::g_richtungsmarke.Gezeigt) return;
  kwi::RichtungsmarkeMalen(kwi::g_richtungsmarkeManager, kwi::g_richtungsmarke);   // inverted: erases it
  kwi::g_richtungsmarke.Gezeigt = false;
  kwi::g_richtungsmarkeManager = nullptr;
}

// ---- descriptors ------------------------------------------------------------------------------------

void NumDlgTabelleEintragen(int32_t typ, int32_t vorlage, int32_t hilfe, int32_t hinweis, int32_t bild,
                            int32_t punkte) {
  if (typ <= 0 || typ >= kNumDlgTypen) return;
  kwi::g_tabelle[typ] = {vorlage, hilfe, hinweis, bild, punkte};
}

tNumDlgDaten NumDlgTabelle(int32_t typ) {
  kwi::WandzeilenEintragen();
  tNumDlgDaten d;
  if (typ <= 0 || typ >= kNumDlgTypen) return d;
  const kwi::tDeskriptor& z = kwi::g_tabelle[typ];
  d.DialogID = z.Vorlage;
  d.HilfeID = z.Hilfe;
  d.TitelID = z.Hinweis;
  d.BildID = z.Bild;
  d.SchrittAnzahl = z.Punkte;
  return d;
}

bool NumDlgErsteNutzung(int32_t typ) {
  kwi::ErsteNutzungVorbereiten();
  return typ >= 0 && typ < kNumDlgTypen && kwi::g_ersteNutzung[typ] != 0;
}

// ---- creation ---------------------------------------------------------------------------------------

tkvKWerkzeug::tkvKWerkzeug() : tkvWerkzeug(WerkzeugZustand().Leiste) {
  SchnittfangErlauben(false, nullptr);
  WinkelrasterBeiStart = WinkelrasterAn ? 1 : 0;
}

tkvKWerkzeug::tkvKWerkzeug(tOhneFangEinrichtung) : tkvWerkzeug(WerkzeugZustand().Leiste) {
  WinkelrasterBeiStart = WinkelrasterAn ? 1 : 0;
}

tkvKWerkzeug::~tkvKWerkzeug() {
  WerkzeugGlobaleZuruecksetzen();
  RichtungsmarkeEntfernen();
  if (Eingerichtet) WinkelrasterAn = WinkelrasterBeiStart != 0;
  derNumDialog.reset();
}

void tkvKWerkzeug::Einrichten() {
  NumDialogBereit = 0;
  if (Eingerichtet || !dieNumerischeLeiste) return;
  Eingerichtet = 1;
  tNumDlgDaten d;
  NumDlgDaten(d);
  tNumDialogFabrik fabrik = NumDialogErzeugen();
  derNumDialog = fabrik ? fabrik(d) : nullptr;
  Klassifizieren(derNumDialog.get());
  NumDialogInLeisteZeigen(derNumDialog.get(), dieNumerischeLeiste);
  NumDialogBereit = 1;
}

tNumDialogFabrik tkvKWerkzeug::NumDialogErzeugen() { return StandardNumDialogFabrik(); }

void tkvKWerkzeug::NumDlgDaten(tNumDlgDaten& daten) {
  const int32_t typ = NumDlgTyp();
  daten = NumDlgTabelle(typ);
  daten.INIAbschnittID = kNumDialogIDBasis + typ;
}

bool tkvKWerkzeug::Klassifizieren(tNumDialog* dialog) {
  if (dialog) KlassifizierenIntern(dialog);
  kwi::ErsteNutzungVorbereiten();
  const int32_t typ = NumDlgTyp();
  if (typ >= 0 && typ < kNumDlgTypen) kwi::g_ersteNutzung[typ] = 0;
  return dialog != nullptr;
}

void tkvKWerkzeug::DefiniereAlsMaus(int32_t schritt) {
  if (derNumDialog) derNumDialog->DefiniereAlsMaus(schritt);
}

void tkvKWerkzeug::DefiniereAlsXY(int32_t schritt, int32_t steuerID) {
  DefiniereAlsXY(schritt, steuerID, [this](int32_t s) { return SchrittBeenden(s); });
}

void tkvKWerkzeug::DefiniereAlsXY(int32_t schritt, int32_t steuerID, tSchrittEnde ende) {
  if (!derNumDialog) return;
  derNumDialog->DefiniereAlsXY(
      schritt, steuerID, [this](int32_t s, const tV2& p) { return XYVeraendert(s, p); }, std::move(ende));
  if (schritt > HoechsterNumSchritt) HoechsterNumSchritt = schritt;
}

void tkvKWerkzeug::DefiniereAlsAbstand(int32_t schritt, int32_t steuerID, tSchrittEnde ende) {
  if (!derNumDialog) return;
  derNumDialog->DefiniereAlsAbstand(
      schritt, steuerID, [this](int32_t s, float w) { return AbstandVeraendert(s, w); }, std::move(ende));
}

void tkvKWerkzeug::DefiniereAlsLaenge(int32_t schritt, int32_t steuerID, tSchrittEnde ende) {
  if (!derNumDialog) return;
  derNumDialog->DefiniereAlsLaenge(
      schritt, steuerID, [this](int32_t s, float w) { return LaengeVeraendert(s, w); }, std::move(ende));
}

// ---- mouse and snapping ---------------------------------------------------------------------------------

void tkvKWerkzeug::xyMaus(tMBManager* m, const tV2& p, bool shift) {
  if (!MausEingabeErlaubt()) return;
  ShiftBeimFangen = shift;
  const bool neu = FangeAuf(m, p, false, m ? m->Planmassstab : 1.0f);
  ShiftBeimFangen = false;
  if (!neu) return;
  if (NumerischeEingabeAktiv()) MausHatVorrang = 1;
  if (ModifiziereFangpunkt()) ZeigeNumFangpunkt(m, true);
  FangpunktBewegt(m);
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  const bool zyklusZeigtInfo = k && k->inEinemZyklus() && k->derZyklushandler->xyMausInfo();
  if (!zyklusZeigtInfo) xyMausInfo(m, Fangpunkt);
}

void tkvKWerkzeug::FangpunktBewegt(tMBManager* m) {
  HWND w = m ? static_cast<HWND>(m->hWindow()) : nullptr;
  HDC dc = SelbstZeichnen(m) && w ? GetDC(w) : nullptr;
  if (!dc) {
    FangpunktBewegtIntern(m);
    return;
  }
  const int rop = SetROP2(dc, R2_NOT);
  WerkzeugFeedbackBinden(m, this, dc, nullptr);   // the old drawing is erased by drawing it again
  FangpunktBewegtIntern(m);
  Zeichnen(dc, m, nullptr);
  SetROP2(dc, rop);
  ReleaseDC(w, dc);
}

void tkvKWerkzeug::FangpunktBewegtIntern(tMBManager* m) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (k && k->inEinemZyklus()) k->ZyklusMove(Fangpunkt, false);
  if (NumerischeEingabeAktiv() && MausEingabeErlaubt()) rFangAnzeigen(m);
}

void tkvKWerkzeug::rFangAnzeigen(tMBManager* m) {
  if (FangRichtungGueltig) RichtungsmarkeSetzen(m, Fangpunkt, std::atan2(FangRichtung.y, FangRichtung.x));
  else RichtungsmarkeEntfernen();
}

uint8_t tkvKWerkzeug::PaPFangExt(tMBManager* m, const tV2& maus, tV2& punkt, float massstab) {
  tFanginfo info;
  tV2 richtung{1, 0};
  const uint8_t art = FangpunktSuchenErweitert(m, maus, punkt, massstab, info, richtung);
  Fangpunkt = punkt;
  FangRichtung = richtung;
  const bool linie = info.InfoArt == 1 && info.Objekt;
  tV2 erster, zweiter;
  if (art == FangartPunkt && richtung.x == 0.5f && richtung.y == 0 && info.InfoArt == 1) {
    FangRichtungGueltig = 0;
    if (linie && kwi::g_linienEnden && kwi::g_linienEnden(info.Objekt, erster, zweiter)) {
      const tV2 d{erster.x - zweiter.x, erster.y - zweiter.y};
      const float l = std::sqrt(d.x * d.x + d.y * d.y);
      if (l > 0) {
        FangRichtung = {d.x / l, d.y / l};
        FangRichtungGueltig = 1;
      }
    }
  } else {
    const bool echt = !(richtung.x == 0.5f && richtung.y == 0);
    FangRichtungGueltig = (art == FangartStrecke || (art == FangartPunkt && echt)) ? 1 : 0;
  }
  if (FangRichtungGueltig) {
    // The side normal: towards the mouse, or for a line object always its negated perpendicular.
    tV2 n = kwi::Senkrechte(FangRichtung);
    const bool umdrehen = linie ? true : (maus.x - Fangpunkt.x) * n.x + (maus.y - Fangpunkt.y) * n.y < 0;
    if (umdrehen) n = {-n.x, -n.y};
    FangRichtung = n;
  } else {
    FangRichtung = {1, 0};
  }
  FangErgebnis = art;
  return art;
}

void tkvKWerkzeug::AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen) {
  (void)p, (void)punktNehmen;
  if (MausEingabeErlaubt()) FangeAuf(m, Fangpunkt, true, m ? m->Planmassstab : 1.0f);
  FangpunktBewegt(m);
}

// ---- step ends ------------------------------------------------------------------------------------------

void tkvKWerkzeug::ReturnWurdeGedrueckt(tMBManager* m, bool shift, bool ctrl, int32_t vonKlick, int32_t, int32_t) {
  ReturnWurdeGedruecktEX(m, shift, ctrl, vonKlick != 0, nullptr);
}

void tkvKWerkzeug::ReturnWurdeGedruecktEX(tMBManager* m, bool shift, bool ctrl, bool vonKlick,
                                          tReturnReaktion reaktion) {
  const int32_t schritt = Schritt;
  const tV2 punkt = Fangpunkt, richtung = FangRichtung;
  const bool nachfuehren = APbeiReturnNachfuehren();
  if (m) {
    if (reaktion) (this->*reaktion)(m, Fangpunkt, shift, ctrl, vonKlick);
    else ReturnWurdeGedruecktIntern(m, Fangpunkt, shift, ctrl, vonKlick);
  }
  WinkelrasterEingabeBeginnen();   // a raster toggled for this input ends with it
  if (FolieGeclippt) {
    FolieGeclippt = false;
    return;
  }
  try {
    if (nachfuehren && !SchrittTotalFixiert(schritt)) {
      HWND w = m ? static_cast<HWND>(m->hWindow()) : nullptr;
      InvalidiereDenArbeitspunkt(w, nullptr);
      tArbeitspunkt& ap = Arbeitspunkt();
      ap.Ursprung = punkt;
      const bool mitRichtung = StrgPhysischGedrueckt() && vonKlick;
      ap.Winkel = mitRichtung ? std::atan2(richtung.y, richtung.x) : 0.0f;
      InvalidiereDenArbeitspunkt(w, nullptr);
    }
  } catch (...) {
  }
  try {
    XYVeraendert(Schritt, Fangpunkt);
  } catch (...) {
  }
  FolieGeclippt = false;
}

void tkvKWerkzeug::ReturnWurdeGedruecktIntern(tMBManager*, const tV2&, bool, bool, bool) {}

void tkvKWerkzeug::ReturnBeiOK(tMBManager* m, const tV2&, bool, bool, bool) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (k && k->inEinemZyklus()) k->ZyklusLButtonDown(Fangpunkt, true, false);
}

void tkvKWerkzeug::ReturnBeiNeueStrecke(tMBManager* m, const tV2&, bool, bool, bool) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (!k || !k->inEinemZyklus()) return;
  const tV2 behalten = Fangpunkt;
  k->ZyklusLButtonDown(behalten, false, false);
  SetzeXY(0, behalten, false);
  SchrittNr(1);
}

void tkvKWerkzeug::ReaktionBeiOK() { SchrittBeendenEX(Schritt, &tkvKWerkzeug::ReturnBeiOK); }
void tkvKWerkzeug::ReaktionBeiNeueStrecke() { SchrittBeendenEX(Schritt, &tkvKWerkzeug::ReturnBeiNeueStrecke); }

bool tkvKWerkzeug::SchrittBeenden(int32_t schritt) { return SchrittBeendenEX(schritt, nullptr); }

bool tkvKWerkzeug::SchrittBeendenEX(int32_t schritt, tReturnReaktion reaktion) {
  tkvKonstMBManager* m = AktiverPlanManager();
  if (schritt != Schritt || !m) return false;
  ReturnWurdeGedruecktEX(m, false, false, false, reaktion);
  return true;
}

bool tkvKWerkzeug::XYVeraendert(int32_t schritt, const tV2& p) {
  tkvKonstMBManager* m = AktiverPlanManager();
  if (schritt != Schritt || !m) return false;
  Fangpunkt = p;
  ZeigeNumFangpunkt(m, true);
  FangpunktBewegt(m);
  return false;
}

// ---- the numeric dialog ---------------------------------------------------------------------------------

bool tkvKWerkzeug::SetzeXY(int32_t schritt, const tV2& p, bool getippt) {
  return NumerischeEingabeAktiv() && derNumDialog && derNumDialog->SetzeXY(schritt, p, getippt);
}

bool tkvKWerkzeug::HoleXY(int32_t schritt, tV2& p) {
  return NumerischeEingabeAktiv() && derNumDialog && derNumDialog->HoleXY(schritt, p);
}

bool tkvKWerkzeug::SetzeLD(int32_t schritt, float wert, bool getippt) {
  return NumerischeEingabeAktiv() && derNumDialog && derNumDialog->SetzeLD(schritt, wert, getippt);
}

bool tkvKWerkzeug::HoleLD(int32_t schritt, float& wert) {
  return NumerischeEingabeAktiv() && derNumDialog && derNumDialog->HoleLD(schritt, wert);
}

bool tkvKWerkzeug::Modifizierepunkt(int32_t schritt, tV2& p) {
  if (!NumerischeEingabeAktiv()) return false;
  const tV2 vorher = p;
  // The mouse's point shown in the dialog comes back constrained by the locked values.
  if (PerMausAktiv() && MausHatVorrang) {
    if (derNumDialog) derNumDialog->SetzeXY(schritt, p, true);
  } else {
    HoleXY(schritt, p);
  }
  return p.x != vorher.x || p.y != vorher.y;
}

bool tkvKWerkzeug::ModifiziereLaenge(int32_t schritt, float& wert, const tV2& richtung, const tV2& basis, tV2& p) {
  const tV2 vorher = p;
  wert = (p.x - basis.x) * richtung.x + (p.y - basis.y) * richtung.y;
  const float berechnet = wert;
  if (NumerischeEingabeAktiv()) {
    if (PerMausAktiv() && MausHatVorrang) {
      if (derNumDialog) derNumDialog->SetzeLDMitRueckgabe(schritt, wert);   // a locked length wins
    } else {
      HoleLD(schritt, wert);
    }
  }
  p = {basis.x + wert * richtung.x, basis.y + wert * richtung.y};
  return p.x != vorher.x || p.y != vorher.y || wert != berechnet;
}

bool tkvKWerkzeug::SchrittTotalFixiert(int32_t schritt) {
  return NumerischeEingabeAktiv() && schritt != HoechsterNumSchritt && derNumDialog &&
         derNumDialog->SchrittTotalFixiert(schritt);
}

void tkvKWerkzeug::ZeigeNumFangpunkt(tMBManager* m, bool zeigen) {
  if (zeigen && NumFangDarfSichtbarSein()) NumFangpunktZeigen(m, Fangpunkt);
  else NumFangpunktVerbergen(m);
}

void tkvKWerkzeug::InvalidiereDenArbeitspunkt(HWND fenster, const RECT* bereich) {
  if (fenster) InvalidateRect(fenster, bereich, FALSE);
}

void tkvKWerkzeug::IntSchrittNr(int32_t schritt) {
  FangRichtungGueltig = 0;
  AlleMarkierungenEntfernen(false, false, false);
  tkvWerkzeug::IntSchrittNr(schritt);
  if (derNumDialog) derNumDialog->AktiviereSchrittNr(schritt);
  ModifiziereFangpunkt();
}

void tkvKWerkzeug::NumerikWechselt(bool an) {
  NumDialogInLeisteZeigen(derNumDialog.get(), dieNumerischeLeiste);   // the dialog follows the bar
  tkvKonstMBManager* m = AktiverPlanManager();
  if (an && m) {
    if (ModifiziereFangpunkt()) ZeigeNumFangpunkt(m, true);
    FangpunktBewegt(m);
  } else if (!an) {
    MausHatVorrang = 0;
  }
  if (m) {
    if (HWND w = static_cast<HWND>(m->hWindow())) InvalidateRect(w, nullptr, FALSE);
  }
}

void tkvKWerkzeug::PerMausWechselt(bool maus) {
  (void)maus;
  NumerikWechselt(true);
}

void tkvKWerkzeug::UrsprungWechselt() {}
void tkvKWerkzeug::NeueEinheit() {}

void tkvKWerkzeug::TeileZyklusEndemit(void* zyklus) {
  tkvWerkzeug::TeileZyklusEndemit(zyklus);
  SchrittNr(0);
}

// ---- clicks ---------------------------------------------------------------------------------------------

void tkvKWerkzeug::LButtonDown(tMBManager* m, TMessage& msg) {
  if (!MausEingabeErlaubt()) {
    Fehlerpiep();
    return;
  }
  const POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  tV3 welt{};
  if (m) m->Maus2DNach3D(p, welt);
  xyMaus(m, {welt.x, welt.y}, (msg.WParam & MK_SHIFT) != 0);
  try {
    ReturnWurdeGedruecktEX(m, (msg.WParam & MK_SHIFT) != 0, (msg.WParam & MK_CONTROL) != 0, true, nullptr);
  } catch (...) {
  }
}

void tkvKWerkzeug::MetaLButtonDown(tMBManager* m, TMessage& msg) {
  // Section windows that cover the plan are not built yet: every click goes to the plan.
  LButtonDown(m, msg);
}

void tkvKWerkzeug::RButtonDown(tMBManager*, TMessage&) { AnHauptfensterSenden(kCMEscape, 0, 0); }
