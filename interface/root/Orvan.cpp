// The root automation object: connection of a client, its event sinks, the in-process site and
// the routing of change events by the client's type masks.
#include "Orvan.h"

#include <oleauto.h>
#include <olectl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

#include "MakroHost.h"
#include "MakroTabelle.h"

// ---- event arguments ----------------------------------------------------------------------------

EreignisArgumente::~EreignisArgumente() {
    for (VARIANT& v : werte_) ::VariantClear(&v);
}

VARIANT& EreignisArgumente::Neu(VARTYPE typ) {
    VARIANT& x = werte_.emplace_back();
    ::VariantInit(&x);
    x.vt = typ;
    return x;
}

EreignisArgumente& EreignisArgumente::I4(int32_t v) {
    Neu(VT_I4).lVal = v;
    return *this;
}

EreignisArgumente& EreignisArgumente::R4(float v) {
    Neu(VT_R4).fltVal = v;
    return *this;
}

EreignisArgumente& EreignisArgumente::I2(int16_t v) {
    Neu(VT_I2).iVal = v;
    return *this;
}

EreignisArgumente& EreignisArgumente::Bool(bool v) {
    Neu(VT_BOOL).boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
    return *this;
}

EreignisArgumente& EreignisArgumente::Text(const char* v) {
    VARIANT& x = Neu(VT_BSTR);
    x.bstrVal = nullptr;
    if (!v) return *this;
    const int n = ::MultiByteToWideChar(CP_ACP, 0, v, -1, nullptr, 0);
    if (n <= 0) return *this;
    x.bstrVal = ::SysAllocStringLen(nullptr, static_cast<UINT>(n - 1));
    if (x.bstrVal) ::MultiByteToWideChar(CP_ACP, 0, v, -1, x.bstrVal, n);
    return *this;
}

EreignisArgumente& EreignisArgumente::I4Ref(int32_t* v) {
    Neu(VT_BYREF | VT_I4).plVal = reinterpret_cast<LONG*>(v);
    return *this;
}

EreignisArgumente& EreignisArgumente::Dispatch(IDispatch* v) {
    Neu(VT_DISPATCH).pdispVal = v;
    if (v) v->AddRef();
    return *this;
}

EreignisArgumente& EreignisArgumente::BoolRef(VARIANT_BOOL* v) {
    Neu(VT_BYREF | VT_BOOL).pboolVal = v;
    return *this;
}

EreignisArgumente& EreignisArgumente::VariantRef(VARIANT* v) {
    Neu(VT_BYREF | VT_VARIANT).pvarVal = v;
    return *this;
}

DISPPARAMS EreignisArgumente::Parameter() {
    umgekehrt_.assign(werte_.rbegin(), werte_.rend());
    DISPPARAMS p{};
    p.rgvarg = umgekehrt_.empty() ? nullptr : umgekehrt_.data();
    p.cArgs = static_cast<UINT>(umgekehrt_.size());
    return p;
}

// ---- the connection point of _OrvanEvents --------------------------------------------------------

class COrvan::Verbindungspunkt final : public IConnectionPoint {
public:
    explicit Verbindungspunkt(COrvan* wurzel) : wurzel_(wurzel) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
            *out = static_cast<IConnectionPoint*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return wurzel_->AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return wurzel_->Release(); }
    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override {
        if (!iid) return E_POINTER;
        *iid = DIID__OrvanEvents;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** c) override {
        if (!c) return E_POINTER;
        *c = static_cast<IConnectionPointContainer*>(wurzel_);
        wurzel_->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* senke, DWORD* cookie) override {
        if (!senke || !cookie) return E_POINTER;
        IDispatch* d = nullptr;
        if (FAILED(senke->QueryInterface(DIID__OrvanEvents, reinterpret_cast<void**>(&d))) || !d)
            if (FAILED(senke->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d))) || !d)
                return CONNECT_E_CANNOTCONNECT;
        auto& sinks = wurzel_->sinks_;
        auto frei = std::find(sinks.begin(), sinks.end(), nullptr);
        if (frei == sinks.end()) frei = sinks.insert(sinks.end(), nullptr);
        *frei = d;
        *cookie = static_cast<DWORD>(frei - sinks.begin()) + 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override {
        auto& sinks = wurzel_->sinks_;
        if (cookie == 0 || cookie > sinks.size() || !sinks[cookie - 1]) return CONNECT_E_NOCONNECTION;
        IDispatch* d = sinks[cookie - 1];
        sinks[cookie - 1] = nullptr;
        d->Release();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** e) override {
        if (e) *e = nullptr;
        return E_NOTIMPL;
    }
private:
    COrvan* wurzel_;
};

// ---- COrvan --------------------------------------------------------------------------------------

COrvan::COrvan() : punkt_(new Verbindungspunkt(this)) { sinks_.reserve(4); }

COrvan::~COrvan() {
    SinksFreigeben();
    delete punkt_;
    // The library may be the caller of this last release: it is freed later, from the idle turn.
    if (modul_) ScheduleLibraryRelease(modul_);
}

COrvan* COrvan::Erzeugen() { return new COrvan(); }

HRESULT COrvan::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IOrvan) *out = static_cast<IDispatch*>(this);
    else if (iid == IID_IConnectionPointContainer) *out = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IOrvanLoadControl) *out = static_cast<IOrvanLoadControl*>(this);
    else if (iid == IID_IOrvanInProcSite) *out = static_cast<IOrvanInProcSite*>(this);
    else if (iid == IID_ISupportErrorInfo) *out = static_cast<ISupportErrorInfo*>(this);
    else return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG COrvan::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&referenzen_)); }

ULONG COrvan::Release() {
    const LONG n = ::InterlockedDecrement(&referenzen_);
    if (n == 0) {
        // The last release of a connected client ends its connection.
        if (Verbunden()) {
            referenzen_ = 1;   // alive while the table lets go of it
            Trennen();
            referenzen_ = 0;
        }
        delete this;
    }
    return static_cast<ULONG>(n);
}

HRESULT COrvan::GetTypeInfoCount(UINT* n) {
    if (!n) return E_POINTER;
    *n = 0;
    return S_OK;
}

HRESULT COrvan::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

namespace {

struct Mitglied {
    const wchar_t* name;
    DISPID id;
};
constexpr Mitglied kMitglieder[] = {
    {L"Running", DISPID_Orvan_Running},         {L"EndMe", DISPID_Orvan_EndMe},
    {L"StartMe", DISPID_Orvan_StartMe},         {L"ProgramName", DISPID_Orvan_ProgramName},
    {L"StartMe2", DISPID_Orvan_StartMe2},       {L"ChangeTypeNotifyMask", DISPID_Orvan_ChangeTypeNotifyMask},
    {L"RunInProcMacro", DISPID_Orvan_RunInProcMacro},
};

std::string Ansi(BSTR text) {
    if (!text) return std::string();
    const int n = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? static_cast<size_t>(n) : 1, '\0');
    if (n > 0) ::WideCharToMultiByte(CP_ACP, 0, text, -1, s.data(), n, nullptr, nullptr);
    s.resize(std::strlen(s.c_str()));
    return s;
}

BSTR Bstr(const char* text) {
    if (!text) return nullptr;
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    BSTR b = ::SysAllocStringLen(nullptr, static_cast<UINT>(n > 0 ? n - 1 : 0));
    if (b && n > 0) ::MultiByteToWideChar(CP_ACP, 0, text, -1, b, n);
    return b;
}

// Reads a positional argument (0 = first declared) converted to the type.
bool Argument(DISPPARAMS* p, UINT position, VARTYPE typ, VARIANT& wert) {
    ::VariantInit(&wert);
    UINT fehler = 0;
    return p && SUCCEEDED(::DispGetParam(p, position, typ, &wert, &fehler));
}

}  // namespace

HRESULT COrvan::GetIDsOfNames(REFIID, LPOLESTR* namen, UINT anzahl, LCID, DISPID* ids) {
    if (!namen || !ids || anzahl == 0) return E_POINTER;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < anzahl; ++i) ids[i] = DISPID_UNKNOWN;
    for (const Mitglied& m : kMitglieder)
        if (namen[0] && ::_wcsicmp(namen[0], m.name) == 0) ids[0] = m.id;
    if (ids[0] == DISPID_UNKNOWN || anzahl > 1) hr = DISP_E_UNKNOWNNAME;
    return hr;
}

HRESULT COrvan::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* ergebnis, EXCEPINFO*,
                       UINT* argFehler) {
    if (argFehler) *argFehler = 0;
    try {
        return Aufrufen(id, flags, p, ergebnis);
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT COrvan::Aufrufen(DISPID id, WORD, DISPPARAMS* p, VARIANT* ergebnis) {
    VARIANT a, b, c, d;
    auto boolErgebnis = [ergebnis](bool wert) {
        if (ergebnis) {
            ::VariantInit(ergebnis);
            ergebnis->vt = VT_BOOL;
            ergebnis->boolVal = wert ? VARIANT_TRUE : VARIANT_FALSE;
        }
        return S_OK;
    };
    switch (id) {
    case DISPID_Orvan_StartMe:
    case DISPID_Orvan_StartMe2: {
        if (!Argument(p, 0, VT_I4, a)) return DISP_E_BADPARAMCOUNT;
        Argument(p, 1, VT_BSTR, b);
        bool versteckt = false;
        HWND eltern = nullptr;
        if (id == DISPID_Orvan_StartMe2) {
            if (Argument(p, 2, VT_BOOL, c)) versteckt = c.boolVal != VARIANT_FALSE;
            if (Argument(p, 3, VT_I4, d)) eltern = reinterpret_cast<HWND>(static_cast<intptr_t>(d.lVal));
        }
        const std::string hilfe = b.vt == VT_BSTR ? Ansi(b.bstrVal) : std::string();
        ::VariantClear(&b);
        return boolErgebnis(Verbinden(reinterpret_cast<HWND>(static_cast<intptr_t>(a.lVal)), hilfe.c_str(), versteckt, eltern));
    }
    case DISPID_Orvan_EndMe:
        if (!Verbunden()) return E_ACCESSDENIED;
        Trennen();
        return S_OK;
    case DISPID_Orvan_Running:
        if (!Verbunden()) return E_ACCESSDENIED;
        return boolErgebnis(true);
    case DISPID_Orvan_ProgramName:
        if (ergebnis) {
            ::VariantInit(ergebnis);
            ergebnis->vt = VT_BSTR;
            ergebnis->bstrVal = Bstr(Host().info.ProgrammName);
        }
        return S_OK;
    case DISPID_Orvan_ChangeTypeNotifyMask: {
        if (!Verbunden()) return E_ACCESSDENIED;
        if (!Argument(p, 0, VT_I4, a) || !Argument(p, 1, VT_I4, b) || !Argument(p, 2, VT_I4, c))
            return DISP_E_BADPARAMCOUNT;
        const int32_t alt = TypMaske(a.lVal);
        const int32_t neu = TypMaskeAendern(a.lVal, b.lVal, c.lVal);
        // The out argument is the fourth declared one, first in the reversed array.
        if (p && p->cArgs >= 4 && p->rgvarg[0].vt == (VT_BYREF | VT_I4) && p->rgvarg[0].plVal)
            *p->rgvarg[0].plVal = alt;
        if (ergebnis) {
            ::VariantInit(ergebnis);
            ergebnis->vt = VT_I4;
            ergebnis->lVal = neu;
        }
        return S_OK;
    }
    case DISPID_Orvan_RunInProcMacro: {
        if (!Argument(p, 0, VT_BSTR, a)) return E_POINTER;
        const std::string name = Ansi(a.bstrVal);
        const bool ohneName = a.bstrVal == nullptr;
        ::VariantClear(&a);
        return boolErgebnis(loadInProcMacroDll(ohneName ? nullptr : name.c_str(), 0, verbindung_) != 0);
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT COrvan::EnumConnectionPoints(IEnumConnectionPoints** e) {
    if (e) *e = nullptr;
    return E_NOTIMPL;
}

HRESULT COrvan::FindConnectionPoint(REFIID iid, IConnectionPoint** cp) {
    if (!cp) return E_POINTER;
    *cp = nullptr;
    if (iid != DIID__OrvanEvents) return CONNECT_E_NOCONNECTION;
    *cp = punkt_;
    punkt_->AddRef();
    return S_OK;
}

HRESULT COrvan::GetProcessId(DWORD* prozessId) {
    if (!prozessId) return E_POINTER;
    *prozessId = ::GetCurrentProcessId();
    return S_OK;
}

HRESULT COrvan::InterfaceSupportsErrorInfo(REFIID iid) { return iid == IID_IOrvan ? S_OK : S_FALSE; }

// ---- the in-process site ---------------------------------------------------------------------------

HRESULT COrvan::SetMessageHooks(kvConIdleHook idle, kvConPreTranslateHook pre) {
    if (!Verbunden()) return E_ACCESSDENIED;
    SetMacroIdleCallbacks(verbindung_, idle, pre);
    return S_OK;
}

HRESULT COrvan::SetEventSink(IUnknown* sink) {
    if (!Verbunden()) return E_ACCESSDENIED;
    if (sink) sink->AddRef();
    if (nativeSenke_) nativeSenke_->Release();
    nativeSenke_ = sink;
    return S_OK;
}

// The site's services of the object model, the views and the buttons come with those parts.
HRESULT COrvan::CreateObjectConstructor(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, IDispatch**) { return E_NOTIMPL; }
HRESULT COrvan::GetTextureNameRaw(int32_t, const char**) { return E_NOTIMPL; }
HRESULT COrvan::SetViewHook(IDispatch*, int32_t, IUnknown*) { return E_NOTIMPL; }
HRESULT COrvan::DrawDimension(int32_t, float, float*, void*, int32_t) { return E_NOTIMPL; }
HRESULT COrvan::GetPixelSize(void*, float, float, float, float*, int32_t*) { return E_NOTIMPL; }
HRESULT COrvan::DefButtonBitmap(HBITMAP, int32_t, const char*, int32_t, int32_t*) { return E_NOTIMPL; }
HRESULT COrvan::DefHowButtonBitmap(int32_t, HBITMAP, int32_t, const char*, int32_t, int32_t*) { return E_NOTIMPL; }
HRESULT COrvan::DefMultiButtonVariantBitmap(int32_t, HBITMAP, const char*, int32_t, int32_t*) { return E_NOTIMPL; }
HRESULT COrvan::SetHowToolCursor(HCURSOR) { return E_NOTIMPL; }
HRESULT COrvan::CreateObjectConstructorEx(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, IDispatch**) { return E_NOTIMPL; }
HRESULT COrvan::CreateCursorShape(const char*, int32_t, IDispatch*, IDispatch*, COLORREF, int32_t, void*, BOOL*) { return E_NOTIMPL; }
HRESULT COrvan::FreeCursorShape(void*) { return E_NOTIMPL; }

// ---- the library's side ---------------------------------------------------------------------------

bool COrvan::Verbinden(HWND fenster, const char* hilfedatei, bool versteckt, HWND eltern) {
    if (Verbunden()) return true;
    verbindung_ = MacroConnect(this, hilfedatei, fenster, !versteckt, eltern);
    if (Host().info.ProgrammEigenschaften & 0x10) internalMode_ = 1;
    return verbindung_ >= 0;
}

void COrvan::Trennen() {
    if (nativeSenke_) {
        nativeSenke_->Release();
        nativeSenke_ = nullptr;
    }
    const int32_t index = verbindung_;
    verbindung_ = -1;
    MacroDisconnect(index);
}

void COrvan::ModulSetzen(HMODULE modul) {
    char pfad[MAX_PATH];
    const DWORD n = modul ? ::GetModuleFileNameA(modul, pfad, sizeof pfad) : 0;
    if (n == 0 || n >= sizeof pfad) return;
    if (HMODULE eigen = ::LoadLibraryA(pfad)) {
        if (modul_) ScheduleLibraryRelease(modul_);
        modul_ = eigen;
    }
}

HMODULE COrvan::ModulAbgeben() { return std::exchange(modul_, nullptr); }

void COrvan::Feuern(DISPID ereignis, EreignisArgumente& args) {
    DISPPARAMS p = args.Parameter();
    AddRef();
    const size_t anzahl = sinks_.size();
    for (size_t i = 0; i < anzahl && i < sinks_.size(); ++i) {
        IDispatch* senke = sinks_[i];
        if (!senke) continue;
        senke->AddRef();
        try {
            senke->Invoke(ereignis, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &p, nullptr, nullptr, nullptr);
        } catch (...) {
        }
        senke->Release();
    }
    Release();
}

void COrvan::SinksFreigeben() {
    for (IDispatch*& senke : sinks_)
        if (senke) std::exchange(senke, nullptr)->Release();
    if (nativeSenke_) std::exchange(nativeSenke_, nullptr)->Release();
}

int32_t COrvan::TypMaskeAendern(int32_t typ, int32_t dazu, int32_t weg) {
    if (typ < 0 || typ >= 56) return 0;
    typMasken_[typ] = dazu | (typMasken_[typ] & ~weg);
    int32_t alle = 0;
    for (int32_t i = 0; i < MacroTabellenLaenge(); ++i)
        if (MacroIsConnected(i)) alle |= MacroConnectionAt(i)->TypMaske(typ);
    if (!MacroIsConnected(verbindung_)) alle |= typMasken_[typ];
    if (auto melden = HostSlot<kvConSlots::PFN_ElementSet>(kvConIdCallbacks, kvConSlots::AppChangeTypeNotifyMask))
        melden(typ, alle);
    return typMasken_[typ];
}

void COrvan::TypEreignis(int32_t handle, int32_t bits) {
    auto art = HostSlot<kvConSlots::PFN_ElementGet>(kvConIdCallbacks, kvConSlots::ElementGetType);
    const int32_t typ = art ? art(handle) : 0;
    if (typ < 1 || typ > 55) return;
    const int32_t g = bits & typMasken_[typ] & static_cast<int32_t>(0xFFFF0000u);
    if (!g) return;
    COrvanObject* w = WrapperDesElements(handle);
    if (!w) w = CreateWrapperForElement(handle);
    EreignisArgumente args;
    args.Dispatch(w ? w->Dispatch() : nullptr).I4(g);
    Feuern(EV_ChangeNotify, args);
}

void COrvan::ObjektEreignis(IDispatch* wrapper, int32_t handle, int32_t typ, int32_t bits) {
    if (typ < 0 || typ >= 56) return;
    const int32_t geteilt = typMasken_[typ] & bits;
    if (const int32_t hoch = geteilt & static_cast<int32_t>(0xFFFF0000u)) {
        EreignisArgumente args;
        args.Dispatch(wrapper).I4(hoch);
        Feuern(EV_ChangeNotify, args);
    }
    if (geteilt & 0xFFFF) subscribeChange(verbindung_, handle, typMasken_[typ] & 0xFFFF);
}

void COrvan::ProjektGeschlossen() {
    EreignisArgumente args;
    Feuern(EV_ProjectClosed, args);
}
