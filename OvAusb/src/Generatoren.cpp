// New records by list type and the generator dispatch before every build.
#include "Generatoren.h"

#include <new>

#include "FensterGemeinsam.h"
#include "pele.h"

namespace ovausb {

FensterKonstDaten* NeuerDatensatz(int32_t listType, int* error) {
    *error = 0;
    auto* r = new (std::nothrow) FensterKonstDaten;
    if (!r) {
        *error = 1;
        return nullptr;
    }
    pele_set_frame(0, 0, 0, 0, 0, 0);
    r->SetI(fk::Typ, 0);
    r->SetI(fk::Oeffnungsrichtung, 3);
    r->SetI(fk::Wandanschlag, 0);
    int fehler = 0;
    switch (listType) {
    case 0: fehler = StandardFensterVorgaben(*r); break;
    case 1: fehler = AllgFensterVorgaben(*r); break;
    case 3: fehler = MakroFensterVorgaben(*r, false); break;
    case 4: fehler = SchoeckFensterVorgaben(*r); break;
    case 6: fehler = MakroFensterVorgaben(*r, true); break;
    default: break;  // a type without generator keeps the bare record
    }
    if (fehler) {
        delete r;
        *error = 1;
        return nullptr;
    }
    ZaehlerAbgleichen(*r);
    return r;
}

int GeneratorAufrufen(FensterKonstDaten& r, const FensterSegment* segment) {
    AbgeleiteteDatenFreigeben(r);
    int fehler = 0;
    switch (r.Typ()) {
    case 3: fehler = ErzeugeStandardFenster(r, segment); break;
    case 5: fehler = ErzeugeFensterAllgemein(r, segment); break;
    case 10:
    case 11: break;
    default:
        Meldung("Fehler, unbekannter Fenstertyp !", "fens32", __LINE__);
        fehler = 1;
    }
    ZaehlerAbgleichen(r);
    r.SetI(fk::PfostenAnzahl, int32_t(r.pfosten.size()));
    r.SetI(fk::RiegelAnzahl, int32_t(r.riegel.size()));
    return fehler;
}

}  // namespace ovausb
