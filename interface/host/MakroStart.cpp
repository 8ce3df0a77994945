// Starting, loading and stopping macros: macro programs, in-process macro libraries and their
// entry functions, the start records a connecting macro claims, starts for project data and the
// termination of leftover macro programs.
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "MakroHost.h"
#include "MakroTabelle.h"
#include "Orvan.h"

namespace {

struct MakroStartEintrag {
    DWORD prozessId = 0;
    int32_t geerbt = 0;
    int32_t belegt = 0;
    uint32_t menuId = 0;
    int32_t automatisch = 0;
};

std::vector<MakroStartEintrag> gStarts;
InProcMacroInstanceCallback gWarteschlange[4] = {};
int32_t gAnnahmen = 0;
DWORD gErbenVon = 0;   // set only while loadInProcMacroDll loads a library

int StartEintragNehmen(DWORD pid, int32_t geerbt, uint32_t menuId, int32_t automatisch) {
    if (gStarts.capacity() == 0) gStarts.reserve(10);
    auto frei = std::find_if(gStarts.begin(), gStarts.end(), [](const MakroStartEintrag& e) { return !e.belegt; });
    if (frei == gStarts.end()) frei = gStarts.insert(gStarts.end(), MakroStartEintrag{});
    *frei = MakroStartEintrag{pid, geerbt, 1, menuId, automatisch};
    return static_cast<int>(frei - gStarts.begin());
}

std::string KleinMakroStart(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Dateiteil(const std::string& pfad) {
    const size_t p = pfad.find_last_of('\\');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// Switches the working folder for the life of the object.
class Arbeitsordner {
public:
    explicit Arbeitsordner(const std::string& ordner) {
        const DWORD n = ::GetCurrentDirectoryA(sizeof vorher_, vorher_);
        gemerkt_ = n > 0 && n < sizeof vorher_;
        if (!ordner.empty()) ::SetCurrentDirectoryA(ordner.c_str());
    }
    ~Arbeitsordner() {
        if (gemerkt_) ::SetCurrentDirectoryA(vorher_);
    }
private:
    char vorher_[MAX_PATH] = {};
    bool gemerkt_ = false;
};

// A program macro would connect to the main program that registered the automation server
// first; when that is another process, the user decides.
bool confirmFirstInstance() {
    IDispatch* orvan = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_Orvan, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                  reinterpret_cast<void**>(&orvan))) || !orvan)
        return false;
    DWORD pid = 0;
    IOrvanLoadControl* lade = nullptr;
    if (SUCCEEDED(orvan->QueryInterface(IID_IOrvanLoadControl, reinterpret_cast<void**>(&lade))) && lade) {
        lade->GetProcessId(&pid);
        lade->Release();
    }
    orvan->Release();
    if (pid == ::GetCurrentProcessId()) return true;
    return Meldung(Host().fenster.Hauptfenster, LadeText(30).c_str(), LadeText(31).c_str(), MB_YESNO) == IDYES;
}

// The program of a command line: the quoted path, or the line up to its first blank.
std::string Programmpfad(const std::string& kommando) {
    if (!kommando.empty() && kommando[0] == '"') {
        const size_t ende = kommando.find('"', 1);
        return kommando.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
    }
    return kommando.substr(0, kommando.find(' '));
}

bool ProgrammStarten(const char* kommandozeile, uint32_t menuId, int32_t geerbt, bool warten, DWORD* pidAus,
                     bool automatisch) {
    const std::string kommando = kommandozeile ? kommandozeile : "";
    const std::string programm = Programmpfad(kommando);
    std::vector<char> zeile(kommando.begin(), kommando.end());
    zeile.push_back('\0');
    STARTUPINFOA si{};
    si.cb = sizeof si;
    ::GetStartupInfoA(&si);
    PROCESS_INFORMATION pi{};
    // The program is named apart from its arguments, so a path with blanks cannot be read as
    // another program followed by arguments.
    if (!::CreateProcessA(programm.empty() ? nullptr : programm.c_str(), zeile.data(), nullptr, nullptr, FALSE,
                          NORMAL_PRIORITY_CLASS, nullptr, nullptr, &si, &pi)) {
        const std::string klein = KleinMakroStart(kommando);
        const std::string hub = "macrohub.exe\"";
        if (klein.size() >= hub.size() && klein.compare(klein.size() - hub.size(), hub.size(), hub) == 0)
            ::ShellExecuteA(Host().fenster.Hauptfenster, "runas", programm.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return false;
    }
    if (pidAus) *pidAus = pi.dwProcessId;
    StartEintragNehmen(pi.dwProcessId, geerbt, menuId, automatisch ? 1 : 0);
    if (warten) {
        if (auto titel = HostSlot<kvConSlots::PFN_Text>(kvConHelpCallbacks, kvConSlots::ProgressSetSubTitle))
            titel(LadeText(29).c_str());
        WaitForStartingMacro(pi.dwProcessId, pi.hProcess);
    }
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return true;
}

bool callInProcMacroEntry(InProcMacroInstanceCallback eintrag) {
    COrvan* wurzel = COrvan::Erzeugen();
    // The object belongs to an in-process library from the start: a macro that connects
    // inside its entry claims the start record of its own start.
    wurzel->InProcessRegistriert();
    const bool angenommen = eintrag(wurzel->Dispatch()) != 0;
    if (angenommen) ++gAnnahmen;
    wurzel->Release();
    return angenommen;
}

// The one question of a start for project data; the box routing of tests and unattended runs
// takes it as a Yes/No question.
bool StartFuerProjektdatenFragen(const MakroMenueEintrag& e, bool& merken);

bool askStartForProjectData(const MakroMenueEintrag& e) {
    if (e.autoFuerProjektdaten) return true;
    bool merken = false;
    if (!StartFuerProjektdatenFragen(e, merken)) return false;
    if (merken && e.chunkAnzahl > 0) {
        std::string abschnitt = Dateiteil(e.kommandozeile);
        if (!abschnitt.empty() && abschnitt.back() == '"') abschnitt.pop_back();
        char wert[64];
        std::snprintf(wert, sizeof wert, "%x, %s", e.chunkIds[0], "auto");
        ::WritePrivateProfileStringA(abschnitt.c_str(), LadeText(10).c_str(), wert, MakroIniPfad().c_str());
    }
    return true;
}

struct FrageDaten {
    std::string text;
    bool merken = false;
};

INT_PTR CALLBACK FrageDialog(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(dlg, DWLP_USER, lp);
        ::SetDlgItemTextA(dlg, 1001, reinterpret_cast<FrageDaten*>(lp)->text.c_str());
        ::MessageBeep(MB_ICONQUESTION);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            auto* d = reinterpret_cast<FrageDaten*>(::GetWindowLongPtrA(dlg, DWLP_USER));
            if (d) d->merken = ::IsDlgButtonChecked(dlg, 1000) == BST_CHECKED;
            ::EndDialog(dlg, LOWORD(wp));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

bool StartFuerProjektdatenFragen(const MakroMenueEintrag& e, bool& merken) {
    FrageDaten d;
    char text[1024];
    std::snprintf(text, sizeof text, LadeText(12).c_str(), e.name);
    d.text = text;
    if (MeldungenUmgeleitet())
        return Meldung(Host().fenster.Hauptfenster, text, "Makro starten?", MB_YESNO | MB_ICONQUESTION) == IDYES;
    const INT_PTR r = ::DialogBoxParamA(BibliotheksModul(), MAKEINTRESOURCEA(107), Host().fenster.Hauptfenster,
                                        FrageDialog, reinterpret_cast<LPARAM>(&d));
    merken = d.merken;
    return r == IDOK;
}

}  // namespace

// ---- image check ------------------------------------------------------------------------------

bool Ist64BitAbbild(const char* pfad) {
    HANDLE f = ::CreateFileA(pfad, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    auto lesen = [f](DWORD pos, void* ziel, DWORD n) {
        DWORD gelesen = 0;
        return ::SetFilePointer(f, static_cast<LONG>(pos), nullptr, FILE_BEGIN) == pos &&
               ::ReadFile(f, ziel, n, &gelesen, nullptr) && gelesen == n;
    };
    LARGE_INTEGER groesse{};
    bool ok = false;
    uint8_t dos[64];
    if (::GetFileSizeEx(f, &groesse) && groesse.QuadPart >= 64 && lesen(0, dos, sizeof dos) && dos[0] == 'M' &&
        dos[1] == 'Z') {
        const uint32_t pe = dos[0x3C] | dos[0x3D] << 8 | dos[0x3E] << 16 | static_cast<uint32_t>(dos[0x3F]) << 24;
        // PE signature (4), file header (20), optional header magic (2) must lie inside the file.
        uint8_t kopf[26];
        if (pe <= static_cast<uint64_t>(groesse.QuadPart) - sizeof kopf && lesen(pe, kopf, sizeof kopf)) {
            const uint16_t maschine = static_cast<uint16_t>(kopf[4] | kopf[5] << 8);
            const uint16_t magie = static_cast<uint16_t>(kopf[24] | kopf[25] << 8);
            ok = std::memcmp(kopf, "PE\0\0", 4) == 0 && maschine == IMAGE_FILE_MACHINE_AMD64 &&
                 magie == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
        }
    }
    ::CloseHandle(f);
    return ok;
}

std::string BibliothekFinden(const char* name) {
    if (!name || !*name) return std::string();
    const std::string n = name;
    if (n.find_first_of("\\/:") != std::string::npos)
        return ::GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES ? n : std::string();
    char pfad[MAX_PATH];
    char* teil = nullptr;
    const DWORD len = ::SearchPathA(nullptr, name, ".dll", sizeof pfad, pfad, &teil);
    if (len > 0 && len < sizeof pfad) return pfad;
    const std::string imMakroordner = MakroOrdner() + "\\" + n;
    return ::GetFileAttributesA(imMakroordner.c_str()) != INVALID_FILE_ATTRIBUTES ? imMakroordner : std::string();
}

// ---- start records ------------------------------------------------------------------------------

void takeMacroStartSlot(DWORD prozessId, uint32_t* menuId, int32_t* geerbt, int32_t* automatisch) {
    *menuId = 0;
    *geerbt = 0;
    *automatisch = 0;
    for (MakroStartEintrag& e : gStarts) {
        if (!e.belegt || (e.prozessId != prozessId && e.prozessId != gErbenVon)) continue;
        *menuId = e.menuId;
        *geerbt = e.geerbt;
        *automatisch = e.automatisch;
        if (e.prozessId == prozessId) e.belegt = 0;
        return;
    }
}

void StartEintraegeFreigeben() {
    gStarts.clear();
    gStarts.shrink_to_fit();
    std::fill(std::begin(gWarteschlange), std::end(gWarteschlange), nullptr);
}

// ---- starting -------------------------------------------------------------------------------------

int32_t startMacro(const char* kommandozeile, uint32_t menuId, int32_t geerbt, bool warten, DWORD* pidAus,
                   bool inProcess, bool automatisch) {
    try {
        if (!inProcess && !confirmFirstInstance()) return 0;
        Arbeitsordner ordner(MakroOrdner());
        if (inProcess) {
            if (pidAus) *pidAus = 0;
            StartEintragNehmen(0, geerbt, menuId, automatisch ? 1 : 0);
            loadInProcMacroDll(kommandozeile, 0, -1);
            return 1;
        }
        ProgrammStarten(kommandozeile, menuId, geerbt, warten, pidAus, automatisch);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t loadInProcMacroDll(const char* name, DWORD erbenVon, int32_t anfordernder) {
    Debugzeile("Runtime in-proc DLL: \"%s\"\n", name ? name : "");
    gAnnahmen = 0;
    int anfrage = -1;
    if (anfordernder >= 0)
        anfrage = StartEintragNehmen(0, MacroAutoLoaded(anfordernder), 0, MacroAutoStart(anfordernder));
    HMODULE modul = nullptr;
    DWORD fehler = ERROR_BAD_EXE_FORMAT;
    // A library this process cannot run (a 32-bit image) is refused before any of its code runs.
    const std::string gefunden = BibliothekFinden(name);
    if (name && (gefunden.empty() || Ist64BitAbbild(gefunden.c_str()))) {
        gErbenVon = erbenVon;
        modul = ::LoadLibraryA(name);
        fehler = modul ? 0 : ::GetLastError();
        if (!modul && fehler == ERROR_MOD_NOT_FOUND) {
            const std::string ordner = MakroOrdner();
            {
                Arbeitsordner bleibt("");
                ::SetDllDirectoryA(ordner.c_str());
                modul = ::LoadLibraryA(name);
                fehler = modul ? 0 : ::GetLastError();
            }
            if (!modul && fehler == ERROR_MOD_NOT_FOUND && !::GetModuleHandleA("MakroHelp.DLL")) {
                const std::string hilfe = ordner + "\\MakroHelp.DLL";
                if (HMODULE h = Ist64BitAbbild(hilfe.c_str()) ? ::LoadLibraryA(hilfe.c_str()) : nullptr) {
                    modul = ::LoadLibraryA(name);
                    fehler = modul ? 0 : ::GetLastError();
                    ::FreeLibrary(h);
                }
            }
            ::SetDllDirectoryA(nullptr);
        }
        gErbenVon = 0;
    }
    if (anfrage >= 0 && anfrage < static_cast<int>(gStarts.size())) gStarts[static_cast<size_t>(anfrage)].belegt = 0;
    if (!modul) {
        Debugzeile("Runtime in-proc DLL: LoadLibrary(\"%s\") failed: error 0x%x\n", name ? name : "",
                   static_cast<unsigned>(fehler));
        return 0;
    }
    if (gAnnahmen == 0) ::FreeLibrary(modul);
    return 1;
}

bool runQueuedInProcMacros() {
    gAnnahmen = 0;
    bool angenommen = false;
    for (auto& platz : gWarteschlange) {
        if (!platz) break;
        InProcMacroInstanceCallback eintrag = platz;
        platz = nullptr;
        angenommen |= callInProcMacroEntry(eintrag);
    }
    return angenommen;
}

int32_t startForProjectData(uint32_t chunkId) {
    for (MakroMenueEintrag* e = MakroListe(); e; e = e->naechster) {
        if (e->makroItem || !std::count(e->chunkIds, e->chunkIds + e->chunkAnzahl, chunkId)) continue;
        if (e->gestartet || !askStartForProjectData(*e)) return 0;
        startMacro(e->kommandozeile, e->menuId, 0, true, &e->prozessId, e->inProcess, false);
        e->gestartet = true;
        return 1;
    }
    return 0;
}

// ---- exports ---------------------------------------------------------------------------------------

OVCONN_API intptr_t RegisterInProcMacro(InProcMacroInstanceCallback eintrag) {
    try {
        if (!eintrag) return 0;
        if (Host().umgebungGesetzt) return callInProcMacroEntry(eintrag) ? 1 : 0;
        for (auto& platz : gWarteschlange)
            if (!platz) {
                platz = eintrag;
                return reinterpret_cast<intptr_t>(eintrag);
            }
        Meldung(nullptr, "Internal error in function RegisterInProcMacro", "FATAL ERROR",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    } catch (...) {
    }
    return 0;
}

OVCONN_API int32_t RegisterInProcMacro2(HMODULE modul, InProcMacroInstanceCallback2 eintrag, int32_t argument) {
    try {
        if (!Host().umgebungGesetzt || !eintrag) return 0;
        COrvan* wurzel = COrvan::Erzeugen();
        wurzel->ModulSetzen(modul);
        wurzel->InProcessRegistriert();
        const int32_t antwort = eintrag(wurzel->Dispatch(), argument);
        wurzel->Release();
        return antwort;
    } catch (...) {
        return 0;
    }
}

OVCONN_API int32_t kvConKillRunningMacros() {
    std::vector<std::string> namen;
    WIN32_FIND_DATAA fd{};
    HANDLE suche = ::FindFirstFileA((MakroOrdner() + "\\*.EXE").c_str(), &fd);
    if (suche != INVALID_HANDLE_VALUE) {
        do
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) namen.push_back(KleinMakroStart(fd.cFileName));
        while (::FindNextFileA(suche, &fd));
        ::FindClose(suche);
    }
    if (namen.empty()) return 0;
    HANDLE schnappschuss = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (schnappschuss == INVALID_HANDLE_VALUE) return 1;
    PROCESSENTRY32 pe{};
    pe.dwSize = sizeof pe;
    for (BOOL ok = ::Process32First(schnappschuss, &pe); ok; ok = ::Process32Next(schnappschuss, &pe)) {
        // The calling program itself is never a leftover macro.
        if (pe.th32ProcessID == ::GetCurrentProcessId()) continue;
        if (std::find(namen.begin(), namen.end(), KleinMakroStart(Dateiteil(pe.szExeFile))) == namen.end()) continue;
        if (HANDLE p = ::OpenProcess(PROCESS_TERMINATE, FALSE, pe.th32ProcessID)) {
            ::TerminateProcess(p, 9);
            ::CloseHandle(p);
        }
    }
    ::CloseHandle(schnappschuss);
    return 1;
}
