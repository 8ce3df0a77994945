// Run-time binders of the dialog and roof libraries: see OvResolver.h.
#include "OvResolver.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "OvUtil.h"

namespace ovresolver_impl {

constexpr int32_t kPageChars = 512;
constexpr int32_t kBufferExtra = 15;

template <class Fn>
Fn Resolve(void* module, const char* name) {
    return reinterpret_cast<Fn>(
        reinterpret_cast<void (*)()>(::GetProcAddress(static_cast<HMODULE>(module), name)));
}

// The system's text of the last error in a box without owner; a test run with the message
// log switched on finds it in the log instead of a box that would wait for a click.
void ReportBindFailure(const std::string& caption) {
    const DWORD code = ::GetLastError();
    char text[512] = "";
    ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                     MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
    for (size_t n = std::strlen(text); n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n');)
        text[--n] = '\0';
    if (OvUtil_GetWriteToLogfile()) {
        OvUtil_Message(caption.c_str(), ": ", text, "OvResolver", __LINE__);
        return;
    }
    ::MessageBoxA(nullptr, text, caption.c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace ovresolver_impl

namespace ovausb {

// A bare library name is loaded from the folder of the module holding this code, never from
// the current folder or the search path, where anyone could put a library of that name.
std::string ResolverModulPfad(const std::string& name) {
    if (name.find_first_of("\\/:") != std::string::npos) return name;
    HMODULE selbst = nullptr;
    char pfad[MAX_PATH] = "";
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCSTR>(&ResolverModulPfad), &selbst))
        return name;
    const DWORD n = ::GetModuleFileNameA(selbst, pfad, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return name;
    std::string ordner(pfad, n);
    const size_t schnitt = ordner.find_last_of("\\/");
    if (schnitt == std::string::npos) return name;
    return ordner.substr(0, schnitt + 1) + name;
}

COvDach_Resolver::COvDach_Resolver(const char* moduleName) : m_moduleName(moduleName) {}
COvDach_Resolver::~COvDach_Resolver() = default;

void COvDach_Resolver::Bind() {
    m_bound = true;
    m_module = ::LoadLibraryA(ResolverModulPfad(m_moduleName).c_str());
    if (!m_module) {
        ovresolver_impl::ReportBindFailure("Error");
        return;
    }
    m_daecherGetMaterials = ovresolver_impl::Resolve<MaterialFn>(m_module, "DaecherGetMaterials");
    if (!m_daecherGetMaterials) ovresolver_impl::ReportBindFailure("Error");
    m_gaubenGetMaterials = ovresolver_impl::Resolve<MaterialFn>(m_module, "GaubenGetMaterials");
    if (!m_gaubenGetMaterials) ovresolver_impl::ReportBindFailure("Error");
}

int COvDach_Resolver::DaecherGetMaterials(int32_t sizeOnly, SlapMatListe* list) {
    if (!m_bound) Bind();
    if (!m_daecherGetMaterials) return 0;
    m_daecherGetMaterials(sizeOnly, list);
    return 1;
}

int COvDach_Resolver::GaubenGetMaterials(int32_t sizeOnly, SlapMatListe* list) {
    if (!m_bound) Bind();
    if (!m_gaubenGetMaterials) return 0;
    m_gaubenGetMaterials(sizeOnly, list);
    return 1;
}

COvDlg_Resolver::COvDlg_Resolver(const char* moduleName) : m_moduleName(moduleName) {
    m_text = static_cast<char*>(std::calloc(ovresolver_impl::kPageChars +
                                                ovresolver_impl::kBufferExtra, 1));
}

COvDlg_Resolver::~COvDlg_Resolver() { std::free(m_text); }

void COvDlg_Resolver::Bind() {
    m_bound = true;
    m_module = ::LoadLibraryA(ResolverModulPfad(m_moduleName).c_str());
    if (!m_module) {
        ovresolver_impl::ReportBindFailure("LoadLibrary m_hOvDlgDll == NULL");
        return;
    }
    // Bound in this order; each missing one is reported by its name.
    struct Entry {
        const char* name;
        const char* reported;
        void (**slot)();
    };
    const Entry entries[] = {
        {"LoadStringID", "LoadStringID", &m_loadStringID},
        {"LoadStrID_n", "LoadStringID_n", &m_loadStrIDn},
        {"GetIniPath", "GetIniPath", reinterpret_cast<void (**)()>(&m_getIniPath)},
        {"GetHelpPath", "GetHelpPath", &m_getHelpPath},
        {"GetTreppenAnzahlPfostenObjekte", "GetTreppenAnzahlPfostenObjekte",
         reinterpret_cast<void (**)()>(&m_postCount)},
        {"GetTreppenPfostenBezeichnung", "GetTreppenPfostenBezeichnung",
         reinterpret_cast<void (**)()>(&m_postName)},
        {"GetTreppenPfostenObjektNamen", "GetTreppenPfostenObjektNamen",
         reinterpret_cast<void (**)()>(&m_postObject)},
        {"GetTreppenPfostenObjektAbmessungen", "GetTreppenPfostenObjektAbmessungen",
         reinterpret_cast<void (**)()>(&m_postSizes)},
        {"ImportPromptDialog", "ImportPromptDialog", &m_importPromptDialog},
    };
    for (const Entry& e : entries) {
        *e.slot = ovresolver_impl::Resolve<void (*)()>(m_module, e.name);
        if (!*e.slot)
            ovresolver_impl::ReportBindFailure(std::string("GetProcAddress OvDlg: ") + e.reported);
    }
}

bool COvDlg_Resolver::LoadInto(int32_t id, int* length) {
    *length = ::LoadStringA(static_cast<HMODULE>(m_module), static_cast<UINT>(id), m_text,
                            m_pages * ovresolver_impl::kPageChars);
    return *length > 0;
}

const char* COvDlg_Resolver::LoadText(int32_t id) {
    if (!m_bound) Bind();
    if (!m_module || !m_text) return "";
    int length = 0;
    if (!LoadInto(id, &length)) return "";
    // A text that fills the buffer may have been cut: grow page by page until it leaves room.
    while (m_pages * ovresolver_impl::kPageChars - length < 3) {
        std::free(m_text);
        ++m_pages;
        m_text = static_cast<char*>(
            std::calloc(m_pages * ovresolver_impl::kPageChars + ovresolver_impl::kBufferExtra, 1));
        if (!m_text) return "";
        if (!LoadInto(id, &length)) return "";
    }
    return m_text;
}

const char* COvDlg_Resolver::GetIniPath() {
    if (!m_bound) Bind();
    if (!m_getIniPath) return "";
    try {
        const char* path = m_getIniPath();
        return path ? path : "";
    } catch (...) {
        return "";
    }
}

int32_t COvDlg_Resolver::GetTreppenAnzahlPfostenObjekte() {
    if (!m_bound) Bind();
    if (!m_postCount) return 0;
    try {
        return m_postCount();
    } catch (...) {
        return 0;
    }
}

}  // namespace ovausb

namespace ovresolver_impl {
const char* CallTextOfIndex(const char* (*fn)(int32_t), int32_t index) {
    if (!fn) return "";
    try {
        const char* text = fn(index);
        return text ? text : "";
    } catch (...) {
        return "";
    }
}
}  // namespace ovresolver_impl

namespace ovausb {

const char* COvDlg_Resolver::GetTreppenPfostenBezeichnung(int32_t index) {
    if (!m_bound) Bind();
    return ovresolver_impl::CallTextOfIndex(m_postName, index);
}

const char* COvDlg_Resolver::GetTreppenPfostenObjektNamen(int32_t index) {
    if (!m_bound) Bind();
    return ovresolver_impl::CallTextOfIndex(m_postObject, index);
}

int COvDlg_Resolver::GetTreppenPfostenObjektAbmessungen(int32_t index, double* a, double* b,
                                                        double* c) {
    if (!m_bound) Bind();
    if (!m_postSizes) return 0;
    try {
        return m_postSizes(index, a, b, c) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// Made on first use and kept for the life of the process.
COvDlg_Resolver& DlgResolver() {
    static COvDlg_Resolver resolver;
    return resolver;
}

COvDach_Resolver& DachResolver() {
    static COvDach_Resolver resolver;
    return resolver;
}

const char* LoadStringID(int32_t id) { return DlgResolver().LoadText(id); }

const char* LoadStrID_n(int32_t id, int32_t n) {
    static std::string joined;
    joined = DlgResolver().LoadText(id);
    if (joined.empty()) return "";
    joined += std::to_string(n);
    return joined.c_str();
}

const char* GetIniPath() { return DlgResolver().GetIniPath(); }
int32_t GetTreppenAnzahlPfostenObjekte() { return DlgResolver().GetTreppenAnzahlPfostenObjekte(); }
const char* GetTreppenPfostenBezeichnung(int32_t index) {
    return DlgResolver().GetTreppenPfostenBezeichnung(index);
}
const char* GetTreppenPfostenObjektNamen(int32_t index) {
    return DlgResolver().GetTreppenPfostenObjektNamen(index);
}
int GetTreppenPfostenObjektAbmessungen(int32_t index, double* a, double* b, double* c) {
    return DlgResolver().GetTreppenPfostenObjektAbmessungen(index, a, b, c);
}
int DaecherGetMaterials(int32_t sizeOnly, SlapMatListe* list) {
    return DachResolver().DaecherGetMaterials(sizeOnly, list);
}
int GaubenGetMaterials(int32_t sizeOnly, SlapMatListe* list) {
    return DachResolver().GaubenGetMaterials(sizeOnly, list);
}

}  // namespace ovausb
