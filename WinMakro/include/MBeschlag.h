// A fitting of a sash (hinge, window handle, door handle, a fourth kind): where it sits on the
// sash (a reference point of the sash outline plus an offset), its rotation, the 3D object that
// shows it, and its plan symbol.
#pragma once
#include <vector>

#include "MStrecke.h"
#include "afxstr.h"

class CMFensterSatz;

class WINMAKRO_API CMBeschlag {
public:
    enum eBeschlagTypen { SCHARNIER = 0, FENSTERGRIFF = 1, TUERGRIFF = 2, LADEN = 3 };
    // Places on a sash outline: corners and edge middles counter-clockwise from the lower left
    // corner (0 to 7), and the centre (8).
    enum eBezugsPunkt { BP_LU = 0, BP_UM = 1, BP_RU = 2, BP_RM = 3, BP_RO = 4, BP_OM = 5, BP_LO = 6, BP_LM = 7,
                        BP_MITTE = 8 };

    CMBeschlag() = default;
    CMBeschlag(const CMBeschlag&) = default;
    CMBeschlag& operator=(const CMBeschlag&) = default;
    ~CMBeschlag() = default;

    // Mirrors the fitting left/right: reference point and alignment exchanged, offset x and
    // rotation negated.
    void FlipLeftRight();
    void SetDefaultObjekt();
    void UpdateDefaultObjekt();
    // The plan symbol around p at the angle (degrees); p is moved by the alignment shift.
    // Position on the sash: its reference point (mirrored for the fourth kind), moved by the
    // offset when asked; false without a sash or outline.
    bool GetPunkt(const CMFensterSatz* sash, XY& p, bool mitOffset) const;
    void GetZeichnung(std::vector<CMStrecke>& lines, XY& p, double angle) const;

    static long SpiegelBezugsPunkt(long punkt);

    long m_lTyp = SCHARNIER;
    long m_lPlatzierung = 0;
    long m_lObjektAusrichtung = BP_MITTE;
    long m_lBezugsPunkt = BP_LU;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dDrehung = 0.0;
    bool m_bGespiegelt = false;
    CString m_Objekt;
};
