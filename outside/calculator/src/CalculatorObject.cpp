// The calculator COM object, its class factory and the DLL's registration entry points.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <olectl.h>
#include <cstring>
#include <new>
#include <atomic>
#include <string>
#include <vector>
#include "Expression.h"
#include "OvCalculator.h"

namespace {

HINSTANCE g_module = nullptr;
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

std::string Narrow(const wchar_t* w) {
    if (!w) return {};
    const int n = ::WideCharToMultiByte(CP_ACP, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, w, -1, s.data(), n, nullptr, nullptr);
    s.resize(static_cast<size_t>(n - 1));
    return s;
}

BSTR Widen(const std::string& s) {
    const int n = ::MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, nullptr, 0);
    if (n <= 0) return ::SysAllocString(L"");
    std::vector<wchar_t> w(static_cast<size_t>(n));
    ::MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, w.data(), n);
    return ::SysAllocString(w.data());
}

class Calculator final : public IOvCalculator {
public:
    Calculator() { ++g_objects; }
    ~Calculator() { --g_objects; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IOvCalculator) {
            *out = static_cast<IOvCalculator*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG n = --refs_;
        if (n == 0) delete this;
        return n;
    }

    // Clients bind to the interface's methods directly; there is no type information.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                     EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

    HRESULT STDMETHODCALLTYPE Reserved1() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved2() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Init(int mode) override {
        mode_ = mode;
        if (mode & kModeResetError) error_ = calc::ExprError{};
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Evaluate(BSTR expression, double* result, int* ok) override {
        if (!result || !ok) return E_POINTER;
        try {
            double v = 0;
            calc::ExprError e;
            if (calc::Evaluate(Narrow(expression), mode_, v, e)) {
                *result = v;
                *ok = 1;
            } else {
                error_ = e;
                *ok = 0;
            }
            return S_OK;
        } catch (...) {
            return E_FAIL;
        }
    }

    HRESULT STDMETHODCALLTYPE GetLastError(int* number, int* second, int* third,
                                           BSTR* text) override {
        if (!number || !second || !third || !text) return E_POINTER;
        *number = error_.number;
        *second = error_.start;
        *third = error_.end;
        *text = Widen(error_.text);
        return *text ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE StringToDouble(BSTR text, int format, double* value,
                                             int* status) override {
        if (!value || !status) return E_POINTER;
        try {
            double v = 0;
            *status = calc::ReadLength(Narrow(text), format, v);
            if (*status == kCalcOk) *value = v;
            return S_OK;
        } catch (...) {
            return E_FAIL;
        }
    }

    HRESULT STDMETHODCALLTYPE DoubleToString(double value, int unit, int format, int decimals,
                                             BSTR* text, int* status) override {
        if (!text || !status) return E_POINTER;
        try {
            std::string t;
            *status = calc::WriteLength(value, unit, format, decimals, t);
            *text = *status == kCalcOk ? Widen(t) : nullptr;
            return S_OK;
        } catch (...) {
            return E_FAIL;
        }
    }

private:
    std::atomic<ULONG> refs_{1};
    int mode_ = kModeDecimalComma | kModePower;
    calc::ExprError error_;
};

class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }   // one static factory
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        Calculator* c = new (std::nothrow) Calculator();
        if (!c) return E_OUTOFMEMORY;
        const HRESULT hr = c->QueryInterface(iid, out);
        c->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        lock ? ++g_locks : --g_locks;
        return S_OK;
    }
};

Factory g_factory;

const char kUserClsidKey[] = "Software\\Classes\\CLSID\\{9BA593B7-2640-493B-AA8A-B3D9172337C1}";
const char kClassesClsidKey[] = "CLSID\\{9BA593B7-2640-493B-AA8A-B3D9172337C1}";

bool SetValue(HKEY key, const char* sub, const char* name, const char* value);

bool RegisterUnder(HKEY root, const char* clsidKey, const char* path) {
    const std::string server = std::string(clsidKey) + "\\InprocServer32";
    return SetValue(root, clsidKey, nullptr, "Orvan calculator") &&
           SetValue(root, server.c_str(), nullptr, path) &&
           SetValue(root, server.c_str(), "ThreadingModel", "Apartment");
}

bool SetValue(HKEY key, const char* sub, const char* name, const char* value) {
    HKEY k;
    if (::RegCreateKeyExA(key, sub, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) != ERROR_SUCCESS)
        return false;
    const LONG r = ::RegSetValueExA(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                    static_cast<DWORD>(strlen(value) + 1));
    ::RegCloseKey(k);
    return r == ERROR_SUCCESS;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = module;
        ::DisableThreadLibraryCalls(module);
    }
    return TRUE;
}

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (clsid != CLSID_OvCalculator) return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(iid, out);
}

extern "C" HRESULT WINAPI DllCanUnloadNow() {
    return g_objects == 0 && g_locks == 0 ? S_OK : S_FALSE;
}

// Registers the object for the current user (no administrator rights needed), and in the
// merged classes view where that can be written: Wine's COM looks only there.
extern "C" HRESULT WINAPI DllRegisterServer() {
    char path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(g_module, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return SELFREG_E_CLASS;
    const bool user = RegisterUnder(HKEY_CURRENT_USER, kUserClsidKey, path);
    const bool classes = RegisterUnder(HKEY_CLASSES_ROOT, kClassesClsidKey, path);
    return user || classes ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT WINAPI DllUnregisterServer() {
    const LONG a = ::RegDeleteTreeA(HKEY_CURRENT_USER, kUserClsidKey);
    const LONG b = ::RegDeleteTreeA(HKEY_CLASSES_ROOT, kClassesClsidKey);
    auto gone = [](LONG r) { return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND; };
    return gone(a) && gone(b) ? S_OK : SELFREG_E_CLASS;
}
