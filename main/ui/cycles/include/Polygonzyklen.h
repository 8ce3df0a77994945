// The two generic outline cycles: a free polygon and a rectangle along the working point's axes.
// Roofs, slabs, holes, landings, terrain areas, 2D polygons and the other outline elements are
// entered with them; each element kind derives its cycle and builds its element from the finished
// outline in BeendeZyklusIntern. Before that the outline is cleaned of redundant points, turned
// counter-clockwise (not in the selection mode) and checked: fewer than three points not on a
// line, or crossing sides, are refused with a message and build nothing.
#pragma once
#include <cstdint>
#include <memory>

#include "Basispolygon.h"
#include "KonstMBManager.h"
#include "Polygonpruefung.h"
#include "Zyklushandler.h"

class tPolygonZyklushandler : public tkvZyklushandler {
 public:
  ~tPolygonZyklushandler() override;

  tSimples2DPolygon* dasPolygon = nullptr;   // owned until an end action hands it on
  tV2 derEndpunkt;

  // The element kind's end action; the polygon is checked and counter-clockwise. It takes the
  // polygon (setting dasPolygon to nil) when the element keeps it.
  virtual void BeendeZyklusIntern(bool shift, bool ctrl) = 0;
  // The new empty polygon with the kind's capacity and pen data.
  virtual tSimples2DPolygon* ErzeugePolygon() = 0;
  virtual bool mitAutoMassen() { return false; }

  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override;
  void BrecheZyklusAb() override;
  bool EscapeHeisstAbbrechen() override;
  void ZyklusAuffrischen(HDC dc, const RECT& client) override;
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override;
  bool MouseMoveVerarbeiten() override;

  // Makes a cycle of class T (its constructor takes the manager, the start point and the
  // section window) and sets it up: the polygon, the start point as its first point, step 1.
  template <class T, class... A>
  static T* Erzeugen(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, A&&... weitere) {
    std::unique_ptr<tPolygonZyklushandler> h(new T(m, start, schnitt, std::forward<A>(weitere)...));
    h->Einrichten();
    return static_cast<T*>(h.release());
  }

  // Made through Erzeugen, which sets the cycle up once the object is whole.
  tPolygonZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt);

 protected:
  virtual void Einrichten();
  void PolygonFreigeben();
  // Draws the closed or open run of points with the context's pen and raster operation.
  void PunkteZeichnen(HDC dc, bool zumEndpunkt, bool schliessen);
};

class tRechteckZyklushandler : public tPolygonZyklushandler {
 public:
  ~tRechteckZyklushandler() override;
  bool EscapeHeisstAbbrechen() override { return true; }
  void ZyklusAuffrischen(HDC dc, const RECT& client) override;
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override;
  bool MouseMoveVerarbeiten() override;
  // The rectangle from the start point to p along the working point's axes, corners in the
  // order (xmin, ymin), (xmax, ymin), (xmax, ymax), (xmin, ymax) of those axes.
  void PassePunkteAn(const tV2& p);

  tRechteckZyklushandler(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt);

 protected:
  void Einrichten() override;

 private:
  bool orthoWarAn_ = false;
  bool rasterWarErlaubt_ = false;
  float rasterSchritt_ = 0;
  bool aufgehoben_ = false;
};
