// Process set-up of the room tests: boxes go to a log, and the rooms take part in every rebuild
// of the walls.
#include <gtest/gtest.h>

#include "Meldungen.h"
#include "Raumdaten.h"

namespace raeume_umgebung {

class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        MeldungenUnterdruecken();
        RaeumeAnmelden();
    }
    void TearDown() override { MeldungenZulassen(); }
};

const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

}  // namespace raeume_umgebung
