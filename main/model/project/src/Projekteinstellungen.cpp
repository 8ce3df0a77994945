// The project settings record's defaults in the settings store (section "Projekt").
#include <algorithm>

#include "Projekt.h"
#include "Projekteinstellungen.h"

namespace projekteinstellungen_intern {
tEinstellungsquelle gQuelle;
}

tEinstellungsquelle& ProjektEinstellungsquelle() { return projekteinstellungen_intern::gQuelle; }

void ProjektEinstellungenLesen() {
    const tEinstellungsquelle& q = projekteinstellungen_intern::gQuelle;
    if (!q.Single || !q.Ganzzahl || !q.Wahr) return;
    tProjektEinstellungen& e = VorgabeEinstellungen();
    static const char* const kNacht[3] = {"NachtR", "NachtG", "NachtB"};
    static const char* const kTag[3] = {"TagR", "TagG", "TagB"};
    for (int i = 0; i < 3; ++i) {
        e.NachtFarbe[i] = std::clamp(q.Single("Projekt", kNacht[i], e.NachtFarbe[i]), 0.0f, 1.0f);
        e.TagFarbe[i] = std::clamp(q.Single("Projekt", kTag[i], e.TagFarbe[i]), 0.0f, 1.0f);
    }
    e.Massstab = static_cast<uint8_t>(std::clamp(q.Ganzzahl("Projekt", "MassStab", e.Massstab), 0, 3));
    e.MassstabFrei = static_cast<uint16_t>(std::clamp(q.Ganzzahl("Projekt", "Massstab 1 zu", e.MassstabFrei), 1, 5000));
    e.Einheit = static_cast<uint8_t>(std::clamp(q.Ganzzahl("Projekt", "Einheit", e.Einheit), 0, 5));
    e.Papierformat = static_cast<uint8_t>(std::clamp(q.Ganzzahl("Projekt", "Papierformat", e.Papierformat), 0, 11));
    e.Papierbreite = std::clamp(q.Single("Projekt", "Papierbreite", e.Papierbreite), 0.1f, 5.0f);
    e.Papierhoehe = std::clamp(q.Single("Projekt", "Papierhoehe", e.Papierhoehe), 0.1f, 5.0f);
    Papiergroesse(e.Papierformat, e.Papierbreite, e.Papierhoehe);
    GebrocheneDarstellung = q.Wahr("Projekt", "Gebrochene Darstellung", GebrocheneDarstellung);
    FeetUndInchesTrennen = q.Wahr("Projekt", "Feet Und Inches trennen", FeetUndInchesTrennen);
}

void ProjektEinstellungenSchreiben(const tProjektEinstellungen& e) {
    const tEinstellungsquelle& q = projekteinstellungen_intern::gQuelle;
    if (!q.SingleSchreiben || !q.GanzzahlSchreiben || !q.WahrSchreiben) return;
    static const char* const kNamen[6] = {"NachtR", "NachtG", "NachtB", "TagR", "TagG", "TagB"};
    for (int i = 0; i < 3; ++i) {
        q.SingleSchreiben("Projekt", kNamen[i], e.NachtFarbe[i]);
        q.SingleSchreiben("Projekt", kNamen[3 + i], e.TagFarbe[i]);
    }
    q.GanzzahlSchreiben("Projekt", "MassStab", e.Massstab);
    q.GanzzahlSchreiben("Projekt", "Massstab 1 zu", e.MassstabFrei);
    q.GanzzahlSchreiben("Projekt", "Einheit", e.Einheit);
    q.GanzzahlSchreiben("Projekt", "Papierformat", e.Papierformat);
    q.SingleSchreiben("Projekt", "Papierbreite", e.Papierbreite);
    q.SingleSchreiben("Projekt", "Papierhoehe", e.Papierhoehe);
    q.WahrSchreiben("Projekt", "Gebrochene Darstellung", GebrocheneDarstellung);
    q.WahrSchreiben("Projekt", "Feet Und Inches trennen", FeetUndInchesTrennen);
}

tProjektEinstellungen& ProjektEinstellungen() {
    static tProjektEinstellungen offen;
    tKVPProjekt* p = AktuellesProjekt();
    if (!p) return VorgabeEinstellungen();
    offen = p->Einstellungen();
    return offen;
}
