// The rectangle's corner values kept in step with moved axes and moved frame lines.
#include <algorithm>
#include <cmath>

#include "MFensterSatz.h"

namespace winmakro_rechteck {

constexpr double kEps = 0.000001;

// Corner order of the factors: top-left, top-right, bottom-left, bottom-right.
enum Corner { TL = 0, TR = 1, BL = 2, BR = 3 };

bool Scale(double& v, bool fixed, double factor) {
    if (!fixed) v *= factor;
    return v >= -kEps;
}

}  // namespace winmakro_rechteck

bool CMFensterSatzRechteck::FormBeiwerteAnpassen(bool horizontal, CMAchsen& achsen, long, long, double d) {
    using namespace winmakro_rechteck;
    const long n = horizontal ? m_Knoten2.J() - m_Knoten1.J() : m_Knoten2.K() - m_Knoten1.K();
    if (n == 0) return false;
    XY p1, p2;
    achsen.GetPunkt(m_Knoten1, p1);
    achsen.GetPunkt(m_Knoten2, p2);
    const double s = horizontal ? std::fabs(p2.x - p1.x) : std::fabs(p2.y - p1.y);
    const double s2 = s - std::labs(n) * d;
    if (std::fabs(s2) < kEps) return false;
    const double f = s / s2;
    if (horizontal) {
        if (!(Scale(m_dFormBeiwertX[TL], m_bFormBeiwertXAktiv[TL], f) & Scale(m_dFormBeiwertX[TR], m_bFormBeiwertXAktiv[TR], f)))
            return false;
        return Scale(m_dFormBeiwertX[BL], m_bFormBeiwertXAktiv[BL], f) & Scale(m_dFormBeiwertX[BR], m_bFormBeiwertXAktiv[BR], f);
    }
    if (!(Scale(m_dFormBeiwertY[TL], m_bFormBeiwertYAktiv[TL], f) & Scale(m_dFormBeiwertY[BL], m_bFormBeiwertYAktiv[BL], f)))
        return false;
    return Scale(m_dFormBeiwertY[TR], m_bFormBeiwertYAktiv[TR], f) & Scale(m_dFormBeiwertY[BR], m_bFormBeiwertYAktiv[BR], f);
}

bool CMFensterSatzRechteck::FormBeiwerteAnpassen(bool e, CMAchsen& achsen, const CMStrecke& s1, const CMStrecke& s2) {
    using namespace winmakro_rechteck;
    if (std::fabs(s1.x2 - s2.x2) < kEps && std::fabs(s1.y2 - s2.y2) < kEps) return false;
    XY p1, p2;
    achsen.GetPunkt(m_Knoten1, p1);
    achsen.GetPunkt(m_Knoten2, p2);
    const double xmin = std::min(p1.x, p2.x), xmax = std::max(p1.x, p2.x);
    const double ymin = std::min(p1.y, p2.y), ymax = std::max(p1.y, p2.y);
    const bool overlap = std::min(s1.x1, s1.x2) <= xmax && std::max(s1.x1, s1.x2) >= xmin &&
                         std::min(s1.y1, s1.y2) <= ymax && std::max(s1.y1, s1.y2) >= ymin;
    const long leftIdx = std::min(m_Knoten1.J(), m_Knoten2.J()), rightIdx = std::max(m_Knoten1.J(), m_Knoten2.J());
    const long last = achsen.iGetCntVerti() - 1;
    const double y0 = e ? s1.y2 : s1.y1;
    int corners[2];
    if (std::fabs(y0 - ymax) < kEps) {
        corners[0] = TL, corners[1] = TR;
    } else if (std::fabs(y0 - ymin) < kEps) {
        corners[0] = BL, corners[1] = BR;
    } else {
        return false;
    }
    bool changed = false;
    for (int c : corners) {
        if (m_bFormBeiwertXAktiv[c] || m_bFormBeiwertYAktiv[c]) continue;
        const bool top = c == TL || c == TR, left = c == TL || c == BL;
        const double cx = left ? xmin : xmax, cy = top ? ymax : ymin;
        const CMStrecke H(xmin, cy, xmax, cy), V(cx, ymin, cx, ymax);
        XY i1, i2;
        if (!s2.GetSchnittPunkt(H, i1) || !s2.GetSchnittPunkt(V, i2)) continue;
        const double dx = std::fabs(i1.x - cx), dy = std::fabs(i2.y - cy);
        double x = m_dFormBeiwertX[c], y = m_dFormBeiwertY[c];
        if (s2.IsPunktAuf(i1) && s2.IsPunktAuf(i2)) {
            if (H.IsPunktAuf(i1) && V.IsPunktAuf(i2)) {
                x = dx, y = dy;
            } else if (V.IsPunktAuf(i2)) {
                y = dy;
                x = 0.0;
                const bool outermost = left ? leftIdx == 0 : rightIdx == last;
                if (e && outermost) x = dx;
            }
        } else {
            const XY& cross = e ? i1 : i2;
            if (H.IsPunktAuf(cross)) {
                x = y = 0.0;
            } else if (overlap && (e ? (i1.x < xmin || i1.x > xmax) : (i2.y < ymin || i2.y > ymax))) {
                x = y = 0.0;
            }
        }
        if (std::fabs(x - m_dFormBeiwertX[c]) > kEps || std::fabs(y - m_dFormBeiwertY[c]) > kEps) {
            m_dFormBeiwertX[c] = x;
            m_dFormBeiwertY[c] = y;
            changed = true;
        }
    }
    return changed;
}
