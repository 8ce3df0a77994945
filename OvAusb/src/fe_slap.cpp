// Window render slabs: the window's built-in materials.
#include "OvAusb.h"
#include "OvAusbIntern.h"

namespace fe_slap_impl {

constexpr int32_t kMaterialien = 15;

matTyp Material(float d, float s, float alpha, float ka, float kd, float ks, int32_t oe,
                int32_t tex, uint32_t bits) {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = d;
    m.specular[0] = m.specular[1] = m.specular[2] = s;
    m.alpha = alpha;
    m.ka = ka;
    m.kd = kd;
    m.ks = ks;
    // The exponent word is a whole number in the defaults' words.
    uint32_t word = uint32_t(oe);
    static_assert(sizeof m.Oe == 4);
    std::memcpy(&m.Oe, &word, 4);
    m.texIndex = tex;
    m.Bits = bits;
    return m;
}

// Slots 0 to 12 white and textured, 13 dark, 14 light and partly transparent.
matTyp Standard(int32_t slot) {
    if (slot == 13) {
        matTyp m = Material(0.1f, 1.0f, 0.0f, 0.3f, 0.6f, 0.3f, 2, 13, 0);
        return m;
    }
    if (slot == 14) return Material(0.9f, 0.9f, 0.4f, 0.4f, 0.2f, 0.4f, 3, 14, 0);
    return Material(1.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.2f, 0, slot, 1);
}

}  // namespace fe_slap_impl

namespace ovausb {

int FensterStandardMaterialien(int32_t countOnly, SlapMatListe* list) {
    if (!list) return 0;
    if (countOnly) {
        list->anzahl = fe_slap_impl::kMaterialien;
        return 1;
    }
    if (!list->materialien || !list->flags) return 0;
    for (int32_t i = 0; i < list->anzahl && i < fe_slap_impl::kMaterialien; ++i) {
        list->materialien[i] = fe_slap_impl::Standard(i);
        list->flags[i] = 0;
    }
    return 1;
}

}  // namespace ovausb
