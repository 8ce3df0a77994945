// Materials: the shared engine materials (held once each, with a use count, by the material
// manager), the per-element material lists recording which materials the user replaced, their
// project-file blocks (saved and loaded by id), and the undo steps of a replacement.
//
// Saved ids follow the order in which the save registers materials and lists, never object
// addresses, so two equal models write equal bytes.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Numerierobjekt.h"
#include "Speicherabbild.h"
#include "UndoGenerisch.h"
#include "kvmattyp.h"

class tkvEinGeschoss;
class tbpNumerierObjektMitMaterial;

// The model's view of the engine's material record (matTyp, declared by the engine):
// - the eleven Singles diffuse[3], specular[3], alpha, ka, kd, ks, Oe (bytes 0..43) are the
//   visible properties: compared, ordered and saved; all zero is the empty material;
// - e1, e2, e3 (bytes 44..55) are derived by the engine: neither compared nor saved;
// - texIndex (bytes 56..59) and bit 0 of Bits (bytes 60..63) belong to the table entry and are
//   kept when a replacement is copied into a library's table;
// - Bits is the flags word, compared as a whole.
// The record has no initialisers of its own: declare it as matTyp m{} for a zeroed one.
constexpr int32_t MaterialWerteAnzahl = 11;
void MaterialWerteLesen(const matTyp& m, float (&werte)[MaterialWerteAnzahl]);
void MaterialWerteSetzen(matTyp& m, const float (&werte)[MaterialWerteAnzahl]);

bool MaterialGleich(const matTyp& a, const matTyp& b);
int32_t MaterialVergleich(const matTyp& a, const matTyp& b);
bool MaterialLeer(const matTyp& m);   // all eleven Singles zero

struct tPickInformation {
    int32_t SubObjektIndex = 0;   // below 0: the pick hit no sub-object
    void* SubObjekt = nullptr;
};

class tkvMatObjekt : public TBPObject {
public:
    explicit tkvMatObjekt(const matTyp& m) : Material(m) {}
    int32_t Benutzungen = 0;
    matTyp Material;
    void Benutzen() { ++Benutzungen; }
    bool Freigeben();   // count - 1 when above 0; still used afterwards
    bool hatMaterial(const matTyp& m) const { return MaterialGleich(Material, m); }
};

class tMaterialmanager : public TSortedCollection {
public:
    tMaterialmanager() : TSortedCollection(true, 100, 100) {}
    ~tMaterialmanager() override { FreeAll(); }
    void* KeyOf(void* item) override;
    int32_t Compare(void* a, void* b) override;
    tkvMatObjekt* MaterialBesorgen(const matTyp& m);
    void MaterialFreigeben(tkvMatObjekt*& m);
};
tMaterialmanager* Materialmanager();          // nil until first use
tMaterialmanager* MaterialmanagerBesorgen();  // made on first use
void MaterialmanagerFreigeben();              // program end
tkvMatObjekt* MaterialBesorgenGlobal(const matTyp& m, tkvMatObjekt* aktuell);

class tMaterial : public TBPObject {
public:
    virtual bool SetzekvMat(const matTyp& m) = 0;
    virtual const matTyp* daskvMaterial() = 0;
    static class tMaterialPtr* BesorgeMaterial(const matTyp& m);
};

class tMaterialPtr : public tMaterial {
public:
    explicit tMaterialPtr(const matTyp& m);   // throws tStillerAbbruch without a shared material
    ~tMaterialPtr() override;
    tkvMatObjekt* daskvMatObjekt = nullptr;
    bool SetzekvMat(const matTyp& m) override;
    const matTyp* daskvMaterial() override;
};

class tMaterialAustausch : public TBPObject {
public:
    ~tMaterialAustausch() override;
    int32_t Materialindex = 0;
    tMaterialPtr* dasOriginal = nullptr;   // owned
    tMaterialPtr* derErsatz = nullptr;     // owned
};

class tAustauschsammlung : public TSortedCollection {
public:
    explicit tAustauschsammlung(int32_t limit) : TSortedCollection(true, limit, 10) {}
    void* KeyOf(void* item) override;
    int32_t Compare(void* a, void* b) override;
    tMaterialAustausch* FuerIndex(int32_t index);
    tMaterialAustausch* Eintrag(int32_t i) const { return AtAls<tMaterialAustausch>(i); }
};

class tMaterialListe : public TBPObject {
public:
    virtual bool MatListPtrSetzen() = 0;
    virtual bool OrbiMatListPtrSetzen() = 0;
    virtual bool AnMatListAnpassen(bool flag) = 0;
    virtual bool PerDragNDropErsetzt(int32_t index, const matTyp& aktuell, bool& geaendert,
                                     const tPickInformation* pick, matTyp& neu) = 0;

    static tMaterialListe* NeueListe(tbpNumerierObjektMitMaterial* element);
    static tMaterialListe* KopieSicher(tMaterialListe* liste);
};

class tMaterialListeImpl : public tMaterialListe {
public:
    tMaterialListeImpl(tbpNumerierObjektMitMaterial* besitzer, int32_t kapazitaet);
    ~tMaterialListeImpl() override;
    tbpNumerierObjektMitMaterial* derBesitzer = nullptr;
    tAustauschsammlung* diePtr = nullptr;   // owned

    virtual tMaterialListeImpl* ErzeugeKopie();
    virtual int32_t TypID() = 0;
    virtual bool MatMitIndex(int32_t index, const matTyp& eigenes, matTyp& ergebnis, bool& ersetzt);
    virtual bool ErsatzFuerIndex(int32_t index, matTyp& ergebnis);

    bool PerDragNDropErsetzt(int32_t index, const matTyp& aktuell, bool& geaendert,
                             const tPickInformation* pick, matTyp& neu) override;
    bool PerDragNDropErsetztIntern(int32_t index, const matTyp& aktuell, bool& geaendert,
                                   const tPickInformation* pick, matTyp& neu);

protected:
    virtual tMaterialListeImpl* LeereKopie() = 0;   // same class, same owner, no replacements
};

class tEinfacheMaterialListe : public tMaterialListeImpl {
public:
    using tMaterialListeImpl::tMaterialListeImpl;
    bool MatListPtrSetzen() override { return false; }
    bool OrbiMatListPtrSetzen() override { return false; }
    bool AnMatListAnpassen(bool) override { return false; }
    int32_t TypID() override { return 1; }
protected:
    tMaterialListeImpl* LeereKopie() override;
};

class tEinzelliste : public tEinfacheMaterialListe {
public:
    tEinzelliste(tbpNumerierObjektMitMaterial* besitzer, const matTyp& m)
        : tEinfacheMaterialListe(besitzer, 1), Material(m) {}
    matTyp Material;
    bool MatMitIndex(int32_t index, const matTyp& eigenes, matTyp& ergebnis, bool& ersetzt) override;
protected:
    tMaterialListeImpl* LeereKopie() override;
};

// The engine material table of an element's current 3D form: count, materials, flags (non-zero
// marks a material in use). This triple is what the building libraries take and give.
struct tMaterialTabelle {
    int32_t Anzahl = 0;
    matTyp* Materialien = nullptr;   // global memory
    int32_t* Flags = nullptr;        // global memory
};

// Lists of elements whose 3D form a library builds (stairs, windows, dormers): they fetch the
// library's table, apply the replacements and hand the table back.
class tVariableMaterialListe : public tMaterialListeImpl {
public:
    using tMaterialListeImpl::tMaterialListeImpl;
    ~tVariableMaterialListe() override;
    tMaterialTabelle Tabelle;

    virtual int32_t nMats();
    virtual bool FuelleMatListe(tMaterialTabelle& t);
    virtual bool GetMaterials(tMaterialTabelle& t) = 0;   // with nil arrays: the count only
    virtual int32_t nMatsOrbi();
    virtual bool FuelleMatListeOrbi(tMaterialTabelle& t);
    virtual bool OrbiGetMaterials(tMaterialTabelle& t) = 0;
    virtual bool SetMaterials(const tMaterialTabelle* t) = 0;
    virtual bool MatIndKorrigieren(int32_t& index, const tPickInformation* pick);

    bool MatListPtrSetzen() override;
    bool OrbiMatListPtrSetzen() override;
    bool AnMatListAnpassen(bool flag) override;
    bool PerDragNDropErsetzt(int32_t index, const matTyp& aktuell, bool& geaendert, const tPickInformation* pick,
                             matTyp& neu) override;
    void MaterialErsetzen();
    void TabelleFreigeben();

private:
    bool TabelleSetzen(bool orbi);
};

// A variable list without replacements of its own: it uses another list's (not freed).
class tNurZuordnung : public tVariableMaterialListe {
public:
    tNurZuordnung(tbpNumerierObjektMitMaterial* besitzer, tMaterialListeImpl* andere);
    ~tNurZuordnung() override;
};

// Lists of the element kinds whose 3D form a library builds (stairs, roofs, windows, dormers)
// are made by those kinds; they register a maker per type id for loading.
using tMaterialListenMacher = tMaterialListeImpl* (*)(tbpNumerierObjektMitMaterial* besitzer, int32_t kapazitaet);
void MaterialListenMacherRegistrieren(int32_t typID, tMaterialListenMacher macher);

tMaterialListe* EinzellisteAusErsatz(tMaterialListe* liste, int32_t index);
bool MatMitIndexSicher(tMaterialListe* liste, int32_t index, const matTyp& eigenes, matTyp& ergebnis, bool& ersetzt);

class tbpNumerierObjektMitMaterial : public tbpNumerierObjekt {
public:
    tbpNumerierObjektMitMaterial(int32_t typInfo, tMaterialListe* liste, int32_t materialindex,
                                 const tEID* vorgabe = nullptr);
    ~tbpNumerierObjektMitMaterial() override;
    tMaterialListe* dieMaterialliste = nullptr;   // owned
    int32_t Materialindex = 0;

    virtual bool MatTatsaechlichErsetzen(int32_t index, const matTyp& aktuell, bool& geaendert,
                                         const tPickInformation* pick, matTyp& neu);
    virtual tkvEinGeschoss* Materialgeschoss() = 0;
    virtual void MaterialUebernehmen(tMaterialListe* liste);
    virtual bool HabeMaterialIndex();
    virtual int32_t praeUndoResID();
    virtual int32_t MatIdxTyp();
    virtual bool SetzeMaterialIndex(int32_t index, bool mitUndo);
};

class tUNDOSetzeMaterialIndex : public tUndoGenerischVeraendern {
public:
    explicit tUNDOSetzeMaterialIndex(tbpNumerierObjektMitMaterial* element);
    int32_t GespeicherterIndex = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

class tUndoMaterialAustauschen : public tUndoGenerischVeraendern {
public:
    tUndoMaterialAustauschen(tMaterialListeImpl* liste, int32_t index, const matTyp& alt, const matTyp& neu,
                             bool geaendert);
    ~tUndoMaterialAustauschen() override;
    int32_t Materialindex = 0;
    tMaterialPtr* dasAlteMaterial = nullptr;
    tMaterialPtr* dasNeueMaterial = nullptr;
    uint8_t Geaendert = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// ---- save and load of the material blocks ----
void MaterialSpeichernVorbereiten();
int32_t MatListenID(tMaterialListe* liste);
bool MaterialSpeicherBesorgen(tPuffer& materialblock, tPuffer& listenblock);
// Takes the list block over (the caller's buffer is cleared); false when a block is malformed.
bool MaterialLadenVorbereiten(const tPuffer& materialblock, tPuffer& listenblock);
tMaterialListe* MatListeAusID(int32_t id, tbpNumerierObjektMitMaterial* besitzer);
void MaterialLadenBeenden();
void MaterialSammlerFreigeben();
