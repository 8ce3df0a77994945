// How the manager and the tools see the input cycles: one small abstract class per element
// family, beyond the cycle operations every handler has. The handler classes themselves stay
// private to the files that build them; each family offers a creation function that answers the
// new handler as its interface, or nil when the handler could not be made.
#pragma once
#include <cstdint>

#include "Zyklushandler.h"

class tkvSelektierbares;
class tkvUrmauer;

// ---- walls --------------------------------------------------------------------------------------
class tkvWandZyklushandlerInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  uint8_t AusrichtungStart = 1;   // the alignments in force at the last paint
  uint8_t AusrichtungEnde = 1;
  float Dicke = 0;                // wall thickness of this cycle
  // Result slots of the extended click (LButtonDownEX): the cycles that choose a wall direction
  // or a reference point write them; the tool sets them before the click (nil: not wanted).
  tV2* dieErgebnisRichtung = nullptr;
  tV2* derErgebnisPunkt = nullptr;

  virtual void NeueWanddicke(float dicke) = 0;
  // Extends the wall to the next wall ahead; handlers without that search do nothing.
  virtual void SucheSchnittpunkt() {}
};

// ---- dimensions ---------------------------------------------------------------------------------
struct tMassEcke;
class tkvMassZyklushandlerInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  // Point 1 of the rubber-band dimension and the offset direction of its line.
  virtual void HoleRefs(tV2& punkt, tV2& richtung) = 0;
  virtual void MassLButtonDown(const tV2& p, bool shift, bool ctrl, const tMassEcke* ecke) = 0;
  virtual void WMMouseMoveMass(const tV2& p, const tMassEcke* ecke) = 0;
};

class tkvWinkelMassZyklushandlerInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  virtual void MassLButtonDown(const tV2& p, bool shift, bool ctrl, const tMassEcke* ecke) = 0;
  virtual void WMMouseMoveMass(const tV2& p, const tMassEcke* ecke) = 0;
};

// ---- guide lines and 2D elements -----------------------------------------------------------------
class tkvHilfslinienZyklushandlerInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  tV2 PunktA, PunktB;
};

class tkvHilfslinienErwZyklushandlerInterface : public tkvHilfslinienZyklushandlerInterface {
 public:
  using tkvHilfslinienZyklushandlerInterface::tkvHilfslinienZyklushandlerInterface;
  virtual void ReturnWurdeGedrueckt(const tV2& p, bool shift, bool ctrl) = 0;
  virtual void ToggleRichtung() = 0;
};

class tkvElemente2DZyklushandlerInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  tV2 PunktA, PunktB;
  virtual void ReturnWurdeGedrueckt(const tV2& p, bool shift, bool ctrl) = 0;
  virtual void ToggleRichtung() = 0;
};

// ---- openings and objects placed on walls ------------------------------------------------------------
// What an opening tool hands its placement cycle at a click, and what the cycle answers.
struct tFTWLKlick {
  tV2 Position;                 // element position the tool worked out
  bool Erweitert = false;       // Shift held, typed input extends the step, or no wall found
  bool Strg = false;
  tkvUrmauer* Mauer = nullptr;  // the wall when the element is placeable there
  float Mittenversatz = 0;
  float Breite = 0;             // width of the hole
  tV2 Ergebnis;                 // out: where the opening goes
  tkvUrmauer* ErgebnisMauer = nullptr;   // out: the wall that takes it (nil: dropped)
};
// What the cycle's snap delivers.
struct tFTWLFang {
  tV2 Punkt;
  float Mittenversatz = 0;
  tkvUrmauer* Mauer = nullptr;
  tV2 Referenz;                 // the snapped reference (centred placement: the foot on the axis)
};
class tkvFTWLZyklushandlerInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  // 0 nothing found, 2 placed on a wall, or the point snap's answer.
  virtual uint8_t faXXXX(const tV2& p, float breite, float massstab, tFTWLFang& fang) = 0;
  virtual void ButtonDown(const tV2& p, tFTWLKlick& klick) = 0;
  // The distance cycle takes the working point and writes its result back into it.
  virtual void ButtonDownEX(tV2& p, tFTWLKlick& klick) { (void)p, (void)klick; }
};

class tkvObjektEinfuegenZyklushandlerInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  virtual uint8_t faXXXX(const tV2& p, float massstab, tV2& gefangen) = 0;
  virtual void ButtonDown(const tV2& p, bool shift, bool ctrl) = 0;
  virtual void ButtonDownEX(const tV2& p, bool shift, bool ctrl, int32_t art) = 0;
};

// ---- wall editing ---------------------------------------------------------------------------------
class tWandBearbeitenZHInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  // A mouse move that also tells which wall lies under the mouse (nil: none).
  virtual void WMMouseMoveMauer(const tV2& p, tkvUrmauer* mauer) = 0;
  virtual void SucheSchnittpunkt() {}
};

// ---- polygon points -------------------------------------------------------------------------------
class tPolygonPunkteEditierenZHInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  virtual uint8_t faXXXX(const tV2& p, float massstab, tV2& gefangen) = 0;
  // The one handler class for the element; nil when it cannot edit it.
  static tPolygonPunkteEditierenZHInterface* Erzeugen(tkvKonstMBManager* manager, tkvSelektierbares* element);
};

class tPolygonPunkteLoeschenZHInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  bool LoeschtPolygonpunkte() override { return true; }
  virtual uint8_t faXXXX(const tV2& p, float massstab, tV2& gefangen) = 0;
  static tPolygonPunkteLoeschenZHInterface* Erzeugen(tkvKonstMBManager* manager, tkvSelektierbares* element);
};

// Runs a handler's construction: an exception there leaves no handler (nil).
template <class F> auto HandlerErzeugen(F&& erzeugen) -> decltype(erzeugen()) {
  try {
    return erzeugen();
  } catch (...) {
    return nullptr;
  }
}
