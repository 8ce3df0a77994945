// Files carried by file members of a roof: read from where the caller names them, written back
// only below the library's private work folder, since their names come with project data.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "DachIntern.h"
#include "DachTexte.h"
#include "DadaZadIntern.h"

std::string DadaZadDateiPfad(const std::string& name) {
    if (name.empty() || name[0] != '>') return name;
    std::string ini = DachIniPfad();
    for (int i = 0; i < 2; ++i) {
        const size_t p = ini.find_last_of('\\');
        ini = p == std::string::npos ? std::string() : ini.substr(0, p);
    }
    return ini + "\\" + name.substr(1);
}

bool DadaZadDateiLesen(const std::string& name, std::vector<uint8_t>* block) {
    if (name.empty()) return false;
    FILE* f = std::fopen(DadaZadDateiPfad(name).c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> inhalt;
    uint8_t puffer[100];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) inhalt.insert(inhalt.end(), puffer, puffer + n);
    const bool fehler = std::ferror(f) != 0;
    std::fclose(f);
    if (fehler || inhalt.empty()) return false;
    auto wort = [block](uint32_t v) {
        for (int i = 0; i < 4; ++i) block->push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    block->clear();
    wort(static_cast<uint32_t>(name.size()));
    block->insert(block->end(), name.begin(), name.end());
    wort(static_cast<uint32_t>(inhalt.size()));
    block->insert(block->end(), inhalt.begin(), inhalt.end());
    return true;
}

std::string DadaZadArbeitsordner() {
    char tmp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, tmp);
    std::string ordner = std::string(tmp) + "OvDachDateien";
    ::CreateDirectoryA(ordner.c_str(), nullptr);
    return ordner + "\\";
}

namespace dadazaddatei {
uint32_t Wort(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The place below the work folder for a name from project data; empty when refused.
std::string Ziel(const std::string& name) {
    std::string rel;
    if (!name.empty() && name[0] == '>') {
        rel = name.substr(1);
    } else {
        const size_t p = name.find_last_of("\\/:");
        rel = p == std::string::npos ? name : name.substr(p + 1);
    }
    while (!rel.empty() && (rel[0] == '\\' || rel[0] == '/')) rel.erase(0, 1);
    if (rel.empty() || rel.find(':') != std::string::npos) return {};
    size_t anfang = 0;
    while (anfang <= rel.size()) {
        const size_t ende = rel.find_first_of("\\/", anfang);
        const std::string teil = rel.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        if (teil == ".." || teil == ".") return {};
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    std::string ziel = DadaZadArbeitsordner();
    // Folders named in a '>' name are made below the work folder.
    for (size_t p = rel.find_first_of("\\/"); p != std::string::npos; p = rel.find_first_of("\\/", p + 1))
        ::CreateDirectoryA((ziel + rel.substr(0, p)).c_str(), nullptr);
    return ziel + rel;
}
}  // namespace dadazaddatei

int DadaZadDateiBalkenSchreiben(const DACH_Balken& b) {
    const uint8_t* p = b.daten;
    const size_t n = b.daten ? static_cast<size_t>(std::max(b.datenLaenge, 0)) : 0;
    if (n < 8) return 0;
    const uint32_t nameLaenge = dadazaddatei::Wort(p);
    if (nameLaenge > n - 8) return 0;
    const uint32_t inhaltLaenge = dadazaddatei::Wort(p + 4 + nameLaenge);
    if (inhaltLaenge > n - 8 - nameLaenge) return 0;
    const std::string name(reinterpret_cast<const char*>(p + 4), nameLaenge);
    const std::string ziel = dadazaddatei::Ziel(name);
    FILE* f = ziel.empty() ? nullptr : std::fopen(ziel.c_str(), "wb");
    if (!f) {
        char text[400];
        std::snprintf(text, sizeof text, "Kann Datei %s nicht oeffnen !", ziel.empty() ? name.c_str() : ziel.c_str());
        DachMeldung(text, "dadazadexp", 1296);
        return 0;
    }
    const size_t geschrieben = std::fwrite(p + 8 + nameLaenge, 1, inhaltLaenge, f);
    std::fclose(f);
    return geschrieben == inhaltLaenge ? 1 : 0;
}
