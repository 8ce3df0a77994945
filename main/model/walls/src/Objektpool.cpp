#include "Objektpool.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

namespace objektpool_intern {

constexpr std::size_t kSchritt = 16;
constexpr std::size_t kKlassen = 512;   // blocks up to 8 KB; larger ones go straight to the heap

// The UI thread owns the model, but a stray worker must not corrupt the lists: a spin lock,
// as it is held for a push or a pop only (a mutex cost more than the allocation it saves).
class tSperre {
public:
    void lock() noexcept {
        while (belegt_.test_and_set(std::memory_order_acquire)) {
        }
    }
    void unlock() noexcept { belegt_.clear(std::memory_order_release); }

private:
    std::atomic_flag belegt_ = ATOMIC_FLAG_INIT;
};

struct tPool {
    tSperre Sperre;
    std::vector<void*> Frei[kKlassen];
};

// Lives to the very end of the process: objects freed by static destructors still return here.
tPool& Pool() {
    static tPool* pool = new tPool;
    return *pool;
}

std::size_t Klasse(std::size_t groesse) { return (groesse + kSchritt - 1) / kSchritt; }

}  // namespace objektpool_intern

void* PoolHolen(std::size_t groesse) {
    using namespace objektpool_intern;
    const std::size_t k = Klasse(groesse);
    if (k >= kKlassen) return ::operator new(groesse);
    {
        tPool& p = Pool();
        std::lock_guard<tSperre> halten(p.Sperre);
        if (!p.Frei[k].empty()) {
            void* b = p.Frei[k].back();
            p.Frei[k].pop_back();
            return b;
        }
    }
    // The whole size class, so any later object of the class fits the block.
    return ::operator new(k * kSchritt);
}

void PoolZurueckgeben(void* block, std::size_t groesse) noexcept {
    using namespace objektpool_intern;
    if (!block) return;
    const std::size_t k = Klasse(groesse);
    if (k >= kKlassen) {
        ::operator delete(block);
        return;
    }
    tPool& p = Pool();
    std::lock_guard<tSperre> halten(p.Sperre);
    try {
        p.Frei[k].push_back(block);
    } catch (...) {
        ::operator delete(block);   // no room to keep it: back to the heap
    }
}

std::size_t PoolVorrat() {
    using namespace objektpool_intern;
    tPool& p = Pool();
    std::lock_guard<tSperre> halten(p.Sperre);
    std::size_t n = 0;
    for (const auto& f : p.Frei) n += f.size();
    return n;
}
