// The linear and angle dimension cycles.
#include "Masszyklen.h"
#include <cstring>
#include "Pickliste.h"
#include "PlanteileNumerisch.h"
#include "NVPlanteile.h"
#include "WandVermassung.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Elemente2D.h"
#include "Geschoss.h"
#include "Hilfslinien.h"
#include "Hilfslinienzyklen.h"
#include "Planansicht.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Statustexte.h"
#include "Texte.h"
#include "Massesammlungen.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Selektion.h"
#include "Selektierbares.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"
#include "Wand.h"
#include "Weltbetrachter.h"
#include "Winkelmass.h"

namespace masszyklen_intern {

constexpr float kPi = 3.14159265f;
constexpr int32_t kOrientierungsHinweis = 17352;   // "[... <Strng+W> ...]"
constexpr int32_t kUndoKettenmass = 16946;
constexpr int32_t kUndoWinkelmass = 19602;
constexpr uint8_t kFesteRichtung[5] = {0, 1, 1, 1, 1};

tWeltAbbildung Weltabbildung(tkvKonstMBManager* m) {
  const tPlanAbbildung a = m->Abbildung();
  tWeltAbbildung w;
  w.sx = a.sx, w.sy = a.sy, w.dx = a.ox, w.dy = a.oy;
  return w;
}

float Kreuz(const tV2& a, const tV2& b) { return a.x * b.y - a.y * b.x; }

tV2 Plus(const tV2& a, const tV2& r, float s) { return {a.x + s * r.x, a.y + s * r.y}; }

void Linie(HDC dc, tkvKonstMBManager* m, const tV2& p, const tV2& q) {
  const POINT s = PlanNachPixel(m->Abbildung(), p), e = PlanNachPixel(m->Abbildung(), q);
  MoveToEx(dc, s.x, s.y, nullptr);
  LineTo(dc, e.x, e.y);
}

// A new dimension between two points with the current settings, for the manager's storey.
tkvBemassung* NeuesMass(tkvKonstMBManager* m, const tMassEcke& e0, const tMassEcke& e1, const tV2& p0, const tV2& p1,
                        const tMLInfo& ml, const tMassProps* props = nullptr) {
  return new tkvBemassung(nullptr, props ? *props : Bemassungsvorgaben().Props, e0, e1, p0, p1, ml,
                          m->AktuellesGeschoss(), Bemassungsvorgaben().Text, true);
}

// Inserts with undo into the collection and tells the views; false when the step cannot be
// recorded (the dimension is then freed).
bool MassEinfuegen(tkvAlleMasse& sammlung, tkvBemassung* mass) {
  mass->meineSammlung = &sammlung;
  sammlung.InsertMitUNDO(mass);
  if (sammlung.IndexOf(static_cast<TBPObject*>(mass)) < 0) {
    delete mass;
    return false;
  }
  alleWeltbetrachter().Elementeingefuegt(mass, nullptr);
  alleWeltbetrachter().ElementInvalidierenEX(mass, nullptr);
  return true;
}

// Opens a step that only names its sub-steps; nil while recording is locked (the changes then
// go in without a group).
tUndoObjekt* BenannterSchritt(int32_t text, int32_t zusatz) {
  try {
    tUndoObjekt* schritt = new tUndoNurBenennen(text, zusatz, nullptr);
    UndoschrittDefinieren(schritt);
    return schritt;
  } catch (...) {
    return nullptr;
  }
}

// Keeps a found opening binding (kinds 2 and 4 with an element) in place of the given record.
void BindungUebernehmen(const tMassEcke& gefunden, tMassEcke& ecke) {
  if ((gefunden.dieArt == 2 || gefunden.dieArt == 4) && gefunden.dasObjekt) ecke = gefunden;
}

// ---- the single dimension ------------------------------------------------------------------------------

class tkvMassZyklushandler : public tkvMassZyklushandlerInterface {
 public:
  tkvMassZyklushandler(tkvKonstMBManager* m, const tV2& start, const tMassEcke* ecke, TBPObject* schnitt)
      : tkvMassZyklushandlerInterface(m, start, schnitt) {
    if (ecke) Ecke0 = *ecke;
    derOrientierungsIndex = 0;
    if (m->derZyklusDC) m->derZyklusDC->SetBkMode(TRANSPARENT);
    const float d = 2 * m->InverserMassstab();
    tMLInfo ml;
    ml.derAbstand = derLinienversatz;
    dasMass.reset(NeuesMass(m, {}, {}, start, {start.x + d, start.y + d}, ml));
    AktSchritte(1, 1);
  }
  std::unique_ptr<tkvBemassung> dasMass;
  tMassEcke Ecke0, Ecke1;
  float derLinienversatz = 0;
  bool zweiterPunktFest = false;
  tV2 derZweitePunkt;
  static inline int32_t derOrientierungsIndex = 0;

  void HoleRefs(tV2& punkt, tV2& richtung) override {
    punkt = dasMass->diePunkte[1];
    richtung = dasMass->dieMassrichtung;
  }
  void WMMouseMoveMass(const tV2& p, const tMassEcke* ecke) override {
    Ecke1 = ecke ? *ecke : tMassEcke{};
    WMMouseMove(p, true);
  }
  bool MouseMoveVerarbeiten() override {
    if (!zweiterPunktFest) dasMass->NeuerMasspunkt(1, dasMass->dieMassEcken[1], derAktuellePunkt);
    dasMass->MasslinieDurch(derAktuellePunkt);
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const int rop = SetROP2(dc, R2_NOT);
    dasMass->MaleInDCExt(dc, Weltabbildung(derManager), false, true, false);
    SetROP2(dc, rop);
  }
  void MassLButtonDown(const tV2& p, bool shift, bool ctrl, const tMassEcke*) override {
    ZyklusResteEntfernen();
    tkvEinGeschoss* g = derManager->AktuellesGeschoss();
    if (zweiterPunktFest) {
      PunkteAnOeffnungenBinden(g, derStartpunkt, Ecke0, Ecke1, derZweitePunkt);
      alleWeltbetrachter().ElementInvalidierenEX(dasMass.get(), nullptr);
      derManager->POSTBeendeZyklus(false, shift, ctrl);
      return;
    }
    PunkteAnOeffnungenBinden(g, derStartpunkt, Ecke0, Ecke1, p);
    derZweitePunkt = p;
    zweiterPunktFest = true;
    derManager->Zustand |= kMBMasslinie;
    AktSchritte(2, 2);
  }
  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override {
    ZyklusResteEntfernen();
    GezeichneterZyklushandlerSetzen(nullptr);
    derManager->Zustand &= static_cast<uint16_t>(~kMBMasslinie);
    if (dasMass->Masslaenge() <= 1e-4f) {
      dasMass.reset();   // a dimension that measures nothing is dropped without a word
      return;
    }
    BeendeZyklusIntern(p, shift, ctrl);
  }
  virtual void BeendeZyklusIntern(const tV2&, bool, bool) {
    dasMass->NeuerMasspunkt(0, Ecke0, dasMass->diePunkte[0]);
    dasMass->NeuerMasspunkt(1, Ecke1, dasMass->diePunkte[1]);
    // Section windows make their own dimensions; without them nothing is inserted there.
    if (dasSchnittFenster) {
      dasMass.reset();
      return;
    }
    MassEinfuegen(AlleMasse(), dasMass.release());
  }
  void BrecheZyklusAb() override {
    dasMass.reset();
    derManager->Zustand &= static_cast<uint16_t>(~kMBMasslinie);
  }
  void ToggleRefPoint() override {
    if (!zweiterPunktFest || dasSchnittFenster) return;
    ZyklusResteEntfernen();
    const tV2 p0 = dasMass->diePunkte[0], p1 = dasMass->diePunkte[1];
    derOrientierungsIndex = NaechsteMassorientierung(derOrientierungsIndex, p0, p1);
    dasMass->dieMassProps.dieAusrichtungsart = kFesteRichtung[derOrientierungsIndex];
    tMLInfo ml = dasMass->dieMLInfo;
    ml.dieNormale = MassorientierungNormale(derOrientierungsIndex, p0, p1);
    ml.derVersatz = V2Skalarprodukt(ml.dieNormale, derAktuellePunkt);
    dasMass->dieMLInfo = ml;
    dasMass->NeuBerechnen();
    dasMass->MasslinieDurch(derAktuellePunkt);
    ZyklusPaint();
    GezeichneterZyklushandlerSetzen(this);
  }
  // Once the line follows the mouse, the status line tells that Ctrl+W turns its orientation.
  bool xyMausInfo() override {
    if (!zweiterPunktFest || dasSchnittFenster) return false;
    KoordinatenInfoZeigen(nullptr, derAktuellePunkt, StrOderLeer(ResText(masszyklen_intern::kOrientierungsHinweis)));
    return true;
  }
  void GleicherOrtAndererModus() { WMMouseMoveMass(derAktuellePunkt, &Ecke1); }
};

// ---- the chain cut at walls --------------------------------------------------------------------------

class tkvKettenMassZH : public tkvMassZyklushandler {
 public:
  using tkvMassZyklushandler::tkvMassZyklushandler;
  std::vector<tMassSchnitt> dieSchnitte;

  bool BerechneSchnitte() {
    const tV2 p0 = dasMass->diePunkte[0], p1 = dasMass->diePunkte[1];
    dieSchnitte = WandflaechenSchnitte(derManager->AktuellesGeschoss(), p0, p1);
    // Shown helper lines cut the chain as well (bound to nothing).
    if (AnzeigeSchalter & kSchalterHilfslinien)
      for (const tHilfslinienSchnitt& h : AlleHilfslinien().LiefereSchnittpunkte(derManager->AktuellesGeschoss(), p0, p1))
        dieSchnitte.push_back({h.Anteil, h.Punkt, nullptr});
    std::stable_sort(dieSchnitte.begin(), dieSchnitte.end(),
                     [](const tMassSchnitt& x, const tMassSchnitt& y) { return x.Anteil < y.Anteil; });
    dieSchnitte.erase(std::unique(dieSchnitte.begin(), dieSchnitte.end(),
                                  [](const tMassSchnitt& x, const tMassSchnitt& y) { return x.Anteil == y.Anteil; }),
                      dieSchnitte.end());
    return !dieSchnitte.empty();
  }
  void BeendeZyklusIntern(const tV2& p, bool shift, bool ctrl) override {
    if (!BerechneSchnitte()) {
      tkvMassZyklushandler::BeendeZyklusIntern(p, shift, ctrl);
      return;
    }
    // All pieces share one direction: the rubber band's line is fixed first.
    if (dasMass->dieMassProps.dieAusrichtungsart != 1) {
      tMLInfo ml;
      dasMass->InitMLInfo(ml, dasMass->diePunkte[0], dasMass->diePunkte[1]);
      dasMass->dieMassProps.dieAusrichtungsart = 1;
      dasMass->NeuBerechnen();
      dasMass->MasslinieDurch(derAktuellePunkt);
    }
    Stuecke(Ecke0, dasMass->diePunkte[0], Ecke1, dasMass->diePunkte[1]);
  }
  // One dimension per piece between the previous point and each cut, then the end point.
  void Stuecke(const tMassEcke& anfangEcke, const tV2& anfang, const tMassEcke& endeEcke, const tV2& ende) {
    const tMassProps props = dasMass->dieMassProps;
    const tMLInfo ml = dasMass->dieMLInfo;
    tkvEinGeschoss* g = derManager->AktuellesGeschoss();
    tUndoObjekt* schritt = BenannterSchritt(kUndoKettenmass, UndoEinfuegen);
    tV2 vorher = anfang;
    tMassEcke vorherEcke = anfangEcke;
    std::vector<std::pair<tV2, tMassEcke>> punkte;
    for (const tMassSchnitt& s : dieSchnitte) {
      tMassEcke e;
      e.dasObjekt = s.Element;
      e.dieArt = s.Element ? 1 : 0;
      punkte.push_back({s.Punkt, e});
    }
    punkte.push_back({ende, endeEcke});
    for (auto& [punkt, ecke] : punkte) {
      if (V2Abstand(vorher, punkt) <= 5e-4f) continue;
      tMassEcke a = vorherEcke, b = ecke, ga, gb;
      PunkteAnOeffnungenBinden(g, vorher, ga, gb, punkt);
      BindungUebernehmen(ga, a);
      BindungUebernehmen(gb, b);
      try {
        MassEinfuegen(AlleMasse(), NeuesMass(derManager, a, b, vorher, punkt, ml, &props));
      } catch (...) {
        // a piece that cannot be made is left out; the others follow
      }
      vorher = punkt;
      vorherEcke = ecke;
    }
    if (schritt) UndoschrittBeenden(schritt, true);
    dasMass.reset();
  }
};

// ---- the chain of clicked points -------------------------------------------------------------------------

class tkvKettenMassNPunkteZH : public tkvKettenMassZH {
 public:
  tkvKettenMassNPunkteZH(tkvKonstMBManager* m, const tV2& start, const tMassEcke* ecke, TBPObject* schnitt)
      : tkvKettenMassZH(m, start, ecke, schnitt) {
    AktSchritte(1, 1);
    Anhaengen(start);
  }
  std::vector<tV2> dieMassPunkte;
  std::vector<tMassEcke> dieFangInfos;
  tV2 dieKettenrichtung;
  bool escapeGedrueckt = false;
  tV2 derKandidat;

  void Anhaengen(const tV2& p) {
    tMassEcke e;
    if (!PunktAnOeffnungBinden(derManager->AktuellesGeschoss(), p, e)) e = {};
    dieMassPunkte.push_back(p);
    dieFangInfos.push_back(e);
    if (dieMassPunkte.size() == 2) dieKettenrichtung = EinheitsRichtung(dieMassPunkte[0], dieMassPunkte[1]);
  }
  bool EscapeHeisstAbbrechen() override { return dieMassPunkte.size() < 2; }
  bool EscapeHeisstEnde() override { return escapeGedrueckt; }
  void EscDruecken() override { escapeGedrueckt = true; }
  void MassLButtonDown(const tV2&, bool shift, bool ctrl, const tMassEcke*) override {
    if (escapeGedrueckt) {
      derManager->BeendeZyklus(false, shift, ctrl);
      return;
    }
    AktSchritte(1, 1);
    ZyklusResteEntfernen();
    Anhaengen(derKandidat);
    if (dieMassPunkte.size() > 1) dasMass->NeuerMasspunkt(0, {}, dieMassPunkte.back());
    zweiterPunktFest = true;
  }
  bool MouseMoveVerarbeiten() override {
    derKandidat = derAktuellePunkt;
    if (dieMassPunkte.size() < 2) return tkvMassZyklushandler::MouseMoveVerarbeiten();
    if (escapeGedrueckt) return true;
    const tV2 letzter = dieMassPunkte.back();
    const tV2 r = EinheitsRichtung(letzter, derAktuellePunkt);
    // Later points lie on the line of the first two: the mouse's foot on it.
    if (std::fabs(r.x - dieKettenrichtung.x) >= 0.001f || std::fabs(r.y - dieKettenrichtung.y) >= 0.001f) {
      const tV2 d{derAktuellePunkt.x - letzter.x, derAktuellePunkt.y - letzter.y};
      derKandidat = Plus(letzter, dieKettenrichtung, V2Skalarprodukt(d, dieKettenrichtung));
    }
    dasMass->NeuerMasspunkt(1, {}, derKandidat);
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT& r) override {
    const int rop = SetROP2(dc, R2_NOT);
    tMLInfo ml;
    ml.derAbstand = derLinienversatz;
    for (size_t i = 1; i < dieMassPunkte.size(); ++i) {
      std::unique_ptr<tkvBemassung> stueck(NeuesMass(derManager, {}, {}, dieMassPunkte[i - 1], dieMassPunkte[i], ml));
      stueck->MaleInDCExt(dc, Weltabbildung(derManager), false, true, false);
    }
    SetROP2(dc, rop);
    tkvMassZyklushandler::ZyklusAuffrischen(dc, r);
  }
  void BrecheZyklusAb() override {
    tkvMassZyklushandler::BrecheZyklusAb();
    dieMassPunkte.clear();
  }
  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override {
    ZyklusResteEntfernen();
    GezeichneterZyklushandlerSetzen(nullptr);
    derManager->Zustand &= static_cast<uint16_t>(~kMBMasslinie);
    if (dieMassPunkte.size() < 2) {
      BrecheZyklusAb();
      return;
    }
    BeendeZyklusIntern(p, shift, ctrl);
  }
  void BeendeZyklusIntern(const tV2&, bool, bool) override {
    dasMass->NeuerMasspunkt(0, dieFangInfos.front(), dieMassPunkte.front());
    dasMass->NeuerMasspunkt(1, dieFangInfos.back(), dieMassPunkte.back());
    if (dasMass->dieMassProps.dieAusrichtungsart != 1) {
      tMLInfo ml;
      dasMass->InitMLInfo(ml, dasMass->diePunkte[0], dasMass->diePunkte[1]);
      dasMass->NeuBerechnen();
      dasMass->MasslinieDurch(derAktuellePunkt);
    }
    if (dasSchnittFenster) {
      dasMass.reset();
      return;
    }
    dieSchnitte.clear();
    for (size_t i = 1; i + 1 < dieMassPunkte.size(); ++i)
      dieSchnitte.push_back({0, dieMassPunkte[i], dieFangInfos[i].dasObjekt});
    Stuecke(dieFangInfos.front(), dieMassPunkte.front(), dieFangInfos.back(), dieMassPunkte.back());
  }
};

// ---- angle dimensions -------------------------------------------------------------------------------

class tkvWinkelMass3PZH : public tkvWinkelMassZyklushandlerInterface {
 public:
  tkvWinkelMass3PZH(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, int32_t art)
      : tkvWinkelMassZyklushandlerInterface(m, start, schnitt), Art(art) {
    L = WinkelmassVorgaben().Props.dieSchenkellaenge;
    Linie1A = Linie2A = Linie1E = Linie2E = start;
    AktSchritte(1, 1);
  }
  int32_t Art;   // 3 three points, 4 four points
  bool SchenkelFest = false;
  tV2 Linie1A, Linie1E, Linie2A, Linie2E;
  tV2 Richtung1, Richtung2;
  float L = 1;
  int32_t Klicks = 1;
  tV2 Scheitel;
  bool ScheitelFest = false;

  bool EscapeHeisstAbbrechen() override { return true; }
  void WMMouseMoveMass(const tV2& p, const tMassEcke*) override { WMMouseMove(p, false); }
  void MassLButtonDown(const tV2& p, bool shift, bool ctrl, const tMassEcke*) override {
    ZyklusResteEntfernen();
    if (Klicks <= SchenkelKlicks()) {
      SchenkelKlick(p);
    } else if (!ScheitelFest) {
      ++Klicks;
      ScheitelFest = true;
      Scheitel = p;
    } else {
      WMMouseMoveMass(p, nullptr);
      derManager->POSTBeendeZyklus(false, shift, ctrl);
    }
  }
  // The clicks after the first that give the legs: two leg ends, or the rest of two lines.
  virtual int32_t SchenkelKlicks() const { return Art == 3 ? 2 : 3; }
  virtual void SchenkelKlick(const tV2& p) {
    const int32_t n = Klicks;
    if (n == 1) Linie1E = p;
    else if (Art == 3 || n == 3) Linie2E = p;
    else Linie2A = p;
    WMMouseMoveMass(p, nullptr);
    ++Klicks;
    if (Klicks <= SchenkelKlicks()) return;
    SchenkelFest = true;
    // Three points meet at the first; two lines at their intersection (parallel lines: none).
    tV2 s = derStartpunkt;
    if (Art == 4 && !GeradenSchnitt(Linie1A, Linie1E, Linie2A, Linie2E, s)) return;
    Richtung1 = EinheitsRichtung(s, Linie1E);
    Richtung2 = EinheitsRichtung(s, Linie2E);
    derManager->Zustand |= kMBMasslinie;
    if (Art == 3) ZyklusResteEntfernen();
    else AktSchritte(1, 1);
  }
  static bool GeradenSchnitt(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& s) {
    const tV2 d{a2.x - a1.x, a2.y - a1.y}, e{b2.x - b1.x, b2.y - b1.y};
    const float n = Kreuz(d, e);
    if (std::fabs(n) < 0.001f) return false;
    const float t = Kreuz({b1.x - a1.x, b1.y - a1.y}, e) / n;
    s = Plus(a1, d, t);
    return true;
  }
  void MaleSymbol(HDC dc, const tV2& v, const tV2& maus) {
    Linie(dc, derManager, v, Plus(v, Richtung1, L));
    Linie(dc, derManager, v, Plus(v, Richtung2, L));
    if (!ScheitelFest) return;
    tV2 u1 = Richtung1, u2 = Richtung2;
    WinkelSektorWaehlen(v, L, maus, u1, u2);
    const float r = L / 2 - 0.2f;
    const float a1 = V2Winkel(u1);
    float sweep = V2Winkel(u2) - a1;
    if (sweep < 0) sweep += 2 * kPi;
    const int32_t n = sweep == 0 ? 112 : std::max(2, static_cast<int32_t>(std::lround(112 * sweep / (2 * kPi))));
    tV2 alt = Plus(v, u1, std::fabs(r));
    for (int32_t i = 1; i < n; ++i) {
      const float w = a1 + sweep * static_cast<float>(i) / static_cast<float>(n - 1);
      const tV2 neu{v.x + std::fabs(r) * std::cos(w), v.y + std::fabs(r) * std::sin(w)};
      Linie(dc, derManager, alt, neu);
      alt = neu;
    }
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const int rop = SetROP2(dc, R2_NOT);
    if (!SchenkelFest) {
      if (Art == 3) Linie(dc, derManager, derStartpunkt, derAktuellePunkt);
      else if (Klicks == 1) Linie(dc, derManager, Linie1A, derAktuellePunkt);
      else if (Klicks == 3) Linie(dc, derManager, Linie2A, derAktuellePunkt);
    } else {
      MaleSymbol(dc, ScheitelFest ? Scheitel : derAktuellePunkt, derAktuellePunkt);
    }
    SetROP2(dc, rop);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    GezeichneterZyklushandlerSetzen(nullptr);
    derManager->Zustand &= static_cast<uint16_t>(~kMBMasslinie);
    // The last click moved the mouse point there before it asked for the end.
    if (SchenkelFest && ScheitelFest) BeendeZyklusIntern(derAktuellePunkt);
    else BrecheZyklusAb();
  }
  void BrecheZyklusAb() override {
    derManager->Zustand &= static_cast<uint16_t>(~kMBMasslinie);
    WegMitMuell();
  }
  void WegMitMuell() {
    if (HWND w = static_cast<HWND>(derManager->hWindow())) InvalidateRect(w, nullptr, TRUE);
  }
  virtual void BeendeZyklusIntern(const tV2& letzter) {
    WegMitMuell();
    tUndoObjekt* schritt = BenannterSchritt(kUndoWinkelmass, UndoEinfuegen);
    WinkelSektorWaehlen(Scheitel, L, letzter, Richtung1, Richtung2);
    const tV2 p1 = Plus(Scheitel, Richtung1, L), p2 = Plus(Scheitel, Richtung2, L);
    bool ok = false;
    if (!dasSchnittFenster && !V2Gleich(Richtung1, {0, 0})) {
      try {
        ok = MassEinfuegen(AlleWinkelMasse(),
                           new tkvWinkelmass(nullptr, WinkelmassVorgaben().Props, {}, {}, Scheitel, p1, p2, {},
                                             derManager->AktuellesGeschoss(), WinkelmassVorgaben().Text, true));
      } catch (...) {
        ok = false;
      }
    }
    if (schritt) UndoschrittBeenden(schritt, ok);
  }
};

// Two clicks on elements that deliver a line: the clicks choose the half-lines from the lines'
// intersection.
class tkvWinkelMassZH : public tkvWinkelMass3PZH {
 public:
  tkvWinkelMassZH(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt) : tkvWinkelMass3PZH(m, start, schnitt, 2) {
    // Without a line at the first click there is no cycle.
    if (!LinieAnPunkt(m, start, Linie1A, Linie1E)) throw tStillerAbbruch{};
    derErsteKlick = start;
  }
  tV2 derErsteKlick;
  int32_t SchenkelKlicks() const override { return 1; }
  void SchenkelKlick(const tV2& p) override {
    tV2 s;
    // A click beside any line, or on a line parallel to the first, is ignored.
    if (!LinieAnPunkt(derManager, p, Linie2A, Linie2E) || !GeradenSchnitt(Linie1A, Linie1E, Linie2A, Linie2E, s)) return;
    Richtung1 = EinheitsRichtung(s, derErsteKlick);
    Richtung2 = EinheitsRichtung(s, p);
    SchenkelFest = true;
    derManager->Zustand |= kMBMasslinie;
    AktSchritte(1, 1);
    Klicks = 2;
  }
};

// ---- rotation of the selected plan parts by a reference angle ---------------------------------------

class tkvWinkelObjekt3PZH : public tkvWinkelMass3PZH {
 public:
  tkvWinkelObjekt3PZH(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, tkvSelektierbares* objekt)
      : tkvWinkelMass3PZH(m, start, schnitt, 3), meinObjekt(objekt) {
    // The angle raster of ortho mode would hold the target direction on right angles.
    if (OrthoModus()) OrthoUmschalten();
    // Walls and terrain parts cannot be picked while the parts are turned.
    std::memcpy(dieGemerktenPickschalter, PickFilter, sizeof dieGemerktenPickschalter);
    PickFilter[2] = PickFilter[15] = 0;
    if (tKSelektion* s = KSelektion()) diePlanteile.reset(s->NumerischVerschiebbarePlanteile());
    if (meinObjekt) meinObjekt->SelektiereEX(false, 0, true);
  }
  ~tkvWinkelObjekt3PZH() override { PickschalterZurueck(); }
  tkvSelektierbares* meinObjekt;
  uint8_t dieGemerktenPickschalter[61];
  std::unique_ptr<tNVPlanteileInterface> diePlanteile;
  bool PickschalterGemerkt = true;

  void PickschalterZurueck() {
    if (!PickschalterGemerkt) return;
    std::memcpy(PickFilter, dieGemerktenPickschalter, sizeof dieGemerktenPickschalter);
    PickschalterGemerkt = false;
  }
  void MassLButtonDown(const tV2& p, bool shift, bool ctrl, const tMassEcke*) override {
    ZyklusResteEntfernen();
    if (Klicks == 1) {
      Linie1E = p;
      WMMouseMoveMass(p, nullptr);
      Klicks = 2;
      return;
    }
    SchenkelFest = true;
    WMMouseMoveMass(p, nullptr);
    derManager->POSTBeendeZyklus(false, shift, ctrl);
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const int rop = SetROP2(dc, R2_NOT);
    Linie(dc, derManager, derStartpunkt, Klicks == 1 ? derAktuellePunkt : Linie1E);
    if (Klicks > 1) Linie(dc, derManager, derStartpunkt, derAktuellePunkt);
    SetROP2(dc, rop);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    ZyklusResteEntfernen();
    GezeichneterZyklushandlerSetzen(nullptr);
    WegMitMuell();
    if (diePlanteile) diePlanteile->StartStop(false);
    if (SchenkelFest) Drehen(RotationsWinkel(derStartpunkt, Linie1E, derAktuellePunkt));
    // The manager keeps an ended handler for a while; the parts it names may be gone by then.
    diePlanteile.reset();
    PickschalterZurueck();
  }
  void BrecheZyklusAb() override {
    if (diePlanteile) diePlanteile->StartStop(false);
    diePlanteile.reset();
    PickschalterZurueck();
    tkvWinkelMass3PZH::BrecheZyklusAb();
  }
  // The angle from the reference direction to the target direction, in -pi .. pi.
  static float RotationsWinkel(const tV2& zentrum, const tV2& referenz, const tV2& ziel) {
    return V2Knickwinkel(ziel, zentrum, referenz);
  }
  virtual void Drehen(float winkel) {
    if (diePlanteile) diePlanteile->RotiereFINAL(derManager, derStartpunkt, winkel);
  }
};

// Moved and turned: centre and reference end, then the new place of the centre, then the target
// direction about the moved centre.
class tkvWinkelObjekt4PZH : public tkvWinkelObjekt3PZH {
 public:
  using tkvWinkelObjekt3PZH::tkvWinkelObjekt3PZH;
  tV2 dieVerschiebung;
  tV2 dieReferenz[2];   // the first reference segment: centre and reference end as clicked

  void MassLButtonDown(const tV2& p, bool shift, bool ctrl, const tMassEcke*) override {
    ZyklusResteEntfernen();
    if (Klicks == 1) {
      if (OrthoModus()) OrthoUmschalten();
      Linie1E = p;
      Richtung1 = EinheitsRichtung(derStartpunkt, p);
      dieReferenz[0] = derStartpunkt;
      dieReferenz[1] = p;
    } else if (Klicks == 2) {
      L = V2Abstand(dieReferenz[0], dieReferenz[1]);
      derStartpunkt = p;
      Linie1E = Plus(p, Richtung1, L);
      dieVerschiebung = {p.x - dieReferenz[0].x, p.y - dieReferenz[0].y};
      if (diePlanteile) diePlanteile->NeueVerschiebung(dieVerschiebung);
    } else {
      SchenkelFest = true;
      WMMouseMoveMass(p, nullptr);
      derManager->POSTBeendeZyklus(false, shift, ctrl);
      return;
    }
    WMMouseMoveMass(p, nullptr);
    ++Klicks;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const int rop = SetROP2(dc, R2_NOT);
    if (Klicks == 1) Linie(dc, derManager, derStartpunkt, derAktuellePunkt);
    else if (Klicks == 2) Linie(dc, derManager, dieReferenz[0], dieReferenz[1]);
    else {
      Linie(dc, derManager, derStartpunkt, Linie1E);
      Linie(dc, derManager, derStartpunkt, derAktuellePunkt);
    }
    SetROP2(dc, rop);
  }
  void Drehen(float winkel) override {
    if (diePlanteile)
      diePlanteile->VerschiebeUndRotiereFINAL(derManager, dieVerschiebung, PNVUmfangVorgabe(), derStartpunkt, winkel);
  }
};

}  // namespace masszyklen_intern

tkvWinkelMassZyklushandlerInterface* ErzeugeObjektWinkel(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt,
                                                         tkvSelektierbares* objekt) {
  using namespace masszyklen_intern;
  return HandlerErzeugen(
      [&]() -> tkvWinkelMassZyklushandlerInterface* { return new tkvWinkelObjekt3PZH(m, start, schnitt, objekt); });
}

tkvWinkelMassZyklushandlerInterface* ErzeugeObjektWinkelUndVerschieben(tkvKonstMBManager* m, const tV2& start,
                                                                      TBPObject* schnitt, tkvSelektierbares* objekt) {
  using namespace masszyklen_intern;
  return HandlerErzeugen(
      [&]() -> tkvWinkelMassZyklushandlerInterface* { return new tkvWinkelObjekt4PZH(m, start, schnitt, objekt); });
}

int32_t NaechsteMassorientierung(int32_t index, const tV2& p0, const tV2& p1) {
  auto misstNichts = [&](int32_t i) {
    const tV2 n = MassorientierungNormale(i, p0, p1);
    const tV2 linie{-n.y, n.x};
    return V2Abstand(p0, p1) > 0.001f && std::fabs(V2Skalarprodukt({p1.x - p0.x, p1.y - p0.y}, linie)) < 0.001f;
  };
  int32_t neu = (index + 1) % 5;
  if (misstNichts(neu)) neu = (neu + 1) % 5;
  return neu;
}

tV2 MassorientierungNormale(int32_t index, const tV2& p0, const tV2& p1) {
  const float w = 0.70710678f;
  switch (index) {
    case 1: return {0, 1};
    case 2: return {1, 0};
    case 3: return {w, w};
    case 4: return {-w, w};
    default: {
      tV2 n{-(p1.y - p0.y), p1.x - p0.x};
      V2Normieren(n);
      return n;
    }
  }
}

void WinkelSektorWaehlen(const tV2& v, float l, const tV2& m, tV2& u1, tV2& u2) {
  using namespace masszyklen_intern;
  const tV2 a = Plus(v, u1, l / 2 - 0.2f), b = Plus(v, u2, l / 2 - 0.2f);
  const tV2 mv{m.x - v.x, m.y - v.y};
  auto links = [&](const tV2& p) { return Kreuz({p.x - v.x, p.y - v.y}, mv) >= 0; };
  if (!(links(a) && !links(b))) std::swap(u1, u2);
}

std::vector<tMassSchnitt> WandflaechenSchnitte(tkvEinGeschoss* geschoss, const tV2& p0, const tV2& p1) {
  using namespace masszyklen_intern;
  std::vector<tMassSchnitt> schnitte;
  tkvMauerliste* liste = geschoss ? MauerlisteVon(geschoss) : nullptr;
  if (!liste) return schnitte;
  const tV2 d{p1.x - p0.x, p1.y - p0.y};
  for (int32_t i = 0; i < liste->Count; ++i) {
    tkvUrmauer* mauer = liste->Mauer(i);
    if (!mauer) continue;
    for (tkvWand* wand : mauer->dieWandseiten) {
      for (int32_t j = 0; wand && j < wand->dieSegmente.Count; ++j) {
        tkvSegment* seg = wand->Segment(j);
        const tV2 a{seg->dieStartecke.x, seg->dieStartecke.y}, b{seg->dieEndecke.x, seg->dieEndecke.y};
        const tV2 e{b.x - a.x, b.y - a.y};
        const float n = Kreuz(d, e);
        if (std::fabs(n) < 1e-12f) continue;   // parallel: no crossing
        const tV2 w{a.x - p0.x, a.y - p0.y};
        const float t = Kreuz(w, e) / n, u = Kreuz(w, d) / n;
        // Only crossings strictly inside both segments count.
        if (t <= 0 || t >= 1 || u <= 0 || u >= 1) continue;
        schnitte.push_back({t, Plus(p0, d, t), seg});
      }
    }
  }
  std::stable_sort(schnitte.begin(), schnitte.end(),
                   [](const tMassSchnitt& x, const tMassSchnitt& y) { return x.Anteil < y.Anteil; });
  schnitte.erase(std::unique(schnitte.begin(), schnitte.end(),
                             [](const tMassSchnitt& x, const tMassSchnitt& y) { return x.Anteil == y.Anteil; }),
                 schnitte.end());
  return schnitte;
}

tkvMassZyklushandlerInterface* MassZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, const tMassEcke* ecke,
                                                  TBPObject* schnitt) {
  using namespace masszyklen_intern;
  return HandlerErzeugen([&]() -> tkvMassZyklushandlerInterface* {
    switch (Eingabearten().Art[OV_INPUTMODE_Bemassung]) {
      case 0: return new tkvMassZyklushandler(m, start, ecke, schnitt);
      case 1: return new tkvKettenMassZH(m, start, ecke, schnitt);
      case 2: return new tkvKettenMassNPunkteZH(m, start, ecke, schnitt);
      case 4: return WandVermassungZyklusErzeugen(m, start, ecke, schnitt);
      default: return nullptr;
    }
  });
}

tkvWinkelMassZyklushandlerInterface* WinkelMassZyklusErzeugen(tkvKonstMBManager* m, const tV2& start,
                                                              const tMassEcke*, TBPObject* schnitt) {
  using namespace masszyklen_intern;
  return HandlerErzeugen([&]() -> tkvWinkelMassZyklushandlerInterface* {
    switch (Eingabearten().Art[kModusWinkelmass]) {
      case 0: return new tkvWinkelMass3PZH(m, start, schnitt, 3);
      case 1: return new tkvWinkelMass3PZH(m, start, schnitt, 4);
      case 2: return new tkvWinkelMassZH(m, start, schnitt);
      default: return nullptr;
    }
  });
}
