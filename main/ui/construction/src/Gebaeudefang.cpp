// The walls as a snap source: their axis ends and outline corners are points, their axes and
// long faces are lines; after them the snap layers of the elements kept beside the wall lists.
// The walls test only their own points and lines; the search keeps the candidates and decides
// among them.
#include <cmath>

#include "Fangpunkte.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Wand.h"
#include "Urmauer.h"

namespace gebaeudefang_intern {

// What a wall point is, in the info record's index: axis start and end, then the corners.
constexpr int16_t kAchsAnfang = 0, kAchsEnde = 1, kErsteEcke = 2;
constexpr uint8_t kInfoMauer = 1;

template <class F> void JedeMauer(const tFangkontext& k, F&& f) {
  for (tkvEinGeschoss* g : k.Geschosse) {
    tkvMauerliste* l = g ? MauerlisteVon(g) : nullptr;
    if (!l) continue;
    for (int32_t i = 0; i < l->Count; ++i)
      if (tkvUrmauer* m = l->Mauer(i)) f(*m);
  }
}

template <class F> void JederMauerpunkt(tkvUrmauer& m, F&& f) {
  f(m.derAnfangspunkt, kAchsAnfang);
  f(m.derEndpunkt, kAchsEnde);
  for (int16_t i = 0; i < 4; ++i) f(PunktVon(m.dieEcken[i]), static_cast<int16_t>(kErsteEcke + i));
}

class tMauerFangquelle : public tFangquelle {
 public:
  void PunktAufPunktfang(const tFangkontext& k, const tV2& p) override {
    const float r = Fangradius();
    JedeMauer(k, [&](tkvUrmauer& m) {
      if (!InReichweite(m, p, r)) return;
      JederMauerpunkt(m, [&](const tV2& q, int16_t index) { PunktfangKandidat(p, q, &m, kInfoMauer, 0, index, &m); });
    });
    // The elements beside the wall lists offer their own points.
    for (tkvEinGeschoss* g : k.Geschosse) FangSchichtenBefragen(g, p, false);
  }
  void PunktAufStreckefang(const tFangkontext& k, const tV2& p) override {
    const float r = Fangradius();
    JedeMauer(k, [&](tkvUrmauer& m) {
      if (!InReichweite(m, p, r)) return;
      // A face's stretches belong to its segments, so a click near a face finds the segment first.
      for (tkvWand* seite : m.dieWandseiten)
        if (seite)
          for (int32_t i = 0; i < seite->dieSegmente.Count; ++i) {
            tkvSegment* s = seite->Segment(i);
            StreckenfangKandidat(p, s->gp(0), s->gp(1), s);
          }
      StreckenfangKandidat(p, m.derAnfangspunkt, m.derEndpunkt, &m);
    });
    for (tkvEinGeschoss* g : k.Geschosse) FangSchichtenBefragen(g, p, true);
  }
  void StreckeAufPunktfang(const tFangkontext& k, const tV2& a, float l, float c, const tV2& n,
                           const tV2&) override {
    JedeMauer(k, [&](tkvUrmauer& m) {
      JederMauerpunkt(m, [&](const tV2& q, int16_t) { GeradenfangKandidat(true, q, a, n, c, l, true, &m, kInfoMauer, &m); });
    });
  }

 private:
  // A wall whose outline box lies farther than the radius from P offers nothing: the search
  // skips its points without testing each.
  static bool InReichweite(const tkvUrmauer& m, const tV2& p, float r) {
    float x0 = m.derAnfangspunkt.x, x1 = x0, y0 = m.derAnfangspunkt.y, y1 = y0;
    auto nimm = [&](float x, float y) { x0 = std::fmin(x0, x), x1 = std::fmax(x1, x), y0 = std::fmin(y0, y), y1 = std::fmax(y1, y); };
    nimm(m.derEndpunkt.x, m.derEndpunkt.y);
    for (const WandPunktSatz& e : m.dieEcken) nimm(e.x, e.y);
    return p.x > x0 - r && p.x < x1 + r && p.y > y0 - r && p.y < y1 + r;
  }
};

}  // namespace gebaeudefang_intern

tFangquelle* MauerFangquelle() {
  static gebaeudefang_intern::tMauerFangquelle quelle;
  return &quelle;
}
