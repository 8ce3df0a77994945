// The program's clipboard format for elements and the reading of its blocks.
//
// Block (global memory), little-endian: 0 kind (Longint) | 4 the value 1 | 8 n, the image size |
// 12 the element's memory image (for a 2D element group followed by its elements' images).
// A block is checked whole (kind, marker, sizes, the images' own sizes) before any element is
// read; a foreign or damaged block is refused with a message and changes nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "Speicherabbild.h"
#include "Vektoren.h"

class tkvSelektierbares;
class tkvEinGeschoss;

constexpr int32_t ClipboardFormatTextID = 19586;
constexpr int32_t ClipboardKopfGroesse = 12;

// The registered format (registered on first use under the name of string 19586).
uint32_t ElementClipboardFormat();

// Readers of the element kinds: read one image at the cursor into the storey.
using tClipboardLeser = tkvSelektierbares* (*)(tSpeicherCursor& cursor, tkvEinGeschoss* geschoss,
                                               const tV2& einfuegepunkt);
// Only the kinds the clipboard knows can be registered; false for the others.
bool ClipboardLeserRegistrieren(int32_t art, tClipboardLeser leser);
bool ClipboardArtBekannt(int32_t art);
// The kind number written for an element (windows-doors 47, plots 51, ...; the kinds install it).
using tClipboardArtVon = int32_t (*)(tkvSelektierbares* element);
void ClipboardArtAbbildungSetzen(tClipboardArtVon abbildung);
int32_t ClipboardArt(tkvSelektierbares* element);

// An element that is a group of further elements (2D element groups) for the clipboard.
class tElementGruppe {
public:
    virtual ~tElementGruppe() = default;
    virtual int32_t GruppenAnzahl() = 0;
    virtual tkvSelektierbares* GruppenElement(int32_t i) = 0;
};

struct tClipboardKopf {
    int32_t Art = 0;
    int32_t Marke = 0;
    int32_t Groesse = 0;
};
// Checks a block as read from the clipboard; on failure the reason is in fehler.
bool ClipboardBlockPruefen(const void* block, size_t groesse, tClipboardKopf& kopf, std::string& fehler);
// Reads one element image: the kind's reader, or, for a kind without one, the image is skipped
// as a self-sized block and nil returned.
tkvSelektierbares* ElementAusClipboardbild(tSpeicherCursor& cursor, tkvEinGeschoss* geschoss, const tV2& einfuegepunkt,
                                           int32_t art);
// Reads the element from a block (checked first); nil with a message for a refused block.
tkvSelektierbares* ElementAusClipboardblock(const void* block, size_t groesse, tkvEinGeschoss* geschoss,
                                            const tV2& einfuegepunkt);
// Reads the element on the clipboard (nil when there is none of ours or it is refused).
tkvSelektierbares* ElementAusClipboardHolen(tkvEinGeschoss* geschoss, const tV2& einfuegepunkt);
