// Free functions on rings of points held in plain arrays: orientation and area, point-in-polygon
// and polygon relations, self-intersection, thinning of needless points, offsetting (plain,
// mitred, exact and per edge), the largest safe offset, clamping, notch removal and 3D helpers.
// Beside them the extended polygons (one 2D reading interface over 2D, 3D and plane-projected
// points) and the rotated rectangle record of terrain forms.
//
// Ring convention: an array of tV2 (or of tV3) plus the index of its LAST point (not the count);
// the edge from the last point back to point 0 always exists. A ring runs counter-clockwise when
// its signed (shoelace) area is >= 0; fewer than three points count as counter-clockwise.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Vektoren.h"

// ---- orientation, area and centre ----
float V2PolygonFlaeche(const tV2* punkte, int32_t last);
double V2PolygonFlaecheBetrag(const tV2* punkte, int32_t last);
bool V2PolygonLinksrum(const tV2* punkte, int32_t last);
void V2PolygonUmdrehen(tV2* punkte, int32_t last);
bool V3PolygonLinksrum(const tV3* punkte, int32_t last);
void V2PolygonMittelpunkt(const tV2* punkte, int32_t last, tV2& r);
void V3PolygonSchwerpunkt(const tV3* punkte, int32_t n, float& flaeche, tV2& r);
struct tRechteck2D { tV2 Min, Max; };
void V2PolygonRechteck(const tV2* punkte, int32_t last, tRechteck2D& r, bool abEins);
void V2PolygonRechteckMitte(const tV2* punkte, int32_t last, tV2& r);
int32_t V2NaechsterPunkt(const tV2* punkte, int32_t last, const tV2& p, float& abstand);

// ---- relations and tests ----
bool V2PunktImPolygon(const tV2& p, const tV2* punkte, int32_t last);
bool V3PunktImPolygon(const tV3& p, const tV3* punkte, int32_t last);
bool V2PunktAufRand(const tV2& p, const tV2* punkte, int32_t last);
int32_t V2KanteMitPunkt(const tV2& p, const tV2* punkte, int32_t last);
bool V2PolygonUeberschneidetSich(const tV2* punkte, int32_t last);
bool V2PolygonKantenSchneiden(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB);
bool V2PolygonInnerhalb(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB);
bool V2PolygoneDisjunkt(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB);
// 3 edges meet, 1 a inside b, 2 b inside a, 0 apart.
int32_t V2PolygonLage(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB);
bool V2PolygoneGleichVerschoben(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB, float toleranz);
bool V2StrahlTrifftPolygon(const tV2* punkte, int32_t last, const tV2& p, const tV2& q, float von, float bis);
bool V2GeradeSchneidetPolygon(const tV2& a, const tV2& b, bool aufStrecke, tV2& von, tV2& bis, tV2& s,
                              const tV2* punkte, int32_t last);
bool V2GeradeSchneidetPolygonEX(const tV2& a, const tV2& b, bool aufStrecke, bool auchEcken, tV2& von, tV2& bis,
                                tV2& s, const tV2* punkte, int32_t last);

// ---- thinning ----
bool V2PunktUeberfluessig(const tV2& a, const tV2& b, const tV2& c, float winkel, float laenge);
bool V2PunkteAusduennen(tV2* punkte, int32_t last, int32_t& anzahl, float winkel, float laenge);
bool V2PunkteAusduennenMitMarken(tV2* punkte, int32_t last, int32_t& anzahl, float winkel, float laenge,
                                 uint8_t* marken);
bool V2PunkteAusduennenMitWerten(tV2* punkte, int32_t last, float* werte, uint8_t* kennungen, int32_t& anzahl,
                                 float winkel, float laenge);
bool V2IndexketteAusduennen(const tV2* punkte, int32_t* indizes, int32_t& anzahl, float abstand, float winkel);
// neu: a new[] array of anzahl points (the caller frees it with delete[]).
bool V2PolygonKonvexAusduennen(tV2* punkte, int32_t last, tV2*& neu, int32_t& anzahl);
// The optional permission asked for a notch between the corners s and e (their indices).
struct tNischenErlaubnis {
    bool (*Frage)(void* objekt, int32_t s, int32_t e) = nullptr;
    void* Objekt = nullptr;
};
// neu: a new[] array (freed by the caller with delete[]), nil when the answer is false.
bool V2PolygonNischenEntfernen(const tV2* punkte, int32_t last, tV2*& neu, const tNischenErlaubnis* erlaubt,
                               int32_t& anzahl, bool rechtsrum, float maxFlaeche);
void V2PolygonAnpassen(tV2* a, int32_t lastA, const tV2* b, int32_t lastB, float schwelle, float toleranz);

// ---- offsetting ----
void V2PolygonVersetzen(tV2* punkte, int32_t last, float d);
bool V2KantenNormale(const tV2& a, const tV2& b, tV2& n);
void V2GehrungsVersatz(const tV2& na, const tV2& nb, tV2& r, float d);
bool V2PolygonParallel(const tV2* punkte, int32_t last, tV2* ziel, float d, int32_t zielLast);
bool V2PolygonParallelGeprueft(const tV2* punkte, int32_t last, float& d, int32_t anzahl, tV2* ziel,
                               int32_t zielLast);
bool V2PolygonParallelAnOrt(tV2* punkte, int32_t last, float d);
void V2EckeVersetzen(const tV2& vor, const tV2& ecke, const tV2& nach, float d, tV2& r);
void V2EckeVersetzenOffen(const tV2* vor, const tV2& ecke, const tV2* nach, float d, tV2& r);
void V2PolygonVersetzenNach(const tV2* punkte, int32_t last, tV2* ziel, float d);
void V2PolygonVersetzenJeKante(const tV2* punkte, int32_t last, tV2* ziel, const float* abstaende);
struct tMaxVersatz {
    float Positiv = 0, Negativ = 0;
    bool MitPositiv = false, MitNegativ = false;
};
void V2PolygonMaxVersatz(const tV2* punkte, int32_t last, float rand, tMaxVersatz& r);

// ---- clamping ----
void V2XBegrenzen(tV2* punkte, int32_t last, float lo, float hi);
void V2YBegrenzen(tV2* punkte, int32_t last, float lo, float hi);
void V2XEndenSetzen(tV2* punkte, int32_t last, float altMin, float altMax, float neuMin, float neuMax);
void V2YEndenSetzen(tV2* punkte, int32_t last, float altMin, float altMax, float neuMin, float neuMax);

// ---- 3D helpers ----
void V3PolygonGrenzen(const tV3* punkte, int32_t last, tV3& min, tV3& max, bool abEins);
// neu: a new[] array of anzahl points (freed by the caller with delete[]).
bool V3PolygonHoehenClippen(const tV3* punkte, int32_t last, tV3*& neu, int32_t& anzahl, float unten, float oben);
void V3PolygonEbene(const tV3* punkte, int32_t last, tV3& u, tV3& v, tV3& n);

// ---- extended polygons ----
class tEXPoly2D : public TBPObject {
public:
    virtual int32_t nPunkte() = 0;
    virtual void p(int32_t i, tV2& r) = 0;
};
class tEXPoly3D : public tEXPoly2D {
public:
    tEXPoly3D(const tV3* punkte, int32_t last) : Punkte(punkte), Anzahl(last + 1) {}
    int32_t nPunkte() override { return Anzahl; }
    void p(int32_t i, tV2& r) override { r = {Punkte[i].x, Punkte[i].y}; }
    const tV3* Punkte;   // not owned
    int32_t Anzahl;
};
class tEXPoly3DEx : public tEXPoly3D {
public:
    tEXPoly3DEx(const tV3* punkte, const tV3& achseV, const tV3& achseU, int32_t last)
        : tEXPoly3D(punkte, last), AchseU(achseU), AchseV(achseV) {}
    void p(int32_t i, tV2& r) override;
    tV3 AchseU, AchseV;
};
float EXPolyFlaeche(tEXPoly2D& poly);
bool EXPolyLinksrum(tEXPoly2D& poly);

// ---- rotated rectangle of terrain forms ----
struct tRechteckProps {
    float Oben = 0, Unten = 0, Breite = 0, Tiefe = 0, Winkel = 0;
    bool Schalter[5] = {false, false, false, false, false};
    bool EckenGueltig = false;
    tV2 Mitte;
    tV2 Ecken[4];
    bool Weiterer = false;
};
void EckenAusProps(const tRechteckProps& props, tV2 ecken[4]);
void EckenBerechnen(const tRechteckProps& props, tV2 ecken[4], float faktor, float versatz);
void PropsAusEcken(tRechteckProps& props, const tV2* punkte, int32_t n);
bool PropsGleich(const tRechteckProps& a, const tRechteckProps& b);
bool PropsPruefen(tRechteckProps& props, const uint8_t maske[3]);
