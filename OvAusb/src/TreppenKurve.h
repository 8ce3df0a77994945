// The stair curve: a chain of straight and arc elements measured by station (arc length from
// the start), the step points along it and the developed underside line (station, height). The
// side lines, walking lines and railing paths of the stairs are such curves.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "KurvenElemente.h"

// A plain plan segment of the curve code.
class CTrStrecke {
public:
    CTrStrecke() = default;
    CTrStrecke(double x1, double y1, double x2, double y2) : X1(x1), Y1(y1), X2(x2), Y2(y2) {}
    virtual ~CTrStrecke() = default;
    CTrStrecke(const CTrStrecke&) = default;
    CTrStrecke& operator=(const CTrStrecke&) = default;

    double Laenge() const;
    void Richtung(double* dx, double* dy) const;

    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    uint8_t Gueltig = 1;
    uint8_t Markierung = 0;
};

// True when the two segments cross properly (touching end points do not count).
bool SchneidetEcht(const CTrStrecke& a, const CTrStrecke& b);

// Corner angle from segment a into segment b in (1e-6, 2 pi + 1e-6]: pi straight on, above pi a
// left turn; 500 when either segment is degenerate.
double Eckwinkel(const CTrStrecke& a, const CTrStrecke& b);
double BegrenzeRadius(double r, const CTrStrecke& a, const CTrStrecke& b);
// True (invalid) when a segment is degenerate or two segments that are not neighbours cross.
bool PruefeStrecken(int anzahl, const CTrStrecke* strecken);
double HoleTangentenRadius(const CTrStrecke& a, const CTrStrecke& b);

class CTreppenKurve {
public:
    CTreppenKurve() = default;
    virtual ~CTreppenKurve() = default;
    CTreppenKurve(const CTreppenKurve&) = delete;
    CTreppenKurve& operator=(const CTreppenKurve&) = delete;

    // ---- element chain ----
    bool SetzeAnzahlElemente(int anzahl);
    // After a build into the slots: keeps the first `anzahl` elements, the ones actually made.
    void BeendeElemente(int anzahl);
    bool SetzeGerade(int i, const CTrStrecke& strecke);
    bool SetzeBogen(int i, const CTrStrecke& strecke, double radius, double eckwinkel);
    void VerlaengereEnde(double d);
    bool IstBogen(int i) const;
    bool IstGerade(int i) const;
    int HoleAnzahlElemente() const { return int(m_elemente.size()); }
    CKurvenEleBase* HoleElement(int i) const;
    int HoleElementIndex(double station) const;
    bool HoleElementAnfang(int i, double* station) const;
    double HoleElementLaenge(int i) const;
    double HoleElementMitte(int i) const;
    int HolePunkt(double station, double* x, double* y) const;
    int HoleRichtung(double station, double* winkel) const;
    int HolePunktSeitlich(double station, double winkel, double abstand, double* punkt) const;
    int HoleStation(double x, double y, double* station) const;
    int SchneideLinie(const double* p1, const double* p2, double* station, double* punkt,
                      double toleranz) const;

    // ---- corners ----
    double HoleEckradius(double eckwinkel) const;
    bool SetzeEckbogen(int i, const CTrStrecke& a, const CTrStrecke& b);
    bool SetzeEckbogenMitRadius(int i, double radius, const CTrStrecke& a, const CTrStrecke& b);
    bool RundeEcke(CTrStrecke& a, CTrStrecke& b) const;
    bool RundeEckeMitRadius(double radius, CTrStrecke& a, CTrStrecke& b) const;

    // ---- arcs of derived curves ----
    // Free-standing arcs (not elements of this curve) by the corner-radius rule: the fillet of
    // the corner between a and b, and the transition arcs that meet an inclined first or last
    // step edge (angle in degrees, 0 square) on the first or last segment s.
    bool ErzeugeEckbogen(const CTrStrecke& a, const CTrStrecke& b, CKurvenEleBogen& bogen) const;
    bool ErzeugeAnfangsbogen(double winkel, const CTrStrecke& s, CKurvenEleBogen& bogen) const;
    bool ErzeugeEndbogen(double winkel, const CTrStrecke& s, CKurvenEleBogen& bogen) const;
    // Element 0 becomes the second half of the start arc, element i the first half of the end
    // arc; nothing for a square edge or a degenerate arc.
    bool SetzeAnfangsHalbbogen(double winkel, const CKurvenEleBogen& bogen);
    bool SetzeEndHalbbogen(int i, double winkel, const CKurvenEleBogen& bogen);

    // ---- step points ----
    bool SetzeAnzahlStufen(int n);
    bool VerteileStufen(double auftritt, double steigung);
    int HoleAnzahlStufen() const;
    CKurvenPunkt* HoleStufe(int i);
    double HoleAuftritt(int i) const;
    double HoleStufenHoehe(int i) const;
    int HoleStufeAnStation(double station) const;

    // ---- walking point by point ----
    bool NaechsterPunkt(double* x, double* y);
    bool NaechsterStufenPunkt(int* erster, double von, double bis, double* punkt);

    // ---- underside line in the developed plane ----
    bool ErzeugeUnterkante(double mindestAuftritt, double dicke, double ueberstand);
    void SetzeUnterkantenPunkt(int i, double station, double hoehe);
    double HoleUnterkantenHoehe(double station) const;
    int HoleAnzahlUnterkante() const { return m_anzahlUnterkante; }
    // Underside point i (station, height); false beyond the count.
    bool HoleUnterkantenPunkt(int i, double* station, double* hoehe) const;
    // Replaces the underside by these (station, height) points.
    void ErsetzeUnterkante(int anzahl, const double (*punkte)[2]);
    // Takes the step points and the underside of another curve, keeping the elements.
    void KopierePunkteUndProfil(const CTreppenKurve& quelle);

    void KopiereVon(const CTreppenKurve& quelle);
    bool Ausgeben(FILE* datei, const char* name) const;

    double Laenge = 0;
    double Cursor = 0;
    double Versatz = 0;
    double Breite = 0;
    double Teilwinkel = 15;

private:
    struct UkPunkt {
        double station = 1e30, hoehe = 1e30;
    };
    template <class Ele>
    Ele* Slot(int i);
    double Stueck(double station) const;

    std::vector<std::unique_ptr<CKurvenEleBase>> m_elemente;
    int m_anzahlStufen = 0;
    std::vector<CKurvenPunkt> m_punkte;
    std::vector<UkPunkt> m_unterkante;
    int m_anzahlUnterkante = 0;
};

// The common tangent from arc 1 to arc 2 whose touching points lie on both arcs.
bool ErzeugeTangente(const CKurvenEleBogen& bogen1, const CKurvenEleBogen& bogen2,
                     CTrStrecke& strecke);
bool KuerzeEnde(double r, double t, CTrStrecke& strecke);
bool KuerzeAnfang(double r, double t, CTrStrecke& strecke);
double HoleUnterkantenHoeheAmPunkt(double x, double y, const CTreppenKurve& links,
                                   const CTreppenKurve& rechts);
