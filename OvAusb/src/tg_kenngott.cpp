// Kenngott catalogue stairs: the catalogue file paths and the defaults of a new Kenngott stair.
#include <cstring>
#include <string>

#include "OvResolver.h"
#include "OvUtil.h"
#include "TreppenWindung.h"

namespace tg_kenngott_impl {

// A model name is a file stem: separators, drive colons or ".." would reach outside the
// catalogue folder, so such a name has no path.
bool SichererName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return name.find_first_of("\\/:") == std::string::npos;
}

std::string Text(int32_t id, const char* ersatz) {
    const std::string t = ovausb::LoadStringID(id);
    return t.empty() ? ersatz : t;
}

// A stem field holds at most 15 characters and its terminating zero.
void Stamm(char* ziel, const char* quelle) {
    const size_t n = strnlen(quelle, 15);
    std::memcpy(ziel, quelle, n);
    ziel[n] = 0;
}

}  // namespace tg_kenngott_impl

namespace treppe {

void KenngottDateiPfadAus(const char* einstellungen, const char* name, char* ziel, int groesse) {
    using namespace tg_kenngott_impl;
    if (!einstellungen || !*einstellungen || !ziel || groesse < 1) return;
    const std::string datei = einstellungen;
    const size_t schnitt = datei.find_last_of('\\');
    const std::string ordner = schnitt == std::string::npos ? std::string() : datei.substr(0, schnitt);
    const std::string standard = Text(61756, "Standard"), kenngott = Text(62086, "Kenngott");
    const std::string stamm = name ? name : "";
    std::string pfad;
    if (SichererName(stamm) &&
        ordner.size() + standard.size() + kenngott.size() + stamm.size() + 7 < size_t(groesse))
        pfad = ordner + "\\" + standard + "\\" + kenngott + "\\" + stamm + ".ini";
    std::strncpy(ziel, pfad.c_str(), size_t(groesse));
    ziel[groesse - 1] = 0;
}

void KenngottDateiPfad(const char* name, char* ziel, int groesse) {
    KenngottDateiPfadAus(ovausb::GetIniPath(), name, ziel, groesse);
}

int KenngottVorgabenAus(const char* einstellungen, Treppen32Daten* t, int erzeugung,
                        int ausEinstellungen) {
    using namespace tg_kenngott_impl;
    TreppeKenngott& k = t->kenngott;
    k.exklusiv = erzeugung == 16 ? 0 : 1;
    Stamm(k.modellName, "z2v251r6");
    k.hoehe = 280;
    k.modellLaenge = 400;
    k.steigung = 17.5f;
    k.auftritt = 29;
    k.laufrichtung = 0;
    k.pfostenAmAustritt = 0;
    k.planX[0] = k.planX[1] = 0;
    k.planY[0] = 0, k.planY[1] = 1;
    k.bezugsEcke = 1;
    k.planC[0] = k.planC[1] = 0;
    k.reserviert320 = 0;
    Stamm(k.bolzenName, "tra_m5");
    Stamm(k.staebeName, "sta_m18-ku");
    Stamm(k.pfostenName, "pfo_9");
    t->seite1.gelaenderArt = 0;
    t->seite2.gelaenderArt = 4;
    if (!ausEinstellungen) return 1;
    const std::string datei = einstellungen ? einstellungen : "";
    const size_t schnitt = datei.find_last_of('\\');
    if (datei.empty()) return 0;
    mini_handle h = mini_open(schnitt == std::string::npos ? "" : datei.substr(0, schnitt).c_str(),
                              schnitt == std::string::npos ? datei.c_str() : datei.substr(schnitt + 1).c_str(), 0);
    if (!h) return 0;
    const std::string abschnitt = Text(62087, "KENNGOTT - Treppen");
    auto lesen = [&](int32_t id, const char* key, char* feld) {
        char puffer[260] = {};
        int laenge = sizeof puffer - 1;
        if (mini_read_string(h, abschnitt.c_str(), Text(id, key).c_str(), puffer, &laenge) == 0)
            Stamm(feld, puffer);
    };
    auto zahl = [&](int32_t id, const char* key, int32_t& feld) {
        long wert;
        if (mini_read_long(h, abschnitt.c_str(), Text(id, key).c_str(), &wert) == 0) feld = int32_t(wert);
    };
    lesen(62078, "Bezeichnung", k.modellName);
    zahl(62107, "Laufrichtung", k.laufrichtung);
    zahl(62108, "Mit Pfosten am Austritt", k.pfostenAmAustritt);
    zahl(62089, "Handlauf", t->seite2.gelaenderArt);
    lesen(62090, "Staebe", k.staebeName);
    lesen(62091, "Pfosten", k.pfostenName);
    lesen(62092, "Bolzen", k.bolzenName);
    mini_close(&h);
    return 1;
}

int KenngottVorgaben(Treppen32Daten* t, int erzeugung, int ausEinstellungen) {
    return KenngottVorgabenAus(ovausb::GetIniPath(), t, erzeugung, ausEinstellungen);
}

}  // namespace treppe
