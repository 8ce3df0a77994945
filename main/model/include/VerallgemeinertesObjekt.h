// The generalised 3D object: the common base of every placed 3D object of the model. This
// build holds its placement (local and world matrices with their caches, the XYLT record),
// the flag word and capability set, extents, storey and rooms, selection and the selection box.
#pragma once
#include <cstdint>

#include "EindeutigeID.h"
#include "Vektoren.h"

class tBoundingbox;
class tKuehlschrank;
class tkvEinGeschoss;
struct kviobjtyp;

// The 28-byte placement record: scales (x negative when mirrored), turn about z, position.
struct XYLT {
    tV3 skalierung{1, 1, 1};
    float winkel = 0;
    tV3 position{};
};
static_assert(sizeof(XYLT) == 28);

// Flag word bits used here.
constexpr int32_t OFLampe = 0x1;
constexpr int32_t OFSchaltbar = 0x4;
constexpr int32_t OFDefaulthoehe8 = 0x8;
constexpr int32_t OFVonDecke = 0x10;
constexpr int32_t OFDefaulthoehe20 = 0x20;
constexpr int32_t OFLampenSchaltbar = 0x10000;
constexpr int32_t OFFreiSkalierbar = 0x40000;
constexpr int32_t OFDefaulthoehe = 0x80000;
constexpr int32_t OFFestX = 0x8000000;
constexpr int32_t OFFestY = 0x10000000;
constexpr int32_t OFFestZ = 0x20000000;
constexpr int32_t OFNichtSelektierbar = 0x40000000;

// Validity bits of the caches.
constexpr uint16_t GueltigMinMax = 1, GueltigInversLokal = 2, GueltigInversWelt = 4, GueltigPosition = 8,
                   GueltigWelt = 16;

class tVerallgemeinertesObjekt : public tObjektMitEindeutigerID {
public:
    explicit tVerallgemeinertesObjekt(uint8_t erzeugungsart = 0);
    ~tVerallgemeinertesObjekt() override;

    tMatrix44 dieLokaleMatrix = MatrixEinheit;
    tMatrix44 dieInverseLokaleMatrix = MatrixEinheit;
    tMatrix44 dieWeltmatrix = MatrixEinheit;
    tMatrix44 dieInverseWeltmatrix = MatrixEinheit;
    bool istSelektiert = false;
    int32_t dieObjektflags = 0;
    float dieDefaultHoehe = 0;
    tV3 dasMinimum{}, dasMaximum{};
    uint16_t dieGueltigkeit = 0;
    int32_t dieRaumNrA = -1, dieRaumNrB = -1;
    bool habeRaumebenen = false;
    float dieRaumebeneA[4] = {}, dieRaumebeneB[4] = {};
    tkvEinGeschoss* dasGeschoss = nullptr;
    TBPObject* dasBesitzerElement = nullptr;
    float dieDx = 0, dieDy = 0, dieDz = 0;
    float dasVolumen = 0;
    tBoundingbox* dieBBox = nullptr;
    bool keinBBoxUpdate = false;
    bool mitSpeziellerBBox = false;
    uint8_t dieErzeugungsart = 0;
    bool istVerborgen = false;
    float Pickabstand = 0;   // set by the picker
    // Reasons (two counters) to keep the object out of the resting scene, and whether it is out.
    int32_t dieKuehlschrankGruende[2] = {0, 0};
    bool ausDemKuehlschrank = false;

    int32_t TypeInfoID() override { return 25; }

    // Flags and capabilities.
    void SetzeFlagsUndDefZ(int32_t flags, float hoehe);
    void FallenVerbieten() { dieObjektflags &= ~(OFDefaulthoehe8 | OFVonDecke | OFDefaulthoehe); }
    static int32_t stdOGLSet() { return 0x1FFFA0; }
    virtual int32_t OGLSet();
    bool Kann(int32_t n) { return n >= 0 && n <= 31 && (OGLSet() >> n & 1); }
    bool nichtVerzerren() const;

    // Placement.
    void SetzeGueltigkeit(uint16_t setzen, uint16_t loeschen) {
        dieGueltigkeit = static_cast<uint16_t>((dieGueltigkeit | setzen) & ~loeschen);
    }
    void SetzeMK_WKlokal(const tMatrix44& m, bool neu);
    void BerechneMK_WK(const tMatrix44* eltern);
    const tMatrix44& MK_WK();
    const tMatrix44& BBoxMK_WK() { return MK_WK(); }
    const tMatrix44& WK_MKlokal();
    bool HoleXYLT(XYLT& r) const;
    void SetzeXYLT(const tV3& skalen, const tV3& position, float winkel, bool neu);
    void HoleDxDyDz(float& dx, float& dy, float& dz) const { dx = dieDx, dy = dieDy, dz = dieDz; }
    void SetzeDxDyDz(float dx, float dy, float dz);

    // Selection box.
    virtual bool SollBBoxEintragen() { return istSelektiert; }
    tBoundingbox* GetBBox3D();
    void BBoxErzeugen();
    void BBoxLoeschen();

    // Virtual operations of the placement and display.
    virtual void AktualisierePosition();
    virtual void BerechneRaeume() {}
    virtual bool AnzuzeigenIntern(const void* daten);
    bool Anzuzeigen(const void* daten) { return AnzuzeigenIntern(daten); }
    // The engine instance that draws this object and that the views' hit tests look for; nil
    // for an object the engine does not draw itself.
    virtual kviobjtyp* Zeicheninstanz() const { return nullptr; }
    // rein drops one reason of counter index (0 or 1), raus adds one; the object is out while
    // either counter is positive. The store hears when that changes, and while the object stays
    // out that it changed. A nil store hears nothing.
    virtual void KuehlschrankReinRaus(tKuehlschrank* k, bool rein, bool raus, int32_t index);
};

// Decomposes a matrix into an XYLT record; true when it does not tilt.
bool XYLTAusMatrix(const tMatrix44& m, XYLT& r);
