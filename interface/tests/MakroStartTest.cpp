// Starting and loading macros: the entry queue, in-process macro libraries (real 64-bit test
// macros, a 32-bit image), the start records, program macros and their termination.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "MakroTabelle.h"
#include "Orvan.h"
#include "TestHost.h"

namespace {

int gAnnahmeAufrufe = 0;
int gAblehnAufrufe = 0;
int32_t __stdcall Annehmen(IDispatch* orvan) {
    ++gAnnahmeAufrufe;
    return orvan ? 1 : 0;
}
int32_t __stdcall Ablehnen(IDispatch*) {
    ++gAblehnAufrufe;
    return 0;
}
int gZweiAufrufe = 0;
int32_t __stdcall Zwei(IDispatch*, int32_t argument) {
    ++gZweiAufrufe;
    return argument;
}

template <class Fn> Fn FunktionMakroStart(const std::string& modul, const char* name) {
    HMODULE m = ::GetModuleHandleA(modul.c_str());
    return m ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(m, name))) : nullptr;
}

int32_t Wert(const std::string& modul, const char* name) {
    auto f = FunktionMakroStart<int32_t (*)()>(modul, name);
    return f ? f() : -1;
}

// A copy of a 64-bit image with its header turned into that of a 32-bit image.
void Als32BitMarkieren(const std::string& pfad) {
    std::fstream f(pfad, std::ios::in | std::ios::out | std::ios::binary);
    char dos[64];
    f.read(dos, sizeof dos);
    const uint32_t pe = static_cast<uint8_t>(dos[0x3C]) | static_cast<uint8_t>(dos[0x3D]) << 8;
    const char maschine[2] = {0x4C, 0x01}, magie[2] = {0x0B, 0x01};
    f.seekp(pe + 4);
    f.write(maschine, 2);
    f.seekp(pe + 24);
    f.write(magie, 2);
}

}  // namespace

class MakroStart : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        gAnnahmeAufrufe = gAblehnAufrufe = gZweiAufrufe = 0;
    }
};

TEST_F(MakroStart, EntriesQueuedBeforeTheEnvironmentAreServedThere) {
    Registrieren();
    for (int i = 0; i < 3; ++i) EXPECT_NE(RegisterInProcMacro(Annehmen), 0);
    EXPECT_NE(RegisterInProcMacro(Ablehnen), 0);
    EXPECT_EQ(RegisterInProcMacro(Annehmen), 0);   // a fifth has no slot
    ASSERT_EQ(TestHost().meldungen.size(), 1u);
    EXPECT_EQ(TestHost().meldungen[0], "FATAL ERROR|Internal error in function RegisterInProcMacro");
    EXPECT_EQ(RegisterInProcMacro2(nullptr, Zwei, 4), 0);
    EXPECT_EQ(gAnnahmeAufrufe, 0);
    EXPECT_EQ(gZweiAufrufe, 0);

    UmgebungSetzen();
    EXPECT_EQ(gAnnahmeAufrufe, 3);
    EXPECT_EQ(gAblehnAufrufe, 1);
    // From now on entries are called at once.
    EXPECT_EQ(RegisterInProcMacro(Annehmen), 1);
    EXPECT_EQ(RegisterInProcMacro(Ablehnen), 0);
    EXPECT_EQ(RegisterInProcMacro2(nullptr, Zwei, 4), 4);
    EXPECT_EQ(gAnnahmeAufrufe, 4);
    EXPECT_EQ(gZweiAufrufe, 1);
}

TEST_F(MakroStart, AMacroLibraryNamedInTheIniConnectsAndGetsIdleTurnsAndMessages) {
    Kopieren("ovConnTestMakro.dll", "MakroA.dll");
    IniAbschnittAnhaengen("In-Process Macros", {"MakroA.dll", ";Kommentar.dll"});
    Registrieren();
    UmgebungSetzen();
    ASSERT_NE(::GetModuleHandleA("MakroA.dll"), nullptr);
    EXPECT_EQ(Wert("MakroA.dll", "TestMakroAufrufe"), 1);
    EXPECT_EQ(Wert("MakroA.dll", "TestMakroAntwort"), 1);
    ASSERT_TRUE(MacroIsConnected(0));
    EXPECT_EQ(MacroEntry(0)->hilfedatei, "TestMakro.hlp");
    EXPECT_EQ(MacroEntry(0)->vorUmgebung, 1);   // connected while the environment was set
    EXPECT_EQ(kvConOnIdle(3), 1);
    EXPECT_EQ(Wert("MakroA.dll", "TestMakroIdle"), 1);
    MSG msg{};
    msg.message = WM_USER + 77;
    EXPECT_EQ(kvConPreTranslateMessage(&msg), 1);
    msg.message = WM_USER + 78;
    EXPECT_EQ(kvConPreTranslateMessage(&msg), 0);

    // Disconnected, the macro gets no idle turns.
    FunktionMakroStart<void (*)()>("MakroA.dll", "TestMakroBeenden")();
    EXPECT_FALSE(MacroIsConnected(0));
    EXPECT_EQ(kvConOnIdle(3), 0);
}

TEST_F(MakroStart, ALibraryWhoseEntryRefusesIsReleasedAfterLoading) {
    Kopieren("ovConnTestMakroNein.dll", "MakroNein.dll");
    Registrieren();
    UmgebungSetzen();
    EXPECT_EQ(loadInProcMacroDll("MakroNein.dll", 0, -1), 1);
    EXPECT_EQ(::GetModuleHandleA("MakroNein.dll"), nullptr);
    EXPECT_FALSE(MacroIsConnected(0));
}

TEST_F(MakroStart, AThirtyTwoBitImageIsRefusedBeforeItsCodeRuns) {
    const std::string echt = Kopieren("ovConnTestMakro.dll", "Makro64.dll");
    const std::string alt = Kopieren("ovConnTestMakro.dll", "Makro32.dll");
    Als32BitMarkieren(alt);
    const std::string text = Ordner() + "\\Kein.dll";
    std::ofstream(text) << "MZ";
    EXPECT_TRUE(Ist64BitAbbild(echt.c_str()));
    EXPECT_FALSE(Ist64BitAbbild(alt.c_str()));
    EXPECT_FALSE(Ist64BitAbbild(text.c_str()));
    EXPECT_FALSE(Ist64BitAbbild((Ordner() + "\\Fehlt.dll").c_str()));

    Registrieren();
    UmgebungSetzen();
    EXPECT_EQ(loadInProcMacroDll(alt.c_str(), 0, -1), 0);
    EXPECT_EQ(::GetModuleHandleA("Makro32.dll"), nullptr);
    EXPECT_EQ(loadInProcMacroDll("Fehlt.dll", 0, -1), 0);
}

TEST_F(MakroStart, ASecondRegistrationKeepsItsLibraryThroughTheRootObject) {
    Kopieren("ovConnTestMakro2.dll", "MakroZwei.dll");
    Registrieren();
    UmgebungSetzen();
    EXPECT_EQ(loadInProcMacroDll("MakroZwei.dll", 0, -1), 1);
    // The entry accepted through the second function: the loader released its own reference,
    // the root object holds another.
    ASSERT_NE(::GetModuleHandleA("MakroZwei.dll"), nullptr);
    EXPECT_EQ(Wert("MakroZwei.dll", "TestMakroAntwort"), 5);
    EXPECT_EQ(Wert("MakroZwei.dll", "TestMakroArgument"), 77);
    EXPECT_TRUE(MacroIsConnected(0));
}

TEST_F(MakroStart, AnInProcessStartLeavesARecordThatTheConnectingMacroClaims) {
    Kopieren("ovConnTestMakroNein.dll", "MakroStartNein.dll");
    Registrieren();
    UmgebungSetzen();
    DWORD pid = 99;
    EXPECT_EQ(startMacro("MakroStartNein.dll", 2650, 0, false, &pid, true, true), 1);
    EXPECT_EQ(pid, 0u);
    // The refusing macro did not connect: its record waits for a connection of process 0.
    COrvan* wurzel = COrvan::Erzeugen();
    wurzel->InProcessRegistriert();
    ASSERT_TRUE(wurzel->Verbinden(nullptr, "", false, nullptr));
    EXPECT_EQ(MacroEntry(wurzel->Verbindung())->startMenuId, 2650u);
    EXPECT_EQ(MacroEntry(wurzel->Verbindung())->automatisch, 1);
    uint32_t menu = 1;
    int32_t geerbt = 1, automatisch = 1;
    takeMacroStartSlot(0, &menu, &geerbt, &automatisch);   // claimed: nothing left
    EXPECT_EQ(menu, 0u);
    wurzel->Release();
}

TEST_F(MakroStart, ParsingASectionFollowsTheKeyRules) {
    Registrieren();
    struct Fall {
        const char* abschnitt;   // lines separated by '|'
        int32_t antwort;
        const char* name;
        int32_t modi;
        int32_t chunks;
        bool autoDaten;
    } faelle[] = {
        {"Ignorieren=0", 0, "", 7, 0, false},
        {"", 1, "Makro", 7, 0, false},
        {"name=Alpha|Modi=0|;Name=Beta", 1, "Alpha", 0, 0, false},
        {"ChunkID=1A2B, auto", 1, "Makro", 7, 1, true},
        {"ChunkID=1|ChunkID1=2|ChunkID2=3|ChunkID3=4|ChunkID4=5|ChunkID=6", 1, "Makro", 7, 5, false},
    };
    for (const Fall& f : faelle) {
        std::string text = f.abschnitt;
        std::replace(text.begin(), text.end(), '|', '\0');
        text.append(2, '\0');
        MakroMenueEintrag e;
        EXPECT_EQ(parseMacroIniSection(e, text.c_str(), "\"C:\\Makros\\Makro.exe\"", false), f.antwort) << f.abschnitt;
        if (!f.antwort) continue;
        EXPECT_STREQ(e.name, f.name) << f.abschnitt;
        EXPECT_EQ(e.modi, f.modi) << f.abschnitt;
        EXPECT_EQ(e.chunkAnzahl, f.chunks) << f.abschnitt;
        EXPECT_EQ(e.autoFuerProjektdaten, f.autoDaten) << f.abschnitt;
        EXPECT_STREQ(e.kommandozeile, "\"C:\\Makros\\Makro.exe\"");
    }
    MakroMenueEintrag e;
    const char chunk[] = "ChunkID=1A2B, auto\0";
    parseMacroIniSection(e, chunk, "x", false);
    EXPECT_EQ(e.chunkIds[0], 0x1A2Bu);

    MakroMenueEintrag a, b;
    std::strcpy(a.name, "beta");
    std::strcpy(b.name, "Alpha");
    EXPECT_TRUE(compareMacroNames(b, a));
    EXPECT_FALSE(compareMacroNames(a, b));
}

TEST_F(MakroStart, ProgramsOfTheMacroFolderGetIdsInNameOrder) {
    Kopieren("ovConnTestWarte.exe", "zulu.exe");
    Kopieren("ovConnTestWarte.exe", "Alpha.exe");
    Kopieren("ovConnTestWarte.exe", "Ignoriert.exe");
    IniSchreiben("Ignoriert.exe", "Ignorieren", "");
    IniSchreiben(("\"" + Ordner() + "\\zulu.exe\"").c_str(), "Name", "beta");
    Registrieren();
    UmgebungSetzen();
    std::vector<std::pair<std::string, uint32_t>> liste;
    for (MakroMenueEintrag* e = MakroListe(); e; e = e->naechster) liste.push_back({e->name, e->menuId});
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1], (std::pair<std::string, uint32_t>{"Alpha", 2643u}));
    EXPECT_EQ(liste[0], (std::pair<std::string, uint32_t>{"beta", 2644u}));
}

TEST_F(MakroStart, LeftoverMacroProgramsAreTerminated) {
    Registrieren();
    EXPECT_EQ(kvConKillRunningMacros(), 0);   // no program in the folder
    const std::string programm = Kopieren("ovConnTestWarte.exe", "Rest.exe");
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string zeile = "\"" + programm + "\"";
    // The leftover program is the test's own set-up: a start that Wine refuses now and then on a
    // busy machine is tried again before the test gives up, with the system's error code.
    bool gestartet = false;
    DWORD fehler = 0;
    for (int versuch = 0; versuch < 3 && !gestartet; ++versuch) {
        if (versuch) ::Sleep(200);
        gestartet = ::CreateProcessA(programm.c_str(), zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &si, &pi);
        if (!gestartet) fehler = ::GetLastError();
    }
    ASSERT_TRUE(gestartet) << "starting " << programm << " failed, error " << fehler;
    ::WaitForInputIdle(pi.hProcess, 2000);
    EXPECT_EQ(kvConKillRunningMacros(), 1);
    EXPECT_EQ(::WaitForSingleObject(pi.hProcess, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 9u);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
}

TEST_F(MakroStart, AProgramMacroStartsByItsQuotedPathAndLeavesItsStartRecord) {
    const std::string programm = Kopieren("ovConnTestWarte.exe", "Mit Leer.exe");
    Registrieren();
    UmgebungSetzen();
    DWORD pid = 0;
    EXPECT_EQ(startMacro(("\"" + programm + "\"").c_str(), 2700, 0, false, &pid, false, false), 1);
    ASSERT_NE(pid, 0u);
    uint32_t menu = 0;
    int32_t geerbt = -1, automatisch = -1;
    takeMacroStartSlot(pid, &menu, &geerbt, &automatisch);
    EXPECT_EQ(menu, 2700u);
    EXPECT_EQ(geerbt, 0);
    EXPECT_EQ(automatisch, 0);
    HANDLE p = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(p, nullptr);
    ::TerminateProcess(p, 0);
    ::WaitForSingleObject(p, 5000);
    ::CloseHandle(p);
}

TEST_F(MakroStart, ProjectDataStartsItsMacroOnceWithoutAskingWhenMarkedAuto) {
    Kopieren("ovConnTestMakro.dll", "ProjektAuto.dll");
    IniAbschnittAnhaengen("In-Process Macros", {"ProjektAuto.dll"});
    IniAbschnittAnhaengen("ProjektAuto.dll", {"Name=Daten", "ChunkID=1A2B, auto"});
    Registrieren();
    UmgebungSetzen();
    EXPECT_EQ(::GetModuleHandleA("ProjektAuto.dll"), nullptr);   // listed, not started
    ASSERT_NE(MakroListe(), nullptr);
    const uint32_t menuId = MakroListe()->menuId;
    EXPECT_EQ(startForProjectData(0x1A2B), 1);
    EXPECT_TRUE(TestHost().meldungen.empty());
    ASSERT_TRUE(MacroIsConnected(0));
    EXPECT_EQ(MacroEntry(0)->startMenuId, menuId);   // the start record went to the connection
    EXPECT_EQ(startForProjectData(0x1A2B), 0);       // started already
    EXPECT_EQ(startForProjectData(0x9999), 0);       // nobody's data
    EXPECT_EQ(Wert("ProjektAuto.dll", "TestMakroAufrufe"), 1);
}

TEST_F(MakroStart, ProjectDataOfAnUnmarkedMacroAsksAndIgnoringLeavesTheIniAlone) {
    Kopieren("ovConnTestMakro.dll", "ProjektFrage.dll");
    IniAbschnittAnhaengen("In-Process Macros", {"ProjektFrage.dll"});
    IniAbschnittAnhaengen("ProjektFrage.dll", {"Name=Frage", "ChunkID=77"});
    Registrieren();
    UmgebungSetzen();
    TestHost().meldungsAntwort = IDCANCEL;   // "Ignorieren"
    EXPECT_EQ(startForProjectData(0x77), 0);
    ASSERT_EQ(TestHost().meldungen.size(), 1u);
    EXPECT_NE(TestHost().meldungen[0].find("\"Frage\""), std::string::npos);
    EXPECT_EQ(::GetModuleHandleA("ProjektFrage.dll"), nullptr);
    char wert[64] = {};
    ::GetPrivateProfileStringA("ProjektFrage.dll", "ChunkID", "", wert, sizeof wert, (Ordner() + "\\Makros.ini").c_str());
    EXPECT_STREQ(wert, "77");
    TestHost().meldungsAntwort = IDYES;      // "Makro Starten"
    EXPECT_EQ(startForProjectData(0x77), 1);
    EXPECT_NE(::GetModuleHandleA("ProjektFrage.dll"), nullptr);
}
