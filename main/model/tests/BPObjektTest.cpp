// Collections at their edges, sorted collections with and without duplicates, freeing rules.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BPObjekt.h"
#include "Texte.h"

namespace {

// An item that counts its destructions.
struct Zaehlobjekt : TBPObject {
    int* geloescht;
    int wert;
    explicit Zaehlobjekt(int* g, int w = 0) : geloescht(g), wert(w) {}
    ~Zaehlobjekt() override { ++*geloescht; }
};

// Sorted by the int the item points to.
struct IntListe : TSortedCollection {
    using TSortedCollection::TSortedCollection;
    int32_t Compare(void* a, void* b) override {
        const int x = *static_cast<int*>(a), y = *static_cast<int*>(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
};

// Records the calls of the error hook.
struct FehlerListe : TCollection {
    std::vector<std::vector<int32_t>> fehler;
    using TCollection::TCollection;
    void Error(int32_t code, int32_t index, int32_t count) override {
        fehler.push_back({code, index, count});
    }
};

int a_ = 0, b_ = 1, c_ = 2, d_ = 3;

}  // namespace

TEST(TCollection, BadIndexAnswersNilAndReportsToTheHook) {
    FehlerListe l(false, 4, 4);
    l.Insert(&a_);
    l.Insert(&b_);
    EXPECT_EQ(l.At(2), nullptr);
    EXPECT_EQ(l.At(-1), nullptr);
    l.AtDelete(5);
    l.AtPut(-3, &c_);
    EXPECT_EQ(l.Count, 2);
    EXPECT_EQ(l.At(0), &a_);
    EXPECT_EQ(l.At(1), &b_);
    const std::vector<std::vector<int32_t>> erwartet = {{-1, 2, 2}, {-1, -1, 2}, {-1, 5, 2}, {-1, -3, 2}};
    EXPECT_EQ(l.fehler, erwartet);
}

TEST(TCollection, AtZyklisch) {
    TCollection l(false, 0, 0);
    EXPECT_EQ(l.AtZyklisch(0), nullptr);
    l.Insert(&a_);
    EXPECT_EQ(l.AtZyklisch(-7), &a_);
    EXPECT_EQ(l.AtZyklisch(12), &a_);
    l.Insert(&b_);
    l.Insert(&c_);
    EXPECT_EQ(l.AtZyklisch(-1), &c_);
    EXPECT_EQ(l.AtZyklisch(3), &a_);
    EXPECT_EQ(l.AtZyklisch(-3), &a_);
    EXPECT_EQ(l.AtZyklisch(-4), nullptr);
}

TEST(TCollection, InsertSkipsNilAndRepeatsAtInsertStoresAnything) {
    TCollection l(false, 0, 0);
    l.Insert(&a_);
    l.Insert(&a_);
    l.Insert(nullptr);
    EXPECT_EQ(l.Count, 1);
    l.AtInsert(0, nullptr);
    EXPECT_EQ(l.Count, 2);
    EXPECT_EQ(l.At(0), nullptr);
    l.AtInsert(99, &b_);   // beyond Count appends
    EXPECT_EQ(l.At(2), &b_);
    l.AtInsert(1, &c_);
    EXPECT_EQ(l.At(1), &c_);
    EXPECT_EQ(l.At(2), &a_);
    l.AtInsert(-1, &d_);   // refused
    EXPECT_EQ(l.Count, 4);
}

TEST(TCollection, CreateAndGrowth) {
    TCollection l(true, 0, 0);
    EXPECT_EQ(l.Limit, 1);
    EXPECT_EQ(l.Delta, 1);
    l.AtInsert(0, nullptr);
    EXPECT_EQ(l.Limit, 1);
    l.AtInsert(1, nullptr);
    EXPECT_EQ(l.Limit, 2);

    TCollection m(false, 4, 3);
    for (int i = 0; i < 2; ++i) m.AtInsert(i, &a_);
    EXPECT_EQ(m.Limit, 4);
    m.AtInsert(2, &a_);
    EXPECT_EQ(m.Limit, 7);   // Count + Delta > Limit grows before the array is full
}

TEST(TCollection, SetLimitKeepsCountEntriesAndReleasesAtZero) {
    TCollection l(false, 8, 1);
    l.Insert(&a_);
    l.Insert(&b_);
    l.SetLimit(1);
    EXPECT_EQ(l.Limit, 2);
    EXPECT_EQ(l.At(1), &b_);
    l.DeleteAll();
    EXPECT_EQ(l.Limit, 2);
    l.SetLimit(0);
    EXPECT_EQ(l.Limit, 0);
    EXPECT_EQ(l.Items, nullptr);
    l.Insert(&c_);   // grows again from nothing
    EXPECT_EQ(l.At(0), &c_);
}

TEST(TCollection, UmkehrenAndNaechstes) {
    int werte[4] = {0, 1, 2, 3};
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        TCollection l(false, 0, 0);
        for (int i = 0; i < n; ++i) l.Insert(&werte[i]);
        l.Umkehren();
        for (int i = 0; i < n; ++i) EXPECT_EQ(l.At(i), &werte[n - 1 - i]);
    }
    TCollection l(false, 0, 0);
    l.Insert(&a_);
    l.Insert(&b_);
    EXPECT_EQ(l.Naechstes(&a_), &b_);
    EXPECT_EQ(l.Naechstes(&b_), &a_);
    EXPECT_EQ(l.Naechstes(&c_), nullptr);
}

TEST(TCollection, IndexOfFindsTheLastOfRepeatedPointers) {
    TCollection l(false, 0, 0);
    l.AtInsert(0, &a_);
    l.AtInsert(1, &b_);
    l.AtInsert(2, &a_);
    EXPECT_EQ(l.IndexOf(&a_), 2);
    EXPECT_EQ(l.IndexOf(&c_), -1);
    l.Delete(&c_);   // absent: changes nothing
    EXPECT_EQ(l.Count, 3);
    l.Delete(&a_);
    EXPECT_EQ(l.Count, 2);
    EXPECT_EQ(l.At(0), &a_);
}

TEST(TCollection, FreeingFollowsOwnership) {
    int geloescht = 0;
    {
        TCollection l(true, 0, 0);
        for (int i = 0; i < 3; ++i) l.Insert(static_cast<TBPObject*>(new Zaehlobjekt(&geloescht)));
        l.AtFree(0);
        EXPECT_EQ(geloescht, 1);
        void* zweites = l.At(0);
        l.Delete(zweites);   // unlinks only
        EXPECT_EQ(geloescht, 1);
        l.DeleteAndFree(zweites);   // not in the list any more: still freed
        EXPECT_EQ(geloescht, 2);
    }
    EXPECT_EQ(geloescht, 3);   // the destructor freed the last one

    geloescht = 0;
    Zaehlobjekt fremd(&geloescht);
    {
        TCollection l(false, 0, 0);
        l.Insert(static_cast<TBPObject*>(&fremd));
        l.FreeAll();
        EXPECT_EQ(l.Count, 0);
        l.Insert(static_cast<TBPObject*>(&fremd));
        void* item = &fremd;
        l.FreeItem(item);
        EXPECT_EQ(item, nullptr);
    }
    EXPECT_EQ(geloescht, 0);
}

TEST(TCollection, FreeHelpersClearTheVariable) {
    int geloescht = 0;
    TCollection* l = new TCollection(true, 0, 0);
    Zaehlobjekt* o = new Zaehlobjekt(&geloescht);
    l->Insert(static_cast<TBPObject*>(o));
    FreeAndNilOhneItems(l);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(geloescht, 0);
    FreeAndNilBP(o);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(geloescht, 1);
    FreeAndNilBP(o);   // nil is left alone
    DeleteAllSicher(nullptr);
    FreeAllSicher(nullptr);
}

TEST(TCollection, ScansAndComparisons) {
    TCollection l(false, 0, 0);
    int werte[5] = {4, 7, 2, 7, 9};
    for (int& w : werte) l.Insert(&w);
    auto groesser = [](void* item, void* grenze) { return *static_cast<int*>(item) > *static_cast<int*>(grenze); };
    int sechs = 6;
    EXPECT_EQ(l.FirstThat(groesser, &sechs), &werte[1]);
    EXPECT_EQ(l.LastThat(groesser, &sechs), &werte[4]);
    EXPECT_EQ(l.FirstThatI([](void* i) { return *static_cast<int*>(i) == 3; }), nullptr);
    EXPECT_EQ(l.FirstThat2([](void* i, void* a, void*) { return i == a; }, &werte[2], nullptr), &werte[2]);
    EXPECT_EQ(l.LastThat3([](void* i, void*, void*, void* c) { return i == c; }, nullptr, nullptr, &werte[0]), &werte[0]);

    TCollection k(false, 0, 0);
    k.InsertAlle(&l);
    EXPECT_TRUE(GleicheCollections(&l, &k));
    k.Umkehren();
    EXPECT_FALSE(GleicheCollections(&l, &k));
    EXPECT_FALSE(GleicheCollections(&l, nullptr));
    EXPECT_TRUE(GleicheCollections(nullptr, nullptr));
    const int32_t x[3] = {1, 2, 3}, y[3] = {1, 2, 4};
    EXPECT_TRUE(GleicheLongs(x, y, 2));
    EXPECT_FALSE(GleicheLongs(x, y, 3));
}

TEST(TSortedCollection, WithoutDuplicatesAnEqualKeyIsDropped) {
    IntListe l(false, 0, 0);
    int w[] = {5, 1, 3, 5};
    for (int& x : w) l.Insert(&x);
    ASSERT_EQ(l.Count, 3);
    EXPECT_EQ(l.At(0), &w[1]);
    EXPECT_EQ(l.At(1), &w[2]);
    EXPECT_EQ(l.At(2), &w[0]);
    EXPECT_EQ(l.IndexOf(&w[3]), 2);   // an equal key counts as found
    int32_t i = -1;
    int vier = 4;
    EXPECT_FALSE(l.Search(&vier, i));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(l.IndexOf(nullptr), -1);
}

TEST(TSortedCollection, WithDuplicatesTheNewItemGoesFirst) {
    IntListe l(false, 0, 0);
    l.Duplicates = true;
    int w[] = {5, 1, 5, 5, 9};
    for (int& x : w) l.Insert(&x);
    ASSERT_EQ(l.Count, 5);
    EXPECT_EQ(l.At(1), &w[3]);
    EXPECT_EQ(l.At(2), &w[2]);
    EXPECT_EQ(l.At(3), &w[0]);
    EXPECT_EQ(l.IndexOf(&w[2]), 2);   // the very pointer among equal keys
    EXPECT_EQ(l.IndexOf(&w[0]), 3);
    int fremd = 5;
    EXPECT_EQ(l.IndexOf(&fremd), -1);
    int32_t i = -1;
    EXPECT_TRUE(l.Search(&fremd, i));
    EXPECT_EQ(i, 1);
}

TEST(TStrCollection, OwnsAndSortsTexts) {
    auto* l = new TStrCollection(true, 0, 0);
    for (const char* t : {"Wand", "Dach", "Wand", "Boden"}) {
        char* kopie = StrKopieOderNil(t);
        l->Insert(kopie);
        if (l->IndexOf(kopie) < 0 || l->At(l->IndexOf(kopie)) != kopie) StrFreigeben(kopie);   // dropped: still ours
    }
    ASSERT_EQ(l->Count, 3);
    EXPECT_STREQ(static_cast<char*>(l->At(0)), "Boden");
    EXPECT_STREQ(static_cast<char*>(l->At(2)), "Wand");
    EXPECT_EQ(l->Compare(nullptr, const_cast<char*>("")), 0);
    TBPObject* o = l;
    FreeAndNilBP(o);
}
