// The preview block every saved project carries (chunk kind 0x390001): the project's info text
// and up to two small pictures of its view, so that the file dialog can show a project before it
// is opened. Pictures are packed DIBs (bitmap info, palette, rows); in the block each is stored as
// a bitmap file (14-byte file header before the packed DIB).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kVorschauChunkArt = 0x390001;
constexpr int32_t kVorschauKopf = 28;
constexpr int32_t kVorschauBildgroesse = 196;  // pictures are 196 x 196
constexpr size_t kVorschauTextMaximum = 20000;

// Size of a packed DIB as its bitmap info states it (info + palette + rows); 0 when the info is
// unreadable.
size_t GepackteDIBGroesse(const uint8_t* dib, size_t verfuegbar);

// Builds the block; an empty text with no picture gives no block (false, block empty). A picture
// whose stated packed size differs from its bytes fails the whole block. Flags: bit 0 the first
// picture switch, bit 1 the second.
bool VorschauBlockErzeugen(const std::string& text, uint32_t schalter, const std::vector<uint8_t>& bildA,
                           const std::vector<uint8_t>& bildB, std::vector<uint8_t>& block);

struct tVorschau {
  uint32_t Schalter = 0;
  std::string Text;
  std::vector<uint8_t> BildA, BildB;  // packed DIBs; empty when missing
};
// Reads a block from outside: every size and offset is checked against the block. A picture with
// another signature, or shorter than its file header states, is skipped; anything else wrong
// fails the whole read (nothing is handed out).
bool VorschauBlockLesen(const uint8_t* block, size_t groesse, tVorschau& vorschau);

// The program-wide state the block is made from: the project's info text and the two picture
// switches (bit 0 the plan picture, bit 1 the 3D picture). A new project starts with the plan
// picture and no text.
struct tVorschauEinstellungen {
  std::string Text;
  uint32_t Schalter = 1;
};
tVorschauEinstellungen& VorschauEinstellungen();
// Takes switches and text over from a stored block (at most 20001 bytes of text); false, and
// nothing changes, when the block is shorter than its header.
bool VorschauEinstellungenLesen(const uint8_t* block, size_t groesse);
