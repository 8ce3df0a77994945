// Polygon elements: prisms given by vertex pairs (bottom and top point) in an element's local
// space, placed in the world by a GeoMatrix. The caller owns the element and coordinate arrays;
// they grow in blocks of 200 records through pPolyElementZeiger and pPolyKoorZeiger. The block
// counters, the frame and the modes are process-wide: one element list is built, used and freed
// (pele_free_all) at a time, on the UI thread.
#pragma once

#include "DlgTextureProps.h"
#include "geo.h"

// One vertex of an element: a top and a bottom point in local coordinates.
struct PolyKoor {
    double top[3];
    double bottom[3];
    int edgeFlag1;  // both 1 on a fresh record; for the element code, unread here
    int edgeFlag2;
};

struct PolyEle {
    int type;         // caller's code (144 round post, 145 named object, 300 window part, ...); 9878 fresh
    int kind;         // 3 fresh (prism along local z); 4 built from a cross-section (prism along x)
    int textureMode;  // 6 fresh; 7 swaps the texture axes of the side faces
    int subKind;      // 0 fresh; free for the element code
    int firstKoor;    // index of the element's first PolyKoor
    int vertexCount;  // number of consecutive PolyKoor records
    int value1;       // 1 fresh; free for the element code
    int value2;       // 1 fresh; free for the element code
    int link;         // -1 fresh and after every creation function
    int objectKind;   // -1 fresh
    float sizes[3];   // 1.0 fresh; the sizes of a named element
    int blockCount;   // number of entries of the owned block
    void* block;      // heap block of the element code (malloc), freed by pele_free_all
    char* text;       // heap copy of a name (malloc), freed by pele_free_all
    GeoMatrix matrix;  // local to world; a copy of the frame matrix when fresh
};

constexpr int kPeleBlockSize = 200;
constexpr int kPeleKindPrism = 3;
constexpr int kPeleKindSection = 4;

// A solid record of the roof code; only kind 62 owns heap data (malloc'd).
constexpr int kPeleSolidOwning = 62;
struct PeleTriple {
    float v[3];
};
struct PeleSolid {
    int kind;
    int count1;
    PeleTriple* points1;
    PeleTriple* normals1;
    int count2;
    PeleTriple* points2;
    PeleTriple* normals2;
    int blockSize;
    unsigned char* block;
};

extern "C" {

PolyEle* pPolyElementZeiger(int index, PolyEle** elements);
PolyKoor* pPolyKoorZeiger(int index, PolyKoor** koors);

// Creation: each returns the new element or null; the counters grow only on success.
PolyEle* pele_create_polygon(int type, int n, double* x, double* y, double thickness, double a1,
                             double a2, double a3, double a4, int* eleCount, PolyEle** elements,
                             int* koorCount, PolyKoor** koors);
PolyEle* pele_create_polygon_sheared(int type, int n, double* x, double* y, double thickness,
                                     double a, double b, double c, int* eleCount,
                                     PolyEle** elements, int* koorCount, PolyKoor** koors);
PolyEle* pele_create_polygon_clamped(int type, int n, double* x, double* y, double zScale,
                                     double thickness, double a, double b, double c, double zMin,
                                     double zMax, int* eleCount, PolyEle** elements,
                                     int* koorCount, PolyKoor** koors);
PolyEle* pele_create_rectangle(int type, double width, double depth, double thickness, double a1,
                               double a2, double a3, double a4, int* eleCount,
                               PolyEle** elements, int* koorCount, PolyKoor** koors);
PolyEle* pele_create_rectangle_on_edge(int type, double width, double depth, double thickness,
                                       double a1, double a2, double a3, double a4, int* eleCount,
                                       PolyEle** elements, int* koorCount, PolyKoor** koors);
PolyEle* pele_create_cylinder(int type, double diameter, double thickness, double a1, double a2,
                              double a3, double a4, int n, int* eleCount, PolyEle** elements,
                              int* koorCount, PolyKoor** koors);
PolyEle* pele_create_named(int type, const char* text, double s1, double s2, double s3,
                           int* eleCount, PolyEle** elements, int* koorCount, PolyKoor** koors);

// Transformation of an element's matrix (degrees; positive angles turn counter-clockwise).
void pele_translate(double dx, double dy, double dz, PolyEle* element);
void pele_rotate(double ax, double ay, double az, PolyEle* element);
void pele_scale(double sx, double sy, double sz, PolyEle* element);

void pele_set_frame(double tx, double ty, double tz, double ax, double ay, double az);
int pele_set_reverse_mode(int value);

void pele_set_text(const char* text, PolyEle* element);
int pele_get_text(char* buffer, int length, const PolyEle* element);
int pele_get_named_sizes(const PolyEle* element, float* s1, float* s2, float* s3);
// box: minimum x, y, z then maximum x, y, z in world coordinates.
void pele_bounding_box(int eleCount, const PolyEle* elements, int koorCount, const PolyKoor* koors,
                       double* box, int* error);
// Writes the text dump to the file the caller names; a null or empty path creates nothing.
void pele_dump(const char* path, double turn, double tilt, int eleCount, const PolyEle* elements,
               int koorCount, const PolyKoor* koors, int* error);
void pele_free_all(int* koorCount, PolyKoor** koors, int* eleCount, PolyEle** elements);
int pele_end_face_edges(const PolyEle* element, const PolyKoor* koors, int which, float* out);

// Texture helpers: twelve-float records hold six (u, v) pairs as pele_texture_extent lays them out.
void pele_texture_extent(const PolyEle* element, const double* box, const PolyKoor* koor,
                         double su, double sv, float* out);
void pele_texture_matrix(const tDlgTextureProps* props, float* rows);  // two rows of four
void pele_texture_transform(const float* rows, float* u, float* v, int mirrorU, int mirrorV);
void pele_texture_apply_face(const tDlgTextureProps* props, int mirrorU, int mirrorV, float* rec);
void pele_texture_apply_six(const tDlgTextureProps* props, float* rec);
void pele_texture_apply_two(const tDlgTextureProps* props, float* rec);

// The texture mapping of the side face ending at a vertex (coming from the previous one) and of
// the faces starting there, as six (u, v) pairs: start top, start bottom, end top, end bottom,
// then the vertex on the top and on the bottom cap. u runs along the edge, v across the depth.
void pele_edge_mapping(const PolyEle* element, const PolyKoor* start, const PolyKoor* previous,
                       double su, double sv, float* out);

void pele_free_solid(PeleSolid* solid);
int pele_copy_solid(PeleSolid* destination, const PeleSolid* source);

}  // extern "C"
