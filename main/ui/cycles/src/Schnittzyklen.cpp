// The section line cycles.
#include "Schnittzyklen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Planansicht.h"
#include "Vorschau.h"
#include "Werkzeug.h"

namespace schnittzyklen_intern {

constexpr float kMindestlaenge = 0.1f;
constexpr float kMindesttiefe = 0.01f;
constexpr float kStummel = 0.015f;   // the cut runs this far beyond a jog being drawn

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
float Skalar(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }


// The straight cut: along the working point's first axis (H), its second (V), or free.
enum tRichtung : uint8_t { kFrei = 0, kH = 1, kV = 2 };

class tSchnittZH : public tkvZyklushandler {
 public:
  tSchnittZH(tkvKonstMBManager* m, const tV2& start, tRichtung richtung)
      : tkvZyklushandler(m, start, nullptr), P1(start), P2(start), dieRichtung(richtung) {
    AktSchritte(1, 2);
  }
  tV2 P1, P2;
  int32_t Knicke = 0;
  float VersatzD[10] = {}, VersatzN[10] = {};
  std::vector<tV2> Punkte;   // the jogs' point pairs
  tV2 FernP1, FernP2;
  bool BoxGueltig = false;
  float Tiefe = kMindesttiefe;
  tRichtung dieRichtung;

  void BrecheZyklusAb() override {}
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!derManager) return;
    const tPlanAbbildung a = derManager->Abbildung();
    std::vector<tV2> linie{P1};
    linie.insert(linie.end(), Punkte.begin(), Punkte.end());
    linie.push_back(P2);
    for (size_t i = 1; i < linie.size(); ++i) WeltlinieZeichnen(dc, a, linie[i - 1], linie[i]);
    if (!BoxGueltig) return;
    WeltlinieZeichnen(dc, a, P2, FernP2);
    WeltlinieZeichnen(dc, a, FernP2, FernP1);
    WeltlinieZeichnen(dc, a, FernP1, P1);
  }

 protected:
  // Before the cut line is fixed the end follows the mouse, on the axis through P1 for H and V.
  bool EndeFolgen() {
    tV2 neu = derAktuellePunkt;
    if (dieRichtung != kFrei) {
      const float w = Arbeitspunkt().Winkel;
      const tV2 u = dieRichtung == kH ? tV2{std::cos(w), std::sin(w)} : tV2{-std::sin(w), std::cos(w)};
      neu = Plus(P1, Mal(u, Skalar(Minus(derAktuellePunkt, P1), u)));
    }
    const bool anders = !V2Gleich(neu, P2);
    P2 = neu;
    return anders;
  }
  bool LangGenug() const { return V2Abstand(P1, P2) > kMindestlaenge; }

  // Places the section after the dialog; nothing for a cut of 0.1 or less.
  void SchnittAbsetzen(bool ctrl, bool endlos, float minimum) {
    if (!LangGenug() || !derManager) return;
    tSchnittDienste& s = SchnittDienste();
    tSchnittEingabe e = s.Vorgabe;
    e.P1 = P1;
    e.P2 = P2;
    if (endlos) {
      e.Aktualisierung = 1;
      e.LinksBezeichnung = e.RechtsBezeichnung = true;
      e.Anzeige = 1;
    }
    e.Name = s.NeueBezeichnung ? s.NeueBezeichnung() : SchnittbezeichnungNach(nullptr);
    e.Geschoss = derManager->AktuellesGeschoss();
    e.Tiefe = Tiefe;
    e.Minimum = minimum;
    e.Knicke = Knicke;
    std::copy(VersatzD, VersatzD + 10, e.VersatzD);
    std::copy(VersatzN, VersatzN + 10, e.VersatzN);
    try {
      if (!ctrl && s.Dialog && !s.Dialog(e, Knicke > 0)) return;
      if (s.NeuerSchnitt) s.NeuerSchnitt(derManager, e);
    } catch (...) {
      // a failing section leaves none
    }
  }
};

class tSchnittZHEinfach : public tSchnittZH {
 public:
  using tSchnittZH::tSchnittZH;
  bool Fixiert = false;

  bool MouseMoveVerarbeiten() override {
    if (!Fixiert) return EndeFolgen();
    tV2 d = Minus(P2, P1);
    V2Normieren(d);
    const tV2 n{-d.y, d.x};
    float t = Skalar(derAktuellePunkt, n) - Skalar(P2, n);
    t = t < 0 ? kMindesttiefe : std::max(t, kMindesttiefe);
    const tV2 f1 = Plus(P1, Mal(n, t)), f2 = Plus(P2, Mal(n, t));
    const bool anders = !BoxGueltig || !V2Gleich(f1, FernP1) || !V2Gleich(f2, FernP2);
    FernP1 = f1, FernP2 = f2, Tiefe = t, BoxGueltig = true;
    return anders;
  }
  void LButtonDown(const tV2&, bool shift, bool ctrl) override {
    if (!LangGenug()) {
      ZyklusFehlerton();
      return;
    }
    if (!Fixiert) {
      Fixiert = true;
      AktSchritte(2, 2);
      return;
    }
    SchnittAbsetzen(ctrl, false, kMindesttiefe);
    derManager->POSTBeendeZyklus(false, shift, ctrl);
  }
};

// Stepped (up to nine jogs, no depth) and endless (jogs, then a depth beyond the foremost jog).
class tSchnittZHKnick : public tSchnittZH {
 public:
  tSchnittZHKnick(tkvKonstMBManager* m, const tV2& start, tRichtung richtung, bool endlos)
      : tSchnittZH(m, start, richtung), Endlos(endlos) {}
  bool Endlos;
  tV2 P1Alt, P2Alt, d{1, 0}, n{0, 1};
  bool imKnick = false;
  bool Fertig = false;   // endless: the jog input is finished, the mouse sets the depth

  bool EscapeHeisstAbbrechen() override { return !Endlos || Knicke == 0 || Fertig; }
  bool EscapeHeisstEnde() override { return false; }
  void EscDruecken() override {
    if (imKnick && Punkte.size() > 1) {
      P2 = Punkte.back();
      Punkte.pop_back();
    } else if (!imKnick && Knicke < kSchnittKnickeMax) {
      ++Knicke;
      Punkte.push_back(P2);
      Punkte.push_back(P2);
    }
    imKnick = false;
    Fertig = true;
    WMMouseMove(derAktuellePunkt, true);
  }

  bool MouseMoveVerarbeiten() override {
    if (Knicke == 0) return EndeFolgen();
    const tV2 alt = P2, altFern = FernP1;
    if (Fertig) {
      TiefeFolgen();
    } else if (imKnick) {
      const tV2 erster = Punkte[Punkte.size() - 2];
      const float mindest = Endlos ? kMindesttiefe : kMindestlaenge;
      float v = Skalar(derAktuellePunkt, n) - Skalar(erster, n);
      v = v > 0 ? std::max(v, mindest) : std::min(v, -mindest);
      Punkte.back() = Plus(erster, Mal(n, v));
      P2 = Plus(Punkte.back(), Mal(d, kStummel));
    } else {
      const tV2 s = Punkte.back();
      P2 = Plus(s, Mal(d, std::max(kMindestlaenge, Skalar(derAktuellePunkt, d) - Skalar(s, d))));
    }
    return !V2Gleich(alt, P2) || !V2Gleich(altFern, FernP1) || Fertig;
  }

  void LButtonDown(const tV2&, bool shift, bool ctrl) override {
    if (Knicke == 0) {
      if (!LangGenug()) {
        ZyklusFehlerton();
        return;
      }
      P1Alt = P1, P2Alt = P2;
      d = Minus(P2, P1);
      V2Normieren(d);
      n = {-d.y, d.x};
      KnickBeginnen();
    } else if (Fertig) {
      Abschliessen(shift, ctrl);
      return;
    } else if (imKnick) {
      imKnick = false;
    } else if (Endlos) {
      if (Knicke + 1 > kSchnittKnickeMax) Fertig = true;
      else KnickBeginnen();
    } else if (!shift || Knicke == kSchnittKnickeMax) {
      Abschliessen(shift, ctrl);
      return;
    } else {
      KnickBeginnen();
    }
    WMMouseMove(derAktuellePunkt, true);
  }

 private:
  void KnickBeginnen() {
    ++Knicke;
    Punkte.push_back(P2);
    Punkte.push_back(P2);
    imKnick = true;
  }
  // The first point of jog i, and its second (P2 stands in for one dropped by Escape).
  tV2 Erster(int32_t i) const { return Punkte[static_cast<size_t>(2 * i)]; }
  tV2 Zweiter(int32_t i) const {
    const size_t k = static_cast<size_t>(2 * i + 1);
    return k < Punkte.size() ? Punkte[k] : P2;
  }
  void TiefeFolgen() {
    float hinten = 1e30f, vorn = -1e30f;
    for (int32_t i = 0; i < Knicke; ++i) {
      const float s = Skalar(Erster(i), n);
      hinten = std::min(hinten, s);
      vorn = std::max(vorn, s);
    }
    float t = Skalar(derAktuellePunkt, n) - vorn;
    t = t < 0 ? kMindesttiefe : std::max(t, kMindesttiefe);
    FernP1 = Plus(P1, Mal(n, vorn - Skalar(P1, n) + t));
    FernP2 = Plus(P2, Mal(n, vorn - Skalar(P2, n) + t));
    Tiefe = vorn + t - hinten;
    BoxGueltig = true;
  }
  void Abschliessen(bool shift, bool ctrl) {
    float kleinste = 20000, groesste = -20000;
    for (int32_t i = 0; i < Knicke && i < 10; ++i) {
      VersatzD[i] = Skalar(Erster(i), d) - Skalar(P1Alt, d);
      VersatzN[i] = Skalar(Zweiter(i), n) - Skalar(P1Alt, n);
      kleinste = std::min(kleinste, VersatzN[i]);
      groesste = std::max(groesste, VersatzN[i]);
    }
    P2 = Plus(P1, Mal(d, Skalar(Minus(P2, P1), d)));
    SchnittAbsetzen(ctrl, Endlos, Endlos ? groesste - kleinste : kMindesttiefe);
    derManager->POSTBeendeZyklus(false, shift, ctrl);
  }
};

}  // namespace schnittzyklen_intern

namespace szi = schnittzyklen_intern;

tSchnittDienste& SchnittDienste() {
  static tSchnittDienste dienste;
  return dienste;
}

std::string SchnittbezeichnungNach(const std::function<bool(const std::string&)>& vergeben) {
  // A .. Z, then AA .. ZZ, as far as names are taken.
  for (int32_t i = 0; i < 26 + 26 * 26; ++i) {
    std::string name = i < 26 ? std::string(1, static_cast<char>('A' + i))
                              : std::string{static_cast<char>('A' + (i - 26) / 26), static_cast<char>('A' + (i - 26) % 26)};
    if (!vergeben || !vergeben(name)) return name;
  }
  return "A";
}

tkvZyklushandler* SchnittZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, uint8_t variante) {
  using namespace szi;
  switch (variante) {
    case 0: return new tSchnittZHEinfach(m, start, kH);
    case 1: return new tSchnittZHEinfach(m, start, kV);
    case 2: return new tSchnittZHEinfach(m, start, kFrei);
    case 3: return new tSchnittZHKnick(m, start, kFrei, false);
    case 4: return new tSchnittZHKnick(m, start, kH, true);
    case 5: return new tSchnittZHKnick(m, start, kV, true);
    case 6: return new tSchnittZHKnick(m, start, kFrei, true);
    default: return nullptr;
  }
}
