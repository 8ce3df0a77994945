// The dormer handle interface: creating a dormer from clicks or a template, fitting it to its
// roof, copying, moving and freeing it, its outline while it is placed, type names and texture
// names, the exchange with the interface library in metres and radians, and its error texts.
// Every export accepts only live dormers of this library.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DachTexte.h"
#include "GaubeIntern.h"
#include "OvDach.h"

namespace gauben32 {
double Runden5(double v) { return std::floor(v / 0.00001 + 0.5) * 0.00001; }
double Zentimeter(float m) { return Runden5(m) * 100.0; }
constexpr double kGrad = 180.0 / dachgeo::kPi;

// A face list that frees its faces when it goes.
struct Arbeitsliste {
    GAUBE_Flaechen fl{};
    ~Arbeitsliste() { GaubenFlaechenFreigeben(&fl); }
};

void Neuberechnen(GAUBE* g) {
    if (g->dach && DachLebt(g->dach)) g->dach->neuBerechnen = 1;
}

bool DachVomTyp13(const GAUBE* g) { return g->dach && DachLebt(g->dach) && g->dach->art == kDachSolid; }

// Placement from the click points of a creation record; false only when the face query fails.
bool Platzieren(const GAUBE_Erzeugung* erz, GAUBE* g) {
    g->gespiegelt = 0;
    DACH_Struktur* dach = erz->dach;
    double a = 500;
    if (erz->flaeche >= 0 && erz->flaeche < dach->aussen->flaechenAnzahl) {
        int err = 0;
        if (!DachFlaechenAzimut(erz->flaeche, dach->aussen, &a, &err) && err) return false;
    }
    if (a >= 500) {
        GaubeMeldung("Fehler!", "gauben32", 240);
        return true;
    }
    const int32_t n = std::clamp(erz->punktAnzahl, 1, 3);
    const double ax = Zentimeter(erz->punkte[0]), ay = Zentimeter(erz->punkte[1]);
    const double ca = std::cos(gaubgeo::Bogen(a)), sa = std::sin(gaubgeo::Bogen(a));
    if (n == 1) {
        g->position[0] = ax, g->position[1] = ay;
    } else {
        auto lokal = [&](int k, double* x, double* y) {
            const double dx = Zentimeter(erz->punkte[2 * k]) - ax, dy = Zentimeter(erz->punkte[2 * k + 1]) - ay;
            *x = dx * ca + dy * sa;
            *y = -dx * sa + dy * ca;
        };
        double bx, by;
        lokal(1, &bx, &by);
        const double links = std::min(0.0, bx);
        g->position[0] = ax + links * ca, g->position[1] = ay + links * sa;
        g->breite = std::fabs(bx) > 0.000001 ? std::fabs(bx) : 50;
        if (n == 3) {
            double cx, cy;
            lokal(2, &cx, &cy);
            g->tiefe = cy;
        }
    }
    g->geschossNiveau = erz->geschossNiveau * 100.0;
    g->geschossHoehe = erz->geschossHoehe * 100.0;
    return true;
}

bool Kopieren(const GAUBE* src, GAUBE* dst) {
    if (src == dst) return true;  // a dormer copied onto itself stays as it is
    if (dst->texProps && dst->anzahlTexProps != src->anzahlTexProps) {
        delete[] dst->texProps;
        dst->texProps = nullptr;
        dst->anzahlTexProps = 0;
    }
    tDlgTextureProps* tex = dst->texProps;
    int32_t anzahl = dst->anzahlTexProps;
    *dst = *src;
    if (!tex && src->anzahlTexProps > 0) {
        tex = new (std::nothrow) tDlgTextureProps[src->anzahlTexProps]();
        anzahl = tex ? src->anzahlTexProps : 0;
    }
    dst->texProps = tex;
    dst->anzahlTexProps = anzahl;
    if (tex && src->texProps && anzahl == src->anzahlTexProps)
        std::memcpy(tex, src->texProps, sizeof(tDlgTextureProps) * static_cast<size_t>(anzahl));
    return true;
}

// Library-wide names: the type names of the last query and the texture-name cache per type.
struct Namen {
    char** typen = nullptr;
    std::string* texturen[8] = {};
};
Namen& Speicher() {
    static Namen n;
    return n;
}
void TypenFreigeben() {
    Namen& n = Speicher();
    for (int i = 0; n.typen && n.typen[i]; ++i) delete[] n.typen[i];
    delete[] n.typen;
    n.typen = nullptr;
}
char* Kopie(const char* s) {
    const size_t l = std::strlen(s);
    char* c = new (std::nothrow) char[l + 1];
    if (c) std::memcpy(c, s, l + 1);
    return c;
}
void TextSchreiben(char* ziel, const char* text) {
    if (!ziel) return;
    std::snprintf(ziel, kGaubenTextLaenge, "%s", text);
}
}  // namespace gauben32

OVDACH_API int32_t GaubenSetupHandle(GAUBE_Erzeugung* erz, GAUBE* g) {
    try {
        if (!erz || !GaubeLebt(g)) return 0;
        if (erz->dach && !DachLebt(erz->dach)) return 0;
        g->reserveIndex = -1;
        DACH_Struktur* dach = erz->dach;
        if (dach) {
            g->dach = dach;
            g->dachneigung = dach->gen.neigung;
            if (dach->art == kDachSolid) g->anzahlFenster = 0;
            if (g->listenIndex < 0) {
                if (!gauben32::Platzieren(erz, g)) return 0;
                g->breiteOben = g->breite;
                if (erz->flaeche >= 0) g->dachflaeche = erz->flaeche;
            } else {
                g->position[0] = gauben32::Zentimeter(erz->punkte[0]);
                g->position[1] = gauben32::Zentimeter(erz->punkte[1]);
            }
        } else {
            g->dach = nullptr;
            g->dachflaeche = -1;
            g->dachneigung = 38;
            return 1;
        }
        gauben32::Arbeitsliste w;
        int err = 0;
        GaubeBerechnen(g, &w.fl, dach, &err);
        if (!err) GaubeKorrekturSchleife(g, &w.fl, dach, &err);
        return err ? 0 : 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t GaubenCreateHandle(GAUBE_Erzeugung* erz, GAUBE** handle) {
    try {
        if (!handle) return 0;
        GAUBE* vorlage = *handle;
        *handle = nullptr;
        GAUBE* g = GaubeNeu(2);
        if (!g) {
            GaubeMeldung("Fehler in 'GaubenCreateHandle': kein Speicher!", "gauben32", 100);
            return 0;
        }
        if (!erz) {
            *handle = g;
            return 1;
        }
        if (erz->typIndex == -1) {
            if (!GaubeLebt(vorlage)) {
                GaubeLoeschen(g);
                return 0;
            }
            gauben32::Kopieren(vorlage, g);
        } else {
            g->typ = erz->typIndex + 1;
            int err = 0;
            GaubeInitialisieren(g, &err);
            if (err) {
                GaubeLoeschen(g);
                return 0;
            }
        }
        if (!GaubenSetupHandle(erz, g)) {
            GaubeLoeschen(g);
            return 0;
        }
        *handle = g;
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t GaubenCopyHandle(GAUBE* src, GAUBE** copy) {
    if (!copy) return 0;
    *copy = nullptr;
    if (!GaubeLebt(src)) return 0;
    GAUBE* g = GaubeNeu(src->texProps ? src->anzahlTexProps : 2);
    if (!g) {
        GaubeMeldung("Fehler in 'GaubenCopyHandle': kein Speicher!", "gauben32", 160);
        return 0;
    }
    gauben32::Kopieren(src, g);
    *copy = g;
    return 1;
}

OVDACH_API int32_t GaubenCopyHandleDirect(GAUBE* src, GAUBE** target) {
    if (!GaubeLebt(src) || !target || !GaubeLebt(*target)) return 0;
    gauben32::Kopieren(src, *target);
    return 1;
}

OVDACH_API int32_t GaubenFreeHandle(GAUBE* g) {
    if (!GaubeLebt(g)) return 0;
    if (g->typ < 0 || g->typ > 8) GaubeMeldung("Fehler in 'GaubenFreeHandle': falscher Typ!", "gauben32", 200);
    GaubeLoeschen(g);
    return 1;
}

OVDACH_API void GaubenFreeAll() {
    gauben32::TypenFreigeben();
    for (std::string*& t : gauben32::Speicher().texturen) {
        delete[] t;
        t = nullptr;
    }
}

OVDACH_API int32_t GaubenTransformHandle(GAUBE* g, float a, float b, float c, float d, float e, float f) {
    if (!GaubeLebt(g)) return 0;
    using gauben32::Runden5;
    const double ra = Runden5(a), rb = Runden5(b), rc = Runden5(c), rd = Runden5(d), re = Runden5(e), rf = Runden5(f);
    if (Runden5(ra * rd - rb * rc) < -0.000001) g->gespiegelt = 2;
    g->ausrichtung = 500;
    const double x = g->position[0], y = g->position[1];
    g->position[0] = ra * x + rc * y + 100 * re;
    g->position[1] = rb * x + rd * y + 100 * rf;
    gauben32::Neuberechnen(g);
    return 1;
}

namespace gauben32 {
// Edges the outline of a type leaves out (face index i of the list, edge j).
bool KanteAuslassen(int32_t typ, int32_t i, int32_t j, int32_t flaechen) {
    switch (typ) {
    case 1: return i == 1 && j == 2;
    case 2: return (i == 0 && j == 2) || (i == 2 && (j == 2 || j == 3));
    case 3: return i == 0 && j == 0;
    case 4: return i == 0 && (j == 1 || j == 3);
    case 5: return (i == 1 && j == flaechen - 2) || (i == 2 && j != 0) || (i == 3 && (j == 2 || j == 3));
    default: return false;
    }
}
}  // namespace gauben32

OVDACH_API int32_t GaubenFuelleCursor(GAUBE_Erzeugung* erz, GAUBE* g, int32_t* nPunkte, int32_t* nLinien,
                                      int32_t** proLinie, float** punkte, int32_t* ausserhalb) {
    try {
        if (!erz || !erz->dach || !DachLebt(erz->dach) || !GaubeLebt(g) || !nPunkte || !nLinien || !proLinie ||
            !punkte || !ausserhalb)
            return 0;
        *ausserhalb = 1;
        gauben32::Arbeitsliste w;
        const double breite = g->breite, tiefe = g->tiefe;
        DACH_Struktur* dach = erz->dach;
        g->dach = dach;
        g->dachflaeche = erz->flaeche;
        g->reserveIndex = -1;
        bool ok = gauben32::Platzieren(erz, g);
        if (ok) {
            g->breiteOben = g->breite;
            int err = 0;
            const double p = (erz->flaeche >= 0 && erz->flaeche < dach->aussen->flaechenAnzahl)
                                 ? DachFlaechenNeigung(erz->flaeche, dach, &err)
                                 : 500;
            ok = !err && p <= 499;
            if (ok) g->dachneigung = p;
        }
        if (ok) ok = GaubeUmrissBerechnen(g, &w.fl, dach) == 1;
        if (ok) {
            int32_t n = 0;
            for (int32_t i = 0; i < w.fl.anzahl; ++i) {
                const GAUBE_Flaeche& f = w.fl.flaechen[i];
                if (f.flaechenArt == 1 || f.flaechenArt == 3 || f.flaechenArt == 10) n += f.anzahl;
            }
            auto* linien = new (std::nothrow) int32_t[n + 1]();
            auto* xy = new (std::nothrow) float[2 * (2 * static_cast<size_t>(n) + 2)]();
            if (!linien || !xy) {
                delete[] linien;
                delete[] xy;
                ok = false;
            } else {
                int32_t anzahl = 0, l = 0;
                for (int32_t i = 0; i < w.fl.anzahl; ++i) {
                    const GAUBE_Flaeche& f = w.fl.flaechen[i];
                    if (f.flaechenArt != 1 && f.flaechenArt != 3 && f.flaechenArt != 10) continue;
                    for (int32_t j = 0; j < f.anzahl; ++j) {
                        if (gauben32::KanteAuslassen(g->typ, i, j, w.fl.anzahl) || l >= n) continue;
                        for (int32_t k : {j, (j + 1) % f.anzahl}) {
                            gaubgeo::P p = gaubgeo::Transformieren(w.fl.nachGrundriss, f.punkte[k]);
                            xy[2 * anzahl] = static_cast<float>(p.x * 0.01);
                            xy[2 * anzahl + 1] = static_cast<float>(p.y * 0.01);
                            ++anzahl;
                        }
                        linien[l++] = 2;
                    }
                }
                *proLinie = linien;
                *punkte = xy;
                *nPunkte = anzahl;
                *nLinien = l;
                g->dach = nullptr;
                g->dachflaeche = -1;
            }
        }
        g->breite = breite;
        g->tiefe = tiefe;
        if (g->flaecheImDach == 1) *ausserhalb = 0;
        return ok ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t GaubenHeapFreeCursor(int32_t* nPunkte, int32_t*, int32_t** proLinie, float** punkte) {
    if (!nPunkte || !proLinie || !punkte) return 0;
    if (*nPunkte > 0) {
        delete[] *proLinie;
        delete[] *punkte;
    }
    *nPunkte = 0;
    *proLinie = nullptr;
    *punkte = nullptr;
    return 1;
}

OVDACH_API int32_t GaubenHoleAnzahlCursorPunkte(int32_t typIndex, int32_t* least, int32_t* most) {
    if (!least || !most || typIndex < 0 || typIndex > 7) return 0;
    *least = 1;
    *most = typIndex == 7 ? 3 : 2;
    return 1;
}

OVDACH_API int32_t GaubenSetzeAussenwandInfo(float dicke, int32_t modus, GAUBE* g) {
    if (!GaubeLebt(g)) return 0;
    gauben32::Neuberechnen(g);
    g->aussenwandArt = modus;
    g->aussenwanddicke = dicke * 100.0;
    return 1;
}

OVDACH_API int32_t GaubenHoleInfos(int32_t* anzahl, char*** namen) {
    if (!anzahl || !namen) return 0;
    gauben32::TypenFreigeben();
    char** t = new (std::nothrow) char*[9]();
    if (!t) return 0;
    for (int32_t i = 0; i < 8; ++i) {
        t[i] = gauben32::Kopie(GaubenAnzeigename(i + 1));
        if (!t[i]) {
            for (int32_t k = 0; k < i; ++k) delete[] t[k];
            delete[] t;
            return 0;
        }
    }
    gauben32::Speicher().typen = t;
    *anzahl = 8;
    *namen = t;
    return 1;
}

OVDACH_API void GaubenGetTexture(int32_t typIndex, char** namen, int32_t* anzahl) {
    if (!anzahl) return;
    *anzahl = 2;
    if (typIndex < 0 || typIndex > 7) {
        static char leer[1] = "";
        if (namen) namen[0] = namen[1] = leer;
        return;
    }
    std::string*& c = gauben32::Speicher().texturen[typIndex];
    if (!c) {
        c = new (std::nothrow) std::string[2];
        if (!c) return;
        const uint32_t gaube = 61969, blende = 61970;
        uint32_t k0 = typIndex == 7 ? blende : gaube;
        uint32_t k1 = typIndex == 5 ? blende : 0;
        DachEinstellungsDatei datei(4);
        const std::string sektion = GaubenAnzeigename(typIndex + 1);
        for (int i = 0; i < 2 && datei.Offen(); ++i) {
            const uint32_t k = i == 0 ? k0 : k1;
            if (!k) continue;
            char puffer[260] = "";
            int laenge = sizeof puffer;
            if (mini_read_string(datei.Handle(), sektion.c_str(), DachText(k), puffer, &laenge) == 0) c[i] = puffer;
        }
    }
    if (namen) {
        namen[0] = c[0].data();
        namen[1] = c[1].data();
    }
}

OVDACH_API void GaubenSetTexture(int32_t typIndex, char** namen, int32_t anzahl) {
    if (typIndex < 0 || typIndex > 7 || anzahl != 2 || !namen) return;
    std::string*& c = gauben32::Speicher().texturen[typIndex];
    if (!c) c = new (std::nothrow) std::string[2];
    if (!c) return;
    for (int i = 0; i < 2; ++i) c[i] = namen[i] ? namen[i] : "";
}

namespace gauben32 {
// The texture record of a slot (0 covering, 1 blind) of a live dormer; null when it has none.
tDlgTextureProps* TexturSlot(GAUBE* g, int32_t slot) {
    if (!GaubeLebt(g) || slot < 0 || slot > 1 || slot >= g->anzahlTexProps || !g->texProps) return nullptr;
    return &g->texProps[slot];
}
}  // namespace gauben32

OVDACH_API void GaubenGetTextureProps(GAUBE* g, int32_t slot, tDlgTextureProps* p) {
    const tDlgTextureProps* t = gauben32::TexturSlot(g, slot);
    if (t && p) *p = *t;
}

OVDACH_API void GaubenSetTextureProps(GAUBE* g, int32_t slot, const tDlgTextureProps* p) {
    tDlgTextureProps* t = gauben32::TexturSlot(g, slot);
    if (t && p) *t = *p;
}

// ---- exchange with the interface library -----------------------------------------------------
OVDACH_API int32_t GaubeHoleDaten(GAUBE* g, GAUBE_Daten* d) {
    if (!GaubeLebt(g) || !d) return 0;
    const bool t = g->typ == kGaubeTerrasse;
    const double k = gauben32::kGrad;
    d->abstand = g->abstand * 0.01;
    d->neigung = t ? g->tiefe * 0.01 : g->neigung / k;
    d->hoehe = g->hoehe * 0.01;
    d->traufhoehe = g->traufhoehe * 0.01;
    d->ueberstand = (t ? g->ueberstandUnten : g->ueberstand) * 0.01;
    d->wanddicke = (t ? g->ueberstand : g->wanddicke) * 0.01;
    d->breite = g->breite * 0.01;
    d->breiteOben = g->breiteOben * 0.01;
    d->ueberstandLinks = g->ueberstandLinks * 0.01;
    d->ueberstandRechts = g->ueberstandRechts * 0.01;
    d->neigungLinks = t ? g->verjuengungLinks * 0.01 : g->neigungLinks / k;
    d->neigungRechts = t ? g->verjuengungRechts * 0.01 : g->neigungRechts / k;
    d->traufhoeheSeite = g->traufhoeheRechts * 0.01;
    d->wanddickeKopie = g->wanddickeKopie * 0.01;
    d->stich = g->stich * 0.01;
    d->fluegelbreite = g->fluegelbreite * 0.01;
    d->aufgesetzt = g->aufgesetzt;
    d->fluegelAufgesetzt = g->fluegelAufgesetzt;
    d->oeffnungBisDecke = g->oeffnungBisDecke;
    d->detailsVomDach = g->detailsVomDach;
    d->mitAussenblende = g->mitAussenblende;
    return 1;
}

OVDACH_API int32_t GaubeSetzeDaten(GAUBE* g, const GAUBE_Daten* d) {
    if (!GaubeLebt(g) || !d) return 0;
    const double k = gauben32::kGrad;
    g->abstand = d->abstand * 100;
    g->neigung = d->neigung * k;
    g->hoehe = d->hoehe * 100;
    g->traufhoehe = d->traufhoehe * 100;
    g->ueberstand = d->ueberstand * 100;
    g->wanddicke = d->wanddicke * 100;
    g->breite = d->breite * 100;
    g->breiteOben = d->breiteOben * 100;
    g->ueberstandLinks = d->ueberstandLinks * 100;
    g->ueberstandRechts = d->ueberstandRechts * 100;
    g->neigungLinks = d->neigungLinks * k;
    g->neigungRechts = d->neigungRechts * k;
    g->traufhoeheLinks = g->traufhoeheRechts = d->traufhoeheSeite * 100;
    g->wanddickeKopie = d->wanddickeKopie * 100;
    g->stich = d->stich * 100;
    if (g->typ == kGaubeFledermaus) g->fluegelbreite = d->fluegelbreite * 100;
    g->aufgesetzt = d->aufgesetzt;
    g->fluegelAufgesetzt = d->fluegelAufgesetzt;
    g->oeffnungBisDecke = d->oeffnungBisDecke;
    g->detailsVomDach = d->detailsVomDach;
    g->mitAussenblende = d->mitAussenblende;
    if (g->typ == kGaubeTerrasse) {
        // The terrace's slots carry lengths; the angle fields above took them as well.
        g->tiefe = d->neigung * 100;
        g->ueberstandUnten = d->ueberstand * 100;
        g->ueberstand = d->wanddicke * 100;
        g->verjuengungLinks = d->neigungLinks * 100;
        g->verjuengungRechts = d->neigungRechts * 100;
    }
    gauben32::Neuberechnen(g);
    if (gauben32::DachVomTyp13(g)) g->anzahlFenster = 0;
    return 1;
}

OVDACH_API int32_t GaubeHoleDatenErw(GAUBE* g, int32_t* wert) {
    if (!GaubeLebt(g) || !wert) return 0;
    *wert = g->mitTraufunterbrechung;
    return 1;
}

OVDACH_API int32_t GaubeSetzeDatenErw(GAUBE* g, const int32_t* wert) {
    if (!GaubeLebt(g) || !wert) return 0;
    g->mitTraufunterbrechung = *wert;
    gauben32::Neuberechnen(g);
    if (gauben32::DachVomTyp13(g)) g->anzahlFenster = 0;
    return 1;
}

OVDACH_API int32_t GaubeHoleDachDicken(GAUBE* g, int32_t schalter, double* eindeckung, double* konstruktion) {
    if (!GaubeLebt(g) || schalter == 0 || !eindeckung || !konstruktion) return 0;
    *eindeckung = g->eindeckungsdicke * 0.01;
    *konstruktion = g->konstruktionsdicke * 0.01;
    return 1;
}

OVDACH_API int32_t GaubeSetzeDachDicken(GAUBE* g, double eindeckung, double konstruktion) {
    if (!GaubeLebt(g)) return 0;
    g->eindeckungsdicke = eindeckung * 100;
    g->konstruktionsdicke = konstruktion * 100;
    return 1;
}

// ---- checks for the dialog ---------------------------------------------------------------------
OVDACH_API int32_t bGaubenFehler(GAUBE* g, int32_t captionId, char* caption, char* message) {
    try {
        gauben32::TextSchreiben(caption, "");
        gauben32::TextSchreiben(message, "");
        if (!GaubeLebt(g)) return 0;
        DACH_Struktur* dach = g->dach && DachLebt(g->dach) ? g->dach : nullptr;
        const int32_t fenster = g->mitFenstern;
        int err = 0;
        {
            gauben32::Arbeitsliste w;
            GaubeBerechnen(g, &w.fl, dach, &err);
        }
        if (!err && fenster == 0 && g->mitFenstern == 1 && g->status == 6) {
            GaubeKorrigieren(g, dach);
            gauben32::Arbeitsliste w;
            GaubeBerechnen(g, &w.fl, dach, &err);
        }
        if (err) return 0;
        uint32_t id = 0;
        switch (g->status) {
        case 2: id = 61862; break;
        case 3: id = 61863; break;
        case 4: id = g->anzahlFenster <= 1 ? 61864 : 61865; break;
        case 5: id = 61866; break;
        case 6: id = 61867; break;
        case 7: id = 61868; break;
        case 8: id = 61871; break;
        case 9: id = 61875; break;
        case 12: id = 61869; break;
        case 13: id = 61870; break;
        case 14: id = 61877; break;
        case 15: id = 61878; break;
        case 16: id = 61879; break;
        case 17: id = 61884; break;
        default: return 0;
        }
        gauben32::TextSchreiben(message, DachText(id));
        gauben32::TextSchreiben(caption, DachText(static_cast<uint32_t>(captionId)));
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t GaubenMsgTeilweiseAusserhalb(GAUBE* g) {
    if (!GaubeLebt(g)) return 0;
    return GaubeTeilweiseAusserhalb(g) ? 0 : 1;
}
