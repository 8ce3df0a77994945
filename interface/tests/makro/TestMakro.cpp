// A small in-process macro for the library's tests. It registers from its initialisation as
// macro libraries do, finding the registration functions in the program that loads it, and
// records what reaches it: entry calls, idle turns and the events of its root object.
#include <windows.h>
#include <ocidl.h>

#include <cstdint>

#include "ovConn.h"

#define TESTMAKRO_EXPORT extern "C" __declspec(dllexport)

namespace {

IDispatch* gOrvan = nullptr;
int32_t gAufrufe = 0;
int32_t gArgument = 0;
int32_t gAntwort = 0;   // what the registration answered
int32_t gIdle = 0;
DISPID gEreignisse[64] = {};
int32_t gWerte[64] = {};
int32_t gAnzahl = 0;

class Senke : public IDispatch {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID__OrvanEvents) {
            *out = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Records the event and its last argument (the first declared one for one-argument events).
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) override {
        if (gAnzahl >= 64) return S_OK;
        int32_t wert = 0;
        if (p && p->cArgs > 0) {
            const VARIANT& v = p->rgvarg[0];
            if (v.vt == VT_I4) wert = v.lVal;
            else if (v.vt == VT_I2) wert = v.iVal;
            else if (v.vt == (VT_BYREF | VT_BOOL)) wert = 1000;
            else if (v.vt == VT_BOOL) wert = v.boolVal;
            else if (v.vt == (VT_BYREF | VT_I4) && v.plVal) {   // a count asked of the macro: 2
                *v.plVal = 2;
                wert = 2000;
            }
        }
        gEreignisse[gAnzahl] = id;
        gWerte[gAnzahl++] = wert;
        return S_OK;
    }
} gSenke;

int32_t Leerlauf(int32_t) {
    ++gIdle;
    return 1;
}

int32_t VorUebersetzen(MSG* msg) { return msg && msg->message == WM_USER + 77 ? 1 : 0; }

HRESULT Aufruf(DISPID id, VARIANT* args, UINT anzahl, VARIANT* ergebnis) {
    DISPPARAMS p{args, nullptr, anzahl, 0};
    return gOrvan->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, ergebnis, nullptr, nullptr);
}

// Connects, sets the message hooks and advises the event sink.
int32_t Verbinden(IDispatch* orvan) {
    gOrvan = orvan;
    gOrvan->AddRef();
    VARIANT args[2];
    args[1].vt = VT_I4;
    args[1].lVal = 0;
    args[0].vt = VT_BSTR;
    args[0].bstrVal = ::SysAllocString(L"TestMakro.hlp");
    VARIANT ergebnis;
    ::VariantInit(&ergebnis);
    Aufruf(DISPID_Orvan_StartMe, args, 2, &ergebnis);
    ::SysFreeString(args[0].bstrVal);
    IOrvanInProcSite* site = nullptr;
    if (SUCCEEDED(orvan->QueryInterface(IID_IOrvanInProcSite, reinterpret_cast<void**>(&site)))) {
        site->SetMessageHooks(Leerlauf, VorUebersetzen);
        site->Release();
    }
    IConnectionPointContainer* cpc = nullptr;
    IConnectionPoint* cp = nullptr;
    DWORD cookie = 0;
    if (SUCCEEDED(orvan->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)))) {
        if (SUCCEEDED(cpc->FindConnectionPoint(DIID__OrvanEvents, &cp))) {
            cp->Advise(&gSenke, &cookie);
            cp->Release();
        }
        cpc->Release();
    }
    return ergebnis.vt == VT_BOOL && ergebnis.boolVal ? 1 : 0;
}

int32_t __stdcall Eintrag(IDispatch* orvan) {
    ++gAufrufe;
#if defined(TESTMAKRO_ovConnTestMakroNein)
    (void)orvan;
    return 0;
#else
    return Verbinden(orvan);
#endif
}

int32_t __stdcall Eintrag2(IDispatch* orvan, int32_t argument) {
    ++gAufrufe;
    gArgument = argument;
    Verbinden(orvan);
    return 5;
}

template <class Fn> Fn Programmfunktion(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleA(nullptr), name)));
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE modul, DWORD grund, LPVOID) {
    if (grund != DLL_PROCESS_ATTACH) return TRUE;
#if defined(TESTMAKRO_ovConnTestMakro2)
    (void)Eintrag;
    if (auto registrieren = Programmfunktion<PFN_RegisterInProcMacro2>("RegisterInProcMacro2"))
        gAntwort = registrieren(modul, Eintrag2, 77);
#else
    (void)modul;
    (void)Eintrag2;
    if (auto registrieren = Programmfunktion<PFN_RegisterInProcMacro>("RegisterInProcMacro"))
        gAntwort = static_cast<int32_t>(registrieren(Eintrag) != 0);
#endif
    return TRUE;
}

TESTMAKRO_EXPORT int32_t TestMakroAufrufe() { return gAufrufe; }
TESTMAKRO_EXPORT int32_t TestMakroArgument() { return gArgument; }
TESTMAKRO_EXPORT int32_t TestMakroAntwort() { return gAntwort; }
TESTMAKRO_EXPORT int32_t TestMakroIdle() { return gIdle; }
TESTMAKRO_EXPORT int32_t TestMakroEreignisAnzahl() { return gAnzahl; }
TESTMAKRO_EXPORT int32_t TestMakroEreignis(int32_t i) { return i >= 0 && i < gAnzahl ? gEreignisse[i] : 0; }
TESTMAKRO_EXPORT int32_t TestMakroWert(int32_t i) { return i >= 0 && i < gAnzahl ? gWerte[i] : 0; }
TESTMAKRO_EXPORT void TestMakroEreignisseLeeren() { gAnzahl = 0; }

// Changes the macro's mask of one element type through the root object; answers the new mask.
TESTMAKRO_EXPORT int32_t TestMakroTypMaske(int32_t typ, int32_t dazu, int32_t weg) {
    if (!gOrvan) return -1;
    VARIANT args[3];
    args[2].vt = VT_I4;
    args[2].lVal = typ;
    args[1].vt = VT_I4;
    args[1].lVal = dazu;
    args[0].vt = VT_I4;
    args[0].lVal = weg;
    VARIANT ergebnis;
    ::VariantInit(&ergebnis);
    if (FAILED(Aufruf(DISPID_Orvan_ChangeTypeNotifyMask, args, 3, &ergebnis))) return -1;
    return ergebnis.lVal;
}

// Disconnects (EndMe) and lets go of the root object.
TESTMAKRO_EXPORT void TestMakroBeenden() {
    if (!gOrvan) return;
    Aufruf(DISPID_Orvan_EndMe, nullptr, 0, nullptr);
    gOrvan->Release();
    gOrvan = nullptr;
}
