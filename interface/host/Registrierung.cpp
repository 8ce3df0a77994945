// Host registration in the interface library: what the library keeps of the host record and
// the callback tables, the hooks of the main loop, busy mode, the second-instance test and the
// shut-down.
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "MakroHost.h"
#include "MakroTabelle.h"
#include "Orvan.h"

namespace {

HostDaten gHost;

// The host's text, copied into the library's storage (null stays null).
const char* Kopieren(const char* text) {
    if (!text) return nullptr;
    gHost.texte.emplace_back(text);
    return gHost.texte.back().c_str();
}

std::string Kleingeschrieben(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string DateiteilRegistrierung(const char* pfad) {
    const char* schraeg = std::strrchr(pfad, '\\');
    return schraeg ? schraeg + 1 : pfad;
}

}  // namespace

HostDaten& Host() { return gHost; }
bool HostRegistriert() { return gHost.tabellen[kvConModelCallbacks] != nullptr; }

std::string MakroOrdner() {
    std::string ordner = gHost.info.MakroOrdner ? gHost.info.MakroOrdner : "";
    while (!ordner.empty() && ordner.back() == '\\') ordner.pop_back();
    return ordner;
}

std::string MakroIniPfad() {
    return MakroOrdner() + "\\" + (gHost.info.MakroIni ? gHost.info.MakroIni : "");
}

HMODULE BibliotheksModul() {
    HMODULE modul = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&BibliotheksModul), &modul);
    return modul;
}

std::string LadeText(UINT id) {
    char puffer[1024];
    const int n = ::LoadStringA(BibliotheksModul(), id, puffer, sizeof puffer);
    return n > 0 ? std::string(puffer, static_cast<size_t>(n)) : std::string();
}

OVCONN_API int32_t kvConRegisterCallbacks(
    const kvConHostInfo* host, const kvConSlot* t1, const kvConSlot* t2, const kvConSlot* t3,
    const kvConSlot* t4, const kvConSlot* t5, const kvConSlot* t6, const kvConSlot* t7,
    const kvConSlot* t8, const kvConSlot* t9, const kvConSlot* t10, const kvConSlot* t11,
    const kvConSlot* t12, const kvConSlot* t13, const kvConSlot* t14, const kvConSlot* t15,
    const kvConSlot* t16, const kvConSlot* t17, const kvConSlot* t18, const kvConSlot* t19,
    const kvConSlot* t20, const kvConSlot* t21, const kvConSlot* t22) {
    try {
        if (HostRegistriert() || !host || !t1) return 0;
        gHost.texte.clear();
        gHost.texte.reserve(21);   // the copies must not move while pointers to them exist
        kvConHostInfo& i = gHost.info;
        i = *host;
        i.MakroOrdner = Kopieren(host->MakroOrdner);
        i.MakroIni = Kopieren(host->MakroIni);
        for (int k = 0; k < 7; ++k) i.Pfade[k] = Kopieren(host->Pfade[k]);
        i.ProgrammName = Kopieren(host->ProgrammName);
        i.Sprache = Kopieren(host->Sprache);
        for (int k = 0; k < 5; ++k) i.ProgrammTexte[k] = Kopieren(host->ProgrammTexte[k]);
        const kvConSlot* tabellen[kvConTabellenAnzahl] = {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11,
                                                         t12, t13, t14, t15, t16, t17, t18, t19, t20, t21, t22};
        std::copy(std::begin(tabellen), std::end(tabellen), gHost.tabellen);
        return 1;
    } catch (...) {
        return 0;
    }
}

OVCONN_API void kvConFinish() {
    if (gHost.beendet) return;
    try {
        MacroTabelleBeenden();
        MakroListeFreigeben();
        StartEintraegeFreigeben();
        AenderungsTabelleFreigeben();
        BehalteneChunksFreigeben();
        WrapperTabelleFreigeben();
        ReleaseDueLibraries(true);
    } catch (...) {
    }
    gHost.info = kvConHostInfo{};
    gHost.texte.clear();
    gHost.beendet = true;
    ServerBeenden();
    gHost.tabellen[kvConModelCallbacks] = nullptr;
}

OVCONN_API int32_t kvConBeginBusyMode() {
    ::InterlockedIncrement(&gHost.beschaeftigt);
    return 1;
}

OVCONN_API int32_t kvConEndBusyMode() {
    return ::InterlockedDecrement(&gHost.beschaeftigt) > 0 ? 1 : 0;
}

OVCONN_API int32_t kvConOnIdle(int32_t idleZaehler) {
    int32_t antwort = 0;
    try {
        // A hook may connect or disconnect macros: the length is read anew each turn.
        for (int32_t i = 0; i < MacroTabellenLaenge(); ++i) {
            MakroEintrag* e = MacroEntry(i);
            if (!e || !MacroIsConnected(i) || !e->idle) continue;
            antwort |= e->idle(idleZaehler);
        }
        ReleaseDueLibraries(false);
    } catch (...) {
    }
    return antwort;
}

OVCONN_API int32_t kvConPreTranslateMessage(MSG* msg) {
    try {
        for (int32_t i = 0; i < MacroTabellenLaenge(); ++i) {
            MakroEintrag* e = MacroEntry(i);
            if (!e || !MacroIsConnected(i) || !e->vorUebersetzen) continue;
            if (e->vorUebersetzen(msg)) return 1;
        }
    } catch (...) {
    }
    return 0;
}

OVCONN_API void kvConOrvanWmActivate(int32_t state, int32_t minimized, HWND) {
    try {
        if (state == WA_INACTIVE || minimized) return;
        const int32_t modal = ModalMacroIndex();
        MakroEintrag* e = MacroEntry(modal);
        if (!e) return;
        HWND fenster = e->modalFenster;
        if (fenster && ::IsWindowEnabled(fenster) && ::IsWindowVisible(fenster)) {
            ::SetForegroundWindow(fenster);
            return;
        }
        ModalMacroLost();
    } catch (...) {
    }
}

OVCONN_API int32_t kvConOrvanInstanceIsRunning() {
    char pfad[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(nullptr, pfad, sizeof pfad);
    if (n == 0 || n >= sizeof pfad) return 0;
    const std::string eigener = Kleingeschrieben(DateiteilRegistrierung(pfad));
    HANDLE schnappschuss = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (schnappschuss == INVALID_HANDLE_VALUE) return 0;
    int anzahl = 0;
    PROCESSENTRY32 pe{};
    pe.dwSize = sizeof pe;
    for (BOOL ok = ::Process32First(schnappschuss, &pe); ok; ok = ::Process32Next(schnappschuss, &pe))
        if (Kleingeschrieben(DateiteilRegistrierung(pe.szExeFile)) == eigener) ++anzahl;
    ::CloseHandle(schnappschuss);
    return anzahl > 1 ? 1 : 0;
}

// A program that tests the library runs many registrations one after another.
void HostFuerTestsZuruecksetzen() {
    gHost.info = kvConHostInfo{};
    gHost.texte.clear();
    std::fill(std::begin(gHost.tabellen), std::end(gHost.tabellen), nullptr);
    gHost.fenster = kvConFensterInfo{};
    gHost.umgebungGesetzt = false;
    gHost.beendet = false;
    gHost.beschaeftigt = 0;
    AenderungsTabelleZuruecksetzen();
}

// The menu loop needs nothing of the library; the host calls these all the same.
OVCONN_API void kvConWMEnterMenuLoop(WPARAM) {}
OVCONN_API void kvConWMExitMenuLoop(WPARAM) {}
