// The dash-style line drawer: 41 numbered styles laid out as pattern pieces along each period of
// a polyline and stroked with GDI+.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace Gdiplus {
class Graphics;
}

namespace ovausb {

struct DashLineStyle {
    uint32_t colour = 0;  // ARGB
    int32_t style = 0;
    float width = 0;
    float period = 0;
    float height = 0;
    float fractions[6] = {};
    uint8_t filled = 0;
};

constexpr int kDashStyles = 41;

struct PatternPiece {
    float from, to, offFrom, offTo, extra;
};

class CLineDrawerEx {
public:
    virtual ~CLineDrawerEx() = default;
    virtual void DrawSampleInRect(HDC dc, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, int32_t style, int32_t flags, uint32_t colour);
    virtual void DrawReserved(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                              int32_t) {}
    virtual void DrawSegment(Gdiplus::Graphics& g, DashLineStyle& s, float scale, const float* p0,
                             const float* p1);
    virtual void DrawPolyline(Gdiplus::Graphics& g, DashLineStyle& s, float scale,
                              const float* points, int32_t count);

    // The pieces of a style for a pen width and pattern scale (working units).
    static std::vector<PatternPiece> BuildPatternPieces(const DashLineStyle& s, float scale);
    static void FillStyle(DashLineStyle& s);
};

}  // namespace ovausb
