// Vectors, matrices and quaternions: the identity marker, inversion, rotation forms agree.
#include "kvmath.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void ExpectMatNear(const kvmat44 a, const kvmat44 b, float tol = 1e-5f) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a[i][j], b[i][j], tol) << "at " << i << "," << j;
}

void Marker(kvmat44 m) { std::memcpy(m, kvUnitMat, sizeof(kvmat44)); }

TEST(KvMath, TranslateOnMarkerAndOnRealMatrix) {
    kvmat44 m;
    Marker(m);
    Translate(1, 2, 3, m);
    kvmat44 t;
    GetTransMat(1, 2, 3, t);
    ExpectMatNear(m, t);
    EXPECT_EQ(m[3][3], 1.0f);

    // On a rotation the point moves first and is rotated afterwards.
    kvmat44 r;
    GetRotMat(3, 90, r);
    Translate(1, 0, 0, r);
    const vct3 origin{0, 0, 0};
    vct3 out;
    MCtoWC(&origin, &out, r);
    EXPECT_NEAR(out.x, 0, 1e-6);
    EXPECT_NEAR(out.y, 1, 1e-6);
}

TEST(KvMath, ScaleOnMarkerMakesRealDiagonal) {
    kvmat44 m;
    Marker(m);
    Scale(2, 3, 4, m);
    kvmat44 s;
    GetScalMat(2, 3, 4, s);
    ExpectMatNear(m, s);
}

TEST(KvMath, MulMat44WithMarkers) {
    kvmat44 a, b, out;
    Marker(a);
    Marker(b);
    GetTransMat(5, 5, 5, out);
    MulMat44(a, b, out);
    EXPECT_EQ(out[3][3], 0.0f);  // b copied, still a marker
    GetRotMat(1, 30, b);
    MulMat44(a, b, out);
    ExpectMatNear(out, b);
    MulMat44(b, a, out);
    ExpectMatNear(out, b);
}

TEST(KvMath, ProductAppliesLeftFirst) {
    kvmat44 t, r, tr;
    GetTransMat(1, 0, 0, t);
    GetRotMat(3, 90, r);
    MulMat44(t, r, tr);  // translate, then rotate
    const vct3 o{0, 0, 0};
    vct3 p;
    MCtoWC(&o, &p, tr);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    kvmat44 b;
    std::memcpy(b, r, sizeof b);
    PreConcatMat44(t, b);
    ExpectMatNear(b, tr);
    std::memcpy(b, t, sizeof b);
    PostConcatMat44(r, b);
    ExpectMatNear(b, tr);
}

TEST(KvMath, Inversion) {
    kvmat44 m, inv, prod, id;
    Marker(m);
    EXPECT_EQ(InvMat44(m, inv), 1);
    EXPECT_EQ(inv[3][3], 0.0f);

    GetAxRotMat(1, 2, 3, 40, m);
    Translate(4, -5, 6, m);
    Scale(2, 1, 0.5f, m);
    ASSERT_EQ(InvMat44(m, inv), 1);
    MulMat44(m, inv, prod);
    kv::SetIdentity(id);
    ExpectMatNear(prod, id, 1e-5f);

    GetTransMat(1, 2, 3, m);
    m[1][0] = m[1][1] = m[1][2] = m[1][3] = 0;
    EXPECT_EQ(InvMat44(m, inv), 0);

    int mirror = 7;
    GetScalMat(-1, 1, 1, m);
    EXPECT_EQ(InvMat44TestMirror(m, inv, &mirror), 1);
    EXPECT_EQ(mirror, 1);
    GetScalMat(1, 1, 1, m);
    EXPECT_EQ(InvMat44TestMirror(m, inv, &mirror), 1);
    EXPECT_EQ(mirror, 0);
    mirror = 7;
    Marker(m);
    InvMat44TestMirror(m, inv, &mirror);
    EXPECT_EQ(mirror, 7);
}

TEST(KvMath, RotationAxesAndDegenerateNumbers) {
    kvmat44 m, id;
    kv::SetIdentity(id);
    GetRotMat(4, 33, m);
    ExpectMatNear(m, id);
    GetTransMat(1, 2, 3, m);
    kvmat44 before;
    std::memcpy(before, m, sizeof m);
    Rotate(0, 45, m);
    ExpectMatNear(m, before);

    // Positive angles turn counter-clockwise looking down the axis: x -> y about z.
    GetRotMat(3, 90, m);
    const vct3 ex{1, 0, 0};
    vct3 p;
    MCtoWC(&ex, &p, m);
    EXPECT_NEAR(p.y, 1, 1e-6);

    kvmat44 ax;
    for (int axis = 1; axis <= 3; ++axis) {
        GetRotMat(axis, 37, m);
        EXPECT_EQ(GetAxRotMat(axis == 1, axis == 2, axis == 3, 37, ax), 1);
        ExpectMatNear(ax, m);
    }
    EXPECT_EQ(GetAxRotMat(0, 0, 0, 10, ax), 0);
    ExpectMatNear(ax, id);
    std::memcpy(before, m, sizeof m);
    EXPECT_EQ(AxRotate(0, 0, 0, 10, m), 0);
    ExpectMatNear(m, before);
}

TEST(KvMath, ShearAndBoxAndDirection) {
    kvmat44 m;
    kv::SetIdentity(m);
    Shear(1, 2, 3, m);
    EXPECT_EQ(m[0][1], 2);
    EXPECT_EQ(m[0][2], 3);

    GetRotMat(3, 90, m);
    Translate(0, 0, 5, m);
    const kvbox3typ box{0, 0, 0, 1, 2, 3};
    kvbox3typ out;
    MCtoWCBBox(&box, &out, m);
    EXPECT_NEAR(out.minx, -2, 1e-5);
    EXPECT_NEAR(out.maxx, 0, 1e-5);
    EXPECT_NEAR(out.miny, 0, 1e-5);
    EXPECT_NEAR(out.maxy, 1, 1e-5);
    EXPECT_NEAR(out.minz, 5, 1e-5);
    EXPECT_NEAR(out.maxz, 8, 1e-5);

    vct3 d{0, 0, 0}, n;
    kv::SetIdentity(m);
    EXPECT_EQ(MCtoWCDir(&d, &n, m), 0);
    EXPECT_EQ(n.z, 1.0f);
    kvmat44 marker;
    Marker(marker);
    d = {3, 0, 0};
    EXPECT_EQ(MCtoWCDir(&d, &n, marker), 1);
    EXPECT_EQ(n.x, 3.0f);
}

TEST(KvMath, NormalsAndFrames) {
    const vct3 a{0, 0, 2}, b{1, 0, 2}, c{0, 1, 2}, col{2, 0, 2};
    vct3 n;
    float d = 0, area = 0;
    EXPECT_EQ(MakeNorm(&a, &b, &c, &n, &d), 1);
    EXPECT_NEAR(n.z, 1, 1e-6);
    EXPECT_NEAR(d, 2, 1e-6);
    EXPECT_EQ(MakeNormAndA(&a, &b, &c, &n, &d, &area), 1);
    EXPECT_NEAR(area, 1, 1e-6);
    const vct3 p0{1, 1, 7};
    EXPECT_EQ(MakeNorm(&p0, &b, &col, &n, &d), 1);
    const vct3 q0{0, 0, 4}, q1{1, 1, 4}, q2{2, 2, 4};
    EXPECT_EQ(MakeNorm(&q0, &q1, &q2, &n, &d), 0);
    EXPECT_EQ(n.z, 1.0f);
    EXPECT_EQ(d, 4.0f);
    EXPECT_EQ(MakeNormAndA(&q0, &q1, &q2, &n, &d, &area), 0);
    EXPECT_EQ(area, 0.0f);

    kvmat44 f;
    const vct3 o{1, 2, 3}, u{0, 2, 0}, v{-1, 1, 0};
    ASSERT_EQ(MakeOrthoM44(&o, &u, &v, f), 1);
    const vct3 ly{0, 1, 0};
    vct3 w;
    MCtoWC(&ly, &w, f);  // local y is world -x here, the side of u on which v lies
    EXPECT_NEAR(w.x, 0, 1e-6);
    EXPECT_NEAR(w.y, 2, 1e-6);
    EXPECT_NEAR(w.z, 3, 1e-6);
    EXPECT_GT(kv::Dot(kv::Sub(w, o), v), 0);
    const vct3 zero{0, 0, 0};
    EXPECT_EQ(MakeOrthoM44(&o, &zero, &v, f), 0);
    EXPECT_EQ(MakeOrthoM44(&o, &u, &u, f), 0);

    const vct3 e1{2, 0, 0}, e2{0, 3, 0}, e3{0, 0, 4};
    vct3 o1, o2;
    EXPECT_EQ(GetDualVectors2(&e1, &e2, &e3, &o1, &o2), 1);
    EXPECT_NEAR(kv::Dot(o1, e1), 1, 1e-6);
    EXPECT_NEAR(kv::Dot(o1, e2), 0, 1e-6);
    EXPECT_NEAR(kv::Dot(o2, e2), 1, 1e-6);
    EXPECT_EQ(GetDualVectors2(&e1, &e1, &e3, &o1, &o2), 0);
}

TEST(KvMath, Quaternions) {
    kvquattyp q{0, 0, 0, 2};
    kvmat44 m, id, r;
    kv::SetIdentity(id);
    ASSERT_EQ(QToMat(&q, m), 1);
    ExpectMatNear(m, id);
    q = {0, 0, 0, 0};
    EXPECT_EQ(QToMat(&q, m), 0);
    MatToQ(id, &q);
    EXPECT_NEAR(q.w, 1, 1e-6);
    EXPECT_NEAR(q.x, 0, 1e-6);

    ASSERT_EQ(AxRotToQ(0, 0, 1, 1.5707963f, &q), 1);
    QToMat(&q, m);
    GetRotMat(3, 90, r);
    ExpectMatNear(m, r);

    kvquattyp untouched{9, 9, 9, 9};
    EXPECT_EQ(AxRotToQ(0, 0, 0, 1, &untouched), 0);
    EXPECT_EQ(untouched.x, 9);

    // MatToQ inverts QToMat, also on the branch with a non-positive trace.
    for (float angle : {0.3f, 2.0f, 3.1f}) {
        ASSERT_EQ(AxRotToQ(1, -2, 0.5f, angle, &q), 1);
        QToMat(&q, m);
        kvquattyp back;
        MatToQ(m, &back);
        QToMat(&back, r);
        ExpectMatNear(r, m);
    }

    // Concatenation mirrors the matrices: matrix of a (x) b is QToMat(a) x QToMat(b).
    kvquattyp a, b;
    AxRotToQ(1, 0, 0, 0.7f, &a);
    AxRotToQ(0, 1, 1, 1.1f, &b);
    kvmat44 ma, mb, mab, mq;
    QToMat(&a, ma);
    QToMat(&b, mb);
    MulMat44(ma, mb, mab);
    kvquattyp ab = b;
    PreConcatQ(&a, &ab);
    QToMat(&ab, mq);
    ExpectMatNear(mq, mab);
    kvquattyp ba = a;
    PostConcatQ(&b, &ba);
    QToMat(&ba, mq);
    ExpectMatNear(mq, mab);

    kvquattyp inv;
    InvQ(&a, &inv);
    PostConcatQ(&inv, &a);
    EXPECT_NEAR(a.w * a.w, 1, 1e-6);

    kv::SetIdentity(m);
    q = {0, 0, 0, 0};
    EXPECT_EQ(QRotate(&q, m), 0);
    ExpectMatNear(m, id);
}

}  // namespace
