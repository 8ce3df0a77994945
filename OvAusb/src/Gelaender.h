// Railings of the extra, polygonal and Kenngott stairs: one object per stair side, made from the
// side's railing record by its style number. The stair object fills the path, hands over its
// rise, going and offsets and asks for the stringer (timber stairs) and the railing; every member
// is appended to the stair's element lists.
#pragma once

#include <memory>
#include <string>

#include "TreppenGeometrie.h"
#include "TreppenKurve.h"

// One straight piece of a rail, derived from one element of a curve.
struct Laufstueck {
    double anfang[3];  // z: the rail's lower edge
    double ende[3];
    int32_t verbundenVorher, verbundenNachher;
    double neigung;  // minus the elevation (degrees; negative when rising)
    double richtung;
    double dickeVertikal;
    double laenge;
};

class CGelaenderBase {
public:
    explicit CGelaenderBase(const Gelaenderdaten& d);
    virtual ~CGelaenderBase();
    CGelaenderBase(const CGelaenderBase&) = delete;
    CGelaenderBase& operator=(const CGelaenderBase&) = delete;

    virtual void SetzeWangenAufschlag(double wert) { wangenAufschlag = wert; }
    virtual void SetzeMaxAuslenkung(double) {}
    virtual bool ErzeugeGelaender(int seite, double wangenHoehe, double steigung, double auftritt,
                                  int* anzElemente, PolyEle** elemente, int* anzKoor,
                                  PolyKoor** koordinaten);
    virtual bool ErzeugeWange(int seite, double wangenHoehe, double wangenBreite, double steigung,
                              double auftritt, double abstand, bool mitGelaender, int* anzElemente,
                              PolyEle** elemente, int* anzKoor, PolyKoor** koordinaten);

    // ---- shared path preparation ----
    bool ErzeugeArbeitskurve(double maxAuslenkung, CTreppenKurve& pfad, CTreppenKurve& arbeit);
    bool ErmittleLaufstuecke(bool gehrung, const CTreppenKurve& kurve, double dicke, int& anzahl,
                             Laufstueck*& stuecke);
    bool ProfilAusLaufstuecken(int anzahl, const Laufstueck* stuecke, double versatz,
                               CTreppenKurve& kurve);
    static bool LiegenAufGerade(const double* p, const double* a, const double* b);

    // ---- members ----
    bool ErzeugeHolm(const CTreppenKurve& kurve, int seite, int elementTyp, int form, double breite,
                     double dicke, double zVersatz, bool kuerzen, int* anzahl, Laufstueck** stuecke,
                     const treppe::Listen& l);
    int ErzeugeBogenHolm(int seite, int elementTyp, double dicke, double breite, int index,
                         const CTreppenKurve& kurve, double z, double anstieg, const treppe::Listen& l);
    bool ErzeugePfosten(const CTreppenKurve& kurve, double dicke, double zVersatz,
                        const treppe::Listen& l);
    PolyEle* ErzeugePfostenElement(double a, double b, double dicke, double breite,
                                   double durchmesser, const treppe::Listen& l);
    bool ErzeugeKnickpfosten(const CTreppenKurve& kurve, int seite, double zVersatz,
                             const treppe::Listen& l);
    PolyEle* ErzeugeStabElement(double laenge, double breite, double dicke, double durchmesser,
                                double winkel, const treppe::Listen& l);

    int32_t mitWange = 1;
    CTreppenKurve pfad;
    CTreppenKurve arbeitskurve;
    int32_t anzUnten = 0, anzOben = 0;
    Laufstueck* stueckeUnten = nullptr;
    Laufstueck* stueckeOben = nullptr;
    int32_t handlaufForm;
    double hoehe, handlaufDicke, handlaufBreite, handlaufDurchmesser;
    double fusslaufBreite, fusslaufDicke, fusslaufHoehe = 12.0;
    int32_t stabForm;
    double stabDicke, stabBreite, stabDurchmesser, stabAbstand;
    int32_t pfostenForm;
    double pfostenDicke, pfostenBreite, pfostenDurchmesser, pfostenLaenge;
    std::string pfostenObjektPfad, stabObjektPfad;  // empty: no object
    double wangenAufschlag = 0;

protected:
    static void StueckeErsetzen(int32_t& anzahl, Laufstueck*& alt, int neuAnzahl, Laufstueck* neu);
};

// The standard style (0 and 8) and the standard-baroque style (12): they work on the path itself,
// arcs included.
class CGelStandard : public CGelaenderBase {
public:
    using CGelaenderBase::CGelaenderBase;
    bool ErzeugeGelaender(int seite, double wangenHoehe, double steigung, double auftritt,
                          int* anzElemente, PolyEle** elemente, int* anzKoor,
                          PolyKoor** koordinaten) override;
    bool ErzeugeWange(int seite, double wangenHoehe, double wangenBreite, double steigung,
                      double auftritt, double abstand, bool mitGelaender, int* anzElemente,
                      PolyEle** elemente, int* anzKoor, PolyKoor** koordinaten) override;

protected:
    bool ErzeugeGelaenderHolz(const char* quelle, int seite, double wangenHoehe, double steigung,
                              double auftritt, const treppe::Listen& l);
    bool ErzeugeGelaenderMassiv(int seite, double steigung, double auftritt, const treppe::Listen& l);
    // The post at the path's start, its foot on the first step; false when it cannot be made.
    bool StartPfosten(int seite, double steigung, const treppe::Listen& l);
    virtual const char* Quelle() const { return "gelstandard"; }
};

class CGelStandardBarock : public CGelStandard {
public:
    using CGelStandard::CGelStandard;
    bool ErzeugeGelaender(int seite, double wangenHoehe, double steigung, double auftritt,
                          int* anzElemente, PolyEle** elemente, int* anzKoor,
                          PolyKoor** koordinaten) override;

protected:
    const char* Quelle() const override { return "gelstandardbarock"; }
};

// The railing of a side by its style number; styles without a class of their own build nothing.
std::unique_ptr<CGelaenderBase> ErzeugeGelaenderObjekt(const Gelaenderdaten& d);
