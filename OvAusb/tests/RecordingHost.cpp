// The recording host of the window tests.
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include "AusbTestSupport.h"
#include "OvVisu.h"

namespace recordinghost_impl {

ausbtest::RecordingHost* g_host = nullptr;

struct PartObject {
    kvobjtyp* object;
};

int ErzeugeSlapObjekt(kvobjtyp* object, void*, char**, void*, void** part) {
    if (!g_host || g_host->failMake) return 0;
    ++g_host->madeParts;
    *part = new PartObject{object};
    return 1;
}

int GibObjektFrei(void** part) {
    if (!part || !*part) return 0;
    delete static_cast<PartObject*>(*part);
    *part = nullptr;
    if (g_host) ++g_host->freedParts;
    return 1;
}

int SucheFensterFuerSlap(FensterHandle*, kvobjtyp**, void*) {
    if (g_host) ++g_host->searches;
    return 0;
}

int GibFensterObjektFrei(kvobjtyp** object) {
    if (!g_host || !g_host->keepObjects) return 0;
    ++g_host->releasedObjects;
    kvDelObj(object);
    *object = nullptr;
    return 1;
}

}  // namespace recordinghost_impl

namespace ausbtest {

RecordingHost::RecordingHost() {
    recordinghost_impl::g_host = this;
    m_table.ErzeugeSlapObjekt = recordinghost_impl::ErzeugeSlapObjekt;
    m_table.GibObjektFrei = recordinghost_impl::GibObjektFrei;
    m_table.SucheFensterFuerSlap = recordinghost_impl::SucheFensterFuerSlap;
    m_table.GibFensterObjektFrei = recordinghost_impl::GibFensterObjektFrei;
}

RecordingHost& RecordingHost::Reset() {
    madeParts = freedParts = releasedObjects = searches = 0;
    failMake = false;
    keepObjects = true;
    int32_t total = 0, konst = 0;
    char** names = nullptr;
    FensterHoleInfos(&m_table, "", &total, &konst, &names);
    return *this;
}

RecordingHost& Host() {
    static RecordingHost host;
    return host;
}

void* RecordingHost::NewPartObject() { return new recordinghost_impl::PartObject{nullptr}; }

}  // namespace ausbtest

namespace ausbtest {

const std::string& ProgramLogPath() {
    static const std::string path = [] {
        char dir[MAX_PATH];
        ::GetTempPathA(MAX_PATH, dir);
        return std::string(dir) + "OvAusb_tests.log";
    }();
    return path;
}

}  // namespace ausbtest

namespace recordinghost_impl {

// Every message of the program goes to the log from the first test on.
class LogEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        OvUtil_SetWriteToLogfile(1, ausbtest::ProgramLogPath().c_str(), 0);
    }
    void TearDown() override { OvUtil_SetWriteToLogfile(0, nullptr, 0); }
};

const auto* const g_logEnvironment = ::testing::AddGlobalTestEnvironment(new LogEnvironment);

}  // namespace recordinghost_impl
