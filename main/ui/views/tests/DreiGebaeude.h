// A new project of three buildings, the first with three storeys, the others with two: the
// project the tests of a view's visibility choose from.
#pragma once
#include "Geschoss.h"
#include "Projekt.h"

#include <vector>

namespace viewtest {

// The buildings in project order; empty when no project could be made.
inline std::vector<tovpGebaeude*> DreiGebaeude() {
  std::vector<tovpGebaeude*> b;
  if (!NeuesProjekt()) return b;
  b.push_back(GebaeudeNr(0));
  b[0]->NeuesGeschossOben(4, GeschossartVorgabe(4));
  b[0]->NeuesGeschossOben(4, GeschossartVorgabe(4));
  for (int i = 0; i < 2; ++i) {
    b.push_back(NeuesGebaeude());
    b.back()->NeuesGeschossOben(4, GeschossartVorgabe(4));
  }
  return b;
}

}  // namespace viewtest
