// Process set-up of the room tests: boxes go to a log (the program's and the libraries' alike:
// the window library reports its absent dialog library once), and the rooms take part in every
// rebuild of the walls.
#include <gtest/gtest.h>
#include <windows.h>

#include <OvUtil.h>

#include <string>

#include "Meldungen.h"
#include "Raumdaten.h"

namespace raeume_umgebung {

class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        MeldungenUnterdruecken();
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        OvUtil_SetWriteToLogfile(1, (std::string(temp) + "rooms_tests_ovutil.log").c_str(), 0);
        RaeumeAnmelden();
    }
    void TearDown() override {
        OvUtil_SetWriteToLogfile(0, nullptr, 0);
        MeldungenZulassen();
    }
};

const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

}  // namespace raeume_umgebung
