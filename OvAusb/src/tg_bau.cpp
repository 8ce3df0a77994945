// The element builders of the stair modules (box, sloped prism, wedge-ended bar, stringer,
// n-sided bar, baluster), the stair messages, the standard-object paths and the debug dump.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "OvResolver.h"
#include "OvUtil.h"
#include "TreppenGeometrie.h"

namespace tg_bau_impl {

const char kQuelle[] = "tg";
constexpr int kMaxEcken = 16;
// More risers than this no stair has; counts beyond it are refused before arrays are sized.
constexpr double kMaxSteigungen = 10000;

struct Ecke {
    double x, y, zUnten, zOben;
};

// Corner pairs standing vertically over (x, y).
PolyEle* Anhaengen(int art, int n, const Ecke* ecken, const treppe::Listen& l, int* fehler) {
    double unten[kMaxEcken][3], oben[kMaxEcken][3];
    for (int i = 0; i < n; ++i) {
        unten[i][0] = oben[i][0] = ecken[i].x;
        unten[i][1] = oben[i][1] = ecken[i].y;
        unten[i][2] = ecken[i].zUnten;
        oben[i][2] = ecken[i].zOben;
    }
    return treppe::TreppePrismaAusPaaren(art, n, unten, oben, l, fehler);
}

struct P2 {
    double x, z;
};

// Crossing of the line z = z0 + m x with the vertical x = v.
P2 AufVertikaler(double z0, double m, double v) { return {v, z0 + m * v}; }

GeoMatrix& Ansicht() {
    static GeoMatrix ansicht = [] {
        GeoMatrix m;
        geo_identity_matrix(&m);
        return m;
    }();
    return ansicht;
}

std::string Ordner(std::string pfad) {
    const size_t p = pfad.find_last_of("\\/");
    const size_t punkt = pfad.find_last_of('.');
    // A settings file names its folder; a folder is taken as it is.
    if (punkt != std::string::npos && (p == std::string::npos || punkt > p))
        pfad = p == std::string::npos ? std::string() : pfad.substr(0, p);
    return pfad;
}

void Anfuegen(std::string& pfad, const char* teil) {
    if (!pfad.empty() && pfad.back() != '\\' && pfad.back() != '/') pfad += '\\';
    pfad += teil;
}

const char* ObjektPfad(char* puffer, const char* ordner, const char* name) {
    std::string pfad = Ordner(ovausb::GetIniPath());
    Anfuegen(pfad, "Standard");
    Anfuegen(pfad, "Treppen");
    Anfuegen(pfad, ordner);
    pfad += '\\';
    pfad += name ? name : "";
    pfad += ".OVO";
    std::snprintf(puffer, 256, "%s", pfad.c_str());
    return puffer;
}

}  // namespace tg_bau_impl

namespace treppe {

PolyEle* TreppeElement(int n, PolyEle** elemente) { return pPolyElementZeiger(n, elemente); }

PolyEle* TreppePrismaAusPaaren(int art, int n, const double (*unten)[3], const double (*oben)[3],
                               const Listen& l, int* fehler) {
    *fehler = 1;
    if (!pPolyElementZeiger(*l.anzElemente, l.elemente)) return nullptr;
    const int erster = *l.anzKoor;
    for (int i = 0; i < n; ++i) {
        PolyKoor* k = pPolyKoorZeiger(erster + i, l.koordinaten);
        if (!k) return nullptr;
        std::memcpy(k->bottom, unten[i], sizeof k->bottom);
        std::memcpy(k->top, oben[i], sizeof k->top);
    }
    PolyEle* e = *l.elemente + *l.anzElemente;
    e->type = art;
    e->kind = kPeleKindPrism;
    e->textureMode = 7;
    e->firstKoor = erster;
    e->vertexCount = n;
    ++*l.anzElemente;
    *l.anzKoor += n;
    *fehler = 0;
    return e;
}

PolyKoor* TreppeKoor(int n, PolyKoor** koordinaten) { return pPolyKoorZeiger(n, koordinaten); }

PolyEle* LetztesElement(const Listen& l) {
    return *l.anzElemente > 0 ? *l.elemente + (*l.anzElemente - 1) : nullptr;
}

void ElementMalMatrix(PolyEle* e, const GeoMatrix& m) {
    if (e) geo_matrix_multiply(&e->matrix, &m, &e->matrix);
}

bool AnzahlBaubar(double anzahl, const char* quelle, int zeile) {
    if (std::isfinite(anzahl) && anzahl >= 0 && anzahl <= tg_bau_impl::kMaxSteigungen) return true;
    Meldung("nicht genuegend Speicherplatz frei", quelle, zeile);
    return false;
}

void TreppeKoorAnhaengen(int* koorAnzahl, PolyKoor** koordinaten, const double* unten,
                         const double* oben, int* index, int* fehler) {
    *fehler = 1;
    PolyKoor* k = pPolyKoorZeiger(*koorAnzahl, koordinaten);
    if (!k) return;
    std::memcpy(k->bottom, unten, sizeof k->bottom);
    std::memcpy(k->top, oben, sizeof k->top);
    *index = (*koorAnzahl)++;
    *fehler = 0;
}

int TreppeQuader(double zOben, double zUnten, double laengeX, double breiteY, int elementArt,
                 const Listen& l, int* fehler) {
    const tg_bau_impl::Ecke e[4] = {{0, breiteY, zUnten, zOben},
                                    {laengeX, breiteY, zUnten, zOben},
                                    {laengeX, 0, zUnten, zOben},
                                    {0, 0, zUnten, zOben}};
    tg_bau_impl::Anhaengen(elementArt, 4, e, l, fehler);
    return elementArt;
}

int TreppePolygonPrisma(double zOben, double zUnten, double winkel, int n, const double* xs,
                        const double* ys, int elementArt, const Listen& l, int* fehler) {
    if (n < 1 || n > tg_bau_impl::kMaxEcken) {
        *fehler = 1;
        return elementArt;
    }
    tg_bau_impl::Ecke e[tg_bau_impl::kMaxEcken];
    const double t = std::tan(winkel);
    for (int i = 0; i < n; ++i)
        e[i] = {xs[i], ys[i], zUnten, i < 2 ? zOben : zOben + t * (ys[i] - ys[0])};
    tg_bau_impl::Anhaengen(elementArt, n, e, l, fehler);
    return elementArt;
}

PolyEle* TreppeKeil(double laenge, double breite, double hoehe, double winkelA, double winkelB,
                    int elementArt, const Listen& l, int* fehler) {
    *fehler = 0;
    if (laenge < kEps || breite < kEps || hoehe < kEps) return nullptr;
    const double a = std::tan(winkelA) * breite / 2, b = std::tan(winkelB) * breite / 2;
    const double xy[4][2] = {{a, breite / 2}, {laenge + b, breite / 2}, {laenge - b, -breite / 2},
                             {-a, -breite / 2}};
    double unten[4][3], oben[4][3];
    for (int i = 0; i < 4; ++i) {
        unten[i][0] = oben[i][0] = xy[i][0];
        unten[i][1] = oben[i][1] = xy[i][1];
        unten[i][2] = hoehe / 2;
        oben[i][2] = -hoehe / 2;
    }
    return TreppePrismaAusPaaren(elementArt, 4, unten, oben, l, fehler);
}

PolyEle* TreppeWange(int n, double auftritt, double ueberstand, double steigung, double z0,
                     double wangenDicke, double wangenHoehe, double /*wangenUeberstand*/,
                     double g, double h, double laenge, const Listen& l, int* fehler) {
    using tg_bau_impl::AufVertikaler;
    using tg_bau_impl::P2;
    *fehler = 0;
    if (auftritt < kEps || steigung < kEps) return nullptr;
    const double A = std::atan2(steigung, auftritt), m = steigung / auftritt;
    const double cosA = std::cos(A);
    const double oberkante = z0 + wangenHoehe / cosA;  // top edge at x = 0
    const double tiefe = (auftritt + ueberstand) * std::sin(A) + wangenDicke * cosA + wangenHoehe + g;
    const double unterkante = oberkante - tiefe / cosA;
    const double xEnde = n * auftritt + laenge;
    const P2 E{n * auftritt, z0 + n * steigung};
    const P2 Q{E.x, E.z + wangenHoehe};
    P2 profil[6];
    int k = 0;
    const double xBoden = -unterkante / m;
    if ((xBoden - -h) * cosA > kEps) {
        profil[k++] = {-h, 0};
        profil[k++] = {xBoden, 0};
    } else {
        profil[k++] = AufVertikaler(unterkante, m, -h);
    }
    profil[k++] = AufVertikaler(unterkante, m, xEnde);
    if (laenge * cosA > kEps) {
        profil[k++] = {xEnde, Q.z};
        profil[k++] = Q;
    } else {
        profil[k++] = AufVertikaler(oberkante, m, xEnde);
    }
    profil[k++] = AufVertikaler(oberkante, m, -h);
    double xs[6], zs[6];
    for (int i = 0; i < k; ++i) xs[i] = profil[i].x, zs[i] = profil[i].z;
    return TreppeProfilPrisma(3, k, xs, zs, -wangenDicke, 0, l, fehler);
}

PolyEle* TreppeProfilPrisma(int art, int n, const double* xs, const double* zs, double yUnten,
                            double yOben, const Listen& l, int* fehler) {
    if (n < 3 || n > tg_bau_impl::kMaxEcken) {
        *fehler = 1;
        return nullptr;
    }
    double unten[tg_bau_impl::kMaxEcken][3], oben[tg_bau_impl::kMaxEcken][3];
    for (int i = 0; i < n; ++i) {
        unten[i][0] = oben[i][0] = xs[i];
        unten[i][1] = yUnten;
        oben[i][1] = yOben;
        unten[i][2] = oben[i][2] = zs[i];
    }
    return TreppePrismaAusPaaren(art, n, unten, oben, l, fehler);
}

PolyEle* TreppeRundstab(double laenge, double radius, double winkelA, double winkelB, int n,
                        int elementArt, const Listen& l, int* fehler) {
    *fehler = 0;
    if (laenge < kEps || radius < kEps || n < 3 || n > tg_bau_impl::kMaxEcken) return nullptr;
    double unten[tg_bau_impl::kMaxEcken][3], oben[tg_bau_impl::kMaxEcken][3];
    const double ta = std::tan(winkelA), tb = std::tan(winkelB);
    for (int k = 0; k < n; ++k) {
        const double w = k * 2 * kPi / n;
        const double y = std::sin(w) * radius, z = std::cos(w) * radius;
        unten[k][0] = tb * y + laenge;
        oben[k][0] = ta * y;
        unten[k][1] = oben[k][1] = y;
        unten[k][2] = oben[k][2] = z;
    }
    return TreppePrismaAusPaaren(elementArt, n, unten, oben, l, fehler);
}

PolyEle* TreppeStab(int form, double laenge, double breite, double hoehe, double winkelGrad,
                    int stilArt, const Listen& l, int* fehler) {
    const double w = winkelGrad * kPi / 180;
    PolyEle* e = form == 2
                     ? TreppeRundstab(laenge, hoehe / 2, w, w, 8, stilArt ? 159 : 10, l, fehler)
                     : TreppeKeil(laenge, breite, hoehe, w, w, stilArt ? 158 : 6, l, fehler);
    if (*fehler) {
        Meldung("Fehler !", tg_bau_impl::kQuelle, 410);
        return nullptr;
    }
    return e;
}

PolyEle* TreppeStabEinfach(int form, double laenge, double breite, double hoehe,
                           double winkelGrad, const Listen& l, int* fehler) {
    const double w = winkelGrad * kPi / 180;
    PolyEle* e = nullptr;
    if (form == 1) e = TreppeKeil(laenge, breite, hoehe, 0, w, 6, l, fehler);
    else if (form == 2) e = TreppeRundstab(laenge, hoehe / 2, 0, w, 8, 10, l, fehler);
    else return nullptr;
    if (*fehler) {
        Meldung("Fehler !", tg_bau_impl::kQuelle, 430);
        return nullptr;
    }
    return e;
}

double TreppeWangenhoehe(double auftritt, double steigung, double a, double b, double c) {
    if (auftritt < kEps) return 0;
    const double t = std::atan2(steigung, auftritt);
    return std::sin(t) * (auftritt + b) + std::cos(t) * c + 2 * a;
}

void TreppenMeldungTexte(const char* titel, const char* text) {
    const std::string s = std::string(titel ? titel : "") + " - " + (text ? text : "");
    Meldung(s.c_str(), tg_bau_impl::kQuelle, 450);
}

void TreppenMeldung(int32_t idTitel, int32_t idText) {
    // The binder's text buffer is shared: the first text is copied before the second is loaded.
    const std::string titel = ovausb::LoadStringID(idTitel);
    TreppenMeldungTexte(titel.c_str(), ovausb::LoadStringID(idText));
}

void TreppenMeldung(int32_t idTitel, int32_t idText, const char* titel, const char* text) {
    const std::string a = ovausb::LoadStringID(idTitel);
    const std::string b = ovausb::LoadStringID(idText);
    TreppenMeldungTexte(a.empty() ? titel : a.c_str(), b.empty() ? text : b.c_str());
}

int TreppenStandardPfad(int32_t id, char** pfad) {
    using namespace tg_bau_impl;
    std::string s = Ordner(ovausb::GetIniPath());
    Anfuegen(s, "Standard");
    Anfuegen(s, "Treppen");
    Anfuegen(s, ovausb::LoadStringID(id));
    const size_t groesse = std::max<size_t>(256, s.size() + 1);
    *pfad = static_cast<char*>(std::calloc(groesse, 1));
    if (*pfad) std::memcpy(*pfad, s.c_str(), s.size() + 1);
    return 1;
}

const char* PfostenObjektPfad(const char* name) {
    static char puffer[256];
    return tg_bau_impl::ObjektPfad(puffer, "Pfosten", name);
}

const char* StabObjektPfad(const char* name) {
    static char puffer[256];
    return tg_bau_impl::ObjektPfad(puffer, "Staebe", name);
}

void TreppeDebugAnsicht(double winkel1, double winkel2) {
    GeoMatrix z, x;
    const double a = winkel1 * kPi / 180, b = winkel2 * kPi / 180;
    geo_rotation_z(std::cos(a), std::sin(a), &z);
    geo_rotation_x(std::cos(b), std::sin(b), &x);
    geo_matrix_multiply(&z, &x, &tg_bau_impl::Ansicht());
}

void TreppeDebugDump(const char* pfad, int anzElemente, const PolyEle* elemente, int anzKoor,
                     const PolyKoor* koordinaten, int* fehler) {
    if (anzKoor < 0 || *fehler || !pfad || !*pfad) return;
    FILE* f = std::fopen(pfad, "w");
    if (!f) {
        Meldung("Kann Datei *** treppe.dat *** nicht erzeugen !!!", tg_bau_impl::kQuelle, 480);
        return;
    }
    std::fprintf(f, "%d\n", anzElemente);
    for (int i = 0; i < anzElemente; ++i) {
        const PolyEle& e = elemente[i];
        for (int teil = 0; teil < 2; ++teil) {
            std::fprintf(f, "%d\n", e.vertexCount);
            for (int j = 0; j < e.vertexCount; ++j) {
                const int k = e.firstKoor + j;
                if (k < 0 || k >= anzKoor) break;
                double welt[3], gesehen[3];
                geo_transform_point(teil == 0 ? koordinaten[k].top : koordinaten[k].bottom,
                                    &e.matrix, welt);
                geo_transform_point(welt, &tg_bau_impl::Ansicht(), gesehen);
                std::fprintf(f, "%f;%f;%f\n", gesehen[0], gesehen[1], gesehen[2]);
            }
        }
    }
    std::fclose(f);
}

}  // namespace treppe
