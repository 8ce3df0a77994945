// A set of elements kept in the order of their addresses: each element is in it once at most,
// and insertion, removal and lookup are binary searches. The selection and the cold store both
// hold references this way; neither owns what it holds.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

template <class T>
class tAdressMenge {
 public:
  tAdressMenge() = default;
  explicit tAdressMenge(int32_t kapazitaet) { dieElemente.reserve(static_cast<size_t>(std::max(kapazitaet, 0))); }

  // False when e is nil or already in the set.
  bool Einfuegen(T* e) {
    if (!e) return false;
    auto pos = Stelle(e);
    if (pos != dieElemente.end() && *pos == e) return false;
    dieElemente.insert(pos, e);
    return true;
  }
  bool Entfernen(T* e) {
    if (!e) return false;
    auto pos = Stelle(e);
    if (pos == dieElemente.end() || *pos != e) return false;
    dieElemente.erase(pos);
    return true;
  }
  bool Enthaelt(T* e) const { return e && std::binary_search(dieElemente.begin(), dieElemente.end(), e, std::less<T*>()); }
  int32_t Count() const { return static_cast<int32_t>(dieElemente.size()); }
  T* At(int32_t i) const { return dieElemente[static_cast<size_t>(i)]; }
  void Leeren() { dieElemente.clear(); }

 private:
  typename std::vector<T*>::iterator Stelle(T* e) {
    return std::lower_bound(dieElemente.begin(), dieElemente.end(), e, std::less<T*>());
  }
  std::vector<T*> dieElemente;
};
