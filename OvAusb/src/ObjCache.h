// The cache of 3D objects that window and railing builds place many times: up to ten objects
// loaded from object files, looked up by file name, so that a build loads each file once.
#pragma once

#include <cstdint>
#include <string>

#include "kvobjfile.h"

struct kvobjtyp;

namespace ovausb {

class CObjCache {
public:
    static constexpr int kSlots = 10;

    CObjCache() = default;
    virtual ~CObjCache();
    CObjCache(const CObjCache&) = delete;
    CObjCache& operator=(const CObjCache&) = delete;

    // The object of a file: from its slot when cached, else loaded into a free slot (or into the
    // slot of the least used object the current pass left alone). 1 when the object is there;
    // a failed load answers 0 with a null object and leaves the slot free.
    int Lookup(const char* name, kvobjfileinfotyp* info, kvobjtyp** object);
    // Frees the slot's object and name.
    void Evict(int slot);
    // A new pass: no slot counts as used in it.
    void ResetPass();

    // What a slot holds (for those who watch the cache).
    const std::string* Name(int slot) const;
    uint32_t Uses(int slot) const;

private:
    struct Slot {
        bool belegt = false;
        std::string name;
        kvobjtyp* object = nullptr;
        kvobjfileinfotyp info{};
        uint32_t uses = 0;
        int32_t usedInPass = 0;
    };
    int Victim() const;
    Slot m_slots[kSlots];
};

// The library's two caches, alive while it is loaded: constructed windows and railings.
CObjCache& FensterObjCache();
CObjCache& GelaenderObjCache();

}  // namespace ovausb
