#include "Wandwerkzeuge.h"

#include <cmath>

#include "Bandwurm.h"
#include "Fangpunkte.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Projekt.h"
#include "Urmauer.h"
#include "Wandsaetze.h"
#include "Wandzyklen.h"
#include "Werkzeugfabrik.h"

namespace wandwerkzeuge_intern {

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }
bool ImZyklus(tMBManager* m) {
  tkvKonstMBManager* k = Konst(m);
  return k && k->inEinemZyklus();
}
tV2 Senkrechte(const tV2& v) { return {-v.y, v.x}; }
tV2 Normiert(const tV2& v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y);
  return l > 0 ? tV2{v.x / l, v.y / l} : tV2{1, 0};
}

}  // namespace wandwerkzeuge_intern

namespace wwi = wandwerkzeuge_intern;

bool StarteWandzyklusEX(tkvKonstMBManager* m, const tV2& aktuell, const tV2& start, tV2* richtung, float dicke,
                        bool flag, bool referenzlinie, const tV2& referenzRichtung) {
  if (!m) return false;
  return m->ZyklusStarten([&]() -> tkvZyklushandler* {
    return WandZyklusErzeugen(m, aktuell, start, richtung, dicke, flag, referenzlinie, referenzRichtung);
  });
}

tkvWandZyklushandlerInterface* LaufenderWandzyklus(tMBManager* m) {
  tkvKonstMBManager* k = wwi::Konst(m);
  return k && k->inEinemZyklus() ? dynamic_cast<tkvWandZyklushandlerInterface*>(k->derZyklushandler) : nullptr;
}

// ---- the wall tool base ---------------------------------------------------------------------------------

tkvKW_Wand::tkvKW_Wand() {
  // Every wall tool starts with both wall ends on the axis.
  WandAusrichtungStart = WandAusrichtungEnde = 1;
}

float tkvKW_Wand::meineWandDicke() {
  // Beams take the wall type's thickness as their width until beam defaults exist.
  return Mauertyp(1).Dicke;
}

bool tkvKW_Wand::NumerischeEingabeMoeglich(uint8_t& detail) {
  detail = 0;
  return AktuellerKonstruktionsmodus() != OV_INPUTMODE_VirtuelleWand;
}

bool tkvKW_Wand::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  // Shift turns the angle raster round for this one snap.
  const bool raster = WinkelrasterAn;
  if (ShiftBeimFangen) WinkelrasterAn = !WinkelrasterAn;
  const uint8_t art = PaPFangExt(m, p, gefangen, massstab);
  WinkelrasterAn = raster;
  SchnittfangErlauben(true, nullptr);
  return art != FangartKeiner;
}

bool tkvKW_Wand::WandachseZumPunkt(tMBManager* m, const tV2& p, tV2& anfang, tV2& ende) {
  tkvWandZyklushandlerInterface* h = LaufenderWandzyklus(m);
  if (!h) return false;
  WandachseBerechnen(WandAusrichtungStart, WandAusrichtungEnde, h->derStartpunkt, p, h->Dicke, anfang, ende);
  return true;
}

void tkvKW_Wand::xyMausInfo(tMBManager* m, const tV2& p) {
  tV2 anfang, ende;
  if (WandachseZumPunkt(m, p, anfang, ende)) tkvKWerkzeug::xyMausInfo(m, ende);
  else tkvKWerkzeug::xyMausInfo(m, p);
}

void tkvKW_Wand::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
}

void tkvKW_Wand::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = wwi::Konst(m);
  if (!k) return;
  if (k->inEinemZyklus()) k->ZyklusLButtonDown(Fangpunkt, shift, ctrl);
  else StarteWandzyklusEX(k, Fangpunkt, Fangpunkt, nullptr, meineWandDicke(), true, shift, {1, 0});
}

void tkvKW_Wand_Mehrere::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl,
                                                    bool vonKlick) {
  // With numeric input each confirmed point continues the row of walls.
  tkvKW_Wand::ReturnWurdeGedruecktIntern(m, p, shift || NumerischeEingabeAktiv(), ctrl, vonKlick);
}

void tkvKW_Wand_Mehrere::NumDlgDaten(tNumDlgDaten& daten) {
  tkvKW_Wand_Einzeln::NumDlgDaten(daten);
  daten.BeiOK = [this] { ReaktionBeiOK(); };
  daten.BeiNeueStrecke = [this] { ReaktionBeiNeueStrecke(); };
}

// ---- the wall chain -----------------------------------------------------------------------------------

tkvKW_Wand_Bandwurm::~tkvKW_Wand_Bandwurm() { BandwurmFreigeben(); }

void tkvKW_Wand_Bandwurm::BandwurmFreigeben() {
  if (!derBandwurm) return;
  BandwurmmarkeEntfernen();
  delete derBandwurm;
  derBandwurm = nullptr;
}

tNumDialogFabrik tkvKW_Wand_Bandwurm::NumDialogErzeugen() {
  // The chain's dialog is the standard one on the chain template: it lists the chain's walls.
  return StandardNumDialogFabrik();
}

void tkvKW_Wand_Bandwurm::NumDlgDaten(tNumDlgDaten& daten) {
  tkvKW_Wand_Mehrere::NumDlgDaten(daten);
  daten.BeiOK = [this] { ReaktionBeiOK(); };
  daten.BeiAbbruch = [this] { ReaktionBeiAbbruch(); };
}

void tkvKW_Wand_Bandwurm::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsMaus(0);
  DefiniereAlsXY(1, 25616);
}

bool tkvKW_Wand_Bandwurm::WinkelrasterErlauben() {
  tkvKonstMBManager* k = AktiverPlanManager();
  const bool erlaubt = k && k->inEinemZyklus();
  WinkelrasterZulassen(erlaubt);
  return erlaubt;
}

bool tkvKW_Wand_Bandwurm::SetzeBandwurm(tBandwurm* kette) {
  if (!kette || !NumDialog() || !NumDialog()->SetzeBandwurm(kette)) {
    derBandwurm = nullptr;
    return false;
  }
  derBandwurm = kette;
  if (tkvKonstMBManager* k = AktiverPlanManager()) {
    if (HWND w = static_cast<HWND>(k->hWindow())) derBandwurm->StarteEndabnahme(w, k->Abbildung());
  }
  SchrittNr(1);
  return true;
}

void tkvKW_Wand_Bandwurm::LButtonDown(tMBManager* m, TMessage& msg) {
  if (!derBandwurm || !m || !NumDialog()) {
    tkvKW_Wand_Mehrere::LButtonDown(m, msg);
    return;
  }
  const POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  tV3 welt{};
  m->Maus2DNach3D(p, welt);
  NumDialog()->SelektiereAnPosition({welt.x, welt.y}, m->Planmassstab);
}

void tkvKW_Wand_Bandwurm::IntSchrittNr(int32_t schritt) {
  if (schritt == 0) BandwurmFreigeben();
  tkvKW_Wand_Mehrere::IntSchrittNr(schritt);
}

void tkvKW_Wand_Bandwurm::TeileZyklusEndemit(void* zyklus) {
  if (!derBandwurm) tkvKW_Wand_Mehrere::TeileZyklusEndemit(zyklus);
}

void tkvKW_Wand_Bandwurm::ReaktionBeiAbbruch() {
  tkvKonstMBManager* k = AktiverPlanManager();
  if (derBandwurm && k) {
    if (HWND w = static_cast<HWND>(k->hWindow())) derBandwurm->BeendeEndabnahme(w, k->Abbildung());
  }
  if (NumDialog()) NumDialog()->SetzeBandwurm(nullptr);
  BandwurmFreigeben();
  if (k && k->inEinemZyklus()) k->BeendeZyklus(true, false, false);
  else SchrittNr(0);
}

void tkvKW_Wand_Bandwurm::ReaktionBeiOK() {
  tkvKonstMBManager* k = AktiverPlanManager();
  if (derBandwurm && k) {
    HWND w = static_cast<HWND>(k->hWindow());
    if (w) derBandwurm->BeendeEndabnahme(w, k->Abbildung());
    BandwurmmarkeEntfernen();
    if (NumDialog()) NumDialog()->SetzeBandwurm(nullptr);
    Abgelehnt = 0;
    tkvMauerliste* liste = k->AktuelleMauerliste();
    if (liste && AktuellerKonstruktionsmodus() == OV_INPUTMODE_Wand) {
      // All walls of the chain in one undo step; a layout the model refuses adds none of them.
      int32_t gebaut = 0;
      const bool ok = liste->MehrereMauernEinfuegen(true, [&](tkvMauerliste& l, const tkvMauerliste::tMauerRueckruf& rein) {
        for (int32_t i = 0; i < derBandwurm->Count(); ++i) {
          tV2 a, e;
          float d = 0;
          if (!derBandwurm->HoleAchseUndDicke(i, a, d, e)) continue;
          if (tkvUrmauer* m = NeueMauer(&l, a, e, d)) {
            rein(m);
            ++gebaut;
          }
        }
      });
      if (!ok) {
        Abgelehnt = gebaut;
        WandNichtVerlegbarMelden();
      } else {
        ErzeugteRaeumeMelden(liste);
        GeschossOderGebaeudeGeaendert(liste->dasGeschoss, nullptr, 1);
      }
    }
    if (w) derBandwurm->Invalidieren(w, k->Abbildung());
    BandwurmFreigeben();
  }
  tkvKW_Wand_Mehrere::ReaktionBeiOK();
  SchrittNr(0);
}

// ---- the reference-line tools ----------------------------------------------------------------------------

tkvKW_Wand_Senkrecht::tkvKW_Wand_Senkrecht() {
  ReferenzRichtung = {1, 0};
  ReferenzGefangen = 0;
}

bool tkvKW_Wand_Senkrecht::WinkelrasterErlauben() {
  WinkelrasterZulassen(false);
  return false;
}

bool tkvKW_Wand_Senkrecht::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  if (wwi::ImZyklus(m)) {
    ReferenzGefangen = 0;
    return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
  }
  tFanginfo info;
  tV2 richtung{1, 0};
  const uint8_t art = FangpunktSuchenErweitert(m, p, gefangen, massstab, info, richtung, kFangPunktAufStrecke);
  ReferenzRichtung = richtung;
  ReferenzGefangen = art == FangartStrecke ? 1 : 0;
  tV2 n = wwi::Senkrechte(ReferenzRichtung);
  if ((p.x - gefangen.x) * n.x + (p.y - gefangen.y) * n.y < 0) n = {-n.x, -n.y};
  FangRichtung = n;
  FangRichtungGueltig = ReferenzGefangen;
  ReferenzRichtung = wwi::Senkrechte(FangRichtung);
  MessRichtung = wwi::Normiert(wwi::Senkrechte(ReferenzRichtung));
  FangErgebnis = art;
  return art != FangartKeiner;
}

bool tkvKW_Wand_Senkrecht::NumerischErweitert(bool flag) {
  if (!NumerischeEingabeAktiv() || (Schritt != 1 && PerMausAktiv())) return flag;
  return true;
}

bool tkvKW_Wand_Parallel::NumerischErweitert(bool flag) {
  return NumerischeEingabeAktiv() || Schritt == 0 ? true : flag;
}

bool tkvKW_Wand_Mittig::NumerischErweitert(bool flag) {
  return NumerischeEingabeAktiv() && !PerMausAktiv() ? true : flag;
}

void tkvKW_Wand_Senkrecht::ErweiterterKlick(tkvKonstMBManager* k, bool flag, bool ctrl) {
  tkvWandZyklushandlerInterface* h = LaufenderWandzyklus(k);
  if (!h) return;
  h->dieErgebnisRichtung = &MessRichtung;
  h->derErgebnisPunkt = &Referenzpunkt;
  k->ZyklusLButtonDownEX(Fangpunkt, flag, ctrl, 0, 0);
  // The click may have ended the cycle and freed nothing yet: the slots are cleared only on the
  // handler that still runs.
  if (tkvWandZyklushandlerInterface* noch = LaufenderWandzyklus(k)) noch->dieErgebnisRichtung = nullptr, noch->derErgebnisPunkt = nullptr;
}

void tkvKW_Wand_Senkrecht::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool ctrl, bool vonKlick) {
  tkvKonstMBManager* k = wwi::Konst(m);
  if (!k) return;
  if (!k->inEinemZyklus()) {
    if (!ReferenzGefangen) {
      Fehlerpiep();
      return;
    }
    StarteWandzyklusEX(k, Fangpunkt, Fangpunkt, &MessRichtung, meineWandDicke(), true, NumerischErweitert(vonKlick),
                       ReferenzRichtung);
    return;
  }
  if (Schritt == 1) ErweiterterKlick(k, NumerischErweitert(vonKlick), ctrl);
  else k->ZyklusLButtonDown(Fangpunkt, NumerischErweitert(vonKlick), ctrl);
}

void tkvKW_Wand_Mittig::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool, bool vonKlick) {
  tkvKonstMBManager* k = wwi::Konst(m);
  if (!k) return;
  if (!k->inEinemZyklus()) {
    StarteWandzyklusEX(k, Fangpunkt, Fangpunkt, nullptr, meineWandDicke(), true, NumerischErweitert(vonKlick),
                       ReferenzRichtung);
    return;
  }
  if (Schritt == 1) ErweiterterKlick(k, NumerischErweitert(vonKlick), true);
  else k->ZyklusLButtonDown(Fangpunkt, NumerischErweitert(vonKlick), true);
}

bool tkvKW_Wand_Mittig::WinkelrasterErlauben() {
  const bool erlaubt = Schritt == 1;
  WinkelrasterZulassen(erlaubt);
  return erlaubt;
}

void tkvKW_Wand_Senkrecht::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsMaus(0);
  DefiniereAlsXY(1, 25600, [this](int32_t s) { return ReferenzpunktBestimmt(s); });
  DefiniereAlsAbstand(2, 25616, [this](int32_t s) { return AbstandBestimmt(s); });
  DefiniereAlsLaenge(3, 25632, [this](int32_t s) { return LaengeBestimmt(s); });
}

void tkvKW_Wand_Mittig::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25600, [this](int32_t s) { return ReferenzpunktBestimmt(s); });
  DefiniereAlsAbstand(2, 25632, [this](int32_t s) { return AbstandBestimmt(s); });
  DefiniereAlsLaenge(3, 25648, [this](int32_t s) { return LaengeBestimmt(s); });
}

bool tkvKW_Wand_Senkrecht::ReferenzpunktBestimmt(int32_t schritt) {
  return schritt == 1 && SchrittBeendenEX(1, static_cast<tReturnReaktion>(&tkvKW_Wand_Senkrecht::ReturnBeiReferenz));
}

bool tkvKW_Wand_Senkrecht::AbstandBestimmt(int32_t schritt) {
  return schritt == 2 && SchrittBeendenEX(2, static_cast<tReturnReaktion>(&tkvKW_Wand_Senkrecht::ReturnBeiAbstand));
}

bool tkvKW_Wand_Senkrecht::LaengeBestimmt(int32_t schritt) { return schritt == 3 && SchrittBeendenEX(3, nullptr); }

void tkvKW_Wand_Senkrecht::ReturnBeiReferenz(tMBManager* m, const tV2&, bool, bool, bool) {
  Referenzpunkt = Abstandspunkt = Fangpunkt;
  if (tkvKonstMBManager* k = wwi::Konst(m)) ErweiterterKlick(k, true, true);
  SchrittNr(2);
}

void tkvKW_Wand_Senkrecht::ReturnBeiAbstand(tMBManager* m, const tV2&, bool, bool ctrl, bool) {
  Abstandspunkt = Fangpunkt;
  if (tkvKonstMBManager* k = wwi::Konst(m)) k->ZyklusLButtonDown(Fangpunkt, true, ctrl);
  SchrittNr(3);
}

bool tkvKW_Wand_Senkrecht::AbstandVeraendert(int32_t schritt, float wert) {
  return XYVeraendert(schritt, {Referenzpunkt.x + wert * MessRichtung.x, Referenzpunkt.y + wert * MessRichtung.y});
}

bool tkvKW_Wand_Senkrecht::LaengeVeraendert(int32_t schritt, float wert) {
  return XYVeraendert(schritt, {Abstandspunkt.x + wert * MessRichtung.x, Abstandspunkt.y + wert * MessRichtung.y});
}

bool tkvKW_Wand_Senkrecht::ModifiziereFangpunkt() {
  if (!NumerischeEingabeAktiv()) return false;
  bool geaendert = false;
  const auto schritt = [&](int32_t s) {
    if (s == 1) {
      geaendert |= Modifizierepunkt(1, Fangpunkt);
      Referenzpunkt = Fangpunkt;
    } else if (s == 2) {
      geaendert |= ModifiziereLaenge(2, AbstandWert, MessRichtung, Referenzpunkt, Fangpunkt);
      Abstandspunkt = Fangpunkt;
    } else if (s == 3) {
      geaendert |= ModifiziereLaenge(3, LaengeWert, MessRichtung, Abstandspunkt, Fangpunkt);
    }
  };
  if (PerMausAktiv()) {
    for (int32_t s = SchrittVon; s <= SchrittBis; ++s) schritt(s);
    return geaendert;
  }
  if (Schritt == 1) return tkvKWerkzeug::ModifiziereFangpunkt();
  schritt(Schritt);
  return geaendert;
}

bool tkvKW_Wand_Mittig::ModifiziereFangpunkt() {
  if (NumerischeEingabeAktiv() && !PerMausAktiv() && Schritt == 0) return Modifizierepunkt(0, Fangpunkt);
  return tkvKW_Wand_Senkrecht::ModifiziereFangpunkt();
}

// ---- the factory's rows --------------------------------------------------------------------------------

namespace wandwerkzeuge_intern {

tkvWerkzeug* WandwerkzeugNachArt(const tWerkzeugwahl& w) {
  switch (w.Art) {
    case 0: return new tkvKW_Wand_Mehrere;
    case 1: return new tkvKW_Wand_Einzeln;
    case 2: return new tkvKW_Wand_Senkrecht;
    case 3: return new tkvKW_Wand_Winklig;
    case 4: return new tkvKW_Wand_Parallel;
    case 5: return new tkvKW_Wand_Mittig;
    case 6: return new tkvKW_Wand_ParallelNumerisch;
    case 7: return new tkvKW_Wand_Bandwurm;
    default: return nullptr;
  }
}

}  // namespace wandwerkzeuge_intern

void WandwerkzeugeEintragen() {
  WandbearbeitungswerkzeugeEintragen();
  for (int32_t modus : {OV_INPUTMODE_Wand, OV_INPUTMODE_Unterzug, OV_INPUTMODE_Ueberzug, OV_INPUTMODE_VirtuelleWand})
    WerkzeugZeileEintragen(modus, wwi::WandwerkzeugNachArt);
}
