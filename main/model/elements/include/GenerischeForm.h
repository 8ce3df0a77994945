// The program's object wrapper of one generic shape of the shape library (OvShape.dll): a free
// 2D outline with holes that landings (and later wall contours and slab shapes) keep. The
// wrapper owns the library's handle, caches the shape as polygons with holes and hands plan
// drawing, bounds, inside tests, transformations and the stored record through to the library.
#pragma once
#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "Basispolygon.h"
#include "Vektoren.h"

struct gsPolHols;

// The library is ready (started on the first call; the answer is kept).
bool GenericShapesVerfuegbar();

// Polygons with holes: per polygon its contours (the first the outer one, counter-clockwise).
using tFPolygoneMitLoechern = std::vector<std::vector<std::vector<tV2>>>;

class tGenericShape : public TBPObject {
public:
    // Class functions: a new shape, or nil on any failure.
    static tGenericShape* LeererShape();
    static tGenericShape* Erzeugen(void* handle);   // takes over an existing handle
    static tGenericShape* AusPolygon(const tV2* punkte, int32_t anzahl);
    static tGenericShape* AusPolygonEX(const tV2* punkte, int32_t anzahl);
    static tGenericShape* AusSpeicher(const uint8_t* daten, int32_t groesse);

    // Virtual operations, in their slot order.
    virtual tGenericShape* Kopie() = 0;
    virtual bool UebernehmenVon(tGenericShape* andere) = 0;
    virtual void SetzeRefShape(tGenericShape* form) = 0;
    virtual bool inSpeicherKopieren(uint8_t* puffer, int32_t groesse) = 0;
    virtual bool Innerhalb(const tV2& punkt, float toleranz) = 0;
    virtual bool HoleEcken(tV2 ecken[4], float massstab) = 0;
    virtual bool GetMinMax(tV2& minimum, tV2& maximum) = 0;
    virtual bool GetMinMaxSystem(tV2& minimum, tV2& maximum, const tV2& achse1, const tV2& achse2) = 0;
    // Draws into a device context through the world-to-screen mapping, with the brush (nil: no
    // fill) and the pen selected in the context for outlines and holes.
    virtual void Draw(void* dc, const tWeltAbbildung& abbildung, void* pinsel) = 0;
    virtual void TransformiereLinear(const tMatrix44& m) = 0;
    virtual void MoveTo(const tV2& punkt) = 0;
    virtual void MoveRel(const tV2& d) = 0;
    virtual tV2 Center() = 0;
    virtual bool AllocPolHols(int32_t& anzahl, gsPolHols*& polygone, float toleranz1, float toleranz2) = 0;
    virtual void FreePolHols(int32_t& anzahl, gsPolHols*& polygone) = 0;
    // The cached polygons (nil when none can be made); valid until the next change.
    virtual const tFPolygoneMitLoechern* FPolys() = 0;
    virtual void* Handle() = 0;
    int32_t nBytesZumSpeichern() override = 0;
};
