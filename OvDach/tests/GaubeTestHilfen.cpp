#include "GaubeTestHilfen.h"

#include <map>
#include <vector>

#include "DachTexte.h"

namespace gaubetest {
DACH_Struktur* Satteldach(int32_t* sued) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    if (!d) return nullptr;
    for (int32_t i = 0; i < d->konturAnzahl; ++i) {
        const double* a = d->kontur[i].p1;
        const double* b = d->kontur[(i + 1) % d->konturAnzahl].p1;
        if (std::fabs(a[0] - b[0]) < 1e-6) dachtest::Seite(d, i, {{0.0, 90.0}});
    }
    // The storey's ceiling at 2 m: dormer openings through the roof stop there.
    d->gen.mittelpfetten1 = 200;
    if (!BerechneDasDachNeu(d, 0)) return nullptr;
    *sued = -1;
    for (int32_t f = 0; f < d->aussen->flaechenAnzahl; ++f)
        if (d->aussen->flaechen[f].art == 1 && d->aussen->flaechen[f].normale[1] < -0.5) *sued = f;
    return d;
}

void Texte(const std::string& ini) {
    dachtest::MeldungenInsLog();
    const std::map<uint32_t, std::string> t = {
        {61859, "Schleppgaube"}, {61861, "Stehende Gaube"}, {61873, "Dreiecksgaube"}, {61860, "Trapezgaube"},
        {61872, "Walmdachgaube"}, {61874, "Rundgaube"}, {61876, "Fledermausgaube"}, {61883, "Dachterrasse"},
        {61971, "Details vom Dach \xFC" "bernehmen"}, {61972, "Eindeckung transparent"}, {61973, "Aufgesetzte Gaube"},
        {61974, "\xD6" "ffnung bis zur Decke"}, {61975, "Aufgesetzte Fl\xFC" "gel"}, {61976, "mit Au\xDF" "enblende"},
        {61727, "Konstruktionsdicke"}, {61728, "Eindeckungsdicke"}, {61977, "Abstand (Schnitt)"},
        {61978, "Neigung (Schnitt)"}, {61979, "H\xF6" "he (Schnitt)"}, {61980, "\xDC" "berstand (Schnitt)"},
        {61981, "Wanddicke (Schnitt)"}, {61982, "Traufh\xF6" "he (Schnitt)"}, {61983, "Tiefe (Schnitt)"},
        {61984, "\xDC" "berstand oben (Schnitt)"}, {61985, "\xDC" "berstand unten (Schnitt)"},
        {61986, "Breite (Ansicht)"}, {61987, "\xDC" "berstand (Ansicht)"}, {61988, "\xDC" "berstand links (Ansicht)"},
        {61989, "\xDC" "berstand rechts (Ansicht)"}, {61990, "Traufh\xF6" "he (Ansicht)"},
        {61991, "Neigung (Ansicht)"}, {61992, "Firsth\xF6" "he (Ansicht)"}, {61997, "Breite oben (Ansicht)"},
        {61998, "Fl\xFC" "gelneigung (Ansicht)"}, {61999, "Stich (Ansicht)"}, {62000, "Fl\xFC" "gelbreite (Ansicht)"},
        {62001, "Verj\xFC" "ngung links (Ansicht)"}, {62002, "Verj\xFC" "ngung rechts (Ansicht)"},
        {61993, "Anzahl der Fenster"}, {61994, "Breite der Fenster"}, {61995, "H\xF6" "he der Fenster"},
        {61996, "Br\xFC" "stungsh\xF6" "he"}, {62545, "Mit Traufunterbrechung"}, {62546, "\xDC" "berstand rechts"},
        {62547, "\xDC" "berstand links"}, {61969, "Textur der Gaube"}, {61970, "Textur der Blende"},
        {62327, "TexPropsEindeck"}, {62372, "TexPropsBlende"},
        {61862, "Unzul\xE4ssige Eingabe, die Gaubenneigung ist identisch  mit der Dachneigung !"},
        {61863, "Unzul\xE4ssige H\xF6he !"},
        {61864, "Das Fenster passt von seiner Breite her nicht in die Gaube ! "},
        {61865, "Die Fenster passen von ihrer Breite her nicht in die Gaube !"},
        {61867, "Unzul\xE4ssige Eingabe, die Fensterh\xF6he ist zu hoch !"},
        {61871, "Unzul\xE4ssige Eingabe, geben Sie bitte einen Wert zwischen 1 und 89 ein !"},
    };
    DachTexteFuerTests(ini, t);
}

GAUBE* Gaube(int32_t t, DACH_Struktur* dach, int32_t flaeche, float x0, float x1, float y, float y3) {
    GAUBE_Erzeugung e{};
    e.typIndex = t;
    e.flaeche = flaeche;
    e.punktAnzahl = y3 >= 0 ? 3 : 2;
    e.punkte[0] = x0, e.punkte[1] = y, e.punkte[2] = x1, e.punkte[3] = y;
    e.punkte[4] = x0, e.punkte[5] = y3;
    e.dach = dach;
    GAUBE* g = nullptr;
    return GaubenCreateHandle(&e, &g) ? g : nullptr;
}

bool Rechnen(DACH_Struktur* dach, std::initializer_list<GAUBE*> gauben) {
    std::vector<GAUBE*> v(gauben);
    bool ersetzt = false;
    dach->neuBerechnen = 1;
    if (!DachGaubenUebernehmen(dach, static_cast<int32_t>(v.size()), v.data(), &ersetzt)) return false;
    return BerechneDasDachNeu(dach, 0) == 1;
}

void Schleppwerte(GAUBE* g) { g->hoehe = 150, g->anzahlFenster = 1, g->fensterHoehe = 20, g->bruestungshoehe = 110; }

Aufbau::Aufbau(int32_t t) {
    Texte("");
    d = Satteldach(&sued);
    if (!d) return;
    g = Gaube(t, d, sued, 3.4f, 6.6f, 1.0f);
    if (g && t == 0) Schleppwerte(g);
}

Aufbau::~Aufbau() {
    if (g) GaubenFreeHandle(g);
    dachtest::Freigeben(d);
}
}  // namespace gaubetest
