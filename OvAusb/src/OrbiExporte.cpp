// The flat free-form stair interface: every export looks its handles up among the live ones,
// forwards to the generator or the drawer and turns results into plain values and arrays that
// this library allocates and frees. No exception leaves an export.
#include <cstdlib>
#include <cstring>
#include <new>

#include "LiveHandles.h"
#include "OrbiDrawer.h"
#include "OrbiGen.h"
#include "OvAusbOrbi.h"

using orbi::COrbiDrawer;
using orbi::COrbiStairGen;
using orbi::Point2;
using orbi::Point3;

namespace orbiexport_detail {

ovausb::LiveHandles& Treppen() {
    static ovausb::LiveHandles live;
    return live;
}
ovausb::LiveHandles& Zeichner() {
    static ovausb::LiveHandles live;
    return live;
}

COrbiStairGen* Gen(OrbiStairHandle h) {
    return Treppen().Contains(h) ? reinterpret_cast<COrbiStairGen*>(h) : nullptr;
}
COrbiDrawer* Dr(OrbiDrawerHandle d) {
    return Zeichner().Contains(d) ? reinterpret_cast<COrbiDrawer*>(d) : nullptr;
}
OrbiStairHandle Neu(COrbiStairGen* g) {
    Treppen().Add(g);
    return reinterpret_cast<OrbiStairHandle>(g);
}

template <class F>
int Sicher(F&& f) {
    try {
        return f();
    } catch (...) {
        return 0;
    }
}

template <class T, class Q>
T* Liste(const std::vector<Q>& v) {
    static_assert(sizeof(T) == sizeof(Q));
    T* p = static_cast<T*>(std::malloc(v.empty() ? 1 : v.size() * sizeof(T)));
    if (p && !v.empty()) std::memcpy(p, v.data(), v.size() * sizeof(T));
    return p;
}

int VEC2Liste(bool ok, const std::vector<Point2>& v, OrbiVEC2** pts, uint32_t* n) {
    if (!ok || !pts || !n) return 0;
    OrbiVEC2* p = Liste<OrbiVEC2>(v);
    if (!p) return 0;
    *pts = p;
    *n = uint32_t(v.size());
    return 1;
}

}  // namespace orbiexport_detail

using namespace orbiexport_detail;

// ---- life cycle and storage ----

OVAUSB_API int OrbiStairCreate(int32_t kind, OrbiStairHandle* out) {
    return Sicher([&] {
        if (!out) return 0;
        COrbiStairGen* g = new (std::nothrow) COrbiStairGen(kind, 0, 0);
        if (!g) return 0;
        *out = Neu(g);
        return 1;
    });
}

OVAUSB_API int OrbiStairCopyHandle(OrbiStairHandle h, OrbiStairHandle* out) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !out) return 0;
        COrbiStairGen* k = orbi::KloneOrbiStair(*g);
        if (!k) return 0;
        *out = Neu(k);
        return 1;
    });
}

OVAUSB_API int FreeOrbiStairHandle(OrbiStairHandle h) {
    COrbiStairGen* g = Gen(h);
    if (!g) return 0;
    Treppen().Remove(h);
    delete g;
    return 1;
}

OVAUSB_API int OrbiStairGetSaveBlobSize(OrbiStairHandle h, int32_t* size) {
    COrbiStairGen* g = Gen(h);
    if (!g || !size) return 0;
    *size = g->SaveBlobGroesse();
    return 1;
}

OVAUSB_API int OrbiStairGetSaveBlob(OrbiStairHandle h, void** blob, int32_t* size) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !blob || !size) return 0;
        const int32_t n = g->SaveBlobGroesse();
        uint8_t* b = static_cast<uint8_t*>(std::malloc(size_t(n)));
        if (!b) return 0;
        g->SaveBlobSchreiben(b);
        *blob = b;
        *size = n;
        return 1;
    });
}

OVAUSB_API int OrbiStairFreeGotSaveBlob(OrbiStairHandle h, void** blob) {
    if (!Gen(h)) return 0;
    if (blob) {
        std::free(*blob);
        *blob = nullptr;
    }
    return 1;
}

OVAUSB_API int OrbiStairRestoreFromBlob(OrbiStairHandle h, const void* blob, int32_t size) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        return g && g->RestoreFromBlob(static_cast<const uint8_t*>(blob), size) ? 1 : 0;
    });
}

// ---- parameters and segments ----

OVAUSB_API int OrbiStairGetVals(OrbiStairHandle h, void* vals) {
    COrbiStairGen* g = Gen(h);
    if (!g || !vals) return 0;
    g->GetVals(static_cast<uint8_t*>(vals));
    return 1;
}

OVAUSB_API int OrbiStairPutVals(OrbiStairHandle h, const void* vals, int32_t edited, int32_t, int32_t regenerate) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !vals) return 0;
        g->PutVals(static_cast<const uint8_t*>(vals), edited);
        if (regenerate & 0xFF) g->Draw2D(nullptr);
        return 1;
    });
}

OVAUSB_API int OrbiStairSetAnzSteigungen(OrbiStairHandle h, int32_t risers) {
    COrbiStairGen* g = Gen(h);
    if (!g) return 0;
    g->SetAnzSteigungen(risers);
    return 1;
}

OVAUSB_API int OrbiStairSetAnzSteigungenAuto(OrbiStairHandle h, int32_t automatic, int32_t force) {
    COrbiStairGen* g = Gen(h);
    if (!g) return 0;
    g->SetAnzSteigungenAuto((automatic & 0xFF) != 0, (force & 0xFF) != 0);
    return 1;
}

OVAUSB_API int OrbiStairGetSegCount(OrbiStairHandle h, int32_t* count) {
    COrbiStairGen* g = Gen(h);
    if (!g || !count) return 0;
    *count = int32_t(g->m_Segs.size());
    return 1;
}

OVAUSB_API int OrbiStairGetSegLength(OrbiStairHandle h, int32_t segment, float* length) {
    COrbiStairGen* g = Gen(h);
    if (!g || !length) return 0;
    *length = segment >= 0 && size_t(segment) < g->m_Segs.size() ? g->m_Segs[size_t(segment)].fLaenge : 0.0f;
    return 1;
}

OVAUSB_API int OrbiStairGetSegVals(OrbiStairHandle h, int32_t segment, uint8_t* landing, uint8_t* windAtStart) {
    COrbiStairGen* g = Gen(h);
    if (!g) return 0;
    if (landing && windAtStart && segment >= 0 && size_t(segment) < g->m_Segs.size()) {
        *landing = g->m_Segs[size_t(segment)].bPodest;
        *windAtStart = g->m_Segs[size_t(segment)].bWendeln;
    }
    return 1;
}

OVAUSB_API int OrbiStairSetSegVals(OrbiStairHandle h, int32_t segment, int32_t landing, int32_t windAtStart,
                                   int32_t regenerate) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g) return 0;
        g->SetSegVals(segment, uint8_t(landing), uint8_t(windAtStart), (regenerate & 0xFF) != 0);
        return 1;
    });
}

OVAUSB_API int OrbiStairGetLauflaenge(OrbiStairHandle h, float* length) {
    COrbiStairGen* g = Gen(h);
    if (!g || !length) return 0;
    *length = g->m_fLauflaenge;
    return 1;
}

OVAUSB_API int OrbiStairGetEleCnt(OrbiStairHandle h, int32_t* count) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !count) return 0;
        *count = 0;
        *count = g->EleCnt();
        return 1;
    });
}

OVAUSB_API int OrbiStairGetNeededClickCnt(OrbiStairHandle h, int32_t* count) {
    COrbiStairGen* g = Gen(h);
    if (!g || !count) return 0;
    *count = orbi::KindKlickAnzahl(g->m_Vals.Treppenform);
    return 1;
}

// ---- click points ----

OVAUSB_API int OrbiStairSetClickPnts(OrbiStairHandle h, const OrbiVEC2* points, uint32_t count, int32_t position,
                                     int32_t final) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !points || count == 0) return 0;
        std::vector<orbi::OrbiClickPnt> pnts(count);
        for (uint32_t i = 0; i < count; ++i) pnts[i] = {points[i].x, points[i].y, position};
        return g->SetClickPnts(pnts, (final & 0xFF) != 0) ? 1 : 0;
    });
}

OVAUSB_API int OrbiStairGetClickCnt(OrbiStairHandle h, int32_t* count) {
    COrbiStairGen* g = Gen(h);
    if (!g || !count) return 0;
    *count = int32_t(g->m_ClickPnts.size());
    return 1;
}

OVAUSB_API int OrbiStairGetClickPnts(OrbiStairHandle h, OrbiVEC2** array) {
    COrbiStairGen* g = Gen(h);
    if (!g || !array || !*array) return 0;
    for (size_t i = 0; i < g->m_ClickPnts.size(); ++i) (*array)[i] = {g->m_ClickPnts[i].x, g->m_ClickPnts[i].y};
    return 1;
}

OVAUSB_API int OrbiStairGetClickPnt(OrbiStairHandle h, int32_t index, OrbiVEC2* out) {
    COrbiStairGen* g = Gen(h);
    if (!g || !out) return 0;
    if (index < 0) index = 0;
    // Past the last point nothing is read.
    if (size_t(index) >= g->m_ClickPnts.size()) return 0;
    *out = {g->m_ClickPnts[size_t(index)].x, g->m_ClickPnts[size_t(index)].y};
    return 1;
}

OVAUSB_API int OrbiStairGetPntPos(OrbiStairHandle h, int32_t* position) {
    COrbiStairGen* g = Gen(h);
    if (!g || !position || g->m_ClickPnts.empty()) return 0;
    *position = g->m_ClickPnts[0].nPos;
    return 1;
}

namespace orbiexport_detail {

int Rechteck(OrbiStairHandle h, OrbiVEC2* mn, OrbiVEC2* mx, bool ohneLetzten) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !mn || !mx) return 0;
        Point2 a, b;
        if (!g->InputRect(a, b, ohneLetzten)) return 0;
        *mn = {a.x, a.y};
        *mx = {b.x, b.y};
        return 1;
    });
}

}  // namespace orbiexport_detail

OVAUSB_API int OrbiStairGetInputRect(OrbiStairHandle h, OrbiVEC2* mn, OrbiVEC2* mx) { return Rechteck(h, mn, mx, false); }
OVAUSB_API int OrbiStairGetInputRect2(OrbiStairHandle h, OrbiVEC2* mn, OrbiVEC2* mx) { return Rechteck(h, mn, mx, true); }

// ---- geometry ----

OVAUSB_API int OrbiStairGetContur(OrbiStairHandle h, OrbiVEC2** points, uint32_t* count) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        std::vector<Point2> v;
        return g ? VEC2Liste(g->Kontur(v), v, points, count) : 0;
    });
}

OVAUSB_API int OrbiStairGetHotSpots(OrbiStairHandle h, OrbiVEC2** points, uint32_t* count) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        std::vector<Point2> v;
        return g ? VEC2Liste(g->HotSpots(v), v, points, count) : 0;
    });
}

OVAUSB_API int OrbiStairGetCeilingHole(OrbiStairHandle h, OrbiVEC2** points, uint32_t* count) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        std::vector<Point2> v;
        return g ? VEC2Liste(g->CeilingHole(v), v, points, count) : 0;
    });
}

OVAUSB_API int OrbiStairGetCeilingHoleExt(OrbiStairHandle h, float level, OrbiVEC2** points, uint32_t* count) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        std::vector<Point2> v;
        return g ? VEC2Liste(g->CeilingHoleExt(level, v), v, points, count) : 0;
    });
}

OVAUSB_API int OrbiStairGetBottomPols(OrbiStairHandle h, uint32_t* polygons, OrbiVEC3** points, int32_t** counts) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !polygons || !points || !counts) return 0;
        *points = nullptr;
        *counts = nullptr;
        std::vector<Point3> p;
        std::vector<int32_t> n;
        if (!g->BottomPols(p, n)) return 1;
        OrbiVEC3* pp = Liste<OrbiVEC3>(p);
        int32_t* nn = Liste<int32_t>(n);
        if (!pp || !nn) {
            std::free(pp);
            std::free(nn);
            return 1;
        }
        *points = pp;
        *counts = nn;
        *polygons = uint32_t(n.size());
        return 1;
    });
}

OVAUSB_API int OrbiStairGet3DPathBalustrade(OrbiStairHandle h, int32_t side, OrbiVEC3** points, int32_t* count) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g || !points || !count) return 0;
        *points = nullptr;
        *count = 0;
        std::vector<Point3> p;
        if (!g->BalustradePath(side & 0xFF, p)) return 1;
        if (OrbiVEC3* pp = Liste<OrbiVEC3>(p)) {
            *points = pp;
            *count = int32_t(p.size());
        }
        return 1;
    });
}

OVAUSB_API int OrbiStairGetKvObj(OrbiStairHandle h, int32_t part, kvobjtyp** out, kv_slap_info_typ* info,
                                 float angle, float sx, float sy, float tx, float ty) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g) return 0;
        if (!out) return 1;
        *out = nullptr;
        const float tex[5] = {angle, sx, sy, tx, ty};
        *out = g->KvObj(part, info, tex);
        return 1;
    });
}

OVAUSB_API int OrbiStairGetZs(OrbiStairHandle h, OrbiTrittflaecheRec tread, float* bottom, float* top) {
    COrbiStairGen* g = Gen(h);
    if (!g) return 0;
    if (tread.nPnts == 0) return 1;
    const float dicke = g->m_Vals.StufenStaerke;
    if (bottom) *bottom = tread.z - dicke;
    if (top && dicke != 0) *top = tread.z;
    return 1;
}

namespace orbiexport_detail {

OrbiSeitenProfilRec* Profile(const std::vector<orbi::OrbiSeitenProfil>& v) {
    auto* p = static_cast<OrbiSeitenProfilRec*>(std::calloc(v.empty() ? 1 : v.size(), sizeof(OrbiSeitenProfilRec)));
    if (!p) return nullptr;
    for (size_t i = 0; i < v.size(); ++i) {
        p[i].nPnts = int32_t(v[i].Pnts.size());
        p[i].bRechts = v[i].bRechts;
        if (v[i].Pnts.empty()) continue;
        p[i].pPnts = static_cast<OrbiProfilPntRec*>(std::malloc(v[i].Pnts.size() * sizeof(OrbiProfilPntRec)));
        if (!p[i].pPnts) {
            p[i].nPnts = 0;
            continue;
        }
        for (size_t k = 0; k < v[i].Pnts.size(); ++k) {
            const orbi::OrbiProfilPnt& q = v[i].Pnts[k];
            p[i].pPnts[k] = {{q.oben.x, q.oben.y, q.oben.z}, {q.innen.x, q.innen.y, q.innen.z}, q.bPodest};
        }
    }
    return p;
}

void ProfileFrei(uint32_t n, OrbiSeitenProfilRec** p) {
    if (!p || !*p) return;
    for (uint32_t i = 0; i < n; ++i)
        if ((*p)[i].nPnts != 0) std::free((*p)[i].pPnts);
    std::free(*p);
    *p = nullptr;
}

}  // namespace orbiexport_detail

OVAUSB_API int OrbiStairGetConstruction(OrbiStairHandle h, uint32_t* treadCount, OrbiTrittflaecheRec** treads,
                                        int32_t* outlineCount, OrbiSeitenProfilRec** inner,
                                        OrbiSeitenProfilRec** outer, float* stepThickness) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g) return 0;
        if (stepThickness) *stepThickness = g->m_Vals.StufenStaerke;
        if (!treadCount || !treads || !outlineCount || !inner) return 1;
        *treadCount = 0, *treads = nullptr, *outlineCount = 0, *inner = nullptr;
        if (outer) *outer = nullptr;
        orbi::OrbiStepResult r;
        int32_t nKontur = 0;
        if (!orbi::Konstruktionslisten(*g, r, nKontur)) return 1;
        *outlineCount = nKontur;
        auto* t = static_cast<OrbiTrittflaecheRec*>(std::calloc(r.treads.empty() ? 1 : r.treads.size(), sizeof(OrbiTrittflaecheRec)));
        if (!t) return 1;
        for (size_t i = 0; i < r.treads.size(); ++i) {
            const orbi::OrbiTrittflaeche& f = r.treads[i];
            t[i].pPnts = f.Pnts.empty() ? nullptr : Liste<OrbiVEC2>(f.Pnts);
            t[i].nPnts = t[i].pPnts ? int32_t(f.Pnts.size()) : 0;
            t[i].linksAussen = {f.linksAussen.x, f.linksAussen.y};
            t[i].rechtsAussen = {f.rechtsAussen.x, f.rechtsAussen.y};
            t[i].nRechts = f.nRechts;
            t[i].z = f.z;
        }
        *treads = t;
        *treadCount = uint32_t(r.treads.size());
        *inner = Profile(r.innen);
        if (outer) *outer = Profile(r.aussen);
        return 1;
    });
}

OVAUSB_API int OrbiStairDeleteGotConstruction(OrbiStairHandle h, uint32_t treadCount, OrbiTrittflaecheRec** treads,
                                              uint32_t profileCount, OrbiSeitenProfilRec** inner,
                                              OrbiSeitenProfilRec** outer) {
    if (!Gen(h)) return 0;
    if (treads && *treads) {
        for (uint32_t i = 0; i < treadCount; ++i)
            if ((*treads)[i].nPnts != 0) std::free((*treads)[i].pPnts);
        std::free(*treads);
        *treads = nullptr;
    }
    ProfileFrei(profileCount, inner);
    ProfileFrei(profileCount, outer);
    return 1;
}

OVAUSB_API int OrbiStairGet3DObjects(OrbiStairHandle h) { return Gen(h) ? 1 : 0; }

// ---- drawing and editing ----

OVAUSB_API int OrbiStairDraw2D(OrbiStairHandle h, OrbiDrawerHandle drawer) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        COrbiDrawer* d = Dr(drawer);
        if (!g || !d) return 0;
        g->Draw2D(d);
        return 1;
    });
}

OVAUSB_API int OrbiStairDraw2DEX(OrbiStairHandle h, OrbiDrawerHandle drawer, const float* transform, HDC__* dc,
                                 int32_t red, int32_t green, int32_t blue) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        COrbiDrawer* d = Dr(drawer);
        if (!g || !d || !transform) return 0;
        d->SetMatrix(transform);
        d->SetDC(dc);
        d->SetColor(uint8_t(red), uint8_t(green), uint8_t(blue));
        g->Draw2D(d);
        return 1;
    });
}

OVAUSB_API int OrbiStairResetEdit(OrbiStairHandle h, int32_t what, int32_t regenerate) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g) return 0;
        g->ResetEdit(what, (regenerate & 0xFF) != 0);
        return 1;
    });
}

OVAUSB_API int OrbiStairSetSelectedPart(OrbiStairHandle h, int32_t part) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g) return 0;
        g->SetSelectedPart(uint32_t(part));
        return 1;
    });
}

OVAUSB_API int OrbiStairStart2dMoveSelectedPart(OrbiStairHandle h, const OrbiVEC2* start, int32_t, int32_t flag) {
    COrbiStairGen* g = Gen(h);
    if (!g || !start) return 0;
    g->Start2dMove({start->x, start->y}, uint8_t(flag));
    return 1;
}

OVAUSB_API int OrbiStairContinue2dMoveSelectedPart(OrbiStairHandle h, const OrbiVEC2* point) {
    COrbiStairGen* g = Gen(h);
    if (!g || !point) return 0;
    g->Continue2dMove({point->x, point->y});
    return 1;
}

OVAUSB_API int OrbiStairEnd2dMoveSelectedPart(OrbiStairHandle h) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g) return 0;
        g->End2dMove(false);
        return 1;
    });
}

OVAUSB_API int OrbiStairEnd2dMoveSelectedPartEX(OrbiStairHandle h, int32_t dropSteps) {
    return Sicher([&] {
        COrbiStairGen* g = Gen(h);
        if (!g) return 0;
        g->End2dMove((dropSteps & 0xFF) != 0);
        return 1;
    });
}

OVAUSB_API int OrbiStairAbort2dMoveSelectedPart(OrbiStairHandle h) {
    COrbiStairGen* g = Gen(h);
    if (!g) return 0;
    g->Abort2dMove();
    return 1;
}

// ---- release (the handle is not looked at) ----

OVAUSB_API int OrbiStairFreeVEC2List(OrbiStairHandle, OrbiVEC2** list) {
    if (list) {
        std::free(*list);
        *list = nullptr;
    }
    return 1;
}

OVAUSB_API int OrbiStairFreeVEC3List(OrbiStairHandle, OrbiVEC3** list) {
    if (list) {
        std::free(*list);
        *list = nullptr;
    }
    return 1;
}

OVAUSB_API int OrbiStairFreeLBSList(OrbiStairHandle, uint8_t** list) {
    if (list) {
        std::free(*list);
        *list = nullptr;
    }
    return 1;
}

OVAUSB_API int OrbiStairFreeBottomPols(OrbiStairHandle, uint32_t*, OrbiVEC3** points, int32_t** counts) {
    if (points) {
        std::free(*points);
        *points = nullptr;
    }
    if (counts) {
        std::free(*counts);
        *counts = nullptr;
    }
    return 1;
}

// ---- drawers and plan export ----

namespace orbiexport_detail {

OrbiDrawerHandle NeuerZeichner(COrbiDrawer* d) {
    Zeichner().Add(d);
    return reinterpret_cast<OrbiDrawerHandle>(d);
}

// The drawer, the stair and a fresh model of it; false for a dead handle or no model.
struct Export {
    COrbiDrawer* d = nullptr;
    COrbiStairGen* g = nullptr;
    orbi::OrbiStairModel m;
    orbi::OrbiWerte v;
    bool Bereit(OrbiDrawerHandle dh, OrbiStairHandle h) {
        d = Dr(dh);
        g = Gen(h);
        if (!d || !g) return false;
        const orbi::OrbiWerte kopie = g->m_Vals;
        const bool ok = orbi::BuildModel(*g, m);
        v = g->m_Vals;
        g->m_Vals = kopie;  // the exports leave the stair unchanged
        return ok;
    }
};

}  // namespace orbiexport_detail

OVAUSB_API int GetDrawer(const float* transform, HDC__* dc, OrbiDrawerHandle* out) {
    return Sicher([&] {
        if (!transform || !out) return 0;
        COrbiDrawer* d = new (std::nothrow) COrbiDrawer(transform, dc);
        if (!d) return 0;
        *out = NeuerZeichner(d);
        return 1;
    });
}

OVAUSB_API int GetDrawerEX(OrbiDrawerHandle* out) {
    return Sicher([&] {
        if (!out) return 0;
        COrbiDrawer* d = new (std::nothrow) COrbiDrawer();
        if (!d) return 0;
        *out = NeuerZeichner(d);
        return 1;
    });
}

OVAUSB_API int FreeDrawerHandle(OrbiDrawerHandle dh) {
    COrbiDrawer* d = Dr(dh);
    if (!d) return 0;
    Zeichner().Remove(dh);
    delete d;
    return 1;
}

OVAUSB_API int DrawerSetLOD(OrbiDrawerHandle dh, int32_t level) {
    COrbiDrawer* d = Dr(dh);
    if (!d) return 0;
    d->SetLOD(level);
    return 1;
}

OVAUSB_API int DrawerGetLOD(OrbiDrawerHandle dh, int32_t* level) {
    COrbiDrawer* d = Dr(dh);
    if (!d || !level) return 0;
    d->GetLOD(level);
    return 1;
}

OVAUSB_API int DrawerSetMatrix(OrbiDrawerHandle dh, const float* transform) {
    COrbiDrawer* d = Dr(dh);
    if (!d || !transform) return 0;
    d->SetMatrix(transform);
    return 1;
}

OVAUSB_API int DrawerGetExportPol(OrbiDrawerHandle dh, OrbiStairHandle h, int32_t mode, float a, float b,
                                  int32_t pass, OrbiVEC2** points, int32_t* count) {
    return Sicher([&] {
        Export e;
        if (!points || !count || !e.Bereit(dh, h)) return 0;
        std::vector<Point2> v;
        if (!e.d->GetExportPol(mode, a, b, e.m, (pass & 0xFF) != 0, v)) return 0;
        uint32_t n = 0;
        if (!VEC2Liste(true, v, points, &n)) return 0;
        *count = int32_t(n);
        return 1;
    });
}

OVAUSB_API int DrawerGetExportLines(OrbiDrawerHandle dh, OrbiStairHandle h, int32_t mode, int32_t pass,
                                    OrbiVEC2** points, int32_t* count) {
    return Sicher([&] {
        Export e;
        if (!points || !count || !e.Bereit(dh, h)) return 0;
        *count = 0;
        std::vector<Point2> v;
        if (!e.d->GetExportLines(mode, e.v, e.m, (pass & 0xFF) != 0, v)) return 0;
        uint32_t n = 0;
        if (!VEC2Liste(true, v, points, &n)) return 0;
        *count = int32_t(n / 2);
        return 1;
    });
}

OVAUSB_API int DrawerGetExportLauflinie(OrbiDrawerHandle dh, OrbiStairHandle h, int32_t mode, uint8_t** list,
                                        int32_t* count) {
    return Sicher([&] {
        Export e;
        if (!list || !count || !e.Bereit(dh, h)) return 0;
        std::vector<orbi::OrbiLBS> v;
        if (!e.d->GetExportLauflinie(mode, e.v, e.m, v)) return 0;
        auto* p = static_cast<uint8_t*>(std::calloc(v.empty() ? 1 : v.size(), orbi::kLBSGroesse));
        if (!p) return 0;
        for (size_t i = 0; i < v.size(); ++i) orbi::OrbiLBSSchreiben(v[i], p + i * orbi::kLBSGroesse);
        *list = p;
        *count = int32_t(v.size());
        return 1;
    });
}

OVAUSB_API int DrawerGetExportLLPunkt(OrbiDrawerHandle dh, OrbiStairHandle h, int32_t mode, OrbiVEC2* centre,
                                      OrbiVEC2* rim) {
    return Sicher([&] {
        Export e;
        if (!centre || !rim || !e.Bereit(dh, h)) return 0;
        Point2 m, r;
        if (!e.d->GetExportLLPunkt(mode, e.v, e.m, &m, &r)) return 0;
        *centre = {m.x, m.y};
        *rim = {r.x, r.y};
        return 1;
    });
}

OVAUSB_API int DrawerGetExportLLPfeil(OrbiDrawerHandle dh, OrbiStairHandle h, int32_t mode, OrbiVEC2* a,
                                      OrbiVEC2* b, OrbiVEC2* c) {
    return Sicher([&] {
        Export e;
        if (!a || !b || !c || !e.Bereit(dh, h)) return 0;
        Point2 s, p, q;
        if (!e.d->GetExportLLPfeil(mode, e.v, e.m, &s, &p, &q)) return 0;
        *a = {s.x, s.y};
        *b = {p.x, p.y};
        *c = {q.x, q.y};
        return 1;
    });
}
