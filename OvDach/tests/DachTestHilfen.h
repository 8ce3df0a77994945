// Shared helpers of the roof library's tests: message boxes into a log, roofs over plan points.
#pragma once

#include <string>
#include <vector>

#include "DachIntern.h"
#include "OvDach.h"

namespace dachtest {
// Routes the library's message boxes into a log file for the whole test program.
void MeldungenInsLog();
// The size of the message log now, and the messages logged since such a mark.
size_t LogMarke();
std::string LogSeit(size_t marke);

// A roof over the points (metres) whose every side has overhang 0, eave height 0 and the
// given pitch.
DACH_Struktur* Dach(const std::vector<float>& punkte, double neigung);
void Freigeben(DACH_Struktur*& d);

// Sets side i's planes: (height, pitch) pairs, the first at the eave.
void Seite(DACH_Struktur* d, int i, const std::vector<std::pair<double, double>>& ebenen);

struct Summen {
    int flaechen = 0;
    double traufe = 0, ortgang = 0, first = 0, grat = 0, kehle = 0, knick = 0;
    int anzahl[12] = {};
    double flaeche = 0;
    double firstHoehe = -1;
};
Summen Auswerten(DACH_Struktur* d);
}  // namespace dachtest
