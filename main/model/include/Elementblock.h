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

// As ElementblockLesen for blocks whose images are skipped by their stored size: lesen reads from
// a copy of the cursor, an image that cannot be read is passed over, and only a header that is
// damaged, a newer version (when pruefen) or an image size that leaves the block ends it.
using tElementbildLeser = std::function<tkvSelektierbares*(tSpeicherCursor c)>;
bool ElementblockLesenUeberspringend(const std::vector<uint8_t>& block, const char* name, bool versionPruefen,
                                     const tElementbildLeser& lesen,
                                     const std::function<void(tkvSelektierbares*)>& einfuegen, std::string& fehler);
