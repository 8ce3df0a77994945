// Folder rules of the program: program, parent, data and standard folders.
#include "Programmordner.h"

#include <windows.h>

std::string ProgrammordnerAus(const std::string& exePfad) {
    const size_t s = exePfad.find_last_of("\\:");
    return s == std::string::npos ? std::string() : exePfad.substr(0, s + 1);
}

std::string ElternordnerAus(const std::string& programmordner) {
    std::string p = programmordner;
    for (int schnitt = 0; schnitt < 2; ++schnitt) {
        const size_t s = p.find_last_of('\\');
        if (s == std::string::npos) return p;
        p.resize(s);
    }
    return p;
}

std::string ProgrammVerzeichnis() {
    char pfad[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    return ProgrammordnerAus(pfad);
}

std::string ElternVerzeichnis() { return ElternordnerAus(ProgrammVerzeichnis()); }
std::string StuetzenVerzeichnis() { return ProgrammVerzeichnis() + "Standard\\Stuetzen\\"; }
std::string WebViewerVerzeichnis() { return ProgrammVerzeichnis() + "Standard\\OrvanWebViewer\\"; }

std::string DatenVerzeichnis() {
    const std::string d = ProgrammVerzeichnis() + "..\\..\\Orvan\\Daten\\";
    if (GetFileAttributesA(d.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryA(d.c_str(), nullptr);
    return d;
}

tVerzeichnisse VerzeichnisseBilden(const std::string& programmordner, const std::string& standardpfad) {
    static const char* const kUnter[17] = {nullptr,    nullptr,    "Elemente", "Texturen", "Klaenge",  "Fenster",
                                          "Dachfens", "Tueren",   "RaumInfo", "Material", "Logos",    "Makros",
                                          "Animatio", "Web",      "Stuetzen", "Balkone",  "PSPlugIns"};
    tVerzeichnisse v;
    v.Tabelle.resize(17);
    v.Tabelle[0] = programmordner;
    std::string standard = standardpfad.empty() ? programmordner + "Standard" : standardpfad;
    if (standard.back() != '\\') standard += '\\';
    v.Tabelle[1] = standard;
    for (int i = 2; i < 17; ++i) v.Tabelle[static_cast<size_t>(i)] = standard + kUnter[i];
    const std::string eltern = ElternordnerAus(programmordner);
    v.Zweite[0] = eltern + "\\Programm";
    v.Zweite[1] = eltern + "\\Panorama";
    return v;
}

std::string TuerenDateiname(const tVerzeichnisse& v) { return v.Tabelle[7] + "\\Tueren.ini"; }
