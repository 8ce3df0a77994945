// Frames along a bent path. Straight legs need frames only at their ends; every corner is
// rounded by an arc whose frames turn step by step about the bend axis. A negative bend
// radius turns the long way round (a loop) and shifts along the axis by the tube's diameter
// so that the loop does not run into itself.
#include "kvgenpath.h"

#include <algorithm>
#include <cmath>

namespace kvgenpathimpl {

using kvgenpath::Frame;

vct3 Scale(vct3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Len(vct3 a) { return std::sqrt(kv::Dot(a, a)); }
vct3 Unit(vct3 a) {
    const float l = Len(a);
    return l > 0 ? Scale(a, 1 / l) : a;
}

// Rodrigues' rotation of a vector about a unit axis.
vct3 Rotate(vct3 v, vct3 axis, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const vct3 cr = kv::Cross(axis, v);
    const float d = kv::Dot(axis, v) * (1 - c);
    return {v.x * c + cr.x * s + axis.x * d, v.y * c + cr.y * s + axis.y * d, v.z * c + cr.z * s + axis.z * d};
}

void TurnAxes(Frame& f, vct3 axis, float angle) {
    f.x = Rotate(f.x, axis, angle);
    f.y = Rotate(f.y, axis, angle);
    f.z = Rotate(f.z, axis, angle);
}

vct3 Point(const kvbendpathtyp& p, uint32_t i) { return {p.pnts[3 * i], p.pnts[3 * i + 1], p.pnts[3 * i + 2]}; }

struct Input {
    std::vector<vct3> pts;
    std::vector<uint32_t> from;   // index into the caller's arrays
    bool closed;
};

int32_t Value(const int32_t* a, uint32_t i) { return a ? a[i] : 0; }

// The start axis: in the bending plane of the first corner by default, horizontal for the
// x-horizontal orientation; zero when none can be found.
vct3 StartReference(const kvbendpathtyp& path, Input& in, vct3 d, bool& ok) {
    ok = true;
    const uint32_t n = static_cast<uint32_t>(in.pts.size());
    uint32_t j = 1;
    while (j < n - 1 && Len(kv::Sub(in.pts[j], in.pts[0])) == 0) ++j;
    bool found = false;
    vct3 d2{};
    if (n > 2) {
        for (uint32_t k = j + 1; k < n && !found; ++k) {
            const vct3 dd = kv::Sub(in.pts[k], in.pts[0]);
            if (Len(dd) == 0) continue;
            d2 = Unit(dd);
            found = std::fabs(kv::Dot(d, d2)) <= 0.99999f;
        }
        if (!found) {
            // All in line: the first point and the one farthest from it.
            if (in.closed) { ok = false; return {}; }
            uint32_t farthest = 1;
            for (uint32_t k = 2; k < n; ++k)
                if (Len(kv::Sub(in.pts[k], in.pts[0])) > Len(kv::Sub(in.pts[farthest], in.pts[0]))) farthest = k;
            in.pts = {in.pts[0], in.pts[farthest]};
            in.from = {in.from[0], in.from[farthest]};
        }
    }
    const bool vertical = std::fabs(d.x) <= 1e-7f && std::fabs(d.y) <= 1e-7f;
    if (!(path.flags & kvPathXHorizontal)) {
        if (found) return kv::Cross(kv::Cross(d2, d), d);
        const vct3 nn = vertical ? vct3{1, 0, 0} : vct3{d.y, -d.x, d.z};
        return kv::Cross(nn, d);
    }
    vct3 q;
    if (vertical) {
        const uint32_t m = static_cast<uint32_t>(in.pts.size());
        q = m > (in.closed ? 3u : 2u) ? Unit(kv::Sub(in.pts[2], in.pts[0])) : vct3{1, 0, 0};
    } else {
        const float e = std::fabs(d.y) > 0.99f ? std::fabs(d.y) : std::fabs(d.x);
        q = {0, 0, -e};
        if (e == 0) q = d.y < 0 ? vct3{0, 0, 1} : vct3{0, 0, -1};
    }
    return kv::Cross(q, d);
}

struct Walker {
    const kvbendpathtyp& path;
    const Input& in;
    float r;
    float step;                 // degrees per intermediate frame
    std::vector<Frame>& out;
    Frame cur{};
    float total = 0;
    vct3 lastEmit{};
    bool first = true;

    void Emit(int32_t value) {
        Frame f = cur;
        f.param = total;
        f.value = value;
        out.push_back(f);
    }

    void Corner(uint32_t prev, uint32_t i, uint32_t next) {
        const vct3 a = in.pts[prev], c = in.pts[i], b = in.pts[next];
        const float inLen = Len(kv::Sub(c, a)), outLen = Len(kv::Sub(b, c));
        const float minLeg = std::sqrt(1e-5f);
        if (inLen < minLeg || outLen < minLeg) return;
        const vct3 v = Scale(kv::Sub(a, c), 1 / inLen), w = Scale(kv::Sub(b, c), 1 / outLen);
        const vct3 sum = kv::Add(v, w);
        if (kv::Dot(sum, sum) <= 1e-5f) return;
        const vct3 m = Unit(sum);
        const float cc = std::min(kv::Dot(m, w), 0.999f);
        const float sine = std::sqrt(1 - cc * cc);
        const uint32_t number = in.from[i];
        const float R = path.radii ? path.radii[number] : path.radius;
        float rho = R >= 0 ? R + r : R - r;
        float t = cc * rho / sine;
        float arcR = std::fabs(R);
        if (rho > 0) {
            const float lim = 0.5f * std::min(inLen, outLen);
            if (t > lim) {
                t = lim;
                rho = sine * t / cc;
                arcR = rho;
            }
        }
        const vct3 arcStart = kv::Add(c, Scale(v, t));
        if (!(first && in.closed)) total += Len(kv::Sub(arcStart, cur.pos));
        first = false;
        cur.pos = arcStart;
        const int32_t bendValue = Value(path.bendValues ? path.bendValues : path.values, number);
        Emit(bendValue);
        // A leg shorter than the tube is thick gets no bend frames: they would overlap.
        float V = kv::Dot(kv::Sub(lastEmit, c), kv::Sub(a, c));
        if (V > 1e-5f) V = std::sqrt(V);
        const bool frames = V >= 2 * r;

        const vct3 trueAxis = Unit(kv::Cross(w, v));
        vct3 axis = trueAxis;
        float angle = 3.1415925f - std::acos(std::clamp(kv::Dot(v, w), -1.0f, 1.0f));
        const float D = std::sqrt(std::max(1e-7f, t * t + rho * rho));
        const bool loop = R < 0;
        const vct3 centre = kv::Add(c, Scale(m, loop ? -D : D));
        if (loop) {
            axis = Scale(axis, -1);
            angle = 6.283185f - angle;
        }
        const float deg = angle * 57.29578f;
        const int count = std::max(0, static_cast<int>(std::floor(deg / step - 0.001f)));
        const float arcLen = (arcR + r) * angle;
        float sense = (path.flags & kvPathLoopShift8) ? -1.0f : 1.0f;
        if ((path.flags & kvPathLoopShift4) && (number & 1)) sense = -sense;
        const vct3 shift = loop ? Scale(axis, sense * 2 * r / static_cast<float>(count + 1)) : vct3{0, 0, 0};
        const vct3 arcEnd = kv::Add(c, Scale(w, t));
        const Frame start = cur;
        const float startParam = total;
        if (frames) Intermediate(start, startParam, centre, axis, trueAxis, loop, angle, count, arcLen, shift, arcEnd, bendValue);
        cur = start;
        TurnAxes(cur, axis, angle);
        cur.pos = kv::Add(arcEnd, Scale(shift, static_cast<float>(count + 1)));
        total = startParam + arcLen;
        if (frames) {
            Emit(Value(path.values, number));
            lastEmit = c;
        }
    }

    void Intermediate(const Frame& start, float startParam, vct3 centre, vct3 axis, vct3 trueAxis, bool loop, float angle, int count,
                      float arcLen, vct3 shift, vct3 arcEnd, int32_t value) {
        const float da = angle / static_cast<float>(count + 1);
        vct3 turn = axis;
        vct3 move{0, 0, 0};
        if (path.flags & kvPathXHorizontal) {
            // Turn about the coordinate axis nearest to the bend axis; the rest of the way
            // along the true axis is covered by moving along the chord.
            const float ax[3] = {std::fabs(trueAxis.x), std::fabs(trueAxis.y), std::fabs(trueAxis.z)};
            const int k = ax[0] >= ax[1] && ax[0] >= ax[2] ? 0 : (ax[1] >= ax[2] ? 1 : 2);
            const float comp[3] = {trueAxis.x, trueAxis.y, trueAxis.z};
            float e[3] = {0, 0, 0};
            e[k] = comp[k] < 0 ? -1.0f : 1.0f;
            turn = {e[0], e[1], e[2]};
            if (loop) turn = Scale(turn, -1);
            const vct3 chord = kv::Sub(arcEnd, start.pos);
            move = Scale({chord.x * ax[0], chord.y * ax[1], chord.z * ax[2]}, 1 / static_cast<float>(count + 1));
        }
        for (int s = 1; s <= count; ++s) {
            TurnAxes(cur, turn, da);
            cur.pos = kv::Add(kv::Add(centre, Rotate(kv::Sub(cur.pos, centre), turn, da)), kv::Add(shift, move));
            total = startParam + arcLen * static_cast<float>(s) / static_cast<float>(count + 1);
            Emit(value);
        }
    }
};

}  // namespace kvgenpathimpl

namespace kvgenpath {

bool MakeFrames(const kvbendpathtyp& path, float r, int32_t steps, std::vector<Frame>& out, float& total) {
    using namespace kvgenpathimpl;
    out.clear();
    total = 0;
    if (path.count < 2 || !path.pnts) return false;
    Input in;
    in.closed = (path.flags & kvPathClosed) != 0;
    for (uint32_t i = 0; i < path.count; ++i) {
        in.pts.push_back(Point(path, i));
        in.from.push_back(i);
    }
    const uint32_t n0 = path.count;
    uint32_t j = 1;
    while (j < n0 - 1 && Len(kv::Sub(in.pts[j], in.pts[0])) == 0) ++j;
    const vct3 dRaw = kv::Sub(in.pts[j], in.pts[0]);
    if (Len(dRaw) == 0) return false;
    const vct3 d = Unit(dRaw);
    bool ok = true;
    const vct3 ref = Unit(StartReference(path, in, d, ok));
    if (!ok || Len(ref) == 0) return false;
    const float stepDeg = steps < 4 ? 120.0f : 360.0f / static_cast<float>(steps);
    Walker w{path, in, r, std::max(5.0f, stepDeg), out};
    w.cur.x = ref;
    w.cur.y = kv::Cross(d, ref);
    w.cur.z = d;
    w.cur.pos = in.pts[0];
    w.lastEmit = in.pts[0];
    const uint32_t n = static_cast<uint32_t>(in.pts.size());
    out.reserve(static_cast<size_t>(360.0f / std::max(5.0f, stepDeg) + 1) * n + 2);
    if (!in.closed) {
        w.Emit(Value(path.values, in.from[0]));
        for (uint32_t i = 1; i + 1 < n; ++i) w.Corner(i - 1, i, i + 1);
        w.total += Len(kv::Sub(in.pts[n - 1], w.cur.pos));
        w.cur.pos = in.pts[n - 1];
        w.Emit(Value(path.values, in.from[n - 1]));
    } else {
        for (uint32_t i = 1; i <= n; ++i) w.Corner(i - 1, i % n, (i + 1) % n);
        if (out.empty()) return false;
        // The closing leg back to the first frame.
        w.total += Len(kv::Sub(out.front().pos, w.cur.pos));
    }
    total = w.total;
    return out.size() >= 2;
}

void SpreadTwist(std::vector<Frame>& frames, float total) {
    using namespace kvgenpathimpl;
    if (frames.size() < 2 || !(total > 0)) return;
    const float angle = std::acos(std::clamp(kv::Dot(frames.front().x, frames.back().x), -1.0f, 1.0f));
    for (Frame& f : frames) {
        const float deg = -(angle * 57.296997f * f.param / total);
        const float rad = deg / 57.29578f;
        f.x = Rotate(f.x, f.z, rad);
        f.y = Rotate(f.y, f.z, rad);
    }
}

}  // namespace kvgenpath
