// The 2D element base: the property record, the base image, drawing with line type and fill,
// undo steps, the storey collections and the building's block.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "Bildarten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Elemente2D.h"
#include "Konstruktionslinien.h"
#include "Planzeichnen.h"
#include "UndoGenerisch.h"

namespace element2d_intern {

constexpr int32_t kKopf = 12;
constexpr int32_t kUmrissBearbeiten = 17013;   // "-Umriss bearbeiten"
constexpr int32_t kAlleLoeschen = 17040;

COLORREF Farbwert(const float f[3]) {
    auto k = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return RGB(k(f[0]), k(f[1]), k(f[2]));
}

COLORREF Blass(COLORREF c) { return ((c >> 2) & 0x3F3F3F) | 0xC0C0C0; }

// Deletion and insertion: the step keeps the element while it is out of its storey.
class tUndoElement2DLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tUndoElement2DLoeschen(tkvElement2D* e, bool einfuegung, int32_t zusatz)
        : tUnDoSelektierbaresLoeschen(e, einfuegung, e->UndoResID(), zusatz, nullptr) {
        Besitz = 1;
    }
    bool Einfuegen() override {
        auto* e = static_cast<tkvElement2D*>(Element());
        if (!e || !e->dasGeschoss()) return false;
        Elemente2DVon(e->dasGeschoss()).Insert(static_cast<TBPObject*>(e));
        return true;
    }
};

// Moves, edits and outline replacements exchange the element's geometry and properties.
class tUndoElement2DGeometrie : public tUndoSelektierbaresVeraendern {
public:
    tUndoElement2DGeometrie(tkvElement2D* e, int32_t zusatz)
        : tUndoSelektierbaresVeraendern(e, e->UndoResID(), zusatz, nullptr) {
        Erfassen();
    }
    std::vector<tV2> Geometrie;
    tElement2DEigenschaften Eigenschaften;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* e = static_cast<tkvElement2D*>(Element());
        if (!e) return false;
        std::vector<tV2> g = e->Geometrie();
        const tElement2DEigenschaften p = e->Eigenschaften;
        if (modus == 0) {
            e->Eigenschaften = Eigenschaften;
            e->GeometrieSetzen(Geometrie);
        }
        Geometrie = std::move(g);
        Eigenschaften = p;
        return true;
    }
};

std::map<const tkvEinGeschoss*, std::unique_ptr<tElement2DSammlung>>& Sammlungen() {
    static std::map<const tkvEinGeschoss*, std::unique_ptr<tElement2DSammlung>> m;
    return m;
}

}  // namespace element2d_intern

// ---- property record -------------------------------------------------------------------------------
// 0 tool mark | 1 line style | 5 width | 9 colour | 21 fill kind | 22 hatch style | 26 fill colour |
// 30 background mode | 31 background colour | 35 alpha | 36 hatch id | 52 opacity | 56 pattern
// colour | 68 pattern number

void Element2DEigenschaftenSchreiben(const tElement2DEigenschaften& e, uint8_t* z) {
    std::memset(z, 0, Element2DEigenschaftenGroesse);
    z[0] = e.Werkzeugmarke;
    FeldLSetzen(z, 1, e.Stil);
    FeldSSetzen(z, 5, e.Dicke);
    for (size_t i = 0; i < 3; ++i) FeldSSetzen(z, 9 + 4 * i, e.Farbe[i]);
    z[21] = e.Style;
    FeldLSetzen(z, 22, e.HatchStyle);
    FeldLSetzen(z, 26, static_cast<int32_t>(e.FillColor));
    z[30] = e.BkMode;
    FeldLSetzen(z, 31, static_cast<int32_t>(e.BkColor));
    z[35] = e.Alpha;
    std::memcpy(z + 36, e.HatchID, 16);
    FeldLSetzen(z, 52, e.Transparenz);
    for (size_t i = 0; i < 3; ++i) FeldSSetzen(z, 56 + 4 * i, e.Fuellfarbe[i]);
    FeldLSetzen(z, 68, e.Fuellmuster);
}

void Element2DEigenschaftenLesen(const uint8_t* q, tElement2DEigenschaften& e) {
    e.Werkzeugmarke = q[0];
    e.Stil = FeldL(q, 1);
    e.Dicke = FeldS(q, 5);
    for (size_t i = 0; i < 3; ++i) e.Farbe[i] = FeldS(q, 9 + 4 * i);
    e.Style = q[21];
    e.HatchStyle = FeldL(q, 22);
    e.FillColor = static_cast<uint32_t>(FeldL(q, 26));
    e.BkMode = q[30];
    e.BkColor = static_cast<uint32_t>(FeldL(q, 31));
    e.Alpha = q[35];
    std::memcpy(e.HatchID, q + 36, 16);
    e.Transparenz = FeldL(q, 52);
    for (size_t i = 0; i < 3; ++i) e.Fuellfarbe[i] = FeldS(q, 56 + 4 * i);
    e.Fuellmuster = FeldL(q, 68);
}

tElement2DEigenschaften& Element2DVorgabe(tElement2DVorgabe welche) {
    static tElement2DEigenschaften vorgaben[5];
    return vorgaben[static_cast<int>(welche)];
}

// ---- the element ----------------------------------------------------------------------------------

tkvElement2D::tkvElement2D(tkvEinGeschoss* geschoss, uint8_t art, const tElement2DEigenschaften& eigenschaften)
    : tkvInNurEinemGeschossSelektierbares(Element2DTypeInfo, 0, geschoss, nullptr, 0),
      Elementtyp(art),
      Eigenschaften(eigenschaften) {}

void tkvElement2D::BerechneEcken() {
    tV2 mi, ma;
    getMinMax(mi, ma);
    dieEcken[0] = {mi.x, mi.y};
    dieEcken[1] = {ma.x, mi.y};
    dieEcken[2] = {ma.x, ma.y};
    dieEcken[3] = {mi.x, ma.y};
}

void tkvElement2D::MoveMitUndoRahmen(const std::function<void()>& aenderung, bool mitUndo) {
    if (mitUndo) UndoschrittBeginnen(2);
    aenderung();
    BerechneEcken();
    if (mitUndo) UndoschrittBeenden(true);
}

void tkvElement2D::VerschiebeUm(const tV2& d, bool mitUndo) {
    MoveMitUndoRahmen([&] {
        std::vector<tV2> g = Geometrie();
        for (tV2& p : g) V2AddiereAuf(p, d);
        GeometrieSetzen(g);
    }, mitUndo);
}

void tkvElement2D::RotiereRelativ(const tV2& zentrum, float winkel) {
    if (std::fabs(winkel) > 0.000017453292f) RotierenUmRefPunkt(zentrum, winkel);
}

bool tkvElement2D::AllgemeinLoeschenIntern(bool& flag) {
    if (meineSammlung) {
        const int32_t i = meineSammlung->IndexOf(static_cast<TBPObject*>(this));
        if (i >= 0) meineSammlung->AtDelete(i);
    }
    flag = true;
    // Without an undo step that keeps it nobody holds the element any more.
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
    return true;
}

tUndoObjekt* tkvElement2D::ErzeugeUndoObjektIntern(int32_t art) {
    using namespace element2d_intern;
    switch (art) {
        case 0: return new tUndoElement2DLoeschen(this, true, UndoEinfuegen);
        case 1: return new tUndoElement2DLoeschen(this, false, UndoLoeschenText);
        case 2: return new tUndoElement2DGeometrie(this, UndoVerschieben);
        case 3: return new tUndoElement2DGeometrie(this, UndoBearbeiten);
        case 4: return new tUndoElement2DGeometrie(this, kUmrissBearbeiten);
        default: return nullptr;
    }
}

bool tkvElement2D::inEigenesGeschossEinfuegen(bool, bool mitUndo) {
    if (!dasGeschoss()) return false;
    Element2DEinfuegen(this, mitUndo);
    return true;
}

void tkvElement2D::Eigenschaften2DSetzenEX(const void* quelle, int32_t) {
    auto* q = dynamic_cast<const tkvElement2D*>(static_cast<const tkvSelektierbares*>(quelle));
    if (!q || q == this) return;
    const bool mitUndo = UndoschrittBeginnen(3);
    Eigenschaften = q->Eigenschaften;
    if (mitUndo) UndoschrittBeenden(true);
    SelbstInvalidieren();
}

tkvSelektierbares* tkvElement2D::KopieVonElement(void* geschoss) {
    if (inGruppe && GruppenNr >= 0) return nullptr;   // a grouped element is copied with its group
    try {
        return Kopie(geschoss ? static_cast<tkvEinGeschoss*>(geschoss) : dasGeschoss());
    } catch (...) {
        return nullptr;
    }
}

void tkvElement2D::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    using namespace element2d_intern;
    if (!dc || tmpDeaktiviert) return;
    const tWeltAbbildung a = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    const bool markiert = FuerMalenSelektiert();
    COLORREF farbe = markiert ? Markierungsfarbe() : Farbwert(Eigenschaften.Farbe);
    if (!markiert && (modus & 2)) farbe = Blass(farbe);
    HDC h = dc->DC();
    // The fill first (solid or a Windows hatch), the outline over it.
    HBRUSH pinsel = nullptr;
    if (Eigenschaften.Style == 1 && Eigenschaften.Transparenz > 0)
        pinsel = ::CreateSolidBrush(Eigenschaften.FillColor);
    else if (Eigenschaften.Style == 2)
        pinsel = ::CreateHatchBrush(std::clamp(Eigenschaften.HatchStyle, 0, 5), Eigenschaften.FillColor);
    HPEN stift = ::CreatePen(Eigenschaften.Stil == 0 ? PS_NULL : PS_SOLID, 0, farbe);
    HGDIOBJ altStift = ::SelectObject(h, stift);
    HGDIOBJ altPinsel = ::SelectObject(h, pinsel ? static_cast<HGDIOBJ>(pinsel) : ::GetStockObject(NULL_BRUSH));
    Umriss(h, a, pinsel != nullptr);
    ::SelectObject(h, altPinsel);
    ::SelectObject(h, altStift);
    ::DeleteObject(stift);
    if (pinsel) ::DeleteObject(pinsel);
}

bool tkvElement2D::BasisSchreiben(tSpeicherCursor& c) {
    uint8_t b[Element2DBasisGroesse] = {};
    FeldLSetzen(b, 0, Element2DBasisGroesse);
    FeldLSetzen(b, 8, dieGeschossVar ? dieGeschossVar->dieGeschossID : 0);
    b[12] = Elementtyp;
    Element2DEigenschaftenSchreiben(Eigenschaften, b + 13);
    b[85] = inGruppe ? 1 : 0;
    b[86] = Hintergrund ? 1 : 0;
    return InSpeicherKopieren(c, b, Element2DBasisGroesse);
}

bool tkvElement2D::inSpeicherSchreiben(tSpeicherCursor& c) {
    tSpeicherCursor k = c;
    if (!BasisSchreiben(k) || !EigenesSchreiben(k)) return false;
    c = k;
    return true;
}

// ---- the collection ---------------------------------------------------------------------------------

tElement2DSammlung::tElement2DSammlung() : tGeschossSammlung(true, 20, 10, element2d_intern::kAlleLoeschen) {}

tkvElement2D* tElement2DSammlung::ElementNr(int32_t i) const {
    return dynamic_cast<tkvElement2D*>(static_cast<TBPObject*>(At(i)));
}

void tElement2DSammlung::Insert(void* item) {
    tGeschossSammlung::Insert(item);
    if (auto* e = dynamic_cast<tkvElement2D*>(static_cast<TBPObject*>(item))) e->meineSammlung = this;
}

void tElement2DSammlung::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    for (int32_t i = 0; i < Count; ++i)
        if (tkvElement2D* e = ElementNr(i)) e->MaleInDC(dc, ansicht, modus);
}

tElement2DSammlung& Elemente2DVon(tkvEinGeschoss* geschoss) {
    auto& m = element2d_intern::Sammlungen();
    auto& s = m[geschoss];
    if (!s) s = std::make_unique<tElement2DSammlung>();
    return *s;
}

bool Elemente2DVorhanden(const tkvEinGeschoss* geschoss) {
    return element2d_intern::Sammlungen().count(geschoss) != 0;
}

void Elemente2DFreigeben(tkvEinGeschoss* geschoss) { element2d_intern::Sammlungen().erase(geschoss); }

void Elemente2DAlleFreigeben() { element2d_intern::Sammlungen().clear(); }

void Element2DEinfuegen(tkvElement2D* element, bool mitUndo) {
    if (!element || !element->dasGeschoss()) return;
    tElement2DSammlung& s = Elemente2DVon(element->dasGeschoss());
    if (mitUndo) s.InsertMitUNDO(element);
    else s.Insert(static_cast<TBPObject*>(element));
}

// ---- the building's block -----------------------------------------------------------------------------

bool Elemente2DBlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    using namespace element2d_intern;
    std::vector<tkvElement2D*> alle;
    for (int32_t g = 0; gebaeude && g < gebaeude->Count(); ++g) {
        tkvEinGeschoss* geschoss = gebaeude->Geschoss(g);
        if (!Elemente2DVorhanden(geschoss)) continue;
        tElement2DSammlung& s = Elemente2DVon(geschoss);
        for (int32_t i = 0; i < s.Count; ++i)
            if (tkvElement2D* e = s.ElementNr(i)) alle.push_back(e);
    }
    block.clear();
    size_t n = kKopf;
    for (tkvElement2D* e : alle) n += static_cast<size_t>(e->nBytesZumSpeichern());
    block.assign(n, 0);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
    bool ok = SchreibeL(c, kKopf) && SchreibeL(c, 0) && SchreibeL(c, static_cast<int32_t>(alle.size()));
    for (tkvElement2D* e : alle) ok = ok && e->inSpeicherSchreiben(c);
    return ok && c.Pos == block.size();
}

bool Elemente2DBlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    using namespace element2d_intern;
    if (block.empty()) return true;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t kopf = 0, version = 0, anzahl = 0;
    if (!LeseL(c, kopf) || !LeseL(c, version) || !LeseL(c, anzahl) || kopf != kKopf || anzahl < 0) {
        fehler = "2D-Elemente: ungueltiger Blockkopf";
        return false;
    }
    if (version > 0) {
        fehler = "Version zu gro\xDF (" + std::to_string(version) + " > 0).";
        return false;
    }
    for (int32_t i = 0; i < anzahl; ++i) {
        if (c.Rest() < static_cast<size_t>(Element2DBasisGroesse)) {
            fehler = "2D-Elemente: Abbild " + std::to_string(i + 1) + " fehlt";
            return false;
        }
        tkvEinGeschoss* g = gebaeude ? gebaeude->GeschossMitID(FeldL(c.Hier(), 8)) : nullptr;
        if (!g) {
            fehler = "2D-Elemente: Geschoss unbekannt";
            return false;
        }
        tkvElement2D* e = tkvElement2D::AusSpeicher(c, g, fehler);
        if (!e) return fehler.empty();   // an unknown kind ends the block; damage fails it
        Element2DEinfuegen(e, false);
    }
    return true;
}

void Elemente2DMalen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
    if (!Elemente2DVorhanden(geschoss)) return;
    tWeltAbbildung a = auftrag.Abbildung;
    Elemente2DVon(geschoss).MaleInDC(&dc, &a, PlanMalModus(auftrag, geschoss));
}

void Elemente2DPicken(tkvEinGeschoss* geschoss, const tElementBesucher& besucher) {
    if (!Elemente2DVorhanden(geschoss)) return;
    const tElement2DSammlung& s = Elemente2DVon(geschoss);
    for (int32_t i = 0; i < s.Count; ++i) besucher(s.ElementNr(i));
}

void Elemente2DBlockAnmelden() {
    PlanSchichtAnmelden(&Elemente2DMalen);
    PlanPickSchichtAnmelden(&Elemente2DPicken);
    tElementbildArt art;
    art.Schreiben = &Elemente2DBlockSchreiben;
    art.Lesen = &Elemente2DBlockLesen;
    ElementbildArtAnmelden(kArtElemente2D, art);
    // The collections refer to storeys: they go with the project that is closed. The key is no
    // chunk id (those are multiples of 16 above a kind), so nothing is written or read under it.
    tProjektbildArt leeren;
    leeren.Leeren = &Elemente2DAlleFreigeben;
    ProjektbildArtAnmelden(kArtElemente2D + 1, leeren);
}
