// Material lists of the library-built element kinds: see Bibliothekslisten.h.
#include "Bibliothekslisten.h"

#include <windows.h>

#include <new>
#include <string>

#include "Windowshilfen.h"

namespace bibliothekslisten_intern {

// The library's table record is the model's tMaterialTabelle {count, materials, flags}.
using tHole = int (*)(int32_t nurAnzahl, tMaterialTabelle* tabelle);
using tSetze = int (*)(tMaterialTabelle* tabelle);

struct Bindung {
    bool versucht = false;
    tHole treppe = nullptr, orbiTreppe = nullptr, fenster = nullptr, gauben = nullptr, daecher = nullptr;
    tSetze treppeSetzen = nullptr, fensterSetzen = nullptr, gaubenSetzen = nullptr, daecherSetzen = nullptr;
};

// Bound once, by name, from the program folder only (never from the search path).
Bindung& B() {
    static Bindung b;
    if (!b.versucht) {
        b.versucht = true;
        HMODULE m = ProgrammordnerBibliothek("OvAusb.dll");
        b.treppe = Einsprung<tHole>(m, "Slap32MatTreppenGetMaterials");
        b.orbiTreppe = Einsprung<tHole>(m, "Slap32MatOrbiTreppenGetMaterials");
        b.fenster = Einsprung<tHole>(m, "Slap32MatFensterGetMaterials");
        b.gauben = Einsprung<tHole>(m, "Slap32MatGaubenGetMaterials");
        b.daecher = Einsprung<tHole>(m, "Slap32MatDaecherGetMaterials");
        b.treppeSetzen = Einsprung<tSetze>(m, "Slap32MatTreppenSetMaterials");
        b.fensterSetzen = Einsprung<tSetze>(m, "Slap32MatFensterSetMaterials");
        b.gaubenSetzen = Einsprung<tSetze>(m, "Slap32MatGaubenSetMaterials");
        b.daecherSetzen = Einsprung<tSetze>(m, "Slap32MatDaecherSetMaterials");
    }
    return b;
}

// With nil arrays the library is asked for the count only.
bool Holen(tHole f, tMaterialTabelle& t) {
    if (!f) return false;
    const bool nurAnzahl = !t.Materialien || !t.Flags;
    return f(nurAnzahl ? 1 : 0, &t) != 0;
}
bool Setzen(tSetze f, const tMaterialTabelle* t) {
    return f && f(const_cast<tMaterialTabelle*>(t)) != 0;
}

template <class T> tMaterialListe* Neu(tbpNumerierObjektMitMaterial* besitzer) {
    try {
        return new T(besitzer, 20);
    } catch (...) {
        return nullptr;
    }
}
template <class T> tMaterialListeImpl* Macher(tbpNumerierObjektMitMaterial* besitzer, int32_t kapazitaet) {
    try {
        return new T(besitzer, kapazitaet);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace bibliothekslisten_intern

namespace bli = bibliothekslisten_intern;

bool OvAusbMaterialtabellenDa() { return bli::B().treppe != nullptr; }

bool tTreppenMaterialListe::GetMaterials(tMaterialTabelle& t) { return bli::Holen(bli::B().treppe, t); }
bool tTreppenMaterialListe::OrbiGetMaterials(tMaterialTabelle& t) { return bli::Holen(bli::B().orbiTreppe, t); }
bool tTreppenMaterialListe::SetMaterials(const tMaterialTabelle* t) { return bli::Setzen(bli::B().treppeSetzen, t); }
bool tTreppenMaterialListe::MatIndKorrigieren(int32_t& index, const tPickInformation* pick) {
    auto* treppe = dynamic_cast<tTreppenObjektAuskunft*>(derBesitzer);
    if (treppe && pick && pick->SubObjekt != treppe->Aktuelles3DObjekt()) return treppe->PickIndexKorrigieren(index, *pick);
    return tVariableMaterialListe::MatIndKorrigieren(index, pick);
}

tMaterialListeImpl* tTreppenMaterialListe::LeereKopie() { return new tTreppenMaterialListe(derBesitzer, diePtr->Count); }

bool tDachMaterialListe::GetMaterials(tMaterialTabelle& t) { return bli::Holen(bli::B().daecher, t); }
bool tDachMaterialListe::SetMaterials(const tMaterialTabelle* t) { return bli::Setzen(bli::B().daecherSetzen, t); }
tDachMaterialListe::~tDachMaterialListe() {
    delete eigeneQuelle_;   // with it the replacements this list used
    diePtr = nullptr;
}

tMaterialListeImpl* tDachMaterialListe::MitEigenerSammlung(tbpNumerierObjektMitMaterial* besitzer, int32_t kapazitaet) {
    tMaterialListeImpl* quelle = nullptr;
    try {
        quelle = new tEinfacheMaterialListe(besitzer, kapazitaet);
        auto* l = new tDachMaterialListe(besitzer, quelle);
        l->eigeneQuelle_ = quelle;
        return l;
    } catch (...) {
        delete quelle;
        return nullptr;
    }
}

tMaterialListeImpl* tDachMaterialListe::LeereKopie() {
    // A copy keeps using the same other list's replacements.
    auto* k = new tDachMaterialListe(derBesitzer, this);
    return k;
}

bool tFensterMaterialListe::GetMaterials(tMaterialTabelle& t) { return bli::Holen(bli::B().fenster, t); }
bool tFensterMaterialListe::SetMaterials(const tMaterialTabelle* t) { return bli::Setzen(bli::B().fensterSetzen, t); }
tMaterialListeImpl* tFensterMaterialListe::LeereKopie() { return new tFensterMaterialListe(derBesitzer, diePtr->Count); }

bool tGaubenMaterialListe::GetMaterials(tMaterialTabelle& t) { return bli::Holen(bli::B().gauben, t); }
bool tGaubenMaterialListe::SetMaterials(const tMaterialTabelle* t) { return bli::Setzen(bli::B().gaubenSetzen, t); }
tMaterialListeImpl* tGaubenMaterialListe::LeereKopie() { return new tGaubenMaterialListe(derBesitzer, diePtr->Count); }

tMaterialListe* NeueTreppenListe(tbpNumerierObjektMitMaterial* t) { return bli::Neu<tTreppenMaterialListe>(t); }
tMaterialListe* NeueFensterListe(tbpNumerierObjektMitMaterial* f) { return bli::Neu<tFensterMaterialListe>(f); }
tMaterialListe* NeueGaubenListe(tbpNumerierObjektMitMaterial* g) { return bli::Neu<tGaubenMaterialListe>(g); }

tMaterialListe* NeueDachListe(tbpNumerierObjektMitMaterial* dach, tMaterialListe* andere) {
    auto* a = dynamic_cast<tMaterialListeImpl*>(andere);
    if (!a || !a->diePtr) return nullptr;
    try {
        return new tDachMaterialListe(dach, a);
    } catch (...) {
        return nullptr;
    }
}

void BibliothekslistenRegistrieren() {
    MaterialListenMacherRegistrieren(2, &bli::Macher<tTreppenMaterialListe>);
    MaterialListenMacherRegistrieren(3, &tDachMaterialListe::MitEigenerSammlung);
    MaterialListenMacherRegistrieren(4, &bli::Macher<tFensterMaterialListe>);
    MaterialListenMacherRegistrieren(6, &bli::Macher<tGaubenMaterialListe>);
}
