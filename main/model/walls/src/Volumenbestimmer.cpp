#include "Volumenbestimmer.h"

#include <cmath>

#include "Formel.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Raum.h"

namespace volumenbestimmer_intern {

constexpr uint8_t kMeter = 8;
// A lower slice whose floor is no larger than this holds nothing.
constexpr float kLeereScheibe = 0.0001f;
constexpr uint8_t kUnbewertet = 2;

const tPersRaumZusatz* Zusatz(const tkvRaum* r) {
    return r && r->derPersRaum ? r->derPersRaum->dieDaten : nullptr;
}

// bracket(f) × w, unchanged for a weight of 1.
tFormel* Gewichtet(tFormel* f, float w, const char* format) {
    if (!f || w == 1) return f;
    return tFormel::Mal(tFormel::Klammer(f), tFormel::ZahlE(format, kMeter, w));
}

}  // namespace volumenbestimmer_intern

tWohnflaechenEinstellungen& WohnflaechenEinstellungen() {
    static tWohnflaechenEinstellungen e;
    return e;
}

float Nutzungsfaktor(uint8_t nutzungsart) {
    switch (nutzungsart) {
        case 1: return 0.5f;
        case 2: return 0.0f;
        case 3: return 0.25f;
        default: return 1.0f;
    }
}

// ---- the determiner ----

tRBVolumenBestimmer::tRBVolumenBestimmer(tkvRaum* raum, float m, const Dachliste* daecher)
    : derRaum(raum), Mindesthoehe(m) {
    tkvEinGeschoss* g = raum && raum->dieKontur ? raum->dieKontur->dasGeschoss : nullptr;
    if (daecher)
        dieDaecher = daecher;
    else if (g && g->dasGebaeude)
        g->dasGebaeude->AlleDaecherEX(dieGeholten, true, true);
    dieVolumenInitialisieren();
}

tRBVolumenBestimmer::~tRBVolumenBestimmer() {
    for (auto& c : dieClipper) c.reset();   // the clippers read the roof list while they go
    DachlisteFreigeben(dieGeholten);
}

void tRBVolumenBestimmer::dieVolumenInitialisieren() { VolumenInitialisierenEX(dieClipper, nullptr, true); }

std::unique_ptr<tRBVolumenClipper> tRBVolumenBestimmer::Scheibe(uint8_t art, const TCollection* extra,
                                                                const tDachclipErgebnis* teile, float unten,
                                                                float oben, bool mitWohnflaeche) {
    const int32_t nExtra = (extra ? extra->Count : 0) + (teile && teile->Liste ? teile->Anzahl : 0);
    auto c = std::make_unique<tRBVolumenClipper>(derRaum, nExtra, dieDaecher, Mindesthoehe, art);
    // Bays are cut off the living area's own slices, not off the room book's.
    if (teile)
        c->PolHolKonturenHolen(*teile, extra, !mitWohnflaeche);
    else
        c->KonturenHolen(extra, !mitWohnflaeche);
    c->Clippen(unten, oben);
    c->UmfangBesorgen();
    return c;
}

void tRBVolumenBestimmer::VolumenInitialisierenEX(std::array<std::unique_ptr<tRBVolumenClipper>, 9>& ziel,
                                                  const TCollection* extra, bool mitWohnflaeche) {
    using namespace volumenbestimmer_intern;
    for (auto& c : ziel) c.reset();
    if (!derRaum || !derRaum->dieKontur) return;
    const float z1 = tRBVolumenClipper::Raumniveau(derRaum, 1), z3 = tRBVolumenClipper::Raumniveau(derRaum, 3);
    const tWohnflaechenEinstellungen& e = WohnflaechenEinstellungen();
    ziel[0] = Scheibe(0, extra, nullptr, z1, z3, mitWohnflaeche);
    // The lower slice of a pair holds what the upper one leaves: nothing when the whole room
    // reaches above the height, else the room less the higher parts.
    auto unterhalb = [&](uint8_t art, const tRBVolumenClipper* oben, float von, float bis) {
        const tDachclipErgebnis* teile = oben ? &oben->ErgebnisA() : nullptr;
        if (teile && teile->Art == 1) return;
        if (teile && teile->Art != 2) teile = nullptr;
        ziel[art] = Scheibe(art, extra, teile, von, bis, mitWohnflaeche);
        if (ziel[art]->NGFFlaeche(0, false, derRaum->dieKontur, 0) <= kLeereScheibe) ziel[art].reset();
    };
    const struct {
        uint8_t oben, unten;
        float h;
    } paare[] = {{2, 1, Mindesthoehe}, {4, 3, e.UntereLinie}, {6, 5, e.ObereLinie}};
    for (const auto& p : paare) {
        if (z3 - z1 > p.h) ziel[p.oben] = Scheibe(p.oben, extra, nullptr, z1 + p.h, z3, mitWohnflaeche);
        unterhalb(p.unten, ziel[p.oben].get(), z1, z1 + p.h);
    }
    if (z3 - z1 > e.UntereLinie) unterhalb(7, ziel[6].get(), z1 + e.UntereLinie, std::fmin(z1 + e.ObereLinie, z3));
    if (mitWohnflaeche) {
        auto c = std::make_unique<tIIBVVolumenClipper>(this, extra ? extra->Count : 0, dieDaecher, Mindesthoehe,
                                                       derRaum);
        c->dieAktiven = &ziel;
        c->KonturenHolen(extra, false);
        c->Clippen(z1, z3);
        ziel[8] = std::move(c);
    }
}

bool tRBVolumenBestimmer::FormelInPuffer(tFormel* f, std::string& text, float& wert) {
    std::unique_ptr<tFormel> halter(f);
    if (!f) return false;
    wert = f->Wert();
    return wert > 0 && f->Text(text);
}

bool tRBVolumenBestimmer::NGFFormelInPuffer(std::string& text, const char* format, const tkvKontur* kontur,
                                            int32_t praezision, bool mitStuetzen, float& wert, int32_t variante,
                                            int32_t art, float dicke, float dickeFaktor, float faktor,
                                            const char* dickeFormat) {
    text.clear();
    wert = 0;
    return FormelInPuffer(NGFFormel(format, dickeFormat, kontur, praezision, 0, mitStuetzen, variante, art, dicke,
                                    dickeFaktor, faktor),
                          text, wert);
}

tFormel* tRBVolumenBestimmer::NGFFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur,
                                        int32_t praezision, float minStuetze, bool mitStuetzen, int32_t variante,
                                        int32_t art, float dicke, float dickeFaktor, float faktor) {
    if (art < 0 || art > 8 || !dieClipper[static_cast<size_t>(art)]) return nullptr;
    return dieClipper[static_cast<size_t>(art)]->NGFFormel(format, dickeFormat, kontur, praezision, minStuetze,
                                                           mitStuetzen, variante, dicke, dickeFaktor, faktor);
}

float tRBVolumenBestimmer::NGFFlaeche(int32_t art, int32_t variante, const tkvKontur* kontur, bool mitStuetzen,
                                      float dicke) {
    if (art < 0 || art > 8 || !dieClipper[static_cast<size_t>(art)]) return 0;
    return dieClipper[static_cast<size_t>(art)]->NGFFlaeche(variante, mitStuetzen, kontur, dicke);
}

bool tRBVolumenBestimmer::NRIFormelInPuffer(std::string& text, const char* format, const tkvKontur* kontur,
                                            int32_t praezision, bool mitStuetzen, float& wert, float dicke,
                                            float dickeFaktor, float faktor, const char* dickeFormat) {
    text.clear();
    wert = 0;
    tFormel* f = nullptr;
    if (dieClipper[0]) {
        f = dieClipper[0]->NRIFormel(format, dickeFormat, kontur, praezision, mitStuetzen, dicke, dickeFaktor, faktor);
    } else {
        for (size_t art : {2, 1})
            if (dieClipper[art])
                f = tFormel::Summe(f, dieClipper[art]->NRIFormel(format, dickeFormat, kontur, praezision, mitStuetzen,
                                                                 dicke, dickeFaktor, faktor));
    }
    return FormelInPuffer(f, text, wert);
}

float tRBVolumenBestimmer::NRIVolumen(bool mitStuetzen, const tkvKontur* kontur, float dicke) {
    if (dieClipper[0]) return dieClipper[0]->NRIVolumen(mitStuetzen, kontur, dicke);
    float v = 0;
    for (size_t art : {1, 2})
        if (dieClipper[art]) v += dieClipper[art]->NRIVolumen(mitStuetzen, kontur, dicke);
    return v;
}

// ---- the living area ----

tIIBVVolumenClipper::tIIBVVolumenClipper(tRBVolumenBestimmer* bestimmer, int32_t extraKonturen,
                                         const Dachliste* daecher, float m, tkvRaum* raum)
    : tRBVolumenClipper(raum, extraKonturen, daecher, m, 8), derBestimmer(bestimmer) {}

tFormel* tIIBVVolumenClipper::Zonenterm(int32_t art, float gewicht, const char* format, const char* dickeFormat,
                                        const tkvKontur* kontur, int32_t praezision, bool mitStuetzen,
                                        int32_t variante, float dicke, float dickeFaktor, float faktor) {
    if (gewicht == 0 || !dieAktiven) return nullptr;
    tRBVolumenClipper* c = (*dieAktiven)[static_cast<size_t>(art)].get();
    if (!c || c == this) return nullptr;
    const bool fertig = WohnflaechenEinstellungen().Fertigmasse != 0;
    tFormel* f = c->NGFFormel(format, fertig ? dickeFormat : nullptr, kontur, praezision,
                              WohnflaechenEinstellungen().MinStuetzenflaeche, mitStuetzen, variante,
                              fertig ? dicke : 0, dickeFaktor, faktor);
    return volumenbestimmer_intern::Gewichtet(f, gewicht, format);
}

tFormel* tIIBVVolumenClipper::NGFFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur,
                                        int32_t praezision, float, bool mitStuetzen, int32_t variante, float dicke,
                                        float dickeFaktor, float faktor) {
    using namespace volumenbestimmer_intern;
    const tPersRaumZusatz* z = Zusatz(derRaum);
    if (!derRaum || !derRaum->derPersRaum) return nullptr;
    const uint8_t nutzung = z ? z->Wohnflaechenart() : 0;
    if (nutzung == kUnbewertet) return tFormel::ZahlE(format, kMeter, 0);
    const tWohnflaechenEinstellungen& e = WohnflaechenEinstellungen();
    // Columns come off inside the slices only on request, with the setting's switch on.
    const bool stuetzen = mitStuetzen && e.Stuetzen;
    auto zone = [&](int32_t art, float gewicht) {
        return Zonenterm(art, gewicht, format, dickeFormat, kontur, praezision, stuetzen, variante, dicke,
                         dickeFaktor, faktor);
    };
    tFormel* f = nullptr;
    if (!e.UntereLinieBenutzen && !e.ObereLinieBenutzen) {
        f = zone(0, e.GewichtOben);
    } else if (!e.ObereLinieBenutzen) {
        f = tFormel::Summe(zone(3, e.GewichtUnten), zone(4, e.GewichtOben));
    } else if (!e.UntereLinieBenutzen) {
        f = tFormel::Summe(zone(5, e.GewichtZwischen), zone(6, e.GewichtOben));
    } else {
        f = tFormel::Summe(tFormel::Summe(zone(3, e.GewichtUnten), zone(7, e.GewichtZwischen)), zone(6, e.GewichtOben));
    }
    if (!e.Fertigmasse) f = tFormel::PlusMinusProzent(f, format, 0.97);
    const float n = Nutzungsfaktor(nutzung);
    if (n == 0) {
        delete f;
        return nullptr;
    }
    return Gewichtet(f, n, format);
}

float tIIBVVolumenClipper::NGFFlaeche(int32_t variante, bool mitStuetzen, const tkvKontur* kontur, float dicke) {
    std::unique_ptr<tFormel> f(NGFFormel("%.8f", "%.8f", kontur, 8, 0, mitStuetzen, variante, dicke, 1, 1));
    return f ? f->Wert() : 0;
}
