// Model observers: who is told, in which order, with which flags; faults and unregistering
// observers during a broadcast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StummerBetrachter.h"
#include "Weltbetrachter.h"

namespace {
std::vector<std::string> gLogWeltbetrachter;

class tTestBetrachter : public tStummerBetrachter {
public:
    explicit tTestBetrachter(std::string name) : name_(std::move(name)) {}
    ~tTestBetrachter() override { alleWeltbetrachter().alsBetrachtermelden(this, false); }
    void wbNeuRendern(bool erstes, bool) override { gLogWeltbetrachter.push_back(name_ + ":render" + (erstes ? "1" : "0")); }
    void wbKopiereBuffer(bool eigenes) override { gLogWeltbetrachter.push_back(name_ + ":copy" + (eigenes ? "1" : "0")); }
    void wbElementInvalidierenEX(tkvSelektierbares*, tWeltbetrachter*, bool) override {
        gLogWeltbetrachter.push_back(name_ + ":inv");
        if (Wirft) throw 1;
        if (Abmelden) alleWeltbetrachter().alsBetrachtermelden(Abmelden, false);
    }
    void wbEinfrieren(bool, bool, bool anpassen) override { gLogWeltbetrachter.push_back(name_ + ":frz" + (anpassen ? "1" : "0")); }
    bool Wirft = false;
    tWeltbetrachter* Abmelden = nullptr;

private:
    std::string name_;
};

struct Betrachter : ::testing::Test {
    void SetUp() override { gLogWeltbetrachter.clear(); }
    static void Melden(tWeltbetrachter& b) { alleWeltbetrachter().alsBetrachtermelden(&b, true); }
};
}  // namespace

TEST_F(Betrachter, RenderingWithOneView) {
    tTestBetrachter a("a");
    Melden(a);
    Melden(a);
    EXPECT_EQ(alleWeltbetrachter().Count, 1) << "registering twice keeps one entry";
    alleWeltbetrachter().wbNeuRendern(&a, true);
    EXPECT_TRUE(gLogWeltbetrachter.empty());
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    EXPECT_EQ(gLogWeltbetrachter, (std::vector<std::string>{"a:render1"}));
}

TEST_F(Betrachter, RenderingWithThreeViewsCopiesBuffers) {
    tTestBetrachter a("a"), b("b"), c("c");
    Melden(a);
    Melden(b);
    Melden(c);
    alleWeltbetrachter().wbNeuRendern(&b, true);
    EXPECT_EQ(gLogWeltbetrachter, (std::vector<std::string>{"a:render0", "c:render0", "b:copy1", "a:copy0", "c:copy0"}));
}

TEST_F(Betrachter, EachToldOnceInOrderDespiteFaultsAndUnregistering) {
    tTestBetrachter a("a"), b("b"), c("c"), d("d");
    for (auto* x : {&a, &b, &c, &d}) Melden(*x);
    b.Wirft = true;
    c.Abmelden = &c;   // leaves while being told
    alleWeltbetrachter().ElementInvalidierenEX(nullptr, nullptr);
    EXPECT_EQ(gLogWeltbetrachter, (std::vector<std::string>{"a:inv", "b:inv", "c:inv", "d:inv"}));
    EXPECT_EQ(alleWeltbetrachter().Count, 3);

    gLogWeltbetrachter.clear();
    a.Abmelden = &b;   // removes one that was not told yet
    b.Wirft = false;
    alleWeltbetrachter().ElementInvalidierenEX(nullptr, nullptr);
    EXPECT_EQ(gLogWeltbetrachter, (std::vector<std::string>{"a:inv", "d:inv"}));

    gLogWeltbetrachter.clear();
    alleWeltbetrachter().Einfrieren(true, false, false);
    EXPECT_EQ(gLogWeltbetrachter, (std::vector<std::string>{"a:frz1", "d:frz1"}));
    EXPECT_EQ(alleWeltbetrachter().BetrachterNr(7), nullptr);
}

TEST_F(Betrachter, ShapeFetchSkipsTheCauserAndCollectsEveryWindow) {
    struct tShape : tTestBetrachter {
        using tTestBetrachter::tTestBetrachter;
        void wbShapeHolen(bool, bool) override { gLogWeltbetrachter.push_back("holen"); }
        void wbAddDCWin(tRectShape* s) override {
            const int32_t x = 10 * s->Anzahl();  // each window apart, so none merges into another
            s->Hinzufuegen({x, 0, x + 1, 1});
            gLogWeltbetrachter.push_back("add" + std::to_string(s->Anzahl()));
        }
    } a("a"), b("b");
    Melden(a);
    Melden(b);
    alleWeltbetrachter().wbShapeHolen(&a, true, true);
    EXPECT_EQ(gLogWeltbetrachter, (std::vector<std::string>{"holen", "a:copy1", "add1", "add2"}));
}
