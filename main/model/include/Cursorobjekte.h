// The 3D cursor objects that views show at the mouse position: the plan cursor, the plumb
// line, the cross-hair, and the section-line cursor and marker, each an object instance of an
// internal cursor template.
#pragma once
#include <cstdint>

#include "BasisIObjekt.h"
#include "Objektinstanz.h"

class tkvEinGeschoss;

// Storyboard data as the cursor asks them: whether the 3D cursor moves along.
struct tSBData {
    bool denCursorMitbewegen = true;
};

class tCursorObjekt : public tObjektinstanz {
public:
    tV3 dieSkalierung{1, 1, 1};
    tV3 diePosition{};
    bool Verborgen = false;   // the views' hidden mark

    void BerechneRaeume() override {}
    bool AnzuzeigenIntern(const void* daten) override;

    // Virtual operations added after the inherited ones.
    virtual void SetzeSkalierung(float breite, float tiefe, float hoehe);
    virtual void MoveTo(const tV3& punkt, tkvEinGeschoss* geschoss, float faktor);

    bool Zeichnen(const tViewKontext& ansicht, RamStruct* puffer);
    bool ZeichnenEX(RamStruct* puffer, const tViewKontext& ziel);

protected:
    // The cursor template of the index; raises tStillerAbbruch when it cannot be made.
    explicit tCursorObjekt(int32_t vorlagenindex);
};

class t2DCursorObjekt : public tCursorObjekt {
public:
    t2DCursorObjekt();
    void SetzeSkalierung(float breite, float tiefe, float hoehe) override;
    void MoveTo(const tV3& punkt, tkvEinGeschoss* geschoss, float faktor) override;
};

class tkvCursorlotObjekt : public tCursorObjekt {
public:
    tkvCursorlotObjekt();
    void SetzeSkalierung(float breite, float tiefe, float hoehe) override;
    void MoveTo(const tV3& punkt, tkvEinGeschoss* geschoss, float faktor) override;
};

class tCursorObjektMitFadenkreuz : public tCursorObjekt {
public:
    tCursorObjektMitFadenkreuz();
    recttyp dasFadenkreuz{};   // set by the views
    void HoleBBoxRect3D(recttyp& rechteck, const void* kontext) override;
};

class tkvCutCursorObject : public tCursorObjekt {
public:
    tkvCutCursorObject();
    tV2 dieRichtung{};
    float dieHoehe = 0;
    float dasZ = 0;
    void SetzeSkalierung(float breite, float tiefe, float hoehe) override;
    void MoveTo(const tV3& punkt, tkvEinGeschoss* geschoss, float faktor) override;
    void SetzeHoeheUndZ(float hoehe, float z) { dieHoehe = hoehe, dasZ = z; }

protected:
    explicit tkvCutCursorObject(int32_t vorlagenindex);
};

class tkvCutMarkerObject : public tkvCutCursorObject {
public:
    tkvCutMarkerObject();
};

// The storey's level for heights above the storey; 0 without storey.
float GeschossNiveau(tkvEinGeschoss* geschoss);
