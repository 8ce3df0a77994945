// Polygon arithmetic: turns a bag of straight segments into the closed contours they bound in
// the plan. Segments are grouped by their supporting line, overlapping collinear pieces merged,
// nearly identical lines joined, pieces split where lines cross, invisible pieces dropped, piece
// ends snapped into shared points, dead ends pruned, and the planar graph walked face by face,
// always turning to the next connection in angular order.
//
// What a segment stands for (may it be merged, how it is split or shortened, is it visible, may
// a contour run along a side, what happens once a contour is found) is the user's segment class
// (tPAStrecke). The arithmetic object owns its lines, sections, points and contours and frees
// them with itself; it never owns segments: those given to StreckeEinfuegen and those a segment's
// TeileBei creates belong to the caller's segment class.
//
// Calling order: create; StreckeEinfuegen for every segment; SchnitteBerechnen;
// UnsichtbaresEntfernen; PunkteSammeln; KonturenBestimmen(false); when a segment's
// ErzeugeAnschluss reported a conflict, KonturenBestimmen(true) once more; free.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "BPObjekt.h"
#include "Vektoren.h"

// A line n . q = d with a unit normal n.
struct tPASchluessel {
    tV2 n;
    float d = 0;
};
static_assert(sizeof(tPASchluessel) == 12);
// The key of the line through a and b, oriented so that collinear segments of either direction
// share it; false when a and b coincide.
bool PASchluesselAus(const tV2& a, const tV2& b, tPASchluessel& s);

class tPAStrecke : public TBPObject {
public:
    tPAStrecke(const tV2& a, const tV2& b, const tPASchluessel& schluessel) : A(a), B(b), Schluessel(schluessel) {}
    tV2 A, B;
    tPASchluessel Schluessel;

    void NeueEnden(const tV2& a, const tV2& b) {
        A = a;
        B = b;
    }
    // The piece may be trimmed, split and joined.
    virtual bool kombinierbar() = 0;
    // Splits at p into itself and a new segment for the other part (answered; nil: no split).
    virtual tPAStrecke* TeileBei(const tV2& p) = 0;
    // Sets the ends to a (new A) and b (new B); true when it changed.
    virtual bool Schrumpfen(const tV2& a, const tV2& b) = 0;
    virtual bool BleibtSichtbar() = 0;
    // A contour may run along this side (1: from A to B, 0: from B to A).
    virtual bool MoeglicheVerbindung(int32_t seite) = 0;
    virtual void InGueltigerKontur(int32_t seite) = 0;
    virtual void ErzeugeAnschluss(tPAStrecke* vor, tPAStrecke* nach, int32_t seiteVor, int32_t seiteSelbst,
                                  int32_t seiteNach) = 0;
    virtual bool binRelevant() = 0;
};

class tPAGerade;
class tPAPunkt;
class tPAKontur;

// A segment placed on its line.
class tPAGeradenabschnitt {
public:
    tPAGerade* dieGerade = nullptr;
    tPAStrecke* dieStrecke = nullptr;
    double Von = 0, Bis = 0;
    bool Umgekehrt = false;
    tPAPunkt* PunktA = nullptr;
    tPAPunkt* PunktB = nullptr;
    tPAKontur* Konturen[2] = {nullptr, nullptr};
    bool Lebendig = true;

    void SetzeStrecke();   // parameters from the segment's ends
};

// One step of a contour.
struct tPAGeradenabschnittRef {
    tPAKontur* dieKontur = nullptr;
    tPAGeradenabschnitt* derAbschnitt = nullptr;
    uint8_t Seite = 0;
    void Abkoppeln();
    // The point the step starts from.
    tPAPunkt* Start() const;
};

class tPAGerade {
public:
    tPASchluessel Schluessel;
    tV2 Richtung;
    double LambdaMin = 0, LambdaMax = 0;
    double Winkel = 0;
    std::vector<tPAGeradenabschnitt*> Abschnitte;   // ascending by Von
    bool Lebendig = true;

    double Lambda(const tV2& q) const;
    tV2 PunktBei(double t) const;
    bool Kombinierbar() const;   // every section's segment is combinable
};

class tPAPunkt {
public:
    tV2 Ort;
    std::vector<tPAGeradenabschnitt*> Verbindungen;   // ascending by outgoing angle
    bool Lebendig = true;

    float Abgangswinkel(const tPAGeradenabschnitt* s) const;
    void Einfuegen(tPAGeradenabschnitt* s);
    void Entfernen(tPAGeradenabschnitt* s);
};

class tPAKontur {
public:
    std::vector<tPAGeradenabschnittRef> Schritte;   // in walking order
    // The ring of points the contour walks (start point of every step).
    void Punkte(std::vector<tV2>& r) const;
};

class tPolyArithmetik : public TBPObject {
public:
    virtual bool StreckeEinfuegen(tPAStrecke* strecke) = 0;
    virtual void SchnitteBerechnen() = 0;
    virtual void UnsichtbaresEntfernen() = 0;
    virtual void PunkteSammeln() = 0;
    virtual void KonturenBestimmen(bool neu) = 0;
};

namespace polyarithmetik_intern {
class tPunktraster;
}

class tPolyArithmetikImpl : public tPolyArithmetik {
public:
    // The factory: nil when construction fails.
    static tPolyArithmetikImpl* Create();
    ~tPolyArithmetikImpl() override;

    bool StreckeEinfuegen(tPAStrecke* strecke) override;
    void SchnitteBerechnen() override;
    void UnsichtbaresEntfernen() override;
    void PunkteSammeln() override;
    void KonturenBestimmen(bool neu) override;

    // Results for the callers and tests.
    std::vector<tPAGerade*> dieGeraden;    // sorted by key
    std::vector<tPAPunkt*> diePunkte;      // sorted by x, then y
    bool MitPunkten = false;
    std::vector<tPAKontur*> dieKonturen;
    int32_t AnzahlAbschnitte() const;

private:
    tPolyArithmetikImpl() = default;
    tPAGerade* PassendeGerade(const tPASchluessel& s, bool erzeugen);
    tPAGeradenabschnitt* NeuerAbschnitt(tPAGerade* g, tPAStrecke* s);
    void NeueStrecke(tPAGerade* g, tPAStrecke* s);
    void AbschnittEinfuegen(tPAGerade* g, tPAGeradenabschnitt* a);
    void Ueberlappung(tPAGeradenabschnitt* n, tPAGeradenabschnitt* o, bool& nWeg, bool& oWeg,
                      tPAGeradenabschnitt*& abgeteilt);
    void Schrumpfen(tPAGeradenabschnitt* a, double lo, double hi);
    tPAGeradenabschnitt* TeilenBei(tPAGeradenabschnitt* a, double t);
    tPAGeradenabschnitt* AbschnittBei(tPAGerade* g, double t);
    void SchneideBei(tPAGerade* g, double t);
    void GeradenZusammenfassen();
    tPAPunkt* PassenderPunkt(const tV2& p, bool erzeugen);
    void EndenEntfernen();
    void NeueKonturenAb(tPAPunkt* p);
    bool NaechsteVerbindung(tPAPunkt* q, tPAGeradenabschnitt* s, bool nurFreie, tPAGeradenabschnitt*& t,
                            int32_t& seite);
    bool KonturVerfolgen(tPAGeradenabschnitt* s, int32_t seite);
    void AlleKonturenGefunden(tPAKontur* k);
    void Freigeben(tPAGeradenabschnitt* a);

    // Storage: blocks that live as long as the object, so the many small items cost no heap
    // call each (the heap is slow under the platform layer) and nothing can leak.
    std::deque<tPAGerade> geradenSpeicher_;
    std::deque<tPAGeradenabschnitt> abschnittSpeicher_;
    std::deque<tPAPunkt> punktSpeicher_;
    std::deque<tPAKontur> konturSpeicher_;
    // The grid of points while they are collected, and each point's next in its cell.
    polyarithmetik_intern::tPunktraster* raster_ = nullptr;
    std::vector<int32_t> rasterKette_;
};
