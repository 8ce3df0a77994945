// The stair handle: creation of every stair kind with its defaults and fitting, refits of an
// existing record, copies, release, the record upgrade of old records, the storey-above flag,
// and the variable railing sides a record owns.
#include <cmath>
#include <cstring>
#include <new>

#include "OvResolver.h"
#include "OvUtil.h"
#include "Treppe32Handle.h"
#include "TreppenWindung.h"
#include "VarGel.h"

namespace trepp32_impl {

const char kQuelle[] = "trepp32";

struct Art {
    int typ;
    int material;
    double a, b;  // default extents (cm) the type's values are set to
    int texProps;
};

// Kinds 0..18.
const Art kArten[19] = {
    {1, 2, 100, 420, 3}, {1, 4, 100, 420, 4}, {2, 2, 300, 300, 3}, {2, 4, 300, 300, 4},
    {3, 2, 226, 300, 3}, {3, 4, 236.5, 300, 4}, {4, 2, 330, 180, 3}, {4, 4, 330, 180, 4},
    {7, 2, 300, 300, 3}, {7, 4, 300, 300, 4}, {5, 2, 237, 250, 3}, {5, 4, 237, 250, 4},
    {6, 4, 300, 300, 4}, {8, 4, 300, 300, 4}, {9, 2, 300, 300, 3}, {9, 4, 300, 300, 4},
    {10, 4, 0, 0, 7},    {10, 4, 0, 0, 7},    {11, 2, 300, 300, 0}};

const char* const kNamen[18] = {
    "Gerade Treppe  (Holz)", "Gerade Treppe  (Massiv)", "L-Podesttreppe (Holz)",
    "L-Podesttreppe (Massiv)", "U-Podesttreppe (Holz)", "U-Podesttreppe (Massiv)",
    "L-Wendeltreppe (Holz)", "L-Wendeltreppe (Massiv)", "Bogentreppe (Holz)",
    "Bogentreppe (Massiv)", "U-Wendeltreppe (Holz)", "U-Wendeltreppe (Massiv)",
    "Spindeltreppe", "Rampe", "Polygonale Wendeltreppe (Holz)",
    "Polygonale Wendeltreppe (Beton)", "KENNGOTT - Treppen", "KENNGOTT - Treppen"};

uint8_t* Bytes(Treppen32Daten& t) { return reinterpret_cast<uint8_t*>(&t); }
double D(Treppen32Daten& t, int off) { return ovausb::GetF64(Bytes(t) + off); }
void SetD(Treppen32Daten& t, int off, double v) { ovausb::PutF64(Bytes(t) + off, v); }

// The type's initialiser: type body and both side blocks.
void Initialisieren(Treppen32Daten* t, int kind, const char* ini) {
    switch (kind) {
    case 0: case 1: treppe::GeradeVorgaben(t, kind); break;
    case 2: case 3: treppe::LPodestVorgaben(t, kind); break;
    case 4: case 5: treppe::UPodestStandard(t, kind); break;
    case 6: case 7: treppe::LWendelVorgaben(t, kind); break;
    case 8: case 9: treppe::BogenVorgaben(t, kind); break;
    case 10: case 11: treppe::UWendelStandard(t, kind); break;
    case 12: treppe::SpindelVorgaben(t, 12); break;
    case 13: treppe::RampeVorgaben(t); break;
    case 14: case 15: treppe::PolyVorgabenAus(ini, t, kind); break;
    case 16: case 17: treppe::KenngottVorgabenAus(ini, t, kind, 1); break;
    default: treppe::ExtraVorgabenAus(ini, t, kind); break;
    }
}

double Auftritt(Treppen32Daten* t) { return treppe::TreppeAuftritt(t); }

bool Berechnen(Treppen32Daten* t) {
    int fehler = 0;
    treppe::TreppeSteigungsmasze(t, &fehler);
    return fehler == 0;
}

void PasstNicht() {
    treppe::TreppenMeldungTexte("Treppeneingabe", "Die Treppe paßt nicht in den definierten Bereich");
}

// Fits a new stair of internal type 1..8 into (a, b) with the rise; when it does not fit, the
// extents are derived from the rise instead.
void Einpassen(Treppen32Daten* t, bool neu, double rise) {
    const double a = t->bereichBreite, b = t->bereichLaenge;
    const int typ = t->typ;
    if (typ == 8) {
        if (neu) treppe::TreppeInBereichEinpassen(t, a, b, rise);
        return;
    }
    if (neu) treppe::TreppeInBereichEinpassen(t, a, b, rise);
    const double schwelle = typ <= 5 ? 8 : 11;
    if (Berechnen(t) && Auftritt(t) >= schwelle) return;
    PasstNicht();
    const double lb = t->laufbreite;
    switch (typ) {
    case 1: treppe::TreppeInBereichEinpassen(t, a, rise * 1.65 + lb, rise); break;
    case 2: {
        const double s = D(*t, 296) + lb + rise * 0.825;
        treppe::TreppeInBereichEinpassen(t, s, s, rise);
        break;
    }
    case 3: {
        t->bereichBreite = D(*t, 296) + lb + rise * 0.825;
        SetD(*t, 304, D(*t, 304) + rise * 0.825);
        int fehler = 0;
        treppe::TreppeOptimaleSteigung(t, &fehler);
        break;
    }
    case 4:
    case 5: {
        const double s = lb * 0.5 + rise * 0.825;
        SetD(*t, typ == 4 ? 272 : 280, 0);
        treppe::TreppeInBereichEinpassen(t, s, s, rise);
        break;
    }
    case 6:
        SetD(*t, 208, 240);
        SetD(*t, 216, 60);
        SetD(*t, 224, 300);
        SetD(*t, 376, 480);
        SetD(*t, 256, 0);
        treppe::TreppeInBereichEinpassen(t, 240, 240, rise);
        break;
    case 7: {
        const double r = rise * 1.65 * 180 / (90 * treppe::kPi) + lb * 0.5;
        SetD(*t, 280, r);
        SetD(*t, 288, 90);
        SetD(*t, 256, 0);
        treppe::TreppeInBereichEinpassen(t, r, r, rise);
        break;
    }
    default: break;
    }
    Berechnen(t);
}

tDlgTextureProps TexPropVorgabe(int index) {
    tDlgTextureProps p{};
    p.red = p.green = p.blue = 1.0f;
    p.xRepeat = p.yRepeat = index == 0 ? 0.5f : 1.0f;
    return p;
}

// Frees a side record and everything it owns.
void SeiteLoeschen(treppe32::TreppeVarGelData* s) {
    if (!s) return;
    FreeTexBuffer(&s->texBuffer);
    if (s->gelaender) VarGelFreeHandle(s->gelaender);
    TreppeVarGelDataPolyPropsDel(&s->props);
    treppe32::PfadFreigeben(s->pfad);
    treppe32::PfadFreigeben(s->pfadAngepasst);
    delete s;
}

int RailingArt(const Treppen32Daten& t, int seite) {
    return seite == 0 ? t.seite1.gelaenderArt : t.seite2.gelaenderArt;
}

// Deep copies of the source's sides of kind 19 into the target's slots; a failed copy leaves
// its slot empty.
void SeitenKopieren(treppe32::Treppe32& ziel, const treppe32::Treppe32& quelle, bool wiederverwenden) {
    for (int s = 0; s < 2; ++s) {
        treppe32::TreppeVarGelData* alt = wiederverwenden ? ziel.seite[s] : nullptr;
        ziel.seite[s] = nullptr;
        if (RailingArt(ziel.daten, s) != treppe32::kVarGelArt || !quelle.seite[s]) {
            SeiteLoeschen(alt);
            continue;
        }
        treppe32::TreppeVarGelData* neu = alt ? alt : new (std::nothrow) treppe32::TreppeVarGelData;
        if (neu && !treppe32::SeiteKopieren(*neu, *quelle.seite[s])) {
            SeiteLoeschen(neu);
            neu = nullptr;
        }
        ziel.seite[s] = neu;
    }
}

}  // namespace trepp32_impl

namespace treppe32 {

using namespace trepp32_impl;

int32_t TreppeVarGelData::PropAnzahl() const { return ovausb::GetI32(kopf + 96); }
void TreppeVarGelData::SetzePropAnzahl(int32_t n) { ovausb::PutI32(kopf + 96, n); }

ovausb::LiveHandles& LiveTreppen() {
    static ovausb::LiveHandles live;
    return live;
}

bool IstTreppe(const Treppe32* h) { return LiveTreppen().Contains(h); }

const char* ArtName(int kind) {
    if (kind < 0 || kind > 17) return "";
    return kNamen[kind];
}

int TexPropAnzahlDerArt(int kind) { return kind >= 0 && kind <= 17 ? kArten[kind].texProps : 0; }

void TexAnzahlAbgleichen(Treppe32& h) { h.daten.texPropAnzahl = int32_t(h.texProps.size()); }

void Aufwerten(Treppen32Daten& t) {
    if (t.version >= 4.029f) return;
    t.maxAuslenkung1 = 6.0f;
    t.maxAuslenkung2 = 6.0f;
    t.wangeHoehe = 28.0f;
    t.mitAuslenkung = 1;
    t.gelaenderAufschlag = 5.0f;
    t.wangeBreite = 6.0f;
    t.reserviert100 = 0;
    for (Gelaenderdaten* s : {&t.seite1, &t.seite2}) {
        uint8_t* p = reinterpret_cast<uint8_t*>(s);
        ovausb::PutF32(p + 48, 4.0f);
        ovausb::PutI32(p + 52, 8);
        ovausb::PutF64(p + 112, 3.0);
        p[120] = 0;
        ovausb::PutF32(p + 264, 8.0f);
        p[268] = 0;
    }
    t.version = 4.03f;
}

void Freigeben(Treppe32* h) {
    if (!h) return;
    LiveTreppen().Remove(h);
    for (TreppeVarGelData*& s : h->seite) SeiteFreigeben(s);
    delete h;
}

void SeiteFreigeben(TreppeVarGelData*& seite) {
    SeiteLoeschen(seite);
    seite = nullptr;
}

void PfadFreigeben(VarGelPfad*& pfad) {
    if (!pfad) return;
    delete[] pfad->punkte;
    delete pfad;
    pfad = nullptr;
}

bool PfadKopieren(VarGelPfad*& ziel, const VarGelPfad* quelle) {
    PfadFreigeben(ziel);
    ziel = new (std::nothrow) VarGelPfad{0, 0, nullptr};
    if (!ziel) return false;
    if (!quelle || quelle->anzahl <= 0 || !quelle->punkte) return true;
    ziel->punkte = new (std::nothrow) VarGelPunkt[size_t(quelle->anzahl)];
    if (!ziel->punkte) return false;
    std::memcpy(ziel->punkte, quelle->punkte, sizeof(VarGelPunkt) * size_t(quelle->anzahl));
    ziel->anzahl = quelle->anzahl;
    ziel->geschlossen = quelle->geschlossen;
    return true;
}

bool SeiteKopieren(TreppeVarGelData& ziel, const TreppeVarGelData& quelle) {
    FreeTexBuffer(&ziel.texBuffer);
    if (ziel.gelaender) VarGelFreeHandle(ziel.gelaender);
    ziel.gelaender = nullptr;
    TreppeVarGelDataPolyPropsDel(&ziel.props);
    PfadFreigeben(ziel.pfad);
    PfadFreigeben(ziel.pfadAngepasst);
    std::memcpy(ziel.kopf, quelle.kopf, kSeitenKopf);
    bool ok = true;
    if (!quelle.gelaender || !VarGelCopyHandle(quelle.gelaender, &ziel.gelaender)) {
        ovausb::PutI32(ziel.kopf, 0);
        ok = ok && !quelle.gelaender;
    }
    if (!quelle.texBuffer || !CopyTexBuffer(quelle.texBuffer, &ziel.texBuffer, 0)) {
        ovausb::PutI32(ziel.kopf + 8, 0);
        ok = ok && !quelle.texBuffer;
    }
    if (quelle.PropAnzahl() > 0 && quelle.props) {
        if (!TreppeVarGelDataPolyPropsNew(&ziel.props, quelle.PropAnzahl(), quelle.props,
                                          quelle.PropAnzahl())) {
            ziel.SetzePropAnzahl(0);
            ok = false;
        }
    } else {
        ziel.SetzePropAnzahl(0);
    }
    if (quelle.pfad && !PfadKopieren(ziel.pfad, quelle.pfad)) ok = false;
    if (quelle.pfadAngepasst && !PfadKopieren(ziel.pfadAngepasst, quelle.pfadAngepasst)) ok = false;
    return ok;
}

bool SeiteErzeugen(Treppe32& h, int seite, bool mitStandard, const char* ini) {
    if (h.seite[seite]) {
        OvUtil_Message("********* WAS SOLL DAT DENN ????", nullptr, nullptr, kQuelle, 5922);
        // The old record would be lost with its railing: it is released before the new one.
        SeiteFreigeben(h.seite[seite]);
    }
    TreppeVarGelData* s = new (std::nothrow) TreppeVarGelData;
    if (!s) return false;
    h.seite[seite] = s;
    if (!mitStandard) return true;
    const bool tex = VarGelStandardTexturen(ini, &s->texBuffer) != 0;
    const bool gel = VarGelCreateHandle(&s->gelaender) != 0;
    return tex && gel;
}

void TexPropsLesen(const char* ini, int kind, int typ, std::vector<tDlgTextureProps>& props) {
    static const char* const kHolz[] = {"TexPropsWangenHolz", "TexPropsStufenHolz",
                                        "TexPropsSprossenHolz"};
    static const char* const kMassiv[] = {"TexPropsHandlaufMassiv", "TexPropsStufenMassiv",
                                          "TexPropsSprossenMassiv", "TexPropsStufenbelagMassiv"};
    static const char* const kRampe[] = {"TexPropsPlatte", "TexPropsBelag", "TexPropsWandLinks",
                                         "TexPropsWandRechts"};
    static const char* const kKenngott[] = {"TexPropsStufen",  "TexPropsHandlauf",
                                            "TexPropsHuelse",  "TexPropsStaebe",
                                            "TexPropsPfosten", "TexPropsBolzen"};
    const char* const* keys = nullptr;
    size_t n = 0;
    switch (props.size()) {
    case 3: keys = kHolz, n = 3; break;
    case 4: keys = typ == 8 ? kRampe : kMassiv, n = 4; break;
    case 7: keys = kKenngott, n = 6; break;
    default: return;
    }
    if (!ini || !*ini) return;
    mini_handle f = mini_open_ex(ini, 0);
    if (!f) return;
    for (size_t i = 0; i < n; ++i) mini_read_texprops(f, ArtName(kind), keys[i], &props[i]);
    mini_close(&f);
}

int VarGelStandardTexturen(const char* ini, char** puffer) {
    static const char* const kKeys[6] = {"TexBefestigung", "TexPfosten",  "TexFuellung",
                                         "TexFuellhalter", "TexHandlauf", "TexHandlaufhalter"};
    if (!puffer || !ini || !*ini) return 0;
    mini_handle f = mini_open_ex(ini, 4);
    if (!f) return 0;
    std::string namen[6];
    const char* zeiger[6];
    for (int i = 0; i < 6; ++i) {
        char wert[512] = {};
        int groesse = int(sizeof wert) - 1;
        namen[i] = mini_read_string(f, "FreiesGelaender", kKeys[i], wert, &groesse) == 0
                       ? std::string(wert)
                       : std::string(">FARBEN\\UNI\\WEISS.BMP");
        zeiger[i] = namen[i].c_str();
    }
    mini_close(&f);
    return CreateTexBuffer(6, zeiger, puffer);
}

int Erzeugen(int32_t kind, Treppen32Handle* handle, float a, float b, float c, const char* ini) {
    if (!handle || kind < -1 || kind > 18) return 0;
    Treppe32* alt = kind == -1 ? *handle : nullptr;
    if (kind == -1 && !IstTreppe(alt)) return 0;
    Treppe32* h = new (std::nothrow) Treppe32;
    if (!h) {
        OvUtil_Message("Fehler in 'Treppen32CreateHandle': kein Speicher!", nullptr, nullptr,
                       kQuelle, 2260);
        *handle = nullptr;
        return 0;
    }
    Treppen32Daten& t = h->daten;
    std::memset(&t, 0, sizeof t);
    double zielA = 300, zielB = 300, rise = 280;
    if (kind == -1) {
        zielA = std::fabs(ovausb::RundeAuf(a, 5) * 100);
        zielB = std::fabs(ovausb::RundeAuf(b, 5) * 100);
        alt->daten.geschossHoehe = std::fabs(ovausb::RundeAuf(c, 5) * 100);
        rise = alt->daten.geschossHoehe - alt->daten.niveauAntritt;
    }
    t.flags |= 2;
    Aufwerten(t);
    if (kind == -1) {
        t = alt->daten;
        t.texPropAnzahl = 0;
        t.texPropSlot = t.varGelSlot1 = t.varGelSlot2 = 0;
        t.bereichBreite = t.bereichLaenge = 0;
    } else {
        const Art& art = kArten[kind];
        t.typ = art.typ;
        t.bauart = art.material;
        t.laufbreiteLicht = t.laufbreite = 100;
        Initialisieren(&t, kind, ini);
        t.typ = art.typ;
        t.bauart = art.material;
        if (kind == 8 || kind == 9) SetD(t, 280, 300), SetD(t, 288, 90);
        if (kind == 12) SetD(t, 376, 150);
        if (kind == 16 || kind == 17) {
            t.seite1.stabForm = t.seite2.stabForm = 1;
        } else {
            const int railing = kind == 13 ? 0 : 2;
            t.seite1.gelaenderArt = t.seite2.gelaenderArt = railing;
            t.seite1.stabForm = t.seite2.stabForm = kind == 13 ? 0 : 1;
        }
        treppe::TreppenStandardLesenAus(ini, kind, &t);
    }
    const bool refit = std::fabs(t.bereichBreite - zielA) > 0.0001 ||
                       std::fabs(t.bereichLaenge - zielB) > 0.0001;
    if (!refit && t.typ >= 1 && t.typ <= 8) treppe::TreppeSetzeHoehe(&t, rise);
    t.bereichBreite = zielA;
    t.bereichLaenge = zielB;
    t.rahmenLaenge = t.rahmenBreite = 0;
    if (t.typ >= 1 && t.typ <= 8) Einpassen(&t, refit, rise);

    if (kind >= 0 && kind <= 17) {
        h->texProps.resize(size_t(kArten[kind].texProps));
        for (size_t i = 0; i < h->texProps.size(); ++i) h->texProps[i] = TexPropVorgabe(int(i));
        TexPropsLesen(ini, kind, t.typ, h->texProps);
    } else if (kind == -1) {
        h->texProps = alt->texProps;
    }
    TexAnzahlAbgleichen(*h);
    for (int s = 0; s < 2; ++s) {
        if (RailingArt(t, s) != kVarGelArt) continue;
        if (kind != -1) {
            SeiteErzeugen(*h, s, true, ini);
        } else if (alt->seite[s]) {
            SeiteErzeugen(*h, s, false, ini);
            if (!h->seite[s] || !SeiteKopieren(*h->seite[s], *alt->seite[s]))
                SeiteFreigeben(h->seite[s]);
        }
    }
    LiveTreppen().Add(h);
    *handle = h;
    return 1;
}

}  // namespace treppe32

// ---- exports ------------------------------------------------------------------------------

using treppe32::Treppe32;

OVAUSB_API int Treppen32CreateHandle(int32_t kind, Treppen32Handle* handle, float a, float b,
                                     float c) {
    return treppe32::Erzeugen(kind, handle, a, b, c, ovausb::GetIniPath());
}

OVAUSB_API int Treppen32CopyHandle(Treppen32Handle quelle, Treppen32Handle* ziel) {
    if (!ziel) return 0;
    if (!treppe32::IstTreppe(quelle)) {
        *ziel = nullptr;
        return 0;
    }
    Treppe32* h = new (std::nothrow) Treppe32;
    if (!h) {
        *ziel = nullptr;
        return 0;
    }
    h->daten = quelle->daten;
    h->texProps = quelle->texProps;
    treppe32::TexAnzahlAbgleichen(*h);
    trepp32_impl::SeitenKopieren(*h, *quelle, false);
    treppe32::Aufwerten(h->daten);
    treppe32::LiveTreppen().Add(h);
    *ziel = h;
    return 1;
}

OVAUSB_API int Treppen32CopyHandleDirect(Treppen32Handle quelle, Treppen32Handle* ziel) {
    if (!ziel || !treppe32::IstTreppe(quelle) || !treppe32::IstTreppe(*ziel)) return 0;
    Treppe32* z = *ziel;
    if (z == quelle) return 1;
    z->daten = quelle->daten;
    z->texProps = quelle->texProps;
    treppe32::TexAnzahlAbgleichen(*z);
    trepp32_impl::SeitenKopieren(*z, *quelle, true);
    treppe32::Aufwerten(z->daten);
    return 1;
}

OVAUSB_API int Treppen32FreeHandle(Treppen32Handle handle) {
    if (!treppe32::IstTreppe(handle)) return 0;
    treppe32::Freigeben(handle);
    return 1;
}

OVAUSB_API int TreppeGetSichtbarkeit(Treppen32Handle handle, char* shown) {
    if (treppe32::IstTreppe(handle) && shown) *shown = (handle->daten.flags & 0x80) ? 1 : 0;
    return 1;
}

OVAUSB_API int TreppeSetSichtbarkeit(Treppen32Handle handle, int32_t shown) {
    if (!treppe32::IstTreppe(handle)) return 1;
    if (shown & 0xFF) handle->daten.flags |= 0x80;
    else handle->daten.flags &= ~0x80u;
    return 1;
}
