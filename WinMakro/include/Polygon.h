// The window library's polygon: outlines of frames, sashes, openings and members, the basic
// shapes of sashes and the fields glazing bars and louvres are cut against.
//
// A polygon is closed implicitly (edge i runs from point i to point i+1, the last edge back to
// point 0; the first point is not repeated). Every point carries a distance value (by
// convention the offset of the edge starting there) and a caller's tag; both travel with the
// point through offsets, corner repair, union and clipping, which is how a member number or an
// edge's own width survives the geometry.
#pragma once
#include <vector>

#include "WinMakroExport.h"

struct XY {
    double x = 0.0;
    double y = 0.0;
};

struct POLY_KOORDINATE {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One straight axis segment of a member: start, length, direction (degrees, counter-clockwise
// from x), and the cut angles at both ends (deviation of the end face from square, degrees).
struct GEOM2_Achse {
    double dX = 0.0;
    double dY = 0.0;
    double dLaenge = 0.0;
    double dWinkel = 0.0;
    double dWinkelAnfang = 0.0;
    double dWinkelEnde = 0.0;
};

class WINMAKRO_API CPolygonPunkt {
public:
    CPolygonPunkt() = default;
    CPolygonPunkt(double px, double py, double pz = 0.0, double abst = 0.0, long flag = 0)
        : x(px), y(py), z(pz), Abst(abst), Flag(flag) {}
    bool operator==(const CPolygonPunkt& o) const;
    bool operator!=(const CPolygonPunkt& o) const { return !(*this == o); }
    void Trace() const {}

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double Abst = 0.0;
    long Flag = 0;
};

class WINMAKRO_API CPolygon {
public:
    CPolygon() = default;
    CPolygon(const CPolygon& other) = default;
    CPolygon& operator=(const CPolygon& other);
    ~CPolygon() = default;

    void Delete();
    long lGetAnzahl() const { return m_lAnzahl; }
    void Trace() const {}

    void AddPunkt(double x, double y);
    void AddPunkt(double x, double y, double z);
    void AddPunkt(double x, double y, double z, double abst, long flag);
    void AddPunkt(const POLY_KOORDINATE& p);
    void AddPunkt(const CPolygonPunkt& p);

    bool GetPunkt(long i, double& x, double& y) const;
    bool SetPunkt(long i, double x, double y);
    double GetX(long i) const;
    double GetY(long i) const;
    double GetZ(long i) const;
    double GetAbst(long i) const;
    long GetFlag(long i) const;
    void SetAbst(long i, double abst);
    void SetFlag(long i, long flag);
    void SetFlags(double abst, long flag);
    // Throws std::out_of_range for an invalid index.
    void ToXYZ(long i, POLY_KOORDINATE& out) const;
    bool TransPunktMatrixToXYZ(long i, const double m[12], POLY_KOORDINATE& out) const;

    bool GetKante(long i, double& x1, double& y1, double& x2, double& y2) const;
    bool GetKante(long i, XY& a, XY& b) const;
    bool GetKante(long i, POLY_KOORDINATE& a, POLY_KOORDINATE& b) const;
    // The edge shortened by d at both ends; false (whole edge written) when it is too short.
    bool GetKante(long i, XY& a, XY& b, double d) const;
    double GetLaengeXY(long i) const;
    double GetKantenWinkel(long i) const;

    bool GetBox(XY& min, XY& max) const;
    bool GetSize(double& width, double& height) const;
    bool Get4BorderPoints(XY& a, XY& b, XY& c, XY& d) const;
    double GetFlaechenInhalt() const;
    bool IsDrehsinnPositiv() const;

    void UmlaufsinnDrehen();
    void UmlaufsinnDrehen(bool bPositiv);
    void IndizesUmsetzen(long k);
    bool NullkantenLoeschen(double dMin);

    void VerschiebeXY(double dx, double dy);
    void RotTrans(double angle, double tx, double ty);
    void RotTrans(double c, double s, double tx, double ty);
    void TransRot(double tx, double ty, double angle);
    void TransRot(double tx, double ty, double c, double s);
    bool SkaliereXY(double width, double height);
    void Spiegeln(int axis);

    long lFindePunkt(const XY& p, double tol) const;
    // Mode 0: a point on the outline is outside; any other mode: inside.
    bool IsPunktInnerhalb(long mode, double x, double y, double tol) const;

    // Offsets and corner repair.
    bool GetOffsetPolyMitVariablenAbstaenden(const double* abst, CPolygon& result, bool bEckenSanieren) const;
    bool EckenSanieren(double tol);
    bool EckenSanieren(double tol, double dMinLaenge);
    bool EckenSanieren(double tol, bool bLaengsteKante);

    // Member axes against the polygon.
    bool GetSchnittpunkte(const XY& a, const XY& b, std::vector<XY>& out) const;
    bool ClippKante(XY& a, XY& b) const;
    bool ClippKante(GEOM2_Achse& axis, double width) const;
    double dGetAnschlussWinkelAmAnfang(long i) const;
    double dGetAnschlussWinkelAmEnde(long i) const;
    double dGetAnschlussWinkelAmAnfang(long i, const XY& p) const;
    double dGetAnschlussWinkelAmEnde(long i, const XY& p) const;

    // Set to 1 by PolygonAnzahlSetzen, to 0 by the union on every polygon it merged.
    long m_lMarke = 0;
    // Always the number of points; code outside reads it directly.
    long m_lAnzahl = 0;
    std::vector<CPolygonPunkt> m_Punkte;

private:
    bool IsIOk(long i) const { return i >= 0 && i < m_lAnzahl; }
    const CPolygonPunkt& P(long i) const { return m_Punkte[static_cast<size_t>(i)]; }
    CPolygonPunkt& P(long i) { return m_Punkte[static_cast<size_t>(i)]; }
    long Next(long i) const { return i + 1 < m_lAnzahl ? i + 1 : 0; }
    double OrientationSum() const;
    bool IsPunktAufRand(double x, double y, double tol) const;
    bool PrivateEckenSanieren(long mode, double* x, double* y, long* keep, long n, double tol);
    bool Sanieren(double tol, long start, bool turnBack);
    bool ShiftedEdge(long i, double& ax, double& ay, double& bx, double& by) const;
};

WINMAKRO_API void PolygonZuruecksetzen(CPolygon& polygon);
WINMAKRO_API bool PolygonAnzahlSetzen(long n, CPolygon& polygon);
WINMAKRO_API bool PolygonKantenSchneidenSich(const CPolygon& a, const CPolygon& b, double tol);
WINMAKRO_API bool PolygoneBeruehrenSich(const CPolygon& a, const CPolygon& b, double tol);

// The outline with every edge moved by d to its right, corners repaired; result is replaced
// only on success, and err is then 0 (1 otherwise).
WINMAKRO_API void OffsetPolyMitAbstand(const CPolygon& src, CPolygon& result, double d, long& err);

WINMAKRO_API bool AchseAusPunkten(const XY& a, const XY& b, GEOM2_Achse& out);
WINMAKRO_API bool AchseAnPolygonKappen(double x, double y, double angle, const CPolygon& poly, double width,
                                      GEOM2_Achse& out);
WINMAKRO_API bool SeitenschnittpunktSuchen(bool bAnfang, const GEOM2_Achse& axis, double offset,
                                          const CPolygon& poly, XY& found);
WINMAKRO_API void AchsRichtungAngleichen(double& angle, double& wanted, XY& p1, XY& p2);

// The union of the polygons as one outline (clockwise, from the leftmost lowest input point);
// box receives min x, min y, max x, max y. tol is not used: points within 0.001 count as equal.
extern "C" WINMAKRO_API bool bPolygoneAddieren(std::vector<CPolygon>& polygons, CPolygon& result, double tol,
                                              double box[4]);
