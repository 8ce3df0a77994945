// The memory images of virtual walls: the collection's block inside the wall-list image, each
// virtual wall's 68-byte header with its body's wall image, and the short clipboard form.
#include <windows.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ElementClipboard.h"
#include "VirtuelleWaende.h"

namespace virtuellewaendeabbild_intern {

constexpr int32_t kFormatversion = 1;
constexpr int32_t kClipboardMarke = 1;
constexpr int32_t kClipboardNutzlast = VWandPropsGroesse + 16;

int32_t KoerperGroesse(tkvUrmauer& m) {
    return tkvUrmauer::PersistenzVariante == tMauerabbildArt::V4 ? m.nBytesZumSpeichernEX() : m.nBytesZumSpeichern();
}

bool KoerperSchreiben(tkvUrmauer& m, tSpeicherCursor& c) {
    return tkvUrmauer::PersistenzVariante == tMauerabbildArt::V4 ? m.inSpeicherSchreibenEX(c) : m.inSpeicherSchreiben(c);
}

}  // namespace virtuellewaendeabbild_intern

// Image: 0 header size 68 | 4 total size | 8 id | 12 start | 20 end | 28 pen style | 32 colour |
// 44 openings' thickness | 48 takes openings (32-bit) | 52 version 1 | 56 opening count |
// 60 openings' bytes | 64 body's bytes | 68 the body's wall image.
int32_t tVirtuelleWandImpl::nBytesZumSpeichern() {
    return VirtuelleWandKopfGroesse + (dieMauer ? virtuellewaendeabbild_intern::KoerperGroesse(*dieMauer) : 0);
}

bool tVirtuelleWandImpl::inSpeicherSchreiben(tSpeicherCursor& cursor) {
    using namespace virtuellewaendeabbild_intern;
    if (!dieMauer) return false;
    const int32_t koerper = KoerperGroesse(*dieMauer);
    uint8_t k[VirtuelleWandKopfGroesse] = {};
    FeldLSetzen(k, 0, VirtuelleWandKopfGroesse);
    FeldLSetzen(k, 4, VirtuelleWandKopfGroesse + koerper);
    FeldLSetzen(k, 8, EID.id);
    std::memcpy(k + 12, &VWandAnfang, 8);
    std::memcpy(k + 20, &VWandEnde, 8);
    FeldLSetzen(k, 28, dieProps.Linienstil);
    std::memcpy(k + 32, dieProps.Farbe, 12);
    std::memcpy(k + 44, &dieProps.FensterDicke, 4);
    FeldLSetzen(k, 48, dieProps.FensterAufnehmen ? 1 : 0);
    FeldLSetzen(k, 52, kFormatversion);
    // The openings of virtual walls are kept by the openings' own store: none are written here.
    FeldLSetzen(k, 56, 0);
    FeldLSetzen(k, 60, 0);
    FeldLSetzen(k, 64, koerper);
    tSpeicherCursor c = cursor;
    if (!InSpeicherKopieren(c, k, VirtuelleWandKopfGroesse) || !KoerperSchreiben(*dieMauer, c)) return false;
    cursor = c;
    return true;
}

tVirtuelleWandImpl* tVirtuelleWandImpl::AusSpeicherLaden(tVirtuelleWaendeImpl* waende, tSpeicherCursor c,
                                                        std::string& fehler) {
    uint8_t k[VirtuelleWandKopfGroesse] = {};
    tSpeicherCursor kopf = c;
    if (c.Rest() < static_cast<size_t>(VirtuelleWandKopfGroesse) || FeldL(c.Hier(), 0) != VirtuelleWandKopfGroesse ||
        !BlockAusSpeicherKopierenFest(k, kopf, VirtuelleWandKopfGroesse, VirtuelleWandKopfGroesse)) {
        fehler = "virtual wall header is not 68 bytes";
        return nullptr;
    }
    VWandProps p;
    std::memcpy(&p.FensterDicke, k + 44, 4);
    p.FensterAufnehmen = FeldL(k, 48) != 0;
    p.Linienstil = FeldL(k, 28);
    std::memcpy(p.Farbe, k + 32, 12);
    uint8_t roh[VWandPropsGroesse];
    VWandPropsSchreiben(roh, p);
    tV2 anfang, ende;
    std::memcpy(&anfang, k + 12, 8);
    std::memcpy(&ende, k + 20, 8);
    if (!VWandPropsLesen(roh, p) || !std::isfinite(anfang.x) || !std::isfinite(anfang.y) || !std::isfinite(ende.x) ||
        !std::isfinite(ende.y)) {
        fehler = "virtual wall settings or ends out of range";
        return nullptr;
    }
    // The body's image is checked by the wall reader; its own segments are rebuilt by the next
    // intersection, and the ids of the stored ones are handed to the new body so they survive.
    tSpeicherCursor koerper = kopf;
    std::unique_ptr<tkvUrmauer> gelesen(tkvUrmauer::AusSpeicherLaden(koerper, waende->dasGEschoss, nullptr, fehler));
    if (!gelesen) return nullptr;
    struct tGelesen {
        tV2 a, b;
        int32_t id;
    };
    std::vector<tGelesen> segmente[2];
    for (int f : {0, 2})
        for (int32_t i = 0; gelesen->dieWandseiten[f] && i < gelesen->dieWandseiten[f]->dieSegmente.Count; ++i) {
            const tkvSegment* s = gelesen->dieWandseiten[f]->Segment(i);
            segmente[f / 2].push_back({s->gp(0), s->gp(1), s->EID.id});
        }
    const int32_t koerperID = gelesen->EID.id;
    // The stored ids go to the new objects only once the read ones are gone.
    gelesen.reset();
    auto* w = new tVirtuelleWandImpl(waende, false, false, p, ende, anfang);
    w->EIDUebernehmen(FeldL(k, 8));
    w->dieMauer->EIDUebernehmen(koerperID);
    for (int f : {0, 2}) {
        tkvWand* neu = w->dieMauer->dieWandseiten[f];
        neu->dieSegmente.FreeAll();
        for (const tGelesen& g : segmente[f / 2]) {
            auto* v = new tkvVirtuellesSegment(neu, g.a, g.b);
            v->EIDUebernehmen(g.id);
            neu->dieSegmente.AtInsert(neu->dieSegmente.Count, static_cast<TBPObject*>(v));
        }
    }
    return w;
}

bool tVirtuelleWandImpl::PropsInSpeicherSchreiben(tSpeicherCursor& cursor) const {
    uint8_t b[VWandPropsGroesse + 16];
    VWandPropsSchreiben(b, dieProps);
    std::memcpy(b + VWandPropsGroesse, &VWandAnfang, 8);
    std::memcpy(b + VWandPropsGroesse + 8, &VWandEnde, 8);
    return InSpeicherKopieren(cursor, b, sizeof b);
}

bool tVirtuelleWandImpl::PropsAusSpeicherLesen(tSpeicherCursor& cursor, VWandProps& props, tV2& anfang, tV2& ende) {
    if (cursor.Rest() < static_cast<size_t>(VWandPropsGroesse + 16)) return false;
    const uint8_t* q = cursor.Hier();
    VWandProps p;
    tV2 a, e;
    std::memcpy(&a, q + VWandPropsGroesse, 8);
    std::memcpy(&e, q + VWandPropsGroesse + 8, 8);
    if (!VWandPropsLesen(q, p) || !std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(e.x) ||
        !std::isfinite(e.y))
        return false;
    props = p;
    anfang = a;
    ende = e;
    cursor.Pos += VWandPropsGroesse + 16;
    return true;
}

std::vector<uint8_t> tVirtuelleWandImpl::ClipboardBlock() const {
    using namespace virtuellewaendeabbild_intern;
    std::vector<uint8_t> b(VirtuelleWandClipboardGroesse, 0);
    FeldLSetzen(b.data(), 0, VirtuelleWandTypeInfo);
    FeldLSetzen(b.data(), 4, kClipboardMarke);
    FeldLSetzen(b.data(), 8, kClipboardNutzlast);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data() + ClipboardKopfGroesse, b.size() - ClipboardKopfGroesse);
    PropsInSpeicherSchreiben(c);
    return b;
}

bool tVirtuelleWandImpl::KopiereInClipboard() const {
    const std::vector<uint8_t> b = ClipboardBlock();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, b.size());
    if (!h) return false;
    void* p = GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        return false;
    }
    std::memcpy(p, b.data(), b.size());
    GlobalUnlock(h);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(h);
        return false;
    }
    const bool ok = EmptyClipboard() && SetClipboardData(ElementClipboardFormat(), h);
    CloseClipboard();
    if (!ok) GlobalFree(h);
    return ok;
}

// Reads a pasted block: {28, 1, 37} and a sound payload, or nothing is pasted.
bool VirtuelleWandAusClipboardblock(const void* block, size_t groesse, VWandProps& props, tV2& anfang, tV2& ende,
                                    std::string& fehler) {
    using namespace virtuellewaendeabbild_intern;
    const auto* b = static_cast<const uint8_t*>(block);
    if (!b || groesse != static_cast<size_t>(VirtuelleWandClipboardGroesse) ||
        FeldL(b, 0) != VirtuelleWandTypeInfo || FeldL(b, 4) != kClipboardMarke || FeldL(b, 8) != kClipboardNutzlast) {
        fehler = "not a virtual wall's clipboard block";
        return false;
    }
    tSpeicherCursor c = tSpeicherCursor::Lesen(b + ClipboardKopfGroesse, static_cast<size_t>(kClipboardNutzlast));
    if (!tVirtuelleWandImpl::PropsAusSpeicherLesen(c, props, anfang, ende)) {
        fehler = "virtual wall settings or ends out of range";
        return false;
    }
    return true;
}

int32_t tVirtuelleWaendeImpl::nBytesZumSpeichern() {
    if (Count == 0) return 0;
    int32_t n = VirtuelleWaendeKopfGroesse;
    for (int32_t i = 0; i < Count; ++i) n += VW(i)->nBytesZumSpeichern();
    return n;
}

bool tVirtuelleWaendeImpl::InSpeicherSchreiben(tSpeicherCursor& cursor) {
    if (Count == 0) return true;
    tSpeicherCursor c = cursor;
    bool ok = SchreibeL(c, VirtuelleWaendeKopfGroesse) && SchreibeL(c, nBytesZumSpeichern()) && SchreibeL(c, Count);
    for (int32_t i = 0; ok && i < Count; ++i) ok = VW(i)->inSpeicherSchreiben(c);
    if (ok) cursor = c;
    return ok;
}

bool tVirtuelleWaendeImpl::AusSpeicherLaden(tSpeicherCursor c, std::string& fehler) {
    if (c.Rest() < static_cast<size_t>(VirtuelleWaendeKopfGroesse) || FeldL(c.Hier(), 0) != VirtuelleWaendeKopfGroesse) {
        fehler = "virtual walls header is not 12 bytes";
        return false;
    }
    const int32_t gesamt = FeldL(c.Hier(), 4), anzahl = FeldL(c.Hier(), 8);
    if (gesamt < VirtuelleWaendeKopfGroesse || static_cast<size_t>(gesamt) > c.Rest() || anzahl < 0 ||
        anzahl > (gesamt - VirtuelleWaendeKopfGroesse) / VirtuelleWandKopfGroesse) {
        fehler = "virtual walls block size or count runs past the block";
        return false;
    }
    tSpeicherCursor w = tSpeicherCursor::Lesen(c.Hier() + VirtuelleWaendeKopfGroesse,
                                               static_cast<size_t>(gesamt - VirtuelleWaendeKopfGroesse));
    for (int32_t i = 0; i < anzahl; ++i) {
        // Each image is passed by its stored size whatever its reader made of it; a size of 0 or
        // one past the block ends the reading, so it can never loop in place.
        if (w.Rest() < 8) break;
        const int32_t groesse = FeldL(w.Hier(), 4);
        if (groesse < VirtuelleWandKopfGroesse || static_cast<size_t>(groesse) > w.Rest()) {
            fehler = "a virtual wall's stored size is 0 or runs past its block";
            break;
        }
        std::string grund;
        try {
            tVirtuelleWandImpl::AusSpeicherLaden(this, tSpeicherCursor::Lesen(w.Hier(), static_cast<size_t>(groesse)), grund);
        } catch (...) {
        }
        w.Pos += static_cast<size_t>(groesse);
    }
    // The wall list rebuilds the storey after reading, which traces the virtual segments too.
    return true;
}
