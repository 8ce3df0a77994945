// The exchange of a stair with the stair dialogs' flat record of rounded values, and the stair
// standards a new stair takes from the settings file. The flat record's slots and the stair
// record's fields are addressed by their stored offsets, as the dialogs know them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "OvAusbIntern.h"
#include "OvResolver.h"
#include "OvUtil.h"
#include "OvUtilGfx.h"
#include "Treppe32Handle.h"
#include "TreppenWindung.h"

namespace tg_eval_impl {

using ovausb::GetF32;
using ovausb::GetF64;
using ovausb::GetI32;
using ovausb::PutF32;
using ovausb::PutF64;
using ovausb::PutI32;

constexpr int kEvalBytes = 516;
constexpr double kGeaendert = 0.055;

double R2(double v) { return OvUtil_PRound(v, -2); }
double R3(double v) { return OvUtil_PRound(v, -3); }
double R5(double v) { return OvUtil_PRound(v, -5); }

// The two sides of the exchange: the stair record and the dialog's slots.
struct Paar {
    uint8_t* t;
    uint8_t* info;
    double d(int off) const { return GetF64(t + off); }
    void d(int off, double v) const { PutF64(t + off, v); }
    float f(int off) const { return GetF32(t + off); }
    double slot(int off) const { return GetF32(info + off); }
    void slot(int off, double v) const { PutF32(info + off, float(v)); }
    // A rounded f64 field into a slot, or a slot back into the field.
    void hin(int slotOff, int feld, double (*runden)(double)) const { slot(slotOff, runden(d(feld))); }
    void zurueck(int slotOff, int feld) const { d(feld, slot(slotOff)); }
};

struct Zuordnung {
    int slot, feld;
    double (*runden)(double);
};

// The f64 fields each typ exchanges one to one (counts and special slots are handled apart).
const Zuordnung kTyp2[] = {{20, 32, R2}, {32, 192, R2}, {36, 280, R2}, {40, 312, R2}};
const Zuordnung kTyp3[] = {{20, 32, R2}, {24, 320, R2}, {32, 192, R2}, {36, 280, R2}, {40, 328, R2}};
const Zuordnung kTyp8[] = {{20, 32, R2},  {60, 224, R2},  {32, 304, R2}, {84, 208, R2},
                           {88, 216, R2}, {68, 192, R3},  {92, 248, R2}, {96, 256, R2},
                           {100, 264, R2}, {104, 280, R2}, {108, 288, R2}, {112, 296, R2}};
const Zuordnung kTyp6[] = {{20, 32, R2}, {32, 200, R2}, {36, 288, R2}, {40, 304, R2}, {48, 208, R3},
                           {52, 376, R2}, {68, 216, R3}, {76, 400, R2}, {80, 416, R3}};
const Zuordnung kTyp7[] = {{20, 32, R2}, {32, 200, R2}, {36, 264, R2}, {40, 312, R2}, {48, 288, R3},
                           {52, 280, R2}};

template <size_t N>
void Fuellen(const Paar& p, const Zuordnung (&z)[N]) {
    for (const Zuordnung& e : z) p.hin(e.slot, e.feld, e.runden);
}

template <size_t N>
void Zurueck(const Paar& p, const Zuordnung (&z)[N]) {
    for (const Zuordnung& e : z) p.zurueck(e.slot, e.feld);
}

bool Anders(double a, double b, double toleranz = kGeaendert) { return std::fabs(a - b) > toleranz; }

int ErzeugungsArt(const Treppen32Daten& t) {
    static const int kHolz[12] = {-1, 0, 2, 4, 6, 10, 12, 8, 13, 14, 16, 18};
    static const int kMassiv[12] = {-1, 1, 3, 5, 7, 11, 12, 9, 13, 15, 16, 18};
    if (t.typ < 1 || t.typ > 11) return -1;
    if (t.typ == 10) return GetI32(reinterpret_cast<const uint8_t*>(&t) + 328) == 1 ? 17 : 16;
    if (t.typ == 6 || t.typ == 8 || t.typ == 11) return kHolz[t.typ];
    if (t.bauart == 2) return kHolz[t.typ];
    if (t.bauart == 4) return kMassiv[t.typ];
    return -1;
}

void FuellenTyp1(const Paar& p) {
    p.hin(20, 32, R2);
    p.hin(32, 192, R2);
    PutI32(p.info + 116, int32_t(p.d(248)));
    p.hin(36, 256, R2);
    p.hin(40, 272, R2);
    p.hin(68, 352, R2);
    p.hin(72, 360, R2);
    p.slot(60, p.d(200));
}

void ZurueckTyp1(Treppen32Daten* t, const Paar& p) {
    const double d68 = p.slot(68) - p.d(352), d72 = p.slot(72) - p.d(360);
    p.d(32, R5(p.slot(20)));
    p.d(192, R5(p.slot(32)));
    p.d(352, R5(p.slot(68)));
    p.d(360, R5(p.slot(72)));
    const double anzahl = GetI32(p.info + 116);
    const bool winkelGleich = std::fabs(d68) < kGeaendert && std::fabs(d72) < kGeaendert;
    if (Anders(p.slot(36), p.d(256)) && winkelGleich) {
        p.d(256, p.slot(36));
        p.d(200, (p.d(248) - 1) * p.slot(36));
        treppe::GeradeLaengeAktualisieren(t);
        p.slot(60, p.d(200));
    } else if (Anders(anzahl, p.d(248)) && anzahl > 1) {
        p.d(248, anzahl);
        const double g = p.d(200) / (anzahl - 1);
        p.slot(36, g);
        p.d(256, g);
    }
    p.zurueck(68, 352);
    p.zurueck(72, 360);
    p.d(248, anzahl);
    p.zurueck(36, 256);
    p.zurueck(60, 200);
}

void ZurueckTyp5(Treppen32Daten* t, const Paar& p) {
    TreppeUWendel& u = t->uWendel;
    t->laufbreiteLicht = p.slot(20);
    treppe::TreppeLaufbreitenAnpassen(t);
    u.hoehe = p.slot(32);
    double g = p.slot(36);
    const double anzahl = GetI32(p.info + 116);
    const bool austritt = Anders(p.slot(64), u.laengeAustritt);
    const bool antritt = Anders(p.slot(60), u.laengeAntritt);
    if (Anders(g, u.auftritt) && !austritt && !Anders(p.slot(56), u.breite) && !antritt &&
        std::fabs(anzahl - u.anzSteigungen) <= 0.01) {
        u.auftritt = g;
        if (t->flags & 2) {
            u.laengeAntritt = treppe::UWendelLaufLaenge1(t);
            p.slot(60, u.laengeAntritt);
        } else {
            u.laengeAustritt = treppe::UWendelLaufLaenge3(t);
            p.slot(64, u.laengeAustritt);
        }
    } else if (austritt && !antritt) {
        u.laengeAustritt = p.slot(64);
        g = treppe::UWendelAuftritt(t);
        p.slot(36, g);
    } else if (antritt) {
        u.laengeAntritt = p.slot(60);
        g = treppe::UWendelAuftritt(t);
        p.slot(36, g);
    }
    u.auftritt = g;
    u.laengeAntritt = p.slot(60);
    u.breite = p.slot(56);
    u.laengeAustritt = p.slot(64);
    u.anzSteigungen = anzahl;
}

// The spiral stair's values in their order of precedence; false when the spiral cannot hold them.
bool ZurueckTyp6(Treppen32Daten* t, const Paar& p) {
    TreppeSpindel& s = t->spindel;
    const double breite = p.slot(20), g = p.slot(36), radius = p.slot(52), winkel = p.slot(48);
    const double anzahl = GetI32(p.info + 116);
    int fehler = 0;
    if (Anders(breite, t->laufbreiteLicht, 0.0055)) {
        s.radiusAussen += breite - t->laufbreiteLicht;
        t->laufbreiteLicht = breite;
    } else if (Anders(g, s.auftritt, 0.0055)) {
        s.anzSteigungen = std::max(2.0, s.anzSteigungen);
        s.auftritt = g;
        s.drehwinkel = (s.anzSteigungen - 1) * g * 180 / (s.lauflinienRadius * treppe::kPi);
    } else if (Anders(anzahl, s.anzSteigungen, 0.001)) {
        s.anzSteigungen = anzahl;
    } else if (Anders(radius, s.radiusAussen, 0.0055)) {
        s.radiusAussen = std::max(radius, s.spindelDurchmesser / 2 + 15);
    } else if (Anders(winkel, s.drehwinkel, 0.001)) {
        s.drehwinkel = std::clamp(winkel, 5.0, 360.0);
    }
    // The values no other one depends on are taken as they are.
    s.hoehe = p.slot(32);
    p.zurueck(68, 216);
    p.zurueck(76, 400);
    p.zurueck(80, 416);
    treppe::SpindelMasse(t, &fehler);
    return fehler == 0;
}

// The f32 block of the extra stair (typ 11), and of the polygonal stair 160 bytes further.
void FuellenF32(const Paar& p, int v) {
    p.slot(32, R2(p.f(304 + v)));
    PutI32(p.info + 116, GetI32(p.t + 284 + v));
    p.slot(36, R2(p.f(288 + v)));
    p.slot(40, R2(p.f(292 + v)));
    p.slot(68, R2(p.f(276 + v)));
    p.slot(72, R2(p.f(280 + v)));
    p.slot(60, p.f(308 + v));
}

}  // namespace tg_eval_impl

namespace treppe {

int TreppenEvalAbgleich(Treppen32Daten* t, uint8_t* info, int fuellen) {
    using namespace tg_eval_impl;
    const Paar p{reinterpret_cast<uint8_t*>(t), info};
    if (fuellen) {
        std::memset(info + 4, 0, kEvalBytes - 4);
        PutI32(info, ErzeugungsArt(*t));
        p.slot(28, R2(t->niveauAntritt));
        if (t->typ != 10 && t->typ >= 1 && t->typ <= 11) p.hin(20, 32, R2);
        switch (t->typ) {
        case 1: FuellenTyp1(p); break;
        case 2:
        case 3:
            if (t->typ == 2) Fuellen(p, kTyp2);
            else Fuellen(p, kTyp3);
            PutI32(info + 116, int32_t(R2(p.d(264))));
            PutI32(info + 120, int32_t(R2(p.d(272))));
            break;
        case 4:
            p.hin(32, 200, R2), p.hin(36, 280, R2), p.hin(40, 328, R2), p.hin(60, 208, R2);
            p.hin(64, 216, R2);
            PutI32(info + 116, int32_t(p.d(272)));
            break;
        case 5: {
            const TreppeUWendel& u = t->uWendel;
            p.slot(32, R2(u.hoehe)), p.slot(36, R2(u.auftritt)), p.slot(40, R2(u.steigung));
            p.slot(60, R2(u.laengeAntritt)), p.slot(56, R2(u.breite));
            p.slot(64, R2(u.laengeAustritt));
            PutI32(info + 116, int32_t(u.anzSteigungen));
            break;
        }
        case 6: Fuellen(p, kTyp6); PutI32(info + 116, int32_t(p.d(280))); break;
        case 7: Fuellen(p, kTyp7); PutI32(info + 116, int32_t(p.d(256))); break;
        case 8:
            Fuellen(p, kTyp8);
            PutI32(info + 12, int32_t(p.d(312) + 1e-4));
            PutI32(info + 16, int32_t(p.d(320) + 1e-4));
            break;
        case 9: FuellenF32(p, 160); break;
        case 10: {
            p.slot(32, R2(p.f(192)));
            PutI32(info + 116, GetI32(p.t + 208));
            p.slot(36, R2(p.f(204)));
            const double r = R2(p.f(200));
            p.slot(40, r);
            p.slot(44, 2 * r + p.slot(36));
            break;
        }
        case 11: FuellenF32(p, 0); break;
        default: return 0;
        }
        return 1;
    }
    t->niveauAntritt = p.slot(28);
    switch (t->typ) {
    case 1: ZurueckTyp1(t, p); return 1;
    case 2:
    case 3:
        p.zurueck(20, 32), p.zurueck(32, 192), p.zurueck(36, 280);
        p.d(264, GetI32(info + 116));
        p.d(272, GetI32(info + 120));
        if (t->typ == 3) p.zurueck(24, 320);
        return 1;
    case 4: {
        TreppeLWendel& w = t->lWendel;
        t->laufbreiteLicht = p.slot(20);
        TreppeLaufbreitenAnpassen(t);
        w.hoehe = p.slot(32);
        double g = p.slot(36);
        const double anzahl = GetI32(info + 116);
        const bool austritt = Anders(p.slot(64), w.schenkel2), antritt = Anders(p.slot(60), w.schenkel1);
        if (Anders(g, w.auftritt) && !austritt && !antritt && std::fabs(anzahl - w.anzSteigungen) <= 0.01) {
            w.auftritt = g;
            if (t->flags & 2) p.slot(60, w.schenkel1 = LWendelLaengeAntritt(t));
            else p.slot(64, w.schenkel2 = LWendelLaengeAustritt(t));
        } else if (austritt && !antritt) {
            w.schenkel2 = p.slot(64);
            p.slot(36, g = LWendelAuftrittAusLauflinie(t));
        } else if (antritt) {
            w.schenkel1 = p.slot(60);
            p.slot(36, g = LWendelAuftrittAusLauflinie(t));
        }
        w.auftritt = g;
        w.schenkel1 = p.slot(60);
        w.schenkel2 = p.slot(64);
        w.anzSteigungen = anzahl;
        return 1;
    }
    case 5: ZurueckTyp5(t, p); return 1;
    case 6: return ZurueckTyp6(t, p) ? 1 : 0;
    case 7: Zurueck(p, kTyp7); t->bogen.anzSteigungen = GetI32(info + 116); return 1;
    case 8:
        Zurueck(p, kTyp8);
        p.d(312, GetI32(info + 12));
        p.d(320, GetI32(info + 16));
        return 1;
    case 9:
        p.zurueck(20, 32);
        std::memcpy(p.t + 436, info + 68, 4);
        std::memcpy(p.t + 440, info + 72, 4);
        PutI32(p.t + 444, GetI32(info + 116));
        PutF32(p.t + 464, float(p.slot(32)));
        return 1;
    case 10: PutF32(p.t + 192, float(p.slot(32))); return 1;
    case 11:
        p.zurueck(20, 32);
        PutF32(p.t + 276, float(p.slot(68)));
        PutF32(p.t + 280, float(p.slot(72)));
        PutI32(p.t + 284, GetI32(info + 116));
        PutF32(p.t + 304, float(p.slot(32)));
        return 1;
    default: return 0;
    }
}

double RundeAuf1e5(float x) { return std::floor(double(x) / 1e-5 + 0.5) * 1e-5; }

void TreppenStandardLesen(int kind, Treppen32Daten* t) {
    TreppenStandardLesenAus(ovausb::GetIniPath(), kind, t);
}

void TreppenStandardLesenAus(const char* pfadText, int kind, Treppen32Daten* t) {
    if (kind < 0 || kind > 17) return;
    const std::string pfad = pfadText ? pfadText : "";
    const size_t schnitt = pfad.find_last_of('\\');
    if (pfad.empty()) return;
    const std::string ordner = schnitt == std::string::npos ? "" : pfad.substr(0, schnitt);
    const std::string datei = schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
    mini_handle h = mini_open(ordner.c_str(), datei.c_str(), 0);
    if (!h) return;
    t->flags = 0;
    const char* abschnitt = treppe32::ArtName(kind);
    const bool massiv = kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 9 ||
                        kind == 11 || kind == 12 || kind == 13 || kind == 15;
    const char* dickeKey = massiv ? "MassivBelagDicke" : "HolzStufenDicke";
    const char* ueberKey = massiv ? "MassivBelagUeberstand" : "HolzStufenUeberstand";
    double* dicke = nullptr;
    double* ueber = nullptr;
    switch (t->typ) {
    case 1: dicke = &t->gerade.stufenDicke, ueber = &t->gerade.ueberstand; break;
    case 2: dicke = &t->lPodest.podestDicke, ueber = &t->lPodest.randAbzug; break;
    case 3: dicke = &t->uPodest.podestDicke, ueber = &t->uPodest.randAbzug; break;
    case 4: dicke = &t->lWendel.belagDicke, ueber = &t->lWendel.unterschneidung; break;
    case 5: dicke = &t->uWendel.belagDicke, ueber = &t->uWendel.unterschneidung; break;
    case 6:
        dicke = &t->spindel.belagDicke, ueber = &t->spindel.ueberstand;
        dickeKey = "MassivBelagDicke", ueberKey = "MassivBelagUeberstand";
        break;
    case 7: dicke = &t->bogen.stufenDicke, ueber = &t->bogen.ueberstand; break;
    default: break;
    }
    if (dicke) mini_read_double(h, abschnitt, dickeKey, dicke);
    if (ueber) mini_read_double(h, abschnitt, ueberKey, ueber);
    if (t->typ == 9) {
        double wert;
        if (mini_read_double(h, abschnitt, dickeKey, &wert) == 0) t->poly.belagDicke = float(wert);
    }
    if (t->typ >= 1 && t->typ <= 9) {
        long flags;
        if (mini_read_long(h, abschnitt, "2D-Darstellung", &flags) == 0) t->flags = uint32_t(flags);
    }
    mini_close(&h);
}

}  // namespace treppe
