// The selection box of a 3D object: 8 corner grips, 12 edge grips and, for objects that may be
// distorted, 6 face grips, each a small engine instance of an internal template with a handle
// code that tells the scaling tools which sides a drag moves. The box keeps its grips at the
// owner's corners, edges and faces at a size that stays readable whatever the owner's scale.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BasisIObjekt.h"
#include "Vektoren.h"

class tVerallgemeinertesObjekt;

// Side bits of handle codes; the low bits count the side bits that remain set.
constexpr int32_t SeitePlusX = 8, SeiteMinusX = 16, SeitePlusY = 32, SeiteMinusY = 64, SeiteOben = 128,
                  SeiteUnten = 256;
// Inside the box but on no grip (plan hit test).
constexpr int32_t CodeInnen = 4;

class tBoundingbox;

class tSkalIObj : public tBasisIObjekt {
public:
    tSkalIObj(tObjektvorlage* vorlage, int16_t code);
    // A grip freed with its template (the manager going first) leaves its box's slot empty.
    ~tSkalIObj() override;
    int16_t derHandlecode = 0;
    tBoundingbox* dieBox = nullptr;
};

class tBoundingbox : public TBPObject {
public:
    // Raises an error when a grip cannot be made.
    tBoundingbox(tVerallgemeinertesObjekt* besitzer, bool alternativ, float dx, float dy, float dz);
    ~tBoundingbox() override;

    tSkalIObj* dieEcken[8] = {};
    tSkalIObj* dieKanten[12] = {};
    tSkalIObj* dieFlaechen[6] = {};
    float dx = 0, dy = 0, dz = 0;
    tVerallgemeinertesObjekt* derBesitzer = nullptr;
    tMatrix44 dasMK_WK = MatrixEinheit;
    float derWeltfaktor = 0.1f;
    int32_t dieWerte[2] = {-1, -1};

    // Virtual operations, in their declared order.
    virtual void SetzeMK_WK(const tMatrix44& matrix, int32_t a, int32_t b);
    virtual void HoleDxDyDz(float& x, float& y, float& z) { x = dx, y = dy, z = dz; }
    virtual bool Punktinnerhalb2D(const tV3& p);
    virtual bool PunktInnerhalb(const tV3& p);
    virtual bool PunktinnerhalbEps(const tV3& p, float tx, float ty, float tz);
    virtual void Draw(const tViewKontext& kontext, RamStruct* ziel, bool gespiegelt, uint32_t a, uint32_t b);

    void AnWeltAnpassen(float faktor);
    bool SollFlaechenDarstellen() const;
    void AddRect(kvshapetyp* form);
    void ErweitereUsedRect(recttyp& rechteck, const tViewKontext& kontext, RamStruct* puffer);
    int32_t SkalHandle(const void* handle);
    // The plan corners (-dx/2, -dy/2), (dx/2, -dy/2), (dx/2, dy/2), (-dx/2, dy/2) transformed by
    // the matrix and moved into the window whose origin the section gives (nil: none).
    void BerechneEcken2D(const tMatrix44& matrix, const RECT* ausschnitt, tV2& a, tV2& b, tV2& c, tV2& d);
    // The same without window; a mirrored quadrilateral has b and d exchanged (true).
    bool BerechneEcken2Dv2(const tMatrix44& matrix, const RECT* ausschnitt, tV2& a, tV2& b, tV2& c, tV2& d);
    bool SkalierArt2D(const tV3& punkt, const tMatrix44& matrix, int32_t& code, const RECT* ausschnitt);
    void ZeichneKasten(HDC dc, const tMatrix44& matrix, bool nurEcken, const RECT* ausschnitt);

private:
    void Transformieren();
    void GriffeFreigeben();
    friend class tSkalIObj;
    void GriffVergessen(tSkalIObj* griff);
    template <class F> void FuerGezeichnete(F&& tun);
};
