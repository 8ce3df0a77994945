// Openings: the outlines of a constructed window on its two wall faces and its plan reference
// points.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Fenster32.h"
#include "FensterKonst.h"
#include "OvAusb.h"

namespace oefflmp_impl {

bool Kopieren(const ovausb::KonturDaten& k, const FensterKonstDaten& r, float wert,
              OeffnungsDaten& ziel, double& xmin, double& xmax) {
    if (k.empty()) return true;
    ziel.punkte = static_cast<OeffnungsPunkt*>(std::calloc(k.size(), sizeof(OeffnungsPunkt)));
    if (!ziel.punkte) return false;
    ziel.anzahl = int32_t(k.size());
    ziel.wert = wert;
    for (size_t i = 0; i < k.size(); ++i) {
        const double x = k[i].x + r.D(ovausb::fk::Bezugspunkt);
        ziel.punkte[i] = {k[i].flag, float(x), float(k[i].y + r.D(ovausb::fk::Bruestungshoehe)), 0};
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
    }
    return true;
}

double MinX(const OeffnungsDaten& d, bool max) {
    double v = max ? -1e30 : 1e30;
    for (int32_t i = 0; i < d.anzahl; ++i)
        v = max ? std::max(v, double(d.punkte[i].x)) : std::min(v, double(d.punkte[i].x));
    return v;
}

}  // namespace oefflmp_impl

OVAUSB_API int EndeOeffnung(OeffnungsDaten* d) {
    if (d && d->anzahl > 0 && d->punkte) {
        std::free(d->punkte);
        d->punkte = nullptr;
        d->anzahl = 0;
    }
    return 1;
}

OVAUSB_API int HoleFensterOeffnung(const FensterKonstDaten* r, OeffnungsDaten* innen,
                                   OeffnungsDaten* aussen) {
    if (innen) *innen = OeffnungsDaten{};
    if (aussen) *aussen = OeffnungsDaten{};
    if (!r || !innen || !aussen) return 1;
    namespace fk = ovausb::fk;
    double xmin = 1e30, xmax = -1e30, dummyMin = 1e30, dummyMax = -1e30;
    oefflmp_impl::Kopieren(r->aussenKontur, *r, float(r->D(fk::Anschlagtiefe)), *aussen, xmin, xmax);
    double wert = r->D(fk::Wanddicke) - r->D(fk::Anschlagtiefe);
    if (r->I(fk::Wandanschlag) != 2) wert -= r->D(fk::Rahmendicke);
    if (wert < 0) wert = 0;
    oefflmp_impl::Kopieren(r->innenKontur, *r, float(wert), *innen, dummyMin, dummyMax);
    // Seen from the other face: x mirrored about the middle of the outer outline.
    const double e = (xmin + xmax) / 2;
    for (OeffnungsDaten* d : {aussen, innen})
        for (int32_t i = 0; i < d->anzahl; ++i) d->punkte[i].x = float(e - (d->punkte[i].x - e));
    return 1;
}

namespace oefflmp_impl {

int AusAnschlag(FensterHandle* h, float* x, float* y) {
    const FensterKonstDaten& r = *h->konstruktion;
    namespace fk = ovausb::fk;
    double w = 0;
    switch (r.Typ()) {
    case 3: w = r.D(fk::S_Breite); break;
    case 5: w = r.D(fk::A_Breite); break;
    case 10: w = r.D(fk::M_Breite); break;
    case 6: w = r.D(fk::T_Breite); break;
    default: return 0;
    }
    const float f = float(w * 0.01), a = float(r.D(fk::AnschlagbreiteLinks) * 0.01),
                b = float(r.D(fk::AnschlagbreiteRechts) * 0.01);
    switch (r.I(fk::Wandanschlag)) {
    case 1: x[0] = a, x[1] = a + f, x[2] = a + f + b, x[3] = 0; break;
    case 2: x[0] = -a, x[1] = b + f, x[2] = f, x[3] = 0; break;
    default: x[0] = 0, x[1] = f, x[2] = f, x[3] = 0; break;
    }
    const float t = float(r.D(fk::Wanddicke) * 0.005);
    y[0] = y[1] = -t;
    y[2] = y[3] = t;
    return 1;
}

}  // namespace oefflmp_impl

OVAUSB_API int HoleFensterBezugspunkteEx2(FensterHandle* h, const void*, float* x, float* y) {
    if (!x || !y || !ovausb::LiveFenster().Contains(h) || h->istKatalog || !h->konstruktion)
        return 0;
    return oefflmp_impl::AusAnschlag(h, x, y);
}

OVAUSB_API int HoleFensterBezugspunkte(FensterHandle* h, float* x, float* y) {
    if (!x || !y || !ovausb::LiveFenster().Contains(h) || h->istKatalog || !h->konstruktion)
        return 0;
    if (h->typ == 6) return HoleFensterBezugspunkteEx2(h, nullptr, x, y);
    if (h->typ < 0 || h->typ > 3) return 0;
    const FensterKonstDaten& r = *h->konstruktion;
    OeffnungsDaten innen{}, aussen{};
    HoleFensterOeffnung(&r, &innen, &aussen);
    int ok = 1;
    if (aussen.anzahl < 1 || innen.anzahl < 1) {
        ok = 0;
    } else if (r.Typ() == 3 || r.Typ() == 10) {
        x[0] = float(oefflmp_impl::MinX(aussen, false) * 0.01);
        x[1] = float(oefflmp_impl::MinX(aussen, true) * 0.01);
        x[2] = float(oefflmp_impl::MinX(innen, true) * 0.01);
        x[3] = float(oefflmp_impl::MinX(innen, false) * 0.01);
    } else if (r.Typ() == 5 || r.Typ() == 6) {
        x[0] = aussen.punkte[0].x * 0.01f;
        x[1] = aussen.punkte[aussen.anzahl - 1].x * 0.01f;
        x[2] = innen.punkte[innen.anzahl - 1].x * 0.01f;
        x[3] = innen.punkte[0].x * 0.01f;
    } else {
        ok = 0;
    }
    if (ok) {
        const float t = float(r.D(ovausb::fk::Wanddicke) * 0.005);
        y[0] = y[1] = -t;
        y[2] = y[3] = t;
    }
    EndeOeffnung(&innen);
    EndeOeffnung(&aussen);
    return ok;
}

OVAUSB_API int HoleFensterBezugspunkteEx(FensterHandle* h, const void* wallRun, float* x, float* y) {
    if (!wallRun) return HoleFensterBezugspunkte(h, x, y);
    if (!ovausb::LiveFenster().Contains(h) || h->typ < 0 || h->typ > 3) return 0;
    return HoleFensterBezugspunkteEx2(h, wallRun, x, y);
}
