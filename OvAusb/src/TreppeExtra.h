// The conventional stair run as an object while its geometry is computed: the run's
// parameters and results with the railing objects of its two sides (CTreppeBase), and the run
// laid along a free outline (CTreppeExtra) with its five curves (side lines, walking line,
// inner lines), its winder steps and its step, stringer and railing solids. Failures inside
// the computation are thrown as an integer code that the stair type module returns.
#pragma once

#include <memory>
#include <vector>

#include "Gelaender.h"
#include "TreppenKurve.h"
#include "TreppenStufe.h"
#include "TreppenVerziehung.h"

// The thrown failure codes of the computation.
enum TreppeFehler : int {
    kTrFehlerAntritt = 2,        // the start angle shifts past the first offset segment
    kTrFehlerAustritt = 3,       // the end angle shifts past the last offset segment
    kTrFehlerBogen = 4,          // a transition or corner arc of a derived line failed
    kTrFehlerStrecken = 5,       // derived segments degenerate or crossing
    kTrFehlerRichtung = 6,       // an offset segment turned against its outline segment
    kTrFehlerVerziehung = 7,     // winding or step layout failed, or a curve is missing
    kTrFehlerSteigungen = 8,     // fewer than one riser
    kTrFehlerLauflinie = 9,      // no walking line
    kTrFehlerStufe = 10,         // a step could not be built between its two lines
};

class CTreppeBase {
public:
    CTreppeBase() = default;
    virtual ~CTreppeBase() = default;
    CTreppeBase(const CTreppeBase&) = delete;
    CTreppeBase& operator=(const CTreppeBase&) = delete;

    void SetzeGelaenderA(const Gelaenderdaten& seite);
    void SetzeGelaenderB(const Gelaenderdaten& seite);
    bool SetzeGelaenderHoehe(double h);
    bool SetzeGelaenderWerte(double a, double b);
    bool GelaenderAufWangen();
    bool GelaenderAufStufen();

    int Konstruktion = 2;  // 1 massive, 2 wooden
    double Plattendicke = 14;
    double Stufendicke = 5;
    double Ueberstand = 2;
    double Parameter90 = 90;  // taken over from the record only
    double Laufbreite = 100;
    double Laufhoehe = 280;
    double AntrittWinkel = 0;
    double AustrittWinkel = 0;
    int AnzahlSteigungen = 0;
    double Steigung = 0;
    double AuftrittLauflinie = 0;
    double LauflinienLaenge = 0;
    int GelaenderEckenScharf = 0;
    uint8_t GelaenderA = 1, GelaenderB = 1;
    int ParameterSeiteB = 1;  // taken over from the record only
    double GelaenderAbstand = 3;
    double GelaenderRadius = 8;
    double GelaenderMasse[11] = {15, 2, 4, 12, 2, 4, 90, 4, 8, 2, 4};  // taken over only
    double Wangendicke = 6;
    double Wangenhoehe = 28;
    std::unique_ptr<CGelaenderBase> GelaenderObjektA, GelaenderObjektB;

protected:
    bool BeideGelaender() const { return GelaenderObjektA && GelaenderObjektB; }
};

// Where the railing and stringer generation reports its failures.
struct TreppeMeldeorte {
    const char* quelle;
    int gelaenderFehlt, gelaenderFehler, wangeFehlt, wangeFehler;
};

// The run laid along an outline polyline; the stair along a free outline and the polygonal
// winding stair are this run under their own names.
class CTreppeUmrissLauf : public CTreppeBase {
public:
    CTreppeUmrissLauf() = default;
    ~CTreppeUmrissLauf() override;

    bool SetzeUmriss(int anzahl, const double* x, const double* y);
    bool BerechneKurven(bool mitLauflinie, bool mitGelaender);
    void HoleLauflinienLaenge();
    void BerechneSteigung();
    void BerechneVerziehung();
    void VerteileSeitenStufen();
    void VerteileGelaenderStufen();

    CTreppenKurve* HoleSeiteA();
    CTreppenKurve* HoleSeiteB();
    CTreppenKurve* HoleLauflinie();
    CTreppenKurve* HoleGelaenderlinieA();
    CTreppenKurve* HoleGelaenderlinieB();

    void ErzeugeStufe(int i, CTreppenStufe& stufe);
    bool ErzeugeGelaenderTeile(int seite, const treppe::Listen& l);
    bool ErzeugeWange(int seite, const treppe::Listen& l);

    // The outline offset by d (to the left for d > 0), the start and end points shifted onto
    // the inclined first and last step edges.
    void VersetzeUmriss(int anzahl, const double* x, const double* y, double d,
                        std::vector<double>& ox, std::vector<double>& oy) const;
    bool ErzeugeSeitenlinie(double d, CTreppenKurve& kurve);
    bool ErzeugeGelaenderlinie(double d, double w, CTreppenKurve& quelle, CTreppenKurve& ziel);
    bool ErzeugeParallelkurve(double d, double b, CTreppenKurve& quelle, CTreppenKurve& ziel);

    int UmrissLage = 0;  // 0 the outline is the left side, 1 the centre line, 2 the right side
    int Reserviert = 0;
    double ZonenGeradeMax = 50;
    int AnzahlPunkte = 0;
    std::vector<double> PunkteX, PunkteY;
    CTreppenKurve SeiteA, SeiteB;
    CTreppenKurve Lauflinie;
    CTreppenKurve InnenlinieA, InnenlinieB;
    std::unique_ptr<CTrVerzieh> Verziehung;

protected:
    virtual TreppeMeldeorte Meldeorte() const = 0;

private:
    // The segments of a curve walked point by point and offset by d, loops removed, checked.
    std::vector<CTrStrecke> AbgeleiteteStrecken(CTreppenKurve& quelle, double d) const;
    std::vector<CTrStrecke> Strecken(std::vector<double>& x, std::vector<double>& y) const;
    void Zonen();
    void Verziehen();
};

class CTreppeExtra : public CTreppeUmrissLauf {
protected:
    TreppeMeldeorte Meldeorte() const override { return {"treppeextra", 985, 991, 1012, 1018}; }
};

class CTreppePoly : public CTreppeUmrissLauf {
protected:
    TreppeMeldeorte Meldeorte() const override { return {"treppepoly", 1195, 1205, 1234, 1239}; }
};

// A step between two given curves (the railing lines of a wooden stair); code 10 on failure.
void ErzeugeStufeZwischen(int i, CTreppenKurve* linieA, CTreppenKurve* linieB,
                          CTreppenStufe& stufe);
