// The tools that place copies of elements from the clipboard. The clipboard is read once, when
// the tool is made; every click inserts one more independent copy at the working point. A
// foreign, short or over-counted block is refused with a message and no tool is made.
#pragma once
#include <cstdint>
#include <vector>

#include "Clipboardblock.h"
#include "KWerkzeug.h"

class tkvEinGeschoss;

// The construction mode a clipboard element type is pasted with (0: the selection).
int32_t ModusFuerClipboardTyp(int32_t typ);

// Walls: the clipboard's wall image, moved so that its box centre lands on the click.
class tkvKW_MauerAusClipboard : public tkvKWerkzeug {
 public:
  tkvKW_MauerAusClipboard();   // raises without a wall on the clipboard or a storey
  ~tkvKW_MauerAusClipboard() override;
  std::vector<uint8_t> dieDaten;   // the wall's image as read from the clipboard
  tkvEinGeschoss* dasGs = nullptr;

  int32_t NumDlgTyp() override { return 16; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// A group of construction elements: each element keeps its offset from the group's reference.
class tkvKW_GruppeAusClipBoard : public tkvKWerkzeug {
 public:
  tkvKW_GruppeAusClipBoard();   // raises without a readable block
  ~tkvKW_GruppeAusClipBoard() override;
  tClipBlock derBlock;
  tkvEinGeschoss* dasGs = nullptr;
  int32_t Eingefuegt = 0;   // elements the last click inserted

  int32_t NumDlgTyp() override { return 41; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// The bytes of a clipboard format, nil-sized when the clipboard holds none.
std::vector<uint8_t> ClipboardBytes(uint32_t format);
