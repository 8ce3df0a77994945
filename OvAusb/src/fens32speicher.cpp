// The saved window record: the block the main program stores for each window, its size, the
// writer and the loaders. Stored bytes are outside input: every count and length is checked
// against what remains before it is trusted.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Fenster32.h"
#include "FensterGemeinsam.h"
#include "FensterKonst.h"
#include "OvAusb.h"
#include "Speicherblock.h"
#include "fenpoly.h"

namespace fens32speicher_impl {

constexpr int32_t kKopf = 0xFEFE, kVersion = 0x0101;
constexpr char kTag[15] = "Fenster-V00.99";
constexpr int kKopfBytes = 20, kTagBytes = 15;
constexpr int kTexturBytes = 52;

namespace fk = ovausb::fk;
namespace fl = ovausb::fl;

// Zero ranges of the stored record: derived data and the pointer slots of the old layout.
constexpr int kAbgeleitet[][2] = {{fk::Bezugspunkt, 368}, {fk::AussenKontur, 608},
                                  {fk::AnschlagKontur, 664}, {fk::PfostenAnzahl, 676},
                                  {fk::Pfosten, 732}, {fk::RiegelAnzahl, 736},
                                  {fk::Riegel, 788}, {fk::ReserveKontur, 952}};

void TexturSchreiben(const tDlgTextureProps& t, uint8_t* p) {
    ovausb::PutI32(p, t.textured);
    const float f[8] = {t.red, t.green, t.blue, t.xRepeat, t.yRepeat, t.rotation, t.shiftU, t.shiftV};
    for (int i = 0; i < 8; ++i) ovausb::PutF32(p + 4 + 4 * i, f[i]);
    ovausb::PutI32(p + 36, t.originalSize);
    ovausb::PutI32(p + 40, t.hasOwnSize);
    ovausb::PutF32(p + 44, t.textureWidth);
    ovausb::PutF32(p + 48, t.textureHeight);
}

tDlgTextureProps TexturLesen(const uint8_t* p) {
    tDlgTextureProps t{};
    t.textured = ovausb::GetI32(p);
    float* f[8] = {&t.red, &t.green, &t.blue, &t.xRepeat, &t.yRepeat, &t.rotation, &t.shiftU, &t.shiftV};
    for (int i = 0; i < 8; ++i) *f[i] = ovausb::GetF32(p + 4 + 4 * i);
    t.originalSize = ovausb::GetI32(p + 36);
    t.hasOwnSize = ovausb::GetI32(p + 40);
    t.textureWidth = ovausb::GetF32(p + 44);
    t.textureHeight = ovausb::GetF32(p + 48);
    return t;
}

// The sash entry as stored: its own pointer slots zero.
void FluegelBild(const ovausb::FluegelDaten& f, uint8_t* p) {
    std::memcpy(p, f.bild, fl::kBytes);
    for (int off : {fl::VertikalSprossen, fl::HorizontalSprossen})
        std::memset(p + off, 0, 4);
    std::memset(p + fl::FluegelKontur, 0, 16);
}

}  // namespace fens32speicher_impl

namespace ovausb {

int32_t KonstruiertNutzlastGroesse(const FensterKonstDaten& r) {
    int32_t n = fens32speicher_impl::kTagBytes + fk::kBytes;
    n += fl::kBytes * int32_t(r.fluegel.size());
    if (r.Typ() == 10 && r.hatMakroText) n += int32_t(r.makroText.size());
    if (r.Typ() == 11)
        for (int i = 0; i < 3; ++i)
            if (r.hatNamen[i]) n += int32_t(r.namen[i].size());
    n += fens32speicher_impl::kTexturBytes * int32_t(r.texturen.size());
    n += int32_t(r.wandEigenschaften.size());
    return n;
}

void KonstruiertNutzlastSchreiben(FensterKonstDaten& r, uint8_t* out) {
    ZaehlerAbgleichen(r);
    std::memcpy(out, fens32speicher_impl::kTag, fens32speicher_impl::kTagBytes);
    out += fens32speicher_impl::kTagBytes;
    std::memcpy(out, r.bild, fk::kBytes);
    for (const auto& z : fens32speicher_impl::kAbgeleitet)
        std::memset(out + z[0], 0, size_t(z[1] - z[0]));
    out += fk::kBytes;
    for (const FluegelDaten& f : r.fluegel) {
        fens32speicher_impl::FluegelBild(f, out);
        out += fl::kBytes;
    }
    if (r.Typ() == 10 && r.hatMakroText) {
        std::memcpy(out, r.makroText.data(), r.makroText.size());
        out += r.makroText.size();
    }
    if (r.Typ() == 11)
        for (int i = 0; i < 3; ++i)
            if (r.hatNamen[i]) {
                std::memcpy(out, r.namen[i].data(), r.namen[i].size());
                out += r.namen[i].size();
            }
    for (const tDlgTextureProps& t : r.texturen) {
        fens32speicher_impl::TexturSchreiben(t, out);
        out += fens32speicher_impl::kTexturBytes;
    }
    if (!r.wandEigenschaften.empty())
        std::memcpy(out, r.wandEigenschaften.data(), r.wandEigenschaften.size());
}

// Reads a constructed payload into a fresh record of the list type; null when it is refused.
FensterKonstDaten* KonstruiertNutzlastLesen(int32_t& listType, const uint8_t* data, int32_t size) {
    BlockLeser in(data, size);
    const uint8_t* tag = in.Bytes(fens32speicher_impl::kTagBytes);
    if (!tag || std::memcmp(tag, fens32speicher_impl::kTag, fens32speicher_impl::kTagBytes) != 0)
        return nullptr;
    const uint8_t* bild = in.Bytes(fk::kBytes);
    if (!bild) return nullptr;
    int fehler = 0;
    FensterKonstDaten* r = NeuerDatensatz(listType, &fehler);
    if (!r) return nullptr;
    auto uebernehmen = [&](int von, int bis) { std::memcpy(r->bild + von, bild + von, size_t(bis - von)); };
    uebernehmen(fk::Typ, 4);
    uebernehmen(fk::Art, fk::Art + fk::ArtBytes);
    uebernehmen(fk::Wanddicke, fk::Bezugspunkt);
    uebernehmen(fk::GehrungswinkelLinks, 384);
    uebernehmen(fk::MitFensterbank, 452);
    uebernehmen(fk::AnschlagtiefeVorgabe, 512);
    uebernehmen(fk::RahmenProfil, fk::Fluegel);
    uebernehmen(fk::FensterbankInnen, fk::kBytes);
    const int32_t typ = r->Typ();
    // Pointer slots of the old layout mean nothing here.
    for (int off : {fk::Pfosten, fk::Riegel}) r->SetI(off, 0);
    for (const auto& z : fens32speicher_impl::kAbgeleitet) std::memset(r->bild + z[0], 0, size_t(z[1] - z[0]));
    if (typ == 10) r->SetI(8, 0);
    if (typ == 11) r->SetI(8, 0), r->SetI(16, 0), r->SetI(24, 0);
    auto ablehnen = [&r]() {
        LoescheDatensatz(r);
        return nullptr;
    };
    const int32_t texturen = GetI32(bild + fk::TexturAnzahl);
    const int32_t wand = GetI32(bild + fk::WandEigenschaftenGroesse);
    const int32_t fluegel = GetI32(bild + fk::FluegelAnzahl);
    if (fluegel < 0 || fluegel > in.Rest() / fl::kBytes) return ablehnen();
    r->fluegel.assign(size_t(fluegel), FluegelDaten{});
    for (FluegelDaten& f : r->fluegel) {
        std::memcpy(f.bild, in.Bytes(fl::kBytes), fl::kBytes);
        for (int off : {fl::VertikalSprossen, fl::HorizontalSprossen}) f.SetI(off, 0);
        std::memset(f.bild + fl::FluegelKontur, 0, 16);
        f.SetI(fl::VertikalAnzahl, 0);
        f.SetI(fl::HorizontalAnzahl, 0);
    }
    if (typ == 10) {
        const int32_t n = GetI32(bild + fk::M_MakroTextLaenge);
        r->makroText.clear();
        r->hatMakroText = false;
        if (n > 0) {
            const uint8_t* t = in.Bytes(n);
            if (!t) return ablehnen();
            r->makroText.assign(reinterpret_cast<const char*>(t), size_t(n));
            r->hatMakroText = true;
            const size_t at = r->makroText.find("Tuer=");
            if (at != std::string::npos && at + 5 < r->makroText.size()) {
                const char c = r->makroText[at + 5];
                if (c == '0' && listType == 6) listType = 3;
                else if (c == '1' && listType == 3) listType = 6;
            }
        }
        r->SetI(fk::MitFensterbank, 1);
    }
    if (typ == 11) {
        const int laengen[3] = {fk::K_FensterDateiLaenge, fk::K_SchachtDateiLaenge,
                                fk::K_AufgeloesteDateiLaenge};
        for (int i = 0; i < 3; ++i) {
            const int32_t n = GetI32(bild + laengen[i]);
            r->namen[i].clear();
            r->hatNamen[i] = false;
            if (n <= 0) continue;
            const uint8_t* t = in.Bytes(n);
            if (!t) return ablehnen();
            r->namen[i].assign(reinterpret_cast<const char*>(t), size_t(n));
            r->hatNamen[i] = true;
        }
    }
    if (texturen > 0) {
        if (texturen > in.Rest() / fens32speicher_impl::kTexturBytes) return ablehnen();
        r->texturen.resize(size_t(texturen));
        for (tDlgTextureProps& t : r->texturen)
            t = fens32speicher_impl::TexturLesen(in.Bytes(fens32speicher_impl::kTexturBytes));
    }
    if (wand > 0) {
        const uint8_t* w = in.Bytes(wand);
        if (!w) return ablehnen();
        if (wand != kWandEigenschaftenBytes) {
            r->wandEigenschaften.clear();
        } else {
            r->wandEigenschaften.assign(w, w + wand);
        }
    }
    if (in.Rest() != 0) return ablehnen();
    ZaehlerAbgleichen(*r);
    return r;
}

}  // namespace ovausb

namespace fens32speicher_impl {

int Laden(FensterHandle** handle, float dicke, const void* block, int32_t size,
          const void* anzeige, FensterErgebnis* ergebnis) {
    if (ergebnis) std::memset(ergebnis, 0, sizeof *ergebnis);
    if (!handle || !block) return 0;
    *handle = nullptr;
    const auto* b = static_cast<const uint8_t*>(block);
    if (size < 8) return 0;
    int32_t istKatalog = 0, istDach = 0, typ = 0, start = 0;
    if (ovausb::GetI32(b) != kKopf) {
        istKatalog = ovausb::GetI32(b);
        typ = ovausb::GetI32(b + 4);
        start = 8;
    } else {
        if (size < kKopfBytes || ovausb::GetI32(b + 4) != kVersion) return 0;
        istKatalog = ovausb::GetI32(b + 8);
        istDach = ovausb::GetI32(b + 12);
        typ = ovausb::GetI32(b + 16);
        start = kKopfBytes;
    }
    // Catalogue windows are read by the catalogue placement, which the library does not hold.
    if (istKatalog || istDach) return 0;
    FensterKonstDaten* r = ovausb::KonstruiertNutzlastLesen(typ, b + start, size - start);
    if (!r) return 0;
    FensterHandle* h = ovausb::NeuesHandle();
    if (!h) {
        ovausb::LoescheDatensatz(r);
        return 0;
    }
    h->typ = typ;
    h->wandDicke = dicke;
    h->konstruktion = r;
    r->SetD(fk::Wanddicke, ovausb::RundeAuf(dicke, 6) * 100);
    h->gehrungLinks = r->I(fk::MitGehrungLinks);
    h->gehrungRechts = r->I(fk::MitGehrungRechts);
    if (!ovausb::FensterBauen(*h, nullptr, anzeige, ergebnis, true)) {
        ovausb::HandleFreigeben(h);
        return 0;
    }
    if (r->I(fk::MitFensterbank) || r->D(fk::FensterbankInnenDicke) > 0 ||
        r->D(fk::FensterbankAussenDicke) > 0)
        r->SetD(fk::AnschlagbreiteUnten, 0);
    *handle = h;
    return 1;
}

}  // namespace fens32speicher_impl

OVAUSB_API int FensterHoleSpeichernInfo(FensterHandle* h, int32_t* size) {
    if (size) *size = 0;
    if (!size || !ovausb::LiveFenster().Contains(h)) return 0;
    *size = fens32speicher_impl::kKopfBytes;
    if (!h->istKatalog && h->istDachfenster) return 0;
    if (h->istKatalog || !h->konstruktion) return 0;
    *size += ovausb::KonstruiertNutzlastGroesse(*h->konstruktion);
    return 1;
}

OVAUSB_API int FensterHoleBytesZumSpeichern(FensterHandle* h, void* buffer) {
    if (!buffer || !ovausb::LiveFenster().Contains(h)) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    ovausb::PutI32(out, fens32speicher_impl::kKopf);
    ovausb::PutI32(out + 4, fens32speicher_impl::kVersion);
    ovausb::PutI32(out + 8, h->istKatalog);
    ovausb::PutI32(out + 12, h->istDachfenster);
    ovausb::PutI32(out + 16, h->typ);
    if (h->istKatalog || h->istDachfenster || !h->konstruktion) return 0;
    ovausb::KonstruiertNutzlastSchreiben(*h->konstruktion, out + fens32speicher_impl::kKopfBytes);
    return 1;
}

OVAUSB_API int FensterRekonstruierenBeimLaden(FensterHandle** handle, float dicke,
                                              const void* block, int32_t size,
                                              FensterErgebnis* ergebnis) {
    return fens32speicher_impl::Laden(handle, dicke, block, size, nullptr, ergebnis);
}

OVAUSB_API int FensterRekonstruierenBeimLadenEx(FensterHandle** handle, float dicke,
                                                const void* block, int32_t size,
                                                const void* anzeige, FensterErgebnis* ergebnis) {
    return fens32speicher_impl::Laden(handle, dicke, block, size, anzeige, ergebnis);
}
