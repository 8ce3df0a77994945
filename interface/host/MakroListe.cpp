// Macro discovery: the window record, the macro programs of the macro folder and their ini
// sections, the in-process macro libraries named in the ini file, and the macro list.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MakroHost.h"
#include "MakroTabelle.h"

namespace {

MakroMenueEintrag* gListe = nullptr;
uint32_t gNaechsteId = 0;

// Key names of a macro section, lowered, from the string table.
struct Schluessel {
    std::string automatisch, name, beschreibung, keinIcon, modi, hilfedatei, hilfeNr, ignorieren;
    std::string chunk[5];
    std::string autoMarke;
};
Schluessel gSchluessel;

std::string Klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void SchluesselLaden() {
    Schluessel& s = gSchluessel;
    s.automatisch = Klein(LadeText(1));
    s.name = Klein(LadeText(2));
    s.beschreibung = Klein(LadeText(3));
    s.keinIcon = Klein(LadeText(5));
    s.modi = Klein(LadeText(6));
    s.hilfedatei = Klein(LadeText(7));
    s.hilfeNr = Klein(LadeText(8));
    s.ignorieren = Klein(LadeText(9));
    s.chunk[0] = Klein(LadeText(10));
    for (int i = 1; i < 5; ++i) s.chunk[i] = s.chunk[0] + static_cast<char>('0' + i);
    s.autoMarke = Klein(LadeText(11));
}

// Texts longer than a field are shortened to fit.
void Setzen(char (&feld)[260], const std::string& wert) {
    const size_t n = std::min(wert.size(), sizeof feld - 1);
    std::memcpy(feld, wert.data(), n);
    feld[n] = '\0';
}

bool IstChunkSchluessel(const std::string& key) {
    return std::find(std::begin(gSchluessel.chunk), std::end(gSchluessel.chunk), key) != std::end(gSchluessel.chunk);
}

void ChunkLesen(MakroMenueEintrag& e, const std::string& wert) {
    if (e.chunkAnzahl >= 5) return;
    const std::string klein = Klein(wert);
    e.chunkIds[e.chunkAnzahl++] = static_cast<uint32_t>(std::strtoul(klein.c_str(), nullptr, 16));
    if (!gSchluessel.autoMarke.empty() && klein.find(gSchluessel.autoMarke) != std::string::npos)
        e.autoFuerProjektdaten = true;
}

// A section of the macro ini file, as zero-terminated lines ending with an empty line.
std::vector<char> AbschnittLesen(const char* name, const std::string& ini) {
    std::vector<char> puffer(32760, '\0');
    const DWORD n = ::GetPrivateProfileSectionA(name, puffer.data(), static_cast<DWORD>(puffer.size()), ini.c_str());
    if (n == 0) puffer.clear();
    return puffer;
}

// The names of a section's lines (the whole line), skipping comments.
std::vector<std::string> Zeilen(const std::vector<char>& abschnitt) {
    std::vector<std::string> zeilen;
    for (const char* z = abschnitt.data(); !abschnitt.empty() && *z; z += std::strlen(z) + 1)
        if (*z != ';') zeilen.emplace_back(z);
    return zeilen;
}

// The folder of the main program: the module of the main window's instance.
std::string ProgrammOrdner() {
    HWND haupt = Host().fenster.Hauptfenster;
    HMODULE modul = haupt ? reinterpret_cast<HMODULE>(::GetWindowLongPtrA(haupt, GWLP_HINSTANCE)) : nullptr;
    char pfad[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(modul, pfad, sizeof pfad);
    if (n == 0 || n >= sizeof pfad) return std::string();
    std::string s(pfad, n);
    return s.substr(0, s.find_last_of('\\') + 1);
}

HMODULE GeprueftLaden(const std::string& pfad) {
    if (!Ist64BitAbbild(pfad.c_str())) return nullptr;
    return ::LoadLibraryA(pfad.c_str());
}

void ProgrammMakrosSuchen(const std::string& ordner, const std::string& ini, std::vector<MakroMenueEintrag>& behalten) {
    WIN32_FIND_DATAA fd{};
    HANDLE suche = ::FindFirstFileA((ordner + "\\*.EXE").c_str(), &fd);
    if (suche == INVALID_HANDLE_VALUE) return;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::string kommando = "\"" + ordner + "\\" + fd.cFileName + "\"";
        std::vector<char> abschnitt = AbschnittLesen(fd.cFileName, ini);
        if (abschnitt.empty()) abschnitt = AbschnittLesen(kommando.c_str(), ini);
        if (abschnitt.empty()) abschnitt.assign(2, '\0');
        MakroMenueEintrag e;
        if (parseMacroIniSection(e, abschnitt.data(), kommando.c_str(), false)) behalten.push_back(e);
    } while (::FindNextFileA(suche, &fd));
    ::FindClose(suche);
}

void InProcessMakrosSuchen(const std::string& ini, std::vector<MakroMenueEintrag>& behalten) {
    for (const std::string& name : Zeilen(AbschnittLesen(LadeText(5010).c_str(), ini))) {
        std::vector<char> abschnitt = AbschnittLesen(name.c_str(), ini);
        if (abschnitt.empty()) {
            loadInProcMacroDll(name.c_str(), 0, -1);
            continue;
        }
        MakroMenueEintrag e;
        if (parseMacroIniSection(e, abschnitt.data(), name.c_str(), true)) behalten.push_back(e);
    }
}

// The 2D substitute library stays only when it offers all seven conversion functions.
void Ersatzbibliothek(const std::string& ordner) {
    HMODULE m = GeprueftLaden(ordner + "\\" + LadeText(5012));
    if (!m) return;
    for (const char* f : {"Convert2DBlobToPolsEx", "Free2DPolsEx", "Get2DBlobVersion", "Convert2DBlobToPolsEx2",
                          "Free2DPolsEx2", "Convert2DBlobToPols", "Free2DPols"})
        if (!::GetProcAddress(m, f)) {
            ::FreeLibrary(m);
            return;
        }
}

// The next free command id of the macro range; once the range is used up, the lowest id no
// entry uses; the end id when all are taken.
uint32_t allocateMacroMenuId() {
    const kvConFensterInfo& f = Host().fenster;
    const uint32_t erste = static_cast<uint32_t>(f.ErsteMakroId), ende = static_cast<uint32_t>(f.MakroIdEnde);
    if (gNaechsteId < erste) gNaechsteId = erste;
    if (gNaechsteId < ende) return gNaechsteId++;
    for (uint32_t id = erste; id < ende; ++id) {
        bool belegt = false;
        for (MakroMenueEintrag* e = gListe; e && !belegt; e = e->naechster) belegt = e->menuId == id;
        if (!belegt) return id;
    }
    return ende;
}

}  // namespace

MakroMenueEintrag* MakroListe() { return gListe; }

void MakroListeFreigeben() {
    while (gListe) {
        MakroMenueEintrag* e = gListe;
        gListe = e->naechster;
        if (e->menueBitmap) ::DeleteObject(e->menueBitmap);
        delete e;
    }
    gNaechsteId = 0;
}

void MakroEintragAufnehmen(const MakroMenueEintrag& eintrag) {
    auto* kopie = new MakroMenueEintrag(eintrag);
    kopie->menuId = allocateMacroMenuId();
    kopie->naechster = gListe;
    gListe = kopie;
}

bool compareMacroNames(const MakroMenueEintrag& a, const MakroMenueEintrag& b) {
    return ::lstrcmpiA(a.name, b.name) < 0;
}

int32_t parseMacroIniSection(MakroMenueEintrag& e, const char* abschnitt, const char* kommandozeile, bool inProcess) {
    e = MakroMenueEintrag{};
    e.inProcess = inProcess;
    if (gSchluessel.name.empty()) SchluesselLaden();
    const Schluessel& s = gSchluessel;
    for (const char* z = abschnitt; z && *z; z += std::strlen(z) + 1) {
        if (*z == ';') continue;
        const char* gleich = std::strchr(z, '=');
        const std::string key = Klein(gleich ? std::string(z, gleich) : std::string(z));
        const std::string wert = gleich ? gleich + 1 : "";
        if (key == s.ignorieren) return 0;
        if (key == s.automatisch) e.automatisch = true;
        else if (key == s.name) Setzen(e.name, wert);
        else if (key == s.beschreibung) Setzen(e.beschreibung, wert);
        else if (key == s.keinIcon) e.keinIcon = true;
        else if (key == s.modi) e.modi = std::atoi(wert.c_str());
        else if (IstChunkSchluessel(key)) ChunkLesen(e, wert);
        else if (key == s.hilfedatei) Setzen(e.hilfedatei, wert);
        else if (key == s.hilfeNr) e.hilfeNr = std::atoi(wert.c_str());
    }
    if (!e.name[0]) {
        std::string name = kommandozeile ? kommandozeile : "";
        name = name.substr(name.find_last_of('\\') == std::string::npos ? 0 : name.find_last_of('\\') + 1);
        const size_t punkt = name.find_last_of('.');
        if (punkt != std::string::npos) name.resize(punkt);
        Setzen(e.name, name);
    }
    if (e.automatisch) {
        startMacro(kommandozeile, 0, 0, false, &e.prozessId, e.inProcess, true);
        return 0;
    }
    Setzen(e.kommandozeile, kommandozeile ? kommandozeile : "");
    return 1;
}

OVCONN_API int32_t kvConSetOrvanEnvironment(const kvConFensterInfo* fenster) {
    try {
        if (!fenster || !HostRegistriert() || Host().umgebungGesetzt) return 1;
        Host().fenster = *fenster;
        Host().fenster.Sprache = nullptr;   // not read, and not kept beyond the call
        ServerStarten();
        SchluesselLaden();
        const std::string ordner = MakroOrdner(), ini = MakroIniPfad();
        std::vector<MakroMenueEintrag> behalten;
        ProgrammMakrosSuchen(ordner, ini, behalten);
        runQueuedInProcMacros();
        if (HMODULE intern = GeprueftLaden(ProgrammOrdner() + LadeText(20)))
            if (!runQueuedInProcMacros()) ::FreeLibrary(intern);
        Host().umgebungGesetzt = true;
        Ersatzbibliothek(ordner);
        GeprueftLaden(ProgrammOrdner() + LadeText(5014));
        InProcessMakrosSuchen(ini, behalten);
        std::stable_sort(behalten.begin(), behalten.end(), compareMacroNames);
        for (const MakroMenueEintrag& e : behalten) MakroEintragAufnehmen(e);
        MarkConnectedBeforeEnvironment();
    } catch (...) {
    }
    return 1;
}
