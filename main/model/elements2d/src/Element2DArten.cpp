// The kinds of 2D elements: lines, polygons (rectangles, polylines), ellipses and arcs, with
// their geometry, drawing and images, and the reader that picks the kind of a stored image.
#include <algorithm>
#include <cmath>

#include "Elemente2D.h"
#include "Geschoss.h"

namespace element2darten_intern {

constexpr float kPi = 3.14159265f;

void Punkt(uint8_t* b, size_t o, const tV2& p) {
    FeldSSetzen(b, o, p.x);
    FeldSSetzen(b, o + 4, p.y);
}
tV2 Punkt(const uint8_t* b, size_t o) { return {FeldS(b, o), FeldS(b, o + 4)}; }

POINT Bild(const tWeltAbbildung& a, const tV2& p) {
    int32_t x, y;
    a.WeltZuBild(p, x, y);
    return {x, y};
}

void Falten(tV2& mi, tV2& ma, const tV2& p) {
    mi = {std::min(mi.x, p.x), std::min(mi.y, p.y)};
    ma = {std::max(ma.x, p.x), std::max(ma.y, p.y)};
}

tV2 Gedreht(const tV2& p, const tV2& z, float w) {
    tV2 r{p.x - z.x, p.y - z.y};
    V2Drehe(r, w);
    return {z.x + r.x, z.y + r.y};
}

void Polylinie(HDC dc, const tWeltAbbildung& a, const std::vector<tV2>& punkte, bool geschlossen, bool fuellen) {
    if (punkte.size() < 2) return;
    std::vector<POINT> p;
    p.reserve(punkte.size() + 1);
    for (const tV2& q : punkte) p.push_back(Bild(a, q));
    if (geschlossen && fuellen) {
        ::Polygon(dc, p.data(), static_cast<int>(p.size()));
        return;
    }
    if (geschlossen) p.push_back(p.front());
    ::Polyline(dc, p.data(), static_cast<int>(p.size()));
}

// A kind's self-sized block: min(stored, wanted) bytes into a zeroed record, the cursor past
// the whole stored block.
bool EigenenBlockLesen(tSpeicherCursor& c, uint8_t* satz, int32_t groesse) {
    std::fill(satz, satz + groesse, 0);
    return BlockAusSpeicherKopieren(satz, c, 4, groesse);
}

void Gemeinsam(tkvElement2D* e, const uint8_t* satz, size_t gruppe, size_t hintergrund) {
    e->GruppenNr = FeldL(satz, gruppe);
    e->Hintergrund = satz[hintergrund] != 0;
}

}  // namespace element2darten_intern

// ---- lines -----------------------------------------------------------------------------------------
// Block, 29 bytes: 0 size | 4 0 | 8 P1 | 16 P2 | 24 group number | 28 background flag

t2DLinie::t2DLinie(tkvEinGeschoss* geschoss, const tV2& a, const tV2& b, const tElement2DEigenschaften& e)
    : tkvElement2D(geschoss, Element2DLinie, e), P1(a), P2(b) {
    BerechneEcken();
}

void t2DLinie::getMinMax(tV2& mi, tV2& ma) {
    mi = {10000, 10000};
    ma = {-10000, -10000};
    element2darten_intern::Falten(mi, ma, P1);
    element2darten_intern::Falten(mi, ma, P2);
}

void t2DLinie::BerechneEcken() {
    tkvElement2D::BerechneEcken();
    // A horizontal or vertical line gets a box 0.1 wide, so it can be picked.
    if (dieEcken[1].x - dieEcken[0].x < 0.0001f) {
        dieEcken[0].x -= 0.05f, dieEcken[3].x -= 0.05f;
        dieEcken[1].x += 0.05f, dieEcken[2].x += 0.05f;
    }
    if (dieEcken[3].y - dieEcken[0].y < 0.0001f) {
        dieEcken[0].y -= 0.05f, dieEcken[1].y -= 0.05f;
        dieEcken[2].y += 0.05f, dieEcken[3].y += 0.05f;
    }
}

void t2DLinie::VerschiebeUm(const tV2& d, bool mitUndo) {
    MoveMitUndoRahmen([&] {
        V2AddiereAuf(P1, d);
        V2AddiereAuf(P2, d);
    }, mitUndo);
}

void t2DLinie::RotierenUmRefPunkt(const tV2& z, float w) {
    P1 = element2darten_intern::Gedreht(P1, z, w);
    P2 = element2darten_intern::Gedreht(P2, z, w);
    BerechneEcken();
}

void t2DLinie::Umriss(HDC dc, const tWeltAbbildung& a, bool) {
    element2darten_intern::Polylinie(dc, a, {P1, P2}, false, false);
}

bool t2DLinie::EigenesSchreiben(tSpeicherCursor& c) {
    uint8_t b[29] = {};
    FeldLSetzen(b, 0, 29);
    element2darten_intern::Punkt(b, 8, P1);
    element2darten_intern::Punkt(b, 16, P2);
    FeldLSetzen(b, 24, GruppenNr);
    b[28] = Hintergrund ? 1 : 0;
    return InSpeicherKopieren(c, b, 29);
}

tkvElement2D* t2DLinie::Kopie(tkvEinGeschoss* g) { return new t2DLinie(g, P1, P2, Eigenschaften); }

void t2DLinie::GeometrieSetzen(const std::vector<tV2>& g) {
    if (g.size() < 2) return;
    P1 = g[0];
    P2 = g[1];
    BerechneEcken();
}

// ---- polygons, rectangles, polylines ---------------------------------------------------------------
// Block, 17 bytes: 0 size | 4 0 | 8 group number | 12 point count n | 16 background flag; then
// the n points

t2DPoly::t2DPoly(tkvEinGeschoss* geschoss, uint8_t art, tSimples2DPolygon* umriss, const tElement2DEigenschaften& e)
    : tkvElement2D(geschoss, art, e), dasPoly(umriss) {
    BerechneEcken();
}

t2DPoly::~t2DPoly() { delete dasPoly; }

void t2DPoly::getMinMax(tV2& mi, tV2& ma) {
    mi = {10000, 10000};
    ma = {-10000, -10000};
    for (int32_t i = 0; dasPoly && i < dasPoly->Anzahl; ++i) element2darten_intern::Falten(mi, ma, dasPoly->PunkteFeld[i]);
}

void t2DPoly::BerechneEcken() {
    if (!dasPoly || dasPoly->Anzahl == 0) return;
    tkvElement2D::BerechneEcken();
}

void t2DPoly::DiePosition(tV2& p) {
    if (dasPoly) dasPoly->Mittelpunkt(p);
}

void t2DPoly::VerschiebeUm(const tV2& d, bool mitUndo) {
    MoveMitUndoRahmen([&] {
        if (dasPoly) dasPoly->Verschieben(d);
    }, mitUndo);
}

void t2DPoly::RotierenUmRefPunkt(const tV2& z, float w) {
    if (!dasPoly) return;
    dasPoly->DreheUm(z, w);
    BerechneEcken();
}

void t2DPoly::Umriss(HDC dc, const tWeltAbbildung& a, bool mitFuellung) {
    const std::vector<tV2> punkte = Geometrie();
    element2darten_intern::Polylinie(dc, a, punkte, !Offen(), mitFuellung && !Offen());
}

bool t2DPoly::EigenesSchreiben(tSpeicherCursor& c) {
    const int32_t n = dasPoly ? dasPoly->Anzahl : 0;
    uint8_t b[17] = {};
    FeldLSetzen(b, 0, 17);
    FeldLSetzen(b, 8, GruppenNr);
    FeldLSetzen(b, 12, n);
    b[16] = Hintergrund ? 1 : 0;
    bool ok = InSpeicherKopieren(c, b, 17);
    for (int32_t i = 0; i < n; ++i) ok = ok && SchreibeS(c, dasPoly->PunkteFeld[i].x) && SchreibeS(c, dasPoly->PunkteFeld[i].y);
    return ok;
}

tkvElement2D* t2DPoly::Kopie(tkvEinGeschoss* g) {
    return new t2DPoly(g, Elementtyp, tSimples2DPolygon::Kopie(dasPoly), Eigenschaften);
}

std::vector<tV2> t2DPoly::Geometrie() {
    if (!dasPoly) return {};
    return std::vector<tV2>(dasPoly->PunkteFeld, dasPoly->PunkteFeld + dasPoly->Anzahl);
}

void t2DPoly::GeometrieSetzen(const std::vector<tV2>& g) {
    std::unique_ptr<tSimples2DPolygon> p(tSimples2DPolygon::CreateAusPunkten(
        g.data(), static_cast<int32_t>(g.size()) - 1, dasPoly ? dasPoly->Farbe : 0, dasPoly ? dasPoly->Stiftstil : 0));
    neuesPolygon(p.get());
}

void t2DPoly::neuesPolygon(const tBasispolygon* umriss) {
    if (!umriss) return;
    tSimples2DPolygon* neu = tSimples2DPolygon::CreateKopie(umriss, dasPoly ? dasPoly->Farbe : 0,
                                                            dasPoly ? dasPoly->Stiftstil : 0);
    if (!neu) return;
    delete dasPoly;
    dasPoly = neu;
    BerechneEcken();
}

void t2DPoly::neuesPolygonMitUNDO(const tBasispolygon* umriss) {
    if (!umriss) return;
    // Without undo recording (a replay, a load) the outline is replaced all the same.
    const bool mitUndo = UndoschrittBeginnen(4);
    neuesPolygon(umriss);
    if (mitUndo) UndoschrittBeenden(true);
}

// ---- ellipses ----------------------------------------------------------------------------------------
// Block, 49 bytes: 0 size | 4 0 | 8 centre | 16 radius x | 20 radius y | 24 upper left | 32 lower
// right | 40 group number | 44 background flag | 45 rotation

t2DEllipse::t2DEllipse(tkvEinGeschoss* geschoss, const tV2& mitte, float rx, float ry, const tElement2DEigenschaften& e)
    : tkvElement2D(geschoss, Element2DKreis, e), Mittelpunkt(mitte), RadiusX(std::fabs(rx)), RadiusY(std::fabs(ry)) {
    BoxAusRadien();
    BerechneEcken();
}

t2DEllipse::t2DEllipse(tkvEinGeschoss* geschoss, uint8_t art, const tV2& mitte, const tV2& a, const tV2& b,
                       const tElement2DEigenschaften& e)
    : tkvElement2D(geschoss, art, e), Mittelpunkt(mitte) {
    LinksOben = {std::min(a.x, b.x), std::max(a.y, b.y)};
    RechtsUnten = {std::max(a.x, b.x), std::min(a.y, b.y)};
    RadiusX = std::fabs(mitte.x - LinksOben.x);
    RadiusY = std::fabs(mitte.y - LinksOben.y);
    BerechneEcken();
}

void t2DEllipse::BoxAusRadien() {
    LinksOben = {Mittelpunkt.x - RadiusX, Mittelpunkt.y + RadiusY};
    RechtsUnten = {Mittelpunkt.x + RadiusX, Mittelpunkt.y - RadiusY};
}

void t2DEllipse::getMinMax(tV2& mi, tV2& ma) {
    mi = {10000, 10000};
    ma = {-10000, -10000};
    element2darten_intern::Falten(mi, ma, LinksOben);
    element2darten_intern::Falten(mi, ma, RechtsUnten);
}

void t2DEllipse::BerechneEcken() {
    dieEcken[0] = {LinksOben.x, RechtsUnten.y};
    dieEcken[1] = RechtsUnten;
    dieEcken[2] = {RechtsUnten.x, LinksOben.y};
    dieEcken[3] = LinksOben;
    V2Mitte(LinksOben, RechtsUnten, Mittelpunkt);
}

void t2DEllipse::VerschiebeUm(const tV2& d, bool mitUndo) {
    MoveMitUndoRahmen([&] {
        V2AddiereAuf(Mittelpunkt, d);
        BoxAusRadien();
    }, mitUndo);
}

void t2DEllipse::RotierenUmRefPunkt(const tV2& z, float w) {
    // The box stays axis-parallel: only the centre travels round the point.
    Mittelpunkt = element2darten_intern::Gedreht(Mittelpunkt, z, w);
    BoxAusRadien();
    BerechneEcken();
}

void t2DEllipse::RotiereRelativ(const tV2& z, float w) {
    Mittelpunkt = element2darten_intern::Gedreht(Mittelpunkt, z, w);
    Drehung -= w;
    BoxAusRadien();
    BerechneEcken();
}

std::vector<tV2> t2DEllipse::Umrisspunkte(int32_t n) const {
    std::vector<tV2> p;
    p.reserve(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const float w = 2 * element2darten_intern::kPi * static_cast<float>(k) / static_cast<float>(n - 1);
        tV2 q{RadiusX * std::cos(w), RadiusY * std::sin(w)};
        V2Drehe(q, Drehung);
        p.push_back({Mittelpunkt.x + q.x, Mittelpunkt.y + q.y});
    }
    return p;
}

void t2DEllipse::Umriss(HDC dc, const tWeltAbbildung& a, bool mitFuellung) {
    element2darten_intern::Polylinie(dc, a, Umrisspunkte(), true, mitFuellung);
}

bool t2DEllipse::EigenesSchreiben(tSpeicherCursor& c) {
    uint8_t b[49] = {};
    FeldLSetzen(b, 0, 49);
    element2darten_intern::Punkt(b, 8, Mittelpunkt);
    FeldSSetzen(b, 16, RadiusX);
    FeldSSetzen(b, 20, RadiusY);
    element2darten_intern::Punkt(b, 24, LinksOben);
    element2darten_intern::Punkt(b, 32, RechtsUnten);
    FeldLSetzen(b, 40, GruppenNr);
    b[44] = Hintergrund ? 1 : 0;
    FeldSSetzen(b, 45, Drehung);
    return InSpeicherKopieren(c, b, 49);
}

tkvElement2D* t2DEllipse::Kopie(tkvEinGeschoss* g) {
    auto* k = new t2DEllipse(g, Mittelpunkt, RadiusX, RadiusY, Eigenschaften);
    k->Elementtyp = Elementtyp;
    k->Drehung = Drehung;
    return k;
}

std::vector<tV2> t2DEllipse::Geometrie() { return {Mittelpunkt, {RadiusX, RadiusY}, {Drehung, 0}}; }

void t2DEllipse::GeometrieSetzen(const std::vector<tV2>& g) {
    if (g.size() < 3) return;
    Mittelpunkt = g[0];
    RadiusX = g[1].x;
    RadiusY = g[1].y;
    Drehung = g[2].x;
    BoxAusRadien();
    BerechneEcken();
}

// ---- arcs ----------------------------------------------------------------------------------------------
// Block, 49 bytes: 0 size | 4 0 | 8 upper left | 16 lower right | 24 start | 32 end | 40 group
// number | 44 background flag | 45 rotation (elliptic arcs; 0 for circular ones)

t2DBogen::t2DBogen(tkvEinGeschoss* geschoss, uint8_t art, const tV2& a, const tV2& b, const tV2& start,
                   const tV2& ende, const tElement2DEigenschaften& e)
    : tkvElement2D(geschoss, art, e), startP(start), endeP(ende) {
    linksOben = {std::min(a.x, b.x), std::max(a.y, b.y)};
    rechtsUnten = {std::max(a.x, b.x), std::min(a.y, b.y)};
    Ableiten();
}

void t2DBogen::Ableiten() {
    using namespace element2darten_intern;
    V2Mitte(linksOben, rechtsUnten, mp);
    if (Elementtyp == Element2DKreisBogen) {
        radiusX = radiusY = V2Abstand(mp, startP);
        linksOben = {mp.x - radiusX, mp.y + radiusX};
        rechtsUnten = {mp.x + radiusX, mp.y - radiusX};
    } else {
        radiusX = (rechtsUnten.x - linksOben.x) / 2;
        radiusY = (linksOben.y - rechtsUnten.y) / 2;
    }
    const float a = V2Winkel({startP.x - mp.x, startP.y - mp.y});
    startWinkel = a > 0 ? 2 * kPi - a : -a;
    tV2 u{mp.x - startP.x, mp.y - startP.y};
    V2Normieren(u);
    const tV2 v{u.y, -u.x};
    const tV2 e{endeP.x - mp.x, endeP.y - mp.y};
    const float b = std::atan2(e.x * v.x + e.y * v.y, e.x * u.x + e.y * u.y);
    const float s = kPi - b;
    endWinkel = s > 0 ? -s : s;
    BerechneEcken();
}

float t2DBogen::Bogenwinkel() const {
    const float w = -endWinkel;
    return w <= 0 ? 2 * element2darten_intern::kPi : w;
}

std::vector<tV2> t2DBogen::Bogenpunkte() const {
    const float a0 = V2Winkel({startP.x - mp.x, startP.y - mp.y});
    const float sweep = Bogenwinkel();
    const int32_t n = std::max(2, static_cast<int32_t>(sweep / (2 * element2darten_intern::kPi) * 112) + 1);
    std::vector<tV2> p;
    p.reserve(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const float w = a0 + sweep * static_cast<float>(k) / static_cast<float>(n - 1);
        tV2 q{radiusX * std::cos(w), radiusY * std::sin(w)};
        V2Drehe(q, Drehung);
        p.push_back({mp.x + q.x, mp.y + q.y});
    }
    return p;
}

void t2DBogen::getMinMax(tV2& mi, tV2& ma) {
    mi = {10000, 10000};
    ma = {-10000, -10000};
    element2darten_intern::Falten(mi, ma, linksOben);
    element2darten_intern::Falten(mi, ma, rechtsUnten);
}

void t2DBogen::BerechneEcken() {
    dieEcken[0] = {linksOben.x, rechtsUnten.y};
    dieEcken[1] = rechtsUnten;
    dieEcken[2] = {rechtsUnten.x, linksOben.y};
    dieEcken[3] = linksOben;
}

void t2DBogen::VerschiebeUm(const tV2& d, bool mitUndo) {
    MoveMitUndoRahmen([&] {
        for (tV2* p : {&linksOben, &rechtsUnten, &startP, &endeP}) V2AddiereAuf(*p, d);
        Ableiten();
    }, mitUndo);
}

void t2DBogen::RotierenUmRefPunkt(const tV2& z, float w) {
    using namespace element2darten_intern;
    const tV2 mitte = Gedreht(mp, z, w);
    startP = Gedreht(startP, z, w);
    endeP = Gedreht(endeP, z, w);
    linksOben = {mitte.x - radiusX, mitte.y + radiusY};
    rechtsUnten = {mitte.x + radiusX, mitte.y - radiusY};
    Ableiten();
}

void t2DBogen::Umriss(HDC dc, const tWeltAbbildung& a, bool) {
    element2darten_intern::Polylinie(dc, a, Bogenpunkte(), false, false);
}

bool t2DBogen::EigenesSchreiben(tSpeicherCursor& c) {
    using namespace element2darten_intern;
    uint8_t b[49] = {};
    FeldLSetzen(b, 0, 49);
    Punkt(b, 8, linksOben);
    Punkt(b, 16, rechtsUnten);
    Punkt(b, 24, startP);
    Punkt(b, 32, endeP);
    FeldLSetzen(b, 40, GruppenNr);
    b[44] = Hintergrund ? 1 : 0;
    FeldSSetzen(b, 45, Elementtyp == Element2DEllipsenBogen ? Drehung : 0.0f);
    return InSpeicherKopieren(c, b, 49);
}

tkvElement2D* t2DBogen::Kopie(tkvEinGeschoss* g) {
    auto* k = new t2DBogen(g, Elementtyp, linksOben, rechtsUnten, startP, endeP, Eigenschaften);
    k->Drehung = Drehung;
    return k;
}

void t2DBogen::GeometrieSetzen(const std::vector<tV2>& g) {
    if (g.size() < 4) return;
    linksOben = g[0];
    rechtsUnten = g[1];
    startP = g[2];
    endeP = g[3];
    Ableiten();
}

// ---- reading ---------------------------------------------------------------------------------------------

tkvElement2D* tkvElement2D::AusSpeicher(tSpeicherCursor& c, tkvEinGeschoss* geschoss, std::string& fehler) {
    using namespace element2darten_intern;
    tSpeicherCursor k = c;
    uint8_t basis[Element2DBasisGroesse];
    if (!EigenenBlockLesen(k, basis, Element2DBasisGroesse)) {
        fehler = "2D-Element: Grundblock beschaedigt";
        return nullptr;
    }
    const uint8_t art = basis[12];
    tElement2DEigenschaften e;
    Element2DEigenschaftenLesen(basis + 13, e);
    uint8_t satz[49];
    tkvElement2D* neu = nullptr;
    switch (art) {
        case Element2DLinie:
            if (!EigenenBlockLesen(k, satz, 29)) break;
            neu = new t2DLinie(geschoss, Punkt(satz, 8), Punkt(satz, 16), e);
            Gemeinsam(neu, satz, 24, 28);
            break;
        case Element2DRechteck:
        case Element2DRechteckGedreht:
        case Element2DPoly:
        case Element2DPolyLinie: {
            if (!EigenenBlockLesen(k, satz, 17)) break;
            const int32_t n = FeldL(satz, 12);
            if (n < 0 || static_cast<size_t>(n) > k.Rest() / 8) break;
            std::vector<tV2> punkte(static_cast<size_t>(n));
            bool ok = true;
            for (tV2& p : punkte) ok = ok && LeseS(k, p.x) && LeseS(k, p.y);
            if (!ok) break;
            // A rotated rectangle reads back as a plain rectangle.
            const uint8_t gelesen = art == Element2DRechteckGedreht ? Element2DRechteck : art;
            tSimples2DPolygon* umriss = n > 0 ? tSimples2DPolygon::CreateAusPunkten(punkte.data(), n - 1, 0, e.Stil)
                                              : new tSimples2DPolygon(4, 0, e.Stil);
            neu = new t2DPoly(geschoss, gelesen, umriss, e);
            Gemeinsam(neu, satz, 8, 16);
            break;
        }
        case Element2DKreis:
        case Element2DEllipse: {
            if (!EigenenBlockLesen(k, satz, 49)) break;
            auto* el = new t2DEllipse(geschoss, Punkt(satz, 8), FeldS(satz, 16), FeldS(satz, 20), e);
            el->Elementtyp = art;
            el->Drehung = FeldS(satz, 45);
            neu = el;
            Gemeinsam(neu, satz, 40, 44);
            break;
        }
        case Element2DKreisBogen:
        case Element2DEllipsenBogen: {
            if (!EigenenBlockLesen(k, satz, 49)) break;
            auto* b = new t2DBogen(geschoss, art, Punkt(satz, 8), Punkt(satz, 16), Punkt(satz, 24), Punkt(satz, 32), e);
            if (art == Element2DEllipsenBogen) b->Drehung = FeldS(satz, 45);
            neu = b;
            Gemeinsam(neu, satz, 40, 44);
            break;
        }
        default:
            fehler.clear();   // a kind this program does not know ends the block
            return nullptr;
    }
    if (!neu) {
        fehler = "2D-Element: Abbild beschaedigt";
        return nullptr;
    }
    // The background flag of the kind's block wins over the base block's (older images lack it).
    neu->inGruppe = basis[85] != 0;
    c = k;
    return neu;
}
