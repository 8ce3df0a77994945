// Pasting one 2D plan element from the clipboard: the record is read once when the tool is made
// and checked (its 13-byte head: the image's size field and the element's own kind); each click
// inserts a copy whose reference lands on the working point: the midpoint of a line, the centre
// of an ellipse or arc, the average of a polygon's corners.
#pragma once
#include <vector>

#include "KWerkzeug.h"

class tkvEinGeschoss;
class tkvElement2D;

constexpr int32_t kElement2DKopf = 13;

class tkvKW_Element2DAusClipboard : public tkvKWerkzeug {
 public:
  // Raises when the clipboard holds no 2D element, the record is short or foreign (with a
  // message for the last two), or there is no storey.
  tkvKW_Element2DAusClipboard();
  ~tkvKW_Element2DAusClipboard() override;
  std::vector<uint8_t> dieDaten;   // the element's record
  tkvEinGeschoss* dasGs = nullptr;
  uint8_t Art2D = 0;
  tkvElement2D* derLetzte = nullptr;   // the copy the last click inserted (not owned)

  int32_t NumDlgTyp() override { return 82; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// The reference of a 2D element that a paste puts on the click.
tV2 Element2DBezugspunkt(tkvElement2D* e);
