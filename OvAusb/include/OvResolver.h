// Run-time binding of the dialog library (OvDlg) and the roof library (OvDach). Both import the
// element library, so the element library cannot import them: it loads each one by name on
// first use and looks its functions up. A binding is tried once; a missing library or function
// is reported once and answers its fallback (0 or the empty text) from then on.
//
// The binder is a static library of its own so that every module needing these services
// compiles the same code.
#pragma once

#include <cstdint>
#include <string>

struct SlapMatListe;

namespace ovausb {

// The path a resolver loads a library name from: a bare name lies in the folder of the module
// that holds the resolver.
std::string ResolverModulPfad(const std::string& name);


class COvDach_Resolver {
public:
    explicit COvDach_Resolver(const char* moduleName = "OvDach.dll");
    virtual ~COvDach_Resolver();
    COvDach_Resolver(const COvDach_Resolver&) = delete;
    COvDach_Resolver& operator=(const COvDach_Resolver&) = delete;

    // The roof library's material functions; 0 when the library or the function is missing.
    // An exception of the roof library passes through.
    int DaecherGetMaterials(int32_t sizeOnly, SlapMatListe* list);
    int GaubenGetMaterials(int32_t sizeOnly, SlapMatListe* list);

private:
    using MaterialFn = void (*)(int32_t, SlapMatListe*);
    void Bind();

    std::string m_moduleName;
    void* m_module = nullptr;
    bool m_bound = false;
    MaterialFn m_daecherGetMaterials = nullptr;
    MaterialFn m_gaubenGetMaterials = nullptr;
};

class COvDlg_Resolver {
public:
    explicit COvDlg_Resolver(const char* moduleName = "OvDlg.dll");
    virtual ~COvDlg_Resolver();
    COvDlg_Resolver(const COvDlg_Resolver&) = delete;
    COvDlg_Resolver& operator=(const COvDlg_Resolver&) = delete;

    // The text of that id from the dialog library's string table; valid until the next load.
    const char* LoadText(int32_t id);
    const char* GetIniPath();
    int32_t GetTreppenAnzahlPfostenObjekte();
    const char* GetTreppenPfostenBezeichnung(int32_t index);
    const char* GetTreppenPfostenObjektNamen(int32_t index);
    int GetTreppenPfostenObjektAbmessungen(int32_t index, double* a, double* b, double* c);

    // The size of the text buffer in pages of 512 characters (for tests of its growth).
    int32_t BufferPages() const { return m_pages; }

private:
    using TextFn = const char* (*)();
    using TextOfIndexFn = const char* (*)(int32_t);
    using CountFn = int32_t (*)();
    using SizesFn = int (*)(int32_t, double*, double*, double*);
    void Bind();
    bool LoadInto(int32_t id, int* length);

    std::string m_moduleName;
    void* m_module = nullptr;
    bool m_bound = false;
    char* m_text = nullptr;
    int32_t m_pages = 1;
    void (*m_loadStringID)() = nullptr;  // bound for the report only
    void (*m_loadStrIDn)() = nullptr;
    TextFn m_getIniPath = nullptr;
    void (*m_getHelpPath)() = nullptr;
    CountFn m_postCount = nullptr;
    TextOfIndexFn m_postName = nullptr;
    TextOfIndexFn m_postObject = nullptr;
    SizesFn m_postSizes = nullptr;
    void (*m_importPromptDialog)() = nullptr;
};

// The process-wide binders of the library.
COvDlg_Resolver& DlgResolver();
COvDach_Resolver& DachResolver();

// Services of the window and stair code: direct forwards to the binders.
const char* LoadStringID(int32_t id);
const char* LoadStrID_n(int32_t id, int32_t n);  // the text followed by the decimal number
const char* GetIniPath();
int32_t GetTreppenAnzahlPfostenObjekte();
const char* GetTreppenPfostenBezeichnung(int32_t index);
const char* GetTreppenPfostenObjektNamen(int32_t index);
int GetTreppenPfostenObjektAbmessungen(int32_t index, double* a, double* b, double* c);
int DaecherGetMaterials(int32_t sizeOnly, SlapMatListe* list);
int GaubenGetMaterials(int32_t sizeOnly, SlapMatListe* list);

}  // namespace ovausb
