// The timber model behind a handle of the timber interface. Its operations report a failure by
// throwing DadaZadFehler with the text the handle keeps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DachStruktur.h"
#include "DachTexte.h"
#include "DadaZad.h"
#include "HolzIntern.h"

struct DadaZadFehler {
    std::string text;
};

// The member being described: outlines, turn and section until the next one starts.
struct DACH_OcxBalkenEntwurf {
    double rollen = 0, kippen = 0, drehen = 0;  // radians
    double breite = 0, hoehe = 0;               // cm
    double lage[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    CPointList a1, a2, b1, b2;
    int32_t art = 0;
    std::string name;
    bool hatName = false;
    bool lageGesetzt = false;
    void Zuruecksetzen();
};

class CDadaZad {
public:
    explicit CDadaZad(DACH_Struktur* dach);
    ~CDadaZad();
    CDadaZad(const CDadaZad&) = delete;
    CDadaZad& operator=(const CDadaZad&) = delete;

    DACH_Struktur* Dach() const { return dach_; }
    void NewDachstruktur(bool frei);

    void SetzeAnzahlKonturPunkte(int32_t n);
    void SetzeKonturPunkt(int32_t seite, double x, double y);
    void HoleKonturPunkt(int32_t seite, double* x, double* y);
    void SetzeUeberstand(int32_t seite, double m);
    double HoleUeberstand(int32_t seite);
    void SetzeAnzahlKnicke(int32_t seite, int32_t n);
    int32_t HoleAnzahlKnicke(int32_t seite);
    void SetzeKnickNeigung(int32_t seite, int32_t knick, double grad);
    double HoleKnickNeigung(int32_t seite, int32_t knick);
    void SetzeKnickHoehe(int32_t seite, int32_t knick, double m);
    double HoleKnickHoehe(int32_t seite, int32_t knick);
    void SetzeKnickWerte(int32_t seite, int32_t knick, double a, double b, double c, double d);
    void SetzeUeberAlleGebaeude(int32_t v);
    int32_t HoleUeberAlleGebaeude();
    double HoleAbstandZumKniestock();
    int32_t HoleAnzahlKonturPunkte();

    DACH_OcxAllg allg_;
    DACH_OcxDetails details_;
    DACH_OcxHlzKonst konst_;
    DACH_OcxHlzAbmes abmes_;
    void SetzeDatenDetails(const DACH_OcxDetails& b);
    void DatenAusGenerelles(const DACH_Generelles& g);
    void DatenInGenerelles(DACH_Struktur* dach);

    DACH_Struktur* Schliessen();

    void NeueFlaeche(int32_t art);
    void SetzePunkt(double x, double y, double z);
    void SetFlaechenID(int32_t id);
    int32_t AnzahlFlaechen();
    int32_t AnzahlKanten(int32_t f);
    // 0 kind, 1 parent + 1, 2 dormer + 1, 3 id; beyond the faces 0 (the id -1).
    int32_t FlaechenWert(int32_t f, int welcher);
    double FlaechenNeigung(int32_t f);
    double FlaechenRichtung(int32_t f);
    const DACH_Kante& KanteNr(int32_t f, int32_t k);
    void KantenPunkt(int32_t f, int32_t k, bool ende, float* p);

    // Completes the pending member and starts the next; false when a file member failed.
    bool NeuerBalken(int32_t art, const char* name, double breite, double hoehe);
    void BalkenSetzeGeo(int32_t flag, double a, double b, double c);
    int32_t AnzahlBalken() const { return dach_ ? dach_->balkenAnzahl : 0; }
    void GetBalken(int32_t index, DACH_OcxBalken* out);

    void DachAnalyse(int32_t mitInnen);
    void FlaechenAnalyse();
    void BerechneHolzkonstruktion();
    bool SetFussPfette(const double* linie);
    bool SetzeOeffnungskoordinaten();

private:
    DACH_Konturseite& Seite(int32_t seite);
    DACH_Knick& Knick(int32_t seite, int32_t knick);
    void Freigeben();
    void KonturInDach(DACH_Struktur* d);
    bool KonturAusModell(DACH_Struktur* d);
    DachHaut* Haut();
    const DACH_Flaeche* FlaecheNr(int32_t f);
    void OeffnungenHolen();

    DACH_Struktur* dach_ = nullptr;
    std::vector<std::array<float, 2>> punkte_;
    std::vector<DACH_Konturseite> seiten_;
    std::vector<HolzOeffnung> oeffnungen_;
    int32_t aktuelleFlaeche_ = -1;
    bool flaecheBegonnen_ = true;
    int32_t vaterFlaeche_ = -1;
    DACH_OcxBalkenEntwurf entwurf_;
};
