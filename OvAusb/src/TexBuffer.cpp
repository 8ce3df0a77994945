// Texture-name buffers: a short list of texture names packed into one block (each name and its
// NUL, then one more NUL), handed across modules as one pointer and stored in stair records as
// it is. Whatever is allocated here is freed here.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "OvAusb.h"
#include "OvResolver.h"

namespace texbuffer_impl {

constexpr int kMaxNamen = 100;
// The dialog library's default texture; kept here too, since an empty default would end the
// packed list at the first missing name.
const char kStandardName[] = ">FARBEN\\UNI\\WEISS.BMP";
constexpr int32_t kStandardTextId = 62398;

const char* StandardName() {
    const char* text = ovausb::LoadStringID(kStandardTextId);
    return text && *text ? text : kStandardName;
}

// Past the NUL of the name starting at p, stepping over double-byte characters as one.
const char* NaechsterName(const char* p) {
    while (*p) {
        if (::IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1]) p += 2;
        else ++p;
    }
    return p + 1;
}

// Count and size of a buffer; false for more than 100 names.
bool Vermessen(const char* puffer, int32_t& anzahl, int32_t& groesse) {
    anzahl = 0;
    const char* p = puffer;
    while (*p) {
        if (anzahl == kMaxNamen) return false;
        p = NaechsterName(p);
        ++anzahl;
    }
    groesse = int32_t(p - puffer) + 1;
    return true;
}

}  // namespace texbuffer_impl

OVAUSB_API int CreateTexBuffer(int32_t n, const char* const* namen, char** out) {
    using namespace texbuffer_impl;
    if (n <= 0 || !namen || !out) return 0;
    const std::string standard = StandardName();
    size_t summe = 1;
    for (int32_t i = 0; i < n; ++i) {
        const size_t groesse = namen[i] ? std::strlen(namen[i]) + 1 : 0;
        summe += groesse <= 1 ? standard.size() + 1 : groesse;
    }
    char* puffer = new (std::nothrow) char[summe]();
    *out = puffer;
    if (!puffer) return 0;
    char* p = puffer;
    for (int32_t i = 0; i < n; ++i) {
        const char* name = namen[i] && *namen[i] ? namen[i] : standard.c_str();
        const size_t groesse = std::strlen(name) + 1;
        std::memcpy(p, name, groesse);
        p += groesse;
    }
    return 1;
}

OVAUSB_API int32_t GetTexBufferCnt(const char* puffer) {
    int32_t anzahl = 0, groesse = 0;
    if (!puffer || !texbuffer_impl::Vermessen(puffer, anzahl, groesse)) return 0;
    return anzahl;
}

OVAUSB_API int32_t GetTexBufferBytes(const char* puffer) {
    int32_t anzahl = 0, groesse = 0;
    if (!puffer || !texbuffer_impl::Vermessen(puffer, anzahl, groesse)) return 0;
    return groesse;
}

OVAUSB_API const char* GetTexBufferAt(int32_t index, const char* puffer) {
    if (!puffer) return nullptr;
    const char* p = puffer;
    for (int32_t i = 0; i < index; ++i) {
        if (!*p) return nullptr;
        p = texbuffer_impl::NaechsterName(p);
    }
    return *p ? p : nullptr;
}

OVAUSB_API int CopyTexBuffer(const char* quelle, char** out, int32_t erwartet) {
    if (!quelle || !out) return 0;
    const int32_t groesse = GetTexBufferBytes(quelle);
    if (groesse == 0 || (erwartet > 0 && erwartet != groesse)) return 0;
    char* puffer = new (std::nothrow) char[size_t(groesse)];
    if (!puffer) return 0;
    std::memcpy(puffer, quelle, size_t(groesse));
    *out = puffer;
    return 1;
}

OVAUSB_API void FreeTexBuffer(char** puffer) {
    if (!puffer || !*puffer) return;
    delete[] *puffer;
    *puffer = nullptr;
}

OVAUSB_API int CreateTexList(const char* puffer, char*** liste, int32_t* anzahl) {
    const int32_t n = GetTexBufferCnt(puffer);
    if (n == 0 || !liste) return 0;
    *liste = new (std::nothrow) char*[size_t(n)]();
    if (!*liste) return 0;
    const char* p = puffer;
    for (int32_t i = 0; i < n; ++i, p = texbuffer_impl::NaechsterName(p)) {
        (*liste)[i] = _strdup(p);
        if (!(*liste)[i]) return 0;
    }
    if (anzahl) *anzahl = n;
    return 1;
}

OVAUSB_API void FreeTexList(char*** liste, int32_t* anzahl) {
    if (!liste) return;
    if (*liste) {
        for (int32_t i = 0; anzahl && i < *anzahl; ++i) std::free((*liste)[i]);
        delete[] *liste;
    }
    *liste = nullptr;
    if (anzahl) *anzahl = 0;
}

OVAUSB_API int ReplaceTexListItem(const char* name, int32_t index, int32_t anzahl, char*** liste) {
    if (index < 0 || index >= anzahl || !name || !liste || !*liste) return 0;
    char* kopie = _strdup(name);
    if (!kopie) return 0;
    std::free((*liste)[index]);
    (*liste)[index] = kopie;
    return 1;
}

OVAUSB_API int ReplaceTexBufferItem(const char* name, int32_t index, char** puffer) {
    if (index < 0 || !name || !puffer || !*puffer) return 0;
    char** liste = nullptr;
    int32_t anzahl = 0;
    if (!CreateTexList(*puffer, &liste, &anzahl)) {
        // A list left partly filled by a failed copy is freed by its real length.
        int32_t teil = GetTexBufferCnt(*puffer);
        FreeTexList(&liste, &teil);
        return 0;
    }
    int ergebnis = 0;
    if (index < anzahl && ReplaceTexListItem(name, index, anzahl, &liste)) {
        FreeTexBuffer(puffer);
        ergebnis = CreateTexBuffer(anzahl, liste, puffer);
    }
    FreeTexList(&liste, &anzahl);
    return ergebnis;
}
