// A stand-in for the dialog library in the binder's tests: the functions the element library
// binds, answering from a fixed table, and a string table (TestDlg.rc).
#include <cstdint>
#include <stdexcept>

#define TESTDLG_API extern "C" __declspec(dllexport)

TESTDLG_API const char* LoadStringID(int32_t) { return ""; }
TESTDLG_API const char* LoadStrID_n(int32_t, int32_t) { return ""; }
TESTDLG_API const char* GetIniPath() { return "C:\\Orvan\\test.ini"; }
TESTDLG_API const char* GetHelpPath() { return ""; }
TESTDLG_API int32_t GetTreppenAnzahlPfostenObjekte() { return 2; }

// Index 0 and 1 are posts; 5 throws as a dialog library may; others answer null.
TESTDLG_API const char* GetTreppenPfostenBezeichnung(int32_t index) {
    if (index == 5) throw std::out_of_range("post");
    return index == 0 ? "Pfosten rund" : index == 1 ? "Pfosten eckig" : nullptr;
}
TESTDLG_API const char* GetTreppenPfostenObjektNamen(int32_t index) {
    return index == 0 ? "pfrund.ovo" : index == 1 ? "pfeckig.ovo" : nullptr;
}
TESTDLG_API int GetTreppenPfostenObjektAbmessungen(int32_t index, double* a, double* b,
                                                   double* c) {
    if (index != 0) return 0;
    *a = 0.1;
    *b = 0.1;
    *c = 1.0;
    return 1;
}
// ImportPromptDialog is left out on purpose: the binder reports it as missing.
