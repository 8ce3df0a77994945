// A sash of a window and the window's frame: the outline a sash takes on the window's axis grid,
// how it opens, its own frame members and the defaults for new ones, its mullions, transoms and
// accessory parts, glazing bars, filling, fittings and openings. The shape classes compute the
// outline (rectangle, arches, ellipse, pointed arches); the frame is a rectangle with a surround
// frame, a reveal lining and additional objects.
#pragma once
#include <vector>

#include "MBauteil.h"
#include "MBeschlag.h"
#include "MOeffnung.h"
#include "MTeile.h"
#include "afxstr.h"

class CMFenster;
class CMFensterSatzRahmen;

class WINMAKRO_API CMFensterSatz {
public:
    enum eBezugsPunkt { BP_LU = 0, BP_UM = 1, BP_RU = 2, BP_RM = 3, BP_RO = 4, BP_OM = 5, BP_LO = 6, BP_LM = 7,
                        BP_MITTE = 8 };
    enum eFormen { RECHTECK = 1, BOGEN = 2, ELLIPSE = 3, HALBBOGEN = 4, SPITZBOGEN = 5, SPITZHALBBOGEN = 6 };

    CMFensterSatz();
    CMFensterSatz(const CMFensterSatz& other) = default;
    virtual ~CMFensterSatz() = default;
    virtual CMFensterSatz& operator=(const CMFensterSatz& other) = default;
    virtual void Delete(bool einzelBauteile);
    virtual bool ReadFromIniFile(const CString& section, CIniFile& ini);
    virtual bool SaveToIniFile(const CString& section, CIniFile& ini);
    virtual bool ErzeugeRahmenBauteile();
    virtual bool FormBeiwerteAnpassen(bool ende, CMAchsen& achsen, const CMStrecke& alt, const CMStrecke& neu);
    virtual bool FormBeiwerteAnpassen(bool horizontal, CMAchsen& achsen, long a, long b, double d);
    virtual bool BerechneRahmenPolygon(double mergeLength, double mergeAngle, CMFensterSatz& rahmen, CPolygon& zelle,
                                       long index);
    virtual bool bStichAnpassen(CMFenster& fenster);
    virtual bool Get4BorderPoints(XY& a, XY& b, XY& c, XY& d, CPolygon& outline);
    virtual bool BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out);
    virtual void Trace() {}

    void Init();
    void SetName(const CString& name) { m_Name = name; }
    const CString& GetName() const { return m_Name; }
    long GetForm() const { return m_lForm; }
    void SetRahmenDefaults(double width, double thickness, int code1, int mat1, int code2, int mat2);
    void SetRahmenDefaults(double width, double thickness, double overlap, int code1, int mat1, int code2, int mat2);
    void SetRahmenDefaults(double width, double thickness, double overlap, int code, int material);
    void SetFormBeiwertX(long i, double value, bool active);
    void SetFormBeiwertY(long i, double value, bool active);

    static CString GetOeffSeitenKurzText(long i);
    static CString GetGangArtKurzText(long i);
    static CString GetAnschlagKurzText(long i);
    static long GetOeffSeitenIndex(const CString& code);
    static long GetGangArtIndex(const CString& code);
    static long GetAnschlagIndex(const CString& code);
    void GetAnschlagParams(int& inward, int& sideHinged, int& left) const;

    long GetBauteilNr(const CPolygon& outline, long i) const;
    CMBauteil* GetBauteilPtr(const CPolygon& outline, long i);
    CMBauteil* GetRahmenBauteilPtr(long i);
    long GetRahmenBauteilNr(const CMBauteil* b) const;
    CMBauteil* GetEinzelBauteilPtr(long i);
    long GetEinzelBauteilNr(const CMBauteil* b) const;
    CMBauteil* GetSprossenBauteilPtr(long i);
    long lGetAnzahlRahmenBauteile(bool nurGueltige) const;
    long lGetAnzahlEinzelBauteile() const;
    long lGetAnzahlSprossenBauteile() const;
    bool DeleteEinzelBauteil(long i);

    CMBeschlag* GetBeschlagPtr(long i);
    long lGetAnzahlBeschlaege() const { return static_cast<long>(m_Beschlaege.size()); }
    long ErzeugeOeffnung();
    void DeleteOeffnung(long i);
    CMOeffnung* GetOeffnungPtr(long i);
    long lGetAnzahlOeffnungen() const { return static_cast<long>(m_Oeffnungen.size()); }

    // Fittings and accessory parts.
    long ErzeugeBeschlag(CMBeschlag::eBeschlagTypen typ, eBezugsPunkt ref, double dx, double dy, double drehung);
    void DeleteBeschlag(long i);
    void DeleteBeschlaege() { m_Beschlaege.clear(); }
    void DeleteOeffnungen() { m_Oeffnungen.clear(); }
    void BeschlaegeTauscheInnenAussen();
    void BeschlaegeTauscheLinksRechts();
    CMBauteil* AddZusatzteil(long edge, CMBauteil& part, bool aussen = false);
    bool PlaziereZusatzteil(CMBauteil& part);
    bool PlaziereZusatzteile(bool aussen);

    // Fillings and louvres.
    long GetAnzahlLamellen();
    static long _ErmittleAnzahlLamellen(const CMFuellung& f, const CPolygon& p);
    static bool _GeneriereLamellenBauteile(long index, const CMFuellung& f, const CPolygon& p,
                                           std::vector<CMBauteil>& list);
    bool GetFuellung(long index, CPolygon& p, std::vector<CMBauteil>& list);

    // Opening symbol and the visible edges of the glazing bars.
    bool GetOeffSymbol(std::vector<CMStrecke>& out);
    bool GetFluegelBild2D(std::vector<CMStrecke>& out, bool side);
    // Daylight chains between the inner outline and the glazing bars: along x (vertical bars)
    // and along y (horizontal bars).
    bool GetMaszeGlaslichteHori(std::vector<CMStrecke>& out) { return GetMaszeGlaslichte(true, out); }
    bool GetMaszeGlaslichteVert(std::vector<CMStrecke>& out) { return GetMaszeGlaslichte(false, out); }
    static bool _ErmittleSprossenKanten(CPolygon poly, const std::vector<CMBauteil>& bars,
                                        std::vector<CMStrecke>& out, bool side);

    // Glazing bars.
    bool ErzeugeSprossenBild(long index, CIniFile& ini);
    CMBauteil* AddSprosse(const CMBauteil& vorlage, const XY& a, const XY& b, CPolygon& clip);
    static void ClippSprossen(CPolygon p, std::vector<CMBauteil>& list);
    void ClippSprossen();
    void DeleteAlleSprossen() { m_SprossenBauteile.clear(); }

    void GetPlazierungsPunkte(const CMAchsen& achsen, XY& p1, XY& p2, XY& pAL, XY& pAR) const;
    void GetMinMaxKnotenIndizes(long out[4]) const;
    static bool GetRefPnt(const CPolygon& outline, const eBezugsPunkt& ref, XY& out, bool mirrored);
    bool GetRefPnt(const eBezugsPunkt& ref, XY& out, bool mirrored) const;

    // Frame outline and members.
    static long RahmenSegmenteZusammenfassen(double mergeLength, double mergeAngle, CPolygon& outline, int form);
    bool ErzeugeRahmenAussenPolygon(CPolygon& out);
    bool ErzeugeRahmenAussenPolygon(CPolygon& out, long edge);
    bool ErzeugeRahmenInnenPolygon(CPolygon& out) { return ErzeugeRahmenInnenPolygon(true, out); }
    bool ErzeugeRahmenInnenPolygon(bool mitInnenteilen, CPolygon& out);
    double GetAbstandZurRahmenAussenSeite(long edge);
    double GetAbstandZurRahmenInnenSeite(bool mitInnenteilen, long edge);

    bool SaveGangartToIniFile(CIniFile& ini, const CString& section) const;
    bool ReadGangartFromIniFile(CIniFile& ini, const CString& section);
    bool SaveBauteileToParameterFormular(long kind, const CString& section, CIniFile& ini) const;

    long m_lForm = RECHTECK;
    CString m_Name;
    double m_dZVersatz = 0.0;
    long m_lOeffSeite = 0;
    long m_lGangArt = 0;
    long m_lAnschlag = 0;
    bool m_bMitRahmen = true;
    long m_lTyp = 0;
    CMKnoten m_Knoten1;
    CMKnoten m_Knoten2;
    CMKnoten m_KnotenAL;
    CMKnoten m_KnotenAR;
    CMBauteil m_RahmenDefaults;
    std::vector<CMBauteil> m_RahmenBauteile;
    std::vector<CMBauteil> m_EinzelBauteile;
    CMBauteil m_SprossenDefaults;
    std::vector<CMBauteil> m_SprossenBauteile;
    CMFuellung m_Fuellung;
    std::vector<CMBeschlag> m_Beschlaege;
    std::vector<CMOeffnung> m_Oeffnungen;
    CPolygon m_Grundform;
    bool m_bZuerstAufgehend = false;
    bool m_bTuerElement = false;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    double m_dFormBeiwertX[4] = {0, 0, 0, 0};
    double m_dFormBeiwertY[4] = {0, 0, 0, 0};
    bool m_bFormBeiwertXAktiv[4] = {true, true, true, true};
    bool m_bFormBeiwertYAktiv[4] = {true, true, true, true};
    double m_dStich = 0.0;
    double m_dStichUnten = 0.0;
    bool m_bKorbbogen = false;
    bool m_bGespiegelt = false;
    double m_dNeigung = 0.0;
    double m_dAbstand = 0.0;
    CMSprossenBild m_SprossenBild;

protected:
    bool bBaseStichAnpassen(CMFenster& fenster);
    // Common start of every outline: empties out, checks the box, stores width and height.
    void GrundformBeginnen(const XY& p1, const XY& p2, CPolygon& out, double box[4]);
    // Span of an arch from the reference points: left, right, c min, c max.
    void BogenSpanne(const double box[4], const XY& r1, const XY& r2, double& left, double& right, double& cmin,
                     double& cmax) const;
    // Keeps the part of an arch outline between the sash's left and right edges.
    static void BogenSchneiden(const CPolygon& p, double xmin, double xmax, CPolygon& out);
    // The arch outline, cut to the sash's span when the arch reaches beyond it, corners repaired.
    static bool BogenAbschliessen(const CPolygon& p, const double box[4], double left, double right, CPolygon& out);
    static bool SchnittKanteSuchen(const CPolygon& p, long start, const CMStrecke& line, long& edge, XY& point);
    CMBauteil* ZusatzteilAnschliessen(CMBauteil& part, bool aussen = false);
    // The frame member of outline edge i, made from the defaults when there is none (onNew then
    // adds what belongs with a new member); throws CMException 10 when it still cannot be had.
    // The edge's value takes the member's width.
    CMBauteil* RahmenBauteilSichern(long i, void (*onNew)(CMFensterSatz&));
    bool GetMaszeGlaslichte(bool hori, std::vector<CMStrecke>& out);
};

class WINMAKRO_API CMFensterSatzRechteck : public CMFensterSatz {
public:
    CMFensterSatzRechteck() { m_lForm = RECHTECK; }
    CMFensterSatzRechteck(const CMFensterSatzRechteck&) = default;
    CMFensterSatzRechteck& operator=(const CMFensterSatzRechteck& o) {
        CMFensterSatz::operator=(o);
        return *this;
    }
    bool ReadFromIniFile(const CString& section, CIniFile& ini) override;
    bool SaveToIniFile(const CString& section, CIniFile& ini) override;
    bool FormBeiwerteAnpassen(bool ende, CMAchsen& achsen, const CMStrecke& alt, const CMStrecke& neu) override;
    bool FormBeiwerteAnpassen(bool horizontal, CMAchsen& achsen, long a, long b, double d) override;
    bool bStichAnpassen(CMFenster&) override { return false; }
    bool BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) override;
    using CMFensterSatz::operator=;
};

class WINMAKRO_API CMFensterSatzRahmen : public CMFensterSatzRechteck {
public:
    CMFensterSatzRahmen();
    CMFensterSatzRahmen(const CMFensterSatzRahmen&) = default;
    ~CMFensterSatzRahmen() override = default;
    void Delete(bool einzelBauteile) override;
    bool ReadFromIniFile(const CString& section, CIniFile& ini) override;
    bool SaveToIniFile(const CString& section, CIniFile& ini) override;
    virtual CMFensterSatzRahmen& operator=(const CMFensterSatzRahmen& other);
    virtual void InitRahmen();
    using CMFensterSatz::ErzeugeRahmenBauteile;
    virtual bool ErzeugeRahmenBauteile(bool ohneUnten);

    void ErzeugeUmfassBauteil(bool innen);
    void ErzeugeFaschenBauteil(bool innen);
    CMBauteil* GetUmfassBauteilPtr(long i, bool innen);
    CMBauteil* GetFaschenBauteilPtr(long i, bool innen);
    CMBauteil* GetUmfassBauteilPtr(const CPolygon& p, long i, bool innen);
    CMBauteil* GetFaschenBauteilPtr(const CPolygon& p, long i, bool innen);
    bool SetUmfassBreite(long i, double width, bool innen);
    bool SetFaschenBreite(long i, double width, bool innen);
    bool ErzeugeUmfassPolygon(CPolygon outline, CPolygon& result, bool innen);
    bool ErzeugeFaschenPolygon(CPolygon outline, CPolygon& result, bool innen, bool ringsum);

    long ErzeugeObjekt(const char* datei, int flag);
    void ObjekteTauscheInnenAussen();
    void ObjekteTauscheLinksRechts();
    CMObjekt* GetObjektPtr(long i);
    long lGetAnzahlObjekte() const { return static_cast<long>(m_Objekte.size()); }
    void DeleteObjekt(long i);
    void DeleteObjekte() { m_Objekte.clear(); }

    std::vector<CMObjekt> m_Objekte;
    long m_lZargenArt = 0;
    double m_dZargeInnenBreite = 8.0;
    double m_dZargeInnenDicke = 1.0;
    double m_dZargeAussenBreite = 8.0;
    double m_dZargeAussenDicke = 1.0;
    long m_lFaschenArt = 0;
    double m_dFaschenBreite = 5.0;
    double m_dFaschenDicke = 0.1;
    std::vector<CMBauteil> m_UmfassInnen;
    std::vector<CMBauteil> m_UmfassAussen;
    std::vector<CMBauteil> m_FaschenInnen;
    std::vector<CMBauteil> m_FaschenAussen;
    CPolygon m_UmfassInnenPolygon;
    CPolygon m_UmfassAussenPolygon;
    CPolygon m_FaschenInnenPolygon;
    CPolygon m_FaschenAussenPolygon;
};

// Arch, ellipse and half arch share the arch machinery; the pointed arches build flanks.
class WINMAKRO_API CMFensterSatzBogen : public CMFensterSatz {
public:
    CMFensterSatzBogen() { m_lForm = BOGEN; }
    using CMFensterSatz::operator=;
    bool ReadFromIniFile(const CString& section, CIniFile& ini) override;
    bool SaveToIniFile(const CString& section, CIniFile& ini) override;
    bool bStichAnpassen(CMFenster& f) override { return bBaseStichAnpassen(f); }
    bool BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) override;
};

class WINMAKRO_API CMFensterSatzEllipse : public CMFensterSatz {
public:
    CMFensterSatzEllipse() { m_lForm = ELLIPSE; }
    using CMFensterSatz::operator=;
    bool BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) override;
};

class WINMAKRO_API CMFensterSatzHalbBogen : public CMFensterSatz {
public:
    CMFensterSatzHalbBogen() { m_lForm = HALBBOGEN; }
    using CMFensterSatz::operator=;
    bool ReadFromIniFile(const CString& section, CIniFile& ini) override;
    bool SaveToIniFile(const CString& section, CIniFile& ini) override;
    bool bStichAnpassen(CMFenster& f) override { return bBaseStichAnpassen(f); }
    bool BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) override;
};

class WINMAKRO_API CMFensterSatzSpitzBogen : public CMFensterSatz {
public:
    CMFensterSatzSpitzBogen() { m_lForm = SPITZBOGEN; }
    using CMFensterSatz::operator=;
    bool ReadFromIniFile(const CString& section, CIniFile& ini) override;
    bool SaveToIniFile(const CString& section, CIniFile& ini) override;
    bool bStichAnpassen(CMFenster& f) override { return bBaseStichAnpassen(f); }
    bool BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) override;
};

class WINMAKRO_API CMFensterSatzSpitzHalbBogen : public CMFensterSatz {
public:
    CMFensterSatzSpitzHalbBogen() { m_lForm = SPITZHALBBOGEN; }
    using CMFensterSatz::operator=;
    bool ReadFromIniFile(const CString& section, CIniFile& ini) override;
    bool SaveToIniFile(const CString& section, CIniFile& ini) override;
    bool bStichAnpassen(CMFenster& f) override { return bBaseStichAnpassen(f); }
    bool BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) override;
};
