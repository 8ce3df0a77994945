// The registry of model observers and its broadcasts.
#include "Weltbetrachter.h"

#include <algorithm>
#include <stdexcept>

#include <windows.h>

namespace weltbetrachter_intern {
bool RechteckLeer(const recttyp& r) { return r.w < 1 || r.h < 1; }
int32_t AufVierAb(int32_t v) { return v > 0 ? v / 4 * 4 : 0; }
int32_t AufVierAuf(int32_t v) { return v > 0 ? (v + 3) / 4 * 4 : 0; }
}  // namespace weltbetrachter_intern

tRectShape::tRectShape() {
    if (!kvNewShape(&shape_) || !shape_) throw std::runtime_error("dirty region: the engine made no shape");
}

tRectShape::~tRectShape() { kvDelShape(&shape_); }

void tRectShape::GrenzenErweitern(const recttyp& r) {
    if (weltbetrachter_intern::RechteckLeer(grenzen_)) {
        grenzen_ = r;
        return;
    }
    const int32_t links = std::min(grenzen_.x, r.x), oben = std::min(grenzen_.y, r.y);
    const int32_t rechts = std::max(grenzen_.x + grenzen_.w, r.x + r.w);
    const int32_t unten = std::max(grenzen_.y + grenzen_.h, r.y + r.h);
    grenzen_ = {links, oben, rechts - links, unten - oben};
}

void tRectShape::AddRect(const recttyp& r) {
    if (weltbetrachter_intern::RechteckLeer(r)) return;
    recttyp kopie = r;
    kvAddRecToShape(&kopie, shape_);
    GrenzenErweitern(r);
}

void tRectShape::Combine(const tRectShape* andere) {
    if (andere) kvCombine(andere->shape_, andere->grenzen_);
}

void tRectShape::kvCombine(const kvshapetyp* shape, const recttyp& grenzen) {
    if (shape && shape != shape_) {
        for (const kvshapenodetyp* n = shape->first; n; n = n->next) {
            recttyp r{n->x0, n->y0, n->x1 - n->x0, n->y1 - n->y0};
            kvAddRecToShape(&r, shape_);
        }
    }
    if (!weltbetrachter_intern::RechteckLeer(grenzen)) GrenzenErweitern(grenzen);
}

void tRectShape::Loeschen() {
    kvClearShape(shape_);
    grenzen_ = {0, 0, 0, 0};
}

bool tRectShape::Begrenzung(recttyp& r) const {
    r = grenzen_;
    return !weltbetrachter_intern::RechteckLeer(r);
}

int32_t tRectShape::Anzahl() const {
    int32_t n = 0;
    for (const kvshapenodetyp* k = shape_->first; k; k = k->next) ++n;
    return n;
}

void RechteckAufVierAusweiten(recttyp& r) {
    if (r.w <= 0 || r.h <= 0) return;
    r.w = std::max(0, weltbetrachter_intern::AufVierAuf(r.x + r.w) - weltbetrachter_intern::AufVierAb(r.x));
    r.h = std::max(0, weltbetrachter_intern::AufVierAuf(r.y + r.h) - weltbetrachter_intern::AufVierAb(r.y));
}

tWeltbetrachter::tWeltbetrachter(talleWeltbetrachter* betrachter) : dieBetrachter(betrachter) {}
bool tWeltbetrachter::BenutztAnsicht(void*) { return false; }
void tWeltbetrachter::sbObjectsWillBeAnimated(bool, int32_t, bool) {}
void tWeltbetrachter::sbNotifyObjWillBeMoved(void*, bool) {}
void tWeltbetrachter::sbKuehlschrank(void*, int32_t, bool) {}
void tWeltbetrachter::wbNeuRendern(bool, bool) {}
void tWeltbetrachter::wbNeuRendernEX(bool, bool, bool) {}
void tWeltbetrachter::wbKopiereBuffer(bool) {}
void tWeltbetrachter::wbShapeHolen(bool, bool) {}
void tWeltbetrachter::wbShapeLoeschen() {}
void tWeltbetrachter::wbAddDCWin(tRectShape*) {}
void* tWeltbetrachter::hWindow() { return nullptr; }
void tWeltbetrachter::WeltIstUngueltig() {}
void tWeltbetrachter::wbElementeinfuegen(tkvSelektierbares*, tWeltbetrachter*) {}
void tWeltbetrachter::wbNeueMauer(tkvSelektierbares*, tWeltbetrachter*) {}
void tWeltbetrachter::wbElementInvalidieren(const void*, const void*, tWeltbetrachter*) {}
void tWeltbetrachter::wbElementInvalidierenEX(tkvSelektierbares*, tWeltbetrachter*, bool) {}
void tWeltbetrachter::wbTextInvalidieren(tkvSelektierbares*, tWeltbetrachter*) {}
void tWeltbetrachter::wbNeueKSelektion(void*, void*, tWeltbetrachter*) {}
void tWeltbetrachter::wbEinfrieren(bool, bool, bool) {}
void tWeltbetrachter::wbneuesFormat(float) {}

talleWeltbetrachter::talleWeltbetrachter() : TCollection(true, 12, 6) {}

talleWeltbetrachter::~talleWeltbetrachter() {
    JedemGefangen([](tWeltbetrachter* b) { b->WeltIstUngueltig(); });
    DeleteAll();   // the registry never frees an observer
}

void talleWeltbetrachter::alsBetrachtermelden(tWeltbetrachter* b, bool anmelden) {
    if (!b) return;
    if (anmelden) Insert(b);
    else Delete(b);
}

tWeltbetrachter* talleWeltbetrachter::BetrachterNr(int32_t index) const {
    if (index < 0 || index >= Count) return nullptr;
    return static_cast<tWeltbetrachter*>(Items[index]);
}

// Every observer in registration order, an exception of one observer swallowed. The walk keeps
// the observer it has just told: when that one left the registry during its notification, the
// next observer now stands at the same index.
template <class F> void talleWeltbetrachter::JedemGefangen(F&& f) {
    for (int32_t i = 0; i < Count; ++i) {
        auto* b = static_cast<tWeltbetrachter*>(Items[i]);
        try {
            f(b);
        } catch (...) {
        }
        if (i >= Count || Items[i] != b) {
            const int32_t neu = IndexOf(b);
            i = neu >= 0 ? neu : i - 1;
        }
    }
}

bool talleWeltbetrachter::NurLetzter() const {
    if (Count == 1) return true;
    auto* letzter = BetrachterNr(Count - 1);
    HWND fenster = static_cast<HWND>(letzter->hWindow());
    if (!fenster) return false;
    HWND eltern = ::GetParent(fenster);
    return eltern && ::IsZoomed(eltern);
}

void talleWeltbetrachter::NeuRendernIntern(tWeltbetrachter* verursacher, bool neuZeichnen, bool ex,
                                           bool sofort) {
    if (Count == 0) return;
    if (NurLetzter()) {
        auto* letzter = BetrachterNr(Count - 1);
        if (letzter == verursacher) return;
        if (ex) letzter->wbNeuRendernEX(true, neuZeichnen, sofort);
        else letzter->wbNeuRendern(true, neuZeichnen);
        return;
    }
    const bool erstes = verursacher == nullptr;
    JedemGefangen([&](tWeltbetrachter* b) {
        if (b == verursacher) return;
        if (ex) b->wbNeuRendernEX(erstes, neuZeichnen, sofort);
        else b->wbNeuRendern(erstes, neuZeichnen);
    });
    if (!verursacher) return;
    verursacher->wbKopiereBuffer(true);
    for (int32_t i = 0; i < Count; ++i) {
        auto* b = BetrachterNr(i);
        if (b != verursacher) b->wbKopiereBuffer(false);
    }
}

void talleWeltbetrachter::wbNeuRendern(tWeltbetrachter* v, bool neuZeichnen) {
    NeuRendernIntern(v, neuZeichnen, false, false);
}
void talleWeltbetrachter::wbNeuRendernEX(tWeltbetrachter* v, bool neuZeichnen, bool sofort) {
    NeuRendernIntern(v, neuZeichnen, true, sofort);
}

void talleWeltbetrachter::wbShapeHolen(tWeltbetrachter* verursacher, bool holen, bool auffrischen) {
    if (Count == 0) return;
    if (NurLetzter()) {
        auto* letzter = BetrachterNr(Count - 1);
        if (letzter != verursacher) letzter->wbShapeHolen(holen, auffrischen);
        return;
    }
    for (int32_t i = 0; i < Count; ++i) {
        auto* b = BetrachterNr(i);
        if (b != verursacher) b->wbShapeHolen(holen, auffrischen);
    }
    if (!auffrischen) return;
    if (verursacher) verursacher->wbKopiereBuffer(true);
    tRectShape shape;
    for (int32_t i = 0; i < Count; ++i) BetrachterNr(i)->wbAddDCWin(&shape);
}

void talleWeltbetrachter::sbObjectsWillBeAnimated(tWeltbetrachter*, bool a, int32_t b, bool c) {
    JedemGefangen([&](tWeltbetrachter* w) { w->sbObjectsWillBeAnimated(a, b, c); });
}
void talleWeltbetrachter::sbNotifyObjWillBeMoved(tWeltbetrachter*, void* o, bool f) {
    JedemGefangen([&](tWeltbetrachter* w) { w->sbNotifyObjWillBeMoved(o, f); });
}
void talleWeltbetrachter::sbKuehlschrank(tWeltbetrachter*, void* o, int32_t wert, bool f) {
    JedemGefangen([&](tWeltbetrachter* w) { w->sbKuehlschrank(o, wert, f); });
}
void talleWeltbetrachter::wbShapeLoeschen(tWeltbetrachter* verursacher) {
    JedemGefangen([&](tWeltbetrachter* w) {
        if (w != verursacher) w->wbShapeLoeschen();
    });
}
void talleWeltbetrachter::Elementeingefuegt(tkvSelektierbares* e, tWeltbetrachter* v) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbElementeinfuegen(e, v); });
}
void talleWeltbetrachter::NeueMauer(tkvSelektierbares* m, tWeltbetrachter* v) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbNeueMauer(m, v); });
}
void talleWeltbetrachter::ElementInvalidieren(const void* a, const void* b, tWeltbetrachter* v) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbElementInvalidieren(a, b, v); });
}
void talleWeltbetrachter::ElementInvalidierenEX(tkvSelektierbares* e, tWeltbetrachter* v) {
    ElementInvalidierenEX2(e, v, false);
}
void talleWeltbetrachter::ElementInvalidierenEX2(tkvSelektierbares* e, tWeltbetrachter* v, bool sofort) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbElementInvalidierenEX(e, v, sofort); });
}
void talleWeltbetrachter::TextInvalidieren(tkvSelektierbares* t, tWeltbetrachter* v) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbTextInvalidieren(t, v); });
}
void talleWeltbetrachter::NeueKSelektion(void* a, void* b, tWeltbetrachter* v) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbNeueKSelektion(a, b, v); });
}
void talleWeltbetrachter::Einfrieren(bool einfrieren, bool zweites, bool) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbEinfrieren(einfrieren, zweites, true); });
}
void talleWeltbetrachter::neuesFormat(float massstab) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbneuesFormat(massstab); });
}
void talleWeltbetrachter::GeschossLoeschen(tkvEinGeschoss* g) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbGeschossLoeschen(g); });
}
void talleWeltbetrachter::EinheitGeloescht(void* e) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbEinheitGeloescht(e); });
}
void talleWeltbetrachter::GebaeudeGeloescht(tovpGebaeude* g) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbGebaeudeGeloescht(g); });
}
void talleWeltbetrachter::ClipbereichSetzen() {
    JedemGefangen([](tWeltbetrachter* w) { w->SetzeClipbereich2D(); });
}
void talleWeltbetrachter::DragNDrop(bool beginn) {
    JedemGefangen([&](tWeltbetrachter* w) { w->wbDragNDrop(beginn); });
}
void talleWeltbetrachter::FenstertitelAktualisieren() {
    JedemGefangen([](tWeltbetrachter* w) { w->wbFenstertitelAktualisieren(); });
}

talleWeltbetrachter& alleWeltbetrachter() {
    // Made on first use so that it exists before any view registers; never freed while views
    // may still unregister at program end.
    static talleWeltbetrachter* registry = new talleWeltbetrachter();
    return *registry;
}
