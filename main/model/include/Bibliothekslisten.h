// Material lists of the element kinds whose 3D form the element library (OvAusb) builds: stairs,
// roofs, windows and dormers. They fetch the library's material table, apply the replacements
// and hand the table back through the library's exports, bound by name from the program folder.
// While the library is absent every table call answers false.
#pragma once
#include <cstdint>

#include "Material.h"

// What a stair tells its material list about a pick: its current 3D object (one of its two,
// chosen by its flag) and that object's own correction of a picked index. The stair implements it.
class tTreppenObjektAuskunft {
public:
    virtual ~tTreppenObjektAuskunft() = default;
    virtual void* Aktuelles3DObjekt() = 0;
    virtual bool PickIndexKorrigieren(int32_t& index, const tPickInformation& pick) = 0;
};

class tTreppenMaterialListe : public tVariableMaterialListe {
public:
    using tVariableMaterialListe::tVariableMaterialListe;
    int32_t TypID() override { return 2; }
    bool GetMaterials(tMaterialTabelle& t) override;
    bool OrbiGetMaterials(tMaterialTabelle& t) override;
    bool SetMaterials(const tMaterialTabelle* t) override;
    // A pick of a sub-object other than the stair's current 3D object is corrected by that
    // object; otherwise the used materials are counted as for every library list.
    bool MatIndKorrigieren(int32_t& index, const tPickInformation* pick) override;

protected:
    tMaterialListeImpl* LeereKopie() override;
};

// A roof's list uses the replacements of another list of the roof.
class tDachMaterialListe : public tNurZuordnung {
public:
    using tNurZuordnung::tNurZuordnung;
    ~tDachMaterialListe() override;
    // A list read from a project: it keeps the replacements read in a source list of its own.
    static tMaterialListeImpl* MitEigenerSammlung(tbpNumerierObjektMitMaterial* besitzer, int32_t kapazitaet);
    int32_t TypID() override { return 3; }
    bool GetMaterials(tMaterialTabelle& t) override;
    bool OrbiGetMaterials(tMaterialTabelle&) override { return false; }
    bool SetMaterials(const tMaterialTabelle* t) override;

protected:
    tMaterialListeImpl* LeereKopie() override;

private:
    tMaterialListeImpl* eigeneQuelle_ = nullptr;   // owned when the list was read
};

class tFensterMaterialListe : public tVariableMaterialListe {
public:
    using tVariableMaterialListe::tVariableMaterialListe;
    int32_t TypID() override { return 4; }
    bool GetMaterials(tMaterialTabelle& t) override;
    bool OrbiGetMaterials(tMaterialTabelle&) override { return false; }
    bool SetMaterials(const tMaterialTabelle* t) override;

protected:
    tMaterialListeImpl* LeereKopie() override;
};

class tGaubenMaterialListe : public tVariableMaterialListe {
public:
    using tVariableMaterialListe::tVariableMaterialListe;
    int32_t TypID() override { return 6; }
    bool GetMaterials(tMaterialTabelle& t) override;
    bool OrbiGetMaterials(tMaterialTabelle&) override { return false; }
    bool SetMaterials(const tMaterialTabelle* t) override;

protected:
    tMaterialListeImpl* LeereKopie() override;
};

// The kinds' lists with room for 20 replacements; nil when they cannot be made.
tMaterialListe* NeueTreppenListe(tbpNumerierObjektMitMaterial* treppe);
tMaterialListe* NeueFensterListe(tbpNumerierObjektMitMaterial* fenster);
tMaterialListe* NeueGaubenListe(tbpNumerierObjektMitMaterial* gaube);
// Fails (nil) when the other list is nil or has no replacements of its own.
tMaterialListe* NeueDachListe(tbpNumerierObjektMitMaterial* dach, tMaterialListe* andere);
// Registers the loaders of the type ids 2, 3, 4 and 6 with the material block reader.
void BibliothekslistenRegistrieren();
// Whether the library's table functions could be bound.
bool OvAusbMaterialtabellenDa();
