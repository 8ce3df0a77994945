// Shared set-up of the project tests: message boxes go to a log, a view window stands in for the
// main window's list, and files go to a fresh temporary folder.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "Einstellungsgruppen.h"
#include "Meldungen.h"
#include "Projekt.h"

namespace projekttest {

inline std::vector<std::string>& Meldungslog() {
    static std::vector<std::string> log;
    return log;
}

inline int32_t Protokollieren(void*, const char* text, tArgumentliste) {
    Meldungslog().push_back(text ? text : "");
    return 0;
}

// One open view window: the display word and one 179-byte status; the desktop with no images.
inline bool EineView(std::vector<uint8_t>& b) {
    b.assign(4 + kViewStatusGroesse, 0);
    b[0] = 3;
    b[2] = 1;
    for (int i = 0; i < kViewStatusGroesse; ++i) b[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7);
    return true;
}
inline bool KeineView(std::vector<uint8_t>& b) {
    b.clear();
    return false;
}
inline bool LeererDesktop(std::vector<uint8_t>& b) {
    b.assign(40, 0);
    FeldLSetzen(b.data(), 0, 40);
    FeldLSetzen(b.data(), 4, 40);
    FeldLSetzen(b.data(), 32, 2);
    return true;
}

inline std::vector<uint8_t> DateiLesen(const std::string& name) {
    std::vector<uint8_t> d;
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return d;
    d.resize(GetFileSize(h, nullptr));
    DWORD n = 0;
    if (!d.empty()) ReadFile(h, d.data(), static_cast<DWORD>(d.size()), &n, nullptr);
    CloseHandle(h);
    return d;
}

inline void DateiSchreiben(const std::string& name, const std::vector<uint8_t>& d) {
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    if (!d.empty()) WriteFile(h, d.data(), static_cast<DWORD>(d.size()), &n, nullptr);
    CloseHandle(h);
}

class ProjektTest : public ::testing::Test {
protected:
    std::string Ordner;
    tMeldungsumleitung vorher;

    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        static int zaehler = 0;
        Ordner = std::string(temp) + "projtest_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++zaehler) + "\\";
        CreateDirectoryA(Ordner.c_str(), nullptr);
        MeldungenUnterdruecken();
        MeldungsumleitungSetzen(vorher, Protokollieren, nullptr);
        Meldungslog().clear();
        ProjektFenster().ViewListeSchreiben = EineView;
        ProjektFenster().DesktopSchreiben = LeererDesktop;
        ProjektSchliessenOhneFrage();
        FehlerZuruecksetzen();
    }
    void TearDown() override {
        ProjektSchliessenOhneFrage();
        tMeldungsumleitung ohne;
        MeldungsumleitungSetzen(ohne, vorher.rueckruf, vorher.logger);
        MeldungenZulassen();
        OrdnerEntfernen(Ordner);
    }
    // Deletes the files of a folder (not its sub-folders) and then the folder.
    static void OrdnerEntfernen(const std::string& ordner) {
        WIN32_FIND_DATAA fd;
        HANDLE f = FindFirstFileA((ordner + "*").c_str(), &fd);
        if (f != INVALID_HANDLE_VALUE) {
            do DeleteFileA((ordner + fd.cFileName).c_str());
            while (FindNextFileA(f, &fd));
            FindClose(f);
        }
        RemoveDirectoryA(ordner.c_str());
    }
    std::string Pfad(const char* name) const { return Ordner + name; }
};

// A settings file in the test's own folder in place of the program's.
class EinstellungsTest : public ProjektTest {
protected:
    std::string Datei;
    void SetUp() override {
        ProjektTest::SetUp();
        Datei = Pfad("Orvan.ini");
        EinstellungsdateiFestlegen(Datei);
    }
    void TearDown() override {
        EinstellungsdateiFestlegen("");
        ProjektTest::TearDown();
    }
    // A key as the file holds it (another file than the settings file when named).
    std::string Gespeichert(const char* sektion, const char* schluessel, const std::string& datei = "") const {
        char t[256] = {};
        GetPrivateProfileStringA(sektion, schluessel, "", t, sizeof t, (datei.empty() ? Datei : datei).c_str());
        return t;
    }
    // A nil value deletes the key.
    void Ablegen(const char* sektion, const char* schluessel, const char* wert, const std::string& datei = "") const {
        WritePrivateProfileStringA(sektion, schluessel, wert, (datei.empty() ? Datei : datei).c_str());
    }
    // One stored value and what a reader makes of it.
    struct tLesefall {
        const char* sektion;
        const char* schluessel;
        const char* wert;
        double (*lesen)();
        double erwartet;
    };
    void LesefaellePruefen(std::initializer_list<tLesefall> faelle) const {
        for (const tLesefall& f : faelle) {
            SCOPED_TRACE(std::string(f.sektion) + " / " + f.schluessel + " = " + f.wert);
            Ablegen(f.sektion, f.schluessel, f.wert);
            EXPECT_FLOAT_EQ(static_cast<float>(f.lesen()), static_cast<float>(f.erwartet));
        }
    }
};

}  // namespace projekttest
