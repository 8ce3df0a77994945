// The block of one building's elements of a collection in the project file: a 12-byte header
// {12, second field, count} followed by the elements' images. Texts and dimensions keep a
// version in the second field, height marks the size of the whole block.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Speicherabbild.h"

#include "Selektierbares.h"

class TCollection;
class tovpGebaeude;

enum class tBlockkopfFeld { Version, Groesse };

// Writes the header and each element's image; an empty block when there are none.
bool SammlungsblockSchreiben(const std::vector<tkvSelektierbares*>& elemente, tBlockkopfFeld feld,
                             std::vector<uint8_t>& block);

// Reads the header (a damaged one, a newer version or a size that is not the block's gives false
// with the reason and reads nothing), then each element through lesen, handing what it made to
// einfuegen. An element that cannot be read is skipped; one that cannot even be stepped over
// ends the block. True when every counted element was read.
using tElementleser = std::function<tkvSelektierbares*(tSpeicherCursor& c, std::string& fehler)>;
bool SammlungsblockLesen(const std::vector<uint8_t>& block, tBlockkopfFeld feld, const char* name,
                         const tElementleser& lesen, const std::function<void(tkvSelektierbares*)>& einfuegen,
                         std::string& fehler);

// The elements of a collection that belong to the building (all for nil), in collection order.
template <class T, class S>
std::vector<T*> ElementeDesGebaeudes(const S& sammlung, tovpGebaeude* gebaeude) {
    std::vector<T*> l;
    for (int32_t i = 0; i < sammlung.Count; ++i)
        if (T* e = dynamic_cast<T*>(static_cast<TBPObject*>(sammlung.At(i))))
            if (!gebaeude || e->dasGebaeude() == gebaeude) l.push_back(e);
    return l;
}

// An annotation deleted from the plan: out of its collection without being freed; without an
// undo step that keeps it nobody holds it any more, and it is freed.
bool AnnotationLoeschen(TCollection* sammlung, tkvSelektierbares* element, bool& flag);
