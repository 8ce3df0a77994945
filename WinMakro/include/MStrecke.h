// Points and line segments of every 2D picture the window library hands out (hidden-line
// pictures, sash pictures, opening symbols, dimension lines, fittings), and the model's plane
// segment type for crossings, distances, projections and clipping. Angles are radians.
#pragma once
#include <vector>

#include "Polygon.h"
#include "WinMakroExport.h"

class WINMAKRO_API CXY {
public:
    CXY() = default;
    CXY(double px, double py) : x(px), y(py) {}
    CXY(const CXY&) = default;
    CXY& operator=(const CXY&) = default;
    virtual ~CXY() = default;

    void Set(double px, double py) {
        x = px;
        y = py;
    }
    CXY operator+(const CXY& p) const { return CXY(x + p.x, y + p.y); }
    CXY operator-(const CXY& p) const { return CXY(x - p.x, y - p.y); }
    CXY& operator+=(const CXY& p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    CXY& operator-=(const CXY& p) {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    CXY operator*(double f) const { return CXY(x * f, y * f); }
    CXY operator/(double f) const { return CXY(x / f, y / f); }
    double GetLen() const;
    double GetDistance(const CXY& p) const;
    // Direction to p in [0, 2 pi); 500 when p is (nearly) this point.
    double GetAngle(const CXY& p) const;

    double x = 0.0;
    double y = 0.0;
};

class WINMAKRO_API CMStrecke {
public:
    CMStrecke() = default;
    CMStrecke(double px1, double py1, double px2, double py2) : x1(px1), y1(py1), x2(px2), y2(py2) {}
    CMStrecke(const CMStrecke&) = default;
    CMStrecke& operator=(const CMStrecke&) = default;
    virtual ~CMStrecke() = default;

    void SetPunkte(double px1, double py1, double px2, double py2);
    void SetPunkte(const XY& a, const XY& b);
    void SetPunkte(const CPolygonPunkt& a, const CPolygonPunkt& b);
    void GetPunkte(XY& a, XY& b) const;
    void GetPunkte(CXY& a, CXY& b) const;
    int GetFarbe() const { return m_iFarbe; }
    void SetFarbe(int farbe) { m_iFarbe = farbe; }
    int GetPrio() const { return m_iPrio; }
    void SetPrio(int prio) { m_iPrio = prio; }

    double GetLaenge() const;
    void GetProjektionen(double& dx, double& dy) const;
    double GetWinkel() const;
    double GetWinkelZ() const { return GetWinkelZ(1e-6); }
    double GetWinkelZ(double tol) const;
    void GetPunktAufStrecke(double s, XY& p) const;
    bool GetLot(const XY& p, XY& foot, bool& inside) const;
    double GetLotAbstand(const XY& p, bool& inside) const;
    bool GetSchnittPunkt(const CMStrecke& o, XY& s) const { return GetSchnittPunkt(o, s, 1e-6); }
    bool GetSchnittPunkt(const CMStrecke& o, XY& s, double tol) const;
    bool GetSchnittPunkt(const CMStrecke& o, CPolygonPunkt& s) const;
    bool IsCross(const CMStrecke& o) const;
    bool IsCross(const CMStrecke& o, XY& s) const;
    bool IsPunktAuf(const XY& p) const { return IsPunktAuf(p, 1e-6); }
    bool IsPunktAuf(const XY& p, double tol) const;
    bool IsUeberlagerung(const CMStrecke& o) const;
    bool IsInside(const CPolygon& poly) const;
    bool Clipp(const CPolygon& poly);
    bool ParallelVerschieben(double a);
    void SetLaengeP1_P2(double len);
    void SpiegelMitteY();
    void Verschieben(double dx, double dy);
    void Verschieben(const XY& v) { Verschieben(v.x, v.y); }

    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    bool m_bDurchgezogen = true;  // cleared: drawn dashed

private:
    int m_iFarbe = 0;
    int m_iPrio = 0;
};

// Shortens a segment that leaves the polygon to its part outside.
WINMAKRO_API void ClippKante(const CPolygon& poly, CMStrecke& line);
// Appends the pieces of line that no polygon hides; false when it cannot be cut.
WINMAKRO_API bool ClippKanteAnPolys(const CMStrecke& line, const std::vector<CPolygon>& polys,
                                    std::vector<CMStrecke>& out, bool byPrio);
