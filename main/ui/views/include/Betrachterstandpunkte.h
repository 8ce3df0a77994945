// The main window's drop-down list of the project's stored viewpoints, as the perspective views
// use it: they select the entry that equals their view, store their view under a name and take
// the view of a chosen entry. The list itself belongs to the main window, which installs it.
#pragma once
#include <cstdint>

#include "Vektoren.h"

struct kvworldtyp;
struct tBereichF;

class tBSPDropDownListBox {
 public:
  virtual ~tBSPDropDownListBox() = default;
  virtual int32_t GetCurSel() = 0;
  virtual void SetCurSel(int32_t index) = 0;
  // The index of the stored viewpoint equal to the view, or the entry that stands for none.
  virtual int32_t WeltIndex(const kvworldtyp& welt, const tBereichF& bereich) = 0;
  // Asks for a name and stores the viewpoint; true when it was stored.
  virtual bool AblegenUnter(const kvworldtyp& welt, const tBereichF& bereich) = 0;
  // The viewpoint of the chosen entry; false when the entry has none.
  virtual bool HoleAktBSP(kvworldtyp& welt, tBereichF& bereich) = 0;
  // Fills the list and selects the index.
  virtual void JetztFuellen(int32_t index) = 0;
};

// The list of the main window's tool bar, nil when it has none.
tBSPDropDownListBox* BSPComboBox();
void SetzeBSPComboBox(tBSPDropDownListBox* box);
// The project origin: viewpoints are stored relative to it, so that they show the same part of
// the model after the origin moved.
tV3& BSPUrsprung();
