// Inserting a corner into an edge of the one selected element's outline, and deleting a corner of
// it. The cycle works on a copy of the outline, shown inverted; when it ends the element takes the
// new outline as one undo step. Escape finishes (and applies) rather than aborts.
#include <cmath>
#include <memory>
#include <string>

#include "Basispolygon.h"
#include "Elemente2D.h"
#include "KonstMBManager.h"
#include "Polygonelement.h"
#include "ResTexte.h"
#include "Selektierbares.h"
#include "Statustexte.h"
#include "Strecken.h"
#include "Vorschau.h"
#include "Weltbetrachter.h"
#include "Zyklusinterfaces.h"

namespace polygonpunkte_intern {

constexpr int32_t kTextLinie = 4869;
constexpr int32_t kTextNeuerPunkt = 4870;
constexpr int32_t kTextPunkt = 4871;
constexpr int32_t kTextEntfernen = 4872;
// Edges and corners are hit within this many world units.
constexpr float kTreffer = 0.1f;
constexpr float kTrefferRand = 1e-5f;   // 0.1 itself is a hit despite float rounding
constexpr int kMarkengroesse = 6;

std::string Text(int32_t id) {
  const char* t = ResText(id);
  return t ? t : "";
}

// How the cycle reads and replaces the outline of the element kinds it knows: the 2D polygons,
// rectangles and polylines, and every element that keeps its shape as an owned outline.
struct tUmrisszugang {
  t2DPoly* Poly2D = nullptr;
  tkvINEGSmitPolygon* MitPolygon = nullptr;

  explicit tUmrisszugang(tkvSelektierbares* e)
      : Poly2D(dynamic_cast<t2DPoly*>(e)), MitPolygon(dynamic_cast<tkvINEGSmitPolygon*>(e)) {
    if (!Poly2D && !MitPolygon) throw tStillerAbbruch{};
  }
  tSimples2DPolygon* Kopie() const {
    tSimples2DPolygon* p = tSimples2DPolygon::Kopie(Poly2D ? Poly2D->dasPoly : MitPolygon->dasPolygon);
    if (!p) throw tStillerAbbruch{};
    return p;
  }
  // An open polyline has no closing edge.
  bool Offen() const { return Poly2D && Poly2D->Offen(); }
  // One undo step; the outline stays the caller's.
  void Uebernehmen(const tSimples2DPolygon& p) const {
    if (Poly2D) {
      Poly2D->neuesPolygonMitUNDO(&p);
      Poly2D->SelbstInvalidieren();
    } else {
      MitPolygon->neuesPolygonMitUNDO(tSimples2DPolygon::Kopie(const_cast<tSimples2DPolygon*>(&p)));
      MitPolygon->UmrissGeaendert();
      MitPolygon->SelbstInvalidieren();
    }
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
  }
};

// The shared part of both cycles: the working outline, its drawing and status line.
template <class Basis>
class tPolygonPunkteZH : public Basis {
 public:
  tPolygonPunkteZH(tkvKonstMBManager* m, tkvSelektierbares* element, int32_t text0, int32_t text1)
      : Basis(m, {0, 0}, nullptr), dasOrgObjekt(element), derZugang(element), dasPoly(derZugang.Kopie()),
        derText{Text(text0), Text(text1)} {}
  ~tPolygonPunkteZH() override { ZyklushandlerVergessen(this); }

  bool Schritt = false;
  tkvSelektierbares* dasOrgObjekt;   // not owned
  tUmrisszugang derZugang;
  std::unique_ptr<tSimples2DPolygon> dasPoly;
  std::string derText[2];

  uint8_t faXXXX(const tV2& p, float, tV2& gefangen) override {
    gefangen = p;   // corners are placed where the mouse is
    return 0;
  }
  bool EscapeHeisstAbbrechen() override { return false; }
  bool xyMausInfo() override {
    KoordinatenInfoZeigen(derText[Schritt ? 1 : 0].c_str(), this->derAktuellePunkt, nullptr);
    return true;
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    this->ResteEntfernen(true);
    GezeichneterZyklushandlerSetzen(nullptr);
    derZugang.Uebernehmen(*dasPoly);
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    const int rop = SetROP2(dc, R2_NOT);
    try {
      const tPlanAbbildung a = this->derManager->Abbildung();
      Markieren(dc, a);
      if (derZugang.Offen()) {
        for (int32_t i = 1; i < dasPoly->Anzahl; ++i)
          WeltlinieZeichnen(dc, a, dasPoly->PunkteFeld[i - 1], dasPoly->PunkteFeld[i]);
      } else {
        WeltpolygonZeichnen(dc, a, dasPoly->PunkteFeld, dasPoly->Anzahl);
      }
    } catch (...) {
      // a failed drawing only misses from the screen
    }
    SetROP2(dc, rop);
  }
  // The numeric offset from the press point.
  void AusDialogVerschieben(const tV2& d) {
    this->WMMouseMove({derDruckpunkt.x + d.x, derDruckpunkt.y + d.y}, true);
    xyMausInfo();
  }

 protected:
  tV2 derDruckpunkt;
  virtual void Markieren(HDC dc, const tPlanAbbildung& a) = 0;
  int32_t Kanten() const { return derZugang.Offen() ? dasPoly->Anzahl - 1 : dasPoly->Anzahl; }
};

// ---- insertion ----------------------------------------------------------------------------------

class tPolygonPunkteEditierenZH : public tPolygonPunkteZH<tPolygonPunkteEditierenZHInterface> {
 public:
  tPolygonPunkteEditierenZH(tkvKonstMBManager* m, tkvSelektierbares* e) : tPolygonPunkteZH(m, e, kTextLinie, kTextNeuerPunkt) {}

  int32_t dieKante = -1;          // hovered edge
  int32_t dieGewaehlteKante = -1;

  bool MouseMoveVerarbeiten() override {
    if (Schritt) {
      dasPoly->PunkteFeld[dieGewaehlteKante + 1] = derAktuellePunkt;
      return true;
    }
    dieKante = KanteAn(derAktuellePunkt);
    return true;
  }
  void LButtonDown(const tV2& p, bool, bool) override {
    ZyklusResteEntfernen();
    if (!Schritt) {
      // Only a click on an edge starts a new corner.
      const int32_t k = KanteAn(p);
      if (k < 0) return;
      derDruckpunkt = p;
      dieGewaehlteKante = k;
      if (!dasPoly->PunktEinfuegen(p, k + 1)) return;
      Schritt = true;
      dieKante = -1;
    } else {
      dasPoly->PunkteFeld[dieGewaehlteKante + 1] = p;
      Schritt = false;
      dieKante = -1;
    }
    derAktuellePunkt = p;
    ZyklusPaint();
    GezeichneterZyklushandlerSetzen(this);
  }
  int32_t KanteAn(const tV2& p) const {
    const int32_t n = dasPoly->Anzahl;
    for (int32_t i = 0; i < Kanten(); ++i) {
      float d = 0;
      if (V2AbstandZurStreckeExakt(p, dasPoly->PunkteFeld[i], dasPoly->PunkteFeld[(i + 1) % n], d) &&
          d <= kTreffer + kTrefferRand)
        return i;
    }
    return -1;
  }

 protected:
  void Markieren(HDC dc, const tPlanAbbildung& a) override {
    if (Schritt || dieKante < 0) return;
    const int32_t n = dasPoly->Anzahl;
    const int rop = SetROP2(dc, R2_NOTXORPEN);
    HPEN stift = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HGDIOBJ alt = SelectObject(dc, stift);
    WeltlinieZeichnen(dc, a, dasPoly->PunkteFeld[dieKante], dasPoly->PunkteFeld[(dieKante + 1) % n]);
    SelectObject(dc, alt);
    DeleteObject(stift);
    SetROP2(dc, rop);
  }
};

// ---- deletion -----------------------------------------------------------------------------------

class tPolygonPunkteLoeschenZH : public tPolygonPunkteZH<tPolygonPunkteLoeschenZHInterface> {
 public:
  tPolygonPunkteLoeschenZH(tkvKonstMBManager* m, tkvSelektierbares* e) : tPolygonPunkteZH(m, e, kTextPunkt, kTextEntfernen) {}

  int32_t derPunkt = -1;

  void LButtonDown(const tV2& p, bool, bool) override {
    ZyklusResteEntfernen();
    if (!Schritt) {
      // A triangle keeps its corners.
      if (dasPoly->Anzahl < 4) {
        MessageBeep(MB_ICONHAND);
        return;
      }
      for (int32_t i = 0; i < dasPoly->Anzahl && derPunkt < 0; ++i)
        if (V2Abstand(dasPoly->PunkteFeld[i], p) <= kTreffer + kTrefferRand) derPunkt = i;
      if (derPunkt >= 0) Schritt = true;
    } else {
      dasPoly->PunktLoeschen(derPunkt);
      derPunkt = -1;
      Schritt = false;
    }
    ZyklusPaint();
    GezeichneterZyklushandlerSetzen(this);
  }

 protected:
  void Markieren(HDC dc, const tPlanAbbildung& a) override {
    if (derPunkt < 0) return;
    const POINT q = PlanNachPixel(a, dasPoly->PunkteFeld[derPunkt]);
    const int r = kMarkengroesse + 5;
    const POINT raute[4] = {{q.x - r, q.y}, {q.x, q.y - r}, {q.x + r, q.y}, {q.x, q.y + r}};
    HPEN stift = CreatePen(PS_SOLID, 5, RGB(0, 0, 255));
    HBRUSH pinsel = CreateSolidBrush(PlanMarkierungsfarbe(false));
    HGDIOBJ altStift = SelectObject(dc, stift), altPinsel = SelectObject(dc, pinsel);
    Polygon(dc, raute, 4);
    SelectObject(dc, altPinsel);
    SelectObject(dc, altStift);
    DeleteObject(pinsel);
    DeleteObject(stift);
  }
};

}  // namespace polygonpunkte_intern

tPolygonPunkteEditierenZHInterface* tPolygonPunkteEditierenZHInterface::Erzeugen(tkvKonstMBManager* m,
                                                                               tkvSelektierbares* e) {
  return HandlerErzeugen(
      [&]() -> tPolygonPunkteEditierenZHInterface* { return new polygonpunkte_intern::tPolygonPunkteEditierenZH(m, e); });
}

tPolygonPunkteLoeschenZHInterface* tPolygonPunkteLoeschenZHInterface::Erzeugen(tkvKonstMBManager* m,
                                                                             tkvSelektierbares* e) {
  return HandlerErzeugen(
      [&]() -> tPolygonPunkteLoeschenZHInterface* { return new polygonpunkte_intern::tPolygonPunkteLoeschenZH(m, e); });
}
