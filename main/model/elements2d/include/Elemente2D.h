// Free 2D drawing elements of a storey's plan: lines, circles and ellipses, rectangles,
// polygons, polylines and circular and elliptic arcs. Each is a selectable element of one
// storey, lives in that storey's 2D element collection (which owns it and records insertions and
// deletions as undo steps), draws itself with the line type and fill of its 72-byte property
// record and is stored in the building's 2D element block.
//
// Plan coordinates: x to the right, y up, metres. Every image starts with the 87-byte base block
// (its storey id at offset 8, its kind at offset 12), followed by the kind's own self-sized block.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Basispolygon.h"
#include "Elementsammlungen.h"
#include "Selektierbares.h"

class tkvEinGeschoss;
class tovpGebaeude;

constexpr int32_t Element2DTypeInfo = 56;
constexpr int32_t Element2DBasisGroesse = 87;
constexpr int32_t Element2DUndoResID = 4968;   // "2D-Element"
constexpr uint32_t kArtElemente2D = 0x900000;

// Element kinds.
constexpr uint8_t Element2DLinie = 0, Element2DKreis = 1, Element2DRechteck = 2, Element2DRechteckGedreht = 3,
                  Element2DPoly = 4, Element2DPolyLinie = 5, Element2DEllipse = 6, Element2DKreisBogen = 7,
                  Element2DEllipsenBogen = 8, Element2DText = 9;

// Line type, fill, opacity and pattern of a 2D element: 72 bytes, stored byte for byte.
struct tElement2DEigenschaften {
    uint8_t Werkzeugmarke = 0;
    int32_t Stil = 1;                 // 0 no line, 1 solid .. 5; from 6 extended line types
    float Dicke = 0;                  // millimetres
    float Farbe[3] = {0, 0, 0};
    uint8_t Style = 0;                // fill: 0 none, 1 solid, 2 Windows hatch, 3.. catalogue hatch
    int32_t HatchStyle = 0;
    uint32_t FillColor = 0;           // 0x00BBGGRR
    uint8_t BkMode = 1;
    uint32_t BkColor = 0;
    uint8_t Alpha = 0;
    uint8_t HatchID[16] = {};
    int32_t Transparenz = 255;        // opacity of the fill
    float Fuellfarbe[3] = {1, 1, 1};
    int32_t Fuellmuster = 0;
};
constexpr int32_t Element2DEigenschaftenGroesse = 72;
void Element2DEigenschaftenSchreiben(const tElement2DEigenschaften& e, uint8_t* ziel);
void Element2DEigenschaftenLesen(const uint8_t* quelle, tElement2DEigenschaften& e);

// The defaults of the drawing tools (line, rectangle, polygon and polyline, circle, ellipse).
enum class tElement2DVorgabe { Linie, Rechteck, Poly, Kreis, Ellipse };
tElement2DEigenschaften& Element2DVorgabe(tElement2DVorgabe welche);

class tElement2DSammlung;

class tkvElement2D : public tkvInNurEinemGeschossSelektierbares {
public:
    tkvElement2D(tkvEinGeschoss* geschoss, uint8_t art, const tElement2DEigenschaften& eigenschaften);

    uint8_t Elementtyp = 0;
    tElement2DEigenschaften Eigenschaften;
    bool inGruppe = false;
    int32_t GruppenNr = -1;
    bool Hintergrund = false;
    tElement2DSammlung* meineSammlung = nullptr;   // set by the collection on insertion

    int32_t TypeInfoID() override { return Element2DTypeInfo; }
    int32_t PickTypeInfoID() override { return Element2DTypeInfo; }
    bool KannAlsQuelleDienen() override { return false; }
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    bool inEigenesGeschossEinfuegen(bool melden, bool mitUndo) override;
    void VerschiebeHorizontal(const tV2& d) override { VerschiebeUm(d, false); }
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    int32_t nBytesZumSpeichern() override { return Element2DBasisGroesse + nBytesEigen(); }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    // The 2D display of another 2D element (the source, given as the element) as one undo step.
    void Eigenschaften2DSetzenEX(const void* quelle, int32_t x) override;

    // ---- what each kind adds ----
    virtual void DiePosition(tV2& p) { p = {}; }
    virtual void VerschiebeUm(const tV2& d, bool mitUndo);
    virtual void RotierenUmRefPunkt(const tV2& zentrum, float winkel) = 0;
    virtual void getMinMax(tV2& minimum, tV2& maximum) = 0;
    virtual void BerechneEcken();
    // Draws the element's geometry with the context's pen (and fill for closed kinds).
    virtual void Umriss(HDC dc, const tWeltAbbildung& a, bool mitFuellung) = 0;
    virtual int32_t nBytesEigen() = 0;
    virtual bool EigenesSchreiben(tSpeicherCursor& c) = 0;
    // A new element of the same kind and geometry in the storey (not inserted).
    virtual tkvElement2D* Kopie(tkvEinGeschoss* geschoss) = 0;
    // Geometry kept by the undo step of a move or an edit: saved and exchanged whole.
    virtual std::vector<tV2> Geometrie() = 0;
    virtual void GeometrieSetzen(const std::vector<tV2>& g) = 0;

    // Reads one element image (base block and the kind's block) for the storey; nil with the
    // reason for a damaged image or an unknown kind (the cursor then stays put).
    static tkvElement2D* AusSpeicher(tSpeicherCursor& c, tkvEinGeschoss* geschoss, std::string& fehler);

protected:
    virtual void MoveMitUndoRahmen(const std::function<void()>& aenderung, bool mitUndo);
    bool BasisSchreiben(tSpeicherCursor& c);
};

class t2DLinie : public tkvElement2D {
public:
    t2DLinie(tkvEinGeschoss* geschoss, const tV2& a, const tV2& b, const tElement2DEigenschaften& e);
    tV2 P1, P2;

    int32_t UndoResID() override { return 5027; }   // "2D-Linie"
    void DiePosition(tV2& p) override { V2Mitte(P1, P2, p); }
    void VerschiebeUm(const tV2& d, bool mitUndo) override;
    void RotierenUmRefPunkt(const tV2& zentrum, float winkel) override;
    void getMinMax(tV2& minimum, tV2& maximum) override;
    void BerechneEcken() override;
    void Umriss(HDC dc, const tWeltAbbildung& a, bool mitFuellung) override;
    bool HoleLinie(tV2& a, tV2& b) override {
        a = P1;
        b = P2;
        return true;
    }
    int32_t nBytesEigen() override { return 29; }
    bool EigenesSchreiben(tSpeicherCursor& c) override;
    tkvElement2D* Kopie(tkvEinGeschoss* geschoss) override;
    std::vector<tV2> Geometrie() override { return {P1, P2}; }
    void GeometrieSetzen(const std::vector<tV2>& g) override;
};

// Polygon (kind 4), rectangle (2, 3) and open polyline (5): an owned outline.
class t2DPoly : public tkvElement2D {
public:
    // Takes the outline.
    t2DPoly(tkvEinGeschoss* geschoss, uint8_t art, tSimples2DPolygon* umriss, const tElement2DEigenschaften& e);
    ~t2DPoly() override;
    tSimples2DPolygon* dasPoly = nullptr;

    int32_t UndoResID() override { return Element2DUndoResID; }
    bool polyPunkteEditierbar() override { return true; }
    // A triangle keeps its three points.
    bool polyPunkteLoeschbar() override { return dasPoly && dasPoly->Anzahl > 3; }
    void DiePosition(tV2& p) override;
    void VerschiebeUm(const tV2& d, bool mitUndo) override;
    void RotierenUmRefPunkt(const tV2& zentrum, float winkel) override;
    void getMinMax(tV2& minimum, tV2& maximum) override;
    void BerechneEcken() override;
    void Umriss(HDC dc, const tWeltAbbildung& a, bool mitFuellung) override;
    int32_t nBytesEigen() override { return 17 + 8 * (dasPoly ? dasPoly->Anzahl : 0); }
    bool EigenesSchreiben(tSpeicherCursor& c) override;
    tkvElement2D* Kopie(tkvEinGeschoss* geschoss) override;
    std::vector<tV2> Geometrie() override;
    void GeometrieSetzen(const std::vector<tV2>& g) override;
    bool Offen() const { return Elementtyp == Element2DPolyLinie; }

    // Takes a copy of the outline's points (the argument stays the caller's); nil changes nothing.
    virtual void neuesPolygon(const tBasispolygon* umriss);
    // The same as one undo step "-Umriss bearbeiten"; without undo recording it still replaces.
    virtual void neuesPolygonMitUNDO(const tBasispolygon* umriss);
};

// Circle (kind 1) and ellipse (kind 6): an axis-parallel box with centre, radii and a rotation.
class t2DEllipse : public tkvElement2D {
public:
    t2DEllipse(tkvEinGeschoss* geschoss, const tV2& mitte, float rx, float ry, const tElement2DEigenschaften& e);
    // The ellipse in the box of two corners around the centre.
    t2DEllipse(tkvEinGeschoss* geschoss, uint8_t art, const tV2& mitte, const tV2& a, const tV2& b,
               const tElement2DEigenschaften& e);
    tV2 Mittelpunkt;
    float RadiusX = 0, RadiusY = 0;
    tV2 LinksOben, RechtsUnten;
    float Drehung = 0;

    int32_t UndoResID() override { return Element2DUndoResID; }
    void DiePosition(tV2& p) override { p = Mittelpunkt; }
    void VerschiebeUm(const tV2& d, bool mitUndo) override;
    void RotierenUmRefPunkt(const tV2& zentrum, float winkel) override;
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    void getMinMax(tV2& minimum, tV2& maximum) override;
    void BerechneEcken() override;
    void Umriss(HDC dc, const tWeltAbbildung& a, bool mitFuellung) override;
    int32_t nBytesEigen() override { return 49; }
    bool EigenesSchreiben(tSpeicherCursor& c) override;
    tkvElement2D* Kopie(tkvEinGeschoss* geschoss) override;
    std::vector<tV2> Geometrie() override;
    void GeometrieSetzen(const std::vector<tV2>& g) override;
    // 37 points round the (rotated) ellipse, for outlines and exports.
    std::vector<tV2> Umrisspunkte(int32_t n = 37) const;

private:
    void BoxAusRadien();
};

// Circular arc (kind 7) and elliptic arc (kind 8), as the GDI defines arcs: the box of the whole
// circle or ellipse, and a start and an end point whose rays from the centre bound the arc,
// which runs counter-clockwise in the plan from start to end.
class t2DBogen : public tkvElement2D {
public:
    t2DBogen(tkvEinGeschoss* geschoss, uint8_t art, const tV2& a, const tV2& b, const tV2& start, const tV2& ende,
             const tElement2DEigenschaften& e);
    tV2 linksOben, rechtsUnten, startP, endeP, mp;
    float radiusX = 0, radiusY = 0;
    float startWinkel = 0;   // clockwise as seen on the screen, [0, 2 pi)
    float endWinkel = 0;     // minus the counter-clockwise sweep, (-2 pi, 0]
    float Drehung = 0;

    int32_t UndoResID() override { return Element2DUndoResID; }
    void DiePosition(tV2& p) override { p = mp; }
    void VerschiebeUm(const tV2& d, bool mitUndo) override;
    void RotierenUmRefPunkt(const tV2& zentrum, float winkel) override;
    void getMinMax(tV2& minimum, tV2& maximum) override;
    void BerechneEcken() override;
    void Umriss(HDC dc, const tWeltAbbildung& a, bool mitFuellung) override;
    int32_t nBytesEigen() override { return 49; }
    bool EigenesSchreiben(tSpeicherCursor& c) override;
    tkvElement2D* Kopie(tkvEinGeschoss* geschoss) override;
    std::vector<tV2> Geometrie() override { return {linksOben, rechtsUnten, startP, endeP}; }
    void GeometrieSetzen(const std::vector<tV2>& g) override;
    // The counter-clockwise sweep in radians, (0, 2 pi]; a full turn when start and end rays agree.
    float Bogenwinkel() const;
    std::vector<tV2> Bogenpunkte() const;

private:
    void Ableiten();
};

// The 2D elements of one storey, in drawing order; owns them.
class tElement2DSammlung : public tGeschossSammlung {
public:
    tElement2DSammlung();
    tkvElement2D* ElementNr(int32_t i) const;
    void Insert(void* item) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus);
};

// The collection of a storey (made on first use; freed with Elemente2DFreigeben).
tElement2DSammlung& Elemente2DVon(tkvEinGeschoss* geschoss);
bool Elemente2DVorhanden(const tkvEinGeschoss* geschoss);
void Elemente2DFreigeben(tkvEinGeschoss* geschoss);
void Elemente2DAlleFreigeben();
// Inserts an element into its storey, as an undo step when mitUndo.
void Element2DEinfuegen(tkvElement2D* element, bool mitUndo);

// The building's block {12, 0, count} of all its storeys' 2D elements, and its reader (an element
// of an unknown kind ends the block; a damaged header or newer version: false, nothing read).
bool Elemente2DBlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
bool Elemente2DBlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
// Registers the block with the project file and the storeys' 2D elements as a plan layer.
void Elemente2DBlockAnmelden();
struct tPlanMalAuftrag;
void Elemente2DMalen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag);
// The storey's 2D elements for the plan's picking.
void Elemente2DPicken(tkvEinGeschoss* geschoss, const std::function<void(tkvSelektierbares*)>& besucher);
