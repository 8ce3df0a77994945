// Binding of the automation library's notice entries.
#include "Automationsmeldungen.h"

#include <windows.h>

namespace {
PFN_kvConNotifySelectionChanged gSelektion = nullptr;
PFN_kvConNotifyUndoRedoDone gUndoRedo = nullptr;
bool gGesetzt = false;
PFN_kvConNotifyStoryChanged gGeschoss = nullptr;

template <class Fn> Fn EintragAutomationsmeldungen(const char* name) {
    HMODULE modul = ::GetModuleHandleA("ovConn.dll");
    if (!modul) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(modul, name)));
}
}  // namespace

void AutomationsmeldungenSetzen(PFN_kvConNotifySelectionChanged selektion,
                                PFN_kvConNotifyUndoRedoDone undoRedo) {
    gSelektion = selektion;
    gUndoRedo = undoRedo;
    gGesetzt = selektion || undoRedo;
}

void AutomationSelektionGeaendert(bool an) {
    try {
        auto f = gGesetzt ? gSelektion : EintragAutomationsmeldungen<PFN_kvConNotifySelectionChanged>("kvConNotifySelectionChanged");
        if (f) f(an ? 1 : 0);
    } catch (...) {
    }
}

void AutomationUndoRedoFertig(bool warUndo) {
    try {
        auto f = gGesetzt ? gUndoRedo : EintragAutomationsmeldungen<PFN_kvConNotifyUndoRedoDone>("kvConNotifyUndoRedoDone");
        if (f) f(warUndo ? 1 : 0);
    } catch (...) {
    }
}

void AutomationGeschossmeldungSetzen(PFN_kvConNotifyStoryChanged geschoss) { gGeschoss = geschoss; }

void AutomationGeschossGewechselt() {
    try {
        auto f = gGeschoss ? gGeschoss : EintragAutomationsmeldungen<PFN_kvConNotifyStoryChanged>("kvConNotifyStoryChanged");
        if (f) f();
    } catch (...) {
    }
}
