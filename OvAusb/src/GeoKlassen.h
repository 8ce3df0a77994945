// Small value classes for points, segments, polylines and polygons in the plane and in space,
// shared by the railings, the variable railings and the slab code. Coordinates are doubles in the
// caller's unit; two coordinates are equal within 1e-6 and a segment shorter than 1e-6 is
// degenerate. Nothing here shows a message: every operation answers through its result.
#pragma once

#include <cstdint>
#include <vector>

class CPnt2D {
public:
    CPnt2D() = default;
    CPnt2D(double px, double py) : x(px), y(py) {}
    virtual ~CPnt2D() = default;
    CPnt2D(const CPnt2D&) = default;
    CPnt2D& operator=(const CPnt2D&) = default;

    bool operator==(const CPnt2D& o) const;
    bool operator!=(const CPnt2D& o) const { return !(*this == o); }
    double Distance(const CPnt2D& o) const;
    void Translate(double dx, double dy) { x += dx, y += dy; }
    void Translate(const CPnt2D& v) { Translate(v.x, v.y); }
    void SetRounded(float fx, float fy);

    double x = 0, y = 0;
};

class CPnt3D {
public:
    CPnt3D() = default;
    CPnt3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
    virtual ~CPnt3D() = default;
    CPnt3D(const CPnt3D&) = default;
    CPnt3D& operator=(const CPnt3D&) = default;

    bool operator==(const CPnt3D& o) const;
    bool operator!=(const CPnt3D& o) const { return !(*this == o); }
    double Distance(const CPnt3D& o) const;
    void Translate(double dx, double dy, double dz) { x += dx, y += dy, z += dz; }
    void Translate(const CPnt3D& v) { Translate(v.x, v.y, v.z); }
    void SetRounded(float fx, float fy, float fz);

    double x = 0, y = 0, z = 0;
};

class CPnt2DVec : public std::vector<CPnt2D> {
public:
    virtual ~CPnt2DVec() = default;
    // The element nearest to p (the first of equally near ones); 0 for an empty array.
    int Nearest(const CPnt2D& p, CPnt2D& out) const;
};

class CPnt3DVec : public std::vector<CPnt3D> {
public:
    virtual ~CPnt3DVec() = default;
};

class CLine2D {
public:
    CLine2D() = default;
    CLine2D(const CPnt2D& a, const CPnt2D& b) : p1(a), p2(b) {}
    virtual ~CLine2D() = default;
    CLine2D(const CLine2D&) = default;
    CLine2D& operator=(const CLine2D&) = default;

    bool operator==(const CLine2D& o) const { return p1 == o.p1 && p2 == o.p2; }
    bool operator!=(const CLine2D& o) const { return !(*this == o); }
    double Length() const { return p1.Distance(p2); }
    // The crossing of the two infinite lines in slope form; 0 when parallel.
    int Intersect(const CLine2D& o, CPnt2D& out) const;
    int ParallelOffset(double d, CLine2D& out) const;
    double Angle(int radians) const;
    double SignedDistance(const CPnt2D& p) const;
    int PointAtDistance(double d, CPnt2D& out) const;
    int Slope(double& out) const;
    int Contains(const CPnt2D& p) const;
    void Translate(double dx, double dy) { p1.Translate(dx, dy), p2.Translate(dx, dy); }
    void Translate(const CPnt2D& v) { Translate(v.x, v.y); }

    CPnt2D p1, p2;
};

class CLine3D {
public:
    CLine3D() = default;
    CLine3D(const CPnt3D& a, const CPnt3D& b) : p1(a), p2(b) {}
    virtual ~CLine3D() = default;
    CLine3D(const CLine3D&) = default;
    CLine3D& operator=(const CLine3D&) = default;

    bool operator==(const CLine3D& o) const { return p1 == o.p1 && p2 == o.p2; }
    bool operator!=(const CLine3D& o) const { return !(*this == o); }
    int PointAtDistance(double d, CPnt3D& out) const;
    int Gradient(double& out) const;
    void Translate(double dx, double dy, double dz) {
        p1.Translate(dx, dy, dz), p2.Translate(dx, dy, dz);
    }
    void Translate(const CPnt3D& v) { Translate(v.x, v.y, v.z); }

    CPnt3D p1, p2;
};

class CPoly2D {
public:
    CPoly2D() = default;
    virtual ~CPoly2D() = default;
    CPoly2D(const CPoly2D&) = default;
    CPoly2D& operator=(const CPoly2D&) = default;

    int Count() const { return int32_t(points.size()); }
    int EdgeCount() const;
    void Add(const CPnt2D& p) { points.push_back(p); }
    void Add(double x, double y) { points.emplace_back(x, y); }
    int RemovePoint(int i);
    int GetPoint(int i, CPnt2D& out) const;
    int SetPoint(int i, const CPnt2D& p);
    int SetPoint(int i, double x, double y) { return SetPoint(i, CPnt2D(x, y)); }
    // Point i; for a bad index the first point (the polygon must not be empty).
    CPnt2D& Point(int i);
    int IsValidPoint(int i) const { return i >= 0 && i < Count(); }
    int IsValidEdge(int i) const { return i >= 0 && i < EdgeCount(); }
    int GetEdge(int i, double& x1, double& y1, double& x2, double& y2) const;
    int GetEdge(int i, CLine2D& line) const;
    int GetEdge(int i, CPnt2D& a, CPnt2D& b) const;
    double EdgeAngle(int i) const;
    void GetBoundingBox(CPnt2D& min, CPnt2D& max) const;
    void GetBoundingRect(CPoly2D& out) const;
    void GetCenter(CPnt2D& out) const;
    int GetOrientation(int& ccw) const;
    int IsCounterClockwise() const;
    int IsClockwise() const { return !IsCounterClockwise(); }
    int SetOrientation(int ccw);
    void Rotate(double angle, int radians);
    void Translate(double dx, double dy);
    void Translate(const CPnt2D& v) { Translate(v.x, v.y); }
    int IsInside(const CPnt2D& p) const;
    int IsOnBorder(const CPnt2D& p) const;
    int PointInsideOrOn(const CPnt2D& p, int withBorder) const;
    int LineTouches(const CLine2D& line, int withBorder) const;
    int IntersectLine(const CLine2D& line, CPnt2DVec& out) const;
    int ClipLine(CLine2D& line) const;
    int MoveEdge(int i, double d);
    int Offset(double d);

    CPnt2DVec points;
    int32_t closed = 0;
};

class CPoly3D {
public:
    CPoly3D() = default;
    virtual ~CPoly3D() = default;
    CPoly3D(const CPoly3D&) = default;
    CPoly3D& operator=(const CPoly3D&) = default;

    int Count() const { return int32_t(points.size()); }
    int EdgeCount() const;
    void Add(const CPnt3D& p) { points.push_back(p); }
    void Add(double x, double y, double z) { points.emplace_back(x, y, z); }
    int RemovePoint(int i);
    int GetPoint(int i, CPnt3D& out) const;
    int SetPoint(int i, const CPnt3D& p);
    int SetPoint(int i, double x, double y, double z) { return SetPoint(i, CPnt3D(x, y, z)); }
    CPnt3D& Point(int i);
    int IsValidPoint(int i) const { return i >= 0 && i < Count(); }
    int IsValidEdge(int i) const { return i >= 0 && i < EdgeCount(); }
    int GetPointXY(int i, CPnt2D& out) const;
    int GetEdge(int i, double& x1, double& y1, double& z1, double& x2, double& y2,
                double& z2) const;
    int GetEdge(int i, CLine3D& line) const;
    int GetEdge(int i, CPnt3D& a, CPnt3D& b) const;
    int GetEdge(int i, CLine2D& line) const;
    void GetBoundingBox(CPnt3D& min, CPnt3D& max) const;
    void GetBoundingBoxXY(CPnt2D& min, CPnt2D& max) const;
    void GetCenter(CPnt3D& out) const;
    void Translate(double dx, double dy, double dz);
    void Translate(const CPnt3D& v) { Translate(v.x, v.y, v.z); }
    double TurnAngle(int i, int plane, int radians) const;
    int Project(int mode, CPoly2D& out) const;
    void WriteToFile(const char* path) const;
    int OffsetXY(double d, double dz);
    int MoveEdgeXY(int i, double d, double dz);
    int ExtendEnds(double d1, double d2);
    int Subdivide(double maxLen);
    int Subdivide(float maxLen);

    CPnt3DVec points;
    int32_t closed = 0;
};
