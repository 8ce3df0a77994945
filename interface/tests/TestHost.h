// A host for the library's tests: callback tables whose id slots keep element kinds, watched
// flags and cached wrappers in maps, a temporary macro folder, and the box protocol.
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MakroHost.h"
#include "ovConn.h"

struct TestHostDaten {
    std::map<int32_t, int32_t> arten, beobachtet, wrapper;
    std::vector<std::pair<int32_t, int32_t>> typMasken;   // (type, mask) handed to the host
    std::vector<std::string> meldungen;                   // "caption|text" of boxes not shown
    std::vector<std::string> statustexte;
    int meldungsAntwort = IDCANCEL;
};
TestHostDaten& TestHost();

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Registers the test host with the given macro folder (created empty when missing).
    void Registrieren();
    // Hands over a window record with a hidden main window; runs the macro discovery.
    void UmgebungSetzen();
    std::string Ordner() const { return ordner_; }
    void IniSchreiben(const char* abschnitt, const char* key, const char* wert);
    // Appends a section of bare lines (names without "=") to the ini file.
    void IniAbschnittAnhaengen(const char* abschnitt, const std::vector<std::string>& zeilen);
    // Copies a built test binary into the macro folder under a new name (each copy is a module of
    // its own, so its initialisation runs again).
    std::string Kopieren(const char* gebaut, const std::string& neuerName);

    std::string ordner_;
    HWND haupt_ = nullptr;
    kvConHostInfo info_{};
};

std::string Programmordner();   // the folder of the test program (build/bin)
