// The view bar's rules: what it shows and enables for the active view's kind, and the symbols
// of its multi-buttons.
#include "Viewleiste.h"

#include <windows.h>

#include <algorithm>

#include "Symbolleiste.h"

namespace viewleiste_intern {

using namespace viewleiste;

bool Ist3DArt(uint8_t art) { return art == 1 || art == 2 || art == 4 || art == 6; }

tKnopfRegel Regel(uint16_t meldung, bool sichtbar, bool aktivSetzen, bool aktiv) {
  tKnopfRegel r;
  r.Meldung = meldung;
  r.Sichtbar = sichtbar;
  r.Aktiv = !aktivSetzen ? tKnopfRegel::Lassen : aktiv ? tKnopfRegel::An : tKnopfRegel::Aus;
  return r;
}

tMultiknopf* Multi(tSymbolleiste& leiste, uint16_t meldung) { return dynamic_cast<tMultiknopf*>(leiste.KnopfmitMeldung(meldung)); }

void SymbolSetzen(tMultiknopf* k, int symbol) {
  if (k && symbol >= 0 && symbol < k->AnzahlSymbole) k->SetzeSymbol(symbol);
}

void Zustand(tSymbolleiste& leiste, uint16_t meldung, bool unten) {
  if (auto* k = dynamic_cast<tStatusknopf*>(leiste.KnopfmitMeldung(meldung))) k->NeuerZustand(unten);
}

// Symbols a strip holds: a button may offer fewer than it has, never more.
int StreifenSymbole(const tMultiknopf& k) {
  if (!k.Streifen || k.SymbolBreite <= 0) return k.AnzahlSymbole;
  BITMAP bm{};
  if (!GetObjectA(k.Streifen, sizeof bm, &bm)) return k.AnzahlSymbole;
  return (bm.bmWidth + 1) / (k.SymbolBreite + 1);
}

}  // namespace viewleiste_intern

bool tViewleistenLage::AVIAnzeigen() const { return Status.Art == 2 && !Kameraviews; }

int ViewleistenSymbol(uint8_t variante, uint8_t unterart) {
  static constexpr int kNachUnterart[6] = {0, 2, 4, 1, 3, 6};
  if (variante == 0) return 0;
  if (variante == 2) return 5;
  return unterart <= 5 ? kNachUnterart[unterart] : 0;
}

int Symbolanzahl(uint16_t radioId, bool hatSchnitte) {
  if (radioId == 2) return hatSchnitte ? 2 : 1;
  return hatSchnitte ? 7 : 6;
}

int PlanDisplaySymbol(uint8_t index) {
  if (index <= 3) return 0;
  return std::min<int>(index - 3, 4);
}

uint16_t RadioFuerArt(uint8_t art) {
  switch (art) {
    case 1: case 4: case 6: return 1;
    case 2: return 2;
    default: return 0;
  }
}

bool IstPlanArt(uint8_t art) { return art == 0 || art == 3 || art == 5; }

int SonnenSymbol(const tAnsichtStatus& s) { return s.SonneAus ? 1 : s.Schatten ? 2 : 0; }

std::vector<tKnopfRegel> ViewleistenRegeln(const tViewleistenLage& l) {
  using namespace viewleiste;
  using viewleiste_intern::Regel;
  const uint8_t art = l.Status.Art;
  const bool dreiD = viewleiste_intern::Ist3DArt(art), plan = IstPlanArt(art), avi = l.AVIAnzeigen();
  const bool betrachter = art == 2 || art == 6;
  std::vector<tKnopfRegel> r = {
      Regel(kWalk, art == 2, true, art == 2),
      Regel(kHardwareWalk, art == 2 && l.Hardware3D, false, false),
      Regel(kMMX, l.MMX, false, false),
      Regel(kSonne, dreiD, true, dreiD),
      Regel(kShiftN, dreiD, true, dreiD),
      Regel(kDisplay, dreiD, false, false),
      Regel(kPlanDisplay, plan, true, art == 5),
      Regel(kRaytrace, dreiD, true, dreiD),
      Regel(kHintergrund, dreiD, true, dreiD),
      Regel(kRayLight, dreiD, false, false),
      Regel(kSchnittliste, l.SchnittlisteZeigen, false, false),
      Regel(kSchnittVersetzen, l.SchnittlisteZeigen && l.SchnittObjekte, false, false),
      Regel(kAVIPlayHardware, avi && l.Hardware3D, false, false),
      Regel(kBetrachterliste, betrachter, true, betrachter && l.Betrachterliste && l.BetrachterVorhanden),
      Regel(kBetrachterSpeichern, betrachter, false, false),
  };
  for (uint16_t m = kAVIAnfang; m <= kAVIVerzoegerung; ++m) r.push_back(Regel(m, avi, false, false));
  // The camera buttons are shown by the manager's report, but never while camera views are off.
  if (!l.Kameraviews) {
    r.push_back(Regel(kKameraview, false, false, false));
    r.push_back(Regel(kKameraviewAufnahme, false, false, false));
  }
  return r;
}

void SchnittknoepfeEinschraenken(tSymbolleiste& leiste, bool hatSchnitte) {
  for (uint16_t id = 0; id < 3; ++id)
    if (tRadioknopf* k = leiste.RadioKnopfmitID(viewleiste::kAnsicht, id))
      k->AnzahlSymbole = std::max(1, std::min(Symbolanzahl(id, hatSchnitte), viewleiste_intern::StreifenSymbole(*k)));
}

void SchnittknopfsymboleSetzen(tSymbolleiste& leiste, const tAnsichtStatus& s) {
  viewleiste_intern::SymbolSetzen(leiste.RadioKnopfmitID(viewleiste::kAnsicht, 0),
                                  ViewleistenSymbol(s.PlanVariante, s.PlanUnterart));
  viewleiste_intern::SymbolSetzen(leiste.RadioKnopfmitID(viewleiste::kAnsicht, 1),
                                  ViewleistenSymbol(s.DraufsichtVariante, s.DraufsichtUnterart));
  viewleiste_intern::SymbolSetzen(leiste.RadioKnopfmitID(viewleiste::kAnsicht, 2), s.PerspektiveMitSchnitt ? 1 : 0);
}

void KameraknoepfeDruecken(tSymbolleiste& leiste, const uint8_t (&kamera)[4]) {
  const uint16_t knoepfe[2] = {viewleiste::kKameraview, viewleiste::kKameraviewAufnahme};
  for (int i = 0; i < 2; ++i) {
    leiste.KnopfSichtbarmachen(knoepfe[i], kamera[2 * i] != 0);
    if (kamera[2 * i]) viewleiste_intern::Zustand(leiste, knoepfe[i], kamera[2 * i + 1] != 0);
  }
}

void ViewleisteAnpassen(tSymbolleiste& leiste, const tViewleistenLage& l, const uint8_t (&kamera)[4],
                        bool neuVermessen) {
  if (l.Kameraviews) KameraknoepfeDruecken(leiste, kamera);
  for (const tKnopfRegel& r : ViewleistenRegeln(l)) {
    leiste.KnopfSichtbarmachen(r.Meldung, r.Sichtbar);
    if (r.Aktiv != tKnopfRegel::Lassen) leiste.KnopfAktivieren(r.Meldung, r.Aktiv == tKnopfRegel::An);
  }
  if (viewleiste_intern::Ist3DArt(l.Status.Art))
    viewleiste_intern::SymbolSetzen(viewleiste_intern::Multi(leiste, viewleiste::kDisplay), l.Displayindex);
  else
    viewleiste_intern::SymbolSetzen(viewleiste_intern::Multi(leiste, viewleiste::kPlanDisplay),
                                    PlanDisplaySymbol(l.Displayindex));
  SchnittknopfsymboleSetzen(leiste, l.Status);
  if (neuVermessen) {
    // Buttons shown or hidden change the bar's extent: the host lays its bars out again.
    leiste.LeisteNeuAufteilen();
    if (leiste.derWirt) leiste.derWirt->WirtNeuAufteilen();
    leiste.Invalidieren();
  }
}

void ViewleisteInitialisieren(tSymbolleiste& leiste, const tViewleistenLage& l, const uint8_t (&kamera)[4]) {
  using namespace viewleiste;
  SchnittknoepfeEinschraenken(leiste, l.ProjektHatSchnitte);
  if (tRadiogruppe* g = leiste.RadiogruppeMitMeldung(kAnsicht)) g->Knoepfedruecken(RadioFuerArt(l.Status.Art));
  viewleiste_intern::Zustand(leiste, kWalk, l.Status.Walk && !l.HardwareWalk);
  viewleiste_intern::Zustand(leiste, kHardwareWalk, l.Status.Walk && l.HardwareWalk);
  viewleiste_intern::Zustand(leiste, kMMX, l.DarstellungBit2);
  viewleiste_intern::SymbolSetzen(viewleiste_intern::Multi(leiste, kSonne), SonnenSymbol(l.Status));
  leiste.KnopfAktivUndSichtbar(kMiniDIB, l.MiniDIBSchalter || l.OptionMiniDIB);
  leiste.KnopfAktivUndSichtbar(kVRML, l.OptionVRML);
  leiste.KnopfAktivUndSichtbar(kDDDXF, l.OptionDDDXF);
  leiste.KnopfAktivUndSichtbar(k3DS, l.Option3DS);
  ViewleisteAnpassen(leiste, l, kamera, true);
}

// ---- AVI buttons ----------------------------------------------------------------------------------

uint32_t AVIMaske(uint8_t zustand) {
  static constexpr uint32_t kMasken[4] = {2, 2543, 658, 2610};
  return zustand < 4 ? kMasken[zustand] : 0;
}

void AVIKnopfDruecken(tSymbolleiste& leiste, uint16_t meldung, bool unten) {
  viewleiste_intern::Zustand(leiste, meldung, unten);
}

void AVIKnoepfe(tSymbolleiste& leiste, int ueberspringen, uint32_t maske, bool listeGeladen) {
  for (int i = 0; i < viewleiste::kAVIKnopfanzahl; ++i) {
    if (i == ueberspringen) continue;
    const uint16_t m = static_cast<uint16_t>(viewleiste::kAVIAnfang + i);
    leiste.KnopfAktivieren(m, (maske >> i) & 1);
    viewleiste_intern::Zustand(leiste, m, m == viewleiste::kAVIAuswerfen && listeGeladen);
  }
}
