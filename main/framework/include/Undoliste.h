// The list of undo or redo steps that opens under the undo and redo buttons while they are held.
#pragma once
#include "Dialogbasen.h"
#include "Listen.h"
#include "Symbolleiste.h"

constexpr UINT_PTR kUndolistenTimer = 21845;
constexpr int kUndolistenVorlage = 4435;

class tUndoRedoListBox : public tListBox {
 public:
  tUndoRedoListBox(TWindowsObject* parent, int id, bool redo) : tListBox(parent, id), Redo(redo) {}
  bool Redo;
  // Fills the list with the step names, newest first.
  void SetupWindow() override;
};

class tFensterMitUndoliste : public tDialogWithExternalChild {
 public:
  // Made as a window by the application and shown; nil when that fails.
  static tFensterMitUndoliste* Create(tKnopfMitUndoPalette* knopf, bool redo);
  tFensterMitUndoliste(TWindowsObject* wirt, tKnopfMitUndoPalette* knopf, bool redo);

  tKnopfMitUndoPalette* derKnopf;
  tUndoRedoListBox* dieUndoRedoListBox;
  int32_t N = 0;  // the number of steps chosen; 0 none
  bool Redo;
  DWORD LetzterAutoSchritt = 0;

  void SetupWindow() override;
  // The cursor at `p` (client coordinates of this window) chooses the steps.
  void Update(POINT p);
  void StatusAnzeigen();
  // The list takes the client area, the status text goes below it, the window grows by the
  // text's height; `wachsen` false only fits the widths again.
  void ListeEinpassen(bool wachsen = true);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};
