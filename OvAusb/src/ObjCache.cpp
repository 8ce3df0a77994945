#include "ObjCache.h"

#include <cstring>

#include "OvVisu.h"

namespace ovausb {

CObjCache::~CObjCache() {
    for (int i = 0; i < kSlots; ++i) Evict(i);
}

void CObjCache::Evict(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    Slot& s = m_slots[slot];
    if (s.object) kvDelObj(&s.object);
    s = Slot{};
}

void CObjCache::ResetPass() {
    for (Slot& s : m_slots) s.usedInPass = 0;
}

// The first slot the pass left alone, or a later one of those used less. When the pass used
// every slot, the least used of all gives way.
int CObjCache::Victim() const {
    int victim = -1;
    for (int i = 0; i < kSlots; ++i) {
        const Slot& s = m_slots[i];
        if (s.usedInPass) continue;
        if (victim < 0 || s.uses < m_slots[victim].uses) victim = i;
    }
    if (victim >= 0) return victim;
    victim = 0;
    for (int i = 1; i < kSlots; ++i)
        if (m_slots[i].uses < m_slots[victim].uses) victim = i;
    return victim;
}

int CObjCache::Lookup(const char* name, kvobjfileinfotyp* info, kvobjtyp** object) {
    if (object) *object = nullptr;
    if (!name || !info || !object) return 0;
    for (Slot& s : m_slots)
        if (s.belegt && s.name == name) {
            *info = s.info;
            *object = s.object;
            ++s.uses;
            s.usedInPass = 1;
            return 1;
        }
    int frei = -1;
    for (int i = 0; i < kSlots && frei < 0; ++i)
        if (!m_slots[i].belegt) frei = i;
    if (frei < 0) {
        frei = Victim();
        Evict(frei);
    }
    Slot& s = m_slots[frei];
    char geladen[256] = {};
    uint32_t groesse = 0;
    const int ok = kvLoadObj(name, geladen, 0, &s.info, &s.object, &groesse);
    if (!ok || !s.object) {
        // A later lookup of that name tries the file again.
        Evict(frei);
        std::memset(info, 0, sizeof *info);
        return 0;
    }
    s.belegt = true;
    s.name = name;
    s.usedInPass = 1;
    *info = s.info;
    *object = s.object;
    return 1;
}

const std::string* CObjCache::Name(int slot) const {
    return slot >= 0 && slot < kSlots && m_slots[slot].belegt ? &m_slots[slot].name : nullptr;
}

uint32_t CObjCache::Uses(int slot) const { return slot >= 0 && slot < kSlots ? m_slots[slot].uses : 0; }

CObjCache& FensterObjCache() {
    static CObjCache cache;
    return cache;
}

CObjCache& GelaenderObjCache() {
    static CObjCache cache;
    return cache;
}

}  // namespace ovausb
