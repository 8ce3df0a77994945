#include "TestHost.h"

#include <cstdio>

namespace {

TestHostDaten gDaten;

int32_t ElementGetType(int32_t h) {
    auto it = gDaten.arten.find(h);
    return it == gDaten.arten.end() ? 0 : it->second;
}
int32_t ElementSetWatched(int32_t h, int32_t w) { gDaten.beobachtet[h] = w; return 1; }
int32_t ElementSetWrapper(int32_t h, int32_t w) { gDaten.wrapper[h] = w; return 1; }
int32_t ElementGetWrapper(int32_t h) {
    auto it = gDaten.wrapper.find(h);
    return it == gDaten.wrapper.end() ? 0 : it->second;
}
int32_t AppChangeTypeNotifyMask(int32_t typ, int32_t maske) {
    gDaten.typMasken.push_back({typ, maske});
    return 0;
}
void StatusSetText(const char* text) { gDaten.statustexte.push_back(text ? text : ""); }

int Senke(const char* text, const char* caption, UINT) {
    gDaten.meldungen.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    return gDaten.meldungsAntwort;
}

template <class Fn> kvConSlot Slot(Fn f) { return reinterpret_cast<kvConSlot>(f); }

std::vector<kvConSlot> gTabellen[kvConTabellenAnzahl];

}  // namespace

TestHostDaten& TestHost() { return gDaten; }

std::string Programmordner() {
    char pfad[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(nullptr, pfad, sizeof pfad);
    std::string s(pfad, n);
    return s.substr(0, s.find_last_of('\\'));
}

void HostTest::SetUp() {
    kvConFinish();
    HostFuerTestsZuruecksetzen();
    gDaten = TestHostDaten{};
    MeldungsSenkeSetzen(Senke);
    char temp[MAX_PATH];
    ::GetTempPathA(sizeof temp, temp);
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner_ = std::string(temp) + "ovConnTest_" + t->test_suite_name() + "_" + t->name();
    ::CreateDirectoryA(ordner_.c_str(), nullptr);
    // Files of an earlier run go: the folder's content is part of what each test sets up.
    WIN32_FIND_DATAA fd{};
    HANDLE suche = ::FindFirstFileA((ordner_ + "\\*").c_str(), &fd);
    if (suche != INVALID_HANDLE_VALUE) {
        do
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ::DeleteFileA((ordner_ + "\\" + fd.cFileName).c_str());
        while (::FindNextFileA(suche, &fd));
        ::FindClose(suche);
    }
    for (int i = 0; i < kvConTabellenAnzahl; ++i) gTabellen[i].assign(static_cast<size_t>(kvConSlotAnzahl[i]), nullptr);
    gTabellen[kvConHelpCallbacks][kvConSlots::StatusSetText] = Slot(StatusSetText);
    auto& id = gTabellen[kvConIdCallbacks];
    id[kvConSlots::ElementGetType] = Slot(ElementGetType);
    id[kvConSlots::ElementSetWatched] = Slot(ElementSetWatched);
    id[kvConSlots::ElementSetWrapper] = Slot(ElementSetWrapper);
    id[kvConSlots::ElementGetWrapper] = Slot(ElementGetWrapper);
    id[kvConSlots::AppChangeTypeNotifyMask] = Slot(AppChangeTypeNotifyMask);
}

void HostTest::TearDown() {
    kvConFinish();
    if (haupt_) ::DestroyWindow(haupt_);
    haupt_ = nullptr;
    MeldungsSenkeSetzen(nullptr);
}

void HostTest::Registrieren() {
    info_ = kvConHostInfo{};
    info_.MakroOrdner = ordner_.c_str();
    info_.MakroIni = "Makros.ini";
    info_.ProgrammName = "Orvan Test";
    const kvConSlot* t[kvConTabellenAnzahl];
    for (int i = 0; i < kvConTabellenAnzahl; ++i) t[i] = gTabellen[i].data();
    ASSERT_EQ(kvConRegisterCallbacks(&info_, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10],
                                     t[11], t[12], t[13], t[14], t[15], t[16], t[17], t[18], t[19], t[20], t[21]),
              1);
}

void HostTest::UmgebungSetzen() {
    haupt_ = ::CreateWindowA("STATIC", "Haupt", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    kvConFensterInfo f{};
    f.Hauptfenster = haupt_;
    f.ErsteMakroId = 2643;
    f.MakroIdEnde = 2848;
    ASSERT_EQ(kvConSetOrvanEnvironment(&f), 1);
}

void HostTest::IniSchreiben(const char* abschnitt, const char* key, const char* wert) {
    ::WritePrivateProfileStringA(abschnitt, key, wert, (ordner_ + "\\Makros.ini").c_str());
}

void HostTest::IniAbschnittAnhaengen(const char* abschnitt, const std::vector<std::string>& zeilen) {
    if (FILE* f = std::fopen((ordner_ + "\\Makros.ini").c_str(), "a")) {
        std::fprintf(f, "[%s]\n", abschnitt);
        for (const std::string& z : zeilen) std::fprintf(f, "%s\n", z.c_str());
        std::fclose(f);
    }
}

std::string HostTest::Kopieren(const char* gebaut, const std::string& neuerName) {
    const std::string ziel = ordner_ + "\\" + neuerName;
    if (!::CopyFileA((Programmordner() + "\\" + gebaut).c_str(), ziel.c_str(), FALSE))
        ADD_FAILURE() << "copying " << gebaut << " to " << ziel << " failed, error " << ::GetLastError();
    return ziel;
}
