// Process set-up of the model tests: the calculator stand-in is registered for this prefix, and
// the utility library writes its messages to a log file instead of showing boxes.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <OvUtil.h>

#include <string>

namespace {

std::string Programmordner() {
    char pfad[MAX_PATH];
    ::GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    std::string s = pfad;
    return s.substr(0, s.find_last_of('\\'));
}

class ModelUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        log_ = std::string(temp) + "model_tests_ovutil.log";
        OvUtil_SetWriteToLogfile(1, log_.c_str(), 0);
        // The program's main thread runs in a single-threaded apartment; so do the tests.
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        HMODULE calc = ::LoadLibraryA((Programmordner() + "\\Calculator.dll").c_str());
        ASSERT_NE(calc, nullptr) << "Calculator.dll not built";
        using PFN_Register = HRESULT(WINAPI*)();
        auto registrieren =
            reinterpret_cast<PFN_Register>(reinterpret_cast<void (*)()>(::GetProcAddress(calc, "DllRegisterServer")));
        ASSERT_NE(registrieren, nullptr);
        ASSERT_EQ(registrieren(), S_OK);
    }
    void TearDown() override { OvUtil_SetWriteToLogfile(0, nullptr, 0); }

private:
    std::string log_;
};

const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new ModelUmgebung);

}  // namespace
