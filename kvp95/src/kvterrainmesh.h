// The job the terrain hands to the mesh generator and the mesh it gets back. The engine's own
// generator serves unless another is installed.
#pragma once
#include <cstdint>
#include <vector>

namespace kvterrainmesh {
constexpr int32_t kOutline = 99, kHole = 104;  // 'c' and 'h'

struct Contour {
    int32_t code;
    std::vector<int32_t> points;  // numbers of the job's points, from 1
};

struct Job {
    std::vector<double> points;   // x, y, height
    double sizeX, sizeY;          // wanted element size
    double placement[9];          // identity 3 x 3
    std::vector<Contour> contours;
    double params[3];             // 0.5, 90, 90
    int32_t switches[4];          // 1, 0, 0, 1
};

struct Element {
    int32_t n[4];                 // node numbers from 1; n[3] 0 for a triangle
};

struct Mesh {
    std::vector<double> nodes;    // x, y, z
    std::vector<Element> elements;
};

// 0 when the mesh was made, anything else is failure.
using Generator = int32_t (*)(const Job& job, Mesh* mesh);
// null puts the engine's own generator back.
void SetGenerator(Generator g);
Generator EngineGenerator();
Generator CurrentGenerator();
}  // namespace kvterrainmesh
