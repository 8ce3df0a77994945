// The roof handle interface: creating, copying and freeing roofs, moving and transforming them,
// editing their contour and form, their textures, and the library's current general settings.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DachIntern.h"
#include "DachTexte.h"
#include "GaubeIntern.h"
#include "OvDach.h"

namespace zozo32 {
struct Bibliothek {
    std::unordered_set<const void*> daecher;  // live handles this library made
    DACH_Generelles gen;
    tDlgTextureProps texProps[4] = {};
    std::string texturNamen[4];
    bool gelesen = false;
};

Bibliothek& Bib() {
    static Bibliothek b;
    return b;
}

double Runden(float m) { return std::floor(static_cast<double>(m) * 1e5 + 0.5) / 1e5 * 100.0; }


}  // namespace zozo32

// A new roof block with empty containers, registered as live.
DACH_Struktur* DachNeuerBlock() {
    auto* d = new (std::nothrow) DACH_Struktur{};
    if (!d) return nullptr;
    if (!NeuesDach(d)) {
        DachFreigeben(d);
        delete d;
        return nullptr;
    }
    zozo32::Bib().daecher.insert(d);
    return d;
}

namespace zozo32 {

bool KonturAusFloats(DACH_Struktur* d, int32_t n, const float* p) {
    std::vector<double> x(n), y(n);
    for (int32_t i = 0; i < n; ++i) x[i] = Runden(p[2 * i]), y[i] = Runden(p[2 * i + 1]);
    return KonturAusPunkten(d, n, x.data(), y.data());
}

void Abbilden(double* p, float a, float b, float c, float dd, float e, float f) {
    double x = p[0], y = p[1];
    p[0] = a * x + c * y + 100.0 * e;
    p[1] = b * x + dd * y + 100.0 * f;
}

void HautAbbilden(DachHaut* h, float a, float b, float c, float d, float e, float f) {
    for (int32_t i = 0; h && i < h->punkteAnzahl; ++i) {
        double p[2] = {h->punkte[i].x, h->punkte[i].y};
        Abbilden(p, a, b, c, d, e, f);
        h->punkte[i].x = p[0];
        h->punkte[i].y = p[1];
    }
}

// After a mirroring the contour runs the other way round: reverse it, and let every side take
// the overhang and breaks of the old side with the same end points.
void KonturUmkehren(DACH_Struktur* d) {
    const int32_t n = d->konturAnzahl;
    std::vector<DACH_Konturseite> alt(d->kontur, d->kontur + n);
    for (int32_t i = 1; i < n; ++i) {
        d->kontur[i].p1[0] = alt[n - i].p1[0];
        d->kontur[i].p1[1] = alt[n - i].p1[1];
    }
    for (int32_t i = 0; i < n; ++i) {
        const double* a = d->kontur[i].p1;
        const double* b = d->kontur[(i + 1) % n].p1;
        int32_t quelle = i;  // a side no old side matches keeps what it had
        for (int32_t j = 0; j < n; ++j) {
            const double* c = alt[j].p1;
            const double* e = alt[(j + 1) % n].p1;
            if (std::hypot(a[0] - e[0], a[1] - e[1]) <= 1e-4 && std::hypot(b[0] - c[0], b[1] - c[1]) <= 1e-4) {
                quelle = j;
                break;
            }
        }
        const DACH_Konturseite& q = alt[quelle];
        auto* k = new DACH_Knick[std::max(q.knickAnzahl, 1)]();
        std::copy(q.knicke, q.knicke + q.knickAnzahl, k);
        d->kontur[i].ueberstand = q.ueberstand;
        d->kontur[i].knickAnzahl = q.knickAnzahl;
        d->kontur[i].knicke = k;
    }
    for (DACH_Konturseite& k : alt) delete[] k.knicke;
}

// After a mirroring the faces of a skin would run clockwise: each face takes its edges' end
// points in reverse order (the edges' other words stay in place) and a new plane normal.
void FlaechenUmkehren(DachHaut* h) {
    std::vector<std::pair<int32_t, int32_t>> alt;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        DACH_Flaeche& fl = h->flaechen[f];
        if (fl.ersteKante < 0 || fl.kantenAnzahl <= 0 || fl.ersteKante + fl.kantenAnzahl > h->kantenAnzahl) continue;
        alt.clear();
        for (int32_t k = 0; k < fl.kantenAnzahl; ++k)
            alt.push_back({h->kanten[fl.ersteKante + k].start, h->kanten[fl.ersteKante + k].ende});
        for (int32_t k = 0; k < fl.kantenAnzahl; ++k) {
            const auto& q = alt[static_cast<size_t>(fl.kantenAnzahl - 1 - k)];
            h->kanten[fl.ersteKante + k].start = q.second;
            h->kanten[fl.ersteKante + k].ende = q.first;
        }
        if (!DachFlaechenNormale(f, h, fl.normale)) {
            const double r = 1 / std::sqrt(2.0);
            fl.normale[0] = 0, fl.normale[1] = -r, fl.normale[2] = r;
        }
    }
}

void PunktAbbilden(float* p, float a, float b, float c, float d, float e, float f) {
    double q[2] = {std::round(static_cast<double>(p[0]) * 1e5) / 1e5, std::round(static_cast<double>(p[1]) * 1e5) / 1e5};
    Abbilden(q, a, b, c, d, e, f);
    p[0] = static_cast<float>(q[0]);
    p[1] = static_cast<float>(q[1]);
}

// Members kept with the roof move with it: a member carrying a file or the solid frame holds a
// 2D frame (axes by the matrix, origin by matrix and offset); any other free member turns by the
// x axis' new direction and maps its position and outlines.
void BalkenAbbilden(DACH_Struktur* roof, float a, float b, float c, float d, float e, float f) {
    for (int32_t i = 0; roof->balken && i < roof->balkenAnzahl; ++i) {
        DACH_Balken& m = roof->balken[i];
        if (m.typ != kBalkenFrei) continue;
        if (m.art == 9876 || m.art == 9877) {
            float* q = m.anfang;  // q1..q3; q4..q6 in m.ende
            float* r = m.ende;
            const double n[6] = {a * q[0] + c * r[0], a * q[1] + c * r[1], a * q[2] + c * r[2] + 100.0 * e,
                                 b * q[0] + d * r[0], b * q[1] + d * r[1], b * q[2] + d * r[2] + 100.0 * f};
            for (int j = 0; j < 3; ++j) q[j] = static_cast<float>(n[j]), r[j] = static_cast<float>(n[3 + j]);
            continue;
        }
        m.richtung += static_cast<float>(std::atan2(b, a) * 180.0 / 3.14159265358979323846);
        PunktAbbilden(m.anfang, a, b, c, d, e, f);
        for (auto [umriss, anzahl] : {std::pair{m.umrissA1, m.n}, std::pair{m.umrissA2, m.n},
                                      std::pair{m.umrissB1, m.m}, std::pair{m.umrissB2, m.m}})
            for (int32_t k = 0; umriss && k < anzahl; ++k) PunktAbbilden(umriss + 3 * k, a, b, c, d, e, f);
    }
}

void Abbildung(DACH_Struktur* roof, float a, float b, float c, float d, float e, float f) {
    for (int32_t i = 0; i < roof->konturAnzahl; ++i) {
        Abbilden(roof->kontur[i].p1, a, b, c, d, e, f);
        Abbilden(roof->kontur[i].p2, a, b, c, d, e, f);
    }
    for (int32_t i = 0; i < roof->traufAnzahl; ++i) {
        Abbilden(roof->traufen[i].p1, a, b, c, d, e, f);
        Abbilden(roof->traufen[i].p2, a, b, c, d, e, f);
    }
    HautAbbilden(roof->aussen, a, b, c, d, e, f);
    HautAbbilden(roof->innen, a, b, c, d, e, f);
    DachClippolygoneFreigeben(roof);
}
}  // namespace zozo32

void DachVernichten(DACH_Struktur* d) {
    if (!d) return;
    zozo32::Bib().daecher.erase(d);
    DachFreigeben(d);
    delete d;
}

size_t DachAnzahlLebend() { return zozo32::Bib().daecher.size(); }

bool DachLebt(const void* dach) { return dach && zozo32::Bib().daecher.count(dach) != 0; }

DACH_Generelles* DachAktuelleGenerelles(int* err) {
    zozo32::Bibliothek& b = zozo32::Bib();
    *err = 0;
    if (!b.gelesen) {
        b.gen.texProps = b.texProps;
        b.gen.texPropsAnzahl = 4;
        DachGenerellesInitialisieren(&b.gen, err);
        if (*err) return nullptr;
        b.gelesen = true;
    }
    return &b.gen;
}

std::string* DachTexturNamen() { return zozo32::Bib().texturNamen; }

OVDACH_API int32_t Zozo32CreateHandle(int32_t count, const float* points, DACH_Struktur** handle) {
    try {
        if (handle) *handle = nullptr;
        if (count <= 0 || !points || !handle) return 0;
        DACH_Struktur* d = DachNeuerBlock();
        if (!d) return 0;
        DachZuruecksetzen(d);
        d->art = kDachFrei;
        d->neuBerechnen = 0;
        int err = 0;
        DACH_Generelles* gen = DachAktuelleGenerelles(&err);
        bool ok = gen != nullptr;
        if (ok) DachGenerellesKopieren(&d->gen, gen);
        ok = ok && zozo32::KonturAusFloats(d, count, points);
        if (ok) {
            DachTraufenInitialisieren(d, &err);
            ok = err == 0;
        }
        if (!ok) {
            DachVernichten(d);
            return 0;
        }
        *handle = d;
        return 1;
    } catch (...) {
        return 0;
    }
}

namespace zozo32 {
// The deep copy of a roof; null (and nothing left over) when any part cannot be made.
DACH_Struktur* Kopieren(const DACH_Struktur* s) {
    DACH_Struktur* d = DachNeuerBlock();
    if (!d) {
        DachMeldung("Fehler in 'Zozo32CopyHandle': nicht genügend Speicher!", "zozo32", 410);
        return nullptr;
    }
    DachHaut* aussen = d->aussen;
    DachHaut* innen = d->innen;
    DACH_Gaubenliste* gauben = d->gauben;
    DACH_Clippolygone* clip = d->clip;
    tDlgTextureProps* tex = d->gen.texProps;
    int32_t texAnzahl = d->gen.texPropsAnzahl;
    *d = *s;
    d->aussen = aussen;
    d->innen = innen;
    d->gauben = gauben;
    d->clip = clip;
    d->gen.texProps = tex;
    d->gen.texPropsAnzahl = texAnzahl;
    d->gen.holzModell1 = d->gen.holzModell2 = nullptr;
    d->kontur = nullptr;
    d->traufen = nullptr;
    d->traufAnzahl = d->traufBloecke = 0;
    d->balken = nullptr;
    d->balkenAnzahl = d->balkenBloecke = 0;
    d->zusatzBalken = nullptr;
    d->zusatzBalkenAnzahl = d->zusatzBalkenBloecke = 0;
    d->aktuelleTraufe = d->wort1196 = d->vorschau = d->vollVorschau = 0;
    d->innenVariante = 0;
    d->neuBerechnen = 1;
    if (!DachWRoofKopieren(d, s)) {
        DachVernichten(d);
        return nullptr;
    }
    const int32_t n = s->konturAnzahl;
    d->konturAnzahl = 0;
    bool ok = true;
    if (n > 0) {
        d->kontur = new (std::nothrow) DACH_Konturseite[n]();
        ok = d->kontur != nullptr;
        for (int32_t i = 0; ok && i < n; ++i) {
            d->kontur[i] = s->kontur[i];
            d->kontur[i].knicke = nullptr;
            int32_t k = std::max(s->kontur[i].knickAnzahl, 0);
            d->kontur[i].knicke = new (std::nothrow) DACH_Knick[k > 0 ? k : 1]();
            ok = d->kontur[i].knicke != nullptr;
            if (ok) std::copy(s->kontur[i].knicke, s->kontur[i].knicke + k, d->kontur[i].knicke);
            d->konturAnzahl = i + 1;
        }
    }
    int err = 0;
    for (int32_t i = 0; ok && i < s->balkenAnzahl; ++i) {
        DACH_Balken* b = pDachBalkenZeiger(i, d, &err);
        ok = b && DachBalkenKopieren(s->balken[i], b);
        if (ok) d->balkenAnzahl = i + 1;
    }
    for (int32_t i = 0; ok && i < s->zusatzBalkenAnzahl; ++i) {
        DACH_Balken* b = pDachZusatzBalkenZeiger(i, d, &err);
        ok = b && DachBalkenKopieren(s->zusatzBalken[i], b);
        if (ok) d->zusatzBalkenAnzahl = i + 1;
    }
    if (ok && s->gen.texProps && d->gen.texProps) DachTexPropsKopieren(&d->gen, &s->gen);
    if (ok) ok = DachGaubenKopieren(s, d);
    if (!ok) {
        // A copy that could not be made whole is never handed out.
        DachMeldung("Fehler in 'Zozo32CopyHandle': nicht genügend Speicher!", "zozo32", 470);
        DachVernichten(d);
        return nullptr;
    }
    return d;
}
}  // namespace zozo32

OVDACH_API int32_t Zozo32CopyHandle(DACH_Struktur* src, DACH_Struktur** handle) {
    try {
        if (handle) *handle = nullptr;
        if (!handle || !DachLebt(src)) return 0;
        *handle = zozo32::Kopieren(src);
        return *handle ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t Zozo32FreeHandle(DACH_Struktur** handle) {
    try {
        if (!handle || !*handle || !DachLebt(*handle)) return 0;
        DachVernichten(*handle);
        *handle = nullptr;
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t Zozo32HeapFreeAll(DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 0;
    DachFreigeben(roof);
    return 1;
}

OVDACH_API int32_t Zozo32MoveHandle(DACH_Struktur* roof, float dx, float dy) {
    if (!DachLebt(roof)) return 0;
    zozo32::Abbildung(roof, 1, 0, 0, 1, dx, dy);
    return 1;
}

OVDACH_API int32_t Zozo32TransformHandle(DACH_Struktur* roof, int32_t dormerCount, void** dormers, float a, float b,
                                         float c, float d, float e, float f) {
    try {
        if (!DachLebt(roof)) return 0;
        for (int32_t i = 0; dormers && i < dormerCount; ++i)
            GaubenTransformHandle(static_cast<GAUBE*>(dormers[i]), a, b, c, d, e, f);
        zozo32::Abbildung(roof, a, b, c, d, e, f);
        const bool spiegelung = static_cast<double>(a) * d - static_cast<double>(b) * c < -1e-6;
        // A solid-framed roof keeps its skins: mirrored, its faces must still face outward.
        if (roof->art == kDachSolid && spiegelung) zozo32::FlaechenUmkehren(roof->aussen);
        if (roof->gen.balkenGespeichert == 1) zozo32::BalkenAbbilden(roof, a, b, c, d, e, f);
        if (spiegelung) zozo32::KonturUmkehren(roof);
        roof->neuBerechnen = 1;
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API void Zozo32SetBaseHight(float height, DACH_Struktur* roof) {
    if (DachLebt(roof)) roof->gen.sockelhoehe = zozo32::Runden(height);
}

OVDACH_API int32_t Zozo32SetKontur(int32_t count, const float* points, DACH_Struktur* roof) {
    try {
        if (count <= 2 || !points || !DachLebt(roof) || roof->konturAnzahl <= 0) return 0;
        // Build the new contour aside, so that a contour that cannot be built leaves the old.
        int32_t altAnzahl = roof->konturAnzahl;
        DACH_Konturseite* alt = roof->kontur;
        roof->kontur = nullptr;
        roof->konturAnzahl = 0;
        if (!zozo32::KonturAusFloats(roof, count, points) || roof->konturAnzahl < 3) {
            DachKonturFreigeben(roof);
            roof->kontur = alt;
            roof->konturAnzahl = altAnzahl;
            return 0;
        }
        for (int32_t i = 0; i < altAnzahl; ++i) delete[] alt[i].knicke;
        delete[] alt;
        DachFormTypInitialisieren(roof);
        roof->neuBerechnen = 1;
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t Zozo32KonturpunktEinfuegen(float x, float y, int32_t index, float, DACH_Struktur* roof) {
    try {
        if (!DachLebt(roof) || index < 0 || index >= roof->konturAnzahl) return 0;
        const int32_t n = roof->konturAnzahl;
        auto* neu = new (std::nothrow) DACH_Konturseite[n + 1]();
        if (!neu) return 0;
        const DACH_Konturseite& vorlage = roof->kontur[index];
        int32_t k = std::max(vorlage.knickAnzahl, 1);
        auto* knicke = new (std::nothrow) DACH_Knick[k]();
        if (!knicke) {
            delete[] neu;
            return 0;
        }
        std::copy(vorlage.knicke, vorlage.knicke + vorlage.knickAnzahl, knicke);
        for (int32_t i = 0, z = 0; i < n; ++i) {
            neu[z++] = roof->kontur[i];
            if (i == index) {
                neu[z] = vorlage;
                neu[z].knicke = knicke;
                neu[z].p1[0] = neu[z].p2[0] = zozo32::Runden(x);
                neu[z].p1[1] = neu[z].p2[1] = zozo32::Runden(y);
                ++z;
            }
        }
        for (int32_t i = 0; i <= n; ++i) neu[i].index = i;
        delete[] roof->kontur;
        roof->kontur = neu;
        roof->konturAnzahl = n + 1;
        roof->neuBerechnen = 1;
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t Zozo32KonturpunktVerschieben(float pickX, float pickY, float newX, float newY, float radius,
                                                DACH_Struktur* roof) {
    if (!DachLebt(roof) || roof->konturAnzahl <= 0) return 0;
    double px = zozo32::Runden(pickX), py = zozo32::Runden(pickY), r = zozo32::Runden(radius);
    int32_t best = -1;
    double bestD = r;
    for (int32_t i = 0; i < roof->konturAnzahl; ++i) {
        double d = std::hypot(roof->kontur[i].p1[0] - px, roof->kontur[i].p1[1] - py);
        if (d < bestD) best = i, bestD = d;
    }
    if (best < 0) return 0;
    roof->kontur[best].p1[0] = zozo32::Runden(newX);
    roof->kontur[best].p1[1] = zozo32::Runden(newY);
    roof->neuBerechnen = 1;
    return 1;
}

OVDACH_API int32_t Zozo32SetFormTyp(int32_t type, DACH_Struktur* roof) {
    static const int32_t arten[9] = {kDachPult,         kDachSattel,      kDachWalm,  kDachKrueppelwalm, kDachMansardGiebel,
                                     kDachMansardwalm, kDachTonne,       kDachAufschiebung, kDachFlach};
    if (!DachLebt(roof) || type < 0 || type > 8 || roof->art == arten[type]) return 0;
    roof->art = arten[type];
    if (!DachAufRechteckReduzieren(roof)) roof->art = kDachFrei;
    roof->neuBerechnen = 1;
    return 1;
}

OVDACH_API int32_t Zozo32AusmittlungMansarddachVieleck(int32_t full, DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 0;
    roof->neuBerechnen = 1;
    for (DachHaut* h : {roof->aussen, roof->innen}) h->flaechenAnzahl = h->kantenAnzahl = h->punkteAnzahl = 0;
    if (full) {
        roof->gen.mansardZustand = 0;
        return BerechneDasDachNeu(roof, 0);
    }
    int err = 0;
    DachFlaechenBerechnen(roof, &err);
    return err == 0 ? 1 : 0;
}

// ---- textures -----------------------------------------------------------------------------------

OVDACH_API int32_t Zozo32GetTexture(char** names, int32_t* count) {
    if (count) *count = 4;
    if (!names) return 0;
    std::string* n = DachTexturNamen();
    // Until names are set, the standard settings file gives them (and they are kept).
    if (n[0].empty()) {
        DachEinstellungsDatei e;
        static const char* const keys[4] = {"Eindeckung", "Innenraum", "Gesimskasten", "Rechteckbalken"};
        for (int k = 0; k < 4; ++k) {
            char puffer[512] = {};
            int laenge = sizeof puffer;
            n[k] = e.Offen() && mini_read_string(e.Handle(), "Dach", keys[k], puffer, &laenge) == 0 ? puffer : "";
        }
    }
    for (int k = 0; k < 4; ++k) names[k] = const_cast<char*>(n[k].c_str());
    return 1;
}

OVDACH_API int32_t Zozo32SetTexture(char** names, int32_t kind) {
    if (kind != 4 || !names) return 0;
    std::string* n = DachTexturNamen();
    for (int k = 0; k < 4; ++k) n[k] = names[k] ? names[k] : "";
    return 1;
}

OVDACH_API int32_t Zozo32GetTextureProps(DACH_Struktur* roof, int32_t slot, tDlgTextureProps* props) {
    if (!DachLebt(roof) || slot < 0 || slot > 3 || !props || !roof->gen.texProps || slot >= roof->gen.texPropsAnzahl)
        return 0;
    *props = roof->gen.texProps[slot];
    return 1;
}

OVDACH_API int32_t Zozo32SetTextureProps(DACH_Struktur* roof, int32_t slot, const tDlgTextureProps* props) {
    if (!DachLebt(roof) || slot < 0 || slot > 3 || !props || !roof->gen.texProps || slot >= roof->gen.texPropsAnzahl)
        return 0;
    roof->gen.texProps[slot] = *props;
    return 1;
}

// ---- general settings ---------------------------------------------------------------------------

OVDACH_API int32_t Zozo32InitGenerelles(DACH_Generelles* block) {
    if (!block) return 0;
    *block = DACH_Generelles{};
    return DachTexPropsAnlegen(block) ? 1 : 0;
}

OVDACH_API int32_t Zozo32CleanUpGenerelles(DACH_Generelles* block) {
    if (!block) return 0;
    DachTexPropsFreigeben(block);
    *block = DACH_Generelles{};
    return 1;
}

OVDACH_API int32_t Zozo32CopyGenerelles(DACH_Generelles* dst, const DACH_Generelles* src) {
    if (!dst || !src) return 0;
    DachGenerellesKopieren(dst, src);
    return 1;
}

OVDACH_API int32_t Zozo32HoleGenerelles(DACH_Generelles* dst) {
    if (!dst) return 0;
    int err = 0;
    DACH_Generelles* g = DachAktuelleGenerelles(&err);
    if (!g) return 0;
    DachGenerellesKopieren(dst, g);
    return 1;
}

OVDACH_API int32_t Zozo32SetzeGenerelles(const DACH_Generelles* src) {
    if (!src) return 0;
    zozo32::Bibliothek& b = zozo32::Bib();
    b.gen.texProps = b.texProps;
    b.gen.texPropsAnzahl = 4;
    DachGenerellesKopieren(&b.gen, src);
    b.gelesen = true;
    return 1;
}

OVDACH_API int32_t Zozo32InvalidiereGenerelles() {
    zozo32::Bibliothek& b = zozo32::Bib();
    b.gelesen = false;
    for (std::string& n : b.texturNamen) n.clear();
    return 1;
}

OVDACH_API int32_t Zozo32IsHolzrahmenbau(DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 0;
    for (int32_t i = 0; i < roof->aussen->flaechenAnzahl; ++i)
        if (roof->aussen->flaechen[i].art == 15) return 1;
    return 0;
}

OVDACH_API int32_t Zozo32GetDickeEindeckung(DACH_Struktur* roof, float* thickness) {
    if (!DachLebt(roof) || !thickness) return 0;
    *thickness = static_cast<float>(roof->gen.eindeckungsdicke);
    return 1;
}

OVDACH_API int32_t Zozo32SetTexturePropsEx(DACH_Struktur* roof, int32_t slot, int32_t v0, int32_t v1, int32_t v2,
                                           int32_t v3, int32_t v4, int32_t v5, int32_t v6, int32_t v7, int32_t v8,
                                           int32_t v9, int32_t v10, int32_t v11, int32_t v12) {
    if (slot < 0 || slot > 3) return 0;
    // The thirteen values arrive as their 32-bit patterns: an int flag, then floats and ints.
    const int32_t w[13] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12};
    tDlgTextureProps p;
    static_assert(sizeof p == sizeof w);
    std::memcpy(&p, w, sizeof p);
    return Zozo32SetTextureProps(roof, slot, &p);
}

OVDACH_API void* Zozo32Realloc(void** pointer, int32_t size) {
    if (!pointer || size < 0) return nullptr;
    void* neu = std::realloc(*pointer, static_cast<size_t>(size));
    if (neu || size == 0) *pointer = neu;
    return neu;
}

OVDACH_API void* Zozo32SetzeAbbruchCallBacks(void* const* callbacks) {
    static void* gespeichert[3] = {};
    if (callbacks)
        for (int k = 0; k < 3; ++k) gespeichert[k] = callbacks[k];
    return gespeichert[2];
}

OVDACH_API int32_t Zozo32HoleTypenInfo(int32_t* count, char* text, const int32_t** bitmaps) {
    static const int32_t bilder[10] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    static const char* const namen[10] = {"Freie Dachform", "Pultdach", "Satteldach", "Walmdach", "Krüppelwalmdach",
                                          "Mansarddach mit Giebel", "Mansardwalmdach", "Tonnendach",
                                          "Satteldach mit Aufschiebung", "Flachdach"};
    if (count) *count = 10;
    if (bitmaps) *bitmaps = bilder;
    if (text) {
        std::string t;
        for (const char* n : namen) t += std::string(n).substr(0, 255) + "|";
        std::memcpy(text, t.c_str(), t.size() + 1);
    }
    return 1;
}

OVDACH_API int32_t DachFlaechenInDateiSchreiben() { return 1; }
