// Where the project settings defaults are read and written: the program's settings store, which
// sits above the model; the main window installs it at start.
#pragma once
#include <cstdint>

struct tEinstellungsquelle {
    float (*Single)(const char* sektion, const char* schluessel, float vorgabe) = nullptr;
    int32_t (*Ganzzahl)(const char* sektion, const char* schluessel, int32_t vorgabe) = nullptr;
    bool (*Wahr)(const char* sektion, const char* schluessel, bool vorgabe) = nullptr;
    void (*SingleSchreiben)(const char* sektion, const char* schluessel, float wert) = nullptr;
    void (*GanzzahlSchreiben)(const char* sektion, const char* schluessel, int32_t wert) = nullptr;
    void (*WahrSchreiben)(const char* sektion, const char* schluessel, bool wert) = nullptr;
};
tEinstellungsquelle& ProjektEinstellungsquelle();
