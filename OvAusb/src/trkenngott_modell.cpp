// The library's one Kenngott model: rebuilt from the stair record only when the record changed
// since the last build, and the placement values the plan symbol takes from it.
#include <cmath>
#include <cstring>
#include <memory>

#include "OvAusbIntern.h"
#include "OvAusbTreppe.h"
#include "OvResolver.h"
#include "OvUtil.h"
#include "TrKennGott.h"
#include "TreppenWindung.h"
#include "Treppen32.h"

namespace trkenngott_modell_impl {

struct KgCache {
    CTrKennGott modell;
    Treppen32Daten kopie{};
    bool gueltig = false;
};

KgCache& KgDerCache() {
    static KgCache c;
    return c;
}

// Equal over all 1152 bytes but the texture pointer slot.
bool KgGleich(const Treppen32Daten& a, const Treppen32Daten& b) {
    const auto* x = reinterpret_cast<const uint8_t*>(&a);
    const auto* y = reinterpret_cast<const uint8_t*>(&b);
    return std::memcmp(x, y, 148) == 0 && std::memcmp(x + 152, y + 152, sizeof(Treppen32Daten) - 152) == 0;
}

std::string KgStamm(const char* feld) { return std::string(feld, strnlen(feld, 16)); }

double KgRund(double v) { return ovausb::RundeAuf(v, 5); }

}  // namespace trkenngott_modell_impl

namespace treppe {

using namespace trkenngott_modell_impl;

void KenngottModellUebernehmen(const Treppen32Daten& t, CTrKennGott& m) {
    const int32_t art = t.seite2.gelaenderArt;
    m.GelaenderForm = art == 4 ? 0 : art == 6 ? 2 : art == 7 ? 3 : 1;
    m.Hoehe = t.kenngott.hoehe;
    m.Gespiegelt = t.kenngott.laufrichtung != 0;
    m.MitPfostenAmAustritt = t.kenngott.pfostenAmAustritt == 1;
    m.BolzenName = KgStamm(t.kenngott.bolzenName);
    m.PfostenName = KgStamm(t.kenngott.pfostenName);
    m.StaebeName = KgStamm(t.kenngott.staebeName);
}

void KenngottSymbolTypSetzen(Treppen32Daten* t, const CTrKennGott& m) {
    if (!t) return;
    if (m.IstSpindel()) {
        t->kenngott.symbolTyp = 6;
        t->seite2.gelaenderArt = 4;
    } else {
        t->kenngott.symbolTyp = m.ModellArt == 4 ? 9 : 0;
    }
}

CTrKennGott* KenngottModellAktuellAus(const char* einstellungen, Treppen32Daten* t) {
    if (!t) return nullptr;
    KgCache& c = KgDerCache();
    if (c.gueltig && KgGleich(*t, c.kopie)) return &c.modell;
    CTrKennGott& m = c.modell;
    try {
        m.Leeren();
        m.Grundwerte();
        KenngottModellUebernehmen(*t, m);
        char pfad[256] = {};
        KenngottDateiPfadAus(einstellungen, t->kenngott.modellName, pfad, sizeof pfad);
        m.LeseModell(pfad);
        // The timber stringer model's polygonal railing is not built here.
        m.BaueGrundrissStrecken();
        m.BerechneKlickpunkte();
    } catch (int) {
        c.gueltig = false;
        std::memset(&c.kopie, 0, sizeof c.kopie);
        return nullptr;
    }
    KenngottSymbolTypSetzen(t, m);
    c.kopie = *t;
    c.gueltig = true;
    return &m;
}

CTrKennGott* KenngottModellAktuell(Treppen32Daten* t) { return KenngottModellAktuellAus(ovausb::GetIniPath(), t); }

void KenngottModellVergessen() {
    KgDerCache().gueltig = false;
    KgDerCache().modell.Leeren();
}

void KenngottPlanLage(const Treppen32Daten& t, double* x, double* y, double* winkel) {
    const TreppeKenngott& k = t.kenngott;
    const int e = k.bezugsEcke != 0 ? 1 : 0;
    *x = KgRund(k.planX[e]);
    *y = KgRund(k.planY[e]);
    double dx = KgRund(double(k.planX[1]) - k.planX[0]), dy = KgRund(double(k.planY[1]) - k.planY[0]);
    if (std::fabs(dx) < 1e-6) dx = 0;
    if (std::fabs(dy) < 1e-6) dy = 0;
    *winkel = std::hypot(dx, dy) < 1e-6 ? 0 : std::atan2(dy, dx) * 180 / 3.14159265358979323846;
}

void KenngottBezugspunktAus(const char* einstellungen, Treppen32Daten* t, double* x, double* y) {
    *x = *y = 0;
    const CTrKennGott* m = KenngottModellAktuellAus(einstellungen, t);
    if (!m) return;
    const int e = t->kenngott.bezugsEcke != 0 ? 1 : 0;
    *x = m->KlickX[e];
    *y = m->KlickY[e];
}

bool KenngottOeffnungAus(const char* einstellungen, const Treppen32Daten& t, std::vector<double>& xy) {
    xy.clear();
    // The opening always reads the model anew; the model may change the copy's symbol type.
    KenngottModellVergessen();
    Treppen32Daten kopie = t;
    const CTrKennGott* m = KenngottModellAktuellAus(einstellungen, &kopie);
    if (!m) return false;
    double x0 = 0, y0 = 0, winkel = 0, ax = 0, ay = 0;
    KenngottPlanLage(kopie, &x0, &y0, &winkel);
    const int e = kopie.kenngott.bezugsEcke != 0 ? 1 : 0;
    ax = m->KlickX[e], ay = m->KlickY[e];
    const double a = (winkel - 90) * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    for (size_t i = 0; i + 1 < m->Grundriss.size() && xy.size() < 2 * kKenngottOeffnungsPunkte; i += 2) {
        const double px = m->Grundriss[i] - ax, py = m->Grundriss[i + 1] - ay;
        xy.push_back(float(px * c - py * s + x0));
        xy.push_back(float(px * s + py * c + y0));
    }
    return true;
}

bool KenngottOeffnung(const Treppen32Daten& t, std::vector<double>& xy) {
    return KenngottOeffnungAus(ovausb::GetIniPath(), t, xy);
}

}  // namespace treppe

OVAUSB_API int Treppen32KenngottInvalidiere(const char* model) {
    using namespace trkenngott_modell_impl;
    const KgCache& c = KgDerCache();
    if (!model || _strnicmp(model, c.kopie.kenngott.modellName, sizeof c.kopie.kenngott.modellName) == 0)
        treppe::KenngottModellVergessen();
    return 1;
}
