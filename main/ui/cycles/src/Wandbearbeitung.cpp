// The wall editing cycles of one wall (split, split and drag, move an end, extend) and of two
// walls (cut, trim, merge).
#include "Wandbearbeitung.h"

#include <cmath>
#include <vector>

#include "Bandwurm.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "MauerUndo.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"
#include "Vorschau.h"
#include "Wandoeffnung.h"
#include "Wandzyklen.h"
#include "Werkzeug.h"

uint8_t WandBearbeitenArt = 0;
float WandBearbeitenVersatz = 0;
int32_t WandUnterteilungen = 4;

namespace wandbearbeitung_intern {

constexpr int32_t kSchrittText = 12673;
constexpr int32_t kNichtVeraenderbar = 1091;
constexpr float kRandabstand = 2 * 0.01f;
constexpr float kZiehfang = 2.001f;

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
float Skalar(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
tV2 Einheit(const tV2& v) {
  const float l = std::sqrt(Skalar(v, v));
  return l > 0 ? Mal(v, 1 / l) : tV2{1, 0};
}
tV2 Senkrecht(const tV2& v) { return {-v.y, v.x}; }


void Umriss(const tV2& a, const tV2& e, float dicke, tV2 (&u)[4]) { MauerEckenBerechnen(a, e, dicke, u); }

// A point lies on the segment within 1e-4.
bool AufStrecke(const tV2& p, const tV2& a, const tV2& b) {
  const tV2 d = Minus(b, a);
  const float l2 = Skalar(d, d);
  float t = l2 > 0 ? Skalar(Minus(p, a), d) / l2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return V2Abstand(p, Plus(a, Mal(d, t))) <= 1e-4f;
}

// The infinite guide line through two points, clipped to the view.
void Fuehrungslinie(HDC dc, tkvKonstMBManager* m, const tV2& p, const tV2& q) {
  float x0, y0, x1, y1, von = -1e10f, bis = 1e10f;
  const tPlanAbbildung a = m->Abbildung();
  WeltRechteck(a, m->Clientrechteck(), x0, y0, x1, y1);
  if (!LinieImRechteck(q, p, x0, y0, x1, y1, von, bis)) return;
  const tV2 d = Minus(q, p);
  WeltlinieZeichnen(dc, a, Plus(p, Mal(d, von)), Plus(p, Mal(d, bis)));
}

}  // namespace wandbearbeitung_intern

namespace wbi = wandbearbeitung_intern;

// ---- shared ---------------------------------------------------------------------------------------------

tWandBearbeitenSchritt::tWandBearbeitenSchritt(int32_t art) {
  try {
    derSchritt = new tUndoNurBenennen(wbi::kSchrittText + art, 0, nullptr);
  } catch (...) {
    derSchritt = nullptr;
  }
  if (derSchritt) UndoschrittDefinieren(derSchritt);
}

tWandBearbeitenSchritt::~tWandBearbeitenSchritt() { Beenden(false); }

void tWandBearbeitenSchritt::Beenden(bool ok) {
  if (derSchritt) UndoschrittBeenden(derSchritt, ok);
  derSchritt = nullptr;
}

void WandNichtVeraenderbarMelden() { WarnungAusResource(wbi::kNichtVeraenderbar); }

bool AchsenSchnitt(const tV2& a0, const tV2& a1, const tV2& b0, const tV2& b1, tV2& s) {
  const tV2 r = wbi::Minus(a1, a0), q = wbi::Minus(b1, b0);
  const double det = static_cast<double>(r.x) * q.y - static_cast<double>(r.y) * q.x;
  if (std::fabs(det) <= 1e-10) return false;
  const tV2 w = wbi::Minus(b0, a0);
  const double t = (static_cast<double>(w.x) * q.y - static_cast<double>(w.y) * q.x) / det;
  s = {static_cast<float>(a0.x + t * r.x), static_cast<float>(a0.y + t * r.y)};
  return true;
}

bool MauernMitEndenVerlegbar(tkvMauerliste* liste, tkvUrmauer* a, const tV2& aStart, const tV2& aEnde, tkvUrmauer* b,
                             const tV2& bStart, const tV2& bEnde) {
  if (!liste || !a) return false;
  const tV2 a0 = a->derAnfangspunkt, a1 = a->derEndpunkt;
  const tV2 b0 = b ? b->derAnfangspunkt : tV2{}, b1 = b ? b->derEndpunkt : tV2{};
  a->NeueEndenSetzen(aStart, aEnde);
  if (b) b->NeueEndenSetzen(bStart, bEnde);
  const bool ok = liste->MauernKoenntenVerlegtWerden();
  a->NeueEndenSetzen(a0, a1);
  if (b) b->NeueEndenSetzen(b0, b1);
  return ok;
}

HPEN BearbeitenStift(const tPlanAbbildung& a) {
  const float s = std::fabs(a.sx);
  const int breite = s < 100 ? 2 : s < 200 ? 3 : 4;
  return CreatePen(PS_SOLID, breite, RGB(0, 0, 0));
}

// ---- the base ----------------------------------------------------------------------------------------------

class tWandBearbeitenZH : public tWandBearbeitenZHInterface {
 public:
  tWandBearbeitenZH(tkvKonstMBManager* m, const tV2& pick, tkvUrmauer* mauer)
      : tWandBearbeitenZHInterface(m, pick, nullptr), dieMauer(mauer) {
    wbi::Umriss(mauer->derAnfangspunkt, mauer->derEndpunkt, mauer->DieDicke(), MauerUmriss);
    AmStart = V2Abstand(pick, mauer->derEndpunkt) >= V2Abstand(pick, mauer->derAnfangspunkt);
  }
  tkvUrmauer* dieMauer = nullptr;
  tV2 MauerUmriss[4];
  bool AmStart = true;

  virtual float dLambda() { return AmStart ? WandBearbeitenVersatz : -WandBearbeitenVersatz; }
  virtual bool SollMarkieren() { return true; }
  void WMMouseMoveMauer(const tV2& p, tkvUrmauer* mauer) override { (void)p, (void)mauer; }

 protected:
  tkvMauerliste* Liste() const { return dieMauer ? dieMauer->dieMauerliste : nullptr; }
  tV2 Richtung() const { return wbi::Einheit(wbi::Minus(dieMauer->derEndpunkt, dieMauer->derAnfangspunkt)); }
  // Signed axis position of a point, metres from the start.
  float Achsposition(const tV2& p) const { return wbi::Skalar(wbi::Minus(p, dieMauer->derAnfangspunkt), Richtung()); }
  float Eingeklemmt(float l) const {
    const float max = dieMauer->dieLaenge - wbi::kRandabstand;
    return l < wbi::kRandabstand ? wbi::kRandabstand : l > max ? max : l;
  }
  void Abschliessen(bool ok) {
    ZyklushandlerVergessen(this);
    if (tkvMauerliste* l = Liste()) GeschossOderGebaeudeGeaendert(l->dasGeschoss, nullptr, 1);
    if (derManager) {
      if (HWND w = static_cast<HWND>(derManager->hWindow())) InvalidateRect(w, nullptr, FALSE);
    }
    (void)ok;
  }
  void StiftZeichnen(HDC dc, const tV2 (&umriss)[4], bool startMarke, bool endMarke) {
    const tPlanAbbildung a = derManager->Abbildung();
    HPEN stift = BearbeitenStift(a);
    MauerUmrissMitEndmarken(umriss, dc, a, stift, R2_NOTXORPEN, startMarke, endMarke);
    DeleteObject(stift);
  }
};

// ---- split ---------------------------------------------------------------------------------------------

class tWBTrennenZH : public tWandBearbeitenZH {
 public:
  using tWandBearbeitenZH::tWandBearbeitenZH;
  float Lambda = -1;
  tV2 MausPunkt, MausQuer, MarkeA, MarkeB;

  bool MouseMoveVerarbeiten() override {
    const float l = Eingeklemmt(Achsposition(derAktuellePunkt) + dLambda());
    MausPunkt = derAktuellePunkt;
    MausQuer = wbi::Plus(derAktuellePunkt, wbi::Senkrecht(wbi::Minus(dieMauer->derAnfangspunkt, dieMauer->derEndpunkt)));
    if (l == Lambda) return false;
    Lambda = l;
    const tV2 q = wbi::Plus(dieMauer->derAnfangspunkt, wbi::Mal(Richtung(), Lambda));
    const tV2 n = wbi::Mal(wbi::Senkrecht(Richtung()), 0.75f * dieMauer->DieDicke());
    MarkeA = wbi::Plus(q, n);
    MarkeB = wbi::Minus(q, n);
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!derManager) return;
    const tPlanAbbildung a = derManager->Abbildung();
    HPEN stift = BearbeitenStift(a);
    HGDIOBJ alt = SelectObject(dc, stift);
    const int rop = SetROP2(dc, R2_NOTXORPEN);
    WeltlinieZeichnen(dc, a, MarkeA, MarkeB);
    wbi::Fuehrungslinie(dc, derManager, MausPunkt, MausQuer);
    SetROP2(dc, rop);
    SelectObject(dc, alt);
    DeleteObject(stift);
  }
  virtual bool BeendeZyklusIntern() {
    if (Lambda < 0) MouseMoveVerarbeiten();
    return dieMauer->TrennenUndVerziehen(nullptr, false, Lambda);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    tkvMauerliste* liste = Liste();
    tWandBearbeitenSchritt schritt(WandBearbeitenArt);
    bool ok = BeendeZyklusIntern();
    bool melden = false;
    if (ok && liste && !liste->MauernKoenntenVerlegtWerden()) {
      // The split cannot be laid out: it is taken back at once.
      if (schritt.Schritt()) schritt.Schritt()->UNoderREDO(true, false);
      ok = false;
      melden = true;
    }
    schritt.Beenden(ok);
    if (!ok && !melden) ZyklusFehlerton();
    Abschliessen(ok);
    if (melden) WandNichtVeraenderbarMelden();
  }
};

class tWBTrennenUndVerziehenZH : public tWBTrennenZH {
 public:
  tWBTrennenUndVerziehenZH(tkvKonstMBManager* m, const tV2& pick, tkvUrmauer* mauer, bool strg)
      : tWBTrennenZH(m, pick, mauer) {
    if (!strg) {
      Ziehen = true;
      Ziehpunkt = pick;
      Lambda = Eingeklemmt(Achsposition(pick));
    }
  }
  bool Ziehen = false;
  tV2 Ziehpunkt;

  void LButtonDown(const tV2& p, bool shift, bool ctrl) override {
    if (shift || Ziehen) {
      tWBTrennenZH::LButtonDown(p, shift, ctrl);
      return;
    }
    ZyklusResteEntfernen();
    Ziehen = true;
    Ziehpunkt = p;
  }
  bool MouseMoveVerarbeiten() override {
    if (!Ziehen) return tWBTrennenZH::MouseMoveVerarbeiten();
    tV2 p = derAktuellePunkt;
    if (WandAusrichtungStart != 1) {
      // The joint where both aligned pieces meet, when it lies near the mouse.
      tV2 a0, a1, b0, b1, s;
      const bool ok1 = WandachseBerechnen(1, WandAusrichtungStart, dieMauer->derAnfangspunkt, p, dieMauer->DieDicke(), a0, a1);
      const bool ok2 = WandachseBerechnen(WandAusrichtungStart, 1, p, dieMauer->derEndpunkt, dieMauer->DieDicke(), b0, b1);
      if (ok1 && ok2 && AchsenSchnitt(a0, a1, b0, b1, s) && V2Abstand(s, p) < wbi::kZiehfang) p = s;
    }
    const bool neu = V2Abstand(p, Ziehpunkt) > 0.001f;
    Ziehpunkt = p;
    return neu;
  }
  void ZyklusAuffrischen(HDC dc, const RECT& clip) override {
    if (!Ziehen) {
      tWBTrennenZH::ZyklusAuffrischen(dc, clip);
      return;
    }
    if (!derManager) return;
    const tPlanAbbildung a = derManager->Abbildung();
    tV2 u1[4], u2[4];
    wbi::Umriss(dieMauer->derAnfangspunkt, Ziehpunkt, dieMauer->DieDicke(), u1);
    wbi::Umriss(Ziehpunkt, dieMauer->derEndpunkt, dieMauer->DieDicke(), u2);
    WeltpolygonZeichnen(dc, a, u1, 4);
    WeltpolygonZeichnen(dc, a, u2, 4);
  }
  bool BeendeZyklusIntern() override {
    if (!Ziehen) return tWBTrennenZH::BeendeZyklusIntern();
    return dieMauer->TrennenUndVerziehen(&Ziehpunkt, false, Lambda);
  }
};

// ---- change: move an end, extend ------------------------------------------------------------------------

class tWandVeraendernZH : public tWandBearbeitenZH {
 public:
  using tWandBearbeitenZH::tWandBearbeitenZH;
  tV2 NeuerStart, NeuesEnde;

  bool MouseMoveVerarbeiten() override {
    wbi::Umriss(NeuerStart, NeuesEnde, dieMauer->DieDicke(), MauerUmriss);
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (derManager) StiftZeichnen(dc, MauerUmriss, false, false);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    tkvMauerliste* liste = Liste();
    const bool ok = MauernMitEndenVerlegbar(liste, dieMauer, NeuerStart, NeuesEnde);
    if (ok) {
      tWandBearbeitenSchritt schritt(WandBearbeitenArt);
      MauernNeueEndenMitUndo({{dieMauer, NeuerStart, NeuesEnde}});
      schritt.Beenden(true);
    }
    Abschliessen(ok);
    if (!ok) WandNichtVeraenderbarMelden();
  }
};

class tWBEndeBewegenZH : public tWandVeraendernZH {
 public:
  using tWandVeraendernZH::tWandVeraendernZH;
  bool MouseMoveVerarbeiten() override {
    // The mouse point on the face the start alignment chooses, the fixed end on the axis.
    if (AmStart)
      WandachseBerechnen(WandAusrichtungStart, 1, derAktuellePunkt, dieMauer->derEndpunkt, dieMauer->DieDicke(),
                         NeuerStart, NeuesEnde);
    else
      WandachseBerechnen(1, WandAusrichtungStart, dieMauer->derAnfangspunkt, derAktuellePunkt, dieMauer->DieDicke(),
                         NeuerStart, NeuesEnde);
    return tWandVeraendernZH::MouseMoveVerarbeiten();
  }
};

class tWBMauerVerlaengernZH : public tWandVeraendernZH {
 public:
  using tWandVeraendernZH::tWandVeraendernZH;
  tV2 MausPunkt, MausQuer, FestPunkt, FestQuer;
  bool Frei = true;

  bool MouseMoveVerarbeiten() override {
    MausPunkt = derAktuellePunkt;
    MausQuer = wbi::Plus(derAktuellePunkt, wbi::Senkrecht(wbi::Minus(dieMauer->derAnfangspunkt, dieMauer->derEndpunkt)));
    const tV2 p = wbi::Plus(dieMauer->derAnfangspunkt, wbi::Mal(Richtung(), Achsposition(derAktuellePunkt) + dLambda()));
    NeuerStart = AmStart ? p : dieMauer->derAnfangspunkt;
    NeuesEnde = AmStart ? dieMauer->derEndpunkt : p;
    return tWandVeraendernZH::MouseMoveVerarbeiten();
  }
  void ZyklusAuffrischen(HDC dc, const RECT& clip) override {
    tWandVeraendernZH::ZyklusAuffrischen(dc, clip);
    if (!derManager) return;
    HPEN stift = BearbeitenStift(derManager->Abbildung());
    HGDIOBJ alt = SelectObject(dc, stift);
    const int rop = SetROP2(dc, R2_NOTXORPEN);
    if (Frei) wbi::Fuehrungslinie(dc, derManager, MausPunkt, MausQuer);
    else wbi::Fuehrungslinie(dc, derManager, FestPunkt, FestQuer);
    SetROP2(dc, rop);
    SelectObject(dc, alt);
    DeleteObject(stift);
  }
  void SucheSchnittpunkt() override {
    const tV2 von = AmStart ? NeuesEnde : NeuerStart, nach = AmStart ? NeuerStart : NeuesEnde;
    tV2 treffer;
    if (!NaechsterWandtreffer(Liste(), von, nach, treffer)) return;
    Frei = false;
    derAktuellePunkt = treffer;
    FestPunkt = MausPunkt;
    FestQuer = MausQuer;
    MouseMoveVerarbeiten();
    // The wall now ends at the hit: the click ends the cycle there.
    LButtonDown(treffer, true, true);
  }
};

// ---- two walls: cut and trim -------------------------------------------------------------------------------

// The operations on two walls follow the second wall that the tool finds under the mouse.
class tZweiMauernZH : public tWandBearbeitenZH {
 public:
  using tWandBearbeitenZH::tWandBearbeitenZH;
  tkvUrmauer* dieAndereMauer = nullptr;
  tkvUrmauer* fMauer = nullptr;   // under the mouse; never the picked wall itself
  tV2 AndererUmriss[4];

  void WMMouseMoveMauer(const tV2& p, tkvUrmauer* mauer) override {
    fMauer = mauer != dieMauer ? mauer : nullptr;
    WMMouseMove(p, false);
  }
  bool MussNeuzeichnen() override { return fMauer != dieAndereMauer; }
};

class tWBMauerSchneiden : public tZweiMauernZH {
 public:
  using tZweiMauernZH::tZweiMauernZH;
  bool AndereAmStart = true;
  tV2 Schnittpunkt;
  bool SchnittGefunden = false;

  virtual bool AndereMauerAendern() { return true; }

  bool AndererOrt(const tV2& p) override {
    if (fMauer != dieAndereMauer) return true;
    if (!fMauer) return false;
    return (V2Abstand(p, fMauer->derEndpunkt) >= V2Abstand(p, fMauer->derAnfangspunkt)) != AndereAmStart;
  }
  bool MouseMoveVerarbeiten() override {
    SchnittGefunden = false;
    dieAndereMauer = fMauer;
    tV2 a0 = dieMauer->derAnfangspunkt, a1 = dieMauer->derEndpunkt;
    if (dieAndereMauer) {
      tV2 b0 = dieAndereMauer->derAnfangspunkt, b1 = dieAndereMauer->derEndpunkt;
      SchnittGefunden = AchsenSchnitt(a0, a1, b0, b1, Schnittpunkt);
      AndereAmStart = V2Abstand(derAktuellePunkt, b1) >= V2Abstand(derAktuellePunkt, b0);
      if (AndereMauerAendern() && SchnittGefunden) (AndereAmStart ? b0 : b1) = Schnittpunkt;
      wbi::Umriss(b0, b1, dieAndereMauer->DieDicke(), AndererUmriss);
    }
    if (SchnittGefunden) (AmStart ? a0 : a1) = Schnittpunkt;
    wbi::Umriss(a0, a1, dieMauer->DieDicke(), MauerUmriss);
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!derManager) return;
    StiftZeichnen(dc, MauerUmriss, AmStart, !AmStart);
    if (dieAndereMauer) StiftZeichnen(dc, AndererUmriss, AndereAmStart, !AndereAmStart);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    if (!SchnittGefunden || !dieAndereMauer) return;
    tV2 a0 = dieMauer->derAnfangspunkt, a1 = dieMauer->derEndpunkt;
    tV2 b0 = dieAndereMauer->derAnfangspunkt, b1 = dieAndereMauer->derEndpunkt;
    (AmStart ? a0 : a1) = Schnittpunkt;
    const bool andere = AndereMauerAendern();
    if (andere) (AndereAmStart ? b0 : b1) = Schnittpunkt;
    const bool ok = andere ? MauernMitEndenVerlegbar(Liste(), dieMauer, a0, a1, dieAndereMauer, b0, b1)
                           : MauernMitEndenVerlegbar(Liste(), dieMauer, a0, a1);
    if (ok) {
      tWandBearbeitenSchritt schritt(WandBearbeitenArt);
      std::vector<tUndoMauernVerschieben::tEnden> enden{{dieMauer, a0, a1}};
      if (andere) enden.push_back({dieAndereMauer, b0, b1});
      MauernNeueEndenMitUndo(enden);
      schritt.Beenden(true);
    }
    Abschliessen(ok);
    if (!ok) WandNichtVeraenderbarMelden();
  }
};

class tWBMauerTrimmen : public tWBMauerSchneiden {
 public:
  using tWBMauerSchneiden::tWBMauerSchneiden;
  bool AndereMauerAendern() override { return false; }
};

// ---- two walls: merge ---------------------------------------------------------------------------------------

class tWBMauernVereinigen : public tZweiMauernZH {
 public:
  using tZweiMauernZH::tZweiMauernZH;
  bool VereinigenMoeglich = false, BehalteStart = true, AndererEndpunkt = true;

  bool AndererOrt(const tV2&) override { return fMauer != dieAndereMauer; }
  bool MouseMoveVerarbeiten() override {
    VereinigenMoeglich = false;
    dieAndereMauer = fMauer;
    wbi::Umriss(dieMauer->derAnfangspunkt, dieMauer->derEndpunkt, dieMauer->DieDicke(), MauerUmriss);
    if (!dieAndereMauer) return true;
    wbi::Umriss(dieAndereMauer->derAnfangspunkt, dieAndereMauer->derEndpunkt, dieAndereMauer->DieDicke(), AndererUmriss);
    // Equal thickness is meant exactly: walls of 0.24 and 0.2400001 stay apart.
    if (std::fabs(static_cast<double>(dieMauer->DieDicke()) - dieAndereMauer->DieDicke()) > 1e-13) return true;
    const tV2 (&P)[4] = MauerUmriss;
    const tV2 (&Q)[4] = AndererUmriss;
    using wbi::AufStrecke;
    if (AufStrecke(Q[0], P[0], P[1]) && AufStrecke(Q[3], P[2], P[3])) BehalteStart = true, AndererEndpunkt = true;
    else if (AufStrecke(Q[2], P[2], P[3]) && AufStrecke(Q[1], P[0], P[1])) BehalteStart = false, AndererEndpunkt = false;
    else if (AufStrecke(Q[2], P[0], P[1]) && AufStrecke(Q[1], P[2], P[3])) BehalteStart = true, AndererEndpunkt = false;
    else if (AufStrecke(Q[0], P[2], P[3]) && AufStrecke(Q[3], P[0], P[1])) BehalteStart = false, AndererEndpunkt = true;
    else return true;
    VereinigenMoeglich = true;
    tV2 a, e;
    NeueAchse(a, e);
    wbi::Umriss(a, e, dieAndereMauer->DieDicke(), MauerUmriss);
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!derManager) return;
    HPEN blau = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
    MauerUmrissMitEndmarken(MauerUmriss, dc, derManager->Abbildung(), blau, R2_NOTXORPEN, true, true);
    DeleteObject(blau);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    if (!VereinigenMoeglich || !dieAndereMauer) return;
    tkvMauerliste* liste = Liste();
    tV2 a, e;
    NeueAchse(a, e);
    tWandBearbeitenSchritt schritt(WandBearbeitenArt);
    MauernNeueEndenMitUndo({{dieMauer, a, e}});
    if (liste) liste->MauerLoeschen(dieAndereMauer, true);
    schritt.Beenden(true);
    dieAndereMauer = fMauer = nullptr;
    Abschliessen(true);
  }

 private:
  void NeueAchse(tV2& a, tV2& e) const {
    const tV2 andere = AndererEndpunkt ? dieAndereMauer->derEndpunkt : dieAndereMauer->derAnfangspunkt;
    a = BehalteStart ? dieMauer->derAnfangspunkt : andere;
    e = BehalteStart ? andere : dieMauer->derEndpunkt;
  }
};

// ---- creation ---------------------------------------------------------------------------------------------

tWandBearbeitenZHInterface* WandBearbeitenZHErzeugen(int32_t art, tkvKonstMBManager* manager, tkvUrmauer* mauer,
                                                     bool strg, const tV2& pickpunkt) {
  if (!mauer) return nullptr;
  WandBearbeitenArt = static_cast<uint8_t>(art);
  return HandlerErzeugen([&]() -> tWandBearbeitenZHInterface* {
    switch (art) {
      case 0: return new tWBTrennenZH(manager, pickpunkt, mauer);
      case 1: return new tWBMauernVereinigen(manager, pickpunkt, mauer);
      case 2: return new tWBTrennenUndVerziehenZH(manager, pickpunkt, mauer, strg);
      case 3: return new tWBEndeBewegenZH(manager, pickpunkt, mauer);
      case 4: return new tWBMauerVerlaengernZH(manager, pickpunkt, mauer);
      case 5: return new tWBMauerTrimmen(manager, pickpunkt, mauer);
      case 6: return new tWBMauerSchneiden(manager, pickpunkt, mauer);
      default: throw 0;   // no cycle for this kind
    }
  });
}

bool WandUnterteilen(tkvUrmauer* mauer, tkvKonstMBManager* manager) {
  if (!mauer) return false;
  tWandBearbeitenSchritt schritt(7);
  const bool ok = WandUnterteilungen >= 1 && mauer->inNTeileAufteilen(WandUnterteilungen, true);
  schritt.Beenden(ok);
  if (ok && mauer->dieMauerliste) GeschossOderGebaeudeGeaendert(mauer->dieMauerliste->dasGeschoss, nullptr, 1);
  if (!ok) ZyklusFehlerton();
  if (manager) {
    if (HWND w = static_cast<HWND>(manager->hWindow())) InvalidateRect(w, nullptr, FALSE);
  }
  return ok;
}

bool WandRichtungUmdrehenGeprueft(tkvUrmauer* mauer) {
  if (!mauer) return false;
  // The layout test with the wall turned round (faces with it), then back to exactly its ends.
  const tV2 a = mauer->derAnfangspunkt, e = mauer->derEndpunkt;
  MauerSpiegeln(mauer);
  const bool ok = mauer->dieMauerliste && mauer->dieMauerliste->MauernKoenntenVerlegtWerden();
  MauerSpiegeln(mauer);
  mauer->NeueEndenSetzen(a, e);
  if (!ok) {
    WandNichtVeraenderbarMelden();
    return false;
  }
  return MauerRichtungUmdrehen(mauer);
}
