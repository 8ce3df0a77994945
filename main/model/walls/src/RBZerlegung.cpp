#include "RBZerlegung.h"

#include <algorithm>
#include <cmath>

#include "Dachclipper.h"
#include "Einheiten.h"
#include "Formel.h"

namespace rbzerlegung_intern {

// The room book's formulas print lengths in metres (the factor converts).
constexpr uint8_t kMeter = 8;

float Ringflaeche(const std::vector<tV2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        a += static_cast<double>(p[i].x) * p[(i + 1) % n].y - static_cast<double>(p[(i + 1) % n].x) * p[i].y;
    return static_cast<float>(std::fabs(a) / 2);
}

float Flaeche(const tRBZerlegung& z, size_t ring) {
    const tRBFlaeche* f = z.Flaechen[ring].get();
    return f ? f->Flaeche : 0;
}

std::string Flaechentext(const tRBZerlegung& z, size_t ring, const char* format, float faktor) {
    char puffer[1024];
    return RBFlaechenFormelText(puffer, sizeof puffer, z.Flaechen[ring].get(), format, faktor, kMeter);
}

tFormel* Flaechenformel(const tRBZerlegung& z, size_t ring, const char* format, float faktor) {
    tFormel* f = FlaechenFormelAusRBFlaeche(z.Flaechen[ring].get(), format, kMeter, faktor);
    // A ring the library could not decompose still counts with its plain area.
    return f ? f : tFormel::ZahlE(format, kMeter, Flaeche(z, ring) * faktor * faktor);
}

// Walks the split polygon by polygon: per polygon its first ring index and ring count.
template <class F>
void JePolygon(const tRBZerlegung& z, F&& f) {
    size_t erster = 0;
    for (int32_t n : z.Ringanzahlen) {
        if (n > 0 && erster + static_cast<size_t>(n) <= z.Flaechen.size()) f(erster, static_cast<size_t>(n));
        erster += static_cast<size_t>(std::max(n, 0));
    }
}

float Hoehe(const tRBZerlegung& z, size_t ring, float basis) {
    return ring < z.Mittelhoehen.size() ? z.Mittelhoehen[ring] - basis : 0;
}

}  // namespace rbzerlegung_intern

std::vector<tV2> RingAusPunkten(const float* punkte, int32_t n, int32_t schritt) {
    std::vector<tV2> r;
    if (!punkte || n <= 0) return r;
    r.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) r.push_back({punkte[schritt * i], punkte[schritt * i + 1]});
    return r;
}

bool tRBZerlegung::PolygonAnhaengen(const std::vector<std::vector<tV2>>& ringe) {
    int32_t n = 0;
    for (const std::vector<tV2>& r : ringe) {
        tRBFlaeche* f = nullptr;
        RBFlaecheAusPunkten(static_cast<int32_t>(r.size()), r.data(), f);
        Flaechen.emplace_back(f);
        ++n;
    }
    Ringanzahlen.push_back(n);
    return n > 0;
}

void RBZerlegungBauen(const tovpDachclipper& clipper, bool mitB, tRBZerlegung& aus) {
    aus.Freigeben();
    const tDachclipErgebnis& e = mitB ? clipper.ErgebnisB() : clipper.ErgebnisA();
    if (e.Art == 1) {
        std::vector<std::vector<tV2>> ringe;
        for (int32_t i = 0; i < clipper.AnzahlKonturen(); ++i) ringe.push_back(clipper.Eingabekontur(i));
        aus.Gueltig = !ringe.empty() && aus.PolygonAnhaengen(ringe);
        return;
    }
    if (e.Art != 2 || !e.Liste) return;
    for (int32_t p = 0; p < e.Anzahl; ++p) {
        const kvpolholtyp& poly = e.Liste[p];
        std::vector<std::vector<tV2>> ringe;
        for (int32_t r = 0; r < poly.count && poly.conturs && poly.counts; ++r)
            ringe.push_back(RingAusPunkten(poly.conturs[r], poly.counts[r], 2));
        if (!ringe.empty()) aus.PolygonAnhaengen(ringe);
    }
    aus.Gueltig = aus.HatFlaechen();
}

void RB3DZerlegungBauen(const kvroofpol3dtyp* stuecke, int32_t anzahl, tRBZerlegung& aus) {
    aus.Freigeben();
    for (int32_t i = 0; stuecke && i < anzahl; ++i) {
        const kvroofpol3dtyp& s = stuecke[i];
        // A vertical step between two roof faces covers no floor and holds no volume.
        if (s.count < 1 || !s.conturs || !s.counts ||
            rbzerlegung_intern::Ringflaeche(RingAusPunkten(s.conturs[0], s.counts[0], 3)) < 1e-6f)
            continue;
        std::vector<std::vector<tV2>> ringe;
        for (int32_t r = 0; r < s.count && s.conturs && s.counts; ++r) {
            const float* p = s.conturs[r];
            const int32_t n = s.counts[r];
            ringe.push_back(RingAusPunkten(p, n, 3));
            float tief = n > 0 ? p[2] : 0, hoch = tief;
            for (int32_t k = 1; k < n; ++k) tief = std::fmin(tief, p[3 * k + 2]), hoch = std::fmax(hoch, p[3 * k + 2]);
            aus.Mittelhoehen.push_back((tief + hoch) / 2);
            aus.Tiefsthoehen.push_back(tief);
        }
        if (!ringe.empty()) aus.PolygonAnhaengen(ringe);
    }
    aus.Gueltig = aus.HatFlaechen();
}

bool RBFlaechenText(const tRBZerlegung& z, std::string& text, const char* format, float faktor) {
    using namespace rbzerlegung_intern;
    if (!z.HatFlaechen()) return false;
    bool erstes = true;
    JePolygon(z, [&](size_t erster, size_t n) {
        if (!erstes) text += "+";
        erstes = false;
        text += Flaechentext(z, erster, format, faktor);
        for (size_t r = erster + 1; r < erster + n; ++r) text += " - (" + Flaechentext(z, r, format, faktor) + ")";
    });
    return true;
}

tFormel* RBFlaechenFormel(const tRBZerlegung& z, const char* format, float faktor) {
    using namespace rbzerlegung_intern;
    tFormel* summe = nullptr;
    JePolygon(z, [&](size_t erster, size_t n) {
        tFormel* f = Flaechenformel(z, erster, format, faktor);
        for (size_t r = erster + 1; r < erster + n; ++r) f = tFormel::DifferenzMK(f, Flaechenformel(z, r, format, faktor));
        summe = tFormel::Summe(summe, f);
    });
    return summe;
}

float RBFlaechenWert(const tRBZerlegung& z) {
    using namespace rbzerlegung_intern;
    float summe = 0;
    JePolygon(z, [&](size_t erster, size_t n) {
        summe += Flaeche(z, erster);
        for (size_t r = erster + 1; r < erster + n; ++r) summe -= Flaeche(z, r);
    });
    return summe;
}

bool RBVolumenText(const tRBZerlegung& z, std::string& text, const char* format, float faktor, float basis) {
    using namespace rbzerlegung_intern;
    if (!z.HatFlaechen()) return false;
    auto term = [&](size_t r) {
        char zahl[64];
        RBZahlFormatieren(zahl, sizeof zahl, format, kMeter, Hoehe(z, r, basis) * faktor);
        return std::string(zahl) + " \xD7 (" + Flaechentext(z, r, format, faktor) + ")";
    };
    bool erstes = true;
    JePolygon(z, [&](size_t erster, size_t n) {
        if (!erstes) text += "+";
        erstes = false;
        text += term(erster);
        for (size_t r = erster + 1; r < erster + n; ++r) text += " - " + term(r);
    });
    return true;
}

tFormel* RBVolumenFormel(const tRBZerlegung& z, const char* format, float faktor, float basis) {
    using namespace rbzerlegung_intern;
    auto term = [&](size_t r) {
        return tFormel::MalKlammer(tFormel::ZahlE(format, kMeter, Hoehe(z, r, basis) * faktor),
                                   Flaechenformel(z, r, format, faktor));
    };
    tFormel* summe = nullptr;
    JePolygon(z, [&](size_t erster, size_t n) {
        tFormel* f = term(erster);
        for (size_t r = erster + 1; r < erster + n; ++r) f = tFormel::Differenz(f, term(r));
        summe = tFormel::Summe(summe, f);
    });
    return summe;
}

float RBVolumenWert(const tRBZerlegung& z, float basis) {
    using namespace rbzerlegung_intern;
    float summe = 0;
    JePolygon(z, [&](size_t erster, size_t n) {
        summe += Flaeche(z, erster) * Hoehe(z, erster, basis);
        for (size_t r = erster + 1; r < erster + n; ++r) summe -= Flaeche(z, r) * Hoehe(z, r, basis);
    });
    return summe;
}
