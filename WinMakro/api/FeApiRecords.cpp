// The plain records of the flat window interface.
#include <cmath>
#include <new>

#include "FeApi.h"
#include "PlaneGeometry.h"
#include "Polygon.h"

CFeApiPolygon::~CFeApiPolygon() { MemFree(); }

CFeApiPolygon& CFeApiPolygon::operator=(const CFeApiPolygon& other) {
    if (this == &other) return *this;
    MemFree();
    MemAlloc(other.count);
    for (long i = 0; i < other.count; ++i) SetAt(i, other.x[i], other.y[i]);
    return *this;
}

void CFeApiPolygon::MemAlloc(long n) {
    count = n > 0 ? n : 0;
    x = new double[static_cast<size_t>(count)];
    y = new double[static_cast<size_t>(count)];
}

void CFeApiPolygon::MemFree() {
    count = 0;
    delete[] x;
    delete[] y;
    x = y = nullptr;
}

bool CFeApiPolygon::Set(const void* polygon) {
    if (!polygon) return false;
    const CPolygon& p = *static_cast<const CPolygon*>(polygon);
    MemFree();
    MemAlloc(p.lGetAnzahl());
    for (long i = 0; i < count; ++i) {
        x[i] = p.GetX(i);
        y[i] = p.GetY(i);
    }
    return true;
}

bool CFeApiPolygon::SetAt(long i, double px, double py) {
    if (i < 0 || i >= count) return false;
    x[i] = px;
    y[i] = py;
    return true;
}

bool CFeApiPolygon::GetAt(long i, double& px, double& py) const {
    if (i < 0 || i >= count) return false;
    px = x[i];
    py = y[i];
    return true;
}

void CFeApiPolygon::GetMinMax(double& minX, double& minY, double& maxX, double& maxY) const {
    minX = minY = 1e30;
    maxX = maxY = -1e30;
    for (long i = 0; i < count; ++i) {
        minX = std::fmin(minX, x[i]);
        minY = std::fmin(minY, y[i]);
        maxX = std::fmax(maxX, x[i]);
        maxY = std::fmax(maxY, y[i]);
    }
}

void CFeApiPolygon::GetSize(double& width, double& height) const {
    double minX, minY, maxX, maxY;
    GetMinMax(minX, minY, maxX, maxY);
    width = maxX - minX;
    height = maxY - minY;
}

void CFeApiPolygon::GetCenter(double& cx, double& cy) const {
    double minX, minY, maxX, maxY;
    GetMinMax(minX, minY, maxX, maxY);
    cx = minX + (maxX - minX) * 0.5;
    cy = minY + (maxY - minY) * 0.5;
}

void CFeApiPolygon::UmlaufsinnDrehen() {
    if (count >= 3) UmlaufsinnArrays(1, x, y, count);
}

int CFeApiWandOeffnungsParameter::operator==(const CFeApiWandOeffnungsParameter& o) const {
    if (iSchraeg1 != o.iSchraeg1 || iSchraeg2 != o.iSchraeg2) return 0;
    const double a[] = {dWinkel1, dWinkel2, dAbstandXMinus, dAbstandXPlus, dAbstandYPlus, dAbstandYMinus, dTiefe};
    const double b[] = {o.dWinkel1, o.dWinkel2, o.dAbstandXMinus, o.dAbstandXPlus, o.dAbstandYPlus, o.dAbstandYMinus,
                        o.dTiefe};
    for (int i = 0; i < 7; ++i) {
        if (std::fabs(std::fabs(a[i]) - std::fabs(b[i])) >= 1e-6) return 0;
    }
    return 1;
}
