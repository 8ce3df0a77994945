// The block of one element kind of a building in the project file, for kinds whose elements sit
// in the storeys: a 12-byte header {12, version 0, count}, then the elements' images storey by
// storey, lowest first, and within a storey in collection order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Speicherabbild.h"

class tkvSelektierbares;
class tovpGebaeude;
class TCollection;

// The elements of the collection that stand in the building's storeys, written as its block.
bool ElementblockSchreiben(const TCollection& sammlung, tovpGebaeude* gebaeude, std::vector<uint8_t>& block);

// Reads every counted element through lesen and hands it to einfuegen. A damaged header, a
// version above 0 or an element that cannot be read ends the block with false and the reason
// (what was read before stays); an empty block holds nothing.
using tElementblockLeser = std::function<tkvSelektierbares*(tSpeicherCursor& c, std::string& fehler)>;
bool ElementblockLesen(const std::vector<uint8_t>& block, const char* name, const tElementblockLeser& lesen,
                       const std::function<void(tkvSelektierbares*)>& einfuegen, std::string& fehler);
