// The hidden-line computation behind the run interface: the face store, welding, the sweep
// and the result polylines. Module state: one computation at a time.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kvahl.h"

namespace kvahl {
// A growable array of plain records that grows in steps of 1000 entries, zero-filling them;
// failing to grow leaves it as it was.
template <class T> struct Grow {
    T* data = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    bool Reserve(int32_t n) {
        if (n <= capacity) return true;
        int32_t cap = capacity;
        while (cap < n) cap += 1000;
        T* p = static_cast<T*>(std::realloc(data, sizeof(T) * static_cast<size_t>(cap)));
        if (!p) return false;
        std::memset(p + capacity, 0, sizeof(T) * static_cast<size_t>(cap - capacity));
        data = p;
        capacity = cap;
        return true;
    }
    T* Append() {
        if (!Reserve(count + 1)) return nullptr;
        return &data[count++];
    }
    void Free() {
        std::free(data);
        data = nullptr;
        count = capacity = 0;
    }
    T& operator[](int32_t i) { return data[i]; }
};

struct Face {
    void* tag;
    uint32_t flags;
    double plane[4];
    int32_t count;
    int32_t v[4][3];
};

struct Piece {
    void* tag;
    int32_t face;
    double s[3];
    double e[3];
};

struct Dir {
    double d[3];
};

struct State {
    Grow<Face> faces;
    Grow<double> axis[3];       // X, Y, Z values; after welding each has its own length
    double offset[3] = {0, 0, 0};
    Grow<Dir> dirs;
    Grow<Piece> pieces;
};
State& St();

int ahlAddFace(int count, uint32_t flags, const double* points, void* tag);
int ahlFinish(kvAHLProgress progress, int32_t* count, int32_t** lengths, float*** points,
              void*** tags);
void ahlFreeAll();
int ahlWeld(kvAHLProgress progress, float start, float span);
int ahlSweep(kvAHLProgress progress, float start, float span);
void ahlFreeSweep();
// Shell sort (gaps n/2, n/4, ..., 1) of n items; less(a, b) compares, swap exchanges.
template <class Less, class Swap> void ShellSort(int32_t n, Less less, Swap swap) {
    for (int32_t gap = n / 2; gap > 0; gap /= 2)
        for (int32_t i = gap; i < n; ++i)
            for (int32_t j = i - gap; j >= 0 && less(j + gap, j); j -= gap) swap(j, j + gap);
}
}  // namespace kvahl
