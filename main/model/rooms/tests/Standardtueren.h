// The standard door catalogue in tests: the build's generator writes it (one swing door whose
// frame and leaf are real object files) and the program's door manager reads it.
#pragma once
#include <string>

#include "Tuerenverwalter.h"
#include "Tuerkatalog.h"
#include "Vorlagengenerator.h"

// The program's door manager on the standard door catalogue the build's generator writes (one
// swing door whose frame and leaf are real object files), freed at the end of the scope.
struct tStandardtuerenverwalter {
    bool bereit = false;
    explicit tStandardtuerenverwalter(const char* ordner) {
        const std::string tueren = TempOrdner(ordner);
        bereit = VorlagenErzeugen(tueren + "_vorlagen", tueren) && TuerenverwalterAnlegen(tueren.c_str()) &&
                 ZargeFuerNr(0);
    }
    ~tStandardtuerenverwalter() { TuerenverwalterFreigeben(); }
    tStandardtuerenverwalter(const tStandardtuerenverwalter&) = delete;
    tStandardtuerenverwalter& operator=(const tStandardtuerenverwalter&) = delete;
};
