// The plan-symbol kind of a stair, kept in bits 2 to 6 of its flag word, the storey-above flag
// beside it, and the release of a symbol record's arrays.
#include <cstdlib>

#include "Treppe32Handle.h"

namespace tr_surro2d_impl {

constexpr uint32_t kArtBits = 0x04 | 0x08 | 0x10 | 0x20;

}  // namespace tr_surro2d_impl

OVAUSB_API int TreppeSurro2D_GetTyp(Treppen32Handle h) {
    if (!treppe32::IstTreppe(h)) return 0;
    const uint32_t f = h->daten.flags;
    // The lowest bit set wins.
    if (f & 0x04) return 0;
    if (f & 0x08) return 1;
    if (f & 0x10) return 2;
    if (f & 0x20) return 3;
    if (f & 0x40) return 1000;
    return 0;
}

OVAUSB_API int TreppeSurro2D_SetTyp(int32_t art, Treppen32Handle h) {
    if (!treppe32::IstTreppe(h)) return 1;
    uint32_t& f = h->daten.flags;
    f &= ~tr_surro2d_impl::kArtBits;
    f |= art == 1 ? 0x08u : art == 2 ? 0x10u : art == 3 ? 0x20u : 0x04u;
    return 1;
}

OVAUSB_API int TreppeGet_ImGSOberhalbSichtbar(Treppen32Handle h) {
    return treppe32::IstTreppe(h) && (h->daten.flags & 0x80u) ? 1 : 0;
}

OVAUSB_API int TreppeSurro2D_HeapFree(TreppeSurro2D* s) {
    if (!s) return 0;
    // The pointers and counts keep their values: the caller rebuilds or drops the record.
    std::free(s->Punkte);
    std::free(s->PunkteJeLinienzug);
    std::free(s->StiftJeLinienzug);
    return 1;
}
