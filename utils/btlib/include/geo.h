// Geometry records, tolerances, affine matrices and plan-geometry helpers of btlib's C part.
//
// Units are centimetres and degrees. Points are row vectors multiplied from the left by a
// GeoMatrix: x' = x*m0 + y*m3 + z*m6 + m9 (likewise for y and z). Plan (x, y) is y-up; a
// counter-clockwise polygon has a positive area. The general tolerance is 1e-6 (geo_epsilon);
// coordinates beyond 1e30 are unrealistic and reported through OvUtil_Message.
#pragma once

#include <cstddef>

// Affine transformation: rows m0..m2, m3..m5, m6..m8 are the linear part, m9..m11 the translation.
struct GeoMatrix {
    double m[12];
};

constexpr double kGeoEpsilon = 1e-6;        // general tolerance of the C part
constexpr double kGeoRotationZero = 1e-12;  // cosine/sine below this become exactly 0
constexpr double kGeoUnrealistic = 1e30;    // coordinates beyond this are reported
constexpr double kGeoAngleLengths = 1e-7;   // product of lengths below which no angle exists
constexpr double kGeoNoAngle = 500.0;       // the angle returned for a degenerate pair
constexpr double kGeoPi = 3.141592653589793;

extern "C" {

// ---- matrices (output last; an output may be the same object as an input) ----
void geo_identity_matrix(GeoMatrix* m);
void geo_translation_matrix(double tx, double ty, double tz, GeoMatrix* m);
void geo_scale_matrix(double sx, double sy, double sz, GeoMatrix* m);
void geo_rotation_z(double c, double s, GeoMatrix* m);
void geo_rotation_y(double c, double s, GeoMatrix* m);
void geo_rotation_x(double c, double s, GeoMatrix* m);
void geo_matrix_multiply(const GeoMatrix* a, const GeoMatrix* b, GeoMatrix* result);  // a then b
void geo_transform_point(const double* point, const GeoMatrix* m, double* result);
int geo_matrix_invert(const GeoMatrix* m, GeoMatrix* result);  // 0 and result untouched: singular
void geo_rotation_xyz_translation(double a1, double a2, double a3, double tx, double ty, double tz,
                                  GeoMatrix* m);
void geo_translation_rotation_zyx(double tx, double ty, double tz, double a1, double a2, double a3,
                                  GeoMatrix* m);
double geo_epsilon(void);

// ---- 3D vector helpers (points and vectors are three doubles) ----
// A and B come as separate coordinate pointers, as the element code keeps them in parallel arrays.
void geo_foot_on_segment_3d(const double* p, const double* ax, const double* ay, const double* az,
                            const double* bx, const double* by, const double* bz, double t,
                            double* foot, double* distance, int* within);
int geo_projects_into_segment_3d(const double* p, const double* a, const double* b, double t);
int geo_segments_overlap_3d(const double* a, const double* b, const double* c, const double* d,
                            double tol);
int geo_segment_inside_segment_3d(const double* a, const double* b, const double* c,
                                  const double* d, double tol);
double geo_angle_between_3d(const double* u, const double* v);  // radians; 500 when degenerate
int geo_reverse_polygon_3d(double* x, double* y, double* z, int n);
int geo_normalize_3d(double* v);
void geo_cross_3d(const double* u, const double* v, double* out);
double geo_dot_3d(const double* u, const double* v);
int geo_line_plane_intersection(const double* p0, const double* p1, const double* q,
                                const double* n, double* out);
double geo_plane_distance(const double* p, const double* q, const double* n);
int geo_direction_angles(const double* from, const double* to, double* length, double* elevation,
                         double* azimuth);
double geo_distance_3d(const double* p, const double* q);
void geo_copy_bytes(void* destination, const void* source, size_t count);

// ---- plan-geometry helpers (points are x, y; polygons closed implicitly) ----
void LotpunktAufStrecke(double px, double py, double ax, double ay, double bx, double by, double t,
                        double* footX, double* footY, double* distance, int* within);
int StreckeParallelVerschieben(double x1, double y1, double x2, double y2, double e,
                               double minLength, double* ox1, double* oy1, double* ox2,
                               double* oy2);
int SchnittpunktZweierGeraden(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x, double* y, double t);
double AbstandPunktGerade(double x1, double y1, double x2, double y2, double px, double py);
int IstPunktAufStrecke(double px, double py, double x1, double y1, double x2, double y2, double t);
double AbstandZweierPunkte(const double* p1, const double* p2);
double RichtungZweierPunkte(const double* p1, const double* p2);
int PunkteVerschieden(double x1, double y1, double x2, double y2);
double WinkelAusKomponenten(double y, double x);
void PunkteDrehen(double* xy, int count, double angle);
int PolygonIstImUhrzeigersinn(const double* x, const double* y, int n);
int PolygonUmlaufsinnSetzen(int mode, double* x, double* y, int n);
void PolygonPunkteAusduennen(double* x, double* y, int* n, double t);
void PolygonPunkteMarkieren(const double* x, const double* y, int* flags, int n, double t);
int StreckenLageBestimmen(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double t);
void PolygonSchleifenEntfernen(double* x, double* y, int* flags, int n, double t, int* error);
// Marks (valid flag 0) the corners of an offset polygon that fold over; run before duplicates go.
void PolygonKantenBereinigen(double* x, double* y, int* valid, int n, double t, int* error);
void PolylinieSchleifenEntfernen(double* x, double* y, int* flags, int n, double t, int* error);
int geo_offset_polyline_3d(double distance, double height, double startExtension,
                           double endExtension, int n, const double* points, double* out);
void geo_move_along_line(const double* p0, const double* p1, double distance, double* out);

}  // extern "C"
