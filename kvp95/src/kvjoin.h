// Building one object from several placed ones: their records counted, one block allocated,
// each object's records copied behind those before it and carried by its matrix.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "kvobj.h"

namespace kvjoin {
constexpr uint32_t kMaxJoined = 65520;  // materials and texture slots of a joined object

struct Counts {
    uint32_t subs = 0, vnorms = 0, fnorms = 0, pnts = 0, faces = 0, mats = 0, texs = 0, lamps = 0;
    size_t texBytes = 1;
};
// Adds an object's records: to the totals to allocate, or to the bases of the next object.
void CountIn(const kvobjtyp* o, Counts& c);
kvobjtyp* Alloc(const Counts& c);
// Copies o's records into j behind the bases c (then advanced), carried by m. Materials come
// from pmats when given, else from o; with ownMats false j's materials are the caller's and
// faces keep their material and texture indices.
void Append(const kvobjtyp* o, const kvmat44 m, const kvpreparedmattyp* pmats, bool ownMats, kvobjtyp* j,
            Counts& c);
// The first sub-object names of o (up to its sub-object count), 0x01 0x00 for each it lacks.
std::string FirstEntries(const kvobjtyp* o);
}  // namespace kvjoin
