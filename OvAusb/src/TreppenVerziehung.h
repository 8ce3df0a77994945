// Winder steps of a stair run that turns: the steps keep equal goings on the walking line, and
// around each turn (a zone) their edges are fanned on the inner line so that the goings on the
// narrow side shrink gradually. The driver resets the steps, applies the zones, carries the
// edges over to the other inner line and measures, pass after pass.
#pragma once

#include <memory>
#include <vector>

#include "TreppenKurve.h"

class CVerzEle {
public:
    CVerzEle(CTreppenKurve* lauflinie, CTreppenKurve* innenlinieA, CTreppenKurve* innenlinieB)
        : Lauflinie(lauflinie), InnenlinieA(innenlinieA), InnenlinieB(innenlinieB) {}
    virtual ~CVerzEle() = default;
    CVerzEle(const CVerzEle&) = delete;
    CVerzEle& operator=(const CVerzEle&) = delete;

    // The turn between two walking-line stations; the range reaches halfway to the neighbours.
    bool SetzeZone(double anfang, double ende);
    bool SetzeBereich(double von, double bis);
    bool Verziehen();

    CTreppenKurve* Lauflinie;
    CTreppenKurve* InnenlinieA;
    CTreppenKurve* InnenlinieB;
    int Nummer = -1;
    int Mitte = 0;
    int ErsteStufe = 0, LetzteStufe = 0;
    double ZonenAnfang = 0, ZonenEnde = 0;
    double BereichVon = 0, BereichBis = 0;
    int StufenJeSeite = 0;
    int Zusatzstufen = 0;
    double Ziel = 0;
    double Minimum = 0;
    double Zuwachs = 0;

private:
    double Auftritt() const;
};

// Fans steps lo..hi around the centre step c on the inner line A; k steps on each side, x the
// wanted smallest going (0: none). False after a reported failure.
bool BerechneZone(int nummer, int k, int c, int lo, int hi, double x, CTreppenKurve* lauflinie,
                  CTreppenKurve* innenlinieA, CTreppenKurve* innenlinieB);

// The line through p1 and p2 met with the curve, a hit near an element's start or end point
// taken onto that point; the element index, negative for no hit.
int SchneideMitFang(const CTreppenKurve& kurve, const double* p1, const double* p2,
                    double* station, double* punkt, double t);

class CTrVerzieh {
public:
    CTrVerzieh(CTreppenKurve* lauflinie, CTreppenKurve* innenlinieA, CTreppenKurve* innenlinieB)
        : Lauflinie(lauflinie), InnenlinieA(innenlinieA), InnenlinieB(innenlinieB) {}
    virtual ~CTrVerzieh() = default;
    CTrVerzieh(const CTrVerzieh&) = delete;
    CTrVerzieh& operator=(const CTrVerzieh&) = delete;

    bool ZonenAnlegen(int anzahl);
    int HoleAnzahlZonen() const { return m_anzahl; }
    void SetzeAnzahlZonen(int anzahl);
    bool SetzeZone(int z, double anfang, double ende);
    CVerzEle* HoleZone(int z) const;
    bool SetzeStartwerte(int minStufen, double ziel);
    bool SetzeStufenZurueck();
    bool WendeZoneAn(int z);
    bool UebertrageAufInnenlinieB();
    double MesseZone(int z);
    double HoleZuwachs(int z) const;
    double KleinsteBreite() const;
    void ErhoeheStufen(int z);
    int ErhoeheAlleStufen();
    bool SetzeZiel(int z, double t);
    bool UebertrageAufKurven(CTreppenKurve& kurveA, CTreppenKurve& kurveB);

    int AnzahlSteigungen = 0;
    double Auftritt = 0;
    CTreppenKurve* Lauflinie;
    CTreppenKurve* InnenlinieA;
    CTreppenKurve* InnenlinieB;

private:
    // The step edge i as the line through its points on the walking line and InnenlinieA.
    bool Kantenlinie(int i, double* p1, double* p2) const;

    std::vector<std::unique_ptr<CVerzEle>> m_zonen;
    int m_anzahl = 0;
};
