// A member of a window: a piece of a frame or sash, a mullion or transom, a glazing bar, an
// accessory part or a louvre. Its axis is a chain of straight segments; its body lies beside or
// across that axis, as wide as its width (plus any extra width) in the window's plane and as
// thick as its thickness across it.
#pragma once
#include <vector>

#include "MAchsen.h"
#include "MStrecke.h"
#include "Polygon.h"

// Segment from a to b with both joint angles 0; false (segment untouched but for its length)
// when the points are closer than the library tolerance.
WINMAKRO_API bool AchsSegmentSetzen(const XY& a, const XY& b, GEOM2_Achse& out);
// End point of a segment.
WINMAKRO_API XY AchsSegmentEnde(const GEOM2_Achse& axis);

class CMBauteil;

// Appends to list a copy of vorlage as a glazing bar from a to b, clipped to clip (whose marks
// are cleared); null, nothing appended, when the points are too close or nothing of the bar
// lies inside.
WINMAKRO_API CMBauteil* SprosseAnhaengen(const CMBauteil& vorlage, const XY& a, const XY& b, CPolygon& clip,
                                         std::vector<CMBauteil>& list);

class WINMAKRO_API CMBauteil {
public:
    enum eArten { RAHMENTEIL = 0, SPROSSE = 1, ZUSATZ_INNEN = 2, ZUSATZ_AUSSEN = 3, LAMELLE = 4 };

    CMBauteil();
    CMBauteil(const CMBauteil& other) = default;
    CMBauteil& operator=(const CMBauteil& other) = default;
    virtual ~CMBauteil() = default;

    bool IsRahmenteil() const { return m_lArt == RAHMENTEIL; }
    bool IsSprosse() const { return m_lArt == SPROSSE; }
    bool IsZusatzteilInnen() const { return m_lArt == ZUSATZ_INNEN; }
    bool IsZusatzteilAussen() const { return m_lArt == ZUSATZ_AUSSEN; }
    bool IsLamelle() const { return m_lArt == LAMELLE; }
    long lGetAnzAchsen() const { return static_cast<long>(m_Achsen.size()); }
    void SetUeberBreite(double d) { m_dUeberBreite = d; }
    // Counts as deleted (single members) below this width.
    bool IsGeloescht() const { return m_dBreite < 1e-6; }

    // Segment i; an index outside the list appends a zero segment and returns it.
    GEOM2_Achse& Achse(long i);
    double GetAchsLaenge() const;
    bool GetAchspunkte(XY& a, XY& b) const;
    bool GetAchspunkte(CMStrecke& s) const;
    bool GetAchspunkte(long i, XY& a, XY& b);
    bool GetUmrissPunkteAchsSegment(long i, CPolygon& umriss) const;
    bool GetUmrissPunkte(CPolygon& umriss) const;
    void SetAbschittsTypen(long anfang, long ende);
    bool Verlaengern(double anfang, double ende);
    bool Verschieben(double dx, double dy);
    bool Verschieben(double dx, double dy, int modus, double ox, double oy);
    bool Drehen(double winkel);
    double dGetDrehwinkel() const;

    long m_lArt = RAHMENTEIL;
    // 1 body right of the axis, 2 left of it, otherwise centred.
    long m_lAchsForm = 0;
    std::vector<GEOM2_Achse> m_Achsen;
    double m_dDicke = 4.0;
    double m_dBreite = 6.0;
    long m_lMaterial1 = 2;
    long m_lMaterial2 = 2;
    long m_lCode1 = 1;
    long m_lCode2 = 1;
    double m_dUeberschlag = 0.0;
    double m_dReserve = 0.0;
    long m_lNaechstesZusatzteil = -1;
    long m_lKantenIndex = -1;
    long m_lAbschnittsTypAnfang = 0;
    long m_lAbschnittsTypEnde = 0;
    CMKnoten m_Knoten1;
    CMKnoten m_Knoten2;
    long m_lFluegelNr = -1;
    long m_lLaufNr = -1;
    long m_lEbene = 0;
    double m_dUeberBreite = 0.0;
};
