// The handles this library gave out and has not freed yet. Exports look a handle up here before
// they touch it, so a stale or foreign pointer is refused instead of being read.
#pragma once

#include <unordered_set>

namespace ovausb {

class LiveHandles {
public:
    void Add(const void* handle) { m_live.insert(handle); }
    void Remove(const void* handle) { m_live.erase(handle); }
    bool Contains(const void* handle) const { return handle && m_live.count(handle) != 0; }
    size_t Count() const { return m_live.size(); }

private:
    std::unordered_set<const void*> m_live;
};

}  // namespace ovausb
