// Roofs in and out through text files, and sample roofs, all built through the timber
// interface itself. Import files are outside input: every number is checked before use.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DachIntern.h"
#include "DadaZad.h"
#include "OvUtil.h"

namespace dadazadaustausch {
constexpr double kPi = 3.14159265358979323846;

// Shows a pending error of the handle as the samples and the import do.
bool FehlerZeigen(DACH_OcxHandle* h, int zeile) {
    char text[256];
    if (!DadaZadError(h, text)) return false;
    DachMeldung(text, "Fehler", zeile);
    return true;
}

// Closes a handle; a failed one is dropped without writing its roof.
void Schliessen(DACH_OcxHandle** h, DACH_Struktur** dach) {
    if (!*h) return;
    if (DadaZadSchliessen(h, dach) == 0 && *h) {
        DACH_Struktur* keins = nullptr;
        DadaZadSchliessen(h, &keins);
    }
}

void Drehen(const double* r, const double* v, double* out) {
    for (int i = 0; i < 3; ++i) out[i] = v[0] * r[i] + v[1] * r[3 + i] + v[2] * r[6 + i];
}

int FlaechenCode(int32_t art) {
    switch (art) {
    case 6: return 1;
    case 8: return 4;
    case 10: return 3;
    case 12:
    case 13: return 2;
    default: return 0;
    }
}

void Balken(FILE* f, DACH_OcxHandle* h, int32_t i) {
    DACH_OcxBalken b;
    if (!DadaZadGetBalken(h, i, &b)) return;
    std::fprintf(f, "\n[Holz%d]\nTyp=65\nName=%s\nb/d=%f,%f\n", i + 1, b.art > 0 ? cDadaZadGetBalkenBezeichnung(b.art - 1) : "",
                 b.breite * 100, b.dicke * 100);
    // Rafters, hips, valleys and collar beams list their points the other way round.
    const bool umgekehrt = b.art == 1 || b.art == 4 || b.art == 5 || b.art == 6 || b.art == 11;
    for (int32_t t = 0; t < b.teileAnzahl; ++t) {
        const DACH_OcxSlap& s = b.teile[t];
        if (t == 0 && s.anzahl > 0) {
            const double x[3] = {1, 0, 0}, y[3] = {0, -1, 0};
            double v[3], w[3];
            Drehen(s.drehung, x, v), Drehen(s.drehung, y, w);
            std::fprintf(f, "Vektor=%f,%f,%f\nDVektor=%f,%f,%f\n", v[0], v[1], v[2], w[0], w[1], w[2]);
        }
        for (int32_t k = 0; k < s.anzahl; ++k) {
            const int32_t q = umgekehrt ? s.anzahl - 1 - k : k;
            double p[2][3];
            for (int o = 0; o < 2; ++o) {
                const float* src = (o == 0 ? s.erste : s.zweite) + 3 * q;
                const double a[3] = {src[0], src[1], src[2]};
                Drehen(s.drehung, a, p[o]);
                for (int j = 0; j < 3; ++j) p[o][j] = (p[o][j] + s.verschiebung[j]) * 100;
            }
            std::fprintf(f, "%c%d=%f,%f,%f,%f,%f,%f\n", t == 0 ? 'A' : 'B', k, p[0][0], p[0][1], p[0][2], p[1][0], p[1][1],
                         p[1][2]);
        }
    }
    DadaZadFreeSlaps(&b);
}
}  // namespace dadazadaustausch

OVDACH_API int32_t DadaZadExportWindowsFormat(DACH_Struktur** roof, const char* path) {
    using namespace dadazadaustausch;
    if (!roof || !*roof || !DachLebt(*roof) || !path) return 0;
    DACH_OcxHandle* h = DadaZadOeffnen(*roof);
    if (!h) return 0;
    FILE* f = std::fopen(path, "w");
    if (!f) {
        Schliessen(&h, nullptr);
        return 0;
    }
    std::fprintf(f, "[Global]\nGeschosshoehe=280.0\n");
    const int32_t flaechen = DadaZadGetAnzahlFlaechen(h);
    for (int32_t i = 1; i <= flaechen; ++i) {
        std::fprintf(f, "\n[Flaeche%d]\nTyp=%d\n", i, FlaechenCode(DadaZadGetFlaechenTyp(h, i)));
        const int32_t kanten = DadaZadGetAnzahlKanten(h, i);
        for (int32_t j = 1; j <= kanten; ++j) {
            float p[3] = {};
            DadaZadGetDachkantenPunktAnfang(h, i, j, p);
            std::fprintf(f, "%d=%f,%f,%f\n", j - 1, p[0] * 100.0, p[1] * 100.0, p[2] * 100.0);
        }
    }
    const int32_t balken = DadaZadGetAnzahlBalken(h);
    for (int32_t i = 0; i < balken; ++i) Balken(f, h, i);
    std::fclose(f);
    Schliessen(&h, nullptr);
    return 1;
}

namespace dadazadaustausch {
// Reads the settings file's values, checking every number.
class Leser {
public:
    explicit Leser(mini_handle h) : h_(h) {}
    bool Fehler() const { return !fehler_.empty(); }
    const std::string& Text() const { return fehler_; }
    // Numbers of a key: false when the key is missing; a value that is no number, or fewer
    // than mindestens numbers, marks the file as bad.
    bool Zahlen(const std::string& sektion, const char* key, size_t mindestens, std::vector<double>* z) {
        char puffer[1024];
        int laenge = sizeof puffer;
        z->clear();
        if (Fehler() || mini_read_string(h_, sektion.c_str(), key, puffer, &laenge) != 0) return false;
        const char* p = puffer;
        while (*p) {
            char* ende = nullptr;
            const double v = std::strtod(p, &ende);
            while (ende && *ende == ' ') ++ende;
            if (ende == p || !std::isfinite(v) || (*ende && *ende != ',')) return Schlecht(sektion, key);
            z->push_back(v);
            p = *ende ? ende + 1 : ende;
        }
        if (z->size() < mindestens) return Schlecht(sektion, key);
        return true;
    }
    bool Eine(const std::string& sektion, const char* key, double* v) {
        std::vector<double> z;
        if (!Zahlen(sektion, key, 1, &z)) return false;
        *v = z[0];
        return true;
    }

private:
    bool Schlecht(const std::string& sektion, const char* key) {
        fehler_ = "Fehlerhafter Wert in Abschnitt [" + sektion + "], Schluessel " + key;
        return false;
    }
    mini_handle h_;
    std::string fehler_;
};

// Face sections are read under the name the export writes too.
std::string FlaechenSektion(int i, const char* name) {
    char s[32];
    std::snprintf(s, sizeof s, "%s%d", name, i);
    return s;
}

void FlaechenLesen(Leser& l, DACH_OcxHandle* h, double faktor) {
    const int kinds[5] = {1, 6, 12, 10, 8};
    for (int i = 1; i <= 99 && !l.Fehler(); ++i) {
        for (const char* name : {"Fl\xE4" "che", "Flaeche"}) {
            const std::string sek = FlaechenSektion(i, name);
            double typ = 0;
            if (!l.Eine(sek, "Typ", &typ)) continue;
            const int code = static_cast<int>(typ);
            if (code < 0 || code > 4) continue;
            DadaZadNeueFlaeche(h, kinds[code]);
            std::vector<double> p;
            for (int k = 0; k <= 9999 && l.Zahlen(sek, std::to_string(k).c_str(), 3, &p); ++k)
                DadaZadSetzePunkt(h, p[0] * faktor, p[1] * faktor, p[2] * faktor);
            break;
        }
    }
}

void HoelzerLesen(Leser& l, DACH_OcxHandle* h, double faktor) {
    for (int i = 1; i <= 9999 && !l.Fehler(); ++i) {
        const std::string sek = "Holz" + std::to_string(i);
        double typ = 0, breite = 0, hoehe = 0;
        std::vector<double> v, bd;
        if (!l.Eine(sek, "Typ", &typ)) return;
        // The section as written by the export ("b/d") or as given by hand.
        if (l.Zahlen(sek, "b/d", 2, &bd)) {
            breite = bd[0], hoehe = bd[1];
        } else if (l.Fehler() || !l.Eine(sek, "Breite", &breite) || !l.Eine(sek, "H\xF6he", &hoehe)) {
            return;
        }
        if (!l.Zahlen(sek, "Vektor", 3, &v)) return;
        const double plan = std::hypot(v[0], v[1]);
        if (std::sqrt(plan * plan + v[2] * v[2]) < 1e-6) continue;
        const double drehen = plan > 1e-6 ? std::atan2(v[1], v[0]) : 0, kippen = std::atan2(v[2], plan);
        DadaZadNeuerBalken(h, 0, "Keiner", breite * faktor, hoehe * faktor);
        DadaZadBalkenSetzeGeo(h, 4, 0, kippen, drehen);
        std::vector<double> p;
        for (char umriss : {'A', 'B'}) {
            const int flag = umriss == 'A' ? 0 : 2;
            for (int k = 0; k <= 9999; ++k) {
                const std::string key = umriss + std::to_string(k);
                if (!l.Zahlen(sek, key.c_str(), 6, &p)) break;
                DadaZadBalkenSetzeGeo(h, flag, p[0] * faktor, p[1] * faktor, p[2] * faktor);
                DadaZadBalkenSetzeGeo(h, flag + 1, p[3] * faktor, p[4] * faktor, p[5] * faktor);
            }
        }
    }
}
}  // namespace dadazadaustausch

OVDACH_API int32_t DadaZadTestZIRO(const char* folder, const char* file, DACH_Struktur** roof) {
    using namespace dadazadaustausch;
    if (roof) *roof = nullptr;
    mini_handle m = mini_open(folder ? folder : "", file ? file : "", 4);
    if (!m) return 0;
    Leser l(m);
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    double automatisch = 0, faktor = 0.01;
    l.Eine("Global", "Holzkonstruktion automatisch", &automatisch);
    if (!l.Eine("Global", "Einheitenfaktor", &faktor) && !l.Fehler()) faktor = 0.01;
    FlaechenLesen(l, h, faktor);
    HoelzerLesen(l, h, faktor);
    mini_close(&m);
    if (l.Fehler()) {
        // A bad file makes no roof.
        DachMeldung(l.Text().c_str(), "Fehler", 600);
        Schliessen(&h, nullptr);
        return 0;
    }
    DadaZadDachAnalyse(h, 0);
    if (static_cast<int>(automatisch) == 1) DadaZadBerechneHolzkonstruktion(h);
    FehlerZeigen(h, 610);
    DACH_Struktur* d = nullptr;
    Schliessen(&h, &d);
    if (d) {
        DACH_Generelles& g = d->gen;
        g.mitSparren = g.mitGratKehlsparren = g.mitFusspfetten = g.mitMittelpfetten = g.mitFirstpfetten = 0;
        g.mitKehlbalken = 0;
        g.konstruktionsdicke = 0;
    }
    if (roof) *roof = d;
    return 1;
}

namespace dadazadaustausch {
void Punkte(DACH_OcxHandle* h, std::initializer_list<std::array<double, 3>> p) {
    for (const auto& q : p) DadaZadSetzePunkt(h, q[0], q[1], q[2]);
}

void Rechteckbalken(DACH_OcxHandle* h, double kippen, double x) {
    DadaZadNeuerBalken(h, 31, "Sparren", 0.08, 0.16);
    const double p[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 0, -0.16}, {0, 0, -0.16}};
    for (const auto& q : p) DadaZadBalkenSetzeGeo(h, 1, q[0], q[1], q[2]);
    for (const auto& q : p) DadaZadBalkenSetzeGeo(h, 0, q[0], 0.08, q[2]);
    DadaZadBalkenSetzeGeo(h, 6, 0, kippen, kPi / 2);
    DadaZadBalkenSetzeGeo(h, 5, x, 0, 0);
}

// The blocks the nine-face and half-hipped samples set.
void Daten(DACH_OcxHandle* h, double konstruktion, double eindeckung, int32_t kehlbalken, double ukMittel,
           double ukKehl, double sparrenbreite, double sparrendicke) {
    DACH_OcxAllg a;
    DadaZadHoleDatenAllg(h, &a);
    a.konstruktionsdicke = konstruktion, a.eindeckungsdicke = eindeckung;
    DadaZadSetzeDatenAllg(h, &a);
    DACH_OcxDetails d;
    DadaZadHoleDatenDetails(h, &d);
    d.gesims = 1, d.gesimsArt = 2;
    DadaZadSetzeDatenDetails(h, &d);
    DACH_OcxHlzKonst k;
    DadaZadHoleDatenHlzKonst(h, &k);
    k.kehlbalken = kehlbalken, k.sparrenabstand = 1.0;
    if (ukMittel > 0) k.ukMittelpfetten = ukMittel, k.ukKehlbalken = ukKehl;
    DadaZadSetzeDatenHlzKonst(h, &k);
    DACH_OcxHlzAbmes m;
    DadaZadHoleDatenHlzAbmes(h, &m);
    if (sparrenbreite > 0) m.werte[0] = sparrenbreite;
    m.werte[1] = sparrendicke;
    DadaZadSetzeDatenHlzAbmes(h, &m);
}
}  // namespace dadazadaustausch

OVDACH_API int32_t DadaZadTestFreiesDach(DACH_Struktur** roof) {
    using namespace dadazadaustausch;
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    DadaZadNeueFlaeche(h, 1);
    Punkte(h, {{0, 0, 0}, {10, 0, 0}, {10, 4, 4}, {0, 4, 4}});
    DadaZadNeueFlaeche(h, 1);
    Punkte(h, {{10, 8, 0}, {0, 8, 0}, {0, 4, 4}, {10, 4, 4}});
    double o = 0;
    for (int n = 0; n < 10; ++n, o += 0.8) {
        DadaZadNeuerBalken(h, 31, "Sparren", 0.08, 0.16);
        DadaZadBalkenSetzeGeo(h, 4, 0, kPi / 4, kPi / 2);
        const double yz[4][2] = {{0, 0}, {4, 4}, {4, 3.773691654879774}, {0, -0.22630834512022632}};
        for (const auto& q : yz) DadaZadBalkenSetzeGeo(h, 0, o + 0.2, q[0], q[1]);
        for (const auto& q : yz) DadaZadBalkenSetzeGeo(h, 1, o + 0.28, q[0], q[1]);
    }
    Rechteckbalken(h, kPi / 4, o);
    Rechteckbalken(h, kPi / 6, o + 0.8);
    DadaZadDachAnalyse(h, 0);
    const double a[6] = {0, 0, 10, 0, 0, 0.13}, b[6] = {10, 8, 0, 8, 0, 0.13};
    DadaZadSetFussPfette(h, a);
    DadaZadSetFussPfette(h, b);
    const bool fehler = FehlerZeigen(h, 700);
    DACH_Struktur* d = nullptr;
    Schliessen(&h, &d);
    if (roof) *roof = d;
    return fehler ? 0 : 1;
}

OVDACH_API int32_t DadaZadTestZarn(DACH_Struktur** roof) {
    using namespace dadazadaustausch;
    struct Flaeche {
        int32_t id, art;
        std::vector<std::array<double, 3>> p;
    };
    const Flaeche flaechen[] = {
        {1001, 1, {{14, 0, 0}, {14, 12, 0}, {12, 12, 2}, {9, 10, 5}, {9, 5, 5}}},
        {1002, 10, {{13.2, 4.5, 0.8}, {13.2, 6.5, 0.8}, {11.2, 6.5, 2.8}, {11.2, 4.5, 2.8}}},
        {1003, 1, {{6, 12, 2}, {4, 12, 0}, {4, 8, 0}, {8, 4, 4}, {9, 5, 5}, {9, 10, 5}}},
        {1004, 1, {{3, 4, 4}, {8, 4, 4}, {4, 8, 0}, {0, 8, 0}}},
        {1005, 1, {{3, 4, 4}, {0, 8, 0}, {0, 0, 0}}},
        {1006, 1, {{0, 0, 0}, {14, 0, 0}, {9, 5, 5}, {8, 4, 4}, {3, 4, 4}}},
        {1007, 12, {{3, 1, 1}, {4, 1, 1}, {4, 2.5, 2.5}, {3, 2.5, 2.5}}},
        {1008, 12, {{6, 1, 1}, {7, 1, 1}, {7, 2, 2}, {6, 2, 2}}},
        {1009, 1, {{12, 12, 2}, {6, 12, 2}, {9, 10, 5}}},
    };
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    for (const Flaeche& f : flaechen) {
        DadaZadNeueFlaeche(h, f.art);
        DadaZadSetFlaechenID(h, f.id);
        for (const auto& q : f.p) DadaZadSetzePunkt(h, q[0], q[1], q[2]);
    }
    Daten(h, 0.3, 0.12, 1, 2.78, 2.58, 0, 0.16);
    if (FehlerZeigen(h, 800)) return 0;
    DACH_Struktur* d = nullptr;
    Schliessen(&h, &d);
    if (roof) *roof = d;
    return 1;
}

OVDACH_API int32_t DadaZadTestKrueppelwalmdachMitEulenloch(int32_t n, const float* points, DACH_Struktur** roof) {
    using namespace dadazadaustausch;
    if (roof) *roof = nullptr;
    if (n < 2 || !points || !roof) return 0;
    double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
    for (int32_t i = 0; i < n; ++i)
        for (int j = 0; j < 2; ++j) {
            const double v = std::floor(points[2 * i + j] / 1e-5 + 0.5) * 1e-5;
            lo[j] = std::min(lo[j], v), hi[j] = std::max(hi[j], v);
        }
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    DadaZadSetzeAnzahlKonturPunkte(h, 4);
    const double p[4][2] = {{lo[0], lo[1]}, {hi[0], lo[1]}, {hi[0], hi[1]}, {lo[0], hi[1]}};
    for (int s = 1; s <= 4; ++s) {
        DadaZadSetzeKonturPunkt(h, s, p[s - 1][0], p[s - 1][1]);
        DadaZadSetzeUeberstand(h, s, 0.5);
        if (s % 2 == 1) {
            DadaZadSetzeAnzahlKnicke(h, s, 1);
            DadaZadSetzeKnickNeigung(h, s, 1, 45);
            DadaZadSetzeKnickHoehe(h, s, 1, 0.5);
        } else {
            DadaZadSetzeAnzahlKnicke(h, s, 2);
            DadaZadSetzeKnickNeigung(h, s, 1, 60);
            DadaZadSetzeKnickHoehe(h, s, 1, 2.6);
            DadaZadSetzeKnickNeigung(h, s, 2, 90);
            DadaZadSetzeKnickHoehe(h, s, 2, 3.5);
        }
    }
    Daten(h, 0.3, 0.12, 0, 0, 0, 0, 0.1);
    if (FehlerZeigen(h, 900)) return 0;
    Schliessen(&h, roof);

    h = DadaZadOeffnen(*roof);
    DadaZadSetzeKnickHoehe(h, 4, 2, 4.5);
    double u = 0;
    DadaZadHoleUeberstand(h, 3, &u);
    DadaZadSetzeUeberstand(h, 3, u + 0.5);
    for (int s : {4, 1}) {
        double x = 0, y = 0;
        DadaZadHoleKonturPunkt(h, s, &x, &y);
        DadaZadSetzeKonturPunkt(h, s, x - 0.5, y);
    }
    for (int s : {1, 3}) {
        int32_t k = 0;
        double neigung = 0, hoehe = 0;
        if (!DadaZadHoleAnzahlKnicke(h, s, &k) || k != 1) continue;
        DadaZadHoleKnickNeigung(h, s, 1, &neigung);
        DadaZadHoleKnickHoehe(h, s, 1, &hoehe);
        DadaZadSetzeAnzahlKnicke(h, s, 2);
        DadaZadSetzeKnickNeigung(h, s, 1, neigung - 10);
        DadaZadSetzeKnickHoehe(h, s, 1, hoehe);
        DadaZadSetzeKnickNeigung(h, s, 2, neigung);
        DadaZadSetzeKnickHoehe(h, s, 2, hoehe + 1);
    }
    if (FehlerZeigen(h, 910)) {
        Schliessen(&h, nullptr);
        return 0;
    }
    Schliessen(&h, roof);

    h = DadaZadOeffnen(*roof);
    Daten(h, 0.26, 0.1, 0, 0, 0, 0.1, 0.2);
    if (FehlerZeigen(h, 920)) {
        Schliessen(&h, nullptr);
        return 0;
    }
    const auto r = [](float v) { return std::floor(v / 1e-5 + 0.5) * 1e-5; };
    const double linie[6] = {r(points[0]), r(points[1]), r(points[2]), r(points[3]), 0.08, 0.16};
    DadaZadSetFussPfette(h, linie);
    Schliessen(&h, roof);
    return 1;
}

OVDACH_API int32_t DadaZadTestTonnenDach() { return 1; }
