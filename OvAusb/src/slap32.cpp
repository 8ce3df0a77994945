// Slab outline handles, the slab material lists the main program registers for roofs, dormers,
// windows and stairs, and the built-in default materials handed out beside them.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "OvAusb.h"
#include "OvAusbIntern.h"
#include "OvResolver.h"
#include "OvUtil.h"
#include "kvgenobj.h"

namespace slap32_impl {

constexpr char kTag[] = "SLAPHND_VERSION_1.00";
constexpr int32_t kTagBytes = 24;
constexpr int32_t kHeadBytes = 28;       // tag and count
constexpr int32_t kFixedBytes = 44;      // head, thickness and angle
constexpr int32_t kStairMaterials = 7;

ovausb::LiveHandles& Live() {
    static ovausb::LiveHandles live;
    return live;
}

SlapMatListe* g_daecher = nullptr;
SlapMatListe* g_gauben = nullptr;
SlapMatListe* g_fenster = nullptr;
SlapMatListe* g_treppen = nullptr;

SlapHandle* NewHandle() {
    auto* h = static_cast<SlapHandle*>(std::calloc(1, sizeof(SlapHandle)));
    if (!h) return nullptr;
    std::memcpy(h->tag, kTag, sizeof kTag);
    Live().Add(h);
    return h;
}

void DeleteHandle(SlapHandle* h) {
    Live().Remove(h);
    std::free(h->punkte);
    std::free(h);
}

int Register(SlapMatListe*& slot, SlapMatListe* list) {
    slot = nullptr;
    if (!list || list->anzahl < 0 || !list->materialien || !list->flags) return 0;
    slot = list;
    return 1;
}

// The stair slab generator's table: white, a texture slot per entry.
matTyp StairMaterial(int32_t index) {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = 1.0f;
    m.specular[0] = m.specular[1] = m.specular[2] = 1.0f;
    m.ka = 0.5f;
    m.kd = 0.5f;
    m.ks = 0.2f;
    m.texIndex = index;
    m.Bits = 1;
    return m;
}

int StairDefaults(int32_t countOnly, SlapMatListe* list) {
    if (!list) return 0;
    if (countOnly) {
        list->anzahl = kStairMaterials;
        return 1;
    }
    if (!list->materialien || !list->flags) return 0;
    for (int32_t i = 0; i < list->anzahl && i < kStairMaterials; ++i) {
        list->materialien[i] = StairMaterial(i);
        list->flags[i] = 0;
    }
    return 1;
}

// One point of the outline as the two ends of a face across the slab's thickness.
void FillFace(SLAP_PNT_TYP& f, double x, double y, float h, float thickness, double angle,
              double c, double s) {
    if (angle == 0.0) {
        f.top[0] = float(x), f.top[1] = float(y), f.top[2] = h;
        f.bottom[0] = float(x), f.bottom[1] = float(y), f.bottom[2] = -h;
    } else if (angle == 90.0) {
        f.top[0] = -h, f.top[1] = float(y), f.top[2] = float(x);
        f.bottom[0] = h, f.bottom[1] = float(y), f.bottom[2] = float(x);
    } else {
        f.top[0] = float(x * c + h * s), f.top[1] = float(y), f.top[2] = float(x * s - h * c);
        f.bottom[0] = float(x * c - h * s), f.bottom[1] = float(y),
        f.bottom[2] = float(x * s + h * c);
    }
    const float fx = float(x), fy = float(y);
    f.uvStartTop[0] = 0, f.uvStartTop[1] = 0;
    f.uvStartBottom[0] = 0, f.uvStartBottom[1] = thickness;
    f.uvEndTop[0] = fx, f.uvEndTop[1] = 0;
    f.uvEndBottom[0] = fx, f.uvEndBottom[1] = thickness;
    f.uvTop[0] = fx, f.uvTop[1] = fy;
    f.uvBottom[0] = fx, f.uvBottom[1] = fy;
    f.sideMaterial = 0;
    f.sideValue = 0;
    f.flags = kvSlapSide;
}

}  // namespace slap32_impl

OVAUSB_API int SlapCreateHandle(SlapHandle** handle) {
    if (!handle) return 0;
    *handle = slap32_impl::NewHandle();
    return *handle ? 1 : 0;
}

OVAUSB_API int SlapFreeHandle(SlapHandle** handle) {
    if (!handle || !*handle) return 1;
    if (!slap32_impl::Live().Contains(*handle)) return 0;
    slap32_impl::DeleteHandle(*handle);
    *handle = nullptr;
    return 1;
}

OVAUSB_API int SlapCopyHandle(const SlapHandle* source, SlapHandle** target) {
    if (!target || !slap32_impl::Live().Contains(source)) return 0;
    SlapHandle* copy = slap32_impl::NewHandle();
    if (!copy) return 0;
    std::memcpy(copy->tag, source->tag, sizeof copy->tag);
    if (source->anzahl > 0) {
        copy->punkte = static_cast<double*>(std::malloc(sizeof(double) * 2 * source->anzahl));
        if (!copy->punkte) {
            slap32_impl::DeleteHandle(copy);
            return 0;
        }
        std::memcpy(copy->punkte, source->punkte, sizeof(double) * 2 * source->anzahl);
        copy->anzahl = source->anzahl;
    }
    copy->dicke = source->dicke;
    copy->winkel = source->winkel;
    *target = copy;
    return 1;
}

OVAUSB_API int SlapFromHandle(const SlapHandle* handle, void* buffer, int32_t* length) {
    if (!length || !slap32_impl::Live().Contains(handle)) return 0;
    const int32_t n = handle->anzahl > 0 ? handle->anzahl : 0;
    const int32_t need = slap32_impl::kFixedBytes + 16 * n;
    if (!buffer) {
        *length = need;
        return 1;
    }
    if (*length < need) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    // The tag up to its terminator; the rest of its 24 bytes is left as the caller had it.
    std::memcpy(out, handle->tag, std::strlen(handle->tag) + 1);
    ovausb::PutI32(out + slap32_impl::kTagBytes, n);
    for (int32_t i = 0; i < 2 * n; ++i)
        ovausb::PutF64(out + slap32_impl::kHeadBytes + 8 * i, handle->punkte[i]);
    ovausb::PutF64(out + slap32_impl::kHeadBytes + 16 * n, handle->dicke);
    ovausb::PutF64(out + slap32_impl::kHeadBytes + 8 + 16 * n, handle->winkel);
    return 1;
}

namespace slap32_impl {

// Reads the serialised form; a known length refuses counts the data cannot hold.
int MakeHandle(SlapHandle** handle, const void* data, bool lengthKnown, int32_t length) {
    if (!handle) return 0;
    *handle = nullptr;
    if (!data || (lengthKnown && length < kFixedBytes)) return 0;
    const auto* in = static_cast<const uint8_t*>(data);
    const int32_t n = ovausb::GetI32(in + kTagBytes);
    if (n < 0 || (lengthKnown && (length - kFixedBytes) / 16 < n)) return 0;
    SlapHandle* h = NewHandle();
    if (!h) return 0;
    if (n > 0) {
        h->punkte = static_cast<double*>(std::malloc(sizeof(double) * 2 * size_t(n)));
        if (!h->punkte) {
            DeleteHandle(h);
            return 0;
        }
        for (int32_t i = 0; i < 2 * n; ++i) h->punkte[i] = ovausb::GetF64(in + kHeadBytes + 8 * i);
    }
    h->anzahl = n;
    h->dicke = ovausb::GetF64(in + kHeadBytes + 16 * size_t(n));
    h->winkel = ovausb::GetF64(in + kHeadBytes + 8 + 16 * size_t(n));
    char tag[kTagBytes + 1] = {};
    std::memcpy(tag, in, kTagBytes);
    if (std::strcmp(tag, kTag) != 0) {
        DeleteHandle(h);
        return 0;
    }
    *handle = h;
    return 1;
}

}  // namespace slap32_impl

OVAUSB_API int SlapMakeHandle(SlapHandle** handle, const void* data) {
    return slap32_impl::MakeHandle(handle, data, false, 0);
}

OVAUSB_API int SlapMakeHandleEx(SlapHandle** handle, const void* data, int32_t length) {
    return slap32_impl::MakeHandle(handle, data, true, length);
}

OVAUSB_API int Slap32Erzeugen(const SlapHandle* handle, kvobjtyp** object,
                              kv_slap_info_typ* info) {
    if (!slap32_impl::Live().Contains(handle)) return 0;
    const int32_t n = handle->anzahl;
    auto* faces = static_cast<SLAP_PNT_TYP*>(std::calloc(n > 0 ? n : 1, sizeof(SLAP_PNT_TYP)));
    if (!faces) {
        OvUtil_Message("Erzeuge Slap: Kein Speicher!", nullptr, nullptr, "slap32", 118);
        return 0;
    }
    const float h = float(handle->dicke / 2);
    const float thickness = float(handle->dicke);
    const double a = handle->winkel;
    const double c = std::cos(a * 3.1415926535 / 180.0), s = std::sin(a * 3.1415926535 / 180.0);
    for (int32_t i = 0; i + 1 < n; ++i)
        slap32_impl::FillFace(faces[i], handle->punkte[2 * i], handle->punkte[2 * i + 1], h,
                              thickness, a, c, s);
    SLAP_TYP slab{};
    slab.count = n > 1 ? uint32_t(n - 1) : 0;
    slab.pnts = faces;
    slab.flags = kvSlapTop | kvSlapBottom | kvSlapTesselTop | kvSlapTesselBottom;  // kind 51
    matTyp material = slap32_impl::StairMaterial(0);
    static const char kTextureNames[] = "0\0";
    const int ok = kvGenSlapsObj(1, &slab, 1, &material, kTextureNames, object, info);
    std::free(faces);
    if (!ok) {
        OvUtil_Message("Erzeuge slaps: kvGenSlapsObj: Error", nullptr, nullptr, "slap32", 221);
        return 0;
    }
    return 1;
}

OVAUSB_API int Slap32MatDaecherSetMaterials(SlapMatListe* list) {
    return slap32_impl::Register(slap32_impl::g_daecher, list);
}
OVAUSB_API int Slap32MatGaubenSetMaterials(SlapMatListe* list) {
    return slap32_impl::Register(slap32_impl::g_gauben, list);
}
OVAUSB_API int Slap32MatFensterSetMaterials(SlapMatListe* list) {
    return slap32_impl::Register(slap32_impl::g_fenster, list);
}
OVAUSB_API int Slap32MatTreppenSetMaterials(SlapMatListe* list) {
    return slap32_impl::Register(slap32_impl::g_treppen, list);
}
OVAUSB_API SlapMatListe* Slap32MatGetDaecherListPtr(void) { return slap32_impl::g_daecher; }
OVAUSB_API SlapMatListe* Slap32MatGetGaubenListPtr(void) { return slap32_impl::g_gauben; }
OVAUSB_API SlapMatListe* Slap32MatGetFensterListPtr(void) { return slap32_impl::g_fenster; }
OVAUSB_API SlapMatListe* Slap32MatGetTreppenListPtr(void) { return slap32_impl::g_treppen; }

OVAUSB_API int Slap32MatFensterGetMaterials(int32_t countOnly, SlapMatListe* list) {
    return ovausb::FensterStandardMaterialien(countOnly, list);
}

OVAUSB_API int Slap32MatTreppenGetMaterials(int32_t countOnly, SlapMatListe* list) {
    return slap32_impl::StairDefaults(countOnly, list);
}

// Free-form stairs take their materials from the same stair list as conventional stairs.
OVAUSB_API int Slap32MatOrbiTreppenGetMaterials(int32_t countOnly, SlapMatListe* list) {
    return slap32_impl::StairDefaults(countOnly, list);
}

OVAUSB_API int Slap32MatDaecherGetMaterials(int32_t countOnly, SlapMatListe* list) {
    return ovausb::DaecherGetMaterials(countOnly, list);
}

OVAUSB_API int Slap32MatGaubenGetMaterials(int32_t countOnly, SlapMatListe* list) {
    return ovausb::GaubenGetMaterials(countOnly, list);
}
