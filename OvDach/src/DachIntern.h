// The roof library's internal routines shared between its sources. Lengths are centimetres and
// angles degrees; "err" is an int set to 1 by a failing routine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DachStruktur.h"

// A plan polygon point with the value and flag that travel with it.
struct DachPolyPunkt {
    double x = 0, y = 0;
    double wert = 0;
    int32_t flag = 0;
};
using DachPolygon = std::vector<DachPolyPunkt>;

// ---- messages ---------------------------------------------------------------------------------
void DachMeldung(const char* text, const char* quelle, int zeile);

// ---- dtools: structure, accessors, lists ----------------------------------------------------
DACH_Konturseite* pDachkonturenZeiger(int32_t i, DACH_Struktur* dach, int* err);
DACH_Flaeche* pDachFlaechenZeiger(int32_t i, DachHaut* haut, int* err);
DACH_Kante* pDachKantenZeiger(int32_t i, DachHaut* haut, int* err);
DACH_Punkt* pDachPunktZeiger(int32_t i, DachHaut* haut, int* err);
DACH_Balken* pDachBalkenZeiger(int32_t i, DACH_Struktur* dach, int* err);
DACH_Balken* pDachZusatzBalkenZeiger(int32_t i, DACH_Struktur* dach, int* err);
DACH_Flaeche* pAussenFlaechenZeiger(int32_t i, DACH_Struktur* dach, int* err);
DACH_Kante* pAussenKantenZeiger(int32_t i, DACH_Struktur* dach, int* err);
DACH_Punkt* pAussenPunktZeiger(int32_t i, DACH_Struktur* dach, int* err);

bool NeuesDach(DACH_Struktur* dach);
void DachZuruecksetzen(DACH_Struktur* dach);
void DachListenFreigeben(DACH_Struktur* dach);
void DachHautLeeren(DachHaut* haut);  // frees the arrays, keeps the record
void DachBalkenFreigeben(DACH_Balken* b);
bool DachBalkenKopieren(const DACH_Balken& src, DACH_Balken* dst);
bool DachTexPropsAnlegen(DACH_Generelles* gen);
bool DachTexPropsKopieren(DACH_Generelles* dst, const DACH_Generelles* src);
void DachTexPropsFreigeben(DACH_Generelles* gen);
void DachTexPropsVorbelegen(DACH_Generelles* gen);
void DachTexPropsSetzen(tDlgTextureProps* p, const float* werte13);
bool KonturseiteNachbarn(int32_t seite, int32_t* prev, int32_t* next, DACH_Struktur* dach, int* err);
bool FlaechenGrundrissPolygon(int32_t flaeche, DACH_Struktur* dach, DachPolygon* poly, int* err);
bool HautFlaechenGrundrissPolygon(int32_t flaeche, DachHaut* haut, DachPolygon* poly, int* err);
bool FlaechenPolygonInEbene(int32_t flaeche, DACH_Struktur* dach, DachPolygon* poly, int* err);
// True when the segment's midpoint or an end lies in (or on) the polygon, or it crosses an edge.
bool StreckeImPolygon(const DachPolyPunkt& a, const DachPolyPunkt& b, const DachPolygon& p);
void DachKonturFreigeben(DACH_Struktur* dach);
void DachTraufenFreigeben(DACH_Struktur* dach);

// ---- d1: contour from points, eave queries, special forms --------------------------------------
bool KonturAusPunkten(DACH_Struktur* dach, int32_t n, const double* x, const double* y);
bool DachAufRechteckReduzieren(DACH_Struktur* dach);
void TraufenDerFlaecheVerschieben(DACH_Struktur* dach, int32_t flaeche, int32_t seite, double delta);
void PultdachKonturAnlegen(bool rechnen, double x0, double y0, double x1, double y1, double neigung, double hoehe,
                           double o0, double o3, double o2, double o1, DACH_Struktur* dach, int* err);
// Sets up the four sides of a barrel roof from its form parameters; 0 when they give no barrel.
int32_t DachTonnendachErzeugen(DACH_Struktur* dach);
// Span of a barrel: the distance between its two barrel sides, across the form's orientation.
double DachTonnenSpannweite(const DACH_Struktur* dach);

// ---- dtools: eave contour ----------------------------------------------------------------------
void DachkonturenBerechnen(int mode, DACH_Struktur* dach, int* err);
void DachkonturenBerechnenMitToleranz(int mode, double winkelSchritt, double kollinearTol, DACH_Struktur* dach,
                                      int* err);
void KonturRichtungenAngleichen(double* x, double* y, int n, double winkelSchritt, double kollinearTol);

// ---- dinit: standards ---------------------------------------------------------------------------
void DachGenerellesInitialisieren(DACH_Generelles* gen, int* err);
void DachGrundwerteVorgeben(DACH_Generelles* gen, int* err);
void DachKonstruktionVorgeben(DACH_Generelles* gen, int* err);
void DachHolzmasseErgaenzen(DACH_Generelles* gen);
void DachHolzSchalterLoeschen(DACH_Generelles* gen);
int DachFormTypInitialisieren(DACH_Struktur* dach);
void DachTraufenInitialisieren(DACH_Struktur* dach, int* err);
double DachTraufhoehe(DACH_Struktur* dach, int32_t n, double basis);
double DachKnickhoeheFuerHoehe2(DACH_Struktur* dach, int32_t n, double h1, double h2);

// ---- zozo32: the library's current general settings -----------------------------------------
DACH_Generelles* DachAktuelleGenerelles(int* err);  // initialised on first use
std::string* DachTexturNamen();                      // four names
bool DachLebt(const void* dach);                     // a live handle of this library
DACH_Struktur* DachNeuerBlock();                     // a registered block with empty containers
void DachVernichten(DACH_Struktur* dach);            // frees a registered block whole
size_t DachAnzahlLebend();                           // live handles

// ---- dmansard: face computation ---------------------------------------------------------------
int DachFlaechenBerechnen(DACH_Struktur* dach, int* err);
// The outside roof library's path for roofs with barrel segments: 1 when it took the roof (done
// or failed, see err), 0 when the ordinary layout computes it.
int DachWRoofFlaechenBerechnen(DACH_Struktur* dach, int* err);
void DachWRoofFreigeben(DACH_Struktur* dach);                    // closes and deletes both library roofs
bool DachWRoofKopieren(DACH_Struktur* dst, const DACH_Struktur* src);  // dst gets copies of src's

// ---- danalyse ------------------------------------------------------------------------------------
void DachAnalysieren(DACH_Struktur* dach, int* err);
bool DachFlaechenNormale(int32_t flaeche, DachHaut* haut, double* n);
double NormalenNeigung(const double* n);
// Every face of the skin gets its normal (facing up at 45 degrees when none can be found), its
// pitch and its area.
void DachHautFlaechenAbschliessen(DachHaut* haut);
double DachFlaechenNeigung(int32_t flaeche, DACH_Struktur* dach, int* err);
double DachKantenLaenge(int32_t kante, DACH_Struktur* dach);
double EbenenNeigungDreiPunkte(const double* a, const double* b, const double* c);
bool DachFlaechenAzimut(int32_t flaeche, DachHaut* haut, double* winkel, int* err);
int32_t DachFlaechenKanteAnPunkt(int32_t flaeche, int32_t ausser, int32_t art, const DACH_Punkt& p, DachHaut* haut);
int32_t DachKanteAnPunkt(int32_t ausser, int32_t art, const DACH_Punkt& p, DACH_Struktur* dach);
bool DachFlaechenHoeheAnPunkt(const double* xy, int32_t flaeche, DachHaut* haut, double* z);

// ---- dachmassen ----------------------------------------------------------------------------------
double DachFlaechenFlaeche(int32_t flaeche, DACH_Struktur* dach);
double DachHautFlaechenFlaeche(int32_t flaeche, DachHaut* haut);
double DachFlaechenNettoFlaeche(int32_t flaeche, DACH_Struktur* dach);
bool DachFlaechenEbenenMatrix(int32_t flaeche, DachHaut* haut, double m[12]);

// ---- dachtessel ----------------------------------------------------------------------------------
int bPolygonSchneidetPolygon(const DachPolygon& a, const DachPolygon* b, double tol);
int PolygonMinusPolygon(const DachPolygon& a, const DachPolygon& b, DachPolygon* c, double tol);
double PolygonMitLoechernFlaeche(const DachPolygon& umriss, int n, const DachPolygon* loecher);

// ---- dtoolsk: contour sides and eaves ------------------------------------------------------
int32_t DachflaecheZurKonturseite(int mode, int32_t seite, DACH_Struktur* dach, int32_t* traufe, int* err);
int32_t KonturseiteEinerTraufe(int32_t kante, DACH_Struktur* dach, int* err);
// The side whose eave segment a verge lies over in plan, searched in konturDach's eave contour.
int32_t KonturseiteEinesOrtgangs(int32_t kante, DACH_Struktur* dach, DACH_Struktur* konturDach, int* err);
double KonturseitenRichtung(int32_t seite, DACH_Struktur* dach);
void TraufeckenKorrigieren(DACH_Struktur* dach, int* err);

// ---- d_innen: interior faces -------------------------------------------------------------------
void DachInnenflaechenBerechnen(int mode, DACH_Struktur* dach, int* err);

// ---- dsanieru: skins, clipping cache --------------------------------------------------------
bool Zozo32CopyDachHautIntern(const DachHaut* src, DachHaut* dst);
void DachClippolygoneFreigeben(DACH_Struktur* dach);
void AussenhautSanieren(DACH_Struktur* dach, int* err);
int32_t OeffnungsRingeErneuern(DachHaut* haut, double hoehe, int* err);
void DachFreigeben(DACH_Struktur* dach);  // all lists and containers; the block stays
int DachGenerellesKopieren(DACH_Generelles* dst, const DACH_Generelles* src);

// ---- dachlmp -------------------------------------------------------------------------------------
// The skin buffer of a solid-framed roof: emptied, or emptied when it holds this roof's skins.
void DachFlaechenBufferFreigeben();
void DachFlaechenBufferVergessen(const DACH_Struktur* roof);
// The index of the roof's solid frame member (kind 62 marked 9877), or -1.
int32_t DachSolidBalken(const DACH_Struktur* roof);
// The number of timber members of the roof.
int32_t DachAnzahlBalken(const DACH_Struktur* roof);
int DachClipPolygoneErzeugen(int typ, DACH_Struktur* dach, kvroofsurftyp** liste, int32_t* anzahl);

// ---- small plan geometry shared by the sources -----------------------------------------------
namespace dachgeo {
constexpr double kPi = 3.14159265358979323846;
inline double Bogen(double grad) { return grad * kPi / 180.0; }
inline double Grad(double bogen) { return bogen * 180.0 / kPi; }
// Distance of (px, py) from the line through a and b; 0 plan distance to a for a short line.
double AbstandVonGerade(double ax, double ay, double bx, double by, double px, double py);
// 1 when the point lies inside by the even-odd rule (points on the outline may go either way).
bool PunktInnen(double x, double y, const DachPolygon& p);
bool PunktAufRand(double x, double y, const DachPolygon& p, double tol);
inline bool PunktInnenOderAufRand(double x, double y, const DachPolygon& p, double tol) {
    return PunktAufRand(x, y, p, tol) || PunktInnen(x, y, p);
}
inline bool PunktEchtInnen(double x, double y, const DachPolygon& p, double tol) {
    return !PunktAufRand(x, y, p, tol) && PunktInnen(x, y, p);
}
// Both ends of one 3D segment within tol of the other's line and one foot on it, tried both ways.
bool StreckenUeberlappen(const double* a1, const double* a2, const double* b1, const double* b2, double tol);
}  // namespace dachgeo
