// Importing buildings of another project file into the open project.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "Bildarten.h"
#include "Fassaden.h"
#include "Projekt.h"
#include "ResTexte.h"

namespace gebaeudeimport_intern {

// A storey id already used in the open project is drawn anew. Only an empty storey can take a new
// id: kept or built contents of the building may refer to the id they were stored with.
bool GeschossIDsFreimachen(tovpGebaeude* b, bool elementbilder) {
    bool inhalt = elementbilder || b->BewahrteElemente();
    for (int32_t i = 0; i < b->Count() && !inhalt; ++i) inhalt = !b->Geschoss(i)->IstLeer();
    for (int32_t i = 0; i < b->Count(); ++i) {
        tkvEinGeschoss* g = b->Geschoss(i);
        if (!GeschossMitID(g->dieGeschossID)) continue;
        if (inhalt) return false;
        GeschossIDFreigeben(g->dieGeschossID);
        g->dieGeschossID = GeschossIDReservieren();
    }
    return true;
}

// The terrain blocks of a project, with the light maps collected while they were written.
constexpr uint32_t kGelaendeIDs[] = {0x200000, 0x870000, 0x880000, 0x7F0000};
constexpr uint32_t kArtSchnitte = 0x240000;
constexpr uint32_t kArtWandmasseImport = 0x8F0000;

// The chosen extras of the other file replace the open project's: its terrain and its housing
// units. A kind whose owner registered its codec takes the block; the others stay kept.
void ExtrasUebernehmen(tGelesenesProjekt& g, const tImportExtras& wahl) {
    tKVPProjekt* p = AktuellesProjekt();
    if (wahl.Gelaende)
        for (uint32_t id : kGelaendeIDs) {
            auto it = g.Projekt->Bewahrt.find(id);
            if (it == g.Projekt->Bewahrt.end()) continue;
            const tProjektbildArt* codec = ProjektbildArt(id);
            if (codec && codec->Uebernehmen) {
                codec->Uebernehmen(it->second);
                p->Bewahrt.erase(id);
            } else {
                p->Bewahrt[id] = it->second;
            }
        }
    if (wahl.Wohnungen && g.WohneinheitenGelesen) AlleWohneinheiten() = std::move(g.Wohneinheiten);
}

void Verweigern(const char* dateiname, int32_t index) {
    char text[1024];
    std::snprintf(text, sizeof text, ResText(17762), static_cast<long>(index), dateiname);
    FehlermeldungVormerkenText(17762, text);
}

}  // namespace gebaeudeimport_intern

tovpGebaeude* GebaeudeAusDateiLaden(const char* dateiname, const std::vector<int32_t>& indexe,
                                    float bezugspunkt[3], bool* vollstaendig) {
    namespace gi = gebaeudeimport_intern;
    if (vollstaendig) *vollstaendig = false;
    if (!dateiname || indexe.empty() || !AktuellesProjekt() || ProjektdateiBeschaeftigt) return nullptr;
    ProjektdateiBeschaeftigt = true;
    std::unique_ptr<tGelesenesProjekt> g = ProjektdateiLesen(dateiname);
    ProjektdateiBeschaeftigt = false;
    if (!g) return nullptr;
    // Only the reference point of the other file's state is handed on; the rest stays its own.
    const tProjektEinstellungen fremd = g->Projekt->Einstellungen();
    if (bezugspunkt)
        for (int i = 0; i < 3; ++i) bezugspunkt[i] = fremd.Bezugspunkt[i];
    // A file without project root holds exactly one building.
    if (g->OhneWurzel && (indexe.size() != 1 || indexe[0] != 0)) {
        FehlermeldungVormerken(17411, dateiname);
        return nullptr;
    }
    // What comes along besides the buildings; a cancelled question leaves the choice as it was.
    tImportExtras& wahl = ImportExtras();
    if (ProjektFenster().ImportExtrasWaehlen) ProjektFenster().ImportExtrasWaehlen(wahl.Gelaende, wahl.Schnitte, wahl.Wohnungen);
    bool alle = true;
    tovpGebaeude* erstes = nullptr;
    for (int32_t index : indexe) {
        if (index < 0 || index >= static_cast<int32_t>(g->Gebaeude.size()) || !g->Gebaeude[static_cast<size_t>(index)]) {
            alle = false;
            continue;
        }
        tovpGebaeude* b = g->Gebaeude[static_cast<size_t>(index)];
        if (!gi::GeschossIDsFreimachen(b, g->HatElementbilder(b))) {
            gi::Verweigern(dateiname, index);
            alle = false;
            continue;
        }
        // Each building keeps its own sections and views only when they were chosen.
        if (!wahl.Schnitte)
            std::erase_if(b->BewahrteBilder, [](const auto& bild) { return bild.first == gi::kArtSchnitte; });
        g->Gebaeude[static_cast<size_t>(index)] = nullptr;
        b->derGebaeudeIndex = GebaeudeAnzahl();
        b->dieNummer = b->derGebaeudeIndex + 1;
        b->derVariantenIndex = -1;
        b->meineVariante = AlleVarianten().Aktuelle;
        ProjektGebaeude().Insert(b);
        // An imported building brings its elements along, but no automatic wall dimensions.
        g->ElementbilderUebernehmen(b, gi::kArtWandmasseImport);
        if (!erstes) erstes = b;
    }
    if (erstes) {
        gi::ExtrasUebernehmen(*g, wahl);
        if (tkvEineVariante* v = AlleVarianten().Aktuelle) v->aktGB = erstes;
        SammleExistierendeGeschosse();
        AlleFassadenSuchen();
        GeschossOderGebaeudeGeaendert(nullptr, nullptr, 1);
    }
    MakroLadenMelden(dateiname, true, indexe, g->MakroChunks, erstes != nullptr);
    if (vollstaendig) *vollstaendig = alle;
    return erstes;
}

tImportExtras& ImportExtras() {
    static tImportExtras wahl;
    return wahl;
}
