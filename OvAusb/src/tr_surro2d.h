// The strokes a stair plan symbol is built from (centimetres, the stair's own plan frame) and
// the steps every stair type's symbol shares: start circle, arrow head, clipping against a cut
// polygon, the move into the record's frame and the hand-over into the caller's record.
#pragma once

#include <cstdint>
#include <vector>

#include "OvAusbTreppe.h"
#include "geopoly.h"

namespace tr_surro2d {

struct SymbolStrich {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Oberhalb = 0;  // 1: beyond the cut
};

// A builder's strokes with the capacity its type fixes; appends past it are dropped.
struct Striche {
    std::vector<SymbolStrich> s;
    size_t kapazitaet = 0;

    // False (after "Speicherfehler!") when the array cannot be had.
    bool Anlegen(double kap);
    void Add(double x1, double y1, double x2, double y2, int32_t oberhalb = 0);
};

// A closed plan polygon in the geometry library's form, freed with its holder.
class SchnittPolygon {
public:
    SchnittPolygon() { GEOM2_PolygonInitialisieren(&p_); }
    explicit SchnittPolygon(const std::vector<double>& xy);
    ~SchnittPolygon() { GEOM2_PolygonFreigeben(&p_); }
    SchnittPolygon(const SchnittPolygon&) = delete;
    SchnittPolygon& operator=(const SchnittPolygon&) = delete;
    const GEOM2_Polygon& get() const { return p_; }
    int Anzahl() const { return p_.valid ? p_.count : 0; }

private:
    GEOM2_Polygon p_;
};

constexpr double kTol = 0.001;

double Rund5(double v);
// 16 chords of radius r about (cx, cy), from angle 0 round to 360 degrees.
void StartkreisAnfuegen(double r, double cx, double cy, Striche& s);
// Three strokes: tip, left corner, right corner, back to the tip; direction in degrees.
void PfeilAnfuegen(double breite, double laenge, double tipX, double tipY, double richtung, Striche& s);
bool PunktInOderAufPolygon(double x, double y, const GEOM2_Polygon& p, double tol);
// Mode 1 keeps what lies outside; 2 marks what lies inside as beyond the cut; 3 drops it.
void StricheAnPolygonSchneiden(int modus, Striche& s, const GEOM2_Polygon& p);
// Rotation by winkel degrees, then the shift; the start point goes along.
void StricheTransformieren(double winkel, double dx, double dy, Striche& s, float start[2]);
void StricheInSymbol(const Striche& s, const TreppeSurro2DAusschnitt* aus, TreppeSurro2D& symbol);
double StrichLaenge(const SymbolStrich& s);

}  // namespace tr_surro2d
