// The world object's lists, selection and counters.
#include "Weltobjekt.h"

#include <algorithm>
#include <vector>

#include "GeschossUndo.h"
#include "Speicherabbild.h"
#include "UndoGenerisch.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltbetrachter.h"

namespace weltobjekt_intern {

tSelektionsZaehler& Zaehler() {
    static tSelektionsZaehler z;
    return z;
}
int32_t& Objektanzahl() {
    static int32_t n = 0;
    return n;
}
std::function<void(int32_t)>& Meldung() {
    static std::function<void(int32_t)> m;
    return m;
}

tVerallgemeinertesObjekt* Ast(const TCollection& c, int32_t i) { return c.AtAls<tVerallgemeinertesObjekt>(i); }

// A 3D object taken out of the world: while it is out the step owns it; undone, it goes back.
class tUndoObjektHeraus : public tUnDoGenerischLoeschen {
public:
    explicit tUndoObjektHeraus(tVerallgemeinertesObjekt* o)
        : tUnDoGenerischLoeschen(MitBesitz{}, o, true, UndoLoeschenText, kUndoTextUnbestimmt, nullptr, false) {}
    bool JetztEinfuegen() override {
        DasWeltobjekt().ObjektEinfuegen(static_cast<tVerallgemeinertesObjekt*>(dasObjekt));
        return true;
    }
    bool JetztEntfernen() override {
        DasWeltobjekt().ObjektEntfernen(static_cast<tVerallgemeinertesObjekt*>(dasObjekt));
        return true;
    }
};

}  // namespace weltobjekt_intern

const tSelektionsZaehler& LetzteSelektionsZaehler() { return weltobjekt_intern::Zaehler(); }
int32_t LetzteObjektanzahl() { return weltobjekt_intern::Objektanzahl(); }
void SelektionsmeldungSetzen(std::function<void(int32_t)> melden) { weltobjekt_intern::Meldung() = std::move(melden); }

tWeltobjekt::tWeltobjekt() : dieObjekte(true, 16, 16), AlleAeste(false, 16, 16), dieZusaetze(false, 4, 4) {}

tWeltobjekt::~tWeltobjekt() { AlleAeste.DeleteAll(); dieZusaetze.DeleteAll(); }

tVerallgemeinertesObjekt* tWeltobjekt::Objekt(int32_t i) const { return weltobjekt_intern::Ast(dieObjekte, i); }

void tWeltobjekt::ObjektEinfuegen(tVerallgemeinertesObjekt* o) {
    if (!o || dieObjekte.IndexOf(o) >= 0) return;
    dieObjekte.Insert(o);
    DrawlisteErneuern();
}

bool tWeltobjekt::ObjektEntfernen(tVerallgemeinertesObjekt* o) {
    if (!o || dieObjekte.IndexOf(o) < 0) return false;
    dieObjekte.Delete(o);
    DrawlisteErneuern();
    return true;
}

bool tWeltobjekt::GeschossWurdeGeloescht(tkvEinGeschoss* geschoss, bool mitUndo) {
    if (!geschoss) return false;
    std::vector<tVerallgemeinertesObjekt*> weg;
    for (int32_t i = 0; i < dieObjekte.Count; ++i)
        if (Objekt(i)->dasGeschoss == geschoss) weg.push_back(Objekt(i));
    if (weg.empty()) return false;
    for (tVerallgemeinertesObjekt* o : weg) {
        o->istSelektiert = false;
        ObjektEntfernen(o);
        tUndoObjekt* u = nullptr;
        try {
            u = mitUndo && !UndoAufzeichnungGesperrt() ? new weltobjekt_intern::tUndoObjektHeraus(o) : nullptr;
        } catch (const tStillerAbbruch&) {
            continue;   // the step's failed construction freed the object
        }
        // Without a step (or an undo list) nobody keeps the object.
        if (!u) delete o;
        else EinzelnenUndoschrittEintragen(u);
    }
    AufVordermannBringen();
    AenderungDerSelektionMelden();
    return true;
}

void tWeltobjekt::DrawlisteErneuern() {
    AlleAeste.DeleteAll();
    if (!NormaleObjekteAus)
        for (int32_t i = 0; i < dieObjekte.Count; ++i) AlleAeste.Insert(dieObjekte.At(i));
    for (int32_t k = 0; k < dieZusaetze.Count; ++k) {
        auto* c = dieZusaetze.AtAls<TCollection>(k);
        for (int32_t i = 0; c && i < c->Count; ++i) AlleAeste.Insert(c->At(i));   // present twice: listed once
    }
}

void tWeltobjekt::AufVordermannBringen() {
    DrawlisteErneuern();
    tV3 mi, ma;
    if (GetMinMaxMitVisinfo([](tVerallgemeinertesObjekt*) { return true; }, mi, ma))
        dasVolumen = (ma.x - mi.x) * (ma.y - mi.y) * (ma.z - mi.z);
    else
        dasVolumen = 0;
}

void tWeltobjekt::ZaehleElemente(tSelektionsZaehler& t) const {
    t = {};
    for (int32_t n = 0; n < AlleAeste.Count; ++n) {
        tVerallgemeinertesObjekt* o = weltobjekt_intern::Ast(AlleAeste, n);
        const int32_t s = o->OGLSet();
        const int32_t a = o->istSelektiert ? s : (s & kAuchUnselektiertMaske);
        const int32_t b = o->istSelektiert ? s : 0;
        for (int32_t i = 0; i < 25; ++i) {
            t.Wert[i] += (a >> i) & 1;
            t.Wert[25 + i] += (b >> i) & 1;
            t.Wert[50 + i] += (s >> i) & 1;
        }
    }
}

int32_t tWeltobjekt::nElementeFuer(int32_t i) const {
    if (i < 0 || i >= kZaehlerAnzahl) return 0;
    tSelektionsZaehler t;
    ZaehleElemente(t);
    return t.Wert[i];
}

int32_t tWeltobjekt::_nObjekteSelektiert() const {
    tSelektionsZaehler t;
    ZaehleElemente(t);
    return t.Wert[0] + t.Wert[1];
}

void tWeltobjekt::AenderungDerSelektionMelden() {
    ZaehleElemente(weltobjekt_intern::Zaehler());
    weltobjekt_intern::Objektanzahl() = dieObjekte.Count;
    if (weltobjekt_intern::Meldung()) weltobjekt_intern::Meldung()(dieObjekte.Count);
}

void tWeltobjekt::RechteckHinzufuegen(tVerallgemeinertesObjekt* o, const tWeltKontext* kontext) {
    if (!kontext || !kontext->Shape || !o) return;
    // The object's box stands for its screen rectangle until the view maps it.
    kontext->Shape->Hinzufuegen({static_cast<int32_t>(o->dasMinimum.x), static_cast<int32_t>(o->dasMinimum.y),
                                 static_cast<int32_t>(o->dasMaximum.x), static_cast<int32_t>(o->dasMaximum.y)});
}

void tWeltobjekt::SelektionAendern(tVerallgemeinertesObjekt* o, bool an, const tWeltKontext* kontext) {
    if (o->istSelektiert == an) return;
    o->istSelektiert = an;
    RechteckHinzufuegen(o, kontext);
}

void tWeltobjekt::SelektionGeaendert(bool alleMelden) {
    AufVordermannBringen();
    AenderungDerSelektionMelden();
    if (alleMelden) alleWeltbetrachter().wbNeuRendern(nullptr, true);
}

bool tWeltobjekt::SelektierungAufheben(const tWeltKontext* kontext) {
    bool irgendeins = false;
    for (int32_t i = 0; i < AlleAeste.Count; ++i) {
        tVerallgemeinertesObjekt* o = weltobjekt_intern::Ast(AlleAeste, i);
        if (!o->istSelektiert) continue;
        irgendeins = true;
        SelektionAendern(o, false, kontext);
    }
    return irgendeins;
}

bool tWeltobjekt::ObjektSelektieren(tVerallgemeinertesObjekt* o, bool umschalten, bool ohneTab, bool melden,
                                    const tWeltKontext* kontext) {
    if (!o) return false;
    RechteckHinzufuegen(o, kontext);
    bool geaendert;
    if (umschalten) {
        SelektionAendern(o, !o->istSelektiert, kontext);
        geaendert = true;
    } else if (o->istSelektiert) {
        o->istSelektiert = false;
        geaendert = SelektierungAufheben(kontext);
        o->istSelektiert = true;
    } else {
        SelektierungAufheben(kontext);
        SelektionAendern(o, true, kontext);
        geaendert = true;
    }
    if (geaendert) {
        SelektionGeaendert(melden);
    }
    (void)ohneTab;   // the Tab order is the list order here: no reordering by distance
    return geaendert;
}

void tWeltobjekt::MitTabDurchObjekteHangeln(const tWeltKontext* kontext) {
    if (AlleAeste.Count == 0) return;
    tVerallgemeinertesObjekt* kandidat = weltobjekt_intern::Ast(AlleAeste, 0);
    for (int32_t i = AlleAeste.Count - 1; i >= 0; --i) {
        tVerallgemeinertesObjekt* o = weltobjekt_intern::Ast(AlleAeste, i);
        if (o->istSelektiert) break;
        kandidat = o;
    }
    ObjektSelektieren(kandidat, false, true, false, kontext);
}

bool tWeltobjekt::SelektionUeberpruefen(const std::function<bool(tVerallgemeinertesObjekt*)>& angezeigt,
                                        const tWeltKontext* kontext, bool melden) {
    if (istSepariert) return false;
    bool geaendert = false;
    for (int32_t i = 0; i < AlleAeste.Count; ++i) {
        tVerallgemeinertesObjekt* o = weltobjekt_intern::Ast(AlleAeste, i);
        if (o->istSelektiert && !angezeigt(o)) {
            SelektionAendern(o, false, kontext);
            geaendert = true;
        }
    }
    if (geaendert) {
        SelektionGeaendert(melden);
    }
    return geaendert;
}

tVerallgemeinertesObjekt* tWeltobjekt::erstesSelektiertesObjekt() const {
    for (int32_t i = 0; i < AlleAeste.Count; ++i)
        if (auto* o = weltobjekt_intern::Ast(AlleAeste, i); o->istSelektiert) return o;
    return nullptr;
}

tVerallgemeinertesObjekt* tWeltobjekt::erstesSelektiertesObjektFuer(int32_t i) const {
    for (int32_t n = 0; n < AlleAeste.Count; ++n)
        if (auto* o = weltobjekt_intern::Ast(AlleAeste, n); o->istSelektiert && o->Kann(i)) return o;
    return nullptr;
}

bool tWeltobjekt::GetMinMaxMitVisinfo(const std::function<bool(tVerallgemeinertesObjekt*)>& angezeigt,
                                      tV3& mi, tV3& ma) const {
    bool eins = false;
    for (int32_t i = 0; i < AlleAeste.Count; ++i) {
        tVerallgemeinertesObjekt* o = weltobjekt_intern::Ast(AlleAeste, i);
        if (!angezeigt(o)) continue;
        if (!eins) {
            mi = o->dasMinimum;
            ma = o->dasMaximum;
            eins = true;
            continue;
        }
        mi = {std::min(mi.x, o->dasMinimum.x), std::min(mi.y, o->dasMinimum.y), std::min(mi.z, o->dasMinimum.z)};
        ma = {std::max(ma.x, o->dasMaximum.x), std::max(ma.y, o->dasMaximum.y), std::max(ma.z, o->dasMaximum.z)};
    }
    return eins;
}

tWeltobjekt& DasWeltobjekt() {
    static tWeltobjekt* welt = new tWeltobjekt();   // lives to the end of the program
    return *welt;
}

std::vector<tVerallgemeinertesObjekt*> tWeltobjekt::SelektierteVerschiebbare() const {
    std::vector<tVerallgemeinertesObjekt*> r;
    for (int32_t i = 0; i < AlleAeste.Count; ++i) {
        tVerallgemeinertesObjekt* o = weltobjekt_intern::Ast(AlleAeste, i);
        if (o->istSelektiert && (o->dieObjektflags & (OFFestX | OFFestY)) != (OFFestX | OFFestY)) r.push_back(o);
    }
    return r;
}

tUndoObjektPlatzierung::tUndoObjektPlatzierung(const std::vector<tVerallgemeinertesObjekt*>& objekte, int32_t text)
    : tUndoObjekt(text, 0, nullptr), objekte_(objekte) {
    for (tVerallgemeinertesObjekt* o : objekte_) matrizen_.push_back(o->dieLokaleMatrix);
}

bool tUndoObjektPlatzierung::UNDOREDOStart() {
    for (size_t i = 0; i < objekte_.size(); ++i) {
        const tMatrix44 jetzt = objekte_[i]->dieLokaleMatrix;
        objekte_[i]->SetzeMK_WKlokal(matrizen_[i], true);
        matrizen_[i] = jetzt;
    }
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return true;
}

bool tUndoObjektPlatzierung::BraucheReferenzIntern(void* referenz, int32_t) {
    for (tVerallgemeinertesObjekt* o : objekte_)
        if (o == referenz) return true;
    return false;
}
