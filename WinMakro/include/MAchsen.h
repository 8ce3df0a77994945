// The axis grid of a window: vertical axes (constant x) and horizontal axes (constant y), each
// given by its distance from the previous one. Members, sashes, glazing bars, fittings and extra
// dimensions name axis crossings (nodes) instead of storing coordinates, so moving an axis moves
// everything on it. Stored as the section "Achsen" of the window definition text.
#pragma once
#include <vector>

#include "IniFile.h"
#include "Polygon.h"
#include "WinMakroExport.h"

class WINMAKRO_API CMAchsInfo {
public:
    CMAchsInfo() = default;
    CMAchsInfo(double abstand, bool fest) : m_dAbstand(abstand), m_bFest(fest) {}
    double GetAbst() const { return m_dAbstand; }
    void Set(double abstand) { m_dAbstand = abstand; }
    void Set(bool fest) { m_bFest = fest; }
    bool IsFest() const { return m_bFest; }

private:
    double m_dAbstand = 0.0;
    bool m_bFest = false;
};

// A crossing (J, K) of the grid, with an offset that counts for corner points.
class WINMAKRO_API CMKnoten {
public:
    CMKnoten() = default;
    CMKnoten(int j, int k) : m_J(j), m_K(k) {}
    CMKnoten(const CMKnoten&) = default;
    CMKnoten& operator=(const CMKnoten&) = default;
    virtual ~CMKnoten() = default;

    int J() const { return m_J; }
    int K() const { return m_K; }
    void SetJ(int j) { m_J = j; }
    void SetK(int k) { m_K = k; }
    void Set(int j, int k) {
        m_J = j;
        m_K = k;
        m_bEckpunkt = false;
    }
    double X() const { return m_X; }
    double Y() const { return m_Y; }
    void SetX(double x) { m_X = x; }
    void SetY(double y) { m_Y = y; }
    void XPlus(double dx) { m_X += dx; }
    void YPlus(double dy) { m_Y += dy; }
    void SetEckpu(double x, double y) {
        m_X = x;
        m_Y = y;
        m_bEckpunkt = true;
    }
    void SetEckpu(int j, int k, double x, double y) {
        m_J = j;
        m_K = k;
        SetEckpu(x, y);
    }
    bool IsAufAchse() const { return !m_bEckpunkt; }

private:
    int m_J = 0;
    int m_K = 0;
    double m_X = 0.0;
    double m_Y = 0.0;
    bool m_bEckpunkt = false;
};

class WINMAKRO_API CMAchsen {
public:
    CMAchsen() = default;
    CMAchsen(const CMAchsen&) = default;
    CMAchsen& operator=(const CMAchsen&) = default;
    virtual ~CMAchsen() = default;

    void AddVerti(double abstand) { m_Verti.emplace_back(abstand, false); }
    void AddHori(double abstand) { m_Hori.emplace_back(abstand, false); }
    void Delete();
    int iGetCntVerti() const { return static_cast<int>(m_Verti.size()); }
    int iGetCntHori() const { return static_cast<int>(m_Hori.size()); }
    // The index must name an existing axis; others are ignored.
    void SetAchsAbstX(int i, double abstand);
    void SetAchsAbstY(int i, double abstand);
    double dGetAchsAbstX(int i) const;
    double dGetAchsAbstY(int i) const;
    double dGetPosVerti(int i) const;
    double dGetPosHori(int i) const;
    // Indices beyond the lists are held at their last axis; negative ones give 0.
    void GetPunkt(int i, int j, XY& p) const;
    void GetPunkt(const CMKnoten& k, XY& p) const;
    // Nearest crossing within the tolerance in both directions; false when none.
    bool GetKnoten(const XY& p, CMKnoten& k, double tol) const;
    double dGetEffVersch(bool vertikal, int a, int b, double d) const;
    double dGetGridSizeX() const;
    double dGetGridSizeY() const;
    void SetAchseVerti(int i, bool fest);
    void SetAchseHori(int i, bool fest);
    bool IsVertiFest(int i) const;
    bool IsHoriFest(int i) const;
    void AlleVerschiebungenZulassen(bool zulassen);

    bool ReadFromIniFile(CIniFile& ini);
    bool SaveToIniFile(CIniFile& ini) const;

private:
    std::vector<CMAchsInfo> m_Verti;
    std::vector<CMAchsInfo> m_Hori;
};

// Whether segment p1-p2 lies on segment q1-q2: tested at 0.1 and 0.9 units from p1.
WINMAKRO_API bool KanteLiegtAufKante(const XY& p1, const XY& p2, const XY& q1, const XY& q2);
