// The views' world-to-screen mapping and the drawing helpers every plan, section and elevation
// drawing ends in: screen = world x scale + offset, per axis; screen coordinates that come from
// world coordinates are always rounded and clamped (RundeBegrenzt) so that no graphics call sees
// an overflowing value.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Vektoren.h"

class tExtDC;

// Stored in the 16 bytes of a rectangle record: scale x where the left edge would be, scale y at
// top, offset x at right, offset y at bottom.
struct Bildabbildung {
  float SkalierungX = 1, SkalierungY = 1;
  float OffsetX = 0, OffsetY = 0;
};
static_assert(sizeof(Bildabbildung) == 16);

struct tBildpunktF {
  float x = 0, y = 0;
};

// The mark size of the construction marks, in pixels.
constexpr int32_t kBildMarkengroesse = 6;

// ---- mapping ----------------------------------------------------------------------------------
POINT WeltZuBild(const Bildabbildung& abb, const tV2& welt);
tBildpunktF WeltZuBildFloat(const Bildabbildung& abb, const tV2& welt);
// An axis whose scale is 0 takes the screen value unchanged.
tV2 BildZuWelt(const Bildabbildung& abb, POINT bild);
tV2 BildZuWeltFloat(const Bildabbildung& abb, tBildpunktF bild);
// Left and top from the first point, right and bottom from the second.
RECT WeltRechteckZuBild(const Bildabbildung& abb, const tV2& erster, const tV2& zweiter);
void EckenZuBild(const Bildabbildung& abb, const tV2 (&ecken)[4], POINT (&bild)[4]);
// The screen rectangle around four mapped corners, grown by the mark size on the left and top
// and by one pixel more on the right and bottom, so that the marks drawn at the corners lie in it.
RECT EckenBildRechteck(const Bildabbildung& abb, const tV2 (&ecken)[4]);
// From a 2D view matrix (row vectors: m[0] = m11 m12, m[1] = m21 m22, m[2] = tx ty) and the
// client rectangle; rotation and perspective terms are not used.
Bildabbildung BildabbildungAusMatrix(const tMatrix33& m, const RECT& client);
// A point through the affine part of a 2D placement matrix (same layout).
tV2 V2MitMatrix(const tV2& p, const tMatrix33& m);

// ---- shared point buffers ---------------------------------------------------------------------
// One screen-point and one world-point array for the drawing code of the whole program: grown to
// n + 100 when n exceeds the capacity, never shrunk, so that redrawing does not allocate. Nil when
// memory runs out (the old array stays).
POINT* PunktPuffer(int32_t anzahl);
tV2* WeltPunktPuffer(int32_t anzahl);

// ---- point sets -------------------------------------------------------------------------------
// Without `erweitern` the box becomes the points' box; with it the box grows to hold them.
void MinMaxErweitern(tV2& boxMin, tV2& boxMax, const tV2& pMin, const tV2& pMax, bool erweitern);
void RechteckEcken(const tV2& p, const tV2& q, tV2 (&ecken)[4]);
void GedrehteRechteckEcken(const tV2& mitte, float halbeBreite, float halbeHoehe, float winkel, tV2 (&ecken)[4]);
// A mid-point coordinate below 0.0001 in magnitude becomes 0.
void MitteUndHalbmasse(const tV2& a, const tV2& b, tV2& mitte, tV2& halb);
void PunktWinkel(const tV2& a, const tV2& b, const tV2& mitte, float& winkelA, float& winkelB);
// The offset of p from c, rotated; the centre is not added back.
tV2 UmPunktDrehen(const tV2& p, const tV2& c, float winkel);

// ---- drawing in world coordinates -------------------------------------------------------------
bool WeltLinieZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b);
// At most 750 points; false for 0 or more.
bool WeltPolylinieZeichnen(HDC dc, const Bildabbildung& abb, const tV2* punkte, int32_t anzahl);
// Hollow: the null brush is selected for the call.
bool WeltPolygonZeichnen(HDC dc, const Bildabbildung& abb, const tV2* punkte, int32_t anzahl);
bool GedrehtesRechteckZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, float winkel, float halbeBreite,
                               float halbeHoehe);
// Marks at four screen corners: filled with the black brush or outlined.
bool MarkeZeichnen(tExtDC& dc, const tBildpunktF (&ecken)[4], bool gefuellt);
bool FarbigeMarkeZeichnen(tExtDC& dc, const tBildpunktF (&ecken)[4], bool gefuellt, COLORREF farbe);
