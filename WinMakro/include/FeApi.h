// CFeApi: the flat interface through which the element library, the dialog library and the
// window designer use one window or door of the window library without its model classes.
//
// One object holds one window model. Members answer with flags (1 success, 0 failure), counts,
// doubles or the length of a copied text; each member has a fixed failure value and none lets
// an exception out. Indices count from 0. Text results go into caller-owned arrays of 256
// characters and are always terminated. What the interface allocates is released only through
// its own free members (FreeBuffer, FreeOeffSymbol).
#pragma once
#include "WinMakroExport.h"

class CMFenster;

// A polygon handed out by the interface; it owns its two arrays.
class WINMAKRO_API CFeApiPolygon {
public:
    CFeApiPolygon() = default;
    ~CFeApiPolygon();
    CFeApiPolygon(const CFeApiPolygon&) = delete;
    CFeApiPolygon& operator=(const CFeApiPolygon& other);

    // count = n and two new arrays of n doubles; the old arrays are not released.
    void MemAlloc(long n);
    void MemFree();
    // Copies the points of a CPolygon (passed untyped); false for null.
    bool Set(const void* polygon);
    bool SetAt(long i, double x, double y);
    bool GetAt(long i, double& x, double& y) const;
    long GetAnzahl() const { return count; }
    void GetMinMax(double& minX, double& minY, double& maxX, double& maxY) const;
    void GetSize(double& width, double& height) const;
    void GetCenter(double& x, double& y) const;
    // Reverses the direction, keeping the first point and a repeated closing point in place.
    void UmlaufsinnDrehen();

    long count = 0;
    double* x = nullptr;
    double* y = nullptr;
};

// Outline of one axis segment of one member, in the member's own axis coordinates.
struct WINMAKRO_API CFeApiUmriss {
    long count = 0;
    double x[4] = {0, 0, 0, 0};
    double y[4] = {0, 0, 0, 0};
    double axisX = 0.0;
    double axisY = 0.0;
    double axisAngle = 0.0;
};

// One section of a plan symbol: the part between two vertical axes.
struct WINMAKRO_API CFeApi2DAbschnittInfo {
    long axisIndex = -1;
    long sashIndex = -1;
    double position = 0.0;
    double width = 0.0;
    long doorLeaf = 0;
    long doorChange = 0;
    long opensFirst = 0;
};

// The wall opening around a window: insets per edge direction and splayed reveals.
class WINMAKRO_API CFeApiWandOeffnungsParameter {
public:
    CFeApiWandOeffnungsParameter() = default;
    CFeApiWandOeffnungsParameter(const CFeApiWandOeffnungsParameter&) = default;
    CFeApiWandOeffnungsParameter& operator=(const CFeApiWandOeffnungsParameter&) = default;
    // Equal when both splay switches are equal and the seven values agree in magnitude within
    // 1e-6; the given width is not compared.
    int operator==(const CFeApiWandOeffnungsParameter& other) const;

    int iSchraeg1 = 0;
    int iSchraeg2 = 0;
    double dWinkel1 = 0.0;
    double dWinkel2 = 0.0;
    double dAbstandXMinus = 0.0;
    double dAbstandXPlus = 0.0;
    double dAbstandYPlus = 0.0;
    double dAbstandYMinus = 0.0;
    double dTiefe = 0.0;
    bool bBreiteVorgegeben = false;
    double dBreite = 0.0;
};

// Sizes of the 2D plan symbols (window symbols WS, door symbols DS); callers read them directly.
struct WINMAKRO_API CFeApiSurro2D {
    float fWS_MullionThickness = 10.0f;
    float fWS_MullionWidth = 12.0f;
    float fWS_WellDistance = 3.0f;
    float fWS_OpeningSymbSize = 22.5f;
    float fWS_OpeningSymbSize1st = 27.5f;
    long lDS_ArcSegments = 16;
    float fDS_DblLineDistance = 3.0f;
    float fDS_DashDotLength = 8.0f;
    float fDS_FoldWidth = 10.0f;
    float fDS_FoldDepth = 12.0f;
    float fDS_DoorDistance = 7.0f;
    float fDS_ArrowDistance = 5.0f;
    float fDS_ArrowLength = 32.0f;
    float fDS_ArrowHeadLength = 8.0f;
    float fDS_ArrowHeadWidth = 4.0f;
    long lDS_PenArcSegments = 12;
};
static_assert(sizeof(CFeApiSurro2D) == 64, "plan-symbol sizes are sixteen 4-byte values");

class WINMAKRO_API CFeApi : public CFeApiSurro2D {
public:
    // Opening kind of a sash (0: does not open).
    enum eFeApiGangArten {
        GANG_FEST = 0, GANG_DREH = 1, GANG_KIPP = 2, GANG_KLAPP = 3, GANG_DREHKIPP = 4, GANG_HEBEDREH = 5,
        GANG_SCHWING = 6, GANG_WENDE = 7, GANG_SCHIEBE = 8, GANG_HEBESCHIEBE = 9, GANG_FALT = 10,
        GANG_HEBESCHIEBEKIPP = 11, GANG_PENDEL = 12
    };
    // The face of the wall to which a sash opens.
    enum eFeApiOeffSeiten { OEFF_SEITE_0 = 0, OEFF_SEITE_1 = 1 };
    enum eFeApiAnschlagSeiten { ANSCHLAG_LINKS = 0, ANSCHLAG_RECHTS = 1 };
    enum eFeApiFuellArten { FUELL_GLAS = 0, FUELL_KONSTANT = 1, FUELL_LAMELLEN = 2, FUELL_NICHTS = 3, FUELL_OBJEKT = 4 };
    enum eFeApiObjektPlatzierung { PLATZ_SEITE_0 = 0, PLATZ_SEITE_1 = 1, PLATZ_BEIDE = 2 };

    typedef char Text256[256];

    CFeApi();
    CFeApi(const CFeApi& other);
    ~CFeApi();
    CFeApi& operator=(const CFeApi& other);

    // Life cycle.
    void SetSurro2D();
    void* GetMFensterPtr();
    void DeleteFenster();
    int Berechne();

    // Loading and saving.
    int ReadFromFile(const char* fileName);
    int ReadFromBuffer(long count, const char* bytes);
    int ReadFromBuffer(long count, const char* bytes, int separator);
    int ReadFromCompressedFile(const char* fileName);
    int WriteToFile(const char* fileName);
    void WriteToBuffer(long& count, char*& bytes);
    static void FreeBuffer(char*& bytes);

    // File helpers (no object needed).
    static int IsFileCompressed(const char* fileName);
    static int IsFileTemporary(const char* fileName);
    static int GetFileInfos(const char* fileName, Text256& name, int* door);
    static void SetMakroPath(const char* folder);
    static int GetValidMakroFile(const char* folder, Text256& path);
    static int GetMakroFileFromName(const char* folder, const char* windowName, Text256& path);

    // Error of the window's calculation.
    int GetErrorID();
    int GetErrorMsg(Text256& text);

    // Free strings carried with the window.
    int AddCustomData(const char* text);
    int SetCustomData(long index, const char* text);
    int GetCustomData(long index, Text256& text);
    int DelCustomData(long index);
    long GetNumCustomData();

    // Window.
    long GetAnzahlFluegel();
    int IsTuer();
    int GetFensterBezeichnung(Text256& text);
    double GetFensterBreite();
    double GetFensterHoehe();
    double GetRahmenBezugsPunktX();
    int IsBruestungVorgegeben();
    double GetBruestungsHoehe();
    long GetAnzahlZusatzMasze();
    long GetAnzahlZusatzObjekte();
    long GetAnzahlBeschlaege();

    // Frame.
    double GetRahmenBreite();
    double GetRahmenDicke();
    int IsUmfassZarge();
    double GetUmfassDicke(int inner);
    int MitFaschen();
    double GetFaschenDicke();
    long GetAnzahlRahmenBauteile(long kind, int flag);
    long GetAnzahlRahmenBauteilSegmente(long kind, long index);
    double GetRahmenBauteilDicke(long kind, long index);
    int GetRahmenBauteilUmriss(long kind, long index, long segment, long& count, double x[4], double y[4],
                               double& axisX, double& axisY, double& axisAngle);

    // Sashes.
    int GetFluegelName(long sash, Text256& text);
    int GetFluegelOeffParams(long sash, eFeApiOeffSeiten& side, eFeApiGangArten& kind, eFeApiAnschlagSeiten& hinge);
    int GetFluegelAnschlag(long sash, int& a, int& b, int& c);
    int GetFluegelAussenAbmess(long sash, double& width, double& height);
    double GetFluegelRahmenBreite(long sash);
    double GetFluegelRahmenDicke(long sash);
    double GetFluegelUeberschlag(long sash);
    double GetFluegelZVersatz(long sash, int absolute);
    int GetFluegelInnenPolygon(long sash, double distance, CFeApiPolygon& polygon);
    long GetAnzahlFluegelOeffnugen(long sash);
    long GetAnzahlBeschlaege(long sash);
    long GetAnzahlSprossen(long sash);
    double GetSprossenBreite(long sash, long index);
    double GetSprossenDicke(long sash, long index);
    long GetFluegelAnzahlBauteile(long kind, long sash);
    long GetFluegelAnzahlBauteilSegmente(long kind, long sash, long index);
    double GetFluegelBauteilDicke(long kind, long sash, long index);
    int GetFluegelBauteilUmriss(long kind, long sash, long index, long segment, long& count, double x[4],
                                double y[4], double& axisX, double& axisY, double& axisAngle);

    // Filling of a sash.
    eFeApiFuellArten GetFluegelFuellungArt(long sash);
    double GetFluegelFuellungDicke(long sash);
    double GetFluegelFuellungDrehWinkel(long sash);
    int GetFluegelFuellungObjekt(long sash, Text256& text);
    int GetFluegelFuellungObjektParams(long sash, int& insideOut, int& leftRight);
    long GetFluegelFuellungAnzahlBauteile(long sash);
    int GetFluegelFuellungBauteilUmrisse(long sash, CFeApiUmriss* outlines);

    // Openings of a sash.
    int GetFluegelOeffnungUmriss(long sash, long opening, CFeApiPolygon& polygon);
    long GetFluegelOeffnungAnzahlBauteile(long kind, long sash, long opening);
    long GetFluegelOeffnungAnzahlBauteilSegmente(long kind, long sash, long opening, long index);
    double GetFluegelOeffnungBauteilDicke(long kind, long sash, long opening, long index);
    int GetFluegelOeffnungBauteilUmriss(long kind, long sash, long opening, long index, long segment, long& count,
                                        double x[4], double y[4], double& axisX, double& axisY, double& axisAngle);
    eFeApiFuellArten GetFluegelOeffnungFuellungArt(long sash, long opening);
    double GetFluegelOeffnungFuellungDicke(long sash, long opening);
    double GetFluegelOeffnungFuellungDrehWinkel(long sash, long opening);
    long GetFluegelOeffnungFuellungAnzahlBauteile(long sash, long opening);
    int GetFluegelOeffnungFuellungBauteilUmrisse(long sash, long opening, CFeApiUmriss* outlines);

    // Fittings of a sash.
    long GetBeschlagTyp(long sash, long fitting);
    int GetBeschlagObjekt(long sash, long fitting, Text256& text);
    unsigned int GetBeschlagObjektAusrichtung(long sash, long fitting);
    int GetBeschlagPlatzierung(long sash, long fitting, eFeApiObjektPlatzierung& placement, int& mirrored);
    double GetBeschlagDrehung(long sash, long fitting);
    int GetBeschlagPosition(long sash, long fitting, double& x, double& y);

    // Additional objects of the frame.
    int GetZusatzObjektDatei(long index, Text256& text);
    unsigned int GetZusatzObjektAusrichtung(long index);
    int GetZusatzObjektPlatzierung(long index, eFeApiObjektPlatzierung& placement, int& flag);
    int GetZusatzObjektDrehung(long index, double& a, double& b, double& c);
    int GetZusatzObjektPosition(long index, double& x, double& y, double& z);
    // Nine 4-byte values: three sizes (float, x 0.01), three flags (int), three scale factors (float).
    int GetZusatzObjektSkalierung(long index, void* values);

    // Extra dimensions (the window's driving measures).
    int GetZMaszName(long index, Text256& text);
    double GetZMaszLaenge(long index);
    int GetZMaszFixed(long index, long* fixedCount);
    double GetZMaszFixedLength(long index, long i);
    long GetZMaszFixedLengthIndex(long index, double length);
    int IsZMaszBreiteHoehe(long& widthIndex, long& heightIndex);
    int IsZMaszBreiteHoehe();
    int IsZMaszBreiteFixed();
    int IsZMaszHoeheFixed();

    // Changes.
    int SetRahmenBreite(double width);
    int SetRahmenDicke(double thickness);
    int SetFluegelRahmenBreite(long sash, double width);
    int SetFluegelRahmenDicke(long sash, double thickness);
    int SetFluegelUeberschlag(long sash, double overlap);
    int SetFluegelZVersatz(long sash, double offset);
    int SetSprossenBreite(long sash, long index, double width);
    int SetSprossenDicke(long sash, long index, double thickness);
    int SetFluegelFuellungObjekt(long sash, const char* name);
    int SetFluegelFuellungObjektParams(long sash, int insideOut, int leftRight);
    int SetBeschlagObjekt(long sash, long fitting, const char* name);
    int CheckAnschlag();
    int SetAnschlag(const eFeApiOeffSeiten& side, const eFeApiAnschlagSeiten& hinge);
    int SetFluegelAnschlag(long sash, eFeApiOeffSeiten side, eFeApiAnschlagSeiten hinge);
    int SetZMaszLaenge(long index, double length);
    int SetZMaszLaengeMitName(long index, double length);

    // Plan sections, wall opening, opening symbols and animation.
    long Get2DAbschnittInfos(CFeApi2DAbschnittInfo* sections);
    int GetWandOeffnung(const CFeApiWandOeffnungsParameter& params, CFeApiPolygon& polygon, double* firstY);
    int GetOeffMasze(const CFeApiWandOeffnungsParameter& params, double& openingWidth, double& openingHeight,
                     double& windowWidth, double& windowHeight);
    int GetOeffMasze(const CFeApiWandOeffnungsParameter& params, double& openingWidth, double& openingHeight);
    int SetOeffMasze(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight,
                     double& windowWidth, double& windowHeight);
    int SetOeffMasze(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight);
    int SetBreiteHoehe(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight,
                       double& windowWidth, double& windowHeight);
    int SetBreiteHoehe(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight);
    int GetFluegelOeffSymbol(long sash, double& thickness, long& count, double** x, double** y, double** length,
                             double** angle);
    static void FreeOeffSymbol(double** x, double** y, double** length, double** angle);
    int GetFluegelAnimPos(long sash, double& x, double& y, double& z);
    static int GetAnimParamsFromOeffParams(eFeApiOeffSeiten side, eFeApiGangArten kind, eFeApiAnschlagSeiten hinge,
                                           float* a, float* b, float* c);

private:
    CMFenster* m_pFenster = nullptr;
};
