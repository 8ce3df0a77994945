#include "Wandbearbeitungswerkzeuge.h"

#include <cmath>

#include "Bandwurm.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Projekt.h"
#include "Urmauer.h"
#include "Vorschau.h"
#include "Wandbearbeitung.h"
#include "Wandoeffnung.h"
#include "Wandverschneidungswerkzeuge.h"
#include "Wandzyklen.h"
#include "Werkzeugfabrik.h"

namespace wandbearbeitungswerkzeuge_intern {

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }
tV2 Einheit(const tV2& a, const tV2& b) {
  const float dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy);
  return l > 0 ? tV2{dx / l, dy / l} : tV2{1, 0};
}

// A line across the wall at the axis position: -0.75 .. +0.75 times the thickness.
void Quermarke(HDC dc, const tPlanAbbildung& a, const tkvUrmauer* w, float l) {
  const tV2 u = Einheit(w->derEndpunkt, w->derAnfangspunkt);
  const tV2 n{-u.y * 0.75f * w->DieDicke(), u.x * 0.75f * w->DieDicke()};
  const tV2 q{w->derAnfangspunkt.x - u.x * l, w->derAnfangspunkt.y - u.y * l};
  WeltlinieZeichnen(dc, a, {q.x + n.x, q.y + n.y}, {q.x - n.x, q.y - n.y});
}

HPEN Selektionsstift(const tkvUrmauer* w) {
  const uint32_t f = w ? w->Selektionsfarbe() : 0;
  return CreatePen(PS_SOLID, 3, static_cast<COLORREF>(f));
}

}  // namespace wandbearbeitungswerkzeuge_intern

namespace wbwi = wandbearbeitungswerkzeuge_intern;

tkvKW_WandBearbeitenLeer::tkvKW_WandBearbeitenLeer() { WandAusrichtungStart = WandAusrichtungEnde = 1; }

void tkvKW_WandBearbeitenLeer::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  if (Rueckkehr) AnHauptfensterSenden(kWMSollKonstruktionsmodusAendern, static_cast<WPARAM>(AktuellerKonstruktionsmodus()), 1);
}

// ---- highlighting ----------------------------------------------------------------------------------------

bool tkvKW_WandBearbeitenProto::ImZyklus(tMBManager* m) const {
  tkvKonstMBManager* k = wbwi::Konst(m);
  return k && k->inEinemZyklus();
}

uint8_t tkvKW_WandBearbeitenProto::faXXXXMauer(tMBManager* m, const tV2& p, tV2& punkt) {
  punkt = p;
  tkvKonstMBManager* k = wbwi::Konst(m);
  tkvMauerliste* liste = k ? k->AktuelleMauerliste() : nullptr;
  fMauer = liste ? MauerAnPosition(*liste, p) : nullptr;
  if (!fMauer) return 0;
  AmStart = V2Abstand(p, fMauer->derEndpunkt) >= V2Abstand(p, fMauer->derAnfangspunkt);
  return 2;
}

bool tkvKW_WandBearbeitenProto::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  if (!ImZyklus(m)) return faXXXXMauer(m, p, gefangen) != 0;
  const bool raster = WinkelrasterAn;
  if (ShiftBeimFangen) WinkelrasterAn = !WinkelrasterAn;
  const uint8_t art = PaPFangExt(m, p, gefangen, massstab);
  WinkelrasterAn = raster;
  return art != 0;
}

bool tkvKW_WandBearbeitenProto::FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) {
  if (!tkvKWerkzeug::FangeAuf(m, p, erzwingen, massstab)) return false;
  // The highlight is redrawn only when the wall or its nearer end changed.
  return erzwingen || ImZyklus(m) || fMauer != dieMauer || AmStart != AmStartGezeigt;
}

bool tkvKW_WandBearbeitenProto::SelbstZeichnen(tMBManager* m) { return !ImZyklus(m); }

void tkvKW_WandBearbeitenProto::FangpunktBewegtIntern(tMBManager* m) {
  if (!ImZyklus(m)) {
    if (fMauer != dieMauer) {
      dieMauer = fMauer;
      if (dieMauer) MauerEckenBerechnen(dieMauer->derAnfangspunkt, dieMauer->derEndpunkt, dieMauer->DieDicke(), MauerUmriss);
    }
    Pickpunkt = Fangpunkt;
    AmStartGezeigt = AmStart;
  }
  tkvKWerkzeug::FangpunktBewegtIntern(m);
}

void tkvKW_WandBearbeitenProto::ZeichneUmriss(HDC dc, tMBManager* m, bool startMarke, bool endMarke) {
  tkvKonstMBManager* k = wbwi::Konst(m);
  if (!k || !dieMauer) return;
  HPEN stift = wbwi::Selektionsstift(dieMauer);
  MauerUmrissMitEndmarken(MauerUmriss, dc, k->Abbildung(), stift, R2_NOTXORPEN, startMarke, endMarke);
  DeleteObject(stift);
}

void tkvKW_WandBearbeitenProto::Zeichnen(HDC dc, tMBManager* m, const RECT*) {
  const bool marke = SollEndeMarkieren();
  ZeichneUmriss(dc, m, marke && AmStartGezeigt, marke && !AmStartGezeigt);
}

tkvUrmauer* tkvKW_WandBearbeitenProto::GeklickteMauer(tMBManager* m, bool shift, bool ctrl, tkvKonstMBManager*& k) {
  k = wbwi::Konst(m);
  if (!k) return nullptr;
  if (k->inEinemZyklus()) {
    k->ZyklusLButtonDown(Fangpunkt, shift, ctrl);
    return nullptr;
  }
  if (!dieMauer) {
    Fehlerpiep();
    return nullptr;
  }
  WerkzeugGlobaleZuruecksetzen();
  tkvUrmauer* mauer = dieMauer;
  dieMauer = fMauer = nullptr;
  return mauer;
}

void tkvKW_WandBearbeitenProto::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = nullptr;
  tkvUrmauer* mauer = GeklickteMauer(m, shift, ctrl, k);
  if (!mauer) return;
  const tV2 pick = Fangpunkt;
  const int32_t art = Art();
  k->ZyklusStarten([&]() -> tkvZyklushandler* { return WandBearbeitenZHErzeugen(art, k, mauer, ctrl, pick); });
}

// ---- split ---------------------------------------------------------------------------------------------

bool tkvKW_WandBearbeitenTrennen::SollEndeMarkieren() { return WandBearbeitenVersatz != 0; }

void tkvKW_WandBearbeitenTrennen::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsMaus(0);
  DefiniereAlsXY(1, 25616);
}

bool tkvKW_WandBearbeitenTrennenUndVerziehen::FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) {
  const bool ran = tkvKWerkzeug::FangeAuf(m, p, erzwingen, massstab);
  if (!ran) return false;
  // The split preview follows the mouse along a highlighted wall.
  return erzwingen || ImZyklus(m) || dieMauer || fMauer != dieMauer || AmStart != AmStartGezeigt;
}

void tkvKW_WandBearbeitenTrennenUndVerziehen::KlassifizierenIntern(tNumDialog* dialog) {
  tkvKW_WandBearbeitenTrennen::KlassifizierenIntern(dialog);
  DefiniereAlsXY(2, 25632);
}

void tkvKW_WandBearbeitenTrennenUndVerziehen::Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) {
  tkvKW_WandBearbeitenTrennen::Zeichnen(dc, m, bereich);
  tkvKonstMBManager* k = wbwi::Konst(m);
  if (!k || !dieMauer) return;
  const tV2 u = wbwi::Einheit(dieMauer->derAnfangspunkt, dieMauer->derEndpunkt);
  float l = (Pickpunkt.x - dieMauer->derAnfangspunkt.x) * u.x + (Pickpunkt.y - dieMauer->derAnfangspunkt.y) * u.y;
  l = std::max(0.02f, std::min(l, dieMauer->dieLaenge - 0.02f));
  HPEN stift = wbwi::Selektionsstift(dieMauer);
  HGDIOBJ alt = SelectObject(dc, stift);
  const int rop = SetROP2(dc, R2_NOTXORPEN);
  wbwi::Quermarke(dc, k->Abbildung(), dieMauer, l);
  SetROP2(dc, rop);
  SelectObject(dc, alt);
  DeleteObject(stift);
}

// ---- two walls ------------------------------------------------------------------------------------------

bool tkvKW_WandSchneiden::faXXXX(tMBManager* m, const tV2& p, float, tV2& gefangen) {
  return faXXXXMauer(m, p, gefangen) != 0;
}

void tkvKW_WandSchneiden::FangpunktBewegtIntern(tMBManager* m) {
  tkvKonstMBManager* k = wbwi::Konst(m);
  if (k && k->inEinemZyklus()) {
    if (auto* h = dynamic_cast<tWandBearbeitenZHInterface*>(k->derZyklushandler)) h->WMMouseMoveMauer(Fangpunkt, fMauer);
    return;
  }
  tkvKW_WandBearbeitenProto::FangpunktBewegtIntern(m);
}

void tkvKW_WandVereinigen::Zeichnen(HDC dc, tMBManager* m, const RECT*) { ZeichneUmriss(dc, m, true, true); }

// ---- subdivide -------------------------------------------------------------------------------------------

void tkvKW_WandUnterteilen::Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) {
  tkvKW_WandBearbeitenProto::Zeichnen(dc, m, bereich);
  tkvKonstMBManager* k = wbwi::Konst(m);
  if (!k || !dieMauer || WandUnterteilungen < 2) return;
  HPEN stift = wbwi::Selektionsstift(dieMauer);
  HGDIOBJ alt = SelectObject(dc, stift);
  const int rop = SetROP2(dc, R2_NOTXORPEN);
  for (int32_t i = 1; i < WandUnterteilungen; ++i)
    wbwi::Quermarke(dc, k->Abbildung(), dieMauer, dieMauer->dieLaenge * static_cast<float>(i) / static_cast<float>(WandUnterteilungen));
  SetROP2(dc, rop);
  SelectObject(dc, alt);
  DeleteObject(stift);
}

void tkvKW_WandUnterteilen::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = nullptr;
  if (tkvUrmauer* mauer = GeklickteMauer(m, shift, ctrl, k)) WandUnterteilen(mauer, k);
}

// ---- reverse -------------------------------------------------------------------------------------------

tkvKW_WandRichtungUmdrehen::tkvKW_WandRichtungUmdrehen(tkvUrmauer* gebunden) : selMauer(gebunden), Gebunden(gebunden) {}

void tkvKW_WandRichtungUmdrehen::baueOrgDir() {
  if (!dieMauer) return;
  const tV2 u = wbwi::Einheit(dieMauer->derAnfangspunkt, dieMauer->derEndpunkt), n{-u.y, u.x};
  const tV2 enden[2] = {dieMauer->derAnfangspunkt, dieMauer->derEndpunkt};
  for (int k = 0; k < 2; ++k) {
    const tV2 s = enden[k];
    const auto p = [&](float a, float b) { return tV2{s.x + a * u.x + b * n.x, s.y + a * u.y + b * n.y}; };
    tV2* q = Pfeilpunkte + 6 * k;
    q[0] = p(-0.15f, 0), q[1] = p(0.15f, 0), q[2] = p(0.06f, 0.15f), q[3] = p(0.15f, 0), q[4] = p(0.06f, -0.15f),
    q[5] = p(0.15f, 0);
  }
}

void tkvKW_WandRichtungUmdrehen::Zeichnen(HDC dc, tMBManager* m, const RECT*) {
  tkvKonstMBManager* k = wbwi::Konst(m);
  if (!k || !dieMauer) return;
  RichtungBeimZeichnen = wbwi::Einheit(dieMauer->derAnfangspunkt, dieMauer->derEndpunkt);
  if (Gebunden && dieMauer != selMauer) return;
  const tPlanAbbildung a = k->Abbildung();
  const int rop = SetROP2(dc, R2_NOTXORPEN);
  baueOrgDir();
  HPEN schwarz = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HGDIOBJ alterStift = SelectObject(dc, schwarz);
  for (int g = 0; g < 2; ++g) {
    POINT q[6];
    for (int i = 0; i < 6; ++i) q[i] = PlanNachPixel(a, Pfeilpunkte[6 * g + i]);
    Polyline(dc, q, 6);
  }
  // The large arrow towards the end that becomes the wall's end.
  const bool zumStart = SollEndeMarkieren() && AmStartGezeigt;
  const tV2 F = zumStart ? dieMauer->derEndpunkt : dieMauer->derAnfangspunkt;
  const tV2 T = zumStart ? dieMauer->derAnfangspunkt : dieMauer->derEndpunkt;
  const float L = V2Abstand(F, T), w = dieMauer->DieDicke() / 8;
  const tV2 v = wbwi::Einheit(F, T), mm{v.y, -v.x};
  const tV2 A{F.x + 0.1f * L * v.x, F.y + 0.1f * L * v.y};
  const auto P = [&](float quer, float laengs) {
    return PlanNachPixel(a, {A.x + quer * mm.x + laengs * v.x, A.y + quer * mm.y + laengs * v.y});
  };
  const POINT pfeil[7] = {P(w, 0), P(w, 0.7f * L), P(3 * w, 0.7f * L), PlanNachPixel(a, {T.x - 0.1f * L * v.x, T.y - 0.1f * L * v.y}),
                          P(-3 * w, 0.7f * L), P(-w, 0.7f * L), P(-w, 0)};
  HBRUSH pinsel = CreateSolidBrush(static_cast<COLORREF>(dieMauer->Selektionsfarbe()));
  HGDIOBJ alterPinsel = SelectObject(dc, pinsel);
  Polygon(dc, pfeil, 7);
  SelectObject(dc, alterPinsel);
  DeleteObject(pinsel);
  SelectObject(dc, alterStift);
  DeleteObject(schwarz);
  SetROP2(dc, rop);
  PfeilRichtung = v;
}

void tkvKW_WandRichtungUmdrehen::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool shift, bool ctrl, bool) {
  if (Gebunden && dieMauer && dieMauer != selMauer) {
    Fehlerpiep();
    return;
  }
  // The arrow shows the direction the wall will have: nothing to do when it has it already.
  const bool zumStart = SollEndeMarkieren() && AmStartGezeigt;
  tkvKonstMBManager* k = nullptr;
  tkvUrmauer* mauer = GeklickteMauer(m, shift, ctrl, k);
  if (mauer && zumStart) WandRichtungUmdrehenGeprueft(mauer);
}

// ---- the factory ------------------------------------------------------------------------------------------

namespace wandbearbeitungswerkzeuge_intern {

tkvKW_WandBearbeitenProto* NachArt(int32_t art) {
  switch (art) {
    case 0: return new tkvKW_WandBearbeitenTrennen;
    case 1: return new tkvKW_WandVereinigen;
    case 2: return new tkvKW_WandBearbeitenTrennenUndVerziehen;
    case 3: return new tkvKW_WandEndeBewegen;
    case 4: return new tkvKW_WandVerlaengern;
    case 5: return new tkvKW_WandTrimmen;
    case 6: return new tkvKW_WandSchneiden;
    case 7: return new tkvKW_WandUnterteilen;
    case 8: return new tkvKW_WandRichtungUmdrehen;
    case 9: return new tkvKW_WandKnotenpunkte;
    case 10: return new tkvKW_WandKnotenpunkteBearbeiten;
    default: return nullptr;
  }
}

}  // namespace wandbearbeitungswerkzeuge_intern

tkvWerkzeug* WandBearbeitenWerkzeugErzeugen(int32_t art) {
  if (art == 1 || art < 0 || art > 8) {
    AktuellesWerkzeugSetzen(nullptr);
    return nullptr;
  }
  return WerkzeugAktivieren([art]() -> tkvWerkzeug* {
    tkvKW_WandBearbeitenProto* w = wbwi::NachArt(art);
    if (w && art != 8) w->Rueckkehr = 1;
    return w;
  });
}

tkvWerkzeug* WandRichtungUmdrehenWerkzeugErzeugen(tkvUrmauer* mauer) {
  return WerkzeugAktivieren([mauer]() -> tkvWerkzeug* { return new tkvKW_WandRichtungUmdrehen(mauer); });
}

void WandbearbeitungswerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_BearbeitenWand, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    WandBearbeitenArt = w.Art;
    return wbwi::NachArt(w.Art);
  });
}
