#include "Keystone.h"

#include <algorithm>
#include <cmath>

namespace shiftn {
namespace {

// A grey copy at most 256 columns wide, for the estimate.
Picture GreySmall(const Picture& p) {
    const int32_t step = std::max(1, (p.width + 255) / 256);
    Picture g;
    g.width = p.width / step;
    g.height = p.height / step;
    g.pixels.resize(static_cast<size_t>(g.width) * g.height);
    for (int32_t y = 0; y < g.height; ++y)
        for (int32_t x = 0; x < g.width; ++x) {
            const uint32_t c = p.pixels[static_cast<size_t>(y * step) * p.width + x * step];
            g.pixels[static_cast<size_t>(y) * g.width + x] = ((c >> 16 & 0xFF) * 3 + (c >> 8 & 0xFF) * 6 + (c & 0xFF)) / 10;
        }
    return g;
}

double SourceX(double x, double y, int32_t width, int32_t height, double k) {
    const double cx = (width - 1) / 2.0;
    const double scale = 1 + k * (height > 1 ? y / (height - 1) - 0.5 : 0);
    return cx + (x - cx) / scale;
}

// How upright the edges stand: the horizontal gradient summed down each column, squared and
// added up. Upright edges pile their gradient into few columns.
double Uprightness(const Picture& g, double k) {
    std::vector<double> columns(static_cast<size_t>(g.width), 0.0);
    for (int32_t y = 0; y < g.height; ++y)
        for (int32_t x = 1; x + 1 < g.width; ++x) {
            const double sx = SourceX(x, y, g.width, g.height, k);
            const int32_t i = static_cast<int32_t>(sx);
            if (i < 1 || i + 2 >= g.width) continue;
            const uint32_t* row = &g.pixels[static_cast<size_t>(y) * g.width];
            columns[x] += std::fabs(static_cast<double>(row[i + 1]) - static_cast<double>(row[i - 1]));
        }
    double sum = 0;
    for (double c : columns) sum += c * c;
    return sum;
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int s = 0; s <= 16; s += 8) {
        const double v = (a >> s & 0xFF) * (1 - t) + (b >> s & 0xFF) * t;
        out |= static_cast<uint32_t>(v + 0.5) << s;
    }
    return out;
}
}  // namespace

double EstimateKeystone(const Picture& picture) {
    if (picture.width < 8 || picture.height < 8) return 0;
    const Picture g = GreySmall(picture);
    double best = 0, bestScore = Uprightness(g, 0);
    for (int i = -30; i <= 30; ++i) {
        const double k = i / 50.0;
        const double score = Uprightness(g, k);
        if (score > bestScore * 1.0001) best = k, bestScore = score;
    }
    return best;
}

Picture ApplyKeystone(const Picture& p, double k) {
    Picture out;
    out.width = p.width;
    out.height = p.height;
    out.pixels.assign(p.pixels.size(), 0);
    for (int32_t y = 0; y < p.height; ++y)
        for (int32_t x = 0; x < p.width; ++x) {
            const double sx = SourceX(x, y, p.width, p.height, k);
            if (sx < 0 || sx > p.width - 1) continue;
            const int32_t i = std::min(static_cast<int32_t>(sx), p.width - 2 < 0 ? 0 : p.width - 2);
            const uint32_t* row = &p.pixels[static_cast<size_t>(y) * p.width];
            out.pixels[static_cast<size_t>(y) * p.width + x] =
                p.width > 1 ? Mix(row[i], row[i + 1], sx - i) : row[0];
        }
    return out;
}

}  // namespace shiftn
