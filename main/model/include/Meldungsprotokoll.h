// A target for the message unit's redirection: keeps the texts of the boxes that were not shown,
// appends them to a file when one is named, and answers a set value in place of the user.
// Automation runs, unattended program starts and the tests read what would have been asked here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Meldungen.h"

// The redirection currently installed (both members nil when there is none).
tMeldungsumleitung AktuelleMeldungsumleitung();
// Hands a text to the installed redirection and answers its reply; vorgabe when there is none.
int32_t MeldungUmleiten(const char* text, tArgumentliste argumente, int32_t vorgabe);

class tMeldungsprotokoll {
public:
    // datei: file the lines are appended to as well (nil: kept in memory only).
    explicit tMeldungsprotokoll(const char* datei = nullptr, int32_t antwort = ID_Abbrechen);
    tMeldungsprotokoll(const tMeldungsprotokoll&) = delete;
    tMeldungsprotokoll& operator=(const tMeldungsprotokoll&) = delete;
    ~tMeldungsprotokoll();   // restores the previous redirection when still installed

    // Installs this log as the redirection (saving the previous one) / puts the previous back.
    void Einschalten();
    void Ausschalten();
    bool Eingeschaltet() const { return eingeschaltet_; }

    void AntwortSetzen(int32_t antwort) { antwort_ = antwort; }
    const std::vector<std::string>& Zeilen() const { return zeilen_; }
    void Leeren() { zeilen_.clear(); }

private:
    static int32_t Rueckruf(void* logger, const char* text, tArgumentliste argumente);
    void Aufnehmen(const char* text, tArgumentliste argumente);

    std::string datei_;
    int32_t antwort_;
    bool eingeschaltet_ = false;
    tMeldungsumleitung vorher_;
    std::vector<std::string> zeilen_;
};
