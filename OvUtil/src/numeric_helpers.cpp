// Numeric helpers of the element and dialog libraries: rounding to powers of ten, degree
// trigonometry and guarded division.
#include <cmath>

#include "OvUtilGfx.h"

namespace {
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;
}  // namespace

// Halves round up: floor(x / 10^p + 0.5) * 10^p.
OVUTIL_CAPI double OvUtil_PRound(double x, int p) {
    const double scale = std::pow(10.0, p);
    return std::floor(x / scale + 0.5) * scale;
}

OVUTIL_CAPI float OvUtil_FRound(float x, int p) {
    return static_cast<float>(OvUtil_PRound(static_cast<double>(x), p));
}

// The whole part, truncated toward zero.
OVUTIL_CAPI int OvUtil_LRound(double x) { return static_cast<int>(x); }

OVUTIL_CAPI double sin_deg(double degrees) { return std::sin(degrees * kDegToRad); }
OVUTIL_CAPI double cos_deg(double degrees) { return std::cos(degrees * kDegToRad); }
OVUTIL_CAPI double atan_deg(double x) { return std::atan(x) * kRadToDeg; }
OVUTIL_CAPI double atan2_deg(double y, double x) { return std::atan2(y, x) * kRadToDeg; }
OVUTIL_CAPI double acos_deg(double x) { return std::acos(x) * kRadToDeg; }

OVUTIL_CAPI double ddiv(double a, double b) { return b == 0 ? 0.0 : a / b; }
OVUTIL_CAPI float fdiv(float a, float b) { return b == 0 ? 0.0f : a / b; }

OVUTIL_CAPI double fsgn(double x) {
    if (x < 0) return -1.0;
    if (x > 0) return 1.0;
    return 0.0;  // also for NaN
}
