// Polygon elements: growth of the caller's element and coordinate arrays, creation of the
// standard prisms, transformation in the optional frame, texture helpers, dump and freeing.
#include "pele.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "GeoReport.h"

namespace {

const char kSourcePele[] = "utils/btlib/pele";

// Growth state of one of the two arrays.
struct BlockState {
    int blocks = 0;
    int highest = -1;  // highest index whose record has been initialised
};

struct PeleGlobals {
    BlockState elements;
    BlockState koors;
    GeoMatrix frame;
    GeoMatrix frameInverse;
    int frameMode = 0;
    int reverseMode = 0;
    PeleGlobals() {
        geo_identity_matrix(&frame);
        geo_identity_matrix(&frameInverse);
    }
};

PeleGlobals& G() {
    static PeleGlobals globals;
    return globals;
}

double RadiansPele(double degrees) { return degrees * kGeoPi / 180.0; }

void InitElement(PolyEle* e) {
    e->type = 9878;
    e->kind = kPeleKindPrism;
    e->textureMode = 6;
    e->subKind = 0;
    e->firstKoor = 0;
    e->vertexCount = 0;
    e->value1 = 1;
    e->value2 = 1;
    e->link = -1;
    e->objectKind = -1;
    e->sizes[0] = e->sizes[1] = e->sizes[2] = 1.0f;
    e->blockCount = 0;
    e->block = nullptr;
    e->text = nullptr;
    e->matrix = G().frame;
}

struct GrowthTexts {
    const char* tooSmall;
    int tooSmallLine;
    const char* tooLarge;
    int tooLargeLine;
    const char* noMemory;
    int noMemoryLine;
};

// Shared growth of both arrays; records are created strictly one after the other.
template <class T>
T* Grow(int index, T** array, BlockState& state, const GrowthTexts& texts, bool zeroFill,
        void (*init)(T*), void (*afterFirstBlock)()) {
    if (index < 0) {
        GeoReport(texts.tooSmall, kSourcePele, texts.tooSmallLine);
        return nullptr;
    }
    if (state.blocks == 0 && index == 0) state.highest = 0;
    else if (index > state.highest + 1) {
        GeoReport(texts.tooLarge, kSourcePele, texts.tooLargeLine);
        return nullptr;
    }
    if (index >= state.blocks * kPeleBlockSize) {
        const size_t records = static_cast<size_t>(state.blocks + 1) * kPeleBlockSize;
        void* grown;
        if (state.blocks == 0)
            grown = zeroFill ? std::calloc(records, sizeof(T)) : std::malloc(records * sizeof(T));
        else
            grown = std::realloc(*array, records * sizeof(T));
        if (!grown) {
            char text[128];
            std::snprintf(text, sizeof text, texts.noMemory, index);
            GeoReport(text, kSourcePele, texts.noMemoryLine);
            return nullptr;
        }
        *array = static_cast<T*>(grown);
        if (state.blocks == 0) afterFirstBlock();
        ++state.blocks;
    }
    T* record = *array + index;
    if (index > state.highest) {
        init(record);
        state.highest = index;
    }
    return record;
}

void InitKoor(PolyKoor* k) { k->edgeFlag1 = k->edgeFlag2 = 1; }

struct Counters {
    int* eleCount;
    PolyEle** elements;
    int* koorCount;
    PolyKoor** koors;
};

// Angles in degrees become radians, or 0 when their cosine vanishes (no usable tangent).
double UsableAngle(double degrees) {
    const double r = RadiansPele(degrees);
    return std::fabs(std::cos(r)) <= kGeoEpsilon ? 0.0 : r;
}

double TanIfGiven(double degrees, double radians) {
    return std::fabs(degrees) > kGeoEpsilon ? std::tan(radians) : 0.0;
}

// The slant of a section: its top moves by s along y (angle a over height h); the
// bottom tilts with x by angle b, and the top by angle c or, without c, like the bottom.
struct SectionShear {
    SectionShear(double h, double a, double b, double c)
        : s(TanIfGiven(a, UsableAngle(a)) * h),
          hasB(std::fabs(b) > kGeoEpsilon),
          hasC(std::fabs(c) > kGeoEpsilon),
          tb(std::tan(UsableAngle(b))),
          tc(std::tan(UsableAngle(c))) {}
    double BottomZ(double x) const { return hasB ? -x * tb : 0.0; }
    double TopZ(double x, double bottomZ) const { return hasC ? -x * tc : bottomZ; }

    double s;
    bool hasB, hasC;
    double tb, tc;
};

// Thins and orients the cross-section; false when it is no polygon.
bool PrepareSection(int& n, double* x, double* y) {
    if (!x || !y) return false;
    PolygonPunkteAusduennen(x, y, &n, kGeoEpsilon);
    if (n < 3) return false;
    PolygonUmlaufsinnSetzen(G().reverseMode, x, y, n);
    return true;
}

// Fills the element's vertex pairs through pair(i, bottom, top) and finishes the element.
template <class PairFn>
PolyEle* BuildSection(int type, int n, const Counters& c, PairFn pair) {
    PolyEle* e = pPolyElementZeiger(*c.eleCount, c.elements);
    if (!e) return nullptr;
    const int first = *c.koorCount;
    for (int i = 0; i < n; ++i) {
        PolyKoor* k = pPolyKoorZeiger(first + i, c.koors);
        if (!k) return nullptr;
        pair(i, k->bottom, k->top);
    }
    e = *c.elements + *c.eleCount;  // the coordinate growth does not move elements; stay exact
    e->type = type;
    e->firstKoor = first;
    e->vertexCount = n;
    e->link = -1;
    e->kind = kPeleKindSection;
    e->matrix = G().frame;
    ++*c.eleCount;
    *c.koorCount += n;
    return e;
}

double Clamp(double v, double lo, double hi) {
    if (v <= lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

// M = M * F^-1 * X * F in frame mode, else M = M * X.
void ApplyInFrame(PolyEle* e, const GeoMatrix& x) {
    if (G().frameMode) {
        geo_matrix_multiply(&e->matrix, &G().frameInverse, &e->matrix);
        geo_matrix_multiply(&e->matrix, &x, &e->matrix);
        geo_matrix_multiply(&e->matrix, &G().frame, &e->matrix);
    } else {
        geo_matrix_multiply(&e->matrix, &x, &e->matrix);
    }
}

bool Reachable(int index, int count, const void* array) {
    return array && index >= 0 && index < count;
}

void WritePoint(FILE* f, const double* local, const GeoMatrix& m, const GeoMatrix& view) {
    double world[3], seen[3];
    geo_transform_point(local, &m, world);
    geo_transform_point(world, &view, seen);
    std::fprintf(f, "%f;%f;%f\n", seen[0], seen[1], seen[2]);
}

// Writes one element; false when a coordinate record cannot be reached.
bool DumpElement(FILE* f, const PolyEle& e, int koorCount, const PolyKoor* koors,
                 const GeoMatrix& view) {
    std::fprintf(f, "Type: %d\n", e.type);
    for (int part = 0; part < 2; ++part) {
        std::fprintf(f, part == 0 ? "Vertices, bottom: %d\n" : "Vertices, top: %d\n", e.vertexCount);
        for (int i = 0; i < e.vertexCount; ++i) {
            const int k = e.firstKoor + i;
            if (!Reachable(k, koorCount, koors)) return false;
            WritePoint(f, part == 0 ? koors[k].bottom : koors[k].top, e.matrix, view);
        }
    }
    return true;
}

void ScaleOrOne(float& s) {
    if (s == 0.0f) s = 1.0f;
}

template <class T>
bool Duplicate(T*& target, const T* source, size_t count, int line) {
    target = nullptr;
    if (!source || count == 0) return true;
    target = static_cast<T*>(std::malloc(count * sizeof(T)));
    if (!target) {
        GeoReport("Speicherfehler!", kSourcePele, line);
        return false;
    }
    std::memcpy(target, source, count * sizeof(T));
    return true;
}

}  // namespace

extern "C" {

PolyEle* pPolyElementZeiger(int index, PolyEle** elements) {
    static const GrowthTexts texts{
        "Indexfehler in pPolyElementZeiger (Feldindex zu klein)", 77,
        "Indexfehler in pPolyElementZeiger (Feldindex zu gross)", 86,
        "Nicht genügend Speicherplatz vorhanden ENr: %d ! (pPolyElementZeiger)", 109};
    return Grow<PolyEle>(index, elements, G().elements, texts, false, InitElement, [] {
        G().elements.highest = -1;
        G().koors.highest = -1;
    });
}

PolyKoor* pPolyKoorZeiger(int index, PolyKoor** koors) {
    static const GrowthTexts texts{
        "Indexfehler in pPolyKoorZeiger (Feldindex zu klein)", 24,
        "Indexfehler in pPolyKoorZeiger (Feldindex zu gross)", 33,
        "Nicht genügend Speicherplatz vorhanden ENr: %d ! (pPolyKoorZeiger)", 55};
    return Grow<PolyKoor>(index, koors, G().koors, texts, true, InitKoor,
                          [] { G().koors.highest = -1; });
}

PolyEle* pele_create_polygon(int type, int n, double* x, double* y, double h, double a1, double a2,
                             double a3, double a4, int* eleCount, PolyEle** elements,
                             int* koorCount, PolyKoor** koors) {
    if (!PrepareSection(n, x, y)) return nullptr;
    const double t1 = TanIfGiven(a1, UsableAngle(a1)), t2 = TanIfGiven(a2, UsableAngle(a2));
    const double t3 = TanIfGiven(a3, UsableAngle(a3)), t4 = TanIfGiven(a4, UsableAngle(a4));
    return BuildSection(type, n, {eleCount, elements, koorCount, koors},
                        [&](int i, double* bottom, double* top) {
                            const double b = t1 * y[i] - t2 * x[i];
                            const double t = t3 * y[i] - t4 * x[i];
                            bottom[0] = b, bottom[1] = x[i], bottom[2] = y[i];
                            top[0] = t + h, top[1] = x[i], top[2] = y[i];
                        });
}

PolyEle* pele_create_polygon_sheared(int type, int n, double* x, double* y, double h, double a,
                                     double b, double c, int* eleCount, PolyEle** elements,
                                     int* koorCount, PolyKoor** koors) {
    if (!PrepareSection(n, x, y)) return nullptr;
    const SectionShear shear(h, a, b, c);
    return BuildSection(type, n, {eleCount, elements, koorCount, koors},
                        [&](int i, double* bottom, double* top) {
                            const double zb = shear.BottomZ(x[i]);
                            bottom[0] = zb, bottom[1] = x[i], bottom[2] = y[i];
                            top[0] = shear.TopZ(x[i], zb) + h, top[1] = x[i];
                            top[2] = y[i] + shear.s;
                        });
}

PolyEle* pele_create_polygon_clamped(int type, int n, double* x, double* y, double zScale, double h,
                                     double a, double b, double c, double zMin, double zMax,
                                     int* eleCount, PolyEle** elements, int* koorCount,
                                     PolyKoor** koors) {
    if (!PrepareSection(n, x, y)) return nullptr;
    const SectionShear shear(h, a, b, c);
    return BuildSection(type, n, {eleCount, elements, koorCount, koors},
                        [&](int i, double* bottom, double* top) {
                            const double zb = shear.BottomZ(x[i]);
                            bottom[0] = zb, bottom[1] = x[i];
                            bottom[2] = Clamp(y[i] * zScale, zMin, zMax);
                            top[0] = shear.TopZ(x[i], zb) + h, top[1] = x[i];
                            top[2] = Clamp(y[i] + shear.s, zMin, zMax);
                        });
}

PolyEle* pele_create_rectangle(int type, double w, double d, double h, double a1, double a2,
                               double a3, double a4, int* eleCount, PolyEle** elements,
                               int* koorCount, PolyKoor** koors) {
    double x[4] = {-w / 2, w / 2, w / 2, -w / 2};
    double y[4] = {-d / 2, -d / 2, d / 2, d / 2};
    return pele_create_polygon(type, 4, x, y, h, a1, a2, a3, a4, eleCount, elements, koorCount,
                               koors);
}

PolyEle* pele_create_rectangle_on_edge(int type, double w, double d, double h, double a1,
                                       double a2, double a3, double a4, int* eleCount,
                                       PolyEle** elements, int* koorCount, PolyKoor** koors) {
    double x[4] = {-w / 2, w / 2, w / 2, -w / 2};
    double y[4] = {-d, -d, 0.0, 0.0};
    return pele_create_polygon(type, 4, x, y, h, a1, a2, a3, a4, eleCount, elements, koorCount,
                               koors);
}

PolyEle* pele_create_cylinder(int type, double diameter, double h, double a1, double a2, double a3,
                              double a4, int n, int* eleCount, PolyEle** elements, int* koorCount,
                              PolyKoor** koors) {
    if (n < 3) return nullptr;
    std::vector<double> x(n), y(n);
    const double r = std::fabs(diameter / 2.0), step = 2.0 * kGeoPi / n;
    double angle = 0.0;
    for (int k = 0; k < n; ++k, angle += step) {
        x[k] = r * std::cos(angle);
        y[k] = r * std::sin(angle);
    }
    return pele_create_polygon(type, n, x.data(), y.data(), h, a1, a2, a3, a4, eleCount, elements,
                               koorCount, koors);
}

PolyEle* pele_create_named(int type, const char* text, double s1, double s2, double s3,
                           int* eleCount, PolyEle** elements, int*, PolyKoor**) {
    PolyEle* e = pPolyElementZeiger(*eleCount, elements);
    if (!e) return nullptr;
    e->type = type;
    e->firstKoor = 0;
    e->vertexCount = 0;
    e->link = -1;
    e->matrix = G().frame;
    e->sizes[0] = static_cast<float>(s1);
    e->sizes[1] = static_cast<float>(s2);
    e->sizes[2] = static_cast<float>(s3);
    pele_set_text(text, e);
    ++*eleCount;
    return e;
}

void pele_translate(double dx, double dy, double dz, PolyEle* e) {
    if (!e) return;
    if (!G().frameMode) {
        e->matrix.m[9] += dx;
        e->matrix.m[10] += dy;
        e->matrix.m[11] += dz;
        return;
    }
    GeoMatrix t;
    geo_translation_matrix(dx, dy, dz, &t);
    ApplyInFrame(e, t);
}

void pele_rotate(double ax, double ay, double az, PolyEle* e) {
    if (!e) return;
    GeoMatrix r;
    geo_rotation_xyz_translation(-ax, -ay, -az, 0.0, 0.0, 0.0, &r);
    ApplyInFrame(e, r);
}

void pele_scale(double sx, double sy, double sz, PolyEle* e) {
    if (!e) return;
    if (!G().frameMode) {
        e->matrix.m[0] *= sx;
        e->matrix.m[4] *= sy;
        e->matrix.m[8] *= sz;
        return;
    }
    GeoMatrix s;
    geo_scale_matrix(sx, sy, sz, &s);
    ApplyInFrame(e, s);
}

void pele_set_frame(double tx, double ty, double tz, double ax, double ay, double az) {
    geo_rotation_xyz_translation(ax, ay, az, tx, ty, tz, &G().frame);
    geo_translation_rotation_zyx(-tx, -ty, -tz, -az, -ay, -ax, &G().frameInverse);
    const double values[6] = {tx, ty, tz, ax, ay, az};
    G().frameMode = 0;
    for (double v : values)
        if (std::fabs(v) > kGeoEpsilon) G().frameMode = 1;
}

int pele_set_reverse_mode(int value) {
    G().reverseMode = value == 1 ? 1 : 0;
    return G().reverseMode;
}

void pele_set_text(const char* text, PolyEle* e) {
    if (!e || (text && !*text)) return;
    std::free(e->text);
    e->text = nullptr;
    if (text) {
        const size_t n = std::strlen(text) + 1;
        e->text = static_cast<char*>(std::malloc(n));
        if (e->text) std::memcpy(e->text, text, n);
    }
}

int pele_get_text(char* buffer, int length, const PolyEle* e) {
    if (!buffer || length <= 0 || !e || !e->text) return 0;
    std::strncpy(buffer, e->text, static_cast<size_t>(length));
    return 1;
}

int pele_get_named_sizes(const PolyEle* e, float* s1, float* s2, float* s3) {
    if (!e || !e->text) return 0;
    float* out[3] = {s1, s2, s3};
    for (int i = 0; i < 3; ++i) {
        if (!out[i]) continue;
        *out[i] = 0.0f;
        if (std::fabs(e->sizes[i]) > 0.001f) *out[i] = e->sizes[i];
    }
    return 1;
}

void pele_bounding_box(int eleCount, const PolyEle* elements, int koorCount, const PolyKoor* koors,
                       double* box, int* error) {
    for (int i = 0; i < 3; ++i) {
        box[i] = 1e30;
        box[3 + i] = -1e30;
    }
    for (int i = 0; i < eleCount; ++i) {
        if (!Reachable(i, eleCount, elements)) {
            *error = 1;
            return;
        }
        const PolyEle& e = elements[i];
        for (int v = 0; v < e.vertexCount; ++v) {
            const int k = e.firstKoor + v;
            if (!Reachable(k, koorCount, koors)) {
                *error = 1;
                return;
            }
            for (const double* local : {koors[k].bottom, koors[k].top}) {
                double w[3];
                geo_transform_point(local, &e.matrix, w);
                for (int a = 0; a < 3; ++a) {
                    box[a] = std::fmin(box[a], w[a]);
                    box[3 + a] = std::fmax(box[3 + a], w[a]);
                }
            }
        }
    }
}

void pele_dump(const char* path, double turn, double tilt, int eleCount, const PolyEle* elements,
               int koorCount, const PolyKoor* koors, int* error) {
    if (koorCount < 0 || *error) return;
    FILE* f = (path && *path) ? std::fopen(path, "w") : nullptr;
    if (!f) {
        GeoReport("Kann Datei *** PolyEle.Txt *** nicht erzeugen !!!", kSourcePele, 398);
        *error = 0;
        return;
    }
    GeoMatrix rz, rx, view;
    geo_rotation_z(std::cos(RadiansPele(-turn)), std::sin(RadiansPele(-turn)), &rz);
    geo_rotation_x(std::cos(RadiansPele(tilt)), std::sin(RadiansPele(tilt)), &rx);
    geo_matrix_multiply(&rz, &rx, &view);
    std::fprintf(f, "Number of elements = %d\n", eleCount);
    for (int i = 0; i < eleCount; ++i) {
        if (!Reachable(i, eleCount, elements) || !DumpElement(f, elements[i], koorCount, koors, view)) {
            *error = 1;
            break;
        }
    }
    std::fclose(f);
}

void pele_free_all(int* koorCount, PolyKoor** koors, int* eleCount, PolyEle** elements) {
    if (elements && *elements) {
        for (int i = 0; i < *eleCount; ++i) {
            std::free((*elements)[i].block);
            std::free((*elements)[i].text);
            (*elements)[i].block = nullptr;
            (*elements)[i].text = nullptr;
        }
    }
    // An array that grew but was never counted (a failed creation) is freed too.
    if ((*koorCount > 0 || G().koors.blocks > 0) && koors) {
        std::free(*koors);
        *koors = nullptr;
    }
    *koorCount = 0;
    if ((*eleCount > 0 || G().elements.blocks > 0) && elements) {
        std::free(*elements);
        *elements = nullptr;
    }
    *eleCount = 0;
    G().elements = BlockState{};
    G().koors = BlockState{};
    pele_set_frame(0, 0, 0, 0, 0, 0);
}

int pele_end_face_edges(const PolyEle* e, const PolyKoor* koors, int which, float* out) {
    if (!e || !koors || e->kind == kPeleKindPrism || e->vertexCount < 2) return 0;
    auto used = [&](int v) { return which ? koors[e->firstKoor + v].bottom : koors[e->firstKoor + v].top; };
    auto worldZ = [&](int v) {
        double w[3];
        geo_transform_point(used(v), &e->matrix, w);
        return w[2];
    };
    int first = 0;
    for (int v = 1; v < e->vertexCount; ++v)
        if (worldZ(v) < worldZ(first)) first = v;
    int second = first == 0 ? 1 : 0;
    for (int v = 0; v < e->vertexCount; ++v)
        if (v != first && worldZ(v) < worldZ(second)) second = v;
    const double* points[4] = {koors[e->firstKoor + first].bottom, koors[e->firstKoor + first].top,
                               koors[e->firstKoor + second].top, koors[e->firstKoor + second].bottom};
    for (int p = 0; p < 4; ++p) {
        double w[3];
        geo_transform_point(points[p], &e->matrix, w);
        for (int a = 0; a < 3; ++a) out[3 * p + a] = static_cast<float>(w[a] * 0.01);
    }
    return 1;
}

void pele_texture_extent(const PolyEle* e, const double* box, const PolyKoor* koor, double su,
                         double sv, float* out) {
    const double* mn = box;
    const double* mx = box + 3;
    const double* p = koor->top;
    const bool section = e->kind == kPeleKindSection;
    const int ea = section ? 1 : 0, fa = section ? 2 : 1;
    out[8] = static_cast<float>(su * mn[ea]);
    out[9] = static_cast<float>(sv * mn[fa]);
    out[10] = static_cast<float>(su * mx[ea]);
    out[11] = static_cast<float>(sv * mx[fa]);
    const double plan = std::hypot(p[0] - mn[0], p[1] - mn[1]);
    double u, v;
    if (e->kind == kPeleKindPrism) {
        u = plan * su;
        v = std::fabs(mn[2] - mx[2]) * sv;
    } else if (section) {
        u = std::hypot(p[1] - mn[1], p[2] - mn[2]) * su;
        v = std::fabs(mn[0] - mx[0]) * sv;
    } else {
        u = plan * sv;
        v = std::fabs(mn[2] - mx[2]) * su;
    }
    const float U = static_cast<float>(u), V = static_cast<float>(v);
    const float swapped[8] = {0, 0, 0, U, V, 0, V, U};
    const float plain[8] = {0, 0, V, 0, 0, U, V, U};
    std::memcpy(out, e->textureMode == 7 ? swapped : plain, sizeof plain);
}

void pele_texture_matrix(const tDlgTextureProps* props, float* rows) {
    float su = props->xRepeat, sv = props->yRepeat;
    ScaleOrOne(su);
    ScaleOrOne(sv);
    const float c = std::cos(props->rotation), s = std::sin(props->rotation);
    const float r[8] = {c / su, -s / su, 0.0f, -props->shiftU / su,
                        s / sv, c / sv,  0.0f, props->shiftV / sv};
    std::memcpy(rows, r, sizeof r);
}

void pele_texture_transform(const float* m, float* u, float* v, int mirrorU, int mirrorV) {
    const float U = *u, V = *v;
    *u = m[0] * U + m[1] * V + m[3];
    *v = m[4] * U + m[5] * V + m[7];
    if (mirrorU) *u = -*u;
    if (mirrorV) *v = -*v;
}

void pele_texture_apply_face(const tDlgTextureProps* props, int mirrorU, int mirrorV, float* rec) {
    if (!props || !rec) return;
    float m[8];
    pele_texture_matrix(props, m);
    for (int i = 0; i < 6; ++i) pele_texture_transform(m, &rec[2 * i], &rec[2 * i + 1], mirrorU, mirrorV);
    rec[8] = -rec[8];
}

// The record's first pair is its seventh float (index 6).
void pele_texture_apply_six(const tDlgTextureProps* props, float* rec) {
    if (!props || !rec) return;
    float m[8];
    pele_texture_matrix(props, m);
    for (int i = 0; i < 6; ++i) pele_texture_transform(m, &rec[6 + 2 * i], &rec[7 + 2 * i], 0, 0);
}

void pele_texture_apply_two(const tDlgTextureProps* props, float* rec) {
    if (!props || !rec) return;
    float m[8];
    pele_texture_matrix(props, m);
    for (int i = 0; i < 2; ++i) pele_texture_transform(m, &rec[6 + 2 * i], &rec[7 + 2 * i], 0, 0);
    rec[6] = -rec[6];
}

void pele_free_solid(PeleSolid* s) {
    if (!s || s->kind != kPeleSolidOwning) return;
    std::free(s->points1);
    std::free(s->normals1);
    std::free(s->points2);
    std::free(s->normals2);
    std::free(s->block);
    s->points1 = s->normals1 = s->points2 = s->normals2 = nullptr;
    s->block = nullptr;
    s->count1 = s->count2 = 0;
}

int pele_copy_solid(PeleSolid* d, const PeleSolid* s) {
    if (!d || !s) return 0;
    *d = *s;
    if (s->kind != kPeleSolidOwning) return 1;
    const size_t n1 = s->count1 > 0 ? static_cast<size_t>(s->count1) : 0;
    const size_t n2 = s->count2 > 0 ? static_cast<size_t>(s->count2) : 0;
    const size_t nb = s->blockSize > 0 ? static_cast<size_t>(s->blockSize) : 0;
    d->points1 = d->normals1 = d->points2 = d->normals2 = nullptr;
    d->block = nullptr;
    const bool ok = Duplicate(d->points1, s->points1, n1, 1151) &&
                    Duplicate(d->normals1, s->normals1, n1, 1158) &&
                    Duplicate(d->points2, s->points2, n2, 1165) &&
                    Duplicate(d->normals2, s->normals2, n2, 1172) &&
                    Duplicate(d->block, s->block, nb, 1179);
    if (!ok) pele_free_solid(d);  // the copy owns nothing half-made
    return ok ? 1 : 0;
}

}  // extern "C"

void pele_edge_mapping(const PolyEle*, const PolyKoor* start, const PolyKoor* previous, double su,
                       double sv, float* out) {
    const double* a = previous->top;
    const double* b = start->top;
    const double laenge = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                    (b[2] - a[2]) * (b[2] - a[2]));
    const double* t = start->top;
    const double* u = start->bottom;
    const double tiefe = std::sqrt((t[0] - u[0]) * (t[0] - u[0]) + (t[1] - u[1]) * (t[1] - u[1]) +
                                   (t[2] - u[2]) * (t[2] - u[2]));
    const float v = float(tiefe * sv);
    const float e = float(laenge * su);
    const float werte[12] = {0, 0, 0, v, e, 0, e, v, float(t[0] * su), float(t[2] * sv),
                             float(u[0] * su), float(u[2] * sv)};
    std::memcpy(out, werte, sizeof werte);
}
