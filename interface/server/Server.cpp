// The server part of the library: the apartment of the UI thread, the class object of the root
// object for local-server clients, and the message filter that holds off nested calls while the
// main program is busy.
#include <windows.h>
#include <ole2.h>

#include "MakroHost.h"
#include "Orvan.h"

namespace {

class CLocalMessageFilter : public IMessageFilter {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
            *out = static_cast<IMessageFilter*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }    // static object
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD typ, HTASK, DWORD, LPINTERFACEINFO) override {
        if ((typ == CALLTYPE_NESTED || typ == CALLTYPE_ASYNC) && Host().beschaeftigt > 0) return SERVERCALL_RETRYLATER;
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD vergangen, DWORD art) override {
        if (art == SERVERCALL_REJECTED || vergangen > 15000) return static_cast<DWORD>(-1);
        return vergangen <= 500 ? 50 : 250;
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override { return PENDINGMSG_WAITNOPROCESS; }
};

class COrvanFabrik : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }    // static object
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // Every client gets an instance of its own.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* aussen, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (aussen) return CLASS_E_NOAGGREGATION;
        COrvan* wurzel = COrvan::Erzeugen();
        const HRESULT hr = wurzel->QueryInterface(iid, out);
        wurzel->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

CLocalMessageFilter gFilter;
COrvanFabrik gFabrik;
DWORD gKlassenCookie = 0;
bool gComGestartet = false;
bool gLaeuft = false;

}  // namespace

bool ServerStarten() {
    if (gLaeuft) return true;
    const HRESULT hr = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    gComGestartet = SUCCEEDED(hr);
    if (FAILED(hr) && hr != RPC_E_CHANGED_MODE) return false;
    IMessageFilter* vorher = nullptr;
    ::CoRegisterMessageFilter(&gFilter, &vorher);
    if (vorher) vorher->Release();
    ::CoRegisterClassObject(CLSID_Orvan, &gFabrik, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &gKlassenCookie);
    gLaeuft = true;
    return true;
}

void ServerBeenden() {
    if (!gLaeuft) return;
    IMessageFilter* vorher = nullptr;
    ::CoRegisterMessageFilter(nullptr, &vorher);
    if (vorher) vorher->Release();
    if (gKlassenCookie) ::CoRevokeClassObject(gKlassenCookie);
    gKlassenCookie = 0;
    if (gComGestartet) ::CoUninitialize();
    gComGestartet = false;
    gLaeuft = false;
}
