// Process set-up of the wall tests: boxes go to a log instead of waiting for a user.
#include <gtest/gtest.h>

#include "Meldungen.h"

namespace waende_umgebung {

class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override { MeldungenUnterdruecken(); }
    void TearDown() override { MeldungenZulassen(); }
};

const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

}  // namespace waende_umgebung
