// Freed walls, faces and segments keep their memory for the next ones. A storey holds thousands
// of them and a project load, a rebuild or an undo frees and makes them in bulk; the heap under
// Wine hands large freed stretches back to the system and each fresh page then costs a slow first
// touch, so a project opened after another one closed paid for every object anew.
#pragma once
#include <cstddef>

// A block of at least groesse bytes: a kept one of the same size class, else a new one.
void* PoolHolen(std::size_t groesse);
// Keeps the block for PoolHolen (groesse as asked for it); nil is ignored.
void PoolZurueckgeben(void* block, std::size_t groesse) noexcept;
// How many blocks the pool keeps now (all size classes).
std::size_t PoolVorrat();

// In a class: its objects (and those of its subclasses) come from the pool.
#define OBJEKTPOOL_OPERATOREN                                                                    \
    static void* operator new(std::size_t n) { return PoolHolen(n); }                            \
    static void operator delete(void* p, std::size_t n) noexcept { PoolZurueckgeben(p, n); }
