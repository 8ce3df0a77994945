// 3D interaction of the elements: per-kind switches, design-mode marker and mover, double click
// with undo, 3D tooltip and cursor, texture and material drops.
#include "Element3D.h"

#include "Picker.h"
#include "Selektierbares.h"
#include "Texte.h"
#include "Weltbetrachter.h"

uint8_t Element3DEinstellungen[34] = {};

namespace {
constexpr int32_t TypAnzahl = 61;
char* gTypText[TypAnzahl] = {};
int32_t gTypCursor[TypAnzahl] = {};
char gStdTooltip[522];

bool Schalter(int32_t art, int32_t zeile) {
    uint8_t a = 0, b = 0;
    if (!ElementartFlagsHolen(Element3DEinstellungen, art, a, b)) return false;
    return (zeile == 0 ? a : b) != 0;
}
}  // namespace

void TypTooltipSetzen(int32_t art, const char* text, int32_t cursor) {
    if (art < 0 || art >= TypAnzahl) return;
    StrErsetzen(gTypText[art], text);
    gTypCursor[art] = cursor;
}
const char* TypTooltipText(int32_t art) { return art >= 0 && art < TypAnzahl ? gTypText[art] : nullptr; }
int32_t TypTooltipCursor(int32_t art) { return art >= 0 && art < TypAnzahl ? gTypCursor[art] : 0; }
void TypTooltipsFreigeben() {
    for (int32_t i = 0; i < TypAnzahl; ++i) {
        StrFreigeben(gTypText[i]);
        gTypCursor[i] = 0;
    }
}

bool HatDModeObjekte(int32_t art) { return ElementartInGruppe(art); }

bool tkvSelektierbares::_DBLCLK() {
    UndoDBLCLKVorbereiten();
    const bool r = DBLCLKIntern();
    if (r) {
        EventAusloesen(istKonstruktivesElement() ? 41 : 1, false);
        alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    }
    UndoschrittBeenden(r);
    // A wall segment also closes its wall's step (the segments do that in their override).
    return r;
}

bool tkvSelektierbares::in3DDBLCLKbar(int32_t) { return Schalter(TypeInfoID(), 0); }
bool tkvSelektierbares::in3DVerschiebbar() { return Schalter(TypeInfoID(), 1); }

bool tkvSelektierbares::in3DSelektierbar() {
    uint8_t a = 0, b = 0;
    return ElementartFlagsHolen(Element3DEinstellungen, TypeInfoID(), a, b) && (a || b);
}

bool tkvSelektierbares::DBLCLK3D(int32_t x, int32_t, bool& flag1, bool& flag2, int32_t) {
    if (!in3DDBLCLKbar(x) || !_DBLCLK()) return false;
    flag1 = flag2 = true;
    return true;
}

bool tkvSelektierbares::DBLCLK3DRoom(int32_t x, int32_t, bool& flag, int32_t) {
    if (!in3DDBLCLKbar(x) || !_DBLCLK()) return false;
    flag = true;
    return true;
}

void tkvSelektierbares::DModeMarkerLoeschen() {
    if (!derDModeMarker) return;
    if (tAlleDModeMarker* r = DModeMarkerRegistry()) r->LoescheMarker(derDModeMarker);
    FreeAndNilBP(derDModeMarker);
}

bool tkvSelektierbares::DModeMarkerErzeugen(bool erneuern) {
    if (erneuern) DModeMarkerLoeschen();
    if (!derDModeMarker) {
        try {
            derDModeMarker = NeuerDModeMarker();
        } catch (...) {
            derDModeMarker = nullptr;
        }
    }
    DModeMarkerPositionieren();
    return derDModeMarker != nullptr;
}

tDModeMarker* tkvSelektierbares::NeuerDModeMarker() {
    tAlleDModeMarker* r = DModeMarkerRegistry();
    if (!r || !HatDModeObjekte(TypeInfoID())) return nullptr;
    return r->ErzeugeMarkerFuerSelektierbares(this);
}

tDModeVerschieber* tkvSelektierbares::NeuerDModeVerschieber() {
    tAlleDModeMarker* r = DModeMarkerRegistry();
    if (!r || !HatDModeObjekte(TypeInfoID())) return nullptr;
    return r->ErzeugeVerschieberFuerSelektierbares(this);
}

void tkvSelektierbares::EsWurdein3DGeklickt() {
    tAlleDModeMarker* r = DModeMarkerRegistry();
    if (derDModeMarker && r && r->MarkerSelektieren(derDModeMarker, true)) EventAusloesen(EventSelektionGeaendert, false);
}

bool tkvSelektierbares::CursorUndTextFuer3D(int32_t, int32_t& cursor, const char*& text) {
    text = nullptr;
    const bool t = den3DTooltipHolen(text);
    cursor = 0;
    const bool c = den3DCursorHolen(cursor);
    return c || t;
}

void tkvSelektierbares::ObjektOGLSetAnpassen(int32_t, uint32_t& flags) {
    flags &= ~0x800u;
    if (ElementartSlot(TypeInfoID()) < 0) return;
    if (!Schalter(TypeInfoID(), 1)) flags &= ~0x100000u;
    if (!Schalter(TypeInfoID(), 0)) flags &= ~(0x40000u | 0x1000u);
}

bool tkvSelektierbares::ObjektStarteVerschieben(void* a, int32_t, bool& gestartet, void* b, void* c, void* d, void* e) {
    if (!in3DVerschiebbar()) return false;
    FreeAndNilBP(derDModeVerschieber);
    try {
        derDModeVerschieber = NeuerDModeVerschieber();
    } catch (...) {
        derDModeVerschieber = nullptr;
    }
    gestartet = derDModeVerschieber && derDModeVerschieber->StarteVerschieben(a, e, b, c, d);
    if (gestartet && derDModeMarker) derDModeMarker->AusWeltEntfernen();
    return true;
}

void tkvSelektierbares::ObjektVerschieben(void* a, int32_t, void* b, void* c) {
    if (derDModeVerschieber) derDModeVerschieber->Verschieben(a, c, b);
}

void tkvSelektierbares::ObjektBeendeVerschieben(void* a, int32_t, void* b, void* c, void* d) {
    if (!derDModeVerschieber) return;
    if (derDModeMarker) derDModeMarker->EvtlInWeltEinfuegen(false);
    derDModeVerschieber->BeendeVerschieben(a, d, b, c);
    FreeAndNilBP(derDModeVerschieber);
}

void tkvSelektierbares::Setze3DTooltipUndCursor(const char* text, int32_t cursor) {
    der3DCursor = cursor;
    StrErsetzen(der3DTooltip, text);
}

bool tkvSelektierbares::den3DTooltipHolen(const char*& text) {
    if (der3DTooltip) {
        text = der3DTooltip;
        return true;
    }
    if (const char* t = TypTooltipText(TypeInfoID())) {
        text = t;
        return true;
    }
    if (std3DTooltip(gStdTooltip, sizeof gStdTooltip) != 0) {
        text = gStdTooltip;
        return true;
    }
    return false;
}

bool tkvSelektierbares::den3DCursorHolen(int32_t& cursor) {
    if (der3DCursor != 0) {
        cursor = der3DCursor;
        return true;
    }
    if (const int32_t c = TypTooltipCursor(TypeInfoID())) {
        cursor = c;
        return true;
    }
    return false;
}

bool tkvSelektierbares::TexturPerDragNDropErsetzt(void*, void*, bool& flag1, bool& flag2, void*, void*) {
    flag2 = true;
    flag1 = false;
    EventAusloesen(32, false);
    return true;
}

tMaterialListe* tkvSelektierbares::MLFuerObjektInstanzIntern(void* instanz) {
    if (!dieMaterialliste) {
        try {
            dieMaterialliste = NeueMaterialiste();
        } catch (...) {
            dieMaterialliste = nullptr;
        }
    }
    return MLFuerObjektInstanz(instanz);
}

bool tkvSelektierbares::MaterialPerDragNDropErsetzt(void* instanz, int32_t index, const matTyp& aktuell,
                                                    bool& geaendert, const tPickInformation* pick, matTyp& neu) {
    if (!KannMaterialPerDragNDropErsetzten(instanz, index)) return false;
    tMaterialListe* l = MLFuerObjektInstanzIntern(instanz);
    bool r;
    if (l) {
        r = l->PerDragNDropErsetzt(index, aktuell, geaendert, pick, neu);
    } else {
        r = AuchOhneMLMaterialErsetzen(instanz, index, geaendert, nullptr, nullptr);
    }
    if (r) EventAusloesen(128, false);
    return r;
}
