#include "Raumbuchflaeche.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Einheiten.h"

#include "Formel.h"
#include "PolyArea.h"
#include "ResTexte.h"

bool RBFlaecheAusPunkten(int32_t n, const tV2* punkte, tRBFlaeche*& flaeche) {
    flaeche = nullptr;
    if (n < 3 || !punkte) return false;
    std::vector<RBPoint> p(static_cast<size_t>(n));
    double summe = 0;
    for (int32_t i = 0; i < n; ++i) {
        p[static_cast<size_t>(i)] = {punkte[i].x, punkte[i].y};
        const tV2& a = punkte[i];
        const tV2& b = punkte[(i + 1) % n];
        summe += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    auto* f = new tRBFlaeche;
    f->Flaeche = static_cast<float>(std::fabs(summe) / 2);
    // The library compacts the points in place: it works on the copy.
    f->Zerlegt = RBGetPolyArea(n, p.data(), &f->Teile) == 0 && f->Teile;
    flaeche = f;
    return true;
}

void RBFlaecheFreigeben(tRBFlaeche*& flaeche) {
    if (!flaeche) return;
    RBFreePolyArea(&flaeche->Teile);
    delete flaeche;
    flaeche = nullptr;
}

tFormel* FlaechenFormelAusRBFlaeche(const tRBFlaeche* flaeche, const char* format, uint8_t einheit, float faktor) {
    if (!flaeche || !flaeche->Zerlegt || !flaeche->Teile) return nullptr;
    tFormel* summe = nullptr;
    // Added pieces first, so that the formula opens with an area rather than a minus sign.
    for (const int vorzeichen : {1, -1})
        for (int i = 0; i < flaeche->Teile->count; ++i) {
            const RBAreaElement& e = flaeche->Teile->elements[i];
            if (e.sign != vorzeichen) continue;
            tFormel* teil = tFormel::Mal(tFormel::ZahlE(format, einheit, static_cast<float>(e.a) * faktor),
                                         tFormel::ZahlE(format, einheit, static_cast<float>(e.b) * faktor));
            if (e.kind == kRBRightTriangle) teil = tFormel::EinHalbMal(teil);
            summe = vorzeichen > 0 ? tFormel::Summe(summe, teil) : tFormel::DifferenzMK(summe, teil);
        }
    return summe;
}

namespace raumbuchflaeche_intern {

uint8_t RBEinheit = 8;
constexpr int32_t kFehlerFormel = 16685;
constexpr int32_t kFormelZuKomplex = 16781;
constexpr const char* kEinfachesFormat = "%.2f";

// The room book's formats by decimals of the unit ("%.1f" .. "%.3f").
const char* FormatMitDezimalen(int32_t dezimalen) {
    static const char* const formate[] = {"%.0f", "%.1f", "%.2f", "%.3f"};
    return formate[dezimalen < 0 ? 0 : dezimalen > 3 ? 3 : dezimalen];
}

void Anhaengen(std::string& s, const char* format, uint8_t einheit, float wert) {
    char zahl[64];
    RBZahlFormatieren(zahl, sizeof zahl, format, einheit, wert);
    s += zahl;
}

void InPuffer(const std::string& s, char* puffer, size_t groesse) {
    if (!groesse) return;
    const size_t n = std::min(s.size(), groesse - 1);
    std::memcpy(puffer, s.data(), n);
    puffer[n] = 0;
}

}  // namespace raumbuchflaeche_intern

bool RaumbuchEinfacherModus = true;

void RBLaengeneinheitSetzen(uint8_t einheit) { raumbuchflaeche_intern::RBEinheit = einheit <= 8 ? einheit : 8; }
uint8_t RBLaengeneinheit() { return raumbuchflaeche_intern::RBEinheit; }

float RBLaengeneinheitFaktor() {
    const uint8_t e = raumbuchflaeche_intern::RBEinheit;
    return e <= 5 ? static_cast<float>(1.0 / EinheitFaktor[e]) : 1.0f;
}

const char* RBLaengenformat() {
    return raumbuchflaeche_intern::FormatMitDezimalen(RaumbuchDezimalen[raumbuchflaeche_intern::RBEinheit]);
}

const char* RBFlaechenformat() {
    // Areas keep the decimals of metres: square centimetres and millimetres print as m².
    return raumbuchflaeche_intern::FormatMitDezimalen(RaumbuchDezimalen[FlaechenEinheit(raumbuchflaeche_intern::RBEinheit)] - 1);
}

bool RBZahlIstNull(const char* format, uint8_t einheit, float wert) {
    if (IstImperialeEinheit(0, einheit)) return wert == 0;
    char zahl[64];
    RBZahlFormatieren(zahl, sizeof zahl, format, einheit, wert);
    float gelesen = 0;
    return !ZahlLesen(KommaZuPunkt(zahl), gelesen, 0) || gelesen == 0;
}

char* RBFlaechenFormelText(char* puffer, size_t groesse, const tRBFlaeche* flaeche, const char* format,
                           float faktor, uint8_t einheit) {
    using namespace raumbuchflaeche_intern;
    if (!puffer || !groesse) return puffer;
    puffer[0] = 0;
    const char* f = format && *format ? format : kEinfachesFormat;
    if (!flaeche) {
        InPuffer(ResText(kFehlerFormel) ? ResText(kFehlerFormel) : "", puffer, groesse);
        return puffer;
    }
    if (!flaeche->Zerlegt || !flaeche->Teile) {
        const float wert = flaeche->Flaeche * faktor;
        if (RBZahlIstNull(f, einheit, wert)) return puffer;
        char zahl[64];
        RBZahlFormatieren(zahl, sizeof zahl, f, einheit, wert);
        const char* muster = ResText(kFormelZuKomplex);
        std::string s = muster ? muster : "%s";
        const size_t stelle = s.find("%s");
        if (stelle != std::string::npos) s.replace(stelle, 2, zahl);
        InPuffer(s, puffer, groesse);
        return puffer;
    }
    std::string s;
    const RBPolyArea& teile = *flaeche->Teile;
    for (int i = 0; i < teile.count; ++i) {
        const RBAreaElement& e = teile.elements[i];
        const size_t zurueck = s.size();
        if (s.empty() ? e.sign < 0 : true) s += e.sign < 0 ? " - " : (s.empty() ? "" : " + ");
        if (e.kind != kRBRightTriangle && e.kind != kRBRectangle) {
            char fehler[64];
            std::snprintf(fehler, sizeof fehler, "[Fehler: lVertices = %.0f]", static_cast<double>(e.kind));
            s += fehler;
            continue;
        }
        const float a = static_cast<float>(e.a) * faktor, b = static_cast<float>(e.b) * faktor;
        if (RBZahlIstNull(f, einheit, a) || RBZahlIstNull(f, einheit, b)) {
            s.resize(zurueck);
            continue;
        }
        if (e.kind == kRBRightTriangle) s += "\xBD\xD7";
        Anhaengen(s, f, einheit, a);
        s += "\xD7";
        Anhaengen(s, f, einheit, b);
    }
    if (s.empty() || s == " - ") {
        s.clear();
        Anhaengen(s, f, einheit, 0);
    }
    InPuffer(s, puffer, groesse);
    return puffer;
}
