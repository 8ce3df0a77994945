// Benchmark of the polygon clipper on plan-polygons files: for each task the best time of five
// runs and the check values of its result (area in mm², ring count).
//
// Input, one ring per line, coordinates in mm:
//   # plan-polygons v1 <plan|stress> <size> <seed>
//   W|O|A|B <count> x1 y1 x2 y2 ...
// Tasks: plan files U (union of all walls W) and D (that union minus the union of the openings
// O); stress files I (intersection of A and B). The clipper fills every operand by the even-odd
// rule, so I is the even-odd intersection.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "clipper.h"

namespace {

struct Input {
    std::string kind;  // "plan" or "stress"
    std::string title;
    std::vector<std::vector<GeoClipVertex>> rings[4];  // W, O, A, B
};

int TagIndex(char tag) {
    switch (tag) {
        case 'W': return 0;
        case 'O': return 1;
        case 'A': return 2;
        case 'B': return 3;
        default: return -1;
    }
}

bool ReadText(const char* path, std::string& text) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return true;
}

// Parses one file; every count is checked against the numbers left on its line.
bool Parse(const std::string& text, Input& in, std::string& error) {
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            char kind[16] = {};
            int size = 0, seed = 0;
            if (std::sscanf(line.c_str(), "# plan-polygons v1 %15s %d %d", kind, &size, &seed) != 3) {
                error = "line " + std::to_string(lineNo) + ": not a plan-polygons v1 header";
                return false;
            }
            in.kind = kind;
            in.title = in.kind + " " + std::to_string(size) + " " + std::to_string(seed);
            continue;
        }
        const int tag = TagIndex(line[0]);
        const char* p = line.c_str() + 1;
        char* next = nullptr;
        const long count = std::strtol(p, &next, 10);
        if (tag < 0 || next == p || count < 0) {
            error = "line " + std::to_string(lineNo) + ": bad tag or count";
            return false;
        }
        std::vector<GeoClipVertex> ring;
        ring.reserve(static_cast<size_t>(std::min<long>(count, static_cast<long>(line.size()))));
        p = next;
        for (long i = 0; i < count; ++i) {
            double xy[2];
            for (double& v : xy) {
                v = std::strtod(p, &next);
                if (next == p) {
                    error = "line " + std::to_string(lineNo) + ": fewer coordinates than its count";
                    return false;
                }
                p = next;
            }
            ring.push_back({xy[0], xy[1]});
        }
        in.rings[tag].push_back(std::move(ring));
    }
    if (in.kind != "plan" && in.kind != "stress") {
        error = "no plan-polygons header";
        return false;
    }
    return true;
}

GeoClipPolygon Single(const std::vector<GeoClipVertex>& ring) {
    GeoClipPolygon p{0, nullptr, nullptr};
    GeoVertexList list{static_cast<int32_t>(ring.size()), const_cast<GeoClipVertex*>(ring.data())};
    geo_add_contour(&p, &list, 0);
    return p;
}

// Union of many rings by pairwise merging: each pass handles every vertex once.
GeoClipPolygon UnionAll(const std::vector<std::vector<GeoClipVertex>>& rings) {
    std::vector<GeoClipPolygon> level;
    level.reserve(rings.size());
    for (const auto& r : rings) level.push_back(Single(r));
    std::vector<GeoClipPolygon> next;
    while (level.size() > 1) {
        next.clear();
        for (size_t i = 0; i + 1 < level.size(); i += 2) {
            geo_clip_polygons(GEO_UNION, &level[i], &level[i + 1], &level[i]);
            geo_free_clip_polygon(&level[i + 1]);
            next.push_back(level[i]);
        }
        if (level.size() % 2) next.push_back(level.back());
        level.swap(next);
    }
    return level.empty() ? GeoClipPolygon{0, nullptr, nullptr} : level[0];
}

double Area(const GeoClipPolygon& p) {
    double total = 0;
    for (int32_t c = 0; c < p.num_contours; ++c) {
        const GeoVertexList& l = p.contour[c];
        double s = 0;
        for (int32_t i = 0, j = l.num_vertices - 1; i < l.num_vertices; j = i++) {
            s += l.vertex[j].x * l.vertex[i].y - l.vertex[i].x * l.vertex[j].y;
        }
        total += p.hole[c] ? -std::fabs(s / 2) : std::fabs(s / 2);
    }
    return total;
}

template <class Task>
void Run(const std::string& title, const char* name, Task task) {
    double best = 1e300;
    GeoClipPolygon result{0, nullptr, nullptr};
    for (int run = 0; run < 5; ++run) {
        geo_free_clip_polygon(&result);
        const auto start = std::chrono::steady_clock::now();
        result = task();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    std::printf("%-14s %s  best of 5: %9.4f s   area %.1f mm2   rings %d\n", title.c_str(), name, best,
                Area(result), result.num_contours);
    std::fflush(stdout);
    geo_free_clip_polygon(&result);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: btlib_bench FILE...  (files written by plan_polygons.py)\n");
        return 2;
    }
    int status = 0;
    for (int a = 1; a < argc; ++a) {
        std::string text, error;
        Input in;
        if (!ReadText(argv[a], text)) {
            std::fprintf(stderr, "%s: cannot read\n", argv[a]);
            status = 1;
            continue;
        }
        if (!Parse(text, in, error)) {
            std::fprintf(stderr, "%s: %s\n", argv[a], error.c_str());
            status = 1;
            continue;
        }
        if (in.kind == "plan") {
            Run(in.title, "U", [&] { return UnionAll(in.rings[0]); });
            Run(in.title, "D", [&] {
                GeoClipPolygon walls = UnionAll(in.rings[0]);
                GeoClipPolygon openings = UnionAll(in.rings[1]);
                geo_clip_polygons(GEO_DIFFERENCE, &walls, &openings, &walls);
                geo_free_clip_polygon(&openings);
                return walls;
            });
        } else {
            if (in.rings[2].empty() || in.rings[3].empty()) {
                std::fprintf(stderr, "%s: stress file without A and B\n", argv[a]);
                status = 1;
                continue;
            }
            GeoClipPolygon a0 = Single(in.rings[2][0]), b0 = Single(in.rings[3][0]);
            Run(in.title, "I", [&] {
                GeoClipPolygon r;
                geo_clip_polygons(GEO_INTERSECTION, &a0, &b0, &r);
                return r;
            });
            geo_free_clip_polygon(&a0);
            geo_free_clip_polygon(&b0);
        }
    }
    return status;
}
