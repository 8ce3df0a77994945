// Notices of the model base to the automation library (ovConn): the selection changed, an undo
// or redo finished, a view's current storey changed. The entries are bound by name from the loaded module once; without the
// module (or with an entry set explicitly by its host) nothing is sent.
#pragma once
#include <cstdint>

using PFN_kvConNotifySelectionChanged = int32_t (*)(int32_t an);
using PFN_kvConNotifyUndoRedoDone = int32_t (*)(int32_t warUndo);

void AutomationsmeldungenSetzen(PFN_kvConNotifySelectionChanged selektion,
                                PFN_kvConNotifyUndoRedoDone undoRedo);
void AutomationSelektionGeaendert(bool an);   // failures swallowed
void AutomationUndoRedoFertig(bool warUndo);  // failures swallowed

using PFN_kvConNotifyStoryChanged = void (*)();
// Sets the storey notice's entry explicitly (nil: bound by name from the loaded module again).
void AutomationGeschossmeldungSetzen(PFN_kvConNotifyStoryChanged geschoss);
void AutomationGeschossGewechselt();          // failures swallowed
