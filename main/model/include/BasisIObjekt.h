// The base 3D object of a placed instance: it ties one engine instance (a placed copy of the
// template's engine object) to its template, holds the instance's texture list and the screen
// rectangle it last covered, and does everything that needs the engine instance: placing it by
// matrix, switching its lamps, drawing it, measuring it and replacing its textures.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "OvVisu.h"
#include "Vektoren.h"
#include "kvdraw.h"

class tObjektvorlage;
class tObjektinstanz;
class tTexturliste;
struct RamStruct;

// What a view hands its objects for drawing and measuring.
struct tViewKontext {
    void* weltHandle = nullptr;
    kvworldtyp* welt = nullptr;
    float massstab = 1;
    uint8_t zweiD = 0;
    kvshapetyp* form = nullptr;   // the redraw shape, nil when none
};

// The error the base object's constructors and placement raise.
struct tBasisIObjektFehler {};

class tBasisIObjekt : public TBPObject {
public:
    tBasisIObjekt(tObjektvorlage* vorlage, const tTexturliste* vorgabeliste, const char* ersatzname,
                  bool mitLichtquellen);
    tBasisIObjekt(tObjektvorlage* vorlage, const tTexturliste* vorgabeliste, const char* ersatzname,
                  bool mitLichtquellen, const tMatrix44& matrix);
    ~tBasisIObjekt() override;

    tObjektvorlage* dieVorlage = nullptr;
    kviobjtyp* dasIOBJHandle = nullptr;
    tTexturliste* dieTexturliste = nullptr;
    recttyp dasUsedRect{};
    bool Gekippt = false;
    bool MitLichtquellen = false;
    tObjektinstanz* derBesitzer = nullptr;

    kviobjtyp* IOBJHandle() const { return dasIOBJHandle; }
    bool AnNeuesOBJHandleAnpassen();
    bool Transparent() const;
    bool LampenAn(bool an);
    bool SetzePosAndTime(const tMatrix44& matrix, float zeit);
    bool GetMinMax(tV3& minimum, tV3& maximum);
    bool BerechneUsedRect(recttyp& rechteck, const tViewKontext& kontext, RamStruct* puffer);
    bool DrawSimpel(const tViewKontext& kontext, RamStruct* puffer, uint32_t a, uint32_t b, void* dc);
    // Plan drawing. Plan symbols are not read by this build's loaders, so an instance is drawn
    // in the plan by the engine, straight into the DC, whenever a buffer is allowed.
    bool Draw2D(void* dc, const tViewKontext& kontext, bool direkt, bool puffer);
    bool Draw2DEX(void* dc, const tViewKontext& kontext, bool a, bool puffer);
    bool Draw2DEX2(void* dc, const tViewKontext& kontext, bool a, bool b, bool puffer);
    bool DrawAndMove(void* dc, const tViewKontext& kontext, bool puffer, bool a);
    // The 120-byte texture-property record names the slot by its 32-bit material number
    // (1-based) at byte 104.
    bool SetzeTexturNrEX(const uint8_t (&eigenschaften)[120], kvtextyp* textur, bool mitUndo);

    // Virtual operations, in their declared order.
    virtual void SetzeMK_WK(const tMatrix44& matrix, int32_t a, int32_t b);
    virtual bool SetzeMK_WKExt(int32_t a, const float (&b)[4], const float (&c)[4], int32_t d,
                               const tMatrix44& e);
    virtual void HoleDxDyDz(float& dx, float& dy, float& dz);
    virtual bool Punktinnerhalb2D(const tV3& p);
    virtual bool PunktInnerhalb(const tV3& p);
    virtual bool PunktinnerhalbEps(const tV3& p, float tx, float ty, float tz);
    virtual bool Draw(const tViewKontext& kontext, RamStruct* ziel, bool gespiegelt, uint32_t a, uint32_t b,
                      void* dc);
    virtual bool SetzeOBJTexturen();
    virtual kvtextyp* TexturNr(int32_t n);
    virtual bool SetzeTexturNr(int32_t n, kvtextyp* textur, bool mitUndo);
    virtual bool SetzeTexturNrOhneErsatz(int32_t n, kvtextyp* textur, bool mitUndo);
    virtual bool SetzeAlleTexturen(kvtextyp* textur, bool mitUndo);
    virtual bool UebernehmeTexturen(const tTexturliste& liste);

private:
    void Erzeugen(const tTexturliste* vorgabeliste, const char* ersatzname, const tMatrix44& matrix);
    bool InstanzMachen(tTexturliste* liste, const tMatrix44& matrix, kviobjtyp*& handle);
};

// ---- display helpers of the views ----
// Once: takes Video for Windows' DrawDib functions when the library offers them. Answers
// whether DrawDib is available.
bool DrawDibInitialisieren();
// The way engine pictures reach the screen: 0 DrawDib, 1 dithered (below 15 bits per pixel),
// 2 and 4 direct 16-bit and 32-bit access, 3 plain DIB output. nil: the screen.
int32_t DitherModusBestimmen(HDC dc);
int32_t DitherModus();
void BildAusgeben(HDC dc, int32_t x, int32_t y, int32_t zielbreite, int32_t zielhoehe, int32_t quellX,
                  int32_t quellY, int32_t quellbreite, int32_t zeilen, const void* bits, const BITMAPINFO* info,
                  UINT verwendung);
UINT PaletteRealisieren(HDC dc, bool hintergrund);
bool PaletteSetzen(HPALETTE palette);
// Hands the kept palette to DrawDib again and tells the window to realise it.
void PaletteErneuern(HWND hauptfenster);

// A matrix counts as a pure placement in the plan when it does not tilt the z axis.
bool MatrixNurXY(const tMatrix44& m);

// Widens the screen rectangle to cover the other as well. An empty rectangle (no width or no
// height) covers nothing: it adds nothing, and one added to it is taken as it is.
void RechteckeVereinigen(recttyp& summe, const recttyp& dazu);
