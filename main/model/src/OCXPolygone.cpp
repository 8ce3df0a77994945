// Outline trees for controls and automation: see OCXPolygone.h.
#include "OCXPolygone.h"

#include <new>

tImplOCXPolygon::tImplOCXPolygon(const tV2* punkte, int32_t last, uint8_t markiert, uint8_t sorte, int32_t farbe,
                                 int32_t stiftstil)
    : Markiert(markiert), Sorte(sorte) {
    dasPolygon = tSimples2DPolygon::CreateAusPunkten(punkte, last, farbe, stiftstil);
    if (!dasPolygon) throw tStillerAbbruch{};
}

tImplOCXPolygon::~tImplOCXPolygon() {
    delete dasErsteAbhaengige;
    delete dasNaechste;
    delete dasPolygon;
}

void tImplOCXPolygon::InsertPoly(tOCXPolygon* p) {
    auto* q = dynamic_cast<tImplOCXPolygon*>(p);
    if (!q) return;
    tImplOCXPolygon** ende = &dasErsteAbhaengige;
    while (*ende) ende = &(*ende)->dasNaechste;
    *ende = q;
}

bool tImplOCXPolygon::DeletePoly(tOCXPolygon* p) {
    // A direct dependent is unlinked (not freed); its own dependents stay with it.
    for (tImplOCXPolygon** k = &dasErsteAbhaengige; *k; k = &(*k)->dasNaechste)
        if (*k == p) {
            tImplOCXPolygon* weg = *k;
            *k = weg->dasNaechste;
            weg->dasNaechste = nullptr;
            return true;
        }
    for (tImplOCXPolygon* k = dasErsteAbhaengige; k; k = k->dasNaechste)
        if (k->DeletePoly(p)) return true;
    return false;
}

bool tImplOCXPolygon::EnumPolys(int32_t wert, void* daten, tRueckruf rueckruf) {
    if (rueckruf) rueckruf(daten, dasPolygon, Sorte, wert);
    if (dasErsteAbhaengige) dasErsteAbhaengige->EnumPolys(wert, daten, rueckruf);
    if (dasNaechste) dasNaechste->EnumPolys(wert, daten, rueckruf);
    return true;
}

bool tImplOCXPolygon::EnumPolys2(tRueckruf2 rueckruf, void* daten) {
    if (rueckruf) rueckruf(dasPolygon, Sorte, daten);
    if (dasErsteAbhaengige) dasErsteAbhaengige->EnumPolys2(rueckruf, daten);
    if (dasNaechste) dasNaechste->EnumPolys2(rueckruf, daten);
    return true;
}

void tImplOCXPolygon::BBox(tRechteckS& r) {
    RechteckAus(r, dasPolygon->Min.x, dasPolygon->Min.y, dasPolygon->Max.x, dasPolygon->Max.y);
    for (tImplOCXPolygon* k : {dasErsteAbhaengige, dasNaechste})
        if (k) {
            tRechteckS b;
            k->BBox(b);
            RechteckErweitern(r, b);
        }
}

tImplOCXPolygon* OCXPolygonErzeugen(const tV2* punkte, int32_t last, uint8_t markiert, uint8_t sorte, int32_t farbe,
                                    int32_t stiftstil) {
    try {
        return new tImplOCXPolygon(punkte, last, markiert, sorte, farbe, stiftstil);
    } catch (const tStillerAbbruch&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool tImplOCXPolygone::PolyEntfernen(tOCXPolygon* p) {
    if (IndexOf(p) < 0) return false;
    Delete(p);
    return true;
}
bool tImplOCXPolygone::PolyEinfuegen(tOCXPolygon* p) {
    Insert(p);
    return true;
}
tImplOCXPolygone* OCXPolygoneErzeugen() { return new (std::nothrow) tImplOCXPolygone(); }
