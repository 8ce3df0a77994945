#include "DachTestHilfen.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "DachTexte.h"
#include "OvUtil.h"

namespace dachtest {
namespace {
std::string LogPfad() {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    return std::string(tmp) + "ovdach_tests.log";
}
}  // namespace

size_t LogMarke() {
    MeldungenInsLog();
    return LogSeit(0).size();
}

std::string LogSeit(size_t marke) {
    std::string r;
    if (FILE* f = std::fopen(LogPfad().c_str(), "rb")) {
        char puffer[4096];
        size_t n;
        while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) r.append(puffer, n);
        std::fclose(f);
    }
    return marke < r.size() ? r.substr(marke) : std::string();
}

void MeldungenInsLog() {
    static bool an = false;
    if (an) return;
    std::string log = LogPfad();
    OvUtil_SetWriteToLogfile(1, log.c_str(), 0);
    // No dialog library in tests: no settings file unless a test gives one.
    DachTexteFuerTests("", {});
    an = true;
}

DACH_Struktur* Dach(const std::vector<float>& punkte, double neigung) {
    MeldungenInsLog();
    DACH_Struktur* d = nullptr;
    if (!Zozo32CreateHandle(static_cast<int32_t>(punkte.size() / 2), punkte.data(), &d)) return nullptr;
    for (int32_t i = 0; i < d->konturAnzahl; ++i) Seite(d, i, {{0.0, neigung}});
    return d;
}

void Freigeben(DACH_Struktur*& d) {
    if (d) Zozo32FreeHandle(&d);
}

void Seite(DACH_Struktur* d, int i, const std::vector<std::pair<double, double>>& ebenen) {
    DACH_Konturseite& s = d->kontur[i];
    delete[] s.knicke;
    s.knicke = new DACH_Knick[ebenen.size()]();
    s.knickAnzahl = static_cast<int32_t>(ebenen.size());
    s.ueberstand = 0;
    for (size_t k = 0; k < ebenen.size(); ++k) {
        s.knicke[k].hoehe = ebenen[k].first;
        s.knicke[k].neigung = ebenen[k].second;
        s.knicke[k].referenz = -1;
    }
    d->neuBerechnen = 1;
}

Summen Auswerten(DACH_Struktur* d) {
    Summen s;
    const DachHaut* h = d->aussen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f)
        if (h->flaechen[f].art == 1) ++s.flaechen, s.flaeche += h->flaechen[f].flaeche;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (e.art <= 0 || e.art >= 12) continue;
        ++s.anzahl[e.art];
        const double l = DachKantenLaenge(k, d) / 100.0;
        switch (e.art) {
        case kKanteTraufe: s.traufe += l; break;
        case kKanteOrtgang: s.ortgang += l; break;
        case kKanteFirst:
            s.first += l;
            s.firstHoehe = h->punkte[e.start].z / 100.0;
            break;
        case kKanteGrat:
        case kKanteGratAnKehle: s.grat += l; break;
        case kKanteKehle: s.kehle += l; break;
        case kKanteKnick: s.knick += l; break;
        default: break;
        }
    }
    return s;
}
}  // namespace dachtest
