// The variable railing sides of a stair: the per-point adjustments of the side's path (left
// out, offset, shifted along a segment), the adjusted path the railing is built upon, and the
// material and texture setters of a side's railing.
#include <cmath>
#include <cstring>
#include <algorithm>
#include <new>

#include "GeoKlassen.h"
#include "Treppe32Handle.h"
#include "TreppeSeiten.h"
#include "VarGel.h"

namespace trepp32_seiten_impl {

using treppe32::Treppe32;
using treppe32::TreppeVarGelData;

bool Gueltig(const TreppeVarGelPolyProp* props, int32_t count, int32_t index) {
    return props && index >= 0 && index < count;
}

// The side record of a variable railing side, -1 or -2; null otherwise.
TreppeVarGelData* Seite(Treppen32Handle h, int32_t seite) {
    if (!treppe32::IstTreppe(h) || (seite != -1 && seite != -2)) return nullptr;
    const int s = -seite - 1;
    const int32_t art = s == 0 ? h->daten.seite1.gelaenderArt : h->daten.seite2.gelaenderArt;
    return art == treppe32::kVarGelArt ? h->seite[s] : nullptr;
}

// p moved by d along the segment a -> b; unchanged for a segment or distance below 1e-5.
Punkt3 Verschieben(const Punkt3& p, const Punkt3& a, const Punkt3& b, double d) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double laenge = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (laenge < 0.00001 || std::fabs(d) <= 0.00001) return p;
    return {a.x + d * dx / laenge, a.y + d * dy / laenge, a.z + d * dz / laenge};
}

}  // namespace trepp32_seiten_impl

namespace treppe32 {

using namespace trepp32_seiten_impl;

bool PfadAnpassen(const std::vector<Punkt3>& ein, const TreppeVarGelPolyProp* props,
                  int32_t anzahl, std::vector<Punkt3>& aus) {
    aus = ein;
    if (!props || anzahl <= 0) return true;
    const int n = int(ein.size());
    if (n < 2) return false;
    for (int i = 0; i < n && i < anzahl; ++i) {
        aus[size_t(i)].x += ovausb::RundeAuf(props[i].dx, 5);
        aus[size_t(i)].y += ovausb::RundeAuf(props[i].dy, 5);
        aus[size_t(i)].z += ovausb::RundeAuf(props[i].dz, 5);
    }
    const std::vector<Punkt3> versetzt = aus;
    for (int i = 0; i < n && i < anzahl; ++i) {
        const double s = ovausb::RundeAuf(props[i].verschiebung, 5);
        Punkt3 p;
        const Punkt3& q = versetzt[size_t(i)];
        if (i == 0) p = Verschieben(q, versetzt[0], versetzt[1], s);
        // A positive shift moves the last point into the path, as it does the first.
        else if (i == n - 1) p = Verschieben(q, versetzt[size_t(n - 1)], versetzt[size_t(n - 2)], s);
        else if (s > 0) p = Verschieben(q, q, versetzt[size_t(i + 1)], s);
        else p = Verschieben(q, q, versetzt[size_t(i - 1)], -s);
        if (props[i].flags & 2) p.z = q.z;
        aus[size_t(i)] = p;
    }
    return true;
}

}  // namespace treppe32

OVAUSB_API int TreppeVarGelDataPolyPropsNew(TreppeVarGelPolyProp** props, int32_t count,
                                            const TreppeVarGelPolyProp* old, int32_t oldCount) {
    if (!props) return 0;
    // The old array may be the caller's current one: it is copied before it goes.
    TreppeVarGelPolyProp* neu = nullptr;
    if (count > 0) {
        neu = new (std::nothrow) TreppeVarGelPolyProp[size_t(count)]();
        if (neu && old && oldCount > 0)
            std::memcpy(neu, old, sizeof(TreppeVarGelPolyProp) * size_t(std::min(count, oldCount)));
    }
    TreppeVarGelDataPolyPropsDel(props);
    *props = neu;
    return neu ? 1 : 0;
}

OVAUSB_API void TreppeVarGelDataPolyPropsDel(TreppeVarGelPolyProp** props) {
    if (!props) return;
    delete[] *props;
    *props = nullptr;
}

OVAUSB_API int TreppeVarGelDataPolyPropSetFlag(TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, uint32_t bits) {
    if (!trepp32_seiten_impl::Gueltig(props, count, index)) return 0;
    props[index].flags |= bits;
    return 1;
}

OVAUSB_API int TreppeVarGelDataPolyPropDelFlag(TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, uint32_t bits) {
    if (!trepp32_seiten_impl::Gueltig(props, count, index)) return 0;
    props[index].flags &= ~bits;
    return 1;
}

OVAUSB_API int TreppeVarGelDataPolyPropHasFlag(const TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, uint32_t bits) {
    if (!trepp32_seiten_impl::Gueltig(props, count, index)) return 0;
    return (props[index].flags & bits) == bits ? 1 : 0;
}

OVAUSB_API int TreppeVarGelDataPolyPropGetVals(const TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, float* dx, float* dy, float* dz,
                                               float* shift) {
    if (!trepp32_seiten_impl::Gueltig(props, count, index)) return 0;
    const TreppeVarGelPolyProp& p = props[index];
    if (dx) *dx = p.dx;
    if (dy) *dy = p.dy;
    if (dz) *dz = p.dz;
    if (shift) *shift = p.verschiebung;
    return 1;
}

OVAUSB_API int TreppeVarGelDataPolyPropSetVals(TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, const float* dx, const float* dy,
                                               const float* dz, const float* shift) {
    if (!trepp32_seiten_impl::Gueltig(props, count, index)) return 0;
    TreppeVarGelPolyProp& p = props[index];
    if (dx) p.dx = *dx;
    if (dy) p.dy = *dy;
    if (dz) p.dz = *dz;
    if (shift) p.verschiebung = *shift;
    return 1;
}

OVAUSB_API int TreppeVarGelDataPolyPropIsMoved(const TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index) {
    if (!trepp32_seiten_impl::Gueltig(props, count, index)) return 0;
    const TreppeVarGelPolyProp& p = props[index];
    for (float v : {p.dx, p.dy, p.dz, p.verschiebung})
        if (std::fabs(ovausb::RundeAuf(v, 5)) > 0.00001) return 1;
    return 0;
}

OVAUSB_API int TreppeVarGelDataGenPoly(TreppeVarGelData* side, CPoly3D** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!side || !side->props) return 0;
    *out = new (std::nothrow) CPoly3D;
    if (!*out) return 0;
    if (!side->pfad || side->pfad->anzahl < 2) return 0;
    std::vector<Punkt3> ein, aus;
    for (int i = 0; i < side->pfad->anzahl; ++i) {
        const VarGelPunkt& p = side->pfad->punkte[i];
        ein.push_back({ovausb::RundeAuf(p.x, 5), ovausb::RundeAuf(p.y, 5), ovausb::RundeAuf(p.z, 5)});
    }
    if (!treppe32::PfadAnpassen(ein, side->props, side->PropAnzahl(), aus)) return 0;
    for (const Punkt3& p : aus) (*out)->Add(p.x, p.y, p.z);
    return 1;
}

OVAUSB_API void TreppeVarGelDataGenPolyEnd(CPoly3D** poly) {
    if (!poly) return;
    delete *poly;
    *poly = nullptr;
}

OVAUSB_API int TreppeVarGelSetMaterial(Treppen32Handle handle, int32_t side, int32_t index,
                                       const void* material) {
    TreppeVarGelData* s = trepp32_seiten_impl::Seite(handle, side);
    if (!s || !material || index < 0) return 0;
    return VarGelSetMaterial(s->gelaender, uint32_t(index), static_cast<const matTyp*>(material));
}

OVAUSB_API int TreppeVarGelSetTexture(Treppen32Handle handle, int32_t side, int32_t index,
                                      const char* name) {
    TreppeVarGelData* s = trepp32_seiten_impl::Seite(handle, side);
    if (!s || index < 0) return 0;
    return ReplaceTexBufferItem(name, index, &s->texBuffer);
}
