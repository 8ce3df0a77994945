// The decision a close takes about the open project's unsaved changes.
#include <windows.h>

#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Projekt.h"
#include "Projektablauf.h"
#include "ResTexte.h"

namespace projektschliessen_intern {

int32_t gSchliessmodus = kSchliessenFragen;

// Suppressed boxes (tests, automation, unattended runs) are answered by the redirection; without
// one the close is cancelled, so nothing is lost unasked.
int32_t Fragen() { return ProjektFrage(ResText(4106), nullptr, MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL); }

}  // namespace projektschliessen_intern

int32_t& Schliessmodus() { return projektschliessen_intern::gSchliessmodus; }

tSchliessentscheidung SchliessentscheidungTreffen() {
    const tKVPProjekt* p = AktuellesProjekt();
    if (!p || !p->ProjektBearbeitet()) return tSchliessentscheidung::Schliessen;
    switch (Schliessmodus()) {
        case kSchliessenSpeichern: return tSchliessentscheidung::SpeichernWeiter;
        case kSchliessenVerwerfen: return tSchliessentscheidung::Schliessen;
        default: break;
    }
    switch (projektschliessen_intern::Fragen()) {
        case IDYES: return tSchliessentscheidung::SpeichernPflicht;
        case IDNO: return tSchliessentscheidung::Schliessen;
        default: return tSchliessentscheidung::OffenLassen;
    }
}
