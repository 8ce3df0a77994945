// Members: axis chains, outlines, lengthening, moving and turning.
#include <cmath>

#include "MBauteil.h"
#include "PlaneGeometry.h"

namespace winmakro_bauteil {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

double Snap(double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }

double Area(const CPolygon& p) { return std::fabs(p.GetFlaechenInhalt()); }

}  // namespace winmakro_bauteil

bool AchsSegmentSetzen(const XY& a, const XY& b, GEOM2_Achse& out) { return AchseAusPunkten(a, b, out); }

XY AchsSegmentEnde(const GEOM2_Achse& axis) {
    double w = axis.dWinkel * winmakro_bauteil::kDeg;
    return XY{axis.dX + axis.dLaenge * std::cos(w), axis.dY + axis.dLaenge * std::sin(w)};
}

CMBauteil::CMBauteil() : m_Achsen(1) {}

GEOM2_Achse& CMBauteil::Achse(long i) {
    if (i < 0 || i >= lGetAnzAchsen()) {
        m_Achsen.emplace_back();
        return m_Achsen.back();
    }
    return m_Achsen[static_cast<size_t>(i)];
}

double CMBauteil::GetAchsLaenge() const {
    double sum = 0.0;
    for (const GEOM2_Achse& a : m_Achsen) sum += a.dLaenge;
    return sum;
}

bool CMBauteil::GetAchspunkte(XY& a, XY& b) const {
    if (m_Achsen.empty()) return false;
    a = XY{m_Achsen[0].dX, m_Achsen[0].dY};
    b = AchsSegmentEnde(m_Achsen[0]);
    return true;
}

bool CMBauteil::GetAchspunkte(CMStrecke& s) const {
    XY a, b;
    if (!GetAchspunkte(a, b)) return false;
    s.SetPunkte(a, b);
    return true;
}

bool CMBauteil::GetAchspunkte(long i, XY& a, XY& b) {
    if (m_Achsen.empty()) return false;
    const GEOM2_Achse& s = Achse(i);
    a = XY{s.dX, s.dY};
    b = AchsSegmentEnde(s);
    return true;
}

bool CMBauteil::GetUmrissPunkteAchsSegment(long i, CPolygon& umriss) const {
    using winmakro_bauteil::Snap;
    umriss.Delete();
    if (i < 0 || i >= lGetAnzAchsen()) return false;
    const GEOM2_Achse& s = m_Achsen[static_cast<size_t>(i)];
    const double w = m_dBreite + m_dUeberBreite, len = s.dLaenge;
    const double ts = std::tan(s.dWinkelAnfang * winmakro_bauteil::kDeg);
    const double te = std::tan(s.dWinkelEnde * winmakro_bauteil::kDeg);
    const double c = Snap(std::cos(s.dWinkel * winmakro_bauteil::kDeg));
    const double sn = Snap(std::sin(s.dWinkel * winmakro_bauteil::kDeg));
    double r = -w / 2, l = w / 2;
    if (m_lAchsForm == 1) {
        r = -w;
        l = 0.0;
    } else if (m_lAchsForm == 2) {
        r = 0.0;
        l = w;
    }
    const double uv[4][2] = {{r * ts, r}, {len + r * te, r}, {len + l * te, l}, {l * ts, l}};
    const long outerFlag = IsZusatzteilAussen() ? 1 : 0;
    const long flags[4] = {1, outerFlag, 1, outerFlag};
    for (int k = 0; k < 4; ++k) {
        double u = uv[k][0], v = uv[k][1];
        umriss.AddPunkt(s.dX + u * c - v * sn, s.dY + u * sn + v * c, 0.0, 0.0, flags[k]);
    }
    return true;
}

bool CMBauteil::GetUmrissPunkte(CPolygon& umriss) const {
    const long n = lGetAnzAchsen();
    if (n < 1) return false;
    if (n == 1) {
        GetUmrissPunkteAchsSegment(0, umriss);
        return winmakro_bauteil::Area(umriss) > 1e-6;
    }
    std::vector<CPolygon> q(static_cast<size_t>(n));
    for (long j = 0; j < n; ++j) GetUmrissPunkteAchsSegment(j, q[static_cast<size_t>(j)]);
    std::vector<CPolygonPunkt> pts(static_cast<size_t>(2 * n + 2));
    pts[0] = q[0].m_Punkte[0];
    for (long j = 0; j < n; ++j) {
        pts[static_cast<size_t>(1 + j)] = q[static_cast<size_t>(j)].m_Punkte[1];
        pts[static_cast<size_t>(2 * n - j)] = q[static_cast<size_t>(j)].m_Punkte[2];
    }
    pts[static_cast<size_t>(2 * n + 1)] = q[0].m_Punkte[3];
    umriss.Delete();
    for (long k = 0; k <= 2 * n + 1; ++k) {
        CPolygonPunkt p = pts[static_cast<size_t>(k)];
        p.Flag = (k == n || k == 2 * n + 1) ? 0 : 1;
        umriss.AddPunkt(p);
    }
    return winmakro_bauteil::Area(umriss) > 1e-6;
}

void CMBauteil::SetAbschittsTypen(long anfang, long ende) {
    m_lAbschnittsTypAnfang = (anfang >= 0 && anfang <= 4) ? anfang : 0;
    m_lAbschnittsTypEnde = (ende >= 0 && ende <= 4) ? ende : 0;
}

bool CMBauteil::Verlaengern(double anfang, double ende) {
    if (m_Achsen.empty()) return false;
    XY a, b;
    GetAchspunkte(a, b);
    double w = m_Achsen[0].dWinkel * winmakro_bauteil::kDeg, dx = std::cos(w), dy = std::sin(w);
    a = XY{a.x - anfang * dx, a.y - anfang * dy};
    b = XY{b.x + ende * dx, b.y + ende * dy};
    return AchsSegmentSetzen(a, b, m_Achsen[0]);
}

bool CMBauteil::Verschieben(double dx, double dy) {
    for (GEOM2_Achse& a : m_Achsen) {
        a.dX += dx;
        a.dY += dy;
    }
    return true;
}

bool CMBauteil::Verschieben(double dx, double dy, int modus, double ox, double oy) {
    if (modus != 1 && modus != 2) return Verschieben(dx, dy);
    if (!m_Achsen.empty()) {
        m_Achsen[0].dX = dx + ox;
        m_Achsen[0].dY = dy + oy;
    }
    return true;
}

bool CMBauteil::Drehen(double winkel) {
    const long n = lGetAnzAchsen();
    if (n < 1) return false;
    const XY o{m_Achsen[0].dX, m_Achsen[0].dY};
    CPolygon pts;
    for (long i = 0; i < n; ++i) pts.AddPunkt(m_Achsen[static_cast<size_t>(i)].dX - o.x, m_Achsen[static_cast<size_t>(i)].dY - o.y);
    XY e = AchsSegmentEnde(m_Achsen[static_cast<size_t>(n - 1)]);
    pts.AddPunkt(e.x - o.x, e.y - o.y);
    pts.RotTrans(winkel, o.x, o.y);
    for (long i = 0; i < n; ++i) {
        XY a{pts.GetX(i), pts.GetY(i)}, b{pts.GetX(i + 1), pts.GetY(i + 1)};
        if (!AchsSegmentSetzen(a, b, m_Achsen[static_cast<size_t>(i)])) return false;
    }
    return true;
}

double CMBauteil::dGetDrehwinkel() const {
    XY a, b;
    if (!GetAchspunkte(a, b)) return 0.0;
    return std::atan2(b.y - a.y, b.x - a.x) / winmakro_bauteil::kDeg;
}

CMBauteil* SprosseAnhaengen(const CMBauteil& vorlage, const XY& a, const XY& b, CPolygon& clip,
                            std::vector<CMBauteil>& list) {
    CMBauteil m = vorlage;
    clip.SetFlags(0.0, 0);
    if (!AchsSegmentSetzen(a, b, m.Achse(0))) return nullptr;
    m.m_lArt = CMBauteil::SPROSSE;
    clip.ClippKante(m.Achse(0), m.m_dBreite);
    if (m.Achse(0).dLaenge < 1e-6) return nullptr;
    list.push_back(m);
    return &list.back();
}
