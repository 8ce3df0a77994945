// The stored stair: the 1152-byte record, its texture properties, then per side with a variable
// railing a 112-byte head followed by the railing block, the texture names and the point
// properties. The record's side slots carry no address in a block: a non-zero slot marks that
// the side's part follows, so a side of kind 19 whose record is missing is stored without one
// and reads back the same way.
#include <cstring>
#include <limits>
#include <new>

#include "OvUtil.h"
#include "Treppe32Handle.h"
#include "VarGel.h"

namespace trepp32_block_impl {

const char kQuelle[] = "trepp32";
constexpr uint32_t kSeiteFolgt = 1;

using treppe32::Treppe32;
using treppe32::TreppeVarGelData;

struct Schreiber {
    uint8_t* ziel;  // null: size query
    int64_t n = 0;
    void Teil(const void* q, size_t groesse) {
        if (ziel && groesse) std::memcpy(ziel + n, q, groesse);
        n += int64_t(groesse);
    }
};

void SeiteSchreiben(TreppeVarGelData& s, bool erweitert, Schreiber& w) {
    int64_t gelGroesse = 0;
    if (s.gelaender) {
        if (erweitert) {
            uint32_t g = 0;
            if (VarGelDataFromHandleEx(s.gelaender, nullptr, &g)) gelGroesse = g;
        } else {
            int32_t g = 0;
            if (VarGelDataFromHandle(s.gelaender, nullptr, &g)) gelGroesse = g;
        }
    }
    const int32_t texGroesse = s.texBuffer ? GetTexBufferBytes(s.texBuffer) : 0;
    const int32_t props = s.props ? s.PropAnzahl() : 0;
    ovausb::PutI32(s.kopf, int32_t(gelGroesse));
    ovausb::PutI32(s.kopf + 8, texGroesse);
    uint8_t kopf[treppe32::kSeitenKopf];
    std::memcpy(kopf, s.kopf, sizeof kopf);
    ovausb::PutI32(kopf + 96, props);
    w.Teil(kopf, sizeof kopf);
    if (gelGroesse > 0) {
        if (w.ziel) {
            uint32_t g = uint32_t(gelGroesse);
            int32_t gi = int32_t(gelGroesse);
            if (erweitert) VarGelDataFromHandleEx(s.gelaender, w.ziel + w.n, &g);
            else VarGelDataFromHandle(s.gelaender, w.ziel + w.n, &gi);
        }
        w.n += gelGroesse;
    }
    if (texGroesse > 0) w.Teil(s.texBuffer, size_t(texGroesse));
    if (props > 0) w.Teil(s.props, size_t(props) * treppe32::kPolyPropBytes);
}

int Schreiben(Treppen32Handle h, void* puffer, int32_t* groesse, bool erweitert) {
    if (!groesse) return 0;
    if (!treppe32::IstTreppe(h)) return 0;
    Schreiber w{static_cast<uint8_t*>(puffer)};
    Treppen32Daten bild = h->daten;
    bild.texPropAnzahl = int32_t(h->texProps.size());
    bild.texPropSlot = 0;
    bild.varGelSlot1 = (bild.seite1.gelaenderArt == treppe32::kVarGelArt && h->seite[0]) ? kSeiteFolgt : 0;
    bild.varGelSlot2 = (bild.seite2.gelaenderArt == treppe32::kVarGelArt && h->seite[1]) ? kSeiteFolgt : 0;
    w.Teil(&bild, sizeof bild);
    if (!h->texProps.empty()) w.Teil(h->texProps.data(), h->texProps.size() * sizeof(tDlgTextureProps));
    for (int s = 0; s < 2; ++s)
        if ((s == 0 ? bild.varGelSlot1 : bild.varGelSlot2) != 0)
            SeiteSchreiben(*h->seite[s], erweitert, w);
    *groesse = int32_t(w.n);
    return 1;
}

// With a known length every part must lie inside the block; without one (the old entry
// points) the sizes inside the block are trusted as they always were.
using Leser = ovausb::TeilLeser;

// A side part; false when the block is damaged (a part past its end).
bool SeiteLesen(Treppe32& h, int s, Leser& l, int32_t version) {
    const uint8_t* kopf = l.Nimm(treppe32::kSeitenKopf);
    if (!kopf) return false;
    if (!treppe32::SeiteErzeugen(h, s, false, nullptr)) {
        // Out of memory: the side stays empty; the remaining parts are skipped by their sizes.
        const int64_t rest = int64_t(ovausb::GetI32(kopf)) + ovausb::GetI32(kopf + 8) +
                             int64_t(ovausb::GetI32(kopf + 96)) * treppe32::kPolyPropBytes;
        return l.Nimm(rest) != nullptr;
    }
    TreppeVarGelData& seite = *h.seite[s];
    std::memcpy(seite.kopf, kopf, treppe32::kSeitenKopf);
    const int32_t gelGroesse = ovausb::GetI32(kopf);
    const int32_t texGroesse = ovausb::GetI32(kopf + 8);
    const int32_t props = ovausb::GetI32(kopf + 96);
    if (gelGroesse < 0 || texGroesse < 0 || props < 0) {
        l.beschaedigt = true;
        return false;
    }
    if (gelGroesse > 0) {
        const uint8_t* q = l.Nimm(gelGroesse);
        if (!q) return false;
        int ok = 0;
        if (version > 2) ok = VarGelHandleFromDataEX(&seite.gelaender, q, gelGroesse, version);
        if (!ok) ok = VarGelHandleFromData(&seite.gelaender, q, gelGroesse);
        if (!ok) ovausb::PutI32(seite.kopf, 0);
    }
    if (texGroesse > 0) {
        const uint8_t* q = l.Nimm(texGroesse);
        if (!q) return false;
        // The names must end inside their part before they are measured.
        const bool geschlossen = q[texGroesse - 1] == 0 && (texGroesse == 1 || q[texGroesse - 2] == 0);
        if (!geschlossen ||
            !CopyTexBuffer(reinterpret_cast<const char*>(q), &seite.texBuffer, texGroesse))
            ovausb::PutI32(seite.kopf + 8, 0);
    }
    if (props > 0) {
        const uint8_t* q = l.Nimm(int64_t(props) * treppe32::kPolyPropBytes);
        if (!q) return false;
        if (!TreppeVarGelDataPolyPropsNew(&seite.props, props,
                                          reinterpret_cast<const TreppeVarGelPolyProp*>(q), props))
            seite.SetzePropAnzahl(0);
    }
    return true;
}

// Reads a block of at most `laenge` bytes; damaged blocks make nothing when `streng` is set.
int Lesen(Treppen32Handle* handle, const void* block, int64_t laenge, int32_t version,
          bool streng) {
    if (!handle) return 0;
    *handle = nullptr;
    if (!block) return 0;
    Leser l{static_cast<const uint8_t*>(block), laenge};
    const uint8_t* bild = l.Nimm(treppe32::kRecordBytes);
    if (!bild) {
        OvUtil_Message("Fehler in 'Treppen32MakeHandle': der Block ist zu kurz!", nullptr, nullptr,
                       kQuelle, 6120);
        return 0;
    }
    Treppe32* h = new (std::nothrow) Treppe32;
    if (!h) return 0;
    std::memcpy(&h->daten, bild, treppe32::kRecordBytes);
    const bool seite1 = h->daten.varGelSlot1 != 0, seite2 = h->daten.varGelSlot2 != 0;
    h->daten.texPropSlot = h->daten.varGelSlot1 = h->daten.varGelSlot2 = 0;
    bool ok = true;
    if (h->daten.texPropAnzahl < 0) {
        l.beschaedigt = true;
        ok = false;
    } else if (h->daten.texPropAnzahl > 0) {
        const int64_t n = int64_t(h->daten.texPropAnzahl) * int64_t(sizeof(tDlgTextureProps));
        if (const uint8_t* q = l.Nimm(n)) {
            h->texProps.resize(size_t(h->daten.texPropAnzahl));
            std::memcpy(h->texProps.data(), q, size_t(n));
        } else {
            ok = false;
        }
    }
    treppe32::TexAnzahlAbgleichen(*h);
    const bool folgt[2] = {seite1, seite2};
    const int32_t art[2] = {h->daten.seite1.gelaenderArt, h->daten.seite2.gelaenderArt};
    for (int s = 0; s < 2 && ok; ++s)
        if (art[s] == treppe32::kVarGelArt && folgt[s]) ok = SeiteLesen(*h, s, l, version);
    if (!ok && (streng || l.beschaedigt)) {
        OvUtil_Message("Fehler in 'Treppen32MakeHandle': der Block ist beschaedigt!", nullptr,
                       nullptr, kQuelle, 6180);
        treppe32::Freigeben(h);
        return 0;
    }
    treppe32::Aufwerten(h->daten);
    treppe32::LiveTreppen().Add(h);
    *handle = h;
    return 1;
}

// Without a length the block is trusted; the bound only keeps the arithmetic finite.
constexpr int64_t kOhneLaenge = std::numeric_limits<int32_t>::max();

}  // namespace trepp32_block_impl

OVAUSB_API int Treppen32FromHandle(Treppen32Handle handle, void* buffer, int32_t* size) {
    return trepp32_block_impl::Schreiben(handle, buffer, size, false);
}

OVAUSB_API int Treppen32FromHandleEx(Treppen32Handle handle, void* buffer, int32_t* size) {
    return trepp32_block_impl::Schreiben(handle, buffer, size, true);
}

OVAUSB_API int Treppen32MakeHandle(Treppen32Handle* handle, const void* block) {
    return trepp32_block_impl::Lesen(handle, block, trepp32_block_impl::kOhneLaenge, 2, false);
}

OVAUSB_API int Treppen32MakeHandleEX(Treppen32Handle* handle, const void* block, int32_t version) {
    return trepp32_block_impl::Lesen(handle, block, trepp32_block_impl::kOhneLaenge, version,
                                     false);
}

OVAUSB_API int Treppen32MakeHandleLen(Treppen32Handle* handle, const void* block, int32_t length,
                                      int32_t version) {
    if (length < 0) length = 0;
    return trepp32_block_impl::Lesen(handle, block, length, version, true);
}
