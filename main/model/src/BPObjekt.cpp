// Persistent root, pointer collections and sorted collections.
#include "BPObjekt.h"

#include <algorithm>
#include <cstring>

#include "Texte.h"

int32_t TBPObject::nBytesZumSpeichern() { return 0; }

bool TBPObject::inSpeicherSchreiben(tSpeicherCursor&) { return true; }

void FreeAndNilBP(TBPObject*& objekt) {
    if (!objekt) return;
    try {
        delete objekt;
    } catch (...) {
    }
    objekt = nullptr;
}

void FreeAndNilOhneItems(TCollection*& liste) {
    if (!liste) return;
    try {
        liste->DeleteAll();
    } catch (...) {
    }
    TBPObject* p = liste;
    FreeAndNilBP(p);
    liste = nullptr;
}

void DeleteAllSicher(TCollection* liste) {
    if (!liste) return;
    try {
        liste->DeleteAll();
    } catch (...) {
    }
}

void FreeAllSicher(TCollection* liste) {
    if (!liste) return;
    try {
        liste->FreeAll();
    } catch (...) {
    }
}

void NichtsTun() {}

// ---- TCollection ----

TCollection::TCollection(bool ownsItems, int32_t aLimit, int32_t aDelta) : OwnsItems(ownsItems) {
    Delta = aDelta > 0 ? aDelta : 1;
    SetLimit(aLimit > 0 ? aLimit : 1);
}

TCollection::~TCollection() {
    // The virtual FreeAll of a derived class is already gone here (C++ destroys the derived
    // part first); derived owning lists that change freeing call FreeAll in their destructor.
    FreeAll();
    SetLimit(0);
}

void* TCollection::AtFehler(int32_t index) const {
    const_cast<TCollection*>(this)->Error(-1, index, Count);
    return nullptr;
}

void* TCollection::AtZyklisch(int32_t index) const {
    if (Count == 0) return nullptr;
    if (Count == 1) return Items[0];
    return At((index + Count) % Count);   // % keeps the dividend's sign: below -Count gives nil
}

void TCollection::AtDelete(int32_t index) {
    if (index < 0 || index >= Count) {
        Error(-1, index, Count);
        return;
    }
    std::memmove(Items + index, Items + index + 1, sizeof(void*) * (Count - index - 1));
    --Count;
    Items[Count] = nullptr;
}

void TCollection::AtInsert(int32_t index, void* item) {
    if (index < 0) {   // outside the contract (callers pass 0 .. Count): refused like a bad index
        Error(-1, index, Count);
        return;
    }
    if (static_cast<int64_t>(Count) + Delta > Limit)
        SetLimit(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(Limit) + Delta,
                                                        MaxCollectionLimit)));
    if (Count >= Limit) return;   // only at the ceiling of 2^28 entries
    if (index >= Count) {
        Items[Count] = item;
    } else {
        std::memmove(Items + index + 1, Items + index, sizeof(void*) * (Count - index));
        Items[index] = item;
    }
    ++Count;
}

void TCollection::AtPut(int32_t index, void* item) {
    if (index < 0 || index >= Count) {
        Error(-1, index, Count);
        return;
    }
    Items[index] = item;
}

void TCollection::DeleteAll() { Count = 0; }

void TCollection::FreeAll() {
    if (OwnsItems) {
        for (int32_t i = Count - 1; i >= 0; --i) {
            try {
                void* item = Items[i];
                FreeItem(item);
            } catch (...) {
            }
        }
    }
    Count = 0;
}

void TCollection::Error(int32_t, int32_t, int32_t) {}

void TCollection::FreeItemIntern(void*& item) {
    TBPObject* objekt = static_cast<TBPObject*>(item);
    FreeAndNilBP(objekt);
    item = nullptr;
}

int32_t TCollection::IndexOf(void* item) {
    for (int32_t i = Count - 1; i >= 0; --i)
        if (Items[i] == item) return i;
    return -1;
}

void TCollection::Insert(void* item) {
    if (!item) return;
    if (IndexOf(item) == -1) AtInsert(Count, item);
}

void* TCollection::Naechstes(void* item) {
    const int32_t i = IndexOf(item);
    if (i < 0) return nullptr;
    return i + 1 < Count ? Items[i + 1] : Items[0];
}

void TCollection::Umkehren() {
    if (Count < 2) return;
    std::reverse(Items, Items + Count);
}

void TCollection::AtFree(int32_t index) {
    if (index < 0 || index >= Count) {
        Error(-1, index, Count);
        return;
    }
    void* item = At(index);
    AtDelete(index);
    FreeItem(item);
}

void TCollection::Delete(void* item) { AtDelete(IndexOf(item)); }

void TCollection::DeleteAndFree(void* item) {
    Delete(item);
    FreeItem(item);
}

void TCollection::FreeItem(void*& item) {
    if (!OwnsItems) {
        item = nullptr;
        return;
    }
    try {
        FreeItemIntern(item);
    } catch (...) {
        item = nullptr;
    }
}

void TCollection::InsertAlle(TCollection* andere) {
    if (!andere) return;
    for (int32_t i = 0; i < andere->Count; ++i) Insert(andere->Items[i]);
}

void TCollection::SetLimit(int32_t aLimit) {
    aLimit = std::clamp(aLimit, Count, MaxCollectionLimit);
    if (aLimit == Limit) return;
    void** neu = nullptr;
    if (aLimit > 0) {
        neu = new void*[aLimit]();   // out of memory throws and leaves the old array in place
        if (Count > 0) std::memcpy(neu, Items, sizeof(void*) * Count);
    }
    delete[] Items;
    Items = neu;
    Limit = aLimit;
}

bool GleicheLongs(const int32_t* a, const int32_t* b, int32_t n) {
    for (int32_t i = n - 1; i >= 0; --i)
        if (a[i] != b[i]) return false;
    return true;
}

bool GleicheCollections(const TCollection* a, const TCollection* b) {
    if (a == b) return true;
    if (!a || !b || a->Count != b->Count) return false;
    for (int32_t i = a->Count - 1; i >= 0; --i)
        if (a->Items[i] != b->Items[i]) return false;
    return true;
}

// ---- TSortedCollection ----

TSortedCollection::TSortedCollection(bool ownsItems, int32_t aLimit, int32_t aDelta)
    : TCollection(ownsItems, aLimit, aDelta) {}

void* TSortedCollection::KeyOf(void* item) { return item; }

bool TSortedCollection::Search(void* key, int32_t& index) {
    int32_t lo = 0;
    int32_t hi = Count - 1;
    bool gefunden = false;
    while (lo <= hi) {
        const int32_t mitte = lo + (hi - lo) / 2;
        const int32_t c = Compare(KeyOf(Items[mitte]), key);
        if (c < 0) {
            lo = mitte + 1;
        } else {
            hi = mitte - 1;
            if (c == 0) {
                gefunden = true;
                if (!Duplicates) lo = mitte;
            }
        }
    }
    index = lo;
    return gefunden;
}

int32_t TSortedCollection::IndexOf(void* item) {
    if (!item) return -1;
    int32_t i = 0;
    if (!Search(KeyOf(item), i)) return -1;
    if (Duplicates)
        while (i < Count && Items[i] != item) ++i;
    return i < Count ? i : -1;
}

void TSortedCollection::Insert(void* item) {
    if (!item) return;
    int32_t i = 0;
    if (!Search(KeyOf(item), i) || Duplicates) AtInsert(i, item);
}

// ---- TStrCollection ----

int32_t TStrCollection::Compare(void* key1, void* key2) {
    return StrVergleicheSicher(static_cast<const char*>(key1), static_cast<const char*>(key2));
}

void TStrCollection::FreeItemIntern(void*& item) {
    char* text = static_cast<char*>(item);
    StrFreigeben(text);
    item = nullptr;
}
