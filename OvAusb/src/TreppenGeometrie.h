// The stair geometry: the entry that turns a stair record into prisms of the element lists, the
// run computation every stair type shares, the element builders, and one module per stair type.
// Every module takes the six arguments of TreppenGeometrie, appends to the lists at their
// current counts, builds with z measured from the stair's own base and on failure reports,
// sets the error flag and leaves the lists freeable.
#pragma once

#include <cstdint>

#include "Treppen32.h"
#include "pele.h"

class CTreppeUmrissLauf;
class CTreppePoly;

namespace treppe {

constexpr double kEps = 1e-6;
constexpr double kPi = 3.14159265358979323846;

// The six module arguments, bundled for the helpers that only pass them on.
struct Listen {
    int* anzElemente;
    PolyEle** elemente;
    int* anzKoor;
    PolyKoor** koordinaten;
};

using Modul = void (*)(Treppen32Daten* treppe, int* anzElemente, PolyEle** elemente, int* anzKoor,
                       PolyKoor** koordinaten, int* fehler);

// Shows a stair message through the utility library's box or log.
void Meldung(const char* text, const char* quelle, int zeile);

// Two texts of the dialog library's string table joined by " - ", shown as one message.
void TreppenMeldung(int32_t idTitel, int32_t idText);
// The same with the texts to show when the string table lacks them.
void TreppenMeldung(int32_t idTitel, int32_t idText, const char* titel, const char* text);
void TreppenMeldungTexte(const char* titel, const char* text);
// The folder of the stair standard objects: settings folder, "Standard", "Treppen", then the
// string table's text of `id`; a heap copy of at least 256 bytes that the caller frees.
int TreppenStandardPfad(int32_t id, char** pfad);
const char* PfostenObjektPfad(const char* name);
const char* StabObjektPfad(const char* name);
// Writes the element lists to the file the caller names (never to a fixed place): the element
// count, then per element its top corners and its bottom corners, placed and turned for viewing.
void TreppeDebugAnsicht(double winkel1, double winkel2);
void TreppeDebugDump(const char* pfad, int anzElemente, const PolyEle* elemente, int anzKoor,
                     const PolyKoor* koordinaten, int* fehler);
// False (with the allocation message) for a riser count no stair can have: not finite,
// negative or beyond what any array here may be sized for.
bool AnzahlBaubar(double anzahl, const char* quelle, int zeile);

// ---- run computation ----
void TreppeLaufbreitenAnpassen(Treppen32Daten* t);
void OptimaleStufenzahl(double hoehe, double laenge, double* anzSteigungen, double* steigung,
                        double* auftritt, int* fehler);
void TreppeSteigungsmasze(Treppen32Daten* t, int* fehler);
void TreppeOptimaleSteigung(Treppen32Daten* t, int* fehler);
int TreppePruefeSteigung(Treppen32Daten* t);
void TreppeInBereichEinpassen(Treppen32Daten* t, double breite, double laenge, double hoehe);
void LPodestLaeufeEinpassen(double x, double y, Treppen32Daten* t);
void UPodestLaeufeEinpassen(double x, double y, Treppen32Daten* t);
void UPodestAugeAnpassen(Treppen32Daten* t);
double TreppeAuftritt(const Treppen32Daten* t);
double TreppeSteigung(const Treppen32Daten* t);
double TreppeWangenDicke(const Treppen32Daten* t);
double TreppeSchrittmass(const Treppen32Daten* t);
void TreppeSetzeHoehe(Treppen32Daten* t, double hoehe);
double TreppeHoehe(const Treppen32Daten* t, bool melden);
double TreppeNiveauAustritt(const Treppen32Daten* t);
double TreppeLaufZugabe(const Treppen32Daten* t);
int TreppeIstMassiv(const Treppen32Daten* t);

// ---- element builders ----
PolyEle* TreppeElement(int n, PolyEle** elemente);
PolyKoor* TreppeKoor(int n, PolyKoor** koordinaten);
// One element of the stair builders (profile level 3, texture mode 7) from n corner pairs;
// null and the error flag set when the lists cannot grow.
PolyEle* TreppePrismaAusPaaren(int art, int n, const double (*unten)[3], const double (*oben)[3],
                               const Listen& l, int* fehler);
void TreppeKoorAnhaengen(int* koorAnzahl, PolyKoor** koordinaten, const double* unten,
                         const double* oben, int* index, int* fehler);
int TreppeQuader(double zOben, double zUnten, double laengeX, double breiteY, int elementArt,
                 const Listen& l, int* fehler);
int TreppePolygonPrisma(double zOben, double zUnten, double winkel, int n, const double* xs,
                        const double* ys, int elementArt, const Listen& l, int* fehler);
PolyEle* TreppeKeil(double laenge, double breite, double hoehe, double winkelA, double winkelB,
                    int elementArt, const Listen& l, int* fehler);
PolyEle* TreppeWange(int n, double auftritt, double ueberstand, double steigung, double z0,
                     double wangenDicke, double wangenHoehe, double wangenUeberstand, double g,
                     double h, double laenge, const Listen& l, int* fehler);
// A prism lying across the run: the profile (x, z) from y yUnten (bottom points) to yOben.
PolyEle* TreppeProfilPrisma(int art, int n, const double* xs, const double* zs, double yUnten,
                            double yOben, const Listen& l, int* fehler);
PolyEle* TreppeRundstab(double laenge, double radius, double winkelA, double winkelB, int n,
                        int elementArt, const Listen& l, int* fehler);
PolyEle* TreppeStab(int form, double laenge, double breite, double hoehe, double winkelGrad,
                    int stilArt, const Listen& l, int* fehler);
PolyEle* TreppeStabEinfach(int form, double laenge, double breite, double hoehe,
                           double winkelGrad, const Listen& l, int* fehler);
double TreppeWangenhoehe(double auftritt, double steigung, double a, double b, double c);
// The last element appended (the one a builder just made).
PolyEle* LetztesElement(const Listen& l);
// Element i placed by m: its matrix becomes matrix x m.
void ElementMalMatrix(PolyEle* e, const GeoMatrix& m);

// ---- stair-type modules ----
void treppe_gerade_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                      PolyKoor** koordinaten, int* fehler);
void GeradeMassivGelaender(Treppen32Daten* t, int zweiterLauf, int podestSeite, const Listen& l,
                           int* fehler);
void GeradeLaengeAktualisieren(Treppen32Daten* t);
// The landing stairs' flights: a scratch straight-stair record (typ 1, the stair's construction
// and both railing sides), its build (the index of its first element, or -1 after the message
// under that source), the placing of a group of elements and the shift of the finished stair
// that puts its smallest (box index 0) or largest x (index 3) on the frame.
Treppen32Daten FlugDatensatz(const Treppen32Daten& t);
int FlugErzeugen(Treppen32Daten& f, const Listen& l, const char* text, const char* quelle,
                 int zeile, int* fehler);
void ElementePlatzieren(const Listen& l, int ab, double winkel, double x, double y, double z);
bool AnRahmenSchieben(const Listen& l, int ab, int boxIndex, double rahmen, double dz);
PolyEle* TreppeRechteck(int art, double breite, double tiefe, double laenge, double a1, double a2,
                        double a3, double a4, const Listen& l);
void GeradeLaufAusLaenge(Treppen32Daten* t);
void treppe_lpodest_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                       PolyKoor** koordinaten, int* fehler);
// The stairs along an outline share their run object: the outline and values of the type's
// block, the record's head and sides fill it (0, or the computation's failure code), and its
// steps, stringers and railings become elements (0, 1 or a thrown code).
struct UmrissDaten {
    int anzPunkte, hoechstens;
    const float* punktX;
    const float* punktY;
    double hoehe, winkelAntritt, winkelAustritt;
    int modus, anzSteigungen;
    double plattendicke, belagDicke;
};
int UmrissLaufFuellen(Treppen32Daten* t, const UmrissDaten& u, bool rechnen,
                      CTreppeUmrissLauf& k);
int UmrissLaufErzeugen(CTreppeUmrissLauf& k, const Listen& l, const char* quelle);
UmrissDaten ExtraUmriss(const Treppen32Daten& t);
UmrissDaten PolyUmriss(const Treppen32Daten& t);
void treppe_extra_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                     PolyKoor** koordinaten, int* fehler);
// The input cursor of a stair along an outline (types 9 and 11): both edges and the walking line
// in metres, then the lines across its start and its end; without points only the sizes.
int UmrissCursorFuellen(Treppen32Daten* t, int32_t* anzPunkte, int32_t* anzLinien, int32_t* linienLaengen,
                        float* punkte, int32_t modus, const char* fehlertext);
// The cursor as above; a filled one whose walking line is longer than 10 sets the riser count to
// automatic and computes the stair again.
int UmrissCursorMitSteigung(Treppen32Daten* t, int32_t* anzPunkte, int32_t* anzLinien, int32_t* linienLaengen,
                            float* punkte, int32_t modus, const char* fehlertext);
// The walking line from the outline, an automatic riser count found for it, then the whole
// computation: 0 or the failure code.
int UmrissNeuBerechnen(Treppen32Daten* t);
// The shorter first and the shorter last element of the two edges.
int UmrissAnAustrittsLaengen(Treppen32Daten* t, double* an, double* aus);
// The polygonal winding stair: its run object filled from the record and its steps laid out.
int lTreppePolyBerechnen(Treppen32Daten* t, CTreppePoly* objekt);
void treppe_poly_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                    PolyKoor** koordinaten, int* fehler);
void treppe_spindel_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                       PolyKoor** koordinaten, int* fehler);
void SpindelMasse(Treppen32Daten* t, int* fehler);
int SpindelVorgaben(Treppen32Daten* t, int erzeugung);
int GeradeVorgaben(Treppen32Daten* t, int erzeugung);
// Both side blocks as the straight stair of that construction has them.
void GeradeGelaenderVorgaben(Treppen32Daten* t, bool holz);
int LPodestVorgaben(Treppen32Daten* t, int erzeugung);

}  // namespace treppe
