// The roof timber: the member list of a roof, its automatic placement step by step and the
// solids of the members. Lengths are centimetres in roof coordinates, angles degrees; "err" is
// an int that a failing routine sets to 1 and never clears.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "DachElemente.h"
#include "DachStruktur.h"
#include "geopoly.h"

// ---- common helpers (hlzkonst) ------------------------------------------------------------------
namespace holz {
constexpr double kEps = 1e-6;
// Rounds to 1e-5, half up, as member values enter a construction.
double Runden(double v);
// A plan polygon of btlib that frees itself.
struct Polygon {
    GEOM2_Polygon p{};
    Polygon() = default;
    explicit Polygon(int n) { Anlegen(n); }
    Polygon(const Polygon&) = delete;
    Polygon& operator=(const Polygon&) = delete;
    Polygon(Polygon&& o) noexcept : p(o.p) { o.p = GEOM2_Polygon{}; }
    ~Polygon() { GEOM2_PolygonFreigeben(&p); }
    bool Anlegen(int n);
    int Anzahl() const { return p.points ? p.count : 0; }
    GEOM2_Punkt& operator[](int i) { return p.points[i]; }
    const GEOM2_Punkt& operator[](int i) const { return p.points[i]; }
};
// The plan contour of the roof (its contour sides' first corners).
bool DachKonturPolygon(DACH_Struktur* d, Polygon* out);
// The plan outline of a face: the start points of its edges.
bool FlaechenUmriss(int32_t flaeche, DACH_Struktur* d, Polygon* out, int* err);
// Eaves direction and slope of a face; false when the face cannot be read (500 then).
bool FlaechenRichtung(int32_t flaeche, DACH_Struktur* d, double* richtung);
double FlaechenNeigung(int32_t flaeche, DACH_Struktur* d);
// z of the face plane above the plan point; false for a vertical face.
bool FlaechenHoehe(int32_t flaeche, DACH_Struktur* d, double x, double y, double* z);
// The next member record cleared for filling; the caller adds 1 to the count when done.
DACH_Balken* NeuerBalken(DACH_Struktur* d, int* err);
// Sets length, direction and slope of a member from its two points.
void BalkenAusPunkten(DACH_Balken* b);
// The rafters (kind 31) of a face, by member index.
std::vector<int32_t> SparrenDerFlaeche(DACH_Struktur* d, int32_t flaeche);
// The face's construction openings (type 10 faces whose parent it is) as plan polygons.
bool FlaechenOeffnungenHolen(int32_t flaeche, DACH_Struktur* d, std::vector<Polygon>* liste, int* err);
double AbstandPunktGeradeVorzeichen(double ax, double ay, double bx, double by, double px, double py);

// Row-vector 4x3 matrices (rows x, y, z, translation): r = a then b; a point mapped by m.
void MatrixMal(const double* a, const double* b, double* r);
void PunktAbbilden(const double* m, const double* p, double* q);
// The rafter family's element: two five-point side profiles in the member's vertical plane,
// turned by its slope and placed at its start; false (with the message) when it cannot be had.
bool SparrenElementAnhaengen(const DACH_Balken& b, std::vector<std::array<double, 3>> erste,
                             std::vector<std::array<double, 3>> zweite, const char* quelle, int zeile, DachPolyListen* l,
                             int* err);
// Frame of a member: local x along the axis, y up across it, z to its right; p·R + t.
void BalkenRahmen(double richtung, double neigung, double drehung, const float* anfang, double m[12]);
// A prism of vertex pairs (first point, second point) in the given frame.
// Profiles drawn in a member's vertical plane (x horizontal, y up) are turned by the member's
// slope, so that in the element x runs along the member: its extent there is its length.
void ProfilNeigen(double neigung, std::vector<std::array<double, 3>>* punkte);
bool ElementAnhaengen(int32_t typ, const std::vector<std::array<double, 3>>& erste,
                      const std::vector<std::array<double, 3>>& zweite, const double m[12], DachPolyListen* l);
// A straight member of rectangular section along local x from 0 to length: the section spans
// z from seite - breite/2 to seite + breite/2 and y from unten to unten + hoehe; each end is cut by a plan
// angle (about the vertical) and a vertical angle (0: square), in degrees.
bool KantholzElement(int32_t typ, double laenge, double breite, double hoehe, double unten, double seite,
                     double planA, double vertA, double planE, double vertE, const double m[12], DachPolyListen* l);
}  // namespace holz

// ---- the chain (hlzkonst) -----------------------------------------------------------------------
void HolzkonstruktionAutomatischVerlegen(DACH_Struktur* d, int* err);
void BalkenpunktTransformieren(const float* p, const double m[12], double* out);
void FreibalkenInPolyElemente(const DACH_Balken& b, DachPolyListen* l, int* err);
// The solids of every member, kind by kind.
void HolzkonstruktionPolyElemente(DACH_Struktur* d, DachPolyListen* l, int* err);

// ---- rafters (hlzkospa) -------------------------------------------------------------------------
void SparrenAutomatischVerlegen(DACH_Struktur* d, int* err);
int32_t BezugsflaecheSuchen(int32_t flaeche, DACH_Struktur* d);
// The plan strip of a dormer face's dormer: its width, reaching 1000 m up the roof.
bool GaubenbereichPolygon(int32_t flaeche, DACH_Struktur* d, holz::Polygon* out);
double WinkelhalbierendeAmDachbruch(int32_t kante, DACH_Struktur* d);
double KantenRichtung(int32_t kante, DACH_Struktur* d, int* err);
int SparrenPolyElement(const DACH_Balken& b, DachPolyListen* l, int* err);
// The five-point profile of one side of a rafter in its vertical plane (x along the plan
// direction from the start, y up; sigma +1: the side at -w/2, -1: at +w/2); false: degenerate.
using SparrenProfil = std::array<std::array<double, 2>, 5>;
bool SparrenSeitenProfil(const DACH_Balken& b, double sigma, SparrenProfil* out);

// ---- hip and valley rafters (hlzgkspa) ----------------------------------------------------------
void GratsparrenAutomatischVerlegen(DACH_Struktur* d, int* err);
void GratsparrenPolyElemente(const DACH_Balken& b, DachPolyListen* l, int* err);
void KehlbohlePolyElement(const DACH_Balken& b, DachPolyListen* l, int* err);

// ---- collar beams (hlzkehlba) -------------------------------------------------------------------
void KehlbalkenAutomatischVerlegen(DACH_Struktur* d, int* err);
void KehlbalkenInHoehe(double hoehe, DACH_Struktur* d, int* err);
void KehlbalkenPolyElement(const DACH_Balken& b, DachPolyListen* l, int* err);

// ---- purlins (hlzpfett) -------------------------------------------------------------------------
void FirstpfettenAutomatischVerlegen(DACH_Struktur* d, int* err);
void FusspfettenAutomatischVerlegen(DACH_Struktur* d, int* err);
void MittelpfettenAutomatischVerlegen(DACH_Struktur* d, int* err);
// 1 when the purlin was placed; a line too short for it places nothing and is no error.
int FussPfetteAnBezugskantePlazieren(DACH_Balken* bezug, DACH_Struktur* d, int* err);
void DachPfettenKopfTypenSetzen(int32_t erster, DACH_Struktur* d, int* err);
void PfettenkoepfeAnDenGiebeseitenAbschneiden(DACH_Struktur* d, int* err);
int PfettenkopfAbschneiden(double grenze, const holz::Polygon& kontur, DACH_Balken* b);
void PfettePolyElementErzeugen(const DACH_Balken& b, DachPolyListen* l, int* err);
std::vector<std::array<double, 2>> PfettenkopfProfil(double h);

// ---- trimming round openings (hlzausw) ----------------------------------------------------------
// An opening handed in by the roof model: its face, and two outlines of points in metres.
struct HolzOeffnung {
    int32_t flaeche = -1;
    std::vector<std::array<float, 3>> umriss1, umriss2;
    bool ignorieren = false;
};
void SparrenAuswechslungen(const std::vector<HolzOeffnung>& oeffnungen, DACH_Struktur* d, int* err);
int BalkenZwischenPunkten(const double* a, const double* b, int32_t typ, int32_t flaeche, double drehung,
                          double breite, double hoehe, DACH_Struktur* d, int32_t* index, int* err);
void WechselPolyElement(const DACH_Balken& b, DachPolyListen* l, int* err);
