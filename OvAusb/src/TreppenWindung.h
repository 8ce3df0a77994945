// The machinery the winding stair types share: equal division and winder distribution along
// the walking line and the inner reference line, the tread outlines with their plates, massive
// bodies and coverings, the developed underside of a flight, and the stringers and railings
// that follow a path curve.
#pragma once

#include "Randkurve.h"
#include "TreppenGeometrie.h"

namespace treppe {

// Equal division of up to three curves (c and its array may be null).
void StufenGleichVerteilen(int n, Randkurve* a, Randkurve* b, Randkurve* c, StufenTeilung* ta,
                           StufenTeilung* tb, StufenTeilung* tc);
// Spreads winders around one corner on the inner line; false (and the error flag) on failure.
bool VerziehungBerechnen(int N, int a, int b, int lo, int hi, double m, const Randkurve& wl,
                         const Randkurve& il, const StufenTeilung* twl, StufenTeilung* til,
                         int* fehler);

// The inputs of the tread builders of one flight.
struct Flug {
    const Randkurve* wl;
    const Randkurve* il;
    const Randkurve* randA;
    const Randkurve* randB;
    const StufenTeilung* twl;
    const StufenTeilung* til;
    int n = 0;                              // risers
    const double (*unterA)[2] = nullptr;    // developed undersides (kind 17); without them the
                                            // massive steps follow the pitch (curved stair)
    const double (*unterB)[2] = nullptr;
};

// What the winding stairs share once their curves and tread arrays are made: massive steps with
// coverings (solid) or tread plates between two stringers (timber), then the railings. `linie`
// gives the line at distance x from the inner edge towards the outer one, `breite` apart.
struct Windung {
    const Randkurve* wl;
    const Randkurve* il;
    const Randkurve* innen;
    const Randkurve* aussen;
    StufenTeilung* twl;
    StufenTeilung* til;
    int n;                  // risers
    double breite;          // the run between the edges
    double belagDicke;      // covering of solid steps
    double wangenDicke;     // stringer or slab thickness
    double plattenDicke;    // timber tread plates; their stringer lines lie half of it inside
    double unterschneidung;
    double auftritt, steigung;
    bool seite1AuchArt3;    // side 1 builds its railing for kind 3 as well
};
bool WindungBauen(Treppen32Daten* t, const Windung& w, void (*linie)(const Treppen32Daten&, double, Randkurve&),
                  const Listen& l, int* fehler);

bool StufeErzeugen(int art, int i, double dicke, double versatz, const Flug& f, const Listen& l,
                   int* fehler);
bool UnterkanteAbwickeln(int N, double d, const Randkurve& rand, const Randkurve& wl,
                         const Randkurve& il, const StufenTeilung* twl, const StufenTeilung* til,
                         double (*punkte)[2], int* fehler);

// The chords of a rail of that cross-section along an arc around (mx, my).
void ErzeugeBogensehnen(int seite, int elementTyp, double radius, double anfangsRichtung,
                        double endRichtung, double maxSchritt, double mx, double my, double z,
                        double anstieg, const double* ys, const double* zs, int anzPunkte,
                        const Listen& l, int* fehler);

bool WangeEntlangKurve(int seite, const Gelaenderdaten& block, double breite, double dicke,
                       double zVersatz, int n, const Randkurve& pfad, const Randkurve& wl,
                       const Randkurve& il, const StufenTeilung* twl, const StufenTeilung* til,
                       const Listen& l, int* fehler);
bool GelaenderEntlangKurve(int seite, const Gelaenderdaten& block, int modus, int n,
                           const Randkurve& pfad, const Randkurve& wl, const Randkurve& il,
                           const StufenTeilung* twl, const StufenTeilung* til, const Listen& l,
                           int* fehler);

// U-shaped winding stair: its walking and inner lines (turn radius r), its edges and lines
// parallel to them (b from the inner edge), and the helpers of the run computation.
void UWendelLauflinie(double d, double r, double c, double v, double f, double e, Randkurve& k);
void UWendelRand(double d, double b, double c, double v, double f, double e, Randkurve& k);
double UWendelAuftritt(Treppen32Daten* t);
double UWendelLaufLaenge1(Treppen32Daten* t);
double UWendelLaufLaenge3(Treppen32Daten* t);
void UWendelAugeAnpassen(int flag, Treppen32Daten* t);
int UWendelStandard(Treppen32Daten* t, int kind);
void UWendeltreppe(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                   PolyKoor** koordinaten, int* fehler);

// L-shaped winding stair: its walking or inner line (turn radius r) and edge lines.
void LWendelLauflinie(double a, double r, double l1, double l2, double c, Randkurve& k);
void LWendelKante(double a, double r, double l1, double l2, double c, Randkurve& k);
double LWendelAuftrittAusLauflinie(Treppen32Daten* t);
double LWendelLaengeAntritt(Treppen32Daten* t);
double LWendelLaengeAustritt(Treppen32Daten* t);
int LWendelVorgaben(Treppen32Daten* t, int erzeugung);
void treppe_lwendel_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                       PolyKoor** koordinaten, int* fehler);

// U-shaped stair with landing and the ramp.
void UPodesttreppe(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                   PolyKoor** koordinaten, int* fehler);
int UPodestStandard(Treppen32Daten* t, int kind);
PolyEle* RampePlatte(int art, double L, double B, double D, double s, double q, const Listen& l);
PolyEle* RampeRand(int art, int parallel, double L, double H, double R, double W, double q,
                   const Listen& l);
void treppe_rampe_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                     PolyKoor** koordinaten, int* fehler);
int RampeVorgaben(Treppen32Daten* t);

// Straight stair with slanted ends: one line between the slanted start and exit lines at
// distance b from the inner edge, the three curves with their tread division, and the module.
void GeradeVerzogenLinie(double a, double b, double c, double winkelA, double winkelB, Randkurve& k);
bool GeradeVerzogenKurven(Treppen32Daten* t, Randkurve& aussen, Randkurve& lauflinie,
                          Randkurve& innen, StufenTeilung* tLauf, StufenTeilung* tInnen,
                          int* fehler);
void treppe_gerade_verzogen_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente,
                               int* anzKoor, PolyKoor** koordinaten, int* fehler);

// Curved stair: an arc of radius a concentric with the stair, the check that derives the walking
// line from the record, the defaults and the module.
void BogenKurve(const TreppeBogen& b, double a, Randkurve& k);
void BogenPruefen(Treppen32Daten* t, int* fehler);
int BogenVorgaben(Treppen32Daten* t, int erstellArt);
void treppe_bogen_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                     PolyKoor** koordinaten, int* fehler);

// Kenngott catalogue stairs: the path of a catalogue file of that stem below the settings file's
// folder (empty for a stem that would leave the catalogue folder or a path too long for the
// target; the target unchanged without a settings file), and the defaults of a new stair, read
// from the settings file when asked.
void KenngottDateiPfadAus(const char* einstellungen, const char* name, char* ziel, int groesse);
void KenngottDateiPfad(const char* name, char* ziel, int groesse);
int KenngottVorgabenAus(const char* einstellungen, Treppen32Daten* t, int erzeugung,
                        int ausEinstellungen);
int KenngottVorgaben(Treppen32Daten* t, int erzeugung, int ausEinstellungen);

// Polygonal winding stair (kinds 14, 15) and the stair along a drawn outline (kind 18): the
// defaults of a new stair, then the section of the kind in the settings file at that path
// (none when it is empty or cannot be opened). 0 for another kind.
int PolyVorgabenAus(const char* einstellungen, Treppen32Daten* t, int kind);
int ExtraVorgabenAus(const char* einstellungen, Treppen32Daten* t, int kind);

// The stair dialogs' flat record of rounded values: filled from the stair (fuellen set) or
// written back; 0 for an unknown type or a spiral that cannot hold the values.
int TreppenEvalAbgleich(Treppen32Daten* t, uint8_t* info, int fuellen);
double RundeAuf1e5(float x);
// The tread thickness, overhang and display flags of a new stair from the standard file at
// that path (a missing file or key changes nothing); the second form asks the dialog library.
void TreppenStandardLesenAus(const char* pfad, int kind, Treppen32Daten* t);
void TreppenStandardLesen(int kind, Treppen32Daten* t);

// The walking line of a spiral or curved stair from its outer radius: half the total run inside
// it or, when that leaves less than half the working width, half the total run plus `zugabe`
// (the outer radius then the total run plus `zugabe`); the going and rise follow the count.
template <class Block>
void LauflinieAusRadius(Treppen32Daten* t, Block& b, double zugabe) {
    if (b.drehwinkel >= 360) b.drehwinkel = 359.9998;
    TreppeLaufbreitenAnpassen(t);
    double r = b.radiusAussen - b.laufbreiteAussen / 2;
    if (r < kEps + b.laufbreite / 2) {
        r = b.laufbreiteAussen / 2 + zugabe;
        b.radiusAussen = b.laufbreiteAussen + zugabe;
    }
    b.lauflinienRadius = r;
    b.lauflinienLaenge = r * kPi * b.drehwinkel / 180;
    if (b.anzSteigungen > 1.999) {
        b.auftritt = b.lauflinienLaenge / (b.anzSteigungen - 1);
        b.steigung = b.hoehe / b.anzSteigungen;
    }
}

// One arc of that radius about the spiral's axis, starting at (radius, 0) heading +y.
void SpindelKurve(const TreppeSpindel& s, double radius, Randkurve& kurve);

}  // namespace treppe
