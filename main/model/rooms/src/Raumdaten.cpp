#include "Raumdaten.h"

#include <cctype>
#include <cstdio>

#include "Kontur.h"
#include "Mauerliste.h"
#include "ResTexte.h"
#include "Raumtext.h"
#include "Wandoeffnung.h"

namespace raumdaten_intern {

constexpr int32_t kTextRaumN = 4192;
constexpr int32_t kTextUnbenannt = 4264;

std::string Text(int32_t id, const char* ersatz) {
    const char* t = ResText(id);
    return t && *t ? t : ersatz;
}

bool GleichOhneGross(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The number at the end of "Raum n" (trailing blanks skipped); -1 when the name ends otherwise.
int32_t Endnummer(const std::string& name) {
    size_t e = name.size();
    while (e > 0 && name[e - 1] == ' ') --e;
    size_t a = e;
    while (a > 0 && std::isdigit(static_cast<unsigned char>(name[a - 1]))) --a;
    if (a == e || e - a > 9) return -1;
    return std::stoi(name.substr(a, e - a));
}

void Erzeugt(tPersistenterRaum& p, tkvRaum&) {
    tPersRaumDaten& d = RaumDaten(p);
    p.Name = RaumnameMitNummer(p.dieMauerliste ? NaechsteFreieRaumnummer(p.dieMauerliste->dieFestenRaeume) : 1);
    d.dieAZFlags = RaumVorgaben().AZFlags;
    d.TexteZusammen = RaumVorgaben().TexteZusammen;
    d.diePutzstaerke = RaumVorgaben().Putzstaerke;
}

void Gebunden(tPersistenterRaum& p, tkvRaum&) {
    UAUpdaten(p);
    RaumDaten(p).dieBeschriftung->NeueDaten();
}

// The openings follow their walls' new segments.
void NachAufbau(tkvMauerliste& liste) {
    if (OeffnungsregisterVorhanden(liste)) OeffnungenVon(liste).SegmenteSuchen();
}

}  // namespace raumdaten_intern

tPersRaumDaten::tPersRaumDaten() = default;
tPersRaumDaten::~tPersRaumDaten() = default;

tRaumVorgaben& RaumVorgaben() {
    static tRaumVorgaben vorgaben;
    return vorgaben;
}

tPersRaumDaten& RaumDaten(tPersistenterRaum& p) {
    if (!p.dieDaten) {
        auto* d = new tPersRaumDaten;
        d->dieBeschriftung = std::make_unique<tRaumtext>(&p, false);
        d->dieBeschriftungName = std::make_unique<tRaumtext>(&p, true);
        p.dieDaten = d;
    }
    return *static_cast<tPersRaumDaten*>(p.dieDaten);
}

void RaeumeAnmelden() {
    tRaumDienste d;
    d.Erzeugt = &raumdaten_intern::Erzeugt;
    d.Gebunden = &raumdaten_intern::Gebunden;
    d.NachAufbau = &raumdaten_intern::NachAufbau;
    RaumDiensteSetzen(d);
}

std::string RaumnameMitNummer(int32_t n) {
    const std::string format = raumdaten_intern::Text(raumdaten_intern::kTextRaumN, "Raum %d");
    char puffer[256];
    std::snprintf(puffer, sizeof puffer, format.c_str(), n);
    return puffer;
}

int32_t NaechsteFreieRaumnummer(const tPersistenteRaeume& feste) {
    const int32_t k = feste.Count;
    if (k == 0) return 1;
    std::vector<bool> belegt(static_cast<size_t>(k) + 1, false);
    for (int32_t i = 0; i < k; ++i) {
        const std::string& name = feste.Raum(i)->Name;
        const int32_t v = raumdaten_intern::Endnummer(name);
        if (v >= 0 && v <= k && raumdaten_intern::GleichOhneGross(name, RaumnameMitNummer(v))) belegt[v] = true;
    }
    for (int32_t n = 1; n <= k; ++n)
        if (!belegt[n]) return n;
    return k + 1;
}

void Durchnumerieren(tPersistenteRaeume& feste) {
    const std::string unbenannt = raumdaten_intern::Text(raumdaten_intern::kTextUnbenannt, "<unbenannt>");
    for (int32_t i = 0; i < feste.Count; ++i) {
        tPersistenterRaum* p = feste.Raum(i);
        if (!raumdaten_intern::GleichOhneGross(p->Name, unbenannt)) continue;
        p->Name = RaumnameMitNummer(NaechsteFreieRaumnummer(feste));
        SetzeAZFlags(*p, RaumDaten(*p).dieAZFlags);
    }
}

void UAUpdaten(tPersistenterRaum& p) {
    tPersRaumDaten& d = RaumDaten(p);
    if (!d.UAAutomatisch) return;
    d.dieUmschliessungsart = d.ObenOffen ? 3 : 1;
}

void SetzeAZFlags(tPersistenterRaum& p, int32_t bits) {
    UAUpdaten(p);
    tPersRaumDaten& d = RaumDaten(p);
    d.dieAZFlags = bits;
    d.dieBeschriftung->NeueDaten();
}

void Setze(tPersistenterRaum& p, const std::string& name, const std::string& bemerkung) {
    tPersRaumDaten& d = RaumDaten(p);
    p.Name = name;
    d.dieBemerkung = bemerkung;
    d.dieBeschriftungName->derText = name;
    d.dieBeschriftung->NeueDaten();
}
