// Times the plan's snap-point search over the walls of the plan benchmark file
// (plan_polygons.py "plan R SEED"): the walls ("W" rings, in mm) become a storey's walls
// on their axes, then the search runs at seeded cursor positions over the plan, once for points
// (points, then points on lines) and once for points near a rubber band (the candidates of the
// walls' points along a line from the plan's centre). Reports the time per search and, as check
// values, the number of searches that snapped and the candidates collected.
//   construction_bench FILE [POSITIONS [SEED]]   (defaults: 10,000 positions, seed 1)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Fangpunkte.h"
#include "Planwaende.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Numerierobjekt.h"
#include "Undo.h"
#include "Urmauer.h"
#include "Verschneider.h"

namespace construction_bench {

using planwaende::Jetzt;
using tAchse = planwaende::tPlanwand;

}  // namespace construction_bench

int main(int argc, char** argv) {
  using namespace construction_bench;
  if (argc < 2) {
    std::printf("usage: construction_bench FILE [POSITIONS [SEED]]\n");
    return 2;
  }
  const std::vector<tAchse> achsen = planwaende::PlanwaendeLesen(argv[1]);
  if (achsen.empty()) {
    std::printf("no walls read from %s\n", argv[1]);
    return 1;
  }
  if (!WandVerschneider()) {
    std::printf("OvVisu.dll offers no wall intersector\n");
    return 1;
  }
  const int n = argc > 2 ? std::atoi(argv[2]) : 10000;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u;

  tovpGebaeude gebaeude("", 0.0f, 0, 3);
  tGRec hoehen;
  hoehen.dieBelagdicke = hoehen.dieRohdeckendicke = hoehen.dieFussbodendicke = 0;
  hoehen.dieGeschosshoehe = 2.5f;
  tkvEinGeschoss geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, hoehen, 0, 3);
  auto* liste = new tkvMauerliste(&geschoss);
  tMauerProps props = Mauertyp(1);
  props.Dicke = 0.24f;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const tAchse& a : achsen) {
    liste->AtInsert(liste->Count, static_cast<TBPObject*>(new tkvUrmauer(a.a, a.e, props, &geschoss, 0, liste)));
    x0 = std::fmin(x0, std::fmin(a.a.x, a.e.x)), x1 = std::fmax(x1, std::fmax(a.a.x, a.e.x));
    y0 = std::fmin(y0, std::fmin(a.a.y, a.e.y)), y1 = std::fmax(y1, std::fmax(a.a.y, a.e.y));
  }
  for (int32_t i = 0; i < liste->Count; ++i) liste->Mauer(i)->WaendeEinziehen();
  const double t0 = Jetzt();
  const bool ok = liste->AddAllWalls(false, false);
  std::printf("%d walls laid in %.1f ms%s\n", liste->Count, Jetzt() - t0, ok ? "" : " (intersection failed)");

  FangsucheAnlegen();
  teinPaarFangpunkte& suche = *EinPaarFangpunkte();
  tGWGRListe geschosse;
  geschosse.Insert(&geschoss);
  VisInfo sicht;
  sicht.aktG = &geschoss;
  sicht.Geschosse = &geschosse;
  // 50 pixels per metre: a catch radius of 0.2 m.
  const float massstab = 0.02f;
  std::mt19937 zufall(seed);
  std::uniform_real_distribution<float> gx(x0, x1), gy(y0, y1);
  std::vector<tV2> orte(static_cast<size_t>(n));
  for (tV2& p : orte) p = {gx(zufall), gy(zufall)};
  const tV2 mitte{(x0 + x1) / 2, (y0 + y1) / 2};

  for (uint8_t art : {kFangPunktAufPunkt, kFangStreckeAufPunkt}) {
    double best = 1e30;
    int64_t gefangen = 0, kandidaten = 0, punkte = 0;
    for (int lauf = 0; lauf < 3; ++lauf) {
      gefangen = kandidaten = punkte = 0;
      const double t = Jetzt();
      for (const tV2& p : orte) {
        suche.FangpunkteLoeschen();
        tFanginfo info;
        tV2 richtung, q;
        const uint8_t ergebnis = suche.LiefereFangpunkt(art, p, &sicht, massstab, info, richtung, q, p, mitte);
        if (ergebnis != FangartKeiner) ++gefangen;
        if (ergebnis == FangartPunkt) ++punkte;
        kandidaten += static_cast<int64_t>(suche.Kandidaten().size());
      }
      best = std::fmin(best, Jetzt() - t);
    }
    std::printf("%s: %d searches, %.3f us per search (best of 3); snapped %lld (points %lld), candidates %lld\n",
                art == kFangPunktAufPunkt ? "points" : "rubber band", n, best * 1000.0 / n,
                static_cast<long long>(gefangen), static_cast<long long>(punkte), static_cast<long long>(kandidaten));
  }
  FangsucheFreigeben();
  delete liste;
  UndoschritteFreigeben();
  return 0;
}
