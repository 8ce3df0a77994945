// An extra dimension: a named length imposed on a window between points of its axis grid,
// one-sided (node 1 to node 2) or centred (node 1 the centre, nodes 2 and 3 the ends).
#pragma once
#include <vector>

#include "MAchsen.h"
#include "afxstr.h"

class WINMAKRO_API CMZusatzMasz {
public:
    CMZusatzMasz() = default;
    CMZusatzMasz(const CMZusatzMasz& other) { *this = other; }
    CMZusatzMasz& operator=(const CMZusatzMasz& other) = default;
    ~CMZusatzMasz() = default;

    void SetHorizontal(const CMKnoten& a, const CMKnoten& b) { Set(1, 1, a, b); }
    void SetHorizontal(const CMKnoten& a, const CMKnoten& b, const CMKnoten& c) { Set(1, 2, a, b, &c); }
    void SetVertikal(const CMKnoten& a, const CMKnoten& b) { Set(0, 1, a, b); }
    void SetVertikal(const CMKnoten& a, const CMKnoten& b, const CMKnoten& c) { Set(0, 2, a, b, &c); }

    // Index of the first fixed length equal in magnitude within 0.001; 0 when none matches.
    int GetFixedLengthIndex(double value) const;

    bool IsEinseitig() const { return m_lArt == 1; }
    bool IsZentrisch() const { return m_lArt == 2; }
    bool IsHorizonal() const { return m_lRichtung == 1; }
    bool IsVertikal() const { return m_lRichtung == 0; }

    long m_lArt = 0;
    long m_lRichtung = 1;
    CString m_Name;
    CMKnoten m_Knoten1;
    CMKnoten m_Knoten2;
    CMKnoten m_Knoten3;
    // Signed: its sign gives the direction, its magnitude the length.
    double m_dLaenge = 0.0;
    double m_dLinienAbstand = 0.0;
    bool m_bZeichnen = true;
    bool m_bFixed = false;
    std::vector<double> m_FixedLengths;

private:
    void Set(long richtung, long art, const CMKnoten& a, const CMKnoten& b, const CMKnoten* c = nullptr) {
        m_lRichtung = richtung;
        m_lArt = art;
        m_Knoten1 = a;
        m_Knoten2 = b;
        if (c) m_Knoten3 = *c;
    }
};
