// Room-book areas of outlines: an outline decomposed by the room-book library into rectangles and
// right triangles, and the formula a surveyor checks by hand (4.00×2.50 + ½×4.00×1.00).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Vektoren.h"

struct RBPolyArea;
class tFormel;

struct tRBFlaeche {
    RBPolyArea* Teile = nullptr;   // owned by the room-book library
    float Flaeche = 0;             // half the absolute shoelace sum
    bool Zerlegt = false;
};

// Builds the room-book area of the n points; false (and nil) when it cannot be made.
bool RBFlaecheAusPunkten(int32_t n, const tV2* punkte, tRBFlaeche*& flaeche);
void RBFlaecheFreigeben(tRBFlaeche*& flaeche);
// The formula of the pieces, each length printed with the format in the length unit (index as
// the formulas number them) times the factor; nil when the area was not decomposed.
tFormel* FlaechenFormelAusRBFlaeche(const tRBFlaeche* flaeche, const char* format, uint8_t einheit, float faktor);

struct tRBFlaecheLoescher {
    void operator()(tRBFlaeche* f) const { RBFlaecheFreigeben(f); }
};
using tRBFlaecheHalter = std::unique_ptr<tRBFlaeche, tRBFlaecheLoescher>;

// ---- the room book's length unit ----
// Unit index as Einheiten.h numbers them; 8 prints plain metre figures. Set by whoever asks for
// room-book figures; it stays until the next caller sets it (program-wide, as the room book
// prints every list in one unit).
void RBLaengeneinheitSetzen(uint8_t einheit);
uint8_t RBLaengeneinheit();
// Metres to the room-book length unit.
float RBLaengeneinheitFaktor();
// The room book in its plain mode prints numbers in the format its caller gives; otherwise in
// its own format for the unit.
extern bool RaumbuchEinfacherModus;
// The room book's own number formats of the current length unit for lengths and areas.
const char* RBLaengenformat();
const char* RBFlaechenformat();
// True when the number reads as 0 once printed with the format (imperial units: the value).
bool RBZahlIstNull(const char* format, uint8_t einheit, float wert);

// The formula text of a room-book area into the buffer (at least 512 bytes): the pieces' terms
// joined by " + " and " - ", a triangle's term opened by "\xBD\xD7"; a piece whose side prints as 0
// is left out with its sign. Answers the buffer.
char* RBFlaechenFormelText(char* puffer, size_t groesse, const tRBFlaeche* flaeche, const char* format,
                           float faktor, uint8_t einheit);
