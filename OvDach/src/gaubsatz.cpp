// The dormer record: allocation and the table of live dormers, its stored form "GAUBEN-V01.00"
// (the 928-byte block written field by field at its offsets, then the texture-property records)
// and the dormer standards per type in the program's settings file.
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_set>

#include "DachTexte.h"
#include "GaubeIntern.h"
#include "OvDach.h"

namespace gaubsatz {
std::unordered_set<const void*>& Lebende() {
    static std::unordered_set<const void*> s;
    return s;
}

constexpr char kTag[] = "GAUBEN-V01.00";
constexpr int32_t kTagBytes = 14;
constexpr int32_t kKopf = kTagBytes + kGaubeBytes;  // 942
constexpr int32_t kTexBytes = 52;
// More would be a damaged record: the dialog works with two.
constexpr int32_t kMaxTexProps = 64;
// The round dormer allocates this many faces per window; the frame refuses lists above 100.
constexpr int32_t kMaxFenster = 80;

// Visits every field of the block at its stored offset; pointer slots and reserved stretches
// included, so the writer and the reader cannot disagree on the layout.
template <class V, class G>
void Felder(V& v, G& g) {
    v.I(0x000, g.typ);
    v.B(0x004, g.frei004, sizeof g.frei004);
    v.B(0x010, g.name, sizeof g.name);
    const std::array reihe1{&g.abstand, &g.neigung, &g.hoehe, &g.traufhoehe, &g.ueberstand, &g.dachHoehe,
                            &g.wanddicke, &g.ueberstandUnten, &g.tiefe, &g.terrassenVersatz, &g.aussenwanddicke,
                            &g.frontUnterkante};
    for (int i = 0; i < 12; ++i) v.D(0x090 + 8 * i, *reihe1[i]);
    v.B(0x0F0, g.frei0F0, sizeof g.frei0F0);
    const std::array reihe2{&g.breite, &g.breiteOben, &g.ueberstandLinks, &g.ueberstandRechts, &g.neigungLinks,
                            &g.neigungRechts, &g.traufhoeheLinks, &g.traufhoeheRechts, &g.wanddickeKopie, &g.stich,
                            &g.fluegelbreite, &g.verjuengungLinks, &g.verjuengungRechts, &g.traufUeberstandLinks,
                            &g.traufUeberstandRechts};
    for (int i = 0; i < 15; ++i) v.D(0x128 + 8 * i, *reihe2[i]);
    v.B(0x1A0, g.frei1A0, sizeof g.frei1A0);
    v.I(0x1E0, g.fensterForm);
    v.I(0x1E4, g.anzahlFenster);
    v.I(0x1E8, g.mitFenstern);
    v.B(0x1EC, g.frei1EC, sizeof g.frei1EC);
    const std::array reihe3{&g.fensterBreite, &g.fensterHoehe, &g.bruestungshoehe, &g.bruestungVersatz,
                            &g.wandObenVorne, &g.wandObenHinten};
    for (int i = 0; i < 6; ++i) v.D(0x200 + 8 * i, *reihe3[i]);
    v.B(0x230, g.frei230, sizeof g.frei230);
    v.I(0x280, g.eindeckungTransparent);
    v.B(0x284, g.frei284, sizeof g.frei284);
    v.D(0x298, g.eindeckungsdicke);
    v.D(0x2A0, g.konstruktionsdicke);
    v.B(0x2A8, g.frei2A8, sizeof g.frei2A8);
    v.Zeiger(0x2D0);
    v.B(0x2D4, g.frei2D4, sizeof g.frei2D4);
    v.D(0x2D8, g.position[0]);
    v.D(0x2E0, g.position[1]);
    v.I(0x2E8, g.reserveIndex);
    v.I(0x2EC, g.dachflaeche);
    v.I(0x2F0, g.gespiegelt);
    v.B(0x2F4, g.frei2F4, sizeof g.frei2F4);
    v.D(0x308, g.dachneigung);
    v.D(0x310, g.ausrichtung);
    v.D(0x318, g.geschossNiveau);
    v.D(0x320, g.geschossHoehe);
    v.B(0x328, g.frei328, sizeof g.frei328);
    const std::array worte{&g.aufgesetzt, &g.fluegelAufgesetzt, &g.oeffnungBisDecke, &g.detailsVomDach, &g.status,
                           &g.ohneWandanpassung, &g.listenIndex, &g.nurUmriss, &g.flaecheImDach, &g.mitAussenblende,
                           &g.aussenwandArt, &g.mitTraufunterbrechung, &g.anzahlTexProps};
    for (int i = 0; i < 13; ++i) v.I(0x338 + 4 * i, *worte[i]);
    v.Zeiger(0x36C);
    v.I(0x370, g.waendeModus);
    v.B(0x374, g.frei374, sizeof g.frei374);
}

struct Schreiber {
    uint8_t* b;
    void I(int off, int32_t w) { std::memcpy(b + off, &w, 4); }
    void D(int off, double w) { std::memcpy(b + off, &w, 8); }
    void B(int off, const void* p, size_t n) { std::memcpy(b + off, p, n); }
    void Zeiger(int off) { std::memset(b + off, 0, 4); }
};
struct Leser {
    const uint8_t* b;
    void I(int off, int32_t& w) { std::memcpy(&w, b + off, 4); }
    void D(int off, double& w) { std::memcpy(&w, b + off, 8); }
    void B(int off, void* p, size_t n) { std::memcpy(p, b + off, n); }
    void Zeiger(int) {}
};
// Every double of a stored block must be a number before anything computes with it.
struct Pruefer {
    bool gut = true;
    void I(int, const int32_t&) {}
    void D(int, const double& w) { gut &= std::isfinite(w) != 0; }
    void B(int, const void*, size_t) {}
    void Zeiger(int) {}
};

// The values of a block read from outside that later steps index or allocate with.
bool Gueltig(const GAUBE& g) {
    if (std::memchr(g.name, 0, sizeof g.name) == nullptr) return false;
    if (g.typ < 0 || g.typ > 8) return false;
    if (g.dachflaeche < -1 || g.listenIndex < -1) return false;
    if (g.anzahlFenster < 0 || g.anzahlFenster > kMaxFenster) return false;
    Pruefer p;
    Felder(p, g);
    return p.gut;
}
}  // namespace gaubsatz

bool GaubeLebt(const void* g) { return g && gaubsatz::Lebende().count(g) != 0; }
size_t GaubenAnzahlLebend() { return gaubsatz::Lebende().size(); }

void GaubeTexPropsVorgeben(tDlgTextureProps* p) {
    std::memset(p, 0, 2 * sizeof *p);
    for (int i = 0; i < 2; ++i) p[i].red = p[i].green = p[i].blue = 1.0f;
    p[0].xRepeat = 0.4f;
    p[0].yRepeat = 0.667f;
    p[0].rotation = 3.14159f;
    p[1].xRepeat = p[1].yRepeat = 1.0f;
}

GAUBE* GaubeNeu(int32_t texProps) {
    GAUBE* g = new (std::nothrow) GAUBE{};
    if (!g) return nullptr;
    if (texProps > 0) {
        g->texProps = new (std::nothrow) tDlgTextureProps[texProps]();
        if (!g->texProps) {
            delete g;
            return nullptr;
        }
        g->anzahlTexProps = texProps;
        if (texProps == 2) GaubeTexPropsVorgeben(g->texProps);
    }
    try {
        gaubsatz::Lebende().insert(g);
    } catch (...) {
        delete[] g->texProps;
        delete g;
        return nullptr;
    }
    return g;
}

void GaubeLoeschen(GAUBE* g) {
    if (!g) return;
    gaubsatz::Lebende().erase(g);
    delete[] g->texProps;
    delete g;
}

OVDACH_API int32_t GaubenFromHandle(GAUBE* g, void* buffer, int32_t* size) {
    if (!size) return 0;
    *size = 0;
    if (!GaubeLebt(g)) return 0;
    const int32_t n = (g->anzahlTexProps > 0 && g->texProps) ? g->anzahlTexProps : 0;
    if (buffer) {
        auto* b = static_cast<uint8_t*>(buffer);
        std::memcpy(b, gaubsatz::kTag, gaubsatz::kTagBytes);
        gaubsatz::Schreiber s{b + gaubsatz::kTagBytes};
        gaubsatz::Felder(s, *g);
        for (int32_t i = 0; i < n; ++i)
            std::memcpy(b + gaubsatz::kKopf + gaubsatz::kTexBytes * i, &g->texProps[i], gaubsatz::kTexBytes);
    }
    *size = gaubsatz::kKopf + gaubsatz::kTexBytes * n;
    return 1;
}

OVDACH_API int32_t GaubenMakeHandle(GAUBE** handle, const void* record, int32_t size, DACH_Struktur* roof) {
    if (!handle || !record || size < gaubsatz::kKopf) return 0;
    if (roof && !DachLebt(roof)) return 0;
    const auto* b = static_cast<const uint8_t*>(record);
    if (std::memcmp(b, gaubsatz::kTag, gaubsatz::kTagBytes) != 0) return 0;
    GAUBE block{};
    gaubsatz::Leser l{b + gaubsatz::kTagBytes};
    gaubsatz::Felder(l, block);
    int32_t n = 0;
    if (size > gaubsatz::kKopf && block.anzahlTexProps > 0) n = block.anzahlTexProps;
    if (n > gaubsatz::kMaxTexProps) return 0;
    if (size != gaubsatz::kKopf + gaubsatz::kTexBytes * n) return 0;
    if (!gaubsatz::Gueltig(block)) return 0;
    GAUBE* g = GaubeNeu(n);
    if (!g) return 0;
    tDlgTextureProps* tex = g->texProps;
    *g = block;
    g->texProps = tex;
    g->anzahlTexProps = n;
    for (int32_t i = 0; i < n; ++i)
        std::memcpy(&g->texProps[i], b + gaubsatz::kKopf + gaubsatz::kTexBytes * i, gaubsatz::kTexBytes);
    g->dach = roof;
    *handle = g;
    return 1;
}

// ---- standards -------------------------------------------------------------------------------
namespace gaubsatz {
enum Art { kLong, kDouble, kBeide, kFirst };
constexpr uint32_t Alle = 0x1FE, Ohne8 = 0xFE;
constexpr uint32_t Typen(std::initializer_list<int> t) {
    uint32_t m = 0;
    for (int i : t) m |= 1u << i;
    return m;
}
struct Schluessel {
    uint32_t text;
    Art art;
    int32_t GAUBE::*wort;
    double GAUBE::*wert;
    double GAUBE::*zweiter;  // front-view keys that stand for both sides
    uint32_t typen;
};
// In the order the writer writes them.
const Schluessel kSchluessel[] = {
    {61971, kLong, &GAUBE::detailsVomDach, nullptr, nullptr, Alle},
    {61972, kLong, &GAUBE::eindeckungTransparent, nullptr, nullptr, Ohne8},
    {61973, kLong, &GAUBE::aufgesetzt, nullptr, nullptr, Ohne8},
    {61974, kLong, &GAUBE::oeffnungBisDecke, nullptr, nullptr, Typen({1, 2, 4, 5, 6, 7})},
    {61975, kLong, &GAUBE::fluegelAufgesetzt, nullptr, nullptr, Typen({4, 7})},
    {61976, kLong, &GAUBE::mitAussenblende, nullptr, nullptr, Typen({6})},
    {61727, kDouble, nullptr, &GAUBE::konstruktionsdicke, nullptr, Ohne8},
    {61728, kDouble, nullptr, &GAUBE::eindeckungsdicke, nullptr, Ohne8},
    {61977, kDouble, nullptr, &GAUBE::abstand, nullptr, Alle},
    {61978, kDouble, nullptr, &GAUBE::neigung, nullptr, Typen({1, 3, 4, 5, 7})},
    {61979, kDouble, nullptr, &GAUBE::hoehe, nullptr, Typen({1, 4, 7})},
    {61980, kDouble, nullptr, &GAUBE::ueberstand, nullptr, Ohne8},
    {61981, kDouble, nullptr, &GAUBE::wanddicke, nullptr, Ohne8},
    {61982, kDouble, nullptr, &GAUBE::traufhoehe, nullptr, Typen({5, 8})},
    {61983, kDouble, nullptr, &GAUBE::tiefe, nullptr, Typen({8})},
    {61984, kDouble, nullptr, &GAUBE::ueberstand, nullptr, Typen({8})},
    {61985, kDouble, nullptr, &GAUBE::ueberstandUnten, nullptr, Typen({8})},
    {61986, kDouble, nullptr, &GAUBE::breite, nullptr, Alle},
    {61987, kBeide, nullptr, &GAUBE::ueberstandLinks, &GAUBE::ueberstandRechts, Typen({2, 5, 6})},
    {61988, kDouble, nullptr, &GAUBE::ueberstandLinks, nullptr, Typen({1, 8})},
    {61989, kDouble, nullptr, &GAUBE::ueberstandRechts, nullptr, Typen({1, 8})},
    {61990, kBeide, nullptr, &GAUBE::traufhoeheLinks, &GAUBE::traufhoeheRechts, Typen({2, 5, 6})},
    {61991, kBeide, nullptr, &GAUBE::neigungLinks, &GAUBE::neigungRechts, Typen({2, 3, 5})},
    {61992, kFirst, nullptr, nullptr, nullptr, Typen({3})},
    {61997, kDouble, nullptr, &GAUBE::breiteOben, nullptr, Typen({4, 7})},
    {61998, kBeide, nullptr, &GAUBE::neigungLinks, &GAUBE::neigungRechts, Typen({4})},
    {61999, kDouble, nullptr, &GAUBE::stich, nullptr, Typen({6})},
    {62000, kDouble, nullptr, &GAUBE::fluegelbreite, nullptr, Typen({7})},
    {62001, kDouble, nullptr, &GAUBE::verjuengungLinks, nullptr, Typen({8})},
    {62002, kDouble, nullptr, &GAUBE::verjuengungRechts, nullptr, Typen({8})},
    {61993, kLong, &GAUBE::anzahlFenster, nullptr, nullptr, Ohne8},
    {61994, kDouble, nullptr, &GAUBE::fensterBreite, nullptr, Ohne8},
    {61995, kDouble, nullptr, &GAUBE::fensterHoehe, nullptr, Typen({1, 2, 4, 5, 6, 7})},
    {61996, kDouble, nullptr, &GAUBE::bruestungshoehe, nullptr, Ohne8},
    {62545, kLong, &GAUBE::mitTraufunterbrechung, nullptr, nullptr, Alle},
    {62546, kDouble, nullptr, &GAUBE::traufUeberstandRechts, nullptr, Alle},
    {62547, kDouble, nullptr, &GAUBE::traufUeberstandLinks, nullptr, Alle},
};
constexpr uint32_t kDetails = 61971, kTexturGaube = 61969, kTexturBlende = 61970;
constexpr uint32_t kTexPropsEindeck = 62327, kTexPropsBlende = 62372;
// Flags written as 0 or 1; the window count and the eave interruption as their value.
bool AlsSchalter(const Schluessel& s) { return s.text != 61993 && s.text != 62545; }

const uint32_t kAnzeigenamen[8] = {61859, 61861, 61873, 61860, 61872, 61874, 61876, 61883};
}  // namespace gaubsatz

const char* GaubenAnzeigename(int32_t typ) {
    if (typ < 1 || typ > 8) return "";
    return DachText(gaubsatz::kAnzeigenamen[typ - 1]);
}

OVDACH_API int32_t GaubenSchreibeStandard(GAUBE* g, char** namen, int32_t anzahl, float firsthoehe) {
    if (!GaubeLebt(g) || g->typ < 1 || g->typ > 8) return 0;
    std::string sektion = GaubenAnzeigename(g->typ);
    if (sektion.empty() || std::string(DachIniPfad()).empty()) return 0;
    DachEinstellungsDatei datei(0);
    mini_handle h = datei.Handle();
    if (!h) return 0;
    const char* s = sektion.c_str();
    for (const gaubsatz::Schluessel& k : gaubsatz::kSchluessel) {
        if (!(k.typen & (1u << g->typ))) continue;
        std::string key = DachText(k.text);
        if (key.empty()) continue;
        switch (k.art) {
        case gaubsatz::kLong: {
            const int32_t w = g->*k.wort;
            mini_write_long(h, s, key.c_str(), gaubsatz::AlsSchalter(k) ? (w != 0 ? 1 : 0) : w);
            break;
        }
        case gaubsatz::kDouble:
        case gaubsatz::kBeide: mini_write_double(h, s, key.c_str(), g->*k.wert); break;
        case gaubsatz::kFirst:
            mini_write_double(h, s, key.c_str(), std::floor(firsthoehe / 0.00001 + 0.5) * 0.00001);
            break;
        }
    }
    if (namen) {
        if (anzahl >= 1 && namen[0]) mini_write_string(h, s, DachText(gaubsatz::kTexturGaube), namen[0]);
        if (anzahl >= 2 && namen[1]) mini_write_string(h, s, DachText(gaubsatz::kTexturBlende), namen[1]);
    }
    if (anzahl >= 1 && g->anzahlTexProps >= 1 && g->texProps)
        mini_write_texprops(h, s, DachText(gaubsatz::kTexPropsEindeck), &g->texProps[0]);
    if (anzahl >= 2 && g->anzahlTexProps >= 2 && g->texProps)
        mini_write_texprops(h, s, DachText(gaubsatz::kTexPropsBlende), &g->texProps[1]);
    return 1;
}

int32_t GaubenStandardLesen(GAUBE* g) {
    if (!g || g->typ < 1 || g->typ > 8) return 0;
    std::string sektion = GaubenAnzeigename(g->typ);
    DachEinstellungsDatei datei(4);
    if (!datei.Offen()) return 0;
    g->traufUeberstandLinks = g->traufUeberstandRechts = 10;
    const char* s = sektion.c_str();
    int32_t details;
    if (!sektion.empty() && datei.L(s, DachText(gaubsatz::kDetails), &details)) {
        g->detailsVomDach = details;
        for (const gaubsatz::Schluessel& k : gaubsatz::kSchluessel) {
            if (k.text == gaubsatz::kDetails || !(k.typen & (1u << g->typ))) continue;
            std::string key = DachText(k.text);
            if (key.empty()) continue;
            int32_t w;
            double d;
            switch (k.art) {
            case gaubsatz::kLong:
                if (datei.L(s, key.c_str(), &w)) g->*k.wort = w;
                break;
            case gaubsatz::kDouble:
                if (datei.D(s, key.c_str(), &d)) g->*k.wert = d;
                break;
            case gaubsatz::kBeide:
                if (datei.D(s, key.c_str(), &d)) g->*k.wert = g->*k.zweiter = d;
                break;
            case gaubsatz::kFirst: break;  // written for the dialog, read by nobody
            }
        }
    }
    if (g->anzahlTexProps >= 1 && g->texProps) datei.TexProps(s, DachText(gaubsatz::kTexPropsEindeck), &g->texProps[0]);
    if (g->anzahlTexProps >= 2 && g->texProps) datei.TexProps(s, DachText(gaubsatz::kTexPropsBlende), &g->texProps[1]);
    return 1;
}
