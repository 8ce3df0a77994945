// Edge curves of the winding stairs: a chain of at most ten lines and arcs measured by station
// (the arc length from the start), with the per-tread division that pairs with it. Plain records
// the stair modules own; the queries allocate nothing. Lengths centimetres, angles degrees.
#pragma once

#include <cstdint>

struct KurvenElement {
    int32_t kurvenArt;  // 1 line, 2 arc
    double x, y;        // start point
    double richtung;    // tangent direction at the start
    double station;
    double laenge;      // also the arc length of an arc
    double radius;      // arcs turn left (counter-clockwise)
    double winkel;      // turn of an arc, positive
    int32_t markierung;
};

constexpr int kRandkurveElemente = 10;

struct Randkurve {
    int32_t anzahl;
    double steigung;
    double auftritt;
    double laenge;
    KurvenElement elemente[kRandkurveElemente];
};

struct StufenTeilung {
    double station;
    double auftritt;
    int32_t fest;
};

namespace treppe {

int KurvenPunkt(const Randkurve& k, double s, double* x, double* y);
int KurvenRichtung(const Randkurve& k, double s, double* richtung);
// P on the curve at s and Q at distance d beside it (to the right for offset 0); index -1 when
// s is not on the curve.
void KurvenNormale(double s, double versatz, double d, const Randkurve& k, double* p, double* q,
                   int* index);
void GeradeKurveSchnitt(int modus, const Randkurve& k, double x1, double y1, double x2, double y2,
                        int* index, double* station, double* x, double* y);
void GeradeKurveSchnittPunkt(const Randkurve& k, double x1, double y1, double x2, double y2,
                             int* index, double* x, double* y);
double ElementMitteStation(int n, const Randkurve& k);
double ElementLaenge(const KurvenElement& e);
int StationImElement(const KurvenElement& e, double s, double t);
double PolylinieHoeheBei(double x, int n, const double (*punkte)[2]);
// Appends a line or an arc at the curve's end (station and length follow from the chain).
void KurveGerade(Randkurve& k, double x, double y, double richtung, double laenge, int markierung);
void KurveBogen(Randkurve& k, double x, double y, double richtung, double radius, double winkel,
                int markierung);
// The end point and direction of the chain.
void KurvenEnde(const Randkurve& k, double* x, double* y, double* richtung);

}  // namespace treppe
