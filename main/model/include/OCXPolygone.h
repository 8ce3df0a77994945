// Outlines handed to controls and to the automation side: a tree of outline polygons in which
// each node owns its dependent outlines (the holes of an area) and its following siblings, and a
// flat collection of such trees. Walks go depth first: the node, its dependents (each with its
// own dependents, then their siblings), then the node's following siblings.
#pragma once
#include <cstdint>

#include "Basispolygon.h"
#include "BPObjekt.h"
#include "Strecken.h"

class tOCXPolygon : public TBPObject {
public:
    using tRueckruf = void (*)(void* daten, tSimples2DPolygon* polygon, uint8_t sorte, int32_t wert);
    using tRueckruf2 = void (*)(tSimples2DPolygon* polygon, uint8_t sorte, void* daten);
    virtual void InsertPoly(tOCXPolygon* p) = 0;
    virtual bool DeletePoly(tOCXPolygon* p) = 0;
    virtual bool EnumPolys(int32_t wert, void* daten, tRueckruf rueckruf) = 0;
    virtual bool EnumPolys2(tRueckruf2 rueckruf, void* daten) = 0;
    virtual void BBox(tRechteckS& r) = 0;
};

class tImplOCXPolygon : public tOCXPolygon {
public:
    // Throws tStillerAbbruch when the outline cannot be made (fewer than three points).
    tImplOCXPolygon(const tV2* punkte, int32_t last, uint8_t markiert, uint8_t sorte, int32_t farbe,
                    int32_t stiftstil);
    ~tImplOCXPolygon() override;

    void InsertPoly(tOCXPolygon* p) override;
    bool DeletePoly(tOCXPolygon* p) override;
    bool EnumPolys(int32_t wert, void* daten, tRueckruf rueckruf) override;
    bool EnumPolys2(tRueckruf2 rueckruf, void* daten) override;
    void BBox(tRechteckS& r) override;

    uint8_t Markiert;
    uint8_t Sorte;
    tSimples2DPolygon* dasPolygon = nullptr;
    tImplOCXPolygon* dasNaechste = nullptr;
    tImplOCXPolygon* dasErsteAbhaengige = nullptr;
};
// nil instead of failing.
tImplOCXPolygon* OCXPolygonErzeugen(const tV2* punkte, int32_t last, uint8_t markiert, uint8_t sorte, int32_t farbe,
                                    int32_t stiftstil);

class tOCXPolygone : public TCollection {
public:
    using TCollection::TCollection;
    virtual bool PolyEntfernen(tOCXPolygon* p) = 0;
    virtual bool PolyEinfuegen(tOCXPolygon* p) = 0;
};
class tImplOCXPolygone : public tOCXPolygone {
public:
    tImplOCXPolygone() : tOCXPolygone(true, 10, 10) {}
    bool PolyEntfernen(tOCXPolygon* p) override;
    bool PolyEinfuegen(tOCXPolygon* p) override;
};
tImplOCXPolygone* OCXPolygoneErzeugen();
