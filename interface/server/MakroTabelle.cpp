// The table of connected macros, their modal dialogs, the delayed release of macro libraries
// and the wait for a macro program that was started.
#include "MakroTabelle.h"

#include <vector>

#include "MakroHost.h"
#include "Orvan.h"

namespace {

std::vector<MakroEintrag> gTabelle;
int32_t gModal = -1;
std::vector<HWND> gModalStapel;
bool gProjektSchliesst = false;

struct WartendeBibliothek {
    HMODULE bibliothek;
    DWORD faellig;
};
std::vector<WartendeBibliothek> gWartend;

int32_t EintragNehmenMakroTabelle() {
    for (size_t i = 0; i < gTabelle.size(); ++i)
        if (gTabelle[i].frei) {
            gTabelle[i] = MakroEintrag{};
            return static_cast<int32_t>(i);
        }
    if (gTabelle.size() == gTabelle.capacity()) gTabelle.reserve(gTabelle.size() + 10);
    gTabelle.emplace_back();
    return static_cast<int32_t>(gTabelle.size()) - 1;
}

HWND Hauptfenster() { return Host().fenster.Hauptfenster; }

}  // namespace

int32_t MacroTabellenLaenge() { return static_cast<int32_t>(gTabelle.size()); }

MakroEintrag* MacroEntry(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(gTabelle.size())) return nullptr;
    return &gTabelle[static_cast<size_t>(index)];
}

COrvan* MacroConnectionAt(int32_t index) {
    MakroEintrag* e = MacroEntry(index);
    return e ? e->verbindung : nullptr;
}

bool MacroIsConnected(int32_t index) {
    MakroEintrag* e = MacroEntry(index);
    return e && e->verbindung && !e->frei;
}

int32_t NextConnectedMacro(int32_t index) {
    for (int32_t i = index + 1; i < MacroTabellenLaenge(); ++i)
        if (!gTabelle[static_cast<size_t>(i)].frei) return i;
    return -1;
}

int32_t MacroAutoLoaded(int32_t index) {
    MakroEintrag* e = MacroEntry(index);
    return e ? e->geerbt : 0;
}

int32_t MacroAutoStart(int32_t index) {
    MakroEintrag* e = MacroEntry(index);
    return e ? e->automatisch : 0;
}

int32_t MacroConnect(COrvan* wurzel, const char* hilfedatei, HWND fenster, bool hauptfensterZeigen, HWND eltern) {
    const int32_t index = EintragNehmenMakroTabelle();
    MakroEintrag& e = gTabelle[static_cast<size_t>(index)];
    e.hilfedatei = hilfedatei ? std::string(hilfedatei).substr(0, 259) : std::string();
    e.verbindung = wurzel;
    if (gTabelle.size() == 1)
        if (auto anmelden = HostSlot<kvConSlots::PFN_AppClient>(kvConModelCallbacks, kvConSlots::AppRegisterClient))
            anmelden();
    DWORD pid = 0;
    if (fenster) ::GetWindowThreadProcessId(fenster, &pid);
    if (fenster || wurzel->IstInProcess()) takeMacroStartSlot(pid, &e.startMenuId, &e.geerbt, &e.automatisch);
    ::PostThreadMessageA(::GetCurrentThreadId(), kMakroVerbundenNachricht, 0, static_cast<LPARAM>(pid));
    if (eltern)
        if (auto setzen = HostSlot<int32_t (*)(HWND)>(kvConWindowCallbacks, 7)) setzen(eltern);
    if (hauptfensterZeigen) {
        if (auto zeigen = HostSlot<kvConSlots::PFN_AppShowMainWindow>(kvConWindowCallbacks, kvConSlots::AppShowMainWindow))
            zeigen();
    } else {
        e.hauptfensterAusstehend = 1;
    }
    return index;
}

void MacroDisconnect(int32_t index) {
    if (!MacroIsConnected(index)) return;
    MakroEintrag& e = gTabelle[static_cast<size_t>(index)];
    COrvan* wurzel = e.verbindung;
    e.verbindung = nullptr;
    HMODULE bibliothek = wurzel->ModulAbgeben();
    wurzel->VerbindungVergessen();
    if (gModal == index) {
        gModalStapel.clear();
        EndModalDialog(index);
    }
    e.frei = 1;
    e.idle = nullptr;
    e.vorUebersetzen = nullptr;
    if (bibliothek) ScheduleLibraryRelease(bibliothek);
    if (gTabelle.empty())
        if (auto abmelden = HostSlot<kvConSlots::PFN_AppClient>(kvConModelCallbacks, kvConSlots::AppUnregisterClient))
            abmelden();
}

void MacroEnd(int32_t index) {
    COrvan* wurzel = MacroConnectionAt(index);
    if (!wurzel) return;
    wurzel->AddRef();
    if (MacroIsConnected(index)) {
        EreignisArgumente args;
        wurzel->Feuern(EV_ProgramExit, args);
    }
    wurzel->SinksFreigeben();
    MacroDisconnect(index);
    wurzel->Release();
}

void SetMacroIdleCallbacks(int32_t index, kvConIdleHook idle, kvConPreTranslateHook vor) {
    MakroEintrag* e = MacroEntry(index);
    if (!e || e->frei) return;
    e->idle = idle;
    e->vorUebersetzen = vor;
}

int32_t ModalMacroIndex() { return gModal; }

int32_t BeginModalDialog(int32_t index, HWND fenster) {
    MakroEintrag* e = MacroEntry(index);
    if (!e) return 0;
    if (gModal == -1) {
        gModal = index;
        gModalStapel.clear();
        e->modalFenster = fenster;
        if (!fenster) {
            gModalStapel.push_back(nullptr);
            return 1;
        }
        RECT h{}, f{};
        if (Hauptfenster() && ::GetWindowRect(Hauptfenster(), &h) && ::GetWindowRect(fenster, &f)) {
            const int x = h.left + ((h.right - h.left) - (f.right - f.left)) / 2;
            const int y = h.top + ((h.bottom - h.top) - (f.bottom - f.top)) / 2;
            ::SetWindowPos(fenster, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
        }
        if (Hauptfenster()) ::EnableWindow(Hauptfenster(), FALSE);
        ::SetForegroundWindow(fenster);
        return 1;
    }
    if (gModal != index) return 0;
    if (gModalStapel.capacity() == 0) gModalStapel.reserve(10);
    gModalStapel.push_back(e->modalFenster);
    e->modalFenster = fenster;
    return 1;
}

int32_t EndModalDialog(int32_t index) {
    if (index != gModal || gModal < 0) return 0;
    MakroEintrag* e = MacroEntry(index);
    if (gModalStapel.empty()) {
        if (e) e->modalFenster = nullptr;
        gModal = -1;
        if (Hauptfenster()) {
            ::EnableWindow(Hauptfenster(), TRUE);
            ::SetActiveWindow(Hauptfenster());
        }
    } else {
        if (e) e->modalFenster = gModalStapel.back();
        gModalStapel.pop_back();
    }
    return 1;
}

void ModalMacroLost() {
    const int32_t index = gModal;
    if (index < 0) return;
    gModal = -1;
    gModalStapel.clear();
    if (MakroEintrag* e = MacroEntry(index)) e->modalFenster = nullptr;
    if (Hauptfenster()) ::EnableWindow(Hauptfenster(), TRUE);
    Meldung(Hauptfenster(), LadeText(32).c_str(), LadeText(33).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    MacroEnd(index);
}

void ScheduleLibraryRelease(HMODULE bibliothek) {
    if (!bibliothek) return;
    if (gWartend.capacity() == 0) gWartend.reserve(10);
    const DWORD jetzt = ::GetTickCount();
    gWartend.push_back({bibliothek, gProjektSchliesst ? jetzt : jetzt + 2500});
}

DWORD ReleaseDueLibraries(bool alle) {
    const DWORD jetzt = ::GetTickCount();
    for (size_t i = 0; i < gWartend.size();) {
        if (alle || static_cast<int32_t>(jetzt - gWartend[i].faellig) >= 0) {
            HMODULE m = gWartend[i].bibliothek;
            gWartend.erase(gWartend.begin() + static_cast<std::ptrdiff_t>(i));
            ::FreeLibrary(m);
        } else {
            ++i;
        }
    }
    return jetzt;
}

void WaitForStartingMacro(DWORD prozessId, HANDLE prozess) {
    HWND haupt = Hauptfenster();
    ::SetTimer(haupt, kWarteTimerId, kWarteZeitMs, nullptr);
    MSG msg;
    bool zeitUeberschritten = false;
    for (;;) {
        const BOOL r = ::GetMessageA(&msg, nullptr, 0, 0);
        if (r == 0 || r == -1) {
            if (haupt) ::PostMessageA(haupt, WM_DESTROY, 0, 0);
            return;
        }
        if (!msg.hwnd && msg.message == kMakroVerbundenNachricht && static_cast<DWORD>(msg.lParam) == prozessId) {
            ::KillTimer(haupt, kWarteTimerId);
            for (;;) {
                const DWORD w = ::WaitForInputIdle(prozess, 25);
                if (w == 0) return;
                if (w != WAIT_TIMEOUT) break;
                while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageA(&msg);
                }
            }
            zeitUeberschritten = true;
            break;
        }
        if (msg.message == WM_TIMER && msg.wParam == kWarteTimerId && msg.hwnd == haupt) {
            ::KillTimer(haupt, kWarteTimerId);
            zeitUeberschritten = true;
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    if (zeitUeberschritten)
        Meldung(haupt, LadeText(27).c_str(), LadeText(28).c_str(), MB_OK | MB_ICONERROR);
}

void CloseProjectMacros() {
    gProjektSchliesst = true;
    for (int32_t i = 0; i < MacroTabellenLaenge(); ++i) {
        MakroEintrag& e = gTabelle[static_cast<size_t>(i)];
        if (e.frei || e.geerbt || e.automatisch || e.vorUmgebung) continue;
        if (e.verbindung && e.verbindung->Behalten()) continue;
        if (e.verbindung) {
            e.verbindung->AddRef();
            EreignisArgumente args;
            e.verbindung->Feuern(EV_ProgramExit, args);
            e.verbindung->Release();
        }
    }
    gProjektSchliesst = false;
}

void MarkConnectedBeforeEnvironment() {
    for (MakroEintrag& e : gTabelle)
        if (!e.frei) e.vorUmgebung = 1;
}

void MacroTabelleBeenden() {
    for (int32_t i = 0; i < MacroTabellenLaenge(); ++i)
        if (!gTabelle[static_cast<size_t>(i)].frei) MacroEnd(i);
    gTabelle.clear();
    gTabelle.shrink_to_fit();
    gModal = -1;
    gModalStapel.clear();
    ReleaseDueLibraries(true);
}
