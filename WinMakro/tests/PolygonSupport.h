// Small builders and views of polygons shared by the geometry tests.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "Polygon.h"

inline CPolygon MakePoly(std::initializer_list<XY> pts) {
    CPolygon p;
    for (const XY& q : pts) p.AddPunkt(q.x, q.y);
    return p;
}

// A counter-clockwise rectangle whose points carry the flag and half of it as distance.
inline CPolygon MakeRect(double x0, double y0, double x1, double y1, long flag = 0) {
    CPolygon p;
    p.AddPunkt(x0, y0, 0, flag * 0.5, flag);
    p.AddPunkt(x1, y0, 0, flag * 0.5, flag);
    p.AddPunkt(x1, y1, 0, flag * 0.5, flag);
    p.AddPunkt(x0, y1, 0, flag * 0.5, flag);
    return p;
}

inline std::vector<std::pair<double, double>> PointsOf(const CPolygon& p) {
    std::vector<std::pair<double, double>> out;
    for (const CPolygonPunkt& q : p.m_Punkte) out.emplace_back(q.x, q.y);
    return out;
}
