// The list of references behind the storey, building and area lists: ordering by address,
// membership, the one-item list and copies.
#include <gtest/gtest.h>

#include <vector>

#include "Numerierobjekt.h"

namespace {

// A derived list as the storey and building lists are: Kopie must keep its class.
class tGeschossListe : public tGWGRListe {
public:
    using tGWGRListe::tGWGRListe;

protected:
    tGWGRListe* NeueLeereListe(int32_t limit) override { return new tGeschossListe(limit); }
};

std::vector<void*> Eintraege(const tGWGRListe& l) {
    return std::vector<void*>(l.Items, l.Items + l.Count);
}

}  // namespace

TEST(GWGRListe, OrdersByAddressAndOwnsNothing) {
    int werte[3] = {7, 7, 7};
    tGWGRListe liste(2);
    EXPECT_EQ(liste.Delta, 5);
    EXPECT_FALSE(liste.OwnsItems);
    liste.Insert(&werte[2]);
    liste.Insert(&werte[0]);
    liste.Insert(&werte[2]);   // duplicates are dropped
    EXPECT_EQ(Eintraege(liste), (std::vector<void*>{&werte[0], &werte[2]}));
    EXPECT_TRUE(liste.Enthaelt(&werte[2]));
    EXPECT_FALSE(liste.Enthaelt(&werte[1])) << "an equal value at another address is not in it";
    EXPECT_FALSE(liste.Enthaelt(nullptr));
    EXPECT_EQ(liste.Compare(&werte[0], &werte[1]), -1);
    EXPECT_EQ(liste.Compare(&werte[1], &werte[0]), 1);
    EXPECT_EQ(liste.Compare(&werte[1], &werte[1]), 0);
}   // destroying the list leaves the stack items alone

TEST(GWGRListe, CreateMitHoldsTheOneItem) {
    int wert = 1;
    tGWGRListe* liste = tGWGRListe::CreateMit(&wert);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(Eintraege(*liste), (std::vector<void*>{&wert}));
    EXPECT_EQ(liste->Delta, 5);
    EXPECT_TRUE(liste->Enthaelt(&wert));
    FreeAndNilBP(liste);
}

TEST(GWGRListe, KopieKeepsClassOrderAndReferences) {
    int werte[4] = {};
    tGeschossListe original(1);
    for (int& w : werte) original.Insert(&w);
    tGWGRListe* kopie = original.Kopie();
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(dynamic_cast<tGeschossListe*>(kopie), nullptr) << "the copy is of the same class";
    EXPECT_EQ(Eintraege(*kopie), Eintraege(original));
    EXPECT_GE(kopie->Limit, original.Count);
    EXPECT_FALSE(kopie->OwnsItems);
    kopie->Delete(&werte[1]);   // changing the copy leaves the original as it was
    EXPECT_EQ(original.Count, 4);
    FreeAndNilBP(kopie);

    tGWGRListe leer(3);
    tGWGRListe* leereKopie = leer.Kopie();
    ASSERT_NE(leereKopie, nullptr);
    EXPECT_EQ(leereKopie->Count, 0);
    FreeAndNilBP(leereKopie);
}
