// Calculator client: number fields hand expressions and length texts to an outside COM object.
#include "CalculatorClient.h"
#include <objbase.h>
#include <oleauto.h>
#include <cstring>
#include <string>
#include <vector>
#include "Messages.h"
#include "OvCalculator.h"
#include "OvUtil.h"
#include "UtilDll.h"

namespace {

CLSID g_calculatorClass = CLSID_OvCalculator;

// Class factory, then the plain object, then the calculator interface; every step's reference
// is released once the next one holds its own.
IOvCalculator* CreateCalculator() {
    IClassFactory* factory = nullptr;
    if (FAILED(::CoGetClassObject(g_calculatorClass,
                                  CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
                                  nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory))))
        return nullptr;
    IUnknown* object = nullptr;
    const HRESULT hr = factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object));
    factory->Release();
    if (FAILED(hr) || !object) return nullptr;
    IOvCalculator* calculator = nullptr;
    if (FAILED(object->QueryInterface(IID_IOvCalculator, reinterpret_cast<void**>(&calculator))))
        calculator = nullptr;
    object->Release();
    return calculator;
}

// The stored connection, made on first use; null after telling the user there is none.
IOvCalculator* Calculator() {
    COvUtilDll& app = TheUtilDll();
    if (!app.calculator) app.calculator = CreateCalculator();
    if (!app.calculator)
        ShowMessageBox("Keine Verbindung zum Calculator(COM-Objekt)", nullptr, MB_OK);
    return app.calculator;
}

// Owns one BSTR for the length of a call.
class WideText {
public:
    WideText() = default;
    explicit WideText(const char* ansi) {
        const char* s = ansi ? ansi : "";
        const int n = ::MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
        std::vector<wchar_t> w(static_cast<size_t>(n > 0 ? n : 1), L'\0');
        if (n > 0) ::MultiByteToWideChar(CP_ACP, 0, s, -1, w.data(), n);
        b_ = ::SysAllocString(w.data());
    }
    ~WideText() { ::SysFreeString(b_); }
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;
    BSTR get() const { return b_; }
    BSTR* out() { return &b_; }

    // The text in the thread's code page; a missing text is empty.
    std::string Ansi() const {
        if (!b_) return {};
        const int n = ::WideCharToMultiByte(CP_THREAD_ACP, 0, b_, -1, nullptr, 0, nullptr, nullptr);
        if (n <= 0) return {};
        std::string s(static_cast<size_t>(n), '\0');
        ::WideCharToMultiByte(CP_THREAD_ACP, 0, b_, -1, s.data(), n, nullptr, nullptr);
        s.resize(static_cast<size_t>(n - 1));
        return s;
    }

private:
    BSTR b_ = nullptr;
};

// Copies a returned text into the caller's buffer, cut to the size the callers provide
// (1024 bytes for error texts, 512 for formatted numbers).
void CopyOut(const std::string& text, char* out, size_t size) {
    if (!out || size == 0) return;
    const size_t n = text.size() < size ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

void UseCalculatorClass(const CLSID& clsid) {
    ReleaseCalculatorConnection();
    g_calculatorClass = clsid;
}

void ReleaseCalculatorConnection() {
    COvUtilDll& app = TheUtilDll();
    if (app.calculator) app.calculator->Release();
    app.calculator = nullptr;
}

OVUTIL_CAPI void calc_init(int mode) {
    try {
        if (IOvCalculator* c = Calculator()) c->Init(mode);
    } catch (...) {
    }
}

OVUTIL_CAPI void calc_expression(const char* expression, double* result, int* ok) {
    try {
        IOvCalculator* c = Calculator();
        if (!c || !result || !ok) return;
        WideText text(expression);
        double value = 0;
        int evaluated = 0;
        if (FAILED(c->Evaluate(text.get(), &value, &evaluated))) return;
        *result = value;
        *ok = evaluated;
    } catch (...) {
    }
}

OVUTIL_CAPI void calc_error(int* error, int* second, int* third, char* text) {
    try {
        IOvCalculator* c = Calculator();
        if (!c) return;
        int a = 0, b = 0, d = 0;
        WideText message;
        if (FAILED(c->GetLastError(&a, &b, &d, message.out()))) return;
        if (error) *error = a;
        if (second) *second = b;
        if (third) *third = d;
        CopyOut(message.Ansi(), text, 1024);
    } catch (...) {
    }
}

OVUTIL_CAPI int ConvStringToDouble(const char* text, int unit, double* value) {
    try {
        IOvCalculator* c = Calculator();
        if (!c) return OVUTIL_CALC_NO_CONNECTION;
        WideText wide(text);
        double v = 0;
        int status = OVUTIL_CALC_NO_CONNECTION;
        if (FAILED(c->StringToDouble(wide.get(), unit, &v, &status))) return OVUTIL_CALC_NO_CONNECTION;
        if (status == OVUTIL_CALC_OK && value) *value = v;
        return status;
    } catch (...) {
        return OVUTIL_CALC_NO_CONNECTION;
    }
}

OVUTIL_CAPI int ConvDoubleToString(double value, int a, int b, int c, char* text) {
    try {
        IOvCalculator* calc = Calculator();
        if (!calc) return OVUTIL_CALC_NO_CONNECTION;
        WideText result;
        int status = OVUTIL_CALC_NO_CONNECTION;
        if (FAILED(calc->DoubleToString(value, a, b, c, result.out(), &status)))
            return OVUTIL_CALC_NO_CONNECTION;
        if (status == OVUTIL_CALC_OK) CopyOut(result.Ansi(), text, 512);
        return status;
    } catch (...) {
        return OVUTIL_CALC_NO_CONNECTION;
    }
}
