// Fittings: mirroring, default 3D objects and plan symbols.
#include <cmath>

#include "MBeschlag.h"
#include "MException.h"
#include "resource.h"

namespace winmakro_beschlag {

struct Line {
    double x1, y1, x2, y2;
};

const Line kHinge[] = {{4, 0.75, -4, 0.75}, {4, -0.75, -4, -0.75}, {-4, 0.75, -4, -0.75}, {0, 0.75, 0, -0.75},
                       {4, 0.75, 4, -0.75}};
const Line kWindowHandle[] = {{7, 1.5, 0.98, 1.5},      {7, -1.5, 0.98, -1.5},   {7, 1.5, 7, -1.5},
                              {0.98, 1.5, 0.98, -1.5},  {4.9, -0.75, -7, -0.75}, {4.9, 0.75, -7, 0.75},
                              {4.9, 0.75, 4.9, -0.75},  {-7, 0.75, -7, -0.75}};
const Line kDoorHandle[] = {{7, 2, -7, 2},           {7, -2, -7, -2},           {7, 2, 7, -2},
                            {-7, 2, -7, -2},         {4.9, 1.12, 3.22, 1.12},   {4.9, -1.12, 3.22, -1.12},
                            {4.9, 1.12, 4.9, -1.12}, {3.22, 1.12, 3.22, -1.12}, {-4.9, 0.48, -2.8, 0.48},
                            {-4.9, -0.48, -2.8, -0.48}, {-4.9, 0.48, -4.9, -0.48}, {-2.8, 0.48, -2.8, -0.48}};

}  // namespace winmakro_beschlag

long CMBeschlag::SpiegelBezugsPunkt(long punkt) {
    switch (punkt) {
    case BP_LU: return BP_RU;
    case BP_RU: return BP_LU;
    case BP_RM: return BP_LM;
    case BP_LM: return BP_RM;
    case BP_RO: return BP_LO;
    case BP_LO: return BP_RO;
    default: return punkt;
    }
}

void CMBeschlag::FlipLeftRight() {
    m_bGespiegelt = !m_bGespiegelt;
    m_lBezugsPunkt = SpiegelBezugsPunkt(m_lBezugsPunkt);
    m_lObjektAusrichtung = SpiegelBezugsPunkt(m_lObjektAusrichtung);
    m_dOffsetX = -m_dOffsetX;
    m_dDrehung = -m_dDrehung;
}

void CMBeschlag::SetDefaultObjekt() {
    switch (m_lTyp) {
    case SCHARNIER: m_Objekt = WinMakroString(IDS_WINMAKRO_OBJ_SCHARNIER); break;
    case FENSTERGRIFF: m_Objekt = WinMakroString(IDS_WINMAKRO_OBJ_FGRIFF); break;
    case TUERGRIFF: m_Objekt = WinMakroString(IDS_WINMAKRO_OBJ_TGRIFF); break;
    case LADEN: m_Objekt = WinMakroString(IDS_WINMAKRO_OBJ_LADEN); break;
    default: m_Objekt.Empty(); break;
    }
}

void CMBeschlag::UpdateDefaultObjekt() {
    if (m_lTyp != TUERGRIFF) return;
    bool right = m_lBezugsPunkt == BP_RU || m_lBezugsPunkt == BP_RM || m_lBezugsPunkt == BP_RO;
    m_Objekt = WinMakroString(right ? IDS_WINMAKRO_OBJ_TGRIFF_LI : IDS_WINMAKRO_OBJ_TGRIFF);
}

void CMBeschlag::GetZeichnung(std::vector<CMStrecke>& lines, XY& p, double angle) const {
    using winmakro_beschlag::Line;
    lines.clear();
    double a = angle / 180.0 * 3.141592653589793;
    double ux = std::cos(a), uy = std::sin(a), nx = -std::sin(a), ny = std::cos(a);
    double halfLength = 0, halfWidth = 0;
    const Line* symbol = nullptr;
    size_t count = 0;
    switch (m_lTyp) {
    case SCHARNIER:
        halfLength = 4, halfWidth = 0.75, symbol = winmakro_beschlag::kHinge, count = 5;
        break;
    case FENSTERGRIFF:
        halfLength = 7, halfWidth = 1.5, symbol = winmakro_beschlag::kWindowHandle, count = 8;
        break;
    case TUERGRIFF:
        halfLength = 7, halfWidth = 2, symbol = winmakro_beschlag::kDoorHandle, count = 12;
        break;
    default: break;
    }
    long al = m_lObjektAusrichtung;
    double s = (al == 0 || al == 1 || al == 2) ? halfLength : (al == 4 || al == 5 || al == 6) ? -halfLength : 0.0;
    double t = (al == 0 || al == 6 || al == 7) ? -halfWidth : (al == 2 || al == 3 || al == 4) ? halfWidth : 0.0;
    p.x += s * ux + t * nx;
    p.y += s * uy + t * ny;
    for (size_t i = 0; i < count; ++i) {
        const Line& l = symbol[i];
        CMStrecke line;
        line.SetPunkte(p.x + l.x1 * ux + l.y1 * nx, p.y + l.x1 * uy + l.y1 * ny, p.x + l.x2 * ux + l.y2 * nx,
                       p.y + l.x2 * uy + l.y2 * ny);
        lines.push_back(line);
    }
}
