// Affine matrices, tolerances and 3D vector helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "ReportLog.h"
#include "geo.h"

namespace {

GeoMatrix RotationZDegrees(double a) {
    GeoMatrix m;
    geo_rotation_z(std::cos(a * kGeoPi / 180), std::sin(a * kGeoPi / 180), &m);
    return m;
}

void ExpectPoint(const double* p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p[0], x, tol);
    EXPECT_NEAR(p[1], y, tol);
    EXPECT_NEAR(p[2], z, tol);
}

}  // namespace

TEST(GeoTolerances, AreTheFixedValues) {
    EXPECT_EQ(geo_epsilon(), 1e-6);
    EXPECT_EQ(kGeoEpsilon, 1e-6);
    EXPECT_EQ(kGeoUnrealistic, 1e30);
    EXPECT_EQ(kGeoRotationZero, 1e-12);
}

TEST(GeoMatrix, RotationClampsTinyCosineToExactZero) {
    GeoMatrix m;
    geo_rotation_z(1e-13, 1.0, &m);
    EXPECT_EQ(m.m[0], 0.0);
    EXPECT_EQ(m.m[4], 0.0);
    EXPECT_EQ(m.m[1], -1.0);
    EXPECT_EQ(m.m[3], 1.0);
    EXPECT_EQ(m.m[8], 1.0);
}

TEST(GeoMatrix, RotationZTurnsClockwiseSeenFromAbove) {
    const GeoMatrix m = RotationZDegrees(90);
    const double p[3] = {1, 0, 0};
    double r[3];
    geo_transform_point(p, &m, r);
    ExpectPoint(r, 0, -1, 0);
}

TEST(GeoMatrix, MultiplyIntoAnOperandEqualsMultiplyIntoAnother) {
    GeoMatrix a, b, separate;
    geo_translation_rotation_zyx(1, 2, 3, 10, 20, 30, &a);
    geo_rotation_xyz_translation(5, 15, 25, -4, 5, -6, &b);
    geo_matrix_multiply(&a, &b, &separate);
    GeoMatrix inPlace = a;
    geo_matrix_multiply(&inPlace, &b, &inPlace);
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(inPlace.m[i], separate.m[i]);
    GeoMatrix intoB = b;
    geo_matrix_multiply(&a, &intoB, &intoB);
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(intoB.m[i], separate.m[i]);
}

TEST(GeoMatrix, MultiplyAppliesTheFirstOperandFirst) {
    GeoMatrix t, r, tr;
    geo_translation_matrix(10, 0, 0, &t);
    r = RotationZDegrees(90);
    geo_matrix_multiply(&t, &r, &tr);
    const double origin[3] = {0, 0, 0};
    double out[3];
    geo_transform_point(origin, &tr, out);
    ExpectPoint(out, 0, -10, 0);  // moved to (10, 0, 0), then turned
}

TEST(GeoMatrix, InvertTranslationNegatesIt) {
    GeoMatrix t, inv;
    geo_translation_matrix(3, -4, 5, &t);
    ASSERT_EQ(geo_matrix_invert(&t, &inv), 1);
    EXPECT_DOUBLE_EQ(inv.m[9], -3);
    EXPECT_DOUBLE_EQ(inv.m[10], 4);
    EXPECT_DOUBLE_EQ(inv.m[11], -5);
    EXPECT_DOUBLE_EQ(inv.m[0], 1);
}

TEST(GeoMatrix, InvertGeneralMatrixGivesTheInverse) {
    GeoMatrix m, inv, product;
    geo_translation_rotation_zyx(7, -2, 9, 30, 40, 50, &m);
    ASSERT_EQ(geo_matrix_invert(&m, &inv), 1);
    geo_matrix_multiply(&m, &inv, &product);
    GeoMatrix id;
    geo_identity_matrix(&id);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(product.m[i], id.m[i], 1e-12);
}

TEST(GeoMatrix, InvertSingularLeavesResultUntouched) {
    GeoMatrix m;
    geo_scale_matrix(1, 0, 1, &m);  // a zero column
    GeoMatrix out;
    for (double& v : out.m) v = 42;
    EXPECT_EQ(geo_matrix_invert(&m, &out), 0);
    for (double v : out.m) EXPECT_EQ(v, 42);
}

TEST(GeoMatrix, UnrealisticValuesAreReportedAndKept) {
    NewReports();
    GeoMatrix t;
    geo_translation_matrix(1e31, 0, 0, &t);
    EXPECT_EQ(t.m[9], 1e31);
    std::string log = NewReports();
    EXPECT_NE(log.find("Unrealistische Abmessung"), std::string::npos);
    EXPECT_NE(log.find("utils/btlib/geo"), std::string::npos);
    EXPECT_NE(log.find("line 736"), std::string::npos);

    const double p[3] = {1, 0, 0};
    double r[3];
    geo_transform_point(p, &t, r);
    EXPECT_EQ(r[0], 1e31 + 1);
    log = NewReports();
    EXPECT_NE(log.find("Unrealistische Abmessungen"), std::string::npos);
    EXPECT_NE(log.find("line 927"), std::string::npos);

    GeoMatrix id, product;
    geo_identity_matrix(&id);
    geo_matrix_multiply(&id, &t, &product);
    EXPECT_NE(NewReports().find("in einer Transformationsmatrix"), std::string::npos);

    geo_translation_matrix(1e29, 0, 0, &t);
    EXPECT_EQ(NewReports(), "");
}

TEST(GeoMatrix, RotationBuildersComposeInTheirOrder) {
    GeoMatrix xyz, rx, ry, rz, expected;
    geo_rotation_xyz_translation(10, 20, 30, 1, 2, 3, &xyz);
    const double c = kGeoPi / 180;
    geo_rotation_x(std::cos(10 * c), std::sin(10 * c), &rx);
    geo_rotation_y(std::cos(20 * c), std::sin(20 * c), &ry);
    geo_rotation_z(std::cos(30 * c), std::sin(30 * c), &rz);
    geo_matrix_multiply(&rx, &ry, &expected);
    geo_matrix_multiply(&expected, &rz, &expected);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(xyz.m[i], expected.m[i], 1e-15);
    EXPECT_EQ(xyz.m[9], 1);
    EXPECT_EQ(xyz.m[10], 2);
    EXPECT_EQ(xyz.m[11], 3);
}

TEST(GeoVector, AngleOfZeroVectorIs500) {
    const double zero[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 2, 0};
    EXPECT_EQ(geo_angle_between_3d(zero, x), 500.0);
    EXPECT_NEAR(geo_angle_between_3d(x, y), kGeoPi / 2, 1e-15);
    EXPECT_NEAR(geo_angle_between_3d(x, x), 0.0, 1e-15);
}

TEST(GeoVector, ReverseClosedPolygonKeepsFirstAndLast) {
    double x[5] = {0, 1, 2, 3, 0}, y[5] = {0, 10, 20, 30, 0}, z[5] = {5, 6, 7, 8, 5};
    EXPECT_EQ(geo_reverse_polygon_3d(x, y, z, 5), 1);
    const double ex[5] = {0, 3, 2, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x[i], ex[i]);
    EXPECT_EQ(z[1], 8);
    EXPECT_EQ(z[4], 5);
    double ox[4] = {0, 1, 2, 3}, oy[4] = {0, 0, 0, 0}, oz[4] = {0, 0, 0, 0};
    geo_reverse_polygon_3d(ox, oy, oz, 4);
    const double eo[4] = {0, 3, 2, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ox[i], eo[i]);
}

TEST(GeoVector, NormalizeCrossDotAndPlanes) {
    double v[3] = {3, 0, 4};
    EXPECT_EQ(geo_normalize_3d(v), 1);
    ExpectPoint(v, 0.6, 0, 0.8);
    double tiny[3] = {1e-7, 0, 0};
    EXPECT_EQ(geo_normalize_3d(tiny), 0);
    EXPECT_EQ(tiny[0], 1e-7);

    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double z[3];
    geo_cross_3d(x, y, z);
    ExpectPoint(z, 0, 0, 1);
    EXPECT_EQ(geo_dot_3d(x, y), 0);

    const double p0[3] = {1, 1, -5}, p1[3] = {1, 1, 5}, q[3] = {0, 0, 2}, n[3] = {0, 0, 1};
    double hit[3];
    ASSERT_EQ(geo_line_plane_intersection(p0, p1, q, n, hit), 1);
    ExpectPoint(hit, 1, 1, 2);
    const double flat[3] = {5, 1, -5};
    EXPECT_EQ(geo_line_plane_intersection(p0, flat, q, n, hit), 0);
    const double n2[3] = {0, 0, 2};
    EXPECT_DOUBLE_EQ(geo_plane_distance(p1, q, n2), 6.0 / 4.0);
    const double none[3] = {0, 0, 0};
    EXPECT_EQ(geo_plane_distance(p1, q, none), 0.0);
}

TEST(GeoVector, FootAndSegmentRelations) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, p[3] = {5, 3, 0};
    double foot[3], d;
    int within;
    geo_foot_on_segment_3d(p, &a[0], &a[1], &a[2], &b[0], &b[1], &b[2], 1e-6, foot, &d, &within);
    ExpectPoint(foot, 5, 0, 0);
    EXPECT_DOUBLE_EQ(d, 3);
    EXPECT_EQ(within, 1);
    const double beyond[3] = {12, 0, 0};
    EXPECT_EQ(geo_projects_into_segment_3d(beyond, a, b, 1e-6), 0);
    geo_foot_on_segment_3d(p, &a[0], &a[1], &a[2], &a[0], &a[1], &a[2], 1e-6, foot, &d, &within);
    EXPECT_EQ(within, 0);
    EXPECT_EQ(d, 0);

    const double c[3] = {2, 0.0001, 0}, e[3] = {20, 0, 0}, farAway[3] = {2, 5, 0};
    EXPECT_EQ(geo_segments_overlap_3d(a, b, c, e, 0.001), 1);
    EXPECT_EQ(geo_segments_overlap_3d(a, b, farAway, e, 0.001), 0);
    const double inner[3] = {8, 0, 0};
    EXPECT_EQ(geo_segment_inside_segment_3d(a, b, c, inner, 0.001), 1);
    EXPECT_EQ(geo_segment_inside_segment_3d(a, b, c, e, 0.001), 0);
    EXPECT_EQ(geo_segment_inside_segment_3d(c, inner, a, b, 0.001), 1);  // the other way round
}

TEST(GeoVector, DirectionAngles) {
    const double from[3] = {0, 0, 0}, to[3] = {10, 10, -10};
    double l, elevation, azimuth;
    ASSERT_EQ(geo_direction_angles(from, to, &l, &elevation, &azimuth), 1);
    EXPECT_NEAR(azimuth, 45, 1e-12);
    EXPECT_NEAR(elevation, std::atan2(10, std::sqrt(200.0)) * 180 / kGeoPi, 1e-12);  // downwards positive
    const double up[3] = {0, 0, 5};
    ASSERT_EQ(geo_direction_angles(from, up, &l, &elevation, &azimuth), 1);
    EXPECT_EQ(azimuth, 90);
    EXPECT_NEAR(elevation, -90, 1e-12);
    EXPECT_EQ(geo_direction_angles(from, from, &l, &elevation, &azimuth), 0);
    EXPECT_DOUBLE_EQ(geo_distance_3d(from, to), std::sqrt(300.0));
}
