// The dormer routines shared between the roof library's dormer sources: the record's codec and
// standards, the generation frame, the shapes, the cut into the roof and the small 3D geometry
// the shapes build with. Lengths are centimetres, angles degrees; "status" and "err" are ints a
// routine sets (status codes as GaubeKorrigieren reads them).
#pragma once

#include <cmath>
#include <cstdint>

#include "DachIntern.h"
#include "Gaube.h"
#include "geo.h"

// ---- 3D points of the dormer frame -----------------------------------------------------------
inline GAUBE_Punkt operator+(GAUBE_Punkt a, GAUBE_Punkt b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline GAUBE_Punkt operator-(GAUBE_Punkt a, GAUBE_Punkt b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline GAUBE_Punkt operator*(GAUBE_Punkt a, double s) { return {a.x * s, a.y * s, a.z * s}; }

namespace gaubgeo {
using P = GAUBE_Punkt;
// A plane through a point with a normal.
struct Ebene {
    P p, n;
};
inline P Pkt(const double* v) { return {v[0], v[1], v[2]}; }
inline Ebene EbeneAus(const double* p, const double* n) { return {Pkt(p), Pkt(n)}; }
// The plane moved vertically by dz (up when positive).
inline Ebene Heben(Ebene e, double dz) {
    e.p.z += dz;
    return e;
}
inline Ebene Waagrecht(double z) { return {{0, 0, z}, {0, 0, 1}}; }
inline Ebene Senkrecht(double y) { return {{0, y, 0}, {0, 1, 0}}; }
// Where the line through a and b meets the plane; false when it runs parallel to it.
bool Treffen(P a, P b, const Ebene& e, P* aus);
// The point dropped onto the plane along the vertical.
inline bool Fallen(P a, const Ebene& e, P* aus) { return Treffen(a, a + P{0, 0, 100}, e, aus); }
inline P Heben(P a, double dz) { return {a.x, a.y, a.z + dz}; }
inline P Einheit(P a) {
    double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return l < 1e-12 ? a : a * (1.0 / l);
}
inline double Abstand(P a, P b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
inline double Bogen(double g) { return g * dachgeo::kPi / 180.0; }
// Row-vector transform of the frame records (x' = x m0 + y m3 + z m6 + m9).
P Transformieren(const double* m, P a);
}  // namespace gaubgeo

// ---- texts -----------------------------------------------------------------------------------
void GaubeMeldung(const char* text, const char* quelle, int zeile);

// ---- record, standards (gaubsatz) ------------------------------------------------------------
int32_t GaubenStandardLesen(GAUBE* g);
GAUBE* GaubeNeu(int32_t texProps);      // a zeroed record with n texture records (defaults when 2)
void GaubeLoeschen(GAUBE* g);           // frees the texture records, then the record
bool GaubeLebt(const void* g);          // a live dormer of this library
size_t GaubenAnzahlLebend();
void GaubeTexPropsVorgeben(tDlgTextureProps* p);  // the default pair
const char* GaubenAnzeigename(int32_t typ);       // the type's display name (dialog text), "" unknown

// ---- frame (gaube) ---------------------------------------------------------------------------
void GaubeInitialisieren(GAUBE* g, int* err);
void GaubeBerechnen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err);
void GaubeKorrigieren(GAUBE* g, DACH_Struktur* dach);
void GaubeKorrekturSchleife(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err);
int GaubeUmrissBerechnen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach);
void GaubenFlaechenFreigeben(GAUBE_Flaechen* fl);
void GaubenFlaecheInit(GAUBE_Flaeche* f);
int GaubenFlaecheAnlegen(int32_t n, GAUBE_Flaeche* f);
void GaubenFlaecheFreigeben(GAUBE_Flaeche* f);
bool GaubenFlaechenAnlegen(int32_t n, GAUBE_Flaechen* fl);  // the face array, every face initialised
int GaubeFlaecheImDach(GAUBE* g, DACH_Struktur* dach, int32_t i, GAUBE_Flaechen* fl);
double GaubenTraufhoeheBerechnen(const GAUBE* g);
double GaubenGeschosshoehe(DACH_Struktur* dach, const GAUBE* g);
double GaubenWandhoehe(DACH_Struktur* dach, const GAUBE* g);
void GaubenDachAnlegen(GAUBE* g, GAUBE_Flaechen* fl, int* err);
int GaubenTraufunterbrechung(int schalter, GAUBE* g, GAUBE_Flaechen* fl, const DachPolygon& p, DachPolygon* q);
int32_t GaubenVaterflaecheSuchen(GAUBE* g, DACH_Struktur* dach);
// Plan direction of the roof face the dormer stands on (500: none).
bool GaubeFlaechenRichtung(DACH_Struktur* dach, int32_t flaeche, double* a, int* err);

// ---- shapes ------------------------------------------------------------------------------------
// The roof values every shape reads: pitch of the dormer's face, construction and covering
// thickness, transparent covering and the planes derived from them.
struct GaubeDachwerte {
    double phi = 0, kR = 0, eR = 0;
    bool transparent = false;
    bool flaecheGelesen = false;
    gaubgeo::Ebene eR0, eRplus, eRminus;
};
bool GaubeDachwerteLesen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, GaubeDachwerte* w, int* status,
                         const char* quelle);
// Everything the box-shaped dormers build against: the roof values, the dormer roof plane E_G
// and its underside, the side roof planes E_L and E_Q with their undersides, the directions up
// the dormer roof (uG) and up the roof face (uR), and along the side roof planes (vL up the
// left, vR down the right).
struct GaubeLage {
    GAUBE* g = nullptr;
    DACH_Struktur* dach = nullptr;
    GAUBE_Flaechen* fl = nullptr;
    const char* quelle = "";
    GaubeDachwerte w;
    gaubgeo::Ebene eG, eGminus, eL, eQ, eLminus, eQminus;
    gaubgeo::P uG, uR, vL, vR;
    double ca = 1;  // cosine of the dormer roof's pitch
};
bool GaubeLageLesen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, const char* quelle, GaubeLage* l, int* status);
// Moves points 3 and 2 of an outline along its side edges (from 0 and 1) onto a plane.
bool GaubeHintenEinpassen(GAUBE_Punkt* p, const gaubgeo::Ebene& e);
// Fills row r with n points of both outlines (making the face); false when it fails.
bool GaubeZeileSetzen(GaubeLage& l, int32_t r, int32_t art, double neigung, const GAUBE_Punkt* unten,
                      const GAUBE_Punkt* oben, int32_t n, int* status);
// The points lifted by dz.
void GaubeGehoben(const GAUBE_Punkt* p, int32_t n, double dz, GAUBE_Punkt* aus);
// A face of n points in row r with its kind and pitch; false (status 1) when it cannot be made.
bool GaubeFlaecheSetzen(GAUBE_Flaechen* fl, int32_t r, int32_t art, double neigung, int32_t n, const char* quelle,
                        int* status);
void GaubenFlaecheUmkehren(GAUBE* g, DACH_Struktur* dach, int32_t von, int32_t nach, GAUBE_Flaechen* fl, int* status);
void GaubenFlaecheUmkehrenBisDecke(GAUBE* g, DACH_Struktur* dach, int32_t von, int32_t nach, GAUBE_Flaechen* fl,
                                   int* status);
// Rectangular windows in the front from row `erste` on; `hoehe`, when given, rewrites `hoehe`
// between the sill test and the height test (the clear height some shapes derive).
void GaubenFensterRechteckig(GAUBE* g, DACH_Struktur* dach, int32_t erste, GAUBE_Flaechen* fl, int* status,
                             double (*hoehe)(const GAUBE*) = nullptr);
bool GaubenFaecherAnlegen(GAUBE_Flaechen* fl, int32_t n, int* status);
// The single lining under the middle face when the wings are set on (trapezoid and bat dormers);
// the face list's working area holds the edge directions d_L (0..2) and d_R (3..5).
void GaubenUntersichtFluegelAufgesetzt(GAUBE* g, DACH_Struktur* dach, int32_t r, GAUBE_Flaechen* fl, int* status);
void GaubenSeitenwaendeFluegel(GaubeLage& l, int32_t ra, int32_t rb, int* status);
inline gaubgeo::P GaubeRichtungLinks(const GAUBE_Flaechen* fl) { return gaubgeo::Pkt(fl->arbeit); }
inline gaubgeo::P GaubeRichtungRechts(const GAUBE_Flaechen* fl) { return gaubgeo::Pkt(fl->arbeit + 3); }  // "Nicht genügend Speicher" on failure

// The defaults every type shares; each type's defaults operation starts with them.
void GaubeGrundwerte(GAUBE* g, int32_t typ, const char* name);
// The pitch check of a shape (status 8 outside 0.999 .. 89.001) and the refusal of roofs that the
// roof-timber library lays out; false when the shape stops.
bool GaubeRechnungZulassen(DACH_Struktur* dach, double neigung, const char* quelle, int* status);

void SchleppgaubeVorgaben(GAUBE* g, int* err);
int SchleppgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);
void StehendgaubeVorgaben(GAUBE* g, int* err);
int StehendgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);
void StehendgaubeDachoeffnung(GAUBE* g, DACH_Struktur* dach, int32_t r, GAUBE_Flaechen* fl, int* status);
void StehendgaubeKonstruktionsoeffnung(GAUBE* g, DACH_Struktur* dach, int32_t r, GAUBE_Flaechen* fl, int* status);
// The side walls (cut at a hip plane when one is given) and the clear height the windows reach.
void StehendgaubeSeitenwaende(GaubeLage& l, int32_t rl, int32_t rr, const gaubgeo::Ebene* walm, int* status);
double StehendgaubeLichthoehe(const GAUBE* g);
void DreieckgaubeVorgaben(GAUBE* g, int* err);
int DreieckgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);
void TrapezgaubeVorgaben(GAUBE* g, int* err);
int TrapezgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);
void WalmgaubeVorgaben(GAUBE* g, int* err);
int WalmgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);
void RundgaubeVorgaben(GAUBE* g, int* err);
int RundgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);
void FledermausgaubeVorgaben(GAUBE* g, int* err);
int FledermausgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);
void DachterrasseVorgaben(GAUBE* g, int* err);
int DachterrasseFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status);

// ---- cut into the roof (gaubinsdach) ----------------------------------------------------------
void GaubeInAussenhautEinfuegen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err);
void GaubeInInnenhautEinfuegen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* innen, int* err);
void GaubenSeitenEinfuegen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err);
void GaubenOeffnungInDachflaeche(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err);
void GrundrissMitGaubenVerschneiden(const DachPolygon& p, int32_t n, const DachPolygon* schnitte, DACH_Struktur* dach,
                                    int* err);
int GaubeTeilweiseAusserhalb(GAUBE* g);
int GrundrissMinusPolygone(const DachPolygon& p, int32_t n, DachPolygon* polygone, DachPolygon* r, double tol);

// ---- the roof's dormer pass (dachgaube) --------------------------------------------------------
void DachGaubenPassRechnen(DACH_Struktur* dach, int* err);      // steps of the computation driver
void DachGaubenOeffMitGrundrissVerschneiden(DACH_Struktur* dach, int* err);
void DachGaubenInInnenhautEinfuegen(DACH_Struktur* dach, DACH_Struktur* gaubenDach, int* err);
void DachGaubenHandlesFreigeben(DACH_Struktur* dach);
void DachGaubenWorksFreigeben(DACH_Struktur* dach);
// Copies src's dormers into dst (the list is dst's own afterwards); false on no memory.
bool DachGaubenKopieren(const DACH_Struktur* src, DACH_Struktur* dst);
int32_t Zozo32lVaterFlaechenAktualisieren(DACH_Struktur* dach);
// The caller's dormers copied into the roof when its list changes (the caller's handles lose
// their roof), and given back to the caller afterwards.
bool DachGaubenUebernehmen(DACH_Struktur* dach, int32_t anzahl, GAUBE** gauben, bool* ersetzt);
void DachGaubenZurueckgeben(DACH_Struktur* dach, int32_t anzahl, GAUBE** gauben, bool gespiegeltBehalten);
