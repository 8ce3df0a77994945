// What the two conversions of a DDD scene (one object, or one object per mesh) share besides
// the steps declared in kv3ds.h.
#pragma once
#include <cstdint>
#include <vector>

#include "kv3ds.h"

namespace kv3ds {

// The option defaults of a conversion without options.
extern const kvdddopttyp kDefaultOptions;

// Options as given (or the defaults), in a copy the conversion may change.
kvdddopttyp EffectiveOptions(const kvdddopttyp* opt);
// Option scale x master scale x inches to metres.
void EffectiveScale(const kvdddtyp* s, const kvdddopttyp& o, float out[3]);
// Drops the stored votes when a new vote is asked for; the vote's switches as the conversions
// need them.
void PrepareVote(kvdddtyp* s, kvvoteopttyp* vote, kvdddopttyp& o, bool resetPerInstance);
bool NameHasDummy(const char* name);
// The map name into out (13 bytes) with its extension checked against the kinds the picture
// library reads: ".BMP" in its place when the library does not read it or cannot be bound; " "
// when the name has no three-letter extension or does not fit.
void CheckedMapName(const char* name, char* out);
// Widens the box lo..hi by the point.
inline void WidenBox(vct3& lo, vct3& hi, const vct3& p) {
    lo = {lo.x < p.x ? lo.x : p.x, lo.y < p.y ? lo.y : p.y, lo.z < p.z ? lo.z : p.z};
    hi = {hi.x > p.x ? hi.x : p.x, hi.y > p.y ? hi.y : p.y, hi.z > p.z ? hi.z : p.z};
}
kvdddmattyp* MatAt(kvdddtyp* s, uint32_t i);

// The texture records of the listed materials (in order), numbered from 0 in that order, with
// the byte size of the texture-name block they make (one more name " " and the final zero).
struct TexRecords {
    std::vector<kvdddtextyp> recs;
    uint32_t used = 0;
    uint64_t blockBytes = 3;
};
TexRecords MakeTexRecords(const std::vector<const kvdddmattyp*>& mats,
                          const std::vector<const char*>& externals, const kvdddopttyp& o);
// Writes the block: every used record's name (external when given), then the default
// material's name (" " unless the caller named one).
void FillTexBlock(const TexRecords& t, char* block, const char* defaultName = " ");

// Engine material of DDD material i (texture number and bits from its record when used); the
// default material last.
void FillMaterials(const std::vector<const kvdddmattyp*>& mats, const TexRecords& t,
                   int32_t twoSided, matTyp* out);
// The scene's spot lights (lights with a target), which become the object's lamps.
uint32_t SpotCount(const kvdddtyp* s);
// The spot lights as lamps (colour times multiplier, position scaled), counting those on and off.
void FillSpotLamps(const kvdddtyp* s, const float scale[3], kvlamptyp* lamps, int32_t& on, int32_t& off);
bool AnyTransparent(const matTyp* mats, uint32_t n);

// Face flags from the face's material; mapping of the face's points by its texture record.
void FinishFaces(kvobjtyp* o, kvareatyp* faces, uint32_t n, const TexRecords& t, bool allowTwoSided,
                 uint32_t projection);

// The node's tracks as the animation's key phrases; false when one fails.
bool NodeTracksToAnim(const kvdddnodetyp* n, kvsimpleanimtyp* a);

// The parent link unless it would close a loop of parents (a damaged hierarchy).
kvsimpleanimtyp* ParentWithoutCycle(kvsimpleanimtyp* child, kvsimpleanimtyp* parent, uint32_t n);

// Runs a new vote or applies stored votes to the instances; false when the vote fails.
bool VoteOrReapply(kvdddtyp* s, kviobjtyp** list, const int32_t* enable, kvvoteopttyp* vote);

}  // namespace kv3ds
