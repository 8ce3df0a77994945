// Parts of a window that store themselves with keys of their own in the definition text: the
// filling of a sash or opening, an additional object of the frame, and a glazing-bar pattern
// (which is also a file of its own).
#pragma once
#include <cstdint>
#include <vector>

#include "IniFile.h"
#include "Polygon.h"

class CMBauteil;
class CMFensterSatz;

class WINMAKRO_API CMFuellung {
public:
    enum eArten { GLAS = 0, KONSTANT = 1, LAMELLEN = 2, NICHTS = 3, OBJEKT = 4 };

    CMFuellung() = default;
    CMFuellung(const CMFuellung&) = default;
    CMFuellung& operator=(const CMFuellung&) = default;
    ~CMFuellung() = default;

    bool IsGlas() const { return m_lArt == GLAS; }
    bool IsKonstant() const { return m_lArt == KONSTANT; }
    bool IsLamellen() const { return m_lArt == LAMELLEN; }
    bool IsNichts() const { return m_lArt == NICHTS; }
    bool IsObjekt() const { return m_lArt == OBJEKT; }
    void ChangeObjInsideOut() { m_bObjInsideOut = !m_bObjInsideOut; }
    void ChangeObjLeftRight() { m_bObjLeftRight = !m_bObjLeftRight; }
    void SetDefaultObjekt();
    void Set(long art, double dicke, double breite, double winkel, int anzahl);

    // The filling's key (the prefix, or "Fuellung" for none) and "FuellObj".
    bool SaveToFile(CIniFile& ini, const CString& section, const CString& prefix) const;
    // False, nothing changed, when the filling's key is absent.
    bool ReadFromFile(CIniFile& ini, const CString& section, const CString& prefix);

    long m_lArt = GLAS;
    double m_dLamellenBreite = 0.0;
    double m_dLamellenAbstand = 0.0;
    double m_dDicke = 1.0;
    double m_dDrehWinkel = 0.0;
    double m_dWert1 = 0.0;
    double m_dWert2 = 0.0;
    double m_dRand = 0.5;
    // Handed to the louvre members: face 1 and 2 materials, face 1 and 2 codes.
    long m_lAttribute[4] = {2, 2, 1, 1};
    long m_lLamellenAnzahl = 0;
    bool m_bObjInsideOut = false;
    bool m_bObjLeftRight = false;
    CString m_ObjektDatei;
    CPolygon m_Umriss;
};

// An object file placed on the frame like a fitting.
class WINMAKRO_API CMObjekt {
public:
    CMObjekt() = default;
    CMObjekt(const CMObjekt&) = default;
    CMObjekt& operator=(const CMObjekt&) = default;
    ~CMObjekt() = default;

    bool SaveToBuffer(CIniFile& ini, const CString& section) const;
    // False when "File", "Pos" or "Scale" is absent; fields read before stay read.
    bool ReadFromBuffer(CIniFile& ini, const CString& section);

    long m_lTyp = 0;
    long m_lPlatzierung = 0;
    long m_lAusrichtung = 8;
    long m_lBezugsPunkt = 0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dDrehung3 = 0.0;
    bool m_bPlatziert = false;
    CString m_Datei;
    double m_dOffsetZ = 0.0;
    double m_dDrehung1 = 0.0;
    double m_dDrehung2 = 0.0;
    double m_dGroesse[3] = {0, 0, 0};
    long m_lSkalierung[3] = {0, 0, 0};
    double m_dFaktor[3] = {1, 1, 1};
};

// One bar of a glazing-bar pattern: a code (reference bars only) and four numbers.
struct CMSprosse {
    int16_t code = 0;
    double werte[4] = {0, 0, 0, 0};
};

class WINMAKRO_API CMSprossenBild {
public:
    CMSprossenBild() = default;
    CMSprossenBild(const CMSprossenBild&) = default;
    CMSprossenBild& operator=(const CMSprossenBild&) = default;
    ~CMSprossenBild() = default;

    // No pattern: sash index -1, everything else cleared.
    void Init();
    bool SaveToBuffer(CIniFile& ini, const CString& section) const;
    // False when the reference size is absent or below 1e-6.
    bool ReadFromBuffer(CIniFile& ini, const CString& section);
    bool ReadFromBuffer(CIniFile& ini) { return ReadFromBuffer(ini, "Allgemeines"); }
    // False when the file cannot be read or the pattern is refused; error, when given, names
    // a damaged line.
    bool ReadFromFile(const CString& path, CString* error = nullptr);
    // Appends the pattern's bars fitted to p, clipped to it; the sash (or, without one, p) gives
    // the reference points.
    bool ErzeugeSprossen(CPolygon p, long index, CMBauteil vorlage, std::vector<CMBauteil>& list,
                         const CMFensterSatz* sash) const;
    // The same on a sash's inner frame outline and into its glazing bars.
    bool ErzeugeSprossen(CMFensterSatz* sash, long index) const;

    long m_lFluegelIndex = -1;
    bool m_bSkalieren = false;
    double m_dBereich = 0.0;
    double m_dBreite = 0.0;
    double m_dDicke = 0.0;
    double m_dZVersatz = 0.0;
    std::vector<CMSprosse> m_Punktsprossen;
    std::vector<CMSprosse> m_Richtungssprossen;
    std::vector<CMSprosse> m_Bezugssprossen;
};

