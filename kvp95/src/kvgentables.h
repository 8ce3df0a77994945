// The material and texture-name tables shared by the builders that turn caller records into
// one engine object (meshes, slabs): which caller materials and names the faces use, and the
// indices they get in the object.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kvobj.h"

namespace kvgen {

// The material a caller without a material table (or with a null material) gets.
matTyp DefaultMaterial();

struct MatEntry {
    bool used = false;
    int32_t index = -1;   // in the object
    int32_t name = -1;    // name index in the object, -1 none
    uint32_t bits = 0;    // the face bits its material lends: 0x02, 0x20 (textured only), 0x10
};

struct Tables {
    std::vector<matTyp> mats;       // the caller's, or the default
    std::vector<MatEntry> entries;
    std::vector<std::string> names; // the caller's list
    std::vector<int32_t> nameIndex; // per caller name: index in the object, -1 unused
    bool haveNames = false;
    int32_t nameCount = 0;          // names the object has
    size_t nameBytes = 0;
    bool alpha = false;

    void Init(uint32_t count, const matTyp* m, const char* names);
    uint32_t Clamp(uint32_t m) const { return m < mats.size() ? m : 0; }
    void Use(uint32_t m) { entries[Clamp(m)].used = true; }
    // Numbers the used materials and names; a textured material names a texture only below
    // nameLimit. allUsed keeps every material and every name in the caller's order.
    void Assign(uint32_t nameLimit, bool allUsed);
    int32_t UsedCount() const;
    // The used materials and the name block into the object.
    void Fill(kvobjtyp* o) const;
    // Face flags lent by a face's material.
    uint16_t FaceBits(uint32_t m) const;
};

}  // namespace kvgen
