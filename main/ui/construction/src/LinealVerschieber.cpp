#include "LinealVerschieber.h"

#include <algorithm>
#include <cmath>

#include "Fangpunkte.h"
#include "Programmzustand.h"
#include "KonstMBManager.h"

namespace linealverschieber_intern {

constexpr float kPi = 3.14159265358979f;

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float f) { return {a.x * f, a.y * f}; }
float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }

tV2 Welt(tkvKonstMBManager* m, POINT p) {
  tV3 w;
  m->Maus2DNach3D(p, w);
  return {w.x, w.y};
}


// The ruler does not catch itself while it is being placed: its display switch is off meanwhile.
class tOhneLineal {
 public:
  tOhneLineal() : alt_(AnzeigeSchalter) { AnzeigeSchalter &= ~kLinealSchalter; }
  ~tOhneLineal() { AnzeigeSchalter = alt_; }
  static constexpr uint32_t kLinealSchalter = 4096;

 private:
  uint32_t alt_;
};

}  // namespace linealverschieber_intern

namespace lvi = linealverschieber_intern;

// ---- the common ruler mover --------------------------------------------------------------------------

tkvLinealVerschieber::tkvLinealVerschieber(tkvKonstMBManager* m, POINT druck)
    : tkvVerschieber(m, druck, 0), dasLineal(m->_dasLineal_) {
  derRahmen = m->Clientrechteck();
  InflateRect(&derRahmen, 5, 5);
  if (!dasLineal) return;
  derNeueUrsprung = derGezeichneteUrsprung = dasLineal->dieDaten.Ursprung;
  derWinkel = dasLineal->dieDaten.Winkel;
}

bool tkvLinealVerschieber::OhneLinealFangen(POINT p, tV2& welt) {
  lvi::tOhneLineal ohne;
  return tkvVerschieber::VonDKnachWKmitFang(p, welt);
}

void tkvLinealVerschieber::ElementTransformieren() {
  if (!dasLineal) return;
  const float w = derKonstManager->InverserMassstab();
  const tPlanAbbildung a = derKonstManager->Abbildung();
  derGezeichneteUrsprung = derNeueUrsprung;
  dieRichtung = {std::cos(derWinkel), std::sin(derWinkel)};
  dieNormale = dasLineal->dieDaten.SkalaUnten ? tV2{dieRichtung.y, -dieRichtung.x} : tV2{-dieRichtung.y, dieRichtung.x};
  derStrich = lvi::Mal(dieNormale, -static_cast<float>(kLinealBand) * w);
  const float l = static_cast<float>(derRahmen.right + derRahmen.bottom) * w;
  bool erste = true;
  for (int k = 0; k < 3; ++k) {
    const tV2 p = lvi::Minus(derGezeichneteUrsprung, lvi::Mal(dieNormale, static_cast<float>(k * kLinealBand) * w));
    const POINT pa = PlanNachPixel(a, lvi::Minus(p, lvi::Mal(dieRichtung, l)));
    const POINT pb = PlanNachPixel(a, lvi::Plus(p, lvi::Mal(dieRichtung, l)));
    tV2 fa{static_cast<float>(pa.x), static_cast<float>(pa.y)}, fb{static_cast<float>(pb.x), static_cast<float>(pb.y)};
    tLinie& linie = dieLinien[k];
    linie.Sichtbar = StreckeClippen(fa, fb, derRahmen);
    if (!linie.Sichtbar) continue;
    linie.A = {static_cast<LONG>(std::lround(fa.x)), static_cast<LONG>(std::lround(fa.y))};
    linie.B = {static_cast<LONG>(std::lround(fb.x)), static_cast<LONG>(std::lround(fb.y))};
    // The range of the scale to draw: the positions of the visible lines' ends.
    tV3 wa, wb;
    derKonstManager->Maus2DNach3D(linie.A, wa);
    derKonstManager->Maus2DNach3D(linie.B, wb);
    const float o = lvi::Punkt(derGezeichneteUrsprung, dieRichtung);
    float von = lvi::Punkt({wa.x, wa.y}, dieRichtung) - o, bis = lvi::Punkt({wb.x, wb.y}, dieRichtung) - o;
    if (von > bis) std::swap(von, bis);
    if (erste) dieVon = von, dieBis = bis, erste = false;
    else dieVon = std::min(dieVon, von), dieBis = std::max(dieBis, bis);
  }
}

void tkvLinealVerschieber::ElementZeichnenIntern() {
  HDC dc = DC();
  if (!dc || !dasLineal) return;
  HGDIOBJ alt = SelectObject(dc, GetStockObject(BLACK_PEN));
  auto linie = [&](const tLinie& l) {
    if (!l.Sichtbar) return;
    MoveToEx(dc, l.A.x, l.A.y, nullptr);
    LineTo(dc, l.B.x, l.B.y);
  };
  linie(dieLinien[0]);
  tSkalenAuftrag auftrag;
  auftrag.Abbildung = derKonstManager->Abbildung();
  auftrag.Ursprung = derGezeichneteUrsprung;
  auftrag.Richtung = dieRichtung;
  auftrag.Strich = derStrich;
  auftrag.Von = dieVon, auftrag.Bis = dieBis;
  auftrag.w = derKonstManager->InverserMassstab();
  auftrag.mMin = 6;
  auftrag.Zahlen = false;
  auftrag.Marke = true;
  auftrag.Winkel = derWinkel;
  SkalaZeichnen(dc, auftrag);
  linie(dieLinien[1]);
  linie(dieLinien[2]);
  SelectObject(dc, alt);
}

void tkvLinealVerschieber::FINISH() {
  if (dasLineal) dasLineal->Invalidieren();
}

// ---- moving the body --------------------------------------------------------------------------------------

tkvLinealRumpfVerschieber::tkvLinealRumpfVerschieber(tkvKonstMBManager* m, POINT druck)
    : tkvLinealVerschieber(m, druck), derStartUrsprung(derNeueUrsprung) {}

bool tkvLinealRumpfVerschieber::ElementBewegen(bool erzwingen) {
  if (!erzwingen && !MussElementBewegen()) return false;
  derGezeichnetePunkt = derAktuellePunkt;
  UrsprungAusPos(derAktuellePunkt, derNeueUrsprung);
  return true;
}

void tkvLinealRumpfVerschieber::FINISH() {
  if (dasLineal && !Versteckt) {
    dasLineal->Invalidieren();
    dasLineal->MoveToMitUNDO(derNeueUrsprung, true);
  }
  tkvLinealVerschieber::FINISH();
}

void tkvLinealRumpfVerschieberParallel::UrsprungAusPos(const tV2& p, tV2& ursprung) {
  const tV2 n = dasLineal ? dasLineal->dieSkala.Normale : dieNormale;
  ursprung = lvi::Plus(derStartUrsprung, lvi::Mal(n, lvi::Punkt(lvi::Minus(p, derStartUrsprung), n)));
}

// ---- turning -----------------------------------------------------------------------------------------------

tkvLinealSkalendreher::tkvLinealSkalendreher(tkvKonstMBManager* m, POINT druck) : tkvLinealVerschieber(m, druck) {
  derRohePunkt = lvi::Welt(m, druck);
  if (!dasLineal) return;
  Waagerecht = dasLineal->dieDaten.Waagerecht;
  dieDruckposition = dasLineal->Skalenposition(derRohePunkt);
}

bool tkvLinealSkalendreher::VonDKnachWKmitFang(POINT p, tV2& welt) {
  derRohePunkt = lvi::Welt(derKonstManager, p);
  welt = derRohePunkt;
  if (!dasLineal) return false;
  // Snapped along the line from the origin through the cursor, within the window's world area.
  const tV2 o = dasLineal->dieDaten.Ursprung;
  const tV2 ecke1 = lvi::Welt(derKonstManager, {derRahmen.left, derRahmen.top});
  const tV2 ecke2 = lvi::Welt(derKonstManager, {derRahmen.right, derRahmen.bottom});
  const float diagonale = V2Abstand(ecke1, ecke2);
  const float l = V2Abstand(derRohePunkt, o);
  if (l <= 0) return false;
  const tV2 u{(derRohePunkt.x - o.x) / l, (derRohePunkt.y - o.y) / l};
  tV2 a = lvi::Minus(derRohePunkt, lvi::Mal(u, diagonale)), b = lvi::Plus(derRohePunkt, lvi::Mal(u, diagonale));
  if (!StreckeClippen(a, b, std::min(ecke1.x, ecke2.x), std::min(ecke1.y, ecke2.y), std::max(ecke1.x, ecke2.x),
                      std::max(ecke1.y, ecke2.y)))
    return false;
  lvi::tOhneLineal ohne;
  tFanginfo info;
  tV2 richtung;
  const uint8_t art = FangpunktSuchenErweitert(derKonstManager, derRohePunkt, welt, derKonstManager->InverserMassstab(),
                                               info, richtung, kFangStreckeAufPunkt, b, a);
  if (welt.x == o.x && welt.y == o.y) welt = derRohePunkt;
  return art != FangartKeiner;
}

bool tkvLinealSkalendreher::ElementBewegen(bool erzwingen) {
  if ((!erzwingen && !MussElementBewegen()) || !dasLineal) return false;
  derGezeichnetePunkt = derAktuellePunkt;
  const tV2 o = dasLineal->dieDaten.Ursprung;
  const float a = std::atan2(derAktuellePunkt.y - o.y, derAktuellePunkt.x - o.x);
  const float b = std::atan2(derRohePunkt.y - o.y, derRohePunkt.x - o.x);
  float w = a;
  // The snapped point behind the origin, or a press on the negative half, turns the ruler round.
  if (std::fabs(LinealWinkelNormieren(b - a)) >= lvi::kPi / 2) w += lvi::kPi;
  if (dieDruckposition < 0) w += lvi::kPi;
  w = LinealWinkelNormieren(w);
  Waagerecht = std::fabs(w) <= lvi::kPi / 180;
  if (Waagerecht) w = 0;
  const bool anders = w != derWinkel;
  derWinkel = w;
  return anders || erzwingen;
}

void tkvLinealSkalendreher::FINISH() {
  if (dasLineal && !Versteckt) {
    dasLineal->Invalidieren();
    dasLineal->NeuerWinkelMitUNDO(Waagerecht, true, derWinkel);
  }
  tkvLinealVerschieber::FINISH();
}

// ---- tabs and the zero point --------------------------------------------------------------------------

tkvLinealTABVerschieber::tkvLinealTABVerschieber(tkvKonstMBManager* m, float position, POINT druck, bool entfernen)
    : tkvLinealVerschieber(m, druck), dieStartposition(position), diePosition(position) {
  dieBandbreite = static_cast<float>(kLinealBand) * m->InverserMassstab();
  if (!dasLineal) return;
  derStartUrsprung = dasLineal->dieDaten.Ursprung;
  dieStartRichtung = dasLineal->dieSkala.Richtung;
  dieRechteNormale = {dieStartRichtung.y, -dieStartRichtung.x};
  if (entfernen) dasLineal->TABanPos(false, true, false, position);
}

bool tkvLinealTABVerschieber::VonDKnachWKmitFang(POINT p, tV2& welt) {
  welt = lvi::Welt(derKonstManager, p);
  return false;
}

bool tkvLinealTABVerschieber::ElementBewegen(bool erzwingen) {
  if ((!erzwingen && !MussElementBewegen()) || !dasLineal) return false;
  derGezeichnetePunkt = derAktuellePunkt;
  const tV2 d = lvi::Minus(derAktuellePunkt, derStartUrsprung);
  float position = lvi::Punkt(d, dieStartRichtung);
  const float quer = lvi::Punkt(d, dieRechteNormale);
  const bool drin = ImmerInSkala() || (quer >= 0 && quer <= dieBandbreite && position >= dasLineal->dieSkala.SkalaVon &&
                                       position <= dasLineal->dieSkala.SkalaBis);
  if (drin) diePosition = dasLineal->TABRunden(position);
  const bool ergebnis = drin || imBand;
  imBand = drin;
  return ergebnis;
}

void tkvLinealTABVerschieber::ElementTransformieren() {
  Zeichnen = imBand;
  const tPlanAbbildung a = derKonstManager->Abbildung();
  const tV2 fuss = lvi::Plus(derStartUrsprung, lvi::Mal(dieStartRichtung, diePosition));
  dieLinie[0] = PlanNachPixel(a, fuss);
  dieLinie[1] = PlanNachPixel(a, lvi::Plus(fuss, lvi::Mal(dieRechteNormale, dieBandbreite)));
}

void tkvLinealTABVerschieber::ElementZeichnenIntern() {
  HDC dc = DC();
  if (!dc || !Zeichnen) return;
  HPEN stift = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HGDIOBJ alt = SelectObject(dc, stift);
  MoveToEx(dc, dieLinie[0].x, dieLinie[0].y, nullptr);
  LineTo(dc, dieLinie[1].x, dieLinie[1].y);
  SelectObject(dc, alt);
  DeleteObject(stift);
}

void tkvLinealTABVerschieber::FINISH() {
  // A tab dropped outside the band stays off the ruler.
  if (dasLineal && TABentfernen() && imBand) dasLineal->TABanPosMitUNDO(true, true, false, diePosition);
  tkvLinealVerschieber::FINISH();
}

tkvLinealSkalenVerschieber::tkvLinealSkalenVerschieber(tkvKonstMBManager* m, POINT druck)
    : tkvLinealTABVerschieber(m, 0, druck, false) {}

bool tkvLinealSkalenVerschieber::VonDKnachWKmitFang(POINT p, tV2& welt) { return OhneLinealFangen(p, welt); }

void tkvLinealSkalenVerschieber::FINISH() {
  if (dasLineal && imBand && !Versteckt)
    dasLineal->MoveToMitUNDO(lvi::Plus(derStartUrsprung, lvi::Mal(dieStartRichtung, diePosition)), true);
  tkvLinealVerschieber::FINISH();
}

// ---- choosing ----------------------------------------------------------------------------------------------

tkvVerschieber* LinealVerschieberErzeugen(tkvKonstMBManager* m, uint8_t teil, float wert, POINT druck) {
  if (!m || !m->_dasLineal_) return nullptr;
  switch (teil) {
    case kLinealRumpf: return new tkvLinealRumpfVerschieberParallel(m, druck);
    case kLinealRumpfFrei: return new tkvLinealRumpfVerschieber(m, druck);
    case kLinealNullpunkt: return new tkvLinealSkalenVerschieber(m, druck);
    case kLinealDrehen: return new tkvLinealSkalendreher(m, druck);
    case kLinealTab: return new tkvLinealTABVerschieber(m, wert, druck);
    default: return nullptr;
  }
}
