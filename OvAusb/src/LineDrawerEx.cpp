// The dash-style line drawer: see LineDrawerEx.h.
#include "LineDrawerEx.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include <gdiplus.h>

namespace linedrawer_impl {

using Gdiplus::PointF;

// Period, height (table units) and six fractions per style.
const float kTabelle[ovausb::kDashStyles][8] = {
    {1, 1, 0, 0, 0, 0, 0, 0},
    {0.0025f, 0.001f, 0.5f, 0, 0, 0, 0, 0},
    {0.0015f, 0.001f, 0.3f, 0, 0, 0, 0, 0},
    {0.005f, 0.001f, 0.5f, 0.5f, 0, 0, 0, 0},
    {0.005f, 0.001f, 0.5f, 0.33f, 0.66f, 0, 0, 0},
    {0.005f, 0.001f, 0.5f, 0.25f, 0.5f, 0.75f, 0, 0},
    {0.005f, 0.001f, 0.7f, 0.5f, 0.1f, 0.5f, 0, 0},
    {0.005f, 0.001f, 0.6f, 0.5f, 0.1f, 0.33f, 0.66f, 0},
    {0.005f, 0.001f, 0.5f, 0.5f, 0.1f, 0.25f, 0.5f, 0.75f},
    {0.0025f, 0.00125f, 0.5f, 0, 0, 0, 0, 0},
    {0.0035f, 0.0025f, 0.7f, 0, 0, 0, 0, 0},
    {0.005f, 0.0025f, 0.5f, 0.5f, 0, 0, 0, 0},
    {0.005f, 0.0025f, 0, 0.3f, 0, 0, 0, 0},
    {0.0025f, 0.001f, 0.7f, 0, 0, 0, 0, 0},
    {0.005f, 0.005f, 0.25f, 0.75f, 0.5f, 0, 0, 0},
    {0.005f, 0.001f, 0.5f, 0, 0, 0, 0, 0},
    {0.005f, 0.005f, 0, 0, 0, 0, 0, 0},
    {0.0025f, 0.001f, 0.7f, 0, 0, 0, 0, 0},
    {0.0025f, 0.001f, 0.7f, 0, 0, 0, 0, 0},
    {0.0025f, 0.00125f, 0.5f, 0, 0, 0, 0, 0},
    {0.007f, 0.0025f, 0.5f, 0.3f, 0.3f, 0, 0, 0},
    {0.01f, 0.0025f, 0.2f, 0.2f, 0, 0, 0, 0},
    {0.01f, 0.0025f, 0.2f, 0.2f, 0.33f, 0, 0, 0},
    {0.01f, 0.0025f, 0.5f, 0.3f, 0.3f, 0.2f, 0.2f, 0},
    {0.01f, 0.0025f, 0.5f, 0.3f, 0.3f, 0.2f, 0.2f, 0.33f},
    {0.01f, 0.0025f, 0.5f, 0.3f, 0.3f, 0.2f, 0.2f, 0},
    {0.01f, 0.0025f, 0.5f, 0.3f, 0.3f, 0.2f, 0.2f, 0.33f},
    {0.01f, 0.0025f, 0.23f, 0.1f, 0, 0, 0, 0},
    {0.01f, 0.0025f, 0.23f, 0.1f, 0.33f, 0, 0, 0},
    {0.0025f, 0.001f, 0, 0, 0, 0, 0, 0},
    {0.005f, 0.001f, 0, 0.33f, 0.66f, 0, 0, 0},
    {0.015f, 0.0025f, 0.2f, 0.6f, 0, 0, 0, 0},
    {0.015f, 0.0025f, 0.2f, 0.6f, 0, 0, 0, 0},
    {0.015f, 0.0025f, 0.2f, 0.6f, 0, 0, 0, 0},
    {0.02f, 0.001f, 0.5f, 0, 0, 0, 0, 0},
    {0.04f, 0.003f, 0.5f, 0, 0, 0, 0, 0},
    {0.02f, 0.008f, 1, 1, 1, 1, 1, 0},
    {0.02f, 0.004f, 1, 1, 1, 1, 0, 0},
    {0.01f, 0.007f, 0.4f, 0.66f, 0, 0, 0, 0},
    {0.005f, 0.001f, 0, 0, 0, 0, 0, 0},
    {0.005f, 0.001f, 0.5f, 1, 0, 0, 0, 0},
};

struct Knoten {
    PointF p;
    PointF v;       // offset vector
    float pos = 0;  // position in the period
};

PointF Normale(PointF a, PointF b) {
    const float dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
    return l > 0 ? PointF(-dy / l, dx / l) : PointF(0, 0);
}

// The mitre vector at v between u->v and v->w; the incoming normal where none is usable.
PointF Gehrung(PointF u, PointF v, PointF w) {
    const PointF n1 = Normale(u, v), n2 = Normale(v, w);
    const float d1x = v.X - u.X, d1y = v.Y - u.Y, d2x = w.X - v.X, d2y = w.Y - v.Y;
    const float det = d1x * d2y - d1y * d2x;
    if (std::fabs(det) <= 1e-10f) return n1;
    // Intersection of the moved lines u+n1 + s d1 and v+n2 + t d2.
    const float ax = u.X + n1.X, ay = u.Y + n1.Y, bx = v.X + n2.X, by = v.Y + n2.Y;
    const float s = ((bx - ax) * d2y - (by - ay) * d2x) / det;
    const PointF o(ax + s * d1x - v.X, ay + s * d1y - v.Y);
    return std::hypot(o.X, o.Y) > 100 ? n1 : o;
}

void Marker(Gdiplus::Graphics& g, Gdiplus::Pen& pen, Gdiplus::Brush& brush, int art, PointF s,
            PointF n, float a, float b) {
    const PointF t(n.Y, -n.X);
    auto at = [&](float across, float along) {
        return PointF(s.X + across * n.X + along * t.X, s.Y + across * n.Y + along * t.Y);
    };
    switch (art) {
    case -1: g.FillEllipse(&brush, s.X - b / 2, s.Y - a / 2, b, a); break;
    case -2: g.DrawEllipse(&pen, s.X - b / 2, s.Y - a / 2, b, a); break;
    case -3:
    case -9: {
        const PointF q[4] = {at(-a / 2, -b / 2), at(-a / 2, b / 2), at(a / 2, b / 2), at(a / 2, -b / 2)};
        g.FillPolygon(&brush, q, 4, Gdiplus::FillModeAlternate);
        break;
    }
    case -4:
    case -5: {
        const PointF q[4] = {at(-a / 2, 0), at(0, b / 2), at(a / 2, 0), at(0, -b / 2)};
        if (art == -4) g.FillPolygon(&brush, q, 4, Gdiplus::FillModeAlternate);
        else g.DrawPolygon(&pen, q, 4);
        break;
    }
    case -6: {
        const PointF q[4] = {at(-a / 2, -b / 4), at(0, b / 2), at(a / 2, -b / 4), s};
        g.FillPolygon(&brush, q, 4, Gdiplus::FillModeAlternate);
        break;
    }
    case -7:
    case -8: {
        const PointF c(s.X + 1.1f * a * n.X, s.Y + 1.1f * a * n.Y);
        const float xs[4] = {c.X, c.X + b * t.X, c.X + a * n.X + b * t.X, c.X - a * n.X};
        const float ys[4] = {c.Y, c.Y + b * t.Y, c.Y + a * n.Y + b * t.Y, c.Y - a * n.Y};
        const float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
        const float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
        const float winkel = std::atan2(t.Y, t.X) * 180.0f / 3.14159265f;
        if (art == -7) g.DrawArc(&pen, x0, y0, x1 - x0, y1 - y0, winkel - 20, 260);
        else g.DrawArc(&pen, x0, y0, x1 - x0, y1 - y0, winkel + 20, 190);
        break;
    }
    default: break;
    }
}

// The point and vector at a position between two nodes.
void Stelle(const std::vector<Knoten>& k, size_t i, float pos, bool marker, PointF& p, PointF& v) {
    const Knoten& a = k[i];
    const Knoten& b = k[i + 1];
    const float span = b.pos - a.pos;
    const float f = span > 0 ? std::clamp((pos - a.pos) / span, 0.0f, 1.0f) : 0.0f;
    p = PointF(a.p.X + f * (b.p.X - a.p.X), a.p.Y + f * (b.p.Y - a.p.Y));
    if (marker) {
        v = Normale(a.p, b.p);
        return;
    }
    if (f <= 0) v = a.v;
    else if (f >= 1) v = b.v;
    else {
        PointF m(a.v.X * (1 - f) + b.v.X * f, a.v.Y * (1 - f) + b.v.Y * f);
        const float l = std::hypot(m.X, m.Y);
        v = l > 0 ? PointF(m.X / l, m.Y / l) : a.v;
    }
}

void Periode(Gdiplus::Graphics& g, Gdiplus::Pen& pen, Gdiplus::Brush& brush,
             const std::vector<PointF>& q, float f, bool ersteGeschlossen, bool letzteGeschlossen,
             PointF o0, const std::vector<ovausb::PatternPiece>& pieces) {
    if (f < 0.01f || q.size() < 2) return;
    std::vector<Knoten> k(q.size());
    float total = 0;
    std::vector<float> cum(q.size(), 0);
    for (size_t i = 1; i < q.size(); ++i) {
        total += std::hypot(q[i].X - q[i - 1].X, q[i].Y - q[i - 1].Y);
        cum[i] = total;
    }
    if (total <= 0) return;
    for (size_t i = 0; i < q.size(); ++i) {
        k[i].p = q[i];
        k[i].pos = cum[i] / total * f;
        if (i == 0) k[i].v = ersteGeschlossen ? o0 : Normale(q[0], q[1]);
        else if (i + 1 == q.size()) k[i].v = letzteGeschlossen ? o0 : Normale(q[i - 1], q[i]);
        else k[i].v = Gehrung(q[i - 1], q[i], q[i + 1]);
    }
    for (ovausb::PatternPiece piece : pieces) {
        const bool marker = piece.to <= -1;
        float from = piece.from, to = marker ? piece.from : piece.to;
        float o1 = piece.offFrom, o2 = piece.offTo;
        if (!marker && from > to) std::swap(from, to), std::swap(o1, o2);
        from = std::clamp(from, 0.0f, 1.0f);
        to = std::clamp(to, 0.0f, 1.0f);
        if (from > f) continue;
        if (!marker && to > f) {
            o2 = o1 + (o2 - o1) * ((f - from) / std::max(to - from, 1e-9f));
            to = f;
        }
        const float s = std::min(from, 0.999f), e = std::max(to, 0.001f);
        int si = -1, ei = -1;
        for (size_t i = 0; i < k.size(); ++i)
            if (k[i].pos <= s) si = int(i);
        for (size_t i = 0; i < k.size(); ++i)
            if (k[i].pos >= e) {
                ei = int(i);
                break;
            }
        if (si < 0 || ei <= 0 || ei < si || si + 1 >= int(k.size())) continue;
        PointF sp, sv, ep, ev;
        Stelle(k, size_t(si), from, marker, sp, sv);
        Stelle(k, size_t(ei - 1), to, marker, ep, ev);
        if (marker) {
            Marker(g, pen, brush, int(piece.to), sp, sv, piece.offFrom, piece.offTo);
            continue;
        }
        std::vector<PointF> linie;
        linie.emplace_back(sp.X + sv.X * o1, sp.Y + sv.Y * o1);
        for (int i = si + 1; i < ei; ++i) {
            const float span = std::max(to - from, 1e-9f);
            const float o = o1 + (o2 - o1) * ((k[size_t(i)].pos - from) / span);
            linie.emplace_back(k[size_t(i)].p.X + k[size_t(i)].v.X * o, k[size_t(i)].p.Y + k[size_t(i)].v.Y * o);
        }
        linie.emplace_back(ep.X + ev.X * o2, ep.Y + ev.Y * o2);
        g.DrawLines(&pen, linie.data(), INT(linie.size()));
    }
}

float Pixel(Gdiplus::Graphics& g, float laenge) {
    Gdiplus::Matrix m;
    g.GetTransform(&m);
    PointF p[2] = {PointF(laenge, 0), PointF(0, 0)};
    m.TransformPoints(p, 2);
    return std::hypot(p[0].X - p[1].X, p[0].Y - p[1].Y);
}

void Figur(Gdiplus::Graphics& g, Gdiplus::Pen& pen, Gdiplus::Brush& brush,
           const ovausb::DashLineStyle& s, std::vector<PointF> pts,
           const std::vector<ovausb::PatternPiece>& pieces) {
    const size_t n = pts.size();
    if (n < 2) return;
    float p = s.period * 100;
    const float l = Pixel(g, p);
    if (l < 2) p *= l > 0 ? 2 / l : 2;
    if (s.style == 34 || s.style == 35) {
        // Freehand ends: lengthened by an amount that depends on the end points only.
        const int keep = std::rand();
        auto verlaengern = [&](PointF& e, PointF nach) {
            std::srand(unsigned(int(e.X * 10000)));
            const int a = std::rand();
            std::srand(unsigned(a * int(e.Y * 10000)));
            const float v = float(std::rand()) / 32767.0f;
            const float dx = nach.X - e.X, dy = nach.Y - e.Y, len = std::hypot(dx, dy);
            if (len <= 0) return;
            const float d = v * s.fractions[0] * p * 0.3f;
            e.X -= dx / len * d;
            e.Y -= dy / len * d;
        };
        verlaengern(pts[0], pts[1]);
        verlaengern(pts[n - 1], pts[n - 2]);
        std::srand(unsigned(keep));
    }
    const bool geschlossen = n >= 3 && std::hypot(pts[n - 1].X - pts[0].X, pts[n - 1].Y - pts[0].Y) <= 1e-5f;
    const PointF o0 = geschlossen ? Gehrung(pts[n - 2], pts[0], pts[1]) : PointF(0, 0);
    std::vector<PointF> periode{pts[0]};
    PointF cur = pts[0];
    float d = 0;
    bool erste = true;
    for (size_t i = 1; i < n; ++i) {
        PointF ziel = pts[i];
        float a = std::hypot(ziel.X - cur.X, ziel.Y - cur.Y);
        if (a > 100000) return;
        if (a < FLT_MIN) continue;
        while (d + a >= p) {
            const float t = (p - d) / a;
            const PointF cut(cur.X + t * (ziel.X - cur.X), cur.Y + t * (ziel.Y - cur.Y));
            periode.push_back(cut);
            Periode(g, pen, brush, periode, 1.0f, geschlossen && erste, false, o0, pieces);
            erste = false;
            periode.assign(1, cut);
            cur = cut;
            d = 0;
            a = std::hypot(ziel.X - cur.X, ziel.Y - cur.Y);
            if (a < FLT_MIN) break;
        }
        if (a >= FLT_MIN) {
            periode.push_back(ziel);
            d += a;
            cur = ziel;
        }
    }
    if (periode.size() >= 2) Periode(g, pen, brush, periode, d / p, geschlossen && erste, geschlossen, o0, pieces);
}

void Zeichnen(Gdiplus::Graphics& g, ovausb::DashLineStyle& s, float scale, std::vector<PointF> pts) {
    if (!s.filled) ovausb::CLineDrawerEx::FillStyle(s);
    for (PointF& q : pts) q.X *= 100 / scale, q.Y *= 100 / scale;
    float width = s.width;
    Gdiplus::Pen pen(Gdiplus::Color(s.colour), width);
    pen.SetDashStyle(Gdiplus::DashStyleSolid);
    pen.SetStartCap(Gdiplus::LineCapFlat);
    pen.SetEndCap(Gdiplus::LineCapFlat);
    if (width == 0) {
        const float px = Pixel(g, 1);
        pen.SetWidth(px > 0 ? 1 / px : 1);
    }
    Gdiplus::SolidBrush brush{Gdiplus::Color(s.colour)};
    Figur(g, pen, brush, s, pts, ovausb::CLineDrawerEx::BuildPatternPieces(s, scale));
}

}  // namespace linedrawer_impl

namespace ovausb {

void CLineDrawerEx::FillStyle(DashLineStyle& s) {
    if (s.style < 0 || s.style >= kDashStyles) return;
    const float* row = linedrawer_impl::kTabelle[s.style];
    s.period = row[0];
    s.height = row[1];
    for (int i = 0; i < 6; ++i) s.fractions[i] = row[2 + i];
    s.filled = 1;
}

std::vector<PatternPiece> CLineDrawerEx::BuildPatternPieces(const DashLineStyle& s, float scale) {
    std::vector<PatternPiece> out;
    const float p = s.period * 100, h = s.height * 100;
    const float w = (s.width > 0 ? s.width : 0.00018f) * 100 / scale;
    const float d = (s.width > 0 ? s.width : 0.00018f) / s.period;
    const float* f = s.fractions;
    auto line = [&](float a, float b, float u, float v) { out.push_back({a, b, u * h, v * h, 0}); };
    auto at = [&](float a, float b, float u) { line(a, b, u, u); };
    auto tick = [&](float a, float u, float v) { line(a, a, u, v); };
    auto marker = [&](int art, float pos, float across, float along, float extra = 0) {
        out.push_back({pos, float(art), across, along, extra});
    };
    if (s.style <= 8) {
        // Intervals on the centre line, merged where they overlap.
        const float e = (s.width / scale) / s.period > 0 ? (s.width / scale) / s.period : 0.00018f / s.period;
        std::vector<std::pair<float, float>> iv;
        auto dots = [&](float A, int first) {
            for (int i = first; i < 6; ++i)
                if (f[i] > 0) iv.push_back({A - e + f[i] * (1 - A + e), A - e + f[i] * (1 - A + e) + e});
        };
        if (s.style == 0) iv.push_back({0, 1});
        else if (s.style <= 2) iv.push_back({0, f[0]});
        else if (s.style <= 5) {
            iv.push_back({0, f[0]});
            dots(f[0], 1);
        } else {
            const float A = f[0], c = f[1], g = f[2];
            iv.push_back({0, c * A * (1 - g)});
            iv.push_back({c * A * (1 - g) + g * A, A});
            dots(A, 3);
        }
        std::sort(iv.begin(), iv.end());
        std::vector<std::pair<float, float>> merged;
        for (const auto& x : iv) {
            if (!merged.empty() && x.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, x.second);
            else merged.push_back(x);
        }
        for (const auto& x : merged) at(x.first, x.second, 0);
        return out;
    }
    auto kreuz = [&](float a, float b) { line(a, b, -0.5f, 0.5f), line(a, b, 0.5f, -0.5f); };
    auto wave = [&]() {
        const float pos[14] = {0, 0.058447f, 0.123446f, 0.228086f, 0.328977f, 0.432467f, 0.489349f,
                               0.573435f, 0.648348f, 0.699385f, 0.750944f, 0.870344f, 0.983228f, 1};
        const float off[14] = {0, 0.27185f, 0.229935f, 0.06417f, 0.371785f, 0.27392f, -0.11173f,
                               -0.11173f, -0.027175f, 0, 0.5f, 0.141637f, 0.1173175f, 0};
        for (int i = 0; i < 13; ++i) line(pos[i], pos[i + 1], off[i], off[i + 1]);
    };
    auto branches = [&]() {
        at(0, 1, 0);
        const float b[9][3] = {{0.1f, 0.05f, 0.24975f}, {0.13f, 0.1f, 0.374625f}, {0.16f, 0.2f, 0.1998f},
                               {0.33f, 0.31f, 0.1998f}, {0.37f, 0.41f, 0.3996f},  {0.49f, 0.47f, 0.0999f},
                               {0.63f, 0.71f, 0.324675f}, {0.83f, 0.8f, 0.34965f}, {0.88f, 0.86f, 0.124875f}};
        for (const auto& x : b) line(x[0], x[1], 0, x[2]);
    };
    switch (s.style) {
    case 9: at(0, 0.5f, 0); kreuz(0.5f, 1); break;
    case 10: at(0, 0.7f, 0); tick(0.35f, -0.5f, 0.5f); break;
    case 11: at(0, 0.5f, 0); tick(0.75f, -0.5f, 0.5f); break;
    case 12: at(0, 1, 0); line(0.001f, 0.3f, -0.5f, 0.5f); break;
    case 13: at(0.09f, 0.51f, 0); marker(-2, 0.8f, h, h); break;
    case 14: at(0, 1, 0); tick(0.75f, -0.5f, 0); tick(0.25f, -0.25f, 0); break;
    case 15: at(0, 1, -0.5f); at(0, 1, 0.5f); marker(-3, 0.75f, h - w, 0.5f * p); break;
    case 16: at(0, 1, 0); tick(0.99f, -0.5f, 0); break;
    case 17: at(0.09f, 0.51f, 0); marker(-4, 0.8f, h, h); break;
    case 18: at(0.09f, 0.51f, 0); marker(-5, 0.8f, h, h); break;
    case 19: at(0, 1, 0); kreuz(0.5f, 1); break;
    case 20: at(0, 0.35f, 0); kreuz(0, 0.35f); at(0.5f, 0.85f, 0); break;
    case 21:
    case 22:
        at(0, 1, 0);
        line(0, 0.16f, -0.5f, 0.5f);
        line(0.2f, 0.36f, -0.5f, 0.5f);
        if (s.style == 22) kreuz(0.5744f, 0.7856f);
        break;
    case 23:
    case 24:
    case 25:
    case 26:
        at(0, 0.35f, 0);
        if (s.style >= 25) at(0.425f - d / 2, 0.425f + d / 2, 0);
        at(0.5f, 0.85f, 0);
        if (s.style >= 25) at(0.925f - d / 2, 0.925f + d / 2, 0);
        line(0, 0.16f, -0.5f, 0.5f);
        line(0.2f, 0.36f, -0.5f, 0.5f);
        if (s.style == 24 || s.style == 26) kreuz(0.5744f, 0.7856f);
        break;
    case 27:
    case 28:
        line(0, 0.207f, -0.5f, 0.5f);
        line(0.1f, 0.307f, -0.5f, 0.5f);
        if (s.style == 28) kreuz(0.539155f, 0.767845f);
        for (float x : {0.0f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) marker(-1, x, w, w);
        break;
    case 29: marker(-2, 0.5f, h, h); break;
    case 30: marker(-2, 0.001f, h, h); marker(-2, 0.33f, h, h); marker(-6, 0.66f, h, h); break;
    case 31:
        at(0, 0.8f, 0); tick(0.84f, 0.5f, -0.5f);
        at(0.84f, 0.96f, -0.5f); at(0.84f, 0.96f, 0); at(0.84f, 0.96f, 0.5f);
        break;
    case 32: at(0, 0.8f, 0); at(0.84f, 0.96f, 0.5f); tick(0.9f, 0.5f, -0.5f); break;
    case 33:
        at(0, 0.8f, 0); at(0.84f, 0.96f, 0.5f); tick(0.84f, 0.5f, -0.5f);
        at(0.84f, 0.96f, -0.5f); tick(0.96f, -0.5f, -0.05f); at(0.888f, 0.96f, -0.05f);
        break;
    case 34:
    case 35: wave(); break;
    case 36:
        branches();
        marker(-7, 0.5f, 0.24975f * h, 0.15984f * p);
        marker(-8, 0.88f, 0.24975f * h, 0.11988f * p);
        break;
    case 37: branches(); break;
    case 38:
        at(0, 1, 0);
        for (float x : {0.0f, 0.2f, 0.4f}) tick(x, -0.5f, 0);
        at(0.502f, 0.898f, -0.25f); at(0.502f, 0.898f, -0.5f);
        break;
    case 39: at(0, 1, 0); marker(-1, 0.5f, h, h); break;
    case 40:
        at(0, 1, -0.999f); at(0, 1, 0.001f);
        marker(-9, 0.75f, h - w, 0.5f * p, -0.499f * h);
        break;
    default: break;
    }
    return out;
}

void CLineDrawerEx::DrawSegment(Gdiplus::Graphics& g, DashLineStyle& s, float scale,
                                const float* p0, const float* p1) {
    linedrawer_impl::Zeichnen(g, s, scale, {Gdiplus::PointF(p0[0], p0[1]), Gdiplus::PointF(p1[0], p1[1])});
}

void CLineDrawerEx::DrawPolyline(Gdiplus::Graphics& g, DashLineStyle& s, float scale,
                                 const float* points, int32_t count) {
    std::vector<Gdiplus::PointF> pts;
    for (int32_t i = 0; i < count; ++i) pts.emplace_back(points[2 * i], points[2 * i + 1]);
    linedrawer_impl::Zeichnen(g, s, scale, pts);
}

void CLineDrawerEx::DrawSampleInRect(HDC dc, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom, int32_t style, int32_t, uint32_t colour) {
    if (style < 0 || style >= kDashStyles) return;
    DashLineStyle s;
    s.colour = colour;
    s.style = style;
    s.width = 0.0005f;
    FillStyle(s);
    top += 2;
    bottom -= 2;
    const int bw = right - left, bh = bottom - top;
    if (bw <= 0 || bh <= 0) return;
    const float hoehe = s.height > 0.003f ? 0.5f : 0.15f;
    const float breite = bw * hoehe / bh;
    Gdiplus::Bitmap bild(bw, bh, PixelFormat32bppARGB);
    Gdiplus::Graphics g(&bild);
    const float k = std::min(bw / breite, bh / hoehe);
    // Window centre on the bitmap centre, y up; the points' factor 100/50 is taken back here.
    Gdiplus::Matrix m(k * 0.5f, 0, 0, -k * 0.5f, bw / 2.0f - k * breite / 2, bh / 2.0f + k * hoehe / 2);
    g.SetTransform(&m);
    const float a[2] = {0, hoehe / 2}, b[2] = {breite, hoehe / 2};
    DrawSegment(g, s, 50, a, b);
    Gdiplus::Graphics ziel(dc);
    ziel.DrawImage(&bild, left, top, bw, bh);
}

}  // namespace ovausb
