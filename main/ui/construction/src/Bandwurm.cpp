#include "Bandwurm.h"

#include <algorithm>
#include <cmath>

#include "Arbeitsmodi.h"
#include "Speicherabbild.h"
#include "Verschneider.h"
#include "Zyklushandler.h"

uint8_t BandwurmStandardBezugsseite = kSeiteAchse;

namespace bandwurm_intern {

constexpr float kPi = 3.14159265358979f;
// The auxiliary walls of a corner computation reach this far from the corner.
constexpr float kHilfswandLaenge = 50.0f;
// No face or axis may become shorter than this.
constexpr float kMindestlaenge = 4e-5f;
constexpr int32_t kMarkengroesse = 6;

float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }

// Into (-pi, pi].
float NachPiHalboffen(float w) {
  while (w > kPi) w -= 2 * kPi;
  while (w <= -kPi) w += 2 * kPi;
  return w;
}

float StreckenAbstand(const tV2& p, const tV2& a, const tV2& b) {
  const tV2 d = Minus(b, a);
  const float l2 = Punkt(d, d);
  float t = l2 > 0 ? Punkt(Minus(p, a), d) / l2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return V2Abstand(p, Plus(a, Mal(d, t)));
}

bool ImViereck(const tV2& p, const tV2 (&e)[4]) {
  bool innen = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    if ((e[i].y > p.y) != (e[j].y > p.y) && p.x < (e[j].x - e[i].x) * (p.y - e[i].y) / (e[j].y - e[i].y) + e[i].x)
      innen = !innen;
  }
  return innen;
}

// The 4 corners of a chain wall: right start, right end, left end, left start.
void Ecken(const tBWWand& w, tV2 (&e)[4]) {
  e[0] = w.RechtsAnfang, e[1] = w.RechtsEnde, e[2] = w.LinksEnde, e[3] = w.LinksAnfang;
}

RECT PixelRahmen(const tV2* punkte, int n, const tPlanAbbildung& a, int32_t rand) {
  RECT r{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  for (int i = 0; i < n; ++i) {
    const POINT p = PlanNachPixel(a, punkte[i]);
    r.left = std::min(r.left, p.x), r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x), r.bottom = std::max(r.bottom, p.y);
  }
  InflateRect(&r, rand, rand);
  return r;
}

}  // namespace bandwurm_intern

namespace bwi = bandwurm_intern;

// ---- corners by the intersector ---------------------------------------------------------------------

void MauerEckenBerechnen(const tV2& anfang, const tV2& ende, float dicke, tV2 (&ecken)[4]) {
  tV2 d{1, 0};
  V2Richtung(ende, anfang, d);
  const tV2 n{-d.y * dicke / 2, d.x * dicke / 2};
  ecken[0] = bwi::Minus(anfang, n);
  ecken[1] = bwi::Minus(ende, n);
  ecken[2] = bwi::Plus(ende, n);
  ecken[3] = bwi::Plus(anfang, n);
}

bool MauerEckeBerechnen(const tV2& c, const tV2& d1, const tV2& d2, bool (&gefunden)[4], tV2 (&punkte)[4],
                        float dicke2, float dicke1) {
  tV2 w0[4], w1[4];
  MauerEckenBerechnen(bwi::Minus(c, bwi::Mal(d1, bwi::kHilfswandLaenge)), c, dicke1, w0);
  MauerEckenBerechnen(c, bwi::Plus(c, bwi::Mal(d2, bwi::kHilfswandLaenge)), dicke2, w1);
  const bool gerade = (d2.x == d1.x && d2.y == d1.y) || (d2.x == -d1.x && d2.y == -d1.y);
  // Without a usable result the plain corners stand.
  punkte[0] = w0[1], punkte[1] = w0[2], punkte[2] = w1[0], punkte[3] = w1[3];
  if (gerade) {
    for (bool& g : gefunden) g = true;
    return false;
  }
  for (bool& g : gefunden) g = false;
  const tWandVerschneider* v = WandVerschneider();
  if (!v) return false;
  kvwalllisttyp* liste = nullptr;
  if (!v->kvNewWallList(&liste) || !liste) return false;
  uint8_t satz[WandEingabeSatzGroesse];
  WandEingabeSatzBauen(w0, 0, satz);
  bool ok = v->kvAddOneWall(liste, satz) != 0;
  WandEingabeSatzBauen(w1, 1, satz);
  ok = ok && v->kvAddOneWall(liste, satz) != 0;
  tVerschnittergebnis e;
  ok = ok && VerschnittergebnisHolen(liste, e);
  v->kvDelWallList(&liste);
  if (!ok) return false;
  const int32_t np = static_cast<int32_t>(e.Punkte.size());
  // Side 0 runs from corner 0 to 1, side 2 from corner 2 to 3: the arriving wall's end corners
  // are its corners 1 and 2, the leaving wall's start corners its corners 0 and 3.
  auto nimm = [&](const tVerschnitteneWand& w, int ecke, int ziel) {
    const int32_t k = w.Ecke[ecke];
    if (k < 0 || k >= np) return;
    punkte[ziel] = PunktVon(e.Punkte[static_cast<size_t>(k)]);
    gefunden[ziel] = true;
  };
  for (const tVerschnitteneWand& w : e.Waende) {
    if (w.Wert == 0) nimm(w, 1, 0), nimm(w, 2, 1);
    if (w.Wert == 1) nimm(w, 0, 2), nimm(w, 3, 3);
  }
  return true;
}

// ---- one wall of the chain ------------------------------------------------------------------------------

tBWWand::tBWWand(int32_t nummer, float dicke, const tV2& ende, const tV2& anfang)
    : Nummer(nummer), Dicke(dicke), AchsAnfang(anfang), AchsEnde(ende), Bezugsseite(BandwurmStandardBezugsseite) {
  if (V2Abstand(ende, anfang) < 1e-4f) throw tStillerAbbruch{};
  EckenUndRichtung(true);
  HoleLaengen(Laengen);
}

void tBWWand::EckenUndRichtung(bool neu) {
  if (neu) {
    tV2 d;
    if (V2Richtung(AchsEnde, AchsAnfang, d)) Richtung = d;
  }
  const float h = Dicke / 2;
  const float l = V2Abstand(AchsEnde, AchsAnfang);
  const tV2 n = bwi::Mal(Normale(), h);
  const float* u = Ueberstand;
  RechtsAnfang = bwi::Minus(bwi::Plus(AchsAnfang, bwi::Mal(Richtung, std::min(l + u[1], u[0]))), n);
  LinksAnfang = bwi::Plus(bwi::Plus(AchsAnfang, bwi::Mal(Richtung, std::min(l + u[2], u[3]))), n);
  RechtsEnde = bwi::Minus(bwi::Plus(AchsEnde, bwi::Mal(Richtung, std::max(u[0] - l, u[1]))), n);
  LinksEnde = bwi::Plus(bwi::Plus(AchsEnde, bwi::Mal(Richtung, std::max(u[3] - l, u[2]))), n);
}

void tBWWand::HoleLaengen(float (&l)[3]) const {
  const float achse = V2Abstand(AchsEnde, AchsAnfang);
  l[kSeiteRechts] = achse - Ueberstand[kUeRechtsAnfang] + Ueberstand[kUeRechtsEnde];
  l[kSeiteLinks] = achse - Ueberstand[kUeLinksAnfang] + Ueberstand[kUeLinksEnde];
  l[kSeiteAchse] = achse;
}

bool tBWWand::SeiteGueltig(uint8_t seite) const {
  if (seite == kSeiteRechts) return EckeGueltig[kUeRechtsAnfang] && EckeGueltig[kUeRechtsEnde];
  if (seite == kSeiteLinks) return EckeGueltig[kUeLinksAnfang] && EckeGueltig[kUeLinksEnde];
  return true;
}

uint8_t tBWWand::dieFesteSeite(bool streng) {
  if (Bezugsseite != kSeiteAchse && (!SeiteGueltig(Bezugsseite) || (streng && Laengen[Bezugsseite] < 0)))
    Bezugsseite = kSeiteAchse;
  return Bezugsseite;
}

void tBWWand::SeitenPunkte(uint8_t seite, tV2& anfang, tV2& ende) const {
  if (seite == kSeiteRechts) anfang = RechtsAnfang, ende = RechtsEnde;
  else if (seite == kSeiteLinks) anfang = LinksAnfang, ende = LinksEnde;
  else anfang = AchsAnfang, ende = AchsEnde;
}

bool tBWWand::FangeAnPosition(const tV2& p, uint8_t& seite, float& abstand, float massstab) const {
  const float grenze = static_cast<float>(PickToleranz()) * massstab;
  bool gefunden = false;
  for (uint8_t s : {kSeiteRechts, kSeiteLinks, kSeiteAchse}) {
    tV2 a, e;
    SeitenPunkte(s, a, e);
    const float d = bwi::StreckenAbstand(p, a, e);
    if (d < grenze && (!gefunden || d < abstand)) seite = s, abstand = d, gefunden = true;
  }
  if (gefunden) return true;
  tV2 ecken[4];
  bwi::Ecken(*this, ecken);
  if (!bwi::ImViereck(p, ecken)) return false;
  seite = kSeiteAchse;
  abstand = 1;
  return true;
}

void tBWWand::Verschieben(const tV2& a, const tV2& b) {
  RechtsAnfang = bwi::Plus(RechtsAnfang, a), LinksAnfang = bwi::Plus(LinksAnfang, a);
  AchsAnfang = bwi::Plus(AchsAnfang, a);
  RechtsEnde = bwi::Plus(RechtsEnde, b), LinksEnde = bwi::Plus(LinksEnde, b), AchsEnde = bwi::Plus(AchsEnde, b);
}

void tBWWand::FuellePolygon(HDC dc, const tPlanAbbildung& a) const {
  const tV2 umriss[6] = {LinksAnfang, AchsAnfang, RechtsAnfang, RechtsEnde, AchsEnde, LinksEnde};
  POINT p[6];
  for (int i = 0; i < 6; ++i) p[i] = PlanNachPixel(a, umriss[i]);
  Polygon(dc, p, 6);
}

// ---- the chain ------------------------------------------------------------------------------------------

tBandwurm::tBandwurm(const tV2& anfang, float dicke) : derAnfang(anfang), dieDicke(dicke) {}
tBandwurm::~tBandwurm() = default;

tBWWand* tBandwurm::WandAt(int32_t i) const {
  return i >= 0 && i < Count() ? dieWaende[static_cast<size_t>(i)].get() : nullptr;
}

bool tBandwurm::HoleAchseUndDicke(int32_t i, tV2& anfang, float& dicke, tV2& ende) const {
  const tBWWand* w = WandAt(i);
  if (!w) return false;
  anfang = w->AchsAnfang, ende = w->AchsEnde, dicke = w->Dicke;
  return true;
}

bool tBandwurm::NeuerPunkt(const tV2& p) {
  const tV2 von = dieWaende.empty() ? derAnfang : dieWaende.back()->AchsEnde;
  try {
    dieWaende.push_back(std::make_unique<tBWWand>(Count(), dieDicke, p, von));
  } catch (const tStillerAbbruch&) {
    return false;
  }
  if (Count() >= 2) {
    WinkelBerechnen(Count() - 2);
    Verschneide(Count() - 2, true);
  }
  return true;
}

void tBandwurm::HoleKontur() {
  dieStrecken.clear();
  auto strecke = [&](const tV2& a, const tV2& b) {
    if (a.x != b.x || a.y != b.y) dieStrecken.emplace_back(a, b);
  };
  for (int32_t i = 0; i < Count(); ++i) {
    const tBWWand& w = *dieWaende[static_cast<size_t>(i)];
    if (i == 0) {
      strecke(w.LinksAnfang, w.LinksEnde);
      strecke(w.RechtsAnfang, w.RechtsEnde);
      strecke(w.LinksAnfang, w.RechtsAnfang);
    } else {
      const tBWWand& v = *dieWaende[static_cast<size_t>(i - 1)];
      strecke(v.RechtsEnde, w.RechtsAnfang);
      strecke(w.RechtsAnfang, w.RechtsEnde);
      strecke(v.LinksEnde, w.LinksAnfang);
      strecke(w.LinksAnfang, w.LinksEnde);
    }
  }
  if (!dieWaende.empty()) strecke(dieWaende.back()->LinksEnde, dieWaende.back()->RechtsEnde);
}

void tBandwurm::MaleTempInDC(HDC dc, const tPlanAbbildung& a) const {
  for (const auto& [von, bis] : dieStrecken) {
    const POINT p = PlanNachPixel(a, von), q = PlanNachPixel(a, bis);
    MoveToEx(dc, p.x, p.y, nullptr);
    LineTo(dc, q.x, q.y);
  }
  if (!Endabnahme) return;
  for (const auto& w : dieWaende) {
    if (w.get() == dieMarkierteWand) w->FuellePolygon(dc, a);
    tV2 s, e;
    w->SeitenPunkte(w->Bezugsseite, s, e);
    const POINT p = PlanNachPixel(a, s), q = PlanNachPixel(a, e);
    MoveToEx(dc, p.x, p.y, nullptr);
    LineTo(dc, q.x, q.y);
  }
}

void tBandwurm::StarteEndabnahme(HWND fenster, const tPlanAbbildung& a) {
  for (auto& w : dieWaende) w->Variabel = false;
  Invalidieren(fenster, a);
  Endabnahme = true;
}

void tBandwurm::BeendeEndabnahme(HWND fenster, const tPlanAbbildung& a) {
  Invalidieren(fenster, a);
  Endabnahme = false;
}

int32_t tBandwurm::nVariableSeiten() const {
  return static_cast<int32_t>(std::count_if(dieWaende.begin(), dieWaende.end(), [](const auto& w) { return w->Variabel; }));
}

void tBandwurm::MarkiereWand(int32_t i, uint8_t seite) {
  dieMarkierteWand = WandAt(i);
  if (dieMarkierteWand) dieMarkierteWand->Bezugsseite = seite;
}

bool tBandwurm::HoleWanddaten(int32_t i, tBWWanddaten& d) {
  tBWWand* w = WandAt(i);
  if (!w) return false;
  std::copy(std::begin(w->Laengen), std::end(w->Laengen), std::begin(d.Laengen));
  const tBWWand* vor = WandAt(i - 1);
  d.VorRichtung = vor ? vor->Richtung : tV2{1, 0};
  d.Seite = w->dieFesteSeite(true);
  w->SeitenPunkte(d.Seite, d.RefAnfang, d.RefEnde);
  d.Dicke = w->Dicke;
  d.LinksNutzbar = w->SeiteGueltig(kSeiteLinks) && d.Laengen[kSeiteLinks] > 0;
  d.RechtsNutzbar = w->SeiteGueltig(kSeiteRechts) && d.Laengen[kSeiteRechts] > 0;
  d.Variabel = w->Variabel;
  d.HatNaechste = WandAt(i + 1) != nullptr;
  d.Winkel = w->Knickwinkel;
  return true;
}

void tBandwurm::MarkiereWinkel(int32_t i, bool richtung, bool an) {
  const tBWWand* w = WandAt(i);
  Winkelmarke = an && w;
  if (!Winkelmarke) return;
  const float grad = 360.0f / (2 * bwi::kPi);
  Startwinkel = static_cast<int32_t>(std::lround((V2Winkel(w->Richtung) + w->Knickwinkel) * grad));
  Bogenwinkel = static_cast<int32_t>(std::lround(w->Knickwinkel * (richtung ? grad : -grad)));
  Markenradius = 50;
  Markenmitte = w->AchsEnde;
}

bool tBandwurm::SelektiereAnPosition(const tV2& p, int32_t& i, uint8_t& seite, float massstab) {
  bool gefunden = false;
  float best = 0;
  for (int32_t k = 0; k < Count(); ++k) {
    uint8_t s = 0;
    float d = 0;
    if (dieWaende[static_cast<size_t>(k)]->FangeAnPosition(p, s, d, massstab) && (!gefunden || d < best))
      gefunden = true, best = d, i = k, seite = s;
  }
  if (gefunden) dieWaende[static_cast<size_t>(i)]->Bezugsseite = seite;
  return gefunden;
}

void tBandwurm::WandInvalidieren(int32_t i, HWND fenster, const tPlanAbbildung& a) const {
  const tBWWand* w = WandAt(i);
  if (!w || !fenster) return;
  tV2 e[4];
  bwi::Ecken(*w, e);
  const RECT r = bwi::PixelRahmen(e, 4, a, bwi::kMarkengroesse);
  InvalidateRect(fenster, &r, TRUE);
}

void tBandwurm::WinkelInvalidieren(HWND fenster, const tPlanAbbildung& a) const {
  if (!Winkelmarke || !fenster) return;
  const POINT m = PlanNachPixel(a, Markenmitte);
  const RECT r{m.x - Markenradius - 1, m.y - Markenradius - 1, m.x + Markenradius + 1, m.y + Markenradius + 1};
  InvalidateRect(fenster, &r, TRUE);
}

void tBandwurm::Invalidieren(HWND fenster, const tPlanAbbildung& a) const {
  for (int32_t i = 0; i < Count(); ++i) WandInvalidieren(i, fenster, a);
  WinkelInvalidieren(fenster, a);
}

// ---- geometry steps ---------------------------------------------------------------------------------------

void tBandwurm::WinkelBerechnen(int32_t i) {
  tBWWand* w = WandAt(i);
  const tBWWand* n = WandAt(i + 1);
  if (!w || !n) return;
  w->Knickwinkel = bwi::NachPiHalboffen(V2Winkel(w->Richtung) + bwi::kPi - V2Winkel(n->Richtung));
}

void tBandwurm::Verschneide(int32_t i, bool laengenSpeichern) {
  tBWWand* w = WandAt(i);
  tBWWand* n = WandAt(i + 1);
  if (!w || !n) return;
  const tV2 c = w->AchsEnde, d1 = w->Richtung, d2 = n->Richtung;
  bool gef[4];
  tV2 p[4];
  if (!MauerEckeBerechnen(c, d1, d2, gef, p, n->Dicke, w->Dicke)) {
    // Straight on (or no intersector): the joint keeps its offsets.
    w->EckenUndRichtung(false);
    n->EckenUndRichtung(false);
    return;
  }
  auto setze = [](tBWWand& wand, int index, bool gefunden, const tV2& punkt, const tV2& d, const tV2& c) {
    wand.Ueberstand[index] = gefunden ? bwi::Punkt(punkt, d) - bwi::Punkt(c, d) : 0;
    wand.EckeGueltig[index] = gefunden ? 1 : 0;
  };
  setze(*w, kUeRechtsEnde, gef[0], p[0], d1, c);
  setze(*w, kUeLinksEnde, gef[1], p[1], d1, c);
  setze(*n, kUeRechtsAnfang, gef[2], p[2], d2, c);
  setze(*n, kUeLinksAnfang, gef[3], p[3], d2, c);
  w->EckenUndRichtung(false);
  n->EckenUndRichtung(false);
  if (laengenSpeichern) {
    w->HoleLaengen(w->Laengen);
    n->HoleLaengen(n->Laengen);
  }
}

void tBandwurm::VerschiebeAb(int32_t i, const tV2& v) {
  tBWWand* w = WandAt(i);
  if (!w) return;
  w->AchsEnde = bwi::Plus(w->AchsEnde, v);
  w->RechtsEnde = bwi::Plus(w->RechtsEnde, v);
  w->LinksEnde = bwi::Plus(w->LinksEnde, v);
  for (int32_t k = i + 1; k < Count(); ++k) dieWaende[static_cast<size_t>(k)]->Verschieben(v, v);
}

void tBandwurm::VerlaengereAb(int32_t i, float x) {
  tBWWand* w = WandAt(i);
  if (!w) return;
  float l[3];
  w->HoleLaengen(l);
  // Only faces that exist (both corners valid, positive length) and the axis limit the change.
  for (uint8_t s : {kSeiteRechts, kSeiteLinks, kSeiteAchse}) {
    if (s != kSeiteAchse && (!w->SeiteGueltig(s) || l[s] <= 0)) continue;
    x = std::max(x, bwi::kMindestlaenge - l[s]);
  }
  VerschiebeAb(i, bwi::Mal(w->Richtung, x));
}

void tBandwurm::LaengenBerechnen(bool korrigieren) {
  for (int32_t i = 0; i < Count(); ++i) {
    tBWWand& w = *dieWaende[static_cast<size_t>(i)];
    float l[3];
    w.HoleLaengen(l);
    if (korrigieren) {
      const uint8_t s = w.dieFesteSeite(false);
      for (int k = 0; k < 20 && std::fabs(l[s] - w.Laengen[s]) > 8e-5f; ++k) {
        VerlaengereAb(i, w.Laengen[s] - l[s]);
        Verschneide(i - 1, false);
        Verschneide(i, false);
        w.HoleLaengen(l);
      }
    }
    std::copy(std::begin(l), std::end(l), std::begin(w.Laengen));
  }
}

bool tBandwurm::SucheVariableLaengen(int32_t& a, int32_t& b, bool& einseitig) const {
  a = b = -1;
  einseitig = false;
  for (int32_t i = 0; i < Count(); ++i) {
    if (!dieWaende[static_cast<size_t>(i)]->Variabel) continue;
    if (a < 0) a = i;
    else if (b < 0) b = i;
  }
  if (a < 0) return false;
  if (b < 0) b = Count() - 1, einseitig = true;
  return true;
}

bool tBandwurm::BerechneSchliessung(int32_t& a, int32_t& b, bool& einseitig, float& ta, float& tb) const {
  if (!SucheVariableLaengen(a, b, einseitig)) return false;
  tBWWand* erste = dieWaende.front().get();
  const tBWWand* letzte = dieWaende.back().get();
  const uint8_t seite = erste->Bezugsseite;
  tV2 anfang, dummy, ende;
  erste->SeitenPunkte(seite, anfang, dummy);
  letzte->SeitenPunkte(seite, dummy, ende);
  const tV2 g = bwi::Minus(anfang, ende);
  const tV2 da = dieWaende[static_cast<size_t>(a)]->Richtung, db = dieWaende[static_cast<size_t>(b)]->Richtung;
  const float e = da.x * db.y - da.y * db.x;
  if (e != 0) {
    ta = (db.y * g.x - db.x * g.y) / e;
    tb = (da.x * g.y - da.y * g.x) / e;
    return true;
  }
  // Parallel: solvable only along the same direction with the gap on that line.
  const tV2 normale{-da.y, da.x};
  if (da.x == db.x && da.y == db.y && (da.x != 0 || da.y != 0) && std::fabs(bwi::Punkt(g, normale)) < 1e-6f) {
    ta = bwi::Punkt(g, da);
    tb = 0;
    return true;
  }
  return false;
}

bool tBandwurm::KannSchliessen() const {
  int32_t a, b;
  bool einseitig;
  float ta, tb;
  return BerechneSchliessung(a, b, einseitig, ta, tb);
}

bool tBandwurm::AutoSchliessen() {
  int32_t a, b;
  bool einseitig;
  float ta, tb;
  if (!BerechneSchliessung(a, b, einseitig, ta, tb)) return false;
  auto verlaengern = [&](int32_t i, float t) {
    tBWWand& w = *dieWaende[static_cast<size_t>(i)];
    w.Laengen[w.dieFesteSeite(false)] += t;
    VerlaengereAb(i, t);
    Verschneide(i - 1, false);
    Verschneide(i, false);
  };
  verlaengern(a, ta);
  if (b != a && !einseitig) verlaengern(b, tb);
  LaengenBerechnen(false);
  return true;
}

// ---- edits ---------------------------------------------------------------------------------------------------

void tBandwurm::Nachbearbeiten(int32_t ab) {
  (void)ab;
  HoleKontur();
}

void tBandwurm::WandNeuesEnde(int32_t i, const tV2& p, uint8_t seite) {
  tBWWand* w = WandAt(i);
  if (!w) return;
  tV2 a, e;
  w->SeitenPunkte(seite, a, e);
  if (e.x == p.x && e.y == p.y) return;
  w->Bezugsseite = seite;
  const float s = seite == kSeiteRechts ? -w->Dicke / 2 : (seite == kSeiteLinks ? w->Dicke / 2 : 0);
  const tV2 d = bwi::Minus(p, w->AchsAnfang);
  const float d2 = bwi::Punkt(d, d);
  tV2 richtung{1, 0};
  if (d2 > s * s) {
    const float l = std::sqrt(d2 - s * s);
    richtung = {(d.x * l + d.y * s) / d2, (-s * d.x + l * d.y) / d2};
  }
  w->Richtung = richtung;
  w->EckenUndRichtung(false);
  WinkelBerechnen(i - 1);
  Verschneide(i - 1, false);
  // The side's end moves onto P: the rest of the chain follows.
  w->SeitenPunkte(seite, a, e);
  VerschiebeAb(i, bwi::Minus(p, e));
  WinkelBerechnen(i);
  Verschneide(i, false);
  LaengenBerechnen(true);
  if (nVariableSeiten() > 0) AutoSchliessen();
  Nachbearbeiten(i);
}

void tBandwurm::WandNeueLaenge(int32_t i, uint8_t seite, bool mitSchliessen, float l) {
  tBWWand* w = WandAt(i);
  if (!w || l == w->Laengen[seite]) return;
  w->Bezugsseite = seite;
  float jetzt[3];
  w->HoleLaengen(jetzt);
  VerlaengereAb(i, l - jetzt[seite]);
  w->Laengen[seite] = std::max(l, bwi::kMindestlaenge);
  Verschneide(i - 1, false);
  Verschneide(i, false);
  LaengenBerechnen(true);
  if (mitSchliessen && nVariableSeiten() > 0) AutoSchliessen();
  Nachbearbeiten(i);
}

void tBandwurm::WandNeuerWinkel(int32_t i, uint8_t seite, float w) {
  tBWWand* wand = WandAt(i);
  tBWWand* naechste = WandAt(i + 1);
  if (!wand || !naechste) return;
  wand->Bezugsseite = seite;
  const float theta = V2Winkel(wand->Richtung) + bwi::kPi - w;
  const tV2 neu{std::cos(theta), std::sin(theta)};
  // The next wall keeps its reference length; its end and all later walls follow.
  const float laenge = V2Abstand(naechste->AchsEnde, naechste->AchsAnfang);
  const tV2 altesEnde = naechste->AchsEnde;
  naechste->Richtung = neu;
  const tV2 neuesEnde = bwi::Plus(naechste->AchsAnfang, bwi::Mal(neu, laenge));
  naechste->AchsEnde = neuesEnde;
  for (int32_t k = i + 2; k < Count(); ++k)
    dieWaende[static_cast<size_t>(k)]->Verschieben(bwi::Minus(neuesEnde, altesEnde), bwi::Minus(neuesEnde, altesEnde));
  naechste->EckenUndRichtung(false);
  WinkelBerechnen(i);
  Verschneide(i, false);
  WinkelBerechnen(i + 1);
  Verschneide(i + 1, false);
  LaengenBerechnen(true);
  if (nVariableSeiten() > 0) AutoSchliessen();
  Nachbearbeiten(i);
}

void tBandwurm::NeuerAnfangsWinkel(uint8_t seite, float w) {
  tBWWand* erste = WandAt(0);
  if (!erste) return;
  erste->Bezugsseite = seite;
  const float theta = bwi::kPi - w;
  const tV2 neu{std::cos(theta), std::sin(theta)};
  const float laenge = V2Abstand(erste->AchsEnde, erste->AchsAnfang);
  const tV2 altesEnde = erste->AchsEnde;
  erste->Richtung = neu;
  erste->AchsEnde = bwi::Plus(erste->AchsAnfang, bwi::Mal(neu, laenge));
  const tV2 v = bwi::Minus(erste->AchsEnde, altesEnde);
  for (int32_t k = 1; k < Count(); ++k) dieWaende[static_cast<size_t>(k)]->Verschieben(v, v);
  erste->EckenUndRichtung(false);
  WinkelBerechnen(0);
  Verschneide(0, false);
  LaengenBerechnen(true);
  if (nVariableSeiten() > 0) AutoSchliessen();
  Nachbearbeiten(0);
}

void tBandwurm::WandNeueDicke(int32_t i, float d) {
  tBWWand* w = WandAt(i);
  if (!w || w->Dicke == d) return;
  w->Dicke = d;
  Verschneide(i - 1, false);
  Verschneide(i, false);
  w->EckenUndRichtung(false);
  LaengenBerechnen(true);
  if (nVariableSeiten() > 0) AutoSchliessen();
  Nachbearbeiten(i);
}

void tBandwurm::WandWildChar(int32_t i, bool an) {
  tBWWand* w = WandAt(i);
  if (!w || w->Variabel == an) return;
  w->Variabel = an;
  if (an && AutoSchliessen()) Nachbearbeiten(i);
}
