// Wall junctions: where several walls overlap at the end of a wall, the user fixes the order in
// which they cut each other. The junction's wall keeps the record (the walls' ids, the side it
// lies on, and the wall list's former order); the walls are put into the wall list in the
// chosen order, and the further walls' bodies are clipped by the first two.
#pragma once
#include <cstdint>
#include <vector>

#include "Undo.h"

class tkvUrmauer;

class tWallPolIntersection {
 public:
  // A new junction record of the wall, at its start or its end: an old one's data is dropped.
  tWallPolIntersection(tkvUrmauer* wand, bool amAnfang);
  // The record the wall carries, as it is.
  explicit tWallPolIntersection(tkvUrmauer* wand) : theWall(wand) {}
  static bool Vorhanden(const tkvUrmauer* wand);

  tkvUrmauer* theWall;

  // The walls by id in their order; paare (2 x anzahl: former list index, id) may be nil.
  void setWallIDLists(int32_t anzahl, const int32_t* ids, const int32_t* paare);
  // Dissolves the junction: the walls lose their marks, the wall list gets its former order back
  // (when known) and is rebuilt; the wall carries no record afterwards.
  void deleteAll();
  // Clips the bodies of the third and further walls by the first two walls' bodies.
  void ClipItEx();
};

// Undo of a junction made or dissolved: the wall list's order and the junction data of every wall
// of the list before the change; each replay exchanges them with the current ones and rebuilds.
class tUndoWandverschneidung : public tUndoObjekt {
 public:
  tUndoWandverschneidung(tkvUrmauer* wand, int32_t text);
  bool UNDOREDOStart() override;

 private:
  struct tStand {
    tkvUrmauer* Wand;
    bool Hat;
    uint8_t Seite;
    std::vector<int32_t> IDs;
    std::vector<std::pair<int32_t, int32_t>> Paare;
    bool inKreuzung, AnfangAnKreuzung, LayoutGeclippt;
  };
  void* dieListe;
  std::vector<tStand> derStand;   // in list order
  void Erfassen(std::vector<tStand>& ziel) const;
};
