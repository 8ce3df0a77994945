// An opening cut into a sash: a rectangle, a chamfered rectangle, an ellipse, the sash's own
// outline or a free polygon, placed at one of the sash's reference points, with its filling,
// optional edging members around it and glazing bars of its own.
#pragma once
#include <vector>

#include "MBauteil.h"
#include "MTeile.h"

class CMFensterSatz;

class WINMAKRO_API CMOeffnung {
public:
    enum eFormen { RECHTECK = 0, FASE = 1, ELLIPSE = 2, FLUEGELFORM = 3, POLYGON = 4 };

    CMOeffnung();
    CMOeffnung(const CMOeffnung&) = default;
    CMOeffnung& operator=(const CMOeffnung&) = default;
    ~CMOeffnung() = default;

    bool Berechne(const CMFensterSatz* sash);
    bool ErzeugeUmrissPolygon(const CMFensterSatz* sash);
    bool ErzeugeInnenPolygon();
    bool ErzeugeEinfassBauteile();
    bool GetUmrissPolygon(CPolygon& out, const CMFensterSatz* sash);
    bool GetUmrissPolygon(CPolygon& out) const;
    bool GetInnenPolygon(CPolygon& out);

    long GetEinfassBauteilNr(const CPolygon& p, long i) const;
    CMBauteil* GetEinfassBauteilPtr(const CPolygon& p, long i);
    CMBauteil* GetEinfassBauteilPtr(long k);
    CMBauteil* GetSprossenBauteilPtr(long k);
    long GetAnzahlEinfassBauteile() const { return static_cast<long>(m_EinfassBauteile.size()); }
    long GetAnzahlSprossenBauteile() const { return static_cast<long>(m_SprossenBauteile.size()); }
    void LoescheSprossenBauteile() { m_SprossenBauteile.clear(); }
    void ErzeugeSprossenBauteil(const CMBauteil& b) { m_SprossenBauteile.push_back(b); }
    CMBauteil* ErzeugeSprossenBauteil(const CMBauteil& vorlage, const XY& a, const XY& b, CPolygon& clip);
    void GetSprossenBauteileAchsen(std::vector<CMStrecke>& out) const;
    void VerschiebeSprossenBauteile(double dx, double dy);
    // All glazing bars from a pattern in the text (its [Allgemeines]).
    void ErzeugeSprossenBauteile(long index, CIniFile& ini);

    // An outline from a scalable polygon file, scaled to width x height; 1 when it has at least
    // four points. error, when given, names a damaged line.
    static int ReadScaleablePolygonFromFile(const CString& path, double width, double height, CPolygon& polygon,
                                            CString* error = nullptr);

    long m_lForm = RECHTECK;
    long m_lAusrichtung = 8;
    long m_lBezugsPunkt = 8;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    bool m_bEinfassung = false;
    double m_dEinfassBreite = 0.0;
    double m_dEinfassDicke = 0.0;
    CMFuellung m_Fuellung;
    CPolygon m_Fase;
    CPolygon m_Polygon;
    std::vector<CMBauteil> m_EinfassBauteile;
    std::vector<CMBauteil> m_SprossenBauteile;
    CPolygon m_Umriss;
    CPolygon m_Innen;
};
