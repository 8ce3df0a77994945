#include "NumBandwurm.h"

#include <cmath>
#include <cstdio>

#include "Bandwurm.h"
#include "Einstellungen.h"
#include "KonstMBManager.h"
#include "OwlApp.h"
#include "Planansicht.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "kvMDIFenster.h"

namespace numbandwurm_intern {

constexpr float kPi = 3.14159265358979f;
constexpr float kEpsilon = 4e-4f;
constexpr uint16_t kSeitenSchluessel = 8;   // key of the side, after the point step's keys

float Abstand(const tV2& a, const tV2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The plan manager of the main window's current view; nil without one.
tkvKonstMBManager* Manager() {
  TApplication* app = Application();
  auto* haupt = app ? dynamic_cast<tkvMDIfenster*>(app->MainWindow) : nullptr;
  return haupt ? dynamic_cast<tkvKonstMBManager*>(haupt->AktuellerMBManager(false)) : nullptr;
}

// The angle reduced into (-pi, pi].
float Normiert(float w) {
  w = std::fmod(w, 2 * kPi);
  if (w < 0) w += 2 * kPi;
  if (w > kPi) w -= 2 * kPi;
  return w;
}

}  // namespace numbandwurm_intern

namespace nbi = numbandwurm_intern;

// ---- edit ----------------------------------------------------------------------------------------

std::string tSpeziellesBWEdit::SingleInText(float x, int32_t dezimalen) {
  if (Einheit != kEinheitGrad) x = std::round(x / 0.0005f) * 0.0005f;
  return tSpeziellesEdit::SingleInText(x, dezimalen);
}

// ---- point step ----------------------------------------------------------------------------------

tXYBandwurmSV::tXYBandwurmSV(tkvNumBandwurm* dialog, uint16_t abschnitt, uint16_t schluessel, bool ausEinstellungen)
    : tXYSV(dialog, 1, abschnitt, schluessel,
            [dialog](int32_t, const tV2& p) {
              if (dialog->KannReagieren()) dialog->NeuesEnde(p, true);
              return true;
            },
            [dialog](int32_t) {
              dialog->WandWeiter(1);
              return true;
            },
            ausEinstellungen, &dialog->KopieLetzte, &dialog->KopieVorgaben),
      derBWDialog(dialog) {
  SeiteLesen(ausEinstellungen);
}

void tXYBandwurmSV::SeiteLesen(bool ausEinstellungen) {
  Fix[0] = Fix[1] = 0;
  PerMaus = 0;
  if (!ausEinstellungen && Letzte) {
    derBWDialog->Seite = BandwurmStandardBezugsseite;
  } else {
    const char* abschnitt = Abschnitt ? ResText(Abschnitt) : nullptr;
    if (abschnitt && *abschnitt) {
      tINIAbschnittWechsel wechsel(abschnitt);
      const auto seite = static_cast<uint8_t>(
          INILongLesenBegrenzt(Schluessel + nbi::kSeitenSchluessel, BandwurmStandardBezugsseite, 0, 2));
      derBWDialog->Seite = BandwurmStandardBezugsseite = seite;
    }
    StartSchreiben();
  }
  // The chain's point is always shown relative and polar: length and angle of the side.
  const tV2 w = MacheAbsolut();
  relAbsPol = 2;
  rel = pol = true;
  MacheRelativ(w);
  Welt = MacheAbsolut();
}

void tXYBandwurmSV::StandardSchreiben() {
  tXYSV::StandardSchreiben();
  BandwurmStandardBezugsseite = derBWDialog->Seite;
  const char* abschnitt = Abschnitt ? ResText(Abschnitt) : nullptr;
  if (!abschnitt || !*abschnitt) return;
  tINIAbschnittWechsel wechsel(abschnitt);
  INILongSchreiben(Schluessel + nbi::kSeitenSchluessel, derBWDialog->Seite);
}

void tXYBandwurmSV::AufDefaultwerteSetzen() {
  tXYSV::AufDefaultwerteSetzen();
  BandwurmStandardBezugsseite = kSeiteAchse;
}

void tXYBandwurmSV::SetzeXY(tV2& p, bool zurueck) {
  tXYSV::SetzeXY(p, zurueck);
  UeberpruefeVerfuegbarkeit();
}

void tXYBandwurmSV::Aktivieren(bool an, bool markieren) {
  tXYSV::Aktivieren(an, markieren);
  if (an) UeberpruefeVerfuegbarkeit();
}

void tXYBandwurmSV::ControlsAnlegen(tkvNumDialog* fenster) {
  const uint8_t laenge = Laengeneinheit();
  new tSpeziellesBWEdit(fenster, ErsteID + numid::Wert1, laenge, &Werte[0], -100, 100);
  new tSpeziellesBWEdit(fenster, ErsteID + numid::Wert2, pol ? kEinheitGrad : laenge, &Werte[1], -100, 100);
}

void tXYBandwurmSV::UeberpruefeVerfuegbarkeit() {
  if (!Aktiv) return;
  tBandwurm* kette = derBWDialog->Bandwurm();
  const bool wild = derBWDialog->Variabel != 0;
  HWND d = derDialog ? derDialog->FensterHandle() : nullptr;
  if (d) {
    const bool frei = kette && (wild || kette->nVariableSeiten() <= 1);
    EnableWindow(GetDlgItem(d, bwid::Wild), frei);
  }
  // A free wall takes its length from the closing: only its angle is typed.
  if (wild && relAbsPol == 2) {
    Fix[0] = 1;
    if (HWND e = Fenster(numid::Wert1)) EnableWindow(e, FALSE);
  } else {
    Fix[0] = 0;
    if (HWND e = Fenster(numid::Wert1)) EnableWindow(e, TRUE);
  }
  if (HWND e = Fenster(Fix[0] ? numid::Wert2 : numid::Wert1)) FokusUndAlles(e);
}

// ---- dialog --------------------------------------------------------------------------------------

tkvNumBandwurm::tkvNumBandwurm(const tNumDlgDaten& daten) : tNumDialog([&] {
  tNumDlgDaten d = daten;
  d.SchrittAnzahl = 2;
  return d;
}()) {
  Seite = BandwurmStandardBezugsseite;
}

void tkvNumBandwurm::DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung, tSchrittEnde) {
  if (schritt != 1 || derXYBandwurmSV) return;
  const int32_t art = Daten().INIAbschnittID;
  const bool lesen = NumWerteErstmals(art, 1);
  // The chain's own copies: never locked, never following the mouse.
  KopieLetzte = *LetzteXYWerte(art, 1);
  KopieLetzte.PerMaus = KopieLetzte.dx_x_l_fix = KopieLetzte.dy_y_phi_fix = 0;
  KopieVorgaben = tXYSchrittWerte{};
  KopieVorgaben.PerMaus = 0;
  KopieVorgaben.relAbsPol = 2;
  try {
    auto sv = std::make_unique<tXYBandwurmSV>(this, static_cast<uint16_t>(art), static_cast<uint16_t>(steuerID), lesen);
    derXYBandwurmSV = sv.get();
    VerwalterEinsetzen(1, std::move(sv), steuerID);
  } catch (...) {
    derXYBandwurmSV = nullptr;
  }
}

HWND tkvNumBandwurm::Item(int32_t id) const {
  HWND d = FensterHandle();
  return d ? GetDlgItem(d, id) : nullptr;
}

bool tkvNumBandwurm::SetzeBandwurm(tBandwurm* kette) {
  derBandwurm = kette;
  Reagieren = false;
  if (!kette) return true;
  AktuelleWand = 0;
  Seite = BandwurmStandardBezugsseite;
  Wandanzahl = kette->Count();
  SelektiereWandNr(0, true, true);
  Reagieren = true;
  return true;
}

bool tkvNumBandwurm::SelektiereAnPosition(const tV2& p, float massstab) {
  if (!derBandwurm) return false;
  int32_t i = -1;
  uint8_t seite = Seite;
  if (!derBandwurm->SelektiereAnPosition(p, i, seite, massstab)) return false;
  Seite = seite;
  Invalidieren(true, true);
  SelektiereWandNr(i, true, true);
  return true;
}

bool tkvNumBandwurm::WanddatenHolen() {
  tBWWanddaten d;
  if (!derBandwurm || !derBandwurm->HoleWanddaten(AktuelleWand, d)) return false;
  std::copy(std::begin(d.Laengen), std::end(d.Laengen), std::begin(Laengen));
  VorRichtung = d.VorRichtung;
  RefEnde = d.RefEnde;
  RefAnfang = d.RefAnfang;
  Dicke = d.Dicke;
  Seite = d.Seite;
  LinksNutzbar = d.LinksNutzbar;
  RechtsNutzbar = d.RechtsNutzbar;
  Variabel = d.Variabel ? 1 : 0;
  HatNaechste = d.HatNaechste;
  Winkel = d.Winkel;
  return true;
}

void tkvNumBandwurm::Invalidieren(bool wand, bool marken) {
  tkvKonstMBManager* m = nbi::Manager();
  HWND w = m ? static_cast<HWND>(m->hWindow()) : nullptr;
  if (!w || !derBandwurm) return;
  const tPlanAbbildung a = m->Abbildung();
  if (wand) derBandwurm->WandInvalidieren(AktuelleWand, w, a);
  if (marken) {
    derBandwurm->WinkelInvalidieren(w, a);
    InvalidateRect(w, nullptr, FALSE);   // the working point's marks
  }
}

void tkvNumBandwurm::SelektiereWandNr(int32_t i, bool arbeitspunkt, bool markieren) {
  if (!derBandwurm || i < 0 || i >= derBandwurm->Count()) return;
  AktuelleWand = i;
  derBandwurm->MarkiereWand(i, Seite);
  WanddatenHolen();
  WandAnzeigen();
  SetzeWanddaten(arbeitspunkt, markieren);
  derBandwurm->MarkiereWinkel(i, true, HatNaechste);
  Invalidieren(true, true);
}

// The side buttons, with only the usable faces enabled.
void tkvNumBandwurm::WandAnzeigen() {
  if (!FensterHandle()) return;
  const int32_t knoepfe[3] = {bwid::Rechts, bwid::Links, bwid::Achse};
  for (uint8_t s = 0; s < 3; ++s) {
    HWND k = Item(knoepfe[s]);
    SendMessageA(k, BM_SETCHECK, s == Seite ? BST_CHECKED : BST_UNCHECKED, 0);
    const bool nutzbar = s == kSeiteAchse || (s == kSeiteLinks ? LinksNutzbar : RechtsNutzbar);
    EnableWindow(k, derBandwurm && nutzbar);
  }
}

void tkvNumBandwurm::SetzeWanddaten(bool arbeitspunkt, bool markieren) {
  AktuelleLaenge = Laengen[Seite < 3 ? Seite : kSeiteAchse];
  if (HWND e = Item(bwid::Dicke)) {
    EnableWindow(e, TRUE);
    if (auto* edit = dynamic_cast<tSpeziellesEdit*>(FensterObjektVonHandle(e))) edit->TransferEX(tfSetData, true);
  }
  if (arbeitspunkt) ArbeitspunktSetzen();
  if (HWND wild = Item(bwid::Wild)) {
    CheckDlgButton(FensterHandle(), bwid::Wild, Variabel ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(wild, Variabel || (derBandwurm && derBandwurm->nVariableSeiten() < 2));
  }
  if (derXYBandwurmSV) {
    tV2 ende = RefEnde;
    const bool alt = Reagieren;
    Reagieren = false;   // showing the wall is no change of it
    derXYBandwurmSV->SetzeXY(ende, false);
    Reagieren = alt;
    AktiviereSchrittNr(1);
    derXYBandwurmSV->Aktivieren(true, markieren);
  }
}

void tkvNumBandwurm::ArbeitspunktSetzen() {
  ArbeitspunktWirdGesetzt = true;
  tBWWanddaten d;
  if (derBandwurm && derBandwurm->HoleWanddaten(AktuelleWand, d)) {
    RefAnfang = d.RefAnfang;
    VorRichtung = d.VorRichtung;
  }
  Invalidieren(false, true);
  Arbeitspunkt().Ursprung = RefAnfang;
  Arbeitspunkt().Winkel = std::atan2(VorRichtung.y, VorRichtung.x);
  Invalidieren(false, true);
  ArbeitspunktWirdGesetzt = false;
}

void tkvNumBandwurm::NeuesEnde(const tV2& p, bool vonSchritt) {
  if (imNeuenEnde || !derBandwurm || nbi::Abstand(p, RefEnde) < nbi::kEpsilon) return;
  tBWWanddaten d;
  if (derBandwurm->HoleWanddaten(AktuelleWand, d)) RefAnfang = d.RefAnfang, VorRichtung = d.VorRichtung;
  // A wall needs a length: an end on its start has neither length nor direction.
  if (nbi::Abstand(p, RefAnfang) < nbi::kEpsilon) return;
  imNeuenEnde = true;
  float laenge = 0;
  tV2 richtung = VorRichtung;
  const tArbeitspunkt& ap = Arbeitspunkt();
  if (vonSchritt && derXYBandwurmSV && derXYBandwurmSV->pol && ap.Ursprung.x == RefAnfang.x &&
      ap.Ursprung.y == RefAnfang.y) {
    laenge = nbi::Abstand(p, ap.Ursprung);
    richtung = {std::cos(ap.Winkel), std::sin(ap.Winkel)};
  } else {
    laenge = nbi::Abstand(p, RefAnfang);
  }
  const float winkel =
      nbi::Normiert(std::atan2(richtung.y, richtung.x) + nbi::kPi - std::atan2(p.y - RefAnfang.y, p.x - RefAnfang.x));
  if (std::fabs(laenge - AktuelleLaenge) > nbi::kEpsilon) {
    derBandwurm->WandNeueLaenge(AktuelleWand, Seite, false, laenge);
    AktuelleLaenge = laenge;
  }
  NeuerWinkel(winkel);
  RefEnde = p;
  if (Variabel) SelektiereWandNr(AktuelleWand, true, false);
  else ArbeitspunktSetzen();
  imNeuenEnde = false;
}

void tkvNumBandwurm::NeuerWinkel(float w) {
  Invalidieren(false, true);
  if (AktuelleWand > 0) {
    derBandwurm->WandNeuerWinkel(AktuelleWand - 1, Seite, w);
    derBandwurm->MarkiereWinkel(AktuelleWand - 1, true, true);
  } else {
    derBandwurm->NeuerAnfangsWinkel(Seite, w);
  }
  Invalidieren(true, true);
  ArbeitspunktSetzen();
}

void tkvNumBandwurm::WandWeiter(int32_t richtung) {
  if (!derBandwurm || derBandwurm->Count() == 0) return;
  Invalidieren(true, true);
  const int32_t n = derBandwurm->Count();
  SelektiereWandNr(((AktuelleWand + richtung) % n + n) % n, true, true);
}

void tkvNumBandwurm::SeiteGewaehlt(uint8_t seite) {
  if (!KannReagieren()) return;
  Seite = seite;
  SelektiereWandNr(AktuelleWand, true, seite == kSeiteAchse);
}

void tkvNumBandwurm::VariabelGeaendert(bool an) {
  if (!KannReagieren()) return;
  derBandwurm->WandWildChar(AktuelleWand, an);
  Variabel = an ? 1 : 0;
  if (an) SelektiereWandNr(AktuelleWand, true, false);
  else if (derXYBandwurmSV) derXYBandwurmSV->Aktivieren(true, false);
  if (Fenster()) Fenster()->LetztesEditFokussieren();
}

void tkvNumBandwurm::DickeGeaendert(float d) {
  Dicke = d;
  if (!KannReagieren()) return;
  derBandwurm->WandNeueDicke(AktuelleWand, d);
  ArbeitspunktSetzen();
  Invalidieren(true, true);
}

void tkvNumBandwurm::UrsprungWechselt() {
  if (!ArbeitspunktWirdGesetzt) tNumDialog::UrsprungWechselt();
}

void tkvNumBandwurm::NeueEinheit() {
  tNumDialog::NeueEinheit();
  if (auto* e = dynamic_cast<tSpeziellesEdit*>(FensterObjektVonHandle(Item(bwid::Dicke))))
    e->SetzeNeueEinheit(Laengeneinheit());
}

void tkvNumBandwurm::OK() {
  if (derXYBandwurmSV) derXYBandwurmSV->EvtlDatenVorEndeUebertragen();
  if (derBandwurm && derBandwurm->KannSchliessen()) derBandwurm->AutoSchliessen();
  derBandwurm = nullptr;
  Reagieren = false;
  tNumDialog::OK();
}

void tkvNumBandwurm::Abbrechen() {
  derBandwurm = nullptr;
  Reagieren = false;
  tNumDialog::Abbrechen();
}

void tkvNumBandwurm::FensterControlsAnlegen(tkvNumDialog* fenster) {
  auto* dicke = new tSpeziellesEdit(fenster, bwid::Dicke, Laengeneinheit(), &Dicke, 0.01f, 10);
  (void)dicke;
}

bool tkvNumBandwurm::FensterKommando(int32_t id) {
  switch (id) {
    case bwid::Naechste: WandWeiter(1); return true;
    case bwid::Vorherige: WandWeiter(-1); return true;
    case bwid::Rechts: SeiteGewaehlt(kSeiteRechts); return true;
    case bwid::Links: SeiteGewaehlt(kSeiteLinks); return true;
    case bwid::Achse: SeiteGewaehlt(kSeiteAchse); return true;
    case bwid::Wild: VariabelGeaendert(IsDlgButtonChecked(FensterHandle(), bwid::Wild) == BST_CHECKED); return true;
    default: return false;
  }
}

bool tkvNumBandwurm::FensterVeraendert(int32_t id, float wert) {
  if (id != bwid::Dicke) return false;
  DickeGeaendert(wert);
  return true;
}
