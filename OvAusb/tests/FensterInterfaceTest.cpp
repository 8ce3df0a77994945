// The window handle interface: type settings, name lists, freeing results and handles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "OvAusb.h"
#include "RecordingHost.h"

namespace fensterinterfacetest {

TEST(FensterTypes, SettingsAndNameListOfTheConstructibleTypes) {
    ausbtest::RecordingHost& host = ausbtest::Host().Reset();
    EXPECT_EQ(FensterSetKonstruierbareTypen(5, -1), 5);
    EXPECT_EQ(FensterGetAnzahlKonstFenster(), 5);
    EXPECT_EQ(FensterGetNrExtraTyp(), -1);
    int32_t total = -1, konst = -1;
    char** names = nullptr;
    ASSERT_EQ(FensterHoleInfos(host.Table(), "", &total, &konst, &names), 1);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(konst, 5);
    EXPECT_STREQ(names[0], "einfache Fensterkonstruktion|Fensterkonstruktion, einfach");
    EXPECT_STREQ(names[4], "Sch\xF6" "ck Kellerfenster");
    EXPECT_EQ(names[5], nullptr);

    // An extra type takes one more position and leaves its own name empty.
    FensterSetKonstruierbareTypen(3, 1);
    ASSERT_EQ(FensterHoleInfos(host.Table(), "", &total, &konst, &names), 1);
    EXPECT_EQ(konst, 4);
    EXPECT_EQ(names[1], nullptr);
    EXPECT_STREQ(names[2], "Fensterkonstruktion mit Oberlicht und Br\xFCstungselement|"
                           "Fensterkonstruktion, erweitert 2");
    EXPECT_EQ(names[3], nullptr);  // beyond the constructible types

    // Roof windows have no constructible types.
    ASSERT_EQ(DachFensterHoleInfos(host.Table(), "", &total, &konst, &names), 1);
    EXPECT_EQ(konst, 0);
    EXPECT_EQ(total, 0);

    EXPECT_EQ(FensterHoleInfos(nullptr, "", &total, &konst, &names), 0);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(names, nullptr);
    FensterSetKonstruierbareTypen(5, -1);
    EXPECT_EQ(FensterFreeAll(), 1);
}

TEST(FensterErgebnis, EmptyingFreesOutlinesAndHandsObjectsBack) {
    ausbtest::RecordingHost& host = ausbtest::Host().Reset();
    FensterErgebnis result{};
    result.anzahlOeffnungen = 2;
    for (auto** list : {&result.oeffnungInnen, &result.oeffnungAussen}) {
        *list = static_cast<FensterOeffnungsUmriss*>(std::calloc(2, sizeof(FensterOeffnungsUmriss)));
        for (int i = 0; i < 2; ++i) {
            (*list)[i].anzahl = 4;
            (*list)[i].punkte = static_cast<FensterOeffnungsPunkt*>(
                std::calloc(4, sizeof(FensterOeffnungsPunkt)));
        }
    }
    result.anzahlObjekte = 2;
    result.objekte = static_cast<void**>(std::calloc(2, sizeof(void*)));
    result.objekte[0] = host.NewPartObject();
    result.objekte[1] = host.NewPartObject();
    result.matrizen = static_cast<float*>(std::calloc(32, sizeof(float)));
    EXPECT_EQ(FensterLoescheFensterErgebnis(&result), 1);
    EXPECT_EQ(host.freedParts, 2);
    EXPECT_EQ(result.anzahlOeffnungen, 0u);
    EXPECT_EQ(result.objekte, nullptr);
    EXPECT_EQ(FensterLoescheFensterErgebnis(nullptr), 1);
}

TEST(FensterHandle, DeletingTakesOnlyLiveHandles) {
    FensterHandle* none = nullptr;
    EXPECT_EQ(FensterLoesche(&none), 1);
    EXPECT_EQ(FensterLoesche(nullptr), 1);
    FensterHandle fake{};
    FensterHandle* p = &fake;
    EXPECT_EQ(FensterLoesche(&p), 0);
    EXPECT_EQ(p, &fake);
}

}  // namespace fensterinterfacetest
