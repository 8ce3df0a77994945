// Persistent root of every model and framework class, and the program's pointer collections.
//
// TCollection is the most used container of the program. Its edge behaviour is part of its
// contract and callers rely on it: a bad index answers nil (reported to the Error hook, which
// nobody overrides), Insert skips nil and pointers already present, and destruction frees the
// items when the collection owns them.
//
// C++ destroys a derived part before the base destructor runs, so ~TCollection frees items with
// the base FreeItemIntern: a derived owning list that overrides FreeItemIntern or FreeAll calls
// FreeAll in its own destructor (as TStrCollection does).
//
// Items are untyped pointers. An owning collection frees its items as TBPObject (FreeItemIntern),
// so put a TBPObject-derived object in as its TBPObject* (single inheritance keeps the addresses
// equal); TStrCollection holds owned texts instead.
#pragma once
#include <cstdint>

struct tSpeicherCursor;

// Root of the persistent classes: an object writes its memory image through these two operations.
class TBPObject {
public:
    TBPObject() = default;
    virtual ~TBPObject() = default;
    TBPObject(const TBPObject&) = delete;
    TBPObject& operator=(const TBPObject&) = delete;

    // Byte size of the object's memory image; 0 in the root.
    virtual int32_t nBytesZumSpeichern();
    // Writes the image at the cursor and advances it; the root writes nothing and answers true.
    virtual bool inSpeicherSchreiben(tSpeicherCursor& cursor);
};

class TCollection;

// Destroys the object (exceptions swallowed) and sets the variable to nil; nil is left alone.
void FreeAndNilBP(TBPObject*& objekt);
template <class T> void FreeAndNilBP(T*& objekt) {
    TBPObject* p = objekt;
    FreeAndNilBP(p);
    objekt = nullptr;
}
// Empties the collection without freeing its items, destroys it and sets the variable to nil.
void FreeAndNilOhneItems(TCollection*& liste);
template <class T> void FreeAndNilOhneItems(T*& liste) {
    TCollection* p = liste;
    FreeAndNilOhneItems(p);
    liste = nullptr;
}
void DeleteAllSicher(TCollection* liste);   // DeleteAll unless nil, exceptions swallowed
void FreeAllSicher(TCollection* liste);     // FreeAll unless nil, exceptions swallowed
void NichtsTun();

// Ceiling of Limit: 2^28 entries.
constexpr int32_t MaxCollectionLimit = 268435456;

class TCollection : public TBPObject {
public:
    void** Items = nullptr;   // entries 0 .. Count-1 in use; nil while Limit is 0
    int32_t Limit = 0;
    int32_t Delta = 1;        // growth step, at least 1
    bool OwnsItems = false;
    int32_t Count = 0;

    // ALimit 0 means 1, ADelta 0 means 1; negative values are taken as 1 as well.
    TCollection(bool ownsItems, int32_t aLimit, int32_t aDelta);
    ~TCollection() override;   // FreeAll, then releases the array

    // The program's hottest call: a bounds check and a load; a bad index answers nil.
    void* At(int32_t index) const {
        if (static_cast<uint32_t>(index) < static_cast<uint32_t>(Count)) return Items[index];
        return AtFehler(index);
    }
    template <class T> T* AtAls(int32_t index) const { return static_cast<T*>(At(index)); }
    // Index taken modulo Count (indices from -Count up wrap); nil when empty.
    void* AtZyklisch(int32_t index) const;

    // Virtual operations, in their declared order.
    virtual void AtDelete(int32_t index);                 // unlinks, frees nothing
    virtual void AtInsert(int32_t index, void* item);     // index >= Count appends; index < 0 is refused
    virtual void AtPut(int32_t index, void* item);        // replaces, the old item is not freed
    virtual void DeleteAll();                             // Count := 0, nothing freed
    virtual void FreeAll();                               // frees owned items last to first, Count := 0
    virtual void Error(int32_t code, int32_t index, int32_t count);   // silent hook
    virtual void FreeItemIntern(void*& item);             // frees the item as a TBPObject
    virtual int32_t IndexOf(void* item);                  // last position of the very pointer, -1
    virtual void Insert(void* item);                      // appends unless nil or present
    virtual void* Naechstes(void* item);                  // the next item, cyclic; nil when absent
    virtual void Umkehren();                              // reverses the order in place

    void AtFree(int32_t index);
    void Delete(void* item);
    void DeleteAndFree(void* item);   // frees even an item that was not in the collection
    void FreeItem(void*& item);
    void InsertAlle(TCollection* andere);
    void SetLimit(int32_t aLimit);

    // Scans from index 0 up (LastThat...: from the last down) for the first item the test accepts.
    // A test is any callable (function pointer or closure) taking the item and the data arguments.
    template <class Test> void* FirstThatI(Test&& test) const {
        for (int32_t i = 0; i < Count; ++i)
            if (test(Items[i])) return Items[i];
        return nullptr;
    }
    template <class Test> void* FirstThat(Test&& test, void* data) const {
        for (int32_t i = 0; i < Count; ++i)
            if (test(Items[i], data)) return Items[i];
        return nullptr;
    }
    template <class Test> void* FirstThat2(Test&& test, void* a, void* b) const {
        for (int32_t i = 0; i < Count; ++i)
            if (test(Items[i], a, b)) return Items[i];
        return nullptr;
    }
    template <class Test> void* LastThat(Test&& test, void* data) const {
        for (int32_t i = Count - 1; i >= 0; --i)
            if (test(Items[i], data)) return Items[i];
        return nullptr;
    }
    template <class Test> void* LastThat3(Test&& test, void* a, void* b, void* c) const {
        for (int32_t i = Count - 1; i >= 0; --i)
            if (test(Items[i], a, b, c)) return Items[i];
        return nullptr;
    }

private:
    void* AtFehler(int32_t index) const;   // the cold path of At
};

// The Longint arrays agree in all n entries (compared from the last one).
bool GleicheLongs(const int32_t* a, const int32_t* b, int32_t n);
// Same object, or both non-nil with the same pointers in the same order.
bool GleicheCollections(const TCollection* a, const TCollection* b);

// Collection kept in the order of Compare(KeyOf(item), key).
class TSortedCollection : public TCollection {
public:
    bool Duplicates = false;

    TSortedCollection(bool ownsItems, int32_t aLimit, int32_t aDelta);

    // Virtual operations added, in their declared order.
    // Three-way comparison of a stored item's key (first) with a searched key (second).
    virtual int32_t Compare(void* key1, void* key2) = 0;
    virtual void* KeyOf(void* item);   // the item itself
    // Binary search; the index is the match (the first of a run with Duplicates) or the
    // insertion place that keeps the order.
    virtual bool Search(void* key, int32_t& index);

    int32_t IndexOf(void* item) override;
    void Insert(void* item) override;   // an equal key without Duplicates is dropped silently
};

// Sorted collection of owned zero-terminated texts (case-sensitive, nil as the empty text).
class TStrCollection : public TSortedCollection {
public:
    using TSortedCollection::TSortedCollection;
    ~TStrCollection() override { FreeAll(); }   // the texts are freed as texts, not as objects
    int32_t Compare(void* key1, void* key2) override;
    void FreeItemIntern(void*& item) override;
};
