// Model observers: every view's mouse-button manager is a tWeltbetrachter, registered in the one
// program-wide registry talleWeltbetrachter, which broadcasts model changes to them.
//
// Broadcasts walk the registry by index and re-check the count on every step, so an observer
// that unregisters itself (or another) while being told neither crashes the walk nor makes it
// tell anyone twice; an observer registered during a walk is told from the next broadcast on.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "kvdraw.h"
#include "kvobj.h"

class talleWeltbetrachter;
class tkvSelektierbares;
class tkvEinGeschoss;
class tovpGebaeude;

// A dirty region of a view: the engine's list of rectangles (which merges overlaps) and the
// bounding rectangle {left, top, width, height}. Views add the area of their windows to it (the
// selection shape) and paint and clear only what it covers.
class tRectShape : public TBPObject {
public:
    // Raises std::runtime_error when the engine cannot make its shape.
    tRectShape();
    ~tRectShape() override;
    tRectShape(const tRectShape&) = delete;
    tRectShape& operator=(const tRectShape&) = delete;

    // An empty rectangle (width or height below 1) is ignored.
    void AddRect(const recttyp& r);
    // Adds every rectangle of the other region; nil is ignored.
    void Combine(const tRectShape* andere);
    void kvCombine(const kvshapetyp* shape, const recttyp& grenzen);
    void Loeschen();
    // The bounds; true when they are not empty.
    bool Begrenzung(recttyp& r) const;
    // What the engine's per-rectangle operations receive.
    kvshapetyp* Shape() const { return shape_; }
    int32_t Anzahl() const;

    struct Rechteck { int32_t links, oben, rechts, unten; };
    void Hinzufuegen(const Rechteck& r) { AddRect({r.links, r.oben, r.rechts - r.links, r.unten - r.oben}); }

private:
    void GrenzenErweitern(const recttyp& r);
    kvshapetyp* shape_ = nullptr;
    recttyp grenzen_{0, 0, 0, 0};
};
// Widens a dirty rectangle to 4-pixel columns and rows before it is copied: left and top stay,
// the right and bottom edges move out to the next multiple of 4.
void RechteckAufVierAusweiten(recttyp& r);

class tWeltbetrachter : public TBPObject {
public:
    explicit tWeltbetrachter(talleWeltbetrachter* betrachter);
    talleWeltbetrachter* dieBetrachter = nullptr;   // not owned

    // Notifications, in their slot order.
    virtual bool BenutztAnsicht(void* ansicht);
    virtual void sbObjectsWillBeAnimated(bool a, int32_t b, bool c);
    virtual void sbNotifyObjWillBeMoved(void* objekt, bool flag);
    virtual void sbKuehlschrank(void* objekt, int32_t wert, bool flag);
    virtual void wbNeuRendern(bool erstes, bool neuZeichnen);
    virtual void wbNeuRendernEX(bool erstes, bool neuZeichnen, bool sofort);
    virtual void wbKopiereBuffer(bool eigenes);
    virtual void wbShapeHolen(bool holen, bool auffrischen);
    virtual void wbShapeLoeschen();
    virtual void wbAddDCWin(tRectShape* shape);
    virtual void* hWindow();
    virtual void WeltIstUngueltig();
    virtual void wbElementeinfuegen(tkvSelektierbares* element, tWeltbetrachter* verursacher);
    virtual void wbNeueMauer(tkvSelektierbares* mauer, tWeltbetrachter* verursacher);
    virtual void wbElementInvalidieren(const void* ecke1, const void* ecke2, tWeltbetrachter* verursacher);
    virtual void wbElementInvalidierenEX(tkvSelektierbares* element, tWeltbetrachter* verursacher, bool sofort);
    virtual void wbTextInvalidieren(tkvSelektierbares* text, tWeltbetrachter* verursacher);
    virtual void wbNeueKSelektion(void* erstes, void* zweites, tWeltbetrachter* verursacher);
    virtual void wbEinfrieren(bool einfrieren, bool zweites, bool anpassen);
    virtual void wbneuesFormat(float massstab);
    virtual void wbGeschossLoeschen(tkvEinGeschoss* geschoss) = 0;
    virtual void wbEinheitGeloescht(void* einheit) = 0;
    virtual void wbGebaeudeGeloescht(tovpGebaeude* gebaeude) = 0;
    virtual void wbUeberpruefeGeschossSichtbarkeit(tkvEinGeschoss* geschoss) = 0;
    virtual void SetzeClipbereich2D() = 0;
    virtual void wbDragNDrop(bool beginn) = 0;
    virtual void wbFenstertitelAktualisieren() = 0;
};

class talleWeltbetrachter : public TCollection {
public:
    talleWeltbetrachter();
    ~talleWeltbetrachter() override;   // tells WeltIstUngueltig, frees no observer

    void alsBetrachtermelden(tWeltbetrachter* b, bool anmelden);
    tWeltbetrachter* BetrachterNr(int32_t index) const;
    void anordnen() {}

    void sbObjectsWillBeAnimated(tWeltbetrachter* verursacher, bool a, int32_t b, bool c);
    void sbNotifyObjWillBeMoved(tWeltbetrachter* verursacher, void* objekt, bool flag);
    void sbKuehlschrank(tWeltbetrachter* verursacher, void* objekt, int32_t wert, bool flag);
    void wbNeuRendern(tWeltbetrachter* verursacher, bool neuZeichnen);
    void wbNeuRendernEX(tWeltbetrachter* verursacher, bool neuZeichnen, bool sofort);
    void wbShapeHolen(tWeltbetrachter* verursacher, bool holen, bool auffrischen);
    void wbShapeLoeschen(tWeltbetrachter* verursacher);
    void Elementeingefuegt(tkvSelektierbares* element, tWeltbetrachter* verursacher);
    void NeueMauer(tkvSelektierbares* mauer, tWeltbetrachter* verursacher);
    void ElementInvalidieren(const void* ecke1, const void* ecke2, tWeltbetrachter* verursacher);
    void ElementInvalidierenEX(tkvSelektierbares* element, tWeltbetrachter* verursacher);
    void ElementInvalidierenEX2(tkvSelektierbares* element, tWeltbetrachter* verursacher, bool sofort);
    void TextInvalidieren(tkvSelektierbares* text, tWeltbetrachter* verursacher);
    void NeueKSelektion(void* erstes, void* zweites, tWeltbetrachter* verursacher);
    void Einfrieren(bool einfrieren, bool zweites, bool drittes);
    void neuesFormat(float massstab);
    void GeschossLoeschen(tkvEinGeschoss* geschoss);
    void EinheitGeloescht(void* einheit);
    void GebaeudeGeloescht(tovpGebaeude* gebaeude);
    void ClipbereichSetzen();
    void DragNDrop(bool beginn);
    void FenstertitelAktualisieren();

private:
    template <class F> void JedemGefangen(F&& f);
    void NeuRendernIntern(tWeltbetrachter* verursacher, bool neuZeichnen, bool ex, bool sofort);
    bool NurLetzter() const;
};

talleWeltbetrachter& alleWeltbetrachter();
