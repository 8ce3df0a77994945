// The elements of a stair curve: straight pieces and circular arcs that answer questions along
// the curve by the curve abscissa (the length measured along the curve from its start), and
// the per-step record the curve keeps. Angles are radians; the tolerance is 1e-6.
#pragma once

#include <cstdint>
#include <cstdio>

class CKurvenEleBase {
public:
    CKurvenEleBase() = default;
    virtual bool XVonPunkt(double x, double y, double tol, double* s);
    virtual bool SchnittMitGerade(const double* p, const double* q, double* s, double* punkt,
                                  double tol);
    virtual bool RichtungBeiX(double s, double* winkel);
    virtual double XMitte();
    virtual double HoleRadius();
    virtual bool Ausgeben(FILE* datei);
    virtual bool PunktBeiX(double s, double* x, double* y);
    virtual double Schrittweite(double maxWinkel);
    virtual bool EnthaeltX(double s);
    virtual double HoleLaenge();
    virtual bool SetzeAusStrecke(const double* x1, const double* y1, const double* x2,
                                 const double* y2);
    virtual void SetzeBogen(const double* radius, const double* winkel);
    virtual CKurvenEleBase& operator=(const CKurvenEleBase& o);
    virtual ~CKurvenEleBase() = default;
    CKurvenEleBase(const CKurvenEleBase&) = default;

    void SetzeXAnfang(double s) { XAnfang = s; }
    void KopiereNach(CKurvenEleBase& ziel) const;

    int32_t Typ = 0;  // 0 straight, 1 arc
    double Pos[2] = {0, 0};
    double RiWinkel = 0;
    double XAnfang = 0;
};

class CKurvenEleGerade : public CKurvenEleBase {
public:
    bool XVonPunkt(double x, double y, double tol, double* s) override;
    bool SchnittMitGerade(const double* p, const double* q, double* s, double* punkt,
                          double tol) override;
    bool RichtungBeiX(double s, double* winkel) override;
    double XMitte() override;
    bool Ausgeben(FILE* datei) override;
    bool PunktBeiX(double s, double* x, double* y) override;
    double Schrittweite(double maxWinkel) override;
    bool EnthaeltX(double s) override;
    double HoleLaenge() override { return Laenge; }
    bool SetzeAusStrecke(const double* x1, const double* y1, const double* x2,
                         const double* y2) override;
    using CKurvenEleBase::operator=;

    void KopiereNach(CKurvenEleGerade& ziel) const;

    double Laenge = 0;
};

class CKurvenEleBogen : public CKurvenEleBase {
public:
    bool XVonPunkt(double x, double y, double tol, double* s) override;
    bool SchnittMitGerade(const double* p, const double* q, double* s, double* punkt,
                          double tol) override;
    bool RichtungBeiX(double s, double* winkel) override;
    double XMitte() override;
    double HoleRadius() override { return Radius; }
    bool Ausgeben(FILE* datei) override;
    bool PunktBeiX(double s, double* x, double* y) override;
    double Schrittweite(double maxWinkel) override;
    bool EnthaeltX(double s) override;
    double HoleLaenge() override { return Laenge; }
    bool SetzeAusStrecke(const double* x1, const double* y1, const double* x2,
                         const double* y2) override;
    void SetzeBogen(const double* radius, const double* winkel) override;
    using CKurvenEleBase::operator=;

    void KopiereNach(CKurvenEleBogen& ziel) const;
    void KopiereBogenwerte(const CKurvenEleBogen& quelle);
    bool HoleMittelpunkt(double* x, double* y) const;
    bool PunktAufBogen(double x, double y, double tol);

    double Laenge = 0;
    double Radius = 1;  // positive: clockwise, centre right of the start direction
    double Winkel = 0;  // sweep, 0 to pi
    double Mittelpunkt[2] = {0, 0};
};

// One step on a stair curve.
class CKurvenPunkt {
public:
    CKurvenPunkt() = default;
    virtual ~CKurvenPunkt() = default;
    CKurvenPunkt(const CKurvenPunkt&) = default;
    CKurvenPunkt& operator=(const CKurvenPunkt&) = default;

    int32_t Nummer = -1;  // the step's index on the run
    int32_t Zone = -1;    // winding zone, -1 for none
    double X = 0, Y = 0;  // plan point of the step edge where a user set it
    double Z = 0;         // tread height
    double Pos = 0;       // station of the step edge
    double Auftritt = 0;  // going along this curve
    uint8_t Ende = 0;     // set on the closing point only
};
