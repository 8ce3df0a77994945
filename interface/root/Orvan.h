// COrvan, the root automation object: one per client. It serves the dispatch part of IOrvan
// for the members built so far, one connection point for _OrvanEvents, the load control and
// the in-process site, and routes the library's events to the client's sinks.
#pragma once
#include <windows.h>
#include <ocidl.h>

#include <cstdint>
#include <vector>

#include "ovConn.h"

// One event argument as the firing code builds it (arguments are given in declaration order and
// turned around for Invoke).
class EreignisArgumente {
public:
    ~EreignisArgumente();
    EreignisArgumente& I4(int32_t v);
    EreignisArgumente& R4(float v);
    EreignisArgumente& I2(int16_t v);
    EreignisArgumente& Bool(bool v);
    EreignisArgumente& Text(const char* v);        // ANSI in, a BSTR of its own (null for nil)
    EreignisArgumente& I4Ref(int32_t* v);          // in/out on one variable of the caller
    EreignisArgumente& Dispatch(IDispatch* v);     // takes its own reference
    EreignisArgumente& BoolRef(VARIANT_BOOL* v);   // in/out on one variable of the caller
    EreignisArgumente& VariantRef(VARIANT* v);     // in/out
    DISPPARAMS Parameter();                        // reverse order, as Invoke expects
private:
    VARIANT& Neu(VARTYPE typ);   // the next argument, of this type, still without value
    std::vector<VARIANT> werte_;
    std::vector<VARIANT> umgekehrt_;
};

class COrvan final : public IDispatch,
               public IConnectionPointContainer,
               public IOrvanLoadControl,
               public IOrvanInProcSite,
               public ISupportErrorInfo {
public:
    static COrvan* Erzeugen();   // reference count 1

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* namen, UINT anzahl, LCID, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* ergebnis,
                                     EXCEPINFO*, UINT* argFehler) override;
    // IConnectionPointContainer
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** e) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** cp) override;
    // IOrvanLoadControl
    HRESULT STDMETHODCALLTYPE GetProcessId(DWORD* prozessId) override;
    // ISupportErrorInfo
    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;
    // IOrvanInProcSite
    HRESULT STDMETHODCALLTYPE SetMessageHooks(kvConIdleHook idle, kvConPreTranslateHook pre) override;
    HRESULT STDMETHODCALLTYPE CreateObjectConstructor(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, IDispatch**) override;
    HRESULT STDMETHODCALLTYPE GetTextureNameRaw(int32_t, const char**) override;
    HRESULT STDMETHODCALLTYPE SetEventSink(IUnknown* sink) override;
    HRESULT STDMETHODCALLTYPE SetViewHook(IDispatch*, int32_t, IUnknown*) override;
    HRESULT STDMETHODCALLTYPE DrawDimension(int32_t, float, float*, void*, int32_t) override;
    HRESULT STDMETHODCALLTYPE GetPixelSize(void*, float, float, float, float*, int32_t*) override;
    HRESULT STDMETHODCALLTYPE DefButtonBitmap(HBITMAP, int32_t, const char*, int32_t, int32_t*) override;
    HRESULT STDMETHODCALLTYPE DefHowButtonBitmap(int32_t, HBITMAP, int32_t, const char*, int32_t, int32_t*) override;
    HRESULT STDMETHODCALLTYPE DefMultiButtonVariantBitmap(int32_t, HBITMAP, const char*, int32_t, int32_t*) override;
    HRESULT STDMETHODCALLTYPE SetHowToolCursor(HCURSOR) override;
    HRESULT STDMETHODCALLTYPE CreateObjectConstructorEx(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, IDispatch**) override;
    HRESULT STDMETHODCALLTYPE CreateCursorShape(const char*, int32_t, IDispatch*, IDispatch*, COLORREF, int32_t, void*, BOOL*) override;
    HRESULT STDMETHODCALLTYPE FreeCursorShape(void*) override;

    // ---- the library's side ----
    IDispatch* Dispatch() { return static_cast<IDispatch*>(this); }
    int32_t Verbindung() const { return verbindung_; }
    bool Verbunden() const { return verbindung_ >= 0; }
    // Connect (StartMe2) and disconnect (EndMe).
    bool Verbinden(HWND fenster, const char* hilfedatei, bool versteckt, HWND eltern);
    void Trennen();
    // Called by the connection table when it takes the connection away.
    void VerbindungVergessen() { verbindung_ = -1; }
    // The in-process library this object holds a reference of (RegisterInProcMacro2).
    void ModulSetzen(HMODULE modul);
    HMODULE ModulAbgeben();
    void InProcessRegistriert() { inProcess_ = true; }
    bool IstInProcess() const { return inProcess_; }
    bool Behalten() const { return behalten_; }
    // Fires one event to every advised sink in array order; failing sinks are skipped.
    void Feuern(DISPID ereignis, EreignisArgumente& args);
    void SinksFreigeben();
    // Change routing of the type masks.
    int32_t TypMaske(int32_t typ) const { return typ >= 0 && typ < 56 ? typMasken_[typ] : 0; }
    int32_t TypMaskeAendern(int32_t typ, int32_t dazu, int32_t weg);
    void TypEreignis(int32_t handle, int32_t bits);
    void ObjektEreignis(IDispatch* wrapper, int32_t handle, int32_t typ, int32_t bits);
    void ProjektGeschlossen();

private:
    COrvan();
    ~COrvan();
    class Verbindungspunkt;
    friend class Verbindungspunkt;
    Verbindungspunkt* punkt_ = nullptr;
    HRESULT Aufrufen(DISPID id, WORD flags, DISPPARAMS* p, VARIANT* ergebnis);

    LONG referenzen_ = 1;
    std::vector<IDispatch*> sinks_;
    int32_t verbindung_ = -1;
    HMODULE modul_ = nullptr;
    IUnknown* nativeSenke_ = nullptr;
    int32_t internalMode_ = 0;
    int32_t typMasken_[56] = {};
    bool inProcess_ = false;
    bool behalten_ = false;
};

// The automation wrapper of a model element: bound to the element's handle, cached in the
// element through the host's id table as an id of the library's wrapper table.
class COrvanObject final : public IDispatch, public IOrvanObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    HRESULT STDMETHODCALLTYPE SetHandle(int32_t handle) override;
    HRESULT STDMETHODCALLTYPE GetHandle(int32_t* handle) override;
    HRESULT STDMETHODCALLTYPE ChangeHandler(int32_t events, int32_t* drop) override;
    HRESULT STDMETHODCALLTYPE GetNotifyIndex(int32_t* index) override;
    HRESULT STDMETHODCALLTYPE HandleWillBeDestroyed(int32_t value) override;

    IDispatch* Dispatch() { return static_cast<IDispatch*>(this); }
    int32_t Handle() const { return handle_; }
    int32_t Tabellenindex() const { return index_; }
    void IndexSetzen(int32_t index) { index_ = index; }

private:
    friend COrvanObject* CreateWrapperForElement(int32_t handle);
    COrvanObject() = default;
    ~COrvanObject() = default;
    LONG referenzen_ = 1;
    int32_t handle_ = 0;
    int32_t index_ = -1;     // entry in the change-notification table
    int32_t wrapperId_ = 0;  // id in the wrapper table (the value the element caches)
};

// The cached wrapper of an element (no new reference), null when none.
COrvanObject* WrapperDesElements(int32_t handle);
// A new wrapper bound to the element and cached in it; null for a null handle. The wrapper
// table holds its reference; the caller gets none.
COrvanObject* CreateWrapperForElement(int32_t handle);
// The element's automation object for an event: the cached wrapper or a new one; null for a
// null handle. The caller gets no reference.
IDispatch* ElementObjektFuerEreignis(int32_t handle);
void WrapperTabelleFreigeben();
