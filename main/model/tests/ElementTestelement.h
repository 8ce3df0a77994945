// A small element kind for the tests of the element base: a rectangle in one storey, kept in a
// storey collection, with deletion, insertion and change undo steps, moves, rotations,
// transforms and a memory image.
#pragma once
#include <cstdint>
#include <vector>

#include "ElementClipboard.h"
#include "ElementUndo.h"
#include "Elementsammlungen.h"
#include "Geschoss.h"
#include "Selektierbares.h"

constexpr int32_t TestArt = 13;
constexpr int32_t TestResID = 60101;

class tTestElement : public tkvInNurEinemGeschossSelektierbares {
public:
    tTestElement(tkvEinGeschoss* g, TCollection* s, float x, float y, float b = 2, float h = 1)
        : tkvInNurEinemGeschossSelektierbares(TestArt, 0, g, nullptr, 0), Sammlung(s) {
        ++Lebend;
        dieEcken[0] = {x, y};
        dieEcken[1] = {x + b, y};
        dieEcken[2] = {x + b, y + h};
        dieEcken[3] = {x, y + h};
    }
    ~tTestElement() override { --Lebend; }
    static int32_t Lebend;
    TCollection* Sammlung;
    int32_t Wert = 0;
    int32_t Umrisse = 0;
    bool VerweigertLoeschen = false;

    std::vector<int32_t> Events;
    void EventAusloesen(int32_t bits, bool sofort) override {
        Events.push_back(bits);
        tkvInNurEinemGeschossSelektierbares::EventAusloesen(bits, sofort);
    }
    int32_t TypeInfoID() override { return TestArt; }
    int32_t UndoResID() override { return TestResID; }
    bool LoeschbarIn(tkvEinGeschoss* g) override { return !VerweigertLoeschen && tkvSelektierbares::LoeschbarIn(g); }

    bool AllgemeinLoeschenIntern(bool&) override {
        Sammlung->Delete(static_cast<TBPObject*>(this));
        // Without an undo step recording the deletion nobody keeps the element.
        if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
        return true;
    }
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    void VerschiebeHorizontal(const tV2& d) override {
        for (tV2& e : dieEcken) V2AddiereAuf(e, d);
    }
    void RotiereRelativ(const tV2& z, float w) override {
        for (tV2& e : dieEcken) {
            tV2 r;
            V2Differenz(e, z, r);
            V2Drehe(r, w);
            V2Summe(z, r, e);
        }
    }
    void TransformiereLinear(const tTransformMitDet& t) override {
        for (tV2& e : dieEcken) {
            tV2 r;
            V2MitMatrix(e, t.Matrix, r);
            e = r;
        }
    }
    void UmrissGeaendert() override { ++Umrisse; }
    bool inEigenesGeschossEinfuegen(bool, bool) override {
        Sammlung->Insert(static_cast<TBPObject*>(this));
        return true;
    }
    tkvSelektierbares* KopieVonElement(void*) override {
        auto* k = new tTestElement(dasGeschoss(), Sammlung, 0, 0);
        for (int32_t i = 0; i < 4; ++i) k->dieEcken[i] = dieEcken[i];
        k->Wert = Wert;
        return k;
    }
    bool DBLCLKIntern() override {
        ++Wert;
        return true;
    }

    // Image: 0 header size 12 | 4 image size | 8 Wert | 12 four corners | 44 label length | 48 label
    int32_t nBytesZumSpeichern() override { return 48 + nByteFuerPositionsbezeichnung(); }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override {
        bool ok = SchreibeL(c, 12) && SchreibeL(c, nBytesZumSpeichern()) && SchreibeL(c, Wert);
        for (const tV2& e : dieEcken) ok = ok && SchreibeS(c, e.x) && SchreibeS(c, e.y);
        return ok && SchreibeL(c, nByteFuerPositionsbezeichnung()) && PositionsbezeichnungInSpeicher(c);
    }
    static tkvSelektierbares* Lesen(tSpeicherCursor& c, tkvEinGeschoss* g, const tV2&);
    static TCollection* ZielSammlung;
};

// The kind's own undo classes.
class tTestLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tTestLoeschen(tTestElement* e, bool einfuegung, int32_t zusatz)
        : tUnDoSelektierbaresLoeschen(e, einfuegung, TestResID, zusatz, nullptr) {
        Besitz = 1;   // the step keeps the element while it is out of the model
    }
    bool Einfuegen() override {
        auto* e = static_cast<tTestElement*>(Element());
        e->Sammlung->Insert(static_cast<TBPObject*>(e));
        return true;
    }
};

class tTestVeraendern : public tUndoSelektierbaresVeraendern {
public:
    tTestVeraendern(tTestElement* e, int32_t zusatz) : tUndoSelektierbaresVeraendern(e, TestResID, zusatz, nullptr) {
        Erfassen();
    }
    int32_t Wert = 0;
    tV2 Ecken[4];
    bool UNDOREDOIntern(int32_t modus) override {
        auto* e = static_cast<tTestElement*>(Element());
        const int32_t w = e->Wert;
        tV2 ecken[4];
        for (int32_t i = 0; i < 4; ++i) ecken[i] = e->dieEcken[i];
        if (modus == 0) {
            e->Wert = Wert;
            for (int32_t i = 0; i < 4; ++i) e->dieEcken[i] = Ecken[i];
        }
        Wert = w;
        for (int32_t i = 0; i < 4; ++i) Ecken[i] = ecken[i];
        return true;
    }
};

inline tUndoObjekt* tTestElement::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new tTestLoeschen(this, true, UndoEinfuegen);
        case 1: return new tTestLoeschen(this, false, UndoLoeschenText);
        case 2: return new tTestVeraendern(this, UndoVerschieben);
        case 3: return new tTestVeraendern(this, UndoBearbeiten);
        default: return nullptr;
    }
}

// Counts the live copies of polygons made for move steps.
struct tZaehlPolygon : TBPObject {
    static int32_t Lebend;
    tZaehlPolygon() { ++Lebend; }
    ~tZaehlPolygon() override { --Lebend; }
};

class tTestPolygonElement : public tTestElement, public tMitPolygon {
public:
    using tTestElement::tTestElement;
    std::vector<int32_t> Indizes{0, 2};
    TBPObject* PolygonKopieren() override { return new tZaehlPolygon(); }
    int32_t Polygonpunkte() override { return 4; }
    int32_t IndexAnzahl() override { return static_cast<int32_t>(Indizes.size()); }
    const int32_t* Indexliste() override { return Indizes.data(); }
    void IndexlisteSetzen(const int32_t* p, int32_t n) override { Indizes.assign(p, p + n); }
};

// Puts every test onto a clean undo list and world.
struct tElementUmgebung {
    tovpGebaeude Gebaeude{"", 0.0f, 0, 3};
    // A storey of 2.5 m from the finished floor to the raw ceiling's underside.
    static tGRec Hoehen() {
        tGRec r;
        r.dieGeschosshoehe = 2.5f + r.dieBelagdicke + r.dieRohdeckendicke;
        return r;
    }
    tkvEinGeschoss Geschoss{&Gebaeude, SturzhoehenVorgabe(), 0.0f, Hoehen(), 0, 3};
    tGeschossSammlung Sammlung{true, 10, 10, 0};
    tElementUmgebung() {
        Gebaeude.dieGeschosse.Insert(&Geschoss);
        UndoschritteFreigeben();
        MeldungenUmleiten(true);
    }
    ~tElementUmgebung() {
        UndoschritteFreigeben();   // steps may hold elements: freed before the collection
        Sammlung.FreeAll();
        MeldungenUmleiten(false);
    }
    tTestElement* Neu(float x, float y) {
        auto* e = new tTestElement(&Geschoss, &Sammlung, x, y);
        Sammlung.Insert(static_cast<TBPObject*>(e));
        return e;
    }
    // Boxes go to the test log while an environment lives (nested ones count).
    static void MeldungenUmleiten(bool an);
};
