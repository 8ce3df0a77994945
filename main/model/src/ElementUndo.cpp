// Undo steps of an element, its deletion with undo, and the undoable move, rotation, combined
// move and rotation and linear transform of any element.
#include "ElementUndo.h"

#include <windows.h>

#include <cmath>
#include <cstring>

#include "Geschoss.h"
#include "Programmzustand.h"
#include "Selektierbares.h"
#include "Weltbetrachter.h"

namespace {
// The hourglass nests: it shows while any level is on.
int32_t gSanduhr = 0;
HCURSOR gVorher = nullptr;
void SanduhrElementUndo(bool an) {
    if (an) {
        if (gSanduhr++ == 0) gVorher = ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
    } else if (gSanduhr > 0 && --gSanduhr == 0) {
        ::SetCursor(gVorher);
    }
}

// Rotates the whole building through the main window, with the shared rotation centre.
void GebaeudeDrehenUeberHauptfenster(bool mitUndo, float winkel, const tV2* zentrum) {
    tHauptfensterDienste* h = HauptfensterDienste();
    if (!h) return;
    const uint32_t bitVorher = Darstellungsoptionen2 & 0x80u;
    const bool flagVorher = GemeinsamesRotationszentrumBenutzen;
    const tV2 zentrumVorher = GemeinsamesRotationszentrum;
    Darstellungsoptionen2 |= 0x80u;
    GemeinsamesRotationszentrumBenutzen = true;
    if (zentrum) GemeinsamesRotationszentrum = *zentrum;
    try {
        h->GebaeudeRotierenUm(mitUndo, winkel);
    } catch (...) {
    }
    Darstellungsoptionen2 = (Darstellungsoptionen2 & ~0x80u) | bitVorher;
    GemeinsamesRotationszentrumBenutzen = flagVorher;
    GemeinsamesRotationszentrum = zentrumVorher;
}
}  // namespace

// ---- undo steps of an element ----

tUndoObjekt* tkvSelektierbares::ErzeugeUndoObjekt(int32_t art) {
    // Also not while a project loads: a deletion step that cannot be recorded would free an
    // element that is still in the model.
    if (UndoAufzeichnungGesperrt()) return nullptr;
    try {
        return ErzeugeUndoObjektIntern(art);
    } catch (...) {
        return nullptr;
    }
}

tUndoObjekt* tkvSelektierbares::ErzeugeUndoObjektEX(int32_t art, void* segment) {
    if (UndoRedoLaeuft()) return nullptr;
    try {
        return ErzeugeUndoObjektInternEX(art, segment);
    } catch (...) {
        return nullptr;
    }
}

bool tkvSelektierbares::SpeziellesUndoBeginnen(tUndoObjekt* u) {
    if (UndoRedoLaeuft() || !u) {
        delete u;
        return false;
    }
    if (dasAktuelleUObj) UndoschrittBeenden(false);
    dasAktuelleUObj = u;
    UndoschrittDefinieren(dasAktuelleUObj);
    return dasAktuelleUObj != nullptr;
}

bool tkvSelektierbares::UndoschrittBeginnen(int32_t art) {
    if (UndoRedoLaeuft()) return false;
    if (dasAktuelleUObj) UndoschrittBeenden(false);
    return SpeziellesUndoBeginnen(ErzeugeUndoObjekt(art));
}

bool tkvSelektierbares::UndoschrittBeginnenEX(int32_t art, void* segment) {
    if (UndoRedoLaeuft()) return false;
    if (dasAktuelleUObj) UndoschrittBeenden(false);
    return SpeziellesUndoBeginnen(ErzeugeUndoObjektEX(art, segment));
}

void tkvSelektierbares::UndoschrittBeenden(bool ok) {
    if (UndoRedoLaeuft() || !dasAktuelleUObj) return;
    ::UndoschrittBeenden(dasAktuelleUObj, ok);
    dasAktuelleUObj = nullptr;
}

bool tkvSelektierbares::EinzelnerUNDOSchritt(int32_t art) {
    const bool begonnen = UndoschrittBeginnen(art);
    UndoschrittBeenden(begonnen && dasAktuelleUObj);
    return begonnen;
}

// ---- deletion ----

bool tkvSelektierbares::AllgemeinLoeschen(bool& flag) {
    SanduhrElementUndo(true);
    tUndoObjekt* u = ErzeugeUndoObjekt(1);
    const bool gemacht = u != nullptr;
    if (u) UndoschrittDefinieren(u);
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    const bool ergebnis = AllgemeinLoeschenInternEX(flag);
    if (gemacht) {
        ::UndoschrittBeenden(u, true);
        // The element may be gone when recording was refused; it fires only while it lives.
        if (IstGueltigesEIDObjekt(this)) EventAusloesen(64, false);
    }
    flag = false;
    SanduhrElementUndo(false);
    return ergebnis;
}

bool tkvSelektierbares::AllgemeinLoeschenInternEX(bool& flag) {
    if (derDModeMarker) {
        tAlleDModeMarker* r = DModeMarkerRegistry();
        if (r && derDModeMarker->Selektiert()) r->MarkerSelektieren(nullptr, false);
        derDModeMarker->AusWeltEntfernen();
    }
    wirdGeloescht = true;
    bool ergebnis;
    try {
        ergebnis = AllgemeinLoeschenIntern(flag);
    } catch (...) {
        SanduhrElementUndo(false);
        flag = false;
        ergebnis = false;
    }
    // A kind whose deletion is not recorded frees the element: touch it only while it lives.
    if (IstGueltigesEIDObjekt(this)) wirdGeloescht = false;
    return ergebnis;
}

// ---- moves and transforms with undo ----

namespace {
// Opens the element's undo step with the record neu() builds; false (and no step) when the
// record cannot be had or the step cannot begin, the move itself goes ahead regardless.
template <typename F>
bool UndoMitObjektBeginnen(tkvSelektierbares* e, F neu) {
    try {
        return e->SpeziellesUndoBeginnen(neu());
    } catch (...) {
        return false;
    }
}
}  // namespace

void tkvSelektierbares::VerschiebeHorizontalMitUNDO(const tV2& d) {
    const bool begonnen = UndoMitObjektBeginnen(this, [&] { return new tUndoHVerschieben(this, UndoResID(), UndoVerschieben, d); });
    VerschiebeHorizontal(d);
    if (begonnen) UndoschrittBeenden(true);
}

void tkvSelektierbares::RotiereMitUNDO(const tV2& zentrum, float winkel) {
    const bool begonnen = UndoMitObjektBeginnen(this, [&] { return new tUndoRotieren(this, UndoResID(), UndoVerschieben, zentrum, winkel); });
    if (GebaeudeWirdRotiert) GebaeudeDrehenUeberHauptfenster(true, winkel, nullptr);
    else RotiereRelativ(zentrum, winkel);
    if (begonnen) UndoschrittBeenden(true);
}

void tkvSelektierbares::VerschiebeUndRotiere(const tV2& d, const tV2& zentrum, float winkel) {
    if (GebaeudeWirdRotiert) {
        tkvEinGeschoss* g = dasGeschoss();
        tovpGebaeude* b = g ? g->dasGebaeude : nullptr;
        if (b) b->VerschiebeHorizontal(d);
        const bool begonnen = UndoMitObjektBeginnen(this, [&] { return new tUndoVerschiebenUndRotieren(b, UndoTextVerschiebenUndRotieren, UndoVerschieben, d, zentrum, winkel); });
        GebaeudeDrehenUeberHauptfenster(false, winkel, &zentrum);
        if (begonnen) UndoschrittBeenden(true);
        return;
    }
    const bool begonnen = UndoMitObjektBeginnen(this, [&] { return new tUndoVerschiebenUndRotieren(this, UndoTextVerschiebenUndRotieren, UndoVerschieben, d, zentrum, winkel); });
    VerschiebeHorizontal(d);
    RotiereRelativ(zentrum, winkel);
    if (begonnen) UndoschrittBeenden(true);
}

void tkvSelektierbares::TransformiereLinearMitUNDO(const tTransformMitDet& t) {
    const bool begonnen = UndoMitObjektBeginnen(this, [&] { return new tUndoLinearTransformieren(this, UndoResID(), UndoVerschieben, t); });
    TransformiereLinear(t);
    if (begonnen) UndoschrittBeenden(true);
}

// ---- move undo ----

tUndoHVerschieben::tUndoHVerschieben(TBPObject* element, int32_t textResID, int32_t zusatzResID, const tV2& d)
    : tUndoSelektierbaresVeraendern(element, textResID, zusatzResID, nullptr), dx(-d.x), dy(-d.y) {
    Erfassen();
}

tUndoHVerschieben::~tUndoHVerschieben() {
    delete[] Indizes;
    // The polygon copy is this step's own: freed with it.
    FreeAndNilBP(dasPoly);
}

bool tUndoHVerschieben::PolygonErfassen() {
    FreeAndNilBP(dasPoly);
    auto* p = dynamic_cast<tMitPolygon*>(dasObjekt);
    if (!p) return true;
    dasPoly = p->PolygonKopieren();
    const int32_t n = p->IndexAnzahl();
    if (n > 0 && n < p->Polygonpunkte() && p->Indexliste()) {
        delete[] Indizes;
        Indizes = new int32_t[n];
        std::memcpy(Indizes, p->Indexliste(), sizeof(int32_t) * static_cast<size_t>(n));
        IndexAnzahl = n;
    }
    return true;
}

void tUndoHVerschieben::VerschiebenGespeichert(bool mitUmriss) {
    const tV2 d{dx, dy};
    if (auto* gebaeude = dynamic_cast<tovpGebaeude*>(dasObjekt)) {
        gebaeude->VerschiebeHorizontal(d);
        return;
    }
    tkvSelektierbares* e = Element();
    if (!e) return;
    if (auto* p = dynamic_cast<tMitPolygon*>(e)) {
        if (IndexAnzahl > 0) p->IndexlisteSetzen(Indizes, IndexAnzahl);
        e->VerschiebeHorizontal(d);
        if (mitUmriss) e->UmrissGeaendert();
        return;
    }
    e->VerschiebeHorizontal(d);
    if (e->istFolie()) alleWeltbetrachter().wbNeuRendern(nullptr, true);
    else if (mitUmriss) e->UmrissGeaendert();
}

bool tUndoHVerschieben::UNDOREDOIntern(int32_t modus) {
    if (modus == 1) return PolygonErfassen();
    VerschiebenGespeichert(false);
    if (tkvSelektierbares* e = Element()) e->UmrissGeaendert();
    dx = -dx;
    dy = -dy;
    return true;
}

tUndoRotieren::tUndoRotieren(TBPObject* element, int32_t textResID, int32_t zusatzResID, const tV2& zentrum,
                             float winkel)
    : tUndoSelektierbaresVeraendern(element, textResID, zusatzResID, nullptr), Winkel(-winkel), Zentrum(zentrum) {
    Erfassen();
}

bool tUndoRotieren::UNDOREDOIntern(int32_t modus) {
    if (modus == 1) return true;
    tkvSelektierbares* e = Element();
    if (!e) return false;
    e->RotiereRelativ(Zentrum, Winkel);
    e->UmrissGeaendert();
    e->SelbstInvalidieren();
    Winkel = -Winkel;
    return true;
}

tUndoVerschiebenUndRotieren::tUndoVerschiebenUndRotieren(TBPObject* element, int32_t textResID, int32_t zusatzResID,
                                                         const tV2& d, const tV2& zentrum, float winkel)
    : tUndoHVerschieben(element, textResID, zusatzResID, d), Winkel(-winkel), GegebenerWinkel(winkel),
      Zentrum(zentrum) {}

void tUndoVerschiebenUndRotieren::Drehen() {
    if (auto* g = dynamic_cast<tovpGebaeude*>(dasObjekt)) {
        g->RotiereRelativ(Zentrum, Winkel);
    } else if (tkvSelektierbares* e = Element()) {
        e->RotiereRelativ(Zentrum, Winkel);
        e->UmrissGeaendert();
    }
}

bool tUndoVerschiebenUndRotieren::UNDOREDOIntern(int32_t modus) {
    if (modus == 1) return PolygonErfassen();
    // An undo turns back first and then moves back; a redo moves and then turns.
    const bool undo = std::fabs(Winkel - GegebenerWinkel) > 1e-13f;
    if (undo) Drehen();
    VerschiebenGespeichert(true);
    dx = -dx;
    dy = -dy;
    if (!undo) Drehen();
    Winkel = -Winkel;
    return true;
}

tUndoLinearTransformieren::tUndoLinearTransformieren(TBPObject* element, int32_t textResID, int32_t zusatzResID,
                                                     const tTransformMitDet& t)
    : tUndoSelektierbaresVeraendern(element, textResID, zusatzResID, nullptr), RedoTransform(t) {
    tMatrix44 inverse;
    if (!MatrixInvertieren(inverse, t.Matrix)) inverse = MatrixEinheit;
    UndoTransform = TransformMitDet(inverse);
    Erfassen();
}

bool tUndoLinearTransformieren::UNDOREDOIntern(int32_t modus) {
    if (modus == 1) return true;
    tkvSelektierbares* e = Element();
    if (!e) return false;
    e->TransformiereLinear(UndoTransform);
    e->UmrissGeaendert();
    const tTransformMitDet t = UndoTransform;
    UndoTransform = RedoTransform;
    RedoTransform = t;
    return true;
}

tUndoLinientypUndFuellung::tUndoLinientypUndFuellung(tkvSelektierbares* element, int32_t textResID,
                                                     int32_t zusatzResID)
    : tUndoGenerischVeraendern(element, textResID, zusatzResID, nullptr) {
    Erfassen();
}

tUndoLinientypUndFuellung::tUndoLinientypUndFuellung(OhneErfassen, tkvSelektierbares* element, int32_t textResID,
                                                     int32_t zusatzResID)
    : tUndoGenerischVeraendern(element, textResID, zusatzResID, nullptr) {}

bool tUndoLinientypUndFuellung::UNDOREDOIntern(int32_t modus) {
    auto* e = dynamic_cast<tkvSelektierbares*>(dasObjekt);
    if (!e) return false;
    const int32_t typ = e->derBauteiltyp;
    const bool angewandt = e->BauteiltypAngewandt;
    if (modus == 0) {
        e->derBauteiltyp = Bauteiltyp;
        e->BauteiltypAngewandt = Angewandt != 0;
    }
    Bauteiltyp = typ;
    Angewandt = angewandt ? 1 : 0;
    return true;
}
