// The solids of one step of a conventional stair: its plan outline between two stair curves
// and its slaps (a top and a bottom outline, each top point straight above its partner, held
// in a local frame). A tread or cover is one slap of constant thickness; the body of a massive
// step is one slap per triangle of its outline, reaching down to the soffit line.
#pragma once

#include <array>
#include <vector>

#include "TreppenKurve.h"
#include "geo.h"

class CTreppenSlap {
public:
    CTreppenSlap() { Leeren(); }
    virtual ~CTreppenSlap() = default;
    CTreppenSlap(const CTreppenSlap&) = default;
    CTreppenSlap& operator=(const CTreppenSlap&) = default;

    void SetzeAnzahlPunkte(int anzahl);
    int HoleAnzahlPunkte() const { return int(m_oben.size()); }
    void SetzeObenPunkt(int j, double x, double y, double z);
    void SetzeUntenPunkt(int j, double x, double y, double z);
    const double* HoleObenPunkt(int j) const;
    const double* HoleUntenPunkt(int j) const;
    void SetzeKantenMarke(int j, int wert);
    int HoleKantenMarke(int j) const;
    // The frame's origin is top point i0 at height z, its x axis runs in plan from point i0 to
    // point i1; the points move into that local system and the frame maps them back.
    bool SetzeRahmen(int i0, int i1, double z);
    const GeoMatrix& HoleRahmen() const { return m_rahmen; }
    void Leeren();
    void KopiereVon(const CTreppenSlap& quelle) { *this = quelle; }

private:
    std::vector<std::array<double, 3>> m_unten, m_oben;
    std::vector<int> m_kanten;
    GeoMatrix m_rahmen;
};

class CTreppenStufe {
public:
    CTreppenStufe() = default;
    CTreppenStufe(double ueberstand, double wert1, double wert2, double dicke)
        : Ueberstand(ueberstand), Wert1(wert1), Wert2(wert2), Dicke(dicke) {}
    virtual ~CTreppenStufe() = default;
    CTreppenStufe(const CTreppenStufe&) = default;
    CTreppenStufe& operator=(const CTreppenStufe&) = default;

    // Builds step i between the two curves; the base builds nothing.
    virtual bool Erzeuge(int, CTreppenKurve&, CTreppenKurve&) { return false; }

    bool ErzeugeKontur(int i, CTreppenKurve& linieA, CTreppenKurve& linieB);
    void SetzeAnzahlSlaps(int anzahl);
    int HoleAnzahlSlaps() const { return int(m_slaps.size()); }
    CTreppenSlap* HoleSlap(int k);
    const CTreppenSlap* HoleSlap(int k) const;
    int HoleSlapPunktAnzahl(int k) const;
    const double* HoleSlapObenPunkt(int k, int j) const;
    const double* HoleSlapUntenPunkt(int k, int j) const;
    void SetzeSlapAnzahlPunkte(int k, int anzahl);
    void SetzeSlapObenPunkt(int k, int j, double x, double y, double z);
    void SetzeSlapUntenPunkt(int k, int j, double x, double y, double z);
    bool SetzeSlapRahmen(int k, int i0, int i1, double z);
    // Flags the edge of slap 0 that runs most against the local x axis (the back of a step).
    void MarkiereKante(int wert);
    void LoescheKontur();
    void KopiereVon(const CTreppenStufe& quelle) { *this = quelle; }

    int HoleAnzahlKontur() const { return int(KonturX.size()); }

    std::vector<double> KonturX, KonturY;
    double Ueberstand = 0;
    double Wert1 = 0, Wert2 = 0;  // kept and copied only
    double Dicke = 0;

protected:
    // The outline in counter-clockwise order; the index of B's front point afterwards.
    int GegenUhrzeiger(int vorwaerts, int rueckwaerts);

private:
    std::vector<CTreppenSlap> m_slaps;
};

class CTreppenStufeBelag : public CTreppenStufe {
public:
    using CTreppenStufe::CTreppenStufe;
    bool Erzeuge(int i, CTreppenKurve& linieA, CTreppenKurve& linieB) override;
};

class CTreppenStufeMassiv : public CTreppenStufe {
public:
    using CTreppenStufe::CTreppenStufe;
    bool Erzeuge(int i, CTreppenKurve& linieA, CTreppenKurve& linieB) override;
};
