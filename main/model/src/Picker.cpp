// The 3D object picker and the element kind tables.
#include "Picker.h"

tPickliste::tPickliste(const tV3& punkt, int32_t kontext) : TSortedCollection(false, 20, 10), Pickpunkt(punkt), Pickkontext(kontext) {
    Duplicates = true;
}

int32_t tPickliste::Compare(void* a, void* b) {
    const float x = static_cast<tVerallgemeinertesObjekt*>(a)->Pickabstand;
    const float y = static_cast<tVerallgemeinertesObjekt*>(b)->Pickabstand;
    return x < y ? -1 : (x > y ? 1 : 0);
}

void tPicker::AlteListeverwerfen() {
    delete alteListe;
    alteListe = nullptr;
    Index = -1;
}

tVerallgemeinertesObjekt* tPicker::naechstesObjektAn(int32_t kontext, const tV3& punkt, tObjektsammlung* objekte,
                                                     int32_t option) {
    ZweiD = false;
    return naechstesObjektAn2Doder3D(kontext, punkt, objekte, option);
}

tVerallgemeinertesObjekt* tPicker::naechstesObjektAn2D(int32_t kontext, const tV2& punkt, tObjektsammlung* objekte,
                                                       int32_t option) {
    ZweiD = true;
    return naechstesObjektAn2Doder3D(kontext, tV3{punkt.x, punkt.y, 3.4e38f}, objekte, option);
}

tPickliste* tPicker::NeueListe(int32_t kontext, const tV3& punkt, tObjektsammlung* objekte, int32_t option) {
    auto* l = new tPickliste(punkt, kontext);
    if (objekte) objekte->Picken(l, ZweiD, option);
    return l;
}

tVerallgemeinertesObjekt* tPicker::naechstesObjektAn2Doder3D(int32_t kontext, const tV3& punkt,
                                                             tObjektsammlung* objekte, int32_t option) {
    if (!alteListe) {
        alteListe = NeueListe(kontext, punkt, objekte, option);
        if (alteListe->Count > 0) Index = 0;
        else AlteListeverwerfen();
    } else if (alteListe->Pickpunkt.x == punkt.x && alteListe->Pickpunkt.y == punkt.y &&
               alteListe->Pickpunkt.z == punkt.z) {
        Index = (Index + 1) % alteListe->Count;
    } else {
        tPickliste* neu = NeueListe(kontext, punkt, objekte, option);
        if (GleicheCollections(neu, alteListe)) {
            delete neu;
            Index = (Index + 1) % alteListe->Count;
        } else {
            AlteListeverwerfen();
            alteListe = neu;
            if (neu->Count > 0) Index = 0;
            else AlteListeverwerfen();
        }
    }
    return Index >= 0 && alteListe ? alteListe->Objekt(Index) : nullptr;
}

void PickDatenBilden(void* objekt, const int32_t punkt[2], uint8_t b, float wert, tPickDaten& r, void*& objektZeiger) {
    r = tPickDaten{};
    objektZeiger = objekt;
    r.x = punkt[0];
    r.y = punkt[1];
    r.Wert = wert;
    r.Byte = b;
}

bool ElementartInGruppe(int32_t art) {
    switch (art) {
        case 7: case 8: case 9: case 13: case 14: case 17: case 18: case 23: case 32: case 44: case 46: case 48:
            return true;
        default:
            return false;
    }
}

int32_t ElementartSlot(int32_t art) {
    switch (art) {
        case 6: return 12;
        case 7: return 0;
        case 8: return 1;
        case 9: return 3;
        case 12: return 11;
        case 13: return 6;
        case 14: return 7;
        case 15: return 14;
        case 17: return 4;
        case 18: return 2;
        case 29: return 13;
        case 32: return 5;
        case 44: return 8;
        case 48: return 10;
        case 54: return 15;
        case 55: return 16;
        default: return -1;
    }
}

bool ElementartFlagsHolen(const uint8_t* tabelle, int32_t art, uint8_t& erster, uint8_t& zweiter) {
    const int32_t slot = ElementartSlot(art);
    if (slot < 0 || !tabelle) return false;
    erster = tabelle[slot];
    zweiter = tabelle[slot + 17];
    return true;
}
