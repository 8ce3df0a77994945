// The generic shape wrapper over the shape library's flat interface.
#include "GenerischeForm.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "OvShape.h"

namespace generische_form {

// The library's default tolerances for turning arcs into points.
constexpr float kToleranz = 0.0025f;

// Drops the polygons of the shape; every change calls it.
class tGenericShapeImpl : public tGenericShape {
public:
    explicit tGenericShapeImpl(gsShapeHandle h) : gsShapeHandle_(h) {}
    ~tGenericShapeImpl() override { gsDestroy(&gsShapeHandle_); }

    tGenericShape* Kopie() override {
        gsShapeHandle k = nullptr;
        if (!gsCreateCopy(gsShapeHandle_, &k)) return nullptr;
        return new tGenericShapeImpl(k);
    }

    bool UebernehmenVon(tGenericShape* andere) override {
        if (!andere) return false;
        gsShapeHandle k = nullptr;
        if (!gsCreateCopy(andere->Handle(), &k)) return false;
        tV2 alt0, alt1, neu0, neu1;
        const bool altOk = Box(gsShapeHandle_, alt0, alt1), neuOk = Box(k, neu0, neu1);
        if (altOk && neuOk) Verschieben(k, {(alt0.x + alt1.x - neu0.x - neu1.x) / 2, (alt0.y + alt1.y - neu0.y - neu1.y) / 2});
        gsDestroy(&gsShapeHandle_);
        gsShapeHandle_ = k;
        Geaendert();
        return true;
    }

    void SetzeRefShape(tGenericShape* form) override { derRefShape = form; }

    bool inSpeicherKopieren(uint8_t* puffer, int32_t groesse) override {
        return groesse > 0 && gsWriteToMemory(gsShapeHandle_, puffer, static_cast<uint32_t>(groesse)) != 0;
    }

    int32_t nBytesZumSpeichern() override {
        int32_t n = 0;
        return gsGetBytesNeededToSave(gsShapeHandle_, &n) ? n : 0;
    }

    bool Innerhalb(const tV2& punkt, float) override {
        const float p[2] = {punkt.x, punkt.y};
        int32_t r = 0;
        return gsInside(gsShapeHandle_, p, 0, 0, &r) && r == 1;
    }

    bool HoleEcken(tV2 ecken[4], float) override {
        tV2 mi, ma;
        if (!GetMinMax(mi, ma)) {
            for (int32_t i = 0; i < 4; ++i) ecken[i] = {};
            return false;
        }
        ecken[0] = {mi.x, mi.y};
        ecken[1] = {ma.x, mi.y};
        ecken[2] = {ma.x, ma.y};
        ecken[3] = {mi.x, ma.y};
        return true;
    }

    bool GetMinMax(tV2& minimum, tV2& maximum) override {
        if (Box(gsShapeHandle_, minimum, maximum)) return true;
        minimum = maximum = {};
        return false;
    }

    bool GetMinMaxSystem(tV2& minimum, tV2& maximum, const tV2& u, const tV2& v) override {
        const tFPolygoneMitLoechern* p = FPolys();
        bool etwas = false;
        auto nimm = [&](const tV2& q) {
            const tV2 w{q.x * u.x + q.y * u.y, q.x * v.x + q.y * v.y};
            if (!etwas) minimum = maximum = w;
            minimum = {std::min(minimum.x, w.x), std::min(minimum.y, w.y)};
            maximum = {std::max(maximum.x, w.x), std::max(maximum.y, w.y)};
            etwas = true;
        };
        if (p) {
            for (const auto& poly : *p)
                for (const auto& kontur : poly)
                    for (const tV2& q : kontur) nimm(q);
        } else {
            tV2 e[4];
            if (HoleEcken(e, 1))
                for (const tV2& q : e) nimm(q);
        }
        return etwas;
    }

    void Draw(void* dc, const tWeltAbbildung& a, void* pinsel) override {
        if (derRefShape == this || Bearbeitung) return;
        HPEN stift = static_cast<HPEN>(GetCurrentObject(static_cast<HDC>(dc), OBJ_PEN));
        const gsDrawRecord r{dc, {a.sx, 0, 0, 0, a.sy, 0, a.dx, a.dy, 1}, nullptr, stift, stift, pinsel};
        gsDraw(gsShapeHandle_, &r);
    }

    void TransformiereLinear(const tMatrix44& m) override {
        const float t[9] = {m.m[0][0], m.m[0][1], m.m[0][3], m.m[1][0], m.m[1][1], m.m[1][3], m.m[3][0], m.m[3][1], m.m[3][3]};
        Geaendert();
        gsTransform(gsShapeHandle_, t);
    }

    void MoveTo(const tV2& punkt) override {
        const tV2 c = Center();
        MoveRel({punkt.x - c.x, punkt.y - c.y});
    }

    void MoveRel(const tV2& d) override {
        Geaendert();
        Verschieben(gsShapeHandle_, d);
    }

    tV2 Center() override {
        tV2 mi, ma;
        if (!Box(gsShapeHandle_, mi, ma)) return {};
        return {(mi.x + ma.x) / 2, (mi.y + ma.y) / 2};
    }

    bool AllocPolHols(int32_t& anzahl, gsPolHols*& polygone, float t1, float t2) override {
        anzahl = 0;
        polygone = nullptr;
        return gsCreatePolHols(gsShapeHandle_, t1 == 0 ? kToleranz : t1, t2 == 0 ? kToleranz : t2, &anzahl, &polygone) &&
               anzahl > 0 && polygone;
    }

    void FreePolHols(int32_t& anzahl, gsPolHols*& polygone) override { gsFreePolHols(&anzahl, &polygone); }

    const tFPolygoneMitLoechern* FPolys() override {
        if (diePolysGueltig) return diePolys.empty() ? nullptr : &diePolys;
        diePolysGueltig = true;
        diePolys.clear();
        int32_t n = 0;
        gsPolHols* p = nullptr;
        if (!AllocPolHols(n, p, 0, 0)) return nullptr;
        for (int32_t i = 0; i < n; ++i) {
            diePolys.emplace_back();
            for (int32_t k = 0; k < p[i].count; ++k) {
                if (!p[i].points[k] || p[i].counts[k] <= 0) continue;
                diePolys.back().emplace_back();
                for (int32_t j = 0; j < p[i].counts[k]; ++j) diePolys.back().back().push_back({p[i].points[k][j].x, p[i].points[k][j].y});
            }
        }
        FreePolHols(n, p);
        return diePolys.empty() ? nullptr : &diePolys;
    }

    void* Handle() override { return gsShapeHandle_; }

    bool Bearbeitung = false;   // while edited, the shape neither draws nor offers snap points

private:
    gsShapeHandle gsShapeHandle_ = nullptr;
    tFPolygoneMitLoechern diePolys;
    bool diePolysGueltig = false;
    tGenericShape* derRefShape = nullptr;

    void Geaendert() {
        diePolysGueltig = false;
        diePolys.clear();
    }

    static bool Box(gsShapeHandle h, tV2& mi, tV2& ma) {
        float a[2], b[2];
        if (!gsBBox(h, 0, a, b, nullptr, nullptr)) return false;
        mi = {a[0], a[1]};
        ma = {b[0], b[1]};
        return true;
    }

    static void Verschieben(gsShapeHandle h, const tV2& d) {
        const float t[9] = {1, 0, 0, 0, 1, 0, d.x, d.y, 1};
        gsTransform(h, t);
    }
};

tGenericShape* AusPolygonMitFlags(const tV2* punkte, int32_t anzahl, int32_t flags) {
    // An outline that repeats its first point at the end is taken without the repetition.
    if (punkte && anzahl > 3 && std::fabs(punkte[0].x - punkte[anzahl - 1].x) < 1e-5f &&
        std::fabs(punkte[0].y - punkte[anzahl - 1].y) < 1e-5f)
        --anzahl;
    if (!GenericShapesVerfuegbar() || !punkte || anzahl < 3) return nullptr;
    std::vector<gsPoint> p(static_cast<size_t>(anzahl));
    for (int32_t i = 0; i < anzahl; ++i) p[static_cast<size_t>(i)] = {punkte[i].x, punkte[i].y, 1};
    gsPoint* zeiger = p.data();
    int32_t zahl = anzahl;
    const gsPolHols poly{1, 0, &zeiger, &zahl};
    gsShapeHandle h = nullptr;
    if (!gsCreateFromPolHols(1, &poly, flags, &h)) return nullptr;
    return new tGenericShapeImpl(h);
}

}  // namespace generische_form

namespace gfi = generische_form;

bool GenericShapesVerfuegbar() {
    static const bool bereit = InitializeGenericShapes(nullptr, nullptr) != 0;
    return bereit;
}

tGenericShape* tGenericShape::LeererShape() {
    if (!GenericShapesVerfuegbar()) return nullptr;
    gsShapeHandle h = nullptr;
    if (!gsCreateFromPolHols(0, nullptr, 14, &h)) return nullptr;
    return new gfi::tGenericShapeImpl(h);
}

tGenericShape* tGenericShape::Erzeugen(void* handle) {
    if (!handle || !GenericShapesVerfuegbar()) return nullptr;
    return new gfi::tGenericShapeImpl(handle);
}

tGenericShape* tGenericShape::AusPolygon(const tV2* punkte, int32_t anzahl) { return gfi::AusPolygonMitFlags(punkte, anzahl, 14); }

tGenericShape* tGenericShape::AusPolygonEX(const tV2* punkte, int32_t anzahl) { return gfi::AusPolygonMitFlags(punkte, anzahl, 0); }

tGenericShape* tGenericShape::AusSpeicher(const uint8_t* daten, int32_t groesse) {
    if (!GenericShapesVerfuegbar() || !daten || groesse <= 0) return nullptr;
    gsShapeHandle h = nullptr;
    if (!gsReadFromMemory(daten, static_cast<uint32_t>(groesse), &h)) return nullptr;
    return new gfi::tGenericShapeImpl(h);
}
