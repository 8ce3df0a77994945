// The base of supports and chimneys: shared records, placement, outline, undo and collection.
#include "Gebautes.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Elementblock.h"
#include "ExtDC.h"
#include "Fangkandidaten.h"
#include "Geschoss.h"
#include "Polygonelement.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace gebautes_intern {

// Turns of at most 0.001 degree are taken as none.
constexpr float kKleinsterWinkel = 0.000017453292f;

// Insertion (kind 0) and deletion (kind 1): the element lives in the step while it is out of
// its collection.
class tUndogebautesLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tUndogebautesLoeschen(tovGebautes* e, bool einfuegung)
        : tUnDoSelektierbaresLoeschen(e, einfuegung, e->UndoResID(), einfuegung ? UndoEinfuegen : UndoLoeschenText,
                                      nullptr) {
        Besitz = 1;
    }
    bool Einfuegen() override {
        auto* e = static_cast<tovGebautes*>(Element());
        if (!e || !e->meineSammlung) return false;
        e->meineSammlung->Insert(e);
        e->KonturLoeschen();
        alleWeltbetrachter().ClipbereichSetzen();
        if (tkvEinGeschoss* g = e->dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
        return true;
    }
};

// A move (kind 2): position and angle are exchanged with the element's at every undo and redo.
class tUndoGebaeutesVerschieben : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoGebaeutesVerschieben(tovGebautes* e)
        : tUndoSelektierbaresVeraendern(e, e->UndoResID(), UndoVerschieben, nullptr) {
        Erfassen();
    }
    tV2 Ort;
    float Winkel = 0;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* e = dynamic_cast<tovGebautes*>(Element());
        if (!e) return false;
        const tV2 ort = e->derOrt;
        const float winkel = e->derWinkel();
        if (modus == 0) {
            e->Neue_Position(Ort, Winkel);
            if (tkvEinGeschoss* g = e->dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
        }
        Ort = ort;
        Winkel = winkel;
        return true;
    }
};

// The 2D display taken over: the element's display is exchanged with the held one.
class tUndoGebautes2D : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoGebautes2D(tovGebautes* e) : tUndoSelektierbaresVeraendern(e, 4688, 4689, nullptr) { Erfassen(); }
    tGebautes2D Stand;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* e = dynamic_cast<tovGebautes*>(Element());
        if (!e) return false;
        const tGebautes2D jetzt = e->Hole2D();
        if (modus == 0) {
            e->Setze2D(Stand);
            e->SelbstInvalidieren();
        }
        Stand = jetzt;
        return true;
    }
};

}  // namespace gebautes_intern

namespace gbi = gebautes_intern;

// ---- records ------------------------------------------------------------------------------------------

void SchraffurdatenSchreiben(const tSchraffurdaten& s, uint8_t* z) {
    z[0] = s.Art;
    FeldLSetzen(z, 1, s.Stil);
    FeldLSetzen(z, 5, s.Farbe);
    z[9] = s.Hintergrundmodus;
    FeldLSetzen(z, 10, s.Hintergrundfarbe);
    z[14] = s.Alpha;
    std::memcpy(z + 15, s.GUID, 16);
}

tSchraffurdaten SchraffurdatenLesen(const uint8_t* q) {
    tSchraffurdaten s;
    s.Art = q[0];
    s.Stil = FeldL(q, 1);
    s.Farbe = FeldL(q, 5);
    s.Hintergrundmodus = q[9];
    s.Hintergrundfarbe = FeldL(q, 10);
    s.Alpha = q[14];
    std::memcpy(s.GUID, q + 15, 16);
    return s;
}

void GebautesDatenSchreiben(const tGebautesDaten& d, uint8_t* z) {
    FeldLSetzen(z, 0, d.Typ);
    FeldSSetzen(z, 4, d.Dicke);
    FeldSSetzen(z, 8, d.Breite);
    FeldSSetzen(z, 12, d.Hoehe);
    FeldSSetzen(z, 16, d.Drehung);
    z[20] = d.BisZurDecke;
    std::memcpy(z + 21, d.Textur, sizeof d.Textur);
    z[68] = d.Licht;
    FeldSSetzen(z, 69, d.Abtastdichte);
}

void GebautesDatenLesen(const uint8_t* q, int32_t n, tGebautesDaten& d) {
    uint8_t s[kGebautesDatenGroesse];
    GebautesDatenSchreiben(d, s);
    std::memcpy(s, q, static_cast<size_t>(std::clamp(n, 0, kGebautesDatenGroesse)));
    d.Typ = FeldL(s, 0);
    d.Dicke = FeldS(s, 4);
    d.Breite = FeldS(s, 8);
    d.Hoehe = FeldS(s, 12);
    d.Drehung = FeldS(s, 16);
    d.BisZurDecke = s[20];
    std::memcpy(d.Textur, s + 21, sizeof d.Textur);
    d.Licht = s[68];
    d.Abtastdichte = FeldS(s, 69);
}

void GebautesOberflaecheVorgabe(tGebautesDaten& d) {
    TexPropsVorgabe(d.Textur);
    d.Licht = 1;
    d.Abtastdichte = 0.015f;
}

void AlteTexturUebernehmen(const uint8_t* q, tGebautesDaten& d) {
    uint8_t nummer[4];
    std::memcpy(nummer, q + 1, 4);
    const uint8_t flag = q[0];
    TexPropsVorgabe(d.Textur);
    d.Textur[0] = flag;
    std::memcpy(d.Textur + kTexPropsTexturfeld, nummer, 4);
}

uint32_t FarbeAusRGB(const float* f) {
    return RGB(static_cast<int>(std::lround(f[0] * 255)), static_cast<int>(std::lround(f[1] * 255)),
               static_cast<int>(std::lround(f[2] * 255)));
}

// ---- the element ----------------------------------------------------------------------------------------

tovGebautes::tovGebautes(int32_t typInfo, tkvEinGeschoss* geschoss, tGebautesSammlung* sammlung)
    : tkvInNurEinemGeschossSelektierbares(typInfo, 0, geschoss, nullptr, 0), meineSammlung(sammlung) {}

tovGebautes::~tovGebautes() = default;

float tovGebautes::dieHoehe() {
    tGebautesDaten& d = Daten();
    tkvEinGeschoss* g = dasGeschoss();
    if (d.BisZurDecke && g) return g->dasNiveau(3) - g->dasNiveau(0) - 0.001f;
    return d.Hoehe;
}

std::array<tV2, 4> tovGebautes::LokaleEcken() {
    const float b = Daten().Breite / 2, d = Daten().Dicke / 2;
    return {{{-b, -d}, {b, -d}, {b, d}, {-b, d}}};
}

tV2 tovGebautes::Platziert(const tV2& l) const {
    tovGebautes* self = const_cast<tovGebautes*>(this);
    const float w = self->derWinkel(), c = std::cos(w), s = std::sin(w);
    return {derOrt.x + l.x * c - l.y * s, derOrt.y + l.x * s + l.y * c};
}

void tovGebautes::BerechneEcken() {
    const std::array<tV2, 4> l = LokaleEcken();
    for (int32_t i = 0; i < 4; ++i) dieEcken[i] = Platziert(l[static_cast<size_t>(i)]);
}

std::array<tV2, 4> tovGebautes::KonturErmitteln() {
    std::array<tV2, 4> k = LokaleEcken();
    for (tV2& p : k) p = Platziert(p);
    return k;
}

const std::array<tV2, 4>& tovGebautes::KonturFuerIIBV() {
    if (!KonturGueltig) {
        dieKontur = KonturErmitteln();
        KonturGueltig = true;
    }
    return dieKontur;
}

void tovGebautes::AnNeuePropsAnpassen(bool) {
    KonturLoeschen();
    BerechneEcken();
    EventAusloesen(32, true);
}

void tovGebautes::Neue_Position(const tV2& p, float winkel) {
    const bool geaendert = winkel != derWinkel() || p.x != derOrt.x || p.y != derOrt.y;
    KonturLoeschen();
    derOrt = p;
    derWinkel() = winkel;
    BerechneEcken();
    if (geaendert) EventAusloesen(8, false);
}

void tovGebautes::Neue_PositionMitUNDO(const tV2& p, float winkel) {
    const bool begonnen = UndoschrittBeginnen(2);
    Neue_Position(p, winkel);
    if (begonnen) UndoschrittBeenden(true);
}

void tovGebautes::NeuerWinkel(float winkel) {
    const float alt = derWinkel();
    KonturLoeschen();
    derWinkel() = winkel;
    BerechneEcken();
    if (alt != winkel) EventAusloesen(8, false);
}

void tovGebautes::RotierenUmRefPunkt(const tV2& bezug, float winkel) {
    if (std::fabs(winkel) <= gbi::kKleinsterWinkel) return;
    const float c = std::cos(winkel), s = std::sin(winkel);
    const tV2 d{derOrt.x - bezug.x, derOrt.y - bezug.y};
    Neue_Position({bezug.x + d.x * c - d.y * s, bezug.y + d.x * s + d.y * c}, derWinkel() + winkel);
}

void tovGebautes::VerschiebeHorizontal(const tV2& d) { Neue_Position({derOrt.x + d.x, derOrt.y + d.y}, derWinkel()); }

void tovGebautes::TransformiereLinear(const tTransformMitDet& t) {
    const tMatrix44& m = t.Matrix;
    const tV2 p{derOrt.x * m.m[0][0] + derOrt.y * m.m[1][0] + m.m[3][0],
                derOrt.x * m.m[0][1] + derOrt.y * m.m[1][1] + m.m[3][1]};
    Neue_Position(p, derWinkel());
    NeuerWinkel(std::atan2(m.m[0][1], m.m[0][0]) + derWinkel());
}

void tovGebautes::RotiereRelativ(const tV2& zentrum, float winkel) { RotierenUmRefPunkt(zentrum, winkel); }

bool tovGebautes::AllgemeinLoeschenIntern(bool& flag) {
    flag = false;
    if (meineSammlung) {
        const int32_t i = meineSammlung->IndexOf(static_cast<TBPObject*>(this));
        if (i >= 0) meineSammlung->AtDelete(i);
    }
    KonturLoeschen();
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    // Without an undo step that keeps it nobody holds the element any more.
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
    return true;
}

tUndoObjekt* tovGebautes::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new gbi::tUndogebautesLoeschen(this, true);
        case 1: return new gbi::tUndogebautesLoeschen(this, false);
        case 2: return new gbi::tUndoGebaeutesVerschieben(this);
        case 4: return new gbi::tUndoGebautes2D(this);
        default: return nullptr;
    }
}

bool tovGebautes::inEigenesGeschossEinfuegen(bool mitUndo, bool) {
    if (!meineSammlung) return false;
    if (mitUndo) meineSammlung->InsertMitUNDO(this);
    else meineSammlung->Insert(this);
    return meineSammlung->IndexOf(static_cast<TBPObject*>(this)) >= 0;
}

std::vector<tV2> tovGebautes::Grundriss3D() { return {dieEcken, dieEcken + 4}; }

kviobjtyp* tovGebautes::Instanz3D() {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g || tmpDeaktiviert) return nullptr;
    const float unten = g->dasNiveau(0);
    return derKoerper.Instanz(Grundriss3D(), unten, unten + dieHoehe());
}

tGebautes2D tovGebautes::Hole2D() {
    tGebautes2D d;
    d.Linie = dieLinie;
    d.Bauteiltyp = derBauteiltyp;
    d.Angewandt = BauteiltypAngewandt;
    return d;
}

void tovGebautes::Setze2D(const tGebautes2D& d) {
    dieLinie = d.Linie;
    derBauteiltyp = d.Bauteiltyp;
    BauteiltypAngewandt = d.Angewandt;
}

void tovGebautes::Eigenschaften2DSetzenEX(const void* quelle, int32_t) {
    auto* q = dynamic_cast<tovGebautes*>(static_cast<tkvSelektierbares*>(const_cast<void*>(quelle)));
    if (!q || q == this || q->TypeInfoID() != TypeInfoID()) return;
    const bool mitUndo = UndoschrittBeginnen(4);
    tGebautes2D d = q->Hole2D();
    d.Bauteiltyp = derBauteiltyp;
    Setze2D(d);
    if (mitUndo) UndoschrittBeenden(true);
    SelbstInvalidieren();
}

void tovGebautes::PunktaufPunktfang(const tV2& p) {
    for (int16_t i = 0; i < 4; ++i) PunktfangKandidat(p, dieEcken[i], this, 1, 0, i, this);
}

void tovGebautes::PunktaufStreckefang(const tV2& p) {
    for (int32_t i = 0; i < 4; ++i) StreckenfangKandidat(p, dieEcken[i], dieEcken[(i + 1) % 4], this);
}

void tovGebautes::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    grauMalen = (modus & 2) != 0;
    if (tmpDeaktiviert || !dc) return;
    MaleVerschoben(dc, ansicht, {0, 0});
}

void tovGebautes::MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& v) {
    if (!dc) return;
    const bool selektiert = FuerMalenSelektiert();
    HGDIOBJ alterStift = nullptr;
    HPEN markierung = nullptr;
    if (selektiert) {
        markierung = ::CreatePen(PS_SOLID, 0, Markierungsfarbe());
        alterStift = dc->SelectObject(markierung);
    }
    SymbolMalen(dc->DC(), tkvINEGSmitPolygon::AbbildungVon(ansicht), {derOrt.x + v.x, derOrt.y + v.y}, derWinkel(),
                selektiert, grauMalen != 0);
    if (markierung) {
        dc->SelectObject(alterStift);
        ::DeleteObject(markierung);
    }
}

// ---- collection ------------------------------------------------------------------------------------------

tovGebautes* tGebautesSammlung::Gebautes(int32_t i) const {
    return dynamic_cast<tovGebautes*>(static_cast<TBPObject*>(At(i)));
}

bool tGebautesSammlung::NeuesEinfuegen(tovGebautes* e) {
    if (!e) return false;
    try {
        e->meineSammlung = this;
        InsertMitUNDO(e);
    } catch (...) {
    }
    if (IndexOf(static_cast<TBPObject*>(e)) < 0) {
        delete e;
        return false;
    }
    if (tkvEinGeschoss* g = e->dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    alleWeltbetrachter().Elementeingefuegt(e, nullptr);
    return true;
}

std::vector<tovGebautes*> tGebautesSammlung::ImGeschoss(tkvEinGeschoss* geschoss) const {
    std::vector<tovGebautes*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tovGebautes* e = Gebautes(i); e && e->dasGeschoss() == geschoss) l.push_back(e);
    return l;
}

bool tGebautesSammlung::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    return ElementblockSchreiben(*this, gebaeude, block);
}

bool tGebautesSammlung::BlockLesen(const std::vector<uint8_t>& block, const char* name, const tLeser& lesen,
                                   std::string& fehler) {
    return ElementblockLesen(
        block, name, [&](tSpeicherCursor& c, std::string& grund) -> tkvSelektierbares* { return lesen(c, grund); },
        [this](tkvSelektierbares* e) {
            static_cast<tovGebautes*>(e)->meineSammlung = this;
            Insert(e);
        },
        fehler);
}
