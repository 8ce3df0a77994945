// Ceiling openings and 3D contours of conventional stairs, by stair type, from the 1152-byte
// stair record (centimetres). The catalogue stair (type 10) takes its outline from its model;
// types 9 and 11 take theirs from their own geometry, which this library does not hold yet: they
// are refused.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "OvAusb.h"
#include "OvAusbIntern.h"
#include "OvUtil.h"
#include "TrKennGott.h"
#include "Treppen32.h"

namespace treppenoeffnung_impl {

constexpr double kPi = 3.14159265358979323846;

struct Treppe {
    const uint8_t* b;
    double d(int off) const { return ovausb::GetF64(b + off); }
    int32_t i(int off) const { return ovausb::GetI32(b + off); }
};

struct P3 {
    double x, y, z;
    int32_t flag;
};

double Rad(double grad) { return grad * kPi / 180.0; }

// The outline's points, in a block one point longer than the outline.
bool Fuellen(OeffnungsDaten* out, const std::vector<P3>& p) {
    out->punkte = static_cast<OeffnungsPunkt*>(std::calloc(p.size() + 1, sizeof(OeffnungsPunkt)));
    if (!out->punkte) return false;
    out->anzahl = int32_t(p.size());
    out->wert = 0;
    for (size_t k = 0; k < p.size(); ++k)
        out->punkte[k] = {p[k].flag, float(p[k].x), float(p[k].y), float(p[k].z)};
    return true;
}

void Verschieben(std::vector<P3>& p, double dx) {
    for (P3& q : p) q.x -= dx;
}

// Landing sizes of the L- and U-shaped stairs (types 2 and 3) shared by outline and contour.
struct Podest {
    double L = 0, D = 0, m = 0, q = 0, Y = 0;
    bool ok = false;
};

Podest Typ2(const Treppe& t) {
    Podest r;
    const int k = t.i(184);
    if (k == 2) {
        const double e = t.d(320) - t.d(328);
        r.m = std::max(t.d(896), e);
        r.q = std::max(e, t.d(616));
        r.L = t.d(296) + t.d(200) + t.d(32) + r.m;
        r.D = t.d(304) + t.d(208) + t.d(32) + r.m - t.d(360);
    } else if (k == 3 || k == 4) {
        r.q = t.i(592) == 2 ? (t.d(616) - t.d(808)) / 2 + t.d(808) : 0;
        r.m = t.i(872) == 2 ? std::max(t.d(1088), t.d(896)) : 0;
        r.D = t.d(304) + t.d(208) + t.d(40) + t.d(248);
        r.L = (t.d(264) - 1) * t.d(280) + t.d(296) + r.q + t.d(32) + r.m;
    } else {
        return r;
    }
    r.ok = true;
    return r;
}

Podest Typ3(const Treppe& t) {
    Podest r;
    const int k = t.i(184);
    if (k == 2) {
        const double e = t.d(336) - t.d(344);
        r.m = std::max(t.d(896), e);
        r.q = std::max(e, t.d(616));
        r.L = t.d(296) + t.d(200) + t.d(256) + r.m;
        r.D = t.d(304) + t.d(208) + t.d(256) + r.m;
    } else if (k == 3 || k == 4) {
        const double u = t.i(592) == 2 ? (t.d(616) - t.d(808)) / 2 + t.d(808) : 0;
        r.m = t.i(872) == 2 ? (t.d(896) - t.d(1088)) / 2 + t.d(1088) : 0;
        r.q = 0;
        r.L = t.d(296) + t.d(200) + t.d(32) + r.m + u;
        r.D = t.d(304) + t.d(208) + t.d(32) + r.m + u;
    } else {
        return r;
    }
    r.Y = r.D <= r.L ? 2 * t.d(248) + t.d(256) + r.m + r.q : t.d(312) + t.d(256) + 2 * t.d(248);
    r.ok = true;
    return r;
}

// The ceiling opening in plan (z 0).
bool Oeffnung(const Treppe& t, std::vector<P3>& p) {
    auto add = [&p](double x, double y, int32_t flag = 0) { p.push_back({x, y, 0, flag}); };
    switch (t.i(180)) {
    case 10: {
        // A catalogue stair whose model cannot be read has an empty opening.
        std::vector<double> xy;
        treppe::KenngottOeffnung(*reinterpret_cast<const Treppen32Daten*>(t.b), xy);
        for (size_t k = 0; k + 1 < xy.size(); k += 2) add(xy[k], xy[k + 1]);
        return true;
    }
    case 1:
        add(0, 0), add(t.d(200), 0), add(t.d(200), t.d(40)), add(0, t.d(40));
        return true;
    case 2: {
        const Podest r = Typ2(t);
        if (!r.ok) return false;
        const double x5 = t.d(0) - (t.d(32) + r.m + r.q + t.d(248)), y = 2 * t.d(248) + t.d(40);
        add(t.d(0) - r.L, 0), add(t.d(0), 0), add(t.d(0), r.D), add(x5, r.D), add(x5, y), add(t.d(0) - r.L, y);
        return true;
    }
    case 3: {
        const Podest r = Typ3(t);
        if (!r.ok) return false;
        add(t.d(0) - r.L, 0), add(t.d(0), 0), add(t.d(0), t.d(320)), add(t.d(0) - r.D, t.d(320));
        add(t.d(0) - r.D, r.Y), add(t.d(0) - r.L, r.Y);
        return true;
    }
    case 4: {
        const double x3 = t.d(208) - (t.d(40) - 2 * t.d(248)), y = 2 * t.d(248) + t.d(40);
        add(0, 0), add(t.d(208), 0), add(t.d(208), t.d(216)), add(x3, t.d(216)), add(x3, y), add(0, y);
        Verschieben(p, t.d(208) - t.d(0));
        return true;
    }
    case 5: {
        add(0, 0), add(t.d(208), 0), add(t.d(208), t.d(216)), add(t.d(208) - t.d(224), t.d(216));
        if (t.d(328) <= 20 || (t.d(208) - t.d(40)) / t.d(328) > 1.5) {
            if (std::fabs(t.d(208) - t.d(224)) >= 0.0001) {
                const double y = t.d(224) <= t.d(208) ? t.d(40) : t.d(216) - t.d(40);
                add(t.d(208) - t.d(224), y), add(0, y);
            }
        } else {
            add(t.d(208) - t.d(224), t.d(216) - t.d(40)), add(t.d(208) - t.d(40), t.d(216) - t.d(40));
            add(t.d(208) - t.d(40), t.d(40)), add(0, t.d(40));
        }
        Verschieben(p, t.d(208) - t.d(0));
        return true;
    }
    case 6: {
        const double r = t.d(376), c = t.d(24) / 2, schritt = (t.d(208) - t.d(416)) / 12;
        for (int j = 0; j < 13; ++j) {
            const double w = Rad(t.d(216) + t.d(416) - 180 + j * schritt);
            add(std::cos(w) * r + c, std::sin(w) * r + c, 1);
        }
        add(c, c);
        return true;
    }
    case 7: {
        const int n = 2 * int(t.d(256) - 1);
        const int m = n / 2 - 1;
        if (m < 1) return false;
        const double r = t.d(280), s = t.d(288) / m, ri = r - t.d(248);
        for (int k = 0; k <= m; ++k) {
            const double w = Rad(-90 + k * s);
            add(std::cos(w) * r, std::sin(w) * r + r, (k > 0 && k < m) ? 1 : 0);
        }
        for (int k = 0; k <= m; ++k) {
            const double w = Rad(t.d(288) - 90 - k * s);
            add(std::cos(w) * ri, std::sin(w) * ri + r, (k > 0 && k < m) ? 1 : 0);
        }
        return true;
    }
    case 8: {
        const double w = t.d(32);
        const double s = std::fabs(t.d(192)) <= 1e-5 ? 0 : -std::tan(Rad(t.d(192))) * w;
        add(0, 0), add(t.d(224), 0), add(t.d(224) + s, w), add(s, w);
        return true;
    }
    default: return false;
    }
}

// Base height of the 3D contour by landing kind.
double Basis(const Treppe& t, int g, int r, int o2, int o34) {
    const double root = std::sqrt(t.d(g) * t.d(g) + t.d(r) * t.d(r));
    const double c = root > 1e-6 ? t.d(g) / root : 1;
    const int k = t.i(184);
    if (k == 2) return -t.d(o2) / c;
    if (k == 3 || k == 4) return -t.d(o34) / c;
    return 0;
}

bool Kontur(const Treppe& t, std::vector<P3>& p) {
    auto add = [&p](double x, double y, double z, int32_t flag = 0) {
        p.push_back({double(float(x)), double(float(y)), double(float(z)), flag});
    };
    switch (t.i(180)) {
    case 1: {
        const double h = Basis(t, 256, 272, 312, 280);
        add(0, 0, h), add(t.d(200), 0, h + t.d(192)), add(t.d(200), t.d(40), h + t.d(192)), add(0, t.d(40), h);
        return true;
    }
    case 8: {
        const double w = t.d(32);
        const double s = std::fabs(t.d(192)) <= 1e-5 ? 0 : -std::tan(Rad(t.d(192))) * w;
        const double z0 = t.d(48) - t.d(208) * std::sqrt(t.d(224) * t.d(224) + t.d(304) * t.d(304)) / t.d(224);
        add(0, 0, z0), add(t.d(224), 0, z0 + t.d(304)), add(t.d(224) + s, w, z0 + t.d(304)), add(s, w, z0);
        return true;
    }
    case 6: {
        const double e = t.d(24) / 2, r = t.d(376), s = (t.d(208) - t.d(416)) / 12;
        const double th = t.d(200) / 13, z0 = t.d(304) - t.d(240), w0 = t.d(216) + t.d(416) - 180;
        for (int j = 0; j <= 12; ++j) add(std::cos(Rad(w0 + j * s)) * r + e, std::sin(Rad(w0 + j * s)) * r + e, z0 + j * th, 1);
        for (int j = 0; j <= 12; ++j)
            add(std::cos(Rad(w0 + (13 - j) * s)) * 5 + e, std::sin(Rad(w0 + (13 - j) * s)) * 5 + e,
                z0 + t.d(200) - (j + 1) * th, 1);
        return true;
    }
    default: return false;
    }
}

}  // namespace treppenoeffnung_impl

OVAUSB_API int HoleTreppenOeffnung(const void* stair, OeffnungsDaten* out) {
    if (!stair || !out) return 0;
    *out = OeffnungsDaten{};
    const treppenoeffnung_impl::Treppe t{static_cast<const uint8_t*>(stair)};
    std::vector<treppenoeffnung_impl::P3> p;
    if (!treppenoeffnung_impl::Oeffnung(t, p)) {
        OvUtil_Message("Unbekannter Treppentyp !", nullptr, nullptr, "oefflmp", 107);
        return 0;
    }
    return treppenoeffnung_impl::Fuellen(out, p) ? 1 : 0;
}

OVAUSB_API int TreppenHole3DKontur(const void* stair, int32_t* count, float** points) {
    if (count) *count = 0;
    if (!stair || !count || !points) return 0;
    *points = nullptr;
    const treppenoeffnung_impl::Treppe t{static_cast<const uint8_t*>(stair)};
    std::vector<treppenoeffnung_impl::P3> p;
    if (!treppenoeffnung_impl::Kontur(t, p) || p.empty()) return 0;
    *points = static_cast<float*>(std::calloc(p.size() * 3, sizeof(float)));
    if (!*points) return 0;
    for (size_t k = 0; k < p.size(); ++k) {
        (*points)[3 * k] = float(p[k].x * 0.01);
        (*points)[3 * k + 1] = float(p[k].y * 0.01);
        (*points)[3 * k + 2] = float(p[k].z * 0.01);
    }
    *count = int32_t(p.size());
    return 1;
}

OVAUSB_API void TreppenKonturFreigeben(float** points) {
    if (!points) return;
    std::free(*points);
    *points = nullptr;
}
