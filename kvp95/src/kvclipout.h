// The result groups every element clipping hands back (where the element exists, where it
// keeps its full height, its height profiles) and the steps all such clippings share.
#pragma once
#include <cstdint>

#include "kvclip.h"
#include "kvoverlay.h"

namespace kvclipout {
struct Outputs {
    int32_t* status1;
    int32_t* count1;
    kvpolholtyp** region1;
    int32_t* status2;
    int32_t* count2;
    kvpolholtyp** region2;
    int32_t* profileCount;
    kvlamhtyp** profiles;

    bool Want1() const { return status1 && count1 && region1; }
    bool Want2() const { return status2 && count2 && region2; }
    bool WantProfiles() const { return profileCount && profiles; }
    // Status 1, count 0, null for every requested group.
    void Init() const;
    // Frees what the groups hold and sets them back as Init does.
    void Reset() const;
};

// Plane through the first three points of a 3D contour; height 0 where it stands vertical.
struct Plane {
    float nx, ny, nz, d;
    bool flat;  // |nz| below 1e-4
    float HeightAt(float x, float y) const { return flat ? 0.0f : (d - nx * x - ny * y) / nz; }
};
Plane PlaneOf(const float* pts, int32_t n);

// Classes shared by the element clippings.
constexpr int32_t kClassOut = 0, kClassIn = 2, kClassAboveIn = 9, kClassAboveOut = 10;
// Clears the face's indices and classifies the faces every clipping treats alike (no test point;
// clockwise unless classified by its point); true when f is done.
bool ClassifyFixed(kvovl::Face& f, bool clockwiseByPoint);
// The class by the lowest plane over the test point (none: found false) against bottom and top;
// between them the operation's own classes cutIn / cutOut.
int32_t ClassByHeight(bool in, bool found, float h, float bottom, float top, int32_t cutIn, int32_t cutOut);

// Whether a plan point lies in contour 0 of the outline and in none of its other contours.
bool InsideOutline(const kvpolholtyp& outline, float x, float y);

// One profile per outline edge, contour after contour: edge k from point k to point k+1, or the
// other way round when reversed.
bool BuildProfiles(const kvpolholtyp& outline, bool reversed, float bottom, float top, kvovl::FaceHeightFn height,
                   const void* ctx, int32_t* count, kvlamhtyp** out);
// A region of the overlay into a result group (status 2).
bool Region(const std::vector<int32_t>& wanted, kvovl::ClassifyFn classify, void* ctx, int32_t* status,
            int32_t* count, kvpolholtyp** out);
}  // namespace kvclipout
