// The walls of a plan-polygons file as the benchmarks lay them: each "W" ring of four corners
// (millimetres) is one wall, its axis through the midpoints of the two short sides, its
// thickness the short side's length, both in metres. Shared by every benchmark that builds a
// storey from such a file.
#pragma once
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Vektoren.h"

namespace planwaende {

struct tPlanwand {
  tV2 a, e;
  float dicke = 0;
};

// False for anything but four corners.
inline bool WandAusRing(const std::vector<tV2>& p, tPlanwand& wand) {
  if (p.size() != 4) return false;
  const float k01 = V2Abstand(p[0], p[1]), k12 = V2Abstand(p[1], p[2]);
  auto mitte = [](const tV2& a, const tV2& b) { return tV2{(a.x + b.x) / 2000.0f, (a.y + b.y) / 2000.0f}; };
  if (k01 >= k12) wand = {mitte(p[1], p[2]), mitte(p[3], p[0]), k12 / 1000.0f};
  else wand = {mitte(p[0], p[1]), mitte(p[2], p[3]), k01 / 1000.0f};
  return true;
}

// One ring of the file: its kind letter (W wall, O opening, ...) and its corners in millimetres.
struct tPlanring {
  char art = 0;
  std::vector<tV2> punkte;
};

// Every ring of the file in its order; malformed lines and rings of more than 64 corners are
// passed over.
inline std::vector<tPlanring> PlanringeLesen(const char* datei) {
  std::vector<tPlanring> ringe;
  std::ifstream f(datei);
  std::string zeile;
  while (f && std::getline(f, zeile)) {
    std::istringstream z(zeile);
    std::string art;
    size_t n = 0;
    if (!(z >> art >> n) || art.size() != 1 || n > 64) continue;
    tPlanring r{art[0], std::vector<tV2>(n)};
    for (tV2& q : r.punkte) z >> q.x >> q.y;
    if (z) ringe.push_back(std::move(r));
  }
  return ringe;
}

// The walls of the file in its order; lines of other kinds or other corner counts are passed over.
inline std::vector<tPlanwand> PlanwaendeLesen(const char* datei) {
  std::vector<tPlanwand> waende;
  for (const tPlanring& r : PlanringeLesen(datei)) {
    tPlanwand w;
    if (r.art == 'W' && WandAusRing(r.punkte, w)) waende.push_back(w);
  }
  return waende;
}

// Milliseconds on the steady clock.
inline double Jetzt() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace planwaende
