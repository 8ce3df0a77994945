// Element collections: storey-wide and project-wide sets, polygons, segments, feedback pointers.
#include "Elementsammlungen.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ElementUndo.h"
#include "Geschoss.h"
#include "Selektierbares.h"
#include "Weltbetrachter.h"
#include "Zahlen.h"

bool SchnitteExportieren = false;
namespace {
tIstSchnitt gIstSchnitt = nullptr;
void SanduhrElementsammlungen(bool an) {
    static int32_t stufe = 0;
    static HCURSOR vorher = nullptr;
    if (an) {
        if (stufe++ == 0) vorher = ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
    } else if (stufe > 0 && --stufe == 0) {
        ::SetCursor(vorher);
    }
}

// Runs a delete-all under the hourglass; a failure inside counts as done (true), as the menu
// commands have always answered.
template <typename F>
bool UnterSanduhr(F loeschen) {
    bool r = true;
    SanduhrElementsammlungen(true);
    try {
        r = loeschen();
    } catch (...) {
        r = true;
    }
    SanduhrElementsammlungen(false);
    return r;
}
}  // namespace
void SchnittErkennungSetzen(tIstSchnitt erkennung) { gIstSchnitt = erkennung; }

// ---- project-wide collections ----

namespace {
// Made on the first registration, so it outlives every collection that registers.
std::vector<tGlobaleSammlung*>& Angemeldete() {
    static std::vector<tGlobaleSammlung*> liste;
    return liste;
}
}  // namespace

tGlobaleSammlungAnmeldung::tGlobaleSammlungAnmeldung(tGlobaleSammlung* sammlung) : sammlung_(sammlung) {
    Angemeldete().push_back(sammlung);
}

tGlobaleSammlungAnmeldung::~tGlobaleSammlungAnmeldung() {
    auto& l = Angemeldete();
    l.erase(std::remove(l.begin(), l.end(), sammlung_), l.end());
}

std::vector<tGlobaleSammlung*> AlleGlobalenSammlungen() {
    std::vector<tGlobaleSammlung*> l = Angemeldete();
    std::stable_sort(l.begin(), l.end(), [](const tGlobaleSammlung* a, const tGlobaleSammlung* b) {
        return a->Melderang() < b->Melderang();
    });
    return l;
}

bool GlobaleSammlungenGeschossGeloescht(tkvEinGeschoss* geschoss, bool mitUndo) {
    bool entfernt = false;
    for (tGlobaleSammlung* s : AlleGlobalenSammlungen())
        entfernt = s->GeschossWurdeGeloescht(geschoss, mitUndo) || entfernt;
    return entfernt;
}

tUndoObjekt* tGlobaleSammlung::ErzeugeUndoObjekt() {
    if (UndoResIDSammlung <= 0) return nullptr;
    try {
        return new tUndoGSGeschossLoeschen(UndoResIDSammlung);
    } catch (...) {
        return nullptr;
    }
}

void tGlobaleSammlung::AllesWeg() { FreeAll(); }

bool tGlobaleSammlung::NeuesElementAufnehmen(tkvSelektierbares* e, bool neuAufbauen) {
    if (!e) return false;
    try {
        e->inEigenesGeschossEinfuegen(neuAufbauen, true);
    } catch (...) {
    }
    if (IndexOf(static_cast<TBPObject*>(e)) < 0) {
        delete e;
        return false;
    }
    alleWeltbetrachter().Elementeingefuegt(e, nullptr);
    return true;
}

bool tGlobaleSammlung::KopiereGeschoss(tkvEinGeschoss* ziel, tkvEinGeschoss* quelle) {
    bool kopiert = false;
    const int32_t n = Count;   // copies are appended; they are not copied again
    for (int32_t i = 0; i < n; ++i) {
        tkvSelektierbares* e = Element(i);
        if (!e || e->dasGeschoss() != quelle) continue;
        tkvSelektierbares* k = e->KopieVonElement(ziel);
        if (!k) continue;
        if (UndoMoeglich()) InsertMitUNDO(k);
        else Insert(static_cast<TBPObject*>(k));
        kopiert = true;
    }
    return kopiert;
}

bool tGlobaleSammlung::ElementeFuerLoeschenAller(tkvEinGeschoss* g) {
    for (int32_t i = 0; i < Count; ++i)
        if (Element(i)->LoeschbarIn(g)) return true;
    return false;
}

bool tGlobaleSammlung::ElementeFuerLoeschenAllerEX(void*, void*) { return false; }

bool tGlobaleSammlung::ElementeFuerLoeschenAllerGB(tovpGebaeude* b) {
    if (!b) return false;
    for (int32_t i = 0; i < Count; ++i) {
        tkvSelektierbares* e = Element(i);
        tkvEinGeschoss* g = e->dasGeschoss();
        if (g && b->dieGeschosse.IndexOf(g) >= 0 && !e->LoeschbarIn(g)) return false;
    }
    return true;
}

bool tGlobaleSammlung::ElementeFuerLoeschenAllerProjekt() {
    TCollection& alle = ProjektGebaeude();
    for (int32_t i = 0; i < alle.Count; ++i)
        if (!ElementeFuerLoeschenAllerGB(alle.AtAls<tovpGebaeude>(i))) return false;
    return true;
}

// Elements are deleted with undo while any step is open: the collection's own, or the step of
// the storey or building deletion that tells it (a collection without an undo text has none).
bool tGlobaleSammlung::GeschossWurdeGeloescht(tkvEinGeschoss* g, bool mitUndo) {
    if (!ElementeFuerLoeschenAller(g)) return false;
    bool offen = false;
    if (mitUndo) {
        dasUNDOG = g;
        offen = UndoschrittBeginnen();
    }
    bool entfernt = false;
    for (int32_t i = Count - 1; i >= 0; --i) {
        if (i >= Count) continue;
        if (!Element(i)->LoeschbarIn(g)) continue;
        LoescheElementAt(i, mitUndo && (offen || UndoMoeglich()));
        entfernt = true;
    }
    if (mitUndo) UndoschrittBeenden();
    return entfernt;
}

bool tGlobaleSammlung::GebaeudeElementeLoeschen(tovpGebaeude* b, bool mitUndo) {
    bool entfernt = false;
    for (int32_t s = 0; s < b->dieGeschosse.Count; ++s) {
        auto* g = b->dieGeschosse.AtAls<tkvEinGeschoss>(s);
        for (int32_t i = Count - 1; i >= 0; --i) {
            if (i >= Count) continue;
            tkvSelektierbares* e = Element(i);
            if (e->dasGeschoss() != g || !e->LoeschbarIn(g)) continue;
            LoescheElementAt(i, mitUndo);
            entfernt = true;
        }
    }
    return entfernt;
}

bool tGlobaleSammlung::GebaeudeWurdeGeloescht(tovpGebaeude* b, bool mitUndo) {
    if (!ElementeFuerLoeschenAllerGB(b)) return false;
    bool offen = false;
    if (mitUndo) {
        dasUNDOGB = b;
        offen = UndoschrittBeginnen();
    }
    const bool entfernt = GebaeudeElementeLoeschen(b, mitUndo && (offen || UndoMoeglich()));
    if (mitUndo) UndoschrittBeenden();
    return entfernt;
}

bool tGlobaleSammlung::ProjektWurdeGeloescht(bool mitUndo) {
    if (!ElementeFuerLoeschenAllerProjekt()) return false;
    bool offen = false;
    if (mitUndo) {
        dasUNDOGB = nullptr;
        offen = UndoschrittBeginnen();
    }
    bool entfernt = false;
    TCollection& alle = ProjektGebaeude();
    for (int32_t i = 0; i < alle.Count; ++i)
        entfernt = GebaeudeElementeLoeschen(alle.AtAls<tovpGebaeude>(i), mitUndo && (offen || UndoMoeglich())) || entfernt;
    if (mitUndo) UndoschrittBeenden();
    return entfernt;
}

bool tGlobaleSammlung::MenueLoeschenAllerIntern(tkvEinGeschoss* g, bool mitUndo) { return GeschossWurdeGeloescht(g, mitUndo); }
bool tGlobaleSammlung::MenueLoeschenAllerInternGB(tovpGebaeude* b, bool mitUndo) { return GebaeudeWurdeGeloescht(b, mitUndo); }
bool tGlobaleSammlung::MenueLoeschenAllerInternProjekt(bool mitUndo) { return ProjektWurdeGeloescht(mitUndo); }

bool tGlobaleSammlung::MenueLoeschenAller(tkvEinGeschoss* g, bool mitUndo) {
    return UnterSanduhr([&] { return MenueLoeschenAllerIntern(g, mitUndo); });
}

bool tGlobaleSammlung::MenueLoeschenAllerGB(tovpGebaeude* b, bool mitUndo) {
    return UnterSanduhr([&] { return MenueLoeschenAllerInternGB(b, mitUndo); });
}

bool tGlobaleSammlung::MenueLoeschenAllerProjekt(bool mitUndo) {
    return UnterSanduhr([&] { return MenueLoeschenAllerInternProjekt(mitUndo); });
}

bool tGlobaleSammlung::ElementeImGeschoss(tkvEinGeschoss* g) {
    for (int32_t i = 0; i < Count; ++i)
        if (Element(i)->dasGeschoss() == g) return true;
    return false;
}

void tGlobaleSammlung::LoescheElementAt(int32_t index, bool mitUndo) {
    tkvSelektierbares* e = Element(index);
    if (!e) return;
    if (mitUndo) {
        bool flag = false;
        e->AllgemeinLoeschen(flag);
    } else {
        AtFree(index);
    }
}

void tGlobaleSammlung::VerschiebeGebaeudeUm(tovpGebaeude* b, const tV2& d) {
    for (int32_t i = 0; i < Count; ++i)
        if (Element(i)->dasGebaeude() == b) Element(i)->VerschiebeHorizontal(d);
}

void tGlobaleSammlung::TransformiereGebaeude(tovpGebaeude* b, const tTransformMitDet& t) {
    for (int32_t i = 0; i < Count; ++i)
        if (Element(i)->dasGebaeude() == b) Element(i)->TransformiereLinear(t);
}

void tGlobaleSammlung::VerschiebeHorizontal(const tV2& d) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->VerschiebeHorizontal(d);
}

void tGlobaleSammlung::RotiereRelativ(const tV2& zentrum, float winkel) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->RotiereRelativ(zentrum, winkel);
}

void tGlobaleSammlung::MaleSammlungInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->MaleInDC(dc, ansicht, modus);
}

void tGlobaleSammlung::MaleSammlungPerWINWIRE(tExtDC* dc, void* ansicht, int32_t modus) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->MalePerWINWIRE(dc, ansicht, modus);
}

bool tGlobaleSammlung::GetMinMaxVis(void* ansicht, tV3& minimum, bool erstes, tV3& maximum) {
    tV3 a = minimum, b = maximum;
    bool gefunden = false;
    for (int32_t i = 0; i < Count; ++i) {
        if (!Element(i)->GetMinMaxVis(ansicht, a, erstes, b)) continue;
        gefunden = true;
        if (erstes) {
            minimum = a;
            maximum = b;
            erstes = false;
        } else {
            V3Minimum(minimum, a);
            V3Maximum(maximum, b);
        }
    }
    return gefunden;
}

bool tGlobaleSammlung::GetMinMax(tV2& minimum, tV2& maximum, const tAnsichtsKontext* kontext, void* x) {
    bool gefunden = false;
    for (int32_t i = 0; i < Count; ++i) {
        tkvSelektierbares* e = Element(i);
        tV2 ecken[4];
        if (!e->Sichtbar(kontext) || !e->HoleEcken(ecken, x)) continue;
        tV2 a = ecken[0], b = ecken[0];
        for (const tV2& p : ecken) {
            V2Minimum(a, p);
            V2Maximum(b, p);
        }
        if (!gefunden) {
            minimum = a;
            maximum = b;
        } else {
            V2Minimum(minimum, a);
            V2Maximum(maximum, b);
        }
        gefunden = true;
    }
    return gefunden;
}

bool tGlobaleSammlung::Exportiere2DEX(const char* folie, tkvEinGeschoss* g, tExport2D* exp) {
    if (Count == 0 || !exp) return false;
    exp->ExpFolie(folie);
    bool ergebnis = false;
    for (int32_t i = 0; i < Count; ++i) {
        tkvSelektierbares* e = Element(i);
        if (SchnitteExportieren && gIstSchnitt && gIstSchnitt(e) && e->Exportiere2DEX(exp)) {
            ergebnis = true;
            continue;
        }
        if (e->dasGeschoss() == g) ergebnis = e->Exportiere2DEX(exp) || ergebnis;
    }
    return ergebnis;
}

bool tGlobaleSammlung::ExportiereInfo2DEX(const char* folie, const tAnsichtsKontext* kontext, tExport2D* exp) {
    if (Count == 0 || !exp) return false;
    exp->ExpFolie(folie);
    bool ergebnis = false;
    for (int32_t i = 0; i < Count; ++i)
        if (Element(i)->Sichtbar(kontext)) ergebnis = Element(i)->Exportiere2DEX(exp) || ergebnis;
    return ergebnis;
}

void tGlobaleSammlung::evtlInListeEintragen(TCollection* liste) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->evtlInListeEintragen(liste);
}

// ---- storey collections ----

void tGeschossSammlung::in3DHochziehen(void* a, void* b) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->in3DHochziehen(a, b);
}
void tGeschossSammlung::Durchzaehlen(void* a, void* b) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->Durchzaehlen(a, b);
}
void tGeschossSammlung::MaterialEintragen(void* a, void* b) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->MaterialEintragen(a, b);
}
void tGeschossSammlung::TexturErsetzen(void* a, void* b) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->TexturErsetzen(a, b);
}
void tGeschossSammlung::TexturErsetzenEX(void* a, void* b, void* c) {
    for (int32_t i = 0; i < Count; ++i) Element(i)->TexturErsetzenEX(a, b, c);
}
void tGeschossSammlung::MaterialErsetzen(const matTyp& material, void* a) {
    for (int32_t i = 0; i < Count; ++i) {
        const matTyp kopie = material;   // each element gets its own copy to adjust
        Element(i)->MaterialErsetzen(kopie, a);
    }
}
bool tGeschossSammlung::Exportiere2DEX(const char* folie, tExport2D* exp) {
    if (!exp) return false;
    exp->ExpFolie(folie);
    bool ergebnis = false;
    for (int32_t i = 0; i < Count; ++i) ergebnis = Element(i)->Exportiere2DEX(exp) || ergebnis;
    return ergebnis;
}

// ---- polygons and segments ----

void tPolySammlung::FreeItemIntern(void*& item) {
    FreeGlobal(item);
    item = nullptr;
}

void* tPolySammlung::PolygonBlock(const tV2* punkte, int32_t anzahl) {
    if (!punkte || anzahl < 1) return nullptr;
    void* block = AllocGlobal(1, 4 + 8 * anzahl);
    if (!block) return nullptr;
    *static_cast<int32_t*>(block) = anzahl;
    std::memcpy(static_cast<uint8_t*>(block) + 4, punkte, 8 * static_cast<size_t>(anzahl));
    return block;
}

void tPolySammlung::MaleInDC(void* dc, const tAbbildung& a, int32_t) {
    if (!dc) return;
    std::vector<POINT> punkte;
    for (int32_t i = 0; i < Count; ++i) {
        auto* block = static_cast<const uint8_t*>(At(i));
        const int32_t n = *reinterpret_cast<const int32_t*>(block);
        auto* p = reinterpret_cast<const tV2*>(block + 4);
        punkte.resize(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k)
            punkte[static_cast<size_t>(k)] = {RundeBegrenzt(p[k].x * a.sx + a.dx), RundeBegrenzt(p[k].y * a.sy + a.dy)};
        if (n >= 2) ::Polygon(static_cast<HDC>(dc), punkte.data(), n);   // GDI clips to the DC
    }
}

bool tPolySammlung::Exportiere2DEX(const char* folie, tExport2D* exp) {
    if (Count == 0 || !exp) return false;
    exp->ExpFolie(folie);
    for (int32_t i = 0; i < Count; ++i) {
        auto* block = static_cast<const uint8_t*>(At(i));
        const int32_t n = *reinterpret_cast<const int32_t*>(block);
        exp->ExpSchraffur2D(reinterpret_cast<const tV2*>(block + 4), n - 1);
    }
    return true;
}

void tkvStreckensammlung::FreeItemIntern(void*& item) {
    FreeGlobal(item);
    item = nullptr;
}

int32_t tkvStreckensammlung::Compare(void* a, void* b) {
    auto* s = static_cast<const tV2*>(a);
    auto* t = static_cast<const tV2*>(b);
    const float la = V2AbstandQuadrat(s[0], s[1]), lb = V2AbstandQuadrat(t[0], t[1]);
    return la < lb ? -1 : (la > lb ? 1 : 0);
}
