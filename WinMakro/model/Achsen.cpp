// The axis grid of a window and its section of the definition text.
#include <cmath>
#include <cstdio>

#include "MAchsen.h"
#include "PlaneGeometry.h"

namespace winmakro_achsen {

// Sum of the distances 0..i; a negative index, or an empty list, gives 0.
double Position(const std::vector<CMAchsInfo>& axes, int i) {
    double pos = 0.0;
    for (int k = 0; k <= i && k < static_cast<int>(axes.size()); ++k) pos += axes[static_cast<size_t>(k)].GetAbst();
    return pos;
}

// The axes read from "<letter>1", "<letter>2", ... up to the first missing key (at most 49).
void ReadDirection(CIniFile& ini, char letter, std::vector<CMAchsInfo>& axes) {
    axes.emplace_back(0.0, false);
    for (int i = 1; i <= 49; ++i) {
        char key[16];
        std::snprintf(key, sizeof(key), "%c%d", letter, i);
        double d = 0.0;
        if (!ini.GetDouble("Achsen", key, d)) break;
        axes.emplace_back(d, false);
    }
}

}  // namespace winmakro_achsen

void CMAchsen::Delete() {
    m_Verti.clear();
    m_Hori.clear();
}

void CMAchsen::SetAchsAbstX(int i, double abstand) {
    if (i >= 0 && i < iGetCntVerti()) m_Verti[static_cast<size_t>(i)].Set(abstand);
}

void CMAchsen::SetAchsAbstY(int i, double abstand) {
    if (i >= 0 && i < iGetCntHori()) m_Hori[static_cast<size_t>(i)].Set(abstand);
}

double CMAchsen::dGetAchsAbstX(int i) const {
    if (i < 1 || i >= iGetCntVerti()) return 0.0;
    return dGetPosVerti(i) - dGetPosVerti(i - 1);
}

double CMAchsen::dGetAchsAbstY(int i) const {
    if (i < 1 || i >= iGetCntHori()) return 0.0;
    return dGetPosHori(i) - dGetPosHori(i - 1);
}

double CMAchsen::dGetPosVerti(int i) const {
    return (i < 0 || i >= iGetCntVerti()) ? 0.0 : winmakro_achsen::Position(m_Verti, i);
}

double CMAchsen::dGetPosHori(int i) const {
    return (i < 0 || i >= iGetCntHori()) ? 0.0 : winmakro_achsen::Position(m_Hori, i);
}

void CMAchsen::GetPunkt(int i, int j, XY& p) const {
    p.x = winmakro_achsen::Position(m_Verti, i < iGetCntVerti() ? i : iGetCntVerti() - 1);
    p.y = winmakro_achsen::Position(m_Hori, j < iGetCntHori() ? j : iGetCntHori() - 1);
}

void CMAchsen::GetPunkt(const CMKnoten& k, XY& p) const { GetPunkt(k.J(), k.K(), p); }

bool CMAchsen::GetKnoten(const XY& p, CMKnoten& k, double tol) const {
    k.Set(0, 0);
    double best = 1e30;
    for (int i = 0; i < iGetCntVerti(); ++i) {
        double dx = p.x - dGetPosVerti(i);
        if (std::fabs(dx) > tol) continue;
        for (int j = 0; j < iGetCntHori(); ++j) {
            double dy = p.y - dGetPosHori(j);
            if (std::fabs(dy) > tol) continue;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                k.Set(i, j);
                best = d;
            }
        }
    }
    return best < 1e29;
}

double CMAchsen::dGetEffVersch(bool vertikal, int a, int b, double d) const {
    double current = vertikal ? dGetPosVerti(b) - dGetPosVerti(a) : dGetPosHori(b) - dGetPosHori(a);
    return d - current;
}

double CMAchsen::dGetGridSizeX() const { return winmakro_achsen::Position(m_Verti, iGetCntVerti() - 1); }
double CMAchsen::dGetGridSizeY() const { return winmakro_achsen::Position(m_Hori, iGetCntHori() - 1); }

void CMAchsen::SetAchseVerti(int i, bool fest) {
    if (i >= 0 && i < iGetCntVerti()) m_Verti[static_cast<size_t>(i)].Set(fest);
}

void CMAchsen::SetAchseHori(int i, bool fest) {
    if (i >= 0 && i < iGetCntHori()) m_Hori[static_cast<size_t>(i)].Set(fest);
}

bool CMAchsen::IsVertiFest(int i) const { return i >= 0 && i < iGetCntVerti() && m_Verti[static_cast<size_t>(i)].IsFest(); }
bool CMAchsen::IsHoriFest(int i) const { return i >= 0 && i < iGetCntHori() && m_Hori[static_cast<size_t>(i)].IsFest(); }

void CMAchsen::AlleVerschiebungenZulassen(bool zulassen) {
    for (CMAchsInfo& a : m_Verti) a.Set(!zulassen);
    for (CMAchsInfo& a : m_Hori) a.Set(!zulassen);
}

bool CMAchsen::ReadFromIniFile(CIniFile& ini) {
    winmakro_achsen::ReadDirection(ini, 'Y', m_Hori);
    winmakro_achsen::ReadDirection(ini, 'X', m_Verti);
    return true;
}

bool CMAchsen::SaveToIniFile(CIniFile& ini) const {
    char key[16];
    for (int i = 1; iGetCntHori() >= 2 && i < iGetCntHori(); ++i) {
        std::snprintf(key, sizeof(key), "Y%d", i);
        ini.SetDouble("Achsen", key, dGetAchsAbstY(i));
    }
    for (int i = 1; iGetCntVerti() >= 2 && i < iGetCntVerti(); ++i) {
        std::snprintf(key, sizeof(key), "X%d", i);
        ini.SetDouble("Achsen", key, dGetAchsAbstX(i));
    }
    return true;
}

bool KanteLiegtAufKante(const XY& p1, const XY& p2, const XY& q1, const XY& q2) {
    double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (len < 1e-6) return false;
    double ux = (p2.x - p1.x) / len, uy = (p2.y - p1.y) / len;
    for (double at : {0.1, 0.9}) {
        if (IsPunktAufStrecke(p1.x + ux * at, p1.y + uy * at, q1.x, q1.y, q2.x, q2.y, 0.001)) return true;
    }
    return false;
}
