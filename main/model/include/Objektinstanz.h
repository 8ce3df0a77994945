// A placed 3D object made from a template: it owns one base 3D object (the engine instance)
// and places it wherever its own placement goes.
#pragma once
#include <cstdint>

#include "VerallgemeinertesObjekt.h"
#include "kvobj.h"

class tBasisIObjekt;
class tObjektvorlage;
class tTexturliste;

class tObjektinstanz : public tVerallgemeinertesObjekt {
public:
    // Raises tStillerAbbruch when the engine object cannot be made.
    static tObjektinstanz* CreateAusVorlage(tObjektvorlage* vorlage, uint8_t erzeugungsart, int32_t modus,
                                            const void* texturdaten, const tTexturliste* texturliste);
    ~tObjektinstanz() override;

    tBasisIObjekt* dasBasisIObjekt = nullptr;   // owned

    tObjektvorlage* BIVorlage() const;
    tObjektinstanz* ObjektMitHandle(const void* handle) { return handle && handle == IOBJHandle() ? this : nullptr; }
    kviobjtyp* IOBJHandle() const;
    kviobjtyp* Zeicheninstanz() const override { return IOBJHandle(); }
    // The screen rectangle of the object's last 3D drawing.
    virtual void HoleBBoxRect3D(recttyp& rechteck, const void* kontext);

    void AktualisierePosition() override;

    // Virtual operations added by the instance (those this build needs).
    virtual void NFSetzeTexturNr(int32_t, kvtextyp*) {}
    virtual void LoescheBasisIObjekt();
    virtual void BasisIObjektWirdGeloescht(tBasisIObjekt* basis);

protected:
    tObjektinstanz(tObjektvorlage* vorlage, uint8_t erzeugungsart, int32_t modus, const void* texturdaten,
                   const tTexturliste* texturliste);
    // Takes the engine object: owner link, flags and default height from the template.
    void AusBasisIObjekt(tBasisIObjekt* basis);
};
