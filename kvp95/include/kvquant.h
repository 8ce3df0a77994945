// Turning 16-bit (5-5-5) and 32-bit (0x00RRGGBB) frame buffers into 8-bit palette images:
// the 15-bit colour histogram and colour boxes a median-cut palette builder works with, and
// the error-diffusion converter that maps pixels onto a palette.
#pragma once
#include <cstdint>

#include "kvapi.h"

struct RamStruct;

constexpr int kvHistogramCells = 32768;
// Cell value of an empty neighbour filled in around an occupied cell of a 32-bit histogram.
constexpr uint32_t kvHistogramNeighbour = 0x6D800001u;

// A box of histogram cells, every range inclusive (0..31).
struct kvcolourboxtyp {
    int32_t r0, r1, g0, g1, b0, b1;
    uint32_t count;    // pixels inside
    int32_t longest;   // longest side in cells; 0 for an empty box
};

// Counts the source's pixels into cells (red5 * 1024 + green5 * 32 + blue5). Returns the
// pixels counted plus, for a 32-bit source, the neighbour cells added; 0 for an unusable source.
uint32_t kvColourHistogram(const RamStruct* src, uint32_t* cells);
// The whole cube holding count pixels, tightened to its occupied cells.
void kvBoxInit(kvcolourboxtyp* box, uint32_t count, const uint32_t* cells, int bytesPerPixel,
               int* hasBlack);
// Moves the faces of the box inwards past empty slabs; the black cell never stops them and
// only sets *hasBlack.
void kvBoxShrink(kvcolourboxtyp* box, const uint32_t* cells, int bytesPerPixel, int* hasBlack);
// Splits the box at the median of its pixels along its longest axis.
void kvBoxSplitAtMedian(const kvcolourboxtyp* box, kvcolourboxtyp* a, kvcolourboxtyp* b,
                        const uint32_t* cells, int bytesPerPixel);
// The pixel-weighted mean colour of the box as 0x00RRGGBB.
uint32_t kvBoxMeanColour(const kvcolourboxtyp* box, const uint32_t* cells, int bytesPerPixel);
// Floyd-Steinberg conversion of src into dst's 8-bit indices on dst's palette (colours,
// colourCount); dst rows are (dst width + alignMask) & ~alignMask bytes apart. 1 on success,
// 0 when memory runs out or a buffer is unusable.
OVVISU_API int kvDitherToPalette(const RamStruct* src, RamStruct* dst, int alignMask);
