// Internals shared by the animation sources: key-array allocation and the key-phrase range
// and end helpers that the stored form and the sub-animations use.
#pragma once
#include "kvanim.h"

// One zeroed key array with room for cap keys and a value buffer laid out as all values,
// then all incoming tangents, then all outgoing tangents (each n wide); every key points at
// its slots and has use count 1. Null when no memory.
kvkeytyp* kvAllocKeyArray(uint32_t cap, uint32_t n);
// Frees a key array and its value buffer (the first key's value pointer).
void kvFreeKeyArray(kvkeytyp* keys);
// A phrase with no keys yet over its own array of cap keys: owns it, range and modes 0.
kvkeyphrasetyp* kvNewEmptyPhrase(uint32_t cap, uint32_t n, uint32_t interp);

int kvKeyPhraseWrapTangents(kvkeyphrasetyp* ph);
int kvKeyPhraseFindKey(float time, const kvkeytyp* keys, int32_t cnt, int32_t* index);
void kvAnimStartHeading(kvsimpleanimtyp* anim);
int kvKeyPhraseReset(kvkeyphrasetyp* ph);
int kvKeyPhraseSetRange(kvkeyphrasetyp* ph, const kvsubanimtyp* desc);

// The four phrases of an animation by track number 0..3 (position, rotation, scale, extra).
kvkeyphrasetyp*& kvTrack(kvsimpleanimtyp* anim, int track);
// Deletes the four phrases of an animation record (the record itself stays).
void kvDeleteAnimPhrases(kvsimpleanimtyp* anim);
// A zeroed animation record: flags as given, cached time invalid, identity-marker matrices.
kvsimpleanimtyp* kvAllocAnim(uint32_t flags);
