// Generic undo objects and the collection of selectable elements with undo.
#include "UndoGenerisch.h"

#include "Geschoss.h"
#include "Programmzustand.h"
#include "Selektierbares.h"
#include "Weltbetrachter.h"

tUndoGenerisch::tUndoGenerisch(TBPObject* objekt, int32_t textResID, int32_t zusatzResID, const char* text)
    : tUndoObjekt((objekt ? void() : throw tStillerAbbruch{}, textResID), zusatzResID, text), dasObjekt(objekt) {}

void tUndoGenerisch::Invalidieren() {}

bool tUndoGenerisch::BraucheReferenzIntern(void* referenz, int32_t) {
    if (!referenz || referenz != dasObjekt) return false;
    dasObjekt = nullptr;
    return true;
}

void tUndoGenerisch::SchrittWurdeBeendet(bool ok) {
    tUndoObjekt::SchrittWurdeBeendet(ok);
    if (!ok) dasObjekt = nullptr;   // a dropped step never frees the element
}

tUnDoGenerischLoeschen::tUnDoGenerischLoeschen(TBPObject* objekt, bool einfuegung, int32_t textResID,
                                               int32_t zusatzResID, const char* text) try
    : tUndoGenerisch(objekt, textResID, zusatzResID, text) {
    Einfuegung = einfuegung ? 1 : 0;
} catch (...) {
    // Recording was locked: the element of a deletion is out of the model and is freed now.
    if (!einfuegung) delete objekt;
}

tUnDoGenerischLoeschen::tUnDoGenerischLoeschen(MitBesitz, TBPObject* objekt, bool besitz, int32_t textResID,
                                               int32_t zusatzResID, const char* text, bool einfuegung) try
    : tUndoGenerisch(objekt, textResID, zusatzResID, text) {
    Einfuegung = einfuegung ? 1 : 0;
    Besitz = besitz ? 1 : 0;
} catch (...) {
    if (besitz && !einfuegung) delete objekt;
}

tUnDoGenerischLoeschen::~tUnDoGenerischLoeschen() {
    if (Besitz && !binUNDOne()) FreeAndNilBP(dasObjekt);
}

bool tUnDoGenerischLoeschen::binUNDOne() { return tUndoGenerisch::binUNDOne() != (Einfuegung != 0); }
bool tUnDoGenerischLoeschen::UNDOREDOStart() { return binUNDOne() ? true : JetztEinfuegen(); }
bool tUnDoGenerischLoeschen::UNDOREDOStop() { return binUNDOne() ? JetztEntfernen() : true; }

tUnDoSelektierbaresLoeschen::tUnDoSelektierbaresLoeschen(tkvSelektierbares* element, bool einfuegung,
                                                         int32_t textResID, int32_t zusatzResID, const char* text)
    : tUnDoGenerischLoeschen(element, einfuegung, textResID, zusatzResID, text) {}

tkvSelektierbares* tUnDoSelektierbaresLoeschen::Element() const { return static_cast<tkvSelektierbares*>(dasObjekt); }

int32_t tUnDoSelektierbaresLoeschen::BraucheNByteIntern() {
    tkvSelektierbares* e = Element();
    if (!e || binUNDOne()) return 0;
    return e->nByteDynamischerSpeicher() + static_cast<int32_t>(sizeof(tkvSelektierbares));
}

bool tUnDoSelektierbaresLoeschen::JetztEinfuegen() {
    const bool ok = Einfuegen();
    tkvSelektierbares* e = Element();
    tKonstruktionsSelektion* k = KonstruktionsSelektion();
    if (ok && e && ProjektArbeitsmodus == 0 && k && k->IstKonstruktionsManager()) {
        k->SelektiereElementExtern(e, false);
        k->SelektiereElementExtern(e, true);
    }
    return ok;
}

bool tUnDoSelektierbaresLoeschen::JetztEntfernen() {
    tkvSelektierbares* e = Element();
    if (!e) return true;
    tKonstruktionsSelektion* k = KonstruktionsSelektion();
    if (k && k->dasSelektierteElement() == e) {
        k->LoescheSelektion();
    } else {
        bool flag = false;
        e->AllgemeinLoeschenInternEX(flag);
    }
    if (ProjektArbeitsmodus == 0) alleWeltbetrachter().ElementInvalidierenEX(e, nullptr);
    return true;
}

void tUnDoSelektierbaresLoeschen::Invalidieren() {
    tkvSelektierbares* e = Element();
    if (!e) return;
    if (ProjektArbeitsmodus == 0) alleWeltbetrachter().ElementInvalidierenEX(e, nullptr);
    GeschossOderGebaeudeGeaendert(e->dasGeschoss(), nullptr, 1);
}

uint8_t tUnDoSelektierbaresLoeschen::ProjektTeile() { return tUndoGenerisch::ProjektTeile() | 2; }

tUndoGenerischVeraendern::tUndoGenerischVeraendern(TBPObject* objekt, int32_t textResID, int32_t zusatzResID,
                                                   const char* text)
    : tUndoGenerisch(objekt, textResID, zusatzResID, text) {}

void tUndoGenerischVeraendern::Erfassen() {
    if (!UNDOREDOIntern(1)) throw tStillerAbbruch{};
}

bool tUndoGenerischVeraendern::UNDOREDOStart() {
    bool ok;
    try {
        ok = UNDOREDOIntern(0);
    } catch (...) {
        ok = false;
    }
    Invalidieren();
    return ok;
}

tUndoSelektierbaresVeraendern::tUndoSelektierbaresVeraendern(TBPObject* objekt, int32_t textResID,
                                                             int32_t zusatzResID, const char* text)
    : tUndoGenerischVeraendern(objekt, textResID, zusatzResID, text) {}

tkvSelektierbares* tUndoSelektierbaresVeraendern::Element() const { return dynamic_cast<tkvSelektierbares*>(dasObjekt); }

void tUndoSelektierbaresVeraendern::Invalidieren() {
    tkvSelektierbares* e = Element();
    if (!e) return;
    if (ProjektArbeitsmodus == 0) {
        const int32_t art = e->TypeInfoID();
        if (art == 32 || art == 59) return;
        alleWeltbetrachter().ElementInvalidierenEX(e, nullptr);
    }
    GeschossOderGebaeudeGeaendert(e->dasGeschoss(), nullptr, 1);
}

uint8_t tUndoSelektierbaresVeraendern::ProjektTeile() { return tUndoGenerischVeraendern::ProjektTeile() | 2; }

tkvSelektierbares* tSelCollectionMitUNDO::Element(int32_t i) const {
    return static_cast<tkvSelektierbares*>(static_cast<TBPObject*>(At(i)));
}

void tSelCollectionMitUNDO::InsertMitUNDO(tkvSelektierbares* element) { InsertMitUNDOEX(element, 0); }

void tSelCollectionMitUNDO::InsertMitUNDOEX(tkvSelektierbares* element, int32_t art) {
    if (!element) return;
    element->UndoschrittBeginnen(art);
    Insert(static_cast<TBPObject*>(element));
    element->UndoschrittBeenden(true);
}

void tSelCollectionMitUNDO::UndoLoeschen(int32_t index) {
    tkvSelektierbares* e = Element(index);
    if (!e) return;
    bool flag = false;
    e->AllgemeinLoeschen(flag);
}
