// One window or door of the window-construction model: its axis grid, frame, sashes, extra
// dimensions, comment lines, sill data and door flag (the definition), and the state of its last
// computation (error, changed flag, frame box). Berechne turns the definition into geometry.
#pragma once
#include <vector>
#include <windows.h>

#include "MAchsen.h"
#include "MException.h"
#include "MFensterSatz.h"
#include "MZusatzMasz.h"
#include "afxstr.h"

class WINMAKRO_API CMFenster {
public:
    CMFenster();
    CMFenster(const CMFenster& other);
    CMFenster& operator=(const CMFenster& other);
    virtual ~CMFenster();

    void Delete();
    void AddAchseVerti(double abstand);
    void AddAchseHori(double abstand);

    CMFensterSatz* AddFluegel(long form, long typ, CMKnoten& k1, CMKnoten& k2, CMKnoten& k3, CMKnoten& k4);
    CMFensterSatz* AddFluegel(long form, long typ, CMKnoten& k1, CMKnoten& k2);
    bool DeleteFluegel(long nr);
    CMFensterSatz* GetFluegelPtr(long nr);
    CMFensterSatz* GetFluegelPtr(const CString& name);
    long GetFluegelNr(const CMFensterSatz* s) const;
    long lGetAnzahlFluegel() const { return static_cast<long>(m_Fluegel.size()); }
    CMBauteil* GetFluegelBauteilPtr(bool einzel, long fluegel, long bauteil);
    bool GetFluegelGrundformen(std::vector<CPolygon>& formen, double& breite);
    bool GetFluegelGrundformen(std::vector<CPolygon>& formen);
    bool IsFormbeiwertXAktiv(CMFensterSatz* s, long) const { return s && s->GetForm() == 1; }
    bool IsFormbeiwertYAktiv(CMFensterSatz* s, long) const { return s && s->GetForm() == 1; }

    CMFensterSatz* GetRahmenPtr() { return &m_Rahmen; }
    CMFensterSatzRahmen* GetRahmenPtrEx() { return &m_Rahmen; }
    CMBauteil* GetRahmenRahmenBauteilPtr(long i) { return m_Rahmen.GetRahmenBauteilPtr(i); }
    long GetRahmenRahmenBauteilNr(const CMBauteil* b) const { return m_Rahmen.GetRahmenBauteilNr(b); }
    CMBauteil* GetRahmenEinzelBauteilPtr(long i) { return m_Rahmen.GetEinzelBauteilPtr(i); }
    long GetRahmenEinzelBauteilNr(const CMBauteil* b) const { return m_Rahmen.GetEinzelBauteilNr(b); }
    bool DeleteRahmenEinzelBauteil(long i) { return m_Rahmen.DeleteEinzelBauteil(i); }
    CMBauteil* AddRahmenEinzelBauteil(const CMKnoten& a, const CMKnoten& b, const CMBauteil& vorlage);
    bool GetBauteile(std::vector<CMBauteil>& rahmen);
    bool GetBauteile(std::vector<CMBauteil>& rahmen, std::vector<CMBauteil>& fluegel);

    void GetSize(double& breite, double& hoehe) const;
    void GetSize(XY& size) const { GetSize(size.x, size.y); }
    void GetSize(CSize& size) const;
    void GetRahmenBezugsPunkt(XY& p) const { p = XY{m_dRahmenBox[0], m_dRahmenBox[1]}; }
    bool IsNeu() const { return m_bNeu; }
    long GetFehler(CString& text) const {
        text = m_FehlerText;
        return m_lFehlerNr;
    }
    CMFenster* GetPtr() { return this; }
    void SetErrorMsg(const CString& text) { SetFehler(1, text); }
    long lGetAnzahlRahmenRahmenBauteile() const { return static_cast<long>(m_Rahmen.m_RahmenBauteile.size()); }
    long lGetAnzahlRahmenEinzelBauteile() const { return static_cast<long>(m_Rahmen.m_EinzelBauteile.size()); }
    // Records a failure found outside the computation (a refused text, say).
    void SetFehler(long nummer, const CString& text) {
        m_lFehlerNr = nummer;
        m_FehlerText = text;
    }
    const CString& GetBezeichnung() const { return m_Name; }
    void SetBezeichnung(const CString& name) { m_Name = name; }
    const CString& GetBitmapNameInnen() const { return m_BitmapInnen; }
    void SetBitmapNameInnen(const CString& n) { m_BitmapInnen = n; }
    const CString& GetBitmapNameAussen() const { return m_BitmapAussen; }
    void SetBitmapNameAussen(const CString& n) { m_BitmapAussen = n; }
    bool IsBitmap() const { return !m_BitmapInnen.IsEmpty() && !m_BitmapAussen.IsEmpty(); }
    bool IsBruestungVorgegeben() const { return m_bBruestungVorgegeben; }
    void SetBruestungVorgegeben(bool b) { m_bBruestungVorgegeben = b; }
    double GetBruestungsHoehe() const { return m_dBruestungsHoehe; }
    void SetBruestungsHoehe(double h) { m_dBruestungsHoehe = h; }
    bool IsTuer() const { return m_bTuer; }
    void SetTuer(bool b) { m_bTuer = b; }
    long GetMaszBegrenzungsTyp() const { return m_lMaszBegrenzungsTyp; }
    void SetMaszBegrenzungsTyp(long t) { m_lMaszBegrenzungsTyp = t; }
    CMAchsen* GetAchsenPtr() { return &m_Achsen; }
    void GetMinMaxAchsIndizes(long& minJ, long& maxJ, long& minK, long& maxK) const;

    bool GetFluegelOeffnungsSymbol(long i, std::vector<CMStrecke>& out);

    // Pictures and dimension geometry.
    bool GetHiddenLineBild(std::vector<CMStrecke>& out, bool side);
    void GetBox(double len, double box[4]);
    void GetBox(double len, bool scale, double factor, double box[4]);
    bool GetMaszline(long i, CMStrecke& line);
    bool GetMaszline(long i, CMStrecke& line, double distance);
    bool GetMaszline(long i, CMStrecke& line, bool scale, double factor);
    static bool GetMaszHilfsLinien(const CMStrecke& line, double length, CMStrecke& h1, CMStrecke& h2);
    bool GetMaszHilfsLinien(long i, double length, CMStrecke& h1, CMStrecke& h2);
    static bool GetMaszBegrenzung(const CMStrecke& line, long kind, double a, double b, CPolygon& p1, CPolygon& p2);
    bool GetMaszBegrenzung(long i, double a, double b, CPolygon& p1, CPolygon& p2);
    bool GetMaszeHolzanteile(const CMStrecke& reference, std::vector<CMStrecke>& out);
    bool GetFuellungen(std::vector<CMBauteil>& lamellen, std::vector<CMFuellung>& fuellungen);

    // Extra dimensions.
    long AddZusatzMasz(const CMZusatzMasz& m);
    bool DeleteZusatzMasz(long index);
    bool DeleteZusatzMasze();
    CMZusatzMasz* GetZusatzMaszPtr(long index);
    long GetZusatzMaszNr(const CMZusatzMasz* p) const;
    long lGetAnzahlZusatzMasze() const { return static_cast<long>(m_ZusatzMasze.size()); }
    bool GetZusatzMaszZeichnen(long index) const;
    CMKnoten* FindZusatzmaszRahmenKnoten(double x, double y);
    bool ZusatzMaszVerbinden(CMZusatzMasz& d);
    bool ZusatzMaszeFuerBreiteUndHoeheAutomatisch(double linienAbstand);
    bool EckpunktMaszeAnpassen(bool horizontal, int i, int j, double delta);

    // Axis and corner editing.
    bool AchseVerschieben(bool vertikal, int a, int b, double abstand, const CString& name);
    bool FluegelFormBeiwerteAnpassen(bool vertikal, long a, long b, double shift);
    bool FluegelStichAnpassung(std::vector<CPolygon>& formen);
    void AchsRasterOptimieren();
    bool RahmenEckpunktFangen(const CMKnoten& k, double tol, long& index);
    bool RahmenEckpunktVerschieben(const CMKnoten& ref, long index, double dx, double dy,
                                   std::vector<CPolygon>& formen);

    // Recomputation.
    bool Berechne(bool automatisch);
    void Invalidiere();
    void Invalidiere(bool normalisieren);

    // Definition text.
    bool SaveToBuffer(CIniFile& ini);
    bool ReadFromBuffer(CIniFile& ini);
    bool ReadFromFile(const CString& path);
    bool SaveToFile(const CString& path) { return SaveToFile(false, path); }
    bool SaveToFile(bool mitFormular, const CString& path);

    static CString CMFensterGetMakroPath();
    static void CMFensterSetMakroPath(const CString& path);
    void Trace() {}
    void TRACE_RahmenPolygon() {}
    static void TRACE_Polygon(CPolygon&) {}

    // Free text lines of the definition; callers also carry their own data in them.
    std::vector<CString> m_Kommentare;

private:
    CMFensterSatz* NewFluegelPtr(long form);
    bool GetKnotenKoordinate(const CMKnoten& k, XY& p) const;
    CMZusatzMasz* ZusatzMaszAchsVerschiebungen();
    bool NeuenAchsAbstandSetzen(CMZusatzMasz* d, long a, long b, double dist);
    CMZusatzMasz* ZusatzMaszRahmenEckenVerschiebungen(std::vector<CPolygon>& formen);
    void PfostenUndRiegelAutomatischSetzen(CPolygon& innen, std::vector<CPolygon>& formen);
    bool PfostenUndRiegelVerschneiden(CPolygon& innen);
    void AussenZusatzteilAnschluesseBerechnen();
    void RahmenAusFormen(std::vector<CPolygon>& formen);
    bool SaveParameterBlankoFormularToBuffer(CIniFile& ini);

    bool m_bNeu = false;
    CString m_Pfad;
    CString m_Name;
    CString m_DateiTitel;
    double m_dMergeLength = 25.0;
    CMAchsen m_Achsen;
    CMFensterSatzRahmen m_Rahmen;
    std::vector<CMZusatzMasz> m_ZusatzMasze;
    std::vector<CMFensterSatz*> m_Fluegel;
    double m_dRahmenBox[4] = {0.0, 0.0, 0.1, 0.1};
    long m_lMaszBegrenzungsTyp = 0;
    long m_lFehlerNr = 0;
    CString m_FehlerText;
    CString m_BitmapInnen;
    CString m_BitmapAussen;
    bool m_bBruestungVorgegeben = false;
    double m_dBruestungsHoehe = 0.0;
    bool m_bTuer = false;
};
