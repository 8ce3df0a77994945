// The automation wrapper of a model element and the table that owns the wrappers. The element
// caches its wrapper as an id of this table (never as an address), through the host's id table.
#include <vector>

#include "MakroHost.h"
#include "Orvan.h"

namespace {

std::vector<COrvanObject*> gWrapper;   // id = index + 1; null for a dropped wrapper

// Events a plain wrapper watches for itself: the element goes away.
constexpr int32_t kEigeneMaske = OV_CHANGE_Destroyed | OV_CHANGE_UndoDestroy;

void ElementMerktSich(int32_t handle, int32_t wrapperId) {
    if (auto setzen = HostSlot<kvConSlots::PFN_ElementSet>(kvConIdCallbacks, kvConSlots::ElementSetWrapper))
        setzen(handle, wrapperId);
}

COrvanObject* ZuId(int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(gWrapper.size())) return nullptr;
    return gWrapper[static_cast<size_t>(id - 1)];
}

}  // namespace

COrvanObject* WrapperDesElements(int32_t handle) {
    if (handle == 0) return nullptr;
    if (auto lesen = HostSlot<kvConSlots::PFN_ElementGet>(kvConIdCallbacks, kvConSlots::ElementGetWrapper)) {
        COrvanObject* w = ZuId(lesen(handle));
        return w && w->Handle() == handle ? w : nullptr;
    }
    // A host without the wrapper cache: the table itself is searched.
    for (COrvanObject* w : gWrapper)
        if (w && w->Handle() == handle) return w;
    return nullptr;
}

COrvanObject* CreateWrapperForElement(int32_t handle) {
    if (handle == 0 || handle == -1) return nullptr;
    auto* w = new COrvanObject();
    gWrapper.push_back(w);
    w->wrapperId_ = static_cast<int32_t>(gWrapper.size());
    ElementMerktSich(handle, w->wrapperId_);
    w->SetHandle(handle);
    return w;
}

IDispatch* ElementObjektFuerEreignis(int32_t handle) {
    if (!handle) return nullptr;
    COrvanObject* w = WrapperDesElements(handle);
    if (!w) w = CreateWrapperForElement(handle);
    return w ? w->Dispatch() : nullptr;
}

void WrapperTabelleFreigeben() {
    std::vector<COrvanObject*> alle;
    alle.swap(gWrapper);
    for (COrvanObject* w : alle)
        if (w) {
            if (w->Handle()) ElementMerktSich(w->Handle(), 0);
            w->Release();
        }
}

HRESULT COrvanObject::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch) *out = static_cast<IDispatch*>(this);
    else if (iid == IID_IOrvanObject) *out = static_cast<IOrvanObject*>(this);
    else return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG COrvanObject::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&referenzen_)); }

ULONG COrvanObject::Release() {
    const LONG n = ::InterlockedDecrement(&referenzen_);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
}

HRESULT COrvanObject::GetTypeInfoCount(UINT* n) {
    if (!n) return E_POINTER;
    *n = 0;
    return S_OK;
}

HRESULT COrvanObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

// The members of the element kinds belong to the object model.
HRESULT COrvanObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return DISP_E_UNKNOWNNAME; }
HRESULT COrvanObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT COrvanObject::SetHandle(int32_t handle) {
    if (handle_) subscribeChange(-1, handle_, 0);
    handle_ = handle;
    index_ = -1;
    if (handle_) index_ = subscribeChange(-1, handle_, kEigeneMaske);
    return S_OK;
}

HRESULT COrvanObject::GetHandle(int32_t* handle) {
    if (!handle) return E_POINTER;
    *handle = handle_;
    return S_OK;
}

// The element is gone: the wrapper lets go of it, the element forgets the wrapper, and the table
// drops its reference (callers hold their own while they use it).
HRESULT COrvanObject::ChangeHandler(int32_t events, int32_t* drop) {
    if (drop) *drop = 0;
    if (!(events & kEigeneMaske) || !handle_) return S_OK;
    ElementMerktSich(handle_, 0);
    handle_ = 0;
    index_ = -1;
    if (drop) *drop = 1;
    if (COrvanObject* w = ZuId(wrapperId_); w == this) {
        gWrapper[static_cast<size_t>(wrapperId_ - 1)] = nullptr;
        Release();
    }
    return S_OK;
}

HRESULT COrvanObject::GetNotifyIndex(int32_t* index) {
    if (!index) return E_POINTER;
    *index = index_;
    return S_OK;
}

// A plain wrapper keeps nothing of the element's library handle.
HRESULT COrvanObject::HandleWillBeDestroyed(int32_t) { return S_OK; }
