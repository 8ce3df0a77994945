// Textures of the 3D engine: the texture record with its self-contained pixel block (8-bit
// palette indices in power-of-two levels), made from pictures or from a stored colour BLOB.
//
// The stored form of a pixel block (object files, colour BLOBs) is little-endian with 32-bit
// words: a header of eight words (tag, levels after level 0, log2 width, log2 height, the
// level-selection factor as a float, block size, 32-bit chain, identity), one entry of four
// words per level (texels, u factor as a float, palette, palette count; the pointer words are
// not used on reading), the palette (4 bytes an entry: blue, green, red, grey), then every
// level's texels padded to a multiple of 4 bytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kvapi.h"
#include "kvlinedraw.h"

// Next value of the process-wide texture identity counter (starting at 0).
OVVISU_API uint32_t kvNewTextureID();
// A zeroed texture record (plain black, no pixel block).
OVVISU_API int kvMakeEmptyTex(kvtextyp** out);
// Frees the names, the block and the record and nulls the pointer; 1 also for a null texture.
OVVISU_API int kvDelTex(kvtextyp** tex);
// A new texture with the colour copied and, with a non-empty blob, the pixel block read from
// its stored form; 0 (and *out null) for a wrong tag or a blob that does not hold what its
// header announces.
OVVISU_API int kvColBLOBtoTex(const float* colour, const void* blob, uint32_t length, kvtextyp** out);
// Fills the texture's pixel block and mean colour from an image of 1, 2 or 4 bytes a pixel:
// brought to the nearer power of two within the limits, quantised and dithered to 8 bits
// unless it already is such a picture; 2- and 4-byte pictures also keep a 32-bit chain.
OVVISU_API int RamStructToTex(const RamStruct* image, int32_t maxWidth, int32_t maxHeight,
                              int32_t withLevels, int32_t flipRows, kvtextyp* tex, uint32_t* sizeOut);
// A record that views level 0 of the texture (no copy); freed by DelTexToRamStruct.
OVVISU_API int TexToRamStruct(kvtextyp* tex, RamStruct** out);
OVVISU_API int DelTexToRamStruct(RamStruct** image);
// Mean colour, file name (not a copy) and stored block size; 0 without a block.
OVVISU_API int GetTexInfo(kvtextyp* tex, float* colourOut, uint32_t* sizeOut, char** fileNameOut);

// The stored form's size of a block, and the block written in it (out holds that many bytes).
size_t kvTexBlockStoredBytes(const kvTexPixelBlock* block);
void kvTexBlockToBytes(const kvTexPixelBlock* block, uint8_t* out);
// A block read from its stored form, allocated in one piece (free()); null when the bytes do
// not hold a valid block.
kvTexPixelBlock* kvTexBlockFromBytes(const uint8_t* in, size_t length);

// Multiplies the mean colour and every palette entry's red, green and blue by the factors
// (clamped to 0..255); the grey byte and the 32-bit chain stay. Hardware copies are dropped.
OVVISU_API int kvDimmTex(kvtextyp* tex, float red, float green, float blue);
