// Decomposition of a room outline into rectangles and right triangles, each added or subtracted,
// whose signed areas sum to the outline's area; room books print it as a formula a surveyor can
// check by hand (4.00x3.50 + ½x2.00x1.50 ...).
#pragma once

#ifdef OVRAUMBU_BUILD
#define OVRAUMBU_API extern "C" __declspec(dllexport)
#else
#define OVRAUMBU_API extern "C" __declspec(dllimport)
#endif

#pragma pack(push, 8)
struct RBPoint {
  double x;
  double y;
};

// One piece of the decomposition. A triangle uses the first three corners, corner 0 being its
// right angle; side a runs from corner 0 to corner 1, side b to corner 2 (triangle) or 3
// (rectangle).
struct RBAreaElement {
  double a;
  double b;
  double area;  // a*b for a rectangle, a*b/2 for a triangle
  RBPoint corner[4];
  int kind;  // 3 right triangle, 4 rectangle
  int sign;  // +1 added, -1 subtracted, 0 in the empty result
};
static_assert(sizeof(RBAreaElement) == 96, "hosts read the element as 96 bytes");

struct RBPolyArea {
  int count;
  RBAreaElement* elements;
};
#pragma pack(pop)

enum { kRBRightTriangle = 3, kRBRectangle = 4 };

// Decomposes the closed polygon; the point array is compacted in place (repeated points
// dropped). Stores the result through `result`; on failure stores null and returns -1.
OVRAUMBU_API int RBGetPolyArea(int count, RBPoint* points, RBPolyArea** result);
// Frees a result of RBGetPolyArea and sets the pointer to null; null does nothing.
OVRAUMBU_API void RBFreePolyArea(RBPolyArea** result);
// Area and formula text in one call; works on a copy of the points. Returns 1 when a result was
// produced. Pieces that would fill the buffer are left out.
OVRAUMBU_API int GetPolyArea(int count, const RBPoint* points, double* area, char* text,
                             int textSize);
