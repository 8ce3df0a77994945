// Pick lists and the 3D object picker: repeated clicks at the same point hand out the objects
// found there one after another, nearest first; a new point or another set of hits starts
// afresh. Also the two small kind tables of the selectable elements and the pick record builder.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Vektoren.h"
#include "VerallgemeinertesObjekt.h"

class tPickliste;
// The collection of 3D objects that fills a pick list (the 3D object manager).
class tObjektsammlung {
public:
    virtual ~tObjektsammlung() = default;
    virtual void Picken(tPickliste* liste, bool zweiD, int32_t option) = 0;
};

class tPickliste : public TSortedCollection {
public:
    tPickliste(const tV3& punkt, int32_t kontext);
    ~tPickliste() override { DeleteAll(); }   // the objects are not owned
    tV3 Pickpunkt;
    int32_t Pickkontext = 0;
    int32_t Compare(void* a, void* b) override;
    tVerallgemeinertesObjekt* Objekt(int32_t i) const { return static_cast<tVerallgemeinertesObjekt*>(At(i)); }
    void Eintragen(tVerallgemeinertesObjekt* o) { Insert(o); }
};

class tPicker : public TBPObject {
public:
    ~tPicker() override { AlteListeverwerfen(); }
    tPickliste* alteListe = nullptr;
    int32_t Index = -1;
    bool ZweiD = false;

    void AlteListeverwerfen();
    tVerallgemeinertesObjekt* naechstesObjektAn(int32_t kontext, const tV3& punkt, tObjektsammlung* objekte,
                                                int32_t option);
    tVerallgemeinertesObjekt* naechstesObjektAn2D(int32_t kontext, const tV2& punkt, tObjektsammlung* objekte,
                                                  int32_t option);
    tVerallgemeinertesObjekt* naechstesObjektAn2Doder3D(int32_t kontext, const tV3& punkt, tObjektsammlung* objekte,
                                                        int32_t option);
private:
    tPickliste* NeueListe(int32_t kontext, const tV3& punkt, tObjektsammlung* objekte, int32_t option);
};

// Pick record, 20 bytes: object (a 4-byte slot of the old layout, written 0), x, y, value, byte.
struct tPickDaten {
    uint32_t Objekt = 0;
    int32_t x = 0, y = 0;
    float Wert = 0;
    uint8_t Byte = 0;
    uint8_t Frei[3] = {0, 0, 0};
};
static_assert(sizeof(tPickDaten) == 20);
// The object pointer is kept beside the record: the record never carries an address.
void PickDatenBilden(void* objekt, const int32_t punkt[2], uint8_t b, float wert, tPickDaten& r, void*& objektZeiger);

bool ElementartInGruppe(int32_t art);
// Two rows of 17 bytes; first := row 0 at the kind's slot, second := row 1. False for kinds
// without a slot (outputs untouched).
bool ElementartFlagsHolen(const uint8_t* tabelle, int32_t art, uint8_t& erster, uint8_t& zweiter);
int32_t ElementartSlot(int32_t art);   // -1 without a slot
