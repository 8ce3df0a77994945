// A new project whose element kind is registered (Anmelden), saved into a temporary project file
// and opened again: the fixture of the element kinds' and the openings' project file tests.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Projekt.h"
#include "Projektdatei.h"
#include "ProjektTestUmgebung.h"

template <void (*Anmelden)()>
class tElementProjektdatei : public ::testing::Test {
protected:
    tProjektFenster vorher;
    std::string datei;

    void SetUp() override {
        vorher = ProjektFenster();
        ProjektFenster().ViewListeSchreiben = &projekttest::EineView;
        ProjektFenster().DesktopSchreiben = &projekttest::LeererDesktop;
        Anmelden();
        char ordner[MAX_PATH];
        GetTempPathA(MAX_PATH, ordner);
        datei = std::string(ordner) + "element_projekt_" + std::to_string(GetCurrentProcessId()) + ".ovpu";
    }
    void TearDown() override {
        ProjektSchliessenOhneFrage();
        DeleteFileA(datei.c_str());
        ProjektFenster() = vorher;
    }
    // Saves the project and closes it; false (with the reason as a failure) when saving fails.
    bool SpeichernUndSchliessen() {
        const bool ok = ProjektSpeichern(datei.c_str(), false);
        if (!ok) ADD_FAILURE() << VorgemerkterFehlerText();
        ProjektSchliessenOhneFrage();
        return ok;
    }
    // Opens the saved project again; every note of the load is a failure.
    bool Oeffnen() {
        if (!ProjektdateiOeffnen(datei.c_str())) {
            ADD_FAILURE() << VorgemerkterFehlerText();
            return false;
        }
        for (const std::string& h : LetzteLadeHinweise()) ADD_FAILURE() << h;
        return true;
    }
};
