// The variable railing's record: built-in defaults, the default railing file, deep copies,
// release, the setters the railing dialogs call, the origin info and the stored block. The block
// is the record image behind a tag and the owned parts in a fixed order; its reader checks every
// part against the length it is given, since blocks come from project files and catalogues.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

#include "OvAusbTreppe.h"
#include "OvResolver.h"
#include "OvUtil.h"
#include "VarGel.h"

namespace vargel_impl {

const char kQuelle[] = "vargel";
const char kUnbekannt[] = "<UNKNOWN>";
const char kStandardHerkunft[] = "<DEFAULT>";
// Below the program folder; the dialog library's text 62399 when it has one.
const char kStandardDatei[] = "\\Standard\\Gelaender\\Standard";
constexpr int32_t kStandardDateiText = 62399;

void Meldung(const char* text, int zeile) {
    OvUtil_Message(text, nullptr, nullptr, kQuelle, zeile);
}

struct Feld {
    int off;
    bool istFloat;
    double wert;
};

// The default column of the record, in offset order; everything else is zero.
const Feld kVorgaben[] = {
    {0, true, 1.4},       {4, true, 1.4},       {12, true, 3.0},     {20, true, 80},
    {24, true, 100},      {40, true, 90},       {44, true, 100},     {48, false, 1},
    {52, false, 1},       {56, true, 0.06},     {64, false, 1},      {68, true, 0.25},
    {136, false, 1},      {144, true, 0.1},     {228, false, 1},     {312, false, 1},
    {400, true, -0.05},   {416, false, 1},      {420, true, 0.7},    {424, true, -0.05},
    {428, true, 0.06},    {432, false, 2},      {540, false, 1},     {616, false, 1},
    {692, false, 16},     {700, false, 1},      {708, true, 0.05},   {712, true, 0.1},
    {716, true, 0.1},     {724, true, 0.06},    {728, true, 0.06},   {732, true, 0.03},
    {736, false, 16},     {816, true, 0.1},     {828, false, 1},     {840, true, 0.01},
    {844, true, 0.01},    {848, false, 8},      {856, true, 0.03},   {912, true, 0.08},
    {916, true, 0.08},    {920, false, 16},     {924, true, 0.01},   {980, false, 1},
    {988, false, 1},      {992, true, 0.01},    {996, true, 0.01},   {1000, false, 8},
    {1008, true, 0.2},    {1012, true, 0.2},    {1016, true, 0.1},   {1020, true, 0.1},
    {1028, true, 0.12},   {1092, true, 0.02},   {1096, true, 0.03},  {1100, false, 8},
    {1608, false, 40},    {1616, false, 6},     {1624, false, 6},
};

void Setze(vargel::VarGelDaten& h, const Feld& f, int basis = 0) {
    if (f.istFloat) h.SetF(basis + f.off, float(f.wert));
    else h.SetI(basis + f.off, int32_t(f.wert));
}

void BefestigungVorgabe(vargel::VarGelDaten& h, int basis) {
    static const Feld kProfil[] = {{4, true, 0.08},  {8, true, 0.08},  {12, true, 0.01},
                                   {16, false, 16},  {24, true, 0.01}, {28, true, 0.01},
                                   {32, true, 0.05}, {36, false, 16}};
    for (const Feld& f : kProfil) Setze(h, f, basis);
}

void PfostenVorgabe(vargel::VarGelDaten& h, int basis) {
    static const Feld kProfil[] = {
        {4, true, 0.05}, {8, true, 0.05}, {12, true, 0.05}, {16, false, 16}};
    for (const Feld& f : kProfil) Setze(h, f, basis);
}

void HalterVorgabe(vargel::VarGelDaten& h, int basis) {
    static const Feld kReihe[] = {{12, true, 0.01}, {16, true, 0.03}, {20, false, 8},
                                  {28, false, 2},   {32, true, 0.2},  {40, true, 0.03}};
    for (const Feld& f : kReihe) Setze(h, f, basis);
}

void GurtVorgabe(vargel::VarGelDaten& h, int basis) {
    static const Feld kGurt[] = {{8, true, 0.03}, {12, true, 0.03}, {16, false, 8}};
    for (const Feld& f : kGurt) Setze(h, f, basis);
}

void MaterialVorgabe(uint8_t* m, int slot) {
    static const float kWerte[14] = {1, 1, 1, 1, 1, 1, 0, 0.5f, 0.5f, 0, 1, 0, 0, 0};
    for (int i = 0; i < 14; ++i) ovausb::PutF32(m + 4 * i, kWerte[i]);
    ovausb::PutI32(m + 56, slot);
    ovausb::PutI32(m + 60, 0);
}

void TexPropVorgabe(uint8_t* t) {
    std::memset(t, 0, vargel::kTexPropBytes);
    for (int i = 1; i <= 5; ++i) ovausb::PutF32(t + 4 * i, 1.0f);
}

// The reference slots of the record have no meaning outside this process image.
void SlotsLeeren(vargel::VarGelDaten& h) {
    static const int kSlotOffsets[] = {
        vargel::Reserviert412,     vargel::Reserviert824,    vargel::Reserviert976,
        vargel::PfostenTabelleSlot, vargel::KonturSlot,      vargel::KonturSlotF,
        vargel::KonturSlotI,       vargel::FuellungObjektSlot, vargel::FuellPropsSlot,
        vargel::MaterialSlot,      vargel::TexPropSlot,      vargel::HerkunftSlot,
        vargel::Pfosten + vargel::kProfilDateiSlot,
        vargel::PfostenAnfang + vargel::kProfilDateiSlot,
        vargel::PfostenEnde + vargel::kProfilDateiSlot};
    for (int off : kSlotOffsets) h.SetI(off, 0);
}

void PfostenGroesseAktualisieren(vargel::VarGelDaten& h) {
    const int32_t n = ovausb::GetI32(h.pfostenKopf);
    h.SetI(vargel::PfostenTabelleGroesse,
           h.hatPfostenTabelle ? vargel::kPostTableHead + vargel::kPostEntryBytes * n : 0);
}

void HerkunftGroesseAktualisieren(vargel::VarGelDaten& h) {
    if (!h.hatHerkunft) {
        h.SetI(vargel::HerkunftGroesse, 0);
        return;
    }
    const int32_t laenge = h.herkunftHatText ? int32_t(h.herkunftText.size()) + 1 : 0;
    h.SetI(vargel::HerkunftGroesse, vargel::kOriginHead + laenge);
}

}  // namespace vargel_impl

namespace vargel {

std::string ProgrammOrdner() {
    char pfad[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    std::string s(pfad, n);
    const size_t schnitt = s.find_last_of('\\');
    return schnitt == std::string::npos ? std::string() : s.substr(0, schnitt);
}

std::string StandardDateiPfad() {
    const char* text = ovausb::LoadStringID(vargel_impl::kStandardDateiText);
    return ProgrammOrdner() + (text && *text ? text : vargel_impl::kStandardDatei);
}

}  // namespace vargel

namespace vargel_impl {

bool DateiLesen(const std::string& pfad, std::vector<uint8_t>& inhalt) {
    std::ifstream in(pfad, std::ios::binary);
    if (!in) return false;
    inhalt.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

using Leser = ovausb::TeilLeser;

// A stored text of `laenge` bytes: up to its zero, or all of it when it has none.
std::string TextAus(const uint8_t* p, int64_t laenge) {
    const void* null = std::memchr(p, 0, size_t(laenge));
    const size_t n = null ? size_t(static_cast<const uint8_t*>(null) - p) : size_t(laenge);
    return std::string(reinterpret_cast<const char*>(p), n);
}

}  // namespace vargel_impl

namespace vargel {

using namespace vargel_impl;

int DateiLaengenOffset(unsigned kind) {
    switch (kind) {
    case 0: return Pfosten + kProfilDateiLaenge;
    case 1: return PfostenAnfang + kProfilDateiLaenge;
    case 2: return PfostenEnde + kProfilDateiLaenge;
    case 3: return FuellungObjektLaenge;
    default: return -1;
    }
}

ovausb::LiveHandles& LiveGelaender() {
    static ovausb::LiveHandles live;
    return live;
}

bool IstGelaender(const VarGelDaten* h) { return LiveGelaender().Contains(h); }

void HerkunftStandard(VarGelDaten& h) {
    h.hatHerkunft = true;
    h.herkunftFlags = 0;
    h.herkunftHatText = true;
    h.herkunftText = kUnbekannt;
    HerkunftGroesseAktualisieren(h);
}

void HerkunftText(VarGelDaten& h, const std::string& text) {
    h.herkunftHatText = true;
    h.herkunftText = text;
    HerkunftGroesseAktualisieren(h);
}

VarGelDaten* StandardGelaender() {
    VarGelDaten* h = new (std::nothrow) VarGelDaten;
    if (!h) return nullptr;
    for (const Feld& f : kVorgaben) Setze(*h, f);
    for (int basis : {int(Befestigung), int(BefestigungAnfang), int(BefestigungEnde)})
        BefestigungVorgabe(*h, basis);
    for (int basis : {int(Pfosten), int(PfostenAnfang), int(PfostenEnde)}) PfostenVorgabe(*h, basis);
    for (int basis : {int(HalterAnfang), int(HalterEnde), int(HalterOben), int(HalterUnten)})
        HalterVorgabe(*h, basis);
    GurtVorgabe(*h, Obergurt);
    GurtVorgabe(*h, Untergurt);
    h->hatPfostenTabelle = true;
    h->hatFuellProps = true;
    h->materialien.assign(kSlots * kMaterialBytes, 0);
    h->texturProps.assign(kSlots * kTexPropBytes, 0);
    for (int s = 0; s < kSlots; ++s) {
        MaterialVorgabe(&h->materialien[s * kMaterialBytes], s);
        TexPropVorgabe(&h->texturProps[s * kTexPropBytes]);
    }
    HerkunftStandard(*h);
    return h;
}

VarGelDaten* Kopie(const VarGelDaten& quelle) {
    VarGelDaten* h = new (std::nothrow) VarGelDaten(quelle);
    if (h) SlotsLeeren(*h);
    return h;
}

void Freigeben(VarGelDaten* h) {
    if (!h) return;
    LiveGelaender().Remove(h);
    delete h;
}

int64_t BlockGroesse(const VarGelDaten& h) {
    int64_t n = kTagBytes + kRecordBytes;
    for (unsigned k = 0; k < 4; ++k) {
        const int32_t laenge = h.I(DateiLaengenOffset(k));
        if (laenge > 0) n += laenge;
    }
    if (h.I(MaterialAnzahl) > 0) n += int64_t(kMaterialBytes) * h.I(MaterialAnzahl);
    if (h.I(TexPropAnzahl) > 0) n += int64_t(kTexPropBytes) * h.I(TexPropAnzahl);
    if (h.I(KonturAnzahl) > 0) n += int64_t(16) * h.I(KonturAnzahl);
    if (h.I(PfostenTabelleGroesse) > 0) n += h.I(PfostenTabelleGroesse);
    if (h.I(FuellPropsGroesse) > 0) n += h.I(FuellPropsGroesse);
    if (h.I(HerkunftGroesse) > 0) n += h.I(HerkunftGroesse);
    return n;
}

bool BlockSchreiben(const VarGelDaten& h, uint8_t* ziel, int64_t groesse) {
    uint8_t* p = ziel;
    auto schreibe = [&](const void* q, size_t n) {
        if (n) std::memcpy(p, q, n);
        p += n;
    };
    std::memcpy(p, kTag, kTagBytes);
    p += kTagBytes;
    VarGelDaten bild(h);  // slots go out as zero, whatever the caller's image holds
    SlotsLeeren(bild);
    schreibe(bild.bild, kRecordBytes);
    for (unsigned k = 0; k < 4; ++k) {
        const int32_t laenge = h.I(DateiLaengenOffset(k));
        if (laenge <= 0) continue;
        if (int64_t(h.datei[k].size()) + 1 != laenge) return false;
        schreibe(h.datei[k].c_str(), size_t(laenge));
    }
    if (h.I(MaterialAnzahl) > 0) {
        if (h.materialien.size() != size_t(kMaterialBytes) * h.I(MaterialAnzahl)) return false;
        schreibe(h.materialien.data(), h.materialien.size());
    }
    if (h.I(TexPropAnzahl) > 0) {
        if (h.texturProps.size() != size_t(kTexPropBytes) * h.I(TexPropAnzahl)) return false;
        schreibe(h.texturProps.data(), h.texturProps.size());
    }
    if (const int32_t n = h.I(KonturAnzahl); n > 0) {
        if (h.konturXY.size() != size_t(2 * n) || h.konturF.size() != size_t(n) ||
            h.konturI.size() != size_t(n))
            return false;
        schreibe(h.konturXY.data(), 8 * size_t(n));
        schreibe(h.konturF.data(), 4 * size_t(n));
        schreibe(h.konturI.data(), 4 * size_t(n));
    }
    if (h.I(PfostenTabelleGroesse) > 0) {
        if (!h.hatPfostenTabelle) return false;
        uint8_t kopf[kPostTableHead];
        std::memcpy(kopf, h.pfostenKopf, kPostTableHead);
        ovausb::PutI32(kopf + 4, 0);
        schreibe(kopf, kPostTableHead);
        schreibe(h.pfostenEintraege.data(), h.pfostenEintraege.size());
    }
    if (h.I(FuellPropsGroesse) > 0) {
        if (!h.hatFuellProps) return false;
        schreibe(h.fuellProps, kFillBytes);
    }
    if (h.I(HerkunftGroesse) > 0) {
        if (!h.hatHerkunft) return false;
        uint8_t kopf[kOriginHead] = {};
        const int32_t laenge = h.herkunftHatText ? int32_t(h.herkunftText.size()) + 1 : 0;
        ovausb::PutI32(kopf, int32_t(h.herkunftFlags));
        ovausb::PutI32(kopf + 4, laenge);
        schreibe(kopf, kOriginHead);
        if (laenge > 0) schreibe(h.herkunftText.c_str(), size_t(laenge));
    }
    return p - ziel == groesse;
}

VarGelDaten* BlockLesen(const uint8_t* block, int64_t laenge) {
    if (!block || laenge < kTagBytes || std::memcmp(block, kTag, kTagBytes) != 0) return nullptr;
    Leser l{block + kTagBytes, laenge - kTagBytes};
    const uint8_t* bild = l.Nimm(kRecordBytes);
    if (!bild) {
        Meldung("Fehler in 'VarGelHandleFromData': Speichercheck negativ!", 880);
        return nullptr;
    }
    VarGelDaten* h = new (std::nothrow) VarGelDaten;
    if (!h) {
        Meldung("Fehler in 'VarGelHandleFromData': kein Speicher!", 875);
        return nullptr;
    }
    std::memcpy(h->bild, bild, kRecordBytes);
    SlotsLeeren(*h);
    auto teil = [&](int64_t n, auto&& mit) {
        if (const uint8_t* q = l.Nimm(n)) mit(q);
    };
    for (unsigned k = 0; k < 4; ++k) {
        const int32_t n = h->I(DateiLaengenOffset(k));
        if (n > 0) teil(n, [&](const uint8_t* q) { h->datei[k] = TextAus(q, n); });
        // The length word counts the name that was read, whatever the stored one said.
        if (n > 0 && !l.beschaedigt) h->SetI(DateiLaengenOffset(k), int32_t(h->datei[k].size()) + 1);
    }
    if (const int32_t n = h->I(MaterialAnzahl); n > 0)
        teil(int64_t(kMaterialBytes) * n,
             [&](const uint8_t* q) { h->materialien.assign(q, q + size_t(kMaterialBytes) * n); });
    if (const int32_t n = h->I(TexPropAnzahl); n > 0)
        teil(int64_t(kTexPropBytes) * n,
             [&](const uint8_t* q) { h->texturProps.assign(q, q + size_t(kTexPropBytes) * n); });
    if (const int32_t n = h->I(KonturAnzahl); n > 0) {
        h->konturXY.resize(2 * size_t(n));
        h->konturF.resize(size_t(n));
        h->konturI.resize(size_t(n));
        teil(8 * int64_t(n), [&](const uint8_t* q) { std::memcpy(h->konturXY.data(), q, 8 * size_t(n)); });
        teil(4 * int64_t(n), [&](const uint8_t* q) { std::memcpy(h->konturF.data(), q, 4 * size_t(n)); });
        teil(4 * int64_t(n), [&](const uint8_t* q) { std::memcpy(h->konturI.data(), q, 4 * size_t(n)); });
    }
    if (h->I(PfostenTabelleGroesse) > 0) {
        teil(kPostTableHead, [&](const uint8_t* q) {
            std::memcpy(h->pfostenKopf, q, kPostTableHead);
            ovausb::PutI32(h->pfostenKopf + 4, 0);
            h->hatPfostenTabelle = true;
        });
        const int32_t n = ovausb::GetI32(h->pfostenKopf);
        if (!l.beschaedigt && n > 0)
            teil(int64_t(kPostEntryBytes) * n, [&](const uint8_t* q) {
                h->pfostenEintraege.assign(q, q + size_t(kPostEntryBytes) * n);
            });
        if (!l.beschaedigt && n < 0) l.beschaedigt = true;
        if (!l.beschaedigt) PfostenGroesseAktualisieren(*h);
    }
    if (h->I(FuellPropsGroesse) > 0) {
        teil(kFillBytes, [&](const uint8_t* q) {
            std::memcpy(h->fuellProps, q, kFillBytes);
            h->hatFuellProps = true;
        });
        if (!l.beschaedigt) h->SetI(FuellPropsGroesse, kFillBytes);
    }
    if (h->I(HerkunftGroesse) > 0) {
        int32_t textLaenge = 0;
        teil(kOriginHead, [&](const uint8_t* q) {
            h->hatHerkunft = true;
            h->herkunftFlags = uint32_t(ovausb::GetI32(q));
            textLaenge = ovausb::GetI32(q + 4);
        });
        if (textLaenge < 0) l.beschaedigt = true;
        if (!l.beschaedigt && textLaenge > 0)
            teil(textLaenge, [&](const uint8_t* q) {
                h->herkunftHatText = true;
                h->herkunftText = TextAus(q, textLaenge);
            });
        if (!l.beschaedigt) HerkunftGroesseAktualisieren(*h);
    }
    if (l.beschaedigt || l.rest != 0) {
        Meldung("Fehler in 'VarGelHandleFromData': Speichercheck negativ!", 990);
        delete h;
        return nullptr;
    }
    return h;
}

// The default railing file (catalogue-file layout: two length words, name, texture names,
// block); null when it is missing or does not hold a railing.
VarGelDaten* AusStandardDatei(const std::string& pfad) {
    std::vector<uint8_t> inhalt;
    if (!DateiLesen(pfad, inhalt) || inhalt.size() < 8) return nullptr;
    const int64_t nameLaenge = ovausb::GetI32(inhalt.data());
    const int64_t texLaenge = ovausb::GetI32(inhalt.data() + 4);
    if (nameLaenge < 0 || texLaenge < 0) return nullptr;
    const int64_t kopf = 8 + nameLaenge + texLaenge;
    if (kopf >= int64_t(inhalt.size())) return nullptr;
    return BlockLesen(inhalt.data() + kopf, int64_t(inhalt.size()) - kopf);
}

VarGelDaten* Erzeugen(const std::string& standardDatei) {
    VarGelDaten* h = AusStandardDatei(standardDatei);
    if (h) {
        if (!h->hatHerkunft) HerkunftStandard(*h);
        h->herkunftFlags |= 1;
        HerkunftText(*h, kStandardHerkunft);
    } else {
        h = StandardGelaender();
        if (!h) Meldung("Fehler in 'VarGelCreateHandle': kein Speicher!", 310);
    }
    if (h) LiveGelaender().Add(h);
    return h;
}

}  // namespace vargel

// ---- exports ------------------------------------------------------------------------------

using vargel::VarGelDaten;

OVAUSB_API int VarGelCreateHandle(VarGelHandle* handle) {
    if (!handle) return 0;
    *handle = nullptr;
    *handle = vargel::Erzeugen(vargel::StandardDateiPfad());
    return *handle ? 1 : 0;
}

OVAUSB_API int VarGelCopyHandle(VarGelHandle quelle, VarGelHandle* ziel) {
    if (!ziel) return 0;
    *ziel = nullptr;
    if (!vargel::IstGelaender(quelle)) return 0;
    VarGelDaten* h = vargel::Kopie(*quelle);
    if (!h) {
        vargel_impl::Meldung("Fehler in 'VarGelCopyHandle': kein Speicher!", 402);
        return 0;
    }
    vargel::LiveGelaender().Add(h);
    *ziel = h;
    return 1;
}

OVAUSB_API int VarGelFreeHandle(VarGelHandle handle) {
    if (!vargel::IstGelaender(handle)) return 0;
    vargel::Freigeben(handle);
    return 1;
}

OVAUSB_API int VarGelNewFileName(VarGelHandle handle, uint32_t kind, const char* text) {
    if (!vargel::IstGelaender(handle) || kind > 3) return 0;
    const int off = vargel::DateiLaengenOffset(kind);
    handle->datei[kind].clear();
    handle->SetI(off, 0);
    if (!text || !*text) return 0;
    handle->datei[kind] = text;
    handle->SetI(off, int32_t(handle->datei[kind].size()) + 1);
    return 1;
}

OVAUSB_API int VarGelFreeFileName(VarGelHandle handle, uint32_t kind) {
    if (!vargel::IstGelaender(handle) || kind > 3) return 0;
    const int off = vargel::DateiLaengenOffset(kind);
    const bool hatte = handle->I(off) > 0;
    handle->datei[kind].clear();
    handle->SetI(off, 0);
    return hatte ? 1 : 0;
}

OVAUSB_API int VarGelNewProfile(VarGelHandle handle, int32_t count, const float* points) {
    if (!vargel::IstGelaender(handle) || handle->I(vargel::HandlaufProfil) != 5 || count <= 0)
        return 0;
    handle->konturXY.assign(2 * size_t(count), 0.0f);
    if (points) std::memcpy(handle->konturXY.data(), points, 8 * size_t(count));
    handle->konturF.assign(size_t(count), 1.0f);
    handle->konturI.assign(size_t(count), 1);
    handle->SetI(vargel::KonturAnzahl, count);
    return 1;
}

OVAUSB_API int VarGelFreeProfile(VarGelHandle handle) {
    if (!vargel::IstGelaender(handle)) return 0;
    handle->konturXY.clear();
    handle->konturF.clear();
    handle->konturI.clear();
    handle->SetI(vargel::KonturAnzahl, 0);
    return 1;
}

OVAUSB_API int VarGelSetMaterial(VarGelHandle handle, uint32_t index, const matTyp* material) {
    if (!vargel::IstGelaender(handle) || !material) return 0;
    if (index >= uint32_t(handle->I(vargel::MaterialAnzahl))) return 0;
    std::memcpy(&handle->materialien[size_t(index) * vargel::kMaterialBytes], material,
                vargel::kMaterialBytes);
    return 1;
}

OVAUSB_API int VarGelGetMaterial(VarGelHandle handle, uint32_t index, matTyp* material) {
    if (!vargel::IstGelaender(handle) || !material) return 0;
    if (index >= uint32_t(handle->I(vargel::MaterialAnzahl))) return 0;
    std::memcpy(material, &handle->materialien[size_t(index) * vargel::kMaterialBytes],
                vargel::kMaterialBytes);
    return 1;
}

OVAUSB_API void VarGelSetTextureProps(VarGelHandle handle, uint32_t index,
                                      const tDlgTextureProps* props) {
    if (!vargel::IstGelaender(handle) || !props || index > 5) return;
    if (index >= uint32_t(handle->I(vargel::TexPropAnzahl))) return;
    std::memcpy(&handle->texturProps[size_t(index) * vargel::kTexPropBytes], props,
                vargel::kTexPropBytes);
}

OVAUSB_API int VarGelSetFuellProps(VarGelHandle handle, int32_t keineAmAnfang,
                                   int32_t keineAmEnde, float minBreite) {
    if (!vargel::IstGelaender(handle)) return 0;
    if (!handle->hatFuellProps) {
        std::memset(handle->fuellProps, 0, vargel::kFillBytes);
        handle->hatFuellProps = true;
        handle->SetI(vargel::FuellPropsGroesse, vargel::kFillBytes);
    }
    uint32_t flags = uint32_t(ovausb::GetI32(handle->fuellProps));
    flags = keineAmAnfang ? flags | 1u : flags & ~1u;
    flags = keineAmEnde ? flags | 2u : flags & ~2u;
    ovausb::PutI32(handle->fuellProps, int32_t(flags));
    ovausb::PutF32(handle->fuellProps + 4, minBreite);
    return 1;
}

OVAUSB_API int VarGelSetPfostenProps(VarGelHandle handle, uint32_t count, int32_t index,
                                     const int32_t* keinPfosten, const int32_t* eigenerWinkel,
                                     const float* winkel) {
    if (!vargel::IstGelaender(handle) || index < 0 || uint32_t(index) >= count) return 0;
    // Larger tables than this cannot be addressed by the record's size word.
    if (count > (uint32_t(INT32_MAX) - vargel::kPostTableHead) / vargel::kPostEntryBytes) return 0;
    if (!handle->hatPfostenTabelle) {
        std::memset(handle->pfostenKopf, 0, vargel::kPostTableHead);
        handle->hatPfostenTabelle = true;
    }
    if (ovausb::GetI32(handle->pfostenKopf) != int32_t(count)) {
        handle->pfostenEintraege.assign(size_t(count) * vargel::kPostEntryBytes, 0);
        ovausb::PutI32(handle->pfostenKopf, int32_t(count));
    }
    vargel_impl::PfostenGroesseAktualisieren(*handle);
    uint8_t* e = &handle->pfostenEintraege[size_t(index) * vargel::kPostEntryBytes];
    uint32_t flags = uint32_t(ovausb::GetI32(e));
    if (keinPfosten) flags = *keinPfosten ? flags | 1u : flags & ~1u;
    if (eigenerWinkel) flags = *eigenerWinkel ? flags | 2u : flags & ~2u;
    ovausb::PutI32(e, int32_t(flags));
    if (winkel) ovausb::PutF32(e + 4, *winkel);
    return 1;
}

OVAUSB_API int VarGelSetOriginInfo(VarGelHandle handle, int32_t ausStandard,
                                   int32_t ausKatalog, const char* text) {
    if (!vargel::IstGelaender(handle)) return 0;
    if (!handle->hatHerkunft) vargel::HerkunftStandard(*handle);
    if (ausStandard) handle->herkunftFlags |= 1;
    if (ausKatalog) handle->herkunftFlags |= 2;
    if (text) vargel::HerkunftText(*handle, text);
    return 1;
}

OVAUSB_API int VarGelGetOriginInfo(VarGelHandle handle, int32_t* flags, int32_t* laenge,
                                   char* text) {
    if (!vargel::IstGelaender(handle) || !handle->hatHerkunft) return 0;
    const int32_t n = handle->herkunftHatText ? int32_t(handle->herkunftText.size()) + 1 : 0;
    if (flags) *flags = int32_t(handle->herkunftFlags);
    if (laenge) *laenge = n;
    if (text && n > 0) std::memcpy(text, handle->herkunftText.c_str(), size_t(n));
    return 1;
}

namespace vargel_impl {

int DatenAusHandle(VarGelHandle handle, void* ziel, int64_t* groesse) {
    *groesse = 0;
    if (!vargel::IstGelaender(handle)) return 0;
    const int64_t n = vargel::BlockGroesse(*handle);
    if (n > INT32_MAX) return 0;
    if (ziel && !vargel::BlockSchreiben(*handle, static_cast<uint8_t*>(ziel), n)) return 0;
    *groesse = n;
    return 1;
}

}  // namespace vargel_impl

OVAUSB_API int VarGelDataFromHandle(VarGelHandle handle, void* ziel, int32_t* groesse) {
    if (!groesse) return 0;
    int64_t n = 0;
    const int ok = vargel_impl::DatenAusHandle(handle, ziel, &n);
    *groesse = int32_t(n);
    return ok;
}

OVAUSB_API int VarGelDataFromHandleEx(VarGelHandle handle, void* ziel, uint32_t* groesse) {
    if (!groesse) return 0;
    int64_t n = 0;
    const int ok = vargel_impl::DatenAusHandle(handle, ziel, &n);
    *groesse = uint32_t(n);
    return ok;
}

OVAUSB_API int VarGelHandleFromData(VarGelHandle* handle, const void* block, int32_t laenge) {
    if (!handle) return 0;
    VarGelDaten* h = vargel::BlockLesen(static_cast<const uint8_t*>(block), laenge);
    if (!h) return 0;
    vargel::LiveGelaender().Add(h);
    *handle = h;
    return 1;
}

OVAUSB_API int VarGelHandleFromDataEX(VarGelHandle* handle, const void* block, int32_t laenge,
                                      int32_t) {
    // There is no enciphered form here: a block without the plain tag is refused.
    return VarGelHandleFromData(handle, block, laenge);
}
