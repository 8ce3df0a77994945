// The model's outline polygons: a growable array of points always read as a closed ring (the edge
// from the last point back to the first exists implicitly), with its bounding rectangle kept
// beside it. Roofs, ceilings, holes, pits, terrain forms, wall contours, clip views and 2D areas
// hold their outlines in tBasispolygon or its descendants; tSimples2DPolygon adds pen and fill
// data, drawing and a memory image and is the class that elements own.
//
// Construction that cannot get what it needs throws tStillerAbbruch (the factories named
// ...Erzeugen answer nil instead). Editing operations answer false and change nothing when an
// index is out of range or memory runs out. Bounds (Min, Max) are refreshed only by the
// operations that say so; the others leave them stale.
#pragma once
#include <windows.h>
#include <cstdint>

#include "BPObjekt.h"
#include "Modellhilfen.h"
#include "Polygonhilfen.h"
#include "Speicherabbild.h"
#include "Vektoren.h"

class tkvSelektierbares;

// A world-to-screen mapping of a plan view: screen = world x scale + offset per axis.
struct tWeltAbbildung {
    float sx = 1, sy = 1, dx = 0, dy = 0;
    void WeltZuBild(const tV2& p, int32_t& x, int32_t& y) const;
    void BildZuWelt(int32_t x, int32_t y, tV2& p) const;
};

// The engine's polygon record: {closed flag, point count, points of 20 bytes each}.
struct tEnginePunkt {
    float x = 0, y = 0, z = 0;
    int32_t frei1 = 0, frei2 = 0;
};
static_assert(sizeof(tEnginePunkt) == 20);
struct tEnginePolygon {
    uint8_t Geschlossen = 0;
    int32_t Anzahl = 0;
    tEnginePunkt* Punkte = nullptr;   // global memory; EnginePolygonFreigeben frees it
};
void EnginePolygonFreigeben(tEnginePolygon& p);

// A plain point list that remembers the direction of its first segment (not persisted).
class tV2Punkte : public TBPObject {
public:
    explicit tV2Punkte(int32_t n);
    ~tV2Punkte() override;
    int32_t nPunkte() const { return Anzahl; }
    tV2* Punkte() const { return Punkte_; }
    void Richtung(tV2& r) const { r = Richtung_; }
    bool PunktAnhaengen(const tV2& p);

    int32_t Anzahl = 0;
    int32_t Kapazitaet = 0;

private:
    tV2* Punkte_ = nullptr;
    tV2 Richtung_;
};

class tBasispolygon : public TBPObject {
public:
    // Empty, capacity max(n, 4).
    explicit tBasispolygon(int32_t n);
    // Takes over an existing global-memory array of n points (count = capacity = n).
    static tBasispolygon* CreateMitArray(int32_t n, tV2* punkte);
    // From a record {count, entries of 16 bytes whose first 8 are a tV2}; capacity count + 1.
    struct tListe {
        int32_t Anzahl = 0;
        const uint8_t* Eintraege = nullptr;
    };
    static tBasispolygon* CreateAusListe(const tListe* liste);
    // Copy of another polygon's points (capacity = its count) and its mark.
    static tBasispolygon* CreateKopie(const tBasispolygon* andere, int32_t minimum);
    // Points 0 .. last, capacity last + 2.
    static tBasispolygon* CreateAusPunkten(const tV2* punkte, int32_t last, int32_t minimum);
    static tBasispolygon* CreateAusPunkten3(const tV3* punkte, int32_t last, int32_t minimum);
    ~tBasispolygon() override;

    int32_t Anzahl = 0;
    int32_t Kapazitaet = 0;
    tV2* PunkteFeld = nullptr;   // owned, global memory, zero-filled
    tV2 Min, Max;
    bool Merker = false;
    bool MitBezugslinie = false;
    tV2 BezugA, BezugB;

    // Virtual operations, in their slot order.
    virtual bool Leeren();                                                        // 1
    virtual bool SetzeAnzahl(int32_t n);                                          // 2
    virtual bool SetzeAnzahlMitKapazitaet(int32_t n);                             // 3
    virtual int32_t nPunkte();                                                    // 4
    virtual tV2* Punkte();                                                        // 5
    virtual void Punkt(int32_t i, tV2& r);                                        // 6
    virtual int32_t* AnzahlRef();                                                 // 7
    virtual tV2** PunkteRef();                                                    // 8
    virtual tV2* PunktRef(int32_t i);                                             // 9
    virtual void GrenzenAktualisieren();                                          // 10
    virtual bool PunktAnhaengen(const tV2& p);                                    // 11
    virtual bool PunktAnhaengenOhneDoppel(const tV2& p);                          // 12
    virtual bool PunktEinfuegen(const tV2& p, int32_t i);                         // 13
    virtual bool PunktLoeschen(int32_t i);                                        // 14
    virtual void GetMinMax(tV2& min, tV2& max);                                   // 15
    virtual void GetMinMaxSystem(tV2& min, tV2& max, const tV2& u, const tV2& v); // 16
    virtual tBasispolygon* SegmenteVerketten();                                   // 17
    virtual bool UeberfluessigePunkteEntfernen(float winkel, float laenge);       // 18
    virtual bool UeberfluessigePunkteMarkieren(uint8_t* marken, float winkel, float laenge);  // 19
    virtual void UmgeklappteKantenEntfernen(tBasispolygon* vorlage);              // 20
    virtual bool Linksrum();                                                      // 21
    virtual void LinksrumMachen();                                                // 22
    virtual bool UeberschneidetSich();                                            // 23
    virtual bool UeberschneidetSichOderZuNah(float d);                            // 24
    virtual tBasispolygon* KonkaveEckenEntfernt();                                // 25
    virtual void Verschieben(const tV2& d);                                       // 26
    virtual void Transformieren(const tTransformMitDet& m);                       // 27
    virtual bool HatEckpunkt(const tV2& p);                                       // 28
    virtual bool NaechsteKante(const tV2& p, float& abstand, int32_t& i, int32_t& j);  // 29
    virtual bool PunktInnen(const tV2& p);                                        // 30
    virtual bool PunktInnenOderEckpunkt(const tV2& p);                            // 31
    virtual bool PunktInnenEX(const tV2& p, bool eckenZaehlen, bool randZaehlt);  // 32
    virtual bool PunktAufRand(const tV2& p);                                      // 33
    virtual int32_t KanteMitPunkt(const tV2& p);                                  // 34
    virtual int32_t KanteMitPunktOhneEcke(const tV2& p);                          // 35
    virtual bool GeradeSchneidet(const tV2& a, const tV2& b, bool aufStrecke, tV2& von, tV2& bis, tV2& s);  // 36
    virtual bool GeradeSchneidetEX(const tV2& a, const tV2& b, bool aufStrecke, bool auchEcken, tV2& von,
                                   tV2& bis, tV2& s);                             // 37
    virtual bool StreckeSchneidet(const tV2& a, const tV2& b, bool auchEnden, bool naechster, tV2& s);  // 38
    virtual tV2* PunkteKopieren(int32_t& n);                                      // 39 (global memory)
    virtual bool Ueberlappt(tBasispolygon* andere);                               // 40
    virtual int32_t NaechsterEckpunkt(const tV2& p, float& abstand);              // 41
    virtual double Flaeche();                                                     // 42
    virtual void Mittelpunkt(tV2& r);                                             // 43
    virtual void XBegrenzen(float lo, float hi);                                  // 44
    virtual void YBegrenzen(float lo, float hi);                                  // 45
    virtual void LinkeKanteSetzen(float v);                                       // 46
    virtual void UntereKanteSetzen(float v);                                      // 47
    virtual void RechteKanteSetzen(float v);                                      // 48
    virtual void ObereKanteSetzen(float v);                                       // 49
    virtual void LinksAusbuchten(float v);                                        // 50
    virtual void UntenAusbuchten(float v);                                        // 51
    virtual void RechtsAusbuchten(float v);                                       // 52
    virtual void ObenAusbuchten(float v);                                         // 53
    virtual void XBereichEinpassen(float lo, float hi);                           // 54
    virtual void YBereichEinpassen(float lo, float hi);                           // 55
    virtual int32_t XVergleich(tBasispolygon* andere);                            // 56
    virtual int32_t YVergleich(tBasispolygon* andere);                            // 57
    virtual void BeiXAbschneiden(const tV2& a, const tV2& b, float v, bool behalteKleiner);  // 58
    virtual void BeiYAbschneiden(const tV2& a, const tV2& b, float v, bool behalteKleiner);  // 59
    virtual void YVerschieben(float d);                                           // 60
    virtual bool BeruehrtEcke(tBasispolygon* andere);                             // 61
    // Every corner to the point snap (as info kind fangart), every edge, the closing one last,
    // to the line snap, on behalf of the element.
    virtual void Punktfang(const tV2& ziel, uint8_t fangart, tkvSelektierbares* element);  // 62
    virtual void Streckenfang(const tV2& ziel, tkvSelektierbares* element);        // 63
    virtual bool AlsEnginePolygon(tEnginePolygon& ziel, bool geschlossen, float z);  // 64

    // Not virtual.
    void AlsRechteck();
    void RechtsrumMachen();
    void Versetzen(float d);
    void DreheUm(const tV2& c, float w);
    int32_t Lage(tBasispolygon* andere);
    bool Gleich(const tBasispolygon* andere) const;
    bool GleichVerschoben(const tBasispolygon* andere) const;
    void StartBeiRechtsUnten();
    void DoppelteEntfernen();
    double Umfang();
    // 0 none, 1 inside, 2 near corner i, 3 near edge i (screen terms under the mapping).
    int32_t PunktNahe(const tV2& p, const tWeltAbbildung& abbildung, int32_t& i);
    int32_t PunktNaheEX(const tV2& p, const tWeltAbbildung& abbildung, int32_t& i, float& abstand);
    bool AlsEnginePolygonMitZ(tEnginePolygon& ziel, bool geschlossen, float basis, float anstieg);

protected:
    tBasispolygon() = default;
    void Reservieren(int32_t kapazitaet);   // throws tStillerAbbruch
    // Replaces the points by the given ones (capacity kept when they fit); false on no memory.
    bool PunkteErsetzen(const tV2* punkte, int32_t n);
    void Umdrehen();
    void Ausbuchten(int32_t achse, bool maximum, float v);
    void KanteSetzen(int32_t achse, bool maximum, float v);
    void BereichEinpassen(int32_t achse, float lo, float hi);
    int32_t Vergleich(int32_t achse, tBasispolygon* andere);
    void Abschneiden(int32_t achse, const tV2& a, const tV2& b, float v, bool behalteKleiner, bool startSuchen);
};

// Pen, fill and hatch data, drawing and a memory image.
class tSimples2DPolygon : public tBasispolygon {
public:
    tSimples2DPolygon(int32_t n, int32_t farbe, int32_t stiftstil);
    static tSimples2DPolygon* CreateMitFuellung(int32_t n, int32_t farbe, int32_t stiftstil, uint8_t fuellart,
                                                int32_t fuellstil);
    static tSimples2DPolygon* CreateMitSchraffur(int32_t n, int32_t farbe, int32_t stiftstil, uint8_t fuellart,
                                                 int32_t fuellstil, const uint8_t schraffurID[16]);
    static tSimples2DPolygon* CreateKopie(const tBasispolygon* andere, int32_t farbe, int32_t stiftstil);
    static tSimples2DPolygon* CreateKopieMitFuellung(const tBasispolygon* andere, int32_t farbe, int32_t stiftstil,
                                                     uint8_t fuellart, int32_t fuellstil);
    static tSimples2DPolygon* CreateKopieMitSchraffur(const tBasispolygon* andere, int32_t farbe, int32_t stiftstil,
                                                      uint8_t fuellart, int32_t fuellstil,
                                                      const uint8_t schraffurID[16]);
    static tSimples2DPolygon* CreateAusPunkten(const tV2* punkte, int32_t last, int32_t farbe, int32_t stiftstil);
    static tSimples2DPolygon* CreateAusPunktenMitFuellung(const tV2* punkte, int32_t last, int32_t farbe,
                                                         int32_t stiftstil, uint8_t fuellart, int32_t fuellstil);
    static tSimples2DPolygon* CreateAusPunktenMitSchraffur(const tV2* punkte, int32_t last, int32_t farbe,
                                                          int32_t stiftstil, uint8_t fuellart, int32_t fuellstil,
                                                          const uint8_t schraffurID[16]);
    // Memory image readers: nil (and the cursor's error set) on a short head, a newer version or
    // a point count below 0 or past the data; the cursor is then left where it was.
    static tSimples2DPolygon* CreateAusSpeicher(tSpeicherCursor& cursor);
    static tSimples2DPolygon* CreateAusSpeicherTransformiert(tSpeicherCursor& cursor, const tMatrix44* matrix);
    // A copy with p's colour, pen style and points; nil for nil.
    static tSimples2DPolygon* Kopie(tBasispolygon* p);

    int32_t Farbe = 0;
    int32_t Stiftstil = 0;
    uint8_t Fuellart = 0;
    int32_t Fuellstil = 0;
    uint8_t SchraffurID[16] = {};

    int32_t nBytesZumSpeichern() override;   // 20 + 8 x count
    bool inSpeicherSchreiben(tSpeicherCursor& cursor) override;

    // Virtual operations added, in their slot order.
    virtual HPEN ErzeugePen();
    virtual HBRUSH ErzeugeBrush();
    virtual void MaleInDCOffen(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool gefuellt,
                               bool markenZeigen, bool eigenerStift, const tWeltAbbildung& abbildung);
    virtual void MaleInDCEX(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool gefuellt, bool markenZeigen,
                            bool eigenerStift, int32_t markiert, const tWeltAbbildung& abbildung);
    virtual void MaleVerschoben(HDC dc, const tV2& d, const tWeltAbbildung& abbildung, bool markenZeigen);
    // With the architect's display every edge as a construction line of the given type, width
    // and colour; otherwise as MaleInDCEX.
    virtual void MaleInDCEX2(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool gefuellt, bool markenZeigen,
                             bool eigenerStift, int32_t markiert, const tWeltAbbildung& abbildung,
                             const float farbe[3], int32_t linientyp, float breite);
    // The area filled after the clip views' fill settings (ClipViewFuellung).
    virtual void MaleInDCEXEX(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool markenZeigen,
                              int32_t markiert, const tWeltAbbildung& abbildung, bool blass);
    virtual void Invalidieren(HWND fenster, const tWeltAbbildung& abbildung);

    void MaleInDC(HDC dc, const tRechteckS* sicht, bool gefuellt, bool markenZeigen, bool eigenerStift,
                  int32_t markiert, const tWeltAbbildung& abbildung);
    void StartBeiLinksOben();
    void FuerDachVorbereiten();
    tSimples2DPolygon* FuerDachRunden() { return this; }
    static void MarkierungMalen(HDC dc, const POINT& p, bool mitPinsel);

protected:
    tSimples2DPolygon() = default;
};

// The program's fill of clip views: kind 0 white, 1 solid, 3 the hatch library's hatch (the
// plain hatch while it is absent), else a hatch style; background mode 2 fills the background
// colour first.
struct tClipViewFuellung {
    uint8_t Art = 0;
    int32_t Schraffurstil = 0;
    COLORREF Farbe = 0;
    uint8_t Hintergrundmodus = 0;
    COLORREF Hintergrund = RGB(255, 255, 255);
    uint8_t SchraffurID[16] = {};
};
extern tClipViewFuellung ClipViewFuellung;

// The marker size in pixels of corners and hit tests.
constexpr int32_t PolygonMarkergroesse = 6;

// The memory image of tSimples2DPolygon: the head fields (for readers of derived images).
struct tSimples2DKopf {
    int32_t Farbe = 0, Stiftstil = 0, Anzahl = 0;
};
// Reads and checks the 20-byte head; leaves the cursor after it.
bool Simples2DKopfLesen(tSpeicherCursor& cursor, tSimples2DKopf& kopf);

// An outline clipped from a wall face, with that face's data (none owned).
class tClipAreaPoly : public tBasispolygon {
public:
    static tClipAreaPoly* Create(const tBasispolygon* polygon, int32_t minimum, void* segment,
                                 const uint8_t clipdaten[52], void* materialliste, void* daten);
    void* Segment = nullptr;
    uint8_t Clipdaten[52] = {};
    void* Materialliste = nullptr;
    void* Daten = nullptr;
};
