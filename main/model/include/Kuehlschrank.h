// The cold store of one change of 3D objects: which objects left the resting scene, which came
// back into it and which stayed outside and changed. The objects report their own moves (their
// KuehlschrankReinRaus); the views read the store to redraw the resting scene once without them
// and afterwards only what changes. The construction input makes the implementation.
#pragma once
#include <cstdint>

#include "BPObjekt.h"

class tVerallgemeinertesObjekt;

class tKuehlschrank : public TBPObject {
public:
    // Called per object with the shape it is to be added to.
    using tShapeRueckruf = void (*)(void* daten, tVerallgemeinertesObjekt* objekt, void* shape);

    virtual void Leeren() = 0;
    virtual bool EsGabVeraenderungen() = 0;
    virtual void Reinstellen(tVerallgemeinertesObjekt* objekt) = 0;
    virtual void Rausholen(tVerallgemeinertesObjekt* objekt) = 0;
    virtual void DraussenBleiben(tVerallgemeinertesObjekt* objekt) = 0;
    // Objects that left go to shapeA, those that came back to shapeB, those that stayed outside
    // to shapeA when zuA else shapeB; a nil shape skips its objects. flag goes in and comes back
    // from the roof-face freezer's hook (cleared without one).
    virtual void ShapesErweitern(void* shapeA, void* shapeB, bool& flag, bool zuA, tShapeRueckruf rueckruf,
                                 void* daten) = 0;
    virtual bool BraucheOffscreenBuffer(const void* sicht) = 0;
    virtual void RaeumeNeuZuordnen() = 0;
};
